// The program image's tables of group 7's decelerating four-way shooter and of its four
// bonus-carrying ground objects: their kinds, the shooter's template and spin pattern,
// the carriers' part entries. See game_romset.h.
//
// The shooter takes its start (position, direction, volley base) from the block its
// spawner fills; the stage scheduler fills none. By the image's choice it is the type of
// kinds 0xBB and 0xA2, the kinds that the animated spawner and the cycling launcher
// start with their own position in the block; no row starts it. The carriers' kinds are
// the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kShooterInit = 0x020EB2, kShooterUpdate = 0x020F00;
constexpr uint32_t kCarrierInits[4] = {0x021BBA, 0x021C74, 0x021D2E, 0x021DE8};
constexpr uint32_t kCarrierUpdates[4] = {0x021BEA, 0x021CA4, 0x021D5E, 0x021E18};
constexpr uint32_t kCarrierEntries[4] = {0x021BCE, 0x021C88, 0x021D42, 0x021DFC};

}  // namespace

// rc_obj_task: the shooter's one part under both spawned kinds, and the four carriers'.
void vxm_test_shooter_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SHOOTER_KIND_A, kShooterInit, kShooterUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SHOOTER_KIND_B, kShooterInit, kShooterUpdate, 0);
}
void vxm_test_carrier_kinds_for_obj_task(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i)
        vxm_test_put_object_kind(rom, VXM_TEST_CARRIER1_KIND + i, kCarrierInits[i], kCarrierUpdates[i], 0);
}

// rc_020eb2 (through rc_part_setup): one long entry, open to the players' shots, colour
// 0x36, 16 x 16 centred with a 16 x 16 hit box, 3 hit points and the launch speed 40.
void vxm_test_template_for_shooter_init(uint8_t* rom) {
    const uint32_t at = SHOOTER_TEMPLATE;
    vxm_test_poke32(rom, at, 0xA1003600);
    vxm_test_poke16(rom, at + 4, VXM_TEST_SHOOTER_CODE);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke32(rom, at + 12, 0xFE000200);
    vxm_test_poke32(rom, at + 16, 0xFE000200);
    vxm_test_poke32(rom, at + 20, 0x00032800);
    vxm_test_poke32(rom, at + 24, 0);
}

// rc_020f00: the eight spin frames, one code apart.
void vxm_test_pattern_for_shooter_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, SHOOTER_PATTERN + 2 * i, VXM_TEST_SHOOTER_CODE + i);
}

// rc_021bba, rc_021c74, rc_021d2e, rc_021de8 (through rc_part_init_indexed): long
// entries open to the players' shots, copy i's code VXM_TEST_CARRIER_CODE + i, 32 x 32
// centred, a 32 x 32 hit box, 2 + i hit points and fragment colour 0x20 + i.
void vxm_test_parts_for_carrier_inits(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t at = kCarrierEntries[i];
        vxm_test_poke32(rom, at, 0xA1002400);
        vxm_test_poke16(rom, at + 4, VXM_TEST_CARRIER_CODE + i);
        vxm_test_poke16(rom, at + 6, 0x0202);
        vxm_test_poke32(rom, at + 8, 0xFC00FC00);
        vxm_test_poke32(rom, at + 12, 0xFC000400);
        vxm_test_poke32(rom, at + 16, 0xFC000400);
        vxm_test_poke32(rom, at + 20, (2 + i) << 16);
        vxm_test_poke32(rom, at + 24, 0x20 + i);
    }
}

// ---- The stick-steered types and the path shooter with its turret --------------------
//
// Their kinds are the image's choice. The materialiser's part is active but shut to the
// players' shots until it has materialised; the twins and the gunner are open from the
// start. Hit points are low enough for a few shots of the ship.

namespace {

constexpr uint32_t kMaterialiserInit = 0x021EA2, kMaterialiserUpdate = 0x021EE0;
constexpr uint32_t kTwinInits[2] = {0x0233CA, 0x02349C}, kTwinUpdates[2] = {0x0233FE, 0x0234D0};
constexpr uint32_t kTwinParts[2] = {STICK_TWIN1_PART, STICK_TWIN2_PART};
constexpr uint32_t kGunnerInit = 0x022CCA, kGunnerUpdate = 0x022D48;
constexpr uint32_t kPathShooterInit = 0x0230F8, kPathShooterUpdate = 0x023172;

// A 28-byte long-form part entry: status and attribute long, code, size, centred offsets
// and a box of `half` 1/64 pixels each way, hit points, speed, and the long +28.
void put_long_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint16_t size, uint16_t half,
                    uint16_t hp, uint8_t speed, uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    const uint32_t box = ((uint32_t)(uint16_t)-half << 16) | half;
    vxm_test_poke32(rom, at + 8, ((uint32_t)(uint16_t)-half << 16) | (uint16_t)-half);
    vxm_test_poke32(rom, at + 12, box);
    vxm_test_poke32(rom, at + 16, box);
    vxm_test_poke32(rom, at + 20, (uint32_t)hp << 16 | (uint32_t)speed << 8);
    vxm_test_poke32(rom, at + 24, last);
}

