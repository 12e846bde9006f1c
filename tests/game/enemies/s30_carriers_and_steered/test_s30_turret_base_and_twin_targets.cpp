// Group 7's turret base (its turrets, the base's kill, the pop-up guns' rise, fire,
// kill, sinking and new sets) and the twin ground targets that open near a player.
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

constexpr uint32_t INIT = 0x02166A, UPDATE = 0x021700;
constexpr uint32_t PART_INIT = 0x02C77E, PATH_START = 0x059D3E, SCREEN_X = 0x05966E;
constexpr uint32_t WIDE = 0x05A342, WINDOW = 0x05A2AC, GROUND_WINDOW = 0x05A322;
constexpr uint32_t DIR64 = 0x059A58, TURN = 0x059BFA, DIST = 0x059F88, HOME = 0x059BE8;
constexpr uint32_t SPRITE = 0x05A7B0, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, SCORE = 0x044094;
constexpr uint32_t FIRE = 0x050DDC, TAB64A = 0x057F4E, START_BLOCK = 0x0581A8;
constexpr uint32_t SETS = 0x0E3000;   // the tests' gun-offset sets
constexpr uint32_t KIND = 0x99;
constexpr int SLOT = 12;

struct Base {
    uint16_t hp = 5;
    uint32_t count_word = 3;
    uint32_t start = 0x30002A00;       // path start; y 0xA00 lower after it
    uint32_t offsets[3] = {0x01000100, 0x0200FF00, 0xFF000400};
};

// The base on path 4 of stage 0: part 0 from its entry (colour 0x36, low attribute
// byte 0x08, code 0x1111, size 0x0303, no display offsets), parts 1-3 from the gun
// entry; the block's bytes 28-39 are the phase-1 offsets.
EnemyPass base(const Base& b = {}) {
    enemy_begin();
    enemy_bullet_descriptors();
    enemy_muzzles(SECTOR_MUZZLES);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke32(GUN_MUZZLES + 4 * i, 0x00300040u * (i + 1));
    const uint32_t e0[7] = {0xA1003608, 0x11110303, 0, 0xFE000200, 0xFE000200, (uint32_t)b.hp << 16, 0};
    const uint32_t e1[7] = {0x80002504, 0x22220202, 0, 0xFC000400, 0xFC000400, 0x00070000, 0x00000025};
    for (uint32_t i = 0; i < 7; ++i) {
        vxm_test_rom_poke32(TURRET_BASE_PART + 4 * i, e0[i]);
        vxm_test_rom_poke32(TURRET_GUN_PART + 4 * i, e1[i]);
    }
    enemy_kind(KIND, b.count_word, INIT, UPDATE);
    enemy_stage_path(0, 4, b.start, {0xC0, 0x00, 0x40, 0x00});
    std::vector<uint8_t> block(40, 0x5A);
    for (uint32_t n = 0; n < 3; ++n)
        for (uint32_t k = 0; k < 4; ++k) block[28 + 4 * n + k] = (uint8_t)(b.offsets[n] >> (24 - 8 * k));
    enemy_task({SLOT, KIND, 0x01, 4, 0, 0, block});
    return enemy_pass(SLOT);
}

uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t task() { return enemy_record(SLOT); }

// The next random draw of rc_random_tab64a gives `value`.
void next_tab64a(uint8_t value) {
    vxm_rig_w16(w_random_index, 9);
    vxm_test_rom_poke8(RANDOM_TAB64A + 10, value);
}

// Gun-offset set `v` of the set table: three offset longs.
void gun_set(uint32_t v, uint32_t o1, uint32_t o2, uint32_t o3) {
    const uint32_t at = SETS + 16 * v;
    vxm_test_rom_poke32(TURRET_GUN_SETS + 4 * v, at);
    vxm_test_rom_poke32(at, o1);
    vxm_test_rom_poke32(at + 4, o2);
    vxm_test_rom_poke32(at + 8, o3);
}

// The base destroyed on the next pass by player 2 (player 1's chain stays fresh), then
// phase 2 begins.
void kill_base() {
    enemy_hit(part(0), 0x08, 6);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r8(task() + 57) & 1, 1u);
    (void)p;
}

// Phase 2 with a first set at `o1`..`o3` drawn at step 0 (one pass).
EnemyPass first_set(uint32_t o1, uint32_t o2, uint32_t o3, const Base& b = {}) {
    base(b);
    enemy_player(1, 0x5000, 0x0400);
    kill_base();
    enemy_player_absent(1);
    gun_set(3, o1, o2, o3);
    next_tab64a(3);
    return enemy_pass(SLOT);
}

// Passes until gun n (1-3) is up, with w_frame_count running on.
void raise_guns() {
    for (int i = 0; i < 60 && (vxm_rig_r8(task() + 22) & 2) == 0; ++i) enemy_pass(SLOT);
    ASSERT_EQ(vxm_rig_r8(task() + 22), 0x82u);
}

}  // namespace

