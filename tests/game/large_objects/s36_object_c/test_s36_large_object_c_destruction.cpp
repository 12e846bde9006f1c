// Large object C's destruction through its frame, counting the end decision's frame as
// the first: the bursts at a random x offset from part 0, the drift, the thrown parts and
// their followers, the two debris waves with their blocks in piece order, the staging
// list, the frozen frames, the scene transition and the final wait that ends the task.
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
constexpr int kSlot = 17;
constexpr uint32_t kBurst = 0x05408E, kObjMove = 0x05968A, kTaskStartBlock = 0x0581A8, kObjtabSpawn = 0x03622A;
constexpr uint32_t kTransition = 0x033B02, kDefeatFlags = 0x01FDB8;
constexpr uint32_t kPos = 0x40002000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }
uint32_t word_at(const std::vector<uint8_t>& b, size_t i) { return (uint32_t)b[i] << 8 | b[i + 1]; }
uint32_t long_at(const std::vector<uint8_t>& b, size_t i) { return word_at(b, i) << 16 | word_at(b, i + 2); }

// The fight ends on frame count `frame` (the destruction's first frame): a player alive,
// a hit that takes the vitality below 0. The tasks C started are cleared.
void destroyed_on(uint16_t frame) {
    enemy_large_c(kSlot, kKind, kPos);
    enemy_large_c_fight(kSlot);
    vxm_rig_w32(part(0) + 6, kPos);
    enemy_player(0, 0x2000, 0x2000);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) vxm_rig_w16(enemy_record(t.slot), 0);
    enemy_pass(kSlot);
    vxm_rig_w32(task() + 22, 5);
    vxm_rig_w16(w_frame_count, frame);
    enemy_hit(part(1), 0x10, 9);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    ASSERT_EQ(r8(part(0) + 1) & 0x80, 0x80u);
}

// The six pieces: the part whose position each starts from and its offsets.
struct Piece {
    int part;
    uint32_t x, y;
};
const Piece kPieces[6] = {{1, 0, 0xF600}, {2, 0xFE00, 0x0800}, {7, 0xFA00, 0xF800},
                          {8, 0xF800, 0x0600}, {0, 0xFC00, 0x0600}, {0, 0xFE00, 0xF800}};

}  // namespace

TEST(LargeObjectCDestruction, BurstsEveryThirtySecondFrameAtAnOffsetThatPartZeroDoesNotTake) {
    destroyed_on(0x3E);
    ASSERT_EQ(r16(w_frame_count), 0x3F);
    enemy_pass(kSlot);   // 0x3F: neither a burst nor debris
    const uint32_t x0 = r16(part(0) + 6);
    vxm_rig_w16(w_random_index, 0x0050);
    const EnemyPass p = enemy_pass(kSlot);   // 0x40
    const auto bursts = enemy_calls(p, kBurst);
    ASSERT_EQ(bursts.size(), 1u);
    // The random word (index 0x51) shifted right arithmetically by 2 moves D1's x only.
    const int16_t offset = (int16_t)enemy_random_word(0x51) >> 2;
    EXPECT_EQ(bursts[0].d[1], (uint32_t)((x0 + offset) & 0xFFFF) << 16 | (kPos & 0xFFFF));
    EXPECT_EQ(bursts[0].d[2], 0x00010030u);
    EXPECT_EQ(bursts[0].d[3], 0x000A0022u);
    const uint32_t b = enemy_random_b(0x52) & 63;
    EXPECT_EQ(bursts[0].d[0] & 0xFFFF, b < 16 ? b + 32 : b);
    EXPECT_EQ(bursts[0].ret, 0x031FFEu);
    EXPECT_EQ(r16(part(0) + 6), x0 - 8);
}

TEST(LargeObjectCDestruction, TheBurstsDirectionAddsThirtyTwoBelowSixteen) {
    for (uint8_t byte : {0x0F, 0x10, 0x7F}) {
        destroyed_on(0x1E);
        enemy_pass(kSlot);   // 0x1F
        vxm_rig_w16(w_random_index, 0x0050);
        vxm_test_rom_poke8(RANDOM_BYTES_B + 0x52, byte);
        const auto bursts = enemy_calls(enemy_pass(kSlot), kBurst);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0].d[0] & 0xFFFF, byte == 0x0F ? 0x2Fu : byte == 0x10 ? 0x10u : 0x3Fu) << (int)byte;
    }
}

