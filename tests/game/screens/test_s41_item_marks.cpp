// The end-of-loop pages' item marks: five sprites a mark from the x before the move, the
// move by the line's speed, the page routines' rows and addresses, and the cycles.
#include <gtest/gtest.h>

#include <vector>

#include "s41_fixture.h"

using namespace s41;

// Entries are six bytes each: x, y and the sprite code. The routine draws from the stored x and
// then writes back the moved one, so sprites are compared with the old x and the list with the
// new.
TEST(LoopEndMarks, EachMarkIsFourOutlinesAndItsBodyFromTheXBeforeTheMove) {
    struct Case {
        const char* what;
        uint32_t d7, speed;
    };
    // D7 holds the number of marks less one, as a DBRA loop needs, so D7 = 1 means two marks.
    const Case cases[] = {{"one mark (D7 = 0)", 0, 0x0123}, {"two marks", 1, 0x0040}, {"speed 0: the marks stand", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        const uint32_t n = c.d7 + 1;
        for (uint32_t i = 0; i < n; ++i) put_entry(kList + 6 * i, 0x2D00 - 0x80 * i, 0x1600 + 0x400 * i, 0x0300 + i);
        // A guard entry behind the last mark shows an overrun, either as a changed value or as an
        // A2 that went too far.
        put_entry(kList + 6 * n, 0x7777, 0x7777, 0x7777);
        // The first word of the line's pair plays no part here; the 9 is there to show that it is
        // left alone.
        vxm_rig_w16(w_line_slides + 4, 0x0009);
        vxm_rig_w16(w_line_slides + 6, c.speed);
        CPU.a[2] = kList;
        CPU.a[4] = w_line_slides + 4;
        // The patterned upper halves reveal an operation that touches the whole register where
        // only the word should change.
        CPU.d[1] = 0x1111'0B30;
        CPU.d[7] = 0x7777'0000 | c.d7;
        vxm_rig_trace_entries(true);
        // The sprite routine's own cycles are taken out below, which leaves 246 * 2 + 20 = 512 for
        // two marks.
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(0x041068), 0);
        // A mark: 56 to the move, 20 for the registers, five sprites with their offsets 180,
        // ADDQ.L 8, DBRA 10 (14 the last); RTS 16.
        EXPECT_EQ(CPU.cycles - start - vxm_rig_entry_cycles(0x05A7DC), 246 * n + 4 + 16);
        ASSERT_EQ(sprites_written(), 5 * (int)n);
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t x = 0x2D00 - 0x80 * i, y = 0x1600 + 0x400 * i;
            // Positions drop their low six bits, so an offset of 64 is one unit on screen: x
            // 0x2D00 gives 0xB5, 0xB3 and 0xB4 for right, left and centre. The order matters too,
            // with the body last and under its own attribute.
            const Sprite want[5] = {{0x3F30, 0x0300 + i, (x + 64) >> 6, y >> 6, 0x0101},
                                    {0x3F30, 0x0300 + i, (x - 64) >> 6, y >> 6, 0x0101},
                                    {0x3F30, 0x0300 + i, x >> 6, (y + 64) >> 6, 0x0101},
                                    {0x3F30, 0x0300 + i, x >> 6, (y - 64) >> 6, 0x0101},
                                    {0x0B30, 0x0300 + i, x >> 6, y >> 6, 0x0101}};
            for (int s = 0; s < 5; ++s) {
                const Sprite got = sprite(5 * (int)i + s);
                EXPECT_EQ(got.attr, want[s].attr) << i << "/" << s;
                EXPECT_EQ(got.code, want[s].code) << i << "/" << s;
                EXPECT_EQ(got.x, want[s].x) << i << "/" << s;
                EXPECT_EQ(got.y, want[s].y) << i << "/" << s;
                EXPECT_EQ(got.size, want[s].size) << i << "/" << s;
            }
            // With speed 0x0123 the first mark goes from 0x2D00 to 0x2BDD. The mask matches the
            // 16-bit word in the list.
            EXPECT_EQ(vxm_rig_r16(kList + 6 * i), (x - c.speed) & 0xFFFF);
            EXPECT_EQ(vxm_rig_r16(kList + 6 * i + 2), y);
        }
        EXPECT_EQ(vxm_rig_r16(kList + 6 * n), 0x7777u);
        EXPECT_EQ(vxm_rig_r16(w_line_slides + 6), c.speed) << "the speed is only read";
        EXPECT_EQ(vxm_rig_r16(w_line_slides + 4), 9u);
        EXPECT_EQ(CPU.a[2], kList + 6 * n);
        // DBRA counts only the low word down to -1, so the upper half must survive.
        EXPECT_EQ(CPU.d[7], 0x7777'FFFFu);
        EXPECT_EQ(CPU.d[1], 0x1111'0B30u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.speed);
        // Each of the five sprites has its own call site, so the return addresses also pin the
        // order of the calls.
        std::vector<uint32_t> rets;
        for (uint32_t i = 0; i < n; ++i)
            for (uint32_t r : {0x04108Cu, 0x041096u, 0x0410A4u, 0x0410AEu, 0x0410BAu}) rets.push_back(r);
        EXPECT_EQ(vxm_rig_returns_of(0x05A7DC), rets);
    }
}

// Runs each page's routine over one shared list and checks, from the entry log, what every row was
// handed. Rows take their marks one after another from A2, so a wrong count in one row shifts the
// start of all that follow.
TEST(LoopEndMarks, PageRoutinesDrawEachRowWithItsLinesSlide) {
    struct Row {
        uint32_t slide, d7;
    };
    struct Case {
        const char* page;
        uint32_t entry;
        std::vector<Row> rows;
        // One address fewer than there are rows: the last row's return address is not compared.
        std::vector<uint32_t> returns;
        uint64_t own;   // MOVE.W 8, a called row 34, the last 26
    };
    const Case cases[] = {
        {"page 1", 0x040C10, {{0x100F8E, 3}, {0x100F92, 2}, {0x100F96, 3}, {0x100F9A, 3}, {0x100F9E, 4}},
         {0x040C20, 0x040C2C, 0x040C38, 0x040C44}, 8 + 4 * 34 + 26},
        {"page 2", 0x040D8A, {{0x100F8E, 3}, {0x100F92, 2}, {0x100F96, 2}, {0x100F9A, 3}},
         {0x040D9A, 0x040DA6, 0x040DB2}, 8 + 3 * 34 + 26},
        {"page 3", 0x040EBA, {{0x100F8E, 3}, {0x100F92, 3}, {0x100F96, 3}}, {0x040ECA, 0x040ED6}, 8 + 2 * 34 + 26},
        {"page 4", 0x040F6A, {{0x100F8E, 3}}, {}, 8 + 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        reset();
        // Page 1 has 4 + 3 + 4 + 4 + 5 = 20 marks, hence 100 sprites and an A2 that ends 120 bytes
        // on.
        uint32_t marks = 0;
        for (const Row& r : c.rows) marks += r.d7 + 1;
        for (uint32_t i = 0; i < marks; ++i) put_entry(kList + 6 * i, 0x2000, 0x1000, 0x0300);
        // Every line gets a different speed, so a row that used another line's pair would move by
        // the wrong amount.
        for (uint32_t k = 0; k < 6; ++k) vxm_rig_w16(w_line_slides + 4 * k + 2, 0x10 * k);
        CPU.a[2] = kList;
        vxm_rig_trace_entries(true);
        const uint64_t start = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - start - vxm_rig_entry_cycles(0x041068), c.own);
        EXPECT_EQ(CPU.a[2], kList + 6 * marks);
        EXPECT_EQ(sprites_written(), 5 * (int)marks);
        size_t k = 0;
        uint32_t at = kList;
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address != 0x041068) continue;
            // This has to stop the test, because an extra call would index past the end of rows.
            ASSERT_LT(k, c.rows.size());
            EXPECT_EQ(e.a[4], c.rows[k].slide) << k;
            EXPECT_EQ(e.d[7] & 0xFFFF, c.rows[k].d7) << k;
            EXPECT_EQ(e.d[1] & 0xFFFF, 0x0B30u) << k;
            EXPECT_EQ(e.a[2], at) << k;
            if (k < c.returns.size()) {
                EXPECT_EQ(e.ret, c.returns[k]) << k;
            }
            // The row's marks lose its line's speed: line k + 1's is 0x10 (k + 1).
            EXPECT_EQ(vxm_rig_r16(at), 0x2000 - 0x10 * (k + 1)) << k;
            at += 6 * (c.rows[k].d7 + 1);
            ++k;
        }
        // The loop checks only the calls it finds, so a missing row shows up here.
        EXPECT_EQ(k, c.rows.size());
    }
}
