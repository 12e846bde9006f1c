// The power-up item: its first run, the flight with its edge reflections, the collection
// for either player and at full power, the pick-up animation, and the points display
// that rc_item_points_display runs for a collected item.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

namespace {

// HANDLER and DISPLAY are the two entry points the tests call through run(). The addresses after
// them are compared with the entry log to count calls or check the registers passed to a routine.
constexpr uint32_t HANDLER = 0x04E5D4, DISPLAY = 0x04DA30;
constexpr uint32_t RANDOM_BYTE = 0x057C84, SOUND = 0x06D8BE, SHADOW_OBJ = 0x05A16E, SHADOW_REGS = 0x05A198;
constexpr uint32_t RESET_P1 = 0x007606, RESET_P2 = 0x00764A, OBJ_MOVE = 0x05968A;
constexpr uint32_t SCRIPT = 0x102400;        // the shot-script word the first pointer points at
constexpr uint32_t SLOT56 = 0x100E02;

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }

// Cycles of the last call less those of the calls it made itself (by their return
// addresses); an entry inside one already taken off (a callee's tail) is not taken twice.
uint64_t own(uint64_t total, const std::set<uint32_t>& call_sites) {
    // The cycle at which the last subtracted call ended. If a call runs from 100 to 160 and its
    // tail is logged again at 150 with the same return address, 150 is below 160 and the tail is
    // skipped; a call entered at 170 is taken off as usual.
    uint64_t until = 0;
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        // A call that has not returned has no usable end time, and one whose return address is not
        // in the set stays in the total, so a missing address shows up as a cost that is too high.
        if (!e.returned || !call_sites.count(e.ret) || e.cycles_in < until) continue;
        total -= e.cycles_out - e.cycles_in;
        until = e.cycles_out;
    }
    return total;
}
// Return addresses of the handler's calls, not the addresses of the routines called. Two sites can
// call the same routine: 0x044094 returns to 0x04E736 after a normal collection and to 0x04E76E at
// full power.
const std::set<uint32_t> kHandlerCalls = {0x04E5FE, 0x04E63C, 0x04E6BC, 0x04E736, 0x04E76E, 0x04E740,
                                          0x04E760, 0x04E746, 0x04E800, 0x04E84E, 0x04E85E, 0x04E864,
                                          0x04E8A0};
const std::set<uint32_t> kDisplayCalls = {0x04DA5C, 0x04DAB4, 0x04DB08};

// Runs the handler for cell 0 as the pass would hand it over.
struct HandlerRun {
    // Cycles of the run with the listed calls taken off, so the figure doesn't move when a
    // callee's cost does.
    uint64_t own;
    std::vector<PoolEntry> sprites;
};
// Expects the cell to be filled in already. It loads the registers, calls the entry point, then
// gathers the cost and the sprite entries written; the cell stays in work RAM for the test to
// inspect.
HandlerRun run(uint32_t entry, const std::set<uint32_t>& calls) {
    const uint32_t at = w_pool_a9f6;
    CPU.a[6] = at;
    CPU.d[1] = r16(at);
    // An arbitrary marker: D7 and A6 are checked after the call because the handler must hand both
    // back unchanged.
    CPU.d[7] = 0x5555;
    // Rewinding the sprite pointer makes everything between the bank's start and the pointer's
    // final value the output of this run alone.
    vxm_rig_w32(w_sprite_ptr, POOL_SPRITE_BANK);
    // Switched off and on again so that own() and the call counts see this run only, even when a
    // test calls run() once per frame without a new pool_begin().
    vxm_rig_trace_entries(false);
    vxm_rig_trace_entries(true);
    const uint64_t c0 = CPU.cycles;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    HandlerRun r{own(CPU.cycles - c0, calls), {}};
    EXPECT_EQ(CPU.a[6], at);
    EXPECT_EQ(CPU.d[7], 0x5555u);
    // An entry takes 16 bytes, or eight words, so the loop ends at the advanced pointer and yields
    // an empty list if nothing was drawn.
    for (uint32_t a = POOL_SPRITE_BANK; a < vxm_rig_r32(w_sprite_ptr); a += 16) {
        PoolEntry e;
        for (int i = 0; i < 8; ++i) e.w[i] = r16(a + 2 * i);
        r.sprites.push_back(e);
    }
    return r;
}

// A power-up in flight in cell 0.
uint32_t flying(uint16_t x, uint16_t y, uint8_t dir, uint16_t life = 0x0500, uint16_t anim = 0x0200,
                uint16_t status = 0x8010, uint16_t code = 0x445E) {
    // Word n of the list lands at byte offset 2n: x at 6, y at 8, the life at 24 and the animation
    // timer at 28. Word 13 packs two bytes, 12 at offset 26 and the direction at 27.
    return pool_cell(w_pool_a9f6, 0,
                     {status, 0x0A00, code, x, y, 0x0101, 0xFF00, 0xFE00, 0, 0, 0, 0, life,
                      (uint16_t)(0x0C00 | dir), anim});
}

