// Large object B's main routine while alive: the entry countdown, the time limit, the hits
// and the vitality with its gauge and flash, the blink, the layout with the position
// history and its shake, the phases, the distance block, the slide-outs and the re-arm
// that start the satellites again, the opening parts, the freeze, the drawing and one
// frame's cycles.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kKind = 0x7E;                 // the test's ObjectTypeTable entry
constexpr uint32_t kMain = 0x02EBF4;
constexpr uint32_t kB = w_part_pool_a;           // B's part 0; its 26 cells follow
constexpr uint32_t kHandler = 0x0DC000;          // the phase handler's double
constexpr uint32_t kEmptyList = 0x0DC100;        // a scheduled-spawn list that has ended
constexpr uint32_t kKillAward = 0x044010, kRunner = 0x03054E, kSpawnList = 0x014E3C, kTaskStart = 0x0581A8;
constexpr uint32_t kGaugeHide = 0x01FD82, kSprite = 0x05A7B0, kStagingB = 0x05A9EE;
constexpr uint32_t kPos0 = 0x30001E00;
constexpr int kHittable[7] = {6, 7, 9, 10, 14, 15, 16};

uint32_t part(int n) { return kB + 32 * (uint32_t)n; }
uint32_t attr(int n) { return vxm_rig_r8(part(n) + 2); }
uint32_t pos(int n) { return vxm_rig_r32(part(n) + 6); }
uint32_t task() { return enemy_record(kSlot); }

struct HandlerCall {
    uint32_t a0, d0, a5, a6, ret;
};
std::vector<HandlerCall> handler_calls;
void handler_double() {
    handler_calls.push_back({CPU.a[0], CPU.d[0], CPU.a[5], CPU.a[6], vxm_rig_r32(CPU.a[7])});
    vxm_rts_op();
}

// B alive after its init and its entry countdown: the task in slot 9 with its 26 cells,
// vitality 0x38000, the time limit far off, phase 0 running with the handler double,
// part 0 and the whole history at (0x3000, 0x1E00), part n's code 0x0600 + n, the normal
// palette values, the seven hittable parts open with full hit points, no request and no
// player.
void b_alive() {
    enemy_begin();
    handler_calls.clear();
    vxm_test_override(kHandler, handler_double);
    vxm_test_rom_poke32(LARGE_B_HANDLERS, kHandler);
    vxm_test_rom_poke32(kEmptyList, 0x80000000);
    enemy_kind(kKind, 25, 0x02E7D8, kMain);
    const uint32_t r = enemy_task_running({kSlot, kKind, 0, 0}, 25, kB);
    vxm_rig_w32(r + 22, 0x38000);
    vxm_rig_w32(r + 26, 18000);
    vxm_rig_w16(r + 30, 0);
    vxm_rig_w8(r + 34, 1);
    vxm_rig_w8(r + 35, 0);
    vxm_rig_w16(r + 36, 8);
    for (uint32_t off : {38u, 40u, 48u, 50u, 52u}) vxm_rig_w16(r + off, 0);
    vxm_rig_w32(r + 54, kEmptyList);
    for (int n = 0; n < 26; ++n) {
        vxm_rig_w8(part(n), 0x80);
        vxm_rig_w8(part(n) + 2, n == 4 || n == 5 ? 33 : n == 17 || n == 18 ? 47 : 36);
        vxm_rig_w16(part(n) + 4, 0x0600 + (uint32_t)n);
        vxm_rig_w16(part(n) + 10, 0x0101);
    }
    for (int n : kHittable) {
        vxm_rig_w8(part(n), 0xE1);
        vxm_rig_w16(part(n) + 24, 0x7FFF);
    }
    vxm_rig_w32(part(0) + 6, kPos0);
    for (uint32_t off : {560u, 564u, 568u, 572u, 592u, 596u, 600u, 604u}) vxm_rig_w32(kB + off, kPos0);
    for (uint32_t w = w_large_word0; w <= w_large_word3; w += 2) vxm_rig_w16(w, 0);
    for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    for (uint32_t i = 0; i < 15 * 8; i += 4) vxm_rig_w32(w_trail_requests + i, 0);
    vxm_rig_w16(w_random_index, 0);
}

EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0);
    return p;
}

bool called(const EnemyPass& p, uint32_t entry) { return !enemy_calls(p, entry).empty(); }

uint32_t sx4(uint8_t b) { return (uint32_t)(4 * (int32_t)(int8_t)b); }

}  // namespace