TEST(LargeObjectCDestruction, ThrownPartsMoveOnEvenFramesTheirFollowersTakeTheirPlaces) {
    destroyed_on(0x11);
    for (int f = 0; f < 4; ++f) {
        const bool even = (r16(w_frame_count) & 1) == 0;
        const uint32_t x0 = r16(part(0) + 6);
        const EnemyPass p = enemy_pass(kSlot);
        std::vector<uint32_t> moved;
        for (const VxmRigCall& c : enemy_calls(p, kObjMove)) moved.push_back(c.a[6]);
        EXPECT_EQ(moved, even ? (std::vector<uint32_t>{part(1), part(2), part(7), part(8)}) : std::vector<uint32_t>{}) << f;
        if (even) {
            EXPECT_EQ(enemy_returns(p, kObjMove), (std::vector<uint32_t>{0x03203C, 0x03204C, 0x03205C, 0x03206C}));
        }
        const int follows[4][2] = {{3, 1}, {4, 2}, {9, 7}, {10, 8}};
        for (const auto& fl : follows)
            if (even) { EXPECT_EQ(r32(part(fl[0]) + 6), r32(part(fl[1]) + 6)) << fl[0]; }
        EXPECT_EQ(r16(part(0) + 6), x0 - 8);
        for (int n : {5, 6, 11}) EXPECT_EQ(r32(part(n) + 6), r32(part(0) + 6)) << n;
        // Parts 1 to 11 into staging list A, in order; part 0 is never drawn.
        ASSERT_EQ(p.staging_a.size(), 11u);
        for (int n = 1; n <= 11; ++n) EXPECT_EQ(p.staging_a[(size_t)n - 1].w[2], r16(part(n) + 4)) << n;
        EXPECT_EQ(p.sprites.size(), 0u);
    }
    // Frozen: part 0 drifts, the thrown parts stand.
    vxm_rig_w16(w_frame_count, 0x20);
    enemy_motion_freeze(1);
    const uint32_t p1 = r32(part(1) + 6), x0 = r16(part(0) + 6);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(r32(part(1) + 6), p1);
    EXPECT_EQ(r16(part(0) + 6), x0 - 8);
    EXPECT_EQ(enemy_calls(p, kBurst).size(), 1u);
    // The thrown parts follow the view's scroll every frame.
    enemy_motion_freeze(0);
    enemy_view(0, 0x20);
    const uint32_t y1 = r16(part(1) + 8), y3 = r16(part(3) + 8);
    enemy_pass(kSlot);   // 0x21, odd
    EXPECT_EQ(r16(part(1) + 8), y1 - 0x20);
    EXPECT_EQ(r16(part(3) + 8), y3);
}

