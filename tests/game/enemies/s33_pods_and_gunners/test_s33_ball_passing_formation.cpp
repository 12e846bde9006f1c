// The ball-passing pod formation: its init and the guard for too few cells, the shared
// hits and the kill, the rest countdowns and the speed wrap, a scripted throw with its
// wind-up, lunge and release, the catch and its brake, the view's scroll and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x029D4A, UPDATE = 0x029DC4, CODE_END = 0x02A24E;
constexpr uint32_t POD_TPL = 0x029CF4, BALL_TPL = 0x029D2C, HOMES = 0x02A24E, LISTS = 0x02A276;
constexpr uint32_t PART_SETUP_N = 0x059F2E, DIR_POINT = 0x059A64, DIST_POINT = 0x059FE4, RANDOM_64C = 0x05810C;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BEGIN_KEEP = 0x053C64, STEP = 0x053D28;
constexpr uint32_t STAGING_B = 0x05A9EE;
constexpr uint32_t KIND = 0x5B;   // the image's kind (VXM_TEST_BALL_FORMATION_KIND)
constexpr uint32_t LIST_AREA = 0x0DC000;   // the tests' throw lists, 0x200 bytes apart
constexpr int SLOT = 14;

uint32_t task() { return enemy_record(SLOT); }
uint32_t body(int k) { return enemy_part(SLOT, 2 * k); }
uint32_t rest_byte(int k) { return enemy_part(SLOT, 2 * k + 1) + 2; }
uint32_t ball() { return enemy_part(SLOT, 20); }

// Pods: long entries, status 0xC0, colour 0x29, code 0x1111, hit points `pool`, speed 8;
// second record colour byte `rest`; ball speed 0x18. Home point k at (0x2000 + 0x100 k,
// 0x1800 + 0x80 k); pod k's list at LIST_AREA + 0x200 k, every word (k + 1) % 10.
EnemyPass start(uint16_t pool = 0x40, uint8_t rest = 3, uint32_t count_word = 20) {
    enemy_begin();
    enemy_kind(KIND, count_word, INIT, UPDATE);
    enemy_template(POD_TPL, {{0xC0002900, 0x1111, 0x0202, 0xF800F800, 0x01100120, 0x01300140,
                              (uint32_t)pool << 16 | 0x0800, 0},
                             {0x80000000u | (uint32_t)rest << 8, 0x2222, 0x0101, 0, 0, 0, 0, 0}}, {});
    enemy_template(BALL_TPL, {{0x80002900, 0x3333, 0x0101, 0, 0x00500060, 0x00700080, 0x00001800, 0}}, {});
    for (uint32_t k = 0; k < 10; ++k) {
        vxm_test_rom_poke16(HOMES + 4 * k, 0x2000 + 0x100 * k);
        vxm_test_rom_poke16(HOMES + 4 * k + 2, 0x1800 + 0x80 * k);
        vxm_test_rom_poke32(LISTS + 4 * k, LIST_AREA + 0x200 * k);
        for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke16(LIST_AREA + 0x200 * k + 2 * i, (k + 1) % 10);
    }
    enemy_task({SLOT, KIND, 0x00, 3});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint32_t frame) {
    vxm_rig_w16(w_frame_count, frame);
    return enemy_pass(SLOT);
}

// The 64-step direction from the record at `from` to the point, as the finder gives it
// for these tables: an input of the tests.
uint8_t dir_from(uint32_t from, uint16_t x, uint16_t y) {
    CPU.a[6] = from;
    CPU.d[2] = x;
    CPU.d[3] = y;
    EXPECT_EQ(vxm_rig_call(DIR_POINT), 0);
    return (uint8_t)CPU.d[1];
}

void place(uint32_t part, uint16_t x, uint16_t y) {
    vxm_rig_w16(part + 6, x);
    vxm_rig_w16(part + 8, y);
}

}  // namespace

