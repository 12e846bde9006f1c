// Group 7's stick-steered types: the steering of all three, the materialising object's
// steps, overlay and hits, the twins' companion sprite and kill, the hatch gunner's
// init, attack cycle, drawing and kill, and the entry inside the gunner's update.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;
using s30_checks::words;
using s30_checks::calls_from;

constexpr int SLOT = 14;
constexpr uint32_t KIND = 0x61;
constexpr uint32_t MAT_INIT = 0x021EA2, MAT_UPDATE = 0x021EE0, MAT_ENTRY = 0x021EC4, OVERLAYS = 0x021FC0;
constexpr uint32_t TWIN_INIT[2] = {0x0233CA, 0x02349C}, TWIN_UPDATE[2] = {0x0233FE, 0x0234D0};
constexpr uint32_t TWIN_ENTRY[2] = {0x0233E2, 0x0234B4};
constexpr uint32_t GUN_INIT = 0x022CCA, GUN_UPDATE = 0x022D48, GUN_INNER = 0x023000, GUN_TEMPLATE = 0x022D1C;
constexpr uint32_t PART_INIT = 0x02C77E, SETUP = 0x059F28, STEER = 0x014D46, WINDOW = 0x05A322,
                   AWARD = 0x044010, CHAIN = 0x0440D2, FRAGMENTS = 0x04E016, SPRITE = 0x05A7B0,
                   STAGING_B = 0x05A9EE, SHADOW = 0x05A090, TAB64B = 0x057FA2, FIRE = 0x050DDC,
                   TASK_END = 0x048B0C, EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28;
constexpr uint16_t CODE = 0x1234;
constexpr uint8_t SPEED = 3;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }

// Every explosion kind: no sound, no blink, a script that shows 0x0E0E for ever.
void explosions() {
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE + 4 * k, ENEMY_PATH_AREA + 0xF00);
        vxm_test_rom_poke16(EXPLODE_SOUND_TABLE + 2 * k, 0x8000);
    }
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00, 0x7FFF);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF02, 0x0E0E);
}

// A long part entry at `at`: status `status`, colour 0x40, attribute low 0x30, CODE,
// 32 x 32, offsets -0x200 each way, `hp` hit points, speed SPEED, long +28 `last`.
void long_entry(uint32_t at, uint8_t status, uint16_t hp, uint32_t last = 0) {
    vxm_test_rom_poke32(at, (uint32_t)status << 24 | 0x4030);
    vxm_test_rom_poke16(at + 4, CODE);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFE00FE00);
    vxm_test_rom_poke32(at + 12, 0xFC000400);
    vxm_test_rom_poke32(at + 16, 0xFC000400);
    vxm_test_rom_poke32(at + 20, (uint32_t)hp << 16 | (uint32_t)SPEED << 8);
    vxm_test_rom_poke32(at + 24, last);
}

enum Type { MAT, TWIN1, TWIN2, GUNNER };

struct Start {
    Type type = MAT;
    uint16_t hp = 5;
    uint8_t wait = 16, reload = 40;   // the gunner's +28, +29
    uint16_t level = 0;
    uint16_t first_frame = 0;         // w_frame_count of the init
    uint32_t count_word = 0xFFFF;     // default: what the type needs
};

