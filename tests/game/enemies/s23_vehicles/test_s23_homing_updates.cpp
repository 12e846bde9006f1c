// The homing ground vehicles' updates and the turret block, pass by pass through the
// generic object task: the aim fold and picture, the timed shot from the muzzle, the
// drawing with the overlay and the shadow, turning, freezing, hits, destruction, the
// view rule and type 8's switch from its script to driving.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23;

namespace {

// After the init: no turning left (type 7 goes straight to the shot), the shot
// countdown far off, heading `dir`, even pass next.
void quiet(uint8_t dir) {
    vxm_rig_w16(task() + 40, 0);
    vxm_rig_w8(task() + 24, 0x40);
    vxm_rig_w8(part() + 27, dir);
    vxm_rig_w16(w_frame_count, 0);
}

}  // namespace

// The folded heading through type 8 (no turning left: it folds dir.b as it stands, or
// as its stand script gives it): aim step, picture, flips (flip x always cleared) and
// the shadow's code.
TEST(TurretFold, HeadingToAimStepPictureAndFlip) {
    struct Case {
        const char* what;
        uint8_t dir;
        bool stand_script;    // the heading from the script's stand, outside the view
        uint16_t step, code;
        uint8_t flips;        // byte +3, 0x3C before
    };
    const Case cases[] = {
        {"0x20 unflipped", 0x20, false, 0x20, 0x9210, 0x30},
        {"0x21 mirrored", 0x21, false, 0x1C, 0x9207, 0x34},
        {"0x00", 0x00, false, 0x00, 0x91C8, 0x30},
        {"0x3F", 0x3F, false, 0x00, 0x91C8, 0x34},
        {"0x13", 0x13, false, 0x10, 0x91EC, 0x30},
        {"stand 0x40", 0x40, true, 0x00, 0x91C8, 0x34},
        {"stand 0x47, no clamp", 0x47, true, 0x38, 0x9246, 0x34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = type8();
        if (c.stand_script) {
            s.position = 0x30006400;   // y 0x5A00: outside the ground window, never in view
            s.script = {c.dir, 0x00};
        }
        start(s);
        quiet(c.dir);
        vxm_rig_w16(task() + 28, c.stand_script ? 0 : 1);   // script mode or driving
        vxm_rig_w8(part() + 3, 0x3C);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 27), c.dir);
        EXPECT_EQ(vxm_rig_r16(part() + 28), c.step);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code);
        EXPECT_EQ(vxm_rig_r8(part() + 3), c.flips);
        EXPECT_EQ(calls_of(p, c.stand_script ? SCRIPT_RUN : OBJ_MOVE), 1);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.stand_script ? 0u : 1u);
        const VxmRigCall* sh = first_call(p, SHADOW);
        ASSERT_NE(sh, nullptr);
        EXPECT_EQ(sh->d[2] & 0xFFFF, 0x9381u + c.step);
        EXPECT_EQ(sh->d[1] & 0xFFFF, 0x3F00u + c.flips);
    }
}

// fire_reload r: a try every r passes, r = 0 every 256th.
TEST(TurretShot, ReloadSpacing) {
    struct Case {
        uint8_t reload;
        int passes;
        std::vector<int> tries;
    };
    const Case cases[] = {{1, 4, {1, 2, 3, 4}}, {3, 7, {1, 4, 7}}, {0, 258, {1, 257}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reload);
        start({});
        quiet(0x05);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w8(task() + 25, c.reload);
        std::vector<int> tries;
        for (int i = 1; i <= c.passes; ++i) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if (calls_of(p, WINDOW_TEST)) tries.push_back(i);
        }
        EXPECT_EQ(tries, c.tries);
    }
}

// A try outside the visible window, frozen or with no player reloads and fires nothing.
TEST(TurretShot, NoShotButReload) {
    struct Case {
        const char* what;
        uint16_t x;
        bool frozen, player;
        bool dir_asked;
    };
    const Case cases[] = {
        {"outside the window", 0x1000, false, true, false},
        {"no player", 0x3000, false, false, true},
        {"frozen", 0x3000, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start({});
        quiet(0x05);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w8(task() + 25, 7);
        vxm_rig_w16(part() + 6, c.x);
        if (!c.player) enemy_player_absent(0);
        vxm_rig_trace_entries(true);
        if (c.frozen) {
            // Both updates test the freeze before they reach the block: entered itself.
            vxm_rig_w16(w_motion_freeze, 1);
            CPU.a[5] = task();
            CPU.a[6] = part();
            ASSERT_EQ(vxm_rig_call(SHOT), 0);
            EXPECT_EQ(vxm_rig_entry_calls(WINDOW_TEST), 1);
            EXPECT_EQ(vxm_rig_entry_calls(DIR), 0);
            EXPECT_EQ(vxm_rig_entry_calls(BULLET_FIRE), 0);
            EXPECT_EQ(vxm_rig_entry_calls(SHADOW), 1);
        } else {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(calls_of(p, DIR), c.dir_asked ? 1 : 0);
            EXPECT_EQ(calls_of(p, BULLET_FIRE), 0);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 24), 7u);
    }
}

