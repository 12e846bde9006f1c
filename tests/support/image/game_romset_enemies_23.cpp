// The program image's group-1 enemy types: the homing ground vehicles (the object kinds
// of both types, their count words and part templates, the turret block's muzzle table
// and the sprites of their pictures); then the same for the gun and turret vehicles of
// types 9-14, the distance-keeping vehicle and the three swivel guns, the turret tanks,
// the twin-gun vehicles, and the twin-gun craft and hidden bonus targets. Their rows in
// the first stage's spawn list are in game_romset_enemies.cpp. See game_romset.h.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHoming7Init = 0x01171E, kHoming7Update = 0x0117A8;
constexpr uint32_t kHoming8Init = 0x01194C, kHoming8Update = 0x0119BE;
constexpr uint32_t kDashTwinInit = 0x012658, kDashTwinUpdate = 0x0126D2;
constexpr uint32_t kPathTwinInit = 0x012920, kPathTwinUpdate = 0x01297E;

// The gun vehicles of types 9-14: kind, its mirrored kind (bit 4 set), init, update.
struct GunVehicle {
    uint32_t kind, mirrored, init, update;
};
constexpr GunVehicle kGunVehicles[] = {
    {VXM_TEST_TURNBACK_KIND, VXM_TEST_TURNBACK_KIND | 0x10, 0x011A9A, 0x011B46},
    {VXM_TEST_CHASER_KIND, VXM_TEST_CHASER_KIND | 0x10, 0x011D16, 0x011DB8},
    {VXM_TEST_REVERSER_KIND, VXM_TEST_REVERSER_MIRRORED_KIND, 0x011F34, 0x011FDC},
    {VXM_TEST_PATH_TURRET_KIND, VXM_TEST_PATH_TURRET_KIND | 0x10, 0x012130, 0x0121A8},
    {VXM_TEST_BURST_KIND, VXM_TEST_BURST_KIND | 0x10, 0x01229C, 0x01233E},
    {VXM_TEST_BREAKAWAY_KIND, VXM_TEST_BREAKAWAY_KIND | 0x10, 0x0124F2, 0x012568},
};

// One long-form part record: active and hittable, colour `colour` with priority bits
// 0x20, the picture `code` (3 x 3 tiles centred by its display offsets), a 32 x 32 pixel
// hit box, 3 hit points, speed `speed` and heading 0x20, then the long +28 `last`. The
// defaults are the homing vehicles' part: colour 0x24, the first turret picture, speed
// 0x10 (the path's first command sets speed and heading for type 7; type 8's script
// sets them as it goes).
void put_template(uint8_t* rom, uint32_t at, uint32_t colour = 0x24, uint32_t code = 0x91C8, uint32_t speed = 0x10,
                  uint32_t last = 0) {
    vxm_test_poke32(rom, at, 0xA0000020 | colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0303);
    vxm_test_poke32(rom, at + 8, 0xFA00FA00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, 0x00030020 | speed << 8);
    vxm_test_poke32(rom, at + 24, last);
}

}  // namespace

// rc_obj_task: the kinds of both types, one part each. Kinds 7 and 8 are the image's
// choice; 0x17 and 0x18 are the same types with kind bit 4, which starts them mirrored
// away from the target player.
void vxm_test_homing_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_HOMING7_KIND, kHoming7Init, kHoming7Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HOMING7_KIND | 0x10, kHoming7Init, kHoming7Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HOMING8_KIND, kHoming8Init, kHoming8Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HOMING8_KIND | 0x10, kHoming8Init, kHoming8Update, 0);
}

// rc_obj_task: the end jump's kind, one part (count word 0), the jump its initialiser and
// its update.
void vxm_test_end_jump_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_END_JUMP_KIND, 0x010A24, 0x010A24, 0);
}

// rc_part_setup, from the inits of both types.
void vxm_test_templates_for_homing_init(uint8_t* rom) {
    put_template(rom, HOMING7_TEMPLATE);
    put_template(rom, HOMING8_TEMPLATE);
}

