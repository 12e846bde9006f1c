// Large object G's movement: the dispatch and its table of branches, the default
// pattern's waypoints and speed bands, pattern 7's stages and modes, and the four orbits'
// target points and speed rule. Each call moves part 0 of a task record in scratch RAM;
// distances are set by placing part 0 off its target, with motion frozen where a test
// wants the distance exact after the move.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDispatch = 0x03CBF2, kDefault = 0x03CC1E, kChase = 0x03C71C;
constexpr uint32_t kOrbit[5] = {0, 0x03C984, 0x03CA44, 0x03CAE8, 0x03CB64};
constexpr uint32_t kDirToPoint64 = 0x059A64, kVelocity256 = 0x059980, kObjMove = 0x05968A,
                   kDistToPoint = 0x059FE4, kTargetPlayer = 0x05A64A, kTurnToward64 = 0x059BEE;
constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100, kProbe = ENEMY_SCRATCH + 0x800;
constexpr uint32_t kHatchFlags = kP0 + 7 * 32 + 1;
constexpr uint16_t kX = 0x2000, kY = 0x1000, kView = 0x0100;
constexpr uint16_t kShift = kView + 0x0A00;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// The task and its parts zeroed, part 0 at (kX, kY), the view at kView, the waypoints in
// the ROM, motion frozen unless `moving`, both players absent.
void arrange(bool moving = false) {
    enemy_begin();
    vxm_test_waypoints_for_large_g_patterns(vxm_program_rom);
    for (uint32_t a = kTask; a < kTask + 0x500; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w32(kTask + 6, kP0);
    vxm_rig_w16(kP0 + 6, kX);
    vxm_rig_w16(kP0 + 8, kY);
    vxm_rig_w16(kTask + 42, 8);
    vxm_rig_w16(w_view_y, kView);
    vxm_rig_w16(w_motion_freeze, moving ? 0 : 1);
}

int call(uint32_t entry) {
    CPU.a[5] = kTask;
    CPU.a[6] = kP0;
    return vxm_rig_call(entry);
}

// The real library's answers, from a probe record at (x, y).
uint8_t dir64(uint16_t x, uint16_t y, uint16_t tx, uint16_t ty) {
    vxm_rig_w16(kProbe + 6, x);
    vxm_rig_w16(kProbe + 8, y);
    CPU.a[6] = kProbe;
    CPU.d[2] = tx;
    CPU.d[3] = ty;
    EXPECT_EQ(vxm_rig_call(kDirToPoint64), 0);
    return (uint8_t)CPU.d[1];
}
std::pair<uint16_t, uint16_t> velocity256(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(kVelocity256), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}
std::pair<uint16_t, uint16_t> velocity64(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(0x0596C4), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}

uint16_t waypoint(uint32_t i, uint32_t word) { return (uint16_t)r16(G_WAYPOINTS + 8 * i + 2 * word); }

// The default pattern's (and pattern 7's point mode) target d to the right of part 0 in
// the shifted frame.
void target_ahead(uint16_t d) {
    vxm_rig_w16(kTask + 32, (uint16_t)(kX + d));
    vxm_rig_w16(kTask + 34, (uint16_t)(kY + kShift));
}

}  // namespace

