// The turret tanks' hits and breaks: colours, the turret breaks with their awards, fresh
// hit points and type-0x93 objects, the damage animation after the last break, the final
// destruction; return addresses, check points and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_tank_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace tank;

namespace {

constexpr uint32_t kType93 = 0x93;

// A standing tank with turret breaks `breaks` after one pass without hit, player 1's shot
// hitting it for `damage` on the next pass (hit points 0x20), on frame `frame`, the spawn
// block's bytes +30..+43 patterned; the overlay's attr and code are noted as the spawn is
// entered.
EnemyPass hit_pass(bool b, uint8_t priority, uint16_t breaks, uint32_t damage, uint16_t frame = 0) {
    Start s = b ? tank_b() : Start{};
    s.script = {0xC0, 0x00, 0x05, 0x00};
    s.priority = priority;
    s.breaks = breaks;
    start(s);
    quiet(0x05);
    enemy_pass(SLOT);
    enemy_fake_objtab_type(kType93);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xC0 + i);
    vxm_rig_w16(w_frame_count, frame);
    enemy_watch(OBJTAB_SPAWN, task() + 32, 2);
    enemy_hit(part(), 0x10, damage);
    return enemy_pass(SLOT);
}

// The pass's one chain award, for `value` and player 1's hit; its return address (0 when
// there is none).
uint32_t chain_award(const EnemyPass& p, uint32_t value) {
    const VxmRigCall* chain = first_call(p, KILL_CHAIN);
    EXPECT_EQ(calls_of(p, KILL_CHAIN), 1);
    if (!chain) return 0;
    EXPECT_EQ(chain->d[0], value);
    EXPECT_EQ(chain->d[1] & 0xFF, 0x10u);
    return chain->ret;
}

}  // namespace

// The colour byte: 0x38 (B 0x34) on a pass without hit, XOR 0x2A (B 0x26) on each pass
// with a hit that leaves hit points; hp 0 lives. The hit bits are cleared.
TEST(TankHits, ColoursAndSurvivingHits) {
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        EnemyPass p = hit_pass(b, 0, 2, 0x20);   // hp 0: alive
        ASSERT_EQ(p.stop, 0);
        const uint8_t normal = b ? 0x34 : 0x38, hit = b ? 0x34 ^ 0x26 : 0x38 ^ 0x2A;
        EXPECT_EQ(vxm_rig_r8(part() + 2), hit);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        const VxmRigCall* k = first_call(p, KILL_AWARD);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->d[1] & 0xFF, 0x10u);
        EXPECT_EQ(k->ret, b ? 0x010F1Au : 0x010BC4u);
        EXPECT_EQ(calls_of(p, KILL_CHAIN), 0);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 2u);
        // A second hit flips the colour back; then a calm pass.
        enemy_hit(part(), 0x08, 0);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), normal);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), normal);
    }
}

// A turret break: the chain award of 8, fresh hit points (tank A's +30, tank B's 0x40),
// status 0xA140, the damage overlay, and the type-0x93 object at the tank with its spawn
// block (from +30 on as it was); the pass goes on drawing with the turret still there.
TEST(TankBreaks, TurretBreak) {
    struct Case {
        const char* what;
        bool b;
        uint8_t priority;
        uint16_t hp;
        uint32_t long12;
        uint8_t overlay_low;
        uint32_t chain_ret, spawn_ret, check_point;
    };
    const Case cases[] = {
        {"A", false, 0, 0x30, 0x20003801, 0x10, 0x010AF4, 0x010B38, 0x010BD4},
        {"B", true, 0, 0x40, 0x20003401, 0x10, 0x010E22, 0x010E80, 0x010F2A},
        {"B priority", true, 1, 0x40, 0x30003401, 0x20, 0x010E22, 0x010E80, 0x010F2A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPass p = hit_pass(c.b, c.priority, 2, 0x21);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(chain_award(p, 8), c.chain_ret);
        EXPECT_EQ(vxm_rig_r16(part()), 0xA140u);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hp);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 1u);
        const VxmRigCall* spawn = first_call(p, OBJTAB_SPAWN);
        ASSERT_NE(spawn, nullptr);
        EXPECT_EQ(spawn->d[2], 0x30001000u);
        EXPECT_EQ(spawn->d[3], 0x00930001u);
        EXPECT_EQ(spawn->ret, c.spawn_ret);
        ASSERT_EQ(enemy_started().size(), 1u);
        std::vector<uint8_t> block = {0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0,
                                      (uint8_t)(c.long12 >> 24), (uint8_t)(c.long12 >> 16), (uint8_t)(c.long12 >> 8),
                                      (uint8_t)c.long12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x71, 0, 0};
        for (uint32_t i = 30; i < 44; ++i) block.push_back((uint8_t)(0xC0 + i));
        EXPECT_EQ(enemy_started()[0].block, block);
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{c.check_point});
        EXPECT_EQ(p.watched, (std::vector<uint16_t>{(uint16_t)(0x1F00 | c.overlay_low), 0x40C0}));
        // The turret stands: its overlay takes the colour and its picture again.
        EXPECT_EQ(vxm_rig_r8(task() + 32), 0x12u);
        EXPECT_EQ(vxm_rig_r8(task() + 33), c.overlay_low);
        EXPECT_EQ(vxm_rig_r16(task() + 34), (c.b ? 0x9140u : 0x9080u) + 4);
        ASSERT_EQ(c.priority ? p.staging_a.size() : p.sprites.size(), 2u);
    }
}

