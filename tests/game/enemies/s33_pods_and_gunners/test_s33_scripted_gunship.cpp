// The scripted twin-gun gunship: its start and the difficulty's timers, the guard for
// too few cells, the window test before the hit test, hits, the guns, the script while
// frozen, the destruction and the dying frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x02AB60, UPDATE = 0x02AC38, HULL_TPL = 0x02AB32, FLAME_TPL = 0x02AB4E;
constexpr uint32_t FRAMES = 0x02AECC, SCRIPT_AT = 0x02AF7C;
constexpr uint32_t PART_SETUP_N = 0x059F2E, PATH_START = 0x059D3E, TASK_END = 0x048B0C, COMMON_END = 0x048B1E;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, PAIR_SPREAD = 0x050DCE, RANDOM = 0x057C84;
constexpr uint32_t DIR_TO_POINT = 0x059A64, FRAGMENT = 0x04E016, BEGIN_KEEP = 0x053C64, STEP = 0x053D28;
constexpr uint32_t SCRIPT = 0x02C518, ODDFRAME = 0x0162E8;
constexpr uint32_t KIND = 0x41;
constexpr int SLOT = 10;

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// Level `level` into the three words the stage controller keeps.
void difficulty(uint16_t level) {
    vxm_rig_w16(w_level, level);
    vxm_rig_w16(w_level_half, level >> 1);
    vxm_rig_w16(w_level_quarter, level >> 2);
}

// Hull template: status 0xC000 | colour 0x2A, code 0x1111; flame template short form.
// The script: nothing at time 0 (an end entry stamped 0xFE).
EnemyPass start(uint16_t x = 0x3000, uint16_t level = 0, uint32_t count_word = 3,
                std::vector<uint8_t> script = {0xFE, 0xFF}) {
    enemy_begin();
    enemy_template(HULL_TPL, {{0xC0002A00, 0x1111, 0x0202, 0xF000F000, 0xFC000400, 0xFC000400, 0x00400000, 0}}, {});
    enemy_template(FLAME_TPL, {{0x00002B00, 0x2222, 0x0101, 0xFF00FF00}}, {});
    enemy_kind(KIND, count_word, INIT, UPDATE);
    for (uint32_t i = 0; i < 22; ++i) {
        vxm_test_rom_poke16(FRAMES + 8 * i, 0x7000 + i);
        vxm_test_rom_poke32(FRAMES + 8 * i + 2, 0x00110022 * (i + 1));
        vxm_test_rom_poke16(FRAMES + 8 * i + 6, 0x0300 + i);
    }
    vxm_test_rom_poke_bytes(SCRIPT_AT, script);
    enemy_stage_path(0, 2, (uint32_t)x << 16 | 0x1000, {0x40, 0x00});
    difficulty(level);
    enemy_task({SLOT, KIND, 0x00, 2});
    vxm_rig_trace_entries(true);
    return enemy_pass(SLOT);
}

EnemyPass update(uint16_t frame_count = 1) {
    vxm_rig_w16(w_frame_count, frame_count);
    return enemy_pass(SLOT);
}

}  // namespace