// Own cycles: LEA d(PC) 8, MOVEQ 4, JSR 20, ORI.B #,d(A6) 20, MOVE.L #,d(A6) 24, MOVEQ 4
// (80); nine passes of LEA 8, LEA d(PC) 8, MOVEQ 4, JSR 20, MOVE.W #,d(A6) 16,
// MOVE.L #,d(A6) 24 and DBRA (10, the last 14): 814; LEA 8, LEA d(PC) 8, MOVEQ 4, JSR 20,
// MOVE.L A6,d(A5) 16, LEA 8, CLR.W 16, two MOVE.B #,d(A5) 32, three CLR.W 48, RTS 16
// (176) = 1070.
TEST(BallPassingFormation, InitLaysOutTenPodsAndTheBall) {
    const EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r32(body(k) + 6), 0x28001E00u);
        EXPECT_EQ(vxm_rig_r16(body(k) + 4), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(body(k) + 24), k == 0 ? 0x40u : 0x7FFFu);
        EXPECT_EQ(vxm_rig_r8(body(k) + 31), k == 0 ? 0x01u : 0x00u);
        EXPECT_EQ(vxm_rig_r8(rest_byte(k)), 3u);
    }
    EXPECT_EQ(vxm_rig_r16(ball() + 4), 0x3333u);
    EXPECT_EQ(vxm_rig_r32(task() + 24), body(0) + 640);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 16u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 5u);
    for (uint32_t off : {22u, 30u, 32u, 56u}) EXPECT_EQ(vxm_rig_r16(task() + off), 0u) << off;
    const std::vector<uint32_t> rets = enemy_returns(p, PART_SETUP_N);
    ASSERT_EQ(rets.size(), 11u);
    EXPECT_EQ(rets[0], 0x029D56u);
    EXPECT_EQ(rets[1], 0x029D76u);
    EXPECT_EQ(rets[10], 0x029D98u);
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END), 1070u);
    EXPECT_EQ(enemy_check_points_in(p, INIT, UPDATE), std::vector<uint32_t>(8, 0x029D84));
}

// Pods 2 (player 1, 3 points) and 7 (player 2, 5 points) in one frame: one award with both
// marks, every body flashed (0x29 ^ 0x3B = 0x12), the collectors' 8 points off pod 0's
// pool and the collectors re-armed; a second hit frame flashes back to 0x29.
TEST(BallPassingFormation, HitsOnSeveralPodsShareOneAwardAndThePool) {
    start(0x40);
    enemy_motion_freeze(1);
    enemy_hit(body(2), 0x10, 3);
    enemy_hit(body(7), 0x08, 5);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x18u);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x029E98});
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(vxm_rig_r8(body(k) + 2), 0x12u) << k;
        EXPECT_EQ(vxm_rig_r8(body(k)) & 0x1Cu, 0u) << k;
        if (k) {
            EXPECT_EQ(vxm_rig_r16(body(k) + 24), 0x7FFFu) << k;
        }
    }
    EXPECT_EQ(vxm_rig_r16(body(0) + 24), 0x38u);

    enemy_hit(body(0), 0x10, 2);   // pod 0's own hits come off the pool directly
    p = update(3);
    ASSERT_EQ(p.stop, 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(vxm_rig_r8(body(k) + 2), 0x29u) << k;
    EXPECT_EQ(vxm_rig_r16(body(0) + 24), 0x36u);
    update(5);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(vxm_rig_r8(body(k) + 2), 0x29u) << k;
}

// A pool left at exactly 0 lives on; one point more and the formation scores BCD 0x30 and
// releases all 21 parts in the same frame, without an explosion.
TEST(BallPassingFormation, OnlyANegativePoolEndsTheFormation) {
    start(8);
    enemy_motion_freeze(1);
    enemy_hit(body(4), 0x10, 8);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_NE(p.status, 0u);
    EXPECT_EQ(vxm_rig_r16(body(0) + 24), 0u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), 0u);

    start(8);
    enemy_motion_freeze(1);
    enemy_hit(body(4), 0x08, 9);
    p = update(1);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 0x30u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x029ED0});
    EXPECT_EQ(p.status, 0u);
    for (int n = 0; n < 21; ++n) EXPECT_EQ(vxm_rig_r8(enemy_part(SLOT, n)), 1u) << n;
    EXPECT_EQ(enemy_calls(p, BEGIN_KEEP).size(), 0u);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 0u);
    EXPECT_EQ(enemy_calls(p, STAGING_B).size(), 0u);
}

