// The program image's tables of the eighth enemy group's types (the weaving body and
// the corner sprayer at the end), starting with three one-part types: the fixed object,
// the drifting one-shot animation and the accelerating object. See game_romset.h. The fixed object starts from one of the first stage's rows; the other
// two take their start from a spawn block, so by this image's choice they are the
// child kinds that the group's larger types start: the animation is kind 0xA0 (its
// starter's block holds the position and the word 0x2020, speed and direction), the
// accelerating object kind 0xD0 (its starter's block holds the position). The fixed
// object's kind, 0xC6, is free in this image.
#include <cstdint>
#include <initializer_list>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFixedInit = 0x025468, kFixedUpdate = 0x02549A;
constexpr uint32_t kDriftInit = 0x025CEE, kDriftUpdate = 0x025D18;
constexpr uint32_t kRacerInit = 0x026334, kRacerUpdate = 0x026366;

// A template entry of size 16 x 16: its first long, code, then the longs that follow
// (offsets and last long for the short form; offsets, the three further longs and the
// last long for the long form).
void put_entry(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, std::initializer_list<uint32_t> longs) {
    vxm_test_poke32(rom, at, status_attr);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    at += 8;
    for (uint32_t v : longs) {
        vxm_test_poke32(rom, at, v);
        at += 4;
    }
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries, one part each (count words 0).
void vxm_test_single_part_kinds_for_obj_task(uint8_t* rom) {
    struct Kind {
        uint32_t kind, init, update;
    } const kinds[] = {{VXM_TEST_FIXED_OBJECT_KIND, kFixedInit, kFixedUpdate},
                       {VXM_TEST_DRIFT_ANIM_KIND, kDriftInit, kDriftUpdate},
                       {VXM_TEST_ACCEL_OBJECT_KIND, kRacerInit, kRacerUpdate}};
    for (const Kind& k : kinds) vxm_test_put_object_kind(rom, k.kind, k.init, k.update, 0);
}

// rc_fixed_object_init: one long entry: active but out of the hit test (status 0x80), colour 0x2F,
// 16 x 16 centred, no box, no hit points. The object draws nothing, so it only holds
// its slot until the stage's clear-out.
void vxm_test_template_for_fixed_object_init(uint8_t* rom) {
    put_entry(rom, 0x02547E, 0x80002F00, 0x6009, {0xFE00FE00, 0, 0, 0, 0});
}

// rc_drifting_animation_init: one short entry: not hit-testable, colour 0x2F, first code 0x8EB0 (eleven
// steps to the end), 16 x 16 centred.
void vxm_test_template_for_drift_anim_init(uint8_t* rom) {
    put_entry(rom, 0x025D08, 0x00002F00, 0x8EB0, {0xFE00FE00, 0});
}

// rc_accelerating_object_init: one long entry: active and hit-testable, colour 0x2C, 16 x 16 centred, a
// 32 x 32 hit box, hit points 4, speed 8, direction 0x20.
void vxm_test_template_for_accel_object_init(uint8_t* rom) {
    put_entry(rom, 0x02634A, 0xC0002C00, 0x6009, {0xFE00FE00, 0x04000400, 0x04000400, 0x00040820, 0});
}

// The ground core with four gun pods and the sliding-arm fan turret, under the kinds
// 0xC8 and 0xDF of the image's choice (count words 4 and 1). The pods' entry at 0x027200
// is the turning gun's template, which this image already writes (status 0x80: the pods
// are not hit; fire timer 0x30, interval 0x40, facing down). The kind-5 objects that
// the pods leave take the fixed explosion object's entry, already on the image; the
// turret's kill starts the weaving body (kind 0xB3, below).
void vxm_test_core_and_turret_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_GROUND_CORE_KIND, 0x023BD2, 0x023C3C, 4);
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_TURRET_KIND, 0x023F6A, 0x023FCC, 1);
}

