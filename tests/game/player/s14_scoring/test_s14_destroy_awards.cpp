// Destroy awards: the plain award that starts a chain, the chain steps that pay the running
// sum, the count of 10, the large object's plain payments, both players with their own
// gains, the own bullet-cancel attack, and the chain-timer step on its own. Values worked
// out by hand from the chain rules.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// KILL_CHAIN takes the award in D0 and the player bits in D1: 0x10 credits player 1, 0x08 player
// 2, 0x18 both. The two timer entries each step one player's timer.
constexpr uint32_t KILL_CHAIN = 0x0440D2, TIMER_P1 = 0x04443C, TIMER_P2 = 0x044474;
constexpr uint32_t kCapTable = 0x04400C, kGainTable = 0x0440CC;
// Bases of the two per-player blocks, 0x2A bytes apart; the offsets below apply to either one. The
// last word of player 1's block, at 0x1017F0, is kChainGain, which both timer entries read.
constexpr uint32_t T1 = 0x1017C8, T2 = 0x1017F2;
constexpr uint32_t kBase = 0, kLast = 4, kTimer = 8, kPointsTimer = 10, kSmallTimer = 12, kSmallSnap = 14;
constexpr uint32_t kBigTimer = 16, kBigAge = 20, kStep = 22, kChain = 26, kShown = 30;
constexpr uint32_t kCount = 34, kBigCount = 36, kCountdown = 38;
constexpr uint32_t kPending1 = 0x10E8CA, kPending2 = 0x10E8CE;
constexpr uint32_t kVariant1 = 0x102CA8, kVariant2 = 0x102CE8;
constexpr uint32_t kEventFlags2 = 0x10E859, kCancel = 0x10C976, kBulletSet = 0x10197A;
constexpr uint32_t kChainCap = 0x101614, kChainGain = 0x1017F0, kAttack1 = 0x10161A, kAttack2 = 0x10161C;
constexpr uint32_t kBest1 = 0x101842;

// Caps 0x100 (set 0) and 0x80 (set 1); gains 0x40, 0x50, 0x60 by variant; player 1 of
// variant 0, player 2 of variant 2.
void arrange() {
    // The reset comes first because the tests count on words they do not write, such as the
    // pending longs and the bullet set, starting at 0.
    vxm_rig_reset();
    vxm_test_rom_poke16(kCapTable, 0x100);
    vxm_test_rom_poke16(kCapTable + 2, 0x80);
    vxm_test_rom_poke16(kGainTable, 0x40);
    vxm_test_rom_poke16(kGainTable + 2, 0x50);
    vxm_test_rom_poke16(kGainTable + 4, 0x60);
    vxm_rig_w16(kVariant1, 0);
    vxm_rig_w16(kVariant2, 2);
}

// Snapshot of the registers taken by the latest seed() call. The next call overwrites it, so the
// comparison has to come before then.
uint32_t d_in[8], a_in[8];
void seed(uint32_t d0, uint32_t d1) {
    // Each register gets its own pattern, so a lost or swapped register shows up. A7 keeps the
    // rig's stack pointer and is only recorded.
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x100u * (uint32_t)i;
    CPU.d[0] = d0;
    CPU.d[1] = d1;
    for (int i = 0; i < 8; ++i) { d_in[i] = CPU.d[i]; a_in[i] = CPU.a[i]; }
}
// Runs one destroy and checks the registers it must keep. D0, D2, D3, A0 and A1 are left out, so
// the routine may change them. A failed ASSERT_EQ ends this helper but not the calling test.
void destroy(uint32_t award, uint32_t d1) {
    seed(award, d1);
    ASSERT_EQ(vxm_rig_call(KILL_CHAIN), 0);
    for (int i : {1, 4, 5, 6, 7}) EXPECT_EQ(CPU.d[i], d_in[i]) << "D" << i;
    for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.a[i], a_in[i]) << "A" << i;
}

}  // namespace

