// The two ground emplacements with an overlay: the sweeping one's sequence, bursts,
// sweep side and delay; the sliding one's cycle and delay; both types' destruction,
// flash and drawing.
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

constexpr uint32_t SWEEP_INIT = 0x01A500, SWEEP_UPDATE = 0x01A55C;
constexpr uint32_t SLIDE_INIT = 0x01A7B6, SLIDE_UPDATE = 0x01A822;
constexpr uint32_t SWEEP_KIND = 0x80, SLIDE_KIND = 0x81;
constexpr uint32_t KILL_CHAIN = 0x0440D2, BONUS = 0x04D12C, FRAGMENT = 0x04E016, POOL = 0x04DCDA;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, RANDOM_BYTE = 0x057C84, FIRE = 0x050DDC, FIRE_FINE = 0x050F94;
constexpr uint32_t NEAR_CHECK = 0x014D8E, DIR256 = 0x059C66, RANGE = 0x059F68;
constexpr int SLOT = 12;
// The part stands at (0x3000, 0x2000): the path starts 0xA00 lower.
constexpr uint16_t X = 0x3000, Y = 0x2000;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

// Every 256-step aim returns `dir` for a player straight along an axis: the ratio is 0
// and all eight bases are `dir`.
void aim_all(uint8_t dir) {
    for (uint32_t b = 0; b < 8; ++b) vxm_test_rom_poke16(OCTANT_BASE_TABLE + 2 * b, dir);
}

void sequence(const std::vector<uint16_t>& durations) {
    for (uint32_t k = 0; k < durations.size(); ++k) {
        vxm_test_rom_poke16(SWEEP_STEP_DURATIONS + 2 * k, durations[k]);
        vxm_test_rom_poke16(SWEEP_STEP_CODES + 2 * k, 0x6130 + k);
        if (k < 7) vxm_test_rom_poke32(SWEEP_STEP_OFFSETS + 4 * k, 0x00100000u * (k + 1) + 0x20 * (k + 1));
    }
}

// A started emplacement after its init: template colour, 3 hit points, the delay and
// its reload (bytes +28/+29) and the list byte +31; the player straight below, far.
EnemyPass start(uint32_t kind, uint8_t delay, uint8_t reload, uint8_t list = 0) {
    enemy_begin();
    enemy_bullet_descriptors();
    const bool sweep = kind == SWEEP_KIND;
    enemy_template(sweep ? SWEEP_EMPLACEMENT_TEMPLATE : SLIDE_EMPLACEMENT_TEMPLATE,
                   {{0x80002000u | (sweep ? 0x2B00u : 0x2D00u), 0x0C6C, 0x0101, 0, 0xFE000200, 0xFE000200, 0x00030000,
                     (uint32_t)delay << 24 | (uint32_t)reload << 16 | list}},
                   {});
    enemy_kind(kind, 0, sweep ? SWEEP_INIT : SLIDE_INIT, sweep ? SWEEP_UPDATE : SLIDE_UPDATE);
    enemy_stage_path(0, 1, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0x00});
    enemy_player(0, X, 0x3800);
    aim_all(0x40);
    vxm_test_rom_poke16(STAGE_RANGE_TABLE, 0x1000);
    // Explosion kind 0: no sound, a script (behind the fixture's paths) showing 0x0A0A.
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
    const uint16_t script[] = {0, 0x0A0A, 2, 0x0A0B};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

size_t bullet_count() { return enemy_bullets().size(); }

}  // namespace

// ---- the sweeping emplacement --------------------------------------------------------

