/*
 * Checks the drawing helpers in two ways: colour and corner arithmetic is compared as plain
 * numbers, while shapes are drawn on a RenderRig and read back pixel by pixel. A rig belongs to
 * one test and shows opaque black, 0xFF000000, where nothing was drawn. Tests that draw a second
 * picture on the same rig clear it first, except where the blending over the first one is the
 * point.
 */
#include <gtest/gtest.h>

#include "fe_draw.h"
#include "fe_render_rig.h"
#include "fe_theme.h"

namespace {

// Results are cut, not rounded: half of 255 is 127.5 and gives 127, and a tenth is 25.5 and gives
// 25. fe_color_alpha scales the alpha the colour already has and leaves its other channels alone,
// so factor 1 keeps 200 rather than setting 255.
TEST(FeDrawColor, AlphaFactorAndLerp) {
    const Color accent = FE_BUILTIN_THEMES[0].accent;  // ff c4 30, opaque
    EXPECT_EQ(fe_color_alpha(accent, 0.5f), fe_rgba(0xff, 0xc4, 0x30, 127));
    EXPECT_EQ(fe_color_alpha(accent, 0.1f), fe_rgba(0xff, 0xc4, 0x30, 25));
    EXPECT_EQ(fe_color_alpha(fe_rgba(1, 2, 3, 200), 0), fe_rgba(1, 2, 3, 0));
    EXPECT_EQ(fe_color_alpha(fe_rgba(1, 2, 3, 200), 1), fe_rgba(1, 2, 3, 200));
    const Color black = fe_rgba(0, 0, 0, 255);
    EXPECT_EQ(fe_color_lerp(accent, black, 0.5f), fe_rgba(0x7f, 0x62, 0x18, 255));
    EXPECT_EQ(fe_color_lerp(accent, black, 0), accent);
    EXPECT_EQ(fe_color_lerp(accent, black, 1), black);
    // Alpha is a channel like the others; truncation is toward zero in both directions.
    EXPECT_EQ(fe_color_lerp(fe_rgba(0, 10, 255, 0), fe_rgba(255, 0, 0, 255), 0.25f),
              fe_rgba(63, 7, 191, 63));
}

// The points run clockwise from the right end of the top-left cut. Only the top-left and
// bottom-right corners are cut, which is why six points are enough. A height of 10 limits a cut of
// 22 to 5; at height 16 a cut of 8 just fits.
TEST(FeDrawPanel, CornersCutByHalfTheHeightAtMost) {
    struct Case {
        float h, cut, g;
    } cases[] = {{10, 22, 5}, {40, 8, 8}, {40, 0, 0}, {16, 8, 8}};
    for (const Case& c : cases) {
        SDL_FPoint p[6];
        fe_panel_corners(100, 50, 200, c.h, c.cut, p);
        const SDL_FPoint want[6] = {{100 + c.g, 50},          {300, 50},
                                    {300, 50 + c.h - c.g},    {300 - c.g, 50 + c.h},
                                    {100, 50 + c.h},          {100, 50 + c.g}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(p[i].x, want[i].x) << "h " << c.h << " cut " << c.cut << " corner " << i;
            EXPECT_FLOAT_EQ(p[i].y, want[i].y) << "h " << c.h << " cut " << c.cut << " corner " << i;
        }
    }
}

TEST(FeDrawShapes, FilledRectangleBlendsOverWhatIsThere) {
    RenderRig rig(64, 64);
    ASSERT_TRUE(rig.ok());
    // With blending switched off beforehand, the half-transparent fill below can mix only if
    // fe_fill_rect selects blending itself; otherwise blue would simply replace the red.
    SDL_SetRenderDrawBlendMode(rig.renderer, SDL_BLENDMODE_NONE);
    fe_fill_rect(rig.renderer, 10, 10, 20, 20, fe_rgba(255, 0, 0, 255));
    EXPECT_EQ(rig.pixel(15, 15), 0xFFFF0000u);
    // The rectangle covers 10 to 29, so pixels 9 and 30 are the first ones outside on either side.
    EXPECT_EQ(rig.pixel(9, 15), 0xFF000000u);
    EXPECT_EQ(rig.pixel(30, 15), 0xFF000000u);
    fe_fill_rect(rig.renderer, 10, 10, 20, 20, fe_rgba(0, 0, 255, 128));
    // Alpha 128 leaves 127 / 255 of the red and adds 128 / 255 of the blue. The tolerance of 2
    // allows for different rounding in the renderer.
    const uint32_t p = rig.pixel(15, 15);
    EXPECT_NEAR(fe_test_red(p), 127, 2);
    EXPECT_NEAR(fe_test_blue(p), 128, 2);
}

// The last argument selects the direction: 0 runs from top to bottom, 1 from left to right.
// Samples sit just inside the ends, where row 1 of 100 still has about 250 of 255, and halfway,
// where both colours are near 128.
TEST(FeDrawShapes, GradientRunsFromAToB) {
    RenderRig rig(100, 100);
    ASSERT_TRUE(rig.ok());
    const Color a = fe_rgba(255, 0, 0, 255), b = fe_rgba(0, 0, 255, 255);
    fe_gradient_rect(rig.renderer, 0, 0, 100, 100, a, b, 0);
    EXPECT_GT(fe_test_red(rig.pixel(50, 1)), 240);
    EXPECT_GT(fe_test_blue(rig.pixel(50, 98)), 240);
    EXPECT_NEAR(fe_test_red(rig.pixel(5, 50)), 128, 8);
    EXPECT_NEAR(fe_test_red(rig.pixel(95, 50)), 128, 8) << "a vertical gradient is the same across";
    rig.clear(0xFF000000u);
    fe_gradient_rect(rig.renderer, 0, 0, 100, 100, a, b, 1);
    EXPECT_GT(fe_test_red(rig.pixel(1, 50)), 240);
    EXPECT_GT(fe_test_blue(rig.pixel(98, 50)), 240);
    EXPECT_NEAR(fe_test_blue(rig.pixel(50, 5)), 128, 8);
    EXPECT_NEAR(fe_test_blue(rig.pixel(50, 95)), 128, 8) << "a horizontal gradient is the same down";
}

TEST(FeDrawShapes, PanelLeavesItsCutCornersEmpty) {
    RenderRig rig(120, 80);
    ASSERT_TRUE(rig.ok());
    const Color top = fe_rgba(0, 255, 0, 255), bottom = fe_rgba(0, 0, 255, 255);
    // The panel covers x 10 to 109 and y 10 to 69. Pixel (12, 12) is only 2 + 2 steps from its
    // corner, well inside a cut of 20, and (107, 67) lies the same way at the opposite corner.
    fe_panel(rig.renderer, 10, 10, 100, 60, 20, top, bottom);
    EXPECT_EQ(rig.pixel(12, 12), 0xFF000000u) << "top-left corner cut";
    EXPECT_EQ(rig.pixel(107, 67), 0xFF000000u) << "bottom-right corner cut";
    EXPECT_NE(rig.pixel(107, 12), 0xFF000000u) << "top-right corner kept";
    EXPECT_NE(rig.pixel(12, 67), 0xFF000000u) << "bottom-left corner kept";
    EXPECT_GT(fe_test_green(rig.pixel(60, 12)), 200) << "top colour at the top";
    EXPECT_GT(fe_test_blue(rig.pixel(50, 68)), 200) << "bottom colour at the bottom";
    rig.clear(0xFF000000u);
    fe_panel_flat(rig.renderer, 10, 10, 100, 60, 0, top);
    EXPECT_EQ(rig.pixel(10, 10), 0xFF00FF00u) << "no cut: a plain rectangle";
    EXPECT_EQ(rig.pixel(109, 69), 0xFF00FF00u);
}

TEST(FeDrawShapes, LineFromEndToEnd) {
    RenderRig rig(64, 64);
    ASSERT_TRUE(rig.ok());
    // Both ends are given on row 20 and the line is one pixel thick, so row 21 has to stay black.
    fe_draw_line(rig.renderer, 5, 20, 50, 20, fe_rgba(255, 255, 255, 255));
    EXPECT_EQ(rig.pixel(5, 20), 0xFFFFFFFFu);
    EXPECT_EQ(rig.pixel(30, 20), 0xFFFFFFFFu);
    EXPECT_EQ(rig.pixel(30, 21), 0xFF000000u);
}

TEST(FeDrawShapes, StripsAroundAHoleEndOnWholeOutputPixels) {
    // The hole (370.3, 10.6, 540 x 700) in logical units. At 1:1 the strips stop one pixel
    // inside it; at 1.5 times (1920 x 1200 for 1280 x 800) one output pixel inside it,
    // then on even logical units, which are whole output pixels: x from 556 / 1.5 up to
    // 372, to 1364 / 1.5 down to 908; y from 16 / 1.5 up to 12, to 1064 / 1.5 down to 708.
    // At 1650 x 1000 (1.289 times) no small number of units is whole pixels: no strips.
    struct Case {
        // A logical size of 0 means that none is set and units equal output pixels. The strips
        // come in the order top, bottom, left, right.
        int w, h, lw, lh;
        int n;
        SDL_Rect strips[4];
    } cases[] = {
        {1280, 800, 0, 0, 4, {{0, 0, 1280, 11}, {0, 709, 1280, 91}, {0, 11, 371, 698}, {909, 11, 371, 698}}},
        {1920, 1200, 1280, 800, 4, {{0, 0, 1280, 12}, {0, 708, 1280, 92}, {0, 12, 372, 696}, {908, 12, 372, 696}}},
        {1650, 1000, 1280, 720, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        RenderRig rig(c.w, c.h);
        // This has to come before the strips are computed, since they depend on the scale between
        // logical units and output pixels.
        if (c.lw) SDL_RenderSetLogicalSize(rig.renderer, c.lw, c.lh);
        SDL_Rect strips[4] = {};
        // Top and bottom span the whole width and the side strips fill just the rows between them,
        // so nothing is covered twice: 11 + 698 = 709 and 709 + 91 = 800. A result of 0 tells the
        // caller that there are no usable strips.
        ASSERT_EQ(fe_strips_around(rig.renderer, {370.3f, 10.6f, 540, 700}, strips), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(strips[i].x, c.strips[i].x) << i;
            EXPECT_EQ(strips[i].y, c.strips[i].y) << i;
            EXPECT_EQ(strips[i].w, c.strips[i].w) << i;
            EXPECT_EQ(strips[i].h, c.strips[i].h) << i;
        }
    }
}

}  // namespace
