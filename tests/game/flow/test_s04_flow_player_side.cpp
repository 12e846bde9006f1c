// Flow states 6 and 7, one player's side while that player is not playing, run as slot
// 60 of a main-loop pass: the halt, the side's continue countdown, the start price, an
// accepted start with the join commit, the end of the type selection and the prompt.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
// The sprite list starts here in each pass, and entries are read from this address up to
// w_sprite_ptr.
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kNoContinueByte = 0x101295;
constexpr uint32_t kHaltCode = 0x042D, kCreditCode = 0x040D;

// Address of a task's 64-byte record; slot 60 is the flow task, slots 2 and 3 the two players,
// slot 1 the stage controller.
uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// What differs between the two sides, so that one test body can run for both. The initialisers
// below are positional, so a field moved or added here must be moved or added in kP1 and kP2 as
// well.
struct SideCase {
    int player;                 // 0 or 1
    uint32_t state;             // 6 or 7
    uint32_t start_switches;    // the start button in both bytes of w_sys_switches
    uint32_t countdown_word;    // +2 / +10
    // Masks within w_mode_bits: this side's countdown is running, or its type selection is open.
    uint32_t countdown_bit, select_bit, out_bit;
    // Addresses, not values. live_input is the low byte of the side's input word, and digits is
    // the start of the side's 64-byte block of score digits.
    uint32_t live_input, score, digits, counter, type_word, lives;
    uint32_t halt_y, digit_y, prompt_y, credit_y;   // sprite y in pixels
};
const SideCase kP1 = {0, 6, 0x0101, 2, 0x0100, 0x0400, 0x0010, w_input0 + 1, w_score1, w_score_digits,
                      w_p1_continue_code, w_p1_type, w_p1_lives, 0x00, 0x58, 0x00, 0x08};
const SideCase kP2 = {1, 7, 0x0808, 10, 0x0200, 0x0800, 0x0020, w_input1 + 1, w_score2, w_score_digits + 128,
                      w_p2_continue_code, w_p2_type, w_p2_lives, 0x98, 0xE8, 0xA0, 0xA8};

// The flow task in a side's state, interrupts masked (nothing here ends a frame).
void arrange(const SideCase& s) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w16(w_task_index, 60);
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, s.state);
    // The high word is a pass counter and the low word the sprite code drawn next. Starting at 2
    // makes the first code last two passes, while later ones last three.
    vxm_rig_w32(w_p1_prompt_timer, 0x0002062B);
    vxm_rig_w32(w_p2_prompt_timer, 0x00020653);
    // The halt and credit sprites take their codes from these two words, so the tests fix both to
    // know what to expect.
    vxm_rig_w16(w_anim_code_b, kHaltCode);
    vxm_rig_w16(w_anim_code_a, kCreditCode);
    // Credits and the last seen credits start equal. A difference counts as a credit change and
    // would reset the countdown words.
    vxm_rig_w16(w_credits, 0);
    vxm_rig_w16(w_credits_seen, 0);
    // Messages 48 and 49 (the countdown captions): empty texts.
    for (uint32_t m : {48u, 49u}) {
        vxm_test_rom_poke32(0x06C5F0 + 8 * m, 0);
        vxm_test_rom_poke32(0x06C5F0 + 8 * m + 4, 0x0E0200);
    }
    // Both messages point at this one text, whose first byte is the backslash; that is what makes
    // it empty.
    vxm_test_rom_poke_bytes(0x0E0200, {'\\'});
}

// One pass of the flow task; in state 8 the side's handler is called as the continue
// screen calls it.
int pass(int player = 0) {
    vxm_rig_trace_entries(true);
    // Rewinds the list on each pass, so a test that runs many passes sees the sprites of the
    // latest one and not a growing list.
    vxm_rig_w32(w_sprite_ptr, kList);
    // The handler expects the flow record in a5, so a direct call has to load it. The player
    // argument matters in this branch alone; in states 6 and 7 the state itself picks the side.
    if (vxm_rig_r16(w_flow_state) == 8) {
        CPU.a[5] = kFlowRecord;
        return vxm_rig_call(player ? 0x0049EA : 0x00485E);
    }
    return vxm_rig_pass({60});
}

