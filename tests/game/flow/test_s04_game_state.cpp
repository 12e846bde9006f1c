// The game-state update after a pass: the attract credit check into the start screen,
// the restart request and the demo end, the answers to lost ships (new ship, flow state 6
// or 7, the frozen state 8 with or without the game over) and the stage-end start after a
// defeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs the game-state update at 0x00211E on prepared work memory and checks which path it took. A
// test calls setup, writes the flow flags, the state and the words its path depends on, calls
// update, then compares memory, registers and the log of entered routines. setup has to come
// first, because it resets the rig and fills the words that a path may clear with non-zero
// patterns. The log adds up over several updates until the next setup, so counts after repeated
// passes are totals. The last test also enters the credit check directly at 0x002050.
uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }
// A live slot's status word carries its own number in the low bits: slot 60 is 0x3C, so the
// running flow task reads 0x803C.
const uint32_t kFlowRec = record(60);
constexpr uint32_t kFrameSync = 0x05718E, kStopAndClear = 0x00263C, kSoundStopAll = 0x06D822;
constexpr uint32_t kTaskStartNoArgs = 0x058160, kIcons = 0x057770, kTextClear = 0x05884A;
constexpr uint32_t kHudClear1 = 0x059594, kHudClear2 = 0x05959C;
constexpr uint32_t kRankInsert1 = 0x0051D8, kRankInsert2 = 0x005204;
constexpr uint32_t kPaletteDefault = 0x0496E0;

// The tally words that the start screen and the demo end clear.
const uint32_t kTallyLongs[2] = {0x1017E2, 0x10180C};
// w_tally_lead is kept out of both lists because the two paths differ there: the start screen
// leaves it alone and the demo end clears it.
const uint32_t kTallyWords[8] = {0x1017D0, 0x1017D2, 0x1017D4, 0x1017D6, 0x1017FA, 0x1017FC, 0x1017FE, 0x101800};

// The vertical blank arrives at the next frame mark.
void irq_handler() {
    RC_CYC(44);
    WB(w_vblank_flag, 0xFF);
    // An interrupt leaves the status register and the return address on the 68000 stack, so the
    // handler has to leave by RTE; a bare C++ return would not take them off.
    vxm_rte_op();
}

// A live flow task in slot 60 whose words are all set.
void setup() {
    // Reset before any write, so that each row of a case table starts from the same memory and not
    // from the results of the row before.
    vxm_rig_reset();
    vxm_test_override(0x000622, irq_handler);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 0x3FE0);
    for (uint32_t a = kFlowRec; a < kFlowRec + 64; a += 2) vxm_rig_w16(a, 0xAAAA);
    vxm_rig_w16(kFlowRec, 0x803C);
    // +12 gets a pattern of its own because one kind of start keeps that word;
    // expect_flow_restarted can then tell kept from cleared.
    vxm_rig_w16(kFlowRec + 12, 0x5A5A);
    for (uint32_t a : kTallyLongs) vxm_rig_w32(a, 0x12345678);
    for (uint32_t a : kTallyWords) vxm_rig_w16(a, 0x9999);
    vxm_rig_w16(w_tally_lead, 0x7777);
    vxm_rig_w32(w_pending1, 0x00012300);
    // The long covers two words; the tests look at the first, 0x0020, which the default palette
    // has to bring to 0.
    vxm_rig_w32(w_fade, 0x00201F06);
    // The call counts and d0_at depend on this log. The last test turns it off again after setup
    // to show the untraced run.
    vxm_rig_trace_entries(true);
}

int update() { return vxm_rig_call(0x00211E); }

// True needs all ten locations at 0. False says that at least one is still set, not that all kept
// their values.
bool tallies_cleared() {
    for (uint32_t a : kTallyLongs)
        if (vxm_rig_r32(a) != 0) return false;
    for (uint32_t a : kTallyWords)
        if (vxm_rig_r16(a) != 0) return false;
    return true;
}