// A burst read on update N = 1 (delay 0, in view, the player far): shots on N+9 to
// N+21 three frames apart, from 7 pixels right, speed offsets -10 to +6; directions d + k s
// (d 0x40 at the first shot; the player's direction 0x50 at the second lies above, so
// s = +10); the burst ends on N+24 and the next entry is read on N+31.
TEST(SweepEmplacement, BurstTiming) {
    start(SWEEP_KIND, 0, 0x30);
    sequence({0xFFFF, 5, 0});
    ASSERT_EQ(vxm_rig_r16(part() + 6), X);
    ASSERT_EQ(vxm_rig_r16(part() + 8), Y);
    std::vector<int> shot_frames;
    for (int n = 1; n <= 32; ++n) {
        if (n == 11) aim_all(0x50);   // after the first shot the player lies at 0x50
        const size_t before = bullet_count();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (bullet_count() > before) shot_frames.push_back(n);
        if (n == 1) { EXPECT_EQ(vxm_rig_r16(task() + 32), 2u); }   // the burst entry read
        if (n == 24) { EXPECT_EQ(vxm_rig_r16(task() + 34), 0xFFFFu); }
        if (n == 25) { EXPECT_EQ(vxm_rig_r16(task() + 34), 6u); }
        if (n == 31) { EXPECT_EQ(vxm_rig_r16(task() + 32), 2u); }
        if (n == 32) {
            EXPECT_EQ(vxm_rig_r16(task() + 32), 4u);          // the next entry read
            EXPECT_EQ(vxm_rig_r16(task() + 30), 0x6131u);
            EXPECT_EQ(vxm_rig_r16(task() + 34), 5u);
        }
    }
    EXPECT_EQ(shot_frames, (std::vector<int>{10, 13, 16, 19, 22}));   // N = 1: N+9 ... N+21
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 5u);
    const int speeds[] = {-10, -6, -2, 2, 6};
    const uint8_t dirs[] = {0x40, 0x4A, 0x54, 0x5E, 0x68};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(b[i].type, 0x23u) << i;
        EXPECT_TRUE(b[i].fine) << i;
        EXPECT_EQ(b[i].speed_offset, speeds[i]) << i;
        EXPECT_EQ(b[i].dir, dirs[i]) << i;
        EXPECT_EQ(b[i].position, (uint32_t)(X + 0x1C0) << 16 | Y) << i;
        EXPECT_EQ(b[i].parent, 0u) << i;
    }
}

// The sweep's sign (first direction, direction at shot 2, the random table's bytes, s):
// an unsigned byte compare; equal directions add random bytes until they differ (an
// all-zero table stops after 256 draws with s = +10, the frame completing).
TEST(SweepEmplacement, SweepSign) {
    struct Case {
        uint8_t first, second;
        int fill;                    // every random byte, or -1 for the seeded table
        uint8_t step;
        size_t draws;
    } const cases[] = {
        {250, 5, -1, 0xF6, 0},  {5, 250, -1, 10, 0},   {100, 100, 20, 10, 1},
        {100, 100, 156, 0xF6, 1}, {100, 100, 0, 10, 256},
    };
    for (const Case& c : cases) {
        start(SWEEP_KIND, 0, 0x30);
        sequence({0xFFFF, 0});
        aim_all(c.first);
        for (int n = 1; n <= 10; ++n) enemy_pass(SLOT);   // the first shot on 10
        ASSERT_EQ(vxm_rig_r8(task() + 40), c.first);
        aim_all(c.second);
        if (c.fill >= 0)
            for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, (uint8_t)c.fill);
        enemy_pass(SLOT);
        enemy_pass(SLOT);
        EnemyPass p = enemy_pass(SLOT);   // the second shot
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 41), c.step) << (int)c.first << " " << (int)c.second << " " << c.fill;
        EXPECT_EQ(enemy_calls(p, RANDOM_BYTE).size(), c.draws);
        EXPECT_EQ(vxm_rig_r8(task() + 40), (uint8_t)(c.first + c.step));
        EXPECT_EQ(p.sprites.size(), 2u);   // the frame went on to the draw
    }
}

// The redraw loop's check point is its backward branch; the calls' return addresses.
TEST(SweepEmplacement, SecondShotReturns) {
    start(SWEEP_KIND, 0, 0x30);
    sequence({0xFFFF, 0});
    aim_all(0x30);
    for (int n = 1; n <= 12; ++n) enemy_pass(SLOT);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0);
    vxm_test_rom_poke8(RANDOM_BYTES_A + ((vxm_rig_r8(w_random_index + 1) + 3) & 0xFF), 7);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, RANDOM_BYTE), (std::vector<uint32_t>{0x01A714, 0x01A714, 0x01A714}));
    EXPECT_EQ(enemy_check_points_in(p, 0x01A500, 0x01A798), (std::vector<uint32_t>{0x01A716, 0x01A716, 0x01A716}));
    EXPECT_EQ(vxm_rig_r8(task() + 41), 10u);
    EXPECT_EQ(enemy_returns(p, DIR256), std::vector<uint32_t>{0x01A708});
    EXPECT_EQ(enemy_returns(p, NEAR_CHECK), std::vector<uint32_t>{0x01A736});
    EXPECT_EQ(enemy_returns(p, FIRE_FINE), std::vector<uint32_t>{0x01A758});
}

