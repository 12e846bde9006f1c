// The bonus-item handlers of kinds 1, 2 and 4-10: the pickups by kind and player with
// their points, tallies, stock, sounds and points-display forms; the series index; the
// bullet cancel; the frame steps (removal, motion, animation, lists); the pass going on
// after a stock pickup; the hit pass marking what the next bonus pass collects; charges.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// PASS walks the whole pool. The addresses below it are routines the handlers call, named so that
// a test can find their entries in the rig's log or take their cycles out of a handler's charge.
constexpr uint32_t PASS = 0x04D190;
constexpr uint32_t SOUND_PLAY = 0x06D7C8, SCRIPT_START = 0x06D8BE, SCORE = 0x044094, CONVERT = 0x04D994;
constexpr uint32_t ICONS = 0x057770, OBJ_MOVE = 0x05968A, TO_SCREEN = 0x05966E, GROUND = 0x05A322;
constexpr uint32_t STAGE_B_ADD = 0x05A9EE, STAGE_A_ADD = 0x05A8FA, SPRITE_ADD = 0x05A7B0;
// The touch bits of an item's status word: the hit pass sets one, and the next bonus pass reads it
// as a pickup by that player.
constexpr uint16_t P1 = 0x1000, P2 = 0x0800;

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }
// Puts one decimal digit in each nibble, lowest first, so 1400 becomes 0x1400. Zero gives 0, and
// up to eight digits fit the long.
uint32_t bcd(uint32_t n) {
    uint32_t v = 0;
    for (int s = 0; n != 0; s += 4, n /= 10) v |= (n % 10) << s;
    return v;
}
// Index 0 gives 0x100 and index 21 gives 0x2200, so the points alone tell which entry was read.
uint32_t series_points(uint32_t i) { return bcd(100 * (i + 1)); }
// 9 and 4 have no common factor, so the pair of halves repeats only after 36 indexes and the 22
// seeded forms all differ. Index 13 gives 0x00040001.
uint32_t series_form(uint32_t i) { return ((i % 9) << 16) | (i % 4); }

// Sets the state each case starts from: pool_begin's tables, the 22-entry series tables, 150 free
// cells, and counters at known values. It must run before item(), because it overwrites the whole
// pool.
void begin() {
    pool_begin();
    for (uint32_t i = 0; i < 22; ++i) {
        vxm_test_rom_poke32(SERIES_POINTS + 4 * i, series_points(i));
        vxm_test_rom_poke32(SERIES_FORMS + 4 * i, series_form(i));
    }
    for (int i = 0; i < 150; ++i) pool_cell(w_bonus_pool, i, {0, 0, 0, 0});   // free: status and x 0
    const uint32_t words[] = {w_pending1, w_pending2};
    for (uint32_t a : words) vxm_rig_w32(a, 0);
    vxm_rig_w32(w_p1_items_a, 0);
    vxm_rig_w32(w_p2_items_a, 0);
    vxm_rig_w16(w_items_lead, 0);
    vxm_rig_w16(w_series_bonus, 0);
    // The two stocks start at different values, so a pickup credited to the wrong player shows.
    vxm_rig_w16(w_p1_lives, 2);
    vxm_rig_w16(w_p2_lives, 3);
    vxm_rig_w8(w_event_flags, 0);
    // Motion starts frozen, which keeps a kind 4 item at its x; tests of its motion clear this
    // word.
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w16(w_view_y, 0);
    vxm_rig_w16(0x1013D4, 0);                 // layer 1's pending x scroll
    vxm_rig_w16(w_destroyed_marks, 0);
}

// A live item: status, attribute, code, x, y; +24 and +28 as given.
uint32_t item(int i, uint16_t status, uint16_t code = 0xC010, uint16_t x = 0x2000, uint16_t y = 0x2000,
              uint16_t timer = 5, uint16_t w28 = 0) {
    // Words +16 to +22 and +26 keep the cell pattern. That makes a written zero visible:
    // series_form(0) is 0, while an untouched +16 would read 0xA510A512.
    const uint32_t c = pool_cell(w_bonus_pool, i, {status, 0x0B30, code, x, y, 0x0101, 0x0020, 0x0040});
    vxm_rig_w16(c + 24, timer);
    vxm_rig_w16(c + 28, w28);
    vxm_rig_w16(c + 30, 0x9601);
    return c;
}

// The requests the pickup sounded: rc_sound_play's D0.w, or the script start's when it
// was entered directly.
std::vector<uint32_t> sounds(uint32_t routine) {
    std::vector<uint32_t> out;
    // The log holds entries only if the test turned tracing on before the pass, so that call must
    // come first.
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == routine) out.push_back(e.d[0] & 0xFFFF);
    return out;
}

}  // namespace

