// The window's windowed size, kept through fullscreen, on SDL's dummy video driver
// (whose one display is larger than the windows here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "fe_test_files.h"
#include "fe_window.h"

namespace {

struct DummyVideo {
    ScopedEnv env{{"SDL_VIDEODRIVER", "dummy"}};
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~DummyVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST(FeWindow, WindowedSizeIsKeptWhileFullscreen) {
    DummyVideo video;
    ASSERT_TRUE(video.ok) << SDL_GetError();
    struct Case {
        const char* name;
        Uint32 flags;  // at creation
        int w, h;
    };
    const Case cases[] = {
        {"windowed at first", 0, 800, 500},
        {"fullscreen at first (Steam)", SDL_WINDOW_FULLSCREEN_DESKTOP, 900, 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Window* window = SDL_CreateWindow("t", 0, 0, c.w, c.h, c.flags);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        fe_window_init(window, c.w, c.h);
        fe_window_set_fullscreen(window, 1);
        ASSERT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
#ifndef _WIN32
        // SDL built for Windows leaves the fullscreen resize to its Windows driver's
        // window messages, which the dummy driver has not: there the size stays.
        EXPECT_NE(w, c.w) << "the display's size while fullscreen";
#endif
        fe_window_windowed_size(window, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // A second request changes nothing.
        fe_window_set_fullscreen(window, 1);
        fe_window_windowed_size(window, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // Windowed, a size the player gives the window is its windowed size.
        fe_window_set_fullscreen(window, 0);
        ASSERT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN, 0u);
        SDL_SetWindowSize(window, 700, 400);
        fe_window_windowed_size(window, &w, &h);
        EXPECT_EQ(w, 700);
        EXPECT_EQ(h, 400);
        fe_window_set_fullscreen(window, 1);
        fe_window_windowed_size(window, &w, &h);
        EXPECT_EQ(w, 700);
        EXPECT_EQ(h, 400);
        SDL_DestroyWindow(window);
    }
}

}  // namespace

namespace {

TEST(FeWindow, TheSoftwareRenderersSurfaceIsShownByTheXServerOnX11) {
    // On X11 the window's surface is asked to be shown without an OpenGL texture,
    // unless the environment said otherwise; other drivers are left as SDL sets them.
    struct Case {
        const char* driver;
        const char* env;       // SDL_FRAMEBUFFER_ACCELERATION, or none
        const char* expected;  // the hint afterwards, or none
    } cases[] = {{"x11", nullptr, "0"}, {"x11", "1", "1"}, {"dummy", nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.driver << " " << (c.env ? c.env : "-"));
        if (std::strcmp(c.driver, "x11") == 0 && !std::getenv("DISPLAY")) continue;  // no X server
        ScopedEnv env{{"SDL_VIDEODRIVER", c.driver}, {"SDL_FRAMEBUFFER_ACCELERATION", c.env}};
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            ADD_FAILURE() << SDL_GetError();
            continue;
        }
        fe_window_before_renderer();
        const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        if (c.expected) {
            ASSERT_NE(hint, nullptr);
            EXPECT_STREQ(hint, c.expected);
        } else {
            EXPECT_EQ(hint, nullptr);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
}

}  // namespace
