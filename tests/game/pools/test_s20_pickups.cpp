// The item pool's pickups of handlers 3 to 6: the extra-stock item, the small and large
// bonus items and the series item.
#include <gtest/gtest.h>

#include <vector>

#include "item_handler_run.h"
#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The four handlers are run one at a time through item_run, and PASS runs the whole pool when a
// test needs more than one cell. The other addresses are looked up in the log of entered routines.
constexpr uint32_t EXTRA = 0x04EF5C, SMALL = 0x04EFCE, LARGE = 0x04F0BC, SERIES = 0x04F1B2, PASS = 0x04E588;
constexpr uint32_t CONVERT = 0x04D994, SOUND = 0x06D8BE, SOUND_PLAY = 0x06D7C8, ICONS = 0x057770;
constexpr uint32_t SPRITE_ADD_OBJ = 180;   // the draw ending's tail, stated with it
const uint32_t C = w_pool_a9f6;

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

}  // namespace

// ---- the extra-stock item ---------------------------------------------------------------

TEST(ExtraStock, CollectionRaisesTheStock) {
    struct Case {
        const char* what;
        uint16_t status, p1, p2, want_p1, want_p2;
        uint64_t own;
    };
    // The status combines bit 4 for an item already set up, 0x1000 or 0x0800 for the touching
    // player, and the handler number 3. Player 1's bit is tried first and ends the matter, so
    // 0x9813 raises only player 1. Status 0x9003 lacks bit 4 and pays 14 more for its set-up in
    // the same visit.
    const Case cases[] = {
        {"player 1", 0x9013, 2, 2, 3, 2, 162},
        {"player 2", 0x8813, 2, 2, 2, 3, 172},
        {"both bits: player 1 only", 0x9813, 2, 2, 3, 2, 162},
        {"no limit: 0xFFFF wraps", 0x9013, 0xFFFF, 0, 0, 0, 162},
        {"collected on the set-up visit", 0x9003, 2, 2, 3, 2, 162 + 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_p1_lives, c.p1);
        vxm_rig_w16(w_p2_lives, c.p2);
        pool_cell(C, 0, {c.status, 0x0A00, 0xC719, 0x2000, 0x1800});
        ItemRun r = item_run(EXTRA);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(w_p1_lives), c.want_p1);
        EXPECT_EQ(r16(w_p2_lives), c.want_p2);
        ASSERT_EQ(vxm_rig_entry_calls(SOUND), 1);
        EXPECT_EQ(item_entry(SOUND)->d[0], 0x48u);
        EXPECT_EQ(vxm_rig_entry_calls(ICONS), 1);
        EXPECT_EQ(r16(C), 0);
        EXPECT_EQ(r16(C + 6), 0);
        EXPECT_TRUE(r.sprites.empty());
    }
}

TEST(ExtraStock, LaterCellsStillRunAfterAPickup) {
    pool_begin();
    vxm_rig_w16(w_p1_lives, 1);
    pool_cell(C, 0, {0x9013, 0x0A00, 0xC719, 0x2000, 0x1800});
    pool_cell(C, 1, {0x8013, 0x0A00, 0xC719, 0x2400, 0x1800, 0x0101, 0, 0});
    vxm_rig_w16(C + 32 + 28, 0x0200);
    // The whole pass is run here because the point is the loop: freeing cell 0 must not stop it
    // from reaching cell 1. The one sprite left over belongs to cell 1, since a collected item
    // draws nothing.
    PoolPass p = pool_pass(PASS, {2, 0x40, 1});
    EXPECT_EQ(p.stop, 0);
    EXPECT_EQ(r16(w_p1_lives), 2);
    EXPECT_EQ(r16(C), 0);
    EXPECT_EQ(r16(C + 32 + 8), 0x1800 - 0x40);     // scrolled and run
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[1], 0xC719);
}

