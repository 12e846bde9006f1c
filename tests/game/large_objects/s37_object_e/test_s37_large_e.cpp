// Large object E: the init through the generic object task and its guard, the damage
// routine of the breakable parts (flash, blink, destruction and the counters by class),
// the kind-0x93 piece from part 1, the burst timer, the tasks tied to the main gun and
// the larger player position.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x033F46, kMain = 0x0342A8;
// Three entries into one routine, each starting further in. kEntry1 steps a part that is already
// exploding and otherwise runs on into kEntry2, which handles the hit bits, the score and the
// blink. kEntry3 is the destruction alone, for a caller that has already decided the part is lost.
constexpr uint32_t kEntry1 = 0x035752, kEntry2 = 0x03575E, kEntry3 = 0x035796;
constexpr uint32_t kPiece = 0x03571E, kBurstTimer = 0x03585C, kTied = 0x035E76, kPosMax = 0x0358D0;
constexpr uint32_t kPartSetup = 0x059F28, kPathStart = 0x059D3E;
constexpr uint32_t kKillAward = 0x044010, kScoreAward = 0x044094, kPoolSpawn = 0x04E566,
                   kFragment = 0x04E016, kExplodeStep = 0x053D28, kExplodeBeginKeep = 0x053C64;
constexpr uint32_t kRandom = 0x057C84, kBulletFire = 0x050F94, kObjtabSpawn = 0x03622A;
constexpr int kSlot = 9;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// E started in the slot with the image's template and the count word, on stage 0's path 2
// at (0x2800, 0x0C00).
void arrange_init(uint32_t count_word) {
    enemy_begin();
    // The count word is the number of parts less one, so 21 asks for parts 0 to 21.
    enemy_kind(VXM_TEST_LARGE_E_KIND, count_word, kInit, kMain);
    vxm_test_template_for_large_e_init(vxm_program_rom);
    enemy_stage_path(0, 2, 0x28000C00, {0x20, 0});
    // Bit 0 is left clear so that the init's setting of it shows as 0x85 with the other bits kept.
    // The nonzero long below makes the init's clearing visible in the same way.
    vxm_rig_w8(w_event_flags, 0x84);
    vxm_rig_w32(w_large_word0, 0x12345678);
    enemy_task({kSlot, VXM_TEST_LARGE_E_KIND, 0, 2});
}

// A direct frame of the damage routine: E's task and parts in scratch RAM, A6 = part n.
constexpr uint32_t kTask = 0x100002 + 64 * kSlot;
constexpr uint32_t kParts = ENEMY_SCRATCH;
// Parts are 32 bytes apart, so the plain offsets from kParts used below fall inside parts: 38 is
// part 1's position (32 + 6), 220 is byte 28 of part 6 (192 + 28), 410 is byte 26 of part 12 (384
// + 26) and 506 is byte 26 of part 15 (480 + 26).
uint32_t part(int n) { return kParts + 32 * (uint32_t)n; }

// Has to run before alive_part() and before a test seeds the class counts, the arm bytes or the
// cycle word, because those live inside the twenty-two parts that it clears.
void arrange_parts() {
    enemy_begin();
    enemy_explosion_script({4, 0x1234, 0});
    for (uint32_t a = kParts; a < kParts + 32 * 22; a += 2) vxm_rig_w16(a, 0);
    vxm_rig_w16(kTask, 0x8000 | kSlot);
    vxm_rig_w32(kTask + 6, kParts);
    vxm_rig_w16(kTask + 50, 0);
    // 0x0123 has bit 1 set, the half of the blink in which a low part shows colour 40. A test that
    // needs the other half writes its own frame count afterwards.
    vxm_rig_w16(w_frame_count, 0x0123);
}

// Part 16 alive at (0x2000, 0x3000) with hit points `hp`, threshold 0x40, colour `colour`.
void alive_part(uint32_t hp, uint32_t colour) {
    const uint32_t p = part(16);
    vxm_rig_w16(p, 0xC005);
    vxm_rig_w8(p + 2, colour);
    vxm_rig_w32(p + 6, 0x20003000);
    vxm_rig_w16(p + 16, 0x5555);
    vxm_rig_w16(p + 24, hp);
    vxm_rig_w16(p + 28, 0x40);
}

