// The program image's tables of the bullet tester and the scripted twin-gun gunship. See
// game_romset.h. Their kinds are the image's choice (two free entries of the
// ObjectTypeTable); the gunship flies in from a path whose script first stores its
// state word, since nothing in its code sets the bits that show the hull and flames and
// arm the guns.
#include <cstdint>
#include <initializer_list>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTesterInit = 0x029412, kTesterUpdate = 0x02943C;
constexpr uint32_t kGunshipInit = 0x02AB60, kGunshipUpdate = 0x02AC38;
constexpr uint32_t kFrameEntries = 13;   // frames 0-12: the init's 11 and 12 and those below

// Words from `at`, in order.
void put_words(uint8_t* rom, uint32_t at, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        vxm_test_poke16(rom, at, w);
        at += 2;
    }
}

}  // namespace

// rc_obj_task: the tester with one part (count word 0), the gunship with four (3).
void vxm_test_group10_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BULLET_TESTER_KIND, kTesterInit, kTesterUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP_KIND, kGunshipInit, kGunshipUpdate, 3);
}

// rc_bullet_tester_init: the tester's sprite: active, not a target, colour 0x2C, 16 x 16 centred,
// speed 0, so player 2's stick turns it without moving it.
void vxm_test_template_for_bullet_tester_init(uint8_t* rom) {
    put_words(rom, 0x0293F4, {0x8000, 0x2C00, 0x8530, 0x0101, 0xFE00, 0xFE00, 0, 0, 0, 0, 0x7FFF, 0, 0, 0});
}

// rc_bullet_tester_update: six frame masks; the first fires once in 64 frames.
void vxm_test_cadences_for_bullet_tester_update(uint8_t* rom) {
    const uint16_t masks[6] = {0x003F, 0x001F, 0x000F, 0x0007, 0x0003, 0x0001};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, 0x029430 + 2 * i, masks[i]);
}

// rc_scripted_gunship_init: the hull (also the overlay's start): active and a target whose hits count
// (bit 6), colour 0x2A, 48 x 48 with its hit box, 0x60 hit points, speed 12; the flames'
// short entry (made active by the fill): colour 0x2B, 16 x 16.
void vxm_test_templates_for_gunship_init(uint8_t* rom) {
    put_words(rom, 0x02AB32, {0xC000, 0x2A00, 0x8540, 0x0303, 0xE800, 0xE800, 0x0C00, 0x0C00, 0x0C00, 0x0C00,
                              0x0060, 0x0C00, 0, 0});
    // Bit 15 of the first word clear: the short form.
    put_words(rom, 0x02AB4E, {0x0000, 0x2B00, 0x8550, 0x0101, 0xFE00, 0xFE00, 0, 0});
}

// rc_scripted_gunship_update: frame entries (code, display offsets, size); the hull's and the overlay's
// codes stay among the image's framed sprites.
void vxm_test_frames_for_gunship_update(uint8_t* rom) {
    for (uint32_t i = 0; i < kFrameEntries; ++i) {
        vxm_test_poke16(rom, 0x02AECC + 8 * i, 0x8540 + 4 * i);
        vxm_test_poke32(rom, 0x02AECC + 8 * i + 2, 0xE800E800);
        vxm_test_poke16(rom, 0x02AECC + 8 * i + 6, 0x0303);
    }
}

// rc_timed_byte_script: at time 4 the overlay's colour byte and the hull's code low byte,
// at time 16 a print of D2 at column 20, at time 40 the flames' colour bytes (part 2 +2
// and part 3 +2 by offsets 66 and 98); then the end.
void vxm_test_script_for_gunship_update(uint8_t* rom) {
    vxm_test_poke_bytes(rom, 0x02AF7C,
                        {4, 0x0C, 34, 0x2E, 4, 0x00, 5, 0x44, 16, 0x14, 40, 0x0C, 66, 0x2D, 40, 0x0C, 98, 0x2D,
                         0xFF, 0xFF});
}

