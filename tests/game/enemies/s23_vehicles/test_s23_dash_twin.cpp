// The dash-and-halt twin-gun vehicle's update, pass by pass through the generic object
// task: the speed steps of a dash, homing, the view rule, the picture and its aim step,
// the halts' volleys from both muzzles, the push-back, the end of a burst, four halts
// and the drive on, the calls' return addresses and the cycles of each path.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_twin_gun_run.h"
#include "support/game_rig.h"
#include "vxm_wram.h"

using namespace twin;

namespace {

// Halted with the volley due on the next pass, its burst's first volley when `first`,
// at aim step 8.
void due_volley(bool first) {
    vxm_rig_w8(task() + 28, 0);
    vxm_rig_w16(part() + 28, 0x08);
    vxm_rig_w8(task() + 24, 1);
    vxm_rig_w8(task() + 30, first ? 2 : 1);
    vxm_rig_w8(task() + 31, 2);
}

// A pass's speed (byte +26 of the part), braking flag (byte +34) and, when given, moving
// byte (+28); check_speed_rows runs passes (the part pinned after each) to the last row's
// and checks each row's pass.
struct SpeedRow {
    int pass;
    uint8_t speed, braking;
    int moving = -1;
};
template <size_t N>
void check_speed_rows(const SpeedRow (&rows)[N]) {
    size_t next = 0;
    for (int i = 1; i <= rows[N - 1].pass; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        pin();
        if (next < N && rows[next].pass == i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(vxm_rig_r8(part() + 26), rows[next].speed);
            EXPECT_EQ(vxm_rig_r8(task() + 34), rows[next].braking);
            if (rows[next].moving >= 0) {
                EXPECT_EQ(vxm_rig_r8(task() + 28), (uint32_t)rows[next].moving);
            }
            ++next;
        }
    }
    EXPECT_EQ(next, N);
}

}  // namespace

// From the script's speed 0: +1 on odd passes to 24 (pass 47), braking, -1 on odd
// passes to the halt on pass 95, none while halted; a frozen odd pass keeps the speed.
TEST(DashTwin, SpeedStepsOnOddUnfrozenPasses) {
    const SpeedRow rows[] = {{1, 1, 0, 0x40},  {2, 1, 0, 0x40},  {3, 2, 0, 0x40},  {46, 23, 0, 0x40},
                             {47, 24, 1, 0x40}, {48, 24, 1, 0x40}, {49, 23, 1, 0x40}, {94, 1, 1, 0x40},
                             {95, 0, 0, 0},     {96, 0, 0, 0},     {102, 0, 0, 0},
                             // the burst ends on pass 107; the next dash speeds up from 0
                             {108, 0, 0, 0x40}, {109, 1, 0, 0x40}, {120, 6, 0, 0x40}};
    start({});
    check_speed_rows(rows);

    start({});
    vxm_rig_w16(w_motion_freeze, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    vxm_rig_w16(w_motion_freeze, 0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 1u);
}

// A script speed of 30 climbs through 255 and 0 and starts braking only at 24.
TEST(DashTwin, ScriptSpeedAbove24ClimbsThrough255) {
    const SpeedRow rows[] = {{1, 31, 0}, {449, 255, 0}, {451, 0, 0}, {497, 23, 0}, {499, 24, 1}, {501, 23, 1}};
    Start s;
    s.script = {0xC0, 30, 0x05, 0x00};
    start(s);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 30u);
    check_speed_rows(rows);
}

// Homing only on the passes whose w_frame_count is a multiple of 16, one step each.
TEST(DashTwin, HomesOnPassesOfFrameCountsMultipleOf16) {
    start({});
    std::vector<int> homes;
    for (int i = 1; i <= 64; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        pin();
        if (calls_of(p, s23::HOME)) {
            homes.push_back(i);
            EXPECT_EQ(enemy_returns(p, s23::HOME), std::vector<uint32_t>{0x0126F8});
        }
        if (i == 16) { EXPECT_EQ(vxm_rig_r8(part() + 27), 4u); }   // from 5 toward 1
    }
    EXPECT_EQ(homes, (std::vector<int>{16, 32, 48, 64}));
}

