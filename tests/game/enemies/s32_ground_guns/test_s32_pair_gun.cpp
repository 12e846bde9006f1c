// The fixed pair gun through the generic object task: its init by stage and progress and
// its one motion frame, the pairs of its normal mode, the salvos of its salvo mode, its
// kills, group kills and window end.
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
constexpr uint32_t INIT = 0x027DCE, UPDATE = 0x027F0E, TPL = 0x027DB0;
constexpr uint32_t FIRST = 0x028058, SECOND = 0x028098;
constexpr uint32_t FIRE = 0x050DDC, CHAIN = 0x0440D2, BONUS = 0x04D12C, TASK_END = 0x048B0C,
                   WORLD_X = 0x05966E, GROUND = 0x05A322, SETUP = 0x059F28, PATH = 0x059D3E,
                   SCRIPT = 0x059DEA, NEAR = 0x059F68, WINDOW = 0x05A2AC;

constexpr uint8_t TPL_ATTR = 0x2A;
// Placed at x 0x3000, y 0x2000, inside both windows; player 1 straight below, beyond
// every stage's near distance.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

// The second table's muzzles lie 0x100 to the right of the first's.
uint32_t second(uint32_t i) { return enemy_muzzle(i) + 0x01000000u; }

struct Gun {
    uint16_t hit_points = 5;
    uint8_t dir = 10;
    uint8_t count = 3, reload = 4;
    uint8_t stand = 0x45;   // the placement's first (stand) command
};

void begin(const Gun& g, uint16_t stage = 0, uint16_t progress = 0, uint16_t level = 0) {
    enemy_begin();
    vxm_rig_w16(w_stage, stage);
    vxm_rig_w16(w_level, level);
    vxm_rig_w16(w_bg_counter, progress);
    enemy_gun_template(TPL, TPL_ATTR, g.hit_points, g.dir, ((uint32_t)g.count << 24) | ((uint32_t)g.reload << 16) | 0x20);
    enemy_muzzles(FIRST);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(SECOND + 4 * i, second(i));
    enemy_stage_ranges(0x0C00);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(stage, 3, ((uint32_t)X << 16) | (uint16_t)(Y + 0xA00), {g.stand, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }


// The frames (counted from the first update, 1) on which a pair left, from `frames` passes.
std::vector<int> pair_frames(int frames) {
    std::vector<int> out;
    for (int f = 1; f <= frames; ++f) {
        const size_t n = enemy_calls(enemy_pass(SLOT), FIRE).size();
        EXPECT_TRUE(n == 0 || n == 2) << f;
        if (n) out.push_back(f);
    }
    return out;
}

}  // namespace

// Second stage, template countdown 3 and reload 4, level 0: the countdown starts at
// 0x40; group, salvo mode and kill slot by progress (steps at 61, 81, 115, 279, 295,
// 309, 319), the colours from 144, bonus 5.
TEST(PairGunInit, SecondStageByProgress) {
    struct Case {
        uint16_t progress;
        uint16_t group;
        uint8_t salvo;
        uint16_t slot;
        uint8_t attr, mask;
    };
    const Case cases[] = {
        {60, 1, 0, 0, 0x2B, 0x39},   {61, 2, 0, 0, 0x2B, 0x39},   {80, 2, 0, 0, 0x2B, 0x39},
        {81, 3, 0, 0, 0x2B, 0x39},   {114, 3, 0, 0, 0x2B, 0x39},  {115, 8, 1, 2, 0x2B, 0x39},
        {143, 8, 1, 2, 0x2B, 0x39},  {144, 8, 1, 2, 0x28, 0x3A},  {278, 8, 1, 2, 0x28, 0x3A},
        {279, 9, 1, 4, 0x28, 0x3A},  {294, 9, 1, 4, 0x28, 0x3A},  {295, 10, 1, 6, 0x28, 0x3A},
        {308, 10, 1, 6, 0x28, 0x3A}, {309, 11, 1, 8, 0x28, 0x3A}, {318, 11, 1, 8, 0x28, 0x3A},
        {319, 0, 0, 0, 0x28, 0x3A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P " << c.progress);
        begin(Gun{}, 2, c.progress);
        vxm_rig_w16(task() + 24, 0xEEEE);
        vxm_rig_w16(task() + 30, 0xEEEE);
        vxm_rig_w8(task() + 32, 0xEE);
        EXPECT_EQ(enemy_pass(SLOT).stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 26), c.group);
        EXPECT_EQ(vxm_rig_r8(task() + 31), c.salvo);
        EXPECT_EQ(vxm_rig_r16(task() + 56), c.slot);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(task() + 22), c.mask);
        EXPECT_EQ(vxm_rig_r8(task() + 23), c.attr);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 5u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 0x40u);
        EXPECT_EQ(vxm_rig_r8(part() + 29), 4u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 30), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
    }
}

