// The bullet-cancel controller: the dispatch and its table entries, the first run and the
// opening animation of the picture states, their main phase, and the end reset of the
// even and the odd states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s12_cancel_end.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Dispatch takes the state from the low bits of record 0's first word and goes through a table of
// four-byte entries from 0x00AD68, so state 4 enters at 0x00AD68 + 16 = 0x00AD78.
constexpr uint32_t DISPATCH = 0x00AD50;
constexpr uint32_t SLOT56 = 0x100E02, REC0 = 0x10C976;
// Player 2's blocks lie 0x40 above player 1's. Bit 7 of record 0's low byte names the owner, so
// 0x8001 is state 1 for player 1 and 0x8081 the same state for player 2.
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC, SUB1 = 0x102D0C, SUB2 = 0x102D4C;
// A closing frame sends the list pointer to the address right behind the state's template:
// 0x00AE6C + 34 = 0x00AE8E for state 0, 0x00B394 + 36 = 0x00B3B8 for state 4.
constexpr uint32_t TEMPLATE0 = 0x00AE6C, TEMPLATE4 = 0x00B394, OPENING = 0x00AECE;
// LIST has a zero low word, and the end case of MainPhaseByCase relies on it: after the reset the
// pointer reads 0x00010000.
constexpr uint32_t LIST = 0x0E0000, SPRITES = 0x404000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    // Opening list: two frames and the end; main list: a frame and the closing frame.
    const uint32_t opening[][3] = {{0x0100, 0x0101, 0x11112222}, {0x0102, 0x0103, 0x11113333}};
    for (uint32_t i = 0; i < 2; ++i) {
        vxm_test_rom_poke16(OPENING + 8 * i, opening[i][0]);
        vxm_test_rom_poke16(OPENING + 8 * i + 2, opening[i][1]);
        vxm_test_rom_poke32(OPENING + 8 * i + 4, opening[i][2]);
    }
    // Poking the code word alone is enough, since the opening stops on a negative code and leaves
    // the record's size as it was.
    vxm_test_rom_poke16(OPENING + 16, 0xFFFF);
    // Each frame is eight bytes: code, size, offsets. 0x0925 closes the list for state 0 and
    // 0x5C00 for state 4; state 4 takes 0x0925 as an ordinary frame and steps past it.
    const uint32_t frames[][3] = {{0x0201, 0x0202, 0x33334444}, {0x0925, 0x0203, 0x55556666}, {0x5C00, 0x0204, 0x77778888}};
    for (uint32_t i = 0; i < 3; ++i) {
        vxm_test_rom_poke16(LIST + 8 * i, frames[i][0]);
        vxm_test_rom_poke16(LIST + 8 * i + 2, frames[i][1]);
        vxm_test_rom_poke32(LIST + 8 * i + 4, frames[i][2]);
    }
}

// Returns 0 when the call ran through, or a stop code. A6 is left alone because the dispatch loads
// record 0's address itself.
int dispatch() {
    CPU.a[5] = SLOT56;
    return vxm_rig_call(DISPATCH);
}

// The handler's counters and list pointer, shared by the template and the record. phase 0 runs the
// opening and 1 the main phase; tick spaces out the list steps; blast becomes 1 when a running
// delay ends; anim points at the next list frame.
struct Fields {
    uint32_t delay, duration, phase, tick, blast, anim;
};

// The state-0 template: attr 0x0A0B, code 0x0C0D, x 0x1E00, size 0x0909, offsets
// 0x01020304, then the fields; +16, +22, +26 and +32 hold 0x5A5A.
void template0(const Fields& f) {
    // The template holds no y, so its offsets shift against the record: up to x a field lands at
    // its offset + 2, from the size on at + 4. The delay at t + 14 thus reaches record 0 + 18.
    const uint32_t t = TEMPLATE0;
    vxm_test_rom_poke32(t, 0x0A0B0C0D);
    vxm_test_rom_poke16(t + 4, 0x1E00);
    vxm_test_rom_poke16(t + 6, 0x0909);
    vxm_test_rom_poke32(t + 8, 0x01020304);
    for (uint32_t off : {12u, 18u, 22u, 28u}) vxm_test_rom_poke16(t + off, 0x5A5A);
    vxm_test_rom_poke16(t + 14, f.delay);
    vxm_test_rom_poke16(t + 16, f.duration);
    vxm_test_rom_poke16(t + 20, f.phase);
    vxm_test_rom_poke16(t + 24, f.tick);
    vxm_test_rom_poke16(t + 26, f.blast);
    vxm_test_rom_poke32(t + 30, f.anim);
}

