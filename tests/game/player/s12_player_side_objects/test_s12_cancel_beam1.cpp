// Bullet-cancel state 1 through its table entry: the first run, the start-up, the
// firing timeline with its steps and end, the segment moves before and after the column
// is laid, the lay-out's stops, the head, muzzle and impact around a target, and the
// owner's anchor.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ENTRY = 0x00AD6C, HANDLER = 0x00B3FA, PART_STEP = 0x00D7E4;
constexpr uint32_t SLOT56 = 0x100E02, REC0 = 0x10C976, P1 = 0x102C8C;
constexpr uint32_t ANCHOR1 = 0x102D12, ANCHOR2 = 0x102D52, DX1 = 0x10E87C, DX2 = 0x10E87E;
constexpr uint32_t TEMPLATE = 0x00B90A, STEPS = 0x00B50E, FIRING = 0x00BA58;
constexpr uint32_t PRECOLUMN = 0x00BC38, COLUMN = 0x00BC98;
constexpr uint32_t STARTUP = 0x0E0000, HEADL = 0x0E1000, MUZZLEL = 0x0E2000, IMPACTL = 0x0E3000;
constexpr uint32_t BLOCKER = 0x1017B6, REACH = 0x1017B4;
constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t HEAD = 42, MUZZLE = 43, IMPACT = 44;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t rec(uint32_t n) { return REC0 + 32 * n; }

void frame16(uint32_t at, uint32_t code, uint32_t tag) {
    vxm_test_rom_poke16(at, code);
    vxm_test_rom_poke16(at + 2, 0x0100 | (tag & 0xFF));
    vxm_test_rom_poke32(at + 4, 0x11110000 | tag);
    vxm_test_rom_poke32(at + 8, 0x22220000 | tag);
    vxm_test_rom_poke32(at + 12, 0x33330000 | tag);
}

// The ROM of state 1: lists whose codes name the frame they come from.
//   start-up 0x01nn, firing 0x02nn, head 0x03nn, muzzle 0x04nn, impact 0x05nn (16 frames
//   each); pre-column frames 0x6000 + offset, column entries 0x7000 + offset.
void rom_tables() {
    for (uint32_t i = 0; i < 16; ++i) {
        frame16(STARTUP + 16 * i, 0x0100 + i, i);
        frame16(FIRING + 16 * i, 0x0200 + i, 0x20 + i);
        vxm_test_rom_poke16(HEADL + 8 * i, 0x0300 + i);
        vxm_test_rom_poke16(HEADL + 8 * i + 2, 0x0606);
        vxm_test_rom_poke32(HEADL + 8 * i + 4, 0x44440000 | i);
        frame16(MUZZLEL + 16 * i, 0x0400 + i, 0x40 + i);
        frame16(IMPACTL + 16 * i, 0x0500 + i, 0x50 + i);
    }
    for (uint32_t off = 0; off < 192; off += 8) {
        vxm_test_rom_poke16(PRECOLUMN + off, 0x6000 + off);
        vxm_test_rom_poke16(PRECOLUMN + off + 2, 0x0203);
        vxm_test_rom_poke32(PRECOLUMN + off + 4, 0x66660000 | off);
    }
    // The column's blocks from block 1 on: block 0 is never laid (the first step already
    // moves the pointer on) and overlaps the last four pre-column sets.
    for (uint32_t off = 96; off < 96 * 4; off += 12) {
        vxm_test_rom_poke16(COLUMN + off, 0x7000 + off);
        vxm_test_rom_poke16(COLUMN + off + 2, 0x0204);
        vxm_test_rom_poke32(COLUMN + off + 4, 0x77770000 | off);
        vxm_test_rom_poke32(COLUMN + off + 8, 0x0B000000 | off);
    }
    // Step entries: the first word equals the loop-end code 0x0C00 (no change).
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_rom_poke16(STEPS + 8 * i, 0x0C00);
        vxm_test_rom_poke16(STEPS + 8 * i + 2, 0x0D00 + i);
        vxm_test_rom_poke16(STEPS + 8 * i + 4, 0x0E00 + i);
        vxm_test_rom_poke16(STEPS + 8 * i + 6, 0x0F00 + i);
    }
    for (uint32_t i = 0; i < 12; ++i) vxm_test_rom_poke8(CANCEL_WOBBLE + i, 0);   // no wobble
}