TEST(ExtraStock, MovesWithTheGroundAndCyclesItsCodes) {
    pool_begin();
    // A pixel is 0x40 units, so 0x85 holds two pixels, 0x80, and a remainder of 5 that the item
    // does not use. It moves left by 0x80 on each visit.
    vxm_rig_w16(0x1013D4, 0x0085);                  // layer 1's pending scroll: 2 whole pixels
    // The status lacks the set-up bit and the animation word holds junk, so the regular rhythm
    // below depends on the set-up having replaced that word.
    pool_cell(C, 0, {0x8003, 0x0A00, 0xC719, 0x2000, 0x1800, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0, 0x5555});
    std::vector<uint16_t> codes;
    std::vector<uint64_t> costs;
    for (int visit = 0; visit < 20; ++visit) {
        // The cell is not rebuilt between visits, so x, the code and the animation word carry
        // over. After 20 visits x is 0x2000 - 0xA00 = 0x1600.
        ItemRun r = item_run(EXTRA);
        ASSERT_EQ(r.sprites.size(), 1u);
        codes.push_back(r.sprites[0].w[1]);
        costs.push_back(r.own);
    }
    EXPECT_EQ(r16(C + 6), 0x2000 - 20 * 0x80);
    // The third visit first, then every fourth; after 0xC725 back to 0xC719.
    const std::vector<uint16_t> want = {0xC719, 0xC719, 0xC71D, 0xC71D, 0xC71D, 0xC71D, 0xC721,
                                        0xC721, 0xC721, 0xC721, 0xC725, 0xC725, 0xC725, 0xC725,
                                        0xC719, 0xC719, 0xC719, 0xC719, 0xC71D, 0xC71D};
    EXPECT_EQ(codes, want);
    EXPECT_EQ(costs[0], 156u + SPRITE_ADD_OBJ + 14);   // the set-up visit
    EXPECT_EQ(costs[1], 156u + SPRITE_ADD_OBJ);
    EXPECT_EQ(costs[2], 392u);                           // a code step
    EXPECT_EQ(costs[14], 406u);                          // the wrap
}

TEST(ExtraStock, LeavingTheGroundWindowFreesTheCell) {
    pool_begin();
    pool_cell(C, 0, {0x8013, 0x0A00, 0xC719, 0x6000, 0x1800});
    ItemRun r = item_run(EXTRA);
    EXPECT_EQ(r16(C), 0);
    EXPECT_EQ(r16(C + 6), 0);
    EXPECT_TRUE(r.sprites.empty());
    EXPECT_EQ(r.own, 160u);
    EXPECT_EQ(r.checks, 1u);                        // the branch back to the freeing
}

// ---- the small and large bonus items ------------------------------------------------------

namespace {

// Describes what differs between two items that share one behaviour, so each test can run over
// both. The member step is the distance between neighbouring codes, and hold is the count loaded
// when the codes start again from the first.
struct Bonus {
    uint32_t entry;
    uint32_t points;
    uint16_t sound, variant, code_start, step, hold;
    uint64_t steady, step_cost, wrap_cost;   // untouched and set up, the draw's tail included
    uint64_t collect_extra;                  // the large item's longer points load
};
// Both items run through 16 codes. The small one goes from 0x43DE to 0x43ED in steps of 1, the
// large one from 0xA000 to 0xA087 in steps of 9.
const Bonus kBonus[2] = {{SMALL, 0x10, 0x98, 0, 0x43DE, 1, 16, 346, 402, 428, 0},
                         {LARGE, 0x1000, 0x94, 2, 0xA000, 9, 24, 350, 410, 436, 8}};

void bonus_cell(uint16_t status, uint16_t code, uint16_t x, uint16_t count, uint8_t speed, uint8_t dir = 0) {
    pool_cell(C, 0, {status, 0x0A00, code, x, 0x1800, 0x0101, 0, 0, 0, 0, 0, 0, count,
                     (uint16_t)(speed << 8 | dir)});
}

}  // namespace

