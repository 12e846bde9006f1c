// The frame end against a test interrupt routine at the level-1 vector: the wait's turns
// and costs, the reset requests, and the small routines beside it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"
#include "vxm_routines.h"
#include "vxm_one_step.h"
#include "vxm_spin.h"
#include "vxm_test_hooks.h"
#include "vxm_adapter.h"
#include "vxm_wram.h"

namespace {

// Like the game's handler in the part that matters here: acknowledge, and only within
// 32000 cycles of a frame mark set the vertical-blank flag.
//   TST.W $800004 ; MOVE.W $800000,D0 ; BTST #2,D0 ; BNE.S out ; MOVE.B #$FF,$100F44 ; out: RTE
constexpr uint64_t kHandlerWork = 44 + 16 + 16 + 10 + 8 + 20 + 20;
constexpr uint64_t kHandlerSkip = 44 + 16 + 16 + 10 + 10 + 20;
int handler_entries;
uint64_t handler_flag_cycles;

void test_irq_handler() {
    ++handler_entries;
    RC_CYC(16); (void)RW(0x800004);
    RC_CYC(16); const uint32_t status = RW(0x800000);
    RC_CYC(10);
    if (status & 4) {
        RC_CYC(10);
    } else {
        RC_CYC(8 + 20); WB(w_vblank_flag, 0xFF);
        handler_flag_cycles = CPU.cycles;
    }
    vxm_rte_op();
}

void setup() {
    vxm_rig_reset();
    vxm_test_override(0x000622, test_irq_handler);
    handler_entries = 0;
    // One parked entry only, so the list finish's own loop never takes its branch.
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 0x3FE0);
    vxm_rig_trace_entries(true);
}

// Cycles from the entry to the start of the wait, the list finish's cycles excluded.
constexpr uint64_t kBeforeWait = 20 + 18 + 20 + 20 + 16;
// From the end of the last turn to the return when no request is pending.
constexpr uint64_t kTailNoRequest = 24 + 20 + 8 + 20 + 12 + 16 + 8 + 8 + 16;

}  // namespace

TEST(FrameEnd, WaitTurnsAndCostsAtSeveralDistancesFromTheFrameMark) {
    struct Case {
        const char* what;
        uint64_t start;      // cycles at the call
        int pending_at;      // 0: nothing pending; else the frame mark whose interrupt is pending
        int turns;           // waiting turns (46 cycles and one check point each)
        bool skipped_first;  // the first interrupt comes too late in its frame to do the work
    };
    const uint64_t F = VXM_FRAME_CYCLES;
    setup();
    ASSERT_EQ(vxm_rig_call(0x05A802), 0);  // measure the list finish alone
    const uint64_t finish = CPU.cycles;
    const uint64_t loop_start_from_0 = kBeforeWait + finish;
    const Case cases[] = {
        {"from cycle 0", 0, 0, (int)((F - loop_start_from_0 + 45) / 46), false},
        {"a check point exactly at the mark", F - loop_start_from_0 - 46 * 100, 0, 100, false},
        {"one cycle short of it", F - loop_start_from_0 - 46 * 100 - 1, 0, 101, false},
        {"mark passed 1000 cycles ago, masked", F + 1000, 1, 1, false},
        // The first turn's check point takes the late interrupt, which does no work;
        // its cycles bring the next mark nearer.
        {"mark passed 40000 cycles ago, masked", F + 40000, 1,
         (int)((2 * F - (F + 40000 + loop_start_from_0) - kHandlerSkip + 45) / 46), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        CPU.cycles = c.start;
        if (c.pending_at) {
            CPU.next_frame_cycle = F * (c.pending_at + 1);
            CPU.cycle_limit = CPU.next_frame_cycle;
            vxm_vblank_irq = 1;
            vxm_vblank_status_cycle = F * c.pending_at + 32000;
        }
        vxm_rig_w8(w_random_index + 1, 250);
        CPU.d[2] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(0x05718E), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x05A802), 1);
        EXPECT_EQ(vxm_rig_returns_of(0x05A802), std::vector<uint32_t>{0x05719A});
        EXPECT_EQ(vxm_rig_r8(w_random_index + 1), (250u + c.turns + 1) & 0xFF);
        EXPECT_EQ(vxm_rig_r8(w_random_index), 0u);
        const uint64_t handlers = c.skipped_first ? kHandlerSkip + kHandlerWork : kHandlerWork;
        EXPECT_EQ(CPU.cycles, c.start + loop_start_from_0 + 46u * c.turns + handlers + 44 + kTailNoRequest);
        EXPECT_EQ(CPU.boundary_count, (uint64_t)c.turns);
        EXPECT_EQ(CPU.d[0], 0x02A00000u);
        EXPECT_EQ(CPU.d[2], 0x12345678u);
        EXPECT_EQ(vxm_sr_word(), 0x2004u);  // mask 0, only Z set
        EXPECT_EQ(vxm_rig_r16(w_frame_ready), 1u);
        EXPECT_EQ(vxm_rig_r16(w_frame_sr), 0x2000u);
    }
}

