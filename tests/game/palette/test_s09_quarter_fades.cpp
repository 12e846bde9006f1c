// The quarter-by-quarter fades through rc_fade_step: which quarter each pass rewrites and
// marks, what every visit shows (the closed forms, all 124 passes), the end on pass 125,
// the stage palette table, a quarter of count 0; and the blocking fade to black with the
// real interrupt handler.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FADE_STEP = 0x0490D4;
constexpr uint32_t LIST = 0x100400;       // scratch work RAM: the quarter list
constexpr uint32_t IMAGES = 0x0C0000;     // stage palette images in the ROM, one area per group
// One block per quarter, one in each group: (0, 0), (1, 2), (2, 3), (3, 4).
constexpr uint32_t QUARTER_RANGE[4] = {0x00010000, 0x00010440, 0x00010860, 0x00010C80};

uint32_t rgb(uint32_t g, uint32_t r, uint32_t b) { return g << 10 | r << 5 | b; }
// Colour i of a quarter: components 2i, 2i + 1 and 31 - 2i, so the four quarters together
// hold every value; bit 15 set, which the fades drop.
uint32_t sample(uint32_t i) { return 0x8000 | rgb(31 - 2 * i, 2 * i + 1, 2 * i); }
uint32_t buf(uint32_t q, uint32_t i) { return vxm_rig_r16(w_palette_buf + (QUARTER_RANGE[q] & 0xFFFF) + 2 * i); }
uint32_t map_each(uint32_t v, int j, int type) {
    auto f = [&](uint32_t c) -> uint32_t {
        if (type == 0x18) return (uint32_t)std::max(0, (int)c - (31 - j));
        return (uint32_t)std::min(31, (int)c + (31 - j));
    };
    return rgb(f((v >> 10) & 31), f((v >> 5) & 31), f(v & 31));
}

void plant(uint32_t stage) {
    vxm_rig_w16(w_stage, stage);
    for (uint32_t q = 0; q < 4; ++q) vxm_rig_w32(LIST + 4 * q, QUARTER_RANGE[q]);
    for (uint32_t g = 0; g < 4; ++g) {
        const uint32_t image = IMAGES + 0x1000 * g;
        vxm_test_rom_poke32(STAGE_PALETTE_TABLE + 16 * stage + 4 * g, image);
        // The quarter's colours at the image plus the range's offset.
        for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke16(image + (QUARTER_RANGE[g] & 0xFFFF) + 2 * i, sample(i));
    }
}

int step() { return vxm_rig_call(FADE_STEP); }

}  // namespace

TEST(QuarterFades, EveryPassRewritesAndMarksOneQuarterWithItsVisitsForm) {
    for (const uint32_t type : {0x18u, 0x20u}) {
        SCOPED_TRACE(type);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        plant(1);
        for (uint32_t q = 0; q < 4; ++q)
            for (uint32_t i = 0; i < 16; ++i)
                vxm_rig_w16(w_palette_buf + (QUARTER_RANGE[q] & 0xFFFF) + 2 * i, 0x1111);
        CPU.a[0] = LIST;
        ASSERT_EQ(vxm_rig_call(type == 0x18 ? 0x048DD8 : 0x048E00), 0);
        int visits[4] = {0, 0, 0, 0};
        for (int n = 1; n <= 125; ++n) {
            SCOPED_TRACE(n);
            for (uint32_t g = 0; g < 4; ++g) vxm_rig_w32(w_palette_dirty + 4 * g, 0);
            ASSERT_EQ(step(), 0);
            if (n == 125) {
                EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
                for (uint32_t g = 0; g < 4; ++g) EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 4 * g), 0u);
            } else {
                ASSERT_EQ(vxm_rig_r16(w_fade), type);
                ASSERT_EQ(vxm_rig_r8(w_fade + 3), (uint32_t)(6 + 2 * n));
                const int q = (n - 1) % 4;
                ++visits[q];
                for (uint32_t g = 0; g < 4; ++g) {
                    const uint32_t b = (QUARTER_RANGE[g] >> 5) & 31;
                    ASSERT_EQ(vxm_rig_r32(w_palette_dirty + 4 * g), (int)g == q ? 1u << b : 0u) << g;
                }
            }
            for (uint32_t r = 0; r < 4; ++r)
                for (uint32_t i = 0; i < 16; ++i)
                    ASSERT_EQ(buf(r, i), visits[r] ? map_each(sample(i), visits[r], (int)type) : 0x1111u)
                        << "quarter " << r << " colour " << i;
        }
        EXPECT_EQ(visits[0] + visits[1] + visits[2] + visits[3], 124);
        for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(buf(3, i), sample(i) & 0x7FFF);
    }
}

