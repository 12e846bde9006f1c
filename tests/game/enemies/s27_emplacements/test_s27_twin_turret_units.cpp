// The two five-part twin-turret enemies through the generic object task. The unit with
// synchronised bursts: its init with the blocker and the part-count guard, the turrets'
// lock test, wait and release, the growing bursts, colours and blinking, the kill by x
// and age with its bonus scatter and four explosions, freezing, the leave rule and the
// pinned layout. The enemy with shadow: its init running its first frame, the level's
// cut of the timers, bursts of one length, a run-out timer firing at once, its colours,
// the kill that starts the follow-up object, and its layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t KIND = 0x82;
constexpr uint32_t INIT = 0x01B02A, UPDATE = 0x01B076, TURRET = 0x01B212, CODE_END = 0x01B306;
constexpr uint32_t EXPLODE_LOOP = 0x01A05C, START_LOOP = 0x01A16A;
constexpr uint32_t TPL = 0x01B2FA, EXPLOSIONS = 0x01B154, MUZZLES = 0x0275FC;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW_WIDE = 0x05A342;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C, FRAGMENTS = 0x01664E;
constexpr uint32_t EXPLODE_BEGIN = 0x053C64, EXPLODE_STEP = 0x053D28, FIRE = 0x050DDC, HOME = 0x059BE8;
constexpr uint32_t DIR = 0x059A58, VIEW = 0x05A2AC, RANDOM2 = 0x057DA8, SPAWN_LIST = 0x014E2C;
constexpr uint32_t ODD_FRAME = 0x0162A0, SHADOW = 0x05A0BA, STAGING_B = 0x05A9EE, TASK_END = 0x048B0C;
constexpr uint32_t TASK_START = 0x0581A8;
// The enemy with shadow.
constexpr uint32_t S_KIND = 0x83, S_INIT = 0x01B9E8, S_UPDATE = 0x01BA22, S_TURRET = 0x01BB32;
constexpr uint32_t S_TPL = 0x01BC10, S_CODE_END = 0x01BC22;
constexpr uint8_t FOLLOW_PATH = 0xA5;

// The body stands at (X, Y): the path start's y - 0xA00. The player is below it.
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint16_t PLAYER_X = 0x2400, PLAYER_Y = 0x3400;

struct Unit {
    uint16_t hp = 0x0400;
    uint8_t timer = 1, pause = 16, shots_left = 2, shots = 2;   // both turrets
    uint32_t count_word = 4;
    uint16_t blocker = 0;
    uint16_t level_half = 0, level_quarter = 0, level = 0;
    bool shadowed = false;   // the enemy with shadow instead of the unit
};

uint16_t explosion_w0(uint32_t i) { return (uint16_t)(0x0003 + i); }
uint16_t explosion_w2(uint32_t i) { return (uint16_t)(0x3000 + i); }
uint32_t explosion_offset(uint32_t i) { return (0x0020u * (i + 1)) << 16 | (0x0010u * (i + 1)); }

void prepare(const Unit& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_large_enemy_present, s.blocker);
    vxm_rig_w16(w_level_half, s.level_half);
    vxm_rig_w16(w_level_quarter, s.level_quarter);
    vxm_rig_w16(w_level, s.level);
    const uint32_t turret_last = (uint32_t)s.timer << 24 | (uint32_t)s.pause << 16 | (uint32_t)s.shots_left << 8 | s.shots;
    const uint32_t colour = s.shadowed ? 0x2800 : 0x2E00;
    enemy_template(s.shadowed ? S_TPL : TPL, {
        {0x80000020 | colour, 0x9700, 0x0404, 0xF800F800, 0xFA000600, 0xFA000600, (uint32_t)s.hp << 16,
         (uint32_t)FOLLOW_PATH << 8},
        {0x00000020 | colour, 0x81CD, 0x0202, 0xFC00FC00, 0, 0, 0, turret_last},
        {0x00000020 | colour, 0x81CD, 0x0202, 0xFC00FC00, 0, 0, 0, turret_last},
        {0x00002C20, 0x6383, 0x0202, 0xFC00F400, 0, 0, 0, 0},
        {0x00002C20, 0x6387, 0x0202, 0xFC000400, 0, 0, 0, 0},
    });
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i, explosion_w0(i));
        vxm_test_rom_poke16(EXPLOSIONS + 8 * i + 2, explosion_w2(i));
        vxm_test_rom_poke32(EXPLOSIONS + 8 * i + 4, explosion_offset(i));
    }
    enemy_muzzles(MUZZLES);
    if (s.shadowed) enemy_kind(S_KIND, s.count_word, S_INIT, S_UPDATE);
    else enemy_kind(KIND, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, PLAYER_X, PLAYER_Y);
    enemy_task({SLOT, s.shadowed ? S_KIND : KIND, 0x00, 1});
}