// The shot: bullet type 0 at speed offset +4, no parent, at the exact direction to the
// player, from the position plus entry s/4 of the muzzle table, dy negated under flip y.
TEST(TurretShot, FromTheMuzzleAtThePlayer) {
    struct Case {
        uint16_t step;
        bool flip;
        uint32_t d2;
    };
    const Case cases[] = {
        {0x00, false, 0x31400CF0},   // (0x3000 + 0x140, 0x1000 - 0x310)
        {0x14, true, 0x31E013B0},    // entry 5: dx 0x1E0, dy -0x3B0 negated
        {0x20, false, 0x32400BF0},   // entry 8: dx 0x240, dy -0x410
        {0x20, true, 0x32401410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.flip);
        start({});
        quiet(0x05);
        vxm_rig_w8(task() + 24, 1);
        vxm_rig_w16(part() + 28, c.step);
        vxm_rig_w8(part() + 3, c.flip ? 0x34 : 0x30);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* f = first_call(p, BULLET_FIRE);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->d[0], 0x00040000u);
        EXPECT_EQ(f->d[3], 0u);
        EXPECT_EQ(f->d[1] & 0xFFFF, enemy_angle(0, 0));   // the player straight along +y
        EXPECT_EQ(f->d[2], c.d2);
        EXPECT_EQ(f->ret, 0x0118BCu);
        EXPECT_EQ(enemy_returns(p, WINDOW_TEST), std::vector<uint32_t>{0x01187C});
        EXPECT_EQ(enemy_returns(p, DIR), std::vector<uint32_t>{0x01188C});
    }
}

// Every pass: the part into list B, then the shadow; on odd passes the overlay between.
TEST(TurretDraw, PartOverlayAndShadow) {
    for (int odd = 0; odd < 2; ++odd) {
        SCOPED_TRACE(odd);
        start({});
        quiet(0x05);
        vxm_rig_w16(part() + 28, 0x0C);
        vxm_rig_w8(part() + 3, 0x34);
        vxm_rig_w16(w_frame_count, (uint32_t)odd);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_b.size(), odd ? 2u : 1u);
        const uint16_t part_entry[8] = {0x8000, 0x2434, 0x9000, 0x3000, 0x1000, 0x0303, 0xFA00, 0xFA00};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], part_entry[i]) << i;
        if (odd) {
            const uint16_t overlay[8] = {0x8000, 0x2F30, 0x935D, 0x2A00, 0x0A00, 0x0303, 0, 0};
            for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[1].w[i], overlay[i]) << i;
        }
        EXPECT_EQ(vxm_rig_r16(task() + 32), odd ? 0x9366u : 0x935Du);
        std::vector<uint32_t> order;
        for (const VxmRigCall& c : p.calls)
            if (c.address == STAGING_OBJ || c.address == STAGING_REGS || c.address == SHADOW) order.push_back(c.address);
        const std::vector<uint32_t> expected_order =
            odd ? std::vector<uint32_t>{STAGING_OBJ, STAGING_REGS, SHADOW} : std::vector<uint32_t>{STAGING_OBJ, SHADOW};
        EXPECT_EQ(order, expected_order);
        const VxmRigCall* sh = first_call(p, SHADOW);
        ASSERT_NE(sh, nullptr);
        EXPECT_EQ(sh->d[1] & 0xFFFF, 0x3F34u);
        EXPECT_EQ(sh->d[2] & 0xFFFF, 0x938Du);
        EXPECT_EQ(sh->d[3] & 0xFFFF, 0x3000u);
        EXPECT_EQ(sh->d[4] & 0xFFFF, 0x1000u);
        EXPECT_EQ(sh->d[5] & 0xFFFF, 0x0202u);
        EXPECT_EQ(enemy_returns(p, STAGING_OBJ), std::vector<uint32_t>{0x0118C2});
        EXPECT_EQ(enemy_returns(p, OVERLAY), std::vector<uint32_t>{0x0118C6});
        if (odd) { EXPECT_EQ(enemy_returns(p, STAGING_REGS), std::vector<uint32_t>{0x011938}); }
    }
}

