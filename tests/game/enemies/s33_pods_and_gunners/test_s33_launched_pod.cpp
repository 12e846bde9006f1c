// The launched pod: its init from the launcher's block, the launch phase and its end,
// free flight with its speed and its shots, the frozen frames, the launcher's link, the
// release below the low x edge, the kill and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02BDBE, UPDATE = 0x02BDE8, CODE_END = 0x02BF80, POD_TPL = 0x02B336;
constexpr uint32_t PART_SETUP = 0x059F28, OBJ_MOVE = 0x05968A, NEAREST = 0x059F88, WINDOW_X = 0x05A2C8;
constexpr uint32_t DIR_64 = 0x059A58, FIRE = 0x050DDC, POOL_SPAWN = 0x04E566, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, BEGIN_KEEP = 0x053C64, STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t STAGING_B = 0x05A9EE;
constexpr uint32_t KIND = 0x72;
constexpr uint32_t LAUNCHER = ENEMY_SCRATCH;   // a stand-in launcher part 0: only its bytes +0, +1 are read
constexpr int SLOT = 20;

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

// The block as the launcher's release writes it: position, frame offset, step, launcher.
std::vector<uint8_t> block(uint32_t position, uint16_t frame, uint16_t step) {
    std::vector<uint8_t> b(40, 0xCC);
    const uint32_t longs[2] = {position, LAUNCHER};
    for (int i = 0; i < 4; ++i) {
        b[i] = (uint8_t)(longs[0] >> (24 - 8 * i));
        b[8 + i] = (uint8_t)(longs[1] >> (24 - 8 * i));
    }
    b[4] = (uint8_t)(frame >> 8);
    b[5] = (uint8_t)frame;
    b[6] = (uint8_t)(step >> 8);
    b[7] = (uint8_t)step;
    return b;
}

// The pods' entry: status 0xC0, colour 0x21, code 0x66DA, 0x10 hit points, speed 5 and
// direction 7 (overwritten at the end of the launch phase).
EnemyPass start(uint32_t position = 0x10002000, uint16_t frame = 3, uint16_t step = 75) {
    enemy_begin();
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_template(POD_TPL, {{0xC0002100, 0x66DA, 0x0202, 0xF800F800, 0x06000600, 0x06000600, 0x00100507, 0}}, {});
    enemy_explosion_script({100, 0x0A0A, 0x8000, 1, 0x0A0B});
    vxm_rig_w8(LAUNCHER, 0x80);
    vxm_rig_w8(LAUNCHER + 1, 0x00);
    enemy_task({SLOT, KIND, 0x00, 0, 0, 0, block(position, frame, step)});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

// Free flight from here: speed `speed`, direction 32.
void in_flight(uint16_t x, uint16_t y, uint8_t speed) {
    vxm_rig_w8(task() + 57, 0);
    vxm_rig_w16(part() + 6, x);
    vxm_rig_w16(part() + 8, y);
    vxm_rig_w8(part() + 26, speed);
    vxm_rig_w8(part() + 27, 32);
}

}  // namespace

// Own cycles: LEA d(PC) 8, JSR 20, MOVE.L d(A5),d(A6) 28, MOVE.L d(A5),d(A5) 28,
// MOVE.W d(A5),d(A5) 20, CLR.W 16, MOVE.W #,d(A5) 16, RTS 16: 152.
TEST(LaunchedPod, InitTakesTheLaunchersBlock) {
    const EnemyPass p = start(0x4A2B1C00, 6, 75);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x4A2B1C00u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x66DAu);
    EXPECT_EQ(vxm_rig_r32(task() + 26), LAUNCHER);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 6u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 75u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 1u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x02BDC8});
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END), 152u);
}