// The view rule runs on dashing passes only: a halted vehicle outside is never ended.
TEST(DashTwin, ViewRuleOnlyWhileDashing) {
    struct Case {
        const char* what;
        bool halted;
        uint16_t y, in_view;
        bool alive;
        uint16_t in_view_after;
        int tests;
    };
    const Case cases[] = {
        {"dashing, in view, leaves", false, 0x5A00, 1, false, 1, 1},
        {"dashing, never in view", false, 0x5A00, 0, true, 0, 1},
        {"dashing, comes in", false, 0x59FF, 0, true, 1, 1},
        {"halted, in view, outside", true, 0x5A00, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start({});
        if (c.halted) vxm_rig_w8(task() + 28, 0);
        vxm_rig_w16(part() + 8, c.y);
        vxm_rig_w16(task() + 22, c.in_view);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ((p.status & 0x8000) != 0, c.alive);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.in_view_after);
        EXPECT_EQ(calls_of(p, s23::GROUND_TEST), c.tests);
        EXPECT_EQ(calls_of(p, s23::OBJ_MOVE), c.halted ? 0 : 1);
        if (c.tests) { EXPECT_EQ(enemy_returns(p, s23::GROUND_TEST), std::vector<uint32_t>{0x012704}); }
        if (!c.alive) {
            EXPECT_EQ(calls_of(p, s23::TASK_END), 1);
            EXPECT_EQ(vxm_rig_r8(part()), 1u);
        }
    }
}

// The picture turns one step toward the player on a dashing pass, then shows the turned
// direction folded and brought to the nearest aim step; the shadow follows the step.
TEST(DashTwin, PictureAimSteps) {
    const PictureCase cases[] = {
        {0x00, false, 0x00, 0x00, 0x9219, 0x30}, {0x01, false, 0x01, 0x00, 0x9219, 0x30},
        {0x02, false, 0x02, 0x04, 0x9222, 0x30}, {0x1E, false, 0x1E, 0x20, 0x9261, 0x30},
        {0x1F, false, 0x1F, 0x20, 0x9261, 0x30}, {0x20, false, 0x20, 0x20, 0x9261, 0x30},
        {0x21, false, 0x21, 0x20, 0x9261, 0x34}, {0x22, false, 0x22, 0x20, 0x9261, 0x34},
        {0x23, false, 0x23, 0x1C, 0x9258, 0x34}, {0x3F, false, 0x3F, 0x00, 0x9219, 0x34},
        {0x05, true, 0x04, 0x04, 0x9222, 0x30},  {0x3E, true, 0x3F, 0x00, 0x9219, 0x34},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.turret << " " << c.player);
        EnemyPass p = picture_pass({}, c);
        EXPECT_EQ(enemy_returns(p, s23::DIR), std::vector<uint32_t>{0x01279C});
        EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x0127A6});
        const VxmRigCall* sh = first_call(p, s23::SHADOW);
        ASSERT_NE(sh, nullptr);
        EXPECT_EQ(sh->d[3], 0x00003000u);   // both position words sign-extended
        EXPECT_EQ(sh->d[4], 0x00002000u);
        EXPECT_EQ(sh->d[5] & 0xFFFF, 0x0202u);
        ASSERT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[2], c.code);
        EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{0x0128FA});
    }
    // A negative position word comes sign-extended into the shadow's registers.
    start({});
    vxm_rig_w16(part() + 6, 0xFF00);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(first_call(p, s23::SHADOW)->d[3], 0xFFFFFF00u);
}

// A volley: type 3 from each muzzle of the burst's aim step (16-bit adds, y mirrored
// with the picture), at the burst's direction, no parent; two live bullets.
TEST(DashTwin, VolleyFromBothMuzzles) {
    struct Case {
        uint16_t step;
        bool flip;
        uint16_t y;
        uint8_t dir;
        uint32_t first, second;
    };
    const Case cases[] = {
        // entry 2: (0x180, -0x350) and entry 11: (0x2A0, -0x470)
        {0x08, false, 0x2000, 0x08, 0x31801CB0, 0x32A01B90},
        {0x08, true, 0x2000, 0x38, 0x31802350, 0x32A02470},
        // entry 8: (0x240, -0x410), entry 17: (0x360, -0x530)
        {0x20, true, 0x2000, 0x20, 0x32402410, 0x33602530},
        // entry 0: (0x140, -0x310), entry 9: (0x260, -0x430)
        {0x00, true, 0x2000, 0x00, 0x31402310, 0x32602430},
        // y wraps within its word: no borrow from x
        {0x00, false, 0x0400, 0x00, 0x314000F0, 0x3260FFD0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.flip << " " << c.y);
        start({});
        due_volley(true);
        vxm_rig_w16(part() + 8, c.y);
        vxm_rig_w16(part() + 28, c.step);
        vxm_rig_w8(part() + 3, c.flip ? 0x34 : 0x30);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<Shot> f = shots(p);
        ASSERT_EQ(f.size(), 2u);
        for (const Shot& s : f) {
            EXPECT_EQ(s.d0, 3u);
            EXPECT_EQ(s.d1, c.dir);
            EXPECT_EQ(s.d3, 0u);
        }
        EXPECT_EQ(f[0].d2, c.first);
        EXPECT_EQ(f[1].d2, c.second);
        EXPECT_EQ(f[0].ret, 0x012890u);
        EXPECT_EQ(f[1].ret, 0x0128A4u);
        EXPECT_EQ(vxm_rig_r8(task() + 36), c.dir);
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].type, 3u);
        EXPECT_EQ(b[0].dir, c.dir);
        EXPECT_EQ(b[0].position, c.first);
        EXPECT_EQ(b[1].position, c.second);
    }
}

