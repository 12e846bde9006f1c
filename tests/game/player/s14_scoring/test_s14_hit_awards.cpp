// Hit awards: the plain point and the sound, the hit chain's countdown and steps, the
// count's BCD increment and display words, and the large-object hit count with the owner's
// cancel step. Values worked out by hand from the chain rules.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t KILL_AWARD = 0x044010, SOUND_PLAY = 0x06D7C8;
constexpr uint32_t INC_A = 0x0444AC, INC_B = 0x0444C2;
constexpr uint32_t kRecord = 0x108000;
constexpr uint32_t T1 = 0x1017C8, T2 = 0x1017F2;
constexpr uint32_t kBase = 0, kLast = 4, kTimer = 8, kPointsTimer = 10, kSmallTimer = 12, kSmallSnap = 14;
constexpr uint32_t kBigTimer = 16, kBigSnap = 18, kBigAge = 20, kStep = 22, kChain = 26, kShown = 30;
constexpr uint32_t kCount = 34, kBigCount = 36, kCountdown = 38;
constexpr uint32_t kPending1 = 0x10E8CA, kPending2 = 0x10E8CE;
constexpr uint32_t kLevel1 = 0x102CAC, kLevel2 = 0x102CEC;
constexpr uint32_t kEventFlags = 0x10E858, kCancel = 0x10C976, kBulletSet = 0x10197A;
constexpr uint32_t kHitTimer = 0x10181C, kHitAge = 0x10181E, kHitCount = 0x101820, kHitAttr = 0x101822;
constexpr uint32_t kGaugeWarned = 0x10183E, kBest1 = 0x101842, kBest2 = 0x101844;

void arrange() {
    vxm_rig_reset();
    vxm_rig_w8(kRecord, 0x1C);   // the hit bits as the hit pass leaves them; bit 1 clear
    vxm_rig_trace_entries(true);
}

uint32_t d_in[8], a_in[8];
// One call with the registers seeded; D0 holds a value no step writes.
void hit(uint32_t d1) {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x100u * (uint32_t)i;
    CPU.a[6] = kRecord;
    CPU.d[0] = 0x7777AAAA;
    CPU.d[1] = d1;
    for (int i = 0; i < 8; ++i) { d_in[i] = CPU.d[i]; a_in[i] = CPU.a[i]; }
    ASSERT_EQ(vxm_rig_call(KILL_AWARD), 0);
}
void expect_kept() {
    for (int i : {1, 4, 5, 6, 7}) EXPECT_EQ(CPU.d[i], d_in[i]) << "D" << i;
    for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.a[i], a_in[i]) << "A" << i;
}
int sounds() {
    int n = 0;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == SOUND_PLAY && (c.d[0] & 0xFFFF) == 0x60) ++n;
    return n;
}

}  // namespace

TEST(HitAwards, PlainPointsTheSoundAndTheMarkedRecord) {
    struct Case {
        const char* what;
        uint32_t status, d1;
        uint32_t p1, p2;   // pending rise
        int sounds;
        uint32_t d0;       // on return
    };
    const Case cases[] = {
        {"marked record, chain bit and both players", 0x1E, 0x1C, 0, 0, 0, 0x7777AAAA},
        {"both players, no chain bit", 0x18, 0x18, 1, 1, 1, 1},
        {"player 1", 0x10, 0x10, 1, 0, 1, 1},
        {"player 2", 0x08, 0x08, 0, 1, 1, 1},
        {"no player named", 0x04, 0x04, 0, 0, 1, 0x77770060},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        vxm_rig_w8(kRecord, c.status);
        vxm_rig_w32(kPending1, 0x00000099);
        vxm_rig_w32(kPending2, 0x00001999);
        hit(c.d1);
        EXPECT_EQ(vxm_rig_r32(kPending1), c.p1 ? 0x00000100u : 0x00000099u);
        EXPECT_EQ(vxm_rig_r32(kPending2), c.p2 ? 0x00002000u : 0x00001999u);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(CPU.d[0], c.d0);
        expect_kept();
        EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0u);   // no chain without the chain bit
    }
}

TEST(HitAwards, HitChainCountsDownThenStepsAndPaysTheRunningSum) {
    arrange();
    // Hit 1 starts the chain and pays nothing.
    hit(0x14);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 10u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 30u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0u);
    EXPECT_EQ(CPU.d[0], 1u);
    // Hits 2-31 only count down.
    for (int h = 2; h <= 31; ++h) hit(0x14);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 0u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 0u);
    // Hit 32: the first step.
    vxm_rig_w16(T1 + kTimer, 3);   // a running chain below 10 is lifted back to 10
    hit(0x14);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 1u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 1u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 1u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 1u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 30u);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 10u);
    EXPECT_EQ(vxm_rig_r16(kBest1), 1u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallSnap), 10u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 0u);     // a count of 1 shows no small count
    EXPECT_EQ(vxm_rig_r16(T1 + kPointsTimer), 180u);
    EXPECT_EQ(CPU.d[0], 1u);   // the step's points, the last amount added
    expect_kept();
    for (int h = 33; h <= 62; ++h) hit(0x14);
    EXPECT_EQ(vxm_rig_r32(kPending1), 1u);
    hit(0x14);   // hit 63
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 2u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 2u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 3u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 3u);
    EXPECT_EQ(vxm_rig_r16(T1 + kSmallTimer), 120u);
    EXPECT_EQ(CPU.d[0], 2u);
    EXPECT_EQ(vxm_rig_r32(kPending2), 0u);
}

