// The twin-gun vehicles on the enemy-type fixture: a kind of either type started in one
// slot on stage 0's path 1 (at x 0x3000, y 0x2000 after the path start), player 1 at
// (0x3000, 0x3000) straight along +y (direction enemy_angle(0, 0) = 1), the two muzzle
// tables of distinct words (the second's entries those from 9 on), real bullets.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace twin {

using s23::calls_of;
using s23::first_call;
using s23::SLOT;

constexpr uint32_t INIT15 = 0x012658, UPDATE15 = 0x0126D2, INIT16 = 0x012920, UPDATE16 = 0x01297E;
constexpr uint32_t KIND15 = 0x0F, KIND16 = 0x10;
constexpr uint32_t PLAYERS_MAX = 0x05A6D6, AIM = 0x059A24, TURN = 0x059BFA;
// The code of both types, where their calls return.
constexpr uint32_t CODE_FROM = 0x012656, CODE_TO = 0x012B0A;
constexpr uint16_t PLAYER_DIR = 1;   // enemy_angle(0, 0): from the part to player 1

// The templates: colour 0x11, byte +3 0x30, code 0x9000, size 0x0303, offsets -0x600,
// hit box words 0x11-0x44, 3 hit points, speed 0, heading 0x20, then the word +28
// 0x5566, byte +30 0x77 and the mode byte +31.
inline void put_template(uint32_t at, uint8_t mode) {
    enemy_template(at, {{0xA0001130, 0x9000, 0x0303, 0xFA00FA00, 0x00110022, 0x00330044, 0x00030020, 0x55667700u | mode}},
                   {});
}

struct Start {
    int type = 15;
    uint8_t mode = 1;                  // the template's byte +31
    // Type 15: speed 0 and direction 5 for good; type 16: speed 7 and a stand on 0x45.
    std::vector<uint8_t> script = {};
    bool player = true;                 // player 1 present
    bool player_down = false;           // ... and down
    uint16_t level_a = 0, level_b = 0;  // player 1's level words
    bool player2 = false;               // player 2 present at player 1's place
    uint16_t level2_a = 0, level2_b = 0;
    bool old_cell = false;              // the first cell's x/y before the init: (0x3000, 0x5000)
};

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }

// enemy_begin, the kind, both templates and muzzle tables, the bullet descriptors, the
// path, player 1 and its levels, the task; the first pass (the init) is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    if (s.type == 15) enemy_kind(KIND15, 0, INIT15, UPDATE15);
    else enemy_kind(KIND16, 0, INIT16, UPDATE16);
    put_template(DASH_TWIN_TEMPLATE, s.mode);
    put_template(PATH_TWIN_TEMPLATE, s.mode);
    enemy_muzzles(TWIN_MUZZLES_1, 9);
    enemy_muzzles(TWIN_MUZZLES_2, 9, 9);
    std::vector<uint8_t> script = s.script;
    if (script.empty()) script = s.type == 15 ? std::vector<uint8_t>{0xC0, 0x00, 0x05, 0x00} : std::vector<uint8_t>{0xC0, 0x07, 0x45, 0x00};
    enemy_stage_path(0, 1, 0x30002A00, script);
    if (s.player) {
        enemy_player(0, 0x3000, 0x3000);
        enemy_player_levels(0, s.level_a, s.level_b);
        if (s.player_down) vxm_rig_w8(w_player1, 0x81);
    }
    if (s.player2) {
        enemy_player(1, 0x3000, 0x3000);
        enemy_player_levels(1, s.level2_a, s.level2_b);
    }
    if (s.old_cell) {
        vxm_rig_w16(w_part_pool_a + 6, 0x3000);
        vxm_rig_w16(w_part_pool_a + 8, 0x5000);
    }
    enemy_task({SLOT, s.type == 15 ? KIND15 : KIND16, 0, 1});
    return enemy_pass(SLOT);
}
inline Start type16() {
    Start s;
    s.type = 16;
    return s;
}

// The part back at (0x3000, 0x2000) (inside both windows), for runs of many passes.
inline void pin() {
    vxm_rig_w16(part() + 6, 0x3000);
    vxm_rig_w16(part() + 8, 0x2000);
}

inline uint64_t own(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, tails);
}
inline std::vector<uint32_t> own_check_points(const EnemyPass& p) {
    return enemy_check_points_in(p, CODE_FROM, CODE_TO);
}

// One picture case: the turret byte +35 before, player 1 present, then the turned byte,
// the aim step (word +28), the picture code and byte +3 (0x3C before) after the pass.
struct PictureCase {
    uint8_t turret;
    bool player;
    uint8_t turned;
    uint16_t step, code;
    uint8_t flips;
};
// The case's pass from a start `s` (its player set from the case): the turret, step,
// picture and flips, and the shadow's attribute and code from them; the pass is returned
// for the type's own return addresses.
inline EnemyPass picture_pass(Start s, const PictureCase& c) {
    s.player = c.player;
    start(s);
    vxm_rig_w8(task() + 35, c.turret);
    vxm_rig_w8(part() + 3, 0x3C);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 35), c.turned);
    EXPECT_EQ(vxm_rig_r16(part() + 28), c.step);
    EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
    EXPECT_EQ(vxm_rig_r8(part() + 3), c.flips);
    const VxmRigCall* sh = first_call(p, s23::SHADOW);
    EXPECT_NE(sh, nullptr);
    if (sh) {
        EXPECT_EQ(sh->d[1] & 0xFFFF, 0x3F00u + c.flips);
        EXPECT_EQ(sh->d[2] & 0xFFFF, 0x93A5u + c.step);
    }
    return p;
}

// One bullet_fire call as the volley test reads it.
struct Shot {
    uint32_t d0, d1, d2, d3, ret;
};
inline std::vector<Shot> shots(const EnemyPass& p) {
    std::vector<Shot> out;
    for (const VxmRigCall& c : enemy_calls(p, s23::BULLET_FIRE))
        out.push_back({c.d[0], c.d[1] & 0xFF, c.d[2], c.d[3], c.ret});
    return out;
}

}  // namespace twin
