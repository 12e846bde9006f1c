// The invulnerable straight mover: its start from the block's two longs, its speed by
// the bullet set, its four-code cycle, the hit points it rewrites every frame, the look
// index it keeps, and the frozen frames on which nothing but the hit points changes.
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

constexpr uint32_t INIT = 0x01E4AE, UPDATE = 0x01E4F0;
constexpr uint32_t PART_SETUP = 0x059F28, OBJ_MOVE = 0x05968A, WINDOW_WIDE = 0x05A342;
constexpr uint32_t LOOKS = 0x01E576;
constexpr int SLOT = 12;

std::vector<uint8_t> block_of(uint32_t a, uint32_t b) {
    std::vector<uint8_t> block(40);
    for (int i = 0; i < 4; ++i) {
        block[i] = (uint8_t)(a >> (24 - 8 * i));
        block[4 + i] = (uint8_t)(b >> (24 - 8 * i));
    }
    return block;
}

// Template: code 0x1111, size 0x0303, offsets 0x01020304, hit points 0x0100; the look
// table's entries each distinct (entry i: code 0x7000 + i, size 0x0100 + i, offsets
// 0x00110022 * (i + 1)).
EnemyPass start(uint32_t a = 0x30000800, uint32_t b = 0x00001000, uint16_t bullet_set = 0) {
    enemy_begin();
    enemy_template(0x01E5B6, {{0xC0002000, 0x1111, 0x0303, 0x01020304, 0xFC000400, 0xFC000400, 0x01000000, 0}}, {});
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_rom_poke16(LOOKS + 8 * i, 0x7000 + i);
        vxm_test_rom_poke16(LOOKS + 8 * i + 2, 0x0100 + i);
        vxm_test_rom_poke32(LOOKS + 8 * i + 4, 0x00110022 * (i + 1));
    }
    enemy_kind(0x1D, 0, INIT, UPDATE);
    enemy_bullet_set(bullet_set);
    enemy_task({SLOT, 0x1D, 0x00, 0, 0, 0, block_of(a, b)});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

}  // namespace

// The start is the sum of the block's two longs (a carry out of y reaches x); speed 23,
// or 27 with the second bullet set; direction 32; the counters 1, 0 and 8.
TEST(StraightMover, Init) {
    struct Case {
        uint32_t a, b;
        uint16_t set;
        uint32_t position;
        uint8_t speed;
    } const cases[] = {
        {0x30000800, 0x00001000, 0, 0x30001800, 23},
        {0x3000F000, 0x00011800, 0, 0x30020800, 23},
        {0x20000000, 0x01000000, 1, 0x21000000, 27},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(c.a, c.b, c.set);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r32(part() + 6), c.position);
        EXPECT_EQ(vxm_rig_r8(part() + 26), c.speed);
        EXPECT_EQ(vxm_rig_r8(part() + 27), 32u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 8u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1111u);   // the template's look until the first update
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E4B8});
    }
}

// Codes per update 0x850E + 0, 5, 5, 10, 10, 15, 15, 0, 0, 5; size 0x0501 and offsets
// 0xF600FE00 every time; hit points 0x7FFF after every update, whatever a hit left; the
// look index 8 rises by 8 on the even counts up to 56 and stays there. Nothing drawn.
TEST(StraightMover, CodeCycleAndHitPoints) {
    start();
    const uint16_t steps[] = {0, 5, 5, 10, 10, 15, 15, 0, 0, 5, 5, 10, 10, 15, 15};
    const uint16_t index[] = {16, 16, 24, 24, 32, 32, 40, 40, 48, 48, 56, 56, 56, 56, 56};
    for (int n = 0; n < 15; ++n) {
        vxm_rig_w16(part() + 24, (uint16_t)(0x0100 - 0x40 * (n % 5)));
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x850E + steps[n]) << "update " << n + 1;
        EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0501u);
        EXPECT_EQ(vxm_rig_r32(part() + 12), 0xF600FE00u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r16(task() + 24), n + 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), index[n]) << "update " << n + 1;
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_TRUE(p.staging_b.empty());
    }
}

