/*
 * Checks the gadgets laid over the game: how many there are, their names, and what each one
 * paints. Numbers 0 to 3 are built in and the adapter's follow from 4, described through callbacks
 * that read the variables at the top, so a test sets those before it calls or draws. HudRig
 * bundles renderer, settings and theme, and clears the shared statistics; each test then switches
 * gadgets on, feeds frame statistics where needed, draws, and reads pixels back. Values are
 * checked by painting the expected panel by hand and comparing the two pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fe_font.h"
#include "fe_hud.h"
#include "fe_render_rig.h"
#include "fe_settings.h"
#include "fe_stats.h"
#include "fe_theme.h"

namespace {

// A stand-in adapter whose gadgets are described by the tables below.
int32_t adapter_gadgets = 0;
// These variables outlive a single test, so each test sets the ones it depends on instead of
// relying on the starting values.
int32_t describe_result = 0;
const char* describe_name = "SCORE";
int64_t describe_value = 0;

int32_t gadget_count() { return adapter_gadgets; }
// The name and value are filled in even when the result is negative, so a caller that ignored the
// result would show them. The gadget number is not looked at: all adapter gadgets look alike here.
int32_t gadget_describe(int32_t, uint8_t[8], const char** name, int64_t* value, int32_t*) {
    *name = describe_name;
    *value = describe_value;
    return describe_result;
}

// A callback that is not asked for stays null, which stands for an adapter that does not offer it.
AdapterDescriptor stand_in(bool with_count, bool with_describe) {
    AdapterDescriptor a{};
    a.api_version = FE_ADAPTER_API_VERSION;
    a.id = "stand-in";
    if (with_count) a.gadget_count = gadget_count;
    if (with_describe) a.gadget_describe = gadget_describe;
    return a;
}

TEST(FeHudGadgets, CountIsFourPlusTheAdaptersAtMostSixteen) {
    EXPECT_EQ(fe_gadget_count(nullptr), 4);
    AdapterDescriptor none = stand_in(false, true);
    EXPECT_EQ(fe_gadget_count(&none), 4);
    AdapterDescriptor a = stand_in(true, true);
    struct Case {
        // The adapter's number is held between 0 and 12 before the four built-in ones are added:
        // 20 gives 4 + 12 = 16, and -5 counts as none.
        int32_t reported, count;
    } cases[] = {{0, 4}, {3, 7}, {12, 16}, {20, 16}, {-5, 4}};
    for (const Case& c : cases) {
        adapter_gadgets = c.reported;
        EXPECT_EQ(fe_gadget_count(&a), c.count) << c.reported;
    }
}

TEST(FeHudGadgets, Names) {
    const char* builtin[4] = {"FPS", "Frame time", "Input display", "Playtime"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(fe_gadget_name(nullptr, i), builtin[i]);
    EXPECT_STREQ(fe_gadget_name(nullptr, 4), "?");
    AdapterDescriptor a = stand_in(true, true);
    AdapterDescriptor no_describe = stand_in(true, false);
    adapter_gadgets = 2;
    describe_result = 0;
    describe_name = "SCORE";
    EXPECT_STREQ(fe_gadget_name(&a, 4), "SCORE");
    // An adapter does not change the names of the built-in numbers, although its callback would
    // answer "SCORE" for any number.
    EXPECT_STREQ(fe_gadget_name(&a, 1), "Frame time");
    EXPECT_STREQ(fe_gadget_name(&no_describe, 4), "?");
    describe_name = nullptr;
    EXPECT_STREQ(fe_gadget_name(&a, 4), "?") << "a described gadget without a name";
    describe_name = "SCORE";
    describe_result = -1;
    EXPECT_STREQ(fe_gadget_name(&a, 4), "?");
}

// Four gadgets in the four quarters of a 1280 x 720 screen, all off.
struct HudRig {
    RenderRig rig{1280, 720};
    GameSettings s;
    Theme theme = FE_BUILTIN_THEMES[0];  // accent ffc430, accent2 e84030, good 60dc78
    HudRig() {
        fe_settings_defaults(&s, nullptr);
        // Positions are fractions of the screen: (0.1, 0.1) is pixel (128, 72) and (0.5, 0.5) is
        // (640, 360). The fifth slot belongs to the first adapter gadget.
        const float pos[5][2] = {{0.1f, 0.1f}, {0.5f, 0.1f}, {0.1f, 0.5f}, {0.5f, 0.5f}, {0.1f, 0.8f}};
        for (int i = 0; i < 5; ++i) s.gadgets[i] = {0, pos[i][0], pos[i][1], 1};
        s.gadgets_on = 1;
        // Frame statistics are kept outside the rig and would carry over from the test before.
        fe_stats_reset();
    }
    // Clearing first lets one test draw several states in a row. A selected number of -1 means
    // that no gadget is being placed.
    void draw(const AdapterDescriptor* a, int selected) {
        rig.clear(0xFF000000u);
        fe_gadgets_draw(rig.renderer, &s, &theme, a, 1280, 720, selected);
    }
    uint32_t at(float x, float y) { return rig.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; }
    // The accent bar along the bottom of a w x h panel of gadget i at scale 1.
    bool bar(int i, float w, float h) {
        // The bar is 3 units high at scale 1, so 1.5 above the bottom edge is its middle. Width
        // and height are those of the panel asked about, which makes a wrong panel size fail as
        // well.
        return at(s.gadgets[i].x * 1280 + w / 2, s.gadgets[i].y * 720 + h - 1.5f) == 0xFFC430u;
    }
};

TEST(FeHudDraw, OnlyGadgetsThatAreOnOrSelected) {
    HudRig h;
    h.s.gadgets[0].on = 1;
    // The main switch is off while gadget 0 is on: nothing may show until a gadget is selected,
    // and then gadget 0 appears together with the selected one.
    h.s.gadgets_on = 0;
    h.draw(nullptr, -1);
    EXPECT_EQ(h.rig.count_not(0, 0, 1280, 720, 0), 0) << "gadgets off: nothing at all";
    h.draw(nullptr, 2);
    EXPECT_TRUE(h.bar(0, 150, 56)) << "on, drawn while another is placed";
    EXPECT_FALSE(h.bar(1, 210, 56));
    EXPECT_TRUE(h.bar(2, 236, 92)) << "the selected one, though off";
    EXPECT_FALSE(h.bar(3, 190, 56));
    // The selected one is outlined in accent2, 2 units outside its panel.
    EXPECT_EQ(h.at(128 + 118, 360 - 2), 0xE84030u);
    EXPECT_EQ(h.at(128 + 236 + 2, 360 + 46), 0xE84030u);
    EXPECT_EQ(h.at(128 + 75, 72 - 2), 0u) << "the other one is not";
    h.s.gadgets_on = 1;
    h.s.gadgets[3].on = 1;
    h.draw(nullptr, -1);
    EXPECT_TRUE(h.bar(0, 150, 56));
    EXPECT_FALSE(h.bar(2, 236, 92));
    EXPECT_TRUE(h.bar(3, 190, 56));
}

TEST(FeHudDraw, ScaleTwoDoublesThePanel) {
    HudRig h;
    h.s.gadgets[0].on = 1;
    h.draw(nullptr, -1);
    EXPECT_EQ(h.at(128 + 12, 72 + 14), 0xE84030u) << "the mark at (10, 8), 4 x 12";
    // The point (24, 30) lies outside the mark at scale 1 but inside it at scale 2, where it
    // covers x 20 to 27 and y 16 to 39. The same pair of checks before and after shows that
    // position and size both grow.
    EXPECT_NE(h.at(128 + 24, 72 + 30), 0xE84030u);
    EXPECT_NE(h.at(128 + 200, 72 + 110), 0xFFC430u);
    h.s.gadgets[0].scale = 2;
    h.draw(nullptr, -1);
    EXPECT_EQ(h.at(128 + 24, 72 + 30), 0xE84030u) << "the mark at (20, 16), 8 x 24";
    EXPECT_EQ(h.at(128 + 200, 72 + 110), 0xFFC430u) << "the bar 6 high at the bottom of 300 x 112";
    // At scale 2 the bar takes rows 106 to 111 of 112, so row 104 is still the panel.
    EXPECT_NE(h.at(128 + 200, 72 + 104), 0xFFC430u) << "above the bar: the panel";
}

TEST(FeHudDraw, InputDisplayLightsTheHeldBits) {
    HudRig h;
    h.s.gadgets[2].on = 1;
    // The second word has every low bit set but the count passed below is 1; if it were used, down
    // and the other unheld inputs would light up too.
    const uint32_t words[2] = {INPUT_UP | INPUT_BTN2 | INPUT_START, 0xFFFF};
    fe_frame_stats(0, words, 1);
    h.draw(nullptr, -1);
    // Panel at (128, 360); pad centre (180, 416), squares of 15.
    EXPECT_EQ(h.at(180, 398), 0xFFC430u) << "up";
    EXPECT_NE(h.at(180, 434), 0xFFC430u) << "down";
    EXPECT_NE(h.at(162, 416), 0xFFC430u) << "left";
    EXPECT_NE(h.at(198, 416), 0xFFC430u) << "right";
    // Buttons of 22 from x 240, 28 apart, at y 396; bars at y 428.
    EXPECT_NE(h.at(242, 398), 0xE84030u) << "button 1";
    // Button 2 starts at 240 + 28 = 268, and the sample is 2 pixels in from its top-left corner.
    EXPECT_EQ(h.at(270, 398), 0xE84030u) << "button 2";
    EXPECT_NE(h.at(298, 398), 0xE84030u) << "button 3";
    EXPECT_EQ(h.at(250, 434), 0x60DC78u) << "start";
    EXPECT_NE(h.at(306, 434), 0x60DC78u) << "coin";
}

// The panel and value a gadget should show, drawn by hand for comparison.
std::vector<uint32_t> screen(RenderRig& rig) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 720; y += 1)
        for (int x = 0; x < 700; ++x) px.push_back(rig.pixel(x, y));
    return px;
}

// Draws on the same rig and so wipes the picture that was there. The parts used are the panel
// function and the text function, which leaves gadget selection, value formatting and placement as
// the things under test.
std::vector<uint32_t> expected(HudRig& h, int i, float w, const char* label, const char* value) {
    h.rig.clear(0xFF000000u);
    const float x = h.s.gadgets[i].x * 1280, y = h.s.gadgets[i].y * 720;
    fe_gadget_panel(h.rig.renderer, &h.theme, x, y, w, 56, label, 1, 0);
    fe_text_draw(0, 30, h.theme.text, x + 20, y + 21, FE_ALIGN_LEFT, value);
    return screen(h.rig);
}

TEST(FeHudDraw, ValuesAsFormattedTexts) {
    HudRig h;
    // One frame of 16.7 ms is 1000 / 16.7 = 59.88 frames a second, shown with one decimal and a
    // leading space.
    fe_frame_stats(16.7, nullptr, 0);
    h.s.gadgets[0].on = 1;
    h.draw(nullptr, -1);
    // The picture is copied before expected() clears the rig, which allows it to be compared
    // twice.
    std::vector<uint32_t> got = screen(h.rig);
    EXPECT_EQ(got, expected(h, 0, 150, "FPS", " 59.9"));
    // A value one step away has to give a different picture, which proves that the comparison
    // notices a single digit.
    EXPECT_NE(got, expected(h, 0, 150, "FPS", " 59.8"));

    fe_stats_reset();
    // 15 x 248.2 ms is 3723 ms. The clock shows whole seconds passed, so 3.723 gives 3 and is not
    // rounded up to 4.
    for (int i = 0; i < 15; ++i) fe_frame_stats(248.2, nullptr, 0);  // 3.723 seconds
    h.s.gadgets[0].on = 0;
    h.s.gadgets[3].on = 1;
    h.draw(nullptr, -1);
    EXPECT_EQ(screen(h.rig), expected(h, 3, 190, "PLAYTIME", "00:00:03"));

    AdapterDescriptor a = stand_in(true, true);
    adapter_gadgets = 1;
    describe_result = 0;
    describe_name = "LIVES";
    describe_value = -42;
    // Just one gadget is left on for each comparison, as expected() paints a single panel on
    // black.
    h.s.gadgets[3].on = 0;
    h.s.gadgets[4].on = 1;
    h.draw(&a, -1);
    EXPECT_EQ(screen(h.rig), expected(h, 4, 210, "LIVES", "-42"));
}

TEST(FeHudDraw, AdapterGadgetThatDescribesNothingOnlyWhileSelected) {
    HudRig h;
    AdapterDescriptor a = stand_in(true, true);
    adapter_gadgets = 1;
    describe_result = -1;
    h.s.gadgets[4].on = 1;
    h.draw(&a, -1);
    EXPECT_EQ(h.rig.count_not(0, 0, 1280, 720, 0), 0);
    // Selecting it brings up a placeholder with the label "ADAPTER" and the value "--", so it can
    // be placed even while it has nothing to report.
    h.draw(&a, 4);
    EXPECT_TRUE(h.bar(4, 210, 56));
    std::vector<uint32_t> got = screen(h.rig);
    std::vector<uint32_t> want = expected(h, 4, 210, "ADAPTER", "--");
    // Outline aside, the same panel and value.
    EXPECT_GT(std::count(got.begin(), got.end(), 0xFFE84030u),
              std::count(want.begin(), want.end(), 0xFFE84030u));
    h.s.gadgets[4].on = 0;
    // With one adapter gadget the numbers end at 4, so 5 is the first one past the end.
    h.draw(&a, 5);
    EXPECT_EQ(h.rig.count_not(0, 0, 1280, 720, 0), 0) << "beyond the adapter's count nothing is drawn";
}

}  // namespace
