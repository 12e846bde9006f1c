// Stand-in menus until the menu system exists: the start menu only quits, and the
// pause menu resumes the game, or leaves it when a test script (FE_UI_SCRIPT) drives
// the program, as the real menu does once its script has run out. Replaced whole by the
// menu system.
#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_menu.h"
#include "fe_menu_model.h"

namespace {

FeContext* menu_ctx;

}  // namespace

void fe_ui_init(FeContext* ctx) {
    menu_ctx = ctx;
    fe_menu_state_reset(ctx);
}

int32_t fe_start_menu(FeContext* ctx, int32_t*) {
    fe_settings_save_all(ctx);
    return MENU_QUIT;
}

int32_t fe_pause_menu(FeContext* ctx, int32_t*) {
    fe_settings_save_all(ctx);
    return ctx->ui_script ? MENU_EXIT_GAME : MENU_RESUME;
}

void fe_menu_slots_stale() { fe_ui.slots_loaded = 0; }
