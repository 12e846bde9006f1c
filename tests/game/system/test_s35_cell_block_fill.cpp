// The one-tile text-layer block fill: its cells column by column from the right, nothing
// beside them, and every register kept.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"

TEST(CellBlockFillB, FillsTheColumnsLeftwardsWithOneTileAndKeepsEveryRegister) {
    struct Case {
        const char* what;
        // D6 carries the rows less one and D7 the columns less one, so 29 and 1 stand for thirty
        // rows in two columns.
        uint32_t a0, d6, d7;
        int columns, rows;
    };
    const Case cases[] = {
        {"one cell", 0x704A70, 0, 0, 1, 1},
        {"two columns of thirty cells", 0x706050, 29, 1, 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
        CPU.d[0] = 0xC0000009;
        // The high words hold junk: the fill must count by the low words alone, yet give all 32
        // bits back.
        CPU.d[6] = 0xABCD0000 | c.d6;
        CPU.d[7] = 0x12340000 | c.d7;
        CPU.a[0] = c.a0;
        CPU.a[1] = 0x00C0FFEE;
        const uint32_t before[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
        ASSERT_EQ(vxm_rig_call(0x031962), 0);
        int filled = 0;
        // Scans the whole layer, so a stray cell anywhere in it raises the count above columns x
        // rows, 60 in the second case.
        for (uint32_t a = 0x704000; a < 0x708000; a += 4) {
            const uint32_t cell = vxm_rig_cell(a);
            if (cell == 0) continue;
            ++filled;
            EXPECT_EQ(cell, 0xC0000009u) << std::hex << a;
        }
        EXPECT_EQ(filled, c.columns * c.rows);
        // The corners: top of the first column, bottom of the last.
        EXPECT_EQ(vxm_rig_cell(c.a0), 0xC0000009u);
        // Columns step 4 bytes down, rows 256 up: 0x706050 - 4 + 0x1D00 = 0x707D4C in the second
        // case, still inside the layer.
        EXPECT_EQ(vxm_rig_cell(c.a0 - 4 * (uint32_t)(c.columns - 1) + 256 * (uint32_t)(c.rows - 1)), 0xC0000009u);
        EXPECT_EQ(vxm_rig_cell(c.a0 + 4), 0u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before[i]) << "D" << i;
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.a[1], 0x00C0FFEEu);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
