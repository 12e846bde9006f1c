// The item pool's full-power item (handler 1) and attack-stock item (handler 2): their
// collections for either player and at full stock or power, and their flights.
#include <gtest/gtest.h>

#include <vector>

#include "item_handler_run.h"
#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

namespace {

// These are routine addresses in the program ROM. FULL_POWER and ATTACK_STOCK are the handlers
// given to item_run; the others are looked up afterwards in the rig's log of entered routines, for
// their call counts, return addresses and registers on entry. A wrong address would let a check
// that expects zero calls pass for no reason.
constexpr uint32_t FULL_POWER = 0x04E9B6, ATTACK_STOCK = 0x04EC4C, CONVERT = 0x04D994;
constexpr uint32_t SCORE = 0x044094, SOUND = 0x06D8BE, RANDOM_BYTE = 0x057C84, RANDOM_BYTE2 = 0x057DA8;
constexpr uint32_t SHADOW_OBJ = 0x05A16E, SHADOW_REGS = 0x05A198, MARGIN_TEST = 0x05A2EE, GROUND_TEST = 0x05A322;
constexpr uint32_t RESET_P1 = 0x007606, RESET_P2 = 0x00764A;
constexpr uint32_t DIR_TO_POINT = 0x059A64, DIST_TO_POINT = 0x059FE4;
// Indexed by player, 0 or 1, in the order of kPlayers, so one case table can serve both sides.
constexpr uint32_t HUD_CELL[2] = {0x059386, 0x059398}, HUD_GAUGE[2] = {0x059448, 0x05946C};
constexpr uint32_t SLOT56 = 0x100E02;

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }
// The tests put their item in cell 0, so C plus an offset is a field of that item: the status word
// at 0, the code at 4, x at 6, y at 8, the count at 24, the speed byte at 26, the direction byte
// at 27 and the animation word at 28.
const uint32_t C = w_pool_a9f6;

// Makes the next two draws of rc_random_byte return a and b.
void randoms(uint8_t a, uint8_t b = 0) {
    // The slots are worked out from the index as it stands now, one and two past it, because a
    // draw steps the index before it reads. With the index at 0xFF the values go to slots 0x00 and
    // 0x01. Nothing may draw between this call and the run, or the planted bytes are used up
    // early.
    const uint32_t i = r16(w_random_index);
    vxm_test_rom_poke8(RANDOM_BYTES_A + ((i + 1) & 0xFF), a);
    vxm_test_rom_poke8(RANDOM_BYTES_A + ((i + 2) & 0xFF), b);
}

// A full-power item in flight in cell 0.
void full_power(uint16_t x, uint16_t y, uint8_t dir, uint16_t count = 0x0500, uint16_t anim = 0x0200,
                uint16_t status = 0x8011, uint16_t code = 0x446E) {
    // The words fill the cell from offset 0 upwards. The default status 0x8011 has bit 4 set,
    // which marks an item that is already set up, so the handler goes straight to its flight. The
    // speed 0x0C shares a word with the direction. An animation word of 0x0200 holds the code for
    // this visit, while 0 makes it step.
    pool_cell(C, 0, {status, 0x0A00, code, x, y, 0x0101, 0xFF00, 0xFE00, 0, 0, 0, 0, count,
                     (uint16_t)(0x0C00 | dir), anim});
}

// Holds what differs between the two sides, so that a test body is written once. The member reset
// is a routine address, touch is the status bit for this player's contact, and the rest are work
// RAM addresses. The member counter is the base of a group: a count at 0 with its decimal digits
// at 2, and a second count at 6 with its digits at 8.
struct Player {
    uint32_t record, type, ptr1, ptr2, subrec, work, pending, reset, counter;
    uint16_t touch;
};
const Player kPlayers[2] = {
    {w_player1, w_p1_type, w_p1_shot_count_ptr, w_p1_shot_script_ptr, w_p1_subrecs, SLOT56 + 30, w_pending1,
     RESET_P1, 0x101924, 0x1000},
    {w_player2, w_p2_type, w_p2_shot_count_ptr, w_p2_shot_script_ptr, w_p2_subrecs, SLOT56 + 42, w_pending2,
     RESET_P2, 0x10192E, 0x0800},
};

}  // namespace

