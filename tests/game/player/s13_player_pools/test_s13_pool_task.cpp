// The slot-57 task: the walk over both players' pools, the services after it in their
// order, the event word, and the players' indicator sprites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs the slot-57 task for one pass at a time and checks what it did through probes, the entry
// trace, the sprite list and the cycle counter. begin() resets the machine and puts probe() in
// place of four kind handlers; the task's walk then calls the probes, which log their registers in
// seen and may change the pools through on_handler. seen, on_handler and the walk_ variables are
// globals shared by the tests, so begin() must come before a test's own setup. The services after
// the walk are not replaced and run as they are.
constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t SLOT57 = 0x100E42;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t POOL1 = 0x1038CE, POOL2 = 0x103BEE;
constexpr uint32_t COUNTER1 = 0x101924, COUNTER2 = 0x10192E;
constexpr uint32_t EVENT = 0x10E858, HELD = 0x10E856, FLASH = 0x101840;
constexpr uint32_t AUX_RUN = 0x010614, A9F6 = 0x04E588, MAIN_STEP = 0x058AB4, CF16 = 0x04F458;
constexpr uint32_t C_HEAD = 0x020D1C, BULLETS_A = 0x051390, BULLETS_B = 0x0552EA;
constexpr uint32_t STATUS_FRAME = 0x059158, SCREEN_OBJ = 0x04CE98;

// Records are 32 bytes, and a pool has 25 of them: 0x1038CE + 25 * 32 is 0x103BEE, where player
// 2's pool starts.
uint32_t cell(uint32_t pool, int n) { return pool + 32u * (uint32_t)n; }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// What a probed kind handler saw.
struct Seen {
    uint32_t entry, a6, d0, d1, d7, a5, attr;
};
std::vector<Seen> seen;
// Optional hook run inside each probe, for tests that change the pools in the middle of a walk. It
// is a plain function pointer, so a lambda given to it can't capture anything.
void (*on_handler)(uint32_t entry) = nullptr;

template <uint32_t Entry>
void probe() {
    // Logged before the registers are overwritten below. D0 and D7 are cut to their low words,
    // while D1 is kept whole, so stray upper bits in the table offset would show.
    seen.push_back({Entry, CPU.a[6], CPU.d[0] & 0xFFFF, CPU.d[1], CPU.d[7] & 0xFFFF, CPU.a[5], RW(CPU.a[6] + 2)});
    // Runs while A6 still points at the record and D0 to D6 hold the walk's values.
    if (on_handler) on_handler(Entry);
    // A handler may change every register but A6 and D7.
    for (int i = 0; i < 7; ++i) CPU.d[i] = 0xDEAD0000u + (uint32_t)i;
    // Together the loops spoil D0 to D6 and A0 to A4, so a walk that kept a value there across the
    // call would go astray. A5 is left alone too.
    for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00BEEF00u + (uint32_t)i;
    // Returns to the walk as the replaced handler's own RTS would.
    vxm_rts_op();
}

// Slot 57 active; both players present; the services held to drawing nothing: no ship
// bodies (bits 2 and 3 of 0x10E857), no status sprites (word 0x1017B2).
void begin() {
    vxm_rig_reset();
    seen.clear();
    // The hook outlives a test, so it is dropped here or it would go on changing the next test's
    // pools.
    on_handler = nullptr;
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    vxm_rig_w16(SLOT57, 0x8039);
    vxm_rig_w16(P1, 0x8000);
    vxm_rig_w16(P2, 0x8000);
    // The low byte of the big-endian word at HELD, which therefore reads 0x000C.
    vxm_rig_w8(HELD + 1, 0x0C);
    vxm_rig_w16(0x1017B2, 1);
    // Only these four table entries are probed, so tests that count handlers through seen must use
    // kinds that land on them.
    vxm_test_override(0x00FA98, probe<0x00FA98>);   // kind 3, player 1
    vxm_test_override(0x00FAA8, probe<0x00FAA8>);   // kind 7, player 1
    vxm_test_override(0x00FAB4, probe<0x00FAB4>);   // kind 0, player 2
    vxm_test_override(0x00FAC0, probe<0x00FAC0>);   // kind 3, player 2
}

