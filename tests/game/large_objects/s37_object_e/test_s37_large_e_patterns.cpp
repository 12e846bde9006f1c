// Large object E's pattern run, entered at each of its four entries and through the
// branch table: the bullets of the four fans with and without the speed-up P, the
// bookkeeping of the cycle and the frame tail that follows.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kBlock = ENEMY_SCRATCH;
constexpr uint32_t kFire = 0x050F94, kAddObj = 0x05A7B0;
constexpr uint32_t kMuzzle = 0x3AC04000;
constexpr uint32_t kP = 0x000C0000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
void w8(uint32_t a, uint32_t v) { vxm_rig_w8(a, v); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return kBlock + 32 * (uint32_t)n; }
uint32_t head(uint32_t offset) { return kBlock + offset; }

// E's block with every part alive, the pods 16-19 parked and long-lived, pattern offset
// `pattern`, choice count `choices`, P in w_large_word0.
void arrange(uint32_t pattern, uint32_t choices, uint32_t p) {
    enemy_begin();
    enemy_explosion_script({30, 0x1234, 0});
    for (uint32_t a = kBlock; a < kBlock + 32 * 22; a += 2) w16(a, 0);
    w16(task(), 0x8000 | kSlot);
    w16(task() + 4, 21 << 8);
    vxm_rig_w32(task() + 6, kBlock);
    w16(task() + 50, 2);
    w16(task() + 52, 0x0090);
    for (int n = 0; n < 22; ++n) {
        w16(part(n), 0x8000);
        vxm_rig_w32(part(n) + 6, 0x30004000u + 0x01000000u * (uint32_t)n);
    }
    w16(head(4), 0);
    for (uint32_t t : {178u, 180u, 182u, 184u}) w16(head(t), 1000);
    w16(head(434), 0xFFFE);
    w16(head(438), 0xFFFE);
    w16(head(412), pattern);
    w16(head(496), choices);
    vxm_rig_w32(w_large_word0, p);
}

// A salvo's jump into the run at `entry`, with the hand-over registers and aim c.
std::vector<VxmRigCall> salvo(uint32_t entry, uint32_t c) {
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    CPU.a[4] = kBlock;
    CPU.a[5] = task();
    CPU.a[6] = part(12);
    CPU.d[2] = kMuzzle;
    CPU.d[3] = 0;
    CPU.d[4] = 0xABCD0000 | c;
    CPU.d[7] = 0x0000FFFF;
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    std::vector<VxmRigCall> fire;
    for (const VxmRigCall& k : vxm_rig_entry_log())
        if (k.address == kFire) fire.push_back(k);
    vxm_rig_trace_entries(false);
    return fire;
}

struct Shot {
    uint32_t dir;   // low byte
    uint32_t d0;
};

// The bullets of patterns `from` to 3 with aim c and P, worked out from the fans' rules.
std::vector<Shot> expected(int from, uint32_t c, uint32_t p) {
    std::vector<Shot> out;
    auto d0 = [&](int s, uint32_t t) { return (((uint32_t)(s & 0xFFFF)) << 16 | t) + p; };
    if (from <= 0)
        for (int k = 0; k < 8; ++k) {
            const uint32_t t = k % 2 ? 0x27 : 0x21;
            out.push_back({(c - (3 + 2 * k)) & 0xFF, d0(-1 - k, t)});
            out.push_back({(c + (3 + 2 * k)) & 0xFF, d0(-1 - k, t)});
        }
    if (from <= 1)
        for (int k = 0; k < 8; ++k) {
            const uint32_t t = k % 2 ? 0x27 : 0x21;
            out.push_back({(c - (30 - 2 * k)) & 0xFF, d0(-9 + k, t)});
            out.push_back({(c + (30 - 2 * k)) & 0xFF, d0(-9 + k, t)});
        }
    if (from <= 2)
        for (int k = 0; k < 8; ++k) {
            const uint32_t t = k % 2 ? 0x27 : 0x21;
            out.push_back({(c - (30 + 2 * k)) & 0xFF, d0(-1 - k, t)});
            out.push_back({(c + (30 + 2 * k)) & 0xFF, d0(-1 - k, t)});
        }
    struct W {
        int off, s;
        uint32_t t;
        bool only_p;
    };
    const W wedge[13] = {{6, -12, 0x27, true}, {-6, -12, 0x27, true}, {5, -12, 0x21, true}, {-5, -12, 0x21, true},
                         {4, -10, 0x27, false}, {-4, -10, 0x27, false}, {3, -9, 0x21, false}, {-3, -9, 0x21, false},
                         {2, -8, 0x27, false}, {-2, -8, 0x27, false}, {1, -7, 0x21, false}, {-1, -7, 0x21, false},
                         {0, -6, 0x27, false}};
    for (const W& w : wedge)
        if (!w.only_p || p) out.push_back({(c + (uint32_t)w.off) & 0xFF, d0(w.s, w.t)});
    return out;
}

}  // namespace

