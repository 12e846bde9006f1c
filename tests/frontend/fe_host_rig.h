// A frontend context wired as during a game run, drawing into a memory surface, for the
// frame-end and hot-key tests: display, theme, settings of the profile "demo" and an
// input log, with SDL's event queue and a 64 x 48 blue game picture.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_frame_drop.h"
#include "fe_host.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_menu.h"
#include "fe_render_rig.h"
#include "fe_replay.h"
#include "fe_restore_step.h"
#include "fe_test_files.h"

struct HostRig {
    FeFolders folders;
    RenderRig rig;
    std::unique_ptr<FeContext> ctx{new FeContext()};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(64 * 48, 0x000000FF);
    FrameDesc desc{pixels.data(), 64, 48, 64 * 4, 0, 4.0 / 3.0, 60};

    explicit HostRig(const char* name, int w = 640, int h = 400) : folders(name), rig(w, h) {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        while (fe_ui_command_pop()) {}
        fe_input_menu_requested();
        std::strcpy(ctx->profiles[0].game_id, "demo");
        ctx->profile_count = 1;
        ctx->renderer = rig.renderer;
        ctx->display = fe_display_create(nullptr, rig.renderer);
        fe_settings_defaults(&ctx->settings, &ctx->profiles[0]);
        fe_theme_load(&ctx->theme, "arcade_gold");
        fe_ui_init(ctx.get());
        fe_input_log_begin(nullptr, "");
        // No replay progress is due for the next second.
        fe_restore_set_progress_tick(SDL_GetTicks());
        // A clock that never runs ahead: every paced frame is presented.
        fe_frame_drop_reset();
        fe_next_frame_due = [](double) { return 0; };
    }
    ~HostRig() {
        fe_next_frame_due = fe_audio_pace_due;
        fe_replay_end();
        fe_display_destroy(ctx->display);
        std::free(ctx->frame_buf);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    HostRig(const HostRig&) = delete;
    HostRig& operator=(const HostRig&) = delete;

    int32_t end() { return fe_frame_end(ctx.get(), &desc); }
    void poll() {
        uint32_t w[2];
        fe_host_input_poll(ctx.get(), w);
    }
    // Frame ends and polls in the adapter's order until a frame end says stop, at most n.
    int run(int n) {
        for (int i = 0; i < n; ++i) {
            if (end() == 1) return i + 1;
            poll();
        }
        return 0;
    }
    std::string state(int slot) const {
        return folders.home + "/data/states/demo/slot" + std::to_string(slot) + ".state";
    }
    static void push(const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
    }
    static SDL_Event key(SDL_Scancode sc, int repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        e.key.repeat = static_cast<Uint8>(repeat);
        return e;
    }
    static SDL_Event window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        return e;
    }
};
