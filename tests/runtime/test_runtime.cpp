// The execution model: costs, check points, calls and returns that unwind, dispatch by
// address, frame marks, the level-1 interrupt and the reset re-entry.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "sample_routines.h"
#include "vxm_board.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"
#include "vxm_routines.h"
#include "vxm_test_hooks.h"

namespace {

std::vector<std::pair<int, std::string>> logged;
std::vector<uint64_t> frame_cycles;

void record_log(void*, int32_t level, const char* text) { logged.emplace_back(level, text); }
void record_frame() { frame_cycles.push_back(vxm_cpu.cycles); }

HostCallbacks log_host = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};

void poke32(uint32_t a, uint32_t v) {
    vxm_program_rom[a] = v >> 24;
    vxm_program_rom[a + 1] = v >> 16;
    vxm_program_rom[a + 2] = v >> 8;
    vxm_program_rom[a + 3] = v;
}

class Runtime : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(vxm_program_rom, 0, VXM_PROGRAM_ROM_SIZE);
        vxm_board_reset();
        vxm_cpu_reset();
        vxm_cpu.a[7] = 0x110000;
        vxm_cpu.sr = 0x27;
        vxm_host = &log_host;
        vxm_test_frame_hook = record_frame;
        vxm_test_override_clear();
        logged.clear();
        frame_cycles.clear();
        sample_body_runs = sample_after_call_runs = sample_reset_entries = 0;
    }
    void TearDown() override {
        vxm_host = nullptr;
        vxm_test_frame_hook = nullptr;
        vxm_vblank_irq = 0;
    }
};

TEST_F(Runtime, StraightLineCostsAndFlags) {
    vxm_cpu.flag_z = vxm_cpu.flag_v = vxm_cpu.flag_c = 1;
    ASSERT_EQ(vxm_test_call(0x010000), 0);
    EXPECT_EQ(vxm_cpu.cycles, 36u);
    EXPECT_EQ(vxm_bus_read16(0x100000), 0xC000u);
    EXPECT_EQ(vxm_cpu.flag_n, 1);
    EXPECT_EQ(vxm_cpu.flag_z + vxm_cpu.flag_v + vxm_cpu.flag_c, 0);
    EXPECT_EQ(vxm_cpu.boundary_count, 0u);
    EXPECT_EQ(vxm_cpu.pc, 0x010000u);
    EXPECT_EQ(vxm_cpu.a[7], 0x110000u);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
}

TEST_F(Runtime, DbraLoopRunsCountPlusOneTimesWithCheckPoints) {
    ASSERT_EQ(vxm_test_call(0x010010), 0);
    EXPECT_EQ(sample_body_runs, 4);
    EXPECT_EQ(vxm_bus_read16(0x100010), 4u);
    EXPECT_EQ(vxm_cpu.boundary_count, 3u);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x010018u);
    // MOVEQ 4, four ADDQ.W to memory of 20, three taken DBRA of 10, one expired of 14, RTS 16.
    EXPECT_EQ(vxm_cpu.cycles, 4u + 4 * 20 + 3 * 10 + 14 + 16);
    EXPECT_EQ(vxm_cpu.d[0] & 0xFFFF, 0xFFFFu);
}

