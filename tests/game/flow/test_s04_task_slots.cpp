// The task-slot routines of the game flow: the restart into attract mode (whole and from
// its second half), the stop of all play tasks with the clear of the play area, and the
// fixed busy-wait.
#include <gtest/gtest.h>

#include <vector>

#include "s04_task_slots.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

void set_group(int slot, uint32_t further_slots) {
    vxm_test_rom_poke16(TaskClassTable + 8 * (uint32_t)slot + 6, further_slots);
}

// The loop PC of every check point of a call.

std::vector<uint32_t> runs(std::initializer_list<std::pair<uint32_t, int>> parts) {
    std::vector<uint32_t> v;
    for (const auto& [pc, n] : parts) v.insert(v.end(), (size_t)n, pc);
    return v;
}

// An empty table, slot 60's free record full of old values and the flow long all ones.
void arrange_restart() {
    vxm_rig_reset();
    set_group(0, 0);
    set_group(60, 0);
    for (uint32_t a = w_task_records; a < w_task_records + 61 * 64; a += 2) vxm_rig_w16(a, 0);
    for (uint32_t off = 2; off < 16; off += 2) vxm_rig_w16(record(60) + off, 0x1111 * (off / 2));
    vxm_rig_w32(w_flow_flags, 0xFFFFFFFF);
    vxm_rig_w16(w_motion_freeze, 0x0101);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xDEAD0000u + (uint32_t)i;
}

}  // namespace

TEST(GameFlowRestart, StartsSlotsZeroAndSixtyInAttractModeWithStateZero) {
    arrange_restart();
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(0x00202E), 0);

    EXPECT_EQ(vxm_rig_r16(record(0)), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(record(60)), 0x803Cu);
    for (uint32_t off = 2; off < 16; off += 2) EXPECT_EQ(vxm_rig_r16(record(60) + off), 0u) << off;
    for (int slot = 1; slot < 60; ++slot) EXPECT_EQ(vxm_rig_r16(record(slot)), 0u) << slot;
    EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800000u);   // flags 0x0080, state 0
    EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
    EXPECT_EQ(CPU.a[0], 0x100F12u);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.d[0], 60u);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(CPU.d[i], 0u) << i;
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);

    // The slot-0 start is a subroutine call returning to 0x002036; the slot-60 start is
    // the tail, entered with the restart's own return address on top.
    std::vector<const VxmRigCall*> starts;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == 0x058160) starts.push_back(&e);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]->d[0], 0u);
    EXPECT_EQ(vxm_rig_r32(starts[0]->a[7]), 0x002036u);
    EXPECT_EQ(starts[0]->a[7], 0x110000u - 8);
    EXPECT_EQ(starts[1]->d[0], 60u);
    EXPECT_EQ(starts[1]->a[7], 0x110000u - 4);

    // Again, with both slots running and the flow task's counters in use: neither start
    // takes a slot, the counters stay, the long is written whole again.
    const uint32_t counters[7] = {0x0123, 0x4567, 0x89AB, 0xCDEF, 0x1357, 0x2468, 0x0F0F};
    for (uint32_t i = 0; i < 7; ++i) vxm_rig_w16(record(60) + 2 + 2 * i, counters[i]);
    vxm_rig_w32(w_flow_flags, 0xFFFFFFFF);
    ASSERT_EQ(vxm_rig_call(0x00202E), 0);
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(vxm_rig_r16(record(0)), 0x8000u);
    EXPECT_EQ(vxm_rig_r16(record(60)), 0x803Cu);
    for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(vxm_rig_r16(record(60) + 2 + 2 * i), counters[i]) << i;
    EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800000u);
}

TEST(GameFlowRestart, ItsSecondHalfLeavesSlotZeroAlone) {
    arrange_restart();
    ASSERT_EQ(vxm_rig_call_fn(rc_attract_flow_restart), 0);
    EXPECT_EQ(vxm_rig_r16(record(0)), 0u);
    EXPECT_EQ(vxm_rig_r16(record(60)), 0x803Cu);
    EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800000u);
    EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
    EXPECT_EQ(CPU.a[0], 0x100F12u);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.d[0], 60u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);
}