// The first five words of a 16-byte list entry, compared as a whole so that a test can check
// contents and drawing order at once.
struct Sprite {
    uint32_t attr, code, x, y, size;
    bool operator==(const Sprite&) const = default;
};
std::vector<Sprite> sprites() {
    std::vector<Sprite> out;
    // The write pointer marks the end, so a pass that draws nothing gives an empty vector.
    for (uint32_t a = kList; a < vxm_rig_r32(w_sprite_ptr); a += 16)
        out.push_back({vxm_rig_r16(a), vxm_rig_r16(a + 2), vxm_rig_r16(a + 4), vxm_rig_r16(a + 6), vxm_rig_r16(a + 8)});
    return out;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Sprite. It prints failed comparisons in hex.
void PrintTo(const Sprite& s, std::ostream* os) {
    *os << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}

Sprite credit_prompt(const SideCase& s) { return {0x0130, kCreditCode, 0x110, s.credit_y, 0x0104}; }
Sprite start_prompt(const SideCase& s, uint32_t code) { return {0x0030, code, 0x110, s.prompt_y, 0x0105}; }
Sprite digit(const SideCase& s, uint32_t code) { return {0x0930, code, 0x100, s.digit_y, 0x0101}; }

// Kept outside the tests because the watch callback receives just the address, size and value and
// has no other place to store them. A test clears it before use.
std::vector<uint32_t> port_words;
void watch_port(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2) port_words.push_back(value);
}

}  // namespace

TEST(FlowPlayerSide, AHaltDrawsOnlyTheHaltSprite) {
    struct Case {
        uint32_t hold, players_held, flags;
    };
    // Four separate causes of a halt, one per row: the sprite hold, a held player, and either of
    // two bits in the flow flags. Each must be enough by itself.
    const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 0x0100}, {0, 0, 0x0200}};
    for (const SideCase* s : {&kP1, &kP2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s->player << " " << c.hold << " " << c.players_held << " " << c.flags);
            arrange(*s);
            vxm_rig_w16(w_status_sprites_hold, c.hold);
            vxm_rig_w16(w_players_held, c.players_held);
            vxm_rig_w16(w_flow_flags, c.flags);
            vxm_rig_w16(w_mode_bits, s->countdown_bit | s->select_bit);   // selecting and counting: both wait
            // Credits and a pressed start button are supplied on purpose: without the halt this
            // pass would have something to accept, so unchanged credits prove that the start was
            // not looked at.
            vxm_rig_w16(w_credits, 9);
            vxm_rig_w16(w_sys_switches, s->start_switches);
            ASSERT_EQ(pass(), 0);
            EXPECT_EQ(sprites(), (std::vector<Sprite>{{0x0A30, kHaltCode, 0x120, s->halt_y, 0x0105}}));
            EXPECT_EQ(vxm_rig_r16(w_mode_bits), s->countdown_bit | s->select_bit);
            EXPECT_EQ(vxm_rig_r16(w_credits), 9u);
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + s->countdown_word), 0u);
            // The prompt animation is frozen too, on both sides.
            EXPECT_EQ(vxm_rig_r32(w_p1_prompt_timer), 0x0002062Bu);
            EXPECT_EQ(vxm_rig_r32(w_p2_prompt_timer), 0x00020653u);
            // Neither side's selection routine is entered, although the select bit is set.
            EXPECT_EQ(vxm_rig_entry_calls(0x04853A) + vxm_rig_entry_calls(0x04867E), 0);
        }
    }
}