EnemyPass start(const Unit& s = Unit{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
void clear_bullets() {
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i, 0);
}

// The exact 64-step direction from a turret's pivot (its position: the template's
// offsets centre it) to the target player, as the library's aiming gives it.
uint8_t exact_dir(int turret) {
    CPU.a[5] = task();
    CPU.a[6] = part(turret);
    EXPECT_EQ(vxm_rig_call(DIR), 0);
    return (uint8_t)CPU.d[1];
}
uint8_t sector(uint8_t dir, int bias) { return (uint8_t)((dir + bias) & 0x3C); }

// Both turrets turned onto the player: their shown sectors are those of the exact
// direction, so the homing steps keep them.
void aim_both() {
    for (int t : {1, 2}) vxm_rig_w8(part(t) + 27, exact_dir(t));
}

// One update with the bullets cleared before; the bullets it fired.
std::vector<EnemyBullet> update() {
    clear_bullets();
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    return enemy_bullets();
}

// Turret 1's step called alone on a frame without homing with its timer at 1 (a lock
// test): its own cycles, the aiming call's left out, and that call's return address.
struct LockStep {
    uint64_t own;
    uint32_t dir_ret;
};
LockStep lock_step(uint32_t entry) {
    vxm_rig_w8(part(1) + 26, 0xFF);
    vxm_rig_w8(part(1) + 28, 1);
    vxm_rig_w16(w_frame_count, 1);
    CPU.a[5] = task();
    CPU.a[6] = part(1);
    CPU.d[6] = 1;
    vxm_rig_trace_entries(true);
    EXPECT_EQ(vxm_rig_call(entry), 0);
    LockStep out{0, 0};
    for (const VxmRigCall& c : vxm_rig_entry_log()) {
        if (c.address == entry) out.own += c.cycles_out - c.cycles_in;
        if (c.address == DIR) {
            out.own -= c.cycles_out - c.cycles_in;
            out.dir_ret = c.ret;
        }
    }
    vxm_rig_trace_entries(false);
    return out;
}

}  // namespace

// The init: the parts from the template, the spawn list behind the five entries, the
// level's cut (half + quarter, 8-bit) of both turrets' pauses, both tracking at 0x20, the
// entered flag and the age 0, the path start entered by the init's jump; no update yet.
TEST(TwinTurretUnit, Init) {
    struct Case {
        uint16_t half, quarter;
        uint8_t pause;   // after the cut
    } const cases[] = {{0, 0, 16}, {10, 5, 1}, {31, 15, (uint8_t)(16 - 46)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.half);
        Unit s;
        s.level_half = c.half;
        s.level_quarter = c.quarter;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r32(part(0) + 6), (uint32_t)X << 16 | Y);
        for (int t : {1, 2}) {
            EXPECT_EQ(vxm_rig_r8(part(t) + 29), c.pause) << t;
            EXPECT_EQ(vxm_rig_r16(part(t) + 26), 0xFF20u) << t;
            EXPECT_EQ(vxm_rig_r8(part(t) + 28), 1u) << t;
        }
        // The task start's block left non-zero bytes there.
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), TPL + 28 + 4 * 16);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01B042});
        ASSERT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
        EXPECT_TRUE(p.staging_b.empty());
    }
}

// A blocking object alive: the task ends before the template is read, its five cells
// released.
TEST(TwinTurretUnit, InitRefusedWhileBlocked) {
    {
        Unit s;
        s.blocker = 1;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(enemy_calls(p, PART_SETUP).empty());
        ASSERT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        const uint32_t cells = vxm_rig_r32(task() + 6);
        for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(cells + 32 * n), 1u) << n;
    }
}

// The lock test on the frame the timer reaches 0: the shown sector equal to the exact
// direction's sets the ready bit; another sector puts the timer at 16; with no player
// the code word left in D1 never matches. A burst already running tests nothing.
TEST(TwinTurretUnit, LockTest) {
    struct Case {
        int turn;          // added to the exact direction for +27
        bool player;
        bool bursting;
        bool ready;
        uint8_t timer;     // +28 afterwards
    } const cases[] = {
        {0, true, false, true, 0}, {1, true, false, true, 0},   {8, true, false, false, 16},
        {-4, true, false, false, 16}, {0, false, false, false, 16}, {0, true, true, false, 0},
    };
    for (int t : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << t << " " << c.turn << " " << c.player << " " << c.bursting);
            start();
            const uint8_t d = exact_dir(t);
            uint8_t dir = (uint8_t)((d + c.turn) & 0x3F);
            // +1 keeps the sector for turret 1 only when the exact direction's low two
            // bits leave room: pick the case's meaning from the sectors themselves.
            const bool same = sector(dir, t) == sector(d, t);
            if (!c.player) enemy_player_absent(0);
            vxm_rig_w8(part(t) + 27, dir);
            vxm_rig_w8(part(t) + 26, c.bursting ? sector(d, t) : 0xFF);
            vxm_rig_w8(part(t) + 28, 1);
            vxm_rig_w16(w_frame_count, 1);   // no homing step
            CPU.a[5] = task();
            CPU.a[6] = part(t);
            CPU.d[6] = (uint32_t)t;
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_rig_call(TURRET), 0);
            const bool dir_called = vxm_rig_entry_calls(DIR) == 1;
            vxm_rig_trace_entries(false);
            const bool ready = (vxm_rig_r8(part(t)) & 0x04) != 0;
            if (c.turn == 1) {
                EXPECT_EQ(ready, same);
                EXPECT_EQ(vxm_rig_r8(part(t) + 28), same ? 0u : 16u);
            } else {
                EXPECT_EQ(ready, c.ready);
                EXPECT_EQ(vxm_rig_r8(part(t) + 28), c.timer);
            }
            EXPECT_EQ(dir_called, !c.bursting);
            if (!c.bursting) {
                EXPECT_EQ(vxm_rig_r16(part(t) + 4), 0x81CDu + sector(dir, t));
            }
            EXPECT_EQ(vxm_rig_r32(part(t) + 6), (uint32_t)X << 16 | Y);   // the pivot undone
        }
    }
}

