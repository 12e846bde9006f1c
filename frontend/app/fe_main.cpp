// Start-up and shut-down of the frontend around the play loop.
#include "fe_main.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_adapter_bind.h"
#include "fe_audio.h"
#include "fe_cmdline.h"
#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_font.h"
#include "fe_game_select.h"
#include "fe_host.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_platform.h"
#include "fe_play_loop.h"
#include "fe_restore_draw.h"
#include "fe_savestate_hooks.h"
#include "fe_stale_files.h"
#include "fe_stats.h"
#include "fe_strings.h"
#include "fe_toast.h"
#include "fe_window.h"

namespace {

constexpr Uint32 INIT_FLAGS = SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER;
constexpr int DEFAULT_W = 1280, DEFAULT_H = 800;

const AdapterDescriptor* builtin;
FeContext context;

void toast_hook(FeContext* ctx, const char* text) { fe_toast(ctx, "%s", text); }

void install_hooks() {
    SaveStateHooks hooks{};
    hooks.toast = toast_hook;
    hooks.playtime = fe_playtime;
    hooks.pump_events = fe_pump_events;
    hooks.draw_restore_progress = fe_draw_restore_progress;
    fe_savestate_set_hooks(&hooks);
}

// A size saved by an earlier run may come from a larger display, or from a damaged file:
// the window must fit the usable area of the display it opens on (the first one, as it
// opens centred), or its menus lie off-screen.
void fit_saved_size(int* w, int* h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    if (*w > usable.w) *w = usable.w;
    if (*h > usable.h) *h = usable.h;
}

// Without any display SDL falls back on its own to a video driver that shows nothing,
// and the program would run unseen: say so once. A driver asked for by name is meant.
void warn_without_display() {
    const char* asked = fe_plat_getenv("SDL_VIDEODRIVER");
    if (asked && asked[0]) return;
    const char* d = SDL_GetCurrentVideoDriver();
    if (d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0))
        std::fprintf(stderr,
                     "no display found (DISPLAY and WAYLAND_DISPLAY reach none): running on SDL's "
                     "\"%s\" video driver, so no window will be visible\n",
                     d);
}

bool steam_session() {
    return fe_plat_getenv("SteamDeck") || fe_plat_getenv("SteamGameId") || fe_plat_getenv("SteamOS");
}

// Everything start-up made, in reverse order; the settings are saved only after a
// normal end, never after a start-up failure.
void shut_down(FeContext* ctx, bool save) {
    if (save) {
        fe_window_windowed_size(ctx->window, &ctx->frontend.window_w, &ctx->frontend.window_h);
        fe_settings_save_all(ctx);
    }
    fe_audio_close();
    fe_controllers_close();
    fe_font_free_all();
    fe_restore_draw_forget();
    fe_display_destroy(ctx->display);
    ctx->display = nullptr;
    if (ctx->renderer) SDL_DestroyRenderer(ctx->renderer);
    if (ctx->window) SDL_DestroyWindow(ctx->window);
    ctx->renderer = nullptr;
    ctx->window = nullptr;
    std::free(ctx->frame_buf);
    ctx->frame_buf = nullptr;
    ctx->frame_buf_cap = 0;
    fe_savestate_set_hooks(nullptr);
    SDL_Quit();
}

int fail(FeContext* ctx) {
    shut_down(ctx, false);
    return 1;
}

}  // namespace

int fe_main(int argc, char** argv, const AdapterDescriptor* adapter) {
    FeContext* ctx = &context;
    std::memset(ctx, 0, sizeof *ctx);
    builtin = adapter;

    FeLaunchOptions opts{};
    if (const int usage = fe_parse_command_line(ctx, &opts, argc, argv)) return usage;
    ctx->ui_script = fe_plat_getenv("FE_UI_SCRIPT");

    if (SDL_Init(INIT_FLAGS) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    warn_without_display();
    SDL_SetHint("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    SDL_SetHint("SDL_GAMECONTROLLERCONFIG", "");
    install_hooks();
    fe_frontend_settings_load(&ctx->frontend);

    ctx->profile_count = fe_profiles_scan(ctx->profiles, FE_MAX_PROFILES);
    if (ctx->profile_count == 0) {
        std::fprintf(stderr, "no game profiles found (looked in %s/profiles and %s/profiles)\n",
                     fe_assets_dir(), fe_config_dir());
        return fail(ctx);
    }
    fe_remove_stale_temporaries(ctx);
    if (fe_bind_adapters(ctx, builtin) == 0) {
        std::fprintf(stderr, "no usable game adapters\n");
        return fail(ctx);
    }

    int w = opts.width, h = opts.height;
    if (w == 0) {
        w = ctx->frontend.window_w ? ctx->frontend.window_w : DEFAULT_W;
        h = ctx->frontend.window_h ? ctx->frontend.window_h : DEFAULT_H;
        if (ctx->frontend.window_w || ctx->frontend.window_h) fit_saved_size(&w, &h);
    }
    const bool steam = steam_session();
    const Uint32 flags = steam ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE |
                                     SDL_WINDOW_ALLOW_HIGHDPI
                               : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    ctx->window = SDL_CreateWindow("Holvane Frontend", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!ctx->window) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return fail(ctx);
    }
    fe_window_before_renderer();
    ctx->renderer = SDL_CreateRenderer(ctx->window, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!ctx->renderer)
        ctx->renderer = SDL_CreateRenderer(ctx->window, -1,
                                           SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!ctx->renderer) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return fail(ctx);
    }
    // After the renderer: for OpenGL SDL makes the X window anew.
    fe_window_init(ctx->window, w, h);
    SDL_SetRenderDrawBlendMode(ctx->renderer, SDL_BLENDMODE_BLEND);
    fe_font_set_renderer(ctx->renderer);
    ctx->display = fe_display_create(ctx->window, ctx->renderer);
    if (!ctx->display) {
        std::fprintf(stderr, "display: out of memory\n");
        return fail(ctx);
    }
    fe_controllers_open();
    fe_ui_init(ctx);

    const int32_t index = fe_choose_game(ctx, opts.game);
    if (index < 0) {
        std::fprintf(stderr, "unknown game %s\n", opts.game);
        return fail(ctx);
    }
    fe_select_game(ctx, index);
    if (opts.rom) {
        fe_copy_cut(ctx->settings.rom_path, sizeof ctx->settings.rom_path, opts.rom);
        fe_rom_check_current(ctx);
    }
    // The Game / ROM page shows why too, but only to someone who opens it.
    if (!ctx->rom_ok)
        std::fprintf(stderr, "no usable ROM set for %s: %s\n", ctx->profiles[index].game_id,
                     ctx->rom_status);
    if (steam || opts.fullscreen) ctx->settings.fullscreen = 1;
    fe_audio_configure(&ctx->settings.audio, ctx->fake_audio, ctx->fake_audio_jitter_ms);
    fe_apply_display_settings(ctx);

    if (fe_play_loop(ctx, &opts) != 0) return fail(ctx);

    shut_down(ctx, true);
    return ctx->exit_code;
}
