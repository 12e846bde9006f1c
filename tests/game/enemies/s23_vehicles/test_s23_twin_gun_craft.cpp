// The twin-gun craft (type 3) and the spinner (type 4), pass by pass through the generic
// object task: the inits, the path and the straight flight after a stand, the homing
// steps, the facings' pictures and flips, the volleys from the facings' muzzle pairs,
// the circle, the colours, blinks and hits, the kills and the cycles of each path.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_craft_run.h"
#include "support/game_rig.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23f;

namespace {

// Both players absent: the homing and the aim leave the heading alone.
Start alone(int type) {
    Start s = of_type(type);
    s.player = false;
    return s;
}

// The two bullets a pass fired: D0 (type), D1 (direction), D2 (position) and D3 at each
// call, and the calls' return addresses.
struct Volley {
    std::vector<uint32_t> d0, d1, d2, d3, returns;
};
Volley volley(const EnemyPass& p) {
    Volley v;
    for (const VxmRigCall& c : enemy_calls(p, BULLET_FIRE)) {
        v.d0.push_back(c.d[0]);
        v.d1.push_back(c.d[1] & 0xFFFF);
        v.d2.push_back(c.d[2]);
        v.d3.push_back(c.d[3]);
        v.returns.push_back(c.ret);
    }
    return v;
}
// Muzzle n of the fixture's tables added to (x, y), dy negated when `mirrored`.
uint32_t muzzle_at(uint32_t n, uint16_t x, uint16_t y, bool mirrored) {
    const int16_t dy = mirrored ? (int16_t)-enemy_muzzle_dy(n) : enemy_muzzle_dy(n);
    return (uint32_t)(uint16_t)(x + enemy_muzzle_dx(n)) << 16 | (uint16_t)(y + dy);
}

}  // namespace

// Type 3's init: the template with its speed raised by the random byte, the volley count
// 0x20 and a reload of 0x50 less the rank's low byte, the homing count 0 and reload 8,
// the script not yet stood; the heading aimed; the path's start as its continuation.
TEST(CraftInit, TemplateCountsSpeedAndAim) {
    for (uint16_t level : {0, 0x3F}) {
        SCOPED_TRACE(level);
        Start s = of_type(3);
        s.level = level;
        EnemyPass p = start(s);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9180u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x3Au);
        EXPECT_EQ(vxm_rig_r16(part() + 24), 3u);
        EXPECT_EQ(vxm_rig_r8(part() + 26), 0x18u + SPEED_RANDOM);
        EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x20u);
        EXPECT_EQ(vxm_rig_r8(task() + 25), 0x50u - level);
        EXPECT_EQ(vxm_rig_r8(task() + 26), 0u);
        EXPECT_EQ(vxm_rig_r8(task() + 27), 8u);
        EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
        EXPECT_EQ(enemy_returns(p, RANDOM64), std::vector<uint32_t>{0x011148});
        EXPECT_EQ(enemy_returns(p, AIM), std::vector<uint32_t>{0x011152});
        expect_setup(p, CRAFT3_TEMPLATE, INIT3, 0x011132);
        EXPECT_EQ(calls_of(p, PATH_START), 1);
        EXPECT_TRUE(p.sprites.empty());
        // LEA 8, JSR 20, two MOVE.L #imm 24, JSR 20, ADD.B 16, JSR 20, MOVE.W abs 16,
        // SUB.B 16, JMP 12.
        EXPECT_EQ(own_cycles(p, INIT3, {PATH_START}), 176u);
    }
}

// The aim: with player 1 far to the right, the init turns the craft from its template
// heading toward it.
TEST(CraftInit, AimsAtThePlayer) {
    EnemyPass p = start(alone(3));
    const uint8_t unaimed = (uint8_t)vxm_rig_r8(part() + 27);
    EXPECT_EQ(unaimed, 0x20u);
    Start s = of_type(3);
    s.position = 0x10002000;
    start(s);
    EXPECT_NE(vxm_rig_r8(part() + 27), unaimed);
}

// A step toward the target player on the first update and on every ninth after it.
TEST(CraftHoming, FirstPassThenEveryNinth) {
    start(of_type(3));
    std::vector<int> homed;
    for (int pass = 1; pass <= 30; ++pass) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (calls_of(p, HOME)) {
            homed.push_back(pass);
            EXPECT_EQ(enemy_returns(p, HOME), std::vector<uint32_t>{0x011226});
        }
    }
    EXPECT_EQ(homed, (std::vector<int>{1, 10, 19, 28}));
}

