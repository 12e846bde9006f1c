// The turret enemies' inits: the work fields, the level's cuts, variant 1's stage-0 set-up
// by the stage clock and bullet set, the placed starts of variants 2 and 3, the burst
// length and the explosion style by stage; return addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s25_turret_run.h"
#include "support/game_rig.h"
#include "vxm_wram.h"

using namespace s25t;

namespace {

// Moving in direction 5 at speed 0: the first step leaves the direction byte 5, whose
// sector is 4.
const std::vector<uint8_t> kDir5 = {0xC0, 0x00, 0x05, 0x00};

}  // namespace

// Variant 1 on stage 0: the clock 0x137/0x138 decides the second random byte, 0x1AB/0x1AC
// the 44 hit points, 245/246 the draw that may make it never fire; bullet set B gives
// only the 96 hit points; another stage keeps the template's and refills with 112.
TEST(TwoStageInit, Variant1StageSetUp) {
    struct Case {
        const char* what;
        uint16_t stage, bullet_set, clock;
        uint16_t hp, refill;
        int byte2_draws, byte_draws;
        uint16_t never_fires;
    };
    const Case cases[] = {
        {"stage 1", 1, 0, 0x0100, 0x20, 112, 0, 0, 0},
        {"stage 0, set B", 0, 1, 0x0100, 96, 96, 0, 0, 0},
        {"clock 0x137", 0, 0, 0x0137, 44, 44, 1, 0, 0},
        {"clock 0x138", 0, 0, 0x0138, 44, 44, 0, 0, 0},
        {"clock 0x1AB", 0, 0, 0x01AB, 44, 44, 0, 0, 0},
        {"clock 0x1AC", 0, 0, 0x01AC, 96, 96, 0, 0, 0},
        {"clock 245", 0, 0, 245, 44, 44, 1, 1, 1},
        {"clock 246", 0, 0, 246, 44, 44, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = variant(1);
        s.stage = c.stage;
        s.bullet_set = c.bullet_set;
        s.counter = c.clock;
        s.script = kDir5;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hp);
        EXPECT_EQ(vxm_rig_r16(task() + 38), c.refill);
        EXPECT_EQ(calls_of(p, RANDOM_BYTE2), c.byte2_draws);
        EXPECT_EQ(calls_of(p, RANDOM_BYTE), c.byte_draws);
        EXPECT_EQ(calls_of(p, TAB128), c.stage == 0 && c.bullet_set == 0 ? 3 : 1);
        EXPECT_EQ(vxm_rig_r16(task() + 40), c.never_fires);
        // The fire bytes: +29 gains 56 and loses a draw only on stage 0 with set A.
        if (c.stage != 0 || c.bullet_set) {
            EXPECT_EQ(vxm_rig_r8(part() + 29), 0x30u);
        }
    }
}

// The work fields and the level's 8-bit cuts (level 0x0123: 0x23 from +28 and +31, 0x46
// from +29, 0x12 from the turn reload), the turret facing the first step's direction.
TEST(TwoStageInit, Variant1WorkFieldsAndLevel) {
    Start s = variant(1);
    s.script = kDir5;
    s.level = 0x0123;
    EnemyPass p = start(s);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 3u);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 0xF1u);   // 3 - 0x12
    EXPECT_EQ(vxm_rig_r8(task() + 27), 0x05u);   // the template's direction
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0x40C0u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 43), 0x05u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0x80CD + 4u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0xEAu);   // 0x30 - 0x46
    EXPECT_EQ(vxm_rig_r8(part() + 31), 0x0Du);   // 0x30 - 0x23
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x017002});
    EXPECT_EQ(enemy_returns(p, TAB128), std::vector<uint32_t>{0x01704A});
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x0170D0});
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x0170D6});
    // Stage 0 with set A: the three draws and the byte draw return where the forms put them.
    s.stage = 0;
    s.counter = 100;
    p = start(s);
    EXPECT_EQ(enemy_returns(p, TAB128), (std::vector<uint32_t>{0x01704A, 0x01707C, 0x017096}));
    EXPECT_EQ(enemy_returns(p, RANDOM_BYTE2), std::vector<uint32_t>{0x01708C});
    EXPECT_EQ(enemy_returns(p, RANDOM_BYTE), std::vector<uint32_t>{0x0170C0});
}

