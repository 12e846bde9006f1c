// The tile-map library: where each block fill stores and in what order (seen through
// the bus write watch), the wrap rules of the wrapping fills, the registers each member
// gives back, the screen and text-rectangle clears, and the scroll adjustment.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Cell addresses from row and column, as the game addresses the maps.
uint32_t l0(uint32_t row, uint32_t column) { return 0x500000 + row * 128 + column * 4; }
uint32_t l1(uint32_t row, uint32_t column) { return 0x600000 + row * 128 + column * 4; }
uint32_t tx(uint32_t row, uint32_t column) { return 0x704000 + row * 256 + column * 4; }
// The same text cell through the copy at 0x700000.
uint32_t tx_low(uint32_t row, uint32_t column) { return 0x700000 + row * 256 + column * 4; }

// One long as the map receives it: the attribute in the upper word of the value, the tile code in
// the lower.
struct Store {
    uint32_t address, value;
};
std::vector<Store> stores;       // long stores into the tile-map areas, in order
int bus_writes;                  // every watched write, stack and work RAM included
// Set between the two word writes of a long; the half still waiting for its partner is kept in
// half.
bool half_pending;
Store half;

// The bus reports a long as two word writes, upper word first. The first is parked with its value
// shifted up; the second must land exactly two bytes higher, and only then is the pair put in
// stores. So 0x0C00 at 0x500000 and 0x0100 at 0x500002 become one store of 0x0C000100 at 0x500000.
// A failed ASSERT here returns from this function alone, and the routine under test runs on.
void watch(uint32_t address, int size, uint32_t value) {
    ++bus_writes;
    // Writes outside the map areas, such as stack pushes, are counted above but not recorded. The
    // range takes in both layers, the text map at 0x704000 and its copy at 0x700000.
    if (address < 0x500000 || address >= 0x710000) return;
    ASSERT_EQ(size, 2);
    if (!half_pending) {
        half = {address, value << 16};
        half_pending = true;
    } else {
        ASSERT_EQ(address, half.address + 2);
        stores.push_back({half.address, half.value | value});
        half_pending = false;
    }
}

// Passes the routine's address to watched_call, which takes no arguments because vxm_rig_call_fn
// is handed a plain function.
uint32_t watched_entry;
void watched_call() {
    vxm_bus_set_write_watch(watch);
    vxm_dispatch(watched_entry);
    vxm_bus_set_write_watch(nullptr);
}

// Calls a routine with every bus write of its own watched (the test call's return
// address push is not).
int call_watched(uint32_t entry) {
    // These globals outlive a call, so a leftover store or half long from the call before would be
    // counted against this one.
    stores.clear();
    bus_writes = 0;
    half_pending = false;
    watched_entry = entry;
    const int code = vxm_rig_call_fn(watched_call);
    // Repeats the removal in watched_call, so that the watch is off even when the run comes back
    // without reaching that line.
    vxm_bus_set_write_watch(nullptr);
    return code;
}

// Distinct values in every register, so that any register a routine touches shows.
void seed_registers() {
    // D0 to D7 become 0x11111111 to 0x88888888 and A0 to A6 become 0x0A0A0000 to 0x0A0A0600. A7 is
    // left alone because it is the stack pointer. Tests must set their inputs after this, or the
    // seeds overwrite them.
    for (int i = 0; i < 8; ++i) {
        CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
        if (i < 7) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
    }
}

struct Regs {
    uint32_t d[8], a[8];
};
// Taken after the inputs are set and before the call. A test then edits the copy where the routine
// is meant to change a register and hands it to expect_regs, so a change that was not planned for
// shows as a failure.
Regs regs_now() {
    Regs r;
    for (int i = 0; i < 8; ++i) r.d[i] = CPU.d[i], r.a[i] = CPU.a[i];
    return r;
}

// Compares whole longs, so a stray change in an upper word counts too. A7 is included, which also
// checks that the routine leaves the stack balanced.
void expect_regs(const Regs& want) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(CPU.d[i], want.d[i]) << "D" << i;
        EXPECT_EQ(CPU.a[i], want.a[i]) << "A" << i;
    }
}