TEST(LargeObjectBMain, TheEntryCountdownsLastFrameOpensTheSevenPartsAndTrailsPartZero) {
    for (bool table_full : {false, true}) {
        SCOPED_TRACE(table_full);
        b_alive();
        vxm_rig_w16(task() + 30, 180);
        for (int n : kHittable) vxm_rig_w8(part(n), 0x80);
        if (table_full)
            for (uint32_t e = 0; e < 15; ++e) vxm_rig_w32(w_trail_requests + 8 * e, 0x11110000 + e);
        for (int f = 1; f < 180; ++f) frame();
        EXPECT_EQ(vxm_rig_r16(task() + 30), 1u);
        for (int n : kHittable) EXPECT_EQ(vxm_rig_r8(part(n)), 0x80u) << n;
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x04, 0u);
        frame();
        EXPECT_EQ(vxm_rig_r16(task() + 30), 0u);
        for (int n : kHittable) EXPECT_EQ(vxm_rig_r8(part(n)), 0xE1u) << n;
        EXPECT_EQ(vxm_rig_r8(part(8)), 0x80u);
        EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0x04, 0x04u);
        for (uint32_t e = 0; e < 15; ++e)
            EXPECT_EQ(vxm_rig_r32(w_trail_requests + 8 * e), table_full ? 0x11110000 + e : e == 0 ? kB : 0u) << e;
        // The countdown stays at 0; nothing opens again.
        vxm_rig_w8(part(6), 0x80);
        frame();
        EXPECT_EQ(vxm_rig_r8(part(6)), 0x80u);
    }
}

TEST(LargeObjectBMain, HitsTakeTheLargestLossSinceTheLastHitFrameAndAwardThePlayers) {
    struct Case {
        const char* name;
        uint32_t start_hp;                   // of all seven before the frame
        int part_a, part_b;                  // the hit parts (b = -1: one hit)
        uint32_t bits_a, bits_b, loss_a, loss_b;
        uint32_t vitality_loss, award_bits;
    };
    const Case cases[] = {
        {"0x100 and 0x300 in one frame", 0x7FFF, 6, 15, 0x10, 0x08, 0x100, 0x300, 0x300, 0x18},
        {"a part above 0x7FFF wraps", 0x9000, 9, -1, 0x10, 0, 0x100, 0, 0xF0FF, 0x10},
        {"the weapon bit alone", 0x7FFF, 16, -1, 0x04, 0, 0x40, 0, 0x40, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b_alive();
        for (int n : kHittable) vxm_rig_w16(part(n) + 24, c.start_hp);
        enemy_hit(part(c.part_a), c.bits_a, c.loss_a);
        if (c.part_b >= 0) enemy_hit(part(c.part_b), c.bits_b, c.loss_b);
        const EnemyPass p = frame();
        EXPECT_EQ(vxm_rig_r32(task() + 22), 0x38000 - c.vitality_loss);
        EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0x38000 - c.vitality_loss);
        for (int n : kHittable) {
            EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0x7FFFu) << n;
            EXPECT_EQ(vxm_rig_r8(part(n)), 0xE1u) << n;
        }
        const std::vector<VxmRigCall> award = enemy_calls(p, kKillAward);
        ASSERT_EQ(award.size(), 1u);
        EXPECT_EQ(award[0].d[0], 0xFFFFFFE3u);
        EXPECT_EQ(award[0].d[1] & 0xFF, c.award_bits);
        EXPECT_EQ(award[0].a[6], kB);
        EXPECT_EQ(award[0].ret, 0x02ECA2u);
    }
}

