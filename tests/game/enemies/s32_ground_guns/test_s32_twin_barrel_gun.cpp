// The two-barrelled ground gun through the generic object task: its init by stage and
// progress, the pairs of its turning mode, the growing bursts of its aiming mode, its
// ends and kills.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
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
constexpr uint32_t INIT = 0x027822, UPDATE = 0x027930, TPL = 0x027804;
constexpr uint32_t BARREL1 = 0x027B1E, BARREL2 = 0x027B5E;
constexpr uint32_t FIRE = 0x050DDC, CHAIN = 0x0440D2, BONUS = 0x04D12C, TASK_END = 0x048B0C,
                   TURN = 0x0271E4, WORLD_X = 0x05966E, GROUND = 0x05A322, SPRITE = 0x05A7B0;

constexpr uint8_t TPL_ATTR = 0x2A;
// As for the single-shot guns: placed at x 0x3000, y 0x2000, inside both windows, player
// 1 straight below it and beyond every stage's near distance, aimed at as direction 1.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t AIM = 1;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

// The second barrel's muzzles lie 0x100 to the right of the first's.
uint32_t barrel2(uint32_t i) { return enemy_muzzle(i) + 0x01000000u; }

struct Template {
    uint16_t hit_points = 5;
    uint8_t dir = 10;
    uint8_t count = 3, reload = 4, interval = 1;
};

void begin(const Template& t, uint16_t stage = 0, uint16_t progress = 0) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(w_level, 0);
    vxm_rig_w16(w_bg_counter, progress);
    enemy_gun_template(TPL, TPL_ATTR, t.hit_points, t.dir, ((uint32_t)t.count << 24) | ((uint32_t)t.reload << 16) | t.interval);
    enemy_muzzles(BARREL1);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(BARREL2 + 4 * i, barrel2(i));
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(stage, 3, ((uint32_t)X << 16) | (Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

TEST(TwinGunInit, ColoursGroupsBonusAndModeByStageAndProgress) {
    struct Case {
        uint16_t stage, progress;
        uint8_t attr, mask, normal;
        uint16_t bonus, group, hit_points;
        uint8_t mode;
    };
    const Case cases[] = {
        {0, 0, TPL_ATTR, 0x30, 0x22, 2, 0, 5, 0},
        {2, 202, 0x24, 0x36, 0x24, 5, 4, 5, 0},
        {2, 203, 0x24, 0x36, 0x24, 5, 5, 5, 0},
        {2, 224, 0x24, 0x36, 0x24, 5, 5, 5, 0},
        {2, 225, 0x24, 0x36, 0x24, 5, 6, 5, 0},
        {2, 244, 0x24, 0x36, 0x24, 5, 6, 5, 0},
        {2, 245, 0x24, 0x36, 0x24, 5, 0, 5, 0},
        {2, 255, 0x24, 0x36, 0x24, 5, 0, 5, 0},
        {2, 256, 0x29, 0x3B, 0x29, 5, 0, 10, 1},
        {2, 319, 0x29, 0x3B, 0x29, 5, 0, 10, 1},
        {2, 320, 0x29, 0x3B, 0x29, 2, 0, 10, 1},
        {3, 0, 0x2E, 0x30, 0x22, 2, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " P " << c.progress);
        begin(Template{}, c.stage, c.progress);
        vxm_rig_w16(task() + 24, 0xEEEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(task() + 22), c.mask);
        EXPECT_EQ(vxm_rig_r8(task() + 23), c.normal);
        EXPECT_EQ(vxm_rig_r8(task() + 22) ^ vxm_rig_r8(task() + 23), 0x12u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hit_points);
        EXPECT_EQ(vxm_rig_r8(task() + 30), c.mode);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 31), 0x20u);
        EXPECT_EQ(vxm_rig_r8(task() + 33), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), 0xFFFCu);
        // The aim is taken before the placement, from where the template leaves the
        // part: only its presence is pinned here.
        EXPECT_NE(vxm_rig_r8(task() + 34), 0x20u);
        if (c.stage == 3) {
            EXPECT_EQ(vxm_rig_r8(part() + 30), 0x2Eu);
        }
    }
    // No player: the aim stays 0x20.
    begin(Template{});
    enemy_player_absent(0);
    EXPECT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 0x20u);
}

