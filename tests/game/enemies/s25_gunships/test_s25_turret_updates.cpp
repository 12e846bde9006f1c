// The turret enemies' updates: the window and the entered word, the hit flash, the two
// depletions, the damaged stage, the turret's turn and fire, variant 3's bursts, the
// freeze, no player and full lists; return addresses and check points.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s25_turret_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s25t;

namespace {

// A standing object of variant `v` after its init, quiet (see s25t::quiet), turret
// direction 5; status byte 0xE0 has bit 5 (may fire) set, 0xC0 not.
void standing(int v, uint8_t status = 0xE0) {
    Start s = variant(v);
    s.status = status;
    start(s);
    quiet(0x05);
}

// Player 1's shot on the part for `damage` (hit points 0x20 after the init on stage 1),
// the spawn block patterned; the pass.
EnemyPass hit(uint32_t damage, uint32_t bits = 0x10) {
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xC0 + i);
    enemy_hit(part(), bits, damage);
    return enemy_pass(SLOT);
}

}  // namespace

// The window with w_view_y 0: inside y 0xF200..0x49FF and x 0xFC00..0x53FF (variants 1,
// 2), y 0xE200..0x59FF and x 0xF800..0x5FFF (variant 3), one beyond each end outside.
// Outside ends an object that has been in; inside, +22 takes D4.w (byte +1 = 0, so the
// high byte of D4 alone): with D4's high byte 0 it is never marked.
TEST(TwoStageUpdate, WindowAndEnteredWord) {
    struct Edge {
        uint16_t x, y;
        bool outside;
    };
    const Edge edges12[] = {
        {0x3000, 0xF200, false}, {0x3000, 0x49FF, false}, {0x3000, 0xF1FF, true}, {0x3000, 0x4A00, true},
        {0xFC00, 0x1000, false}, {0x53FF, 0x1000, false}, {0xFBFF, 0x1000, true}, {0x5400, 0x1000, true},
    };
    const Edge edges3[] = {
        {0x3000, 0xE200, false}, {0x3000, 0x59FF, false}, {0x3000, 0xE1FF, true}, {0x3000, 0x5A00, true},
        {0xF800, 0x1000, false}, {0x5FFF, 0x1000, false}, {0xF7FF, 0x1000, true}, {0x6000, 0x1000, true},
    };
    for (int v = 1; v <= 3; ++v) {
        for (const Edge& e : v == 3 ? edges3 : edges12) {
            SCOPED_TRACE(v * 0x100000000ull + e.x * 0x10000ull + e.y);
            standing(v);
            vxm_rig_w16(part() + 6, e.x);
            vxm_rig_w16(part() + 8, e.y);
            EnemyPass p = enemy_pass(SLOT, 0x12345609);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(calls_of(p, TASK_END), e.outside ? 1 : 0);
            if (!e.outside) {
                EXPECT_EQ(vxm_rig_r16(task() + 22), 0x5600u);
            }
        }
        // Never marked with D4's high byte 0: outside later, it lives.
        SCOPED_TRACE(v);
        standing(v);
        vxm_rig_w16(task() + 22, 0);
        enemy_pass(SLOT, 0x000000FF);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        vxm_rig_w16(part() + 6, 0x7000);
        EnemyPass p = enemy_pass(SLOT, 0x000000FF);
        EXPECT_EQ(calls_of(p, TASK_END), 0);
        EXPECT_NE(p.status, 0u);
    }
}

// The colour byte: 0x2A, 0x2F, 0x15 on a frame without hit, 0x12 after a hit, back on a
// second hit, and restored by a frame without one. rc_kill_award gets the hit flags.
TEST(TwoStageUpdate, HitFlash) {
    const uint8_t normal[3] = {0x2A, 0x2F, 0x15};
    const uint32_t award_ret[3] = {0x017180, 0x0174EE, 0x0178FA};
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), normal[v - 1]);
        EnemyPass p = hit(1);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        const VxmRigCall* k = first_call(p, KILL_AWARD);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->d[1] & 0xFF, 0x10u);
        EXPECT_EQ(k->ret, award_ret[v - 1]);
        hit(1, 0x08);
        EXPECT_EQ(vxm_rig_r8(part() + 2), normal[v - 1]);
        hit(1);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), normal[v - 1]);
    }
}

