// The body movement of the auxiliary multi-part object: the patrol's wait, step counts,
// speed and waypoint loads with their wrap; the attack run's legs (chase point, arrival
// distances, the leg ends' fields), the cuts (no player, side parts lost once), the
// turning legs' speed rules and bit 3; world y around the measures; cycles.
// Motion is frozen where a case measures distances, so the body stays where it was put
// and the distances are exact (the steps follow the distances all the same).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t MOVES = 0x01FB5C;
constexpr uint32_t DIR_TO_POINT = 0x059A64, TURN = 0x059BEE, MOVE = 0x05968A, DIST = 0x059FE4;
constexpr uint32_t TARGET_PLAYER = 0x05A64A;
constexpr uint16_t WAYPOINTS[9][4] = {{0x3800, 0x2800, 40, 8},  {0x3000, 0x1800, 30, 10}, {0x4000, 0x3800, 20, 12},
                                      {0x3400, 0x3000, 50, 6},  {0x2C00, 0x2000, 10, 14}, {0x4400, 0x1C00, 60, 9},
                                      {0x3C00, 0x4000, 25, 11}, {0x2800, 0x2C00, 35, 7},  {0x4800, 0x2400, 45, 13}};

using namespace aux_fields;
uint32_t t16(uint32_t at) { return vxm_rig_r16(aux_record() + at); }
void tw16(uint32_t at, uint32_t v) { vxm_rig_w16(aux_record() + at, v); }

// The body at (x, y) on screen, frozen, the view at 0 (world y = y + 0x0A00), the task's
// target (tx, world ty), wait 0, limit `limit`, speed `speed`, legs `legs`, run `run`.
struct Setup {
    uint16_t x, y, tx, ty;
    uint16_t limit = 30;
    uint8_t speed = 0, legs = 0;
    uint16_t run = 0;
    uint16_t frame = 0;
};
void setup(const Setup& s) {
    aux_begin();
    aux_direct();
    enemy_motion_freeze(1);
    enemy_view(0, 0);
    w16(0, 6, s.x);
    w16(0, 8, s.y);
    w8(0, 26, s.speed);
    w8(0, 27, 0x11);
    w8(0, 31, s.legs);
    w8(0, 4, 2);
    tw16(32, s.tx);
    tw16(34, s.ty);
    tw16(36, 0);
    tw16(40, 16);
    tw16(42, s.limit);
    tw16(44, s.run);
    vxm_rig_w16(w_frame_count, s.frame);
}

}  // namespace

// The patrol's step count (64 below arrival, one step per 320 above it), the speed set
// to it within the limit, and y restored after the world-y measure.
TEST(AuxObjectPatrol, StepCountsAndSpeed) {
    struct Case {
        uint16_t dx;
        uint8_t speed_after;
        bool arrived;
    } const cases[] = {{63, 0x55, true}, {64, 1, false}, {383, 1, false}, {384, 2, false}, {703, 2, false},
                       {704, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        setup({.x = 0x3000, .y = 0x1600, .tx = (uint16_t)(0x3000 + c.dx), .ty = 0x2000, .speed = 0x55});
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 26), c.speed_after);
        EXPECT_EQ(r16(0, 8), 0x1600u);
        const auto measures = aux_calls(DIST);
        ASSERT_EQ(measures.size(), 1u);
        EXPECT_EQ(measures[0].d[2] & 0xFFFF, 0x3000u + c.dx);
        EXPECT_EQ(measures[0].d[3], 0x00002000u);
        EXPECT_EQ(t16(40), c.arrived ? 24u : 16u);
        if (c.arrived) {
            EXPECT_EQ(t16(32), WAYPOINTS[2][0]);
            EXPECT_EQ(t16(34), WAYPOINTS[2][1]);
            EXPECT_EQ(t16(36), WAYPOINTS[2][2]);
            EXPECT_EQ(t16(42), WAYPOINTS[2][3]);
        }
    }
}