// Record 0 after its first run, in the main phase of `state` (0 or 4), hidden.
void main_phase(uint32_t state, const Fields& f) {
    // In the high byte, bit 7 marks the record as live, bit 0 the first run as done, and bit 1
    // hides the picture. Without bit 0 the handler would copy its template over the fields set
    // here.
    vxm_rig_w16(REC0, 0x8300 | state);
    vxm_rig_w16(REC0 + 2, 0x0A0B);
    vxm_rig_w16(REC0 + 4, 0x1234);
    vxm_rig_w16(REC0 + 18, f.delay);
    vxm_rig_w16(REC0 + 20, f.duration);
    // f.phase is not used here: the phase is 1 whatever the caller passes.
    vxm_rig_w16(REC0 + 24, 1);
    vxm_rig_w16(REC0 + 28, f.tick);
    vxm_rig_w16(REC0 + 30, f.blast);
    // Records are 32 bytes long, so this pointer at + 34 lies in record 1, over its attr and code.
    // A test that fills the whole table has to do so before calling main_phase.
    vxm_rig_w32(REC0 + 34, f.anim);
}

// Wraps the end reset as a plain function without arguments, the form vxm_rig_call_fn takes. The
// caller sets A3 to the owner's sub-record + 6 and A5 to the slot first.
void call_odd_end() { vxm_cancel_end_odd(RcCallScope{}); }

}  // namespace

TEST(CancelControl, DispatchRunsNothingWhileIdleAndStopsOnState7) {
    begin();
    // Bit 15 is clear, so the record counts as idle even though bit 8 is set.
    vxm_rig_w16(REC0, 0x0100);
    vxm_rig_w16(REC0 + 4, 0x4444);
    ASSERT_EQ(dispatch(), 0);
    EXPECT_EQ(r16(REC0), 0x0100u);
    EXPECT_EQ(r16(REC0 + 4), 0x4444u);
    EXPECT_EQ(CPU.a[6], REC0);
    begin();
    vxm_rig_w16(REC0, 0x8007);
    EXPECT_EQ(dispatch(), VXM_STOP_UNTRACED);
    // Entry 7 would be 0x00AD68 + 4 x 7 = 0x00AD84, which is where the dispatch stops.
    EXPECT_EQ(vxm_untraced_target, 0x00AD84u);
}

