// The turning ground gun through the generic object task: its init by stage and
// progress, the shot of its turning mode, the bursts of its aiming mode, the spray of
// its spinning mode, its kills, group kills and window end.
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
constexpr uint32_t INIT = 0x02721E, UPDATE = 0x0273C8, TPL = 0x027200, MUZZLES = 0x0275FC;
constexpr uint32_t FIRE = 0x050DDC, CHAIN = 0x0440D2, BONUS = 0x04D12C, TASK_END = 0x048B0C,
                   TURN = 0x0271E4, WORLD_X = 0x05966E, GROUND = 0x05A322, SPRITE = 0x05A7B0,
                   SETUP = 0x059F28, AIM_AT = 0x059A58, PATH = 0x059D3E;

constexpr uint8_t TPL_ATTR = 0x2A;
// Placed at x 0x3000, y 0x2000: inside both windows; player 1 straight below it, 0x1800
// away (aimed at as direction 1 by the seeded table, beyond every stage's minimum
// firing distance 0x0C00).
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t AIM = 1;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

struct Template {
    uint16_t hit_points = 5;
    uint8_t dir = 10;
    uint8_t count = 3, reload = 4, interval = 1;
};

void begin(const Template& t, uint16_t stage = 0, uint16_t progress = 0, uint16_t level = 0,
           uint16_t y = Y) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(w_level, level);
    vxm_rig_w16(w_bg_counter, progress);
    enemy_gun_template(TPL, TPL_ATTR, t.hit_points, t.dir, ((uint32_t)t.count << 24) | ((uint32_t)t.reload << 16) | t.interval);
    enemy_muzzles(MUZZLES);
    enemy_stage_ranges(0x0C00);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(stage, 3, ((uint32_t)X << 16) | (uint16_t)(y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// Template: 5 hit points, countdown 3, reload 4; level 0. The second stage starts the
// countdown at 0x40, and its groups 8-11 set both counts to 0x1F.
TEST(TurningGunInit, SecondStageByProgress) {
    struct Case {
        uint16_t progress;
        uint16_t group, slot, bonus;
        uint8_t count, reload;
        uint8_t attr, mask, normal;
        uint16_t hit_points;
        uint8_t mode;
    };
    const Case cases[] = {
        {60, 1, 0, 5, 0x40, 4, 0x2B, 0x39, 0x2B, 5, 0},
        {61, 2, 0, 5, 0x40, 4, 0x2B, 0x39, 0x2B, 5, 0},
        {80, 2, 0, 5, 0x40, 4, 0x2B, 0x39, 0x2B, 5, 0},
        {81, 3, 0, 5, 0x40, 4, 0x2B, 0x39, 0x2B, 5, 0},
        {114, 3, 0, 5, 0x40, 4, 0x2B, 0x39, 0x2B, 5, 0},
        {115, 8, 2, 5, 0x1F, 0x1F, 0x2B, 0x39, 0x2B, 5, 0},
        {143, 8, 2, 5, 0x1F, 0x1F, 0x2B, 0x39, 0x2B, 5, 0},
        {144, 8, 2, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {278, 8, 2, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {279, 9, 4, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {295, 10, 6, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {309, 11, 8, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {318, 11, 8, 5, 0x1F, 0x1F, 0x28, 0x3A, 0x28, 10, 0},
        {319, 0, 0, 5, 0x40, 4, 0x28, 0x3A, 0x28, 10, 0},
        {320, 0, 0, 2, 0x40, 4, 0x29, 0x3B, 0x29, 0x85, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P " << c.progress);
        begin(Template{}, 2, c.progress);
        vxm_rig_w16(task() + 56, 0xEEEE);
        vxm_rig_w16(task() + 54, 0xEEEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
        EXPECT_EQ(vxm_rig_r16(task() + 56), c.slot);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.count);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(task() + 22), c.mask);
        EXPECT_EQ(vxm_rig_r8(task() + 23), c.normal);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hit_points);
        EXPECT_EQ(vxm_rig_r8(task() + 30), c.mode);
        EXPECT_EQ(vxm_rig_r8(task() + 31), 0x20u);
        EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 54), 0u);
    }
    // The late groups keep 0x1F whatever the level; the early ones lose it.
    begin(Template{}, 2, 115, 0x11);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0x1Fu);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0x1Fu);
    begin(Template{}, 2, 60, 0x11);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0x2Fu);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0xF3u);
    EXPECT_EQ(vxm_rig_r8(part() + 31), 0xFFu);   // 1 - 0x11 / 8
}

