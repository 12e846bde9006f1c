// Large object G's first emitters, called for their parts of a task record in scratch
// RAM as the drawing pass calls them: the hatch's opening, volleys and closing, the volley
// gun's speed column, the arms with their spinning and sweeping guns, and the side guns'
// bursts. Bullets are read from the fire entries' calls.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHatch = 0x03BD9C, kVolley = 0x03BB5A, kArm = 0x03BBE8, kGun = 0x03D408, kSide = 0x03BC52;
constexpr uint32_t kFine = 0x050F94, kFastFine = 0x050F58, kDirToPlayer256 = 0x059C66, kHome256 = 0x059C38,
                   kTurn256 = 0x059C3E, kWindow = 0x05A2AC, kAddObjA = 0x05A8FA, kAddRegsA = 0x05A91A;
// The parts start 0x100 bytes after the task, so part(18) is kTask + 0x340. The clearing loop in
// arrange() relies on this layout: it runs from kTask through the gap to the end of part 27, 0x480
// bytes in longwords.
constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t part(uint32_t k) { return kP0 + 32 * k; }

// The task and its 28 parts zeroed, both players present, the bullets' descriptors.
void arrange() {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_muzzles(SECTOR_MUZZLES);
    for (uint32_t a = kTask; a < kP0 + 28 * 32; a += 4) vxm_rig_w32(a, 0);
    // This has to follow the clearing loop, which would wipe it. Task + 6 leads from the task to
    // part 0, whose word +24 serves as the side guns' shared timer.
    vxm_rig_w32(kTask + 6, kP0);
    enemy_player(0, 0x3000, 0x3400);
    enemy_player(1, 0x4800, 0x3000);
}

// D6 is written on each call, with 0 as the default, so a value left by an earlier pass cannot
// leak into the next one. The gun tests need it because D6 enters the choice of the gun's picture.
EnemyPass call(uint32_t entry, uint32_t k, uint32_t d6 = 0) {
    CPU.d[6] = d6;
    return enemy_part_call(entry, kTask, part(k));
}

// The fire calls of a pass in order, by routine, with the registers they got.
struct Shot {
    uint32_t entry, d0, dir, d2, d3, d4, ret;
};
// Keeps the order of the calls, which the tests compare shot by shot. D1 is cut to its low byte
// because a direction has 256 steps. The return address tells which call site fired, so two shots
// with equal registers can still be told apart.
std::vector<Shot> shots(const EnemyPass& p) {
    std::vector<Shot> out;
    for (const VxmRigCall& c : p.calls)
        if (c.address == kFine || c.address == kFastFine)
            out.push_back({c.address, c.d[0], c.d[1] & 0xFF, c.d[2], c.d[3], c.d[4], c.ret});
    return out;
}

