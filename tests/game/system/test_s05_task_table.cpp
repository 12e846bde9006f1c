// The task handler table through the rig's pass driver: every entry runs its slot's
// handler as a jump would (12 more cycles, its own PC, nothing pushed), unbuilt handlers
// stop the run at their address, the game-flow dispatch of slot 60, and the idle loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kMainLoopReturn = 0x000ACC;
constexpr uint64_t F = VXM_FRAME_CYCLES;

uint32_t record_of(int slot) { return w_task_records + TaskRecord.size * (uint32_t)slot; }
uint32_t entry_of(int slot) { return 0x00043A + 8 * (uint32_t)slot; }

const VxmRoutineInfo* info_of(uint32_t address) {
    for (int i = 0; i < vxm_routine_info_count; ++i)
        if (vxm_routine_info[i].address == address) return &vxm_routine_info[i];
    return nullptr;
}

void arrange(int slot) {
    vxm_rig_reset();
    vxm_task_body_override_clear();
    vxm_rig_w16(record_of(slot), 0x8000 | (uint32_t)slot);
    vxm_rig_w16(record_of(slot) + 2, 0x0100);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00100800u + 0x10u * (uint32_t)i;
}

// ---- a test handler bound to a slot --------------------------------------------------

struct Seen {
    uint32_t entry, pc, a5, a7_top, shadow_ret, callee_return;
    int32_t shadow_top;
    std::vector<uint64_t> at;   // the cycle count at each of the handler's bus accesses
};
Seen seen;

void note_access() { seen.at.push_back(CPU.cycles); }

// The handler's subroutine; its note is taken just after the push of its return address.
void probe_callee() {
    note_access();
    seen.callee_return = vxm_rig_r32(CPU.a[7]);
    vxm_rts_op();
}

// Shaped like the game's handlers: it begins with a subroutine call, as the slot-55
// handler does, reads and changes its record, loops with a check point on each turn and
// returns.
//   JSR callee ; MOVE.W (A5),D0 ; MOVEQ #2,D1 ; loop: ADDQ.W #3,2(A5) ; DBRA D1,loop ; RTS
void probe_body(RC_TAIL_SCOPE, uint32_t entry) {
    seen.entry = entry;
    seen.pc = CPU.pc;
    seen.a5 = CPU.a[5];
    seen.a7_top = vxm_rig_r32(CPU.a[7]);
    seen.shadow_top = CPU.shadow_top;
    seen.shadow_ret = CPU.shadow_top > 0 ? CPU.shadow_stack[CPU.shadow_top - 1] : 0;
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_JSR_L(0x0090F2, probe_callee);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); note_access();
    { const uint32_t v = RW(CPU.a[5]); rc_set_w(CPU.d[0], v); nz_w(v); }
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 2; nz_l(2);
    RC_LABEL(0x0090F6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); note_access();
    { const uint32_t v = vxm_flags_add(3, RW(CPU.a[5] + 2), 2, 1); WW(CPU.a[5] + 2, v); }
    RC_DBRA(1, 0x0090FA, 0x0090F6);
    RC_RTS();
}

uint32_t own_address;
// The handler entered at its own address, as its own routine would enter it.
void probe_own_entry() {
    CPU.pc = own_address;
    probe_body(RcCallScope{}, own_address);   // a routine entry of its own
}

struct Outcome {
    int code;
    Seen seen;
    uint64_t cycles, boundaries;
    uint32_t loop_pc, d[8], a[8], sr_word, status, word2;
    int32_t shadow_top;
};

Outcome outcome(int code, int slot) {
    Outcome o{};
    o.code = code;
    o.seen = seen;
    o.cycles = CPU.cycles;
    o.boundaries = CPU.boundary_count;
    o.loop_pc = CPU.loop_pc;
    for (int i = 0; i < 8; ++i) o.d[i] = CPU.d[i], o.a[i] = CPU.a[i];
    o.sr_word = vxm_sr_word();
    o.shadow_top = CPU.shadow_top;
    o.status = vxm_rig_r16(record_of(slot));
    o.word2 = vxm_rig_r16(record_of(slot) + 2);
    return o;
}

