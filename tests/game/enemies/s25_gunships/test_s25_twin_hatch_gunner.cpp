// The twin-hatch ground gunner: its set-up by stage, the delay and the hatch cycle, the
// bursts (aimed and turned pairs), the side sprites and hatches, colours, the kill and
// the leave rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x017B9E, UPDATE = 0x017C4A, CODE_END = GUNNER_TEMPLATE;
constexpr uint32_t KIND = 0x43;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA, WINDOW = 0x05A322;
constexpr uint32_t WINDOW_X = 0x05A2BA, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, POOL = 0x04DCDA;
constexpr uint32_t FRAGMENTS = 0x01664E, BLOCK93 = 0x0166B0, OBJTAB = 0x03622A, EXPLODE_BEGIN = 0x053C64;
constexpr uint32_t EXPLODE_STEP = 0x053D28, SPAWN_LIST = 0x014E2C, ANIM3 = 0x016232, DIR64 = 0x059A58;
constexpr uint32_t FIRE = 0x050DDC, RANDOM_BYTE = 0x057C84, SPRITE_OBJ = 0x05A7B0, SPRITE_REGS = 0x05A7DC;
constexpr uint32_t TASK_END = 0x048B0C;
constexpr int SLOT = 11;
constexpr uint16_t X = 0x3000, Y = 0x2000, HP = 0x0300;
constexpr uint8_t NORMAL = 0x2C;

struct Gunner {
    uint16_t stage = 0;
    uint16_t level = 0;
    std::vector<uint8_t> script = {0x40, 0x00};   // standing
    std::vector<uint8_t> frames = {1, 2, 3, 1, 2, 3, 1, 2};
    uint16_t x = X;
};

uint32_t task() { return enemy_record(SLOT); }
uint32_t part() { return enemy_part(SLOT, 0); }

void prepare(const Gunner& g) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_rig_w16(w_stage, g.stage);
    enemy_difficulty(g.level, 0, 0);
    enemy_template(GUNNER_TEMPLATE,
                   {{0xA0002C00, 0x9640, 0x0202, 0xFC00FC00, 0xFC000400, 0xFC000400, (uint32_t)HP << 16,
                     (uint32_t)NORMAL << 8}});
    for (uint32_t k = 0; k < 8; ++k) vxm_test_rom_poke8(GUNNER_HATCH_FRAMES + k, g.frames[k]);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_stage_path(g.stage, 1, (uint32_t)g.x << 16 | (uint16_t)(Y + 0xA00), g.script);
    enemy_player(0, 0x2000, 0x2000);
    enemy_fake_objtab_type(0x93);
    enemy_fake_kind(5);
    enemy_task({SLOT, KIND, 0x01, 1});
}

EnemyPass start(const Gunner& g = Gunner{}) {
    prepare(g);
    return enemy_pass(SLOT);
}

}  // namespace

// The set-up by stage; an attack level of 0x20 changes nothing. Part setup returns to
// 0x017BA8 and the init's last step is the jump into the path start.
TEST(HatchGunner, InitByStage) {
    struct Case {
        uint16_t stage, level;
        uint8_t interval;
        uint16_t delays, volleys, hp, attr;
        uint8_t normal, flash_xor;
    } const cases[] = {
        {0, 0, 16, 0x7070, 0x0303, HP, 0x2C00, NORMAL, 55},
        {2, 0, 16, 0x7070, 0x0303, HP, 0x2C00, NORMAL, 55},
        {0, 0x20, 16, 0x7070, 0x0303, HP, 0x2C00, NORMAL, 55},
        {3, 0, 16, 0x3840, 0x0303, HP + 0x226, 0x2C00, NORMAL, 55},
        {4, 0, 5, 0x3840, 0x0505, 0x560, 0x0210, 2, 16},
        {5, 0x20, 5, 0x3840, 0x0505, 0x560, 0x0210, 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 0x100 + c.level);
        Gunner g;
        g.stage = c.stage;
        g.level = c.level;
        EnemyPass p = start(g);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(task() + 26), c.interval);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.delays);
        EXPECT_EQ(vxm_rig_r16(task() + 30), c.volleys);
        EXPECT_EQ(vxm_rig_r16(part() + 24), c.hp);
        EXPECT_EQ(vxm_rig_r16(part() + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(part() + 30), c.normal);
        EXPECT_EQ(vxm_rig_r8(task() + 36), c.flash_xor);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 27), 0xFFu);
        EXPECT_EQ(vxm_rig_r16(task() + 32), 0x692Du);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0x692Du);
        EXPECT_EQ(vxm_rig_r16(task() + 48), 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 50), 0x6000u);
        EXPECT_EQ(vxm_rig_r16(task() + 52), 0x6002u);
        EXPECT_EQ(vxm_rig_r32(task() + 54), GUNNER_TEMPLATE + 28);   // behind the one long entry
        EXPECT_EQ(vxm_rig_r8(task() + 63), 1u);
        EXPECT_EQ(vxm_rig_r32(part() + 6), (uint32_t)X << 16 | Y);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x017BA8});
        EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        EXPECT_TRUE(p.sprites.empty());   // no update on the first run
    }
}