// The 256-step direction from `k` to the player A5+5 prefers as given.
uint8_t dir_to_player(uint32_t k, uint8_t prefer) {
    vxm_rig_w8(kTask + 5, prefer);
    CPU.a[5] = kTask;
    CPU.a[6] = part(k);
    EXPECT_EQ(vxm_rig_call(kDirToPlayer256), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(LargeObjectGHatch, OpensInSixStepsThenFiresItsFansEverySeventeenthFrame) {
    arrange();
    const uint32_t h = part(7);
    vxm_rig_w32(h + 6, 0x38002000);
    vxm_rig_w8(h + 1, 0x01);
    vxm_rig_w16(h + 26, 0x6F6B);
    // One word write fills two bytes: +28 is the running countdown and +29 its reload. With 0x10
    // in the countdown, sixteen calls run it down and the seventeenth takes the first step.
    vxm_rig_w16(h + 28, 0x1010);
    std::vector<int> steps, volleys;
    for (int frame = 1; frame <= 60; ++frame) {
        // The call changes the code in place, so it is read beforehand and a difference afterwards
        // marks the frame of a step. A failed stop check ends the test at once, since later frames
        // build on the state this one leaves.
        const uint16_t code = (uint16_t)r16(h + 26);
        const EnemyPass p = call(kHatch, 7);
        ASSERT_EQ(p.stop, 0);
        if (r16(h + 26) != code) steps.push_back(frame);
        if (!shots(p).empty()) volleys.push_back(frame);
        // The part, then its overlay.
        ASSERT_EQ(p.staging_a.size(), 2u);
        EXPECT_EQ(p.staging_a[1].w[2], r16(h + 26));
    }
    // The first step comes on frame 17 and the others three frames apart. Six steps of 4 take the
    // code from 0x6F6B to 0x6F83, and bit 1 of +1 then marks the hatch open. The first volley
    // follows on frame 41 and the next 0x10 + 1 frames later, on 58; a third would fall on 75,
    // past the loop.
    EXPECT_EQ(steps, (std::vector<int>{17, 20, 23, 26, 29, 32}));
    EXPECT_EQ(r16(h + 26), 0x6F83u);
    EXPECT_EQ(r8(h + 1), 0x03u);
    EXPECT_EQ(volleys, (std::vector<int>{41, 58}));
}

TEST(LargeObjectGHatch, AVolleyIsTwoFansRoundDirection0x80) {
    // The order is that of the calls: the middle, then 0x0C and 0x18 up, then the same two down.
    // Set 1 adds a pair 0x24 away, the lower one first: 0x80 - 0x24 = 0x5C, then 0x80 + 0x24 =
    // 0xA4.
    const uint32_t dirs_a[] = {0x80, 0x8C, 0x98, 0x74, 0x68};
    const uint32_t dirs_b[] = {0x80, 0x8C, 0x98, 0x74, 0x68, 0x5C, 0xA4};
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        arrange();
        enemy_bullet_set(set);
        const uint32_t h = part(7);
        vxm_rig_w32(h + 6, 0x38002000);
        vxm_rig_w8(h + 1, 0x03);
        vxm_rig_w16(h + 26, 0x6F83);
        // The countdown byte is 0, so this single call fires; the low byte 0x10 is the reload,
        // seen in +28 afterwards.
        vxm_rig_w16(h + 28, 0x0010);
        const EnemyPass p = call(kHatch, 7);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r8(h + 28), 0x10u);
        const std::vector<Shot> s = shots(p);
        const size_t n = set ? 7 : 5;
        ASSERT_EQ(s.size(), 2 * n);
        for (size_t i = 0; i < 2 * n; ++i) {
            // The first n shots are one whole fan through kFine, the next n the same fan through
            // kFastFine, so i % n starts the direction table again. In set 0, shot 5 is the second
            // fan's first and has direction 0x80.
            const bool first = i < n;
            EXPECT_EQ(s[i].entry, first ? kFine : kFastFine) << i;
            EXPECT_EQ(s[i].d0, first ? 0xFFFC0023u : set ? 0x00020018u : 0x00040018u) << i;
            EXPECT_EQ(s[i].dir, set ? dirs_b[i % n] : dirs_a[i % n]) << i;
            EXPECT_EQ(s[i].d2, 0x38002000u);
            EXPECT_EQ(s[i].d3, h);
            EXPECT_EQ(s[i].d4, 0xF4400000u);
        }
        std::vector<uint32_t> rets;
        for (const Shot& x : s) rets.push_back(x.ret);
        // Set 0's list is set 1's without 0x03BE8A, 0x03BE94, 0x03BEFC and 0x03BF06, the two outer
        // shots of each fan. Comparing the return addresses shows that set 0 skips exactly those
        // call sites, which a count of shots alone would not.
        const std::vector<uint32_t> want = set ? std::vector<uint32_t>{0x03BE4C, 0x03BE56, 0x03BE60, 0x03BE6E, 0x03BE78,
                                                                       0x03BE8A, 0x03BE94, 0x03BEBE, 0x03BEC8, 0x03BED2,
                                                                       0x03BEE0, 0x03BEEA, 0x03BEFC, 0x03BF06}
                                               : std::vector<uint32_t>{0x03BE4C, 0x03BE56, 0x03BE60, 0x03BE6E, 0x03BE78,
                                                                       0x03BEBE, 0x03BEC8, 0x03BED2, 0x03BEE0, 0x03BEEA};
        EXPECT_EQ(rets, want);
        // The part, then the overlay at (x - 0x0E00, y - 0x0400) in the part's attribute.
        ASSERT_EQ(p.staging_a.size(), 2u);
        EXPECT_EQ(p.staging_a[1].w[1], r16(h + 2));
        EXPECT_EQ(p.staging_a[1].w[3], 0x3800u - 0x0E00u);
        EXPECT_EQ(p.staging_a[1].w[4], 0x2000u - 0x0400u);
        EXPECT_EQ(p.staging_a[1].w[5], 0x0202u);
        EXPECT_EQ(enemy_returns(p, kAddObjA), std::vector<uint32_t>{0x03BDC0});
    }
}

