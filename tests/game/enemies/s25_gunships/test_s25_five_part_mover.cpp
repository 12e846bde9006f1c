// The five-part mover with a burst-firing turret: its init and part guard, the first
// frame's update, hits on either part, colours, the turret's turning, locking and
// bursts, the freeze, the drawing with its shadow, and the kill with its explosions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s25_ground_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x0183B8, UPDATE = 0x01840A, CODE_END = MOVER_TEMPLATE;
constexpr uint32_t KIND = 0x45, SECOND_KIND = 0x6B;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WIDE = 0x05A342;
constexpr uint32_t VIEW = 0x05A2AC, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL = 0x04E566;
constexpr uint32_t FRAGMENTS = 0x01664E, HOME = 0x059BE8, DIR64 = 0x059A58, FIRE = 0x050DDC;
constexpr uint32_t STAGING_B = 0x05A9EE, SHADOW = 0x05A0BA, SPAWN_LIST = 0x014E2C;
constexpr uint32_t EXPLODE = 0x01A16A, EXPLODING = 0x01A05C, TASK_END = 0x048B0C;
constexpr int SLOT = 11;
constexpr uint16_t X = 0x3000, Y = 0x2000, HP = 0x0600;

struct Mover {
    uint8_t wait = 0x30, pause = 0x40, left = 2, shots = 3;
    uint32_t kind = KIND;
    uint32_t count_word = 4;
    uint16_t x = X;
};

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t pos() { return (uint32_t)X << 16 | Y; }

void prepare(const Mover& m) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_template(MOVER_TEMPLATE,
                   {{0x80002800, 0x8E00, 0x0303, 0xFA00FA00, 0xFA000600, 0xFA000600, (uint32_t)HP << 16, 0},
                    {0x80002800, 0x81CD, 0x0202, 0xFE00FE00, 0xFC000400, 0xFC000400, 0x7FFF0000,
                     (uint32_t)m.wait << 24 | (uint32_t)m.pause << 16 | (uint32_t)m.left << 8 | m.shots},
                    {0x00002800, 0x6383, 0x0101, 0xFE00FE00},
                    {0x00002800, 0x64A3, 0x0101, 0xFE00FE00},
                    {0x00002800, 0x64A3, 0x0101, 0xFE00FE00}});
    enemy_muzzles(SECTOR_MUZZLES, 16);
    enemy_kind(m.kind, m.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)m.x << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, m.kind, 0x01, 1});
    vxm_rig_trace_entries(true);
}

EnemyPass start(const Mover& m = Mover{}) {
    prepare(m);
    return enemy_pass(SLOT);
}

// The turret's sector code for a heading.
uint16_t sector(uint8_t heading) { return (uint16_t)((heading + 2) & 0x3C); }

}  // namespace

// The init: the spawn list behind the five entries, the level's cut of the first wait
// and pause, tracking from heading 0x20, the colour pair 40/58 (41/59 for kind 0x6B) and
// the body's tag; the path start returns into the update, which runs in the same pass.
TEST(FivePartMover, Init) {
    for (uint32_t kind : {KIND, SECOND_KIND}) {
        SCOPED_TRACE(kind);
        Mover m;
        m.kind = kind;
        prepare(m);
        enemy_difficulty(5, 3, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const uint8_t normal = kind == KIND ? 40 : 41;
        EXPECT_EQ(vxm_rig_r8(task() + 24), normal);
        EXPECT_EQ(vxm_rig_r8(task() + 25), normal + 18u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 30), normal);
        EXPECT_EQ(vxm_rig_r32(task() + 54), MOVER_TEMPLATE + 2 * 28 + 3 * 16);
        EXPECT_EQ(vxm_rig_r8(part(1) + 26), 0xFFu);
        EXPECT_EQ(vxm_rig_r8(part(1) + 28), 0x30u - 3 - 1);   // less the level's half, less this frame's count
        EXPECT_EQ(vxm_rig_r8(part(1) + 29), 0x40u - 3);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x0183C2});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{UPDATE});
        EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018422});
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), normal);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), normal);
        for (int n = 1; n < 5; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), pos()) << n;
    }
}

