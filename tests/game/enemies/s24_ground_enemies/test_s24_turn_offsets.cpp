// The start and stop shake of the enemy library: the counters loaded on a change
// between moving and standing, and the offsets they give while they run back, with the
// moving part's jiggle.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SET = 0x01639A, STEP = 0x0163F0;
constexpr int SLOT = 30;
constexpr uint32_t PART = ENEMY_SCRATCH;

uint32_t record() { return enemy_record(SLOT); }

void begin(uint8_t old_dir, uint8_t dir, int8_t c28, int8_t c29) {
    enemy_begin();
    enemy_task({SLOT, 0x40, 0, 0});
    vxm_rig_w8(record() + 27, old_dir);
    vxm_rig_w8(record() + 28, (uint8_t)c28);
    vxm_rig_w8(record() + 29, (uint8_t)c29);
    vxm_rig_w8(PART + 27, dir);
}

int call(uint32_t entry) {
    CPU.a[5] = record();
    CPU.a[6] = PART;
    return vxm_rig_call(entry);
}

}  // namespace

TEST(TurnCountersSet, LoadsOnAChangeBetweenMovingAndStanding) {
    struct Case {
        uint8_t old_dir, dir;
        int8_t c28, c29;   // afterwards; the counters were (3, 4)
    };
    const Case cases[] = {
        {0x20, 0x40, -6, -9},   // stops after directions 32-63
        {0x10, 0x40, 6, 9},     // stops after directions 0-31
        {0x40, 0x10, -6, -9},   // starts in directions 0-31
        {0x40, 0x30, 6, 9},     // starts in directions 32-63
        {0x40, 0x80, 6, 9},     // both standing, masks differ: the old bit 5 (clear)
        {0x60, 0x80, -6, -9},   // the same with the old bit 5 set
        {0x20, 0x3F, 3, 4},     // moving on: the pair kept
        {0x40, 0x7F, 3, 4},     // standing on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.old_dir << " -> " << (int)c.dir);
        begin(c.old_dir, c.dir, 3, 4);
        ASSERT_EQ(call(SET), 0);
        EXPECT_EQ((int8_t)vxm_rig_r8(record() + 28), c.c28);
        EXPECT_EQ((int8_t)vxm_rig_r8(record() + 29), c.c29);
        EXPECT_EQ(vxm_rig_r8(record() + 27), c.dir);
    }
}

TEST(TurnOffsetsStep, CountersGiveOffsetsFrozenOrNot) {
    struct Case {
        int8_t c28, c29;
        uint32_t offset;
    };
    const Case cases[] = {{-6, -9, 0xFFC00000}, {6, 9, 0x00400000}};
    for (const Case& c : cases)
        for (bool freeze : {false, true}) {
            SCOPED_TRACE(testing::Message() << (int)c.c28 << (freeze ? " frozen" : ""));
            begin(0x40, 0x40, c.c28, c.c29);
            vxm_rig_w16(w_motion_freeze, freeze ? 1 : 0);
            std::vector<int> d3_calls, d4_calls;
            for (int n = 1; n <= 11; ++n) {
                ASSERT_EQ(call(STEP), 0);
                if (CPU.d[3] == c.offset) d3_calls.push_back(n);
                else EXPECT_EQ(CPU.d[3], 0u) << n;
                if (CPU.d[4] == c.offset) d4_calls.push_back(n);
                else EXPECT_EQ(CPU.d[4], 0u) << n;
                EXPECT_EQ(CPU.d[5], 0u);
                EXPECT_EQ(CPU.d[6], 0u);
            }
            EXPECT_EQ(d3_calls, (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(d4_calls, (std::vector<int>{4, 5, 6, 7, 8, 9}));
            EXPECT_EQ(vxm_rig_r8(record() + 28), 0u);
            EXPECT_EQ(vxm_rig_r8(record() + 29), 0u);
        }
}

TEST(TurnOffsetsStep, JiggleWhileMovingWithTheSecondCounterIdle) {
    struct Case {
        const char* what;
        uint8_t dir;
        bool freeze;
        int8_t c29;
        std::vector<int> d5_frames, d6_frames;   // of frames 0-15
    };
    const Case cases[] = {
        {"moving", 0x20, false, 0, {0, 1, 8, 9}, {5, 6, 13, 14}},
        {"standing", 0x40, false, 0, {}, {}},
        {"frozen", 0x20, true, 0, {}, {}},
        {"second counter running", 0x20, false, 100, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(0x20, c.dir, 0, c.c29);
        vxm_rig_w16(w_motion_freeze, c.freeze ? 1 : 0);
        std::vector<int> d5, d6;
        for (int f = 0; f < 16; ++f) {
            vxm_rig_w16(w_frame_count, 0x0100 + (uint32_t)f);
            CPU.d[5] = CPU.d[6] = 0xFFFFFFFF;
            ASSERT_EQ(call(STEP), 0);
            if (CPU.d[5] == 0x40) d5.push_back(f);
            else EXPECT_EQ(CPU.d[5], 0u);
            if (CPU.d[6] == 0x40) d6.push_back(f);
            else EXPECT_EQ(CPU.d[6], 0u);
        }
        EXPECT_EQ(d5, c.d5_frames);
        EXPECT_EQ(d6, c.d6_frames);
    }
}

TEST(TurnOffsetsStep, Cycles) {
    // Moving, frame 0, both counters idle: MOVEQ 4 x 2, TST.W 16, BNE 8, CMPI.B 16,
    // BCC 8, TST.B 12, BNE 8, MOVE.W 16, ANDI 8, BNE 8, MOVEQ 4, MOVE.W 16, ADDQ 4,
    // ANDI 8, BNE 10, MOVEQ 4 x 2, TST.B 12, BEQ 10, TST.B 12, BEQ 10, SWAP 4 x 2, RTS 16.
    begin(0x20, 0x20, 0, 0);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(call(STEP), 0);
    EXPECT_EQ(CPU.cycles - before, 226u);
    EXPECT_EQ(CPU.d[5], 0x40u);
}

TEST(TurnCountersSet, Cycles) {
    // Stopping after direction 0x20: MOVE.B 12, ANDI 8, MOVE.B 12, ANDI 8, CMP.B 4,
    // BEQ 8, TST.B 4, BEQ 8, BTST 16, BNE 10, MOVE.B #imm 16 x 2, MOVE.B 20, RTS 16.
    begin(0x20, 0x40, 0, 0);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(call(SET), 0);
    EXPECT_EQ(CPU.cycles - before, 158u);
}