namespace {

// What a frame end leaves: the whole CPU state, work RAM, sprite RAM and the machine's
// hash.
struct AfterFrameEnd {
    CpuState cpu;
    std::vector<uint8_t> ram, sprites;
    uint64_t hash;
    int handlers;
};

// EXPECT_EQ of every CpuState field of two snapshots.
void expect_same_cpu(const CpuState& a, const CpuState& b) {
    EXPECT_EQ(a.unwind_depth, b.unwind_depth);
    EXPECT_EQ(a.trace_enabled, b.trace_enabled);
    EXPECT_EQ(a.pc, b.pc);
    EXPECT_EQ(a.loop_pc, b.loop_pc);
    EXPECT_EQ(a.jump_pc, b.jump_pc);
    EXPECT_EQ(a.shadow_top, b.shadow_top);
    EXPECT_EQ(std::memcmp(a.shadow_stack, b.shadow_stack, sizeof a.shadow_stack), 0);
    EXPECT_EQ(a.next_frame_cycle, b.next_frame_cycle);
    EXPECT_EQ(a.cycle_limit, b.cycle_limit);
    EXPECT_EQ(a.cycles, b.cycles);
    EXPECT_EQ(a.boundary_count, b.boundary_count);
    EXPECT_EQ(a.sr, b.sr);
    EXPECT_EQ(a.flag_c, b.flag_c);
    EXPECT_EQ(a.flag_v, b.flag_v);
    EXPECT_EQ(a.flag_z, b.flag_z);
    EXPECT_EQ(a.flag_n, b.flag_n);
    EXPECT_EQ(a.flag_x, b.flag_x);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(a.a[i], b.a[i]) << "A" << i;
        EXPECT_EQ(a.d[i], b.d[i]) << "D" << i;
    }
}

// Runs the frame end from the state set up, its loops turn by turn or in one step.
AfterFrameEnd run_frame_end(bool stepped) {
    AfterFrameEnd got;
    vxm_test_set_no_shortcuts(stepped);
    const int result = vxm_rig_call(0x05718E);
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    EXPECT_EQ(result, 0);
    got.cpu = CPU;
    got.ram.assign(vxm_work_ram, vxm_work_ram + VXM_WORK_RAM_SIZE);
    got.sprites.assign(vxm_sprite_ram, vxm_sprite_ram + VXM_SPRITE_RAM_SIZE);
    got.hash = vxm_state_hash();
    got.handlers = handler_entries;
    return got;
}

void expect_same(const AfterFrameEnd& a, const AfterFrameEnd& b) {
    expect_same_cpu(a.cpu, b.cpu);
    EXPECT_TRUE(a.ram == b.ram);
    EXPECT_TRUE(a.sprites == b.sprites);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.handlers, b.handlers);
}

}  // namespace

