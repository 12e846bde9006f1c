// The attached-effect pool's descriptors in the synthetic program image. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The descriptors, 16 bytes a type, in the play pool's free space (the image's choice).
constexpr uint32_t ATTACHED_FX_RECORDS = VXM_TEST_PLAY_POOL + 0x6000;
constexpr uint32_t kTypes = 26;

}  // namespace

// rc_attached_fx_spawn: the pointer table and one descriptor a type, all alike (the
// image's choice): a 16 x 16 picture 8 pixels up and left of its place, from the first
// code of the direction-following types' cycle of four (0x40C0), staggered one code step
// of 4 a fill; a timer of 0, so that a cell keeps its type for 65536 frames, and no
// frames of following the parent's y.
void vxm_test_descriptors_for_attached_fx_spawn(uint8_t* rom) {
    for (uint32_t t = 0; t < kTypes; ++t) {
        const uint32_t at = ATTACHED_FX_RECORDS + 16 * t;
        vxm_test_poke32(rom, ATTACHED_FX_DESCRIPTORS + 4 * t, at);
        vxm_test_poke16(rom, at, 0x0010);       // attribute
        vxm_test_poke16(rom, at + 2, 0x40C0);   // code
        vxm_test_poke16(rom, at + 4, 0x0101);   // size
        vxm_test_poke16(rom, at + 6, 0xFE00);   // x offset
        vxm_test_poke16(rom, at + 8, 0xFE00);   // y offset
        vxm_test_poke16(rom, at + 10, 0);       // timer
        vxm_test_poke16(rom, at + 12, 0);       // settle timer
        vxm_test_poke16(rom, at + 14, 4);       // code step
    }
}
