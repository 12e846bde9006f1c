// The auxiliary multi-part object's update: the fight frame's arming, hits, defeat and
// opening; the body step's layout, phase timer and drawing order; the end sequence's
// layer-2 jolts, the final blow-up and the explosion's end; the chosen return addresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t UPDATE = 0x01EA72, FIGHT = 0x01EB80;
constexpr uint32_t MOTION = 0x01FB5C, FIRST_TABLE = 0x01EFB0, TURRET_STATES = 0x01EFD0;
constexpr uint32_t SPRITE_ADD = 0x05A7B0, TURRET_STEP = 0x0206C6;

using namespace aux_fields;
uint32_t task16(uint32_t at) { return vxm_rig_r16(aux_record() + at); }
uint32_t task32(uint32_t at) { return vxm_rig_r32(aux_record() + at); }
void task16(uint32_t at, uint32_t v) { vxm_rig_w16(aux_record() + at, v); }
void task32(uint32_t at, uint32_t v) { vxm_rig_w32(aux_record() + at, v); }

const int kTargets[] = {16, 8, 9, 10, 11};

// A fight in progress on the direct record: part 0 at (0x4000, 0x4000) with its whole
// history there, the phase timer far from running out, every hp word at 0x7FFF, player
// 1 present, the sprite list empty.
void fight_setup() {
    aux_begin();
    aux_direct();
    enemy_player(0, 0x3000, 0x2000);
    w32(0, 6, 0x40004000);
    w8(0, 10, 0x02);
    w8(0, 4, 2);          // both side parts still on
    w16(0, 28, 100);
    for (int n = 1; n <= 20; ++n) w32(n, 6, 0x40004000);
    for (int n : kTargets) w16(n, 24, 0x7FFF);
    for (uint32_t at : {464u, 468u, 472u, 476u, 496u, 500u, 504u, 508u, 84u, 88u, 92u, 116u, 120u, 124u})
        vxm_rig_w32(aux_part(0) + at, 0x40004000);
    task32(22, 0x00038000);
    task16(26, 10);
    task16(28, 300);
}

std::vector<uint16_t> sprite_codes(uint32_t from) {
    std::vector<uint16_t> codes;
    for (uint32_t a = from; a < vxm_rig_r32(w_sprite_ptr); a += 16) codes.push_back((uint16_t)vxm_rig_r16(a + 2));
    return codes;
}

}  // namespace

// On the first fight frame the five target parts join the hit pass and up to three
// trail entries are claimed, in their order; a full table ends the claims.
TEST(AuxObjectUpdate, FirstFightFrameArmsTargetsAndClaimsTrails) {
    struct Case {
        int free_entries;
        int claimed;
    } const cases[] = {{15, 3}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free_entries);
        fight_setup();
        task16(26, 0);
        for (int n : kTargets) w8(n, 0, 0x80);
        for (int e = 0; e < 15 - c.free_entries; ++e) vxm_rig_w32(w_trail_requests + 8 * e, 0x00123456);
        ASSERT_EQ(aux_call(FIGHT, 0), 0);
        EXPECT_EQ(task16(26), 1u);
        for (int n : kTargets) EXPECT_EQ(r8(n, 0), 0xE1u) << n;
        const uint32_t first = w_trail_requests + 8 * (15 - c.free_entries);
        const uint32_t want_part[] = {aux_part(0), aux_part(12), aux_part(13)};
        const uint32_t want_long[] = {0x02000000, 0xFF000000, 0xFF000000};
        for (int i = 0; i < c.claimed; ++i) {
            EXPECT_EQ(vxm_rig_r32(first + 8 * i), want_part[i]) << i;
            EXPECT_EQ(vxm_rig_r32(first + 8 * i + 4), want_long[i]) << i;
        }
        if (c.free_entries > c.claimed) { EXPECT_EQ(vxm_rig_r32(first + 8 * c.claimed), 0u); }
    }
}

