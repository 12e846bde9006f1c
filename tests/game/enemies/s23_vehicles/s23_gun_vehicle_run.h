// The gun and turret vehicles (types 9-14) on the enemy-type fixture: a kind of one
// type started in one slot on stage 0's path 1 and driven pass by pass, held in place
// (the fixture's velocities would carry it out of the windows in a few dozen passes).
#pragma once
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace s23v {

constexpr int SLOT = 9;

struct Type {
    int number;
    uint32_t kind, init, update, tpl;
};
constexpr Type T9 = {9, 0x09, 0x011A9A, 0x011B46, TURNBACK_TEMPLATE};
constexpr Type T10 = {10, 0x0A, 0x011D16, 0x011DB8, CHASER_TEMPLATE};
constexpr Type T11 = {11, 0x0B, 0x011F34, 0x011FDC, REVERSER_TEMPLATE};
constexpr Type T12 = {12, 0x0C, 0x012130, 0x0121A8, PATH_TURRET_TEMPLATE};
constexpr Type T13 = {13, 0x0D, 0x01229C, 0x01233E, BURST_TEMPLATE};
constexpr Type T14 = {14, 0x0E, 0x0124F2, 0x012568, BREAKAWAY_TEMPLATE};
constexpr Type ALL[] = {T9, T10, T11, T12, T13, T14};

constexpr uint32_t RETREAT = 0x011C9A, HEADING_PICTURE = 0x011CE0, BODY_PICTURE = 0x011CE4;
constexpr uint32_t TURRET_PICTURE = 0x011852, DRAW = 0x0118BC;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t RANDOM_BYTE = 0x057C84, MIRROR = 0x0161A2, OBJ_MOVE = 0x05968A;
constexpr uint32_t GROUND_TEST = 0x05A322, WINDOW_TEST = 0x05A2AC, HOME = 0x059BE8, DIR = 0x059A58;
constexpr uint32_t TURN = 0x059BFA, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t BULLET_FIRE = 0x050DDC, EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t CLEAR_ALL = 0x053BD2;
// The code of the six types, where their calls return.
constexpr uint32_t CODE_FROM = 0x011A98, CODE_TO = 0x012658;

// Task fields (s23_gun_vehicles.h) and part fields.
constexpr uint32_t IN_VIEW = 22, FIRE_COUNT = 24, FIRE_RELOAD = 25, TURN_COUNT = 26, TURN_RELOAD = 27;
constexpr uint32_t TURN_DONE = 28, TURN_STEP = 31, OVERLAY = 32, RETREAT_DIR = 34, TURRET_DIR = 35;
constexpr uint32_t SPEED_COUNT = 36, SPEED_RELOAD = 37, MOVE_PHASE = 38, BURST_LEFT = 39;
constexpr uint32_t HOMING_LEFT = 40, SHOT_COUNT = 40, SHOT_RELOAD = 41;
constexpr uint32_t P_COLOUR = 2, P_FLIPS = 3, P_CODE = 4, P_POS = 6, P_DELAY = 16, P_HP = 24;
constexpr uint32_t P_SPEED = 26, P_DIR = 27, P_STEP = 28;

// The template every type gets: long form, colour 0x24 (priority 0x20), the first body
// picture, 3 x 3 tiles, 3 hit points, speed 0x10 and heading 0x20.
inline void put_template(uint32_t at) {
    vxm_test_rom_poke32(at, 0xA0002420);
    vxm_test_rom_poke16(at + 4, 0x91C8);
    vxm_test_rom_poke16(at + 6, 0x0303);
    vxm_test_rom_poke32(at + 8, 0xFA00FA00);
    vxm_test_rom_poke32(at + 12, 0xFC000400);
    vxm_test_rom_poke32(at + 16, 0xFC000400);
    vxm_test_rom_poke32(at + 20, 0x00031020);
    vxm_test_rom_poke32(at + 24, 0x00000000);
}

// Placed at x 0x3000, y 0x1000 (the path's start less 0xA00): inside the ground window
// and the view. Player 1 straight below it.
constexpr uint32_t POSITION = 0x30001A00;
struct Start {
    Type type = T9;
    bool mirror = false;              // kind bit 4
    uint8_t speed = 8, dir = 0x20;    // the script's first speed and heading
    std::vector<uint8_t> script = {};  // instead of {0xC0, speed, dir, 0x00}
    uint16_t stage = 0, level = 0;
    uint8_t random = 0x80;            // the init's random byte (the first draw)
    bool player = true;
    uint16_t player_x = 0x3000, player_y = 0x3000;
    uint32_t position = POSITION;
};

// enemy_begin, the kind, every template, the muzzle table, stage and level, player 1
// (or none), the task on stage 0's path 1, the trace on; the init's pass is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    const uint32_t kind = s.type.kind | (s.mirror ? 0x10 : 0);
    enemy_kind(kind, 0, s.type.init, s.type.update);
    for (const Type& t : ALL) put_template(t.tpl);
    enemy_muzzles(TURRET_MUZZLES, 9);
    enemy_stage_path(s.stage, 1, s.position,
                     s.script.empty() ? std::vector<uint8_t>{0xC0, s.speed, s.dir, 0x00} : s.script);
    if (s.player)
        enemy_player(0, s.player_x, s.player_y);
    else
        enemy_player_absent(0);
    vxm_rig_w16(w_stage, s.stage);
    vxm_rig_w16(w_level, s.level);
    vxm_rig_w16(w_random_index, 0x0000);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 1, s.random);
    enemy_task({SLOT, kind, 0, 1});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }
inline uint8_t t8(uint32_t field) { return (uint8_t)vxm_rig_r8(task() + field); }
inline uint16_t t16(uint32_t field) { return (uint16_t)vxm_rig_r16(task() + field); }
inline uint8_t p8(uint32_t field) { return (uint8_t)vxm_rig_r8(part() + field); }
inline uint16_t p16(uint32_t field) { return (uint16_t)vxm_rig_r16(part() + field); }

// One update pass with the part put back where it started (frozen passes with the
// motion freeze on).
inline EnemyPass pass(bool frozen = false) {
    const uint32_t at = vxm_rig_r32(part() + P_POS);
    vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
    EnemyPass p = enemy_pass(SLOT);
    vxm_rig_w32(part() + P_POS, at);
    vxm_rig_w16(w_motion_freeze, 0);
    return p;
}

using s23::calls_of;
using s23::first_call;

// The cycles of `entry`'s first run in the pass less those of the routines it called
// that return into the six types' code and of the routine it continued in (`tail`).
inline uint64_t own_cycles(const EnemyPass& p, uint32_t entry, uint32_t tail) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, {tail});
}

// The check points a pass made inside the six types' code.
inline std::vector<uint32_t> own_check_points(const EnemyPass& p) { return enemy_check_points_in(p, CODE_FROM, CODE_TO); }

}  // namespace s23v