TEST(BonusItems, SetUpGivesARandomSpeedAndCourse) {
    struct Case {
        uint8_t r, s;
        uint8_t want_speed, want_dir;
        uint64_t setup;     // the set-up visit's part, instead of the 20 of a set-up item
    };
    // The speed is 9 plus half the size of the first random byte, and the direction is 0x1F plus
    // the second. 0x10 and 0xF0 both give 9 + 8 = 17, because 0xF0 is negated first. 0x80 has no
    // positive counterpart in a byte, so it stays negative, halves to 0xC0 and gives 9 + 192 =
    // 201. The direction is not cut to six bits: 0x1F + 63 is stored as 94.
    const Case cases[] = {
        {0x10, 5, 9 + 8, 0x20 + 4, 164},
        {0xF0, 0, 9 + 8, 0x1F, 166},          // negated; the course one step back
        {0x80, 1, 201, 0x20, 166},            // -0x80 stays 0x80: 9 + 0xC0
        {0x7F, 63, 9 + 63, 0x20 + 62, 164},
    };
    for (const Bonus& b : kBonus) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.r);
            pool_begin();
            vxm_rig_w16(w_motion_freeze, 1);
            vxm_rig_w16(w_frame_count, 1);
            // The count, speed and direction are junk that the set-up has to overwrite.
            bonus_cell(0x8004, b.code_start, 0x2000, 0x5555, 0x55, 0x55);
            pool_next_random(RANDOM_BYTES_A, 255, c.r);
            // The second draw reads the 64-entry table with the same index, stepped once more,
            // hence + 2 and the mask 63.
            const uint32_t i = (r16(w_random_index) + 2) & 63;
            vxm_test_rom_poke8(RANDOM_TAB64A + i, c.s);
            ItemRun r = item_run(b.entry);
            EXPECT_EQ(r16(C) & 0x10, 0x10);
            EXPECT_EQ(r8(C + 26), c.want_speed);
            EXPECT_EQ(r8(C + 27), c.want_dir);
            // The first code step comes on this visit: the count was 1.
            EXPECT_EQ(r16(C + 4), b.code_start + b.step);
            EXPECT_EQ(r16(C + 24), 2);
            // A cell that is already set up spends 20 cycles on finding that out. Those are
            // replaced by the set-up's own cost, so the small item's first row comes to 402 - 20 +
            // 164 = 546.
            EXPECT_EQ(r.own, b.step_cost - 20 + c.setup);
        }
    }
}

TEST(BonusItems, Collection) {
    struct Case {
        const char* what;
        uint16_t touch, tally1, tally2, want1, want2;
        uint64_t own;
    };
    // The tally stops at 999: 999 stays, and 1200 is brought down to it. With both touch bits set,
    // both players get the points but only player 1's tally rises.
    const Case cases[] = {
        {"player 1", 0x1000, 5, 5, 6, 5, 202},
        {"player 1 at 999", 0x1000, 999, 5, 999, 5, 202 + 18},
        {"player 1 past 999", 0x1000, 1200, 5, 999, 5, 202 + 18},
        {"player 2", 0x0800, 5, 5, 5, 6, 218},
        {"player 2 at 999", 0x0800, 5, 999, 5, 999, 218 + 28},
        {"both: counted for player 1", 0x1800, 5, 5, 6, 5, 202},
    };
    for (const Bonus& b : kBonus) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            pool_begin();
            vxm_rig_w16(w_p1_items_b, c.tally1);
            vxm_rig_w16(w_p2_items_b, c.tally2);
            // The comparison adds 1 for the large item, which turns handler number 4 into 5.
            bonus_cell((uint16_t)(0x8014 | c.touch | (b.entry == LARGE)), b.code_start, 0x2000, 1, 9);
            ItemRun r = item_run(b.entry);
            EXPECT_EQ(r.own - vxm_rig_entry_cycles(CONVERT), c.own + b.collect_extra);
            EXPECT_EQ(r16(w_p1_items_b), c.want1);
            EXPECT_EQ(r16(w_p2_items_b), c.want2);
            EXPECT_EQ(vxm_rig_r32(w_pending1), c.touch & 0x1000 ? b.points : 0u);
            EXPECT_EQ(vxm_rig_r32(w_pending2), c.touch & 0x0800 ? b.points : 0u);
            EXPECT_EQ(item_entry(SOUND)->d[0] & 0xFFFF, b.sound);
            ASSERT_EQ(vxm_rig_entry_calls(CONVERT), 1);
            EXPECT_EQ(item_entry(CONVERT)->d[1] & 0xFF, 0x80u | c.touch >> 8);
            EXPECT_EQ(r16(C + 18), b.variant);
            EXPECT_EQ(r16(C) & 0x00FF, 0x0090);
            EXPECT_TRUE(r.sprites.empty());
        }
    }
}