// The 94-byte template: start-up of `startup` frames, step index `steps`; head, muzzle
// and impact hidden.
void rom_template(uint32_t startup, uint32_t steps) {
    const uint32_t t = TEMPLATE;
    vxm_test_rom_poke32(t, 0x0A0B0C0D);
    vxm_test_rom_poke16(t + 4, 0x0909);
    const uint32_t longs[8] = {0x01020304, 0x05060708, 0x090A0B0C, STARTUP, 0x0C000000 | startup,
                               0x5A5A0000 | steps, 0x00DEAD00, 0x00BEEF00};
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke32(t + 6 + 4 * i, longs[i]);
    // For player 1 the template's pointers stand: the test template points at player 1.
    vxm_test_rom_poke32(t + 6 + 24, ANCHOR1);
    vxm_test_rom_poke32(t + 6 + 28, DX1);
    const uint32_t five[5] = {0x00000010, FIRING, HEADL, MUZZLEL, IMPACTL};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke32(t + 38 + 4 * i, five[i]);
    const uint32_t parts[3][3] = {{0x83000631, HEADL, 0x0D000000}, {0x83000632, MUZZLEL, 0x0E000000},
                                  {0x83000633, IMPACTL, 0x0F000000}};
    for (uint32_t p = 0; p < 3; ++p)
        for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke32(t + 58 + 12 * p + 4 * i, parts[p][i]);
}

void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    rom_tables();
    vxm_rig_w32(ANCHOR1, 0x10002000);
    vxm_rig_w32(ANCHOR2, 0x18002800);
}

int frame() {
    CPU.a[5] = SLOT56;
    CPU.a[6] = REC0;
    return vxm_rig_call(ENTRY);
}

// A firing controller set by hand (player 1, sub-record at 0x1000, 0x2000): step timer
// 50, the head done and hidden, muzzle shown, impact hidden and never shown.
void firing(bool column) {
    vxm_rig_w16(REC0, column ? 0x8D01 : 0x8501);
    vxm_rig_w32(REC0 + 24, FIRING);
    vxm_rig_w16(REC0 + 28, 0x0C00);
    vxm_rig_w16(REC0 + 34, 16);
    vxm_rig_w32(REC0 + 36, ANCHOR1);
    vxm_rig_w32(REC0 + 40, DX1);
    vxm_rig_w16(REC0 + 44, 0);
    vxm_rig_w16(REC0 + 46, 16);
    vxm_rig_w32(REC0 + 48, FIRING);
    vxm_rig_w32(REC0 + 52, HEADL);
    vxm_rig_w32(REC0 + 56, MUZZLEL);
    vxm_rig_w32(REC0 + 60, IMPACTL);
    vxm_rig_w16(SLOT56 + 62, 50);
    vxm_rig_w32(SLOT56 + 58, COLUMN + 96);
    vxm_rig_w16(rec(HEAD), 0x8300);
    vxm_rig_w16(rec(HEAD) + 30, 1);
    vxm_rig_w32(rec(HEAD) + 24, HEADL);
    vxm_rig_w16(rec(MUZZLE), 0x8100);
    vxm_rig_w32(rec(MUZZLE) + 24, MUZZLEL);
    vxm_rig_w16(rec(IMPACT), 0x8300);
    vxm_rig_w32(rec(IMPACT) + 24, IMPACTL);
}

void segment(uint32_t n, uint32_t x, uint32_t from) {
    vxm_rig_w16(rec(n), 0x8100);
    vxm_rig_w16(rec(n) + 6, x);
    vxm_rig_w32(rec(n) + 24, from);
}

// The first entry of the part step in this frame's trace, with the stack as it was at
// the handler's entry: a branch, no return address of its own.
void expect_part_step_by_branch() {
    const auto& log = vxm_rig_entry_log();
    uint32_t entry_sp = 0, step_sp = 0;
    int steps = 0;
    for (const auto& e : log) {
        if (e.address == ENTRY && !entry_sp) entry_sp = e.a[7];
        if (e.address == PART_STEP) {
            ++steps;
            step_sp = e.a[7];
        }
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(step_sp, entry_sp);
}

}  // namespace

TEST(CancelBeam1, EntryCostsItsBranchMore) {
    uint64_t cost[2];
    for (int via_entry = 0; via_entry < 2; ++via_entry) {
        begin();
        firing(false);
        CPU.a[5] = SLOT56;
        CPU.a[6] = REC0;
        ASSERT_EQ(vxm_rig_call(via_entry ? ENTRY : HANDLER), 0);
        cost[via_entry] = CPU.cycles;
        EXPECT_EQ(r16(SLOT56 + 62), 49u);
    }
    EXPECT_EQ(cost[1], cost[0] + 10);
}