int pass() { return vxm_rig_pass({57}); }

// A sprite entry takes 16 bytes, so the pointer's advance gives the count.
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

}  // namespace

TEST(PoolTask, WalkRunsEachUsedRecordThroughItsPlayersTable) {
    begin();
    vxm_rig_w16(cell(POOL1, 0), 0x8003);
    // The kind is the low four bits, so 0x8013 is kind 3 as well; the handler still gets the full
    // status word in D0.
    vxm_rig_w16(cell(POOL1, 2), 0x8013);
    vxm_rig_w16(cell(POOL1, 3), 0x8003);   // freed by record 2's handler
    vxm_rig_w16(cell(POOL1, 5), 0x8003);   // fills records 23 and 24
    vxm_rig_w16(cell(POOL2, 24), 0x8003);
    on_handler = [](uint32_t) {
        // The walk has yet to reach record 3. It reads each status on arrival, so a record freed
        // here is skipped and the ones filled below are run in the same pass.
        if (CPU.a[6] == cell(POOL1, 2)) WW(cell(POOL1, 3), 0);
        if (CPU.a[6] == cell(POOL1, 5)) {
            WW(cell(POOL1, 23), 0x8007);
            WW(cell(POOL1, 24), 0x8007);
        }
    };
    ASSERT_EQ(pass(), 0);
    // D1 is the kind times 4, the offset into the jump table: 12 for kind 3, 28 for kind 7. D7
    // counts down from 24, so record n sees 24 - n: record 5 sees 19 and record 24 sees 0.
    const std::vector<Seen> want = {
        {0x00FA98, cell(POOL1, 0), 0x8003, 12, 24, SLOT57, 0},
        {0x00FA98, cell(POOL1, 2), 0x8013, 12, 22, SLOT57, 0},
        {0x00FA98, cell(POOL1, 5), 0x8003, 12, 19, SLOT57, 0},
        {0x00FAA8, cell(POOL1, 23), 0x8007, 28, 1, SLOT57, 0},
        {0x00FAA8, cell(POOL1, 24), 0x8007, 28, 0, SLOT57, 0},
        {0x00FAC0, cell(POOL2, 24), 0x8003, 12, 0, SLOT57, 0},
    };
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].entry, want[i].entry);
        EXPECT_EQ(seen[i].a6, want[i].a6);
        EXPECT_EQ(seen[i].d0, want[i].d0);
        EXPECT_EQ(seen[i].d1, want[i].d1);
        EXPECT_EQ(seen[i].d7, want[i].d7);
        EXPECT_EQ(seen[i].a5, want[i].a5);
    }
    // Both stacks must be back where they started, or a handler call was left without its return.
    EXPECT_EQ(CPU.shadow_top, 0);
    EXPECT_EQ(CPU.a[7], 0x110000u);

    // A player whose status has bit 15 clear has his pool skipped whole.
    for (uint32_t absent : {P1, P2}) {
        SCOPED_TRACE(absent);
        begin();
        // Bit 14 alone does not make a player present.
        vxm_rig_w16(absent, 0x4000);
        vxm_rig_w16(cell(POOL1, 7), 0x8003);
        vxm_rig_w16(cell(POOL2, 7), 0x8003);
        ASSERT_EQ(pass(), 0);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].a6, absent == P1 ? cell(POOL2, 7) : cell(POOL1, 7));
    }
}

