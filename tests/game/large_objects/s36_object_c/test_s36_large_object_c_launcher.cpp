// Large object C's mouth ring and launcher through its frame: the ring's thirteen shots of
// the ended pattern's kind and its retry without a player, the launches every seven
// frames with the explosions beside them, the swept direction, the speed reset, the
// blinking, the delay and a full task group.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_cd.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xC7;   // any kind: the image's choice
constexpr int kSlot = 15;
constexpr uint32_t kFireFine = 0x050F94, kSound = 0x06D7C8, kTaskStartBlock = 0x0581A8;
constexpr uint32_t kPos = 0x3C002000;   // inside the band's middle box: one random byte a frame

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }
uint32_t word_at(const std::vector<uint8_t>& b, size_t i) { return (uint32_t)b[i] << 8 | b[i + 1]; }

void fight() {
    enemy_large_c(kSlot, kKind, kPos);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(part(0) + 6, kPos);
    vxm_rig_w16(w_bullet_hold, 0);
}
// The guns kept from firing (and from changing the pattern) by a long countdown.
void guns_quiet() {
    for (int n : {9, 10}) vxm_rig_w8(part(n) + 16, 0xF0);
}

}  // namespace

TEST(LargeObjectCRing, ThirteenShotsOfTheEndedPatternsKindFromTheOpenMouth) {
    fight();
    guns_quiet();
    enemy_player(0, 0x2000, 0x2000);
    vxm_rig_w8(part(5) + 22, 1);
    vxm_rig_w8(part(5) + 23, 1);
    vxm_rig_w16(part(5) + 20, 0x6F6A);
    vxm_rig_w8(part(5) + 18, 0);
    vxm_rig_w16(part(5) + 24, 1);
    vxm_rig_w16(w_random_index, 0x30);   // the steering draws 0x31, the ring 0x32
    CPU.a[5] = task();
    CPU.d[0] = kPos >> 16;
    CPU.d[1] = kPos & 0xFFFF;
    ASSERT_EQ(vxm_rig_call(0x059C58), 0);
    const uint8_t d = (uint8_t)(CPU.d[1] + enemy_random_a(0x32) - 42);
    const EnemyPass p = enemy_pass(kSlot);
    const auto shots = enemy_calls(p, kFireFine);
    ASSERT_EQ(shots.size(), 13u);
    for (uint32_t k = 0; k < 13; ++k) {
        EXPECT_EQ(shots[k].d[1] & 0xFF, (d + 7 * k) & 0xFF) << k;
        EXPECT_EQ(shots[k].d[0], VXM_TEST_LARGE_C_RING_BULLETS[1]);
        EXPECT_EQ(shots[k].d[2], kPos + 0x03000000);
        EXPECT_EQ(shots[k].ret, 0x032AF2u);
    }
    EXPECT_EQ(r8(part(5) + 22), 0u);
    EXPECT_EQ(r16(part(5) + 24), 8u);
    EXPECT_EQ(r8(part(5) + 18), VXM_TEST_LARGE_C_MOUTH_RELOAD);
}

TEST(LargeObjectCRing, OpensFirstAndWithNobodyTriesAgainEightStepsLater) {
    fight();
    guns_quiet();
    vxm_rig_w8(part(5) + 22, 1);
    vxm_rig_w16(part(5) + 20, 0x6F69);
    vxm_rig_w8(part(5) + 18, 0);
    enemy_pass(kSlot);
    EXPECT_EQ(r16(part(5) + 20), 0x6F6Au);   // one code a step
    vxm_rig_w8(part(5) + 18, 0);
    vxm_rig_w16(part(5) + 24, 1);
    const EnemyPass p = enemy_pass(kSlot);     // nobody to aim at
    EXPECT_EQ(enemy_calls(p, kFireFine).size(), 0u);
    EXPECT_EQ(r8(part(5) + 22), 1u);
    EXPECT_EQ(r16(part(5) + 24), 8u);
    EXPECT_EQ(r16(part(5) + 20), 0x6F6Au);
}

