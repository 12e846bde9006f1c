// Large object G's sliding gun (part 16), called as the drawing pass calls it with its
// work fields in parts 0, 8 and 9 of a task record in scratch RAM: the slide, the swing
// state's pairs and the speed ramp, the ring and cross states' spells, the column, and
// what freezing and the bullet cancel stop.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kSliding = 0x03BF0A;
constexpr uint32_t kFine = 0x050F94, kFastFine = 0x050F58, kDirToPlayer256 = 0x059C66, kAddObjA = 0x05A8FA;
constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100;
constexpr uint32_t kGun = kP0 + 16 * 32, kP8 = kP0 + 8 * 32, kP9 = kP0 + 9 * 32;
// The upper word of kOut is part 0's 0x3000 plus a fixed 0x0E00 plus the full slide of 0x0400,
// which makes 0x4200.
constexpr uint32_t kBase = 0x30002000, kOut = 0x42002000;   // part 0's position; the gun's when out

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }

// The registers as they stood at one bullet call. The return address tells which call site fired,
// so the tests can check the order of the sites as well as the values.
struct Shot {
    uint32_t entry, d0, dir, d2, d3, d4, ret;
};
std::vector<Shot> shots(const EnemyPass& p) {
    std::vector<Shot> out;
    // Keeps the calls in the order they were made, which the tests rely on when they index the
    // shots. The direction is cut to its low byte because angles run in 256 steps and wrap.
    for (const VxmRigCall& c : p.calls)
        if (c.address == kFine || c.address == kFastFine)
            out.push_back({c.address, c.d[0], c.d[1] & 0xFF, c.d[2], c.d[3], c.d[4], c.ret});
    return out;
}