TEST_F(Runtime, ReturnPastTheCallerUnwindsTheIntermediateRoutine) {
    ASSERT_EQ(vxm_test_call(0x010204), 0);
    EXPECT_EQ(sample_after_call_runs, 0);
    EXPECT_EQ(vxm_cpu.unwind_depth, 0);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
    EXPECT_EQ(vxm_cpu.a[7], 0x110000u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(Runtime, ReturnPastTheCallerUnwindsThroughATailBody) {
    ASSERT_EQ(vxm_test_call(0x010770), 0);
    EXPECT_EQ(vxm_cpu.d[1], 0x010750u);     // the tail body ran with its routine's entry
    EXPECT_EQ(sample_after_call_runs, 0);   // and left with its routine at the unwind
    EXPECT_EQ(vxm_cpu.unwind_depth, 0);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
    EXPECT_EQ(vxm_cpu.a[7], 0x110000u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(Runtime, ComputedCallsAndJumpsChargeTheirCostBeforeReadingTheTarget) {
    for (uint32_t routine : {0x010720u, 0x010730u}) {
        SCOPED_TRACE(routine);
        SetUp();
        vxm_bus_write32(SAMPLE_TABLE, 0x010310);
        ASSERT_EQ(vxm_test_call(routine), 0);
        EXPECT_EQ(vxm_bus_read16(0x100030), 1u);   // the target ran
        EXPECT_EQ(sample_target_read_cycles - sample_entry_cycles,
                  routine == 0x010720u ? 16u : 8u);   // JSR (An) 16, JMP (An) 8
    }
}

TEST_F(Runtime, JumpIntoALowerRoutineIsACheckPointThenItsTail) {
    const uint64_t boundaries = vxm_cpu.boundary_count;
    ASSERT_EQ(vxm_test_call(0x010740), 0);
    EXPECT_EQ(vxm_cpu.boundary_count, boundaries + 1);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x010742u);
    EXPECT_EQ(vxm_bus_read16(0x100000), 0xC000u);    // rc_t_move_rts ran as the tail
    EXPECT_EQ(vxm_cpu.cycles, 4u + 12 + 20 + 16);    // MOVEQ, JMP abs.L, MOVE.W, RTS
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
}

TEST_F(Runtime, ReturnToAnAddressNoCallPushed) {
    struct Case {
        uint32_t target;
        bool warns;
        int code;  // 0: the code there ran and returned; 2: nothing there
    };
    const Case cases[] = {
        {0x010310, true, 0},   // absent from the shadow stack: warning, nested dispatch
        {0x010100, false, 2},  // a known odd return of the sample manifest: no warning
        {0x123456, true, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        vxm_cpu.d[0] = c.target;
        EXPECT_EQ(vxm_test_call(0x010300), c.code) << std::hex << c.target;
        EXPECT_EQ(!logged.empty(), c.warns) << std::hex << c.target;
        if (c.warns) {
            char want[64];
            std::snprintf(want, sizeof want, "rts to unexpected address %06x", c.target);
            EXPECT_EQ(logged[0].first, FE_LOG_WARNING);
            EXPECT_EQ(logged[0].second, want);
        }
        if (c.code == 0) {
            EXPECT_EQ(vxm_bus_read16(0x100030), 1u);
        } else {
            EXPECT_EQ(vxm_untraced_target, c.target);
        }
    }
}

TEST_F(Runtime, ReturnAddressDeeperThanTheSearchIsUnexpected) {
    // 33 entries below the top: out of the search's reach.
    for (int i = 0; i < 40; ++i) vxm_cpu.shadow_stack[i] = 0x020000 + 2 * i;
    vxm_cpu.shadow_top = 40;
    vxm_cpu.shadow_stack[7] = 0x010310;  // 33 below the test call's own entry at 40
    vxm_cpu.d[0] = 0x010310;
    EXPECT_EQ(vxm_test_call(0x010300), 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].second, "rts to unexpected address 010310");
    EXPECT_EQ(vxm_cpu.unwind_depth, 0);

    // 32 below is still found, and unwinds.
    SetUp();
    for (int i = 0; i < 40; ++i) vxm_cpu.shadow_stack[i] = 0x020000 + 2 * i;
    vxm_cpu.shadow_top = 40;
    vxm_cpu.shadow_stack[8] = 0x010310;  // 32 below
    vxm_cpu.d[0] = 0x010310;
    EXPECT_EQ(vxm_test_call(0x010300), 0);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(vxm_cpu.shadow_top, 8);
    EXPECT_EQ(vxm_cpu.unwind_depth, 32);
}

TEST_F(Runtime, EmptyShadowStackReturnIsUnexpected) {
    vxm_cpu.a[7] -= 4;
    vxm_bus_write32(vxm_cpu.a[7], 0x123456);
    const int code = [] {
        if (int c = setjmp(vxm_run_env)) return c;
        vxm_rts_op();
        return 0;
    }();
    EXPECT_EQ(code, VXM_STOP_UNTRACED);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(vxm_untraced_target, 0x123456u);
}

TEST_F(Runtime, DispatchOfAddressesWithoutARoutineStops) {
    for (uint32_t a : {0x0052EBu, 0x01000622u, 0u, 0x010001u}) {
        SetUp();
        const int code = [a] {
            if (int c = setjmp(vxm_run_env)) return c;
            vxm_dispatch(a);
            return 0;
        }();
        EXPECT_EQ(code, VXM_STOP_UNTRACED) << std::hex << a;
        EXPECT_EQ(vxm_untraced_target, a);
    }
    // The sample manifest marks 0x010100 as a known odd return.
    EXPECT_EQ(vxm_is_known_odd_return(0x010100), 1);
    EXPECT_EQ(vxm_is_known_odd_return(0x01010100), 0);
    EXPECT_EQ(vxm_is_known_odd_return(0x010102), 0);
}

TEST_F(Runtime, UnwrittenRoutineStopsVisiblyFromADirectCall) {
    EXPECT_EQ(vxm_test_call(0x010710), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x010100u);
    EXPECT_EQ(vxm_routine_lookup(0x010100), &rc_010100);
}

TEST_F(Runtime, ComputedCallGoesThroughTheDispatcherAndOverrides) {
    vxm_cpu.a[0] = 0xFF010310;  // the top byte is not part of the address
    ASSERT_EQ(vxm_test_call(0x010700), 0);
    EXPECT_EQ(vxm_bus_read16(0x100030), 1u);
    EXPECT_EQ(vxm_cpu.jump_pc, 0x010700u);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);

    static int fake_runs;
    fake_runs = 0;
    vxm_test_override(0x010310, [] { ++fake_runs; vxm_rts_op(); });
    ASSERT_EQ(vxm_test_call(0x010700), 0);
    EXPECT_EQ(fake_runs, 1);
    EXPECT_EQ(vxm_bus_read16(0x100030), 1u);
}

TEST_F(Runtime, FrameMarkIsServicedAtTheFirstCheckPointPastIt) {
    vxm_cpu.d[7] = 10000;  // each pass: ADDQ.W to memory 20, SUBQ.L 8, BNE 10 = 38
    vxm_test_frame_hook = record_frame;
    ASSERT_EQ(vxm_test_call(0x010030), 0);
    ASSERT_EQ(frame_cycles.size(), 1u);
    EXPECT_EQ(frame_cycles[0], 7317u * 38);  // first multiple of 38 at or past 278016
    EXPECT_EQ(vxm_cpu.next_frame_cycle, 556032u);
    EXPECT_EQ(vxm_cpu.cycle_limit, 556032u);
}

TEST_F(Runtime, TenCycleCheckPointsCrossTheFrameMarkOnce) {
    // A BRA loop of 10 cycles that stops itself when the frame service has run.
    vxm_test_frame_hook = [] {
        frame_cycles.push_back(vxm_cpu.cycles);
        longjmp(vxm_run_env, VXM_STOP_HOST);
    };
    EXPECT_EQ(vxm_test_call(0x010020), VXM_STOP_HOST);
    ASSERT_EQ(frame_cycles.size(), 1u);
    EXPECT_EQ(frame_cycles[0], 278020u);
    EXPECT_EQ(vxm_cpu.next_frame_cycle, 556032u);
    EXPECT_EQ(vxm_cpu.boundary_count, 27802u);
}

TEST_F(Runtime, PendingInterruptIsEnteredAtTheNextCheckPoint) {
    poke32(0x64, 0x010500);
    vxm_cpu.sr = 0x20;  // mask 0
    vxm_cpu.flag_n = 1;
    vxm_cpu.flag_c = 1;
    vxm_vblank_irq = 1;
    vxm_cpu.cycle_limit = 0;
    vxm_cpu.d[7] = 2;
    ASSERT_EQ(vxm_test_call(0x010030), 0);
    EXPECT_EQ(vxm_bus_read16(0x100040), 1u);            // entered once, acknowledged
    EXPECT_EQ(vxm_bus_read16(0x100042) >> 8, 0x21u);    // runs with sr 0x21
    EXPECT_EQ(vxm_bus_read16(0x100044), 0x2000u);       // SR word before entry (SUBQ left 1: no flags)
    EXPECT_EQ(vxm_bus_read32(0x100046), 0u);             // the pushed return address
    EXPECT_EQ(vxm_cpu.sr, 0x20);                         // restored by RTE
    // Pass 1 with its taken BNE, the entry and the handler, pass 2, RTS.
    EXPECT_EQ(vxm_cpu.cycles, (20u + 8 + 10) + (44 + 20 + 20) + (20 + 8 + 8) + 16);
}

TEST_F(Runtime, InterruptEntryFrameAndCost) {
    poke32(0x64, 0x010500);
    vxm_cpu.sr = 0x20;
    vxm_cpu.flag_x = 1;
    vxm_cpu.flag_v = 1;
    vxm_vblank_irq = 1;
    vxm_cpu.cycles = 1000;
    vxm_cpu.cycle_limit = 1000;
    vxm_cpu.a[7] = 0x10F000;
    const int code = [] {
        if (int c = setjmp(vxm_run_env)) return c;
        vxm_boundary();
        return 0;
    }();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(vxm_bus_read16(0x100042) >> 8, 0x21u);
    EXPECT_EQ(vxm_bus_read16(0x100044), 0x2012u);
    EXPECT_EQ(vxm_bus_read32(0x100046), 0u);
    EXPECT_EQ(vxm_bus_read16(0x10F000 - 6), 0x2012u);
    EXPECT_EQ(vxm_cpu.a[7], 0x10F000u);
    EXPECT_EQ(vxm_cpu.cycles, 1000u + 44 + 20 + 20);
    EXPECT_EQ(vxm_cpu.cycle_limit, vxm_cpu.next_frame_cycle);
}

TEST_F(Runtime, UnacknowledgedSourceIsEnteredSixteenTimesPerBoundary) {
    poke32(0x64, 0x010520);
    vxm_cpu.sr = 0x20;
    vxm_vblank_irq = 1;
    vxm_cpu.cycle_limit = 0;
    const int code = [] {
        if (int c = setjmp(vxm_run_env)) return c;
        vxm_boundary();
        return 0;
    }();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(vxm_bus_read16(0x100040), 16u);
    EXPECT_EQ(vxm_cpu.cycles, 16u * (44 + 20 + 20));
}

TEST_F(Runtime, SrWriteOpensTheMaskAndEntryWaitsForTheCheckPoint) {
    poke32(0x64, 0x010500);
    vxm_cpu.sr = 0x27;
    vxm_vblank_irq = 1;
    vxm_test_frame_hook = [] { longjmp(vxm_run_env, VXM_STOP_HOST); };
    static uint64_t limit_after_write;
    // Stop at the first check point's boundary to look at the state the SR write left.
    struct Probe {
        static void run() {
            RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2000);
            limit_after_write = vxm_cpu.cycle_limit;
            EXPECT_EQ(vxm_bus_read16(0x100040), 0u);  // not entered at the write
            vxm_checkpoint(0x010544);
        }
    };
    ASSERT_EQ(vxm_test_call_fn(Probe::run), 0);
    EXPECT_EQ(limit_after_write, 16u);
    EXPECT_EQ(vxm_bus_read16(0x100040), 1u);  // entered at the check point
    EXPECT_EQ(vxm_cpu.cycles, 16u + 44 + 20 + 20);

    // With the mask at 7 nothing changes the limit.
    SetUp();
    vxm_vblank_irq = 1;
    vxm_irq_check();
    EXPECT_EQ(vxm_cpu.cycle_limit, VXM_FRAME_CYCLES);
}

TEST_F(Runtime, ShadowStackOverflowKeepsCallsPaired) {
    vxm_cpu.d[1] = 4200;
    vxm_cpu.a[7] = 0x110000;
    ASSERT_EQ(vxm_test_call(0x010400), 0);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
    EXPECT_EQ(vxm_cpu.unwind_depth, 0);
    EXPECT_EQ(vxm_cpu.a[7], 0x110000u);
    for (auto& l : logged) EXPECT_EQ(l.second.find("rts to unexpected"), std::string::npos);
}

TEST_F(Runtime, ReentryOfTheResetRoutineLeavesNoFramesBehind) {
    sample_reset_limit = 1000;
    const int code = [] {
        if (int c = setjmp(vxm_run_env)) return c;
        vxm_call_reset(rc_t_reset);
        return 0;
    }();
    EXPECT_EQ(code, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x010630u);
    EXPECT_EQ(sample_reset_entries, 1001);
    EXPECT_EQ(sample_reset_frames[1], sample_reset_frames[0]);
    EXPECT_EQ(sample_reset_shadow[1], sample_reset_shadow[0]);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
}

TEST(RuntimeTable, GeneratedTableListsEveryRoutine) {
    int real = 0, stubs = 0;
    for (int i = 0; i < vxm_routine_info_count; ++i) {
        const VxmRoutineInfo& r = vxm_routine_info[i];
        EXPECT_NE(vxm_routine_lookup(r.address), nullptr) << r.name;
        (r.real ? real : stubs)++;
        if (i) {
            EXPECT_LT(vxm_routine_info[i - 1].address, r.address);
        }
    }
    EXPECT_EQ(stubs, 2);
    EXPECT_GT(real, 10);
    EXPECT_EQ(vxm_routine_lookup(0x010000), &rc_t_move_rts);
    EXPECT_EQ(vxm_routine_lookup(0x010002), nullptr);
}

}  // namespace

