// The eight-part fan-volley unit through the generic object task: its init and guard,
// the shield before arming, the relays' damage, the turrets' bursts and groups, the fan
// volleys, the flow-flag reloads, colours, the kill with its follow-up task, the leave
// rule, the large-enemy flag with the shadowed enemy of kind 0x9C, and pinned cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 14, PAIR_SLOT = 20;
constexpr uint32_t KIND = 0x88, PAIR_KIND = 0x9C;
constexpr uint32_t INIT = 0x01ABE4, UPDATE = 0x01AC28, TURRET = 0x01AE60, TPL = 0x01AF4A;
constexpr uint32_t PAIR_INIT = 0x01A9EE, PAIR_UPDATE = 0x01AA34;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, TASK_END = 0x048B0C;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, TASK_START = 0x0581A8;
constexpr uint32_t FIRE = 0x050DDC, FIRE_FINE = 0x050F94, HOME = 0x059BE8, DIR64 = 0x059A58, VIEW = 0x05A2AC;
constexpr uint32_t SPAWN_STEP = 0x014E2C, ODD_STEP = 0x0162A0, SHADOW = 0x05A0BA, STAGING_B = 0x05A9EE;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t AIM = 0x1E;      // the 64-step direction to a player straight below
constexpr uint8_t AIM256 = 0x60;   // and the 256-step one

struct Turret {
    uint8_t shots_left = 1, shots = 2, bursts_left = 1, bursts = 1, timer = 0x7F, pause = 5, dir = 0x10;
};
struct Unit {
    uint16_t hp = 0x3000;
    uint8_t fan = 0x30, fan_delay = 0x40, path_byte = 0x21;
    Turret t4, t5;
    uint16_t level_half = 0, level_quarter = 0;
    uint32_t count_word = 7;
    std::vector<EnemySpawnEntry> spawn = {};
};

EnemyPartEntry turret_entry(const Turret& t) {
    return {0x80002B30, 0x820D, 0x0202, 0xFC00FC00,
            (uint32_t)t.shots_left << 24 | (uint32_t)t.shots << 16 | 0xFF00u,
            (uint32_t)t.bursts_left << 24 | (uint32_t)t.bursts << 16, 0x7FFF0000u | t.dir,
            (uint32_t)t.timer << 24 | (uint32_t)t.pause << 16};
}

void prepare(const Unit& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_level_half, s.level_half);
    vxm_rig_w16(w_level_quarter, s.level_quarter);
    enemy_template(TPL, {
        {0xA0002B30, 0x6A00, 0x0303, 0, 0xFA000600, 0xFA000600, (uint32_t)s.hp << 16,
         (uint32_t)s.fan << 24 | (uint32_t)s.fan_delay << 16 | (uint32_t)s.path_byte << 8},
        {0x80002B30, 0x6383, 0x0202, 0, 0, 0, 0, 0},
        {0x00002B30, 0x6387, 0x0202, 0},
        {0x00002B30, 0x638B, 0x0202, 0},
        turret_entry(s.t4),
        turret_entry(s.t5),
        {0xA0002B30, 0x6A10, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0},
        {0xA0002B30, 0x6A14, 0x0202, 0, 0xFC000400, 0xFC000400, 0x7FFF0000, 0},
    }, enemy_spawn_list(s.spawn));
    enemy_muzzles(GROUND_PAIR_MUZZLES_1, 16, 0);
    enemy_muzzles(GROUND_PAIR_MUZZLES_2, 16, 16);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, X, 0x3800);
    enemy_player(1, X, 0x3800);
    vxm_test_rom_poke16(ANGLE_TABLE, AIM);
    for (uint32_t b = 0; b < 8; ++b) vxm_test_rom_poke16(OCTANT_BASE_TABLE + 2 * b, AIM256);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Unit& s = Unit{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }
uint32_t muzzle(uint32_t first, uint32_t sector) {
    const uint32_t n = sector / 4 + first;
    return (uint32_t)(uint16_t)enemy_muzzle_dx(n) << 16 | (uint16_t)enemy_muzzle_dy(n);
}

}  // namespace

