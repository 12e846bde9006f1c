// The short attract states run as slot 60 of a main-loop pass: state 0 with its reset and
// the start-price choice, the ranking screen of state 2 with its markers, closing fade
// and hand-over, and the one-pass states 3 and 14.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kPassCount = kFlowRecord + 2;
constexpr uint32_t kPassReturn = 0x000ACC;
constexpr uint32_t kPassStack = 0x110000 - 4;
constexpr uint32_t kFrameSync = 0x05718E;

// The flow task in the given state, with a real interrupt handler behind the frame ends.
void arrange(uint32_t state, uint32_t pass_count) {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    CPU.sr = 0x20;
    vxm_rig_w16(w_task_records + 64 * 60, 0x803C);
    vxm_rig_w16(w_flow_state, state);
    vxm_rig_w16(kPassCount, pass_count);
}

// One main-loop pass of slot 60, the sprite list started afresh as the interrupt does.
int pass() {
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    return vxm_rig_pass({60});
}

int calls_of(uint32_t address) { return vxm_rig_entry_calls(address); }

uint32_t flow_state_at_clear;
void watch_game_area_clear(uint32_t entry) {
    if (entry == 0x058238) flow_state_at_clear = vxm_rig_r16(w_flow_state);
}

// Marker k as the pass left it: the last five entries of the sprite list (the frame ends
// of a first pass restart the list).
struct Sprite {
    uint32_t attr, code, x, y, size;
};
Sprite marker(int k) {
    const uint32_t at = vxm_rig_r32(w_sprite_ptr) - 5 * 16 + 16 * (uint32_t)k;
    return {vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6), vxm_rig_r16(at + 8)};
}

// Marker codes: row k, step s holds 0x1000 + 0x100k + s.
void poke_marker_codes() {
    for (uint32_t k = 0; k < 5; ++k)
        for (uint32_t s = 0; s <= 10; s += 2) vxm_test_rom_poke16(0x003DEC + 12 * k + s, 0x1000 + 0x100 * k + s);
}

void expect_markers(uint32_t step) {
    const uint32_t attrs[5] = {0x0030, 0x0330, 0x0130, 0x0230, 0x0430};
    const uint32_t xs[5] = {0x3E00, 0x3000, 0x2400, 0x1800, 0x0C00};
    for (int k = 0; k < 5; ++k) {
        const Sprite m = marker(k);
        EXPECT_EQ(m.attr, attrs[k]) << k;
        EXPECT_EQ(m.code, 0x1000u + 0x100 * (uint32_t)k + step) << k;
        EXPECT_EQ(m.x, xs[k] >> 6) << k;
        EXPECT_EQ(m.y, 0x0700u >> 6) << k;
        EXPECT_EQ(m.size, 0x0202u) << k;
    }
}

}  // namespace

TEST(FlowAttractStart, ResetsTheDisplayAndPicksTheStartScreenAtThePrice) {
    struct Case {
        uint32_t option_flags, credits, next;
    };
    const Case cases[] = {
        {0x01, 1, 2}, {0x01, 2, 4}, {0xFF, 0xFFFF, 4}, {0xFE, 1, 4}, {0xFE, 0, 2}, {0x01, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.option_flags << " " << k.credits);
        arrange(0, 0x1234);
        vxm_rig_w8(w_option_flags, k.option_flags);
        vxm_rig_w16(w_credits, k.credits);
        vxm_rig_w16(w_status_display, 1);
        vxm_rig_w16(0x1017A8, 0x5555);
        vxm_rig_w16(0x10E8F0, 0x5555);
        vxm_rig_trace_entries(true);
        flow_state_at_clear = 0xFFFF;
        vxm_test_entry_observer = watch_game_area_clear;   // in place of the entry log
        ASSERT_EQ(pass(), 0);
        vxm_test_entry_observer = nullptr;

        EXPECT_EQ(vxm_rig_r16(w_flow_state), k.next);
        EXPECT_EQ(flow_state_at_clear, 2u);                 // 2 stands before the clear
        EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
        EXPECT_EQ(vxm_rig_r16(0x1017A8), 0u);
        EXPECT_EQ(vxm_rig_r16(0x10E8F0), 0u);
        EXPECT_EQ(vxm_rig_r16(kPassCount), 0x1234u);         // no pass counter of its own
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowAttractStart, EndsFiveFramesInItsPass) {
    arrange(0, 0);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(calls_of(kFrameSync), 5);
    EXPECT_EQ(calls_of(0x0496E0), 1);   // rc_palette_load_default
    EXPECT_EQ(calls_of(0x04999E), 1);   // rc_palette_black_all
    EXPECT_EQ(calls_of(0x058238), 1);   // rc_game_area_clear
}

TEST(FlowRankingScreen, FirstPassSetsUpAndItsMarkersStepEveryFourthFrame) {
    struct Case {
        uint32_t frame_count;
        uint32_t first_step;
    };
    for (const Case& c : {Case{4, 8}, Case{5, 10}, Case{7, 10}}) {
        SCOPED_TRACE(c.frame_count);
        arrange(2, 0);
        poke_marker_codes();
        vxm_rig_w16(w_frame_count, c.frame_count);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);

        // The set-up in its order, four frame ends inside the black-out.
        std::vector<uint32_t> setup;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            for (uint32_t a : {0x0575B8u, 0x04999Eu, 0x048DD2u, 0x058294u, 0x0575F4u})
                if (e.address == a) setup.push_back(a);
        EXPECT_EQ(setup, (std::vector<uint32_t>{0x0575B8, 0x04999E, 0x048DD2, 0x058294, 0x0575F4}));
        EXPECT_EQ(calls_of(kFrameSync), 4);
        EXPECT_EQ(vxm_rig_r16(w_fade), 0x0018u);             // the fade of type 0x18 runs
        EXPECT_EQ(vxm_rig_r32(0x704A04), 0xCF003148u);       // the credits label
        expect_markers(c.first_step);
        EXPECT_EQ(vxm_rig_r16(w_marker_step), c.first_step);
        EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 2u);

        // The later passes draw without the set-up, the step moving on every frame count
        // that is a multiple of 4: 10, 8, 6, 4, 2, 0 and round again.
        uint32_t step = c.first_step;
        for (uint32_t n = 2; n <= 30; ++n) {
            SCOPED_TRACE(n);
            const uint32_t frame = c.frame_count + n - 1;
            vxm_rig_w16(w_frame_count, frame);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(pass(), 0);
            if (frame % 4 == 0) step = step == 0 ? 10 : step - 2;
            expect_markers(step);
            EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), 0x400000u + 5 * 16);
            EXPECT_EQ(calls_of(0x0575B8), 0);
            EXPECT_EQ(calls_of(0x05A7DC), 5);                 // rc_sprite_add_regs
            EXPECT_EQ(vxm_rig_r16(kPassCount), n);
        }
    }
}