// Own cycles: LEA d(PC) 8, MOVEQ 4, two JSR (xxx).L 20; three times LEA 32(A6) 8, LEA
// d(PC) 8, MOVEQ 4, JSR 20; MOVE.W #,d(An) 16 twice; MOVE.L #,12(A6) 24; MOVE.W # 16,
// MOVE.B # 16, LEA d(PC) 8, MOVE.L A1,48(A5) 16, MOVE.W # 16 three times; MOVE.W (xxx).L
// 16, SUB.B D0,d(A5) 16, MOVE.W (xxx).L 16, LSR.W #1 8, SUB.B 16, MOVE.W #3 16, RTS 16.
TEST(ScriptedGunship, InitSetsPartsTimersAndScript) {
    struct Case {
        uint16_t level;
        uint8_t interval, first;
    } const cases[] = {{0, 37, 8}, {63, 6, 1}, {20, 27, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EnemyPass p = start(0x3000, c.level);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 29), c.interval);
        EXPECT_EQ(vxm_rig_r8(task() + 28), c.first);
        EXPECT_EQ(vxm_rig_r8(task() + 22), 11u);
        EXPECT_EQ(vxm_rig_r8(task() + 23), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 12u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0x0404u);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 3u);
        EXPECT_EQ(vxm_rig_r32(task() + 48), SCRIPT_AT);
        EXPECT_EQ(vxm_rig_r8(task() + 56), 0x40u);
        EXPECT_EQ(vxm_rig_r8(task() + 57), 0x01u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 2), 0x3230u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 30), 0x3200u);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x1111u);
        EXPECT_EQ(vxm_rig_r16(part(2) + 4), 0x2222u);
        EXPECT_EQ(vxm_rig_r32(part(3) + 12), 0xFE00F800u);
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), 0x3000u);
        for (int n = 1; n < 4; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), vxm_rig_r32(part(0) + 6)) << n;
        EXPECT_EQ(enemy_returns(p, PART_SETUP_N), (std::vector<uint32_t>{0x02AB6C, 0x02AB82, 0x02AB9E, 0x02ABAE}));
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x02AB72});
        EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, UPDATE), 436u);
    }
    // Called again on its own, the init comes back with A6 on part 3.
    CPU.a[5] = task();
    CPU.a[6] = part(0);
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.a[6], part(3));
}

// The window test comes first: a ship outside leaves without score on a hit frame.
TEST(ScriptedGunship, ExitTestBeforeHitTest) {
    struct Case {
        uint16_t x;
        bool ends;
    } const cases[] = {{0xF800, false}, {0x5FFF, false}, {0xF7FF, true}, {0x6000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start(c.x);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | 0x40);
        enemy_hit(part(0), 0x10, 1);
        EnemyPass p = update();
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), c.x);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), c.ends ? 1u : 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.ends ? 0u : 1u);
    }
}

TEST(ScriptedGunship, HitsAwardAndFlashOnlyWhenArmed) {
    struct Case {
        const char* what;
        bool armed;
        uint16_t hp_before;
        uint32_t damage;
        uint16_t hp_after;
        uint8_t colour;
        bool destroyed;
    } const cases[] = {
        {"unarmed", false, 0x0040, 0x50, 0x0160, 0x2A, false},
        {"armed", true, 0x0040, 0x10, 0x0030, 0x12, false},
        {"armed, to zero", true, 0x0040, 0x40, 0x0000, 0x12, false},
        {"armed, below zero", true, 0x0040, 0x41, 0xFFFF, 0x12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        vxm_rig_w8(part(0), c.armed ? 0xC0 : 0x80);
        vxm_rig_w16(part(0) + 24, c.hp_before);
        enemy_hit(part(0), 0x10, c.damage);
        EnemyPass p = update();
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> award = enemy_calls(p, KILL_AWARD);
        ASSERT_EQ(award.size(), 1u);
        EXPECT_EQ(award[0].d[1], 0x10u);
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN).size(), c.destroyed ? 1u : 0u);
        if (!c.destroyed) {
            EXPECT_EQ(vxm_rig_r16(part(0) + 24), c.hp_after);
            EXPECT_EQ(vxm_rig_r8(part(0) + 2), c.colour);
        }
    }
    // No hit: the normal colour comes back.
    start();
    vxm_rig_w8(part(0) + 2, 0x12);
    update();
    EXPECT_EQ(vxm_rig_r8(part(0) + 2), 0x2Au);
}