// One touched item per case, collected by one pass. The points must reach the toucher's pending
// long alone, one word at most may rise among the tallies, and the cell must end as a points
// display or, for kind 10, as a free cell.
TEST(BonusKinds, PickupsByKindAndPlayer) {
    struct Case {
        uint16_t kind, touch;
        uint32_t points;         // BCD, to the toucher's pending long
        uint32_t tally;          // the word raised by 1, or 0
        uint32_t sound_routine;  // play or script start
        uint16_t request;
        uint32_t form;           // +16 afterwards; 0 for the freed stock item
    };
    const Case cases[] = {
        {4, P1, 0x1000, w_p1_items_b, SOUND_PLAY, 0x94, 0x00010002},
        {9, P1, 0, 0, SOUND_PLAY, 0x98, 0x00010002},
        {10, P1, 0, w_p1_lives, SCRIPT_START, 0x48, 0},
        {1, P1, series_points(0), 0, SOUND_PLAY, 0x9C, series_form(0)},
        {7, P1, series_points(0), 0, SOUND_PLAY, 0x9C, series_form(0)},
        {2, P1, 0x30, w_p1_items_a, SOUND_PLAY, 0x98, 0x00030000},
        {5, P1, 0x30, w_p1_items_a, SOUND_PLAY, 0x98, 0x00030000},
        {8, P1, 0x30, w_p1_items_a, SOUND_PLAY, 0x98, 0x00030000},
        {6, P1, 0x1000, w_p1_items_a, SOUND_PLAY, 0x94, 0x00010002},
        {4, P2, 0x1000, w_p2_items_b, SOUND_PLAY, 0x94, 0x00010002},
        {10, P2, 0, w_p2_lives, SCRIPT_START, 0x48, 0},
        {1, P2, series_points(0), 0, SOUND_PLAY, 0x9C, series_form(0)},
        {2, P2, 0x30, w_p2_items_a, SOUND_PLAY, 0x98, 0x00030000},
        {6, P2, 0x1000, w_p2_items_a, SOUND_PLAY, 0x94, 0x00010002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " touch " << std::hex << c.touch);
        begin();
        // Live bit, touch bit and kind make up the status: kind 4 touched by player 1 is 0x9004.
        const uint32_t f = item(3, (uint16_t)(0x8000 | c.touch | c.kind));
        // Read before the pass because the stock words do not start at 0: player 1's goes from 2
        // to 3.
        const uint16_t tally0 = c.tally ? r16(c.tally) : 0;
        vxm_rig_trace_entries(true);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        const uint32_t mine = c.touch == P1 ? w_pending1 : w_pending2;
        const uint32_t other = c.touch == P1 ? w_pending2 : w_pending1;
        EXPECT_EQ(vxm_rig_r32(mine), c.points);
        EXPECT_EQ(vxm_rig_r32(other), 0u);
        if (c.tally) { EXPECT_EQ(r16(c.tally), tally0 + 1); }
        // The four item tallies are checked apart from the expected one. For kind 10 the raised
        // word is a stock, so none of the four is skipped.
        const uint32_t untouched[] = {w_p1_items_a, w_p1_items_b, w_p2_items_a, w_p2_items_b};
        for (uint32_t t : untouched) {
            if (t != c.tally) { EXPECT_EQ(r16(t), 0u) << std::hex << t; }
        }
        EXPECT_EQ(sounds(c.sound_routine), std::vector<uint32_t>{c.request});
        // Kinds 1 and 7 raise the shared series count, whichever player touched them, and leave
        // the players' own tallies alone.
        const bool series = c.kind == 1 || c.kind == 7;
        EXPECT_EQ(r16(w_items_lead), series ? 1u : 0u);
        // A stock pickup clears both the status and x, as the free cells of begin() have them, and
        // has the icons routine called once.
        if (c.kind == 10) {
            EXPECT_EQ(r16(f), 0u);
            EXPECT_EQ(r16(f + 6), 0u);
            EXPECT_EQ(vxm_rig_entry_calls(ICONS), 1);
        } else {
            // The other kinds keep their cell: its low status byte becomes 0x91 and the conversion
            // runs once, so the same cell goes on as the points display with its form at +16.
            EXPECT_EQ(r8(f + 1), 0x91u);
            EXPECT_EQ(vxm_rig_r32(f + 16), c.form);
            EXPECT_EQ(vxm_rig_entry_calls(CONVERT), 1);
        }
    }
}

