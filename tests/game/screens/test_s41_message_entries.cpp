// The entries inside the end-of-loop sequence's message tables: the two in kind 1's
// texts end in their call to an odd address, with its return address pushed; kind 3's
// table runs its message longs as ORI.B to D4, then the first message's words.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

TEST(LoopEndMessageEntries, TheTextEntriesStopAtTheirCallsOddTarget) {
    struct Case {
        uint32_t entry, target, ret;
    };
    for (const Case& c : {Case{0x04149A, 0x041539, 0x041514}, Case{0x0414F4, 0x04156F, 0x041502}}) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        const uint32_t sp = CPU.a[7];
        const uint64_t before = CPU.cycles;
        EXPECT_EQ(vxm_rig_call(c.entry), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.target);
        EXPECT_EQ(CPU.cycles - before, 18u);                 // the JSR
        // Below the rig's own return address, the call's.
        EXPECT_EQ(vxm_rig_r32(sp - 8), c.ret);
    }
}

TEST(LoopEndMessageEntries, KindThreesTableRunsAsOrisToD4ThenTheFirstMessage) {
    vxm_rig_reset();
    const uint32_t table = 0x041736;
    const uint32_t longs[9] = {0x0004175A, 0x0004175A, 0x0004175A, 0x0004175A, 0x0004175A,
                               0x0004175A, 0x0004175A, 0x0004175A, 0x00041781};
    for (uint32_t k = 0; k < 9; ++k) vxm_test_rom_poke32(table + 4 * k, longs[k]);
    vxm_test_rom_poke16(0x04175A, 0x1C04);   // MOVE.B D4,D6 (4)
    vxm_test_rom_poke16(0x04175C, 0x4E75);   // RTS: no move
    CPU.d[4] = 0x12345600;
    CPU.d[6] = 0x11111111;
    const uint64_t before = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(table), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x04175Cu);
    EXPECT_EQ(CPU.cycles - before, 9u * 8 + 4);
    EXPECT_EQ(CPU.d[4], 0x123456DBu);          // 0x5A | 0x81
    EXPECT_EQ(CPU.d[6], 0x111111DBu);
    EXPECT_EQ(CPU.flag_n, 1);

    // A long that points elsewhere is no ORI.B to D4: the run takes it as the data it
    // is, here no move, and stops there.
    vxm_rig_reset();
    vxm_test_rom_poke32(table, 0x0004175A);
    vxm_test_rom_poke32(table + 4, 0x00051234);   // ORI.B #$34,D5: no move either
    CPU.d[4] = 0;
    EXPECT_EQ(vxm_rig_call(table), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, table + 4);
    EXPECT_EQ(CPU.d[4], 0x5Au);
}