// All at speed 4: the countdowns k (pod k's) run down, zeros stay; on the frame the last
// reaches 0 the formation is at rest. One pod at another speed holds them all.
TEST(BallPassingFormation, CountdownsRunOnlyWhileAllPodsRest) {
    start();
    enemy_motion_freeze(1);
    for (int k = 0; k < 10; ++k) {
        vxm_rig_w8(body(k) + 26, 4);
        vxm_rig_w8(rest_byte(k), (uint8_t)k);
    }
    vxm_rig_w8(body(6) + 26, 5);
    ASSERT_EQ(update(1).stop, 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(vxm_rig_r8(rest_byte(k)), (uint32_t)k) << k;
    vxm_rig_w8(body(6) + 26, 4);
    for (uint32_t n = 1; n <= 9; ++n) {
        ASSERT_EQ(update(2 * n + 1).stop, 0);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(vxm_rig_r8(rest_byte(k)), k > (int)n ? k - n : 0u) << n << " " << k;
        EXPECT_EQ(vxm_rig_r8(task() + 57), n == 9 ? 0x02u : 0x00u) << n;
    }
}

// Homing slows a pod by one on frames 4n only, down to 4: from 3 that is through 0 and 255,
// 255 steps, while the countdowns wait.
TEST(BallPassingFormation, ASlowPodWrapsThroughZeroToFour) {
    start(0x40, 7);
    enemy_motion_freeze(1);
    for (int k = 0; k < 10; ++k) vxm_rig_w8(body(k) + 26, 4);
    vxm_rig_w8(body(2) + 26, 3);
    uint32_t expect = 3;
    bool saw_255 = false;
    for (uint32_t f = 1; f <= 4 * 255; ++f) {
        ASSERT_EQ(update(f).stop, 0);
        if (f % 4 == 0) expect = (expect - 1) & 0xFF;
        const uint32_t speed = vxm_rig_r8(body(2) + 26);
        ASSERT_EQ(speed, expect) << f;
        saw_255 |= speed == 255;
        if (speed != 4) {
            ASSERT_EQ(vxm_rig_r8(rest_byte(5)), 7u) << f;
        }
    }
    EXPECT_TRUE(saw_255);
    EXPECT_EQ(vxm_rig_r8(body(2) + 26), 4u);
    update(4 * 256);
    EXPECT_EQ(vxm_rig_r8(body(2) + 26), 4u);
    EXPECT_EQ(vxm_rig_r8(rest_byte(5)), 6u);
}

// Pod 3 carries and the formation is at rest. Random index 4 -> byte 5 of the table, 3:
// word 3 of pod 3's list names pod 6. The ball is aimed from pod 3's place at home 6;
// 16 frames back at speed 10, 5 at speed 32 along the aim, then the release.
TEST(BallPassingFormation, AThrowWindsUpLungesAndReleases) {
    start();
    enemy_motion_freeze(1);
    vxm_rig_w8(body(0) + 31, 0x00);
    vxm_rig_w8(body(3) + 31, 0x01);
    place(body(3), 0x4800, 0x3000);   // far from pod 6, which stays a plain catcher
    vxm_rig_w8(task() + 57, 0x02);
    vxm_rig_w16(w_random_index, 0x0004);
    vxm_test_rom_poke8(RANDOM_TAB64C + 5, 3);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke16(LIST_AREA + 0x200 * 3 + 2 * i, i == 3 ? 6 : 1);
    const uint8_t aim = dir_from(body(3), 0x2600, 0x1B00);
    ASSERT_NE(aim, dir_from(body(0), 0x2600, 0x1B00));   // as seen from another place

    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, RANDOM_64C), std::vector<uint32_t>{0x02A086});
    EXPECT_EQ(vxm_rig_r16(task() + 32), 6u);
    EXPECT_EQ(vxm_rig_r8(ball() + 27), aim);
    EXPECT_EQ(vxm_rig_r8(body(3) + 31), 0x03u);
    for (uint32_t n = 1; n <= 21; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) {
            ASSERT_EQ(update(2 * n - 1).stop, 0);
        }
        EXPECT_EQ(vxm_rig_r8(body(3) + 26), n <= 16 ? 10u : 32u);
        EXPECT_EQ(vxm_rig_r8(body(3) + 27), n <= 16 ? (aim + 32u) & 0x3F : aim);
        EXPECT_EQ(vxm_rig_r8(task() + 28), n <= 16 ? 16 - n : 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 29), n <= 16 ? 5u : 21 - n);
        EXPECT_EQ(vxm_rig_r32(ball() + 6), vxm_rig_r32(body(3) + 6));
        EXPECT_EQ(vxm_rig_r8(task() + 57) & 1u, 0u);
    }
    ASSERT_EQ(update(43).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0x1005u);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x03u);
    EXPECT_EQ(vxm_rig_r8(body(3) + 31), 0x00u);
    EXPECT_EQ(vxm_rig_r8(body(3) + 26), 4u);
    EXPECT_EQ(vxm_rig_r8(body(6) + 31), 0x04u);
}