// ---- the exploding wreck, the four-way burst pod and the dashing gunner ------------

namespace {

constexpr uint32_t kWreckInit = 0x02918C, kWreckUpdate = 0x029254;
constexpr uint32_t kPodInit = 0x0294D4, kPodUpdate = 0x029564;
constexpr uint32_t kDasherInit = 0x029680, kDasherUpdate = 0x0296BC;
constexpr uint32_t kDasherFrameSets = 0x0E5000;   // five sets of 32 entries, 0x100 bytes apart

}  // namespace

// The pod and the gunner take the four-way shooter's template and spin frames, which the
// shooter's image file writes (3 hit points: the pod's init leaves it at 0xFF03, so its
// first hit frame destroys it).
//
// rc_obj_task: the wreck with ten parts (count word 9), the pod and the gunner with one
// (0). No Part names the types of these kinds: the wreck's kind is the image's choice
// (kind 0x3B, which the twin-pod gunner starts with the block the wreck reads, is the
// image's spray target already), and so are the pod's and the gunner's (they take their
// start from the block, which a spawn row cannot give; large object B's arm emitters
// start kind 0x4F with such a block, and its kinds 0x64 and 0x65 are the image's ground
// guns already).
void vxm_test_wreck_pod_dasher_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_WRECK_KIND, kWreckInit, kWreckUpdate, 9);
    vxm_test_put_object_kind(rom, VXM_TEST_BURST_POD_KIND, kPodInit, kPodUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_DASHER_KIND, kDasherInit, kDasherUpdate, 0);
}

// rc_exploding_wreck_init: the short entry that every part of the wreck starts from (made active by the
// fill): colour 0x32, 16 x 16 centred.
void vxm_test_template_for_wreck_init(uint8_t* rom) {
    put_words(rom, 0x02917A, {0x0000, 0x3230, 0x8620, 0x0101, 0xFE00, 0xFE00, 0, 0});
}

// rc_parts_rebuild_from_list, from the wreck's init: ten pieces on a ring around the
// spawn position, all from their own place (source offset 0), explosion kind 0 with the
// keep bit, part 0 at once and the others 2 frames apart; fragment types 0 and 1 in turn.
void vxm_test_list_for_wreck_init(uint8_t* rom) {
    static const int16_t dx[10] = {0, 0x300, 0x240, 0, -0x240, -0x300, -0x240, 0, 0x240, 0x180};
    static const int16_t dy[10] = {0, 0, 0x240, 0x300, 0x240, 0, -0x240, -0x300, -0x240, 0x100};
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t at = 0x0291C8 + 14 * i;
        vxm_test_poke16(rom, at, 0x0000);
        vxm_test_poke16(rom, at + 2, (uint16_t)(2 * i));
        vxm_test_poke16(rom, at + 4, (uint16_t)(i & 1));
        vxm_test_poke32(rom, at + 6, (uint32_t)(uint16_t)dx[i] << 16 | (uint16_t)dy[i]);
        vxm_test_poke16(rom, at + 10, 0x3230);
        vxm_test_poke16(rom, at + 12, 0);
    }
}

// rc_dashing_gunner_update: the cruise animation's two frame sets and the launch animation's three, in
// the scratch area; entry k of set s: code 0x8640 + 32 s + k, 32 x 32 centred.
void vxm_test_frame_sets_for_dasher_update(uint8_t* rom) {
    for (uint32_t s = 0; s < 5; ++s) {
        const uint32_t set = kDasherFrameSets + 0x100 * s;
        vxm_test_poke32(rom, 0x0299D0 + 4 * s, set);
        for (uint32_t k = 0; k < 32; ++k) {
            vxm_test_poke16(rom, set + 8 * k, (uint16_t)(0x8640 + 32 * s + k));
            vxm_test_poke16(rom, set + 8 * k + 2, 0x0202);
            vxm_test_poke32(rom, set + 8 * k + 4, 0xF800F800);
        }
    }
}