TEST(FrameEnd, TheWaitInOneStepLeavesWhatItsTurnsLeave) {
    struct Case {
        const char* what;
        int64_t from_mark;   // cycles at the call, from the start of the wait to the mark
        uint32_t index;      // the random index's low byte before
        int pending_at;      // as in the cases above
        uint64_t start;      // with pending_at: cycles at the call
    };
    const uint64_t F = VXM_FRAME_CYCLES;
    setup();
    ASSERT_EQ(vxm_rig_call(0x05A802), 0);
    const uint64_t loop_start = kBeforeWait + CPU.cycles;
    const Case cases[] = {
        {"from cycle 0", (int64_t)(F - loop_start), 250, 0, 0},
        {"a check point exactly at the mark", 46 * 100, 0xFF, 0, 0},
        {"one cycle short of it", 46 * 100 + 1, 0xFE, 0, 0},
        {"one cycle past it", 46 * 100 - 1, 0x01, 0, 0},
        {"256 turns, the byte comes round", 46 * 256, 0x10, 0, 0},
        {"255 turns from 0xFF", 46 * 255, 0xFF, 0, 0},
        {"257 turns from 0xFF", 46 * 257, 0xFF, 0, 0},
        {"the first check point past the limit", 5, 0x80, 0, 0},
        {"the wait starting at the limit", 0, 0xFF, 0, 0},
        {"mark passed 1000 cycles ago, masked", 0, 0xFD, 1, F + 1000},
        {"mark passed 40000 cycles ago, masked", 0, 0xFF, 1, F + 40000},
        {"pending and late by a whole frame", 0, 0x00, 1, 2 * F - 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfterFrameEnd got[2];
        for (int stepped = 0; stepped < 2; ++stepped) {
            setup();
            CPU.cycles = c.pending_at ? c.start : F - loop_start - (uint64_t)c.from_mark;
            if (c.pending_at) {
                CPU.sr = 0x27;
                CPU.next_frame_cycle = F * (c.pending_at + 1);
                CPU.cycle_limit = CPU.next_frame_cycle;
                vxm_vblank_irq = 1;
                vxm_vblank_status_cycle = F * c.pending_at + 32000;
            }
            vxm_rig_w8(w_random_index + 1, c.index);
            vxm_rig_w8(w_random_index, 0x5A);
            got[stepped] = run_frame_end(stepped != 0);
        }
        expect_same(got[0], got[1]);
        EXPECT_EQ(vxm_rig_r8(w_random_index), 0x5Au);
    }
}

namespace {
int random_byte_writes;
void count_random_byte_writes(uint32_t address, int size, uint32_t) {
    if (address == w_random_index + 1 && size == 1) ++random_byte_writes;
}
}  // namespace

// With every shortcut off and a write watch installed, each waiting turn's ADDQ reaches
// the watch: 100 turns to the mark and the turn that finds the flag set.
TEST(FrameEnd, SteppedWaitUnderAWriteWatchWritesTheByteAtEveryTurn) {
    const uint64_t F = VXM_FRAME_CYCLES;
    setup();
    ASSERT_EQ(vxm_rig_call(0x05A802), 0);
    const uint64_t loop_start = kBeforeWait + CPU.cycles;
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "plain");
        setup();
        CPU.cycles = F - loop_start - 46 * 100;
        vxm_rig_w8(w_random_index + 1, 250);
        random_byte_writes = 0;
        if (watched) vxm_bus_set_write_watch(count_random_byte_writes);
        const AfterFrameEnd got = run_frame_end(true);
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(random_byte_writes, watched ? 101 : 0);
        EXPECT_EQ(vxm_rig_r8(w_random_index + 1), (250u + 101) & 0xFF);
        EXPECT_EQ(got.cpu.boundary_count, 100u);
        EXPECT_EQ(got.cpu.loop_pc, 0x0571B8u);
    }
}

TEST(FrameEnd, BitThirteenReturnsEarlyAndKeepsTheRequests) {
    setup();
    vxm_rig_w16(w_flow_flags, 0x2800);  // bits 13 and 11
    ASSERT_EQ(vxm_rig_call(0x05718E), 0);
    EXPECT_EQ(CPU.d[0], 0x02A002A0u);
    EXPECT_EQ(CPU.flag_z, 0);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x2800u);
}

namespace {
int reset_entries;
uint64_t reset_entry_cycles;
uint32_t reset_entry_sr;
void test_reset() {
    if (reset_entries++ == 0) {
        vxm_dispatch(0x05718E);  // the frame end, which resets instead of returning
        return;
    }
    reset_entry_cycles = CPU.cycles;
    reset_entry_sr = vxm_sr_word();
    RC_UNTRACED(0x0052EA);
}
void run_reset() { vxm_call_reset(test_reset); }
uint32_t eeprom_port_writes[4];
int eeprom_port_count;
void watch(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2 && eeprom_port_count < 4) eeprom_port_writes[eeprom_port_count++] = value;
}
}  // namespace

