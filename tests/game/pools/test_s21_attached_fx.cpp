// The attached-effect pool and its handlers of types 0-4: the spawn and its fill with the
// phase, the pass's freeing and handler call, and the handlers' timers, watching, code
// cycles and follow-and-draw on odd frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// TABLE holds one four-byte branch for each type, and the pass jumps to TABLE + 4 x type. Type 2
// therefore enters at 0x04FE38 + 8 = 0x04FE40, the address the handler test looks for.
constexpr uint32_t SPAWN = 0x04FB6E, PASS = 0x04FDF2, TABLE = 0x04FE38;
// The address just past the 40 cells of 32 bytes. A search that finds nothing leaves A0 here, and
// a pass over the whole pool leaves A6 here.
constexpr uint32_t POOL_END = 0x10C976;
constexpr uint32_t DESCRIPTORS = 0x0D4000;   // type t's descriptor at + 16 t
constexpr uint32_t PARENT = POOL_SCRATCH;

uint32_t cell(int i) { return w_attached_fx + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
// The descriptor values depend on the type, so a fill from another type's descriptor shows in the
// comparison. Type 7, for example, has code 0x5070, timer 27, settle count 47 and code step 9.
uint16_t desc_code(uint32_t t) { return (uint16_t)(0x5000 + 0x10 * t); }
uint16_t desc_timer(uint32_t t) { return (uint16_t)(20 + t); }
uint16_t desc_settle(uint32_t t) { return (uint16_t)(40 + t); }
uint16_t desc_step(uint32_t t) { return (uint16_t)(2 + t); }

// Pokes type t's pointer and the eight words behind it. All but the last end up in the cell; the
// last is the code step, which the fill adds once for each phase count.
void descriptor(uint32_t t, uint16_t timer) {
    const uint32_t d = DESCRIPTORS + 16 * t;
    vxm_test_rom_poke32(ATTACHED_FX_DESCRIPTORS + 4 * t, d);
    const uint16_t w[8] = {(uint16_t)(0x0C30 + t), desc_code(t), 0x0101, 0x0020, 0x0040, timer, desc_settle(t), desc_step(t)};
    for (int i = 0; i < 8; ++i) vxm_test_rom_poke16(d + 2 * i, w[i]);
}

// Leaves an empty pool, phase 0 and a live parent at x 0x1000, y 0x2000. It must run before a
// test's own setup, because it writes over the same cells and words.
void begin() {
    pool_begin();
    for (uint32_t t = 0; t < 26; ++t) descriptor(t, desc_timer(t));
    // Only the status word is given as 0; the other words keep the pool pattern, which lets a test
    // recognise a word that the fill did not write.
    for (int i = 0; i < 40; ++i) pool_cell(w_attached_fx, i, {0});
    vxm_rig_w16(w_fx_phase, 0);
    vxm_rig_w8(w_event_flags, 0);
    vxm_rig_w16(PARENT, 0x8000);
    vxm_rig_w16(PARENT + 6, 0x1000);
    vxm_rig_w16(PARENT + 8, 0x2000);
}

// A busy cell of `type` on PARENT: code, timers and reference as given, x and y away from
// the parent so a follow shows.
uint32_t fx(int i, uint16_t type, uint16_t code, uint16_t timer, uint16_t settle, uint16_t ref_y,
            uint32_t offset = 0, uint32_t parent = PARENT) {
    // Bit 15 of the status marks the cell busy and the low bits carry the type. The parent address
    // at +16 and the offset at +20 are longs, split here into two words each.
    return pool_cell(w_attached_fx, i,
                     {(uint16_t)(0x8000 | type), 0x0C30, code, 0x0111, 0x0222, 0x0101, 0x0020, 0x0040,
                      (uint16_t)(parent >> 16), (uint16_t)parent, (uint16_t)(offset >> 16), (uint16_t)offset,
                      ref_y, timer, settle});
}

// The spawn takes the type in D0, the parent's address in D1 and the offset in D2, x in the high
// word and y in the low word. The default offset is not zero, so adding it to the position by
// mistake would show.
int spawn(uint16_t type, uint32_t offset = 0x00100020) {
    CPU.d[0] = type;
    CPU.d[1] = PARENT;
    CPU.d[2] = offset;
    return vxm_rig_call(SPAWN);
}

}  // namespace

