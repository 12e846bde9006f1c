// The program image's tables of three one-part types of the eighth enemy group: the
// fixed object, the drifting one-shot animation and the accelerating object. See
// game_romset.h. The fixed object starts from one of the first stage's rows; the other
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

// rc_025468: one long entry: active but out of the hit test (status 0x80), colour 0x2F,
// 16 x 16 centred, no box, no hit points. The object draws nothing, so it only holds
// its slot until the stage's clear-out.
void vxm_test_template_for_fixed_object_init(uint8_t* rom) {
    put_entry(rom, 0x02547E, 0x80002F00, 0x6009, {0xFE00FE00, 0, 0, 0, 0});
}

// rc_025cee: one short entry: not hit-testable, colour 0x2F, first code 0x8EB0 (eleven
// steps to the end), 16 x 16 centred.
void vxm_test_template_for_drift_anim_init(uint8_t* rom) {
    put_entry(rom, 0x025D08, 0x00002F00, 0x8EB0, {0xFE00FE00, 0});
}

// rc_026334: one long entry: active and hit-testable, colour 0x2C, 16 x 16 centred, a
// 32 x 32 hit box, hit points 4, speed 8, direction 0x20.
void vxm_test_template_for_accel_object_init(uint8_t* rom) {
    put_entry(rom, 0x02634A, 0xC0002C00, 0x6009, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00040820, 0});
}

// The ground core with four gun pods and the sliding-arm fan turret, under the kinds
// 0xC8 and 0xDF of the image's choice (count words 4 and 1). The pods' entry at 0x027200
// is the turning gun's template, which this image already writes (status 0x80: the pods
// are not hit; fire timer 0x30, interval 0x40, facing down). The kind-5 objects that
// the pods leave and the kind-0xB3 object of the turret's kill take the fixed explosion
// object's entry, already on the image.
void vxm_test_core_and_turret_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_GROUND_CORE_KIND, 0x023BD2, 0x023C3C, 4);
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_TURRET_KIND, 0x023F6A, 0x023FCC, 1);
}

// rc_023bd2: the core's part entry: active and hit, colour 0x2F, 16 x 16 centred, a
// 32 x 32 hit box, 0x800 hit points (the pods break off at 0x733, 0x566, 0x399), a first
// wait of 0x20 frames and later waits of 0x40.
void vxm_test_part_entry_for_ground_core_init(uint8_t* rom) {
    put_entry(rom, 0x023C20, 0xC0002F00, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x08000000, 0x20400000});
}

// rc_023c3c: the overlay's five offsets (x, y pixels) by frame, drifting up as it opens.
void vxm_test_overlays_for_ground_core_update(uint8_t* rom) {
    for (uint32_t k = 0; k < 5; ++k) {
        vxm_test_poke16(rom, 0x023F54 + 4 * k, 0);
        vxm_test_poke16(rom, 0x023F54 + 4 * k + 2, (uint16_t)(0 - k));
    }
}

// rc_023f6a: the body (active and hit, colour 0x2F, a 32 x 32 hit box, 0x100 hit points,
// a first wait of 0x10 frames, later 0x30) and the arm (out of the hit test, colour 0x2F).
void vxm_test_template_for_fan_turret_init(uint8_t* rom) {
    put_entry(rom, 0x023F94, 0xC0002F00, 0x6130, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x01000000, 0x10300000});
    put_entry(rom, 0x023F94 + 28, 0x80002F00, 0x6131, {0xFE00FE00, 0, 0, 0, 0});
}

// rc_023fcc: the fans' four offsets. The fourth long is the count word of the type at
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

// rc_0246ba, rc_02479a, rc_024898: one long entry each, active and hit, 16 x 16 centred,
// a 32 x 32 hit box, 0x20 hit points. The countdown target waits 0x40 frames after its
// kill (byte +30 0x2F for its burst); the exploding two take explosion kind 2 following
// layer 1 (+1 = 0x42), which ends their task.
void vxm_test_templates_for_ground_target_inits(uint8_t* rom) {
    put_entry(rom, 0x0246CC, 0xC0002500, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00200000, 0x0040002F});
    put_entry(rom, 0x0247AC, 0xC0422800, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00200000, 0});
    put_entry(rom, 0x0248AA, 0xC0422900, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00200000, 0});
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

// rc_024808 and rc_0248c6: the four effect tasks of both exploding targets.
void vxm_test_bursts_for_ground_target_kills(uint8_t* rom) { put_bursts(rom, 0x0247C8, 4); }

// rc_024948: the body (active and hit, colour 0x2D, 0x40 hit points, a first wait of 0x30
// frames, later 0x40) and the gun (hit, colour 0x2F, 0x7FFF hit points).
void vxm_test_template_for_sliding_gun_init(uint8_t* rom) {
    put_entry(rom, 0x02497A, 0xC0002D00, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00400000, 0x30400000});
    put_entry(rom, 0x02497A + 28, 0xC0002F00, 0x6121, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x7FFF0000, 0});
}

// rc_0249b2: the six shot offsets, 4 pixels left, on and right of the body, 16 and then
// 24 pixels up.
void vxm_test_shots_for_sliding_gun_update(uint8_t* rom) {
    const uint32_t offsets[6] = {0xFF00FC00, 0x0000FC00, 0x0100FC00, 0xFF00FA00, 0x0000FA00, 0x0100FA00};
    for (uint32_t k = 0; k < 6; ++k) vxm_test_poke32(rom, 0x024B42 + 4 * k, offsets[k]);
}

// rc_0241b4: the body (long entry: active and hit, colour 0x2B, 0x40 hit points), the
// plate (short, colour 0x2F) and the two panel entries (short, out of the hit test), odd
// panels 0x10 codes and even ones 12 below their targets.
void vxm_test_part_entries_for_panel_object_init(uint8_t* rom) {
    put_entry(rom, 0x024328, 0xC0002B00, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00400000, 0});
    put_entry(rom, 0x024344, 0x00002F00, 0x6121, {0xFE00FE00, 0});
    put_entry(rom, 0x024354, 0x00002A00, 0x8F90, {0xFE00FE00, 0});
    put_entry(rom, 0x024364, 0x00002A00, 0x8F70, {0xFE00FE00, 0});
}

// rc_0243f4: the seven effect tasks of the kill.
void vxm_test_bursts_for_panel_object_kill(uint8_t* rom) { put_bursts(rom, 0x024374, 7); }

// rc_024b5c: the entry of both parts: active and hit, colour 0x2F, a 32 x 32 hit box
// (part 1's first box word 0xFC00 keeps its step from reading a script for 0xFC00
// frames), 0x40 hit points, explosion kind 2 following layer 1 (+1 = 0x42: its end ends
// the task).
void vxm_test_part_entry_for_relay_object_init(uint8_t* rom) {
    put_entry(rom, 0x024B96, 0xC0422F00, 0x6120, {0xFE00FE00, 0xFC000400, 0xFC000400, 0x00400000, 0});
}

// rc_024c06: the three effect tasks of the kill and the overlay's 18 codes.
void vxm_test_bursts_for_relay_object_kill(uint8_t* rom) { put_bursts(rom, 0x024BB2, 3); }
void vxm_test_overlays_for_relay_object_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 18; ++i) vxm_test_poke16(rom, 0x024BE2 + 2 * i, (uint16_t)(0x6122 + (i % 6)));
}
