// The counting block fills of layers 0/1 (128-byte rows) and of the text layer (256-byte
// rows): code order column by column, the code's wrap inside its word, every register
// kept, and the same cost for the same block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"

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

namespace {

// How a text-layer block is run: as it comes, or with every turn forced out one by one.
enum class Pass { plain, traced, watched };
int watched_words;
void count_word(uint32_t address, int size, uint32_t) { watched_words += size == 2 && (address >> 16) == 0x70; }

struct BlockEnd {
    uint32_t d[8], a[8], sr, loop_pc;
    uint64_t cycles, checks;
    std::vector<uint8_t> vram;
};

BlockEnd run_text_block(Pass how, uint32_t a0, uint32_t d0, uint32_t d6, uint32_t d7) {
    vxm_rig_reset();
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
    CPU.d[0] = d0;
    CPU.d[6] = 0xABCD0000 | d6;
    CPU.d[7] = 0x12340000 | d7;
    CPU.a[0] = a0;
    CPU.a[1] = 0x00C0FFEE;
    CPU.loop_pc = 0x00BEEF;
    watched_words = 0;
    if (how == Pass::traced) vxm_rig_trace_entries(true);
    if (how == Pass::watched) vxm_bus_set_write_watch(count_word);
    const int rc = vxm_rig_call(0x04893E);
    vxm_bus_set_write_watch(nullptr);
    EXPECT_EQ(rc, 0);
    BlockEnd e;
    std::memcpy(e.d, CPU.d, sizeof e.d);
    std::memcpy(e.a, CPU.a, sizeof e.a);
    e.sr = vxm_sr_word();
    e.loop_pc = CPU.loop_pc;
    e.cycles = CPU.cycles;
    e.checks = CPU.boundary_count;
    e.vram.assign(vxm_vram, vxm_vram + VXM_VRAM_SIZE);
    return e;
}

}  // namespace