// Makes the next two draws of rc_random_byte return a and b.
void randoms(uint8_t a, uint8_t b = 0) {
    // The index moves on before the table is read, so the next draw uses entry i + 1, and an index
    // of 255 wraps to entry 0. Call this after pool_begin() and before the run, while the index is
    // still the one the handler will start from.
    const uint32_t i = r16(w_random_index);
    vxm_test_rom_poke8(RANDOM_BYTES_A + ((i + 1) & 0xFF), a);
    vxm_test_rom_poke8(RANDOM_BYTES_A + ((i + 2) & 0xFF), b);
}

}  // namespace

TEST(PowerUp, FirstRunSetsUpAndFlies) {
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 1);   // nothing moves, the life is not counted
    // Status 0x8000 lacks bit 4, which marks a cell as set up. The life 0x1111 and timer 0x3333
    // are junk that the set-up has to overwrite.
    flying(0x2000, 0x2000, 0, 0x1111, 0x3333, 0x8000);
    pool_next_random(RANDOM_BYTES_B, 255, 0xF2);
    HandlerRun r = run(HANDLER, kHandlerCalls);
    EXPECT_EQ(r16(w_pool_a9f6), 0x8010);
    EXPECT_EQ(r16(w_pool_a9f6 + 24), 0x0700);
    EXPECT_EQ(r8(w_pool_a9f6 + 26), 12);
    EXPECT_EQ(r8(w_pool_a9f6 + 27), 0x3A);           // 0xF2 & 0x3F | 8
    EXPECT_EQ(r16(w_pool_a9f6 + 28), 0x0100);         // 2, less this frame's count
    // 650 is the cost of a normal bouncing frame, the set-up adds 114, and the freeze saves the 14
    // cycles of the life count: 750 in all.
    EXPECT_EQ(r.own, 650u + 114u - 14u);
    EXPECT_EQ(vxm_rig_returns_of(0x057DA8), std::vector<uint32_t>{0x04E5FE});
    ASSERT_EQ(r.sprites.size(), 1u);
}

TEST(PowerUp, TouchedOnItsFirstRunIsCollectedAtOnce) {
    pool_begin();
    // Bit 12 is player 1's touch and bit 4 is clear, so set-up and collection have to happen in
    // the same run.
    flying(0x2000, 0x2000, 0, 0x1111, 0x3333, 0x9000);
    run(HANDLER, kHandlerCalls);
    // Bit 4 has given way to bit 6, the pick-up animation, while the touch bit stays set.
    EXPECT_EQ(r16(w_pool_a9f6), 0x9040);
    EXPECT_EQ(r16(w_pool_a9f6 + 24), 0x0700);          // set up, then left as it was
    EXPECT_EQ(r16(w_player1 + PlayerRecord::level_a), 1);
}

