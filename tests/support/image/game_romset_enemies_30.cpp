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

// rc_four_way_shooter_init (through rc_part_setup): one long entry, open to the players' shots, colour
// 0x36, 16 x 16 centred with a 16 x 16 hit box, 3 hit points and the launch speed 40.
void vxm_test_template_for_shooter_init(uint8_t* rom) {
    const uint32_t at = SHOOTER_TEMPLATE;
    vxm_test_poke32(rom, at, 0xA1003600);
    vxm_test_poke16(rom, at + 4, VXM_TEST_SHOOTER_CODE);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke32(rom, at + 12, 0x02000200);
    vxm_test_poke32(rom, at + 16, 0x02000200);
    vxm_test_poke32(rom, at + 20, 0x00032800);
    vxm_test_poke32(rom, at + 24, 0);
}

// rc_four_way_shooter_update: the eight spin frames, one code apart.
void vxm_test_pattern_for_shooter_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, SHOOTER_PATTERN + 2 * i, VXM_TEST_SHOOTER_CODE + i);
}

// rc_bonus_carrier_1_init, rc_bonus_carrier_2_init, rc_bonus_carrier_3_init, rc_bonus_carrier_4_init (through rc_part_init_indexed): long
// entries open to the players' shots, copy i's code VXM_TEST_CARRIER_CODE + i, 32 x 32
// centred, a 32 x 32 hit box, 2 + i hit points and fragment colour 0x20 + i.
void vxm_test_parts_for_carrier_inits(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t at = kCarrierEntries[i];
        vxm_test_poke32(rom, at, 0xA1002400);
        vxm_test_poke16(rom, at + 4, VXM_TEST_CARRIER_CODE + i);
        vxm_test_poke16(rom, at + 6, 0x0202);
        vxm_test_poke32(rom, at + 8, 0xFC00FC00);
        vxm_test_poke32(rom, at + 12, 0x04000400);
        vxm_test_poke32(rom, at + 16, 0x04000400);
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
constexpr uint32_t kStickTwinInits[2] = {0x0233CA, 0x02349C}, kStickTwinUpdates[2] = {0x0233FE, 0x0234D0};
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
    const uint32_t box = (uint32_t)half << 16 | half;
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
        vxm_test_put_object_kind(rom, VXM_TEST_STICK_TWIN1_KIND + i, kStickTwinInits[i], kStickTwinUpdates[i], 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HATCH_STEERED_KIND, kGunnerInit, kGunnerUpdate, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_PATH_SHOOTER_KIND, kPathShooterInit, kPathShooterUpdate, 2);
}

// rc_materialising_object_init (through rc_part_init_indexed): active (0x81), shut to the players' shots,
// colour 0x2B, 32 x 32, 6 hit points, speed 2.
void vxm_test_part_entry_for_materialiser_init(uint8_t* rom) {
    put_long_entry(rom, MATERIALISER_PART, 0x81002B00, VXM_TEST_STICK_STEERED_CODE, 0x0202, 0x400, 6, 2, 0);
}

// rc_materialising_object_update: 23 overlay steps, step k's code VXM_TEST_STICK_STEERED_CODE + 8 + k, size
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

// rc_steered_twin_1_init, rc_steered_twin_2_init (through rc_part_init_indexed): open to the players' shots, twin
// i's code VXM_TEST_STICK_STEERED_CODE + 1 + i, 16 x 16, 4 hit points, speed 3.
void vxm_test_parts_for_stick_twin_inits(uint8_t* rom) {
    for (uint32_t i = 0; i < 2; ++i)
        put_long_entry(rom, kTwinParts[i], 0xA1002300, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 1 + i), 0x0101, 0x200,
                       4, 3, 0);
}

// rc_steered_hatch_gunner_init (through rc_part_setup): the body, open to the players' shots, 32 x 32, 12
// hit points, speed 2, a first wait of 0x30 frames and a reload of 0x50 (less the
// level); the shadow part, short, with the body's size.
void vxm_test_template_for_stick_gunner_init(uint8_t* rom) {
    put_long_entry(rom, HATCH_STEERED_TEMPLATE, 0xA1002930, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 3), 0x0202, 0x400,
                   12, 2, 0x30500000);
    put_short_entry(rom, HATCH_STEERED_TEMPLATE + 28, 0x00003F00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 3), 0x0202,
                    0xFC00FC00, 0);
}

