// A player's ranking entry (the record's entry fields, the insertion, the name marker and
// the best ranked score, every register kept) and the tally clears.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Scores descend from place 0, with gaps so that a case can fall between two rows: 0x00650000 is
// below place 2 and above place 3, so it must land at place 3.
constexpr uint32_t kScores[5] = {0x00900000, 0x00800000, 0x00700000, 0x00600000, 0x00100000};

void setup_table() {
    vxm_rig_reset();
    for (uint32_t p = 0; p < 5; ++p) {
        vxm_rig_w32(w_rank_scores + 4 * p, kScores[p]);
        // All three words of a six-byte name get the same value, 0x4140 plus the row, so a row
        // that moved can be told from one left alone.
        for (uint32_t b = 0; b < 6; b += 2) vxm_rig_w16(w_rank_names + 6 * p + b, 0x4140 + p);
    }
}

// Apart from marker, these are addresses: entry is the routine called, the rest are where its
// inputs and results lie. marker is the word expected at the start of a ranked name.
struct Player {
    uint32_t entry, record, score, type, option, chain, code, best, marker;
};
const Player kPlayers[2] = {
    {0x0051D8, w_player1, w_score1, w_p1_type, w_p1_type_option, w_best_chain1, w_p1_continue_code, w_best_score1, 0},
    {0x005204, w_player2, w_score2, w_p2_type, w_p2_type_option, w_best_chain2, w_p2_continue_code, w_best_score2, 1},
};

}  // namespace

TEST(RankingEntry, FillsTheEntryPlacesItMarksTheNameAndKeepsEveryRegister) {
    struct Case {
        int player;
        uint32_t score, best_before;
        uint32_t place;          // 5: not ranked
        uint32_t best_after;
    };
    const Case cases[] = {
        {0, 0x00650000, 0x00400000, 3, 0x00650000},
        {1, 0x00650000, 0x00400000, 3, 0x00650000},
        {1, 0x00650000, 0x00990000, 3, 0x00990000},   // below the best: kept
        {0, 0x00950000, 0x00000000, 0, 0x00950000},
        {1, 0x00800000, 0x00800000, 2, 0x00800000},   // equal to place 1: just below it
        {0, 0x00100000, 0x00000000, 5, 0x00000000},   // equal to the fifth: refused
        {1, 0x00050000, 0x00000000, 5, 0x00000000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.player * 0x10000000 + k.score);
        // Rebuilt for each case, because a ranked score changes the table.
        setup_table();
        const Player& p = kPlayers[k.player];
        vxm_rig_w32(p.score, k.score);
        vxm_rig_w32(p.best, k.best_before);
        const uint32_t other_best = kPlayers[1 - k.player].best;
        // A sentinel: ranking one player must leave the other's best score at 1.
        vxm_rig_w32(other_best, 0x00000001);
        vxm_rig_w16(p.type, 1);
        vxm_rig_w16(p.option, 1);
        vxm_rig_w16(p.chain, 0x0042);
        vxm_rig_w16(p.code, 0x0103);
        vxm_rig_w16(w_bullet_set, 1);
        vxm_rig_w16(w_stage, 4);
        // Each register gets its own pattern, so a swap shows as well as a clobber. A7 is left out
        // because it is the stack pointer, checked separately for balance.
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0xA0A00000u + (uint32_t)i;
        ASSERT_EQ(vxm_rig_call(p.entry), 0);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0xD0D00000u + (uint32_t)i) << "D" << i;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0xA0A00000u + (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);

        // Bullet set 1 and stage 4 are expected as 2 and 5, one higher than stored. Type 1 becomes
        // 4 for player 2, and code 0x0103 must arrive as 3, without its high byte.
        EXPECT_EQ(vxm_rig_r16(p.record + 52), 2u);
        EXPECT_EQ(vxm_rig_r16(p.record + 54), 5u);
        EXPECT_EQ(vxm_rig_r8(p.record + 56), k.player ? 4u : 1u);
        EXPECT_EQ(vxm_rig_r8(p.record + 57), 1u);
        EXPECT_EQ(vxm_rig_r16(p.record + 58), 0x0042u);
        EXPECT_EQ(vxm_rig_r16(p.record + 60), 3u);
        // Written for a refused score too: place 5 gives 20.
        EXPECT_EQ(vxm_rig_r16(p.record + 24), 4 * k.place);
        // A refused score must not raise the best, even from zero.
        EXPECT_EQ(vxm_rig_r32(p.best), k.best_after);
        EXPECT_EQ(vxm_rig_r32(other_best), 1u);
        if (k.place == 5) {
            for (uint32_t q = 0; q < 5; ++q) {
                EXPECT_EQ(vxm_rig_r32(w_rank_scores + 4 * q), kScores[q]);
                EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * q), 0x4140 + q);
            }
            continue;
        }
        const uint32_t name = w_rank_names + 6 * k.place;
        EXPECT_EQ(vxm_rig_r32(p.record + 38), name);
        EXPECT_EQ(vxm_rig_r16(name), p.marker);
        EXPECT_EQ(vxm_rig_r32(w_rank_scores + 4 * k.place), k.score);
        EXPECT_EQ(vxm_rig_r16(w_rank_continues + 2 * k.place), 3u);
        // The same two bytes as at record offsets 56 and 57, joined in one word.
        EXPECT_EQ(vxm_rig_r16(w_rank_choices + 2 * k.place), k.player ? 0x0401u : 0x0101u);
    }
}

TEST(TallyClear, ClearsTheBlockAndTheBestChainButNotTheWordsAround) {
    for (int player = 0; player < 2; ++player) {
        SCOPED_TRACE(player);
        vxm_rig_reset();
        // The fill runs four bytes past the second block's 40, so a clear that overruns is caught.
        for (uint32_t a = w_tally_lead; a < w_tally2 + 44; a += 2) vxm_rig_w16(a, 0xEEEE);
        vxm_rig_w16(w_best_chain1, 0x0123);
        vxm_rig_w16(w_best_chain2, 0x0456);
        ASSERT_EQ(vxm_rig_call(player ? 0x0052C2 : 0x0052A2), 0);
        const uint32_t block = player ? w_tally2 : w_tally1;
        for (uint32_t a = w_tally_lead; a < w_tally2 + 44; a += 2) {
            const bool cleared = a >= block && a < block + 40;
            EXPECT_EQ(vxm_rig_r16(a), cleared ? 0u : 0xEEEEu) << std::hex << a;
        }
        EXPECT_EQ(vxm_rig_r16(w_best_chain1), player ? 0x0123u : 0u);
        EXPECT_EQ(vxm_rig_r16(w_best_chain2), player ? 0u : 0x0456u);
        // The leftover D0 and A0 are part of the expected result, with A0 differing by player.
        EXPECT_EQ(CPU.d[0], 0u);
        EXPECT_EQ(CPU.a[0], player ? 0x10181Au : 0x1017F0u);
    }
}
