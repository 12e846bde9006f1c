// The turret carrier: its init with the part-count guard, the turret step on part 2, the
// first kill that destroys the turret and the extra sprite that follows, and the second
// kill.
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

constexpr uint32_t INIT = 0x01DC3C, UPDATE = 0x01DC8C;
constexpr uint32_t KIND = 0x46;
constexpr uint32_t PART_SETUP = 0x059F28, HOME64 = 0x059BE8, FIRE = 0x050DDC, KILL_CHAIN = 0x0440D2;
constexpr uint32_t FRAGMENTS = 0x04E016, BONUS = 0x04D12C, POOL36 = 0x04DCDA, KEEP = 0x053C64;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, SPRITE = 0x05A7B0, REGS_A = 0x05A91A;
constexpr int SLOT = 9;

EnemyPass start(uint16_t hp = 0x0400, uint8_t timer = 50, uint32_t count = 1, bool player = true) {
    enemy_begin();
    enemy_template(0x01DE68, {{0xC0002100, 0x4340, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16 | 3, 0},
                              {0xC0002100, 0x830D, 0x0101, 0, 0xFC000400, 0xFC000400, 0x00000009,
                               (uint32_t)timer << 24 | 30u << 16}});
    enemy_muzzles(0x028708);
    enemy_kind(KIND, count, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_bullet_descriptors();
    if (player) enemy_player(0, 0x0800, 0x2000);
    enemy_stage_path(0, 1, 0x30002A00, {0x10, 0x05});
    enemy_record_warnings(true);
    enemy_task({SLOT, KIND, 0x01, 1});
    EnemyPass p = enemy_pass(SLOT);
    enemy_record_warnings(false);
    return p;
}

uint32_t body() { return enemy_part(SLOT, 0); }
uint32_t turret() { return enemy_part(SLOT, 1); }
uint32_t task() { return enemy_record(SLOT); }

}  // namespace

// The init: with a count word of 0 one warning and the task ends; else the turret's hp
// 0xFFFF, the extra code 0x40C0, the turret aimed at the player or, with none, kept as
// the template gave it.
TEST(TurretCarrier, Init) {
    EnemyPass g = start(0x0400, 50, 0);
    EXPECT_EQ(g.status, 0u);
    EXPECT_EQ(enemy_warnings().size(), 1u);
    EXPECT_TRUE(enemy_calls(g, PART_SETUP).empty());

    EnemyPass p = start();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(turret() + 24), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0x40C0u);
    EXPECT_EQ(vxm_rig_r8(task() + 27), 3u);
    EXPECT_EQ(vxm_rig_r8(turret() + 27), enemy_dir_to_player_64(SLOT));
    EXPECT_EQ(vxm_rig_r32(task() + 54), 0x01DE68u + 56);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01DC48});
    // Own cycles: LEA abs.L 12, JSR 20, MOVE.L A0,d16 16, MOVE.W #,d16 16, MOVE.W abs.L 16,
    // two SUB.B 16, two CLR.W 16, MOVE.B d16,d16 20, CLR.W 16, MOVE.W # 16, two JSR 20,
    // BCS 8, MOVE.B D1,d16 12, RTS 16: 272.
    EXPECT_EQ(enemy_own_cycles(p, INIT, 0x01DC3C, 0x01DE68), 272u);
    start(0x0400, 50, 1, false);
    EXPECT_EQ(vxm_rig_r8(turret() + 27), 9u);
}

// The live carrier: both colours 0x21, the turret on the body's position, its frame by
// its direction, the body then the turret on the sprite list; a test on the timer's 0
// fires one type-0 bullet from the carrier's muzzle table when the sectors meet.
TEST(TurretCarrier, TurretStep) {
    start(0x0400, 1);
    const uint8_t d = enemy_dir_to_player_64(SLOT);
    vxm_rig_w8(turret() + 27, d);
    vxm_rig_w16(task() + 24, 1);   // no turn this frame
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(body() + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r8(turret() + 2), 0x21u);
    EXPECT_EQ(vxm_rig_r32(turret() + 6), vxm_rig_r32(body() + 6));
    EXPECT_EQ(vxm_rig_r16(turret() + 4), 0x830Du + ((d + 2u) & 0x3Cu));
    EXPECT_EQ(p.sprites.size(), 2u);
    ASSERT_EQ(enemy_returns(p, SPRITE).size(), 2u);   // the body's call, then the turret's tail
    EXPECT_EQ(enemy_returns(p, SPRITE)[0], 0x01DD94u);
    const std::vector<VxmRigCall> f = enemy_calls(p, FIRE);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].d[0], 0u);
    EXPECT_EQ(f[0].d[2], enemy_muzzle(((d + 2u) & 0x3Cu) / 4) + vxm_rig_r32(turret() + 6));
    EXPECT_EQ(vxm_rig_r8(turret() + 28), 30u);
}