// The cells stored, in order; a counting fill stores tile code + k in its k-th cell.
void expect_counting(const std::vector<uint32_t>& cells, uint32_t first) {
    // The sizes must agree before the loop indexes both lists. On a mismatch this leaves the
    // helper only; the calling test goes on to its register and cycle checks.
    ASSERT_EQ(stores.size(), cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE("store " + std::to_string(k));
        EXPECT_EQ(stores[k].address, cells[k]);
        // The count runs in the low word with no carry into the attribute: from 0x1234FFFE the
        // cells get 0x1234FFFE, 0x1234FFFF and 0x12340000.
        EXPECT_EQ(stores[k].value, (first & 0xFFFF0000u) | ((first + (uint32_t)k) & 0xFFFF));
    }
}
void expect_constant(const std::vector<uint32_t>& cells, uint32_t value) {
    ASSERT_EQ(stores.size(), cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        SCOPED_TRACE("store " + std::to_string(k));
        EXPECT_EQ(stores[k].address, cells[k]);
        EXPECT_EQ(stores[k].value, value);
    }
}

// Entry points of the wrapping fills, for maps with 128 and 256 bytes a row. The two SEQ entries
// count the tile code up from D0; the clear stores zero.
constexpr uint32_t SEQ_128W = 0x057418, CLEAR_128W = 0x057452, SEQ_256W = 0x05748C;

// One block for a wrapping fill. A0 is the first cell, and the low words of D2 and D3 hold the
// columns and rows less one. The cells are listed in store order: down a column first, then the
// next column to the left. In these cases checkpoints is the number of cells less one, one for
// each loop back.
struct WrapCase {
    const char* what;
    uint32_t entry, a0, d0, d2, d3;
    std::vector<uint32_t> cells;
    uint64_t cycles;
    uint64_t checkpoints;
};

}  // namespace

// In the 128-byte maps the step to the left wraps within 256 bytes, which is two rows: from
// 0x500100 (row 2, column 0) it goes to 0x5001FC (row 3, column 31), and from 0x500180 to
// 0x50017C. The step down wraps within 16 KB: 0x503F80 + 0x80 gives 0x500000. The start address
// itself is used as given, so 0x504100 is stored there, while the cell below it is 0x500180.
TEST(TileMap, WrappingFillsStoreWhereTheWrapRulesSayAndKeepEveryRegister) {
    const WrapCase cases[] = {
        // The text layer: columns go left and wrap within the row, rows go down and wrap
        // from 63 to 0, column 0 at 0x704000, other columns through the copy at 0x700000.
        {"256: row 0 from column 1, three columns", SEQ_256W, tx(0, 1), 0x0C000100, 2, 0,
         {tx(0, 1), tx(0, 0), tx(0, 63)}, 578, 2},
        {"256: column 0 from row 62, four rows", SEQ_256W, tx(62, 0), 0x0C000100, 0, 3,
         {tx(62, 0), tx(63, 0), tx(0, 0), tx(1, 0)}, 484, 3},
        {"256: column 2 from row 62, rows 0 and 1 through the copy",
         SEQ_256W, tx(62, 2), 0x0C000100, 0, 3,
         {tx(62, 2), tx(63, 2), tx_low(0, 2), tx_low(1, 2)}, 478, 3},
        {"256: both wraps in one block", SEQ_256W, tx(63, 0), 0x0C000100, 1, 1,
         {tx(63, 0), tx(0, 0), tx(63, 63), tx_low(0, 63)}, 562, 3},
        {"256: a block started in the copy goes on at 0x704000",
         SEQ_256W, tx_low(0, 2), 0x0C000100, 1, 0,
         {tx_low(0, 2), tx(0, 1)}, 450, 1},
        {"256: tile code 0xFFFF rolls to 0 under the same attribute",
         SEQ_256W, tx(10, 5), 0x1234FFFE, 0, 2,
         {tx(10, 5), tx(11, 5), tx(12, 5)}, 422, 2},
        {"256: counts 0 store one cell, upper words ignored",
         SEQ_256W, tx(20, 40), 0x0C000100, 0xABCD0000,
         0x12340000, {tx(20, 40)}, 310, 0},
        // The 128-byte-row maps: a column stays in its 16 KB window, not in the 4 KB map.
        {"128: a column runs out of its 16 KB window", SEQ_128W, 0x503F00, 0x0C000100, 0, 2,
         {0x503F00, 0x503F80, 0x500000}, 368, 2},
        {"128: row 31 goes on into the line-scroll table", SEQ_128W, l0(31, 0), 0x0C000100, 0, 1,
         {l0(31, 0), 0x501000}, 322, 1},
        {"128: column 0 of an even row, then column 31 of the next row",
         SEQ_128W, l0(2, 0), 0x0C000100, 1, 0,
         {l0(2, 0), l0(3, 31)}, 376, 1},
        {"128: column 0 of an odd row, then column 31 of the row before",
         SEQ_128W, l0(3, 0), 0x0C000100, 1, 0,
         {l0(3, 0), l0(2, 31)}, 376, 1},
        {"128: a 2 x 2 block of layer 1, code rolling over", SEQ_128W, l1(5, 3), 0x2345FFFF, 1, 1,
         {l1(5, 3), l1(6, 3), l1(5, 2), l1(6, 2)}, 468, 3},
        {"128: only the very first cell keeps bits 14-15", SEQ_128W, 0x504100, 0x0C000100, 1, 1,
         {0x504100, l0(3, 0), l0(3, 31), l0(4, 31)}, 468, 3},
        {"128 clear: same addressing, zero", CLEAR_128W, l0(2, 0), 0, 1, 1,
         {l0(2, 0), l0(3, 0), l0(3, 31), l0(4, 31)}, 456, 3},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        seed_registers();
        CPU.a[0] = c.a0;
        // The clear takes no tile from the caller. A non-zero D0 shows both that zero is stored
        // regardless and that D0 comes back unchanged.
        CPU.d[0] = c.entry == CLEAR_128W ? 0x5A5A5A5A : c.d0;
        CPU.d[2] = c.d2;
        CPU.d[3] = c.d3;
        const Regs before = regs_now();
        ASSERT_EQ(call_watched(c.entry), 0);
        if (c.entry == CLEAR_128W) expect_constant(c.cells, 0);
        else expect_counting(c.cells, c.d0);
        // The snapshot is compared unedited: A0, D0 and both counts must come back as they were
        // passed in.
        expect_regs(before);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count, c.checkpoints);
    }
}