// Frame n adds 75 + 4(n - 1) to x and leaves the speed at 75 + 4n, stepping the launch
// codes 0x66DA + 3, 6, 0 ... from the block's offset 3; the first frame whose x reaches
// 0x5780 ends the phase with speed 0 and direction 32 and keeps the code.
TEST(LaunchedPod, TheLaunchPhaseSpeedsUpUntilX0x5780) {
    start(0x50002000, 3, 75);
    uint32_t x = 0x5000;
    for (uint32_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        const uint32_t code_before = vxm_rig_r16(part() + 4);
        ASSERT_EQ(update(n).stop, 0);
        x += 75 + 4 * (n - 1);
        EXPECT_EQ(vxm_rig_r16(part() + 6), x);
        if (x >= 0x5780) {
            EXPECT_EQ(vxm_rig_r8(task() + 57), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
            EXPECT_EQ(vxm_rig_r8(part() + 26), 0u);
            EXPECT_EQ(vxm_rig_r8(part() + 27), 32u);
            EXPECT_EQ(vxm_rig_r16(part() + 4), code_before);
            EXPECT_EQ(n, 18u);   // 0x5000 + 18 x 75 + 4 x 153 = 0x57AA
            break;
        }
        EXPECT_EQ(vxm_rig_r16(task() + 22), 75 + 4 * n);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x66DAu + 3 * (n % 3));
        ASSERT_LT(n, 20u);
    }
}

// In free flight the speed grows on even frames up to 21, and the code steps through
// 0x66E3, 0x66E6, 0x66E9.
TEST(LaunchedPod, FreeFlightSpeedsUpToTwentyOne) {
    start();
    in_flight(0x7000, 0x2000, 0);   // far from the low edge it flies toward
    vxm_rig_w16(task() + 24, 0);
    for (uint32_t f = 1; f <= 50; ++f) {
        ASSERT_EQ(update(f).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 26), f / 2 < 21 ? f / 2 : 21u) << f;
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x66E3u + 3 * ((f - 1) % 3)) << f;
    }
}

// A shot (type 0, speed offset -2, from 0x600 below the pod, no parent) on frames 16n
// only, while the nearest player is beyond 0x800 and x lies in 0x0C00-0x4FFF. Speed 0, so
// nothing moves; player 1 straight below in x.
TEST(LaunchedPod, ShotsEverySixteenFramesFromFarAndInsideTheWindow) {
    struct Case {
        uint32_t frame;
        uint16_t x;
        uint16_t distance;
        bool fires;
    };
    const Case cases[] = {
        {16, 0x3000, 0x0801, true},  {17, 0x3000, 0x0801, false}, {24, 0x3000, 0x0801, false},
        {32, 0x3000, 0x0800, false}, {32, 0x0C00, 0x0801, true},  {32, 0x0BFF, 0x0801, false},
        {48, 0x4FFF, 0x0801, true},  {48, 0x5000, 0x0801, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << std::hex << c.x << " " << c.distance);
        start();
        in_flight(c.x, 0x2000, 0);
        enemy_player(0, (uint16_t)(c.x - c.distance), 0x2000);
        EnemyPass p = update(c.frame);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
        ASSERT_EQ(shots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(shots[0].d[0], 0xFFFE0000u);
            EXPECT_EQ(shots[0].d[2], ((uint32_t)c.x << 16 | 0x2000) - 0x06000000);
            EXPECT_EQ(shots[0].d[3], 0u);
            EXPECT_EQ(shots[0].d[1] & 0x3F, enemy_dir_to_player_64(SLOT));
            EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x02BEFE});
        }
    }
    start();
    in_flight(0x3000, 0x2000, 0);
    const EnemyPass p = update(16);   // nobody to aim at
    EXPECT_EQ(enemy_calls(p, FIRE).size(), 0u);
    EXPECT_EQ(enemy_calls(p, DIR_64).size(), 1u);
}

// Frozen: no move and no shot, in either phase, but the flight codes step on.
TEST(LaunchedPod, FrozenItOnlyStepsItsCode) {
    start(0x30002000, 0, 75);
    enemy_motion_freeze(1);
    enemy_player(0, 0x1000, 0x2000);
    for (uint32_t f = 16; f < 22; ++f) {
        ASSERT_EQ(update(f).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x66E3u + 3 * ((f - 16) % 3)) << f;
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 75u);
    }
    in_flight(0x3000, 0x2000, 9);
    EnemyPass p = update(32);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);
    EXPECT_EQ(vxm_rig_r8(part() + 26), 9u);
    EXPECT_EQ(enemy_calls(p, FIRE).size(), 0u);
    EXPECT_EQ(enemy_calls(p, OBJ_MOVE).size(), 0u);
}