TEST(PoolTask, FlowState11ClearsAttributeBit4BeforeEachHandler) {
    for (uint32_t flow : {11u, 10u, 12u}) {
        SCOPED_TRACE(flow);
        begin();
        // States 10 and 12 show that the test is for exactly 11.
        vxm_rig_w16(w_flow_state, flow);
        vxm_rig_w16(cell(POOL1, 0), 0x8003);
        vxm_rig_w16(cell(POOL1, 0) + 2, 0xFFFF);
        vxm_rig_w16(cell(POOL1, 1) + 2, 0xFFFF);   // free: left alone
        vxm_rig_w16(cell(POOL2, 4), 0x8003);
        vxm_rig_w16(cell(POOL2, 4) + 2, 0x0030);
        ASSERT_EQ(pass(), 0);
        ASSERT_EQ(seen.size(), 2u);
        // The probe reads the attribute on entry, so the bit was cleared before the call: 0xFFFF
        // becomes 0xFFEF and 0x0030 becomes 0x0020.
        EXPECT_EQ(seen[0].attr, flow == 11 ? 0xFFEFu : 0xFFFFu);
        EXPECT_EQ(seen[1].attr, flow == 11 ? 0x0020u : 0x0030u);
        EXPECT_EQ(r16(cell(POOL1, 1) + 2), 0xFFFFu);
    }
}

TEST(PoolTask, KindsPastTheTableGoWhereTheJumpGoes) {
    // Player 1's kind 10 lands on player 2's kind-0 entry.
    begin();
    // Table entries are 4 bytes and there is no check on the kind. Kind 3 of player 1 is at
    // 0xFA98, so kind 0 is at 0xFA8C, and adding 40 for kind 10 gives 0xFAB4.
    vxm_rig_w16(cell(POOL1, 0), 0x800A);
    ASSERT_EQ(pass(), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].entry, 0x00FAB4u);
    EXPECT_EQ(seen[0].d1, 40u);
    // Player 2's lands in the code after its table, which has no entry.
    begin();
    vxm_rig_w16(cell(POOL2, 0), 0x800A);
    EXPECT_EQ(pass(), VXM_STOP_UNTRACED);
    // Player 2's table starts at 0xFAB4, and 0xFAB4 + 40 is 0xFADC.
    EXPECT_EQ(vxm_untraced_target, 0x00FADCu);
}

TEST(PoolTask, ServicesRunInTheirOrder) {
    struct Case {
        uint32_t bullet_set, held;
    };
    // Bullet set 0 runs BULLETS_A, while 1 and 2 both run BULLETS_B. Any of the nonzero HELD words
    // here adds SCREEN_OBJ at the end; the write below replaces the value begin() put there.
    for (const Case& k : {Case{0, 0}, Case{1, 0}, Case{2, 0x000C}, Case{0, 0x010C}}) {
        SCOPED_TRACE(std::to_string(k.bullet_set) + " " + std::to_string(k.held));
        begin();
        vxm_rig_w16(w_bullet_set, k.bullet_set);
        vxm_rig_w16(HELD, k.held);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        const std::vector<uint32_t> services = {AUX_RUN, A9F6, MAIN_STEP, CF16, C_HEAD, BULLETS_A,
                                                BULLETS_B, STATUS_FRAME, SCREEN_OBJ};
        // The trace also holds entries that are not services, so it is filtered down to the listed
        // addresses. A service run twice would appear twice and fail the comparison.
        std::vector<uint32_t> order;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            for (uint32_t s : services)
                if (e.address == s) order.push_back(s);
        std::vector<uint32_t> want = {AUX_RUN, A9F6, MAIN_STEP, CF16, C_HEAD,
                                      k.bullet_set ? BULLETS_B : BULLETS_A, STATUS_FRAME};
        if (k.held) want.push_back(SCREEN_OBJ);
        EXPECT_EQ(order, want);
        if (k.bullet_set) {
            // The return address identifies the call site and shows that the call is made once.
            EXPECT_EQ(vxm_rig_returns_of(BULLETS_B), std::vector<uint32_t>{0x00FB5E});
        }
        EXPECT_EQ(r16(w_sprite_direct), 1u);
    }
}

