// The flow-state table: each of its 15 branches reaches its state's body after its own
// 10 cycles with the registers the flow task's jump left, and through slot 60's task-table
// entry a body starts 12 + 44 + 10 cycles after the main loop's call.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBodies[15] = {0x003C80, 0x003CD0, 0x003E28, 0x003F20, 0x003F3C,
                                  0x004658, 0x00485E, 0x0049EA, 0x004CCA, 0x004CF8,
                                  0x004DA2, 0x004EB8, 0x0050DA, 0x005144, 0x0051CA};
constexpr uint32_t kFlowRecord = 0x100F02;

bool translated(uint32_t address) {
    for (int i = 0; i < vxm_routine_info_count; ++i)
        if (vxm_routine_info[i].address == address) return vxm_routine_info[i].real != 0;
    return false;
}

struct Arrival {
    bool reached;
    uint64_t cycles;
    uint32_t a1, d0, a5, a7;
};

// Where the call stopped in the body: an unbuilt body's stub stops the run naming its
// address; a built one shows as an entry of the rig's trace.
Arrival arrival(int code, uint32_t body) {
    if (!translated(body)) {
        if (code != VXM_STOP_UNTRACED || vxm_untraced_target != body) return {false, 0, 0, 0, 0, 0};
        return {true, CPU.cycles, CPU.a[1], CPU.d[0], CPU.a[5], CPU.a[7]};
    }
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == body) return {true, e.cycles_in, e.a[1], e.d[0], e.a[5], e.a[7]};
    return {false, 0, 0, 0, 0, 0};
}

}  // namespace

TEST(FlowStateTable, EachBranchRunsItsStateBodyAfterTenCycles) {
    for (uint32_t k = 0; k < 15; ++k) {
        SCOPED_TRACE(k);
        vxm_rig_reset();
        vxm_rig.frame_limit = 1;
        vxm_rig_trace_entries(true);
        CPU.a[1] = w_flow_state;
        CPU.d[0] = 0x77770000u | (4 * k);
        CPU.a[5] = kFlowRecord;
        const uint32_t sp = CPU.a[7] - 4;   // below the rig's return address
        const int code = vxm_rig_call(FLOW_STATE_TABLE + 4 * k);
        const Arrival at = arrival(code, kBodies[k]);
        ASSERT_TRUE(at.reached);
        EXPECT_EQ(at.cycles, 10u);
        EXPECT_EQ(at.a1, (uint32_t)w_flow_state);
        EXPECT_EQ(at.d0, 0x77770000u | (4 * k));
        EXPECT_EQ(at.a5, kFlowRecord);
        EXPECT_EQ(at.a7, sp);
    }
}

TEST(FlowStateTable, ThroughSlotSixtysEntryABodyStartsSixtySixCyclesAfterTheCall) {
    struct Case {
        uint32_t state;
        int body;
    };
    const Case cases[] = {{0, 0}, {9, 9}, {14, 14}, {0x4000 + 6, 6}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        vxm_rig_reset();
        vxm_rig.frame_limit = 1;
        vxm_rig_trace_entries(true);
        vxm_rig_w16(kFlowRecord, 0x803C);
        vxm_rig_w16(w_flow_state, k.state);
        const int code = vxm_rig_pass({60});
        const Arrival at = arrival(code, kBodies[k.body]);
        ASSERT_TRUE(at.reached);
        EXPECT_EQ(at.cycles, 12u + 44 + 10);
        EXPECT_EQ(at.a1, (uint32_t)w_flow_state);
        EXPECT_EQ(at.d0 & 0xFFFF, 4u * (uint32_t)k.body);
        EXPECT_EQ(at.a5, kFlowRecord);
    }
}
