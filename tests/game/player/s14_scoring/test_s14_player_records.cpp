// The task of slot 0 run through its task-table entry: the first pass's layout of the
// digits and the ranking's defaults, the passes that commit, idle or set the hi-score
// flag, and the order of the name entries.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Bit 5 of the record's first byte marks it as initialised: 0x8000 becomes 0xA000 in the word,
// since the high byte comes first. The first-pass test watches the task set that bit itself.
constexpr uint32_t kRecord = 0x100002;
constexpr uint32_t kCommit = 0x044BBE, kEntry1 = 0x042B96, kEntry2 = 0x042C3C;

// Every test starts here from a reset rig. With `initialised` false the next pass does the
// one-time layout; with true it goes straight to the per-pass decisions. Tests set their own state
// after this call, because the reset would wipe it.
void arrange(bool initialised) {
    vxm_rig_reset();
    vxm_test_rom_poke32(0x043324, 0x00010000);      // the name entry screen's colours: one block
    vxm_test_rom_poke32(0x043328, 0x0F7800);
    vxm_rig_w16(kRecord, initialised ? 0xA000 : 0x8000);
    vxm_rig_w32(w_extend_threshold1, 0x0000FFFF);   // no extends
    vxm_rig_w32(w_extend_threshold2, 0x0000FFFF);
    // A round BCD value that the cases below sit above, at or under; the first pass is expected to
    // replace it.
    vxm_rig_w32(w_hi_score, 0x00500000);
}

// Tracing has to be on before the pass, or the entry log that entries_called() and the commit
// counts read would lack the calls.
int pass() {
    vxm_rig_trace_entries(true);
    return vxm_rig_pass({0});
}

// Filters the log down to the two name entries and keeps the call order, so a test can compare
// both which entries ran and which came first.
std::vector<uint32_t> entries_called() {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kEntry1 || c.address == kEntry2) out.push_back(c.address);
    return out;
}

// No name of the ranking pending: a name entry then ends at its first call.
void no_pending_names() {
    // Fifteen words are five entries of three. 0x0123 is neither 0 nor 1, the first words that
    // mark an entry as pending for player 1 or player 2.
    for (uint32_t k = 0; k < 15; ++k) vxm_rig_w16(w_rank_names + 2 * k, 0x0123);
}

}  // namespace

