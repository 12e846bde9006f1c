// The program image's turning, single-shot and two-barrelled ground guns: their templates and muzzle tables and
// their object kinds. Which kinds the game gives these guns is the ROM set's; the
// kind numbers are this image's choice. See game_romset.h.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kShotInit = 0x027BBC, kShotUpdate = 0x027C7A, kShotTemplate = 0x027B9E;
constexpr uint32_t kShotMuzzles = 0x027D70;
constexpr uint32_t kSlowInit = 0x02859C, kSlowUpdate = 0x02862C, kSlowTemplate = 0x02857E;
constexpr uint32_t kSlowMuzzles = 0x028708;
constexpr uint32_t kTurnInit = 0x02721E, kTurnUpdate = 0x0273C8, kTurnTemplate = 0x027200;
constexpr uint32_t kTurnMuzzles = 0x0275FC;
constexpr uint32_t kTwinInit = 0x027822, kTwinUpdate = 0x027930, kTwinTemplate = 0x027804;
constexpr uint32_t kFirstBarrel = 0x027B1E, kSecondBarrel = 0x027B5E;

// One part in the long form: status 0x80, attribute 0x2D, a 16 x 16 picture centred on
// the position, 8 hit points, facing down (direction 0x20); the fire countdown 0x30,
// its reload 0x40 and a turn every 4 frames.
void put_gun_template(uint8_t* rom, uint32_t at, uint32_t code) {
    vxm_test_poke32(rom, at + 0, 0x80002D00);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);
    vxm_test_poke32(rom, at + 12, 0);
    vxm_test_poke32(rom, at + 16, 0);
    vxm_test_poke32(rom, at + 20, 0x00080020);
    vxm_test_poke32(rom, at + 24, 0x30400004);
}

// The muzzle of frame k (direction 4k): 8 pixels out from the centre along the frame's
// rough heading (down at 0x20, x grows toward direction 0x10), x in the high word.
void put_muzzles(uint8_t* rom, uint32_t at) {
    static const int16_t kX[16] = {0, 0x0100, 0x01C0, 0x01F0, 0x0200, 0x01F0, 0x01C0, 0x0100,
                                   0, -0x0100, -0x01C0, -0x01F0, -0x0200, -0x01F0, -0x01C0, -0x0100};
    for (uint32_t k = 0; k < 16; ++k) {
        const int16_t x = kX[k], y = kX[(k + 12) & 15];
        vxm_test_poke32(rom, at + 4 * k, (uint32_t)(((int32_t)x << 16) + y));
    }
}

}  // namespace

// rc_player_in_stage_range: a player nearer than 48 pixels keeps a gun from firing on
// the first stage, 4 pixels more on each later one.
void vxm_test_ranges_for_player_in_stage_range(uint8_t* rom) {
    for (uint32_t st = 0; st < 7; ++st) vxm_test_poke16(rom, STAGE_RANGE_TABLE + 2 * st, 0x0C00 + 0x0100 * st);
}

// rc_frame_count_gun_init and rc_slow_single_shot_gun_init (through rc_part_setup): the two guns' templates.
void vxm_test_template_for_shot_gun_init(uint8_t* rom) { put_gun_template(rom, kShotTemplate, 0x824D); }
void vxm_test_template_for_slow_gun_init(uint8_t* rom) { put_gun_template(rom, kSlowTemplate, 0x830D); }

// rc_turning_gun_init (through rc_part_setup): the turning gun's template.
void vxm_test_template_for_turning_gun_init(uint8_t* rom) { put_gun_template(rom, kTurnTemplate, 0x81CD); }

// rc_turning_gun_update and the guns of the enemy groups that share it: its muzzle table.
void vxm_test_muzzles_for_turning_gun_update(uint8_t* rom) { put_muzzles(rom, kTurnMuzzles); }

// rc_twin_barrel_gun_init (through rc_part_setup): the two-barrelled gun's template.
void vxm_test_template_for_twin_gun_init(uint8_t* rom) { put_gun_template(rom, kTwinTemplate, 0x820D); }

