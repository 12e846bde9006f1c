// The menu system's entry points: setting it up once, the start menu before a game and
// the pause menu over a running one. Each empties the page stack, pushes its first
// page, runs the frame loop until a result is set and saves the settings.
#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_menu.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"

namespace {

int32_t run_menu(FeContext* ctx, int32_t* slot_out, int32_t pause_mode, int32_t first_page) {
    fe_ui.depth = 0;
    fe_ui.pause_mode = pause_mode;
    fe_ui.slots_loaded = 0;
    fe_ui.anim_progress = 1;
    fe_ui.ctx = ctx;
    fe_menu_push(first_page, 0);
    const int32_t result = fe_ui_frame();
    if (slot_out) *slot_out = fe_ui.result_slot;
    if (ctx->profile_count > 0) fe_settings_save_all(ctx);
    return result;
}

}  // namespace

void fe_ui_init(FeContext* ctx) {
    fe_menu_frame_reset();
    fe_menu_state_reset(ctx);
    fe_menu_pages_install();
}

int32_t fe_start_menu(FeContext* ctx, int32_t* slot_out) {
    return run_menu(ctx, slot_out, 0, PAGE_MAIN);
}

int32_t fe_pause_menu(FeContext* ctx, int32_t* slot_out) {
    return run_menu(ctx, slot_out, 1, PAGE_PAUSE);
}

void fe_menu_slots_stale() { fe_ui.slots_loaded = 0; }
