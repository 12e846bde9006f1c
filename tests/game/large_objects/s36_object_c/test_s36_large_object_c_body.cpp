// Large object C's body while it lives, through its frame: the parts on part 0's
// position, part 5's animation, the mouth sprite and the drawing order with a full sprite
// list, the escorts' releases, the mouth's volleys and its opening and closing.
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
constexpr int kSlot = 11;
constexpr uint32_t kFire = 0x050DDC, kDir64 = 0x059A58, kRandomByte = 0x057C84;
constexpr uint32_t kPos = 0x40002000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }

// C in its fight at kPos with nobody hit.
void fight() {
    enemy_large_c(kSlot, kKind, kPos);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(part(0) + 6, kPos);
}

}  // namespace

TEST(LargeObjectCBody, PartsOnPartZeroDrawnInOrderWithTheMouthBesidePartSix) {
    fight();
    const EnemyPass p = enemy_pass(kSlot);
    for (int n = 1; n < 12; ++n) EXPECT_EQ(r32(part(n) + 6), kPos) << n;
    const uint32_t c = VXM_TEST_LARGE_C_CODE;
    const std::vector<uint32_t> codes = {c + 1,  c + 2,  c + 3,  c + 4,  0x6786, c + 6,
                                         0x6F63, c + 7,  c + 8,  0x67C8, 0x67C8, 0x6766};
    ASSERT_EQ(p.sprites.size(), codes.size());
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(p.sprites[i].w[1], codes[i]) << i;
    // Part 1 at its offsets (-0x800, -0x800): pixels (0x3800 >> 6, 0x1800 >> 6).
    EXPECT_EQ(p.sprites[0].w[2], 0xE0u);
    EXPECT_EQ(p.sprites[0].w[3], 0x60u);
    // The mouth: part 6's attribute, 8 pixels lower in both axes than part 0, 16 x 16.
    EXPECT_EQ(p.sprites[6].w[0], r16(part(6) + 2));
    EXPECT_EQ(p.sprites[6].w[2], 0x3E00u >> 6);
    EXPECT_EQ(p.sprites[6].w[3], 0x1E00u >> 6);
    EXPECT_EQ(p.sprites[6].w[4], 0x0101u);
    // The launcher, drawn by the frame's own append: (0x3400, 0x1E00) in pixels.
    EXPECT_EQ(p.sprites[11].w[0], 0x2110u);
    EXPECT_EQ(p.sprites[11].w[2], 0xD0u);
    EXPECT_EQ(p.sprites[11].w[3], 0x78u);
    EXPECT_EQ(p.sprites[11].w[4], 0x0101u);
    EXPECT_EQ(r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 12 * 16);
}

TEST(LargeObjectCBody, AFullSpriteListTakesNothingOfTheLauncher) {
    fight();
    // Room for eleven entries: the launcher's, the last, is refused.
    vxm_rig_w32(w_sprite_base, ENEMY_SPRITE_BANK + 11 * 16 - 0x4000);
    for (uint32_t i = 0; i < 16; i += 2) vxm_rig_w16(ENEMY_SPRITE_BANK + 11 * 16 + i, 0x5A5A);
    enemy_pass(kSlot);
    EXPECT_EQ(r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 11 * 16);
    for (uint32_t i = 0; i < 16; i += 2) EXPECT_EQ(r16(ENEMY_SPRITE_BANK + 11 * 16 + i), 0x5A5Au) << i;
}

TEST(LargeObjectCBody, PartFiveAnimatesEverySixFramesUnlessFrozenOrHeld) {
    fight();
    std::vector<uint32_t> seen;
    for (int f = 1; f <= 18; ++f) {
        enemy_pass(kSlot);
        seen.push_back(r16(part(5) + 4));
    }
    // Counter 5, reload 5: the code moves on the sixth frame, then every sixth.
    std::vector<uint32_t> want;
    for (int f = 1; f <= 18; ++f) want.push_back(f < 6 ? 0x6786 : f < 12 ? 0x6795 : f < 18 ? 0x67A4 : 0x6786);
    EXPECT_EQ(seen, want);
    for (uint32_t word : {w_motion_freeze, w_bullet_hold}) {
        vxm_rig_w8(part(5) + 16, 0);
        vxm_rig_w16(word, 1);
        enemy_pass(kSlot);
        EXPECT_EQ(r16(part(5) + 4), 0x6786u);
        EXPECT_EQ(r8(part(5) + 16), 0u);
        vxm_rig_w16(word, 0);
    }
}

TEST(LargeObjectCBody, ReleasesFortyAndOneHundredSixtyEightFreeFramesOn) {
    struct Case {
        uint8_t drive;       // frames of the entry script before it stands
        bool escort_lost;    // w_large_word3
        std::vector<int> releases;
    };
    const Case cases[] = {{0, false, {40, 168}}, {10, false, {50, 178}}, {0, true, {40}}};
    for (const Case& c : cases) {
        enemy_large_c(kSlot, kKind, kPos, c.drive ? enemy_script_then_stand(0, 0x20, c.drive, 0x40) : std::vector<uint8_t>{0x40, 0});
        vxm_rig_w16(w_large_word3, c.escort_lost ? 1 : 0);
        vxm_rig_w16(w_bullet_hold, 1);   // the guns stay idle: no pattern change releases again
        std::vector<int> seen;
        for (int f = 1; f <= 190; ++f) {
            ASSERT_EQ(enemy_pass(kSlot).stop, 0);
            if (r32(w_large_word0) == 0x00010001) seen.push_back(f);
            vxm_rig_w32(w_large_word0, 0);   // the escorts take their words
        }
        EXPECT_EQ(seen, c.releases) << (int)c.drive << c.escort_lost;
    }
}