// These fills use plain address arithmetic. Left of 0x704000 comes 0x703FFC, outside the row,
// where a wrapping fill would go to column 63. D2 and D3 are again columns and rows less one, and
// the order is again down each column, then left.
TEST(TileMap, ConstantFillsWriteWithoutWrapAndGiveTheirRegisters) {
    struct Case {
        const char* what;
        uint32_t entry, a0, d2, d3;
        std::vector<uint32_t> cells;
        bool zero;
        uint32_t d1;              // = A0 on return
        uint64_t cycles, checkpoints;
    };
    // Non-zero in both halves, so that a clear which stored the caller's D0, or failed to zero it,
    // would show.
    const uint32_t D0 = 0xC0DE1234;
    const Case cases[] = {
        {"fill 256: row 0, columns 4 down to 1", 0x057546, tx(0, 4), 3, 0,
         {tx(0, 4), tx(0, 3), tx(0, 2), tx(0, 1)}, false, tx(0, 0), 264, 3},
        {"fill 256: left of column 0 is no wrap", 0x057546, tx(0, 0), 1, 0,
         {tx(0, 0), 0x703FFC}, false, 0x703FF8, 144, 1},
        {"fill 128: two columns of three rows", 0x05752E, l1(4, 1), 1, 2,
         {l1(4, 1), l1(5, 1), l1(6, 1), l1(4, 0), l1(5, 0), l1(6, 0)}, false, l1(3, 31), 264, 5},
        {"clear 128", 0x05752C, l1(4, 1), 1, 2,
         {l1(4, 1), l1(5, 1), l1(6, 1), l1(4, 0), l1(5, 0), l1(6, 0)}, true, l1(3, 31), 268, 5},
        {"clear 256, counts with upper words", 0x05750A, tx(5, 10), 0x77770001, 0x88880001,
         {tx(5, 10), tx(6, 10), tx(5, 9), tx(6, 9)}, true, tx(5, 8), 256, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        seed_registers();
        CPU.a[0] = c.a0;
        CPU.d[0] = D0;
        CPU.d[2] = c.d2;
        CPU.d[3] = c.d3;
        Regs want = regs_now();
        ASSERT_EQ(call_watched(c.entry), 0);
        expect_constant(c.cells, c.zero ? 0 : D0);
        // The clears get their zero through D0, so the caller's value is lost; the fills hand it
        // back.
        if (c.zero) want.d[0] = 0;
        // Both registers end at the top of the column that would come next. Two columns from l1(4,
        // 1) end at l1(4, 0) - 4, which is l1(3, 31).
        want.d[1] = want.a[0] = c.d1;
        // A word loop counter that runs out stops at 0xFFFF, and the upper word keeps its seed.
        want.d[5] = (want.d[5] & 0xFFFF0000u) | 0xFFFF;
        // Only the clear of 256-byte rows keeps its column count.
        if (c.entry != 0x05750A) want.d[2] = (want.d[2] & 0xFFFF0000u) | 0xFFFF;
        expect_regs(want);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count, c.checkpoints);
    }
}

