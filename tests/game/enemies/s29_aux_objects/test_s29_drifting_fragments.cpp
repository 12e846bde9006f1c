// The drifting fragments: the shared init (the mark's spot, the random speed and
// direction), the drift and slow-down on every eighth frame, type B's heading rule, the
// code cycles, the ground mark's timer, its expiries and its end, frozen frames and a
// full staging list B.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT_A = 0x01E5D4, UPDATE_A = 0x01E610, INIT_B = 0x01E69A, UPDATE_B = 0x01E6A8;
constexpr uint32_t PART_SETUP = 0x059F28, RANDOM_BYTE = 0x057C84, OBJ_MOVE = 0x05968A;
constexpr uint32_t WINDOW = 0x05A322, STAGING_B_OBJ = 0x05A9EE;
constexpr uint32_t TIMERS = 0x01E7A8;
constexpr uint32_t LIST_B = 0x40E000;
constexpr int SLOT = 15;

struct Mark {
    uint16_t drift = 0, timer = 3, offset = 0, code = 0x6020, size = 0x0101;
    uint16_t part_code = 0x6009;
};

std::vector<uint8_t> block_of(uint32_t position, uint16_t base) {
    std::vector<uint8_t> block(40);
    for (int i = 0; i < 4; ++i) block[i] = (uint8_t)(position >> (24 - 8 * i));
    block[4] = (uint8_t)(base >> 8);
    block[5] = (uint8_t)base;
    return block;
}

// Type A or B started at `position` with direction base `base`; the template gives the
// mark's fields (drift, timer, offset, code, size); the timer table holds `timers`.
EnemyPass start(bool type_b, const Mark& m = {}, uint32_t position = 0x40000100, uint16_t base = 0x0004,
                std::vector<uint16_t> timers = {2, 0, 3, 5, 5, 5, 5, 5}) {
    enemy_begin();
    const EnemyPartEntry entry = {0xC0002F00, m.part_code, 0x0101, 0, (uint32_t)m.drift << 16 | m.timer,
                                  (uint32_t)m.offset << 16 | m.code, (uint32_t)m.size << 16, 0};
    enemy_template(type_b ? 0x01E71E : 0x01E67C, {entry}, {});
    for (size_t i = 0; i < timers.size(); ++i) vxm_test_rom_poke16(TIMERS + 2 * (uint32_t)i, timers[i]);
    const uint32_t kind = type_b ? 0x98 : 0x1E;
    if (type_b)
        enemy_kind(kind, 0, INIT_B, UPDATE_B);
    else
        enemy_kind(kind, 0, INIT_A, UPDATE_A);
    enemy_task({SLOT, kind, 0x00, 0, 0, 0, block_of(position, base)});
    vxm_rig_w16(w_random_index, 0x0010);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x11, 0x02);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x12, 0x10);
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

// Runs passes until w_frame_count is `frame` for the next one.
void run_to(uint16_t frame) {
    while (vxm_rig_r16(w_frame_count) < frame) enemy_pass(SLOT);
}

}  // namespace

// The part at the handed-over position; the mark's spot 0x01FF0200 below it in one
// subtraction (a borrow out of y lowers x by one more); speed 28 + (r & 3); direction
// the base's low byte + the second random byte (8-bit). Type B runs type A's init code
// behind its own part setup, through one check point.
TEST(DriftingFragments, Init) {
    struct Case {
        bool type_b;
        uint32_t position, mark;
        uint8_t r1, r2;
        uint16_t base;
        uint8_t speed, dir;
    } const cases[] = {
        {false, 0x40000100, 0x3E00FF00, 0x02, 0x10, 0x1234, 30, 0x44},
        {false, 0x40000300, 0x3E010100, 0x07, 0x20, 0x00F0, 31, 0x10},
        {true, 0x40000100, 0x3E00FF00, 0xFC, 0x01, 0x0020, 28, 0x21},
        {true, 0x20000200, 0x1E010000, 0x81, 0xFF, 0x0001, 29, 0x00},
    };
    for (const Case& c : cases) {
        enemy_begin();
        const uint32_t kind = c.type_b ? 0x98 : 0x1E;
        enemy_template(c.type_b ? 0x01E71E : 0x01E67C, {{0xC0002F00, 0x6009, 0x0101, 0, 0, 0, 0, 0}}, {});
        enemy_kind(kind, 0, c.type_b ? INIT_B : INIT_A, c.type_b ? UPDATE_B : UPDATE_A);
        enemy_task({SLOT, kind, 0x00, 0, 0, 0, block_of(c.position, c.base)});
        vxm_rig_w16(w_random_index, 0x0010);
        vxm_test_rom_poke8(RANDOM_BYTES_A + 0x11, c.r1);
        vxm_test_rom_poke8(RANDOM_BYTES_A + 0x12, c.r2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part() + 6), c.position);
        EXPECT_EQ(vxm_rig_r32(task() + 16), c.mark);
        EXPECT_EQ(vxm_rig_r8(part() + 26), c.speed);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_TRUE(p.staging_b.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{c.type_b ? 0x01E6A4u : 0x01E5DEu});
        EXPECT_EQ(enemy_returns(p, RANDOM_BYTE), (std::vector<uint32_t>{0x01E5F2, 0x01E608}));
        EXPECT_EQ(enemy_check_points_in(p, INIT_A, 0x01E7A8),
                  c.type_b ? std::vector<uint32_t>{0x01E6A4} : std::vector<uint32_t>{});
    }
}

