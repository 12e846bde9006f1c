// The tables of the steered bullet types (10, 14, 15, 16, 19, 20, 23) in the synthetic
// program image: set B's direction tables (set A's come with its initialisers), both
// sets' type-16 codes and the grow records of types 19 and 20. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_bullet_update_t10_b, rc_bullet_update_t14_b, rc_bullet_update_t19_b and rc_bullet_update_t20_b (and set B's direction-coded
// initialisers): the 32 directions share out the nine codes of a code table, d * 9 / 32.
void vxm_test_bullet_dir_frame_index_for_bullet_update_t10_b(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) vxm_test_poke16(rom, BULLET_DIR_FRAME_INDEX_B + 2 * d, 2 * (d * 9 / 32));
}

// The same routines: the horizontal flip for the left half of the circle.
void vxm_test_bullet_dir_flips_for_bullet_update_t10_b(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) vxm_test_poke16(rom, BULLET_DIR_FLIPS_B + 2 * d, d >= 16 ? 0x0008 : 0);
}

// rc_bullet_update_t10_b and rc_bullet_update_t14_b (types 10 and 14): nine pictures 0x20 apart from 0x8400;
// rc_bullet_update_t19_b and rc_bullet_update_t20_b (types 19 and 20): from 0x8600. The animation phases add 9,
// 18 (and 27), which stays inside a picture's 0x20 codes.
void vxm_test_bullet_codes_for_bullet_update_t10_b(uint8_t* rom) {
    for (uint32_t j = 0; j < 9; ++j) {
        vxm_test_poke16(rom, BULLET_T14_CODES_B + 2 * j, 0x8400 + 0x20 * j);
        vxm_test_poke16(rom, BULLET_T19_CODES_B + 2 * j, 0x8600 + 0x20 * j);
    }
}

// rc_bullet_update_t16_b and rc_bullet_update_t16_a: the 33 codes by byte offset 0-64, 0x8A40 + k.
void vxm_test_bullet_t16_codes_for_bullet_update_t16(uint8_t* rom) {
    for (uint32_t k = 0; k < 33; ++k) {
        vxm_test_poke16(rom, BULLET_T16_CODES_B + 2 * k, 0x8A40 + k);
        vxm_test_poke16(rom, BULLET_T16_CODES_A + 2 * k, 0x8A40 + k);
    }
}

// rc_bullet_update_t19_b, rc_bullet_update_t20_b and set A's twins: the bullet opens out from 16 x 16 to 32 x 32
// through four pictures from 0x8520, each centred.
void vxm_test_bullet_grow_for_bullet_update_t19(uint8_t* rom) {
    constexpr uint16_t kSizes[4] = {0x0101, 0x0101, 0x0202, 0x0202};
    for (const uint32_t table : {BULLET_GROW_B, BULLET_GROW_A}) {
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t r = table + 8 * k;
            vxm_test_poke16(rom, r, 0x8520 + k);
            vxm_test_poke16(rom, r + 2, kSizes[k]);
            vxm_test_poke32(rom, r + 4, kSizes[k] == 0x0101 ? 0xFE00FE00u : 0xFC00FC00u);
        }
    }
}