// Mode 0, countdown 3, interval 1, direction 10 turning toward 1: the pair leaves on
// frame 3 in the direction before that frame's turn (8: offset 8), one bullet from each
// barrel's muzzle 2.
TEST(TwinGunUpdate, TurningModeFiresAPairOnTheTurnThatEmptiesTheCountdown) {
    begin(Template{5, 10, 3, 0, 1});
    enemy_pass(SLOT);
    std::vector<int> frames;
    std::vector<VxmRigCall> fired;
    for (int f = 1; f <= 4; ++f)
        for (const VxmRigCall& c : enemy_calls(enemy_pass(SLOT), FIRE)) {
            frames.push_back(f);
            fired.push_back(c);
        }
    EXPECT_EQ(frames, (std::vector<int>{3, 3}));
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(2));
    EXPECT_EQ(fired[1].d[2], POS + barrel2(2));
    for (const VxmRigCall& c : fired) {
        EXPECT_EQ(c.d[0], 0u);
        EXPECT_EQ(c.d[1] & 0xFFFF, 8u);
        EXPECT_EQ(c.d[3], 0u);
    }
    EXPECT_EQ(enemy_returns(enemy_pass(SLOT), TURN), std::vector<uint32_t>{0x0279AA});

    // Frozen, the turning mode only draws: no turn, no count, no pair.
    begin(Template{5, 10, 1, 0, 1});
    enemy_pass(SLOT);
    vxm_rig_w16(w_motion_freeze, 1);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, TURN).empty());
    EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 28), 1u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x820D + ((10 + 2) & 0x3C));
}

// Mode 1 (stage 3) with the burst counter at 0: bursts of 1, 2 and 3 pairs of type 0x0C,
// at speed offsets -2, 0 and +2, both barrels in the aimed direction's frame (offset 0),
// only on frames with w_frame_count & 7 = 0.
TEST(TwinGunUpdate, AimingModeFiresGrowingBursts) {
    begin(Template{5, 10, 3, 4, 1}, 3);
    vxm_rig_w8(task() + 35, 0);
    enemy_pass(SLOT);
    std::map<uint16_t, int> pairs;
    std::vector<uint16_t> order;
    for (int f = 1; f <= 220; ++f) {
        const uint16_t count = vxm_rig_r16(w_frame_count);
        const std::vector<VxmRigCall> fired = enemy_calls(enemy_pass(SLOT), FIRE);
        if (fired.empty()) continue;
        ASSERT_EQ(fired.size(), 2u) << f;
        EXPECT_EQ(count & 7, 0) << f;
        EXPECT_EQ(fired[0].d[0], fired[1].d[0]);
        EXPECT_EQ(fired[0].d[0] & 0xFFFF, 0x0Cu);
        EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(0));
        EXPECT_EQ(fired[1].d[2], POS + barrel2(0));
        for (const VxmRigCall& c : fired) {
            EXPECT_EQ(c.d[1] & 0xFFFF, (AIM + 2u) & 0x3C);
            EXPECT_EQ(c.d[3], 0u);
        }
        const uint16_t speed = (uint16_t)(fired[0].d[0] >> 16);
        if (pairs[speed]++ == 0) order.push_back(speed);
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], 0xFFFEu);
    EXPECT_EQ(order[1], 0x0000u);
    EXPECT_EQ(order[2], 0x0002u);
    EXPECT_EQ(pairs[0xFFFE], 1);
    EXPECT_EQ(pairs[0x0000], 2);
    EXPECT_EQ(pairs[0x0002], 3);

    // A burst counter of 0xFF wraps to 0: the first pair leaves 0xFF pairs to go.
    begin(Template{5, AIM, 3, 4, 1}, 3);
    vxm_rig_w8(task() + 35, 0xFF);
    enemy_pass(SLOT);
    int shots = 0;
    for (int f = 1; f <= 60 && shots == 0; ++f) shots = (int)enemy_calls(enemy_pass(SLOT), FIRE).size();
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 2u);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0xFFu);
}

