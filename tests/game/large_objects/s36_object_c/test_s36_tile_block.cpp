// The animated tile block: the init's ten records, the update's 160 staging-list entries
// with the codes moving on and wrapping, its end by w_large_word4 and the staging list's
// room.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset_large_c.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs the block's init and update directly at their program addresses, with A5 pointing to the
// task and A6 to the first of its ten 32-byte cells. The init takes one random draw and gives each
// cell the same tile code and its own column offset. The update then copies the anchor position
// from the second part pool into the cells and turns every cell into sixteen staging entries. The
// tests read the results back from emulated memory, so the init has to run before an update and
// both registers must be set before each call.
constexpr uint32_t kInit = 0x0337EE, kUpdate = 0x033836;
constexpr uint32_t kAddObj = 0x05A9EE, kRandom = 0x057F4E;
constexpr uint32_t kTask = 0x100002 + 64 * 15;
constexpr uint32_t kCells = w_part_pool_a + 32 * 40;
constexpr uint32_t kListB = 0x40E000;
constexpr uint32_t kAnchor = 0x2400E800;

uint32_t cell(int i) { return kCells + 32 * (uint32_t)i; }
// An entry is eight words: status, attribute, code, x, y, size, x offset and y offset. For example
// staged(1, 2) reads the code of the second entry at 0x40E014.
uint32_t staged(int entry, int word) { return vxm_rig_r16(kListB + 16 * (uint32_t)entry + 2 * (uint32_t)word); }

// A block task with ten cells; the random table's next byte `draw`.
void arrange(uint32_t draw) {
    vxm_rig_reset();
    vxm_test_start_codes_for_tile_block_init(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800F);
    vxm_rig_w8(kTask + 4, 9);
    vxm_rig_w32(kTask + 6, kCells);
    vxm_rig_w8(w_random_index + 1, 4);
    // The random routine steps its index before it reads, so an index of 4 fetches byte 5.
    vxm_test_rom_poke8(RANDOM_TAB64A + 5, draw);
    vxm_rig_w32(w_part_pool_b + 6, kAnchor);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    // The filler shows which words the init really writes: a zero it stores differs from memory it
    // left alone.
    for (uint32_t a = kCells; a < kCells + 320; a += 2) vxm_rig_w16(a, 0x5A5A);
    CPU.a[5] = kTask;
    CPU.a[6] = kCells;
}

// Both registers are reloaded because the init leaves A6 behind the last cell. A failed ASSERT
// returns from this helper alone, and the calling test carries on.
void update() {
    CPU.a[5] = kTask;
    CPU.a[6] = kCells;
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
}

}  // namespace

TEST(TileBlock, InitWritesTenRecordsAndDrawsNothing) {
    arrange(0x06);   // AND 3 = 2
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // MOVEQ 4, CLR 4, JSR 20, ANDI 8, ADD 4, MOVE.W (PC,D0) 14, MOVE.L 20, MOVE.W 8,
    // MOVEQ 4; 10 x 112; DBRA 9 x 10 + 14; RTS 16.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kRandom), 1326u);
    EXPECT_EQ(vxm_rig_returns_of(kRandom), std::vector<uint32_t>{0x0337F8});
    // The draw of 6 masked with 3 gives 2, which picks the third code for all ten cells.
    const uint32_t code = VXM_TEST_TILE_BLOCK_CODES[2];
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vxm_rig_r32(cell(i)), 0x80000000u);
        EXPECT_EQ(vxm_rig_r16(cell(i) + 4), code);
        EXPECT_EQ(vxm_rig_r32(cell(i) + 6), kAnchor);
        EXPECT_EQ(vxm_rig_r16(cell(i) + 10), 0x0101u);
        // Columns run from right to left, 0x400 apart: cell 0 holds 0x1200, and cell 5 goes below
        // zero to 0xFE00.
        EXPECT_EQ(vxm_rig_r16(cell(i) + 12), (0x1200u - 0x400u * (uint32_t)i) & 0xFFFF);
        EXPECT_EQ(vxm_rig_r16(cell(i) + 14), 0xE000u);
        EXPECT_EQ(vxm_rig_r32(cell(i) + 16), 0u);
        EXPECT_EQ(vxm_rig_r16(cell(i) + 20), code);
        // The record ends at +21, so the filler in the next word must survive.
        EXPECT_EQ(vxm_rig_r16(cell(i) + 22), 0x5A5Au);
    }
    EXPECT_EQ(CPU.a[6], kCells + 320);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB);
}

