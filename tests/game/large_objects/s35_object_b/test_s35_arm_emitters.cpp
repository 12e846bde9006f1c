// Large object B's arm emitters: the arm's way out, the holds, the children (frame, table
// entry, position, direction, sequence, kind), the way back, the freeze and the full group.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset_large_b.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kB = w_part_pool_a;
constexpr uint32_t kArm9 = 0x02FFDC, kArm10 = 0x03019A, kBoth = 0x030340;

// B's task and cells, the work area clear, part 4 at (0x3000, 0x2000) and part 5 at
// (0x3000, 0x1000), the spawn block seeded with 0xAA, w_frame_count 0.
uint32_t b_task(uint32_t bullet_set = 0) {
    // The request, count and selector bytes stay zero here; each test sets its own after this
    // returns, because the clearing loop would wipe anything written earlier.
    enemy_begin();
    vxm_test_emitter_offsets_for_arm_emitters(vxm_program_rom);
    enemy_bullet_set((uint16_t)bullet_set);
    const uint32_t r = enemy_task({kSlot, 0x40, 0, 0});
    vxm_rig_w8(r + 4, 25);
    vxm_rig_w32(r + 6, kB);
    // One long write clears two words, r + 38 and r + 40, the extents of the two arms, so both
    // start fully in.
    vxm_rig_w32(r + 38, 0);
    // The clear covers 832 bytes, enough for the highest offset used below, 695. Cells are 32
    // bytes with the position at byte 6, so part 4's is at 4 * 32 + 6 = 134 and part 5's at 166.
    for (uint32_t i = 0; i < 26 * 32; i += 4) vxm_rig_w32(kB + i, 0);
    vxm_rig_w32(kB + 134, 0x30002000);
    vxm_rig_w32(kB + 166, 0x30001000);
    // The 0xAA seed makes an unwritten field visible: a child whose sequence reads 0xAA was
    // started without one.
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    vxm_rig_w16(w_bullet_hold, 0);
    return r;
}

void call(uint32_t entry) {
    CPU.a[5] = enemy_record(kSlot);
    CPU.a[6] = kB;
    ASSERT_EQ(vxm_rig_call(entry), 0);
    // The count moves after the call, so from a zero start call n runs on frame n - 1. A failed
    // ASSERT above leaves only this helper, not the test.
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
}

// Offset table entry i (the image's): (dx, dy).
int32_t dx(uint32_t i) { return VXM_TEST_EMITTER_DX + 0x40 * (int32_t)i; }
int32_t dy(uint32_t i) { return VXM_TEST_EMITTER_DY - 0x20 * (int32_t)i; }
// Packs x into the high word and y into the low. Each sum is masked to 16 bits, so a negative
// offset wraps within its own half and never borrows from x.
uint32_t at(uint32_t x, uint32_t y, int32_t ox, int32_t oy) {
    return ((x + (uint32_t)ox) & 0xFFFF) << 16 | ((y + (uint32_t)oy) & 0xFFFF);
}

struct Child {
    uint32_t kind, position, dir, seq;
};
bool operator==(const Child& a, const Child& b) {
    return a.kind == b.kind && a.position == b.position && a.dir == b.dir && a.seq == b.seq;
}
std::ostream& operator<<(std::ostream& o, const Child& c) {
    return o << std::hex << "{kind " << c.kind << " at " << c.position << " dir " << c.dir << " seq " << c.seq << "}";
}
// Reads back the children in slots 7 to 54. The block holds the position high byte first, then
// direction and sequence. The tests index the result in starting order.
std::vector<Child> children() {
    std::vector<Child> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) {
        const std::vector<uint8_t>& b = t.block;
        out.push_back({t.kind, (uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], b[4], b[5]});
    }
    return out;
}

}  // namespace

