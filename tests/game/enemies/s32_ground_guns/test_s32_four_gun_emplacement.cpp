// The four-gun emplacement through the generic object task: the level's cut of the
// shared countdown, the shots passing from gun to gun, the guns' placement on the
// centre's corners a frame late, their hits, kills and explosions, the object's ends,
// the freeze and the part-count guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 20;
constexpr uint32_t KIND = 0x70;
constexpr uint32_t INIT = 0x02764E, UPDATE = 0x0276AC, HITS = 0x027772, COUNTDOWN = 0x0277BC;
constexpr uint32_t CENTRE = 0x02763C, GUN = 0x027200, MUZZLES = 0x0275FC;
constexpr uint32_t FIRE = 0x050DDC, AWARD = 0x044010, CHAIN = 0x0440D2, BONUS = 0x04D12C,
                   TASK_END = 0x048B0C, HOME = 0x059BE8, WORLD_X = 0x05966E, GROUND = 0x05A322,
                   SPRITE = 0x05A7B0, PART_INIT = 0x02C77E, PATH = 0x059D3E, STEP = 0x053D28,
                   KEEP = 0x053C64, NEAR = 0x059F68, WINDOW = 0x05A2AC;

constexpr uint8_t GUN_ATTR = 0x2A;
// Placed at x 0x3000, y 0x2000: the centre and all four corners inside both windows;
// player 1 straight below, 0x1800 away, beyond the near distance 0x0C00 from every gun.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint32_t POS = ((uint32_t)X << 16) | Y;

struct Emplacement {
    uint8_t count = 8, reload = 8;
    uint16_t level_half = 0;
    uint8_t dir = 10;
    uint16_t hit_points = 5;
    uint16_t x = X;
    uint32_t count_word = 4;
};

void begin(const Emplacement& s) {
    enemy_begin();
    vxm_rig_w16(w_level, 0x33);   // not the emplacement's level
    vxm_rig_w16(w_level_half, s.level_half);
    vxm_test_rom_poke32(CENTRE + 0, 0x00002D00);
    vxm_test_rom_poke16(CENTRE + 4, 0x1234);
    vxm_test_rom_poke16(CENTRE + 6, 0x0202);
    vxm_test_rom_poke32(CENTRE + 8, 0xFF00FF00);
    vxm_test_rom_poke32(CENTRE + 12, 0);
    enemy_gun_template(GUN, GUN_ATTR, s.hit_points, s.dir, 0);
    enemy_muzzles(MUZZLES);
    enemy_stage_ranges(0x0C00);
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 3, ((uint32_t)s.x << 16) | (uint16_t)(Y + 0xA00), {0x40, 0});
    enemy_player(0, X, Y + 0x1800);
    enemy_task({SLOT, KIND, 0, 3});
    vxm_rig_w8(enemy_record(SLOT) + 56, s.count);
    vxm_rig_w8(enemy_record(SLOT) + 57, s.reload);
    vxm_rig_trace_entries(true);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }

// Which gun (1-4) each shot of the pass came from, by the part it was fired for.
std::vector<int> shooters(const EnemyPass& p) {
    std::vector<int> guns;
    for (const VxmRigCall& c : enemy_calls(p, FIRE))
        for (int g = 1; g <= 4; ++g)
            if (c.a[6] == part(g)) guns.push_back(g);
    return guns;
}

// A gun that has finished exploding: the explosion step still runs, showing nothing.
void finish(int gun) {
    vxm_rig_w8(part(gun) + 1, 0xD0);
    vxm_rig_w8(part(gun) + 2, 0);
}

}  // namespace

// The low byte of the word 0x10196A comes off both counts as a byte, wrapping.
TEST(FourGunInit, LevelByteComesOffTheCountdownAndItsReload) {
    struct Case {
        uint16_t level_half;
        uint8_t count, reload, want_count, want_reload;
    };
    const Case cases[] = {
        {0x0000, 8, 5, 8, 5},
        {0x0107, 5, 9, 0xFE, 2},
        {0x0003, 3, 0x40, 0, 0x3D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level word " << c.level_half);
        Emplacement s;
        s.count = c.count;
        s.reload = c.reload;
        s.level_half = c.level_half;
        begin(s);
        const EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 56), c.want_count);
        EXPECT_EQ(vxm_rig_r8(task() + 57), c.want_reload);
        EXPECT_EQ(vxm_rig_r16(task() + 54), 0u);
    }
}