TEST(LargeObjectBMain, EachFrameWithHitsTogglesThePalettesBetweenNormalAndFlash) {
    b_alive();
    const int parts_d0[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    struct Step {
        uint32_t part1_before;               // poked into part 1 before the frame (0xFF: as left)
        uint32_t d0, d2, d3;                 // the values every part of each group gets
    };
    const Step steps[] = {{0xFF, 18, 18, 18}, {0xFF, 36, 33, 47}, {0, 18, 18, 18}};
    for (const Step& s : steps) {
        if (s.part1_before != 0xFF) vxm_rig_w8(part(1) + 2, s.part1_before);
        enemy_hit(part(7), 0x10, 1);
        frame();
        for (int n : parts_d0) EXPECT_EQ(attr(n), s.d0) << n;
        EXPECT_EQ(attr(4), s.d2);
        EXPECT_EQ(attr(5), s.d2);
        EXPECT_EQ(attr(17), s.d3);
        EXPECT_EQ(attr(18), s.d3);
    }
    // A frame without hits: the normal values.
    frame();
    EXPECT_EQ(attr(1), 36u);
    EXPECT_EQ(attr(4), 33u);
    EXPECT_EQ(attr(18), 47u);
}

TEST(LargeObjectBMain, VitalityBelowZeroWithAPlayerEndsTheFightWithTheBonusAndTheFrameGoesOn) {
    b_alive();
    enemy_player(0, 0x2000, 0x3000);
    vxm_rig_w32(task() + 22, 0x200);
    vxm_rig_w8(w_event_flags, 0x01);
    enemy_hit(part(14), 0x10, 0x300);
    const EnemyPass p = frame();
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0xFFFFFF00u);
    EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0xFFFFFF00u);
    EXPECT_EQ(vxm_rig_r32(w_bonus_amount), 0x70000u);
    EXPECT_EQ(vxm_rig_r8(w_event_flags), 0xC1u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 1), 0x80u);
    EXPECT_EQ(enemy_calls(p, kKillAward).size(), 1u);
    // The pool's hittable cells (B's seven among them) go to the player in play.
    for (int n : kHittable) {
        EXPECT_EQ(vxm_rig_r8(part(n)), 0xF1u) << n;
        EXPECT_EQ(vxm_rig_r16(part(n) + 24), 0xFFFFu) << n;
    }
    // The rest of the pass: the normal values (no blink below 0), the phase, the runner,
    // the drawing.
    EXPECT_EQ(attr(1), 36u);
    EXPECT_EQ(handler_calls.size(), 1u);
    EXPECT_TRUE(called(p, kRunner));
    EXPECT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.staging_b.size(), 17u);
}

TEST(LargeObjectBMain, WithNobodyInPlayTheVitalityComesBackAt200AndTheTimeLimitAt180) {
    // The vitality: 200 and the normal values, though 200 is low and the frame a blink one.
    b_alive();
    vxm_rig_w32(task() + 22, 0x100);
    enemy_hit(part(6), 0x10, 0x200);
    vxm_rig_w16(w_frame_count, 0);
    frame();
    EXPECT_EQ(vxm_rig_r32(task() + 22), 200u);
    EXPECT_EQ(vxm_rig_r32(w_gauge_value), 200u);
    EXPECT_EQ(vxm_rig_r32(w_bonus_amount), 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 1), 0u);
    EXPECT_EQ(attr(2), 36u);
    EXPECT_EQ(attr(5), 33u);
    EXPECT_EQ(attr(17), 47u);

    // The time limit: 180 more frames, and the hits of the frame count.
    b_alive();
    vxm_rig_w32(task() + 26, 1);
    enemy_hit(part(6), 0x10, 0x200);
    const EnemyPass p = frame();
    EXPECT_EQ(vxm_rig_r32(task() + 26), 180u);
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x38000u - 0x200);
    EXPECT_FALSE(called(p, kGaugeHide));
}

TEST(LargeObjectBMain, TheTimeLimitWithAPlayerHidesTheGaugeAndEndsTheFightWithoutAnAmount) {
    b_alive();
    enemy_player(1, 0x2000, 0x3000);
    vxm_rig_w32(task() + 26, 1);
    vxm_rig_w32(w_bonus_amount, 0x1234);
    enemy_hit(part(6), 0x08, 0x200);
    const EnemyPass p = frame();
    EXPECT_TRUE(called(p, kGaugeHide));
    EXPECT_FALSE(called(p, kKillAward));
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0xFFFFFFFFu);
    EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0xFFFFFFFFu);
    EXPECT_EQ(vxm_rig_r32(w_bonus_amount), 0u);
    EXPECT_EQ(vxm_rig_r8(part(0) + 1), 0x80u);
    EXPECT_EQ(vxm_rig_r8(w_event_flags) & 0xC0, 0xC0u);
    // The hit bits go with the ending, the hit points are not looked at; player 2's bit
    // comes from the pool's marking.
    EXPECT_EQ(vxm_rig_r8(part(6)), 0xE9u);
    EXPECT_EQ(vxm_rig_r16(part(6) + 24), 0xFFFFu);
}