// The gun out (state bits `state`), both players present, its countdown at 0 (a step
// now) and reload `reload`.
void arrange(uint8_t state, uint8_t reload = 0) {
    enemy_begin();
    enemy_bullet_descriptors();
    for (uint32_t a = kTask; a < kP0 + 28 * 32; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w32(kTask + 6, kP0);
    enemy_player(0, 0x3000, 0x3800);
    enemy_player(1, 0x4400, 0x3000);
    // Bit 0 orders the gun out and bit 1 marks it as fully out. The state bits are 0x04 for the
    // swing, 0x08 for the ring and 0x10 for the cross; with none of them set the gun fires the
    // column.
    vxm_rig_w8(kGun + 1, 0x03 | state);
    vxm_rig_w16(kGun + 26, 0x0400);
    vxm_rig_w8(kGun + 29, reload);
}

// One frame: the pass has put part 0's position into the gun first.
EnemyPass frame() {
    // The gun adds its slide to this position in place, so it has to be written anew before each
    // call or the offsets would pile up from frame to frame.
    vxm_rig_w32(kGun + 6, kBase);
    return enemy_part_call(kSliding, kTask, kGun);
}

// Asks the game's own routine for the direction from the gun's out position, so the expected
// angles need no second formula. It overwrites the gun's position, A5, A6 and D1, so it has to run
// before the frame under test.
uint8_t dir_to_player() {
    vxm_rig_w32(kGun + 6, kOut);
    CPU.a[5] = kTask;
    CPU.a[6] = kGun;
    EXPECT_EQ(vxm_rig_call(kDirToPlayer256), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(LargeObjectGSlidingGun, SlidesOutAndInAndIsAlwaysDrawn) {
    arrange(0);
    vxm_rig_w8(kGun + 1, 0x01);
    vxm_rig_w16(kGun + 26, 0);
    vxm_rig_w16(kGun + 28, 0x0505);
    // Eight steps of 0x80 reach the full slide of 0x0400, and the eighth frame sets bit 1. The
    // upper position word then reads 0x3000 + 0x0E00 + 0x0400 = 0x4200.
    for (int f = 1; f <= 8; ++f) {
        const EnemyPass p = frame();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(kGun + 26), 0x80u * f);
        EXPECT_EQ(r16(kGun + 6), 0x3000u + 0x0E00u + 0x80u * f);
        EXPECT_EQ(r8(kGun + 1), f == 8 ? 0x03u : 0x01u);
        EXPECT_EQ(p.staging_a.size(), 1u);
    }
    EXPECT_EQ(r8(kGun + 28), 4u);                     // counted only in the frame it came out
    vxm_rig_w8(kGun + 1, 0x02);                       // sliding in keeps bit 1
    // Four frozen frames and four free ones make eight, as many as the way out took.
    for (uint16_t freeze : {1, 0}) {
        enemy_motion_freeze(freeze);
        for (int f = 0; f < 4; ++f) EXPECT_EQ(frame().staging_a.size(), 1u);
    }
    EXPECT_EQ(r16(kGun + 26), 0u);
    EXPECT_EQ(r8(kGun + 1), 0x02u);
    // In and idle: BTST 16, BEQ.S 10, TST.W 12, BEQ.S 10, MOVE.W 8, ADD.W 12, ADD.W 16,
    // BTST 16, BEQ.W 10, JMP 12.
    arrange(0);
    // Clearing both bits and the slide gives the shortest path, where the gun is just placed and
    // handed to the drawing call; its listed times add up to 122.
    vxm_rig_w8(kGun + 1, 0);
    vxm_rig_w16(kGun + 26, 0);
    EXPECT_EQ(enemy_call_own_cycles(kSliding, kTask, kGun, {kAddObjA}), 122u);
}

TEST(LargeObjectGSlidingGun, SwingFiresPairsAtThePlayerWithSwingingHalfAngles) {
    for (uint16_t set : {0, 1}) {
        SCOPED_TRACE(set);
        arrange(0x04, 7);
        enemy_bullet_set(set);
        vxm_rig_w8(kP8 + 31, set ? 42 : 64);
        vxm_rig_w8(kP9 + 31, 84);
        const uint8_t d = dir_to_player();
        const EnemyPass p = frame();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(kP0 + 24), 10u);
        EXPECT_EQ(r8(kGun + 28), 7u);
        // Half angles of the pairs: each pair flies at d - h and d + h. The first set fires two
        // pairs, at 6 and 65 either side of the player, and set B three.
        const std::vector<int> h = set ? std::vector<int>{6, 48, 45} : std::vector<int>{6, 65};
        const std::vector<Shot> s = shots(p);
        ASSERT_EQ(s.size(), 2 * h.size());
        // Each pair has its own muzzle, set back from the gun in the upper word: 0x4200 less
        // 0x0500, 0x06C0 and 0x0600 gives 0x3D00, 0x3B40 and 0x3C00.
        const uint32_t at[3] = {kOut - 0x05000000, kOut - 0x06C00000, kOut - 0x06000000};
        const uint32_t rets[6] = {0x03C06E, 0x03C078, 0x03C0A2, 0x03C0AC, 0x03C0E0, 0x03C0EA};
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].entry, kFastFine);
            // The upper word of D0 is the speed, 26 in the first set and 22 in set B; with the
            // ramp at 0 nothing is taken off.
            EXPECT_EQ(s[i].d0, set ? 0x00160024u : 0x001A0024u);
            EXPECT_EQ(s[i].dir, (uint8_t)(i & 1 ? d + h[i / 2] : d - h[i / 2])) << i;
            EXPECT_EQ(s[i].d2, at[i / 2]) << i;
            EXPECT_EQ(s[i].d3, 0u);
            EXPECT_EQ(s[i].ret, rets[i]);
        }
        // One direction serves all the pairs of a step, so they stay centred on the same angle.
        EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03C012});
        EXPECT_EQ(r8(kP8 + 30), 2u);
    }
}