TEST(LargeObjectGMovement, DispatchRunsTheTableEntryOfTheIndex) {
    struct Case {
        uint16_t index;
        uint32_t runs;          // the pattern routine entered
        bool back;              // the entry's branch is a check point
        uint64_t cycles;
    };
    // MOVE.W 12, two ADD.W 8, JMP d8(PC,D0.W) 14; the entry's branch 10; the hold's TST.W
    // 12, BEQ.S 8, SUBQ.W 16, RTS 16.
    const Case cases[] = {
        {0, kDefault, false, 96}, {1, kOrbit[1], true, 96}, {2, kOrbit[2], true, 96},
        {3, kOrbit[3], true, 96}, {4, kOrbit[4], true, 96}, {5, kDefault, false, 96},
        {6, kDefault, false, 96}, {7, kChase, true, 96},    {8, kDefault, false, 86},
        {0x4000, kDefault, false, 96},   // 4 x 0x4000 wraps to 0 in the word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        arrange();
        vxm_rig_w16(kTask + 46, c.index);
        vxm_rig_w16(kTask + 36, 5);
        CPU.d[0] = 0x12340000;
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x03C71C, 0x03CCC2);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(call(kDispatch), 0);
        EXPECT_EQ(CPU.cycles - c0, c.cycles);
        EXPECT_EQ(vxm_rig_entry_calls(c.runs), 1);
        EXPECT_EQ(r16(kTask + 36), 4u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF0000u, 0x12340000u);   // the upper word untouched
        const uint32_t entry = 0x03CBFE + 4 * (c.index & 0x3FFF);
        EXPECT_EQ(vxm_rig_check_points(), c.back ? std::vector<uint32_t>{entry} : std::vector<uint32_t>{});
    }
    for (auto [index, at] : {std::pair<uint16_t, uint32_t>{9, 0x03CC22}, {0xFFFF, 0x03CBFA}, {66, 0x03CD06}}) {
        SCOPED_TRACE(index);
        arrange();
        vxm_rig_w16(kTask + 46, index);
        EXPECT_EQ(call(kDispatch), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, at);
    }
}

TEST(LargeObjectGMovement, HoldTakesItsCallsFirst) {
    arrange();
    target_ahead(0x0400);
    vxm_rig_w16(kTask + 36, 2);
    vxm_rig_w8(kP0 + 27, 0x2A);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(call(kDefault), 0);
        EXPECT_EQ(r8(kP0 + 27), 0x2Au) << i;
    }
    EXPECT_EQ(r16(kTask + 36), 0u);
    ASSERT_EQ(call(kDefault), 0);
    EXPECT_EQ(r8(kP0 + 27), dir64(kX, kY + kShift, kX + 0x0400, kY + kShift));
}

TEST(LargeObjectGMovement, DefaultPatternSpeedsByBandAndArrivesWithinTheFirst) {
    struct Case {
        uint16_t d, cap;
        uint8_t speed;
        uint16_t frame;
        uint8_t speed_after;
    };
    const Case cases[] = {
        {0x0040, 8, 5, 0, 1},   {0x00FF, 8, 5, 0, 1},   {0x0100, 8, 5, 0, 2},  {0x01C0, 8, 5, 0, 3},
        {0x01C0, 3, 5, 1, 3},   // a band equal to the cap is taken
        {0x01C0, 2, 5, 0, 6},   // beyond the cap: one up on frames & 3 = 0, whatever side
        {0x01C0, 2, 5, 2, 5},   {0x01C0, 2, 2, 0, 2},  {0x01C0, 2, 0xFF, 4, 0},   // wraps through 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        SCOPED_TRACE(c.cap);
        arrange();
        target_ahead(c.d);
        vxm_rig_w16(kTask + 42, c.cap);
        vxm_rig_w8(kP0 + 26, c.speed);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(kDefault), 0);
        EXPECT_EQ(r8(kP0 + 26), c.speed_after);
        EXPECT_EQ(r16(kTask + 40), 0u);
        EXPECT_EQ(r16(kP0 + 8), kY);                  // frozen, and back out of the shifted frame
        EXPECT_EQ(CPU.d[7] & 0xFFFF, kShift);
    }
    // Within 0x40 (frozen: measured from where it stands): the waypoint at +40 loads, the
    // offset steps on and 72 turns to 0; the speed stays.
    for (uint16_t offset : {0, 64}) {
        SCOPED_TRACE(offset);
        arrange();
        target_ahead(0x003F);
        vxm_rig_w16(kTask + 40, offset);
        vxm_rig_w8(kP0 + 26, 7);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(kDefault), 0);
        const uint32_t i = offset / 8;
        EXPECT_EQ(r16(kTask + 32), waypoint(i, 0));
        EXPECT_EQ(r16(kTask + 34), waypoint(i, 1));
        EXPECT_EQ(r16(kTask + 36), waypoint(i, 2));
        EXPECT_EQ(r16(kTask + 42), waypoint(i, 3));
        EXPECT_EQ(r16(kTask + 40), offset == 64 ? 0u : offset + 8u);
        EXPECT_EQ(r8(kP0 + 26), 7u);
        EXPECT_EQ(r8(kP0 + 27), dir64(kX, kY + kShift, kX + 0x3F, kY + kShift));
        EXPECT_EQ(vxm_rig_returns_of(kDirToPoint64).front(), 0x03CC48u);
        EXPECT_EQ(vxm_rig_returns_of(kObjMove), std::vector<uint32_t>{0x03CC52});
        EXPECT_EQ(vxm_rig_returns_of(kDistToPoint), std::vector<uint32_t>{0x03CC5C});
    }
    // Unfrozen, y changes by the move alone.
    arrange(true);
    target_ahead(0x2000);
    vxm_rig_w8(kP0 + 26, 4);
    vxm_rig_w16(kTask + 42, 30);
    const uint8_t dir = dir64(kX, kY + kShift, kX + 0x2000, kY + kShift);
    const auto v = velocity64(4, dir);
    ASSERT_EQ(call(kDefault), 0);
    EXPECT_EQ(r16(kP0 + 6), (uint16_t)(kX + v.first));
    EXPECT_EQ(r16(kP0 + 8), (uint16_t)(kY + v.second));
}