// Directions run from 0 to 63. An edge in y gives (random - direction) & 0x3F and an edge in x
// takes off a further 32. The y edges also clamp the position, to 0x0300 at the top and 0x3900 at
// the bottom.
TEST(PowerUp, FlightReflectsAtTheEdges) {
    struct Case {
        const char* what;
        uint16_t x, y;
        // The bytes fed to the first and second draw; rows that expect no draw leave them at 0.
        uint8_t dir, r1, r2;
        uint16_t want_y;
        uint8_t want_dir;
        int draws;               // random draws
    };
    // Worked rows: top with direction 40 and byte 0x55 gives 85 - 40 = 45; left with 17 and 0x30
    // gives 48 - 17 - 32 = -1, masked to 63. In the corner, y turns 40 into 70 - 40 = 30, then x
    // turns that into 33 - 30 - 32 = -29, masked to 35.
    const Case cases[] = {
        {"top, course up: kept", 0x2000, 0x0200, 20, 0, 0, 0x0300, 20, 0},
        {"top, direction 40: reflected in y", 0x2000, 0x0200, 40, 0x55, 0, 0x0300, (0x55 - 40) & 0x3F, 1},
        {"top, x 0x2B00: 40 first", 0x2B00, 0x0200, 50, 0x55, 0, 0x0300, (0x55 - 40) & 0x3F, 1},
        {"top, x 0x2AFF: own direction", 0x2AFF, 0x0200, 50, 0x55, 0, 0x0300, (0x55 - 50) & 0x3F, 1},
        {"top band's low end -0x0A00", 0x2000, 0xF600, 40, 0x55, 0, 0x0300, (0x55 - 40) & 0x3F, 1},
        {"bottom, course down: kept", 0x2000, 0x3900, 40, 0, 0, 0x3900, 40, 0},
        {"bottom, direction 20", 0x1000, 0x4000, 20, 0x07, 0, 0x3900, (0x07 - 20) & 0x3F, 1},
        {"bottom, x 0x2B00: 24 first", 0x2B00, 0x4000, 20, 0x07, 0, 0x3900, (0x07 - 24) & 0x3F, 1},
        {"bottom band ends at 0xF5FF", 0x2000, 0xF5FF, 20, 0x07, 0, 0x3900, (0x07 - 20) & 0x3F, 1},
        {"middle: nothing", 0x2000, 0x38FF, 20, 0, 0, 0x38FF, 20, 0},
        {"left 0x0700, 16: kept", 0x0700, 0x2000, 16, 0, 0, 0x2000, 16, 0},
        {"left 0x0700, 17: reflected", 0x0700, 0x2000, 17, 0x30, 0, 0x2000, (0x30 - 17 - 32) & 0x3F, 1},
        {"left 0x0700, 48: reflected", 0x0700, 0x2000, 48, 0x30, 0, 0x2000, (0x30 - 48 - 32) & 0x3F, 1},
        {"left 0x0700, 49: kept", 0x0700, 0x2000, 49, 0, 0, 0x2000, 49, 0},
        {"x 0x0701: inside", 0x0701, 0x2000, 48, 0, 0, 0x2000, 48, 0},
        {"right 0x4D00, 16: kept", 0x4D00, 0x2000, 16, 0, 0, 0x2000, 16, 0},
        {"right 0x4D00, 48: kept", 0x4D00, 0x2000, 48, 0, 0, 0x2000, 48, 0},
        {"right 0x4D00, 15: reflected", 0x4D00, 0x2000, 15, 0x30, 0, 0x2000, (0x30 - 15 - 32) & 0x3F, 1},
        {"right 0x4D00, 49: reflected", 0x4D00, 0x2000, 49, 0x30, 0, 0x2000, (0x30 - 49 - 32) & 0x3F, 1},
        {"corner: y then x", 0x0700, 0x0200, 40, 70, 0x21, 0x0300, (0x21 - ((70 - 40) & 0x3F) - 32) & 0x3F, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        // With motion frozen, a change in y can come only from the clamp at the edge, so want_y is
        // exact.
        vxm_rig_w16(w_motion_freeze, 1);
        flying(c.x, c.y, c.dir);
        randoms(c.r1, c.r2);
        run(HANDLER, kHandlerCalls);
        EXPECT_EQ(r16(w_pool_a9f6 + 8), c.want_y);
        EXPECT_EQ(r8(w_pool_a9f6 + 27), c.want_dir);
        // The count shows that a kept course uses up no random byte, which would otherwise shift
        // the sequence for every later draw.
        EXPECT_EQ(vxm_rig_entry_calls(RANDOM_BYTE), c.draws);
        EXPECT_EQ(r16(w_pool_a9f6 + 24), 0x0500);    // frozen: the life is not counted
    }
}

// Each row changes one condition of a flight away from the edges and pins its cost, life, timer
// and picture code.
TEST(PowerUp, FlightCostsAndTheLifeCount) {
    struct Case {
        const char* what;
        uint16_t life, anim, code;
        bool freeze, event;
        uint16_t want_life, want_anim, want_code;
        uint64_t own;
    };
    // The life is tested before it is counted: 1 still costs a full bouncing frame and ends at 0,
    // and the next frame takes the cheaper straight path. The timer counts in its high byte,
    // 0x0200 to 0x0100; at 0 it reloads and the code moves on by 4, with 0x446A going back to
    // 0x445E.
    const Case cases[] = {
        {"bouncing", 0x0500, 0x0200, 0x445E, false, false, 0x04FF, 0x0100, 0x445E, 650},
        {"frozen", 0x0500, 0x0200, 0x445E, true, false, 0x0500, 0x0100, 0x445E, 636},
        {"last bouncing frame", 0x0001, 0x0200, 0x445E, false, false, 0x0000, 0x0100, 0x445E, 650},
        {"life over: straight on", 0x0000, 0x0200, 0x445E, false, false, 0x0000, 0x0100, 0x445E, 488},
        {"event bit 6: straight on", 0x0500, 0x0200, 0x445E, false, true, 0x0500, 0x0100, 0x445E, 464},
        {"animation step", 0x0500, 0x0000, 0x4462, false, false, 0x04FF, 0x0200, 0x4466, 710},
        {"animation wraps", 0x0500, 0x0000, 0x446A, false, false, 0x04FF, 0x0200, 0x445E, 724},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, c.freeze ? 1 : 0);
        vxm_rig_w8(w_event_flags, c.event ? 0x40 : 0);
        flying(0x2000, 0x2000, 16, c.life, c.anim, 0x8010, c.code);   // no edge near
        HandlerRun r = run(HANDLER, kHandlerCalls);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(w_pool_a9f6 + 24), c.want_life);
        EXPECT_EQ(r16(w_pool_a9f6 + 28), c.want_anim);
        EXPECT_EQ(r16(w_pool_a9f6 + 4), c.want_code);
        EXPECT_EQ(vxm_rig_entry_calls(RANDOM_BYTE), 0);
        EXPECT_EQ(vxm_rig_entry_calls(OBJ_MOVE), 1);
        // The shadow from registers, then the item itself.
        ASSERT_EQ(vxm_rig_returns_of(SHADOW_REGS), std::vector<uint32_t>{0x04E8A0});
        // The cell is read after the run, so these checks also prove that the shadow gets the
        // position after the move, with x and y sign-extended to 32 bits.
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address != SHADOW_REGS) continue;
            EXPECT_EQ(e.d[1] & 0xFFFF, 0x3F30u);
            EXPECT_EQ(e.d[2] & 0xFFFF, 0x5949u);
            EXPECT_EQ(e.d[5] & 0xFFFF, 0x0101u);
            EXPECT_EQ(e.d[3], (uint32_t)(int32_t)(int16_t)r16(w_pool_a9f6 + 6));
            EXPECT_EQ(e.d[4], (uint32_t)(int32_t)(int16_t)r16(w_pool_a9f6 + 8));
        }
        EXPECT_EQ(vxm_rig_returns_of(OBJ_MOVE), std::vector<uint32_t>{0x04E85E});
        ASSERT_EQ(r.sprites.size(), 1u);
        const uint16_t x = r16(w_pool_a9f6 + 6), y = r16(w_pool_a9f6 + 8);
        EXPECT_EQ(r.sprites[0].w[0], 0x0A00);
        EXPECT_EQ(r.sprites[0].w[1], c.want_code);
        // The offset 0xFF00 is -0x100; the cast drops the carry, and the shift turns 64 units into
        // one pixel. An x of 0x2000 would give 0x1F00 >> 6 = 0x7C.
        EXPECT_EQ(r.sprites[0].w[2], (uint16_t)(x + 0xFF00) >> 6);
        EXPECT_EQ(r.sprites[0].w[3], (uint16_t)(y + 0xFE00) >> 6);
        EXPECT_EQ(r.sprites[0].w[4], 0x0101);
    }
}

