// Large object F's timer state table, each entry called as the main calls it (A6 = the
// head): the five states' timers, run-outs and routes, their one-shot trail requests
// (only into free entries inside the table), the cores' activation, the station fade and
// heading, the entry PCs through the dispatcher and one cycle total per routine.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kStates[5] = {0x036BC4, 0x036BC8, 0x036BCC, 0x036BD0, 0x036BD4};
constexpr uint32_t kRoutines[5] = {0x036BD8, 0x036C12, 0x036C72, 0x036D24, 0x036DF2};
constexpr uint32_t kTrailFind = 0x0507E2, kRandom = 0x057C84, kFade04 = 0x048F28;
constexpr uint32_t kTrailEnd = w_trail_requests + 15 * 8;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t head = 0;

// F initialised, its state timers at 5 and every phase bit clear; N and E as given
// (the tally +382 = 8, the standing cores +22).
void arrange(bool n, bool e) {
    enemy_begin();
    head = enemy_large_f(kSlot);
    vxm_rig_w16(head + 382, n ? 8 : 3);
    vxm_rig_w16(head + 22, e ? 1 : 0);
    for (uint32_t off : {848u, 850u, 852u, 856u}) vxm_rig_w16(head + off, 5);
    vxm_rig_w16(head + 854, 0x0500);
    vxm_rig_w8(head + 348, 0);
    vxm_rig_w8(head + 351, 0);
    vxm_rig_w8(head + 372, 0);
    vxm_rig_w8(head + 957, 3);
    for (uint32_t a = w_trail_requests; a < kTrailEnd + 16; a += 4) vxm_rig_w32(a, 0);
}

// The next rc_random_byte draws `r`.
void next_random(uint8_t r) {
    const uint32_t i = (r16(w_random_index) + 1) & 0xFF;
    vxm_test_rom_poke8(RANDOM_BYTES_A + i, r);
}

uint64_t call_state(int state) {
    vxm_rig_w16(head + 2, 4 * state);
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(enemy_large_f_call(kSlot, kStates[state], head), 0);
    return CPU.cycles - before;
}

std::vector<uint32_t> trail_table() {
    std::vector<uint32_t> t;
    for (uint32_t a = w_trail_requests; a < kTrailEnd + 16; a += 4) t.push_back(r32(a));
    return t;
}

}  // namespace

TEST(LargeObjectFStates, StateZeroArmsTheTurretsAtOnceWithBothSidesDown) {
    struct Case {
        bool n;
        uint16_t timer;
        bool arms;
        uint16_t timer_after;
    };
    for (const Case c : {Case{true, 5, true, 1500}, Case{false, 2, false, 1}, Case{false, 1, true, 1500}}) {
        SCOPED_TRACE(c.timer);
        arrange(c.n, true);
        vxm_rig_w16(head + 848, c.timer);
        call_state(0);
        EXPECT_EQ(r16(head + 848), c.timer_after);
        EXPECT_EQ(r16(head + 2), c.arms ? 4u : 0u);
        if (c.arms) {
            const uint32_t arms[][2] = {{930, 120}, {932, 88}, {940, 124}, {942, 89}, {380, 120}};
            for (const auto& a : arms) EXPECT_EQ(r8(head + a[0]), a[1]) << a[0];
        } else {
            EXPECT_EQ(r8(head + 930), 0x10u);   // the template's
        }
    }
}

TEST(LargeObjectFStates, StateOneWithoutACorePassesOnUntouched) {
    arrange(false, false);
    const uint32_t cores = r8(head + 96) << 8 | r8(head + 192);
    vxm_rig_trace_entries(true);
    call_state(1);
    EXPECT_EQ(r16(head + 2), 8u);
    EXPECT_EQ(r8(head + 96) << 8 | r8(head + 192), cores);
    EXPECT_EQ(r16(head + 850), 5u);
    EXPECT_EQ(vxm_rig_entry_calls(kTrailFind), 0);
    EXPECT_EQ(r32(w_trail_requests), 0u);
}