// No player at the first shot, or a player too near: no bullet, the burst advances.
TEST(SweepEmplacement, ShotsSkipped) {
    struct Case {
        const char* name;
        bool absent;
        uint16_t player_y;
    } const cases[] = {{"no player", true, 0x3800}, {"near", false, 0x2400}};
    for (const Case& c : cases) {
        start(SWEEP_KIND, 0, 0x30);
        sequence({0xFFFF, 0});
        if (c.absent) enemy_player_absent(0);
        else enemy_player(0, X, c.player_y);
        enemy_pass(SLOT);   // the burst entry
        vxm_rig_w8(task() + 40, 0x77);
        for (int n = 2; n <= 10; ++n) enemy_pass(SLOT);
        EXPECT_EQ(bullet_count(), 0u) << c.name;
        EXPECT_EQ(vxm_rig_r8(task() + 38), 4u) << c.name;   // one shot used
        EXPECT_EQ(vxm_rig_r16(task() + 42), 0xFFF6u) << c.name;
        EXPECT_EQ(vxm_rig_r8(task() + 40), c.absent ? 0x77u : 0x40u) << c.name;
    }
}

// The delay: a non-zero timer stands while x is outside 0x1C00-0x4FFF or motion is
// frozen; it counts otherwise, and the frame that reaches 0 only draws.
TEST(SweepEmplacement, Delay) {
    struct Case {
        uint16_t x;
        uint16_t freeze;
        uint8_t timer;
    } const cases[] = {{0x3000, 0, 1}, {0x1BFF, 0, 2}, {0x5000, 0, 2}, {0x1C00, 0, 1}, {0x4FFF, 0, 1}, {0x3000, 1, 2}};
    for (const Case& c : cases) {
        start(SWEEP_KIND, 2, 0x30);
        sequence({3, 0});
        vxm_rig_w16(part() + 6, c.x);
        enemy_motion_freeze(c.freeze);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.timer) << c.x << " " << c.freeze;
        EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    }
    // From 1 to 0: only the draw; the next frame reads the first entry, then it runs
    // whatever the window says.
    start(SWEEP_KIND, 1, 0x30);
    sequence({3, 0});
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    vxm_rig_w16(part() + 6, 0x1000);
    enemy_motion_freeze(1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0x6130u);
}

// A first entry of duration 0 shows its pattern, reloads the delay and never fires.
TEST(SweepEmplacement, EmptySequence) {
    start(SWEEP_KIND, 0, 0x21);
    sequence({0});
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0x6130u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 0x21u);
    EXPECT_EQ(vxm_rig_r32(task() + 26), 0x0000FE00u);   // the init's offsets kept
    for (int n = 0; n < 40; ++n) enemy_pass(SLOT);
    EXPECT_EQ(bullet_count(), 0u);
}

// The init: the reload less w_level_excess / 2, the overlay fields, stage 3's low
// attribute byte.
TEST(SweepEmplacement, Init) {
    struct Case {
        uint16_t stage, excess;
        uint8_t reload, attr_low;
    } const cases[] = {{0, 0, 0x30, 0x00}, {0, 6, 0x2D, 0x00}, {3, 0x62, 0xFF, 0x10}};
    for (const Case& c : cases) {
        enemy_begin();
        vxm_rig_w16(w_stage, c.stage);
        enemy_difficulty(0, 0, c.excess);
        enemy_template(SWEEP_EMPLACEMENT_TEMPLATE,
                       {{0x80002B00, 0x0C6C, 0x0101, 0, 0xFE000200, 0xFE000200, 0x00030000, 0x05300000}}, {});
        enemy_kind(SWEEP_KIND, 0, SWEEP_INIT, SWEEP_UPDATE);
        enemy_stage_path(c.stage, 1, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0x00});
        enemy_task({SLOT, SWEEP_KIND, 0x01, 1});
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 28), 5u);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload) << c.excess;
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.attr_low);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 26), 0x0000FE00u);
        EXPECT_EQ(vxm_rig_r16(task() + 30), 0x6127u);
        EXPECT_EQ(vxm_rig_r32(task() + 32), 0u);
        EXPECT_EQ(vxm_rig_r32(task() + 36), 0x08020505u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_returns(p, 0x059F28), std::vector<uint32_t>{0x01A50A});
        EXPECT_EQ(enemy_returns(p, 0x059D3E), std::vector<uint32_t>{0x01A552});
    }
}

