// The distance-keeping gun vehicle, pass by pass through the generic object task: its
// init, the body turn about 128 pixels from the player, the gun turn, the bursts, the
// shots put off outside the wide window or under the hold, path mode, freezing, hits,
// destruction, and the cycles and return addresses of its paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_gun_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23g;

namespace {

constexpr uint32_t kPosition = 0x30001000;   // the part after the path start
constexpr uint8_t kToPlayer = 1;             // the fixture's direction straight along +y

// Keeping mode (byte +31 0, the template's), heading and gun 5, the shot `count` passes
// off, an even pass next.
EnemyPass keeper(uint8_t count = 0x10, bool player = true, uint16_t player_y = 0x3000) {
    GunStart s;
    s.player = player;
    s.player_y = player_y;
    EnemyPass p = gun_start(s);
    vxm_rig_w8(task() + 24, count);
    vxm_rig_w16(w_frame_count, 0);
    return p;
}

}  // namespace

TEST(KeeperInit, CountsTemplateAndGun) {
    EnemyPass p = keeper();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status & 0x8000, 0x8000u);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x00001028u);
    EXPECT_EQ(vxm_rig_r32(task() + 26), 0x06060020u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 5u);            // the script's first frame
    EXPECT_EQ(vxm_rig_r8(task() + 35), 5u);
    EXPECT_EQ(vxm_rig_r32(part()), 0xA0002430u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), kPosition);
    EXPECT_EQ(enemy_returns(p, s23::PART_SETUP), std::vector<uint32_t>{0x012B18});
    EXPECT_EQ(enemy_returns(p, s23::PATH_START), std::vector<uint32_t>{0x012B2E});
    EXPECT_EQ(enemy_returns(p, s23::SCRIPT_RUN), std::vector<uint32_t>{0x012B34});
    const VxmRigCall* setup = first_call(p, s23::PART_SETUP);
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->a[0], KEEPER_TEMPLATE);
    EXPECT_EQ(setup->a[1], part());
    // LEA 8, MOVEA 4, JSR 20, LEA 8, two MOVE.L #,(A0)+ 40, two JSR 40, MOVE.B 20, RTS 16.
    EXPECT_EQ(own_cycles(p, KEEPER_INIT), 156u);
    EXPECT_TRUE(own_check_points(p).empty());
}

// From 0x2000 on the body turns a step toward the player, nearer away from him; the gun
// turns toward him either way and the picture shows the gun.
TEST(KeeperUpdate, BodyTurnsAboutTheDistance) {
    struct Case {
        uint16_t player_y;
        uint8_t dir;
    };
    const Case cases[] = {{0x3000, 4}, {0x2FFF, 6}, {0x1000 + 0x4000, 4}, {0x1000 + 0x0100, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_y);
        keeper(0x10, true, c.player_y);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 30), (uint32_t)(c.player_y - 0x1000));
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_EQ(vxm_rig_r8(task() + 35), 4u);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 4u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9273u);
        EXPECT_EQ(enemy_returns(p, DIST), std::vector<uint32_t>{0x012BF0});
        EXPECT_EQ(enemy_returns(p, s23::DIR), (std::vector<uint32_t>{0x012BFE, 0x012C22}));
        EXPECT_EQ(enemy_returns(p, TURN_TOWARD), std::vector<uint32_t>{0x012C1C});
        EXPECT_EQ(enemy_returns(p, TURN_STEP), std::vector<uint32_t>{0x012C34});
    }
}

