// Drawing of the menu screen read back from the rig's surface: the page transition,
// the MENU / IN GAME badge, the capture overlay's question, the showcase image decoded
// once per path and kept inside its panel, and the slider value texts.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fe_dirs.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_menu_rig.h"
#include "fe_toast.h"

namespace {

void two_rows(MenuPage* page) {
    fe_menu_add_action(page, ACT_NONE, "First", "");
    fe_menu_add_action(page, ACT_NONE, "Second", "");
}

struct FeMenuDraw : ::testing::Test {
    MenuRig m{"menu_draw"};
    void SetUp() override {
        fe_menu_frame.logical_w = 1280;
        fe_menu_frame.logical_h = 720;
        fe_menu_frame.ui_now = 0;  // the highlight's pulse at its middle
    }
    bool white(int x, int y) {
        const uint32_t p = m.rig.pixel(x, y);
        return fe_test_red(p) > 200 && fe_test_green(p) > 200 && fe_test_blue(p) > 200;
    }
};

TEST_F(FeMenuDraw, TransitionEasesInOverFiftyPixels) {
    struct Case {
        double p;
        float alpha, offset;
    };
    // alpha = 1 - (1 - p)^3, offset = (1 - alpha) x 50.
    const Case cases[] = {{-0.5, 0, 50}, {0, 0, 50}, {0.5, 0.875f, 6.25f}, {1, 1, 0}, {1.5, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const MenuTransition t = fe_menu_transition(c.p);
        EXPECT_NEAR(t.alpha, c.alpha, 1e-6);
        EXPECT_NEAR(t.offset, c.offset, 1e-5);
    }
    // 0.18 s in all: half of it is half way, and the progress stops at 1.
    fe_ui.anim_progress = 0;
    EXPECT_NEAR(fe_menu_transition_step(0.09).offset, 6.25f, 1e-4);
    EXPECT_NEAR(fe_ui.anim_progress, 0.5, 1e-9);
    fe_menu_transition_step(1);
    EXPECT_EQ(fe_ui.anim_progress, 1);
}

TEST_F(FeMenuDraw, PushedPageSlidesFromTheRightAndPoppedFromTheLeft) {
    // The highlight's white bar lies at list x - 8 .. x - 3, the list at x 140 plus the
    // slide: +6.25 after a push, -6.25 after a pop, half way through the transition.
    struct Case {
        double dir;
        int bar_x, clear_x;  // a column inside the bar, and one the bar of the other sits in
    };
    const Case cases[] = {{1, 141, 128}, {-1, 128, 141}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        MenuPage* page = m.open(two_rows);
        m.rig.clear(0xFF000000);
        fe_ui.anim_progress = 0.5;
        fe_ui.anim_dir = c.dir;
        fe_menu_draw_list(m.ctx.get(), page, fe_menu_transition(0.5));
        EXPECT_TRUE(white(c.bar_x, 175));
        EXPECT_FALSE(white(c.clear_x, 175));
    }
    // Done: no shift, the bar at 132 .. 137.
    MenuPage* page = m.open(two_rows);
    m.rig.clear(0xFF000000);
    fe_menu_draw_list(m.ctx.get(), page, fe_menu_transition(1));
    EXPECT_TRUE(white(134, 175));
    EXPECT_FALSE(white(141, 175));
}

TEST_F(FeMenuDraw, BadgeReadsMenuInTheStartMenuAndInGameWhileAGameRuns) {
    // The badge band of the header (below the controller name), compared with the text
    // drawn alone on the header's colour: right-aligned at 1210, font 1 size 10.
    auto band = [&]() {
        std::vector<uint32_t> px;
        for (int y = 58; y < 74; ++y)
            for (int x = 1000; x < 1216; ++x) px.push_back(m.rig.pixel(x, y));
        return px;
    };
    for (auto [in_game, text] : {std::pair<int32_t, const char*>{0, "MENU"}, {1, "IN GAME"}}) {
        SCOPED_TRACE(text);
        m.open(two_rows);
        m.ctx->in_game = in_game;
        m.rig.clear(0xFF000000);
        fe_menu_draw_header(m.ctx.get(), fe_menu_top());
        const std::vector<uint32_t> drawn = band();

        m.rig.clear(0xFF000000);
        fe_fill_rect(m.rig.renderer, 0, 0, 1280, 92, fe_color_alpha(m.ctx->theme.bg0, 0.7f));
        fe_text_draw(1, 10, fe_color_alpha(m.ctx->theme.accent, 0.9f), 1210, 60, FE_ALIGN_RIGHT, text);
        const std::vector<uint32_t> reference = band();
        EXPECT_EQ(drawn, reference);
        // and the band is not empty
        int lit = 0;
        for (uint32_t p : drawn) lit += p != drawn[0];
        EXPECT_GT(lit, 20);
    }
}

TEST_F(FeMenuDraw, CaptureOverlayAsksForAKeyOrAButtonByColumn) {
    struct Case {
        int32_t control, column;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "Press a key for  Shot"},
        {1, 1, "Press a key for  Shot"},
        {1, 2, "Press a controller button for  Shot"},
        {-1, 2, "Press a controller button for  Menu button"},
    };
    // The panel is 720 x 200 centred: top 260; the question is centred on 640 from y 294.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m.open(two_rows);
        fe_ui.rebind_control = c.control;
        fe_ui.rebind_column = c.column;
        m.rig.clear(0xFF000000);
        fe_menu_draw_rebind_overlay(m.ctx.get());
        int left = -1;
        for (int x = 290; x < 640 && left < 0; ++x)
            for (int y = 296; y < 328; ++y)
                if (fe_test_red(m.rig.pixel(x, y)) > 120) {  // the light text on the dark panel
                    left = x;
                    break;
                }
        const float expected = 640 - fe_text_width(0, 34, c.text) / 2;
        EXPECT_NEAR(left, expected, 4);
    }
}

