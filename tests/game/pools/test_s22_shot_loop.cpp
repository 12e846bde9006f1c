// The shot loop: free records skipped by their whole status word, active ones scrolled
// and sent by kind through the table of the frame's flow state with the handler
// contract, all 72 in one native loop through handlers that go on with the next record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "s22_shot_loop.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRecords = w_p1_shot_list;

uint32_t record(int n) { return kRecords + 40 * (uint32_t)n; }

struct HandlerCall {
    uint32_t entry, a6, d0, d1, d6, d7, y;
    uintptr_t depth;
};
std::vector<HandlerCall> calls;
uint32_t handler_entry;
bool switch_flow_state;

// A handler at a table entry: notes what it was given, then takes its next-record step.
void test_handler() {
    calls.push_back({handler_entry, CPU.a[6], CPU.d[0], CPU.d[1], CPU.d[6], CPU.d[7], vxm_rig_r16(CPU.a[6] + 8),
                     (uintptr_t)__builtin_frame_address(0)});
    if (switch_flow_state) vxm_rig_w16(w_flow_state, 11);
    vxm_shot_next_record(VXM_SHOT_NEXT_PLAY_KIND0);
}

void begin(uint32_t flow_state, uint32_t delta) {
    vxm_rig_reset();
    calls.clear();
    switch_flow_state = false;
    vxm_rig_w16(w_flow_state, flow_state);
    vxm_rig_w16(w_view_y_delta, delta);
}

int run_loop() {
    return vxm_rig_call_fn([] { vxm_shot_loop(RcCallScope{}); });
}

}  // namespace

// The test handler in place of the table entry at `address`.
#define HANDLER_AT(address) \
    vxm_test_override((address), [] { handler_entry = (address); test_handler(); })

TEST(ShotLoop, AllFreeTestsSeventyTwoWordsAndWritesNothing) {
    begin(0, 0x0040);
    for (int n = 0; n < 72; ++n) vxm_rig_w16(record(n) + 8, 0x1234 + n);
    const uint64_t boundaries = CPU.boundary_count;
    ASSERT_EQ(run_loop(), 0);
    for (int n = 0; n < 72; ++n) EXPECT_EQ(vxm_rig_r16(record(n) + 8), 0x1234u + n) << n;
    EXPECT_EQ(CPU.boundary_count - boundaries, 71u);
    EXPECT_EQ(CPU.loop_pc, 0x0091AAu);
    EXPECT_EQ(CPU.a[6], record(72));
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.d[6] & 0xFFFF, 0x0040u);
    // LEA abs.L 12, MOVEQ 4, MOVE.W abs.L 16, CMPI.W abs.L 20, BEQ.W not taken 12; a free
    // record MOVE.W (A6) 8, BEQ.S 10, LEA 8; DBRA 71 x 10 + 14; RTS 16.
    EXPECT_EQ(CPU.cycles, 12u + 4 + 16 + 20 + 12 + 72 * (8 + 10 + 8) + 71 * 10 + 14 + 16);
}

// Among free records, the DBRA that first reaches the cycle limit stops the run, with the
// cycles and check points of the turns before it: after the set-up (64 cycles, 62 where
// the BEQ.W to the other scan is taken), each turn takes 36 and ends in its DBRA.
TEST(ShotLoop, TheCheckPointThatReachesTheLimitAmongFreeRecords) {
    struct Case {
        const char* what;
        uint32_t flow_state;
        uint64_t record, past;   // the stopping DBRA's record; how far the limit lies before it
        uint64_t setup;
        uint32_t dbra;
    };
    const Case cases[] = {
        {"the first record's DBRA", 0, 0, 35, 64, 0x0091AA},
        {"record 30's, reached exactly", 0, 30, 0, 64, 0x0091AA},
        {"record 70's, the last DBRA taken", 0, 70, 10, 64, 0x0091AA},
        {"flow state 11: record 5's, reached exactly", 11, 5, 0, 62, 0x00A714},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.flow_state, 0x0040);
        const uint64_t at = c.setup + 36 * (c.record + 1);
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        vxm_rig_stops.clear();
        vxm_test_frame_hook = vxm_rig_record_stop;
        CPU.next_frame_cycle = CPU.cycle_limit = start + at - c.past;
        ASSERT_EQ(run_loop(), 0);
        ASSERT_EQ(vxm_rig_stops.size(), 1u);
        EXPECT_EQ(vxm_rig_stops[0].cycles - start, at);
        EXPECT_EQ(vxm_rig_stops[0].check_points - count, c.record + 1);
        EXPECT_EQ(vxm_rig_stops[0].loop_pc, c.dbra);
        EXPECT_EQ(CPU.cycles - start, c.setup + 72 * 36 + 4 + 16);
        EXPECT_EQ(CPU.boundary_count - count, 71u);
        EXPECT_EQ(CPU.a[6], record(72));
    }
}

