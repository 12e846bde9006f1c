// Large object G's scissor guns, turrets and turret guns, and the rest shortening, called
// for their parts of a task record in scratch RAM as the drawing pass calls them.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs four routine entries, one 32-byte part record at a time, and checks the record, the
// registers, the bullet calls and the staged sprites they leave. arrange() builds a zeroed task
// with 28 parts, a test then fills in the few fields its case depends on, and call() runs one
// entry for one part. shots() picks the two bullet entries out of the recorded calls, while
// dir_from() asks the program's own direction routine for the aim that expected angles are offset
// from. State carries over between calls in scratch RAM, so an independent case has to begin with
// arrange().
constexpr uint32_t kScissor = 0x03C23C, kTurret = 0x03C310, kTurretGun = 0x03D552, kShorten = 0x03D6E6;
constexpr uint32_t kFine = 0x050F94, kFast = 0x050DA0, kAim256 = 0x059C46, kDirToPlayer256 = 0x059C66,
                   kHome64 = 0x059BE8, kAddObjA = 0x05A8FA, kAddRegsB = 0x05AA24, kAddObjB = 0x05A9EE;
// The parts start 0x100 bytes into the scratch area and the last one arranged ends at 0x100 + 28 *
// 32 = 0x480, so the record dir_from() builds at +0x800 overlaps none of them.
constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t part(uint32_t k) { return kP0 + 32 * k; }

void arrange() {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_test_muzzles_for_large_g_turret_guns(vxm_program_rom);
    // The clearing must come before the writes to task +6, the pointer to part 0, and +22, the
    // vitality that the rest shortening compares, because both lie inside the cleared range.
    for (uint32_t a = kTask; a < kP0 + 28 * 32; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w32(kTask + 6, kP0);
    vxm_rig_w32(kTask + 22, 0x00050800);
    enemy_player(0, 0x3000, 0x3800);
    enemy_player(1, 0x4400, 0x1000);
}

// D6 matters to the turret gun: its tests pass 2 for part 26 and 1 for part 27, and some read
// CPU.d[6] back afterwards, so nothing here may disturb the register after the call.
EnemyPass call(uint32_t entry, uint32_t k, uint32_t d6 = 0) {
    CPU.d[6] = d6;
    return enemy_part_call(entry, kTask, part(k));
}

struct Shot {
    uint32_t entry, d0, dir, d2, d3, ret;
};
// The order of the recorded calls is kept, so s[0] and s[1] are the first and second bullet of a
// step. Only the low byte of D1 is taken as the direction, which lets it be compared with wrapped
// uint8_t arithmetic.
std::vector<Shot> shots(const EnemyPass& p) {
    std::vector<Shot> out;
    for (const VxmRigCall& c : p.calls)
        if (c.address == kFine || c.address == kFast) out.push_back({c.address, c.d[0], c.d[1] & 0xFF, c.d[2], c.d[3], c.ret});
    return out;
}

// Gives the 256-step direction from a position to a player, `prefer` being the value put in task
// +5 to choose between the two. The call leaves that byte and A5, A6 and D1 changed, so a test
// that cares about task +5 writes it again before the call it checks.
uint8_t dir_from(uint32_t position, uint8_t prefer = 0) {
    vxm_rig_w32(ENEMY_SCRATCH + 0x800 + 6, position);
    vxm_rig_w8(kTask + 5, prefer);
    CPU.a[5] = kTask;
    CPU.a[6] = ENEMY_SCRATCH + 0x800;
    EXPECT_EQ(vxm_rig_call(kDirToPlayer256), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(LargeObjectGScissorGun, BurstsCrossAndAimAnewThirtyThreeFramesOn) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        arrange();
        const uint32_t g = part(12);
        vxm_rig_w8(g + 1, 0x01);
        vxm_rig_w8(g + 3, flipped ? 0x04 : 0x00);
        vxm_rig_w8(g + 30, 8);
        vxm_rig_w8(g + 31, 8);
        // The gun sits 0x0800 to the left of the base and 0x0A00 off it vertically; bit 2 of +3
        // mirrors only the vertical part, giving 0x2A00 upright and 0x2000 - 0x0A00 = 0x1600
        // flipped.
        const uint16_t y = flipped ? 0x2000 + 0x0A00 - 0x1400 : 0x2000 + 0x0A00;
        const uint32_t at = (uint32_t)0x3800 << 16 | y;
        uint8_t d = 0;
        std::vector<int> steps;
        for (int f = 1; f <= 42; ++f) {
            // The routine adds its displacement to the stored position, so without a fresh base
            // each frame the gun would drift by another (-0x0800, +0x0A00).
            vxm_rig_w32(g + 6, 0x40002000);           // the linkage's base
            if (f == 1 || f == 42) d = dir_from(at);
            const EnemyPass p = call(kScissor, 12);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(r32(g + 6), at);
            EXPECT_EQ(p.staging_a.size(), 1u);
            const std::vector<Shot> s = shots(p);
            if (s.empty()) continue;
            steps.push_back(f);
            ASSERT_EQ(s.size(), 2u);
            const int i = (int)steps.size() - 1;
            // The spread is 4 times half the burst length less the steps left: 4 * (4 - 7) = -12
            // on the first step, 0 on the fourth and +16 on the eighth. The two bullets use it
            // with opposite signs, so they start 24 apart, meet on the fourth step and cross over.
            const int8_t spread = (int8_t)(-12 + 4 * (i % 8));
            EXPECT_EQ(s[0].dir, (uint8_t)(d - spread)) << f;
            EXPECT_EQ(s[1].dir, (uint8_t)(d + spread)) << f;
            EXPECT_EQ(s[0].d0, 0xFFFC0022u);
            // Flipping negates the vertical muzzle offset. Adding twice the offset undoes the
            // subtraction and applies it the other way: -0x0100 + 0x0200 = +0x0100, and for the
            // second muzzle -0x0240 + 0x0480 = +0x0240.
            EXPECT_EQ(s[0].d2, flipped ? at - 0x02800100u + 0x200u : at - 0x02800100u);
            EXPECT_EQ(s[1].d2, flipped ? at - 0x01800240u + 0x480u : at - 0x01800240u);
            EXPECT_EQ(s[0].ret, 0x03C2D4u);
            EXPECT_EQ(s[1].ret, 0x03C2F6u);
            // The aim is taken on the first step of a burst and held for the other seven, which is
            // why `d` is refreshed on frames 1 and 42 alone.
            EXPECT_EQ(enemy_returns(p, kAim256), i % 8 == 0 ? std::vector<uint32_t>{0x03C296} : std::vector<uint32_t>{});
        }
        EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 42}));
        EXPECT_EQ(r8(g + 28), 0u);
    }
}

