// The program image's tables of the group-6 enemy types built so far: the two wreck
// targets, the attached looping effect and the exploding ground target. See
// game_romset.h. The kinds of the wreck targets, of the effect and the ground target's
// third kind are the image's choice; 21 and 22 are the ground target's own kinds.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/image/game_romset_large_c.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kWreck1Init = 0x01C05A, kWreck1Update = 0x01C078;
constexpr uint32_t kWreck2Init = 0x01C1B6, kWreck2Update = 0x01C1F4;
constexpr uint32_t kEffectInit = 0x01C36C, kEffectUpdate = 0x01C3B2;
constexpr uint32_t kGroundInit = 0x01C41A, kGroundUpdate = 0x01C446;

// A long part entry: active and hit-testable, colour `colour`, sprite `code` 32 x 32
// centred, a 32 x 32 hit box, hit points `hp`; the long +28 (the ground target's
// explosion offset lies in +26..+29: 0 here, unless `last` gives it). On the kill rows'
// variant the entry is open to the shots and has 4 hit points, so that one shot kills.
void long_entry(uint8_t* rom, uint32_t at, uint8_t colour, uint16_t code, uint16_t hp, uint32_t last = 0) {
    if (vxm_test_kill_rows()) hp = 4;
    vxm_test_poke32(rom, at, vxm_test_kill_rows_status(0xC0000000u | (uint32_t)colour << 8));
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, (uint32_t)hp << 16);
    vxm_test_poke32(rom, at + 24, last);
}

// A burst table of `entries` entries with the burst task's path word 0x0500 and the
// long +2 and the word +6 at 0.
void plain_bursts(uint8_t* rom, uint32_t table, uint32_t entries) {
    for (uint32_t i = 0; i < entries; ++i) {
        vxm_test_poke16(rom, table + 8 * i, 0x0500);
        vxm_test_poke32(rom, table + 8 * i + 2, 0);
        vxm_test_poke16(rom, table + 8 * i + 6, 0);
    }
}

bool loop_effect_launches = false;

}  // namespace

void vxm_test_set_loop_effect_launches(bool on) { loop_effect_launches = on; }
bool vxm_test_loop_effect_launches() { return loop_effect_launches; }

// rc_obj_task: the ObjectTypeTable entries (one part each). On the looping effect's
// variant the effect also serves the shell's kind, which the linked type starts with its
// own part as the parent and the offset (-0x1C0, 0) (written after the shell's entry).
void vxm_test_group6_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_WRECK1_KIND, kWreck1Init, kWreck1Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_WRECK2_KIND, kWreck2Init, kWreck2Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_LOOP_FX_KIND, kEffectInit, kEffectUpdate, 0);
    if (loop_effect_launches) vxm_test_put_object_kind(rom, VXM_TEST_SHELL_KIND, kEffectInit, kEffectUpdate, 0);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_GROUND21_KIND, kGroundInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_GROUND21_KIND + 4, kGroundUpdate);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_GROUND22_KIND, kGroundInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_GROUND22_KIND + 4, kGroundUpdate);
    vxm_test_put_object_kind(rom, VXM_TEST_GROUND_KIND, kGroundInit, kGroundUpdate, 0);
}

// rc_part_setup: the wreck targets' templates with an empty spawn list.
void vxm_test_templates_for_wreck_inits(uint8_t* rom) {
    long_entry(rom, 0x01C17E, 0x2F, 0x0140, 0x0600);
    vxm_test_poke16(rom, 0x01C17E + 28, 0x8000);
    long_entry(rom, 0x01C334, 0x2F, 0x0144, 0x0600);
    vxm_test_poke16(rom, 0x01C334 + 28, 0x8000);
}

// rc_wreck_target_a_update and rc_spawn_block_burst7: the burst tables, seven entries each with the
// burst task's path word 0x0500 and +22 long 0.
void vxm_test_bursts_for_wreck_kills(uint8_t* rom) {
    for (uint32_t table : {0x01C11Au, 0x01C2D0u}) {
        for (uint32_t i = 0; i < 7; ++i) {
            vxm_test_poke16(rom, table + 8 * i, 0x0500);
            vxm_test_poke32(rom, table + 8 * i + 2, 0);
            vxm_test_poke16(rom, table + 8 * i + 6, 0);
        }
    }
}

