// The palette engine's per-pass step: the fire-hold countdown, the type mask and the fade
// type table, the colour rotation and the stage-4 pulse.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FADE_STEP = 0x0490D4, MARK_DIRTY = 0x049674, STEP_04 = 0x049444;
constexpr uint32_t SOURCE = 0x100400;    // scratch work RAM: a fade source
constexpr uint32_t TARGETS = 0x100500;   // and its target colours

uint32_t colour(uint32_t offset) { return vxm_rig_r16(w_palette_buf + offset); }
uint32_t mark(uint32_t g) { return vxm_rig_r32(w_palette_dirty + 4 * g); }

// A type 0x04 source in work RAM: pace, one block at offset 0, its target block.
void cross_fade_source(uint32_t pace) {
    vxm_rig_w16(SOURCE, pace);
    vxm_rig_w32(SOURCE + 2, 0x00010000);
    vxm_rig_w32(SOURCE + 6, TARGETS);
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(TARGETS + 2 * i, 0x7FFF);
}

int step() { return vxm_rig_call(FADE_STEP); }

}  // namespace

TEST(FadeStep, CountsDownTheFireHoldMasksTheTypeAndKeepsD7AndA4ToA6) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_bullet_hold_timer, 1);
    cross_fade_source(0);
    CPU.a[0] = SOURCE;
    ASSERT_EQ(vxm_rig_call(0x048F28), 0);   // rc_fade_start_04
    vxm_rig_w16(w_fade, 0x8004);
    vxm_rig_trace_entries(true);
    CPU.d[7] = 0x77777777;
    for (int r = 4; r < 7; ++r) CPU.a[r] = 0x00300000u + r;
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(vxm_rig_r16(w_fade), 0x0004u);
    EXPECT_EQ(vxm_rig_entry_calls(STEP_04), 1);
    EXPECT_EQ(vxm_rig_r8(w_fade + 3), 8u);   // one step made
    EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 0u);
    EXPECT_EQ(CPU.d[7], 0x77777777u);
    for (int r = 4; r < 7; ++r) EXPECT_EQ(CPU.a[r], 0x00300000u + r);
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 0u);
    EXPECT_EQ(vxm_rig_r8(w_fade + 3), 16u);
}

// Each table entry is a routine of its own that goes on to its type's step without a
// check point; the entry for no fade is a plain return.
TEST(FadeStep, EveryTableEntryReachesItsTypeStep) {
    struct Case {
        uint32_t type, target;
    };
    const Case cases[] = {
        {0x04, 0x049444}, {0x08, 0x04951E}, {0x0C, 0x0494F0}, {0x10, 0x049566}, {0x14, 0x0495C6},
        {0x18, 0x0491BE}, {0x1C, 0x0493CE}, {0x20, 0x0492F4}, {0x24, 0x049546}, {0x28, 0x049596},
    };
    vxm_rig_reset();
    ASSERT_EQ(vxm_rig_call(0x04918E), 0);
    EXPECT_EQ(CPU.cycles, 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        vxm_rig_w16(w_fade, c.type);
        vxm_rig_w32(w_fade + 66, SOURCE);
        vxm_rig_w16(SOURCE, 2);   // a paced type waits for its second pass
        vxm_rig_trace_entries(true);
        const int stop = step();
        const auto& log = vxm_rig_entry_log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1].address, 0x04918E + c.type);
        ASSERT_EQ(stop, 0);
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(log[2].address, c.target);
        EXPECT_EQ(log[2].a[7], log[1].a[7]);   // a branch: nothing pushed
        EXPECT_NE(CPU.loop_pc, 0x04918E + c.type);
    }
}

