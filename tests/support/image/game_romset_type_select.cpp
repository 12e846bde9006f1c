// The type-selection screen's tables in the synthetic program image and its picture in
// the layer-0 tiles. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_type_select_screen lays column c of layer 0 again from this table every 16 frames: the first
// frame's picture runs its eight columns from the right, so column c starts with tile
// 0x3000 + 8 x ((31 - c) mod 8) and the refresh keeps the picture as it is.
void vxm_test_columns_for_type_select_screen(uint8_t* rom) {
    for (uint32_t c = 0; c < 32; ++c) vxm_test_poke16(rom, SELECT_BG_COLUMNS + 2 * c, 0x3000 + 8 * ((31 - c) & 7));
}

// rc_type_select_screen's palette pulse: two type-4 fades over colours 24 and 25 of the tile layers'
// group (blocks 24 and 25 of group 2), one step every second frame, towards the title's
// flash colours and back towards the default banks.
void vxm_test_pulse_fades_for_type_select_screen(uint8_t* rom) {
    const uint32_t blocks = 2u << 16 | 2u << 10 | 24u << 5;
    vxm_test_poke16(rom, SELECT_PULSE_B, 1);
    vxm_test_poke32(rom, SELECT_PULSE_B + 2, blocks);
    vxm_test_poke32(rom, SELECT_PULSE_B + 6, TITLE_FLASH_COLOURS);
    vxm_test_poke32(rom, SELECT_PULSE_B + 10, TITLE_FLASH_COLOURS);
    vxm_test_poke16(rom, SELECT_PULSE_A, 1);
    vxm_test_poke32(rom, SELECT_PULSE_A + 2, blocks);
    vxm_test_poke32(rom, SELECT_PULSE_A + 6, DEFAULT_PALETTE_BANKS + 24 * 512);
    vxm_test_poke32(rom, SELECT_PULSE_A + 10, DEFAULT_PALETTE_BANKS + 25 * 512);
}

// rc_type_select_screen's timer digits: digit d's list right behind the table, 18 bytes each (four
// codes at 4-byte steps and the end mark): the digit of the sprite font, '-', '=' and the
// digit below it, which the second turns to.
void vxm_test_digit_lists_for_type_select_screen(uint8_t* rom) {
    const uint32_t lists = SELECT_DIGIT_LISTS + 40;
    for (uint32_t d = 0; d < 10; ++d) {
        const uint32_t list = lists + 18 * d;
        vxm_test_poke32(rom, SELECT_DIGIT_LISTS + 4 * d, list);
        const uint32_t codes[4] = {'0' + d, '-', '=', '0' + (d + 9) % 10};
        for (uint32_t i = 0; i < 4; ++i) {
            vxm_test_poke16(rom, list + 4 * i, VXM_TEST_SPRITE_FONT + codes[i]);
            vxm_test_poke16(rom, list + 4 * i + 2, 0);
        }
        vxm_test_poke16(rom, list + 16, 0xFFFF);
    }
}

// The layer-0 picture of the screen, 16 x 16 tiles 0x3000-0x303F (8 columns of 8, the
// codes running down each column): diagonal stripes 8 pixels wide, so the scroll and the
// column refresh show. Layer 1's frame (tiles up to 0x315F) keeps the framed squares.
void vxm_test_picture_for_type_select_screen(std::vector<uint8_t>& chip) {
    for (uint32_t k = 0; k < 8; ++k)
        for (uint32_t j = 0; j < 8; ++j) {
            const uint32_t tile = 0x3000 + 8 * k + j;
            for (uint32_t q = 0; q < 4; ++q) {
                const uint32_t t = 4 * tile + q;
                const int qx = (int)(q & 1) * 8, qy = (int)(q >> 1) * 8;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        const int X = (int)(16 * k) + qx + x, Y = (int)(16 * j) + qy + y;
                        const uint8_t v = (uint8_t)(1 + ((X + Y) / 8) % 15);
                        uint8_t& b = chip[t * 32 + (uint32_t)(y * 8 + x) / 2];
                        b = (uint8_t)(x & 1 ? (b & 0xF0) | v : (b & 0x0F) | v << 4);
                    }
            }
        }
}

