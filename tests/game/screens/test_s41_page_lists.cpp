// The end-of-loop pages' entry lists and line slides: what each builder lays out, the
// random directions, the gap words of the code lists, the loaders' words, the addresses
// the builders call back to and their cycles.
#include <gtest/gtest.h>

#include <vector>

#include "s41_fixture.h"
#include "support/image/game_romset.h"

using namespace s41;

namespace {

// A row is one column of list entries: x stays put while y rises by a fixed step for count
// entries. The tests expand rows in order against the 6-byte entries (x, y, then a direction or a
// code) that a builder writes through A1, so the order of the rows is the order of the list. A
// page's mark builder carries on where its layout builder leaves A1.
struct Row {
    uint32_t x, y, count;
};
// A builder calls the row routine at 0x040B0C for its rows except the last. It enters that one by
// a jump or by falling into it, so the last row's RTS also ends the builder, and returns holds one
// address fewer than there are rows.
struct Layout {
    const char* page;
    uint32_t entry, step;
    std::vector<Row> rows;
    std::vector<uint32_t> returns;   // of the calls of the row routine, the last row's run-in left out
    std::vector<uint32_t> back;      // the jump back into the row routine
    uint64_t own_cycles;             // builder: 46 a called row, 28 the last (+10 BRA.W); row: 66 an entry + 20
};
// Page 1 falls into the row routine, so its back list is empty: 5 * 46 + 28 for the builder, 66 *
// 79 for the entries and 6 * 20 for the row ends make 5592 cycles. The other builders pay 10 more
// for their jump: page 0 costs 28 + 10 + 330 + 20 = 388.
const Layout kLayouts[] = {
    {"page 0", 0x040FB6, 0x400, {{0x2800, 0x1500, 5}}, {}, {0x040FC4}, 38 + 66 * 5 + 20},
    {"page 1", 0x040AA4, 0x200,
     {{0x4400, 0x1600, 8}, {0x3A00, 0x1200, 13}, {0x3000, 0x0E00, 17}, {0x2600, 0x1000, 15}, {0x1C00, 0x1400, 11},
      {0x1200, 0x1000, 15}},
     {0x040AB6, 0x040AC8, 0x040ADA, 0x040AEC, 0x040AFE}, {}, 5 * 46 + 28 + 66 * 79 + 6 * 20},
    {"page 2", 0x040C82, 0x200,
     {{0x4400, 0x1400, 10}, {0x3A00, 0x1200, 12}, {0x3000, 0x1000, 15}, {0x2600, 0x1000, 15}, {0x1C00, 0x1000, 16}},
     {0x040C94, 0x040CA6, 0x040CB8, 0x040CCA}, {0x040CD8}, 4 * 46 + 38 + 66 * 68 + 5 * 20},
    {"page 3", 0x040DE8, 0x200,
     {{0x4400, 0x1200, 14}, {0x3A00, 0x1000, 17}, {0x3000, 0x1000, 17}, {0x2600, 0x1200, 14}},
     {0x040DFA, 0x040E0C, 0x040E1E}, {0x040E2C}, 3 * 46 + 38 + 66 * 62 + 4 * 20},
    {"page 4", 0x040F04, 0x200, {{0x3000, 0x1700, 8}, {0x2600, 0x1200, 14}}, {0x040F16}, {0x040F24},
     46 + 38 + 66 * 22 + 2 * 20},
    {"page 5", 0x040F8C, 0x400, {{0x2800, 0x1200, 7}}, {}, {0x040F9A}, 38 + 66 * 7 + 20},
};

// Here the row routine is the one at 0x040B6C, and layout is the builder that has to run first.
// bytes is measured from the start of the list and so covers both builders: page 1 has 79
// characters and 20 marks, and 99 * 6 = 594.
struct Marks {
    const char* page;
    uint32_t layout, entry, list;
    std::vector<Row> rows;
    std::vector<uint32_t> returns, back;
    uint32_t bytes;        // of the whole page, characters and marks
    uint64_t own_cycles;   // builder: LEA 12, 38 a called row, 20 the last (+10); row: 68 a mark, 14 more with a gap, + 20
};
// The 34 a row is the 14 for its one gap word plus the 20 for its end. Page 1 comes to 12 + 152 +
// 20 + 1360 + 170 = 1714 cycles, and again has no jump back.
const Marks kMarks[] = {
    {"page 1", 0x040AA4, 0x040B24, LOOP_END_MARKS_P1,
     {{0x3700, 0x1600, 4}, {0x2D00, 0x1800, 3}, {0x2300, 0x1600, 4}, {0x1900, 0x1600, 4}, {0x0F00, 0x1400, 5}},
     {0x040B38, 0x040B46, 0x040B54, 0x040B62}, {}, 594, 12 + 4 * 38 + 20 + 68 * 20 + 5 * 34},
    {"page 2", 0x040C82, 0x040CDC, LOOP_END_MARKS_P2,
     {{0x3700, 0x1600, 4}, {0x2D00, 0x1800, 3}, {0x2300, 0x1800, 3}, {0x1900, 0x1600, 4}},
     {0x040CF0, 0x040CFE, 0x040D0C}, {0x040D16}, 492, 12 + 3 * 38 + 30 + 68 * 14 + 4 * 34},
    {"page 3", 0x040DE8, 0x040E30, LOOP_END_MARKS_P3, {{0x3700, 0x1600, 4}, {0x2D00, 0x1600, 4}, {0x2300, 0x1600, 4}},
     {0x040E44, 0x040E52}, {0x040E5C}, 444, 12 + 2 * 38 + 30 + 68 * 12 + 3 * 34},
    {"page 4", 0x040F04, 0x040F28, LOOP_END_MARKS_P4, {{0x2200, 0x1700, 4}}, {}, {0x040F38}, 156,
     12 + 30 + 68 * 4 + 34},
};

// The trace logs the run-in of the last row as an entry too, although the builder made no call for
// it. Cutting the log to n drops it. A log shorter than n comes back as it is, so a missing call
// still fails the comparison.
std::vector<uint32_t> calls_returns(uint32_t entry, size_t n) {
    std::vector<uint32_t> r = vxm_rig_returns_of(entry);
    if (r.size() > n) r.resize(n);
    return r;
}

// The callees' share comes from the entry trace, so the trace must be on before the measured call
// starts.
uint64_t own_cycles(uint64_t total, std::initializer_list<uint32_t> callees) {
    for (uint32_t c : callees) total -= vxm_rig_entry_cycles(c);
    return total;
}

}  // namespace