// The type's kind and its task in slot SLOT, before the init.
void setup(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    explosions();
    vxm_rig_w16(w_level, s.level);
    vxm_rig_w16(w_fx_budget, 100);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, (uint8_t)(3 * i + 1));
    uint32_t count = 0;
    switch (s.type) {
        case MAT:
            long_entry(MAT_ENTRY, 0x81, s.hp);
            for (uint32_t k = 0; k < 23; ++k) {
                vxm_test_rom_poke16(OVERLAYS + 8 * k, (uint16_t)(0x5000 + k));
                vxm_test_rom_poke16(OVERLAYS + 8 * k + 2, (uint16_t)(0x0100 + k));
                vxm_test_rom_poke16(OVERLAYS + 8 * k + 4, (uint16_t)(k + 1));
                vxm_test_rom_poke16(OVERLAYS + 8 * k + 6, (uint16_t)(0 - 2 * k));
            }
            enemy_kind(KIND, 0, MAT_INIT, MAT_UPDATE);
            break;
        case TWIN1:
        case TWIN2: {
            const int t = s.type == TWIN1 ? 0 : 1;
            long_entry(TWIN_ENTRY[t], 0xA1, s.hp);
            enemy_kind(KIND, 0, TWIN_INIT[t], TWIN_UPDATE[t]);
            break;
        }
        case GUNNER:
            count = 1;
            enemy_template(GUN_TEMPLATE,
                           {{0xA1004030, CODE, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400,
                             (uint32_t)s.hp << 16 | (uint32_t)SPEED << 8, (uint32_t)s.wait << 24 | (uint32_t)s.reload << 16},
                            {0x00003F00, 0x2222, 0x0101, 0xFE00FE00}},
                           {});
            enemy_kind(KIND, s.count_word == 0xFFFF ? count : s.count_word, GUN_INIT, GUN_UPDATE);
            break;
    }
    enemy_task({SLOT, KIND, 0x00, 0});
    vxm_rig_w16(w_frame_count, s.first_frame);
}

// The same, its init run; returns the init's pass.
EnemyPass start(const Start& s) {
    setup(s);
    return enemy_pass(SLOT);
}

}  // namespace

// ---- steering, one table over the three types ------------------------------------------

// w_input1's bits 0-3 pick the stick table's byte (the fixture's: bits 8 -> 0x00, 1 ->
// 0x10, 0 and 12 -> none); a byte with bit 7 gives direction 64 and no move; direction 0
// at speed 3 moves (vx(3), vy(3)); frozen, the direction is written and nothing moves;
// bits 4-15 change nothing.
TEST(StickSteered, SteeringByPlayer2Bits) {
    struct Case {
        uint16_t input;
        uint16_t freeze;
        uint8_t dir;
        bool moves_by_speed;   // by (vx(3), vy(3))
        bool stands;
    } const cases[] = {
        {0x0000, 0, 64, false, true},   {0x000C, 0, 64, false, true},  {0x0008, 0, 0x00, true, false},
        {0xFFF8, 0, 0x00, true, false}, {0x0008, 1, 0x00, false, true}, {0x0001, 0, 0x10, false, false},
        {0x0FF0, 0, 64, false, true},
    };
    for (Type type : {MAT, TWIN1, GUNNER}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << type << " input " << std::hex << c.input);
            start({.type = type});
            enemy_input1(c.input);
            enemy_motion_freeze(c.freeze);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
            EXPECT_EQ(enemy_returns(p, STEER).size(), 1u);
            const uint16_t x = (uint16_t)vxm_rig_r16(part() + 6), y = (uint16_t)vxm_rig_r16(part() + 8);
            if (c.stands) {
                EXPECT_EQ(x, 0x2800u);
                EXPECT_EQ(y, 0x1E00u);
            } else if (c.moves_by_speed) {
                EXPECT_EQ(x, (uint16_t)(0x2800 + enemy_vx(SPEED)));
                EXPECT_EQ(y, (uint16_t)(0x1E00 + enemy_vy(SPEED)));
            } else {
                EXPECT_NE(vxm_rig_r32(part() + 6), 0x28001E00u);
            }
        }
    }
}

// ---- the materialising object ----------------------------------------------------------

// The init: the entry's part at the centre, +22 and +56 cleared (the block's bytes are
// there before); its entry call returns to 0x021EB0; 108 own cycles (LEA 12, MOVEQ 4,
// JSR 20, MOVE.L # 24, CLR.W 16, CLR.W 16, RTS 16).
TEST(Materialiser, Init) {
    EnemyPass p = start({});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x28001E00u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), CODE);
    EXPECT_EQ(vxm_rig_r8(part()), 0x81u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 0u);
    EXPECT_EQ(enemy_returns(p, PART_INIT), std::vector<uint32_t>{0x021EB0});
    EXPECT_EQ(own_cycles(p, MAT_INIT), 108u);
    EXPECT_TRUE(p.sprites.empty());
}