TEST(AttachedFxSpawn, FillsTheLowestFreeCell) {
    begin();
    for (int i = 0; i < 3; ++i) fx(i, 2, 0x4110, 0, 0, 0);
    pool_cell(w_attached_fx, 3, {0});   // free, pattern elsewhere
    CPU.d[5] = 0x55555555;
    CPU.d[6] = 0x66666666;
    CPU.d[7] = 0x77777777;
    CPU.a[6] = 0x00123456;
    ASSERT_EQ(spawn(7), 0);
    const uint32_t c = cell(3);
    // x and y are the parent's own 0x1000 and 0x2000, without the offset, which is just stored at
    // +20. The reference at +24 is the parent's y plus 0x800. Phase 0 adds no step, so the code is
    // the descriptor's 0x5070.
    const uint16_t want[15] = {0x8007, 0x0C37, desc_code(7), 0x1000, 0x2000, 0x0101, 0x0020, 0x0040,
                               (uint16_t)(PARENT >> 16), (uint16_t)PARENT, 0x0010, 0x0020, 0x2800,
                               desc_timer(7), desc_settle(7)};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r16(c + 2 * i), want[i]) << "+" << 2 * i;
    EXPECT_EQ(r16(c + 30), pool_pattern(30));
    EXPECT_EQ(r16(cell(4)), 0u);
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_EQ(CPU.a[0], c + 28);
    EXPECT_EQ(CPU.a[1], PARENT);
    EXPECT_EQ(CPU.a[2], DESCRIPTORS + 16 * 7 + 16);
    EXPECT_EQ(CPU.d[0], 0x10000007u);
    EXPECT_EQ(CPU.d[1], PARENT);
    EXPECT_EQ(CPU.d[2], 0x00100020u);
    EXPECT_EQ(CPU.d[3], 0u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, desc_step(7));
    EXPECT_EQ(CPU.d[5], 0x55555555u);
    EXPECT_EQ(CPU.d[6], 0x66666666u);
    EXPECT_EQ(CPU.d[7], 0x77777777u);
    EXPECT_EQ(CPU.a[6], 0x00123456u);
    EXPECT_EQ(r16(w_fx_phase), 1u);
}

TEST(AttachedFxSpawn, FullPoolWritesNothing) {
    begin();
    // The phase starts at 2 and must still be 2 at the end: a spawn that finds no free cell does
    // not advance it.
    vxm_rig_w16(w_fx_phase, 2);
    for (int i = 0; i < 40; ++i) fx(i, 1, 0x4000, 5, 0, 0);
    ASSERT_EQ(spawn(3), 0);
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_TRUE(CPU.flag_x);
    EXPECT_TRUE(CPU.flag_n);
    EXPECT_FALSE(CPU.flag_z);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.a[0], POOL_END);
    EXPECT_EQ(r16(w_fx_phase), 2u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(r16(cell(i)), 0x8001u);
        EXPECT_EQ(r16(cell(i) + 4), 0x4000u);
        EXPECT_EQ(r16(cell(i) + 26), 5u);
    }
}

TEST(AttachedFxSpawn, PhaseStaggersSuccessiveFills) {
    begin();
    // The phase counts 0 to 3 and wraps, so the fifth spawn adds nothing again. The fourth, of
    // type 3, gets 0x5030 + 3 x 5 = 0x503F.
    const uint16_t steps[5] = {0, 1, 2, 3, 0};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(spawn((uint16_t)k), 0);
        EXPECT_EQ(r16(cell(k) + 4), (uint16_t)(desc_code(k) + steps[k] * desc_step(k)));
        EXPECT_EQ(r16(w_fx_phase), (uint16_t)((k + 1) & 3));
        // The phase loop's branch back is a check point, one per code step added.
        if (steps[k] != 0) { EXPECT_EQ(CPU.loop_pc, 0x04FBD4u); }
    }
}

