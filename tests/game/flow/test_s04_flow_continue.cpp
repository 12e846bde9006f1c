// Flow states 8 and 10, run as slot 60 of a main-loop pass: the shared countdown and its
// set-up, what stops it, and the game-over tail with the closing sequence.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kCount = kFlowRecord + 4, kRemainder = kFlowRecord + 10;
constexpr uint32_t kSoundStart = 0x06D8BE, kSoundStopAll = 0x06D822, kFixedSprite = 0x059134;
constexpr uint32_t kCreditsAlt = 0x057672, kSequence = 0x002358;

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// The flow task in state 8 with both players out; interrupts masked (a pass that reaches
// the game over turns them on: the closing sequence ends frames).
void arrange(uint32_t count) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig.latch[0] = 0xFFFF;
    vxm_rig.latch[1] = 0xF7FF;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_task_index, 60);
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, 8);
    vxm_rig_w16(w_mode_bits, 0x00B0);
    vxm_rig_w16(kCount, count);
    vxm_rig_w32(w_p1_prompt_timer, 0x0002062B);
    vxm_rig_w32(w_p2_prompt_timer, 0x00020653);
    for (uint32_t m : {48u, 49u}) {
        vxm_test_rom_poke32(0x06C5F0 + 8 * m, 0);
        vxm_test_rom_poke32(0x06C5F0 + 8 * m + 4, 0x0E0200);
    }
    vxm_test_rom_poke_bytes(0x0E0200, {'\\'});
    // The closing sequence: an end pair at once.
    vxm_test_rom_poke_bytes(0x00256E, {0x00, 0x00});
}

int pass() {
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    const int code = vxm_rig_pass({60});
    if (code != 0) ADD_FAILURE() << std::hex << "stopped at " << vxm_untraced_target;
    return code;
}

std::vector<uint32_t> sounds() {
    std::vector<uint32_t> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == kSoundStart) out.push_back(e.d[0] & 0xFFFF);
    return out;
}
int digit_offset() {   // D3 of the one digit drawn this pass, -1 none
    int d = -1, n = 0;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == kFixedSprite) d = (int)(e.d[3] & 0xFFFF), ++n;
    EXPECT_LE(n, 1);
    return d;
}

}  // namespace

TEST(FlowContinue, TheFirstPassSetsUpOnceAndTicks) {
    arrange(0);
    vxm_rig_w16(w_series_bonus, 9);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kCreditsAlt), 1);
    EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 1u);
    EXPECT_EQ(vxm_rig_r16(w_series_bonus), 0u);
    EXPECT_EQ(sounds(), (std::vector<uint32_t>{200, 200, 80}));
    EXPECT_EQ(vxm_rig_returns_of(kSoundStart), (std::vector<uint32_t>{0x004DC6, 0x004DCC, 0x004E4A}));
    // The banner: code 0x044B, its timer counted down once by the banner step.
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 6), 0x044Bu);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 8), 5u);
    EXPECT_EQ(digit_offset(), 0);
    EXPECT_EQ(vxm_rig_r16(kCount), 1u);
    EXPECT_EQ(vxm_rig_entry_calls(0x00485E), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x0049EA), 1);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kCreditsAlt), 0);      // not again (the log is this pass's)
    EXPECT_EQ(vxm_rig_r16(kCount), 2u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(FlowContinue, TheDigitAndTheTickFollowTheCount) {
    struct Case {
        uint32_t before;
        uint32_t pressed1, pressed2, level;   // newly pressed via the live bytes, the level before
        int digit;                            // D3: twice the whole 120s
        std::vector<uint32_t> sounds;
        uint32_t after, remainder;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, {}, 2, 1},
        {119, 0, 0, 0, 0, {}, 120, 119},
        {120, 0, 0, 0, 2, {80}, 121, 0},
        {1079, 0, 0, 0, 16, {}, 1080, 119},
        {1080, 0, 0, 0, 18, {80}, 1081, 0},
        {1198, 0, 0, 0, 18, {}, 1199, 118},
        {500, 0x10, 0, 0, 8, {80}, 621, 20},      // player 1's button 1
        {500, 0, 0x10, 0, 8, {80}, 621, 20},      // player 2's
        {480, 0x10, 0, 0, 8, {80}, 601, 0},       // one tick only
        {500, 0x10, 0x10, 0x10, 8, {}, 501, 20},  // held: no skip
        {1078, 0x10, 0, 0, 16, {80}, 1199, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " " << c.pressed1 << " " << c.pressed2 << " " << c.level);
        arrange(c.before);
        vxm_rig_w8(w_input0 + 1, c.pressed1);
        vxm_rig_w8(w_input1 + 1, c.pressed2);
        vxm_rig_w8(w_p1_controls, c.level);
        vxm_rig_w8(w_p2_controls, c.level);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(digit_offset(), c.digit);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(vxm_rig_r16(kCount), c.after);
        EXPECT_EQ(vxm_rig_r16(kRemainder), c.remainder);
        EXPECT_EQ(vxm_rig_entry_calls(kCreditsAlt), 0);
        EXPECT_EQ(vxm_rig_r16(record(60)), 0x803Cu);
    }
}