// The carried ball takes the carrier's place before the carrier moves.
TEST(BallPassingFormation, TheCarriedBallRidesWithTheCarrier) {
    start();
    vxm_rig_w8(body(0) + 26, 4);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(ball() + 6), p.old_x);
    EXPECT_EQ(vxm_rig_r16(ball() + 8), p.old_y);
    EXPECT_NE(vxm_rig_r32(body(0) + 6), vxm_rig_r32(ball() + 6));
}

// A list that names the carrier: at the release it becomes the catcher, and with the
// ball on it, catches it in the same frame.
TEST(BallPassingFormation, AListNamingTheCarrierMakesItItsOwnCatcher) {
    start();
    enemy_motion_freeze(1);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke16(LIST_AREA + 2 * i, 0);
    vxm_rig_w8(task() + 57, 0x02);
    for (uint32_t n = 1; n <= 22; ++n) ASSERT_EQ(update(2 * n - 1).stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(body(0) + 31), 0x11u);
    EXPECT_EQ(vxm_rig_r8(task() + 57) & 1u, 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 4u);
}

// The catcher homes until the ball is within 0x1800 (max + min / 2), then turns straight
// at it at speed 16 with homing suspended; when the ball is farther again it keeps its
// last direction and speed.
TEST(BallPassingFormation, TheCatcherSteersAtTheBallOnlyWhenNear) {
    start();
    enemy_motion_freeze(1);
    vxm_rig_w8(body(0) + 31, 0x00);
    vxm_rig_w8(body(5) + 31, 0x04);
    vxm_rig_w8(task() + 57, 0x03);
    place(body(5), 0x2000, 0x1000);
    place(ball(), 0x2000 + 0x1800, 0x1000);
    ASSERT_EQ(update(1).stop, 0);
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x04u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 8u);

    place(ball(), 0x2000 + 0x17FF, 0x1000);
    const uint8_t at_ball = dir_from(body(5), 0x37FF, 0x1000);
    EnemyPass p = update(3);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, DIST_POINT), std::vector<uint32_t>{0x02A134});
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x0Cu);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 16u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 27), at_ball);

    vxm_rig_w8(body(5) + 27, 0x2A);
    place(ball(), 0x2000 + 0x2000, 0x1000);
    ASSERT_EQ(update(4).stop, 0);   // a frame 4n: homing would slow it
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x0Cu);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 16u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 27), 0x2Au);
}