TEST(QuarterFades, BrighteningRemapTurnsZeroIntoOneAndKeepsWhite) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    for (uint32_t q = 0; q < 4; ++q) vxm_rig_w32(LIST + 4 * q, QUARTER_RANGE[q]);
    vxm_rig_w16(w_palette_buf, rgb(0, 31, 0));
    vxm_rig_w16(w_palette_buf + 2, rgb(31, 0, 15));
    CPU.a[0] = LIST;
    ASSERT_EQ(vxm_rig_call(0x048EEC), 0);   // rc_fade_start_1c_b_src
    ASSERT_EQ(step(), 0);
    EXPECT_EQ(vxm_rig_r16(w_palette_buf), rgb(1, 31, 1));
    EXPECT_EQ(vxm_rig_r16(w_palette_buf + 2), rgb(31, 1, 16));
    for (int n = 2; n <= 5; ++n) ASSERT_EQ(step(), 0);   // quarter 0's second visit
    EXPECT_EQ(vxm_rig_r16(w_palette_buf), rgb(2, 31, 2));
}

TEST(QuarterFades, StagePaletteTableIsReadBy16TimesTheStagePlus4TimesTheGroup) {
    for (const uint32_t stage : {2u, 3u}) {
        SCOPED_TRACE(stage);
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 1);
        vxm_rig_w16(w_stage, stage);
        vxm_rig_w32(LIST, 0x00010860);   // quarter 0: block (2, 3)
        // Every table entry of stages 0-5 black, only the one of this stage and group 2 white.
        for (uint32_t e = 0; e < 24; ++e) vxm_test_rom_poke32(STAGE_PALETTE_TABLE + 4 * e, IMAGES);
        vxm_test_rom_poke32(STAGE_PALETTE_TABLE + 16 * stage + 8, IMAGES + 0x2000);
        for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke16(IMAGES + 0x2000 + 0x860 + 2 * i, 0x7FFF);
        CPU.a[0] = LIST;
        ASSERT_EQ(vxm_rig_call(0x048DD8), 0);   // type 0x18: pass 1 shows 31s as 1
        ASSERT_EQ(step(), 0);
        for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x860 + 2 * i), rgb(1, 1, 1));
    }
}

TEST(QuarterFades, QuarterOfCountZeroCopiesNothingAndDropsItsGroupsMarks) {
    vxm_rig_reset();
    vxm_rig_w16(w_frame_count, 1);
    plant(0);
    vxm_rig_w32(LIST + 8, 0x00000860);   // quarter 2: no blocks, in group 2
    for (uint32_t i = 0; i < 16; ++i) vxm_rig_w16(w_palette_buf + 0x860 + 2 * i, 0x2222);
    CPU.a[0] = LIST;
    ASSERT_EQ(vxm_rig_call(0x048E4E), 0);   // rc_fade_start_1c_src
    for (int n = 1; n <= 11; ++n) {
        vxm_rig_w32(w_palette_dirty + 8, 0x80000001);
        ASSERT_EQ(step(), 0);
        EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 8), n % 4 == 3 ? 0u : 0x80000001u) << n;
    }
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(vxm_rig_r16(w_palette_buf + 0x860 + 2 * i), 0x2222u);
}

// 113 passes of the type 0x1C fade over the whole palette, then the blocking black: 117
// frame ends with the real interrupt handler.
TEST(FadeToBlackWait, TakesExactly117FrameEndsAndKeepsTheRegisters) {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    CPU.sr = 0x20;
    const uint32_t groups[4] = {0x00200000, 0x00200400, 0x00200800, 0x00200C00};
    for (uint32_t g = 0; g < 4; ++g) vxm_test_rom_poke32(FADE_QUARTERS_DEFAULT + 4 * g, groups[g]);
    for (uint32_t i = 0; i < 2048; ++i) vxm_rig_w16(w_palette_buf + 2 * i, 0x7FFF);
    vxm_rig_w32(w_palette_rotate, 0x00030040);
    vxm_rig_trace_entries(true);
    for (int r = 0; r < 8; ++r) CPU.d[r] = 0x01010101u * (r + 1);
    for (int r = 0; r < 7; ++r) CPU.a[r] = 0x00200000u + 0x10 * r;
    const uint32_t a7 = CPU.a[7];
    ASSERT_EQ(vxm_rig_call(0x048E74), 0);
    EXPECT_EQ(vxm_rig.frames, 117);
    EXPECT_EQ(vxm_rig_entry_calls(FADE_STEP), 113);
    EXPECT_EQ(CPU.d[0], 0u);
    EXPECT_EQ(CPU.a[0], FADE_QUARTERS_DEFAULT);
    for (int r = 1; r < 8; ++r) EXPECT_EQ(CPU.d[r], 0x01010101u * (r + 1)) << r;
    for (int r = 1; r < 7; ++r) EXPECT_EQ(CPU.a[r], 0x00200000u + 0x10 * r) << r;
    EXPECT_EQ(CPU.a[7], a7);
    EXPECT_EQ(vxm_rig_r16(w_fade), 0u);
    EXPECT_EQ(vxm_rig_r32(w_palette_rotate), 0u);
    for (uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(vxm_rig_r16(w_palette_buf + 2 * i), 0u) << i;
    for (uint32_t i = 0; i < 0x8000; ++i)
        if ((i & 0xFF) < 16) { ASSERT_EQ(vxm_rig_r16(0xC00000 + 2 * i), 0u) << i; }
}
