// The menu frame loop: one pass per displayed frame handles the window's events, the
// controller navigation, the end of a binding capture, the queued UI commands and the
// test script, then draws and presents the menu screen, until a result is set.
#include <SDL.h>

#include <cstring>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_display.h"
#include "fe_display_math.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_screenshot_file.h"
#include "fe_shots.h"
#include "fe_toast.h"

MenuFrameState fe_menu_frame;

namespace {

// Without vsync the menu would spin; with it the present paces the loop.
constexpr Uint32 IDLE_DELAY_MS = 6;

int32_t quit_result() { return fe_ui.pause_mode ? MENU_EXIT_GAME : MENU_QUIT; }

bool closes_window(const SDL_Event& e) {
    return e.type == SDL_QUIT ||
           (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE);
}

void enter(FeContext* ctx) {
    fe_ui.result = 0;
    fe_ui.result_slot = 0;
    fe_ui.placing_gadget = 0;
    fe_ui.rebinding = 0;
    fe_input_suppress(1);
    while (fe_ui_command_pop()) {}
    if (ctx->ui_script) fe_menu_script_begin(ctx->ui_script);
    fe_menu_frame.last_ticks = SDL_GetTicks();
}

void leave() {
    // A capture still waiting would swallow the game's next key.
    if (fe_input_rebinding_active()) fe_input_capture_cancel();
    fe_ui.rebinding = 0;
    // The Esc or menu button that worked inside the menu must not open the pause menu
    // again at the game's next frame.
    fe_input_menu_requested();
    if (fe_ui.pause_mode) fe_input_suppress(0);
}

void update_time(FeContext* ctx, double* seconds) {
    const Uint32 ticks = SDL_GetTicks();
    *seconds = static_cast<double>(ticks - fe_menu_frame.last_ticks) / 1000.0;
    fe_menu_frame.last_ticks = ticks;
    fe_menu_frame.ui_now = ticks / 1000.0;
    ctx->now = fe_menu_frame.ui_now;
    int32_t w = FE_LOGICAL_W, h = fe_logical_height(0, 0);
    if (ctx->display) fe_display_logical_size(ctx->display, &w, &h);
    fe_menu_frame.logical_w = w;
    fe_menu_frame.logical_h = h;
}

// Every pending event; false when the window was closed.
bool handle_events(FeContext* ctx) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        fe_input_event(&e);
        fe_audio_event(&e);
        if (closes_window(e)) {
            fe_ui.result = quit_result();
            return false;
        }
        switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL: fe_menu_mouse_event(&e); break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat && fe_ui.pause_mode &&
                ctx->in_game)
                fe_screenshot_action(ctx);
            break;
        default: break;
        }
    }
    return true;
}

// The queued commands, none of them while a capture waits for its key; false once one
// of them set a result.
bool run_commands() {
    while (int32_t c = fe_ui_command_pop()) {
        if (fe_ui.rebinding) continue;
        fe_menu_command(c);
        if (fe_ui.result) return false;
    }
    return true;
}

// The band of the top page's list panel, which a toast must leave readable.
void draw_toast(FeContext* ctx) {
    const MenuPage* page = fe_menu_top();
    if (!page || page->count <= 0 || fe_ui.placing_gadget) {
        fe_toast_draw(ctx);
        return;
    }
    const MenuLayout l = fe_menu_layout(page->type);
    const int32_t rows = page->count < l.rows ? page->count : l.rows;
    fe_toast_draw_clear_of(ctx, l.top - 8, l.top + static_cast<float>(rows) * l.row_h + 8);
}

void draw_and_present(FeContext* ctx, MenuTransition transition) {
    fe_menu_draw(ctx, transition);
    draw_toast(ctx);
    if (fe_menu_frame.shot_pending) {
        fe_render_shot(fe_menu_frame.shot_name);
        fe_menu_frame.shot_pending = 0;
    }
    if (ctx->renderer) SDL_RenderPresent(ctx->renderer);
}

}  // namespace

void fe_menu_frame_reset() {
    if (fe_menu_frame.art_texture) SDL_DestroyTexture(fe_menu_frame.art_texture);
    std::memset(&fe_menu_frame, 0, sizeof fe_menu_frame);
}

int32_t fe_ui_frame() {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return MENU_QUIT;
    enter(ctx);
    for (;;) {
        double seconds = 0;
        update_time(ctx, &seconds);
        if (!handle_events(ctx) || fe_ui.result) break;
        fe_nav_poll();
        if (fe_ui.rebinding) fe_menu_capture_poll();
        if (!run_commands()) break;
        fe_menu_script_step();
        fe_toast_write_notices(ctx);
        draw_and_present(ctx, fe_menu_transition_step(seconds));
        // A test run never waits in a menu once its script is used up.
        if (ctx->test_mode && !fe_ui.result && fe_menu_script_done()) fe_ui.result = quit_result();
        if (!ctx->settings.vsync) SDL_Delay(IDLE_DELAY_MS);
    }
    leave();
    return fe_ui.result;
}
