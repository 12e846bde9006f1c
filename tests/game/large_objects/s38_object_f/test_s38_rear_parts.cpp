// Large object F's part pass from record 8 on: the records that trail the object by a
// frame, record 8's speeding animation, record 11's volleys, launches, sweeps and bursts,
// the two wings, parts 18-21, the scripts of records 22 and 23, the position history and
// the two piece requests that end the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "s38_part_pass.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_f.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs the part pass one frame at a time on memory laid out by hand, then compares records, logged
// calls and staged entries with worked values. A test calls arrange first, which builds the object
// and sets the countdowns high, then brings down just the countdown or field it is about, calls
// pass and reads memory back. The head and task addresses that arrange stores are shared by rec,
// pass and the staging scan, so none of these gives a useful address before it.
constexpr int kSlot = 9;
constexpr uint32_t kFine = 0x054EF4, kStart = 0x0581A8, kParts = 0x03941C, kScore = 0x044094, kChain = 0x0440D2;
// These two entries lie two bytes apart, so the piece requests can be told apart in the log by
// exact address alone.
constexpr uint32_t kBegin = 0x053BCC, kStep = 0x053D28, kNone = 0x038F22, kPartA = 0x038F24;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t head = 0, task = 0;
// Records are 32 bytes, so the plain head offsets used below fall inside records too: head + 160
// is record 5, head + 308 to 316 is record 9 from its offset 20, and head + 944 is record 29 at
// offset 16. A write to one of those records can change the history or a countdown.
uint32_t rec(int k) { return head + 32 * (uint32_t)k; }

// F fighting in state `state` at x 0x3800, y 0x1C40 with its history at (0x3000, 0x2000),
// player 1 present, every countdown of records 7 and 11 high, the wings standing.
void arrange(uint16_t state = 4) {
    enemy_begin();
    head = enemy_large_f(kSlot);
    task = enemy_record(kSlot);
    enemy_explosion_script({4, 0x7777, 0x8000});
    enemy_player(0, 0x2000, 0x1800);
    // One long write sets both coordinates: the high word is x at offset 6, the low word y at
    // offset 8. The history long below is packed the same way.
    vxm_rig_w32(head + 6, 0x38001C40);
    vxm_rig_w32(head + 308, 0x30002000);
    // The state word is four times the state number: 0, 4 and 8 are states zero, one and two, and
    // 0xFFFC, which is -4, is the defeat.
    vxm_rig_w16(head + 2, state);
    vxm_rig_w16(task + 30, 0);
    // No test makes more than eleven passes after one arrange, so a countdown of 50 that loses one
    // a frame does not run out unless the test lowers it.
    vxm_rig_w8(head + 944, 50);
    vxm_rig_w8(rec(7) + 26, 50);
    vxm_rig_w8(rec(8) + 16, 50);
    // A threshold of 0 is never above the vitality, so record 8 keeps its speed unless a test sets
    // another one.
    vxm_rig_w32(rec(8) + 20, 0);
    vxm_rig_w16(rec(11) + 16, 50);
    for (uint32_t off : {21u, 25u, 26u, 27u, 28u}) vxm_rig_w8(rec(11) + off, 50);
    for (uint32_t off : {954u, 955u, 956u}) vxm_rig_w8(head + off, 50);
    // A wing is three records in a row. The first holds the frame countdown at 26 and the table
    // offset at 28, the second holds the strength of the whole wing at 26, and each has its own
    // word at 24 that stands at 0x7FFF when no hit is waiting.
    for (int k : {12, 15}) {
        vxm_rig_w16(rec(k) + 26, 50);
        vxm_rig_w16(rec(k + 1) + 26, 0x4000);
        for (int j = 0; j < 3; ++j) vxm_rig_w16(rec(k + j) + 24, 0x7FFF);
    }
    for (int k : {22, 23}) {
        vxm_rig_w16(rec(k) + 16, 50);
        // Offset 18 is the place the script has reached and offset 22 its start, where the end
        // word sends it back. A test that puts in its own script has to set both.
        vxm_rig_w32(rec(k) + 18, LARGE_F_SCRIPT_22);
        vxm_rig_w32(rec(k) + 22, LARGE_F_SCRIPT_22);
    }
    // Request words of 0 at head + 4 and head + 12 both lead to kNone, so a frame asks for no
    // piece by default.
    vxm_rig_w16(head + 4, 0);
    vxm_rig_w16(head + 12, 0);
    vxm_rig_w16(w_frame_count, 2);
    vxm_rig_w32(w_stage_ptr_a, 0x40C000);
    // A zero word at the head of the staging list ends the scan in staged_records at once, so
    // entries left from an earlier case are not counted.
    vxm_rig_w16(0x40C000, 0);
}