namespace {
TEST_F(Runtime, ReentryAfterARunWasLeftStopsInsteadOfJumpingIntoAGoneFrame) {
    sample_reset_limit = 0;
    const int code = [] {
        if (int c = setjmp(vxm_run_env)) return c;
        vxm_call_reset(rc_t_reset);
        return 0;
    }();
    ASSERT_EQ(code, VXM_STOP_UNTRACED);
    vxm_reset_disarm();  // what the catcher of a stop does
    // A jump to the reset routine with no restart point armed: the run stops.
    EXPECT_EQ(vxm_test_call(0x010600), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x0052EAu);
}
}  // namespace

TEST_F(Runtime, NamedBranchShapesChargeBySizeAndCheckPointBackwardTargets) {
    struct Case {
        uint32_t d1;
        int stop;
        uint64_t cycles;
        uint32_t check_points;   // 0 or 1, at `loop_pc`
        uint32_t loop_pc;
        uint32_t d2;             // the tail body's mark, or 0
    };
    static const Case cases[] = {
        // TST 4, BEQ.S taken 10 (backward: a check point), RTS 16.
        {0, 0, 4 + 10 + 16, 1, 0x010802, 0},
        // BEQ.S not taken 8, BMI.W taken 10 (forward), the tail body's RTS 16.
        {0x8000, 0, 4 + 8 + 10 + 16, 0, 0, 0x010820},
        // BMI.W not taken 12, CMPI.W 8, BEQ.S taken 10: the run stops at the target.
        {2, VXM_STOP_UNTRACED, 4 + 8 + 12 + 8 + 10, 0, 0, 0},
        // BEQ.S not taken 8, BCS.S taken 10 back into rc_t_move_rts (MOVE.W 20, RTS 16).
        {1, 0, 4 + 8 + 12 + 8 + 8 + 10 + 20 + 16, 1, 0x01080E, 0},
        // BCS.S not taken 8, BRA.S 10 back into the tail body, RTS 16.
        {3, 0, 4 + 8 + 12 + 8 + 8 + 8 + 10 + 16, 1, 0x010810, 0x0107F0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d1);
        SetUp();
        vxm_cpu.d[1] = k.d1;
        vxm_cpu.d[2] = 0;
        vxm_cpu.loop_pc = 0;
        EXPECT_EQ(vxm_test_call(0x010800), k.stop);
        if (k.stop) {
            EXPECT_EQ(vxm_untraced_target, 0x010900u);
        }
        EXPECT_EQ(vxm_cpu.cycles, k.cycles);
        EXPECT_EQ(vxm_cpu.boundary_count, k.check_points);
        EXPECT_EQ(vxm_cpu.loop_pc, k.loop_pc);
        EXPECT_EQ(vxm_cpu.d[2], k.d2);
    }
}