TEST(LoopEndLists, LayoutBuildersWriteOneEntryPerCharacterWithSuccessiveRandomDirections) {
    for (const Layout& c : kLayouts) {
        SCOPED_TRACE(c.page);
        reset();
        // The index steps before the table is read, so from 0x73 the first draw uses 0x74. The
        // read wraps at 128 entries: the draw for n = 12 is 0x80 and takes entry 0. The index
        // itself runs on in its byte and stands at 0xC2 after page 1's 79 draws.
        vxm_rig_w16(w_random_index, 0x0073);
        CPU.a[1] = kList;
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x040000, 0x041144);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        const uint64_t total = CPU.cycles - start;
        uint32_t at = kList, n = 0;
        for (const Row& row : c.rows)
            for (uint32_t i = 0; i < row.count; ++i, ++n, at += 6) {
                EXPECT_EQ(vxm_rig_r16(at), row.x) << n;
                EXPECT_EQ(vxm_rig_r16(at + 2), (row.y + c.step * i) & 0xFFFF) << n;
                // The n-th draw reads the table at index 0x74 + n.
                EXPECT_EQ(vxm_rig_r16(at + 4), vxm_rig_r8(RANDOM_TAB128 + ((0x74 + n) & 127))) << n;
            }
        EXPECT_EQ(CPU.a[1], at);
        EXPECT_EQ(vxm_rig_r16(w_random_index), (0x73 + n) & 0xFF);
        EXPECT_EQ(calls_returns(0x040B0C, c.returns.size()), c.returns);
        // The run-in counts as an entry here, so page 0 with its single row still shows one.
        EXPECT_EQ(vxm_rig_entry_calls(0x040B0C), (int)c.rows.size());
        // The draw is called from one place inside the row routine; another return address would
        // mean that a builder draws for itself.
        for (uint32_t r : vxm_rig_returns_of(0x057EBA)) EXPECT_EQ(r, 0x040B16u);
        std::vector<uint32_t> back;
        int loops = 0;
        // 0x040B1E is the row routine's own loop. What is left over must be the builder's jump
        // back, which page 1 doesn't have.
        for (uint32_t p : vxm_rig_check_points()) {
            if (p == 0x040B1E) ++loops;
            else back.push_back(p);
        }
        EXPECT_EQ(back, c.back);
        EXPECT_EQ(loops, (int)n - (int)c.rows.size());   // DBRA taken for every entry but a row's last
        // With the draws taken out, the cost depends on the number of rows and entries alone.
        EXPECT_EQ(own_cycles(total, {0x057EBA}), c.own_cycles);
    }
}

