// The auxiliary multi-part object's part steps: the y clamp and its D1, the side parts'
// flash and break-off (points, hit box, part 0's phase fields, fragments, the remnant
// task and its block), and the out-and-back cycle of a side unit; with their return
// addresses and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t CLAMP = 0x01F344, SIDE = 0x01F372, CYCLE = 0x01F42E;
constexpr uint32_t SCORE = 0x044094, FRAGMENTS = 0x04E016, TASK_START = 0x0581A8;

using namespace aux_fields;

// The side units at rest: colour 0x20 on parts 10-13, part 0 with two side parts left.
void sides(uint32_t vitality, uint32_t side_count) {
    aux_begin();
    aux_direct();
    vxm_rig_w32(aux_record() + 22, vitality);
    w8(0, 4, side_count);
    for (int n = 10; n <= 13; ++n) w8(n, 2, 0x20);
}

}  // namespace

// The limit 0x600 around part 0's y 0x2000: the bounds hold, D1 comes back negated
// unless the part lay at or beyond the upper bound.
TEST(AuxObjectClamp, KeepsThePartWithinTheLimit) {
    struct Case {
        int diff, diff_after;
        uint16_t d1_after;
    } const cases[] = {{0x5FF, 0x5FF, 0xFA00},   {0x600, 0x600, 0x0600},   {0x700, 0x600, 0x0600},
                       {-0x5FF, -0x5FF, 0xFA00}, {-0x600, -0x600, 0xFA00}, {-0x700, -0x600, 0xFA00},
                       {0, 0, 0xFA00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diff);
        aux_begin();
        aux_direct();
        w16(0, 8, 0x2000);
        w16(4, 8, (uint32_t)(0x2000 + c.diff));
        w16(4, 6, 0x1234);
        CPU.d[1] = 0xABCD0600;
        ASSERT_EQ(aux_call(CLAMP, 4), 0);
        EXPECT_EQ(r16(4, 8), (uint32_t)(0x2000 + c.diff_after));
        EXPECT_EQ(r16(4, 6), 0x1234u);
        EXPECT_EQ(CPU.d[1], 0xABCD0000u | c.d1_after);
        EXPECT_EQ(CPU.a[0], AUX_DIRECT_PARTS);
    }
    // The difference is a 16-bit one: 0x7F00 against 0x8100 lies 0x200 below.
    aux_begin();
    aux_direct();
    w16(0, 8, 0x8100);
    w16(19, 8, 0x7F00);
    CPU.d[1] = 0x400;
    ASSERT_EQ(aux_call(CLAMP, 19), 0);
    EXPECT_EQ(r16(19, 8), 0x7F00u);
    // In bounds: MOVEA.L, MOVE.W, SUB.W, CMP.W, BLT taken, NEG, CMP, BGT taken, RTS.
    aux_direct();
    w16(0, 8, 0x2000);
    w16(4, 8, 0x2100);
    CPU.d[1] = 0x600;
    EXPECT_EQ(enemy_call_own_cycles(CLAMP, aux_record(), aux_part(4), {}), 88u);
}

