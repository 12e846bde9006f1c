// The turret tanks' updates pass by pass through the generic object task: the hull's
// picture, animation and sprite, the turret's overlay, aim, picture and shot, the
// countdowns, the view rule, the full-list guards, return addresses and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_tank_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace tank;

namespace {

// A tank that holds heading `dir` at speed 0 (the script's first command, for ever).
Start holding(uint8_t dir, bool b = false) {
    Start s = b ? tank_b() : Start{};
    s.script = {0xC0, 0x00, dir, 0x00};
    return s;
}

std::vector<uint16_t> words(const EnemySprite& e, int n) { return std::vector<uint16_t>(e.w, e.w + n); }

}  // namespace

// The hull's code is +26 + 2 x (dir AND 0x3C); while moving, every fourth pass flips
// bit 2 of +26 for the next pass; frozen or standing (dir 0x40 or more) never.
TEST(TankHull, PictureAndAnimation) {
    struct Case {
        const char* what;
        uint8_t dir;
        bool frozen;
        std::vector<uint16_t> codes;   // passes 1-9
    };
    const uint16_t a = 0x8808, b = 0x880C;   // heading sector 1, both frames
    const Case cases[] = {
        {"moving", 0x05, false, {a, a, a, a, b, b, b, b, a}},
        {"frozen", 0x05, true, {a, a, a, a, a, a, a, a, a}},
        {"standing 0x44", 0x44, false, {a, a, a, a, a, a, a, a, a}},
        {"heading 0x3F", 0x3F, false, {0x8878, 0x8878, 0x8878, 0x8878, 0x887C, 0x887C, 0x887C, 0x887C, 0x8878}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(holding(c.dir));
        quiet(c.dir);
        enemy_motion_freeze(c.frozen ? 1 : 0);
        std::vector<uint16_t> codes;
        for (int i = 0; i < 9; ++i) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            codes.push_back((uint16_t)vxm_rig_r16(part() + 4));
            ASSERT_FALSE(p.sprites.empty());
            EXPECT_EQ(p.sprites[0].w[1], codes.back());
        }
        EXPECT_EQ(codes, c.codes);
    }
}

// The hull's SpriteEntry: the part's attr and code, the position long less 0x03FF0400
// shifted as one value (x's low bits run into y, a low y borrows from x), the size.
TEST(TankHull, SpriteEntryInPixels) {
    struct Case {
        uint16_t x, y, sx, sy;
    };
    const Case cases[] = {
        {0x2000, 0x1000, 0x0070, 0x0030},
        {0x203F, 0x1000, 0x0071, 0x0030},
        {0x203F, 0x0200, 0x0070, 0x03F8},
        // x at the top of the range: 0xFD010C00 >> 6 = 0x03F40430, shifted unsigned (a
        // signed shift would give x 0xFFF4).
        {0x0100, 0x1000, 0x03F4, 0x0030},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        start(holding(0x05));
        quiet(0x05);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w16(part() + 8, c.y);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 2u);
        EXPECT_EQ(words(p.sprites[0], 5), (std::vector<uint16_t>{0x380C, 0x8808, c.sx, c.sy, 0x0202}));
    }
}

// The turret's overlay every pass: +32 with the part's colour in its high byte, the fire
// heading's picture, at ((x - 0x400) >> 6, (y - 0x400) >> 6) as word shifts, 2 x 2.
TEST(TankOverlay, TurretEveryPass) {
    struct Case {
        bool b;
        uint16_t x;
        uint16_t sx;
    };
    const Case cases[] = {{false, 0x3000, 0x00B0}, {false, 0x0100, 0x03F4}, {true, 0x3000, 0x00B0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.x);
        start(holding(0x05, c.b));
        quiet(0x05);
        vxm_rig_w16(part() + 6, c.x);
        for (int pass = 0; pass < 2; ++pass) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            ASSERT_EQ(p.sprites.size(), 2u);
            const uint16_t attr = c.b ? 0x3410 : 0x3810, code = c.b ? 0x9144 : 0x9084;
            EXPECT_EQ(words(p.sprites[1], 5), (std::vector<uint16_t>{attr, code, c.sx, 0x0030, 0x0202}));
        }
    }
}