// Starting from 998 shows that the last step still counts, and starting from 999 that the tally
// stays there. Kind 4 counts in the b words, kinds 2 and 6 in the a words.
TEST(BonusKinds, TalliesHoldAt999) {
    struct Case {
        uint16_t kind, touch;
        uint32_t tally;
        uint16_t before, after;
    };
    const Case cases[] = {{4, P1, w_p1_items_b, 998, 999}, {4, P1, w_p1_items_b, 999, 999},
                          {4, P2, w_p2_items_b, 999, 999}, {2, P1, w_p1_items_a, 999, 999},
                          {2, P2, w_p2_items_a, 998, 999}, {6, P2, w_p2_items_a, 999, 999},
                          {6, P1, w_p1_items_a, 999, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.touch << " " << c.before);
        begin();
        vxm_rig_w16(c.tally, c.before);
        item(0, (uint16_t)(0x8000 | c.touch | c.kind));
        ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
        EXPECT_EQ(r16(c.tally), c.after);
    }
}

// With both bits set the points go to both pending longs, but the item is counted once, for player
// 1. Kind 1 has no word per player, so its counted word is the shared w_items_lead.
TEST(BonusKinds, BothTouchBitsCountForPlayerOne) {
    struct Case {
        uint16_t kind;
        uint32_t points;
        uint32_t counted;   // player 1's word raised by 1
    };
    const Case cases[] = {{4, 0x1000, w_p1_items_b}, {2, 0x30, w_p1_items_a}, {6, 0x1000, w_p1_items_a},
                          {10, 0, w_p1_lives}, {1, series_points(0), w_items_lead}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        begin();
        const uint16_t before = r16(c.counted);
        item(0, (uint16_t)(0x8000 | P1 | P2 | c.kind));
        ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.points);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.points);
        EXPECT_EQ(r16(c.counted), before + 1);
        // Both words are unsigned, so a sum of 0 means that neither was raised.
        EXPECT_EQ(r16(w_p2_items_a) + r16(w_p2_items_b), 0u);
        EXPECT_EQ(r16(w_p2_lives), 3u);
    }
}

// The table index is the count plus the bonus, held at 21: 20 + 5 gives 25 and reads entry 21. At
// a count of 12 the bonus goes up by one and the item blinks, but that pickup still uses the old
// bonus: 12 + 3 = 15, with 4 stored for later.
TEST(BonusKinds, SeriesIndexAndBonus) {
    struct Case {
        uint16_t count, bonus;
        uint32_t index;
        uint16_t new_bonus;
        bool blink;   // status bit 13
    };
    const Case cases[] = {{0, 0, 0, 0, false}, {11, 2, 13, 2, false}, {12, 3, 15, 4, true},
                          {13, 4, 17, 4, false}, {20, 5, 21, 5, false}, {30, 0, 21, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " + " << c.bonus);
        begin();
        vxm_rig_w16(w_items_lead, c.count);
        vxm_rig_w16(w_series_bonus, c.bonus);
        const uint32_t f = item(0, 0x8000 | P1 | 1);
        ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
        EXPECT_EQ(vxm_rig_r32(w_pending1), series_points(c.index));
        EXPECT_EQ(vxm_rig_r32(f + 16), series_form(c.index));
        // The count itself is not held at the table's end: 30 becomes 31 although entry 21 was
        // used.
        EXPECT_EQ(r16(w_items_lead), c.count + 1);
        EXPECT_EQ(r16(w_series_bonus), c.new_bonus);
        EXPECT_EQ((r16(f) & 0x2000) != 0, c.blink);
    }
}