// The first volley of two: drawn one speed-10 move back against the burst's direction
// 0x20 (direction 0: + (enemy_vx(10), enemy_vy(10))), the shadow and the position where
// they were; speed 10 and direction 0 stay through the countdown. The last volley ends
// the burst: speed 0, the body toward the player, a halt fewer, dashing again.
TEST(DashTwin, PushBackThenTheBurstsEnd) {
    start({});
    due_volley(true);
    vxm_rig_w16(part() + 28, 0x20);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[3], 0x3000u + enemy_vx(10));
    EXPECT_EQ(p.staging_b[0].w[4], 0x2000u + enemy_vy(10));
    EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3000u);
    EXPECT_EQ(vxm_rig_r16(part() + 8), 0x2000u);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 10u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 4u);
    const VxmRigCall* sh = first_call(p, s23::SHADOW);
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(sh->d[3], 0x3000u);
    EXPECT_EQ(sh->d[4], 0x2000u);
    EXPECT_EQ(enemy_returns(p, s23::OBJ_MOVE), std::vector<uint32_t>{0x0128C6});
    EXPECT_EQ(enemy_returns(p, s23::STAGING_OBJ), std::vector<uint32_t>{0x0128CC});
    EXPECT_TRUE(own_check_points(p).empty());
    for (int i = 0; i < 3; ++i) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_EQ(calls_of(q, s23::BULLET_FIRE), 0);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 10u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), 0u);
    }
    EnemyPass last = enemy_pass(SLOT);
    ASSERT_EQ(last.stop, 0);
    EXPECT_EQ(calls_of(last, s23::BULLET_FIRE), 2);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), PLAYER_DIR);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 3u);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 0x40u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 2u);
    EXPECT_EQ(enemy_returns(last, s23::DIR), std::vector<uint32_t>{0x0128F0});
    ASSERT_EQ(last.staging_b.size(), 1u);
    EXPECT_EQ(last.staging_b[0].w[3], 0x3000u);
}

// Under the bullet hold a due volley ends the burst without a shot; one not yet due
// only counts down.
TEST(DashTwin, BulletHoldEndsTheBurst) {
    for (uint8_t count : {1, 3}) {
        SCOPED_TRACE((int)count);
        start({});
        due_volley(true);
        vxm_rig_w8(task() + 24, count);
        vxm_rig_w8(task() + 30, 5);
        vxm_rig_w8(task() + 31, 5);
        vxm_rig_w8(part() + 26, 10);
        vxm_rig_w16(w_bullet_hold, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, s23::BULLET_FIRE), 0);
        const bool due = count == 1;
        EXPECT_EQ(vxm_rig_r8(task() + 24), due ? 4u : 2u);
        EXPECT_EQ(vxm_rig_r8(task() + 28), due ? 0x40u : 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 26), due ? 0u : 10u);
        EXPECT_EQ(vxm_rig_r16(task() + 32), due ? 3u : 4u);
        EXPECT_EQ(vxm_rig_r8(task() + 30), 5u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), due ? PLAYER_DIR : 5u);
    }
}

// The whole run from speed 0, two volleys a burst: the first volley 8 passes after the
// first halt, 4 after each later one, volleys 4 apart; four halts, then speed 24 for good.
TEST(DashTwin, FourHaltsThenDrivesOn) {
    start({});
    std::vector<int> volleys, halts;
    uint8_t moving = 0x40;
    for (int i = 1; i <= 560; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        pin();
        const int n = calls_of(p, s23::BULLET_FIRE);
        if (n) {
            EXPECT_EQ(n, 2) << i;
            volleys.push_back(i);
        }
        const uint8_t now = (uint8_t)vxm_rig_r8(task() + 28);
        if (moving && !now) halts.push_back(i);
        moving = now;
        if (i >= 467) {
            EXPECT_EQ(vxm_rig_r8(part() + 26), 24u) << i;
        }
    }
    EXPECT_EQ(halts, (std::vector<int>{95, 203, 307, 411}));
    EXPECT_EQ(volleys, (std::vector<int>{103, 107, 207, 211, 311, 315, 415, 419}));
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 0x40u);
}