// rc_turret_path_shooter_init (through rc_part_setup): the body, open to the players' shots, 32 x 32, 10
// hit points, its guns' pause 0x20 and long pause 0x40; the turret (aiming, a first
// delay of 0x18) and the shadow part, short.
void vxm_test_template_for_path_shooter_init(uint8_t* rom) {
    put_long_entry(rom, PATH_SHOOTER_TEMPLATE, 0xA1002E00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 4), 0x0202, 0x400,
                   10, 0, 0x20400000);
    put_short_entry(rom, PATH_SHOOTER_TEMPLATE + 28, 0x00002E00, 0x81CD, 0x0101, 0xFE00FE00, 0x18010000);
    put_short_entry(rom, PATH_SHOOTER_TEMPLATE + 44, 0x00003F00, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 4), 0x0202,
                    0xFC00FC00, 0);
}

// ---- The moving ground object with an aiming turret ----------------------------------
//
// Its kind is the image's choice; its turret's part entry (0x0280D8) and the two muzzle
// tables are the twin-muzzle gun's (game_romset_ground_guns.cpp).

// rc_obj_task: the body and the turret.
void vxm_test_ground_turret_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_GROUND_TURRET_KIND, 0x02387E, 0x023920, 1);
}

// rc_aiming_ground_turret_init (through rc_part_init_indexed): the body, open to the players' shots, 32 x
// 32, 400 hit points (it blinks below 341); rc_aiming_ground_turret_update (through rc_spawn_list_step_w): the
// cycling attached effect of type 2 on the body at 380 and again at 360 hit points.
void vxm_test_part_entry_for_ground_turret_init(uint8_t* rom) {
    put_long_entry(rom, GROUND_TURRET_PART, 0xA1002520, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 5), 0x0202, 0x400,
                   400, 0, 0);
    uint32_t at = GROUND_TURRET_SPAWNS;
    for (uint16_t threshold : {380, 360}) {
        vxm_test_poke16(rom, at, threshold);
        vxm_test_poke16(rom, at + 2, 0x0002);
        vxm_test_poke32(rom, at + 4, 0);
        at += 8;
    }
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_aiming_ground_turret_update: the eleven body codes, VXM_TEST_STICK_STEERED_CODE + 6 + k.
void vxm_test_frames_for_ground_turret_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 11; ++k)
        vxm_test_poke16(rom, GROUND_TURRET_FRAMES + 2 * k, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 6 + k));
}

// ---- the turret base with pop-up guns and the twin ground targets ----------------------
//
// Their kinds are the image's choice. The base's gun-set table has room for ten pointers
// before the first carrier's count word, so the image's random table of rc_random_tab64a
// holds only the values 0-9 (game_romset_random.cpp): every draw finds its set.

namespace {

constexpr uint32_t kBaseInit = 0x02166A, kBaseUpdate = 0x021700;
constexpr uint32_t kTargetInits[2] = {0x02356E, 0x0236F0};
constexpr uint32_t kTargetUpdates[2] = {0x0235C8, 0x02374A};
constexpr uint32_t kGunSetCount = 10;
constexpr uint32_t kGunSetArea = 0x0E3000;      // the ten offset sets, 12 bytes each

}  // namespace

// rc_obj_task: the base's four parts, the twins' one.
void vxm_test_turret_base_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TURRET_BASE_KIND, kBaseInit, kBaseUpdate, 3);
    for (uint32_t i = 0; i < 2; ++i)
        vxm_test_put_object_kind(rom, VXM_TEST_TWIN_TARGET1_KIND + i, kTargetInits[i], kTargetUpdates[i], 0);
}

// rc_turret_base_init (through rc_part_init_indexed): the base open to the players' shots, colour
// 0x36, 48 x 48 centred with a 48 x 48 hit box and 12 hit points; the guns' entry closed
// to shots (phase 1 keeps them unseen wherever the record's offsets put them), 32 x 32
// centred.
void vxm_test_parts_for_turret_base_init(uint8_t* rom) {
    const uint32_t base[7] = {0xA1003600, (uint32_t)VXM_TEST_TURRET_BASE_CODE << 16 | 0x0303, 0xFA00FA00,
                              0x06000600, 0x06000600, 0x000C0000, 0};
    const uint32_t gun[7] = {0x80002500, (uint32_t)VXM_TEST_TURRET_BASE_CODE << 16 | 0x0202, 0xFC00FC00,
                             0x04000400, 0x04000400, 0, 0};
    for (uint32_t i = 0; i < 7; ++i) {
        vxm_test_poke32(rom, TURRET_BASE_PART + 4 * i, base[i]);
        vxm_test_poke32(rom, TURRET_GUN_PART + 4 * i, gun[i]);
    }
}