TEST(LargeObjectBMain, TheBodyBlinksDarkWhileTheVitalityIsBelow0x7000) {
    struct Case {
        uint32_t vitality, frame_count, want;
    };
    const Case cases[] = {{0x6FFF, 0, 0}, {0x6FFF, 16, 0}, {0x6FFF, 1, 0}, {0x6FFF, 2, 36},
                          {0x7000, 0, 36}, {0xFFFFFFFF, 0, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        SCOPED_TRACE(c.frame_count);
        b_alive();
        enemy_player(0, 0x2000, 0x3000);
        vxm_rig_w32(task() + 22, c.vitality);
        vxm_rig_w16(w_frame_count, c.frame_count);
        frame();
        EXPECT_EQ(attr(0), c.want);
        EXPECT_EQ(attr(4), c.want ? 33u : 0u);
        EXPECT_EQ(attr(18), c.want ? 47u : 0u);
    }
}

TEST(LargeObjectBMain, TheLayoutPutsThePartsOnPartZeroWordByWord) {
    b_alive();
    vxm_rig_w32(part(0) + 6, 0x3000F800);            // y + 0xE00 wraps without a carry
    vxm_rig_w16(task() + 38, 0x0100);
    vxm_rig_w16(task() + 40, 0x0200);
    frame();
    for (int n : {4, 5, 6, 7, 12, 13, 14, 17, 18}) EXPECT_EQ(pos(n), 0x3000F800u) << n;
    EXPECT_EQ(pos(9), 0x39000600u);
    EXPECT_EQ(pos(10), 0x3A00EA00u);
    EXPECT_EQ(pos(15), 0x22000600u);
    EXPECT_EQ(pos(16), 0x2200EA00u);
    EXPECT_EQ(pos(22), 0x3000DC00u);
    EXPECT_EQ(pos(23), 0x30001400u);
}

TEST(LargeObjectBMain, TheTrailingSegmentsFollowTheHistoryWhichMovesOnePlaceAFrame) {
    b_alive();
    const uint32_t chain[8] = {560, 564, 568, 572, 592, 596, 600, 604};
    for (uint32_t e = 0; e < 8; ++e) vxm_rig_w32(kB + chain[e], 0x20001000 + 0x01000100 * e);
    vxm_rig_w16(kB + 788, 0x0100);                   // the tail extension
    enemy_view(0, 0x0010);
    vxm_rig_w16(w_frame_count, 1);                   // an odd frame: no shake
    frame();
    // Entries 7, 5, 3, 1 lost the view delta before they were read.
    EXPECT_EQ(pos(1), 0x280016F0u);                  // entry 7 (0x2700, 0x16F0), x + 0x100
    EXPECT_EQ(pos(2), 0x18001AF0u);                  // entry 5 (0x2500, 0x14F0): x - 0xD00, y + 0x600
    EXPECT_EQ(pos(3), 0x18000EF0u);                  // and y - 0x600
    EXPECT_EQ(pos(8), 0x238012F0u);                  // entry 3 (0x2300, 0x12F0), x + 0x80
    EXPECT_EQ(pos(11), 0x214010F0u);                 // entry 1 (0x2100, 0x10F0), x + 0x40
    // Each entry one place older, the view delta off each once more on its way into 7,
    // 5, 3 and 1; part 0 (which the object task moved by the delta) the newest.
    const uint32_t want[8] = {0x30001DF0, 0x20000FF0, 0x210010F0, 0x220011F0,
                              0x230012F0, 0x240013F0, 0x250014F0, 0x260015F0};
    for (uint32_t e = 0; e < 8; ++e) EXPECT_EQ(vxm_rig_r32(kB + chain[e]), want[e]) << e;
}

TEST(LargeObjectBMain, OnEvenFramesTheSegmentsOfAMovingEntryShake) {
    b_alive();
    vxm_rig_w32(kB + 604, 0x28002000);               // entry 7 differs from pos0
    vxm_rig_w16(w_frame_count, 2);
    const EnemyPass p = frame();
    // Two draws, for part 1's x and y: the table bytes 1 and 2, sign-extended, times 4.
    EXPECT_EQ(enemy_calls(p, 0x057C84).size(), 2u);
    EXPECT_EQ(vxm_rig_r16(part(1) + 6), (0x2800 + sx4(enemy_random_a(1))) & 0xFFFF);
    EXPECT_EQ(vxm_rig_r16(part(1) + 8), (0x2000 + sx4(enemy_random_a(2))) & 0xFFFF);
    EXPECT_EQ(pos(2), 0x22002400u);                  // entry 5 = pos0: laid out, not shaken
    EXPECT_EQ(pos(11), 0x30001E00u);
    // On an odd frame nothing shakes.
    b_alive();
    vxm_rig_w32(kB + 604, 0x28002000);
    vxm_rig_w16(w_frame_count, 3);
    const EnemyPass q = frame();
    EXPECT_TRUE(enemy_calls(q, 0x057C84).empty());
    EXPECT_EQ(pos(1), 0x28002000u);
}

TEST(LargeObjectBMain, InReArmModeTheHistoryIsPinnedToPartZeroAndTheSegmentsStretch) {
    b_alive();
    vxm_rig_w8(task() + 52, 0x01);
    vxm_rig_w32(kB + 604, 0x28002000);
    vxm_rig_w16(kB + 788, 0x0800);
    vxm_rig_w16(w_frame_count, 0);
    const EnemyPass p = frame();
    EXPECT_TRUE(enemy_calls(p, 0x057C84).empty());
    for (uint32_t off : {560u, 564u, 568u, 572u, 592u, 596u, 600u, 604u}) EXPECT_EQ(vxm_rig_r32(kB + off), kPos0) << off;
    EXPECT_EQ(pos(1), 0x38001E00u);
    EXPECT_EQ(pos(2), 0x2A002400u);
    EXPECT_EQ(pos(3), 0x2A001800u);
    EXPECT_EQ(pos(8), 0x34001E00u);
    EXPECT_EQ(pos(11), 0x32001E00u);
    EXPECT_EQ(pos(24), 0x2A001800u);                 // on part 3
    EXPECT_EQ(pos(25), 0x2A002400u);                 // on part 2
}

TEST(LargeObjectBMain, APhaseEntryLoadsAndItsHandlerRunsFromTheNextFrame) {
    b_alive();
    vxm_rig_w8(task() + 34, 0);
    vxm_rig_w16(task() + 36, 8);
    const uint32_t entries[3][2] = {{0x0102AAAA, 0xAAAAAAAA}, {0x0302FEDC, 0xBA98ABCD}, {0x80000000, 0}};
    for (uint32_t i = 0; i < 3; ++i) {
        vxm_test_rom_poke32(LARGE_B_PHASES + 8 * i, entries[i][0]);
        vxm_test_rom_poke32(LARGE_B_PHASES + 8 * i + 4, entries[i][1]);
    }
    vxm_test_rom_poke32(LARGE_B_HANDLERS + 8, kHandler);
    frame();
    EXPECT_TRUE(handler_calls.empty());
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 3u);
    EXPECT_EQ(vxm_rig_r8(task() + 34), 1u);
    EXPECT_EQ(vxm_rig_r8(task() + 35), 2u);
    EXPECT_EQ(vxm_rig_r32(task() + 42), 0xFEDCBA98u);
    EXPECT_EQ(vxm_rig_r16(task() + 46), 0xABCDu);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 0u);         // the marker behind it: back to the first
    frame();
    ASSERT_EQ(handler_calls.size(), 1u);
    EXPECT_EQ(handler_calls[0].a0, kHandler);
    EXPECT_EQ(handler_calls[0].d0 & 0xFFFF, 8u);
    EXPECT_EQ(handler_calls[0].a5, task());
    EXPECT_EQ(handler_calls[0].a6, kB);
    EXPECT_EQ(handler_calls[0].ret, 0x02F0B4u);
    // A handler that ends its phase: the next entry (the first) loads the frame after.
    vxm_rig_w8(task() + 34, 0);
    frame();
    EXPECT_EQ(vxm_rig_r8(task() + 35), 2u);
    EXPECT_EQ(vxm_rig_r16(task() + 36), 8u);         // no marker behind the first
    EXPECT_EQ(vxm_rig_r8(part(0) + 26), 1u);
}