struct ShowcaseFixture : FeMenuDraw {
    std::string assets;
    std::unique_ptr<ScopedEnv> env;
    void SetUp() override {
        FeMenuDraw::SetUp();
        // A deep assets folder and a long file name: the path is well over 300 characters.
        assets = m.folders.root + "/" + std::string(60, 'd') + "/" + std::string(60, 'e') + "/" +
                 std::string(60, 'f');
        fe_make_dirs((assets + "/profiles").c_str());
        env.reset(new ScopedEnv({{"HOLVANE_FE_ASSETS", assets.c_str()}}));
        m.open(two_rows);
    }
    void TearDown() override { env.reset(); }
    static void write_png(const std::string& path) {
        uint32_t px[8 * 4];
        for (uint32_t& p : px) p = 0xFF2040E0u;
        ASSERT_NE(stbi_write_png(path.c_str(), 8, 4, 4, px, 32), 0);
    }
    void draw() { fe_menu_draw_showcase(m.ctx.get()); }
};

using FeMenuShowcase = ShowcaseFixture;

TEST_F(FeMenuShowcase, ImageIsDecodedOncePerPathHoweverLongThePath) {
    const std::string name = std::string(196, 'n') + ".png";
    std::strcpy(m.ctx->profiles[0].background, name.c_str());
    const std::string path = assets + "/" + name;
    ASSERT_GT(path.size(), 400u);
    write_png(path);
    draw();
    SDL_Texture* first = fe_menu_frame.art_texture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fe_menu_frame.art_w, 8);
    EXPECT_EQ(fe_menu_frame.art_h, 4);
    EXPECT_EQ(std::string(fe_menu_frame.art_path), path);
    // Had the path been cut, the next pass would decode again and find no file.
    std::remove(path.c_str());
    draw();
    EXPECT_EQ(fe_menu_frame.art_texture, first);
}

TEST_F(FeMenuShowcase, FailedLoadIsNotRetriedAndNoBackgroundDropsTheImage) {
    std::strcpy(m.ctx->profiles[0].background, "late.png");
    draw();
    EXPECT_EQ(fe_menu_frame.art_texture, nullptr);
    EXPECT_EQ(std::string(fe_menu_frame.art_path), assets + "/late.png");
    write_png(assets + "/late.png");
    draw();
    EXPECT_EQ(fe_menu_frame.art_texture, nullptr);

    write_png(assets + "/other.png");
    std::strcpy(m.ctx->profiles[0].background, "other.png");
    draw();
    EXPECT_NE(fe_menu_frame.art_texture, nullptr);

    m.ctx->profiles[0].background[0] = 0;
    draw();
    EXPECT_EQ(fe_menu_frame.art_texture, nullptr);
    EXPECT_STREQ(fe_menu_frame.art_path, "");
}

