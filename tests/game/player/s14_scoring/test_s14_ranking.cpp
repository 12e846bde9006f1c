// The ranking table from its power-on scores: the place of a new score, the insertion
// with its moves and the set-mark override, and the search and store of pending names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Entry addresses of the routines under test. Each is called directly with its arguments in
// registers, so the tests depend on the register contract as well as on the memory results.
constexpr uint32_t INSERT = 0x0430F6, PLACE_FIND = 0x0431A4, SLOT_P1 = 0x0431CA, SLOT_P2 = 0x0431CE;
constexpr uint32_t NAME_STORE = 0x0431EA;
constexpr uint32_t kRecord = 0x108000;   // the inserting player's record
// BCD scores in falling order. The search relies on that order, and every expected place below is
// read off this list.
constexpr uint32_t kDefaults[5] = {0x590806, 0x554433, 0x532708, 0x444015, 0x356276};

// The five word arrays, from w_rank_sets on, 10 bytes apart.
constexpr uint32_t kWordArrays[5] = {w_rank_sets, w_rank_stages, w_rank_choices, w_rank_chains, w_rank_continues};
// Their entries before an insertion (sets and stages as an earlier game left them), and
// the record's words +52..+60.
constexpr uint32_t kWordsBefore[5][5] = {{0x11, 0x12, 0x13, 0x14, 0x15},
                                         {0x21, 0x22, 0x23, 0x24, 0x25},
                                         {0x0001, 0x0100, 0x0201, 0x0300, 0x0401},
                                         {0x0096, 0x0096, 0x0096, 0x0095, 0x0095},
                                         {5, 7, 0, 5, 5}};
constexpr uint32_t kRecordWords[5] = {0x0002, 0x0004, 0x0401, 0x0123, 0x0003};

// Gives each name word its own value, such as 0x4132 for entry 3, word 2, so a misplaced word
// tells where it came from. None of them is 0 or 1, so no entry counts as pending unless a test
// makes it so.
uint32_t name_word(int entry, int k) { return 0x4100 + 0x10 * (uint32_t)entry + (uint32_t)k; }

// Fills the table and the record before each call, because an insertion changes both. Tests that
// alter single words must do so after this.
void begin() {
    vxm_rig_reset();
    for (uint32_t i = 0; i < 5; ++i) {
        vxm_rig_w32(w_rank_scores + 4 * i, kDefaults[i]);
        for (int k = 0; k < 3; ++k) vxm_rig_w16(w_rank_names + 6 * i + 2 * (uint32_t)k, name_word((int)i, k));
        for (uint32_t j = 0; j < 5; ++j) vxm_rig_w16(kWordArrays[j] + 2 * i, kWordsBefore[j][i]);
    }
    for (uint32_t j = 0; j < 5; ++j) vxm_rig_w16(kRecord + 52 + 2 * j, kRecordWords[j]);
    // Marks at +24 and +38, the two places where results are stored. A mark still there after a
    // call shows that the routine did not write it.
    vxm_rig_w16(kRecord + 24, 0x7777);
    vxm_rig_w32(kRecord + 38, 0x77777777);
}

// 100 bytes is the size of the whole table: five entries of a 4-byte score, a 6-byte name and five
// 2-byte words. Comparing two snapshots shows whether a call wrote to any of them.
std::vector<uint32_t> table_bytes() {
    std::vector<uint32_t> out;
    for (uint32_t a = w_rank_scores; a < w_rank_scores + 100; ++a) out.push_back(vxm_rig_r8(a));
    return out;
}

// The entries of an array of five after an insertion at `place`: the ones above it kept,
// `value` at it, the ones from it on one lower, the last one gone.
std::vector<uint32_t> inserted(const uint32_t (&before)[5], int place, uint32_t value) {
    // For place 1 and score 0x590806 the defaults become 590806, 590806, 554433, 532708, 444015.
    // Inserting before dropping the last entry also makes place 4 work: the new value lands fifth
    // and the old fifth is the one to go.
    std::vector<uint32_t> out(before, before + 5);
    out.insert(out.begin() + place, value);
    out.pop_back();
    return out;
}

}  // namespace

