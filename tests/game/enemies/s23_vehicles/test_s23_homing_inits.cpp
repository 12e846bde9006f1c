// The homing ground vehicles' initialisers, the group's end jump and the entries'
// dispatch: the part from the template, the countdowns by stage, level and chance, the
// start mirrored for a kind with bit 4, the calls' return addresses and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23;

TEST(HomingInit, CountdownsByStageLevelAndChance) {
    struct Case {
        const char* what;
        int type;
        uint16_t stage, level;
        int random;             // the drawn byte, -1: no draw expected
        uint8_t count, reload;
    };
    const Case cases[] = {
        {"type 7, stage 0, byte 0x80", 7, 0, 0, 0x80, 0xFF, 0x50},
        {"type 7, stage 0, byte 0x7F", 7, 0, 0, 0x7F, 0x20, 0x50},
        {"type 7, stage 1", 7, 1, 0, -1, 0x20, 0x50},
        {"type 7, stage 2", 7, 2, 0, -1, 0x09, 0x50},
        {"type 7, level 0x0113", 7, 3, 0x0113, -1, 0x09, 0x3D},
        {"type 8, stage 0", 8, 0, 0, -1, 0x20, 0x50},
        {"type 8, stage 5, level 0x60 (no clamp)", 8, 5, 0x0060, -1, 0x09, 0xF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s;
        s.type = c.type;
        s.kind = (uint32_t)c.type;
        s.stage = c.stage;
        s.level = c.level;
        s.random = c.random < 0 ? 0x80 : (uint8_t)c.random;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, RANDOM_BYTE), c.random < 0 ? 0 : 1);
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.count);
        EXPECT_EQ(vxm_rig_r8(task() + 25), c.reload);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0x0202u);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 0x935Du);
        EXPECT_EQ(vxm_rig_r16(task() + 40), 50u);
        if (c.type == 8) { EXPECT_EQ(vxm_rig_r16(task() + 28), 0u); }
        // The part is the template's, at the path's start.
        EXPECT_EQ(vxm_rig_r32(part()), 0xA0002430u);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9000u);
        EXPECT_EQ(vxm_rig_r16(part() + 6), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(part() + 8), 0x1000u);
        EXPECT_EQ(vxm_rig_r32(part() + 28), 0x55667788u);
        EXPECT_EQ(p.status & 0x8000, 0x8000u);
    }
}

TEST(HomingInit, KindBit4MirrorsAwayFromThePlayer) {
    struct Case {
        int type;
        uint32_t kind;
        uint16_t y;    // afterwards
    };
    const Case cases[] = {{7, 0x17, 0x2400}, {8, 0x18, 0x2400}, {7, 0x07, 0x1800}, {8, 0x08, 0x1800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Start s;
        s.type = c.type;
        s.kind = c.kind;
        s.position = 0x30002200;   // y 0x1800 after the path start
        s.stage = 1;
        s.player_y = 0x1000;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.y);
        EXPECT_EQ(calls_of(p, MIRROR), (c.kind & 0x10) ? 1 : 0);
    }
}

// Every call's return address; rc_part_setup from the template with A1 = A6. Type 7
// ends in the path's first motion frame, type 8 in the mirroring or its own RTS.
TEST(HomingInit, CallsAndCycles) {
    struct Case {
        int type;
        uint32_t kind;
        std::vector<uint32_t> returns;   // of part setup, random, path start, mirror
        uint32_t tail;                   // the routine the init ends in, or 0
        uint64_t cycles;                 // the init's own (stage 0, random byte 0x80)
    };
    const Case cases[] = {
        // LEA 8, MOVEA 4, JSR 20, MOVE.L 24, three MOVE.W 48, CMPI 20, BCS 10, MOVE.W 16,
        // SUB.B 16, TST.W 16, BNE.S 8, JSR 20, BPL.S 8, MOVE.B 16, JSR 20, BTST 16, BEQ.S 10,
        // JMP 12.
        {7, 0x07, {0x01172A, 0x01176C, 0x01177A}, SCRIPT_RUN, 292},
        // LEA 8, MOVEA 4, JSR 20, two MOVE.L 48, two MOVE.W 32, CMPI 20, BCS 10, MOVE.W 16,
        // SUB.B 16, JSR 20, BTST 16, BEQ.S 10, RTS 16.
        {8, 0x08, {0x011958, 0x011994}, 0, 236},
        {7, 0x17, {0x01172A, 0x01176C, 0x01177A, 0x011786}, SCRIPT_RUN, 0},
        {8, 0x18, {0x011958, 0x011994}, MIRROR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Start s;
        s.type = c.type;
        s.kind = c.kind;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        std::vector<uint32_t> rets;
        for (uint32_t a : {PART_SETUP, RANDOM_BYTE, PATH_START, MIRROR})
            for (uint32_t r : enemy_returns(p, a)) rets.push_back(r);
        if (c.type == 8 && c.tail == MIRROR) {
            // The mirroring is the init's continuation: it returns for it.
            ASSERT_EQ(calls_of(p, MIRROR), 1);
            rets.pop_back();
        }
        EXPECT_EQ(rets, c.returns);
        const VxmRigCall* setup = first_call(p, PART_SETUP);
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->a[1], setup->a[6]);
        EXPECT_EQ(setup->a[6], part());
        EXPECT_EQ(setup->a[0], c.type == 7 ? HOMING7_TEMPLATE : HOMING8_TEMPLATE);
        if (c.tail) { EXPECT_EQ(calls_of(p, c.tail), 1); }
        if (c.cycles) { EXPECT_EQ(own_cycles(p, c.type == 7 ? INIT7 : INIT8, {c.tail}), c.cycles); }
        EXPECT_TRUE(own_check_points(p).empty());
    }
}

// As an init, the end jump ends the object before any update (status 0); as an update,
// on the pass after the init, with every part released. JMP 12 of its own.
TEST(EndJump, EndsTheObjectAsInitOrUpdate) {
    enemy_begin();
    enemy_kind(0x30, 0, END_JUMP, END_JUMP);
    enemy_task({SLOT, 0x30, 0, 1});
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(own_cycles(p, END_JUMP, {TASK_END}), 12u);

    start({});
    enemy_kind(0x07, 0, INIT7, END_JUMP);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(vxm_rig_r8(part()), 1u);
    EXPECT_EQ(calls_of(q, TASK_END), 1);
    EXPECT_EQ(own_cycles(q, END_JUMP, {TASK_END}), 12u);
}

TEST(HomingEntries, NineEntriesDispatchAndTheExplosionJumpHasNone) {
    for (uint32_t a : {END_JUMP, INIT7, UPDATE7, PICTURE, SHOT, DRAW, OVERLAY, INIT8, UPDATE8}) {
        EXPECT_TRUE(s23::translated_entry(a)) << a;
    }
    EXPECT_EQ(vxm_routine_lookup(0x053C60), nullptr);
}