// The walk adds one to the low word of D0 for each cell of a block of D2 + 1 by D3 + 1 and stores
// nothing. With D2 = 6 and D3 = 1 that is 14 cells, so 0x0E000008 becomes 0x0E000016. With D2 =
// 0xFFFF it is 65536 cells, which brings the low word round to where it began.
TEST(TileMap, BlockWalkCountsCellsWithoutAnyBusWrite) {
    struct Case {
        const char* what;
        uint32_t d0, d2, d3;
        uint32_t d0_out;
        uint64_t cycles, checkpoints;
    };
    const Case cases[] = {
        {"the caption printer's block: 7 cells, 2 columns", 0x0E000008, 6, 1, 0x0E000016, 440, 13},
        {"a count of 0xFFFF is 65536 cells", 0x0E00FFFF, 0xFFFF, 0, 0x0E00FFFF, 1441870, 65535},
        {"the count wraps in the low word only", 0x7777FFFE, 1, 0, 0x77770000, 122, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        seed_registers();
        CPU.d[0] = c.d0;
        CPU.d[1] = (CPU.d[1] & 0xFFFF0000u) | 0x010C;
        CPU.d[2] = c.d2;
        CPU.d[3] = c.d3;
        CPU.a[0] = l0(4, 20);
        const Regs before = regs_now();
        ASSERT_EQ(call_watched(0x0573F2), 0);
        // This counter includes stack writes, so the walk may not push anything either.
        EXPECT_EQ(bus_writes, 0);
        EXPECT_EQ(CPU.d[0], c.d0_out);
        EXPECT_EQ(CPU.d[3] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.d[3] >> 16, before.d[3] >> 16);
        EXPECT_EQ(CPU.d[5] & 0xFFFF, 0xFFFFu);
        // D2 survives because its count is reloaded for each column, while D3 and D5 are run down
        // to 0xFFFF. D4, D6 and A0 are not compared here.
        for (int i : {1, 2, 7}) EXPECT_EQ(CPU.d[i], before.d[i]) << "D" << i;
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.a[i], before.a[i]) << "A" << i;
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.boundary_count, c.checkpoints);
    }
}