TEST(PoolTask, FirstChargeAndTheWalkOfTwoAbsentPlayers) {
    // BTST #7 (20), BEQ.S taken (10), BRA.W (10), BTST #7 (20), BEQ.S taken (10) and the
    // JSR (20) before the auxiliary records; the table entry's jump adds 12.
    for (bool through_table : {false, true}) {
        SCOPED_TRACE(through_table);
        begin();
        vxm_rig_w16(P1, 0);
        vxm_rig_w16(P2, 0);
        vxm_rig_trace_entries(true);
        const uint64_t start = CPU.cycles;
        // The direct call goes round the slot dispatch, so A5 has to be set by hand.
        CPU.a[5] = SLOT57;
        ASSERT_EQ(through_table ? pass() : vxm_rig_call(0x00FA1E), 0);
        uint64_t at_aux = 0;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == AUX_RUN) at_aux = e.cycles_in;
        // 20 + 10 + 10 + 20 + 10 + 20 is 90, and 102 with the table's jump. Had the routine not
        // been entered, at_aux would still be 0 and the comparison would fail.
        EXPECT_EQ(at_aux - start, through_table ? 102u : 90u);
    }
}

TEST(PoolTask, EventWordIsClearedWhenOnlyTheCancelRequestIsLeft) {
    struct Case {
        uint32_t before, after;
    };
    // The word is cleared when it is exactly 0x8000. With another bit set, as in 0x8001, the whole
    // word stays, bit 15 included.
    for (const Case& k : {Case{0x8000, 0}, Case{0x8001, 0x8001}, Case{0x0080, 0x0080}, Case{0, 0}}) {
        SCOPED_TRACE(k.before);
        begin();
        vxm_rig_w16(EVENT, k.before);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r16(EVENT), k.after);
    }
}

TEST(PoolTask, IndicatorSprites) {
    struct Case {
        uint32_t frame, status1, counter1, code, event, flags, flash;
        int sprites;
        uint32_t attr, code_after;
    };
    // The code steps by 7 on odd passes, and the attribute also depends on the pass: 0x1830 on
    // even ones, 0x1D30 on odd ones. The sprite count covers both players. Player 2 is always set
    // up to show, so a count of 1 means that player 1's is missing, while 0 means that the flow
    // flags or the flash word stopped both.
    const Case cases[] = {
        {0, 0x8000, 1, 0xC960, 0, 0, 0, 2, 0x1830, 0xC960},     // even pass: no step
        {1, 0x8000, 1, 0xC960, 0, 0, 0, 2, 0x1D30, 0xC967},     // odd pass: +7
        {1, 0x8000, 1, 0xC9F3, 0, 0, 0, 2, 0x1D30, 0xC960},     // 0xC9FA becomes 0xC960
        {1, 0x8000, 1, 0xC9EC, 0x0100, 0, 0, 2, 0x1D30, 0xC9EC},  // held at 0xC9EC
        {1, 0x8000, 1, 0xC9E5, 0x0100, 0, 0, 2, 0x1D30, 0xC9EC},  // steps up to it
        {1, 0x8000, 1, 0xC9EC, 0x0200, 0, 0, 2, 0x1D30, 0xC9F3},  // other event bits: steps
        {1, 0xC000, 1, 0xC960, 0, 0, 0, 1, 0, 0xC960},          // bit 14: none
        {1, 0x8000, 0, 0xC960, 0, 0, 0, 1, 0, 0xC960},          // counter 0: none
        {1, 0x8000, 1, 0xC960, 0, 0x0400, 0, 0, 0, 0xC960},     // flow flags bit 10
        {1, 0x8000, 1, 0xC960, 0, 0, 1, 0, 0, 0xC960},          // flash word
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.status1) + " " + std::to_string(k.code) + " " + std::to_string(k.event));
        begin();
        vxm_rig_w16(w_frame_count, k.frame);
        vxm_rig_w16(P1, k.status1);
        vxm_rig_w16(COUNTER1, k.counter1);
        vxm_rig_w16(P1 + 40, k.code);
        vxm_rig_w16(P2 + 40, 0xC960);
        vxm_rig_w16(COUNTER2, 5);
        vxm_rig_w16(EVENT, k.event);
        vxm_rig_w16(w_flow_flags, k.flags);
        vxm_rig_w16(FLASH, k.flash);
        // A filler that shows which words get written: an indicator fills the first five words of
        // its entry and leaves the last three.
        for (uint32_t a = SPRITES; a < SPRITES + 64; a += 2) vxm_rig_w16(a, 0xEEEE);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        // The status service still runs in the cases that suppress the indicators.
        EXPECT_EQ(vxm_rig_entry_calls(STATUS_FRAME), 1);
        ASSERT_EQ(sprites_added(), (uint32_t)k.sprites);
        EXPECT_EQ(r16(P1 + 40), k.code_after);
        uint32_t at = SPRITES;
        if (k.sprites == 2) {
            const uint32_t words[8] = {k.attr, k.code_after, 0x0400, 0x0400, 0x0107, 0xEEEE, 0xEEEE, 0xEEEE};
            for (uint32_t w = 0; w < 8; ++w) EXPECT_EQ(r16(at + 2 * w), words[w]) << "word " << w;
            // Player 2's sprite follows player 1's, or takes the first entry when player 1 has
            // none.
            at += 16;
        }
        if (k.sprites >= 1) {
            // Player 2 starts at 0xC960, so the hold at 0xC9EC never applies to him and his code
            // steps on each odd pass that draws him.
            const uint32_t p2_code = k.frame & 1 ? 0xC967 : 0xC960;
            EXPECT_EQ(r16(P2 + 40), p2_code);
            const uint32_t words[8] = {k.frame & 1 ? 0x1D30u : 0x1830u, p2_code, 0x0400, 0x0480, 0x0107,
                                       0xEEEE, 0xEEEE, 0xEEEE};
            for (uint32_t w = 0; w < 8; ++w) EXPECT_EQ(r16(at + 2 * w), words[w]) << "p2 word " << w;
        }
    }
}