// rc_obj_task: the kinds of the gun vehicles, one part each (count words 0x011A98,
// 0x011D14, 0x011F32, 0x01212E, 0x01229A, 0x0124F0). Kinds 9-14 are the image's choice;
// the same kinds with bit 4 start mirrored away from the target player.
void vxm_test_gun_vehicle_kinds_for_obj_task(uint8_t* rom) {
    for (const GunVehicle& v : kGunVehicles) {
        vxm_test_put_object_kind(rom, v.kind, v.init, v.update, 0);
        vxm_test_put_object_kind(rom, v.mirrored, v.init, v.update, 0);
    }
}

// rc_part_setup, from the gun vehicles' inits: the homing vehicles' record (the paths'
// first commands set speed and heading).
void vxm_test_templates_for_gun_vehicle_inits(uint8_t* rom) {
    for (uint32_t at : {TURNBACK_TEMPLATE, CHASER_TEMPLATE, REVERSER_TEMPLATE, PATH_TURRET_TEMPLATE,
                        BURST_TEMPLATE, BREAKAWAY_TEMPLATE})
        put_template(rom, at);
}

// rc_turret_block_shot: the muzzle of aim step 4n lies 20 pixels out along direction 4n (0 toward
// higher x, 0x10 toward higher y, 0x20 toward lower x), dx and dy in 1/64 pixel.
void vxm_test_muzzles_for_turret_shot(uint8_t* rom) {
    static const int16_t dx[9] = {0x0500, 0x049E, 0x0389, 0x01EA, 0x0000, -0x01EA, -0x0389, -0x049E, -0x0500};
    static const int16_t dy[9] = {0x0000, 0x01EA, 0x0389, 0x049E, 0x0500, 0x049E, 0x0389, 0x01EA, 0x0000};
    for (uint32_t n = 0; n < 9; ++n) {
        vxm_test_poke16(rom, TURRET_MUZZLES + 4 * n, (uint16_t)dx[n]);
        vxm_test_poke16(rom, TURRET_MUZZLES + 4 * n + 2, (uint16_t)dy[n]);
    }
}

// rc_dir_to_obj_64 (the turret block's aim at the player): block b of the angle table
// is the octant of the target, word q its direction at a ratio min/max of q eighths:
// the block's main axis turned by the angle of that ratio, toward the other axis. Words
// 9-15 of each block are never read; they are 0.
void vxm_test_angles_for_dir_to_obj_64(uint8_t* rom) {
    // Block b: the main axis direction and the sense of the turn (D4 = 4 b: 16 target at
    // lower or equal y, 8 at higher x, 4 the x distance the larger).
    static const int axis[8] = {16, 32, 16, 0, 48, 32, 48, 64};
    static const int sense[8] = {+1, -1, -1, +1, -1, +1, +1, -1};
    const double kPi = 3.14159265358979323846;
    for (uint32_t b = 0; b < 8; ++b)
        for (uint32_t q = 0; q < 16; ++q) {
            const int turn = q <= 8 ? (int)std::lround(std::atan(q / 8.0) * 32 / kPi) : 0;
            const int dir = q <= 8 ? (axis[b] + sense[b] * turn) & 63 : 0;
            vxm_test_poke16(rom, ANGLE_TABLE + 2 * (16 * b + q), (uint16_t)dir);
        }
}

// rc_kill_award_chain, first reached by a destroyed vehicle: the chain timer's cap by
// bullet set and the players' chain gain by ship variant (the image's values).
void vxm_test_chain_tables_for_kill_award_chain(uint8_t* rom) {
    for (uint32_t set = 0; set < 2; ++set) vxm_test_poke16(rom, CHAIN_CAP_TABLE + 2 * set, 0x0080);
    for (uint32_t v = 0; v < 3; ++v) vxm_test_poke16(rom, CHAIN_GAIN_TABLE + 2 * v, (uint16_t)(0x0030 - 8 * v));
}