// A frozen first fight frame keeps the counter at 0 and arms nothing.
TEST(AuxObjectUpdate, FrozenFrameDoesNotCountNorArm) {
    fight_setup();
    task16(26, 0);
    for (int n : kTargets) w8(n, 0, 0x80);
    enemy_motion_freeze(1);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    EXPECT_EQ(task16(26), 0u);
    for (int n : kTargets) EXPECT_EQ(r8(n, 0), 0x80u) << n;
    EXPECT_EQ(vxm_rig_r32(w_trail_requests), 0u);
}

// A hit: the deepest dent (part 9 at 0x7000) costs 0xFFF of vitality, the hp words come
// back to 0x7FFF, the gauge shows the vitality, the companions keep the hit bits and
// every colour reads 0x12 (0x2B ^ 0x39, 0x26 ^ 0x34, 0x05 ^ 0x17).
TEST(AuxObjectUpdate, HitCostsTheDeepestDentAndFlashes) {
    fight_setup();
    for (int n : kTargets) w8(n, 0, 0xE1);
    w8(9, 0, 0xE1 | 0x10);
    w16(9, 24, 0x7000);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    EXPECT_EQ(task32(22), 0x00037001u);
    EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0x00037001u);
    for (int n : kTargets) {
        EXPECT_EQ(r16(n, 24), 0x7FFFu) << n;
        EXPECT_EQ(r8(n, 0), 0xE1u) << n;
    }
    EXPECT_EQ(r8(12, 31), 0x10u);
    EXPECT_EQ(r8(13, 31), 0x10u);
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(r8(n, 2), 0x12u) << n;
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, 0u);
}

// The defeat: vitality 5 losing 6 with a player to credit gives the bonus, the defeat
// bits and the statuses, and draws nothing; with nobody present the vitality becomes 30.
TEST(AuxObjectUpdate, DefeatMarksOrResetsVitality) {
    struct Case {
        bool player;
        uint32_t vitality, bonus, flags;
    } const cases[] = {{true, 0xFFFFFFFF, 0x60000, 0xC0}, {false, 30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        fight_setup();
        if (!c.player) enemy_player_absent(0);
        enemy_player_absent(1);
        task32(22, 5);
        for (int n : kTargets) w8(n, 0, 0xE1);
        w8(8, 0, 0xE1 | 0x08);
        w16(8, 24, 0x7FF9);
        const uint32_t sprites = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(aux_call(FIGHT, 0), 0);
        EXPECT_EQ(task32(22), c.vitality);
        EXPECT_EQ(vxm_rig_r32(w_bonus_amount), c.bonus);
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, c.flags);
        if (c.player) {
            for (int n : {16, 6, 7, 8, 9, 10, 11}) EXPECT_EQ(r8(n, 0), 0x80u) << n;
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), sprites);
        } else {
            EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0xFFFFFFFFu);
            EXPECT_GT(vxm_rig_r32(w_sprite_ptr), sprites);
       
        }
    }
}