// Other stages keep the template's attribute, colours 0x3B/0x29 and bonus 2; the fifth
// spins at 0xE0 hit points, against the clock above y 0x1E00. The turn counter +24 is
// the task's own: the init leaves it.
TEST(TurningGunInit, OtherStagesAndTheSpin) {
    struct Case {
        uint16_t stage, y;
        uint16_t hit_points;
        uint8_t mode, spin;
    };
    const Case cases[] = {
        {0, Y, 5, 0, 0xEE},
        {3, Y, 5, 0, 0xEE},
        {5, 0x1E00, 0xE0, 2, 0x02},
        {5, 0x1DFF, 0xE0, 2, 0xFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " y " << c.y);
        begin(Template{}, c.stage, 320, 0, c.y);
        vxm_rig_w8(task() + 24, 0xEE);
        vxm_rig_w8(task() + 36, 0xEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR);
        EXPECT_EQ(vxm_rig_r8(task() + 22), 0x3Bu);
        EXPECT_EQ(vxm_rig_r8(task() + 23), 0x29u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 3u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hit_points);
        EXPECT_EQ(vxm_rig_r8(task() + 30), c.mode);
        EXPECT_EQ(vxm_rig_r8(task() + 36), c.spin);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0xEEu);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.y);
    }
}

// The aim is 0x20 without a player. The stage-0 init with a player costs, besides its
// callees: LEA d16(PC) 8, JSR.L 20, CLR.W d16 16, CLR.B d16 16, CMPI.W abs.L 20, BNE.S
// 10, MOVE.W abs.L 16, SUB.B Dn,d16 16 x 3, LSR.B #3 12, MOVE.B #,d16 16 x 2, MOVE.W #,d16
// 16, CLR.W d16 16, MOVE.W abs.L 16, CMPI.W abs.L 20, BNE.W 10, MOVE.B #,d16 16, CLR.W
// d16 16, MOVE.B #,d16 16, JSR.L 20, BCS.S not taken 8, MOVE.B Dn,d16 12, CLR.W d16 16
// x 2, JSR.L 20, CMPI.W abs.L 20, BNE.S 10, RTS 16 = 462.
TEST(TurningGunInit, AimCyclesAndReturns) {
    begin(Template{});
    enemy_player_absent(0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0x20u);

    begin(Template{});
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    // Taken before the placement, from where the template leaves the part.
    EXPECT_NE(vxm_rig_r8(task() + 33), 0x20u);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x027228});
    EXPECT_EQ(enemy_returns(p, AIM_AT), std::vector<uint32_t>{0x027384});
    EXPECT_EQ(enemy_returns(p, PATH), std::vector<uint32_t>{0x027398});
    EXPECT_EQ(enemy_cycles_less(p, INIT, {SETUP, AIM_AT, PATH}), 462u);
}

// Mode 0, countdown 3, interval 1, direction 10 turning toward 1: the bullet leaves on
// the third turn in the direction before it (8: frame offset 8, muzzle 2).
TEST(TurningGunUpdate, TurningModeFiresOnTheTurnThatEmptiesTheCountdown) {
    begin(Template{5, 10, 3, 4, 1});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    std::vector<int> frames;
    std::vector<VxmRigCall> fired;
    for (int f = 1; f <= 7; ++f)
        for (const VxmRigCall& c : enemy_calls(enemy_pass(SLOT), FIRE)) {
            frames.push_back(f);
            fired.push_back(c);
        }
    // Then every reload (4) turns.
    EXPECT_EQ(frames, (std::vector<int>{3, 7}));
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(2));
    EXPECT_EQ(fired[0].d[0], 0u);
    EXPECT_EQ(fired[0].d[1] & 0xFFFF, 8u);
    EXPECT_EQ(fired[0].d[3], 0u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x81CDu + ((AIM + 2 + 1) & 0x3C));
}