// rc_loop_effect_init and rc_loop_effect_update: the effect's template (one short entry) and its code tables:
// animation a starts at 0x0200 + 0x40 a, loops back at + 0x10, ends at + 0x20.
void vxm_test_effect_tables_for_loop_effect(uint8_t* rom) {
    vxm_test_poke32(rom, 0x01C408, 0x00002000);
    vxm_test_poke16(rom, 0x01C408 + 4, 0x0200);
    vxm_test_poke16(rom, 0x01C408 + 6, 0x0101);
    vxm_test_poke32(rom, 0x01C408 + 8, 0xFC00FC00);
    vxm_test_poke32(rom, 0x01C408 + 12, 0);
    for (uint32_t a = 0; a < 4; ++a) {
        vxm_test_poke16(rom, 0x01C39A + 2 * a, 0x0200 + 0x40 * a);
        vxm_test_poke16(rom, 0x01C3A2 + 2 * a, 0x0210 + 0x40 * a);
        vxm_test_poke16(rom, 0x01C3AA + 2 * a, 0x0220 + 0x40 * a);
    }
}

// rc_exploding_ground_target_init: the ground target's three templates.
void vxm_test_templates_for_ground_target_init(uint8_t* rom) {
    long_entry(rom, 0x01C4C6, 0x20, 0x0148, 0x0400);
    long_entry(rom, 0x01C4E2, 0x20, 0x014C, 0x0400);
    long_entry(rom, 0x01C4FE, 0x20, 0x0150, 0x0400);
}

// rc_obj_task: the scripted movers' ObjectTypeTable entries (one part each): the flicker
// mover under its own kinds 168 and 169 and under one more, the mover with attachment
// under one kind; those two are the image's choice.
void vxm_test_mover_kinds_for_obj_task(uint8_t* rom) {
    constexpr uint32_t kFlickerInit = 0x01E1E4, kFlickerUpdate = 0x01E244;
    vxm_test_put_object_kind(rom, VXM_TEST_FLICKER168_KIND, kFlickerInit, kFlickerUpdate, 0);
    for (uint32_t kind : {VXM_TEST_FLICKER169_KIND, VXM_TEST_FLICKER_KIND}) {
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind, kFlickerInit - 2);
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind + 4, kFlickerUpdate);
    }
    vxm_test_put_object_kind(rom, VXM_TEST_ATTACHED_KIND, 0x01E2F0, 0x01E358, 0);
}

// rc_flicker_mover_init and rc_attached_mover_init: the movers' templates. The flicker mover: colour 0x25,
// flicker step 2, normal colour 0x25 and flash XOR 0x37 in +28..+31; the mover with
// attachment: flicker step 2, attachment on (+31 = 0). Both 32 x 32, hit points 0x200.
void vxm_test_templates_for_mover_inits(uint8_t* rom) {
    long_entry(rom, 0x01E2D2, 0x25, 0x0154, 0x0200, 0x00022537);
    long_entry(rom, 0x01E490, 0x24, 0x0158, 0x0200, 0x00020000);
}

// rc_obj_task: the ObjectTypeTable entries of the burst-spray target (kind 0x3B), the
// two-part target (two parts: the count word 1), the delayed-drop target and
// the remnant target (kind 63 and the image's second remnant kind).
void vxm_test_target_kinds_for_obj_task(uint8_t* rom) {
    constexpr uint32_t kSprayInit = 0x01C51C, kSprayUpdate = 0x01C55A;
    constexpr uint32_t kRemnantInit = 0x01CA00, kRemnantUpdate = 0x01CA34;
    vxm_test_put_object_kind(rom, VXM_TEST_SPRAY_KIND, kSprayInit, kSprayUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TWO_PART_KIND, 0x01C74A, 0x01C762, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_DELAYED_DROP_KIND, 0x01C87E, 0x01C89A, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_REMNANT63_KIND, kRemnantInit, kRemnantUpdate, 0);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_REMNANT_KIND, kRemnantInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_REMNANT_KIND + 4, kRemnantUpdate);
}

// rc_burst_spray_target_init: the burst-spray target's two templates (kind 24's for its own kind only), hit points 0x0300; the bursts
// start 0x0600 to the high y side of the part (the long +26).
void vxm_test_templates_for_spray_init(uint8_t* rom) {
    long_entry(rom, 0x01C72C, 0x20, 0x0148, 0x0300, 0x06000000);
    long_entry(rom, 0x01C710, 0x20, 0x014C, 0x0300, 0x06000000);
}

// rc_burst_spray_target_update: the six table bursts, each with the burst task's path word 0x0500, +22
// long 0 and +26 word 0.
void vxm_test_bursts_for_spray_kill(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_poke16(rom, 0x01C666 + 8 * i, 0x0500);
        vxm_test_poke32(rom, 0x01C666 + 8 * i + 2, 0);
        vxm_test_poke16(rom, 0x01C666 + 8 * i + 6, 0);
    }
}

