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

// ---- the turret base with pop-up guns and the twin ground targets ----------------------
//
// Their kinds are the image's choice. The base's gun-set table has room for ten pointers
// before the first carrier's count word, so the image's random table of rc_random_tab64a
// holds only the values 0-9 (game_romset_random.cpp): every draw finds its set.

namespace {

constexpr uint32_t kBaseInit = 0x02166A, kBaseUpdate = 0x021700;
constexpr uint32_t kTwinInits[2] = {0x02356E, 0x0236F0};
constexpr uint32_t kTwinUpdates[2] = {0x0235C8, 0x02374A};
constexpr uint32_t kGunSetCount = 10;
constexpr uint32_t kGunSetArea = 0x0E3000;      // the ten offset sets, 12 bytes each

}  // namespace

// rc_obj_task: the base's four parts, the twins' one.
void vxm_test_turret_base_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TURRET_BASE_KIND, kBaseInit, kBaseUpdate, 3);
    for (uint32_t i = 0; i < 2; ++i)
        vxm_test_put_object_kind(rom, VXM_TEST_TWIN_TARGET1_KIND + i, kTwinInits[i], kTwinUpdates[i], 0);
}

// rc_02166a (through rc_part_init_indexed): the base open to the players' shots, colour
// 0x36, 48 x 48 centred with a 48 x 48 hit box and 12 hit points; the guns' entry closed
// to shots (phase 1 keeps them unseen wherever the record's offsets put them), 32 x 32
// centred.
void vxm_test_parts_for_turret_base_init(uint8_t* rom) {
    const uint32_t base[7] = {0xA1003600, (uint32_t)VXM_TEST_TURRET_BASE_CODE << 16 | 0x0303, 0xFA00FA00,
                              0xFA000600, 0xFA000600, 0x000C0000, 0};
    const uint32_t gun[7] = {0x80002500, (uint32_t)VXM_TEST_TURRET_BASE_CODE << 16 | 0x0202, 0xFC00FC00,
                             0xFC000400, 0xFC000400, 0, 0};
    for (uint32_t i = 0; i < 7; ++i) {
        vxm_test_poke32(rom, TURRET_BASE_PART + 4 * i, base[i]);
        vxm_test_poke32(rom, TURRET_GUN_PART + 4 * i, gun[i]);
    }
}

// rc_021700: set v puts the three guns in a row across the base's position, 0x800 apart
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

// rc_02356e, rc_0236f0 (through rc_part_init_indexed): open to the players' shots,
// colour 0x2A, 32 x 32 centred with a 32 x 32 hit box, hit points 0x7FFF.
void vxm_test_parts_for_twin_target_inits(uint8_t* rom) {
    for (uint32_t at : {TWIN_TARGET1_PART, TWIN_TARGET2_PART}) {
        const uint32_t e[7] = {0xA1002A00, 0x8F810202, 0xFC00FC00, 0xFC000400, 0xFC000400, 0x7FFF0000, 0};
        for (uint32_t i = 0; i < 7; ++i) vxm_test_poke32(rom, at + 4 * i, e[i]);
    }
}

// rc_0235c8, rc_02374a: six overlay codes, the fourth none.
void vxm_test_overlays_for_twin_target_updates(uint8_t* rom) {
    const uint16_t codes[6] = {VXM_TEST_TWIN_OVERLAY_CODE, VXM_TEST_TWIN_OVERLAY_CODE + 1,
                               VXM_TEST_TWIN_OVERLAY_CODE + 2, 0xFFFF,
                               VXM_TEST_TWIN_OVERLAY_CODE + 3, VXM_TEST_TWIN_OVERLAY_CODE + 4};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, TWIN_TARGET_OVERLAYS + 2 * i, codes[i]);
}
