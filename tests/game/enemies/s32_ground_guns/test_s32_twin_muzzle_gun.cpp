// The twin-muzzle ground gun through the generic object task: its init by stage and
// progress, the pairs of its turning mode, the bursts of its burst mode, the tracking
// and sweeps of its sweeping mode, its drawing lists, kills, group kills and window end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t KIND = 0x70;
constexpr uint32_t INIT = 0x0280F6, UPDATE = 0x028268, TPL = 0x0280D8;
constexpr uint32_t FIRST = 0x0284FE, SECOND = 0x02853E;
constexpr uint32_t FIRE = 0x050DDC, CHAIN = 0x0440D2, BONUS = 0x04D12C, TASK_END = 0x048B0C,
                   TURN = 0x0271E4, WORLD_X = 0x05966E, GROUND = 0x05A322, SETUP = 0x059F28,
                   PATH = 0x059D3E, AIM_AT = 0x059A58, STEP = 0x059BFA;

constexpr uint8_t TPL_ATTR = 0x2A;
// Placed at x 0x3000, y 0x2000, inside both windows; player 1 straight below it
// (direction 1 by the seeded table), beyond every stage's near distance.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

uint32_t second(uint32_t i) { return enemy_muzzle(i) + 0x01000000u; }

struct Gun {
    uint16_t hit_points = 5;
    uint8_t dir = 10;
    uint8_t count = 3, reload = 4, interval = 1;
};

void begin(const Gun& g, uint16_t stage = 0, uint16_t progress = 0) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(w_level, 0);
    vxm_rig_w16(w_bg_counter, progress);
    enemy_gun_template(TPL, TPL_ATTR, g.hit_points, g.dir, ((uint32_t)g.count << 24) | ((uint32_t)g.reload << 16) | g.interval);
    enemy_muzzles(FIRST);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(SECOND + 4 * i, second(i));
    enemy_stage_ranges(0x0C00);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(stage, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// Template: 5 hit points, countdown 3, reload 4; level 0. The second stage starts the
// countdown at 0x40; group, mode and slot by progress; colours from 256 and 320; from
// 320 the sweeping mode with (5 + 0x40) x 2 hit points and bonus 2.
TEST(TwinMuzzleGunInit, SecondStageByProgress) {
    struct Case {
        uint16_t progress;
        uint16_t group, slot, bonus;
        uint8_t mode, attr, mask;
        uint16_t hit_points;
    };
    const Case cases[] = {
        {202, 4, 0, 5, 0, 0x2F, 0x3D, 5},   {203, 5, 0, 5, 0, 0x2F, 0x3D, 5},
        {224, 5, 0, 5, 0, 0x2F, 0x3D, 5},   {225, 6, 0, 5, 0, 0x2F, 0x3D, 5},
        {244, 6, 0, 5, 0, 0x2F, 0x3D, 5},   {245, 8, 2, 5, 1, 0x2F, 0x3D, 5},
        {255, 8, 2, 5, 1, 0x2F, 0x3D, 5},   {256, 8, 2, 5, 1, 0x28, 0x3A, 5},
        {278, 8, 2, 5, 1, 0x28, 0x3A, 5},   {279, 9, 4, 5, 1, 0x28, 0x3A, 5},
        {294, 9, 4, 5, 1, 0x28, 0x3A, 5},   {295, 10, 6, 5, 1, 0x28, 0x3A, 5},
        {308, 10, 6, 5, 1, 0x28, 0x3A, 5},  {309, 11, 8, 5, 1, 0x28, 0x3A, 5},
        {318, 11, 8, 5, 1, 0x28, 0x3A, 5},  {319, 0, 0, 5, 0, 0x28, 0x3A, 5},
        {320, 0, 0, 2, 2, 0x2F, 0x3D, 0x8A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P " << c.progress);
        begin(Gun{}, 2, c.progress);
        vxm_rig_w16(task() + 38, 0xEEEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
        EXPECT_EQ(vxm_rig_r16(task() + 56), c.slot);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r8(task() + 31), c.mode);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(task() + 22), c.mask);
        EXPECT_EQ(vxm_rig_r8(task() + 23), c.attr);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hit_points);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 0x40u);
        EXPECT_EQ(vxm_rig_r8(task() + 32), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 34), 0x40u);
        EXPECT_EQ(vxm_rig_r16(task() + 38), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    }
}