// The contact test's four edges with the template boxes (pod +16..+22 = 0x110, 0x120,
// 0x130, 0x140; ball 0x50, 0x60, 0x70, 0x80): x within +0x170 / -0x170 of the pod,
// y within +0x1B0 / -0x1B0; equal is contact.
TEST(BallPassingFormation, ContactTestEdges) {
    struct Case {
        int dx, dy;
        bool contact;
    };
    const Case cases[] = {{0x170, 0, true},   {0x171, 0, false},  {-0x170, 0, true},  {-0x171, 0, false},
                          {0, 0x1B0, true},   {0, 0x1B1, false},  {0, -0x1B0, true},  {0, -0x1B1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        start();
        enemy_motion_freeze(1);
        vxm_rig_w8(body(0) + 31, 0x00);
        vxm_rig_w8(body(5) + 31, 0x04);
        vxm_rig_w8(task() + 57, 0x03);
        vxm_rig_w8(ball() + 27, 0x15);
        place(body(5), 0x2000, 0x1800);
        place(ball(), (uint16_t)(0x2000 + c.dx), (uint16_t)(0x1800 + c.dy));
        ASSERT_EQ(update(1).stop, 0);
        EXPECT_EQ(vxm_rig_r8(body(5) + 31), c.contact ? 0x11u : 0x0Cu);
        EXPECT_EQ(vxm_rig_r8(task() + 57), c.contact ? 0x02u : 0x03u);
        if (c.contact) {
            EXPECT_EQ(vxm_rig_r8(body(5) + 27), 0x15u);
            EXPECT_EQ(vxm_rig_r8(body(5) + 26), 15u);   // 16, less the brake's first step
        }
    }
}

// After the catch: five brake frames, then the new carrier's rest countdown 32. A catch
// while the formation is still at rest (as after every throw) starts the next throw on
// the following frame, during the brake, whose end then takes the formation out of rest.
TEST(BallPassingFormation, TheCatchBrakesFiveFramesThenSettles) {
    start();
    enemy_motion_freeze(1);
    vxm_rig_w8(body(0) + 31, 0x00);
    vxm_rig_w8(body(5) + 31, 0x04);
    vxm_rig_w8(task() + 57, 0x01);
    place(body(5), 0x2000, 0x1800);
    place(ball(), 0x2000, 0x1800);
    for (uint32_t n = 1; n <= 5; ++n) {
        ASSERT_EQ(update(2 * n - 1).stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 29), 5 - n) << n;
        EXPECT_EQ(vxm_rig_r8(body(5) + 26), 16 - n) << n;
        EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x11u) << n;
        EXPECT_EQ(vxm_rig_r8(task() + 57), 0x00u) << n;
    }
    ASSERT_EQ(update(11).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 5u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 11u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x01u);
    EXPECT_EQ(vxm_rig_r8(rest_byte(5)), 32u);

    start();
    enemy_motion_freeze(1);
    vxm_rig_w8(body(0) + 31, 0x00);
    vxm_rig_w8(body(5) + 31, 0x04);
    vxm_rig_w8(task() + 57, 0x03);
    place(body(5), 0x2000, 0x1800);
    place(ball(), 0x2000, 0x1800);
    ASSERT_EQ(update(1).stop, 0);
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x11u);
    ASSERT_EQ(update(3).stop, 0);
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x13u);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 15u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 3u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 9u);   // the wind-up's 10 less the brake's step
    for (uint32_t f : {5u, 7u, 9u}) ASSERT_EQ(update(f).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x02u);
    ASSERT_EQ(update(11).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 57), 0x00u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 5u);   // the lunge's count, reloaded
    EXPECT_EQ(vxm_rig_r8(task() + 28), 11u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 31), 0x03u);
    EXPECT_EQ(vxm_rig_r8(body(5) + 26), 10u);
    EXPECT_EQ(vxm_rig_r8(rest_byte(5)), 32u);
}

// With the view moving 0x10 a frame every body and the flying ball move up by 0x10 once:
// pod 0 by the object task, the others by the update.
TEST(BallPassingFormation, TheViewsMoveReachesEveryPodAndTheFlyingBallOnce) {
    start();
    enemy_motion_freeze(1);
    vxm_rig_w8(task() + 57, 0x03);
    vxm_rig_w8(body(0) + 31, 0x00);
    place(ball(), 0x2400, 0x1400);
    enemy_view(0, 0x10);
    ASSERT_EQ(update(1).stop, 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(vxm_rig_r16(body(k) + 8), 0x1DF0u) << k;
    EXPECT_EQ(vxm_rig_r16(ball() + 8), 0x13F0u);
}

// Own cycles of a frame without hits, at rest, all pods homing on an odd frame: the hit
// test 134, the colours 160, the rest test 26, the pass set-up 24; each pass 374 (MOVEQ 4,
// AND.B 12, BNE.S 8, MOVE.W 12, LSL.W 10, LEA 8, two MOVE.W d8(A0,Xn) 28, two JSR 40,
// MOVE.B 12, MOVEQ 4, AND.W abs.L 16, BNE.S 10; four role tests 104; SUB.W 16, two JSR 40,
// LEA 8, ADDQ.W 16, MOVE.W abs.L 16, DBRA 10), the last 378; the flying test 26 and the
// JMP 12: 4126.
TEST(BallPassingFormation, RestingFrameCycles) {
    start();
    vxm_rig_w8(body(0) + 31, 0x00);
    vxm_rig_w8(task() + 57, 0x02);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> staged = enemy_calls(p, STAGING_B);
    ASSERT_EQ(staged.size(), 11u);
    const uint64_t tail = staged.back().cycles_out - staged.back().cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END) - tail, 4126u);
    EXPECT_EQ(enemy_check_points_in(p, INIT, CODE_END), std::vector<uint32_t>(9, 0x02A20E));
}
