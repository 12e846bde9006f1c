// Window events and hot keys while a game runs.
#include <SDL.h>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_host.h"
#include "fe_input.h"
#include "fe_screenshot_file.h"
#include "fe_state_file.h"
#include "fe_toast.h"
#include "fe_trace.h"
#include "fe_window.h"

namespace {

// Focus lost this early is the window still settling, not the user leaving.
constexpr uint32_t FOCUS_PAUSE_MIN_FRAMES = 120;

// A loss counts only after a gain was seen, so a window that never had focus cannot bring up the
// menu. The flag is cleared on each loss, whether or not it led to a pause.
void window_event(FeContext* ctx, const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        ctx->had_focus = 1;
    } else if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        fe_tracef("[fe] focus lost event (had_focus=%d, frame %u)\n", ctx->had_focus,
                  ctx->frame_count);
        // The comparison is strict: a loss at frame 120 is still ignored, and 121 is the first
        // frame that can pause.
        if (ctx->had_focus && ctx->settings.pause_on_focus_loss && !ctx->test_mode &&
            ctx->frame_count > FOCUS_PAUSE_MIN_FRAMES)
            ctx->menu_request = 1;
        ctx->had_focus = 0;
    }
}

void hot_key(FeContext* ctx, SDL_Scancode key) {
    const char* game_id = ctx->profiles[ctx->current].game_id;
    switch (key) {
        case SDL_SCANCODE_F5:
            if (!ctx->feat_save_states) break;
            if (!fe_state_write(game_id, FE_STATE_SLOT_QUICK, &ctx->frame, ctx->adapter))
                fe_toast(ctx, "Saving failed");
            else if (fe_state_kept_name()[0])
                fe_toast(ctx, "Quick save written; the unreadable old one was kept as %s", fe_state_kept_name());
            else
                fe_toast(ctx, "Quick save written");
            break;
        case SDL_SCANCODE_F7:
            if (ctx->feat_save_states) {
                // Loading is only recorded here, while F5 writes its state at once inside the
                // event loop.
                ctx->pending_action = FE_ACTION_LOAD_SLOT;
                ctx->pending_slot = FE_STATE_SLOT_QUICK;
            }
            break;
        case SDL_SCANCODE_F11:
            ctx->settings.fullscreen = !ctx->settings.fullscreen;
            fe_window_set_fullscreen(ctx->window, ctx->settings.fullscreen);
            break;
        case SDL_SCANCODE_F12: {
            // A result that is neither written nor failed shows no message.
            const int r = fe_screenshot_take(ctx, nullptr, 0);
            if (r == FE_SHOT_WRITTEN)
                fe_toast(ctx, "Screenshot saved");
            else if (r == FE_SHOT_FAILED)
                fe_toast(ctx, "Screenshot failed");
            break;
        }
        default: break;
    }
}

}  // namespace

void fe_pump_events(FeContext* ctx) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            ctx->pending_action = FE_ACTION_QUIT;
            // Input and audio never see the quit event, but the loop goes on, so events queued
            // behind it are still handled.
            continue;
        }
        fe_input_event(&e);
        fe_audio_event(&e);
        if (e.type == SDL_WINDOWEVENT) window_event(ctx, e.window);
        // Auto-repeat is left out because holding F11 would otherwise flip full screen again and
        // again. Input has already been given the key by now, hot key or not.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) hot_key(ctx, e.key.keysym.scancode);
    }
}