TEST(PlayerRecords, TheFirstPassLaysOutTheDigitsAndTheRankingDefaults) {
    arrange(false);
    // The names and choices come from two adjoining ROM tables: 15 words from 0x044D1E end at
    // 0x044D3C, where the five choices begin. Each word gets its own value, so a copy that is off
    // by one entry shows.
    for (uint32_t k = 0; k < 15; ++k) vxm_test_rom_poke16(0x044D1E + 2 * k, 0x0200 + k);
    for (uint32_t k = 0; k < 5; ++k) vxm_test_rom_poke16(0x044D3C + 2 * k, 0x0300 + k);
    for (uint32_t k = 0; k < 5; ++k) {
        // Sets and stages get marks before the pass because they have no defaults: the checks
        // below want these same values back.
        vxm_rig_w16(w_rank_sets + 2 * k, 0x1110 + k);
        vxm_rig_w16(w_rank_stages + 2 * k, 0x2220 + k);
    }
    vxm_rig_w32(w_score1, 0x1234);
    vxm_rig_w32(w_score2, 0x5678);
    vxm_rig_w32(w_pending1, 0x0100);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kRecord), 0xA000u);
    // Three groups of digits, 64 bytes apart, with eight places of 8 bytes each. After the layout
    // only the last place shows a digit, a zero, and the seven before it are blank. The word at +6
    // is 84 per group plus 8 per place, so group 1, place 7 holds 84 + 56 = 140.
    for (uint32_t g = 0; g < 3; ++g) {
        for (uint32_t k = 0; k < 8; ++k) {
            const uint32_t a = w_score_digits + 64 * g + 8 * k;
            EXPECT_EQ(vxm_rig_r32(a), k == 7 ? 0x0F300100u : 0u) << g << " " << k;
            EXPECT_EQ(vxm_rig_r16(a + 4), 0x0128u) << g << " " << k;
            EXPECT_EQ(vxm_rig_r16(a + 6), 84 * g + 8 * k) << g << " " << k;
        }
    }
    // The best default score also becomes the hi score, in place of the 0x00500000 from arrange().
    EXPECT_EQ(vxm_rig_r32(w_hi_score), 0x00590806u);
    const uint32_t scores[5] = {0x00590806, 0x00554433, 0x00532708, 0x00444015, 0x00356276};
    const uint32_t chains[5] = {0x96, 0x96, 0x96, 0x95, 0x95};
    const uint32_t continues[5] = {5, 7, 0, 5, 5};
    for (uint32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(vxm_rig_r32(w_rank_scores + 4 * k), scores[k]) << k;
        EXPECT_EQ(vxm_rig_r16(w_rank_chains + 2 * k), chains[k]) << k;
        EXPECT_EQ(vxm_rig_r16(w_rank_choices + 2 * k), 0x0300 + k) << k;
        EXPECT_EQ(vxm_rig_r16(w_rank_continues + 2 * k), continues[k]) << k;
        EXPECT_EQ(vxm_rig_r16(w_rank_sets + 2 * k), 0x1110 + k) << k;
        EXPECT_EQ(vxm_rig_r16(w_rank_stages + 2 * k), 0x2220 + k) << k;
    }
    for (uint32_t k = 0; k < 15; ++k) EXPECT_EQ(vxm_rig_r16(w_rank_names + 2 * k), 0x0200 + k) << k;
    EXPECT_EQ(vxm_rig_r32(w_score1), 0u);
    EXPECT_EQ(vxm_rig_r32(w_score2), 0u);
    EXPECT_EQ(vxm_rig_r32(0x101276), 0x017301BEu);
    EXPECT_EQ(vxm_rig_r32(0x10127A), 0x001C0003u);
    EXPECT_EQ(vxm_rig_r32(0x101282), 0x0002062Bu);
    EXPECT_EQ(vxm_rig_r32(0x101286), 0x00020653u);
    EXPECT_EQ(vxm_rig_r16(0x10127E), 0x0209u);
    EXPECT_EQ(vxm_rig_r16(0x101750), 0x0105u);
    EXPECT_EQ(vxm_rig_entry_calls(kCommit), 0);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x0100u);         // waits a pass
    // A7 is the 68000's stack pointer; finding it at its starting value shows that pushes and pops
    // balanced.
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(PlayerRecords, TheTableEntryAddsItsJumpToTheFirstCharge) {
    // An idle pass: BTST #5,(A5) 12, BNE.W taken 10, LEA 12, MOVEQ 4, AND.W abs 16,
    // BEQ.W taken 10, CMPI.W abs 20, BEQ.S taken 10, RTS 16; through the table the JMP's
    // 12 more, charged with the bit test (24).
    uint64_t spent[2];
    for (int through = 0; through < 2; ++through) {
        arrange(true);
        // State 4 with no mode bits set is an idle pass, so the cycle count covers only the
        // decisions and no commit.
        vxm_rig_w16(w_flow_state, 4);
        // The task reads its record through A5, which a direct call has to set by hand.
        CPU.a[5] = kRecord;
        const uint64_t before = CPU.cycles;
        // The first round calls the task's own address, the second the jump in the task table. The
        // listed charges add up to 12+10+12+4+16+10+20+10+16 = 110, and the jump's 12 make 122.
        ASSERT_EQ(through ? vxm_rig_call(0x00043A) : vxm_rig_call(0x044980), 0);
        spent[through] = CPU.cycles - before;
    }
    EXPECT_EQ(spent[0], 110u);
    EXPECT_EQ(spent[1], 122u);
}