// Other stages keep the template's attribute and countdown, colours 0x24/0x36, bonus 2,
// no group; the level's low byte comes off both counts, an eighth of it off +31.
TEST(PairGunInit, OtherStagesAndTheLevel) {
    begin(Gun{}, 0, 200, 0x11);
    vxm_rig_w16(task() + 56, 0xEEEE);
    EXPECT_EQ(enemy_pass(SLOT).stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 2), TPL_ATTR);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 0x36u);
    EXPECT_EQ(vxm_rig_r8(task() + 23), 0x24u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 31), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0xF2u);   // 3 - 0x11
    EXPECT_EQ(vxm_rig_r8(part() + 29), 0xF3u);   // 4 - 0x11
    EXPECT_EQ(vxm_rig_r8(part() + 31), 0x1Eu);   // 0x20 - 2
}

// The init's one motion frame: the stand command 0x45 becomes the direction; the frame
// and the muzzles use offset 4, the bullets the whole byte. Started frozen, the part
// keeps the template's direction.
TEST(PairGunInit, DirectionFromTheFirstMotionCommand) {
    Gun g;
    g.count = 1;
    begin(g);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, SCRIPT).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x45u);
    p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> fired = enemy_calls(p, FIRE);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].d[1] & 0xFF, 0x45u);
    EXPECT_EQ(fired[1].d[1] & 0xFF, 0x45u);
    EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(1));
    EXPECT_EQ(fired[1].d[2], POS + second(1));
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x828Du + 4);

    begin(g);
    enemy_motion_freeze(1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 10u);
}

// Normal mode, countdown 3, reload 4: a pair on frame 3 and every fourth frame after;
// type 0, no speed offset, no parent, the first from the first table, the second from
// the second. Frozen, it neither counts nor fires.
TEST(PairGunUpdate, NormalModeFiresAPairWhenTheCountdownEmpties) {
    begin(Gun{});
    enemy_pass(SLOT);
    EXPECT_EQ(pair_frames(12), (std::vector<int>{3, 7, 11}));

    begin(Gun{});
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> fired = enemy_calls(p, FIRE);
    ASSERT_EQ(fired.size(), 2u);
    for (const VxmRigCall& c : fired) {
        EXPECT_EQ(c.d[0], 0u);
        EXPECT_EQ(c.d[3], 0u);
    }
    EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x027FF6, 0x02800C}));

    begin(Gun{});
    enemy_pass(SLOT);
    enemy_motion_freeze(1);
    EXPECT_TRUE(pair_frames(10).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 28), 3u);
    enemy_motion_freeze(0);
    EXPECT_EQ(pair_frames(4), (std::vector<int>{3}));
}

// A player nearer than the stage's distance when the countdown empties: no pair and no
// reload, so the next chance comes 256 frames on. Outside the visible window: reloaded,
// no pair.
TEST(PairGunUpdate, NearPlayerAndTheVisibleWindow) {
    Gun g;
    g.count = 1;
    begin(g);
    enemy_pass(SLOT);
    enemy_player(0, X, Y + 0x0400);
    EXPECT_TRUE(enemy_calls(enemy_pass(SLOT), FIRE).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0u);
    enemy_player(0, X, Y + 0x1800);
    EXPECT_EQ(pair_frames(262), (std::vector<int>{256, 260}));

    begin(g);
    enemy_pass(SLOT);
    vxm_rig_w16(part() + 6, 0x1000);   // inside the ground window, outside the visible one
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(enemy_calls(p, WINDOW).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 4u);
}

// Salvo mode (second stage, progress 200): a pair on the frames whose w_frame_count & 3
// is 0, eight in a row, the pause set on the ninth such frame without a pair, 32 frames
// of pause, the next salvo 68 frames after the first pair. A pair outside the visible
// window is skipped but counted. The freeze does not stop it.
TEST(PairGunUpdate, SalvoModeFiresEightPairsThenPauses) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "running");
        begin(Gun{}, 2, 200);
        enemy_pass(SLOT);
        if (frozen) enemy_motion_freeze(1);
        std::vector<int> frames;
        int first = 0;
        for (int f = 1; f <= 130; ++f) {
            const bool due = (vxm_rig_r16(w_frame_count) & 3) == 0;
            if (first && f == first + 8) vxm_rig_w16(part() + 6, 0x1000);   // the third pair's frame
            const size_t n = enemy_calls(enemy_pass(SLOT), FIRE).size();
            if (first && f == first + 8) vxm_rig_w16(part() + 6, X);
            if (n) {
                EXPECT_EQ(n, 2u);
                EXPECT_TRUE(due) << f;
                if (!first) first = f;
                frames.push_back(f - first);
            }
        }
        ASSERT_NE(first, 0);
        EXPECT_LE(first, 4);
        EXPECT_EQ(frames, (std::vector<int>{0, 4, 12, 16, 20, 24, 28, 68, 72, 76, 80, 84, 88, 92, 96}));
    }
}

