// The shadowed gunships of types 1-3, pass by pass through the generic object task on
// the enemy fixture: braking, hold, dart and steering, the side and the mirroring by
// kind, the shots and their muzzles, the body frames, the colours, the drawing, the
// kill, the large-enemy refusal, the window rule, and the return addresses and check
// point of the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr int SLOT = 12;
constexpr uint32_t INIT[3] = {0x0167F2, 0x016AF2, 0x016DEA};
constexpr uint32_t UPDATE[3] = {0x016870, 0x016B68, 0x016E28};
constexpr uint32_t TEMPLATE[3] = {GUNSHIP1_TEMPLATE, GUNSHIP2_TEMPLATE, GUNSHIP3_TEMPLATE};
constexpr uint32_t MUZZLES[3] = {GUNSHIP1_MUZZLES, GUNSHIP2_MUZZLES, GUNSHIP3_MUZZLES};
constexpr uint32_t SHADOWS[3] = {GUNSHIP1_SHADOWS, GUNSHIP2_SHADOWS, GUNSHIP3_SHADOWS};
constexpr uint32_t OVERLAYS[3] = {GUNSHIP1_OVERLAYS, GUNSHIP2_OVERLAYS, GUNSHIP3_OVERLAYS};
constexpr uint8_t NORMAL[3] = {0x00, 0x34, 0x2C};

constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t RANDOM_BYTE = 0x057C84, MIRROR = 0x0161A2, OBJ_MOVE = 0x05968A;
constexpr uint32_t MARGIN_TEST = 0x05A2EE, WINDOW_TEST = 0x05A2AC, DIR = 0x059A58;
constexpr uint32_t TURN_STEP = 0x059BFA, TURN_TOWARD = 0x059BEE, HOME = 0x059BE8;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, CLEAR_ALL = 0x053BD2;
constexpr uint32_t BULLET_FIRE = 0x050DDC, STAGING_OBJ = 0x05A9EE, STAGING_REGS = 0x05AA24;
constexpr uint32_t SHADOW = 0x05A0BA, FRAME16 = 0x05A3FA, EXPLODE_STEP = 0x053D28;
constexpr uint32_t CODE_FROM = 0x0167F2, CODE_TO = 0x016FC8;

// Motion flags (PartRecord +31).
constexpr uint8_t ATTACK = 0x80, HOLD_OVER = 0x01, HOMING = 0x02, FIRST_SHOT = 0x20, LOW_HALF = 0x40;

struct Start {
    int type = 1;                       // 1-3
    uint32_t kind = 0x38;               // a kind that does not mirror
    uint32_t position = 0x48003200;     // the path's start (y 0x2800 after the path start)
    std::vector<uint8_t> script = {0x20, 0x00};   // direction 0x20 for ever
    uint8_t random = 0x00;              // the init's random byte (type 1's speed)
    uint16_t level = 0, level_excess = 0;
    uint16_t large_enemy = 0;
    uint8_t flags = 0x00;               // the template's byte +31
    uint8_t count = 5, reload = 10;     // the template's fire countdown and reload
    bool player = true;                 // player 1 at (0x3000, player_y)
    uint16_t player_y = 0x3000;
};

// Shadow codes 0x9500 + i and overlay codes 0x9600 + i; the frame-16 tables give sector
// k the base byte 0x40 + k and the shadow offset 2 x (k mod 5).
void tables() {
    for (int t = 0; t < 3; ++t) {
        enemy_template(TEMPLATE[t], {{0xA0000030u | (uint32_t)NORMAL[t] << 8, 0x9000, 0x0202, 0xF800F800, 0xFC000400,
                                      0xFC000400, 0x00030000, 0}},
                       {});
        enemy_muzzles(MUZZLES[t], 9, 4 * (uint32_t)t);
        for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke16(SHADOWS[t] + 2 * i, 0x9500 + 0x10 * t + i);
        for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(OVERLAYS[t] + 2 * i, 0x9600 + 0x10 * t + i);
    }
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke8(FRAME16_BYTES + k, 0x40 + k);
        vxm_test_rom_poke16(FRAME16_WORDS + 2 * k, 2 * (k % 5));
    }
    // Explosion 0: one frame of code 0x9100 held for 100 steps, no blinking.
    vxm_test_rom_poke16(EXPLODE_BLINK_TABLE, 0);
    vxm_test_rom_poke32(EXPLODE_SCRIPT_TABLE, ENEMY_PATH_AREA + 0xF00);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF00, 100);
    vxm_test_rom_poke16(ENEMY_PATH_AREA + 0xF02, 0x9100);
    vxm_test_rom_poke16(EXPLODE_SOUND_TABLE, 0xFFFF);
}

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