// rc_obj_explode_step, first reached by a destroyed vehicle: the first frame's sound by
// explosion kind; negative, none (the image's explosions are silent).
void vxm_test_explosion_sounds_for_explode_step(uint8_t* rom) {
    for (uint32_t k = 0; k < 16; ++k) vxm_test_poke16(rom, EXPLODE_SOUND_TABLE + 2 * k, 0xFFFF);
}

// rc_sound_play, from rc_kill_award on a vehicle's hit: the hit sound's script (sound
// 0x60, past the 64 scripts of the sound requests' table), played as sound 0x20 is.
void vxm_test_hit_sound_for_kill_award(uint8_t* rom) {
    constexpr uint32_t kHitSound = 0x60, kScript = 0x0E0300;
    vxm_test_poke16(rom, kScript, 0);
    vxm_test_poke16(rom, kScript + 2, 0x0120);
    vxm_test_poke16(rom, kScript + 4, 0xFFFF);
    vxm_test_poke32(rom, SoundScriptTable + 4 * kHitSound, kScript);
}

// The turret block's pictures: the nine turret frames, the four overlay frames and the
// nine shadows, framed squares as the panel sprites are.
void vxm_test_sprites_for_turret_block(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x91C8, 0x91C8 + 9 * 9);
    vxm_test_framed_sprites(set, 0x935D, 0x9381 + 0x20 + 4);
}

// ---- the distance-keeping vehicle and the swivel guns -----------------------------

namespace {

constexpr uint32_t kKeeperInit = 0x012B0C, kKeeperUpdate = 0x012B58;
constexpr uint32_t kSwivelGunInit = 0x012CEC, kSwivelGunUpdate = 0x012D56;
constexpr uint32_t kTwinSwivelInit = 0x012F46, kTwinSwivelUpdate = 0x012F96;
constexpr uint32_t kSlowSwivelInit = 0x0131B6, kSlowSwivelUpdate = 0x013206;

// A long-form part record as put_template's, with the type's first picture, speed 0,
// heading 0x20 and the last long `last` (the aim step word, and byte +31).
void put_gun_template(uint8_t* rom, uint32_t at, uint16_t code, uint32_t last) {
    put_template(rom, at);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke32(rom, at + 20, 0x00030020);
    vxm_test_poke32(rom, at + 24, last);
}

// A muzzle table of nine entries of two words, `reach` 1/64 pixels out along direction
// 4n for entry n (0 toward higher x, 0x10 toward higher y), plus `skew` on both words of
// entry n times n + 1, so that no two entries of the image's muzzle tables are alike.
void put_muzzles(uint8_t* rom, uint32_t at, int reach, int skew) {
    const double kPi = 3.14159265358979323846;
    for (uint32_t n = 0; n < 9; ++n) {
        const double a = kPi * n / 8.0;
        const int extra = skew * (int)(n + 1);
        vxm_test_poke16(rom, at + 4 * n, (uint16_t)(std::lround(reach * std::cos(a)) + extra));
        vxm_test_poke16(rom, at + 4 * n + 2, (uint16_t)(std::lround(reach * std::sin(a)) + extra));
    }
}

}  // namespace

// ---- The turret tanks ---------------------------------------------------------------