TEST(HitAwards, StepAfterADestroyStartsFromItsAward) {
    arrange();
    vxm_rig_w32(T1 + kBase, 0x500);
    vxm_rig_w16(T1 + kTimer, 40);
    vxm_rig_w16(T1 + kCountdown, 0);
    vxm_rig_w16(kLevel1, 4);   // the reload at level 4: 18
    hit(0x14);
    EXPECT_EQ(vxm_rig_r16(T1 + kCount), 2u);
    EXPECT_EQ(vxm_rig_r32(T1 + kStep), 0x501u);
    EXPECT_EQ(vxm_rig_r32(T1 + kChain), 0x1001u);
    EXPECT_EQ(vxm_rig_r32(T1 + kBase), 0u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0x501u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 18u);
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 40u);
    EXPECT_EQ(CPU.d[0], 0x501u);
}

TEST(HitAwards, CountIncrementIsFourBcdDigits) {
    struct Case {
        uint32_t count, next;
    };
    const Case cases[] = {{0x0000, 0x0001}, {0x0009, 0x0010}, {0x0099, 0x0100}, {0x0199, 0x0200},
                          {0x1234, 0x1235}, {0x9999, 0x0000}};
    for (uint32_t entry : {INC_A, INC_B}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << c.count);
            vxm_rig_reset();
            CPU.d[2] = (c.count >> 8) << 16 | (c.count & 0xFF);
            CPU.d[1] = 0x12345678;
            ASSERT_EQ(vxm_rig_call(entry), 0);
            EXPECT_EQ(CPU.d[2] & 0xFFFF, c.next);
            EXPECT_EQ(CPU.d[1], 0x12345678u);
        }
    }
}

TEST(HitAwards, CountsOfTenAndMoreTakeTheBigDisplay) {
    struct Case {
        bool p2;
        uint32_t count, next, big_snap;
        bool big;           // the big display update
        uint32_t small;     // small_timer afterwards (99 before)
        uint32_t age;       // big_age afterwards (7 before)
    };
    const Case cases[] = {
        {false, 0x0009, 0x0010, 0, true, 0, 0},     // first big update: the start test holds
        {false, 0x0099, 0x0100, 25, true, 99, 7},   // player 1 keeps small_timer while a big count shows
        {false, 0x9999, 0x0000, 25, false, 99, 7},  // wraps to 0: the small display, no small count
        {true, 0x0009, 0x0010, 0, true, 0, 0},
        {true, 0x0099, 0x0100, 25, true, 0, 7},     // player 2 clears it at every big update
        {true, 0x0004, 0x0005, 25, false, 120, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "p2 " << c.p2 << std::hex << " count " << c.count);
        arrange();
        const uint32_t t = c.p2 ? T2 : T1;
        vxm_rig_w16(t + kTimer, 50);
        vxm_rig_w16(t + kCountdown, 0);
        vxm_rig_w16(t + kCount, c.count);
        vxm_rig_w16(t + kBigSnap, c.big_snap);
        vxm_rig_w16(t + kSmallTimer, 99);
        vxm_rig_w16(t + kBigAge, 7);
        vxm_rig_w32(t + kChain, 0x40);
        vxm_rig_w32(t + kShown, 0x11);
        hit(c.p2 ? 0x0C : 0x14);
        EXPECT_EQ(vxm_rig_r16(t + kCount), c.next);
        EXPECT_EQ(vxm_rig_r32(t + kChain), 0x41u);
        if (c.big) {
            EXPECT_EQ(vxm_rig_r16(t + kBigTimer), 240u);
            EXPECT_EQ(vxm_rig_r16(t + kBigSnap), 50u);
            EXPECT_EQ(vxm_rig_r16(t + kBigCount), c.next);
            EXPECT_EQ(vxm_rig_r32(t + kShown), 0x41u);
            EXPECT_EQ(vxm_rig_r16(t + kPointsTimer), 240u);
        } else {
            EXPECT_EQ(vxm_rig_r16(t + kBigTimer), 0u);
            EXPECT_EQ(vxm_rig_r16(t + kSmallSnap), 50u);
            EXPECT_EQ(vxm_rig_r16(t + kPointsTimer), 0u);   // shown_points was not 0
        }
        EXPECT_EQ(vxm_rig_r16(t + kSmallTimer), c.small);
        EXPECT_EQ(vxm_rig_r16(t + kBigAge), c.age);
    }
}