EnemyPass start(const Start& s) {
    enemy_begin();
    enemy_kind(s.kind, 0, INIT[s.type - 1], UPDATE[s.type - 1]);
    tables();
    // The template's last long: countdown, reload, the word +30, the flags.
    vxm_test_rom_poke8(TEMPLATE[s.type - 1] + 24, s.count);
    vxm_test_rom_poke8(TEMPLATE[s.type - 1] + 25, s.reload);
    vxm_test_rom_poke8(TEMPLATE[s.type - 1] + 27, s.flags);
    enemy_bullet_descriptors();
    enemy_stage_path(0, 1, s.position, s.script);
    if (s.player) enemy_player(0, 0x3000, s.player_y);
    vxm_rig_w16(w_level, s.level);
    vxm_rig_w16(w_level_excess, s.level_excess);
    vxm_rig_w16(w_large_enemy_present, s.large_enemy);
    vxm_rig_w16(w_random_index, 0x0000);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 1, s.random);
    vxm_rig_w16(w_fx_budget, 0x40);
    enemy_task({SLOT, s.kind, 0x00, 1});
    return enemy_pass(SLOT);
}

// One update with the part put at (x, y) first: the tests keep it where they want it.
EnemyPass pass_at(uint16_t x, uint16_t y) {
    vxm_rig_w16(part() + 6, x);
    vxm_rig_w16(part() + 8, y);
    return enemy_pass(SLOT);
}

int calls_of(const EnemyPass& p, uint32_t address) { return (int)enemy_calls(p, address).size(); }
uint8_t flags() { return vxm_rig_r8(part() + 31); }
uint8_t speed() { return vxm_rig_r8(part() + 26); }

// The muzzle of frame n (the fixture's entry n + 4 (type - 1)) added to (x, y) as one long.
uint32_t muzzle_at(int type, uint32_t n, uint16_t x, uint16_t y, bool flipped) {
    const uint32_t e = n + 4 * (uint32_t)(type - 1);
    const uint16_t dy = (uint16_t)(flipped ? -enemy_muzzle_dy(e) : enemy_muzzle_dy(e));
    const uint32_t l = (uint32_t)(uint16_t)enemy_muzzle_dx(e) << 16 | dy;
    return ((uint32_t)x << 16 | y) + l;
}

}  // namespace

// The six entries are translated and reached through the dispatcher (the object task
// jumps to them by address).
TEST(GunshipEntries, TranslatedAndDispatched) {
    for (int t = 0; t < 3; ++t) {
        for (uint32_t a : {INIT[t], UPDATE[t]}) {
            SCOPED_TRACE(a);
            ASSERT_NE(vxm_routine_lookup(a), nullptr);
            bool real = false;
            for (int i = 0; i < vxm_routine_info_count; ++i)
                if (vxm_routine_info[i].address == a) real = vxm_routine_info[i].real == 1;
            EXPECT_TRUE(real);
        }
        Start s;
        s.type = t + 1;
        EnemyPass init = start(s);
        ASSERT_EQ(init.stop, 0);
        EXPECT_EQ(calls_of(init, INIT[t]), 1);
        EnemyPass up = enemy_pass(SLOT);
        ASSERT_EQ(up.stop, 0);
        EXPECT_EQ(calls_of(up, UPDATE[t]), 1);
    }
}