// Each row plants known values in the fields that a pickup may change, runs the handler once and
// compares them all. Both levels must end at 4 whatever they were, the shot pointers must be
// reloaded, and the item must stay in its cell as a pick-up form instead of being freed.
TEST(FullPower, Collection) {
    // The four shot-script tables, 3 longs each by type; type 2 of each table points at
    // its own address with a low word near the wrap.
    const uint32_t tables[4] = {0x0061A6, 0x0061B2, 0x0061BE, 0x0061CA};
    // Different high words tell which table was read. The low words are chosen around the 16-bit
    // limit: adding 8 takes 0xFFF4 to 0xFFFC and 0x0100 to 0x0108, but 0xFFF8 and 0xFFFC wrap
    // round to 0x0000 and 0x0004.
    const uint32_t script[4] = {0x0020FFF4, 0x0021FFF8, 0x0022FFFC, 0x00230100};
    struct Case {
        const char* what;
        int player;
        uint16_t l1, l2, mode;     // P+32, P+34, P+30
        bool reset;
        uint64_t own;
    };
    // The costs are sums of parts: 754 for player 1 or 764 for player 2, 22 more when the mode
    // selects the second tables, and 82 more when the reset runs. Player 2 at (3, 4) in mode 1
    // thus costs 764 + 22 = 786. The reset depends on the second level alone: it runs when that
    // starts at 3 and not when it is already 4, even with the first level at 0.
    const Case cases[] = {
        {"p1 (2, 3)", 0, 2, 3, 0, true, 754 + 82},
        {"p1 (2, 3), second tables", 0, 2, 3, 1, true, 776 + 82},
        {"p1 (3, 4): the first level only", 0, 3, 4, 0, false, 754},
        {"p1 (4, 3)", 0, 4, 3, 0, true, 754 + 82},
        {"p2 (2, 3)", 1, 2, 3, 0, true, 764 + 82},
        {"p2 (3, 4), second tables", 1, 3, 4, 1, false, 786},
        {"p2 (0, 4)", 1, 0, 4, 0, false, 764},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Player& p = kPlayers[c.player];
        pool_begin();
        for (int t = 0; t < 4; ++t) vxm_test_rom_poke32(tables[t] + 8, script[t]);
        vxm_rig_w16(p.record + PlayerRecord::level_a, c.l1);
        vxm_rig_w16(p.record + PlayerRecord::level_b, c.l2);
        vxm_rig_w16(p.record + PlayerRecord::mode, c.mode);
        vxm_rig_w16(p.type, 2);
        // Both values are non-zero so that the reset leaves a trace. 0xFFFF becomes 0xDF7B, with
        // bits 13, 7 and 2 cleared, and the work word becomes 0. Without the reset both must come
        // through as planted.
        vxm_rig_w16(p.subrec, 0xFFFF);
        vxm_rig_w16(p.work, 0x1234);
        full_power(0x2000, 0x1800, 16, 0x0500, 0x0200, (uint16_t)(0x8011 | p.touch));
        ItemRun r = item_run(FULL_POWER);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_a), 4);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_b), 4);
        EXPECT_EQ(vxm_rig_entry_calls(p.reset), c.reset ? 1 : 0);
        EXPECT_EQ(r16(p.subrec), c.reset ? 0xDF7B : 0xFFFF);   // the pool reset clears bit 7
        EXPECT_EQ(r16(p.work), c.reset ? 0 : 0x1234);
        // The long of the table by 4 x 2, then 8 more in its low word only.
        const uint32_t first = script[c.mode ? 2 : 0], second = script[c.mode ? 3 : 1];
        // The addition must not carry into the high word. Table 1's 0x0021FFF8 becomes 0x00210000,
        // where a 32-bit addition would give 0x00220000.
        EXPECT_EQ(vxm_rig_r32(p.ptr1), (first & 0xFFFF0000u) | ((first + 8) & 0xFFFF));
        EXPECT_EQ(vxm_rig_r32(p.ptr2), (second & 0xFFFF0000u) | ((second + 8) & 0xFFFF));
        // The pick-up form, set up by the power-up item's ending.
        EXPECT_EQ(r16(C), 0x8040 | p.touch);
        EXPECT_EQ(r16(C + 2), 0x1A00);
        EXPECT_EQ(r16(C + 4), 0x4652);
        EXPECT_EQ(r16(C + 6), 0x2300);
        EXPECT_EQ(r16(C + 10), 0x0203);
        EXPECT_EQ(r16(C + 16), 200);
        EXPECT_EQ(r16(C + 18), 2);
        EXPECT_EQ(vxm_rig_r32(p.pending), 0x10u);
        EXPECT_EQ(vxm_rig_r32(kPlayers[1 - c.player].pending), 0u);
        // Comparing the whole list of return addresses fixes both the number of calls, exactly
        // one, and the place they were made from.
        EXPECT_EQ(vxm_rig_returns_of(SCORE), std::vector<uint32_t>{0x04E736});
        EXPECT_EQ(vxm_rig_returns_of(SOUND), std::vector<uint32_t>{0x04E740});
        EXPECT_EQ(item_entry(SOUND)->d[0] & 0xFFFF, 0xC0u);
        EXPECT_EQ(vxm_rig_returns_of(SHADOW_OBJ), std::vector<uint32_t>{0x04E746});
        ASSERT_EQ(r.sprites.size(), 1u);
        EXPECT_EQ(r.sprites[0].w[1], 0x4652);
    }
}