// ---- the sliding emplacement ---------------------------------------------------------

// One cycle from the first frame the cycle runs: open on 16, shots (type 3, one 64-step
// direction aimed at the first) on 28 and 37, closing from 50 (0x1E0), closed on 65, the
// delay reloaded on 66. The overlay at (x - 0x200 + s, y - 0x200 - s).
TEST(SlideEmplacement, Cycle) {
    start(SLIDE_KIND, 0, 0x40);
    vxm_rig_w16(w_stage, 1);
    vxm_rig_w8(part() + 28, 0);   // no random part: the cycle runs from the first update
    std::vector<int> shots;
    std::vector<uint8_t> dirs;
    for (int n = 1; n <= 66; ++n) {
        if (n == 30) enemy_player(0, X + 0x1800, Y);   // moved: the second shot is not re-aimed
        const size_t before = bullet_count();
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (bullet_count() > before) shots.push_back(n);
        const uint16_t slide = vxm_rig_r16(task() + 28);
        if (n == 1) { EXPECT_EQ(slide, 0x20u); }
        if (n == 15) { EXPECT_EQ(slide, 0x1E0u); }
        if (n == 16) { EXPECT_EQ(slide, 0x200u); }
        if (n == 49) { EXPECT_EQ(slide, 0x200u); }
        if (n == 50) { EXPECT_EQ(slide, 0x1E0u); }
        if (n == 65) {
            EXPECT_EQ(slide, 0u);
            EXPECT_EQ(vxm_rig_r8(part() + 28), 0u);
        }
        if (n == 66) {
            EXPECT_EQ(slide, 0u);
            EXPECT_EQ(vxm_rig_r16(task() + 30), 12u);
            EXPECT_EQ(vxm_rig_r8(part() + 28), 0x40u);
            EXPECT_EQ(vxm_rig_r8(part() + 31) & 2, 0u);   // stage 1: the closing mark cleared
        }
        if (n == 16) {
            ASSERT_EQ(p.sprites.size(), 2u);
            EXPECT_EQ(p.sprites[1].w[2], (uint16_t)((X - 0x200 + 0x200) >> 6 & 0x3FF));
            EXPECT_EQ(p.sprites[1].w[3], (uint16_t)((Y - 0x200 - 0x200) >> 6 & 0x3FF));
            EXPECT_EQ(p.sprites[1].w[1], 0x6869u);
            EXPECT_EQ(p.sprites[1].w[0], 0x2D00u);
        }
    }
    EXPECT_EQ(shots, (std::vector<int>{28, 37}));
    const std::vector<EnemyBullet> b = enemy_bullets();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].type, 3u);
    EXPECT_FALSE(b[0].fine);
    EXPECT_EQ(b[0].dir, b[1].dir);
    EXPECT_EQ(b[0].position, (uint32_t)X << 16 | Y);
    EXPECT_EQ(b[0].speed_offset, 0);
}

// Stage 0: after the first closing the cycle never opens or fires again.
TEST(SlideEmplacement, StageZeroOnce) {
    start(SLIDE_KIND, 0, 0x02);
    vxm_rig_w8(part() + 28, 0);
    for (int n = 1; n <= 66; ++n) enemy_pass(SLOT);
    EXPECT_EQ(bullet_count(), 2u);
    EXPECT_NE(vxm_rig_r8(part() + 31) & 2, 0u);
    for (int n = 0; n < 200; ++n) {
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
    }
    EXPECT_EQ(bullet_count(), 2u);
}