TEST_F(FeMenuShowcase, ImageCoversThePanelButNotTheList) {
    // A wide image scaled to the panel's height (460) is 1840 wide: centred on the
    // panel (690 .. 1210) it would reach from x 30 to 1870.
    uint32_t px[32 * 8];
    for (uint32_t& p : px) p = 0xFFFF00FFu;  // magenta, bytes R G B A
    ASSERT_NE(stbi_write_png((assets + "/wide.png").c_str(), 32, 8, 4, px, 32 * 4), 0);
    std::strcpy(m.ctx->profiles[0].background, "wide.png");
    m.rig.clear(0xFF000000);
    draw();
    auto magenta = [&](int x, int y) {
        const uint32_t p = m.rig.pixel(x, y);
        return fe_test_red(p) > 200 && fe_test_green(p) < 60 && fe_test_blue(p) > 200;
    };
    EXPECT_TRUE(magenta(800, 250));
    EXPECT_TRUE(magenta(1200, 250));
    EXPECT_FALSE(magenta(600, 250));
    EXPECT_FALSE(magenta(1250, 250));
    EXPECT_FALSE(magenta(800, 120));
}

TEST(FeMenuSliderText, FormatsByTheItemsFormat) {
    struct Case {
        float value;
        int32_t format;
        const char* text;
    };
    const Case cases[] = {
        {0.35f, FE_SLIDER_PERCENT, "35%"}, {1.0f, FE_SLIDER_PERCENT, "100%"},
        {0.954f, FE_SLIDER_PERCENT, "95%"}, {0.956f, FE_SLIDER_PERCENT, "96%"},
        {1.25f, FE_SLIDER_2DP, "1.25"},
        {12.0f, FE_SLIDER_MS, "12 ms"},
    };
    for (const Case& c : cases) {
        MenuItem item{};
        float v = c.value;
        item.fvalue = &v;
        item.format = c.format;
        char text[32];
        fe_menu_slider_text(&item, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

// --- what a new user could not read -------------------------------------------------

int32_t choice_value = 0;
const char* const CHOICES[] = {"Stretch to fill", "Original"};

void one_choice(MenuPage* page) {
    MenuItem* it = fe_menu_add_item(page, ITEM_CHOICE, ACT_NONE, "Aspect ratio");
    it->ivalue = &choice_value;
    it->choices = CHOICES;
    it->choice_count = 2;
}

// Pixels of the rectangle within 8 of colour c in every channel.
int near_colour(RenderRig& rig, int x0, int y0, int w, int h, Color c) {
    const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t p = rig.pixel(x, y);
            n += std::abs(fe_test_red(p) - r) <= 8 && std::abs(fe_test_green(p) - g) <= 8 &&
                 std::abs(fe_test_blue(p) - b) <= 8;
        }
    return n;
}

TEST_F(FeMenuDraw, SelectedChoiceIsWrittenInTheTextColourOnTheHighlight) {
    for (const char* theme : {"arcade_gold", "arcade_red", "arcade_blue"}) {
        SCOPED_TRACE(theme);
        fe_theme_load(&m.ctx->theme, theme);
        MenuPage* page = m.open(one_choice);
        m.rig.clear(0xFF000000);
        fe_menu_draw_list(m.ctx.get(), page, fe_menu_transition(1));
        // The value "Stretch to fill" ends at R - 52 = 1088 on the row 150 .. 204, with
        // the arrows to either side of it: all of it on the highlight bar.
        EXPECT_GT(near_colour(m.rig, 760, 160, 370, 36, m.ctx->theme.text), 60);
    }
}

TEST_F(FeMenuDraw, PauseMenuIsDrawnOverTheGadgets) {
    // Gadget 0 sits at y 0.03 (in the header), gadget 3 at 0.17 (below it, beside the
    // list) and gadget 2 at 0.84 (y 605, reaching into the footer from 648).
    m.ctx->settings.gadgets_on = 1;
    auto screen = [&](bool gadgets) {
        for (int g : {0, 2, 3}) m.ctx->settings.gadgets[g].on = gadgets;
        m.open(two_rows, 1);
        fe_menu_draw(m.ctx.get(), fe_menu_transition(1));
        std::vector<uint32_t> px;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) px.push_back(m.rig.pixel(x, y));
        return px;
    };
    const std::vector<uint32_t> without = screen(false), with = screen(true);
    auto differ = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; ++x) n += without[y * 1280 + x] != with[y * 1280 + x];
        return n;
    };
    EXPECT_EQ(differ(0, 92), 0) << "nothing of the gadgets shows through the header";
    EXPECT_EQ(differ(648, 720), 0) << "nor through the footer";
    EXPECT_GT(differ(92, 648), 100) << "between them the gadgets are drawn";
}

