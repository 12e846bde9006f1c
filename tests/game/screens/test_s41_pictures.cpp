// The end-of-loop sequence's text-layer pictures: the tile block, the band over its edge,
// the wrap to column 63, the cells left alone, the addresses and the cycles.
#include <gtest/gtest.h>

#include <vector>

#include "s41_fixture.h"

using namespace s41;

namespace {

// The picture is written column by column from right to left, 30 tiles down each column. The band
// follows in groups two columns wide and two rows high, which gives 15 passes over rows 0-29.
struct Case {
    const char* what;
    uint32_t entry, attr, first_tile;
    int right, left;              // the picture's columns
    std::vector<int> band;        // the band's columns, in group pairs (c, c - 1)
    std::vector<int> untouched;   // columns no cell of rows 0-29 is written in
    uint32_t first_ret, group_ret, group_back, row_back;
    uint64_t own;                 // 52 + 36 to the band, a row 38 a group + 26, + 4, RTS 16
};
// In the first case the band starts on column 10, the picture's own last column, and replaces it.
// In the second it starts beside the picture at column 14, and its eighth group pairs column 0
// with column 63. The costs come to 3348 and 5058 cycles.
const Case kCases[] = {
    {"kinds 0 and 1", 0x0410C4, 0x9100, 0x2008, 39, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 40, 63},
     0x0410DA, 0x0410F4, 0x0410F6, 0x0410FE, 52 + 36 + 15 * (38 * 5 + 26) + 4 + 16},
    {"kind 3", 0x041104, 0x9000, 0x2CEC, 36, 15, {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 63}, {37, 38, 39, 62},
     0x04111A, 0x041134, 0x041136, 0x04113E, 52 + 36 + 15 * (38 * 8 + 26) + 4 + 16},
};

}  // namespace

TEST(LoopEndPictures, PictureThenBandOverRowsZeroToTwentyNine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        reset();
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x041000, 0x041144);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - start - vxm_rig_entry_cycles(0x05748C), c.own);
        for (int r = 0; r < 30; ++r) {
            for (int col = c.left; col <= c.right; ++col) {
                // A column under the band no longer shows its picture tile, so it is left to the
                // band check below.
                bool in_band = false;
                for (int b : c.band) in_band |= b == col;
                if (in_band) continue;
                EXPECT_EQ(vxm_rig_text_cell(r, col), (uint32_t)c.attr << 16 | (c.first_tile + 30 * (c.right - col) + r))
                    << r << "," << col;
            }
            // A group counts its four tiles down the right column, then down the left: 0x316C and
            // 0x316D, then 0x316E and 0x316F.
            for (size_t i = 0; i < c.band.size(); ++i)
                EXPECT_EQ(vxm_rig_text_cell(r, c.band[i]), 0x8600316Cu + (uint32_t)(r & 1) + 2 * (uint32_t)(i & 1))
                    << r << "," << c.band[i];
            for (int col : c.untouched) EXPECT_EQ(vxm_rig_text_cell(r, col), 0u) << r << "," << col;
        }
        for (int col = 0; col < 64; ++col) EXPECT_EQ(vxm_rig_text_cell(30, col), 0u) << col;
        std::vector<uint32_t> rets = vxm_rig_returns_of(0x05748C);
        const size_t groups = c.band.size() / 2;
        // One call draws the picture and one more each group of the band: 1 + 15 * 5 = 76 in the
        // first case, 1 + 15 * 8 = 121 in the second.
        ASSERT_EQ(rets.size(), 1 + 15 * groups);
        EXPECT_EQ(rets[0], c.first_ret);
        for (size_t i = 1; i < rets.size(); ++i) EXPECT_EQ(rets[i], c.group_ret) << i;
        int group_loops = 0, row_loops = 0;
        for (uint32_t p : vxm_rig_check_points()) {
            if (p == c.group_back) ++group_loops;
            else if (p == c.row_back) ++row_loops;
            else ADD_FAILURE() << std::hex << p;
        }
        // A loop's last pass doesn't branch back, so five groups give 15 * 4 = 60 branches and the
        // 15 row passes give 14.
        EXPECT_EQ(group_loops, (int)(15 * (groups - 1)));
        EXPECT_EQ(row_loops, 14);
    }
}

TEST(LoopEndPictures, NamedCellsOfBothPictures) {
    reset();
    ASSERT_EQ(vxm_rig_call(0x0410C4), 0);
    // The address is 0x704000 + 29 * 0x100 + 11 * 4, and the tile is 0x2008 + 30 * 28 + 29 =
    // 0x236D.
    EXPECT_EQ(vxm_rig_cell(0x705D2C), 0x9100236Du);   // row 29, column 11
    EXPECT_EQ(vxm_rig_cell(0x704028), 0x8600316Cu);   // row 0, column 10: the band
    EXPECT_EQ(vxm_rig_cell(0x704128), 0x8600316Du);
    EXPECT_EQ(vxm_rig_cell(0x704000), 0u);
    reset();
    ASSERT_EQ(vxm_rig_call(0x041104), 0);
    EXPECT_EQ(vxm_rig_cell(0x7040FC), 0x8600316Eu);   // row 0, column 63
    EXPECT_EQ(vxm_rig_cell(0x7041FC), 0x8600316Fu);
    EXPECT_EQ(vxm_rig_cell(0x704094), 0u);            // column 37
}