// A flow task restarted: its status and the start's cleared words +2..+15, except +12 when
// `keep12`.
void expect_flow_restarted(bool keep12) {
    EXPECT_EQ(vxm_rig_r16(kFlowRec), 0x803Cu);
    // Seven words, +2 to +14. The word at +16 must still hold the fill, which catches a clear that
    // runs too far.
    for (uint32_t off = 2; off < 16; off += 2) {
        EXPECT_EQ(vxm_rig_r16(kFlowRec + off), off == 12 && keep12 ? 0x5A5Au : 0u) << off;
    }
    EXPECT_EQ(vxm_rig_r16(kFlowRec + 16), 0xAAAAu);
}
// Covers two situations: no start was made, or a start was made and found slot 60 already taken.
void expect_flow_untouched() {
    EXPECT_EQ(vxm_rig_r16(kFlowRec), 0x803Cu);
    EXPECT_EQ(vxm_rig_r16(kFlowRec + 2), 0xAAAAu);
    EXPECT_EQ(vxm_rig_r16(kFlowRec + 12), 0x5A5Au);
}

// Lists the low word of D0 for each logged entry of the address, in call order; an empty list
// means it was never entered. The upper half is masked off because the callers compare word
// values, such as the slot number handed to the task start.
std::vector<uint32_t> d0_at(uint32_t address) {
    std::vector<uint32_t> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) v.push_back(e.d[0] & 0xFFFF);
    return v;
}

}  // namespace

TEST(GameStateUpdate, AttractCreditsOrAHeldStartEnterTheStartScreen) {
    struct Case {
        const char* what;
        uint8_t options;            // bit 0: a start takes 2 credits
        uint16_t credits, seen, switches, state;
        bool enters, stops;
    };
    // Credits must first reach the price: one credit at price 2 fails even with a start held.
    // After that, either a count that differs from the seen one or a held start (bit 0 or bit 3)
    // is enough. The comparison is for difference, not for more: 1 credit against 3 seen enters
    // too. Switches 0x06 touch neither start bit and do nothing. States 5 and 11 also stop and
    // clear the running tasks.
    const Case cases[] = {
        {"price 2, one new credit", 1, 1, 0, 0, 1, false, false},
        {"price 2, one credit and a start held", 1, 1, 1, 0x09, 1, false, false},
        {"price 2, two credits", 1, 2, 1, 0, 1, true, false},
        {"price 1, a new credit", 0, 1, 0, 0, 1, true, false},
        {"no credits, a start held", 0, 0, 0, 0x09, 1, false, false},
        {"credits seen, no start", 0, 2, 2, 0x06, 1, false, false},
        {"credits seen, start 1 held", 0, 2, 2, 0x01, 1, true, false},
        {"credits seen, start 2 held", 0, 2, 2, 0x08, 1, true, false},
        {"fewer credits than seen", 0, 1, 3, 0, 3, true, false},
        {"from state 4", 0, 3, 2, 0, 4, true, false},
        {"from state 5", 0, 3, 2, 0, 5, true, true},
        {"from state 11", 0, 3, 2, 0, 11, true, true},
        {"from state 12", 0, 3, 2, 0, 12, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setup();
        vxm_rig_w8(w_option_flags, k.options);
        vxm_rig_w16(w_credits, k.credits);
        vxm_rig_w16(w_credits_seen, k.seen);
        vxm_rig_w16(w_sys_switches, k.switches);
        // Bit 7 is attract mode. Without it the update does not go back to the credit check at
        // all.
        vxm_rig_w16(w_flow_flags, 0x0080);
        vxm_rig_w16(w_flow_state, k.state);
        // The bit also serves as a marker: still set afterwards, the update ended in the start
        // screen; cleared, it went on to the restart.
        vxm_rig_w16(w_mode_bits, 0x0008);   // the restart request waits for step 5
        const int frames = vxm_rig.frames;
        ASSERT_EQ(update(), 0);
        EXPECT_EQ(CPU.a[5], (uint32_t)w_flow_flags);
        EXPECT_EQ(vxm_rig_entry_calls(kStopAndClear), k.stops ? 1 : 0);
        if (!k.enters) {
            EXPECT_EQ(vxm_rig_r16(w_credits_seen), k.seen);
            EXPECT_EQ(vxm_rig_entry_calls(kFrameSync), 0);
            EXPECT_FALSE(tallies_cleared());
            // Step 5 ran: the restart.
            EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0u);
            // One long read checks two words: the flags in the upper half, still in attract mode,
            // and the flow state in the lower half, now 0.
            EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800000u);
            continue;
        }
        // Attract mode is off and the flow state is 4.
        EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00000004u);
        // Storing the count as seen keeps the same credits from passing as new ones at the next
        // check.
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), k.credits);
        EXPECT_EQ(vxm_rig_r32(w_pending1), 0u);
        EXPECT_TRUE(tallies_cleared());
        EXPECT_EQ(vxm_rig_r16(w_tally_lead), 0x7777u);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0008u);   // steps 5-11 did not run
        expect_flow_restarted(false);
        // One frame end inside the update, then the default palette, which clears w_fade.
        EXPECT_EQ(vxm_rig_returns_of(kFrameSync), std::vector<uint32_t>{0x0020B2});
        EXPECT_GT(vxm_rig.frames, frames);
        EXPECT_EQ(vxm_rig_entry_calls(kPaletteDefault), 1);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    }
}