// rc_two_part_target_init: the two-part target's drawn part and its undrawn wider second part,
// 0x0500 hit points each; no kill offset.
void vxm_test_template_for_two_part_init(uint8_t* rom) {
    long_entry(rom, 0x01C844, 0x20, 0x0150, 0x0500);
    long_entry(rom, 0x01C844 + 28, 0x20, 0x0150, 0x0500);
    vxm_test_poke32(rom, 0x01C844 + 28 + 12, 0x08000800);
}

// rc_two_part_target_update: the four bursts, as the spray target's.
void vxm_test_bursts_for_two_part_kill(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_poke16(rom, 0x01C812 + 8 * i, 0x0500);
        vxm_test_poke32(rom, 0x01C812 + 8 * i + 2, 0);
        vxm_test_poke16(rom, 0x01C812 + 8 * i + 6, 0);
    }
}

// rc_delayed_drop_target_init: the delayed-drop target, hit points 0x0300; byte +30 = 1, the path of the
// kind-0x1D objects its kill starts.
void vxm_test_template_for_delayed_drop_init(uint8_t* rom) {
    long_entry(rom, 0x01C9B0, 0x20, 0x0154, 0x0300, 0x00000100);
}

// rc_bonus_drop_three: the items 0x0600 to the low and high y sides and on the part.
void vxm_test_offsets_for_bonus_drop_three(uint8_t* rom) {
    vxm_test_poke32(rom, 0x01C9F2, 0x0000FA00);
    vxm_test_poke32(rom, 0x01C9F2 + 4, 0x00000000);
    vxm_test_poke32(rom, 0x01C9F2 + 8, 0x00000600);
}

// rc_remnant_target_init: the remnant target, hit points 0x0300 (the other drops' variants: 0, the
// first hit destroys it).
void vxm_test_template_for_remnant_init(uint8_t* rom) {
    long_entry(rom, 0x01CAD6, 0x27, 0x0158, vxm_test_other_drops() < 0 ? 0x0300 : 0);
}

// rc_remnant_target_update: the remnant pictures, kind 63's and the others', 16 x 16 centred.
void vxm_test_descriptors_for_remnant_kill(uint8_t* rom) {
    for (uint32_t at : {0x01CAC2u, 0x01CACCu}) {
        vxm_test_poke16(rom, at, 0x2700);
        vxm_test_poke16(rom, at + 2, at == 0x01CAC2u ? 0x015C : 0x015D);
        vxm_test_poke16(rom, at + 4, 0x0000);
        vxm_test_poke32(rom, at + 6, 0xFE00FE00);
    }
}

// rc_obj_task: the volley twins' ObjectTypeTable entries (one part each).
void vxm_test_volley_twin_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_TWIN1_KIND, 0x01CF52, 0x01CF6A, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_TWIN2_KIND, 0x01D0A6, 0x01D0CC, 0);
}

// rc_volley_twin_a_init and rc_volley_twin_b_init: one long entry each, colour 0x29, the fire timer 40 with its
// reload 50 in +28/+29.
void vxm_test_templates_for_volley_twin_inits(uint8_t* rom) {
    long_entry(rom, 0x01D088, 0x29, 0x0154, 0x0300);
    vxm_test_poke32(rom, 0x01D088 + 24, 0x28320000);
    long_entry(rom, 0x01D1AA, 0x29, 0x0158, 0x0300);
    vxm_test_poke32(rom, 0x01D1AA + 24, 0x28320000);
}

// rc_volley_twin_a_update and rc_volley_twin_b_update: the burst tables, four entries each with the burst task's
// path word 0x0500 and +22 long and +26 word 0.
void vxm_test_bursts_for_volley_twin_kills(uint8_t* rom) {
    plain_bursts(rom, 0x01CFE4, 4);
    plain_bursts(rom, 0x01D142, 4);
}

// rc_obj_task: the extending type's ObjectTypeTable entry (five parts).
void vxm_test_extending_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EXTENDING_KIND, 0x01D1C8, 0x01D1EC, 4);
}

// rc_extending_type_init: the body in the long form (colour 0x29, the cycle timer 32, the pause 48,
// phase 0), then four short entries that are drawn only.
void vxm_test_template_for_extending_init(uint8_t* rom) {
    long_entry(rom, 0x01D49A, 0x29, 0x015C, 0x0600);
    vxm_test_poke32(rom, 0x01D49A + 24, 0x20300000);
    for (uint32_t n = 0; n < 4; ++n) {
        const uint32_t at = 0x01D49A + 28 + 16 * n;
        vxm_test_poke32(rom, at, 0x00002900);
        vxm_test_poke16(rom, at + 4, (uint16_t)(0x0160 + 4 * n));
        vxm_test_poke16(rom, at + 6, 0x0101);
        vxm_test_poke32(rom, at + 8, 0xFC00FC00);
        vxm_test_poke32(rom, at + 12, 0);
    }
}