// The facing on a homing pass: dir + 2 to the nearest of 16 steps, kept in the facing
// word; the steps above 0x20 are drawn as their mirror image with flip y.
TEST(CraftFacing, StepPictureAndFlip) {
    struct Case {
        uint8_t dir;
        uint16_t facing, code;
        uint8_t flips;   // byte +3, 0x3C before
    } const cases[] = {
        {0x3F, 0x00, 0x9180, 0x30}, {0x21, 0x20, 0x91A0, 0x30}, {0x24, 0x24, 0x919C, 0x34},
        {0x10, 0x10, 0x9190, 0x30}, {0x3D, 0x3C, 0x9184, 0x34}, {0x1E, 0x20, 0x91A0, 0x30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        start(alone(3));
        vxm_rig_w16(task() + 28, 1);          // flying straight on: the script leaves dir alone
        vxm_rig_w8(part() + 27, c.dir);
        vxm_rig_w8(part() + 3, 0x3C);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(calls_of(p, HOME), 1);
        EXPECT_EQ(vxm_rig_r16(part() + 28), c.facing);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.flips);
    }
}

// The volley: on update 32, then every 0x50 less the rank; two bullets of type 0 along
// the facing word from the facing's pair of muzzles (the mirrored facings: their mirror
// image's pair with dy negated), D3 0.
TEST(CraftVolley, CountdownAndReload) {
    for (uint16_t level : {0, 0x3F}) {
        SCOPED_TRACE(level);
        Start s = alone(3);
        s.level = level;
        start(s);
        vxm_rig_w8(part() + 26, 0);   // standing in view
        std::vector<int> fired;
        for (int pass = 1; pass <= 32 + 0x50 + 2; ++pass) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            const int n = calls_of(p, BULLET_FIRE);
            if (n) {
                fired.push_back(pass);
                EXPECT_EQ(n, 2);
            }
        }
        std::vector<int> want;
        for (int pass = 32; pass <= 32 + 0x50 + 2; pass += 0x50 - level) want.push_back(pass);
        EXPECT_EQ(fired, want);
    }
}

TEST(CraftVolley, MuzzlePairsByFacing) {
    struct Case {
        uint16_t facing;
        uint32_t entry;
        bool mirrored;
    } const cases[] = {{0x00, 0, false}, {0x10, 4, false}, {0x20, 8, false}, {0x24, 7, true}, {0x3C, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        start(alone(3));
        vxm_rig_w8(part() + 26, 0);
        vxm_rig_w8(task() + 24, 2);          // the volley on the second update
        enemy_pass(SLOT);                     // the homing pass
        vxm_rig_w16(part() + 28, c.facing);
        const uint16_t x = (uint16_t)vxm_rig_r16(part() + 6), y = (uint16_t)vxm_rig_r16(part() + 8);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        Volley v = volley(p);
        EXPECT_EQ(v.d0, (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(v.d1, (std::vector<uint32_t>{c.facing, c.facing}));
        EXPECT_EQ(v.d2, (std::vector<uint32_t>{muzzle_at(2 * c.entry, x, y, c.mirrored),
                                               muzzle_at(2 * c.entry + 1, x, y, c.mirrored)}));
        EXPECT_EQ(v.d3, (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(v.returns, (std::vector<uint32_t>{0x0112A8, 0x0112BC}));
        EXPECT_EQ(enemy_returns(p, WINDOW_TEST), std::vector<uint32_t>{0x011266});
        EXPECT_EQ(vxm_rig_r8(task() + 24), 0x50u);
        EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x0112C2});
        EXPECT_EQ(calls_of(p, SHADOW), 1);
        // A straight pass with nothing due (292, CraftCycles) and the volley: BNE.S 8,
        // MOVE.B 20, JSR 20, BCS.S 8, MOVE.W 12, MOVE.W 4, ADD.W 4, CMPI.W 8, BLS.S 10 and
        // two MOVE.L 18 (mirrored: BLS.S 8, NEG.B 4, ANDI.W 8, two NEG.W 4, BRA.S 10),
        // then 60 and 56 for the two bullets, less the skipped BNE.S 10.
        EXPECT_EQ(own_cycles(p, UPDATE3, {SHADOW}), c.mirrored ? 556u : 528u);
    }
}

// Outside the visible window the count runs out all the same and nothing is fired.
TEST(CraftVolley, NoneOutsideTheWindow) {
    Start s = alone(3);
    s.position = 0x30007000;
    start(s);
    vxm_rig_w8(task() + 24, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(p.status, 0x8000u | SLOT);
    EXPECT_EQ(calls_of(p, WINDOW_TEST), 1);
    EXPECT_EQ(calls_of(p, BULLET_FIRE), 0);
    EXPECT_EQ(vxm_rig_r8(task() + 24), 0x50u);
    EXPECT_EQ(calls_of(p, STAGING_B), 1);
}

// The path: the script drives the craft until it stands; a stand's direction byte 0x47
// becomes heading 7 on that pass (the script's motion), and from the next pass the craft
// flies straight on by its own move.
TEST(CraftPath, StandSendsItStraightOn) {
    Start s = alone(3);
    s.script = {0x47, 0x00};
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x0111AE});
    EXPECT_EQ(calls_of(p, OBJ_MOVE), 0);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 7u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 1u);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(q, SCRIPT_RUN), 0);
    EXPECT_EQ(enemy_returns(q, OBJ_MOVE), std::vector<uint32_t>{0x0111A6});
    EXPECT_EQ(vxm_rig_r8(part() + 27), 7u);
}