TEST(CancelBeam1, FirstFrameCopiesTheTemplateAndRunsOnlyThePartStep) {
    begin();
    rom_template(3, 16);
    vxm_rig_w16(REC0, 0x8001);
    vxm_rig_w16(w_fx_variant1, 0x1234);
    vxm_rig_w16(ANCHOR1 + 50, 38);   // sliding: the wobble index stays as set
    vxm_rig_w16(rec(2), 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(), 0);
    expect_part_step_by_branch();
    EXPECT_EQ(r16(REC0), 0x8101u);
    EXPECT_EQ(r32(REC0 + 2), 0x0A0B0C0Du);
    EXPECT_EQ(r32(REC0 + 6), 0x10002000u);
    EXPECT_EQ(r16(REC0 + 10), 0x0909u);
    EXPECT_EQ(r32(REC0 + 12), 0x01020304u);
    EXPECT_EQ(r32(REC0 + 24), STARTUP);
    EXPECT_EQ(r16(REC0 + 30), 3u);
    EXPECT_EQ(r16(REC0 + 34), 16u);
    EXPECT_EQ(r32(REC0 + 36), ANCHOR1);
    EXPECT_EQ(r32(REC0 + 40), DX1);
    EXPECT_EQ(r32(REC0 + 44), 0x00000010u);
    EXPECT_EQ(r32(REC0 + 60), IMPACTL);
    EXPECT_EQ(r32(rec(HEAD)), 0x83000631u);
    EXPECT_EQ(r32(rec(HEAD) + 24), HEADL);
    EXPECT_EQ(r16(rec(HEAD) + 28), 0x0D00u);
    EXPECT_EQ(r32(rec(IMPACT)), 0x83000633u);
    EXPECT_EQ(r16(rec(IMPACT) + 28), 0x0F00u);
    EXPECT_EQ(r16(SLOT56 + 52), 8u);
    EXPECT_EQ(r32(SLOT56 + 58), COLUMN);
    EXPECT_EQ(r16(SLOT56 + 62), 90u);
    EXPECT_EQ(r16(w_fx_variant1), 0u);
    EXPECT_EQ(r16(rec(2)), 0u);
    EXPECT_EQ(r32(w_sprite_ptr), SPRITES + 16);   // the sub-record, drawn by the part step
    EXPECT_EQ(CPU.a[5], SLOT56);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(CancelBeam1, PlayerTwoTakesItsOwnPointers) {
    begin();
    rom_template(3, 16);
    vxm_rig_w16(REC0, 0x8081);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r32(REC0 + 36), ANCHOR2);
    EXPECT_EQ(r32(REC0 + 40), DX2);
    EXPECT_EQ(r32(REC0 + 6), 0x18002800u);
    EXPECT_EQ(r32(REC0 + 44), 0x00000010u);   // the five longs after them still from ROM
}