TEST(Overlay, CodeCycle) {
    struct Case {
        uint16_t before, after;
    };
    const Case cases[] = {{0x935D, 0x9366}, {0x9366, 0x936F}, {0x936F, 0x9378},
                          {0x9378, 0x935D}, {0x9380, 0x9389}, {0xFFFA, 0x0003}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        start({});
        quiet(0x05);
        vxm_rig_w16(task() + 32, c.before);
        vxm_rig_w16(w_frame_count, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(task() + 32), c.after);
        ASSERT_EQ(p.staging_b.size(), 2u);
        EXPECT_EQ(p.staging_b[1].w[2], c.before);
        // BTST 20, BEQ.S 8, seven moves and subtractions 68, JSR 20, ADDI 8, CMPI 8,
        // BNE.S 10 (or 8 and MOVE.W 8), MOVE.W 12, RTS 16.
        EXPECT_EQ(own_cycles(p, OVERLAY), c.after == 0x935D ? 176u : 170u);
    }
    // An even pass: BTST 20, BEQ.S 10, RTS 16.
    start({});
    quiet(0x05);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(own_cycles(p, OVERLAY), 46u);
}

// Type 7 turns on the passes that find the turn countdown at 0: 3, 6, ..., 150.
TEST(HomingUpdate, TurnsEveryThirdPassFiftyTimes) {
    start({});
    vxm_rig_w8(task() + 24, 0);   // the shot countdown: 256 passes off
    std::vector<int> turns;
    for (int i = 1; i <= 160; ++i) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        if (calls_of(p, HOME)) turns.push_back(i);
    }
    std::vector<int> expected;
    for (int i = 3; i <= 150; i += 3) expected.push_back(i);
    EXPECT_EQ(turns, expected);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 0u);
}

// Frozen: only the drawing; the hit bits wait for the next pass without freeze.
TEST(HomingUpdate, FrozenPassesOnlyDraw) {
    for (int type : {7, 8}) {
        SCOPED_TRACE(type);
        start(type == 7 ? Start{} : type8());
        vxm_rig_w8(task() + 24, 1);
        enemy_hit(part(), 0x10, 1);
        vxm_rig_w16(w_motion_freeze, 1);
        vxm_rig_w16(w_frame_count, 0);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0x10u);
        EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 26), 2u);
        EXPECT_EQ(calls_of(p, KILL_AWARD) + calls_of(p, OBJ_MOVE) + calls_of(p, SCRIPT_RUN) + calls_of(p, GROUND_TEST), 0);
        EXPECT_EQ(p.staging_b.size(), 1u);
        EXPECT_EQ(calls_of(p, SHADOW), 1);
        const std::vector<uint32_t> frozen_points = type == 7 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x0119D0};
        EXPECT_EQ(own_check_points(p), frozen_points);
        vxm_rig_w16(w_motion_freeze, 0);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_EQ(calls_of(q, KILL_AWARD), 1);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x37u);
    }
}

// The colour byte: 0x24, or the award's D0 (1 after a player's plain hit) XOR 0x36.
TEST(HomingUpdate, ColourAfterHits) {
    struct Case {
        const char* what;
        uint32_t bits, damage;
        uint8_t colour;
    };
    const Case cases[] = {
        {"no hit", 0, 0, 0x24},
        {"player 1, hp 0 lives", 0x10, 3, 0x37},
        {"player 2", 0x08, 1, 0x37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start({});
        quiet(0x05);
        vxm_rig_w8(part() + 2, 0x11);
        if (c.bits) enemy_hit(part(), c.bits, c.damage);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 2), c.colour);
        EXPECT_EQ(p.status & 0x8000, 0x8000u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0u);
        EXPECT_EQ(calls_of(p, KILL_CHAIN), 0);
        if (c.bits) {
            EXPECT_EQ(first_call(p, KILL_AWARD)->d[1] & 0xFF, c.bits);
            EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        }
    }
}

