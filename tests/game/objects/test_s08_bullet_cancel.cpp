// Bullet cancel: which records each routine marks, the 50 points per used record to each
// live player in packed BCD (carries across bytes, the wrap of the pending long), the
// order of the two players' additions, repeated calls and the registers left behind.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The tests plant status words in emulated memory, call one of two routines by address through the
// rig, then read back memory and the CPU registers. Both routines walk the same 245 records and
// mark a used one with bit 0x4000. The mark-only form at CANCEL_ALL takes a record as used when
// bit 15 is set, while CANCEL_AWARD takes a nonzero status word, so 0x0001 stays as it is under
// the first and becomes 0x4001 under the second. The award form also adds 50 points per used
// record to the pending longs. The reset has to come before the planting, and the planting before
// the call.
constexpr uint32_t CANCEL_ALL = 0x0595B8, CANCEL_AWARD = 0x0595D4;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t BULLETS = 0x106CB6, AFTER_BULLETS = 0x10A9F6;
constexpr uint32_t PENDING1 = 0x10E8CA, PENDING2 = 0x10E8CE, POINTS_ADD = 0x101616;
// Both values have bit 15 set and differ in 0x0100 alone, so the unpaid 0x8100 case proves that
// the award looks at more than the sign of a player's status word.
constexpr uint32_t kLive = 0x8000, kUnavailable = 0x8100;

// Records lie 64 bytes apart: record(244) is 0x106CB6 + 0x3D00 = 0x10A9B6, and one stride more is
// 0x10A9F6, which is AFTER_BULLETS.
uint32_t record(int n) { return BULLETS + 64 * (uint32_t)n; }

// Records 0, 1, 3 and 244 in use (live, not live, already cancelled, the last), 2 free;
// the word after the last record belongs to the next pool and must stay.
void plant_bullets() {
    vxm_rig_w16(record(0), 0x8000);
    vxm_rig_w16(record(1), 0x0001);
    vxm_rig_w16(record(3), 0xC000);
    vxm_rig_w16(record(244), 0x8123);
    vxm_rig_w16(AFTER_BULLETS, 0x8000);
}

// Gives D0-D7 and A0-A6 recognisable values so that a register the routine touches by accident
// shows up. A7 is left out because it is the stack pointer the rig's call needs.
void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xFFFFFFFFu;
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

}  // namespace