TEST(LargeObjectGScissorGun, NobodyKeepsTheOldDirectionAndTheGateStops) {
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    const uint32_t g = part(13);
    vxm_rig_w8(g + 1, 0x01);
    vxm_rig_w8(g + 27, 0x44);
    vxm_rig_w8(g + 30, 4);
    vxm_rig_w8(g + 31, 4);
    vxm_rig_w32(g + 6, 0x40002000);
    std::vector<Shot> s = shots(call(kScissor, 13));
    ASSERT_EQ(s.size(), 2u);
    // With a length of 4 the first step leaves 3, so the spread is 4 * (2 - 3) = -4 and the first
    // bullet goes to 0x44 + 4 = 0x48. The stored 0x44 serves as the centre because there was no
    // player to replace it.
    EXPECT_EQ(s[0].dir, (uint8_t)(0x44 - 4 * (2 - 3)));
    enemy_motion_freeze(1);
    // The burst still has 3 steps left, so a bullet would be due on this call; the freeze alone
    // holds it back, and the step count stays where it was.
    vxm_rig_w32(g + 6, 0x40002000);
    EXPECT_TRUE(shots(call(kScissor, 13)).empty());
    EXPECT_EQ(r8(g + 30), 3u);
    EXPECT_EQ(r32(g + 6), 0x38002A00u);               // displaced all the same
}