// The inits: type 1's speed 24 + (random AND 6) and reload less half the attack level
// (8-bit), type 2's fixed speed and fire bytes, type 3's reload less half the level word
// 0x10196E; the task words; the calls' returns.
TEST(GunshipInit, SpeedReloadAndTaskWords) {
    struct Case {
        int type;
        uint8_t random;
        uint16_t level, excess;
        uint8_t speed, count, reload;
    };
    const Case cases[] = {
        {1, 0x00, 0x00, 0x33, 24, 5, 10}, {1, 0x06, 0x10, 0, 30, 5, 2}, {1, 0xF9, 0x3F, 0, 24, 5, 0xEB},
        {1, 0x02, 0x0114, 0, 26, 5, 0},   {2, 0x06, 0x3F, 0x3F, 24, 4, 3}, {3, 0x06, 0x3F, 0x10, 0, 5, 2},
        {3, 0x00, 0x00, 0x3F, 0, 5, 0xEB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.level + c.excess);
        Start s;
        s.type = c.type;
        s.random = c.random;
        s.level = c.level;
        s.level_excess = c.excess;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(speed(), c.speed);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.count);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.reload);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(part() + 8), 0x2800u);
        if (c.type != 3) {
            EXPECT_EQ(vxm_rig_r8(task() + 27), 0x20u);   // the script's direction
            EXPECT_EQ(vxm_rig_r16(task() + 28), 0x01A4u);
            EXPECT_EQ(vxm_rig_r16(task() + 30), 20u);
            EXPECT_EQ(vxm_rig_r16(task() + 32), 0u);
        } else {
            EXPECT_EQ(vxm_rig_r8(task() + 36), 0u);
        }
    }
    struct Returns {
        int type;
        std::vector<std::pair<uint32_t, uint32_t>> calls;   // routine, return address
    };
    const Returns returns[] = {
        {1, {{PART_SETUP, 0x0167FC}, {PATH_START, 0x016802}, {SCRIPT_RUN, 0x016808}, {RANDOM_BYTE, 0x016824}}},
        {2, {{PART_SETUP, 0x016AFC}, {PATH_START, 0x016B02}, {SCRIPT_RUN, 0x016B08}}},
        {3, {{PART_SETUP, 0x016DF4}, {PATH_START, 0x016E0E}}},
    };
    for (const Returns& r : returns) {
        SCOPED_TRACE(r.type);
        Start s;
        s.type = r.type;
        EnemyPass p = start(s);
        for (const auto& [routine, ret] : r.calls) EXPECT_EQ(enemy_returns(p, routine), std::vector<uint32_t>{ret});
        EXPECT_EQ(calls_of(p, MIRROR), 0);
        // Type 3's init ends in the script's first step, entered by a jump.
        if (r.type == 3) {
            EXPECT_EQ(calls_of(p, SCRIPT_RUN), 1);
        }
    }
}

// Types 1 and 2 with a large enemy on the screen end in the init; type 3 does not.
TEST(GunshipInit, LargeEnemyEndsTypes1And2) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        s.large_enemy = 1;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status == 0, type != 3);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_TRUE(p.staging_b.empty());
        if (type != 3) {
            EXPECT_EQ(vxm_rig_r8(part()), 1u);   // the part released
        }
    }
}

// The side: type 1 marks the low half by its y under any kind but 0x20; under 0x20 all
// three of types 1 and 2 mirror away from the target player, and only type 1 marks the
// carry; type 3 mirrors under 0x21 only.
TEST(GunshipInit, SideAndMirrorByKind) {
    struct Case {
        int type;
        uint32_t kind;
        uint16_t path_y, player_y;   // the part's y after the path start; the player's
        uint16_t y;                  // after the init
        bool low_half, mirrored;
    };
    const Case cases[] = {
        {1, 0x38, 0x1DFF, 0x3000, 0x1DFF, true, false},
        {1, 0x38, 0x1E00, 0x1000, 0x1E00, false, false},
        {1, 0x20, 0x1800, 0x1000, 0x2400, false, true},   // player high: the part goes low, carry clear
        {1, 0x20, 0x2800, 0x3000, 0x1400, true, true},    // player low: the part goes high, carry set
        {1, 0x20, 0x0800, 0x3000, 0x0800, true, true},    // already on the far half, carry set
        {1, 0x21, 0x2800, 0x3000, 0x2800, false, false},
        {2, 0x20, 0x2800, 0x3000, 0x1400, false, true},
        {2, 0x38, 0x1000, 0x3000, 0x1000, false, false},
        {3, 0x21, 0x2800, 0x3000, 0x1400, false, true},
        {3, 0x20, 0x2800, 0x3000, 0x2800, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 0x1000000 + c.kind * 0x10000 + c.path_y);
        Start s;
        s.type = c.type;
        s.kind = c.kind;
        s.position = 0x48000000u | (uint16_t)(c.path_y + 0x0A00);
        s.player_y = c.player_y;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 8), c.y);
        EXPECT_EQ((flags() & LOW_HALF) != 0, c.low_half);
        const std::vector<uint32_t> mirror = enemy_returns(p, MIRROR);
        EXPECT_EQ(mirror.size(), c.mirrored ? 1u : 0u);
        const uint32_t mirror_ret[3] = {0x016866, 0x016B4E, 0x016E1A};
        if (c.mirrored) {
            EXPECT_EQ(mirror[0], mirror_ret[c.type - 1]);
        }
    }
}