// The init: part 0 from its entry, parts 1-3 from the gun entry (one A0 for the three),
// all four at the path's start; the gun slots, the delay 32, turret 3's direction 32 and
// the phase word cleared; the path start ends it.
TEST(TurretBase, Init) {
    EnemyPass p = base();
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x1111u);
    EXPECT_EQ(vxm_rig_r16(part(0) + 24), 5u);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), 0x30002000u) << n;
    for (int n = 1; n < 4; ++n) {
        EXPECT_EQ(vxm_rig_r16(part(n) + 4), 0x2222u);
        EXPECT_EQ(vxm_rig_r16(part(n) + 24), 7u);
    }
    for (uint32_t off : {22u, 26u, 30u}) EXPECT_EQ(vxm_rig_r32(task() + off), 0u) << off;
    EXPECT_EQ(vxm_rig_r8(task() + 34), 32u);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 32u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 63), 1u);
    EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x021678, 0x021686, 0x02168E, 0x021696}));
    std::vector<uint32_t> indices, entries;
    for (const VxmRigCall& c : enemy_calls(p, PART_INIT)) {
        indices.push_back(c.d[0] & 0xFFFF);
        entries.push_back(c.a[0]);
    }
    EXPECT_EQ(indices, (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(entries, (std::vector<uint32_t>{TURRET_BASE_PART, TURRET_GUN_PART, TURRET_GUN_PART, TURRET_GUN_PART}));
    EXPECT_TRUE(p.sprites.empty());
}

// The init's own cycles: (LEA (xxx).L 12, MOVEQ 4, JSR 20) x 2, (MOVEQ 4, JSR 20) x 2,
// CLR.L d16 24 x 3, MOVE.B #,d16 16 x 2, CLR.W d16 16, JMP (xxx).L 12: 252.
TEST(TurretBase, InitCycles) {
    base();
    EXPECT_EQ(enemy_call_own_cycles(INIT, task(), part(0), {PART_INIT, PATH_START}), 252u);
}

// Parts 1-3 at part 0 plus the task longs +44/+48/+52, added as longs: a y sum past
// 0xFFFF carries one into x. The scroll moves part 0 first (0x0165: 0x0140 in whole
// pixels).
TEST(TurretBase, PartsFollowPartZero) {
    struct Case {
        uint16_t scroll;
        uint32_t offsets[3];
        uint32_t want[3];
    } const cases[] = {
        {0, {0x01000100, 0x0200F000, 0xFF00E000}, {0x31002100, 0x32011000, 0x2F010000}},
        {0x0165, {0x00000000, 0x0000E000, 0x00010000}, {0x2EC02000, 0x2EC10000, 0x2EC12000}},
    };
    for (const Case& c : cases) {
        Base b;
        for (int n = 0; n < 3; ++n) b.offsets[n] = c.offsets[n];
        base(b);
        vxm_rig_w16(w_scroll_frac + 4, c.scroll);
        enemy_pass(SLOT);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r32(part(n + 1) + 6), c.want[n]) << c.scroll << " " << n;
    }
}

// Update 1: part 0's sprite, then the turrets at 40, 24 and turret 3's 32 (nobody to aim
// at): codes 0x81F5, 0x81E5, 0x81ED, colour 0x21 with part 0's low attribute byte, at
// pixel offsets (8, -8), (8, 40), (24, 16) from part 0's (0xC0, 0x80), size 0x0202.
TEST(TurretBase, TurretSprites) {
    base();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.sprites.size(), 4u);
    const uint16_t want[4][5] = {{0x3608, 0x1111, 0xC0, 0x80, 0x0303},
                                 {0x2108, 0x81F5, 0xC8, 0x78, 0x0202},
                                 {0x2108, 0x81E5, 0xC8, 0xA8, 0x0202},
                                 {0x2108, 0x81ED, 0xD8, 0x90, 0x0202}};
    for (int i = 0; i < 4; ++i)
        for (int w = 0; w < 5; ++w) EXPECT_EQ(p.sprites[i].w[w], want[i][w]) << i << " " << w;
    EXPECT_EQ(enemy_returns(p, SPRITE), (std::vector<uint32_t>{0x0217B2, 0x021800, 0x02185A, 0x0218E0}));
    EXPECT_EQ(vxm_rig_r8(task() + 35), 32u);
}

// Hits on consecutive frames toggle the base's colour (0x36, 0x12, 0x36); the turrets are
// 0x12 on every hit frame and 0x21 otherwise; the marks are taken, with the per-hit award.
TEST(TurretBase, HitsFlash) {
    base({.hp = 100});
    enemy_player(0, 0x5000, 0x0400);
    enemy_player(1, 0x5000, 0x3C00);
    struct Frame {
        uint32_t bits;
        uint8_t base_colour, turret_colour;
    } const frames[] = {{0x10, 0x12, 0x12}, {0x08, 0x36, 0x12}, {0x00, 0x36, 0x21}, {0x18, 0x12, 0x12}, {0, 0x36, 0x21}};
    for (const Frame& f : frames) {
        if (f.bits) enemy_hit(part(0), f.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 2), f.base_colour) << f.bits;
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), f.bits ? 1u : 0u);
        ASSERT_EQ(p.sprites.size(), 4u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, f.base_colour);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(p.sprites[i].w[0] >> 8, f.turret_colour) << f.bits;
    }
    EXPECT_EQ(enemy_pending(0), 2u);
    EXPECT_EQ(enemy_pending(1), 2u);
}