TEST(LargeObjectGHatch, ClosesInSixStepsWhateverTheGate) {
    for (bool gated : {false, true}) {
        SCOPED_TRACE(gated);
        arrange();
        if (gated) enemy_motion_freeze(1);
        // Byte +1 stays 0 from arrange(), so the hatch is not requested and runs its code back
        // from 0x6F83 to 0x6F6B. With a countdown of 16 the steps fall on the same frames as in
        // the opening.
        const uint32_t h = part(7);
        vxm_rig_w16(h + 26, 0x6F83);
        vxm_rig_w8(h + 28, 16);
        std::vector<int> steps;
        for (int frame = 1; frame <= 40; ++frame) {
            const uint16_t code = (uint16_t)r16(h + 26);
            ASSERT_EQ(call(kHatch, 7).stop, 0);
            if (r16(h + 26) != code) steps.push_back(frame);
        }
        EXPECT_EQ(steps, (std::vector<int>{17, 20, 23, 26, 29, 32}));
        EXPECT_EQ(r16(h + 26), 0x6F6Bu);
    }
    // A requested hatch under the closed gate stands.
    arrange();
    vxm_rig_w8(w_event_flags, 0x80);
    vxm_rig_w8(part(7) + 1, 0x01);
    vxm_rig_w16(part(7) + 26, 0x6F6B);
    // With the countdown already at 0, a hatch that stands still cannot be explained by waiting.
    // Both the countdown and the code must come through the call unchanged.
    vxm_rig_w8(part(7) + 28, 0);
    ASSERT_EQ(call(kHatch, 7).stop, 0);
    EXPECT_EQ(r8(part(7) + 28), 0u);
    EXPECT_EQ(r16(part(7) + 26), 0x6F6Bu);
}

TEST(LargeObjectGVolleyGun, FourBulletsInASpeedColumnAtOnePlayer) {
    for (uint16_t set : {0, 1}) {
        for (uint8_t count : {0, 1}) {
            SCOPED_TRACE(set);
            SCOPED_TRACE(count);
            arrange();
            enemy_bullet_set(set);
            const uint32_t g = part(17);
            vxm_rig_w32(g + 6, 0x40002400);
            // An odd count after the step aims at the other player.
            const uint8_t want = dir_to_player(17, (count + 1) & 1 ? 1 : 0);
            // The helper left its own preference in task + 5. The pass must start from 0, so that
            // the aim at the other player comes from the gun's count: a count of 0 steps to 1,
            // which is odd, and the shots go where preference 1 points.
            vxm_rig_w8(kTask + 5, 0);
            vxm_rig_w8(g + 1, 0x01);
            vxm_rig_w8(g + 26, count);
            vxm_rig_w16(g + 28, 0x0005);
            const EnemyPass p = call(kVolley, 17);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(r8(g + 26), count + 1u);
            EXPECT_EQ(r8(g + 28), 5u);
            EXPECT_EQ(r8(kTask + 5), 0u);             // the preference back
            const std::vector<Shot> s = shots(p);
            ASSERT_EQ(s.size(), 4u);
            for (uint32_t i = 0; i < 4; ++i) {
                // Effective offsets -8, -4, 0, +4: set B's entry adds 4 to -12 ... 0.
                const int16_t effective = (int16_t)(-8 + 4 * (int)i);
                // The offset goes into D0's high word as 16 bits, so a negative one must be cut to
                // a word before the shift. In set 1 the first bullet has -8 - 4 = -12, giving
                // 0xFFF40018; in set 0 the last has +4, giving 0x00040018.
                const uint32_t d0 = (uint32_t)(uint16_t)(effective - (set ? 4 : 0)) << 16 | 0x18;
                EXPECT_EQ(s[i].entry, kFastFine);
                EXPECT_EQ(s[i].d0, d0) << i;
                EXPECT_EQ(s[i].dir, want) << i;
                // The part's position plus D4, as one 32-bit sum: 0x40002400 + 0xFC800000 is
                // 0x3C802400 once the carry out of the top is dropped. The bullets thus start
                // 0x0380 to the left of the gun, while the aim is taken from the gun itself.
                EXPECT_EQ(s[i].d2, 0x3C802400u);
                EXPECT_EQ(s[i].d3, g);
                EXPECT_EQ(s[i].d4, 0xFC800000u);
                EXPECT_EQ(s[i].ret, 0x03BBDAu);
            }
            EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03BBA0});
            EXPECT_EQ(p.staging_a.size(), 1u);
        }
    }
}