TEST(LargeObjectBArmEmitters, PartNinesArmGoesOutHoldsEmitsOnEighthFramesHoldsAndComesBack) {
    const uint32_t r = b_task();
    // Bit 7 is the request. As the checks below show, the low bits name the phase: 0x02 going out,
    // 0x04 holding, 0x08 emitting, 0x10 holding again, 0x20 coming in.
    vxm_rig_w8(kB + 643, 0x80);
    vxm_rig_w8(kB + 612, 3);
    std::vector<int> started;
    for (int n = 1; n <= 96; ++n) {
        const size_t before = children().size();
        call(kArm9);
        if (children().size() != before) started.push_back(n);
        // The arm gains 0x40 a call: 23 * 0x40 = 0x5C0, and call 24 reaches 0x600, where the hold
        // count of 15 is loaded.
        if (n == 23) { EXPECT_EQ(vxm_rig_r16(r + 38), 0x5C0u); }
        if (n == 24) {
            EXPECT_EQ(vxm_rig_r16(r + 38), 0x600u);
            EXPECT_EQ(vxm_rig_r8(kB + 611), 15u);
        }
        if (n == 38) { EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x0E, 0x04u); }
        if (n == 39) { EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x0E, 0x08u); }   // emission entered
        if (n == 57) {
            EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x3E, 0x10u);            // the hold after, in the third
            EXPECT_EQ(vxm_rig_r8(kB + 611), 15u);
        }
        // The call that ends the second hold also takes the first step in. From 0x5C0 at call 72,
        // 23 more steps reach zero at call 95, so 96 calls see the whole cycle.
        if (n == 72) { EXPECT_EQ(vxm_rig_r16(r + 38), 0x5C0u); }          // on the way in
        if (n == 94) { EXPECT_EQ(vxm_rig_r8(kB + 643), 0xA1u); }
    }
    // Frames 40, 48, 56 (w_frame_count = call - 1); table entries 3, 2, 1; directions 0, 4, 8.
    EXPECT_EQ(started, (std::vector<int>{41, 49, 57}));
    const uint32_t e = 0xE00;
    // The table entry is the count still left, so it falls from 3 to 1 while direction rises by 4
    // and sequence by 1.
    const std::vector<Child> want = {
        {0x64, at(0x3000, 0x2000, dx(3), dy(3) + e), 0, 0},
        {0x64, at(0x3000, 0x2000, dx(2), dy(2) + e), 4, 1},
        {0x64, at(0x3000, 0x2000, dx(1), dy(1) + e), 8, 2},
    };
    EXPECT_EQ(children(), want);
    EXPECT_EQ(vxm_rig_r16(r + 38), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 643), 0u);
}

TEST(LargeObjectBArmEmitters, TheSelectorsKindGetsNoSequenceAndTheSecondBulletSetEmitsOnEvenFrames) {
    b_task(1);
    vxm_rig_w8(kB + 643, 0x80);
    vxm_rig_w8(kB + 612, 3);
    vxm_rig_w8(kB + 691, 1);
    std::vector<int> started;
    for (int n = 1; n <= 60; ++n) {
        const size_t before = children().size();
        call(kArm9);
        if (children().size() != before) started.push_back(n);
    }
    // Emission from call 39 (frame 38, even): 39, 41, 43.
    EXPECT_EQ(started, (std::vector<int>{39, 41, 43}));
    const std::vector<Child> got = children();
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].kind, 0x4Fu) << i;
        EXPECT_EQ(got[i].dir, 4 * i) << i;
        EXPECT_EQ(got[i].seq, 0xAAu) << i;
    }
    // The sequence counter stays put for this kind, in line with the untouched 0xAA in each block.
    EXPECT_EQ(vxm_rig_r8(kB + 689), 0u);
}

TEST(LargeObjectBArmEmitters, PartTensArmMirrorsYAndTurnsTheSelectorsKindBackWithinSixtyFourSteps) {
    struct Case {
        uint32_t selector, kind;
    };
    for (const Case& c : {Case{1, 0x4F}, Case{0, 0x64}}) {
        SCOPED_TRACE(c.kind);
        b_task();
        vxm_rig_w8(kB + 644, 0x80);
        vxm_rig_w8(kB + 615, 17);
        vxm_rig_w8(kB + 692, c.selector);
        // Emission opens on frame 38, the first child comes on frame 40 and the seventeenth on
        // frame 40 + 16 * 8 = 168, which is call 169, well within these 183 calls.
        for (int n = 1; n <= 39 + 17 * 8 + 8; ++n) call(kArm10);
        const std::vector<Child> got = children();
        ASSERT_EQ(got.size(), 17u);
        for (uint32_t k = 0; k < 17; ++k) {
            // The remaining count is cut to three bits: 17 gives entry 1, 16 gives 0, 15 gives 7.
            const uint32_t i = (17 - k) & 7;
            // The selector's kind turns downward modulo 64 (0, 60, 56 and so on), the other upward
            // by 4. Part 10's sequence starts at 5, not 0.
            const uint32_t want_dir = c.kind == 0x4F ? (64 - 4 * k) & 0x3F : 4 * k;
            EXPECT_EQ(got[k], (Child{c.kind, at(0x3000, 0x1000, dx(i), -dy(i) - 0xE00), want_dir,
                                     c.kind == 0x4F ? 0xAAu : 5 + k}))
                << k;
        }
        // The sequenced kind's direction runs past 63 unmasked: 64 for the 17th.
        if (c.kind == 0x64) { EXPECT_EQ(got[16].dir, 64u); }
        if (c.kind == 0x4F) { EXPECT_EQ(got[16].dir, 0u); }
    }
}