// rc_ground_core_init: the core's part entry: active and hit, colour 0x2F, 16 x 16 centred, a
// 32 x 32 hit box, 0x800 hit points (the pods break off at 0x733, 0x566, 0x399), a first
// wait of 0x20 frames and later waits of 0x40.
void vxm_test_part_entry_for_ground_core_init(uint8_t* rom) {
    // On the kill rows' variant the core is open to the shots and starts at 0x735 hit
    // points: its first hits take it below the first pod's limit.
    put_entry(rom, 0x023C20, vxm_test_kill_rows_status(0xC0002F00), 0x6120,
              {0xFE00FE00, 0x04000400, 0x04000400, vxm_test_kill_rows() ? 0x07350000u : 0x08000000u, 0x20400000});
}

// rc_ground_core_update: the overlay's five offsets (x, y pixels) by frame, drifting up as it opens.
void vxm_test_overlays_for_ground_core_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 5; ++k) {
        vxm_test_poke16(rom, 0x023F54 + 4 * k, 0);
        vxm_test_poke16(rom, 0x023F54 + 4 * k + 2, (uint16_t)(0 - k));
    }
}

// rc_sliding_arm_turret_init: the body (active and hit, colour 0x2F, a 32 x 32 hit box, 0x100 hit points,
// a first wait of 0x10 frames, later 0x30) and the arm (out of the hit test, colour 0x2F).
void vxm_test_template_for_fan_turret_init(uint8_t* rom) {
    // On the kill rows' variant the body is open to the shots, has 4 hit points and is
    // marked as given its 0x600 already, so that one shot below x 0x3000 kills it.
    const bool kill = vxm_test_kill_rows();
    put_entry(rom, 0x023F94, vxm_test_kill_rows_status(0xC0002F00), 0x6130,
              {0xFE00FE00, 0x04000400, 0x04000400, kill ? 0x00040000u : 0x01000000u, kill ? 0x10300001u : 0x10300000u});
    put_entry(rom, 0x023F94 + 28, 0x80002F00, 0x6131, {0xFE00FE00, 0, 0, 0, 0});
}

// rc_sliding_arm_turret_update: the fans' four offsets. The fourth long is the count word of the type at
// 0x0241B4 (nine: ten parts) and a word of this image's choosing at 0x0241B4, 0x0040,
// so the fourth fan leaves 9/64 pixel right and one pixel low.
void vxm_test_fans_for_fan_turret_update(uint8_t* rom) {
    vxm_test_poke32(rom, 0x0241A6, 0x00000100);
    vxm_test_poke32(rom, 0x0241AA, 0x0100FF00);
    vxm_test_poke32(rom, 0x0241AE, 0xFF000000);
    vxm_test_poke32(rom, 0x0241B2, 0x00090040);
}

// The group's ground targets, sliding-gun emplacement, panel object and relay object,
// under the kinds 0xEA-0xEF of the image's choice. The panel object's count word (nine:
// ten parts) at 0x0241B2 is the fan turret's fourth fan long's (above), so only its
// ObjectTypeTable entry is written here.
void vxm_test_ground_target_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_COUNTDOWN_TARGET_KIND, 0x0246BA, 0x0246E8, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_BONUS_TARGET_KIND, 0x02479A, 0x024808, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_FRAGMENT_TARGET_KIND, 0x024898, 0x0248C6, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SLIDING_GUN_KIND, 0x024948, 0x0249B2, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_RELAY_OBJECT_KIND, 0x024B5C, 0x024C06, 1);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_PANEL_OBJECT_KIND, 0x0241B2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_PANEL_OBJECT_KIND + 4, 0x0243F4);
}

// rc_countdown_target_init, rc_bonus_ground_target_init, rc_fragment_ground_target_init: one long entry each, active and hit, 16 x 16 centred,
// a 32 x 32 hit box, 0x20 hit points. The countdown target waits 0x40 frames after its
// kill (byte +30 0x2F for its burst); the exploding two take explosion kind 2 following
// layer 1 (+1 = 0x42), which ends their task.
void vxm_test_templates_for_ground_target_inits(uint8_t* rom) {
    put_entry(rom, 0x0246CC, 0xC0002500, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00200000, 0x0040002F});
    put_entry(rom, 0x0247AC, 0xC0422800, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00200000, 0});
    put_entry(rom, 0x0248AA, 0xC0422900, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00200000, 0});
}