// Its own cycles: LEA 8, JSR 20, MOVE.L 16, MOVE.W abs 16, two SUB.B 32, MOVE.W # 16,
// CLR.W 16, two MOVE.B # 32, CMPI.B 16, BNE.S 10, MOVE.B 20, JSR 20: 222 (kind 0x6B:
// the branch not taken 8 and two MOVE.B # 32 more, 252).
TEST(FivePartMover, InitCycles) {
    for (uint32_t kind : {KIND, SECOND_KIND}) {
        Mover m;
        m.kind = kind;
        EnemyPass p = start(m);
        EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END, {UPDATE}), kind == KIND ? 222u : 252u) << kind;
    }
}

// The window: out of it before entering, it stays; out of it after, it ends.
TEST(FivePartMover, LeaveRule) {
    Mover m;
    m.x = 0x7000;
    EnemyPass p = start(m);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    vxm_rig_w16(part(0) + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x7000);
    p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_EQ(enemy_returns(p, WIDE), std::vector<uint32_t>{0x018422});
}

// A hit on either part flashes both (XOR 58 from the old colour, 0 counting as the
// normal one) and clears both parts' hit bits; the turret's loss goes to the body and
// its hit points back to 0x7FFF. Without a hit both show 40, 0 on 2 frames in 16 below
// hit points 0x120.
TEST(FivePartMover, HitsAndColours) {
    const S25HitCase cases[] = {
        {-1, 0x0120, 0, 0x10, 40, 40, 0x0120},
        {-1, 0x011F, 0, 0x10, 40, 0, 0x011F},
        {-1, 0x011F, 0, 0x11, 40, 0, 0x011F},
        {-1, 0x011F, 0, 0x12, 40, 40, 0x011F},
        {0, 0x0600, 0x10, 0x10, 40, 40 ^ 58, 0x05F0},
        {1, 0x0600, 0x20, 0x10, 40, 40 ^ 58, 0x05E0},
        {1, 0x0600, 0x20, 0x10, 40 ^ 58, 40, 0x05E0},
        {0, 0x0600, 0x20, 0x10, 0, 40 ^ 58, 0x05E0},
        {1, 0x0020, 0x20, 0x10, 40, 40 ^ 58, 0},
    };
    for (const S25HitCase& c : cases) {
        SCOPED_TRACE(c.hp * 0x10000 + c.damage * 0x10 + c.hit_part + 1);
        start();
        s25_expect_hit_case(c, SLOT, KILL_AWARD, KILL_CHAIN);
    }
}

// The parts follow the body; the drawing goes to staging list B: the decorations on
// odd frames, the body with its shadow (D1 0x3F20, D2 0x6824, the body's x and y,
// D5 0x0303), the turret last, as the update's tail.
TEST(FivePartMover, PlacesAndDrawing) {
    start();
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE(f);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        for (int n = 1; n < 5; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), pos()) << n;
        std::vector<VxmRigCall> s = enemy_calls(p, STAGING_B);
        const bool odd = (f & 1) != 0;
        ASSERT_EQ(s.size(), odd ? 5u : 2u);
        if (odd) {
            for (int n = 0; n < 3; ++n) EXPECT_EQ(s[n].a[6], part(2 + n)) << n;
        }
        EXPECT_EQ(s[s.size() - 2].a[6], part(0));
        EXPECT_EQ(s[s.size() - 2].ret, 0x01851Au);
        EXPECT_EQ(s.back().a[6], part(1));
        std::vector<VxmRigCall> sh = enemy_calls(p, SHADOW);
        ASSERT_EQ(sh.size(), 1u);
        EXPECT_EQ(sh[0].d[1] & 0xFFFF, 0x3F20u);
        EXPECT_EQ(sh[0].d[2] & 0xFFFF, 0x6824u);
        EXPECT_EQ(sh[0].d[3] & 0xFFFF, X);
        EXPECT_EQ(sh[0].d[4] & 0xFFFF, Y);
        EXPECT_EQ(sh[0].d[5] & 0xFFFF, 0x0303u);
        EXPECT_EQ(sh[0].ret, 0x018514u);
        EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x0184A0});
        // The turret is drawn at its own place, not the aiming one.
        EXPECT_EQ(vxm_rig_r32(part(1) + 6), pos());
    }
}

