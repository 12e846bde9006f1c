// The program image's tables of the two five-part twin-turret enemies of the fifth enemy
// group: their kinds, templates with their spawn lists and the unit's explosion table.
// The turrets' muzzles are the 16-sector table that the turning ground gun shares
// (game_romset_ground_guns.cpp). See game_romset.h. The kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kUnitInit = 0x01B02A, kUnitUpdate = 0x01B076;
constexpr uint32_t kShadowedInit = 0x01B9E8, kShadowedUpdate = 0x01BA22;

// A long part entry at `at`: active and hittable, `colour`, `code` 64 x 64 centred, a
// hit box of 48 x 48, `hp` hit points. Returns the next entry's address.
uint32_t body(uint8_t* rom, uint32_t at, uint32_t colour, uint16_t code, uint32_t hp, uint32_t last) {
    vxm_test_poke32(rom, at, 0xA0000000u | colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0404);
    vxm_test_poke32(rom, at + 8, 0xF800F800);
    vxm_test_poke32(rom, at + 12, 0x06000600);
    vxm_test_poke32(rom, at + 16, 0x06000600);
    vxm_test_poke32(rom, at + 20, hp << 16);
    vxm_test_poke32(rom, at + 24, last);
    return at + 28;
}

// A short part entry at `at` (the set-up makes it active), not hittable, `colour`,
// `code` 32 x 32, drawn at `offsets` (0xFC00FC00 centres it on the body), with `last` in
// +28..+31.
uint32_t part(uint8_t* rom, uint32_t at, uint32_t colour, uint16_t code, uint32_t offsets, uint32_t last) {
    vxm_test_poke32(rom, at, colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, last);
    return at + 16;
}

// The five entries at `at`: the body, the turrets 12 pixels left and right of its
// centre with their timer bytes `turret1` and `turret2`, the two decorations above and
// below it on the first of their six codes, and an empty spawn list behind them.
void put_five(uint8_t* rom, uint32_t at, uint32_t colour, uint16_t code, uint32_t hp, uint32_t body_last,
              uint32_t turret1, uint32_t turret2) {
    at = body(rom, at, colour, code, hp, body_last);
    at = part(rom, at, colour, 0x81CD, 0xF000FC00, turret1);
    at = part(rom, at, colour, 0x81CD, 0x0800FC00, turret2);
    at = part(rom, at, colour, 0x6383, 0xFC00F400, 0);
    at = part(rom, at, colour, 0x6383, 0x04000400, 0);
    vxm_test_poke16(rom, at, 0x8000);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entry of the unit (five parts: the count word 4).
void vxm_test_twin_turret_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_TURRET_KIND, kUnitInit, kUnitUpdate, 4);
}

// rc_twin_turret_unit_init (through rc_part_setup): the body with 0x0180 hit points; the turrets 12
// pixels left and right of its centre, their first lock test after 0x30 and 0x38 frames,
// a pause of 0x40 and bursts of three shots growing from there; the two decorations
// above and below it on the first of their six codes; an empty spawn list, far from
// the next type's count word.
void vxm_test_template_for_twin_turret_init(uint8_t* rom) {
    put_five(rom, TWIN_TURRET_TEMPLATE, 0x2E, 0x9700, 0x0180, 0, 0x30400202, 0x38400202);
}

// rc_parts_explosion_start_loop from rc_twin_turret_unit_update: each part's explosion delay (+16) 2 + part, its flying
// speed and direction (+26, +27) 4 and 16 x part, and its offset from the body, fanning
// out by 8 pixels a part.
void vxm_test_explosions_for_twin_turret_death(uint8_t* rom) {
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t at = TWIN_TURRET_EXPLOSIONS + 8 * n;
        vxm_test_poke16(rom, at, 2 + n);
        vxm_test_poke16(rom, at + 2, 0x0400 | (16 * n));
        vxm_test_poke32(rom, at + 4, ((0x0200u * n) & 0xFFFF) << 16 | ((0xFC00u + 0x0200u * n) & 0xFFFF));
    }
}

// rc_obj_task: the ObjectTypeTable entry of the enemy with shadow (five parts).
void vxm_test_shadow_turret_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SHADOW_TURRET_KIND, kShadowedInit, kShadowedUpdate, 4);
}

// rc_shadowed_twin_turret_init (through rc_part_setup): the body with 0x0200 hit points, its follow-up
// object on path 1; the turrets 12 pixels left and right of its centre, their first lock
// test after 0x28 and 0x30 frames (before the level's cut), a pause of 0x38 and bursts of
// three shots; the decorations as the unit's; an empty spawn list.
void vxm_test_template_for_shadow_turret_init(uint8_t* rom) {
    put_five(rom, SHADOW_TURRET_TEMPLATE, 0x28, 0x9740, 0x0200, 0x00000100, 0x28380202, 0x30380202);
}
