// Large object E's seeker: its first frame (the part at the pod's position plus the
// offset, the flash fields, the launch sprite in staging list B) and a full list; then its
// frames through the generic object task: the flight, the homing and the burst by the
// release speed and the timer, the drawing and the flash sprite, frozen and exploding
// frames.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x035A36;
constexpr uint32_t kTask = 0x100002 + 64 * 9;
constexpr uint32_t kCell = w_part_pool_a + 32 * 5;
constexpr uint32_t kListB = 0x40E000;

// A seeker task released by a pod at (0xF000, 0x1000) with the offset (0x2000, 0xFF00):
// both sums carry out of their words, x into nothing and y into nothing.
void arrange(uint32_t launch_count) {
    vxm_rig_reset();
    vxm_test_template_for_seeker_init(vxm_program_rom);
    vxm_test_launch_codes_for_seeker_init(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800C);
    vxm_rig_w32(kTask + 6, kCell);
    vxm_rig_w32(kTask + 16, 0xF0001000);
    vxm_rig_w32(kTask + 20, 0x2000FF00);
    vxm_rig_w16(kTask + 24, 0x0640);
    vxm_rig_w16(kTask + 26, launch_count);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

uint32_t staged(int entry, int word) { return vxm_rig_r16(kListB + 16 * (uint32_t)entry + 2 * (uint32_t)word); }

}  // namespace

TEST(Seeker, InitPlacesThePartAndDrawsTheLaunchSprite) {
    arrange(12);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // MOVEA 4, LEA 12, JSR 20, the position 72, the speed word 20, two MOVE.L #imm 48,
    // the list pointer 20, two MOVE.W #imm 24, the code 54, x and y 56, the size 12,
    // CLR.L 20, CLR.W 12, the pointer back 20, RTS 16.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28), 410u);
    EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{0x035A44});
    // The template, then the position, words summed apart: 0xF000 + 0x2000, 0x1000 + 0xFF00.
    EXPECT_EQ(vxm_rig_r32(kCell), 0x80033130u);
    EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_SEEKER_CODE);
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x1000u);
    EXPECT_EQ(vxm_rig_r16(kCell + 8), 0x0F00u);
    EXPECT_EQ(vxm_rig_r16(kCell + 10), 0x0101u);
    EXPECT_EQ(vxm_rig_r16(kCell + 26), 0x0640u);
    // The flash fields: delay 1, attribute 0x2130, code 0x6015, size 0x0101.
    const uint32_t task[4] = {1, 0x2130, 0x6015, 0x0101};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r16(kTask + 30 + 2 * (uint32_t)i), task[i]) << i;
    // Launch count 12: code 0 of the four; 8 pixels left and 16 up of the part.
    const uint32_t launch[8] = {0x8000, 0x3230, VXM_TEST_SEEKER_LAUNCH_CODES[0], 0x0E00, 0x0B00, 0x0202, 0, 0};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(staged(0, w), launch[w]) << w;
    EXPECT_EQ(staged(1, 0), 0u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16);
}

TEST(Seeker, LaunchCodeFollowsTheCountsLowTwoBits) {
    const uint32_t counts[] = {1, 2, 3, 7, 0x8005};
    const uint32_t codes[] = {1, 2, 3, 3, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(counts[i]);
        arrange(counts[i]);
        vxm_rig_w32(kListB + 2, 0xDEADBEEF);
        vxm_rig_w32(kListB + 12, 0xDEADBEEF);
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        EXPECT_EQ(staged(0, 2), VXM_TEST_SEEKER_LAUNCH_CODES[codes[i]]);
        EXPECT_EQ(staged(0, 1), 0x3230u);
        EXPECT_EQ(staged(0, 6), 0u);
        EXPECT_EQ(staged(0, 7), 0u);
    }
}

TEST(Seeker, FullListTakesNoLaunchSpriteAtTheSameCost) {
    arrange(0);
    const uint64_t r0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    const uint64_t roomy = CPU.cycles - r0;
    arrange(0);
    const uint32_t full = kListB + 511 * 16;
    vxm_rig_w32(w_stage_ptr_b, full);
    vxm_rig_w16(full, 0x1234);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    EXPECT_EQ(CPU.cycles - t0, roomy);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
    EXPECT_EQ(vxm_rig_r16(full), 0x1234u);
    // The part and the task are set all the same.
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x1000u);
    EXPECT_EQ(vxm_rig_r16(kTask + 34), 0x6015u);
}