// The init's own cycles on stage 0: LEA 8, JSR 20, MOVE.L A0 16, MOVE.W abs 16, SUB.B 16,
// two CLR.W 32, three MOVE.B # 48, seven MOVE.W # 112, two CMPI.W abs 40, two taken
// Bcc.S 20, JMP 12: 340.
TEST(HatchGunner, InitCycles) {
    EnemyPass p = start();
    EXPECT_EQ(enemy_own_cycles(p, INIT, INIT, CODE_END, {PATH_START}), 340u);
}

// The delay: it counts only while x is inside 0x1C00..0x4FFF, by 2 heading 32; the frame
// whose subtraction borrows runs the cycle's first step at once, and 0 skips the window.
TEST(HatchGunner, Delay) {
    struct Case {
        uint16_t x;
        uint8_t dir, delay;
        uint8_t delay_after, frame_after;
        size_t window_calls;
    } const cases[] = {
        {0x3000, 0x40, 5, 4, 0, 1}, {0x1BFF, 0x40, 5, 5, 0, 1}, {0x5000, 0x40, 5, 5, 0, 1},
        {0x1C00, 0x40, 5, 4, 0, 1}, {0x4FFF, 0x40, 5, 4, 0, 1}, {0x3000, 32, 5, 3, 0, 1},
        {0x3000, 0x40, 1, 0, 0, 1}, {0x3000, 32, 1, 0, 1, 1},   {0x6000, 0x40, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 0x10000 + c.dir * 0x100 + c.delay);
        Gunner g;
        if (c.dir == 32) g.script = enemy_script_then_stand(0, 0x20, 60, 0x40);   // heading 32, speed 0
        start(g);
        vxm_rig_w8(task() + 28, c.delay);
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_EQ(vxm_rig_r8(task() + 28), c.delay_after);
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.frame_after);
        EXPECT_EQ(enemy_calls(p, WINDOW_X).size(), c.window_calls);
    }
}

// The hatch cycle with frames of 1, 2, 3, 1, 2, 3, 1, 2 (none fires): frame k lasts its
// countdown + 1 updates; the codes climb from 0x692D through frames 0-3 and come back
// through 4-7; the end of frame 7 reloads the delay from +29.
TEST(HatchGunner, HatchCycle) {
    start();
    vxm_rig_w8(task() + 28, 0);
    vxm_rig_w8(task() + 29, 0x55);
    const uint16_t codes[22] = {0x692E, 0x692E, 0x692F, 0x692F, 0x692F, 0x6930, 0x6930, 0x6930,
                                0x6930, 0x6931, 0x6931, 0x6930, 0x6930, 0x6930, 0x692F, 0x692F,
                                0x692F, 0x692F, 0x692E, 0x692E, 0x692D, 0x692D};
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 32), codes[n - 1]);
        EXPECT_EQ(vxm_rig_r16(task() + 34), codes[n - 1]);
        if (n == 21) {
            EXPECT_EQ(vxm_rig_r8(task() + 28), 0x55u);
            EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
            EXPECT_EQ(vxm_rig_r8(task() + 25), 2u);
        }
        if (n == 22) { EXPECT_EQ(vxm_rig_r8(task() + 28), 0x54u); }
        EXPECT_TRUE(enemy_bullets().empty());
    }
}

