// The program image's group-1 enemy types: the homing ground vehicles (the object kinds
// of both types, their count words and part templates, the turret block's muzzle table
// and the sprites of their pictures), and the twin-gun craft and hidden bonus targets
// (their kinds, templates, muzzle pair tables and pictures). Their rows in the first
// stage's spawn list are in game_romset_enemies.cpp. See game_romset.h.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHoming7Init = 0x01171E, kHoming7Update = 0x0117A8;
constexpr uint32_t kHoming8Init = 0x01194C, kHoming8Update = 0x0119BE;

// One long-form part record: active and hittable, colour 0x24 with priority bits 0x20,
// the first turret picture (3 x 3 tiles centred by its display offsets), a 32 x 32
// pixel hit box, 3 hit points, speed 0x10 and heading 0x20 (the path's first command
// sets both for type 7; type 8's script sets them as it goes).
void put_template(uint8_t* rom, uint32_t at) {
    vxm_test_poke32(rom, at, 0xA0002420);
    vxm_test_poke16(rom, at + 4, 0x91C8);
    vxm_test_poke16(rom, at + 6, 0x0303);
    vxm_test_poke32(rom, at + 8, 0xFA00FA00);
    vxm_test_poke32(rom, at + 12, 0xFC000400);
    vxm_test_poke32(rom, at + 16, 0xFC000400);
    vxm_test_poke32(rom, at + 20, 0x00031020);
    vxm_test_poke32(rom, at + 24, 0x00000000);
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

// rc_part_setup, from the inits of both types.
void vxm_test_templates_for_homing_init(uint8_t* rom) {
    put_template(rom, HOMING7_TEMPLATE);
    put_template(rom, HOMING8_TEMPLATE);
}

// rc_01186a: the muzzle of aim step 4n lies 20 pixels out along direction 4n (0 toward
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
// which the shots pass by) and bonus kind take the place of the template's.
void vxm_test_template_for_reveal_target_init(uint8_t* rom) {
    put_part(rom, REVEAL_TARGET_TEMPLATE, 0x2C, kRevealCode, 0x0400, 0x00000000, 0x00000001);
}

// rc_part_setup, from type 6's init: never drawn, 0 hit points (the first shot that
// reaches it destroys it), no motion.
void vxm_test_template_for_hidden_target_init(uint8_t* rom) {
    put_part(rom, HIDDEN_TARGET_TEMPLATE, 0x2C, kRevealCode, 0x0400, 0x00000000, 0);
}

// The volleys of types 3 and 4 (rc_011186, rc_01136a).
void vxm_test_muzzles_for_craft3_volley(uint8_t* rom) { put_muzzle_pairs(rom, CRAFT3_MUZZLES); }
void vxm_test_muzzles_for_spinner_volley(uint8_t* rom) { put_muzzle_pairs(rom, SPINNER_MUZZLES); }

// The craft's facings (types 3 and 4 one after the other, 0x9180-0x91C7) and the
// revealing target's picture.
void vxm_test_sprites_for_twin_gun_craft(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, kCraftCodes, kCraftCodes + 2 * 0x24);
    vxm_test_framed_sprites(set, kRevealCode, kRevealCode + 4);
}