// The layout from the history: parts 4/5 at entry 11, 6/7 at entry 7, 19/20 at entry 9
// (within their reach of part 0's y), 2/3 at entry 2's x, the side parts at entry 4's x
// less 2560 or 3584 and 3072 off part 0's y; the history moves on by one.
TEST(AuxObjectUpdate, LaysPartsOutAlongTheHistory) {
    fight_setup();
    const uint32_t entries[] = {464, 468, 472, 476, 496, 500, 504, 508, 84, 88, 92, 116, 120, 124};
    for (int k = 1; k <= 14; ++k) vxm_rig_w32(aux_part(0) + entries[k - 1], (uint32_t)(0x4000 - 0x100 * k) << 16 | 0x4000);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    struct Where {
        int n;
        uint16_t x, y;
    } const where[] = {{1, 0x4000, 0x4000},  {4, 0x3500, 0x4000},  {5, 0x3500, 0x4000}, {6, 0x3900, 0x4000},
                       {7, 0x3900, 0x4000},  {19, 0x3700, 0x4000}, {20, 0x3700, 0x4000}, {10, 0x3C00 - 2560, 0x4C00},
                       {11, 0x3C00 - 2560, 0x3400}, {12, 0x3C00 - 3584, 0x4C00}, {13, 0x3C00 - 3584, 0x3400},
                       {16, 0x4000, 0x4000}};
    for (const Where& w : where) {
        SCOPED_TRACE(w.n);
        EXPECT_EQ(r16(w.n, 6), w.x);
        EXPECT_EQ(r16(w.n, 8), w.y);
    }
    EXPECT_EQ(vxm_rig_r32(aux_part(0) + 464), 0x40004000u);
    EXPECT_EQ(vxm_rig_r32(aux_part(0) + 468), 0x3F004000u);
    EXPECT_EQ(vxm_rig_r32(aux_part(0) + 124), 0x33004000u);
}

// The phase timer: at T = 1 the state advances (0xFC gives state 0; mode bit 7 picks the
// second table; a mode of 0 would break both side parts off, so the cases keep it at 1 or
// more) and the handler runs; with event bit 7 set no handler runs.
TEST(AuxObjectUpdate, PhaseTimerAdvancesAndCallsTheTable) {
    struct Case {
        uint8_t next, mode, events;
        uint32_t entry;
        uint16_t timer;
        uint8_t state;
    } const cases[] = {{0xFC, 0x01, 0, FIRST_TABLE, 0, 0}, {4, 0x81, 0, TURRET_STATES, 0, 8},
                       {4, 0x01, 0x80, 0, 0xFFFF, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        fight_setup();
        w16(0, 28, 1);
        w8(0, 2, c.next);
        w8(0, 4, c.mode);
        vxm_rig_w8(w_event_flags, c.events);
        ASSERT_EQ(aux_call(FIGHT, 0), 0);
        EXPECT_EQ(r8(0, 3), c.state);
        EXPECT_EQ(r8(0, 5), c.mode);
        const auto a = aux_calls(FIRST_TABLE), b = aux_calls(TURRET_STATES);
        if (c.entry == 0) {
            EXPECT_TRUE(a.empty() && b.empty());
            EXPECT_EQ(r16(0, 28), c.timer);
        } else {
            const auto calls = aux_calls(c.entry);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].ret, 0x01EF7Au);
       
        }
    }
}

// Twenty sprites in the game's order (each part's code word tells it), the turrets
// through their step.
TEST(AuxObjectUpdate, DrawsTwentyPartsInOrder) {
    fight_setup();
    for (int n = 1; n <= 20; ++n) w16(n, 4, 0x100 + n);
    const uint32_t from = vxm_rig_r32(w_sprite_ptr);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    const std::vector<uint16_t> codes = sprite_codes(from);
    const int order[] = {2, 3, 4, 5, 19, 20, 6, 7, 1, 8, 9, 16, 17, 18, 14, 15, 10, 12, 11, 13};
    ASSERT_EQ(codes.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        if (order[i] == 17 || order[i] == 18) continue;   // the turret step sets its own frame
        EXPECT_EQ(codes[i], 0x100 + order[i]) << i;
    }
    const auto turrets = aux_calls(TURRET_STEP);
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0].d[6], 1u);
    EXPECT_EQ(turrets[1].d[6], 2u);
    EXPECT_EQ(turrets[0].ret, 0x01F0AAu);
    EXPECT_EQ(turrets[1].ret, 0x01F0B4u);
}