// D6 packs the wreck's displacement like a position, x in the high word and y in the low word. D7
// is the score, and its value also selects the class counter. With D0 left at 0, kEntry3 spawns no
// item.
int call_part(uint32_t entry, uint32_t d6, uint32_t d7, uint32_t d0 = 0) {
    CPU.a[4] = kParts;
    CPU.a[5] = kTask;
    CPU.a[6] = part(16);
    CPU.d[6] = d6;
    CPU.d[7] = d7;
    CPU.d[0] = d0;
    return vxm_rig_call(entry);
}

}  // namespace

// The init is reached through the generic object task, so the part setup and the path start run in
// the same pass, and the history can be compared with the position that the path start really gave
// the head.
TEST(LargeObjectE, InitSetsTheCountersAndStartsTheHistoryOnTheHead) {
    arrange_init(21);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t t = enemy_record(kSlot), head = enemy_part(kSlot, 0);
    EXPECT_EQ(r32(t + 54), VXM_TEST_LARGE_E_SPAWN_LIST);
    EXPECT_EQ(r8(w_event_flags), 0x85u);
    EXPECT_EQ(r32(t + 22), 0x0001C000u);
    EXPECT_EQ(r32(t + 26), 0x2A300280u);
    EXPECT_EQ(r32(t + 30), 0x00780000u);
    EXPECT_EQ(r16(t + 34), 1u);
    EXPECT_EQ(r32(w_large_word0), 0u);
    // Every history long and the reference y from the head after the path start.
    const uint32_t pos = r32(head + 6);
    EXPECT_EQ(pos >> 16, 0x2800u);
    // The twelve longs fill bytes 16 to 27 of parts 1 to 4: 48 is 32 + 16 in part 1, and 152 is
    // 128 + 24 in part 4.
    const uint32_t history[12] = {48, 52, 56, 80, 84, 88, 112, 116, 120, 144, 148, 152};
    for (uint32_t at : history) EXPECT_EQ(r32(head + at), pos) << at;
    EXPECT_EQ(r16(t + 36), pos & 0xFFFF);
    // Pairs of task offset and expected word. Some of these words are really two bytes: 0xC0C0 at
    // 52 puts 0xC0 into the byte that the burst timer counts down, and 40 and 41 are later used as
    // a count and a flag.
    const uint32_t words[7][2] = {{40, 0}, {42, 2}, {44, 0}, {46, 64}, {48, 2}, {50, 0}, {52, 0xC0C0}};
    for (const auto& w : words) EXPECT_EQ(r16(t + w[0]), w[1]) << w[0];
    // The template reached part 21; part 12 holds the volley state.
    EXPECT_EQ(r16(enemy_part(kSlot, 21) + 4), VXM_TEST_LARGE_E_CODE + 4 * 21);
    EXPECT_EQ(r16(enemy_part(kSlot, 12) + 28), 12u);
    // The list holds one return address for each call, so comparing it with a single entry proves
    // both the place of the call and that it happened once.
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x033F52});
    EXPECT_EQ(enemy_returns(p, kPathStart), std::vector<uint32_t>{0x033F8A});
    // MOVEA 4, LEA (PC) 8, JSR 20, MOVE.L A0 16, BSET 24, three MOVE.L #imm 72,
    // MOVE.W #1 16, MOVEQ 4, MOVE.L D0 abs 20, JSR 20, MOVE.L 16, 12 x 16, MOVE.W 20,
    // two CLR.W 32, MOVE.W #2 16, two MOVE.L #imm 48, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, E_TEMPLATE), 544u);
}

// Twenty-two parts are enough: no warning, the task lives. (One fewer is the part-count
// guards' table.)
TEST(LargeObjectE, InitTakesTwentyTwoParts) {
    arrange_init(21);
    enemy_record_warnings(true);
    const EnemyPass p = enemy_pass(kSlot);
    enemy_record_warnings(false);
    EXPECT_EQ(enemy_warnings().size(), 0u);
    EXPECT_NE(p.status, 0u);
    // A value written by the init itself, so a task that merely stayed alive without running its
    // init would still fail here.
    EXPECT_EQ(r32(enemy_record(kSlot) + 22), 0x0001C000u);
}

