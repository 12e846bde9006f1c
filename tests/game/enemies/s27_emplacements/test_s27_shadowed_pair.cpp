// The shadowed two-part enemy through the generic object task: its init (the blocker
// rule of kind 0x9C, the fire interval, the part-count guard), the volley cycle, the
// fire timer outside the window and without a player, the leave rule, colours and the
// animation, the kill with its drift, and the pinned layout and cycles.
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

constexpr int SLOT = 15;
constexpr uint32_t OTHER_KIND = 0x86, BLOCKED_KIND = 0x9C;
constexpr uint32_t INIT = 0x01A9EE, UPDATE = 0x01AA34, TPL = 0x01ABA4;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, FRAGMENT_SET = 0x01664E;
constexpr uint32_t EXPLODE_BEGIN_KEEP = 0x053C64, EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t DIR64 = 0x059A58, FIRE = 0x050DDC, SHADOW = 0x05A0BA, STAGING_B = 0x05A9EE;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint8_t AIM = 0x21;   // the 64-step direction to a player straight below

struct Pair {
    uint32_t kind = OTHER_KIND;
    uint16_t blocker = 0;
    uint16_t hp = 0x0100;
    uint8_t speed = 0, fire = 0x50, interval = 20;
    uint16_t volley = 0;
    uint16_t level_half = 0;
    uint32_t count_word = 1;
};

void prepare(const Pair& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_large_enemy_present, s.blocker);
    vxm_rig_w16(w_level_half, s.level_half);
    enemy_template(TPL, {
        {0xA0002930, 0x6C00, 0x0202, 0, 0xFE000200, 0xFE000200, (uint32_t)s.hp << 16 | (uint32_t)s.speed << 8 | 0x10,
         (uint32_t)s.fire << 24 | (uint32_t)s.interval << 16},
        {0x80002930, 0x691D, 0x0101, 0, 0xFE000200, 0xFE000200, 0, (uint32_t)s.volley << 16},
    }, {});
    enemy_kind(s.kind, s.count_word, INIT, UPDATE);
    enemy_stage_path(0, 1, (uint32_t)X << 16 | (uint16_t)(Y + 0xA00), {0x40, 0x00});
    enemy_player(0, X, 0x3800);
    vxm_test_rom_poke16(ANGLE_TABLE, AIM);
    // Explosion kind 0: no sound, a script (behind the fixture's paths) that holds long.
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0x8000);
    const uint16_t script[] = {0x00FF, 0x0A0A, 0x00FF, 0x0A0B};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00 + 2 * i, script[i]);
    enemy_task({SLOT, s.kind, 0x01, 1});
}

EnemyPass start(const Pair& s = Pair{}) {
    prepare(s);
    return enemy_pass(SLOT);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }

}  // namespace

// Kind 0x9C with the blocker set ends after its part set-up and is never placed; the
// same kind without it, and any other kind with it, take the path.
TEST(ShadowedPair, InitBlockerRule) {
    struct Case {
        uint32_t kind;
        uint16_t blocker;
        bool placed;
    } const cases[] = {{BLOCKED_KIND, 1, false}, {BLOCKED_KIND, 0, true}, {OTHER_KIND, 1, true}, {OTHER_KIND, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.kind << " " << c.blocker);
        Pair s;
        s.kind = c.kind;
        s.blocker = c.blocker;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01A9F8});
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        if (c.placed) {
            EXPECT_EQ(p.status, 0x8000u | SLOT);
            EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
            EXPECT_EQ(vxm_rig_r32(part(1) + 6), at(X, Y));   // the path placed both parts
            EXPECT_TRUE(p.staging_b.empty());                 // the update runs next frame
        } else {
            EXPECT_EQ(p.status, 0u);
            EXPECT_TRUE(enemy_calls(p, PATH_START).empty());
            EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
        }
    }
}

// The fire interval: the template byte less w_level_half's low byte, 16 when that is
// 16 or less as a signed byte.
TEST(ShadowedPair, FireInterval) {
    struct Case {
        uint8_t interval;
        uint16_t level_half;
        uint8_t expected;
    } const cases[] = {{30, 10, 20}, {20, 10, 16}, {20, 16, 16}, {0x90, 0, 16}, {17, 0, 17}, {20, 0x0104, 16}};
    for (const Case& c : cases) {
        Pair s;
        s.interval = c.interval;
        s.level_half = c.level_half;
        start(s);
        EXPECT_EQ(vxm_rig_r8(part(0) + 29), c.expected) << (int)c.interval << " " << c.level_half;
    }
}

