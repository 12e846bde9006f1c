// Flow states 13, 12 and 9 run as slot 60 of a main-loop pass: the still picture with its
// two fades and its sound, the sprite-grid scene with its sound and hand-over, and the
// interlude screen that only a stored 9 reaches.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The flow task's own data block, which the scene's drawing routine receives in a5. The word at +2
// counts passes within a state, and a count of 0 is what triggers a state's set-up.
constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kPassCount = kFlowRecord + 2;
// An address inside the main-loop pass. A routine that returns here was reached by a tail jump, so
// it goes straight back to the pass instead of to the state's handler.
constexpr uint32_t kPassReturn = 0x000ACC;
constexpr uint32_t kSoundStart = 0x06D8BE, kFade10 = 0x048FCE, kFade08 = 0x048F58;

// The flow task in the given state; interrupts masked (these states end no frame).
void arrange(uint32_t state, uint32_t pass_count) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    // Task records are 64 bytes apart and the status word is 0x8000 plus the slot number: slot 60
    // is 0x3C, hence 0x803C.
    vxm_rig_w16(w_task_records + 64 * 60, 0x803C);
    vxm_rig_w16(w_flow_state, state);
    vxm_rig_w16(kPassCount, pass_count);
    // Starts at zero so that a 0x80 found in the low byte afterwards was set by the pass itself.
    vxm_rig_w16(w_flow_flags, 0);
    // The sprite-grid scene's palette load: one block.
    vxm_test_rom_poke32(0x04BF56, 0x00010000);
    vxm_test_rom_poke32(0x04BF5A, 0x0E0300);
}

int pass() {
    // Tracing is switched on before the pass because the entry log, the entry counts and the
    // return addresses are read back after it.
    vxm_rig_trace_entries(true);
    return vxm_rig_pass({60});
}

// Walks the log on the outside, so the result is in call order whatever the order of the watched
// list, and a repeated call appears twice. Comparing it with a list checks order and count
// together.
std::vector<uint32_t> calls_among(const std::vector<uint32_t>& watched) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        for (uint32_t a : watched)
            if (e.address == a) out.push_back(a);
    return out;
}
// Gives the first logged entry, or null when the routine was not entered, so callers test the
// pointer before reading registers.
const VxmRigCall* entry_of(uint32_t address) {
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == address) return &e;
    return nullptr;
}

// The fade record's type word and source after a start from `source`.
void expect_fade(uint32_t type, uint32_t source) {
    // The type is the high word of the longword at w_fade, which is why the tests preset a running
    // fade as type << 16.
    EXPECT_EQ(vxm_rig_r16(w_fade), type);
    EXPECT_EQ(vxm_rig_r32(w_fade + 66), source);
}

}  // namespace

TEST(FlowPictureScreen, FirstPassDrawsThePictureFadesInAndTurnsAttractOn) {
    arrange(13, 0);
    vxm_rig_w32(w_fade, 0);
    // Row 29, column 40: a row is 256 bytes and a cell 4. It lies below the picture's 28 rows, so
    // its clearing shows that the text layer was wiped, not drawn over.
    vxm_rig_w32(0x704000 + 256 * 29 + 4 * 40, 0x12345678);   // an old text cell
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(calls_among({0x0575CA, 0x0575F4, kFade10}), (std::vector<uint32_t>{0x0575CA, 0x0575F4, kFade10}));
    // The tiles run down each column and the columns go from right to left. Column k = 1 starts at
    // 0x70406C with tile 0x0398 + 28 = 0x03B4, and the last tile is 0x0398 + 223 = 0x0477.
    for (uint32_t k = 0; k < 8; ++k)
        for (uint32_t r = 0; r < 28; ++r)
            ASSERT_EQ(vxm_rig_r32(0x704070 - 4 * k + 256 * r), 0xFE000000u | (0x0398 + 28 * k + r)) << k << " " << r;
    EXPECT_EQ(vxm_rig_r32(0x704070 + 4), 0u);                    // beside the picture
    EXPECT_EQ(vxm_rig_r32(0x704000 + 256 * 29 + 4 * 40), 0u);
    EXPECT_EQ(vxm_rig_r32(0x704A04), 0xCF003148u);               // the credits label
    expect_fade(0x0010, 0x0051C0);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1), 0x80u);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 13u);
}

