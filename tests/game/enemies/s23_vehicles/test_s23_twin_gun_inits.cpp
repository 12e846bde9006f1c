// The twin-gun vehicles' initialisers and the entries' dispatch: the volleys a burst by
// the larger level sum of the live players, the counters and flags, the start direction
// of the dashing vehicle, the path vehicle's first picture direction from where the
// cell's last user left it, the calls' return addresses and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_twin_gun_run.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_wram.h"

using namespace twin;

TEST(TwinGunInit, VolleysByTheLargerLevelSum) {
    struct Case {
        const char* what;
        int p1;                  // 0 absent, 1 present, 2 present but down
        uint16_t a1, b1;
        bool p2;
        uint16_t a2, b2;
        uint8_t volleys;
    };
    const Case cases[] = {
        {"sum 0", 1, 0, 0, false, 0, 0, 2},
        {"sum 1", 1, 1, 0, false, 0, 0, 2},
        {"sum 2", 1, 1, 1, false, 0, 0, 3},
        {"sum 3", 1, 2, 1, false, 0, 0, 3},
        {"sum 6", 1, 3, 3, false, 0, 0, 5},
        {"no player", 0, 0, 0, false, 0, 0, 2},
        {"player 1 down", 2, 3, 3, false, 0, 0, 2},
        {"player 2's sum the larger", 1, 1, 0, true, 3, 3, 5},
        {"player 2 alone, sum 2", 0, 0, 0, true, 2, 0, 3},
    };
    for (int type : {15, 16}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.what);
            Start s;
            s.type = type;
            s.player = c.p1 != 0;
            s.player_down = c.p1 == 2;
            s.level_a = c.a1;
            s.level_b = c.b1;
            s.player2 = c.p2;
            s.level2_a = c.a2;
            s.level2_b = c.b2;
            EnemyPass p = start(s);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(task() + 30), c.volleys);
            EXPECT_EQ(vxm_rig_r8(task() + 31), c.volleys);
        }
    }
}

// Type 15: the counters, the dash flags, four halts, speeding up; the start direction the
// script's, or toward the player when the mode byte is 0; the picture on it.
TEST(TwinGunInit, DashFieldsCallsAndCycles) {
    struct Case {
        uint8_t mode;
        uint8_t dir;
        std::vector<uint32_t> returns;   // of part setup, the level sum, path start, script, aim
        uint64_t cycles;
    };
    const Case cases[] = {
        // LEA 8, MOVEA 4, JSR 20, two MOVE.L 48, JSR 20, TST.W 4, BPL.S 10, LSR.W 8,
        // ADDQ.W 4, two MOVE.B 24, MOVE.W 16, CLR.B 16, two JSR 40, TST.B 12, BNE.S 10,
        // MOVE.B 20, RTS 16.
        {1, 5, {0x012664, 0x01267A, 0x01269C, 0x0126A2}, 280},
        // BNE.S 8 and JSR 20 for the aim.
        {0, PLAYER_DIR, {0x012664, 0x01267A, 0x01269C, 0x0126A2, 0x0126AE}, 298},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Start s;
        s.mode = c.mode;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x00000804u);
        EXPECT_EQ(vxm_rig_r32(task() + 26), 0x01014040u);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 4u);
        EXPECT_EQ(vxm_rig_r8(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_EQ(vxm_rig_r8(task() + 35), c.dir);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(part() + 8), 0x2000u);
        EXPECT_EQ(vxm_rig_r32(part()), 0xA0001130u);
        std::vector<uint32_t> rets;
        for (uint32_t a : {s23::PART_SETUP, PLAYERS_MAX, s23::PATH_START, s23::SCRIPT_RUN, AIM})
            for (uint32_t r : enemy_returns(p, a)) rets.push_back(r);
        EXPECT_EQ(rets, c.returns);
        const VxmRigCall* setup = first_call(p, s23::PART_SETUP);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->a[0], DASH_TWIN_TEMPLATE);
        EXPECT_EQ(setup->a[1], part());
        EXPECT_EQ(setup->a[6], part());
        EXPECT_EQ(own(p, INIT15), c.cycles);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

// Type 16: the counters, no burst; the picture's direction to the player from the cell's
// old position (0x3000, 0x5000), 0x20 with no player; the path start ends the init, and
// the script does not run yet.
TEST(TwinGunInit, PathFieldsCallsAndCycles) {
    struct Case {
        const char* what;
        bool player, old_cell;
        uint8_t turret;
        uint64_t cycles;
    };
    const Case cases[] = {
        // LEA 8, MOVEA 4, JSR 20, MOVE.L 24, CLR.W 16, JSR 20, TST.W 4, BPL.S 10, LSR.W 8,
        // ADDQ.W 4, two MOVE.B 24, MOVEQ 4, JSR 20, MOVE.B 12, JMP 12.
        {"from the old cell", true, true, (uint8_t)enemy_angle(4, 0), 190},
        // BPL.S 8 and MOVEQ 4 for the missing level sum.
        {"no player", false, true, 0x20, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = type16();
        s.player = c.player;
        s.old_cell = c.old_cell;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x00003030u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 35), c.turret);
        EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(part() + 8), 0x2000u);
        EXPECT_EQ(vxm_rig_r16(part() + 26), 0x0020u);   // the template's, until the script runs
        EXPECT_EQ(calls_of(p, s23::SCRIPT_RUN), 0);
        EXPECT_EQ(calls_of(p, s23::PATH_START), 1);
        std::vector<uint32_t> rets;
        for (uint32_t a : {s23::PART_SETUP, PLAYERS_MAX, s23::DIR})
            for (uint32_t r : enemy_returns(p, a)) rets.push_back(r);
        EXPECT_EQ(rets, (std::vector<uint32_t>{0x01292C, 0x01293E, 0x012958}));
        const VxmRigCall* setup = first_call(p, s23::PART_SETUP);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->a[0], PATH_TWIN_TEMPLATE);
        EXPECT_EQ(setup->a[1], part());
        const VxmRigCall* dir = first_call(p, s23::DIR);
        ASSERT_NE(dir, nullptr);
        EXPECT_EQ(dir->d[1] & 0xFF, 0x20u);
        EXPECT_EQ(own(p, INIT16, {s23::PATH_START}), c.cycles);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

TEST(TwinGunEntries, FourEntriesDispatch) {
    for (uint32_t a : {INIT15, UPDATE15, INIT16, UPDATE16}) {
        SCOPED_TRACE(a);
        EXPECT_NE(vxm_routine_lookup(a), nullptr);
        EXPECT_TRUE(s23::translated_entry(a));
    }
    // The shared shadow step is no entry of its own.
    EXPECT_EQ(vxm_routine_lookup(0x0128FA), nullptr);
}