// A script still driving leaves the heading as it gives it.
TEST(CraftPath, DrivingScriptKeepsItsHeading) {
    Start s = alone(3);
    s.script = enemy_script_then_stand(0x10, 0x12, 5, 0x40);
    start(s);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(calls_of(p, SCRIPT_RUN), 1);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x12u);
    EXPECT_EQ(vxm_rig_r16(task() + 28), 0u);
}

// The view rule: once in view, a pass outside the ground window ends the task undrawn.
TEST(CraftView, LeavingTheViewEnds) {
    start(alone(3));
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    EXPECT_EQ(enemy_returns(p, GROUND_TEST), std::vector<uint32_t>{0x0111C8});
    vxm_rig_w16(part() + 8, 0x7000);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(calls_of(q, TASK_END), 1);
    EXPECT_EQ(calls_of(q, STAGING_B), 0);
}

// A frozen pass: colour 0x3A, no motion, no homing, no volley, the hit bits kept, the
// part drawn with its shadow.
TEST(CraftFrozen, ColoursAndDrawsOnly) {
    start(alone(3));
    vxm_rig_w8(task() + 24, 1);
    vxm_rig_w8(part() + 2, 0x11);
    enemy_hit(part(), 0x10, 1);
    enemy_motion_freeze(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x3Au);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0x10u);
    for (uint32_t a : {OBJ_MOVE, SCRIPT_RUN, GROUND_TEST, HOME, WINDOW_TEST, BULLET_FIRE, KILL_AWARD})
        EXPECT_EQ(calls_of(p, a), 0) << a;
    EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 0u);
    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x0112C2});
    EXPECT_EQ(calls_of(p, SHADOW), 1);
    EXPECT_EQ(own_cycles(p, UPDATE3, {SHADOW}), 122u);
    // Unfrozen, the waiting hit is taken.
    enemy_motion_freeze(0);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(q, KILL_AWARD), 1);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
}

// Hits: the award's D0 XOR 0x28 as the colour (0x29 for a player's shot), the hit bits
// taken; the kill: the chain award 0x20 with the hit's bits, then the explosion.
TEST(CraftHits, ColourThenKill) {
    start(alone(3));
    enemy_pass(SLOT);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x0111EC});
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
    EXPECT_EQ(calls_of(p, KILL_CHAIN), 0);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 2u);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x3Au);

    enemy_hit(part(), 0x08, 3);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(k, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x20u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(chain[0].ret, 0x0111FEu);
    EXPECT_EQ(calls_of(k, CLEAR_ALL), 1);
    EXPECT_EQ(calls_of(k, BULLET_FIRE), 0);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    // From here each pass is one explosion step: MOVE.B 12, BPL.S 8, JMP 12.
    EnemyPass e = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(e, EXPLODE_STEP), 1);
    EXPECT_EQ(calls_of(e, GROUND_TEST), 0);
    EXPECT_EQ(own_cycles(e, UPDATE3, {EXPLODE_STEP}), 32u);
}

