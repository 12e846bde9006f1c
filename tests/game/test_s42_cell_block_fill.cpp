// The counting text-layer block fill: code order column by column, the code's wrap
// inside its word, and every register kept.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"

namespace {

constexpr uint32_t FILL = 0x04893E;

struct Cell {
    // The low word of a tile is the counting code and the high word its attribute, so 0x5555FFFF
    // is followed by 0x55550000 with no carry.
    uint32_t address, tile;
};

}  // namespace

TEST(CellBlockFill, WritesCountingCodesColumnByColumnAndKeepsEveryRegister) {
    struct Case {
        const char* what;
        // D6 and D7 hold the rows and columns less one: 2 and 1 give three cells 0x100 apart in
        // each of two columns, the second column 4 bytes lower.
        uint32_t a0, d0, d6, d7;
        std::vector<Cell> cells;   // every cell the block covers, with its tile
        // It lies where one row or column too many would land.
        uint32_t untouched;        // a cell beside the block that stays 0
    };
    const Case cases[] = {
        {"one cell holds D0 itself", 0x704200, 0x11220005, 0, 0, {{0x704200, 0x11220005}}, 0x704300},
        {"two columns of three cells",
         0x704410,
         0x33000100,
         2,
         1,
         {{0x704410, 0x33000100}, {0x704510, 0x33000101}, {0x704610, 0x33000102},
          {0x70440C, 0x33000103}, {0x70450C, 0x33000104}, {0x70460C, 0x33000105}},
         0x704408},
        {"the code wraps inside its word, the attribute stays",
         0x704800,
         0x5555FFFE,
         3,
         0,
         {{0x704800, 0x5555FFFE}, {0x704900, 0x5555FFFF}, {0x704A00, 0x55550000}, {0x704B00, 0x55550001}},
         0x704C00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        // Each register gets its own pattern, D1 0x02020202 for one, so a clobbered or swapped one
        // shows in the comparison below.
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
        CPU.d[0] = c.d0;
        // The high words are junk: the block's size must come from the low words alone, and the
        // junk must survive the call.
        CPU.d[6] = 0xABCD0000 | c.d6;
        CPU.d[7] = 0x12340000 | c.d7;
        CPU.a[0] = c.a0;
        CPU.a[1] = 0x00C0FFEE;
        const uint32_t before[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
        ASSERT_EQ(vxm_rig_call(FILL), 0);
        for (const Cell& cell : c.cells) EXPECT_EQ(vxm_rig_cell(cell.address), cell.tile) << std::hex << cell.address;
        EXPECT_EQ(vxm_rig_cell(c.untouched), 0u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before[i]) << "D" << i;
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.a[1], 0x00C0FFEEu);
        // The call must leave the stack balanced.
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