TEST(LargeObjectBArmEmitters, BothArmsGoOutTogetherAndEmitPairsOfTheDashingKind) {
    const uint32_t r = b_task();
    vxm_rig_w8(kB + 651, 0x80);
    // This count is of pairs, so 9 gives 18 children. The byte at 695 is handed unchanged to each
    // of them as its sequence.
    vxm_rig_w8(kB + 694, 9);
    vxm_rig_w8(kB + 695, 0x5A);
    std::vector<int> pairs;
    for (int n = 1; n <= 100; ++n) {
        const size_t before = children().size();
        call(kBoth);
        if (children().size() != before) {
            pairs.push_back(n);
            EXPECT_EQ(children().size(), before + 2) << n;
        }
        if (n == 24) { EXPECT_EQ(vxm_rig_r16(r + 40), 0x600u); }
        if (n == 24) { EXPECT_EQ(vxm_rig_r8(kB + 651) & 0x0A, 0x02u); }
    }
    // Emission from call 25 (frame 24), a pair on every eighth frame.
    EXPECT_EQ(pairs, (std::vector<int>{25, 33, 41, 49, 57, 65, 73, 81, 89}));
    // Directions step down once per pair, and the second child takes the value after the first's.
    // The cycle has eight values, 4 down to 0 and then 63 to 61, so 61 is followed by 4.
    const uint32_t dirs[9][2] = {{4, 3}, {3, 2}, {2, 1}, {1, 0}, {0, 63}, {63, 62}, {62, 61}, {61, 4}, {4, 3}};
    const std::vector<Child> got = children();
    ASSERT_EQ(got.size(), 18u);
    for (uint32_t p = 0; p < 9; ++p) {
        const uint32_t i = (9 - p) & 7;
        // Part 5's child, with y mirrored, starts before part 4's in each pair.
        EXPECT_EQ(got[2 * p], (Child{0x65, at(0x3000, 0x1000, dx(i), -dy(i) - 0xE00), dirs[p][0], 0x5A})) << p;
        EXPECT_EQ(got[2 * p + 1], (Child{0x65, at(0x3000, 0x2000, dx(i), dy(i) + 0xE00), dirs[p][1], 0x5A})) << p;
    }
    EXPECT_EQ(vxm_rig_r8(kB + 651), 0u);
    // Unlike the single arms, this entry leaves both arms out when it finishes.
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x600u);
    EXPECT_EQ(vxm_rig_r16(r + 40), 0x600u);
}

TEST(LargeObjectBArmEmitters, BothArmsAlreadyOutEmitAtOnceAndAHoldStartsNothingButCounts) {
    const uint32_t r = b_task();
    vxm_rig_w16(r + 38, 0x600);
    vxm_rig_w16(r + 40, 0x600);
    vxm_rig_w8(kB + 651, 0x80);
    vxm_rig_w8(kB + 694, 1);
    // Must follow b_task, which zeroes the hold. Without it, frame 8 would start a pair.
    vxm_rig_w16(w_bullet_hold, 180);
    vxm_rig_w16(w_frame_count, 3);
    call(kBoth);
    // An arm already at 0x600 is not stepped again here, and the phase moves to emission in the
    // same call.
    EXPECT_EQ(vxm_rig_r16(r + 40), 0x600u);
    EXPECT_EQ(vxm_rig_r8(kB + 651) & 0x0A, 0x08u);
    for (int n = 0; n < 5; ++n) call(kBoth);   // frames 4-8: the count runs out on frame 8
    EXPECT_EQ(vxm_rig_r8(kB + 651), 0u);
    EXPECT_TRUE(children().empty());
}

