// The menu system on a window-less renderer of 1280 x 720, so logical and output
// pixels coincide: a context with the profile "demo" (controls up, btn1, start), the
// menu set up as at start-up, test mode on, SDL's event queue, and a test page whose
// rows the test chooses. The default list geometry puts the test page at x 140,
// width 1000, rows of 54 from y 150.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_render_rig.h"
#include "fe_test_files.h"

// The rows of the test page; set by the test before the page is pushed.
inline void (*fe_menu_rig_fill)(MenuPage*) = nullptr;
inline void fe_menu_rig_builder(MenuPage* page) {
    if (fe_menu_rig_fill) fe_menu_rig_fill(page);
}

struct MenuRig {
    static constexpr int32_t TEST_PAGE = PAGE_CRT;  // any page with the default geometry
    static constexpr float LIST_X = 140, LIST_W = 1000, TOP = 150, ROW_H = 54;

    FeFolders folders;
    RenderRig rig{1280, 720};
    std::unique_ptr<FeContext> ctx{new FeContext()};

    explicit MenuRig(const char* name) : folders(name) {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        fe_input_capture_cancel();
        while (fe_ui_command_pop()) {}
        fe_input_menu_requested();
        GameProfile& p = ctx->profiles[0];
        std::strcpy(p.game_id, "demo");
        std::strcpy(p.title, "Demo Game");
        std::strcpy(p.platform, "Arcade");
        const char* ids[3] = {"up", "btn1", "start"};
        const char* labels[3] = {"Up", "Shot", "Start"};
        const uint32_t bits[3] = {0x1, 0x10, 0x1000};
        for (int i = 0; i < 3; ++i) {
            std::strcpy(p.controls[i].id, ids[i]);
            std::strcpy(p.controls[i].label, labels[i]);
            p.controls[i].bits = bits[i];
        }
        p.control_count = 3;
        ctx->profile_count = 1;
        ctx->renderer = rig.renderer;
        ctx->display = fe_display_create(nullptr, rig.renderer);
        fe_settings_defaults(&ctx->settings, &p);
        ctx->settings.vsync = 1;  // no idle delay between passes
        fe_theme_load(&ctx->theme, "arcade_gold");
        ctx->test_mode = 1;
        fe_ui_init(ctx.get());
        fe_input_set_source(&ctx->profiles[0], &ctx->settings.input);
    }
    ~MenuRig() {
        fe_input_capture_cancel();
        fe_input_set_source(nullptr, nullptr);
        fe_menu_rig_fill = nullptr;
        // Textures first: they belong to the rig's renderer.
        fe_menu_frame_reset();
        fe_menu_state_reset(nullptr);
        for (auto& b : fe_menu_builders) b = nullptr;
        fe_display_destroy(ctx->display);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    MenuRig(const MenuRig&) = delete;
    MenuRig& operator=(const MenuRig&) = delete;

    // Pushes the test page with fill as its rows, as the first page of a menu in the
    // start (pause 0) or pause mode; the frame loop is not run.
    MenuPage* open(void (*fill)(MenuPage*), int32_t pause = 0) {
        fe_menu_rig_fill = fill;
        fe_menu_builders[TEST_PAGE] = fe_menu_rig_builder;
        fe_ui.ctx = ctx.get();
        fe_ui.depth = 0;
        fe_ui.pause_mode = pause;
        fe_menu_push(TEST_PAGE, 0);
        fe_ui.anim_progress = 1;
        return fe_menu_top();
    }
    // Runs the frame loop over the open page; in test mode without a script it makes
    // one pass (the events pushed before are handled in it) unless a result comes first.
    int32_t run() { return fe_ui_frame(); }

    static float row_y(int row) { return TOP + ROW_H * static_cast<float>(row) + ROW_H / 2; }

    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    // A pointer move to (x, y) with the given buttons held; xrel 1 so it counts as moving.
    static SDL_Event motion_event(float x, float y, Uint32 buttons = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
        e.motion.xrel = 1;
        e.motion.state = buttons;
        return e;
    }
    static void motion(float x, float y, Uint32 buttons = 0) { push(motion_event(x, y, buttons)); }
    static void click(float x, float y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        e.button.button = button;
        e.button.state = SDL_PRESSED;
        push(e);
    }
    static void wheel(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        push(e);
    }
    static void key(SDL_Scancode sc) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        push(e);
    }
    static void quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        push(e);
    }
    static void window_close() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        push(e);
    }
};