TEST(LargeObjectGSlidingGun, AHoldLoadsTheRampThatSlowsAndSpacesTheNextSteps) {
    arrange(0x04, 3);
    // A step that falls due during a hold fires nothing and loads the ramp with 16 instead.
    vxm_rig_w16(w_bullet_hold, 1);
    EnemyPass p = frame();
    EXPECT_TRUE(shots(p).empty());
    EXPECT_EQ(r16(kP8 + 28), 16u);
    EXPECT_EQ(r16(kP0 + 24), 0u);                     // held: the phase counter not written
    vxm_rig_w16(w_bullet_hold, 0);
    // Each step: the countdown 3 + ramp / 4 more, the speed 26 - ramp.
    std::vector<uint32_t> extra, speeds;
    for (int step = 0; step < 16; ++step) {
        // Zeroing the countdown makes the next frame a step, so the loop need not wait out the
        // spacing.
        vxm_rig_w8(kGun + 28, 0);
        p = frame();
        ASSERT_FALSE(shots(p).empty());
        speeds.push_back(shots(p)[0].d0 >> 16);
        extra.push_back(r8(kGun + 28) - 3);
    }
    // The ramp reads 16 at the first step and 1 at the last, and is divided by 4 rounding down: 16
    // gives 4, 15 to 12 give 3, and 3 to 1 give 0. The speeds climb from 26 - 16 = 10 to 26 - 1 =
    // 25.
    EXPECT_EQ(extra, (std::vector<uint32_t>{4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(speeds.front(), 10u);
    EXPECT_EQ(speeds.back(), 25u);
    EXPECT_EQ(r16(kP8 + 28), 0u);
}

TEST(LargeObjectGSlidingGun, RingFiresFiveDirectionsInSpellsAndTurnsResting) {
    // With a reload of 0 the countdown stays at 0 and each frame is a step.
    arrange(0x08);
    vxm_rig_w16(kP8 + 22, 0xFFFE);
    vxm_rig_w8(kP8 + 21, 5);
    vxm_rig_w8(kP8 + 30, 0x10);
    // A spell count of n lasts n + 1 frames. The 1 at +16 fires in frames 1 and 2, the 0 at +18
    // rests frame 3, then the reloads at +17 and +19 give two frames of fire and two of rest, so
    // frame 8 fires again.
    vxm_rig_w8(kP8 + 16, 1);
    vxm_rig_w8(kP8 + 17, 1);
    vxm_rig_w8(kP8 + 18, 0);
    vxm_rig_w8(kP8 + 19, 1);
    std::vector<int> fired;
    for (int f = 1; f <= 8; ++f) {
        const EnemyPass p = frame();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r8(kP8 + 30), (uint8_t)(0x10 + 5 * f));   // resting or not
        const std::vector<Shot> s = shots(p);
        if (s.empty()) continue;
        fired.push_back(f);
        ASSERT_EQ(s.size(), 5u);
        const uint32_t rets[5] = {0x03C16C, 0x03C176, 0x03C180, 0x03C18A, 0x03C194};
        for (uint32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(s[i].entry, kFine);
            EXPECT_EQ(s[i].d0, 0xFFFE0024u);
            // The angle turns by 5 before firing, and 51 is a fifth of the 256-step circle rounded
            // down. Frame 1 fires at 0x15, 0x48, 0x7B, 0xAE and 0xE1.
            EXPECT_EQ(s[i].dir, (uint8_t)(0x10 + 5 * f + 51 * i));
            EXPECT_EQ(s[i].d2, kOut - 0x05000000);
            EXPECT_EQ(s[i].ret, rets[i]);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 4, 5, 8}));
}

TEST(LargeObjectGSlidingGun, CrossFiresOpposedPairsTurningApart) {
    arrange(0x10);
    vxm_rig_w16(kP8 + 22, 3);
    vxm_rig_w8(kP8 + 21, 4);
    vxm_rig_w8(kP8 + 30, 0x20);
    vxm_rig_w8(kP8 + 31, 0x60);
    vxm_rig_w8(kP8 + 16, 9);
    const EnemyPass p = frame();
    const std::vector<Shot> s = shots(p);
    ASSERT_EQ(s.size(), 4u);
    // One pair turns up by 4 and the other down by 4 before firing: 0x20 becomes 0x24 and 0x60
    // becomes 0x5C. Adding 0x80 to each gives its opposite.
    const uint32_t dirs[4] = {0x24, 0xA4, 0x5C, 0xDC}, rets[4] = {0x03C21A, 0x03C224, 0x03C22E, 0x03C238};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].dir, dirs[i]);
        EXPECT_EQ(s[i].d0, 0x00030024u);
        EXPECT_EQ(s[i].ret, rets[i]);
    }
    // Resting the pairs still turn, and nothing flies.
    vxm_rig_w8(kP8 + 1, 0x01);
    vxm_rig_w8(kP8 + 18, 5);
    EXPECT_TRUE(shots(frame()).empty());
    EXPECT_EQ(r8(kP8 + 30), 0x28u);
    EXPECT_EQ(r8(kP8 + 31), 0x58u);
    EXPECT_EQ(r8(kP8 + 18), 4u);
}