TEST(FrameEnd, CoinJamRequestsWaitForTheSwitchThenSoftReset) {
    struct Case {
        const char* what;
        uint32_t flags;
        uint32_t switch_bit;  // the bit of w_sys_switches that holds the reset while set
    };
    const Case cases[] = {
        {"coin 1", 0x0800, 0x0200},
        {"coin 2", 0x1000, 0x1000},
        {"both: coin 1 is waited for", 0x1800, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        reset_entries = 0;
        eeprom_port_count = 0;
        vxm_bus_set_write_watch(watch);
        vxm_rig_w16(w_flow_flags, c.flags);
        vxm_rig_w16(w_eeprom_ctrl, 0xCF00);
        vxm_rig_w16(w_sys_switches, c.switch_bit | 0x0004);
        // The switch is released three frames later.
        vxm_rig.on_frame = [] {
            if (vxm_rig.frames == 3) vxm_bus_write16(w_sys_switches, 0x0004);
        };
        EXPECT_EQ(vxm_rig_call_fn(run_reset), VXM_STOP_UNTRACED);
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(reset_entries, 2);
        EXPECT_EQ(vxm_rig.frames, 3);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0u);
        EXPECT_EQ(vxm_rig_r16(w_sys_switches), 0u);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), 0x0F00u);
        ASSERT_EQ(eeprom_port_count, 1);
        EXPECT_EQ(eeprom_port_writes[0], 0x0F00u);
        EXPECT_EQ(reset_entry_sr >> 8, 0x27u);  // the delay runs masked
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

TEST(FrameEnd, SoftResetCostsFromTheLastTurnToTheJump) {
    setup();
    reset_entries = 0;
    vxm_rig_w16(w_flow_flags, 0x0800);
    EXPECT_EQ(vxm_rig_call_fn(run_reset), VXM_STOP_UNTRACED);
    // The handler's RTE after it set the flag, the last turn 44; SR, the three tests, the request test and the coin choice; the
    // switch found released; clearing; the soft reset with its 201-turn delay; the jump.
    const uint64_t expected = 20 + 44 + (24 + 20 + 8 + 20 + 12 + 16 + 8 + 10) + (4 + 16 + 10) + (16 + 8) + 24 +
                              (24 + 28 + 8 + 20 + 24) + (200 * 26 + 30) + 24 + 12;
    EXPECT_EQ(reset_entry_cycles - handler_flag_cycles, expected);
}

TEST(FrameEnd, SwitchWaitRequestResetsWithoutWaitWhenTheSwitchIsUp) {
    setup();
    reset_entries = 0;
    vxm_rig_w16(w_flow_flags, 0x4000);
    EXPECT_EQ(vxm_rig_call_fn(run_reset), VXM_STOP_UNTRACED);
    EXPECT_EQ(reset_entries, 2);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0u);
    EXPECT_EQ(vxm_rig.frames, 1);
}

TEST(FrameEnd, WaitFramesRunsOneFrameMoreThanItsCount) {
    for (uint32_t n : {0u, 2u}) {
        setup();
        CPU.d[0] = 0x7777'0000 | n;
        for (int i = 1; i < 8; ++i) CPU.d[i] = 0x1000 * i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x2000 * (i + 1);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(0x05717A), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x05A802), (int)n + 1);
        EXPECT_EQ(vxm_rig_returns_of(0x05718E), std::vector<uint32_t>(n + 1, 0x057182));
        EXPECT_EQ(vxm_rig.frames, (int)n + 1);
        EXPECT_EQ(CPU.d[0], 0x02A0FFFFu);
        for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x1000u * i);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x2000u * (i + 1));
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FrameEnd, HaltFlagsTest) {
    struct Case {
        const char* what;
        uint32_t address, value;
        bool halt;
    };
    const Case cases[] = {
        {"none", 0, 0, false},
        {"status sprites hidden", w_status_sprites_hold, 1, true},
        {"players held", w_players_held, 0x8000, true},
        {"defeat, bit 8", w_flow_flags, 0x0100, true},
        {"stage end, bit 9", w_flow_flags, 0x0200, true},
        {"other flow bits", w_flow_flags, 0xFCFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        if (c.address) vxm_rig_w16(c.address, c.value);
        CPU.d[0] = 0x5A5A1234;
        CPU.flag_x = 0;
        ASSERT_EQ(vxm_rig_call(0x05871C), 0);
        if (c.halt) {
            EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
            EXPECT_EQ(vxm_sr_word() & 0x1F, 0x19u);  // X, N, C
        } else {
            EXPECT_EQ(CPU.d[0], 0x5A5A0000u);
            EXPECT_EQ(vxm_sr_word() & 0x1F, 0x04u);  // Z only, X unchanged
        }
    }
}

TEST(FrameEnd, CreditsChangeRestartsTheStateCountersOnce) {
    vxm_rig_reset();
    CPU.a[5] = 0x100002 + 64 * 60;
    vxm_rig_w16(CPU.a[5] + 2, 500);
    vxm_rig_w16(CPU.a[5] + 10, 7);
    vxm_rig_w16(w_credits, 2);
    vxm_rig_w16(w_credits_seen, 1);
    ASSERT_EQ(vxm_rig_call(0x058808), 0);
    EXPECT_EQ(CPU.a[1], w_credits);
    EXPECT_EQ(CPU.d[0], 0u);
    EXPECT_EQ(CPU.flag_z, 1);
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 2u);
    EXPECT_EQ(vxm_rig_r16(CPU.a[5] + 2), 0u);
    EXPECT_EQ(vxm_rig_r16(CPU.a[5] + 10), 0u);
    EXPECT_EQ(CPU.cycles, 20u + 16 + 8 + 16 + 16 + 12 + 16);

    vxm_rig_w16(CPU.a[5] + 2, 500);
    CPU.cycles = 0;
    ASSERT_EQ(vxm_rig_call(0x058808), 0);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 2u);
    EXPECT_EQ(vxm_rig_r16(CPU.a[5] + 2), 500u);
    EXPECT_EQ(CPU.cycles, 20u + 16 + 10 + 16);
}