// With the turret gone the overlay is the damage animation, on odd passes only, one
// picture further each time; the tank never aims or fires.
TEST(TankOverlay, DamageAnimationOnOddPasses) {
    Start s = holding(0x05);
    s.breaks = 0;
    start(s);
    quiet(0x05);
    vxm_rig_w32(task() + 32, 0x1F1040C0);
    vxm_rig_w8(task() + 24, 0);
    vxm_rig_w8(task() + 44, 0);
    std::vector<uint16_t> codes;
    for (int i = 0; i < 8; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, NEAR_CHECK) + calls_of(p, DIR_TO_OBJ), 0);
        if (i % 2 == 0) {
            EXPECT_EQ(p.sprites.size(), 1u);
            continue;
        }
        ASSERT_EQ(p.sprites.size(), 2u);
        codes.push_back(p.sprites[1].w[1]);
        // (0x3000 - 0x80) >> 6, (0x1000 - 0x300) >> 6
        EXPECT_EQ(words(p.sprites[1], 5), (std::vector<uint16_t>{0x1F10, codes.back(), 0x00BE, 0x0034, 0x0202}));
    }
    EXPECT_EQ(codes, (std::vector<uint16_t>{0x40C4, 0x40C8, 0x40CC, 0x40C0}));
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
}

// A countdown with reload r acts every r + 1 counted passes (frozen passes do not count).
TEST(TankCountdowns, FireTriesEveryReloadPlusOnePasses) {
    struct Case {
        uint8_t reload;
        int passes;
        std::vector<int> tries;
    };
    const Case cases[] = {{0, 4, {1, 2, 3, 4}}, {3, 10, {1, 5, 9}}, {0xFF, 258, {1, 257}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reload);
        start(holding(0x05));
        quiet(0x05);
        vxm_rig_w8(task() + 24, 0);
        vxm_rig_w8(task() + 25, c.reload);
        std::vector<int> tries;
        for (int i = 1; i <= c.passes; ++i) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (calls_of(p, NEAR_CHECK)) tries.push_back(i);
        }
        EXPECT_EQ(tries, c.tries);
    }
    // Frozen passes count nothing: a reload of 1 tries on the second unfrozen pass after.
    start(holding(0x05));
    quiet(0x05);
    vxm_rig_w8(task() + 24, 1);
    std::vector<int> tries;
    for (int i = 1; i <= 6; ++i) {
        enemy_motion_freeze(i <= 3 ? 1 : 0);
        EnemyPass p = enemy_pass(SLOT);
        if (calls_of(p, NEAR_CHECK)) tries.push_back(i);
    }
    EXPECT_EQ(tries, std::vector<int>{5});
}

// Tank A with bullet set B: the first try on counted pass 17, an aim every other pass
// (from a start block whose aim count is 0).
TEST(TankCountdowns, TankABulletSetB) {
    Start s = holding(0x05);
    s.bullet_set = 1;
    s.aim_count = 0;
    start(s);
    std::vector<int> tries, aims;
    for (int i = 1; i <= 18; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (calls_of(p, NEAR_CHECK)) tries.push_back(i);
        if (calls_of(p, DIR_TO_OBJ)) aims.push_back(i);
    }
    EXPECT_EQ(tries, std::vector<int>{17});
    EXPECT_EQ(aims, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17}));
}

// Tank B aims every fourth counted pass.
TEST(TankCountdowns, TankBAimsEveryFourth) {
    start(holding(0x05, true));
    quiet(0x05);
    vxm_rig_w8(task() + 44, 0);
    std::vector<int> aims;
    for (int i = 1; i <= 10; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        if (calls_of(p, DIR_TO_OBJ)) aims.push_back(i);
    }
    EXPECT_EQ(aims, (std::vector<int>{1, 5, 9}));
}