int pass() {
    // The registers are loaded again for each frame, so a test can call pass several times without
    // relying on what the last call left in them. A6 starts at record 5. The result is 0 for a
    // finished frame or a stop code.
    CPU.a[4] = head;
    CPU.a[5] = task;
    CPU.a[6] = head + 160;
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    return vxm_rig_call_fn(vxm_large_f_part_pass_from_step2);
}

// The staging entries of the frame, by the position of the part they came from.
std::vector<uint32_t> staged_records() {
    std::vector<uint32_t> out;
    for (uint32_t a = 0x40C000; r16(a) & 0x8000; a += 16)
        for (int k = 0; k < 30; ++k)
            if (r32(a + 2) == r32(rec(k) + 2) && r32(a + 6) == r32(rec(k) + 6)) {
                out.push_back((uint32_t)k);
                break;
            }
    return out;
}

}  // namespace

TEST(LargeObjectFRear, TheTrailingRecordsStandWhereTheObjectWasAndTheHistoryShifts) {
    arrange();
    vxm_rig_w32(head + 312, 0x11112222);
    vxm_rig_w32(head + 316, 0x33334444);
    for (int k : {8, 9, 10}) vxm_rig_w8(rec(k) + 3, (uint32_t)k);   // staged entries told apart
    ASSERT_EQ(pass(), 0);
    // These records get 0x30002000, the newest history entry from before the shift, and not the
    // object's present 0x38001C40. Taking it after the shift would remove the one-frame lag.
    for (int k : {8, 9, 10, 11, 22, 23}) EXPECT_EQ(r32(rec(k) + 6), 0x30002000u) << k;
    // The history runs from newest at 308 to oldest at 316. The old 0x33334444 drops out, and the
    // present position comes in at the front.
    EXPECT_EQ(r32(head + 316), 0x11112222u);
    EXPECT_EQ(r32(head + 312), 0x30002000u);
    EXPECT_EQ(r32(head + 308), 0x38001C40u);
    const auto order = staged_records();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<uint32_t>(order.begin(), order.begin() + 4), (std::vector<uint32_t>{7, 8, 9, 10}));
}

TEST(LargeObjectFRear, RecordEightSpeedsUpAsTheVitalityFalls) {
    struct Case {
        uint32_t threshold;
        uint8_t reload;
        uint32_t threshold_after;
        uint8_t reload_after;
    };
    // The vitality here is 0x38000. A threshold above it drops by 0xB332, about a fifth of that,
    // and the reload by one. From 0x60000 the new threshold 0x54CCE is still above the vitality,
    // yet the second step has to wait for the next frame.
    const Case cases[] = {
        {0x38001, 5, 0x38001 - 0xB332, 4},          // below the threshold
        {0x60000, 5, 0x60000 - 0xB332, 4},          // past two thresholds: once a frame
        {0x38000, 5, 0x38000, 5},                   // at it: not below
        {0, 5, 0, 5},                               // 0 is never above the vitality
        {0x38001, 0, 0x38001 - 0xB332, 0xFF},       // a step every 256 frames
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        arrange();
        vxm_rig_w32(rec(8) + 20, c.threshold);
        vxm_rig_w8(rec(8) + 17, c.reload);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r32(rec(8) + 20), c.threshold_after);
        EXPECT_EQ(r8(rec(8) + 17), c.reload_after);
    }
    // With the reload at 0 the code steps every frame, from offset 22 down, record 9 copying.
    arrange();
    vxm_rig_w8(rec(8) + 16, 0);
    vxm_rig_w8(rec(8) + 17, 0);
    // The offset counts bytes into a table of twelve code words and falls by 2 a step. Offset 2
    // gives c + 1, offset 0 gives c, and the wrap to 22 gives c + 11.
    vxm_rig_w16(rec(8) + 18, 2);
    std::vector<uint16_t> codes;
    for (int f = 0; f < 3; ++f) {
        ASSERT_EQ(pass(), 0);
        codes.push_back((uint16_t)r16(rec(8) + 4));
        // Record 9 must show the new code in the same frame, not one frame later.
        EXPECT_EQ(r16(rec(9) + 4), r16(rec(8) + 4));
    }
    const uint16_t c = VXM_TEST_LARGE_F_REAR_CODE;
    EXPECT_EQ(codes, (std::vector<uint16_t>{(uint16_t)(c + 1), c, (uint16_t)(c + 11)}));
}