// The delay counts 32 down to 0 on update 32, whose frame already fires: three type-5
// bullets at speed offset -2, no parent: turret 1 at 40 from (x - 0x2C0, y - 0x740),
// turret 2 at 24 from (x - 0x2C0, y + 0x740), turret 3 at its direction from the sector
// muzzle of that direction plus 0x200 in x. Next on update 64; none between. Outside the
// window nothing fires, the turrets are drawn all the same.
TEST(TurretBase, StartDelayAndFire) {
    base();
    for (uint32_t n = 1; n <= 64; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(task() + 34), n < 32 ? 32 - n : 0u) << n;
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        if (n != 32 && n != 64) {
            EXPECT_TRUE(fire.empty()) << n;
            continue;
        }
        ASSERT_EQ(fire.size(), 3u) << n;
        const uint32_t d1[3] = {40, 24, 32};
        // Turret 3's sector muzzle 8 (direction 32): 0x00090012.
        const uint32_t d2[3] = {0x2D4018C0, 0x2D402740, 0x32092012};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fire[i].d[0], 0xFFFE0005u);
            EXPECT_EQ(fire[i].d[1] & 0xFF, d1[i]);
            EXPECT_EQ(fire[i].d[2], d2[i]) << i;
            EXPECT_EQ(fire[i].d[3], 0u);
        }
        EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x0217F0, 0x02184A, 0x0218D0}));
        EXPECT_EQ(enemy_returns(p, WINDOW), (std::vector<uint32_t>{0x0217CA, 0x021824, 0x021898}));
    }
    // y 0x0700 (below 0x740): turret 1's y sum does not carry, x - 0x2C1.
    base({.start = 0x30001100});
    vxm_rig_w16(w_frame_count, 32);
    vxm_rig_w8(task() + 34, 1);
    EnemyPass low = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(low, FIRE).size(), 3u);
    EXPECT_EQ(enemy_calls(low, FIRE)[0].d[2], 0x2D3FFFC0u);
    // Outside the window (y 0x3E00): no fire, four sprites.
    base({.start = 0x30004800});
    vxm_rig_w16(w_frame_count, 32);
    vxm_rig_w8(task() + 34, 1);
    EnemyPass out = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(out, FIRE).empty());
    EXPECT_EQ(out.sprites.size(), 4u);
    EXPECT_EQ(out.status, 0x8000u | SLOT);
}

// Turret 3 turns one step a frame toward the target player and then holds there; the
// turned direction picks its code and its fire direction.
TEST(TurretBase, Turret3Turns) {
    base();
    enemy_player(0, 0x4800, 0x3800);
    const uint8_t target = enemy_dir_to_player_64(SLOT);
    ASSERT_NE(target, 32u);
    const int step = ((target - 32) & 63) < 32 ? 1 : -1;
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 35), (uint32_t)(32 + step));
    for (int i = 0; i < 40; ++i) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 35), target);
    vxm_rig_w16(w_frame_count, 64);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 35), target);
    ASSERT_EQ(p.sprites.size(), 4u);
    EXPECT_EQ(p.sprites[3].w[1], 0x81CD + ((target + 2) & 0x3C));
    ASSERT_EQ(enemy_calls(p, FIRE).size(), 3u);
    EXPECT_EQ(enemy_calls(p, FIRE)[2].d[1] & 0xFF, target);
    EXPECT_EQ(enemy_returns(p, TURN), std::vector<uint32_t>{0x021884});
    EXPECT_EQ(enemy_returns(p, DIR64), std::vector<uint32_t>{0x021878});
}

// The base's kill: the hit's point and the chain award with the D0 the hit award left
// (1): 2 in all; phase 2; part 0's status 0x8000; an explosion task in group 7 with the
// block at the base's position; nothing drawn, nothing fired. With group 7 full no task,
// the rest the same.
TEST(TurretBase, BaseKilled) {
    for (bool full : {false, true}) {
        base({.hp = 0});
        enemy_player(0, 0x5000, 0x0400);
        if (full) enemy_fill_task_group7(SLOT, 0x77);
        for (uint32_t i = 20; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xC0 + i);
        vxm_rig_w16(w_frame_count, 32);
        vxm_rig_w8(task() + 34, 0);
        enemy_hit(part(0), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_pending(0), 2u);
        ASSERT_EQ(enemy_calls(p, KILL_CHAIN).size(), 1u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0], 1u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x021770});
        EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x02175A});
        EXPECT_EQ(vxm_rig_r8(task() + 57) & 1, 1u);
        EXPECT_EQ(vxm_rig_r16(part(0)), 0x8000u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        ASSERT_EQ(enemy_calls(p, START_BLOCK).size(), 1u);
        EXPECT_EQ(enemy_calls(p, START_BLOCK)[0].d[0] & 0xFFFF, 7u);
        EXPECT_EQ(enemy_calls(p, START_BLOCK)[0].d[3], 0x05010500u);
        const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, SLOT);
        if (full) {
            for (const EnemyTaskRecord& t : started) EXPECT_EQ(t.kind, 0x77u);
            continue;
        }
        ASSERT_EQ(started.size(), 1u);
        const EnemyTaskRecord& t = started[0];
        EXPECT_EQ(t.slot, 7);
        EXPECT_EQ(t.kind, 5u);
        EXPECT_EQ(t.obj_flags, 1u);
        EXPECT_EQ(t.path, 0x0500u);
        const std::vector<uint8_t> head = {0x30, 0x00, 0x20, 0x00, 0, 0, 0, 0, 0, 0, 0, 0,
                                           0x30, 0x00, 0x01, 0x36, 0x00, 0x09, 0x00, 0x00};
        EXPECT_EQ(std::vector<uint8_t>(t.block.begin(), t.block.begin() + 20), head);
        for (uint32_t i = 20; i < 40; ++i) EXPECT_EQ(t.block[i], 0xC0 + i) << i;
    }
}

