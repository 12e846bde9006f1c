// The program image of the synthetic game ROM set: one function per table, named after
// what reads it. See game_romset.h.
#include "support/image/game_romset.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "support/image/game_romset_large_b.h"
#include "support/image/game_romset_large_c.h"
#include "support/image/game_romset_large_cd.h"
#include "support/image/game_romset_large_e.h"
#include "support/image/game_romset_large_f.h"
#include "support/image/game_romset_spark_gather.h"
#include "support/program_rom.h"
#include "support/test_tmpdir.h"
#include "vxm_board.h"
#include "vxm_wram.h"

namespace {

using Rom = std::vector<uint8_t>;

// The rotated picture is 30 characters wide and 40 lines tall: a character's row is
// its place in the line, and line 0 (the top) is text-layer column 39.
constexpr uint32_t cell_offset(int line, int place) { return (uint32_t)(place * 256 + (39 - line) * 4); }

// Texts of the messages, placed one after another from VXM_TEST_TEXT_POOL.
struct MessageSpec {
    // The message number, which is also the entry's index in the 256-entry table, so it has to lie
    // in 0-255. Keep the numbers in kMessages unique: for a repeated number the table would take
    // the last entry, since later pokes win, while vxm_test_message_text would return the first.
    int n;
    // Goes unchanged into the first word of the table entry. Entries that no MessageSpec names get
    // VXM_TEST_TEXT_WHITE instead.
    uint32_t attr;
    int line, place;
    // Plain characters, converted by vxm_test_text_bytes before they reach the image. A character
    // that the conversion does not accept comes out as a blank, and the terminator is added there,
    // so it must not be written here.
    const char* text;
};

// Boot screen (rc_reset: messages 0, 1, 2-13, 0x18, 0x19, 14, typed two tiles tall);
// the error screens (0x84 work RAM, 0x8B checksum, 0x8E coin jam). The typed printer
// starts two columns below the entry's cell, that is two lines lower.
const MessageSpec kMessages[] = {
    {0x00, VXM_TEST_TEXT_YELLOW, 2, 5, "HOLVANE TEST"},
    {0x01, VXM_TEST_TEXT_WHITE, 6, 5, "SYNTHETIC ROM"},
    {0x02, VXM_TEST_TEXT_WHITE, 10, 2, "RAM OK"},
    {0x03, VXM_TEST_TEXT_WHITE, 10, 10, "ROM OK"},
    {0x0E, VXM_TEST_TEXT_YELLOW, 30, 8, "READY"},
    {0x18, VXM_TEST_TEXT_WHITE, 14, 2, "SOUND"},
    {0x19, VXM_TEST_TEXT_WHITE, 14, 10, "OK"},
    // The continue countdowns of players 1 and 2 (rc_print_message_tall, the game's own
    // numbers 48 and 49), each over its player's half of the picture. Seven and twelve
    // characters (player 2's padded with blanks), the lengths of the captions that held
    // these numbers before: the tall printer's work goes into the frame, and so into the
    // course of every run that shows a countdown, which stays as it was recorded.
    {0x30, VXM_TEST_TEXT_WHITE, 16, 4, "RETRY 1"},
    {0x31, VXM_TEST_TEXT_WHITE, 16, 19, "RETRY 2     "},
    // The captions of the title and start screens (rc_block_and_captions_draw, tall;
    // captions_for_title_screen), numbered after the countdowns'.
    {0x32, VXM_TEST_TEXT_YELLOW, 5, 8, "HOLVANE"},
    {0x33, VXM_TEST_TEXT_WHITE, 9, 6, "ATTRACT TEST"},
    // Service menu (rc_service_mode, plain): beside the cursor cells of row 7,
    // columns 4, 3, 2.
    {0x3A, VXM_TEST_TEXT_WHITE, 35, 9, "SWITCH TEST"},
    {0x3B, VXM_TEST_TEXT_WHITE, 36, 9, "SETTINGS"},
    {0x3C, VXM_TEST_TEXT_WHITE, 37, 9, "SOUND TEST"},
    // Switch test labels (rc_switch_test_screen, plain): the title, the seven controls
    // of each player beside their indicators (switch_indicators_for_switch_test) and the
    // system switches.
    {0x41, VXM_TEST_TEXT_YELLOW, 2, 9, "SWITCH TEST"},
    {0x42, VXM_TEST_TEXT_WHITE, 5, 15, "1P    2P"},
    {0x43, VXM_TEST_TEXT_WHITE, 6, 2, "UP"},
    {0x44, VXM_TEST_TEXT_WHITE, 7, 2, "DOWN"},
    {0x45, VXM_TEST_TEXT_WHITE, 8, 2, "LEFT"},
    {0x46, VXM_TEST_TEXT_WHITE, 9, 2, "RIGHT"},
    {0x47, VXM_TEST_TEXT_WHITE, 10, 2, "BUTTON 1"},
    {0x48, VXM_TEST_TEXT_WHITE, 11, 2, "BUTTON 2"},
    {0x49, VXM_TEST_TEXT_WHITE, 12, 2, "BUTTON 3"},
    {0x4A, VXM_TEST_TEXT_WHITE, 15, 2, "SYSTEM"},
    {0x4B, VXM_TEST_TEXT_WHITE, 30, 2, "HOLD TEST TO LEAVE"},
    // Settings screen (rc_settings_screen, plain): the title every frame; the items from
    // line 6, two lines apart, beside the cursor marks of place 2 (the mark table): a
    // one-bit item's name and value in one text by its bit, a two-bit field's name (the
    // same for either lower bit) and then its value; the help lines once.
    {0x4C, VXM_TEST_TEXT_YELLOW, 2, 11, "SETTINGS"},
    {0x4D, VXM_TEST_TEXT_WHITE, 6, 4, "CREDIT A COIN     OFF"},
    {0x4E, VXM_TEST_TEXT_WHITE, 6, 4, "CREDIT A COIN     ON "},
    {0x4F, VXM_TEST_TEXT_WHITE, 8, 4, "SPRITE MIRROR     OFF"},
    {0x50, VXM_TEST_TEXT_WHITE, 8, 4, "SPRITE MIRROR     ON "},
    {0x51, VXM_TEST_TEXT_WHITE, 10, 4, "TITLE TEST LINE   OFF"},
    {0x52, VXM_TEST_TEXT_WHITE, 10, 4, "TITLE TEST LINE   ON "},
    {0x53, VXM_TEST_TEXT_WHITE, 12, 4, "DEMO SOUND        ON "},
    {0x54, VXM_TEST_TEXT_WHITE, 12, 4, "DEMO SOUND        OFF"},
    {0x55, VXM_TEST_TEXT_WHITE, 14, 4, "CHUTE 1"},
    {0x56, VXM_TEST_TEXT_WHITE, 14, 4, "CHUTE 1"},
    {0x57, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 1 CREDIT "},
    {0x58, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 2 CREDITS"},
    {0x59, VXM_TEST_TEXT_WHITE, 14, 13, "2 COINS 1 CREDIT"},
    {0x5A, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 3 CREDITS"},
    {0x5B, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 1 CREDIT "},
    {0x5C, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 2 CREDITS"},
    {0x5D, VXM_TEST_TEXT_WHITE, 14, 13, "2 COINS 1 CREDIT"},
    {0x5E, VXM_TEST_TEXT_WHITE, 14, 13, "1 COIN 3 CREDITS"},
    {0x5F, VXM_TEST_TEXT_WHITE, 16, 4, "CHUTE 2"},
    {0x60, VXM_TEST_TEXT_WHITE, 16, 4, "CHUTE 2"},
    {0x61, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 1 CREDIT "},
    {0x62, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 2 CREDITS"},
    {0x63, VXM_TEST_TEXT_WHITE, 16, 13, "2 COINS 1 CREDIT"},
    {0x64, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 3 CREDITS"},
    {0x65, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 1 CREDIT "},
    {0x66, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 2 CREDITS"},
    {0x67, VXM_TEST_TEXT_WHITE, 16, 13, "2 COINS 1 CREDIT"},
    {0x68, VXM_TEST_TEXT_WHITE, 16, 13, "1 COIN 3 CREDITS"},
    {0x69, VXM_TEST_TEXT_WHITE, 18, 4, "LIVES"},
    {0x6A, VXM_TEST_TEXT_WHITE, 18, 4, "LIVES"},
    {0x6B, VXM_TEST_TEXT_WHITE, 18, 16, "3"},
    {0x6C, VXM_TEST_TEXT_WHITE, 18, 16, "2"},
    {0x6D, VXM_TEST_TEXT_WHITE, 18, 16, "4"},
    {0x6E, VXM_TEST_TEXT_WHITE, 18, 16, "5"},
    {0x6F, VXM_TEST_TEXT_WHITE, 20, 4, "RANK"},
    {0x70, VXM_TEST_TEXT_WHITE, 20, 4, "RANK"},
    {0x71, VXM_TEST_TEXT_WHITE, 20, 16, "A"},
    {0x72, VXM_TEST_TEXT_WHITE, 20, 16, "B"},
    {0x73, VXM_TEST_TEXT_WHITE, 20, 16, "C"},
    {0x74, VXM_TEST_TEXT_WHITE, 20, 16, "D"},
    {0x75, VXM_TEST_TEXT_WHITE, 22, 4, "OPTION 12-13"},
    {0x76, VXM_TEST_TEXT_WHITE, 22, 4, "OPTION 12-13"},
    {0x77, VXM_TEST_TEXT_WHITE, 22, 18, "0"},
    {0x78, VXM_TEST_TEXT_WHITE, 22, 18, "1"},
    {0x79, VXM_TEST_TEXT_WHITE, 22, 18, "2"},
    {0x7A, VXM_TEST_TEXT_WHITE, 22, 18, "3"},
    {0x7D, VXM_TEST_TEXT_WHITE, 24, 4, "OPTION 15         OFF"},
    {0x7E, VXM_TEST_TEXT_WHITE, 24, 4, "OPTION 15         ON "},
    {0x7F, VXM_TEST_TEXT_WHITE, 30, 2, "UP DOWN   CHOOSE"},
    {0x80, VXM_TEST_TEXT_WHITE, 31, 2, "BUTTON 1  CHANGE"},
    {0x81, VXM_TEST_TEXT_WHITE, 32, 2, "BUTTON 2  CLEAR ALL"},
    {0x82, VXM_TEST_TEXT_WHITE, 34, 2, "HOLD TEST TO SAVE"},
    {0x83, VXM_TEST_TEXT_WHITE, 35, 2, "AND RESTART"},
    {0x84, VXM_TEST_TEXT_WHITE, 4, 2, "RAM ERROR"},
    {0x8B, VXM_TEST_TEXT_WHITE, 4, 2, "ROM ERROR"},
    {0x8E, VXM_TEST_TEXT_WHITE, 4, 2, "COIN ERROR"},
};

// rc_print_message, rc_print_message_tall, rc_print_message_typed: the 256 entries of
// {attribute word, signed cell offset from 0x704000, text address}. Messages without a
// text of their own point at one shared empty text.
void message_table_for_printers(Rom& rom) {
    // The cursor through the text pool. Nothing here checks an end, but
    // title_texts_for_title_screen places its option texts from VXM_TEST_TEXT_POOL + 0x1000, so
    // the message texts together, terminators included, have to stay below 0x1000 bytes.
    uint32_t at = VXM_TEST_TEXT_POOL;
    const uint32_t empty = at;
    // The shared empty text is a lone terminator, the same 0x5C that vxm_test_text_bytes appends.
    // A printer sent to it finds the end at once. The real texts start one byte after it.
    vxm_test_poke8(rom.data(), at++, 0x5C);
    // The defaults go in first, for the whole table, and the loop below then replaces the entries
    // that have a text. In the other order this loop would wipe the real messages. Without it an
    // unused number would hold the image's fill bytes as its attribute, offset and text address.
    for (int n = 0; n < 256; ++n) {
        vxm_test_poke16(rom.data(), MessageTable + 8 * n, VXM_TEST_TEXT_WHITE);
        // The top left cell, offset 39 * 4 = 0x9C. The place has no visible effect with an empty
        // text, but it keeps the offset inside the picture.
        vxm_test_poke16(rom.data(), MessageTable + 8 * n + 2, cell_offset(0, 0));
        vxm_test_poke32(rom.data(), MessageTable + 8 * n + 4, empty);
    }
    // Overwrites the defaults entry by entry and packs the texts in list order. The order of
    // kMessages therefore decides the text addresses but not the table positions, which come from
    // n.
    for (const MessageSpec& m : kMessages) {
        const std::vector<uint8_t> bytes = vxm_test_text_bytes(m.text);
        vxm_test_poke16(rom.data(), MessageTable + 8 * m.n, m.attr);
        vxm_test_poke16(rom.data(), MessageTable + 8 * m.n + 2, cell_offset(m.line, m.place));
        vxm_test_poke32(rom.data(), MessageTable + 8 * m.n + 4, at);
        vxm_test_poke_bytes(rom.data(), at, bytes);
        // The size counts the terminator, so the next text starts right behind it. "HOLVANE TEST"
        // has 12 characters and takes 13 bytes: it lies at pool + 1, and the next text at pool +
        // 14.
        at += (uint32_t)bytes.size();
    }
}

// rc_level1_irq adds the six words to the scroll positions it writes; the board takes
// away VIDEO_REGS words 0 and 1 and its fixed offsets. The y words of layers 0 and 1
// carry the large-tile bit 0x2000: the stages' strips and pictures are written to their
// 16 x 16 maps. These values put text-layer cell (0, 0) and the first 16 x 16 tile of
// layers 0 and 1 at the picture's first pixel while the positions are 0, for both
// settings of the screen-flip option (rc_layer_ctrl_init chooses the table).
void scroll_offsets_for_level1_irq(Rom& rom) {
    // One offset table with the base x and y that its six words are worked out from. The layers'
    // own corrections are added below, so x and y are not what the table stores.
    struct Regs { uint32_t table, x, y; };
    const Regs regs[] = {{ScrollOffsetsFlagSet, 0x183, 0x001}, {ScrollOffsetsFlagClear, 0x1BD, 0x0F0}};
    for (const Regs& r : regs) {
        // The subtraction may go below zero: it wraps in unsigned arithmetic, and the mask brings
        // it back to nine bits. From 0x001 it gives 1 - 18 = -17, that is 0x1EF; from 0x0F0 it
        // gives 0x0DE.
        const uint32_t y = (r.y - 18) & 0x1FF;
        // Three x, y pairs. The x corrections of 18, 17 and 8 differ by layer, while y is shared.
        // The mask is applied before the large-tile bit is set, since 0x1FF would strip 0x2000
        // again. The flag-set table becomes 0x195, 0x21EF, 0x194, 0x21EF, 0x18B, 0x1EF, and the
        // flag-clear table 0x1CF, 0x20DE, 0x1CE, 0x20DE, 0x1C5, 0x0DE. The last pair carries no
        // large-tile bit.
        const uint32_t words[6] = {(r.x + 18) & 0x1FF, y | 0x2000, (r.x + 17) & 0x1FF, y | 0x2000, (r.x + 8) & 0x1FF, y};
        for (int i = 0; i < 6; ++i) vxm_test_poke16(rom.data(), r.table + 2 * i, words[i]);
    }
}

// rc_coin_reset: the offset word and the coinage of both chutes by the option bits:
// 1 coin 1 credit, 1 coin 2 credits, 2 coins 1 credit, 1 coin 3 credits.
void coinage_for_coin_reset(Rom& rom) {
    // Written out although it is zero, because with another fill the word would otherwise hold the
    // fill bytes.
    vxm_test_poke16(rom.data(), COIN_TABLE_SELECT, 0);
    // Coins in the high word, credits in the low word: 0x00020001 is 2 coins for 1 credit. The
    // order is that of the option field's values and has to match the settings texts, messages
    // 0x57-0x5A for the first chute and 0x61-0x64 for the second. If the two differed, the
    // settings screen would name a rate that the chute does not use.
    const uint32_t rates[4] = {0x00010001, 0x00010002, 0x00020001, 0x00010003};
    for (int i = 0; i < 4; ++i) {
        // Both chutes get the same four longs, so one option value means the same rate on either
        // of them.
        vxm_test_poke32(rom.data(), COINAGE_TABLE_1 + 4 * i, rates[i]);
        vxm_test_poke32(rom.data(), COINAGE_TABLE_2 + 4 * i, rates[i]);
    }
}

// Packs five bits per colour with green on top, red in the middle and blue at the bottom, so the
// arguments are not in bit order. Yellow {31, 31, 4} becomes 0x7C00 | 0x03E0 | 0x0004 = 0x7FE4. A
// value above 31 is cut to its low five bits, not clamped: 32 would come out as 0.
uint32_t rgb15(uint32_t r, uint32_t g, uint32_t b) { return (g & 31) << 10 | (r & 31) << 5 | (b & 31); }

// rc_palette_load_default: 64 packed sprite blocks from 0x0F7800 and 64 tile banks of
// 512 bytes from 0x0F8000, colours 0-15 of each. Colour 0 is black; the sprite blocks
// are ramps of one hue each, the tile banks keep their ink in colour 1 (bank 0 white,
// bank 1 yellow, bank 2 cyan, bank 3 red, then a cycle of hues) and a ramp above it.
void default_palette_for_palette_load(Rom& rom) {
    // Red, green and blue at full strength, 0-31 each. The index is k & 7, so blocks and banks 0,
    // 8, 16 and so on share a hue. Texts that name a bank by its colour rely on the order of the
    // first four rows.
    const uint32_t hues[8][3] = {{31, 31, 31}, {31, 31, 4}, {4, 31, 31}, {31, 6, 6},
                                 {8, 31, 8},  {12, 12, 31}, {31, 16, 4}, {24, 8, 31}};
    for (int k = 0; k < 64; ++k) {
        const uint32_t* h = hues[k & 7];
        // Sprite blocks are packed, 16 words or 32 bytes apart, while the tile banks are 512 bytes
        // apart. 64 blocks take 64 * 32 = 0x800 bytes, exactly the distance from 0x0F7800 to the
        // first tile bank at 0x0F8000, so a 65th block would run into the banks.
        vxm_test_poke16(rom.data(), DEFAULT_PALETTE_BLOCKS + 32 * k, 0);
        vxm_test_poke16(rom.data(), DEFAULT_PALETTE_BANKS + 512 * k, 0);
        // Colour 0 is left out because it was set to black above. The ramp ends on the pure hue:
        // colour 15 has s = 31, and h * 31 / 31 is h.
        for (int c = 1; c < 16; ++c) {
            const uint32_t s = (uint32_t)c * 2 + 1;  // 3..31
            // The product comes before the division. Dividing first would turn a hue part below 31
            // into 0. For the hue {12, 12, 31}, colour 1 with s = 3 gives 36 / 31 = 1 for red and
            // green and 3 for blue.
            vxm_test_poke16(rom.data(), DEFAULT_PALETTE_BLOCKS + 32 * k + 2 * c, rgb15(h[0] * s / 31, h[1] * s / 31, h[2] * s / 31));
        }
        // Colour 1 gets the full hue, outside the ramp, since it is the ink. The loop below
        // therefore starts at 2; starting at 1 would dim the ink to a fraction of its hue.
        vxm_test_poke16(rom.data(), DEFAULT_PALETTE_BANKS + 512 * k + 2, rgb15(h[0], h[1], h[2]));
        for (int c = 2; c < 16; ++c) {
            // Runs from 4 at colour 2 to 30 at colour 15, so the ramp stops just short of the ink.
            // In the red bank, colour 2 is 31 * 4 / 31 = 4 for red and 6 * 4 / 31 = 0 for green
            // and blue.
            const uint32_t s = (uint32_t)c * 2;
            vxm_test_poke16(rom.data(), DEFAULT_PALETTE_BANKS + 512 * k + 2 * c, rgb15(h[0] * s / 31, h[1] * s / 31, h[2] * s / 31));
        }
    }
}

// rc_level1_irq, when w_palette_rom_load asks: colours 16-255 of 16 tile banks from
// 0x0FA020 in 512-byte strides. A grey ramp, so the copy's result can be seen.
void rom_palette_banks_for_level1_irq(Rom& rom) {
    // These banks lie among the default tile banks: 0x0FA020 is 0x0F8000 plus 16 banks of 512
    // bytes plus 32 bytes. The default banks use the first 32 bytes of a bank, and this loop the
    // other 480, 240 words, up to the start of the next one. More than 240 colours here, or more
    // than 16 there, would make the two tables overlap. The grey level rises by one every eight
    // colours, from 0 to 29.
    for (int k = 0; k < 16; ++k)
        for (int c = 0; c < 240; ++c)
            vxm_test_poke16(rom.data(), PALETTE_ROM_BANKS + 512 * k + 2 * c, rgb15(c / 8, c / 8, c / 8));
}

// rc_level1_irq in flow state 5: at least 32 colour words of the demo's palette band.
void demo_band_for_level1_irq(Rom& rom) {
    // The band rises and falls in the same steps, so its two ends are equal and it can repeat
    // without a jump.
    for (int i = 0; i < 32; ++i) {
        // Index 0-15 gives 0, 2, ... 30 and index 16-31 gives 30, 28, ... 0. The value stays
        // within 0-31, which keeps 31 - v below from going negative.
        const uint32_t v = (uint32_t)(i < 16 ? i * 2 : (31 - i) * 2);
        // Blue runs against red and green. Index 0 is pure blue (0, 0, 31), and index 15 is red
        // 30, green 15, blue 1.
        vxm_test_poke16(rom.data(), DEMO_BAND_TABLE + 2 * i, rgb15(v, v / 2, 31 - v));
    }
}

// rc_switch_bits_draw: 19 indicators {signed cell offset from 0x704000, bit number}:
// five bits of the system-switch byte in line 16, then bits 0-6 of player 1's and of
// player 2's control byte beside the labels of lines 6-12.
void switch_indicators_for_switch_test(Rom& rom) {
    // One cursor runs through the three groups. An entry stores a cell and a bit number but not
    // which input byte the bit belongs to, so the order of five system bits, seven bits of player
    // 1 and seven of player 2 carries that. Moving an entry to another group would tie its cell to
    // another byte.
    uint32_t at = SWITCH_INDICATORS;
    for (int b = 0; b < 5; ++b, at += 4) {
        // Places 2, 6, 10, 14 and 18 on the line below the "SYSTEM" label. Bit 0 gets 0x200 + 23 *
        // 4 = 0x25C and bit 4 gets 0x125C.
        vxm_test_poke16(rom.data(), at, cell_offset(16, 2 + 4 * b));
        vxm_test_poke16(rom.data(), at + 2, (uint32_t)b);
    }
    // Player 1 first, then player 2, with the bit number starting again at 0. The cursor moves on
    // in the inner loop's header and is not reset between the players.
    for (int player = 0; player < 2; ++player)
        for (int b = 0; b < 7; ++b, at += 4) {
            vxm_test_poke16(rom.data(), at, cell_offset(6 + b, 15 + 6 * player));
            vxm_test_poke16(rom.data(), at + 2, (uint32_t)b);
        }
}

// rc_settings_screen: the option bit of each of its ten items (bits 0-3, the lower bits of
// the fields 4-5, 6-7, 8-9, 10-11 and 12-13, bit 15) and the cell of each item's cursor
// mark, place 2 of its line (lines 6, 8, ..., 24), as offsets from 0x704200 (place 2 of
// line 39).
void settings_tables_for_settings_screen(Rom& rom) {
    // The position in this array is the item's row on the screen. A two-bit field is listed by its
    // lower bit, so 5, 7, 9, 11 and 13 do not appear.
    const uint32_t bits[10] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 15};
    for (int i = 0; i < 10; ++i) {
        vxm_test_poke16(rom.data(), SETTINGS_BIT_TABLE + 2 * (uint32_t)i, bits[i]);
        vxm_test_poke16(rom.data(), SETTINGS_MARK_TABLE + 2 * (uint32_t)i, cell_offset(6 + 2 * i, 2) - 0x200);
    }
}

// rc_sound_test: the seven zero-terminated labels, each within the room up to the next.
void labels_for_sound_test(Rom& rom) {
    // A fixed address with its text. These labels do not run through the message table, so they
    // end in a zero byte and not in 0x5C.
    struct Label { uint32_t at; const char* text; };
    const Label labels[] = {
        {SOUND_TEST_TITLE, "SOUND TEST"}, {SOUND_TEST_LABEL_A, "SCRIPT"},
        {SOUND_TEST_LABEL_B, "SAMPLE"},   {SOUND_TEST_LABEL_C, "PLAY"},
        {SOUND_TEST_LABEL_D, "STOP"},     {SOUND_TEST_SCRIPT_LABEL, "SCRIPT"},
        {SOUND_TEST_SAMPLE_LABEL, "SAMPLE"},
    };
    for (const Label& l : labels) {
        // The + 1 takes in the literal's own zero byte as the terminator. A label may be no longer
        // than the room before the next address, and nothing here checks that. A text that ran on
        // would show up in vxm_test_game_program_overlaps only where it changed a byte that
        // another step had set, because the labels are written in one step.
        std::vector<uint8_t> bytes(l.text, l.text + std::strlen(l.text) + 1);
        vxm_test_poke_bytes(rom.data(), l.at, bytes);
    }
}

// A zero-terminated byte string.
void put_string(Rom& rom, uint32_t at, const char* text) {
    // Copies the characters as they are, without vxm_test_text_code, and takes the closing zero
    // with them. For "TEST SET" that is 8 characters and 9 bytes. The text must not be null, since
    // strlen reads it.
    vxm_test_poke_bytes(rom.data(), at, std::vector<uint8_t>(text, text + std::strlen(text) + 1));
}

// rc_flow1_title_screen and rc_sprite_text_print: the coin text, the title lines 1, 2
// and 5 (each within the room up to the next), and the option texts of lines 3 and 4
// by option bits, placed after the message texts.
void title_texts_for_title_screen(Rom& rom) {
    // The four fixed texts go to addresses of their own, without pointers. A longer text would run
    // into the one behind it.
    put_string(rom, TITLE_COIN_TEXT, "INSERT COIN");
    put_string(rom, TITLE_TEXT_1, "HOLVANE FRONTEND");
    put_string(rom, TITLE_TEXT_2, "SYNTHETIC TITLE");
    put_string(rom, TITLE_TEXT_5, "TEST SET");
    // The index is the value of the option bits, so the order follows the settings texts: messages
    // 0x71-0x74 for the ranks and 0x6B-0x6E for the lives. That is why the lives read 3, 2, 4, 5
    // and not in rising order.
    const char* line3[4] = {"RANK A", "RANK B", "RANK C", "RANK D"};
    const char* line4[4] = {"LIVES 3", "LIVES 2", "LIVES 4", "LIVES 5"};
    // A distance of 0x1000 bytes from the start of the pool leaves the first part to the message
    // texts. Eight slots of 16 bytes follow, 0x80 bytes in all.
    uint32_t at = VXM_TEST_TEXT_POOL + 0x1000;
    for (int i = 0; i < 4; ++i) {
        // The two pointer tables are filled side by side, so their texts alternate in the pool:
        // "RANK A" at + 0x1000, "LIVES 3" at + 0x1010, "RANK B" at + 0x1020. Since the tables hold
        // addresses, the texts may lie in any order.
        vxm_test_poke32(rom.data(), TITLE_TEXTS_3 + 4 * i, at);
        put_string(rom, at, line3[i]);
        // A fixed slot of 16 bytes, whatever the length. A text of more than 15 characters would
        // run into the next slot, and the next put_string would then overwrite its end and its
        // terminator.
        at += 16;
        vxm_test_poke32(rom.data(), TITLE_TEXTS_4 + 4 * i, at);
        put_string(rom, at, line4[i]);
        at += 16;
    }
}

// rc_block_and_captions_draw, on the title and start screens: the caption list, messages
// 0x32 and 0x33 printed tall, then the end (not 0x30 and 0x31, the continue countdowns').
void captions_for_title_screen(Rom& rom) {
    // One byte per message number, ended by 0. Message 0 can therefore not be a caption, as its
    // number would end the list. More captions go before the zero.
    vxm_test_poke_bytes(rom.data(), CaptionList, {0x32, 0x33, 0x00});
}

// rc_player_records_task, first pass: the default names of the ranking (five names of
// three letters, each letter the first of the four text-layer tiles of its 16 x 16
// glyph, vxm_test_name_letter_tile) and the default choices (high byte the player
// type 0-2 for player 1, 3-5 for player 2; low byte the second selection).
void ranking_defaults_for_player_records_task(Rom& rom) {
    // Three letters per name, stored as three words, so a name takes 6 bytes: "VAN" lies at + 6, +
    // 8 and + 10. The loops read exactly three characters, so a shorter name would put its closing
    // zero, or what lies behind it, through the tile lookup.
    const char* names[5] = {"HOL", "VAN", "ROM", "SET", "ZED"};
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 3; ++i)
            vxm_test_poke16(rom.data(), RANK_DEFAULT_NAMES + 6 * k + 2 * i, vxm_test_name_letter_tile(names[k][i]));
    // One word per name, in the same order as the names. The third is player 1 with type 2, and
    // the fourth, 0x0301, is player 2 with its first type and second selection 1. The high bytes
    // run 0-4, so type 5 does not occur among the defaults.
    const uint32_t choices[5] = {0x0000, 0x0101, 0x0200, 0x0301, 0x0400};
    for (int k = 0; k < 5; ++k) vxm_test_poke16(rom.data(), RANK_DEFAULT_CHOICES + 2 * k, choices[k]);
}

// rc_print_bcd8 and the digit printers: the text code of each digit 0-15 (0-9, A-F).
void digit_glyphs_for_digit_printers(Rom& rom) {
    // The array also holds the literal's closing zero, which the loop leaves out by stopping at
    // 16. The table has one byte per digit, and the text code of these characters is the character
    // itself: digit 10 gives 'A', 0x41.
    const char digits[] = "0123456789ABCDEF";
    for (int d = 0; d < 16; ++d) vxm_test_poke8(rom.data(), DigitGlyphTable + d, vxm_test_text_code(digits[d]));
}

}  // namespace

// Turns a character into its text code. Printable characters keep their own value and the rest
// become the blank 0x20, among them the backslash: its code 0x5C ends a message, so a backslash
// let through would cut the text short at that point.
uint8_t vxm_test_text_code(char c) {
    // Where char is signed, a byte of 0x80 or more would be negative. The conversion makes it
    // 128-255, which the upper bound then rejects.
    const unsigned u = (unsigned char)c;
    return u > 0x20 && u < 0x7F && u != 0x5C ? (uint8_t)u : 0x20;
}

// Builds the form in which the message printers read a text: one code per character and then the
// terminator 0x5C. "OK" becomes 4F 4B 5C, and an empty text just 5C. The size of the result counts
// the terminator, and message_table_for_printers relies on that when it places the next text.
std::vector<uint8_t> vxm_test_text_bytes(const char* text) {
    std::vector<uint8_t> out;
    for (const char* p = text; *p; ++p) out.push_back(vxm_test_text_code(*p));
    out.push_back(0x5C);
    return out;
}

// Looks a text up in the list that the message table is built from, so a test can compare the
// screen with it. It returns the characters before conversion, blanks at the end included and
// without the 0x5C. A number that has just the shared empty text gives null, which the caller has
// to check. The pointer leads to a string literal and stays valid.
const char* vxm_test_message_text(int n) {
    for (const MessageSpec& m : kMessages)
        if (m.n == n) return m.text;
    return nullptr;
}

// rc_sprite_grid_scene_init loads the scene's colours through rc_palette_load: a range
// long (block count high, byte offset into the buffer low) and the colours' address. One
// block at offset 0, taken from the first of the default sprite blocks.
void scene_palette_for_sprite_grid_scene(Rom& rom) {
    // High word 1 for one block, low word 0 for the start of the buffer.
    vxm_test_poke32(rom.data(), SCENE_PALETTE, 0x00010000);
    // Stores the address of the default blocks, not a copy of their colours. A change to the first
    // default sprite block therefore changes this scene too, and it does not matter which of the
    // two steps runs first.
    vxm_test_poke32(rom.data(), SCENE_PALETTE + 4, DEFAULT_PALETTE_BLOCKS);
}

// A map fade's source, read by rc_fade_pace_gate and the type steps: a pace word (0: a
// step every pass), a range long (block count high, byte offset into the buffer low) and
// the colours' address.
void put_fade_source(Rom& rom, uint32_t at, uint32_t range, uint32_t colours) {
    // The record takes 10 bytes: the pace word at + 0, the range long at + 2 and the address at +
    // 6. The longs lie on even but not on four-byte boundaries, so records placed one after
    // another need 10 bytes each and not 12.
    vxm_test_poke16(rom.data(), at, 0);
    vxm_test_poke32(rom.data(), at + 2, range);
    vxm_test_poke32(rom.data(), at + 6, colours);
}

// rc_flow13_picture_screen fades its still picture (text-layer colour 62, the block that
// the ranking's closing turned black: block 30 of group 3) in from black through
// rc_fade_start_10 and out again, from that colour of the default tile banks.
void picture_fade_for_picture_screen(Rom& rom) {
    // The low word is the byte offset of the block: 3 << 10 is three groups of 0x400 bytes and 30
    // << 5 is thirty blocks of 32 bytes, together 0xC00 + 0x3C0 = 0xFC0. With the block count of 1
    // the range is 0x00010FC0. The source is the start of bank 62, whose first 16 colours
    // default_palette_for_palette_load fills.
    put_fade_source(rom, PICTURE_FADE_SOURCE, 0x00010000 | 3 << 10 | 30 << 5, DEFAULT_PALETTE_BANKS + 62 * 512);
}

// rc_title_init and the title animation load their colours through rc_palette_load (a
// block count high, the byte offset into the buffer low, then the colours' address): the
// first palette and the two after the final flashes are the first 16 default sprite
// blocks; the fading colours and the flash are one block from w_pal16_buf. The type 0x14
// fade after the final flash brings the same 16 blocks in from white.
void title_palettes_for_title_animation(Rom& rom) {
    // The records whose colours come from the program image. All three get the same range and
    // address, so the picture returns to the palette it started with.
    const uint32_t from_defaults[] = {TITLE_LOAD_START, TITLE_LOAD_FINAL_A, TITLE_LOAD_FINAL_B};
    for (uint32_t at : from_defaults) {
        // 0x0010 in the high word is 16 blocks, from offset 0. At 32 bytes a block that covers the
        // first 0x200 bytes.
        vxm_test_poke32(rom.data(), at, 0x00100000);
        vxm_test_poke32(rom.data(), at + 4, DEFAULT_PALETTE_BLOCKS);
    }
    // The records whose colours come from work RAM. What they load is what w_pal16_buf holds at
    // the moment of the load, so the image can fix the place but not the colours.
    const uint32_t from_work[] = {TITLE_LOAD_COLOURS, TITLE_LOAD_FLASH};
    for (uint32_t at : from_work) {
        // One block at byte offset 0x20, the second block of the buffer.
        vxm_test_poke32(rom.data(), at, 0x00010020);
        vxm_test_poke32(rom.data(), at + 4, w_pal16_buf);
    }
    // Same range and colours as the final loads above, so the fade ends on the palette that they
    // load. If the two differed, the colours would jump at the change from one to the other.
    put_fade_source(rom, TITLE_FINAL_FADE, 0x00100000, DEFAULT_PALETTE_BLOCKS);
}

namespace {

// The overlap check of the image's tables: while `overlap_trace` is set, every step of
// vxm_test_game_program() is compared with the image before it, and a byte that a step
// changes after an earlier step had set it is reported with both steps' names.
struct OverlapTrace {
    // The image as the step before left it. track_step brings it up to date byte by byte, so it
    // needs no full copy after each step.
    std::vector<uint8_t> before;
    // As long as the image, one entry per byte. The step index points into names. An owner is
    // replaced when a later step changes the byte.
    std::vector<int> owner;                 // step index that last changed the byte, -1 none
    // Index 0 is the blank image, and each step adds its name once, so the position is the step's
    // number.
    std::vector<std::string> names;
    // Belongs to the caller. Lines are added at its end, and what it already held stays.
    std::vector<std::string>* report;
    // Takes the bare image, like the table functions. It lets a test write over a known table on
    // purpose and look for the line that reports it.
    void (*extra)(uint8_t* rom);            // a test's own last step, or null
};
// Null while no check runs, and then the tracking functions return at once, so a normal build pays
// no cost for them. It points to a local of vxm_test_game_program_overlaps and is shared by the
// whole file, so a check must not run beside another build of the program in a second thread.
OverlapTrace* overlap_trace;

// The vectors of the blank image belong to a first step of their own.
void track_base(const Rom& rom, uint8_t fill) {
    // Has to run on the blank image before the first table step, because it sets the size of the
    // arrays that track_step indexes. Bytes that differ from the fill get step 0 as their owner
    // and the others none, so a table that changes one of the vectors is reported. A vector byte
    // that happens to equal the fill counts as unset.
    OverlapTrace* t = overlap_trace;
    if (!t) return;
    t->before = rom;
    t->owner.assign(rom.size(), -1);
    t->names.push_back("vxm_test_program_image");
    for (size_t a = 0; a < rom.size(); ++a)
        if (rom[a] != fill) t->owner[a] = 0;
}

// Compares the image with the one before the step, reports the bytes taken from earlier steps and
// then makes this step their owner. It sees changed values, not writes: a step that writes the
// value already there leaves no trace, neither as an overlap nor as an owner.
void track_step(const Rom& rom, const char* name) {
    OverlapTrace* t = overlap_trace;
    if (!t) return;
    // Taken before the name is added, so it is the index that the name is about to get.
    const int step = (int)t->names.size();
    t->names.push_back(name);
    // The run of bytes being collected: its first and last address and the step that owned them. A
    // first of -1 means that no run is open.
    int first = -1, last = -1, owner = -1;
    // Turns the open run into one report line and closes it; without an open run it does nothing.
    // Sixteen bytes taken from the coinage step would read "NAME overwrites 001000-00100f of
    // coinage_for_coin_reset(rom)", with both ends inside the run. A line that does not fit the
    // buffer is cut by snprintf.
    auto flush = [&] {
        if (first < 0) return;
        char line[256];
        std::snprintf(line, sizeof line, "%s overwrites %06x-%06x of %s", name, (unsigned)first, (unsigned)last,
                      t->names[(size_t)owner].c_str());
        t->report->push_back(line);
        first = -1;
    };
    for (size_t a = 0; a < rom.size(); ++a) {
        // An unchanged byte is passed over with its owner kept. It also breaks a run, because the
        // next changed byte no longer follows directly on the last one.
        if (rom[a] == t->before[a]) continue;
        const int was = t->owner[a];
        if (was >= 0 && was != step) {
            // A run covers neighbouring bytes of one owner. It is closed when the owner changes or
            // when an address was skipped. With 0x100-0x103 of one step and 0x104-0x107 of
            // another, two lines come out.
            if (first >= 0 && (owner != was || (size_t)last + 1 != a)) flush();
            if (first < 0) {
                first = (int)a;
                owner = was;
            }
            last = (int)a;
        }
        // Done for each changed byte, whether it was reported or not. When three steps write the
        // same byte with different values, the third is reported against the second and not
        // against the first.
        t->owner[a] = step;
        t->before[a] = rom[a];
    }
    // Closes a run that was still open at the last byte of the image or of the step; without this
    // call the last run of a step would be lost.
    flush();
}

}  // namespace

// Runs one table function and then the overlap check, with the text of the call as the step's
// name, so report lines read like the list below. The do/while makes it one statement. It needs a
// local called rom, and it is undefined again after the one function that uses it.
#define STEP(call)                 \
    do {                           \
        call;                      \
        track_step(rom, #call);    \
    } while (0)

// Builds the whole program image: a blank image of fill bytes, then one step per table, then the
// balance. Bytes that no step writes keep the fill, which vxm_test_game_program_filled uses to
// find them. Where two steps write the same byte the later one wins, so new steps may go anywhere
// as long as they overlap nothing. The setters that the variant functions call before a build
// change what goes into the image, so two calls with the same fill may give different images.
std::vector<uint8_t> vxm_test_game_program(uint8_t fill) {
    Rom rom = vxm_test_program_image(VXM_TEST_RESET_SP, fill);
    // Comes between the blank image and the first step, so the check starts from an image without
    // tables. The fill is passed on because it is how an unset byte is recognised.
    track_base(rom, fill);
    STEP(message_table_for_printers(rom));
    STEP(scroll_offsets_for_level1_irq(rom));
    STEP(coinage_for_coin_reset(rom));
    STEP(default_palette_for_palette_load(rom));
    STEP(rom_palette_banks_for_level1_irq(rom));
    STEP(demo_band_for_level1_irq(rom));
    STEP(digit_glyphs_for_digit_printers(rom));
    STEP(switch_indicators_for_switch_test(rom));
    STEP(settings_tables_for_settings_screen(rom));
    STEP(labels_for_sound_test(rom));
    STEP(title_texts_for_title_screen(rom));
    STEP(captions_for_title_screen(rom));
    STEP(ranking_defaults_for_player_records_task(rom));
    // This step and the two after it store addresses of the default palettes and not their
    // colours, so they do not depend on running after default_palette_for_palette_load.
    STEP(scene_palette_for_sprite_grid_scene(rom));
    STEP(picture_fade_for_picture_screen(rom));
    STEP(title_palettes_for_title_animation(rom));
    // From here on the steps take the bare pointer in place of the vector. They learn nothing of
    // its size, so the addresses they poke have to lie inside the image. The vector must not grow
    // between the steps, as track_step compares it by index with arrays of the size it had at the
    // start.
    STEP(vxm_test_demo_setups_for_demo_start(rom.data()));
    STEP(vxm_test_difficulty_for_stage_controller(rom.data()));
    STEP(vxm_test_stage_tables_for_stage_controller(rom.data()));
    STEP(vxm_test_spawn_lists_for_spawn_scheduler(rom.data()));
    STEP(vxm_test_player_tables_for_player_tasks(rom.data()));
    STEP(vxm_test_fade_quarters_for_fade_starters(rom.data()));
    STEP(vxm_test_fade_source_for_scene_transition(rom.data()));
    STEP(vxm_test_stage_palettes_for_quarter_fades(rom.data()));
    STEP(vxm_test_rank_attrs_for_ranking_screen(rom.data()));
    STEP(vxm_test_rank_icons_for_ranking_screen(rom.data()));
    STEP(vxm_test_markers_for_ranking_flow(rom.data()));
    STEP(vxm_test_frames_for_sprite_grid_scene(rom.data()));
    STEP(vxm_test_random_tables_for_random_draws(rom.data()));
    STEP(vxm_test_voice_descriptors_for_sound_driver(rom.data()));
    STEP(vxm_test_sound_scripts_for_sound_requests(rom.data()));
    STEP(vxm_test_music_sequence_for_sound_test(rom.data()));
    STEP(vxm_test_opening_for_cancel_state2(rom.data()));
    STEP(vxm_test_template_for_cancel_state0(rom.data()));
    STEP(vxm_test_main_frames_for_cancel_state0(rom.data()));
    STEP(vxm_test_template_for_cancel_state4(rom.data()));
    STEP(vxm_test_main_frames_for_cancel_state4(rom.data()));
    STEP(vxm_test_wobble_for_cancel_part_step(rom.data()));
    STEP(vxm_test_slide_for_cancel_part_step(rom.data()));
    STEP(vxm_test_mover_templates_for_cancel_state2(rom.data()));
    STEP(vxm_test_trail_for_cancel_state2(rom.data()));
    STEP(vxm_test_beam_template_for_cancel_state1(rom.data()));
    STEP(vxm_test_beam_steps_for_cancel_state1(rom.data()));
    STEP(vxm_test_beam_frames_for_cancel_state1(rom.data()));
    STEP(vxm_test_beam_segments_for_cancel_state1(rom.data()));
    STEP(vxm_test_beam_template_for_cancel_state3(rom.data()));
    STEP(vxm_test_beam_levels_for_cancel_state3(rom.data()));
    STEP(vxm_test_beam_frames_for_cancel_state3(rom.data()));
    STEP(vxm_test_beam_segments_for_cancel_state3(rom.data()));
    STEP(vxm_test_beam_template_for_cancel_state5(rom.data()));
    STEP(vxm_test_beam_levels_for_cancel_state5(rom.data()));
    STEP(vxm_test_beam_frames_for_cancel_state5(rom.data()));
    STEP(vxm_test_beam_segments_for_cancel_state5(rom.data()));
    STEP(vxm_test_bullet_descriptors_for_bullet_fire_a(rom.data()));
    STEP(vxm_test_bullet_frames_1_for_bullet_frame_pick_a(rom.data()));
    STEP(vxm_test_bullet_frames_2_for_bullet_frame_pick_a(rom.data()));
    STEP(vxm_test_bullet_dir_frame_index_for_bullet_init_a(rom.data()));
    STEP(vxm_test_bullet_dir_flips_for_bullet_init_a(rom.data()));
    STEP(vxm_test_bullet_start_codes_for_bullet_init_a(rom.data()));
    STEP(vxm_test_fx_templates_for_pool_cf16_init(rom.data()));
    STEP(vxm_test_spark_words_for_pool_cf16_init(rom.data()));
    STEP(vxm_test_fx_dirs_for_fx_random_dir(rom.data()));
    STEP(vxm_test_descriptors_for_attached_fx_spawn(rom.data()));
    STEP(vxm_test_bullet_phase_table_for_bullet_table_walk_a(rom.data()));
    STEP(vxm_test_bullet_phase_table_for_bullet_table_walk_b(rom.data()));
    STEP(vxm_test_bullet_t09_flash_for_bullet_update_t09(rom.data()));
    STEP(vxm_test_bullet_t13_frames_for_bullet_update_t13(rom.data()));
    STEP(vxm_test_bullet_dir_frame_index_for_bullet_update_t10_b(rom.data()));
    STEP(vxm_test_bullet_dir_flips_for_bullet_update_t10_b(rom.data()));
    STEP(vxm_test_bullet_codes_for_bullet_update_t10_b(rom.data()));
    STEP(vxm_test_bullet_t16_codes_for_bullet_update_t16(rom.data()));
    STEP(vxm_test_bullet_grow_for_bullet_update_t19(rom.data()));
    STEP(vxm_test_grid_tiles_for_name_entry(rom.data()));
    STEP(vxm_test_characters_for_name_entry(rom.data()));
    STEP(vxm_test_rank_labels_for_name_entry(rom.data()));
    STEP(vxm_test_heading_for_name_entry(rom.data()));
    STEP(vxm_test_palette_for_name_entry(rom.data()));
    STEP(vxm_test_fade_source_for_name_entry(rom.data()));
    STEP(vxm_test_part_counts_for_obj_task(rom.data()));
    STEP(vxm_test_explosion_kind_for_obj_task(rom.data()));
    STEP(vxm_test_start_kind_for_obj_task(rom.data()));
    STEP(vxm_test_lives_for_start_lives_get(rom.data()));
    STEP(vxm_test_extend_tables_for_extend_init(rom.data()));
    STEP(vxm_test_velocity_tables_for_velocity(rom.data()));
    STEP(vxm_test_trail_dirs_for_trail_corner_offset(rom.data()));
    STEP(vxm_test_slot_groups_for_task_start(rom.data()));
    STEP(vxm_test_bursts_for_title_step(rom.data()));
    STEP(vxm_test_animations_for_title_step(rom.data()));
    STEP(vxm_test_letters_for_title_step(rom.data()));
    STEP(vxm_test_spark_origins_for_title_step(rom.data()));
    STEP(vxm_test_fade_steps_for_pal16_fade(rom.data()));
    STEP(vxm_test_shadow_tables_for_player_shadow_draw(rom.data()));
    STEP(vxm_test_exhaust_tables_for_player_ship_draw(rom.data()));
    STEP(vxm_test_templates_for_subrec_driver(rom.data()));
    STEP(vxm_test_tip_words_for_subrec_driver(rom.data()));
    STEP(vxm_test_explosion_tables_for_objtab_explode_start(rom.data()));
    STEP(vxm_test_debris_type_for_objtab_spawn(rom.data()));
    STEP(vxm_test_debris_table_for_debris_spawn_a(rom.data()));
    STEP(vxm_test_debris_table_for_debris_spawn_b(rom.data()));
    STEP(vxm_test_debris_table_for_debris_spawn_c(rom.data()));
    STEP(vxm_test_sequence_for_object_pass(rom.data()));
    STEP(vxm_test_carrier_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_carrier_init(rom.data()));
    STEP(vxm_test_slide_script_for_carrier_bay_step(rom.data()));
    STEP(vxm_test_paths_for_motion_path_start(rom.data()));
    STEP(vxm_test_stick_dirs_for_ship_move(rom.data()));
    STEP(vxm_test_bomb_sounds_for_player_bomb(rom.data()));
    STEP(vxm_test_shake_offsets_for_ship_move(rom.data()));
    STEP(vxm_test_down_tables_for_ship_down(rom.data()));
    STEP(vxm_test_shadow_stages_for_shadows(rom.data()));
    STEP(vxm_test_map_bases_for_bg_tile_at(rom.data()));
    STEP(vxm_test_spark_codes_for_player_sparks(rom.data()));
    STEP(vxm_test_park_template_for_subrec_driver(rom.data()));
    STEP(vxm_test_script_for_sprite_script_sequence(rom.data()));
    STEP(vxm_test_descriptors_for_bonus_spawn(rom.data()));
    STEP(vxm_test_descriptors_for_pool_6836_init(rom.data()));
    STEP(vxm_test_points_tables_for_bonus_convert(rom.data()));
    STEP(vxm_test_item_descriptors_for_pool_a9f6_init(rom.data()));
    STEP(vxm_test_pickup_tables_for_04e5d4(rom.data()));
    STEP(vxm_test_volley_kind_for_obj_task(rom.data()));
    STEP(vxm_test_muster_kind_for_obj_task(rom.data()));
    STEP(vxm_test_volley_origins_for_bullet_fire(rom.data()));
    STEP(vxm_test_volleys_for_spawn_scheduler(rom.data()));
    STEP(vxm_test_shot_templates_for_player_shots(rom.data()));
    STEP(vxm_test_shot_counts_for_player_shots(rom.data()));
    STEP(vxm_test_bullet_descriptors_for_bullet_alloc(rom.data()));
    STEP(vxm_test_bullet_frames_1_for_bullet_frame_pick_b(rom.data()));
    STEP(vxm_test_bullet_frames_2_for_bullet_frame_pick_b(rom.data()));
    STEP(vxm_test_bullet_start_codes_for_bullet_init_b(rom.data()));
    STEP(vxm_test_vel_offsets_for_bullet_velocity(rom.data()));
    STEP(vxm_test_spread_timer_steps_for_subrec_kind1_step(rom.data()));
    STEP(vxm_test_spread_limits_for_subrec_kind1_step(rom.data()));
    STEP(vxm_test_spread_codes_for_subrec_kind1_step(rom.data()));
    STEP(vxm_test_orbit_codes_for_subrec_orbit_draw(rom.data()));
    STEP(vxm_test_orbit_offsets_s0_for_subrec_kind0_step(rom.data()));
    STEP(vxm_test_orbit_offsets_s1_for_subrec_kind0_step(rom.data()));
    STEP(vxm_test_kind0_levels_for_subrec_kind0_shot(rom.data()));
    STEP(vxm_test_kind1_levels_for_subrec_kind1_fire(rom.data()));
    STEP(vxm_test_kind2_levels_for_subrec_kind2_fire(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind0_start(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind1_start(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind2_start(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind0_start_f11(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind1_start_f11(rom.data()));
    STEP(vxm_test_code_offsets_for_shot_kind2_start_f11(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind11(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind12(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind13(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind8(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind9(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind10(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind8_f11(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind9_f11(rom.data()));
    STEP(vxm_test_code_toggles_for_shot_kind10_f11(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind8(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind9(rom.data()));
    STEP(vxm_test_impacts_for_shot_kind10(rom.data()));
    // Five scripts of 60 bytes from 0x0DD000, the last ending before 0x0DD12C, with a pointer
    // table that leads to them. The tip lists start at 0x0DD200, so there is room for three more
    // levels of the same length before the two would meet.
    STEP(vxm_test_k6_scripts_for_plpool_k6(rom.data()));
    // Three words, 0x0030, 0x0130 and 0x0230, one per ship variant. They differ in the high byte
    // alone.
    STEP(vxm_test_cell_attrs_for_plpool_beam_start_k6(rom.data()));
    // Fifteen lists by variant and level and five for style 1, 32 bytes each: 20 * 32 = 0x280
    // bytes from 0x0DD200 up to 0x0DD480. The pointers of a variant are 20 bytes apart, five
    // levels of four bytes, and the first codes of the variants are also 20 apart.
    STEP(vxm_test_tip_lists_for_beam_tip_start(rom.data()));
    STEP(vxm_test_startup_templates_for_beam_startup_fill(rom.data()));
    STEP(vxm_test_startup_scripts_for_plpool_k0_k2(rom.data()));
    STEP(vxm_test_cell_attrs_for_plpool_beam_start(rom.data()));
    STEP(vxm_test_segment_templates_for_subrec_beam_step(rom.data()));
    STEP(vxm_test_end_templates_for_subrec_beam_step(rom.data()));
    STEP(vxm_test_code_limits_for_subrec_beam_step(rom.data()));
    STEP(vxm_test_frames_for_plpool_k4(rom.data()));
    STEP(vxm_test_startup_template_for_beam_startup_fill_s1(rom.data()));
    STEP(vxm_test_beam_tables_for_subrec_beam_step_s1(rom.data()));
    STEP(vxm_test_frames_for_plpool_k8(rom.data()));
    // The points are decimal digits packed into a long, not binary numbers. Index 0 is 0x100, read
    // as 100 points, and index 21 is 0x2200, read as 2200. The table ends there, so a reader has
    // to limit its index to 21.
    STEP(vxm_test_series_points_for_04f1b2(rom.data()));
    // Picture and variant repeat with periods of 9 and 5. Index 9 is back at picture 1 but with
    // variant 4, 0x00010004, and index 21 is 0x00040001. As 9 and 5 have no common factor, the 22
    // entries differ from one another.
    STEP(vxm_test_series_forms_for_04f1b2(rom.data()));
    // Two entries of 6 bytes. The first word, 0x9C18, holds the next offset 0x9C and 0x18 = 24
    // frames, and its dy of 0xFFE0 is -32 as a signed word. The second lies at offset 0x9C and
    // names 0x9C as its own successor, so the chain has no end and keeps a dx of 0x20.
    STEP(vxm_test_motion_steps_for_04f1b2(rom.data()));
    STEP(vxm_test_columns_for_type_select_screen(rom.data()));
    STEP(vxm_test_pulse_fades_for_type_select_screen(rom.data()));
    STEP(vxm_test_pulse_sources_for_fade_step(rom.data()));
    STEP(vxm_test_digit_lists_for_type_select_screen(rom.data()));
    STEP(vxm_test_panel_tables_for_type_select_screen(rom.data()));
    STEP(vxm_test_y_speeds_for_curtain(rom.data()));
    STEP(vxm_test_fade_source_for_curtain(rom.data()));
    STEP(vxm_test_edge_codes_for_status_sprites_frame(rom.data()));
    STEP(vxm_test_timer_codes_for_status_chain_timer_draw(rom.data()));
    STEP(vxm_test_codes_for_player_type_select(rom.data()));
    STEP(vxm_test_cursor_tables_for_type_select_cursor(rom.data()));
    STEP(vxm_test_near_distances_for_near_player_check(rom.data()));
    STEP(vxm_test_type93_for_objtab_spawn(rom.data()));
    STEP(vxm_test_burst_table_for_part_burst(rom.data()));
    STEP(vxm_test_shell_kind_for_obj_task(rom.data()));
    STEP(vxm_test_tile_block_kind_for_obj_task(rom.data()));
    STEP(vxm_test_blast_kind_for_obj_task(rom.data()));
    STEP(vxm_test_blast_e_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_shell_init(rom.data()));
    STEP(vxm_test_flash_codes_for_shell_init(rom.data()));
    STEP(vxm_test_start_codes_for_tile_block_init(rom.data()));
    STEP(vxm_test_label_lines_for_line_printer(rom.data()));
    STEP(vxm_test_mark_codes_for_mark_rows(rom.data()));
    STEP(vxm_test_messages_for_loop_end_task(rom.data()));
    STEP(vxm_test_glyphs_for_loop_end_task(rom.data()));
    STEP(vxm_test_thresholds_for_loop_end_task(rom.data()));
    STEP(vxm_test_fade_sources_for_loop_end_task(rom.data()));
    STEP(vxm_test_picture_for_loop_end_task(rom.data()));
    STEP(vxm_test_group2_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_block_for_emplacement_init(rom.data()));
    STEP(vxm_test_template_for_emplacement_init(rom.data()));
    STEP(vxm_test_offsets_for_emplacement_burst(rom.data()));
    STEP(vxm_test_template_for_turret3_init(rom.data()));
    STEP(vxm_test_mirror_for_turret3_init(rom.data()));
    STEP(vxm_test_group2_starter_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_started_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_type_b4_for_objtab_spawn(rom.data()));
    STEP(vxm_test_part_block_for_formation_init(rom.data()));
    STEP(vxm_test_tables_for_formation_update(rom.data()));
    STEP(vxm_test_template_for_spawner_init(rom.data()));
    STEP(vxm_test_tables_for_breakup6_init(rom.data()));
    STEP(vxm_test_tables_for_breakup7_init(rom.data()));
    STEP(vxm_test_descriptors_for_fragment_init(rom.data()));
    STEP(vxm_test_octant_codes_for_fragment_init(rom.data()));
    STEP(vxm_test_codes_for_fragment_frame_random(rom.data()));
    STEP(vxm_test_spin_ranges_for_04e1f4(rom.data()));
    STEP(vxm_test_spin_ranges_for_04e2ce(rom.data()));
    STEP(vxm_test_template_for_shot_gun_init(rom.data()));
    STEP(vxm_test_template_for_slow_gun_init(rom.data()));
    STEP(vxm_test_muzzles_for_shot_gun_update(rom.data()));
    STEP(vxm_test_muzzles_for_slow_gun_update(rom.data()));
    STEP(vxm_test_template_for_turning_gun_init(rom.data()));
    STEP(vxm_test_muzzles_for_turning_gun_update(rom.data()));
    STEP(vxm_test_template_for_twin_gun_init(rom.data()));
    STEP(vxm_test_barrels_for_twin_gun_update(rom.data()));
    STEP(vxm_test_ground_gun_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_centre_for_four_gun_init(rom.data()));
    STEP(vxm_test_four_gun_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_pair_gun_init(rom.data()));
    STEP(vxm_test_pair_gun_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_twin_muzzle_gun_init(rom.data()));
    STEP(vxm_test_muzzles_for_twin_muzzle_gun_update(rom.data()));
    STEP(vxm_test_twin_muzzle_gun_kind_for_obj_task(rom.data()));
    STEP(vxm_test_ranges_for_player_in_stage_range(rom.data()));
    STEP(vxm_test_homing_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_end_jump_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_homing_init(rom.data()));
    STEP(vxm_test_gun_vehicle_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_gun_vehicle_inits(rom.data()));
    STEP(vxm_test_muzzles_for_turret_shot(rom.data()));
    STEP(vxm_test_angles_for_dir_to_obj_64(rom.data()));
    STEP(vxm_test_chain_tables_for_kill_award_chain(rom.data()));
    STEP(vxm_test_explosion_sounds_for_explode_step(rom.data()));
    STEP(vxm_test_hit_sound_for_kill_award(rom.data()));
    STEP(vxm_test_gun_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_gun_inits(rom.data()));
    STEP(vxm_test_muzzles_for_swivel_gun_update(rom.data()));
    STEP(vxm_test_barrels_for_twin_swivel_update(rom.data()));
    STEP(vxm_test_muzzles_for_swivel_volley(rom.data()));
    STEP(vxm_test_octant_bases_for_dir_to_player_256(rom.data()));
    STEP(vxm_test_tank_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_work_fields_for_tank_a_init(rom.data()));
    STEP(vxm_test_templates_for_tank_inits(rom.data()));
    STEP(vxm_test_muzzles_for_tank_updates(rom.data()));
    STEP(vxm_test_group6_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_wreck_inits(rom.data()));
    STEP(vxm_test_bursts_for_wreck_kills(rom.data()));
    STEP(vxm_test_effect_tables_for_loop_effect(rom.data()));
    STEP(vxm_test_templates_for_ground_target_init(rom.data()));
    STEP(vxm_test_spark_gather_kind_for_obj_task(rom.data()));
    STEP(vxm_test_centre_template_for_spark_gather_init(rom.data()));
    STEP(vxm_test_spark_template_for_spark_gather_init(rom.data()));
    STEP(vxm_test_part1_frames_for_spark_gather_update(rom.data()));
    STEP(vxm_test_pair_frames_for_spark_gather_update(rom.data()));
    STEP(vxm_test_mirrored_pair_frames_for_spark_gather_update(rom.data()));
    STEP(vxm_test_hit_boxes_for_spark_gather_update(rom.data()));
    STEP(vxm_test_ground_types_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_volley_vehicle_init(rom.data()));
    STEP(vxm_test_template_for_counter_target_init(rom.data()));
    STEP(vxm_test_template_for_mirror_target_init(rom.data()));
    STEP(vxm_test_twin_gun_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_twin_gun_inits(rom.data()));
    STEP(vxm_test_muzzles_for_twin_gun_volley(rom.data()));
    STEP(vxm_test_craft_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_craft3_init(rom.data()));
    STEP(vxm_test_template_for_spinner_init(rom.data()));
    STEP(vxm_test_template_for_reveal_target_init(rom.data()));
    STEP(vxm_test_template_for_hidden_target_init(rom.data()));
    STEP(vxm_test_muzzles_for_craft3_volley(rom.data()));
    STEP(vxm_test_muzzles_for_spinner_volley(rom.data()));
    STEP(vxm_test_gunship_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_gunship1_init(rom.data()));
    STEP(vxm_test_template_for_gunship2_init(rom.data()));
    STEP(vxm_test_template_for_gunship3_init(rom.data()));
    STEP(vxm_test_muzzles_for_gunship1_update(rom.data()));
    STEP(vxm_test_muzzles_for_gunship2_update(rom.data()));
    STEP(vxm_test_muzzles_for_gunship3_update(rom.data()));
    STEP(vxm_test_shadows_for_gunship_updates(rom.data()));
    STEP(vxm_test_overlays_for_gunship_updates(rom.data()));
    STEP(vxm_test_flips_for_dir_to_frame16(rom.data()));
    STEP(vxm_test_offsets_for_dir_to_frame16(rom.data()));
    STEP(vxm_test_two_stage_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_two_stage_inits(rom.data()));
    STEP(vxm_test_muzzles_for_two_stage_updates(rom.data()));
    STEP(vxm_test_turret_anim_for_two_stage3_update(rom.data()));
    STEP(vxm_test_turret_offsets_for_two_stage3_update(rom.data()));
    STEP(vxm_test_emplacement_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_sweep_emplacement_init(rom.data()));
    STEP(vxm_test_template_for_slide_emplacement_init(rom.data()));
    STEP(vxm_test_sequence_for_sweep_emplacement_update(rom.data()));
    STEP(vxm_test_twin_volley_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_twin_volley_init(rom.data()));
    STEP(vxm_test_explosions_for_twin_volley_death(rom.data()));
    STEP(vxm_test_offsets_for_twin_volley_ring(rom.data()));
    STEP(vxm_test_muzzles_for_twin_volley_turrets(rom.data()));
    STEP(vxm_test_side_opener_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_side_opener_init(rom.data()));
    STEP(vxm_test_blast_for_side_opener_wreck(rom.data()));
    STEP(vxm_test_points_for_side_opener_bursts(rom.data()));
    STEP(vxm_test_twin_turret_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_twin_turret_init(rom.data()));
    STEP(vxm_test_explosions_for_twin_turret_death(rom.data()));
    STEP(vxm_test_shadow_turret_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_shadow_turret_init(rom.data()));
    STEP(vxm_test_volley_gun_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_volley_gun_init(rom.data()));
    STEP(vxm_test_spawn_list_for_volley_gun_update(rom.data()));
    STEP(vxm_test_explosions_for_volley_gun_death(rom.data()));
    STEP(vxm_test_shadowed_pair_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_shadowed_pair_init(rom.data()));
    STEP(vxm_test_fan_unit_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_fan_unit_init(rom.data()));
    STEP(vxm_test_halves_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_halves_init(rom.data()));
    STEP(vxm_test_stage5_list_for_halves_init(rom.data()));
    STEP(vxm_test_bursts_for_halves_update(rom.data()));
    STEP(vxm_test_static_target_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_colours_for_static_target_init(rom.data()));
    STEP(vxm_test_looks_for_static_target_init(rom.data()));
    STEP(vxm_test_template_for_static_target_init(rom.data()));
    STEP(vxm_test_part_for_score_pair1_init(rom.data()));
    STEP(vxm_test_part_for_score_pair2_init(rom.data()));
    STEP(vxm_test_extras_for_score_pair1_update(rom.data()));
    STEP(vxm_test_extras_for_score_pair2_update(rom.data()));
    STEP(vxm_test_signal_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_signal_vehicle_init(rom.data()));
    STEP(vxm_test_template_for_signal_emplacement_init(rom.data()));
    STEP(vxm_test_followers_for_signal_emplacement_death(rom.data()));
    STEP(vxm_test_spiral_volley_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_spiral_volley_init(rom.data()));
    STEP(vxm_test_phases_for_spiral_volley_update(rom.data()));
    STEP(vxm_test_palettes_for_spiral_volley(rom.data()));
    STEP(vxm_test_hatch_gunner_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_hatch_gunner_init(rom.data()));
    STEP(vxm_test_hatch_frames_for_hatch_gunner_update(rom.data()));
    STEP(vxm_test_pod_battery_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_pod_battery_init(rom.data()));
    STEP(vxm_test_bursts_for_pod_battery_kill(rom.data()));
    STEP(vxm_test_pod_codes_for_pod_battery_update(rom.data()));
    STEP(vxm_test_spread_for_pod_battery_update(rom.data()));
    STEP(vxm_test_ring_for_pod_battery_update(rom.data()));
    STEP(vxm_test_five_part_mover_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_five_part_mover_init(rom.data()));
    STEP(vxm_test_explosions_for_five_part_mover_kill(rom.data()));
    STEP(vxm_test_three_part_target_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_three_part_target_init(rom.data()));
    STEP(vxm_test_explosions_for_three_part_target_kill(rom.data()));
    STEP(vxm_test_mover_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_mover_inits(rom.data()));
    STEP(vxm_test_aux_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_straight_mover_init(rom.data()));
    STEP(vxm_test_looks_for_straight_mover_update(rom.data()));
    STEP(vxm_test_templates_for_fragment_inits(rom.data()));
    STEP(vxm_test_timers_for_fragment_marks(rom.data()));
    STEP(vxm_test_ground_structure_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_spread_gun_init(rom.data()));
    STEP(vxm_test_template_for_ground_structure_init(rom.data()));
    STEP(vxm_test_debris_for_ground_structure_kill(rom.data()));
    STEP(vxm_test_template_for_counted_target_init(rom.data()));
    STEP(vxm_test_bursts_for_counted_target_kill(rom.data()));
    STEP(vxm_test_single_part_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_fixed_object_init(rom.data()));
    STEP(vxm_test_template_for_drift_anim_init(rom.data()));
    STEP(vxm_test_template_for_accel_object_init(rom.data()));
    STEP(vxm_test_weaver_and_sprayer_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_weaver_init(rom.data()));
    STEP(vxm_test_flames_for_weaver_update(rom.data()));
    STEP(vxm_test_templates_for_sprayer_init(rom.data()));
    STEP(vxm_test_late_spawns_for_sprayer_init(rom.data()));
    STEP(vxm_test_timeline_enemy_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_nine_part_init(rom.data()));
    STEP(vxm_test_timeline_for_nine_part_update(rom.data()));
    STEP(vxm_test_tables_for_nine_part_update(rom.data()));
    STEP(vxm_test_templates_for_eight_part_init(rom.data()));
    STEP(vxm_test_timeline_for_eight_part_update(rom.data()));
    STEP(vxm_test_mount_tables_for_eight_part_update(rom.data()));
    STEP(vxm_test_indexed_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_indexed_inits(rom.data()));
    STEP(vxm_test_templates_for_marking_inits(rom.data()));
    STEP(vxm_test_templates_for_marker_inits(rom.data()));
    STEP(vxm_test_shooter_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_carrier_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_shooter_init(rom.data()));
    STEP(vxm_test_pattern_for_shooter_update(rom.data()));
    STEP(vxm_test_parts_for_carrier_inits(rom.data()));
    STEP(vxm_test_auxiliary_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_strip_clearer_init(rom.data()));
    STEP(vxm_test_thresholds_for_strip_clearer_update(rom.data()));
    STEP(vxm_test_tables_for_spiral_formation_update(rom.data()));
    STEP(vxm_test_target_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_spray_init(rom.data()));
    STEP(vxm_test_bursts_for_spray_kill(rom.data()));
    STEP(vxm_test_template_for_two_part_init(rom.data()));
    STEP(vxm_test_bursts_for_two_part_kill(rom.data()));
    STEP(vxm_test_template_for_delayed_drop_init(rom.data()));
    STEP(vxm_test_offsets_for_bonus_drop_three(rom.data()));
    STEP(vxm_test_template_for_remnant_init(rom.data()));
    STEP(vxm_test_descriptors_for_remnant_kill(rom.data()));
    STEP(vxm_test_group10_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_bullet_tester_init(rom.data()));
    STEP(vxm_test_cadences_for_bullet_tester_update(rom.data()));
    STEP(vxm_test_templates_for_gunship_init(rom.data()));
    STEP(vxm_test_frames_for_gunship_update(rom.data()));
    STEP(vxm_test_script_for_gunship_update(rom.data()));
    STEP(vxm_test_wreck_pod_dasher_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_wreck_init(rom.data()));
    STEP(vxm_test_list_for_wreck_init(rom.data()));
    STEP(vxm_test_frame_sets_for_dasher_update(rom.data()));
    STEP(vxm_test_fan_gunner_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_fan_gunner_init(rom.data()));
    STEP(vxm_test_shutter_turret_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_shutter_turret_init(rom.data()));
    STEP(vxm_test_twin_pod_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_twin_pod_init(rom.data()));
    STEP(vxm_test_recoil_for_twin_pod_update(rom.data()));
    STEP(vxm_test_volley_twin_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_volley_twin_inits(rom.data()));
    STEP(vxm_test_bursts_for_volley_twin_kills(rom.data()));
    STEP(vxm_test_extending_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_extending_init(rom.data()));
    STEP(vxm_test_bursts_for_extending_kill(rom.data()));
    STEP(vxm_test_fans_for_extending_update(rom.data()));
    STEP(vxm_test_battery_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_battery_init(rom.data()));
    STEP(vxm_test_bursts_for_battery_kill(rom.data()));
    STEP(vxm_test_single_turret_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_single_turret_init(rom.data()));
    STEP(vxm_test_burst_turret_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_burst_turret_init(rom.data()));
    STEP(vxm_test_muzzles_for_burst_turret_update(rom.data()));
    STEP(vxm_test_turret_carrier_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_turret_carrier_init(rom.data()));
    STEP(vxm_test_core_and_turret_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_ground_core_init(rom.data()));
    STEP(vxm_test_overlays_for_ground_core_update(rom.data()));
    STEP(vxm_test_template_for_fan_turret_init(rom.data()));
    STEP(vxm_test_fans_for_fan_turret_update(rom.data()));
    STEP(vxm_test_large_h_kind_for_obj_task(rom.data()));
    STEP(vxm_test_block_for_large_h_init(rom.data()));
    STEP(vxm_test_template_for_large_h_init(rom.data()));
    STEP(vxm_test_strip_tiles_for_large_h_update(rom.data()));
    STEP(vxm_test_fades_for_large_h_update(rom.data()));
    STEP(vxm_test_fan_table_for_large_h_state3(rom.data()));
    STEP(vxm_test_step_table_for_large_h_state4(rom.data()));
    STEP(vxm_test_h_children_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_edge_burst_init(rom.data()));
    STEP(vxm_test_template_for_fan_object_init(rom.data()));
    STEP(vxm_test_gun_object_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_gun_object_init(rom.data()));
    STEP(vxm_test_drifter_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_drifter_init(rom.data()));
    STEP(vxm_test_frames_for_drifter_update(rom.data()));
    STEP(vxm_test_seeker_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_seeker_init(rom.data()));
    STEP(vxm_test_launch_codes_for_seeker_init(rom.data()));
    STEP(vxm_test_e_drifter_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_e_drifter_init(rom.data()));
    STEP(vxm_test_ground_target_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_ground_target_inits(rom.data()));
    STEP(vxm_test_bursts_for_ground_target_kills(rom.data()));
    STEP(vxm_test_template_for_sliding_gun_init(rom.data()));
    STEP(vxm_test_shots_for_sliding_gun_update(rom.data()));
    STEP(vxm_test_part_entries_for_panel_object_init(rom.data()));
    STEP(vxm_test_bursts_for_panel_object_kill(rom.data()));
    STEP(vxm_test_part_entry_for_relay_object_init(rom.data()));
    STEP(vxm_test_bursts_for_relay_object_kill(rom.data()));
    STEP(vxm_test_overlays_for_relay_object_update(rom.data()));
    STEP(vxm_test_template_for_aux_object_init(rom.data()));
    STEP(vxm_test_burst_times_for_aux_object_init(rom.data()));
    STEP(vxm_test_colour_loads_for_aux_object_opening(rom.data()));
    STEP(vxm_test_fade_sources_for_aux_object_opening(rom.data()));
    STEP(vxm_test_stick_steered_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_materialiser_init(rom.data()));
    STEP(vxm_test_overlays_for_materialiser_update(rom.data()));
    STEP(vxm_test_parts_for_stick_twin_inits(rom.data()));
    STEP(vxm_test_template_for_stick_gunner_init(rom.data()));
    STEP(vxm_test_template_for_path_shooter_init(rom.data()));
    STEP(vxm_test_ground_turret_kind_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_ground_turret_init(rom.data()));
    STEP(vxm_test_frames_for_ground_turret_update(rom.data()));
    STEP(vxm_test_satellite_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_carried_init(rom.data()));
    STEP(vxm_test_template_for_carried_offset_init(rom.data()));
    STEP(vxm_test_template_for_decel_init(rom.data()));
    STEP(vxm_test_frames_for_decel_update(rom.data()));
    STEP(vxm_test_template_for_decel_loop_init(rom.data()));
    STEP(vxm_test_frames_for_decel_loop_update(rom.data()));
    STEP(vxm_test_emitter_offsets_for_arm_emitters(rom.data()));
    STEP(vxm_test_large_b_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_large_b_init(rom.data()));
    STEP(vxm_test_spawn_list_for_large_b_main(rom.data()));
    STEP(vxm_test_palettes_for_large_b(rom.data()));
    STEP(vxm_test_fades_for_large_b_destruction(rom.data()));
    STEP(vxm_test_phases_for_large_b_main(rom.data()));
    STEP(vxm_test_handlers_for_large_b_main(rom.data()));
    STEP(vxm_test_debris_for_large_b_destruction(rom.data()));
    STEP(vxm_test_script_for_large_b_destruction(rom.data()));
    STEP(vxm_test_template_for_escort_init(rom.data()));
    STEP(vxm_test_ring_offsets_for_escort_frame(rom.data()));
    STEP(vxm_test_launcher_codes_for_escort_frame(rom.data()));
    STEP(vxm_test_waypoints_for_aux_object_moves(rom.data()));
    STEP(vxm_test_turret_base_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_parts_for_turret_base_init(rom.data()));
    STEP(vxm_test_gun_sets_for_turret_base_update(rom.data()));
    STEP(vxm_test_parts_for_twin_target_inits(rom.data()));
    STEP(vxm_test_overlays_for_twin_target_updates(rom.data()));
    STEP(vxm_test_type_a_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_type_a_init(rom.data()));
    STEP(vxm_test_volley_for_type_a_hatches(rom.data()));
    STEP(vxm_test_lists_for_type_a_pods(rom.data()));
    STEP(vxm_test_palettes_for_type_a_init(rom.data()));
    STEP(vxm_test_kinds_for_type_a_attack_cycle(rom.data()));
    STEP(vxm_test_tables_for_type_a_defeat(rom.data()));
    STEP(vxm_test_template_for_large_c_init(rom.data()));
    STEP(vxm_test_large_c_kind_for_obj_task(rom.data()));
    STEP(vxm_test_escort_kind_for_obj_task(rom.data()));
    STEP(vxm_test_launch_blast_kind_for_obj_task(rom.data()));
    STEP(vxm_test_muzzles_for_large_c_guns(rom.data()));
    STEP(vxm_test_sweep_turns_for_large_c_guns(rom.data()));
    STEP(vxm_test_ring_bullets_for_large_c_ring(rom.data()));
    STEP(vxm_test_shots_for_large_c_pattern_change(rom.data()));
    STEP(vxm_test_extra_shots_for_large_c_pattern_change(rom.data()));
    STEP(vxm_test_pattern_overrun_for_large_c_guns(rom.data()));
    STEP(vxm_test_palette_steps_for_large_c_frame(rom.data()));
    STEP(vxm_test_final_fade_for_large_c_frame(rom.data()));
    STEP(vxm_test_fight_colours_a_for_large_c_frame(rom.data()));
    STEP(vxm_test_fight_colours_b_for_large_c_frame(rom.data()));
    STEP(vxm_test_end_fade_for_large_c_destruction(rom.data()));
    STEP(vxm_test_burnt_colours_for_large_c_destruction(rom.data()));
    STEP(vxm_test_large_e_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_large_e_init(rom.data()));
    STEP(vxm_test_particle_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_particle_init(rom.data()));
    STEP(vxm_test_recoil_for_e_frame_tail(rom.data()));
    STEP(vxm_test_release_offsets_for_e_frame_tail(rom.data()));
    STEP(vxm_test_release_speeds_for_e_frame_tail(rom.data()));
    STEP(vxm_test_pod_steps_for_e_frame_tail(rom.data()));
    STEP(vxm_test_wreck_offsets_16_for_e_frame_tail(rom.data()));
    STEP(vxm_test_wreck_offsets_17_for_e_frame_tail(rom.data()));
    STEP(vxm_test_fade_source_for_e_defeat(rom.data()));
    STEP(vxm_test_fade_script_for_e_destruction(rom.data()));
    STEP(vxm_test_transition_fade_source_for_e_end(rom.data()));
    STEP(vxm_test_follow_up_for_e_body(rom.data()));
    STEP(vxm_test_follow_down_for_e_body(rom.data()));
    STEP(vxm_test_follow_offsets_for_e_body(rom.data()));
    STEP(vxm_test_arm_offsets_for_e_arm(rom.data()));
    STEP(vxm_test_burst_spreads_for_e_arm(rom.data()));
    STEP(vxm_test_aux_object_kind_for_obj_task(rom.data()));
    STEP(vxm_test_large_f_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_large_f_init(rom.data()));
    STEP(vxm_test_palettes_for_large_f_init(rom.data()));
    STEP(vxm_test_strips_for_large_f_main(rom.data()));
    STEP(vxm_test_part_scripts_for_large_f_main(rom.data()));
    STEP(vxm_test_fade_for_large_f_station(rom.data()));
    STEP(vxm_test_part_tables_for_large_f_parts(rom.data()));
    STEP(vxm_test_centre_tables_for_large_f_main(rom.data()));
    STEP(vxm_test_rear_tables_for_large_f_main(rom.data()));
    STEP(vxm_test_large_g_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_large_g_init(rom.data()));
    STEP(vxm_test_arrival_for_large_g_main(rom.data()));
    STEP(vxm_test_palettes_for_large_g_arrival(rom.data()));
    STEP(vxm_test_throw_bytes_for_large_g_thrower(rom.data()));
    STEP(vxm_test_waypoints_for_large_g_patterns(rom.data()));
    STEP(vxm_test_muzzles_for_large_g_turret_guns(rom.data()));
    STEP(vxm_test_body_tables_for_large_f_main(rom.data()));
    STEP(vxm_test_opened_tables_for_large_f_main(rom.data()));
    STEP(vxm_test_turning_shooter_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_turning_shooter_init(rom.data()));
    STEP(vxm_test_facings_for_turning_shooter_update(rom.data()));
    STEP(vxm_test_second_attrs_for_turning_shooter_update(rom.data()));
    STEP(vxm_test_second_codes_for_turning_shooter_update(rom.data()));
    STEP(vxm_test_second_sizes_for_turning_shooter_update(rom.data()));
    STEP(vxm_test_second_offsets_for_turning_shooter_update(rom.data()));
    STEP(vxm_test_fan_shooter_kind_for_obj_task(rom.data()));
    STEP(vxm_test_template_for_fan_shooter_init(rom.data()));
    STEP(vxm_test_drift_particle_kind_for_obj_task(rom.data()));
    STEP(vxm_test_drift_particle_type_for_objtab_spawn(rom.data()));
    STEP(vxm_test_template_for_drift_particle_inits(rom.data()));
    STEP(vxm_test_explosion_column_kind_for_obj_task(rom.data()));
    STEP(vxm_test_path_carrier_kind_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_path_carrier_init(rom.data()));
    STEP(vxm_test_spawner_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_part_entry_for_spawner_inits(rom.data()));
    STEP(vxm_test_particles_for_spawner_update(rom.data()));
    STEP(vxm_test_phase0_for_launcher_update(rom.data()));
    STEP(vxm_test_phase1_for_launcher_update(rom.data()));
    STEP(vxm_test_phase2_for_launcher_update(rom.data()));
    STEP(vxm_test_phase3_for_launcher_update(rom.data()));
    STEP(vxm_test_phase6_for_launcher_update(rom.data()));
    STEP(vxm_test_parts_for_pod_craft_init(rom.data()));
    STEP(vxm_test_schedule_for_pod_craft_update(rom.data()));
    STEP(vxm_test_dart_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_dart_init(rom.data()));
    STEP(vxm_test_tables_for_dart_update(rom.data()));
    STEP(vxm_test_ball_formation_kind_for_obj_task(rom.data()));
    STEP(vxm_test_templates_for_ball_formation_init(rom.data()));
    STEP(vxm_test_homes_and_throws_for_ball_formation_update(rom.data()));
    STEP(vxm_test_twin_launcher_kinds_for_obj_task(rom.data()));
    STEP(vxm_test_parts_for_twin_launcher_init(rom.data()));
    STEP(vxm_test_tables_for_twin_launcher_update(rom.data()));
    STEP(vxm_test_template_for_stage_end_task(rom.data()));
    STEP(vxm_test_slides_for_stage_end_task(rom.data()));
    STEP(vxm_test_panel_codes_for_stage_end_player_sprites(rom.data()));
    STEP(vxm_test_bonus_labels_for_stage_end_bonus_display(rom.data()));
    STEP(vxm_test_anim_longs_for_stage_end_task(rom.data()));
    STEP(vxm_test_bonus_counts_for_stage_end_task(rom.data()));
    STEP(vxm_test_palettes_for_stage_end_task(rom.data()));
    STEP(vxm_test_fade_sources_for_stage_end_task(rom.data()));
    // Present just in an overlap check that was given one. It runs after the tables, so whatever
    // it changes in them already has an owner and is reported against it. The name is passed by
    // hand, because the macro would report the text of the pointer call.
    if (overlap_trace && overlap_trace->extra) {
        overlap_trace->extra(rom.data());
        track_step(rom, "the extra step");
    }
    // Comes last because it has to work on the finished image: a table written after it would
    // change the bytes it has taken into account. vxm_test_game_program_filled calls it again for
    // the same reason. It is not tracked, so its own writes do not appear as overlaps.
    vxm_test_program_balance(rom.data());
    return rom;
}

#undef STEP

// Builds the program once with tracking on and throws the image away; the result is the lines
// added to the report, none when no step changed another's bytes. The extra step may be null.
void vxm_test_game_program_overlaps(std::vector<std::string>* report, void (*extra)(uint8_t* rom)) {
    OverlapTrace trace;
    trace.report = report;
    trace.extra = extra;
    overlap_trace = &trace;
    // A fill other than 0 matters here: tables hold many zeros, and on an image of zeros writing
    // them would change nothing, so they would get no owner and a later overwrite would pass
    // unseen. A table byte of 0xA5 on an unset place is missed in the same way.
    vxm_test_game_program(0xA5);
    // The trace is a local that ends with this function, so the pointer has to be cleared before
    // the return. Left set, the next build would write into it.
    overlap_trace = nullptr;
}

// rc_settings_load reads the 12-byte settings block through rc_eeprom_command: word 0
// its length, word 1 the sum of its words, the block from word 4. Setting byte 1 (the
// low byte of the option word) 0x00: coinage 0 on both chutes, no free credit per coin,
// and bit 1 clear, so that rc_settings_load sets the flip flag and rc_video_regs_init
// leaves the sprites unmirrored. The tile layers never turn, and the game places its
// sprites for the unmirrored board: with bit 1 set the sprite texts of the title would
// stand on their heads over an upright text layer.
std::vector<uint8_t> vxm_test_game_eeprom(uint8_t option_bits, uint8_t game_bits) {
    // Starts as zeros, so the words that are not set below, such as word 3 and everything behind
    // the block, read as 0.
    std::vector<uint8_t> image(VXM_EEPROM_IMAGE_SIZE, 0);
    // The first word has the game bits in its high byte and the option bits in its low byte. The
    // other five words are zero.
    const uint8_t block[12] = {game_bits, option_bits, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint32_t sum = 0;
    for (int w = 0; w < 6; ++w) {
        // Word 4 of the EEPROM is byte 8. The block is copied byte for byte, high byte first, and
        // summed as words in the same order. With game bits 0 and option bits 0x02 the first word
        // is 0x0002 and so is the sum.
        image[8 + 2 * w] = block[2 * w];
        image[9 + 2 * w] = block[2 * w + 1];
        sum += (uint32_t)block[2 * w] << 8 | block[2 * w + 1];
    }
    // The low byte of word 0; its high byte stays 0, so the length reads as 12. It counts bytes
    // and not words, and has to follow the size of the block.
    image[1] = 12;
    // The sum goes into word 1, high byte first, as a 16-bit value. It is worked out from the
    // block and not written as a constant, so the settings stay valid for whatever option and game
    // bits the caller picks.
    image[2] = (uint8_t)(sum >> 8);
    image[3] = (uint8_t)sum;
    return image;
}

// Fills a set in memory: the members at their sizes, then the program, graphics, samples and
// settings. Nothing is written to disk here. The fill goes to the program alone.
void vxm_test_game_romset(VxmTestRomset* set, uint8_t fill) {
    // Gives the required members their exact size and clears what the set held before. It has to
    // come first, because the later calls fill in members, and a member that they leave alone
    // stays as zeros of the right length.
    for (int m = 0; m < VXM_ROMSET_REQUIRED; ++m) set->member[m].assign(vxm_romset_required[m].size, 0);
    const std::vector<uint8_t> rom = vxm_test_game_program(fill);
    vxm_test_romset_set_program(set, rom.data());
    vxm_test_game_graphics(set);
    // Writes nothing, so the sample chips keep the zeros from the loop above.
    vxm_test_game_samples(set);
    // The settings with the default bits. vxm_test_game_romset_with_options replaces this member
    // afterwards, so it has to be set before that and not later.
    vxm_test_romset_data(set, "eeprom-vexmoor.bin") = vxm_test_game_eeprom();
}

// Writes a full set whose settings hold the given option bits, and returns its directory. The
// program is the usual one, and just the EEPROM member is replaced after the set is built. The
// bits are part of the directory name, so option_bits 0x02 goes to "game-romset-02" and does not
// meet another value's set.
std::string vxm_test_game_romset_with_options(uint8_t option_bits) {
    VxmTestRomset set;
    vxm_test_game_romset(&set);
    vxm_test_romset_data(&set, "eeprom-vexmoor.bin") = vxm_test_game_eeprom(option_bits);
    char name[32];
    std::snprintf(name, sizeof name, "game-romset-%02x", option_bits);
    const std::string dir = vxm_test_tmpdir(name) + "/set";
    // A failed write marks the running test as failed but does not stop it, and the path is
    // returned all the same. The caller may then see a second error when it opens the set.
    if (!vxm_test_romset_write(dir, set)) ADD_FAILURE() << "cannot write " << dir;
    return dir;
}

// Writes a full set whose program holds the given byte wherever no table writes. A test that
// behaves differently under two fills reads a place that has no table. For a fill of 0xFF the
// directory is "game-romset-fill-ff".
std::string vxm_test_game_romset_with_fill(uint8_t fill) {
    VxmTestRomset set;
    vxm_test_game_romset(&set, fill);
    char name[32];
    std::snprintf(name, sizeof name, "game-romset-fill-%02x", fill);
    const std::string dir = vxm_test_tmpdir(name) + "/set";
    if (!vxm_test_romset_write(dir, set)) ADD_FAILURE() << "cannot write " << dir;
    return dir;
}

namespace {

// A variant set in `name`: the program's two chips as `set` has them, every other member
// a link to the plain set's.
std::string write_program_variant(const VxmTestRomset& set, const char* name) {
    // Just the two program chips of the set reach the disk from memory. Changes that a caller made
    // to its graphics, samples or settings are lost here, because the links lead to the plain
    // set's members. The plain set has to stay in place for as long as the variant is read.
    const std::string dir = vxm_test_tmpdir(name) + "/set";
    // The callers have put the shared table settings back before they come here, so no variant is
    // in force when the plain set's path is asked for, even if this is the first request for it.
    const std::filesystem::path plain = vxm_test_game_romset_path();
    VxmTestRomsetOptions opt;
    for (int m = 0; m < VXM_ROMSET_REQUIRED; ++m) {
        const std::string member = vxm_romset_required[m].name;
        // The list serves twice: it tells the writer what to leave out and then names the links to
        // make. A member is therefore either written or linked, and a link does not meet a file
        // that was just written under its name.
        if (member != "b1.u27" && member != "b2.u26") opt.omit.push_back(member);
    }
    if (!vxm_test_romset_write(dir, set, opt)) ADD_FAILURE() << "cannot write " << dir;
    // With an error code the file functions report a failure here and do not throw. The code is
    // cleared by a call that succeeds, so one object serves the whole loop and a failed member
    // does not count against the next.
    std::error_code ec;
    for (const std::string& member : opt.omit) {
#ifdef _WIN32
        // Links need a privilege on Windows: a copy reads the same.
        std::filesystem::copy_file(plain / member, std::filesystem::path(dir) / member, ec);
#else
        std::filesystem::create_symlink(plain / member, std::filesystem::path(dir) / member, ec);
#endif
        if (ec) ADD_FAILURE() << "cannot link " << member << " into " << dir;
    }
    return dir;
}

}  // namespace

// Builds a set whose volleys use the bullet types that start at `first`, with the unset bytes
// filled if fill is not 0. The type is shared state that the table steps read, so it is set before
// the build and put back to 0 after it.
std::string vxm_test_game_romset_with_volley_types(uint32_t first, int fill) {
    VxmTestRomset set;
    vxm_test_set_volley_bullet_types(first);
    vxm_test_game_romset(&set);
    // Replaces the program that the line above put into the set. It builds the image again from
    // the tables, so it has to run while the type is still set. The temporary image lives until
    // the end of the statement, long enough for the copy from its pointer.
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill).data());
    vxm_test_set_volley_bullet_types(0);
    char name[40];
    std::snprintf(name, sizeof name, "game-romset-bullet-types-%02u", (unsigned)first);
    // A filled set gets the fill as a suffix, so type 5 is "game-romset-bullet-types-05" without a
    // fill and "game-romset-bullet-types-05-255" with 255. Without the suffix the two would share
    // a name.
    return write_program_variant(set, (name + (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// Enemy rows are on by default, so this variant switches them off for one build and on again
// afterwards. The switch goes back before the set is written, since writing may ask for the plain
// set.
std::string vxm_test_game_romset_without_enemy_rows() {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(false);
    vxm_test_game_romset(&set);
    vxm_test_set_enemy_rows(true);
    return write_program_variant(set, "game-romset-no-enemy-rows");
}

// Scoring rows are off by default and are on for the build and for the filled rebuild. The fill is
// part of the name even when it is 0: the unfilled set is "game-romset-scoring-rows-0".
std::string vxm_test_game_romset_with_scoring_rows(int fill) {
    VxmTestRomset set;
    vxm_test_set_scoring_rows(true);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill).data());
    vxm_test_set_scoring_rows(false);
    const std::string name = "game-romset-scoring-rows-" + std::to_string(fill);
    return write_program_variant(set, name.c_str());
}

// Returns the program with the bytes that no table sets replaced inside [from, to). It finds them
// by building the image twice, with fill 0 and with another fill: a byte that a step writes is the
// same in both, and an unset one differs. Looking for zeros in one image would also hit the zeros
// that belong to tables. Outside the range the bytes stay 0, and with a fill of 0 the first image
// is returned as it is.
std::vector<uint8_t> vxm_test_game_program_filled(int fill, uint32_t from, uint32_t to) {
    std::vector<uint8_t> rom = vxm_test_game_program(0);
    if (!fill) return rom;
    const std::vector<uint8_t> filled = vxm_test_game_program(fill == VXM_TEST_RANDOM_FILL ? 0xFF : (uint8_t)fill);
    // A fixed start value, so the random fill is the same in every run and a failure can be
    // repeated. It must not be 0, because the three shift steps would then give 0 for good.
    uint32_t x = 0x2545F491;
    for (uint32_t a = from; a < to && a < rom.size(); ++a) {
        // The generator moves on for every address, also where the byte is not replaced. The
        // random byte at an address therefore depends on its distance from `from` alone, and a new
        // table does not shift the bytes behind it.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // For a plain fill the whole range may be copied, since table bytes are equal in both
        // images. In the random case the second image, built with 0xFF, serves just to tell unset
        // bytes from set ones.
        if (fill != VXM_TEST_RANDOM_FILL) rom[a] = filled[a];
        else if (rom[a] != filled[a]) rom[a] = (uint8_t)(x >> 24);
    }
    // Needed again because the bytes changed after both images were balanced.
    vxm_test_program_balance(rom.data());
    return rom;
}

// Builds a set with one given row for a large object, with or without the usual enemy rows. The
// name and the fill make the directory name; row, enemy_rows and fill_from do not appear in it, so
// callers that vary those have to pass different names.
std::string vxm_test_game_romset_with_large_object(const std::string& name, const VxmTestEnemyRow& row,
                                                   bool enemy_rows, int fill, uint32_t fill_from) {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(enemy_rows);
    // Hands over the address of the caller's row, which both builds below may use. It is taken
    // back before the return, because the row may not outlive the call.
    vxm_test_set_large_object_row(&row);
    vxm_test_game_romset(&set);
    // Fills from fill_from upwards, so unset bytes below that address stay 0. This narrows down
    // where a read of an unset byte comes from.
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, fill_from).data());
    vxm_test_set_large_object_row(nullptr);
    vxm_test_set_enemy_rows(true);
    return write_program_variant(set, ("game-romset-large-" + name + (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// Puts the given row in the place of the large object's, switches the usual enemy rows off and the
// kill rows on. The three settings are put back after both builds and before the set is written,
// to null, off and on, so the next build in the same process is the plain one again.
std::string vxm_test_game_romset_with_kill_row(const std::string& name, const VxmTestEnemyRow& row, int fill,
                                               uint32_t fill_from) {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(false);
    vxm_test_set_large_object_row(&row);
    vxm_test_set_kill_rows(true);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, fill_from).data());
    vxm_test_set_kill_rows(false);
    vxm_test_set_large_object_row(nullptr);
    vxm_test_set_enemy_rows(true);
    return write_program_variant(set, ("game-romset-kill-" + name + (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// Passes k on to the probe tables for the build. The value that switches them off is -1 and not 0,
// so 0 is a choice like the others. For k = 2 without a fill the directory is
// "game-romset-ground-probes-2".
std::string vxm_test_game_romset_with_ground_probes(int k, int fill) {
    VxmTestRomset set;
    vxm_test_set_ground_probes(k);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill).data());
    vxm_test_set_ground_probes(-1);
    return write_program_variant(
        set, ("game-romset-ground-probes-" + std::to_string(k) + (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// The launches are off by default and are switched on for the builds. The order is the same as in
// the other variants: set, build, rebuild with the fill if asked, set back, write.
std::string vxm_test_game_romset_with_loop_effect_launches(int fill) {
    VxmTestRomset set;
    vxm_test_set_loop_effect_launches(true);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill).data());
    vxm_test_set_loop_effect_launches(false);
    return write_program_variant(set, ("game-romset-loop-effect" + (fill ? "-" + std::to_string(fill) : std::string())).c_str());
}

// Combines the effects with an optional large-object row and the choice of enemy rows. large_row
// may be null, which is also the value put back afterwards, so the build then has no such row. As
// with the large-object sets, the caller's name has to tell apart what the directory name does not
// show.
std::string vxm_test_game_romset_with_effects(const std::string& name, const VxmTestEnemyRow* large_row,
                                              bool enemy_rows, int fill, uint32_t fill_from) {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(enemy_rows);
    vxm_test_set_large_object_row(large_row);
    vxm_test_set_effects(true);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, fill_from).data());
    vxm_test_set_effects(false);
    vxm_test_set_large_object_row(nullptr);
    vxm_test_set_enemy_rows(true);
    return write_program_variant(set, ("game-romset-effects-" + name + (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// The bonus kind selects the drops, and -1 puts the usual ones back. The kind and the fill are
// both in the directory name, so kind 3 with a fill of 255 becomes
// "game-romset-other-drops-3-255".
std::string vxm_test_game_romset_with_other_drops(int bonus_kind, int fill) {
    VxmTestRomset set;
    vxm_test_set_other_drops(bonus_kind);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill).data());
    vxm_test_set_other_drops(-1);
    return write_program_variant(set, ("game-romset-other-drops-" + std::to_string(bonus_kind) +
                                       (fill ? "-" + std::to_string(fill) : "")).c_str());
}

// The path is worked out at the first call and kept for the rest of the process, so later calls
// cost nothing and the returned reference stays valid. The variants link to the set at this path.
const std::string& vxm_test_game_romset_path() {
    static const std::string path = vxm_test_written_set("game");
    return path;
}