// While motion is frozen the delay still reaches 0 on its borrow, but no hatch step runs.
TEST(HatchGunner, FrozenHoldsTheCycle) {
    Gunner g;
    g.script = enemy_script_then_stand(0, 0x20, 60, 0x40);   // heading 32: the delay 1 borrows
    start(g);
    vxm_rig_w8(task() + 28, 1);
    enemy_motion_freeze(1);
    for (int n = 0; n < 3; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.sprites.size(), 5u);
    }
    EXPECT_EQ(vxm_rig_r8(task() + 28), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 32), 0x692Du);
}

// A first frame of 12 fires a burst of three aimed volleys on updates 4, 21 and 38 (the
// countdown at 10, then every 17 frames); update 55 resets the burst, and frame 1 starts
// on update 65, ten steps later. Without a player the burst resets on update 4 and frame
// 1 starts on update 14.
TEST(HatchGunner, BurstTiming) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        Gunner g;
        g.frames = {12, 2, 2, 2, 2, 2, 2, 2};
        start(g);
        if (!present) enemy_player_absent(0);
        vxm_rig_w8(task() + 28, 0);
        std::vector<int> fired;
        int next_frame = 0;
        for (int n = 1; n <= 70; ++n) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (!enemy_calls(p, FIRE).empty()) fired.push_back(n);
            if (next_frame == 0 && vxm_rig_r8(task() + 24) == 2) next_frame = n;
            if (n == 55 && present) {
                EXPECT_EQ(vxm_rig_r8(task() + 30), 3u);
                EXPECT_EQ(vxm_rig_r8(task() + 27), 0xFFu);
                EXPECT_EQ(vxm_rig_r8(task() + 25), 9u);
            }
        }
        EXPECT_EQ(fired, present ? (std::vector<int>{4, 21, 38}) : std::vector<int>{});
        EXPECT_EQ(next_frame, present ? 65 : 14);
        EXPECT_EQ(enemy_bullets().size(), present ? 6u : 0u);
    }
}

// The pairs: aimed (D0 0x00020001, the aim - 1 and + 1) up to stage 3, turned from
// stage 4 (D0 0xFFFE0000 and 0, the aim plus a random byte each); from x + 0x500 and
// y + 0x300, then y - 0x300; no parent. An aim already taken is not taken again.
TEST(HatchGunner, Pairs) {
    for (uint16_t stage : {0, 3, 4, 5}) {
        SCOPED_TRACE(stage);
        Gunner g;
        g.stage = stage;
        g.frames = {10, 2, 2, 2, 2, 2, 2, 2};
        start(g);
        for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0x05);
        vxm_rig_w8(task() + 28, 0);
        vxm_rig_w8(task() + 27, 0x10);
        enemy_pass(SLOT);   // frame 0 read: countdown 10
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_TRUE(enemy_calls(p, DIR64).empty());
        std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
        ASSERT_EQ(shots.size(), 2u);
        const uint32_t at = (uint32_t)(X + 0x500) << 16 | (uint16_t)(Y + 0x300);
        const bool turned = stage >= 4;
        EXPECT_EQ(shots[0].d[0], turned ? 0xFFFE0000u : 0x00020001u);
        EXPECT_EQ(shots[1].d[0], turned ? 0u : 0x00020001u);
        EXPECT_EQ(shots[0].d[1] & 0xFF, turned ? 0x15u : 0x0Fu);
        EXPECT_EQ(shots[1].d[1] & 0xFF, turned ? 0x15u : 0x11u);
        EXPECT_EQ(shots[0].d[2], at);
        EXPECT_EQ(shots[1].d[2], at - 0x600);
        for (const VxmRigCall& s : shots) EXPECT_EQ(s.d[3], 0u);
        EXPECT_EQ(enemy_returns(p, FIRE), (turned ? std::vector<uint32_t>{0x017E76, 0x017E8E}
                                                  : std::vector<uint32_t>{0x017E50, 0x017E5C}));
        EXPECT_EQ(enemy_returns(p, RANDOM_BYTE),
                  (turned ? std::vector<uint32_t>{0x017E64, 0x017E7C} : std::vector<uint32_t>{}));
        EXPECT_EQ(vxm_rig_r32(part() + 6), (uint32_t)X << 16 | Y);
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), 2u);
        EXPECT_EQ(b[0].type, turned ? 0u : 1u);
        EXPECT_EQ(b[0].speed_offset, turned ? -2 : 2);
        EXPECT_EQ(b[1].speed_offset, turned ? 0 : 2);
        EXPECT_EQ(b[0].position, at);
        EXPECT_EQ(b[1].position, (uint32_t)(X + 0x500) << 16 | (uint16_t)(Y - 0x300));
    }
}