TEST(LargeObjectGTurret, SweepReversesWhenThePlayerIsTheLimitBehind) {
    struct Case {
        uint16_t set;
        int behind;
        bool reverses;
    };
    // Both sides of the limit for each bullet set: 60 for set 0 and 72 for set 1, out of 256 to
    // the turn. The turret turns by +5, away from the player. At 59 behind it goes on to d + 64;
    // at 60 it sets bit 6 of its state and comes back to d + 55.
    for (const Case& c : {Case{0, 59, false}, Case{0, 60, true}, Case{1, 71, false}, Case{1, 72, true}}) {
        SCOPED_TRACE(c.behind);
        arrange();
        enemy_bullet_set(c.set);
        const uint32_t t = part(24);
        vxm_rig_w8(t + 1, 0x03);
        vxm_rig_w32(t + 6, 0x30001000);
        const uint8_t d = dir_from(0x2EC02680);         // the muzzle: x - 0x140, y + 0x1680
        vxm_rig_w8(kTask + 5, 0);
        vxm_rig_w8(t + 27, (uint8_t)(d + c.behind));
        const EnemyPass p = call(kTurret, 24);
        ASSERT_EQ(p.stop, 0);
        const uint8_t after = (uint8_t)(d + c.behind + (c.reverses ? -5 : 5));
        EXPECT_EQ(r8(t + 27), after);
        EXPECT_EQ(r8(t + 1), c.reverses ? 0x43u : 0x03u);
        const std::vector<Shot> s = shots(p);
        ASSERT_EQ(s.size(), 1u);
        // The bullet takes the direction after the turn, not the one the frame began with.
        EXPECT_EQ(s[0].dir, after);
        EXPECT_EQ(s[0].d0, 0xFFFC0001u);
        EXPECT_EQ(s[0].d2, 0x2EC02680u);
        EXPECT_EQ(s[0].ret, 0x03C4A2u);
        EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03C430});
        EXPECT_EQ(r32(t + 6), 0x30001000u);           // back where it stood
    }
    // The player on the side it turns to: nothing but the turn.
    arrange();
    vxm_rig_w8(part(24) + 1, 0x03);
    vxm_rig_w32(part(24) + 6, 0x30001000);
    const uint8_t d = dir_from(0x2EC02680);
    // The gap of 100 is well past the limit of 60, but +5 closes it, so distance by itself must
    // not cause a reversal.
    vxm_rig_w8(part(24) + 27, (uint8_t)(d - 100));
    call(kTurret, 24);
    EXPECT_EQ(r8(part(24) + 27), (uint8_t)(d - 95));
    EXPECT_EQ(r8(part(24) + 1), 0x03u);
}

TEST(LargeObjectGTurret, OverlayOnListBEveryFrame) {
    // The modes are state 0, state 3, and state 3 under the freeze; the overlay has to be staged
    // in each of them.
    for (int mode = 0; mode < 3; ++mode) {
        for (bool flipped : {false, true}) {
            arrange();
            const uint32_t t = part(25);
            vxm_rig_w16(t + 2, flipped ? 0x3324 : 0x3320);
            vxm_rig_w32(t + 6, 0x30002000);
            if (mode > 0) vxm_rig_w8(t + 1, 0x03);
            if (mode == 2) enemy_motion_freeze(1);
            vxm_rig_w8(t + 28, 5);
            const EnemyPass p = call(kTurret, 25);
            ASSERT_EQ(p.stop, 0);
            ASSERT_EQ(p.staging_a.size(), 1u);
            ASSERT_EQ(p.staging_b.size(), 1u);
            const EnemySprite& o = p.staging_b[0];
            EXPECT_EQ(o.w[1], flipped ? 0x3324u : 0x3320u);
            EXPECT_EQ(o.w[2], 0x6432u);
            EXPECT_EQ(o.w[3], 0x3000u);
            // The two offsets are not mirror images: +0x0C00 upright gives 0x2C00, -0x1400 flipped
            // gives 0x0C00.
            EXPECT_EQ(o.w[4], flipped ? 0x2000u - 0x1400u : 0x2000u + 0x0C00u);
            EXPECT_EQ(o.w[5], 0x0202u);
            EXPECT_EQ(enemy_returns(p, kAddObjA), std::vector<uint32_t>{0x03C4B0});
        }
    }
}