// The fire heading (turret heading + 2) AND 0x3C, its picture, and the shot from that
// heading's muzzle.
TEST(TankShot, HeadingPictureAndMuzzle) {
    struct Case {
        bool b;
        uint8_t heading;
        uint16_t fire;
    };
    const Case cases[] = {
        {false, 0x3E, 0x00}, {false, 0x3F, 0x00}, {false, 0x01, 0x00}, {false, 0x02, 0x04},
        {false, 0x1D, 0x1C}, {true, 0x3F, 0x00}, {true, 0x26, 0x28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << (int)c.heading);
        start(holding(0x05, c.b));
        quiet(0x05);
        vxm_rig_w8(task() + 43, c.heading);
        vxm_rig_w8(task() + 24, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 40), c.fire);
        EXPECT_EQ(vxm_rig_r16(task() + 34), (c.b ? 0x9140u : 0x9080u) + c.fire);
        EXPECT_EQ(calls_of(p, c.b ? BULLET_FIRE : BULLET_PAIR), 0);
        const VxmRigCall* f = first_call(p, c.b ? BULLET_PAIR : BULLET_FIRE);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->d[0], c.b ? 0xFFFB0000u : 0u);
        EXPECT_EQ(f->d[1] & 0xFFFF, c.fire);
        EXPECT_EQ(f->d[3], 0u);
        EXPECT_EQ(f->d[2], 0x30001000u + enemy_muzzle(c.fire / 4));
        EXPECT_EQ(f->ret, c.b ? 0x011094u : 0x010D02u);
        EXPECT_EQ(enemy_returns(p, NEAR_CHECK), std::vector<uint32_t>{c.b ? 0x011070u : 0x010CEAu});
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.b ? 0x4Cu : 0x40u);   // reloaded
    }
}

// A negative dy carries out of y into x for tank A's one 32-bit addition, not for tank
// B's word-by-word one.
TEST(TankShot, MuzzleCarry) {
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        start(holding(0x05, b));
        quiet(0x05);
        vxm_test_rom_poke32(b ? TANK_B_MUZZLES : TANK_A_MUZZLES, 0x0010F100);
        vxm_rig_w8(task() + 43, 0x00);
        vxm_rig_w8(task() + 24, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* f = first_call(p, b ? BULLET_PAIR : BULLET_FIRE);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->d[2], b ? 0x30100100u : 0x30110100u);
    }
}

// No shot, the countdown reloaded all the same: a player nearer than the stage's
// distance, or (tank B) status bit 13 clear.
TEST(TankShot, WithheldButReloaded) {
    struct Case {
        const char* what;
        bool b;
        bool near, bit5_clear;
        bool asked;   // rc_near_player_check reached
    };
    const Case cases[] = {
        {"A near", false, true, false, true},
        {"B near", true, true, false, true},
        {"B bit 5 clear", true, false, true, false},
        {"A bit 5 clear fires", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(holding(0x05, c.b));
        quiet(0x05);
        vxm_rig_w8(task() + 24, 0);
        if (c.near) enemy_player(0, 0x3000, 0x1800);   // 0x800 away, stage 0 keeps 0x1000
        if (c.bit5_clear) vxm_rig_w8(part(), vxm_rig_r8(part()) & ~0x20);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, NEAR_CHECK), c.asked ? 1 : 0);
        const bool fired = calls_of(p, BULLET_FIRE) + calls_of(p, BULLET_PAIR) > 0;
        EXPECT_EQ(fired, !c.near && !c.b);
        EXPECT_EQ(vxm_rig_r8(task() + 24), c.b ? 0x4Cu : 0x40u);
    }
}