TEST(LargeObjectFRear, RecordElevenAnimatesEverySecondFrameWhileTheObjectFights) {
    for (uint16_t state : {0x0004, 0xFFFC}) {
        SCOPED_TRACE(state);
        arrange(state);
        vxm_rig_w16(rec(11) + 16, 0);
        // Offset 2 shows c + 1, then 0 shows c, and the wrap to 10 shows c + 5, so this table has
        // six codes. Each is held for two frames. In the defeat the countdown is just as due, but
        // the marker code 0x1234 has to stay.
        vxm_rig_w16(rec(11) + 18, 2);
        vxm_rig_w16(rec(11) + 4, 0x1234);
        std::vector<uint16_t> codes;
        for (int f = 0; f < 5; ++f) {
            ASSERT_EQ(pass(), 0);
            codes.push_back((uint16_t)r16(rec(11) + 4));
        }
        const uint16_t c = VXM_TEST_LARGE_F_GUN_CODE;
        if (state == 4)
            EXPECT_EQ(codes, (std::vector<uint16_t>{(uint16_t)(c + 1), (uint16_t)(c + 1), c, c, (uint16_t)(c + 5)}));
        else
            EXPECT_EQ(codes, std::vector<uint16_t>(5, 0x1234));
    }
}

TEST(LargeObjectFRear, InStateTwoRecordElevenFiresThreeVolleysAndLaunches) {
    arrange(8);
    vxm_rig_w8(rec(11) + 21, 0);
    vxm_rig_w8(head + 954, 0);
    vxm_rig_w8(head + 955, 0);
    vxm_rig_w8(head + 956, 0);
    // Bytes 22 to 24 are the base directions of the three volleys. They differ widely so that a
    // shot taken from the wrong base shows up in the table below.
    vxm_rig_w8(rec(11) + 22, 0x40);
    vxm_rig_w8(rec(11) + 23, 0x80);
    vxm_rig_w8(rec(11) + 24, 0x08);
    vxm_rig_w8(task + 5, 1);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    const auto shots = enemy_logged_calls(kFine);
    ASSERT_EQ(shots.size(), 9u);
    struct Shot {
        uint32_t d0;
        uint8_t dir;
    };
    // Each volley spreads around its base: 0x40 with -5, -10 and +5, 0x80 with -9, +9 and +18, and
    // 0x08 with 0, -14 and +14, where 0x08 - 14 wraps to 0xFA. The high word of D0 is signed, -5,
    // -3 and 0 in turn.
    const Shot want[9] = {{0xFFFB0021, 0x3B}, {0xFFFB0021, 0x36}, {0xFFFB0021, 0x45},
                          {0xFFFD0023, 0x77}, {0xFFFD0023, 0x89}, {0xFFFD0023, 0x92},
                          {0x00000018, 0x08}, {0x00000018, 0xFA}, {0x00000018, 0x16}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(shots[i].d[0], want[i].d0) << i;
        EXPECT_EQ(shots[i].d[1] & 0xFF, want[i].dir) << i;
        // The shots start 0x480 to the right of record 11, which trails at (0x3000, 0x2000) in
        // this frame, not at the object's own position.
        EXPECT_EQ(shots[i].d[2], 0x34802000u) << i;
        EXPECT_EQ(shots[i].d[3], 0u) << i;
    }
    // Each countdown that was due gets its own reload, so the four come due at different times
    // afterwards.
    EXPECT_EQ(r8(rec(11) + 21), 4u);
    EXPECT_EQ(r8(head + 954), 6u);
    EXPECT_EQ(r8(head + 955), 8u);
    EXPECT_EQ(r8(head + 956), 8u);
    EXPECT_EQ(r8(task + 5), 0u);
    EXPECT_EQ(vxm_rig_returns_of(kStart), (std::vector<uint32_t>{0x03880C, 0x038822}));
    const auto tasks = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(tasks.size(), 2u);
    const auto aim = enemy_logged_calls(kStart)[0].d[1] & 0xFFFF;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tasks[i].kind, 0xBEu);
        EXPECT_EQ(tasks[i].block[0], 0x14u);
        // The two launches go 14 steps to either side of the aim on a circle of 64. The first adds
        // 64 - 14 instead of subtracting, which keeps the sum from going below zero before the
        // mask.
        EXPECT_EQ(tasks[i].block[1], (aim + (i ? 14 : 64 - 14)) & 63) << i;
    }
    // With no player the launches go at 18 and 46.
    arrange(8);
    enemy_player_absent(0);
    vxm_rig_w8(head + 956, 0);
    ASSERT_EQ(pass(), 0);
    const auto none = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(none.size(), 2u);
    // Without a player the aim is 32, so the same offsets give 32 - 14 = 18 and 32 + 14 = 46.
    EXPECT_EQ(none[0].block[1], 18u);
    EXPECT_EQ(none[1].block[1], 46u);
}