// rc_turret_base_update: set v puts the three guns in a row across the base's position, 0x800 apart
// in y, shifted by 0x100 x v in x.
void vxm_test_gun_sets_for_turret_base_update(uint8_t* rom) {
    for (uint32_t v = 0; v < kGunSetCount; ++v) {
        const uint32_t at = kGunSetArea + 12 * v;
        vxm_test_poke32(rom, TURRET_GUN_SETS + 4 * v, at);
        for (uint32_t n = 0; n < 3; ++n) {
            const uint32_t dx = (0x0100 * v) & 0xFFFF, dy = (0x0800 * n - 0x0800) & 0xFFFF;
            vxm_test_poke32(rom, at + 4 * n, dx << 16 | dy);
        }
    }
}

// rc_opening_twin_target_1_init, rc_opening_twin_target_2_init (through rc_part_init_indexed): open to the players' shots,
// colour 0x2A, 32 x 32 centred with a 32 x 32 hit box, hit points 0x7FFF.
void vxm_test_parts_for_twin_target_inits(uint8_t* rom) {
    for (uint32_t at : {TWIN_TARGET1_PART, TWIN_TARGET2_PART}) {
        const uint32_t e[7] = {0xA1002A00, 0x8F810202, 0xFC00FC00, 0x04000400, 0x04000400, 0x7FFF0000, 0};
        for (uint32_t i = 0; i < 7; ++i) vxm_test_poke32(rom, at + 4 * i, e[i]);
    }
}

// rc_opening_twin_target_1_update, rc_opening_twin_target_2_update: six overlay codes, the fourth none. The ten-part panel object of
// group 8 reads its overlays from the same table.
void vxm_test_overlays_for_twin_target_updates(uint8_t* rom) {
    const uint16_t codes[6] = {VXM_TEST_TWIN_OVERLAY_CODE, VXM_TEST_TWIN_OVERLAY_CODE + 1,
                               VXM_TEST_TWIN_OVERLAY_CODE + 2, 0xFFFF,
                               VXM_TEST_TWIN_OVERLAY_CODE + 3, VXM_TEST_TWIN_OVERLAY_CODE + 4};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, TWIN_TARGET_OVERLAYS + 2 * i, codes[i]);
}

// ---- the path-driven turret carrier -------------------------------------------------------
//
// rc_obj_task: nine parts. rc_path_turret_carrier_init (through rc_part_init_indexed): one entry for all
// nine, open to the players' shots, 32 x 32, 300 hit points, attribute low byte 0x20.
void vxm_test_path_carrier_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_PATH_CARRIER_KIND, 0x02102A, 0x0210BA, 8);
}

void vxm_test_part_entry_for_path_carrier_init(uint8_t* rom) {
    put_long_entry(rom, PATH_CARRIER_PART, 0xA1003420, (uint16_t)(VXM_TEST_STICK_STEERED_CODE + 5), 0x0202, 0x400,
                   300, 0, 0);
}

// ---- the animated spawner, the cycling launcher and the twin-turret craft ---------------
//
// Their kinds are the image's choice; the kinds that the spawner and the launcher start
// (0xBB and 0xA2) run the decelerating four-way shooter above. The craft's barrel tables
// are the twin volley crawler's (game_romset_enemies_26.cpp).

// rc_obj_task: the spawner's two parts (part 1 holds its particles), the launcher's one,
// the craft's six.
void vxm_test_spawner_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_ANIMATED_SPAWNER_KIND, 0x02207A, 0x02210C, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_CYCLING_LAUNCHER_KIND, 0x0222F6, 0x022332, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_POD_CRAFT_KIND, 0x022740, 0x02283A, 5);
}

// rc_animated_spawner_init, rc_cycling_launcher_init (through rc_part_init_indexed): one short entry, active but shut to
// the players' shots, 32 x 32 centred; neither type draws it as it stands.
void vxm_test_part_entry_for_spawner_inits(uint8_t* rom) {
    put_short_entry(rom, SPAWNER_PART, 0x00002A30, VXM_TEST_LAUNCHER_CODE, 0x0202, 0xFC00FC00, 0);
}