// Every eighth frame the speed drops by one (from 0 to 255) and the drift grows by 16
// while below 160; every frame x loses the drift before the move.
TEST(DriftingFragments, DriftAndSlowDown) {
    Mark m;
    m.drift = 150;
    start(false, m);
    enemy_watch(OBJ_MOVE, part() + 6, 1);
    vxm_rig_w8(part() + 26, 0);
    run_to(7);
    EnemyPass p = enemy_pass(SLOT);   // frame 7
    EXPECT_EQ(p.watched, std::vector<uint16_t>{(uint16_t)(p.old_x - 150)});
    EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
    p = enemy_pass(SLOT);             // frame 8
    EXPECT_EQ(vxm_rig_r8(part() + 26), 255u);
    EXPECT_EQ(vxm_rig_r16(part() + 16), 166u);
    EXPECT_EQ(p.watched, std::vector<uint16_t>{(uint16_t)(p.old_x - 166)});
    run_to(16);
    p = enemy_pass(SLOT);             // frame 16: 166 is not below 160
    EXPECT_EQ(vxm_rig_r16(part() + 16), 166u);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 254u);
}

// Type B: on an eighth frame, a direction byte whose value less 6 is 51 or less (6 to
// 57) leaves out the drift growth and the x step; others take both, as type A.
TEST(DriftingFragments, TypeBHeadingRule) {
    struct Case {
        uint8_t dir;
        bool skips;
    } const cases[] = {{6, true}, {57, true}, {32, true}, {5, false}, {58, false}, {0xC0, false}};
    for (const Case& c : cases) {
        Mark m;
        m.drift = 16;
        start(true, m);
        run_to(7);
        vxm_rig_w8(part() + 27, c.dir);
        enemy_watch(OBJ_MOVE, part() + 6, 1);
        EnemyPass p = enemy_pass(SLOT);   // frame 7: the x step always
        EXPECT_EQ(p.watched, std::vector<uint16_t>{(uint16_t)(p.old_x - 16)}) << (int)c.dir;
        vxm_rig_w8(part() + 27, c.dir);
        const uint8_t speed = (uint8_t)vxm_rig_r8(part() + 26);
        p = enemy_pass(SLOT);             // frame 8
        EXPECT_EQ(vxm_rig_r8(part() + 26), (uint8_t)(speed - 1)) << (int)c.dir;
        EXPECT_EQ(vxm_rig_r16(part() + 16), c.skips ? 16u : 32u) << (int)c.dir;
        EXPECT_EQ(p.watched, std::vector<uint16_t>{(uint16_t)(c.skips ? p.old_x : p.old_x - 32)}) << (int)c.dir;
    }
}

// The code steps on odd frames: type A 0x6009-0x600C, type B 0x600D-0x6014, each
// wrapping to its first code.
TEST(DriftingFragments, CodeCycles) {
    struct Case {
        bool type_b;
        uint16_t before, after;
    } const cases[] = {{false, 0x600B, 0x600C}, {false, 0x600C, 0x6009}, {true, 0x6013, 0x6014},
                       {true, 0x6014, 0x600D}, {true, 0x600C, 0x600D}};
    for (const Case& c : cases) {
        start(c.type_b);
        vxm_rig_w16(part() + 4, c.before);
        EnemyPass p = enemy_pass(SLOT);   // frame 1
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.after);
        ASSERT_GE(p.staging_b.size(), 1u);
        EXPECT_EQ(p.staging_b[0].w[2], c.after);
        vxm_rig_w16(part() + 4, c.before);
        enemy_pass(SLOT);                 // frame 2: even
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.before);
    }
}