// The cycles of the plain paths in view: the script's stand (344), flying straight on
// with nothing due (292: MOVE.B 12, BPL.S 10, TST.W 16, BNE.S 8, TST.W 12, BEQ.S 8,
// JSR 20, BRA.S 10, JSR 20, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10, MOVEQ 4,
// MOVE.B 12, TST.W 16, BNE.W 12, SUBQ.B 16, BCC.S 10, SUBQ.B 16, BNE.S 10, JSR 20,
// JMP 12) and with the homing step (+132, mirrored +162).
TEST(CraftCycles, PlainPaths) {
    start(alone(3));
    vxm_rig_w8(task() + 26, 1);          // no homing on the first update
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(calls_of(p, HOME), 0);
    EXPECT_EQ(own_cycles(p, UPDATE3, {SHADOW}), 344u);
    vxm_rig_w8(task() + 26, 1);
    EnemyPass s = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(s, UPDATE3, {SHADOW}), 292u);
    vxm_rig_w8(task() + 26, 0);
    vxm_rig_w8(part() + 27, 0x10);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(calls_of(q, HOME), 1);
    EXPECT_EQ(own_cycles(q, UPDATE3, {SHADOW}), 292u + 132u);
    vxm_rig_w8(part() + 27, 0x30);
    vxm_rig_w8(task() + 26, 0);
    EnemyPass r = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(r, UPDATE3, {SHADOW}), 292u + 162u);
    EXPECT_FALSE(own_check_point(r));
}

// ---- the spinner ------------------------------------------------------------------

// Type 4's init: the template at the fixed point (0x1E00, 0x0A00) whatever the path, not
// in view, a direction step on every pass; no path started.
TEST(SpinnerInit, FixedStart) {
    Start s = of_type(4);
    s.position = 0x50003000;
    EnemyPass p = start(s);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part() + 6), 0x1E00u);
    EXPECT_EQ(vxm_rig_r16(part() + 8), 0x0A00u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x91A4u);
    EXPECT_EQ(vxm_rig_r16(part() + 24), 5u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 56), 0u);
    EXPECT_EQ(calls_of(p, PATH_START), 0);
    expect_setup(p, SPINNER_TEMPLATE, INIT4, 0x01131C);
    // LEA 8, JSR 20, CLR.W 16, MOVE.L #imm 24, CLR.W 16, RTS 16.
    EXPECT_EQ(own_cycles(p, INIT4), 100u);
}

// The circle: a move and heading + 1 on every unfrozen pass, 0x3F to 0; a frozen pass
// neither moves nor turns.
TEST(SpinnerCircle, StepPerPass) {
    start(of_type(4));
    vxm_rig_w8(part() + 27, 0x3E);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x011384});
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x3Fu);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x00u);
    enemy_motion_freeze(1);
    EnemyPass f = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(f, OBJ_MOVE), 0);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x00u);
    enemy_motion_freeze(0);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x01u);
}

// The picture by facing (0x91A4 + step, mirrored above 0x20) and a volley on each odd
// pass: w_frame_count bit 0 before the pass.
TEST(SpinnerVolley, OddPassesAndPicture) {
    start(of_type(4));
    vxm_rig_w8(part() + 27, 0x1F);
    vxm_rig_w16(w_frame_count, 3);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 0x20u);
    EXPECT_EQ(vxm_rig_r16(part() + 28), 0x20u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x91C4u);
    Volley v = volley(p);
    EXPECT_EQ(v.d1, (std::vector<uint32_t>{0x20, 0x20}));
    EXPECT_EQ(v.returns, (std::vector<uint32_t>{0x011488, 0x01149C}));
    EXPECT_EQ(enemy_returns(p, WINDOW_TEST), std::vector<uint32_t>{0x011446});
    EXPECT_EQ(enemy_returns(p, STAGING_B), std::vector<uint32_t>{0x0114A2});
    EXPECT_EQ(enemy_returns(p, GROUND_TEST), std::vector<uint32_t>{0x0113A0});
    const uint16_t x = (uint16_t)vxm_rig_r16(part() + 6), y = (uint16_t)vxm_rig_r16(part() + 8);
    EXPECT_EQ(v.d2, (std::vector<uint32_t>{muzzle_at(16, x, y, false), muzzle_at(17, x, y, false)}));
    vxm_rig_w8(part() + 27, 0x23);
    EnemyPass q = enemy_pass(SLOT);   // w_frame_count 4
    EXPECT_EQ(calls_of(q, BULLET_FIRE), 0);
    EXPECT_EQ(calls_of(q, WINDOW_TEST), 0);
    EXPECT_EQ(vxm_rig_r16(part() + 28), 0x24u);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x91A4u + 0x1Cu);
    EXPECT_EQ(vxm_rig_r8(part() + 3) & 0x0C, 0x04u);
}