namespace {

// A burst table of kind-5 effect tasks: offset long 0, the words 0, 0x3000, 0x012F, 0,
// 0 (block bytes +12..+15 0x30, 0, 1, 0x2F as the pods' objects) and the path word 0x0500.
void put_bursts(uint8_t* rom, uint32_t at, uint32_t entries) {
    for (uint32_t i = 0; i < entries; ++i) {
        const uint16_t words[7] = {0, 0, 0, 0x3000, 0x012F, 0, 0};
        for (uint32_t w = 0; w < 7; ++w) vxm_test_poke16(rom, at + 16 * i + 2 * w, words[w]);
        vxm_test_poke16(rom, at + 16 * i + 14, 0x0500);
    }
}

}  // namespace

// rc_bonus_ground_target_update and rc_fragment_ground_target_update: the four effect tasks of both exploding targets.
void vxm_test_bursts_for_ground_target_kills(uint8_t* rom) { put_bursts(rom, 0x0247C8, 4); }

// rc_sliding_gun_emplacement_init: the body (active and hit, colour 0x2D, 0x40 hit points, a first wait of 0x30
// frames, later 0x40) and the gun (hit, colour 0x2F, 0x7FFF hit points).
void vxm_test_template_for_sliding_gun_init(uint8_t* rom) {
    put_entry(rom, 0x02497A, 0xC0002D00, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00400000, 0x30400000});
    put_entry(rom, 0x02497A + 28, 0xC0002F00, 0x6121, {0xFE00FE00, 0x04000400, 0x04000400, 0x7FFF0000, 0});
}

// rc_sliding_gun_emplacement_update: the six shot offsets, 4 pixels left, on and right of the body, 16 and then
// 24 pixels up.
void vxm_test_shots_for_sliding_gun_update(uint8_t* rom) {
    const uint32_t offsets[6] = {0xFF00FC00, 0x0000FC00, 0x0100FC00, 0xFF00FA00, 0x0000FA00, 0x0100FA00};
    for (uint32_t k = 0; k < 6; ++k) vxm_test_poke32(rom, 0x024B42 + 4 * k, offsets[k]);
}

// rc_panel_object_init: the body (long entry: active and hit, colour 0x2B, 0x40 hit points), the
// plate (short, colour 0x2F) and the two panel entries (short, out of the hit test), odd
// panels 0x10 codes and even ones 12 below their targets.
void vxm_test_part_entries_for_panel_object_init(uint8_t* rom) {
    put_entry(rom, 0x024328, 0xC0002B00, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00400000, 0});
    put_entry(rom, 0x024344, 0x00002F00, 0x6121, {0xFE00FE00, 0});
    put_entry(rom, 0x024354, 0x00002A00, 0x8F90, {0xFE00FE00, 0});
    put_entry(rom, 0x024364, 0x00002A00, 0x8F70, {0xFE00FE00, 0});
}

// rc_panel_object_update: the seven effect tasks of the kill.
void vxm_test_bursts_for_panel_object_kill(uint8_t* rom) { put_bursts(rom, 0x024374, 7); }

// rc_relay_object_init: the entry of both parts: active and hit, colour 0x2F, a 32 x 32 hit box
// (part 1's first box word 0x0400 keeps its step from reading a script for 0x400
// frames), 0x40 hit points, explosion kind 2 following layer 1 (+1 = 0x42: its end ends
// the task).
void vxm_test_part_entry_for_relay_object_init(uint8_t* rom) {
    put_entry(rom, 0x024B96, 0xC0422F00, 0x6120, {0xFE00FE00, 0x04000400, 0x04000400, 0x00400000, 0});
}

// rc_relay_object_update: the three effect tasks of the kill and the overlay's 18 codes.
void vxm_test_bursts_for_relay_object_kill(uint8_t* rom) { put_bursts(rom, 0x024BB2, 3); }
void vxm_test_overlays_for_relay_object_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 18; ++i) vxm_test_poke16(rom, 0x024BE2 + 2 * i, (uint16_t)(0x6122 + (i % 6)));
}