TEST(RankingTable, PlaceIsBelowEveryEntryAtLeastAsHigh) {
    struct Case {
        uint32_t score;
        uint32_t place;
    };
    // The scores sit on the edges of the list: one above an entry takes its place, an equal one
    // goes below it. So 0x590807 gets place 0, 0x590806 place 1, and 0x356276, equal to the last,
    // gets 5, meaning no place.
    const Case cases[] = {{0x99999999, 0}, {0x590807, 0}, {0x590806, 1}, {0x554434, 1}, {0x554433, 2},
                          {0x444016, 3},   {0x356277, 4}, {0x356276, 5}, {0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score));
        begin();
        CPU.d[7] = c.score;
        CPU.a[4] = kRecord;
        // The upper halves of D1 and D2 are filled with a pattern, and the checks mask them off:
        // only the low words carry a result.
        CPU.d[1] = CPU.d[2] = 0xAAAAAAAA;
        const std::vector<uint32_t> before = table_bytes();
        ASSERT_EQ(vxm_rig_call(PLACE_FIND), 0);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, c.place);
        // D1 counts the entries that an insertion has to move down. Place 1 gives 3, place 4 gives
        // 0, and place 5 wraps to 0xFFFF, the case that carry reports as not ranked.
        EXPECT_EQ(CPU.d[1] & 0xFFFF, (4 - c.place) & 0xFFFF);
        EXPECT_EQ(CPU.flag_c, c.place == 5 ? 1 : 0);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.place * 8);
        EXPECT_EQ(CPU.a[2], 0x1016FEu);
        // The place is also left in the record, scaled by 4 as an offset into the score longwords;
        // place 3 gives 12.
        EXPECT_EQ(vxm_rig_r16(kRecord + 24), c.place * 4);
        // The search alone must not alter the table; its one checked memory result is the record's
        // word at +24.
        EXPECT_TRUE(table_bytes() == before);
    }
}

TEST(RankingTable, InsertMovesTheLowerEntriesDownAndStoresTheResult) {
    struct Case {
        const char* what;
        uint32_t score;
        int place;
        // Where the new entry's name begins: 0x1016FE plus 6 bytes per place, so place 3 gives
        // 0x1016FE + 18 = 0x101710. The record receives it at +38.
        uint32_t name_address;
    };
    const Case cases[] = {
        {"equal to the first: below it", 0x590806, 1, 0x101704},
        {"above all", 0x600000, 0, 0x1016FE},
        {"the fifth place: nothing moves", 0x400000, 4, 0x101716},
        {"just above the fourth", 0x444016, 3, 0x101710},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        CPU.d[7] = c.score;
        CPU.a[4] = kRecord;
        // Patterns in the registers that the insertion has to hand back unchanged; the checks at
        // the end of the loop compare them.
        for (int i : {4, 5, 6}) CPU.d[i] = 0x0D0D0000u + (uint32_t)i;
        CPU.a[0] = 0x00A0A0A0;
        CPU.a[5] = 0x00ABCDE0;
        CPU.a[6] = 0x00FEDCB0;
        ASSERT_EQ(vxm_rig_call(INSERT), 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r16(kRecord + 24), 4u * (uint32_t)c.place);
        EXPECT_EQ(vxm_rig_r32(kRecord + 38), c.name_address);
        const std::vector<uint32_t> scores = inserted(kDefaults, c.place, c.score);
        for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(vxm_rig_r32(w_rank_scores + 4 * i), scores[i]) << "score " << i;
        // The new entry's name words are those that stood at its place before.
        for (int i = 0; i < 5; ++i) {
            // Names below the new entry move down, but its own words are not replaced. After an
            // insertion at place 1 the five entries hold the old names 0, 1, 1, 2, 3, so entries 1
            // and 2 are alike until a name is stored.
            const int from = i <= c.place ? i : i - 1;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * (uint32_t)i + 2 * (uint32_t)k), name_word(from, k))
                    << "name " << i << " word " << k;
        }
        for (uint32_t j = 0; j < 5; ++j) {
            // The record's words at +52 to +60 go into the five arrays in the order of
            // kWordArrays, each at the same place as the score.
            const std::vector<uint32_t> words = inserted(kWordsBefore[j], c.place, kRecordWords[j]);
            for (uint32_t i = 0; i < 5; ++i)
                EXPECT_EQ(vxm_rig_r16(kWordArrays[j] + 2 * i), words[i]) << "array " << j << " entry " << i;
        }
        EXPECT_EQ(CPU.a[5], 0x00ABCDE0u);
        EXPECT_EQ(CPU.a[6], 0x00FEDCB0u);
        EXPECT_EQ(CPU.a[0], 0x00A0A0A0u);
        EXPECT_EQ(CPU.a[4], kRecord);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        for (int i : {4, 5, 6}) EXPECT_EQ(CPU.d[i], 0x0D0D0000u + (uint32_t)i);
        EXPECT_EQ(CPU.d[7], c.score);
    }
    // The default table's worked example: the old fifth score is gone.
    begin();
    CPU.d[7] = 0x590806;
    CPU.a[4] = kRecord;
    ASSERT_EQ(vxm_rig_call(INSERT), 0);
    const uint32_t want[5] = {0x590806, 0x590806, 0x554433, 0x532708, 0x444015};
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(vxm_rig_r32(w_rank_scores + 4 * i), want[i]);
}