TEST(GameStateUpdate, TheRestartRequestBeatsThePendingDemoEnd) {
    setup();
    // Bits 5 and 6 have two meanings: in attract mode they post the demo's end, outside it they
    // are the lost ships of players 1 and 2.
    vxm_rig_w16(w_flow_flags, 0x00E0);     // attract mode, the demo's end posted
    vxm_rig_w16(w_flow_state, 5);
    // Bit 4 is set beside the request in bit 3 to show that the restart clears its own bit only:
    // 0x0018 becomes 0x0010.
    vxm_rig_w16(w_mode_bits, 0x0018);
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_trace_check_points(0x002050, 0x002352);
    ASSERT_EQ(update(), 0);
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0010u);
    // The posted end is dropped, not put off: 0x00E0 is down to 0x0080, so the next pass has no
    // demo end to handle.
    EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800000u);
    EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
    // The demo end would have set this to 0 and stopped the tasks, so the 1 here and the missing
    // stop call below both show that it did not run.
    EXPECT_EQ(vxm_rig_r16(w_status_display), 1u);
    expect_flow_untouched();               // the start found the slot taken
    EXPECT_EQ(d0_at(kTaskStartNoArgs), std::vector<uint32_t>{60});
    EXPECT_EQ(vxm_rig_entry_calls(kStopAndClear), 0);
    // The branch back to the credit check and the one into the restart.
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x002152, 0x00215C}));
}

TEST(GameStateUpdate, TheDemoEndsIntoTheRankingScreen) {
    setup();
    vxm_rig_w16(w_flow_flags, 0x00A0);
    vxm_rig_w16(w_flow_state, 5);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w16(w_music_word, 0x0012);
    // A live task in another slot shows that the demo end clears the running tasks, while the flow
    // task in slot 60 has to survive.
    vxm_rig_w16(record(7), 0x8007);
    ASSERT_EQ(update(), 0);
    // Bit 5 is used up, attract mode stays on and the state goes to 2. The flow task is not
    // started again for this change.
    EXPECT_EQ(vxm_rig_r32(w_flow_flags), 0x00800002u);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(kStopAndClear), 1);
    EXPECT_EQ(vxm_rig_entry_calls(kSoundStopAll), 1);
    EXPECT_EQ(vxm_rig_r16(w_music_word), 0u);
    EXPECT_EQ(vxm_rig_r16(record(7)), 0u);
    EXPECT_TRUE(tallies_cleared());
    EXPECT_EQ(vxm_rig_r16(w_tally_lead), 0u);
    expect_flow_untouched();
    EXPECT_EQ(vxm_rig_entry_calls(kTaskStartNoArgs), 0);
}