TEST_F(Runtime, FoldedTwinsCheckPointAtTheRunningCopy) {
    for (uint32_t entry : {0x010A00u, 0x010A40u}) {
        SetUp();
        vxm_bus_write16(0x100050, 0);
        vxm_cpu.d[0] = 2;
        ASSERT_EQ(vxm_test_call(entry), 0);
        EXPECT_EQ(vxm_bus_read16(0x100050), 3u);
        EXPECT_EQ(vxm_cpu.boundary_count, 2u);
        EXPECT_EQ(vxm_cpu.loop_pc, entry + 6);
        EXPECT_EQ(vxm_cpu.cycles, 3u * 20 + 2 * 10 + 14 + 16);
    }
}

TEST_F(Runtime, WalkCallLeavesTheUnwindTestToTheCode) {
    ASSERT_EQ(vxm_test_call(0x010B10), 0);
    EXPECT_EQ(sample_after_call_runs, 1);   // the bookkeeping ran, the rest did not
    EXPECT_EQ(vxm_cpu.unwind_depth, 0);
    EXPECT_EQ(vxm_cpu.shadow_top, 0);
    EXPECT_EQ(vxm_cpu.a[7], 0x110000u);
}

TEST_F(Runtime, TableJumpEndsInTheEntryAndStopsOutsideTheTable) {
    vxm_cpu.d[1] = 1;
    ASSERT_EQ(vxm_test_call(0x010C00), 0);
    EXPECT_EQ(vxm_bus_read16(0x100030), 1u);           // rc_t_landing ran
    EXPECT_EQ(vxm_cpu.jump_pc, 0x010C00u);
    EXPECT_EQ(vxm_cpu.cycles, 14u + 20 + 16);           // JMP d8(PC,Xn), ADDQ.W, RTS
    SetUp();
    vxm_cpu.d[1] = 2;
    EXPECT_EQ(vxm_test_call(0x010C00), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x010C00u);
}