TEST(RankingTable, AScoreEqualToTheFifthIsNotRanked) {
    // The tie with the fifth and a score well below it must take the same path: carry set, 5 * 4 =
    // 20 at +24, and no name address stored.
    for (uint32_t score : {0x356276u, 0x100000u}) {
        begin();
        CPU.d[7] = score;
        CPU.a[4] = kRecord;
        CPU.a[5] = 0x00ABCDE0;
        CPU.a[6] = 0x00FEDCB0;
        const std::vector<uint32_t> before = table_bytes();
        ASSERT_EQ(vxm_rig_call(INSERT), 0);
        EXPECT_EQ(CPU.flag_c, 1);
        EXPECT_EQ(vxm_rig_r16(kRecord + 24), 20u);
        EXPECT_EQ(vxm_rig_r32(kRecord + 38), 0x77777777u);
        EXPECT_TRUE(table_bytes() == before);
        EXPECT_EQ(CPU.a[5], 0x00ABCDE0u);
        EXPECT_EQ(CPU.a[6], 0x00FEDCB0u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(RankingTable, TheOverrideStoresTheSetMark255For254AndElse3) {
    struct Case {
        uint32_t override_word, set, stored;
    };
    // Without the override the set mark is stored as it is. With it, 254 becomes 255 and the other
    // marks tried, 255 and 0 among them, become 3. The 0x8000 case shows that the whole override
    // word is tested, not just its low byte.
    for (const Case c : {Case{0, 254, 254}, Case{0, 2, 2}, Case{1, 254, 255}, Case{0x8000, 2, 3}, Case{1, 255, 3},
                         Case{1, 0, 3}}) {
        SCOPED_TRACE(std::to_string(c.override_word) + " " + std::to_string(c.set));
        begin();
        vxm_rig_w16(w_rank_set_override, c.override_word);
        vxm_rig_w16(kRecord + 52, c.set);
        CPU.d[7] = 0x500000;   // place 3
        CPU.a[4] = kRecord;
        ASSERT_EQ(vxm_rig_call(INSERT), 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r16(w_rank_sets + 2 * 3), c.stored);
        // The old mark from place 3 has moved to place 4 unchanged: the override touches only the
        // new entry, and there only the set mark, since the stage is stored as the record gave it.
        EXPECT_EQ(vxm_rig_r16(w_rank_sets + 2 * 4), 0x14u);
        EXPECT_EQ(vxm_rig_r16(w_rank_sets + 2 * 2), 0x13u);
        EXPECT_EQ(vxm_rig_r16(w_rank_stages + 2 * 3), kRecordWords[1]);
    }
}

TEST(RankingTable, NameSlotSearchFindsTheBestPlacedPendingEntry) {
    struct Case {
        const char* what;
        // The first word of each name: 0 means pending for player 1, 1 pending for player 2, and
        // anything else a finished name. In the first row both players have two pending entries,
        // and the better placed one has to be found.
        uint32_t first_words[5];
        int found1, found2;   // -1 none
    };
    const Case cases[] = {
        {"both pending", {0x4100, 0, 1, 0, 1}, 1, 2},
        {"first and last place", {1, 0x4110, 0x4120, 0x4130, 0}, 4, 0},
        {"none", {0x4100, 0x4110, 0x4120, 0x4130, 0x4140}, -1, -1},
    };
    for (const Case& c : cases) {
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(std::string(c.what) + " player " + std::to_string(p + 1));
            begin();
            for (uint32_t i = 0; i < 5; ++i) vxm_rig_w16(w_rank_names + 6 * i, c.first_words[i]);
            // D0 starts with its upper half filled, so the comparison of the full register on
            // success shows that the search sets all 32 bits of the placeholder.
            CPU.d[0] = 0xABCD1234;
            CPU.d[4] = 0xABCD1234;
            ASSERT_EQ(vxm_rig_call(p == 0 ? SLOT_P1 : SLOT_P2), 0);
            const int found = p == 0 ? c.found1 : c.found2;
            if (found < 0) {
                EXPECT_EQ(CPU.flag_c, 1);
                EXPECT_EQ(CPU.d[0] & 0xFFFF, 0xFFFFu);
                EXPECT_EQ(CPU.d[4] & 0xFFFF, 0xFFFFu);
            } else {
                EXPECT_EQ(CPU.flag_c, 0);
                EXPECT_EQ(CPU.a[0], w_rank_names + 6 * (uint32_t)found);
                // D4 counts down over the entries: it is 4 for entry 0 and 0 for entry 4. A search
                // that finds nothing runs it on to 0xFFFF, with carry set.
                EXPECT_EQ(CPU.d[4] & 0xFFFF, 4u - (uint32_t)found);
                EXPECT_EQ(CPU.d[0], (uint32_t)p);
            }
        }
    }
}

TEST(RankingTable, NameStoreFillsEveryEntryPendingForThePlayer) {
    begin();
    const uint32_t first[5] = {0x4100, 0, 1, 0, 0x4140};
    for (uint32_t i = 0; i < 5; ++i) vxm_rig_w16(w_rank_names + 6 * i, first[i]);
    // The placeholder is read as a word from +38. begin() leaves 0x7777 there, which matches no
    // entry, so it has to be set here.
    vxm_rig_w16(kRecord + 38, 0);   // player 1's placeholder
    constexpr uint32_t kName = 0x108100;
    vxm_rig_w16(kName, 0x4C41);
    // The high bit is set on purpose: the name words are loaded sign-extended, so this one has to
    // arrive in D2 as 0xFFFF8042, while the other two keep a zero upper half.
    vxm_rig_w16(kName + 2, 0x8042);
    vxm_rig_w16(kName + 4, 0x0043);
    CPU.a[0] = kName;
    CPU.a[4] = kRecord;
    ASSERT_EQ(vxm_rig_call(NAME_STORE), 0);
    // Entries 1 and 3 both held the placeholder 0, so both get the name. The store runs through
    // all five entries instead of stopping at the first match.
    for (uint32_t i : {1u, 3u}) {
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i), 0x4C41u) << i;
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i + 2), 0x8042u) << i;
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i + 4), 0x0043u) << i;
    }
    for (uint32_t i : {0u, 2u, 4u}) {
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i), first[i]) << i;
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i + 2), name_word((int)i, 1)) << i;
        EXPECT_EQ(vxm_rig_r16(w_rank_names + 6 * i + 4), name_word((int)i, 2)) << i;
    }
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0u);
    EXPECT_EQ(CPU.d[1], 0x00004C41u);
    EXPECT_EQ(CPU.d[2], 0xFFFF8042u);
    EXPECT_EQ(CPU.d[3], 0x00000043u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 0xFFFFu);
    // One past the last name word: 0x1016FE + 5 * 6 = 0x10171C.
    EXPECT_EQ(CPU.a[0], 0x10171Cu);
    // No entry holds the placeholder: nothing is written.
    begin();
    vxm_rig_w16(kRecord + 38, 1);
    const std::vector<uint32_t> before = table_bytes();
    CPU.a[0] = kName;
    CPU.a[4] = kRecord;
    ASSERT_EQ(vxm_rig_call(NAME_STORE), 0);
    EXPECT_TRUE(table_bytes() == before);
}
