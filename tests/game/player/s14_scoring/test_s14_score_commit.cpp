// The score commit with synthetic extend tables: nothing pending, discarded points, the
// extend at its threshold (one per commit), the cap, the hi score; the extend step and the
// first threshold by option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t COMMIT = 0x044BBE, INIT_P1 = 0x044CB0, INIT_P2 = 0x044CBE, EXTEND_NEXT = 0x044CEA;
constexpr uint32_t DIGITS_P1 = 0x044C3A, DIGITS_P2 = 0x044C50, DIGITS_HI = 0x044C66;
constexpr uint32_t ICONS = 0x057770, SCRIPT_START = 0x06D8BE;
// The low byte of the flags word, which comes second in big-endian memory. Bits 5 and 6 of it
// discard the points of player 1 and player 2.
constexpr uint32_t kFlowLow = w_flow_flags + 1;
// Stands for no further extend. It needs its own check, because as a plain number it lies below
// most scores and would otherwise be passed at once.
constexpr uint32_t kNone = 0x0000FFFF;
constexpr uint32_t kMarker = 0x5A5A5A5A;

// Steps by index 0, 4, 8, 12: +200000 repeating, +500000 once, none, +100000 repeating.
constexpr uint32_t kSteps[4] = {0x80200000, 0x00500000, 0x0000FFFF, 0x80100000};
// First thresholds by the same index as the steps. An index is a byte offset into longwords, so
// index 12 is the fourth entry.
constexpr uint32_t kFirst[4] = {0x00200000, 0x00300000, 0x0000FFFF, 0x01000000};

// Addresses of one player's fields, so a test can run for either player with the same code.
// `score_end` points just past the score, as the commit expects in A0, and the score itself starts
// 4 bytes before it. `bit` is the player's discard bit in the flow byte.
struct Player {
    uint32_t pending, score_end, threshold, lives, step, bit, digits, continue_digit;
};
const Player kPlayers[2] = {
    {w_pending1, w_score1 + 4, w_extend_threshold1, w_p1_lives, w_extend_step1, 5, w_score_digits, w_p1_continue_code},
    {w_pending2, w_score2 + 4, w_extend_threshold2, w_p2_lives, w_extend_step2, 6, w_score_digits + 128,
     w_p2_continue_code},
};

// Call this before set_player(), since the reset clears the player's fields. It replaces the
// extend tables with the synthetic ones, so the expected thresholds do not depend on the ROM's
// own.
void begin() {
    vxm_rig_reset();
    for (uint32_t k = 0; k < 4; ++k) {
        vxm_test_rom_poke32(EXTEND_STEP_TABLE + 4 * k, kSteps[k]);
        vxm_test_rom_poke32(EXTEND_FIRST_TABLE + 4 * k, kFirst[k]);
    }
    // Covers all three digit groups, 3 * 64 = 192 bytes. A place that still holds the marker was
    // not rebuilt.
    for (uint32_t a = w_score_digits; a < w_score_digits + 192; a += 4) vxm_rig_w32(a, kMarker);
    // Three different codes, so a later check can tell whose code reached the hi score.
    vxm_rig_w16(w_p1_continue_code, 0x0103);
    vxm_rig_w16(w_p2_continue_code, 0x0107);
    vxm_rig_w16(w_continue_digit_hi, 0x0105);
    // High enough that most cases leave the hi score alone; the tests of the hi score set their
    // own value.
    vxm_rig_w32(w_hi_score, 0x99000000);
    vxm_rig_trace_entries(true);
}

// A player's state before a commit.
void set_player(int p, uint32_t score, uint32_t pending, uint32_t threshold, uint32_t step, uint32_t lives = 2) {
    const Player& r = kPlayers[p];
    vxm_rig_w32(r.score_end - 4, score);
    vxm_rig_w32(r.pending, pending);
    vxm_rig_w32(r.threshold, threshold);
    vxm_rig_w16(r.step, step);
    vxm_rig_w16(r.lives, lives);
}