TEST(GameStateUpdate, ShipsLostWithLivesLeftGetNewShipsInOnePass) {
    setup();
    // Both players have lost a ship. Each still has at least one life, so neither loss ends the
    // pass and a single update handles both.
    vxm_rig_w16(w_flow_flags, 0x0060);
    vxm_rig_w16(w_flow_state, 1);
    vxm_rig_w16(w_p1_lives, 2);
    vxm_rig_w16(w_p2_lives, 1);
    ASSERT_EQ(update(), 0);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(kIcons), 2);
    EXPECT_EQ(vxm_rig_r16(record(2)), 0x8002u);
    // The long at +4 tells the two ship tasks apart: 0 in slot 2 for player 1, 1 in slot 3 for
    // player 2.
    EXPECT_EQ(vxm_rig_r32(record(2) + 4), 0u);
    EXPECT_EQ(vxm_rig_r16(record(3)), 0x8003u);
    EXPECT_EQ(vxm_rig_r32(record(3) + 4), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 1u);
    expect_flow_untouched();
}

TEST(GameStateUpdate, APlayerOutWhileTheOtherPlaysOn) {
    struct Case {
        uint16_t flags, p1_lives, p2_lives;
        uint16_t mode_after, state;
        bool p1_out, p2_out, p2_new_ship;
    };
    // Going out adds two mode bits: 0x0100 and 0x0010 for player 1, giving 0x0110 and state 6;
    // 0x0200 and 0x0020 for player 2, giving 0x0220 and state 7. In the middle row player 1 is
    // out, but player 2 has lives left, so the pass goes on to bit 6 and starts the new ship.
    const Case cases[] = {
        {0x0020, 0, 3, 0x0110, 6, true, false, false},
        {0x0060, 0, 3, 0x0110, 6, true, false, true},   // player 2's new ship in the same pass
        {0x0040, 3, 0, 0x0220, 7, false, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        setup();
        vxm_rig_w16(w_flow_flags, k.flags);
        vxm_rig_w16(w_flow_state, 11);
        vxm_rig_w16(w_p1_lives, k.p1_lives);
        vxm_rig_w16(w_p2_lives, k.p2_lives);
        // The value 5 is neither of the results 0 and 1, so it shows that the words of the player
        // who plays on were not written.
        for (uint32_t a : {w_p1_keep_pointers, w_p1_drop_override, w_p1_drop_count, w_p2_keep_pointers,
                           w_p2_drop_override, w_p2_drop_count})
            vxm_rig_w16(a, 5);
        ASSERT_EQ(update(), 0);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0u);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), k.mode_after);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), k.state);
        expect_flow_restarted(false);
        EXPECT_EQ(vxm_rig_entry_calls(kHudClear1), k.p1_out ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(kHudClear2), k.p2_out ? 1 : 0);
        EXPECT_EQ(d0_at(kRankInsert1), k.p1_out ? std::vector<uint32_t>{0x0100} : std::vector<uint32_t>{});
        EXPECT_EQ(d0_at(kRankInsert2), k.p2_out ? std::vector<uint32_t>{0x0200} : std::vector<uint32_t>{});
        EXPECT_EQ(vxm_rig_r16(w_p1_keep_pointers), k.p1_out ? 0u : 5u);
        EXPECT_EQ(vxm_rig_r16(w_p1_drop_override), k.p1_out ? 1u : 5u);
        EXPECT_EQ(vxm_rig_r16(w_p1_drop_count), k.p1_out ? 0u : 5u);
        EXPECT_EQ(vxm_rig_r16(w_p2_keep_pointers), k.p2_out ? 0u : 5u);
        EXPECT_EQ(vxm_rig_r16(w_p2_drop_override), k.p2_out ? 1u : 5u);
        EXPECT_EQ(vxm_rig_r16(w_p2_drop_count), k.p2_out ? 0u : 5u);
        EXPECT_EQ(vxm_rig_r16(record(3)), k.p2_new_ship ? 0x8003u : 0u);
        EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
    }
}