// The frame after the kill makes the first set: control bytes 0x81, steps 0, parts 1-3
// status 0x8000, hit points 256, direction 48, colour 0x25, byte +30 0x25, the offsets of
// set 3 (the random byte); drawn rising at step 0 (code 0x8EEB), at the offsets the object
// started with; from the next frame at the new ones.
TEST(PopUpGuns, FirstSet) {
    EnemyPass p = first_set(0x01000000, 0x00000100, 0xFF00FF00);
    ASSERT_EQ(p.stop, 0);
    for (uint32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(vxm_rig_r8(task() + 22 + 4 * n), 0x81u) << n;
        EXPECT_EQ(vxm_rig_r16(task() + 24 + 4 * n), 0u);
        const uint32_t g = part(n + 1);
        EXPECT_EQ(vxm_rig_r16(g), 0x8000u);
        EXPECT_EQ(vxm_rig_r16(g + 24), 256u);
        EXPECT_EQ(vxm_rig_r8(g + 27), 48u);
        EXPECT_EQ(vxm_rig_r8(g + 2), 0x25u);
        EXPECT_EQ(vxm_rig_r8(g + 30), 0x25u);
        EXPECT_EQ(vxm_rig_r16(g + 4), 0x8EEBu);
    }
    EXPECT_EQ(vxm_rig_r32(task() + 44), 0x01000000u);
    EXPECT_EQ(vxm_rig_r32(task() + 48), 0x00000100u);
    EXPECT_EQ(vxm_rig_r32(task() + 52), 0xFF00FF00u);
    EXPECT_EQ(enemy_returns(p, TAB64A), std::vector<uint32_t>{0x021930});
    ASSERT_EQ(p.sprites.size(), 3u);
    // The old offsets (0x01000100, 0x0200FF00, 0xFF000400) from (0x3000, 0x2000):
    // (0x3100, 0x2100), (0x3201, 0x1F00), (0x2F00, 0x2400) in pixels.
    const uint16_t old_xy[3][2] = {{0xC4, 0x84}, {0xC8, 0x7C}, {0xBC, 0x90}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.sprites[i].w[1], 0x8EEBu);
        EXPECT_EQ(p.sprites[i].w[0], 0x2504u);
        EXPECT_EQ(p.sprites[i].w[2], old_xy[i][0]) << i;
        EXPECT_EQ(p.sprites[i].w[3], old_xy[i][1]) << i;
    }
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x31002000u);
    EXPECT_EQ(vxm_rig_r32(part(2) + 6), 0x30002100u);
    EXPECT_EQ(vxm_rig_r32(part(3) + 6), 0x2F011F00u);
    EXPECT_TRUE(enemy_calls(q, TAB64A).empty());
}

// Rising: the code shows the step (0x8EEB + step), one step of 4 on frames with
// w_frame_count AND 3 = 0; at 48 the gun is up: control 0x82, status byte 0xA3.
TEST(PopUpGuns, RiseToUp) {
    first_set(0, 0x00000100, 0x00000200);
    uint32_t steps_seen = 0;
    for (int i = 0; i < 60; ++i) {
        const uint32_t frame = vxm_rig_r16(w_frame_count);
        const uint32_t step = vxm_rig_r16(task() + 24);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.sprites.size(), 3u);
        EXPECT_EQ(p.sprites[0].w[1], 0x8EEB + step) << frame;
        const uint32_t after = step + ((frame & 3) == 0 ? 4 : 0);
        EXPECT_EQ(vxm_rig_r16(task() + 24), after) << frame;
        if (after == 48) {
            EXPECT_EQ(vxm_rig_r8(task() + 22), 0x82u);
            EXPECT_EQ(vxm_rig_r8(part(1)), 0xA3u);
            break;
        }
        EXPECT_EQ(vxm_rig_r8(task() + 22), 0x81u);
        EXPECT_EQ(vxm_rig_r8(part(1)), 0x80u);
        ++steps_seen;
    }
    EXPECT_EQ(vxm_rig_r8(task() + 22), 0x82u);
    EXPECT_GE(steps_seen, 44u);
}

