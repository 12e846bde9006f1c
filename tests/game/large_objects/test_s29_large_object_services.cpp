// The large objects' library routines: the text-layer fill (the cells it writes, the
// order and addresses of its writes, the registers it keeps), the gauge reset on the
// three kinds of hit count, the defeat flags, and the two entries inside ROM data.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FILL = 0x01FD3A, GAUGE = 0x01FD82, DEFEAT = 0x01FDB8;
constexpr uint32_t TEXT = 0x704000, TEXT_SIZE = 0x4000;
constexpr uint32_t BLANK = 0x40000009;
constexpr uint32_t TASK = 0x102000;

uint32_t before_cell(uint32_t offset) { return 0x5A000000u | offset; }

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x1000u * (uint32_t)i;
    CPU.a[5] = TASK;
}

std::vector<uint32_t> g_writes;   // the addresses of the text layer's word writes
void watch_text(uint32_t address, int size, uint32_t) {
    if (size == 2 && address >= 0x700000 && address < 0x710000) g_writes.push_back(address);
}

// A call's cycles as the rig counts them.
uint64_t call_cycles(uint32_t entry, int* stop) {
    const uint64_t before = CPU.cycles;
    *stop = vxm_rig_call(entry);
    return CPU.cycles - before;
}

}  // namespace