// The commit as the player-records task calls it for player p.
int commit(int p) {
    const Player& r = kPlayers[p];
    CPU.a[1] = r.pending;
    CPU.a[0] = r.score_end;
    CPU.a[2] = r.threshold;
    CPU.a[3] = r.lives;
    CPU.a[4] = r.step;
    CPU.a[5] = 0x00ABCDE0;
    CPU.a[6] = kFlowLow;
    CPU.d[7] = r.bit;
    return vxm_rig_call(COMMIT);
}

void expect_addresses_kept(int p) {
    const Player& r = kPlayers[p];
    // A1 moves on by one longword on every path, even when nothing is pending or the points are
    // discarded. The caller uses it as player 2's pending pointer without loading it again.
    EXPECT_EQ(CPU.a[1], r.pending + 4);
    EXPECT_EQ(CPU.a[2], r.threshold);
    EXPECT_EQ(CPU.a[3], r.lives);
    EXPECT_EQ(CPU.a[4], r.step);
    EXPECT_EQ(CPU.a[5], 0x00ABCDE0u);
    EXPECT_EQ(CPU.a[6], kFlowLow);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

std::vector<uint8_t> work_ram() {
    std::vector<uint8_t> bytes;
    // Stops 0x100 bytes short of 0x110000, where the stack starts and grows down. The call itself
    // writes there, which would spoil a comparison of the two snapshots.
    for (uint32_t a = 0x100000; a < 0x10FF00; ++a) bytes.push_back((uint8_t)vxm_rig_r8(a));
    return bytes;
}

}  // namespace

TEST(ScoreCommit, NothingPendingChangesNoByte) {
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        begin();
        // The score is above its threshold, yet no life may be given: the test for pending points
        // comes before the extend test.
        set_player(p, 0x00199990, 0, 0x00100000, 0);   // a threshold already passed
        const std::vector<uint8_t> before = work_ram();
        ASSERT_EQ(commit(p), 0);
        EXPECT_TRUE(work_ram() == before);
        EXPECT_EQ(vxm_rig_entry_log().size(), 1u);   // the commit alone
        expect_addresses_kept(p);
    }
}

TEST(ScoreCommit, TheDiscardBitClearsOnlyThatPlayersPendingPoints) {
    struct Case {
        int player;
        uint32_t flags;
        bool discarded;
    };
    // Each player is tried with his own bit and with the other's. Only his own discards; with the
    // other's, 150000 + 50000 reaches the threshold of 200000, which gives a life and moves the
    // threshold on to 400000.
    for (const Case c : {Case{0, 0x20, true}, Case{0, 0x40, false}, Case{1, 0x40, true}, Case{1, 0x20, false}}) {
        SCOPED_TRACE(std::to_string(c.player + 1) + " flags " + std::to_string(c.flags));
        begin();
        set_player(c.player, 0x00150000, 0x00050000, 0x00200000, 0);
        vxm_rig_w8(kFlowLow, c.flags);
        ASSERT_EQ(commit(c.player), 0);
        const Player& r = kPlayers[c.player];
        // Pending points are cleared in either case, so discarded points cannot turn up at a later
        // commit.
        EXPECT_EQ(vxm_rig_r32(r.pending), 0u);
        EXPECT_EQ(vxm_rig_r32(r.score_end - 4), c.discarded ? 0x00150000u : 0x00200000u);
        EXPECT_EQ(vxm_rig_r16(r.lives), c.discarded ? 2u : 3u);
        EXPECT_EQ(vxm_rig_r32(r.threshold), c.discarded ? 0x00200000u : 0x00400000u);
        // The third of eight places holds the 2 of 00200000, shown as 0x0F300100 plus the digit.
        // The marker there means that a discard returns before the digits are rebuilt.
        EXPECT_EQ(vxm_rig_r32(r.digits + 8 * 2), c.discarded ? kMarker : 0x0F300102u);
        EXPECT_EQ(vxm_rig_r32(w_hi_score), 0x99000000u);
        if (c.discarded) {
            EXPECT_EQ(CPU.d[6], 0u);
            EXPECT_EQ(vxm_rig_entry_log().size(), 1u);
        }
        expect_addresses_kept(c.player);
    }
}