TEST(DestroyAwards, PlainAwardStartsAChainAndLaterDestroysPayTheRunningSum) {
    arrange();
    // Stale chain values under a timer of 0. With no chain running, the first destroy must clear
    // them instead of building on them.
    vxm_rig_w16(T1 + kSmallTimer, 77);
    vxm_rig_w32(T1 + kStep, 0x55);
    vxm_rig_w32(T1 + kChain, 0x66);
    vxm_rig_w16(T1 + kCount, 0x12);
    destroy(0x100, 0x10);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x100u);
    EXPECT_EQ(vxm_rig_r32(T1 + kBase), 0x100u);
    EXPECT_EQ(vxm_rig_r32(T1 + kLast), 0x100u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 30u);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0x40u);        // the gain, below the cap
    EXPECT_EQ(vxm_rig_r16(T1 + kPointsTimer), 80u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 0u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 0u);
    EXPECT_EQ(vxm_rig_r32(kPending2), 0u);

    // The timer is now 0x40, so this destroy continues the chain. The step is the first award plus
    // this one, 0x100 + 0x200 = 0x300, and the chain total is 0x100 + 0x300 = 0x400. The count
    // goes straight to 2 because the first destroy counts as one.
    destroy(0x200, 0x10);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 2u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 0x300u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 0x400u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x400u);         // + 0x300
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0x80u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 120u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallSnap), 0x80u);
    EXPECT_EQ(vxm_rig_r16(T1 + kPointsTimer), 180u);
    EXPECT_EQ(vxm_rig_r16(kBest1), 2u);
    EXPECT_EQ(vxm_rig_r32(T1 + kBase), 0u);

    // The base is 0 by now, so the step grows by this award alone: 0x300 + 0x200 = 0x500, and the
    // total is 0x400 + 0x500 = 0x900.
    destroy(0x200, 0x10);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 3u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x900u);         // + 0x500
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 0x900u);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0xC0u);
    EXPECT_EQ(vxm_rig_r16(kChainGain), 0x40u);
}

TEST(DestroyAwards, CountOfTenStartsTheBigDisplayOnce) {
    arrange();
    // A nonzero timer marks the chain as running, so the count, step and total below carry on.
    vxm_rig_w16(T1 + kTimer, 0x30);
    vxm_rig_w16(T1 + kCount, 0x09);
    vxm_rig_w32(T1 + kStep, 0x90);
    vxm_rig_w32(T1 + kChain, 0x450);
    vxm_rig_w16(T1 + kBigAge, 5);
    vxm_rig_w16(T1 + kSmallTimer, 60);
    // The sums are decimal: count 0x09 becomes 0x10, not 0x0A, and step 0x90 + 0x10 gives 0x100,
    // not 0xA0. The total is then 0x450 + 0x100 = 0x550.
    destroy(0x10, 0x10);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 0x10u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 0x100u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 0x550u);
    EXPECT_EQ(vxm_rig_r16(T1 + kBigAge), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kBigTimer), 240u);
    EXPECT_EQ(vxm_rig_r16(T1 + kBigCount), 0x10u);
    EXPECT_EQ(vxm_rig_r32(T1 + kShown), 0x550u);
    EXPECT_EQ(vxm_rig_r16(T1 + kPointsTimer), 240u);
    // New marker values: past ten, the age must not restart and the small timer must not be
    // cleared again, while the big count and the shown total still follow the chain.
    vxm_rig_w16(T1 + kBigAge, 9);
    vxm_rig_w16(T1 + kSmallTimer, 60);
    destroy(0x10, 0x10);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 0x11u);
    EXPECT_EQ(vxm_rig_r16(T1 + kBigAge), 9u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 60u);
    EXPECT_EQ(vxm_rig_r16(T1 + kBigCount), 0x11u);
    EXPECT_EQ(vxm_rig_r32(T1 + kShown), 0x660u);       // + 0x110
}