// The panel tables of rc_type_select_screen's players' panels (0x048330-0x048521). Codes lie in
// 0x7700-0x77FF, whose sprites are framed squares (game_romset_gfx.cpp); attributes
// take colour banks 1-7 at priority 3. The option animations' lists lie in a pool at
// 0x0E9000.
void vxm_test_panel_tables_for_type_select_screen(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke16(rom, 0x048330 + 2 * i, 0x7700 + 8 * i);   // cursor labels
    for (uint32_t i = 0; i < 2; ++i) vxm_test_poke16(rom, 0x048336 + 2 * i, 0x7718 + 8 * i);   // option labels
    const uint32_t code_tables[4] = {0x048352, 0x04836C, 0x048386, 0x0483A0};
    for (uint32_t t = 0; t < 4; ++t)
        for (uint32_t i = 0; i < 13; ++i) vxm_test_poke16(rom, code_tables[t] + 2 * i, 0x7728 + 0x34 * t + 4 * i);
    const uint32_t attr_tables[7] = {0x0483BA, 0x0483D4, 0x0483EE, 0x048408, 0x048422, 0x04843C, 0x048456};
    for (uint32_t t = 0; t < 7; ++t)
        for (uint32_t i = 0; i < 13; ++i) vxm_test_poke16(rom, attr_tables[t] + 2 * i, (1 + t) << 8 | 0x30);
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, 0x048470 + 2 * i, 0x77F8 - 8 * i);
    for (uint32_t i = 0; i < 13; ++i) vxm_test_poke16(rom, 0x048478 + 2 * i, 0x0100 * i);
    for (uint32_t o = 0; o < 2; ++o)
        for (uint32_t n = 0; n < 4; ++n) {
            vxm_test_poke16(rom, 0x0484DA + 8 * o + 2 * n, 0x77C0 + 0x10 * o + 4 * n);
            vxm_test_poke16(rom, 0x0484EA + 8 * o + 2 * n, 0x77E0 + 8 * o + 2 * n);
        }
    for (uint32_t o = 0; o < 2; ++o) {
        const uint32_t list = 0x0E9000 + 0x20 * o;
        vxm_test_poke32(rom, 0x04851A + 4 * o, list);
        for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, list + 2 * i, 0x77E0 + 8 * (1 - o) + 2 * (i / 2 % 4));
    }
}

// rc_player_type_select draws its sprite pairs with the code words at the sequence's
// signed byte offsets into these tables: fourteen words each for the first and second
// pair, eight for the third, picked from the panels' framed squares.
void vxm_test_codes_for_player_type_select(uint8_t* rom) {
    for (uint32_t k = 0; k < 14; ++k) {
        vxm_test_poke16(rom, TYPE_SELECT_CODES_A + 2 * k, 0x7530 + k);
        vxm_test_poke16(rom, TYPE_SELECT_CODES_B + 2 * k, 0x7540 + k);
    }
    for (uint32_t k = 0; k < 8; ++k) vxm_test_poke16(rom, TYPE_SELECT_CODES_C + 2 * k, 0x7550 + k);
}

// rc_p1_type_select and rc_p2_type_select, a player's selection when he starts during
// play: the position longs of the three items and the cursor (x, y), then their
// attribute words, in front of each handler. The items stand 32 pixels apart along y,
// at the cursor's stops (0x0400-0x1400 for player 1, 0x2400-0x3400 for player 2), the
// cursor beside them; colours 1-3 for the items and 4 for the cursor, priority 3.
void vxm_test_cursor_tables_for_type_select_cursor(uint8_t* rom) {
    struct Player { uint32_t positions, attributes, first_y; };
    const Player players[2] = {{0x048522, 0x048532, 0x0400}, {0x048666, 0x048676, 0x2400}};
    for (const Player& p : players) {
        for (uint32_t i = 0; i < 3; ++i) {
            vxm_test_poke32(rom, p.positions + 4 * i, 0x1C00u << 16 | (p.first_y + 0x0800 * i));
            vxm_test_poke16(rom, p.attributes + 2 * i, (1 + i) << 8 | 0x30);
        }
        vxm_test_poke32(rom, p.positions + 12, 0x2400u << 16 | p.first_y);
        vxm_test_poke16(rom, p.attributes + 6, 0x0430);
    }
}
