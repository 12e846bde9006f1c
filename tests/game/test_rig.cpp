// The rig itself: the pass driver walks the task slots as the main loop does.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {
std::vector<uint32_t> seen_a5;
void slot_handler() {
    seen_a5.push_back(CPU.a[5]);
    EXPECT_EQ(RL(CPU.a[7]), 0x000ACCu);  // the main loop's return address
    vxm_rts_op();
}
}  // namespace

TEST(GameRig, PassDriverRunsActiveSlotsThroughTheirTableEntries) {
    vxm_rig_reset();
    seen_a5.clear();
    for (int slot : {3, 5, 7}) vxm_test_override(TaskClassTable + 8 * slot, slot_handler);
    vxm_rig_w16(w_task_records + 64 * 3, 0x8003);   // active
    vxm_rig_w16(w_task_records + 64 * 5, 0xC005);   // suspended: bit 14
    vxm_rig_w16(w_task_records + 64 * 7, 0x8007);
    ASSERT_EQ(vxm_rig_pass({3, 5, 7, 9}), 0);
    ASSERT_EQ(seen_a5.size(), 2u);
    EXPECT_EQ(seen_a5[0], 0x100002u + 64 * 3);
    EXPECT_EQ(seen_a5[1], 0x100002u + 64 * 7);
    EXPECT_EQ(CPU.shadow_top, 0);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(GameRig, FrameLimitStopsARunawayWait) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 2;
    // The frame end with no interrupt handler that sets its flag waits forever.
    vxm_test_override(0x000622, [] { (void)RW(0x800004); vxm_rte_op(); });
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(0x05718E), VXM_STOP_HOST);
    EXPECT_EQ(vxm_rig.frames, 2);
    EXPECT_EQ(vxm_rig_entry_calls(0x05A802), 1);
}

TEST(GameRig, EntryTraceClosesReturnedCallsAndLeavesLongJumpedOnesOpen) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 2;
    vxm_test_override(0x000622, [] { (void)RW(0x800004); vxm_rte_op(); });
    // The list finish parks one entry (index 1022) and returns before the endless wait.
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 0x3FE0);
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(0x05718E), VXM_STOP_HOST);

    const VxmRigCall* inner = nullptr;
    const VxmRigCall* outer = nullptr;
    for (const VxmRigCall& c : vxm_rig_entry_log()) {
        if (c.address == 0x05A802) inner = &c;
        if (c.address == 0x05718E) outer = &c;
    }
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    // Its traced call spans its own cycles, entry to RTS: 68 of set-up, one turn of 46
    // with the branch not taken (8), the RTS.
    EXPECT_TRUE(inner->returned);
    EXPECT_EQ(inner->cycles_out - inner->cycles_in, 68u + 46 + 8 + 16);
    EXPECT_EQ(vxm_rig_entry_cycles(0x05A802), 68u + 46 + 8 + 16);
    EXPECT_EQ(inner->cycles_in, outer->cycles_in + 20 + 18);
    // The frame end itself was left by the rig's long jump.
    EXPECT_FALSE(outer->returned);
    EXPECT_EQ(vxm_rig_entry_cycles(0x05718E), 0u);
}