TEST(PlayerRecords, LaterPassesCommitOrWaitAndSetTheHiScoreFlag) {
    // `flag_before` is 7 in the cases because the task writes 0 or 1: a 7 afterwards means the
    // flag was not written, while a 0 or 1 means it was decided anew. `commit` says whether
    // pending points move into the scores.
    struct Case {
        const char* what;
        uint32_t state, flags, mode;
        uint32_t score1, score2;
        uint32_t flag_before;
        bool commit;
        uint32_t flag_after;
    };
    const Case cases[] = {
        {"start screen", 4, 0x0000, 0x0000, 0x00600000, 0, 7, false, 7},
        {"attract, ranking", 2, 0x0080, 0x0080, 0x00600000, 0, 7, false, 7},
        {"attract demo without bit 7", 5, 0x0080, 0x0000, 0x00600000, 0, 7, false, 7},
        {"attract demo", 5, 0x0080, 0x0080, 0x00600000, 0, 7, true, 1},
        {"both play: the larger", 11, 0, 0x0000, 0x00100000, 0x00500000, 7, true, 1},
        {"both play: below", 11, 0, 0x0000, 0x00100000, 0x00400000, 7, true, 0},
        {"player 1 out: player 2's", 6, 0, 0x0010, 0x00600000, 0x00400000, 7, true, 0},
        {"player 2 out: player 1's", 7, 0, 0x0020, 0x00400000, 0x00600000, 7, true, 0},
        {"both out: kept", 8, 0, 0x0030, 0x00600000, 0x00600000, 7, true, 7},
    };
    // Mode bit 0x0010 takes player 1 out of the comparison and 0x0020 player 2, yet both still
    // have their points committed. With player 1 out, his 0x00600000 is ignored and player 2's
    // 0x00400005 stays under the hi score, so the flag becomes 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(true);
        vxm_rig_w16(w_flow_state, c.state);
        vxm_rig_w16(w_flow_flags, c.flags);
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w32(w_score1, c.score1);
        vxm_rig_w32(w_score2, c.score2);
        vxm_rig_w16(w_hi_score_reached, c.flag_before);
        // Different amounts for the two players, so points credited to the wrong score would show.
        vxm_rig_w32(w_pending1, 0x00000250);
        vxm_rig_w32(w_pending2, 0x00000005);
        vxm_rig_w32(w_hi_score, 0x00500000);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(w_hi_score_reached), c.flag_after);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.commit ? 0u : 0x250u);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.commit ? 0u : 5u);
        // Scores are BCD, but a plain addition gives the right expectation here because the low
        // digits of the case scores are zero and nothing carries.
        EXPECT_EQ(vxm_rig_r32(w_score1), c.commit ? c.score1 + 0x250 : c.score1);
        EXPECT_EQ(vxm_rig_r32(w_score2), c.commit ? c.score2 + 5 : c.score2);
        if (c.commit) {
            // Player 2's commit starts from the pending pointer player 1's left behind.
            std::vector<uint32_t> a1;
            for (const VxmRigCall& e : vxm_rig_entry_log())
                if (e.address == kCommit) a1.push_back(e.a[1]);
            // The commit leaves A1 four bytes further on, and the task relies on that for its
            // second call: 0x10E8CA + 4 = 0x10E8CE. A commit that restored A1 would credit player
            // 1's pending longword twice over.
            EXPECT_EQ(a1, (std::vector<uint32_t>{0x10E8CA, 0x10E8CE}));
            EXPECT_EQ(vxm_rig_returns_of(kCommit).front(), 0x044B94u);
        }
        // None of these cases has mode bit 0x0002 or 0x0004, the requests for a name entry.
        EXPECT_TRUE(entries_called().empty());
    }
}