TEST(LargeObjectGVolleyGun, NobodyGatedAndCountingDown) {
    // Nobody there: the count and the countdown move on, no bullet.
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    const uint32_t g = part(17);
    vxm_rig_w8(g + 1, 0x01);
    vxm_rig_w16(g + 28, 0x0007);
    // Starting from 1 shows that the gun puts back the preference it found; a routine that merely
    // cleared the byte would pass with 0.
    vxm_rig_w8(kTask + 5, 1);
    EnemyPass p = call(kVolley, 17);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(shots(p).empty());
    EXPECT_EQ(r8(g + 26), 1u);
    EXPECT_EQ(r8(g + 28), 7u);
    EXPECT_EQ(r8(kTask + 5), 1u);
    // Counting: nothing but the countdown; gated or idle: not even that.
    arrange();
    vxm_rig_w8(g + 1, 0x01);
    vxm_rig_w16(g + 28, 0x0307);
    ASSERT_EQ(call(kVolley, 17).stop, 0);
    EXPECT_EQ(r8(g + 28), 2u);
    EXPECT_EQ(r8(g + 26), 0u);
    vxm_rig_w8(w_event_flags, 0x80);
    ASSERT_EQ(call(kVolley, 17).stop, 0);
    EXPECT_EQ(r8(g + 28), 2u);
    // The gate is opened again so that the 38 cycles measured below belong to the idle gun's exit
    // and not to the gated one.
    vxm_rig_w8(w_event_flags, 0);
    vxm_rig_w8(g + 1, 0);
    // Idle: BTST 16, BEQ.S 10, JMP 12.
    EXPECT_EQ(enemy_call_own_cycles(kVolley, kTask, g, {kAddObjA}), 38u);
    EXPECT_EQ(r8(g + 28), 2u);
}

TEST(LargeObjectGArm, ReachesOutAndBackInEightFramesAndCarriesItsGun) {
    for (bool other_side : {false, true}) {
        SCOPED_TRACE(other_side);
        arrange();
        enemy_motion_freeze(1);                       // (the gun only drawn)
        const uint32_t a = part(18);
        vxm_rig_w8(a + 1, 0x01);
        vxm_rig_w8(a + 3, other_side ? 0x04 : 0x00);
        for (int frame = 1; frame <= 8; ++frame) {
            // The arm adds its reach to +6 in place, so the base is written anew before each call;
            // otherwise the offsets would pile up from frame to frame.
            vxm_rig_w32(a + 6, 0x30002000);           // the linkage's base
            const EnemyPass p = call(kArm, 18, 2);
            ASSERT_EQ(p.stop, 0);
            const uint16_t ext = (uint16_t)(0x80 * frame);
            EXPECT_EQ(r16(a + 26), ext);
            EXPECT_EQ(r8(a + 1), frame == 8 ? 0x03u : 0x01u);
            const uint16_t dy = (uint16_t)(0x1E00 + ext);
            // Bit 2 of +3 mirrors the arm in y. The sum is cut to 16 bits because it wraps on the
            // other side: frame 4 gives 0x2000 - 0x2000 = 0, and frame 5 gives 0x2000 - 0x2080 =
            // 0xFF80.
            const uint16_t y = (uint16_t)(0x2000 + (other_side ? -dy : dy));
            EXPECT_EQ(r32(a + 6), (uint32_t)0x3200 << 16 | y);
            EXPECT_EQ(r32(part(20) + 6), r32(a + 6));   // the gun on the arm
            ASSERT_EQ(p.staging_a.size(), 2u);        // the arm, then its gun
            EXPECT_EQ(p.staging_a[0].w[4], y);
            EXPECT_EQ(enemy_returns(p, kAddObjA).front(), 0x03BC3Eu);
            EXPECT_EQ(enemy_returns(p, kGun), std::vector<uint32_t>{0x03BC4C});
        }
        vxm_rig_w8(a + 1, 0);
        // Eight steps of 0x80 use up the full reach of 0x0400. The ninth call shows that the arm
        // stops at 0 and does not run below it.
        for (int frame = 1; frame <= 9; ++frame) ASSERT_EQ(call(kArm, 18, 2).stop, 0);
        EXPECT_EQ(r16(a + 26), 0u);
    }
    // Retracted and idle: BTST 16, BEQ.S 10, TST.W 12, BEQ.S 10, ADDI.W 20, MOVE.W 8,
    // ADD.W 12, BTST 16, BEQ.S 10, ADD.W 16, JSR 20, MOVE.L 28, LEA 8, BSR 18, LEA 8, RTS 16.
    // (The gun's own drawing lies inside the gun's call; the arm's is one drawing's cost.)
    arrange();
    const uint64_t drawing = enemy_part_call(kAddObjA, kTask, part(18)).cycles;
    const uint64_t own = enemy_call_own_cycles(kArm, kTask, part(18), {kGun}) - drawing;
    EXPECT_EQ(own, 228u);
}

