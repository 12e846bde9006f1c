// Large object H's init and per-frame routine, run through the generic object task: the
// block, the body's tile blocks and the gauge; the start delay, the scrolling strip, the
// pulse, the wander and the turn, the activation, the hits and the defeat, the exhaust,
// the code frames, the staged parts, the shield and the call of the attack state.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = VXM_TEST_LARGE_H_KIND;
// kCodeEnd also serves as the base of the attack state table. Its five entries lie 4 bytes apart,
// at 0x03EB5A to 0x03EB6A, so the same address bounds the cycle counts and gives the call targets
// in the activation and attack state tests.
constexpr uint32_t kInit = 0x03E2E0, kUpdate = 0x03E6B4, kCodeEnd = 0x03EB5A;
// Entry addresses of routines that the init or the per-frame code calls. The tests look calls up
// by these addresses and then check the registers and return addresses recorded there.
constexpr uint32_t kPartSetup = 0x059F28, kRandom128 = 0x057EBA, kTileBlock = 0x057418, kSound = 0x06D8BE,
                   kVelocity = 0x0596C4, kDirToPoint = 0x059A64, kKillAward = 0x044010, kFade0C = 0x048F16;
constexpr uint32_t kExhaustType = 0xCE;
// x in the high word and y in the low one, both in 1/64 pixel: 0x2400 is 144 pixels and 0x1C00 is
// 112. Position checks on the long at part 0 + 6 compare against this packed form.
constexpr uint32_t kStart = 0x24001C00;
constexpr int kSlot = 9;
constexpr uint32_t kListA = 0x40C000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// The task record and its parts keep separate state. In the task lie the vitality (long at +22),
// the time limit (+26), the activation delay (+30), the attack state's offset (+34) and the shield
// count (+46). Part 2 mostly holds working words such as delays, strip offset and target, not a
// picture of its own.
uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }

// Sets up everything up to, but not including, the init, which runs in the first enemy_pass. The
// flags, the large word and the scroll get nonzero values on purpose, so the init test can tell a
// real clear from memory that was zero anyway. The count word 3 stands for four parts.
void arrange(uint32_t count_word = 3) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kUpdate);
    vxm_test_block_for_large_h_init(vxm_program_rom);
    vxm_test_template_for_large_h_init(vxm_program_rom);
    vxm_test_strip_tiles_for_large_h_update(vxm_program_rom);
    vxm_test_fades_for_large_h_update(vxm_program_rom);
    enemy_fake_objtab_type(kExhaustType);
    enemy_player(0, 0x3000, 0x2000);
    vxm_rig_w8(w_event_flags, 0x80);
    vxm_rig_w16(w_large_word0, 0x1234);
    vxm_rig_w16(w_scroll, 0x0155);
    // Pins the random sequence. A draw steps the index first and then reads, so the init's
    // direction comes from entry 0x41.
    vxm_rig_w16(w_random_index, 0x0040);
    // The last four bytes are the start position, 0x2400 and 0x1C00, the same value as kStart.
    enemy_task({kSlot, kKind, 0x00, 0, 0, 0, {0x24, 0x00, 0x1C, 0x00}});
}

// H after its init with the start and movement delays run out, not yet active, its target
// far away (so no frame draws a new one) and the motion frozen (so it stays where it is).
void alive() {
    // The init has to run before the words below are set, because it loads the task block and the
    // parts and would overwrite them.
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    vxm_rig_w16(part(2) + 22, 0);                 // start delay
    vxm_rig_w16(part(2) + 10, 0);                 // movement delay
    // Large enough that no test counts it down by accident. Tests that want H active write 1 or 0
    // here themselves.
    vxm_rig_w16(task() + 30, 0x7FFF);             // activation delay
    // Puts the target at x 0x4400 and the same y, 0x2000 away from H, well past the distance of
    // 0x800 below which a new one is drawn.
    vxm_rig_w32(part(2) + 26, kStart + 0x20000000);
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w16(w_fade, 0x0008);                  // a fade runs: no pulse
}

// Runs one task pass and reports an unexpected stop together with the address that had no
// translation. It returns a value, so it can use only the non-fatal EXPECT. Tests that expect a
// stop call enemy_pass directly.
EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

}  // namespace

TEST(LargeObjectH, InitLoadsTheBlockDrawsTheBodyAndShowsTheGauge) {
    arrange();
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    const uint32_t t = task(), p0 = part(0);
    // The template pointer ends behind four entries of 28 bytes, one for each part.
    EXPECT_EQ(r32(t + 54), H_TEMPLATE + 4 * 28);
    // 26 bytes are the six longs and the one word the init copies. They fill +22 to +47, from the
    // vitality up to and including the shield count.
    for (uint32_t i = 0; i < 26; ++i) EXPECT_EQ(r8(t + 22 + i), r8(H_BLOCK + i)) << i;
    // From 0x80, both changes show: bit 7 is cleared and bit 0 is set.
    EXPECT_EQ(r8(w_event_flags), 0x01u);
    EXPECT_EQ(r8(w_event_flags2) & 1, 1u);
    EXPECT_EQ(r16(w_large_word0), 0u);
    EXPECT_EQ(r16(w_scroll), 0u);
    EXPECT_EQ(r32(p0 + 6), kStart);
    EXPECT_EQ(r32(p0 + 90), kStart);
    EXPECT_EQ(r8(p0 + 27), enemy_random_tab128(0x41));
    // The first cell of the second block, the last of the first block's last column and
    // of the third block's second column.
    EXPECT_EQ(r32(0x50007C), 0x1900316Cu);
    // A map row is 128 bytes of 4-byte cells. 0x980 is 19 * 128, so row 19 and column 0; 0x9C8 is
    // 72 bytes further, column 18 of the same row.
    EXPECT_EQ(r32(0x500980), 0x190032D3u);
    EXPECT_EQ(r32(0x5009C8), 0x190032D3u);
    // The gauge starts at the full vitality, and 0x46000 / 0x5000 makes 14 units.
    EXPECT_EQ(r32(w_gauge_value), 0x46000u);
    EXPECT_EQ(r32(w_gauge_unit), 0x5000u);
    EXPECT_EQ(r32(p0 + 70), 0x46000u);
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x03E2EA});
    EXPECT_EQ(enemy_returns(p, kRandom128), std::vector<uint32_t>{0x03E320});
    EXPECT_EQ(enemy_returns(p, kTileBlock), (std::vector<uint32_t>{0x03E340, 0x03E34E, 0x03E360}));
    // The sound is the init's tail: its return goes to the generic task.
    const auto sound = enemy_calls(p, kSound);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(sound[0].d[0] & 0xFFFF, 0xE0u);
    EXPECT_TRUE(sound[0].ret < kInit || sound[0].ret >= kCodeEnd) << std::hex << sound[0].ret;
    // LEA 8, JSR 20, MOVE.L A0 16, BCLR and BSET 48, CLR.W 20, two LEA 16, six MOVE.L
    // (A0)+ 120, MOVE.W 12, JSR 20, MOVE.B 12, CLR.W 20, three LEA abs 36, two MOVE.L
    // #imm,D0 24, three MOVEQ 12, three JSR 60, two MOVE.L 16(A5) 56, BSET 24, two
    // MOVE.L #imm abs 56, MOVE.L #imm 24, MOVE.W #imm 8, JMP 12.
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, kCodeEnd, {kSound}), 624u);
}