// Both turrets lock on update 1 and are released on update 2 (R): both bits cleared in
// R, both first shots in R, turret 1's first in the bullet pool, each in its locked
// sector from the pivot plus that sector's muzzle; each shot flips the target player.
// Alone, a ready turret holds at timer 0, turning, while the other is not.
TEST(TwinTurretUnit, ReleaseTogether) {
    start();
    aim_both();
    const uint8_t s1 = sector(exact_dir(1), 1), s2 = sector(exact_dir(2), 2);
    EXPECT_TRUE(update().empty());
    for (int t : {1, 2}) EXPECT_EQ(vxm_rig_r8(part(t)) & 0x04, 0x04u) << t;
    const uint8_t target = (uint8_t)vxm_rig_r8(task() + 5);
    enemy_watch(FIRE, task() + 4, 1);
    clear_bullets();
    EnemyPass p = enemy_pass(SLOT);
    std::vector<EnemyBullet> b = enemy_bullets();
    for (int t : {1, 2}) EXPECT_EQ(vxm_rig_r8(part(t)) & 0x04, 0u) << t;
    ASSERT_EQ(b.size(), 2u);
    const uint8_t dirs[2] = {s1, s2};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(b[i].type, 4u);
        EXPECT_EQ(b[i].speed_offset, 0);
        EXPECT_EQ(b[i].dir, dirs[i]);
        EXPECT_EQ(b[i].position, ((uint32_t)X << 16 | Y) + enemy_muzzle(dirs[i] / 4));
        EXPECT_EQ(b[i].parent, 0u);
    }
    EXPECT_EQ(vxm_rig_r8(part(1) + 26), s1);
    EXPECT_EQ(vxm_rig_r8(part(2) + 26), s2);
    ASSERT_EQ(p.watched.size(), 2u);
    EXPECT_EQ(p.watched[0] & 0xFF, target);
    EXPECT_EQ(p.watched[1] & 0xFF, target ^ 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 5), target);

    // Turret 2 looks away: turret 1 waits ready at timer 0 for 40 frames, still tracking
    // and showing its sector, with no shot.
    start();
    aim_both();
    vxm_rig_w8(part(2) + 27, (uint8_t)(exact_dir(2) + 0x20));
    vxm_rig_w8(part(2) + 28, 100);
    const uint8_t d1 = (uint8_t)vxm_rig_r8(part(1) + 27);
    for (int u = 1; u <= 40; ++u) {
        SCOPED_TRACE(u);
        // From update 21 the player stands above the unit: the waiting turret turns.
        if (u == 21) enemy_player(0, X, 0x0800);
        EXPECT_TRUE(update().empty());
        EXPECT_EQ(vxm_rig_r8(part(1)) & 0x04, 0x04u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 28), 0u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 26), 0xFFu);
        const uint8_t dir = (uint8_t)vxm_rig_r8(part(1) + 27);
        EXPECT_EQ(vxm_rig_r16(part(1) + 4), 0x81CDu + sector(dir, 1));
        if (u <= 20) {
            EXPECT_EQ(dir, d1);
        }
    }
    EXPECT_NE(vxm_rig_r8(part(1) + 27), d1);
}

// The bursts: a shot on R, R + 9, R + 17 and every 8 frames after, the burst's last
// frame still firing; the pause (16) then runs to the next lock test and the release.
// Shots 2/2: bursts of 3, 5 and 7. Shots left 0 and reload 0xFE: a burst of one, then
// one (0xFE + 2 = 0), then three.
TEST(TwinTurretUnit, BurstsGrow) {
    struct Case {
        uint8_t shots_left, shots;
        std::vector<int> frames;   // turret 1's shot updates
    } const cases[] = {
        {2, 2, {2, 11, 19, 36, 45, 53, 61, 69, 86, 95, 103, 111, 119, 127, 135}},
        {0, 0xFE, {2, 19, 36, 45, 53}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.shots);
        Unit s;
        s.shots_left = c.shots_left;
        s.shots = c.shots;
        start(s);
        aim_both();
        const uint8_t s1 = sector(exact_dir(1), 1), s2 = sector(exact_dir(2), 2);
        std::vector<int> frames1, frames2;
        const int last = c.frames.back() + 5;
        for (int u = 1; u <= last; ++u) {
            for (const EnemyBullet& b : update()) {
                EXPECT_EQ(b.type, 4u);
                if (b.dir == s1) frames1.push_back(u);
                if (b.dir == s2) frames2.push_back(u);
            }
        }
        EXPECT_EQ(frames1, c.frames);
        EXPECT_EQ(frames2, c.frames);
    }
}

