// The bullet tester: its start, the buttons that pick type and cadence, the two numbers
// printed every frame, the cadence of its shots and the direction they take when there
// is nobody to aim at, and its sprite drawn every frame.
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

constexpr uint32_t INIT = 0x029412, UPDATE = 0x02943C, TEMPLATE = 0x0293F4, MASKS = 0x029430;
constexpr uint32_t PART_SETUP = 0x059F28, PRINT = 0x02C550, STEER = 0x014D46;
constexpr uint32_t DIR_TO_PLAYER = 0x059C66, FIRE_FINE = 0x050F94, STAGING_B = 0x05A9EE;
constexpr uint32_t KIND = 0x40;
constexpr int SLOT = 9;
constexpr uint16_t kMasks[6] = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F};

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

// Speed 0 in the template, so the steering turns the sprite without moving it.
EnemyPass start() {
    enemy_begin();
    enemy_template(TEMPLATE, {{0xC0002000, 0x1234, 0x0101, 0xF800F800, 0xFC000400, 0xFC000400, 0x01000000, 0}}, {});
    enemy_kind(KIND, 0, INIT, UPDATE);
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(MASKS + 2 * i, kMasks[i]);
    enemy_task({SLOT, KIND, 0x00, 0});
    return enemy_pass(SLOT);
}

// One update with player 2's newly pressed byte and the frame counter as given.
EnemyPass frame(uint8_t pressed, uint16_t frame_count = 1, uint16_t stick = 0) {
    vxm_rig_w8(w_raw_controls + 3, pressed);
    vxm_rig_w16(w_frame_count, frame_count);
    vxm_rig_w16(w_input1, stick);
    return enemy_pass(SLOT);
}

uint32_t digit_code(uint32_t cell, int i) { return vxm_rig_r16(cell + 256 * (uint32_t)i + 2); }

}  // namespace

// LEA (xxx).L 12, JSR (xxx).L 20, MOVE.L #,6(A6) 24, CLR.W d(A5) 16 twice, RTS 16.
TEST(BulletTester, InitPlacesTheSpriteWithTypeAndCadenceZero) {
    vxm_rig_reset();
    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x28001E00u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1234u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x02941E});
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE), 12u + 20 + 24 + 16 + 16 + 16);
}

TEST(BulletTester, ButtonsPickTypeAndCadence) {
    struct Case {
        const char* what;
        uint16_t type, cadence;
        uint8_t pressed;
        uint16_t type_after, cadence_after;
    } const cases[] = {
        {"nothing", 3, 4, 0x00, 3, 4},
        {"up", 3, 4, 0x10, 4, 4},
        {"up has no limit", 0x7FFF, 0, 0x10, 0x8000, 0},
        {"down", 3, 4, 0x20, 2, 4},
        {"down stops at 0", 0, 0, 0x20, 0, 0},
        {"up and down cancel", 5, 0, 0x30, 5, 0},
        {"up and down at 0", 0, 0, 0x30, 0, 0},
        {"next cadence", 0, 4, 0x40, 0, 6},
        {"cadence wraps", 0, 10, 0x40, 0, 0},
        {"level bits are not read", 3, 4, 0x8F, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        vxm_rig_w16(task() + 22, c.type);
        vxm_rig_w16(task() + 24, c.cadence);
        vxm_rig_w8(w_raw_controls + 2, 0x70);   // the level byte: held, not newly pressed
        EnemyPass p = frame(c.pressed, 0x0101);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.type_after);
        EXPECT_EQ(vxm_rig_r16(task() + 24), c.cadence_after);
    }
}

TEST(BulletTester, CadenceIndexCyclesThroughSixMasks) {
    start();
    std::vector<uint16_t> seen;
    for (int i = 0; i < 7; ++i) {
        frame(0x40, 1);
        seen.push_back((uint16_t)vxm_rig_r16(task() + 24));
    }
    EXPECT_EQ(seen, (std::vector<uint16_t>{2, 4, 6, 8, 10, 0, 2}));
}