// The aim: the preferred player if present, else the other; with neither, the aim
// countdown reloads but the turret neither turns nor changes its picture and the fire
// countdown is not counted.
TEST(TankAim, TargetAndNoPlayer) {
    struct Case {
        const char* what;
        uint8_t target;
        bool p1, p2;
        uint32_t aimed;   // A0 at rc_dir_to_obj_64, 0 for none
    };
    const Case cases[] = {
        {"player 1", 0, true, true, w_player1},
        {"player 2 preferred", 1, true, true, w_player2},
        {"player 2 absent", 1, true, false, w_player1},
        {"player 1 absent", 0, false, true, w_player2},
        {"nobody", 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(holding(0x05));
        quiet(0x05);
        vxm_rig_w8(task() + 5, c.target);
        if (c.p1) enemy_player(0, 0x3000, 0x3000); else enemy_player_absent(0);
        if (c.p2) enemy_player(1, 0x2000, 0x3000); else enemy_player_absent(1);
        vxm_rig_w8(task() + 44, 0);
        vxm_rig_w8(task() + 43, 0x10);
        vxm_rig_w16(task() + 34, 0x1234);
        vxm_rig_w8(task() + 24, 5);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(task() + 44), 0x07u);   // reloaded from +45
        const VxmRigCall* d = first_call(p, DIR_TO_OBJ);
        if (!c.aimed) {
            EXPECT_EQ(d, nullptr);
            EXPECT_EQ(calls_of(p, TURN_STEP), 0);
            EXPECT_EQ(vxm_rig_r8(task() + 43), 0x10u);
            EXPECT_EQ(vxm_rig_r16(task() + 34), 0x1234u);
            EXPECT_EQ(vxm_rig_r8(task() + 24), 5u);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->a[0], c.aimed);
        EXPECT_EQ(d->ret, 0x010CB6u);
        const VxmRigCall* t = first_call(p, TURN_STEP);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->d[0] & 0xFF, 0x10u);
        EXPECT_EQ(t->ret, 0x010CC0u);
        // One step from 0x10 toward the aim, and that heading's picture.
        const uint8_t turned = (uint8_t)vxm_rig_r8(task() + 43);
        EXPECT_TRUE(turned == 0x0F || turned == 0x11) << (int)turned;
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0x9080u + ((turned + 2) & 0x3C));
        EXPECT_EQ(vxm_rig_r8(task() + 24), 4u);
    }
}

// Frozen: the hull and the turret are drawn; motion, animation, aim and fire stop.
TEST(TankAim, FrozenOnlyDraws) {
    start(holding(0x05));
    quiet(0x05);
    vxm_rig_w8(task() + 44, 0);
    vxm_rig_w8(task() + 24, 0);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(calls_of(p, DIR_TO_OBJ) + calls_of(p, NEAR_CHECK), 0);
    EXPECT_EQ(vxm_rig_r8(task() + 44), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 3u);
}

// The view rule's window: y + view 0x4A00 and x 0x5400 are out, 0x49FF and 0x53FF in. Out
// after having been in ends the object without award; out before never does. In view, the
// word +22 takes D4's low word: the status byte +1 below whatever high byte D4 came with.
TEST(TankView, WindowAndInViewWord) {
    struct Case {
        const char* what;
        uint16_t x, y, view;
        uint16_t in_view;      // +22 before
        uint32_t d4;
        bool ended;
        uint16_t in_view_after;
    };
    const Case cases[] = {
        {"y out", 0x3000, 0x4000, 0x0A00, 1, 0x8009, true, 0},
        {"y in", 0x3000, 0x3FFF, 0x0A00, 1, 0x8009, false, 0x8000},
        {"x out", 0x5400, 0x1000, 0, 1, 0x8009, true, 0},
        {"x in", 0x53FF, 0x1000, 0, 1, 0x8009, false, 0x8000},
        {"out, never in", 0x5400, 0x1000, 0, 0, 0x8009, false, 0},
        {"in with D4 0x1234xx00", 0x3000, 0x1000, 0, 0, 0x12345600, false, 0x5600},
        {"in with a D4 low word of 0", 0x3000, 0x1000, 0, 0, 0xFFFF0000, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(holding(0x05));
        quiet(0x05);
        vxm_rig_w16(task() + 22, c.in_view);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w16(part() + 8, c.y);
        enemy_view(c.view, 0);
        EnemyPass p = enemy_pass(SLOT, c.d4);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status == 0, c.ended);
        EXPECT_EQ(calls_of(p, TASK_END), c.ended ? 1 : 0);
        if (c.ended) continue;
        EXPECT_EQ(vxm_rig_r16(task() + 22), c.in_view_after);
    }
    // A D4 low word of 0 never counts: the tank that was "in view" so leaves unharmed.
    start(holding(0x05));
    quiet(0x05);
    vxm_rig_w16(task() + 22, 0);
    enemy_pass(SLOT, 0x00000000);
    vxm_rig_w16(part() + 6, 0x5400);
    EnemyPass p = enemy_pass(SLOT, 0x00000000);
    EXPECT_NE(p.status, 0u);
}