// Up: type-0x26 bullets at speed offset -8, direction + 2, from the gun's muzzle of
// ((direction + 2) AND 0x3C), on frames with w_frame_count AND 31 = 0, only while the
// nearest player is further than 0x1000 (nobody present counts 0x7FFF); the code by the
// direction, 0x8F1B + 0x30 at direction 48.
TEST(PopUpGuns, UpFire) {
    struct Case {
        bool player;
        uint16_t dx;
        bool fires;
    } const cases[] = {{false, 0, true}, {true, 0x1000, false}, {true, 0x1001, true}};
    for (const Case& c : cases) {
        first_set(0, 0, 0);   // all three at part 0's point: one distance
        raise_guns();
        const uint32_t g = part(1);
        vxm_rig_w16(w_frame_count, 63);
        enemy_pass(SLOT);
        if (c.player) enemy_player(0, (uint16_t)(vxm_rig_r16(g + 6) + c.dx), vxm_rig_r16(g + 8));
        vxm_rig_w8(g + 27, 48);
        EnemyPass p = enemy_pass(SLOT);   // frame 64
        const uint8_t dir = vxm_rig_r8(g + 27);
        std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        ASSERT_EQ(fire.size(), c.fires ? 3u : 0u) << c.dx;
        if (c.fires) {
            // Gun 1 at (0x3000, 0x2000) aims before it turns: 50, muzzle 12 (0x02700340).
            EXPECT_EQ(fire[0].d[0], 0xFFF80026u);
            EXPECT_EQ(fire[0].d[1] & 0xFF, 50u);
            EXPECT_EQ(fire[0].d[2], 0x32702340u);
            EXPECT_EQ(fire[0].d[3], 0u);
            EXPECT_EQ(enemy_returns(p, FIRE)[0], 0x0219FEu);
        }
        if (!c.player) {
            EXPECT_EQ(vxm_rig_r16(g + 4), 0x8F4Bu);
        }
        EXPECT_EQ(vxm_rig_r16(g + 4), 0x8F1B + ((dir + 2) & 0x3C));
        EXPECT_EQ(enemy_returns(p, DIST)[0], 0x0219C8u);
        EXPECT_EQ(enemy_returns(p, HOME)[0], 0x021A88u);
    }
}

// An up gun's kill: the chain award 9 and nothing more, since the up status byte 0xA3
// carries bit 1, which makes the per-hit award do nothing; control byte 0, status byte
// 0x80, an explosion task with path word 0 at the gun; not drawn. The others stay.
TEST(PopUpGuns, GunKilled) {
    first_set(0x00000000, 0x00000100, 0x00000200);
    raise_guns();
    enemy_player(0, 0x5000, 0x0400);
    const uint32_t g = part(2);
    vxm_rig_w16(g + 24, 0);
    enemy_hit(g, 0x10, 1);
    const uint32_t before = enemy_pending(0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_pending(0), before + 9);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    EXPECT_EQ(enemy_calls(p, KILL_CHAIN).at(0).d[0], 9u);
    EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x021A46});
    EXPECT_EQ(enemy_returns(p, START_BLOCK), std::vector<uint32_t>{0x021A80});
    EXPECT_EQ(vxm_rig_r8(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(g), 0x80u);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 0x82u);
    EXPECT_EQ(p.sprites.size(), 2u);
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(started.size(), 2u);   // the base's and the gun's
    EXPECT_EQ(started[1].kind, 5u);
    EXPECT_EQ(started[1].obj_flags, 1u);
    EXPECT_EQ(started[1].path, 0u);
    EXPECT_EQ(std::vector<uint8_t>(started[1].block.begin(), started[1].block.begin() + 4),
              (std::vector<uint8_t>{0x30, 0x00, 0x21, 0x00}));
}

// An up gun at x 0x1400 sinks (0x1401 does not): control 0x84, status byte 0x80, step 44;
// it turns up toward 48 a step a frame (from 60 through 63 and 0), then runs its steps
// back at colour 0x25 to 0, where it is hidden for good: control 0x80, status 0x8000. No
// new set follows: hidden guns stay present.
TEST(PopUpGuns, SinkAtTheLeft) {
    for (uint16_t x : {0x1401, 0x1400}) {
        first_set(0x00000000, 0x00000100, 0x00000200);
        raise_guns();
        vxm_rig_w16(part(0) + 6, x);
        vxm_rig_w8(part(1) + 27, 60);
        vxm_rig_w8(part(2) + 27, 48);
        vxm_rig_w8(part(3) + 27, 48);
        vxm_rig_w16(w_frame_count, 1);
        EnemyPass p = enemy_pass(SLOT);
        if (x == 0x1401) {
            EXPECT_EQ(vxm_rig_r8(task() + 22), 0x82u);
            continue;
        }
        EXPECT_EQ(vxm_rig_r8(task() + 22), 0x84u);
        EXPECT_EQ(vxm_rig_r8(part(1)), 0x80u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 44u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 61u);   // turned the same frame
        ASSERT_EQ(p.sprites.size(), 3u);
        EXPECT_EQ(p.sprites[0].w[1], 0x8F1B + ((61 + 2) & 0x3C));
        EXPECT_EQ(p.sprites[1].w[1], 0x8EEB + 44);   // already at 48: its steps
        std::vector<uint8_t> dirs;
        for (int i = 0; i < 60 && vxm_rig_r8(part(1) + 27) != 48; ++i) {
            enemy_pass(SLOT);
            dirs.push_back((uint8_t)vxm_rig_r8(part(1) + 27));
        }
        ASSERT_GE(dirs.size(), 4u);
        EXPECT_EQ(std::vector<uint8_t>(dirs.begin(), dirs.begin() + 4), (std::vector<uint8_t>{62, 63, 0, 1}));
        EXPECT_EQ(dirs.back(), 48u);
        for (int i = 0; i < 80 && vxm_rig_r8(task() + 22) != 0x80; ++i) {
            const uint32_t step = vxm_rig_r16(task() + 24);
            EnemyPass q = enemy_pass(SLOT);
            ASSERT_GE(q.sprites.size(), 1u);
            if (vxm_rig_r8(task() + 22) == 0x84) {
                EXPECT_EQ(q.sprites[0].w[1], 0x8EEB + step);
            }
            EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x25u);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 22), 0x80u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r16(part(1)), 0x8000u);
        for (int i = 0; i < 80; ++i) enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x80000000u);
        EXPECT_EQ(vxm_rig_r32(task() + 26), 0x80000000u);
        EXPECT_EQ(vxm_rig_r32(task() + 30), 0x80000000u);
        EnemyPass quiet = enemy_pass(SLOT);
        EXPECT_TRUE(quiet.sprites.empty());
        EXPECT_TRUE(enemy_calls(quiet, TAB64A).empty());
    }
}

