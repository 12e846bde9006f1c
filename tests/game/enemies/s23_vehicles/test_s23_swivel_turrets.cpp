// The swivel gun and the two swivel turrets, pass by pass through the generic object
// task: inits, turning, the fire patterns and their muzzles, the slow turret's beat,
// freezing, hits, destruction and the swivel gun's one-entry-a-pass explosion, the
// drawing, the cycles and return addresses of their paths, and the eight entries of the
// four types in the dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_gun_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23g;

namespace {

constexpr uint32_t kPosition = 0x30001000;   // the part after the path start

// The fixture's muzzle entry n added to the position: dx to x, dy (negated when
// `flipped`) to y; the volley table's dx lies 0x1000 further out.
uint32_t muzzle_at(uint32_t n, bool flipped, bool volley) {
    const uint16_t x = (uint16_t)(0x3000 + enemy_muzzle_dx(n) + (volley ? 0x1000 : 0));
    const uint16_t y = (uint16_t)(0x1000 + (flipped ? -enemy_muzzle_dy(n) : enemy_muzzle_dy(n)));
    return (uint32_t)x << 16 | y;
}
uint32_t barrel_at(int b, uint32_t n, bool flipped) {
    const uint16_t x = (uint16_t)(0x3000 + barrel_dx(b, n));
    const uint16_t y = (uint16_t)(0x1000 + (flipped ? -barrel_dy(b, n) : barrel_dy(b, n)));
    return (uint32_t)x << 16 | y;
}

// The fixture's 64-step direction of a player straight along +y becomes `dir`.
void player_direction(uint16_t dir) { vxm_test_rom_poke16(ANGLE_TABLE, dir); }

std::vector<uint8_t> fired_dirs(const EnemyPass& p, uint32_t entry) {
    std::vector<uint8_t> out;
    for (const VxmRigCall& c : enemy_calls(p, entry)) out.push_back((uint8_t)c.d[1]);
    return out;
}

}  // namespace

// ---- inits ----------------------------------------------------------------------------

TEST(SwivelInit, GunCountsRankAndVeto) {
    struct Case {
        uint16_t level, veto;
        bool player;
        uint8_t reload, turret;
    };
    const Case cases[] = {{0, 0, true, 0x45, 1}, {0x013F, 0, true, 0x06, 1}, {0, 0, false, 0x45, 32}, {0, 1, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.veto << " " << c.player);
        GunStart s = of_type(GUN);
        s.level = c.level;
        s.veto = c.veto;
        s.player = c.player;
        EnemyPass p = gun_start(s);
        ASSERT_EQ(p.stop, 0);
        if (c.veto) {
            // TST.W 16, BEQ.S 8, JMP 12; no update and no sprite follows.
            EXPECT_EQ(p.status, 0u);
            EXPECT_EQ(calls_of(p, s23::PART_SETUP), 0);
            EXPECT_EQ(own_cycles(p, GUN_INIT, {s23::TASK_END}), 36u);
            EnemyPass q = enemy_pass(SLOT);
            EXPECT_EQ(calls_of(q, GUN_UPDATE), 0);
            EXPECT_TRUE(q.staging_b.empty());
            continue;
        }
        EXPECT_EQ(p.status & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x10u);
        EXPECT_EQ(vxm_rig_r8(task() + 25), c.reload);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0x0090u);
        EXPECT_EQ(vxm_rig_r8(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 35), c.turret);
        EXPECT_EQ(enemy_returns(p, s23::PART_SETUP), std::vector<uint32_t>{0x012D06});
        EXPECT_EQ(enemy_returns(p, s23::PATH_START), std::vector<uint32_t>{0x012D28});
        EXPECT_EQ(enemy_returns(p, s23::DIR), std::vector<uint32_t>{0x012D30});
        EXPECT_EQ(first_call(p, s23::DIR)->d[1] & 0xFF, 32u);
        EXPECT_EQ(first_call(p, s23::PART_SETUP)->a[0], SWIVEL_GUN_TEMPLATE);
        EXPECT_EQ(first_call(p, s23::PART_SETUP)->a[1], part());
        EXPECT_EQ(calls_of(p, s23::SCRIPT_RUN), 1);
        // TST.W 16, BEQ.S 10, LEA 8, MOVEA 4, JSR 20, MOVE.L 24, MOVE.W 16, MOVE.W 16,
        // SUB.B 16, CLR.B 16, JSR 20, MOVEQ 4, JSR 20, MOVE.B 12, JMP 12.
        EXPECT_EQ(own_cycles(p, GUN_INIT, {s23::SCRIPT_RUN}), 214u);
    }
}