// The weaving body and the corner sprayer. By this image's choice the weaving body is
// kind 0xB3, the kind rc_start_task_kind_b3 starts with block +0 = its position, which
// is what the weaving body reads: every kill of the fan turret starts one where it died.
// The sprayer is a row's kind of the image's choosing (VXM_TEST_CORNER_SPRAYER_KIND).
void vxm_test_weaver_and_sprayer_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_KIND_B3, 0x024D28, 0x024E2C, 2);
    vxm_test_put_object_kind(rom, VXM_TEST_CORNER_SPRAYER_KIND, 0x025D42, 0x025E14, 1);
}

// rc_weaving_body_init: the entry of all three records: active but out of the hit test until its
// appearance ends (status 0x80), colour 0x21, 0x40 hit points, a weave at speed 4 from
// direction 0, a first wait of 0x40 frames and later ones of 0x60.
void vxm_test_part_entry_for_weaver_init(uint8_t* rom) {
    vxm_test_poke32(rom, WEAVER_PART, 0x80002130);
    vxm_test_poke16(rom, WEAVER_PART + 4, 0x6F43);
    vxm_test_poke16(rom, WEAVER_PART + 6, 0x0203);
    vxm_test_poke32(rom, WEAVER_PART + 8, 0xFC00FA00);
    vxm_test_poke32(rom, WEAVER_PART + 12, 0x04000400);
    vxm_test_poke32(rom, WEAVER_PART + 16, 0x04000400);
    vxm_test_poke32(rom, WEAVER_PART + 20, 0x00400400);
    vxm_test_poke32(rom, WEAVER_PART + 24, 0x40600000);
}

// rc_weaving_body_update: the six flame frames (codes 0x6F50-0x6F55, 16 x 16 centred) and their y
// shifts, one pixel more each frame.
void vxm_test_flames_for_weaver_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 6; ++k) {
        vxm_test_poke16(rom, WEAVER_FLAME_FRAMES + 8 * k, (uint16_t)(0x6F50 + k));
        vxm_test_poke16(rom, WEAVER_FLAME_FRAMES + 8 * k + 2, 0x0101);
        vxm_test_poke32(rom, WEAVER_FLAME_FRAMES + 8 * k + 4, 0xFE00FE00);
        vxm_test_poke16(rom, WEAVER_FLAME_SHIFTS + 2 * k, (uint16_t)(0x40 * (k + 1)));
    }
}

namespace {

// A spawn list of two entries of the cycling attached effect (type 2), on part 0 and on
// part 1, due at `first` and `second` hit points; then the end word.
void sprayer_spawns(uint8_t* rom, uint32_t at, uint16_t first, uint16_t second) {
    const uint16_t words[11] = {first, 2, 0, 0, 0, second, 2, 0, 0, 0x20, 0x8000};
    for (uint32_t i = 0; i < 11; ++i) vxm_test_poke16(rom, at + 2 * i, words[i]);
}

}  // namespace

// rc_corner_sprayer_init: the body (active and hit, colour 0x24, 32 x 32 centred with a 32 x 32 hit
// box, 0x300 hit points) and part 1 (out of the hit test, 16 x 16), then the normal
// spawn list: the 66 bytes up to the late list.
void vxm_test_templates_for_sprayer_init(uint8_t* rom) {
    const uint32_t body[7] = {0xC0002430, 0x8E010202, 0xFC00FC00, 0x04000400, 0x04000400, 0x03000000, 0};
    for (uint32_t i = 0; i < 7; ++i) vxm_test_poke32(rom, SPRAYER_TEMPLATE + 4 * i, body[i]);
    put_entry(rom, SPRAYER_TEMPLATE + 28, 0x00002430, 0x8E02, {0xFE00FE00, 0});
    sprayer_spawns(rom, SPRAYER_TEMPLATE + 44, 0x0200, 0x0100);
}

// rc_corner_sprayer_init, late in the stage: its list for 0x400 hit points.
void vxm_test_late_spawns_for_sprayer_init(uint8_t* rom) { sprayer_spawns(rom, SPRAYER_LATE_SPAWNS, 0x0300, 0x0180); }