// The first depletion: hit points exactly 0 are none; below, the refill from +38, the
// points (variant 1 8 by rc_score_award; 2 and 3 8 and 0x11 by the chain, after status bit
// 1 is cleared), one kind-5 task with D0 7, D3 0x05010100, D1 and D2 as they stood and the
// block; the damaged flag, never a second time.
TEST(TwoStageUpdate, FirstDepletion) {
    struct Case {
        int variant;
        uint32_t award, points, award_ret, task_ret;
        uint16_t refill;
        uint8_t style;
        std::vector<uint32_t> check_points;   // variant 3's branch back to the steps in front
    };
    const Case cases[] = {
        {1, SCORE_AWARD, 8, 0x01719C, 0x0171CE, 112, 32, {}},
        {2, KILL_CHAIN, 8, 0x01750E, 0x017540, 120, 32, {}},
        {3, KILL_CHAIN, 0x11, 0x01781E, 0x017850, 224, 32, {0x017908}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        standing(c.variant, 0xE2);
        enemy_pass(SLOT);
        EnemyPass zero = hit(0x20);
        EXPECT_EQ(calls_of(zero, TASK_START), 0);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
        vxm_rig_w16(part() + 24, 0x20);
        EnemyPass p = hit(0x21);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.refill);
        EXPECT_EQ(vxm_rig_r8(part()), c.variant == 1 ? 0xE2u : 0xE0u);
        const VxmRigCall* award = first_call(p, c.award);
        ASSERT_NE(award, nullptr);
        EXPECT_EQ(award->d[0], c.points);
        EXPECT_EQ(award->d[1] & 0xFF, 0x10u);
        EXPECT_EQ(award->ret, c.award_ret);
        EXPECT_EQ(calls_of(p, c.award == SCORE_AWARD ? KILL_CHAIN : SCORE_AWARD), 0);
        ASSERT_EQ(calls_of(p, TASK_START), 1);
        const VxmRigCall* t = first_call(p, TASK_START);
        EXPECT_EQ(t->d[0], 7u);
        EXPECT_EQ(t->d[3], 0x05010100u);
        EXPECT_EQ(t->ret, c.task_ret);
        EXPECT_NE(vxm_rig_r8(task() + 33) & 0x80, 0u);
        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0].kind, 5u);
        EXPECT_EQ(tasks[0].obj_flags, 1u);
        EXPECT_EQ(tasks[0].path, 0x0100u);
        EXPECT_EQ(tasks[0].d1, t->d[1]);
        EXPECT_EQ(tasks[0].d2, t->d[2]);
        std::vector<uint8_t> block = {0x30, 0x00, 0x10, 0x00, 0, 4, 0x01, 0x80, 0, 0, 0, 0, c.style, 0, 0};
        for (uint32_t i = 15; i < 40; ++i) block.push_back((uint8_t)(0xC0 + i));
        EXPECT_EQ(tasks[0].block, block);
        EXPECT_EQ(own_check_points(p), c.check_points);
        // The refilled part goes on; its next depletion is the final one.
        EnemyPass q = hit(1);
        EXPECT_EQ(calls_of(q, TASK_START), 0);
    }
}

