// The attached-effect pool's type descriptors in the synthetic program image: the large
// objects' damage lists spawn these effects on their parts (type 3, which turns into
// the other types of its family as it watches its parent). Values are the image's
// choice. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTypes = 26;
constexpr uint32_t kDescriptors = 0x0EB400;   // 16 bytes a type

}  // namespace

// rc_attached_fx_spawn: one descriptor a type, each starting on the first code of its
// handler's cycle and stepping by the handler's step (4: four codes, 6: four codes,
// 12: eight codes), a 16 x 16 picture centred on the parent, 40 frames for the timed
// and watching phases, and 16 frames in which a watching type follows its parent's y.
void vxm_test_descriptors_for_attached_fx_spawn(uint8_t* rom) {
    struct Cycle {
        uint32_t code, step;
    };
    static const Cycle cycles[kTypes] = {
        {0x40C0, 4},  {0x40E0, 6},  {0x4110, 12}, {0x40D0, 4},  {0x40F8, 6},  {0x4170, 12}, {0x40C0, 4},
        {0x40E0, 6},  {0x4110, 12}, {0x40C0, 4},  {0x40E0, 6},  {0x4110, 12}, {0x40D0, 4},  {0x40F8, 6},
        {0x4170, 12}, {0x40C0, 4},  {0x40E0, 6},  {0x4110, 12}, {0x40C0, 4},  {0x40E0, 6},  {0x4110, 12},
        {0x40C0, 4},  {0x40E0, 6},  {0x40C0, 4},  {0x40C0, 4},  {0x40E0, 6},
    };
    for (uint32_t t = 0; t < kTypes; ++t) {
        const uint32_t at = kDescriptors + 16 * t;
        vxm_test_poke32(rom, ATTACHED_FX_DESCRIPTORS + 4 * t, at);
        vxm_test_poke16(rom, at, 0x0030);              // attribute
        vxm_test_poke16(rom, at + 2, cycles[t].code);
        vxm_test_poke16(rom, at + 4, 0x0101);          // size
        vxm_test_poke32(rom, at + 6, 0xFE00FE00);      // display offsets
        vxm_test_poke16(rom, at + 10, 40);             // timer
        vxm_test_poke16(rom, at + 12, 16);             // settle timer
        vxm_test_poke16(rom, at + 14, cycles[t].step);
    }
}