// Variants 2 and 3 started as kinds 0x8C and 0x86 take +22 as the position (y plus the
// view) and the script that came with the block; other kinds their stage path.
TEST(TwoStageInit, PlacedStarts) {
    struct Case {
        int variant;
        bool placed;
        uint32_t setup_ret, place_ret, script_ret;
    };
    const Case cases[] = {
        {2, true, 0x0173BE, 0x0173DC, 0x01743A},
        {2, false, 0x0173BE, 0x0173E4, 0x01743A},
        {3, true, 0x017730, 0x017754, 0x0177A8},
        {3, false, 0x017730, 0x01775C, 0x0177A8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 10 + c.placed);
        Start s = variant(c.variant);
        s.placed = c.placed;
        s.view_y = 0x0300;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, PARTS_SYNC), c.placed ? 1 : 0);
        EXPECT_EQ(calls_of(p, PATH_START), c.placed ? 0 : 1);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{c.setup_ret});
        EXPECT_EQ(enemy_returns(p, c.placed ? PARTS_SYNC : PATH_START), std::vector<uint32_t>{c.place_ret});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{c.script_ret});
        if (c.placed) {
            EXPECT_EQ(vxm_rig_r16(part() + 6), 0x2000u);
            EXPECT_EQ(vxm_rig_r16(part() + 8), 0x1300u);
        }
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 38), c.variant == 2 ? 120u : 224u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), c.variant == 2 ? 0u : 0x0101u);
        EXPECT_EQ(vxm_rig_r16(task() + 30), 0x40C0u);
    }
}

// Variant 2's style byte +40: 16 on stage 3 before clock 0x160, else 32; the level's cut
// of +28 and +29; its turret code base 0x810D.
TEST(TwoStageInit, Variant2StyleAndLevel) {
    struct Case {
        uint16_t stage, clock;
        uint8_t style;
    };
    const Case cases[] = {{3, 0x015F, 16}, {3, 0x0160, 32}, {2, 0x0100, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 0x1000 + c.clock);
        Start s = variant(2);
        s.stage = c.stage;
        s.counter = c.clock;
        s.level = 0x0110;
        s.script = kDir5;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 40), c.style);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 0x30u);   // 0x40 - 0x10
        EXPECT_EQ(vxm_rig_r8(part() + 29), 0x20u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), 0x810D + 4u);
    }
}

// Variant 3: burst length 2, 2, 3, 3, 4, 4 on stages 0-5 in +40 and +41; style 16 on stage
// 3 before clock 0x120, 48 with attribute low byte 0x20 on stage 4 when part byte +31 is
// set, else 32; the level's cuts (0x0123: 0x23 from +28, 0x91 from +29, 9 from +25).
TEST(TwoStageInit, Variant3BurstStyleAndLevel) {
    struct Case {
        uint16_t stage, clock;
        uint8_t wait;       // template byte +31
        uint8_t burst, style, attr_low;
    };
    const Case cases[] = {
        {0, 0x0100, 0, 2, 32, 0x00}, {1, 0x0100, 0, 2, 32, 0x00}, {2, 0x0100, 0, 3, 32, 0x00},
        {3, 0x011F, 0, 3, 16, 0x00}, {3, 0x0120, 0, 3, 32, 0x00}, {4, 0x0100, 1, 4, 48, 0x20},
        {4, 0x0100, 0, 4, 32, 0x00}, {5, 0x0100, 1, 4, 32, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 0x1000 + c.clock);
        Start s = variant(3);
        s.stage = c.stage;
        s.counter = c.clock;
        s.wait = c.wait;
        s.level = 0x0123;
        s.script = kDir5;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 40), c.burst);
        EXPECT_EQ(vxm_rig_r8(task() + 41), c.burst);
        EXPECT_EQ(vxm_rig_r8(task() + 34), c.style);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.attr_low);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 0x1Du);   // 0x40 - 0x23
        EXPECT_EQ(vxm_rig_r8(part() + 29), 0x9Fu);   // 0x30 - 0x91
        EXPECT_EQ(vxm_rig_r8(task() + 25), 0xF8u);   // 1 - 9
        EXPECT_EQ(vxm_rig_r16(task() + 36), 0x720B + 4u);
    }
}

// Variant 1's init on stage 1, its calls' own cycles left out: LEA 8 and JSR 20, the
// refill word 16, the work fields 100 (three CLR.W and two MOVE.W # of 16, MOVE.B 20),
// CLR.W 16, the level's cuts 100 (MOVE.W 16, four SUB.B of 16, ADD.W 4, LSR.W #5 16),
// the draw 20 and its ADD.B 16, TST.W and BNE.S 26, the path and the step 40, MOVEA.L 16
// and MOVE.B 20, the turret code 44, RTS 16 = 458.
TEST(TwoStageInit, Variant1Cycles) {
    Start s = variant(1);
    EnemyPass p = start(s);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own(p, INIT[0]), 458u);
    EXPECT_TRUE(own_check_points(p).empty());
}