// Update 1 on an even frame: steer, window, no hit, the overlay of step 0 and the step:
// 424 own cycles; the calls return to 0x021EF2, 0x021EF8 and 0x021F74.
TEST(Materialiser, FirstFrameCycles) {
    start({.first_frame = 1});
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, MAT_UPDATE), 424u);
    EXPECT_EQ(enemy_returns(p, STEER), std::vector<uint32_t>{0x021EF2});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x021EF8});
    EXPECT_EQ(enemy_returns(p, SPRITE), std::vector<uint32_t>{0x021F74});
}

// The 23 steps, the first update on an even frame: the overlay on even frames only, entry
// k with colour 0x32 and its code, size and pixel offsets; the own sprite from the frame
// after step 14 on, always before the overlay; status 0xE1 and +57 bit 0 on the frame of
// step 23; afterwards +22 stays 184 and no overlay is drawn.
TEST(Materialiser, StepsBehindTheOverlay) {
    start({.first_frame = 1});
    // The own sprite: attribute 0x4030 with colour 0x2B, code, x (0x2800 - 0x200) >> 6 =
    // 0x98, y (0x1E00 - 0x200) >> 6 = 0x70, size 0x0202.
    const std::vector<uint16_t> own = {0x2B30, CODE, 0x98, 0x70, 0x0202};
    for (uint32_t n = 1; n <= 52; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);   // on frame n + 1
        ASSERT_EQ(p.stop, 0);
        const bool even = n % 2 == 1;
        const uint32_t k = (n - 1) / 2;   // the step of an even frame
        const bool overlay = even && k < 23;
        const bool shown = n >= 28;
        ASSERT_EQ(p.sprites.size(), (size_t)overlay + shown);
        if (shown) { EXPECT_EQ(std::vector<uint16_t>(p.sprites[0].w, p.sprites[0].w + 5), own); }
        if (overlay) {
            const EnemySprite& o = p.sprites.back();
            const std::vector<uint16_t> want = {0x3230, (uint16_t)(0x5000 + k), (uint16_t)(0x98 + k + 1),
                                                (uint16_t)(0x70 - 2 * k), (uint16_t)(0x0100 + k)};
            EXPECT_EQ(std::vector<uint16_t>(o.w, o.w + 5), want);
        }
        const uint32_t steps = n >= 45 ? 23 : (n + 1) / 2;
        EXPECT_EQ(vxm_rig_r16(task() + 22), 8 * steps);
        EXPECT_EQ(vxm_rig_r8(task() + 57), (n >= 27 ? 2u : 0u) | (n >= 45 ? 1u : 0u));
        EXPECT_EQ(vxm_rig_r8(part()), n >= 45 ? 0xE1u : 0x81u);
    }
}

// Hits: colour 0x2B without, 0x12 on hit frames; hp exactly 0 after a hit survives with
// the award and the flash.
TEST(Materialiser, HitsFlashAndZeroSurvives) {
    start({.hp = 3});
    enemy_pass(SLOT);   // the colour set once (the entry's is 0x40)
    struct Frame {
        uint32_t bits, damage;
        uint8_t colour;
        bool award;
    } const frames[] = {{0x10, 1, 0x12, true}, {0x08, 1, 0x2B, true}, {0, 0, 0x2B, false}, {0x10, 1, 0x12, true}};
    for (const Frame& f : frames) {
        if (f.bits) enemy_hit(part(), f.bits, f.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), f.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        ASSERT_EQ(enemy_calls(p, AWARD).size(), (size_t)f.award);
        if (f.award) { EXPECT_EQ(enemy_calls(p, AWARD)[0].d[1] & 0xFF, f.bits); }
        EXPECT_TRUE(enemy_calls(p, CHAIN).empty());
    }
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
}