TEST(LargeObjectEPatterns, EachEntryFiresItsPatternAndTheLaterOnes) {
    struct Case {
        uint32_t entry;
        int from;
        size_t calls, calls_p;
    };
    const Case cases[] = {{0x035110, 3, 9, 13}, {0x0350CA, 2, 25, 29}, {0x035084, 1, 41, 45}, {0x035042, 0, 57, 61}};
    for (const Case& c : cases)
        for (uint32_t p : {0u, kP}) {
            SCOPED_TRACE(testing::Message() << std::hex << c.entry << " P " << p);
            arrange(12, 2, p);
            const uint32_t aim = 0x40;
            const std::vector<VxmRigCall> fire = salvo(c.entry, aim);
            const std::vector<Shot> want = expected(c.from, aim, p);
            ASSERT_EQ(fire.size(), p ? c.calls_p : c.calls);
            ASSERT_EQ(want.size(), fire.size());
            for (size_t i = 0; i < fire.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(fire[i].d[1] & 0xFF, want[i].dir);
                EXPECT_EQ(fire[i].d[0], want[i].d0);
                EXPECT_EQ(fire[i].d[2], kMuzzle);
                EXPECT_EQ(fire[i].d[3], 0u);
            }
        }
}

TEST(LargeObjectEPatterns, PatternThreesEndsAndWraps) {
    arrange(12, 2, kP);
    std::vector<VxmRigCall> fire = salvo(0x035110, 0x40);
    ASSERT_EQ(fire.size(), 13u);
    EXPECT_EQ(fire.front().d[0], 0x00000027u);   // -12 + 12
    EXPECT_EQ(fire.front().d[1] & 0xFF, 0x46u);
    EXPECT_EQ(fire.back().d[0], 0x00060027u);
    EXPECT_EQ(fire.back().d[1] & 0xFF, 0x40u);
    EXPECT_EQ(r16(head(412)), 8u);
    EXPECT_EQ(r16(head(496)), 2u);   // no cycle end
    EXPECT_EQ(r8(task() + 52), 0x00u);
    arrange(12, 2, 0);
    fire = salvo(0x035110, 0x40);
    EXPECT_EQ(fire.back().d[0], 0xFFFA0027u);
    // A direction near 0 wraps: pattern 1 opens at 0xE4 and 0x20 for c = 2.
    arrange(12, 2, 0);
    fire = salvo(0x035084, 0x02);
    EXPECT_EQ(fire[0].d[1] & 0xFF, 0xE4u);
    EXPECT_EQ(fire[1].d[1] & 0xFF, 0x20u);
}