// The palette of parts 0-2. The unit: hit frames alternate 0x2E and 0x12 (0 counting as
// 0x2E), quiet frames 0x2E; below 0xE0 hit points 0 on frames with (frame AND 14) = 0,
// hit frames too. The enemy with shadow: 0x28 and 0x12, below 0x140 the blink only on
// frames without a hit. Parts 3 and 4 keep their own.
TEST(TwinTurretUnit, PalettesOfBothTypes) {
    struct Case {
        bool shadow;
        uint8_t old_colour;
        uint32_t bits;
        uint16_t hp;
        uint16_t frame;
        uint8_t colour;
    } const cases[] = {
        {false, 0x2E, 0x10, 0x0400, 2, 0x12}, {false, 0x12, 0x08, 0x0400, 2, 0x2E}, {false, 0x00, 0x04, 0x0400, 2, 0x12},
        {false, 0x2E, 0x00, 0x0400, 0, 0x2E}, {false, 0x2E, 0x00, 0x00DF, 0, 0x00}, {false, 0x2E, 0x00, 0x00DF, 1, 0x00},
        {false, 0x2E, 0x00, 0x00DF, 2, 0x2E}, {false, 0x2E, 0x00, 0x00DF, 16, 0x00}, {false, 0x2E, 0x00, 0x00E0, 0, 0x2E},
        {false, 0x2E, 0x10, 0x00DF, 0, 0x00}, {false, 0x2E, 0x10, 0x0000, 2, 0x12},
        {true, 0x28, 0x10, 0x0400, 2, 0x12},  {true, 0x12, 0x08, 0x0400, 2, 0x28},  {true, 0x00, 0x10, 0x0400, 2, 0x12},
        {true, 0x28, 0x00, 0x0400, 0, 0x28},  {true, 0x28, 0x00, 0x013F, 0, 0x00},  {true, 0x28, 0x00, 0x013F, 1, 0x00},
        {true, 0x28, 0x00, 0x013F, 2, 0x28},  {true, 0x28, 0x00, 0x0140, 0, 0x28},  {true, 0x28, 0x10, 0x013F, 0, 0x12},
        {true, 0x28, 0x04, 0x0000, 2, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shadow << std::hex << " " << (int)c.old_colour << " " << c.bits << " "
                                        << c.hp << " " << c.frame);
        Unit s;
        s.shadowed = c.shadow;
        start(s);
        vxm_rig_w8(part(0) + 2, c.old_colour);
        vxm_rig_w16(part(0) + 24, c.hp);
        vxm_rig_w8(part(0), vxm_rig_r8(part(0)) | c.bits);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), c.colour) << n;
        for (int n = 3; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 2), 0x2Cu) << n;
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
    }
}