// At phase 1 the loop adds one code step; at its BRA back the interrupt finds A0 at the
// cell's +28 (the code at -24), D4 the step, D0 counted down to 0 and the SUBQ.W's
// flags stacked: Z set, N, V, C and X clear.
TEST(AttachedFxSpawn, PhaseLoopsCheckPointStacksTheCountsFlags) {
    begin();
    vxm_rig_w16(w_fx_phase, 1);
    vxm_rig_interrupt_at(0x04FBD4);
    ASSERT_EQ(spawn(1), 0);
    ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
    const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
    EXPECT_EQ(i.a[0], cell(0) + 28);
    EXPECT_EQ(i.d[4] & 0xFFFF, desc_step(1));
    EXPECT_EQ(i.d[0] & 0xFFFF, 0u);
    EXPECT_EQ(i.sr, 0x2004u);
    EXPECT_EQ(r16(cell(0) + 4), (uint16_t)(desc_code(1) + desc_step(1)));
}

TEST(AttachedFxSpawn, ReferenceWrapsAt16Bits) {
    begin();
    // 0xF800 + 0x0800 is 0x10000, which leaves 0 in the 16-bit reference.
    vxm_rig_w16(PARENT + 8, 0xF800);
    ASSERT_EQ(spawn(0), 0);
    EXPECT_EQ(r16(cell(0) + 24), 0u);
}

TEST(AttachedFxPass, FreesCellsOfGoneParentsWithoutTheirHandler) {
    struct Case {
        uint16_t parent_status;
        uint8_t events;
        bool freed;
    };
    // A cell stays only if its parent has status bit 15 set and bit 7 clear and the event byte has
    // bit 7 clear. The last case sets bits 0 to 6 of both to show that they do not matter.
    const Case cases[] = {{0x0000, 0, true}, {0x8080, 0, true}, {0x7FFF, 0, true},
                          {0x8000, 0x80, true}, {0x807F, 0x7F, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.parent_status << " " << (int)c.events);
        begin();
        vxm_rig_w16(PARENT, c.parent_status);
        vxm_rig_w8(w_event_flags, c.events);
        const uint32_t f = fx(0, 2, 0x4110, 9, 0, 0x3000);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {1, 0x0040, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), c.freed ? 0u : 0x8002u);
        // A kept type 2 cell takes one code step of 12 on this odd frame, 0x4110 to 0x411C, and
        // its reference scrolls by 0x40, 0x3000 to 0x2FC0. A freed cell loses its status, while
        // its code, reference and timer stay.
        EXPECT_EQ(r16(f + 4), c.freed ? 0x4110u : 0x411Cu);
        EXPECT_EQ(r16(f + 24), c.freed ? 0x3000u : 0x2FC0u);
        EXPECT_EQ(r16(f + 26), 9u);
        EXPECT_EQ(vxm_rig_entry_calls(0x04FF0C), c.freed ? 0 : 1);
        EXPECT_EQ(p.staging_b.size(), c.freed ? 0u : 1u);
    }
}