Outcome through_the_table(int slot) {
    arrange(slot);
    seen = Seen{};
    vxm_task_body_override(slot, probe_body);
    const int code = vxm_rig_pass({slot});
    vxm_task_body_override_clear();
    return outcome(code, slot);
}

Outcome through_the_handler(int slot) {
    arrange(slot);
    seen = Seen{};
    CPU.a[5] = record_of(slot);
    own_address = vxm_task_handler(slot).address;
    return outcome(vxm_rig_call_fn(probe_own_entry), slot);
}

}  // namespace

TEST(TaskTable, TheIdleLoopAndAllEntriesAreTranslatedRoutinesOfTheDispatcher) {
    std::vector<uint32_t> addresses{0x000434};
    for (int slot = 0; slot <= 60; ++slot) addresses.push_back(entry_of(slot));
    ASSERT_EQ(addresses.size(), 62u);
    for (size_t k = 0; k < addresses.size(); ++k) {
        const uint32_t address = addresses[k];
        SCOPED_TRACE(address);
        EXPECT_NE(vxm_routine_lookup(address), nullptr);
        const VxmRoutineInfo* info = info_of(address);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->real, 1);
        if (k == 0) {
            EXPECT_STREQ(info->name, "rc_idle_loop");
            continue;
        }
        // Each entry is named by its slot, then by the handler's role.
        char prefix[32];
        std::snprintf(prefix, sizeof prefix, "rc_task_slot%02d_", (int)k - 1);
        EXPECT_EQ(std::string(info->name).rfind(prefix, 0), 0u) << info->name;
    }
}

TEST(TaskTable, EverySlotHasItsGamesHandler) {
    std::vector<uint32_t> handler{0x044980, 0x002FE2, 0x0062BE, 0x006338, 0x048992};
    handler.insert(handler.end(), 50, 0x048ADA);   // slots 5-54: the generic object task
    handler.insert(handler.end(), {0x0090EC, 0x03FB82, 0x00FA1E, 0x000CA2, 0x04003E, 0x003C36});
    ASSERT_EQ(handler.size(), 61u);
    for (int slot = 0; slot <= 60; ++slot) {
        SCOPED_TRACE(slot);
        const VxmTaskHandler& h = vxm_task_handler(slot);
        EXPECT_EQ(h.address, handler[slot]);
        EXPECT_EQ(h.routine, vxm_routine_lookup(handler[slot]));
    }
    EXPECT_EQ(vxm_task_handler(60).body, vxm_task_body_game_flow);
}

// Every handler is translated now (slot 59's was the last): no entry ends in a stub.
TEST(TaskTable, EveryHandlerHasItsTranslatedBody) {
    for (int slot = 0; slot <= 60; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(vxm_task_handler(slot).body, nullptr);
    }
    EXPECT_EQ(vxm_task_handler(59).body, vxm_task_body_loop_end);
}