// The delay: template - w_level_half's low byte + (rc_random_tab128 AND 31), in bytes;
// the reload without the random part; a player nearer than the stage's distance when it
// steps from 1 to 0 sets 16; frozen frames change nothing.
TEST(SlideEmplacement, Delay) {
    struct Case {
        uint8_t delay, reload;
        uint16_t half;
        uint8_t random;
        uint8_t timer, reload_after;
    } const cases[] = {{0x10, 0x40, 3, 0x25, 0x12, 0x3D}, {0x02, 0x40, 5, 0x45, 0x02, 0x3B}, {0x20, 0x01, 0, 0xE0, 0x20, 0x01}};
    for (const Case& c : cases) {
        enemy_begin();
        enemy_difficulty(0, c.half, 0);
        for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(RANDOM_TAB128 + i, c.random);
        enemy_template(SLIDE_EMPLACEMENT_TEMPLATE,
                       {{0x80002D00, 0x0C6C, 0x0101, 0, 0xFE000200, 0xFE000200, 0x00030000,
                         (uint32_t)c.delay << 24 | (uint32_t)c.reload << 16}},
                       {});
        enemy_kind(SLIDE_KIND, 0, SLIDE_INIT, SLIDE_UPDATE);
        enemy_stage_path(0, 1, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0x00});
        enemy_task({SLOT, SLIDE_KIND, 0x01, 1});
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.timer);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload_after);
        EXPECT_EQ(enemy_returns(p, 0x057EBA), std::vector<uint32_t>{0x01A7D4});
    }
    // From 1 to 0 with the player near: 16; far: 0 and the cycle from the next frame.
    struct Near {
        uint16_t player_y;
        uint8_t timer;
        size_t range_tests;
    } const nears[] = {{0x2800, 16, 1}, {0x3800, 0, 1}};
    for (const Near& c : nears) {
        start(SLIDE_KIND, 0, 0x40);
        enemy_player(0, X, c.player_y);
        vxm_rig_w8(part() + 28, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.timer);
        EXPECT_EQ(enemy_calls(p, RANGE).size(), c.range_tests);
        EXPECT_EQ(enemy_returns(p, RANGE), std::vector<uint32_t>{0x01A8D8});
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
    }
    // Frozen: nothing counts, nothing slides.
    start(SLIDE_KIND, 0, 0x40);
    vxm_rig_w8(part() + 28, 5);
    enemy_motion_freeze(1);
    for (int n = 0; n < 3; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 5u);
    vxm_rig_w8(part() + 28, 0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 12u);
}

// ---- both ------------------------------------------------------------------------------

// The kill: chain award, spawns in order with their kinds, +18 = 4 and the explosion's
// first step in the same frame; the sliding one's bonus and pool effect 3 pixels left.
TEST(Emplacements, Destruction) {
    struct Case {
        const char* name;
        uint32_t kind;
        uint16_t stage;
        uint8_t list;
        uint32_t points;
        std::vector<uint32_t> order;       // the spawns in order
        std::vector<uint32_t> d0;          // their D0 low words
        uint8_t attr_low;
    } const cases[] = {
        {"sweep", SWEEP_KIND, 0, 0, 0x15, {BONUS, FRAGMENT, POOL, FRAGMENT}, {2, 0, 0, 0}, 0x00},
        {"sweep stage 4", SWEEP_KIND, 4, 0, 0x15, {BONUS, FRAGMENT, POOL, FRAGMENT}, {8, 0, 0x80, 0}, 0x00},
        {"sweep list", SWEEP_KIND, 0, 1, 0x15, {BONUS, FRAGMENT, POOL, FRAGMENT}, {2, 0, 0x80, 0}, 0x00},
        {"slide", SLIDE_KIND, 0, 0, 0x12, {FRAGMENT, BONUS, POOL}, {0, 2, 3}, 0x00},
        {"slide list", SLIDE_KIND, 0, 1, 0x12, {FRAGMENT, POOL}, {0, 0x83}, 0x30},
    };
    for (const Case& c : cases) {
        start(c.kind, 0x30, 0x30, c.list);
        vxm_rig_w16(w_stage, c.stage);
        const uint32_t a = part();
        vxm_rig_w16(a + 24, 0);
        enemy_hit(a, 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0) << c.name;
        std::vector<uint32_t> order, d0;
        int chain = -1, begin = -1, i = 0;
        for (const VxmRigCall& call : p.calls) {
            if (call.address == BONUS || call.address == FRAGMENT || call.address == POOL) {
                order.push_back(call.address);
                d0.push_back(call.d[0] & 0xFFFF);
                if (c.kind == SLIDE_KIND && call.address != FRAGMENT) {
                    EXPECT_EQ(call.a[6], a) << c.name;
                }
            }
            if (call.address == KILL_CHAIN) {
                chain = i;
                EXPECT_EQ(call.d[0], c.points) << c.name;
                EXPECT_EQ(call.d[1] & 0xFF, 0x10u) << c.name;
            }
            if (call.address == EXPLODE_BEGIN) begin = i;
            ++i;
        }
        EXPECT_EQ(order, c.order) << c.name;
        EXPECT_EQ(d0, c.d0) << c.name;
        EXPECT_LT(chain, begin) << c.name;
        EXPECT_EQ(vxm_rig_r8(a + 19), 4u) << c.name;
        EXPECT_EQ(vxm_rig_r16(a + 6), X) << c.name;      // restored
        EXPECT_EQ(vxm_rig_r8(a + 3) & 0x30, c.attr_low) << c.name;
        EXPECT_NE(vxm_rig_r8(a + 1) & 0x80, 0u) << c.name;
        const std::vector<EnemyItem> items = enemy_bonus_items();
        if (!items.empty()) {
            EXPECT_EQ(items[0].x, c.kind == SLIDE_KIND ? X - 0xC0 : X) << c.name;
        }
    }
}