namespace {

constexpr uint32_t kUpdate = 0x035AAE;
constexpr uint32_t kMove256 = 0x0599E8, kHome256 = 0x059C38, kAddObj = 0x05A9EE, kRandom = 0x057C84,
                   kFire = 0x050F94, kClearAll = 0x053BD2, kBeginKeep = 0x053C64, kExplodeStep = 0x053D28;
constexpr int kSlot = 11;

uint32_t seeker() { return enemy_part(kSlot, 0); }
uint32_t seeker_task() { return enemy_record(kSlot); }

// A seeker released from a pod at (0x3000, 0x2000) with the offset (0x0100, 0x0200), its
// speed and direction word `speed_dir` and the launch count 5, player 1 at (0x2000, 0x5000);
// the first pass runs the init, then its timer +28 is set to `timer`.
void launch(uint32_t speed_dir, uint32_t timer) {
    enemy_begin();
    vxm_test_seeker_kind_for_obj_task(vxm_program_rom);
    vxm_test_template_for_seeker_init(vxm_program_rom);
    vxm_test_launch_codes_for_seeker_init(vxm_program_rom);
    enemy_player(0, 0x2000, 0x5000);
    const std::vector<uint8_t> block = {0x30, 0x00, 0x20, 0x00, 0x01, 0x00, 0x02, 0x00,
                                        (uint8_t)(speed_dir >> 8), (uint8_t)speed_dir, 0, 5, 0, 0};
    enemy_task({kSlot, VXM_TEST_SEEKER_KIND, 0, 0, 0, 0, block});
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    vxm_rig_w8(seeker() + 28, timer);
}

}  // namespace

// Frame 1 is the first update. Each frame moves, then tests for speed 5 (a homing frame:
// the flash attribute's high byte XOR 0x1D and one turn), then counts the timer.
TEST(Seeker, SpeedAndTimerDecideHomingAndTheBurst) {
    struct Case {
        uint32_t speed, timer;
        int homing_first, homing_last, burst;
    };
    const Case cases[] = {
        {6, 3, 7, 71, 73},    // speed 5 and timer 64 in frame 6
        {7, 0, 2, 2, 4},      // an odd speed: one frame at 5
        {5, 10, 1, 11, 13},   // released at 5: homing until the timer runs out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.timer);
        launch(c.speed << 8 | 0x40, c.timer);
        for (int frame = 1; frame <= c.burst; ++frame) {
            SCOPED_TRACE(frame);
            const uint32_t attr = vxm_rig_r8(seeker_task() + 32);
            const EnemyPass p = enemy_pass(kSlot);
            ASSERT_EQ(p.stop, 0);
            const bool homing = frame >= c.homing_first && frame <= c.homing_last;
            EXPECT_EQ(enemy_calls(p, kHome256).size(), homing ? 1u : 0u);
            EXPECT_EQ(vxm_rig_r8(seeker_task() + 32), homing ? (attr ^ 0x1D) : attr);
            EXPECT_EQ(enemy_calls(p, kFire).size(), frame == c.burst ? 16u : 0u);
            if (homing) { EXPECT_LT(enemy_call_index(p, kMove256), enemy_call_index(p, kHome256)); }
            if (c.speed == 6 && frame == 6) {
                EXPECT_EQ(vxm_rig_r8(seeker() + 26), 5u);
                EXPECT_EQ(vxm_rig_r8(seeker() + 28), 64u);
            }
        }
    }
}