TEST(BonusItems, FlightSpeedsUpAndCyclesItsCodes) {
    // The names index the list of expected cycles in the loop below, so the two must keep the same
    // order.
    enum Cost { STEADY, SPEED_UP, FROZEN, STEP, WRAP };
    struct Case {
        const char* what;
        uint16_t frame, freeze, count, code;   // code: steps from the first
        uint8_t speed, want_speed;
        uint16_t want_count, want_code;
        Cost cost;
    };
    // On frame 8 the speed rises by 1 as a byte, so 255 becomes 0 and the item stands still. The
    // freeze stops that rise but not the code count, which still goes from 5 to 4. A count of 1
    // runs out on this visit: the code moves on and the count is reloaded with 2, or with the
    // item's longer hold after the sixteenth code.
    const Case cases[] = {
        {"steady", 1, 0, 5, 0, 9, 9, 4, 0, STEADY},
        {"speed-up on frame 8", 8, 0, 5, 0, 9, 10, 4, 0, SPEED_UP},
        {"255 wraps to 0 and stands", 8, 0, 5, 0, 255, 0, 4, 0, SPEED_UP},
        {"frozen: no speed-up", 8, 1, 5, 0, 9, 9, 4, 0, FROZEN},
        {"code step", 1, 0, 1, 3, 9, 9, 2, 4, STEP},
        {"last code: back to the first, held", 1, 0, 1, 15, 9, 9, 0, 0, WRAP},
    };
    for (const Bonus& b : kBonus) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            pool_begin();
            vxm_rig_w16(w_frame_count, c.frame);
            vxm_rig_w16(w_motion_freeze, c.freeze);
            bonus_cell(0x8014 | (b.entry == LARGE), (uint16_t)(b.code_start + b.step * c.code), 0x2000, c.count,
                       c.speed);
            ItemRun r = item_run(b.entry);
            const uint64_t want[] = {b.steady, b.steady + 38, b.steady + 24, b.step_cost, b.wrap_cost};
            EXPECT_EQ(r.own, want[c.cost]);
            EXPECT_EQ(r8(C + 26), c.want_speed);
            // The hold differs between the items, 16 or 24, so it comes from the Bonus entry and
            // the 0 in the last row is not used.
            EXPECT_EQ(r16(C + 24), c.cost == WRAP ? b.hold : c.want_count);
            EXPECT_EQ(r16(C + 4), b.code_start + b.step * c.want_code);
            if (c.want_speed == 0 || c.freeze) { EXPECT_EQ(r16(C + 6), 0x2000); }
            ASSERT_EQ(r.sprites.size(), 1u);
            EXPECT_EQ(r.sprites[0].w[1], r16(C + 4));
        }
    }
}

TEST(BonusItems, FreedBelowTheirXBound) {
    struct Case {
        uint32_t entry;
        uint16_t x;
        bool freed;
        uint64_t own;
    };
    // The bound is compared as a signed word. The small item is kept at 0 and freed at 0xFFFF,
    // which is -1; the large one is kept down to 0xFA00, or -0x600. The freed rows cost less
    // because they leave before drawing.
    const Case cases[] = {
        {SMALL, 0x0000, false, 346}, {SMALL, 0xFFFF, true, 170},
        {LARGE, 0xFA00, false, 350}, {LARGE, 0xF9FF, true, 174},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);
        // On frame 1 no speed-up is due, so the freeze does not add its 24 cycles and the kept
        // items show their steady cost.
        vxm_rig_w16(w_frame_count, 1);
        bonus_cell(c.entry == SMALL ? 0x8014 : 0x8015, 0x43DE, c.x, 5, 9);
        ItemRun r = item_run(c.entry);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(C) == 0, c.freed);
        EXPECT_EQ(r.sprites.size(), c.freed ? 0u : 1u);
        if (c.freed) { EXPECT_EQ(r16(C + 6), 0); }
    }
}

