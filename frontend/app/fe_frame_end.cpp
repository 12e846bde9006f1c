// The frame end: everything the frontend does once per emulated frame while a game
// runs, in a fixed order, and the frame it holds for drawing, screenshots and save-state
// thumbnails: a copy of a frame that is drawn, the adapter's own picture (valid during
// the frame end only) of one that is not.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_frame_drop.h"
#include "fe_host.h"
#include "fe_hud.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_menu.h"
#include "fe_replay.h"
#include "fe_restore_step.h"
#include "fe_selftest.h"
#include "fe_shots.h"
#include "fe_state_file.h"
#include "fe_stats.h"
#include "fe_toast.h"
#include "fe_trace.h"

namespace {

// Leaving a game autosaves only a log worth returning to.
constexpr uint32_t AUTOSAVE_MIN_FRAMES = 300;

const char* game_id(const FeContext* ctx) { return ctx->profiles[ctx->current].game_id; }

void run_pause_menu(FeContext* ctx) {
    fe_audio_hold(1);
    int32_t slot = 0;
    int32_t r = fe_pause_menu(ctx, &slot);
    fe_audio_hold(0);
    fe_audio_flush();
    // The time spent in the menu is not a frame time.
    ctx->last_frame_tick = SDL_GetPerformanceCounter();
    switch (r) {
        case MENU_QUIT:
        case MENU_EXIT_GAME: ctx->pending_action = FE_ACTION_QUIT; break;
        case MENU_PLAY_SLOT:
            ctx->pending_action = FE_ACTION_LOAD_SLOT;
            ctx->pending_slot = slot;
            break;
        case MENU_RESTART: ctx->pending_action = FE_ACTION_RESTART; break;
        case MENU_TO_MAIN: ctx->pending_action = FE_ACTION_MENU; break;
        case MENU_SAVE_SLOT:
            if (!fe_state_write(game_id(ctx), slot, &ctx->frame, ctx->adapter))
                fe_toast(ctx, "Saving failed");
            else if (fe_state_kept_name()[0])
                fe_toast(ctx, "State saved; the unreadable old one was kept as %s", fe_state_kept_name());
            else
                fe_toast(ctx, "State saved");
            break;
        default: break;
    }
    fe_audio_apply_settings(&ctx->settings.audio);
}

void autosave_by_time(FeContext* ctx, double dt_ms) {
    if (!ctx->feat_save_states || ctx->settings.autosave_min <= 0) return;
    const double s = ctx->autosave_elapsed + dt_ms / 1000;
    if (s > ctx->settings.autosave_min * 60.0) {
        ctx->autosave_elapsed = 0;
        if (fe_input_log_frames() > AUTOSAVE_MIN_FRAMES)
            fe_state_write(game_id(ctx), FE_STATE_SLOT_AUTOSAVE, &ctx->frame, ctx->adapter);
    } else {
        ctx->autosave_elapsed = s;
    }
}

// A scripted run ends at its frame, replayed frames included: a state that replays for
// hours must not hold it past its limit.
void stop_at_frames_limit(FeContext* ctx) {
    if (ctx->frames_limit == 0 || ctx->frame_count < ctx->frames_limit) return;
    ctx->pending_action = FE_ACTION_QUIT;
    if (ctx->restoring) {
        ctx->restoring = 0;
        fe_replay_end();
    }
}

bool shot_due(const FeContext* ctx) {
    for (int i = 0; i < ctx->shot_count; ++i)
        if (ctx->shots[i].frame == static_cast<int64_t>(ctx->frame_count)) return true;
    return false;
}

void draw(FeContext* ctx) {
    int32_t w = 0, h = 0;
    fe_display_logical_size(ctx->display, &w, &h);
    fe_display_cover_game(ctx->display, &ctx->frame, &ctx->settings, &ctx->profiles[ctx->current],
                          ctx->caps);
    fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, ctx->now);
    fe_draw_game(ctx->display, &ctx->frame, &ctx->settings, &ctx->profiles[ctx->current],
                 ctx->caps, &ctx->theme, 0);
    fe_gadgets_draw(ctx->renderer, &ctx->settings, &ctx->theme, ctx->adapter, w, h, -1);
    fe_toast_draw(ctx);
    // The shots are taken before the present, while the back buffer holds this frame.
    // A scripted run whose shot could not be written has not done what it was run for.
    for (int i = 0; i < ctx->shot_count; ++i)
        if (ctx->shots[i].frame == static_cast<int64_t>(ctx->frame_count) &&
            !fe_render_shot(ctx->shots[i].name) && ctx->test_mode && ctx->exit_code == 0)
            ctx->exit_code = 1;
    fe_trace("present");
    SDL_RenderPresent(ctx->renderer);
    fe_trace("presented");
}

}  // namespace