// ---- the fan gunner --------------------------------------------------------------

// rc_obj_task: the fan gunner with two parts (count word 1), under a kind of the image's
// choice.
void vxm_test_fan_gunner_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_FAN_GUNNER_KIND, 0x02B0DE, 0x02B126, 1);
}

// rc_fan_gunner_init: the body, active and a target whose hits count (bit 6), colour 0x1B, 32 x
// 32 centred with its hit box, 0x0C hit points; part 1's short entry (the shadow's
// record): colour 0x1B, 32 x 32.
void vxm_test_templates_for_fan_gunner_init(uint8_t* rom) {
    put_words(rom, 0x02B0B0, {0xC000, 0x1B00, 0x67E8, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800, 0x0800,
                              0x000C, 0x0000, 0, 0});
    put_words(rom, 0x02B0CC, {0x0000, 0x1B00, 0x67E8, 0x0202, 0xF800, 0xF800, 0, 0});
}

// ---- the shutter turret ----------------------------------------------------------

// rc_obj_task: the shutter turret with three parts (count word 2) under kinds 0x2F
// (plain plates, the template's core), 0x35 and 0x36 (the heavier core). Kinds 0x30-0x34
// also choose turret codes, but the image gives them to the group-2 break-ups, the
// formation and the spawner, whose own kinds they are.
void vxm_test_shutter_turret_kinds_for_obj_task(uint8_t* rom) {
    for (uint32_t kind : {VXM_TEST_SHUTTER_KIND, VXM_TEST_SHUTTER_HEAVY_KIND, VXM_TEST_SHUTTER_HEAVY2_KIND})
        vxm_test_put_object_kind(rom, kind, 0x02874A, 0x028898, 2);
}

// rc_shutter_turret_init: the core (long entry: active and hit, colour 0x21, code 0x6436, 32 x 32
// centred with its hit box, 0xA0 hit points, timer bytes 0x20), then the plate entry
// both plates take (colour 0x27, its code by kind, 32 x 32 centred, hit points 0x7FFF:
// the damage collector the update reads).
void vxm_test_templates_for_shutter_turret_init(uint8_t* rom) {
    put_words(rom, SHUTTER_CORE_TEMPLATE, {0xC000, 0x2100, 0x6436, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                           0x0800, 0x00A0, 0x0000, 0x2020, 0x0000});
    put_words(rom, SHUTTER_PLATE_TEMPLATE, {0xC000, 0x2700, 0x643E, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                            0x0800, 0x7FFF, 0x0000, 0x0000, 0x0000});
}

// ---- the twin-pod gunner ---------------------------------------------------------

// rc_obj_task: the twin-pod gunner with seven parts (count word 6), under a kind of the
// image's choice.
void vxm_test_twin_pod_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_POD_KIND, 0x028BB8, 0x028C8A, 6);
}

// rc_twin_pod_gunner_init: the body (active and hit, colour 0x24, 48 x 48 centred with its hit box,
// 0x600 hit points, 64 frames before its first fan or pod start, path byte 0 for the
// kind-0x3B task), the pod entry both pods take and part 5's (hit, 32 x 32, hit points
// 0x7FFF: the damage collectors), the animated parts' and part 6's short entries; no
// scheduled effects (the spawn list is its end word alone).
void vxm_test_templates_for_twin_pod_init(uint8_t* rom) {
    put_words(rom, TWIN_POD_BODY_TEMPLATE, {0xC000, 0x2400, 0x6480, 0x0303, 0xE800, 0xE800, 0x1800, 0x1800, 0x1800,
                                            0x1800, 0x0600, 0x0000, 0x4000, 0x0000});
    put_words(rom, TWIN_POD_POD_TEMPLATE, {0xC000, 0x2400, 0x6490, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                           0x0800, 0x7FFF, 0x0000, 0x0000, 0x0000});
    put_words(rom, TWIN_POD_PART5_TEMPLATE, {0xC000, 0x2400, 0x64A0, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                             0x0800, 0x7FFF, 0x0000, 0x0000, 0x0000});
    put_words(rom, TWIN_POD_ANIM_TEMPLATE, {0x0000, 0x2400, 0x639B, 0x0202, 0xF800, 0xF800, 0, 0});
    put_words(rom, TWIN_POD_SHADOW_TEMPLATE, {0x0000, 0x2400, 0x64B0, 0x0303, 0xE800, 0xE800, 0, 0});
    put_words(rom, TWIN_POD_SPAWN_LIST, {0x8000});
}