// ---- the series item ---------------------------------------------------------------------

namespace {

// Each entry differs, so the points and the form reveal which index was used. Index 15 gives
// 0x1000 points and a form whose low word, the variant, is 15 % 5 = 0. There are 22 entries
// because the index goes up to 21.
void series_tables() {
    for (uint32_t i = 0; i < 22; ++i) {
        vxm_test_rom_poke32(SERIES_POINTS + 4 * i, 0x100 * (i + 1));
        vxm_test_rom_poke32(SERIES_FORMS + 4 * i, (i + 1) << 16 | (i % 5));
    }
}

// The last word packs the offset of the next motion step in its high byte and a frame count in its
// low byte. The default 0x9603 therefore names the step at 0x96. Its 3 frames are not waited out,
// since the set-up visit loads the step at once.
void series_cell(uint16_t status, uint16_t x = 0x2000, uint16_t y = 0x1800, uint16_t count = 1,
                 uint16_t next = 0x9603) {
    pool_cell(C, 0, {status, 0x1700, 0x4000, x, y, 0x0101, 0, 0, 0, 0, 0, 0, count, 0x0010, 0x0020, next});
}

}  // namespace

TEST(SeriesItem, ABulletCancelFreesItOnItsFirstVisit) {
    pool_begin();
    // The high byte of a word comes first in memory, so this sets bit 7 of the byte at
    // w_event_flags.
    vxm_rig_w16(w_event_flags, 0x8000);
    series_cell(0x8006);
    ItemRun r = item_run(SERIES);
    EXPECT_EQ(r16(C), 0);
    EXPECT_EQ(r16(C + 6), 0);
    EXPECT_TRUE(r.sprites.empty());
    EXPECT_EQ(r.own, 34u + 16 + 16 + 16 + 10 + 40);
}

TEST(SeriesItem, FliesAlongItsMotionStepsAndBlinksItsColour) {
    pool_begin();
    // Step 0x96: 2 visits of (+0x10, -0x20), then step 0x10: 0 frames, so 256 visits of
    // (-1, +2), then step 0x30, standing.
    vxm_test_rom_poke16(KIND7_STEPS + 0x96, 0x1002);
    vxm_test_rom_poke32(KIND7_STEPS + 0x98, 0x0010FFE0);
    vxm_test_rom_poke16(KIND7_STEPS + 0x10, 0x3000);
    vxm_test_rom_poke32(KIND7_STEPS + 0x12, 0xFFFF0002);
    vxm_test_rom_poke16(KIND7_STEPS + 0x30, 0x3000);
    vxm_test_rom_poke32(KIND7_STEPS + 0x32, 0x00000000);
    series_cell(0x8006, 0x3000, 0x1800);
    std::vector<uint8_t> colours;
    std::vector<uint64_t> costs;
    std::vector<int> dx;
    for (int visit = 0; visit < 262; ++visit) {
        // Only x is put back, so y adds up over all the visits and is checked as a total at the
        // end.
        vxm_rig_w16(C + 6, 0x3000);                 // held inside the window
        ItemRun r = item_run(SERIES);
        ASSERT_EQ(r.sprites.size(), 1u);
        colours.push_back(r8(C + 2));
        costs.push_back(r.own);
        // Apart from its motion step, the item moves left by 0x60 on each visit. Adding that back
        // leaves the step's own x part.
        dx.push_back((int16_t)(r16(C + 6) - 0x3000 + 0x60));
        if (visit == 0) { EXPECT_EQ(r16(C + 8), 0x1800 - 0x20); }   // the first step at once
        if (visit == 2) { EXPECT_EQ(r16(C + 30), 0x3000); }          // the next offset, its frames
    }
    // The 262 visits split into 2 at +0x10, 256 at -1 and 4 standing. Running 4 past the end shows
    // that a frame count of 0 lasts 256 visits and no longer.
    std::vector<int> want_dx(262, 0);
    for (int v = 0; v < 2; ++v) want_dx[v] = 0x10;
    for (int v = 2; v < 258; ++v) want_dx[v] = -1;
    EXPECT_EQ(dx, want_dx);
    // 0x1800 - 0x40 + 0x200 gives 0x19C0.
    EXPECT_EQ(r16(C + 8), 0x1800 - 2 * 0x20 + 256 * 2);
    const std::vector<uint8_t> first = {0x18, 0x17, 0x17, 0x18, 0x17, 0x17, 0x18};
    EXPECT_EQ(std::vector<uint8_t>(colours.begin(), colours.begin() + 7), first);
    // The set-up visit's 70 more, the colour's borrow (30) and a step loaded (74).
    EXPECT_EQ(costs[0], 426u + 70 + 30 + 74);
    EXPECT_EQ(costs[1], 426u);
    EXPECT_EQ(costs[2], 426u + 74);
    EXPECT_EQ(costs[3], 426u + 30);
}

