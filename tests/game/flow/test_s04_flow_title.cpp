// Flow state 1, the title screen, run as slot 60 of a main-loop pass: its set-up, the
// title texts, the prompt chosen by the credits, the credit line and the timed fade and
// hand-over. The title animation draws its own sprites first, so the screen's sprites
// are read from the end of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kPassCount = kFlowRecord + 2;
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kPassReturn = 0x000ACC;

struct Sprite {
    uint32_t attr, code, x, y, size;
    bool operator==(const Sprite&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Sprite& s) {
    return o << std::hex << "{" << s.attr << " " << s.code << " " << s.x << " " << s.y << " " << s.size << "}";
}
Sprite sprite_at(uint32_t at) {
    return {vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6), vxm_rig_r16(at + 8)};
}
// The last n entries of the list as the pass left it.
std::vector<Sprite> tail(size_t n) {
    std::vector<Sprite> out;
    const uint32_t end = vxm_rig_r32(w_sprite_ptr);
    for (uint32_t at = end - 16 * (uint32_t)n; at < end; at += 16) out.push_back(sprite_at(at));
    return out;
}

// A text as the string printer draws it: x in pixels, y from 0 in 8-pixel steps.
void add_text(std::vector<Sprite>& out, uint32_t attr, uint32_t x, const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i)
        out.push_back({attr, 0xC900u + (uint8_t)s[i], x >> 6, 8 * (uint32_t)i, 0x0101});
}
void add_credit_line(std::vector<Sprite>& out, uint32_t credits, bool two_credit_price, uint32_t price_code) {
    out.push_back({0x2530, 0xC9FA, 0, 0x1400 >> 6, 0x0104});
    out.push_back({0x2530, 0xC9FE + credits, 0, 0x2600 >> 6, 0x0101});
    if (!two_credit_price) return;
    out.push_back({0x2530, 0xC92F, 0, 0x2800 >> 6, 0x0101});
    out.push_back({0x2530, price_code, 0, 0x2A00 >> 6, 0x0101});
}

const std::string kText1 = "TITLE", kText2 = "SUB", kText5 = "FIFTH", kCoin = "COIN";
std::string text3(uint32_t k) { return std::string("T3-") + char('0' + k); }
std::string text4(uint32_t k) { return std::string("FOUR") + char('0' + k); }

void poke_string(uint32_t at, const std::string& s) {
    std::vector<uint8_t> bytes(s.begin(), s.end());
    bytes.push_back(0);
    vxm_test_rom_poke_bytes(at, bytes);
}
void poke_texts() {
    poke_string(0x004199, kText1);
    poke_string(0x004234, kText2);
    poke_string(0x0042CF, kText5);
    poke_string(0x004165, kCoin);
    for (uint32_t k = 0; k < 4; ++k) {
        vxm_test_rom_poke32(0x0042EE + 4 * k, 0x0E0000 + 0x10 * k);
        poke_string(0x0E0000 + 0x10 * k, text3(k));
        vxm_test_rom_poke32(0x0042FE + 4 * k, 0x0E0100 + 0x10 * k);
        poke_string(0x0E0100 + 0x10 * k, text4(k));
    }
    // The captions: message 1 alone, two tall characters at a text cell.
    vxm_test_rom_poke_bytes(0x0576F0, {1, 0});
    vxm_test_rom_poke16(0x06C5F8, 0x0100);
    vxm_test_rom_poke16(0x06C5FA, 256 * 12 + 4 * 40);
    vxm_test_rom_poke32(0x06C5FC, 0x0E0200);
    poke_string(0x0E0200, "AB\\");
    // The title animation's palette loads: one block each.
    for (uint32_t d : {0x06E76Eu, 0x06E776u, 0x06E77Eu, 0x06E786u, 0x06E78Eu}) {
        vxm_test_rom_poke32(d, 0x00010000);
        vxm_test_rom_poke32(d + 4, 0x0E0300);
    }
}

// The flow task in state 1; interrupts masked (the state ends no frame itself).
void arrange(uint32_t pass_count) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 2000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_task_records + 64 * 60, 0x803C);
    vxm_rig_w16(w_flow_state, 1);
    vxm_rig_w16(kPassCount, pass_count);
    poke_texts();
}

int pass() {
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    return vxm_rig_pass({60});
}

std::vector<uint32_t> calls_among(const std::vector<uint32_t>& watched) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        for (uint32_t a : watched)
            if (e.address == a) out.push_back(a);
    return out;
}

}  // namespace