TEST(FlowRankingScreen, FadesOnPass384AndHandsOverOnPass512) {
    struct Case {
        uint32_t count_before;
        bool fade, hand_over;
    };
    const Case cases[] = {{382, false, false}, {383, true, false}, {384, false, false},
                          {510, false, false}, {511, false, true}, {512, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count_before);
        arrange(2, k.count_before);
        poke_marker_codes();
        vxm_rig_w16(w_marker_step, 6);
        vxm_rig_w16(w_frame_count, 2);
        vxm_rig_w32(w_fade, 0);
        for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(0x10F8B2 + 2 * i, 0x7FFF);
        vxm_rig_w16(0x10F8B2 + 32, 0x7FFF);
        for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);

        expect_markers(6);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), 0x400000u + 5 * 16);
        EXPECT_EQ(vxm_rig_r16(kPassCount), k.hand_over ? 0u : k.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), k.hand_over ? 13u : 2u);

        // The closing fade is the tail of the pass, from the ranking's own source.
        EXPECT_EQ(calls_of(0x048E4E), k.fade ? 1 : 0);
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == 0x048E4E) {
                EXPECT_EQ(e.a[0], 0x048D5Eu);
                EXPECT_EQ(e.a[7], kPassStack);
                EXPECT_EQ(vxm_rig_r32(e.a[7]), kPassReturn);
            }
        EXPECT_EQ(vxm_rig_r16(w_fade), k.fade ? 0x001Cu : 0u);

        // The hand-over blackens palette block 30 of group 3 and marks it for upload.
        for (uint32_t i = 0; i < 16; ++i)
            EXPECT_EQ(vxm_rig_r16(0x10F8B2 + 2 * i), k.hand_over ? 0u : 0x7FFFu) << i;
        EXPECT_EQ(vxm_rig_r16(0x10F8B2 + 32), 0x7FFFu);
        EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 12), k.hand_over ? 1u << 30 : 0u);
        EXPECT_EQ(vxm_rig_r32(w_palette_dirty), 0u);
    }
}

TEST(FlowCreditsScreen, ClearsBothCountersAndTheScreenShowsTheCreditsAndGoesToTheDemo) {
    arrange(3, 7);
    vxm_rig_w16(kFlowRecord + 4, 9);
    vxm_rig_w16(kFlowRecord + 6, 0x55);
    vxm_rig_w16(w_credits, 3);
    vxm_rig_w32(0x704000 + 256 * 30 + 4 * 40, 0x12345678);   // an old cell elsewhere
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 0u);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 4), 0u);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 6), 0x55u);
    EXPECT_EQ(vxm_rig_r32(0x704000 + 256 * 30 + 4 * 40), 0u);
    EXPECT_EQ(vxm_rig_r32(0x704910), 0xCF003148u);            // the label at its second place
    EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 5u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(FlowRestartState, HandsOverToTheTitleWithItsCounterCleared) {
    arrange(14, 0x0321);
    vxm_rig_w16(kFlowRecord + 4, 9);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 0u);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 4), 9u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 1u);
}