// With bit 7 of the event flags set, a touched item of kinds 1, 2 and 4 to 8 is freed without
// points, tally or sound. Kinds 9 and 10 are collected as usual.
TEST(BonusKinds, BulletCancelRemovesTheTouchableKinds) {
    for (uint16_t kind : {1, 2, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(kind);
        begin();
        vxm_rig_w8(w_event_flags, 0x80);
        const uint32_t f = item(0, (uint16_t)(0x8000 | P1 | kind));
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
        if (kind == 9) {
            EXPECT_EQ(r8(f + 1), 0x91u);
            EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
        } else if (kind == 10) {
            // The stock goes up from 2 here too, so the freed cell comes from a pickup and not
            // from the cancel.
            EXPECT_EQ(r16(w_p1_lives), 3u);
            EXPECT_EQ(r16(f), 0u);
        } else {
            EXPECT_EQ(r16(f), 0u);
            EXPECT_EQ(r16(f + 6), 0u);
            EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
            EXPECT_EQ(r16(w_p1_items_a) + r16(w_p1_items_b) + r16(w_items_lead), 0u);
            EXPECT_EQ(vxm_rig_entry_calls(SOUND_PLAY), 0);
        }
    }
}

// Places are signed words, so 0xFA00 is -0x600. Kinds 4 and 6 go by a left limit in x, and kind 6
// stays even at y 0x7000. The others go by the ground window, where y 0x59FF and 0xE200 (-0x1E00)
// are still inside and one step further is out.
TEST(BonusKinds, RemovalByPlace) {
    struct Case {
        const char* name;
        uint16_t kind, x, y;
        uint16_t scroll;   // layer 1's pending x scroll
        bool freed;
    };
    const Case cases[] = {
        {"kind 4 at -0x600 stays", 4, 0xFA00, 0x2000, 0, false},
        {"kind 4 at -0x601 freed", 4, 0xF9FF, 0x2000, 0, true},
        {"kind 6 at -0x600 stays, far out in y", 6, 0xFA00, 0x7000, 0, false},
        {"kind 6 pushed below -0x600 by the scroll", 6, 0xFA3F, 0x2000, 0x0040, true},
        {"kind 1 outside the ground window", 1, 0x2000, 0x5A00, 0, true},
        {"kind 1 inside", 1, 0x2000, 0x59FF, 0, false},
        {"kind 2 outside in x", 2, 0x6000, 0x2000, 0, true},
        {"kind 10 outside", 10, 0x2000, 0xE1FF, 0, true},
        {"kind 10 inside", 10, 0x2000, 0xE200, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        // The scroll is taken off x before the limit is tested: 0xFA3F - 0x40 = 0xF9FF, which is
        // -0x601, one past the limit.
        vxm_rig_w16(0x1013D4, c.scroll);
        // No touch bit is set, so the handler goes through its frame steps and not the pickup.
        const uint32_t f = item(0, (uint16_t)(0x8000 | c.kind), 0xC719, c.x, c.y, 5, c.kind == 10 ? 0x0200 : 0);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f), c.freed ? 0u : (uint16_t)(0x8000 | c.kind));
        if (c.freed) { EXPECT_EQ(r16(f + 6), 0u); }
        // The kinds draw to different lists, so the entries are added up: one for an item that
        // stays, none for one freed on this pass.
        EXPECT_EQ(p.sprites.size() + p.staging_a.size() + p.staging_b.size(), c.freed ? 0u : 1u);
    }
}

// The speed byte at +26 goes up on frames 8 and 16 but not on 9. The freeze stops both the motion
// and the speed-up, so frame 8 leaves 254 as it was.
TEST(BonusKinds, LargeItemMovesAndSpeedsUpUnlessFrozen) {
    struct Case {
        uint16_t frame, freeze;
        uint8_t speed;   // afterwards, from 254
        bool moved;
    };
    const Case cases[] = {{8, 0, 255, true}, {9, 0, 254, true}, {8, 1, 254, false}, {16, 0, 255, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " " << c.freeze);
        begin();
        vxm_rig_w16(w_motion_freeze, c.freeze);
        const uint32_t f = item(0, 0x8004, 0xA000, 0x2000, 0x2000, 5);
        vxm_rig_w8(f + 26, 254);
        vxm_rig_w8(f + 27, 0);
        ASSERT_EQ(pool_pass(PASS, {c.frame, 0, 0}).stop, 0);
        EXPECT_EQ(r8(f + 26), c.speed);
        EXPECT_EQ(r16(f + 6) != 0x2000, c.moved);
    }
    begin();   // 255 wraps to 0 on the next speed-up frame
    vxm_rig_w16(w_motion_freeze, 0);
    const uint32_t f = item(0, 0x8004);
    vxm_rig_w8(f + 26, 255);
    ASSERT_EQ(pool_pass(PASS, {0, 0, 0}).stop, 0);
    EXPECT_EQ(r8(f + 26), 0u);
}