namespace {

constexpr uint32_t kTankAInit = 0x010A2C, kTankAUpdate = 0x010B70;
constexpr uint32_t kTankBInit = 0x010D70, kTankBUpdate = 0x010EC6;
// The kinds their starters place at the position they leave in TaskRecord +22.
constexpr uint32_t kTankAPlacedKind = 0x9D, kTankBPlacedKind = 0xA3;

// One long-form part record: active, hittable, harmful; colour 0x38 (A) or 0x34 (B) with
// priority bits 0x20, the first hull picture (2 x 2 tiles centred by its display offsets),
// a 32 x 32 pixel hit box, `hp` hit points, and `breaks` turret breaks in the word +28.
void put_tank_template(uint8_t* rom, uint32_t at, uint32_t colour, uint32_t code, uint32_t hp, uint32_t breaks) {
    vxm_test_poke32(rom, at, 0xE0000020 | colour << 8);
    vxm_test_poke16(rom, at + 4, (uint16_t)code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, hp << 16);
    vxm_test_poke32(rom, at + 24, breaks << 16);
}

// 16 muzzles, entry k for fire heading 4k, 16 pixels out along that heading (0 toward
// higher x, 0x10 toward higher y), each the long dx << 16 | dy.
void put_tank_muzzles(uint8_t* rom, uint32_t at) {
    static const int16_t dx[16] = {0x0400, 0x03B2, 0x02D4, 0x0188, 0x0000, -0x0188, -0x02D4, -0x03B2,
                                   -0x0400, -0x03B2, -0x02D4, -0x0188, 0x0000, 0x0188, 0x02D4, 0x03B2};
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_poke16(rom, at + 4 * k, (uint16_t)dx[k]);
        vxm_test_poke16(rom, at + 4 * k + 2, (uint16_t)dx[(k + 12) & 15]);
    }
}

}  // namespace

// rc_obj_task: one kind per type, one part each; the kinds are the image's choice.
void vxm_test_gun_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_KEEPER_KIND, kKeeperInit, kKeeperUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SWIVEL_GUN_KIND, kSwivelGunInit, kSwivelGunUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TWIN_SWIVEL_KIND, kTwinSwivelInit, kTwinSwivelUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SLOW_SWIVEL_KIND, kSlowSwivelInit, kSlowSwivelUpdate, 0);
}

// rc_part_setup, from the four inits: the vehicle starts on its path (byte +31 = 1), the
// turrets with aim step 0x10 and its picture.
void vxm_test_templates_for_gun_inits(uint8_t* rom) {
    put_gun_template(rom, KEEPER_TEMPLATE, 0x926A, 0x00000001);
    put_gun_template(rom, SWIVEL_GUN_TEMPLATE, 0x92BB, 0x00000000);
    put_gun_template(rom, TWIN_SWIVEL_TEMPLATE, 0x9330, 0x00100000);
    put_gun_template(rom, SLOW_SWIVEL_TEMPLATE, 0x9330, 0x00100000);
}

// rc_swivel_gun_update: the swivel gun's muzzles, 18 pixels out.
void vxm_test_muzzles_for_swivel_gun_update(uint8_t* rom) { put_muzzles(rom, SWIVEL_GUN_MUZZLES, 0x0480, 1); }

// rc_twin_swivel_turret_update: the twin barrels, 16 pixels out and 6 pixels to either side of the aim.
void vxm_test_barrels_for_twin_swivel_update(uint8_t* rom) {
    const double kPi = 3.14159265358979323846;
    for (uint32_t n = 0; n < 9; ++n) {
        const double a = kPi * n / 8.0;
        for (int side = 0; side < 2; ++side) {
            const double s = side ? -1.0 : 1.0;
            const int dx = (int)std::lround(0x400 * std::cos(a) - s * 0x180 * std::sin(a)) + (int)n + 3 * side;
            const int dy = (int)std::lround(0x400 * std::sin(a) + s * 0x180 * std::cos(a)) + (int)n + 3 * side;
            vxm_test_poke32(rom, (side ? TWIN_SWIVEL_BARREL2 : TWIN_SWIVEL_BARREL1) + 4 * n,
                            (uint32_t)(uint16_t)dx << 16 | (uint16_t)dy);
        }
    }
}

// rc_twin_swivel_turret_update and rc_slow_swivel_turret_update: the turrets' aimed shots, 20 pixels out.
void vxm_test_muzzles_for_swivel_volley(uint8_t* rom) { put_muzzles(rom, SWIVEL_VOLLEY_MUZZLES, 0x0500, 2); }