// The volleys with interval 20, the timer at 1: a pair at y +/- 0x400 on update 1, single
// shots on 21 and 41, a pair again on 61; type 0, speed offset -8, no parent, the aim.
// A template start value of 1 begins with two singles.
TEST(ShadowedPair, VolleyCycle) {
    struct Case {
        uint16_t volley;
        std::vector<size_t> sizes;
    } const cases[] = {{0, {2, 1, 1, 2}}, {1, {1, 1, 2, 1}}};
    for (const Case& c : cases) {
        Pair s;
        s.fire = 1;
        s.volley = c.volley;
        start(s);
        std::vector<size_t> sizes;
        std::vector<uint16_t> counters;
        size_t before = 0;
        for (int n = 1; n <= 61; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.status, 0x8000u | SLOT);
            const std::vector<EnemyBullet> b = enemy_bullets();
            if (b.size() == before) continue;
            EXPECT_EQ((n - 1) % 20, 0) << n;
            sizes.push_back(b.size() - before);
            counters.push_back(vxm_rig_r16(part(1) + 28));
            for (size_t i = before; i < b.size(); ++i) {
                EXPECT_EQ(b[i].type, 0u);
                EXPECT_EQ(b[i].speed_offset, -8);
                EXPECT_EQ(b[i].dir, AIM);
                EXPECT_EQ(b[i].parent, 0u);
                EXPECT_FALSE(b[i].fine);
            }
            if (b.size() - before == 2) {
                EXPECT_EQ(b[before].position, at(X, Y + 0x400));
                EXPECT_EQ(b[before + 1].position, at(X, Y - 0x400));
                EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x01AB56, 0x01AB60}));
            } else {
                EXPECT_EQ(b[before].position, at(X, Y));
                EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x01AB4A});
            }
            EXPECT_EQ(vxm_rig_r8(part(0) + 28), 20u);   // reloaded
            before = b.size();
        }
        EXPECT_EQ(sizes, c.sizes) << c.volley;
        const uint16_t first = (uint16_t)((c.volley + 1) % 3);
        EXPECT_EQ(counters, (std::vector<uint16_t>{first, (uint16_t)((first + 1) % 3), (uint16_t)((first + 2) % 3), first}));
    }
}

// No player on the firing frame: no volley and no reload; the timer wraps to 0xFF on the
// next frame and the next try comes 256 frames after the first.
TEST(ShadowedPair, NoPlayerWaitsAFullTurn) {
    Pair s;
    s.fire = 1;
    start(s);
    enemy_player_absent(0);
    EnemyPass p = enemy_pass(SLOT);   // update 1
    EXPECT_EQ(enemy_calls(p, DIR64).size(), 1u);
    EXPECT_TRUE(enemy_bullets().empty());
    EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 28), 0u);
    enemy_player(0, X, 0x3800);
    for (int n = 2; n <= 256; ++n) {
        enemy_pass(SLOT);
        if (n == 2) { EXPECT_EQ(vxm_rig_r8(part(0) + 28), 0xFFu); }
    }
    EXPECT_TRUE(enemy_bullets().empty());
    enemy_pass(SLOT);   // update 257
    EXPECT_EQ(enemy_bullets().size(), 2u);
}

// Outside the ground window before entering: the task goes on, the fire timer reads 7
// after the frame, and the first volley comes on the 7th frame inside. Once inside, the
// first frame outside ends the task without an award.
TEST(ShadowedPair, WindowAndLeaveRule) {
    start();
    vxm_rig_w16(part(0) + 6, 0x6000);   // x + 0x800 past 0x6800
    for (int n = 0; n < 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(part(0) + 28), 7u);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    }
    vxm_rig_w16(part(0) + 6, X);
    for (int n = 1; n <= 7; ++n) {
        enemy_pass(SLOT);
        EXPECT_EQ(enemy_bullets().size(), n == 7 ? 2u : 0u) << n;
    }
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part(0) + 6, 0x6000);
    enemy_hit(part(0), 0x10, 0x200);   // a killing hit on the leaving frame counts nothing
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_returns(p, TASK_END).size(), 1u);
    EXPECT_TRUE(enemy_calls(p, KILL_AWARD).empty());
    EXPECT_EQ(enemy_pending(0), 0u);
}