TEST(AttachedFxPass, HandlerGetsTheCellItsParentAndTheCount) {
    begin();
    // This cell has a parent of its own with status 0x8123, so A0 and D1 at the handler's entry
    // show that both come from the cell's parent address and not from PARENT.
    const uint32_t f = fx(0, 2, 0x4110, 0, 0, 0, 0, POOL_SCRATCH + 0x40);
    vxm_rig_w16(POOL_SCRATCH + 0x40, 0x8123);
    fx(5, 26, 0x4000, 7, 0, 0);   // type 26 lands on type 0's handler itself
    vxm_rig_trace_entries(true);
    const PoolPass p = pool_pass(PASS, {0, 0, 0});
    ASSERT_EQ(p.stop, 0);
    bool seen = false;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address != 0x04FE40) continue;
        seen = true;
        EXPECT_EQ(e.a[6], f);
        EXPECT_EQ(e.a[0], POOL_SCRATCH + 0x40);
        EXPECT_EQ(e.d[0] & 0xFFFF, 8u);
        EXPECT_EQ(e.d[1] & 0xFFFF, 0x8123u);
        // The pass counts the 40 cells from 39 down to -1, so the first cell sees 39 and the
        // branch back is taken 39 times.
        EXPECT_EQ(e.d[7] & 0xFFFF, 39u);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(vxm_rig_returns_of(0x04FE40), std::vector<uint32_t>{0x04FE2E});
    // 26 x 4 = 0x68 past the table's start is 0x04FEA0, so cell 5 runs type 0's handler without
    // passing through type 0's table entry, and its timer goes from 7 to 6.
    EXPECT_EQ(vxm_rig_entry_calls(0x04FEA0), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x04FE38), 0);
    EXPECT_EQ(r16(cell(5) + 26), 6u);
    EXPECT_EQ(CPU.a[6], POOL_END);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(p.check_points, 39u);   // the loop's branch back
}

TEST(AttachedFxPass, TypePastTheTableStops) {
    begin();
    // 27 x 4 = 0x6C past the table's start gives 0x04FEA4, four bytes into type 0's handler. That
    // address is not an entry, so the call stops there.
    fx(0, 27, 0x4000, 7, 0, 0);
    const PoolPass p = pool_pass(PASS, {0, 0, 0});
    EXPECT_EQ(p.stop, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x04FEA4u);
}

TEST(AttachedFxPass, FortyLiveCellsInOneCall) {
    begin();
    // Eight cells of each type from 0 to 4. Timer 100 and settle count 5 keep them all in their
    // type, so all 40 are drawn on this odd frame.
    for (int i = 0; i < 40; ++i) fx(i, (uint16_t)(i % 5), 0x4000, 100, 5, 0x2800);
    const uint32_t a7 = CPU.a[7];
    const int32_t top = CPU.shadow_top;
    vxm_rig_trace_entries(true);
    const PoolPass p = pool_pass(PASS, {1, 0, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(CPU.a[7], a7);
    EXPECT_EQ(CPU.shadow_top, top);
    const uint32_t handlers[5] = {0x04FEA0, 0x04FED6, 0x04FF0C, 0x04FF30, 0x04FF9E};
    for (uint32_t h : handlers) EXPECT_EQ(vxm_rig_entry_calls(h), 8) << std::hex << h;
    EXPECT_EQ(p.staging_b.size(), 40u);
}

TEST(AttachedFxHandlers, FollowAndDrawOnOddFramesOnly) {
    struct Case {
        uint16_t type;
        uint16_t frame;
        uint32_t offset;
        uint16_t code, want_code;
        uint16_t timer, want_timer;
        uint16_t settle, want_settle;
        bool drawn;
        uint16_t want_x, want_y;
    };
    // On even frames only the counts move. On odd frames the cell takes the parent's position plus
    // the offset, so a y offset of 0xFFC0 gives 0x2000 - 0x40 = 0x1FC0, and the code steps. It
    // wraps on an exact match only: 0x40CC goes back to 0x40C0, but 0x40CD goes on to 0x40D1. Type
    // 2's timer does not run.
    const Case cases[] = {
        {0, 0, 0, 0x40C0, 0x40C0, 9, 8, 0, 0, false, 0x0111, 0x0222},
        {1, 2, 0, 0x40E0, 0x40E0, 9, 8, 0, 0, false, 0x0111, 0x0222},
        {2, 4, 0, 0x4110, 0x4110, 9, 9, 0, 0, false, 0x0111, 0x0222},
        {3, 6, 0, 0x40D0, 0x40D0, 9, 8, 3, 2, false, 0x0111, 0x0222},
        {4, 8, 0, 0x40F8, 0x40F8, 9, 8, 3, 2, false, 0x0111, 0x0222},
        {0, 1, 0, 0x40C0, 0x40C4, 9, 8, 0, 0, true, 0x1000, 0x2000},
        {0, 1, 0x0010FFC0, 0x40CC, 0x40C0, 9, 8, 0, 0, true, 0x1010, 0x1FC0},
        {1, 3, 0x0010FFC0, 0x40F2, 0x40E0, 9, 8, 0, 0, true, 0x1010, 0x1FC0},
        {2, 5, 0, 0x4164, 0x4110, 9, 9, 0, 0, true, 0x1000, 0x2000},
        {2, 5, 0, 0x4158, 0x4164, 9, 9, 0, 0, true, 0x1000, 0x2000},
        {3, 7, 0, 0x40DC, 0x40D0, 9, 8, 3, 2, true, 0x1000, 0x2000},
        {4, 9, 0, 0x410A, 0x40F8, 9, 8, 3, 2, true, 0x1000, 0x2000},
        {0, 1, 0, 0x40C1, 0x40C5, 9, 8, 0, 0, true, 0x1000, 0x2000},   // off the grid: no wrap
        {0, 1, 0, 0x40CD, 0x40D1, 9, 8, 0, 0, true, 0x1000, 0x2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " frame " << c.frame << std::hex << " code " << c.code);
        begin();
        const uint32_t f = fx(0, c.type, c.code, c.timer, c.settle, 0x2800, c.offset);
        const PoolPass p = pool_pass(PASS, {c.frame, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), 0x8000u | c.type);
        EXPECT_EQ(r16(f + 4), c.want_code);
        EXPECT_EQ(r16(f + 26), c.want_timer);
        EXPECT_EQ(r16(f + 28), c.want_settle);
        EXPECT_EQ(r16(f + 6), c.want_x);
        EXPECT_EQ(r16(f + 8), c.want_y);
        ASSERT_EQ(p.staging_b.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const uint16_t want[8] = {0x8000, 0x0C30, c.want_code, c.want_x, c.want_y, 0x0101, 0x0020, 0x0040};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << i;
            // One record of eight words takes 16 bytes; the staging pointer stands right behind
            // it, on a zero word.
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), 0x40E010u);
            EXPECT_EQ(r16(0x40E010), 0u);
        }
    }
}