TEST(LargeObjectE, SurvivingHitsFlashTheColour) {
    struct Case {
        uint32_t colour, expected;
    };
    // The expected values fit an exclusive-or with 58: 40 ^ 58 = 18 and 18 ^ 58 = 40. Colour 0
    // ends where 40 does, and that case costs the two extra cycles of the branch not taken plus
    // the MOVEQ.
    const Case cases[] = {{40, 18}, {18, 40}, {0, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        arrange_parts();
        alive_part(0x20, c.colour);
        enemy_hit(part(16), 0x10, 0x20);   // to exactly 0: still alive
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(call_part(kEntry2, 0x0C001000, 0x5000), 0);
        const uint64_t own = CPU.cycles - t0 - vxm_rig_entry_cycles(kKillAward);
        EXPECT_EQ(r8(part(16) + 2), c.expected);
        EXPECT_EQ(r8(part(16)) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_returns_of(kKillAward), std::vector<uint32_t>{0x035770});
        EXPECT_EQ(vxm_rig_entry_calls(kScoreAward), 0);
        // Position and D6 must both come back unchanged, because the displacement belongs to the
        // destruction only.
        EXPECT_EQ(r32(part(16) + 6), 0x20003000u);
        EXPECT_EQ(CPU.d[6], 0x0C001000u);
        // MOVEQ 4, AND.B 8, BEQ.W 12, ANDI.B 16, JSR 20, MOVE.B 12, BNE 10 or 8 + MOVEQ 4,
        // EORI 8, TST 12, BMI 8, MOVE.B 12, RTS 16.
        EXPECT_EQ(own, c.colour ? 138u : 140u);
    }
}

TEST(LargeObjectE, FatalHitScoresMovesTheWreckAndExplodes) {
    arrange_parts();
    alive_part(0x10, 40);
    // The hit count is seeded with 3 rather than 0 so that the expected 4 proves an increment and
    // not a store of a fixed value.
    vxm_rig_w16(kParts + 28, 3);
    // 0x10 less 0x11 gives -1. Hit points have to go below zero for the part to be lost; reaching
    // exactly 0 still counts as surviving.
    enemy_hit(part(16), 0x18, 0x11);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call_part(kEntry2, 0x0C00F000, 0x5000), 0);
    const std::vector<VxmRigCall>& log = vxm_rig_entry_log();
    std::vector<VxmRigCall> score, pool, frags;
    for (const VxmRigCall& c : log) {
        if (c.address == kScoreAward) score.push_back(c);
        if (c.address == kPoolSpawn) pool.push_back(c);
        if (c.address == kFragment) frags.push_back(c);
    }
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].d[0], 0x5000u);
    EXPECT_EQ(score[0].d[1] & 0xFF, 0x18u);   // both players' bits
    EXPECT_EQ(r16(kParts + 28), 4u);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].d[0] & 0xFFFF, 5u);
    EXPECT_EQ(pool[0].ret, 0x0357AAu);
    // y first by the low word (0x3000 + 0xF000 wraps), then x by the high word.
    EXPECT_EQ(pool[0].a[6], part(16));
    EXPECT_EQ(r16(part(16) + 8), 0x2000u);
    EXPECT_EQ(r16(part(16) + 6), 0x2C00u);
    // The two halves come back swapped and the y half is untouched: the routine adds the low word
    // to y, swaps D6 and then adds the new low word to x, 0x2000 + 0x0C00 = 0x2C00.
    EXPECT_EQ(CPU.d[6], 0xF0000C00u);
    ASSERT_EQ(frags.size(), 4u);
    const uint32_t rets[4] = {0x035808, 0x035814, 0x035820, 0x03582C};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(frags[i].d[0], 0x20000u + i);
        EXPECT_EQ(frags[i].ret, rets[i]);
    }
    EXPECT_EQ(vxm_rig_entry_calls(kExplodeBeginKeep), 1);
    EXPECT_EQ(r16(part(16) + 28), 8u);
    EXPECT_EQ(r8(part(16) + 1) & 0x80, 0x80u);
    // This return address lies before kEntry3 at 0x035796, so a caller that enters at kEntry3 has
    // already skipped the score.
    EXPECT_EQ(vxm_rig_returns_of(kScoreAward), std::vector<uint32_t>{0x035790});
}