// Four parts are enough: no warning, the task lives. (One fewer is the part-count guards'
// table.)
TEST(LargeObjectH, InitTakesFourParts) {
    arrange(3);
    enemy_record_warnings(true);
    const EnemyPass p = enemy_pass(kSlot);
    enemy_record_warnings(false);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_warnings().size(), 0u);
    EXPECT_NE(p.status, 0u);
    EXPECT_EQ(r32(task() + 22), 0x46000u);
}

TEST(LargeObjectH, TheStartDelayOnlyCounts) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    // A delay of 2 costs two whole frames: 2 to 1, then 1 to 0, each ending right after the count.
    // Only the third frame, which finds 0, gets any further.
    vxm_rig_w16(part(2) + 22, 2);
    vxm_rig_w16(w_scroll_frac, 0x1000);
    for (uint32_t left : {1u, 0u}) {
        const EnemyPass p = frame();
        EXPECT_EQ(r16(part(2) + 22), left);
        EXPECT_EQ(r16(w_scroll_frac), 0x1000u);
        // The strip countdown keeps its value of 1 from the init, so the first frame after the
        // delay draws a strip at once.
        EXPECT_EQ(r16(part(2) + 20), 1u);
        EXPECT_TRUE(p.staging_a.empty());
        // TST.B 12, BMI.W not taken 12, TST.W 12, BEQ.S not taken 8, SUBQ.W 16, RTS 16.
        EXPECT_EQ(enemy_own_cycles(p, kUpdate, kInit, kCodeEnd), 76u);
    }
    // The first frame past the delay moves layer 0 by -0x100, from 0x1000 to 0x0F00.
    frame();
    EXPECT_EQ(r16(w_scroll_frac), 0x0F00u);
}

TEST(LargeObjectH, TheStripRedrawsEveryEighthFrameAndLayerZeroScrolls) {
    alive();
    vxm_rig_w16(w_scroll_frac, 0);
    // 18 strips: the offsets run 124, 116, ... 4 and start again, the table indexes 16,
    // 14, ... 0 and start again, each strip two columns of 20 cells.
    int frames = 0;
    // The offset repeats after 16 strips and the table index after 9, so 18 strips take both
    // through their restart at different times. Strip 9 has offset 52 with index 16 again, strip
    // 16 has offset 124 again with index 2.
    for (uint32_t k = 0; k < 18; ++k) {
        const uint32_t off = 124 - 8 * (k % 16), index = 16 - 2 * (k % 9);
        SCOPED_TRACE(k);
        ASSERT_EQ(r16(part(2) + 16), off);
        ASSERT_EQ(r16(part(2) + 18), index);
        // The countdown is set to 8 by a draw, so seven frames pass idle and the eighth draws. The
        // first strip has no wait because the init leaves the countdown at 1. Clearing the next
        // strip's first cell before each idle frame shows that nothing is drawn there early.
        for (int wait = 0; wait < (k ? 7 : 0); ++wait) {
            vxm_rig_w32(0x500000 + off, 0);
            frame();
            ++frames;
            EXPECT_EQ(r32(0x500000 + off), 0u);
            EXPECT_EQ(r16(part(2) + 16), off);
        }
        frame();
        ++frames;
        // The index steps by 2 because the table holds words, while a strip takes 40 tiles, 20 for
        // each column. Index 16 is thus strip 8, which starts 320 tiles in.
        const uint32_t tile = VXM_TEST_LARGE_H_STRIP_TILE + 40 * (index / 2);
        // The second column lies one cell to the left of the first, hence the minus 4, and rows
        // are 128 bytes apart.
        for (uint32_t c = 0; c < 2; ++c)
            for (uint32_t row = 0; row < 20; ++row)
                EXPECT_EQ(r32(0x500000 + off - 4 * c + 128 * row), 0x19000000u | (tile + 20 * c + row)) << c << " " << row;
        EXPECT_EQ(r16(part(2) + 20), 8u);
    }
    // One frame for the first strip and eight for each of the other 17 make 137 frames. Layer 0
    // scrolls in all of them, drawing or not: -0x100 * 137 leaves 0x7700 in the word.
    EXPECT_EQ(r16(w_scroll_frac), (uint32_t)(-256 * frames) & 0xFFFF);
}