TEST(Seeker, BurstFiresSixteenBulletsFromTheSecondTableAndExplodes) {
    struct Case {
        uint8_t r;
        uint32_t d0;
        bool full;
    };
    const Case cases[] = {{0x80, 0xFF78001B, false}, {0x10, 0x0008001B, false}, {0x10, 0x0008001B, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.r << (c.full ? " full pool" : ""));
        launch(1 << 8 | 0x40, 0);   // speed 1 to -1 in the first frame
        // A second part of the task, released with the burst.
        vxm_rig_w8(seeker_task() + 4, 1);
        vxm_rig_w8(seeker() + 32, 0x80);
        vxm_rig_w16(seeker() + 16, 0x1234);
        vxm_rig_w16(w_random_index, 0x00F8);
        vxm_test_rom_poke8(RANDOM_BYTES_A + 0xF9, c.r);
        if (c.full) for (uint32_t b = 0; b < 245; ++b) vxm_rig_w16(w_bullets + 64 * b, 0x8001);
        enemy_watch(kBeginKeep, seeker() + 16, 1);
        const uint32_t before = vxm_rig_r32(seeker() + 6);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        // Fired from where the frame's move left it.
        const uint32_t pos = vxm_rig_r32(seeker() + 6);
        EXPECT_NE(pos, before);
        const std::vector<VxmRigCall> fire = enemy_calls(p, kFire);
        ASSERT_EQ(fire.size(), 16u);
        for (uint32_t i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fire[i].d[0], c.d0);
            EXPECT_EQ(fire[i].d[1] & 0xFF, enemy_random_b((0xFA + i) & 0xFF));
            EXPECT_EQ(fire[i].d[2], pos);
            EXPECT_EQ(fire[i].d[3], 0u);
            EXPECT_EQ(fire[i].ret, 0x035B8Cu);
        }
        EXPECT_EQ(vxm_rig_r8(w_random_index + 1), 0x09u);
        if (c.full) { EXPECT_EQ(enemy_bullets().size(), 245u); }   // nothing fired, the index moved on all the same
        EXPECT_EQ(vxm_rig_r16(seeker_task() + 30), 0u);
        EXPECT_EQ(p.watched, std::vector<uint16_t>{0});   // +16 cleared before the explosion
        EXPECT_EQ(vxm_rig_r8(seeker() + 32), 1u);
        EXPECT_EQ(vxm_rig_r8(seeker_task() + 4), 0u);
        EXPECT_NE(vxm_rig_r8(seeker() + 1) & 0x80, 0u);
        EXPECT_EQ(enemy_returns(p, kRandom), std::vector<uint32_t>{0x035B60});
        EXPECT_EQ(enemy_returns(p, kClearAll), std::vector<uint32_t>{0x035BA0});
        EXPECT_EQ(enemy_calls(p, kBeginKeep).size(), 1u);
        // A burst frame draws neither sprite (the explosion's first step draws its own).
        EXPECT_EQ(enemy_calls(p, kAddObj).size(), 0u);
        for (const EnemySprite& e : p.staging_b) EXPECT_NE(e.w[2], 0x6015u);
        EXPECT_EQ(enemy_check_points_in(p, 0x035AAE, 0x035BA6).size(), 15u);
    }
}

TEST(Seeker, DrawsItselfEverySecondFrameAndTheFlashEveryFrame) {
    launch(0x0840, 100);
    vxm_rig_w16(seeker() + 4, 0x6026);
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const bool own = frame % 2 == 1;
        ASSERT_EQ(p.staging_b.size(), own ? 2u : 1u);
        if (own) {
            EXPECT_EQ(enemy_returns(p, kAddObj), std::vector<uint32_t>{0x035B06});
            EXPECT_EQ(p.staging_b[0].w[2], vxm_rig_r16(seeker() + 4));
        }
        const uint16_t x = (uint16_t)vxm_rig_r16(seeker() + 6), y = (uint16_t)vxm_rig_r16(seeker() + 8);
        const EnemySprite& f = p.staging_b.back();
        const uint16_t want[8] = {0x8000, (uint16_t)vxm_rig_r16(seeker_task() + 32), 0x6015,
                                  (uint16_t)(x - 0x200), (uint16_t)(y - 0x200), 0x0101, 0, 0};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(f.w[w], want[w]) << w;
        EXPECT_EQ(vxm_rig_r16(0x40E000 + 16 * p.staging_b.size()), 0u);
        EXPECT_EQ(vxm_rig_r16(seeker_task() + 30), own ? 0u : 1u);
        // 0x6026 steps to 0x602A in frame 2 and wraps to 0x6016 in frame 4.
        if (frame == 2) { EXPECT_EQ(vxm_rig_r16(seeker() + 4), 0x602Au); }
        if (frame == 4) { EXPECT_EQ(vxm_rig_r16(seeker() + 4), 0x6016u); }
    }
}