// A D7 of 0x3000 raises the first class byte, the higher values raise the second, and 0x2000
// changes nothing. A counted loss moves the arm bytes by 2 in opposite directions and takes one
// off the reload. When the second class reaches 2 the arm bytes move by one more, 0x40 - 3 = 0x3D,
// and a phase of 0 becomes 1.
TEST(LargeObjectE, DestructionCountsByClass) {
    struct Case {
        uint32_t d7;
        uint8_t class_a, class_b, reload, phase;
        uint8_t want_a, want_b, want_left, want_right, want_reload, want_phase;
        uint16_t want_cycles;
    };
    // Part 6's arm bytes start at 0x40 / 0x10; the cycle word at 7.
    const Case cases[] = {
        {0x2000, 0, 0, 3, 0, 0, 0, 0x40, 0x10, 3, 0, 7},       // counts nothing
        {0x3000, 0, 0, 3, 0, 1, 0, 0x3E, 0x12, 2, 0, 7},
        {0x5000, 0, 0, 3, 0, 0, 1, 0x3E, 0x12, 2, 0, 7},
        {0x5000, 2, 1, 3, 0, 2, 2, 0x3D, 0x13, 2, 1, 0},       // the second of the class: 0x0202
        {0x5000, 0, 1, 3, 2, 0, 2, 0x3D, 0x13, 2, 2, 7},       // phase already on
        {0x3000, 1, 2, 1, 0, 2, 2, 0x3E, 0x12, 1, 0, 0},       // the reload stops at 1
        {0x4000, 0, 0, 0, 0, 0, 1, 0x3E, 0x12, 255, 0, 7},     // and 0 wraps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.d7 << " " << (int)c.class_a << (int)c.class_b);
        arrange_parts();
        alive_part(0x10, 40);
        vxm_rig_w8(kParts + 10, c.class_a);
        vxm_rig_w8(kParts + 11, c.class_b);
        vxm_rig_w8(kParts + 220, 0x40);
        vxm_rig_w8(kParts + 221, 0x10);
        vxm_rig_w8(kParts + 222, c.reload);
        vxm_rig_w16(kParts + 496, 7);
        vxm_rig_w16(kTask + 50, c.phase);
        vxm_rig_trace_entries(true);
        // D6 is 0, so the wreck stays in place, and D0 is 0, so the item is left out; what remains
        // is the counting and the explosion.
        ASSERT_EQ(call_part(kEntry3, 0, c.d7, 0), 0);
        EXPECT_EQ(r8(kParts + 10), c.want_a);
        EXPECT_EQ(r8(kParts + 11), c.want_b);
        EXPECT_EQ(r8(kParts + 220), c.want_left);
        EXPECT_EQ(r8(kParts + 221), c.want_right);
        EXPECT_EQ(r8(kParts + 222), c.want_reload);
        EXPECT_EQ(r16(kTask + 50), c.want_phase);
        EXPECT_EQ(r16(kParts + 496), c.want_cycles);
        // Destroyed by its caller: no item, no score, no hit count.
        EXPECT_EQ(vxm_rig_entry_calls(kPoolSpawn), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kScoreAward), 0);
        EXPECT_EQ(r16(kParts + 28), 0u);
        EXPECT_EQ(vxm_rig_entry_calls(kFragment), 4);
    }
}

