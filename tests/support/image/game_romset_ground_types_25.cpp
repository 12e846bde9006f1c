// The program image's tables of the third enemy group's ground types: their kinds,
// templates with the spawn lists behind them, and the tables their updates read. See
// game_romset.h. The kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGunnerInit = 0x017B9E, kGunnerUpdate = 0x017C4A;

// A long part entry at `at`: `status_attr`, `code` 32 x 32 centred, a hit box of 32 x
// 32, `hp_speed_dir` and the long +28 `last`. Returns the next entry's address.
uint32_t long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint32_t hp_speed_dir,
                    uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0xFC000400);
    vxm_test_poke32(rom, at + 16, 0xFC000400);
    vxm_test_poke32(rom, at + 20, hp_speed_dir);
    vxm_test_poke32(rom, at + 24, last);
    return at + 28;
}

}  // namespace

// rc_obj_task: the twin-hatch gunner's ObjectTypeTable entry (one part).
void vxm_test_hatch_gunner_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_HATCH_GUNNER_KIND, kGunnerInit, kGunnerUpdate, 0);
}

// rc_017b9e (through rc_part_setup): the hittable body in colour 0x2C (also its normal
// colour byte +30) with 0x0300 hit points; an empty spawn list behind it.
void vxm_test_template_for_hatch_gunner_init(uint8_t* rom) {
    const uint32_t at = long_entry(rom, GUNNER_TEMPLATE, 0xA0002C00, 0x9640, 0x03000000, 0x00002C00);
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_017c4a: the hatch frames' countdowns; the third frame lasts long enough for a
// whole burst.
void vxm_test_hatch_frames_for_hatch_gunner_update(uint8_t* rom) {
    const uint8_t frames[8] = {3, 3, 20, 3, 3, 3, 3, 3};
    for (uint32_t k = 0; k < 8; ++k) vxm_test_poke8(rom, GUNNER_HATCH_FRAMES + k, frames[k]);
}