// rc_dir_to_player_256 (the swivel gun's aimed shot): block b's base direction in 256
// steps, the main axis of the angle table's block b, from which its ratio is added or
// taken (the block table of the body's tails).
void vxm_test_octant_bases_for_dir_to_player_256(uint8_t* rom) {
    static const uint16_t base[8] = {0x40, 0x80, 0x40, 0x00, 0xC0, 0x80, 0xC0, 0x00};
    for (uint32_t b = 0; b < 8; ++b) vxm_test_poke16(rom, OCTANT_BASE_TABLE + 2 * b, base[b]);
}

// The pictures of the four types: the bodies of the distance-keeping vehicle
// (0x926A-0x92BA) and of the turrets (0x930C-0x935C) and the shadows 0x93C9-0x9434. The
// swivel gun's bodies 0x92BB-0x930B stay as the sprite set has them: the image's game
// without enemy rows draws codes among them, and its pictures are pinned.
void vxm_test_sprites_for_gun_types(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x926A, 0x92BB);
    vxm_test_framed_sprites(set, 0x930C, 0x935D);
    vxm_test_framed_sprites(set, 0x93C9, 0x9411 + 0x20 + 4);
}

// rc_obj_task: both tanks' kinds, one part each: the placed kinds 0x9D and 0xA3 (no
// starter of theirs is in the image) and the path kinds of the image's choice.
void vxm_test_tank_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, kTankAPlacedKind, kTankAInit, kTankAUpdate, 0);
    vxm_test_put_object_kind(rom, kTankBPlacedKind, kTankBInit, kTankBUpdate, 0);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TANK_A_KIND, kTankAInit - 2);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TANK_A_KIND + 4, kTankAUpdate);
    for (uint32_t kind : {VXM_TEST_TANK_B_KIND, VXM_TEST_TANK_B_PRIORITY_KIND}) {
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind, kTankBInit - 2);
        vxm_test_poke32(rom, ObjectTypeTable + 8 * kind + 4, kTankBUpdate);
    }
}

// rc_turret_tank_a_init: tank A's work fields (TaskRecord +22..+35): not in view, the first shot
// after 0x30 tries and then every 0x40 (less the rank); hull pictures from 0x9000 with
// the animation countdown 3; 0x30 hit points after a break; the overlay of a tank
// without turret, the damage animation's attr 0x1F10 and first picture.
void vxm_test_work_fields_for_tank_a_init(uint8_t* rom) {
    vxm_test_poke32(rom, TANK_A_WORK, 0x00003040);
    vxm_test_poke32(rom, TANK_A_WORK + 4, 0x90000003);
    vxm_test_poke32(rom, TANK_A_WORK + 8, 0x00301F10);
    vxm_test_poke16(rom, TANK_A_WORK + 12, 0x40C0);
}

// rc_part_setup, from both tanks' inits: 0x20 hit points and no turret breaks, so the
// tanks show the damage animation and never aim. A tank that aims leaves the target's
// coordinate in D3, and in the bot game, where the D4 its updates start with has a zero
// low word, a tank never counts as in view and so never ends: every later volley object
// in a slot above it would take that D3 as its bullet's parent and read unwritten bytes.
void vxm_test_templates_for_tank_inits(uint8_t* rom) {
    put_tank_template(rom, TANK_A_TEMPLATE, 0x38, 0x9000, 0x20, 0);
    put_tank_template(rom, TANK_B_TEMPLATE, 0x34, 0x90C0, 0x20, 0);
}

// rc_turret_tank_a_update and rc_turret_tank_b_update: the muzzles of both turrets.
void vxm_test_muzzles_for_tank_updates(uint8_t* rom) {
    put_tank_muzzles(rom, TANK_A_MUZZLES);
    put_tank_muzzles(rom, TANK_B_MUZZLES);
}

// ---- the twin-gun vehicles ----------------------------------------------------------

