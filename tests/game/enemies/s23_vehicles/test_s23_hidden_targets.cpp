// The hidden bonus targets (types 5 and 6), pass by pass through the generic object task:
// the inits and the revealing variant, the scroll they follow, type 5's own window, the
// reveal while a live player is level with it or the bullet-cancel object is active, the
// kills with their chain awards and bonus items, the scene end and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_craft_run.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

using namespace s23f;

namespace {

Start reveal(uint8_t variant, uint16_t stage = 0) {
    Start s = of_type(5);
    s.variant = variant;
    s.stage = stage;
    return s;
}

// Type 5's part placed in its window at (x, y) with the view at 0 and no scroll.
void place(uint16_t x, uint16_t y) {
    vxm_rig_w16(part() + 6, x);
    vxm_rig_w16(part() + 8, y);
}

}  // namespace

// Type 5's init: the template, the path's start and one frame of its script, the view
// and blink bytes cleared; the variant (byte +31) takes status 0xA042 and bonus item kind
// 1, or 7 on stage index 2; the plain target keeps the template's.
TEST(RevealInit, TemplateAndVariant) {
    struct Case {
        uint8_t variant;
        uint16_t stage;
        uint16_t status, bonus;
        uint64_t cycles;
    } const cases[] = {
        // LEA 8, three JSR 20, CLR.L 24, TST.B 12, BEQ.S 10, RTS 16.
        {0, 0, 0xA100, 3, 130},
        {0, 2, 0xA100, 3, 130},
        // BEQ.S 8, MOVE.W #,(A6) 12, MOVE.W #,d16 16, CMPI.W abs 20, BNE.S 10 (8 and
        // MOVE.W 16 on stage 2), RTS 16.
        {1, 0, 0xA042, 1, 186},
        {0x80, 1, 0xA042, 1, 186},
        {1, 2, 0xA042, 7, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.variant << " stage " << c.stage);
        EnemyPass p = start(reveal(c.variant, c.stage));
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(part()), c.status);
        EXPECT_EQ(vxm_rig_r16(part() + 28), c.bonus);
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0u);
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x011506});
        EXPECT_EQ(enemy_returns(p, SCRIPT_RUN), std::vector<uint32_t>{0x01150C});
        expect_setup(p, REVEAL_TARGET_TEMPLATE, INIT5, 0x011500);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(own_cycles(p, INIT5), c.cycles);
    }
}

// The plain target is never drawn, in view or not, level with a player or not.
TEST(RevealDraw, PlainNeverDrawn) {
    start(reveal(0));
    place(0x3000, 0x2000);
    enemy_player(0, 0x3000, 0x2000);
    vxm_rig_w16(w_bullet_cancel_obj, 1);
    for (int pass = 0; pass < 8; ++pass) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(calls_of(p, SPRITE_ADD), 0);
        EXPECT_EQ(calls_of(p, LIVE_MASK), 0);
    }
}

// The scroll: layer 1's x word (layer 0's on stage index 2) in whole pixels off x on
// every pass, frozen or not.
TEST(RevealScroll, FollowsTheLayer) {
    for (uint16_t stage : {0, 2}) {
        SCOPED_TRACE(stage);
        start(reveal(0, stage));
        place(0x3000, 0x2000);
        vxm_rig_w16(w_scroll_frac, 0x0150);
        vxm_rig_w16(w_scroll_frac + 4, 0x02F7);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 6), stage == 2 ? 0x3000u - 0x0140u : 0x3000u - 0x02C0u);
        enemy_motion_freeze(1);
        enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 6), stage == 2 ? 0x3000u - 0x0280u : 0x3000u - 0x0580u);
        enemy_motion_freeze(0);
    }
}

// The own window: x from -0x400 to 0x4FFF, y + w_view_y from -0xE00 to 0x49FF. Inside, the
// view word is set; outside, the target ends once it has been in view.
TEST(RevealWindow, EdgesAndViewRule) {
    struct Case {
        uint16_t x, y, view_y;
        bool inside;
    } const cases[] = {
        {0x4FFF, 0x2000, 0, true},  {0x5000, 0x2000, 0, false}, {0xFC00, 0x2000, 0, true},
        {0xFBFF, 0x2000, 0, false}, {0x3000, 0x49FF, 0, true},  {0x3000, 0x4A00, 0, false},
        {0x3000, 0x4000, 0x09FF, true}, {0x3000, 0x4000, 0x0A00, false}, {0x3000, 0xF200, 0, true},
        {0x3000, 0xF1FF, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y << " " << c.view_y);
        for (bool was_in_view : {false, true}) {
            start(reveal(1));
            place(c.x, c.y);
            enemy_view(c.view_y, 0);
            vxm_rig_w16(task() + 22, was_in_view);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            const bool ends = !c.inside && was_in_view;
            EXPECT_EQ(p.status, ends ? 0u : 0x8000u | SLOT);
            EXPECT_EQ(calls_of(p, TASK_END), ends ? 1 : 0);
            if (!ends) { EXPECT_EQ(vxm_rig_r16(task() + 22), c.inside || was_in_view ? 1u : 0u); }
        }
    }
}