// The burst's aim from the player: taken once, on the first volley, by the direction
// routine (its return 0x017E0C).
TEST(HatchGunner, BurstAims) {
    Gunner g;
    g.frames = {10, 2, 2, 2, 2, 2, 2, 2};
    start(g);
    vxm_rig_w8(task() + 28, 0);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(enemy_returns(p, DIR64), std::vector<uint32_t>{0x017E0C});
    const uint8_t aim = (uint8_t)vxm_rig_r8(task() + 27);
    EXPECT_LT(aim, 0x40u);
    std::vector<VxmRigCall> shots = enemy_calls(p, FIRE);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].d[1] & 0xFF, (uint8_t)(aim - 1));
    EXPECT_EQ(shots[1].d[1] & 0xFF, (uint8_t)(aim + 1));
}

// The drawing: side sprites at (x - 0x600, y + 0x200) and (x - 0x600, y - 0x600)
// stepping on every call while the body moves, then the body, then the hatches at
// x + 0x3C0, y + 0x200 and y - 0x600, the second in attr + 4.
TEST(HatchGunner, Drawing) {
    Gunner g;
    g.script = enemy_script_then_stand(0, 0x20, 60, 0x40);   // moving heading 32 at speed 0
    start(g);
    vxm_rig_w8(task() + 28, 0x70);
    const uint16_t side1[3] = {0x6001, 0x6002, 0x6000}, side2[3] = {0x6000, 0x6001, 0x6002};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 5u);
        const uint16_t x = vxm_rig_r16(part() + 6), y = vxm_rig_r16(part() + 8);
        const uint16_t attr = vxm_rig_r16(part() + 2);
        EXPECT_EQ(p.sprites[0].w[1], side1[n]);
        EXPECT_EQ(p.sprites[0].w[2], (uint16_t)(x - 0x600) >> 6);
        EXPECT_EQ(p.sprites[0].w[3], (uint16_t)(y + 0x200) >> 6);
        EXPECT_EQ(p.sprites[1].w[1], side2[n]);
        EXPECT_EQ(p.sprites[1].w[2], (uint16_t)(x - 0x600) >> 6);
        EXPECT_EQ(p.sprites[1].w[3], (uint16_t)(y - 0x600) >> 6);
        EXPECT_EQ(p.sprites[2].w[1], 0x9640u);
        EXPECT_EQ(p.sprites[3].w[0], attr);
        EXPECT_EQ(p.sprites[3].w[1], 0x692Du);
        EXPECT_EQ(p.sprites[3].w[2], (uint16_t)(x + 0x3C0) >> 6);
        EXPECT_EQ(p.sprites[3].w[3], (uint16_t)(y + 0x200) >> 6);
        EXPECT_EQ(p.sprites[3].w[4], 0x0101u);
        EXPECT_EQ(p.sprites[4].w[0], (uint16_t)(attr + 4));
        EXPECT_EQ(p.sprites[4].w[2], (uint16_t)(x + 0x3C0) >> 6);
        EXPECT_EQ(p.sprites[4].w[3], (uint16_t)(y - 0x600) >> 6);
        EXPECT_EQ(enemy_returns(p, ANIM3), (std::vector<uint32_t>{0x017D2C, 0x017D38}));
        EXPECT_EQ(enemy_returns(p, SPRITE_OBJ), std::vector<uint32_t>{0x017E94});
        EXPECT_EQ(enemy_returns(p, SPAWN_LIST), std::vector<uint32_t>{0x017D18});
        EXPECT_EQ(vxm_rig_r16(task() + 48), (uint32_t)(n == 0 ? 1 : n == 1 ? 0 : 2));
    }
}