TEST(LargeObjectFRear, TheSweepsReadTheirTablesBackwards) {
    struct Case {
        uint32_t count, index, base, last, k;
        uint8_t reload;
    };
    // The last column before the reload shows the table sizes: indexes 31, 31 and 55 mean 32, 32
    // and 56 entries. The byte each sweep writes is the base direction of one volley.
    const Case cases[] = {{25, 948, 22, 31, 0, 2}, {26, 950, 23, 31, 1, 4}, {27, 952, 24, 55, 2, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        arrange(8);
        vxm_rig_w8(rec(11) + c.count, 0);
        vxm_rig_w16(head + c.index, 1);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r8(rec(11) + c.base), vxm_test_large_f_sweep(c.k, 1));
        // The entry is read with the old index and the index lowered afterwards. Reading entry 0
        // therefore wraps it to the last entry for the next step.
        EXPECT_EQ(r16(head + c.index), 0u);
        EXPECT_EQ(r8(rec(11) + c.count), c.reload);
        // The countdown has just been reloaded, so it is cleared again to get the second step
        // without waiting.
        vxm_rig_w8(rec(11) + c.count, 0);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r8(rec(11) + c.base), vxm_test_large_f_sweep(c.k, 0));
        EXPECT_EQ(r16(head + c.index), c.last);
    }
    // Frozen: nothing fires and no countdown moves.
    arrange(8);
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w8(rec(11) + 21, 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kFine), 0);
    // The countdown was due at 0 and stays there, so the volley is held back by the freeze and not
    // lost.
    EXPECT_EQ(r8(rec(11) + 21), 0u);
}