// Parts 1-3 follow part 0; the guns fire in 0x0C00..0x4FFF when the countdown runs out.
TEST(ScriptedGunship, GunsFireTwoPairSpreadsInTheBand) {
    struct Case {
        uint16_t x;
        bool fires;
    } const cases[] = {{0x0BFF, false}, {0x0C00, true}, {0x4FFF, true}, {0x5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        start(c.x);
        vxm_rig_w8(task() + 57, 0x08);
        vxm_rig_w8(task() + 28, 1);
        vxm_rig_w8(task() + 29, 9);
        vxm_rig_w16(w_random_index, 0x0010);
        vxm_rig_w16(part(0) + 8, 0x1000);
        EnemyPass p = update(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 28), 9u);
        for (int n = 1; n < 4; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), (uint32_t)c.x << 16 | 0x1000) << n;
        const std::vector<VxmRigCall> shots = enemy_calls(p, PAIR_SPREAD);
        ASSERT_EQ(shots.size(), c.fires ? 2u : 0u);
        if (!c.fires) continue;
        const uint8_t r1 = enemy_random_a(0x11), r2 = enemy_random_a(0x12);
        EXPECT_EQ(shots[0].d[0], 0xFFF80005u);
        EXPECT_EQ(shots[1].d[0], 0xFFF80005u);
        EXPECT_EQ(shots[0].d[1] & 0xFF, (uint32_t)(uint8_t)(32 + r1));
        EXPECT_EQ(shots[1].d[1] & 0xFF, (uint32_t)(uint8_t)(32 + r1 + r2));
        EXPECT_EQ(shots[0].d[2], (uint32_t)(c.x - 0x180) << 16 | 0x14C0);
        EXPECT_EQ(shots[1].d[2], (uint32_t)(c.x - 0x180) << 16 | 0x0B40);
        EXPECT_EQ(shots[0].d[3], 0u);
        EXPECT_EQ(shots[0].ret, 0x02AD5Au);
        EXPECT_EQ(shots[1].ret, 0x02AD72u);
        EXPECT_EQ(enemy_calls(p, DIR_TO_POINT).size(), 0u);   // odd frame: the base direction
    }
    // Not yet due: the countdown only counts.
    start();
    vxm_rig_w8(task() + 57, 0x08);
    vxm_rig_w8(task() + 28, 3);
    EnemyPass p = update(1);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 2u);
    EXPECT_EQ(enemy_calls(p, PAIR_SPREAD).size(), 0u);
}

// Aimed at the target player (+5 picks; an absent pick gives way to a present other)
// on frames with (frame & 15) = 0 and x >= 0x1E00.
TEST(ScriptedGunship, AimsAtThePresentTargetPlayerOnSomeFrames) {
    struct Case {
        const char* what;
        uint16_t x, frame;
        uint8_t target;
        bool p1, p2;
        int aimed_at;   // -1: not aimed
    } const cases[] = {
        {"player 1", 0x3000, 0x20, 0, true, true, 0},
        {"player 2", 0x3000, 0x20, 1, true, true, 1},
        {"player 2 absent", 0x3000, 0x20, 1, true, false, 0},
        {"neither present", 0x3000, 0x20, 1, false, false, 1},
        {"frame & 15 not 0", 0x3000, 0x21, 0, true, true, -1},
        {"x below 0x1E00", 0x1DFF, 0x20, 0, true, true, -1},
        {"x at 0x1E00", 0x1E00, 0x20, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.x);
        if (c.p1) { enemy_player(0, 0x3800, 0x0800); } else { enemy_player_absent(0); }
        if (c.p2) { enemy_player(1, 0x2400, 0x3000); } else { enemy_player_absent(1); }
        vxm_rig_w8(task() + 5, c.target);
        vxm_rig_w8(task() + 57, 0x08);
        vxm_rig_w8(task() + 28, 1);
        EnemyPass p = update(c.frame);
        const std::vector<VxmRigCall> aim = enemy_calls(p, DIR_TO_POINT);
        ASSERT_EQ(aim.size(), c.aimed_at < 0 ? 0u : 1u);
        EXPECT_EQ(enemy_calls(p, PAIR_SPREAD).size(), 2u);
        if (c.aimed_at < 0) continue;
        const uint32_t who = c.aimed_at ? w_player2 : w_player1;
        EXPECT_EQ(aim[0].d[2], (uint32_t)(int32_t)(int16_t)vxm_rig_r16(who + 6));
        EXPECT_EQ(aim[0].d[3], (uint32_t)(int32_t)(int16_t)vxm_rig_r16(who + 8));
        EXPECT_EQ(aim[0].ret, 0x02AD3Au);
    }
}