// Tracking turns the turret every fourth frame, its code 0x81CD plus the heading's
// sector; no player, no turn, the code kept.
TEST(FivePartMover, Turning) {
    start();
    int turns = 0;
    for (int f = 1; f <= 8; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const size_t n = enemy_calls(p, HOME).size();
        EXPECT_EQ(n, (f & 3) == 0 ? 1u : 0u) << f;
        if (n) {
            EXPECT_EQ(enemy_calls(p, HOME)[0].a[6], part(1));
        }
        turns += (int)n;
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x81CDu + sector(vxm_rig_r8(part(1) + 27))) << f;
    }
    EXPECT_EQ(turns, 2);
    EXPECT_NE(vxm_rig_r8(part(1) + 27), 0x20u);
    enemy_player_absent(0);
    enemy_player_absent(1);
    for (int f = 0; f < 4; ++f) enemy_pass(SLOT);
    const uint8_t heading = vxm_rig_r8(part(1) + 27);
    const uint16_t code = vxm_rig_r16(part(1) + 4);
    for (int f = 0; f < 8; ++f) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(1) + 27), heading);
    EXPECT_EQ(vxm_rig_r16(part(1) + 4), code);
}

// A due shot while tracking: off the player's sector it looks again 17 frames later;
// on it, it locks and fires a burst of +30 + 1 shots seven frames apart from the aiming
// place (the turret's place moved by its offsets less 16 pixels each way) plus the
// sector's muzzle, each to the other player, then tracks again after +29; later bursts
// have +31 + 1 shots.
TEST(FivePartMover, Bursts) {
    Mover m;
    m.wait = 0;
    start(m);   // the init's frame made the shot due: wait 0xFF
    const uint32_t aim_place = pos() + 0x02000200;
    // Off sector: heading 0x20 and the player's direction differ.
    vxm_rig_w8(part(1) + 28, 0);
    vxm_rig_w8(part(1) + 27, 0x20);
    vxm_rig_w16(w_frame_count, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, DIR64).size(), 1u);
    EXPECT_EQ(enemy_calls(p, DIR64)[0].a[6], part(1));
    EXPECT_EQ(enemy_returns(p, DIR64), std::vector<uint32_t>{0x01857A});
    EXPECT_EQ(vxm_rig_r8(part(1) + 28), 16u);
    EXPECT_EQ(vxm_rig_r8(part(1) + 26), 0xFFu);
    EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), pos());
    // Learn the player's sector from the direction routine: lock on it.
    uint8_t lock = 0xFF;
    for (uint8_t h = 0; h < 0x40 && lock == 0xFF; h += 4) {
        start(m);
        vxm_rig_w8(part(1) + 28, 0);
        vxm_rig_w8(part(1) + 27, h);
        vxm_rig_w16(w_frame_count, 1);
        p = enemy_pass(SLOT);
        if (!enemy_calls(p, FIRE).empty()) lock = h;
    }
    ASSERT_NE(lock, 0xFF);
    EXPECT_EQ(vxm_rig_r8(part(1) + 26), sector(lock));
    std::vector<VxmRigCall> s = enemy_calls(p, FIRE);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].d[0], 0u);
    EXPECT_EQ(s[0].d[1] & 0xFFFF, sector(lock));
    EXPECT_EQ(s[0].d[2], aim_place + ((uint32_t)(uint16_t)enemy_muzzle_dx(sector(lock) / 4) << 16 |
                              (uint16_t)enemy_muzzle_dy(sector(lock) / 4)));
    EXPECT_EQ(s[0].d[3], 0u);
    EXPECT_EQ(s[0].ret, 0x0185D2u);
    EXPECT_EQ(vxm_rig_r8(task() + 5) & 1, 1u);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), pos());
    // The burst: 2 + 1 shots seven frames apart, then the pause, then 3 + 1 shots.
    std::vector<int> fired;
    for (int f = 1; f <= 7 * 2 + 0x40 + 1 + 7 * 3 + 2; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        if (!enemy_calls(q, FIRE).empty()) fired.push_back(f);
        if (f == 14) {
            EXPECT_EQ(vxm_rig_r8(part(1) + 26), 0xFFu);
            EXPECT_EQ(vxm_rig_r8(part(1) + 30), 3u);
        }
    }
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[0], 7);
    EXPECT_EQ(fired[1], 14);
    EXPECT_EQ(vxm_rig_r8(task() + 5) & 1, (1u + (uint32_t)fired.size()) & 1);
}

