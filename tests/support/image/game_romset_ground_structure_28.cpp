// The program image's tables of three group-6 ground types: the random-spread ground
// gun, the large ground structure and the counted ground target whose kills the
// structure's bonus item waits for. See game_romset.h. Their kinds are the image's
// choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGunInit = 0x01D4F8, kGunUpdate = 0x01D51E, kGunTemplate = 0x01D614;
constexpr uint32_t kStructureInit = 0x01D7CC, kStructureUpdate = 0x01D7EC, kStructureTemplate = 0x01D9B8;
constexpr uint32_t kTargetInit = 0x01D9D6, kTargetUpdate = 0x01DA10, kTargetTemplate = 0x01DADA;
constexpr uint32_t kDebris = 0x01D912, kTargetBursts = 0x01DA8E;

// A long part entry as its seven longs: active and hit-testable with colour `colour`,
// sprite `code` 32 x 32 centred on the part, a 32 x 32 hit box, hit points `hp`, and
// the long +28 (`last`).
void long_entry(uint8_t* rom, uint32_t at, uint8_t colour, uint16_t code, uint16_t hp, uint32_t last) {
    const uint32_t longs[7] = {0xC0000000u | (uint32_t)colour << 8, (uint32_t)code << 16 | 0x0101, 0xFC00FC00,
                               0x04000400, 0x04000400, (uint32_t)hp << 16, last};
    for (uint32_t n = 0; n < 7; ++n) vxm_test_poke32(rom, at + 4 * n, longs[n]);
}

}  // namespace

// rc_obj_task: the three ObjectTypeTable entries (one part each).
void vxm_test_ground_structure_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SPREAD_GUN_KIND, kGunInit, kGunUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GROUND_STRUCTURE_KIND, kStructureInit, kStructureUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_COUNTED_TARGET_KIND, kTargetInit, kTargetUpdate, 0);
}

// rc_random_spread_gun_init: the gun's template; its first shot chance 17 counting frames in, then one
// every 26 - level counting frames (at least 4).
void vxm_test_template_for_spread_gun_init(uint8_t* rom) {
    long_entry(rom, kGunTemplate, 0x29, 0x0154, 0x0600, 0x10160000);
}

// rc_ground_structure_init: the structure's template.
void vxm_test_template_for_ground_structure_init(uint8_t* rom) {
    long_entry(rom, kStructureTemplate, 0x29, 0x0158, 0x1000, 0);
}

// rc_ground_structure_update: the structure's six debris pieces: the drifting explosion's status 0x8010,
// a start delay of 0-10 frames and an offset from the kill place, entry i spread along y.
void vxm_test_debris_for_ground_structure_kill(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_poke16(rom, kDebris + 8 * i, 0);
        vxm_test_poke16(rom, kDebris + 8 * i + 2, 2 * i);
        vxm_test_poke32(rom, kDebris + 8 * i + 4, 0x02000000u + 0x0200 * i);
    }
}

// rc_counted_target_init: the counted target's template.
void vxm_test_template_for_counted_target_init(uint8_t* rom) {
    long_entry(rom, kTargetTemplate, 0x2C, 0x015C, 0x0300, 0);
}

// rc_counted_target_update: the counted target's burst table, eight entries with the burst task's path
// word 0x0500, +22 long 0 and +26 word 0.
void vxm_test_bursts_for_counted_target_kill(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, kTargetBursts + 8 * i, 0x0500);
        vxm_test_poke32(rom, kTargetBursts + 8 * i + 2, 0);
        vxm_test_poke16(rom, kTargetBursts + 8 * i + 6, 0);
    }
}