TEST(LargeObjectCLauncher, EverySevenFramesAShellAndEveryOtherTimeAnExplosionBeside) {
    fight();
    guns_quiet();
    vxm_rig_w8(part(11) + 16, 0);
    std::vector<int> shells, blasts;
    std::vector<uint32_t> dirs;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) vxm_rig_w16(enemy_record(t.slot), 0);
    for (int f = 1; f <= 36; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        // The started tasks' records, cleared again for the next launches.
        for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) {
            if (t.kind == 0x71) {
                shells.push_back(f);
                EXPECT_EQ(word_at(t.block, 0) << 16 | word_at(t.block, 2), part(0));
                EXPECT_EQ(word_at(t.block, 4), 0xF200u);
                EXPECT_EQ(word_at(t.block, 6), 0u);
                dirs.push_back(word_at(t.block, 8));
            } else if (t.kind == VXM_TEST_LAUNCH_BLAST_KIND) {
                blasts.push_back(f);
                EXPECT_EQ(word_at(t.block, 0), 0x3C00u - 0x880);
                EXPECT_EQ(word_at(t.block, 2), 0x2000u - 0x280);
                EXPECT_EQ(word_at(t.block, 4), 52u);
            }
            vxm_rig_w16(enemy_record(t.slot), 0);
        }
        for (const VxmRigCall& c : enemy_calls(p, kSound)) {
            EXPECT_EQ(c.d[0] & 0xFFFF, 0x78u);
            EXPECT_EQ(c.ret, 0x032BB0u);
        }
    }
    EXPECT_EQ(shells, (std::vector<int>{1, 8, 15, 22, 29, 36}));
    // The template's bit 0 of +1 is set: the first launch brings the explosion.
    EXPECT_EQ(blasts, (std::vector<int>{1, 15, 29}));
    // Speed 16 on, +1 a launch; the direction from 0x80 by the step 2 up to the bound 0x84,
    // then back by -2; the sixth launch leaves it on 0x7C, which turns the step up again.
    EXPECT_EQ(dirs, (std::vector<uint32_t>{0x1080, 0x1182, 0x1284, 0x1382, 0x1480, 0x157E}));
    EXPECT_EQ(r8(part(11) + 29), 0x7Cu);
    EXPECT_EQ(r8(part(11) + 30), 2u);
}

TEST(LargeObjectCLauncher, TheStepTurnsBackOnlyOnTheBoundItself) {
    fight();
    guns_quiet();
    // Step 3 from 0x80: 0x83, 0x86 - past the bound, so it runs on through the byte range.
    vxm_rig_w8(part(11) + 30, 3);
    std::vector<uint32_t> dirs;
    for (int k = 0; k < 3; ++k) {
        vxm_rig_w8(part(11) + 16, 0);
        enemy_pass(kSlot);
        dirs.push_back(r8(part(11) + 29));
    }
    EXPECT_EQ(dirs, (std::vector<uint32_t>{0x83, 0x86, 0x89}));
    vxm_rig_w8(part(11) + 29, 0x7F);
    vxm_rig_w8(part(11) + 30, 0xFD);
    vxm_rig_w8(part(11) + 16, 0);
    enemy_pass(kSlot);
    EXPECT_EQ(r8(part(11) + 29), 0x7Cu);
    EXPECT_EQ(r8(part(11) + 30), 3u);
}