TEST(FadeStep, RotationTurnsItsRunEveryFourthPassAndMarksTheBlocksItCovers) {
    struct Case {
        const char* what;
        uint32_t rotate;
        uint32_t frame;
        uint32_t first;             // buffer offset of the first colour looked at
        std::vector<int> order;     // new colour k = old colour order[k] (of 4 looked at)
        uint32_t group0;            // marks of group 0
    };
    const Case cases[] = {
        {"n = 3 from 0x40", 0x00030040, 8, 0x40, {1, 2, 0, 3}, 0x4},
        {"n = -3 from 0x40", 0xFFFD0040, 8, 0x40, {2, 0, 1, 3}, 0x4},
        {"frame 9", 0x00030040, 9, 0x40, {0, 1, 2, 3}, 0},
        {"n = 2 from 0x3C", 0x0002003C, 4, 0x3C, {1, 0, 2, 3}, 0x2},
        {"n = 3 from 0x3C", 0x0003003C, 0, 0x3C, {1, 2, 0, 3}, 0x6},
        {"n = -2 from 0x3C", 0xFFFE003C, 0, 0x3C, {1, 0, 2, 3}, 0x2},
        {"n = 1", 0x00010040, 8, 0x40, {0, 1, 2, 3}, 0},
        {"n = -1", 0xFFFF0040, 8, 0x40, {0, 1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t i = 0; i < 64; ++i) vxm_rig_w16(w_palette_buf + 2 * i, 0x1000 + i);
        vxm_rig_w32(w_palette_rotate, c.rotate);
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(step(), 0);
        for (uint32_t k = 0; k < 4; ++k)
            EXPECT_EQ(colour(c.first + 2 * k), 0x1000u + c.first / 2 + c.order[k]) << k;
        EXPECT_EQ(colour(c.first - 2), 0x1000u + c.first / 2 - 1);
        EXPECT_EQ(mark(0), c.group0);
        EXPECT_EQ(mark(1), 0u);
        EXPECT_EQ(vxm_rig_r32(w_palette_rotate), c.rotate);
        // The rotation runs into the marking: entered with rc_fade_step's own return on top.
        const auto& log = vxm_rig_entry_log();
        if (c.group0) {
            ASSERT_EQ(log.back().address, MARK_DIRTY);
            EXPECT_EQ(log.back().a[7], log.front().a[7]);
            EXPECT_EQ(log.back().d[0] >> 16, c.group0 == 0x6 ? 2u : 1u);
        } else {
            EXPECT_EQ(vxm_rig_entry_calls(MARK_DIRTY), 0);
        }
    }
}

TEST(FadeStep, StageFourPulseAlternatesItsTwoCrossFades) {
    struct Case {
        const char* what;
        uint32_t stage, off, phase, bg_count;
        uint32_t phase_after, off_after;
        uint32_t source;   // 0: no fade started
    };
    const Case cases[] = {
        {"phase 0", 4, 0, 0, 0, 1, 0, PULSE_SOURCE_A},
        {"phase 1, script at 560", 4, 0, 1, 560, 0, 1, 0},
        {"phase 1, script at 559", 4, 0, 1, 559, 0, 0, PULSE_SOURCE_B},
        {"pulse off", 4, 1, 0, 0, 0, 1, 0},
        {"stage 3", 3, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t s : {PULSE_SOURCE_A, PULSE_SOURCE_B}) {
            vxm_test_rom_poke16(s, 0);             // pace 0: a step on every pass
            vxm_test_rom_poke32(s + 2, 0x00010000);
            vxm_test_rom_poke32(s + 6, TARGETS);
        }
        vxm_rig_w16(w_frame_count, 1);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_pulse_off, c.off);
        vxm_rig_w8(w_pulse_phase, c.phase);
        vxm_rig_w16(w_bg_counter, c.bg_count);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r8(w_pulse_phase), c.phase_after);
        EXPECT_EQ(vxm_rig_r16(w_pulse_off), c.off_after);
        if (c.source) {
            EXPECT_EQ(vxm_rig_r16(w_fade), 0x04u);
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), c.source);
            EXPECT_EQ(vxm_rig_entry_calls(STEP_04), 1);   // its first step in the same pass
            EXPECT_EQ(vxm_rig_r8(w_fade + 3), 8u);
        } else {
            EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
            EXPECT_EQ(vxm_rig_entry_calls(0x048F28), 0);
        }
    }
}