// The kill: the chained award with D0 = 0x29; at x up to 0x19FF one bonus item of type
// 4 at x - 8 pixels; above, 3 x ((age - 80) >> 4) + 1 items of type 3 (one below age
// 96; the age after this frame's count), each within -16..+15.875 pixels of the body,
// the body's position kept; fragments; parts 0-3 exploding from the table, part 4 not.
TEST(TwinTurretUnit, Destruction) {
    struct Case {
        uint16_t x, age;     // the age after the kill frame's count
        uint32_t calls, type, items;
    } const cases[] = {
        {0x19FF, 200, 1, 4, 1}, {0x1A00, 95, 1, 3, 1},  {0x1A00, 96, 4, 3, 4},
        {0x3000, 112, 7, 3, 7}, {0x3000, 0, 1, 3, 1},   {0x3000, 0x804F, 6142, 3, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.age);
        start();
        enemy_pass(SLOT);
        vxm_rig_w16(part(0) + 6, c.x);
        vxm_rig_w16(task() + 24, (uint16_t)(c.age - 1));
        vxm_rig_w16(w_random_index, 0);
        enemy_hit(part(0), 0x10, 0x0401);
        enemy_watch(BONUS, part(0) + 6, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x29u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        std::vector<VxmRigCall> bonus = enemy_calls(p, BONUS);
        ASSERT_EQ(bonus.size(), c.calls);
        for (const VxmRigCall& b : bonus) EXPECT_EQ(b.d[0] & 0x7FFF, c.type);
        EXPECT_EQ(enemy_bonus_items().size(), c.items);
        ASSERT_EQ(p.watched.size(), 2 * c.calls);
        if (c.x <= 0x19FF) {
            EXPECT_EQ(p.watched[0], (uint16_t)(c.x - 0x200));
            EXPECT_EQ(p.watched[1], Y);
            EXPECT_EQ(enemy_returns(p, BONUS), std::vector<uint32_t>{0x01B140});
        } else {
            // The first item from the first two random bytes after index 0.
            EXPECT_EQ(p.watched[0], (uint16_t)(c.x + 8 * (int8_t)enemy_random_b(1)));
            EXPECT_EQ(p.watched[1], (uint16_t)(Y + 8 * (int8_t)enemy_random_b(2)));
            for (size_t i = 0; i < p.watched.size(); i += 2) {
                const int dx = (int16_t)(p.watched[i] - c.x), dy = (int16_t)(p.watched[i + 1] - Y);
                ASSERT_TRUE(dx >= -0x400 && dx <= 0x3F8 && dy >= -0x400 && dy <= 0x3F8) << i;
            }
            size_t draws = 0;
            for (uint32_t ret : enemy_returns(p, RANDOM2)) draws += ret == 0x01B10A || ret == 0x01B118;
            EXPECT_EQ(draws, 2 * c.calls);
            EXPECT_EQ(enemy_check_points_in(p, 0x01B128, 0x01B129).size(), c.calls - 1);
        }
        const uint32_t pos = (uint32_t)c.x << 16 | Y;
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x01B14A});
        EXPECT_EQ(enemy_check_points_in(p, 0x01B150, 0x01B151), std::vector<uint32_t>{0x01B150});   // the BRA.W down
        EXPECT_EQ(enemy_check_points_in(p, START_LOOP, START_LOOP + 0x2C), std::vector<uint32_t>(3, 0x01A190));
        EXPECT_EQ(enemy_calls(p, EXPLODE_BEGIN).size(), 4u);
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN), std::vector<uint32_t>(4, 0x01A18C));
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(vxm_rig_r8(part(n) + 1) & 0x80, 0x80u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 16), explosion_w0(n) - 1u);
            EXPECT_EQ(vxm_rig_r16(part(n) + 26), explosion_w2(n));
            EXPECT_EQ(vxm_rig_r32(part(n) + 6), pos + explosion_offset(n));
        }
        EXPECT_EQ(vxm_rig_r8(part(4) + 1) & 0x80, 0u);
        EXPECT_TRUE(enemy_calls(p, STAGING_B).empty());
        EXPECT_TRUE(enemy_calls(p, TURRET).empty());
    }
}

// The frames after the kill step the four exploding parts (D4 = each one's byte +1)
// and nothing else.
TEST(TwinTurretUnit, ExplosionFrames) {
    start();
    enemy_hit(part(0), 0x10, 0x0401);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 4u);
    for (uint32_t n = 0; n < 4; ++n) {
        EXPECT_EQ(steps[n].a[6], part((int)n));
        EXPECT_EQ(steps[n].ret, 0x01A066u);
    }
    EXPECT_EQ(enemy_check_points_in(p, UPDATE, UPDATE + 0x10), std::vector<uint32_t>{0x01B07E});
    EXPECT_EQ(enemy_check_points_in(p, EXPLODE_LOOP, EXPLODE_LOOP + 0x18), std::vector<uint32_t>(3, 0x01A06E));
    EXPECT_TRUE(enemy_calls(p, SCRIPT_RUN).empty());
}

// Frozen: the turrets are drawn in place and neither turn, count nor fire; the age
// stands. Running, the age counts one a frame.
TEST(TwinTurretUnit, Frozen) {
    Unit s;
    s.timer = 3;
    start(s);
    aim_both();
    vxm_rig_w8(part(1) + 27, 0x05);
    enemy_motion_freeze(1);
    for (int u = 1; u <= 12; ++u) {
        SCOPED_TRACE(u);
        clear_bullets();
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_bullets().empty());
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 0x05u);
        for (int t : {1, 2}) EXPECT_EQ(vxm_rig_r8(part(t) + 28), 3u);
        EXPECT_TRUE(enemy_calls(p, HOME).empty());
        // The body and both turrets in staging list B, the decorations on odd frames.
        EXPECT_EQ(p.staging_b.size(), (u & 1) ? 5u : 3u);
    }
    enemy_motion_freeze(0);
    for (int u = 1; u <= 3; ++u) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 3u);
}

// Outside the wide ground window before entering it the unit lives on; after entering,
// its first frame outside ends it without points.
TEST(TwinTurretUnit, LeaveRule) {
    start();
    vxm_rig_w16(part(0) + 6, 0x7000);
    for (int u = 0; u < 3; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    }
    vxm_rig_w16(part(0) + 6, 0x5F00);
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x6000);
    enemy_hit(part(0), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(enemy_pending(0), 0u);
}