TEST(FlowTitleScreen, DrawsTheTextsThePromptByTheCreditsAndTheCreditLine) {
    struct Case {
        uint32_t option_flags, options, credits;
        bool wave;
    };
    const Case cases[] = {
        {0x01, 0x0000, 1, false},   // two-credit price, one credit: the coin text
        {0x01, 0x000D, 2, true},
        {0x00, 0xFFF6, 1, true},
        {0x00, 0x0003, 0, false},
        {0x05, 0x0008, 9, true},    // the fifth text; nine credits
        {0x04, 0x0004, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.option_flags << " " << c.options << " " << c.credits);
        arrange(5);
        vxm_rig_w8(w_option_flags, c.option_flags);
        vxm_rig_w16(w_options_b_copy, c.options);
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w16(w_credits_redraw, 1);
        ASSERT_EQ(vxm_rig_call(0x00430E), 0);          // the prompt as its first pass left it
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);

        const bool two = c.option_flags & 1;
        std::vector<Sprite> expected;
        add_text(expected, 0x1A30, 0x0800, kText1);
        add_text(expected, 0x1A30, 0x1800, kText2);
        add_text(expected, 0x1A30, 0x1400, text3((c.options & 12) / 4));
        add_text(expected, 0x0D30, 0x0E00, text4(c.options & 3));
        if (c.option_flags & 4) add_text(expected, 0x0930, 0x0400, kText5);
        const size_t prompt_at = expected.size();
        if (c.wave)
            for (uint32_t k = 0; k < 22; ++k)
                expected.push_back({0x3D30, vxm_rig_r16(w_type_sequence + 6 * k + 4), 0, 0, 0x0101});
        else
            add_text(expected, 0x3D30, 0x1E00, kCoin);
        add_credit_line(expected, c.credits, two, 0xCA00);

        std::vector<Sprite> got = tail(expected.size());
        if (c.wave)   // the wave's positions are the prompt's own test; here only its codes
            for (size_t k = prompt_at; k < prompt_at + 22; ++k) got[k].x = got[k].y = 0;
        EXPECT_EQ(got, expected);
        EXPECT_EQ(vxm_rig_entry_calls(0x0044A2), c.wave ? 1 : 0);
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 0u);
        EXPECT_EQ(vxm_rig_r16(kPassCount), 6u);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 1u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // With the two-credit price the last sprite is the pass's tail: its return is
        // the main loop's.
        if (two) {
            EXPECT_EQ(vxm_rig_returns_of(0x05A7DC).back(), kPassReturn);
        }
    }
}

TEST(FlowTitleScreen, ThePriceDigitIsOneOnlyInTheContinueState) {
    for (uint32_t state : {8u, 1u, 4u}) {
        SCOPED_TRACE(state);
        arrange(5);
        vxm_rig_w8(w_option_flags, 0x01);
        vxm_rig_w16(w_credits, 0);
        vxm_rig_w16(w_flow_state, state);
        CPU.a[5] = kFlowRecord;
        ASSERT_EQ(vxm_rig_call(0x003CD0), 0);
        std::vector<Sprite> expected;
        add_credit_line(expected, 0, true, state == 8 ? 0xC9FF : 0xCA00);
        EXPECT_EQ(tail(4), expected);
    }
}

TEST(FlowTitleScreen, FirstPassSetsUpWithTheCaptionsAloneAndStartsThePromptFromItsTable) {
    arrange(0);
    vxm_rig_w16(w_credits, 1);
    const uint32_t rom_before = vxm_rig_r32(0x0F8000);
    vxm_rig_w32(0x704000 + 256 * 12 + 4 * 50, 0x12345678);   // an old text cell
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);

    // screen clear, default palette, block and captions, title init, prompt layout,
    // then the animation's step.
    EXPECT_EQ(calls_among({0x0575B8, 0x0496E0, 0x057726, 0x06DDC2, 0x00430E, 0x06DF88}),
              (std::vector<uint32_t>{0x0575B8, 0x0496E0, 0x057726, 0x06DDC2, 0x00430E, 0x06DF88}));
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == 0x057726) {
            EXPECT_EQ(e.a[0], 0x0F8000u);
        }
    EXPECT_EQ(vxm_rig_r32(0x0F8000), rom_before);              // the block went nowhere
    EXPECT_EQ(vxm_rig_entry_calls(0x05787E), 1);               // the captions were printed
    EXPECT_NE(vxm_rig_r32(0x704000 + 256 * 12 + 4 * 40), 0u);
    EXPECT_EQ(vxm_rig_r32(0x704000 + 256 * 12 + 4 * 50), 0u);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);

    // The wave on the first pass stands as laid out: P at x 0x1E00, y 0x0300.
    const std::vector<Sprite> prompt = tail(22 + 2);
    EXPECT_EQ(prompt[0], (Sprite{0x3D30, 0xC950, 0x1E00 >> 6, 0x0300 >> 6, 0x0101}));
    EXPECT_EQ(prompt[21], (Sprite{0x3D30, 0xC94E, 0x1DC0 >> 6, 0x3700 >> 6, 0x0101}));

    // The second pass: no set-up, the wave one letter on.
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x0575B8), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x06DDC2), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x06DF88), 1);
    const std::vector<Sprite> moved = tail(22 + 2);
    EXPECT_EQ(moved[0], (Sprite{0x3D30, 0xC950, 0x1DC0 >> 6, 0x0300 >> 6, 0x0101}));
    EXPECT_EQ(moved[1], (Sprite{0x3D30, 0xC952, 0x1E00 >> 6, 0x0500 >> 6, 0x0101}));
    EXPECT_EQ(vxm_rig_r16(kPassCount), 2u);
}

TEST(FlowTitleScreen, FadesOnPass601AndHandsOverOnPass729StillDrawingEverything) {
    struct Case {
        uint32_t count_before;
        bool fade, hand_over;
    };
    const Case cases[] = {{599, false, false}, {600, true, false}, {601, false, false},
                          {727, false, false}, {728, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count_before);
        arrange(k.count_before);
        vxm_rig_w16(w_credits, 0);
        vxm_rig_w32(w_fade, 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x048EE6), k.fade ? 1 : 0);
        EXPECT_EQ(vxm_rig_r16(w_fade), k.fade ? 0x001Cu : 0u);
        EXPECT_EQ(vxm_rig_r16(kPassCount), k.hand_over ? 0u : k.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), k.hand_over ? 3u : 1u);
        std::vector<Sprite> expected;
        add_text(expected, 0x3D30, 0x1E00, kCoin);
        add_credit_line(expected, 0, false, 0);
        EXPECT_EQ(tail(expected.size()), expected);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