// Colours: 0x29; hit frames alternate 0x12 and 0x29; below 0x40 hit points 0 on the
// frames with w_frame_count AND 14 = 0 (update n runs on frame n), 0x40 never blinks.
// Part 1 steps through 0x691D-0x6920 on even frames.
TEST(ShadowedPair, ColoursAndAnimation) {
    struct Case {
        uint16_t hp;
        bool hits;
        std::vector<uint8_t> colours;   // updates 14 to 18
    } const cases[] = {
        {0x0100, false, {0x29, 0x29, 0x29, 0x29, 0x29}},
        {0x0100, true, {0x12, 0x29, 0x12, 0x29, 0x12}},
        {0x0040, false, {0x29, 0x29, 0x29, 0x29, 0x29}},
        {0x003F, false, {0x29, 0x29, 0x00, 0x00, 0x29}},
        {0x003F, true, {0x12, 0x29, 0x00, 0x00, 0x12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.hits);
        Pair s;
        s.hp = c.hp;
        start(s);
        std::vector<uint8_t> colours;
        std::vector<uint16_t> codes;
        for (int n = 1; n <= 18; ++n) {
            if (c.hits && n >= 14) enemy_hit(part(0), 0x08, 0);
            EnemyPass p = enemy_pass(SLOT);
            if (n >= 14) colours.push_back(vxm_rig_r8(part(0) + 2));
            if (n <= 9) codes.push_back(vxm_rig_r16(part(1) + 4));
            if (n >= 14 && c.hits) {
                EXPECT_EQ(vxm_rig_r8(part(0)) & 0x1C, 0u);
                ASSERT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
                EXPECT_EQ(enemy_calls(p, KILL_AWARD)[0].d[1] & 0xFF, 0x08u);
            }
            if (n == 18) {
                ASSERT_EQ(p.staging_b.size(), 2u);   // part 0, then part 1
                EXPECT_EQ(p.staging_b[1].w[2], 0x691Eu);
            }
        }
        EXPECT_EQ(colours, c.colours);
        EXPECT_EQ(codes, (std::vector<uint16_t>{0x691D, 0x691E, 0x691E, 0x691F, 0x691F, 0x6920, 0x6920, 0x691D, 0x691D}));
    }
}

// The kill: D0 = 0x50 to the chained award with the hit bits, the fragment set (ten
// fragments), both timers cleared, the speed raised by a quarter (4 more below 8) and
// shared with part 1 with the direction, both parts exploding; from then on the two
// drift 0x1A a frame apart in y on top of their common motion.
TEST(ShadowedPair, Destruction) {
    struct Case {
        uint8_t speed, boosted;
    } const cases[] = {{0x10, 0x18}, {0x40, 0x50}, {0x00, 0x04}, {0xFC, 0x3B}, {0x1F, 0x2A}, {0x20, 0x28}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.speed);
        Pair s;
        s.speed = c.speed;
        start(s);
        vxm_rig_w16(part(0) + 16, 0x1234);
        vxm_rig_w16(part(1) + 16, 0x5678);
        // The kill on update 3, an odd frame: the explosion's first step keeps the speed.
        enemy_pass(SLOT);
        enemy_pass(SLOT);
        vxm_rig_w8(part(0) + 26, c.speed);
        enemy_hit(part(0), 0x10, 0x0101);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x50u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(chain[0].ret, 0x01AAB2u);
        EXPECT_EQ(enemy_returns(p, FRAGMENT_SET), std::vector<uint32_t>{0x01AAB6});
        EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN_KEEP).size(), 2u);
        EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN_KEEP)[0], 0x01AADCu);
        EXPECT_EQ(vxm_rig_r8(part(0) + 26), c.boosted);
        EXPECT_EQ(vxm_rig_r8(part(1) + 26), c.boosted);
        EXPECT_EQ(vxm_rig_r8(part(1) + 27), 0x40u);   // the standing script's direction
        for (int n : {0, 1}) {
            EXPECT_NE(vxm_rig_r8(part(n) + 1) & 0x80, 0u) << n;
            EXPECT_EQ(vxm_rig_r16(part(n) + 4), 0x0A0Au) << n;   // the kept timer 0: the script's first frame
        }
        EXPECT_TRUE(enemy_calls(p, SHADOW).empty());
        const int16_t gap0 = (int16_t)(vxm_rig_r16(part(0) + 8) - vxm_rig_r16(part(1) + 8));
        EXPECT_EQ(gap0, 0);
        EXPECT_EQ(vxm_rig_r16(part(0) + 6), vxm_rig_r16(part(1) + 6));
        for (int k = 1; k <= 3; ++k) {
            EnemyPass q = enemy_pass(SLOT);
            ASSERT_EQ(q.status, 0x8000u | SLOT);
            EXPECT_EQ(enemy_returns(q, EXPLODE_STEP).size(), 2u);
            EXPECT_EQ(enemy_returns(q, EXPLODE_STEP)[0], 0x01AA4Cu);
            EXPECT_TRUE(enemy_calls(q, SCRIPT_RUN).empty());
            const int16_t gap = (int16_t)(vxm_rig_r16(part(0) + 8) - vxm_rig_r16(part(1) + 8));
            EXPECT_EQ(gap, 0x34 * k) << k;
            EXPECT_EQ(vxm_rig_r16(part(0) + 6), vxm_rig_r16(part(1) + 6));
        }
    }
}