// rc_twin_pod_gunner_update: the recoil offsets read from +14 down to +2 after a pod's four steps back
// (to -0x100): settling towards 0; the word at +0 is never read.
void vxm_test_recoil_for_twin_pod_update(uint8_t* rom) {
    put_words(rom, TWIN_POD_RECOIL, {0x0000, 0x0000, 0x0004, 0x0010, 0xFFF0, 0xFFC0, 0xFF80, 0xFF40});
}

// ---- the re-aiming dart ----------------------------------------------------------

// rc_obj_task: the re-aiming dart with two parts (count word 1), under a kind of the
// image's choice.
void vxm_test_dart_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_DART_KIND, 0x02A3C6, 0x02A424, 1);
}

// rc_reaiming_dart_init: the body (active and hit, colour 0x34, 32 x 32 centred with its hit box,
// 0x10 hit points, speed 4 toward direction 0x20), the flame's short entry (colour 0x34,
// 16 x 16).
void vxm_test_templates_for_dart_init(uint8_t* rom) {
    put_words(rom, DART_BODY_TEMPLATE, {0xC000, 0x3400, 0x6900, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                        0x0800, 0x0010, 0x0420, 0x0000, 0x0000});
    put_words(rom, DART_FLAME_TEMPLATE, {0x0000, 0x3400, 0x6940, 0x0101, 0xFC00, 0xFC00, 0, 0});
}

// rc_reaiming_dart_update: the ignition phases (0 and 2 in a stutter, ending on 2), the body frames by
// nose pair (attribute low byte 0, codes 0x6900 + pair, 32 x 32 centred), the flame's
// attribute words, two codes and two sizes a pair (16 x 16, then 16 x 32 for phase 2)
// and its display offsets behind the body. The flame's tables are read with the nose
// pair's byte offset times 4 (codes and sizes: 8 bytes a pair, the phase's word in the
// first 4) and times 8 (offsets: 16 bytes a pair, the phase's long in the first 8); the
// words behind them are never read and stay unwritten.
void vxm_test_tables_for_dart_update(uint8_t* rom) {
    put_words(rom, DART_IGNITION, {0, 2, 0, 0, 2, 2, 0, 2, 2});
    for (uint32_t k = 0; k < 32; ++k) {
        vxm_test_poke32(rom, DART_BODY_FRAMES + 8 * k, 0x34006900 + k);
        vxm_test_poke32(rom, DART_BODY_FRAMES + 8 * k + 4, 0xF800F800);
        vxm_test_poke16(rom, DART_FLAME_ATTRS + 2 * k, 0x3400);
        vxm_test_poke16(rom, DART_FLAME_CODES + 8 * k, (uint16_t)(0x6940 + 2 * k));
        vxm_test_poke16(rom, DART_FLAME_CODES + 8 * k + 2, (uint16_t)(0x6941 + 2 * k));
        vxm_test_poke16(rom, DART_FLAME_SIZES + 8 * k, 0x0101);
        vxm_test_poke16(rom, DART_FLAME_SIZES + 8 * k + 2, 0x0102);
        vxm_test_poke32(rom, DART_FLAME_OFFSETS + 16 * k, 0xFC000400);
        vxm_test_poke32(rom, DART_FLAME_OFFSETS + 16 * k + 4, 0xFC000800);
    }
}

// ---- the ball-passing pod formation ----------------------------------------------