// The second depletion: the chain of 0x10, 0x10 or 0x14, an effect object of type 0
// (0x80 for variant 3 on stage 4 with style bit 4), two fragments, +18 := 4 (byte +19
// after the explosion start), attribute low byte := +40 or +34, the explosion's first
// step in the same frame; the backward branches are check points.
TEST(TwoStageUpdate, FinalDestruction) {
    struct Case {
        const char* what;
        int variant;
        uint16_t stage;
        uint8_t style;       // +40 (variant 2) or +34 (variant 3) before the hit
        uint32_t chain, chain_ret, pool_type, pool_ret, fragment_ret;
        std::vector<uint32_t> check_points;
    };
    const Case cases[] = {
        {"1", 1, 1, 0, 0x10, 0x0170FE, 0, 0x017106, 0x017112, {0x01718A}},
        {"2", 2, 1, 16, 0x10, 0x017466, 0, 0x01746E, 0x01747A, {0x0174F8}},
        {"3", 3, 1, 48, 0x14, 0x01785C, 0, 0x017892, 0x017868, {0x017904}},
        {"3 stage 4", 3, 4, 48, 0x14, 0x01785C, 0x80, 0x017892, 0x017868, {0x017904}},
        {"3 stage 4 style 32", 3, 4, 32, 0x14, 0x01785C, 0, 0x017892, 0x017868, {0x017904}},
        {"3 stage 3 style 16", 3, 3, 16, 0x14, 0x01785C, 0, 0x017892, 0x017868, {0x017904}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = variant(c.variant);
        s.stage = c.stage;
        start(s);
        quiet(0x05);
        vxm_rig_w8(task() + 33, 0x80);
        if (c.variant == 2) vxm_rig_w8(task() + 40, c.style);
        if (c.variant == 3) vxm_rig_w8(task() + 34, c.style);
        EnemyPass p = hit(0x21);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* chain = first_call(p, KILL_CHAIN);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->d[0], c.chain);
        EXPECT_EQ(chain->ret, c.chain_ret);
        const VxmRigCall* pool = first_call(p, POOL_SPAWN);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->d[0] & 0xFFFF, c.pool_type);
        EXPECT_EQ(pool->ret, c.pool_ret);
        const VxmRigCall* fragments = first_call(p, FRAGMENT_SPAWN);
        ASSERT_NE(fragments, nullptr);
        EXPECT_EQ(fragments->d[0], 0x00010000u);
        EXPECT_EQ(fragments->ret, c.fragment_ret);
        EXPECT_EQ(calls_of(p, EXPLODE_BEGIN), 1);
        EXPECT_EQ(calls_of(p, TASK_START), 0);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        if (c.variant > 1) {
            EXPECT_EQ(vxm_rig_r8(part() + 3), c.style);
        }
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_EQ(own_check_points(p), c.check_points);
        // Destroyed: every later update goes straight to the explosion step.
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(calls_of(q, SCRIPT_RUN), 0);
    }
}

// Damaged: no turret, turn or fire; on odd frames the damage sprite runs 0x40C4, 0x40C8,
// 0x40CC, 0x40C0 (variants 1 and 2 into staging list A at attribute 0x1F10, variant 3 as
// its part is drawn, attribute 0x1F00 | byte +3); even frames draw the body only.
TEST(TwoStageUpdate, DamagedStage) {
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        vxm_rig_w8(task() + 33, 0x80);
        vxm_rig_w8(part() + 28, 1);   // a fire check would be due
        std::vector<uint16_t> codes;
        for (int f = 0; f < 8; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(calls_of(p, DIR_TO_OBJ) + calls_of(p, NEAR_CHECK) + calls_of(p, BULLET_FIRE), 0);
            const size_t extra = v == 3 ? p.sprites.size() - 1 : p.staging_a.size();
            if (f % 2 == 0) {
                EXPECT_EQ(extra, 0u);
                continue;
            }
            ASSERT_EQ(extra, 1u);
            const EnemySprite& d = v == 3 ? p.sprites[1] : p.staging_a[0];
            const int w = v == 3 ? 0 : 1;   // a staging entry starts with its flag word
            EXPECT_EQ(d.w[w], v == 3 ? 0x1F00u : 0x1F10u);
            codes.push_back(d.w[w + 1]);
        }
        EXPECT_EQ(codes, (std::vector<uint16_t>{0x40C4, 0x40C8, 0x40CC, 0x40C0}));
    }
}