// A whole text-layer block as it comes (nothing else can run before its end) and with
// its turns forced out one by one (entries traced, a write watch installed): the same
// cells, registers, flags of the last ADDQ.W, cycles, check points and last check point.
TEST(CellBlockFill, TextBlockEndsAlikeAsItComesAndTurnByTurn) {
    struct Case {
        const char* what;
        uint32_t a0, d0, d6, d7;
        uint32_t sr;            // the last ADDQ.W #1,D0's flags over the system byte 0x27
        uint64_t cycles;        // 88 + 92 + 16 + columns x (34 x cells + 30) + 4
        uint64_t checks;        // columns x (cells - 1) + columns - 1
        uint32_t loop_pc;       // the last check point's DBRA
    };
    const Case cases[] = {
        {"3 columns of 4, the codes wrap to 0 at the last ADDQ (X, Z, C)", 0x704810, 0x2A00FFF4, 3, 2, 0x2715, 698, 11, 0x04894E},
        {"one cell: no check point", 0x704000, 0x11220005, 0, 0, 0x2700, 264, 0, 0x00BEEF},
        {"5 columns of one cell, 0x7FFF + 1 last (N, V)", 0x704A20, 0x00017FFB, 0, 4, 0x270A, 520, 4, 0x048954},
        {"2 columns of 2 through the mirror's end", 0x707FFE, 0x0D300100, 1, 1, 0x2700, 396, 3, 0x04894E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BlockEnd plain = run_text_block(Pass::plain, c.a0, c.d0, c.d6, c.d7);
        EXPECT_EQ(plain.sr, c.sr);
        EXPECT_EQ(plain.cycles, c.cycles);
        EXPECT_EQ(plain.checks, c.checks);
        EXPECT_EQ(plain.loop_pc, c.loop_pc);
        EXPECT_EQ(plain.d[0], c.d0);                       // restored by the MOVEM
        EXPECT_EQ(plain.a[0], c.a0);
        EXPECT_EQ(plain.a[7], 0x110000u);
        for (Pass how : {Pass::traced, Pass::watched}) {
            SCOPED_TRACE(how == Pass::traced ? "traced" : "watched");
            const BlockEnd e = run_text_block(how, c.a0, c.d0, c.d6, c.d7);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(e.d[i], plain.d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(e.a[i], plain.a[i]) << "A" << i;
            EXPECT_EQ(e.sr, plain.sr);
            EXPECT_EQ(e.loop_pc, plain.loop_pc);
            EXPECT_EQ(e.cycles, plain.cycles);
            EXPECT_EQ(e.checks, plain.checks);
            EXPECT_TRUE(e.vram == plain.vram);
            if (how == Pass::watched) {
                EXPECT_EQ(watched_words, 2 * (int)((c.d6 + 1) * (c.d7 + 1)));   // two words a cell
            }
        }
    }
    // The mirror: the cell at the layer's last word keeps its code in the first word.
    const BlockEnd wrap = run_text_block(Pass::plain, 0x707FFE, 0x0D300100, 1, 1);
    const uint8_t* layer = wrap.vram.data() + 0x10000;
    EXPECT_EQ(layer[0x3FFE] << 8 | layer[0x3FFF], 0x0D30);
    EXPECT_EQ(layer[0x0000] << 8 | layer[0x0001], 0x0100);
    EXPECT_EQ(layer[0x00FE] << 8 | layer[0x00FF], 0x0D30);   // the row below, 256 bytes on
    EXPECT_EQ(layer[0x0100] << 8 | layer[0x0101], 0x0101);
    EXPECT_EQ(layer[0x3FFA] << 8 | layer[0x3FFB], 0x0D30);   // the next column, 4 bytes lower
    EXPECT_EQ(layer[0x3FFC] << 8 | layer[0x3FFD], 0x0102);
    EXPECT_EQ(layer[0x00FC] << 8 | layer[0x00FD], 0x0103);
}

// A limit at the block's last check point stops it there (the block runs turn by turn);
// one cycle later nothing stops it. The first check point's limit stops it at once.
TEST(CellBlockFill, TextBlockStopsAtTheCheckPointThatReachesTheLimit) {
    struct Case {
        uint64_t limit;              // from the call's first cycle
        std::vector<VxmRigStop> stops;   // cycles from the call's first cycle
    };
    // 3 columns of 4: MOVEM 88, a column's head 8, a cell 24 + DBRA 10; the last check
    // point 88 + 502 - 60 = 530 in, the eleventh.
    const Case cases[] = {
        {130, {{0x04894E, 130, 1}}},
        {530, {{0x04894E, 530, 11}}},
        {531, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        vxm_rig_reset();
        CPU.d[0] = 0x2A00FFF4;
        CPU.d[6] = 3;
        CPU.d[7] = 2;
        CPU.a[0] = 0x704810;
        vxm_rig_stops.clear();
        vxm_test_frame_hook = vxm_rig_record_stop;
        const uint64_t start = CPU.cycles;
        CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
        ASSERT_EQ(vxm_rig_call(0x04893E), 0);
        EXPECT_EQ(CPU.cycles - start, 698u);
        EXPECT_EQ(CPU.boundary_count, 11u);
        ASSERT_EQ(vxm_rig_stops.size(), c.stops.size());
        for (size_t i = 0; i < c.stops.size(); ++i) {
            EXPECT_EQ(vxm_rig_stops[i].loop_pc, c.stops[i].loop_pc);
            EXPECT_EQ(vxm_rig_stops[i].cycles - start, c.stops[i].cycles);
            EXPECT_EQ(vxm_rig_stops[i].check_points, c.stops[i].check_points);
        }
        EXPECT_EQ(vxm_rig_cell(0x704810), 0x2A00FFF4u);      // the first cell and the last
        EXPECT_EQ(vxm_rig_cell(0x704810 - 8 + 0x300), 0x2A00FFFFu);
    }
}