TEST(LargeObjectFRear, InStateZeroTheBurstsGrowWithTheTally) {
    struct Case {
        uint16_t tally;
        bool player;
        size_t shots;
    };
    // Each tally step adds two turns of three shots: 1 gives 6 shots and 3 gives 18. Tallies 0 and
    // 8 and an absent player give none.
    for (const Case c : {Case{3, true, 18}, Case{1, true, 6}, Case{0, true, 0}, Case{8, true, 0}, Case{3, false, 0}}) {
        SCOPED_TRACE(c.tally * 2 + c.player);
        arrange(0);
        vxm_rig_w16(head + 382, c.tally);
        vxm_rig_w8(rec(11) + 28, 0);
        vxm_rig_w8(rec(11) + 29, 9);
        if (!c.player) enemy_player_absent(0);
        // The index is taken before the pass because the draws move it. It is raised before each
        // read, so turn b uses entry index + 1 + b.
        const uint32_t index = r16(w_random_index);
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(0x038000, 0x038F06);
        ASSERT_EQ(pass(), 0);
        const auto shots = enemy_logged_calls(kFine);
        ASSERT_EQ(shots.size(), c.shots);
        // The burst loop's DBRA is a check point on every turn but the last.
        const auto& points = vxm_rig_check_points();
        EXPECT_EQ((size_t)std::count(points.begin(), points.end(), 0x03893Cu), c.shots ? c.shots / 3 - 1 : 0);
        // With tally 0 or 8 the countdown is left at 0, but with no player it is reloaded although
        // nothing is fired.
        EXPECT_EQ(r8(rec(11) + 28), c.tally == 0 || c.tally == 8 ? 0u : 9u);
        if (c.shots == 0) continue;
        const uint32_t aim = shots[2].d[6] & 0xFF;   // D6.w keeps the aim
        for (size_t b = 0; b < c.shots / 3; ++b) {
            const uint8_t turn = enemy_random_a((index + 1 + b) & 0xFF);
            const uint32_t d = (aim + turn) & 0xFF;
            // The high word grows by 3 a turn from -6, so six turns give -6, -3, 0, 3, 6 and 9.
            // The two side shots of a turn are logged before the middle one.
            const uint32_t speed = (uint32_t)(-6 + 3 * (int)b) << 16 | 0x18;
            EXPECT_EQ(shots[3 * b].d[1] & 0xFF, (d - 14) & 0xFF) << b;
            EXPECT_EQ(shots[3 * b + 1].d[1] & 0xFF, (d + 14) & 0xFF) << b;
            EXPECT_EQ(shots[3 * b + 2].d[1] & 0xFF, d) << b;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(shots[3 * b + i].d[0], speed) << b;
                EXPECT_EQ(shots[3 * b + i].d[2], 0x34802000u);
            }
        }
    }
}

TEST(LargeObjectFRear, AWingSharesOneStrength) {
    for (int k : {12, 15}) {
        SCOPED_TRACE(k);
        arrange();
        vxm_rig_w8(rec(k) + 2, 0x20);
        enemy_hit(rec(k), 0x10, 0x100);
        enemy_hit(rec(k + 2), 0x10, 0x80);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        // Hits on the first and third records both come off the second record's strength: 0x4000 -
        // 0x100 - 0x80 = 0x3E80. The words at 24 must be back at 0x7FFF, or the same damage would
        // count again next frame.
        EXPECT_EQ(r16(rec(k + 1) + 26), 0x4000u - 0x180);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(r16(rec(k + j) + 24), 0x7FFFu) << j;
            EXPECT_EQ(r8(rec(k + j)) & 0x1C, 0u) << j;
            EXPECT_EQ(r8(rec(k + j) + 2), 0x12u) << j;
        }
        // Two records were hit, yet 0x10 is pending and not 0x20, the same as for a single hit
        // record in the defeat case below.
        EXPECT_EQ(enemy_pending(0), 0x10u);
    }
    // Strength exactly 0 stands, and blinks two frames in sixteen below 0x1FFF.
    arrange();
    vxm_rig_w16(rec(13) + 26, 0x0100);
    enemy_hit(rec(12), 0x10, 0x100);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(r16(rec(13) + 26), 0u);
    // Bit 7 of byte 1 marks an exploding record. It stays clear because the wing falls when the
    // strength goes below 0, not when it reaches it.
    EXPECT_EQ(r8(rec(12) + 1) & 0x80, 0u);
    vxm_rig_w16(w_frame_count, 16);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(r8(rec(13) + 2), 0x22u);
}