// The centre from its own short entry, the guns from the gun entry; all five stand at
// the placement after the init.
TEST(FourGunInit, PartsFromTheirEntriesAtThePlacement) {
    begin(Emplacement{});
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> inits = enemy_calls(p, PART_INIT);
    ASSERT_EQ(inits.size(), 5u);
    for (uint32_t n = 0; n < 5; ++n) {
        EXPECT_EQ(inits[n].a[0], n ? GUN : CENTRE) << n;
        EXPECT_EQ(inits[n].d[0] & 0xFFFF, n) << n;
    }
    EXPECT_EQ(vxm_rig_r16(part(0) + 4), 0x1234u);
    EXPECT_NE(vxm_rig_r8(part(0)) & 0x80, 0u);
    for (int g = 0; g <= 4; ++g) EXPECT_EQ(vxm_rig_r32(part(g) + 6), POS) << g;
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(vxm_rig_r16(part(g) + 4), 0x1111u);
        EXPECT_EQ(vxm_rig_r8(part(g) + 27), 10u);
        EXPECT_EQ(vxm_rig_r16(part(g) + 24), 5u);
    }
}

// The countdown is counted once per live gun, gun 1 to gun 4; the gun whose call
// empties it fires.
TEST(FourGunUpdate, SharedCountdownPassesTheShotFromGunToGun) {
    struct Shot {
        int frame, gun;
    };
    struct Case {
        const char* what;
        uint8_t reload;
        int live;   // guns 1..4-live have finished
        int frames;
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {"four guns, reload 8", 8, 4, 9, {{2, 4}, {4, 4}, {6, 4}, {8, 4}}},
        {"four guns, reload 5", 5, 4, 7, {{2, 4}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}},
        {"one gun, reload 8", 8, 1, 25, {{8, 4}, {16, 4}, {24, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Emplacement s;
        s.reload = c.reload;
        begin(s);
        enemy_pass(SLOT);
        for (int g = 1; g <= 4 - c.live; ++g) finish(g);
        std::vector<Shot> shots;
        for (int f = 1; f <= c.frames; ++f)
            for (int g : shooters(enemy_pass(SLOT))) shots.push_back({f, g});
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_EQ(shots[i].frame, c.shots[i].frame) << i;
            EXPECT_EQ(shots[i].gun, c.shots[i].gun) << i;
        }
    }
}

// A player nearer than the stage's distance when the countdown empties (gun 4, frame
// 1): no shot and no reload, so 256 gun calls (64 frames) pass before the next chance.
TEST(FourGunUpdate, NearPlayerLeavesTheCountdownEmpty) {
    Emplacement s;
    s.count = 4;
    begin(s);
    enemy_pass(SLOT);
    enemy_player(0, X, Y + 0x0400);
    std::vector<int> frames;
    for (int f = 1; f <= 70; ++f) {
        const EnemyPass p = enemy_pass(SLOT);
        if (f == 1) {
            EXPECT_EQ(vxm_rig_r8(task() + 56), 0u);
            enemy_player(0, X, Y + 0x1800);
        }
        for (int g : shooters(p)) {
            EXPECT_EQ(g, 4);
            frames.push_back(f);
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{65, 67, 69}));
}

// Outside the visible window (x 0x1000: inside the ground window) the countdown is
// reloaded but no shot leaves.
TEST(FourGunUpdate, OutsideTheVisibleWindowReloadsWithoutAShot) {
    Emplacement s;
    s.count = 4;
    s.reload = 6;
    s.x = 0x1000;
    begin(s);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, WINDOW).size(), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 6u);
    for (int f = 0; f < 10; ++f) {
        p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
    }
    EXPECT_NE(p.status, 0u);
}