TEST(TasksStopAndClear, EndsThePlayTasksAndClearsThePlayArea) {
    struct Case {
        bool keep_players;
        std::vector<int> kept;      // the slots still active afterwards
        int kill_turns;             // check points of the kill loop
    };
    const Case cases[] = {
        {false, {0, 60}, 57},
        {true, {0, 2, 3}, 56},
    };
    constexpr uint32_t kFrom = 0x102D8E, kTo = 0x10E8F2, kBullets = 0x106CB6;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keep_players);
        vxm_rig_reset();
        for (int slot = 0; slot < 61; ++slot) {
            vxm_rig_w16(record(slot), 0x8000u | (uint32_t)slot);
            vxm_rig_w16(record(slot) + 2, 0x5A00u | (uint32_t)slot);
        }
        for (uint32_t a = kFrom; a < kTo; a += 2) vxm_rig_w16(a, 0xA5C3);
        vxm_rig_w16(kFrom - 2, 0x1234);
        vxm_rig_w16(kTo, 0x5678);
        vxm_rig_w16(w_flow_flags, k.keep_players ? 0xFFFF : 0xFDFF);
        vxm_rig_w16(w_flow_state, 0x000B);
        CPU.d[0] = CPU.d[2] = 0x33330000;
        vxm_rig_trace_check_points();
        ASSERT_EQ(vxm_rig_call(0x00263C), 0);

        for (int slot = 0; slot < 61; ++slot) {
            bool kept = false;
            for (int s : k.kept) kept |= s == slot;
            EXPECT_EQ(vxm_rig_r16(record(slot)), kept ? 0x8000u | (uint32_t)slot : 0u) << slot;
            EXPECT_EQ(vxm_rig_r16(record(slot) + 2), 0x5A00u | (uint32_t)slot) << slot;
        }
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0xFDFFu);   // only bit 9 is cleared
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 0x000Bu);

        // The play area is zero but for the free marks of the 245 bullet records.
        size_t wrong = 0;
        for (uint32_t a = kFrom; a < kTo; a += 2) {
            const bool mark = a >= kBullets && a < kBullets + 245 * 64 && (a - kBullets) % 64 == 6;
            wrong += vxm_rig_r16(a) != (mark ? 0xFFFFu : 0u);
        }
        EXPECT_EQ(wrong, 0u);
        EXPECT_EQ(vxm_rig_r16(kBullets + 6), 0xFFFFu);
        EXPECT_EQ(vxm_rig_r16(kBullets + 244 * 64 + 6), 0xFFFFu);
        EXPECT_EQ(vxm_rig_r16(kBullets + 245 * 64 + 6), 0u);
        EXPECT_EQ(vxm_rig_r16(kFrom - 2), 0x1234u);
        EXPECT_EQ(vxm_rig_r16(kTo), 0x5678u);

        EXPECT_EQ(CPU.d[0] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[0], 0x10A9F6u);
        EXPECT_EQ(vxm_rig_check_points(), runs({{0x00265E, k.kill_turns}, {0x002670, 23985}, {0x00268E, 244}}));
    }
}

TEST(BusyWait, SpendsItsFixedCyclesAndSetsOnlyNAndZ) {
    struct Case {
        uint32_t d0, d1;
        int n, z;
    };
    const Case cases[] = {
        {0x12340000, 0x00000000, 0, 1},
        {0xABCD7777, 0x80000000, 1, 0},
        {0x0000FFFF, 0x00008000, 0, 0},   // the long counts, not its low word
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d1);
        vxm_rig_reset();
        CPU.d[0] = k.d0;
        CPU.d[1] = k.d1;
        CPU.flag_v = CPU.flag_c = CPU.flag_x = 1;
        vxm_rig_trace_check_points();
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(0x002624), 0);
        EXPECT_EQ(CPU.cycles - before, 15228u);
        EXPECT_EQ(vxm_rig_check_points(), runs({{0x002636, 399}}));
        EXPECT_EQ(CPU.d[0], (k.d0 & 0xFFFF0000u) | 0xFFFFu);
        EXPECT_EQ(CPU.d[1], k.d1);
        EXPECT_EQ(CPU.flag_n, k.n);
        EXPECT_EQ(CPU.flag_z, k.z);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_x, 1);
    }
}
