// The free records of the pool walks passed in one step: with the cycle limit inside a
// pass over free records, the check point that first reaches it stops the run, with the
// cycles and check points of the turns before it, as it would turn by turn; and the pass
// ends as one without a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/game_rig.h"
#include "vxm_free_runs.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

// Each walk's set-up, then 36 cycles a free record (the status read 8, the branch taken
// 10, the LEA 8, the DBRA taken 10, its check point); the last record's DBRA expires
// (14) and the RTS follows (16).
TEST(FreeRuns, TheCheckPointThatReachesTheLimitIsTheOneTurnByTurn) {
    struct Walk {
        const char* name;
        uint32_t entry;
        uint64_t setup;   // cycles before the first record's status read
        uint64_t records;
        uint32_t dbra, pool, stride;
    };
    const Walk walks[] = {
        // MOVEQ #59,D7 ; LEA (w_object_table).L,A6
        {"object table", 0x036280, 4 + 12, 60, 0x0362AC, w_object_table, 64},
        // CMPI.W #11,(w_flow_state).L ; BEQ.S not taken ; LEA ; MOVE.W (w_view_y_delta).L,D6 ; MOVEQ
        {"player effects", 0x04F458, 20 + 8 + 12 + 16 + 4, 60, 0x04F486, w_fx_pool1, 32},
        // LEA (w_attached_fx).L,A6 ; MOVEQ #39,D7 ; MOVE.W (w_view_y_delta).L,D6
        {"attached effects", 0x04FDF2, 12 + 4 + 16, 40, 0x04FE32, w_attached_fx, 32},
        // LEA (w_remains_pool).L,A6 ; MOVE.W (w_view_y_delta).L,D6 ; MOVEQ #35,D7
        {"remains", 0x04DD0A, 12 + 16 + 4, 36, 0x04DD32, w_remains_pool, 32},
        // LEA, LEA ; TST.B $10A(A0) ; BPL.S taken ; MOVEA.L A1,A6 ; MOVE.L #imm,D2 ; MOVEQ
        // #14,D0 ; TST.W (A0) ; BEQ.S taken (no request) ; MOVEQ #14,D7: TST.W (A6) and
        // BPL.S make the same free turn
        {"trails", 0x0507FE, 12 + 12 + 12 + 10 + 4 + 12 + 4 + 8 + 10 + 4, 15, 0x0508B6, w_trail_records, 64},
    };
    struct Case {
        const char* what;
        int64_t record;   // the stopping DBRA's record; -1: the last DBRA taken
        uint64_t past;    // how far the limit lies before that check point
    };
    const Case cases[] = {
        {"the first record's DBRA", 0, 35},
        {"record 17's, reached exactly", 17, 0},
        {"the last DBRA taken", -1, 1},
    };
    for (const Walk& w : walks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.what);
            vxm_rig_reset();
            for (uint32_t a = w.pool; a < w.pool + w.stride * w.records; a += w.stride) vxm_rig_w16(a, 0);
            // A word behind the status, which no free record's turn reads.
            vxm_rig_w16(w.pool + 8, 0x1234);
            // A walk too short for the middle case stops at its last DBRA taken, reached exactly.
            const uint64_t k = c.record < 0 ? w.records - 2 : std::min((uint64_t)c.record, w.records - 2);
            const uint64_t at = w.setup + 36 * (k + 1);
            const uint64_t start = CPU.cycles, count = CPU.boundary_count;
            vxm_rig_stops.clear();
            vxm_test_frame_hook = vxm_rig_record_stop;
            CPU.next_frame_cycle = CPU.cycle_limit = start + at - c.past;
            ASSERT_EQ(vxm_rig_call(w.entry), 0);
            ASSERT_EQ(vxm_rig_stops.size(), 1u);
            EXPECT_EQ(vxm_rig_stops[0].cycles - start, at);
            EXPECT_EQ(vxm_rig_stops[0].check_points - count, k + 1);
            EXPECT_EQ(vxm_rig_stops[0].loop_pc, w.dbra);
            EXPECT_EQ(CPU.cycles - start, w.setup + 36 * w.records + 4 + 16);
            EXPECT_EQ(CPU.boundary_count - count, w.records - 1);
            EXPECT_EQ(CPU.a[6], w.pool + w.stride * w.records);
            EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(vxm_rig_r16(w.pool + 8), 0x1234u);
        }
    }
}