TEST(LargeObjectGGun, SpinsFromTheThirtyThirdFrameOfItsArmOut) {
    arrange();
    const uint32_t a = part(18), g = part(20);
    vxm_rig_w8(a + 1, 0x01);
    // One step short of full: the first call adds 0x80, reaches 0x0400 and puts the arm out, so
    // the gun's count starts on frame 1. Its 0x20 covers frames 1 to 32, and the reload of 0 then
    // lets it fire on each frame.
    vxm_rig_w16(a + 26, 0x0380);                      // full on the first call
    vxm_rig_w32(g + 12, 0xFC00FC00);                  // no shift
    vxm_rig_w8(g + 1, 0x01);
    vxm_rig_w16(g + 28, 0x2000);
    vxm_rig_w8(g + 27, 0x10);
    std::vector<int> fired;
    std::vector<uint32_t> dirs;
    for (int frame = 1; frame <= 36; ++frame) {
        vxm_rig_w32(a + 6, 0x30000800);               // the gun lands at (0x3200, 0x2A00)
        const EnemyPass p = call(kArm, 18, 2);
        ASSERT_EQ(p.stop, 0);
        for (const Shot& s : shots(p)) {
            fired.push_back(frame);
            dirs.push_back(s.dir);
            EXPECT_EQ(s.d0, 0x00020011u);
            EXPECT_EQ(s.d3, 0u);
            // Adding 8 before the shift rounds the direction to the nearest of 16 muzzles: 0x17
            // becomes 0x1F, muzzle 1, and 0x1E becomes 0x26, muzzle 2. The mask brings directions
            // from 0xF8 up back round to muzzle 0.
            EXPECT_EQ(s.d2, 0x32002A00u + enemy_muzzle((((s.dir + 8) & 0xFF) >> 4)));
            EXPECT_EQ(s.ret, 0x03D54Eu);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{33, 34, 35, 36}));
    // Each shot is 7 further on, and the turn comes before the shot: 0x10 + 7 = 0x17. The
    // direction must have stood still through the 32 waiting frames, or the first shot would
    // already be far round.
    EXPECT_EQ(dirs, (std::vector<uint32_t>{0x17, 0x1E, 0x25, 0x2C}));
}

TEST(LargeObjectGGun, SweepsInLongerLegsAndHomesEachFrame) {
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);                            // homing changes nothing
    const uint32_t a = part(18), g = part(20);
    vxm_rig_w8(a + 1, 0x03);
    vxm_rig_w16(a + 26, 0x0400);
    vxm_rig_w32(g + 12, 0xFC00FC00);
    vxm_rig_w8(g + 17, 3);
    vxm_rig_w8(g + 19, 2);
    // A countdown of 0x40 outlasts the twelve frames, so the sweep is watched without any firing.
    vxm_rig_w16(g + 28, 0x4040);
    vxm_rig_w8(g + 27, 0x40);
    std::vector<int> turns;
    for (int frame = 1; frame <= 12; ++frame) {
        const uint8_t before = (uint8_t)r8(g + 27);
        vxm_rig_w32(a + 6, 0x30000800);
        const EnemyPass p = call(kArm, 18, 2);
        ASSERT_EQ(p.stop, 0);
        // The difference is taken as a signed byte, so a turn backwards reads as -2 and not 254,
        // even where the direction wraps.
        turns.push_back((int8_t)(uint8_t)(r8(g + 27) - before));
        EXPECT_EQ(enemy_returns(p, kHome256), std::vector<uint32_t>{0x03D49A});
    }
    // Byte +17 holds the leg: its size is the number of frames and its sign the side. Legs of 3, 4
    // and 5 frames fill the twelve calls, turning by the 2 in +19, and the byte already stands at
    // -6 for the next leg.
    EXPECT_EQ(turns, (std::vector<int>{2, 2, 2, -2, -2, -2, -2, 2, 2, 2, 2, 2}));
    EXPECT_EQ((int8_t)r8(g + 17), -6);
}