TEST_F(Runtime, FoldedBranchesChargeTheirSizesCost) {
    struct Case { uint32_t d1, d2; uint64_t cycles; uint32_t first, second; };
    static const Case cases[] = {
        // TST 4 each, BEQ.S taken 10 / not 8, BNE.W taken 10 / not 12, ADDQ.W abs 20, BRA 10, RTS 16.
        {0, 1, 4 + 10 + 4 + 10 + 10 + 16, 0, 0},
        {1, 0, 4 + 8 + 20 + 4 + 12 + 20 + 10 + 16, 1, 1},
    };
    for (const Case& k : cases) {
        SetUp();
        vxm_bus_write32(0x100060, 0);
        vxm_cpu.d[1] = k.d1;
        vxm_cpu.d[2] = k.d2;
        ASSERT_EQ(vxm_test_call(0x010D00), 0);
        EXPECT_EQ(vxm_cpu.cycles, k.cycles) << k.d1;
        EXPECT_EQ(vxm_bus_read16(0x100060), k.first);
        EXPECT_EQ(vxm_bus_read16(0x100062), k.second);
        EXPECT_EQ(vxm_cpu.boundary_count, 0u);
    }
}

TEST_F(Runtime, BranchesWrittenInPlaceChargeBySizeAndCheckPointBackwardOnes) {
    vxm_bus_write32(0x100070, 0);
    vxm_cpu.d[1] = 2;
    ASSERT_EQ(vxm_test_call(0x010E00), 0);
    EXPECT_EQ(vxm_bus_read16(0x100070), 4u);
    EXPECT_EQ(vxm_bus_read16(0x100072), 0u);
    // Two turns of MOVEQ 4, two ADDQ.W of 20, DBRA taken 10 and expired 14, SUBQ.W 4; the
    // BNE.S taken 10 then not 8; the forward BRA.S 10 and the RTS 16.
    EXPECT_EQ(vxm_cpu.cycles, 2u * (4 + 40 + 10 + 14 + 4) + 10 + 8 + 10 + 16);
    EXPECT_EQ(vxm_cpu.boundary_count, 3u);   // the two DBRAs and the BNE, not the BRA
    EXPECT_EQ(vxm_cpu.loop_pc, 0x010E08u);
}

TEST_F(Runtime, ForwardDbraThatClosesALoopIsACheckPoint) {
    vxm_bus_write16(0x100074, 0);
    vxm_cpu.d[0] = 2;
    vxm_cpu.d[2] = 0;
    ASSERT_EQ(vxm_test_call(0x010F00), 0);
    EXPECT_EQ(vxm_bus_read16(0x100074), 2u);
    // Two turns of DBRA taken 10, ADDQ.W 20, BRA.S 10; DBRA expired 14, JMP (xxx).L 12, RTS 16.
    EXPECT_EQ(vxm_cpu.cycles, 2u * (10 + 20 + 10) + 14 + 12 + 16);
    EXPECT_EQ(vxm_cpu.boundary_count, 4u);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x010F10u);
    EXPECT_EQ(vxm_cpu.d[2], 0x010F20u);   // the tail body ran
}

TEST_F(Runtime, BranchesWrittenInPlaceInTwinsCheckPointAtTheRunningCopy) {
    for (uint32_t entry : {0x011000u, 0x011040u}) {
        SetUp();
        vxm_bus_write16(0x100076, 0);
        vxm_cpu.d[1] = 2;
        ASSERT_EQ(vxm_test_call(entry), 0);
        EXPECT_EQ(vxm_bus_read16(0x100076), 4u);
        EXPECT_EQ(vxm_bus_read16(0x100000), 0xC000u);   // rc_t_move_rts ran
        // The loops as above, JMP (xxx).L 12, then MOVE.W 20 and RTS 16.
        EXPECT_EQ(vxm_cpu.cycles, 2u * (4 + 40 + 10 + 14 + 4) + 10 + 8 + 12 + 20 + 16);
        EXPECT_EQ(vxm_cpu.boundary_count, 4u);   // two DBRAs, the BNE and the JMP back
        EXPECT_EQ(vxm_cpu.loop_pc, entry + 0x10);
    }
}

