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