// Frozen: neither the script nor its time moves. Time 255 clears only bit 5 of +56.
TEST(ScriptedGunship, ScriptStandsStillWhileFrozenAndTime255ClearsBit5) {
    start(0x3000, 0, 3, {0, 0x0C, 31, 0x55, 1, 0x0C, 30, 0x66, 0xFE, 0xFF});
    enemy_motion_freeze(1);
    EnemyPass p = update();
    EXPECT_EQ(enemy_calls(p, SCRIPT).size(), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 23), 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 31), 0u);
    enemy_motion_freeze(0);
    p = update();
    EXPECT_EQ(enemy_returns(p, SCRIPT), std::vector<uint32_t>{0x02ACBC});
    EXPECT_EQ(vxm_rig_r8(part(0) + 31), 0x55u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 30), 0x00u);
    EXPECT_EQ(vxm_rig_r8(task() + 23), 1u);
    update();
    EXPECT_EQ(vxm_rig_r8(part(0) + 30), 0x66u);

    vxm_rig_w8(task() + 23, 254);
    vxm_rig_w8(task() + 56, 0x7F);
    update();
    EXPECT_EQ(vxm_rig_r8(task() + 23), 255u);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 0x5Fu);
    update();
    EXPECT_EQ(vxm_rig_r8(task() + 23), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 0x5Fu);
}

// Hull and overlay from the frame table into staging list B; flames through the odd-frame
// step; each only with its bit of +57.
TEST(ScriptedGunship, DrawsWhatTheStateBitsSay) {
    struct Case {
        uint8_t show;
        uint16_t frame;
        size_t staged;
        size_t flame_calls;
    } const cases[] = {
        {0x01, 2, 1, 0}, {0x01, 3, 0, 0}, {0x02, 3, 1, 0}, {0x03, 2, 2, 0}, {0x04, 2, 0, 2}, {0x00, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show * 100 + c.frame);
        start();
        vxm_rig_w8(task() + 57, c.show);
        EnemyPass p = update(c.frame);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.staging_b.size(), c.staged);
        EXPECT_EQ(enemy_calls(p, ODDFRAME).size(), c.flame_calls);
        if (c.show & 0x02) {
            EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x7000u + 12);
            EXPECT_EQ(vxm_rig_r32(part(0) + 12), 0x00110022u * 13);
            EXPECT_EQ(vxm_rig_r16(part(0) + 10), 0x0300u + 12);
        }
        if ((c.show & 0x01) && !(c.frame & 1)) {
            EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x7000u + 11);
            EXPECT_EQ(vxm_rig_r32(part(1) + 12), 0x00110022u * 12);
            EXPECT_EQ(vxm_rig_r16(part(1) + 10), 0x0300u + 11);
            EXPECT_EQ(p.staging_b.back().w[2], 0x7000u + 11);
        }
    }
}