TEST(PowerUp, LeavingTheGroundWindowFreesTheCellUndrawn) {
    // One x beyond each side; 0xF7FF is -0x0801 as a signed word.
    for (uint16_t x : {0x6000, 0xF7FF}) {
        SCOPED_TRACE(x);
        pool_begin();
        vxm_rig_w16(w_motion_freeze, 1);   // stays where it is
        // A life of 0 selects straight flight, so the edge reflection can't turn the item back
        // before the window test.
        flying(x, 0x2000, 16, 0);
        HandlerRun r = run(HANDLER, kHandlerCalls);
        EXPECT_EQ(r16(w_pool_a9f6), 0);
        EXPECT_EQ(r16(w_pool_a9f6 + 6), 0);
        EXPECT_TRUE(r.sprites.empty());
        // Starts from the 488 of a straight flight, takes off the 338 of the part that is not
        // reached and adds 90 for freeing the cell, 240 in all.
        EXPECT_EQ(r.own, 488u - 338u + 20u + 20u + 50u);
    }
}

namespace {

// Addresses of one player's state, so that the same test body can run for either player; touch is
// that player's bit in the item's status word.
struct Player {
    uint32_t record, type, ptr1, ptr2, subrec, work, pending, reset;
    uint16_t touch;
};
const Player kPlayers[2] = {
    {w_player1, w_p1_type, w_p1_shot_count_ptr, w_p1_shot_script_ptr, w_p1_subrecs, SLOT56 + 30, w_pending1,
     RESET_P1, 0x1000},
    {w_player2, w_p2_type, w_p2_shot_count_ptr, w_p2_shot_script_ptr, w_p2_subrecs, SLOT56 + 42, w_pending2,
     RESET_P2, 0x0800},
};

void player_setup(const Player& p, uint16_t l1, uint16_t l2, uint16_t script_word) {
    vxm_rig_w16(p.record + PlayerRecord::level_a, l1);
    vxm_rig_w16(p.record + PlayerRecord::level_b, l2);
    vxm_rig_w16(p.type, 2);
    // The table holds one word per type, so type 2 reads its stop word at byte offset 4. A script
    // word equal to it keeps both pointers from stepping.
    vxm_test_rom_poke16(0x04E68A + 4, 0x0777);        // the stop word of type 2
    vxm_rig_w32(p.ptr1, SCRIPT);
    // Adding 2 to the low word alone gives 0x00120000; a full 32-bit addition would give
    // 0x00130000 and fail the test.
    vxm_rig_w32(p.ptr2, 0x0012FFFE);                   // the low word wraps without a carry
    vxm_rig_w16(SCRIPT, script_word);
    // Neither marker is a value the reset leaves behind, so a skipped reset can be told from one
    // that ran.
    vxm_rig_w16(p.subrec, 0xFFFF);
    vxm_rig_w16(p.work, 0x1234);
}

}  // namespace