// The destroying frame: rc_kill_award, then the chain award 0x12 (w_pending1 + 0x13 on a
// fresh tally), five fragment cells of type 1, byte +1 = 0xC3, byte +19 = 4, no sprite
// from the type.
TEST(Materialiser, DestroyingFrame) {
    start({.hp = 0});
    enemy_player(0, 0x3000, 0x1000);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const int award = enemy_call_index(p, AWARD), chain = enemy_call_index(p, CHAIN);
    ASSERT_GE(award, 0);
    EXPECT_LT(award, chain);
    EXPECT_EQ(enemy_calls(p, CHAIN)[0].d[0], 0x12u);
    EXPECT_EQ(enemy_pending(0), 0x13u);
    EXPECT_EQ(enemy_calls(p, FRAGMENTS)[0].d[0], 0x00040001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 5u);
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xC3u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_EQ(enemy_returns(p, EXPLODE_BEGIN).size(), 1u);
    EXPECT_EQ(calls_from(p, SPRITE, MAT_UPDATE, OVERLAYS), 0u);
    // The next frame only runs the explosion.
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(enemy_calls(q, EXPLODE_STEP).size(), 1u);
    EXPECT_TRUE(enemy_calls(q, STEER).empty());
}

// Outside the ground window in any state but exploding: ends, no award, also on a hit.
TEST(Materialiser, OutsideTheWindowEnds) {
    for (int frames : {0, 60}) {
        start({.hp = 1});
        for (int n = 0; n < frames; ++n) enemy_pass(SLOT);
        vxm_rig_w16(part() + 6, 0x6000);
        enemy_hit(part(), 0x10, 2);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u) << frames;
        EXPECT_TRUE(enemy_calls(p, AWARD).empty());
        EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    }
}

// ---- the twins --------------------------------------------------------------------------

namespace {
struct TwinCase {
    Type type;
    uint8_t colour, flash;
    uint16_t attr, base, offset;
};
const TwinCase kTwins[] = {{TWIN1, 0x23, 0x31, 0x3030, 0x6960, 0x200}, {TWIN2, 0x2B, 0x39, 0x3230, 0x6966, 0x400}};
}  // namespace

// The init places the part at the centre (76 own cycles: LEA 12, MOVEQ 4, JSR 20,
// MOVE.L # 24, RTS 16). Entry 1 is the part; entry 2 the twin's attribute, code base +
// (w_frame_count & 1) on consecutive frames while standing, x the offset below, the same
// y, size 0x0101, offsets 0xFE00 / 0xFE00. A still frame is 294 own cycles.
TEST(StickTwins, InitAndCompanionSprite) {
    for (const TwinCase& c : kTwins) {
        SCOPED_TRACE(c.type);
        EnemyPass init = start({.type = c.type});
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x28001E00u);
        EXPECT_EQ(own_cycles(init, TWIN_INIT[c.type - TWIN1]), 76u);
        const uint32_t shift = c.type == TWIN1 ? 0 : 0xD2;
        EXPECT_EQ(enemy_returns(init, PART_INIT), std::vector<uint32_t>{0x0233D8 + shift});
        for (uint32_t n = 1; n <= 2; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.staging_b.size(), 2u);
            EXPECT_EQ(words(p.staging_b[0]),
                      (std::vector<uint16_t>{0x8000, (uint16_t)(c.colour << 8 | 0x30), CODE, 0x2800, 0x1E00, 0x0202,
                                             0xFE00, 0xFE00}));
            EXPECT_EQ(words(p.staging_b[1]),
                      (std::vector<uint16_t>{0x8000, c.attr, (uint16_t)(c.base + (n & 1)), (uint16_t)(0x2800 - c.offset),
                                             0x1E00, 0x0101, 0xFE00, 0xFE00}));
            EXPECT_EQ(enemy_returns(p, STAGING_B), (std::vector<uint32_t>{0x023466 + shift, 0x02346C + shift}));
            if (n == 1) { EXPECT_EQ(own_cycles(p, TWIN_UPDATE[c.type - TWIN1]), 294u); }
        }
    }
}