TEST(LargeObjectGMovement, DefaultPatternArrivalCost) {
    arrange();
    target_ahead(0x003F);
    // TST.W 12, BEQ.S 10, MOVEM.W 24, MOVE.W abs 16, ADDI.W 8, ADD.W 16, MOVEM push 16,
    // three JSR 60, MOVE.B 12, MOVEM pop 20, SUB.W 16, MOVE.W #8, MOVEQ 4, one pass 24,
    // TST.W 4, BNE.S 8, LEA 12, ADDA.W 16, MOVE.L 24, two MOVE.W 32, ADDQ 16, CMPI 16,
    // BNE.S 10, RTS 16.
    EXPECT_EQ(enemy_call_own_cycles(kDefault, kTask, kP0, {kDirToPoint64, kObjMove, kDistToPoint}), 400u);
}

TEST(LargeObjectGMovement, ChaseSpeedsAndStagesByDistance) {
    struct Case {
        uint8_t flags;
        uint16_t d, cap;
        uint8_t speed;
        uint16_t frame;
        uint8_t flags_after, speed_after;
    };
    const Case cases[] = {
        // Direct, point mode: two steps a 0x100 beyond 0x40; inside 0x140 stage 2.
        {0x01, 0x0140, 8, 0, 0, 0x01, 2},  {0x01, 0x023F, 8, 0, 0, 0x01, 2}, {0x01, 0x0240, 8, 0, 0, 0x01, 4},
        {0x01, 0x0240, 3, 0, 1, 0x01, 0},  // beyond the cap only on even frames
        {0x01, 0x0240, 3, 0, 0, 0x01, 1},
        // Turning: one step a 0x100 from -2; up to 0x83F an arrival (stage 3).
        {0x03, 0x0840, 20, 10, 0, 0x03, 7},
        {0x03, 0x0100, 20, 10, 4, 0x03, 11},   // 0xFFFF: toward the cap every 4th frame
        {0x03, 0x0100, 20, 10, 5, 0x03, 10},  {0x03, 0x0100, 20, 30, 8, 0x03, 29}, {0x03, 0x0100, 20, 20, 8, 0x03, 20},
        // The last leg: arrivals only in 0x140-0x23F; within 0x1000 bit 3; every 16th frame.
        {0x07, 0x013F, 20, 10, 16, 0x0F, 11}, {0x07, 0x013F, 20, 10, 4, 0x0F, 10},
        {0x07, 0x0240, 20, 10, 0, 0x0F, 1},   {0x07, 0x0640, 20, 3, 0, 0x0F, 3},   // at or below the cap it only falls
        {0x07, 0x0640, 20, 9, 0, 0x0F, 5},    {0x07, 0x0FFF, 20, 10, 0, 0x0F, 10}, {0x07, 0x1000, 20, 10, 0, 0x07, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        SCOPED_TRACE(c.d);
        arrange();
        target_ahead(c.d);
        vxm_rig_w8(kP0 + 31, c.flags);
        vxm_rig_w16(kTask + 42, c.cap);
        vxm_rig_w8(kP0 + 26, c.speed);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), c.flags_after);
        EXPECT_EQ(r8(kP0 + 26), c.speed_after);
        EXPECT_EQ(r16(kP0 + 8), kY);
    }
}