// Another stage: colours 0x2F/0x3D with the template's attribute, bonus 2, no group,
// mode 0. Besides its callees: LEA d16(PC) 8, JSR.L 20, CLR.W d16 16, CMPI.W abs.L 20,
// BNE.S 10, MOVE.W abs.L 16, SUB.B Dn,d16 16 x 2, LSR.B #3 12, SUB.B 16, CLR.W d16 16,
// MOVE.B #,d16 16 x 2, CLR.B d16 16 x 2, MOVE.B #,d16 16, MOVE.W #,d16 16, CLR.W d16 16,
// MOVE.W abs.L 16, CMPI.W abs.L 20, BNE.W 10, MOVE.B #,d16 16, CLR.W d16 16, JMP.L 12 =
// 368.
TEST(TwinMuzzleGunInit, OtherStagesCyclesAndReturns) {
    begin(Gun{}, 3, 320);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 0x3Du);
    EXPECT_EQ(vxm_rig_r8(task() + 23), 0x2Fu);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 31), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 3u);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x028100});
    EXPECT_EQ(enemy_cycles_less(p, INIT, {SETUP, PATH}), 368u);
}

// Mode 0, countdown 3, interval 1: the pair leaves on the third turn, with the frame
// offset of the direction before it, from the first then the second muzzles.
TEST(TwinMuzzleGunUpdate, TurningModeFiresAPairOnTheTurnThatEmptiesTheCountdown) {
    begin(Gun{5, 10, 3, 4, 1});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    std::vector<int> frames;
    std::vector<VxmRigCall> fired;
    for (int f = 1; f <= 7; ++f) {
        const std::vector<VxmRigCall> calls = enemy_calls(enemy_pass(SLOT), FIRE);
        if (!calls.empty()) frames.push_back(f);
        for (const VxmRigCall& c : calls) fired.push_back(c);
    }
    EXPECT_EQ(frames, (std::vector<int>{3, 7}));
    ASSERT_EQ(fired.size(), 4u);
    // Direction 8 before the third turn: offset 8, muzzle 2.
    EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(2));
    EXPECT_EQ(fired[1].d[2], POS + second(2));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(fired[i].d[0], 0u);
        EXPECT_EQ(fired[i].d[1] & 0xFFFF, 8u);
        EXPECT_EQ(fired[i].d[3], 0u);
    }
}

// Mode 1 (progress 250): the first burst after the first turn; eight pairs on frames
// with w_frame_count & 3 = 0 and no turning meanwhile; then 0x20 turns.
TEST(TwinMuzzleGunUpdate, BurstModeAlternatesTurnsAndEightPairs) {
    begin(Gun{5, 10, 3, 4, 1}, 2, 250);
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    std::vector<int> pairs;
    std::vector<int> turn_calls(121, 0);
    int first_turn = 0;
    uint8_t paused = 0;
    for (int f = 1; f <= 120; ++f) {
        const bool due = (vxm_rig_r16(w_frame_count) & 3) == 0;
        const EnemyPass p = enemy_pass(SLOT);
        turn_calls[f] = (int)enemy_calls(p, TURN).size();
        if (turn_calls[f] && !first_turn) first_turn = f;
        const size_t n = enemy_calls(p, FIRE).size();
        if (n) {
            EXPECT_EQ(n, 2u);
            EXPECT_TRUE(due) << f;
            pairs.push_back(f);
        }
        if (pairs.size() == 8 && f == pairs[7] + 4) paused = vxm_rig_r8(task() + 32);
    }
    EXPECT_EQ(first_turn, 1);
    ASSERT_GT(pairs.size(), 8u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(pairs[i] - pairs[i - 1], 4) << i;
    // No turning from the burst's first pair to the frame that sets the 0x20 turns.
    for (int f = pairs[0]; f <= pairs[7] + 4; ++f) EXPECT_EQ(turn_calls[f], 0) << f;
    EXPECT_EQ(paused, 0x20u);
    // The next burst only after the turns: the throttled turn is asked at least 0x20 times.
    int asked = 0;
    for (int f = pairs[7] + 5; f < pairs[8]; ++f) asked += turn_calls[f];
    EXPECT_GE(asked, 0x20);
}

// Mode 2, no player (no tracking), a wait ending at direction 30 with +41 = 0: +41
// becomes 1, the gun turns to 18 a step a frame, the sweep starts on the frame after it
// got there: sixteen shots of type 0x23 at speed offset 4 while the direction runs 18 to
// 33, four each at 0x14, 0x18, 0x1C, 0x20, the muzzles alternating from the second
// table; the gun ends at 34 and the next sweep turns the other way.
TEST(TwinMuzzleGunUpdate, SweepModeWaitsTurnsAndSweeps) {
    begin(Gun{5, 30, 3, 4, 1}, 2, 320);
    enemy_player_absent(0);
    vxm_rig_w8(task() + 41, 0);
    enemy_pass(SLOT);
    int reached = 0, sweeping = 0;
    std::vector<VxmRigCall> shots;
    std::vector<uint8_t> dirs;
    for (int f = 1; f <= 200 && shots.size() < 16; ++f) {
        const uint8_t dir = vxm_rig_r8(part() + 27);
        const std::vector<VxmRigCall> calls = enemy_calls(enemy_pass(SLOT), FIRE);
        if (f < 64) {
            EXPECT_EQ(vxm_rig_r8(part() + 27), 30u) << f;
        }
        if (!reached && vxm_rig_r8(part() + 27) == 18) reached = f;
        if (!sweeping && vxm_rig_r8(task() + 38) == 2) sweeping = f;
        for (const VxmRigCall& c : calls) {
            shots.push_back(c);
            dirs.push_back(dir);
        }
    }
    EXPECT_EQ(vxm_rig_r8(task() + 41), 1u);
    EXPECT_EQ(reached, 64 + 11);
    EXPECT_EQ(sweeping, reached + 1);
    ASSERT_EQ(shots.size(), 16u);
    for (uint32_t k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(dirs[k], 18 + k);
        const uint32_t d = 0x14 + 4 * (k / 4);
        EXPECT_EQ(shots[k].d[0], 0x00040023u);
        EXPECT_EQ(shots[k].d[1] & 0xFFFF, d);
        EXPECT_EQ(shots[k].d[2], POS + (k % 2 ? enemy_muzzle(d / 4) : second(d / 4)));
        EXPECT_EQ(shots[k].d[3], 0u);
    }
    EXPECT_EQ(vxm_rig_r8(part() + 27), 34u);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 0x40u);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 0u);
    // The next wait ends with the start 12 above and the step -1.
    for (int f = 0; f < 64; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 41), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 39), 46u);
    EXPECT_EQ(vxm_rig_r8(task() + 42), 0xFFu);
    EXPECT_EQ(vxm_rig_r8(task() + 40), 16u);
}