TEST(GameStateUpdate, APlayerOutWhileTheOtherJoinsOrIsOutFreezesIntoStateEight) {
    struct Case {
        const char* what;
        uint16_t flags;            // before
        uint16_t p1_lives, p2_lives;
        uint16_t mode;             // before
        uint8_t no_continue;       // bit 7 of the option byte 0x101295
        uint16_t mode_after, flags_after;
        bool game_over;
    };
    // Going out adds 0x0110 or 0x0220 to the mode bits. If the other player is joining, that is
    // all, and the other flags stay. Otherwise the game is over: 0x00B0 is added as well and the
    // flags are replaced. In the third row 0x0040 + 0x0110 + 0x00A0 gives 0x01F0, since bit 4 was
    // already set. The new flags are 2 when bit 7 of the option byte is set and 0 when not; 0x7F
    // shows that the other bits do not count.
    const Case cases[] = {
        {"player 1 out, player 2 joining", 0x0160, 0, 1, 0x0800, 0, 0x0910, 0x0140, false},
        {"player 2 out, player 1 joining", 0x0140, 1, 0, 0x0400, 0, 0x0620, 0x0100, false},
        {"player 1 out after a game start", 0x0164, 0, 1, 0x0040, 0, 0x01F0, 0x0000, true},
        {"player 1 out, player 2 counting down", 0x0120, 0, 1, 0x0200, 0x80, 0x03B0, 0x0002, true},
        {"player 1 out, player 2 not in play", 0x0120, 0, 1, 0x0020, 0x7F, 0x01B0, 0x0000, true},
        {"player 2 out after a game start", 0x0140, 1, 0, 0x0040, 0x80, 0x02F0, 0x0002, true},
        {"player 2 out, player 1 counting down", 0x0140, 1, 0, 0x0100, 0, 0x03B0, 0x0000, true},
        {"player 2 out, player 1 not in play", 0x0140, 1, 0, 0x0010, 0, 0x02B0, 0x0000, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setup();
        vxm_rig_w16(w_flow_flags, k.flags);
        vxm_rig_w16(w_flow_state, 11);
        vxm_rig_w16(w_mode_bits, k.mode);
        vxm_rig_w16(w_p1_lives, k.p1_lives);
        vxm_rig_w16(w_p2_lives, k.p2_lives);
        vxm_rig_w8(w_options_b_copy + 1, k.no_continue);
        vxm_rig_w16(record(1), 0x8001);
        ASSERT_EQ(update(), 0);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), k.mode_after);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), k.flags_after);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 8u);
        EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 1u);
        EXPECT_EQ(vxm_rig_r16(record(1)), 0xC001u);   // the stage controller's group suspended
        // The only start in these tests that leaves +12 as it was.
        expect_flow_restarted(true);
        EXPECT_EQ(vxm_rig_entry_calls(kTextClear), k.game_over ? 1 : 0);
        // The other player's lost ship waits for the next pass.
        EXPECT_EQ(vxm_rig_entry_calls(kIcons), 0);
        EXPECT_EQ(vxm_rig_r16(record(2)), 0u);
        EXPECT_EQ(vxm_rig_r16(record(3)), 0u);
        // The freeze leaves the update early, so its pushes and pops must still balance.
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(GameStateUpdate, ADefeatStartsTheStageEndTaskEveryPassUntilItsBitClears) {
    setup();
    vxm_rig_w16(w_flow_flags, 0x0120);      // a defeat and a lost ship
    vxm_rig_w16(w_p1_lives, 1);
    ASSERT_EQ(update(), 0);
    EXPECT_EQ(vxm_rig_r16(record(58)), 0u);   // not in the pass of the lost ship
    EXPECT_EQ(vxm_rig_r16(record(2)), 0x8002u);
    // The first of these passes fills slot 58. The other two call the start again and find the
    // slot taken, which does no harm.
    for (int pass = 0; pass < 3; ++pass) ASSERT_EQ(update(), 0);
    EXPECT_EQ(vxm_rig_r16(record(58)), 0x803Au);
    EXPECT_EQ(d0_at(kTaskStartNoArgs), (std::vector<uint32_t>{58, 58, 58}));
    // The update never clears the defeat bit itself; that is why it asks for the task in each
    // pass.
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0100u);
    vxm_rig_w16(w_flow_flags, 0);
    ASSERT_EQ(update(), 0);
    // The log still holds the three earlier starts, so 3 means that this pass added none.
    EXPECT_EQ(vxm_rig_entry_calls(kTaskStartNoArgs), 3);
}