// The last turret break on an odd pass shows the damage animation at once; on an even
// pass it waits for the next odd one.
TEST(TankBreaks, LastBreakShowsDamage) {
    for (uint16_t frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EnemyPass p = hit_pass(false, 0, 1, 0x21, frame);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 28), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 32), frame ? 0x1F1040C4u : 0x1F1040C0u);
        ASSERT_EQ(p.sprites.size(), frame ? 2u : 1u);
        if (frame) {
            EXPECT_EQ(p.sprites[1].w[0], 0x1F10u);
            EXPECT_EQ(p.sprites[1].w[1], 0x40C4u);
        }
    }
}

// The final destruction (hit points out with no turret left): the chain award of 0x10, a
// remains object (tank B's priority variant's in front), two fragments, byte +3 := 0x20
// (B 0x30), the word +18 := 4, then the explosion.
TEST(TankBreaks, FinalDestruction) {
    struct Case {
        const char* what;
        bool b;
        uint8_t priority;
        uint32_t pool_type;
        uint8_t flags3;
        std::vector<uint32_t> rets;   // chain, pool, fragments
        uint32_t check_point;
    };
    const Case cases[] = {
        {"A", false, 0, 0, 0x20, {0x010B44, 0x010B4C, 0x010B58}, 0x010BD8},
        {"B", true, 0, 0, 0x30, {0x010E8C, 0x010E9E, 0x010EAA}, 0x010F2E},
        {"B priority", true, 1, 0x80, 0x30, {0x010E8C, 0x010E9E, 0x010EAA}, 0x010F2E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyPass p = hit_pass(c.b, c.priority, 0, 0x21);
        ASSERT_EQ(p.stop, 0);
        const uint32_t chain_ret = chain_award(p, 0x10);
        const VxmRigCall* pool = first_call(p, POOL_SPAWN);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->d[0], c.pool_type);
        const VxmRigCall* frag = first_call(p, FRAGMENT_SPAWN);
        ASSERT_NE(frag, nullptr);
        EXPECT_EQ(frag->d[0], 0x00010000u);
        EXPECT_EQ((std::vector<uint32_t>{chain_ret, pool->ret, frag->ret}), c.rets);
        const VxmRigCall* begin = first_call(p, EXPLODE_BEGIN);
        ASSERT_NE(begin, nullptr);
        EXPECT_EQ(begin->a[6], part());
        EXPECT_EQ(calls_of(p, OBJTAB_SPAWN), 0);
        EXPECT_EQ(vxm_rig_r8(part() + 3) & 0x30, c.flags3 & 0x30);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
        EXPECT_EQ(own_check_points(p), std::vector<uint32_t>{c.check_point});
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 2u);
    }
}

// The word +18 as the explosion starts, and byte +3 before its flips are cleared.
TEST(TankBreaks, FinalDestructionWordsAtTheExplosion) {
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        Start s = b ? tank_b() : Start{};
        s.script = {0xC0, 0x00, 0x05, 0x00};
        s.breaks = 0;
        start(s);
        quiet(0x05);
        enemy_watch(EXPLODE_BEGIN, part() + 2, 9);
        enemy_hit(part(), 0x10, 0x21);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.watched.size(), 9u);
        EXPECT_EQ(p.watched[0] & 0xFF, b ? 0x30u : 0x20u);   // byte +3
        EXPECT_EQ(p.watched[8], 4u);                         // the word +18
    }
}

// Cycles, worked out from the instruction times:
// - a turret break, tank A: the quiet pass's 836 with the hit path (MOVEQ 4, AND.B 8,
//   BEQ.S 8, ANDI.B 16, JSR 20, EORI.B 20, TST.W 12, BPL.S 8, SUBQ.W 16, BCC.W 10: 122)
//   in place of the calm one (38), and the break (MOVEQ 4, JSR 20, MOVE.W 20, MOVE.W 12,
//   MOVE.L 24, spawn block 164, MOVE.L 16, MOVE.L 12, JSR 20, BRA.W 10: 302): 1222;
// - the final destruction, tank A: entry 42, view 90, MOVE.W 12, the hit path with
//   BCC.W not taken 124, BRA.W 10, MOVEQ 4, JSR 20, MOVEQ 4, JSR 20, MOVE.L 12, JSR 20,
//   MOVE.B 16, MOVE.W 16, JMP 12: 402 up to the explosion.
TEST(TankBreaks, Cycles) {
    EnemyPass p = hit_pass(false, 0, 2, 0x21);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own(p, UPDATE_A), 1222u);
    EnemyPass q = hit_pass(false, 0, 0, 0x21);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(own(q, UPDATE_A, {EXPLODE_BEGIN}), 402u);
}