// A timer above 0 counts down and the picture holds; at 0 the code steps and the timer is
// reloaded. Kinds 4 and 6 run from 0xA000 to 0xA087 in 16 pictures 9 apart, with a reload of 1, or
// two passes each; after the wrap a reload of 24 holds the first picture for 25. Kinds 2, 5 and 8
// run from 0xC010 to 0xC04C in steps of 4, with a reload of 3. The wrap tests for the exact last
// code, so 0xA088 steps on to 0xA091.
TEST(BonusKinds, Animations) {
    struct Case {
        const char* name;
        uint16_t kind, code, timer;
        uint16_t want_code, want_timer;
    };
    const Case cases[] = {
        {"kind 4 steps by 9", 4, 0xA000, 0, 0xA009, 1},
        {"kind 4 holds", 4, 0xA009, 1, 0xA009, 0},
        {"kind 4 wraps to the 25-frame hold", 4, 0xA087, 0, 0xA000, 24},
        {"kind 6 wraps", 6, 0xA087, 0, 0xA000, 24},
        {"kind 6 off the cycle never wraps", 6, 0xA088, 0, 0xA091, 1},
        {"kind 2 steps by 4", 2, 0xC010, 0, 0xC014, 3},
        {"kind 5 wraps", 5, 0xC04C, 0, 0xC010, 3},
        {"kind 8 off the cycle", 8, 0xC04D, 0, 0xC051, 3},
        {"kind 2 counts", 2, 0xC010, 2, 0xC010, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        const uint32_t f = item(0, (uint16_t)(0x8000 | c.kind), c.code, 0x2000, 0x2000, c.timer);
        ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
        EXPECT_EQ(r16(f + 4), c.want_code);
        EXPECT_EQ(r16(f + 24), c.want_timer);
    }
}

// The 0x0200 at +28 leaves two passes before the first new picture; after that one comes every
// four passes. The codes step by 4 from 0xC719 to 0xC725 and then return to the first, on the 15th
// pass.
TEST(BonusKinds, StockItemAnimatesEveryFourFramesFromItsThirdPass) {
    begin();
    const uint32_t f = item(0, 0x800A, 0xC719, 0x2000, 0x2000, 5, 0x0200);
    std::vector<uint16_t> codes;
    for (uint16_t frame = 0; frame < 16; ++frame) {
        const PoolPass p = pool_pass(PASS, {frame, 0, 0});
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.sprites.size(), 1u);
        // The entry carries the code as it stands after the pass, so a new picture is drawn on the
        // same pass that selects it.
        EXPECT_EQ(p.sprites[0].w[1], r16(f + 4));
        codes.push_back(r16(f + 4));
    }
    const std::vector<uint16_t> want = {0xC719, 0xC719, 0xC71D, 0xC71D, 0xC71D, 0xC71D, 0xC721, 0xC721,
                                        0xC721, 0xC721, 0xC725, 0xC725, 0xC725, 0xC725, 0xC719, 0xC719};
    EXPECT_EQ(codes, want);
}

// Runs one item of each series kind side by side for 257 passes, long enough to use up a step
// whose frame byte is 0 and see the next one loaded. Both must stay inside the ground window
// throughout, or the list would hold fewer than two entries.
TEST(BonusKinds, SeriesItemsFlashAndKindSevenDrifts) {
    begin();
    vxm_rig_w16(0x1013D4, 0x0080);                 // kind 1 follows it, kind 7 does not
    const uint32_t k1 = item(0, 0x8001, 0x3000, 0x2000, 0x2000, 1);
    const uint32_t k7 = item(1, 0x8007, 0x3000, 0x2000, 0x2000, 1);
    vxm_rig_w16(k7 + 30, 0x9601);                  // the init's first step: offset 0x96, one frame left
    // A step is six bytes: the offset of the next step, the frame count, then dx and dy as signed
    // words. The two steps point at each other, so the path never runs out.
    const uint8_t first[6] = {0x10, 0x00, 0x00, 0x60, 0xFF, 0xFD};    // then 0x10, 256 frames, dx 96, dy -3
    const uint8_t second[6] = {0x96, 0x01, 0xFF, 0xF0, 0x00, 0x02};   // then 0x96, 1 frame, dx -16, dy 2
    for (int i = 0; i < 6; ++i) {
        vxm_test_rom_poke8(KIND7_STEPS + 0x96 + i, first[i]);
        vxm_test_rom_poke8(KIND7_STEPS + 0x10 + i, second[i]);
    }
    std::vector<uint8_t> colours;
    for (uint16_t frame = 0; frame < 257; ++frame) {
        const PoolPass p = pool_pass(PASS, {frame, 0, 0});
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_a.size(), 2u);
        if (frame < 5) colours.push_back(r8(k1 + 2));
        if (frame == 0) {
            EXPECT_EQ(r16(k1 + 6), 0x2000 - 0x80);
            EXPECT_EQ(r16(k7 + 6), 0x2000u);   // - 96 + 96
            EXPECT_EQ(r16(k7 + 8), 0x2000 - 3);
            EXPECT_EQ(r16(k7 + 30), 0x1000u);
        }
        if (frame == 0) vxm_rig_w16(0x1013D4, 0);   // the scroll taken once
        // On the 256th pass the first step's dx is still in place, which shows that a count of 0
        // stands for 256 frames and not for none.
        if (frame == 255) { EXPECT_EQ(r16(k7 + 26), 0x60u); }
    }
    EXPECT_EQ(colours, (std::vector<uint8_t>{23, 24, 23, 23, 24}));
    EXPECT_EQ(r16(k7 + 26), 0xFFF0u);              // the second step loaded on the 257th pass
    EXPECT_EQ(r16(k7 + 30), 0x9601u);
    // Kind 7 moves by -96 + dx on each pass. The first step's dx of 96 cancels that for 256
    // passes, and the 257th adds -96 - 16, which gives 0x1F90.
    EXPECT_EQ(r16(k7 + 6), 0x2000u - 96 - 16);
}