TEST(HitAwards, LargeObjectHitCount) {
    arrange();
    vxm_rig_w8(kEventFlags, 0x04);
    vxm_rig_w16(kLevel1, 2);
    vxm_rig_w16(kBulletSet, 1);
    vxm_rig_w16(kHitCount, 0xFFFF);
    hit(0x14);   // the start: countdown 2 x 2 + 8, no pay
    EXPECT_EQ(vxm_rig_r16(kHitTimer), 10u);
    EXPECT_EQ(vxm_rig_r16(kHitAttr), 0x30u);
    EXPECT_EQ(vxm_rig_r16(kHitCount), 0u);
    EXPECT_EQ(vxm_rig_r16(kHitAge), 0u);
    EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), 12u);
    EXPECT_EQ(vxm_rig_r32(kPending1), 0u);
    EXPECT_EQ(CPU.d[0], 1u);
    for (uint32_t h = 1; h <= 13; ++h) {
        SCOPED_TRACE(h);
        vxm_rig_w16(kHitTimer, 3);
        vxm_rig_w16(kHitAttr, 0);
        hit(0x14);
        EXPECT_EQ(vxm_rig_r32(kPending1), (h / 10) << 4 | h % 10);   // one point a hit, in BCD
        EXPECT_EQ(vxm_rig_r16(kHitTimer), 10u);
        EXPECT_EQ(vxm_rig_r16(kHitAttr), 0x30u);
        // The 13th wraps the countdown: 2 x 2 + 8 - 3 with the second set.
        EXPECT_EQ(vxm_rig_r16(kHitCount), h == 13 ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), h == 13 ? 9u : 12 - h);
    }
    EXPECT_EQ(vxm_rig_r16(T1 + kTimer), 0u);   // no hit chain during the fight
}

TEST(HitAwards, CancelStepForTheAttacksOwner) {
    struct Case {
        const char* what;
        uint32_t cancel, d1, warned, hit_count;
        uint32_t pay1, pay2;
        uint32_t countdown1, countdown2;   // from 5
        uint32_t count_after, timer_after;
    };
    const Case cases[] = {
        {"player 1's attack, chain bit: cancel step and hit step", 0x8001, 0x14, 0, 0, 2, 0, 3, 5, 0, 10},
        {"player 1's attack, no chain bit: cancel step and a point", 0x8001, 0x10, 0, 0, 2, 0, 4, 5, 0, 10},
        {"warned: the cancel hit counts two", 0x8001, 0x10, 1, 0xFFFF, 2, 0, 5, 5, 1, 10},
        {"player 2's attack", 0x8081, 0x08, 0, 0, 0, 2, 5, 4, 0, 10},
        {"player 2's attack, hit by player 1 only", 0x8081, 0x10, 0, 0, 1, 0, 5, 5, 0, 4},
        {"a phase that cancels bullets: no cancel step", 0x8000, 0x10, 0, 0, 1, 0, 5, 5, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        vxm_rig_w8(kEventFlags, 0x04);
        vxm_rig_w16(kCancel, c.cancel);
        vxm_rig_w16(kHitTimer, 4);
        vxm_rig_w16(kGaugeWarned, c.warned);
        vxm_rig_w16(kHitCount, c.hit_count);
        vxm_rig_w16(T1 + kCountdown, 5);
        vxm_rig_w16(T2 + kCountdown, 5);
        hit(c.d1);
        EXPECT_EQ(vxm_rig_r32(kPending1), c.pay1);
        EXPECT_EQ(vxm_rig_r32(kPending2), c.pay2);
        EXPECT_EQ(vxm_rig_r16(T1 + kCountdown), c.countdown1);
        EXPECT_EQ(vxm_rig_r16(T2 + kCountdown), c.countdown2);
        EXPECT_EQ(vxm_rig_r16(kHitCount), c.count_after);
        EXPECT_EQ(vxm_rig_r16(kHitTimer), c.timer_after);
        expect_kept();
    }
}

TEST(HitAwards, CancelStepStartsTheCountWhenNoneRuns) {
    arrange();
    vxm_rig_w8(kEventFlags, 0x04);
    vxm_rig_w16(kCancel, 0x8081);
    vxm_rig_w16(kLevel2, 1);
    hit(0x0C);
    // The cancel step starts it (2 x 3 + 8) and pays nothing; player 2's hit step then
    // finds the attack running and counts one hit with one point.
    EXPECT_EQ(vxm_rig_r16(kHitTimer), 10u);
    EXPECT_EQ(vxm_rig_r16(T2 + kCountdown), 13u);
    EXPECT_EQ(vxm_rig_r32(kPending2), 1u);
    EXPECT_EQ(vxm_rig_r16(kBest2), 0u);
}