TEST(LargeObjectGMovement, ChaseArrivalsTakeTheNextStage) {
    // Stage 2 from the direct point mode: a turning flight at (0x3800, 0x5000 or 0),
    // faced at once without a move.
    for (auto [y, ty] : {std::pair<uint16_t, uint16_t>{0x1E00, 0x5000}, {0x1E01, 0x0000}}) {
        SCOPED_TRACE(y);
        arrange(true);
        vxm_rig_w16(kP0 + 8, y);
        vxm_rig_w16(kTask + 32, kX + 0x013F);
        vxm_rig_w16(kTask + 34, (uint16_t)(y + kShift));
        vxm_rig_w8(kP0 + 31, 0x01);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), 0x03u);
        EXPECT_EQ(r16(kTask + 32), 0x3800u);
        EXPECT_EQ(r16(kTask + 34), ty);
        EXPECT_EQ(r16(kTask + 36), 20u);
        EXPECT_EQ(r16(kTask + 42), 20u);
        EXPECT_EQ(r8(kP0 + 26), 0u);
        EXPECT_EQ(r16(kP0 + 6), kX);                  // speed 0: no move
        EXPECT_EQ(r16(kP0 + 8), y);
        EXPECT_EQ(r8(kP0 + 27), dir64(kX, (uint16_t)(y + kShift), 0x3800, ty));
    }
    // Stage 3 from the turning flight: the next waypoint's target only, cap 16.
    arrange();
    target_ahead(0x083F);
    vxm_rig_w8(kP0 + 31, 0x03);
    vxm_rig_w16(kTask + 36, 0);
    vxm_rig_w16(kTask + 40, 24);
    ASSERT_EQ(call(kChase), 0);
    EXPECT_EQ(r8(kP0 + 31), 0x07u);
    EXPECT_EQ(r16(kTask + 32), waypoint(3, 0));
    EXPECT_EQ(r16(kTask + 34), waypoint(3, 1));
    EXPECT_EQ(r16(kTask + 36), 0u);
    EXPECT_EQ(r16(kTask + 42), 16u);
    EXPECT_EQ(r16(kTask + 40), 32u);
    // Stage 4 from the last leg, at both ends of its ring: every flag byte bit cleared,
    // the default pattern next, the full waypoint load.
    for (uint16_t d : {0x0140, 0x023F}) {
        SCOPED_TRACE(d);
        arrange();
        target_ahead(d);
        vxm_rig_w8(kP0 + 31, 0x9F);
        vxm_rig_w16(kTask + 46, 7);
        vxm_rig_w16(kTask + 40, 64);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), 0u);
        EXPECT_EQ(r16(kTask + 46), 0u);
        EXPECT_EQ(r16(kTask + 32), waypoint(8, 0));
        EXPECT_EQ(r16(kTask + 34), waypoint(8, 1));
        EXPECT_EQ(r16(kTask + 36), waypoint(8, 2));
        EXPECT_EQ(r16(kTask + 42), waypoint(8, 3));
        EXPECT_EQ(r16(kTask + 40), 0u);
    }
}