TEST_F(Runtime, StatedLoopsChargeTheirLastTurnAsATakenOne) {
    vxm_bus_write16(0x100078, 0);
    vxm_cpu.d[1] = 2;
    vxm_cpu.d[2] = 0x12340003;
    ASSERT_EQ(vxm_test_call(0x011100), 0);
    EXPECT_EQ(vxm_bus_read16(0x100078), 2u);
    EXPECT_EQ(vxm_cpu.d[1], 0u);
    // MOVEQ 4; two ADDQ.W of 20, the DBRA taken 10 and falling through at 10; two SUBQ.W
    // of 4, the BNE.S taken 10 and falling through at 10; DBRA D2,* three taken turns of
    // 10 and the expiry 14; RTS 16.
    EXPECT_EQ(vxm_cpu.cycles, 4u + 2 * 20 + 10 + 10 + 2 * 4 + 10 + 10 + 3 * 10 + 14 + 16);
    EXPECT_EQ(vxm_cpu.boundary_count, 1u + 1 + 3);   // the taken turns only
    EXPECT_EQ(vxm_cpu.loop_pc, 0x011110u);
    EXPECT_EQ(vxm_cpu.d[2], 0x1234FFFFu);
}

// The same with every shortcut off: DBRA D2,* runs turn by turn, each taken turn its own
// check point, and ends in the same state.
TEST_F(Runtime, StatedLoopsEndAlikeWithEveryShortcutOff) {
    vxm_bus_write16(0x100078, 0);
    vxm_cpu.d[1] = 2;
    vxm_cpu.d[2] = 0x12340003;
    vxm_test_set_no_shortcuts(true);
    const uint64_t passes = vxm_one_step_passes;
    const int result = vxm_test_call(0x011100);
    const uint64_t passed = vxm_one_step_passes - passes;
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(passed, 0u);
    EXPECT_EQ(vxm_cpu.cycles, 4u + 2 * 20 + 10 + 10 + 2 * 4 + 10 + 10 + 3 * 10 + 14 + 16);
    EXPECT_EQ(vxm_cpu.boundary_count, 1u + 1 + 3);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x011110u);
    EXPECT_EQ(vxm_cpu.d[2], 0x1234FFFFu);
}

namespace {
int one_step_watched;
void watch_one_step(uint32_t, int, uint32_t) { ++one_step_watched; }
}  // namespace

// The one-step mechanism's three answers, by hand: 1000 cycles spent, turns of 110 cycles
// whose check point ends each turn. A check point at the limit itself is a boundary, so
// with the limit 330 cycles away two turns fit and with 331 three; none with the switch.
TEST_F(Runtime, OneStepTurnsBytesAndBookkeeping) {
    struct Case {
        const char* what;
        uint64_t limit;   // cycles from 1000
        bool off;
        uint64_t turns, room;
    };
    const Case cases[] = {
        {"the third check point at the limit", 330, false, 2, 329},
        {"the third check point one cycle below it", 331, false, 3, 330},
        {"no turn: the first check point past the limit", 100, false, 0, 99},
        {"the limit reached already", 0, false, 0, 0},
        {"the shortcuts off", 331, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_cpu.cycles = 1000;
        vxm_cpu.cycle_limit = 1000 + c.limit;
        vxm_test_set_no_shortcuts(c.off);
        EXPECT_EQ(vxm_one_step_turns(110), c.turns);
        EXPECT_EQ(vxm_one_step_room(), c.room);
        EXPECT_EQ(vxm_one_step_fits(330), !c.off && c.limit > 330);
        vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    }

    // The bytes: inside work RAM's page, not across its end, not while a write watch or a
    // trace is on or the shortcuts are off; sprite RAM is plain too, the tile maps not.
    vxm_test_set_no_shortcuts(false);
    EXPECT_EQ(vxm_one_step_bytes(0x10FFFE, 2), vxm_work_ram + 0xFFFE);
    EXPECT_EQ(vxm_one_step_bytes(0xFF10FFFE, 2), vxm_work_ram + 0xFFFE);   // 24 bits
    EXPECT_EQ(vxm_one_step_bytes(0x10FFFE, 3), nullptr);
    EXPECT_EQ(vxm_one_step_bytes(0x400010, 16), vxm_sprite_ram + 0x10);
    EXPECT_EQ(vxm_one_step_bytes(0x000100, 2), nullptr);   // program ROM: never written
    vxm_cpu.trace_enabled = 1;
    EXPECT_EQ(vxm_one_step_bytes(0x100000, 2), nullptr);
    EXPECT_EQ(vxm_one_step_page(0x10), vxm_work_ram);   // a page path enters no routine
    vxm_cpu.trace_enabled = 0;
    vxm_bus_set_write_watch(watch_one_step);
    EXPECT_EQ(vxm_one_step_page(0x10), nullptr);
    EXPECT_EQ(vxm_one_step_bytes(0x100000, 2), nullptr);
    vxm_bus_set_write_watch(nullptr);
    vxm_test_set_no_shortcuts(true);
    EXPECT_EQ(vxm_one_step_page(0x10), nullptr);
    EXPECT_EQ(vxm_one_step_bytes(0x100000, 2), nullptr);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    EXPECT_EQ(one_step_watched, 0);

    // The bookkeeping: no check point leaves loop_pc alone.
    vxm_cpu.cycles = 1000;
    vxm_cpu.boundary_count = 7;
    vxm_cpu.loop_pc = 0x001234;
    const uint64_t passes = vxm_one_step_passes;
    vxm_one_step_charge(164, 0, 0x005678, 14);
    EXPECT_EQ(vxm_cpu.cycles, 1164u);
    EXPECT_EQ(vxm_cpu.boundary_count, 7u);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x001234u);
    vxm_one_step_charge(3 * 110, 3, 0x000ADC, 27);
    EXPECT_EQ(vxm_cpu.cycles, 1494u);
    EXPECT_EQ(vxm_cpu.boundary_count, 10u);
    EXPECT_EQ(vxm_cpu.loop_pc, 0x000ADCu);
    EXPECT_EQ(vxm_one_step_passes - passes, 2u);
}