TEST(ScoreCommit, PendingPointsReachTheScoreWithAtMostOneExtend) {
    struct Case {
        const char* what;
        int player;
        uint32_t score, pending, threshold, step;
        uint32_t score_after;
        bool extend;
        uint32_t threshold_after, step_after;
    };
    // Scores and thresholds are BCD. In the row of the single-use step, 290000 + 20000 = 310000
    // passes 300000; index 4 adds 500000 and sends the index on to 12. In the cap row, 99990000 +
    // 20000 carries out of eight digits, so the score is held at 99999999 and no extend is given,
    // although the threshold lies far below.
    const Case cases[] = {
        {"exactly the threshold", 0, 0x00150000, 0x00050000, 0x00200000, 0, 0x00200000, true, 0x00400000, 0},
        {"ten points short", 0, 0x00150000, 0x00049990, 0x00200000, 0, 0x00199990, false, 0x00200000, 0},
        {"a step used once", 1, 0x00290000, 0x00020000, 0x00300000, 4, 0x00310000, true, 0x00800000, 12},
        {"the last extend", 1, 0x00450000, 0x00050000, 0x00500000, 8, 0x00500000, true, kNone, 8},
        {"no threshold left", 0, 0x00999999, 0x00000001, kNone, 8, 0x01000000, false, kNone, 8},
        {"past eight digits: the cap, no extend", 0, 0x99990000, 0x00020000, 0x00200000, 0, 0x99999999, false,
         0x00200000, 0},
        {"at the cap", 1, 0x99999999, 0x00000010, 0x00300000, 4, 0x99999999, false, 0x00300000, 4},
        {"the sum ends in nines without a carry", 1, 0x12345678, 0x87654321, 0x99999999, 12, 0x99999999, true,
         kNone, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        set_player(c.player, c.score, c.pending, c.threshold, c.step);
        ASSERT_EQ(commit(c.player), 0);
        const Player& r = kPlayers[c.player];
        EXPECT_EQ(vxm_rig_r32(r.score_end - 4), c.score_after);
        EXPECT_EQ(vxm_rig_r32(r.pending), 0u);
        EXPECT_EQ(vxm_rig_r16(r.lives), c.extend ? 3u : 2u);
        EXPECT_EQ(vxm_rig_r32(r.threshold), c.threshold_after);
        EXPECT_EQ(vxm_rig_r16(r.step), c.step_after);
        EXPECT_EQ(vxm_rig_entry_calls(EXTEND_NEXT), c.extend ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(ICONS), c.extend ? 1 : 0);
        int extend_sounds = 0;
        // Counts the starts of script 0x48. Together with the total of script starts checked next,
        // this shows that an extend starts that one script and nothing else.
        for (const auto& e : vxm_rig_entry_log())
            if (e.address == SCRIPT_START && (e.d[0] & 0xFFFF) == 0x48) ++extend_sounds;
        EXPECT_EQ(extend_sounds, c.extend ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(SCRIPT_START), c.extend ? 1 : 0);
        // The player's digits are rebuilt, the other player's are not.
        EXPECT_EQ(vxm_rig_entry_calls(c.player == 0 ? DIGITS_P1 : DIGITS_P2), 1);
        EXPECT_EQ(vxm_rig_entry_calls(c.player == 0 ? DIGITS_P2 : DIGITS_P1), 0);
        EXPECT_EQ(vxm_rig_r32(r.digits + 8 * 7), 0x0F300100u | (c.score_after & 0xF));
        EXPECT_EQ(vxm_rig_r32(kPlayers[1 - c.player].digits), kMarker);
        // The commit leaves the new score in D4 and the player's continue code in the low word of
        // D6.
        EXPECT_EQ(CPU.d[4], c.score_after);
        EXPECT_EQ(CPU.d[6] & 0xFFFF, c.player == 0 ? 0x0103u : 0x0107u);
        expect_addresses_kept(c.player);
    }
}

TEST(ScoreCommit, TwoThresholdsInOneCommitGiveTheSecondExtendAtTheNextCommitWithPoints) {
    begin();
    // The points pass both 200000 and 300000 at once, but a commit compares with the threshold
    // only once and then moves it on by one step.
    set_player(0, 0, 0x00350000, 0x00200000, 12);   // steps of +100000: 200000, 300000, 400000
    ASSERT_EQ(commit(0), 0);
    EXPECT_EQ(vxm_rig_r32(w_score1), 0x00350000u);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 3u);
    EXPECT_EQ(vxm_rig_r32(w_extend_threshold1), 0x00300000u);
    // Nothing pending: no extend, although the score has passed the threshold.
    ASSERT_EQ(commit(0), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 3u);
    // Any pending points are enough to reach the extend test again: 350010 is past the waiting
    // threshold of 300000, so the second life comes now and the threshold moves to 400000.
    vxm_rig_w32(w_pending1, 0x00000010);
    ASSERT_EQ(commit(0), 0);
    EXPECT_EQ(vxm_rig_r32(w_score1), 0x00350010u);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 4u);
    EXPECT_EQ(vxm_rig_r32(w_extend_threshold1), 0x00400000u);
    // 350020 is still below 400000, so this commit gives no life, and the icons have been redrawn
    // twice in all.
    vxm_rig_w32(w_pending1, 0x00000010);
    ASSERT_EQ(commit(0), 0);
    EXPECT_EQ(vxm_rig_r16(w_p1_lives), 4u);
    EXPECT_EQ(vxm_rig_entry_calls(ICONS), 2);
}