// The init: eight parts, the spawn list pointer behind the templates, the fan timers and
// both turrets' pauses cut by the low byte of w_level_half + w_level_quarter (modulo
// 256), the turrets' timers kept, the words cleared, the flag set; the first frame runs
// in the same pass.
TEST(FanVolleyUnit, Init) {
    Unit s;
    s.level_half = 0x0030;
    s.level_quarter = 0x0018;   // 0x48: the pause 5 wraps to 0xBD
    s.t4.timer = 0x20;
    s.t5.timer = 0x21;
    prepare(s);
    vxm_rig_w16(task() + 22, 0xAAAA);   // the block's bytes, cleared by the init
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 6 * 28 + 2 * 16);   // six long entries, two short
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), (uint8_t)(0x30 - 0x48));
    EXPECT_EQ(vxm_rig_r8(part(0) + 29), (uint8_t)(0x40 - 0x48));
    EXPECT_EQ(vxm_rig_r8(part(4) + 29), (uint8_t)(5 - 0x48));
    EXPECT_EQ(vxm_rig_r8(part(5) + 29), (uint8_t)(5 - 0x48));
    EXPECT_EQ(vxm_rig_r8(part(4) + 28), 0x1Fu);   // the template's 0x20, less the first frame's count
    EXPECT_EQ(vxm_rig_r8(part(5) + 28), 0x20u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);      // the first frame was inside the window
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01ABEE});
    EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01AC28});
    EXPECT_EQ(p.staging_b.size(), 5u);   // the update's frame: parts 6, 7, 0, 4, 5
    for (int n = 1; n <= 7; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), at(X, Y)) << n;
}

// The shield: until a timer first runs out every hit frame puts the body back to
// 0x2800; afterwards it falls by its own damage and the relays' (which are whole again).
TEST(FanVolleyUnit, ShieldThenDamageTransfer) {
    Unit s;
    s.t4.timer = 3;
    start(s);
    enemy_hit(part(0), 0x10, 0x0100);
    enemy_hit(part(6), 0x10, 0x0020);
    enemy_hit(part(7), 0x08, 0x0030);
    EnemyPass p = enemy_pass(SLOT);   // update 1
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x2800u);
    EXPECT_EQ(vxm_rig_r16(part(6) + 24), 0x7FFFu);
    EXPECT_EQ(vxm_rig_r16(part(7) + 24), 0x7FFFu);
    ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x18u);
    for (int n : {0, 6, 7}) EXPECT_EQ(vxm_rig_r8(part(n)) & 0x1C, 0u) << n;
    enemy_pass(SLOT);   // update 2
    enemy_hit(part(0), 0x10, 0x0100);   // update 3: the timer runs out after the hits
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 1u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x2800u);
    enemy_hit(part(0), 0x10, 0x0100);
    enemy_hit(part(6), 0x10, 0x0020);
    enemy_hit(part(7), 0x08, 0x0030);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x2800u - 0x0150u);
    EXPECT_EQ(vxm_rig_r16(part(6) + 24), 0x7FFFu);
    enemy_hit(part(7), 0x08, 0x0200);   // a relay's hit alone
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 0x2800u - 0x0350u);
}