// Destroyed by a hit: chain award 0x12 and the slot's counter word + 1; a set group bit:
// the bonus and the explosion only. Both explode on scroll word 4.
TEST(PairGunUpdate, KillsCountTheirSlotAndGroupKillsDoNot) {
    struct Case {
        const char* what;
        uint16_t stage, progress;
        bool group;
        int chain;
        uint32_t counter;
        uint16_t count, bonus;
    };
    const Case cases[] = {
        {"hit, slot 4", 2, 280, false, 1, w_kill_count_base + 4, 1, 5},
        {"hit, no slot", 2, 100, false, 1, w_kill_count_base + 2, 0, 5},
        {"hit, first stage", 0, 100, false, 1, w_kill_count_base + 2, 0, 2},
        {"group 9", 2, 280, true, 0, w_kill_count_base + 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(Gun{1}, c.stage, c.progress);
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
            EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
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

// Hits flash by the mask, the normal attribute on the frame after; hit points left at 0
// do not destroy.
TEST(PairGunUpdate, HitsFlash) {
    begin(Gun{2}, 2, 100);
    enemy_pass(SLOT);
    const uint32_t bits[] = {0x10, 0x08, 0};
    const uint8_t attrs[] = {0x12, 0x2B, 0x2B};
    for (int i = 0; i < 3; ++i) {
        if (bits[i]) enemy_hit(part(), bits[i], 1);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), attrs[i]) << i;
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    }
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
}

// Outside the ground window it ends at once, without award or explosion, even with its
// group's bit set.
TEST(PairGunUpdate, LeavingTheGroundEndsSilently) {
    begin(Gun{}, 2, 280);
    enemy_pass(SLOT);
    vxm_rig_w16(w_destroyed_marks, 1u << 9);
    vxm_rig_w16(part() + 8, 0x7000);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, BONUS).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
}

// The first-stage init, besides its callees: LEA abs.L 12, JSR.L 20 x 3, CLR.W d16 16,
// CMPI.W abs.L 20, BNE.S 10, MOVE.W abs.L 16, SUB.B Dn,d16 16 x 2, LSR.B #3 12, SUB.B
// 16, CLR.W d16 16, MOVE.B #,d16 16 x 2, MOVE.W #,d16 16, CLR.B d16 16 x 3, CLR.W d16 16,
// MOVE.W abs.L 16, CMPI.W abs.L 20, BNE.W 10, RTS 16 = 384.
TEST(PairGunInit, CyclesAndReturns) {
    begin(Gun{});
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x027DDA});
    EXPECT_EQ(enemy_returns(p, PATH), std::vector<uint32_t>{0x027DE0});
    EXPECT_EQ(enemy_returns(p, SCRIPT), std::vector<uint32_t>{0x027DE6});
    EXPECT_EQ(enemy_cycles_less(p, INIT, {SETUP, PATH, SCRIPT}), 384u);
}

// A quiet normal-mode frame: MOVE.B d16,D4 12, BPL.S 10, JSR.L 20 x 2, BCC.S 10, MOVE.W
// d16,D0 12, BEQ.S 10, MOVE.B (A6),D1 8, ANDI.B 8, BEQ.S 10, MOVE.B d16,d16 20, TST.B
// d16 12, BEQ.S 10, TST.W abs.L 16, BNE.S not taken 8, SUBQ.B d16 16, BNE.S 10, MOVE.B
// d16,D7 12, ADDQ.W 4, ANDI.W 8, ADDI.W 8, MOVE.W D7,d16 12, JMP.L 12 = 268.
TEST(PairGunUpdate, QuietFrameCyclesAndReturns) {
    Gun g;
    g.count = 9;
    begin(g);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(enemy_cycles_less(p, UPDATE, {WORLD_X, GROUND, 0x05A7B0}), 268u);
    EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{0x027F20});
    EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{0x027F26});
}

// A firing normal-mode frame calls the near test and the window test where the layout put them.
TEST(PairGunUpdate, FiringFrameReturns) {
    Gun g;
    g.count = 1;
    begin(g);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, NEAR), std::vector<uint32_t>{0x027FC4});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x027FD2});
}
