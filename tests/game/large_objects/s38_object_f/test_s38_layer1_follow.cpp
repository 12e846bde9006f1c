// Large object F's layer-1 follow (whole pixels only, the fraction carried, the view
// change taken out and put back) and its tile block (count or clear, wrap of cells in
// the 16 KB window and of columns in the 256-byte unit, every register kept).
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFollow = 0x039DE0, kBlock = 0x039E26;
constexpr uint32_t kTask = ENEMY_SCRATCH;
constexpr uint32_t kScrollX = w_scroll_frac + 4, kScrollY = w_scroll_frac + 6;

uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

struct Follow {
    uint16_t x, y;          // +40/+44 and +42/+46 before the call (equal, as calls leave them)
    uint16_t dx, dy;        // D2, D3
    uint16_t view_delta;
    uint16_t scroll_x, scroll_y;   // the pending scroll words afterwards, from 0x1000 each
};

uint64_t follow(uint16_t x, uint16_t y, uint16_t dx, uint16_t dy, uint16_t view_delta) {
    vxm_rig_w16(kTask + 40, x);
    vxm_rig_w16(kTask + 44, x);
    vxm_rig_w16(kTask + 42, y);
    vxm_rig_w16(kTask + 46, y);
    vxm_rig_w16(w_view_y_delta, view_delta);
    CPU.a[5] = kTask;
    CPU.d[2] = 0xAAAA0000u | dx;
    CPU.d[3] = 0xBBBB0000u | dy;
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(kFollow), 0);
    return CPU.cycles - before;
}

}  // namespace

TEST(LargeObjectFLayer1, FollowScrollsByWholePixelsOnly) {
    const Follow cases[] = {
        {0x0000, 0x1800, 0, 0, 64, 0x1000, 0x1000},           // nothing moved, view a whole pixel
        {0x0000, 0x1800, 0, 0, 0, 0x1000, 0x1000},
        {0x0000, 0x0000, 0, 0, 32, 0x1000, 0x1020},           // half a pixel of view at y 0
        {0x003F, 0x1800, 1, 0, 0, 0x0FC0, 0x1000},            // x crosses a pixel
        {0x0000, 0x1800, 0x3F, 0, 0, 0x1000, 0x1000},         // 0x3F inside one step: nothing
        {0x0040, 0x1800, 0x3F, 0, 0, 0x1000, 0x1000},         // 0x7F: the same step
        {0x0040, 0x1800, 0xFFC0, 0, 0, 0x1040, 0x1000},       // back by a pixel
        {0x0000, 0x1800, 0, 0x80, 0, 0x1000, 0x0F80},         // two pixels down
        {0x0000, 0x1800, 0, 0x40, 0x40, 0x1000, 0x0FC0},       // a pixel down, the view's pixel kept
    };
    for (const Follow& c : cases) {
        enemy_begin();
        vxm_rig_w16(kScrollX, 0x1000);
        vxm_rig_w16(kScrollY, 0x1000);
        follow(c.x, c.y, c.dx, c.dy, c.view_delta);
        EXPECT_EQ(r16(kScrollX), c.scroll_x) << std::hex << c.x << " " << c.dx;
        EXPECT_EQ(r16(kScrollY), c.scroll_y) << std::hex << c.y << " " << c.dy << " " << c.view_delta;
        // Old := new, unmasked.
        EXPECT_EQ(r16(kTask + 44), (uint16_t)(c.x + c.dx));
        EXPECT_EQ(r16(kTask + 46), (uint16_t)(c.y + c.dy));
        EXPECT_EQ(r32(kTask + 40), r32(kTask + 44));
        EXPECT_EQ(CPU.d[4] & 0xFFFF, 0xFFC0u);
    }
}

TEST(LargeObjectFLayer1, FollowCarriesTheFractionToTheNextMove) {
    enemy_begin();
    vxm_rig_w16(kScrollX, 0x1000);
    follow(0x0001, 0x1800, 0x3F, 0, 0);   // 0x0001 -> 0x0040: one step
    EXPECT_EQ(r16(kScrollX), 0x0FC0u);
    // Two moves of 0x20 from 0x0050: the first stays in the step, the second crosses it.
    enemy_begin();
    vxm_rig_w16(kScrollX, 0x1000);
    follow(0x0050, 0x1800, 0x20, 0, 0);
    EXPECT_EQ(r16(kScrollX), 0x1000u);
    CPU.d[2] = 0x20;
    CPU.d[3] = 0;
    ASSERT_EQ(vxm_rig_call(kFollow), 0);
    EXPECT_EQ(r16(kScrollX), 0x0FC0u);
    EXPECT_EQ(r16(kTask + 40), 0x0090u);
}

TEST(LargeObjectFLayer1, FollowCosts220Cycles) {
    // 2 x 16 (ADD.W to d16) + 8 + 2 x 12 + 2 x 4 + 4 + 20 (SUB.W to abs.L) + 16 + 12 + 3 x 4
    // + 12 + 4 + 4 + 20 + 28 (MOVE.L d16,d16) + 16 (RTS).
    enemy_begin();
    EXPECT_EQ(follow(0x0000, 0x1800, 0x40, 0x40, 0), 220u);
}