TEST(LargeObjectGGun, SweepFiresAtTheCountAndTogglesTheAim) {
    arrange();
    const uint32_t g = part(20);
    // The gun looks at its arm, two parts before it, and works once that arm is out. Here it is
    // called directly, so the test sets both the arm's status and the gun's own position, which
    // the arm's call would otherwise supply.
    vxm_rig_w8(part(18) + 1, 0x03);
    vxm_rig_w32(g + 6, 0x32002A00);
    vxm_rig_w32(g + 12, 0xFC00FC00);
    vxm_rig_w8(g + 17, 10);
    vxm_rig_w8(g + 19, 1);
    vxm_rig_w16(g + 28, 0x0004);
    const EnemyPass p = call(kGun, 20, 2);
    ASSERT_EQ(p.stop, 0);
    // Unlike the volley gun, which restores the preference, this gun leaves it toggled after a
    // shot.
    EXPECT_EQ(r8(kTask + 5), 1u);
    EXPECT_EQ(r8(g + 28), 4u);
    const std::vector<Shot> s = shots(p);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].d0, 0xFFF60011u);
    // Homing and the sweep both turn the gun before it fires, so the shot is compared with the
    // direction found after the pass and not with a fixed number.
    EXPECT_EQ(s[0].dir, r8(g + 27));
    EXPECT_EQ(s[0].d2, 0x32002A00u + enemy_muzzle(((r8(g + 27) + 8) & 0xFF) >> 4));
    EXPECT_EQ(enemy_returns(p, kWindow), std::vector<uint32_t>{0x03D4B2});
    EXPECT_EQ(s[0].ret, 0x03D4E0u);
    EXPECT_EQ(CPU.d[6], 8u);                          // left times four
}

TEST(LargeObjectGGun, CodesBySectorRestingAndGated) {
    // Waiting for its arm (asked out, not out yet): the direction kept, the code by the
    // sector of direction + 4 x D6.
    for (auto [d6, code] : {std::pair<uint32_t, uint16_t>{2, 0x81CD + 32}, {1, 0x81CD + 28}}) {
        arrange();
        vxm_rig_w8(part(18) + 1, 0x01);
        vxm_rig_w8(part(20) + 27, 0x78);
        ASSERT_EQ(call(kGun, 20, d6).stop, 0);
        EXPECT_EQ(r16(part(20) + 4), code) << d6;
        EXPECT_EQ(r8(part(20) + 27), 0x78u);
    }
    // Resting: a step toward 0x80, the position shifted only while it works.
    arrange();
    vxm_rig_w32(part(20) + 6, 0x30002000);
    vxm_rig_w32(part(20) + 12, 0x01000200);
    vxm_rig_w8(part(20) + 27, 0x90);
    EnemyPass p = call(kGun, 20, 1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r8(part(20) + 27), 0x8Fu);
    EXPECT_EQ(enemy_returns(p, kTurn256), std::vector<uint32_t>{0x03D448});
    EXPECT_EQ(r32(part(20) + 6), 0x30002000u);
    ASSERT_EQ(p.staging_a.size(), 1u);
    EXPECT_EQ(p.staging_a[0].w[3], 0x3000u);
    // Gated: drawn where it stands with its last code, nothing turned.
    vxm_rig_w16(part(20) + 4, 0x1234);
    enemy_motion_freeze(1);
    p = call(kGun, 20, 1);
    EXPECT_EQ(r8(part(20) + 27), 0x8Fu);
    EXPECT_EQ(r16(part(20) + 4), 0x1234u);
    EXPECT_EQ(CPU.d[6], 1u);
    // TST.W 16, BNE.W 10, JMP 12.
    EXPECT_EQ(enemy_call_own_cycles(kGun, kTask, part(20), {kAddObjA}), 38u);
}