// Hits toggle the twin's colour with its XOR value (0x12 on a hit frame); hp exactly 0
// survives. The destroying frame: the chain award 0x00100000 (w_pending1 + 0x00100001
// with the hit's point), byte +1 = 0xC3, no fragment, no staging-B entry from the type.
TEST(StickTwins, HitsAndKill) {
    for (const TwinCase& c : kTwins) {
        SCOPED_TRACE(c.type);
        start({.type = c.type, .hp = 1});
        enemy_player(0, 0x3000, 0x1000);
        enemy_pass(SLOT);   // the colour set once (the entry's is 0x40)
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), (uint8_t)(c.colour ^ c.flash));
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
        EXPECT_EQ(p.staging_b.size(), 2u);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_TRUE(enemy_calls(q, AWARD).empty());
        vxm_rig_w32(w_pending1, 0);
        enemy_hit(part(), 0x10, 1);
        EnemyPass k = enemy_pass(SLOT);
        ASSERT_EQ(k.stop, 0);
        EXPECT_LT(enemy_call_index(k, AWARD), enemy_call_index(k, CHAIN));
        EXPECT_EQ(enemy_calls(k, CHAIN)[0].d[0], 0x00100000u);
        EXPECT_EQ(enemy_pending(0), 0x00100001u);
        EXPECT_EQ(vxm_rig_r8(part() + 1), 0xC3u);
        EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
        EXPECT_TRUE(enemy_cells(w_fragment_pool, 20).empty());
        EXPECT_TRUE(enemy_calls(k, FRAGMENTS).empty());
        EXPECT_EQ(calls_from(k, STAGING_B, TWIN_UPDATE[c.type - TWIN1], TWIN_UPDATE[c.type - TWIN1] + 0x9C), 0u);
    }
}

// Outside the ground window: the object ends, unpaid.
TEST(StickTwins, OutsideTheWindowEnds) {
    for (const TwinCase& c : kTwins) {
        start({.type = c.type});
        vxm_rig_w16(part() + 6, 0xF000);   // x below -0x800
        enemy_hit(part(), 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0u);
        EXPECT_TRUE(enemy_calls(p, AWARD).empty());
    }
}

// ---- the hatch gunner -------------------------------------------------------------------

// Init: the body at the centre, the hatches shut (0x692D), the wait bytes less w_level's
// low byte (8-bit: equal gives 0, that is 256 frames; more wraps), the cycle's words 0;
// the template's call returns to 0x022CD6; 264 own cycles (LEA 12, JSR 20, MOVE.L # 24,
// CLR.W 16, 4 x MOVE.W # 16, MOVE.W abs 16, 2 x SUB.B 16, CLR.B 16, 3 x CLR.W 16, RTS 16).
TEST(StickGunner, Init) {
    struct Case {
        uint16_t level;
        uint8_t wait, reload;
    } const cases[] = {{0, 16, 40}, {0x0105, 11, 35}, {16, 0, 24}, {20, 0xFC, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EnemyPass p = start({.type = GUNNER, .level = c.level});
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r32(part() + 6), 0x28001E00u);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(vxm_rig_r16(task() + 24 + 2 * h), 0x692Du);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.wait);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload);
        for (uint32_t w : {22u, 34u, 36u, 52u}) EXPECT_EQ(vxm_rig_r16(task() + w), 0u) << w;
        EXPECT_EQ(vxm_rig_r8(task() + 32), 0u);
        EXPECT_EQ(enemy_returns(p, SETUP), std::vector<uint32_t>{0x022CD6});
        EXPECT_EQ(own_cycles(p, GUN_INIT), 264u);
    }
    // Equal bytes: the first wait lasts 256 frames.
    start({.type = GUNNER, .level = 16});
    for (int n = 1; n <= 255; ++n) enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0x10u);
}