TEST(AttachedFxHandlers, TimedTypesTurnIntoTheNext) {
    struct Case {
        uint16_t type, timer;
        uint16_t want_type, want_timer;
    };
    // Timer 1 runs out on the first frame: refilled (type 1's descriptor timer), undrawn.
    const Case cases[] = {{0, 1, 1, desc_timer(1)}, {1, 1, 2, desc_timer(2)}, {0, 0, 0, 0xFFFF}, {0, 2, 0, 1}};
    // It is the step from 1 to 0 that turns a cell into the next type. A timer that is already 0
    // wraps to 0xFFFF and the cell keeps its type.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.timer);
        begin();
        vxm_rig_w16(w_fx_phase, 1);
        const uint32_t f = fx(0, c.type, 0x40C0, c.timer, 0, 0x2800, 0x00100020);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), 0x8000u | c.want_type);
        EXPECT_EQ(r16(f + 26), c.want_timer);
        const bool changed = c.want_type != c.type;
        EXPECT_EQ(p.staging_b.size(), changed ? 0u : 1u);
        if (changed) {
            EXPECT_EQ(r16(f + 4), (uint16_t)(desc_code(c.want_type) + desc_step(c.want_type)));   // phase 1
            EXPECT_EQ(r16(f + 6), 0x1000u);   // the parent's raw position, no offset
            EXPECT_EQ(r16(f + 8), 0x2000u);
            EXPECT_EQ(vxm_rig_r32(f + 20), 0x00100020u);
            EXPECT_EQ(r16(f + 28), desc_settle(c.want_type));
            EXPECT_EQ(r16(w_fx_phase), 2u);
            EXPECT_EQ(r16(f + 30), pool_pattern(30));
        }
    }
}