TEST(LargeObjectGSideGun, OutInFourFramesBesideItsBase) {
    for (bool other_side : {false, true}) {
        arrange();
        const uint32_t s = part(22);
        vxm_rig_w8(s + 1, 0x01);
        vxm_rig_w8(s + 3, other_side ? 0x04 : 0x00);
        for (int frame = 1; frame <= 4; ++frame) {
            vxm_rig_w32(s + 6, 0x30002000);
            ASSERT_EQ(call(kSide, 22).stop, 0);
            EXPECT_EQ(r16(s + 26), 0x80u * frame);
            // The side gun slides out in x and keeps a fixed 0x1200 beside its base in y, where
            // the arm reaches along y. Its full reach is 0x0200, so after the fourth frame x is
            // 0x3000 + 0x0E00 + 0x0200 = 0x4000.
            EXPECT_EQ(r16(s + 6), 0x3000u + 0x0E00u + 0x80u * frame);
            EXPECT_EQ(r16(s + 8), other_side ? 0x2000u - 0x1200u : 0x2000u + 0x1200u);
        }
        EXPECT_EQ(r8(s + 1), 0x03u);
    }
    // Idle and in: BTST 16, BEQ.S 10, TST.W 12, BEQ.S 10, MOVE.W 8, BTST 16, BEQ.S 10,
    // ADD.W 16, MOVE.W 8, ADD.W 12, ADD.W 16, BTST 16, BEQ.W 10, JMP 12.
    arrange();
    EXPECT_EQ(enemy_call_own_cycles(kSide, kTask, part(22), {kAddObjA}), 172u);
}

TEST(LargeObjectGSideGun, AStepFiresThreeShotsSpreadByTheUnit) {
    for (bool other_side : {false, true}) {
        SCOPED_TRACE(other_side);
        arrange();
        const uint32_t s = part(22);
        vxm_rig_w16(kP0 + 24, 58);                     // unit (59 >> 1) + 1 = 30
        vxm_rig_w8(s + 1, 0x03);
        vxm_rig_w8(s + 3, other_side ? 0x04 : 0x00);
        vxm_rig_w16(s + 26, 0x0200);
        vxm_rig_w32(s + 6, 0x1E002400);
        // 0xFFFF in word +16 means no aim is held. The call then takes a direction and stores it
        // there for the burst; when the burst ends, the word goes back to 0xFFFF.
        vxm_rig_w16(s + 16, 0xFFFF);
        vxm_rig_w8(s + 19, 5);
        vxm_rig_w8(s + 22, 3);
        vxm_rig_w8(s + 24, 10);
        vxm_rig_w16(s + 28, 0x0000);
        const uint16_t y = other_side ? 0x2400 - 0x1200 : 0x2400 + 0x1200;
        // The gun moves out before it aims, so the expected direction must be taken from x 0x1E00
        // + 0x0E00 + 0x0200 = 0x2E00. The base and the preference are put back afterwards, or the
        // call would add the reach a second time.
        vxm_rig_w32(s + 6, (uint32_t)0x2E00 << 16 | y);   // where the gun will stand
        const uint8_t d = dir_to_player(22, 0);
        vxm_rig_w8(kTask + 5, 0);
        vxm_rig_w32(s + 6, 0x1E002400);
        const EnemyPass p = call(kSide, 22);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(s + 20), 30u);
        EXPECT_EQ(r16(s + 16), d);
        EXPECT_EQ(r8(kTask + 5), 1u);
        EXPECT_EQ(r8(s + 24), 9u);
        EXPECT_EQ(r8(s + 22), 2u);
        EXPECT_EQ(r8(s + 28), 4u);                    // every +19 frames
        const std::vector<Shot> v = shots(p);
        ASSERT_EQ(v.size(), 3u);
        // The muzzle lies 0x0300 to the left and 0x0140 off in y, toward the base on either side:
        // 0x3600 gives 0x34C0, and the mirrored 0x1200 gives 0x1340.
        const uint32_t first = (((uint32_t)0x2E00 << 16) | y) - 0x03000140u + (other_side ? 0x280u : 0u);
        // The shots left after this step, 9, plus 1, times the unit: 10 x 30 = 300, and 300 - 256
        // = 44. The second and third shots turn by this much to either side of the aim.
        const uint8_t k = 44;                          // (9 + 1) x 30 mod 256
        EXPECT_EQ(v[0].d2, first);
        EXPECT_EQ(v[0].dir, d);
        // Only the y word moves, by 0x0140, and is cut to 16 bits so that no carry or borrow can
        // reach x.
        EXPECT_EQ(v[1].d2, (first & 0xFFFF0000u) | (uint16_t)(first - 0x140));
        EXPECT_EQ(v[1].dir, (uint8_t)(d + k));
        EXPECT_EQ(v[2].d2, (first & 0xFFFF0000u) | (uint16_t)(first + 0x140));
        EXPECT_EQ(v[2].dir, (uint8_t)(d - k));
        for (const Shot& x : v) {
            EXPECT_EQ(x.d0, 0x0002001Fu);
            EXPECT_EQ(x.d3, 0u);
        }
        EXPECT_EQ(v[0].ret, 0x03BD46u);
        EXPECT_EQ(v[1].ret, 0x03BD60u);
        EXPECT_EQ(v[2].ret, 0x03BD6Eu);
        EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03BCF2});
        EXPECT_EQ(enemy_returns(p, kWindow), std::vector<uint32_t>{0x03BD16});
    }
}