TEST(CancelBeam1, TimelineFromTheStartToTheEnd) {
    begin();
    rom_template(3, 16);
    vxm_rig_w8(P1, 0x80);
    vxm_rig_w16(REC0, 0x8001);
    ASSERT_EQ(frame(), 0);
    // Frames 2-4: start-up.
    for (uint32_t f = 2; f <= 4; ++f) {
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(), 0);
        expect_part_step_by_branch();
        vxm_rig_trace_entries(false);
        EXPECT_EQ(r16(REC0 + 4), 0x0100u + f - 2);
        EXPECT_EQ(r32(REC0 + 20), 0x33330000u + f - 2);
        EXPECT_EQ(r16(rec(2)), 0u);
        EXPECT_EQ(r16(rec(HEAD)) >> 8, f < 4 ? 0x83u : 0x81u);
    }
    EXPECT_EQ(r8(REC0), 0x85u);
    EXPECT_EQ(r32(REC0 + 24), FIRING);
    EXPECT_EQ(r32(rec(HEAD) + 6), 0x16002000u);
    EXPECT_EQ(r16(rec(HEAD) + 4), 0x0D00u);
    EXPECT_EQ(r16(rec(HEAD) + 10), 0x0606u);
    EXPECT_EQ(r32(rec(HEAD) + 12), 0xF800F400u);
    EXPECT_EQ(r16(rec(MUZZLE)) >> 8, 0x81u);
    EXPECT_EQ(r32(rec(MUZZLE) + 6), 0x16002000u);
    EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0E00u);
    EXPECT_EQ(r16(rec(MUZZLE) + 10), 0x0405u);
    EXPECT_EQ(r32(rec(MUZZLE) + 12), 0xFE00F600u);
    // Firing frame 1: the first segment at x + 0x600 from set 0, frame 16.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0 + 4), 0x0200u);
    EXPECT_EQ(r32(rec(2)), 0x81000630u);
    EXPECT_EQ(r32(rec(2) + 6), 0x16002000u);
    EXPECT_EQ(r16(rec(2) + 4), 0x6010u);
    EXPECT_EQ(r32(rec(2) + 16), 0x02000200u);
    EXPECT_EQ(r32(rec(2) + 20), 0x0A000A00u);
    EXPECT_EQ(r32(rec(2) + 24), PRECOLUMN);
    EXPECT_EQ(r16(REC0 + 44), 168u);
    EXPECT_EQ(r16(REC0 + 46), 8u);
    EXPECT_EQ(r16(rec(HEAD) + 6), 0x1A00u);
    EXPECT_EQ(r16(rec(HEAD) + 4), 0x0300u);
    EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0400u);
    // Firing frame 2: the first moves 16 pixels with frame 8 of its set; the second
    // leaves from the last set.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(rec(2) + 6), 0x1A00u);
    EXPECT_EQ(r16(rec(2) + 4), 0x6008u);
    EXPECT_EQ(r16(rec(3) + 6), 0x1600u);
    EXPECT_EQ(r16(rec(3) + 4), 0x6000u + 168 + 8);
    EXPECT_EQ(r32(rec(3) + 24), PRECOLUMN + 168);
    for (uint32_t f = 3; f <= 90; ++f) {
        ASSERT_EQ(frame(), 0);
        if (f == 18) {
            EXPECT_EQ(r16(rec(HEAD) + 30), 1u);   // past 0x5DFF: done, hidden
        }
    }
    EXPECT_EQ(r8(REC0), 0x85u);
    EXPECT_EQ(r16(SLOT56 + 62), 0u);
    EXPECT_EQ(r16(rec(HEAD)) >> 8, 0x83u);
    // Firing frame 91: the first step lays the column from block 1.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(REC0), 0x8Du);
    EXPECT_EQ(r16(REC0 + 34), 8u);
    EXPECT_EQ(r16(SLOT56 + 62), 2u);
    EXPECT_EQ(r32(SLOT56 + 58), COLUMN + 96);
    EXPECT_EQ(r16(rec(2) + 6), 0x1A00u);       // laid at 0x1600, then moved on
    EXPECT_EQ(r16(rec(2) + 4), 0x7000u + 96);
    EXPECT_EQ(r16(rec(3) + 4), 0x7000u + 96 + 12);
    EXPECT_EQ(r32(rec(3) + 20), 0x0B000000u + 96 + 12);
    EXPECT_EQ(r16(REC0 + 44), 72u);
    for (uint32_t f = 92; f <= 96; ++f) {
        ASSERT_EQ(frame(), 0);
        EXPECT_NE(r16(REC0), 0u) << f;
    }
    EXPECT_EQ(r16(REC0 + 34), 0u);
    EXPECT_EQ(r32(SLOT56 + 58), COLUMN + 192);
    // Firing frame 97: the index is out: the end.
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0), 0u);
    for (uint32_t n = 0; n <= 44; ++n) EXPECT_EQ(r16(rec(n) + 2), 1u) << n;
    EXPECT_EQ(r16(SLOT56 + 44), 40u);
    EXPECT_EQ(vxm_rig_entry_calls(0x007606), 1);   // the owner's pool reset
    EXPECT_EQ(CPU.a[5], SLOT56);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(CancelBeam1, AStepIndexBelow8EndsAtTheFirstStepWithoutAColumn) {
    begin();
    rom_template(1, 4);
    vxm_rig_w16(REC0, 0x8001);
    ASSERT_EQ(frame(), 0);
    ASSERT_EQ(frame(), 0);   // the one start-up frame
    for (uint32_t f = 1; f <= 90; ++f) ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0), 0x8501u);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0), 0u);
    EXPECT_EQ(r32(SLOT56 + 58), COLUMN);
}

