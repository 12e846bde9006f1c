// The program image's tables of the group-2 enemy types built so far: the ground
// emplacement that opens and fires bursts. See game_romset.h. Its kind is the image's
// choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEmplacementInit = 0x0136C2, kEmplacementUpdate = 0x01373A;
constexpr uint32_t kEmplacementBlock = 0x0136F6, kEmplacementTemplate = 0x01370C;
constexpr uint32_t kEmplacementOffsets = 0x013A2E;

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_group2_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EMPLACEMENT_KIND, kEmplacementInit, kEmplacementUpdate, 0);
}

// rc_0136c2: the emplacement's set-up block: a wait of 0x40 frames and 0x60 after each
// cycle, the other three quadrants 32 pixels right, below and both of the first, a
// first burst 9 frames after opening, twelve bursts a phase.
void vxm_test_block_for_emplacement_init(uint8_t* rom) {
    const uint8_t block[22] = {0, 0, 0x40, 0x60, 0x00, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x0C, 0x00, 0x00};
    for (uint32_t i = 0; i < 22; ++i) vxm_test_poke8(rom, kEmplacementBlock + i, block[i]);
}

// rc_0136c2 (through rc_part_setup): the emplacement's one long entry, colour 0x39, the
// closed picture, a 64 x 64 hit box, 0x600 hit points; an empty spawn list.
void vxm_test_template_for_emplacement_init(uint8_t* rom) {
    vxm_test_poke32(rom, kEmplacementTemplate, 0xC0003900);
    vxm_test_poke16(rom, kEmplacementTemplate + 4, 0x9435);
    vxm_test_poke16(rom, kEmplacementTemplate + 6, 0x0101);
    vxm_test_poke32(rom, kEmplacementTemplate + 8, 0xF800F800);
    vxm_test_poke32(rom, kEmplacementTemplate + 12, 0xF8000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 16, 0xF8000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 20, 0x06000000);
    vxm_test_poke32(rom, kEmplacementTemplate + 24, 0);
    vxm_test_poke16(rom, kEmplacementTemplate + 28, 0x8000);
}

// rc_01373a: the seven muzzles of a burst, in a row across the emplacement's front.
void vxm_test_offsets_for_emplacement_burst(uint8_t* rom) {
    for (uint32_t k = 0; k < 7; ++k)
        vxm_test_poke32(rom, kEmplacementOffsets + 4 * k, ((0xFD00u + 0x100 * k) & 0xFFFF) << 16 | 0x0400);
}