TEST(SwivelInit, Turrets) {
    struct Case {
        int type;
        uint32_t counts, turns, tpl;
        std::vector<uint32_t> returns;   // of part setup, path start
    };
    const Case cases[] = {{TWIN, 0x0000020C, 0x0101, TWIN_SWIVEL_TEMPLATE, {0x012F52, 0x012F74}},
                          {SLOW, 0x00000210, 0x0202, SLOW_SWIVEL_TEMPLATE, {0x0131C2, 0x0131E4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EnemyPass p = gun_start(of_type(c.type));
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(task() + 22), c.counts);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.turns);
        EXPECT_EQ(vxm_rig_r32(task() + 32), 0x935D0000u);
        EXPECT_EQ(vxm_rig_r16(task() + 40), 50u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), 5u);
        std::vector<uint32_t> rets = enemy_returns(p, s23::PART_SETUP);
        for (uint32_t r : enemy_returns(p, s23::PATH_START)) rets.push_back(r);
        EXPECT_EQ(rets, c.returns);
        EXPECT_EQ(first_call(p, s23::PART_SETUP)->a[0], c.tpl);
        EXPECT_EQ(first_call(p, s23::PART_SETUP)->a[1], part());
        EXPECT_EQ(calls_of(p, s23::SCRIPT_RUN), 1);
        // LEA 8, MOVEA 4, JSR 20, MOVE.L 24, MOVE.W 16, MOVE.L 24, MOVE.W 16, JSR 20, JMP 12.
        EXPECT_EQ(own_cycles(p, init_of(c.type), {s23::SCRIPT_RUN}), 144u);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

// ---- the swivel gun --------------------------------------------------------------------

// The patterns over counted passes (unfrozen, x at 0x1000 or more), every ninth pass
// frozen: A on 16, B 16 later, A after the pause of 69 passes less the rank byte.
TEST(SwivelGun, PatternCycleByRank) {
    struct Case {
        uint16_t level;
        std::vector<int> a, b;
    };
    const Case cases[] = {{0, {16, 101, 186}, {32, 117}}, {63, {16, 38, 60, 82}, {32, 54, 76}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GunStart s = of_type(GUN);
        s.level = c.level;
        gun_start(s);
        std::vector<int> a, b;
        int counted = 0;
        for (int i = 1; i <= 240; ++i) {
            const bool frozen = i % 9 == 0;
            vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (frozen) {
                ASSERT_EQ(calls_of(p, s23::BULLET_FIRE) + calls_of(p, FIRE_FINE), 0);
                continue;
            }
            ++counted;
            if (calls_of(p, s23::BULLET_FIRE)) {
                EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), 2);
                a.push_back(counted);
            }
            if (calls_of(p, FIRE_FINE)) b.push_back(counted);
            if ((int)a.size() == (int)c.a.size() && (int)b.size() == (int)c.b.size()) break;
        }
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

// Below x 0x1000 the countdown stands; from 0x0C00 the gun still turns on odd passes
// (two of four here, from 0x23 toward the player's 1), below it not at all; the picture
// follows the gun either way (0x23 is drawn as step 0x1C flipped, 0x25 as step 0x18).
TEST(SwivelGun, FireAndTurnWindows) {
    struct Case {
        uint16_t x;
        int turns;
        uint8_t count;
    };
    const Case cases[] = {{0x0BFF, 0, 0x10}, {0x0C00, 2, 0x10}, {0x0FFF, 2, 0x10}, {0x1000, 2, 0x0C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        gun_start(of_type(GUN));
        vxm_rig_w16(part() + 6, c.x);
        enemy_player(0, c.x, 0x3000);   // straight along +y: direction 1
        vxm_rig_w8(task() + 35, 0x23);
        int turns = 0;
        for (int i = 0; i < 4; ++i) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            turns += calls_of(p, TURN_STEP);
        }
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.count);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0x90u - 4);
        EXPECT_EQ(vxm_rig_r8(task() + 35), c.turns ? 0x25u : 0x23u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.turns ? 0x92BBu + 54 : 0x92BBu + 63);
        EXPECT_EQ(vxm_rig_r8(part() + 3) & 0x04, 4u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.turns ? 0x25u : 5u);
    }
}