// The turret turns one step every reload + 1 frames (variant 2 every frame); the calls
// return where the forms put them.
TEST(TwoStageUpdate, TurnInterval) {
    struct Case {
        int variant;
        uint8_t reload;
        int turns;          // in 12 frames, the countdown starting at 0
        uint32_t obj_ret, turn_ret;
    };
    const Case cases[] = {
        {1, 3, 3, 0x0172AC, 0x0172B6},
        {1, 0, 12, 0x0172AC, 0x0172B6},
        {2, 0, 12, 0x01761E, 0x017628},
        {3, 1, 6, 0x017A16, 0x017A20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 10 + c.reload);
        standing(c.variant);
        vxm_rig_w8(task() + 24, 0);
        vxm_rig_w8(task() + 25, c.reload);
        int turns = 0;
        for (int f = 0; f < 12; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            turns += calls_of(p, DIR_TO_OBJ);
            if (calls_of(p, DIR_TO_OBJ)) {
                EXPECT_EQ(first_call(p, DIR_TO_OBJ)->ret, c.obj_ret);
                EXPECT_EQ(first_call(p, TURN_STEP)->ret, c.turn_ret);
            }
        }
        EXPECT_EQ(turns, c.turns);
    }
}

// Variants 1 and 2 fire once the turret is on the player's sector, from the muzzle long
// of that sector plus the position plus 0x01800000; variant 1 with +40 = 1 and variant 2
// with status bit 5 clear never fire, variant 2 still reloading 16.
TEST(TwoStageUpdate, TurretFire) {
    struct Case {
        const char* what;
        int variant;
        uint8_t status;
        uint16_t never;     // variant 1's +40
        bool fires;
        uint32_t near_ret, dir_ret, fire_ret;
    };
    const Case cases[] = {
        {"1", 1, 0xE0, 0, true, 0x0172DC, 0x0172E4, 0x017318},
        {"1 never", 1, 0xE0, 1, false, 0x0172DC, 0x0172E4, 0},
        {"2", 2, 0xE0, 0, true, 0x017654, 0x01765C, 0x01768A},
        {"2 bit 5 clear", 2, 0xC0, 0, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standing(c.variant, c.status);
        vxm_rig_w16(task() + 40, c.never);
        vxm_rig_w8(task() + 24, 0);
        vxm_rig_w8(task() + 25, 0);
        vxm_rig_w8(part() + 28, 1);
        vxm_rig_w8(part() + 31, 2);   // variant 1: a fire check every other frame
        int shots = 0, checks = 0;
        for (int f = 0; f < 80; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            checks += calls_of(p, NEAR_CHECK);
            if (c.variant == 2 && calls_of(p, NEAR_CHECK) == 0 && vxm_rig_r8(part() + 28) == 16) ++checks;
            if (const VxmRigCall* n = first_call(p, NEAR_CHECK)) {
                EXPECT_EQ(n->ret, c.near_ret);
            }
            if (const VxmRigCall* d = first_call(p, DIR_TO_PLAYER)) {
                EXPECT_EQ(d->ret, c.dir_ret);
            }
            const VxmRigCall* b = first_call(p, BULLET_FIRE);
            if (!b) continue;
            ++shots;
            EXPECT_EQ(b->ret, c.fire_ret);
            const uint32_t sector = (b->d[1] + 2) & 0x3C;
            EXPECT_EQ(sector, (vxm_rig_r8(task() + 43) + 2u) & 0x3C);
            EXPECT_EQ(b->d[2], enemy_muzzle(sector / 4) + vxm_rig_r32(part() + 6) + 0x01800000u);
            EXPECT_EQ(b->d[0], 0u);
            EXPECT_EQ(b->d[3], 0u);
            EXPECT_EQ(vxm_rig_r8(part() + 28), 0x30u);   // byte +29 after the shot
            vxm_rig_w8(part() + 28, 1);
        }
        EXPECT_EQ(shots > 0, c.fires);
        EXPECT_GT(checks, 0);
    }
}

// Variant 3's bursts: with the turret on the player, a burst of n + 1 shots 8 frames
// apart (n = 2 on stage 1), then the pause of byte +29 (0x30) frames; the bullets are of
// type 0x11 from the muzzle long plus the position.
TEST(TwoStageUpdate, Variant3Bursts) {
    standing(3);
    vxm_rig_w8(task() + 24, 0);
    vxm_rig_w8(task() + 25, 0);
    vxm_rig_w8(part() + 28, 0x60);   // let the turret turn onto the player first
    std::vector<int> frames;
    for (int f = 0; f < 0xC0; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* b = first_call(p, BULLET_FIRE);
        if (!b) continue;
        frames.push_back(f);
        EXPECT_EQ(b->ret, 0x017A9Eu);
        EXPECT_EQ(b->d[0], 0x11u);
        const uint32_t sector = (b->d[1] + 2) & 0x3C;
        EXPECT_EQ(b->d[2], enemy_muzzle(sector / 4) + vxm_rig_r32(part() + 6));
    }
    ASSERT_GE(frames.size(), 4u);
    std::vector<int> gaps;
    for (size_t i = 1; i < frames.size(); ++i) gaps.push_back(frames[i] - frames[i - 1]);
    EXPECT_EQ(std::vector<int>(gaps.begin(), gaps.begin() + 3), (std::vector<int>{8, 8, 0x30}));
    // Status bit 5 clear: the countdown does not run at all.
    standing(3, 0xC0);
    vxm_rig_w8(part() + 28, 1);
    for (int f = 0; f < 20; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(calls_of(p, NEAR_CHECK), 0);
    }
    EXPECT_EQ(vxm_rig_r8(part() + 28), 1u);
}

// Frozen: no turn and no fire check, body and turret frames kept; the damage sprite still
// cycles.
TEST(TwoStageUpdate, Freeze) {
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        vxm_rig_w16(part() + 4, 0x1234);
        vxm_rig_w16(task() + 36, 0x5678);
        vxm_rig_w8(task() + 24, 0);
        vxm_rig_w8(part() + 28, 1);
        enemy_motion_freeze(1);
        for (int f = 0; f < 4; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(calls_of(p, DIR_TO_OBJ) + calls_of(p, NEAR_CHECK), 0);
            EXPECT_EQ(vxm_rig_r16(part() + 4), 0x1234u);
            EXPECT_EQ(vxm_rig_r16(task() + 36), 0x5678u);
        }
        vxm_rig_w8(task() + 33, 0x80);
        enemy_pass(SLOT);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 30), 0x40C4u);
    }
}