// With both levels at 4 there is nothing left to raise. The pickup is then worth 0x10000 instead
// of 0x10, plays sound 0x90 instead of 0xC0 and hands the cell to CONVERT, without the weapon
// reset. Player 1's round has both touch bits set, so both players are credited although the
// handler takes player 1's cheaper path, 224 against 244.
TEST(FullPower, AtFullPowerTurnsIntoThePointsDisplay) {
    for (int player : {0, 1}) {
        SCOPED_TRACE(player);
        const Player& p = kPlayers[player];
        pool_begin();
        // One long write fills two neighbouring words: level_a takes the high half and level_b the
        // low half.
        vxm_rig_w32(p.record + PlayerRecord::level_a, 0x00040004);
        // Touched by both players, collected by player 1 and credited to both.
        const uint16_t touch = player ? 0x0800 : 0x1800;
        full_power(0x2000, 0x1800, 16, 0x0500, 0x0200, (uint16_t)(0x8011 | touch));
        ItemRun r = item_run(FULL_POWER);
        // The cycles spent inside CONVERT are taken off, which leaves the cost of the handler's
        // own path.
        EXPECT_EQ(r.own - vxm_rig_entry_cycles(CONVERT), player ? 244u : 224u);
        EXPECT_EQ(vxm_rig_r32(w_pending1), player ? 0u : 0x10000u);
        EXPECT_EQ(vxm_rig_r32(w_pending2), 0x10000u);
        EXPECT_EQ(item_entry(SOUND)->d[0] & 0xFFFF, 0x90u);
        EXPECT_EQ(vxm_rig_entry_calls(CONVERT), 1);
        // The conversion receives the high byte of the status in d1: 0x98 when both players touch
        // the item and 0x88 for player 2 alone.
        EXPECT_EQ(item_entry(CONVERT)->d[1] & 0xFF, (uint32_t)(0x80 | touch >> 8));
        EXPECT_EQ(r16(C + 18), 3);                      // the variant, kept by the conversion
        EXPECT_EQ(r16(C) & 0xFF80, (0x8080 | touch) & 0xFF80);
        EXPECT_EQ(vxm_rig_entry_calls(p.reset), 0);
        EXPECT_TRUE(r.sprites.empty());
    }
}

// Status 0x8001 has bit 4 clear, so the handler sets the item up and then carries on with the same
// visit. The count 0x1111 and the animation word 0x3333 are junk that the set-up has to replace.
// The second half adds a touch bit, 0x9001, and shows the set-up's 114 cycles on top of the 224 of
// a collection, all in one visit.
TEST(FullPower, FirstCallSetsUpAndCanBeCollectedAtOnce) {
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 1);
    full_power(0x2000, 0x2000, 0, 0x1111, 0x3333, 0x8001);
    // Setting bit 3 of the direction means it can never be a multiple of 16, so the item never
    // starts exactly along an axis. Here 0x32 becomes 0x3A, which is 58 of the 64 directions.
    pool_next_random(RANDOM_BYTES_B, 255, 0xF2);
    ItemRun r = item_run(FULL_POWER);
    EXPECT_EQ(r16(C), 0x8011);
    EXPECT_EQ(r16(C + 24), 0x0700);                    // frozen: not counted
    EXPECT_EQ(r8(C + 26), 12);
    EXPECT_EQ(r8(C + 27), 0x3A);                       // 0xF2 & 0x3F | 8
    EXPECT_EQ(r16(C + 28), 0x0100);                    // 2, less this frame's count
    EXPECT_EQ(r.own, 618u - 14u + 114u);   // frozen: the count's step skipped
    EXPECT_EQ(vxm_rig_entry_calls(RANDOM_BYTE2), 1);

    pool_begin();
    vxm_rig_w32(w_player1 + PlayerRecord::level_a, 0x00040004);
    full_power(0x2000, 0x2000, 0, 0x1111, 0x3333, 0x9001);
    r = item_run(FULL_POWER);
    EXPECT_EQ(r.own - vxm_rig_entry_cycles(CONVERT), 224u + 114u);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x10000u);
}