// The reveal: a live player within 12 pixels in y (x does not count) starts 15 blink
// passes; each toggles the phase, and the pass that sets it shows the part straight into
// the sprite list with its colour toggled by 0x12. It runs on for 14 passes after the
// player has left, then the phase is cleared.
TEST(RevealBlink, LevelWithAPlayer) {
    struct Case {
        const char* what;
        bool p1, p2;
        int16_t dy1, dy2;
        bool blinks;
    } const cases[] = {
        {"player 1 0x2FF below", true, false, 0x2FF, 0, true},
        {"player 1 0x2FF above", true, false, -0x2FF, 0, true},
        {"player 1 0x300 below", true, false, 0x300, 0, false},
        {"player 1 0x300 above", true, false, -0x300, 0, false},
        {"player 2 alone", false, true, 0, 0x100, true},
        {"player 2 after player 1", true, true, 0x1000, -0x100, true},
        {"both far", true, true, 0x1000, 0x300, false},
        {"nobody", false, false, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(reveal(1));
        place(0x3000, 0x2000);
        vxm_rig_w8(part() + 2, 0x24);
        enemy_player_absent(0);
        if (c.p1) enemy_player(0, 0x0100, (uint16_t)(0x2000 + c.dy1));
        if (c.p2) enemy_player(1, 0x4F00, (uint16_t)(0x2000 + c.dy2));
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(enemy_returns(p, LIVE_MASK), std::vector<uint32_t>{0x011608});
        if (!c.blinks) {
            EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
            EXPECT_TRUE(p.sprites.empty());
            continue;
        }
        EXPECT_EQ(vxm_rig_r8(task() + 24), 1u);
        EXPECT_EQ(vxm_rig_r8(task() + 25), 14u);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(vxm_rig_r8(part() + 2), 0x24u ^ 0x12u);
        EXPECT_EQ(calls_of(p, SPRITE_ADD), 1);
        // Everyone gone: the blink runs on for 14 passes, shown on every other one with
        // the colour toggled each time, then stops.
        enemy_player_absent(0);
        enemy_player_absent(1);
        std::vector<int> shown;
        std::vector<uint8_t> colours;
        for (int pass = 1; pass <= 18; ++pass) {
            EnemyPass q = enemy_pass(SLOT);
            if (!q.sprites.empty()) {
                shown.push_back(pass);
                colours.push_back((uint8_t)vxm_rig_r8(part() + 2));
            }
        }
        EXPECT_EQ(shown, (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
        EXPECT_EQ(colours, (std::vector<uint8_t>{0x24, 0x36, 0x24, 0x36, 0x24, 0x36, 0x24}));
        EXPECT_EQ(vxm_rig_r16(task() + 24), 0u);
    }
}

// An active bullet-cancel object blinks the variant with nobody level, the count running
// down from 0 to 0xFF.
TEST(RevealBlink, BulletCancelObject) {
    start(reveal(1));
    place(0x3000, 0x2000);
    vxm_rig_w16(w_bullet_cancel_obj, 0x8001);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(calls_of(p, LIVE_MASK), 0);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 0xFFu);
    EXPECT_EQ(p.sprites.size(), 1u);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(task() + 25), 0xFEu);
    EXPECT_TRUE(q.sprites.empty());
}

// The kill: with the hit points below 0, the chain award 1 for the hit's players, the
// part's bonus item, the wreck's scroll word 4 (byte +19; 0, layer 0, on stage index 2), the
// explosion; a hit that leaves hit points 0 or more only takes the hit bits, unawarded
// and silent.
TEST(RevealKill, ChainBonusAndWreck) {
    for (uint16_t stage : {0, 2}) {
        SCOPED_TRACE(stage);
        start(reveal(1, stage));
        place(0x3000, 0x2000);
        enemy_hit(part(), 0x10, 0);
        EnemyPass h = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_EQ(calls_of(h, KILL_CHAIN), 0);
        EXPECT_EQ(calls_of(h, KILL_AWARD), 0);
        EXPECT_EQ(calls_of(h, BONUS_SPAWN), 0);
        enemy_hit(part(), 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        expect_kill(p, {1, 0x08, stage == 2 ? 7u : 1u, 0x0115D0, 0x0115DA, (uint8_t)(stage == 2 ? 0 : 4)});
        EXPECT_EQ(enemy_bonus_items().size(), 1u);
    }
}

// The scene end (w_event_flags bit 7) ends the target before any award, even on its
// killing hit; an exploding target steps its explosion whatever the flags.
TEST(RevealEnd, SceneEndAndExplosion) {
    for (int type : {5, 6}) {
        SCOPED_TRACE(type);
        start(of_type(type));
        enemy_hit(part(), 0x10, 1);
        vxm_rig_w8(w_event_flags, 0x80);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(calls_of(p, TASK_END), 1);
        EXPECT_EQ(calls_of(p, KILL_CHAIN), 0);
        EXPECT_EQ(calls_of(p, BONUS_SPAWN), 0);

        start(of_type(type));
        vxm_rig_w8(part() + 1, 0x80);
        vxm_rig_w8(w_event_flags, 0x80);
        EnemyPass e = enemy_pass(SLOT);
        EXPECT_EQ(calls_of(e, EXPLODE_STEP), 1);
        EXPECT_EQ(calls_of(e, TASK_END), 0);
        // MOVE.B 12, BPL.S 8, JMP 12.
        EXPECT_EQ(own_cycles(e, update_of(type), {EXPLODE_STEP}), 32u);
    }
}

// Hit points 0: the target lives through a pass with no hit.
TEST(RevealKill, NoHitNoKill) {
    for (int type : {5, 6}) {
        start(of_type(type));
        EXPECT_EQ(vxm_rig_r16(part() + 24), 0u);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, 0x8000u | SLOT) << type;
        EXPECT_EQ(calls_of(p, KILL_CHAIN), 0) << type;
    }
}

// The cycles of a pass in view with no hit: the plain target (MOVE.B 12, BPL.S 10,
// TST.B 16, BMI.S 8, MOVE.W 16, CMPI.W 20, BNE.S 10, ANDI.W 8, SUB.W 16, MOVE.W 12,
// ADDI.W 8, CMPI.W 8, BCC.S 8, MOVE.W 12, ADD.W 16, ADDI.W 8, CMPI.W 8, BCS.S 10,
// MOVE.W 16, MOVEQ 4, AND.B 8, BEQ.S 10, TST.B 12, BEQ.S 10, RTS 16) and the variant
// with nobody live (BEQ.S 8, TST.W 16, BNE.S 8, JSR 20, TST.W 4, BEQ.S 10, TST.B 12,
// BNE.S 8, CLR.W 16, RTS 16 from the variant test on).
TEST(RevealCycles, QuietPasses) {
    for (uint8_t variant : {0, 1}) {
        SCOPED_TRACE(variant);
        Start s = reveal(variant);
        s.player = false;
        start(s);
        place(0x3000, 0x2000);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(own_cycles(p, UPDATE5), variant ? 374u : 282u);
        EXPECT_FALSE(own_check_point(p));
    }
}

// ---- type 6 --------------------------------------------------------------------------

// Type 6's init: the template, not in view, the path's start as its continuation.
TEST(HiddenInit, TemplateAndPath) {
    EnemyPass p = start(of_type(6));
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(part() + 4), 0x9441u);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    expect_setup(p, HIDDEN_TARGET_TEMPLATE, INIT6, 0x011690);
    EXPECT_EQ(calls_of(p, PATH_START), 1);
    // LEA 8, JSR 20, CLR.W 16, JMP 12.
    EXPECT_EQ(own_cycles(p, INIT6, {PATH_START}), 56u);
}

