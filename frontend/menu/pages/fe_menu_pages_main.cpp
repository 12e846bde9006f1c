// The first pages of both menus: MAIN MENU before a game, PAUSED over a running game,
// and the CONFIRM question.
#include <cstdio>

#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"

// Builds the page from the current state of fe_ui and its context. Without a ROM that checks out,
// the rows that start, continue or load a game stay visible but disabled, while the settings rows
// remain usable.
void fe_page_main(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    // fe_menu_newest_slot reads the slot times straight from fe_ui and does not load them itself,
    // so they have to be loaded before the Continue row is worked out.
    if (!fe_ui.slots_loaded) fe_menu_load_slots();
    const bool rom_ok = ctx->rom_ok != 0;

    MenuItem* start = fe_menu_add_action(page, ACT_START, "Start Game", rom_ok ? nullptr : "ROM needed");
    if (start) {
        start->disabled = !rom_ok;
        fe_page_hint(start, rom_ok ? "Begin a new game from power-on."
                                   : "Select a valid ROM set first (Game / ROM).");
    }
    if (ctx->feat_save_states) {
        // The newest slot is -1 when no slot has a save time; the text then stays "no saves yet".
        const int32_t newest = fe_menu_newest_slot();
        char value[96] = "no saves yet";
        if (newest >= 0) {
            char name[32], when[48];
            fe_menu_slot_name(newest, name, sizeof name);
            fe_menu_save_time_text(fe_ui.slot_time[newest], when, sizeof when);
            // The longest result fits: 31 characters of name, 2 spaces and 47 of time make 80,
            // below the 96 of value.
            std::snprintf(value, sizeof value, "%s  %s", name, when);
        }
        MenuItem* cont = fe_menu_add_action(page, ACT_CONTINUE, "Continue Game", value);
        if (cont) {
            // arg carries the slot to continue from. It is -1 when there is no save, and the next
            // line disables the row in just that case.
            cont->arg = newest;
            cont->disabled = newest < 0 || !rom_ok;
            fe_page_hint(cont, "Resume the most recent save state (rebuilt by replaying your inputs).");
        }
        MenuItem* load = fe_menu_add_action(page, ACT_LOAD_PAGE, "Load Game", nullptr);
        if (load) load->disabled = !rom_ok;
    }
    fe_menu_add_action(page, ACT_GAME_ROM_PAGE, "Game / ROM", rom_ok ? "Ready" : "Not set");
    fe_menu_add_action(page, ACT_GAME_SETTINGS_PAGE, "Game Settings", nullptr);
    fe_menu_add_action(page, ACT_DISPLAY_PAGE, "Display Settings", nullptr);
    fe_menu_add_action(page, ACT_AUDIO_PAGE, "Audio Settings", nullptr);
    fe_menu_add_action(page, ACT_CONTROLLER_PAGE, "Controller Settings", nullptr);
    fe_menu_add_action(page, ACT_EXTRAS_PAGE, "Extras", nullptr);
    fe_menu_add_action(page, ACT_ABOUT_PAGE, "About", nullptr);
    fe_menu_add_action(page, ACT_EXIT, "Exit Game", nullptr);
}

// Rows depend on what the running game offers: restart is a bit in caps, while save states and
// gadgets are separate feature flags. Save and load appear together or not at all.
void fe_page_pause(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    fe_menu_add_action(page, ACT_RESUME, "Resume Game", nullptr);
    if (ctx->caps & FE_CAP_RESTART) fe_menu_add_action(page, ACT_RESTART, "Restart Game", nullptr);
    if (ctx->feat_save_states) {
        fe_menu_add_action(page, ACT_SAVE_PAGE, "Save State", nullptr);
        fe_menu_add_action(page, ACT_LOAD_PAGE, "Load State", nullptr);
    }
    fe_menu_add_action(page, ACT_DISPLAY_PAGE, "Display Settings", nullptr);
    fe_menu_add_action(page, ACT_AUDIO_PAGE, "Audio Settings", nullptr);
    fe_menu_add_action(page, ACT_CONTROLLER_PAGE, "Controller Configuration", nullptr);
    if (ctx->feat_gadgets) fe_menu_add_action(page, ACT_GADGETS_PAGE, "Gadgets", nullptr);
    fe_menu_add_action(page, ACT_SCREENSHOT, "Take Screenshot", nullptr);
    fe_menu_add_action(page, ACT_TO_MAIN, "Return to Main Menu", nullptr);
    fe_menu_add_action(page, ACT_EXIT, "Exit Game", nullptr);
}

// The question is read from fe_ui.confirm_text while the page is built, so whoever opens this page
// has to set the text first.
void fe_page_confirm(MenuPage* page) {
    fe_menu_add_info(page, fe_ui.confirm_text, nullptr);
    fe_menu_add_action(page, ACT_CONFIRM_YES, "Yes", nullptr);
    fe_menu_add_action(page, ACT_CONFIRM_NO, "No", nullptr);
}