TEST(LargeObjectH, TheStripWrapsInsideTheMap) {
    // A strip whose offset lies near the map's end goes on at its start; its second column
    // stays in the first one's 256-byte unit.
    alive();
    // The map is 0x4000 bytes long, so from 0x3F00 only two rows fit before the end, at 0x3F00 and
    // 0x3F80. The third goes to 0x0000.
    vxm_rig_w16(part(2) + 16, 0x3F00);
    frame();
    EXPECT_EQ(r32(0x503F00), 0x19000000u | (VXM_TEST_LARGE_H_STRIP_TILE + 40 * 8));
    EXPECT_EQ(r32(0x503F80), 0x19000000u | (VXM_TEST_LARGE_H_STRIP_TILE + 40 * 8 + 1));
    EXPECT_EQ(r32(0x500000), 0x19000000u | (VXM_TEST_LARGE_H_STRIP_TILE + 40 * 8 + 2));
    // The step to the second column changes only the low byte: 0x00 - 4 gives 0xFC, so 0x3FFC and
    // not 0x3EFC. One row further down is 0x407C, which wraps to 0x007C.
    EXPECT_EQ(r32(0x503FFC), 0x19000000u | (VXM_TEST_LARGE_H_STRIP_TILE + 40 * 8 + 20));
    EXPECT_EQ(r32(0x50007C), 0x19000000u | (VXM_TEST_LARGE_H_STRIP_TILE + 40 * 8 + 21));
    // The step to the next strip, unlike the one to the second column, is a subtraction on the
    // whole word and does leave the 256-byte unit: 0x3F00 - 8 = 0x3EF8.
    EXPECT_EQ(r16(part(2) + 16), 0x3EF8u);
}