// Every cell of rows 30-59, columns 0-39 holds the blank tile; every other cell of the
// 16 KB map keeps what it held.
TEST(TextLayerFill, FillsTheVisibleAreaAndNothingElse) {
    vxm_rig_reset();
    for (uint32_t off = 0; off < TEXT_SIZE; off += 4) vxm_rig_w32(TEXT + off, before_cell(off));
    seed_registers();
    int stop;
    call_cycles(FILL, &stop);
    ASSERT_EQ(stop, 0);
    int blank = 0;
    for (uint32_t off = 0; off < TEXT_SIZE; off += 4) {
        const uint32_t row = off / 0x100, column = (off % 0x100) / 4;
        const bool visible = row >= 30 && row <= 59 && column <= 39;
        const uint32_t cell = vxm_rig_r32(TEXT + off);
        if (visible) {
            ++blank;
            EXPECT_EQ(cell, BLANK) << "row " << row << " column " << column;
        } else {
            EXPECT_EQ(cell, before_cell(off)) << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(blank, 30 * 40);
    EXPECT_EQ(vxm_rig_text_cell(30, 0), BLANK);
    EXPECT_EQ(vxm_rig_text_cell(59, 39), BLANK);
    EXPECT_EQ(vxm_rig_text_cell(29, 0), before_cell(29 * 0x100));
    EXPECT_EQ(vxm_rig_text_cell(30, 40), before_cell(30 * 0x100 + 40 * 4));
}

// Column 39 from row 30 down first, its first cell through the upper mirror, the next
// one 0x100 on within the 16 KB map; the last cell is row 59, column 0. Registers, the
// stack and the cycles (worked out per instruction: the save 72, three loads 28, per row
// 36 and its DBRA, per column 8 + 32 and its DBRA, the restore 76, the RTS 16).
TEST(TextLayerFill, WriteOrderRegistersAndCycles) {
    vxm_rig_reset();
    seed_registers();
    const uint32_t a7 = CPU.a[7];
    g_writes.clear();
    vxm_bus_set_write_watch(watch_text);
    int stop;
    const uint64_t cycles = call_cycles(FILL, &stop);
    vxm_bus_set_write_watch(nullptr);
    ASSERT_EQ(stop, 0);
    // Each long is two word writes, high word first.
    ASSERT_EQ(g_writes.size(), 2u * 1200);
    EXPECT_EQ(g_writes[0], 0x705E9Cu);
    EXPECT_EQ(g_writes[1], 0x705E9Eu);
    EXPECT_EQ(g_writes[2], 0x701F9Cu);
    EXPECT_EQ(g_writes[2 * 29], 0x703B9Cu);    // row 59 of column 39
    EXPECT_EQ(g_writes[2 * 30], 0x701E98u);    // row 30 of column 38
    EXPECT_EQ(g_writes[2 * 1199], 0x703B00u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
    EXPECT_EQ(CPU.a[0], 0x00A00000u);
    EXPECT_EQ(CPU.a[7], a7);
    const uint64_t rows = 30 * 36 + 29 * 10 + 14;
    const uint64_t columns = 40 * (8 + rows + 32) + 39 * 10 + 14;
    EXPECT_EQ(cycles, 72 + 12 + 12 + 4 + columns + 76 + 16);
    EXPECT_EQ(cycles, 57556u);
}

// Vitality and gauge at -1, the amount 0 whatever the count; the three counters reset
// only on a positive count, and D0 tells which way it went.
TEST(GaugeHideReset, ResetsTheCountersOnlyOnAPositiveCount) {
    struct Case {
        uint16_t count;
        uint16_t count_after, age_after, timer_after;
        uint32_t d0;
        uint64_t cycles;   // 106 without the reset (the BLE taken), 160 with it
    } const cases[] = {
        {1, 0xFFFF, 23, 23, 23, 160},
        {0x7FFF, 0xFFFF, 23, 23, 23, 160},
        {0, 0, 0x1111, 0x2222, 0, 106},
        {0xFFFF, 0xFFFF, 0x1111, 0x2222, 0, 106},
        {0x8000, 0x8000, 0x1111, 0x2222, 0, 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        vxm_rig_reset();
        seed_registers();
        vxm_rig_w32(TASK + 22, 0x00038000);
        vxm_rig_w32(w_gauge_value, 0x00012345);
        vxm_rig_w32(w_bonus_amount, 0x00500000);
        vxm_rig_w16(w_hit_count, c.count);
        vxm_rig_w16(w_hit_age, 0x1111);
        vxm_rig_w16(w_hit_timer, 0x2222);
        vxm_rig_w32(w_gauge_unit, 0x00000777);
        int stop;
        const uint64_t cycles = call_cycles(GAUGE, &stop);
        ASSERT_EQ(stop, 0);
        EXPECT_EQ(vxm_rig_r32(TASK + 22), 0xFFFFFFFFu);
        EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0xFFFFFFFFu);
        EXPECT_EQ(vxm_rig_r32(w_bonus_amount), 0u);
        EXPECT_EQ(vxm_rig_r32(w_gauge_unit), 0x777u);
        EXPECT_EQ(vxm_rig_r16(w_hit_count), c.count_after);
        EXPECT_EQ(vxm_rig_r16(w_hit_age), c.age_after);
        EXPECT_EQ(vxm_rig_r16(w_hit_timer), c.timer_after);
        EXPECT_EQ(CPU.d[0], c.d0);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1));
        EXPECT_EQ(cycles, c.cycles);
    }
}

// Each flag bit is set on top of what its byte holds, nothing else in the bytes moves,
// no register changes, and a second call leaves every byte as the first left it
// (four ORI.B to absolute longs at 24, the word move 20, the RTS 16: 132).
TEST(SetDefeatFlags, SetsTheFlagsOnceAndKeepsTheRegisters) {
    vxm_rig_reset();
    seed_registers();
    vxm_rig_w8(w_player1, 0x81);
    vxm_rig_w8(w_player2, 0x00);
    vxm_rig_w8(w_event_flags, 0x42);
    vxm_rig_w16(w_flow_flags, 0x8010);
    vxm_rig_w8(w_event_flags2, 0x77);
    vxm_rig_w16(w_scroll_follow_mode, 0x0300);
    int stop;
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const uint64_t cycles = call_cycles(DEFEAT, &stop);
        ASSERT_EQ(stop, 0);
        EXPECT_EQ(vxm_rig_r8(w_player1), 0xA1u);
        EXPECT_EQ(vxm_rig_r8(w_player2), 0x20u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags), 0x4Au);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x8110u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags2), 0x77u);
        EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), 1u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x1000u * (uint32_t)i);
        EXPECT_EQ(CPU.a[5], TASK);
        EXPECT_EQ(cycles, 132u);
    }
}

// The entries inside the colour-load table stop as untraced code where its bytes stop
// decoding, changing nothing on the way.
TEST(ColourLoadTableEntries, StopAsUntracedCode) {
    for (uint32_t entry : {0x01FFACu, 0x020000u}) {
        SCOPED_TRACE(entry);
        vxm_rig_reset();
        seed_registers();
        vxm_untraced_target = 0;
        EXPECT_EQ(vxm_rig_call(entry), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0200A0u);
        EXPECT_EQ(CPU.d[1], 0x22222222u);
        EXPECT_EQ(CPU.a[0], 0x00A00000u);
    }
}