// The shot: type 0 with no speed offset, no parent, direction (+27 + 2) & 0x3C, from
// the gun's position long plus that entry's muzzle long in one 32-bit sum. Without a
// player the gun keeps its direction and fires (the distance counts as far).
TEST(FourGunUpdate, ShotDirectionAndMuzzle) {
    struct Case {
        uint8_t dir;
        uint32_t want_dir;
    };
    const Case cases[] = {{62, 0}, {63, 0}, {0, 0}, {1, 0}, {2, 4}, {10, 12}, {33, 0x20}, {61, 0x3C}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << (int)c.dir);
        Emplacement s;
        s.count = 4;
        s.dir = c.dir;
        begin(s);
        enemy_player_absent(0);
        enemy_pass(SLOT);
        const std::vector<VxmRigCall> fired = enemy_calls(enemy_pass(SLOT), FIRE);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].d[0], 0u);
        EXPECT_EQ(fired[0].d[1], c.want_dir);
        EXPECT_EQ(fired[0].d[2], POS + enemy_muzzle(c.want_dir / 4));
        EXPECT_EQ(fired[0].d[3], 0u);
        EXPECT_EQ(fired[0].ret, 0x0276ECu);
    }
    // A muzzle whose y sum carries adds one to x.
    Emplacement s;
    s.count = 4;
    s.dir = 0;
    begin(s);
    enemy_player_absent(0);
    vxm_test_rom_poke32(MUZZLES, 0x0000F000);
    enemy_pass(SLOT);
    const std::vector<VxmRigCall> fired = enemy_calls(enemy_pass(SLOT), FIRE);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].d[2], 0x30011000u);
}

// The first frame handles and draws the guns where the init left them (the placement);
// its end sets them on the centre's corners, where the next frame draws them. The
// centre is never drawn; every gun turns one step a frame.
TEST(FourGunUpdate, GunsStandOnTheCornersOfTheFrameBefore) {
    Emplacement s;
    s.dir = 40;
    begin(s);
    enemy_pass(SLOT);
    const EnemyPass first = enemy_pass(SLOT);
    ASSERT_EQ(first.sprites.size(), 4u);
    for (int g = 1; g <= 4; ++g) {
        // Straight above the player: a short turn up, toward direction 1.
        EXPECT_EQ(vxm_rig_r8(part(g) + 27), 41u) << g;
        EXPECT_EQ(first.sprites[g - 1].w[1], 0x81CDu + 40) << g;
        EXPECT_EQ(first.sprites[g - 1].w[2], first.sprites[0].w[2]) << g;
        EXPECT_EQ(first.sprites[g - 1].w[3], first.sprites[0].w[3]) << g;
    }
    const int16_t dx[5] = {0, 0x400, 0x400, -0x400, -0x400}, dy[5] = {0, 0x400, -0x400, 0x400, -0x400};
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(vxm_rig_r16(part(g) + 6), (uint16_t)(X + dx[g])) << g;
        EXPECT_EQ(vxm_rig_r16(part(g) + 8), (uint16_t)(Y + dy[g])) << g;
    }
    EXPECT_EQ(vxm_rig_r32(part(0) + 6), POS);
    const EnemyPass second = enemy_pass(SLOT);
    ASSERT_EQ(second.sprites.size(), 4u);
    EXPECT_EQ(enemy_calls(second, HOME).size(), 4u);
    for (int g = 1; g <= 4; ++g) {
        // 16 pixels out on each axis.
        EXPECT_EQ((int16_t)(second.sprites[g - 1].w[2] - first.sprites[g - 1].w[2]), dx[g] / 64) << g;
        EXPECT_EQ((int16_t)(second.sprites[g - 1].w[3] - first.sprites[g - 1].w[3]), dy[g] / 64) << g;
        const int dir = vxm_rig_r8(part(g) + 27);
        EXPECT_TRUE(dir >= 40 && dir <= 42) << g << " " << dir;
        EXPECT_EQ(second.sprites[g - 1].w[1], 0x81CDu + ((dir + 2) & 0x3C)) << g;
    }
}