// track_left counts every unfrozen pass, so the gun turns only on the odd passes among
// its first 144 unfrozen ones: 72 turns without freezing; the heading follows the gun.
TEST(SwivelGun, TrackingEndsAfter144Passes) {
    for (int freeze_every : {0, 10}) {
        SCOPED_TRACE(freeze_every);
        gun_start(of_type(GUN));
        vxm_rig_w8(task() + 24, 0);   // no shot for 256 counted passes
        std::vector<int> turns, expected;
        int unfrozen = 0;
        for (int i = 1; i <= 180; ++i) {
            const bool frozen = freeze_every && i % freeze_every == 0;
            vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
            const bool odd = (vxm_rig_r16(w_frame_count) & 1) != 0;
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (!frozen && ++unfrozen <= 144 && odd) expected.push_back(i);
            if (calls_of(p, TURN_STEP)) {
                turns.push_back(i);
                EXPECT_EQ(vxm_rig_r8(part() + 27), vxm_rig_r8(task() + 35));
            }
        }
        EXPECT_EQ(turns, expected);
        if (!freeze_every) { EXPECT_EQ(turns.size(), 72u); }
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    }
}

// Pattern A: two bullets one step either side of the picture's direction from its
// muzzle, D0 0xFFFD0000; flipped at step 0x10 they fly at 0xF1 and 0xEF with dy negated.
TEST(SwivelGun, PatternAFannedPair) {
    struct Case {
        uint8_t turret;
        bool flipped;
        std::vector<uint8_t> dirs;
    };
    const Case cases[] = {{0x10, false, {0x11, 0x0F}}, {0x30, true, {0xF1, 0xEF}}, {0x20, false, {0x21, 0x1F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turret);
        gun_start(of_type(GUN));
        vxm_rig_w16(task() + 26, 0);
        vxm_rig_w8(task() + 35, c.turret);
        vxm_rig_w8(task() + 24, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(fired_dirs(p, s23::BULLET_FIRE), c.dirs);
        const uint32_t n = (c.turret == 0x20 ? 0x20u : 0x10u) / 4;
        for (const VxmRigCall& f : enemy_calls(p, s23::BULLET_FIRE)) {
            EXPECT_EQ(f.d[0], 0xFFFD0000u);
            EXPECT_EQ(f.d[2], muzzle_at(n, c.flipped, false));
            EXPECT_EQ(f.d[3], 0u);
        }
        EXPECT_EQ(enemy_returns(p, s23::BULLET_FIRE), (std::vector<uint32_t>{0x012EA0, 0x012EA8}));
        EXPECT_EQ(vxm_rig_r8(task() + 24), 16u);
        EXPECT_EQ(vxm_rig_r8(task() + 34) & 1, 1u);
    }
}

// Pattern B: the aimed 256-step shot, D0 0xFFFE0011; toward a player at 0xC0 from an
// unflipped picture, the muzzle of index 0x10 with dy as it is; with no player no shot,
// but the phase turns and the pause is loaded; refused by the window or the hold, the
// phase stays for the next try.
TEST(SwivelGun, PatternBAimedShot) {
    struct Case {
        const char* what;
        bool player;
        uint16_t x, hold;
        bool fires;
        uint8_t phase, count;
    };
    const Case cases[] = {
        {"aimed", true, 0x3000, 0, true, 0, 0x45},
        {"no player", false, 0x3000, 0, false, 0, 0x45},
        {"outside the wide window", true, 0x5000, 0, false, 1, 0x10},
        {"held", true, 0x3000, 1, false, 1, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GunStart s = of_type(GUN);
        s.player_x = 0x2800;   // lower x by 0x800 and lower y by 0x400: 0xC0 in 256 steps
        s.player_y = 0x0C00;
        s.player = c.player;
        gun_start(s);
        vxm_rig_w16(task() + 26, 0);
        vxm_rig_w8(task() + 35, 0x10);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w8(task() + 34, 1);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w16(w_bullet_hold, c.hold);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), 0);
        EXPECT_EQ(vxm_rig_r8(task() + 34) & 1, c.phase);
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.count);
        const VxmRigCall* f = first_call(p, FIRE_FINE);
        ASSERT_EQ(f != nullptr, c.fires);
        if (!f) continue;
        EXPECT_EQ(f->d[0], 0xFFFE0011u);
        EXPECT_EQ(f->d[1] & 0xFF, 0xC0u);
        EXPECT_EQ(f->d[2], muzzle_at(4, false, false));
        EXPECT_EQ(f->d[3], 0u);
        EXPECT_EQ(f->ret, 0x012EF2u);
        EXPECT_EQ(enemy_returns(p, DIR256), std::vector<uint32_t>{0x012EB6});
    }
}