// A full staging list B takes no turret entry and keeps its pointer, at the same cycles.
TEST(TwinTurretUnit, FullStagingListTakesNoTurret) {
    start();
    enemy_pass(SLOT);
    uint64_t cycles[2];
    const uint32_t list_b = 0x40E000;   // staging list B's first entry
    const uint32_t full = list_b + 0x1FF0;
    for (int f = 0; f < 2; ++f) {
        const uint32_t at = f ? full : list_b;
        for (uint32_t i = 0; i < 16; i += 2) vxm_rig_w16(at + i, 0x5A5A);
        CPU.a[5] = task();
        CPU.a[6] = part(1);
        CPU.d[6] = 1;
        vxm_rig_w32(w_stage_ptr_b, at);
        vxm_rig_w16(w_frame_count, 1);
        vxm_rig_w8(part(1) + 28, 50);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(TURRET), 0);
        cycles[f] = CPU.cycles - before;
        if (f) {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
            for (uint32_t i = 0; i < 16; i += 2) EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
        } else {
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), at + 16);
            EXPECT_EQ(vxm_rig_r16(at), 0x8000u);
            EXPECT_EQ(vxm_rig_r16(at + 4), vxm_rig_r16(part(1) + 4));
            EXPECT_EQ(vxm_rig_r16(at + 16), 0u);
        }
    }
    EXPECT_EQ(cycles[0], cycles[1]);
}

// The pinned layout: the entries are translated; the release frame's calls push the
// addresses of their forms, both turrets' steps (part 1 by a call, part 2 by the run into
// its entry) and their shots.
TEST(TwinTurretUnit, LayoutPins) {
    for (uint32_t e : {INIT, UPDATE, TURRET}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    start();
    aim_both();
    update();
    vxm_rig_w16(w_frame_count, 4);   // a homing frame
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01B094});
    EXPECT_EQ(enemy_returns(p, WINDOW_WIDE), std::vector<uint32_t>{0x01B09A});
    EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x01B19A});
    EXPECT_EQ(enemy_returns(p, ODD_FRAME), (std::vector<uint32_t>{0x01B1B6, 0x01B1BE}));
    EXPECT_EQ(enemy_returns(p, SHADOW), std::vector<uint32_t>{0x01B1E2});
    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x01B1E8});
    std::vector<VxmRigCall> turrets = enemy_calls(p, TURRET);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0].ret, 0x01B20Cu);
    EXPECT_EQ(turrets[0].d[6], 1u);
    EXPECT_EQ(turrets[1].d[6], 2u);
    EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>(2, 0x01B246));
    EXPECT_EQ(enemy_returns(p, VIEW), std::vector<uint32_t>(2, 0x01B2C0));
    EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>(2, 0x01B2DC));
    EXPECT_TRUE(enemy_check_points_in(p, INIT, CODE_END).empty());
    EXPECT_EQ(p.staging_b.size(), 3u);   // an even frame: no decorations
}

// The own cycles of the update (with part 2's turret step, which it runs into; every
// call left out, their call instructions kept), from the forms:
//   living frame up to the hit test 128 (destroyed test 22, age 40, two JSRs 40, entered
//   26), quiet hit test 26, colour 4 + blink 26 + three bytes 36, spawn list BSR 18,
//   positions 80, decorations 60, shadow registers 64, shadow and body JSRs 40, release
//   88 (both ready) or 26, turret calls 42: 612 or 550;
//   a turret step released into its first shot 654: freeze test 28, pivot 80, aim 16 +
//   8, cadence 20 + 10, facing 48, timer 16 + 10, run out 64, count 42, shot 128, back
//   24, drawing 144 + RTS 16; a later shot of the burst 528 (no tracking: aim 16 + 10,
//   run out 4 + 10);
//   the lock test's step 508 (match, ready) or 510 (again in 16 frames);
//   the kill at x 0x19FF 404; the kill with one scattered item 594, 154 more an item.
TEST(TwinTurretUnit, Cycles) {
    start();
    aim_both();
    update();
    EnemyPass r = enemy_pass(SLOT);   // R: the release
    ASSERT_EQ(enemy_calls(r, FIRE).size(), 2u);
    EXPECT_EQ(enemy_own_cycles(r, UPDATE, INIT, CODE_END), 612u + 654u);
    for (int u = 3; u < 11; ++u) enemy_pass(SLOT);
    EnemyPass r9 = enemy_pass(SLOT);   // R + 9
    ASSERT_EQ(enemy_calls(r9, FIRE).size(), 2u);
    EXPECT_EQ(enemy_own_cycles(r9, UPDATE, INIT, CODE_END), 550u + 528u);

    for (int same = 0; same < 2; ++same) {
        start();
        const uint8_t d = exact_dir(1);
        vxm_rig_w8(part(1) + 27, same ? d : (uint8_t)(d + 0x10));
        const LockStep l = lock_step(TURRET);
        EXPECT_EQ(l.own, same ? 508u : 510u);
        EXPECT_EQ(l.dir_ret, 0x01B270u);
    }

    struct Kill {
        uint16_t x, age;
        uint64_t cycles;
    } const kills[] = {{0x19FF, 10, 404}, {0x3000, 95, 594}, {0x3000, 96, 594 + 3 * 154}};
    for (const Kill& k : kills) {
        SCOPED_TRACE(k.age);
        start();
        enemy_pass(SLOT);
        vxm_rig_w16(part(0) + 6, k.x);
        vxm_rig_w16(task() + 24, (uint16_t)(k.age - 1));
        enemy_hit(part(0), 0x10, 0x0401);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END, {START_LOOP}), k.cycles);
    }
}

// ---- the twin-turret enemy with shadow ----------------------------------------------