// Level A and level B each go up by one, to at most 4. In these rows a rise in level B brings the
// reset, and a rise in level A steps the script pointers unless the stop word is reached.
TEST(PowerUp, Collection) {
    struct Case {
        const char* what;
        int player;
        uint16_t l1, l2, script;
        uint16_t want_l1, want_l2;
        bool reset, step;
        uint64_t own;
    };
    // At (3, 4) only level A rises, so the pointers step without a reset; at (4, 3) only level B
    // rises, so there is a reset without a step. The stop word saves 38 cycles but the levels
    // still go up.
    const Case cases[] = {
        {"p1 (0, 0)", 0, 0, 0, 0x0001, 1, 1, true, true, 814},
        {"p1 (0, 0), script at its stop word", 0, 0, 0, 0x0777, 1, 1, true, false, 814 - 38},
        {"p1 (3, 4)", 0, 3, 4, 0x0001, 4, 4, false, true, 814 - 82},
        {"p1 (4, 3)", 0, 4, 3, 0x0001, 4, 4, true, false, 814 - 156 + 10},
        {"p2 (0, 0)", 1, 0, 0, 0x0001, 1, 1, true, true, 824},
        {"p2 (0, 0), script at its stop word", 1, 0, 0, 0x0777, 1, 1, true, false, 824 - 38},
        {"p2 (3, 4)", 1, 3, 4, 0x0001, 4, 4, false, true, 824 - 82},
        {"p2 (4, 3)", 1, 4, 3, 0x0001, 4, 4, true, false, 824 - 142 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Player& p = kPlayers[c.player];
        pool_begin();
        player_setup(p, c.l1, c.l2, c.script);
        flying(0x2000, 0x1800, 16, 0x0500, 0x0200, (uint16_t)(0x8010 | p.touch));
        HandlerRun r = run(HANDLER, kHandlerCalls);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_a), c.want_l1);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_b), c.want_l2);
        EXPECT_EQ(vxm_rig_entry_calls(p.reset), c.reset ? 1 : 0);
        // 0xDF7B is 0xFFFF with bits 13, 7 and 2 cleared.
        EXPECT_EQ(r16(p.subrec), c.reset ? 0xDF7B : 0xFFFF);   // the reset clears bit 7
        EXPECT_EQ(r16(p.work), c.reset ? 0 : 0x1234);
        EXPECT_EQ(vxm_rig_r32(p.ptr1), c.step ? SCRIPT + 2 : SCRIPT);
        EXPECT_EQ(vxm_rig_r32(p.ptr2), c.step ? 0x00120000u : 0x0012FFFEu);
        if (c.reset) {
            EXPECT_EQ(vxm_rig_returns_of(p.reset), std::vector<uint32_t>{c.player ? 0x04E6BCu : 0x04E63Cu});
        }
        // The collection picture.
        const uint32_t at = w_pool_a9f6;
        // The touch bit survives the change of state; x has moved 0x0300 to the right for the
        // larger picture, and y is unchanged.
        EXPECT_EQ(r16(at), 0x8040 | p.touch);
        EXPECT_EQ(r16(at + 2), 0x1A00);
        EXPECT_EQ(r16(at + 4), 0x4652);
        EXPECT_EQ(r16(at + 6), 0x2300);
        EXPECT_EQ(r16(at + 8), 0x1800);
        EXPECT_EQ(r16(at + 10), 0x0203);
        EXPECT_EQ(r16(at + 12), 0xFC00);
        EXPECT_EQ(r16(at + 14), 0xFA00);
        EXPECT_EQ(r16(at + 16), 200);
        EXPECT_EQ(r16(at + 18), 2);
        EXPECT_EQ(vxm_rig_r32(p.pending), 0x10u);
        // The other player's pending value must stay untouched.
        EXPECT_EQ(vxm_rig_r32(kPlayers[1 - c.player].pending), 0u);
        EXPECT_EQ(vxm_rig_returns_of(0x044094), std::vector<uint32_t>{0x04E736});
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == SOUND && e.ret == 0x04E740) {
                EXPECT_EQ(e.d[0] & 0xFFFF, 0xC0u);
            }
        EXPECT_EQ(vxm_rig_returns_of(SHADOW_OBJ), std::vector<uint32_t>{0x04E746});
        ASSERT_EQ(r.sprites.size(), 1u);
        EXPECT_EQ(r.sprites[0].w[1], 0x4652);
        // Taking off 0x10000 removes the carry of the 16-bit sum: 0x2300 + 0xFC00 becomes 0x1F00,
        // which is 0x7C after the shift.
        EXPECT_EQ(r.sprites[0].w[2], (0x2300 + 0xFC00 - 0x10000) >> 6);
        EXPECT_EQ(r.sprites[0].w[3], (0x1800 + 0xFA00 - 0x10000) >> 6);
        EXPECT_EQ(r.sprites[0].w[4], 0x0203);
    }
}