TEST(CancelBeam1, SegmentsBeforeTheColumn) {
    struct Seg {
        uint32_t n, x;
    };
    struct Want {
        uint32_t n, status, x, code;
    };
    struct Case {
        const char* name;
        std::vector<Seg> segs;
        uint32_t dx, stop_x;
        bool stopped;
        std::vector<Want> want;
    };
    // Sets and frames: records spawned from set 24 read frame 16 of it (0x6000 + 40).
    const Case cases[] = {
        {"a step of 0x400 with frame 16 of its set, a new one in the first free record",
         {{2, 0x1000}, {3, 0x2000}}, 0, 0, false,
         {{2, 0x8100, 0x1400, 0x6028}, {3, 0x8100, 0x2400, 0x6028}, {4, 0x8100, 0x1600, 0x6010}, {5, 0, 0, 0}}},
        {"the owner's move is added", {{2, 0x1000}}, 0x0020, 0, false, {{2, 0x8100, 0x1420, 0x6028}}},
        {"0x57FF is kept, beyond it freed (the code is still written)", {{2, 0x53FF}, {3, 0x5400}}, 0, 0, false,
         {{2, 0x8100, 0x57FF, 0x6028}, {3, 0, 0x5400, 0x6028}, {4, 0x8100, 0x1600, 0x6010}}},
        {"freed in the loop: not refilled, the next free one is", {{2, 0x5400}}, 0, 0, false,
         {{2, 0, 0x5400, 0x6028}, {3, 0x8100, 0x1600, 0x6010}}},
        {"stopped: beyond the stop x freed", {{2, 0x2C00}, {3, 0x2C02}}, 0, 0x3000, true,
         {{2, 0x8100, 0x3000, 0x6028}, {3, 0, 0x2C02, 0x6028}}},
        {"a stop x with no target is ignored", {{2, 0x2C02}}, 0, 0x3000, false, {{2, 0x8100, 0x3002, 0x6028}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        firing(false);
        for (const Seg& s : c.segs) segment(s.n, s.x, PRECOLUMN + 24);
        vxm_rig_w16(DX1, c.dx);
        vxm_rig_w16(REACH, c.stop_x);
        vxm_rig_w32(BLOCKER, c.stopped ? 0x001054F6 : 0);
        ASSERT_EQ(frame(), 0);
        for (const Want& w : c.want) {
            SCOPED_TRACE(w.n);
            EXPECT_EQ(r16(rec(w.n)), w.status);
            if (!w.x) continue;
            EXPECT_EQ(r16(rec(w.n) + 6), w.x);
            EXPECT_EQ(r16(rec(w.n) + 4), w.code);
            if (w.status) {
                EXPECT_EQ(r16(rec(w.n) + 8), 0x2000u);
            }
        }
        EXPECT_EQ(r16(REC0 + 44), 168u);
        EXPECT_EQ(r16(REC0 + 46), 8u);
    }
    // All 40 busy: no spawn.
    begin();
    firing(false);
    for (uint32_t n = 2; n <= 41; ++n) segment(n, 0x1000 + n, PRECOLUMN);
    ASSERT_EQ(frame(), 0);
    for (uint32_t n = 2; n <= 41; ++n) EXPECT_EQ(r16(rec(n) + 6), 0x1400 + n) << n;
}

TEST(CancelBeam1, SegmentsInTheColumn) {
    struct Case {
        const char* name;
        uint32_t x, impact_x, impact_done, relaunched, stop_x;
        bool stopped;
        uint32_t status, new_x;
    };
    const Case cases[] = {
        {"tests x + 0x200, stores x + 0x400", 0x1000, 0, 0, 0, 0, false, 0x8100, 0x1400},
        {"0x57FF tested, 0x59FF stored", 0x55FF, 0, 0, 0, 0, false, 0x8100, 0x59FF},
        {"beyond the far limit", 0x5600, 0, 0, 0, 0, false, 0, 0x5600},
        {"beyond the shown impact", 0x2E02, 0x3000, 1, 0, 0, false, 0, 0x2E02},
        {"at the shown impact", 0x2E00, 0x3000, 1, 0, 0, false, 0x8100, 0x3200},
        {"beyond an impact left behind by the head", 0x2E02, 0x3000, 1, 1, 0, false, 0x8100, 0x3202},
        {"beyond the stop x", 0x2E02, 0, 0, 0, 0x3000, true, 0, 0x2E02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        firing(true);
        if (c.relaunched) vxm_rig_w8(REC0, 0xCD);
        vxm_rig_w16(REC0 + 44, 12);
        segment(2, c.x, 0x123456);
        vxm_rig_w16(rec(2) + 4, 0x0707);
        vxm_rig_w16(rec(IMPACT) + 6, c.impact_x);
        vxm_rig_w16(rec(IMPACT) + 30, c.impact_done);
        vxm_rig_w16(REACH, c.stop_x);
        vxm_rig_w32(BLOCKER, c.stopped ? 0x001054F6 : 0);
        ASSERT_EQ(frame(), 0);
        EXPECT_EQ(r16(rec(2)), c.status);
        EXPECT_EQ(r16(rec(2) + 6), c.new_x);
        EXPECT_EQ(r16(rec(2) + 4), 0x0707u);          // the frame fields stay
        EXPECT_EQ(r32(rec(2) + 24), 0x123456u);
        // The new one from the entry at +44 of the block.
        EXPECT_EQ(r32(rec(3)), 0x81000630u);
        EXPECT_EQ(r32(rec(3) + 6), 0x16002000u);
        EXPECT_EQ(r16(rec(3) + 4), 0x7000u + 96 + 12);
        EXPECT_EQ(r32(rec(3) + 20), 0x0B000000u + 96 + 12);
        EXPECT_EQ(r32(rec(3) + 24), COLUMN + 96 + 12);
        EXPECT_EQ(r16(REC0 + 44), 0u);
    }
    begin();
    firing(true);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0 + 44), 84u);   // below 0
}

TEST(CancelBeam1, TheLayOutStops) {
    struct Case {
        const char* name;
        uint32_t impact_byte, impact_x, head_byte, head_x, dx;
        bool stopped;
        uint32_t laid;            // the last record the lay-out writes
        uint32_t impact_after, head_after;
    };
    // The sub-record at 0x1000: the lay-out starts at 0x1600 - dx in steps of 0x400. The
    // impact, shown before, is shown again this frame: at its own x, or at the stop x.
    const Case cases[] = {
        {"to the far limit", 0x83, 0x4444, 0x83, 0x5555, 0, false, 18, 0x4444, 0x5555},
        {"at the impact, which takes the x", 0x81, 0x2000, 0x83, 0x5555, 0, false, 4, 0x2200, 0x5555},
        {"at the head, x - 0x600", 0x83, 0x4444, 0x81, 0x2000, 0, false, 4, 0x4444, 0x1C00},
        {"stopped: to the far limit past a shown impact", 0x81, 0x2000, 0x83, 0x5555, 0, true, 18, 0x5800, 0x5555},
        {"the owner's move taken off the start", 0x81, 0x2000, 0x83, 0x5555, 0x0200, false, 4, 0x2000, 0x5555},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        firing(true);
        vxm_rig_w8(REC0, 0xCD);                  // bit 6: the column move lets the impact be
        vxm_rig_w16(SLOT56 + 62, 0);
        vxm_rig_w16(REC0 + 44, 36);
        vxm_rig_w16(DX1, c.dx);
        vxm_rig_w8(rec(IMPACT), c.impact_byte);
        vxm_rig_w16(rec(IMPACT) + 6, c.impact_x);
        vxm_rig_w16(rec(IMPACT) + 30, 1);
        vxm_rig_w8(rec(HEAD), c.head_byte);
        vxm_rig_w16(rec(HEAD) + 6, c.head_x);
        vxm_rig_w16(REACH, 0x5800);
        vxm_rig_w32(BLOCKER, c.stopped ? 0x001054F6 : 0);
        for (uint32_t n = 2; n <= 41; ++n) segment(n, 0x0100, 0x123456);
        ASSERT_EQ(frame(), 0);
        EXPECT_EQ(r32(SLOT56 + 58), COLUMN + 192);
        for (uint32_t n = 2; n <= c.laid; ++n) {
            SCOPED_TRACE(n);
            const uint32_t k = n - 2;
            EXPECT_EQ(r16(rec(n) + 4), 0x7000u + 192 + (12 * k) % 96);
            EXPECT_EQ(r32(rec(n) + 20), 0x0B000000u + 192 + (12 * k) % 96);
            EXPECT_EQ(r32(rec(n) + 24), 0x123456u);     // left as it was
            // The column move of the same frame: 0x400 on, the last beyond 0x57FF freed.
            const uint32_t x = (0x1600 - c.dx + 0x400 * k) & 0xFFFF;
            if (x + 0x200 + c.dx > 0x57FF) {
                EXPECT_EQ(r16(rec(n)), 0u);
            } else {
                EXPECT_EQ(r16(rec(n)), 0x8100u);
                EXPECT_EQ(r16(rec(n) + 6), x + 0x400 + c.dx);
            }
        }
        // The one new segment of the column move, from entry 84 of the block.
        EXPECT_EQ(r16(rec(c.laid + 1)), 0x8100u);
        EXPECT_EQ(r16(rec(c.laid + 1) + 4), 0x7000u + 192 + 84);
        for (uint32_t n = c.laid + 2; n <= 41; ++n) EXPECT_EQ(r16(rec(n)), 0u) << n;
        EXPECT_EQ(r16(rec(IMPACT) + 6), c.impact_after);
        EXPECT_EQ(r16(rec(HEAD) + 6), c.head_after);
        EXPECT_EQ(r16(REC0 + 44), 72u);
    }
}

TEST(CancelBeam1, AChangedStepMovesTheAnimationsOn) {
    begin();
    firing(true);
    vxm_test_rom_poke16(STEPS + 8, 0x0C01);
    vxm_rig_w16(SLOT56 + 62, 0);
    vxm_rig_w32(REC0 + 48, FIRING + 0x100);
    vxm_rig_w16(rec(HEAD) + 30, 0);
    vxm_rig_w8(rec(HEAD), 0x81);
    vxm_rig_w16(rec(HEAD) + 6, 0x2000);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(REC0 + 28), 0x0C01u);
    EXPECT_EQ(r16(rec(HEAD) + 28), 0x0D01u);
    EXPECT_EQ(r16(rec(MUZZLE) + 28), 0x0E01u);
    EXPECT_EQ(r16(rec(IMPACT) + 28), 0x0F01u);
    EXPECT_EQ(r32(REC0 + 48), FIRING + 0x100 + 48);
    EXPECT_EQ(r32(REC0 + 52), HEADL + 16);
    EXPECT_EQ(r32(REC0 + 56), MUZZLEL + 48);
    EXPECT_EQ(r32(REC0 + 60), IMPACTL + 48);
    EXPECT_EQ(r32(REC0 + 24), FIRING + 0x100 + 48);   // record 0 keeps this frame's picture
    EXPECT_EQ(r16(REC0 + 4), 0x0200u);
    // The parts take their first frames from the new loop starts in the same frame.
    EXPECT_EQ(r16(rec(HEAD) + 4), 0x0302u);
    EXPECT_EQ(r32(rec(HEAD) + 24), HEADL + 24);
    EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0403u);
    EXPECT_EQ(r32(rec(MUZZLE) + 24), MUZZLEL + 64);
}