// A 16-byte short-form entry: status and attribute long, code, size, offsets, long +28.
void put_short_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint16_t size, uint32_t offsets,
                     uint32_t last) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, size);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, last);
}

}  // namespace

// rc_obj_task: the materialiser's and the twins' one part, the gunner's two, the path
// shooter's three.
void vxm_test_stick_steered_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_MATERIALISER_KIND, kMaterialiserInit, kMaterialiserUpdate, 0);
    for (uint32_t i = 0; i < 2; ++i)
        vxm_test_put_object_kind(rom, VXM_TEST_STICK_TWIN1_KIND + i, kTwinInits[i], kTwinUpdates[i], 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HATCH_STEERED_KIND, kGunnerInit, kGunnerUpdate, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_PATH_SHOOTER_KIND, kPathShooterInit, kPathShooterUpdate, 2);
}

// rc_021ea2 (through rc_part_init_indexed): active (0x81), shut to the players' shots,
// colour 0x2B, 32 x 32, 6 hit points, speed 2.
void vxm_test_part_entry_for_materialiser_init(uint8_t* rom) {
    put_long_entry(rom, MATERIALISER_PART, 0x81002B00, VXM_TEST_STICK_STEERED_CODE, 0x0202, 0x400, 6, 2, 0);
}

// rc_021ee0: 23 overlay steps, step k's code VXM_TEST_STICK_STEERED_CODE + 8 + k, size
// 32 x 32 shrinking to 16 x 16 from step 12 on, offsets (k - 11, 11 - k) pixels.
void vxm_test_overlays_for_materialiser_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 23; ++k) {
        const uint32_t at = MATERIALISER_OVERLAYS + 8 * k;
        vxm_test_poke16(rom, at, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 8 + k));
        vxm_test_poke16(rom, at + 2, k < 12 ? 0x0202 : 0x0101);
        vxm_test_poke16(rom, at + 4, (uint16_t)(k - 11));
        vxm_test_poke16(rom, at + 6, (uint16_t)(11 - k));
    }
}

// rc_0233ca, rc_02349c (through rc_part_init_indexed): open to the players' shots, twin
// i's code VXM_TEST_STICK_STEERED_CODE + 1 + i, 16 x 16, 4 hit points, speed 3.
void vxm_test_parts_for_stick_twin_inits(uint8_t* rom) {
    for (uint32_t i = 0; i < 2; ++i)
        put_long_entry(rom, kTwinParts[i], 0xA1002300, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 1 + i), 0x0101, 0x200,
                       4, 3, 0);
}

// rc_022cca (through rc_part_setup): the body, open to the players' shots, 32 x 32, 12
// hit points, speed 2, a first wait of 0x30 frames and a reload of 0x50 (less the
// level); the shadow part, short, with the body's size.
void vxm_test_template_for_stick_gunner_init(uint8_t* rom) {
    put_long_entry(rom, HATCH_STEERED_TEMPLATE, 0xA1002930, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 3), 0x0202, 0x400,
                   12, 2, 0x30500000);
    put_short_entry(rom, HATCH_STEERED_TEMPLATE + 28, 0x00003F00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 3), 0x0202,
                    0xFC00FC00, 0);
}

// rc_0230f8 (through rc_part_setup): the body, open to the players' shots, 32 x 32, 10
// hit points, its guns' pause 0x20 and long pause 0x40; the turret (aiming, a first
// delay of 0x18) and the shadow part, short.
void vxm_test_template_for_path_shooter_init(uint8_t* rom) {
    put_long_entry(rom, PATH_SHOOTER_TEMPLATE, 0xA1002E00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 4), 0x0202, 0x400,
                   10, 0, 0x20400000);
    put_short_entry(rom, PATH_SHOOTER_TEMPLATE + 28, 0x00002E00, 0x81CD, 0x0101, 0xFE00FE00, 0x18010000);
    put_short_entry(rom, PATH_SHOOTER_TEMPLATE + 44, 0x00003F00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 4), 0x0202,
                    0xFC00FC00, 0);
}