// Destroyed trailing parts and side parts are neither drawn nor stepped; their
// companions go with them.
TEST(AuxObjectUpdate, SkipsDestroyedParts) {
    fight_setup();
    for (int n = 1; n <= 20; ++n) w16(n, 4, 0x100 + n);
    w8(5, 1, 0x80);
    w8(10, 1, 0x80);
    const uint32_t from = vxm_rig_r32(w_sprite_ptr);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    const std::vector<uint16_t> codes = sprite_codes(from);
    EXPECT_EQ(codes.size(), 17u);
    for (uint16_t c : codes) {
        EXPECT_NE(c, 0x105);
        EXPECT_NE(c, 0x10A);
        EXPECT_NE(c, 0x10C);
    }
}

// The opening: until part 0's +10 bit 2 nothing is drawn and the phase timer climbs by
// one a frame; once it is set, the body step lowers the timer again and the parts are
// drawn. Frame 1 of the opening (counter 0 before the pass) only blackens two blocks.
TEST(AuxObjectUpdate, OpeningDrawsNothingUntilEnabled) {
    struct Case {
        uint8_t opening;
        uint16_t timer;
        size_t sprites;
    } const cases[] = {{0x00, 8, 0}, {0x04, 7, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        fight_setup();
        w8(0, 10, c.opening);
        task16(26, 0);
        w16(0, 28, 7);
        const uint32_t from = vxm_rig_r32(w_sprite_ptr);
        ASSERT_EQ(aux_call(FIGHT, 0), 0);
        EXPECT_EQ(r16(0, 28), c.timer);
        EXPECT_EQ(sprite_codes(from).size(), c.sprites);
        EXPECT_EQ(task16(26), 1u);
    }
}

// The motion step's call returns to the inner entry.
TEST(AuxObjectUpdate, MotionStepReturnsToTheInnerEntry) {
    fight_setup();
    ASSERT_EQ(aux_call(UPDATE, 0), 0);
    const auto calls = aux_calls(MOTION);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ret, 0x01EB80u);
    EXPECT_TRUE(enemy_translated(FIGHT));
}