// While waiting it tracks two steps a frame; a wait that ends outside the visible window
// starts another wait.
TEST(TwinMuzzleGunUpdate, SweepModeTracksAndWaitsAgainOutside) {
    begin(Gun{5, 10, 3, 4, 1}, 2, 320);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 8u);
    EXPECT_EQ(enemy_calls(p, STEP).size(), 2u);
    EXPECT_EQ(enemy_calls(p, AIM_AT).size(), 1u);

    begin(Gun{5, 10, 3, 4, 1}, 2, 320);
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 6, 0x1000);   // inside the ground window, outside the visible one
    for (int f = 0; f < 64; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 0x40u);
    EXPECT_EQ(vxm_rig_r8(task() + 38), 0u);
}

// The first stage draws through staging list A, the others through the sprite list; a
// gun outside the ground window ends on its first frame, undrawn.
TEST(TwinMuzzleGunUpdate, DrawingListsAndTheGroundWindow) {
    for (uint16_t stage : {0, 1, 3}) {
        SCOPED_TRACE(stage);
        begin(Gun{5, 10, 9, 9, 9}, stage);
        enemy_pass(SLOT);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.staging_a.size(), stage == 1 ? 1u : 0u);
        EXPECT_EQ(p.sprites.size(), stage == 1 ? 0u : 1u);
        const uint16_t code = stage == 1 ? p.staging_a[0].w[2] : p.sprites[0].w[1];
        EXPECT_EQ(code, 0x82CDu + 12);
    }
    begin(Gun{});
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 8, 0x7000);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
}