// The launcher destroyed while linked: the pod explodes on its next update without an
// award, with an item of type 0 unless the screen-wide attack runs.
TEST(LaunchedPod, ItsLaunchersDestructionTakesItAlong) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        start();
        vxm_rig_w16(w_bullet_cancel_obj, cancel ? 0x8000 : 0);
        ASSERT_EQ(update(1).stop, 0);
        vxm_rig_w8(LAUNCHER + 1, 0x80);
        vxm_rig_w16(part() + 16, 0x1234);
        enemy_watch(BEGIN_KEEP, part() + 16, 2);
        EnemyPass p = update(2);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 0u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
        ASSERT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
        EXPECT_EQ(p.watched, (std::vector<uint16_t>{0x0000, 0x0004}));   // +16 and +18 at the start
        EXPECT_EQ(enemy_calls(p, POOL_SPAWN).size(), cancel ? 0u : 1u);
        if (!cancel) {
            EXPECT_EQ(enemy_calls(p, POOL_SPAWN)[0].d[0], 0u);
            EXPECT_EQ(enemy_returns(p, POOL_SPAWN), std::vector<uint32_t>{0x02BE32});
        }
        p = update(3);
        EXPECT_EQ(enemy_calls(p, STEP).size(), 1u);
    }
}

// Once the launcher's part 0 is no longer active the pod drops the link (that frame still
// looks at byte +1), and never reads the launcher again.
TEST(LaunchedPod, TheLinkIsDroppedOnceTheLauncherIsGone) {
    start();
    vxm_rig_w8(LAUNCHER, 0x00);
    ASSERT_EQ(update(1).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 1u);
    vxm_rig_w8(LAUNCHER, 0x80);
    vxm_rig_w8(LAUNCHER + 1, 0x80);
    EnemyPass p = update(2);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 0u);

    start();
    vxm_rig_w8(LAUNCHER, 0x00);
    vxm_rig_w8(LAUNCHER + 1, 0x80);
    p = update(1);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 1u);
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
}

// Released when x is below -0xC00 (signed); at -0xC00 it stays.
TEST(LaunchedPod, ReleasedBelowTheLowEdge) {
    start();
    in_flight(0xF400, 0x2000, 0);
    EnemyPass p = update(1);
    EXPECT_NE(p.status, 0u);
    in_flight(0xF3FF, 0x2000, 0);
    p = update(3);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part()), 1u);
}

// A hit flashes 0x21 ^ 0x33 = 0x12 and awards; a kill scores BCD 0x21 and explodes.
TEST(LaunchedPod, HitsAndTheKill) {
    start();
    enemy_hit(part(), 0x10, 0x10);
    EnemyPass p = update(1);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x02BE46});
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
    update(2);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x21u);
    enemy_hit(part(), 0x08, 1);
    p = update(3);
    ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x21u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x02BE5A});
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 1u);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80u, 0u);
}

// Own cycles of a frozen frame without hits, linked to a live launcher, frame offset 0:
// MOVE.B d(A6),D4 12, BPL.S 10, CMPI.W #,d(A6) 16, BGE.S 10, TST.W d(A5) 12, BNE.S 8,
// MOVEA.L d(A5),A1 16, BTST #,(A1) 12, BNE.S 10, BTST #,d(A1) 16, BEQ.S 10 (132); MOVEQ 4,
// AND.B (A6),D1 8, BEQ.S 10, MOVE.B #,d(A6) 16 (38); TST.W abs.L 16, BNE.W 10 (26);
// MOVE.W d(A5),D0 12, ADDI.W 8, MOVE.W D0,d(A6) 12, ADDQ.W 16, CMPI.W 16, BNE.S 10 (74);
// JMP 12: 282.
TEST(LaunchedPod, FrozenFrameCycles) {
    start(0x30002000, 0, 75);
    enemy_motion_freeze(1);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> staged = enemy_calls(p, STAGING_B);
    ASSERT_EQ(staged.size(), 1u);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END) - (staged[0].cycles_out - staged[0].cycles_in), 282u);
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[2], 0x66E3u);
}