TEST(Seeker, FrozenItStandsButAnimatesAndDraws) {
    launch(0x0540, 10);
    enemy_motion_freeze(1);
    const uint32_t pos = vxm_rig_r32(seeker() + 6);
    const uint32_t attr = vxm_rig_r8(seeker_task() + 32);
    for (int frame = 1; frame <= 2; ++frame) {
        const EnemyPass p = enemy_pass(kSlot);
        EXPECT_EQ(enemy_calls(p, kMove256).size(), 0u);
        EXPECT_EQ(enemy_calls(p, kHome256).size(), 0u);
        EXPECT_EQ(p.staging_b.size(), frame == 1 ? 2u : 1u);
    }
    EXPECT_EQ(vxm_rig_r32(seeker() + 6), pos);
    EXPECT_EQ(vxm_rig_r8(seeker() + 28), 10u);
    EXPECT_EQ(vxm_rig_r8(seeker_task() + 32), attr);
    EXPECT_EQ(vxm_rig_r16(seeker() + 4), VXM_TEST_SEEKER_CODE + 4);
}

TEST(Seeker, WithoutAPlayerTheDirectionStays) {
    launch(0x0540, 10);
    enemy_player_absent(0);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kHome256).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(seeker() + 27), 0x40u);
    launch(0x0540, 10);
    enemy_pass(kSlot);
    EXPECT_NE(vxm_rig_r8(seeker() + 27), 0x40u);
}

TEST(Seeker, AnExplodingSeekerOnlyStepsItsExplosion) {
    launch(0x0540, 10);
    enemy_explosion_script({30, 0x1234, 0});
    vxm_rig_w8(seeker() + 1, 0x80);
    vxm_rig_w16(seeker() + 16, 5);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(enemy_calls(p, kExplodeStep).size(), 1u);
    EXPECT_EQ(enemy_calls(p, kExplodeStep)[0].d[4] & 0xFF, 0x80u);
    EXPECT_EQ(enemy_calls(p, kMove256).size(), 0u);
    EXPECT_EQ(enemy_calls(p, kAddObj).size(), 0u);
    for (const EnemySprite& e : p.staging_b) EXPECT_NE(e.w[2], 0x6015u);   // no flash sprite
    EXPECT_EQ(vxm_rig_r16(seeker_task() + 30), 1u);
}

// A frozen frame on which the delay runs out: the animation and the flash sprite.
TEST(Seeker, FrameCyclesAndAFullList) {
    launch(0x0540, 10);
    enemy_motion_freeze(1);
    vxm_rig_w16(seeker_task() + 30, 0);
    const uint32_t bank = 0x40E000;
    vxm_rig_w32(w_stage_ptr_b, bank);
    CPU.a[0] = 0x00ABCDEF;
    // MOVE.B 12, BPL 10, TST.W 16, BNE 10, SUBQ.W 16, BCS 10, MOVE.W #1 16, ADDQ.W 16,
    // CMPI.W 16, BNE 10; the flash: MOVE.L A0,-(A7) 12, MOVEA.L 20, MOVE.W #imm 12,
    // MOVE.L 24, twice MOVE.W 12 + SUBI 8 + MOVE.W 8, MOVE.W 16, CLR.L 20, CLR.W 12,
    // MOVE.L 20, MOVEA.L 12; RTS 16.
    const uint64_t own = enemy_call_own_cycles(kUpdate, seeker_task(), seeker(), {}, ENEMY_SPRITE_BANK);
    EXPECT_EQ(own, 352u);
    EXPECT_EQ(vxm_rig_r16(bank), 0x8000u);
    // A full list: nothing written, the pointer kept, the same cycles, A0 kept.
    vxm_rig_w16(seeker_task() + 30, 0);
    const uint32_t full = bank + 511 * 16;
    vxm_rig_w32(w_stage_ptr_b, full);
    vxm_rig_w16(full, 0x1234);
    CPU.a[0] = 0x00ABCDEF;
    CPU.a[5] = seeker_task();
    CPU.a[6] = seeker();
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    EXPECT_EQ(CPU.cycles - t0, 352u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
    EXPECT_EQ(vxm_rig_r16(full), 0x1234u);
    EXPECT_EQ(CPU.a[0], 0x00ABCDEFu);
}

TEST(Seeker, EntriesRunThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kInit));
    EXPECT_TRUE(enemy_translated(kUpdate));
}
