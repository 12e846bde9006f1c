// The counting block fills of layers 0/1 (128-byte rows) and of the text layer (256-byte
// rows): code order column by column, the code's wrap inside its word, every register
// kept, and the same cost for the same block.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"

namespace {

struct Fill {
    const char* name;
    uint32_t entry, stride, base;   // base: a cell of the layer the routine serves
};
const Fill kFills[] = {{"layer 0/1", 0x04891E, 0x80, 0x500000}, {"text layer", 0x04893E, 0x100, 0x704000}};

}  // namespace

TEST(CellBlockFill, WritesCountingCodesColumnByColumnAndKeepsEveryRegister) {
    // Cell offsets as (row, column): row r of column k lies at A0 + r x stride - 4 x k.
    struct Rc {
        uint32_t row, col, tile;
    };
    struct Table {
        const char* what;
        uint32_t a0, d0, d6, d7;
        std::vector<Rc> cells;
        uint32_t untouched_row;
        uint64_t cycles;   // MOVEM 88 + columns + MOVEM 92 + RTS 16; a cell 24, DBRA 10/14
    };
    const Table cases[] = {
        {"one cell holds D0 itself", 0x200, 0x11220005, 0, 0, {{0, 0, 0x11220005}}, 1, 264},
        {"two columns of three cells",
         0x410,
         0x33000100,
         2,
         1,
         {{0, 0, 0x33000100}, {1, 0, 0x33000101}, {2, 0, 0x33000102},
          {0, 1, 0x33000103}, {1, 1, 0x33000104}, {2, 1, 0x33000105}},
         3,
         464},
        {"the code wraps inside its word, the attribute stays",
         0x800,
         0x5555FFFE,
         3,
         0,
         {{0, 0, 0x5555FFFE}, {1, 0, 0x5555FFFF}, {2, 0, 0x55550000}, {3, 0, 0x55550001}},
         4,
         88 + (4 + 4 + 4 * 24 + 3 * 10 + 14 + 8) + 14 + 92 + 16},
    };
    for (const Table& c : cases) {
        uint64_t cost[2] = {0, 0};
        for (int f = 0; f < 2; ++f) {
            const Fill& fill = kFills[f];
            SCOPED_TRACE(testing::Message() << fill.name << ": " << c.what);
            vxm_rig_reset();
            for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
            CPU.d[0] = c.d0;
            CPU.d[6] = 0xABCD0000 | c.d6;
            CPU.d[7] = 0x12340000 | c.d7;
            const uint32_t a0 = fill.base + c.a0;
            CPU.a[0] = a0;
            CPU.a[1] = 0x00C0FFEE;
            const uint32_t before[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
            const uint64_t start = CPU.cycles;
            ASSERT_EQ(vxm_rig_call(fill.entry), 0);
            cost[f] = CPU.cycles - start;
            for (const Rc& cell : c.cells) {
                const uint32_t at = a0 + cell.row * fill.stride - 4 * cell.col;
                EXPECT_EQ(vxm_rig_cell(at), cell.tile) << std::hex << at;
            }
            EXPECT_EQ(vxm_rig_cell(a0 + c.untouched_row * fill.stride), 0u);
            EXPECT_EQ(vxm_rig_cell(a0 - 4 * (c.d7 + 1)), 0u);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before[i]) << "D" << i;
            EXPECT_EQ(CPU.a[0], a0);
            EXPECT_EQ(CPU.a[1], 0x00C0FFEEu);
            EXPECT_EQ(CPU.a[7], 0x110000u);
            EXPECT_EQ(cost[f], c.cycles);
        }
        EXPECT_EQ(cost[0], cost[1]) << c.what;
    }
}