TEST(LargeObjectCDestruction, DebrisTasksEverySixtyFourthFrameObjectsEveryEighthElse) {
    destroyed_on(0x3E);
    enemy_pass(kSlot);   // 0x3F
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) vxm_rig_w16(enemy_record(t.slot), 0);
    // The burst draws first, some of its pieces too: the last six byte draws are the tasks'.
    enemy_watch(0x057C84, w_random_index, 1);
    EnemyPass p = enemy_pass(kSlot);       // 0x40: tasks, no objects
    ASSERT_GE(p.watched.size(), 6u);
    const std::vector<uint16_t> draws(p.watched.end() - 6, p.watched.end());
    EXPECT_EQ(enemy_calls(p, kObjtabSpawn).size(), 0u);
    // The burst's own pieces (kind 5) come first.
    std::vector<VxmRigCall> starts;
    for (const VxmRigCall& c : enemy_calls(p, kTaskStartBlock))
        if (c.ret >= 0x031C30 && c.ret < 0x032CB8) starts.push_back(c);
    std::vector<EnemyTaskRecord> tasks;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot))
        if (t.kind == 0x4B) tasks.push_back(t);
    ASSERT_EQ(starts.size(), 6u);
    ASSERT_EQ(tasks.size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) {
        const Piece& pc = kPieces[k];
        EXPECT_EQ(starts[k].d[0], 7u);
        EXPECT_EQ(starts[k].d[3], 0x4B000D00u + 2 * k) << k;
        const std::vector<uint8_t>& b = tasks[k].block;
        EXPECT_EQ(long_at(b, 0), r32(part(pc.part) + 6)) << k;
        EXPECT_EQ(word_at(b, 4), 0u);
        EXPECT_EQ(word_at(b, 6), pc.x) << k;
        EXPECT_EQ(word_at(b, 8), pc.y) << k;
        EXPECT_EQ(b[10], 16u);
        EXPECT_EQ(b[11], (uint8_t)(enemy_random_a((draws[k] + 1) & 0xFF) * (k ? 2 : 4) + 0x80)) << k;
        EXPECT_EQ(word_at(b, 12), 0x3000u);
        EXPECT_EQ(word_at(b, 14), 290u);
        EXPECT_EQ(long_at(b, 16), 0x00060000u);
        EXPECT_EQ(word_at(b, 20), 0u);
        EXPECT_EQ(long_at(b, 22), 0xFFF00000u);
    }
    for (uint16_t f = 0x41; f < 0x48; ++f) EXPECT_EQ(enemy_calls(enemy_pass(kSlot), kObjtabSpawn).size(), 0u) << f;
    vxm_rig_w16(w_random_index, 0x0060);
    p = enemy_pass(kSlot);                 // 0x48: objects
    EXPECT_EQ(enemy_calls(p, kTaskStartBlock).size(), 0u);
    const auto spawns = enemy_calls(p, kObjtabSpawn);
    ASSERT_EQ(spawns.size(), 6u);
    ASSERT_EQ(enemy_started().size(), 6u);
    for (uint32_t k = 0; k < 6; ++k) {
        const Piece& pc = kPieces[k];
        const EnemyStarted& s = enemy_started()[k];
        EXPECT_EQ(s.kind, 0x93u);
        EXPECT_EQ(spawns[k].d[2], r32(part(pc.part) + 6)) << k;
        EXPECT_EQ(spawns[k].d[3], 0x00930000u);
        const std::vector<uint8_t>& b = s.block;
        EXPECT_EQ(long_at(b, 0), 0u);
        EXPECT_EQ(word_at(b, 4), pc.x) << k;
        EXPECT_EQ(word_at(b, 6), pc.y) << k;
        EXPECT_EQ(word_at(b, 8), 0u);
        EXPECT_EQ(b[10], 16u);
        EXPECT_EQ(b[11], (uint8_t)(enemy_random_a(0x61 + k) * (k ? 2 : 4) + 0x80)) << k;
        EXPECT_EQ(word_at(b, 12), 0x3000u);
        EXPECT_EQ(word_at(b, 14), 0x2201u);
        EXPECT_EQ(long_at(b, 16), 0x00060000u);
        EXPECT_EQ(word_at(b, 20), 0u);
        EXPECT_EQ(long_at(b, 22), 0xFFF00000u);
        EXPECT_EQ(word_at(b, 26), 0x801Du);
        EXPECT_EQ(word_at(b, 28), 2 * k);
    }
}

TEST(LargeObjectCDestruction, TransitionAfter220FramesThenNinetySevenMoreAndTheEnd) {
    destroyed_on(1);
    std::vector<int> transition_frames;
    for (int f = 2; f <= 326; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0) << f;
        if (!enemy_calls(p, kTransition).empty()) transition_frames.push_back(f);
        if (f == 220) {
            EXPECT_EQ(enemy_returns(p, kTransition), std::vector<uint32_t>{0x032322});
            EXPECT_EQ(r16(task() + 30), 96u);
            EXPECT_EQ(r16(w_transition_running), 1u);
       
        }
        EXPECT_EQ(p.staging_a.size(), f <= 220 ? 11u : 0u) << f;
        EXPECT_EQ(p.sprites.size(), 0u) << f;
        if (f < 220) { EXPECT_EQ(r16(task() + 28), (uint32_t)(220 - f)) << f; }
        if (f == 229) {
            EXPECT_EQ(r16(w_transition_running), 0u);
            bool blast = false;
            for (const EnemyTaskRecord& t : enemy_tasks(7, 54, kSlot)) blast |= t.kind == 0x8A;
            EXPECT_TRUE(blast);
       
        }
        if (f == 325) {
            EXPECT_EQ(r16(task() + 30), 0u);
            EXPECT_EQ(p.status & 0x8000, 0x8000u);
            EXPECT_EQ(r8(w_flow_flags) & 1, 0u);
       
        }
        if (f == 326) {
            EXPECT_EQ(enemy_returns(p, kDefeatFlags), std::vector<uint32_t>{0x0323A6});
            EXPECT_EQ(p.status, 0u);
       
        }
    }
    std::vector<int> want;
    for (int f = 220; f <= 229; ++f) want.push_back(f);
    EXPECT_EQ(transition_frames, want);
    EXPECT_EQ(r8(w_flow_flags) & 1, 1u);
    for (int n = 0; n < 13; ++n) EXPECT_EQ(r8(part(n)), 1u) << n;
}