// Above the limit the speed rises by one only on frames with frame AND 3 = 0, up to the
// limit; a wait holds everything (no measure, no turn) and counts down.
TEST(AuxObjectPatrol, SpeedRisesSlowlyAndWaitHolds) {
    struct Case {
        uint16_t frame;
        uint8_t speed, speed_after;
    } const cases[] = {{4, 0, 1}, {5, 0, 0}, {8, 2, 2}, {12, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000 + 2000, .ty = 0x2000, .limit = 2, .speed = c.speed,
               .frame = c.frame});
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 26), c.speed_after);
    }
    setup({.x = 0x3000, .y = 0x1600, .tx = 0x3100, .ty = 0x2000, .speed = 3});
    tw16(36, 2);
    ASSERT_EQ(aux_call(MOVES, 0), 0);
    EXPECT_EQ(t16(36), 1u);
    EXPECT_EQ(r8(0, 27), 0x11u);
    EXPECT_TRUE(aux_calls(DIST).empty());
    // The waypoint offset wraps from 72 to 0 after entry 8.
    setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000, .ty = 0x2000});
    tw16(40, 64);
    ASSERT_EQ(aux_call(MOVES, 0), 0);
    EXPECT_EQ(t16(40), 0u);
    EXPECT_EQ(t16(32), WAYPOINTS[8][0]);
    EXPECT_EQ(t16(42), WAYPOINTS[8][3]);
}

// Leg 1 aims at (player x + 0x1800 - 3 x (+24), player y) in screen terms; arrival within
// 320 ends it: the cross target along y (0x5800 at y <= 0x1E00, else 0xF800) from the
// body's x, wait 30, limit 18, speed 0; bit 6 below 0x1000.
TEST(AuxObjectRun, LegOneChasesAndEnds) {
    struct Case {
        uint16_t dx, y;
        bool arrived;
        uint16_t cross_y;
        uint8_t speed_after, legs_after;
    } const cases[] = {{319, 0x1E00, true, 0x5800, 0, 0x41},  {319, 0x1E01, true, 0xF800, 0, 0x41},
                       {320, 0x1E00, false, 0, 6, 0x40},      {0x0FFF, 0x1E00, false, 0, 30, 0x40},
                       {0x1000, 0x1E00, false, 0, 30, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SCOPED_TRACE(c.y);
        // Player at (0x2000, y), chase offset 0x100: the point x is 0x3500.
        setup({.x = (uint16_t)(0x3500 - c.dx), .y = c.y, .tx = 0x1234, .ty = 0x4321, .speed = 30, .run = 1});
        enemy_player(0, 0x2000, c.y);
        w16(0, 24, 0x0100);
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        const auto measures = aux_calls(DIST);
        ASSERT_EQ(measures.size(), 1u);
        EXPECT_EQ(measures[0].d[2] & 0xFFFF, 0x3500u);
        EXPECT_EQ(measures[0].d[3] & 0xFFFF, c.y);
        EXPECT_EQ(r8(0, 31), c.legs_after);
        EXPECT_EQ(r8(0, 26), c.speed_after);
        EXPECT_EQ(r16(0, 8), c.y);
        if (c.arrived) {
            EXPECT_EQ(t16(34), c.cross_y);
            EXPECT_EQ(t16(32), 0x3500u - c.dx);
            EXPECT_EQ(t16(36), 30u);
            EXPECT_EQ(t16(42), 18u);
        } else {
            EXPECT_EQ(t16(32), 0x1234u);
            EXPECT_EQ(t16(36), 0u);
        }
    }
}

// Cut short: no player in leg 1, or (once) a negative side-part count: bits 0, 1 and 6,
// the side point 0x3800 with y 0x5000 (direction <= 32) or 0, limit 20; speed and wait
// kept. With bit 4 already set a negative count cuts nothing (there the body, at its
// point, ends leg 3).
TEST(AuxObjectRun, CutShort) {
    struct Case {
        bool player;
        int8_t side_count;
        uint8_t legs, dir;
        bool cut;
        uint8_t legs_after;
        uint16_t side_y;
    } const cases[] = {{false, 2, 0x00, 32, true, 0x43, 0x5000}, {false, 2, 0x00, 33, true, 0x43, 0x0000},
                       {true, -1, 0x00, 10, true, 0x53, 0x5000}, {true, -1, 0x13, 10, false, 0x17, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.legs);
        setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000, .ty = 0x2000, .speed = 7, .legs = c.legs, .run = 1});
        enemy_player_absent(0);
        enemy_player_absent(1);
        if (c.player) enemy_player(0, 0x2000, 0x2000);
        w8(0, 4, (uint8_t)c.side_count);
        w8(0, 27, c.dir);
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 31), c.legs_after);
        EXPECT_EQ(r8(0, 26), 7u);
        if (c.cut) {
            EXPECT_EQ(t16(32), 0x3800u);
            EXPECT_EQ(t16(34), c.side_y);
            EXPECT_EQ(t16(42), 20u);
            EXPECT_TRUE(aux_calls(DIST).empty());
        }
    }
    EXPECT_EQ(aux_calls(TARGET_PLAYER).size(), 0u);
}