TEST(LargeObjectGTurret, ScissorStateCountsInPartEightAndEndsWithNobody) {
    arrange();
    const uint32_t t = part(24);
    vxm_rig_w8(t + 1, 0x01);
    vxm_rig_w32(t + 6, 0x30001000);
    // In this state the burst counters live outside the turret's own record: turret 24 counts in
    // part 8 and turret 25 in part 9, with the steps left at +16 and the length at +17.
    vxm_rig_w8(part(8) + 16, 6);
    vxm_rig_w8(part(8) + 17, 6);
    const uint32_t muzzle = 0x2EC02680;
    const uint8_t d = dir_from(muzzle);
    vxm_rig_w8(kTask + 5, 0);
    const EnemyPass p = call(kTurret, 24);
    const std::vector<Shot> s = shots(p);
    ASSERT_EQ(s.size(), 2u);
    // The same rule as for the scissor guns with a step of 8: half of 6 less the 5 steps left is
    // -2, so the pair leaves 16 to either side of the aim.
    const int8_t spread = (int8_t)(8 * (3 - 5));
    EXPECT_EQ(s[0].dir, (uint8_t)(d - spread));
    EXPECT_EQ(s[1].dir, (uint8_t)(d + spread));
    EXPECT_EQ(s[0].d2, muzzle);
    EXPECT_EQ(s[1].d2, muzzle + 0x240u);
    EXPECT_EQ(s[0].ret, 0x03C3A6u);
    EXPECT_EQ(s[1].ret, 0x03C3C6u);
    EXPECT_EQ(enemy_returns(p, kAim256), std::vector<uint32_t>{0x03C378});
    EXPECT_EQ(r8(t + 1), 0x41u);
    EXPECT_EQ(r8(part(8) + 16), 5u);
    // Nobody at the next burst's first step: the burst ends at once.
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_w8(part(25) + 1, 0x01);
    vxm_rig_w8(part(9) + 16, 6);
    vxm_rig_w8(part(9) + 17, 6);
    EXPECT_TRUE(shots(call(kTurret, 25)).empty());
    // The count is untouched and a rest of 32 is loaded instead. This differs from the scissor
    // gun, which fires along its old direction when nobody is there.
    EXPECT_EQ(r8(part(9) + 16), 6u);
    EXPECT_EQ(r8(part(25) + 28), 32u);
    EXPECT_EQ(r8(part(25) + 1), 0x01u);
}

TEST(LargeObjectGTurretGun, RidesItsTurretAndSweepsTogglingTheAim) {
    arrange();
    const uint32_t g = part(26);
    vxm_rig_w32(part(24) + 6, 0x30002000);
    vxm_rig_w32(g + 12, 0xFC00FC00);
    vxm_rig_w8(g + 1, 0x01);
    // +28 is the count to the next shot and +29 its reload. Zero in +28 makes the gun fire on this
    // very call, and the reload of 3 makes the following call a counting one.
    vxm_rig_w16(g + 28, 0x0003);
    const uint8_t d = dir_from(0x30002000, 1);        // the first call aims at player 2
    vxm_rig_w8(kTask + 5, 0);
    vxm_rig_w8(g + 27, (uint8_t)(d - 10));
    const EnemyPass p = call(kTurretGun, 26, 2);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r32(g + 6), 0x30002000u);
    EXPECT_EQ(r8(kTask + 5), 1u);
    EXPECT_EQ(r8(g + 27), (uint8_t)(d - 5));
    const std::vector<Shot> s = shots(p);
    ASSERT_EQ(s.size(), 1u);
    // Sixteen sectors of 16 steps each, with 8 added so that a direction goes to the nearest one:
    // 0xF8 and up wrap round to sector 0.
    const uint32_t sector = ((uint8_t)(d - 5 + 8)) >> 4;
    EXPECT_EQ(s[0].d2, 0x30002000u + r32(G_TURRET_GUN_MUZZLES + 4 * sector));
    EXPECT_EQ(s[0].d0, 0xFFFC0001u);
    EXPECT_EQ(s[0].ret, 0x03D646u);
    EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03D5E2});
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(CPU.d[6], 8u);
    // Counting: the aim toggled all the same; gated: not, and drawn on the turret.
    ASSERT_EQ(call(kTurretGun, 26, 2).stop, 0);
    EXPECT_EQ(r8(kTask + 5), 0u);
    enemy_motion_freeze(1);
    vxm_rig_w32(part(24) + 6, 0x31002100);
    // A marker in the code field: the frozen call may move the gun with its turret but must not
    // choose a new code.
    vxm_rig_w16(g + 4, 0x1234);
    ASSERT_EQ(call(kTurretGun, 26, 2).stop, 0);
    EXPECT_EQ(r8(kTask + 5), 0u);
    EXPECT_EQ(r32(g + 6), 0x31002100u);
    EXPECT_EQ(r16(g + 4), 0x1234u);
}

