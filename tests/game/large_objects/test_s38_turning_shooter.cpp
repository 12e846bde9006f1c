// F's turning shooter's init through the generic object task: the start beside pool B's
// first cell, the facing towards the preferred present player, the other one, or the
// template's direction, the spawner's speed and direction and their velocity.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xCA;   // any kind: the image's choice
constexpr uint32_t kInit = 0x039E9C, kUpdate = 0x039F2E;
constexpr uint32_t kPartSetup = 0x059F28, kDirToObj = 0x059A5E, kVelocity64 = 0x0596C4;
constexpr int kSlot = 11;
constexpr uint8_t kSpeed = 20, kDir = 0x25;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// The generic object task picks the target player (byte A5+5) itself before the init.
void arrange() {
    enemy_begin();
    enemy_kind(kKind, 0, kInit, kUpdate);
    vxm_test_template_for_turning_shooter_init(vxm_program_rom);
    vxm_rig_w32(w_part_pool_b + 6, 0x20001000);   // the anchor
    std::vector<uint8_t> block(40, 0);
    block[0] = kSpeed;
    block[1] = kDir;
    enemy_task({kSlot, kKind, 0x00, 3, 0, 0, block});
}
uint32_t preferred(uint32_t task) { return vxm_rig_r8(task + 5) ? w_player2 : w_player1; }
uint32_t other(uint32_t task) { return vxm_rig_r8(task + 5) ? w_player1 : w_player2; }

// The velocity and direction that the real routines give.
std::pair<uint16_t, uint16_t> velocity64(uint32_t speed, uint32_t dir) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    EXPECT_EQ(vxm_rig_call(kVelocity64), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}
uint8_t dir_to(uint32_t part, uint32_t player) {
    CPU.a[6] = part;
    CPU.a[0] = player;
    EXPECT_EQ(vxm_rig_call(kDirToObj), 0);
    return (uint8_t)CPU.d[1];
}

}  // namespace

TEST(TurningShooter, InitStartsBesideTheAnchorWithTheSpawnersMotion) {
    arrange();
    enemy_player(0, 0x3000, 0x2000);
    enemy_player(1, 0x1000, 0x0800);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t task = enemy_record(kSlot), part = enemy_part(kSlot, 0);
    EXPECT_EQ(r32(part + 6), 0x22801000u);
    EXPECT_EQ(r16(task + 26), 0u);
    EXPECT_EQ(r8(part + 26), kSpeed);
    EXPECT_EQ(r8(part + 27), kDir);
    EXPECT_EQ(r8(part + 2), 0x34u);
    EXPECT_EQ(r16(part + 24), VXM_TEST_TURNING_SHOOTER_STRENGTH);
    // The velocity from the spawner's bytes, unmasked.
    const auto calls = enemy_calls(p, kVelocity64);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].d[0], kSpeed);
    EXPECT_EQ(calls[0].d[1], kDir);
    const auto v = velocity64(kSpeed, kDir);
    EXPECT_EQ(r16(task + 22), v.first);
    EXPECT_EQ(r16(task + 24), v.second);
    // The facing towards the preferred player, both being present.
    const uint8_t facing = dir_to(part, preferred(task));
    for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), facing) << off;
    EXPECT_EQ(enemy_calls(p, kDirToObj)[0].a[0], preferred(task));
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x039EA8});
    EXPECT_EQ(enemy_returns(p, kDirToObj), std::vector<uint32_t>{0x039EE4});
    EXPECT_EQ(enemy_returns(p, kVelocity64), std::vector<uint32_t>{0x039F08});
}

TEST(TurningShooter, InitAimsAtThePreferredPresentPlayerOrKeepsTheTemplatesDirection) {
    struct Case {
        bool p1, p2;
    };
    const Case cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        arrange();
        if (c.p1) enemy_player(0, 0x3000, 0x2000); else enemy_player_absent(0);
        if (c.p2) enemy_player(1, 0x1000, 0x0800); else enemy_player_absent(1);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        const uint32_t task = enemy_record(kSlot), part = enemy_part(kSlot, 0);
        const bool preferred_present = (preferred(task) == w_player1) ? c.p1 : c.p2;
        const bool other_present = (other(task) == w_player1) ? c.p1 : c.p2;
        const uint32_t aimed = preferred_present ? preferred(task) : other_present ? other(task) : 0;
        const auto aims = enemy_calls(p, kDirToObj);
        if (aimed == 0) {
            EXPECT_TRUE(aims.empty());
            for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), VXM_TEST_TURNING_SHOOTER_DIR) << off;
        } else {
            ASSERT_EQ(aims.size(), 1u) << c.p1 << c.p2;
            EXPECT_EQ(aims[0].a[0], aimed) << c.p1 << c.p2;
            const uint8_t facing = dir_to(part, aimed);
            for (uint32_t off : {32u, 33u, 34u}) EXPECT_EQ(r8(task + off), facing) << off;
        }
    }
}

TEST(TurningShooter, InitOwnCost) {
    // Nobody present: 344 cycles with target byte 0 (BEQ taken), 348 with it set (BEQ not taken and the EXG).
    arrange();
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, TURNING_SHOOTER_TEMPLATE),
              vxm_rig_r8(enemy_record(kSlot) + 5) ? 348u : 344u);
}