// Two steps off its aim, the part reaches it in one frame and is declared aimed on the
// next, when its first step changes nothing.
TEST(TwinGunUpdate, AimedOnlyWhenAStepChangesNothing) {
    begin(Template{5, AIM + 2, 3, 4, 1}, 3);
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 31, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 27), AIM);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 1u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0xFFFEu);
}

// Outside the ground window on its first frame the gun ends; a set group bit is looked
// at first and explodes it with its bonus instead.
TEST(TwinGunUpdate, EndsOutsideTheGroundUnlessItsGroupIsKilled) {
    for (bool group : {false, true}) {
        SCOPED_TRACE(group);
        begin(Template{}, 2, 202);
        enemy_pass(SLOT);
        vxm_rig_w16(part() + 8, 0x7000);
        if (group) vxm_rig_w16(w_destroyed_marks, 1u << 4);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), group ? 0u : 1u);
        EXPECT_EQ(enemy_calls(p, GROUND).size(), group ? 0u : 1u);
        EXPECT_EQ(enemy_calls(p, BONUS).size(), group ? 1u : 0u);
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
        EXPECT_EQ((vxm_rig_r8(part() + 1) & 0x80) != 0, group);
    }
}

// Destroyed by a hit: the chain award 0x12, bonus +28, the explosion on scroll word 4.
TEST(TwinGunUpdate, KilledByAHit) {
    begin(Template{1}, 2, 300);
    enemy_pass(SLOT);
    enemy_hit(part(), 0x10, 4);
    const EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x12u);
    const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].d[0] & 0xFFFF, 5u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
}

// A quiet live frame in the turning mode: MOVE.B d16,D4 12, BPL.S 10, JSR.L 20,
// MOVE.W d16,D0 12, BEQ.S 10, JSR.L 20, BCC.S 10, MOVE.B (A6),D1 8, ANDI.B 8, BEQ.S 10,
// MOVE.B d16,d16 20, TST.B d16 12, BNE.S not taken 8, MOVE.B d16,D1 12, MOVE.B 4,
// ADDQ.W 4, ANDI.W 8, TST.W abs.L 16, BNE.S not taken 8, JSR d16(PC) 18, BCS.S not taken 8,
// SUBQ.B d16 16, BNE.S 10, ADDI.W 8, MOVE.W D7,d16 12, JMP.L 12 = 296.
TEST(TwinGunUpdate, QuietFrameCyclesAndReturns) {
    begin(Template{5, 10, 5, 5, 1});
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    uint64_t own = 0;
    for (const VxmRigCall& e : p.calls)
        if (e.address == UPDATE) own = e.cycles_out - e.cycles_in;
    for (uint32_t callee : {WORLD_X, GROUND, TURN, SPRITE})
        for (const VxmRigCall& e : enemy_calls(p, callee)) own -= e.cycles_out - e.cycles_in;
    EXPECT_EQ(own, 296u);
    EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x0279AA});
    EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{0x027942});
    EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{0x02795A});
}

// The freeze does not stop the aiming mode: it still waits, turns and calls the fire
// entry, which refuses every frozen shot.
TEST(TwinGunUpdate, FrozenAimingModeStillCallsTheFireEntry) {
    begin(Template{5, 10, 3, 4, 1}, 3);
    vxm_rig_w8(task() + 35, 0);
    enemy_pass(SLOT);
    vxm_rig_w16(w_motion_freeze, 1);
    int calls = 0;
    for (int f = 1; f <= 60; ++f) calls += (int)enemy_calls(enemy_pass(SLOT), FIRE).size();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(vxm_rig_r8(part() + 27), AIM);
}
