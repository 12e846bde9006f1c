// The program image's data of the small object types that no known routine starts.
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_obj_task: the drifter's ObjectTypeTable entry at the image's kind; one cell.
void vxm_test_drifter_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_DRIFTER_KIND, 0x03F8F8, 0x03F94E, 0);
}

// rc_03f8f8: active and hittable, attribute 0x3630, one 16 x 16 unit centred, the image's
// hit box and hit points.
void vxm_test_template_for_drifter_init(uint8_t* rom) {
    const uint32_t at = DRIFTER_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xA0003630);
    vxm_test_poke16(rom, at + 4, VXM_TEST_DRIFTER_CODE);
    vxm_test_poke32(rom, at + 6, 0x0101FE00);      // +10 size, +12 offset x
    vxm_test_poke32(rom, at + 10, 0xFE00FC00);     // +14 offset y, +16 hit box
    vxm_test_poke32(rom, at + 14, 0x04000400);     // +18..+21
    vxm_test_poke32(rom, at + 18, 0x04000010);     // +22, +24 hit points
}

// rc_03f94e: twelve frames; frame k shows code + k, its size and offsets told apart by k.
void vxm_test_frames_for_drifter_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 12; ++k) {
        const uint32_t at = DRIFTER_FRAMES + 8 * k;
        vxm_test_poke16(rom, at + 0, VXM_TEST_DRIFTER_CODE + k);
        vxm_test_poke16(rom, at + 2, 0x0100 + k + 1);
        vxm_test_poke32(rom, at + 4, 0xFE00FE00 + k);
    }
}