TEST(LargeObjectGMovement, ChasePlayerModeEndsInStageOneByItsY) {
    // Player mode aims at (player x + 0x1800 - part 0 +24, player y), unshifted; part 0
    // on that point arrives.
    const uint16_t px = 0x2400, timer = 0x0300;
    for (auto [y, ty] : {std::pair<uint16_t, uint16_t>{0x1E00, 0x5800}, {0x1E01, 0xF800}, {0x9000, 0x5800}}) {
        SCOPED_TRACE(y);
        arrange();
        enemy_player(0, px, y);
        vxm_rig_w16(kP0 + 24, timer);
        vxm_rig_w16(kP0 + 6, px + 0x1800 - timer);
        vxm_rig_w16(kP0 + 8, y);
        vxm_rig_w8(kP0 + 26, 9);
        CPU.d[7] = 0xFFFFFFFF;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), 0x01u);
        EXPECT_EQ(r16(kTask + 34), ty);
        EXPECT_EQ(r16(kTask + 32), (uint16_t)(px + 0x1800 - timer));
        EXPECT_EQ(r16(kTask + 36), 30u);
        EXPECT_EQ(r16(kTask + 42), 16u);
        EXPECT_EQ(r8(kP0 + 26), 0u);
        EXPECT_EQ(CPU.d[7], 0u);
        EXPECT_EQ(vxm_rig_returns_of(kTargetPlayer), std::vector<uint32_t>{0x03C764});
        EXPECT_EQ(vxm_rig_returns_of(kDirToPoint64), std::vector<uint32_t>{0x03C790});
        EXPECT_EQ(vxm_rig_returns_of(kObjMove), std::vector<uint32_t>{0x03C79A});
        EXPECT_EQ(vxm_rig_returns_of(kDistToPoint), std::vector<uint32_t>{0x03C7A4});
    }
}

TEST(LargeObjectGMovement, ChaseSetUpByTheCodeBitOrWithNoPlayer) {
    for (auto [dir, ty] : {std::pair<uint8_t, uint16_t>{0x20, 0x5000}, {0x21, 0x0000}}) {
        SCOPED_TRACE(dir);
        // Forced once by part 0 +4 bit 7: point and turning mode, no hold, speed kept.
        arrange();
        vxm_rig_w8(kP0 + 4, 0x80);
        vxm_rig_w8(kP0 + 27, dir);
        vxm_rig_w8(kP0 + 26, 6);
        vxm_rig_w16(kTask + 34, 0x1234);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), 0x13u);
        EXPECT_EQ(r16(kTask + 32), 0x3800u);
        EXPECT_EQ(r16(kTask + 34), ty);
        EXPECT_EQ(r16(kTask + 42), 20u);
        EXPECT_EQ(r16(kTask + 36), 0u);
        EXPECT_EQ(r8(kP0 + 26), 6u);
        EXPECT_EQ(r8(kP0 + 27), dir);
        // Once: the next call flies the turning mode toward the point.
        vxm_rig_w16(kTask + 32, 0x5555);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r16(kTask + 32), 0x5555u);
        // Player mode with nobody there: the same set-up.
        arrange();
        vxm_rig_w8(kP0 + 27, dir);
        ASSERT_EQ(call(kChase), 0);
        EXPECT_EQ(r8(kP0 + 31), 0x03u);
        EXPECT_EQ(r16(kTask + 34), ty);
    }
    // TST.W 12, BEQ.S 10, BTST 16, BNE.S 8, TST.B 12, BPL.S 10, BTST 16, BEQ.S 10, JSR 20,
    // BCS.W 10, ORI.B 20, two MOVE.W #16, CLR.W 16, CMPI.B 16, BHI.S 10, RTS 16.
    arrange();
    vxm_rig_w8(kP0 + 27, 0x21);
    EXPECT_EQ(enemy_call_own_cycles(kChase, kTask, kP0, {kTargetPlayer}), 234u);
}

TEST(LargeObjectGMovement, ChaseTurnsOneStepOnEvenFrames) {
    for (uint16_t frame : {6, 7}) {
        SCOPED_TRACE(frame);
        arrange();
        target_ahead(0x0900);
        vxm_rig_w8(kP0 + 31, 0x03);
        vxm_rig_w8(kP0 + 27, 0x30);
        vxm_rig_w16(w_frame_count, frame);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(kChase), 0);
        const uint8_t want = dir64(kX, kY + kShift, kX + 0x0900, kY + kShift);
        const uint32_t ahead = (want - 0x30u) & 63;
        const uint8_t turned = ahead == 0 ? 0x30 : ahead < 32 ? 0x31 : 0x2F;
        EXPECT_EQ(r8(kP0 + 27), frame & 1 ? 0x30u : turned);
        EXPECT_EQ(vxm_rig_returns_of(kTurnToward64), frame & 1 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x03C7FC});
        EXPECT_EQ(vxm_rig_returns_of(kDistToPoint), std::vector<uint32_t>{0x03C80C});
    }
}