// The cycle, wait 16, reload 40 (update n on frame n): the wait is over on 16; spray
// shots on 20, 24, ... 80 (type 0, speed offset 4, x - 0x380, direction 31 + the random
// byte); the hatch bits at +33 = 23 (0, on 80), 16 (87), 8 (95) and 0 (103); volleys on
// 144, 160 and 176; the phase byte 0 on 207; the next wait is over on 247.
TEST(StickGunner, AttackCycle) {
    start({.type = GUNNER});
    enemy_player(0, 0x3000, 0x1000);
    std::vector<uint32_t> spray, volleys;
    for (uint32_t n = 1; n <= 250; ++n) {
        const uint8_t index = (uint8_t)vxm_rig_r8(w_random_index + 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT) << n;
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        const uint8_t phase = (uint8_t)vxm_rig_r8(task() + 53);
        if (fire.size() == 1) {
            spray.push_back(n);
            EXPECT_EQ(fire[0].d[0], 0x00040000u);
            EXPECT_EQ(fire[0].d[2], 0x24801E00u);
            EXPECT_EQ(fire[0].d[3], 0u);
            EXPECT_EQ(fire[0].d[1] & 0xFF, (uint8_t)(31 + 3 * ((index + 1) & 63) + 1)) << n;
            EXPECT_EQ(enemy_returns(p, FIRE), std::vector<uint32_t>{0x022E20});
        } else if (fire.size() == 4) {
            volleys.push_back(n);
        } else {
            ASSERT_TRUE(fire.empty()) << n;
        }
        switch (n) {
            case 15: EXPECT_EQ(phase, 0u); break;
            case 16: EXPECT_EQ(phase, 0x10u); EXPECT_EQ(vxm_rig_r8(part() + 28), 40u); break;
            case 80: EXPECT_EQ(phase, 0x21u); EXPECT_EQ(vxm_rig_r8(task() + 33), 23u); break;
            case 86: EXPECT_EQ(phase, 0x21u); break;
            case 87: EXPECT_EQ(phase, 0x23u); break;
            case 95: EXPECT_EQ(phase, 0x27u); break;
            case 102: EXPECT_EQ(phase, 0x27u); break;
            case 103: EXPECT_EQ(phase, 0x6Fu); EXPECT_EQ(vxm_rig_r16(task() + 34), 1u); break;
            case 176: EXPECT_EQ(phase, 0xAFu); EXPECT_EQ(vxm_rig_r16(task() + 34), 31u); break;
            case 206: EXPECT_EQ(phase, 0xAFu); break;
            case 207: EXPECT_EQ(phase, 0u); break;
            case 246: EXPECT_EQ(phase, 0u); break;
            case 247: EXPECT_EQ(phase, 0x10u); break;
            default: break;
        }
    }
    std::vector<uint32_t> want_spray;
    for (uint32_t n = 20; n <= 80; n += 4) want_spray.push_back(n);
    want_spray.push_back(248);   // the next spray's first shot
    EXPECT_EQ(spray, want_spray);
    EXPECT_EQ(volleys, (std::vector<uint32_t>{144, 160, 176}));
}

// A volley: four type-0x17 shots, no parent, from (x+0x540, y+0x500) dir 8,
// (x+0x740, y+0x300) dir 4, (x+0x740, y-0x2C0) dir 60, (x+0x540, y-0x4C0) dir 56; at
// y = 0x0300 the fourth from x + 0x53F (no carry from y).
TEST(StickGunner, VolleyPositions) {
    struct Case {
        uint16_t y;
        std::vector<uint32_t> from;
    } const cases[] = {
        {0x1E00, {0x2D402300, 0x2F402100, 0x2F401B40, 0x2D401940}},
        {0x0300, {0x2D400800, 0x2F400600, 0x2F400040, 0x2D3FFE40}},
    };
    for (const Case& c : cases) {
        start({.type = GUNNER});
        enemy_player(0, 0x3000, 0x1000);
        for (uint32_t n = 1; n < 144; ++n) enemy_pass(SLOT);
        vxm_rig_w16(part() + 8, c.y);
        EnemyPass p = enemy_pass(SLOT);
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        ASSERT_EQ(fire.size(), 4u);
        const uint32_t dirs[4] = {8, 4, 60, 56};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(fire[i].d[0], 0x17u);
            EXPECT_EQ(fire[i].d[1] & 0xFF, dirs[i]);
            EXPECT_EQ(fire[i].d[2], c.from[i]) << i;
            EXPECT_EQ(fire[i].d[3], 0u);
        }
        EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x022EC0, 0x022ECE, 0x022EDA, 0x022EE8}));
    }
}