// At a y bound the new direction is (random - old) & 0x3F, and at an x bound a further 32 is taken
// off. An item that already heads back inside keeps its direction and draws no random byte. A y
// beyond its bound is put back on it: direction 40 at y 0x0200 with random byte 0x55 gives 85 - 40
// = 45 and y 0x0300.
TEST(FullPower, BouncesOffTheInnerBox) {
    struct Case {
        const char* what;
        uint16_t x, y;
        uint8_t dir, r1, r2;
        uint16_t want_y;
        uint8_t want_dir;
        int draws;
    };
    // Rows come in pairs on either side of a limit. From x 0x3500 the low y bound replaces the
    // direction with 40 before reflecting, so 50 gives 85 - 40 = 45, while at 0x34FF it gives 85 -
    // 50 = 35. In the corner row the y bounce turns 40 into (10 - 40) & 0x3F = 34, and the x
    // bounce starts from that: (33 - 34 - 32) & 0x3F = 31.
    const Case cases[] = {
        {"low y bound, 31: kept", 0x2000, 0x0300, 31, 0, 0, 0x0300, 31, 0},
        {"low y bound, 32 stays 32 before the random byte", 0x2000, 0x0300, 32, 0x05, 0, 0x0300, 37, 1},
        {"low y bound, 40", 0x2000, 0x0200, 40, 0x55, 0, 0x0300, (0x55 - 40) & 0x3F, 1},
        {"low y bound, x 0x3500: 40 first", 0x3500, 0x0200, 50, 0x55, 0, 0x0300, (0x55 - 40) & 0x3F, 1},
        {"low y bound, x 0x34FF: own direction", 0x34FF, 0x0200, 50, 0x55, 0, 0x0300, (0x55 - 50) & 0x3F, 1},
        {"high y bound, 33: kept", 0x2000, 0x3900, 33, 0, 0, 0x3900, 33, 0},
        {"high y bound, 32", 0x1000, 0x3900, 32, 0x07, 0, 0x3900, (0x07 - 32) & 0x3F, 1},
        {"high y bound, x 0x2B00: 24 first", 0x2B00, 0x4000, 20, 0x07, 0, 0x3900, (0x07 - 24) & 0x3F, 1},
        {"high y bound, x 0x2AFF: own direction", 0x2AFF, 0x4000, 20, 0x07, 0, 0x3900, (0x07 - 20) & 0x3F, 1},
        {"inside: 0x0301..0x38FF", 0x2000, 0x38FF, 20, 0, 0, 0x38FF, 20, 0},
        {"low x bound, 48: reflected", 0x0700, 0x2000, 48, 0x30, 0, 0x2000, (0x30 - 48 - 32) & 0x3F, 1},
        {"low x bound, 16: kept", 0x0700, 0x2000, 16, 0, 0, 0x2000, 16, 0},
        {"low x bound, 49: kept", 0x0700, 0x2000, 49, 0, 0, 0x2000, 49, 0},
        {"high x bound, 48: kept", 0x4D00, 0x2000, 48, 0, 0, 0x2000, 48, 0},
        {"high x bound, 16: kept", 0x4D00, 0x2000, 16, 0, 0, 0x2000, 16, 0},
        {"high x bound, 49: reflected", 0x4D00, 0x2000, 49, 0x30, 0, 0x2000, (0x30 - 49 - 32) & 0x3F, 1},
        {"x 0x4CFF, 0x0701: inside", 0x0701, 0x2000, 8, 0, 0, 0x2000, 8, 0},
        {"corner: y, then x with the new direction", 0x0700, 0x0200, 40, 10, 0x21, 0x0300,
         (0x21 - ((10 - 40) & 0x3F) - 32) & 0x3F, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);           // the stationary item is still bounced
        full_power(c.x, c.y, c.dir);
        randoms(c.r1, c.r2);
        item_run(FULL_POWER);
        // The item is frozen, so y can differ from the starting value only through the correction
        // at a bound.
        EXPECT_EQ(r16(C + 8), c.want_y);
        EXPECT_EQ(r8(C + 27), c.want_dir);
        EXPECT_EQ(vxm_rig_entry_calls(RANDOM_BYTE), c.draws);
        EXPECT_EQ(r16(C + 24), 0x0500);            // frozen: the count stands
    }
}