TEST(PoolTask, IndicatorCodeCyclesThrough22CodesOnOddPasses) {
    begin();
    vxm_rig_w16(P2, 0);
    vxm_rig_w16(COUNTER1, 1);
    vxm_rig_w16(P1 + 40, 0xC960);
    for (int n = 1; n <= 44; ++n) {
        vxm_rig_w16(w_frame_count, (uint32_t)n);
        // Without the rewind the sprites of all 44 passes would pile up in the list.
        vxm_rig_w32(w_sprite_ptr, SPRITES);
        ASSERT_EQ(pass(), 0);
        const int odd_passes = (n + 1) / 2;
        // The code steps on entering an odd pass and stays for the even one after it, so n = 1 and
        // n = 2 both give 0xC967. After 21 steps it is 0xC9F3; the 22nd would give 0xC9FA and goes
        // back to 0xC960.
        const uint32_t want = odd_passes == 22 ? 0xC960u : 0xC960u + 7u * (uint32_t)(odd_passes % 22);
        ASSERT_EQ(r16(P1 + 40), want) << n;
    }
    EXPECT_EQ(r16(P1 + 40), 0xC960u);
}

TEST(PoolTask, IndicatorOnAFullSpriteListWritesNothing) {
    begin();
    vxm_rig_w16(COUNTER1, 1);
    vxm_rig_w16(COUNTER2, 1);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(P1 + 40, 0xC960);
    const uint32_t full = SPRITES + 0x4000;   // the bank's 1024 entries are taken
    vxm_rig_w32(w_sprite_ptr, full);
    // A marker in the first word past the list, where an unchecked write would land.
    vxm_rig_w16(full, 0x5A5A);
    ASSERT_EQ(vxm_rig_pass({57}), 0);
    EXPECT_EQ(r32(w_sprite_ptr), full);
    EXPECT_EQ(r16(full), 0x5A5Au);
    EXPECT_EQ(r16(P1 + 40), 0xC967u);   // the code still steps
}

namespace {
// One boundary: the loop address it came at and its time. The comparison lets two runs be matched
// entry by entry.
struct WalkBoundary {
    uint32_t loop_pc;
    uint64_t at;   // cycles since the pass began
    bool operator==(const WalkBoundary&) const = default;
};
std::vector<WalkBoundary> walk_boundaries;
uint64_t walk_start, walk_gap;
// Called at each boundary; it logs the boundary and sets the next limit walk_gap cycles later.
// With a gap of 1 that limit has already passed by the next check point, so each of them gives a
// boundary.
void record_walk_boundary() {
    walk_boundaries.push_back({CPU.loop_pc, CPU.cycles - walk_start});
    CPU.next_frame_cycle = CPU.cycles + walk_gap;
}
}  // namespace