// Leg 2 (bit 0): straight at the task's point in world y; arrival ends it with the side
// point (0x3800, 0x5000 at y <= 0x1E00, else 0), wait 20, limit 26, speed 0, and the
// body turned at once toward that point in world terms.
TEST(AuxObjectRun, LegTwoEndsFacingTheSidePoint) {
    for (uint16_t y : {0x1E00, 0x2400}) {
        SCOPED_TRACE(y);
        setup({.x = 0x3000, .y = y, .tx = 0x3000, .ty = (uint16_t)(y + 0x0A00 + 300), .speed = 9, .legs = 0x01, .run = 1});
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 31), 0x43u);
        EXPECT_EQ(t16(32), 0x3800u);
        EXPECT_EQ(t16(34), y <= 0x1E00 ? 0x5000u : 0u);
        EXPECT_EQ(t16(36), 20u);
        EXPECT_EQ(t16(42), 26u);
        EXPECT_EQ(r8(0, 26), 0u);
        EXPECT_EQ(r16(0, 8), y);
        const auto dirs = aux_calls(DIR_TO_POINT);
        ASSERT_EQ(dirs.size(), 2u);
        EXPECT_EQ(dirs[1].d[2] & 0xFFFF, 0x3800u);
        EXPECT_EQ(dirs[1].d[3], y <= 0x1E00 ? 0x5000u : 0u);
        EXPECT_EQ(dirs[1].ret, 0x01FCDCu);
    }
}

// The turning legs: leg 3 arrives at a step count of 6 or below (below 1088), leg 4 at
// 0 (below 320) with bit 3 set below 0x1000; leg 3's end loads the waypoint's point and
// limit 16 (no wait), leg 4's ends the run and loads the next waypoint. The turn is made
// on even frames only.
TEST(AuxObjectRun, TurningLegsArriveAndEnd) {
    struct Case {
        uint8_t legs;
        uint16_t dx, frame;
        uint8_t legs_after;
        uint16_t run_after, waypoint_after;
        bool turned;
    } const cases[] = {{0x03, 1087, 0, 0x07, 1, 24, true}, {0x03, 1088, 1, 0x03, 1, 16, false},
                       {0x07, 319, 2, 0x07, 0, 24, true},  {0x07, 320, 2, 0x0F, 1, 16, true},
                       {0x07, 0x1000, 2, 0x07, 1, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.legs);
        SCOPED_TRACE(c.dx);
        setup({.x = 0x3000, .y = 0x1600, .tx = (uint16_t)(0x3000 + c.dx), .ty = 0x2000, .limit = 40, .speed = 1,
               .legs = c.legs, .run = 1, .frame = c.frame});
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 31), c.legs_after);
        EXPECT_EQ(t16(44), c.run_after);
        EXPECT_EQ(t16(40), c.waypoint_after);
        EXPECT_EQ(aux_calls(TURN).size(), c.turned ? 1u : 0u);
        if (c.legs == 0x03 && c.legs_after == 0x07) {
            EXPECT_EQ(t16(32), WAYPOINTS[2][0]);
            EXPECT_EQ(t16(34), WAYPOINTS[2][1]);
            EXPECT_EQ(t16(42), 16u);
            EXPECT_EQ(t16(36), 0u);
        }
        if (c.run_after == 0) {
            EXPECT_EQ(t16(36), WAYPOINTS[2][2]);
            EXPECT_EQ(t16(42), WAYPOINTS[2][3]);
        }
    }
}