TEST(LargeObjectH, ThePulseAlternatesItsSourcesWhenNoFadeRuns) {
    alive();
    struct Case {
        uint16_t fade, delay;
        uint32_t source;   // 0: no new pulse
    };
    // The rows share one H, so their order matters. A running fade or a movement delay blocks the
    // pulse without using up a turn: B, blocked, A, blocked, B.
    const Case cases[] = {{0, 0, H_PULSE_B}, {0x0004, 0, 0}, {0, 0, H_PULSE_A}, {0, 3, 0}, {0, 0, H_PULSE_B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        vxm_rig_w16(w_fade, c.fade);
        // A marker in the source pointer; if it is still there after the frame, no pulse was
        // started.
        vxm_rig_w32(w_fade + 66, 0x00ABCDEF);
        vxm_rig_w16(part(2) + 10, c.delay);
        frame();
        if (c.source == 0) {
            EXPECT_EQ(r16(w_fade), c.fade);
            EXPECT_EQ(r32(w_fade + 66), 0x00ABCDEFu);
            continue;
        }
        EXPECT_EQ(r32(w_fade), 0x00040000u);
        EXPECT_EQ(r32(w_fade + 66), c.source);
        EXPECT_EQ(r16(w_fade + 70), 0u);
        // After a zero word at +70 follow 32 words that grow by 0xF8, from 0x00F8 up to 0x1F00.
        for (uint32_t k = 1; k <= 32; ++k) EXPECT_EQ(r16(w_fade + 70 + 2 * k), 0xF8 * k) << k;
    }
}

TEST(LargeObjectH, MovesUnlessTheGameIsFrozen) {
    for (uint32_t freeze : {0u, 1u}) {
        SCOPED_TRACE(freeze);
        alive();
        vxm_rig_w16(w_motion_freeze, freeze);
        vxm_rig_w8(part(0) + 26, 12);
        // Only the low six bits are the direction, so 0x45 must reach the velocity routine as 5.
        vxm_rig_w8(part(0) + 27, 0x45);
        CPU.d[0] = 12;
        CPU.d[1] = 5;
        // The expected step comes from the velocity routine itself, called with speed 12 and
        // direction 5. The test therefore checks how H uses the result and does not repeat the
        // velocity table.
        ASSERT_EQ(vxm_rig_call(kVelocity), 0);
        const uint32_t vx = CPU.d[2], vy = CPU.d[3];
        const EnemyPass p = frame();
        const uint32_t dx = freeze ? 0 : vx, dy = freeze ? 0 : vy;
        EXPECT_EQ(r16(part(0) + 6), (0x2400 + dx) & 0xFFFF);
        EXPECT_EQ(r16(part(0) + 8), (0x1C00 + dy) & 0xFFFF);
        const auto calls = enemy_calls(p, kVelocity);
        ASSERT_EQ(calls.size(), freeze ? 0u : 1u);
        if (!freeze) {
            EXPECT_EQ(calls[0].d[0], 12u);
            EXPECT_EQ(calls[0].d[1] & 0xFF, 5u);
        }
    }
}

TEST(LargeObjectH, ANearTargetGivesWayToARandomOneAndANewSpeed) {
    struct Case {
        int16_t dx, dy;        // target - position
        uint8_t speed, r;      // the speed before and the tab64a byte drawn
        bool fresh;
        uint8_t speed_after;
    };
    // The distance counts half of the smaller part, and the limit 0x800 is itself no longer near:
    // 0x600 + 0x3FE / 2 = 0x7FF draws a new target, 0x600 + 0x400 / 2 = 0x800 does not. The new
    // speed is the old one plus twice the drawn byte, kept to 8 bits and then held between 8 and
    // 20: 8 + 2 * 3 = 14, while 9 + 2 * 0x7E = 0x105 becomes 5 and is raised to 8.
    const Case cases[] = {
        {0x07FF, 0, 8, 0x78, true, 20},        // s 0xF8: above 20 (unsigned)
        {0x0800, 0, 8, 0x78, false, 8},
        {-0x0600, 0x03FE, 9, 0x7E, true, 8},   // s 5
        {0x0600, -0x0400, 8, 3, false, 8},     // 0x600 + 0x200
        {0, -0x07FF, 8, 3, true, 14},
        {0x0100, 0x0100, 8, 6, true, 20},
        {0x0100, 0x0100, 7, 0, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
        alive();
        const uint32_t tx = (0x2400 + c.dx) & 0xFFFF, ty = (0x1C00 + c.dy) & 0xFFFF;
        vxm_rig_w16(part(2) + 26, tx);
        vxm_rig_w16(part(2) + 28, ty);
        vxm_rig_w8(part(0) + 26, c.speed);
        vxm_rig_w16(w_random_index, 0x0120);
        // The speed is the third draw after index 0x120, so its table entry is 0x23. Poking that
        // byte lets each row choose the value.
        vxm_test_rom_poke8(RANDOM_TAB64A + (0x23 & 63), c.r);
        const EnemyPass p = frame();
        if (!c.fresh) {
            EXPECT_EQ(r16(part(2) + 26), tx);
            EXPECT_EQ(r16(part(2) + 28), ty);
            EXPECT_EQ(r8(part(0) + 26), c.speed);
            EXPECT_EQ(r16(w_random_index), 0x0120u);
        } else {
            // The order of the draws is fixed: y takes word 0x21, x takes word 0x22 and the speed
            // takes 0x23. x uses half of its signed word around 0x4200, y the whole word around
            // 0x1E00.
            EXPECT_EQ(r16(part(2) + 28), (enemy_random_word(0x21) + 0x1E00) & 0xFFFF);
            EXPECT_EQ(r16(part(2) + 26), (uint32_t)(((int16_t)enemy_random_word(0x22) >> 1) + 0x4200) & 0xFFFF);
            EXPECT_EQ(r8(part(0) + 26), c.speed_after);
            EXPECT_EQ(r16(w_random_index), 0x0123u);
        }
        // The turn aims at the target loaded before the draw.
        const auto aims = enemy_calls(p, kDirToPoint);
        ASSERT_EQ(aims.size(), 1u);
        EXPECT_EQ(aims[0].d[2], (uint32_t)(int32_t)(int16_t)tx);
        EXPECT_EQ(aims[0].d[3], (uint32_t)(int32_t)(int16_t)ty);
        EXPECT_EQ(aims[0].a[6], part(0));
    }
}

TEST(LargeObjectH, TurnsTwoStepsTowardsTheTarget) {
    alive();
    CPU.a[6] = part(0);
    CPU.d[2] = 0x4400;
    CPU.d[3] = 0x1C00;
    // Asks the direction routine itself for the heading from part 0 to the target that each case
    // below sets. The cases are then written relative to d, whatever its value.
    ASSERT_EQ(vxm_rig_call(kDirToPoint), 0);
    const uint32_t d = CPU.d[1] & 63;
    struct Case {
        uint32_t cur, want;
    };
    // A turn is always two steps unless the heading already fits, so one step off overshoots to
    // the other side: d - 1 becomes d + 1. 31 steps below, the short way is up; at exactly 32,
    // where both ways are equal, it turns down. The top two bits of the stored byte are ignored
    // and come back clear.
    const Case cases[] = {
        {d, d}, {d | 0xC0, d}, {(d - 1) & 63, (d + 1) & 63}, {(d + 1) & 63, (d - 1) & 63},
        {(d - 31) & 63, (d - 29) & 63}, {(d - 32) & 63, (d - 34) & 63}, {((d + 5) & 63) | 0x40, (d + 3) & 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cur);
        alive();
        vxm_rig_w32(part(2) + 26, 0x44001C00);
        vxm_rig_w8(part(0) + 27, c.cur);
        frame();
        EXPECT_EQ(r8(part(0) + 27), c.want);
    }
}

TEST(LargeObjectH, TheMovementDelaySkipsPulseMoveWanderAndTurn) {
    alive();
    // Everything else that could hold these steps back is removed: no freeze, no fade, and a
    // target at H's own place, which would otherwise be replaced at once. Only the movement delay
    // is left to explain that nothing happens.
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w16(w_fade, 0);
    vxm_rig_w16(part(2) + 10, 2);
    vxm_rig_w32(part(2) + 26, kStart);
    vxm_rig_w8(part(0) + 27, 0x10);
    const EnemyPass p = frame();
    EXPECT_EQ(r16(part(2) + 10), 1u);
    EXPECT_EQ(r16(w_fade), 0u);
    EXPECT_EQ(r32(part(0) + 6), kStart);
    EXPECT_EQ(r32(part(2) + 26), kStart);
    EXPECT_EQ(r8(part(0) + 27), 0x10u);
    EXPECT_EQ(enemy_calls(p, kVelocity).size() + enemy_calls(p, kDirToPoint).size(), 0u);
}

TEST(LargeObjectH, ActivationMakesThePartsHittableAndLeavesATrail) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        alive();
        vxm_rig_w16(task() + 30, 1);
        vxm_rig_w32(w_trail_requests, 0x12345678);
        // Entry 0 is taken in both runs. The other 14 are either all free or all taken, so the
        // request must go to entry 1 or nowhere.
        for (uint32_t e = 1; e < 15; ++e) vxm_rig_w32(w_trail_requests + 8 * e, full ? 0x1000 + e : 0);
        vxm_rig_w8(w_event_flags, 0x01);
        const EnemyPass p = frame();
        // Active at once: the same frame calls the attack state.
        EXPECT_EQ(enemy_returns(p, 0x03EB5A), std::vector<uint32_t>{0x03EAEA});
        EXPECT_EQ(r16(task() + 30), 0u);
        EXPECT_EQ(r8(w_event_flags), 0x05u);
        EXPECT_EQ(r8(part(0)), 0xE1u);
        EXPECT_EQ(r8(part(1)), 0xE1u);
        EXPECT_EQ(r32(w_trail_requests), 0x12345678u);
        // Without a free entry the request is dropped and no other one is overwritten, while the
        // activation checked above goes ahead all the same.
        if (full) {
            for (uint32_t e = 1; e < 15; ++e) EXPECT_EQ(r32(w_trail_requests + 8 * e), 0x1000 + e);
        } else {
            EXPECT_EQ(r32(w_trail_requests + 8), part(0));
            // 0xFA00 is -0x600 as a signed word, 24 pixels to the left.
            EXPECT_EQ(r16(w_trail_requests + 12), 0xFA00u);
            EXPECT_EQ(r32(w_trail_requests + 16), 0u);
        }
    }
}