TEST_F(FeMenuDraw, ToastStaysClearOfTheList) {
    // Its usual place is H - 142; a list reaching into that band sends it below the
    // header, from 96 to 142, above every list top.
    EXPECT_EQ(fe_toast_top(720, 142, 266), 578);  // a short list
    EXPECT_EQ(fe_toast_top(720, 0, 0), 578);      // no list
    EXPECT_EQ(fe_toast_top(800, 142, 500), 658);
    const MenuLayout l = fe_menu_layout_for(PAGE_LOAD_STATE, 720);
    const float bottom = l.top + static_cast<float>(l.rows) * l.row_h + 8;
    EXPECT_EQ(fe_toast_top(720, l.top - 8, bottom), 96);
    EXPECT_LE(96 + 46, l.top - 8);

    // Drawn by the frame loop over a full page: the toast's panel lies under the header.
    auto many_rows = [](MenuPage* page) {
        for (int i = 0; i < 12; ++i) fe_menu_add_action(page, ACT_NONE, "Row", "");
    };
    m.open(many_rows);
    m.ctx->now = SDL_GetTicks() / 1000.0;
    fe_toast(m.ctx.get(), "State saved");
    m.run();
    // The panel's accent bar, 4 rows at the bottom of the toast (top + 42): it is the
    // one thing of that colour between the header and the list.
    EXPECT_GT(near_colour(m.rig, 560, 96 + 42, 160, 4, m.ctx->theme.accent), 300);
}

TEST_F(FeMenuDraw, ThumbnailsStandUprightLikeScreenshots) {
    // 160 x 120, its left half red and right half blue.
    std::vector<uint32_t> px(160 * 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) px[y * 160 + x] = x < 80 ? 0xFFFF0000u : 0xFF0000FFu;
    SDL_Texture* t = SDL_CreateTexture(m.rig.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 160, 120);
    ASSERT_NE(t, nullptr);
    SDL_UpdateTexture(t, nullptr, px.data(), 160 * 4);
    auto red = [&](int x, int y) { return fe_test_red(m.rig.pixel(x, y)) > 200; };
    auto blue = [&](int x, int y) { return fe_test_blue(m.rig.pixel(x, y)) > 200; };

    // Unturned it fills the 96 x 72 box at (100, 100).
    m.rig.clear(0xFF000000);
    fe_menu_draw_thumbnail(m.rig.renderer, t, 100, 100, 0);
    EXPECT_TRUE(red(110, 136));
    EXPECT_TRUE(blue(186, 136));
    // Turned by 270 the left edge comes to the bottom (as a screenshot's does), standing
    // 54 x 72 in the box's middle: x 121 .. 175.
    m.rig.clear(0xFF000000);
    fe_menu_draw_thumbnail(m.rig.renderer, t, 100, 100, 270);
    EXPECT_TRUE(blue(148, 105));
    EXPECT_TRUE(red(148, 166));
    EXPECT_EQ(m.rig.count_not(100, 100, 20, 72, 0xFF000000), 0);
    EXPECT_EQ(m.rig.count_not(177, 100, 19, 72, 0xFF000000), 0);
    // 90 the other way.
    m.rig.clear(0xFF000000);
    fe_menu_draw_thumbnail(m.rig.renderer, t, 100, 100, 90);
    EXPECT_TRUE(red(148, 105));
    EXPECT_TRUE(blue(148, 166));
    SDL_DestroyTexture(t);

    // The rotation is that of the game's last frame, 0 before one was shown.
    EXPECT_EQ(fe_menu_thumbnail_rotation(m.ctx.get()), 0);
    std::vector<uint32_t> frame(320 * 240, 0);
    FrameDesc desc{frame.data(), 320, 240, 320 * 4, 270, 0.75, 57.55};
    fe_draw_game(m.ctx->display, &desc, &m.ctx->settings, nullptr, 0, &m.ctx->theme, 0);
    EXPECT_EQ(fe_menu_thumbnail_rotation(m.ctx.get()), 270);
}

}  // namespace