// The nine-part and the eight-part timeline enemies, under kinds of the image's choice
// (VXM_TEST_NINE_PART_KIND, VXM_TEST_EIGHT_PART_KIND; count words 8 and 7). Their
// children are this image's: the nine-part enemy's launches are kind 0xA0 (the drifting
// animation), the eight-part enemy's mounts start kind 0x98 (the second drifting
// fragment) and its single shot kind 0xD0 (the accelerating object).
void vxm_test_timeline_enemy_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_NINE_PART_KIND, 0x02549E, 0x02560A, 8);
    vxm_test_put_object_kind(rom, VXM_TEST_EIGHT_PART_KIND, 0x0263FA, 0x02654E, 7);
}

namespace {

// A long entry: status/attribute long, code, size, offsets, the two box longs, the hit
// points, the last long.
void put_long(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint16_t size, uint32_t offsets,
              uint32_t box, uint16_t hp, uint32_t last) {
    const uint32_t longs[7] = {status_attr, (uint32_t)code << 16 | size, offsets, box, box, (uint32_t)hp << 16, last};
    for (uint32_t i = 0; i < 7; ++i) vxm_test_poke32(rom, at + 4 * i, longs[i]);
}
// A short entry: status/attribute long, code, size, offsets, the last long.
void put_short(uint8_t* rom, uint32_t at, uint32_t status_attr, uint16_t code, uint16_t size, uint32_t offsets,
               uint32_t last) {
    const uint32_t longs[4] = {status_attr, (uint32_t)code << 16 | size, offsets, last};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke32(rom, at + 4 * i, longs[i]);
}
// A spawn list of the cycling attached effect (type 2): its thresholds on the parts
// 0, 1, 2 ... in turn, then the end word.
void effect_list(uint8_t* rom, uint32_t at, std::initializer_list<uint16_t> thresholds) {
    uint16_t offset = 0;
    for (uint16_t t : thresholds) {
        const uint16_t words[5] = {t, 2, 0, 0, offset};
        for (uint32_t i = 0; i < 5; ++i) vxm_test_poke16(rom, at + 2 * i, words[i]);
        at += 10;
        offset = (uint16_t)(offset + 0x20);
    }
    vxm_test_poke16(rom, at, 0x8000);
}
// Timeline entries {frame, flags} from `at`.
void timeline(uint8_t* rom, uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        vxm_test_poke16(rom, at, w);
        at += 2;
    }
}

}  // namespace

// rc_nine_part_enemy_init: the body (hit, 0x2000 hit points), the two animated parts (their codes one
// step short of the first), the relaying target (hit, 0x7FFF), the piece, the follower
// and the spare entry; then the spawn list (four entries, from 0x1000 hit points down).
void vxm_test_templates_for_nine_part_init(uint8_t* rom) {
    put_long(rom, NINE_PART_TEMPLATES, 0xC0002A30, 0x8E70, 0x0303, 0xF400F400, 0x0C000C00, 0x2000, 0);
    put_short(rom, NINE_PART_TEMPLATES + 28, 0x00002A30, 0x8E7D, 0x0202, 0xF800F800, 0);
    put_short(rom, NINE_PART_TEMPLATES + 44, 0x00002A30, 0x8E8F, 0x0202, 0xF800F800, 0);
    put_long(rom, NINE_PART_TEMPLATES + 60, 0xC0002A30, 0x8E60, 0x0202, 0xF800F800, 0x08000800, 0x7FFF, 0);
    put_short(rom, NINE_PART_TEMPLATES + 88, 0x00002A30, 0x8EA0, 0x0402, 0xF000FC00, 0);
    put_short(rom, NINE_PART_TEMPLATES + 104, 0x00002A30, 0x8E61, 0x0101, 0xFE00FE00, 0);
    put_short(rom, NINE_PART_TEMPLATES + 120, 0x00002A30, 0x8E62, 0x0101, 0xFE00FE00, 0);
    effect_list(rom, NINE_PART_SPAWNS, {0x1000, 0x0C00, 0x0800, 0x0400});
}