// Every slot with the test handler bound, through its table entry from the pass driver
// and through the handler's own entry: the same work, 12 cycles more at each access.
TEST(TaskTable, EachEntryRunsItsBoundHandlerAsAJumpWould) {
    // The JSR's push at 12 + 20; the callee's RTS 16 and the MOVE.W 8; MOVEQ 4 and the
    // ADDQ to memory 16; each taken DBRA 10 and the next ADDQ 16; the expired DBRA 14
    // and the RTS 16.
    const std::vector<uint64_t> at_table{32, 56, 76, 102, 128};
    const uint64_t total_table = 128 + 14 + 16;
    for (int slot = 0; slot <= 60; ++slot) {
        SCOPED_TRACE(slot);
        const Outcome t = through_the_table(slot);
        const Outcome h = through_the_handler(slot);
        ASSERT_EQ(t.code, 0);
        ASSERT_EQ(h.code, 0);
        EXPECT_EQ(t.seen.entry, entry_of(slot));
        EXPECT_EQ(t.seen.pc, entry_of(slot));
        EXPECT_EQ(h.seen.pc, vxm_task_handler(slot).address);
        EXPECT_EQ(t.seen.a5, record_of(slot));
        // Nothing between the main loop's call and the handler.
        EXPECT_EQ(t.seen.a7_top, kMainLoopReturn);
        EXPECT_EQ(t.seen.shadow_top, 1);
        EXPECT_EQ(t.seen.shadow_ret, kMainLoopReturn);
        EXPECT_EQ(t.seen.callee_return, 0x0090F2u);
        EXPECT_EQ(t.seen.at, at_table);
        ASSERT_EQ(h.seen.at.size(), t.seen.at.size());
        for (size_t i = 0; i < t.seen.at.size(); ++i) EXPECT_EQ(t.seen.at[i], h.seen.at[i] + 12);
        EXPECT_EQ(t.cycles, total_table);
        EXPECT_EQ(h.cycles, total_table - 12);
        // The same results otherwise.
        EXPECT_EQ(t.word2, 0x0109u);
        EXPECT_EQ(h.word2, t.word2);
        EXPECT_EQ(t.status, h.status);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(t.d[i], h.d[i]) << "D" << i;
            EXPECT_EQ(t.a[i], h.a[i]) << "A" << i;
        }
        EXPECT_EQ(t.d[0], 0x01010000u | 0x8000u | (uint32_t)slot);
        EXPECT_EQ(t.sr_word, h.sr_word);
        EXPECT_EQ(t.boundaries, 2u);
        EXPECT_EQ(h.boundaries, t.boundaries);
        EXPECT_EQ(t.loop_pc, 0x0090FAu);
        // Back in the main loop with its stack as it was before the call.
        EXPECT_EQ(t.a[7], 0x110000u);
        EXPECT_EQ(t.shadow_top, 0);
    }
}

namespace {

int irq_entries;
uint32_t irq_loop_pc;

// Acknowledges and, like the game's handler, sets the vertical-blank flag.
void test_irq_handler() {
    ++irq_entries;
    irq_loop_pc = CPU.loop_pc;
    RC_CYC(16); (void)RW(0x800004);
    RC_CYC(20); WB(w_vblank_flag, 0xFF);
    vxm_rte_op();
}

// The last call of a screen task whose screens are over: it continues into the frame
// end by a jump, as the slot-59 handler does.
void screens_over_body(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry));
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_frame_sync);
}

}  // namespace

TEST(TaskTable, AHandlerEndingInTheFrameEndReturnsToTheMainLoopFromTheFrameEnd) {
    arrange(59);
    irq_entries = 0;
    vxm_test_override(0x000622, test_irq_handler);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 0x3FE0);
    vxm_task_body_override(59, screens_over_body);
    vxm_rig_trace_entries(true);
    const int code = vxm_rig_pass({59});
    vxm_task_body_override_clear();
    ASSERT_EQ(code, 0);
    EXPECT_EQ(vxm_rig.frames, 1);                 // one more frame wait inside the pass
    EXPECT_EQ(irq_entries, 1);
    EXPECT_EQ(irq_loop_pc, 0x0571B8u);            // taken in the frame end's wait
    EXPECT_EQ(vxm_rig_entry_calls(0x05A802), 1);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);
}

namespace {

struct FlowSeen {
    int state;
    uint64_t cycles;
    uint32_t pc, jump_pc, d0, a1, a5, a7_top;
    int32_t x, n, z, v, c, shadow_top;
};
FlowSeen flow_seen;

// Stands in for the branch of flow state k at 0x003C44 + 4k.
template <int k>
void flow_probe() {
    flow_seen = FlowSeen{k, CPU.cycles, CPU.pc, CPU.jump_pc, CPU.d[0], CPU.a[1], CPU.a[5],
                         vxm_rig_r32(CPU.a[7]), CPU.flag_x, CPU.flag_n, CPU.flag_z, CPU.flag_v,
                         CPU.flag_c, CPU.shadow_top};
    vxm_rts_op();
}

template <int... k>
void bind_flow_probes(std::integer_sequence<int, k...>) {
    (vxm_test_override(FLOW_STATE_TABLE + 4 * k, flow_probe<k>), ...);
}

void arrange_flow(uint32_t state) {
    arrange(60);
    bind_flow_probes(std::make_integer_sequence<int, 15>{});
    flow_seen = FlowSeen{};
    flow_seen.state = -1;
    vxm_rig_w16(w_flow_state, state);
    CPU.d[0] = 0xABCD5555;
    CPU.flag_x = 1;
}

}  // namespace

