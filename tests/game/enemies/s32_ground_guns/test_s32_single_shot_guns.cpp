// The single-shot ground guns through the generic object task: their inits by stage
// and progress, the fire countdown (in frames, or in turns for the slow twin), the
// muzzle and direction of the shot, the kills and the window ends.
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
constexpr uint32_t FIRE = 0x050DDC, CHAIN = 0x0440D2, AWARD = 0x044010, FRAGMENTS = 0x04E016,
                   BONUS = 0x04D12C, TASK_END = 0x048B0C, TURN = 0x0271E4, WORLD_X = 0x05966E,
                   GROUND = 0x05A322, SPRITE = 0x05A7B0;

struct Gun {
    uint32_t init, update, tpl, muzzles, codes;
};
constexpr Gun SHOT = {0x027BBC, 0x027C7A, 0x027B9E, 0x027D70, 0x824D};
constexpr Gun SLOW = {0x02859C, 0x02862C, 0x02857E, 0x028708, 0x830D};

constexpr uint8_t TPL_ATTR = 0x2A;
// Placed at x 0x3000, y 0x2A00 - 0xA00: inside both windows; player 1 straight below
// it, 0x1800 away (aimed at as direction 1 by the seeded table, beyond every stage's
// near distance).
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t AIM = 1;

struct Template {
    uint16_t hit_points = 5;
    uint8_t dir = 10;
    uint8_t count = 3, reload = 4, interval = 1;
};

