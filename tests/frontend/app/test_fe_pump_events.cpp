/*
 * Puts SDL events in the queue, lets the pump handle them and checks what changes in the context
 * and on disk. HostRig supplies the context, a display and folders for the test. Some keys act at
 * once, such as quick save, fullscreen and screenshot. Quitting and loading a state are instead
 * left as a pending action, and a focus loss as a menu request, for later code to carry out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "fe_host_rig.h"
#include "fe_dirs.h"
#include "fe_state_file.h"

namespace {

TEST(FePumpEvents, WindowCloseQuits) {
    HostRig h("pump-quit");
    SDL_Event e{};
    e.type = SDL_QUIT;
    HostRig::push(e);
    fe_pump_events(h.ctx.get());
    EXPECT_EQ(h.ctx->pending_action, FE_ACTION_QUIT);
}

TEST(FePumpEvents, FocusLossPausesOnlyASettledGame) {
    struct Case {
        int had_focus, setting, test_mode;
        uint32_t frame;
        int pauses;
    };
    // The first case pauses, and the others differ in what forbids it: frame 120 is still too
    // early while 121 is enough, the window had no focus to lose, the setting is off, or test mode
    // is on.
    const Case cases[] = {
        {1, 1, 0, 121, 1}, {1, 1, 0, 120, 0}, {0, 1, 0, 500, 0}, {1, 0, 0, 500, 0},
        {1, 1, 1, 500, 0},
    };
    for (const Case& c : cases) {
        HostRig h("pump-focus");
        h.ctx->had_focus = c.had_focus;
        h.ctx->settings.pause_on_focus_loss = c.setting;
        h.ctx->test_mode = c.test_mode;
        h.ctx->frame_count = c.frame;
        HostRig::push(HostRig::window(SDL_WINDOWEVENT_FOCUS_LOST));
        fe_pump_events(h.ctx.get());
        EXPECT_EQ(h.ctx->menu_request, c.pauses)
            << c.had_focus << c.setting << c.test_mode << " " << c.frame;
        // The focus flag follows the window even when the loss does not pause the game.
        EXPECT_EQ(h.ctx->had_focus, 0);
        HostRig::push(HostRig::window(SDL_WINDOWEVENT_FOCUS_GAINED));
        fe_pump_events(h.ctx.get());
        EXPECT_EQ(h.ctx->had_focus, 1);
    }
}

TEST(FePumpEvents, QuickSaveAndLoadNeedSaveStates) {
    for (int feature = 0; feature <= 1; ++feature) {
        SCOPED_TRACE(feature);
        HostRig h("pump-quick");
        h.ctx->feat_save_states = feature;
        h.ctx->now = 10;
        HostRig::push(HostRig::key(SDL_SCANCODE_F5));
        fe_pump_events(h.ctx.get());
        EXPECT_EQ(fe_test_exists(h.state(FE_STATE_SLOT_QUICK)), feature == 1);
        EXPECT_STREQ(h.ctx->toast_text, feature ? "Quick save written" : "");
        // The second argument marks the event as a repeat, as sent while a key is held down.
        HostRig::push(HostRig::key(SDL_SCANCODE_F7, 1));  // a key repeat does nothing
        fe_pump_events(h.ctx.get());
        EXPECT_EQ(h.ctx->pending_action, 0);
        HostRig::push(HostRig::key(SDL_SCANCODE_F7));
        fe_pump_events(h.ctx.get());
        // Loading is just requested here: the pump notes the action and the slot. Without the
        // feature both stay 0.
        EXPECT_EQ(h.ctx->pending_action, feature ? FE_ACTION_LOAD_SLOT : 0);
        EXPECT_EQ(h.ctx->pending_slot, feature ? FE_STATE_SLOT_QUICK : 0);
    }
}

TEST(FePumpEvents, FullscreenKeyTogglesTheSetting) {
    HostRig h("pump-f11");
    HostRig::push(HostRig::key(SDL_SCANCODE_F11));
    fe_pump_events(h.ctx.get());
    EXPECT_EQ(h.ctx->settings.fullscreen, 1);
    HostRig::push(HostRig::key(SDL_SCANCODE_F11));
    fe_pump_events(h.ctx.get());
    EXPECT_EQ(h.ctx->settings.fullscreen, 0);
}

TEST(FePumpEvents, ScreenshotKeyWritesTheLastFrame) {
    HostRig h("pump-f12");
    HostRig::push(HostRig::key(SDL_SCANCODE_F12));
    fe_pump_events(h.ctx.get());
    // Nothing drawn yet: nothing to say.
    EXPECT_STREQ(h.ctx->toast_text, "");

    h.ctx->turbo = 1;  // keep the pump below the frame end's own drawing
    // Gives the display a picture for the screenshot to take.
    fe_draw_game(h.ctx->display, &h.desc, &h.ctx->settings, nullptr, 0, &h.ctx->theme, 0);
    HostRig::push(HostRig::key(SDL_SCANCODE_F12));
    fe_pump_events(h.ctx.get());
    EXPECT_STREQ(h.ctx->toast_text, "Screenshot saved");
    int pngs = 0;
    const std::string folder = h.folders.home + "/data/screenshots";
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        EXPECT_TRUE(std::regex_match(e.path().filename().string(),
                                     std::regex("demo-[0-9]{8}-[0-9]{6}\\.png")))
            << e.path();
        pngs += 1;
    }
    // One file after two presses: the press before the drawing wrote nothing.
    EXPECT_EQ(pngs, 1);
}

TEST(FePumpEvents, ScreenshotThatCannotBeWrittenSaysSo) {
    HostRig h("pump-f12-fails");
    // Without a drawn picture the key would say nothing, as in the test above, and the failure
    // would not be reached.
    fe_draw_game(h.ctx->display, &h.desc, &h.ctx->settings, nullptr, 0, &h.ctx->theme, 0);
    // A file where the folder should be.
    fe_make_dirs((h.folders.home + "/data").c_str());
    // The parent folder exists, but this empty file occupies the name, so the screenshots folder
    // cannot be made.
    fe_test_write(h.folders.home + "/data/screenshots", "");
    HostRig::push(HostRig::key(SDL_SCANCODE_F12));
    fe_pump_events(h.ctx.get());
    EXPECT_STREQ(h.ctx->toast_text, "Screenshot failed");
}

}  // namespace
