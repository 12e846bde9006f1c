// The turret enemies with two-stage destruction (group 3): their kinds, templates,
// muzzle tables and variant 3's turret tables. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit1 = 0x016FF8, kUpdate1 = 0x01711E;
constexpr uint32_t kInit2 = 0x0173B4, kUpdate2 = 0x01748C;
constexpr uint32_t kInit3 = 0x017726, kUpdate3 = 0x017898;
// The kinds that the game's starters give variants 2 and 3 with a parameter block.
constexpr uint32_t kPlaced2Kind = 0x8C, kPlaced3Kind = 0x86;

// One long-form part record: active, harmful and hittable; `colour` with attribute low
// byte `attr_low`, the first body picture (2 x 2 tiles centred by its display offsets),
// a 32 x 32 pixel hit box, `hp` hit points, and the fire bytes +28, +29, +31.
void put_turret_template(uint8_t* rom, uint32_t at, uint32_t colour, uint32_t attr_low, uint32_t code,
                         uint32_t hp, uint32_t fire) {
    vxm_test_poke32(rom, at, 0xE0000000 | colour << 8 | attr_low);
    vxm_test_poke16(rom, at + 4, (uint16_t)code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, hp << 16);
    vxm_test_poke32(rom, at + 24, fire);
}

// 16 muzzles, entry k for sector 4k, 12 pixels out along it (0 toward higher x, 0x10
// toward higher y), each the long dx << 16 | dy.
void put_turret_muzzles(uint8_t* rom, uint32_t at) {
    static const int16_t d[16] = {0x0300, 0x02C6, 0x021F, 0x0126, 0x0000, -0x0126, -0x021F, -0x02C6,
                                  -0x0300, -0x02C6, -0x021F, -0x0126, 0x0000, 0x0126, 0x021F, 0x02C6};
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_poke16(rom, at + 4 * k, (uint16_t)d[k]);
        vxm_test_poke16(rom, at + 4 * k + 2, (uint16_t)d[(k + 12) & 15]);
    }
}

}  // namespace

// rc_obj_task: one part each; the placed kinds that the game names and the path kinds of
// the image's choice, which share the placed kinds' inits (and so their count words).
void vxm_test_two_stage_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWO_STAGE1_KIND, kInit1, kUpdate1, 0);
    vxm_test_put_object_kind(rom, kPlaced2Kind, kInit2, kUpdate2, 0);
    vxm_test_put_object_kind(rom, kPlaced3Kind, kInit3, kUpdate3, 0);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TWO_STAGE2_KIND, kInit2 - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TWO_STAGE2_KIND + 4, kUpdate2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TWO_STAGE3_KIND, kInit3 - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TWO_STAGE3_KIND + 4, kUpdate3);
}

// rc_part_setup, from the three inits: a few hit points (the inits give variant 1 more on
// stage 0), the first shot 0x40 frames on and then every 0x30; variant 3 drawn through
// the sprite list (attribute bit 5 clear) and without the stage-4 flag.
void vxm_test_templates_for_two_stage_inits(uint8_t* rom) {
    put_turret_template(rom, TWO_STAGE1_TEMPLATE, 0x2A, 0x20, 0x804D, 0x18, 0x40303030);
    put_turret_template(rom, TWO_STAGE2_TEMPLATE, 0x2F, 0x20, 0x814D, 0x18, 0x40300000);
    put_turret_template(rom, TWO_STAGE3_TEMPLATE, 0x15, 0x00, 0x7000, 0x18, 0x40300000);
}

// rc_turret_enemy_1_update, rc_turret_enemy_2_update and rc_turret_enemy_3_update: the muzzles of the three turrets.
void vxm_test_muzzles_for_two_stage_updates(uint8_t* rom) {
    put_turret_muzzles(rom, TWO_STAGE1_MUZZLES);
    put_turret_muzzles(rom, TWO_STAGE2_MUZZLES);
    put_turret_muzzles(rom, TWO_STAGE3_MUZZLES);
}

// rc_turret_enemy_3_update: the turret's animation, a picture of its own on each second frame pair.
void vxm_test_turret_anim_for_two_stage3_update(uint8_t* rom) {
    static const uint16_t step[4] = {0, 1, 2, 1};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, TWO_STAGE3_ANIM + 2 * i, step[i]);
}

// rc_turret_enemy_3_update: the turret's place by sector, 4 pixels out along it (x, y words).
void vxm_test_turret_offsets_for_two_stage3_update(uint8_t* rom) {
    static const int16_t d[16] = {0x0100, 0x00EC, 0x00B5, 0x0062, 0x0000, -0x0062, -0x00B5, -0x00EC,
                                  -0x0100, -0x00EC, -0x00B5, -0x0062, 0x0000, 0x0062, 0x00B5, 0x00EC};
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_poke16(rom, TWO_STAGE3_OFFSETS + 4 * k, (uint16_t)d[k]);
        vxm_test_poke16(rom, TWO_STAGE3_OFFSETS + 4 * k + 2, (uint16_t)d[(k + 12) & 15]);
    }
}
