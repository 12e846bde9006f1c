// The fragment pass: the walk's charges and check points, slowing, life and flicker,
// drift, the screen test, the lists by priority, the handlers' code steps, the walk
// staying at one native depth through its draw bodies, and offsets off the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t PASS = 0x04E058, MOVE = 0x05968A;
constexpr uint32_t DRAW_B = 0x04E146, DRAW_SPRITE = 0x04E16A, DRAW_A = 0x04E1D0;
constexpr uint16_t AIMED_5 = 0xFFEB, AIMED_1 = 0xFFFB;   // -(4t + 1): offsets 20 and 4

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

void begin() {
    pool_begin();
    for (int i = 0; i < 20; ++i) pool_cell(w_fragment_pool, i, {0});
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w16(w_fx_level, 0x10);
}

// A live fragment; size 0x0102, display offsets 0x40 and 0x80.
uint32_t frag(int i, uint16_t attr, uint16_t code, uint16_t x, uint16_t y, uint16_t handler, uint8_t speed,
              uint16_t life = 30, uint16_t octant = 0) {
    const uint32_t c = pool_cell(w_fragment_pool, i, {0x8000, attr, code, x, y, 0x0102, 0x0040, 0x0080, handler, life});
    vxm_rig_w8(c + 26, speed);
    vxm_rig_w8(c + 27, 0);
    vxm_rig_w16(c + 30, octant);
    return c;
}

}  // namespace

TEST(FragmentPass, EmptyPoolWalksAllTwenty) {
    begin();
    const PoolPass p = pool_pass(PASS, {0, 0, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.cycles, 790u);          // 50 + 19 x 36 + 56
    EXPECT_EQ(p.check_points, 39u);     // 20 at 0x04E078, 19 at 0x04E070
    EXPECT_EQ(CPU.loop_pc, 0x04E078u);
    EXPECT_TRUE(p.sprites.empty() && p.staging_a.empty() && p.staging_b.empty());
}

TEST(FragmentPass, LevelZeroStillRunsTheSecondHalf) {
    begin();
    vxm_rig_w16(w_fx_level, 0);
    frag(15, 0x0B30, 0x1234, 0x1000, 0x1000, AIMED_5, 20);
    const PoolPass p = pool_pass(PASS, {1, 0, 0});
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[2], 0x1234u);
}

TEST(FragmentPass, SlowsAgesFlickersAndDrifts) {
    struct Case {
        uint16_t handler;
        int drift;   // x change a frame at speed 5
    };
    const Case cases[] = {{20, -70}, {AIMED_5, 0}};   // plain and aimed type 5, frozen
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        begin();
        const uint32_t f = frag(0, 0x0B30, 0x1234, 0x2000, 0x1000, c.handler, 37);
        int drawn_slow = 0, drawn_fast = 0;
        for (uint16_t frame = 0; frame <= 73; ++frame) {
            const uint16_t x0 = r16(f + 6);
            const PoolPass p = pool_pass(PASS, {frame, 0, 0});
            ASSERT_EQ(p.stop, 0);
            const bool drawn = p.staging_b.size() == 1;
            if (frame < 44) drawn_fast += drawn;
            else drawn_slow += drawn;
            if (frame == 55) { EXPECT_EQ(r8(f + 26), 9u); }
            if (frame == 56) { EXPECT_EQ(r8(f + 26), 8u); }
            if (frame == 67) { EXPECT_EQ(r8(f + 26), 6u); }
            if (frame == 68) { EXPECT_EQ(r8(f + 26), 5u); }
            if (frame == 43) { EXPECT_EQ(r16(f + 18), 30u); }
            if (frame == 44) { EXPECT_EQ(r16(f + 18), 29u); }
            if (frame == 70) { EXPECT_EQ((int16_t)(r16(f + 6) - x0), c.drift); }
            if (frame == 72) { EXPECT_EQ(r16(f), 0x8000u); }
            if (frame == 73) { EXPECT_FALSE(drawn); }
        }
        EXPECT_EQ(drawn_fast, 44);
        EXPECT_EQ(drawn_slow, 15);
        EXPECT_EQ(r16(f), 0u);
        EXPECT_EQ(r8(f + 26), 5u);
        EXPECT_EQ(r16(f + 2), 0x0B30u);   // freed by the status word alone
        EXPECT_EQ(r16(f + 20), pool_pattern(20));
        if (c.drift == 0) { EXPECT_EQ(r16(f + 6), 0x2000u); }
    }
}

