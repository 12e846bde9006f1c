// The distance-keeping gun vehicle and the swivel guns on the enemy-type fixture: a kind
// of one of the four types started in one slot on stage 0's path 1, with player 1
// present, the types' tables written with entries a test can tell apart, and the cycles
// a routine spent itself in a pass.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace s23g {

using s23::calls_of;
using s23::first_call;
using s23::SLOT;

constexpr uint32_t KEEPER_INIT = 0x012B0C, KEEPER_UPDATE = 0x012B58;
constexpr uint32_t GUN_INIT = 0x012CEC, GUN_UPDATE = 0x012D56;
constexpr uint32_t TWIN_INIT = 0x012F46, TWIN_UPDATE = 0x012F96;
constexpr uint32_t SLOW_INIT = 0x0131B6, SLOW_UPDATE = 0x013206;
constexpr uint32_t DIST = 0x059FA4, TURN_TOWARD = 0x059BEE, TURN_STEP = 0x059BFA;
constexpr uint32_t WIDE_TEST = 0x05A2C8, DIR256 = 0x059C66, FIRE_FINE = 0x050F94;
constexpr uint32_t EXPLODE_ADVANCE = 0x053D2E;
// The code of the four types, where their calls return.
constexpr uint32_t CODE_FROM = 0x012B0C, CODE_TO = 0x013350;

enum Type { KEEPER = 17, GUN = 18, TWIN = 19, SLOW = 20 };
inline uint32_t init_of(int type) {
    return type == KEEPER ? KEEPER_INIT : type == GUN ? GUN_INIT : type == TWIN ? TWIN_INIT : SLOW_INIT;
}
inline uint32_t update_of(int type) {
    return type == KEEPER ? KEEPER_UPDATE : type == GUN ? GUN_UPDATE : type == TWIN ? TWIN_UPDATE : SLOW_UPDATE;
}

// Barrel table b (1, 2) entry n: dx (high word), dy (low word), distinct from each
// other and from the fixture's muzzle tables.
inline int16_t barrel_dx(int b, uint32_t n) { return (int16_t)(0x0100 * b + 0x10 * n); }
inline int16_t barrel_dy(int b, uint32_t n) { return (int16_t)(-0x0080 * b - 0x08 * n - 0x40); }

struct GunStart {
    int type = KEEPER;
    uint32_t kind = 0x50;
    uint32_t position = 0x30001A00;        // the path's start long (y less 0xA00 at the start)
    std::vector<uint8_t> script = {0x05, 0x00};   // direction 5 for ever, at the template's speed 0
    uint32_t last = 0x00000000;            // the template's last long: aim step word, byte +31
    uint16_t level = 0, veto = 0;
    bool player = true;
    uint16_t player_x = 0x3000, player_y = 0x3000;
};

// enemy_begin, the kind of the type, the four templates (s23::put_template's, with
// `last`), the muzzle tables (the fixture's, the volley table shifted by 0x1000 in dx so
// it differs from the swivel gun's), the barrel tables, the bullet descriptors, the
// level and veto, player 1 and the task on stage 0's path 1; the first pass (the init)
// is returned.
inline EnemyPass gun_start(const GunStart& s) {
    enemy_begin();
    enemy_kind(s.kind, 0, init_of(s.type), update_of(s.type));
    for (uint32_t t : {KEEPER_TEMPLATE, SWIVEL_GUN_TEMPLATE, TWIN_SWIVEL_TEMPLATE, SLOW_SWIVEL_TEMPLATE}) {
        s23::put_template(t);
        vxm_test_rom_poke32(t + 24, s.last);
    }
    enemy_muzzles(SWIVEL_GUN_MUZZLES, 9);
    enemy_muzzles(SWIVEL_VOLLEY_MUZZLES, 9);
    for (uint32_t n = 0; n < 9; ++n) {
        vxm_test_rom_poke16(SWIVEL_VOLLEY_MUZZLES + 4 * n, (uint16_t)(enemy_muzzle_dx(n) + 0x1000));
        for (int b = 1; b <= 2; ++b)
            vxm_test_rom_poke32((b == 1 ? TWIN_SWIVEL_BARREL1 : TWIN_SWIVEL_BARREL2) + 4 * n,
                                (uint32_t)(uint16_t)barrel_dx(b, n) << 16 | (uint16_t)barrel_dy(b, n));
    }
    enemy_bullet_descriptors();
    enemy_stage_path(0, 1, s.position, s.script);
    if (s.player) enemy_player(0, s.player_x, s.player_y);
    vxm_rig_w16(w_level, s.level);
    vxm_rig_w16(w_large_enemy_present, s.veto);
    vxm_rig_w16(w_bullet_hold, 0);
    enemy_task({SLOT, s.kind, 0, 1});
    return enemy_pass(SLOT);
}
inline GunStart of_type(int type) {
    GunStart s;
    s.type = type;
    return s;
}

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }

// The destruction in pass `p`, which watched the six words from the part's +16 (the
// explosion delay first, the speed in the last's high byte): the chain award of
// `points` for the hit bits `bits` returning to `ret`, the delay cleared, the speed
// `speed`, the part exploding.
inline void expect_destroyed(const EnemyPass& p, uint32_t points, uint32_t bits, uint32_t ret, uint32_t speed) {
    const VxmRigCall* chain = first_call(p, s23::KILL_CHAIN);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->d[0], points);
    EXPECT_EQ(chain->d[1] & 0xFF, bits);
    EXPECT_EQ(chain->ret, ret);
    ASSERT_EQ(p.watched.size(), 6u);
    EXPECT_EQ(p.watched[0], 0u);
    EXPECT_EQ(p.watched[5] >> 8, speed);
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
}

inline uint64_t own_cycles(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, tails);
}
inline std::vector<uint32_t> own_check_points(const EnemyPass& p) {
    return enemy_check_points_in(p, CODE_FROM, CODE_TO);
}

}  // namespace s23g