// The run ends at the first record in use wherever it lies among the records looked at
// together and those after them, for each kind of busy test the walks make: the usual bit
// of a word or a byte, a whole word (the pools' 0xFFFF), a single low-byte bit (the
// mask's bytes where the record has them) and a byte's other bits. The free records hold
// every bit outside the mask, so a test that looks at the wrong bits stops early. A walk
// of 24 records with D7 = 23 passes at most 23 turns (the last DBRA expires as written),
// 36 cycles and one check point each; D1 and the flags are those of the last free
// record's read. The helper is called with the shortcuts on, whatever the run's switch.
TEST(FreeRuns, TheFirstRecordInUseEndsTheRunWhereverItLies) {
    struct Kind {
        const char* name;
        int size;
        uint32_t busy, stride, free_value, busy_value;
    };
    const Kind kinds[] = {
        {"word, bit 15", 2, 0x8000, 64, 0x7FFF, 0x8000},
        {"word, all bits", 2, 0xFFFF, 32, 0x0000, 0x0100},
        {"word, bit 0", 2, 0x0001, 16, 0xFFFE, 0x0001},
        {"word, bit 14", 2, 0x4000, 32, 0xBFFF, 0x4000},
        {"byte, bit 7", 1, 0x80, 32, 0x7F, 0x80},
        {"byte, all bits", 1, 0xFF, 16, 0x00, 0x01},
    };
    constexpr uint32_t pool = 0x108000, records = 24;
    for (const Kind& kind : kinds) {
        for (uint32_t in_use = 0; in_use <= records; ++in_use) {   // `records`: none in use
            SCOPED_TRACE(std::string(kind.name) + ", first in use " + std::to_string(in_use));
            vxm_rig_reset();
            for (uint32_t i = 0; i < records; ++i) {
                const uint32_t v = i == in_use ? kind.busy_value : i > in_use ? 0 : kind.free_value;
                if (kind.size == 2) vxm_rig_w16(pool + i * kind.stride, v);
                else vxm_rig_w8(pool + i * kind.stride, v);
            }
            CPU.a[6] = pool;
            CPU.d[7] = 0xABCD0000u | (records - 1);
            CPU.d[1] = 0x5555AAAAu;
            CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1000000;
            const uint64_t start = CPU.cycles, count = CPU.boundary_count;
            const uint32_t passed = std::min(in_use, records - 1);
            // The helper itself, which passes nothing with the shortcuts off.
            vxm_test_set_no_shortcuts(false);
            const uint32_t n = vxm_free_records_in_one_step(
                VxmFreeRun{6, kind.stride, 0, kind.size, kind.busy, 1, VXM_FREE_TURN, 0x012344});
            vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
            EXPECT_EQ(n, passed);
            EXPECT_EQ(CPU.a[6], pool + passed * kind.stride);
            EXPECT_EQ(CPU.d[7], 0xABCD0000u | (records - 1 - passed));
            EXPECT_EQ(CPU.cycles - start, 36u * passed);
            EXPECT_EQ(CPU.boundary_count - count, passed);
            if (passed == 0) {
                EXPECT_EQ(CPU.d[1], 0x5555AAAAu);   // nothing passed, the first record runs as written
            } else if (kind.size == 2) {
                EXPECT_EQ(CPU.d[1], 0x55550000u | kind.free_value);
                EXPECT_EQ(CPU.flag_nz, (int16_t)kind.free_value);
            } else {
                EXPECT_EQ(CPU.d[1], 0x5555AA00u | kind.free_value);
                EXPECT_EQ(CPU.flag_nz, (int8_t)kind.free_value);
            }
        }
    }
}