// The mark's timer acts on the borrow. Template timer 1, offset 0; table 2, 0, 3: the
// first expiry (update 2) is the one at offset 0: code + 1, size 0x0202, timer 2; the
// second (update 5) adds 4 and reloads 0 from offset 2, which expires on the next update
// (6), adding 4 and reloading 3 from offset 4.
TEST(DriftingFragments, MarkTimer) {
    Mark m;
    m.timer = 1;
    start(false, m);
    struct Frame {
        uint16_t code, size, timer, offset;
    } const frames[] = {{0x6020, 0x0101, 0, 0},      {0x6021, 0x0202, 2, 2}, {0x6021, 0x0202, 1, 2},
                        {0x6021, 0x0202, 0, 2},      {0x6025, 0x0202, 0, 4}, {0x6029, 0x0202, 3, 6},
                        {0x6029, 0x0202, 2, 6}};
    int n = 1;
    for (const Frame& f : frames) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 22), f.code) << "update " << n;
        EXPECT_EQ(vxm_rig_r16(part() + 24), f.size) << "update " << n;
        EXPECT_EQ(vxm_rig_r16(part() + 18), f.timer) << "update " << n;
        EXPECT_EQ(vxm_rig_r16(part() + 20), f.offset) << "update " << n;
        ASSERT_EQ(p.staging_b.size(), 2u);
        const EnemySprite& s = p.staging_b[1];
        EXPECT_EQ(s.w[0], 0x8000u);
        EXPECT_EQ(s.w[1], 0x2F30u);
        EXPECT_EQ(s.w[2], f.code);
        EXPECT_EQ(s.w[3], 0x3E00u);
        EXPECT_EQ(s.w[4], 0xFF00u);
        EXPECT_EQ(s.w[5], f.size);
        EXPECT_EQ(s.w[6], 0u);
        EXPECT_EQ(s.w[7], 0u);
        ++n;
    }
}

// A template timer of 0 expires on the first update; with bit 5 of the base's low byte
// the mark takes attribute 0x2F34 and, from the expiry at offset 0 on, 0x400 less y.
// The mark's y also follows w_view_y_delta every frame.
TEST(DriftingFragments, MirroredMarkAndViewDelta) {
    struct Case {
        uint16_t base, attr, y_after;
    } const cases[] = {{0x0020, 0x2F34, 0xFF00 - 0x10 - 0x400}, {0x00DF, 0x2F30, 0xFF00 - 0x10}};
    for (const Case& c : cases) {
        Mark m;
        m.timer = 0;
        start(false, m, 0x40000100, c.base);
        enemy_view(0, 0x10);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.staging_b.size(), 2u);
        EXPECT_EQ(vxm_rig_r16(part() + 22), 0x6021u);
        EXPECT_EQ(vxm_rig_r16(task() + 18), c.y_after);
        EXPECT_EQ(p.staging_b[1].w[1], c.attr);
        EXPECT_EQ(p.staging_b[1].w[4], c.y_after);
        p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 18), (uint16_t)(c.y_after - 0x10));
    }
}

// An expiry that brings the code above 0x603E ends the mark on that frame (byte +1 bit 7)
// and it is not drawn from then on; 0x603E itself is still drawn. The part goes on.
TEST(DriftingFragments, MarkEnds) {
    Mark m;
    m.timer = 0;
    m.offset = 2;
    m.code = 0x603A;
    start(false, m, 0x40000100, 0x0004, {9, 0, 0, 0});
    EnemyPass p = enemy_pass(SLOT);   // expiry: 0x603E, timer 0 from offset 2
    ASSERT_EQ(p.staging_b.size(), 2u);
    EXPECT_EQ(p.staging_b[1].w[2], 0x603Eu);
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    p = enemy_pass(SLOT);             // expiry: 0x6042
    EXPECT_EQ(vxm_rig_r16(part() + 22), 0x6042u);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[2], vxm_rig_r16(part() + 4));
    p = enemy_pass(SLOT);             // the timer runs no more
    EXPECT_EQ(vxm_rig_r16(part() + 18), 0u);
    EXPECT_EQ(vxm_rig_r16(part() + 22), 0x6042u);
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
}

// Frozen: no move, no code step, no window test (it lies outside and lives), but the part
// and the mark are drawn, the timer runs and the mark's y follows the view.
TEST(DriftingFragments, FrozenStillDrawsAndTimes) {
    for (bool type_b : {false, true}) {
        start(type_b, {}, 0x90000100);   // x 576 pixels: outside
        enemy_motion_freeze(1);
        enemy_view(0, 0x20);
        const uint16_t code = (uint16_t)vxm_rig_r16(part() + 4);
        EnemyPass p = enemy_pass(SLOT);   // frame 1: odd
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 6), 0x9000u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), code);
        EXPECT_TRUE(enemy_calls(p, OBJ_MOVE).empty());
        EXPECT_TRUE(enemy_calls(p, WINDOW).empty());
        EXPECT_EQ(p.staging_b.size(), 2u);
        EXPECT_EQ(vxm_rig_r16(part() + 18), 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 18), 0xFF00u - 0x20);
        enemy_motion_freeze(0);
        p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.staging_b.empty());
    }
}