TEST(LargeObjectFStates, StateOneRequestsTwoTrailsOnceAndActivatesTheCores) {
    arrange(false, true);
    vxm_rig_w8(head + 97, 0x00);
    vxm_rig_w8(head + 193, 0x81);
    vxm_rig_trace_entries(true);
    call_state(1);
    EXPECT_EQ(vxm_rig_returns_of(kTrailFind), std::vector<uint32_t>{0x036C26});
    EXPECT_EQ(trail_table()[0], head);
    EXPECT_EQ(trail_table()[1], 0x0780F100u);
    EXPECT_EQ(trail_table()[2], head);
    EXPECT_EQ(trail_table()[3], 0x07800F00u);
    EXPECT_EQ(trail_table()[4], 0u);
    EXPECT_EQ(r8(head + 96), 0xE1u);
    EXPECT_EQ(r8(head + 192), 0xE1u);
    EXPECT_EQ(r8(head + 351) & 2, 2u);
    EXPECT_EQ(r16(head + 850), 4u);
    EXPECT_EQ(r16(head + 2), 4u);
    // Later calls make no second request; the run-out arms the cores' fans and turns both.
    for (uint32_t a = w_trail_requests; a < w_trail_requests + 16; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w16(head + 850, 1);
    call_state(1);
    EXPECT_EQ(vxm_rig_entry_calls(kTrailFind), 1);
    EXPECT_EQ(r32(w_trail_requests), 0u);
    EXPECT_EQ(r8(head + 938), 64u);
    EXPECT_EQ(r8(head + 944), 64u);
    EXPECT_EQ(r8(head + 97), 0x01u);
    EXPECT_EQ(r8(head + 193), 0x80u);
    EXPECT_EQ(r16(head + 850), 1200u);
    EXPECT_EQ(r16(head + 2), 8u);
}

TEST(LargeObjectFStates, StateTwoArmsRecordElevenThenChoosesTheNextState) {
    arrange(false, true);
    vxm_rig_w16(head + 852, 1);
    call_state(2);
    EXPECT_EQ(r32(w_trail_requests), head);
    EXPECT_EQ(r32(w_trail_requests + 4), 0x04800000u);
    // First run-out: the volley script for both records, the countdowns; the state stays.
    for (uint32_t off : {722u, 726u, 754u, 758u}) EXPECT_EQ(r32(head + off), LARGE_F_SCRIPT_VOLLEYS) << off;
    EXPECT_EQ(r16(head + 852), 600u);
    EXPECT_EQ(r8(head + 373), 88u);
    EXPECT_EQ(r16(head + 954), 0x6068u);
    EXPECT_EQ(r8(head + 956), 112u);
    EXPECT_EQ(r8(head + 372), 1u);
    EXPECT_EQ(r16(head + 2), 8u);
    // Second run-outs, one per route.
    struct Case {
        bool n, e;
        uint8_t random, passes;
        uint16_t state;
        uint8_t passes_after;
    };
    const Case cases[] = {
        {false, true, 0x80, 3, 12, 4},   // random bit 7
        {true, true, 0x7F, 1, 12, 4},    // the last pass
        {true, true, 0x7F, 3, 4, 2},     // N and E
        {true, false, 0x7F, 3, 16, 2},   // N alone
        {false, true, 0x7F, 3, 0, 2},    // no N
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        arrange(c.n, c.e);
        vxm_rig_w8(head + 351, 0xFF);
        vxm_rig_w8(head + 372, 1);
        vxm_rig_w16(head + 852, 1);
        vxm_rig_w8(head + 957, c.passes);
        next_random(c.random);
        call_state(2);
        EXPECT_EQ(r8(head + 372), 0u);
        EXPECT_EQ(r16(head + 852), 88u);
        EXPECT_EQ(r8(head + 373), 96u);
        EXPECT_EQ(r16(head + 954), 0x6870u);
        EXPECT_EQ(r8(head + 956), 120u);
        EXPECT_EQ(r16(head + 2), c.state);
        EXPECT_EQ(r8(head + 957), c.passes_after);
        EXPECT_EQ(r32(w_trail_requests), 0u);
    }
}

TEST(LargeObjectFStates, StateThreeSendsTheHeadToItsStationAndWaitsForIt) {
    arrange(false, true);
    vxm_rig_w16(head + 854, 0x0100);
    call_state(3);
    EXPECT_EQ(r8(head + 854), 120u);
    EXPECT_EQ(r8(head + 855), 1u);
    EXPECT_EQ(r32(head + 722), LARGE_F_SCRIPT_22);
    EXPECT_EQ(r32(head + 726), LARGE_F_SCRIPT_22);
    EXPECT_EQ(r32(head + 754), LARGE_F_SCRIPT_23);
    EXPECT_EQ(r32(head + 758), LARGE_F_SCRIPT_23);
    // The second run-out, with both halves of the random byte.
    struct Turn {
        uint8_t random, heading;
    };
    for (const Turn t : {Turn{0x80, 0xC0}, Turn{0x7F, 0x3F}}) {
        arrange(false, true);
        vxm_rig_w16(head + 854, 0x0101);
        vxm_rig_w32(w_fade, 0);
        next_random(t.random);
        vxm_rig_trace_entries(true);
        call_state(3);
        for (uint32_t off : {722u, 726u, 754u, 758u}) EXPECT_EQ(r32(head + off), LARGE_F_SCRIPT_STATION) << off;
        EXPECT_EQ(r8(head + 855), 5u);
        EXPECT_EQ(r8(head + 10), 1u);
        EXPECT_EQ(r8(head + 27), t.heading);
        const auto fades = enemy_logged_calls(kFade04);
        ASSERT_EQ(fades.size(), 1u);
        EXPECT_EQ(fades[0].a[0], LARGE_F_FADE_SOURCE);
        EXPECT_EQ(vxm_rig_returns_of(kFade04), std::vector<uint32_t>{0x036DDA});
        EXPECT_EQ(vxm_rig_returns_of(kRandom), std::vector<uint32_t>{0x036DE0});
        EXPECT_NE(r32(w_fade), 0u);
    }
    // Waiting: nothing changes while the head's mode byte stands, then the routes.
    arrange(true, true);
    vxm_rig_w16(head + 854, 0x0705);
    vxm_rig_w8(head + 10, 1);
    call_state(3);
    EXPECT_EQ(r16(head + 854), 0x0705u);
    EXPECT_EQ(r16(head + 2), 12u);
    struct Case {
        bool n, e;
        uint16_t state;
        uint32_t cleared, timer;
    };
    for (const Case& c : {Case{true, true, 4, 349, 850}, Case{true, false, 16, 348, 856}, Case{false, true, 0, 349, 848}}) {
        SCOPED_TRACE(c.state);
        arrange(c.n, c.e);
        vxm_rig_w16(head + 854, 0x0705);
        vxm_rig_w8(head + c.cleared, 0xFF);
        call_state(3);
        EXPECT_EQ(r16(head + 854), 0x2000u);
        EXPECT_EQ(r16(head + 2), c.state);
        EXPECT_EQ(r8(head + c.cleared), 0u);
        EXPECT_EQ(r16(head + c.timer), 175u);
    }
}

TEST(LargeObjectFStates, StateFourTakesTwoRunOutsThenArmsRecordSeven) {
    arrange(true, true);
    vxm_rig_w32(w_trail_requests + 4, 0x12345678);   // the offset long as found
    vxm_rig_w16(head + 856, 1);
    call_state(4);
    EXPECT_EQ(r32(w_trail_requests), head);
    EXPECT_EQ(r32(w_trail_requests + 4), 0x12345678u);
    EXPECT_EQ(r16(head + 856), 900u);
    EXPECT_EQ(r8(head + 348), 1u);
    EXPECT_EQ(r16(head + 2), 16u);
    struct Case {
        bool n, e;
        uint16_t state;
    };
    for (const Case& c : {Case{true, true, 4}, Case{true, false, 8}, Case{false, true, 0}}) {
        SCOPED_TRACE(c.state);
        arrange(c.n, c.e);
        vxm_rig_w8(head + 348, 1);   // entered with its first countdown had: ends now
        vxm_rig_w8(head + 351, 0xFF);
        vxm_rig_w16(head + 856, 1);
        call_state(4);
        EXPECT_EQ(r16(head + 856), 900u);
        EXPECT_EQ(r8(head + 255), 0xBFu);
        EXPECT_EQ(r8(head + 251), 0xFFu);
        EXPECT_EQ(r16(head + 2), c.state);
    }
}

// Requests go only into free entries inside the table.
TEST(LargeObjectFStates, TrailRequestsNeverWriteBusyEntriesOrPastTheTable) {
    // No free entry: nothing written, the request is spent.
    for (int state : {1, 2, 4}) {
        SCOPED_TRACE(state);
        arrange(true, true);
        for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, 0x00100000 + i);
        const auto before = trail_table();
        call_state(state);
        EXPECT_EQ(trail_table(), before);
        EXPECT_NE(r8(head + 351) & (state == 1 ? 2 : state == 2 ? 4 : 8), 0u);
        if (state == 1) { EXPECT_EQ(r8(head + 96), 0xE1u); }   // the cores in either case
    }
    // State 1 finding entry 14: that entry only.
    arrange(false, true);
    for (uint32_t i = 0; i < 14; ++i) vxm_rig_w32(w_trail_requests + 8 * i, 0x00100000 + i);
    call_state(1);
    EXPECT_EQ(r32(w_trail_requests + 8 * 14), head);
    EXPECT_EQ(r32(w_trail_requests + 8 * 14 + 4), 0x0780F100u);
    EXPECT_EQ(r32(kTrailEnd), 0u);
    EXPECT_EQ(r32(kTrailEnd + 4), 0u);
    // The entry after the found one in use keeps its contents.
    arrange(false, true);
    vxm_rig_w32(w_trail_requests + 8, 0x00100007);
    vxm_rig_w32(w_trail_requests + 12, 0xAAAA5555);
    call_state(1);
    EXPECT_EQ(r32(w_trail_requests), head);
    EXPECT_EQ(r32(w_trail_requests + 8), 0x00100007u);
    EXPECT_EQ(r32(w_trail_requests + 12), 0xAAAA5555u);
}