// The two class bytes are compared as a pair, so three losses are not enough: after 1/0, 1/1 and
// 2/1 only 2/2 clears the cycle word. The phase changes in the same step because that loss is also
// the second of its class.
TEST(LargeObjectE, FourthOfTwoAndTwoClearsTheCycleCount) {
    arrange_parts();
    vxm_rig_w16(kParts + 496, 7);
    const uint32_t classes[4] = {0x3000, 0x5000, 0x3000, 0x5000};
    const uint16_t cycles[4] = {7, 7, 7, 0};
    const uint16_t phase[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        // Revives the same part for each round. The counters carry over because arrange_parts() is
        // called only once, before the loop.
        alive_part(0x10, 40);
        ASSERT_EQ(call_part(kEntry3, 0, classes[i], 0), 0);
        EXPECT_EQ(r16(kParts + 496), cycles[i]) << i;
        EXPECT_EQ(r16(kTask + 50), phase[i]) << i;
    }
    EXPECT_EQ(r16(kParts + 10), 0x0202u);
}

// Bit 1 of the frame count drives the blink: two frames at colour 0, then two at colour 40. A part
// not below its threshold gets 40 in either half, and the branch over the frame test makes it
// cheaper, 88 cycles.
TEST(LargeObjectE, WithoutHitsALowPartBlinks) {
    struct Case {
        uint16_t hp, threshold, frame;
        uint8_t colour;
        uint64_t cycles;
    };
    // MOVEQ 4, AND.B 8, BEQ.W 10, MOVEQ 4, MOVE.W 12, CMP.W 12, then BCC 10 (not below),
    // or BCC 8, MOVE.W abs 16, ANDI.W 8, BNE 10 / 8 + MOVEQ 4; MOVE.B 12, RTS 16.
    const Case cases[] = {
        {0x0010, 0x0040, 0x0020, 0, 122},  {0x0010, 0x0040, 0x0021, 0, 122},
        {0x0010, 0x0040, 0x0022, 40, 120}, {0x0010, 0x0040, 0x002F, 40, 120},
        {0x0040, 0x0040, 0x0020, 40, 88},  {0xFFF0, 0x0040, 0x0030, 40, 88},   // unsigned: not below
        {0x0000, 0xFFFF, 0x0031, 0, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.frame);
        arrange_parts();
        // Colour 18 is neither of the two possible results, so every row proves that the colour
        // was written.
        alive_part(c.hp, 18);
        vxm_rig_w16(part(16) + 28, c.threshold);
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(call_part(kEntry2, 0, 0x5000), 0);
        EXPECT_EQ(CPU.cycles - t0, c.cycles);
        EXPECT_EQ(r8(part(16) + 2), c.colour);
        EXPECT_EQ(vxm_rig_entry_calls(kKillAward), 0);
    }
}

TEST(LargeObjectE, EntryOneStepsAnExplodingPartOnly) {
    arrange_parts();
    alive_part(0x10, 40);
    vxm_rig_w8(part(16) + 1, 0x83);
    enemy_hit(part(16), 0x10, 0x20);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call_part(kEntry1, 0x0C001000, 0x5000), 0);
    const std::vector<VxmRigCall>& log = vxm_rig_entry_log();
    ASSERT_GE(log.size(), 2u);
    // Entry 0 of the log is the traced call itself, so the first routine called from it stands at
    // index 1.
    EXPECT_EQ(log[1].address, kExplodeStep);
    EXPECT_EQ(log[1].d[4] & 0xFF, 0x83u);
    EXPECT_EQ(vxm_rig_entry_calls(kKillAward), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kEntry2), 0);
    EXPECT_EQ(r8(part(16)) & 0x1C, 0x10u);   // the hit bits stay for nobody
    // Alive: on into the hit handling.
    arrange_parts();
    alive_part(0x10, 40);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call_part(kEntry1, 0, 0x5000), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kEntry2), 1);
    EXPECT_EQ(vxm_rig_entry_calls(kExplodeStep), 0);
    // Hit points 0x10 are below the threshold 0x40 and the frame count 0x0123 has bit 1 set, so
    // the blink writes 40.
    EXPECT_EQ(r8(part(16) + 2), 40u);
}