TEST(LargeObjectH, HitsCostVitalityUnlessTheyAreHarmless) {
    struct Case {
        const char* name;
        uint8_t mark0, mark2;
        uint16_t hp0, hp1;
        uint16_t hold, cancel, shield;
        uint8_t attr;
        uint32_t vitality;     // afterwards
        uint16_t shield_after;
        uint8_t attr_after;
    };
    // Damage is what the two hit counters have lost from 0x7FFF, added together: 7 + 15 = 22 in
    // the third row. The colour alternates on a harmful hit, 0x12 going to 0x3E and anything else
    // here to 0x12. A cancel object renews the shield count, which stands at 39 after the same
    // frame.
    const Case cases[] = {
        {"hp0 0x7FF0", 0x10, 0, 0x7FF0, 0x7FFF, 0, 0, 0, 0x3E, 0x40000 - 15, 0, 0x12},
        {"hp1 0x7FF0, part 2 marked", 0, 0x08, 0x7FFF, 0x7FF0, 0, 0, 0, 0x12, 0x40000 - 15, 0, 0x3E},
        {"both, the blink colour", 0x14, 0, 0x7FF8, 0x7FF0, 0, 0, 0, 0x10, 0x40000 - 22, 0, 0x12},
        {"hold", 0x10, 0, 0x7FF0, 0x7FFF, 1, 0, 0, 0x12, 0x44000, 0, 0x3E},
        {"cancel object", 0x10, 0, 0x7FF0, 0x7FFF, 0, 0x8000, 0, 0x12, 0x44000, 39, 0x3E},
        {"shield", 0x10, 0, 0x7FF0, 0x7FFF, 0, 0, 5, 0x12, 0x44000, 4, 0x3E},
        {"no mark", 0, 0, 0x7FF0, 0x7FFF, 0, 0, 0, 0x12, 0x40000, 0, 0x3E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alive();
        vxm_rig_w32(task() + 22, 0x40000);
        // This copy of the vitality differs from the task's so that its use shows. A harmless hit
        // puts the copy back into the task, giving 0x44000; with no hit, the task's 0x40000 is
        // kept and copied here instead.
        vxm_rig_w32(part(2) + 6, 0x44000);
        // The two low bits are no hit marks and must survive, as must bit 6 of part 1. Hits are
        // read from the marks of parts 0 and 2.
        vxm_rig_w8(part(0), 0x80 | c.mark0 | 0x03);
        vxm_rig_w8(part(1), 0x80 | 0x40);
        vxm_rig_w8(part(2), 0x80 | c.mark2);
        vxm_rig_w16(part(0) + 24, c.hp0);
        vxm_rig_w16(part(1) + 24, c.hp1);
        vxm_rig_w16(w_bullet_hold, c.hold);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel);
        vxm_rig_w16(task() + 46, c.shield);
        vxm_rig_w8(part(0) + 2, c.attr);
        const EnemyPass p = frame();
        const bool marked = (c.mark0 | c.mark2) != 0;
        const bool harms = marked && !c.hold && !c.cancel && !c.shield;
        EXPECT_EQ(r32(task() + 22), c.vitality);
        EXPECT_EQ(r32(part(2) + 6), c.vitality);
        EXPECT_EQ(r32(w_gauge_value), c.vitality);
        EXPECT_EQ(r16(task() + 46), c.shield_after);
        EXPECT_EQ(r8(part(0) + 2), c.attr_after);
        EXPECT_EQ(r8(part(1) + 2), c.attr_after);
        EXPECT_EQ(r8(part(0)), 0x83u);
        EXPECT_EQ(r8(part(1)), 0xC0u);
        EXPECT_EQ(r8(part(2)), 0x80u);
        // Any marked hit refills both counters to 0x7FFF, even a harmless one, so its damage
        // cannot be charged on a later frame. Without a mark, neither counter is read or refilled.
        EXPECT_EQ(r16(part(0) + 24), marked ? 0x7FFFu : c.hp0);
        EXPECT_EQ(r16(part(1) + 24), marked ? 0x7FFFu : c.hp1);
        const auto awards = enemy_calls(p, kKillAward);
        ASSERT_EQ(awards.size(), harms ? 1u : 0u);
        if (harms) {
            EXPECT_EQ(awards[0].a[6], part(0));
            EXPECT_EQ(awards[0].d[0], 0xFFFFFFE3u);
            // The marks of parts 0 and 2 are merged before the award, so it does not matter which
            // of them was hit.
            EXPECT_EQ(awards[0].d[1] & 0xFFFF, (uint32_t)(c.mark0 | c.mark2));
            EXPECT_EQ(awards[0].ret, 0x03E8FCu);
        }
    }
}