// A gun still rising at x <= 0x1400 vanishes at once (control 0, status byte 0x80, step
// 4 lower), undrawn; with all three gone the next frame makes a new set.
TEST(PopUpGuns, RisingGunsVanishAtTheLeft) {
    first_set(0x00000000, 0x00000100, 0x00000200);
    vxm_rig_w16(part(0) + 6, 0x1400);
    EnemyPass p = enemy_pass(SLOT);
    for (uint32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(vxm_rig_r8(task() + 22 + 4 * n), 0u) << n;
        EXPECT_EQ(vxm_rig_r8(part(n + 1)), 0x80u);
    }
    EXPECT_TRUE(p.sprites.empty());
    next_tab64a(3);
    vxm_rig_w16(part(0) + 6, 0x3000);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(q, TAB64A).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 22), 0x81u);
    EXPECT_EQ(q.sprites.size(), 3u);
}

// Only the wide ground window ends the object, in either phase: x 0x6000 ends it, x
// 0x5FFF (outside the narrow window) does not.
TEST(TurretBase, LeavesTheWideWindow) {
    for (bool phase2 : {false, true}) {
        for (uint16_t x : {0x5FFF, 0x6000}) {
            if (phase2) first_set(0, 0x100, 0x200); else base();
            vxm_rig_w16(part(0) + 6, x);
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(p.status, x == 0x6000 ? 0u : 0x8000u | SLOT) << phase2 << " " << x;
            if (x == 0x6000) {
                EXPECT_TRUE(p.sprites.empty());
                EXPECT_EQ(vxm_rig_r8(part(0)), 1u);
                EXPECT_EQ(vxm_rig_r8(part(3)), 1u);
            }
        }
    }
}

// One phase-1 frame's own cycles, delay running, no hit, nobody present: JSR 20, MOVE.L 16,
// 3 x (MOVE.L 4, ADD.L 18, MOVE.L 16), JSR 20, BCC 10, BTST 16, BNE.W 12, MOVEQ 4, MOVEQ 4,
// AND.B 8, BNE 8, MOVE.B # 16, BRA 10, JSR 20, TST.B 12, BEQ 8, SUBQ.B 16 (314); turret 1
// MOVEQ 4, TST.B 12, BNE 10, ADDQ 4, ANDI 8, ADDI 8, JSR 20, MOVE.B 12, MOVE.W 12, ADDQ 16,
// SUBQ 16, MOVE.W # 16 (138); turret 2 the same with ADDI.W 20 (142); turret 3 JSR 20,
// BCS 10, MOVE.B 12, TST.B 12, BNE 10, 20, JSR 20, 12, 12, ADDI 20, ADDI 20, 16 (184);
// RTS 16: 794. The return addresses of the calls that do not fire.
TEST(TurretBase, FrameCycles) {
    base();
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, task(), part(0), {SCREEN_X, WIDE, SPRITE, DIR64}), 794u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x021706});
    EXPECT_EQ(vxm_rig_returns_of(WIDE), std::vector<uint32_t>{0x02172E});
}

// A frame of three hidden guns: the prefix 196, BNE.W 10, MOVE.B 12, OR.B 12, OR.B 12,
// BMI.W 10, LEA 8, MOVEQ 4 (264); each gun LEA 8, TST.B 8, BPL.W 12, BTST 12, BEQ.W 10,
// BTST 12, BEQ 10, BTST 12, BEQ 10, ADDQ 8 (102), DBRA 10, 10, 14; RTS 16: 620. The
// DBRA's check points.
TEST(PopUpGuns, HiddenFrameCycles) {
    base();
    vxm_rig_w8(task() + 57, 1);
    for (uint32_t n = 0; n < 3; ++n) vxm_rig_w32(task() + 22 + 4 * n, 0x80000000);
    vxm_rig_trace_check_points(0x02166A, 0x021B90);
    EXPECT_EQ(enemy_call_own_cycles(UPDATE, task(), part(0), {SCREEN_X, WIDE}), 620u);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x021B58, 0x021B58}));
}