// Exploding: straight into rc_obj_explode_step with D4.b = byte +1; MOVE.B 12, BPL.S 8,
// JMP 12.
TEST(TankUpdate, ExplodingGoesToTheStep) {
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        start(holding(0x05, b));
        quiet(0x05);
        vxm_rig_w8(part() + 1, 0x83);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* e = first_call(p, EXPLODE_STEP);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->d[4] & 0xFF, 0x83u);
        EXPECT_EQ(calls_of(p, SCRIPT_RUN), 0);
        EXPECT_EQ(own(p, b ? UPDATE_B : UPDATE_A, {EXPLODE_STEP}), 32u);
    }
}

// One pass's cycles by path, worked out from the instruction times:
// - quiet, tank A: entry 42 (MOVE.B 12, BPL.S 10, JSR 20), view 90, MOVE.W 12, no hit 22,
//   colour 16, hull picture 116, hull sprite 160, TST.W and BNE.S 22, turret overlay 32,
//   TST.W and BNE.W 28, aim countdown 38, fire heading 48, fire countdown 26, overlay
//   sprite 168, RTS 16 = 836;
// - tank B adds the priority tests and the BRA.S past the staged hull, 50: 886; its
//   priority variant draws both into list A: hull 174 (not 160) and overlay 206 (not
//   184): 872;
// - damage, even pass (tank A): to the hull sprite 458, TST.W and BNE.S 20, BTST 20,
//   BEQ.W 10, RTS 16 = 524; odd pass: BEQ.W 12, ADDQ 16, CMPI 16, BNE.S 10, two MOVE.W
//   16, BRA.W 10, overlay sprite and RTS 184: 762;
// - aim and fire, tank A: aim 146 (BCC.S 8, reload 20, target 64, two JSR 40, two MOVE.B
//   24) and fire 122 (BCC.S 8, reload 20, JSR 20, BCS.S 8, MOVE.W 12, MOVE.L 16, ADD.L
//   20, MOVEQ 8, JSR 20) more than quiet: 1104; tank B: aim 142 (a MOVE.B #3 of 16) and
//   fire 166 (BTST 12, BEQ.S 8, word muzzle 36, MOVE.L #12): 1194.
TEST(TankUpdate, CyclesByPath) {
    struct Case {
        const char* what;
        bool b;
        uint8_t priority;
        uint16_t breaks;
        uint16_t frame;
        bool aim_fire;
        uint64_t cycles;
    };
    const Case cases[] = {
        {"quiet A", false, 0, 2, 0, false, 836},
        {"quiet A odd", false, 0, 2, 1, false, 836},
        {"quiet B", true, 0, 2, 0, false, 886},
        {"quiet B priority", true, 1, 2, 0, false, 872},
        {"damage even", false, 0, 0, 0, false, 524},
        {"damage odd", false, 0, 0, 1, false, 762},
        {"aim and fire A", false, 0, 2, 0, true, 1104},
        {"aim and fire B", true, 0, 2, 0, true, 1194},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = holding(0x05, c.b);
        s.priority = c.priority;
        s.breaks = c.breaks;
        start(s);
        quiet(0x05);
        vxm_rig_w16(w_frame_count, c.frame);
        if (c.aim_fire) {
            vxm_rig_w8(task() + 44, 0);
            vxm_rig_w8(task() + 24, 0);
        }
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(own(p, c.b ? UPDATE_B : UPDATE_A), c.cycles);
        EXPECT_TRUE(own_check_points(p).empty());
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{c.b ? 0x010ED8u : 0x010B82u});
        if (c.aim_fire) {
            EXPECT_EQ(enemy_returns(p, DIR_TO_OBJ), std::vector<uint32_t>{c.b ? 0x011036u : 0x010CB6u});
            EXPECT_EQ(enemy_returns(p, TURN_STEP), std::vector<uint32_t>{c.b ? 0x011040u : 0x010CC0u});
        }
    }
}