// rc_obj_task: the twin-gun vehicles' kinds, one part each (the kinds are the image's
// choice).
void vxm_test_twin_gun_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_DASH_TWIN_KIND, kDashTwinInit, kDashTwinUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_PATH_TWIN_KIND, kPathTwinInit, kPathTwinUpdate, 0);
}

// rc_part_setup, from both twin-gun inits: the homing vehicles' part in colour 0x2B with
// the first twin-gun picture, speed 0 and heading 0x20 (the scripts set both: the
// dashing vehicle's in its init, the path vehicle's from its first update), and a mode
// byte +31 of 1, so that the dashing vehicle's first dash takes its script's direction
// rather than the one to its target player.
void vxm_test_templates_for_twin_gun_inits(uint8_t* rom) {
    for (uint32_t at : {DASH_TWIN_TEMPLATE, PATH_TWIN_TEMPLATE}) put_template(rom, at, 0x2B, 0x9219, 0, 0x00000001);
}

// The twin-gun volleys (both updates): the muzzles of aim step 4n lie 16 pixels out along
// direction 4n (0 toward higher x, 0x10 toward higher y), 6 pixels to either side of
// it, dx and dy in 1/64 pixel.
void vxm_test_muzzles_for_twin_gun_volley(uint8_t* rom) {
    const double kPi = 3.14159265358979323846;
    for (uint32_t n = 0; n < 9; ++n) {
        const double a = 2 * kPi * 4 * n / 64.0, c = std::cos(a), s = std::sin(a);
        for (int side = 0; side < 2; ++side) {
            const double across = side ? -6.0 : 6.0;
            const uint32_t at = (side ? TWIN_MUZZLES_2 : TWIN_MUZZLES_1) + 4 * n;
            vxm_test_poke16(rom, at, (uint16_t)(int16_t)std::lround(64 * (16 * c - across * s)));
            vxm_test_poke16(rom, at + 2, (uint16_t)(int16_t)std::lround(64 * (16 * s + across * c)));
        }
    }
}

// The twin-gun vehicles' pictures: the nine frames and the nine shadows, framed squares
// as the turret block's are.
void vxm_test_sprites_for_twin_guns(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x9219, 0x9219 + 9 * 9);
    vxm_test_framed_sprites(set, 0x93A5, 0x93A5 + 0x20 + 4);
}

// ---- The twin-gun craft and the hidden bonus targets (types 3-6) ----------------------

namespace {

constexpr uint32_t kCraft3Init = 0x011128, kCraft3Update = 0x011186;
constexpr uint32_t kSpinnerInit = 0x011312, kSpinnerUpdate = 0x01136A;
constexpr uint32_t kRevealInit = 0x0114F6, kRevealUpdate = 0x011552;
constexpr uint32_t kHiddenInit = 0x011686, kHiddenUpdate = 0x0116B6;
constexpr uint32_t kCraftCodes = 0x9180;    // types 3 and 4: nine 2 x 2 facings each
constexpr uint32_t kRevealCode = 0x9440;    // the revealing target's 2 x 2 picture

// One long-form part record: active, hittable and open to the players' shots (status
// bits 15, 13 and 8), colour `colour` with priority bits 0x20, a 2 x 2-tile picture
// centred by its display offsets, a hit box reaching `box` to either side on both axes,
// and the word hp, speed and heading.
void put_part(uint8_t* rom, uint32_t at, uint32_t colour, uint32_t code, uint32_t box, uint32_t hp_speed_dir,
              uint32_t last) {
    vxm_test_poke32(rom, at, 0xA1000020 | colour << 8);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, box << 16 | box);
    vxm_test_poke32(rom, at + 16, box << 16 | box);
    vxm_test_poke32(rom, at + 20, hp_speed_dir);
    vxm_test_poke32(rom, at + 24, last);
}