// Colours: the normal byte on quiet frames, 0 on frames with (w_frame_count AND 14) = 0
// while hp < 0x158; a hit XORs the byte with +36, a blinked-out 0 first restored from
// +30; hp exactly 0 after a hit stays alive.
TEST(HatchGunner, Colours) {
    struct Case {
        uint16_t hp;
        uint16_t frame;
        uint8_t colour_before;
        bool hit;
        uint8_t colour;
        bool alive;
    } const cases[] = {
        {0x0158, 0x10, NORMAL, false, NORMAL, true},   {0x0157, 0x10, NORMAL, false, 0, true},
        {0x0157, 0x11, NORMAL, false, 0, true},        {0x0157, 0x12, NORMAL, false, NORMAL, true},
        {0x0300, 0x10, NORMAL, true, NORMAL ^ 55, true}, {0x0300, 0x10, NORMAL ^ 55, true, NORMAL, true},
        {0x0300, 0x10, 0, true, NORMAL ^ 55, true},    {0x0020, 0x10, NORMAL, true, NORMAL ^ 55, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp * 0x10000 + c.frame * 0x100 + c.colour_before);
        start();
        vxm_rig_w16(part() + 24, c.hp);
        vxm_rig_w8(part() + 2, c.colour_before);
        vxm_rig_w16(w_frame_count, c.frame);
        if (c.hit) enemy_hit(part(), 0x10, c.hp == 0x0020 ? 0x20 : 0x10);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), c.hit ? 1u : 0u);
        EXPECT_EQ((vxm_rig_r8(part() + 1) & 0x80) == 0, c.alive);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
    }
}

