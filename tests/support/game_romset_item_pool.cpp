// The item pool's series-item tables in the synthetic program image: the points and the
// points-display forms by series index and the chain of motion steps. The bonus pool's
// series items read the same tables. See game_romset.h.
#include <cstdint>

#include "support/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

uint32_t bcd(uint32_t n) {
    uint32_t out = 0;
    for (int shift = 0; n; shift += 4, n /= 10) out |= (n % 10) << shift;
    return out;
}

}  // namespace

// rc_04f1b2: 22 BCD longs by min(series count + series bonus, 21), rising by 100 points.
void vxm_test_series_points_for_04f1b2(uint8_t* rom) {
    for (uint32_t i = 0; i < 22; ++i) vxm_test_poke32(rom, SERIES_POINTS + 4 * i, bcd(100 * (i + 1)));
}

// rc_04f1b2: the same index's points display, picture 1-9 (high word) and variant 0-4.
void vxm_test_series_forms_for_04f1b2(uint8_t* rom) {
    for (uint32_t i = 0; i < 22; ++i)
        vxm_test_poke32(rom, SERIES_FORMS + 4 * i, (1 + i % 9) << 16 | (i % 5));
}

// rc_04f1b2: the chain from offset 0x96, a rise of 24 visits, then a level run that
// loops on itself (next offset, frames, dx, dy).
void vxm_test_motion_steps_for_04f1b2(uint8_t* rom) {
    const uint32_t rise = KIND7_STEPS + 0x96, level = KIND7_STEPS + 0x9C;
    vxm_test_poke16(rom, rise, 0x9C18);
    vxm_test_poke32(rom, rise + 2, 0x0000FFE0);
    vxm_test_poke16(rom, level, 0x9C00);
    vxm_test_poke32(rom, level + 2, 0x00200000);
}
