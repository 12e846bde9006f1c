// The path twin-gun vehicle's update, pass by pass through the generic object task: the
// bursts' timing, the bullet hold, the push-back that leaves the script's motion as it
// was, a burst's fixed direction and muzzles, the picture's aim steps, frozen passes, the
// view rule, the calls' return addresses, the check points and the cycles of each path.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_twin_gun_run.h"
#include "support/game_rig.h"
#include "vxm_wram.h"

using namespace twin;

// The first volley 48 passes after the start, the others of a burst 4 apart, the next
// burst 48 after the last volley; a due volley under the hold waits 4 passes more.
TEST(PathTwin, BurstTiming) {
    struct Case {
        const char* what;
        uint16_t level_a, level_b;
        int hold;                 // the pass that finds w_bullet_hold set, or 0
        std::vector<int> volleys;
    };
    const Case cases[] = {
        {"two a burst", 0, 0, 0, {48, 52, 100, 104, 152, 156}},
        {"three a burst", 1, 1, 0, {48, 52, 56, 104, 108, 112, 160}},
        {"the first held", 0, 0, 48, {52, 56, 104, 108, 156, 160}},
        {"the second held", 1, 1, 52, {48, 56, 60, 108, 112, 116}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = type16();
        s.level_a = c.level_a;
        s.level_b = c.level_b;
        start(s);
        std::vector<int> volleys;
        for (int i = 1; i <= 160; ++i) {
            vxm_rig_w16(w_bullet_hold, i == c.hold ? 1 : 0);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            const std::vector<Shot> f = shots(p);
            if (f.empty()) continue;
            volleys.push_back(i);
            ASSERT_EQ(f.size(), 2u);
            EXPECT_EQ(f[0].d0, 5u);
            EXPECT_EQ(f[1].d0, 5u);
            EXPECT_EQ(f[0].ret, 0x012AA4u);
            EXPECT_EQ(f[1].ret, 0x012AB8u);
        }
        EXPECT_EQ(volleys, c.volleys);
    }
}

// The push-back draws the part one speed-10 move against the burst's direction 0x20
// (direction 0), then puts back the speed, direction and position the script left.
TEST(PathTwin, PushBackRestoresTheScriptsMotion) {
    struct Case {
        const char* what;
        std::vector<uint8_t> script;
        uint16_t motion;         // word +26 after the pass
        uint16_t x, y;           // after the pass
    };
    const Case cases[] = {
        {"standing", {0xC0, 0x07, 0x45, 0x00}, 0x0745, 0x3000, 0x2000},
        {"driving", {0xC0, 0x02, 0x00, 0x00}, 0x0200, (uint16_t)(0x3000 + enemy_vx(2)), (uint16_t)(0x2000 + enemy_vy(2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = type16();
        s.player = false;
        s.script = c.script;
        start(s);
        vxm_rig_w8(task() + 35, 0x20);
        vxm_rig_w8(task() + 24, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), 2);
        ASSERT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[3], (uint16_t)(c.x + enemy_vx(10)));
        EXPECT_EQ(p.staging_b[0].w[4], (uint16_t)(c.y + enemy_vy(10)));
        EXPECT_EQ(vxm_rig_r16(part() + 26), c.motion);
        EXPECT_EQ(vxm_rig_r16(part() + 6), c.x);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.y);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 30), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 4u);
        const VxmRigCall* sh = first_call(p, s23::SHADOW);
        ASSERT_NE(sh, nullptr);
        EXPECT_EQ(sh->d[3], c.x);
        EXPECT_EQ(sh->d[4], c.y);
        EXPECT_EQ(sh->d[2] & 0xFFFF, 0x93A5u + 0x20);
        std::vector<uint32_t> moves;   // the push-back's, beside the script's own move
        for (uint32_t r : enemy_returns(p, s23::OBJ_MOVE))
            if (r >= CODE_FROM && r < CODE_TO) moves.push_back(r);
        EXPECT_EQ(moves, std::vector<uint32_t>{0x012ADE});
        EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{0x012AE4});
        EXPECT_EQ(enemy_returns(p, s23::SCRIPT_RUN), std::vector<uint32_t>{0x012990});
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{0x012AEC});
    }
}