TEST(FullPower, FlightCosts) {
    struct Case {
        const char* what;
        uint16_t x, y, count, anim, code;
        uint8_t dir, event;
        uint16_t want_count, want_code;
        uint64_t own;
    };
    // An animation step adds 60 to the steady 618, and a wrap 28 more. Codes are 4 apart, so
    // 0x447A + 4 = 0x447E lies above 0x447D and goes back to 0x446E. The last two rows start at a
    // bound where direction 40 would be reflected; their costs hold only if the bounce is skipped.
    // A count of 0 stays at 0 instead of wrapping, and the event bit stops the count where it is.
    const Case cases[] = {
        {"steady", 0x2000, 0x2000, 0x0500, 0x0200, 0x446E, 16, 0, 0x04FF, 0x446E, 618},
        {"animation step", 0x2000, 0x2000, 0x0500, 0x0000, 0x4472, 16, 0, 0x04FF, 0x4476, 678},
        {"code wraps above 0x447D", 0x2000, 0x2000, 0x0500, 0x0000, 0x447A, 16, 0, 0x04FF, 0x446E, 706},
        {"low y bound reflection", 0x2000, 0x0300, 0x0500, 0x0200, 0x446E, 40, 0, 0x04FF, 0x446E, 618 + 114},
        {"the same from x 0x3500", 0x3500, 0x0300, 0x0500, 0x0200, 0x446E, 40, 0, 0x04FF, 0x446E, 618 + 128},
        {"count over: straight on", 0x0700, 0x0300, 0x0000, 0x0200, 0x446E, 40, 0, 0x0000, 0x446E, 456},
        {"event bit 6: straight on", 0x0700, 0x0300, 0x0500, 0x0200, 0x446E, 40, 0x40, 0x0500, 0x446E, 432},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w8(w_event_flags, c.event);
        full_power(c.x, c.y, c.dir, c.count, c.anim, 0x8011, c.code);
        ItemRun r = item_run(FULL_POWER);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(C + 24), c.want_count);
        EXPECT_EQ(r16(C + 4), c.want_code);
        // This item is held only to the margin window. The ground window is narrower in x, so
        // calling that test as well would free the item too early.
        EXPECT_EQ(vxm_rig_entry_calls(MARGIN_TEST), 1);
        EXPECT_EQ(vxm_rig_entry_calls(GROUND_TEST), 0);
        const VxmRigCall* s = item_entry(SHADOW_REGS);
        // The next lines read through the pointer, so the test has to stop here if the routine was
        // not entered.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ret, 0x04E8A0u);
        EXPECT_EQ(s->d[2] & 0xFFFF, 0x594Au);
        EXPECT_EQ(s->d[1] & 0xFFFF, 0x3F30u);
        ASSERT_EQ(r.sprites.size(), 1u);
        EXPECT_EQ(r.sprites[0].w[1], c.want_code);
    }
}

TEST(FullPower, LeavingTheMarginWindowFreesTheCell) {
    // A count of 0 switches the bounce off, and the freeze holds x on the exact value under test.
    // 0x5C00 is the first x out on the right, since 0x5BFF is kept further down. 0xF7FF is -0x801
    // as a signed word, which is out on the left.
    for (uint16_t x : {0x5C00, 0xF7FF}) {
        SCOPED_TRACE(x);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);
        full_power(x, 0x2000, 16, 0);
        ItemRun r = item_run(FULL_POWER);
        EXPECT_EQ(r16(C), 0);
        EXPECT_EQ(r16(C + 6), 0);
        EXPECT_TRUE(r.sprites.empty());
        EXPECT_EQ(r.own, 208u);
    }
    // Inside the margin window though outside the ground window's x range.
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 1);
    full_power(0x5BFF, 0x2000, 16, 0);
    item_run(FULL_POWER);
    EXPECT_EQ(r16(C), 0x8011);
}

// ---- the attack-stock item ----------------------------------------------------------

namespace {

// The layout is that of full_power with one more word at 30. Its high byte is the number of frames
// left in the current leg and its low byte the leg length, 7 and 20 by default. Bit 8 of the
// status tells the two phases apart: clear while the item homes, set while it circles.
void attack_stock(uint16_t x, uint16_t y, uint8_t dir, uint16_t status = 0x8012, uint16_t count = 0x0500,
                  uint16_t legs = 0x0714, uint16_t anim = 0x0200) {
    pool_cell(C, 0, {status, 0x0A00, 0x447E, x, y, 0x0101, 0xFF00, 0xFE00, 0, 0, 0, 0, count,
                     (uint16_t)(0x0C00 | dir), anim, legs});
}

// The digit fields at counter + 2 and + 8 start with nines that do not match the counts 100 and 7.
// Finding 0x122 there after a pickup shows that the digits are rebuilt from the new count, not
// added to.
void stock_setup(const Player& p, uint8_t stock, uint8_t limit, uint8_t b0, uint8_t b1) {
    vxm_rig_w8(p.record + PlayerRecord::bombs, stock);
    vxm_rig_w8(p.record + PlayerRecord::bombs_per_ship, limit);
    vxm_rig_w8(p.record, b0);
    vxm_rig_w8(p.record + 1, b1);
    vxm_rig_w16(p.counter, 100);           // counter A
    vxm_rig_w32(p.counter + 2, 0x99999999);
    vxm_rig_w16(p.counter + 6, 7);         // counter B
    vxm_rig_w16(p.counter + 8, 0x9999);
}

}  // namespace