TEST(FlowPlayerSide, TheSideCountdownDrawsItsDigitUntilTwelveHundred) {
    struct Case {
        uint32_t before;     // the countdown word before the pass
        uint32_t input;      // live byte: button 1 in bit 4
        uint32_t level;      // the control level byte of the pass before
        uint32_t after;
        int digit;           // the code drawn, -1 none: run out
    };
    // The code drawn is 153 minus the new count divided by 120, rounded down: 119 gives 153, 120
    // gives 152 and 1199 gives 144. A fresh press of button 1 adds 120 on top of the normal step,
    // so 0 becomes 121 and 1079 reaches 1200, which ends the countdown.
    const Case cases[] = {
        {0, 0, 0, 1, 153},          {118, 0, 0, 119, 153},     {119, 0, 0, 120, 152},
        {1079, 0, 0, 1080, 144},    {1198, 0, 0, 1199, 144},   {1199, 0, 0, 1200, -1},
        {0, 0x10, 0, 121, 152},     {0, 0x10, 0x10, 1, 153},   // held: no skip
        {1078, 0x10, 0, 1199, 144}, {1079, 0x10, 0, 1200, -1},
    };
    for (const SideCase* s : {&kP1, &kP2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s->player << " " << c.before << " " << c.input << " " << c.level);
            arrange(*s);
            // Bit 0x0040 is an unrelated bit that must survive when the countdown bit is cleared
            // at the end.
            vxm_rig_w16(w_mode_bits, s->countdown_bit | 0x0040);
            vxm_rig_w16(kFlowRecord + s->countdown_word, c.before);
            // 12 minus the offset swaps the two words: 2 gives 10 and 10 gives 2. The value 77
            // shows that one side's countdown leaves the other's alone.
            vxm_rig_w16(kFlowRecord + 12 - s->countdown_word, 77);   // the other side's word
            vxm_rig_w8(s->live_input, c.input);
            // A press counts when the live bit is set and the level from the pass before is clear.
            // With 0x10 in both, the button is merely held and nothing is skipped.
            vxm_rig_w8((s->player ? w_p2_controls : w_p1_controls), c.level);
            vxm_rig_w32(s->score, 0x00123456);
            ASSERT_EQ(pass(s->player), 0);
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + s->countdown_word), c.after);
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + 12 - s->countdown_word), 77u);
            const bool over = c.digit < 0;
            std::vector<Sprite> want;
            // The digit precedes the credit prompt in the list. On the pass that runs out no digit
            // is drawn, but the prompt still is.
            if (!over) want.push_back(digit(*s, (uint32_t)c.digit));
            want.push_back(credit_prompt(*s));
            EXPECT_EQ(sprites(), want);
            EXPECT_EQ(vxm_rig_r16(w_mode_bits), over ? 0x0040u : (s->countdown_bit | 0x0040));
            EXPECT_EQ(vxm_rig_r32(s->score), over ? 0u : 0x00123456u);
            // Running out enters each of the side's two clean-up routines once, in the same pass
            // that clears the score and the countdown bit.
            EXPECT_EQ(vxm_rig_entry_calls(s->player ? 0x05886A : 0x05885A), over ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(s->player ? 0x059404 : 0x0593C0), over ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(0x05787E), 1);          // the caption, every counted pass
        }
    }
}