// The word at +28 names a group, and the item is freed when that bit of w_destroyed_marks is set:
// group 3 goes with 0x0008 and stays with 0xFFF7. Group 0 belongs to no bit, so 0xFFFF leaves it
// alone. Kind 8 draws through staging list A, kinds 2 and 5 straight to the sprite bank.
TEST(BonusKinds, GroupFlagsAndLists) {
    struct Case {
        uint16_t kind, group, flags;
        bool freed;
        int list;   // 0 sprites, 1 staging A
    };
    const Case cases[] = {
        {2, 0, 0xFFFF, false, 0}, {2, 3, 0x0008, true, 0}, {5, 3, 0xFFF7, false, 0},
        {8, 15, 0x8000, true, 1}, {8, 0, 0xFFFF, false, 1}, {5, 0, 0, false, 0},
        {2, 19, 0xFFFF, false, 0},   // bit 19 of D1: the pass's upper half, 0 there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " group " << c.group);
        begin();
        vxm_rig_w16(w_destroyed_marks, c.flags);
        const uint32_t f = item(0, (uint16_t)(0x8000 | c.kind), 0xC010, 0x2000, 0x2000, 5, c.group);
        const PoolPass p = pool_pass(PASS, {1, 0, 0});
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r16(f) == 0, c.freed);
        const size_t drawn = c.list == 0 ? p.sprites.size() : p.staging_a.size();
        EXPECT_EQ(drawn, c.freed ? 0u : 1u);
        EXPECT_EQ(p.sprites.size() + p.staging_a.size() + p.staging_b.size(), c.freed ? 0u : 1u);
    }
}

// The first cell is freed by its pickup in the middle of the walk. The items in the next cell and
// in the last one, 149, must still have their turn, so the walk's registers have to survive the
// stock handler's calls.
TEST(BonusKinds, PassGoesOnAfterAStockPickup) {
    begin();
    item(0, 0x8000 | P1 | 10, 0xC719, 0x2000, 0x2000, 5, 0x0200);
    const uint32_t a = item(1, 0x8004, 0xA000, 0x2000, 0x2000, 5);
    const uint32_t z = item(149, 0x8006, 0xA000, 0x2000, 0x2000, 5);
    const PoolPass p = pool_pass(PASS, {1, 0x0040, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r16(w_p1_lives), 3u);
    // The view delta of 0x40 is taken off y once a pass, so it serves as the mark that a cell was
    // visited.
    EXPECT_EQ(r16(a + 8), 0x2000 - 0x40);
    EXPECT_EQ(r16(z + 8), 0x2000 - 0x40);
    // Kind 4 lands in staging list B and kind 6 in the sprite bank; the collected stock item adds
    // nothing to either.
    EXPECT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.sprites.size(), 1u);
    // The loop counter's low word ends at 0xFFFF, so the walk ran out and was not left early.
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
}