// Braking every fourth frame below x 0x5000 (by 1 from 10 up, else by 5): from 24 the
// attack begins on the 17th step, from 30 on the 23rd, and that frame runs the hold
// (speed 1, then 2 from the speed step); above x 0x5000 nothing brakes.
TEST(GunshipMotion, BrakingStartsTheAttack) {
    struct Case {
        int type;
        uint8_t random;
        uint16_t x;
        int attack_pass;   // 0: none within 100 passes
    };
    const Case cases[] = {{1, 0x00, 0x4FFF, 68}, {1, 0x06, 0x4800, 92}, {2, 0x06, 0x4800, 68}, {1, 0x00, 0x5000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 1000 + c.random);
        Start s;
        s.type = c.type;
        s.random = c.random;
        start(s);
        const uint8_t first = speed();
        int attack = 0;
        for (int n = 1; n <= 100 && attack == 0; ++n) {
            pass_at(c.x, 0x2800);
            const int steps = n / 4;
            if (flags() & ATTACK) {
                attack = n;
            } else {
                const int expect = steps <= first - 10 ? first - steps : 9 - 5 * (steps - (first - 9));
                EXPECT_EQ(speed(), c.x < 0x5000 ? expect : first) << n;
            }
        }
        EXPECT_EQ(attack, c.attack_pass);
        if (attack != 0) {
            EXPECT_EQ(speed(), 2);
            EXPECT_EQ(vxm_rig_r16(task() + 30), 19u);
        }
    }
}

// The hold: 20 frames at speed 2; on the 21st the dart starts at speed 1, or 2 when that
// frame is a steering frame; type 1 darts at 56 from the low half, else 8; type 2 along
// its aim.
TEST(GunshipMotion, HoldThenDart) {
    struct Case {
        int type;
        uint8_t side;
        uint16_t start_frame;
        uint8_t dart_dir, dart_speed;
    };
    // A steering frame also makes the first steering step: 56 turns to 57, toward 0.
    const Case cases[] = {{1, LOW_HALF, 1, 56, 1}, {1, 0, 1, 8, 1}, {1, LOW_HALF, 4, 57, 2}, {2, 0, 2, 0x11, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100 + c.start_frame + c.side);
        Start s;
        s.type = c.type;
        s.player = false;   // no homing: the hold keeps the direction, the aim stays 0x11
        start(s);
        vxm_rig_w8(part() + 31, ATTACK | c.side);
        vxm_rig_w8(task() + 27, 0x11);
        vxm_rig_w16(w_frame_count, c.start_frame);
        for (int n = 1; n <= 20; ++n) {
            pass_at(0x3000, 0x2800);
            EXPECT_EQ(speed(), 2) << n;
            EXPECT_EQ(flags() & HOLD_OVER, 0) << n;
        }
        pass_at(0x3000, 0x2800);
        EXPECT_EQ(flags() & HOLD_OVER, HOLD_OVER);
        EXPECT_EQ(speed(), c.dart_speed);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dart_dir);
    }
}

// Steering: one step every fourth frame while the countdown 420 is not negative, 106
// steps, the speed rising by one a step up to 16. Type 1 turns from 8 to 0 in 8 steps,
// then homes (bit 1 set on the ninth).
TEST(GunshipMotion, SteeringStepsAndHoming) {
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        s.player = false;
        start(s);
        vxm_rig_w8(part() + 31, ATTACK | HOLD_OVER);
        vxm_rig_w8(part() + 27, 8);
        vxm_rig_w8(part() + 26, 1);
        vxm_rig_w16(w_frame_count, 0);
        int steps = 0;
        for (int n = 0; n < 4 * 110; ++n) {
            const uint16_t before = vxm_rig_r16(task() + 28);
            pass_at(0x3000, 0x2800);
            if (vxm_rig_r16(task() + 28) != before) {
                ++steps;
                EXPECT_EQ(n % 4, 0);
                EXPECT_EQ(speed(), steps + 1 < 16 ? steps + 1 : 16);
                if (steps <= 8) {
                    EXPECT_EQ(vxm_rig_r8(part() + 27), 8 - steps);
                }
                EXPECT_EQ((flags() & HOMING) != 0, type == 1 && steps >= 9) << steps;
            }
        }
        EXPECT_EQ(steps, 106);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0xFFFCu);
        EXPECT_EQ(speed(), 16);
    }
}