// Out of view the shot is counted but not fired.
TEST(FivePartMover, OutOfViewShotsAreCounted) {
    Mover m;
    m.wait = 0;
    for (bool in_view : {true, false}) {
        SCOPED_TRACE(in_view);
        start(m);
        vxm_rig_w8(part(1) + 28, 0);
        vxm_rig_w8(part(1) + 26, 0x08);   // locked on sector 8
        vxm_rig_w16(w_frame_count, 1);
        if (!in_view) vxm_rig_w32(part(1) + 12, 0xFC00DC00u);   // the aiming place at y 0
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(enemy_calls(p, DIR64).empty());
        EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x0185B6});
        EXPECT_EQ(enemy_calls(p, FIRE).size(), in_view ? 1u : 0u);
        if (in_view) {
            EXPECT_EQ(enemy_calls(p, FIRE)[0].d[1] & 0xFFFF, 8u);
        }
        EXPECT_EQ(vxm_rig_r8(part(1) + 30), 1u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 28), 6u);
        EXPECT_EQ(vxm_rig_r8(task() + 5) & 1, in_view ? 1u : 0u);
    }
}

// Frozen: no turn, no count, the turret drawn where it is.
TEST(FivePartMover, Frozen) {
    start();
    enemy_motion_freeze(1);
    const uint8_t wait = vxm_rig_r8(part(1) + 28);
    for (int f = 0; f < 8; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(enemy_calls(p, HOME).empty());
        EXPECT_EQ(enemy_calls(p, STAGING_B).back().a[6], part(1));
    }
    EXPECT_EQ(vxm_rig_r8(part(1) + 28), wait);
}

// The kill: the chain award 0x39, the effects (type 0 twice with the effects at half,
// once at full; kind 0x6B's type 2 once), the fragments, the turret's attribute raised
// by 4, then the explosions of the five parts from the table; later frames run the
// explosion step of the five.
TEST(FivePartMover, Kill) {
    struct Case {
        uint32_t kind;
        uint16_t fx;
        std::vector<uint32_t> types;
    } const cases[] = {{KIND, 0, {0, 0}}, {KIND, 0x10, {0}}, {SECOND_KIND, 0, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 0x100 + c.fx);
        Mover m;
        m.kind = c.kind;
        start(m);
        vxm_rig_w16(w_fx_level, c.fx);
        const uint8_t attr = vxm_rig_r8(part(1) + 3);
        enemy_watch(EXPLODE, part(1) + 2, 1);
        enemy_hit(part(1), 0x10, HP + 1);
        EnemyPass p = enemy_pass(SLOT);
        s25_expect_kill_effects(p, KILL_CHAIN, 0x0185EA, POOL, c.types);
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x018612});
        ASSERT_EQ(p.watched.size(), 1u);
        EXPECT_EQ(p.watched[0] & 0xFF, (uint8_t)(attr + 4));
        ASSERT_EQ(enemy_calls(p, EXPLODE).size(), 1u);
        EXPECT_EQ(enemy_calls(p, EXPLODE)[0].a[4], MOVER_EXPLOSIONS);
        EXPECT_EQ(enemy_calls(p, EXPLODE)[0].d[7] & 0xFFFF, 4u);
        EXPECT_EQ(enemy_calls(p, EXPLODE)[0].d[6] & 0xFFFF, 4u);
        EXPECT_TRUE(enemy_calls(p, STAGING_B).empty());
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        ASSERT_EQ(enemy_calls(q, EXPLODING).size(), 1u);
        EXPECT_EQ(enemy_calls(q, EXPLODING)[0].d[7] & 0xFFFF, 4u);
        EXPECT_TRUE(enemy_calls(q, SCRIPT_RUN).empty());
    }
}