TEST(LargeObjectE, PieceFromPartOneFillsTheBlockEvenWhenTheTableIsFull) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        arrange_parts();
        enemy_fake_objtab_type(0x93);
        // A different value in each byte shows exactly which bytes the routine writes. The
        // comparison below covers all 44, so a stray write outside bytes 10 to 29 fails as well.
        for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xA0 + i);
        if (full)
            for (uint32_t i = 0; i < 60; ++i) vxm_rig_w16(w_object_table + 64 * i, 0x8000);
        vxm_rig_w32(kParts + 38, 0x1A002B00);
        vxm_rig_w16(w_random_index, 0x0040);
        // The pointer enters at byte 8 and is moved on by the ADDQ, so the first byte written is
        // byte 10.
        CPU.a[0] = w_spawn_params + 8;
        CPU.a[4] = kParts;
        CPU.d[4] = 0x0001ABCD;
        CPU.d[1] = 0xFFF80000;
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kPiece), 0);
        // ADDQ 8, MOVE.B #12 12, JSR 20, ADDI.B 8, MOVE.B 8, MOVE.L #imm 20, MOVE.L D4 12,
        // MOVE.W D4 8, MOVE.L D1 12, MOVE.W #imm 12, MOVE.W D4 8, MOVE.L 38(A4) 16,
        // MOVE.L #imm 12, JMP 12.
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kRandom) - vxm_rig_entry_cycles(kObjtabSpawn), 168u);
        std::vector<uint8_t> want(44);
        for (uint32_t i = 0; i < 44; ++i) want[i] = (uint8_t)(0xA0 + i);
        want[10] = 12;
        // The index was seeded with 0x40, but the draw uses entry 0x41: the generator advances
        // before it reads. The 0x80 turns the signed random value into one centred on 0x80.
        want[11] = (uint8_t)(enemy_random_a(0x41) + 0x80);
        // Bytes 12 to 29 in the order of the stores: the constant long, D4 as a long, D4 as a
        // word, D1 as a long, the constant word and D4 as a word again, 4 + 4 + 2 + 4 + 2 + 2 = 18
        // bytes.
        const uint8_t rest[18] = {0x30, 0, 0, 0, 0x00, 0x01, 0xAB, 0xCD, 0xAB, 0xCD,
                                  0xFF, 0xF8, 0, 0, 0x80, 0x16, 0xAB, 0xCD};
        for (uint32_t i = 0; i < 18; ++i) want[12 + i] = rest[i];
        for (uint32_t i = 0; i < 44; ++i) EXPECT_EQ(r8(w_spawn_params + i), want[i]) << i;
        EXPECT_EQ(vxm_rig_returns_of(kRandom), std::vector<uint32_t>{0x03572A});
        EXPECT_EQ(CPU.d[2], 0x1A002B00u);
        EXPECT_EQ(CPU.d[3], 0x00930000u);
        if (full) {
            EXPECT_TRUE(enemy_started().empty());
        } else {
            ASSERT_EQ(enemy_started().size(), 1u);
            EXPECT_EQ(enemy_started()[0].kind, 0x93u);
            EXPECT_EQ(enemy_started()[0].d[2], 0x1A002B00u);
            EXPECT_EQ(std::vector<uint8_t>(enemy_started()[0].block.begin(), enemy_started()[0].block.begin() + 44), want);
        }
    }
}

namespace {

void arrange_timer(uint32_t count) {
    arrange_parts();
    vxm_rig_w8(kTask + 52, count);
    vxm_rig_w32(kParts + 390, 0x30002000);
    // These two words, in parts 12 and 15, are recoil counters that a burst reloads. Starting both
    // at 5 shows whether the timer touched them.
    vxm_rig_w16(kParts + 410, 5);
    vxm_rig_w16(kParts + 506, 5);
    vxm_rig_w16(kParts + 12, 0);
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w16(w_bullet_hold, 0);
    vxm_rig_w16(w_random_index, 0x0010);
    CPU.a[4] = kParts;
    CPU.a[5] = kTask;
}

}  // namespace