// The end sequence's layer-2 jolts at 32 and 18, colour 0x3F while they last.
TEST(AuxObjectUpdate, EndSequenceJoltsLayerTwo) {
    struct Case {
        uint16_t count;
        uint16_t flash;
    } const cases[] = {{33, 2}, {19, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        fight_setup();
        vxm_rig_w8(w_event_flags, 0x80);
        task16(28, c.count);
        const uint16_t y = (uint16_t)vxm_rig_r16(w_scroll_frac + 10);
        ASSERT_EQ(aux_call(UPDATE, 0), 0);
        EXPECT_EQ(task16(28), c.count - 1u);
        EXPECT_EQ(vxm_rig_r16(w_flash_count), c.flash);
        EXPECT_EQ(vxm_rig_r16(w_scroll_frac + 10), (uint16_t)(y + 0x3C00));
        EXPECT_EQ(r8(1, 2), 0x3Fu);
    }
}

// The final blow-up clears 40 columns of 30 cells from 0x705EA0 down in address, leaves
// the fill's first column alone, sets the count to 120 and leaves part 0 alone.
TEST(AuxObjectUpdate, FinalBlowUpClearsTheBlock) {
    fight_setup();
    vxm_rig_w8(w_event_flags, 0x80);
    task16(28, 1);
    for (uint32_t r = 0; r < 30; ++r)
        for (uint32_t col = 0; col < 41; ++col) vxm_rig_w32(0x705EA4 + 0x100 * r - 4 * col, 0x11223344);
    ASSERT_EQ(aux_call(UPDATE, 0), 0);
    EXPECT_EQ(task16(28), 120u);
    for (uint32_t r = 0; r < 30; ++r) {
        for (uint32_t col = 0; col < 40; ++col) EXPECT_EQ(vxm_rig_r32(0x705EA0 + 0x100 * r - 4 * col), 0u) << r << " " << col;
        EXPECT_EQ(vxm_rig_r32(0x705EA4 + 0x100 * r), 0x11223344u) << r;
    }
    EXPECT_EQ(vxm_rig_r8(aux_record() + 4), 0u);
    EXPECT_NE(r8(0, 1) & 0x80, 0u);
}

// Exploding: the count runs down; when it was 0 the defeat flags are set and the task
// ends.
TEST(AuxObjectUpdate, ExplosionEndSetsDefeatFlags) {
    struct Case {
        uint16_t count;
        bool ends;
    } const cases[] = {{5, false}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        fight_setup();
        w8(0, 1, 0x80);
        task16(28, c.count);
        ASSERT_EQ(aux_call(UPDATE, 0), 0);
        EXPECT_EQ(task16(28), (uint16_t)(c.count - 1));
        EXPECT_EQ((vxm_rig_r8(w_event_flags) & 0x08) != 0, c.ends);
        EXPECT_EQ(task16(0) == 0, c.ends);
    }
}

// The final burst leaves the task one part; part 0 then explodes for 120 frames (the
// count from 120 down to 0, the task running) and on the 121st the count borrows: the
// defeat flags, the stage end's request among them, are set and the task ends.
TEST(AuxObjectUpdate, FinalBurstRunsPartZerosExplosionThenRequestsTheStageEnd) {
    constexpr uint32_t EXPLODE_STEP = 0x053D28;
    fight_setup();
    vxm_rig_w8(w_event_flags, 0x80);
    vxm_rig_w8(w_flow_flags, 0);
    task16(28, 1);
    ASSERT_EQ(aux_call(UPDATE, 0), 0);
    ASSERT_EQ(vxm_rig_r8(aux_record() + 4), 0u);
    ASSERT_EQ(task16(28), 120u);
    enemy_record_warnings(true);
    for (int frame = 1; frame <= 120; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(aux_call(UPDATE, 0), 0);
        EXPECT_EQ(aux_calls(EXPLODE_STEP).size(), 1u);
        EXPECT_EQ(task16(28), (uint32_t)(120 - frame));
        EXPECT_NE(task16(0), 0u);
        EXPECT_EQ(vxm_rig_r8(w_flow_flags) & 0x01, 0u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x08, 0u);
    }
    ASSERT_EQ(aux_call(UPDATE, 0), 0);
    enemy_record_warnings(false);
    EXPECT_TRUE(enemy_warnings().empty());
    EXPECT_EQ(aux_calls(EXPLODE_STEP).size(), 1u);
    EXPECT_EQ(task16(28), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags) & 0x01, 0x01u);
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x08, 0x08u);
    EXPECT_EQ(task16(0), 0u);
}

// The own cycles of an opening frame that draws nothing (rc_aux_fight_frame on): TST.W abs.L 16,
// BNE.S not taken 8, ADDQ.W #1,d16(A5) 16, MOVE.W d16(A5),D0 12, BTST #1,d16(A6) 16,
// BEQ.S taken 10, ADDQ.W #1,d16(A6) 16, BSR.W 18, BTST #2,d16(A6) 16, BNE.S not taken 8,
// RTS 16: 152.
TEST(AuxObjectUpdate, OpeningFrameCostsItsOwnCycles) {
    fight_setup();
    w8(0, 10, 0x00);
    task16(26, 0);
    EXPECT_EQ(aux_own_cycles(FIGHT, 0, 0x01F10E), 152u);
    EXPECT_EQ(r8(0, 10) & 0x04, 0u);
}