// Used records among free ones (player 1's 0, 12 and 24, player 2's 10), one pass, once
// with a boundary at every check point, once with one 300 cycles after the last and once
// with none: the handlers see the same records and counts, the pass ends with the same
// cycles and check points, and each boundary of the second comes at the first check
// point at or past its limit in the first. Each walk's DBRA is taken 24 times.
TEST(PoolTask, WalkBoundariesComeAtTheCheckPointsTheyComeAtTurnByTurn) {
    const uint64_t gaps[] = {1, 300, 0};
    struct End {
        uint64_t cycles, checks;
        std::vector<WalkBoundary> boundaries;
    };
    std::vector<End> ends;
    for (const uint64_t gap : gaps) {
        SCOPED_TRACE(gap);
        begin();
        for (const int n : {0, 12, 24}) vxm_rig_w16(cell(POOL1, n), 0x8003);
        vxm_rig_w16(cell(POOL2, 10), 0x8003);
        walk_boundaries.clear();
        walk_gap = gap;
        // Taken before the limit and the hook come into use, since both count from it.
        walk_start = CPU.cycles;
        vxm_test_frame_hook = record_walk_boundary;
        // The first limit is one cycle into the pass. A gap of 0 puts it out of reach, so the hook
        // is never called.
        CPU.next_frame_cycle = CPU.cycle_limit = gap ? walk_start + 1 : UINT64_MAX;
        const uint64_t checks = CPU.boundary_count;
        const int rc = pass();
        // Removed before the assertion, which leaves the test on failure and would otherwise keep
        // the hook installed.
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        ends.push_back({CPU.cycles - walk_start, CPU.boundary_count - checks, walk_boundaries});
        const uint32_t want[4][3] = {{0x00FA98, cell(POOL1, 0), 24}, {0x00FA98, cell(POOL1, 12), 12},
                                     {0x00FA98, cell(POOL1, 24), 0}, {0x00FAC0, cell(POOL2, 10), 14}};
        ASSERT_EQ(seen.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(seen[i].entry, want[i][0]);
            EXPECT_EQ(seen[i].a6, want[i][1]);
            EXPECT_EQ(seen[i].d7, want[i][2]);
        }
    }
    const std::vector<WalkBoundary>& all = ends[0].boundaries;
    // The first run must have a boundary at each counted check point, as it is the reference for
    // the other two.
    EXPECT_EQ(all.size(), ends[0].checks);
    size_t walk1 = 0, walk2 = 0;
    for (const WalkBoundary& b : all) {
        walk1 += b.loop_pc == 0x00FA54;
        walk2 += b.loop_pc == 0x00FB12;
    }
    // A walk over 25 records branches back 24 times and falls through after the last. The two loop
    // addresses tell player 1's walk from player 2's.
    EXPECT_EQ(walk1, 24u);
    EXPECT_EQ(walk2, 24u);
    for (const End& e : ends) {
        EXPECT_EQ(e.cycles, ends[0].cycles);
        EXPECT_EQ(e.checks, ends[0].checks);
    }
    EXPECT_TRUE(ends[2].boundaries.empty());
    // Replays the second run's limits against the first run's check points. The limit starts at 1,
    // as the pass did, and i only moves forward because both lists are in time order. A boundary
    // at cycle t makes the next limit t + 300, and the first check point at or past it must be the
    // next boundary.
    uint64_t limit = 1;
    size_t i = 0;
    for (const WalkBoundary& b : ends[1].boundaries) {
        while (i < all.size() && all[i].at < limit) ++i;
        ASSERT_LT(i, all.size());
        EXPECT_EQ(b, all[i]) << "the boundary after the limit " << limit;
        limit = b.at + 300;
    }
    // Makes sure that the loop above had several boundaries to compare.
    EXPECT_GT(ends[1].boundaries.size(), 5u);
}