TEST(GameStateUpdate, TheCreditsCountIsRedrawnAtItsPlace) {
    struct Case {
        uint16_t redraw, state;
        int plain, alt;
    };
    // States 5 and 8 use the second place, 4 and 9 the first, which tests both edges of the range.
    // With no redraw asked for, state 5 draws nothing.
    const Case cases[] = {{0, 5, 0, 0}, {1, 4, 1, 0}, {1, 5, 0, 1}, {1, 8, 0, 1}, {1, 9, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state + 100 * k.redraw);
        setup();
        vxm_rig_w16(w_credits_redraw, k.redraw);
        vxm_rig_w16(w_flow_state, k.state);
        ASSERT_EQ(update(), 0);
        const std::vector<uint32_t> plain = vxm_rig_returns_of(0x057610);
        const std::vector<uint32_t> alt = vxm_rig_returns_of(0x05768E);
        // Counting by return address picks out the update's own call, so a draw made from
        // elsewhere would not disturb the result.
        EXPECT_EQ(std::count(plain.begin(), plain.end(), 0x002142u), k.plain);
        EXPECT_EQ(std::count(alt.begin(), alt.end(), 0x00214Cu), k.alt);
    }
}

namespace {
std::vector<uint32_t> jumped;
// The observer is a plain function that cannot carry state of its own, so it collects into the
// list above, which has to be cleared before each run.
void note_jump(uint32_t target) { jumped.push_back(target); }
}  // namespace

// In attract mode the update branches back into the credit check at its own listed
// entry: a traced run sees 0x002050 entered once, without a call of it; out of attract
// mode, or without the trace, nothing is reported. Called at its entry, the check is
// seen as that call only.
TEST(GameStateUpdate, ATracedRunSeesTheCreditCheckEnteredByTheBranchBack) {
    for (const bool attract : {true, false}) {
        SCOPED_TRACE(attract);
        setup();
        // With no credits the check always declines, so the update comes back from it and runs to
        // its end.
        vxm_rig_w16(w_credits, 0);
        vxm_rig_w16(w_flow_flags, attract ? 0x0080 : 0x0000);
        vxm_rig_w16(w_flow_state, 1);
        jumped.clear();
        vxm_test_jump_observer = note_jump;
        ASSERT_EQ(update(), 0);
        vxm_test_jump_observer = nullptr;
        EXPECT_EQ(jumped, attract ? std::vector<uint32_t>{0x002050} : std::vector<uint32_t>{});
        // The branch is not a call: the observer reports it, but the entry count stays 0.
        EXPECT_EQ(vxm_rig_entry_calls(0x002050), 0);
    }
    setup();
    vxm_rig_w16(w_credits, 0);
    vxm_rig_w16(w_flow_flags, 0x0080);
    vxm_rig_w16(w_flow_state, 1);
    jumped.clear();
    vxm_test_jump_observer = note_jump;
    ASSERT_EQ(vxm_rig_call(0x002050), 0);
    EXPECT_TRUE(jumped.empty());
    vxm_rig_trace_entries(false);
    setup();
    // setup has just switched the trace on again, so it must be switched off after it, not only
    // before.
    vxm_rig_trace_entries(false);
    vxm_rig_w16(w_credits, 0);
    vxm_rig_w16(w_flow_flags, 0x0080);
    vxm_rig_w16(w_flow_state, 1);
    ASSERT_EQ(update(), 0);
    vxm_test_jump_observer = nullptr;
    EXPECT_TRUE(jumped.empty());
}