// A burst fires every volley from its first's direction and muzzles (a flipped one with
// its direction and y offsets negated), and its picture stands still while it runs.
TEST(PathTwin, BurstKeepsItsDirectionAndMuzzles) {
    struct Case {
        uint8_t turret;
        uint8_t dir;
        uint32_t first, second;
    };
    const Case cases[] = {
        // aim step 8: entries 2 and 11
        {0x08, 0x08, 0x31801CB0, 0x32A01B90},
        // 0x24 folds to aim step 0x1C under flip y: entries 7 (0x220, -0x3F0) and 16
        // (0x340, -0x510), y offsets negated, direction 0x24
        {0x24, 0x24, 0x322023F0, 0x33402510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.turret);
        Start s = type16();
        s.player = false;
        start(s);
        vxm_rig_w8(task() + 30, 3);    // three volleys a burst (the init gives two without a player)
        vxm_rig_w8(task() + 31, 3);
        vxm_rig_w8(task() + 35, c.turret);
        vxm_rig_w8(task() + 24, 1);
        std::vector<std::vector<Shot>> volleys;
        for (int i = 0; i < 9; ++i) {
            if (i == 1) {
                // The picture's state changed behind the burst's back.
                vxm_rig_w8(task() + 35, 0x30);
                vxm_rig_w16(part() + 28, 0x10);
                vxm_rig_w8(part() + 3, vxm_rig_r8(part() + 3) ^ 0x04);
            }
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (i >= 1) {
                EXPECT_EQ(calls_of(p, s23::DIR), 0) << i;
                EXPECT_EQ(vxm_rig_r16(part() + 28), 0x10u) << i;
            }
            const std::vector<Shot> f = shots(p);
            if (!f.empty()) volleys.push_back(f);
        }
        ASSERT_EQ(volleys.size(), 3u);
        for (const std::vector<Shot>& f : volleys) {
            ASSERT_EQ(f.size(), 2u);
            EXPECT_EQ(f[0].d1, c.dir);
            EXPECT_EQ(f[1].d1, c.dir);
            EXPECT_EQ(f[0].d2, c.first);
            EXPECT_EQ(f[1].d2, c.second);
        }
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x30u);
        EXPECT_EQ(vxm_rig_r8(task() + 30), 3u);
        EnemyPass after = enemy_pass(SLOT);
        EXPECT_EQ(calls_of(after, s23::DIR), 1);
    }
}

// The picture without type 15's +2: the folded direction's aim step rounded down.
TEST(PathTwin, PictureAimSteps) {
    const PictureCase cases[] = {
        {0x00, false, 0x00, 0x00, 0x9219, 0x30}, {0x03, false, 0x03, 0x00, 0x9219, 0x30},
        {0x1C, false, 0x1C, 0x1C, 0x9258, 0x30}, {0x1F, false, 0x1F, 0x1C, 0x9258, 0x30},
        {0x20, false, 0x20, 0x20, 0x9261, 0x30}, {0x21, false, 0x21, 0x1C, 0x9258, 0x34},
        {0x24, false, 0x24, 0x1C, 0x9258, 0x34}, {0x25, false, 0x25, 0x18, 0x924F, 0x34},
        {0x3D, false, 0x3D, 0x00, 0x9219, 0x34}, {0x3F, false, 0x3F, 0x00, 0x9219, 0x34},
        {0x05, true, 0x04, 0x04, 0x9222, 0x30},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.turret << " " << c.player);
        EnemyPass p = picture_pass(type16(), c);
        EXPECT_EQ(enemy_returns(p, s23::DIR), std::vector<uint32_t>{0x0129F2});
        EXPECT_EQ(enemy_returns(p, TURN), c.player ? std::vector<uint32_t>{0x0129FE} : std::vector<uint32_t>{});
        EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{0x012B06});
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{0x012B06});
    }
}