namespace {

std::vector<std::pair<uint32_t, uint32_t>> movem_watched;  // address, word
void record_movem_write(uint32_t address, int, uint32_t value) { movem_watched.emplace_back(address, value); }

}  // namespace

// MOVEM to and from the stack: the block's bytes, A7 and the cost, inside a page and where
// the block leaves it (the part outside work RAM reaches ROM, which drops it, or an
// unmapped page, which reads 0).
TEST_F(Runtime, MovemMovesTheListWithD0Lowest) {
    const uint32_t d1 = 0x11111111, d2 = 0x22222222, d3 = 0x33333333, a0 = 0xA0A0A0A0;
    auto load_registers = [&] {
        vxm_cpu.d[1] = d1;
        vxm_cpu.d[2] = d2;
        vxm_cpu.d[3] = d3;
        vxm_cpu.a[0] = a0;
    };
    // MOVEM.L D1-D3/A0,-(A7) in the middle of work RAM: 8 + 4 x 8 cycles.
    load_registers();
    vxm_cpu.a[7] = 0x100100;
    vxm_cpu.cycles = 0;
    RC_MOVEM_PUSH_L(0x010E);
    EXPECT_EQ(vxm_cpu.a[7], 0x1000F0u);
    EXPECT_EQ(vxm_cpu.cycles, 40u);
    EXPECT_EQ(vxm_bus_read32(0x1000F0), d1);
    EXPECT_EQ(vxm_bus_read32(0x1000F4), d2);
    EXPECT_EQ(vxm_bus_read32(0x1000F8), d3);
    EXPECT_EQ(vxm_bus_read32(0x1000FC), a0);
    // MOVEM.L (A7)+,D1-D3/A0 back: 12 + 4 x 8 cycles.
    vxm_cpu.d[1] = vxm_cpu.d[2] = vxm_cpu.d[3] = vxm_cpu.a[0] = 0;
    RC_MOVEM_POP_L(0x010E);
    EXPECT_EQ(vxm_cpu.a[7], 0x100100u);
    EXPECT_EQ(vxm_cpu.cycles, 40u + 44u);
    EXPECT_EQ(vxm_cpu.d[1], d1);
    EXPECT_EQ(vxm_cpu.d[2], d2);
    EXPECT_EQ(vxm_cpu.d[3], d3);
    EXPECT_EQ(vxm_cpu.a[0], a0);

    // Eight bytes above the start of work RAM: D3 and A0 land there, D1 and D2 fall in
    // the ROM below, which drops them.
    load_registers();
    vxm_cpu.a[7] = 0x100008;
    RC_MOVEM_PUSH_L(0x010E);
    EXPECT_EQ(vxm_cpu.a[7], 0x0FFFF8u);
    EXPECT_EQ(vxm_bus_read32(0x100000), d3);
    EXPECT_EQ(vxm_bus_read32(0x100004), a0);
    EXPECT_EQ(vxm_bus_read32(0x0FFFF8) | vxm_bus_read32(0x0FFFFC), 0u);

    // Popping across the end of work RAM: the third long lies in an unmapped page.
    vxm_bus_write32(0x10FFF8, 0x01020304);
    vxm_bus_write32(0x10FFFC, 0x05060708);
    vxm_cpu.a[7] = 0x10FFF8;
    vxm_cpu.d[2] = 0xFFFFFFFF;
    testing::internal::CaptureStderr();
    RC_MOVEM_POP_L(0x0007);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(vxm_cpu.d[0], 0x01020304u);
    EXPECT_EQ(vxm_cpu.d[1], 0x05060708u);
    EXPECT_EQ(vxm_cpu.d[2], 0u);
    EXPECT_EQ(vxm_cpu.a[7], 0x110004u);

    // MOVEM.W (A7)+,A0/A1 sign-extends each word into the whole register.
    vxm_bus_write16(0x100200, 0x8001);
    vxm_bus_write16(0x100202, 0x7FFF);
    vxm_cpu.a[7] = 0x100200;
    RC_MOVEM_POP_W(0x0300);
    EXPECT_EQ(vxm_cpu.a[0], 0xFFFF8001u);
    EXPECT_EQ(vxm_cpu.a[1], 0x00007FFFu);
    EXPECT_EQ(vxm_cpu.a[7], 0x100204u);

    // MOVEM.W D1/D2,-(A7) keeps the low words, D1 lowest.
    vxm_cpu.a[7] = 0x100300;
    vxm_cpu.d[1] = 0xABCD1234;
    vxm_cpu.d[2] = 0x00005678;
    RC_MOVEM_PUSH_W(0x0006);
    EXPECT_EQ(vxm_cpu.a[7], 0x1002FCu);
    EXPECT_EQ(vxm_bus_read32(0x1002FC), 0x12345678u);
}

