/*
 * Checks the geometry that places a game picture on the display. One test maps output sizes to a
 * logical height of 720 or 800; the other two build settings, a frame and sometimes a profile,
 * pass them to fe_game_layout, and compare the resulting rectangle, draw rotation and aspect.
 * Rectangles are in logical units on a 1280-wide screen, so the output's pixel height is a
 * separate input.
 */
#include <gtest/gtest.h>

#include "fe_display_math.h"
#include "fe_profile.h"
#include "fe_settings.h"

namespace {

// The switch lies at a width/height ratio of 1.65: 1650x1000 and 33x20 give 720, while 1649x1000
// gives 800. A zero height must also yield 720.
TEST(FeDisplayLayout, LogicalHeightFromTheOutputShape) {
    struct Case {
        int32_t w, h, logical_h;
    } cases[] = {{1920, 1080, 720}, {1280, 800, 800}, {1650, 1000, 720}, {1649, 1000, 800},
                 {33, 20, 720},     {1280, 720, 720}, {800, 1280, 800},  {0, 0, 720},
                 {1280, 0, 720},    {2560, 1600, 800}};
    for (const Case& c : cases) EXPECT_EQ(fe_logical_height(c.w, c.h), c.logical_h) << c.w << "x" << c.h;
}

// One table row: inputs up to output_h, then the expected result. Rows use positional
// initialisers, so reordering fields silently changes their meaning.
struct LayoutCase {
    const char* what;
    int32_t frame_w, frame_h, rotation;
    double frame_aspect;
    // An orient of 0 defers to profile_orient; a nonzero one wins over it, as in "upright
    // setting", where 1 beats the profile's 2.
    int32_t orient, profile_orient, aspect, integer;
    uint32_t caps;
    // Whole multiples are counted in output pixels, then scaled back. With lh 720 and output_h
    // 1080, 320 source lines fit 3 times, giving 960 pixels or 640 logical units; y is then (720 -
    // 640) / 2 = 40.
    int32_t lh, output_h;
    float x, y, w, h;
    int32_t draw_rotation;
};

TEST(FeDisplayLayout, GamePictureRectangle) {
    const LayoutCase cases[] = {
        // The built-in adapter's picture: 320 x 240 delivered lying on its side.
        {"turned by default", 320, 240, 270, 0.75, 0, 0, 0, 0, 0, 720, 720, 370, 0, 540, 720, 270},
        {"upright setting", 320, 240, 270, 0.75, 1, 2, 0, 0, 0, 720, 720, 370, 0, 540, 720, 270},
        {"native setting", 320, 240, 270, 0.75, 2, 0, 0, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"native from profile", 320, 240, 270, 0.75, 0, 2, 0, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"native, forced 4:3", 320, 240, 270, 0.75, 2, 0, 1, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"native, widescreen", 320, 240, 270, 0.75, 2, 0, 3, 0, 0x100, 720, 720, 0, 0, 1280, 720, 0},
        {"widescreen without cap", 320, 240, 270, 0.75, 2, 0, 3, 0, 0xFF, 720, 720, 160, 0, 960, 720, 0},
        {"widescreen, tall picture", 320, 240, 270, 0.75, 0, 0, 3, 0, 0x100, 720, 720, 370, 0, 540, 720, 270},
        {"turned, forced 3:4", 320, 240, 270, 0.75, 0, 0, 1, 0, 0, 720, 720, 370, 0, 540, 720, 270},
        {"stretch", 320, 240, 270, 0.75, 0, 0, 2, 0, 0, 720, 720, 0, 0, 1280, 720, 270},
        {"stretch on 800", 320, 240, 270, 0.75, 0, 0, 2, 1, 0, 800, 800, 0, 0, 1280, 800, 270},
        // Whole multiples of the source lines across the height.
        {"integer, turned", 320, 240, 270, 0.75, 0, 0, 0, 1, 0, 720, 720, 400, 40, 480, 640, 270},
        {"integer, native", 320, 240, 270, 0.75, 2, 0, 0, 1, 0, 720, 720, 160, 0, 960, 720, 0},
        {"integer, 1.5 output px", 320, 240, 270, 0.75, 0, 0, 0, 1, 0, 720, 1080, 400, 40, 480, 640, 270},
        {"integer, taller than the screen", 320, 1000, 0, 0, 0, 0, 0, 1, 0, 720, 720, 524.8f, 0, 230.4f, 720, 0},
        // No aspect given: the frame's own shape, turned with the picture.
        {"no aspect, upright frame", 320, 240, 0, 0, 0, 0, 0, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"no aspect, turned", 320, 240, 90, 0, 0, 0, 0, 0, 0, 720, 720, 370, 0, 540, 720, 90},
        {"no aspect, not turned", 320, 240, 90, 0, 2, 0, 0, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"half turn keeps the shape", 320, 240, 180, 0, 0, 0, 0, 0, 0, 720, 720, 160, 0, 960, 720, 180},
        {"odd rotation counts as 0", 320, 240, 45, 0, 0, 0, 0, 0, 0, 720, 720, 160, 0, 960, 720, 0},
        {"wider than the screen", 384, 216, 0, 0, 0, 0, 0, 0, 0, 800, 800, 0, 40, 1280, 720, 0},
    };
    for (const LayoutCase& c : cases) {
        GameSettings s;
        // Defaults go in first, because a later call could overwrite the case's own values.
        fe_settings_defaults(&s, nullptr);
        s.orient = c.orient;
        s.aspect = c.aspect;
        s.integer = c.integer;
        GameProfile p{};
        p.orientation = c.profile_orient;
        FrameDesc f{};
        f.width = c.frame_w;
        f.height = c.frame_h;
        f.rotation = c.rotation;
        f.aspect = c.frame_aspect;
        const GameLayout g = fe_game_layout(&f, &s, &p, c.caps, 1280, c.lh, c.output_h);
        // The tolerance absorbs float rounding in fractional results such as 524.8 and 230.4.
        EXPECT_NEAR(g.rect.x, c.x, 0.01) << c.what;
        EXPECT_NEAR(g.rect.y, c.y, 0.01) << c.what;
        EXPECT_NEAR(g.rect.w, c.w, 0.01) << c.what;
        EXPECT_NEAR(g.rect.h, c.h, 0.01) << c.what;
        EXPECT_EQ(g.draw_rotation, c.draw_rotation) << c.what;
    }
}

TEST(FeDisplayLayout, AspectSeenOnScreen) {
    GameSettings s;
    fe_settings_defaults(&s, nullptr);
    FrameDesc f{};
    f.width = 320;
    f.height = 240;
    f.rotation = 270;
    f.aspect = 0.75;
    s.orient = 2;
    EXPECT_NEAR(fe_game_layout(&f, &s, nullptr, 0, 1280, 720, 720).aspect, 4.0 / 3.0, 1e-9);
    s.aspect = 3;
    EXPECT_NEAR(fe_game_layout(&f, &s, nullptr, 0x100, 1280, 720, 720).aspect, 16.0 / 9.0, 1e-9);
    // The settings object is reused, so both earlier overrides must be cleared before checking the
    // null-profile fallback.
    s.orient = 0;
    s.aspect = 0;
    EXPECT_NEAR(fe_game_layout(&f, &s, nullptr, 0, 1280, 720, 720).aspect, 0.75, 1e-9)
        << "no profile: orientation 0, drawn turned";
}

}  // namespace