// A player nearer than the stage's minimum distance on the turn that empties the
// countdown: no shot and no reload, so the next chance comes 256 turns on.
TEST(TurningGunUpdate, NearPlayerSkipsTheShotForAFullCount) {
    begin(Template{5, AIM, 1, 4, 1});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    enemy_player(0, X, Y + 0x0400);
    std::vector<int> frames;
    for (int f = 1; f <= 300; ++f) {
        if (f == 2) enemy_player(0, X, Y + 0x1800);
        if (!enemy_calls(enemy_pass(SLOT), FIRE).empty()) frames.push_back(f);
    }
    EXPECT_EQ(frames, (std::vector<int>{257, 261, 265, 269, 273, 277, 281, 285, 289, 293, 297}));
}

// Mode 1 (late second stage): the wait of 0x20 counts only on frames inside the visible
// window; then the gun aims at the player, turns to it, and fires four bullets of type
// 0x26 at speed offset -1, one on each frame with w_frame_count & 7 = 0; then it waits
// 0x40 frames.
TEST(TurningGunUpdate, AimingModeWaitsAimsAndFiresFour) {
    begin(Template{5, 4, 3, 4, 1}, 2, 320);
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 6, 0x1000);   // inside the ground window, outside the visible one
    for (int f = 0; f < 40; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 31), 0x20u);
    vxm_rig_w16(part() + 6, X);

    std::vector<int> frames;
    std::vector<VxmRigCall> fired;
    int aimed = 0;
    for (int f = 1; f <= 120; ++f) {
        const uint16_t count = vxm_rig_r16(w_frame_count);
        for (const VxmRigCall& c : enemy_calls(enemy_pass(SLOT), FIRE)) {
            EXPECT_EQ(count & 7, 0) << f;
            frames.push_back(f);
            fired.push_back(c);
        }
        if (!aimed && vxm_rig_r8(task() + 32) == 3) aimed = f;
    }
    ASSERT_EQ(fired.size(), 4u);
    // The wait's last frame takes the aim and makes the first of the steps from 4 to 1;
    // the frame after the third changes nothing.
    EXPECT_EQ(aimed, 0x20 + 3);
    for (const VxmRigCall& c : fired) {
        EXPECT_EQ(c.d[0], 0xFFFF0026u);
        EXPECT_EQ(c.d[1] & 0xFFFF, AIM + 2u);
        EXPECT_EQ(c.d[2], POS + enemy_muzzle(0));
        EXPECT_EQ(c.d[3], 0u);
    }
    EXPECT_EQ(frames[3] - frames[0], 24);
    EXPECT_EQ(vxm_rig_r8(task() + 31), 0x40u - (120 - frames[3]));
}

// Mode 2 (fifth stage) from direction 60, spin 2: every eighth frame the direction
// steps to 62 and the bullet (type 5, speed offset -4) takes 62 + 2 = 0x40 unreduced,
// from muzzle 0; then 0, whose bullet goes in direction 2.
TEST(TurningGunUpdate, SpinningModeSprays) {
    begin(Template{5, 60, 3, 4, 1}, 5);
    enemy_pass(SLOT);
    std::vector<VxmRigCall> fired;
    std::vector<uint8_t> dirs;
    for (int f = 1; f <= 16; ++f) {
        const bool due = (vxm_rig_r16(w_frame_count) & 7) == 0;
        const std::vector<VxmRigCall> calls = enemy_calls(enemy_pass(SLOT), FIRE);
        EXPECT_EQ(calls.size(), due ? 1u : 0u) << f;
        for (const VxmRigCall& c : calls) {
            fired.push_back(c);
            dirs.push_back(vxm_rig_r8(part() + 27));
        }
    }
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(dirs, (std::vector<uint8_t>{62, 0}));
    EXPECT_EQ(fired[0].d[0], 0xFFFC0005u);
    EXPECT_EQ(fired[0].d[1] & 0xFFFF, 0x40u);
    EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(0));
    EXPECT_EQ(fired[1].d[1] & 0xFFFF, 2u);
    EXPECT_EQ(fired[1].d[2], POS + enemy_muzzle(0));
}