// The kill: chain points 0x33 with the hit bits, pool type 1 at the body, the fragment
// set, one type-0x93 object (block +12 16, +4 0xFC00, +6 0x0200, +28 0), then the
// explosion from y - 0x200 with +16 3, +18 4 and +26 0.
TEST(HatchGunner, Kill) {
    for (bool watch_block : {true, false}) {
        SCOPED_TRACE(watch_block);
        start();
        enemy_hit(part(), 0x08, HP + 1);
        if (watch_block) enemy_watch(OBJTAB, w_spawn_params, 15);
        else enemy_watch(EXPLODE_BEGIN, part() + 6, 11);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (watch_block) {
            ASSERT_EQ(p.watched.size(), 15u);
            EXPECT_EQ(p.watched[2], 0xFC00u);    // +4
            EXPECT_EQ(p.watched[3], 0x0200u);    // +6
            EXPECT_EQ(p.watched[6] >> 8, 16u);   // +12
            EXPECT_EQ(p.watched[14], 0u);        // +28
            continue;
        }
        ASSERT_EQ(p.watched.size(), 11u);
        EXPECT_EQ(p.watched[0], X);
        EXPECT_EQ(p.watched[1], (uint16_t)(Y - 0x200));
        EXPECT_EQ(p.watched[5], 3u);    // +16
        EXPECT_EQ(p.watched[6], 4u);    // +18
        EXPECT_EQ(p.watched[10], 0u);   // +26
        std::vector<uint32_t> order;
        for (const VxmRigCall& c : p.calls)
            if (c.address == KILL_CHAIN || c.address == POOL || c.address == FRAGMENTS || c.address == BLOCK93 ||
                c.address == OBJTAB || c.address == EXPLODE_BEGIN)
                order.push_back(c.address);
        EXPECT_EQ(order, (std::vector<uint32_t>{KILL_CHAIN, POOL, FRAGMENTS, BLOCK93, OBJTAB, EXPLODE_BEGIN}));
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[0] & 0xFF, 0x33u);
        EXPECT_EQ(enemy_calls(p, KILL_CHAIN)[0].d[1] & 0x1C, 0x08u);
        EXPECT_EQ(enemy_calls(p, POOL)[0].d[0] & 0xFF, 1u);
        EXPECT_EQ(enemy_calls(p, POOL)[0].a[6], part());
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x017CA8});
        EXPECT_EQ(enemy_returns(p, POOL), std::vector<uint32_t>{0x017CB0});
        EXPECT_EQ(enemy_returns(p, FRAGMENTS), std::vector<uint32_t>{0x017CB4});
        EXPECT_EQ(enemy_returns(p, BLOCK93), std::vector<uint32_t>{0x017CB8});
        EXPECT_EQ(enemy_returns(p, OBJTAB), std::vector<uint32_t>{0x017CDC});
        EXPECT_EQ(enemy_calls(p, OBJTAB)[0].d[2], (uint32_t)X << 16 | Y);
        EXPECT_EQ(enemy_calls(p, OBJTAB)[0].d[3], 0x00930001u);
        ASSERT_EQ(enemy_started().size(), 1u);
        EXPECT_EQ(enemy_started()[0].kind, 0x93u);
        EXPECT_EQ(enemy_cells(w_remains_pool, 36).size(), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
        EXPECT_TRUE(enemy_calls(p, SPRITE_OBJ).empty());
        // The next frame only steps the explosion, with D4 = byte +1.
        const uint8_t blast = (uint8_t)vxm_rig_r8(part() + 1);
        EnemyPass q = enemy_pass(SLOT);
        std::vector<VxmRigCall> steps = enemy_calls(q, EXPLODE_STEP);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].d[4] & 0xFF, blast);
        EXPECT_TRUE(enemy_calls(q, SCRIPT_RUN).empty());
    }
}

// The leave rule: outside the ground window before entering it the object lives on;
// after once inside, the first frame outside ends the task.
TEST(HatchGunner, LeaveRule) {
    start();
    vxm_rig_w16(part() + 6, 0x7000);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    vxm_rig_w16(part() + 6, X);
    p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part() + 6, 0x7000);
    p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_calls(p, TASK_END).size(), 1u);
    EXPECT_TRUE(p.sprites.empty());
}

// The layout's return addresses on a plain frame, and its own cycles (no hit, hp high,
// the delay counting inside the x window, heading 0x40): 540 =
//   prologue 22, script and window calls 40, entered 26, hit test 22, colour 20 + 16
//   + 10, spawn list BSR 18, side sprites 16 + 32 + 36, countdown 26, delay test 20,
//   window-x call 20 + 12, rate 4 + 16 + 10, subtraction 16 + 10, body JSR 20, hatch
//   registers 48 + 16 + 8, JSR 20, second hatch 4 + 12 + 8, JMP 12.
TEST(HatchGunner, PlainFrame) {
    for (uint32_t e : {INIT, UPDATE}) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    start();
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x017C5C});
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x017C62});
    EXPECT_EQ(enemy_returns(p, WINDOW_X), std::vector<uint32_t>{0x017D4E});
    EXPECT_EQ(enemy_returns(p, SPRITE_REGS).size(), 4u);
    EXPECT_EQ(enemy_returns(p, SPRITE_REGS)[2], 0x017EB6u);
    // The last hatch is the update's tail: its routine's cycles are not the update's.
    const VxmRigCall& tail = enemy_calls(p, SPRITE_REGS).back();
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, INIT, CODE_END) - (tail.cycles_out - tail.cycles_in), 540u);
    EXPECT_TRUE(enemy_check_points_in(p, INIT, CODE_END).empty());
}