TEST(TaskTable, SlotSixtyEntersTheBranchOfTheFlowState) {
    struct Case {
        uint32_t state;
        int entered;
        uint32_t d0;
        int32_t x, n, z, c;   // the LSL's flags
    };
    const Case cases[] = {
        {3, 3, 0xABCD000C, 0, 0, 0, 0},
        {0, 0, 0xABCD0000, 0, 0, 1, 0},
        {14, 14, 0xABCD0038, 0, 0, 0, 0},
        {0x4003, 3, 0xABCD000C, 1, 0, 0, 1},     // bit 14 is the last bit shifted out
        {0x8005, 5, 0xABCD0014, 0, 0, 0, 0},     // bit 15 is lost first, bit 14 (0) last
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        arrange_flow(k.state);
        ASSERT_EQ(vxm_rig_pass({60}), 0);
        ASSERT_EQ(flow_seen.state, k.entered);
        EXPECT_EQ(flow_seen.d0, k.d0);
        EXPECT_EQ(flow_seen.a1, 0x1017A6u);
        EXPECT_EQ(flow_seen.a5, record_of(60));
        EXPECT_EQ(flow_seen.jump_pc, 0x003C40u);
        // 12 for the entry and 12 + 8 + 10 + 14 for the handler up to its jump.
        EXPECT_EQ(flow_seen.cycles, 56u);
        EXPECT_EQ(flow_seen.pc, 0x00061Au);
        EXPECT_EQ(flow_seen.a7_top, kMainLoopReturn);
        EXPECT_EQ(flow_seen.shadow_top, 1);
        EXPECT_EQ(flow_seen.x, k.x);
        EXPECT_EQ(flow_seen.n, k.n);
        EXPECT_EQ(flow_seen.z, k.z);
        EXPECT_EQ(flow_seen.v, 0);
        EXPECT_EQ(flow_seen.c, k.c);
        // The state's return is the entry's.
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

TEST(TaskTable, SlotSixtyReachesTheStateBranchItself) {
    // Flow state 3's own branch, not a probe: entered by the handler's jump with the
    // state's offset in D0 and the main loop's return on the stack, it branches (BRA, 10)
    // to the credits screen.
    arrange(60);
    vxm_rig_w16(w_flow_state, 3);
    vxm_rig.frame_limit = 1;   // the screen itself need not run on
    vxm_rig_trace_entries(true);
    vxm_rig_pass({60});
    const VxmRigCall* branch = nullptr;
    const VxmRigCall* screen = nullptr;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == 0x003C50 && !branch) branch = &e;
        if (e.address == 0x003F20 && branch && !screen) screen = &e;
    }
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(branch->d[0] & 0xFFFF, 12u);
    EXPECT_EQ(branch->a[1], 0x1017A6u);
    EXPECT_EQ(branch->a[5], record_of(60));
    EXPECT_EQ(branch->ret, kMainLoopReturn);
    EXPECT_EQ(screen->cycles_in - branch->cycles_in, 10u);
    EXPECT_EQ(screen->ret, kMainLoopReturn);
}

TEST(TaskTable, TheFlowHandlerAtItsOwnAddressIsTheEntryWithoutTheJump) {
    arrange_flow(5);
    CPU.a[5] = record_of(60);
    ASSERT_EQ(vxm_rig_call(0x003C36), 0);
    const FlowSeen own = flow_seen;
    arrange_flow(5);
    ASSERT_EQ(vxm_rig_pass({60}), 0);
    EXPECT_EQ(own.state, 5);
    EXPECT_EQ(flow_seen.state, 5);
    EXPECT_EQ(own.cycles, 44u);
    EXPECT_EQ(flow_seen.cycles, own.cycles + 12);
    EXPECT_EQ(own.pc, 0x003C36u);
    EXPECT_EQ(flow_seen.pc, 0x00061Au);
    EXPECT_EQ(own.d0, flow_seen.d0);
    EXPECT_EQ(own.a1, flow_seen.a1);
}