// A loop whose every check point stops the run (no free record passed in bulk) leaves
// what a loop without stops leaves.
TEST(ShotLoop, ALoopStoppedAtEveryCheckPointEndsAsOneWithout) {
    struct End {
        uint32_t d[8], a[8], sr, loop_pc;
        uint64_t cycles, check_points;
        std::vector<HandlerCall> calls;
    };
    End ends[2];
    for (int stepped = 0; stepped < 2; ++stepped) {
        begin(0, 0x0040);
        HANDLER_AT(0x0091B4);
        for (int n : {1, 2, 35, 36, 71}) vxm_rig_w16(record(n), 0x8001);
        CPU.d[0] = 0x12345678;
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        if (stepped) vxm_rig_trace_check_points();
        ASSERT_EQ(run_loop(), 0);
        End& e = ends[stepped];
        std::memcpy(e.d, CPU.d, sizeof e.d);
        std::memcpy(e.a, CPU.a, sizeof e.a);
        e.sr = vxm_sr_word() & 0xFF;
        e.loop_pc = CPU.loop_pc;
        e.cycles = CPU.cycles - start;
        e.check_points = CPU.boundary_count - count;
        e.calls = calls;
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].d[i], ends[1].d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ends[0].a[i], ends[1].a[i]) << "A" << i;
    EXPECT_EQ(ends[0].sr, ends[1].sr);
    EXPECT_EQ(ends[0].loop_pc, ends[1].loop_pc);
    EXPECT_EQ(ends[0].cycles, ends[1].cycles);
    EXPECT_EQ(ends[0].check_points, ends[1].check_points);
    ASSERT_EQ(ends[0].calls.size(), 5u);
    ASSERT_EQ(ends[1].calls.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(ends[0].calls[i].a6, ends[1].calls[i].a6);
        EXPECT_EQ(ends[0].calls[i].d7, ends[1].calls[i].d7);
    }
    EXPECT_EQ(ends[0].calls[2].a6, record(35));
    EXPECT_EQ(ends[0].calls[2].d7 & 0xFFFF, 36u);
}

TEST(ShotLoop, ActiveRecordsAreScrolledAndGetTheHandlerContract) {
    struct Case {
        int n;
        uint32_t status, y, entry, d7, y_after;
    };
    // Status word tested whole: 0x0005 (bit 15 clear) is a record too. y wraps at 16 bits.
    const Case cases[] = {
        {0, 0x8000, 0x2000, 0x0091B0, 71, 0x1FA0},
        {35, 0x8009, 0x0010, 0x0091D4, 36, 0xFFB0},
        {36, 0x1005, 0x3000, 0x0091C4, 35, 0x2FA0},
        {71, 0x800D, 0x0100, 0x0091E4, 0, 0x00A0},
    };
    begin(0, 0x0060);
    HANDLER_AT(0x0091B0);
    HANDLER_AT(0x0091D4);
    HANDLER_AT(0x0091C4);
    HANDLER_AT(0x0091E4);
    for (const Case& c : cases) {
        vxm_rig_w16(record(c.n), c.status);
        vxm_rig_w16(record(c.n) + 8, c.y);
    }
    vxm_rig_w16(record(10) + 8, 0x5555);    // free: not scrolled
    CPU.d[0] = 0xABCD0000;
    CPU.d[1] = 0xFFFFFFFF;
    CPU.d[6] = 0x77770000;
    ASSERT_EQ(run_loop(), 0);
    ASSERT_EQ(calls.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.n);
        EXPECT_EQ(calls[i].entry, c.entry);
        EXPECT_EQ(calls[i].a6, record(c.n));
        EXPECT_EQ(calls[i].d0 & 0xFFFF, c.status);
        EXPECT_EQ(calls[i].d1, 4 * (c.status & 15));
        EXPECT_EQ(calls[i].d6 & 0xFFFF, 0x0060u);
        EXPECT_EQ(calls[i].d7 & 0xFFFF, c.d7);
        EXPECT_EQ(calls[i].y, c.y_after);          // before the handler ran
        EXPECT_EQ(vxm_rig_r16(record(c.n) + 8), c.y_after);
    }
    EXPECT_EQ(vxm_rig_r16(record(10) + 8), 0x5555u);
    EXPECT_EQ(CPU.loop_pc, 0x0091AAu);
}