// Frozen: the hit and the view rule, the drawing; no turn, countdown or volley.
TEST(PathTwin, FrozenPassOnlyHitsViewsAndDraws) {
    start(type16());
    vxm_rig_w8(task() + 24, 1);
    vxm_rig_w8(task() + 35, 0x05);
    enemy_hit(part(), 0x10, 1);
    vxm_rig_w16(w_motion_freeze, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 0x05u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x38u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    EXPECT_EQ(calls_of(p, s23::KILL_AWARD), 1);
    EXPECT_EQ(calls_of(p, s23::GROUND_TEST), 1);
    EXPECT_EQ(calls_of(p, s23::DIR) + calls_of(p, TURN) + calls_of(p, s23::BULLET_FIRE), 0);
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(calls_of(p, s23::SHADOW), 1);
    EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{0x012B06});
}

// The view rule on every pass, also during a burst.
TEST(PathTwin, ViewRuleEveryPass) {
    struct Case {
        uint16_t y, in_view, burst_on;
        bool alive;
        uint16_t in_view_after;
    };
    const Case cases[] = {{0x5A00, 1, 1, false, 1}, {0x5A00, 0, 0, true, 0}, {0x59FF, 0, 1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.in_view << " " << c.burst_on);
        start(type16());
        vxm_rig_w16(part() + 8, c.y);
        vxm_rig_w16(task() + 22, c.in_view);
        vxm_rig_w16(task() + 26, c.burst_on);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ((p.status & 0x8000) != 0, c.alive);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.in_view_after);
        EXPECT_EQ(enemy_returns(p, s23::GROUND_TEST), std::vector<uint32_t>{0x012996});
        if (!c.alive) { EXPECT_EQ(vxm_rig_r8(part()), 1u); }
    }
}

// One pass of each path: the update's own cycles and its check point.
TEST(PathTwin, CyclesPerPath) {
    struct Case {
        const char* what;
        int path;
        uint64_t cycles;
        uint32_t check_point;
    };
    const Case cases[] = {
        // MOVE.B 12, BPL.S 10, two JSR 40, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10,
        // MOVEQ 4, MOVE.B 12, TST.W 16, BNE.W 12, TST.W 12, BNE.S 8, MOVE.B 12, JSR 20,
        // BCS.S 8, MOVE.B 12, JSR 20, MOVE.B 12, the picture 100, SUBQ.B 16, BNE.W 10,
        // JSR 20, BRA.W 10, the shadow 84.
        {"turning, counting", 0, 498, 0x012B06},
        // To the freeze test 142, BNE.W 10, JSR 20, BRA.W 10, the shadow 84.
        {"frozen", 1, 266, 0x012B06},
        // To the picture's end 358, SUBQ.B 16, BNE.W 12, MOVE.B 16, TST.W 16, BNE.W 12,
        // TST.W 12, BNE.S 8, MOVE.W 16, MOVE.W 12, two LEA 16, two MOVE.L 60, the
        // direction 46, the volley 148, SUBQ.B 16, BEQ.S 8, MOVE.W 12, the push-back 56,
        // two JSR 40, MOVE.W 12, MOVE.L 16, BRA.W 10, the shadow 84.
        {"first volley", 2, 1002, 0x012AEC},
        // To the burst test 166, BNE.S 10, SUBQ.B 16, BNE.W 12, MOVE.B 16, TST.W 16,
        // BNE.W 12, TST.W 12, BNE.S 10, the volley 148, SUBQ.B 16, BEQ.S 10, two MOVE.B
        // 40, CLR.W 16, JSR 20, BRA.W 10, the shadow 84.
        {"last volley", 3, 614, 0x012B06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(type16());
        vxm_rig_w8(task() + 35, 0x05);
        vxm_rig_w8(task() + 24, c.path >= 2 ? 1 : 5);
        if (c.path == 1) vxm_rig_w16(w_motion_freeze, 1);
        if (c.path == 3) {
            vxm_rig_w16(task() + 26, 1);
            vxm_rig_w8(task() + 30, 1);
        }
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(own(p, UPDATE16, {s23::SHADOW}), c.cycles);
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{c.check_point});
    }
}