namespace {

Unit shadowed() {
    Unit s;
    s.shadowed = true;
    return s;
}

}  // namespace

// The init: the level's low byte taken from both turrets' timers and pauses (8-bit, no
// lower bound), both tracking at 0x20, the entered flag 0, the spawn list behind the
// template; then the first frame inside the same call (the body drawn, the path run).
TEST(ShadowTurretEnemy, InitRunsTheFirstFrame) {
    struct Case {
        uint16_t level;
        uint8_t timer, pause;   // after the cut and the first frame's count
    } const cases[] = {{0, 0x30, 0x20}, {0x10, 0x20, 0x10}, {0x3F, (uint8_t)(0x31 - 0x3F - 1), (uint8_t)(0x20 - 0x3F)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Unit s = shadowed();
        s.level = c.level;
        s.timer = 0x31;
        s.pause = 0x20;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        for (int t : {1, 2}) {
            EXPECT_EQ(vxm_rig_r8(part(t) + 28), c.timer) << t;
            EXPECT_EQ(vxm_rig_r8(part(t) + 29), c.pause) << t;
            EXPECT_EQ(vxm_rig_r16(part(t) + 26) & 0xFF00, 0xFF00u) << t;
        }
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);   // the first frame was inside
        EXPECT_EQ(vxm_rig_r32(task() + 54), S_TPL + 28 + 4 * 16);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01B9F2});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01BA22});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01BA28});
        EXPECT_EQ(p.staging_b.size(), 3u);   // frame 0: the body and the turrets
    }
}

// Both turrets lock on the init's frame (timer 1) and start together on update 1 (R):
// turret 1's shot first, each in its sector; every burst has three shots, on R, R + 9
// and R + 17, the pause (16) then running to the next lock test and release.
TEST(ShadowTurretEnemy, BurstsOfOneLength) {
    prepare(shadowed());
    // The turrets' directions before the init's frame: onto the player from the pivot.
    enemy_pass(SLOT);
    aim_both();
    const uint8_t s1 = sector(exact_dir(1), 1), s2 = sector(exact_dir(2), 2);
    // The init's frame tested the locks with the template's 0x20; lock again now.
    for (int t : {1, 2}) {
        vxm_rig_w8(part(t), vxm_rig_r8(part(t)) & ~0x04u);
        vxm_rig_w8(part(t) + 28, 1);
    }
    std::vector<int> frames1, frames2;
    for (int u = 1; u <= 80; ++u) {
        std::vector<EnemyBullet> b = update();
        if (!b.empty()) {
            EXPECT_EQ(b[0].dir, s1) << u;
            EXPECT_EQ(b[0].position, ((uint32_t)X << 16 | Y) + enemy_muzzle(s1 / 4)) << u;
        }
        for (const EnemyBullet& e : b) {
            EXPECT_EQ(e.type, 4u);
            if (e.dir == s1) frames1.push_back(u);
            if (e.dir == s2) frames2.push_back(u);
        }
    }
    const std::vector<int> want = {2, 11, 19, 36, 45, 53, 70, 79};
    EXPECT_EQ(frames1, want);
    EXPECT_EQ(frames2, want);
    EXPECT_EQ(vxm_rig_r8(part(1) + 31), 2u);
}

// A timer that the level's cut leaves at 0 runs out on the init's frame: the burst
// starts there, with no aim test and the other turret not ready; a pause of 0 starts the
// next burst on the step after the last shot.
TEST(ShadowTurretEnemy, RunOutTimerFiresAtOnce) {
    Unit s = shadowed();
    s.level = 0x10;
    s.timer = 0x10;   // turret 1: 0 after the cut
    s.pause = 0x10;   // and no pause
    s.shots_left = s.shots = 0;
    prepare(s);
    vxm_test_rom_poke32(S_TPL + 28 + 16 + 12, 0x7F100000);   // turret 2: timer 0x7F
    clear_bullets();
    EnemyPass p = enemy_pass(SLOT);
    std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].dir, sector(0x20, 1));
    for (uint32_t ret : enemy_returns(p, DIR)) EXPECT_NE(ret, 0x01BB90u);   // homing only, no lock test
    EXPECT_EQ(vxm_rig_r8(part(1) + 26), 0xFFu);   // the one-shot burst ended
    EXPECT_EQ(vxm_rig_r8(part(1) + 28), 0u);
    // Every later step underflows the pause 0 and fires again.
    for (int u = 1; u <= 3; ++u) {
        std::vector<EnemyBullet> n = update();
        ASSERT_EQ(n.size(), 1u) << u;
    }
}