// One turret's rhythm (part 4; part 5 waits): with shots left 1, burst reload 2, bursts
// left 1, group reload 1 and pause 5, pairs on updates 0, 4 (the burst's reload frame),
// 10, 14; the group's end on 18 counts into A5+24 without a pair; the next pair on 40.
// Each pair: type 5, the burst's aim, from the pivot (the position, the display offsets
// and 0x03FF0400 added as one long: here the position itself) plus both muzzle tables at
// (aim + 1) & 0x3C; each pair passes the target to the other player.
TEST(FanVolleyUnit, TurretBurstsAndGroups) {
    Unit s;
    s.t4.timer = 0;
    std::vector<int> frames;
    prepare(s);
    size_t before = 0;
    std::vector<uint8_t> targets;
    for (int f = 0; f <= 44; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const std::vector<EnemyBullet> b = enemy_bullets();
        if (b.size() != before) {
            frames.push_back(f);
            ASSERT_EQ(b.size() - before, 2u) << f;
            for (size_t i = before; i < b.size(); ++i) {
                EXPECT_EQ(b[i].type, 5u);
                EXPECT_EQ(b[i].speed_offset, 0);
                EXPECT_EQ(b[i].dir, AIM);
                EXPECT_EQ(b[i].parent, 0u);
            }
            EXPECT_EQ(b[before].position, at(X, Y) + muzzle(0, (AIM + 1) & 0x3C)) << f;
            EXPECT_EQ(b[before + 1].position, at(X, Y) + muzzle(16, (AIM + 1) & 0x3C)) << f;
            EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x01AF1C, 0x01AF2A}));
            targets.push_back(vxm_rig_r8(task() + 5));
            before = b.size();
        }
        if (f == 17) { EXPECT_EQ(vxm_rig_r16(task() + 24), 0u); }
        if (f == 18) {
            EXPECT_EQ(vxm_rig_r16(task() + 24), 1u);
            EXPECT_EQ(vxm_rig_r8(part(4) + 28), 5u + 16u);
            EXPECT_EQ(vxm_rig_r8(part(4) + 18), 0xFFu);
        }
        EXPECT_EQ(vxm_rig_r32(part(4) + 6), at(X, Y)) << f;   // restored after the step
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 4, 10, 14, 40, 44}));
    EXPECT_EQ(targets, (std::vector<uint8_t>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(vxm_rig_r16(task() + 26), 1u);
}

// Turret 5 takes its bias 2 for the muzzles and the picture; a tracking turret turns
// one step a frame and shows 0x820D + ((direction + bias) & 0x3C). Outside the view no
// pair leaves, the counts go on and the target stays; no player: the turret waits.
TEST(FanVolleyUnit, TurretBiasViewAndNoPlayer) {
    Unit s;
    s.t5.timer = 0;
    start(s);   // update 0 fired part 5's first pair
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].position, at(X, Y) + muzzle(0, (AIM + 2) & 0x3C));
    EXPECT_EQ(b[1].position, at(X, Y) + muzzle(16, (AIM + 2) & 0x3C));
    // The burst aim is set: no tracking until the burst ends.
    EXPECT_EQ(vxm_rig_r8(part(5) + 18), AIM);
    EXPECT_EQ(vxm_rig_r8(part(4) + 18), 0xFFu);
    const uint8_t dir4 = vxm_rig_r8(part(4) + 27);
    EXPECT_EQ(vxm_rig_r16(part(4) + 4), 0x820Du + ((dir4 + 1) & 0x3C));
    EXPECT_EQ(dir4, 0x11u);   // from 0x10, one step toward 0x1E
    // Outside the view (x past 0x4FFF, inside the ground window): the next pair's frame
    // counts but fires nothing.
    for (int n = 1; n <= 3; ++n) enemy_pass(SLOT);
    vxm_rig_w16(part(0) + 6, 0x5400);
    EnemyPass p = enemy_pass(SLOT);   // update 4
    EXPECT_EQ(enemy_bullets().size(), 2u);
    EXPECT_EQ(enemy_returns(p, VIEW).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(part(5) + 16), 2u);   // the burst's end reloaded the shots left
    EXPECT_EQ(vxm_rig_r8(task() + 5), 1u);
    // No player: part 4 neither turns nor counts.
    enemy_player_absent(0);
    enemy_player_absent(1);
    vxm_rig_w8(part(4) + 28, 0);
    const uint8_t d = vxm_rig_r8(part(4) + 27);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part(4) + 28), 0u);
    EXPECT_EQ(vxm_rig_r8(part(4) + 27), d);
}

// The fan phase (A5+24 = 2): the body's timer runs out, eleven type-0x18 bullets at
// speed offset -2 from one pixel left of the body, at the player's 256-step direction
// -70, -56, ... +70; every 45 - w_level_half frames; after the fourth the turrets again,
// the timer at the fan delay. The turrets only track meanwhile.
TEST(FanVolleyUnit, FanVolleys) {
    Unit s;
    s.level_half = 5;
    s.fan_delay = 0x44;
    s.t4.timer = 9;
    start(s);
    vxm_rig_w16(task() + 24, 2);
    vxm_rig_w8(part(0) + 28, 1);
    std::vector<int> frames;
    size_t before = 0;
    for (int n = 1; n <= 1 + 3 * 40; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const std::vector<EnemyBullet> b = enemy_bullets();
        if (b.size() == before) continue;
        frames.push_back(n);
        ASSERT_EQ(b.size() - before, 11u);
        for (size_t k = 0; k < 11; ++k) {
            const EnemyBullet& e = b[before + k];
            EXPECT_EQ(e.type, 0x18u);
            EXPECT_TRUE(e.fine);
            EXPECT_EQ(e.speed_offset, -2);
            EXPECT_EQ(e.dir, (uint8_t)(AIM256 - 70 + 14 * k)) << k;
            EXPECT_EQ(e.position, at(X - 0x40, Y));
        }
        EXPECT_EQ(enemy_check_points_in(p, INIT, TPL).size(), 10u);
        before = b.size();
        if (frames.size() < 4) { EXPECT_EQ(vxm_rig_r16(task() + 24), 2u); }
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 41, 81, 121}));
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 16), 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0x44u - 5u);   // the delay as the init cut it
    EXPECT_EQ(vxm_rig_r8(part(4) + 28), 9u - 1u);   // stood through the fan phase
}