TEST(LargeObjectFRear, AWingLoadsItsFramesEveryFourthFrame) {
    for (int w = 0; w < 2; ++w) {
        SCOPED_TRACE(w);
        const int k = w ? 15 : 12;
        arrange();
        vxm_rig_w16(rec(k) + 26, 0);
        // A table row is 34 bytes, or 17 words, so offset 34 is row 1: words 0 and 1 are the codes
        // of the first two records, 2 to 8 go to the second, 9 is the third's code and 10 to 16 go
        // to the third.
        vxm_rig_w16(rec(k) + 28, 34);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r16(rec(k) + 4), vxm_test_large_f_wing_word(w, 1, 0));
        EXPECT_EQ(r16(rec(k + 1) + 4), vxm_test_large_f_wing_word(w, 1, 1));
        for (uint32_t j = 0; j < 7; ++j) {
            EXPECT_EQ(r16(rec(k + 1) + 10 + 2 * j), vxm_test_large_f_wing_word(w, 1, 2 + j)) << j;
            EXPECT_EQ(r16(rec(k + 2) + 10 + 2 * j), vxm_test_large_f_wing_word(w, 1, 10 + j)) << j;
        }
        EXPECT_EQ(r16(rec(k + 2) + 4), vxm_test_large_f_wing_word(w, 1, 9));
        EXPECT_EQ(r16(rec(k) + 28), 0u);
        EXPECT_EQ(r16(rec(k) + 26), 3u);
        // The countdown of 3 takes three passes to reach 0, and the fourth loads row 0. The offset
        // then wraps to 238, which is 7 x 34, so the table has eight rows.
        for (int f = 0; f < 4; ++f) ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r16(rec(k) + 28), 238u);
        EXPECT_EQ(r16(rec(k) + 4), vxm_test_large_f_wing_word(w, 0, 0));
    }
}

TEST(LargeObjectFRear, AFallenWingExplodesApart) {
    struct Case {
        int k;
        uint32_t first;   // the first record's position afterwards
    };
    // Group 1 subtracts longs (y 0x0900 borrows from x), group 2 works on words.
    for (const Case c : {Case{12, 0x29BFFF80}, Case{15, 0x29C01280}}) {
        SCOPED_TRACE(c.k);
        arrange();
        // Both offsets are 0x640 in x and 0x980 in y. For records 12 to 14 the y of 0x0900 is too
        // small to subtract from, so it becomes 0xFF80 and x loses one more, 0x29BF. For 15 to 17
        // y is added, 0x1280, and x stays 0x29C0.
        vxm_rig_w32(head + 308, 0x30000900);
        vxm_rig_w16(rec(c.k + 1) + 26, 0x0010);
        // The damage is one more than the strength of 0x10, the smallest hit that brings the wing
        // down.
        enemy_hit(rec(c.k + 1), 0x10, 0x11);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        const auto chain = enemy_logged_calls(kChain);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x3000u);
        const auto begins = enemy_logged_calls(kBegin);
        ASSERT_GE(begins.size(), 3u);
        EXPECT_EQ(begins[0].a[6], rec(c.k));
        EXPECT_EQ(begins[1].a[6], rec(c.k + 1));
        EXPECT_EQ(begins[2].a[6], rec(c.k + 2));
        EXPECT_EQ(r32(rec(c.k) + 6), c.first);
        EXPECT_NE(r8(rec(c.k) + 1) & 0x80, 0u);
        // Next frame: three explosion steps, D4 as the first record's byte.
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        std::vector<uint32_t> stepped;
        // Other parts may step explosions in the same frame, so calls are kept when A6 lies within
        // the wing's three records.
        for (const VxmRigCall& s : enemy_logged_calls(kStep))
            if (s.a[6] >= rec(c.k) && s.a[6] <= rec(c.k + 2)) stepped.push_back(s.a[6]);
        EXPECT_EQ(stepped, (std::vector<uint32_t>{rec(c.k), rec(c.k + 1), rec(c.k + 2)}));
    }
    // The defeat: both wings explode after the frame's hit award, without a kill award.
    arrange(0xFFFC);
    // The hit touches one wing, which shows that the other explodes because of the defeat and not
    // because of damage.
    enemy_hit(rec(12), 0x10, 0x10);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kChain), 0);
    EXPECT_EQ(enemy_pending(0), 0x10u);
    EXPECT_NE(r8(rec(12) + 1) & 0x80, 0u);
    EXPECT_NE(r8(rec(15) + 1) & 0x80, 0u);
}