// ---- the twin ground targets ------------------------------------------------------------

namespace {

struct Twin {
    uint32_t init, update, part, top, codes, shift;
};
constexpr Twin kTwins[] = {{0x02356E, 0x0235C8, TWIN_TARGET1_PART, 31, 0x8F81, 0},
                           {0x0236F0, 0x02374A, TWIN_TARGET2_PART, 33, 0x8F5B, 0x182}};
constexpr uint16_t kOverlayCodes[6] = {0x7001, 0x7002, 0xFFFF, 0x7004, 0x7005, 0x7006};

// Twin t spawned at (0x3000, 0x2000) (block +16), path 5 of the stage starting at
// (0x2800, 0x2A00) (0x2000 after the path start's y move); by default on stage 1, where
// it keeps the spawn point.
EnemyPass twin(const Twin& t, uint16_t stage = 1) {
    enemy_begin();
    enemy_stage(stage);
    const uint32_t e[7] = {0xA1002A00, 0x33330202, 0xFC00FC00, 0xFC000400, 0xFC000400, 0x00100000, 0};
    for (uint32_t i = 0; i < 7; ++i) vxm_test_rom_poke32(t.part + 4 * i, e[i]);
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(TWIN_TARGET_OVERLAYS + 2 * i, kOverlayCodes[i]);
    enemy_kind(KIND, 0, t.init, t.update);
    enemy_stage_path(stage, 5, 0x28002A00, {0xC0, 0x00, 0x40, 0x00});
    std::vector<uint8_t> block(40, 0x11);
    block[0] = 0x30, block[1] = 0x00, block[2] = 0x20, block[3] = 0x00;
    enemy_task({SLOT, KIND, 0x01, 5, 0, 0, block});
    return enemy_pass(SLOT);
}

uint32_t target() { return enemy_part(SLOT, 0); }

}  // namespace

// The init: the part from the twin's entry, level 0, overlay indices 0 and 8; stage 1
// keeps the spawn position, the other stages take the path's start, whose call returns
// into the init.
TEST(TwinTargets, Init) {
    for (const Twin& t : kTwins) {
        for (uint16_t stage : {0, 1, 2}) {
            EnemyPass p = twin(t, stage);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r16(target() + 4), 0x3333u);
            EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 26), 8u);
            EXPECT_EQ(vxm_rig_r32(target() + 6), stage == 1 ? 0x30002000u : 0x28002000u) << stage;
            EXPECT_EQ(enemy_returns(p, PATH_START),
                      stage == 1 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x0235A0 + t.shift});
            EXPECT_EQ(enemy_returns(p, PART_INIT), std::vector<uint32_t>{0x02357C + t.shift});
        }
    }
}

// The init's own cycles: LEA 12, MOVEQ 4, JSR 20, CLR.W 16, CLR.W 16, MOVE.W # 16,
// MOVE.L d16,d16 28, CMPI.W (xxx).L 20, BEQ 8, JSR 20, RTS 16: 176; on stage 1 BEQ taken
// 10 and no JSR: 158.
TEST(TwinTargets, InitCycles) {
    for (const Twin& t : kTwins) {
        twin(t, 0);
        EXPECT_EQ(enemy_call_own_cycles(t.init, task(), target(), {PART_INIT, PATH_START}), 176u);
        twin(t, 1);
        EXPECT_EQ(enemy_call_own_cycles(t.init, task(), target(), {PART_INIT, PATH_START}), 158u);
    }
}

// The level: with a player at 0x1400 (near) it rises by one on frames with AND 3 = 0 up to
// the top and stays; at 0x1401 (far) it falls by one on frames with AND 15 = 0 to 0 and
// stays. The code is base + level; status bit 5 exactly at the top.
TEST(TwinTargets, OpensNearAPlayer) {
    for (const Twin& t : kTwins) {
        twin(t);
        enemy_player(0, 0x3000 + 0x1400, 0x2000);
        uint32_t rises = 0;
        for (uint32_t n = 1; n <= 4 * (t.top + 3); ++n) {
            EnemyPass p = enemy_pass(SLOT);
            if ((n & 3) == 0 && rises < t.top) ++rises;
            EXPECT_EQ(vxm_rig_r16(task() + 22), rises) << n;
            EXPECT_EQ(vxm_rig_r16(target() + 4), t.codes + rises);
            EXPECT_EQ((vxm_rig_r8(target()) & 0x20) != 0, rises == t.top) << n;
            ASSERT_GE(p.sprites.size(), 1u);
            EXPECT_EQ(p.sprites[0].w[1], t.codes + rises);
        }
        EXPECT_EQ(rises, t.top);
        enemy_player(0, 0x3000 + 0x1401, 0x2000);
        uint32_t level = t.top;
        for (uint32_t n = vxm_rig_r16(w_frame_count), end = n + 16 * (t.top + 2); n < end; ++n) {
            enemy_pass(SLOT);
            if ((n & 15) == 0 && level > 0) --level;
            EXPECT_EQ(vxm_rig_r16(task() + 22), level) << n;
            EXPECT_EQ((vxm_rig_r8(target()) & 0x20) != 0, level == t.top);
        }
        EXPECT_EQ(level, 0u);
    }
}