TEST(PowerUp, BothPlayersTouching) {
    pool_begin();
    player_setup(kPlayers[0], 0, 0, 1);
    player_setup(kPlayers[1], 0, 0, 1);
    // 0x9810 carries both touch bits. Player 1 gets the power and player 2 does not, yet both get
    // the 0x10 points.
    flying(0x2000, 0x1800, 16, 0x0500, 0x0200, 0x9810);
    run(HANDLER, kHandlerCalls);
    EXPECT_EQ(r16(w_player1 + PlayerRecord::level_a), 1);
    EXPECT_EQ(r16(w_player2 + PlayerRecord::level_a), 0);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x10u);
    EXPECT_EQ(vxm_rig_r32(w_pending2), 0x10u);
}

TEST(PowerUp, FullPowerTurnsIntoThePointsDisplay) {
    for (int player : {0, 1}) {
        SCOPED_TRACE(player);
        const Player& p = kPlayers[player];
        pool_begin();
        // Both levels are already at 4, so nothing can be raised and the item is worth 0x1000
        // points instead of 0x10.
        player_setup(p, 4, 4, 1);
        flying(0x2000, 0x1800, 16, 0x0500, 0x0200, (uint16_t)(0x8010 | p.touch));
        std::set<uint32_t> calls = kHandlerCalls;
        HandlerRun r = run(HANDLER, calls);
        // The conversion was entered by a jump: take its whole run off.
        uint64_t convert = 0;
        // A jump leaves no return address of the handler's own, so own() can't match this run; it
        // is found by its entry address instead.
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == 0x04D994) convert += e.cycles_out - e.cycles_in;
        EXPECT_EQ(r.own - convert, player ? 276u : 252u);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_a), 4);
        EXPECT_EQ(r16(p.record + PlayerRecord::level_b), 4);
        EXPECT_EQ(vxm_rig_entry_calls(p.reset), 0);
        EXPECT_EQ(vxm_rig_r32(p.pending), 0x1000u);
        EXPECT_EQ(vxm_rig_returns_of(0x044094), std::vector<uint32_t>{0x04E76E});
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == SOUND && e.ret == 0x04E760) {
                EXPECT_EQ(e.d[0] & 0xFFFF, 0x90u);
            }
        EXPECT_EQ(vxm_rig_entry_calls(0x04D994), 1);
        // The mask drops the low seven bits, so only bit 7 of the display, the touch bit and the
        // bits above are compared.
        EXPECT_EQ(r16(w_pool_a9f6) & 0xFF80, (0x8080 | p.touch) & 0xFF80);   // the display; bit 4 from the conversion
        // Variant 2, the layout that the ItemDisplay tests start from.
        EXPECT_EQ(r16(w_pool_a9f6 + 18), 2);
        EXPECT_EQ(r16(w_pool_a9f6 + 6), 0x2000 + 0x0600);
        // The frame of the conversion draws nothing.
        EXPECT_TRUE(r.sprites.empty());
    }
}