// Kills: chain 0x12 and the slot's counter; a group kill, looked at before the window
// (so even outside it), gives the bonus and the explosion only.
TEST(TwinMuzzleGunUpdate, KillsAndGroupKills) {
    struct Case {
        const char* what;
        uint16_t progress;
        bool group, outside;
        int chain;
        uint32_t counter;
        uint16_t count, bonus;
    };
    const Case cases[] = {
        {"hit, slot 4", 280, false, false, 1, w_kill_count_base + 4, 1, 5},
        {"hit, group 5, no slot", 210, false, false, 1, w_kill_count_base + 2, 0, 5},
        {"group 9 outside the ground", 280, true, true, 0, w_kill_count_base + 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(Gun{1}, 2, c.progress);
        enemy_pass(SLOT);
        if (c.outside) vxm_rig_w16(part() + 8, 0x7000);
        if (c.group)
            vxm_rig_w16(w_destroyed_marks, 1u << 9);
        else
            enemy_hit(part(), 0x10, 0x200);
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ((int)enemy_calls(p, CHAIN).size(), c.chain);
        EXPECT_EQ(vxm_rig_r16(c.counter), c.count);
        const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(bonus[0].d[0] & 0xFFFF, c.bonus);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_TRUE(enemy_calls(p, TASK_END).empty());
    }
}

// Frozen: hits flash and kill, but nothing turns, counts, tracks or fires, in any mode.
TEST(TwinMuzzleGunUpdate, FrozenOnlyTakesHits) {
    for (uint16_t progress : {0, 250, 320}) {
        SCOPED_TRACE(progress);
        begin(Gun{5, 10, 1, 1, 1}, 2, progress);
        enemy_pass(SLOT);
        enemy_motion_freeze(1);
        enemy_hit(part(), 0x10, 1);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Fu ^ 0x3Du);
        for (int f = 0; f < 70; ++f) {
            const EnemyPass p = enemy_pass(SLOT);
            EXPECT_TRUE(enemy_calls(p, TURN).empty());
            EXPECT_TRUE(enemy_calls(p, AIM_AT).empty());
            EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        }
        EXPECT_EQ(vxm_rig_r8(part() + 27), 10u);
        EXPECT_EQ(vxm_rig_r8(task() + 34), 0x40u);
        enemy_hit(part(), 0x10, 0x200);
        EXPECT_EQ(enemy_calls(enemy_pass(SLOT), CHAIN).size(), 1u);
    }
}

// A quiet mode-0 frame (no turn due): MOVE.B d16,D4 12, BPL.S 10, JSR.L 20, MOVE.W
// d16,D0 12, BEQ.S 10, JSR.L 20, BCC.S 10, MOVE.B (A6),D1 8, ANDI.B 8, BEQ.S 10, MOVE.B
// d16,d16 20, MOVE.B d16,D7 12, ADDQ.W 4, ANDI.W 8, TST.W abs.L 16, BNE.W not taken 12,
// CMPI.B #,d16 16, BEQ.W not taken 12, TST.B d16 12, BEQ.S not taken 8, JSR d16(PC) 18,
// BCS.W 10, ADDI.W 8, MOVE.W D7,d16 12, CMPI.W abs.L 20, BNE.S 10, JMP.L 12 = 330.
TEST(TwinMuzzleGunUpdate, QuietFrameCyclesAndReturns) {
    begin(Gun{5, 10, 5, 5, 5});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(enemy_cycles_less(p, UPDATE, {WORLD_X, GROUND, TURN, 0x05A7B0}), 330u);
    EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{0x02827A});
    EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{0x028292});
    EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x0282EC});
}

// Mode 0: a player nearer than the stage's distance on the turn that empties the
// countdown: no pair and no reload, so the next chance comes 256 turns on. A hit that
// leaves the hit points at 0 does not destroy; two hits in a row show the normal
// attribute on the second.
TEST(TwinMuzzleGunUpdate, NearPlayerAndHitsThatDoNotDestroy) {
    begin(Gun{5, 1, 1, 4, 1});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    enemy_player(0, X, Y + 0x0400);
    std::vector<int> frames;
    for (int f = 1; f <= 300; ++f) {
        if (f == 2) enemy_player(0, X, Y + 0x1800);
        if (!enemy_calls(enemy_pass(SLOT), FIRE).empty()) frames.push_back(f);
    }
    // A turn a frame: the empty countdown runs through 256 turns, then the reload 4.
    EXPECT_EQ(frames, (std::vector<int>{257, 261, 265, 269, 273, 277, 281, 285, 289, 293, 297}));

    begin(Gun{2});
    enemy_pass(SLOT);
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR ^ 0x3Du);
    enemy_hit(part(), 0x08, 1);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
    EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x2Fu);
}

// A mode-2 frame goes back to the drawing through the one backward branch, a check
// point at 0x0284A4; the other modes pass none.
TEST(TwinMuzzleGunUpdate, CheckPoints) {
    begin(Gun{}, 2, 320);
    enemy_pass(SLOT);
    EXPECT_EQ(enemy_check_points_in(enemy_pass(SLOT), 0x028268, 0x0284DA), std::vector<uint32_t>{0x0284A4});
    begin(Gun{});
    enemy_pass(SLOT);
    EXPECT_TRUE(enemy_check_points_in(enemy_pass(SLOT), 0x028268, 0x0284DA).empty());
}