TEST(CancelBeam1, HeadAndMuzzle) {
    struct Case {
        const char* name;
        uint32_t head_x, dx, loop_code;
        uint32_t byte0, x, done, code;
        uint32_t next;
    };
    const Case cases[] = {
        {"runs forward with its frame", 0x2000, 0, 0x0D00, 0x81, 0x2400, 0, 0x0300, HEADL + 8},
        {"with the owner's move", 0x2000, 0x10, 0x0D00, 0x81, 0x2410, 0, 0x0300, HEADL + 8},
        {"its loop-end code: back to the loop start", 0x2000, 0, 0x0300, 0x81, 0x2400, 0, 0x0300, HEADL + 0x80},
        {"0x5DFF still runs", 0x59FF, 0, 0x0D00, 0x81, 0x5DFF, 0, 0x0300, HEADL + 8},
        {"beyond: done and hidden", 0x5A00, 0, 0x0D00, 0x83, 0x5A00, 1, 0x0777, HEADL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        firing(false);
        vxm_rig_w32(REC0 + 52, HEADL + 0x80);
        vxm_rig_w16(rec(HEAD), 0x8300);
        vxm_rig_w16(rec(HEAD) + 30, 0);
        vxm_rig_w16(rec(HEAD) + 4, 0x0777);
        vxm_rig_w16(rec(HEAD) + 6, c.head_x);
        vxm_rig_w16(rec(HEAD) + 28, c.loop_code);
        vxm_rig_w32(rec(HEAD) + 16, 0x99999999);
        vxm_rig_w16(DX1, c.dx);
        ASSERT_EQ(frame(), 0);
        EXPECT_EQ(r8(rec(HEAD)), c.byte0);
        EXPECT_EQ(r16(rec(HEAD) + 6), c.x);
        EXPECT_EQ(r16(rec(HEAD) + 30), c.done);
        EXPECT_EQ(r16(rec(HEAD) + 4), c.code);
        EXPECT_EQ(r32(rec(HEAD) + 24), c.next);
        if (!c.done) {
            EXPECT_EQ(r16(rec(HEAD) + 8), 0x2000u);
            EXPECT_EQ(r32(rec(HEAD) + 12), 0x44440000u);
            EXPECT_EQ(r32(rec(HEAD) + 16), 0u);
        }
    }
    // The muzzle sits on the sub-record and loops at its code.
    begin();
    firing(false);
    vxm_rig_w32(rec(MUZZLE) + 24, MUZZLEL + 16);
    vxm_rig_w16(rec(MUZZLE) + 28, 0x0401);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r32(rec(MUZZLE) + 6), 0x10002000u);
    EXPECT_EQ(r16(rec(MUZZLE) + 4), 0x0401u);
    EXPECT_EQ(r32(rec(MUZZLE) + 20), 0x33330041u);
    EXPECT_EQ(r32(rec(MUZZLE) + 24), MUZZLEL);
}