TEST(LargeObjectH, BelowTheWeakMarkItBlinksAndHoldsTheLastAttackState) {
    struct Case {
        uint32_t vitality;
        uint16_t frame;
        uint8_t attr;
        uint16_t state;
    };
    // The limit is exclusive, and 0x1C000 is two fifths of the starting vitality. Below it, bit 1
    // of the frame count picks the colour, two frames each: 0x10 and 0x11 give 0x10, 0x12 gives
    // 0x3E. A negative vitality does not count as low and leaves both colour and state alone.
    const Case cases[] = {
        {0x1BFFF, 0x0010, 0x10, 16}, {0x1BFFF, 0x0011, 0x10, 16}, {0x1BFFF, 0x0012, 0x3E, 16},
        {0x1C000, 0x0010, 0x3E, 8},  {0xFFFFFF00, 0x0010, 0x3E, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vitality << " " << c.frame);
        alive();
        vxm_rig_w32(task() + 22, c.vitality);
        // Offset 8 is a state other than the last one, so a forced change to 16, the fifth table
        // entry, is visible.
        vxm_rig_w16(task() + 34, 8);
        vxm_rig_w16(w_frame_count, c.frame);
        frame();
        EXPECT_EQ(r8(part(0) + 2), c.attr);
        EXPECT_EQ(r8(part(1) + 2), c.attr);
        EXPECT_EQ(r16(task() + 34), c.state);
        EXPECT_EQ(r32(w_gauge_value), c.vitality);
    }
}

TEST(LargeObjectH, KilledOrTimedOutWithAPlayerAliveItIsDestroyed) {
    struct Case {
        const char* name;
        bool kill, player;
        uint32_t vitality, gauge;
        uint16_t low;          // the word +24 afterwards
    };
    // Killed: 5 - 15 = -10, or 0xFFFFFFF6. Timed out: the vitality is set to -128. With no player
    // alive only the low word is replaced, by 200 or 180, and the high word stays: 0xFFFF00C8
    // after a kill, 0x000000B4 after a timeout from 0x4000.
    const Case cases[] = {
        {"killed", true, true, 0xFFFFFFF6, 0xFFFFFFF6, 0xFFF6},
        {"timed out", false, true, 0xFFFFFF80, 0xFFFFFF80, 0xFF80},
        {"killed, nobody alive", true, false, 0xFFFF00C8, 0xFFFF00C8, 200},
        {"timed out, nobody alive", false, false, 0x000000B4, 0x000000B4, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alive();
        vxm_rig_w16(w_motion_freeze, 0);
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w8(w_player1 + 62, 0);
        vxm_rig_w32(task() + 22, c.kill ? 5 : 0x4000);
        // A limit of 1 runs out in this very frame; 0x0100 leaves the kill as the only cause.
        vxm_rig_w16(task() + 26, c.kill ? 0x0100 : 1);
        vxm_rig_w8(part(0), c.kill ? 0x90 : 0x88);
        vxm_rig_w16(part(0) + 24, 0x7FF0);
        vxm_rig_w32(w_bonus_amount, 0x11111111);
        vxm_rig_w8(w_event_flags, 0x05);
        vxm_rig_w32(w_fade, 0x00040000);
        const EnemyPass p = frame();
        const bool destroyed = c.player;
        EXPECT_EQ(r32(task() + 22), c.vitality);
        EXPECT_EQ(r32(w_gauge_value), c.gauge);
        EXPECT_EQ(r16(task() + 24), c.low);
        // The bonus is for a kill only. A timeout destroys H just the same but leaves the amount
        // as it was.
        EXPECT_EQ(r32(w_bonus_amount), destroyed && c.kill ? 0x00500000u : 0x11111111u);
        EXPECT_EQ(r8(part(0) + 1), destroyed ? 0x80u : 0x00u);
        if (destroyed) {
            EXPECT_EQ(r8(part(0)), 0x80u);
            EXPECT_EQ(r8(part(1)), 0x80u);
            EXPECT_EQ(r8(w_event_flags), 0xC5u);
            EXPECT_EQ(r8(w_player1 + 62), 0xFFu);
            // The defeat fade in place of the running one.
            EXPECT_EQ(r32(w_fade), 0x000C0000u);
            EXPECT_EQ(r32(w_fade + 66), H_DEFEAT_FADE);
            EXPECT_EQ(enemy_returns(p, kFade0C), std::vector<uint32_t>{0x03E9AC});
        } else {
            // Timed out, the hit stays unread; killed, it was taken.
            EXPECT_EQ(r8(part(0)), c.kill ? 0x80u : 0x88u);
            EXPECT_EQ(r8(w_event_flags), 0x05u);
            EXPECT_EQ(r32(w_fade), 0x00040000u);
            EXPECT_EQ(enemy_calls(p, kFade0C).size(), 0u);
        }
        if (!c.kill) {
            EXPECT_EQ(r16(part(0) + 24), 0x7FF0u);
        }
    }
}

TEST(LargeObjectH, ThrowsExhaustEverySecondFrame) {
    alive();
    // At 0 the countdown throws and goes back to 1, and the next frame only counts it down again.
    // Five frames therefore throw on the first, third and fifth.
    vxm_rig_w16(part(1) + 28, 0);
    vxm_rig_w16(w_random_index, 0x0050);
    std::vector<size_t> spawned;
    for (int f = 0; f < 5; ++f) {
        frame();
        spawned.push_back(enemy_started().size());
    }
    EXPECT_EQ(spawned, (std::vector<size_t>{1, 1, 2, 2, 3}));
    ASSERT_FALSE(enemy_started().empty());
    const EnemyStarted& s = enemy_started()[0];
    EXPECT_EQ(s.kind, kExhaustType);
    EXPECT_EQ(r32(s.record + 60), 0x00CE0000u);
    // 24 pixels behind part 0, scattered by the next two random words (an eighth each).
    const uint32_t x = (0x2400 - 0x600 + ((int16_t)enemy_random_word(0x52) >> 3)) & 0xFFFF;
    const uint32_t y = (0x1C00 + ((int16_t)enemy_random_word(0x51) >> 3)) & 0xFFFF;
    // Puts the position together from bytes 16 to 19 of the new task's block, high byte first, in
    // the same x and y layout as kStart.
    const uint32_t at = (uint32_t)s.block[16] << 24 | (uint32_t)s.block[17] << 16 | (uint32_t)s.block[18] << 8 | s.block[19];
    EXPECT_EQ(at, x << 16 | y);

    // A full object table takes none; the countdown still goes back to 1.
    alive();
    vxm_rig_w16(part(1) + 28, 0);
    // Marks all 60 records of 64 bytes as in use, so the spawn finds no free one.
    for (uint32_t r = 0; r < 60; ++r) vxm_rig_w16(w_object_table + 64 * r, 0x8000);
    frame();
    EXPECT_TRUE(enemy_started().empty());
    EXPECT_EQ(r16(part(1) + 28), 1u);
}

TEST(LargeObjectH, StepsItsCodesEveryThirdFrameAndStagesBothSprites) {
    alive();
    // Each picture is held for three frames, but the first shows for only two here because its
    // countdown is already under way. Part 0 steps by 8 and part 1 by 9 through four codes, and
    // the twelfth frame is back at the first.
    const uint16_t want[][2] = {{0xC40D, 0xC42D}, {0xC40D, 0xC42D}, {0xC415, 0xC436}, {0xC415, 0xC436},
                                {0xC415, 0xC436}, {0xC41D, 0xC43F}, {0xC41D, 0xC43F}, {0xC41D, 0xC43F},
                                {0xC425, 0xC448}, {0xC425, 0xC448}, {0xC425, 0xC448}, {0xC40D, 0xC42D}};
    for (const auto& w : want) {
        const EnemyPass p = frame();
        EXPECT_EQ(r16(part(0) + 4), w[0]);
        EXPECT_EQ(r16(part(1) + 4), w[1]);
        ASSERT_EQ(p.staging_a.size(), 2u);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(p.staging_a[(size_t)n].w[0], 0x8000u);
            // A staged entry is 16 bytes: the word 0x8000, then bytes 2 to 15 of the part
            // unchanged.
            for (int i = 1; i < 8; ++i) EXPECT_EQ(p.staging_a[(size_t)n].w[i], r16(part(n) + 2 * (uint32_t)i)) << n << " " << i;
        }
        // Two entries move the pointer by 32 bytes, and the word it then points at is zero, which
        // ends the list.
        EXPECT_EQ(r32(w_stage_ptr_a), kListA + 32);
        EXPECT_EQ(r16(kListA + 32), 0u);
    }
}