// The seven staging-B entries on update 2 (even: side frame 2, code 0x637A): the side
// sprites, the body, the four hatches; part 1's shadow on odd frames; 1092 own cycles on
// update 1 (waiting, odd, no hatch step).
TEST(StickGunner, SevenEntriesAndShadow) {
    start({.type = GUNNER});
    EnemyPass p1 = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(p1, GUN_UPDATE), 1092u);
    EXPECT_EQ(p1.staging_b.size(), 7u);
    ASSERT_EQ(enemy_calls(p1, SHADOW).size(), 1u);
    EXPECT_EQ(enemy_calls(p1, SHADOW)[0].a[6], part(1));
    EXPECT_EQ(vxm_rig_r32(part(1) + 6), 0x28001E00u);
    EXPECT_EQ(p1.staging_a.size(), 1u);
    EXPECT_EQ(enemy_returns(p1, STAGING_B), (std::vector<uint32_t>{0x022F62, 0x022F8C, 0x022FB6, 0x023052, 0x023078,
                                                                  0x02309E, 0x0230C8}));
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(p.staging_a.empty());
    ASSERT_EQ(p.staging_b.size(), 7u);
    const std::vector<std::vector<uint16_t>> want = {
        {0x8000, 0x303C, 0x637A, 0x3200, 0x1A00, 0x0201, 0xFC00, 0xFE00},
        {0x8000, 0x3038, 0x637A, 0x3200, 0x2200, 0x0201, 0xFC00, 0xFE00},
        {0x8000, 0x2930, CODE, 0x2800, 0x1E00, 0x0202, 0xFC00, 0xFC00},
        {0x8000, 0x2930, 0x692D, 0x2E00, 0x2400, 0x0101, 0xFE00, 0xFE00},
        {0x8000, 0x2930, 0x692D, 0x3000, 0x2200, 0x0101, 0xFE00, 0xFE00},
        {0x8000, 0x2934, 0x692D, 0x3000, 0x1A00, 0x0101, 0xFE00, 0xFE00},
        {0x8000, 0x2934, 0x692D, 0x2E00, 0x1800, 0x0101, 0xFE00, 0xFE00},
    };
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(words(p.staging_b[i]), want[i]) << i;
    // The side frame: 4, 6, 0 on the next even frames.
    for (uint16_t code : {0x637Cu, 0x637Eu, 0x6378u}) {
        enemy_pass(SLOT);
        EnemyPass e = enemy_pass(SLOT);
        EXPECT_EQ(e.staging_b[0].w[2], code);
    }
}