TEST(ScriptedGunship, DestructionScoresThrowsFragmentsAndExplodes) {
    struct Case {
        uint16_t y;
        uint32_t part2_pos;
    } const cases[] = {{0x1000, 0x32000A80}, {0x0500, 0x31FFFF80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start();
        for (int n = 0; n < 4; ++n) vxm_rig_w16(part(n) + 8, c.y);
        vxm_rig_w16(part(0) + 8, c.y);
        vxm_rig_w8(part(0), 0xC0);
        vxm_rig_w16(part(0) + 24, 0);
        vxm_rig_w8(part(2) + 3, 0x10);
        enemy_hit(part(0), 0x10, 1);
        EnemyPass p = update();
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x26u);
        EXPECT_EQ(vxm_rig_r8(task() + 56) & 0x80, 0x80u);
        const std::vector<VxmRigCall> frags = enemy_calls(p, FRAGMENT);
        ASSERT_EQ(frags.size(), 3u);
        EXPECT_EQ(frags[0].d[0] & 0xFFFF, 1u);
        EXPECT_EQ(frags[1].d[0] & 0xFFFF, 1u);
        EXPECT_EQ(frags[2].d[0] & 0xFFFF, 2u);
        EXPECT_EQ(frags[0].a[6], part(3));
        EXPECT_EQ(frags[1].a[6], part(2));
        EXPECT_EQ(frags[2].a[6], part(0));
        const std::vector<VxmRigCall> keep = enemy_calls(p, BEGIN_KEEP);
        ASSERT_EQ(keep.size(), 3u);
        EXPECT_EQ(keep[0].a[6], part(0));
        EXPECT_EQ(keep[1].a[6], part(2));
        EXPECT_EQ(keep[2].a[6], part(3));
        EXPECT_EQ(keep[0].ret, 0x02AE88u);
        EXPECT_EQ(keep[1].ret, 0x02AEACu);
        EXPECT_EQ(vxm_rig_r32(part(2) + 6), c.part2_pos);
        EXPECT_EQ(vxm_rig_r8(part(2) + 3), 0x14u);
        EXPECT_EQ(vxm_rig_r8(part(3) + 30), 0x2Au);
        EXPECT_EQ(vxm_rig_r16(part(0) + 26), 0u);
    }
}

// Each frame while dying: parts 0 and 3 step with their own mode, part 2 with part 3's;
// the task ends on the first frame with byte +2 of parts 0, 2 and 3 all 0.
TEST(ScriptedGunship, DyingStepsUntilAllThreeAreOver) {
    start();
    vxm_rig_w8(task() + 56, 0xC0);
    vxm_rig_w8(part(0) + 1, 0x93);
    vxm_rig_w8(part(2) + 1, 0xB0);
    vxm_rig_w8(part(3) + 1, 0xB7);
    vxm_rig_w8(part(0) + 2, 0);
    vxm_rig_w8(part(2) + 2, 0);
    vxm_rig_w8(part(3) + 2, 0x01);
    vxm_rig_w8(part(1) + 2, 0x33);
    vxm_rig_trace_check_points(0x02ABFA, 0x02AECC);
    EnemyPass p = update();
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> steps = enemy_calls(p, STEP);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0].a[6], part(0));
    EXPECT_EQ(steps[0].d[4] & 0xFF, 0x93u);
    EXPECT_EQ(steps[0].ret, 0x02AC18u);
    EXPECT_EQ(steps[1].a[6], part(3));
    EXPECT_EQ(steps[1].ret, 0x02AC26u);
    EXPECT_EQ(steps[2].a[6], part(2));
    EXPECT_EQ(steps[2].d[4] & 0xFF, vxm_rig_r8(part(3) + 1) & 0xFF);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 0u);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x02AC3E});

    for (int n : {0, 2, 3}) vxm_rig_w8(part(n) + 2, 0);
    p = update();
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 0u);
}

// Frozen, nothing shown, no hit, an odd frame: BTST #7,56(A5) 16, BNE.S 8, JSR (xxx).L
// 20, MOVE.W 6(A6),D0 12, ADDI.W 8, CMPI.W 8, BCS.S taken 10, MOVEQ 4, AND.B (A6),D1 8,
// BEQ.S taken 10, MOVE.B #,2(A6) 16, BRA.S 10, MOVE.L 6(A6),D0 16, MOVE.L D0,d(A6) 16
// three times, TST.W (xxx).L 16, BNE.S taken 10, BTST #3 16 with BEQ.W taken 10, BTST #2
// and #1 16 with BEQ.S taken 10 each, BTST #0,(xxx).L 20, BNE.S taken 10, RTS 16.
TEST(ScriptedGunship, UpdateCyclesOnAQuietFrozenOddFrame) {
    start();
    vxm_rig_w8(task() + 57, 0x00);
    enemy_motion_freeze(1);
    EnemyPass p = update(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, UPDATE, 0x02AECC), 344u);
    EXPECT_TRUE(p.staging_b.empty());
}