TEST(LargeObjectEPatterns, CycleEndArmsTheIntactPods) {
    struct Case {
        const char* what;
        bool dead16, dead17;
        uint32_t choices;
        uint32_t lost, state, choices_after;
    };
    const Case cases[] = {
        {"both intact", false, false, 2, 0, 0, 1},
        {"choices at 0 stay", false, false, 0, 0, 0, 0},
        {"16 destroyed", true, false, 1, 1, 0, 0},
        {"both destroyed", true, true, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0, c.choices, 0);
        w16(head(432), 7);
        w16(head(434), 0xFFFE);
        w16(head(436), 9);
        w16(head(438), 0xFFFE);
        if (c.dead16) { w8(part(16) + 1, 0x80); w16(head(182), 0); }
        if (c.dead17) { w8(part(17) + 1, 0x80); w16(head(184), 0); }
        w16(w_frame_count, 0x0101);
        const std::vector<VxmRigCall> fire = salvo(0x035042, 0x40);
        EXPECT_EQ(fire.size(), 57u);
        EXPECT_EQ(r16(head(412)), 12u);
        EXPECT_EQ(r8(task() + 52), c.lost == 1 ? 0x8Fu : 0x90u);   // the lone pod's burst counts it in the tail
        EXPECT_EQ(r16(head(496)), c.choices_after);
        EXPECT_EQ(r16(head(4)), c.lost);
        EXPECT_EQ(r16(task() + 50), c.state);
        // The frame tail of the same call counts an armed pod's delay once.
        EXPECT_EQ(r16(head(432)), c.dead16 ? 7u : 287u);
        EXPECT_EQ(r16(head(434)), c.dead16 ? 0xFFFEu : 64u);
        EXPECT_EQ(r16(head(436)), c.dead17 ? 9u : 191u);
        EXPECT_EQ(r16(head(438)), c.dead17 ? 0xFFFEu : 64u);
    }
}

// Falling into pattern 0 with the choice count at 0 and offset 8: all four patterns, the
// offset steps to 4 and the cycle end waits.
TEST(LargeObjectEPatterns, WithoutChoicesTheOffsetStillSteps) {
    arrange(8, 0, 0);
    const std::vector<VxmRigCall> fire = salvo(0x035042, 0x40);
    EXPECT_EQ(fire.size(), 57u);
    EXPECT_EQ(r16(head(412)), 4u);
    EXPECT_EQ(r16(task() + 50), 2u);
}

TEST(LargeObjectEPatterns, TheTableEntriesAndTheTail) {
    const uint32_t entries[4] = {0x035032, 0x035036, 0x03503A, 0x03503E};
    const size_t calls[4] = {57, 41, 25, 9};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(enemy_translated(entries[i]));
        arrange(12, 2, 0);
        EXPECT_EQ(salvo(entries[i], 0x40).size(), calls[i]);
    }
    for (uint32_t e : {0x035042u, 0x035084u, 0x0350CAu, 0x035110u}) EXPECT_TRUE(enemy_translated(e));
    // The run ends in the frame tail: parts 12 to 21 drawn.
    arrange(12, 2, 0);
    salvo(0x035110, 0x40);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), ENEMY_SPRITE_BANK + 10 * 16);
}

// Pattern 3 with P = 0, then the bookkeeping without a cycle end, by hand: MOVE.L 20,
// BEQ 10; three groups MOVE.L #imm 12, TST.L 4, BEQ 10 (P = 0) and two MOVE.L 12 + ADD.L 8;
// nine bullets MOVE.W 4 + ADDQ 4 (eight of them) + JSR 20; SUBQ.W 16, BCC 10; and the
// tail's first steps before its first call: MOVE.W 12, BEQ 10, JSR 20.
TEST(LargeObjectEPatterns, PatternThreeCycles) {
    arrange(12, 2, 0);
    CPU.a[4] = kBlock;
    CPU.a[5] = task();
    CPU.a[6] = part(12);
    CPU.d[4] = 0x40;
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(0x035110), 0);
    uint64_t spent = CPU.cycles - t0;
    // Less the bullets and the frame tail (from the first entry after the run's last bullet).
    for (const VxmRigCall& k : vxm_rig_entry_log())
        if (k.address == kFire) spent -= k.cycles_out - k.cycles_in;
    uint64_t tail_from = 0;
    for (const VxmRigCall& k : vxm_rig_entry_log())
        if (k.address == kAddObj && !tail_from) tail_from = k.cycles_in;
    const uint64_t own = spent - (CPU.cycles - tail_from);
    EXPECT_EQ(own, 20u + 10 + 3 * (12 + 4 + 10) + 2 * (12 + 8) + 9 * 4 + 8 * 4 + 9 * 20 + 16 + 10 + 12 + 10 + 20u);
}