// The update: the background scroll through the object library, the view rule, never
// drawn.
TEST(HiddenUpdate, ScrollViewNeverDrawn) {
    start(of_type(6));
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, SCREEN_X), std::vector<uint32_t>{0x0116D0});
    EXPECT_EQ(enemy_returns(p, GROUND_TEST), std::vector<uint32_t>{0x0116D6});
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_FALSE(own_check_point(p));
    // MOVE.B 12, BPL.S 10, TST.B 16, BMI.S 8, two JSR 20, BCC.S 10, MOVE.W 16, MOVEQ 4,
    // AND.B 8, BEQ.S 10, RTS 16.
    EXPECT_EQ(own_cycles(p, UPDATE6), 150u);
    vxm_rig_w16(part() + 8, 0x7000);
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(calls_of(q, TASK_END), 1);
}

// The kill: chain award 0x100 with both players' bits, bonus item kind 6, the wreck's
// scroll word 4 (byte +19);
// a target never yet in view is scored all the same.
TEST(HiddenKill, ScoredInViewOrNot) {
    for (bool in_view : {true, false}) {
        SCOPED_TRACE(in_view);
        start(of_type(6));
        if (!in_view) vxm_rig_w16(part() + 8, 0x7000);
        enemy_hit(part(), 0x18, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        expect_kill(p, {0x100, 0x18, 6, 0x011706, 0x01170E, 4});
        EXPECT_EQ(vxm_rig_r16(task() + 22), in_view ? 1u : 0u);
    }
}