// The kill: the chained award with D0 = 0x29, a task of kind 0x1E in the group of slot 7
// with the body's byte +30 as its path, the body's position at +16 and 5 at +20; the
// task ends in that frame with nothing drawn.
TEST(ShadowTurretEnemy, KillStartsTheFollowUp) {
    start(shadowed());
    enemy_fake_kind(0x1E);
    const uint32_t pos = vxm_rig_r32(part(0) + 6);
    enemy_hit(part(0), 0x08, 0x0401);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0u);
    std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x29u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
    std::vector<VxmRigCall> starts = enemy_calls(p, TASK_START);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
    EXPECT_EQ(starts[0].d[3], 0x1E000000u | FOLLOW_PATH);
    std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 0x1Eu);
    EXPECT_EQ(tasks[0].obj_flags, 0u);
    EXPECT_EQ(tasks[0].path, FOLLOW_PATH);
    const std::vector<uint8_t> head = {(uint8_t)(pos >> 24), (uint8_t)(pos >> 16), (uint8_t)(pos >> 8), (uint8_t)pos, 0, 5};
    EXPECT_EQ(std::vector<uint8_t>(tasks[0].block.begin(), tasks[0].block.begin() + 6), head);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_TRUE(enemy_calls(p, S_TURRET).empty());
}

// Frozen: the turrets are drawn in place and neither turn, count nor fire; the hit test
// still runs. Outside the wide window before entering it the enemy lives on; after, its
// first frame outside ends it.
TEST(ShadowTurretEnemy, FrozenAndLeaving) {
    Unit s = shadowed();
    s.timer = 3;
    start(s);
    vxm_rig_w8(part(1) + 27, 0x05);
    enemy_motion_freeze(1);
    for (int u = 1; u <= 8; ++u) {
        SCOPED_TRACE(u);
        clear_bullets();
        if (u == 5) enemy_hit(part(0), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_bullets().empty());
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 0x05u);
        for (int t : {1, 2}) EXPECT_EQ(vxm_rig_r8(part(t) + 28), 2u);   // the init's frame counted once
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), u == 5 ? 1u : 0u);
        EXPECT_EQ(p.staging_b.size(), (u & 1) ? 5u : 3u);
    }
    enemy_motion_freeze(0);

    start(shadowed());
    vxm_rig_w16(task() + 22, 0);
    vxm_rig_w16(part(0) + 6, 0x7000);
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    vxm_rig_w16(part(0) + 6, 0x3000);
    EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    vxm_rig_w16(part(0) + 6, 0x6000);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.staging_b.empty());
}

// The pinned layout and cycles, from the forms: the update's own cycles, part 2's step
// included (calls left out): living frame up to the hit test 66, quiet hit test 22,
// colour 30 + 36, spawn list BSR 18, positions 80, decorations 60, shadow registers 64,
// two JSRs 40, release 88 or 26, turret calls 42: 546 or 484; the released turret's step
// 654 and a later shot's 528 (as the unit's); the kill 308 before the task's end; the
// init's own 192 before its update.
TEST(ShadowTurretEnemy, LayoutAndCycles) {
    for (uint32_t e : {S_INIT, S_UPDATE, S_TURRET}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    prepare(shadowed());
    EnemyPass init = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(init, S_INIT, S_INIT, S_CODE_END, {S_UPDATE}), 192u);
    aim_both();
    for (int t : {1, 2}) vxm_rig_w8(part(t) + 28, 1);
    update();   // update 1: both lock
    EnemyPass r = enemy_pass(SLOT);   // R: the release
    ASSERT_EQ(enemy_calls(r, FIRE).size(), 2u);
    EXPECT_EQ(enemy_own_cycles(r, S_UPDATE, S_INIT, S_CODE_END), 546u + 654u);
    EXPECT_EQ(enemy_returns(r, SCRIPT_RUN), std::vector<uint32_t>{0x01BA28});
    EXPECT_EQ(enemy_returns(r, WINDOW_WIDE), std::vector<uint32_t>{0x01BA2E});
    EXPECT_EQ(enemy_returns(r, SPAWN_LIST), std::vector<uint32_t>{0x01BABA});
    EXPECT_EQ(enemy_returns(r, SHADOW), std::vector<uint32_t>{0x01BB02});
    EXPECT_EQ(enemy_returns(r, STAGING_B), std::vector<uint32_t>{0x01BB08});
    std::vector<VxmRigCall> turrets = enemy_calls(r, S_TURRET);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0].ret, 0x01BB2Cu);
    EXPECT_EQ(enemy_returns(r, VIEW), std::vector<uint32_t>(2, 0x01BBDC));
    EXPECT_EQ(enemy_returns(r, FIRE), std::vector<uint32_t>(2, 0x01BBF8));
    for (int u = 3; u < 11; ++u) enemy_pass(SLOT);
    EnemyPass r9 = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(r9, FIRE).size(), 2u);
    EXPECT_EQ(enemy_own_cycles(r9, S_UPDATE, S_INIT, S_CODE_END), 484u + 528u);
    // A lock test of the shadowed enemy's own step pushes its own return.
    const LockStep l = lock_step(S_TURRET);
    EXPECT_EQ(l.dir_ret, 0x01BB90u);
    EXPECT_EQ(l.own, 508u);   // the sector still matches: ready

    start(shadowed());
    enemy_hit(part(0), 0x10, 0x0401);
    EnemyPass k = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(k, S_UPDATE, S_INIT, S_CODE_END, {TASK_END}), 308u);
    EXPECT_EQ(enemy_returns(k, TASK_START), std::vector<uint32_t>{0x01BA8E});
}