TEST(ShotLoop, FlowStateElevenUsesTheOtherTableAndClearsAttributeBit4) {
    begin(11, 0);
    HANDLER_AT(0x00A6BE);
    HANDLER_AT(0x00A6E6);
    vxm_rig_w16(record(3), 0x8000);
    vxm_rig_w16(record(3) + 2, 0x0730);
    vxm_rig_w16(record(40), 0x800A);
    vxm_rig_w16(record(40) + 2, 0x06FF);
    vxm_rig_w16(record(41) + 2, 0x0630);      // free: kept
    const uint64_t boundaries = CPU.boundary_count;
    ASSERT_EQ(run_loop(), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].entry, 0x00A6BEu);
    EXPECT_EQ(calls[1].entry, 0x00A6E6u);
    EXPECT_EQ(calls[1].d7 & 0xFFFF, 31u);
    EXPECT_EQ(vxm_rig_r16(record(3) + 2), 0x0720u);
    EXPECT_EQ(vxm_rig_r16(record(40) + 2), 0x06EFu);
    EXPECT_EQ(vxm_rig_r16(record(41) + 2), 0x0630u);
    EXPECT_EQ(CPU.boundary_count - boundaries, 71u);
    EXPECT_EQ(CPU.loop_pc, 0x00A714u);
}

TEST(ShotLoop, AHandlerChangingTheFlowStateSwitchesNoTableThatFrame) {
    begin(0, 0);
    HANDLER_AT(0x0091B0);
    HANDLER_AT(0x00A6BE);
    switch_flow_state = true;
    vxm_rig_w16(record(0), 0x8000);
    vxm_rig_w16(record(50), 0x8000);
    vxm_rig_w16(record(50) + 2, 0x0010);
    ASSERT_EQ(run_loop(), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].entry, 0x0091B0u);
    EXPECT_EQ(calls[1].entry, 0x0091B0u);
    EXPECT_EQ(vxm_rig_r16(record(50) + 2), 0x0010u);
}

TEST(ShotLoop, SeventyTwoHandledRecordsStayAtOneNativeDepth) {
    begin(0, 0x0020);
    HANDLER_AT(0x0091B4);
    for (int n = 0; n < 72; ++n) vxm_rig_w16(record(n), 0x8001);
    const uint32_t a7 = CPU.a[7];
    const int32_t top = CPU.shadow_top;
    ASSERT_EQ(run_loop(), 0);
    ASSERT_EQ(calls.size(), 72u);
    for (const HandlerCall& c : calls) EXPECT_EQ(c.depth, calls[0].depth);
    for (int n = 0; n < 72; ++n) EXPECT_EQ(calls[n].d7 & 0xFFFF, 71u - n);
    EXPECT_EQ(CPU.a[7], a7);
    EXPECT_EQ(CPU.shadow_top, top);
    EXPECT_EQ(CPU.loop_pc, VXM_SHOT_NEXT_PLAY_KIND0);
}