// For tile code t at row r, column c, the stores are t at the cell itself, t + 2 to its left, t +
// 3 below that one and t + 1 below the first. The left neighbour is simply four bytes lower, so
// from column 0 it falls in column 31 of the row above. The codes add in the low word: 0x4321FFFE
// + 2 gives 0x43210000.
TEST(TileMap, QuadPutStoresItsFourCellsInOrder) {
    struct Case {
        const char* what;
        uint32_t a0, d0;
        std::vector<Store> want;
        uint32_t a0_out, d0_out;
    };
    const Case cases[] = {
        {"row 2, column 1 of layer 1", l1(2, 1), 0x0C3A0100,
         {{l1(2, 1), 0x0C3A0100}, {l1(2, 0), 0x0C3A0102},
          {l1(3, 0), 0x0C3A0103}, {l1(3, 1), 0x0C3A0101}},
         l1(4, 1), 0x0C3A0101},
        {"column 0: the lower column is column 31 of the row above and the same row",
         l0(2, 0), 0x0C3A0100,
         {{l0(2, 0), 0x0C3A0100}, {l0(1, 31), 0x0C3A0102},
          {l0(2, 31), 0x0C3A0103}, {l0(3, 0), 0x0C3A0101}},
         l0(4, 0), 0x0C3A0101},
        {"codes roll over in the low word", l1(8, 9), 0x4321FFFE,
         {{l1(8, 9), 0x4321FFFE}, {l1(8, 8), 0x43210000},
          {l1(9, 8), 0x43210001}, {l1(9, 9), 0x4321FFFF}},
         l1(10, 9), 0x4321FFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        seed_registers();
        CPU.a[0] = c.a0;
        CPU.d[0] = c.d0;
        Regs want = regs_now();
        ASSERT_EQ(call_watched(0x0579EC), 0);
        ASSERT_EQ(stores.size(), c.want.size());
        for (size_t k = 0; k < stores.size(); ++k) {
            EXPECT_EQ(stores[k].address, c.want[k].address) << k;
            EXPECT_EQ(stores[k].value, c.want[k].value) << k;
        }
        // A0 moves down two rows, ready for a quad directly below. D0 is left at t + 1, the code
        // stored last, so a caller has to load it again for each quad.
        want.a[0] = c.a0_out;
        want.d[0] = c.d0_out;
        expect_regs(want);
        EXPECT_EQ(CPU.cycles, 96u);
        EXPECT_EQ(CPU.boundary_count, 0u);
    }
}

TEST(TileMap, TenQuadsFillTwoColumnsOfTwentyRows) {
    vxm_rig_reset();
    seed_registers();
    // A0 is set once and carried from call to call, two rows at a time. D2 takes no part in the
    // quad; it is set to show that a caller can keep a loop count there.
    CPU.a[0] = l1(0, 7);
    CPU.d[2] = 9;
    for (uint32_t g = 0; g < 10; ++g) {
        CPU.d[0] = 0x0C000000 | (0x200 + 4 * g);
        ASSERT_EQ(vxm_rig_call(0x0579EC), 0);
    }
    EXPECT_EQ(CPU.a[0], l1(20, 7));
    EXPECT_EQ(CPU.d[2], 9u);
    for (uint32_t row = 0; row < 20; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Each quad uses four codes, the first two down the right column and the other two down
        // the left. Row 5 is the lower row of the third quad: 0x200 + 8 + 1 = 0x209 in column 7
        // and 0x20B in column 6.
        const uint32_t t = 0x200 + 4 * (row / 2) + (row & 1);
        EXPECT_EQ(vxm_rig_cell(l1(row, 7)), 0x0C000000 | t);
        EXPECT_EQ(vxm_rig_cell(l1(row, 6)), 0x0C000000 | (t + 2));
    }
    // The cells just below, to the right and to the left of the block must still be empty.
    EXPECT_EQ(vxm_rig_cell(l1(20, 7)), 0u);
    EXPECT_EQ(vxm_rig_cell(l1(0, 8)), 0u);
    EXPECT_EQ(vxm_rig_cell(l1(0, 5)), 0u);
}

namespace {

// The top bit keeps the value from being zero, so a cleared cell cannot pass for an untouched one.
// Multiplying by an odd number modulo 2^32 keeps different addresses different, and for addresses
// that are multiples of four the bit shifted out is always zero.
uint32_t pattern(uint32_t address) { return 0x80000000u | (address * 2654435761u >> 1); }

// Every long of the layer areas and the scroll variables made non-zero and distinct.
void fill_screen_state() {
    // Fills 32 KB of each layer area, eight times the 4 KB map, so that a clear running past the
    // map is caught.
    for (uint32_t a = 0x500000; a < 0x508000; a += 4) vxm_rig_w32(a, pattern(a));
    for (uint32_t a = 0x600000; a < 0x608000; a += 4) vxm_rig_w32(a, pattern(a));
    for (uint32_t a = 0x704000; a < 0x708000; a += 4) vxm_rig_w32(a, pattern(a));
    // Starts below the scroll words and ends eight bytes above them, which gives a guard on both
    // sides for expect_scroll_cleared.
    for (uint32_t a = w_scroll_sent; a < w_scroll_table + 8; a += 4) vxm_rig_w32(a, pattern(a));
}

// Layers 0 and 1: exactly the 4 KB maps cleared.
void expect_layer_maps_cleared() {
    for (uint32_t base : {0x500000u, 0x600000u}) {
        for (uint32_t a = base; a < base + 0x8000; a += 4) {
            const uint32_t want = a < base + 0x1000 ? 0 : pattern(a);
            if (vxm_rig_cell(a) != want) {
                ADD_FAILURE() << std::hex << "cell " << a;
                // Gives up at the first wrong cell; a missed clear would otherwise report over a
                // thousand failures for one cause.
                return;
            }
        }
    }
}

// The words from w_scroll up to w_scroll_table must be zero. The longs from w_scroll_sent below
// them and the first two of w_scroll_table must still hold their pattern, so fill_screen_state has
// to run first.
void expect_scroll_cleared() {
    for (uint32_t a = w_scroll; a < w_scroll_table; a += 2)
        EXPECT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
    for (uint32_t a = w_scroll_sent; a < w_scroll; a += 4) EXPECT_EQ(vxm_rig_r32(a), pattern(a));
    EXPECT_EQ(vxm_rig_r32(w_scroll_table), pattern(w_scroll_table));
    EXPECT_EQ(vxm_rig_r32(w_scroll_table + 4), pattern(w_scroll_table + 4));
}

}  // namespace

TEST(TileMap, ScreenClearZeroesTheMapsAndTheScroll) {
    vxm_rig_reset();
    fill_screen_state();
    seed_registers();
    Regs want = regs_now();
    ASSERT_EQ(vxm_rig_call(0x0575B8), 0);
    expect_layer_maps_cleared();
    for (uint32_t row = 0; row < 64; ++row)
        for (uint32_t col = 0; col < 64; ++col)
            if (vxm_rig_text_cell((int)row, (int)col) != 0) ADD_FAILURE() << row << "," << col;
    expect_scroll_cleared();
    // The address after the last scroll word cleared.
    want.a[0] = w_scroll_table;
    want.d[0] = 0;
    want.d[1] = 0;
    expect_regs(want);
    EXPECT_EQ(CPU.cycles, 135504u);
    // One check point for each loop back: 1024 longs in each layer map and 64 x 64 = 4096 text
    // cells, each less one.
    EXPECT_EQ(CPU.boundary_count, 1023u + 1023u + 4095u);
}

TEST(TileMap, ScreenClearKeepingEdgesLeavesTextColumns01And63) {
    vxm_rig_reset();
    fill_screen_state();
    seed_registers();
    Regs want = regs_now();
    ASSERT_EQ(vxm_rig_call(0x0575CA), 0);
    expect_layer_maps_cleared();
    for (uint32_t row = 0; row < 64; ++row) {
        for (uint32_t col = 0; col < 64; ++col) {
            const bool kept = col == 0 || col == 1 || col == 63;
            const uint32_t want_cell = kept ? pattern(tx(row, col)) : 0;
            if (vxm_rig_text_cell((int)row, (int)col) != want_cell)
                ADD_FAILURE() << row << "," << col;
        }
    }
    expect_scroll_cleared();
    want.a[0] = w_scroll_table;
    want.d[0] = 0;
    // The first cell is 0x708004 + 61 * 4 = 0x7080F8, which is row 64, column 62 counted from
    // 0x704000. The test expects this block to show as rows 0 to 63 of the map at 0x704000.
    want.d[1] = 0x708004;                // the block's first cell, 61 columns further down
    // Columns and rows less one: columns 2 to 62 are 61, and all 64 rows are covered. Both counts
    // are still in place at the end.
    want.d[2] = 60;
    want.d[3] = 63;
    want.d[5] = (want.d[5] & 0xFFFF0000u) | 0xFFFF;
    expect_regs(want);
    EXPECT_EQ(CPU.cycles, 164394u);
    // Both map clears, the block (63 back edges a column, 60 between columns) and the jump.
    EXPECT_EQ(CPU.boundary_count, 2u * 1023u + 61u * 63u + 60u + 1u);
}

TEST(TileMap, TextRectangleClears) {
    struct Case {
        uint32_t entry;
        const char* name;
        // The bounds are inclusive, so D2 is col_hi - col_lo and D3 is row_hi - row_lo: columns 3
        // to 4 and rows 9 to 21 give 1 and 12.
        uint32_t col_lo, col_hi, row_lo, row_hi;
        uint32_t d2, d3;
        uint64_t cycles;
    };
    const Case cases[] = {
        {0x05882A, "c3_4_r9_21", 3, 4, 9, 21, 1, 12, 948},
        {0x05883A, "c17_26_r8_22", 17, 26, 8, 22, 9, 14, 4908},
        {0x05884A, "c32_33_r0_29", 32, 33, 0, 29, 1, 29, 1968},
        {0x05885A, "c32_33_r0_9", 32, 33, 0, 9, 1, 9, 768},
        {0x05886A, "c32_33_r18_27", 32, 33, 18, 27, 1, 9, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        for (uint32_t a = 0x704000; a < 0x708000; a += 4) vxm_rig_w32(a, pattern(a));
        seed_registers();
        Regs want = regs_now();
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        // Wrong cells are counted and reported once, rather than as up to 4096 separate failures.
        int wrong = 0;
        for (uint32_t row = 0; row < 64; ++row) {
            for (uint32_t col = 0; col < 64; ++col) {
                const bool in =
                    col >= c.col_lo && col <= c.col_hi && row >= c.row_lo && row <= c.row_hi;
                const uint32_t want_cell = in ? 0 : pattern(tx(row, col));
                if (vxm_rig_text_cell((int)row, (int)col) != want_cell) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        // A0 and D1 end one column left of the rectangle, in its top row.
        want.d[1] = want.a[0] = tx(c.row_lo, c.col_lo - 1);
        want.d[0] = 0;
        // The routine sets these counts itself. They are compared as whole longs, so the seeds
        // must be gone from the upper words as well.
        want.d[2] = c.d2;
        want.d[3] = c.d3;
        want.d[5] = (want.d[5] & 0xFFFF0000u) | 0xFFFF;
        expect_regs(want);
        EXPECT_EQ(CPU.cycles, c.cycles);
        // D3 loops back in each of the D2 + 1 columns, D2 between the columns, and one for the
        // jump into the block clear. For 2 columns of 13 rows that is 2 * 12 + 1 + 1 = 26.
        EXPECT_EQ(CPU.boundary_count, (c.d2 + 1) * c.d3 + c.d2 + 1);
    }
}

// The low word of D1 is a signed byte offset from w_scroll_frac, and the low word of D0 is added
// to the word found there. 0x5000 + 0xC000 keeps 0x1000 of 0x11000. An offset of 0xFFF4 is -12 and
// reaches back to w_scroll.
TEST(TileMap, ScrollOffsetAddChangesOneWordModulo65536) {
    struct Case {
        const char* what;
        uint32_t d0, d1;
        uint32_t address;     // the word changed
        uint32_t before, after;
    };
    const Case cases[] = {
        {"layer 0 first word", 0x1234AE00, 0, w_scroll_frac, 0x5000, 0xFE00},
        {"the sum wraps", 0x0000C000, 0, w_scroll_frac, 0x5000, 0x1000},
        {"layer 2 second word, upper word of D1 ignored",
         0x00000040, 0xFFFF000A, w_scroll_frac + 10, 0x0100, 0x0140},
        {"the offset is signed", 0x00000003, 0x0000FFF4, w_scroll, 0x0007, 0x000A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        // Gives each word its own value, so that a change to a neighbour shows. The case's
        // starting value has to go in afterwards, or this loop would overwrite it.
        for (uint32_t a = w_scroll_sent; a < w_scroll_table + 4; a += 2) vxm_rig_w16(a, 0x5000 + a);
        vxm_rig_w16(c.address, c.before);
        seed_registers();
        CPU.d[0] = c.d0;
        CPU.d[1] = c.d1;
        Regs want = regs_now();
        ASSERT_EQ(vxm_rig_call(0x057A2E), 0);
        for (uint32_t a = w_scroll_sent; a < w_scroll_table + 4; a += 2)
            EXPECT_EQ(vxm_rig_r16(a), a == c.address ? c.after : (0x5000 + a) & 0xFFFF)
                << std::hex << a;
        // A0 comes back holding the address of the changed word; D0 and D1 must be unchanged.
        want.a[0] = c.address;
        expect_regs(want);
        EXPECT_EQ(CPU.cycles, 48u);
        EXPECT_EQ(CPU.boundary_count, 0u);
    }
}