// The bursts over unfrozen passes (every seventh pass frozen): seven shots four passes
// apart from pass 16, forty passes between bursts; after the 32nd keeping-mode shot (the
// fourth of the fifth burst) the body turns no more.
TEST(KeeperUpdate, BurstsAndTheEndOfTheBodyTurn) {
    keeper();
    std::vector<int> shots, dist_passes;
    int unfrozen = 0;
    for (int i = 1; i <= 360; ++i) {
        const bool frozen = i % 7 == 0;
        vxm_rig_w16(w_motion_freeze, frozen ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (frozen) {
            ASSERT_EQ(calls_of(p, s23::BULLET_FIRE) + calls_of(p, DIST) + calls_of(p, s23::OBJ_MOVE), 0);
            continue;
        }
        ++unfrozen;
        for (const VxmRigCall& f : enemy_calls(p, s23::BULLET_FIRE)) {
            shots.push_back(unfrozen);
            EXPECT_EQ(f.d[0], 0xFFFB0000u);
            EXPECT_EQ(f.d[1] & 0xFF, kToPlayer);
            EXPECT_EQ(f.d[2], kPosition);
            EXPECT_EQ(f.d[3], 0u);
            EXPECT_EQ(f.ret, 0x012CAEu);
        }
        if (calls_of(p, DIST)) dist_passes.push_back(unfrozen);
    }
    std::vector<int> expected;
    for (int burst = 0; burst < 5; ++burst)
        for (int k = 0; k < 7; ++k) expected.push_back(16 + 64 * burst + 4 * k);
    EXPECT_EQ(shots, expected);
    ASSERT_FALSE(dist_passes.empty());
    EXPECT_EQ(dist_passes.front(), 1);
    EXPECT_EQ(dist_passes.back(), 284);
    EXPECT_EQ(dist_passes.size(), 284u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
}

// With no player: while keep_left lasts the pass only draws; once it is 0 the gun turns
// toward the heading and the shot goes along it.
TEST(KeeperUpdate, NoPlayer) {
    keeper(1, false);
    vxm_rig_w8(task() + 35, 9);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 9u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9000u);
    EXPECT_EQ(calls_of(p, DIST), 1);
    EXPECT_EQ(calls_of(p, s23::DIR) + calls_of(p, TURN_STEP) + calls_of(p, s23::BULLET_FIRE), 0);
    EXPECT_EQ(calls_of(p, s23::SHADOW), 1);

    vxm_rig_w16(task() + 28, 0);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(calls_of(q, DIST), 0);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 8u);            // a step from 9 toward the heading 5
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x927Cu);   // aim step 8
    const VxmRigCall* f = first_call(q, s23::BULLET_FIRE);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->d[1] & 0xFF, 5u);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 5u);
}

// A due try outside the wide window or under the hold is put off by four passes and not
// counted; at the window's edges it fires.
TEST(KeeperShot, WindowAndHold) {
    struct Case {
        uint16_t x;
        bool hold;
        bool fires;
    };
    const Case cases[] = {{0x0BFF, false, false}, {0x5000, false, false}, {0x3000, true, false},
                          {0x0C00, false, true}, {0x4FFF, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.hold);
        keeper(1);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w16(w_bullet_hold, c.hold ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), c.fires ? 1 : 0);
        EXPECT_EQ(enemy_returns(p, WIDE_TEST), std::vector<uint32_t>{0x012C76});
        EXPECT_EQ(vxm_rig_r8(task() + 24), 4u);
        EXPECT_EQ(vxm_rig_r8(task() + 26), c.fires ? 5u : 6u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.fires ? 0x1Fu : 0x20u);
    }
}