TEST(ShotLoop, TheDataAddressesInsideTheHandlersStopAsUntraced) {
    for (uint32_t address : {0x009384u, 0x00938Cu, 0x0099F4u, 0x009D44u, 0x00A15Au}) {
        SCOPED_TRACE(address);
        vxm_rig_reset();
        ASSERT_EQ(vxm_rig_call(address), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, address);
    }
}

// Every kind's handler is entered by its table entry's BRA (10 cycles after the entry),
// as a routine of its own address: the loop's start (64, or 62 with the BEQ.W taken),
// MOVE.W (A6) 8, BEQ.S not taken 8, in flow state 11 BCLR #4,3(A6) 20, SUB.W D6,8(A6)
// 16, the kind's offset 16 and JMP (PC,D1.W) 14 before the entry.
TEST(ShotLoop, EachTranslatedHandlerRunsAfterItsEntrysBranch) {
    struct Case {
        uint32_t flow_state, kind, entry, handler;
        uint64_t entry_cycles;   // the loop's start and one record's steps up to the table entry
    };
    constexpr uint64_t kPlay = 64 + 8 + 8 + 16 + 16 + 14, kScripted = 62 + 8 + 8 + 20 + 16 + 16 + 14;
    const Case cases[] = {
        {0, 0, 0x0091B0, 0x0091FE, kPlay},     {0, 1, 0x0091B4, 0x00943E, kPlay},
        {0, 2, 0x0091B8, 0x00967E, kPlay},     {0, 3, 0x0091BC, 0x00989C, kPlay},
        {0, 4, 0x0091C0, 0x009A96, kPlay},     {0, 5, 0x0091C4, 0x009C28, kPlay},
        {0, 6, 0x0091C8, 0x009C28, kPlay},     {0, 7, 0x0091CC, 0x009C28, kPlay},
        {0, 11, 0x0091DC, 0x009946, kPlay},    {0, 12, 0x0091E0, 0x009AC2, kPlay},
        {0, 13, 0x0091E4, 0x009C64, kPlay},    {11, 0, 0x00A6BE, 0x00A730, kScripted},
        {11, 1, 0x00A6C2, 0x00A874, kScripted}, {11, 2, 0x00A6C6, 0x00A9B8, kScripted},
        {11, 3, 0x00A6CA, 0x00AAE6, kScripted}, {11, 4, 0x00A6CE, 0x00ABE8, kScripted},
        {11, 5, 0x00A6D2, 0x00AC94, kScripted}, {11, 7, 0x00A6DA, 0x00AC94, kScripted},
        {0, 8, 0x0091D0, 0x0092BC, kPlay},     {0, 9, 0x0091D4, 0x0094FC, kPlay},
        {0, 10, 0x0091D8, 0x00973C, kPlay},    {11, 8, 0x00A6DE, 0x00A7EE, kScripted},
        {11, 9, 0x00A6E2, 0x00A932, kScripted}, {11, 10, 0x00A6E6, 0x00AA76, kScripted},
        {11, 11, 0x00A6EA, 0x00AB90, kScripted}, {11, 12, 0x00A6EE, 0x00AC14, kScripted},
        {11, 13, 0x00A6F2, 0x00ACD0, kScripted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flow " << c.flow_state << " kind " << c.kind);
        begin(c.flow_state, 0);
        vxm_rig_w32(w_sprite_base, 0x404000);
        vxm_rig_w32(w_sprite_ptr, 0x404000);
        vxm_rig_w16(record(0), 0x8000 + c.kind);
        vxm_rig_trace_entries(true);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(run_loop(), 0);
        const auto& log = vxm_rig_entry_log();
        size_t i = 0;
        while (i < log.size() && log[i].address != c.entry) ++i;
        ASSERT_LT(i + 1, log.size());
        EXPECT_EQ(log[i].cycles_in - start, c.entry_cycles);
        EXPECT_EQ(log[i + 1].address, c.handler);
        EXPECT_EQ(log[i + 1].cycles_in - log[i].cycles_in, 10u);
    }
}