TEST(LoopEndLists, PageOneStartsDownItsFirstColumnAndItsNinthEntryOpensLineOne) {
    reset();
    vxm_rig_w16(w_random_index, 0x01FE);   // only the low byte counts
    CPU.a[1] = kList;
    ASSERT_EQ(vxm_rig_call(0x040AA4), 0);
    for (uint32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(vxm_rig_r16(kList + 6 * k), 0x4400u);
        EXPECT_EQ(vxm_rig_r16(kList + 6 * k + 2), 0x1600 + 0x200 * k);
        // The first draw, 0x1FF & 127, is entry 127, the table's last; the second wraps to entry
        // 0.
        EXPECT_EQ(vxm_rig_r16(kList + 6 * k + 4), vxm_rig_r8(RANDOM_TAB128 + ((0x1FF + k) & 127)));
    }
    // Eight entries of 6 bytes put the ninth at offset 48, where the second row begins.
    EXPECT_EQ(vxm_rig_r16(kList + 48), 0x3A00u);
    EXPECT_EQ(vxm_rig_r16(kList + 50), 0x1200u);
    EXPECT_EQ(vxm_rig_r16(kList + 52), vxm_rig_r8(RANDOM_TAB128 + ((0x1FF + 8) & 127)));
    // The low byte steps without a carry: 0xFE + 79 = 0x14D leaves 0x4D, and the high byte keeps
    // its 0x01, so the word ends as 0x014D.
    EXPECT_EQ(vxm_rig_r16(w_random_index), 0x0100u | ((0xFE + 79) & 0xFF));
}

TEST(LoopEndLists, MarkBuildersFollowTheLayoutAndReadTheImagesCodeListsOnce) {
    for (const Marks& c : kMarks) {
        SCOPED_TRACE(c.page);
        reset();
        CPU.a[1] = kList;
        // The layout builder runs before the traces are on, so the logs and the cycle count below
        // belong to the mark builder alone.
        ASSERT_EQ(vxm_rig_call(c.layout), 0);
        const uint32_t first = CPU.a[1];
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x040000, 0x041144);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        const uint64_t total = CPU.cycles - start;
        EXPECT_EQ(CPU.a[1] - kList, c.bytes);
        // The image gives each row's last mark a gap word; the codes run 0x300-0x303 over.
        uint32_t at = first, k = 0, words = 0;
        for (const Row& row : c.rows)
            for (uint32_t i = 0; i < row.count; ++i, ++k, at += 6) {
                // k isn't reset between rows, just as the code list isn't: page 1's third row
                // starts at k = 7, code offset 3. A gap moves the mark down by 0x200 and takes a
                // second word, so page 1 reads 20 + 5 = 25 words and A2 ends 50 bytes into the
                // list.
                const uint32_t gap = i + 1 == row.count ? 0x200 : 0;
                EXPECT_EQ(vxm_rig_r16(at), row.x) << k;
                EXPECT_EQ(vxm_rig_r16(at + 2), row.y + 0x400 * i + gap) << k;
                EXPECT_EQ(vxm_rig_r16(at + 4), VXM_TEST_LOOP_END_MARK + k % 4) << k;
                words += gap ? 2 : 1;
            }
        EXPECT_EQ(CPU.a[1], at);
        EXPECT_EQ(CPU.a[2], c.list + 2 * words);   // never rewound between rows
        EXPECT_EQ(calls_returns(0x040B6C, c.returns.size()), c.returns);
        std::vector<uint32_t> back;
        for (uint32_t p : vxm_rig_check_points())
            if (p != 0x040B84) back.push_back(p);
        EXPECT_EQ(back, c.back);
        // Nothing is subtracted here, since marks take their third word from the code list and
        // need no draw.
        EXPECT_EQ(total, c.own_cycles);
    }
}