TEST(LargeObjectE, BurstTimerHoldsWhileFrozenOrHeld) {
    for (int held = 0; held < 2; ++held) {
        // A count of 0 would fire in this very frame, so the freeze or the hold is the only thing
        // that can stop it.
        arrange_timer(0);
        vxm_rig_w16(held ? w_bullet_hold : w_motion_freeze, held ? 180 : 1);
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kBurstTimer), 0);
        // TST.W 16, BNE 10 taken (frozen) or 8 + TST.W 16 + BNE 10, RTS 16.
        EXPECT_EQ(CPU.cycles - t0, held ? 66u : 42u);
        EXPECT_EQ(r8(kTask + 52), 0u) << held;
        EXPECT_EQ(r16(kParts + 410), 5u);
        EXPECT_EQ(vxm_rig_entry_calls(kBulletFire), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kRandom), 0);
    }
}

TEST(LargeObjectE, BurstTimerFiresSevenShotsWhenItRunsOut) {
    arrange_timer(0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(kBurstTimer), 0);
    std::vector<VxmRigCall> shots;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == kBulletFire) shots.push_back(c);
    ASSERT_EQ(shots.size(), 7u);
    // The high word falls by 4 from shot to shot, 8, 4, 0 and so on down to -16, while the low
    // word stays at 7.
    const uint32_t d0[7] = {0x00080007, 0x00040007, 0x00000007, 0xFFFC0007, 0xFFF80007, 0xFFF40007, 0xFFF00007};
    for (uint32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shots[k].d[0], d0[k]);
        EXPECT_EQ(shots[k].d[2], 0x31002000u);
        EXPECT_EQ(shots[k].d[3], 0u);
        EXPECT_EQ(shots[k].d[1] & 0xFF, (uint32_t)(uint8_t)(0x80 + 2 * enemy_random_a(0x11 + k)));
        EXPECT_EQ(shots[k].ret, 0x0358AEu);
    }
    // The burst comes when the decrement borrows, from 0 and not from 1, and the count then
    // restarts at 64. That is below 80, so this reload does not pass the value that starts the
    // tied tasks.
    EXPECT_EQ(r8(kTask + 52), 64u);
    EXPECT_EQ(r16(kParts + 410), 62u);
    EXPECT_EQ(r16(kParts + 506), 54u);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(vxm_rig_entry_calls(kTied), 0);
}

// The comparison is made after the decrement and only for equality: 81 becomes 80 and starts the
// tasks, while a count that is already 80 becomes 79 and does not.
TEST(LargeObjectE, BurstTimerStartsTheTiedTasksAtEighty) {
    struct Case {
        uint32_t count, after, flag;
        int started;
        uint64_t cycles;
    };
    // Both tests 48, SUBQ.B 16, BCC 10, CMPI.B 16, then BNE 10 + RTS 16, or BNE 8,
    // MOVE.W #1 16, JSR 20, RTS 16.
    const Case cases[] = {{81, 80, 1, 1, 150}, {100, 99, 0, 0, 116}, {80, 79, 0, 0, 116}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        arrange_timer(c.count);
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kBurstTimer), 0);
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kTied), c.cycles);
        EXPECT_EQ(r8(kTask + 52), c.after);
        EXPECT_EQ(r16(kParts + 12), c.flag);
        EXPECT_EQ(vxm_rig_entry_calls(kTied), c.started);
        EXPECT_EQ(vxm_rig_entry_calls(kBulletFire), 0);
        if (c.started) {
            EXPECT_EQ(vxm_rig_returns_of(kTied), std::vector<uint32_t>{0x0358CE});
            EXPECT_EQ(r8(0x100002 + 64 * 7 + 12), 0x8Fu);   // a task of the group took the kind
        }
    }
}