TEST(PowerUp, PickUpAnimationPlaysTheTableDown) {
    pool_begin();
    // Fills the table with recognisable entries of ten bytes: picture code, size, a long, and a
    // duration of 1 to 3 frames. Entry 20 lasts 3 frames, entry 19 lasts 2 and entry 18 lasts 1.
    for (uint32_t i = 0; i < 21; ++i) {
        const uint32_t e = 0x04E8E4 + 10 * i;
        vxm_test_rom_poke16(e, (uint16_t)(0x6000 + i));
        vxm_test_rom_poke16(e + 2, (uint16_t)(0x0100 + i));
        vxm_test_rom_poke32(e + 4, 0x00400080u + i);
        vxm_test_rom_poke16(e + 8, (uint16_t)(1 + i % 3));
    }
    // 200 is the byte offset of entry 20, the first to be loaded. The timer of 2 keeps the
    // collection picture for one more frame.
    pool_cell(w_pool_a9f6, 0, {0x9040, 0x1A00, 0x4652, 0x2300, 0x1800, 0x0203, 0xFC00, 0xFA00, 200, 2});
    std::vector<uint16_t> codes;
    std::vector<uint64_t> costs;
    // The sequence takes 44 frames: one for 0x4652, 42 for the table and one that frees the cell.
    // The limit of 60 ends the loop if the cell is never freed.
    for (int frame = 0; frame < 60 && r16(w_pool_a9f6) != 0; ++frame) {
        HandlerRun r = run(HANDLER, kHandlerCalls);
        costs.push_back(r.own);
        codes.push_back(r.sprites.empty() ? 0 : r.sprites[0].w[1]);
        if (!r.sprites.empty()) {
            // The sprite matches the cell as it stands after the run, so a new entry is loaded
            // before drawing and shows in the same frame.
            EXPECT_EQ(r.sprites[0].w[1], r16(w_pool_a9f6 + 4));
            EXPECT_EQ(r.sprites[0].w[4], r16(w_pool_a9f6 + 10));
        }
    }
    std::vector<uint16_t> want_codes = {0x4652};
    std::vector<uint64_t> want_costs = {252};
    for (int i = 20; i >= 0; --i)
        for (int f = 0; f < 1 + i % 3; ++f) {
            want_codes.push_back((uint16_t)(0x6000 + i));
            // Loading an entry costs 394 cycles; the frames that merely hold it cost 252.
            want_costs.push_back(f == 0 ? 394 : 252);
        }
    want_codes.push_back(0);
    want_costs.push_back(120);
    EXPECT_EQ(codes, want_codes);
    EXPECT_EQ(costs, want_costs);
    EXPECT_EQ(r16(w_pool_a9f6 + 6), 0);
    // The offset steps down by 10 and the animation ends once it passes 0. Freeing clears the
    // status and x but leaves this word as it was.
    EXPECT_EQ(r16(w_pool_a9f6 + 16), (uint16_t)-10);
}

TEST(ItemDisplay, VariantsDrawOneTwoOrThreeSprites) {
    struct Case {
        uint16_t variant;
        size_t sprites;
        uint16_t size2, dy2;
        uint64_t own;
    };
    // Variant 0 draws the main sprite alone, 1 to 3 add one more, and 4 adds two.
    const Case cases[] = {
        {0, 1, 0, 0, 192}, {1, 2, 0x0101, 0x0200, 342}, {2, 2, 0x0102, 0, 372}, {3, 2, 0x0102, 0x0200, 366},
        {4, 3, 0x0102, 0, 558},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        pool_begin();
        pool_cell(w_pool_a9f6, 0,
                  {0x8090, 0x0730, 0x5010, 0x2000, 0x1800, 0x0102, 0xFE00, 0xFC00, 1, c.variant, 3, 0x7100, 0x070F});
        vxm_rig_w16(w_sprite_direct, 1);
        HandlerRun r = run(DISPLAY, kDisplayCalls);
        EXPECT_EQ(r.own, c.own);
        EXPECT_EQ(r16(w_pool_a9f6 + 8), 0x1840);     // a pixel down while the timer is below 4
        EXPECT_EQ(r16(w_pool_a9f6 + 20), 2);
        ASSERT_EQ(r.sprites.size(), c.sprites);
        EXPECT_EQ(r.sprites[0].w[1], 0x5010);
        EXPECT_EQ(r.sprites[0].w[2], (0x2000 + 0xFE00 - 0x10000) >> 6);
        EXPECT_EQ(r.sprites[0].w[3], (0x1840 + 0xFC00 - 0x10000) >> 6);
        for (size_t s = 1; s < c.sprites; ++s) {
            EXPECT_EQ(r.sprites[s].w[0], 0x0730);
            EXPECT_EQ(r.sprites[s].w[1], 0x7100);
            EXPECT_EQ(r.sprites[s].w[2], (0x2000 - 0x0200) >> 6);
            // The third sprite sits 0x0400, or 16 pixels, below the second. All of them use the y
            // that this frame has already moved to 0x1840.
            EXPECT_EQ(r.sprites[s].w[3], (0x1840 + c.dy2 + 0x0400 * (s - 1)) >> 6);
            EXPECT_EQ(r.sprites[s].w[4], c.size2);
        }
        if (c.variant) {
            EXPECT_EQ(vxm_rig_returns_of(0x05A7DC), std::vector<uint32_t>{0x04DB08});
        }
        // The main sprite and the extra ones come from different routines; a single call to the
        // second covers both extras of variant 4.
        EXPECT_EQ(vxm_rig_returns_of(0x05A7B0), std::vector<uint32_t>{0x04DAB4});
    }
}