// Type 1's shots: one when x first goes below 0x4FC0 (also before the attack), then one
// each time the countdown runs out in the attack, reload + 1 frames apart; along the aim
// from the muzzle, returning to 0x01696E.
TEST(GunshipFire, Type1FirstShotThenReload) {
    Start s;
    s.player = false;
    s.count = 2;
    s.reload = 3;
    start(s);
    vxm_rig_w8(part() + 26, 0);      // standing, so that x stays where the pass puts it
    vxm_rig_w16(w_frame_count, 1);   // no braking frame
    EnemyPass p = pass_at(0x4FC0, 0x2800);
    EXPECT_EQ(calls_of(p, BULLET_FIRE), 0);
    EXPECT_EQ(flags() & FIRST_SHOT, 0);
    vxm_rig_w16(w_frame_count, 1);
    p = pass_at(0x4FBF, 0x2800);
    const std::vector<VxmRigCall> first = enemy_calls(p, BULLET_FIRE);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(flags() & FIRST_SHOT, FIRST_SHOT);
    EXPECT_EQ(first[0].ret, 0x01696Eu);
    EXPECT_EQ(first[0].d[0], 0u);
    EXPECT_EQ(first[0].d[3], 0u);
    EXPECT_EQ(first[0].d[1] & 0xFF, 0x20u);
    // Aim 0x20 (s = 0x22): frame 8 flipped, code 0x8020.
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x8020u);
    EXPECT_EQ(first[0].d[2], muzzle_at(1, 8, 0x4FBF, 0x2800, true));
    // No more shots before the attack.
    vxm_rig_w16(w_frame_count, 1);
    p = pass_at(0x3000, 0x2800);
    EXPECT_EQ(calls_of(p, BULLET_FIRE), 0);
    // In the attack, one each time the countdown 2 runs out, reloaded with 3.
    vxm_rig_w8(part() + 31, ATTACK | FIRST_SHOT | HOLD_OVER);
    vxm_rig_w8(part() + 28, 2);
    vxm_rig_w16(task() + 28, 0xFFFF);   // steering over
    std::vector<int> shots;
    for (int n = 1; n <= 12; ++n) {
        p = pass_at(0x3000, 0x2800);
        if (calls_of(p, BULLET_FIRE)) shots.push_back(n);
    }
    EXPECT_EQ(shots, (std::vector<int>{3, 7, 11}));
    EXPECT_EQ(vxm_rig_r8(part() + 29), 3u);
}

// Type 2: with the first-fire point passed before the hold, inside the window, the
// shots fall on the hold's frames 5, 9, 13 and 17: four, none after.
TEST(GunshipFire, Type2ShootsDuringTheHold) {
    Start s;
    s.type = 2;
    start(s);
    std::vector<int> hold_shots;
    int hold_frame = 0;
    for (int n = 1; n <= 140; ++n) {
        EnemyPass p = pass_at(0x4800, 0x2800);
        if (flags() & ATTACK) ++hold_frame;
        if (calls_of(p, BULLET_FIRE)) {
            hold_shots.push_back(hold_frame);
            EXPECT_EQ(enemy_calls(p, BULLET_FIRE)[0].ret, 0x016C7Eu);
        }
    }
    EXPECT_EQ(hold_shots, (std::vector<int>{5, 9, 13, 17}));
}