TEST(FragmentPass, ScreenTestFreesBeforeTheHandler) {
    struct Case {
        uint16_t x, y;
        bool freed;
        uint64_t extra;   // on top of the kept cell's charges up to its test
    };
    // Aimed type 1 (its handler would step the code), speed 20 on an odd frame, frozen.
    const Case cases[] = {
        {0x1000, 0x3BFF, false, 0}, {0x1000, 0x3C00, true, 30}, {0x1000, 0xFFC0, true, 30},
        {0x4FFF, 0x1000, false, 0}, {0x5000, 0x1000, true, 50}, {0xFFF0, 0x1000, true, 50},
        {0x5000, 0x3C00, true, 30},   // y first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y);
        begin();
        const uint32_t f = frag(0, 0x0B30, 0x4300, c.x, c.y, AIMED_1, 20);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), c.freed ? 0u : 0x8000u);
        EXPECT_EQ(r16(f + 4), c.freed ? 0x4300u : 0x430Cu);
        EXPECT_EQ(r16(f + 6), c.x);
        EXPECT_EQ(r16(f + 8), c.y);
        EXPECT_EQ(p.staging_b.size(), c.freed ? 0u : 1u);
        if (c.freed) {
            // 50 + cell 0 + the step at 0x04E130 + 18 free cells + the last.
            const uint64_t cell0 = 8 + 28 + 46 + 10 + 20 + 12 + 30 + 12 + c.extra;
            EXPECT_EQ(p.cycles - vxm_rig_entry_cycles(MOVE), 50 + cell0 + 18 + 18 * 36 + 56);
        }
    }
}

// A fragment off the bottom is freed: at the DBRA after it the interrupt finds A6 on the
// next cell, A2 at the freed cell's position, D1 its position long, and the CLR.W's flags
// stacked (Z set; N, V and C clear), not the CMPI's (N set by 0xFFC0 - 0x3C00).
TEST(FragmentPass, FreedCellsCheckPointStacksTheClearsFlags) {
    begin();
    const uint32_t f = frag(0, 0x0B30, 0x4300, 0x1000, 0xFFC0, AIMED_1, 20);
    vxm_rig_interrupt_at(0x04E134);
    const PoolPass p = pool_pass(PASS, {1, 0, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r16(f), 0u);
    ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
    const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
    EXPECT_EQ(i.a[6], f + 32);
    EXPECT_EQ(i.a[2], f + 6);
    EXPECT_EQ(i.d[1], 0x1000FFC0u);
    EXPECT_EQ(i.sr & 0xFF0F, 0x2004u);
}

TEST(FragmentPass, RoutesByPriorityBits) {
    struct Case {
        uint8_t low;        // attribute low byte
        int list;           // 0 sprite list, 1 staging A, 2 staging B
        uint64_t draw;      // the draw's charge, entry branch included
        uint32_t body;
    };
    const Case cases[] = {{0x00, 0, 172 + 10, DRAW_SPRITE}, {0x0C, 0, 172 + 10, DRAW_SPRITE},
                          {0x10, 1, 136 + 10, DRAW_A},      {0x24, 1, 136 + 10, DRAW_A},
                          {0x30, 2, 136, DRAW_B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        begin();
        // Aimed type 5, speed 20 on an odd frame: fast, no slowing, no drift.
        frag(0, (uint16_t)(0x0B00 | c.low), 0x1234, 0x1000, 0x2000, AIMED_5, 20);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_entry_calls(c.body), 1);
        const size_t counts[3] = {p.sprites.size(), p.staging_a.size(), p.staging_b.size()};
        for (int l = 0; l < 3; ++l) EXPECT_EQ(counts[l], l == c.list ? 1u : 0u) << l;
        if (c.list == 0) {
            const PoolEntry& e = p.sprites[0];
            EXPECT_EQ(e.w[0], 0x0B10u);
            EXPECT_EQ(e.w[1], 0x1234u);
            EXPECT_EQ(e.w[2], (0x1000 + 0x40) >> 6);
            EXPECT_EQ(e.w[3], (0x2000 + 0x80) >> 6);
            EXPECT_EQ(e.w[4], 0x0102u);
        } else {
            const PoolEntry& e = c.list == 1 ? p.staging_a[0] : p.staging_b[0];
            const uint16_t want[8] = {0x8000, (uint16_t)(0x0B00 | c.low), 0x1234, 0x1000, 0x2000, 0x0102, 0x40, 0x80};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(e.w[i], want[i]) << i;
            const uint32_t list = c.list == 1 ? 0x40C000 : 0x40E000;
            EXPECT_EQ(vxm_rig_r32(c.list == 1 ? w_stage_ptr_a : w_stage_ptr_b), list + 16);
            EXPECT_EQ(r16(list + 16), 0u);
        }
        // 50 + the live cell (handler 10 + 16) + its draw and step + 18 free cells + the last.
        const uint64_t cell0 = 8 + 28 + 46 + 10 + 20 + 12 + 30 + 12 + 58 + 26 + 8 + 10 + 44 + c.draw + 18;
        EXPECT_EQ(p.cycles - vxm_rig_entry_cycles(MOVE), 50 + cell0 + 18 * 36 + 56);
    }
}

TEST(FragmentPass, TwentyDrawnCellsStayAtOneNativeDepth) {
    // Frame addresses by draw target: each target's frame has its own size (and a
    // sanitizer's red zones), so only the calls of one target can be compared.
    static std::map<uint32_t, std::vector<uintptr_t>> depths;
    depths.clear();
    begin();
    const uint8_t lows[4] = {0x00, 0x10, 0x20, 0x30};
    for (int i = 0; i < 20; ++i) frag(i, (uint16_t)(0x0B00 | lows[i % 4]), 0x1234, 0x1000, 0x2000, AIMED_5, 20);
    const uint32_t a7 = CPU.a[7];
    const int32_t top = CPU.shadow_top;
    CPU.trace_enabled = 1;
    vxm_test_entry_observer = [](uint32_t entry) {
        if (entry >= 0x04E13A && entry <= DRAW_B)   // the draw table's four targets
            depths[entry].push_back((uintptr_t)__builtin_frame_address(0));
    };
    const PoolPass p = pool_pass(PASS, {1, 0, 0});
    CPU.trace_enabled = 0;
    vxm_test_entry_observer = nullptr;
    ASSERT_EQ(p.stop, 0);
    size_t calls = 0;
    for (const auto& [entry, at] : depths) {
        calls += at.size();
        for (uintptr_t d : at) EXPECT_EQ(d, at[0]) << std::hex << entry;
    }
    ASSERT_EQ(calls, 20u);
    EXPECT_EQ(p.sprites.size(), 5u);
    EXPECT_EQ(p.staging_a.size(), 10u);
    EXPECT_EQ(p.staging_b.size(), 5u);
    EXPECT_EQ(CPU.a[7], a7);
    EXPECT_EQ(CPU.shadow_top, top);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(CPU.a[6], w_fragment_pool + 20 * 32);
}

TEST(FragmentPass, CheckPointsOfTheDrawBodies) {
    struct Case {
        uint8_t low;
        uint32_t branch;
    };
    const Case cases[] = {{0x00, 0x04E19A}, {0x10, 0x04E1EE}, {0x30, 0x04E164}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        begin();
        // Cells 18 and 19 drawn: the last check point is cell 18's body's, the 20th
        // cell's body returns.
        frag(18, (uint16_t)(0x0B00 | c.low), 0x1234, 0x1000, 0x2000, AIMED_5, 20);
        frag(19, (uint16_t)(0x0B00 | c.low), 0x1234, 0x1000, 0x2000, AIMED_5, 20);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.check_points, 18u + 18 + 1);
        EXPECT_EQ(CPU.loop_pc, c.branch);
    }
}