TEST(LargeObjectGTurretGun, CodesBySectorInBothStates) {
    // The expected codes fit a sector rounding that depends on D6, four codes to a sector.
    // Sweeping, (0x78 + 8) >> 4 = 8 gives +32 and (0x78 + 4) >> 4 = 7 gives +28. In the burst
    // state the direction has 64 steps, so (2 + 2) >> 2 = 1 gives +4 and (2 + 1) >> 2 = 0 gives
    // +0.
    for (auto [k, d6, sweep, burst] :
         {std::tuple<uint32_t, uint32_t, uint16_t, uint16_t>{26, 2, 0x82CD + 32, 0x82CD + 4}, {27, 1, 0x82CD + 28, 0x82CD}}) {
        SCOPED_TRACE(k);
        arrange();
        vxm_rig_w32(part(k) + 12, 0xFC00FC00);
        vxm_rig_w8(part(k) + 27, 0x78);              // idle: the sweep's sector rule
        ASSERT_EQ(call(kTurretGun, k, d6).stop, 0);
        EXPECT_EQ(r16(part(k) + 4), sweep);
        arrange();
        vxm_rig_w32(part(k) + 12, 0xFC00FC00);
        vxm_rig_w8(part(k) + 1, 0x03);
        vxm_rig_w8(part(k) + 27, 2);
        vxm_rig_w16(part(k) + 28, 0x0505);
        vxm_rig_w8(part(k) + 30, 3);                  // in a burst: no homing
        ASSERT_EQ(call(kTurretGun, k, d6).stop, 0);
        EXPECT_EQ(r16(part(k) + 4), burst);
        EXPECT_EQ(CPU.d[6], d6);                      // as given in the burst state
    }
}

TEST(LargeObjectGTurretGun, BurstsOfTheFourthPhaseAndTheRestHoming) {
    arrange();
    for (uint32_t k : {26u, 27u}) {
        vxm_rig_w32(part(k) + 12, 0xFC00FC00);
        vxm_rig_w8(part(k) + 1, 0x03);
        // The long at +16 is handed to the bullet call as D0, which the loop below checks on every
        // shot.
        vxm_rig_w32(part(k) + 16, 0x00100026);
        vxm_rig_w8(part(k) + 27, 32);
        // 0x10 at +28 is a rest of 16 frames still to run and 0x1C at +29 the full rest of 28; the
        // 9 at +31 makes bursts of ten shots.
        vxm_rig_w16(part(k) + 28, 0x101C);
        vxm_rig_w16(part(k) + 30, 9);
    }
    // A first rest of 36 instead of 16 puts part 26 twenty frames behind part 27, so the two guns
    // fire in turn.
    vxm_rig_w8(part(26) + 28, 0x24);
    vxm_rig_w32(part(24) + 6, 0x30002000);
    vxm_rig_w32(part(25) + 6, 0x44002000);
    std::vector<int> fired26, fired27;
    for (int f = 1; f <= 80; ++f) {
        for (uint32_t k : {26u, 27u}) {
            const EnemyPass p = call(kTurretGun, k, k == 26 ? 2 : 1);
            ASSERT_EQ(p.stop, 0);
            for (const Shot& s : shots(p)) {
                (k == 26 ? fired26 : fired27).push_back(f);
                EXPECT_EQ(s.entry, kFast);
                EXPECT_EQ(s.d0, 0x00100026u);
                EXPECT_EQ(s.ret, 0x03D6A0u);
            }
        }
    }
    // Sixteen frames of rest put the first burst on 17 to 26; 28 more, 27 to 54, put the next on
    // 55 to 64. Part 26 follows the same period of 38 from frame 37, its second burst cut short by
    // the end of the loop at 80.
    std::vector<int> want27;
    for (int f = 17; f <= 26; ++f) want27.push_back(f);
    for (int f = 55; f <= 64; ++f) want27.push_back(f);
    std::vector<int> want26;
    for (int f = 37; f <= 46; ++f) want26.push_back(f);
    for (int f = 75; f <= 80; ++f) want26.push_back(f);
    EXPECT_EQ(fired27, want27);
    EXPECT_EQ(fired26, want26);
    // Resting it homes a step a frame toward its player, the other one with status bit 0.
    for (bool other : {false, true}) {
        arrange();
        const uint32_t g = part(27);
        vxm_rig_w8(g, other ? 0x01 : 0x00);
        vxm_rig_w8(g + 1, 0x03);
        vxm_rig_w32(part(25) + 6, 0x30002000);
        vxm_rig_w32(g + 12, 0xFC00FC00);
        vxm_rig_w16(g + 28, 0x0505);
        vxm_rig_w8(g + 27, 0);
        const EnemyPass p = call(kTurretGun, 27, 1);
        EXPECT_EQ(enemy_returns(p, kHome64), std::vector<uint32_t>{other ? 0x03D6BEu : 0x03D6D0u});
        EXPECT_EQ(r8(kTask + 5), 0u);                 // toggled back
    }
}