TEST(LargeObjectBMain, AHandlerAddressThatIsNoRoutineStopsTheRun) {
    b_alive();
    vxm_test_rom_poke32(LARGE_B_HANDLERS, 0x02F000);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_NE(p.stop, 0);
    EXPECT_EQ(vxm_untraced_target, 0x02F000u);
}

TEST(LargeObjectBMain, APlayerNearOnAnEighthFrameGetsABlockAndNothingStarts) {
    struct Case {
        uint16_t player_x, frame_count;
        bool written;
    };
    // (0x3000, 0x1E00) to the player at x: distance |dx|.
    const Case cases[] = {{0x3000 + 0x1EFF, 8, true}, {0x3000 + 0x1F00, 8, false}, {0x3000 + 0x1000, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_x);
        b_alive();
        enemy_player(0, c.player_x, 0x1E00);
        vxm_rig_w16(w_frame_count, c.frame_count);
        const uint8_t dir = enemy_dir_to_player_64(kSlot);
        const EnemyPass p = frame();
        EXPECT_FALSE(called(p, kTaskStart));
        EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty());
        EXPECT_EQ(vxm_rig_r16(kB + 662), c.written ? 0xFFFFu : 0u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), c.written ? kPos0 : 0xAAAAAAAAu);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 4), c.written ? 48u : 0xAAu);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 5), c.written ? dir : 0xAAu);
        EXPECT_EQ(vxm_rig_r8(w_spawn_params + 6), 0xAAu);
    }
}

