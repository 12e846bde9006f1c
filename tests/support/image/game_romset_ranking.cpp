// The program image's tables of the attract screens after the boot: the colours of the
// ranking's five ranks, its icons and markers, and the frames of the sprite-grid scene.
// See game_romset.h.
#include <algorithm>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The rank tables' five longs by 4 x D7 + D6: long 4 for rank 1, longs 3-0 for ranks
// 2-5. Each is a text-layer attribute word (priority 3, the colour bank) over a tile code
// 0: rank 1 yellow, then cyan, orange, green and blue.
constexpr uint32_t kRankColours[5] = {5, 4, 6, 2, 1};

void put_rank_longs(uint8_t* rom, uint32_t table) {
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke32(rom, table + 4 * i, (0xC0u | kRankColours[i]) << 24);
}

}  // namespace

// rc_print_bcd_significant (the scores, DigitAttrTable), rc_ranking_screen_draw's selection icons
// (RANK_SELECTION_ATTRS), rc_ranking_names_draw's loop letters (RANK_LOOP_ALL_ATTRS) and
// rc_ranking_last_digits_draw (RANK_LAST_DIGIT_ATTRS): one colour per rank.
void vxm_test_rank_attrs_for_ranking_screen(uint8_t* rom) {
    for (uint32_t table : {DigitAttrTable, RANK_SELECTION_ATTRS, RANK_LOOP_ALL_ATTRS, RANK_LAST_DIGIT_ATTRS})
        put_rank_longs(rom, table);
}

// rc_ranking_screen_draw: the type icons' tile longs by player type (player 1's types 0-2
// cyan, player 2's 3-5 red) and the selection icons' first codes.
void vxm_test_rank_icons_for_ranking_screen(uint8_t* rom) {
    for (uint32_t type = 0; type < 6; ++type)
        vxm_test_poke32(rom, RANK_TYPE_ICONS + 4 * type,
                        (type < 3 ? 0xC200u : 0xC300u) << 16 | (VXM_TEST_RANK_TYPE_ICON + 4 * type));
    for (uint32_t sel = 0; sel < 2; ++sel) vxm_test_poke16(rom, RANK_SELECTION_ICONS + 2 * sel, VXM_TEST_RANK_SELECTION_ICON + 8 * sel);
}

// rc_flow2_ranking_screen: the five markers' codes by row and step (the step counts the
// byte offset 10, 8, ..., 0, so a marker widens through the frames 5 to 0 and starts
// again; each row a frame on from the last), and the fade to black of its last 128 passes
// (rc_fade_start_1c_src), over the four quarters of the palette.
void vxm_test_markers_for_ranking_flow(uint8_t* rom) {
    for (uint32_t row = 0; row < 5; ++row)
        for (uint32_t step = 0; step < 6; ++step)
            vxm_test_poke16(rom, RANKING_MARKER_CODES + 12 * row + 2 * step, VXM_TEST_MARKER_CODE + 4 * ((step + row) % 6));
    for (uint32_t g = 0; g < 4; ++g) vxm_test_poke32(rom, RANKING_FADE_SOURCE + 4 * g, 0x00200000 | 0x400 * g);
}

// rc_sprite_grid_scene_step: the picture's 78 frames by byte offset. Six blank frames
// (0x3F71), then the eight turns of the ship, each held for eight frames, the last turn
// to the end.
void vxm_test_frames_for_sprite_grid_scene(uint8_t* rom) {
    for (uint32_t i = 0; i < 78; ++i) {
        uint32_t w = 0x3F71;
        if (i >= 6) w = VXM_TEST_SCENE_FRAME_TILE + 143 * std::min<uint32_t>((i - 6) / 8, VXM_TEST_SCENE_FRAMES - 1);
        vxm_test_poke16(rom, SCENE_FRAME_TABLE + 2 * i, w);
    }
}