TEST(PlayerRecords, NameEntriesRunInTheirOrderAndNothingIsCommitted) {
    // Mode bit 0x0002 requests player 1's entry and 0x0004 player 2's. With both set, the rows fit
    // a comparison of each player's larger value of score and best: 0x200 against 0x300 puts
    // player 2 first, 0x400 against 0x300 player 1, and equal values of 0x400 player 2.
    struct Case {
        const char* what;
        uint32_t mode;
        uint32_t score1, best1, score2, best2;
        std::vector<uint32_t> order;
    };
    const Case cases[] = {
        {"player 1 alone", 0x0002, 0, 0, 0, 0, {kEntry1}},
        {"player 2 alone", 0x0004, 0, 0, 0, 0, {kEntry2}},
        {"both, player 2 better", 0x0006, 0x100, 0x200, 0x300, 0, {kEntry2, kEntry1}},
        {"both, player 1 better", 0x0006, 0x100, 0x400, 0x300, 0x100, {kEntry1, kEntry2}},
        {"both, a tie", 0x0006, 0x400, 0x100, 0x100, 0x400, {kEntry2, kEntry1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(true);
        vxm_rig_w16(w_flow_state, 8);
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w32(w_score1, c.score1);
        vxm_rig_w32(w_best_score1, c.best1);
        vxm_rig_w32(w_score2, c.score2);
        vxm_rig_w32(w_best_score2, c.best2);
        vxm_rig_w32(w_pending1, 0x250);
        vxm_rig_w16(w_hi_score_reached, 7);
        // With a pending name for each player neither entry finishes at its first call. The
        // request bits therefore survive, and the second pass can repeat the order.
        vxm_rig_w16(w_rank_names + 6, 1);                     // player 2's pending name; player 1's is name 0
        vxm_rig_trace_entries(true);
        // The log collects over both passes, which is why the expected list is the order written
        // twice.
        for (int k = 0; k < 2; ++k) ASSERT_EQ(vxm_rig_pass({0}), 0);
        std::vector<uint32_t> twice = c.order;                // the same order in every pass
        twice.insert(twice.end(), c.order.begin(), c.order.end());
        EXPECT_EQ(entries_called(), twice);
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == kEntry1 || e.address == kEntry2) {
                EXPECT_EQ(e.a[6], 0x1017A5u);
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.mode);
        // Points still pending stay pending, and the 7 in the hi-score flag stays too: a requested
        // name entry takes the place of the commit and the flag's update.
        EXPECT_EQ(vxm_rig_r32(w_pending1), 0x250u);
        EXPECT_EQ(vxm_rig_r32(w_score1), c.score1);
        EXPECT_EQ(vxm_rig_r16(w_hi_score_reached), 7u);
        EXPECT_EQ(vxm_rig_entry_calls(kCommit), 0);
    }
}

TEST(PlayerRecords, AFinishedFirstEntryLetsTheSecondRunInTheSamePass) {
    // Player 1 alone, not ranked: his entry ends at once, and with it the game.
    arrange(true);
    vxm_rig_w16(w_flow_state, 8);
    vxm_rig_w16(w_mode_bits, 0x0002);
    no_pending_names();
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(entries_called(), (std::vector<uint32_t>{kEntry1}));
    // The finished entry drops its request bit 0x0002, and as no other request is left, 0x0008
    // takes its place and flow flag 0x0080 is set.
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0008u);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0080u);
    // Both requested and neither ranked: the first drops his bit, the second runs in the
    // same pass and ends the game.
    arrange(true);
    vxm_rig_w16(w_flow_state, 8);
    vxm_rig_w16(w_mode_bits, 0x0006);
    // Without this score both players would tie at zero, and a tie runs player 2 first; 0x900
    // makes player 1's entry the first to finish.
    vxm_rig_w32(w_score1, 0x900);
    no_pending_names();
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(entries_called(), (std::vector<uint32_t>{kEntry1, kEntry2}));
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0008u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