TEST(FlowContinue, ACreditChangeStartsTheCountAgainWithoutTheSetUp) {
    arrange(700);
    vxm_rig_w16(w_credits, 3);
    vxm_rig_w16(w_credits_seen, 2);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 3u);
    EXPECT_EQ(digit_offset(), 0);
    EXPECT_EQ(vxm_rig_r16(kCount), 1u);
    EXPECT_EQ(sounds(), (std::vector<uint32_t>{80}));
    EXPECT_EQ(vxm_rig_entry_calls(kCreditsAlt), 0);
}

TEST(FlowContinue, NothingCountsWhileAPlayerJoinsOrAfterTheStateMoved) {
    struct Case {
        const char* what;
        uint32_t mode, held;
        uint32_t state_after, count_after;
        std::vector<uint32_t> sounds;   // only the closing selection's own
    };
    const Case cases[] = {
        {"player 1 selecting", 0x04B0, 0, 8, 300, {}},
        {"player 2 selecting", 0x08B0, 0, 8, 300, {}},
        // Player 1's selection ends with player 2 out: the flow moves to state 7 and the
        // hand-over clears the shared count.
        {"player 1's selection ends", 0x0420, 0x10, 7, 0, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(300);
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w8(w_input0 + 1, c.held);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x00485E), 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x0049EA), 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.state_after);
        EXPECT_EQ(vxm_rig_r16(kCount), c.count_after);
        EXPECT_EQ(vxm_rig_entry_calls(0x0590F2), 0);     // no banner
        EXPECT_EQ(digit_offset(), -1);
        EXPECT_EQ(sounds(), c.sounds);
    }
}

TEST(FlowContinue, TheGameOverPostsTheNameEntriesPlaysTheSequenceAndStopsThePlay) {
    struct Case {
        const char* what;
        uint32_t flags, count, pressed, lost1, lost2;
        uint32_t mode_after;
        std::vector<uint32_t> stop_all_returns;
    };
    const Case cases[] = {
        {"run out", 0, 1199, 0, 0, 0, 0x00B0, {0x004E5A, 0x00239A}},
        {"a press at 1079", 0, 1079, 0x10, 1, 0, 0x00B2, {0x004E5A, 0x00239A}},
        {"no continue", 0x0002, 0, 0, 0, 7, 0x00B4, {0x00239A}},
        {"no continue, both", 0x0002, 40, 0, 2, 3, 0x00B6, {0x00239A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.count);
        CPU.sr = 0x20;
        vxm_rig_w16(w_flow_flags, c.flags);
        vxm_rig_w8(w_input0 + 1, c.pressed);
        vxm_rig_w16(w_p1_ship_lost, c.lost1);
        vxm_rig_w16(w_p2_ship_lost, c.lost2);
        vxm_rig_w16(w_name_screen_drawn, 1);
        vxm_rig_w16(w_10175c, 1);
        vxm_rig_w16(w_credits_redraw, 1);
        for (int slot : {1, 2, 3, 55, 57, 58}) vxm_rig_w16(record(slot), 0x8000u | (uint32_t)slot);
        ASSERT_EQ(pass(), 0);
        const bool no_continue = c.flags != 0;
        EXPECT_EQ(vxm_rig_entry_calls(0x00485E), no_continue ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x0049EA), no_continue ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x05883A), no_continue ? 0 : 1);
        EXPECT_EQ(vxm_rig_returns_of(kSoundStopAll), c.stop_all_returns);
        EXPECT_EQ(vxm_rig_returns_of(kSequence), (std::vector<uint32_t>{0x004E90}));
        EXPECT_EQ(vxm_rig_r16(w_mode_bits) & 0x00FF, c.mode_after & 0x00FF);
        EXPECT_EQ(vxm_rig_r16(w_name_screen_drawn), 0u);
        EXPECT_EQ(vxm_rig_r16(w_10175c), 0u);
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 0u);
        // The stop is a branch: it returns to the main loop's call of the flow task.
        EXPECT_EQ(vxm_rig_returns_of(0x00263C), (std::vector<uint32_t>{0x000ACC}));
        for (int slot : {1, 2, 3, 55, 57, 58, 60}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0u) << slot;
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