// rc_nine_part_enemy_update: the timeline (the launches at frame 0x10, the spread at 0x200, the aims at
// 0x280, the restart at 0x400), part 4's three opening pictures and the launch table (a
// child every fourth step).
void vxm_test_timeline_for_nine_part_update(uint8_t* rom) {
    timeline(rom, NINE_PART_TIMELINE, {0x0010, 0x0010, 0x0200, 0x0001, 0x0280, 0x0002, 0x0400, 0x8000});
}
void vxm_test_tables_for_nine_part_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 3; ++k) {
        vxm_test_poke16(rom, NINE_PART_OPENING + 8 * k, (uint16_t)(0x8EA8 + k));
        vxm_test_poke16(rom, NINE_PART_OPENING + 8 * k + 2, 0x0402);
        vxm_test_poke32(rom, NINE_PART_OPENING + 8 * k + 4, 0xF000FC00);
    }
    for (uint32_t i = 0; i < 32; ++i) vxm_test_poke8(rom, NINE_PART_LAUNCHES + i, i % 4 ? 1 : 0);
}

// rc_eight_part_enemy_init: the body (hit, 0x2000 hit points), the animated part, mounts 1-3 (short, in
// state 1), mounts 4 and 5 (long, out of the hit test, in state 1), the flash; then the
// spawn list (three entries).
void vxm_test_templates_for_eight_part_init(uint8_t* rom) {
    uint32_t at = EIGHT_PART_TEMPLATE;
    put_long(rom, at, 0xC0002C30, 0x8D00, 0x0404, 0xF000F000, 0x10001000, 0x2000, 0x10100000);
    put_short(rom, at += 28, 0x00002C30, 0x8D14, 0x0202, 0xF800F800, 0);
    for (uint16_t code : {0x8D5C, 0x8D5C, 0x8D68}) put_short(rom, at += 16, 0x00002C30, code, 0x0202, 0xF800F800, 1);
    put_long(rom, at += 16, 0x80002C30, 0x8E10, 0x0303, 0xF400F400, 0x0C000C00, 0x7FFF, 1);
    put_long(rom, at += 28, 0x80002C30, 0x8E20, 0x0303, 0xF400F400, 0x0C000C00, 0x7FFF, 1);
    put_short(rom, at += 28, 0x00002C30, 0x89DA, 0x0202, 0xF800F800, 0);
    effect_list(rom, EIGHT_PART_SPAWNS, {0x1800, 0x1000, 0x0800});
}

// rc_eight_part_enemy_update: the timeline (the single shot at frame 0xA0, mount 4 at 0xB0, mount 5 at
// 0x200, mount 1 at 0x300, the restart at 0x400), the mounts' frames and boxes (one
// picture a step) and mount 3's offsets.
void vxm_test_timeline_for_eight_part_update(uint8_t* rom) {
    timeline(rom, EIGHT_PART_TIMELINE, {0x00A0, 0x0400, 0x00B0, 0x1000, 0x0200, 0x2000, 0x0300, 0x0100, 0x0400, 0x8000});
}
void vxm_test_mount_tables_for_eight_part_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 14; ++k) {
        for (uint32_t m = 0; m < 2; ++m) {
            const uint32_t at = (m ? EIGHT_PART_MOUNT5_FRAMES : EIGHT_PART_MOUNT4_FRAMES) + 8 * k;
            vxm_test_poke16(rom, at, (uint16_t)(0x8E10 + 0x10 * m + k));
            vxm_test_poke16(rom, at + 2, 0x0303);
            vxm_test_poke32(rom, at + 4, 0xF400F400);
        }
        vxm_test_poke32(rom, EIGHT_PART_MOUNT_BOXES + 8 * k, 0x0C000C00);
        vxm_test_poke32(rom, EIGHT_PART_MOUNT_BOXES + 8 * k + 4, 0x0C000C00);
    }
    for (uint32_t n = 0; n < 8; ++n) vxm_test_poke32(rom, EIGHT_PART_MOUNT3_OFFSETS + 4 * n, 0x00400040 * n);
}