TEST(LargeObjectGSlidingGun, ColumnFiresFourLinkedBulletsEvenWithNobody) {
    for (bool nobody : {false, true}) {
        SCOPED_TRACE(nobody);
        arrange(0x00);
        const uint8_t want = nobody ? 0x37 : dir_to_player();
        if (nobody) {
            enemy_player_absent(0);
            enemy_player_absent(1);
        }
        // With nobody present the direction call leaves D1 alone, so the value planted here
        // becomes the bullets' direction. It has to follow dir_to_player(), which changes D1.
        CPU.d[1] = 0x00000037;
        vxm_rig_w32(kGun + 6, kBase);
        CPU.d[6] = 0;
        const EnemyPass p = enemy_part_call(kSliding, kTask, kGun);
        const std::vector<Shot> s = shots(p);
        ASSERT_EQ(s.size(), 4u);
        for (uint32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(s[i].entry, kFine);
            // The speeds step by 4 from -8 to 4 as 16-bit words in the upper half, so the first
            // bullet has 0xFFF80018.
            EXPECT_EQ(s[i].d0, (uint32_t)(uint16_t)(-8 + 4 * (int)i) << 16 | 0x18);
            EXPECT_EQ(s[i].dir, want);
            // D3 carries the gun's address as the link; the swing's bullets pass 0 here.
            EXPECT_EQ(s[i].d3, kGun);
            EXPECT_EQ(s[i].d4, 0xEA800000u);
            // The same return address four times means one call site in a loop.
            EXPECT_EQ(s[i].ret, 0x03BFCEu);
        }
        EXPECT_EQ(enemy_returns(p, kDirToPlayer256), std::vector<uint32_t>{0x03BF96});
    }
}

TEST(LargeObjectGSlidingGun, FreezeStopsAllButTheSwingAndTheCancelStopsAll) {
    for (uint8_t state : {0x00, 0x08, 0x10}) {
        arrange(state, 4);
        enemy_motion_freeze(1);
        EXPECT_TRUE(shots(frame()).empty()) << (int)state;
        // The reload is 4, so a countdown still at 0 shows that no step was taken.
        EXPECT_EQ(r8(kGun + 28), 0u) << (int)state;
    }
    arrange(0x04, 4);
    enemy_motion_freeze(1);
    EXPECT_EQ(shots(frame()).size(), 4u);
    EXPECT_EQ(r16(kP0 + 24), 10u);
    arrange(0x04, 4);
    // Bit 7 of the event flags is the bullet cancel. Under it the swing neither reloads its
    // countdown nor writes 10 to the phase counter, as it still does when frozen.
    vxm_rig_w8(w_event_flags, 0x80);
    EXPECT_TRUE(shots(frame()).empty());
    EXPECT_EQ(r8(kGun + 28), 0u);
    EXPECT_EQ(r16(kP0 + 24), 0u);
}

TEST(LargeObjectGSlidingGun, EntryIsTranslated) { EXPECT_TRUE(enemy_translated(kSliding)); }
