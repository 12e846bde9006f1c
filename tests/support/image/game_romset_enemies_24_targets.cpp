// The program image's tables of the static ground target with five colour variants (a
// group-2 enemy type). See game_romset.h.
// Its kind is the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTargetInit = 0x014894, kTargetUpdate = 0x014904;

}  // namespace

// rc_obj_task: the ObjectTypeTable entry (one part).
void vxm_test_static_target_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_STATIC_TARGET_KIND, kTargetInit, kTargetUpdate, 0);
}

// rc_014894: the five variants' normal colour and flash mask.
void vxm_test_colours_for_static_target_init(uint8_t* rom) {
    const uint16_t colours[5] = {0x3912, 0x3A24, 0x3B36, 0x3C48, 0x3D5A};
    for (uint32_t v = 0; v < 5; ++v) vxm_test_poke16(rom, STATIC_TARGET_COLOURS + 2 * v, colours[v]);
}

// rc_014894: the five variants' attribute (the normal colour in its high byte) and code.
void vxm_test_looks_for_static_target_init(uint8_t* rom) {
    for (uint32_t v = 0; v < 5; ++v) {
        vxm_test_poke16(rom, STATIC_TARGET_LOOKS + 4 * v, (uint16_t)((0x39 + v) << 8 | 0x20));
        vxm_test_poke16(rom, STATIC_TARGET_LOOKS + 4 * v + 2, (uint16_t)(0x9440 + v));
    }
}

// rc_014894 (through rc_part_setup): one long entry, active and hittable, a 32 x 32
// picture and hit box centred on the position, 0x80 hit points, variant byte 4.
void vxm_test_template_for_static_target_init(uint8_t* rom) {
    const uint32_t at = STATIC_TARGET_TEMPLATE;
    vxm_test_poke32(rom, at, 0xA0003920);
    vxm_test_poke16(rom, at + 4, 0x9440);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0xFC000400);
    vxm_test_poke32(rom, at + 16, 0xFC000400);
    vxm_test_poke32(rom, at + 20, 0x00800000);
    vxm_test_poke32(rom, at + 24, 0x00000004);
}