TEST(FragmentHandlers, StepTheSpriteCode) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint8_t speed;
        uint16_t octant;
        uint16_t code, want;
        uint64_t cycles;
    };
    // Spin tables: octant 1 restart 0x1000 limit 0x1040; octant 5 restart 0x2080 limit
    // 0x2000; octant 0 restart 0x3000 limit 0x3040; octant 4 restart 0x4080 limit 0x4000.
    const Case cases[] = {
        {"spin up wraps, overshoot kept", 0x04E0EE, 20, 8, 0x103E, 0x1002, 10 + 8 + 18 + 42 + 30 + 8 + 52},
        {"spin down above the limit", 0x04E0EE, 12, 40, 0x2003, 0x2001, 10 + 8 + 38 + 42 + 32 + 8 + 26},
        {"spin down wraps, overshoot kept", 0x04E10E, 12, 40, 0x2001, 0x207F, 10 + 8 + 38 + 42 + 32 + 8 + 52},
        {"spin up onto the limit", 0x04E0EE, 14, 0, 0x303C, 0x3000, 10 + 8 + 18 + 42 + 30 + 8 + 52},
        {"spin down onto the limit", 0x04E0EE, 9, 32, 0x4001, 0x4080, 10 + 8 + 40 + 42 + 32 + 8 + 52},
        {"spin up below the limit", 0x04E0EE, 8, 0, 0x3000, 0x3001, 10 + 8 + 40 + 42 + 30 + 8 + 26},
        {"type 7 middle step from 8", 0x04E10A, 8, 0, 0x5000, 0x5002, 10 + 8 + 38 + 42 + 30 + 8 + 26},
        {"type 7 bottom step", 0x04E12A, 7, 0, 0x5000, 0x5001, 10 + 8 + 40 + 42 + 30 + 8 + 26},
        {"type 1 restarts without overshoot", 0x04E0F2, 16, 0, 0x4374, 0x42FE, 10 + 8 + 22 + 14 + 12 + 36},
        {"type 1 middle", 0x04E112, 15, 0, 0x4374, 0x437C, 10 + 8 + 42 + 14 + 12 + 26},
        {"type 1 bottom", 0x04E0F2, 9, 0, 0x4300, 0x4304, 10 + 8 + 44 + 14 + 12 + 26},
        {"type 2", 0x04E0F6, 20, 0, 0x59F4, 0x59D6, 10 + 8 + 22 + 14 + 12 + 36},
        {"type 2 bottom", 0x04E116, 5, 0, 0x59E0, 0x59E1, 10 + 8 + 44 + 14 + 12 + 26},
        {"type 3", 0x04E0FA, 10, 0, 0x5A70, 0x59F6, 10 + 8 + 42 + 14 + 12 + 36},
        {"type 4 restarts", 0x04E0FE, 30, 0, 0x59D2, 0x5956, 10 + 18 + 12 + 36},
        {"type 4", 0x04E11E, 3, 0, 0x59D0, 0x59D4, 10 + 18 + 12 + 26},
        {"type 5 keeps it", 0x04E102, 20, 0, 0x1111, 0x1111, 10 + 16},
        {"type 6 keeps it", 0x04E126, 20, 0, 0x1111, 0x1111, 10 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        vxm_test_rom_poke32(FRAGMENT_SPIN_T0 + 4 * 1, 0x10001040);
        vxm_test_rom_poke32(FRAGMENT_SPIN_T0 + 4 * 5, 0x20802000);
        vxm_test_rom_poke32(FRAGMENT_SPIN_T0 + 4 * 0, 0x30003040);
        vxm_test_rom_poke32(FRAGMENT_SPIN_T0 + 4 * 4, 0x40804000);
        vxm_test_rom_poke32(FRAGMENT_SPIN_T7 + 4 * 0, 0x50005100);
        const uint32_t f = frag(3, 0x0B30, c.code, 0x1000, 0x2000, 0, c.speed, 30, c.octant);
        CPU.a[6] = f;
        CPU.a[4] = f + 26;
        CPU.a[2] = f + 6;
        CPU.d[6] = 14;
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(r16(f + 4), c.want);
        EXPECT_EQ(CPU.cycles - c0, c.cycles);
        EXPECT_EQ(CPU.a[6], f);
        EXPECT_EQ(r16(f + 6), 0x1000u);
    }
}