// There are three outcomes. Below the limit the stock rises, one HUD cell is drawn and the item is
// freed. When the pickup reaches the limit, the gauge is drawn instead, bit 6 of the record's
// first byte is cleared and both counters move. When the stock is already full it stays as it is,
// and the item becomes a points display worth 0x1000 instead of 0x10.
TEST(AttackStock, Collection) {
    struct Case {
        const char* what;
        int player;
        uint8_t stock, limit, b0, b1;
        uint8_t want_stock, want_b0, want_b1;
        int cells, gauges;
        uint16_t want_a, want_b;     // counters A and B after, 0 = unchanged
        bool display;
        uint64_t own;                // up to the conversion on the display paths
    };
    // With bit 6 of b0 or bit 1 of b1 set, counter A gains 22 and counter B gains 1: 100 becomes
    // 122 and 7 becomes 8. With both clear, bit 1 of b1 is set and the gains double, to 144 and 9,
    // at 74 more cycles.
    const Case cases[] = {
        {"p1 one more", 0, 2, 5, 0xC0, 0x00, 3, 0xC0, 0x00, 1, 0, 0, 0, false, 274},
        {"p2 one more", 1, 2, 5, 0xC0, 0x00, 3, 0xC0, 0x00, 1, 0, 0, 0, false, 288},
        {"p1 just full", 0, 4, 5, 0xC0, 0x00, 5, 0x80, 0x00, 0, 1, 122, 8, false, 444},
        {"p2 just full", 1, 4, 5, 0xC0, 0x00, 5, 0x80, 0x00, 0, 1, 122, 8, false, 468},
        {"p1 already full, bit 6 set", 0, 5, 5, 0xC0, 0x00, 5, 0x80, 0x00, 0, 1, 122, 8, true, 432},
        {"p2 already full, bit 6 set", 1, 5, 5, 0xC0, 0x00, 5, 0x80, 0x00, 0, 1, 122, 8, true, 446},
        {"p1 already full, bit 1 set", 0, 5, 5, 0x80, 0x02, 5, 0x80, 0x02, 0, 1, 122, 8, true, 432 + 32},
        {"p1 already full, both clear", 0, 5, 5, 0x80, 0x00, 5, 0x80, 0x02, 0, 1, 144, 9, true, 432 + 74},
        {"p2 already full, both clear", 1, 5, 5, 0x80, 0x00, 5, 0x80, 0x02, 0, 1, 144, 9, true, 446 + 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Player& p = kPlayers[c.player];
        pool_begin();
        stock_setup(p, c.stock, c.limit, c.b0, c.b1);
        attack_stock(0x2000, 0x1800, 0, (uint16_t)(0x8012 | p.touch));
        ItemRun r = item_run(ATTACK_STOCK);
        EXPECT_EQ(r.own - vxm_rig_entry_cycles(CONVERT), c.own);
        EXPECT_EQ(r8(p.record + PlayerRecord::bombs), c.want_stock);
        EXPECT_EQ(r8(p.record), c.want_b0);
        EXPECT_EQ(r8(p.record + 1), c.want_b1);
        EXPECT_EQ(vxm_rig_entry_calls(HUD_CELL[c.player]), c.cells);
        // The register is looked at only when a call is expected. A stock going from 2 to 3 must
        // pass 2, so the call has to use the value from before the increment.
        if (c.cells) {
            EXPECT_EQ(item_entry(HUD_CELL[c.player])->d[6], c.stock);   // the old count
        }
        EXPECT_EQ(vxm_rig_entry_calls(HUD_GAUGE[c.player]), c.gauges);
        EXPECT_EQ(r16(p.counter), c.want_a ? c.want_a : 100);
        EXPECT_EQ(r16(p.counter + 6), c.want_b ? c.want_b : 7);
        if (c.want_a) {
            // The digits are packed one to a nibble, so the count 122 is stored as 0x122.
            EXPECT_EQ(vxm_rig_r32(p.counter + 2), c.want_a == 144 ? 0x144u : 0x122u);
            EXPECT_EQ(r16(p.counter + 8), c.want_b == 9 ? 0x9 : 0x8);
        } else {
            EXPECT_EQ(vxm_rig_r32(p.counter + 2), 0x99999999u);
        }
        EXPECT_EQ(vxm_rig_r32(p.pending), c.display ? 0x1000u : 0x10u);
        if (c.display) {
            EXPECT_EQ(item_entry(SOUND)->d[0] & 0xFFFF, 0x90u);
            EXPECT_EQ(vxm_rig_entry_calls(CONVERT), 1);
            EXPECT_EQ(r16(C + 18), 2);
            EXPECT_EQ(r16(C) & 0xFF80, (0x8080 | p.touch) & 0xFF80);
        } else {
            EXPECT_EQ(item_entry(SOUND)->d[0] & 0xFFFF, 0xC4u);
            EXPECT_EQ(r16(C), 0);
            EXPECT_EQ(r16(C + 6), 0);
        }
        EXPECT_TRUE(r.sprites.empty());
    }
}

// The points go to both players whose bits are set, but the stock goes to player 1 alone. Status
// 0x9812 raises player 1 from 1 to 2, while player 2 stays at 1 and still has 0x10 pending.
TEST(AttackStock, BothTouchBitsActForPlayerOne) {
    pool_begin();
    stock_setup(kPlayers[0], 1, 5, 0xC0, 0);
    stock_setup(kPlayers[1], 1, 5, 0xC0, 0);
    attack_stock(0x2000, 0x1800, 0, 0x9812);
    item_run(ATTACK_STOCK);
    EXPECT_EQ(r8(w_player1 + PlayerRecord::bombs), 2);
    EXPECT_EQ(r8(w_player2 + PlayerRecord::bombs), 1);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x10u);
    EXPECT_EQ(vxm_rig_r32(w_pending2), 0x10u);
}