// Destroyed: the chain award of 8 for the hitting player, +16 cleared and speed + 8 when
// the part list is cleared, then the explosion (both kept by its start).
TEST(HomingUpdate, DestructionChainsAndExplodes) {
    for (int type : {7, 8}) {
        SCOPED_TRACE(type);
        start(type == 7 ? Start{} : type8());
        quiet(0x05);
        vxm_rig_w16(task() + 28, 1);
        vxm_rig_w8(part() + 26, 5);
        enemy_hit(part(), 0x10, 4);
        enemy_watch(CLEAR_ALL, part() + 16, 6);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* chain = first_call(p, KILL_CHAIN);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->d[0], 8u);
        EXPECT_EQ(chain->d[1] & 0xFF, 0x10u);
        EXPECT_EQ(chain->ret, type == 7 ? 0x011800u : 0x011A32u);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD), std::vector<uint32_t>{type == 7 ? 0x0117EEu : 0x011A20u});
        ASSERT_EQ(p.watched.size(), 6u);
        EXPECT_EQ(p.watched[0], 0u);
        EXPECT_EQ(p.watched[5] >> 8, 13u);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(vxm_rig_r8(part() + 1) & 0x80, 0x80u);
        EXPECT_EQ(calls_of(p, SHADOW), 0);
    }
}

// Leaving the ground window after being in view ends the object without award.
TEST(HomingUpdate, ViewRule) {
    struct Case {
        uint16_t y;              // with w_view_y 0x1000
        uint16_t in_view;
        bool alive;
        uint16_t in_view_after;
    };
    const Case cases[] = {{0x49FF, 1, true, 1}, {0x4A00, 1, false, 1}, {0x4A00, 0, true, 0}, {0x49FF, 0, true, 1}};
    for (int type : {7, 8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << type << " " << c.y << " " << c.in_view);
            start(type == 7 ? Start{} : type8());
            quiet(0x05);
            vxm_rig_w16(task() + 28, 1);
            vxm_rig_w16(w_view_y, 0x1000);
            vxm_rig_w16(part() + 8, c.y);
            vxm_rig_w16(task() + 22, c.in_view);
            enemy_hit(part(), 0x10, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ((p.status & 0x8000) != 0, c.alive);
            EXPECT_EQ(vxm_rig_r16(task() + 22), c.in_view_after);
            EXPECT_EQ(calls_of(p, KILL_AWARD), c.alive ? 1 : 0);
            if (!c.alive) {
                EXPECT_EQ(vxm_rig_r8(part()), 1u);   // released
                EXPECT_EQ(calls_of(p, TASK_END), 1);
            }
        }
    }
}

// Type 8 leaves its script for driving only on a stand met inside the ground window.
TEST(HomingUpdate, Type8DrivesAfterAStandInside) {
    struct Case {
        const char* what;
        uint8_t dir;
        uint32_t position;
        uint16_t path_left;
    };
    const Case cases[] = {
        {"stand 0x40 inside", 0x40, 0x30001A00, 1},
        {"stand 0x47 inside", 0x47, 0x30001A00, 1},
        {"stand outside", 0x40, 0x30006400, 0},
        {"moving inside", 0x20, 0x30001A00, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s = type8();
        s.position = c.position;
        s.script = {c.dir, 0x00};
        start(s);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(calls_of(p, SCRIPT_RUN), 1);
        EXPECT_EQ(calls_of(p, HOME), 0);
        EXPECT_EQ(vxm_rig_r16(task() + 28), c.path_left);
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.stop, 0);
        EXPECT_EQ(calls_of(q, SCRIPT_RUN), c.path_left ? 0 : 1);
        EXPECT_EQ(enemy_returns(q, c.path_left ? OBJ_MOVE : SCRIPT_RUN),
                  std::vector<uint32_t>{c.path_left ? 0x0119E0u : 0x0119E8u});
    }
}

TEST(HomingUpdate, ExplodingGoesStraightToTheStep) {
    for (int type : {7, 8}) {
        SCOPED_TRACE(type);
        start(type == 7 ? Start{} : type8());
        vxm_rig_w8(part() + 1, 0x85);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const VxmRigCall* step = first_call(p, EXPLODE_STEP);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->d[4] & 0xFF, 0x85u);
        EXPECT_EQ(calls_of(p, OBJ_MOVE) + calls_of(p, SCRIPT_RUN) + calls_of(p, GROUND_TEST), 0);
        // MOVE.B 12, BPL.S 8, JMP 12.
        EXPECT_EQ(own_cycles(p, type == 7 ? UPDATE7 : UPDATE8, {EXPLODE_STEP}), 32u);
    }
}