namespace {

constexpr uint32_t kBallFormationInit = 0x029D4A, kBallFormationUpdate = 0x029DC4;
constexpr uint32_t kThrowListWords = 0x0EA000;   // ten lists of 256 words, 0x200 bytes apart

}  // namespace

// rc_obj_task: the formation with 21 parts (count word 20), under a kind of the image's
// choice.
void vxm_test_ball_formation_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BALL_FORMATION_KIND, kBallFormationInit, kBallFormationUpdate, 20);
}

// rc_ball_formation_init: the pod body (active and hit, colour 0x29, 32 x 32 centred, a hit box of 16
// pixels each way, 0x60 hit points for the formation, speed 8 toward direction 0, no
// role bits), its second record (active, not hit; colour byte 0x40, the rest countdown),
// and the ball (active, not hit, 16 x 16, speed 0x18).
void vxm_test_templates_for_ball_formation_init(uint8_t* rom) {
    put_words(rom, BALL_POD_TEMPLATE, {0xC000, 0x2900, 0x6A00, 0x0202, 0xF800, 0xF800, 0x0400, 0x0400, 0x0400,
                                       0x0400, 0x0060, 0x0800, 0x0000, 0x0000});
    put_words(rom, BALL_POD_TEMPLATE + 28, {0x8000, 0x4000, 0x6A10, 0x0101, 0xFC00, 0xFC00, 0, 0, 0, 0, 0, 0, 0, 0});
    put_words(rom, BALL_TEMPLATE, {0x8000, 0x2900, 0x6A20, 0x0101, 0xFC00, 0xFC00, 0x0200, 0x0200, 0x0200, 0x0200,
                                   0x0000, 0x1800, 0x0000, 0x0000});
}

// rc_ball_formation_update: the home points on a ring about the picture's centre (0x2800, 0x1E00), and
// each pod's throw list: every entry a pod other than its own, so a throw always passes
// the ball on (256 words, as many as a random byte can index).
void vxm_test_homes_and_throws_for_ball_formation_update(uint8_t* rom) {
    static const int16_t dx[10] = {0x0C00, 0x09B5, 0x03B5, -0x03B5, -0x09B5, -0x0C00, -0x09B5, -0x03B5, 0x03B5, 0x09B5};
    static const int16_t dy[10] = {0x0000, 0x05E0, 0x0988, 0x0988, 0x05E0, 0x0000, -0x05E0, -0x0988, -0x0988, -0x05E0};
    for (uint32_t k = 0; k < 10; ++k) {
        vxm_test_poke16(rom, BALL_POD_HOMES + 4 * k, (uint16_t)(0x2800 + dx[k]));
        vxm_test_poke16(rom, BALL_POD_HOMES + 4 * k + 2, (uint16_t)(0x1E00 + dy[k]));
        const uint32_t list = kThrowListWords + 0x200 * k;
        vxm_test_poke32(rom, BALL_POD_THROW_LISTS + 4 * k, list);
        for (uint32_t i = 0; i < 256; ++i) vxm_test_poke16(rom, list + 2 * i, (uint16_t)((k + 1 + i % 9) % 10));
    }
}

// ---- the twin launcher and its launched pods ---------------------------------------

namespace {

constexpr uint32_t kLauncherInit = 0x02B36A, kLauncherUpdate = 0x02B442;
constexpr uint32_t kLaunchedPodInit = 0x02BDBE, kLaunchedPodUpdate = 0x02BDE8;

}  // namespace

// rc_obj_task: the launcher with nine parts (count word 8) under a kind of the image's
// choice, and its pods' kind 0x72, which its bays start, with one part (count word 0).
void vxm_test_twin_launcher_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_LAUNCHER_KIND, kLauncherInit, kLauncherUpdate, 8);
    vxm_test_put_object_kind(rom, VXM_TEST_LAUNCHED_POD_KIND, kLaunchedPodInit, kLaunchedPodUpdate, 0);
}

