#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fe_context.h"
#include "fe_font.h"
#include "fe_render_rig.h"
#include "fe_text_fit.h"
#include "fe_toast.h"

namespace {

TEST(FeToast, NewToastReplacesTheOldForItsFullTime) {
    std::unique_ptr<FeContext> ctx(new FeContext());
    fe_theme_load(&ctx->theme, "arcade_red");
    ctx->now = 10;
    fe_toast(ctx.get(), "first %d", 1);
    ctx->now = 12;
    fe_toast(ctx.get(), "Found: %s", "/roms/x.zip");
    EXPECT_STREQ(ctx->toast_text, "Found: /roms/x.zip");
    EXPECT_DOUBLE_EQ(ctx->toast_until, 15.2);
    EXPECT_EQ(ctx->toast_color, ctx->theme.text);

    fe_toast(ctx.get(), "%s", std::string(300, 'x').c_str());
    EXPECT_EQ(std::string(ctx->toast_text), std::string(159, 'x'));
}

TEST(FeToast, FadesOverItsLastHalfSecond) {
    struct Case {
        double left, fade;  // seconds until the end, and the factor then
    };
    for (const Case& c : {Case{3.2, 1}, Case{0.5, 1}, Case{0.25, 0.5}, Case{0.1, 0.2}, Case{0, 0},
                          Case{-1, 0}})
        EXPECT_NEAR(fe_toast_fade(100 + c.left, 100), c.fade, 1e-6) << c.left;
}

TEST(FeToast, DrawnNearTheBottomOnlyWhileShown) {
    RenderRig rig(1280, 720);
    ASSERT_TRUE(rig.ok());
    std::unique_ptr<FeContext> ctx(new FeContext());
    ctx->renderer = rig.renderer;
    fe_theme_load(&ctx->theme, "arcade_gold");
    fe_toast(ctx.get(), "State saved");
    // Without a display the screen counts as 1280 wide with the panel top at 578.
    rig.clear(0xFF000000);
    fe_toast_draw(ctx.get());
    EXPECT_GT(rig.count_not(560, 578, 160, 46, 0xFF000000), 0);
    EXPECT_EQ(rig.count_not(0, 0, 1280, 570, 0xFF000000), 0);
    EXPECT_EQ(rig.count_not(0, 630, 1280, 90, 0xFF000000), 0);

    ctx->now = ctx->toast_until;
    rig.clear(0xFF000000);
    fe_toast_draw(ctx.get());
    EXPECT_EQ(rig.count_not(0, 0, 1280, 720, 0xFF000000), 0);
}

// A toast raised during start-up, before the clock runs and before the window shows,
// keeps its whole 3.2 seconds from the first picture that draws it.
TEST(FeToast, StartUpToastRunsFromItsFirstDrawing) {
    RenderRig rig(1280, 720);
    ASSERT_TRUE(rig.ok());
    std::unique_ptr<FeContext> ctx(new FeContext());
    fe_theme_load(&ctx->theme, "arcade_gold");
    ctx->now = 0;
    fe_toast(ctx.get(), "No valid ROM selected");
    ctx->renderer = rig.renderer;
    ctx->now = 5.0;   // the window's first frame
    rig.clear(0xFF000000);
    fe_toast_draw(ctx.get());
    EXPECT_GT(rig.count_not(560, 578, 160, 46, 0xFF000000), 0);
    EXPECT_DOUBLE_EQ(ctx->toast_until, 8.2);
    ctx->now = 8.0;
    rig.clear(0xFF000000);
    fe_toast_draw(ctx.get());
    EXPECT_GT(rig.count_not(560, 578, 160, 46, 0xFF000000), 0);
    ctx->now = 8.2;
    rig.clear(0xFF000000);
    fe_toast_draw(ctx.get());
    EXPECT_EQ(rig.count_not(0, 0, 1280, 720, 0xFF000000), 0);
}

TEST(FeTextFit, ShortTextsStayWholeAndLongOnesEndInDots) {
    RenderRig rig(64, 64);
    char out[64];
    fe_text_fit(out, sizeof out, 24, 1000, "Quick save written");
    EXPECT_STREQ(out, "Quick save written");
    // Fewer than four characters are never shortened.
    fe_text_fit(out, sizeof out, 24, 1, "abc");
    EXPECT_STREQ(out, "abc");
    // At most down to the dots alone.
    fe_text_fit(out, sizeof out, 24, 1, "abcdefgh");
    EXPECT_STREQ(out, "...");

    const std::string text = "Not a valid ROM set: a member is missing from the archive";
    const float max = fe_text_width(0, 24, text.c_str()) / 2;
    fe_text_fit(out, sizeof out, 24, max, text.c_str());
    const std::string fitted = out;
    ASSERT_GE(fitted.size(), 4u);
    const size_t kept = fitted.size() - 3;
    EXPECT_EQ(fitted.substr(kept), "...");
    EXPECT_EQ(fitted.substr(0, kept), text.substr(0, kept));
    EXPECT_LE(fe_text_width(0, 24, out), max);
    // One more character before the dots would not fit.
    const std::string longer = text.substr(0, kept + 1) + "...";
    EXPECT_GT(fe_text_width(0, 24, longer.c_str()), max);

    // The buffer's capacity cuts first.
    char small[6];
    fe_text_fit(small, sizeof small, 24, 1000, "abcdefgh");
    EXPECT_STREQ(small, "abcde");
}

}  // namespace