TEST(TileBlock, UpdateStagesEveryColumnsSixteenRowsWithTheCodesMovingOn) {
    struct Case {
        const char* what;
        uint32_t code;      // every column's code before the update
        uint32_t first;     // the first row's code
        uint32_t flip;      // attribute low byte after
        uint32_t wrap_row;  // the row that shows 0x0900 (16: none)
    };
    // Codes run up to 0x3FFF and restart at 0x0900. From 0x3FF8 the first row shows 0x3FF9, row 6
    // reaches 0x3FFF and row 7 shows 0x0900.
    const Case cases[] = {
        {"plain", 0x1900, 0x1901, 0x00, 16},
        {"the first code wraps: the attribute bit flips", 0x3FFF, 0x0900, 0x04, 16},
        {"a wrap inside the rows keeps the attribute", 0x3FF8, 0x3FF9, 0x00, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0);
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        for (int i = 0; i < 10; ++i) vxm_rig_w16(cell(i) + 4, c.code);
        vxm_rig_w32(w_part_pool_b + 6, 0x30001000);   // the anchor has moved
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        update();
        // The cycle sum holds for a pass without any wrap, so the two wrapping cases are left out.
        if (c.wrap_row == 16 && c.flip == 0) {
            // TST 16, BNE 8, MOVE.L 20, MOVEQ 4; per column 78 + 16 x 82 + 164 + 32;
            // DBRA 9 x 10 + 14; RTS 16.
            EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kAddObj), 16028u);
        }
        EXPECT_EQ(vxm_rig_entry_calls(kAddObj), 160);
        EXPECT_EQ(vxm_rig_returns_of(kAddObj)[0], 0x033870u);
        for (int i = 0; i < 10; ++i) {
            for (int r = 0; r < 16; ++r) {
                // Entries are staged column by column, so column 2, row 3 is entry 35.
                const int e = 16 * i + r;
                uint32_t want = c.first + (uint32_t)r;
                if (c.wrap_row < 16 && r >= (int)c.wrap_row) want = 0x0900 + (uint32_t)r - c.wrap_row;
                if (c.first == 0x0900) want = 0x0900 + (uint32_t)r;
                ASSERT_EQ(staged(e, 0), 0x8000u) << e;
                EXPECT_EQ(staged(e, 1), c.flip) << e;
                EXPECT_EQ(staged(e, 2), want) << e;
                EXPECT_EQ(staged(e, 3), 0x3000u) << e;
                EXPECT_EQ(staged(e, 4), 0x1000u) << e;
                EXPECT_EQ(staged(e, 5), 0x0101u) << e;
                EXPECT_EQ(staged(e, 6), (0x1200u - 0x400u * (uint32_t)i) & 0xFFFF) << e;
                EXPECT_EQ(staged(e, 7), (0xE000u + 0x400u * (uint32_t)r) & 0xFFFF) << e;
            }
            // The stored code moves on by one per update, not by the sixteen rows drawn, and the
            // row offset is back at its start value for the next frame.
            EXPECT_EQ(vxm_rig_r16(cell(i) + 4), c.first);
            EXPECT_EQ(vxm_rig_r16(cell(i) + 14), 0xE000u);
            EXPECT_EQ(vxm_rig_r32(cell(i) + 6), 0x30001000u);
        }
        EXPECT_EQ(staged(160, 0), 0u);
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 160 * 16);
    }
}

TEST(TileBlock, EndsUndrawnOnTheEndWordAndStagesOnlyWhatTheListHolds) {
    arrange(0);
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    vxm_rig_w16(w_large_word4, 1);
    update();
    EXPECT_EQ(vxm_rig_r16(kTask), 0u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(vxm_rig_r8(cell(i)), 0x01u) << i;
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB);

    // A fresh start also clears the end word set above, which would otherwise finish the task
    // again.
    arrange(0);
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    vxm_rig_w32(w_stage_ptr_b, kListB + 400 * 16);
    update();
    // The list takes entries up to index 510 and the pointer then stays at entry 511, so the
    // update drops the rest of the block without writing past it.
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 511 * 16);   // 111 of the 160 went in
    EXPECT_EQ(staged(510, 0), 0x8000u);
    EXPECT_EQ(staged(511, 0), 0u);
}