namespace {

// An orbit's target point by hand: the offset of rc_velocity_256(S, 2 x frame byte) about
// the pattern's centre, y stretched by k; pattern 4's centre in the shifted frame.
std::pair<uint16_t, uint16_t> orbit_target(int pattern, uint8_t frame, uint16_t player_y, bool wide) {
    uint32_t speed = 0x60, k = 1;
    uint16_t cx = 0x3A00, cy = 0x1E00;
    if (pattern == 1) {
        speed = wide ? 0xFF : 0x60;
        k = wide ? 3 : 2;
        cx = 0x4C00;
        cy = player_y;
        if (wide) cy = cy < 0x0A00 ? 0x0A00 : cy >= 0x3200 ? 0x3200 : cy;
    } else if (pattern == 2) {
        speed = 0xF0;
        cy = (uint16_t)(player_y + (frame & 0x80 ? -0x2000 : 0x2000));
    } else if (pattern == 4) {
        cy = (uint16_t)(0x2800 - kShift);
    }
    const auto off = velocity256(speed, (uint8_t)(2 * frame));
    return {(uint16_t)(cx + off.first), (uint16_t)(cy + k * off.second)};
}

// Part 0 placed `d` to the left of the orbit's target, at rest.
void orbit_place(int pattern, uint8_t frame, uint16_t player_y, bool wide, uint16_t d) {
    enemy_player(0, 0x3000, player_y);
    vxm_rig_w8(kHatchFlags, wide ? 0x05 : 0x00);
    vxm_rig_w16(w_frame_count, 0x0300 | frame);
    const auto t = orbit_target(pattern, frame, player_y, wide);
    vxm_rig_w16(kP0 + 6, (uint16_t)(t.first - d));
    vxm_rig_w16(kP0 + 8, t.second);
}

}  // namespace

TEST(LargeObjectGMovement, OrbitsAimAtTheirPointAboutTheirCentre) {
    struct Case {
        int pattern;
        uint8_t frame;
        uint16_t player_y;
        bool wide;
    };
    const Case cases[] = {
        {1, 0x10, 0x2000, false}, {1, 0x23, 0x0500, true}, {1, 0x40, 0x3200, true}, {1, 0x51, 0x4000, true},
        {1, 0x05, 0x0500, false},   // unclamped without the flag
        {2, 0x7F, 0x2400, false}, {2, 0x80, 0x2400, false},   // the sides change with bit 7
        {3, 0x00, 0, false}, {3, 0x99, 0, false}, {4, 0x99, 0, false},
    };
    // On the point: speed 0 and direction 0; then the rounded step of two a pixel.
    const std::pair<uint16_t, uint8_t> distances[] = {{0, 0}, {0x3F, 0}, {0x40, 2}, {0xBF, 2}, {0xC0, 4}};
    for (const Case& c : cases) {
        for (auto [d, speed] : distances) {
            SCOPED_TRACE(c.pattern);
            SCOPED_TRACE(c.frame);
            SCOPED_TRACE(d);
            arrange(true);
            orbit_place(c.pattern, c.frame, c.player_y, c.wide, d);
            vxm_rig_w8(kP0 + 27, 0x3F);
            ASSERT_EQ(call(kOrbit[c.pattern]), 0);
            EXPECT_EQ(r8(kP0 + 26), speed);
            if (d == 0) { EXPECT_EQ(r8(kP0 + 27), 0u); }
        }
    }
}