// Type from the cell of row 10, column 10 (0x704A28), cadence from column 9 (0x704A24),
// every frame; the first four digits are D2's high word as the update found it.
TEST(BulletTester, PrintsBothNumbersEveryFrame) {
    start();
    vxm_rig_w16(task() + 22, 0x1A);
    vxm_rig_w16(task() + 24, 4);
    vxm_rig_trace_entries(true);
    CPU.d[2] = 0xBEEF0000u;
    EnemyPass p = frame(0x00, 1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, PRINT), (std::vector<uint32_t>{0x029484, 0x029496}));
    const uint32_t type_codes[8] = {0x42, 0x45, 0x45, 0x46, 0x30, 0x30, 0x31, 0x41};
    const uint32_t cadence_codes[8] = {0x42, 0x45, 0x45, 0x46, 0x30, 0x30, 0x30, 0x34};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(vxm_rig_r16(0x704A28 + 256 * (uint32_t)i), 0xC000u) << i;
        EXPECT_EQ(digit_code(0x704A28, i), type_codes[i]) << i;
        EXPECT_EQ(digit_code(0x704A24, i), cadence_codes[i]) << i;
    }
    // Printed again on a frame where nothing changes.
    for (int i = 0; i < 8; ++i) vxm_rig_w32(0x704A28 + 256 * (uint32_t)i, 0);
    EnemyPass q = frame(0x00, 1);
    EXPECT_EQ(enemy_returns(q, PRINT).size(), 2u);
    EXPECT_EQ(digit_code(0x704A28, 7), 0x41u);
}

// Fires when the cadence word AND the frame counter is 0; draws through list B anyway.
TEST(BulletTester, FiresAtTheCadenceAndDrawsEveryFrame) {
    struct Case {
        uint16_t cadence, frame_count;
        bool fires;
    } const cases[] = {
        {0, 0x1235, true},  {2, 0x1235, false}, {2, 0x1234, true},  {4, 0x1236, false},
        {4, 0x1234, true},  {6, 0x1234, false}, {6, 0x1238, true},  {8, 0x1238, false},
        {8, 0x1230, true},  {10, 0x1230, false}, {10, 0x1240, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame_count);
        start();
        enemy_player(0, 0x3000, 0x2000);
        vxm_rig_w16(task() + 22, 0x0123);
        vxm_rig_w16(task() + 24, c.cadence);
        vxm_rig_trace_entries(true);
        EnemyPass p = frame(0x00, c.frame_count);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(enemy_returns(p, STEER), std::vector<uint32_t>{0x02949C});
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE_FINE);
        ASSERT_EQ(fire.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(enemy_returns(p, DIR_TO_PLAYER), std::vector<uint32_t>{0x0294B2});
            EXPECT_EQ(fire[0].ret, 0x0294C6u);
            EXPECT_EQ(fire[0].d[0], 0x00000123u);
            EXPECT_EQ(fire[0].d[2], 0x28001E00u);
            EXPECT_EQ(fire[0].d[3], 0u);
            EXPECT_EQ(fire[0].d[4], 0u);
        }
        EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 1u);
    }
}

// With neither player present the direction is not replaced: the steering's direction
// & 63 while a direction is held, else the 10 loaded for the prints.
TEST(BulletTester, WithoutPlayersTheShotTakesTheLeftOverDirection) {
    struct Case {
        uint16_t stick;
        uint32_t d1;
    } const cases[] = {{0x0000, 10}, {0x0001, 0x10}, {0x0008, 0x00}, {0x0006, 0x28}, {0x000A, 0x38}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stick);
        start();
        vxm_rig_trace_entries(true);
        EnemyPass p = frame(0x00, 0, c.stick);
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE_FINE);
        ASSERT_EQ(fire.size(), 1u);
        EXPECT_EQ(fire[0].d[1] & 0xFFFF, c.d1);
        EXPECT_EQ(vxm_rig_r8(part() + 27), enemy_stick_dir(c.stick) == 0x80 ? 0x40u : enemy_stick_dir(c.stick));
    }
}

// No button, no shot (cadence 2 on an odd frame): MOVE.W (xxx).L 16; three BTST #n,D0 10 with BEQ.S taken 10; MOVE.W
// # 8 four times; MOVE.W d(A5) 12 three times; three JSR (xxx).L 20; MOVE.W d(PC,Xn) 14;
// AND.W (xxx).L 16; BNE.S taken 10; JMP (xxx).L 12.
TEST(BulletTester, UpdateCyclesWithoutButtonsOrShot) {
    start();
    vxm_rig_w16(task() + 24, 2);
    vxm_rig_trace_entries(true);
    EnemyPass p = frame(0x00, 1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, FIRE_FINE).size(), 0u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, 0x0294CC, {STAGING_B}),
              16u + 3 * 20 + 4 * 8 + 3 * 12 + 3 * 20 + 14 + 16 + 10 + 12);
}