// A muzzle pair table: the two muzzles of facing step 4n lie 12 pixels out along
// direction 4n, 6 pixels either side of it (0 toward higher x, 0x10 toward higher y).
void put_muzzle_pairs(uint8_t* rom, uint32_t at) {
    const double kPi = 3.14159265358979323846;
    for (uint32_t n = 0; n < 9; ++n) {
        const double a = 2 * kPi * (4.0 * n) / 64, c = std::cos(a), s = std::sin(a);
        for (int side = 0; side < 2; ++side) {
            const double w = side ? 6.0 : -6.0;
            const long dx = std::lround(64 * (12 * c - w * s)), dy = std::lround(64 * (12 * s + w * c));
            vxm_test_poke16(rom, at + 8 * n + 4 * (uint32_t)side, (uint16_t)dx);
            vxm_test_poke16(rom, at + 8 * n + 4 * (uint32_t)side + 2, (uint16_t)dy);
        }
    }
}

}  // namespace

// rc_obj_task: one kind per type, one part each (kinds of the image's choice).
void vxm_test_craft_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_CRAFT3_KIND, kCraft3Init, kCraft3Update, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SPINNER_KIND, kSpinnerInit, kSpinnerUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_REVEAL_TARGET_KIND, kRevealInit, kRevealUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_HIDDEN_TARGET_KIND, kHiddenInit, kHiddenUpdate, 0);
}

// rc_part_setup, from type 3's init: colour 0x3A, 3 hit points, speed 0x18 (the path's
// script sets its own), heading 0x20.
void vxm_test_template_for_craft3_init(uint8_t* rom) {
    put_part(rom, CRAFT3_TEMPLATE, 0x3A, kCraftCodes, 0x0400, 0x00031820, 0);
}

// rc_part_setup, from type 4's init: colour 0x3B, 5 hit points, speed 0xFF (16 pixels a
// pass: the circle of 64 passes runs out of the ground window, which ends the spinner
// after some thirty passes, half of them in the visible window), heading 0 (toward
// higher x).
void vxm_test_template_for_spinner_init(uint8_t* rom) {
    put_part(rom, SPINNER_TEMPLATE, 0x3B, kCraftCodes + 0x24, 0x0400, 0x0005FF00, 0);
}

// rc_part_setup, from type 5's init: the revealing variant (byte +31 set), colour 0x2C,
// 0 hit points (the first hit destroys it), no motion; the variant's own status (0xA042,
// which the shots pass by) and bonus kind take the place of the template's. The other
// drops' variants: the plain form (byte +31 clear), which the shots hit, with their
// bonus-item kind in the word +28.
void vxm_test_template_for_reveal_target_init(uint8_t* rom) {
    const int drops = vxm_test_other_drops();
    const uint32_t last = drops < 0 ? 0x00000001 : (uint32_t)drops << 16;
    put_part(rom, REVEAL_TARGET_TEMPLATE, 0x2C, kRevealCode, 0x0400, 0x00000000, last);
}

// rc_part_setup, from type 6's init: never drawn, 0 hit points (the first shot that
// reaches it destroys it), no motion.
void vxm_test_template_for_hidden_target_init(uint8_t* rom) {
    put_part(rom, HIDDEN_TARGET_TEMPLATE, 0x2C, kRevealCode, 0x0400, 0x00000000, 0);
}

// The volleys of types 3 and 4 (rc_path_twin_gun_craft_update, rc_circling_twin_gun_craft_update).
void vxm_test_muzzles_for_craft3_volley(uint8_t* rom) { put_muzzle_pairs(rom, CRAFT3_MUZZLES); }
void vxm_test_muzzles_for_spinner_volley(uint8_t* rom) { put_muzzle_pairs(rom, SPINNER_MUZZLES); }

// The craft's facings (types 3 and 4 one after the other, 0x9180-0x91C7) and the
// revealing target's picture.
void vxm_test_sprites_for_twin_gun_craft(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, kCraftCodes, kCraftCodes + 2 * 0x24);
    vxm_test_framed_sprites(set, kRevealCode, kRevealCode + 4);
}