TEST(CancelBeam1, ATargetStopsTheBeamThenTheHeadRunsOnFromTheImpact) {
    begin();
    firing(true);
    vxm_rig_w16(rec(HEAD), 0x8100);
    vxm_rig_w16(rec(HEAD) + 30, 0);
    vxm_rig_w16(rec(HEAD) + 6, 0x2000);
    segment(2, 0x2C00, COLUMN);
    segment(3, 0x2F00, COLUMN);
    vxm_rig_w16(REACH, 0x3000);
    vxm_rig_w32(BLOCKER, 0x001054F6);
    // Stopped: segments past the stop freed, the head waits hidden, the impact at the stop.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r16(rec(2)), 0x8100u);
    EXPECT_EQ(r16(rec(3)), 0u);
    EXPECT_EQ(r8(rec(HEAD)), 0x83u);
    EXPECT_EQ(r16(rec(HEAD) + 6), 0x2000u);
    EXPECT_EQ(r8(rec(IMPACT)), 0x81u);
    EXPECT_EQ(r32(rec(IMPACT) + 6), 0x30002000u);
    EXPECT_EQ(r16(rec(IMPACT) + 4), 0x0500u);
    EXPECT_EQ(r16(rec(IMPACT) + 30), 1u);
    EXPECT_EQ(r8(REC0) & 0x60, 0u);
    // The target goes: the impact stays one more frame at its own x.
    vxm_rig_w16(REACH, 0x5800);
    vxm_rig_w32(BLOCKER, 0);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(rec(IMPACT)), 0x81u);
    EXPECT_EQ(r16(rec(IMPACT) + 6), 0x3000u);
    EXPECT_EQ(r16(rec(IMPACT) + 4), 0x0501u);
    EXPECT_EQ(r8(REC0) & 0x60, 0x20u);
    EXPECT_EQ(r8(rec(HEAD)), 0x83u);
    // Then it hides and the head relaunches from its x.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(rec(IMPACT)), 0x83u);
    EXPECT_EQ(r16(rec(IMPACT) + 4), 0x0501u);
    EXPECT_EQ(r8(rec(HEAD)), 0x81u);
    EXPECT_EQ(r32(rec(HEAD) + 6), 0x30002000u);
    EXPECT_EQ(r8(REC0) & 0x60, 0x60u);
    // And runs on.
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(rec(HEAD)), 0x81u);
    EXPECT_EQ(r16(rec(HEAD) + 6), 0x3400u);
    EXPECT_EQ(r8(rec(IMPACT)), 0x83u);
}

