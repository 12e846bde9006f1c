// Window tests: the bounds of every test at both edges, the unsigned and signed readings,
// the view offset of the ground tests, the carry and extend answer, what D0 is left with
// and what each exit costs.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t WINDOW = 0x05A2AC, WINDOW_X = 0x05A2BA, WINDOW_X_WIDE = 0x05A2C8;
constexpr uint32_t MARGIN = 0x05A2EE, GROUND = 0x05A322, GROUND_WIDE = 0x05A342;
constexpr uint32_t kObj = 0x105936;

struct Case {
    const char* what;
    uint32_t entry;
    uint32_t x, y, view;
    int outside;
    uint32_t d0;       // whole D0 after the call (seeded 0xABCD0000 before)
    uint64_t cycles;
};

}  // namespace

TEST(WindowTests, BoundsCarryAndExitValues) {
    // Word tests: y out leaves y - 0x3C01, else x - 0x5000, in D0.w (the high word kept).
    // Cycles: MOVE.W d16 12, SUBI 8, ADDI 8, then BCS taken 10 + RTS 16 (y out, 54), or
    // not taken 8 and the x test's 44 (80). The long tests: MOVE.L d16 16, the y sums,
    // BCS, SWAP 4, the x sums, RTS 16.
    const Case cases[] = {
        {"window: y 0x3C00 in", WINDOW, 0x3000, 0x3C00, 0, 0, 0xABCDE000, 80},
        {"window: y 0x3C01 out", WINDOW, 0x3000, 0x3C01, 0, 1, 0xABCD0000, 54},
        {"window: y 0x0200 in", WINDOW, 0x3000, 0x0200, 0, 0, 0xABCDE000, 80},
        {"window: y 0x01FF out", WINDOW, 0x3000, 0x01FF, 0, 1, 0xABCDC5FE, 54},
        {"window: y 0xFFC0 out (unsigned)", WINDOW, 0x3000, 0xFFC0, 0, 1, 0xABCDC3BF, 54},
        {"window: y out, x out too: same answer", WINDOW, 0x9000, 0x3C01, 0, 1, 0xABCD0000, 54},
        {"window: x 0x4FFF in", WINDOW, 0x4FFF, 0x1000, 0, 0, 0xABCDFFFF, 80},
        {"window: x 0x5000 out", WINDOW, 0x5000, 0x1000, 0, 1, 0xABCD0000, 80},
        {"window: x 0x1C00 in", WINDOW, 0x1C00, 0x1000, 0, 0, 0xABCDCC00, 80},
        {"window: x 0x1BFF out", WINDOW, 0x1BFF, 0x1000, 0, 1, 0xABCDCBFF, 80},
        {"x: 0x1C00 in", WINDOW_X, 0x1C00, 0xFFFF, 0, 0, 0xABCDCC00, 44},
        {"x: 0x1BFF out", WINDOW_X, 0x1BFF, 0, 0, 1, 0xABCDCBFF, 44},
        {"x: 0x5000 out", WINDOW_X, 0x5000, 0, 0, 1, 0xABCD0000, 44},
        {"x wide: 0x0C00 in", WINDOW_X_WIDE, 0x0C00, 0, 0, 0, 0xABCDBC00, 44},
        {"x wide: 0x0BFF out", WINDOW_X_WIDE, 0x0BFF, 0, 0, 1, 0xABCDBBFF, 44},
        {"x wide: 0x4FFF in", WINDOW_X_WIDE, 0x4FFF, 0, 0, 0, 0xABCDFFFF, 44},
        {"x wide: 0x5000 out", WINDOW_X_WIDE, 0x5000, 0, 0, 1, 0xABCD0000, 44},
        // Margin: y sum = y + 0x0800 + 0xB400, x sum = x + 0x0800 + 0x9C00.
        {"margin: y -0x0800 in", MARGIN, 0x1000, 0xF800, 0, 0, 0xB400B400, 76},
        {"margin: y -0x0801 out, D0 = x : y sum", MARGIN, 0x1234, 0xF7FF, 0, 1, 0x1234B3FF, 58},
        {"margin: y 0x43FF in", MARGIN, 0x1000, 0x43FF, 0, 0, 0xFFFFB400, 76},
        {"margin: y 0x4400 out", MARGIN, 0x9999, 0x4400, 0, 1, 0x99990000, 58},
        {"margin: x 0x5BFF in", MARGIN, 0x5BFF, 0x1000, 0, 0, 0xCC00FFFF, 76},
        {"margin: x 0x5C00 out", MARGIN, 0x5C00, 0x1000, 0, 1, 0xCC000000, 76},
        {"margin: x -0x0800 in", MARGIN, 0xF800, 0x1000, 0, 0, 0xCC009C00, 76},
        {"margin: x -0x0801 out", MARGIN, 0xF7FF, 0x1000, 0, 1, 0xCC009BFF, 76},
        // Ground, view 0x0400: y sum = y + 0x1E00 + 0x0400 + 0x8800.
        {"ground: y 0x55FF in", GROUND, 0x1000, 0x55FF, 0x0400, 0, 0xFFFFB000, 92},
        {"ground: y 0x5600 out", GROUND, 0x1000, 0x5600, 0x0400, 1, 0x10000000, 74},
        {"ground: y -0x2200 in", GROUND, 0x1000, 0xDE00, 0x0400, 0, 0x8800B000, 92},
        {"ground: y -0x2201 out", GROUND, 0x1000, 0xDDFF, 0x0400, 1, 0x100087FF, 74},
        {"ground: the view moves the window", GROUND, 0x1000, 0x55FF, 0x0401, 1, 0x10000000, 74},
        {"ground: x 0x5FFF in", GROUND, 0x5FFF, 0x1000, 0, 0, 0xB600FFFF, 92},
        {"ground: x 0x6000 out", GROUND, 0x6000, 0x1000, 0, 1, 0xB6000000, 92},
        {"ground: x -0x0800 in", GROUND, 0xF800, 0x1000, 0, 0, 0xB6009800, 92},
        {"ground: x -0x0801 out", GROUND, 0xF7FF, 0x1000, 0, 1, 0xB60097FF, 92},
        {"ground wide: x -0x1000 in", GROUND_WIDE, 0xF000, 0x1000, 0, 0, 0xB6009000, 92},
        {"ground wide: x -0x1001 out", GROUND_WIDE, 0xEFFF, 0x1000, 0, 1, 0xB6008FFF, 92},
        {"ground wide: x 0x5FFF in", GROUND_WIDE, 0x5FFF, 0x1000, 0, 0, 0xB600FFFF, 92},
        {"ground wide: x 0x6000 out", GROUND_WIDE, 0x6000, 0x1000, 0, 1, 0xB6000000, 92},
        {"ground wide: y -0x2201 out", GROUND_WIDE, 0x1000, 0xDDFF, 0x0400, 1, 0x100087FF, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_rig_w16(kObj + 6, c.x);
        vxm_rig_w16(kObj + 8, c.y);
        vxm_rig_w16(w_view_y, c.view);
        for (int i = 1; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)i;
        CPU.d[0] = 0xABCD0000;
        CPU.a[6] = kObj;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.flag_c, c.outside);
        EXPECT_EQ(CPU.flag_x, c.outside);
        EXPECT_EQ(CPU.d[0], c.d0);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x01010101u * (uint32_t)i);
        EXPECT_EQ(CPU.a[6], kObj);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.cycles, c.cycles);
    }
}