TEST(LargeObjectGMovement, OrbitFourFollowsTheViewWhereThreeStands) {
    arrange(true);
    vxm_rig_w16(w_view_y, 0);
    orbit_place(3, 0x31, 0, false, 0);
    const uint16_t x = (uint16_t)r16(kP0 + 6), y = (uint16_t)r16(kP0 + 8);
    ASSERT_EQ(call(kOrbit[4]), 0);                  // with the view at 0 the same screen point
    EXPECT_EQ(r8(kP0 + 27), 0u);
    EXPECT_EQ(r8(kP0 + 26), 0u);
    vxm_rig_w16(w_view_y, 0x0040);
    vxm_rig_w16(kP0 + 6, x);
    vxm_rig_w16(kP0 + 8, (uint16_t)(y - 0x0040));   // 0x40 toward smaller y
    CPU.d[7] = 0xABCD0000;
    ASSERT_EQ(call(kOrbit[4]), 0);
    EXPECT_EQ(r8(kP0 + 26), 0u);
    EXPECT_EQ(r16(kP0 + 8), (uint16_t)(y - 0x0040));
    EXPECT_EQ(CPU.d[7], 0xABCD0A40u);               // w_view_y + 0x0A00, the upper word kept
}

TEST(LargeObjectGMovement, OrbitSpeedRuleBeyondTheCap) {
    struct Case {
        uint16_t cap;
        uint8_t speed, frame, speed_after;
    };
    // 0x400 off the point: the step is 16.
    const Case cases[] = {
        {16, 3, 0x10, 16},                 // equal to the cap: taken at once
        {4, 18, 0x10, 19}, {4, 18, 0x11, 18},   // beyond it: one up on even frame bytes only
        {4, 0xFF, 0x12, 0}, {4, 4, 0x12, 4},    // through 0xFF to 0, and it stops at the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        arrange();                                  // frozen: pattern 3 still steers and sets the speed
        orbit_place(3, c.frame, 0, false, 0x0400);
        vxm_rig_w16(kTask + 42, c.cap);
        vxm_rig_w8(kP0 + 26, c.speed);
        ASSERT_EQ(call(kOrbit[3]), 0);
        EXPECT_EQ(r8(kP0 + 26), c.speed_after);
    }
}

TEST(LargeObjectGMovement, OrbitsUnderFreezeAndTheirRegisters) {
    // Patterns 1 and 2 frozen: nothing at all changes; 3 and 4 steer and set the speed
    // with the position kept.
    for (int pattern = 1; pattern <= 4; ++pattern) {
        SCOPED_TRACE(pattern);
        arrange();
        orbit_place(pattern, 0x44, 0x2000, false, 0x0100);
        vxm_rig_w8(kP0 + 26, 1);
        vxm_rig_w8(kP0 + 27, 0x3F);
        const uint32_t x = r32(kP0 + 6);
        const uint8_t dir = dir64((uint16_t)(x >> 16), (uint16_t)x, (uint16_t)((x >> 16) + 0x0100), (uint16_t)x);
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
        CPU.a[0] = 0xA0A0A0A0;
        ASSERT_EQ(call(kOrbit[pattern]), 0);
        EXPECT_EQ(r32(kP0 + 6), x);
        if (pattern <= 2) {
            EXPECT_EQ(r8(kP0 + 26), 1u);
            EXPECT_EQ(r8(kP0 + 27), 0x3Fu);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << i;
            EXPECT_EQ(CPU.a[0], 0xA0A0A0A0u);
        } else {
            EXPECT_EQ(r8(kP0 + 26), 4u);              // 0x100 off: the step 4
            EXPECT_EQ(r8(kP0 + 27), dir);
            EXPECT_EQ(CPU.d[7], pattern == 3 ? 0x88888888u : 0x88880000u + kShift);
        }
    }
    // Unfrozen, 1 and 2 end with D7 = 0 and A0 the chosen player.
    for (int pattern = 1; pattern <= 2; ++pattern) {
        arrange(true);
        orbit_place(pattern, 0x44, 0x2000, false, 0x0100);
        CPU.d[7] = 0x77777777;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(kOrbit[pattern]), 0);
        EXPECT_EQ(CPU.d[7], 0u) << pattern;
        EXPECT_EQ(CPU.a[0], (uint32_t)w_player1) << pattern;
        const uint32_t base = pattern == 1 ? 0x03C9EA : 0x03CA8E;
        EXPECT_EQ(vxm_rig_returns_of(kTargetPlayer), std::vector<uint32_t>{pattern == 1 ? 0x03C99Eu : 0x03CA5Eu});
        EXPECT_EQ(vxm_rig_returns_of(kVelocity256), std::vector<uint32_t>{pattern == 1 ? 0x03C9BCu : 0x03CA72u});
        EXPECT_EQ(vxm_rig_returns_of(kDirToPoint64), std::vector<uint32_t>{base + 10});
        EXPECT_EQ(vxm_rig_returns_of(kObjMove), std::vector<uint32_t>{base + 20});
        EXPECT_EQ(vxm_rig_returns_of(kDistToPoint), std::vector<uint32_t>{base + 30});
    }
}