TEST(BulletCancel, MarksByRoutine) {
    struct Case {
        uint32_t entry;
        uint32_t r0, r1, r2, r3, r244;
    };
    const Case cases[] = {
        {CANCEL_ALL, 0xC000, 0x0001, 0x0000, 0xC000, 0xC123},
        {CANCEL_AWARD, 0xC000, 0x4001, 0x0000, 0xC000, 0xC123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        plant_bullets();
        seed_registers();
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r16(record(0)), c.r0);
        EXPECT_EQ(vxm_rig_r16(record(1)), c.r1);
        EXPECT_EQ(vxm_rig_r16(record(2)), c.r2);
        EXPECT_EQ(vxm_rig_r16(record(3)), c.r3);
        EXPECT_EQ(vxm_rig_r16(record(244)), c.r244);
        // The planted 0x8000 counts as used under both tests, so a loop running one record too far
        // would turn it into 0xC000.
        EXPECT_EQ(vxm_rig_r16(AFTER_BULLETS), 0x8000u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(BulletCancel, MarkOnlyFormRegistersAndCycles) {
    vxm_rig_reset();
    plant_bullets();
    seed_registers();
    CPU.d[0] = 0x12340000;
    ASSERT_EQ(vxm_rig_call(CANCEL_ALL), 0);
    EXPECT_EQ(CPU.a[0], AFTER_BULLETS);
    // DBRA counts in the low word and ends at 0xFFFF; the upper half 0x1234 shows that the counter
    // was loaded as a word and not as a long.
    EXPECT_EQ(CPU.d[0], 0x1234FFFFu);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0xFFFFFFFFu);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i);
    // LEA 12, MOVE.W # 8; a record: TST.B 8, BPL taken 10, LEA 8, DBRA 10; a negative
    // one 14 more (BPL not taken 8, ORI.B 16); the last DBRA 4 more; RTS 16. Records 0, 3
    // and 244 are negative.
    EXPECT_EQ(CPU.cycles, 20u + 245u * 36u + 3u * 14u + 4u + 16u);
}

TEST(BulletCancel, AwardPaysFiftyPerUsedRecordToEachLivePlayer) {
    struct Case {
        const char* what;
        uint32_t s1, s2;
        uint32_t pending1, pending2;
        std::vector<uint32_t> used;   // status words of records 0, 1, ...
        uint32_t want1, want2;
        // Expected mask of live players: 0x10 for player 1, 0x08 for player 2, 0x18 for both. It
        // is set even when no record is used.
        uint32_t d1;
        uint32_t a0, a1;              // 0: left as seeded
    };
    // The sums are decimal: 950 + 50 gives 1000, and 99999990 + 50 drops the ninth digit and
    // leaves 40. With both players live, three used records give 10 + 150 = 160 and 20 + 150 =
    // 170; the 0x4000 record counts although it is already marked.
    const Case cases[] = {
        {"950 plus one record", kLive, 0, 0x00000950, 0, {0x8000}, 0x00001000, 0, 0x10, PENDING1, POINTS_ADD},
        {"the pending long wraps: 99999990 plus 50", kLive, 0, 0x99999990, 0, {0x8000}, 0x00000040, 0, 0x10,
         PENDING1, POINTS_ADD},
        {"player 2 alone", 0, kLive, 0x123, 0x00000075, {0x0001, 0, 0x8000}, 0x123, 0x00000175, 0x08, PENDING2,
         POINTS_ADD},
        {"both live: 50 each per record, player 2 paid last", kLive, kLive, 0x10, 0x20, {0x8000, 0x0001, 0x4000},
         0x00000160, 0x00000170, 0x18, PENDING2, POINTS_ADD},
        {"unavailable players are not paid", kUnavailable, kUnavailable, 0x10, 0x20, {0x8000}, 0x10, 0x20, 0, 0, 0},
        {"nobody live: marked, nothing paid", 0, 0, 0x10, 0x20, {0x8000, 0x0001}, 0x10, 0x20, 0, 0, 0},
        {"no used record: nothing paid", kLive, kLive, 0x10, 0x20, {}, 0x10, 0x20, 0x18, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_rig_w16(P1, c.s1);
        vxm_rig_w16(P2, c.s2);
        vxm_rig_w32(PENDING1, c.pending1);
        vxm_rig_w32(PENDING2, c.pending2);
        for (size_t i = 0; i < c.used.size(); ++i) vxm_rig_w16(record((int)i), c.used[i]);
        seed_registers();
        CPU.d[7] = 0x77770000;
        ASSERT_EQ(vxm_rig_call(CANCEL_AWARD), 0);
        EXPECT_EQ(vxm_rig_r32(PENDING1), c.want1);
        EXPECT_EQ(vxm_rig_r32(PENDING2), c.want2);
        for (size_t i = 0; i < c.used.size(); ++i)
            EXPECT_EQ(vxm_rig_r16(record((int)i)), c.used[i] ? (c.used[i] | 0x4000) : 0u) << i;
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[2], 0u);
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        EXPECT_EQ(CPU.a[2], AFTER_BULLETS);
        // A0 ends on the pending long paid last, which is how the order of the two additions is
        // seen: PENDING2 when both players are live. Without a payment the seed remains.
        EXPECT_EQ(CPU.a[0], c.a0 ? c.a0 : 0x0A0A0000u);
        EXPECT_EQ(CPU.a[1], c.a1 ? c.a1 : 0x0A0A0100u);
        EXPECT_EQ(CPU.d[0], 0xFFFFFFFFu);
        for (int i = 3; i < 7; ++i) EXPECT_EQ(CPU.d[i], 0xFFFFFFFFu);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(BulletCancel, AwardPaysMarkedRecordsAgainAndWalksAllRecords) {
    vxm_rig_reset();
    vxm_rig_w16(P1, kLive);
    vxm_rig_w32(PENDING1, 0x00000950);
    vxm_rig_w16(record(0), 0x8000);
    vxm_rig_w16(record(244), 0x0002);
    vxm_rig_w16(AFTER_BULLETS, 0x8000);
    ASSERT_EQ(vxm_rig_call(CANCEL_AWARD), 0);
    EXPECT_EQ(vxm_rig_r32(PENDING1), 0x00001050u);
    // Marking leaves the status word nonzero, so the second call finds the same two records and
    // pays another 100: 950, 1050, 1150. The word after the pool is nonzero too and would add a
    // further 50 if it were reached.
    ASSERT_EQ(vxm_rig_call(CANCEL_AWARD), 0);
    EXPECT_EQ(vxm_rig_r32(PENDING1), 0x00001150u);
    EXPECT_EQ(vxm_rig_r16(record(0)), 0xC000u);
    EXPECT_EQ(vxm_rig_r16(record(244)), 0x4002u);
    EXPECT_EQ(vxm_rig_r16(AFTER_BULLETS), 0x8000u);
    EXPECT_EQ(vxm_rig_r32(POINTS_ADD), 0x50u);
}