TEST(FlowPlayerSide, TheCountdownStopsForNoContinueCreditsAndStateEight) {
    struct Case {
        const char* what;
        uint32_t state, no_continue, other_selecting, credits_seen;
        uint32_t after, other_after;
        bool counted, over;
    };
    // A set no-continue bit ends the countdown at once, without counting or drawing. In state 8
    // the countdown stands still unless the other side is selecting, and then 499 moves on to 500.
    const Case cases[] = {
        {"no continue", 0, 0x80, 0, 0, 499, 77, false, true},
        {"credit change", 0, 0, 0, 3, 0, 0, true, false},
        {"state 8", 8, 0, 0, 0, 499, 77, false, false},
        {"state 8, the other selects", 8, 0, 1, 0, 500, 77, true, false},
    };
    for (const SideCase* s : {&kP1, &kP2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s->player << " " << c.what);
            arrange(*s);
            if (c.state) vxm_rig_w16(w_flow_state, c.state);
            // The select bit of the opposite side: 0x0400 belongs to player 1 and 0x0800 to player
            // 2.
            const uint32_t other_select = s->player ? 0x0400u : 0x0800u;
            const uint32_t mode = s->countdown_bit | (c.other_selecting ? other_select : 0);
            vxm_rig_w16(w_mode_bits, mode);
            vxm_rig_w8(kNoContinueByte, c.no_continue);
            vxm_rig_w16(w_credits_seen, c.credits_seen);
            vxm_rig_w16(kFlowRecord + s->countdown_word, 499);
            vxm_rig_w16(kFlowRecord + 12 - s->countdown_word, 77);
            vxm_rig_w32(s->score, 0x00123456);
            ASSERT_EQ(pass(s->player), 0);
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + s->countdown_word), c.after);
            // A credit change zeroes both sides' words, not just the one being counted.
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + 12 - s->countdown_word), c.other_after);
            std::vector<Sprite> want;
            // Code 149 is 153 - 500 / 120. It is also drawn in the credit-change row, where the
            // word ends at 0, so the digit is drawn from the counted value before the reset; a
            // reset first would have given 153.
            if (c.counted) want.push_back(digit(*s, 149));
            want.push_back(credit_prompt(*s));
            EXPECT_EQ(sprites(), want);
            EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.over ? mode & ~s->countdown_bit : mode);
            EXPECT_EQ(vxm_rig_r32(s->score), c.over ? 0u : 0x00123456u);
            EXPECT_EQ(vxm_rig_entry_calls(0x05787E), c.counted ? 1 : 0);
            // The seen value catches up with the current credits, so one change resets the
            // countdown once.
            EXPECT_EQ(vxm_rig_r16(w_credits_seen), 0u);
        }
    }
}

TEST(FlowPlayerSide, TheStartCostsTheSidePriceAndNeedsTheHeldSwitch) {
    struct Case {
        const SideCase* s;
        uint32_t state, option_flags, no_continue, mode;
        uint32_t price;
    };
    // The price is 2 only with option bit 0x01 set, outside state 8, and without the side's own
    // countdown running. A set no-continue bit ends that countdown before the price is worked out,
    // which is why mode 0x0100 with 0x80 still costs 2.
    const Case cases[] = {
        {&kP1, 6, 0x00, 0x00, 0x0000, 1}, {&kP1, 6, 0x00, 0x80, 0x0100, 1},
        {&kP1, 6, 0x01, 0x80, 0x0000, 2}, {&kP1, 6, 0x01, 0x80, 0x0100, 2},
        {&kP1, 6, 0x01, 0x00, 0x0100, 1}, {&kP1, 6, 0x01, 0x00, 0x0000, 2},
        {&kP1, 6, 0x01, 0x00, 0x0200, 2},  // player 2's countdown is not player 1's
        {&kP1, 8, 0x01, 0x00, 0x0000, 1}, {&kP1, 8, 0x01, 0x00, 0x0100, 1},
        {&kP2, 7, 0x01, 0x00, 0x0200, 1}, {&kP2, 7, 0x01, 0x00, 0x0100, 2},
        {&kP2, 8, 0x01, 0x00, 0x0000, 1}, {&kP2, 7, 0x01, 0x80, 0x0200, 2},
    };
    for (const Case& c : cases) {
        const SideCase& s = *c.s;
        // One credit short and the exact price, so both a price set too low and one set too high
        // would show up.
        for (uint32_t credits : {c.price - 1, c.price}) {
            SCOPED_TRACE(testing::Message() << s.player << " " << c.state << " " << c.option_flags << " "
                                            << c.no_continue << " " << c.mode << " " << credits);
            arrange(s);
            vxm_rig_w16(w_flow_state, c.state);
            vxm_rig_w8(w_option_flags, c.option_flags);
            vxm_rig_w8(kNoContinueByte, c.no_continue);
            vxm_rig_w16(w_mode_bits, c.mode);
            vxm_rig_w16(w_credits, credits);
            // Equal to the credits, to keep a credit change out of this test.
            vxm_rig_w16(w_credits_seen, credits);
            vxm_rig_w16(w_sys_switches, s.start_switches);
            ASSERT_EQ(pass(s.player), 0);
            const bool paid = credits == c.price;
            EXPECT_EQ(vxm_rig_r16(w_credits), paid ? 0u : credits);
            EXPECT_EQ((vxm_rig_r16(w_mode_bits) & s.select_bit) != 0, paid);
            const std::vector<Sprite> all = sprites();
            ASSERT_FALSE(all.empty());
            // The prompt is the last sprite because a running countdown puts its digit in front.
            // After an accepted start the credits are 0, yet this pass still shows the start
            // prompt.
            EXPECT_EQ(all.back(), paid ? start_prompt(s, s.player ? 0x0653 : 0x062B) : credit_prompt(s));
        }
    }
}