// rc_animated_spawner_update: the particles' nine steps, codes VXM_TEST_LAUNCHER_CODE + 0x60 + k, 16 x 16,
// drifting (k - 4) pixels along x and 8 pixels up, centred.
void vxm_test_particles_for_spawner_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 9; ++k) {
        const uint32_t at = SPAWNER_PARTICLES + 8 * k;
        vxm_test_poke16(rom, at, (uint16_t)(VXM_TEST_LAUNCHER_CODE + 0x60 + k));
        vxm_test_poke16(rom, at + 2, 0x0101);
        vxm_test_poke16(rom, at + 4, (uint16_t)(64 * ((int)k - 4) - 0x200));
        vxm_test_poke16(rom, at + 6, (uint16_t)(-0x200 - 0x200));
    }
}

// rc_cycling_launcher_update: the codes of phases 0, 1 and 2, VXM_TEST_LAUNCHER_CODE + k, + 0x10 + k and
// + 0x20 + k.
void vxm_test_phase0_for_launcher_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 15; ++k) vxm_test_poke16(rom, LAUNCHER_PHASE0 + 2 * k, (uint16_t)(VXM_TEST_LAUNCHER_CODE + k));
}
void vxm_test_phase1_for_launcher_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 15; ++k)
        vxm_test_poke16(rom, LAUNCHER_PHASE1 + 2 * k, (uint16_t)(VXM_TEST_LAUNCHER_CODE + 0x10 + k));
}
void vxm_test_phase2_for_launcher_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 20; ++k)
        vxm_test_poke16(rom, LAUNCHER_PHASE2 + 2 * k, (uint16_t)(VXM_TEST_LAUNCHER_CODE + 0x20 + k));
}

// rc_cycling_launcher_update: phase 3's sixteen launch pictures (codes + 0x40 + k, 48 x 48, the picture
// moving k pixels along x) and phase 6's nine closing ones (codes + 0x50 + k, 48 x 48), each
// centred on the launcher in whole pixels.
void vxm_test_phase3_for_launcher_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 16; ++k) {
        const uint32_t at = LAUNCHER_PHASE3 + 8 * k;
        vxm_test_poke16(rom, at, (uint16_t)(VXM_TEST_LAUNCHER_CODE + 0x40 + k));
        vxm_test_poke16(rom, at + 2, 0x0303);
        vxm_test_poke16(rom, at + 4, (uint16_t)(-24 + (int)k));
        vxm_test_poke16(rom, at + 6, (uint16_t)-24);
    }
}
void vxm_test_phase6_for_launcher_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 9; ++k) {
        const uint32_t at = LAUNCHER_PHASE6 + 8 * k;
        vxm_test_poke16(rom, at, (uint16_t)(VXM_TEST_LAUNCHER_CODE + 0x50 + k));
        vxm_test_poke16(rom, at + 2, 0x0303);
        vxm_test_poke16(rom, at + 4, (uint16_t)-24);
        vxm_test_poke16(rom, at + 6, (uint16_t)-24);
    }
}

// rc_pod_craft_init (through rc_part_init_indexed): the core, open to the players' shots, 48 x 48
// with a 48 x 48 hit box and 60 hit points; the pods, open, 32 x 32, their hit points
// 0x7FFF (lower ones would pass the difference to the core on the first hit frame); the
// shadow carrier and the turrets, short entries.
void vxm_test_parts_for_pod_craft_init(uint8_t* rom) {
    put_long_entry(rom, POD_CRAFT_CORE_PART, 0xA1002330, VXM_TEST_POD_CRAFT_CODE, 0x0303, 0x600, 60, 0, 0);
    put_long_entry(rom, POD_CRAFT_POD_PART, 0xA1002330, (uint16_t)(VXM_TEST_POD_CRAFT_CODE + 1), 0x0202, 0x400,
                   0x7FFF, 0, 0);
    put_short_entry(rom, POD_CRAFT_SHADOW_PART, 0x00003F30, VXM_TEST_POD_CRAFT_CODE, 0x0303, 0xFA00FA00, 0);
    put_short_entry(rom, POD_CRAFT_TURRET_PART, 0x00002330, 0x828D, 0x0202, 0xFC00FC00, 0);
}

// rc_pod_craft_update: pods from frame 0, the turret burst from frame 40, the end at frame 80: the
// schedule repeats every 81 frames.
void vxm_test_schedule_for_pod_craft_update(uint8_t* rom) {
    const uint16_t entries[6] = {0, 0x0101, 40, 0x0002, 80, 0xFFFF};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, POD_CRAFT_SCHEDULE + 2 * i, entries[i]);
}