TEST(LargeObjectCBody, VolleysOnceAnEscortIsLostThreeFansOfRPlusOneShots) {
    struct Case {
        uint8_t byte;      // the random byte drawn
        uint16_t time;     // A5+26
        uint32_t r, word, count;
    };
    const Case cases[] = {{0x80, 10800, 0x80, 0x00040007, 337}, {0x03, 5399, 3, 0x00080007, 168},
                          {0xFD, 100, 3, 0x00080007, 4}};
    for (const Case& c : cases) {
        fight();
        enemy_player(0, 0x2000, 0x2000);
        vxm_rig_w16(w_large_word3, 1);
        vxm_rig_w16(task() + 26, c.time);
        vxm_rig_w16(part(0) + 28, 0);
        vxm_rig_w16(part(5) + 20, 0x6F6A);
        vxm_rig_w8(task() + 5, 1);
        // The steering draws first (index 0x41), the volley second.
        vxm_rig_w16(w_random_index, 0x40);
        vxm_test_rom_poke8(RANDOM_BYTES_A + 0x42, c.byte);
        const uint8_t d = enemy_dir_to_player_64(kSlot);
        const EnemyPass p = enemy_pass(kSlot);
        // The time limit counts before the volley reads it.
        EXPECT_EQ(r16(part(0) + 28), c.count) << (int)c.byte;
        EXPECT_EQ(r8(task() + 5), 0u);
        EXPECT_EQ(r8(part(5) + 22), 0u);
        EXPECT_EQ(enemy_returns(p, kDir64).at(0), 0x032516u);
        std::vector<VxmRigCall> shots;
        for (const VxmRigCall& s : enemy_calls(p, kFire))
            if (s.ret == 0x03253E) shots.push_back(s);
        ASSERT_EQ(shots.size(), 3 * (c.r + 1)) << (int)c.byte;
        for (uint32_t v = 0; v < 3; ++v)
            for (uint32_t k = 0; k <= 2 * c.r; k += 2) {
                const VxmRigCall& s = shots[v * (c.r + 1) + k / 2];
                EXPECT_EQ(s.d[1] & 0xFF, (d + 21 * v - c.r + k) & 0xFF) << v << " " << k;
                EXPECT_EQ(s.d[0], c.word);
                EXPECT_EQ(s.d[2], kPos);
                EXPECT_EQ(s.d[3], 0u);
            }
    }
    // Before an escort is lost the mouth never fires.
    fight();
    enemy_player(0, 0x2000, 0x2000);
    vxm_rig_w16(part(0) + 28, 0);
    vxm_rig_w16(part(5) + 20, 0x6F6A);
    for (const VxmRigCall& s : enemy_calls(enemy_pass(kSlot), kFire)) EXPECT_NE(s.ret, 0x03253Eu);
    EXPECT_EQ(r16(part(0) + 28), 0u);
}

TEST(LargeObjectCBody, MouthOpensAStepEveryTwoFramesWithTheRingAskingTooThenClosesEveryFour) {
    fight();
    vxm_rig_w16(w_large_word3, 1);
    vxm_rig_w16(part(0) + 28, 0);
    vxm_rig_w8(part(5) + 18, 0);
    std::vector<uint32_t> codes;
    for (int f = 1; f <= 9; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        codes.push_back(r16(part(5) + 20));
        EXPECT_EQ(r16(part(0) + 28), 0u) << f;   // waiting at 0 while it opens
        EXPECT_EQ(r8(part(5) + 22), 1u) << f;
        for (const VxmRigCall& s : enemy_calls(p, kFire)) EXPECT_NE(s.ret, 0x03253Eu);
    }
    // The open request also runs the ring's steps, so the step counter falls twice a frame.
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x6F64, 0x6F64, 0x6F65, 0x6F65, 0x6F66, 0x6F66, 0x6F67, 0x6F67, 0x6F68}));
    // Nothing asks it open: it closes a code every four frames down to 0x6F63.
    vxm_rig_w16(w_large_word3, 0);
    vxm_rig_w8(part(5) + 22, 0);
    vxm_rig_w8(part(5) + 18, 0);
    vxm_rig_w16(part(5) + 20, 0x6F66);
    codes.clear();
    for (int f = 1; f <= 13; ++f) {
        enemy_pass(kSlot);
        codes.push_back(r16(part(5) + 20));
    }
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x6F65, 0x6F65, 0x6F65, 0x6F65, 0x6F64, 0x6F64, 0x6F64, 0x6F64, 0x6F63,
                                            0x6F63, 0x6F63, 0x6F63, 0x6F63}));
}