// The colours: 0x3B; a hit flashes XOR 0x29 from the colour it has (a blink's 0 counting
// as 0x3B); below 0x80 hit points colour 0 on the passes whose w_frame_count has bits
// 1-3 clear.
TEST(SpinnerColours, FlashesAndBlinks) {
    struct Case {
        uint8_t colour;
        uint16_t hp;
        uint16_t frame;
        bool hit;
        uint8_t want;
    } const cases[] = {
        {0x3B, 5, 2, false, 0x3B}, {0x3B, 5, 2, true, 0x12}, {0x12, 5, 2, true, 0x3B},
        {0x00, 5, 2, true, 0x12},  {0x3B, 0x7F, 0x10, false, 0x00}, {0x3B, 0x7F, 0x11, false, 0x00},
        {0x3B, 0x7F, 0x12, false, 0x3B}, {0x3B, 0x80, 0x10, false, 0x3B}, {0x3B, 0x7F, 0x18, false, 0x3B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.colour << " " << c.hp << " " << c.frame << " " << c.hit);
        start(of_type(4));
        vxm_rig_w8(part() + 2, c.colour);
        vxm_rig_w16(part() + 24, c.hp);
        if (c.hit) enemy_hit(part(), 0x10, 0);
        vxm_rig_w16(w_frame_count, c.frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.want);
        if (c.hit) {
            EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{0x0113C4});
        }
    }
}

// The kill: the chain award 0x20, the explosion; a frozen pass keeps its hit bits.
TEST(SpinnerHits, KillAndFrozenWait) {
    start(of_type(4));
    enemy_motion_freeze(1);
    enemy_hit(part(), 0x10, 6);
    EnemyPass f = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(f, KILL_AWARD), 0);
    EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0x10u);
    EXPECT_EQ(calls_of(f, STAGING_B), 1);
    enemy_motion_freeze(0);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(k, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x20u);
    EXPECT_EQ(chain[0].ret, 0x0113DEu);
    EXPECT_EQ(calls_of(k, CLEAR_ALL), 1);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
    EnemyPass e = enemy_pass(SLOT);
    EXPECT_EQ(calls_of(e, EXPLODE_STEP), 1);
    EXPECT_EQ(own_cycles(e, UPDATE4, {EXPLODE_STEP}), 32u);
}

// The cycles of an unfrozen pass in view with no hit, below 0x80 hit points off the
// blink, the direction stepped and an unmirrored facing: 468 on an even pass, and with
// the volley on an odd one 684 (BEQ.S 8 for 10, then the craft's volley from its window
// test on, 218).
TEST(SpinnerCycles, EvenAndOddPasses) {
    for (uint16_t frame : {2, 3}) {
        SCOPED_TRACE(frame);
        start(of_type(4));
        vxm_rig_w16(w_frame_count, frame);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(vxm_rig_r16(part() + 28), 0u);
        EXPECT_EQ(calls_of(p, BULLET_FIRE), frame & 1 ? 2 : 0);
        EXPECT_EQ(own_cycles(p, UPDATE4, {SHADOW}), frame & 1 ? 684u : 468u);
        EXPECT_FALSE(own_check_point(p));
    }
}

// Leaving the view after being in it ends the spinner.
TEST(SpinnerView, LeavingEnds) {
    start(of_type(4));
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part() + 8, 0x7000);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(calls_of(q, TASK_END), 1);
}

// Every entry of the four types is a translated routine that the dispatch finds.
TEST(CraftEntries, EightEntriesDispatch) {
    for (uint32_t a : {INIT3, UPDATE3, INIT4, UPDATE4, INIT5, UPDATE5, INIT6, UPDATE6}) {
        SCOPED_TRACE(a);
        EXPECT_NE(vxm_routine_lookup(a), nullptr);
    }
}