TEST(LargeObjectFRear, PartsEighteenToTwentyOneTakeTheirPointsAndCodes) {
    arrange();
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    const auto calls = enemy_logged_calls(kParts);
    ASSERT_EQ(calls.size(), 4u);
    const uint32_t points[4] = {0x2000, 0x2000, 0x1000, 0x1000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].d[6], points[i]) << i;
        EXPECT_EQ(calls[i].d[7], 0x1C00u) << i;
        EXPECT_EQ(calls[i].a[3], LARGE_F_PART_CODES) << i;
        // The parts are counted from one and the records from zero, so part 18 is record 17.
        EXPECT_EQ(calls[i].a[6], rec(17 + i)) << i;
    }
    EXPECT_EQ(vxm_rig_returns_of(kParts), (std::vector<uint32_t>{0x038CE0, 0x038CF6, 0x038D0C, 0x038D22}));
}

TEST(LargeObjectFRear, RecordsTwentyTwoAndThreeRunTheirScripts) {
    // The image's scripts: step i shows for i + 2 frames, three steps, then the end word.
    arrange();
    for (int k : {22, 23}) {
        vxm_rig_w16(rec(k) + 16, 0);
        vxm_rig_w32(rec(k) + 18, LARGE_F_SCRIPT_22);
    }
    std::vector<uint16_t> codes;
    // The three steps last 2 + 3 + 4 = 9 frames, so eleven frames also show the first step again
    // after the restart.
    for (int f = 0; f < 11; ++f) {
        ASSERT_EQ(pass(), 0);
        codes.push_back((uint16_t)r16(rec(22) + 4));
        EXPECT_EQ(r16(rec(23) + 4), r16(rec(22) + 4));
    }
    const uint16_t c = VXM_TEST_LARGE_F_SCRIPT22_CODE;
    const uint16_t c1 = (uint16_t)(c + 1), c2 = (uint16_t)(c + 2);
    EXPECT_EQ(codes, (std::vector<uint16_t>{c, c, c1, c1, c1, c2, c2, c2, c2, c, c}));
    // A second step of 0xFFFF: the first step for ever.
    arrange();
    const uint32_t script = ENEMY_SCRATCH;
    vxm_rig_w16(script, 1);
    vxm_rig_w16(script + 2, 0x4321);
    // The end word is met where a second step would begin, and the stored place must be the
    // script's start after each pass.
    vxm_rig_w16(script + 4, 0xFFFF);
    vxm_rig_w16(rec(22) + 16, 0);
    vxm_rig_w32(rec(22) + 18, script);
    vxm_rig_w32(rec(22) + 22, script);
    for (int f = 0; f < 5; ++f) {
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(r16(rec(22) + 4), 0x4321u);
        EXPECT_EQ(r32(rec(22) + 18), script);
    }
    // Defeated: frozen, still drawn.
    arrange(0xFFFC);
    vxm_rig_w16(rec(22) + 16, 0);
    vxm_rig_w16(rec(22) + 4, 0x5555);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(r16(rec(22) + 4), 0x5555u);
    const auto order = staged_records();
    EXPECT_NE(std::find(order.begin(), order.end(), 22u), order.end());
}

TEST(LargeObjectFRear, TheFrameEndsWithBothPieceRequests) {
    arrange();
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_returns_of(kNone).size(), 2u);
    EXPECT_EQ(vxm_rig_returns_of(kNone).front(), 0x038EFEu);
    arrange();
    enemy_fake_objtab_type_claiming(0x93);
    // A request word of 4 picks kPartA for the first request. The second word is still 0 and goes
    // to kNone, which makes the order of the two visible, and the served word is cleared.
    vxm_rig_w16(head + 4, 4);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_returns_of(kPartA), std::vector<uint32_t>{0x038EFE});
    EXPECT_EQ(vxm_rig_entry_calls(kNone), 1);
    std::vector<uint32_t> order;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kPartA || c.address == kNone) order.push_back(c.address);
    EXPECT_EQ(order, (std::vector<uint32_t>{kPartA, kNone}));
    EXPECT_EQ(r16(head + 4), 0u);
    // A request word that is no entry stops as untraced code.
    arrange();
    vxm_rig_w16(head + 12, 0xFFFC);
    EXPECT_EQ(pass(), VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x038F02u);
}