TEST(ScoreCommit, OnlyAStrictlyHigherScoreTakesTheHiScore) {
    struct Case {
        int player;
        uint32_t hi;
        bool taken;
    };
    for (const Case c : {Case{0, 0x00200000, false}, Case{0, 0x00199999, true}, Case{1, 0x00200000, false},
                         Case{1, 0x00012345, true}, Case{1, 0x99999999, false}}) {
        SCOPED_TRACE(std::to_string(c.player + 1) + " over " + std::to_string(c.hi));
        begin();
        vxm_rig_w32(w_hi_score, c.hi);
        // No threshold is left, so no extend can interfere. The score becomes 150000 + 50000 =
        // 200000, and only a hi score below that is replaced.
        set_player(c.player, 0x00150000, 0x00050000, kNone, 8);
        ASSERT_EQ(commit(c.player), 0);
        EXPECT_EQ(vxm_rig_r32(w_hi_score), c.taken ? 0x00200000u : c.hi);
        // The hi score takes over the continue code of the player who reached it, 0x0103 or
        // 0x0107; otherwise its own 0x0105 stays.
        EXPECT_EQ(vxm_rig_r16(w_continue_digit_hi), c.taken ? (c.player == 0 ? 0x0103u : 0x0107u) : 0x0105u);
        EXPECT_EQ(vxm_rig_entry_calls(DIGITS_HI), c.taken ? 1 : 0);
        // The hi score's places: 0x00200000 from its third place on, or untouched.
        EXPECT_EQ(vxm_rig_r32(w_score_digits + 64 + 8 * 1), c.taken ? 0u : kMarker);
        EXPECT_EQ(vxm_rig_r32(w_score_digits + 64 + 8 * 2), c.taken ? 0x0F300102u : kMarker);
        expect_addresses_kept(c.player);
    }
}