TEST(LargeObjectE, TiedTasksTakeEveryFreeRecordOfTheGroup) {
    arrange_parts();
    // Fills the whole group with live records of kind 0x40 first, so that exactly the five slots
    // cleared below are free.
    enemy_fill_task_group7(-1, 0x40);
    const int free_slots[5] = {10, 20, 30, 40, 54};
    for (int s : free_slots) vxm_rig_w16(0x100002 + 64 * (uint32_t)s, 0x0000);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xC0 + i);
    CPU.a[4] = kParts;
    CPU.d[1] = 0x11112222;
    CPU.d[2] = 0x33334444;
    vxm_rig_trace_check_points(kTied, kTied + 0x80);
    ASSERT_EQ(vxm_rig_call(kTied), 0);
    for (int s : free_slots) {
        SCOPED_TRACE(s);
        const uint32_t t = 0x100002 + 64 * (uint32_t)s;
        EXPECT_EQ(r16(t), 0x8000u | (uint32_t)s);
        EXPECT_EQ(r16(t + 2), 0u);
        EXPECT_EQ(r32(t + 4), 0x11112222u);
        EXPECT_EQ(r32(t + 8), 0x33334444u);
        EXPECT_EQ(r32(t + 12), 0x8F000000u);
        EXPECT_EQ(r32(t + 16), part(12));
        EXPECT_EQ(r16(t + 20), 0x0A40u);
        EXPECT_EQ(r16(t + 22), 0xEFC0u);
        // The caller's parameter block is copied behind the record's first 16 bytes. Its first 8
        // bytes are replaced by part 12's address and the two offsets, and bytes 8 to 27 must
        // arrive as they were.
        for (uint32_t i = 8; i < 28; ++i) EXPECT_EQ(r8(t + 16 + i), 0xC0 + i) << i;
    }
    EXPECT_EQ(r8(0x100002 + 64 * 11 + 12), 0x40u);   // a live record is left alone
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x8F000000u);
    // Every attempt loops back once, and each search step over a live record.
    const std::vector<uint32_t>& cps = vxm_rig_check_points();
    int outer = 0;
    for (uint32_t cp : cps) outer += cp == 0x035EE4;
    // The number of attempts is fixed and does not depend on success: only five records were free,
    // yet the loop goes on to its end.
    EXPECT_EQ(outer, 17);
}

// D0 returns the larger x and D1 player 2's, with 0 standing in for an absent player. The
// comparison is unsigned, so 0x8000 beats 0x7FFF; on a tie the copy is still made, which costs two
// cycles more than the branch.
TEST(LargeObjectE, LargerPlayerPosition) {
    struct Case {
        bool p1;
        uint16_t x1;
        bool p2;
        uint16_t x2;
        uint32_t d0, d1;
        uint64_t cycles;
    };
    // Two MOVEQ 8, per player TST.W abs 16 and BPL 8 + MOVE.W abs 16 (present) or 10
    // (absent), CMP.W 4, BCS 10 (taken) or 8 + MOVE.W 4, RTS 16.
    const Case cases[] = {
        {false, 0x5555, true, 0x1200, 0x1200, 0x1200, 106},
        {true, 0x8000, true, 0x7FFF, 0x8000, 0x7FFF, 118},
        {true, 0x2000, true, 0x2000, 0x2000, 0x2000, 120},
        {true, 0x29C0, false, 0x7777, 0x29C0, 0, 104},
        {false, 0x4444, false, 0x6666, 0, 0, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2);
        vxm_rig_reset();
        vxm_rig_w16(w_player1, c.p1 ? 0x8000 : 0x0000);
        // An absent player also gets a nonzero x, so reading it without testing the sign of the
        // state word would show.
        vxm_rig_w16(w_player1 + 6, c.x1);
        vxm_rig_w16(w_player2, c.p2 ? 0x8001 : 0x0001);
        vxm_rig_w16(w_player2 + 6, c.x2);
        // Marks every register but A7, so the checks after the call prove that only D0 and D1
        // change and that both are written as full longs.
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0xDEAD0000u + (uint32_t)i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00BE0000u + (uint32_t)i;
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kPosMax), 0);
        EXPECT_EQ(CPU.cycles - t0, c.cycles);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.d[1], c.d1);
        for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0xDEAD0000u + (uint32_t)i);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x00BE0000u + (uint32_t)i);
    }
}

TEST(LargeObjectE, EntriesRunThroughTheDispatcher) {
    for (uint32_t e : {kInit, kEntry1, kEntry2, kEntry3, kPiece, kBurstTimer, kTied, kPosMax})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