// The own cycles of a fight frame without a hit from rc_aux_fight_frame on, the phase timer
// running (100). The fight frame: TST.W abs.L 16, BNE.S 8, ADDQ.W 16, MOVE.W 12, BTST 16,
// BEQ.S 8, CMPI.W #1,D0 8, BNE.S taken 10, CMPI.W d16 16 and BLS.S taken 10, CMPI.W d16
// 16 and BNE.S taken 10, MOVE.B 12 and four OR.B 48, ANDI.B 8, BEQ.W taken 10, three
// MOVEQ 12, CMPI.L d16 24, BCC.S taken 10: 270. The body step: 20 colour bytes 240; the
// view move 16 + 14 x 16; the layout 16 + 8 x 16 + 2 x 20 + 2 x 12 + 3 x 48 + 152; the
// history shift 13 x 28 + 16; the side-part and jab calls 136; the spawn list's JSR 20;
// SUBQ.W 16, BCS.S 8, BNE.W taken 10; MOVEA.L 16, BRA.S 10; the drawing 2 x 28 +
// 2 x 74 + 2 x 54 + 2 x 74 + 4 x 28 + 2 x 30 + 2 x 28 + 102 + 94 and the RTS 16: 2480.
TEST(AuxObjectUpdate, FightFrameCostsItsOwnCycles) {
    fight_setup();
    EXPECT_EQ(aux_own_cycles(FIGHT, 0, 0x01F10E), 270u + 2480u);
    EXPECT_EQ(aux_calls(0x05A7B0).size(), 20u);   // 18 here, two by the turret steps
}

// Both entries address parts 0-20: a task with one part fewer writes nothing, warns once
// and ends, with no cycles charged for the check.
TEST(AuxObjectUpdate, RefusesATaskWithTooFewParts) {
    for (uint32_t entry : {UPDATE, FIGHT}) {
        SCOPED_TRACE(entry);
        fight_setup();
        vxm_rig_w8(aux_record() + 4, 19);
        enemy_record_warnings(true);
        ASSERT_EQ(aux_call(entry, 0), 0);
        enemy_record_warnings(false);
        EXPECT_EQ(enemy_warnings().size(), 1u);
        EXPECT_EQ(task16(0), 0u);
        EXPECT_EQ(task16(26), 10u);
        EXPECT_EQ(r16(0, 28), 100u);
        EXPECT_TRUE(aux_calls(MOTION).empty());
        EXPECT_TRUE(aux_calls(SPRITE_ADD).empty());
    }
}

// The time limit: the frame on which the counter reaches 18000 ends the fight without a
// bonus (gauge hidden, vitality -1) before any hit counts; with nobody present the
// counter goes back by 180 each frame past 17819.
TEST(AuxObjectUpdate, TimeLimitEndsTheFightOrIsPutBack) {
    struct Case {
        bool player;
        uint16_t before, after;
        uint32_t vitality;
        uint8_t flags;
    } const cases[] = {{true, 17999, 18000, 0xFFFFFFFF, 0xC0}, {false, 17820, 17641, 0x00038000, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        fight_setup();
        if (!c.player) enemy_player_absent(0);
        enemy_player_absent(1);
        vxm_rig_w32(w_bonus_amount, 0x1234);
        task16(26, c.before);
        for (int n : kTargets) w8(n, 0, 0xE1);
        w8(9, 0, 0xE1 | 0x10);
        w16(9, 24, 0x7000);
        ASSERT_EQ(aux_call(FIGHT, 0), 0);
        EXPECT_EQ(task16(26), c.after);
        EXPECT_EQ(task32(22), c.vitality - (c.player ? 0 : 0xFFF));
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, c.flags);
        EXPECT_EQ(vxm_rig_r32(w_bonus_amount), c.player ? 0u : 0x1234u);
    }
}

// A hit that dented nothing (every hp word still 0x7FFF) costs no vitality but still
// flashes the colours and gives the hit award with the bits.
TEST(AuxObjectUpdate, HitWithoutDamageStillFlashesAndAwards) {
    fight_setup();
    for (int n : kTargets) w8(n, 0, 0xE1);
    w8(16, 0, 0xE1 | 0x08);
    ASSERT_EQ(aux_call(FIGHT, 0), 0);
    EXPECT_EQ(task32(22), 0x00038000u);
    EXPECT_EQ(r8(1, 2), 0x12u);
    const auto awards = aux_calls(0x044010);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].d[1] & 0xFF, 0x08u);
    EXPECT_EQ(awards[0].ret, 0x01EC7Eu);
}