// One pass per path, the update's own cycles, its calls' return addresses and check
// points.
TEST(HomingUpdate, CyclesReturnsAndCheckPoints) {
    // Type 7, inside, no hit, no turn left, no shot, even pass: MOVE.B 12, BPL.S 10,
    // TST.W 16, BNE.W 12, two JSR 40, BCC.S 10, MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10,
    // MOVEQ 4, MOVE.B 12, TST.W 16, BNE.W 12, TST.W 12, BEQ.S 10, SUBQ.B 16, BNE.S 10,
    // the drawing JSR 20, BSR 18, seven moves 72, JMP 12.
    start({});
    quiet(0x05);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(own_cycles(p, UPDATE7, {SHADOW}), 352u);
    EXPECT_EQ(enemy_returns(p, OBJ_MOVE), std::vector<uint32_t>{0x0117C4});
    EXPECT_EQ(enemy_returns(p, GROUND_TEST), std::vector<uint32_t>{0x0117CA});
    EXPECT_TRUE(own_check_points(p).empty());

    // Type 7 turning and firing: as above to the turn test (194), then BEQ.S 8, SUBQ.B
    // 16, BCC.S 8, MOVE.B 20, SUBQ.W 16, MOVE.B 12, JSR 20, the fold 20 + 8 + 10, the
    // picture 62, the shot 16 + 8 + 20 + 20 + 8 + 16 + 8 + 20 + 8 + 12 + 14 + 16 + 10 +
    // 16 + 4 + 4 + 14 + 4 + 12 + 4 + 20, the drawing 122.
    start({});
    quiet(0x05);
    vxm_rig_w16(task() + 40, 1);
    vxm_rig_w8(task() + 26, 0);
    vxm_rig_w8(task() + 24, 1);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(vxm_rig_r8(part() + 27), 4u);   // one step from 5 toward the player's 1
    EXPECT_EQ(enemy_returns(q, HOME), std::vector<uint32_t>{0x01183E});
    EXPECT_EQ(calls_of(q, BULLET_FIRE), 1);
    EXPECT_EQ(own_cycles(q, UPDATE7, {SHADOW}), 770u);
    EXPECT_EQ(vxm_rig_r8(task() + 26), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 40), 0u);

    // Type 8 in script mode, never in view, standing on 0x40: MOVE.B 12, BPL.S 10, TST.W
    // 16, BNE.W 12, TST.W 12, BEQ.S 10, two JSR 40, BCC.S 8, TST.W 12, BEQ.S 10, MOVEQ 4,
    // AND.B 8, BEQ.S 10, MOVEQ 4, MOVE.B 12, TST.W 16, BNE.W 12, MOVE.B 12, TST.W 12,
    // BEQ.S 8, TST.W 12, BEQ.S 10, the fold 20 + 8 + 12 + 4 + 20, BRA.W 10. The block
    // from its picture entry: the picture 62, the countdown 16 + 10, the drawing 122.
    Start s = type8();
    s.position = 0x30006400;
    start(s);
    EnemyPass r = enemy_pass(SLOT);
    ASSERT_EQ(r.stop, 0);
    EXPECT_EQ(own_cycles(r, UPDATE8, {PICTURE}), 336u);
    EXPECT_EQ(own_cycles(r, PICTURE, {SHADOW}), 210u);
    EXPECT_EQ(own_check_points(r), std::vector<uint32_t>{0x011A92});
    EXPECT_EQ(enemy_returns(r, GROUND_TEST), std::vector<uint32_t>{0x0119EE});

    // Type 8 driving and turning: the turn-count branch down to the shot when no turn is
    // due, the fold's BLS.W when a turn leaves a heading of 0x20 or less.
    start(type8());
    quiet(0x05);
    vxm_rig_w16(task() + 28, 1);
    vxm_rig_w16(task() + 40, 1);
    vxm_rig_w8(task() + 26, 1);
    EnemyPass t = enemy_pass(SLOT);
    ASSERT_EQ(t.stop, 0);
    EXPECT_EQ(own_check_points(t), std::vector<uint32_t>{0x011A64});
    EXPECT_EQ(calls_of(t, SHOT), 1);
    EXPECT_EQ(calls_of(t, PICTURE), 0);
    EnemyPass u = enemy_pass(SLOT);
    ASSERT_EQ(u.stop, 0);
    EXPECT_EQ(enemy_returns(u, HOME), std::vector<uint32_t>{0x011A7C});
    EXPECT_EQ(own_check_points(u), std::vector<uint32_t>{0x011A86});
    EXPECT_EQ(calls_of(u, PICTURE), 1);
}