// Hits flash by XOR 0x3B (0x29 -> 0x12 -> 0x29 ...), 0x29 on the first frame without
// one; every hit frame calls the hit award with the bits; hit points left at 0 do not
// destroy.
TEST(FourGunUpdate, HitsFlashTheGun) {
    Emplacement s;
    s.hit_points = 3;
    begin(s);
    enemy_pass(SLOT);
    struct Frame {
        uint32_t bits;
        uint8_t attr;
    };
    const Frame frames[] = {{0, 0x29}, {0x10, 0x12}, {0x08, 0x29}, {0x04, 0x12}, {0, 0x29}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "bits " << f.bits);
        if (f.bits) enemy_hit(part(2), f.bits, 1);
        const EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part(2) + 2), f.attr);
        EXPECT_EQ(vxm_rig_r8(part(2)) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 2), 0x29u);
        const std::vector<VxmRigCall> awards = enemy_calls(p, AWARD);
        ASSERT_EQ(awards.size(), f.bits ? 1u : 0u);
        if (f.bits) {
            EXPECT_EQ(awards[0].d[1], f.bits);
            EXPECT_EQ(awards[0].a[6], part(2));
        }
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    }
    EXPECT_EQ(vxm_rig_r16(part(2) + 24), 0u);
}

// The hit that makes a gun's hit points negative: chain award 0x12, bonus kind 2 at the
// gun, its own kept explosion (+1 0x50 with bit 7, +16 0, scroll word 4); that frame it
// still turns, counts, fires and is drawn; from the next only the explosion step runs
// for it, and the others go on sharing the countdown.
TEST(FourGunUpdate, KilledGunExplodesAloneAndTheOthersGoOn) {
    Emplacement s;
    s.hit_points = 0;
    s.count = 4;
    s.reload = 4;
    begin(s);
    enemy_pass(SLOT);
    enemy_watch(KEEP, part(4) + 16, 2);
    enemy_hit(part(4), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x12u);
    EXPECT_EQ(chain[0].a[6], part(4));
    const std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].d[0], 2u);
    EXPECT_EQ(bonus[0].a[6], part(4));
    const std::vector<VxmRigCall> keep = enemy_calls(p, KEEP);
    ASSERT_EQ(keep.size(), 1u);
    EXPECT_EQ(keep[0].ret, 0x0276E0u);
    EXPECT_EQ(vxm_rig_r8(part(4) + 1), 0xD0u);
    // What the explosion starts from: delay 0, scroll word 4.
    EXPECT_EQ(p.watched, (std::vector<uint16_t>{0, 4}));
    EXPECT_EQ(vxm_rig_r8(part(4) + 19), 4u);
    // Still the live path this frame: four turns, four sprites, gun 4's countdown call
    // empties the count (4 -> 0) and fires.
    EXPECT_EQ(enemy_calls(p, HOME).size(), 4u);
    EXPECT_EQ(enemy_calls(p, COUNTDOWN).size(), 4u);
    EXPECT_EQ(shooters(p), std::vector<int>{4});
    for (uint32_t r : enemy_returns(p, STEP)) EXPECT_NE(r, 0x0276D8u);
    EXPECT_NE(p.status, 0u);

    // Three live guns, reload 4: the shots pass on, gun 1, then 2, then 3.
    std::vector<int> guns;
    for (int f = 0; f < 4; ++f) {
        p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_calls(p, HOME).size(), 3u);
        std::vector<VxmRigCall> steps;
        for (const VxmRigCall& c : enemy_calls(p, STEP))
            if (c.ret == 0x0276D8) steps.push_back(c);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].a[6], part(4));
        EXPECT_NE(steps[0].d[4] & 0x80, 0u);
        for (int g : shooters(p)) guns.push_back(g);
    }
    EXPECT_EQ(guns, (std::vector<int>{1, 2, 3}));
}

// The object ends at the start of the frame after all four attribute bytes are 0, on
// screen or not; not while one gun still shows.
TEST(FourGunUpdate, EndsWhenNoGunShowsAnything) {
    begin(Emplacement{});
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    for (int g = 1; g <= 3; ++g) finish(g);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_NE(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, TASK_END).empty());
    finish(4);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, STEP).empty());
    EXPECT_TRUE(enemy_calls(p, WORLD_X).empty());
}