namespace {
// What a run shows at every check point and at its end.
struct AuxLook {
    uint32_t loop_pc;
    uint64_t cycles, check_points;
    uint32_t d[8], a[8];
    int n, z, v, c, x;
    bool operator==(const AuxLook&) const = default;
};
std::vector<AuxLook> aux_looks;
uint64_t aux_look_start, aux_look_checks;
AuxLook aux_look() {
    AuxLook l{CPU.loop_pc, CPU.cycles - aux_look_start, CPU.boundary_count - aux_look_checks, {}, {},
              CPU.flag_n, CPU.flag_z, CPU.flag_v, CPU.flag_c, CPU.flag_x};
    for (int i = 0; i < 8; ++i) l.d[i] = CPU.d[i], l.a[i] = CPU.a[i];
    return l;
}
void aux_record_look() {
    aux_looks.push_back(aux_look());
    CPU.next_frame_cycle = CPU.cycles + 1;
}
void aux_ignore_write(uint32_t, int, uint32_t) {}
}  // namespace

// The body step's layout run as plain memory work (no write watch) and instruction by
// instruction (a write watch installed, every word write seen): the same state at every
// check point and at the end, and the same work RAM. Part 0 stands at y 0x0800, below
// 3072, so the SUBI.W #3072 that sets X last borrows; the view moves by 0x100, so the
// history's y words fall by 0x100 before the history moves on by one entry.
TEST(AuxObjectUpdate, LayoutInOneStepLeavesWhatTheInstructionsLeave) {
    const uint32_t entries[] = {464, 468, 472, 476, 496, 500, 504, 508, 84, 88, 92, 116, 120, 124};
    std::vector<uint8_t> ram[2];
    std::vector<AuxLook> looks[2];
    for (int watched = 0; watched < 2; ++watched) {
        SCOPED_TRACE(watched ? "written out" : "in one step");
        fight_setup();
        w32(0, 6, 0x40000800);
        for (int k = 1; k <= 14; ++k)
            vxm_rig_w32(aux_part(0) + entries[k - 1], (uint32_t)(0x4000 - 0x100 * k) << 16 | (0x2000 + 0x10 * k));
        vxm_rig_w16(w_view_y_delta, 0x0100);
        aux_looks.clear();
        aux_look_start = CPU.cycles;
        aux_look_checks = CPU.boundary_count;
        vxm_test_frame_hook = aux_record_look;
        CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1;
        if (watched) vxm_bus_set_write_watch(aux_ignore_write);
        const int rc = aux_call(FIGHT, 0);
        vxm_bus_set_write_watch(nullptr);
        vxm_test_frame_hook = nullptr;
        CPU.next_frame_cycle = CPU.cycle_limit = UINT64_MAX;
        ASSERT_EQ(rc, 0);
        aux_looks.push_back(aux_look());
        looks[watched] = aux_looks;
        for (uint32_t a = 0x100000; a < 0x110000; ++a) ram[watched].push_back((uint8_t)vxm_rig_r8(a));
        // Entry 1 takes part 0's position, entry 2 entry 1's after the view's move.
        EXPECT_EQ(vxm_rig_r32(aux_part(0) + 464), 0x40000800u);
        EXPECT_EQ(vxm_rig_r32(aux_part(0) + 468), 0x3F001F10u);
        EXPECT_EQ(vxm_rig_r32(aux_part(0) + 124), 0x33001FD0u);
        // Parts 10 and 11 at entry 4's x (0x3C00) less 2560, 3072 below and above part 0.
        EXPECT_EQ(r32(10, 6), 0x32001400u);
        EXPECT_EQ(r32(11, 6), 0x3200FC00u);
    }
    EXPECT_GT(looks[0].size(), 1u);
    EXPECT_EQ(looks[0], looks[1]);
    EXPECT_TRUE(ram[0] == ram[1]);
}