// Bits 5-6 of w_flow_flags: the reloads 52, 48, 48 on every frame, whatever the level.
TEST(FanVolleyUnit, FlowFlagReloads) {
    for (uint16_t flags : {0x0020, 0x0040, 0x0010}) {
        Unit s;
        s.level_half = 3;
        prepare(s);
        vxm_rig_w16(w_flow_flags, flags);
        enemy_pass(SLOT);
        const bool fixed = (flags & 0x60) != 0;
        EXPECT_EQ(vxm_rig_r8(part(0) + 29), fixed ? 52u : 0x40u - 3u) << flags;
        EXPECT_EQ(vxm_rig_r8(part(4) + 29), fixed ? 48u : 2u) << flags;
        EXPECT_EQ(vxm_rig_r8(part(5) + 29), fixed ? 48u : 2u) << flags;
    }
}

// Colours of parts 0, 4, 5, 6, 7: 0x2B; hit frames alternate 0x12 and 0x2B; below 0x0A00
// hit points 0 on the frames with w_frame_count AND 14 = 0, hit frames too.
TEST(FanVolleyUnit, Colours) {
    struct Case {
        uint16_t hp;
        bool hits;
        std::vector<uint8_t> colours;   // updates 14 to 18
    } const cases[] = {
        {0x3000, false, {0x2B, 0x2B, 0x2B, 0x2B, 0x2B}},
        {0x3000, true, {0x12, 0x2B, 0x12, 0x2B, 0x12}},
        {0x0A00, false, {0x2B, 0x2B, 0x2B, 0x2B, 0x2B}},
        {0x09FF, true, {0x12, 0x2B, 0x00, 0x00, 0x12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.hits);
        Unit s;
        s.hp = c.hp;
        s.t4.timer = 0;   // armed on the first frame, so hits keep the hit points
        start(s);
        std::vector<uint8_t> colours;
        for (int n = 1; n <= 18; ++n) {
            if (c.hits && n >= 14) enemy_hit(part(6), 0x10, 0);
            enemy_pass(SLOT);
            if (n < 14) continue;
            colours.push_back(vxm_rig_r8(part(0) + 2));
            for (int k : {4, 5, 6, 7}) EXPECT_EQ(vxm_rig_r8(part(k) + 2), colours.back()) << k;
            EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x2Bu);
        }
        EXPECT_EQ(colours, c.colours);
    }
}

// The kill: D0 = 0x92 with the hit bits; a task in group 7 of kind 0x49 (obj_flags 0) on
// the body's path byte, its block with the body's position 16 pixels further left and
// +4 = 5; the flag 0 and the task ended in that frame. Leaving the window after
// entering: the same end, no task.
TEST(FanVolleyUnit, DestructionAndLeaving) {
    Unit s;
    s.hp = 0x0100;
    s.t4.timer = 0;
    start(s);
    enemy_hit(part(0), 0x08, 0x0080);
    enemy_hit(part(6), 0x08, 0x0100);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x92u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>{0x01AE4C});
    const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].kind, 0x49u);
    EXPECT_EQ(t[0].obj_flags, 0u);
    EXPECT_EQ(t[0].path, 0x21u);
    EXPECT_EQ((uint32_t)t[0].block[0] << 24 | t[0].block[1] << 16 | t[0].block[2] << 8 | t[0].block[3],
              at(X - 0x400, Y));
    EXPECT_EQ(t[0].block[4] << 8 | t[0].block[5], 5);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
    EXPECT_EQ(enemy_returns(p, TASK_END).size(), 1u);
    EXPECT_TRUE(p.staging_b.empty());

    start(s);
    vxm_rig_w16(part(0) + 6, 0x6000);   // x + 0x800 past 0x6800
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 0u);
    EXPECT_TRUE(enemy_tasks(7, 54, SLOT).empty());
    EXPECT_TRUE(enemy_calls(q, KILL_AWARD).empty());
}

