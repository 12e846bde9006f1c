// The single aimed turret: its init, turning and frames, the sector rule of its fire
// test, the test's cadence, the shot through either bullet set, the kill and the output
// to staging list A.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01DE96, UPDATE = 0x01DED4, CODE_FROM = 0x01DE96, CODE_TO = 0x01DFE8;
constexpr uint32_t KIND = 0x44;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, AIM64 = 0x059A24, HOME64 = 0x059BE8;
constexpr uint32_t DIR64 = 0x059A58, RANGE = 0x059F68, WINDOW = 0x05A2AC, FIRE = 0x050DDC, PAIR = 0x050DBE;
constexpr uint32_t KILL_CHAIN = 0x0440D2, POOL36 = 0x04DCDA, FRAGMENTS = 0x04E016, EXPLODE_BEGIN = 0x053BCC;
constexpr uint32_t SCREEN_X = 0x05966E, GROUND_WINDOW = 0x05A322;
constexpr int SLOT = 9;

EnemyPass start(uint8_t timer = 50, uint8_t reload = 30, uint16_t level = 0, uint8_t dir = 5, bool player = true,
                uint16_t hp = 0x0400) {
    enemy_begin();
    enemy_template(0x01DFE8, {{0xC0002800, 0x810D, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16 | dir,
                               (uint32_t)timer << 24 | (uint32_t)reload << 16}},
                   {});
    enemy_muzzles(0x0176C8);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_bullet_descriptors();
    enemy_difficulty(level, 0, 0);
    if (player) enemy_player(0, 0x0800, 0x2000);
    enemy_stage_path(0, 1, 0x30002A00, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

}  // namespace

// The init: the timer and reload less the low byte of the level (wrapping), seen flag and
// turn divider 0, the template's direction kept at A5+27, the turret aimed at the player,
// or 32 with no player.
TEST(SingleTurret, Init) {
    EnemyPass p = start(50, 30, 0x0105, 7);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 45u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 25u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 27), 7u);
    EXPECT_EQ(vxm_rig_r8(part() + 27), enemy_dir_to_player_64(SLOT));
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01DEA2});
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01DEC4});
    EXPECT_EQ(enemy_returns(p, AIM64), std::vector<uint32_t>{0x01DED0});
    start(3, 30, 8, 7, false);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 32u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0xFBu);
}

// Turning: on the 1st, 3rd, 5th ... update; frame code 0x810D + ((direction + 2) & 0x3C).
// Frozen: no turn and no new frame, but the fire timer runs.
TEST(SingleTurret, TurningAndFrames) {
    start(200, 30, 0, 5);
    vxm_rig_w8(part() + 27, 20);   // away from the player, so each turn shows
    std::vector<int> turns;
    for (int u = 1; u <= 6; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        if (!enemy_calls(p, HOME64).empty()) turns.push_back(u);
        const uint8_t d = (uint8_t)vxm_rig_r8(part() + 27);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x810Du + ((d + 2u) & 0x3Cu)) << u;
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(enemy_returns(enemy_pass(SLOT), HOME64), std::vector<uint32_t>{0x01DF6A});

    enemy_motion_freeze(1);
    vxm_rig_w16(part() + 4, 0x1234);
    const uint8_t d = (uint8_t)vxm_rig_r8(part() + 27);
    const uint32_t timer = vxm_rig_r8(part() + 28);
    for (int u = 0; u < 4; ++u) EXPECT_TRUE(enemy_calls(enemy_pass(SLOT), HOME64).empty());
    EXPECT_EQ(vxm_rig_r8(part() + 27), d);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1234u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), timer - 4);
}