namespace {

// One direct call of the per-frame routine of an H prepared by `prepare`, with staging
// list A's pointer and the sprite pointer at the given places: its cycles.
template <typename F>
uint64_t direct_frame(F prepare, uint32_t stage_a, uint32_t sprites) {
    // The routine is called directly, not through the task, so that the list pointers set here are
    // the ones it sees. That means loading the registers it expects: A5 with the task and A6 with
    // part 0.
    alive();
    prepare();
    vxm_rig_w32(w_stage_ptr_a, stage_a);
    vxm_rig_w32(w_sprite_ptr, sprites);
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    const uint64_t t0 = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(kUpdate), 0) << std::hex << vxm_untraced_target;
    return CPU.cycles - t0;
}

}  // namespace

TEST(LargeObjectH, AFullListTakesNothingAtTheSameCycles) {
    alive();
    const uint32_t bank = r32(w_sprite_base);
    const uint32_t full_a = kListA + 0x1FF0, full_sprites = bank + 0x4000;
    struct Case {
        const char* name;
        uint16_t frame;
        uint8_t flip;
    };
    // The parts alone (no shield), the shield's staged sprite, its sprite-list sprite.
    const Case cases[] = {{"parts", 0x0010, 0}, {"staged shield", 0x0011, 0}, {"listed shield", 0x0011, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Off for the run with room and on for the full one. The pattern covers 0x30 bytes, enough
        // for the three entries a frame can stage, so a single stray write would show.
        bool mark = false;
        const auto prepare = [&] {
            if (mark)
                for (uint32_t a = full_a; a < full_a + 0x30; a += 2) vxm_rig_w16(a, 0xEEEE);
            vxm_rig_w16(w_frame_count, c.frame);
            // The hold word follows the low bit of the frame count, so the even frame 0x0010 has
            // no shield and the odd 0x0011 has one.
            vxm_rig_w16(w_bullet_hold, c.frame & 1);
            vxm_rig_w8(part(0) + 31, c.flip);
        };
        const uint64_t room = direct_frame(prepare, kListA, bank);
        mark = true;
        // Only the list under test is full. For the listed shield the parts still find room in
        // staging list A, so a difference in cycles can come only from the sprite list.
        const bool staged_full = c.flip == 0;
        const uint64_t none = direct_frame(prepare, staged_full ? full_a : kListA, staged_full ? bank : full_sprites);
        EXPECT_EQ(none, room);
        if (staged_full) {
            EXPECT_EQ(r32(w_stage_ptr_a), full_a);
            for (uint32_t a = full_a; a < full_a + 0x30; a += 2) EXPECT_EQ(r16(a), 0xEEEEu) << std::hex << a;
        } else {
            EXPECT_EQ(r32(w_sprite_ptr), full_sprites);
        }
    }
}

// The shield's second sprite shifts its position words unsigned: part 0 at x 0x1000 and
// y 0x0800 gives 0x1000 - 0x1200 = 0xFE00, 0x03F8 in pixels, and 0x0800 - 0x0C00 = 0xFC00,
// 0x03F0 (a signed shift would give 0xFFF8 and 0xFFF0).
TEST(LargeObjectH, TheShieldsSecondSpriteShiftsTopOfRangePositionsUnsigned) {
    alive();
    vxm_rig_w16(w_bullet_hold, 1);
    vxm_rig_w16(w_frame_count, 0x0011);
    frame();   // the first sprite, staged
    frame();   // an even frame: none
    vxm_rig_w32(part(0) + 6, 0x10000800);
    const EnemyPass p = frame();
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[0], 0x1430u);
    EXPECT_EQ(p.sprites[0].w[2], 0x03F8u);
    EXPECT_EQ(p.sprites[0].w[3], 0x03F0u);
}