// With a write watch installed every register's long is seen, the highest register first,
// as two words, high word first.
TEST_F(Runtime, MovemPushUnderAWriteWatchIsSeenRegisterByRegister) {
    vxm_cpu.d[0] = 0x00010002;
    vxm_cpu.a[6] = 0x00030004;
    vxm_cpu.a[7] = 0x100040;
    movem_watched.clear();
    vxm_bus_set_write_watch(record_movem_write);
    RC_MOVEM_PUSH_L(0x4001);
    vxm_bus_set_write_watch(nullptr);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {0x10003C, 0x0003}, {0x10003E, 0x0004}, {0x100038, 0x0001}, {0x10003A, 0x0002}};
    EXPECT_EQ(movem_watched, expected);
    EXPECT_EQ(vxm_cpu.a[7], 0x100038u);
    EXPECT_EQ(vxm_bus_read32(0x100038), 0x00010002u);
    EXPECT_EQ(vxm_bus_read32(0x10003C), 0x00030004u);
}

// DBRA counts the low word alone: the high word never takes a borrow, a low word of 0
// becomes 0xFFFF and ends the loop, and no other register changes.
TEST_F(Runtime, DbraStepCountsTheLowWordOnly) {
    struct Case {
        uint32_t before, after;
        bool loops;
    };
    const Case cases[] = {
        {0x12340003u, 0x12340002u, true},  {0x12340001u, 0x12340000u, true},
        {0x12340000u, 0x1234FFFFu, false}, {0xFFFF0000u, 0xFFFFFFFFu, false},
        {0x0000FFFFu, 0x0000FFFEu, true},  {0x00010000u, 0x0001FFFFu, false},
        {0x80000000u, 0x8000FFFFu, false}, {0x00000000u, 0x0000FFFFu, false},
    };
    for (const Case& k : cases) {
        for (int r = 0; r < 8; ++r) vxm_cpu.d[r] = 0x5A5A0000u + (uint32_t)r;
        vxm_cpu.d[3] = k.before;
        EXPECT_EQ(vxm_dbra_step(3), k.loops) << std::hex << k.before;
        EXPECT_EQ(vxm_cpu.d[3], k.after) << std::hex << k.before;
        for (int r = 0; r < 8; ++r) {
            if (r != 3) {
                EXPECT_EQ(vxm_cpu.d[r], 0x5A5A0000u + (uint32_t)r) << r;
            }
        }
    }
}

// With tracing on every routine's entry and native return are seen once each, nested in
// call order, an unwinding return's levels included; the routines run as untraced.
std::vector<std::pair<char, uint32_t>> traced;
bool trace_off_at_entry;
void note_traced_entry(uint32_t entry) {
    traced.emplace_back('E', entry);
    if (trace_off_at_entry) vxm_cpu.trace_enabled = 0;
}
void note_traced_return(uint32_t entry) { traced.emplace_back('R', entry); }

TEST_F(Runtime, TraceSeesEveryEntryAndReturnOnceInCallOrder) {
    vxm_test_entry_observer = note_traced_entry;
    vxm_test_return_observer = note_traced_return;
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t d1;
        std::vector<std::pair<char, uint32_t>> seen;
    };
    const Case cases[] = {
        {"a recursion two levels deep", 0x010400, 2,
         {{'E', 0x010400}, {'E', 0x010400}, {'E', 0x010400},
          {'R', 0x010400}, {'R', 0x010400}, {'R', 0x010400}}},
        {"an unwinding return past the middle routine", 0x010204, 0,
         {{'E', 0x010204}, {'E', 0x010202}, {'E', 0x010200},
          {'R', 0x010200}, {'R', 0x010202}, {'R', 0x010204}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        traced.clear();
        trace_off_at_entry = false;
        vxm_cpu.d[1] = k.d1;
        vxm_cpu.cycles = 0;
        vxm_cpu.trace_enabled = 1;
        ASSERT_EQ(vxm_test_call(k.entry), 0);
        vxm_cpu.trace_enabled = 0;
        EXPECT_EQ(traced, k.seen);
        EXPECT_EQ(vxm_cpu.shadow_top, 0);
        EXPECT_EQ(vxm_cpu.d[1] & 0xFFFF, 0u);
    }
    EXPECT_EQ(sample_after_call_runs, 0);

    // Tracing turned off at the first entry: that routine runs once all the same, nothing
    // more is seen, and the next traced call is seen whole.
    traced.clear();
    trace_off_at_entry = true;
    vxm_cpu.d[1] = 2;
    vxm_cpu.cycles = 0;
    vxm_cpu.trace_enabled = 1;
    ASSERT_EQ(vxm_test_call(0x010400), 0);
    // Three TST.W 4, two BEQ.S not taken 8 and one taken 10, two SUBQ.W 4, two BSR 18,
    // three RTS 16.
    EXPECT_EQ(vxm_cpu.cycles, 130u);
    EXPECT_EQ(vxm_cpu.d[1] & 0xFFFF, 0u);
    const std::vector<std::pair<char, uint32_t>> first = {{'E', 0x010400}};
    EXPECT_EQ(traced, first);
    traced.clear();
    trace_off_at_entry = false;
    vxm_cpu.trace_enabled = 1;
    ASSERT_EQ(vxm_test_call(0x010000), 0);
    vxm_cpu.trace_enabled = 0;
    const std::vector<std::pair<char, uint32_t>> whole = {{'E', 0x010000}, {'R', 0x010000}};
    EXPECT_EQ(traced, whole);
    vxm_test_entry_observer = nullptr;
    vxm_test_return_observer = nullptr;
}