// Outside the ground window it lives on until the centre has been inside once, then
// ends without award or explosion.
TEST(FourGunUpdate, LeavingTheGroundEndsOnlyAfterComingIn) {
    begin(Emplacement{});
    enemy_pass(SLOT);
    vxm_rig_w16(part(0) + 8, 0x7000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_NE(p.status, 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 54), 0u);
    p = enemy_pass(SLOT);
    EXPECT_NE(p.status, 0u);
    vxm_rig_w16(part(0) + 8, Y);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 54), 1u);
    vxm_rig_w16(part(0) + 8, 0x7000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(vxm_rig_r8(part(g) + 1) & 0x80, 0u);
}

// Frozen, the guns still turn, count and take hits; a countdown that empties calls the
// fire entry, which refuses: no bullet, and the countdown is reloaded.
TEST(FourGunUpdate, FrozenGunsCountAndTheFireEntryRefuses) {
    Emplacement s;
    s.count = 8;
    s.reload = 4;
    s.dir = 40;
    begin(s);
    enemy_bullet_descriptors();
    enemy_pass(SLOT);
    enemy_motion_freeze(1);
    enemy_hit(part(1), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    // The first update's hit flashes the entry's attribute.
    EXPECT_EQ(vxm_rig_r8(part(1) + 2), GUN_ATTR ^ 0x3Bu);
    EXPECT_EQ(vxm_rig_r8(part(1) + 27), 41u);
    int fire_calls = 0;
    for (int f = 0; f < 8; ++f) {
        p = enemy_pass(SLOT);
        fire_calls += (int)enemy_calls(p, FIRE).size();
        EXPECT_EQ(enemy_calls(p, HOME).size(), 4u);
    }
    // The first frozen frame took 8 to 4: every frame after empties it.
    EXPECT_EQ(fire_calls, 8);
    EXPECT_EQ(vxm_rig_r8(task() + 56), 4u);
    EXPECT_TRUE(enemy_bullets().empty());
    // Thawed, the next empty countdown makes a bullet.
    enemy_motion_freeze(0);
    p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(p, FIRE).size(), 1u);
    EXPECT_FALSE(enemy_bullets().empty());
}

// The init, besides its callees: (LEA abs.L 12, MOVEQ 4, JSR.L 20) x 5, CLR.W d16 16,
// MOVE.W abs.L 16, SUB.B Dn,d16 16 x 2, JMP.L 12 = 256.
TEST(FourGunInit, CyclesAndReturns) {
    begin(Emplacement{});
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, PART_INIT), (std::vector<uint32_t>{0x02765C, 0x02766A, 0x027678, 0x027686, 0x027694}));
    EXPECT_EQ(enemy_cycles_less(p, INIT, {PART_INIT, PATH}), 256u);
}

// A quiet frame with four live guns inside both windows, besides the callees: MOVE.B
// d16,D0 12, OR.B d16,D0 12 x 3, BNE.S 10, MOVE.L A6,-(A7) 12, MOVEQ 4; per gun LEA
// d16 8, MOVE.B d16,D4 12, BPL.S 10, JSR.L 20 x 3, MOVE.B d16,D0 12, ADDQ.W 4, ANDI.W 8,
// ADDI.W 8, MOVE.W D0,d16 12, JSR.L 20, DBRA 10 (14 the last); MOVEA.L (A7)+,A6 12,
// JSR.L 20, MOVE.L d16,D0 16, (MOVE.L D0,d16 16, ADDI/SUBI.W #,d16 20 x 2) x 4, JSR.L 20,
// BCS.S not taken 8, MOVE.W #,d16 16, RTS 16 = 1066. A gun without a hit: MOVEQ 4,
// AND.B (A6),D1 8, BEQ.S 10, MOVE.B #,d16 16, RTS 16 = 54; a countdown that does not
// empty: SUBQ.B d16 16, BNE.S 10, RTS 16 = 42.
TEST(FourGunUpdate, QuietFrameCyclesAndReturns) {
    Emplacement s;
    s.count = 0x40;
    begin(s);
    enemy_pass(SLOT);
    enemy_pass(SLOT);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_TRUE(enemy_calls(p, FIRE).empty());
    EXPECT_EQ(enemy_cycles_less(p, UPDATE, {HITS, HOME, COUNTDOWN, SPRITE, WORLD_X, GROUND}), 1066u);
    EXPECT_EQ(enemy_cycles_less(p, HITS, {}), 54u);
    EXPECT_EQ(enemy_cycles_less(p, COUNTDOWN, {}), 42u);
    EXPECT_EQ(enemy_returns(p, HITS), std::vector<uint32_t>(4, 0x0276E0));
    EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>(4, 0x0276E6));
    EXPECT_EQ(enemy_returns(p, COUNTDOWN), std::vector<uint32_t>(4, 0x0276EC));
    EXPECT_EQ(enemy_returns(p, SPRITE), std::vector<uint32_t>(4, 0x027704));
    EXPECT_EQ(enemy_returns(p, WORLD_X), std::vector<uint32_t>{0x027710});
    EXPECT_EQ(enemy_returns(p, GROUND), std::vector<uint32_t>{0x02775A});
}

