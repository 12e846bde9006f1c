// The display settings put in force at once, on a window of SDL's dummy video driver.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "fe_context.h"
#include "fe_menu.h"
#include "fe_test_files.h"

namespace {

TEST(FeApplyDisplaySettings, WindowModeAndThemeFollowTheSettings) {
    ScopedEnv env{{"SDL_VIDEODRIVER", "dummy"}};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::unique_ptr<FeContext> ctx(new FeContext());
    ctx->window = SDL_CreateWindow("t", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(ctx->window, nullptr) << SDL_GetError();
    ctx->profile_count = 1;
    std::strcpy(ctx->profiles[0].theme, "arcade_red");
    fe_settings_defaults(&ctx->settings, &ctx->profiles[0]);
    std::strcpy(ctx->settings.theme, "arcade_blue");

    ctx->settings.fullscreen = 1;
    fe_apply_display_settings(ctx.get());
    EXPECT_NE(SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_STREQ(ctx->theme.name, "arcade_blue");

    // Windowed again; with no theme of its own the game takes the profile's.
    ctx->settings.fullscreen = 0;
    ctx->settings.theme[0] = 0;
    fe_apply_display_settings(ctx.get());
    EXPECT_EQ(SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_STREQ(ctx->theme.name, "arcade_red");

    SDL_DestroyWindow(ctx->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