TEST(LargeObjectGMovement, OrbitCosts) {
    // Pattern 3 on its point: TST.W 12, BEQ.S 10, two MOVEQ 8, MOVE.B abs 16, ADD.B 4, JSR
    // 20, two ADDI.W 16, MOVEM push 16, JSR 20, MOVE.B 12, JSR 20, MOVEM pop 20, JSR 20,
    // MOVE.W #8, MOVEQ 4, one pass 24, CMP.W 12, BHI.S 8, MOVE.B 12, RTS 16.
    arrange();
    orbit_place(3, 0x20, 0, false, 0);
    const std::initializer_list<uint32_t> callees = {kVelocity256, kDirToPoint64, kObjMove, kDistToPoint};
    EXPECT_EQ(enemy_call_own_cycles(kOrbit[3], kTask, kP0, callees), 278u);
    // Pattern 4 the same, and its shift in (MOVE.W abs 16, ADDI.W 8, ADD.W 16) and out 16.
    arrange();
    orbit_place(4, 0x20, 0, false, 0);
    EXPECT_EQ(enemy_call_own_cycles(kOrbit[4], kTask, kP0, callees), 334u);
    // Patterns 1 and 2 frozen: TST.W 12, BEQ.S 10, TST.W abs 16, BNE.S 10, RTS 16.
    for (int pattern = 1; pattern <= 2; ++pattern) {
        arrange();
        EXPECT_EQ(enemy_call_own_cycles(kOrbit[pattern], kTask, kP0, {}), 64u) << pattern;
    }
}

TEST(LargeObjectGMovement, DistanceLoopsAtTheFarthestDistance) {
    // d = 0xC000 (0x8000 along both axes): 257, 192 and 385 passes, a check point at each
    // branch back.
    arrange();
    vxm_rig_w16(kTask + 32, kX + 0x8000);
    vxm_rig_w16(kTask + 34, (uint16_t)(kY + kShift + 0x8000));
    vxm_rig_trace_check_points(0x03C71C, 0x03CCC2);
    ASSERT_EQ(call(kDefault), 0);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(256, 0x03CC6E));
    vxm_rig_w8(kP0 + 31, 0x01);
    vxm_rig_trace_check_points(0x03C71C, 0x03CCC2);
    ASSERT_EQ(call(kChase), 0);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(191, 0x03C7B4));
    for (int pattern : {3, 4}) {
        arrange();
        orbit_place(pattern, 0x20, 0, false, 0);
        vxm_rig_w16(kP0 + 6, (uint16_t)(r16(kP0 + 6) + 0x8000));
        vxm_rig_w16(kP0 + 8, (uint16_t)(r16(kP0 + 8) + 0x8000));
        vxm_rig_trace_check_points(0x03C71C, 0x03CCC2);
        ASSERT_EQ(call(kOrbit[pattern]), 0);
        EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(384, pattern == 3 ? 0x03CB3Au : 0x03CBC8u)) << pattern;
    }
}

TEST(LargeObjectGMovement, EntriesAreTranslated) {
    for (uint32_t entry : {0x03CBF2u, 0x03CBFEu, 0x03CC02u, 0x03CC06u, 0x03CC0Au, 0x03CC0Eu, 0x03CC12u, 0x03CC16u,
                           0x03CC1Au, 0x03CC1Eu, 0x03C71Cu, 0x03C984u, 0x03CA44u, 0x03CAE8u, 0x03CB64u})
        EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