namespace {

struct Regs {
    uint32_t d[8], a[8];
};
Regs regs() {
    Regs r;
    for (int i = 0; i < 8; ++i) {
        r.d[i] = CPU.d[i];
        r.a[i] = CPU.a[i];
    }
    return r;
}

// Fills the layer-1 window's 16 KB with a pattern, calls the block routine, and returns
// the cells it changed.
struct Written {
    uint32_t address, value;
};
std::vector<Written> block(uint32_t first, uint32_t tile, uint32_t columns_m1, uint32_t cells_m1, uint64_t* cycles = nullptr) {
    enemy_begin();
    for (uint32_t off = 0; off < 0x4000; off += 4) vxm_rig_w32(0x600000 + off, 0xEEEE0000u | off);
    CPU.a[0] = first;
    CPU.d[0] = tile;
    CPU.d[1] = 0x11111111;
    CPU.d[2] = 0x22220000u | columns_m1;
    CPU.d[3] = 0x33330000u | cells_m1;
    CPU.d[4] = 0x44444444;
    CPU.d[5] = 0x55555555;
    CPU.d[6] = 0x66666666;
    CPU.d[7] = 0x77777777;
    CPU.a[1] = 0x0A1A1A1A;
    const Regs before = regs();
    const uint64_t c0 = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(kBlock), 0);
    if (cycles) *cycles = CPU.cycles - c0;
    const Regs after = regs();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(after.d[i], before.d[i]) << "D" << i;
        EXPECT_EQ(after.a[i], before.a[i]) << "A" << i;
    }
    std::vector<Written> out;
    for (uint32_t off = 0; off < 0x4000; off += 4)
        if (r32(0x600000 + off) != (0xEEEE0000u | off)) out.push_back({0x600000 + off, r32(0x600000 + off)});
    return out;
}

}  // namespace

TEST(LargeObjectFLayer1, BlockWritesTwentyFiveCellsAndKeepsEveryRegister) {
    uint64_t cycles = 0;
    const auto w = block(0x60024C, 0x5A003170, 4, 4, &cycles);
    ASSERT_EQ(w.size(), 25u);
    // Column c (0-4) of the block is map column 19 - c, cell n is row 4 + n.
    for (uint32_t c = 0; c < 5; ++c)
        for (uint32_t n = 0; n < 5; ++n)
            EXPECT_EQ(r32(0x600000 + 128 * (4 + n) + 4 * (19 - c)), 0x5A003170u + 5 * c + n) << c << "," << n;
    EXPECT_EQ(cycles, 1626u);
}

TEST(LargeObjectFLayer1, BlockWithCodeZeroClearsTheCellsAttributeIncluded) {
    uint64_t cycles = 0;
    const auto w = block(0x60024C, 0x5A000000, 4, 4, &cycles);
    ASSERT_EQ(w.size(), 25u);
    for (const Written& c : w) EXPECT_EQ(c.value, 0u) << std::hex << c.address;
    EXPECT_EQ(cycles, 1632u);
}

TEST(LargeObjectFLayer1, BlockCodesWrapUnderTheSameAttribute) {
    block(0x600000 + 4 * 10, 0x5AFFFFFF, 0, 3);
    const uint32_t expect[] = {0x5AFFFFFF, 0x5AFF0000, 0x5AFF0001, 0x5AFF0002};
    for (uint32_t n = 0; n < 4; ++n) EXPECT_EQ(r32(0x600000 + 4 * 10 + 128 * n), expect[n]) << n;
}

TEST(LargeObjectFLayer1, BlockWrapsColumnsInTheirUnitAndCellsInTheWindow) {
    // A column start at low byte 0x00: the next column is at 0xFC of the same unit.
    auto w = block(0x600100, 0x5A000010, 1, 0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].address, 0x600100u);
    EXPECT_EQ(w[0].value, 0x5A000010u);
    EXPECT_EQ(w[1].address, 0x6001FCu);
    EXPECT_EQ(w[1].value, 0x5A000011u);
    // The cell after window offset 0x3F80 is at offset 0.
    w = block(0x603F80, 0x5A000020, 0, 1);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].address, 0x600000u);
    EXPECT_EQ(w[0].value, 0x5A000021u);
    EXPECT_EQ(w[1].address, 0x603F80u);
    EXPECT_EQ(w[1].value, 0x5A000020u);
}

TEST(LargeObjectFLayer1, BlockLoopsKeepTheirCheckPoints) {
    enemy_begin();
    CPU.a[0] = 0x60024C;
    CPU.d[0] = 0x5A000001;
    CPU.d[2] = 2;
    CPU.d[3] = 1;
    vxm_rig_trace_check_points(kBlock, kBlock + 0x40);
    ASSERT_EQ(vxm_rig_call(kBlock), 0);
    // Three columns of two cells: one cell turn a column, two column turns.
    const std::vector<uint32_t> expect = {0x039E48, 0x039E54, 0x039E48, 0x039E54, 0x039E48};
    EXPECT_EQ(vxm_rig_check_points(), expect);
}

TEST(LargeObjectFLayer1, TheRoutinesRunThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kFollow));
    EXPECT_TRUE(enemy_translated(kBlock));
}