// Colours 0x24, 0x37 after a plain hit; hp 0 lives; destroyed: the chain of 7, +16
// cleared and the speed raised by 8 for the explosion; exploding, every pass goes on
// past the explosion's frame timer with D4.b = byte +1.
TEST(SwivelGun, HitsDestructionAndExplosion) {
    struct Case {
        uint32_t bits, damage;
        uint8_t colour;
    };
    const Case cases[] = {{0, 0, 0x24}, {0x10, 3, 0x37}, {0x08, 1, 0x37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " " << c.damage);
        gun_start(of_type(GUN));
        if (c.bits) enemy_hit(part(), c.bits, c.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(calls_of(p, s23::KILL_CHAIN), 0);
        if (c.bits) { EXPECT_EQ(enemy_returns(p, s23::KILL_AWARD), std::vector<uint32_t>{0x012D9C}); }
    }
    gun_start(of_type(GUN));
    vxm_rig_w8(part() + 26, 5);
    enemy_hit(part(), 0x10, 4);
    enemy_watch(s23::CLEAR_ALL, part() + 16, 6);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    expect_destroyed(p, 7, 0x10, 0x012DAE, 13);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const uint8_t blast = (uint8_t)vxm_rig_r8(part() + 1);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        const VxmRigCall* advance = first_call(q, EXPLODE_ADVANCE);
        ASSERT_NE(advance, nullptr);
        EXPECT_EQ(advance->d[4] & 0xFF, blast);
        EXPECT_EQ(calls_of(q, s23::EXPLODE_STEP), 0);
        // MOVE.B 12, BPL.S 8, JMP 12.
        EXPECT_EQ(own_cycles(q, GUN_UPDATE, {EXPLODE_ADVANCE}), 32u);
        if (q.status == 0) break;
    }
}

// ---- the turrets -----------------------------------------------------------------------

// Turns on unfrozen passes 2, 4, ..., 100 (the slow turret 3, 6, ..., 150), none after
// the 50th; a turn with no player is used up and redraws the unchanged heading.
TEST(SwivelTurret, TurnPasses) {
    for (int type : {TWIN, SLOW}) {
        SCOPED_TRACE(type);
        const int every = type == TWIN ? 2 : 3;
        gun_start(of_type(type));
        vxm_rig_w16(part() + 8, 0x6000);   // never in view: no shots
        std::vector<int> turns, expected;
        int unfrozen = 0;
        for (int i = 1; i <= 170; ++i) {
            const bool frozen = i % 11 == 0;
            vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
            if (i == 40) enemy_player_absent(0);
            if (i == 60) enemy_player(0, 0x3000, 0x3000);
            const uint16_t dir = (uint16_t)vxm_rig_r8(part() + 27);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (!frozen && ++unfrozen % every == 0 && unfrozen <= 50 * every) expected.push_back(unfrozen);
            if (calls_of(p, s23::HOME)) {
                turns.push_back(unfrozen);
                EXPECT_EQ(enemy_returns(p, s23::HOME), std::vector<uint32_t>{type == TWIN ? 0x01302Cu : 0x01329Cu});
                if (i >= 40 && i < 60) { EXPECT_EQ(vxm_rig_r8(part() + 27), dir); }
                const uint16_t d = (uint16_t)vxm_rig_r8(part() + 27);
                const uint16_t step = (uint16_t)((d > 0x20 ? 0x100 - d : d) & 0x3C);
                EXPECT_EQ(vxm_rig_r16(part() + 28), step);
                EXPECT_EQ(vxm_rig_r16(part() + 4), 0x930Cu + 9 * step / 4);
            }
        }
        EXPECT_EQ(turns, expected);
        EXPECT_EQ(turns.size(), 50u);
        EXPECT_EQ(vxm_rig_r16(task() + 40), 0u);
    }
}

// Before the first turn the template's code and aim step are drawn and used by the
// shots (the template's aim step 0x10 here).
TEST(SwivelTurret, TemplatePictureBeforeTheFirstTurn) {
    GunStart s = of_type(TWIN);
    s.last = 0x00100000;
    gun_start(s);
    vxm_rig_w8(task() + 24, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(calls_of(p, s23::HOME), 0);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9000u);
    ASSERT_EQ(calls_of(p, s23::BULLET_FIRE), 3);
    EXPECT_EQ(first_call(p, s23::BULLET_FIRE)->d[2], muzzle_at(4, false, true));
    const VxmRigCall* sh = first_call(p, s23::SHADOW);
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(sh->d[2] & 0xFFFF, 0x9421u);
}