// Above the break-off the step only flashes: part and partner to colour 0 on frames with
// frame AND 14 = 0, while the vitality is below 0x22200; never at 0x22200 or more.
TEST(AuxObjectSide, FlashesAboveTheBreakOff) {
    struct Case {
        uint32_t vitality;
        uint16_t frame;
        bool flash;
    } const cases[] = {{0x22200, 0, false}, {0x38000, 16, false}, {0x221FF, 0, true}, {0x221FF, 2, false},
                       {0x221FF, 16, true}, {0x221FF, 17, true},  {0x1DC00, 1, true}, {0x1DC00, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        SCOPED_TRACE(c.frame);
        sides(c.vitality, 2);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(aux_call(SIDE, 11), 0);
        EXPECT_EQ(r8(11, 2), c.flash ? 0u : 0x20u);
        EXPECT_EQ(r8(13, 2), c.flash ? 0u : 0x20u);
        EXPECT_EQ(r8(10, 2), 0x20u);
        EXPECT_EQ(r8(12, 2), 0x20u);
        EXPECT_EQ(r16(11, 0), 0u);
        EXPECT_EQ(r8(0, 4), 2u);
        EXPECT_TRUE(aux_calls(SCORE).empty());
    }
    // A broken part is left alone, even with no side part counted.
    sides(0x10000, 0);
    w16(10, 0, 0x8080);
    vxm_rig_w16(w_frame_count, 0);
    ASSERT_EQ(aux_call(SIDE, 10), 0);
    EXPECT_EQ(r8(10, 2), 0x20u);
    EXPECT_TRUE(vxm_rig_entry_log().size() == 1);
}

// The break-off of part 10 and of part 11: the points for the partner's hit bits, the
// body's hit box (part 8 or 9) 0xC00 wider, part 0 back before phase 0 with one side
// part fewer and a running pause cut to 128, the part broken, four fragment spawns and
// the remnant task of kind 0x1E in group 7 with the block's position and +4 = 5.
TEST(AuxObjectSide, BreaksOffBelowTheThreshold) {
    struct Case {
        int part;
        uint32_t vitality;
        uint8_t side_count;
        uint16_t timer, timer_after;
    } const cases[] = {{10, 0x1DBFF, 2, 5, 128}, {11, 0x1DBFF, 1, 0, 0}, {10, 0x38000, 0, 300, 128},
                       {11, 0x00000, 2, 1, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        sides(c.vitality, c.side_count);
        w8(0, 2, 0x0C);
        w16(0, 28, c.timer);
        w32(c.part, 6, 0x31002200u + (uint32_t)c.part);
        w8(c.part, 30, 0x40 + c.part);
        w8(c.part + 2, 31, 0x10 >> (c.part - 10));   // player 1 hit part 12, player 2 part 13
        w16(c.part - 2, 18, 0x0800);
        for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xA0 + i);
        ASSERT_EQ(aux_call(SIDE, c.part), 0);
        const auto score = aux_calls(SCORE);
        ASSERT_EQ(score.size(), 1u);
        EXPECT_EQ(score[0].d[0], 0x00010000u);
        EXPECT_EQ(score[0].d[1] & 0xFF, 0x10u >> (c.part - 10));
        EXPECT_EQ(score[0].ret, 0x01F3BCu);
        EXPECT_EQ(r16(c.part - 2, 18), 0x1400u);
        EXPECT_EQ(r8(0, 2), 0xFCu);
        EXPECT_EQ(r8(0, 4), (uint32_t)(uint8_t)(c.side_count - 1));
        EXPECT_EQ(r16(0, 28), c.timer_after);
        EXPECT_EQ(r16(c.part, 0), 0x8080u);
        std::vector<uint32_t> d0s, rets;
        for (const VxmRigCall& f : aux_calls(FRAGMENTS)) {
            d0s.push_back(f.d[0]);
            rets.push_back(f.ret);
            EXPECT_EQ(f.a[6], aux_part(c.part));
        }
        EXPECT_EQ(d0s, (std::vector<uint32_t>{1, 2, 3, 0x00010004}));
        EXPECT_EQ(rets, (std::vector<uint32_t>{0x01F3E8, 0x01F3F0, 0x01F3F8, 0x01F404}));
        const auto starts = aux_calls(TASK_START);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
        EXPECT_EQ(starts[0].d[3], 0x1E000000u | (0x40u + (uint32_t)c.part));
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, AUX_SLOT);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0].slot, 7);
        EXPECT_EQ(tasks[0].kind, 0x1Eu);
        EXPECT_EQ(tasks[0].obj_flags, 0u);
        EXPECT_EQ(tasks[0].path, 0x40u + (uint32_t)c.part);
        EXPECT_EQ(tasks[0].d1, starts[0].d[1]);
        EXPECT_EQ(tasks[0].d2, starts[0].d[2]);
        const std::vector<uint8_t> position = {0x31, 0x00, 0x22, (uint8_t)c.part, 0x00, 0x05};
        for (uint32_t i = 0; i < 40; ++i)
            EXPECT_EQ(tasks[0].block[i], i < 6 ? position[i] : 0xA0 + i) << i;
    }
}

// Falling below the break-off breaks both side parts in the same frame, part 10 first:
// part 0 counts two fewer and two remnants start.
TEST(AuxObjectSide, BothSidesBreakInOneFrame) {
    sides(0x1D000, 2);
    ASSERT_EQ(aux_call(SIDE, 10), 0);
    ASSERT_EQ(aux_call(SIDE, 11), 0);
    EXPECT_EQ(r8(0, 4), 0u);
    EXPECT_EQ(r16(10, 0), 0x8080u);
    EXPECT_EQ(r16(11, 0), 0x8080u);
    EXPECT_EQ(enemy_tasks(7, 54, AUX_SLOT).size(), 2u);
    // A broken part stays broken: the next call does nothing.
    ASSERT_EQ(aux_call(SIDE, 10), 0);
    EXPECT_EQ(vxm_rig_entry_log().size(), 1u);
    EXPECT_EQ(enemy_tasks(7, 54, AUX_SLOT).size(), 2u);
}