// Outside the ground window before ever entering it: the unit stays and fires on.
TEST(FanVolleyUnit, OutsideBeforeEntering) {
    Unit s;
    s.t4.timer = 2;
    prepare(s);
    enemy_stage_path(0, 1, (uint32_t)0x6000 << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    for (int n = 1; n <= 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
    }
    EXPECT_EQ(vxm_rig_r16(task() + 26), 1u);   // the timer ran out outside
    EXPECT_EQ(vxm_rig_r16(w_large_enemy_present), 1u);
}

// Kind 0x9C is not placed while the unit lives, and is again once the unit has left.
TEST(FanVolleyUnit, BlocksTheShadowedEnemy) {
    start();
    enemy_kind(PAIR_KIND, 1, PAIR_INIT, PAIR_UPDATE);
    enemy_template(SHADOWED_PAIR_TEMPLATE, {
        {0xA0002930, 0x6C00, 0x0202, 0, 0xFE000200, 0xFE000200, 0x01000010, 0x50140000},
        {0x80002930, 0x691D, 0x0101, 0, 0xFE000200, 0xFE000200, 0, 0},
    }, {});
    enemy_task({PAIR_SLOT, PAIR_KIND, 0x00, 1});
    EnemyPass a = enemy_pass(PAIR_SLOT);
    EXPECT_EQ(a.status, 0u);
    vxm_rig_w16(part(0) + 6, 0x6000);
    EXPECT_EQ(enemy_pass(SLOT).status, 0u);   // the unit leaves
    enemy_task({PAIR_SLOT, PAIR_KIND, 0x00, 1});
    EnemyPass b = enemy_pass(PAIR_SLOT);
    EXPECT_EQ(b.status, 0x8000u | PAIR_SLOT);
}

// The pinned layout and the turret step's own cycles on a pair frame inside a burst
// (the aim set, the timer running out, shots left): 494 from the forms:
//   freeze test 24, push and shift 80, aim test 22, phase test 24, timer 24, armed and
//   reload 32, aim load 26, shots left 26, window call 28, sector 16, bullet registers
//   36, muzzles and calls 96, target 20, restore 24, RTS 16.
TEST(FanVolleyUnit, LayoutAndPairCycles) {
    for (uint32_t e : {INIT, UPDATE, TURRET}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Unit s;
    s.t4.timer = 0;
    s.t4.shots_left = 3;
    start(s);
    for (int n = 1; n <= 3; ++n) enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);   // update 4: the second pair of the burst
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    ASSERT_EQ(enemy_bullets().size(), 4u);
    EXPECT_EQ(enemy_returns(p, TURRET), (std::vector<uint32_t>{0x01AD3A, 0x01AD48}));
    EXPECT_EQ(enemy_returns(p, SPAWN_STEP), std::vector<uint32_t>{0x01ACD8});
    EXPECT_EQ(enemy_returns(p, ODD_STEP), (std::vector<uint32_t>{0x01AD00, 0x01AD08, 0x01AD10}));
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>{0x01AEFA});
    EXPECT_EQ(enemy_returns(p, SHADOW), std::vector<uint32_t>{0x01ADE6});
    const std::vector<uint32_t> adds = enemy_returns(p, STAGING_B);
    ASSERT_EQ(adds.size(), 5u);
    EXPECT_EQ(std::vector<uint32_t>(adds.begin(), adds.begin() + 4),
              (std::vector<uint32_t>{0x01ADF0, 0x01ADFA, 0x01AE04, 0x01AE0E}));
    EXPECT_EQ(enemy_calls(p, HOME).size(), 1u);   // part 5 tracks; part 4 holds its aim
    for (uint32_t r : enemy_returns(p, DIR64)) EXPECT_NE(r, 0x01AEC2u);   // (the homing's own aim)
    EXPECT_EQ(enemy_own_cycles(p, TURRET, INIT, TPL), 494u);
    const std::vector<VxmRigCall> shadow = enemy_calls(p, SHADOW);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].d[2] & 0xFFFF, 0x6BF6u);
    EXPECT_EQ(shadow[0].d[5] & 0xFFFF, 0x0305u);
    EXPECT_EQ(shadow[0].d[6] & 0xFFFF, 0xFA00u);
    EXPECT_EQ(shadow[0].d[7] & 0xFFFF, 0xF600u);
}

// A volley frame of the fan phase against the frame after it, both armed: the update's
// own cycles differ by 650 from the forms: from the count's test on, 660 on the volley
// frame (BNE.W falling through 12, MOVE.W and MOVE.B immediates 32, MOVEQ 4, SUB.W
// (xxx).L 16, ADD.B to memory 16, ADDQ.W 16, CMPI.W 16, BNE.S taken 10, two JSR (xxx).L
// 40 with two BCS.S falling through 16, the shot registers 60, eleven JSR (xxx).L with
// ADDI.B 308 and the DBRA 114) against the BNE.W taken 10.
TEST(FanVolleyUnit, VolleyFrameCycles) {
    Unit s;
    s.level_half = 5;
    start(s);
    vxm_rig_w16(task() + 24, 2);
    vxm_rig_w8(part(0) + 28, 1);
    std::vector<uint64_t> own;
    std::vector<size_t> shots;
    for (int n = 1; n <= 42; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        if (n < 41) continue;
        own.push_back(enemy_own_cycles(p, UPDATE, INIT, TPL));
        shots.push_back(enemy_bullets().size());
    }
    ASSERT_EQ(shots, (std::vector<size_t>{22, 22}));   // the second volley on frame 41 only
    EXPECT_EQ(own[0] - own[1], 650u);
}