// The twin-barrel turret's fire: the countdown runs only in view (the first volley on
// the second unfrozen pass in view), a volley of three at the exact direction and one
// step either side (direction 0: 0, 0xFF, 0x01), the pair 64 in-view passes on with
// both barrels along the picture, the volley again 12 passes after the pair.
TEST(SwivelTurret, VolleyAndPairTimes) {
    gun_start(of_type(TWIN));
    vxm_rig_w16(task() + 40, 0);           // no turns: the template's aim step 0 stays
    player_direction(0);
    vxm_rig_w16(part() + 8, 0x5C00);       // outside the ground window: not yet in view
    std::vector<int> volleys, pairs;
    int in_view = 0;
    for (int i = 1; i <= 200; ++i) {
        if (i == 10) vxm_rig_w16(part() + 8, 0x1000);
        const bool frozen = i % 13 == 0;
        vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (!frozen && vxm_rig_r16(task() + 22)) ++in_view;
        const std::vector<uint8_t> dirs = fired_dirs(p, s23::BULLET_FIRE);
        if (dirs.size() == 3) {
            volleys.push_back(in_view);
            EXPECT_EQ(dirs, (std::vector<uint8_t>{0x00, 0xFF, 0x01}));
            for (const VxmRigCall& f : enemy_calls(p, s23::BULLET_FIRE)) {
                EXPECT_EQ(f.d[0], 0u);
                EXPECT_EQ(f.d[2], muzzle_at(0, false, true));
                EXPECT_EQ(f.d[3], 0u);
            }
            EXPECT_EQ(enemy_returns(p, s23::BULLET_FIRE), (std::vector<uint32_t>{0x0130B8, 0x0130C0, 0x0130C8}));
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0x40u);
        } else if (dirs.size() == 2) {
            pairs.push_back(in_view);
            EXPECT_EQ(enemy_returns(p, s23::BULLET_FIRE), (std::vector<uint32_t>{0x01314E, 0x013162}));
        } else {
            ASSERT_TRUE(dirs.empty());
        }
    }
    EXPECT_EQ(volleys, (std::vector<int>{2, 78, 154}));
    EXPECT_EQ(pairs, (std::vector<int>{66, 142}));
}

// The barrel pair: D0 0x00050000, the first bullet from barrel table 1's entry s, the
// second from table 2's, both at s, or at 0x100 - s with both dy negated under flip y
// (step 0x08 flipped: 0xF8).
TEST(SwivelTurret, BarrelPair) {
    struct Case {
        uint16_t step;
        bool flipped;
        uint8_t dir;
    };
    const Case cases[] = {{0x08, false, 0x08}, {0x08, true, 0xF8}, {0x20, false, 0x20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.flipped);
        gun_start(of_type(TWIN));
        vxm_rig_w16(task() + 40, 0);
        vxm_rig_w16(part() + 28, c.step);
        vxm_rig_w8(part() + 3, c.flipped ? 0x34 : 0x30);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w8(task() + 34, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> f = enemy_calls(p, s23::BULLET_FIRE);
        ASSERT_EQ(f.size(), 2u);
        for (int b = 0; b < 2; ++b) {
            EXPECT_EQ(f[b].d[0], 0x00050000u);
            EXPECT_EQ(f[b].d[1] & 0xFF, c.dir);
            EXPECT_EQ(f[b].d[2], barrel_at(b + 1, c.step / 4, c.flipped));
            EXPECT_EQ(f[b].d[3], 0u);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 24), 12u);
        EXPECT_EQ(vxm_rig_r8(task() + 34) & 1, 0u);
    }
}