TEST(LargeObjectFStates, TheTenEntriesRunThroughTheDispatcher) {
    for (int s = 0; s < 5; ++s) {
        EXPECT_TRUE(enemy_translated(kStates[s])) << s;
        EXPECT_TRUE(enemy_translated(kRoutines[s])) << s;
    }
    // A routine entered at its own PC behaves as its table entry.
    arrange(true, true);
    EXPECT_EQ(enemy_large_f_call(kSlot, kRoutines[0], head), 0);
    EXPECT_EQ(r16(head + 2), 4u);
    arrange(true, true);
    EXPECT_EQ(enemy_large_f_call(kSlot, 0x036BC6, head), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x036BC6u);
}

// Hand-worked totals, each with the table entry's BRA.W (10):
// state 0 with N: CMPI.W #8,d16 16, BEQ.S 10, five MOVE.B #,d16 16 each, two MOVE.W #,d16
// 16 each, RTS 16: 164. State 1 without E: TST.W d16 12, BEQ.S 10, MOVE.W #,d16 16, RTS
// 16: 64. State 2 counting: BSET #,d16 20, BNE.S 10, SUBQ.W d16 16, BNE.S 10, RTS 16: 82.
// State 3 counting: BTST #,d16 16, BEQ.S 10, SUBQ.B d16 16, BNE.S 10, RTS 16: 78.
// State 4 counting: BSET 20, BNE.S 10, SUBQ.W 16, BNE.S 10, RTS 16: 82.
TEST(LargeObjectFStates, EachStateCostsItsInstructions) {
    struct Case {
        int state;
        bool n, e;
        uint64_t cycles;
    };
    for (const Case c : {Case{0, true, true, 164}, Case{1, false, false, 64}, Case{2, false, true, 82},
                         Case{3, false, true, 78}, Case{4, true, true, 82}}) {
        SCOPED_TRACE(c.state);
        arrange(c.n, c.e);
        vxm_rig_w8(head + 351, 0xFF);
        EXPECT_EQ(call_state(c.state), c.cycles);
    }
}