TEST(ExtendNext, StepsByTheTableEntryOfTheIndex) {
    struct Case {
        const char* what;
        uint32_t step, threshold;
        uint32_t threshold_after, step_after;
    };
    // Bit 31 of a step is not part of the amount: it says whether the index is kept. In the carry
    // row 950000 + 100000 = 1050000 in BCD, where a plain addition of the longwords would give
    // 0x00A50000.
    const Case cases[] = {
        {"bit 31 set keeps the index", 0, 0x00200000, 0x00400000, 0},
        {"bit 31 clear sends on to the last step", 4, 0x00300000, 0x00800000, 12},
        {"no further step", 8, 0x00300000, kNone, 8},
        {"the digit pairs carry", 12, 0x00950000, 0x01050000, 12},
        {"past eight digits: no further extend", 12, 0x99950000, kNone, 12},
        {"the last threshold short of the carry", 12, 0x99899999, 0x99999999, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        vxm_rig_w32(w_extend_threshold2, c.threshold);
        vxm_rig_w16(w_extend_step2, c.step);
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
        CPU.a[2] = w_extend_threshold2;
        CPU.a[4] = w_extend_step2;
        // The 68000's BCD addition also adds the extend flag, so the routine has to clear it
        // first. Left set, it would turn the first row's 00400000 into 00400001.
        CPU.flag_x = 1;
        ASSERT_EQ(vxm_rig_call(EXTEND_NEXT), 0);
        EXPECT_EQ(vxm_rig_r32(w_extend_threshold2), c.threshold_after);
        EXPECT_EQ(vxm_rig_r16(w_extend_step2), c.step_after);
        EXPECT_EQ(CPU.a[2], w_extend_threshold2);
        EXPECT_EQ(CPU.a[4], w_extend_step2);
        // D4 to D7 must survive; D0 to D3 are left unchecked. The commit calls this step in the
        // middle of its work and still returns the score in D4.
        for (int i = 4; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        // The threshold and index are reached through A2 and A4, so working on player 2 must leave
        // player 1's threshold at the zero of the reset.
        EXPECT_EQ(vxm_rig_r32(w_extend_threshold1), 0u);
    }
}

TEST(ExtendInit, FirstThresholdAndIndexByTheOptionBits) {
    struct Case {
        uint32_t options, index;
    };
    // Only bits 2 and 3 of the options count, and masked they are already the byte offset into the
    // table: 0x0106 gives 4, 0xFFFF gives 12 and 0xFFF3 gives 0.
    for (const Case c : {Case{0x0000, 0}, Case{0x0004, 4}, Case{0x0008, 8}, Case{0xFFFF, 12}, Case{0xFFF3, 0},
                         Case{0x0106, 4}}) {
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(std::to_string(c.options) + " player " + std::to_string(p + 1));
            begin();
            vxm_rig_w16(w_options_b_copy, c.options);
            // A value that is no valid index, so an index of 0 afterwards has to come from the
            // routine and not from the reset.
            vxm_rig_w16(kPlayers[p].step, 0x7777);
            CPU.d[0] = 0xABCD1234;
            ASSERT_EQ(vxm_rig_call(p == 0 ? INIT_P1 : INIT_P2), 0);
            EXPECT_EQ(vxm_rig_r32(kPlayers[p].threshold), kFirst[c.index / 4]);
            EXPECT_EQ(vxm_rig_r16(kPlayers[p].step), c.index);
            // Each entry sets up one player only; the other's threshold keeps the zero of the
            // reset.
            EXPECT_EQ(vxm_rig_r32(kPlayers[1 - p].threshold), 0u);
            EXPECT_EQ(CPU.d[0] & 0xFFFF, c.index);
            EXPECT_EQ(CPU.a[2], kPlayers[p].threshold);
            EXPECT_EQ(CPU.a[4], kPlayers[p].step);
        }
    }
}