TEST(ItemDisplay, LivesFifteenStepsAndBlinks) {
    pool_begin();
    // As the conversion leaves a full-power item (variant 2), with the blink bit.
    pool_cell(w_pool_a9f6, 0, {0xA090, 0x0730, 0x5010, 0x2000, 0x1800, 0x0102, 0xFE00, 0xFC00, 1, 2, 2, 0x7100, 0x070F,
                               0x0830});
    vxm_rig_w16(w_sprite_direct, 1);
    int frames = 0;
    std::vector<uint16_t> codes;
    uint16_t attr_before = 0x07;
    bool blink_ok = true;
    while (r16(w_pool_a9f6) != 0 && frames < 200) {
        // The blink follows the frame counter, which the test has to advance itself.
        vxm_rig_w16(w_frame_count, (uint16_t)frames);
        HandlerRun r = run(DISPLAY, kDisplayCalls);
        const uint8_t attr = r8(w_pool_a9f6 + 2);
        if (r16(w_pool_a9f6) != 0) {
            // The bit flips on odd frames and holds on even ones, so each state lasts two frames:
            // 0x07, 0x17, 0x17, 0x07.
            const uint8_t want = (frames & 1) ? (uint8_t)(attr_before ^ 0x10) : attr_before;
            blink_ok = blink_ok && attr == want;
            attr_before = attr;
            codes.push_back(r.sprites.empty() ? 0 : r.sprites[0].w[1]);
        } else {
            EXPECT_TRUE(r.sprites.empty());
        }
        ++frames;
    }
    // 67 frames draw something and the 68th frees the cell.
    EXPECT_EQ(frames, 68);
    EXPECT_TRUE(blink_ok);
    EXPECT_EQ(r16(w_pool_a9f6 + 6), 0);
    // Up 7 steps of 2, the pause, down 7: the code's top at the pause, back at the end.
    ASSERT_EQ(codes.size(), 67u);
    // The code rises by 2 every second frame, from 0x5012 at frame 1 to 0x501E at frame 13. It
    // holds there through frame 52, 40 frames in all, then comes down at the same pace.
    EXPECT_EQ(codes[1], 0x5012);
    EXPECT_EQ(codes[13], 0x501E);
    EXPECT_EQ(codes[52], 0x501E);
    EXPECT_EQ(codes[53], 0x501C);
    EXPECT_EQ(codes[66], 0x5010);
}

namespace {
// Does nothing with the writes; having a watch installed is what selects the other drawing path.
void ignore_write(uint32_t, int, uint32_t) {}
}  // namespace

// A frame of the pick-up animation drawn as plain memory work (no write watch) and
// instruction by instruction (a write watch installed): the same entry, pointer,
// registers, flags and cycles. x 0x2300 - 0x400 and y 0x1820 - 0x600 make the position
// long 0x1F001220, over 64 0x007C0048; its bit 5 below the shift sets X.
TEST(PowerUp, DrawInOneStepLeavesWhatTheInstructionsLeave) {
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "written out" : "in one step");
        pool_begin();
        pool_cell(w_pool_a9f6, 0, {0x9040, 0x1A00, 0x4652, 0x2300, 0x1820, 0x0203, 0xFC00, 0xFA00, 200, 2});
        if (watched) vxm_bus_set_write_watch(ignore_write);
        const HandlerRun r = run(HANDLER, kHandlerCalls);
        // Removed before the assertions, because a failing ASSERT_EQ leaves the test at once and
        // the watch would stay installed for the tests after it.
        vxm_bus_set_write_watch(nullptr);
        EXPECT_EQ(r.own, 252u);
        ASSERT_EQ(r.sprites.size(), 1u);
        const PoolEntry& e = r.sprites[0];
        EXPECT_EQ(e.w[0], 0x1A00);
        EXPECT_EQ(e.w[1], 0x4652);
        EXPECT_EQ(e.w[2], 0x007C);
        EXPECT_EQ(e.w[3], 0x0048);
        EXPECT_EQ(e.w[4], 0x0203);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK + 16);
        EXPECT_EQ(CPU.a[0], POOL_SPRITE_BANK + 16);
        // The x and y words are shifted together as one long. The low six bits of 0x1F00 are 0, so
        // no part of x spills into the y word.
        EXPECT_EQ(CPU.d[0], 0x007C0048u);
        EXPECT_EQ(CPU.flag_n, 0);
        EXPECT_EQ(CPU.flag_z, 0);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
        // On the 68000 a shift sets C and X alike, while a later move clears C and leaves X, so
        // the one-step path has to reproduce X separately.
        EXPECT_EQ(CPU.flag_x, 1);
    }
}