// Destroyed by a hit: the chain award 0x12 and the slot's kill count; a set group bit
// gives the bonus and the explosion only. Both explode on scroll word 4.
TEST(TurningGunUpdate, KillsCountTheirSlotAndGroupKillsDoNot) {
    struct Case {
        const char* what;
        uint16_t progress;
        bool group;
        int chain;
        uint32_t counter;
        uint16_t count, bonus;
    };
    const Case cases[] = {
        {"hit, slot 4", 280, false, 1, w_kill_count_base + 4, 1, 5},
        {"hit, no slot", 100, false, 1, w_kill_count_base + 2, 0, 5},
        {"hit, mode 1", 320, false, 1, w_kill_count_base + 2, 0, 2},
        {"group 9", 280, true, 0, w_kill_count_base + 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(Template{1}, 2, c.progress);
        enemy_pass(SLOT);
        if (c.group)
            vxm_rig_w16(w_destroyed_marks, 1u << 9);
        else
            enemy_hit(part(), 0x10, 0x200);
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
        ASSERT_EQ((int)chain.size(), c.chain);
        if (c.chain) {
            EXPECT_EQ(chain[0].d[0], 0x12u);
        }
        EXPECT_EQ(vxm_rig_r16(c.counter), c.count);
        const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        ASSERT_EQ(bonus.size(), 1u);
        EXPECT_EQ(bonus[0].d[0] & 0xFFFF, c.bonus);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    }
}

// Outside the ground window it lives on until it has been inside once, then ends
// without explosion or award.
TEST(TurningGunUpdate, LeavingTheGroundEndsOnlyAfterComingIn) {
    begin(Template{});
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 8, 0x7000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_NE(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, TASK_END).empty());
    EXPECT_EQ(vxm_rig_r16(task() + 54), 0u);
    vxm_rig_w16(part() + 8, Y);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 54), 1u);
    vxm_rig_w16(part() + 8, 0x7000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
}

// Frozen, a hit still flashes (0x29 ^ 0x3B = 0x12) and kills, but nothing turns or
// fires, in any mode.
TEST(TurningGunUpdate, FrozenOnlyTakesHitsAndDraws) {
    for (uint16_t stage : {0, 5}) {
        SCOPED_TRACE(stage);
        begin(Template{5, 10, 1, 1, 1}, stage);
        enemy_pass(SLOT);
        enemy_pass(SLOT);
        vxm_rig_w16(w_motion_freeze, 1);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u ^ 0x3Bu);
        for (int f = 0; f < 16; ++f) {
            p = enemy_pass(SLOT);
            EXPECT_TRUE(enemy_calls(p, TURN).empty());
            EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        }
        EXPECT_EQ(vxm_rig_r8(part() + 27), 10u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);
        enemy_hit(part(), 0x10, 0x200);
        p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, CHAIN).size(), 1u);
    }
}

// A quiet live frame in the turning mode (no turn due): MOVE.B d16,D4 12, BPL.S 10,
// JSR.L 20, JSR.L 20, BCC.S 10, MOVE.W #,d16 16, MOVE.W d16,D0 12, BEQ.S 10, MOVE.B
// (A6),D1 8, ANDI.B 8, BEQ.S 10, MOVE.B d16,d16 20, MOVE.B d16,D1 12, MOVE.B 4, ADDQ.W 4,
// ANDI.W 8, TST.W abs.L 16, BNE.S not taken 8, MOVE.B d16,D0 12, CMPI.B 8, BEQ.S not
// taken 8, CMPI.B 8, BEQ.W not taken 12, JSR d16(PC) 18, BCS.S 10, ADDI.W 8, MOVE.W
// D7,d16 12, JMP.L 12 = 316.
TEST(TurningGunUpdate, QuietFrameCyclesAndReturns) {
    begin(Template{5, 10, 5, 5, 5});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 24, 0);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(enemy_cycles_less(p, UPDATE, {WORLD_X, GROUND, TURN, SPRITE}), 316u);
    EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{0x0273DA});
    EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{0x0273E0});
    EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x02745A});
}
