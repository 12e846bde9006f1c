// The hexadecimal byte printer: the two digit tiles of a byte, and every register kept
// with D0-D3 and A0 saved on the 68000 stack.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"

TEST(PrintHexByte, WritesTheHighDigitAtA0AndTheLowOneACharacterOn) {
    struct Case {
        uint32_t d0;
        uint32_t high, low;
    };
    const Case cases[] = {
        {0x0A, 0x40000030, 0x40000041},
        {0x5F, 0x40000035, 0x40000046},
        {0xF0, 0x40000046, 0x40000030},
        {0xFFFF1299, 0x40000039, 0x40000039},   // only the low byte counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d0);
        vxm_rig_reset();
        vxm_rig_w32(0x704E4C - 0x100, 0x11111111);
        vxm_rig_w32(0x704E4C + 0x200, 0x22222222);
        for (int i = 1; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
        for (int i = 1; i < 7; ++i) CPU.a[i] = 0x00C00000u + 0x100u * (uint32_t)i;
        CPU.d[0] = c.d0;
        CPU.a[0] = 0x704E4C;
        ASSERT_EQ(vxm_rig_call(0x04BAAC), 0);
        EXPECT_EQ(vxm_rig_r32(0x704E4C), c.high);
        EXPECT_EQ(vxm_rig_r32(0x704F4C), c.low);
        EXPECT_EQ(vxm_rig_r32(0x704E4C - 0x100), 0x11111111u);
        EXPECT_EQ(vxm_rig_r32(0x704E4C + 0x200), 0x22222222u);
        EXPECT_EQ(CPU.d[0], c.d0);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x01010101u * (uint32_t)(i + 1)) << "D" << i;
        EXPECT_EQ(CPU.a[0], 0x704E4Cu);
        for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x00C00000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // The save area below the return address: D0, D1, D2, D3, A0, D0 lowest.
        const uint32_t saved[] = {c.d0, CPU.d[1], CPU.d[2], CPU.d[3], 0x704E4C};
        for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r32(0x110000 - 4 - 20 + 4 * k), saved[k]) << k;
    }
}