TEST(FlowPlayerSide, TheStartSwitchIsReadInTheHighByte) {
    for (const SideCase* s : {&kP1, &kP2}) {
        // No switch, the low byte alone, the high byte alone, and the other player's button in
        // both bytes. For player 1 these are 0, 0x0001, 0x0100 and 0x0808, and 0x0100 is the one
        // accepted.
        for (uint32_t switches : {0u, s->start_switches & 0xFF, s->start_switches & 0xFF00,
                                  s->player ? 0x0101u : 0x0808u}) {
            SCOPED_TRACE(testing::Message() << s->player << " " << switches);
            arrange(*s);
            vxm_rig_w16(w_credits, 1);
            vxm_rig_w16(w_credits_seen, 1);
            vxm_rig_w16(w_sys_switches, switches);
            ASSERT_EQ(pass(), 0);
            const bool accepted = switches == (s->start_switches & 0xFF00);
            EXPECT_EQ(vxm_rig_r16(w_credits), accepted ? 0u : 1u);
            // The prompt is the same whether or not the start was accepted, since one credit
            // covers the price here.
            EXPECT_EQ(sprites(), (std::vector<Sprite>{start_prompt(*s, s->player ? 0x0653 : 0x062B)}));
        }
    }
}

TEST(FlowPlayerSide, AnAcceptedStartPaysAndCommitsTheJoin) {
    struct Case {
        const SideCase* s;
        uint32_t mode, shared, counter;
        uint32_t mode_after, counter_after;
    };
    // Accepting sets the side's select bit and 0x0080, and clears the top four bits, the side's
    // own countdown bit and its own out bit. Player 1 with 0x0070 becomes 0x04E0: 0x0010 goes,
    // 0x0020 and 0x0040 stay, 0x0480 is added. The counter stops at a low byte of 9, so 0x0109
    // stays as it is.
    const Case cases[] = {
        {&kP1, 0xF150, 0, 0x0100, 0x0480, 0x0101},   // keep mask, bit 6 cleared: both in play
        {&kP1, 0x0070, 5, 0x0108, 0x04E0, 0x0109},   // player 2 out: bit 6 kept
        {&kP1, 0x0050, 1, 0x0109, 0x0480, 0x0109},
        {&kP2, 0xF3E0, 0, 0x0100, 0x0980, 0x0101},   // player 2's countdown ran this pass
        {&kP2, 0x0070, 9, 0x0109, 0x08D0, 0x0109},   // player 1 out: bit 6 kept
    };
    for (const Case& c : cases) {
        const SideCase& s = *c.s;
        SCOPED_TRACE(testing::Message() << s.player << " " << std::hex << c.mode << " " << c.shared << " " << c.counter);
        arrange(s);
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w16(w_credits, 5);
        vxm_rig_w16(w_credits_seen, 5);
        vxm_rig_w16(w_sys_switches, s.start_switches);
        vxm_rig_w16(w_eeprom_ctrl, 0x0600);
        vxm_rig_w16(w_view_request, 0x1234);
        vxm_rig_w16(kFlowRecord + 2, 300);
        vxm_rig_w16(kFlowRecord + 4, c.shared);
        vxm_rig_w16(kFlowRecord + 10, 400);
        // A longword write, so it fills the redraw word and the word after it; both are cleared
        // when the shared word at +4 is not zero.
        vxm_rig_w32(w_credits_redraw, 0x00010001);
        vxm_rig_w16(s.counter, c.counter);
        // Fills 24 entries of 8 bytes. Player 1 owns entries 0 to 7 and player 2 entries 16 to 23;
        // those between belong to neither and must stay untouched.
        for (uint32_t k = 0; k < 24; ++k) vxm_rig_w32(w_score_digits + 8 * k, 0xFFFFFFFF), vxm_rig_w32(w_score_digits + 8 * k + 4, 0x11111111);
        vxm_rig_w32(w_score1, 0x00999999);
        vxm_rig_w32(w_score2, 0x00888888);
        port_words.clear();
        vxm_bus_set_write_watch(watch_port);
        const int code = pass();
        // The watch is removed before the first assertion. ASSERT_EQ returns from the test on
        // failure, which would otherwise leave the callback installed for later tests.
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);

        EXPECT_EQ(vxm_rig_r16(w_credits), 4u);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), 5u);                // before the payment
        EXPECT_EQ(vxm_rig_r16(w_view_request), 0u);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), 0xC600u);
        // The word reaches the port in a single write, with 0xC000 added to the 0x0600 already
        // held.
        EXPECT_EQ(port_words, (std::vector<uint32_t>{0xC600}));
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.mode_after);
        EXPECT_EQ(vxm_rig_r16(s.counter), c.counter_after);
        EXPECT_EQ(vxm_rig_r32(s.score), 0u);
        EXPECT_EQ(vxm_rig_r32(s.player ? w_score1 : w_score2), s.player ? 0x00999999u : 0x00888888u);
        for (uint32_t k = 0; k < 24; ++k) {
            const bool own = w_score_digits + 8 * k >= s.digits && w_score_digits + 8 * k < s.digits + 64;
            EXPECT_EQ(vxm_rig_r32(w_score_digits + 8 * k), own ? 0u : 0xFFFFFFFFu) << k;
            // Only the first longword of each of the side's own entries is zeroed; the second half
            // keeps its contents.
            EXPECT_EQ(vxm_rig_r32(w_score_digits + 8 * k + 4), 0x11111111u) << k;
        }
        // The joining side's countdown word is reset while the other side's keeps its value.
        EXPECT_EQ(vxm_rig_r16(kFlowRecord + 2), s.player ? 300u : 0u);
        EXPECT_EQ(vxm_rig_r16(kFlowRecord + 10), s.player ? 0u : 400u);
        EXPECT_EQ(vxm_rig_r16(kFlowRecord + 4), c.shared);
        EXPECT_EQ(vxm_rig_r32(w_credits_redraw), c.shared ? 0u : 0x00010001u);
        // These two routines run only when the shared word is not zero, together with the clearing
        // of the redraw words.
        EXPECT_EQ(vxm_rig_entry_calls(0x05883A), c.shared ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x05882A), c.shared ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x05886A : 0x05885A), 1);
        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x0052C2 : 0x0052A2), 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x004C00), 1);
        // The join does not change the flow state. The select bit alone makes later passes of the
        // same state run the selection.
        EXPECT_EQ(vxm_rig_r16(w_flow_state), s.state);
        EXPECT_EQ(vxm_rig_r16(record(60)), 0x803Cu);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowPlayerSide, TheSelectionEndStartsThePlayerAndHandsTheFlowOn) {
    struct Case {
        const SideCase* s;
        uint32_t mode;
        bool slot_taken;
        uint32_t mode_after, state_after, flow_status;
    };
    // The other side decides what follows. If it is out or selecting, the flow moves to that
    // side's state; if it is playing, the state becomes 0 and the flow task's record is freed.
    // When it is out, its countdown bit is set as well: 0xF4A0 loses 0xF000 and 0x0400 and gains
    // 0x0200, giving 0x02A0.
    const Case cases[] = {
        {&kP1, 0xF4A0, false, 0x02A0, 7, 0x803C},   // player 2 out: its countdown starts
        {&kP1, 0x0C80, false, 0x0880, 7, 0x803C},   // player 2 selecting
        {&kP1, 0x0480, false, 0x0080, 0, 0},        // player 2 plays: the flow task ends
        {&kP1, 0x04A0, true, 0x02A0, 7, 0x803C},    // the slot is still taken
        {&kP2, 0xF890, false, 0x0190, 6, 0x803C},
        {&kP2, 0x0C80, false, 0x0480, 6, 0x803C},
        {&kP2, 0x0880, false, 0x0080, 0, 0},
        {&kP2, 0x0890, true, 0x0190, 6, 0x803C},
    };
    for (const Case& c : cases) {
        const SideCase& s = *c.s;
        SCOPED_TRACE(testing::Message() << s.player << " " << std::hex << c.mode << " " << c.slot_taken);
        arrange(s);
        const int slot = 2 + s.player;
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w16(kFlowRecord + 4, 33);
        vxm_rig_w16(w_motion_freeze, 1);
        vxm_rig_w16(record(1), 0xC001);                     // the stage controller, suspended
        vxm_rig_w16(record(slot), c.slot_taken ? 0x8000u | (uint32_t)slot : 0u);
        // A marker deep in the player's record, which starting the player must not wipe.
        vxm_rig_w16(record(slot) + 52, 0x5555);
        // Differs from the chosen variant 1, so the later check proves that the type was stored by
        // this pass.
        vxm_rig_w16(s.type_word, 2);
        vxm_rig_w16(s.lives, 0);
        vxm_rig_w16(w_options_b_copy, 0x0010);               // lives from entry 1 of the table
        vxm_test_rom_poke16(0x0050D2 + 2, 4);
        // Two words for each player, filled with a marker to show that the starting side clears
        // its own pair and leaves the other's.
        for (uint32_t a : {0x100E10u, 0x100E20u, 0x100E1Cu, 0x100E2Cu}) vxm_rig_w16(a, 0x7777);
        vxm_rig_w8((s.player ? w_input1 : w_input0) + 1, 0x10);   // button 1 held: the selection closes
        vxm_rig_w16(w_type_sequence + 128 * (uint32_t)s.player, 0x8000);   // open, variant 1 chosen
        vxm_rig_w16(w_type_sequence + 128 * (uint32_t)s.player + 48, 1);
        vxm_rig_w16(w_type_sequence + 128 * (uint32_t)s.player + 50, 100);
        ASSERT_EQ(pass(), 0);

        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x04867E : 0x04853A), 1);
        EXPECT_EQ(vxm_rig_r16(s.type_word), 1u);
        EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot);
        // Type and player number are checked just for a free slot. With a taken slot the rest of
        // the selection end still takes place, including the lives and the hand-over.
        if (!c.slot_taken) {
            EXPECT_EQ(vxm_rig_r16(record(slot) + 4), 1u);   // the type
            EXPECT_EQ(vxm_rig_r16(record(slot) + 6), (uint32_t)s.player);
        }
        EXPECT_EQ(vxm_rig_r16(record(slot) + 52), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(s.lives), 4u);
        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x0052C2 : 0x0052A2), 1);
        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x044CBE : 0x044CB0), 1);
        EXPECT_EQ(vxm_rig_entry_calls(s.player ? 0x044C50 : 0x044C3A), 1);
        EXPECT_EQ(vxm_rig_r16(s.player ? 0x100E1C : 0x100E10), 0u);
        EXPECT_EQ(vxm_rig_r16(s.player ? 0x100E2C : 0x100E20), 0u);
        EXPECT_EQ(vxm_rig_r16(s.player ? 0x100E10 : 0x100E1C), 0x7777u);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.mode_after);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.state_after);
        EXPECT_EQ(vxm_rig_r16(record(60)), c.flow_status);
        EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
        // A hand-over zeroes the shared word and clears bit 0x4000 in slot 1, which resumes the
        // stage controller. When the flow task ends instead, neither is touched.
        const bool handed = c.state_after != 0;
        EXPECT_EQ(vxm_rig_r16(kFlowRecord + 4), handed ? 0u : 33u);
        EXPECT_EQ(vxm_rig_r16(record(1)), handed ? 0x8001u : 0xC001u);
        // The closing pass draws neither the selection nor a prompt.
        EXPECT_TRUE(sprites().empty());
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowPlayerSide, WhileSelectingNothingElseRuns) {
    for (const SideCase* s : {&kP1, &kP2}) {
        SCOPED_TRACE(s->player);
        arrange(*s);
        // The countdown bit, credits and a pressed start are all present, and an open selection
        // must keep each of them from having an effect.
        vxm_rig_w16(w_mode_bits, s->select_bit | s->countdown_bit);
        vxm_rig_w16(w_credits, 3);
        vxm_rig_w16(w_sys_switches, s->start_switches);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(s->player ? 0x04867E : 0x04853A), 1);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), s->select_bit | s->countdown_bit);
        EXPECT_EQ(vxm_rig_r16(w_credits), 3u);
        EXPECT_EQ(vxm_rig_r16(kFlowRecord + s->countdown_word), 0u);
        // Only the selection's own sprites: the three items first, the cursor last.
        const std::vector<Sprite> all = sprites();
        // Asserted before the indexing below, which would read past the end of a shorter list.
        ASSERT_EQ(all.size(), 9u);
        EXPECT_EQ(all[0].code, 0xC7F1u);
        EXPECT_EQ(all[2].code, 0xC7F3u);
        EXPECT_EQ(all[8].code, 0x426Cu);
        // The prompt timers do not step while a selection is open.
        EXPECT_EQ(vxm_rig_r32(w_p1_prompt_timer), 0x0002062Bu);
        EXPECT_EQ(vxm_rig_r32(w_p2_prompt_timer), 0x00020653u);
    }
}