TEST(LargeObjectBMain, TheSlideOutOfPart22StartsPart7sSatelliteOnItsTwentyThirdFrame) {
    b_alive();
    vxm_rig_w8(task() + 53, 0x40);
    vxm_rig_w16(w_large_word3, 2);
    vxm_rig_w16(part(7) + 28, 0x0ABC);
    for (int f = 1; f <= 23; ++f) {
        SCOPED_TRACE(f);
        const EnemyPass p = frame();
        const uint32_t disp = f <= 22 ? 0x0B00 - 0x80 * (uint32_t)f : 0;
        EXPECT_EQ(vxm_rig_r16(kB + 722), disp);
        EXPECT_EQ(pos(22), 0x30000200u + disp);
        ASSERT_EQ(p.staging_a.size(), 1u);
        EXPECT_EQ(p.staging_a[0].w[2], 0x0616u);
        EXPECT_EQ(p.staging_a[0].w[4], 0x0200u + disp);
        if (f < 23) { EXPECT_TRUE(enemy_tasks(7, 54, kSlot).empty()); }
    }
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].kind, 0x3Eu);
    EXPECT_EQ(started[0].obj_flags, 0u);
    std::vector<uint8_t> block(40, 0xAA);
    const uint32_t want[3] = {kB + 230, w_large_word3, 0x0ABC0000u | 0xAAAA};
    for (int i = 0; i < 10; ++i) block[i] = (uint8_t)(want[i / 4] >> (24 - 8 * (i % 4)));
    EXPECT_EQ(started[0].block, block);
    EXPECT_EQ(vxm_rig_r16(w_large_word3), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 735) & 1, 0u);
    EXPECT_TRUE(frame().staging_a.empty());
}

TEST(LargeObjectBMain, TheSlideOutOfPart23MirrorsItForPart6sSatellite) {
    b_alive();
    vxm_rig_w8(task() + 53, 0x80);
    vxm_rig_w16(w_large_word2, 2);
    vxm_rig_w16(part(6) + 28, 0x0DEF);
    for (int f = 1; f <= 22; ++f) frame();
    EXPECT_EQ(vxm_rig_r16(kB + 754), 0u);
    // The displacement long goes onto the position as a long: from y 0x3A00 the negative
    // displacement words carried into x, the last one (0) did not.
    EXPECT_EQ(pos(23), 0x30003A00u);
    const EnemyPass p = frame();
    ASSERT_EQ(p.staging_a.size(), 1u);
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].kind, 0x3Eu);
    const std::vector<uint8_t> head(started[0].block.begin(), started[0].block.begin() + 10);
    const uint32_t part6 = kB + 198;
    EXPECT_EQ(head, (std::vector<uint8_t>{(uint8_t)(part6 >> 24), (uint8_t)(part6 >> 16), (uint8_t)(part6 >> 8),
                                          (uint8_t)part6, 0x00, 0x10, 0xE7, 0x3C, 0x0D, 0xEF}));
    EXPECT_EQ(vxm_rig_r16(w_large_word2), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    // Its first frame: 0xF580 onto y 0x3A00 carries 1 into x.
    b_alive();
    vxm_rig_w8(task() + 53, 0x80);
    frame();
    EXPECT_EQ(vxm_rig_r16(kB + 754), 0xF580u);
    EXPECT_EQ(pos(23), 0x30012F80u);
}

TEST(LargeObjectBMain, ABulletCancelDuringASlideOutBurstsAtThePartInsteadOfDrawingIt) {
    b_alive();
    vxm_rig_w8(task() + 53, 0x40);
    vxm_rig_w8(w_event_flags, 0x80);
    const EnemyPass p = frame();
    EXPECT_TRUE(p.staging_a.empty());
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].kind, 5u);
    EXPECT_EQ(started[0].obj_flags, 0u);
    EXPECT_EQ(started[0].path, 0x0300u);
    std::vector<uint8_t> block(40, 0xAA);
    const std::vector<uint8_t> head = {0x30, 0x00, 0x0C, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 48, 0, 0};
    std::copy(head.begin(), head.end(), block.begin());
    EXPECT_EQ(started[0].block, block);
}