TEST(FragmentPass, OffsetsOffTheTableStop) {
    struct Case {
        uint16_t handler;
        uint32_t target;
    };
    const Case cases[] = {{76, 0x04E13A}, {64, 0x04E12E}, {5, 0x04E0F3}, {0xFFB2, 0x04E13B}, {2, 0x04E0F0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        begin();
        frag(0, 0x0B30, 0x1234, 0x1000, 0x2000, c.handler, 20);
        frag(1, 0x0B30, 0x1234, 0x1000, 0x2000, AIMED_5, 20);
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        EXPECT_EQ(p.stop, VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.target);
        EXPECT_EQ(vxm_rig_entry_calls(DRAW_B), 0);
    }
}

// The free cells' turns passed together stop where they stop one by one: each turn is
// TST.B 8 and the BEQ.S back 10 (a check point), LEA 8 and the DBRA taken 10 (another),
// after the walk's 50 cycles of set-up. The limit at cell 0's BEQ, three cycles short of
// cell 5's, and exactly at cell 7's DBRA; each time the pass then ends as it ends
// without a stop.
TEST(FragmentPass, FreeCellsStopAtTheCheckPointTheyStopAtOneByOne) {
    struct Case {
        uint64_t limit;   // cycles after the call
        uint64_t at, checks;
        uint32_t loop_pc;
    };
    const Case cases[] = {
        {50 + 18, 50 + 18, 1, 0x04E078},
        {50 + 5 * 36 + 18 - 3, 50 + 5 * 36 + 18, 11, 0x04E078},
        {50 + 7 * 36 + 36, 50 + 7 * 36 + 36, 16, 0x04E070},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        begin();
        vxm_rig_w16(w_fragment_pool + 2, 0x1234);   // a word behind the status byte, which no turn reads
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        vxm_rig_stops.clear();
        vxm_test_frame_hook = vxm_rig_record_stop;
        CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
        const int rc = vxm_rig_call(PASS);
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(vxm_rig_stops.size(), 1u);
        EXPECT_EQ(vxm_rig_stops[0].cycles - start, c.at);
        EXPECT_EQ(vxm_rig_stops[0].check_points - count, c.checks);
        EXPECT_EQ(vxm_rig_stops[0].loop_pc, c.loop_pc);
        EXPECT_EQ(CPU.cycles - start, 790u);
        EXPECT_EQ(CPU.boundary_count - count, 39u);
        EXPECT_EQ(CPU.loop_pc, 0x04E078u);
        EXPECT_EQ(CPU.a[6], w_fragment_pool + 20 * 32);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(vxm_rig_r16(w_fragment_pool + 2), 0x1234u);
    }
}