// Type 3: the countdown runs only below x 0x4FC0, a shot each reload + 1 frames at the
// target player; without a player, or outside the window, the shot is lost and the
// countdown reloaded all the same.
TEST(GunshipFire, Type3CountdownAndLostShots) {
    struct Case {
        const char* what;
        uint16_t x, y;
        bool player;
        std::vector<int> shots;
        uint8_t count;   // after 8 passes
    };
    const std::vector<Case> cases = {
        {"in the window", 0x4FBF, 0x2800, true, {3, 6}, 2},
        {"x 0x4FC0 counts nothing", 0x4FC0, 0x2800, true, {}, 2},
        {"no player", 0x4000, 0x2800, false, {}, 2},
        {"outside the window", 0x4000, 0x0100, true, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s;
        s.type = 3;
        s.count = 2;
        s.reload = 2;
        s.player = c.player;
        start(s);
        vxm_rig_w16(w_frame_count, 1);
        std::vector<int> shots;
        int window_tests = 0;
        for (int n = 1; n <= 7; ++n) {
            EnemyPass p = pass_at(c.x, c.y);
            window_tests += calls_of(p, WINDOW_TEST);
            if (calls_of(p, BULLET_FIRE)) {
                shots.push_back(n);
                EXPECT_EQ(enemy_calls(p, BULLET_FIRE)[0].ret, 0x016F56u);
                EXPECT_EQ(enemy_returns(p, DIR), std::vector<uint32_t>{0x016F30});
            }
        }
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(vxm_rig_r8(part() + 28), c.x < 0x4FC0 ? 1u : 2u);
        EXPECT_EQ(window_tests, c.x < 0x4FC0 ? 2 : 0);
    }
}

// Type 3's script mode: the script runs until it gives a direction of 0x40 or more,
// then the part homes every eighth frame while x is below 0x5000.
TEST(GunshipMotion, Type3ScriptThenHoming) {
    Start s;
    s.type = 3;
    s.script = {0x84, 0x01, 0x10, 0x02, 0x40, 0x00};   // script mode, 2 frames at 0x10, stand
    start(s);
    EXPECT_EQ(vxm_rig_r8(task() + 36), 1u);
    std::vector<int> script_runs, homes;
    int mode_off = 0;
    for (int n = 1; n <= 24; ++n) {
        EnemyPass p = pass_at(n >= 20 ? 0x5000 : 0x4000, 0x2800);
        if (calls_of(p, SCRIPT_RUN)) script_runs.push_back(n);
        if (calls_of(p, HOME)) homes.push_back(n);
        if (mode_off == 0 && vxm_rig_r8(task() + 36) == 0) mode_off = n;
    }
    EXPECT_EQ(script_runs, (std::vector<int>{1, 2}));
    EXPECT_EQ(mode_off, 2);
    EXPECT_EQ(homes, (std::vector<int>{8, 16}));
}

// The body frame by the drawing direction (type 3: its flight direction; types 1 and 2:
// the aim), the flip bit in byte +3.
TEST(GunshipDraw, BodyFrameByDirection) {
    struct Case {
        uint8_t dir;
        uint16_t code;
        bool flipped;
    };
    const Case cases[] = {{30, 0x8020, true},  {29, 0x801C, false}, {61, 0x8004, true}, {62, 0x8000, false},
                          {63, 0x8000, false}, {0, 0x8000, false},  {2, 0x8004, false}, {33, 0x8020, true},
                          {34, 0x801C, true}};
    for (int type : {1, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(type * 100 + c.dir);
            Start s;
            s.type = type;
            s.player = false;
            start(s);
            vxm_rig_w8(part() + 3, 0x34);
            vxm_rig_w8(type == 3 ? part() + 27 : task() + 27, c.dir);
            vxm_rig_w16(w_frame_count, 1);
            pass_at(0x5800, 0x2800);   // above 0x5000: no aim, no homing, no shot
            EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
            EXPECT_EQ(vxm_rig_r8(part() + 3), c.flipped ? 0x34u : 0x30u);
        }
    }
}

// The muzzle long of frame n, its y word negated when flipped, added as one long: the
// fixture's negative dy carries into x; negated it does not.
TEST(GunshipFire, MuzzleLongWithCarry) {
    for (uint8_t dir : {0x06, 0x2A}) {   // frame 2 unflipped; s 0x2C: frame 5 flipped
        SCOPED_TRACE(dir);
        Start s;
        s.type = 3;
        s.count = 0;
        start(s);
        vxm_rig_w8(part() + 27, dir);
        vxm_rig_w16(w_frame_count, 1);
        EnemyPass p = pass_at(0x4000, 0x3000);
        const std::vector<VxmRigCall> shot = enemy_calls(p, BULLET_FIRE);
        ASSERT_EQ(shot.size(), 1u);
        const bool flipped = dir == 0x2A;
        const uint32_t n = flipped ? 5 : 2;
        const uint16_t dx = (uint16_t)enemy_muzzle_dx(n + 8), dy = (uint16_t)enemy_muzzle_dy(n + 8);
        const uint32_t want = flipped ? (uint32_t)(0x4000 + dx) << 16 | (uint16_t)(0x3000 - dy)
                                      : (uint32_t)(0x4000 + dx + 1) << 16 | (uint16_t)(0x3000 + dy);
        EXPECT_EQ(shot[0].d[2], want);
        EXPECT_EQ(shot[0].d[2], muzzle_at(3, n, 0x4000, 0x3000, flipped));
    }
}

// The colour on consecutive hit frames and after a frame without a hit.
TEST(GunshipHits, FlashColours) {
    struct Case {
        int type;
        std::vector<uint8_t> colours;   // after 3 hit frames, then a quiet one
    };
    const Case cases[] = {{1, {0x12, 0x00, 0x12, 0x00}}, {2, {0x12, 0x34, 0x12, 0x34}}, {3, {0x12, 0x2C, 0x12, 0x2C}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Start s;
        s.type = c.type;
        start(s);
        for (size_t i = 0; i < c.colours.size(); ++i) {
            if (i < 3) enemy_hit(part(), 0x10, 0);
            EnemyPass p = pass_at(0x5800, 0x2800);
            EXPECT_EQ(vxm_rig_r8(part() + 2), c.colours[i]) << i;
            EXPECT_EQ(calls_of(p, KILL_AWARD), i < 3 ? 1 : 0);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        }
    }
}

// The drawing: the shadow from the frame-16 lookup of byte +3 and the drawing direction,
// the body into staging list B, and on odd frames the overlay (entries 0-3 in turn).
TEST(GunshipDraw, ShadowBodyAndOverlay) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        s.player = false;
        start(s);
        vxm_rig_w8(type == 3 ? part() + 27 : task() + 27, 0x0E);   // sector 4
        vxm_rig_w8(part() + 26, 0);                                 // standing
        vxm_rig_w16(w_frame_count, 0);
        for (int n = 0; n < 8; ++n) {
            EnemyPass p = pass_at(0x5800, 0x2800);
            const std::vector<VxmRigCall> sh = enemy_calls(p, SHADOW);
            ASSERT_EQ(sh.size(), 1u);
            // byte +3 0x30 (bits 2, 3 clear) + 0x44; offset 2 x (4 mod 5) = 8: entry 4.
            EXPECT_EQ(sh[0].d[1] & 0xFFFF, 0x3F74u);
            EXPECT_EQ(sh[0].d[2] & 0xFFFF, 0x9504u + 0x10u * (uint32_t)(type - 1));
            EXPECT_EQ(sh[0].d[3], 0x5800u);
            EXPECT_EQ(sh[0].d[4], 0x2800u);
            EXPECT_EQ(sh[0].d[5] & 0xFFFF, 0x0101u);
            EXPECT_EQ(sh[0].d[6] & 0xFFFF, 0xFE00u);
            EXPECT_EQ(sh[0].d[7] & 0xFFFF, 0xFE00u);
            ASSERT_EQ(p.staging_b.size(), n % 2 ? 2u : 1u) << n;
            EXPECT_EQ(p.staging_b[0].w[2], 0x8010u);
            if (n % 2) {
                const EnemySprite& o = p.staging_b[1];
                EXPECT_EQ(o.w[1], 0x2C30u);
                EXPECT_EQ(o.w[2], 0x9600u + 0x10u * (uint32_t)(type - 1) + (uint32_t)(n / 2) % 4);
                EXPECT_EQ(o.w[3], 0x5800u - 0x280u);
                EXPECT_EQ(o.w[4], 0x2800u - 0x400u);
                EXPECT_EQ(o.w[5], 0x0202u);
            }
        }
    }
}