TEST(CancelBeam1, AnImpactNeverShownRelaunchesOnlyFromAClearBit) {
    // The template left the impact's hidden bit clear: the first unstopped frame
    // relaunches the head from whatever x the impact holds.
    begin();
    firing(false);
    vxm_rig_w16(rec(IMPACT), 0x8100);
    vxm_rig_w16(rec(IMPACT) + 6, 0x1234);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(rec(IMPACT)), 0x83u);
    EXPECT_EQ(r8(rec(HEAD)), 0x81u);
    EXPECT_EQ(r16(rec(HEAD) + 6), 0x1234u);
    EXPECT_EQ(r16(rec(HEAD) + 30), 0u);
    EXPECT_EQ(r8(REC0) & 0x40, 0x40u);
    // Set: nothing.
    begin();
    firing(false);
    ASSERT_EQ(frame(), 0);
    EXPECT_EQ(r8(rec(HEAD)), 0x83u);
    EXPECT_EQ(r16(rec(HEAD) + 30), 1u);
    EXPECT_EQ(r8(REC0) & 0x40, 0u);
}

TEST(CancelBeam1, TheMotionFreezeHoldsTheSubRecordNotTheBeam) {
    for (int freeze = 0; freeze < 2; ++freeze) {
        SCOPED_TRACE(freeze);
        begin();
        firing(false);
        // Wobble entry 4: speed 5, direction 0; speed 5 moves by (0x10, 0) in octant 0.
        vxm_test_rom_poke16(CANCEL_WOBBLE + 4, 5);
        vxm_test_rom_poke32(SPEED_PAIR_TABLE + 4 * 5, 0x0E8000);
        vxm_test_rom_poke32(0x0E8000, 0x10 * 16);
        vxm_test_rom_poke32(0x0E8004, 0);
        vxm_rig_w16(SLOT56 + 52, 4);
        vxm_rig_w16(w_motion_freeze, (uint32_t)freeze);
        segment(2, 0x1000, PRECOLUMN);
        ASSERT_EQ(frame(), 0);
        EXPECT_EQ(r16(ANCHOR1), freeze ? 0x1000u : 0x1010u);
        EXPECT_EQ(r16(rec(2) + 6), 0x1400u);
        EXPECT_EQ(r16(rec(3) + 6), 0x1600u);   // placed before the step moved the anchor
        EXPECT_EQ(CPU.a[5], SLOT56);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(CancelBeam1, RunsItsCourseOnTheSyntheticImage) {
    begin();
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig_w16(REC0, 0x8001);
    // The first run, three start-up frames, and two steps of 8: the end on firing frame 97.
    int frames = 0;
    while (r16(REC0) != 0 && frames < 200) {
        ASSERT_EQ(frame(), 0);
        ++frames;
        if (frames == 4) {
            EXPECT_EQ(r8(rec(HEAD)), 0x81u);
        }
        if (frames == 4 + 94) {
            EXPECT_EQ(r16(REC0 + 28), 0x0B05u);   // the second step changes the set
        }
    }
    EXPECT_EQ(frames, 1 + 3 + 97);
}