// Calls a handler directly, not through the pass, and compares its own cycles with the sum along
// the expected path. Cases that enter through 0x04D160 to 0x04D178 cost 10 more than the same path
// from the handler's body: kind 4 drawn is 344 against 334.
TEST(BonusKinds, Charges) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint16_t status, code, x, y, timer, w28;
        uint16_t frame, freeze;
        // A routine that the path calls has to be listed here, or its cycles would be counted as
        // the handler's own.
        std::vector<uint32_t> callees;   // their cycles apart
        uint64_t own;
    };
    // What a pickup with points calls. Kind 9 gives none and so lists no score routine, and kind
    // 10 has its own pair.
    const std::vector<uint32_t> award = {SCORE, SOUND_PLAY, CONVERT};
    const Case cases[] = {
        {"kind 4 drawn", 0x04D5C4, 0x8004, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, {OBJ_MOVE}, 334},
        {"kind 4 entry", 0x04D160, 0x8004, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, {OBJ_MOVE}, 344},
        {"kind 4 speed-up", 0x04D5C4, 0x8004, 0xA000, 0x2000, 0x2000, 5, 0, 8, 0, {OBJ_MOVE}, 334 + 38},
        {"kind 4 frozen eighth", 0x04D5C4, 0x8004, 0xA000, 0x2000, 0x2000, 5, 0, 8, 1, {OBJ_MOVE}, 334 + 24},
        {"kind 4 new picture", 0x04D5C4, 0x8004, 0xA000, 0x2000, 0x2000, 0, 0, 1, 1, {OBJ_MOVE}, 334 + 60},
        {"kind 4 wrap", 0x04D5C4, 0x8004, 0xA087, 0x2000, 0x2000, 0, 0, 1, 1, {OBJ_MOVE}, 334 + 86},
        {"kind 4 freed", 0x04D5C4, 0x8004, 0xA000, 0xF000, 0x2000, 5, 0, 1, 1, {OBJ_MOVE}, 178},
        {"kind 4 player 1", 0x04D5C4, 0x9004, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, award, 212},
        {"kind 4 player 2", 0x04D5C4, 0x8804, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, award, 228},
        {"kind 9", 0x04D740, 0x8009, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, {SOUND_PLAY, CONVERT}, 78},
        {"kind 9 entry", 0x04D174, 0x8009, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, {SOUND_PLAY, CONVERT}, 88},
        {"kind 10 player 1", 0x04D75C, 0x900A, 0xC719, 0x2000, 0x2000, 5, 0x0200, 1, 1, {SCRIPT_START, ICONS}, 132},
        {"kind 10 player 2", 0x04D178, 0x880A, 0xC719, 0x2000, 0x2000, 5, 0x0200, 1, 1, {SCRIPT_START, ICONS}, 152},
        {"kind 10 outside", 0x04D75C, 0x800A, 0xC719, 0x2000, 0x7000, 5, 0x0200, 1, 1, {TO_SCREEN, GROUND}, 130},
        {"kind 10 inside", 0x04D75C, 0x800A, 0xC719, 0x2000, 0x2000, 5, 0x0200, 1, 1, {TO_SCREEN, GROUND}, 306},
        {"kind 10 new picture", 0x04D75C, 0x800A, 0xC719, 0x2000, 0x2000, 5, 0x0000, 1, 1, {TO_SCREEN, GROUND}, 362},
        {"kind 10 wrap", 0x04D75C, 0x800A, 0xC725, 0x2000, 0x2000, 5, 0x0000, 1, 1, {TO_SCREEN, GROUND}, 376},
        {"kind 1 drawn", 0x04D2BC, 0x8001, 0x3000, 0x2000, 0x2000, 5, 0, 1, 1, {TO_SCREEN, GROUND, STAGE_A_ADD}, 104 + 20 + 88},
        {"kind 7 drawn", 0x04D16C, 0x8007, 0x3000, 0x2000, 0x2000, 5, 0, 1, 1, {GROUND, STAGE_A_ADD}, 10 + 106 + 188 + 70},
        {"kind 1 cancelled", 0x04D2BC, 0x9001, 0x3000, 0x2000, 0x2000, 5, 0, 1, 1, {}, 66},
        {"kind 1 player 2", 0x04D2BC, 0x8801, 0x3000, 0x2000, 0x2000, 5, 0, 1, 1, award, 256 + 28 + 26},
        {"kind 2 group set", 0x04D4F0, 0x8002, 0xC010, 0x2000, 0x2000, 5, 1, 1, 1, {TO_SCREEN, GROUND}, 84 + 20 + 110},
        {"kind 8 drawn", 0x04D170, 0x8008, 0xC010, 0x2000, 0x2000, 0, 0, 1, 1, {TO_SCREEN, GROUND, STAGE_A_ADD}, 10 + 84 + 20 + 94 + 56},
        {"kind 5 player 1 held", 0x04D4F0, 0x9005, 0xC010, 0x2000, 0x2000, 5, 0, 1, 1, award, 124 + 28 + 28 + 50},
        {"kind 6 drawn, wrap", 0x04D68E, 0x8006, 0xA087, 0x2000, 0x2000, 0, 0, 1, 1, {TO_SCREEN, SPRITE_ADD}, 82 + 62 + 86},
        {"kind 6 removed", 0x04D168, 0x8006, 0xA000, 0xF000, 0x2000, 5, 0, 1, 1, {TO_SCREEN}, 10 + 82 + 66},
        {"kind 6 player 2", 0x04D68E, 0x8806, 0xA000, 0x2000, 0x2000, 5, 0, 1, 1, award, 174 + 28 + 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        // Status 0x9001 occurs in the cancelled case alone, so it doubles as the switch for the
        // event flag. The held tally is picked out by the case's name in the same way.
        if (c.status == 0x9001) vxm_rig_w8(w_event_flags, 0x80);
        if (c.name == std::string("kind 5 player 1 held")) vxm_rig_w16(w_p1_items_a, 999);
        // Group 1 is marked for every case, but it frees just the kind 2 item whose +28 is 1; the
        // other kinds that read a group have 0 there.
        vxm_rig_w16(w_destroyed_marks, 0x0002);
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        const uint32_t f = item(0, c.status, c.code, c.x, c.y, c.timer, c.w28);
        // The registers are set by hand to what the handler expects from the walk: the cell in A6,
        // its status in D1, the view delta in D6 and the loop count in D7. The upper halves of D6
        // and D7 hold marks that would show a long write.
        CPU.a[6] = f;
        CPU.d[1] = c.status;
        CPU.d[6] = 0x66660000;
        CPU.d[7] = 0x77770005;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        uint64_t callees = 0;
        for (uint32_t r : c.callees) callees += vxm_rig_entry_cycles(r);
        EXPECT_EQ(CPU.cycles - c0 - callees, c.own);
        // The walk needs these three after every handler to reach the next cell, so no path may
        // change them.
        EXPECT_EQ(CPU.a[6], f);
        EXPECT_EQ(CPU.d[6], 0x66660000u);
        EXPECT_EQ(CPU.d[7], 0x77770005u);
    }
}