// Path mode: the script drives, the picture shows the heading, the shot goes at the
// player (path-mode shots leave keep_left alone); with no player a due shot is dropped
// but counted, here the last of its burst.
TEST(KeeperPath, PictureAndShots) {
    struct Case {
        uint8_t dir;
        uint16_t step, code;
        uint8_t flips;
    };
    const Case cases[] = {{0x20, 0x20, 0x92B2, 0x30}, {0x21, 0x1C, 0x92A9, 0x34}, {0x3D, 0x00, 0x926A, 0x34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        GunStart s;
        s.last = 0x00000001;
        s.script = {c.dir, 0x00};
        gun_start(s);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w8(part() + 3, 0x3C);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, s23::SCRIPT_RUN), std::vector<uint32_t>{0x012B70});
        EXPECT_EQ(calls_of(p, s23::OBJ_MOVE) + calls_of(p, DIST), 0);
        EXPECT_EQ(vxm_rig_r16(part() + 28), c.step);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.flips);
        EXPECT_EQ(enemy_returns(p, s23::DIR), std::vector<uint32_t>{0x012C8C});
        const VxmRigCall* f = first_call(p, s23::BULLET_FIRE);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->d[1] & 0xFF, kToPlayer);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0x20u);
        const VxmRigCall* sh = first_call(p, s23::SHADOW);
        ASSERT_NE(sh, nullptr);
        EXPECT_EQ(sh->d[1] & 0xFFFF, 0x3F00u + c.flips);
        EXPECT_EQ(sh->d[2] & 0xFFFF, 0x93C9u + c.step);
        EXPECT_EQ(sh->d[3], 0x3000u);
        EXPECT_EQ(sh->d[4], 0x1000u);
        EXPECT_EQ(sh->d[5] & 0xFFFF, 0x0202u);
    }
    GunStart s;
    s.last = 0x00000001;
    s.player = false;
    gun_start(s);
    vxm_rig_w8(task() + 24, 1);
    vxm_rig_w8(task() + 26, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), 0);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 6u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0x28u);
}

// Frozen in keeping mode the pass only draws and the hit marks wait; on the path the
// script runs (standing still) and the hit is taken.
TEST(KeeperUpdate, Frozen) {
    for (bool path : {false, true}) {
        SCOPED_TRACE(path);
        GunStart s;
        s.last = path ? 1 : 0;
        gun_start(s);
        vxm_rig_w8(task() + 24, 1);
        enemy_hit(part(), 0x10, 1);
        vxm_rig_w16(w_motion_freeze, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::KILL_AWARD), path ? 1 : 0);
        EXPECT_EQ(calls_of(p, s23::GROUND_TEST), path ? 1 : 0);
        EXPECT_EQ(calls_of(p, s23::SCRIPT_RUN), path ? 1 : 0);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, path ? 0u : 0x10u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9000u);
        EXPECT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(calls_of(p, s23::SHADOW), 1);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

// Colours 0x2A, and 0x39 after a plain hit; hp 0 lives; a negative hp chains 7 points
// and explodes with +16 cleared and the speed kept.
TEST(KeeperUpdate, HitsAndDestruction) {
    struct Case {
        uint32_t bits, damage;
        uint8_t colour;
        bool destroyed;
    };
    const Case cases[] = {{0, 0, 0x2A, false}, {0x10, 3, 0x39, false}, {0x08, 1, 0x39, false}, {0x10, 4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " " << c.damage);
        keeper();
        vxm_rig_w8(part() + 2, 0x11);
        vxm_rig_w8(part() + 26, 5);
        if (c.bits) enemy_hit(part(), c.bits, c.damage);
        enemy_watch(s23::CLEAR_ALL, part() + 16, 6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        if (c.bits) { EXPECT_EQ(enemy_returns(p, s23::KILL_AWARD), std::vector<uint32_t>{0x012BAC}); }
        if (!c.destroyed) {
            EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
            EXPECT_EQ(calls_of(p, s23::KILL_CHAIN), 0);
            EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
            continue;
        }
        expect_destroyed(p, 7, 0x10, 0x012BBE, 5);
        EXPECT_EQ(calls_of(p, s23::SHADOW), 0);
        // Exploding: every later pass goes straight to the step. MOVE.B 12, BPL.S 8, JMP 12.
        vxm_rig_w8(part() + 1, 0x85);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        const VxmRigCall* step = first_call(q, s23::EXPLODE_STEP);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->d[4] & 0xFF, 0x85u);
        EXPECT_EQ(own_cycles(q, KEEPER_UPDATE, {s23::EXPLODE_STEP}), 32u);
    }
}