TEST(FrameEnd, TheListFinishInOneStepLeavesWhatItsTurnsLeave) {
    // One parking turn: MOVE.L D0,4(A0) 16, MOVE.W D1,8(A0) 12, LEA 16(A0),A0 8,
    // MOVE.L A0,D5 4, CMPA.L D4,A0 6, BCS.S taken 10.
    constexpr uint64_t kTurn = 16 + 12 + 8 + 4 + 6 + 10;
    struct Case {
        const char* what;
        uint32_t base, ptr;  // w_sprite_base, w_sprite_ptr
        uint64_t to_mark;    // cycles from the call to the next frame mark
    };
    const uint64_t F = VXM_FRAME_CYCLES;
    const Case cases[] = {
        {"a whole bank, the mark long after", 0x404000, 0x404000, 200000},
        {"a whole bank, the mark at the first check point", 0x404000, 0x404000, 20 + 18 + 20 + 28 + kTurn},
        {"a whole bank, the mark one cycle after it", 0x404000, 0x404000, 20 + 18 + 20 + 28 + kTurn + 1},
        {"a whole bank, the mark 300 turns in", 0x404000, 0x404000, 20 + 18 + 20 + 28 + 300 * kTurn - 3},
        {"a whole bank, the mark at the last check point", 0x404000, 0x404000, 20 + 18 + 20 + 28 + 1022 * kTurn},
        {"half a bank", 0x408000, 0x40A000, 120000},
        {"the pointer below its bank: two banks", 0x404000, 0x400000, 150000},
        {"the pointer below its bank, the mark inside", 0x404000, 0x400000, 100000},
        {"the pointer past the bank: no room, one turn", 0x404000, 0x408020, 100000},
        {"the pointer odd", 0x404000, 0x404001, 90000},
        {"the pointer below SPRITE_RAM: unmapped turns first", 0x404000, 0x3FFF80, 90000},
        {"the bank at the top of sprite RAM", 0x40C000, 0x40C000, 190000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfterFrameEnd got[2];
        for (int stepped = 0; stepped < 2; ++stepped) {
            setup();
            vxm_rig_w32(w_sprite_base, c.base);
            vxm_rig_w32(w_sprite_ptr, c.ptr);
            CPU.sr = 0x20;
            CPU.cycles = F - c.to_mark;
            CPU.next_frame_cycle = F;
            CPU.cycle_limit = F;
            got[stepped] = run_frame_end(stepped != 0);
        }
        expect_same(got[0], got[1]);
    }
    // The whole bank from its start: entries 0-1022 parked (x, y 672 and 16 x 16),
    // entry 1023 left as it was.
    setup();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    ASSERT_EQ(vxm_rig_call(0x05A802), 0);
    for (int i : {0, 1, 511, 1022}) {
        EXPECT_EQ(vxm_rig_r32(0x404000 + 16 * i + 4), 0x02A002A0u) << i;
        EXPECT_EQ(vxm_rig_r16(0x404000 + 16 * i + 8), 0x0101u) << i;
    }
    EXPECT_EQ(vxm_rig_r32(0x404000 + 16 * 1023 + 4), 0u);
    EXPECT_EQ(CPU.a[0], 0x404000u + 16 * 1023);
    EXPECT_EQ(CPU.d[5], CPU.a[0]);
    EXPECT_EQ(CPU.boundary_count, 1022u);
    EXPECT_EQ(CPU.cycles, 20u + 20 + 8 + 12 + 8 + 1022 * kTurn + (kTurn - 10 + 8) + 16);
}