void begin(const Gun& g, const Template& t, uint16_t stage = 0, uint16_t level = 0, uint16_t progress = 0) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(w_level, level);
    vxm_rig_w16(w_bg_counter, progress);
    enemy_gun_template(g.tpl, TPL_ATTR, t.hit_points, t.dir, ((uint32_t)t.count << 24) | ((uint32_t)t.reload << 16) | t.interval);
    enemy_muzzles(g.muzzles);
    enemy_kind(KIND, 0, g.init, g.update);
    enemy_stage_path(stage, 3, ((uint32_t)X << 16) | (Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

TEST(SingleShotGunInit, ColoursBonusAndGroupByStage) {
    struct Case {
        uint16_t stage, progress;
        uint8_t attr, mask, normal;
        uint16_t bonus, group;
    };
    const Case cases[] = {
        {0, 0, TPL_ATTR, 0x3F, 0x2D, 2, 0},   // the template's attribute until the first frame
        {1, 0, 0x2F, 0x3D, 0x2F, 2, 0},
        {2, 202, 0x24, 0x36, 0x24, 5, 4},
        {2, 203, 0x24, 0x36, 0x24, 5, 5},
        {2, 224, 0x24, 0x36, 0x24, 5, 5},
        {2, 225, 0x24, 0x36, 0x24, 5, 6},
        {2, 244, 0x24, 0x36, 0x24, 5, 6},
        {2, 245, 0x24, 0x36, 0x24, 5, 0},
        {3, 0, TPL_ATTR, 0x3F, 0x2D, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " P " << c.progress);
        begin(SHOT, Template{}, c.stage, 0, c.progress);
        vxm_rig_w8(task() + 24, 0xEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(task() + 22), c.mask);
        EXPECT_EQ(vxm_rig_r8(task() + 23), c.normal);
        EXPECT_EQ(vxm_rig_r8(task() + 22) ^ vxm_rig_r8(task() + 23), 0x12u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r32(part() + 6), ((uint32_t)X << 16) | Y);
    }
}

// Level 0x11: 0x11 off the countdown and its reload, 2 off the interval; stage 2 starts
// the countdown at 0x40 first. A countdown at or below the level wraps.
TEST(SingleShotGunInit, LevelShortensTheCounts) {
    struct Case {
        uint16_t stage;
        uint8_t count, reload, interval;
    };
    const Case cases[] = {{0, 0x0F, 0xF3, 4}, {2, 0x2F, 0xF3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        for (const Gun& g : {SHOT, SLOW}) {
            begin(g, Template{5, 10, 0x20, 0x04, 6}, c.stage, 0x0111);
            EXPECT_EQ(enemy_pass(SLOT).stop, 0);
            EXPECT_EQ(vxm_rig_r8(part() + 28), c.count);
            EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload);
            EXPECT_EQ(vxm_rig_r8(part() + 31), c.interval);
        }
    }
}

TEST(SlowGunInit, OneColourPairOnEveryStage) {
    struct Case {
        uint16_t stage, progress, bonus, group;
    };
    const Case cases[] = {{0, 0, 2, 0}, {1, 0, 2, 0}, {2, 202, 5, 4}, {2, 203, 5, 5},
                          {2, 225, 5, 6}, {2, 245, 5, 0}, {4, 0, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " P " << c.progress);
        begin(SLOW, Template{}, c.stage, 0, c.progress);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR);
        EXPECT_EQ(vxm_rig_r8(task() + 22), 0x33u);
        EXPECT_EQ(vxm_rig_r8(task() + 23), 0x21u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
    }
}

// Countdown 3, reload 0, interval 1, direction 10 turning toward 1: the shot leaves on
// frame 3 in the direction before that frame's turn (8: offset 8), from muzzle 2, and
// the next one 256 frames later (dir 10 - 258 turns has long reached 1: offset 0).
TEST(SingleShotGunUpdate, CountsFramesAndFiresFromTheDrawnFrame) {
    begin(SHOT, Template{5, 10, 3, 0, 1});
    enemy_pass(SLOT);
    std::vector<int> shots;
    std::vector<VxmRigCall> fired;
    for (int f = 1; f <= 259; ++f) {
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0) << f;
        for (const VxmRigCall& c : enemy_calls(p, FIRE)) {
            shots.push_back(f);
            fired.push_back(c);
        }
        if (f == 3) {
            EXPECT_EQ(vxm_rig_r16(part() + 4), 0x824D + 8);
        }
    }
    ASSERT_EQ(shots, (std::vector<int>{3, 259}));
    EXPECT_EQ(fired[0].d[1] & 0xFFFF, 8u);
    EXPECT_EQ(fired[0].d[2], (((uint32_t)X << 16) | Y) + enemy_muzzle(2));
    EXPECT_EQ(fired[0].d[0], 0u);
    EXPECT_EQ(fired[0].d[3], 0u);
    EXPECT_EQ(fired[0].d[4], 0u);
    EXPECT_EQ(fired[1].d[1] & 0xFFFF, (AIM + 2u) & 0x3C);
    EXPECT_EQ(fired[1].d[2], (((uint32_t)X << 16) | Y) + enemy_muzzle(0));
    EXPECT_EQ(vxm_rig_r8(part() + 27), AIM);
}

// Frozen: no turn, no count, no shot; the hit is still taken.
TEST(SingleShotGunUpdate, FrozenOnlyTakesHits) {
    for (const Gun& g : {SHOT, SLOW}) {
        begin(g, Template{5, 10, 1, 0, 1});
        enemy_pass(SLOT);
        vxm_rig_w16(w_motion_freeze, 1);
        enemy_hit(part(), 0x10, 1);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, TURN).size(), 0u);
        EXPECT_EQ(enemy_calls(p, FIRE).size(), 0u);
        EXPECT_EQ(enemy_calls(p, AWARD).size(), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 27), 10u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), (uint32_t)TPL_ATTR ^ vxm_rig_r8(task() + 22));
        EXPECT_EQ(vxm_rig_r8(part() + 0) & 0x1C, 0u);
    }
}

// A kill by a hit and a kill by the group bit (outside the ground window: the group
// test comes first). The first gun throws five fragments, leaves its bonus 2 px on and
// explodes 8 px back; the slow twin leaves both at its own x.
TEST(SingleShotGunUpdate, KillsAndGroupKills) {
    struct Case {
        const char* what;
        Gun g;
        bool group;
        int chain, fragments;
        uint16_t bonus_x, blast_x;
    };
    const Case cases[] = {
        {"shot, hit", SHOT, false, 1, 5, X + 0x80, X - 0x200},
        {"shot, group", SHOT, true, 0, 5, X + 0x80, X - 0x200},
        {"slow, hit", SLOW, false, 1, 0, X, X},
        {"slow, group", SLOW, true, 0, 0, X, X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.g, Template{}, 2, 0, 100);   // group 4, bonus 5
        enemy_pass(SLOT);
        if (c.group) {
            vxm_rig_w16(w_destroyed_marks, 1u << 4);
            vxm_rig_w16(part() + 8, 0x7000);   // outside the ground window
        } else {
            enemy_hit(part(), 0x08, 6);
        }
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const auto chain = enemy_calls(p, CHAIN);
        ASSERT_EQ((int)chain.size(), c.chain);
        if (c.chain) {
            EXPECT_EQ(chain[0].d[0], 0x12u);
            EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        }
        EXPECT_EQ(enemy_calls(p, GROUND).size(), c.group ? 0u : 1u);
        int used = 0;
        for (uint32_t i = 0; i < 20; ++i) used += vxm_rig_r16(w_fragment_pool + 32 * i) != 0;
        EXPECT_EQ(used, c.fragments);
        EXPECT_EQ(vxm_rig_r16(w_bonus_pool), 0x8005u);
        EXPECT_EQ(vxm_rig_r16(w_bonus_pool + 6), c.bonus_x);
        EXPECT_EQ(vxm_rig_r16(part() + 6), c.blast_x);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_NE(p.status, 0u);
    }
}