TEST(CancelControl, TableEntriesCostTheirBranchMore) {
    struct Case {
        uint32_t entry, handler, state;
    };
    // The entries of the picture states against their handlers; entry 6 is state 0's
    // handler itself.
    const Case cases[] = {{0x00AD68, 0x00AD80, 0}, {0x00AD78, 0x00B2A6, 4}, {0x00AD80, 0x00AD80, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        uint64_t cost[2];
        for (int via_entry = 0; via_entry < 2; ++via_entry) {
            begin();
            main_phase(c.state, {0, 50, 1, 0, 0, LIST});
            CPU.a[5] = SLOT56;
            // The dispatch is bypassed here, so A6 must be set by hand.
            CPU.a[6] = REC0;
            ASSERT_EQ(vxm_rig_call(via_entry ? c.entry : c.handler), 0);
            cost[via_entry] = CPU.cycles;
            // The duration falling from 50 to 49 proves that both ways reached the main phase;
            // equal costs alone would not show that.
            EXPECT_EQ(r16(REC0 + 20), 49u);
        }
        EXPECT_EQ(cost[1], cost[0] + (c.entry == c.handler ? 0 : 10));
    }
}

TEST(CancelControl, FirstFrameFillsRecord0AndTakesTheFirstStep) {
    struct Case {
        const char* name;
        Fields f;
        uint32_t code, size, offsets, opening_ptr, tick, duration;
        uint8_t byte0;
    };
    const Case cases[] = {
        {"tick 0: the first opening frame at once", {3, 50, 0, 0, 0, LIST},
         0x0100, 0x0101, 0x11112222, OPENING + 8, 1, 50, 0x81},
        {"tick 1: the template's picture for a frame", {3, 50, 0, 1, 0, LIST},
         0x0C0D, 0x0909, 0x01020304, OPENING, 0, 50, 0x81},
        {"phase set: straight into the main phase", {3, 50, 1, 0, 0, LIST},
         0x0C0D, 0x0909, 0x01020304, OPENING, 0, 49, 0x81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        template0(c.f);
        // Only the live bit is set. The clear bit 0 makes this the first run, which copies the
        // template and goes on to the opening or main phase within the same frame.
        vxm_rig_w16(REC0, 0x8000);
        vxm_rig_w32(REC0 + 6, 0x30002800);   // the starter's owner position
        ASSERT_EQ(dispatch(), 0);
        EXPECT_EQ(r8(REC0), c.byte0);
        EXPECT_EQ(r16(REC0 + 2), 0x0A0Bu);
        EXPECT_EQ(r16(REC0 + 4), c.code);
        EXPECT_EQ(r16(REC0 + 6), 0x1E00u);
        EXPECT_EQ(r16(REC0 + 8), 0x2800u);   // the owner's y stays
        EXPECT_EQ(r16(REC0 + 10), c.size);
        EXPECT_EQ(r32(REC0 + 12), c.offsets);
        EXPECT_EQ(r16(REC0 + 16), 0x5A5Au);
        EXPECT_EQ(r16(REC0 + 28), c.tick);
        EXPECT_EQ(r16(REC0 + 20), c.duration);
        EXPECT_EQ(r32(REC0 + 34), LIST);
        EXPECT_EQ(r32(SLOT56 + 58), c.opening_ptr);
    }
    // State 4 takes its whole template, x and y included.
    begin();
    // Every template byte differs, so a byte copied to the wrong place shows up. Tick 1 keeps the
    // opening from putting its first frame over the copied code, size and offsets.
    for (uint32_t i = 0; i < 36; ++i) vxm_test_rom_poke8(TEMPLATE4 + i, 0x40 + i);
    vxm_test_rom_poke16(TEMPLATE4 + 22, 0);   // phase 0
    vxm_test_rom_poke16(TEMPLATE4 + 26, 1);   // tick 1
    vxm_rig_w16(REC0, 0x8004);
    vxm_rig_w32(REC0 + 6, 0x30002800);
    ASSERT_EQ(dispatch(), 0);
    EXPECT_EQ(r16(REC0), 0x8104u);
    for (uint32_t i = 0; i < 36; ++i) {
        // Bytes 22 and 23 hold the phase, set to 0 above, and 26 and 27 the tick, which this frame
        // has already counted down from 1; neither follows the 0x40 + i pattern.
        if (i == 22 || i == 23 || i == 26 || i == 27) continue;
        EXPECT_EQ(r8(REC0 + 2 + i), 0x40 + i) << i;
    }
    EXPECT_EQ(r16(REC0 + 28), 0u);
}

TEST(CancelControl, OpeningEndsOnItsNegativeCodeHidden) {
    begin();
    vxm_rig_w16(REC0, 0x8100);
    // The pointer starts on the end mark. Its code is stored before the sign ends the opening,
    // hence 0xFFFF at + 4, while the size and the pointer stay and the phase becomes 1.
    vxm_rig_w32(SLOT56 + 58, OPENING + 16);
    vxm_rig_w16(REC0 + 10, 0x0707);
    ASSERT_EQ(dispatch(), 0);
    EXPECT_EQ(r16(REC0), 0x8300u);
    EXPECT_EQ(r16(REC0 + 4), 0xFFFFu);
    EXPECT_EQ(r16(REC0 + 10), 0x0707u);
    EXPECT_EQ(r16(REC0 + 24), 1u);
    EXPECT_EQ(r32(SLOT56 + 58), OPENING + 16);
}

TEST(CancelControl, MainPhaseByCase) {
    struct Case {
        const char* name;
        uint32_t state, frame;
        // Inputs are the values before the call, and the duration is counted down before it is
        // judged: 41 becomes 40 and still steps at the normal rate, 39 becomes 38 and falls under
        // the slower one.
        Fields f;
        // expected
        uint32_t status, attr, code, size, offsets, blast, tick, anim;
    };
    // When the delay ends, the constants go in first and a list frame may follow in the same call.
    // On an odd frame it replaces code, size and offsets, so just the attr's high byte still shows
    // them; the even frame leaves all of them readable.
    const Case cases[] = {
        {"delay runs: nothing else", 0, 1, {2, 100, 1, 0, 0, LIST},
         0x8300, 0x0A0B, 0x1234, 0, 0, 0, 0, LIST},
        {"delay ends on an odd frame: constants, then the list frame", 0, 1, {1, 100, 1, 0, 0, LIST},
         0x8100, 0x060B, 0x0201, 0x0202, 0x33334444, 1, 0, LIST + 8},
        {"delay ends on an even frame: the constants, hidden", 0, 2, {1, 100, 1, 0, 0, LIST},
         0x8300, 0x060B, 0x0728, 0x0E0E, 0xE400E400, 1, 0, LIST},
        {"state 4's constants", 4, 2, {1, 100, 1, 0, 0, LIST},
         0x8304, 0x1E0B, 0x5A76, 0x0D0D, 0xE600E600, 1, 0, LIST},
        {"no delay: the list alone, blast_on as it was", 0, 1, {0, 100, 1, 0, 7, LIST},
         0x8100, 0x0A0B, 0x0201, 0x0202, 0x33334444, 7, 0, LIST + 8},
        {"last 40 frames, tick running: shown, no step", 0, 1, {0, 39, 1, 1, 0, LIST},
         0x8100, 0x0A0B, 0x1234, 0, 0, 0, 0, LIST},
        {"last 40 frames, tick out: step, hidden", 0, 1, {0, 39, 1, 0, 0, LIST},
         0x8300, 0x0A0B, 0x0201, 0x0202, 0x33334444, 0, 1, LIST + 8},
        {"40 frames left is not the last 40", 0, 1, {0, 41, 1, 1, 0, LIST},
         0x8100, 0x0A0B, 0x0201, 0x0202, 0x33334444, 0, 1, LIST + 8},
        {"state 0's closing frame restarts its list", 0, 1, {0, 100, 1, 0, 0, LIST + 8},
         0x8100, 0x0A0B, 0x0925, 0x0203, 0x55556666, 0, 0, 0x00AE8E},
        {"state 4's closing frame restarts and flips", 4, 1, {0, 100, 1, 0, 0, LIST + 16},
         0x8104, 0x0A07, 0x5C00, 0x0204, 0x77778888, 0, 0, 0x00B3B8},
        {"state 4 does not close on state 0's code", 4, 1, {0, 100, 1, 0, 0, LIST + 8},
         0x8104, 0x0A0B, 0x0925, 0x0203, 0x55556666, 0, 0, LIST + 16},
        {"duration reaches 0: one more frame", 0, 1, {0, 1, 1, 0, 0, LIST},
         0x8300, 0x0A0B, 0x1234, 0, 0, 0, 0, LIST},
        // anim_ptr's high word is record 1's attr, which the end reset sets to 1.
        {"duration 0: the end", 0, 1, {0, 0, 1, 0, 0, LIST},
         0x0000, 0x0001, 0x1234, 0, 0, 0, 0, 0x00010000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        main_phase(c.state, c.f);
        // The frame count's lowest bit decides whether the list may step and the picture may show,
        // so the same fields give different results for frames 1 and 2.
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(dispatch(), 0);
        EXPECT_EQ(r16(REC0), c.status);
        EXPECT_EQ(r16(REC0 + 2), c.attr);
        EXPECT_EQ(r16(REC0 + 4), c.code);
        EXPECT_EQ(r16(REC0 + 10), c.size);
        EXPECT_EQ(r32(REC0 + 12), c.offsets);
        EXPECT_EQ(r16(REC0 + 30), c.blast);
        EXPECT_EQ(r16(REC0 + 28), c.tick);
        EXPECT_EQ(r32(REC0 + 34), c.anim);
    }
}

TEST(CancelControl, EvenEndResetIdlesTheTableAndClearsOnlyMarkedTallies) {
    begin();
    // Player 2 owns state 0 and is not present; its speed comes back all the same.
    for (uint32_t n = 0; n < 45; ++n) {
        vxm_rig_w16(REC0 + 32 * n, 0x8100 | n);
        vxm_rig_w16(REC0 + 32 * n + 2, 0x5555);
        vxm_rig_w16(REC0 + 32 * n + 4, 0x6666);
    }
    // Comes after the fill because it rewrites record 0 and the start of record 1. Duration 0
    // makes this very call the end reset.
    main_phase(0, {0, 0, 1, 0, 0, LIST});
    vxm_rig_w16(REC0, 0x8180);
    vxm_rig_w8(P2 + 26, 12);
    vxm_rig_w8(P2 + 57, 6);
    vxm_rig_w8(P1 + 26, 12);
    vxm_rig_w8(P1 + 57, 6);
    vxm_rig_w16(w_tally_flag1, 1);
    vxm_rig_w16(w_tally_flag2, 0);
    // A non-zero fill over the 42 words of both tallies, so that the loop at the end catches a
    // word cleared by mistake as well as one left standing.
    for (uint32_t a = 0x1017C8; a < 0x10181C; a += 2) vxm_rig_w16(a, 0x7777);
    ASSERT_EQ(dispatch(), 0);
    // The owner's byte + 26 is restored from + 57, 12 to 6; player 1 has the same values and keeps
    // 12. The tallies go by their own flags instead: tally 1 is cleared although player 2 is the
    // owner.
    EXPECT_EQ(r8(P2 + 26), 6u);
    EXPECT_EQ(r8(P1 + 26), 12u);
    for (uint32_t n = 0; n < 45; ++n) {
        EXPECT_EQ(r16(REC0 + 32 * n), 0u) << n;
        EXPECT_EQ(r16(REC0 + 32 * n + 2), 1u) << n;
        if (n > 1) {   // record 1's code is anim_ptr's low word
            EXPECT_EQ(r16(REC0 + 32 * n + 4), 0x6666u) << n;
        }
    }
    EXPECT_EQ(r16(0x100E2E), 40u);
    EXPECT_EQ(r16(w_tally_flag1), 0u);
    // Tally 1's longs at 0x1017C8, 0x1017CC, 0x1017DE, 0x1017E2 and words 0x1017D0,
    // 0x1017EA; tally 2 is not marked.
    for (uint32_t a = 0x1017C8; a < 0x10181C; a += 2) {
        const bool cleared = a == 0x1017C8 || a == 0x1017CA || a == 0x1017CC || a == 0x1017CE ||
                             a == 0x1017D0 || (a >= 0x1017DE && a < 0x1017E6) || a == 0x1017EA;
        EXPECT_EQ(r16(a), cleared ? 0u : 0x7777u) << std::hex << a;
    }
}

TEST(CancelControl, OddEndResetEndsTheAwardRunAndThePlayersBeam) {
    struct Case {
        uint32_t warned, event_flags, hit_count;
        bool ends_run;
    };
    // The run ends only with the warning set, bit 7 of the event flags clear and a hit count above
    // zero as a signed word. The last case passes the flag test with 0x7F, but 0x8000 is negative
    // and so does not count.
    const Case cases[] = {{1, 0x00, 5, true}, {0, 0x00, 5, false}, {1, 0x80, 5, false},
                          {1, 0x00, 0, false}, {1, 0x7F, 0x8000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.warned) + "/" + std::to_string(c.event_flags) + "/" +
                     std::to_string(c.hit_count));
        begin();
        vxm_rig_w16(REC0, 0x8001);
        vxm_rig_w16(w_gauge_warned, c.warned);
        vxm_rig_w8(w_event_flags, c.event_flags);
        vxm_rig_w16(w_hit_count, c.hit_count);
        vxm_rig_w16(w_hit_age, 3);
        vxm_rig_w16(w_hit_timer, 4);
        // All bits are set beforehand so that the final value shows exactly which ones the reset
        // clears: 0xFFFF becomes 0xDF7B here, and the player's byte + 1 goes from 0xFF to 0x3F,
        // losing bits 7 and 6.
        vxm_rig_w16(SUB1, 0xFFFF);
        vxm_rig_w16(SUB1 + 56, 0);        // slide index done: a wobble step
        vxm_rig_w16(SLOT56 + 52, 8);      // entry 8, speed 0 in the default ROM
        vxm_rig_w8(P1 + 1, 0xFF);
        vxm_rig_w16(w_pool_hide1, 1);
        vxm_rig_w16(0x1038CE + 3 * 32, 0x8001);
        vxm_rig_w32(w_cancel_blocker, 0x10550000);
        CPU.a[3] = SUB1 + 6;
        CPU.a[5] = SLOT56;
        ASSERT_EQ(vxm_rig_call_fn(call_odd_end), 0);
        EXPECT_EQ(r16(w_hit_count), c.ends_run ? 0xFFFFu : c.hit_count);
        EXPECT_EQ(r16(w_hit_age), c.ends_run ? 23u : 3u);
        EXPECT_EQ(r16(w_hit_timer), c.ends_run ? 23u : 4u);
        EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 16);   // the last part step
        EXPECT_EQ(r16(SLOT56 + 52), 4u);
        EXPECT_EQ(r16(0x1038CE + 3 * 32), 0u);        // the pool reset
        EXPECT_EQ(r16(SUB1), 0xDF7Bu);                // bit 7 of +1 by the reset, 13 and 2
        EXPECT_EQ(r8(P1 + 1), 0x3Fu);
        EXPECT_EQ(r16(w_pool_hide1), 0u);
        EXPECT_EQ(r32(w_cancel_blocker), 0u);
        EXPECT_EQ(r16(REC0), 0u);
        EXPECT_EQ(r16(0x100E2E), 40u);
    }
    // Player 2 as the owner.
    begin();
    // Both players get the same set bits and hide flags, so the checks below prove that the reset
    // touches the owner's side and leaves the other player's as it was.
    vxm_rig_w16(REC0, 0x8081);
    vxm_rig_w16(SUB2, 0xFFFF);
    vxm_rig_w16(SUB1, 0xFFFF);
    vxm_rig_w8(P2 + 1, 0xFF);
    vxm_rig_w8(P1 + 1, 0xFF);
    vxm_rig_w16(w_pool_hide2, 1);
    vxm_rig_w16(w_pool_hide1, 1);
    CPU.a[3] = SUB2 + 6;
    CPU.a[5] = SLOT56;
    ASSERT_EQ(vxm_rig_call_fn(call_odd_end), 0);
    EXPECT_EQ(r16(SUB2), 0xDF7Bu);
    EXPECT_EQ(r16(SUB1), 0xFFFFu);
    EXPECT_EQ(r8(P2 + 1), 0x3Fu);
    EXPECT_EQ(r8(P1 + 1), 0xFFu);
    EXPECT_EQ(r16(w_pool_hide2), 0u);
    EXPECT_EQ(r16(w_pool_hide1), 1u);
}

TEST(CancelControl, PictureIsShownOnOddFramesAndInItsLast40FramesOnceInFour) {
    struct Case {
        uint32_t duration;
        const char* shown;   // per frame from frame 1: '1' drawn after the step, '0' hidden
        int steps;           // list frames taken over the 8 frames
    };
    // At duration 30 the tick matters on odd frames: frame 1 counts it from 1 to 0 and shows,
    // frame 3 finds 0, steps and hides, and frames 5 and 7 repeat this. At 100 the tick is ignored
    // and each odd frame both steps and shows.
    const Case cases[] = {{100, "10101010", 4}, {30, "10001000", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        begin();
        // A list that never closes: every frame the same, so steps count by the pointer.
        for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke16(LIST + 8 * i, 0x0201);
        main_phase(0, {0, c.duration, 1, 1, 0, LIST});
        std::string shown;
        for (uint32_t f = 1; f <= 8; ++f) {
            vxm_rig_w16(w_frame_count, f);
            ASSERT_EQ(dispatch(), 0);
            // Sampled after the call, from the hide bit in the status byte, so each character
            // stands for what that frame left on screen.
            shown += (r8(REC0) & 0x02) ? '0' : '1';
        }
        EXPECT_EQ(shown, c.shown);
        // Each step moves the pointer by one eight-byte frame: four steps give LIST + 32, two give
        // LIST + 16.
        EXPECT_EQ(r32(REC0 + 34), LIST + 8u * (uint32_t)c.steps);
    }
}