TEST(LargeObjectCLauncher, EighteenLaunchesThenTheSpeedStartsAgainAndTheBlinkingStops) {
    fight();
    guns_quiet();
    vxm_rig_w16(part(11) + 20, 0);
    vxm_rig_w8(part(11) + 28, 0x30);
    vxm_rig_w8(part(11) + 16, 0);
    enemy_pass(kSlot);
    EXPECT_EQ(r16(part(11) + 20), 18u);
    EXPECT_EQ(r8(part(11) + 28), 16u);
    EXPECT_EQ(r16(part(11) + 24), 0u);
    // Blinking: every second frame the code flips by 0x000A while it launches.
    vxm_rig_w16(part(11) + 24, 1);
    vxm_rig_w16(part(11) + 18, 0);
    std::vector<uint32_t> codes;
    for (int f = 0; f < 4; ++f) {
        enemy_pass(kSlot);
        codes.push_back(r16(part(11) + 4));
    }
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x676C, 0x676C, 0x6766, 0x6766}));
    for (uint32_t word : {w_motion_freeze, w_bullet_hold}) {
        vxm_rig_w16(word, 1);
        vxm_rig_w8(part(11) + 16, 0);
        vxm_rig_w16(part(11) + 18, 0);
        enemy_pass(kSlot);
        EXPECT_EQ(r8(part(11) + 16), 0u);
        EXPECT_EQ(r16(part(11) + 4), 0x6766u);
        vxm_rig_w16(word, 0);
    }
}

TEST(LargeObjectCLauncher, WaitsForTheReleasePatternZeroOrALostEscortAndItsDelay) {
    fight();
    guns_quiet();
    vxm_rig_w8(part(11) + 16, 0);
    vxm_rig_w8(task() + 38, 1);
    EXPECT_EQ(enemy_calls(enemy_pass(kSlot), kTaskStartBlock).size(), 0u);
    EXPECT_EQ(r8(part(11) + 16), 0u);
    vxm_rig_w16(w_large_word3, 1);
    vxm_rig_w8(part(11) + 22, 2);
    vxm_rig_w8(part(5) + 17, 9);
    enemy_pass(kSlot);
    EXPECT_EQ(r8(part(11) + 22), 1u);
    EXPECT_EQ(r8(part(5) + 17), 9u);
    const EnemyPass p = enemy_pass(kSlot);   // the delay runs out: part 5 animates every frame again
    EXPECT_EQ(r8(part(11) + 22), 0u);
    EXPECT_EQ(r8(part(5) + 17), 0u);
    EXPECT_EQ(enemy_calls(p, kTaskStartBlock).size(), 2u);
    vxm_rig_w32(w_large_word0, 0x00010000);
    vxm_rig_w8(part(11) + 16, 0);
    EXPECT_EQ(enemy_calls(enemy_pass(kSlot), kTaskStartBlock).size(), 0u);
}

TEST(LargeObjectCLauncher, AFullTaskGroupChangesNoSoundSpeedOrDirection) {
    fight();
    guns_quiet();
    enemy_fill_task_group7(kSlot, 0x11);
    vxm_rig_w8(part(11) + 16, 0);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_calls(p, kTaskStartBlock).size(), 2u);
    EXPECT_EQ(enemy_calls(p, kSound).size(), 0u);
    EXPECT_EQ(r8(part(11) + 28), 16u);
    EXPECT_EQ(r8(part(11) + 29), 0x80u);
    EXPECT_EQ(r8(part(11) + 30), VXM_TEST_LARGE_C_LAUNCH_STEP);
    EXPECT_EQ(r16(part(11) + 24), 1u);
    EXPECT_EQ(r16(part(11) + 20), 17u);
    EXPECT_EQ(r8(part(11) + 16), 6u);
}

// The launcher, drawn last, at part 0's place 0x3C00, 0x2000; with the x offset 0x4400
// the sum is 0x8000: 0x80001E00 >> 6 = 0x02000078, shifted unsigned, so x 0x0200 and y
// 0x0078 (a signed shift would give x 0xFE00).
TEST(LargeObjectCLauncher, ItsSpriteShiftsTopOfRangePositionsUnsigned) {
    fight();
    guns_quiet();
    vxm_rig_w32(part(11) + 12, 0x4400FE00);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_FALSE(p.sprites.empty());
    EXPECT_EQ(p.sprites.back().w[1], 0x6766u);
    EXPECT_EQ(p.sprites.back().w[2], 0x0200u);
    EXPECT_EQ(p.sprites.back().w[3], 0x0078u);
}