// Part 1's explosion step still runs after part 0's has ended the task; it reaches the
// part through the task's part pointer, not past part 0's cell.
TEST(ShadowedPair, PartOneStepsAfterTheEnd) {
    start();
    enemy_hit(part(0), 0x10, 0x0101);
    enemy_pass(SLOT);
    // Part 0's script ends now: an end command, then a frame entry.
    vxm_rig_w32(part(0) + 20, ENEMY_PATH_AREA + 0xF40);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF40, 0x8000);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF42, 0x0001);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF44, 0x0A0C);
    vxm_rig_w16(part(0) + 16, 0);
    const uint32_t a1 = part(1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    const std::vector<VxmRigCall> steps = enemy_calls(p, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].a[6], a1);
    EXPECT_EQ(steps[0].ret, 0x01AA4Cu);
    EXPECT_EQ(steps[1].ret, enemy_calls(p, UPDATE)[0].ret);   // a jump: the update's own return on top
}

// The pinned layout and a pair frame's own cycles (inside, entered, no hit, odd frame,
// the fire timer running out, a player present):
//   prologue 22, script and window calls 40, entered 26, hit test 20, quiet colour and
//   BRA 14, blink test 26, colour 12, part 1's place 28, frame test 30, timer 24,
//   aim call 28, the pair's set-up 32 and test 22, the pair 56, count 42, reload 20,
//   shadow registers 60, shadow and first add 40, second add 20 = 562.
TEST(ShadowedPair, PairFrameLayoutAndCycles) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    Pair s;
    s.fire = 2;
    start(s);
    enemy_pass(SLOT);   // update 1: frame 1
    enemy_pass(SLOT);   // update 2
    ASSERT_EQ(vxm_rig_r8(part(0) + 28), 20u);
    vxm_rig_w8(part(0) + 28, 1);
    vxm_rig_w16(part(1) + 28, 0);
    EnemyPass p = enemy_pass(SLOT);   // update 3: frame 3
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    ASSERT_EQ(enemy_bullets().size(), 4u);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01AA64});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01AA6A});
    EXPECT_EQ(enemy_returns(p, DIR64), std::vector<uint32_t>{0x01AB30});
    EXPECT_EQ(enemy_returns(p, SHADOW), std::vector<uint32_t>{0x01AB94});
    const std::vector<VxmRigCall> shadow = enemy_calls(p, SHADOW);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].d[1] & 0xFFFF, 0x3F20u);
    EXPECT_EQ(shadow[0].d[2] & 0xFFFF, 0x6C41u);
    EXPECT_EQ(shadow[0].d[3], (uint32_t)X);
    EXPECT_EQ(shadow[0].d[4], (uint32_t)Y);
    EXPECT_EQ(shadow[0].d[5] & 0xFFFF, 0x0202u);
    EXPECT_EQ(shadow[0].d[6] & 0xFFFF, 0xFC00u);
    EXPECT_EQ(shadow[0].d[7] & 0xFFFF, 0xFC00u);
    const std::vector<uint32_t> adds = enemy_returns(p, STAGING_B);
    ASSERT_EQ(adds.size(), 2u);
    EXPECT_EQ(adds[0], 0x01AB9Au);
    EXPECT_EQ(p.staging_b.size(), 2u);
    EXPECT_TRUE(enemy_check_points_in(p, INIT, TPL).empty());
    const std::vector<VxmRigCall> staging = enemy_calls(p, STAGING_B);
    const uint64_t tail = staging[1].cycles_out - staging[1].cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL) - tail, 562u);
}

// A negative y with the shadow: the shadow gets the words sign-extended.
TEST(ShadowedPair, ShadowTakesSignExtendedWords) {
    start();
    vxm_rig_w16(part(0) + 8, 0xFF00);
    EnemyPass p = enemy_pass(SLOT);
    const std::vector<VxmRigCall> shadow = enemy_calls(p, SHADOW);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].d[4], 0xFFFFFF00u);
}

// The kill frame's own cycles (speed 0x10, so the boost takes its 4 more), 404 from the
// forms: prologue 22, script and window calls 40, entered 26, hit test 22, marks 16,
// award call 20, flash 30, hit-point test 20, kill value and chain call 24, fragment
// call 18, both timers 32, the boost 58, part 1's speed and direction 20, part 0's begin
// 20, part 1 from the task 24, and the jump into its begin 12.
TEST(ShadowedPair, KillFrameCycles) {
    start();
    enemy_hit(part(0), 0x10, 0x0101);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    const std::vector<VxmRigCall> begins = enemy_calls(p, EXPLODE_BEGIN_KEEP);
    ASSERT_EQ(begins.size(), 2u);
    const uint64_t tail = begins[1].cycles_out - begins[1].cycles_in;
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, TPL) - tail, 404u);
}