// Every hit pays, at any level: hp back to 0x7FFF, the per-hit point and 50 (0x51 in
// all); with the chain mark 110 on a fresh chain. Never destroyed.
TEST(TwinTargets, HitsPay) {
    struct Case {
        uint32_t bits;
        uint32_t pending;
    } const cases[] = {{0x10, 0x51}, {0x14, 0x110}};
    for (const Twin& t : kTwins) {
        for (const Case& c : cases) {
            twin(t);
            enemy_player(0, 0x5000, 0x0400);
            enemy_hit(target(), c.bits, 0x20);
            EnemyPass p = enemy_pass(SLOT);
            EXPECT_EQ(vxm_rig_r16(target() + 24), 0x7FFFu);
            EXPECT_EQ(vxm_rig_r8(target()) & 0x1C, 0u);
            EXPECT_EQ(enemy_pending(0), c.pending) << c.bits;
            EXPECT_EQ(enemy_calls(p, SCORE).at(0).d[0], c.bits & 4 ? 0x110u : 0x50u);
            EXPECT_EQ(enemy_returns(p, SCORE), std::vector<uint32_t>{0x02364C + t.shift});
            EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x023634 + t.shift});
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(p.sprites.size(), 1u);
        }
    }
}

// Fully open, even frames step both overlay indices by 2 (mod 12, from 0 and 8) before
// drawing: the table word at each at pixels (+6, -10) and (+3, +12) from the target's
// sprite; a word of 0xFFFF draws none. Odd frames keep the indices.
TEST(TwinTargets, Overlays) {
    for (const Twin& t : kTwins) {
        twin(t);
        enemy_player(0, 0x3000, 0x2000);
        vxm_rig_w16(task() + 22, (uint16_t)t.top);
        uint32_t a = 0, b = 8;
        for (uint32_t n = 1; n <= 14; ++n) {
            vxm_rig_w16(w_frame_count, (uint16_t)n);
            EnemyPass p = enemy_pass(SLOT);
            if ((n & 1) == 0) {
                a = (a + 2) % 12;
                b = (b + 2) % 12;
            }
            EXPECT_EQ(vxm_rig_r16(task() + 24), a) << n;
            EXPECT_EQ(vxm_rig_r16(task() + 26), b) << n;
            std::vector<std::vector<uint16_t>> want = {{(uint16_t)(t.codes + t.top), 0xC0 - 0x10, 0x80 - 0x10}};
            if (kOverlayCodes[a / 2] != 0xFFFF) want.push_back({kOverlayCodes[a / 2], 0xC0 - 0x10 + 6, 0x80 - 0x10 - 10});
            if (kOverlayCodes[b / 2] != 0xFFFF) want.push_back({kOverlayCodes[b / 2], 0xC0 - 0x10 + 3, 0x80 - 0x10 + 12});
            ASSERT_EQ(p.sprites.size(), want.size()) << n;
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(p.sprites[i].w[1], want[i][0]) << n << " " << i;
                EXPECT_EQ(p.sprites[i].w[2], want[i][1]);
                EXPECT_EQ(p.sprites[i].w[3], want[i][2]);
                EXPECT_EQ(p.sprites[i].w[0], 0x2A00u);
            }
        }
    }
}

// Outside the ground window (x 0x6000) the object ends before anything is drawn or paid.
TEST(TwinTargets, LeavesTheWindow) {
    for (const Twin& t : kTwins) {
        twin(t);
        enemy_player(0, 0x5000, 0x0400);
        vxm_rig_w16(target() + 6, 0x6000);
        enemy_hit(target(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_pending(0), 0u);
        EXPECT_TRUE(enemy_calls(p, DIST).empty());
    }
}

// One closed frame's own cycles, nobody near, no hit: JSR 20, JSR 20, BCC 10, JSR 20,
// CMPI 8, BGT 10, TST.W 12, BLE 10, BCLR 16, CMPI 16, BNE 10, MOVEQ 4, AND.B 8, BEQ 10,
// MOVE.W 12, ADDI 8, MOVE.W 12, JSR 20, CMPI 16, BNE 10, RTS 16: 268.
TEST(TwinTargets, FrameCycles) {
    for (const Twin& t : kTwins) {
        twin(t);
        EXPECT_EQ(enemy_call_own_cycles(t.update, task(), target(), {SCREEN_X, GROUND_WINDOW, DIST, SPRITE}), 268u);
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x0235CE + t.shift});
        EXPECT_EQ(vxm_rig_returns_of(GROUND_WINDOW), std::vector<uint32_t>{0x0235D4 + t.shift});
        EXPECT_EQ(vxm_rig_returns_of(DIST), std::vector<uint32_t>{0x0235E2 + t.shift});
        EXPECT_EQ(vxm_rig_returns_of(SPRITE), std::vector<uint32_t>{0x02365E + t.shift});
    }
}

// The six entries run through the dispatcher as translated routines.
TEST(TwinTargets, EntriesAreTranslated) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e));
    for (const Twin& t : kTwins) {
        EXPECT_TRUE(enemy_translated(t.init));
        EXPECT_TRUE(enemy_translated(t.update));
    }
}