// rc_twin_launcher_init: the body (active and hit, colour 0x2B, 48 x 48 centred with its hit box,
// 0x700 hit points, the bays' first countdown 0xA0 and reload 0xC0), the armour of parts
// 5/6 and 3/4 (hit, 32 x 32, hit points 0x7FFF: the damage collectors), the decoration's
// and part 8's short entries, the pods' entry (hit, colour 0x21, code 0x66DA, 0x10 hit
// points: a launched pod falls to a few shots) and the damage list: attached effects of
// type 2 on the body at 0x600 and at 0x300 hit points.
void vxm_test_parts_for_twin_launcher_init(uint8_t* rom) {
    put_words(rom, TWIN_LAUNCHER_BODY_PART, {0xC000, 0x2B00, 0x6700, 0x0303, 0xE800, 0xE800, 0x0C00, 0x0C00, 0x0C00,
                                             0x0C00, 0x0700, 0x0000, 0xA0C0, 0x0000});
    put_words(rom, TWIN_LAUNCHER_REAR_PART, {0xC000, 0x2B00, 0x6710, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                             0x0800, 0x7FFF, 0x0000, 0x0000, 0x0000});
    put_words(rom, TWIN_LAUNCHER_HATCH_PART, {0xC000, 0x2B00, 0x6720, 0x0202, 0xF800, 0xF800, 0x0800, 0x0800, 0x0800,
                                              0x0800, 0x7FFF, 0x0000, 0x0000, 0x0000});
    put_words(rom, TWIN_LAUNCHER_DECOR_PART, {0x0000, 0x2B00, 0x6383, 0x0101, 0xFC00, 0xFC00, 0, 0});
    put_words(rom, TWIN_LAUNCHER_HIDDEN_PART, {0x0000, 0x2B00, 0x6730, 0x0101, 0xFC00, 0xFC00, 0, 0});
    put_words(rom, TWIN_LAUNCHER_POD_PART, {0xC000, 0x2100, 0x66DA, 0x0202, 0xF800, 0xF800, 0x0600, 0x0600, 0x0600,
                                            0x0600, 0x0010, 0x0000, 0x0000, 0x0000});
    put_words(rom, TWIN_LAUNCHER_DAMAGE_LIST, {0x0600, 0x0002, 0x0000, 0x0000, 0x0000, 0x0300, 0x0002, 0x0000, 0x0000,
                                               0x0000, 0x8000});
}

// rc_twin_launcher_update: the hatches' five frames a side (codes 0x6740 and 0x6748 on, 32 x 32), the
// destruction (every part from its own place, explosion kind 0 with the keep bit, part k
// 2k frames later, fragment types 0 and 1 in turn), the second effect's 16 frames and
// the first effect's 32 (16 x 16, codes from 0x6760 and 0x6780).
void vxm_test_tables_for_twin_launcher_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 5; ++i) {
        put_words(rom, TWIN_LAUNCHER_HATCH_A + 8 * i, {(uint16_t)(0x6740 + i), 0x0202, 0xF800, 0xF800});
        put_words(rom, TWIN_LAUNCHER_HATCH_B + 8 * i, {(uint16_t)(0x6748 + i), 0x0202, 0xF800, 0xF800});
    }
    for (uint32_t i = 0; i < 9; ++i)
        put_words(rom, TWIN_LAUNCHER_WRECK_LIST + 14 * i,
                  {0x0000, (uint16_t)(2 * i), (uint16_t)(i & 1), 0x0000, 0x0000, 0x2B00, (uint16_t)(32 * i)});
    for (uint32_t i = 0; i < 16; ++i)
        put_words(rom, TWIN_LAUNCHER_FLARE2_FRAMES + 8 * i, {(uint16_t)(0x6760 + i), 0x0101, 0xFC00, 0xFC00});
    for (uint32_t i = 0; i < 32; ++i)
        put_words(rom, TWIN_LAUNCHER_FLARE1_FRAMES + 8 * i, {(uint16_t)(0x6780 + i), 0x0101, 0xFC00, 0xFC00});
}
