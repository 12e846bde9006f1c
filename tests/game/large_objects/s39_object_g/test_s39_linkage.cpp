// Large object G's part clamp: the boxes of the linkage's rows, signed offsets, limits that
// rewrite themselves, and the registers the linkage keeps across its calls.
#include <gtest/gtest.h>

#include "fixtures/enemy_fixture.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"

namespace {

constexpr uint32_t kClamp = 0x03BB06;
constexpr uint32_t kP0 = ENEMY_SCRATCH + 0x100;

uint32_t clamp(uint32_t anchor, uint32_t part, uint32_t anchor_pos, uint32_t part_pos, int16_t x_hi, int16_t x_lo,
               int16_t y_hi, int16_t y_lo) {
    vxm_rig_w32(kP0 + 32 * anchor + 6, anchor_pos);
    vxm_rig_w32(kP0 + 32 * part + 6, part_pos);
    CPU.a[6] = kP0;
    CPU.d[5] = 32 * anchor;
    CPU.d[6] = 32 * part;
    CPU.d[1] = 0x11110000u | (uint16_t)x_hi;
    CPU.d[2] = 0x22220000u | (uint16_t)x_lo;
    CPU.d[3] = 0x33330000u | (uint16_t)y_hi;
    CPU.d[4] = 0x44440000u | (uint16_t)y_lo;
    CPU.d[0] = 0x12345678;
    CPU.d[7] = 0x77777777;
    EXPECT_EQ(vxm_rig_call(kClamp), 0);
    EXPECT_EQ(CPU.d[0], 0x12345678u);
    EXPECT_EQ(CPU.d[1], 0x11110000u | (uint16_t)x_hi);
    EXPECT_EQ(CPU.d[2], 0x22220000u | (uint16_t)x_lo);
    EXPECT_EQ(CPU.d[3], 0x33330000u | (uint16_t)y_hi);
    EXPECT_EQ(CPU.d[4], 0x44440000u | (uint16_t)y_lo);
    EXPECT_EQ(CPU.d[6], 32 * part);
    EXPECT_EQ(CPU.d[7], 0x77777777u);
    EXPECT_EQ(CPU.a[6], kP0);
    EXPECT_EQ(CPU.a[0], kP0 + 32 * anchor);
    EXPECT_EQ(CPU.a[1], kP0 + 32 * part);
    EXPECT_EQ(vxm_rig_r32(kP0 + 32 * anchor + 6), anchor_pos);
    return vxm_rig_r32(kP0 + 32 * part + 6);
}

}  // namespace

TEST(LargeObjectGLinkage, ClampPullsAPartIntoTheBoxAroundItsAnchor) {
    struct Case {
        uint32_t anchor, part, anchor_pos, part_pos;
        int16_t x_hi, x_lo, y_hi, y_lo;
        uint32_t after;
    };
    const Case cases[] = {
        // Row 1's box: +-0x100 both ways.
        {0, 24, 0x30002000, 0x30802080, 0x100, -0x100, 0x100, -0x100, 0x30802080},   // inside: kept
        {0, 24, 0x30002000, 0x32002400, 0x100, -0x100, 0x100, -0x100, 0x31002100},   // beyond both highs
        {0, 24, 0x30002000, 0x2E001C00, 0x100, -0x100, 0x100, -0x100, 0x2F001F00},   // beyond both lows
        {0, 24, 0x30002000, 0x31002100, 0x100, -0x100, 0x100, -0x100, 0x31002100},   // on the limits
        // Row 3: y forced onto the anchor's, x in -0x40..0x400.
        {0, 7, 0x30002000, 0x2F002345, 0x400, -0x040, 0, 0, 0x2FC02000},
        {0, 7, 0x30002000, 0x33002000, 0x400, -0x040, 0, 0, 0x33002000},
        // Row 4: x forced onto the anchor's.
        {24, 22, 0x30002000, 0x35001F90, 0, 0, 0x080, -0x080, 0x30001F90},
        // 0x8000 away counts as the other side: 0x2000 + 0x8000 lies below in y.
        {0, 24, 0x30002000, 0x3000A000, 0x100, -0x100, 0x100, -0x100, 0x30001F00},
        {0, 24, 0x30002000, 0x30009FFF, 0x100, -0x100, 0x100, -0x100, 0x30002100},
        // Row 12's one-sided y box (0..0x2C0) from part 7 to part 5.
        {7, 5, 0x30002000, 0x30001F00, 0x400, -0x140, 0x2C0, 0, 0x30002000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part_pos);
        enemy_begin();
        EXPECT_EQ(clamp(c.anchor, c.part, c.anchor_pos, c.part_pos, c.x_hi, c.x_lo, c.y_hi, c.y_lo), c.after);
        EXPECT_EQ(CPU.d[5] >> 16, ((c.part_pos & 0xFFFF) - (c.anchor_pos & 0xFFFF)) & 0xFFFF);   // dy, swapped up
    }
}

TEST(LargeObjectGLinkage, ClampCosts) {
    // Inside the box: two LEA 24, MOVE.L 16, SUB.W 12, CMP.W 4, BLT.S 10, CMP.W 4, BGT.S 10,
    // SWAP 4, SUB.W 12, CMP.W 4, BLT.S 10, CMP.W 4, BGT.S 10, RTS 16.
    enemy_begin();
    vxm_rig_w32(kP0 + 6, 0x30002000);
    vxm_rig_w32(kP0 + 24 * 32 + 6, 0x30402040);
    CPU.a[6] = kP0;
    CPU.d[5] = 0;
    CPU.d[6] = 24 * 32;
    CPU.d[1] = 0x100;
    CPU.d[2] = 0xFF00;
    CPU.d[3] = 0x100;
    CPU.d[4] = 0xFF00;
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kClamp), 0);
    EXPECT_EQ(CPU.cycles - c0, 140u);
    EXPECT_TRUE(enemy_translated(kClamp));
}