// The first kill: body hp 192, chain award 8, two type-0 fragments; the turret gets
// +16 = 0, +18 = 4, +26 = 0x0300, x - 192 and explodes keeping them; no turret step; on
// odd frames staging A gets (0x1F20, code, x - 0x180, y - 0x300, 0x0202), the codes
// running 0x40C4, 0x40C8, 0x40CC, 0x40C0, 0x40C4. The second kill: chain award 0x10, a
// type-2 item, pool object 1, fragments, x - 0x200, the explosion.
TEST(TurretCarrier, Kills) {
    start(0);
    vxm_rig_w16(w_frame_count, 1);
    const uint16_t x = (uint16_t)vxm_rig_r16(body() + 6);
    enemy_hit(body(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(body() + 24), 192u);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN), keep = enemy_calls(p, KEEP);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 8u);
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00010000u);
    ASSERT_EQ(keep.size(), 1u);
    EXPECT_EQ(keep[0].a[6], turret());
    EXPECT_EQ(enemy_returns(p, KEEP), std::vector<uint32_t>{0x01DD52});
    EXPECT_NE(vxm_rig_r8(turret() + 1) & 0x80, 0u);
    EXPECT_EQ(vxm_rig_r16(turret() + 26), 0x0300u);
    EXPECT_TRUE(enemy_calls(p, HOME64).empty());
    EXPECT_TRUE(enemy_calls(p, BONUS).empty());
    const std::vector<VxmRigCall> regs = enemy_calls(p, REGS_A);
    ASSERT_EQ(regs.size(), 1u);
    EXPECT_EQ(regs[0].d[1] & 0xFFFF, 0x1F20u);
    EXPECT_EQ(regs[0].d[2] & 0xFFFF, 0x40C4u);
    EXPECT_EQ(regs[0].d[3] & 0xFFFF, (uint32_t)(x - 0x180));
    EXPECT_EQ(regs[0].d[4] & 0xFFFF, (uint32_t)(vxm_rig_r16(body() + 8) - 0x300) & 0xFFFF);
    EXPECT_EQ(regs[0].d[5] & 0xFFFF, 0x0202u);
    std::vector<uint32_t> codes;
    for (int f = 0; f < 8; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        const std::vector<VxmRigCall> r = enemy_calls(q, REGS_A);
        if (!r.empty()) codes.push_back(r[0].d[2] & 0xFFFF);
        EXPECT_TRUE(enemy_calls(q, HOME64).empty());
    }
    EXPECT_EQ(codes, (std::vector<uint32_t>{0x40C8, 0x40CC, 0x40C0, 0x40C4}));

    vxm_rig_w16(body() + 24, 0);
    enemy_hit(body(), 0x08, 1);
    const uint16_t x2 = (uint16_t)vxm_rig_r16(body() + 6);
    EnemyPass s = enemy_pass(SLOT);
    ASSERT_EQ(s.stop, 0);
    const std::vector<VxmRigCall> chain2 = enemy_calls(s, KILL_CHAIN);
    ASSERT_EQ(chain2.size(), 1u);
    EXPECT_EQ(chain2[0].d[0], 0x10u);
    ASSERT_EQ(enemy_calls(s, BONUS).size(), 1u);
    EXPECT_EQ(enemy_calls(s, BONUS)[0].d[0], 2u);
    ASSERT_EQ(enemy_calls(s, POOL36).size(), 1u);
    EXPECT_EQ(enemy_calls(s, POOL36)[0].d[0], 1u);
    EXPECT_EQ(enemy_calls(s, EXPLODE_BEGIN).size(), 1u);
    EXPECT_NE(vxm_rig_r8(body() + 1) & 0x80, 0u);
    EXPECT_EQ((uint16_t)vxm_rig_r16(body() + 6), (uint16_t)(x2 - 0x200));
}

TEST(TurretCarrier, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
