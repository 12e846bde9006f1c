// The bonus pool's tables in the synthetic program image: the items' descriptors and
// the points display's pictures; and the remains pool's descriptors. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BONUS_DESCRIPTOR_RECORDS = VXM_TEST_PLAY_POOL + 0x0B00;   // 17 x 20 bytes
constexpr uint32_t kBonusKinds = 17;

}  // namespace

// rc_bonus_spawn: the descriptors of kinds 0-16, each a 16 x 16 picture of its own (code
// 0x0340 + 16 x kind, the kind's animation running on from there), colour 0x3B, centred
// on the cell, a hit box of 8 pixels to every side and a first timer of 4 frames.
void vxm_test_descriptors_for_bonus_spawn(uint8_t* rom) {
    for (uint32_t k = 0; k < kBonusKinds; ++k) {
        const uint32_t d = BONUS_DESCRIPTOR_RECORDS + 20 * k;
        vxm_test_poke32(rom, BONUS_DESCRIPTORS + 4 * k, d);
        vxm_test_poke32(rom, d, 0x3B30u << 16 | (0x0340 + 16 * k));
        vxm_test_poke16(rom, d + 4, 0x0101);
        vxm_test_poke32(rom, d + 6, 0xFE00FE00);
        vxm_test_poke32(rom, d + 10, 0x02000200);
        vxm_test_poke32(rom, d + 14, 0x02000200);
        vxm_test_poke16(rom, d + 18, 4);
    }
}

// rc_bonus_convert: the points display's first code by picture index (0x0460 + 8 x
// index), its attribute high byte by variant (colours 0x07, 0x08, ..., 0x0C) and the
// first code of its second picture by variant (0x0480 + 8 x variant).
void vxm_test_points_tables_for_bonus_convert(uint8_t* rom) {
    for (uint32_t i = 0; i < 10; ++i) vxm_test_poke16(rom, POINTS_PICTURES + 2 * i, 0x0460 + 8 * i);
    for (uint32_t v = 0; v < 6; ++v) vxm_test_poke8(rom, POINTS_ATTR_BYTES + v, 0x07 + v);
    for (uint32_t v = 0; v < 5; ++v) vxm_test_poke16(rom, POINTS_SECOND_CODES + 2 * v, 0x0480 + 8 * v);
}

// rc_pool_6836_init: the remains' descriptor pointers of types 0-6 (type 7 brings a block
// of its caller's) and the five descriptors behind them, where the game keeps them: types
// 0-3 one each, types 4-6 the fifth. Each a 16 x 16 picture centred on the cell in colour
// 0x3C, its three codes 0x0500 + 8 x descriptor and the next two, the first pattern step
// after 4 passes and 3 steps to the first pattern again.
void vxm_test_descriptors_for_pool_6836_init(uint8_t* rom) {
    constexpr uint32_t kDescriptors = REMAINS_DESCRIPTORS + 32, kDescriptorBytes = 18;
    for (uint32_t type = 0; type < 7; ++type)
        vxm_test_poke32(rom, REMAINS_DESCRIPTORS + 4 * type, kDescriptors + kDescriptorBytes * (type < 4 ? type : 4));
    for (uint32_t d = 0; d < 5; ++d) {
        const uint32_t at = kDescriptors + kDescriptorBytes * d;
        vxm_test_poke16(rom, at, 0x3C30);
        vxm_test_poke16(rom, at + 2, 0x0101);
        vxm_test_poke32(rom, at + 4, 0xFE00FE00);
        vxm_test_poke32(rom, at + 8, 0x00040003);
        for (uint32_t c = 0; c < 3; ++c) vxm_test_poke16(rom, at + 12 + 2 * c, (uint16_t)(0x0500 + 8 * d + c));
    }
}