// rc_extending_type_update: six burst entries, the burst task's path word 0x0500, the rest 0.
void vxm_test_bursts_for_extending_kill(uint8_t* rom) {
    plain_bursts(rom, 0x01D268, 6);
}

// rc_extending_type_update: the fans' centres (all 32) and their origins, 0x200 to the low-x side of
// the body, spread along y.
void vxm_test_fans_for_extending_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_poke8(rom, 0x01D47C + i, 32);
        vxm_test_poke32(rom, 0x01D482 + 4 * i, 0xFE000000u | (uint16_t)(0x0100 * i - 0x0280));
    }
}

// rc_obj_task: the battery's ObjectTypeTable entry (one part).
void vxm_test_battery_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_MUZZLE_BATTERY_KIND, 0x01D632, 0x01D674, 0);
}

// rc_muzzle_battery_init: one long entry, colour 0x29, the fire countdown 40 and the burst pause 80.
void vxm_test_template_for_battery_init(uint8_t* rom) {
    long_entry(rom, 0x01D7AE, 0x29, 0x0170, 0x0500);
    vxm_test_poke32(rom, 0x01D7AE + 24, 0x28500000);
}

// rc_muzzle_battery_update: six burst entries, the burst task's path word 0x0500, the rest 0.
void vxm_test_bursts_for_battery_kill(uint8_t* rom) {
    plain_bursts(rom, 0x01D6EE, 6);
}

// rc_obj_task: the single turret's ObjectTypeTable entry (one part).
void vxm_test_single_turret_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SINGLE_TURRET_KIND, 0x01DE96, 0x01DED4, 0);
}

// rc_single_turret_init: one long entry, colour 0x28, the first frame code, direction 32, the fire
// timer 40 with its reload 60.
void vxm_test_template_for_single_turret_init(uint8_t* rom) {
    long_entry(rom, 0x01DFE8, 0x28, 0x810D, 0x0300);
    vxm_test_poke32(rom, 0x01DFE8 + 20, 0x03000020);
    vxm_test_poke32(rom, 0x01DFE8 + 24, 0x283C0000);
}

// rc_obj_task: the burst turret's ObjectTypeTable entry (one part).
void vxm_test_burst_turret_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BURST_TURRET_KIND, 0x01E006, 0x01E03A, 0);
}

// rc_burst_turret_init: one long entry, colour 0x25, a start code eight steps of 4 below the
// turret's first frame 0x8F1B, direction 32, the fire timer 0 with its reload 40.
void vxm_test_template_for_burst_turret_init(uint8_t* rom) {
    long_entry(rom, 0x01E1C6, 0x25, 0x8F1B - 8 * 4, 0x0300);
    vxm_test_poke32(rom, 0x01E1C6 + 20, 0x03000020);
    vxm_test_poke32(rom, 0x01E1C6 + 24, 0x00280000);
}

// rc_burst_turret_update: 16 distinct muzzle longs, 0x100 to the low-x side of the part.
void vxm_test_muzzles_for_burst_turret_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke32(rom, 0x01E186 + 4 * i, 0xFF000000u | (0x0010 * i));
}

// rc_obj_task: the carrier's ObjectTypeTable entry (two parts).
void vxm_test_turret_carrier_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TURRET_CARRIER_KIND, 0x01DC3C, 0x01DC8C, 1);
}

// rc_turret_carrier_init: the body in the long form (colour 0x21) and the turret in the short form
// (drawn only; the first frame code, the fire timer 40 with its reload 60): the 44 bytes
// up to the single turret's count word, which the stored spawn list pointer then meets.
void vxm_test_template_for_turret_carrier_init(uint8_t* rom) {
    long_entry(rom, 0x01DE68, 0x21, 0x0174, 0x0400);
    vxm_test_poke32(rom, 0x01DE68 + 28, 0x00002100);
    vxm_test_poke16(rom, 0x01DE68 + 32, 0x830D);
    vxm_test_poke16(rom, 0x01DE68 + 34, 0x0101);
    vxm_test_poke32(rom, 0x01DE68 + 36, 0xFC00FC00);
    vxm_test_poke32(rom, 0x01DE68 + 40, 0x283C0000);
}