TEST(FlowPictureScreen, SoundOn56FadeOutOn82UnlessAFadeRunsAndStateTwelveOn114) {
    struct Case {
        uint32_t count_before, fade_running;
        bool sound, fade, hand_over;
    };
    // The count is raised before it is compared, so 55 becomes 56 and starts the sound. The
    // neighbours 54 and 56 show that each event fires on one exact count, not from it onwards.
    const Case cases[] = {
        {54, 0, false, false, false}, {55, 0, true, false, false},  {56, 0, false, false, false},
        {81, 0, false, true, false},  {81, 0x10, false, false, false}, {82, 0, false, false, false},
        {112, 0, false, false, false}, {113, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count_before << " " << c.fade_running);
        arrange(13, c.count_before);
        vxm_rig_w32(w_fade, c.fade_running << 16);
        // A marker source: if it survives, no fade was started.
        vxm_rig_w32(w_fade + 66, 0x00ABCDEF);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x0575CA), 0);             // no set-up
        EXPECT_EQ(vxm_rig_entry_calls(kSoundStart), c.sound ? 1 : 0);
        if (const VxmRigCall* e = entry_of(kSoundStart)) {
            EXPECT_EQ(e->d[0] & 0xFFFF, 0x00D0u);
        }
        // The fade routine is entered on count 82 even while another fade runs. The refusal
        // happens inside it, which shows as an untouched record.
        EXPECT_EQ(vxm_rig_entry_calls(kFade08), c.count_before == 81 ? 1 : 0);
        if (c.fade) {
            expect_fade(0x0008, 0x0051C0);
            EXPECT_EQ(vxm_rig_returns_of(kFade08).back(), kPassReturn);   // the pass's tail
        } else {
            EXPECT_EQ(vxm_rig_r32(w_fade), c.fade_running << 16);
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), 0x00ABCDEFu);
        }
        // The hand-over zeroes the count, so the next state finds 0 on its first pass and does its
        // set-up.
        EXPECT_EQ(vxm_rig_r16(kPassCount), c.hand_over ? 0u : c.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.hand_over ? 12u : 13u);
        // The stack pointer must be back at its top, since a tail jump with an unbalanced stack
        // would move it.
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowSceneScreen, FirstPassSetsUpTheSceneAndDrawsIt) {
    arrange(12, 0);
    vxm_rig_w32(0x704000 + 256 * 29 + 4 * 40, 0x12345678);
    ASSERT_EQ(pass(), 0);
    // The set-up calls come before the draw at 0x04BFAC, and the first pass already draws.
    EXPECT_EQ(calls_among({0x0575CA, 0x0575F4, 0x0496E0, 0x04BF7E, 0x04BFAC}),
              (std::vector<uint32_t>{0x0575CA, 0x0575F4, 0x0496E0, 0x04BF7E, 0x04BFAC}));
    const VxmRigCall* draw = entry_of(0x04BFAC);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->a[5], kFlowRecord);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 6), 0x04DBu);            // the scene's words, in the record
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 8), 2u);
    EXPECT_EQ(vxm_rig_r32(0x704000 + 256 * 29 + 4 * 40), 0u);
    EXPECT_EQ(vxm_rig_r32(0x704A04), 0xCF003148u);
    EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 1u);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
}

TEST(FlowSceneScreen, DrawsEveryPassSoundOn128AndStateFourteenOn336) {
    struct Case {
        uint32_t count_before;
        bool sound, hand_over;
    };
    // Counts 127 and 335 become 128 and 336 within the pass; the others sit beside those limits
    // and must do nothing extra.
    for (const Case& c : {Case{126, false, false}, Case{127, true, false}, Case{128, false, false},
                          Case{334, false, false}, Case{335, false, true}}) {
        SCOPED_TRACE(c.count_before);
        arrange(12, c.count_before);
        // Nonzero markers, so that clearing them on the hand-over can be told from leaving them
        // alone.
        vxm_rig_w16(w_10175c, 0x5555);
        vxm_rig_w16(w_credits_redraw, 1);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x04BF7E), 0);
        // The scene is drawn on the hand-over pass too.
        EXPECT_EQ(vxm_rig_entry_calls(0x04BFAC), 1);
        EXPECT_EQ(vxm_rig_entry_calls(kSoundStart), c.sound ? 1 : 0);
        if (const VxmRigCall* e = entry_of(kSoundStart)) {
            EXPECT_EQ(e->d[0] & 0xFFFF, 0x00D4u);
        }
        EXPECT_EQ(vxm_rig_r16(kPassCount), c.hand_over ? 0u : c.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.hand_over ? 14u : 12u);
        EXPECT_EQ(vxm_rig_r16(w_10175c), c.hand_over ? 0u : 0x5555u);
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), c.hand_over ? 0u : 1u);
    }
}

TEST(FlowInterludeScreen, FirstPassSetsUpWithPanelsCreditsAndTheFirstFade) {
    arrange(9, 0);
    vxm_rig_w32(w_fade, 0);
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(calls_among({0x0575CA, 0x0575F4, kFade10, 0x059498}),
              (std::vector<uint32_t>{0x0575CA, 0x0575F4, kFade10, 0x059498}));
    // Both interlude fades use the source 0x004D58; the first has type 0x0010 and the second, on
    // count 120, type 0x0008.
    expect_fade(0x0010, 0x004D58);
    EXPECT_EQ(vxm_rig_r32(0x704A04), 0xCF003148u);
    EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 1u);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1), 0x80u);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 9u);
}

TEST(FlowInterludeScreen, SecondFadeOn120UnlessOneRunsStateThirteenOn152NoSetUpPastZero) {
    struct Case {
        uint32_t count_before, fade_running;
        bool fade, hand_over;
    };
    // The row with 5 shows that set-up depends on a zero count, not on a low one. The row with
    // fade 0x08 reaches count 120 but must leave the running fade's record as it was.
    const Case cases[] = {
        {5, 0, false, false},   {118, 0, false, false},  {119, 0, true, false},
        {119, 0x08, false, false}, {120, 0, false, false}, {151, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count_before << " " << c.fade_running);
        arrange(9, c.count_before);
        vxm_rig_w32(w_fade, c.fade_running << 16);
        vxm_rig_w32(w_fade + 66, 0x00ABCDEF);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x0575CA), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kFade10), 0);
        // The flag byte set by the first pass is not set again on later passes.
        EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1), 0u);
        if (c.fade) {
            expect_fade(0x0008, 0x004D58);
            EXPECT_EQ(vxm_rig_returns_of(kFade08).back(), kPassReturn);
        } else {
            EXPECT_EQ(vxm_rig_r32(w_fade), c.fade_running << 16);
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), 0x00ABCDEFu);
        }
        EXPECT_EQ(vxm_rig_r16(kPassCount), c.hand_over ? 0u : c.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.hand_over ? 13u : 9u);
    }
}