// A volley with the picture flipped keeps the exact direction and negates only dy; with
// no player nothing flies but the pair is still 64 passes off; a due shot outside the
// visible window keeps its pattern.
TEST(SwivelTurret, VolleyCases) {
    struct Case {
        const char* what;
        bool player, flipped;
        uint16_t x;
        int bullets;
        uint8_t count, phase;
    };
    const Case cases[] = {
        {"flipped", true, true, 0x3000, 3, 0x40, 1},
        {"no player", false, false, 0x3000, 0, 0x40, 1},
        {"outside the visible window", true, false, 0x1BFF, 0, 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GunStart s = of_type(TWIN);
        s.player = c.player;
        gun_start(s);
        vxm_rig_w16(task() + 40, 0);
        vxm_rig_w16(part() + 28, 0x1C);
        vxm_rig_w8(part() + 3, c.flipped ? 0x34 : 0x30);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w8(task() + 24, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> f = enemy_calls(p, s23::BULLET_FIRE);
        ASSERT_EQ((int)f.size(), c.bullets);
        if (c.bullets) {
            EXPECT_EQ(f[0].d[1] & 0xFF, 1u);
            EXPECT_EQ(f[0].d[2], muzzle_at(7, true, true));
        }
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.count);
        EXPECT_EQ(vxm_rig_r8(task() + 34) & 1, c.phase);
        EXPECT_EQ(enemy_returns(p, s23::WINDOW_TEST), std::vector<uint32_t>{0x013074});
    }
}

// Colours 0x28 and 0x3B after a plain hit, hp 0 lives; destroyed: the chain of 0x12,
// +16 cleared and the speed raised by 8; exploding: straight to the explosion step.
TEST(SwivelTurret, HitsAndDestruction) {
    for (int type : {TWIN, SLOW}) {
        SCOPED_TRACE(type);
        const uint32_t shift = type == TWIN ? 0 : 0x270;
        gun_start(of_type(type));
        EnemyPass calm = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x28u);
        EXPECT_EQ(enemy_returns(calm, s23::OBJ_MOVE), std::vector<uint32_t>{0x012FB2 + shift});
        EXPECT_EQ(enemy_returns(calm, s23::GROUND_TEST), std::vector<uint32_t>{0x012FB8 + shift});
        enemy_hit(part(), 0x10, 3);
        EnemyPass hit = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x3Bu);
        EXPECT_EQ(hit.status & 0x8000, 0x8000u);
        EXPECT_EQ(enemy_returns(hit, s23::KILL_AWARD), std::vector<uint32_t>{0x012FDC + shift});
        vxm_rig_w8(part() + 26, 2);
        enemy_hit(part(), 0x08, 1);
        enemy_watch(s23::CLEAR_ALL, part() + 16, 6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        expect_destroyed(p, 0x12, 0x08, 0x012FEE + shift, 10);
        vxm_rig_w8(part() + 1, 0x86);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        const VxmRigCall* step = first_call(q, s23::EXPLODE_STEP);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->d[4] & 0xFF, 0x86u);
        EXPECT_EQ(own_cycles(q, update_of(type), {s23::EXPLODE_STEP}), 32u);
    }
}

// Every pass the part, on odd passes the overlay, then the shadow 0x9411 + s; frozen,
// only that.
TEST(SwivelTurret, DrawingAndFreeze) {
    for (int type : {TWIN, SLOW}) {
        for (int odd = 0; odd < 2; ++odd) {
            SCOPED_TRACE(testing::Message() << type << " " << odd);
            gun_start(of_type(type));
            vxm_rig_w16(part() + 28, 0x0C);
            vxm_rig_w8(part() + 3, 0x34);
            vxm_rig_w8(task() + 24, 1);
            vxm_rig_w16(w_frame_count, (uint16_t)odd);
            enemy_hit(part(), 0x10, 1);
            vxm_rig_w16(w_motion_freeze, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            ASSERT_EQ(p.staging_b.size(), odd ? 2u : 1u);
            EXPECT_EQ(p.staging_b[0].w[2], 0x9000u);
            if (odd) { EXPECT_EQ(p.staging_b[1].w[2], 0x935Du); }
            const VxmRigCall* sh = first_call(p, s23::SHADOW);
            ASSERT_NE(sh, nullptr);
            EXPECT_EQ(sh->d[1] & 0xFFFF, 0x3F34u);
            EXPECT_EQ(sh->d[2] & 0xFFFF, 0x941Du);
            EXPECT_EQ(sh->d[5] & 0xFFFF, 0x0202u);
            const uint32_t draw = type == TWIN ? 0x013162 : 0x013320;
            EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{draw + 6});
            EXPECT_EQ(enemy_returns(p, s23::OVERLAY), std::vector<uint32_t>{draw + 10});
            EXPECT_EQ(calls_of(p, s23::KILL_AWARD) + calls_of(p, s23::OBJ_MOVE) + calls_of(p, s23::BULLET_FIRE), 0);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0x10u);
            EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
            // MOVE.B 12, BPL.S 10, TST.W 16, BNE.W 10, the drawing with the overlay 122.
            EXPECT_EQ(own_cycles(p, update_of(type), {s23::SHADOW}), 170u);
        }
    }
}