// A hit that destroys, besides its callees: MOVEQ 4, AND.B (A6),D1 8, BEQ.S not taken 8,
// ANDI.B #,(A6) 16, JSR.L 20, EORI.B #,d16 20, TST.W d16 12, BPL.S not taken 8, MOVEQ
// 4, JSR.L 20, MOVEQ 4, JSR.L 20, MOVE.B #,d16 16, CLR.W d16 16, MOVE.W #,d16 16,
// JMP.L 12 = 204. A countdown that fires: SUBQ.B d16 16, BNE.S not taken 8, JSR.L 20,
// BCS.S not taken 8, MOVE.B d16,d16 20, JSR.L 20, BCS.S not taken 8, MOVEQ 4, MOVE.B
// d16,D1 12, ADDQ.B 4, ANDI.B 8, MOVE.L d16,D2 16, LEA d16(PC) 8, ADD.L d8(A0,D1.W),D2
// 20, MOVEQ 4 x 2, JMP.L 12 = 192.
TEST(FourGunUpdate, KillAndShotCyclesAndReturns) {
    Emplacement s;
    s.count = 4;
    s.hit_points = 0;
    begin(s);
    enemy_pass(SLOT);
    enemy_hit(part(4), 0x10, 1);
    const EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_calls(p, FIRE).size(), 1u);
    EXPECT_EQ(enemy_returns(p, AWARD), std::vector<uint32_t>{0x027782});
    EXPECT_EQ(enemy_returns(p, CHAIN), std::vector<uint32_t>{0x027796});
    EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x02779E});
    EXPECT_EQ(enemy_returns(p, NEAR), std::vector<uint32_t>{0x0277C8});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x0277D6});
    uint64_t kill = 0, shot = 0;
    for (const VxmRigCall& c : p.calls) {
        if (c.address == HITS && c.a[6] == part(4)) kill = c.cycles_out - c.cycles_in;
        if (c.address == COUNTDOWN && c.a[6] == part(4)) shot = c.cycles_out - c.cycles_in;
    }
    for (uint32_t callee : {AWARD, CHAIN, BONUS, KEEP})
        for (const VxmRigCall& e : enemy_calls(p, callee)) kill -= e.cycles_out - e.cycles_in;
    for (uint32_t callee : {NEAR, WINDOW, FIRE})
        for (const VxmRigCall& e : enemy_calls(p, callee)) shot -= e.cycles_out - e.cycles_in;
    EXPECT_EQ(kill, 204u);
    EXPECT_EQ(shot, 192u);
}

// The gun loop's DBRA is the update's one check point, on the three passes that loop.
TEST(FourGunUpdate, CheckPoints) {
    begin(Emplacement{});
    enemy_pass(SLOT);
    EXPECT_EQ(enemy_check_points_in(enemy_pass(SLOT), 0x0276AC, 0x0277FC), std::vector<uint32_t>(3, 0x027704));
}