TEST(DestroyAwards, LargeObjectPresentPaysEveryDestroyPlainly) {
    arrange();
    // Bit 0 of this byte selects plain payment even though the timer of 0x30 would otherwise
    // continue the chain. The chain's timer, count and countdown stay frozen meanwhile.
    vxm_rig_w8(kEventFlags2, 0x01);
    vxm_rig_w16(T1 + kTimer, 0x30);
    vxm_rig_w16(T1 + kCount, 0x07);
    vxm_rig_w16(T1 + kCountdown, 11);
    vxm_rig_w32(T1 + kShown, 0x1);
    vxm_rig_w16(T1 + kPointsTimer, 3);
    // Two different awards show that base and last hold the latest award, not a sum, while the
    // pending long collects both: 0x230 + 0x12 = 0x242.
    for (uint32_t award : {0x230u, 0x12u}) {
        destroy(award, 0x10);
        EXPECT_EQ(vxm_rig_r32(T1 + kBase), award);
        EXPECT_EQ(vxm_rig_r32(T1 + kLast), award);
        EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0x30u);
        EXPECT_EQ(vxm_rig_r16(T1 + kCount), 0x07u);
        EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 11u);
        EXPECT_EQ(vxm_rig_r16(T1 + kPointsTimer), 3u);   // shown_points not 0
    }
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x242u);
}

TEST(DestroyAwards, BothPlayersEachWithTheirOwnGain) {
    arrange();
    destroy(0x100, 0x18);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x100u);
    EXPECT_EQ(vxm_rig_r32(kPending2), 0x100u);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0x40u);
    EXPECT_EQ(vxm_rig_r16(T2 + kTimer), 0x60u);
    EXPECT_EQ(vxm_rig_r32(T2 + kBase), 0x100u);
    // Player 2's bit alone: player 1's pending long must stay as it was, while player 2's step is
    // 0x100 + 0x100 = 0x200 and the timer goes from 0x60 to 0xC0.
    destroy(0x100, 0x08);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x100u);
    EXPECT_EQ(vxm_rig_r32(kPending2), 0x300u);         // + the step 0x200
    EXPECT_EQ(vxm_rig_r16(T2 + kTimer), 0xC0u);
    EXPECT_EQ(vxm_rig_r16(T2 + kCount), 2u);
}

TEST(DestroyAwards, OwnAttackRestartsOnlyTheOwnersChain) {
    struct Case {
        uint32_t cancel, attack1, attack2;
        bool p1_restarts, p2_restarts;
    };
    // In the cancel word, 0x8000 means an attack is running and 0x0080 names its owner, set for
    // player 2 and clear for player 1. A nonzero attack word for the owner keeps the chain going.
    const Case cases[] = {
        {0x8080, 0, 0, false, true},    // player 2's attack
        {0x8000, 0, 0, true, false},    // player 1's attack
        {0x8080, 0, 1, false, false},   // begun inside a running chain: goes on
        {0x0080, 0, 0, false, false},   // no attack running
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cancel << " " << c.attack2);
        arrange();
        vxm_rig_w16(kCancel, c.cancel);
        vxm_rig_w16(kAttack1, c.attack1);
        vxm_rig_w16(kAttack2, c.attack2);
        // Both players get the same running chain, so any difference afterwards comes from the
        // cancel and attack words.
        for (uint32_t t : {T1, T2}) {
            vxm_rig_w16(t + kTimer, 0x20);
            vxm_rig_w16(t + kCount, 5);
            vxm_rig_w32(t + kStep, 0x40);
            vxm_rig_w32(t + kChain, 0x100);
        }
        destroy(0x10, 0x18);
        const bool restarts[2] = {c.p1_restarts, c.p2_restarts};
        const uint32_t tallies[2] = {T1, T2}, pendings[2] = {kPending1, kPending2}, gains[2] = {0x40, 0x60};
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(p + 1);
            const uint32_t t = tallies[p];
            // A restart does not zero the timer: the gain is added to the running 0x20 in either
            // case.
            EXPECT_EQ(vxm_rig_r16(t + kTimer), 0x20 + gains[p]);
            if (restarts[p]) {
                EXPECT_EQ(vxm_rig_r16(t + kCount), 0u);
                EXPECT_EQ(vxm_rig_r32(pendings[p]), 0x10u);
                EXPECT_EQ(vxm_rig_r32(t + kBase), 0x10u);
                EXPECT_EQ(vxm_rig_r32(t + kChain), 0u);
            } else {
                // A chain that goes on pays the step, 0x40 + 0x10 = 0x50, and its total becomes
                // 0x100 + 0x50 = 0x150.
                EXPECT_EQ(vxm_rig_r16(t + kCount), 6u);
                EXPECT_EQ(vxm_rig_r32(pendings[p]), 0x50u);
                EXPECT_EQ(vxm_rig_r32(t + kChain), 0x150u);
            }
        }
    }
}