// The break-off's own cycles, worked out from the instruction times (side count not
// zero, vitality below, a running pause), less the callees'.
TEST(AuxObjectSide, BreakOffCycles) {
    sides(0x1D000, 2);
    w16(0, 28, 5);
    EXPECT_EQ(enemy_call_own_cycles(SIDE, aux_record(), aux_part(10), {SCORE, FRAGMENTS, TASK_START}), 452u);
}

// The offset cycle of part 10 (with 12) as the jab's child starts it: out 256, 512, 640
// with bit 1 and the countdown 14; eight odd frames of shaking (even frames change
// nothing); back by 16 a call to 0, when the flags byte is cleared. Every call moves x of
// both parts by the offset.
TEST(AuxObjectCycle, GoesOutShakesAndComesBack) {
    aux_begin();
    aux_direct();
    w8(10, 1, 0x01);
    struct Step {
        uint16_t frame;
        uint16_t offset;
        uint8_t flags, countdown;
    };
    std::vector<Step> steps = {{0, 256, 0x01, 0}, {1, 512, 0x01, 0}, {2, 640, 0x03, 14}};
    // Frames 3, 4, ...: odd ones shake.
    const uint16_t shaken[] = {704, 640, 704, 640, 704, 640, 704, 640};
    const uint8_t counts[] = {12, 10, 8, 6, 4, 2, 0, 0xFE};
    uint16_t frame = 3;
    for (int i = 0; i < 8; ++i) {
        steps.push_back({frame++, shaken[i], (uint8_t)(i == 7 ? 0x07 : 0x03), counts[i]});
        if (i < 7) steps.push_back({frame++, shaken[i], 0x03, counts[i]});
    }
    for (uint16_t off = 624;; off = (uint16_t)(off - 16)) {
        steps.push_back({frame++, off, (uint8_t)(off ? 0x07 : 0x00), 0xFE});
        if (off == 0) break;
    }
    ASSERT_EQ(steps.size(), 3u + 15u + 40u);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        w16(10, 6, 0x2000);
        w16(12, 6, 0x1C00);
        w16(10, 8, 0x1111);
        vxm_rig_w16(w_frame_count, s.frame);
        ASSERT_EQ(aux_call(CYCLE, 10), 0);
        EXPECT_EQ(r16(10, 26), s.offset);
        EXPECT_EQ(r8(10, 1), s.flags);
        EXPECT_EQ(r8(10, 31), s.countdown);
        EXPECT_EQ(r16(10, 6), (uint32_t)(0x2000 + s.offset));
        EXPECT_EQ(r16(12, 6), (uint32_t)(0x1C00 + s.offset));
        EXPECT_EQ(r16(10, 8), 0x1111u);
    }
    // Idle (bit 0 clear): the offset left in +26 still moves both parts, and stays.
    w16(11, 26, 0x0030);
    w16(11, 6, 0x2000);
    w16(13, 6, 0x1000);
    ASSERT_EQ(aux_call(CYCLE, 11), 0);
    EXPECT_EQ(r16(11, 26), 0x30u);
    EXPECT_EQ(r16(11, 6), 0x2030u);
    EXPECT_EQ(r16(13, 6), 0x1030u);
    // A cycle started away from 0 goes out from there; above 640 it is put back at 640.
    w8(11, 1, 0x01);
    w16(11, 26, 0x0200);
    ASSERT_EQ(aux_call(CYCLE, 11), 0);
    EXPECT_EQ(r16(11, 26), 640u);
    EXPECT_EQ(r8(11, 1), 0x03u);
}

// The first call out, worked out: BTST, BEQ, BTST, BNE, ADDI, CMPI, BCS taken, MOVE,
// two ADDs, RTS.
TEST(AuxObjectCycle, Cycles) {
    aux_begin();
    aux_direct();
    w8(10, 1, 0x01);
    EXPECT_EQ(enemy_call_own_cycles(CYCLE, aux_record(), aux_part(10), {}), 154u);
}