TEST(AttackStock, FirstCallAimsAtTheHomePoint) {
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 1);
    // Frame 3 is not a multiple of 8, so the periodic re-aim is not due and the aim seen here
    // comes from the set-up.
    vxm_rig_w16(w_frame_count, 3);
    attack_stock(0x1000, 0x0800, 5, 0x8002, 0x1111, 0x3333, 0x4444);
    // The direction the library gives from there.
    CPU.a[6] = C;
    // The expected course is taken from the library routine itself, with the cell in a6 and the
    // target in d2 and d3. It has to be asked before the handler runs, while the cell still holds
    // its starting position.
    CPU.d[2] = 0x3200;
    CPU.d[3] = 0x1E00;
    ASSERT_EQ(vxm_rig_call(DIR_TO_POINT), 0);
    const uint8_t want = (uint8_t)CPU.d[1];
    ItemRun r = item_run(ATTACK_STOCK);
    EXPECT_EQ(r16(C), 0x8012);
    EXPECT_EQ(r16(C + 24), 0x0700);
    EXPECT_EQ(r8(C + 26), 12);
    EXPECT_EQ(r8(C + 27), want);
    EXPECT_EQ(r16(C + 30), 0x0714);
    EXPECT_EQ(r.own, 546u + 134u);
    const VxmRigCall* d = item_entry(DIR_TO_POINT);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->d[2] & 0xFFFF, 0x3200u);
    EXPECT_EQ(d->d[3] & 0xFFFF, 0x1E00u);
}

TEST(AttackStock, HomingReaimsEveryEighthFrameAndArrivesOnAnAxis) {
    // Re-aim only when the frame count's low three bits are 0; the distance every frame.
    for (uint16_t frame : {8, 9}) {
        SCOPED_TRACE(frame);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);
        vxm_rig_w16(w_frame_count, frame);
        attack_stock(0x1000, 0x0800, 5);
        ItemRun r = item_run(ATTACK_STOCK);
        EXPECT_EQ(vxm_rig_entry_calls(DIR_TO_POINT), frame == 8 ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(DIST_TO_POINT), 1);
        // The re-aim accounts for the 46 extra cycles of frame 8. Frame 9 measures only the
        // distance.
        EXPECT_EQ(r.own, frame == 8 ? 592u : 546u);
        EXPECT_EQ(r16(C) & 0x0100, 0);
        EXPECT_EQ(vxm_rig_entry_calls(GROUND_TEST), 1);
        EXPECT_EQ(item_entry(SHADOW_REGS)->d[2] & 0xFFFF, 0x594Bu);
        EXPECT_EQ(item_entry(SHADOW_REGS)->ret, 0x04E8A0u);
    }
    // Within 0x200 of (0x3200, 0x1E00): the course before arrival picks the axis.
    struct Case {
        uint8_t dir, want;
    };
    // The rows sit at both ends of each range of courses. 56 to 63 and 0 to 7 give 16, 8 to 39
    // give 0, and 40 to 55 give 32.
    const Case cases[] = {{0, 16}, {7, 16}, {8, 0}, {39, 0}, {40, 32}, {55, 32}, {56, 16}, {63, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);
        // Frame 1 keeps the re-aim out, which would otherwise replace the planted course before
        // the axis is chosen from it.
        vxm_rig_w16(w_frame_count, 1);
        attack_stock(0x3200 + 0x0100, 0x1E00 + 0x0200, c.dir);   // 0x200 + 0x100 / 2: not arrived
        item_run(ATTACK_STOCK);
        EXPECT_EQ(r16(C) & 0x0100, 0);
        // The cell is written afresh without pool_begin, so the freeze and the frame count set
        // above still apply. Arrival sets bit 8 of the status and lowers the speed from 12 to 10.
        attack_stock(0x3200 + 0x0100, 0x1E00 + 0x0180, c.dir);   // 0x180 + 0x80 = 0x200: arrived
        item_run(ATTACK_STOCK);
        EXPECT_EQ(r16(C) & 0x0100, 0x0100);
        EXPECT_EQ(r8(C + 26), 10);
        EXPECT_EQ(r8(C + 27), c.want);
    }
}