// The same walks passed to their end: where the last record is free too it is passed with
// the rest, its DBRA falling through (14 cycles in place of 10, no check point), and the
// helper says so; a record in use ends the run where it lies, as above. 24 records with
// D7 = 23: all free, 23 * 36 + 40 = 868 cycles and 23 check points, D7.w 0xFFFF.
TEST(FreeRuns, AWalkPassedToItsEndWhereTheLastRecordIsFree) {
    struct Kind {
        const char* name;
        int size;
        uint32_t busy, stride, free_value, busy_value;
    };
    const Kind kinds[] = {
        {"word, bit 15", 2, 0x8000, 64, 0x7FFF, 0x8000},
        {"word, all bits", 2, 0xFFFF, 32, 0x0000, 0x0100},
        {"word, bit 14", 2, 0x4000, 32, 0xBFFF, 0x4000},
        {"byte, bit 7", 1, 0x80, 32, 0x7F, 0x80},
    };
    constexpr uint32_t pool = 0x108000, records = 24;
    for (const Kind& kind : kinds) {
        for (uint32_t in_use = 0; in_use <= records; ++in_use) {   // `records`: none in use
            SCOPED_TRACE(std::string(kind.name) + ", first in use " + std::to_string(in_use));
            vxm_rig_reset();
            for (uint32_t i = 0; i < records; ++i) {
                const uint32_t v = i == in_use ? kind.busy_value : i > in_use ? 0 : kind.free_value;
                if (kind.size == 2) vxm_rig_w16(pool + i * kind.stride, v);
                else vxm_rig_w8(pool + i * kind.stride, v);
            }
            CPU.a[6] = pool;
            CPU.d[7] = 0xABCD0000u | (records - 1);
            CPU.d[1] = 0x5555AAAAu;
            CPU.loop_pc = 0x000100;
            CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1000000;
            const uint64_t start = CPU.cycles, count = CPU.boundary_count;
            vxm_test_set_no_shortcuts(false);
            const bool ended = vxm_free_records_to_end(
                VxmFreeRun{6, kind.stride, 0, kind.size, kind.busy, 1, VXM_FREE_TURN, 0x012344});
            vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
            const bool all_free = in_use == records;
            EXPECT_EQ(ended, all_free);
            EXPECT_EQ(CPU.a[6], pool + in_use * kind.stride);
            EXPECT_EQ(CPU.d[7], all_free ? 0xABCDFFFFu : 0xABCD0000u | (records - 1 - in_use));
            EXPECT_EQ(CPU.cycles - start, all_free ? 868u : 36u * in_use);
            EXPECT_EQ(CPU.boundary_count - count, all_free ? 23u : in_use);
            EXPECT_EQ(CPU.loop_pc, in_use == 0 ? 0x000100u : 0x012344u);
            if (in_use > 0) {
                const uint32_t low = kind.size == 2 ? 0xFFFF : 0xFF;
                EXPECT_EQ(CPU.d[1] & low, kind.free_value);
            }
        }
    }
}

// With the cycle limit in the way: the last record is passed only where every check point
// before it, the last taken DBRA's included, lies below the limit; a single record left
// is passed with no check point and loop_pc as it was.
TEST(FreeRuns, AWalkToItsEndStopsShortOfALimitOnItsLastTakenDbra) {
    struct Case {
        const char* what;
        uint32_t records;
        uint64_t limit;   // from the start
        bool ended;
        uint64_t cycles, checks;
        uint32_t loop_pc;
    };
    const Case cases[] = {
        {"the last taken DBRA's check point one below the limit", 24, 23 * 36 + 1, true, 868, 23, 0x012344},
        {"that check point on the limit: 22 turns, the rest as written", 24, 23 * 36, false, 22 * 36, 22, 0x012344},
        {"a single record left, the limit one cycle on", 1, 1, true, 8 + 10 + 8 + 14, 0, 0x000100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        constexpr uint32_t pool = 0x108000;
        for (uint32_t i = 0; i < c.records; ++i) vxm_rig_w16(pool + 32 * i, 0);
        CPU.a[6] = pool;
        CPU.d[7] = c.records - 1;
        CPU.loop_pc = 0x000100;
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
        vxm_test_set_no_shortcuts(false);
        const bool ended = vxm_free_records_to_end(VxmFreeRun{6, 32, 0, 2, 0x8000, 1, VXM_FREE_TURN, 0x012344});
        vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(CPU.cycles - start, c.cycles);
        EXPECT_EQ(CPU.boundary_count - count, c.checks);
        EXPECT_EQ(CPU.loop_pc, c.loop_pc);
        EXPECT_EQ(CPU.a[6], pool + 32 * (c.ended ? c.records : c.checks));
    }
}