TEST(AttachedFxHandlers, WatchingTypesOutcomes) {
    struct Case {
        uint16_t base;
        uint16_t settle;
        uint16_t parent_y;    // against ref_y 0x2800: parent y + 0x800
        uint16_t timer;
        uint16_t want_type, want_timer;
    };
    // While the settle count runs, the reference is taken anew and a height difference changes
    // nothing. At settle count 0 the parent's y + 0x800 is compared with the reference: equal
    // keeps the type, lower adds 3, higher adds 6, and a timer running out in the same pass adds 1
    // more. Parent y 0x1FFF gives 0x27FF, below 0x2800, so with timer 1 type 3 becomes 3 + 3 + 1 =
    // 7. After a height change the timer keeps its value from before the pass, unless that was 0.
    const Case cases[] = {
        {3, 4, 0x1000, 9, 3, 8}, {3, 0, 0x2000, 9, 3, 8},                   // settling, or equal
        {3, 4, 0x1000, 1, 4, desc_timer(4)}, {3, 0, 0x2000, 1, 4, desc_timer(4)},
        {3, 0, 0x1FFF, 9, 6, 9}, {3, 0, 0x2001, 9, 9, 9},                   // lower, higher
        {3, 0, 0x1FFF, 0, 6, desc_timer(6)},                                // timer 0 before: the descriptor's
        {3, 0, 0x1FFF, 1, 7, 1}, {3, 0, 0x2001, 1, 10, 1},                  // and the timer runs out
        {4, 4, 0x1000, 9, 4, 8}, {4, 0, 0x2000, 1, 5, desc_timer(5)},
        {4, 0, 0x1FFF, 9, 7, 9}, {4, 0, 0x2001, 9, 10, 9},
        {4, 0, 0x1FFF, 1, 8, 1}, {4, 0, 0x2001, 1, 11, 1},
    };
    for (const Case& c : cases) {
        for (uint16_t frame : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.base << " settle " << c.settle << std::hex << " y " << c.parent_y
                                            << " timer " << c.timer << " frame " << frame);
            begin();
            vxm_rig_w16(PARENT + 8, c.parent_y);
            const uint32_t f = fx(0, c.base, c.base == 3 ? 0x40D0 : 0x40F8, c.timer, c.settle, 0x2800);
            const PoolPass p = pool_pass(PASS, {frame, 0, 0});
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(r16(f), 0x8000u | c.want_type);
            EXPECT_EQ(r16(f + 26), c.want_timer);
            const bool changed = c.want_type != c.base;
            if (changed) {
                EXPECT_EQ(r16(f + 28), desc_settle(c.want_type));
                EXPECT_EQ(r16(f + 24), (uint16_t)(c.parent_y + 0x800));
            } else if (c.settle != 0) {
                EXPECT_EQ(r16(f + 28), c.settle - 1);
                EXPECT_EQ(r16(f + 24), (uint16_t)(c.parent_y + 0x800));   // the reference follows
            }
            // The type changes on either kind of frame, but a cell that changed is not drawn in
            // that pass, even on an odd frame.
            EXPECT_EQ(p.staging_b.size(), !changed && frame == 1 ? 1u : 0u);
        }
    }
}

TEST(AttachedFxHandlers, WatchingFollowsTheScrollWithTheParent) {
    begin();
    // With settle count 0 the heights are compared on each frame. The scroll delta has to come off
    // the reference first; otherwise the first frame would compare 0x27D0 with 0x2800 and turn the
    // cell into type 6.
    const uint32_t f = fx(0, 3, 0x40D0, 50, 0, 0x2800);
    uint16_t y = 0x2000;
    for (uint16_t frame = 0; frame < 10; ++frame) {
        y = (uint16_t)(y - 0x30);   // a world-fixed parent moves by -delta each frame
        vxm_rig_w16(PARENT + 8, y);
        const PoolPass p = pool_pass(PASS, {frame, 0x30, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), 0x8003u) << frame;
    }
    EXPECT_EQ(r16(f + 24), (uint16_t)(0x2800 - 10 * 0x30));
    EXPECT_EQ(r16(f + 26), 40u);
}