TEST(DestroyAwards, CapFollowsTheBulletSetAtEveryCall) {
    for (uint32_t set : {0u, 1u}) {
        SCOPED_TRACE(set);
        arrange();
        vxm_rig_w16(kBulletSet, set);
        // A stale cap that the call must replace from the table entry for the current set.
        vxm_rig_w16(kChainCap, 0x1234);
        destroy(0x100, 0x10);
        EXPECT_EQ(vxm_rig_r16(kChainCap), set ? 0x80u : 0x100u);
        EXPECT_EQ(vxm_rig_r16(T1 + kTimer), set ? 0x80u : 0x40u);   // set 1: the cap at once
    }
}

// Calls the timer entries directly, so the test supplies the gain and cap words itself. With the
// chain bit 0x04 the sum is timer + gain - 8: 0x10 + 0x40 - 8 = 0x48. In the last case 2 + 5 - 8
// wraps to 0xFFFF, which is above the cap as an unsigned word and so becomes 0x80.
TEST(DestroyAwards, ChainTimerStep) {
    struct Case {
        uint32_t gain, cap, timer, d1, set, expected;
    };
    const Case cases[] = {
        {0x40, 0x100, 0x50, 0x10, 0, 0x90},    // the gain added
        {0x40, 0x80, 0x50, 0x10, 0, 0x80},     // up to the cap
        {0x30, 0x80, 0x50, 0x10, 0, 0x80},     // reaching the cap exactly
        {0x40, 0x80, 0x10, 0x10, 1, 0x80},     // set 1 without the chain bit: the cap
        {0x40, 0x80, 0x10, 0x14, 1, 0x48},     // the chain bit: 8 less, set 1 or not
        {0x40, 0x80, 0x10, 0x14, 0, 0x48},
        {0x05, 0x80, 0x10, 0x14, 0, 0x0D},     // a gain below 8 shrinks the timer
        {0x05, 0x80, 0x02, 0x14, 0, 0x80},     // and a wrap below 0 ends at the cap
    };
    // D1 carries 0x10 for both entries, so the entry address, not the player bit, decides whose
    // timer moves.
    for (uint32_t entry : {TIMER_P1, TIMER_P2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " gain " << c.gain << " timer " << c.timer
                                            << " d1 " << c.d1 << " set " << c.set);
            arrange();
            const uint32_t t = entry == TIMER_P1 ? T1 : T2, other = entry == TIMER_P1 ? T2 : T1;
            // These writes must follow arrange(), whose reset would wipe them.
            vxm_rig_w16(kChainGain, c.gain);
            vxm_rig_w16(kChainCap, c.cap);
            vxm_rig_w16(kBulletSet, c.set);
            vxm_rig_w16(t + kTimer, c.timer);
            vxm_rig_w16(other + kTimer, 0x1111);
            // The marker in D0's high word must survive; the step may change the low word only.
            seed(0xABCD0000, c.d1);
            ASSERT_EQ(vxm_rig_call(entry), 0);
            EXPECT_EQ(vxm_rig_r16(t + kTimer), c.expected);
            EXPECT_EQ(vxm_rig_r16(other + kTimer), 0x1111u);
            EXPECT_EQ(CPU.d[0] >> 16, 0xABCDu);
            for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], d_in[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], a_in[i]) << "A" << i;
        }
    }
}