void fe_keep_frame(FeContext* ctx, const FrameDesc* desc) {
    if (!desc) {
        ctx->frame.pixels = nullptr;
        return;
    }
    ctx->frame = *desc;
    const int64_t w = desc->width, h = desc->height;
    const int64_t n = w * h;
    if (!desc->pixels || w <= 0 || h <= 0 || n > INT32_MAX / 4) {
        ctx->frame.pixels = nullptr;
        return;
    }
    if (ctx->frame_buf_cap < n) {
        std::free(ctx->frame_buf);
        ctx->frame_buf = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(n) * 4));
        ctx->frame_buf_cap = ctx->frame_buf ? static_cast<int32_t>(n) : 0;
        if (!ctx->frame_buf) {
            ctx->frame.pixels = nullptr;
            return;
        }
    }
    const uint8_t* src = reinterpret_cast<const uint8_t*>(desc->pixels);
    for (int64_t y = 0; y < h; ++y)
        std::memcpy(ctx->frame_buf + y * w, src + y * desc->pitch, static_cast<size_t>(w) * 4);
    ctx->frame.pixels = ctx->frame_buf;
    ctx->frame.pitch = static_cast<int32_t>(w * 4);
}

namespace {

// A frame that is not drawn (turbo) is read at most by a state's thumbnail during this
// frame end, where the adapter's picture is still valid: copying its 300 KB every frame
// would cost a turbo run a tenth of its speed. A frame whose rows the thumbnail could not
// follow is packed as before.
void view_frame(FeContext* ctx, const FrameDesc* desc) {
    if (!desc || !desc->pixels || desc->width <= 0 || desc->height <= 0 ||
        static_cast<int64_t>(desc->pitch) < 4 * static_cast<int64_t>(desc->width) ||
        static_cast<int64_t>(desc->width) * desc->height > INT32_MAX / 4) {
        fe_keep_frame(ctx, desc);
        return;
    }
    ctx->frame = *desc;
}

int32_t frame_end(FeContext* ctx, const FrameDesc* desc) {
    fe_trace("frame_end enter");
    ctx->frame_count += 1;
    const uint32_t ticks = SDL_GetTicks();
    ctx->now = ticks / 1000.0;
    // A replay draws no pictures: the frame is kept again once it is over. The frames
    // limit of a scripted run counts the replayed frames too.
    if (ctx->restoring) {
        fe_restore_step_at(ctx, ticks);
        stop_at_frames_limit(ctx);
        if (!ctx->restoring) fe_keep_frame(ctx, desc);
        return ctx->pending_action != 0;
    }
    const bool drawn = !ctx->turbo || shot_due(ctx);
    if (drawn) fe_keep_frame(ctx, desc);
    else view_frame(ctx, desc);

    fe_trace("events");
    fe_pump_events(ctx);
    fe_trace("events done");
    fe_trace("a1");
    fe_nav_poll();
    fe_trace("a2");
    int open = fe_input_menu_requested() || ctx->menu_request;
    ctx->menu_request = 0;
    while (int32_t c = fe_ui_command_pop())
        if (c == UI_MENU) open = 1;
    fe_trace("a3");

    const uint64_t t = SDL_GetPerformanceCounter();
    double dt_ms = 0;
    if (ctx->last_frame_tick)
        dt_ms = static_cast<double>(t - ctx->last_frame_tick) * 1000.0 /
                static_cast<double>(SDL_GetPerformanceFrequency());
    ctx->last_frame_tick = t;
    fe_trace("a4");

    // Paced play presents the frames it has time for (fe_frame_drop.h), turbo only those
    // that carry a shot; a shot's frame is always presented.
    int present = 1;
    if (shot_due(ctx)) fe_frame_drop_presented();
    else present = !ctx->turbo && fe_frame_drop_present(fe_frame_period_ms(&ctx->frame));

    uint32_t live[2] = {0, 0};
    fe_input_live(live);
    fe_trace("a5");
    // The statistics count the presented frames, and in turbo every frame (none is shown).
    const int counted = present || ctx->turbo;
    fe_frame_stats(fe_frame_drop_stats_ms(dt_ms, counted), live, !counted);
    fe_trace("a6");

    if (ctx->selftest && ctx->pending_action == 0) fe_selftest_step(ctx);

    if ((ctx->open_menu_at != 0 && ctx->open_menu_at == ctx->frame_count) || open) {
        fe_tracef("[fe] opening pause menu (frame %u)\n", ctx->frame_count);
        if (ctx->pending_action == 0 && (!ctx->test_mode || ctx->open_menu_at != 0))
            run_pause_menu(ctx);
    }

    autosave_by_time(ctx, dt_ms);

    stop_at_frames_limit(ctx);

    fe_toast_write_notices(ctx);
    fe_trace("draw");
    if (present) draw(ctx);

    if (ctx->pending_action == 0) return 0;
    const int32_t a = ctx->pending_action;
    if ((a == FE_ACTION_RESTART || a == FE_ACTION_MENU || a == FE_ACTION_QUIT) &&
        ctx->feat_save_states && fe_input_log_frames() > AUTOSAVE_MIN_FRAMES)
        fe_state_write(game_id(ctx), FE_STATE_SLOT_AUTOSAVE, &ctx->frame, ctx->adapter);
    return 1;
}

}  // namespace

int32_t fe_frame_end(void* user_data, const FrameDesc* desc) {
    FeContext* ctx = static_cast<FeContext*>(user_data);
    const int32_t r = frame_end(ctx, desc);
    // The adapter's picture is not held past its frame end; its size and rate stay.
    if (ctx->frame.pixels && ctx->frame.pixels != ctx->frame_buf) ctx->frame.pixels = nullptr;
    return r;
}