TEST(LoopEndLists, MarkRowTakesOneGapWordBeforeEachMark) {
    struct Case {
        const char* what;
        std::vector<uint32_t> words;
        uint32_t d7;
        std::vector<std::pair<uint32_t, uint32_t>> marks;   // (y, code)
        uint32_t words_read;
        uint64_t cycles;   // 68 a mark, 82 with a gap, 4 more for the last DBRA, RTS 16
    };
    // The row starts at y 0x1000, and D7 holds the number of marks less one. In the second case
    // 0xFFFF raises y to 0x1200, 0x0301 is written there, y rises by 0x400 and 0x0302 lands at
    // 0x1600. The third case pins that a gap is looked for once a mark.
    const Case cases[] = {
        {"one mark", {0x0123}, 0, {{0x1000, 0x0123}}, 1, 68 + 4 + 16},
        {"a gap first: the first mark 0x200 lower, the next 0x600",
         {0xFFFF, 0x0301, 0x0302},
         1,
         {{0x1200, 0x0301}, {0x1600, 0x0302}},
         3,
         82 + 68 + 4 + 16},
        {"a gap followed by 0xFFFF: the second is the code",
         {0xFFFF, 0xFFFF, 0x0303},
         1,
         {{0x1200, 0xFFFF}, {0x1600, 0x0303}},
         3,
         82 + 68 + 4 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        for (size_t i = 0; i < c.words.size(); ++i) vxm_test_rom_poke16(LOOP_END_MARKS_P1 + 2 * (uint32_t)i, c.words[i]);
        CPU.a[1] = kList;
        CPU.a[2] = LOOP_END_MARKS_P1;
        // The upper halves hold filler to show that the routine works on words: D4 comes back
        // whole, and the final DBRA leaves 0xFFFF under D7's untouched 0x7777.
        CPU.d[4] = 0x5555'2D00;
        CPU.d[6] = 0x6666'1000;
        CPU.d[7] = 0x7777'0000 | c.d7;
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(0x040B6C), 0);
        EXPECT_EQ(CPU.cycles - start, c.cycles);
        for (size_t i = 0; i < c.marks.size(); ++i) {
            const uint32_t at = kList + 6 * (uint32_t)i;
            EXPECT_EQ(vxm_rig_r16(at), 0x2D00u);
            EXPECT_EQ(vxm_rig_r16(at + 2), c.marks[i].first);
            EXPECT_EQ(vxm_rig_r16(at + 4), c.marks[i].second);
        }
        EXPECT_EQ(CPU.a[1], kList + 6 * (uint32_t)c.marks.size());
        EXPECT_EQ(CPU.a[2], LOOP_END_MARKS_P1 + 2 * c.words_read);
        EXPECT_EQ(CPU.d[7], 0x7777'FFFFu);
        EXPECT_EQ(CPU.d[4], 0x5555'2D00u);
    }
}

// D7 holds the entries less one, so its low word of 1 lays out two entries, 12 bytes. The step is
// added after the last entry as well, which is why D6 ends at 0x0300, one step past the second y.
TEST(LoopEndLists, LayoutRowOfOneEntryWrapsNothingAndCountsOnce) {
    reset();
    CPU.a[1] = kList;
    CPU.d[4] = 0x1234;
    CPU.d[5] = 0x0200;
    CPU.d[6] = 0xFF00;
    CPU.d[7] = 0xABCD0001;
    ASSERT_EQ(vxm_rig_call(0x040B0C), 0);
    EXPECT_EQ(vxm_rig_r16(kList + 2), 0xFF00u);
    EXPECT_EQ(vxm_rig_r16(kList + 8), 0x0100u);   // y wraps in 16 bits
    EXPECT_EQ(CPU.d[6], 0x0300u);
    EXPECT_EQ(CPU.d[7], 0xABCDFFFFu);
    EXPECT_EQ(CPU.a[1], kList + 12);
}

TEST(LoopEndLists, LoadersGiveEachLineItsDelayAndASpeedOfZero) {
    struct Case {
        const char* page;
        uint32_t entry;
        std::vector<uint32_t> words;
    };
    // There is one pair of words for each row of the page's layout. The delays fall by 8 down to 8
    // for the last row, so page 1 with its six rows starts at 48.
    const Case cases[] = {
        {"page 0", 0x040FE0, {8, 0}},
        {"page 1", 0x040C50, {48, 0, 40, 0, 32, 0, 24, 0, 16, 0, 8, 0}},
        {"page 2", 0x040DBE, {40, 0, 32, 0, 24, 0, 16, 0, 8, 0}},
        {"page 3", 0x040EE2, {32, 0, 24, 0, 16, 0, 8, 0}},
        {"page 4", 0x040F7A, {16, 0, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        reset();
        // The filler reaches past the 12 words of page 1, the longest loader here, so the word
        // behind the last store must still read 0x5A5A.
        for (uint32_t i = 0; i < 14; ++i) vxm_rig_w16(w_line_slides + 2 * i, 0x5A5A);
        CPU.a[1] = w_line_slides;
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - start, 12 * c.words.size() + 16);   // MOVE.W #imm,(A1)+ each, RTS
        for (size_t i = 0; i < c.words.size(); ++i) EXPECT_EQ(vxm_rig_r16(w_line_slides + 2 * (uint32_t)i), c.words[i]) << i;
        EXPECT_EQ(vxm_rig_r16(w_line_slides + 2 * (uint32_t)c.words.size()), 0x5A5Au);
        EXPECT_EQ(CPU.a[1], w_line_slides + 2 * (uint32_t)c.words.size());
    }
}

TEST(LoopEndLists, DataBehindTheCodeStopsAsUntracedAndEveryEntryRunsThroughTheDispatcher) {
    // (The two entries in kind 1's texts end in a call of their own: see the message
    // entries' test.)
    for (uint32_t at : {0x041144u, 0x041736u, 0x046000u}) {
        reset();
        EXPECT_EQ(vxm_rig_call(at), VXM_STOP_UNTRACED) << std::hex << at;
        EXPECT_EQ(vxm_untraced_target, at) << std::hex << at;
    }
    const uint32_t entries[] = {0x040AA4, 0x040B0C, 0x040B24, 0x040B6C, 0x040B8A, 0x040C10, 0x040C50, 0x040C82,
                                0x040CDC, 0x040D1A, 0x040D8A, 0x040DBE, 0x040DE8, 0x040E30, 0x040E60, 0x040EBA,
                                0x040EE2, 0x040F04, 0x040F28, 0x040F3C, 0x040F6A, 0x040F7A, 0x040F8C, 0x040F9E,
                                0x040FB6, 0x040FC8, 0x040FE0, 0x040FEA, 0x041068, 0x0410C4, 0x041104};
    // The entries are started cold, without the builder that would normally lead to them, so the
    // pointers they may use are preset. D7 = 0 lets a row routine entered directly stop after one
    // entry. A7 back at 0x110000 shows that the pushes and pops balance.
    for (uint32_t at : entries) {
        reset();
        CPU.a[0] = LOOP_END_LABELS;
        CPU.a[1] = kList;
        CPU.a[2] = kList;
        CPU.a[4] = w_line_slides;
        CPU.d[7] = 0;
        vxm_rig_trace_entries(true);
        EXPECT_EQ(vxm_rig_call(at), 0) << std::hex << at;
        EXPECT_EQ(vxm_rig_entry_calls(at), 1) << std::hex << at;
        EXPECT_EQ(CPU.a[7], 0x110000u) << std::hex << at;
    }
}
