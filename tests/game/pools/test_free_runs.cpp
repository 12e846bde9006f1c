// The free records of the pool walks passed in one step: with the cycle limit inside a
// pass over free records, the check point that first reaches it stops the run, with the
// cycles and check points of the turns before it, as it would turn by turn; and the pass
// ends as one without a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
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