// The flash: colour XOR 0x39 / 0x3F on hit frames, the normal colour on quiet ones.
TEST(Emplacements, Flash) {
    struct Case {
        uint32_t kind;
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{SWEEP_KIND, 0x2B, 0x10, 0x12}, {SWEEP_KIND, 0x12, 0x08, 0x2B}, {SWEEP_KIND, 0x12, 0, 0x2B},
                       {SLIDE_KIND, 0x2D, 0x04, 0x12}, {SLIDE_KIND, 0x12, 0x10, 0x2D}, {SLIDE_KIND, 0x12, 0, 0x2D}};
    for (const Case& c : cases) {
        start(c.kind, 0x30, 0x30);
        vxm_rig_w8(part() + 2, c.old_colour);
        enemy_hit(part(), c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
    }
}

// Drawing: the part, then the overlay; with the list flag (bit 0 for the sliding one)
// both into staging list A in 1/64 pixel, else the sprite list in pixels.
TEST(Emplacements, Drawing) {
    struct Case {
        uint32_t kind;
        uint8_t list;
        bool staging;
    } const cases[] = {{SWEEP_KIND, 0, false}, {SWEEP_KIND, 2, true}, {SLIDE_KIND, 0, false}, {SLIDE_KIND, 1, true},
                       {SLIDE_KIND, 2, false}};
    for (const Case& c : cases) {
        start(c.kind, 0x30, 0x30, c.list);
        EnemyPass p = enemy_pass(SLOT);
        const std::vector<EnemySprite>& list = c.staging ? p.staging_a : p.sprites;
        ASSERT_EQ(list.size(), 2u) << c.kind << " " << (int)c.list;
        EXPECT_EQ((c.staging ? p.sprites : p.staging_a).size(), 0u);
        const bool sweep = c.kind == SWEEP_KIND;
        const uint16_t ox = sweep ? X : X - 0x200, oy = sweep ? Y - 0x200 : Y - 0x200;
        if (c.staging) {
            EXPECT_EQ(list[1].w[1], sweep ? 0x2B04u : 0x2D00u);
            EXPECT_EQ(list[1].w[2], sweep ? 0x6127u : 0x6869u);
            EXPECT_EQ(list[1].w[3], ox);
            EXPECT_EQ(list[1].w[4], oy);
            EXPECT_EQ(list[1].w[5], 0x0101u);
        } else {
            EXPECT_EQ(list[0].w[1], 0x0C6Cu);
            EXPECT_EQ(list[1].w[0], sweep ? 0x2B04u : 0x2D00u);
            EXPECT_EQ(list[1].w[1], sweep ? 0x6127u : 0x6869u);
            EXPECT_EQ(list[1].w[2], (uint16_t)(ox >> 6 & 0x3FF));
            EXPECT_EQ(list[1].w[3], (uint16_t)(oy >> 6 & 0x3FF));
            EXPECT_EQ(list[1].w[4], 0x0101u);
        }
    }
}

// The leave rule: outside the ground window before entering, the frame goes on; once
// entered, the first frame outside ends the task.
TEST(Emplacements, LeaveRule) {
    for (uint32_t kind : {SWEEP_KIND, SLIDE_KIND}) {
        start(kind, 0x30, 0x30);
        vxm_rig_w16(part() + 6, 0x6000);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        vxm_rig_w16(part() + 6, X);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        vxm_rig_w16(part() + 6, 0x6000);
        p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(p.sprites.empty());
    }
}

// The entries run through the dispatcher.
TEST(Emplacements, Dispatch) {
    for (uint32_t entry : {SWEEP_INIT, SWEEP_UPDATE, SLIDE_INIT, SLIDE_UPDATE}) EXPECT_TRUE(enemy_translated(entry));
}

// Own cycles of the forms, the called routines and the tails apart (list 0, stage 0):
//   sweeping init: LEA 8, JSR 20, MOVE.W abs 16, LSR 8, SUB.B 16, CLR.W 16, MOVE.L # 24,
//     MOVE.W # 16, CLR.W 16 twice, MOVE.W # 16 twice, CMPI abs 20, BNE 10, JSR 20,
//     JMP 12: 250.
//   The frame head without a hit: MOVE.B 12, BPL 10, JSR 20 twice, BCC 10, MOVE.W # 16,
//     MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16, BRA 10: 134; with a hit up to the kill
//     test: ... BNE 10, ANDI 16, JSR 20, EORI 20, TST.W 12, BPL 8: 186.
//   The sweeping draw: MOVE.W 12, ADDQ 4, MOVE.W 12 twice, ADD.W 12, MOVE.W 12,
//     ADD.W 12, MOVE.W # 8, TST.B 12, BNE 8, JSR 20, JMP 12: 136.
//   Its sequence read of a burst entry: 134, TST.B 12, BEQ 10, TST.W 12, BMI 8, SUBQ 16,
//     BCC.W 12, MOVE.W 12, LEA 8, MOVE.W d8x 22 twice, BNE 10, BPL 8, JSR 20,
//     MOVE.B 12, MOVE.W 12, ADD.W 4, MOVE.L d8(PC) 30, ADDQ 16, BRA 10, draw 136: 526.
//   Its first shot: 134, TST.B 12, BEQ 10, TST.W 12, BMI 10, SUBQ 16, BCC.W 12,
//     MOVE.B 20, SUBQ 16, BCC 10, MOVE.B 12, SUBQ 4, SUB.B 12, BNE.W 12, MOVE.W # 16,
//     JSR 20, BCS.W 12, MOVE.B 12, BRA 10, JSR 20, BCS 8, MOVE.W 12, SWAP 4, MOVE.W # 8,
//     MOVE.B 12, MOVE.L 16, ADDI.L 16, MOVEQ 4, JSR 20, draw 136: 618.
//   Its death: 186, MOVEQ 4, JSR 20, MOVEQ 4, CMPI 20, BNE 10, JSR 20, MOVEQ 4, JSR 20,
//     TST.B 12, BNE 8, CMPI 20, BNE 10, JSR 20, MOVEQ 4, JSR 20, MOVE.W # 16, JMP 12: 410.
//   The sliding death: 186, MOVEQ 4, JSR 20, MOVEQ 4, JSR 20, SUBI 20, BTST 16, BEQ 10,
//     MOVEQ 4, JSR 20, MOVEQ 4, JSR 20, ADDI 20, MOVE.W # 16, JMP 12: 376.
//   The sliding first shot: 134, TST.W abs 16, BNE.W 12, SUBQ 16, BCS 10, CLR.B 16,
//     BTST 16, BNE 8, ADDI 20, CMPI 16, BCS.W 12, MOVE.W # 16, SUBQ 16, BCC 8, TST.B 12,
//     BPL 8, JSR 20, BCS 8, MOVE.B 12, MOVE.W # 16, JSR 20, BCS 8, MOVEQ 4, MOVE.B 12,
//     MOVE.L 16, MOVEQ 4, JSR 20, SUBQ 16, BCC 10, then the draw: MOVE.W 12 three times,
//     SUBI 8, ADD.W 12, MOVE.W 12, SUBI 8, SUB.W 12, MOVE.W # 8, BTST 16, BNE 8, JSR 20,
//     JMP 12: 654.
TEST(Emplacements, Cycles) {
    constexpr uint32_t SCRIPT_RUN = 0x059DEA, ADD_REGS = 0x05A7DC;
    // The sweeping init.
    {
        enemy_begin();
        enemy_template(SWEEP_EMPLACEMENT_TEMPLATE,
                       {{0x80002B00, 0x0C6C, 0x0101, 0, 0xFE000200, 0xFE000200, 0x00030000, 0}}, {});
        enemy_kind(SWEEP_KIND, 0, SWEEP_INIT, SWEEP_UPDATE);
        enemy_stage_path(0, 1, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0x00});
        enemy_task({SLOT, SWEEP_KIND, 0x01, 1});
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(p, SWEEP_INIT, 0x01A500, 0x01A55C, {SCRIPT_RUN}), 250u);
    }
    // The sweeping sequence read and first shot.
    {
        start(SWEEP_KIND, 0, 0x30);
        sequence({0xFFFF, 0});
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(p, SWEEP_UPDATE, 0x01A55C, 0x01A798, {ADD_REGS}), 526u);
        for (int n = 2; n <= 9; ++n) enemy_pass(SLOT);
        p = enemy_pass(SLOT);
        ASSERT_EQ(bullet_count(), 1u);
        EXPECT_EQ(enemy_own_cycles(p, SWEEP_UPDATE, 0x01A55C, 0x01A798, {ADD_REGS}), 618u);
    }
    // The sliding first shot.
    {
        start(SLIDE_KIND, 0, 0x40);
        vxm_rig_w8(part() + 28, 0);
        for (int n = 1; n <= 27; ++n) enemy_pass(SLOT);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(bullet_count(), 1u);
        EXPECT_EQ(enemy_own_cycles(p, SLIDE_UPDATE, 0x01A822, 0x01A9D0, {ADD_REGS}), 654u);
    }
    // Both deaths.
    struct Death {
        uint32_t kind, entry, end;
        uint64_t cycles;
    } const deaths[] = {{SWEEP_KIND, SWEEP_UPDATE, 0x01A798, 410}, {SLIDE_KIND, SLIDE_UPDATE, 0x01A9D0, 376}};
    for (const Death& d : deaths) {
        start(d.kind, 0x30, 0x30);
        vxm_rig_w16(part() + 24, 0);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(p, d.entry, d.entry, d.end, {EXPLODE_BEGIN}), d.cycles) << d.kind;
        const uint32_t r = d.kind == SWEEP_KIND ? 0x01A5B4 : 0x01A87A;
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{r});
    }
}