// Colour 0x2B, or the award's 1 XOR 0x39 after a hit; hp 0 lives; a negative hp awards
// the chain's 8 points, clears +16 and explodes.
TEST(TwinGunHits, ColourAndDestruction) {
    struct Case {
        const char* what;
        uint32_t bits, damage;
        uint8_t colour;
        bool destroyed;
    };
    const Case cases[] = {
        {"no hit", 0, 0, 0x2B, false},
        {"player 1, hp 0 lives", 0x10, 3, 0x38, false},
        {"player 2", 0x08, 1, 0x38, false},
        {"destroyed", 0x10, 4, 0x11, true},
    };
    for (int type : {15, 16}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.what);
            Start s;
            s.type = type;
            start(s);
            if (c.bits) enemy_hit(part(), c.bits, c.damage);
            vxm_rig_w16(part() + 16, 0x1234);
            enemy_watch(s23::CLEAR_ALL, part() + 16, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (!c.destroyed) { EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour); }
            EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, c.destroyed ? 0x80u : 0u);
            EXPECT_EQ(calls_of(p, s23::KILL_CHAIN), c.destroyed ? 1 : 0);
            if (c.bits) {
                EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
                EXPECT_EQ(enemy_returns(p, s23::KILL_AWARD),
                          std::vector<uint32_t>{type == 15 ? 0x012728u : 0x0129BAu});
            }
            if (c.destroyed) {
                const VxmRigCall* chain = first_call(p, s23::KILL_CHAIN);
                EXPECT_EQ(chain->d[0], 8u);
                EXPECT_EQ(chain->d[1] & 0xFF, 0x10u);
                EXPECT_EQ(chain->ret, type == 15 ? 0x01273Au : 0x0129CCu);
                EXPECT_EQ(p.watched, std::vector<uint16_t>{0});
                EXPECT_EQ(calls_of(p, s23::SHADOW), 0);
            }
        }
    }
}

TEST(TwinGunHits, ExplodingGoesStraightToTheStep) {
    for (int type : {15, 16}) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        start(s);
        vxm_rig_w8(part() + 1, 0x85);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* step = first_call(p, s23::EXPLODE_STEP);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->d[4] & 0xFF, 0x85u);
        EXPECT_EQ(calls_of(p, s23::OBJ_MOVE) + calls_of(p, s23::SCRIPT_RUN) + calls_of(p, s23::GROUND_TEST), 0);
        // MOVE.B 12, BPL.S 8, JMP 12.
        EXPECT_EQ(own(p, type == 15 ? UPDATE15 : UPDATE16, {s23::EXPLODE_STEP}), 32u);
    }
}

// One pass of each path: the update's own cycles, worked out instruction by instruction.
TEST(DashTwin, CyclesPerPath) {
    struct Case {
        const char* what;
        int path;
        uint64_t cycles;
    };
    const Case cases[] = {
        // MOVE.B 12, BPL.S 10, TST.B 12, BEQ.S 8, MOVEQ 4, AND.W 16, BNE.S 10, two JSR 40,
        // BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10, MOVEQ 4, MOVE.B 12, TST.B 12,
        // BEQ.W 12, BTST 20, BEQ.S 10, MOVE.B 12, JSR 20, MOVE.B 12, JSR 20, MOVE.B 12,
        // the picture 104, BRA.W 10, JSR 20, the shadow 84.
        {"dashing, even pass", 0, 524},
        // To the halt's test 104, SUBQ.B 16, BNE.W 10, JSR 20, the shadow 84.
        {"halted, counting", 1, 234},
        // To the halt's test 104, SUBQ.B 16, BNE.W 12, MOVE.B 20, TST.W 16, BNE.W 12,
        // MOVE.B 12, CMP.B 12, BNE.S 8, MOVE.W 12, two MOVE.L 60, the direction 46, the
        // first muzzle 28 + 36, two MOVEQ 8, JSR 20, the second 36, JSR 20, SUBQ.B 16,
        // BEQ.S 8, the push-back 56, two JSR 40, MOVE.L 16, BRA.S 10, the shadow 84.
        {"first volley", 2, 708},
        // To CMP.B 204, BNE.S 10, the volley 148, SUBQ.B 16, BEQ.S 10, two MOVE.B 40,
        // CLR.B 16, SUBQ.W 16, MOVE.B 12, JSR 20, MOVE.B 12, JSR 20, the shadow 84.
        {"last volley", 3, 608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start({});
        vxm_rig_w16(w_frame_count, 2);
        if (c.path >= 1) due_volley(c.path == 2);
        if (c.path == 1) vxm_rig_w8(task() + 24, 3);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(own(p, UPDATE15, {s23::SHADOW}), c.cycles);
        EXPECT_TRUE(own_check_points(p).empty());
        if (c.path == 0) {
            EXPECT_EQ(enemy_returns(p, s23::OBJ_MOVE), std::vector<uint32_t>{0x0126FE});
        }
    }
}