// The sector rule: the turret fires only when (its direction + 2) & 0x3C equals that of
// the direction to the player: turret 62 with the player at 1 fires, turret 1 with the
// player at 2 does not. The shot starts at the sector's muzzle long + the position (one
// 32-bit addition), D0 0xFFFF0000, no parent; set B fires the pair of speeds.
TEST(SingleTurret, SectorRuleAndShot) {
    // Player positions whose direction from the part is 1 and 2.
    start(1, 30, 0, 5);
    enemy_motion_freeze(1);
    int y_at[3] = {-1, -1, -1};
    int x_at[3] = {-1, -1, -1};
    for (int x = 0x0400; x < 0x7000; x += 0x200)
        for (int y = 0x0000; y < 0x4000; y += 0x40) {
            enemy_player(0, (uint16_t)x, (uint16_t)y);
            const uint8_t d = enemy_dir_to_player_64(SLOT);
            if (d <= 2 && y_at[d] < 0) y_at[d] = y, x_at[d] = x;
        }

    ASSERT_GE(y_at[1], 0);
    ASSERT_GE(y_at[2], 0);
    struct Case {
        uint8_t turret, player;
        uint16_t set;
        bool fires;
    } const cases[] = {
        {62, 1, 0, true}, {1, 2, 0, false}, {1, 1, 0, true}, {61, 1, 0, false}, {2, 2, 0, true}, {62, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.turret << " " << (int)c.player << " " << c.set);
        start(1, 30, 0, 5);
        enemy_motion_freeze(1);
        enemy_bullet_set(c.set);
        enemy_player(0, (uint16_t)x_at[c.player], (uint16_t)y_at[c.player]);
        vxm_test_rom_poke32(0x0176C8 + 0, 0x0100F000);   // sector 0: carries out of y
        vxm_rig_w8(part() + 27, c.turret);
        vxm_rig_w32(part() + 6, 0x30002000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> shots = enemy_calls(p, c.set ? PAIR : FIRE);
        EXPECT_EQ(shots.size(), c.fires ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.fires ? 30u : 16u);
        if (!c.fires) continue;
        const uint32_t sector = (c.turret + 2u) & 0x3Cu;
        const uint32_t muzzle = sector == 0 ? 0x0100F000u : enemy_muzzle(sector / 4);
        EXPECT_EQ(shots[0].d[2], muzzle + 0x30002000u);
        EXPECT_EQ(shots[0].d[0], 0xFFFF0000u);
        EXPECT_EQ(shots[0].d[1] & 0xFF, c.player);
        EXPECT_EQ(shots[0].d[3], 0u);
        if (sector == 0) { EXPECT_EQ(shots[0].d[2], 0x31011000u); }
        EXPECT_EQ(enemy_returns(p, c.set ? PAIR : FIRE), std::vector<uint32_t>{c.set ? 0x01DFD8u : 0x01DFE0u});
    }
}

// The fire test's cadence: a test on the frame the timer gives 0; after a failed test
// (outside the window, a player nearer than the stage's distance, no player) the next
// comes 16 frames later, after a shot +29 frames later.
TEST(SingleTurret, FireTestCadence) {
    struct Case {
        const char* name;
        int setup;   // 0 shoots, 1 outside the window, 2 a near player, 3 no player
        std::vector<int> tests;
    } const cases[] = {
        {"shot", 0, {2, 12, 22, 32}}, {"window", 1, {2, 18, 34}}, {"near", 2, {2, 18, 34}}, {"none", 3, {2, 18, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(2, 10, 0, 5, c.setup != 3);
        enemy_motion_freeze(1);
        if (c.setup == 2) {
            vxm_test_rom_poke16(0x059F7A, 0x0800);   // stage 0's distance
            enemy_player(0, 0x3000, 0x2700);
        }
        uint8_t d = 0;
        if (c.setup == 0) d = enemy_dir_to_player_64(SLOT);
        vxm_rig_w8(part() + 27, d);
        std::vector<int> tests;
        for (int u = 1; u <= 36; ++u) {
            if (c.setup == 1) vxm_rig_w16(part() + 6, 0x1000);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (!enemy_calls(p, WINDOW).empty()) tests.push_back(u);
            if (c.setup == 0 && !enemy_calls(p, WINDOW).empty()) {
                EXPECT_EQ(enemy_calls(p, FIRE).size(), 1u) << u;
            }
            if (c.setup == 2 && !enemy_calls(p, WINDOW).empty()) {
                EXPECT_EQ(enemy_returns(p, RANGE), std::vector<uint32_t>{0x01DF94}) << u;
                EXPECT_TRUE(enemy_calls(p, DIR64).empty()) << u;
            }
        }
        EXPECT_EQ(tests, c.tests);
    }
}

// Colours and the kill: 0x28 without hits, ^ 0x3A on a hit frame; a kill awards 7, one
// pool object of type 3, two type-0 fragments, +18 = 4, and the explosion begins; no
// turret step runs. The live turret goes to staging list A.
TEST(SingleTurret, ColoursKillAndOutput) {
    start();
    vxm_rig_w8(part() + 2, 0x12);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x28u);
    EXPECT_TRUE(p.sprites.empty());
    ASSERT_EQ(p.staging_a.size(), 1u);
    EXPECT_EQ(enemy_pass(SLOT).staging_a.size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x28u);

    start(50, 30, 0, 5, true, 0);
    enemy_hit(part(), 0x08, 1);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(q, KILL_CHAIN), pool = enemy_calls(q, POOL36),
                                  frag = enemy_calls(q, FRAGMENTS);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 7u);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].d[0], 3u);
    ASSERT_EQ(frag.size(), 1u);
    EXPECT_EQ(frag[0].d[0], 0x00010000u);
    EXPECT_EQ(enemy_calls(q, EXPLODE_BEGIN).size(), 1u);
    EXPECT_TRUE(enemy_calls(q, HOME64).empty());
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    EXPECT_EQ(enemy_returns(q, FRAGMENTS), std::vector<uint32_t>{0x01DF40});
}

// A live frame without hits, turn or fire test, own cycles: MOVE.B 12, BPL 10, JSR 20,
// JSR 20, BCC 10, MOVE.W #,d16 16, MOVEQ 4, AND.B 8, BNE.S 8, MOVE.B # 16, BRA 10,
// TST.W abs.L 16, BNE.S 8, MOVE.B 12, SUBQ.W 16, BCC 10, ADDQ.B 4, ANDI.W 8, ADDI.W 8,
// MOVE.W 12, SUBQ.B 16, BNE 10, JMP 12: 266.
TEST(SingleTurret, LiveFrameCycles) {
    start(50, 30, 0, 5);
    vxm_rig_w16(task() + 24, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, CODE_FROM, CODE_TO, {0x05A8FA}), 266u);
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x01DEE6});
    EXPECT_EQ(enemy_returns(p, GROUND_WINDOW), std::vector<uint32_t>{0x01DEEC});
}

TEST(SingleTurret, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