// The hatch codes step on frames with w_frame_count & 3 = 0, toward their bits, within
// 0x692D-0x6931: hatch 1 opens on 80, 84, 88, 92 and closes from 208 to 220.
TEST(StickGunner, HatchCodesStep) {
    start({.type = GUNNER});
    struct Expect {
        uint32_t update;
        uint16_t hatch1, hatch4;
    } const expect[] = {{79, 0x692D, 0x692D}, {80, 0x692E, 0x692D}, {83, 0x692E, 0x692D}, {84, 0x692F, 0x692D},
                        {92, 0x6931, 0x692D}, {100, 0x6931, 0x692D}, {104, 0x6931, 0x692E}, {116, 0x6931, 0x6931},
                        {204, 0x6931, 0x6931}, {207, 0x6931, 0x6931}, {208, 0x6930, 0x6930}, {220, 0x692D, 0x692D},
                        {230, 0x692D, 0x692D}};
    size_t next = 0;
    for (uint32_t n = 1; n <= 230; ++n) {
        enemy_pass(SLOT);
        if (next < std::size(expect) && expect[next].update == n) {
            EXPECT_EQ(vxm_rig_r16(task() + 24), expect[next].hatch1) << n;
            EXPECT_EQ(vxm_rig_r16(task() + 30), expect[next].hatch4) << n;
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(expect));
}

// Hits: 0x29, 0x12 on hit frames; hp 0 survives. The destroying frame: the chain award
// 0x66, five fragments of type 0 and five of type 1, byte +1 = 0xC5; no shot, sprite or
// shadow.
TEST(StickGunner, HitsAndKill) {
    start({.type = GUNNER, .hp = 1});
    enemy_player(0, 0x3000, 0x1000);
    enemy_pass(SLOT);   // the colour set once (the template's is 0x40)
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x12u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);
    vxm_rig_w32(w_pending1, 0);
    enemy_hit(part(), 0x10, 1);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    EXPECT_LT(enemy_call_index(k, AWARD), enemy_call_index(k, CHAIN));
    EXPECT_EQ(enemy_calls(k, CHAIN)[0].d[0], 0x66u);
    EXPECT_EQ(enemy_pending(0), 0x67u);
    const std::vector<VxmRigCall> frag = enemy_calls(k, FRAGMENTS);
    ASSERT_EQ(frag.size(), 2u);
    EXPECT_EQ(frag[0].d[0], 0x00040000u);
    EXPECT_EQ(frag[1].d[0], 0x00040001u);
    EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 10u);
    EXPECT_EQ(vxm_rig_r8(part() + 1), 0xC5u);
    EXPECT_EQ(vxm_rig_r8(part() + 19), 4u);
    EXPECT_TRUE(enemy_calls(k, FIRE).empty());
    EXPECT_EQ(calls_from(k, STAGING_B, GUN_UPDATE, 0x0230F6), 0u);
    EXPECT_TRUE(enemy_calls(k, SHADOW).empty());
}

// The entry at 0x023000, through the dispatcher: the byte at A2 OR 4 and A2 + 1, hatch 2
// from 0x692D to 0x692C, hatches 3 and 4 stepped (here on an odd frame), the entries
// 4-7 and the shadow.
TEST(StickGunner, EntryInsideTheUpdate) {
    start({.type = GUNNER});
    enemy_pass(SLOT);
    vxm_rig_w8(task() + 53, 0x0C);   // hatches 3 and 4 opening
    vxm_rig_w16(w_frame_count, 7);
    vxm_rig_w8(ENEMY_SCRATCH, 0x10);
    vxm_rig_w32(w_stage_ptr_b, ENEMY_SCRATCH + 0x100);
    CPU.a[2] = ENEMY_SCRATCH;
    CPU.a[5] = task();
    CPU.a[6] = part();
    ASSERT_EQ(vxm_rig_call(GUN_INNER), 0);
    EXPECT_EQ(vxm_rig_r8(ENEMY_SCRATCH), 0x14u);
    EXPECT_EQ(CPU.a[2] & 0xFFFFFF, ENEMY_SCRATCH + 1);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0x692Du);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0x692Cu);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0x692Eu);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0x692Eu);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), ENEMY_SCRATCH + 0x100 + 4 * 16);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SCRATCH + 0x100 + 16 + 4), 0x692Cu);   // hatch 2's entry
    EXPECT_EQ(vxm_rig_r16(ENEMY_SCRATCH + 0x100 + 32 + 2), 0x2934u);   // hatch 3's attribute
    EXPECT_TRUE(enemy_translated(GUN_INNER));
}

// The entries are translated routines of the dispatcher.
TEST(StickSteered, EntriesAreTranslated) {
    enemy_begin();
    for (uint32_t e : {MAT_INIT, MAT_UPDATE, TWIN_INIT[0], TWIN_UPDATE[0], TWIN_INIT[1], TWIN_UPDATE[1], GUN_INIT,
                       GUN_UPDATE, GUN_INNER})
        EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