TEST(SeriesItem, Collection) {
    struct Case {
        const char* what;
        uint16_t touch, count, bonus;
        uint32_t index;
        uint16_t want_bonus;
        bool blink;
        uint64_t own;
    };
    // The index is the item count plus the bonus, held to 21. At count 12 the points still use the
    // old bonus, 12 + 3 = 15, and only then does the bonus rise to 4 and bit 0x2000 of the status
    // get set. The next item therefore jumps to 13 + 4 = 17. At count 20 with bonus 5 the sum 25
    // is cut to 21, and the stored bonus keeps its 5.
    const Case cases[] = {
        {"first of the stage", 0x1000, 0, 0, 0, 0, false, 300},
        {"first, with a bonus", 0x1000, 0, 3, 3, 3, false, 300},
        {"count 12: the old bonus, then bonus + 1", 0x1000, 12, 3, 15, 4, true, 300 + 34},
        {"count 13 with the raised bonus", 0x1000, 13, 4, 17, 4, false, 300},
        {"clamped to 21", 0x1000, 20, 5, 21, 5, false, 300 + 6},
        {"player 2", 0x0800, 2, 0, 2, 0, false, 316},
        {"both players credited once", 0x1800, 2, 0, 2, 0, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        series_tables();
        vxm_rig_w16(w_items_lead, c.count);
        vxm_rig_w16(w_series_bonus, c.bonus);
        series_cell((uint16_t)(0x8016 | c.touch));
        ItemRun r = item_run(SERIES);
        EXPECT_EQ(r.own - vxm_rig_entry_cycles(CONVERT), c.own);
        // The count rises by one for each item, not for each player, even when both are credited.
        EXPECT_EQ(r16(w_items_lead), c.count + 1);
        EXPECT_EQ(r16(w_series_bonus), c.want_bonus);
        const uint32_t points = 0x100 * (c.index + 1);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.touch & 0x1000 ? points : 0u);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.touch & 0x0800 ? points : 0u);
        EXPECT_EQ(r16(C + 18), c.index % 5);
        EXPECT_EQ((r16(C) & 0x2000) != 0, c.blink);
        ASSERT_EQ(vxm_rig_entry_calls(SOUND_PLAY), 1);
        EXPECT_EQ(item_entry(SOUND_PLAY)->d[0] & 0xFFFF, 0x9Cu);
        EXPECT_EQ(vxm_rig_entry_calls(CONVERT), 1);
        EXPECT_TRUE(r.sprites.empty());
    }
}

TEST(SeriesItem, LeavingTheGroundWindowFreesTheCell) {
    pool_begin();
    series_cell(0x8016, 0x6000);
    ItemRun r = item_run(SERIES);
    EXPECT_EQ(r16(C), 0);
    EXPECT_EQ(r16(C + 6), 0);
    EXPECT_TRUE(r.sprites.empty());
    // The first 20 is the check of an item that is already set up.
    EXPECT_EQ(r.own, 20u + 62 + 10 + 40);
    EXPECT_EQ(r.checks, 1u);
}