// Leaving the ground window ends the task with no explosion.
TEST(SingleShotGunUpdate, LeavingTheGroundEnds) {
    for (const Gun& g : {SHOT, SLOW}) {
        begin(g, Template{});
        enemy_pass(SLOT);
        vxm_rig_w16(part() + 8, 0x7000);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
    }
}

// The slow twin counts only turns toward a present player: interval 2, countdown and
// reload 3 fire on frames 6, 12, 18; with no player nothing counts or fires.
TEST(SlowGunUpdate, CountsTurnsNotFrames) {
    begin(SLOW, Template{5, 10, 3, 3, 2});
    enemy_pass(SLOT);
    std::vector<int> shots;
    std::vector<VxmRigCall> fired;
    for (int f = 1; f <= 18; ++f) {
        for (const VxmRigCall& c : enemy_calls(enemy_pass(SLOT), FIRE)) {
            fired.push_back(c);
            shots.push_back(f);
        }
        if (f == 6) {
            EXPECT_EQ(vxm_rig_r16(part() + 4), 0x830D + 8);
        }
    }
    EXPECT_EQ(shots, (std::vector<int>{6, 12, 18}));
    // Frame 6 turns direction 8 to 7: the shot takes offset 8 and its own table's muzzle 2.
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired[0].d[1] & 0xFFFF, 8u);
    EXPECT_EQ(fired[0].d[2], (((uint32_t)X << 16) | Y) + enemy_muzzle(2));
    EXPECT_EQ(fired[0].d[4], 0u);

    begin(SLOW, Template{5, 10, 3, 3, 2});
    enemy_pass(SLOT);
    enemy_player_absent(0);
    int absent_shots = 0;
    for (int f = 1; f <= 18; ++f) absent_shots += (int)enemy_calls(enemy_pass(SLOT), FIRE).size();
    EXPECT_EQ(absent_shots, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 3u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 10u);
}

// A quiet live frame (no group, no hit, countdown not run out), the update's own
// cycles: MOVE.B d16,D4 12, BPL.S 10, JSR.L 20, MOVE.W d16,D0 12, BEQ.S 10, JSR.L 20,
// BCC.S 10, MOVE.B (A6),D1 8, ANDI.B 8, BEQ.S 10, MOVE.B d16,d16 20, MOVE.B d16,D1 12,
// MOVE.B 4, ADDQ.W 4, ANDI.W 8, TST.W abs.L 16, BNE.S not taken 8, JSR d16(PC) 18,
// SUBQ.B d16 16, BNE.S 10, ADDI.W 8, MOVE.W D7,d16 12, JMP.L 12 = 268. The slow twin
// adds its BCS.S not taken (8) after a turn: 276.
TEST(SingleShotGunUpdate, QuietFrameCyclesAndReturns) {
    struct Case {
        Gun g;
        uint64_t own;
        uint32_t turn_ret, world_ret, ground_ret;
    };
    const Case cases[] = {{SHOT, 268, 0x027CEC, 0x027C8C, 0x027CA4},
                          {SLOW, 276, 0x02869E, 0x02863E, 0x028656}};
    for (const Case& c : cases) {
        begin(c.g, Template{5, 10, 5, 5, 1});
        enemy_pass(SLOT);
        enemy_pass(SLOT);
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        uint64_t own = 0;
        for (const VxmRigCall& e : p.calls)
            if (e.address == c.g.update) own = e.cycles_out - e.cycles_in;
        for (uint32_t callee : {WORLD_X, GROUND, TURN, SPRITE})
            for (const VxmRigCall& e : enemy_calls(p, callee)) own -= e.cycles_out - e.cycles_in;
        EXPECT_EQ(own, c.own);
        EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{c.turn_ret});
        EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{c.world_ret});
        EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{c.ground_ret});
    }
}
