// The two-phase burst turret: the init, the start-up phase with its code steps and its
// kill that only restores the hit points, the turn into the turret phase, the bursts of
// two shots along the locked aim with their waits, and the kill in the turret phase.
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

constexpr uint32_t INIT = 0x01E006, UPDATE = 0x01E03A, CODE_FROM = 0x01E006, CODE_TO = 0x01E1C6;
constexpr uint32_t KIND = 0x45;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, HOME64 = 0x059BE8;
constexpr uint32_t WINDOW_WIDE = 0x05A2C8, FIRE = 0x050DDC, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t BONUS = 0x04D12C, FRAGMENTS = 0x04E016, EXPLODE_BEGIN = 0x053BCC, SPRITE = 0x05A7B0;
constexpr int SLOT = 9;

EnemyPass start(uint16_t code = 0x8F1B - 12, uint8_t timer = 0, uint8_t reload = 20, uint16_t level = 0,
                uint16_t hp = 0x0300) {
    enemy_begin();
    enemy_template(0x01E1C6, {{0xC0002500, code, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16 | 5,
                               (uint32_t)timer << 24 | (uint32_t)reload << 16}},
                   {});
    enemy_muzzles(0x01E186);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_bullet_descriptors();
    enemy_difficulty(level, 0, 0);
    enemy_player(0, 0x0800, 0x2000);
    enemy_stage_path(0, 1, 0x30002A00, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }

// A part already in the turret phase, facing direction `dir`.
void turret_phase(uint8_t dir) {
    vxm_rig_w8(part() + 31, 1);
    vxm_rig_w8(part() + 27, dir);
}

}  // namespace

TEST(BurstTurret, Init) {
    EnemyPass p = start(0x8F0F, 7, 20, 0x0103);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 7u);
    EXPECT_EQ(vxm_rig_r8(part() + 29), 17u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 2u);
    EXPECT_EQ(vxm_rig_r8(task() + 27), 0xFFu);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E012});
    EXPECT_TRUE(p.sprites.empty());
}

// The start-up phase: the code steps by 4 on the 1st, 3rd, 5th ... update without any
// turn; the update whose step reaches 0x8F1B already turns and counts the fire timer and
// shows the turret frame of its direction.
TEST(BurstTurret, StartUpSteps) {
    start(0x8F1B - 12, 50);
    const uint16_t want[6] = {0x8F13, 0x8F13, 0x8F17, 0x8F17, 0, 0};
    for (int u = 1; u <= 5; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 1u);
        if (u < 5) {
            EXPECT_EQ(vxm_rig_r16(part() + 4), want[u - 1]) << u;
            EXPECT_TRUE(enemy_calls(p, HOME64).empty()) << u;
            EXPECT_EQ(vxm_rig_r8(part() + 28), 50u) << u;
            continue;
        }
        EXPECT_EQ(vxm_rig_r8(part() + 31) & 1, 1u);
        EXPECT_EQ(enemy_returns(p, HOME64), std::vector<uint32_t>{0x01E0F2});
        const uint8_t d = (uint8_t)vxm_rig_r8(part() + 27);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x8F1Bu + ((d + 2u) & 0x3Cu));
        EXPECT_EQ(vxm_rig_r8(part() + 28), 49u);
    }
}

// A kill in the start-up phase: the hit award and the flash, then hp 288 and status bit 5;
// no kill award, the part lives on. In the turret phase the kill awards 9, drops a type-2
// item and one type-0 fragment and begins the explosion.
TEST(BurstTurret, Kills) {
    start(0x8F0F, 50, 20, 0, 0);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
    EXPECT_EQ(vxm_rig_r16(part() + 24), 288u);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x3C, 0x20u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x25u ^ 0x37u);
    EXPECT_EQ(p.status, 0x8000u | SLOT);

    start(0x8F0F, 50, 20, 0, 0);
    turret_phase(10);
    enemy_hit(part(), 0x08, 1);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(q, KILL_CHAIN), bonus = enemy_calls(q, BONUS),
                                  frag = enemy_calls(q, FRAGMENTS);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 9u);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].d[0], 2u);
    ASSERT_EQ(frag.size(), 1u);
    EXPECT_EQ(frag[0].d[0], 0u);
    EXPECT_EQ(enemy_calls(q, EXPLODE_BEGIN).size(), 1u);
    EXPECT_TRUE(enemy_calls(q, HOME64).empty());
}

// Bursts: the test runs when the timer passes 0; two type-38 shots 5 frames apart, both
// along the aim locked at the first, then the reload: the next burst's first shot comes
// +29 + 1 frames after the burst's end. A failed sector test retries 11 frames later
// (+28 = 10); a failed window test (x outside 0x0C00-0x4FFF) waits +29 + 1.
TEST(BurstTurret, Bursts) {
    start(0x8F0F, 0, 20);
    const uint8_t d = enemy_dir_to_player_64(SLOT);
    turret_phase(d);
    std::vector<int> shots;
    for (int u = 1; u <= 40; ++u) {
        if (u == 3) enemy_player(0, 0x0800, 0x0400);   // the second shot keeps the aim
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> f = enemy_calls(p, FIRE);
        if (f.empty()) continue;
        shots.push_back(u);
        if (u > 6) continue;
        EXPECT_EQ(f[0].d[0], 38u);
        EXPECT_EQ(f[0].d[1] & 0xFF, d);
        EXPECT_EQ(f[0].d[3], 0u);
        EXPECT_EQ(f[0].d[2], enemy_muzzle(((d + 2u) & 0x3Cu) / 4) + vxm_rig_r32(part() + 6));
        EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x01E180});
    }
    // shots on 1 and 6; the third test on 11 ends the burst, reload 20: next on 11 + 21.
    EXPECT_EQ(shots, (std::vector<int>{1, 6, 32, 37}));

    start(0x8F0F, 0, 20);
    turret_phase((uint8_t)(enemy_dir_to_player_64(SLOT) + 32));
    std::vector<int> tests;
    for (int u = 1; u <= 24; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        if (!enemy_calls(p, WINDOW_WIDE).empty()) tests.push_back(u);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty()) << u;
    }
    EXPECT_EQ(tests, (std::vector<int>{1, 12, 23}));
    EXPECT_EQ(vxm_rig_r8(task() + 27), 0xFFu);

    start(0x8F0F, 0, 20);
    turret_phase(enemy_dir_to_player_64(SLOT));
    tests.clear();
    for (int u = 1; u <= 24; ++u) {
        vxm_rig_w16(part() + 6, 0x5000);
        EnemyPass p = enemy_pass(SLOT);
        if (!enemy_calls(p, WINDOW_WIDE).empty()) tests.push_back(u);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty()) << u;
    }
    EXPECT_EQ(tests, (std::vector<int>{1, 22}));
}

// A turret-phase frame without hits or fire test, own cycles: MOVE.B 12, BPL 10, JSR 20,
// JSR 20, BCC 10, MOVE.W #,d16 16, MOVEQ 4, AND.B 8, BNE.S 8, MOVE.B # 16, BRA 10,
// BTST #,d16 16, BNE 10, MOVE.B 12, JSR 20, ADDQ.B 4, ANDI.W 8, ADDI.W 8, MOVE.W 12,
// SUBQ.B 16, BCC.W 10, JMP 12: 262.
TEST(BurstTurret, TurretFrameCycles) {
    start(0x8F0F, 50, 20);
    turret_phase(10);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, CODE_FROM, CODE_TO, {SPRITE}), 262u);
}

TEST(BurstTurret, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