TEST(LargeObjectBMain, TheReArmStartsEachSatelliteAsItsPieceArrivesAndTheTailGoesOutAndBack) {
    b_alive();
    vxm_rig_w8(kB + 638, 1);
    vxm_rig_w8(kB + 639, 1);
    vxm_rig_w16(w_large_word0, 2);
    vxm_rig_w16(w_large_word1, 2);
    vxm_rig_w16(task() + 48, 18);                    // both parts opened by their launches
    vxm_rig_w16(task() + 50, 18);
    struct Seen {
        int frame;
        uint32_t kind, block0, block4;
    };
    std::vector<Seen> starts;
    uint32_t tail_max = 0;
    int tail_max_at = 0, pieces_drawn = 0, part3_at = 0;
    for (int f = 1; f <= 43; ++f) {
        const size_t before = enemy_tasks(7, 54, kSlot).size();
        const EnemyPass p = frame();
        const std::vector<EnemyTaskRecord> now = enemy_tasks(7, 54, kSlot);
        for (size_t i = before; i < now.size(); ++i) {
            const std::vector<uint8_t>& b = now[i].block;
            starts.push_back({f, now[i].kind, (uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3],
                              (uint32_t)b[4] << 24 | b[5] << 16 | b[6] << 8 | b[7]});
        }
        const uint32_t tail = vxm_rig_r16(kB + 788);
        if (tail > tail_max) tail_max = tail, tail_max_at = f;
        if (!p.staging_a.empty()) ++pieces_drawn;
        if (f == 21) part3_at = (int)vxm_rig_r16(kB + 784);
        if (f < 43) { EXPECT_EQ(vxm_rig_r8(kB + 638) + vxm_rig_r8(kB + 639), 2u) << f; }
    }
    // Out by 0x80 a frame to 0x800 (16 frames), both pieces in from 0xA00 by 0x200: part
    // 3's from frame 17, its satellite started on frame 22; part 2's from frame 22, on 27;
    // back by 0x80 a frame; the block ends on frame 43.
    EXPECT_EQ(tail_max, 0x800u);
    EXPECT_EQ(tail_max_at, 16);
    EXPECT_EQ(part3_at, 0);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].frame, 22);
    EXPECT_EQ(starts[0].kind, 0x3Du);
    EXPECT_EQ(starts[0].block0, kB + 102);
    EXPECT_EQ(starts[0].block4, w_large_word1);
    EXPECT_EQ(starts[1].frame, 27);
    EXPECT_EQ(starts[1].block0, kB + 70);
    EXPECT_EQ(starts[1].block4, w_large_word0);
    EXPECT_EQ(pieces_drawn, 11);                     // frames 17-27
    EXPECT_EQ(vxm_rig_r16(w_large_word0), 0u);
    EXPECT_EQ(vxm_rig_r16(w_large_word1), 0u);
    EXPECT_EQ(vxm_rig_r16(kB + 788), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 638), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 639), 0u);
    EXPECT_EQ(vxm_rig_r8(kB + 799), 0u);
    // Pinned mode off, and parts 2 and 3 closed again from frame 27 on (even frames).
    EXPECT_EQ(vxm_rig_r8(task() + 52), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 48), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 50), 0u);
}

TEST(LargeObjectBMain, TheReArmPiecesAreDrawnAtTheirDisplacementAndBurstAtAnotherOnACancel) {
    b_alive();
    vxm_rig_w8(kB + 638, 1);
    vxm_rig_w8(kB + 639, 1);
    vxm_rig_w8(kB + 799, 0x87);                      // bits 0, 1, 2 and 7: pieces under way
    vxm_rig_w8(task() + 52, 0x01);
    vxm_rig_w16(kB + 788, 0x0100);
    vxm_rig_w32(kB + 784, 0x06000000);
    vxm_rig_w32(kB + 816, 0x0A000000);
    vxm_rig_w32(kB + 790, 0x00000123);               // the longs the bursts add
    vxm_rig_w32(kB + 822, 0x00000456);
    EnemyPass p = frame();
    // Parts 24 and 25 on parts 3 and 2 (pinned with the tail 0x100 as the frame began) plus
    // their displacements; the tail goes on to 0x180.
    ASSERT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(p.staging_a[0].w[3], 0x2300u + 0x0600);
    EXPECT_EQ(p.staging_a[0].w[4], 0x1800u);
    EXPECT_EQ(p.staging_a[1].w[3], 0x2300u + 0x0A00);
    EXPECT_EQ(p.staging_a[1].w[4], 0x2400u);
    EXPECT_EQ(vxm_rig_r16(kB + 788), 0x0180u);
    EXPECT_EQ(vxm_rig_r16(kB + 784), 0x0400u);
    // On a cancel: two kind-5 bursts at the part positions plus the other longs.
    vxm_rig_w8(w_event_flags, 0x80);
    p = frame();
    EXPECT_TRUE(p.staging_a.empty());
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(started.size(), 2u);
    const uint32_t at[2] = {0x23801800 + 0x123, 0x23802400 + 0x456};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(started[i].kind, 5u);
        EXPECT_EQ(started[i].path, 0x0500u);
        const std::vector<uint8_t>& b = started[i].block;
        EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], at[i]) << i;
        EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], 0xFC000000u) << i;
        EXPECT_EQ(b[12], 48u);
        EXPECT_EQ(b[15], 0xAAu);
    }
}