TEST(IdleLoop, SpinsEighteenCyclesATurnWithACheckPointEachTurn) {
    struct Case {
        uint64_t start;
        uint64_t turns;   // until a turn's check point reaches the frame mark
    };
    const Case cases[] = {
        {0, 15446},         // 278016 / 18 = 15445.3
        {F - 18, 1},
        {F - 17, 1},
        {F - 19, 2},
        {F - 18 * 100, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.start);
        arrange(0);
        vxm_rig.frame_limit = 1;   // the frame completes at the check point, then the rig stops
        CPU.cycles = k.start;
        CPU.flag_z = 1;
        CPU.flag_c = 1;
        const uint32_t d3 = CPU.d[3], a2 = CPU.a[2], ram = vxm_rig_r32(w_task_records);
        EXPECT_EQ(vxm_rig_call(0x000434), VXM_STOP_HOST);
        EXPECT_EQ(vxm_rig.frames, 1);
        EXPECT_EQ(CPU.cycles, k.start + 18 * k.turns);
        EXPECT_EQ(CPU.boundary_count, k.turns);
        EXPECT_EQ(CPU.loop_pc, 0x000438u);
        EXPECT_EQ(CPU.pc, 0x000434u);
        EXPECT_EQ(CPU.d[3], d3);
        EXPECT_EQ(CPU.a[2], a2);
        EXPECT_EQ(CPU.flag_z, 1);
        EXPECT_EQ(CPU.flag_c, 1);
        EXPECT_EQ(vxm_rig_r32(w_task_records), ram);
        EXPECT_EQ(CPU.a[7], 0x110000u - 4);   // the caller's return address, never taken
    }
}

TEST(IdleLoop, TakesThePendingInterruptAtItsCheckPointAndSpinsOn) {
    arrange(0);
    irq_entries = 0;
    vxm_test_override(0x000622, test_irq_handler);
    vxm_rig.frame_limit = 2;
    CPU.sr = 0x20;                               // interrupts enabled
    EXPECT_EQ(vxm_rig_call(0x000434), VXM_STOP_HOST);
    EXPECT_EQ(vxm_rig.frames, 2);
    EXPECT_EQ(irq_entries, 1);                   // the first frame's interrupt, inside the loop
    EXPECT_EQ(irq_loop_pc, 0x000438u);
    EXPECT_EQ(CPU.sr, 0x20);
    EXPECT_EQ(CPU.a[7], 0x110000u - 4);
    EXPECT_EQ(CPU.loop_pc, 0x000438u);
}

namespace {
std::vector<uint32_t> jumped;
void note_jump(uint32_t target) { jumped.push_back(target); }
}  // namespace

// The 68000 reaches a handler through its entry's jump, not by a call: a trace sees the
// handler's address entered once, after the entry itself, and nothing calls it.
TEST(TaskTable, ATracedRunSeesTheHandlerEnteredThroughTheJump) {
    const std::vector<std::pair<int, uint32_t>> cases{
        {0, 0x044980}, {1, 0x002FE2}, {4, 0x048992}, {5, 0x048ADA}, {54, 0x048ADA},
        {55, 0x0090EC}, {58, 0x000CA2}, {59, 0x04003E}, {60, 0x003C36}};
    for (const auto& [slot, handler] : cases) {
        SCOPED_TRACE(slot);
        arrange(slot);
        seen = Seen{};
        vxm_task_body_override(slot, probe_body);
        vxm_rig_trace_entries(true);
        jumped.clear();
        vxm_test_jump_observer = note_jump;
        const int code = vxm_rig_pass({slot});
        vxm_test_jump_observer = nullptr;
        vxm_task_body_override_clear();
        ASSERT_EQ(code, 0);
        EXPECT_EQ(jumped, std::vector<uint32_t>{handler});
        EXPECT_EQ(vxm_rig_entry_calls(entry_of(slot)), 1);
        EXPECT_EQ(vxm_rig_entry_calls(handler), 0);
        vxm_rig_trace_entries(false);
    }
    // Without the trace nothing is reported.
    arrange(58);
    vxm_task_body_override(58, probe_body);
    jumped.clear();
    vxm_test_jump_observer = note_jump;
    ASSERT_EQ(vxm_rig_pass({58}), 0);
    vxm_test_jump_observer = nullptr;
    vxm_task_body_override_clear();
    EXPECT_TRUE(jumped.empty());
}