// One cycle total per routine, the routines they call apart.
// Init A: LEA 8, JSR 20, MOVE.L 28, SUBI.L 32, JSR 20, ANDI.W 8, ADDI.W 8, MOVE.B 12,
// MOVE.W 12, JSR 20, ADD.W 4, MOVE.B 12, RTS 16: 200; init B: the same and BRA.W 10: 210.
// Update A, frame 1 (odd, not an eighth), the mark's timer running on: TST.W 16, BNE 8,
// MOVEQ 4, AND.W 16, BNE 10, MOVE.W 12, SUB.W 16, JSR 20, JSR 20, BCC 10, BTST 20,
// BEQ 8, ADDQ 16, CMPI 16, BNE 10, JSR 20, TST.B 12, BPL.W 10; the mark: MOVE.W 16,
// SUB.W 16, SUBQ 16, BCC.W 10; its output: MOVE.L 12, MOVEA 20, MOVE.W # 12,
// MOVE.W # 8, BTST 16, BEQ 10, MOVE.W 8, 4 x MOVE.W 16, CLR.L 20, CLR.W 12, MOVE.L 20,
// MOVEA 12, RTS 16: 532, with one entry's room left (the part fits, the mark does not)
// as well. Update B, frame 8 with direction 32: TST.W 16, BNE 8, MOVEQ 4, AND.W 16,
// BNE 8, SUBQ.B 16, MOVE.B 12, SUBQ.B 4, CMPI.B 8, BLS 10, JSR 20, JSR 20, BCC 10,
// BTST 20, BEQ 10, JSR 20, TST.B 12, BPL 10, then the same mark and output: 512.
TEST(DriftingFragments, Cycles) {
    for (bool type_b : {false, true}) {
        start(type_b);
        CPU.a[5] = task();
        CPU.a[6] = part();
        vxm_rig_w32(task() + 16, 0x40000100);
        vxm_rig_trace_entries(true);
        uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(type_b ? INIT_B : INIT_A), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(RANDOM_BYTE),
                  type_b ? 210u : 200u);
    }
    struct Case {
        bool type_b;
        uint16_t frame;
        uint32_t list_b;
        uint32_t written;
        uint64_t cycles;
    } const cases[] = {{false, 1, LIST_B, 2, 532}, {false, 1, LIST_B + 0x1FE0, 1, 532}, {true, 8, LIST_B, 2, 512},
                       {true, 8, LIST_B + 0x1FF0, 0, 512}};
    for (const Case& c : cases) {
        start(c.type_b);
        vxm_rig_w8(part() + 27, 32);
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w32(w_stage_ptr_b, c.list_b);
        vxm_rig_w16(c.list_b, 0x5555);
        if (c.written == 2) vxm_rig_w16(c.list_b + 16, 0x5555);
        CPU.a[0] = 0x00123456;
        CPU.a[5] = task();
        CPU.a[6] = part();
        vxm_rig_trace_entries(false);
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.type_b ? UPDATE_B : UPDATE_A), 0);
        EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(OBJ_MOVE) - vxm_rig_entry_cycles(WINDOW) -
                      vxm_rig_entry_cycles(STAGING_B_OBJ),
                  c.cycles)
            << c.type_b << " " << c.list_b;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), c.list_b + 16 * c.written);
        EXPECT_EQ(vxm_rig_r16(c.list_b), c.written >= 1 ? 0x8000u : 0x5555u);
        if (c.written >= 1) { EXPECT_EQ(vxm_rig_r16(c.list_b + 16), c.written == 2 ? 0x8000u : 0u); }
        if (c.written == 2) { EXPECT_EQ(vxm_rig_r16(c.list_b + 32), 0u); }   // the end word
        // The mark keeps A0 as the part's staging entry left it.
        EXPECT_EQ(CPU.a[0], c.list_b + (c.written ? 16u : 0u));
        const uint32_t base = c.type_b ? 0x01E6A8 + 12 : 0x01E610;
        EXPECT_EQ(vxm_rig_returns_of(OBJ_MOVE), std::vector<uint32_t>{base + 0x32});
        EXPECT_EQ(vxm_rig_returns_of(WINDOW), std::vector<uint32_t>{base + 0x38});
        EXPECT_EQ(vxm_rig_returns_of(STAGING_B_OBJ), std::vector<uint32_t>{base + 0x62});
    }
    for (uint32_t e : {INIT_A, UPDATE_A, INIT_B, UPDATE_B}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