TEST(AttackStock, CirclesInLegsOfGrowingLength) {
    pool_begin();
    vxm_rig_w16(w_frame_count, 1);
    // Bit 8 is already set in 0x8112, so the item circles from the first visit. Each turn adds 16
    // to the direction, modulo 64, and 8 to the leg length, which starts at 0x14, or 20.
    attack_stock(0x2000, 0x1800, 16, 0x8112, 0x0700, 0x0714);
    std::vector<int> legs;
    std::vector<uint8_t> dirs;
    int frames = 0;
    for (int f = 0; f < 120; ++f) {
        // Frozen frames stand still: the counts do not run.
        vxm_rig_w16(w_motion_freeze, f == 3 ? 1 : 0);
        // The position and the animation word are put back before each visit, so that neither the
        // window test nor a code step can change the cost of 534. The count, the direction and the
        // leg bytes are left to run on from visit to visit.
        vxm_rig_w16(C + 6, 0x2000);               // held inside the window
        vxm_rig_w16(C + 8, 0x1800);
        vxm_rig_w16(C + 28, 0x0200);              // no animation step
        const uint8_t before = r8(C + 27);
        ItemRun r = item_run(ATTACK_STOCK);
        ++frames;
        if (r8(C + 27) != before) {
            legs.push_back(frames);
            dirs.push_back(r8(C + 27));
            EXPECT_EQ(r.own, 534u + 98u);
            frames = 0;
        } else if (f != 3) {
            EXPECT_EQ(r.own, 534u);
        }
    }
    EXPECT_EQ(legs, (std::vector<int>{8, 28, 36, 44}));   // 7 and the frozen frame, then 28, 36, 44
    EXPECT_EQ(dirs, (std::vector<uint8_t>{32, 48, 0, 16}));
    // Of the 120 visits one was frozen, which leaves 119 counted. The fourth turn came on visit 8
    // + 28 + 36 + 44 = 116 and raised the length from 44 to 52.
    EXPECT_EQ(r16(C + 24), 0x0700 - 119);
    EXPECT_EQ(r8(C + 31), 52);
}

TEST(AttackStock, EventBitSixStopsHomingAndTurning) {
    for (uint16_t status : {0x8012, 0x8112}) {
        SCOPED_TRACE(status);
        pool_begin();
        vxm_rig_w8(w_event_flags, 0x40);
        vxm_rig_w16(w_frame_count, 0);
        // Everything the event bit must hold back is due on this visit: frame 0 calls for a
        // re-aim, the item stands on the home point, and its leg has one frame left. The unchanged
        // direction, legs and arrival bit therefore show that the actions are suppressed.
        attack_stock(0x3200, 0x1E00, 20, status, 0x0500, 0x0114, 0x0000);
        item_run(ATTACK_STOCK);
        EXPECT_EQ(vxm_rig_entry_calls(DIR_TO_POINT), 0);
        EXPECT_EQ(vxm_rig_entry_calls(DIST_TO_POINT), 0);
        EXPECT_EQ(r16(C) & 0x0100, status & 0x0100);
        EXPECT_EQ(r8(C + 27), 20);
        EXPECT_EQ(r16(C + 24), 0x0500);
        EXPECT_EQ(r16(C + 30), 0x0114);
        EXPECT_EQ(r16(C + 4), 0x4482);                 // still animated
        EXPECT_EQ(vxm_rig_entry_calls(0x05968A), 1);   // and moved
    }
}

TEST(AttackStock, AnimationWrapsAboveItsLastCode) {
    pool_begin();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_motion_freeze, 1);
    attack_stock(0x1000, 0x0800, 5, 0x8012, 0x0500, 0x0714, 0x0000);
    // The helper writes the first code, so the last one is put over it. 0x448A + 4 = 0x448E is
    // past the end, which sends the code back to 0x447E and reloads the animation word with
    // 0x0200.
    vxm_rig_w16(C + 4, 0x448A);
    item_run(ATTACK_STOCK);
    EXPECT_EQ(r16(C + 4), 0x447E);
    EXPECT_EQ(r16(C + 28), 0x0200);
}