// Tank B's priority variant: both sprites into staging list A in 1/64 pixel, the hull as
// rc_staging_a_add_obj puts a part there, the overlay not shifted; nothing in the list.
TEST(TankDraw, PriorityVariantIntoStagingListA) {
    Start s = holding(0x05, true);
    s.priority = 1;
    start(s);
    quiet(0x05);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(p.sprites.empty());
    ASSERT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(words(p.staging_a[0], 8), (std::vector<uint16_t>{0x8000, 0x3420, 0x90C8, 0x3000, 0x1000, 0x0202,
                                                                 0xFC00, 0xFC00}));
    EXPECT_EQ(words(p.staging_a[1], 8), (std::vector<uint16_t>{0x8000, 0x3420, 0x9144, 0x2C00, 0x0C00, 0x0202, 0, 0}));
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), STAGING_A + 32);
    EXPECT_EQ(vxm_rig_r16(STAGING_A + 32), 0u);

    // Without its turret it draws the damage animation there too, on odd passes.
    s.breaks = 0;
    start(s);
    quiet(0x05);
    vxm_rig_w32(task() + 32, 0x1F2040C0);
    for (uint16_t frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        vxm_rig_w16(w_frame_count, frame);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_TRUE(q.sprites.empty());
        ASSERT_EQ(q.staging_a.size(), frame ? 2u : 1u);
        if (frame) {
            EXPECT_EQ(words(q.staging_a[1], 8),
                      (std::vector<uint16_t>{0x8000, 0x1F20, 0x40C4, 0x2F80, 0x0D00, 0x0202, 0, 0}));
        }
    }
}

// A full list takes nothing: the pointer stays and the cycles are those of a pass with
// room. The sprite list at its bank's end (tank A) and staging list A at its last slot
// (tank B's priority variant).
TEST(TankDraw, FullListsTakeNothing) {
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        Start s = holding(0x05, b);
        s.priority = b ? 1 : 0;
        start(s);
        quiet(0x05);
        const uint32_t ptr_word = b ? w_stage_ptr_a : w_sprite_ptr;
        const uint32_t full = b ? STAGING_A + 0x1FF0 : ENEMY_SPRITE_BANK + 0x4000;
        uint64_t cycles[2];
        for (int f = 0; f < 2; ++f) {
            const uint32_t at = f ? full : (b ? STAGING_A : ENEMY_SPRITE_BANK);
            for (uint32_t i = 0; i < 40; i += 2) vxm_rig_w16(at + i, 0x5A5A);
            CPU.a[5] = task();
            CPU.a[6] = part();
            CPU.d[4] = 0x8009;
            vxm_rig_w32(ptr_word, at);
            vxm_rig_w16(w_frame_count, 0);
            const uint64_t before = CPU.cycles;
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_rig_call(b ? UPDATE_B : UPDATE_A), 0);
            cycles[f] = CPU.cycles - before - vxm_rig_entry_cycles(SCRIPT_RUN);
            vxm_rig_trace_entries(false);
            if (f) {
                EXPECT_EQ(vxm_rig_r32(ptr_word), full);
                for (uint32_t i = 0; i < 40; i += 2) {
                    EXPECT_EQ(vxm_rig_r16(full + i), 0x5A5Au) << i;
                }
            } else {
                EXPECT_EQ(vxm_rig_r32(ptr_word), at + 32);
            }
        }
        EXPECT_EQ(cycles[0], cycles[1]);
    }
}