TEST(LargeObjectGSideGun, BurstEndsTheTimerAndTheUnitsShrink) {
    // Both side guns with one-step bursts (no shots): each call aims and ends its burst;
    // the pairs from a timer of 10 spread by 6, 5, 4, 3, 2.
    arrange();
    // Both guns draw on this one timer, and each call that starts a burst lowers it by one. The
    // unit is ((timer + 1) >> 1) + 1, so timers 10 and 9 both give 6, 8 and 7 give 5, and the
    // tenth call, at 1, gives 2 and leaves 0.
    vxm_rig_w16(kP0 + 24, 10);
    for (uint32_t k : {22u, 23u}) {
        vxm_rig_w8(part(k) + 1, 0x03);
        vxm_rig_w16(part(k) + 26, 0x0200);
        vxm_rig_w16(part(k) + 16, 0xFFFF);
        // Byte +23 is the pause between bursts; it is copied to +22 when a burst ends, which is
        // how the 7 is found there.
        vxm_rig_w8(part(k) + 23, 7);
    }
    std::vector<uint16_t> units;
    for (int pair = 0; pair < 5; ++pair)
        for (uint32_t k : {22u, 23u}) {
            vxm_rig_w32(part(k) + 6, 0x1E002400);
            const EnemyPass p = call(kSide, k);
            ASSERT_EQ(p.stop, 0);
            EXPECT_TRUE(shots(p).empty());
            units.push_back((uint16_t)r16(part(k) + 20));
            EXPECT_EQ(r16(part(k) + 16), 0xFFFFu);
            EXPECT_EQ(r8(part(k) + 22), 7u);
        }
    EXPECT_EQ(units, (std::vector<uint16_t>{6, 6, 5, 5, 4, 4, 3, 3, 2, 2}));
    EXPECT_EQ(r16(kP0 + 24), 0u);
    // Nobody there: the burst ends at once, the timer still falls.
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_w8(part(22) + 24, 5);
    vxm_rig_w8(part(22) + 25, 5);
    ASSERT_EQ(call(kSide, 22).stop, 0);
    // The timer has no floor at 0: one more burst takes the word round to 0xFFFF.
    EXPECT_EQ(r16(kP0 + 24), 0xFFFFu);
    EXPECT_EQ(r8(part(22) + 24), 5u);
}

TEST(LargeObjectGSideGun, OutsideTheWindowTheShotsAreSpent) {
    arrange();
    const uint32_t s = part(22);
    vxm_rig_w8(s + 1, 0x03);
    vxm_rig_w16(s + 26, 0x0200);
    vxm_rig_w32(s + 6, 0x60002400);                    // x 0x7000 once out: outside
    // An aim is already held, so this call goes straight to a step of the burst. The position
    // check stops the three bullets, yet the shot count and the steps left are both counted down,
    // so the burst does not wait for the gun to come back into view.
    vxm_rig_w16(s + 16, 0x0040);
    vxm_rig_w8(s + 22, 3);
    vxm_rig_w8(s + 24, 4);
    const EnemyPass p = call(kSide, 22);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(shots(p).empty());
    EXPECT_EQ(r8(s + 22), 2u);
    EXPECT_EQ(r8(s + 24), 3u);
}

TEST(LargeObjectGEmitters, EntriesAreTranslated) {
    // EXPECT lets the loop go on, so one failing entry does not hide the others, and std::hex
    // prints its address in the form the constants above are written in.
    for (uint32_t entry : {kHatch, kVolley, kArm, kGun, kSide}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
