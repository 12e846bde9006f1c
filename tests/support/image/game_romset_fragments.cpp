// The program image's tables of the fragment pool: the descriptors that fragment_init
// fills a cell from, the first codes of the spinning types 0 and 7, their spin ranges
// and type 6's random codes. See game_romset.h. The codes are those the cycling types
// 1-4 step through (their ranges are in their handlers' code) and a range of 16 codes
// for each spinning type; the sprite set draws what it has there.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDescriptors = 0x04E516;   // eight 10-byte descriptors; types 8-15 share them
constexpr uint32_t kSpin0 = 0x4300, kSpin7 = 0x4320;
constexpr uint16_t kFirstCodes[8] = {0x4300, 0x42FE, 0x59D6, 0x59F6, 0x5956, 0x5A80, 0x5A90, 0x4320};

// Eight longs by octant: up in octants 0-3 (restart at `base`, limit base + 16), down in
// 4-7 (limit `base`, restart base + 16).
void spin_ranges(uint8_t* rom, uint32_t table, uint32_t base) {
    for (uint32_t o = 0; o < 8; ++o)
        vxm_test_poke32(rom, table + 4 * o, o < 4 ? base << 16 | (base + 16) : (base + 16) << 16 | base);
}

}  // namespace

// rc_fragment_init: type t's descriptor (attribute 0x2F00: drawn into the sprite list,
// its first code, 16 x 16 centred). The other drops' variants give type 0, the type
// thrown most, priority 1 (0x2F10) for an odd bonus kind and priority 2 (0x2F20) for an
// even one: staging list A, on the frames its attribute draw leaves the priority as it is.
void vxm_test_descriptors_for_fragment_init(uint8_t* rom) {
    const int drops = vxm_test_other_drops();
    for (uint32_t t = 0; t < 16; ++t) vxm_test_poke32(rom, FRAGMENT_DESCRIPTORS + 4 * t, kDescriptors + 10 * (t & 7));
    for (uint32_t t = 0; t < 8; ++t) {
        const uint32_t attr = 0x2F00u | (drops >= 0 && t == 0 ? (drops & 1 ? 0x10 : 0x20) : 0);
        vxm_test_poke32(rom, kDescriptors + 10 * t, attr << 16 | kFirstCodes[t]);
        vxm_test_poke16(rom, kDescriptors + 10 * t + 4, 0x0101);
        vxm_test_poke32(rom, kDescriptors + 10 * t + 6, 0xFE00FE00);
    }
}

// rc_fragment_init: the first code of a spinning fragment by octant AND 3, inside both
// spin ranges' first quarter.
void vxm_test_octant_codes_for_fragment_init(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, FRAGMENT_OCTANT_CODES + 2 * i, kSpin0 + 4 * i + 2);
}

// rc_fragment_init, rc_fragment_frame_random: type 6's 15 codes and the 16 even offsets
// into them.
void vxm_test_codes_for_fragment_frame_random(uint8_t* rom) {
    for (uint32_t i = 0; i < 15; ++i) vxm_test_poke16(rom, FRAGMENT_T6_CODES + 2 * i, 0x5A90 + i);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke8(rom, FRAGMENT_T6_OFFSETS + i, (2 * i) % 30);
}

// rc_fragment_spin_t0, rc_fragment_spin_t7: the spin ranges of types 0 and 7.
void vxm_test_spin_ranges_for_04e1f4(uint8_t* rom) { spin_ranges(rom, FRAGMENT_SPIN_T0, kSpin0); }
void vxm_test_spin_ranges_for_04e2ce(uint8_t* rom) { spin_ranges(rom, FRAGMENT_SPIN_T7, kSpin7); }