// rc_twin_barrel_gun_update and the guns of the enemy groups that share them: the two barrels' muzzle
// tables, the second barrel's muzzles two pixels across from the first's.
void vxm_test_barrels_for_twin_gun_update(uint8_t* rom) {
    put_muzzles(rom, kFirstBarrel);
    put_muzzles(rom, kSecondBarrel);
    for (uint32_t k = 0; k < 16; ++k)
        vxm_test_poke32(rom, kSecondBarrel + 4 * k, vxm_test_peek32(rom, kSecondBarrel + 4 * k) + 0x00800000u);
}

// rc_frame_count_gun_update and rc_slow_single_shot_gun_update: the muzzle tables.
void vxm_test_muzzles_for_shot_gun_update(uint8_t* rom) { put_muzzles(rom, kShotMuzzles); }
void vxm_test_muzzles_for_slow_gun_update(uint8_t* rom) { put_muzzles(rom, kSlowMuzzles); }

// rc_obj_task: the two kinds' ObjectTypeTable entries (one part each).
void vxm_test_ground_gun_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SHOT_GUN_KIND, kShotInit, kShotUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SLOW_GUN_KIND, kSlowInit, kSlowUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_GUN_KIND, kTwinInit, kTwinUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TURNING_GUN_KIND, kTurnInit, kTurnUpdate, 0);
}

// The turning gun's sixteen frames (0x81CD, 4 apart), framed squares as the panel
// sprites are.
void vxm_test_sprites_for_turning_gun(VxmTestRomset* set) { vxm_test_framed_sprites(set, 0x81CD, 0x81CD + 0x3C + 4); }

// rc_four_gun_emplacement_init (through rc_part_init_indexed): the four-gun emplacement's centre, a short
// entry (the part is made active; never drawn).
void vxm_test_centre_for_four_gun_init(uint8_t* rom) {
    constexpr uint32_t kCentre = 0x02763C;
    vxm_test_poke32(rom, kCentre + 0, 0x00002D00);
    vxm_test_poke16(rom, kCentre + 4, 0x81CD);
    vxm_test_poke16(rom, kCentre + 6, 0x0101);
    vxm_test_poke32(rom, kCentre + 8, 0xFE00FE00);
    vxm_test_poke32(rom, kCentre + 12, 0);
}

// rc_obj_task: the four-gun emplacement's ObjectTypeTable entry (five parts).
void vxm_test_four_gun_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FOUR_GUN_KIND, 0x02764E, 0x0276AC, 4);
}

// rc_pair_gun_init (through rc_part_setup): the fixed pair gun's template.
void vxm_test_template_for_pair_gun_init(uint8_t* rom) { put_gun_template(rom, 0x027DB0, 0x828D); }

// rc_obj_task: the fixed pair gun's ObjectTypeTable entry (one part).
void vxm_test_pair_gun_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_PAIR_GUN_KIND, 0x027DCE, 0x027F0E, 0);
}

// rc_twin_muzzle_gun_init (through rc_part_setup): the twin-muzzle gun's template.
void vxm_test_template_for_twin_muzzle_gun_init(uint8_t* rom) { put_gun_template(rom, 0x0280D8, 0x82CD); }

// rc_twin_muzzle_gun_update: the first and second muzzles, the second two pixels across from the first.
void vxm_test_muzzles_for_twin_muzzle_gun_update(uint8_t* rom) {
    put_muzzles(rom, 0x0284FE);
    put_muzzles(rom, 0x02853E);
    for (uint32_t k = 0; k < 16; ++k)
        vxm_test_poke32(rom, 0x02853E + 4 * k, vxm_test_peek32(rom, 0x02853E + 4 * k) + 0x00800000u);
}

// rc_obj_task: the twin-muzzle gun's ObjectTypeTable entry (one part).
void vxm_test_twin_muzzle_gun_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_MUZZLE_GUN_KIND, 0x0280F6, 0x028268, 0);
}