// The removal by place counts one check point in each of the five handlers. The group words and
// marks are 0 here, so the place is the sole cause: x 0xF000 is -0x1000, beyond the left limit,
// and y 0x7000 is outside the ground window.
TEST(BonusKinds, RemovalsBranchBackThroughACheckPoint) {
    struct Case {
        uint32_t entry;
        uint16_t status, x, y;
    };
    const Case cases[] = {{0x04D5C4, 0x8004, 0xF000, 0x2000}, {0x04D75C, 0x800A, 0x2000, 0x7000},
                          {0x04D2BC, 0x8001, 0x2000, 0x7000}, {0x04D4F0, 0x8002, 0x2000, 0x7000},
                          {0x04D68E, 0x8006, 0xF000, 0x2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.entry);
        begin();
        const uint32_t f = item(0, c.status, 0xC010, c.x, c.y, 5, 0);
        CPU.a[6] = f;
        CPU.d[1] = c.status;
        const uint64_t b0 = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(r16(f), 0u);
        EXPECT_EQ(CPU.boundary_count - b0, 1u);
    }
    begin();   // the group's removal has none
    vxm_rig_w16(w_destroyed_marks, 0x0002);
    const uint32_t f = item(0, 0x8002, 0xC010, 0x2000, 0x2000, 5, 1);
    CPU.a[6] = f;
    CPU.d[1] = 0x8002;
    const uint64_t b0 = CPU.boundary_count;
    ASSERT_EQ(vxm_rig_call(0x04D4F0), 0);
    EXPECT_EQ(r16(f), 0u);
    EXPECT_EQ(CPU.boundary_count, b0);
}

// Runs the two passes in game order: the hit pass only sets the touch bit, and the bonus pass
// after it does the collecting.
TEST(BonusKinds, HitPassMarksWhatTheNextBonusPassCollects) {
    begin();
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i + 6, 0xFFFF);   // no bullet anywhere
    // Player 1's ship on the items, tested on this pass.
    const uint16_t ship[] = {0x8000, 0, 0, 0x2000, 0x2000, 0, 0, 0, 0x10, 0x10, 0x10, 0x10};
    // The twelve words fill +0 to +22: the place is at +6 and +8, and the box, 0x10 each way, at
    // +16 to +22.
    for (int i = 0; i < 12; ++i) vxm_rig_w16(w_player1 + 2 * i, ship[i]);
    const uint32_t f = item(0, 0x8004, 0xA000, 0x2000, 0x2000, 5);
    // Its x is 0x2000 away from the ship while the two boxes reach 0x110 together, so it cannot be
    // touched.
    const uint32_t gone = item(1, 0x0000, 0xA000, 0x0000, 0x2000, 5);   // a freed cell: x 0
    for (uint32_t c : {f, gone}) {
        vxm_rig_w32(c + 16, 0x01000100);   // its box: 0x100 each way
        vxm_rig_w32(c + 20, 0x01000100);
    }
    // This is the bit the hit pass puts into the status of whatever the ship touches: 0x8004
    // becomes 0x9004.
    vxm_rig_w16(w_hit_player_bit, 0x1000);
    // The hit routine takes its player from registers: the ship in A4, the shot list in A0, the
    // beam in A1 and the two weapon records in A2 and A3. They must be loaded just before the
    // call.
    CPU.a[4] = w_player1;
    CPU.a[0] = w_p1_shot_list;
    CPU.a[1] = w_beam1;
    CPU.a[2] = w_player_pool1 + WeaponRecord::size * WeaponRecord::first_index;
    CPU.a[3] = w_player_pool1 + WeaponRecord::size * WeaponRecord::second_index;
    ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
    EXPECT_EQ(r16(f), 0x9004u);
    EXPECT_EQ(r16(gone), 0u);
    ASSERT_EQ(pool_pass(PASS, {1, 0, 0}).stop, 0);
    // These are kind 4's points in BCD, equal to the touch bit's value by coincidence.
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x1000u);
    EXPECT_EQ(r16(w_p1_items_b), 1u);
    EXPECT_EQ(r8(f + 1), 0x91u);
    EXPECT_EQ(r16(gone), 0u);
}