TEST(LargeObjectBMain, TheOpeningPartsStepTheirCodesBySixEverySecondFrame) {
    b_alive();
    vxm_rig_w8(task() + 52, 0x10 | 0x80);            // open part 2, close part 3
    vxm_rig_w16(task() + 50, 18);
    std::vector<uint32_t> code2, code3;
    for (int f = 0; f < 8; ++f) {
        frame();
        code2.push_back(vxm_rig_r16(part(2) + 4));
        code3.push_back(vxm_rig_r16(part(3) + 4));
    }
    // Frames 0, 2, 4 (w_frame_count even) move them; the bits go at 18 and at 0.
    EXPECT_EQ(code2, (std::vector<uint32_t>{0x653F, 0x653F, 0x6545, 0x6545, 0x654B, 0x654B, 0x654B, 0x654B}));
    EXPECT_EQ(code3, (std::vector<uint32_t>{0x6545, 0x6545, 0x653F, 0x653F, 0x6539, 0x6539, 0x6539, 0x6539}));
    EXPECT_EQ(vxm_rig_r8(task() + 52), 0u);
}

TEST(LargeObjectBMain, FrozenOnlyTheHitsGaugeSpawnListRunnerAndDrawingRun) {
    b_alive();
    enemy_motion_freeze(1);
    vxm_rig_w32(part(0) + 6, 0x31001F00);
    vxm_rig_w8(task() + 53, 0x40);
    vxm_rig_w8(kB + 638, 1);
    vxm_rig_w8(kB + 639, 1);
    vxm_rig_w8(task() + 52, 0x10);
    vxm_rig_w16(w_frame_count, 0);
    enemy_hit(part(10), 0x10, 0x10);
    const EnemyPass p = frame();
    EXPECT_EQ(vxm_rig_r32(task() + 22), 0x38000u - 0x10);
    EXPECT_EQ(vxm_rig_r32(w_gauge_value), 0x38000u - 0x10);
    EXPECT_TRUE(called(p, kSpawnList));
    EXPECT_TRUE(called(p, kRunner));
    EXPECT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.staging_b.size(), 17u);
    EXPECT_TRUE(handler_calls.empty());
    EXPECT_EQ(pos(4), 0u);                           // not laid out
    EXPECT_EQ(vxm_rig_r32(kB + 560), kPos0);         // no history shift
    EXPECT_EQ(vxm_rig_r16(kB + 722), 0u);            // no slide-out
    EXPECT_EQ(vxm_rig_r8(kB + 799), 0u);             // no re-arm
    EXPECT_EQ(vxm_rig_r16(task() + 48), 0u);         // no opening
    EXPECT_TRUE(p.staging_a.empty());
}

TEST(LargeObjectBMain, PartOneGoesToTheSpriteListAndPartsTwoToEighteenToStagingListB) {
    b_alive();
    const EnemyPass p = frame();
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[1], 0x0601u);
    ASSERT_EQ(p.staging_b.size(), 17u);
    // Parts 2 and 3 show the opening codes (closed: 0x6539), the others their own.
    for (int n = 2; n <= 18; ++n) EXPECT_EQ(p.staging_b[n - 2].w[2], n <= 3 ? 0x6539u : 0x0600u + n) << n;
    EXPECT_TRUE(p.staging_a.empty());
    EXPECT_EQ(enemy_returns(p, kSprite), (std::vector<uint32_t>{0x02F4EE}));
    const std::vector<uint32_t> staging = enemy_returns(p, kStagingB);
    ASSERT_EQ(staging.size(), 17u);
    EXPECT_EQ(staging[0], 0x02F4FAu);
    EXPECT_EQ(enemy_returns(p, kRunner), (std::vector<uint32_t>{0x02F4E4}));
    EXPECT_EQ(enemy_returns(p, kSpawnList), (std::vector<uint32_t>{0x02EE0C}));
}

TEST(LargeObjectBMain, AFrozenFrameWithoutHitsCostsTheHandWorkedTotal) {
    b_alive();
    enemy_motion_freeze(1);
    const EnemyPass p = frame();
    // TST.B 12, BMI.W 12, TST.W 12, BEQ.S 10, SUBQ.L 24, BNE.S 10, MOVE.B 12, 6 x OR.B 12,
    // ANDI.B 8, BEQ.W 10, 3 x MOVEQ 4, CMPI.L 24, BCC.S 10, 19 x MOVE.B 12, MOVE.L to
    // abs 32, MOVE.L 16, JSR 20, TST.W abs 16, BNE.W 10, BSR 18, LEA 8, JSR 20, MOVEQ 4,
    // 17 x (LEA 8, JSR 20), DBRA 16 x 10 + 14, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kMain, kMain, 0x02F500), 1266u);
}
