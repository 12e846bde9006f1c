// Checks shared by the tests of the third group's multi-part ground types: the ground
// window's leave rule and the hit-and-colour cases of the types whose
// second hittable part hands its loss to the body.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_wram.h"

// After the first pass of a task whose body stands at x `x`: moved out of the window
// before it entered, the task stays; back inside, it has entered; out again, it ends,
// the window test's return being `window_ret`.
inline void s25_expect_leave_rule(int slot, uint32_t task, uint32_t body, uint16_t x, uint32_t window,
                                  uint32_t window_ret) {
    vxm_rig_w16(body + 6, 0x7000);
    EnemyPass p = enemy_pass(slot);
    ASSERT_EQ(p.status, 0x8000u | slot);
    vxm_rig_w16(body + 6, x);
    enemy_pass(slot);
    EXPECT_EQ(vxm_rig_r16(task + 22), 1u);
    vxm_rig_w16(body + 6, 0x7000);
    p = enemy_pass(slot);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_returns(p, window), std::vector<uint32_t>{window_ret});
}

// One frame of a body (part 0) and a second hittable part (part 1, hit points 0x7FFF):
// the hit on part `hit_part` (none when negative) of `damage`, the body's hit points
// and colour before, the frame; both parts' colour after, the body's hit points after.
struct S25HitCase {
    int hit_part;
    uint16_t hp, damage, frame;
    uint8_t before, colour;
    uint16_t hp_after;
};
inline void s25_expect_hit_case(const S25HitCase& c, int slot, uint32_t kill_award, uint32_t kill_chain) {
    const uint32_t body = enemy_part(slot, 0), second = enemy_part(slot, 1);
    vxm_rig_w16(body + 24, c.hp);
    vxm_rig_w8(body + 2, c.before);
    vxm_rig_w16(w_frame_count, c.frame);
    if (c.hit_part >= 0) enemy_hit(enemy_part(slot, c.hit_part), 0x10, c.damage);
    EnemyPass p = enemy_pass(slot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(body + 2), c.colour);
    EXPECT_EQ(vxm_rig_r8(second + 2), c.colour);
    EXPECT_EQ(vxm_rig_r16(body + 24), c.hp_after);
    EXPECT_EQ(vxm_rig_r16(second + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r8(body) & 0x1C, 0u);
    EXPECT_EQ(vxm_rig_r8(second) & 0x1C, 0u);
    EXPECT_EQ(enemy_calls(p, kill_award).size(), c.hit_part >= 0 ? 1u : 0u);
    if (c.hit_part >= 0) {
        EXPECT_EQ(enemy_calls(p, kill_award)[0].d[0] & 0xFF, 0xE3u);
    }
    EXPECT_TRUE(enemy_calls(p, kill_chain).empty());
    EXPECT_EQ(p.status, 0x8000u | slot);
}

// A kill pass's award and effects: the chain award of 0x39 returning to `chain_ret`,
// then the effects of the item pool in order, by type.
inline void s25_expect_kill_effects(const EnemyPass& p, uint32_t kill_chain, uint32_t chain_ret, uint32_t pool,
                                    const std::vector<uint32_t>& types) {
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, kill_chain).size(), 1u);
    EXPECT_EQ(enemy_calls(p, kill_chain)[0].d[0] & 0xFF, 0x39u);
    EXPECT_EQ(enemy_returns(p, kill_chain), std::vector<uint32_t>{chain_ret});
    std::vector<VxmRigCall> fx = enemy_calls(p, pool);
    ASSERT_EQ(fx.size(), types.size());
    for (size_t i = 0; i < fx.size(); ++i) EXPECT_EQ(fx[i].d[0] & 0xFFFF, types[i]) << i;
}
