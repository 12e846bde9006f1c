// The replay's progress screen: its background drawn once per replay and copied on the
// later screens of the same replay, the panel drawn anew each time.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fe_context.h"
#include "fe_display.h"
#include "fe_render_rig.h"
#include "fe_restore_draw.h"
#include "fe_settings.h"
#include "fe_theme.h"

namespace {

Theme plain_theme(Color bg) {
    Theme t = FE_BUILTIN_THEMES[0];
    t.bg0 = t.bg1 = bg;
    t.scan_speed = 0;
    return t;
}

SDL_Texture* no_texture(SDL_Renderer*, Uint32, int, int, int) { return nullptr; }

struct ProgressRig {
    RenderRig rig{1280, 720};
    std::unique_ptr<FeContext> ctx{new FeContext()};
    ProgressRig() {
        ctx->renderer = rig.renderer;
        ctx->display = fe_display_create(nullptr, rig.renderer);
        fe_settings_defaults(&ctx->settings, nullptr);
        ctx->theme = plain_theme(fe_rgba(100, 100, 100, 255));
        ctx->restore_start = 1;
    }
    ~ProgressRig() {
        fe_restore_draw_forget();
        fe_display_destroy(ctx->display);
        fe_display_create_texture = SDL_CreateTexture;
    }
    // The background's colour halfway down at the left edge, away from the panel and
    // the grid's lines.
    uint32_t background() { return rig.pixel(3, 357) & 0xFFFFFF; }
    // The progress bar's colour a little right of its middle (bar from x 360, 560 wide).
    uint32_t bar_right_of_middle() { return rig.pixel(360 + 300, 367 + 7) & 0xFFFFFF; }
};

TEST(FeRestoreDraw, TheBackgroundIsDrawnOncePerReplayAndThePanelEachTime) {
    ProgressRig p;
    ASSERT_TRUE(p.rig.ok());
    fe_draw_restore_progress(p.ctx.get(), 10, 100);
    const uint32_t grey = p.background();
    EXPECT_NE(grey, 0u) << "a background was drawn";
    const uint32_t trough = p.bar_right_of_middle();

    // The same replay: the screen cleared and the theme changed under it still shows
    // the first background, and the bar of now.
    p.rig.clear(0xFFFF00FFu);
    p.ctx->theme.bg0 = p.ctx->theme.bg1 = fe_rgba(20, 40, 200, 255);
    fe_draw_restore_progress(p.ctx.get(), 60, 100);
    EXPECT_EQ(p.background(), grey);
    EXPECT_NE(p.bar_right_of_middle(), trough) << "the bar grew past the middle";

    // The next replay draws its own background.
    p.ctx->restore_start = 2;
    fe_draw_restore_progress(p.ctx.get(), 0, 100);
    EXPECT_NE(p.background(), grey);
}

TEST(FeRestoreDraw, WithoutATargetTheBackgroundIsDrawnEachTime) {
    ProgressRig p;
    fe_display_create_texture = no_texture;
    fe_draw_restore_progress(p.ctx.get(), 10, 100);
    const uint32_t grey = p.background();
    EXPECT_NE(grey, 0u);
    p.ctx->theme.bg0 = p.ctx->theme.bg1 = fe_rgba(20, 40, 200, 255);
    fe_draw_restore_progress(p.ctx.get(), 10, 100);
    EXPECT_NE(p.background(), grey);
}

// The kinds of the textures asked for since the last reset.
std::vector<int> texture_access;
SDL_Texture* recording_texture(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
    texture_access.push_back(access);
    return SDL_CreateTexture(r, format, access, w, h);
}

TEST(FeRestoreDraw, OnAScreenOfTheLogicalSizeTheBackgroundIsReadBackNotDrawnIntoATarget) {
    ProgressRig p;
    ASSERT_TRUE(p.rig.ok());
    int32_t w = 0, h = 0;
    fe_display_logical_size(p.ctx->display, &w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    // The screen has shown the background before (a menu, the game), so the display's
    // own caches of it are made (the full-screen shade's texture at its second screen).
    for (int frame = 0; frame < 2; ++frame) fe_draw_background(p.ctx->display, &p.ctx->theme, &p.ctx->settings, 0);
    texture_access.clear();
    fe_display_create_texture = recording_texture;
    fe_draw_restore_progress(p.ctx.get(), 10, 100);
    EXPECT_EQ(texture_access, std::vector<int>{SDL_TEXTUREACCESS_STREAMING});
    // Rows above and below the panel, and the left of its middle row.
    const auto background = [&p] {
        std::vector<uint32_t> px;
        for (int y : {3, 716})
            for (int x = 0; x < 1280; ++x) px.push_back(p.rig.pixel(x, y) & 0xFFFFFF);
        for (int x = 0; x < 300; ++x) px.push_back(p.rig.pixel(x, 357) & 0xFFFFFF);
        return px;
    };
    const std::vector<uint32_t> first = background();
    // The next screen of the same replay copies exactly what the first showed.
    p.rig.clear(0xFFFF00FFu);
    p.ctx->theme.bg0 = p.ctx->theme.bg1 = fe_rgba(20, 40, 200, 255);
    fe_draw_restore_progress(p.ctx.get(), 60, 100);
    EXPECT_EQ(background(), first);
    EXPECT_EQ(texture_access.size(), 1u);
}

}  // namespace