// The kill: the chain award with 7, 7 or 9, nothing drawn, the part list cleared with
// +16 = 0 through the shared entry; later frames run only the explosion step.
TEST(GunshipHits, KillExplodes) {
    const uint32_t points[3] = {7, 7, 9};
    const uint32_t chain_ret[3] = {0x0168B6, 0x016BAE, 0x016EAA};
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        start(s);
        vxm_rig_w16(part() + 16, 0x1234);
        enemy_watch(CLEAR_ALL, part() + 16, 1);
        enemy_hit(part(), 0x08, 4);
        EnemyPass p = pass_at(0x4000, 0x2800);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], points[type - 1]);
        EXPECT_EQ(chain[0].d[1] & 0x1C, 0x08u);
        EXPECT_EQ(chain[0].ret, chain_ret[type - 1]);
        EXPECT_EQ(enemy_returns(p, CLEAR_ALL), std::vector<uint32_t>{0x053C64});
        EXPECT_EQ(p.watched, std::vector<uint16_t>{0});
        EXPECT_EQ(calls_of(p, SHADOW), 0);
        EXPECT_EQ(calls_of(p, STAGING_REGS), 0);
        for (uint32_t r : enemy_returns(p, STAGING_OBJ)) EXPECT_FALSE(r >= CODE_FROM && r < CODE_TO);
        EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EnemyPass later = pass_at(0x4000, 0x2800);
        EXPECT_EQ(calls_of(later, EXPLODE_STEP), 1);
        EXPECT_EQ(calls_of(later, SHADOW), 0);
        for (const VxmRigCall& c : later.calls) EXPECT_FALSE(c.ret >= CODE_FROM && c.ret < CODE_TO) << c.address;
    }
}

// The window rule: a part that has never been inside the margin window keeps running and
// drawing; once inside, leaving it ends the object.
TEST(GunshipWindow, EndsOnlyAfterEntering) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        start(s);
        EnemyPass out = pass_at(0x6000, 0x2800);
        EXPECT_NE(out.status, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(calls_of(out, SHADOW), 1);
        EnemyPass in = pass_at(0x4000, 0x2800);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
        EnemyPass gone = pass_at(0x6000, 0x2800);
        EXPECT_EQ(gone.status, 0);
        EXPECT_EQ(calls_of(gone, SHADOW), 0);
        EXPECT_EQ(calls_of(gone, KILL_AWARD), 0);
        (void)in;
    }
}