// With no player, no bullet over 600 frames in any variant.
TEST(TwoStageUpdate, NoPlayerNoBullet) {
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        enemy_player_absent(0);
        vxm_rig_w8(part() + 28, 1);
        vxm_rig_w8(part() + 31, 2);
        int shots = 0;
        for (int f = 0; f < 600; ++f) shots += calls_of(enemy_pass(SLOT), BULLET_FIRE);
        EXPECT_EQ(shots, 0);
        EXPECT_TRUE(enemy_bullets().empty());
    }
}

// A full sprite list or staging list A: nothing written, the pointer kept, the same
// cycles (variant 3's priority drawing through list A).
TEST(TwoStageUpdate, FullListsTakeNothing) {
    for (int v = 1; v <= 4; ++v) {
        SCOPED_TRACE(v);
        const bool staged = v == 4;
        Start s = variant(staged ? 3 : v);
        s.attr_low = staged ? 0x20 : 0x00;
        start(s);
        quiet(0x05);
        const uint32_t ptr_word = staged ? w_stage_ptr_a : w_sprite_ptr;
        const uint32_t full = staged ? STAGING_A + 0x1FF0 : ENEMY_SPRITE_BANK + 0x4000;
        uint64_t cycles[2];
        for (int f = 0; f < 2; ++f) {
            const uint32_t at = f ? full : (staged ? STAGING_A : ENEMY_SPRITE_BANK);
            for (uint32_t i = 0; i < 64; i += 2) vxm_rig_w16(at + i, 0x5A5A);
            CPU.a[5] = task();
            CPU.a[6] = part();
            CPU.d[4] = 0x8009;
            vxm_rig_w32(ptr_word, at);
            vxm_rig_w16(w_frame_count, 0);
            vxm_rig_w8(task() + 24, 0x40);
            vxm_rig_w8(part() + 28, 0x40);
            const uint64_t before = CPU.cycles;
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_rig_call(UPDATE[staged ? 2 : v - 1]), 0);
            cycles[f] = CPU.cycles - before - vxm_rig_entry_cycles(SCRIPT_RUN);
            vxm_rig_trace_entries(false);
            if (f) {
                EXPECT_EQ(vxm_rig_r32(ptr_word), full);
                for (uint32_t i = 0; i < 64; i += 2) {
                    EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
                }
            } else {
                EXPECT_EQ(vxm_rig_r32(ptr_word), at + 32);
            }
        }
        EXPECT_EQ(cycles[0], cycles[1]);
    }
}

