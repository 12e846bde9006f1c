// The main loop's free task slots passed in one step: how many turns, and the state the
// last of them leaves, against the cycle limit and the slots in use.
#include <gtest/gtest.h>

#include "s03_free_slots.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {
int watched;
void watch(uint32_t, int, uint32_t) { ++watched; }

// The 61 slots free but `busy` (-1: none), the scan starting at `first`, 1000 cycles run;
// D0's high word and A5 marked to show what the scan leaves alone.
void set_up_slots(uint32_t first, int busy) {
    vxm_rig_reset();
    for (uint32_t s = 0; s < 61; ++s) vxm_rig_w16(w_task_records + 64 * s, s == (uint32_t)busy ? 0x8000 : 0x4000);
    vxm_rig_w16(w_task_index, first);
    CPU.d[0] = 0xABCD0000 | first;
    CPU.a[5] = 0x00123456;
    CPU.cycles = 1000;
}
}  // namespace

// A free slot's turn costs 110 cycles (LSL.W #6 18, LEA abs.L 12, ADDA.W 8, TST.W 8, BPL
// taken 10, ADDQ.W abs.L 20, MOVE.W abs.L 16, CMPI.W 8, BNE taken 10). After n turns from
// slot i: D0.w = w_task_index = i + n, A5 at slot i + n - 1, and the CMPI of i + n against
// 61 leaves N and C set; the ADDQ's X is clear.
TEST(FreeTaskSlots, TheRunUpToASlotInUseTheLastSlotOrTheLimit) {
    struct Case {
        const char* what;
        uint32_t first;
        int busy;           // the first slot in use from `first` on (-1: none)
        uint64_t limit;     // cycles from now to the limit (0: far away)
        bool watch;
        uint32_t turns;
        bool shortcuts_off = false;   // VXM_NO_SHORTCUTS: the scan runs as written
    };
    const Case cases[] = {
        {"up to the slot in use", 0, 5, 0, false, 5},
        {"up to slot 60, which runs as written", 10, -1, 0, false, 50},
        // The slots after the first are looked at in groups of eight: the slot in use as the
        // last of a group, the first of the next, or deep in a later one.
        {"up to the eighth slot after the first", 0, 8, 0, false, 8},
        {"up to the ninth slot after the first", 0, 9, 0, false, 9},
        {"up to slot 17 from slot 1", 1, 17, 0, false, 16},
        {"up to slot 44 from slot 20", 20, 44, 0, false, 24},
        {"the 13th turn's check point reaches the limit exactly", 0, 40, 13 * 110, false, 12},
        {"the third turn's check point reaches the limit exactly", 0, -1, 3 * 110, false, 2},
        {"the first turn's check point is one cycle past the limit", 0, -1, 109, false, 0},
        {"a write watch sees every index write", 0, -1, 0, true, 0},
        {"slot 60: its BNE falls through", 60, -1, 0, false, 0},
        {"the first slot in use", 3, 3, 0, false, 0},
        {"the shortcuts off", 0, 5, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_slots(c.first, c.busy);
        CPU.cycle_limit = c.limit ? 1000 + c.limit : 1000000;
        CPU.boundary_count = 7;
        CPU.loop_pc = 0;
        watched = 0;
        if (c.watch) vxm_bus_set_write_watch(watch);
        vxm_test_set_no_shortcuts(c.shortcuts_off);
        const uint32_t n = vxm_s03::free_slots_in_one_step();
        vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(watched, 0);
        ASSERT_EQ(n, c.turns);
        if (n == 0) {
            EXPECT_EQ(CPU.d[0], 0xABCD0000 | c.first);
            EXPECT_EQ(CPU.a[5], 0x00123456u);
            EXPECT_EQ(vxm_rig_r16(w_task_index), c.first);
            EXPECT_EQ(CPU.cycles, 1000u);
            EXPECT_EQ(CPU.boundary_count, 7u);
            continue;
        }
        EXPECT_EQ(CPU.d[0], 0xABCD0000 | (c.first + n));
        EXPECT_EQ(vxm_rig_r16(w_task_index), c.first + n);
        EXPECT_EQ(CPU.a[5], w_task_records + 64 * (c.first + n - 1));
        EXPECT_EQ(CPU.cycles, 1000 + 110 * (uint64_t)n);
        EXPECT_EQ(CPU.boundary_count, 7 + (uint64_t)n);
        EXPECT_EQ(CPU.loop_pc, 0x000ADCu);
        EXPECT_EQ(vxm_sr_word() & 0x1F, 0x09u);   // N and C
    }
}

// The slot's turn reads the high byte of the status word at A5: the same byte from work
// RAM for the 61 records as through the bus for any other address (past the last
// record, or in the program ROM, where an index of 512 or more puts A5).
TEST(FreeTaskSlots, StatusHighByteOfARecordOrOfAnyOtherAddress) {
    vxm_rig_reset();
    vxm_rig_w16(w_task_records, 0xC0AA);
    vxm_rig_w16(w_task_records + 64 * 60, 0x8055);
    vxm_rig_w16(w_task_records + 64 * 61, 0x4133);
    vxm_test_rom_poke16(0x0F8002, 0x7E22);
    struct Case {
        uint32_t a5, high;
    };
    const Case cases[] = {{w_task_records, 0xC0}, {w_task_records + 64 * 60, 0x80},
                          {w_task_records + 64 * 61, 0x41}, {0x0F8002, 0x7E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a5);
        EXPECT_EQ(vxm_s03::slot_status_high(c.a5, true), c.high);
        EXPECT_EQ(vxm_s03::slot_status_high(c.a5, false), c.high);
    }
}

// The free slots' turns one by one, as the shortcuts off run them: from slot `first` up to
// the first slot in use, or through the last slot's BNE (8 cycles where a taken one costs
// 10, and no check point). Every other turn costs 110 cycles and ends in a check point at
// 0x000ADC; an interrupt there (44 cycles) finds D0.w at the next slot, A5 at the slot just
// passed and the CMPI's flags of the next slot against 61, N and C, with the ADDQ's X
// clear (it was set before). After the last turn D0.w and the index word hold the next
// slot and the flags are those of its CMPI (Z alone for slot 61). A write watch leaves
// every turn to the scan as written, which its watch then sees.
TEST(FreeTaskSlots, TurnByTurnWithRegistersAndFlagsAtEveryCheckPointThatRunsTheBoundary) {
    struct Case {
        const char* what;
        uint32_t first;
        int busy;        // the first slot in use from `first` on (-1: none)
        int irq;         // the check point that the interrupt comes at (0: none)
        bool watch;
        uint32_t turns;  // expected
        bool through;
        uint32_t flags;  // expected X N Z V C after the last turn
    };
    const Case cases[] = {
        {"up to the slot in use", 2, 9, 0, false, 7, false, 0x09},
        {"through the last slot", 50, -1, 0, false, 11, true, 0x04},
        {"slot 60 alone", 60, -1, 0, false, 1, true, 0x04},
        {"an interrupt at the third check point", 2, 9, 3, false, 7, false, 0x09},
        {"an interrupt at the last check point, slot 59's", 50, -1, 10, false, 11, true, 0x04},
        {"the first slot in use", 4, 4, 0, false, 0, false, 0},
        {"a write watch", 0, -1, 0, true, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_up_slots(c.first, c.busy);
        CPU.cycle_limit = CPU.next_frame_cycle = 1000000;
        CPU.boundary_count = 7;
        vxm_sr_split(0x2010);   // X set: the ADDQ clears it
        if (c.irq) vxm_rig_interrupt_at(0x000ADC, c.irq);
        watched = 0;
        if (c.watch) vxm_bus_set_write_watch(watch);
        const bool through = vxm_s03::free_slots_stepped();
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(watched, 0);
        EXPECT_EQ(through, c.through);
        const uint32_t next = c.first + c.turns;
        EXPECT_EQ(CPU.d[0], 0xABCD0000 | next);
        EXPECT_EQ(vxm_rig_r16(w_task_index), next);
        EXPECT_EQ(CPU.a[5], c.turns ? w_task_records + 64 * (next - 1) : 0x00123456u);
        EXPECT_EQ(CPU.cycles, 1000 + 110 * (uint64_t)c.turns - (c.through ? 2 : 0) + (c.irq ? 44 : 0));
        EXPECT_EQ(CPU.boundary_count, 7 + (uint64_t)c.turns - (c.through ? 1 : 0));
        if (c.turns) {
            EXPECT_EQ(vxm_sr_word() & 0x1F, c.flags);
        }
        if (c.irq) {
            ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
            const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
            EXPECT_EQ(i.loop_pc, 0x000ADCu);
            EXPECT_EQ(i.d[0], 0xABCD0000 | (c.first + c.irq));
            EXPECT_EQ(i.a[5], w_task_records + 64 * (c.first + c.irq - 1));
            EXPECT_EQ(i.sr & 0x1F, 0x09u);
        }
    }
}