// Leaving the ground window after being in it ends the vehicle without award; before
// it has been in, it goes on.
TEST(KeeperUpdate, ViewRule) {
    struct Case {
        uint16_t y, in_view;
        bool alive;
    };
    const Case cases[] = {{0x59FF, 1, true}, {0x5A00, 1, false}, {0x5A00, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.in_view);
        keeper();
        vxm_rig_w16(part() + 8, c.y);
        vxm_rig_w16(task() + 22, c.in_view);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ((p.status & 0x8000) != 0, c.alive);
        EXPECT_EQ(calls_of(p, s23::KILL_AWARD), c.alive ? 1 : 0);
        EXPECT_EQ(enemy_returns(p, s23::GROUND_TEST), std::vector<uint32_t>{0x012B88});
        if (!c.alive) { EXPECT_EQ(vxm_rig_r8(part()), 1u); }
    }
}

// The update's own cycles on its main paths.
TEST(KeeperUpdate, Cycles) {
    // Keeping mode, the player far, no shot due, no hit: MOVE.B 12, BPL.S 10, TST.B 12,
    // BEQ.S 10, TST.W 16, BNE.W 12, two JSR 40, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8,
    // BEQ.S 10, MOVEQ 4, MOVE.B 12, TST.W 16, BNE.W 12, TST.B 12, BEQ.S 10, TST.W 12,
    // BEQ.S 8, JSR 20, BCS.W 12, MOVE.W 12, JSR 20, BCC.S 10, CMPI.W 16, BCC.S 10,
    // JSR 20, JSR 20, BCC.S 10, MOVE.B 4, MOVE.B 12, JSR 20, MOVE.B 12, the picture 100,
    // SUBQ.B 16, BNE.S 10, the drawing 104.
    keeper(0x10);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, KEEPER_UPDATE, {s23::SHADOW}), 674u);
    EXPECT_EQ(enemy_returns(p, s23::OBJ_MOVE), std::vector<uint32_t>{0x012B82});
    EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{0x012CC6});
    EXPECT_TRUE(own_check_points(p).empty());

    // The same with a shot: SUBQ.B 16, BNE.S 8, MOVE.B 16, JSR 20, BCS.S 8, TST.W 16,
    // BNE.S 8, TST.B 12, BEQ.S 10, MOVE.B 4, TST.W 12, BEQ.S 8, SUBQ.W 16, MOVE.L 16,
    // MOVE.L 12, MOVEQ 4, JSR 20, SUBQ.B 16, BCC.S 10, the drawing 104.
    keeper(1);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(calls_of(q, s23::BULLET_FIRE), 1);
    EXPECT_EQ(own_cycles(q, KEEPER_UPDATE, {s23::SHADOW}), 880u);

    // Path mode, no shot due: MOVE.B 12, BPL.S 10, TST.B 12, BEQ.S 8, JSR 20, BRA.S 10,
    // JSR 20, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10, MOVEQ 4, MOVE.B 12,
    // TST.W 16, BNE.W 12, TST.B 12, BEQ.S 8, MOVE.B 12, BRA.S 10, the picture 100,
    // SUBQ.B 16, BNE.S 10, the drawing 104.
    GunStart s;
    s.last = 1;
    gun_start(s);
    EnemyPass r = enemy_pass(SLOT);
    ASSERT_EQ(r.stop, 0);
    EXPECT_EQ(own_cycles(r, KEEPER_UPDATE, {s23::SHADOW}), 456u);

    // Frozen in keeping mode: MOVE.B 12, BPL.S 10, TST.B 12, BEQ.S 10, TST.W 16, BNE.W 10,
    // the drawing 104.
    keeper();
    vxm_rig_w16(w_motion_freeze, 1);
    EnemyPass f = enemy_pass(SLOT);
    ASSERT_EQ(f.stop, 0);
    EXPECT_EQ(own_cycles(f, KEEPER_UPDATE, {s23::SHADOW}), 174u);
}