// The look entry is read while the index is not 56, and the fixed look written after it
// replaces it on the same frame: what stays of the read is A0, left behind the entry's
// two words (0x1E576 + index + 4); at 56 A0 is not touched.
TEST(StraightMover, LookEntryReadWhileBelow56) {
    struct Case {
        uint16_t index;
        uint32_t a0;
    } const cases[] = {{8, LOOKS + 12}, {48, LOOKS + 52}, {56, 0x00ABCDEF}};
    for (const Case& c : cases) {
        start();
        vxm_rig_w16(task() + 28, c.index);
        CPU.a[0] = 0x00ABCDEF;
        CPU.a[5] = task();
        CPU.a[6] = part();
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        EXPECT_EQ(CPU.a[0], c.a0) << c.index;
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x850Eu);
        EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0501u);
        EXPECT_EQ(vxm_rig_r32(part() + 12), 0xF600FE00u);
    }
}

// Frozen: no move, no window test (it lies outside and lives), no look change, no count;
// only the hit points are rewritten.
TEST(StraightMover, FrozenOnlyRewritesHitPoints) {
    start(0x90000800, 0);   // x 576 pixels: outside the wide window
    enemy_motion_freeze(1);
    vxm_rig_w16(part() + 24, 0x0010);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x90000800u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1111u);
    EXPECT_EQ(vxm_rig_r16(part() + 10), 0x0303u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0x7FFFu);
    EXPECT_TRUE(enemy_calls(p, OBJ_MOVE).empty());
    EXPECT_TRUE(enemy_calls(p, WINDOW_WIDE).empty());
    enemy_motion_freeze(0);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);   // outside: the common end
}

// The update never looks at the destroyed bit or the hit bits: with both set it moves,
// steps its look and rewrites the hit points, and leaves the bits as they are.
TEST(StraightMover, IgnoresDestroyedAndHitBits) {
    start();
    vxm_rig_w8(part() + 1, 0x80);
    enemy_hit(part(), 0x18, 0x200);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, OBJ_MOVE).size(), 1u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x850Eu);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0x80u);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x18, 0x18u);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
}

// The speed is the init's: a later change of the bullet set leaves it.
TEST(StraightMover, SpeedChosenOnce) {
    start(0x30000800, 0x00001000, 0);
    enemy_bullet_set(1);
    for (int n = 0; n < 3; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 23u);
}

// Init: LEA 8, JSR 20, MOVE.W # 16, MOVE.W # 16, CLR.W 16, MOVE.L 16, ADD.L 18,
// MOVE.L 16, MOVE.B # 16, MOVE.B # 16, TST.W 16, BEQ 10, RTS 16: 200.
// First update (count 1 to 2, index 8): TST.W 16, BNE 8, JSR 20, JSR 20, BCC 10,
// ADDQ 16, MOVE.W 12, CMPI 8, BEQ 8, LEA 12, MOVE.W 16, MOVE.W 16, MOVE.L 24,
// MOVE.W # 16, MOVE.L # 24, MOVE.W 12, ADDI 8, MOVE.W 12, BTST 16, BNE 8, ADDQ 16,
// CMPI 16, BNE 10, CMPI 16, BEQ 8, ADDQ 16, MOVE.W # 16, RTS 16: 396.
TEST(StraightMover, Cycles) {
    start();
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(true);
    uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP), 200u);
    CPU.a[5] = task();
    CPU.a[6] = part();
    vxm_rig_trace_entries(false);
    vxm_rig_trace_entries(true);
    before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(OBJ_MOVE) - vxm_rig_entry_cycles(WINDOW_WIDE), 396u);
    EXPECT_EQ(vxm_rig_returns_of(OBJ_MOVE), std::vector<uint32_t>{0x01E4FE});
    EXPECT_EQ(vxm_rig_returns_of(WINDOW_WIDE), std::vector<uint32_t>{0x01E504});
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
}