// Flags in part 8 +1 record which thresholds have been used. Each newly used one shortens the
// reload at +29 of both guns, so either gun may make the call, but restarts the count at +28 of
// the calling gun alone, at one more than the new rest.
TEST(LargeObjectGTurretGun, RestShortensStepByStepAsTheVitalityFalls) {
    arrange();
    vxm_rig_w32(kTask + 22, 0x10000);
    vxm_rig_w8(part(26) + 29, 28);
    vxm_rig_w8(part(27) + 29, 28);
    ASSERT_EQ(call(kShorten, 26).stop, 0);
    EXPECT_EQ(r8(part(26) + 29), 25u);
    // The vitality of 0x10000 is already low enough for two steps, yet one call takes only one;
    // the second waits for the next call.
    EXPECT_EQ(r8(part(27) + 29), 25u);
    EXPECT_EQ(r8(part(26) + 28), 26u);
    EXPECT_EQ(r8(part(8) + 1), 0x01u);
    ASSERT_EQ(call(kShorten, 27).stop, 0);
    EXPECT_EQ(r8(part(27) + 29), 22u);
    EXPECT_EQ(r8(part(27) + 28), 23u);
    EXPECT_EQ(r8(part(8) + 1), 0x03u);
    ASSERT_EQ(call(kShorten, 27).stop, 0);            // 0xABBB not reached
    EXPECT_EQ(r8(part(8) + 1), 0x03u);
    vxm_rig_w32(kTask + 22, 0);
    // Two calls use up the remaining flags, and the third shows that nothing is shortened again
    // once they are set.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(call(kShorten, 26).stop, 0);
    EXPECT_EQ(r8(part(8) + 1), 0x0Fu);
    EXPECT_EQ(r8(part(26) + 29), 18u);                // 10 in all
    // The last threshold at exactly its value.
    arrange();
    // Presetting the first three flags leaves only the last threshold to test: 0x55DD takes it and
    // 0x55DE does not, so the comparison is at or below.
    vxm_rig_w8(part(8) + 1, 0x07);
    vxm_rig_w32(kTask + 22, 0x55DD);
    ASSERT_EQ(call(kShorten, 26).stop, 0);
    EXPECT_EQ(r8(part(8) + 1), 0x0Fu);
    vxm_rig_w8(part(8) + 1, 0x07);
    vxm_rig_w32(kTask + 22, 0x55DE);
    ASSERT_EQ(call(kShorten, 26).stop, 0);
    EXPECT_EQ(r8(part(8) + 1), 0x07u);
}

TEST(LargeObjectGTurrets, EntriesAreTranslated) {
    for (uint32_t e : {kScissor, kTurret, kTurretGun, kShorten}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