// Stage 4: the attribute word 0x2D30 and the list bit from the init; the quiet frame's
// colour 0x2D leaves the word as it is, and both sprites go to staging list A.
TEST(SlideEmplacement, StageFour) {
    enemy_begin();
    vxm_rig_w16(w_stage, 4);
    enemy_template(SLIDE_EMPLACEMENT_TEMPLATE,
                   {{0x80002D00, 0x0C6C, 0x0101, 0, 0xFE000200, 0xFE000200, 0x00030000, 0x30300000}}, {});
    enemy_kind(SLIDE_KIND, 0, SLIDE_INIT, SLIDE_UPDATE);
    enemy_stage_path(4, 1, (uint32_t)X << 16 | (Y + 0xA00), {0x40, 0x00});
    enemy_task({SLOT, SLIDE_KIND, 0x01, 1});
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 2), 0x2D30u);
    EXPECT_EQ(vxm_rig_r8(part() + 31), 1u);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(p.sprites.empty());
    ASSERT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(p.staging_a[0].w[1], 0x2D30u);
    EXPECT_EQ(p.staging_a[1].w[1], 0x2D30u);
}

// No player at the first shot: no bullet, the pair ends at once (the aim stays 0xFF)
// and the closing follows.
TEST(SlideEmplacement, NoPlayerEndsThePair) {
    start(SLIDE_KIND, 0, 0x40);
    vxm_rig_w8(part() + 28, 0);
    enemy_player_absent(0);
    for (int n = 1; n <= 28; ++n) enemy_pass(SLOT);
    EXPECT_EQ(bullet_count(), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 33), 0xFFu);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 1u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 12u);
    EXPECT_NE(vxm_rig_r8(part() + 31) & 2, 0u);
}