// The returns the layout chose in an attack pass of types 1 and 2 (braking over, aiming,
// steering) and a homing pass of type 3, and the check point of the motion step's branch
// back in types 1 and 2.
TEST(GunshipLayout, ReturnsAndCheckPoints) {
    struct Case {
        int type;
        std::vector<std::pair<uint32_t, uint32_t>> calls;
        std::vector<uint32_t> check_points;
    };
    const std::vector<Case> cases = {
        {1,
         {{DIR, 0x016A9E}, {TURN_TOWARD, 0x016AA6}, {OBJ_MOVE, 0x016AB8}, {MARGIN_TEST, 0x016ABE},
          {TURN_STEP, 0x0168E4}, {WINDOW_TEST, 0x016940}, {BULLET_FIRE, 0x01696E}, {FRAME16, 0x01697E},
          {SHADOW, 0x0169A2}, {STAGING_OBJ, 0x0169A8}},
         {0x016ABE}},
        {2,
         {{OBJ_MOVE, 0x016D86}, {MARGIN_TEST, 0x016D8C}, {TURN_STEP, 0x016BE6}, {WINDOW_TEST, 0x016C50},
          {BULLET_FIRE, 0x016C7E}, {FRAME16, 0x016C8E}, {SHADOW, 0x016CB2}, {STAGING_OBJ, 0x016CB8}},
         {0x016D8C}},
        {3,
         {{HOME, 0x016E66}, {OBJ_MOVE, 0x016E6C}, {MARGIN_TEST, 0x016E72}, {WINDOW_TEST, 0x016F28},
          {BULLET_FIRE, 0x016F56}, {FRAME16, 0x016F66}, {SHADOW, 0x016F8A}, {STAGING_OBJ, 0x016F90}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Start s;
        s.type = c.type;
        s.count = 0;
        start(s);
        // Types 1 and 2: in the hold, shots due (type 2's only while holding).
        if (c.type != 3) vxm_rig_w8(part() + 31, ATTACK | FIRST_SHOT);
        vxm_rig_w8(part() + 28, 0);   // the shot due (type 2's init set 4)
        vxm_rig_w16(w_frame_count, 8);
        EnemyPass p = pass_at(0x4000, 0x2800);
        ASSERT_EQ(p.stop, 0);
        for (const auto& [routine, ret] : c.calls) {
            SCOPED_TRACE(routine);
            const std::vector<uint32_t> r = enemy_returns(p, routine);
            EXPECT_NE(std::find(r.begin(), r.end(), ret), r.end());
        }
        EXPECT_EQ(enemy_check_points_in(p, CODE_FROM, CODE_TO), c.check_points);
        EXPECT_EQ(enemy_returns(p, STAGING_REGS).size(), 0u);   // even frame: no overlay
    }
}

// The inits' own cycles on their plainest paths (kind 0x38, y at 0x2800, no large
// enemy), worked from the instruction times: type 1 342 (LEA 8, three JSRs 60, the
// reload 40, CLR.W 16, speed 16, JSR 20, ANDI.B 8, ADD.B 16, TST.W 16, BEQ 10, CLR.W 16,
// the aim 20, two MOVE.W 32, CMPI.B 16, BEQ 8, CMPI.W 16, BCS 8, RTS 16), type 2 268,
// type 3 158 up to its jump into the script step.
TEST(GunshipLayout, InitCycles) {
    const uint64_t cycles[3] = {342, 268, 158};
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_own_cycles(p, INIT[type - 1], CODE_FROM, CODE_TO, {type == 3 ? SCRIPT_RUN : 0u}),
                  cycles[type - 1]);
    }
}

// Type 3's quiet pass (no script mode, no homing frame, inside, entered, no hit, frame 4
// unflipped, x at 0x5000: no countdown, even frame): 512 cycles of its own, worked from
// the instruction times (prologue 22, motion 52, two JSRs 40, the window 26, the hit
// test 38, the frame 80, BRA.S 10, the x test 26, the drawing 218 with MOVEM.W 24).
TEST(GunshipLayout, Type3QuietPassCycles) {
    Start s;
    s.type = 3;
    start(s);
    vxm_rig_w8(part() + 27, 0x10);
    vxm_rig_w16(task() + 22, 1);
    vxm_rig_w16(w_frame_count, 2);
    EnemyPass p = pass_at(0x5000, 0x2800);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE[2], CODE_FROM, CODE_TO), 512u);
}

// Types 1 and 2 on a quiet pass (approach off a braking frame, inside, entered, no hit,
// x at 0x5000: no aim, no first shot; aim 0x10, frame 4 unflipped; even frame): 582
// cycles each of their own (prologue 22, motion 50, two JSRs 40, BRA.W back 10, the
// window 26, the hit test 38, the aim test 46, the frame 80; type 1's fire test 52 and
// drawing 218, type 2's fire test 50 and drawing 220 with its BNE.W not taken).
TEST(GunshipLayout, Types1And2QuietPassCycles) {
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(type);
        Start s;
        s.type = type;
        start(s);
        vxm_rig_w8(task() + 27, 0x10);
        vxm_rig_w16(task() + 22, 1);
        vxm_rig_w8(part() + 26, 0);
        vxm_rig_w16(w_frame_count, 2);
        EnemyPass p = pass_at(0x5000, 0x2800);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_own_cycles(p, UPDATE[type - 1], CODE_FROM, CODE_TO), 582u);
    }
}