TEST(FlowPlayerSide, ThePromptCodeMovesOnEveryThirdPass) {
    // Eight codes, 5 apart, then back to the first: 0x062B + 7 * 5 = 0x064E. Player 2's range
    // starts right after, at 0x0653.
    const std::vector<uint32_t> p1 = {0x062B, 0x0630, 0x0635, 0x063A, 0x063F, 0x0644, 0x0649, 0x064E, 0x062B};
    const std::vector<uint32_t> p2 = {0x0653, 0x0658, 0x065D, 0x0662, 0x0667, 0x066C, 0x0671, 0x0676, 0x0653};
    for (const SideCase* s : {&kP1, &kP2}) {
        SCOPED_TRACE(s->player);
        arrange(*s);
        // One credit meets the price, so the animated start prompt is drawn instead of the credit
        // prompt.
        vxm_rig_w16(w_credits, 1);
        vxm_rig_w16(w_credits_seen, 1);
        std::vector<uint32_t> codes;
        // The 26 passes are the first 2 plus eight runs of 3, just enough to see the wrap back to
        // the first code. There is no new arrange between them because the timer has to carry
        // over.
        for (int k = 0; k < 26; ++k) {
            ASSERT_EQ(pass(), 0);
            const std::vector<Sprite> all = sprites();
            ASSERT_EQ(all.size(), 1u);
            codes.push_back(all[0].code);
        }
        // Runs of equal codes: the first two passes, then three each.
        std::vector<uint32_t> order;
        std::vector<int> runs;
        for (uint32_t c : codes) {
            // A new code opens a new run, so order holds the sequence of codes and runs the number
            // of passes for each.
            if (order.empty() || order.back() != c) order.push_back(c), runs.push_back(0);
            ++runs.back();
        }
        EXPECT_EQ(order, s->player ? p2 : p1);
        EXPECT_EQ(runs, (std::vector<int>{2, 3, 3, 3, 3, 3, 3, 3, 3}));
    }
}