TEST(LargeObjectBArmEmitters, FrozenTheArmAndTheHoldsStandButTheEmissionCountRuns) {
    const uint32_t r = b_task();
    vxm_rig_w8(kB + 643, 0x80);
    vxm_rig_w8(kB + 612, 2);
    for (int n = 1; n <= 10; ++n) call(kArm9);
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x280u);
    enemy_motion_freeze(1);
    for (int n = 0; n < 5; ++n) call(kArm9);
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x280u);
    enemy_motion_freeze(0);
    // 0x280 is ten steps, so 14 more reach 0x600 and 15 calls run out the hold. The frozen calls
    // advanced the frame count too, so this ends on frame 43.
    for (int n = 0; n < 14 + 15; ++n) call(kArm9);   // out, then the hold
    EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x0E, 0x08u);
    enemy_motion_freeze(1);
    const uint32_t count = vxm_rig_r8(kB + 612);
    for (int n = 0; n < 8; ++n) call(kArm9);
    // The eight frozen calls cover frames 44 to 51, of which only 48 is an eighth frame, so the
    // count drops once.
    EXPECT_EQ(vxm_rig_r8(kB + 612), count - 1);
    EXPECT_TRUE(children().empty());
}

TEST(LargeObjectBArmEmitters, AFullGroupStartsNothingButTheCountersMoveOn) {
    b_task();
    // Marks each other slot of the group as taken, leaving no room for a child.
    for (int slot = 7; slot <= 54; ++slot)
        if (slot != kSlot) vxm_rig_w16(enemy_record(slot), 0x8000 | (uint32_t)slot);
    vxm_rig_w8(kB + 643, 0x89);   // in emission
    vxm_rig_w8(kB + 612, 5);
    vxm_rig_w16(w_frame_count, 8);
    call(kArm9);
    EXPECT_EQ(vxm_rig_r8(kB + 612), 4u);
    // Direction and sequence advance even though no child started, so a lost child leaves a gap in
    // both.
    EXPECT_EQ(vxm_rig_r8(kB + 613), 4u);
    EXPECT_EQ(vxm_rig_r8(kB + 689), 1u);
}

TEST(LargeObjectBArmEmitters, AnArmLeftOutClimbsPastItAndWrapsThroughAThousandFrames) {
    const uint32_t r = b_task();
    vxm_rig_w16(r + 38, 0x600);
    vxm_rig_w8(kB + 643, 0x80);
    vxm_rig_w8(kB + 612, 1);
    call(kArm9);
    // The single arm steps before it compares, and only an exact 0x600 ends the way out, so
    // starting there overshoots.
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x640u);
    // The extent is a 16-bit word: 0x10000 / 0x40 = 1024 steps bring it round. After 1023 calls it
    // stands at 0x5C0, still going out.
    for (int n = 2; n < 1024; ++n) call(kArm9);
    EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x06, 0x02u);
    call(kArm9);
    EXPECT_EQ(vxm_rig_r16(r + 38), 0x600u);
    EXPECT_EQ(vxm_rig_r8(kB + 643) & 0x06, 0x04u);
}

TEST(LargeObjectBArmEmitters, AFirstFrameCostsTheHandWorkedTotal) {
    // Part 9's and part 10's: the arming 110 (with CLR.B or MOVE.B #5 at 16), the arm's
    // step 94, the four phase tests 104, RTS 16. Both arms: the arming 72, the test of the
    // arm 74, the two steps 40, the emission test 26, RTS 16.
    struct Case {
        uint32_t entry, request;
        uint64_t cycles;
    };
    for (const Case& c : {Case{kArm9, 643, 324}, Case{kArm10, 644, 324}, Case{kBoth, 651, 228}}) {
        // Each case needs a fresh task, since the totals include the arming done on the first call
        // of a request.
        b_task();
        vxm_rig_w8(kB + c.request, 0x80);
        CPU.a[5] = enemy_record(kSlot);
        CPU.a[6] = kB;
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles - t0, c.cycles) << std::hex << c.entry;
    }
}