// Turning speeds: within the limit the count only lowers the speed; above it the speed
// steps toward the limit on frames with frame AND 3 = 0 (leg 3) or AND 15 = 0 (leg 4).
TEST(AuxObjectRun, TurningSpeeds) {
    struct Case {
        uint8_t legs;
        uint16_t dx, limit, frame;
        uint8_t speed, speed_after;
    } const cases[] = {
        {0x03, 1400, 40, 1, 20, 10},  // count 10 below the speed 20
        {0x03, 1400, 40, 1, 5, 5},    // count 10 above the speed 5: kept
        {0x03, 3000, 4, 4, 9, 8},     // count above the limit: one toward 4
        {0x03, 3000, 4, 4, 2, 3},
        {0x03, 3000, 4, 5, 2, 2},
        {0x07, 3000, 4, 4, 2, 2},     // leg 4: only every sixteenth frame
        {0x07, 3000, 4, 16, 2, 3},
        {0x07, 3000, 4, 16, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        SCOPED_TRACE(c.frame);
        setup({.x = 0x3000, .y = 0x1600, .tx = (uint16_t)(0x3000 + c.dx), .ty = 0x2000, .limit = c.limit,
               .speed = c.speed, .legs = c.legs, .run = 1, .frame = c.frame});
        ASSERT_EQ(aux_call(MOVES, 0), 0);
        EXPECT_EQ(r8(0, 26), c.speed_after);
    }
}

// The return addresses of the patrol's calls, its count loop's check points and branch
// to the run, and a patrol frame's own cycles (wait 0, distance 500: three count turns,
// the speed set), worked out from the instruction times.
TEST(AuxObjectPatrol, ReturnsCheckPointsAndCycles) {
    setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000 + 500, .ty = 0x2000});
    vxm_rig_trace_check_points(0x01F998, 0x01FD0A);
    ASSERT_EQ(aux_call(MOVES, 0), 0);
    EXPECT_EQ(aux_calls(DIR_TO_POINT)[0].ret, 0x01FB92u);
    EXPECT_EQ(aux_calls(MOVE)[0].ret, 0x01FB9Cu);
    EXPECT_EQ(aux_calls(DIST)[0].ret, 0x01FBA6u);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x01FBB8, 0x01FBB8}));
    setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000 + 500, .ty = 0x2000, .run = 1});
    tw16(36, 1);
    vxm_rig_trace_check_points(0x01F998, 0x01FD0A);
    ASSERT_EQ(aux_call(MOVES, 0), 0);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x01FB60});
    setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000 + 500, .ty = 0x2000});
    EXPECT_EQ(enemy_call_own_cycles(MOVES, aux_record(), aux_part(0), {DIR_TO_POINT, MOVE, DIST}), 406u);
}

namespace {
struct CountLook {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
    uint32_t d1, d2;
    int n, z, v, c, x;
    bool operator==(const CountLook&) const = default;
};
std::vector<CountLook> count_looks;
uint64_t count_start, count_checks, count_gap;
CountLook count_look() {
    return {CPU.loop_pc, CPU.cycles - count_start, CPU.boundary_count - count_checks, CPU.d[1], CPU.d[2],
            CPU.flag_n, CPU.flag_z, CPU.flag_v, CPU.flag_c, CPU.flag_x};
}
void record_count_look() {
    count_looks.push_back(count_look());
    CPU.next_frame_cycle = CPU.cycles + count_gap;
}
}  // namespace

// The patrol's step count over 5000 (16 turns taken at 320 a step from -256, the 17th
// falls through: speed 16) with a stop at every check point, at the first check point
// 60 cycles or more after each stop, and with none: the taken turns passed together stop
// where the turns one by one stop, with the same registers and flags there and at the end.
TEST(AuxObjectPatrol, StepCountTurnsInOneStepStopWhereTheyStopOneByOne) {
    std::vector<CountLook> runs[3];
    const uint64_t gaps[3] = {1, 60, 0};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(gaps[r]);
        setup({.x = 0x3000, .y = 0x1600, .tx = 0x3000 + 5000, .ty = 0x2000});
        count_looks.clear();
        count_gap = gaps[r];
        count_start = CPU.cycles;
        count_checks = CPU.boundary_count;
        vxm_test_frame_hook = record_count_look;
        CPU.next_frame_cycle = CPU.cycle_limit = gaps[r] ? CPU.cycles + 1 : UINT64_MAX;
        const int rc = aux_call(MOVES, 0);
        vxm_test_frame_hook = nullptr;
        CPU.next_frame_cycle = CPU.cycle_limit = UINT64_MAX;
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(r8(0, 26), 16u);
        runs[r] = count_looks;
        runs[r].push_back(count_look());
    }
    int counted = 0;   // the stops, not the end's look
    for (size_t i = 0; i + 1 < runs[0].size(); ++i) counted += runs[0][i].loop_pc == 0x01FBB8;
    EXPECT_EQ(counted, 16);
    // The stops 60 cycles apart: from the one-by-one run, the first check point at or
    // after each limit.
    std::vector<CountLook> want;
    uint64_t limit = 1;
    for (size_t i = 0; i + 1 < runs[0].size(); ++i)
        if (runs[0][i].cycles >= limit) {
            want.push_back(runs[0][i]);
            limit = runs[0][i].cycles + 60;
        }
    want.push_back(runs[0].back());
    EXPECT_EQ(runs[1], want);
    EXPECT_EQ(runs[2].back(), runs[0].back());
}