// The slow turret's beat: a shot on the in-view passes whose frame count is a multiple
// of 16, at the direction snapped to a multiple of 4, D0 0x00030000, from the volley
// table's entry s.
TEST(SlowTurret, BeatAndSnap) {
    struct Case {
        uint16_t dir;
        uint8_t snapped;
    };
    const Case cases[] = {{0x1D, 0x1C}, {0x1E, 0x20}, {0x3F, 0x00}, {0x01, 0x00}, {0x02, 0x04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        gun_start(of_type(SLOW));
        vxm_rig_w16(task() + 40, 0);
        player_direction(c.dir);
        std::vector<int> shots;
        for (int i = 1; i <= 40; ++i) {
            const uint16_t frame = (uint16_t)vxm_rig_r16(w_frame_count);
            const bool frozen = frame == 32;
            vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            for (const VxmRigCall& f : enemy_calls(p, s23::BULLET_FIRE)) {
                shots.push_back(frame);
                EXPECT_EQ(f.d[0], 0x00030000u);
                EXPECT_EQ(f.d[1] & 0xFFFF, c.snapped);
                EXPECT_EQ(f.d[2], muzzle_at(0, false, true));
                EXPECT_EQ(f.ret, 0x013320u);
            }
        }
        EXPECT_EQ(shots, std::vector<int>{16});
    }
}

// Flipped at step 0x10 with the player at 0x2E: entry 0x10, dy negated, direction 0x30;
// entering the window on a beat pass fires on that pass; outside the visible window or
// with no player nothing.
TEST(SlowTurret, MuzzleWindowAndPlayer) {
    struct Case {
        const char* what;
        uint16_t y_before;    // the pass before the beat
        bool player, fires;
    };
    const Case cases[] = {
        {"in view from the beat pass", 0x5C00, true, true},
        {"in view before", 0x1000, true, true},
        {"no player", 0x1000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GunStart s = of_type(SLOW);
        s.player = c.player;
        gun_start(s);
        vxm_rig_w16(task() + 40, 0);
        vxm_rig_w16(part() + 28, 0x10);
        vxm_rig_w8(part() + 3, 0x34);
        player_direction(0x2E);
        vxm_rig_w16(part() + 8, c.y_before);
        vxm_rig_w16(w_frame_count, 15);
        EnemyPass before = enemy_pass(SLOT);
        ASSERT_EQ(before.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.y_before == 0x1000 ? 1u : 0u);
        vxm_rig_w16(part() + 8, 0x1000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* f = first_call(p, s23::BULLET_FIRE);
        ASSERT_EQ(f != nullptr, c.fires);
        EXPECT_EQ(enemy_returns(p, s23::WINDOW_TEST), std::vector<uint32_t>{0x0132DE});
        if (!f) continue;
        EXPECT_EQ(f->d[1] & 0xFFFF, 0x30u);
        EXPECT_EQ(f->d[2], muzzle_at(4, true, true));
        EXPECT_EQ(enemy_returns(p, s23::DIR), std::vector<uint32_t>{0x0132E6});
    }
    // Outside the visible window (x below 0x1C00) on a beat pass: no shot.
    gun_start(of_type(SLOW));
    vxm_rig_w16(part() + 6, 0x1BFF);
    vxm_rig_w16(w_frame_count, 16);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(p, s23::WINDOW_TEST), 1);
    EXPECT_EQ(calls_of(p, s23::DIR) + calls_of(p, s23::BULLET_FIRE), 0);
}

// ---- cycles and entries ----------------------------------------------------------------

TEST(SwivelUpdates, Cycles) {
    // The shared first steps, alive, unfrozen, in view, no hit: MOVE.B 12, BPL.S 10,
    // TST.W 16, BNE.W 12, two JSR 40, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10,
    // MOVEQ 4, MOVE.B 12, TST.W 16, BNE.W 12: 182.
    struct Case {
        const char* what;
        int type;
        void (*set)();
        int bullets;
        uint64_t cycles;
    };
    const Case cases[] = {
        // Tracking on an even pass, no shot due: MOVE.B 12, TST.W 12, BEQ.S 8, SUBQ.W 16,
        // JSR 20, BCS.S 8, BTST 20, BEQ.S 10, the picture with D7 104, CMPI.W 16,
        // BCS.W 12, SUBQ.B 16, BNE.W 10, the drawing 104.
        {"gun, tracking", GUN, [] { vxm_rig_w16(w_frame_count, 0); }, 0, 182 + 368},
        // Pattern A from step 0x10, no tracking left: MOVE.B 12, TST.W 12, BEQ.S 10, the
        // picture 104, CMPI.W 16, BCS.W 12, SUBQ.B 16, BNE.W 12, MOVE.B 16, JSR 20,
        // BCS.W 12, TST.W 16, BNE.W 12, BCHG 20, BNE.S 8, LEA 8, MOVE.B 4, the muzzle 82,
        // MOVE.L 12, MOVEQ 4, ADDQ.B 4, JSR 20, SUBQ.B 4, JSR 20, BRA.S 10, the drawing 104.
        {"gun, pattern A", GUN,
         [] {
             vxm_rig_w16(s23g::task() + 26, 0);
             vxm_rig_w8(s23g::task() + 35, 0x10);
             vxm_rig_w8(s23g::task() + 24, 1);
         },
         2, 182 + 570},
        // Pattern B toward 0xC0: as A to the BCHG, BNE.S 10, MOVE.B 20, JSR 20, BCS.S 8,
        // MOVE.W 4, CMPI.B 8, BLS.S 8, NEG.B 4, LSR.W 10, ANDI.W 8, the muzzle 82,
        // MOVE.L 12, MOVEQ 4, JSR 20, the drawing 104.
        {"gun, pattern B", GUN,
         [] {
             vxm_rig_w16(s23g::task() + 26, 0);
             vxm_rig_w8(s23g::task() + 35, 0x10);
             vxm_rig_w8(s23g::task() + 24, 1);
             vxm_rig_w8(s23g::task() + 34, 1);
             enemy_player(0, 0x2800, 0x0C00);
         },
         1, 182 + 612},
        // No turn due, no shot due: TST.W 12, BEQ.S 8, SUBQ.B 16, BCC.S 10, TST.W 12,
        // BEQ.W 12, SUBQ.B 16, BNE.W 10, the drawing with the overlay 122.
        {"twin, quiet", TWIN, [] {}, 0, 182 + 218},
        // The volley: to the turn test 46, TST.W 12, BEQ.W 12, SUBQ.B 16, BNE.W 12,
        // MOVE.B 20, JSR 20, BCS.W 12, MOVE.W 12, BCHG 20, BNE.W 12, JSR 20, BCS.S 8,
        // MOVEQ 4, LEA 8, the muzzle 82, MOVEQ 4, three JSR 60, SUBQ.B 4, ADDQ.B 4,
        // MOVE.B 16, BRA.W 10, the drawing 122.
        {"twin, volley", TWIN, [] { vxm_rig_w8(s23g::task() + 24, 1); }, 3, 182 + 46 + 490},
        // The pair: to the BCHG as the volley, BNE.W 10, MOVE.L 12, MOVEQ 4, two MOVE.L 36,
        // MOVE.B 4, BTST 16, BEQ.S 10, two barrels 72, two JSR 40, the drawing 122.
        {"twin, pair", TWIN,
         [] {
             vxm_rig_w8(s23g::task() + 24, 1);
             vxm_rig_w8(s23g::task() + 34, 1);
         },
         2, 182 + 46 + 462},
        // No turn due, no beat: TST.W 12, BEQ.S 8, SUBQ.B 16, BCC.S 10, TST.W 12, BEQ.S 8,
        // MOVEQ 4, AND.W 16, BNE.S 10, the drawing with the overlay 122.
        {"slow, quiet", SLOW, [] {}, 0, 182 + 218},
        // The beat: to the turn test 46, TST.W 12, BEQ.S 8, MOVEQ 4, AND.W 16, BNE.S 8,
        // JSR 20, BCS.S 8, JSR 20, BCS.S 8, ADDQ.W 4, ANDI.W 8, MOVE.L 12, MOVE.W 12,
        // LEA 8, the muzzle 82, MOVEQ 4, JSR 20, the drawing 122.
        {"slow, beat", SLOW, [] { vxm_rig_w16(w_frame_count, 16); }, 1, 182 + 46 + 376},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gun_start(of_type(c.type));
        c.set();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::BULLET_FIRE) + calls_of(p, FIRE_FINE), c.bullets);
        EXPECT_EQ(own_cycles(p, update_of(c.type), {s23::SHADOW}), c.cycles);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

TEST(GunEntries, EightEntriesDispatch) {
    for (uint32_t a : {KEEPER_INIT, KEEPER_UPDATE, GUN_INIT, GUN_UPDATE, TWIN_INIT, TWIN_UPDATE, SLOW_INIT,
                       SLOW_UPDATE}) {
        SCOPED_TRACE(a);
        EXPECT_NE(vxm_routine_lookup(a), nullptr);
        bool real = false;
        for (int i = 0; i < vxm_routine_info_count; ++i)
            if (vxm_routine_info[i].address == a) real = vxm_routine_info[i].real == 1;
        EXPECT_TRUE(real);
    }
}