// A quiet frame's cycles (no hit, intact, neither turn nor fire check due, standing: the
// script leaves direction 0x40), worked out from the instruction times, the movement
// step's own left out:
// - variants 1 and 2: entry 42 (MOVE.B 12, BPL.S 10, JSR 20), window 84, MOVE.W D4 and
//   BRA.S 22, no hit 36 and BRA.S 10, body frame 88 (the BNE.S after BTST #6 taken),
//   body sprite 176, TST.B and BPL.S 22, turret code and countdowns 124, turret sprite
//   176, RTS 16 = 796;
// - variant 3: the same up to the hit test (194), body frame 112, BTST, BNE.S, body
//   sprite and BRA.S 210, TST.B and BPL.S 22, turret code and countdowns 148, turret
//   sprite with its tables 270, RTS 16 = 972.
// The position words are shifted unsigned at the top of their range. The body at x 0x0100
// with the x offset 0x8000: 0x81000200 >> 6 = 0x02040008 as one long, so x 0x0204, y
// 0x0008; the turret at 0x0100 - 0x0280 = 0xFE80, 0x03FA, and 0x0200 - 0x0400 = 0xFE00,
// 0x03F8 (a signed shift would give 0xFE04, 0xFFFA and 0xFFF8).
TEST(TwoStageUpdate, TheSpritesShiftTopOfRangePositionsUnsigned) {
    for (int v = 1; v <= 2; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        vxm_rig_w32(part() + 6, 0x01000200);
        vxm_rig_w32(part() + 12, 0x80000000);
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 2u);
        EXPECT_EQ(p.sprites[0].w[2], 0x0204u);
        EXPECT_EQ(p.sprites[0].w[3], 0x0008u);
        EXPECT_EQ(p.sprites[1].w[2], 0x03FAu);
        EXPECT_EQ(p.sprites[1].w[3], 0x03F8u);
    }
}

// Variant 3's turret sprite too, its sector offsets all 0: x 0x0100 - 0x0400 = 0xFD00,
// 0x03F4 in pixels, and y 0x0200 - 0x0400 = 0xFE00, 0x03F8 (a signed shift would give
// 0xFFF4 and 0xFFF8).
TEST(TwoStageUpdate, VariantThreesTurretSpriteShiftsTopOfRangePositionsUnsigned) {
    standing(3);
    for (uint32_t k = 0; k < 16; ++k) vxm_test_rom_poke32(TWO_STAGE3_OFFSETS + 4 * k, 0);
    vxm_rig_w32(part() + 6, 0x01000200);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(p.sprites[1].w[2], 0x03F4u);
    EXPECT_EQ(p.sprites[1].w[3], 0x03F8u);
}

TEST(TwoStageUpdate, QuietFrameCycles) {
    const uint64_t expected[3] = {796, 796, 972};
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        standing(v);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, KILL_AWARD) + calls_of(p, DIR_TO_OBJ) + calls_of(p, NEAR_CHECK), 0);
        EXPECT_EQ(own(p, UPDATE[v - 1]), expected[v - 1]);
        EXPECT_TRUE(own_check_points(p).empty());
    }
}
