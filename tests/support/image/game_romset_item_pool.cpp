// The item pool's series-item tables in the synthetic program image: the points and the
// points-display forms by series index and the chain of motion steps. The bonus pool's
// series items read the same tables. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

uint32_t bcd(uint32_t n) {
    uint32_t out = 0;
    for (int shift = 0; n; shift += 4, n /= 10) out |= (n % 10) << shift;
    return out;
}

}  // namespace

// rc_series_item: 22 BCD longs by min(series count + series bonus, 21), rising by 100 points.
void vxm_test_series_points_for_04f1b2(uint8_t* rom) {
    for (uint32_t i = 0; i < 22; ++i) vxm_test_poke32(rom, SERIES_POINTS + 4 * i, bcd(100 * (i + 1)));
}

// rc_series_item: the same index's points display, picture 1-9 (high word) and variant 0-4.
void vxm_test_series_forms_for_04f1b2(uint8_t* rom) {
    for (uint32_t i = 0; i < 22; ++i)
        vxm_test_poke32(rom, SERIES_FORMS + 4 * i, (1 + i % 9) << 16 | (i % 5));
}

// rc_series_item: the chain from offset 0x96, a rise of 24 visits, then a level run that
// loops on itself (next offset, frames, dx, dy).
void vxm_test_motion_steps_for_04f1b2(uint8_t* rom) {
    const uint32_t rise = KIND7_STEPS + 0x96, level = KIND7_STEPS + 0x9C;
    vxm_test_poke16(rom, rise, 0x9C18);
    vxm_test_poke32(rom, rise + 2, 0x0000FFE0);
    vxm_test_poke16(rom, level, 0x9C00);
    vxm_test_poke32(rom, level + 2, 0x00200000);
}

namespace {

constexpr uint32_t ITEM_DESCRIPTOR_RECORDS = VXM_TEST_PLAY_POOL + 0x0A00;   // 7 x 18 bytes
constexpr uint32_t kItemKinds = 7;

}  // namespace

// rc_pool_a9f6_init: the descriptors of item kinds 0-6, each a 16 x 16 picture of its
// own (code 0x0300 + 4 x kind, colour 0x3A), centred on the cell, with a hit box of 8
// pixels to every side.
void vxm_test_item_descriptors_for_pool_a9f6_init(uint8_t* rom) {
    for (uint32_t k = 0; k < kItemKinds; ++k) {
        const uint32_t d = ITEM_DESCRIPTOR_RECORDS + 18 * k;
        vxm_test_poke32(rom, ITEM_DESCRIPTORS + 4 * k, d);
        vxm_test_poke32(rom, d, 0x3A30u << 16 | (0x0300 + 4 * k));
        vxm_test_poke16(rom, d + 4, 0x0101);
        vxm_test_poke32(rom, d + 6, 0xFE00FE00);
        vxm_test_poke32(rom, d + 10, 0x02000200);
        vxm_test_poke32(rom, d + 14, 0x02000200);
    }
}

// rc_power_up_handler, the power-up item: its pick-up animation (21 entries, played from the
// last: code 0x0320 + entry, 16 x 16, centred, two frames each), and by player type the
// shot-count word at which a power-up stops stepping the weapon pointers: the count 3
// of the top levels (vxm_test_shot_counts_for_player_shots).
void vxm_test_pickup_tables_for_04e5d4(uint8_t* rom) {
    for (uint32_t e = 0; e < 21; ++e) {
        const uint32_t at = ITEM_PICKUP_FRAMES + 10 * e;
        vxm_test_poke16(rom, at, 0x0320 + e);
        vxm_test_poke16(rom, at + 2, 0x0101);
        vxm_test_poke32(rom, at + 4, 0xFE00FE00);
        vxm_test_poke16(rom, at + 8, 2);
    }
    for (uint32_t t = 0; t < 3; ++t) vxm_test_poke16(rom, ITEM_SCRIPT_STOPS + 2 * t, 3);
}
