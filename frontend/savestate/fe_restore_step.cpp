#include "fe_restore_step.h"

#include <SDL.h>

#include <cstdio>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_replay.h"
#include "fe_savestate_hooks.h"
#include "fe_trace.h"

namespace {

uint32_t last_progress_tick;
uint64_t (*clock_now)() = SDL_GetPerformanceCounter;

// The game's frame rate, rounded as the restore report states it.
constexpr double REAL_TIME_FPS = 57.55;

void toast(FeContext* ctx, const char* text) {
    if (const auto fn = fe_savestate_hooks()->toast) fn(ctx, text);
}

void finish_replay(FeContext* ctx) {
    const AdapterDescriptor* adapter = ctx->adapter;
    uint64_t got = adapter && adapter->state_hash ? adapter->state_hash() : 0;
    uint64_t expected = fe_replay_expected_hash();
    fe_replay_end();
    ctx->restoring = 0;
    fe_audio_flush();
    if (got != 0 && expected != 0 && got != expected) {
        toast(ctx, "State restored, but verification FAILED (not deterministic)");
        std::fprintf(stderr, "state verification FAILED: got %016llx expected %016llx\n",
                     static_cast<unsigned long long>(got), static_cast<unsigned long long>(expected));
        ctx->exit_code = 2;
    } else {
        toast(ctx, "State restored");
        const uint64_t now = clock_now();
        const double tick_ms = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        const double ms = static_cast<double>(now - ctx->restore_start) * tick_ms;
        const uint32_t frames = fe_input_log_frames();
        // The whole load: every frame over the time since the restore began, the ROM-set
        // load and the progress screens included.
        const double rate = ms > 0 ? frames * 1000.0 / ms : frames * 1000.0;
        // A hash of 0 on either side (a state saved without one, an adapter without
        // one) means nothing was compared: that is never called verified.
        if (got != 0 && expected != 0)
            std::fprintf(stderr,
                         "state restored and verified (hash %016llx, frame input %u) in %.0f ms "
                         "(%.0f frames/s, %.1fx real time)\n",
                         static_cast<unsigned long long>(got), frames, ms, rate, rate / REAL_TIME_FPS);
        else
            std::fprintf(stderr,
                         "state restored without verification (no hash to compare; frame input %u) "
                         "in %.0f ms (%.0f frames/s, %.1fx real time)\n",
                         frames, ms, rate, rate / REAL_TIME_FPS);
        // The speed of the replay itself, for the developer: the frames emulated after
        // its first frame end (before it lie the ROM-set load and the boot's first frame)
        // over the time they took, the progress screens drawn in between left out.
        const uint32_t timed = ctx->restore_frame_ends > 0 ? ctx->restore_frame_ends - 1 : 0;
        const uint64_t span = now - ctx->restore_replay_start;
        const double replay_ms =
            static_cast<double>(span > ctx->restore_progress_ticks ? span - ctx->restore_progress_ticks : 0) *
            tick_ms;
        const double replay_rate = replay_ms > 0 ? timed * 1000.0 / replay_ms : 0.0;
        fe_tracef("[fe] replay %.0f ms (%.0f frames/s, %.1fx real time)\n", replay_ms, replay_rate,
                  replay_rate / REAL_TIME_FPS);
    }
    // The first normal frame does not count the replay's time.
    ctx->last_frame_tick = SDL_GetPerformanceCounter();
}

void show_progress(FeContext* ctx) {
    const SaveStateHooks* hooks = fe_savestate_hooks();
    if (hooks->pump_events) hooks->pump_events(ctx);
    fe_nav_poll();
    if (hooks->draw_restore_progress)
        hooks->draw_restore_progress(ctx, fe_input_log_frames(), ctx->restore_frames);
    while (int32_t c = fe_ui_command_pop())
        if (c == UI_BACK || c == UI_MENU) ctx->restore_cancel = 1;
    if (ctx->restore_cancel) {
        ctx->pending_action = FE_ACTION_MENU;
        ctx->restoring = 0;
        fe_replay_end();
    }
}

}  // namespace

void fe_restore_set_progress_tick(uint32_t ticks) { last_progress_tick = ticks; }
void fe_restore_set_clock(uint64_t (*now)()) { clock_now = now ? now : SDL_GetPerformanceCounter; }

int fe_restore_step_at(FeContext* ctx, uint32_t ticks) {
    if (ctx->restore_frame_ends++ == 0) {
        ctx->restore_replay_start = clock_now();
        ctx->restore_progress_ticks = 0;
    }
    if (fe_replay_active() && fe_input_log_frames() >= ctx->restore_frames) {
        finish_replay(ctx);
    } else if (static_cast<uint32_t>(ticks - last_progress_tick) > FE_RESTORE_PROGRESS_MS) {
        last_progress_tick = ticks;
        const uint64_t before = clock_now();
        show_progress(ctx);
        ctx->restore_progress_ticks += clock_now() - before;
    }
    return ctx->pending_action != 0;
}

int fe_restore_step(FeContext* ctx) { return fe_restore_step_at(ctx, SDL_GetTicks()); }