TEST(LargeObjectH, TheShieldShowsOnOddFramesWhileHitsAreHarmless) {
    alive();
    vxm_rig_w16(w_bullet_hold, 1);
    vxm_rig_w16(w_frame_count, 0x0011);
    vxm_rig_w16(part(2) + 2, 0xC5AD);
    EnemyPass p = frame();
    // The first of the two: staged after the parts, in 1/64 pixel.
    ASSERT_EQ(p.staging_a.size(), 3u);
    // x is 0x2400 - 0x1200 = 0x1200 and y is 0x1C00 - 0x0C00 = 0x1000, both left in 1/64 pixel.
    const uint16_t staged[8] = {0x8000, 0x1430, 0xC5AD, 0x1200, 0x1000, 0x0606, 0, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_a[2].w[i], staged[i]) << i;
    EXPECT_EQ(r32(w_stage_ptr_a), kListA + 48);
    // 0xC5AD is the last code of the first sprite. 0xC4B1 lies 252 below, seven steps of 36, so
    // the cycle has eight codes.
    EXPECT_EQ(r16(part(2) + 2), 0xC4B1u);
    EXPECT_TRUE(p.sprites.empty());
    // Even frame: none.
    p = frame();
    EXPECT_EQ(p.staging_a.size(), 2u);
    EXPECT_TRUE(p.sprites.empty());
    // The second: a sprite in pixels, its last six bytes unwritten.
    vxm_rig_w16(part(2) + 4, 0xC6CD);
    // A marker across the end of the sixth word and the start of the seventh; finding 0x1234 there
    // afterwards shows that the entry stops after ten bytes.
    vxm_rig_w32(ENEMY_SPRITE_BANK + 10, 0x12345678);
    p = frame();
    EXPECT_EQ(p.staging_a.size(), 2u);
    ASSERT_EQ(p.sprites.size(), 1u);
    // The same place as the staged sprite but in whole pixels: 0x1200 / 64 = 0x48 and 0x1000 / 64
    // = 0x40.
    const uint16_t listed[6] = {0x1430, 0xC6CD, 0x0048, 0x0040, 0x0606, 0x1234};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.sprites[0].w[i], listed[i]) << i;
    // The second sprite has its own cycle, which starts at 0xC5D1, one step of 36 behind the first
    // one's last code.
    EXPECT_EQ(r16(part(2) + 4), 0xC5D1u);
    // Steps of 36 from there.
    p = frame();
    p = frame();
    EXPECT_EQ(p.staging_a[2].w[2], 0xC4B1u);
    EXPECT_EQ(r16(part(2) + 2), 0xC4D5u);
    // The shield does not depend on the bullet hold alone: a cancel object or a running shield
    // count brings it up as well.
    for (uint32_t source : {w_bullet_cancel_obj, task() + 46}) {
        alive();
        vxm_rig_w16(w_frame_count, 0x0011);
        vxm_rig_w16(source, source == w_bullet_cancel_obj ? 0x8000 : 3);
        p = frame();
        EXPECT_EQ(p.staging_a.size(), 3u) << std::hex << source;
    }
}

TEST(LargeObjectH, OnceActiveItCallsTheAttackStateOfItsOffset) {
    for (uint32_t off : {0u, 4u, 8u, 12u, 16u, 20u}) {
        SCOPED_TRACE(off);
        alive();
        vxm_rig_w16(task() + 30, 0);
        // The offset is kept as given because alive() leaves the full vitality. Below 0x1C000 it
        // would be replaced by 16.
        vxm_rig_w16(task() + 34, off);
        // enemy_pass is used here and not frame(), since offset 20 is expected to stop. It leads
        // to 0x03EB5A + 20 = 0x03EB6E, with the return address still on top of the stack.
        const EnemyPass p = enemy_pass(kSlot);
        if (off == 20) {
            // Behind the table's five entries lies no routine.
            EXPECT_EQ(p.stop, VXM_STOP_UNTRACED);
            EXPECT_EQ(vxm_untraced_target, 0x03EB6Eu);
            EXPECT_EQ(r32(CPU.a[7]), 0x03EAEAu);
            continue;
        }
        ASSERT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
        const auto calls = enemy_calls(p, 0x03EB5A + off);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].ret, 0x03EAEAu);
        // What a state may rely on when it starts: A4 is part 0, A6 is part 2, where the working
        // words are, and the low word of D0 is the offset.
        EXPECT_EQ(calls[0].a[4], part(0));
        EXPECT_EQ(calls[0].a[6], part(2));
        EXPECT_EQ(calls[0].d[0] & 0xFFFF, off);
    }
    // Not yet active: no state runs.
    alive();
    const EnemyPass p = frame();
    for (uint32_t off = 0; off < 20; off += 4) EXPECT_TRUE(enemy_calls(p, 0x03EB5A + off).empty());
}

// Destroyed, the entry's first test goes back to the wreck's code in front of it (a check
// point): the start delay is not counted, the wreck's strip scrolls layer 0.
TEST(LargeObjectH, DestroyedItLeavesTheAlivePathAtOnce) {
    alive();
    // Bit 7 of this byte is the destroyed mark that the defeat sets, so the test can skip the
    // fight.
    vxm_rig_w8(part(0) + 1, 0x80);
    vxm_rig_w16(part(2) + 22, 5);
    vxm_rig_w16(w_scroll_frac, 0x1234);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    EXPECT_EQ(r16(part(2) + 22), 5u);
    EXPECT_EQ(r16(w_scroll_frac), 0x1134u);
    const auto points = enemy_check_points_in(p, 0x03E6B4, 0x03E6C8);
    EXPECT_EQ(points, std::vector<uint32_t>{0x03E6B8});
}

TEST(LargeObjectH, BothEntriesAreTranslated) {
    EXPECT_TRUE(enemy_translated(kInit));
    EXPECT_TRUE(enemy_translated(kUpdate));
}
