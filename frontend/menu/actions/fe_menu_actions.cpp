// Activating a menu item: results for the play loop, pages pushed, binding capture and
// gadget placement started, ROM choices, the browser, the confirmation question.
#include <cstdio>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_display.h"
#include "fe_file_browser.h"
#include "fe_game_select.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "fe_menu_model.h"
#include "fe_rom_search_text.h"
#include "fe_romcheck.h"
#include "fe_screenshot_file.h"
#include "fe_strings.h"
#include "fe_theme.h"
#include "fe_toast.h"
#include "fe_window.h"

namespace {

// Carries out the action code of an activated menu row. fe_menu_action first deals with disabled
// rows and hands toggles, choices and sliders to fe_menu_adjust; then it switches on the action,
// with unlisted codes going to push_for. Game-flow actions only leave a result in fe_ui. Actions
// that need a second step also park their state there, such as the confirm_action that confirm_yes
// reads after the confirm page is answered. Handlers that leave a page pop it before rebuilding,
// so that the rebuild works on the page underneath.
const GameProfile* current_profile(const FeContext* ctx) {
    return ctx->profile_count > 0 ? &ctx->profiles[ctx->current] : nullptr;
}

// The ROM check needs a profile; without one it checks against no file list.
const GameProfile* check_profile(const FeContext* ctx) {
    static const GameProfile none{};
    const GameProfile* p = current_profile(ctx);
    return p ? p : &none;
}

// Has to follow each change of rom_path: rom_ok and rom_status describe the path as it was at the
// last check.
void recheck_rom(FeContext* ctx) {
    ctx->rom_ok = fe_rom_check(check_profile(ctx), ctx->settings.rom_path, ctx->rom_status,
                               sizeof ctx->rom_status);
}

// Moves to the next game that has an adapter. Only -1 goes backwards, so the 0 that OK sends goes
// forwards.
void cycle_game(FeContext* ctx, int32_t direction) {
    const int32_t n = ctx->profile_count;
    if (n <= 0) return;
    const int32_t step = direction == -1 ? -1 : 1;
    int32_t i = ctx->current;
    for (int32_t k = 0; k < n; ++k) {
        // Adding n keeps the index from going negative: with 3 games, stepping back from 0 gives
        // (-1 + 3) % 3 = 2.
        i = ((i + step) % n + n) % n;
        if (ctx->adapters[i]) break;
    }
    // After n steps without finding another adapter, i is back at the current game and nothing
    // changes.
    if (i == ctx->current || !ctx->adapters[i]) return;
    fe_select_game(ctx, i);
    if (ctx->display) fe_display_drop_crt(ctx->display);
    fe_menu_rebuild();
}

void show_folder(const char* path) {
    fe_browser_list(path);
    fe_menu_rebuild();
    // The old selection belonged to the previous folder's rows, so it goes back to the first one.
    if (MenuPage* top = fe_menu_top()) top->selected = 0;
}

void browser_entry(FeContext* ctx, const MenuItem* item) {
    if (item->arg < 0 || item->arg >= fe_ui.browser_count) return;
    const BrowserEntry& e = fe_ui.browser_entries[item->arg];
    char path[900];
    std::snprintf(path, sizeof path, "%s/%s", fe_ui.browser_dir, e.name);
    if (e.is_dir) {
        show_folder(path);
        return;
    }
    // In image mode the chosen file becomes the wall picture, and the wall setting is switched on
    // with it.
    if (fe_ui.browser_images) {
        fe_copy_cut(ctx->settings.wall_path, sizeof ctx->settings.wall_path, path);
        ctx->settings.wall = 1;
        fe_menu_save_settings();
        fe_menu_pop();
        fe_menu_rebuild();
        return;
    }
    char message[FE_ROM_STATUS_CAP];
    // The candidate is checked before it is stored, with the message in a local buffer. A rejected
    // file therefore leaves rom_path, rom_ok and rom_status untouched, and the browser stays open
    // for another choice.
    if (!fe_rom_check(check_profile(ctx), path, message, sizeof message)) {
        fe_toast(ctx, "Not a valid ROM set: %s", message);
        return;
    }
    fe_copy_cut(ctx->settings.rom_path, sizeof ctx->settings.rom_path, path);
    recheck_rom(ctx);
    fe_menu_save_settings();
    fe_menu_pop();
    fe_toast(ctx, "ROM selected");
    fe_menu_rebuild();
}

// The search only knows the profile's names: the player is told which, and where it
// looked (all of it on standard error, as much as fits in the toast).
void scan_failed(FeContext* ctx) {
    const GameProfile* profile = check_profile(ctx);
    // places has room for every search folder at its full length plus two characters each. Both
    // buffers are static and are overwritten by the next call.
    static char names[400], places[FE_ROM_SEARCH_FOLDERS * (FE_ROM_FOLDER_CAP + 2)];
    fe_rom_search_names(profile, names, sizeof names);
    fe_rom_search_places(ctx, 0, places, sizeof places);
    std::fprintf(stderr, "ROM search: no valid %s in %s\n", names, places);
    // Reuses the buffer for the toast's version, so the full list must already have been printed.
    fe_rom_search_places(ctx, 1, places, sizeof places);
    fe_toast(ctx, "No valid ROM found: looked for %s in %s", names, places);
}

void confirm_yes(FeContext* ctx) {
    // The confirm page goes first, so the rebuilds below refresh the page that asked the question.
    fe_menu_pop();
    if (fe_ui.confirm_action == ACT_DELETE_STATE) {
        fe_menu_delete_state(fe_ui.confirm_arg);
        return;
    }
    if (fe_ui.confirm_action == ACT_CLEAR_ROM) {
        ctx->settings.rom_path[0] = 0;
        recheck_rom(ctx);
        fe_menu_save_settings();
        fe_toast(ctx, "ROM selection cleared");
        fe_menu_rebuild();
        return;
    }
    if (fe_ui.confirm_action != ACT_RESET_SETTINGS) return;
    const GameProfile* profile = current_profile(ctx);
    if (!profile) return;
    // The ROM path outlives the reset: it is copied out before the defaults are written over the
    // settings and put back afterwards.
    char rom[sizeof ctx->settings.rom_path];
    fe_copy_cut(rom, sizeof rom, ctx->settings.rom_path);
    fe_settings_defaults(&ctx->settings, profile);
    fe_copy_cut(ctx->settings.rom_path, sizeof ctx->settings.rom_path, rom);
    // From here the new values are handed to the parts that use them: input, audio, theme and
    // window. Writing the settings alone would not reach these.
    fe_input_set_source(profile, &ctx->settings.input);
    fe_audio_apply_settings(&ctx->settings.audio);
    fe_theme_load(&ctx->theme, ctx->settings.theme[0] ? ctx->settings.theme : profile->theme);
    ctx->settings.fullscreen = 0;
    fe_window_set_fullscreen(ctx->window, 0);
    fe_menu_save_settings();
    fe_toast(ctx, "Settings reset");
    fe_menu_rebuild();
}

// Maps page actions to page types. An action that is not in the table does nothing, and only the
// gadget page receives the row's argument; the others get 0.
void push_for(int32_t action, int32_t arg) {
    static const int32_t PAGES[][2] = {
        {ACT_LOAD_PAGE, PAGE_LOAD_STATE},         {ACT_SAVE_PAGE, PAGE_SAVE_STATE},
        {ACT_GAME_ROM_PAGE, PAGE_GAME_ROM},       {ACT_GAME_SETTINGS_PAGE, PAGE_GAME_SETTINGS},
        {ACT_DISPLAY_PAGE, PAGE_DISPLAY},         {ACT_CRT_PAGE, PAGE_CRT},
        {ACT_AUDIO_PAGE, PAGE_AUDIO},             {ACT_CONTROLLER_PAGE, PAGE_CONTROLLER},
        {ACT_GADGETS_PAGE, PAGE_GADGETS},         {ACT_EXTRAS_PAGE, PAGE_EXTRAS},
        {ACT_ABOUT_PAGE, PAGE_ABOUT},             {ACT_STATISTICS_PAGE, PAGE_STATISTICS},
        {ACT_GADGET_PAGE, PAGE_GADGET},
    };
    for (const auto& p : PAGES)
        if (p[0] == action) fe_menu_push(p[1], action == ACT_GADGET_PAGE ? arg : 0);
}

}  // namespace

void fe_menu_save_settings() {
    // Without a profile nothing is written, so callers need not test for one.
    if (fe_ui.ctx && fe_ui.ctx->profile_count > 0) fe_settings_save_all(fe_ui.ctx);
}

void fe_menu_rebuild() {
    if (MenuPage* top = fe_menu_top()) fe_menu_build(top);
}

// direction is 0 when the row is activated with OK, and -1 or 1 when Left or Right is passed on
// from fe_menu_command.
void fe_menu_action(MenuItem* item, int32_t direction) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    if (item->disabled) {
        fe_toast(ctx, "%s", item->hint[0] ? item->hint : "Not available");
        return;
    }
    // OK counts as one step forward, so it flips a toggle and moves a choice to its next value.
    if (item->kind == ITEM_TOGGLE || item->kind == ITEM_CHOICE) {
        fe_menu_adjust(item, direction == 0 ? 1 : direction);
        return;
    }
    // A slider has no natural step for OK, so direction 0 leaves it alone.
    if (item->kind == ITEM_SLIDER) {
        if (direction != 0) fe_menu_adjust(item, direction);
        return;
    }
    const GameProfile* profile = current_profile(ctx);
    MenuPage* top = fe_menu_top();
    switch (item->action) {
    case ACT_START: fe_ui.result = MENU_PLAY; break;
    case ACT_CONTINUE:
    case ACT_LOAD_SLOT:
        fe_ui.result = MENU_PLAY_SLOT;
        fe_ui.result_slot = item->arg;
        break;
    case ACT_SAVE_SLOT:
        fe_ui.result = MENU_SAVE_SLOT;
        fe_ui.result_slot = item->arg;
        break;
    case ACT_EXIT: fe_ui.result = fe_ui.pause_mode ? MENU_EXIT_GAME : MENU_QUIT; break;
    case ACT_RESUME: fe_ui.result = MENU_RESUME; break;
    case ACT_RESTART: fe_ui.result = MENU_RESTART; break;
    case ACT_TO_MAIN: fe_ui.result = MENU_TO_MAIN; break;
    case ACT_BIND: {
        const int32_t c = item->arg;
        if (c < 0 || c >= FE_MAX_CONTROLS) break;
        // Column 2 is the controller column. A control with any of its low four bits set is a
        // direction and is refused there, but its two key columns can still be rebound.
        if (fe_ui.binding_column == 2 && profile && c < profile->control_count &&
            (profile->controls[c].bits & 0xF)) {
            fe_toast(ctx, "Directions always use the D-pad / left stick");
            break;
        }
        fe_ui.rebind_control = c;
        fe_ui.rebind_column = fe_ui.binding_column;
        // Both halves are needed: the flag makes fe_menu_capture_poll look for a result, and the
        // call below makes the input module start capturing one.
        fe_ui.rebinding = 1;
        fe_input_capture_begin();
        break;
    }
    case ACT_BIND_MENU_BUTTON:
        // -1 stands for the menu button, which is no profile control; column 2 matches because it
        // takes a controller button.
        fe_ui.rebind_control = -1;
        fe_ui.rebind_column = 2;
        fe_ui.rebinding = 1;
        fe_input_capture_begin();
        break;
    case ACT_RESET_BINDINGS:
        // Applies the stored preset again, which replaces the keys as well as the buttons. The
        // dead zone and the menu button are not touched.
        if (profile) fe_input_apply_preset(profile, &ctx->settings.input, ctx->settings.input.preset);
        fe_toast(ctx, "Bindings reset");
        fe_menu_save_settings();
        fe_menu_rebuild();
        break;
    case ACT_GADGET_MOVE:
        // Stored one higher, because 0 means that no gadget is being placed: gadget 0 becomes 1.
        if (top) fe_ui.placing_gadget = top->arg + 1;
        break;
    case ACT_GADGET_RESET: {
        if (!top || top->arg < 0 || top->arg >= FE_GADGET_COUNT) break;
        GadgetPlacement defaults[FE_GADGET_COUNT];
        fe_gadgets_defaults(defaults);
        GadgetPlacement& g = ctx->settings.gadgets[top->arg];
        // Only position and scale go back to their defaults; whether the gadget is on stays as the
        // player set it.
        g.x = defaults[top->arg].x;
        g.y = defaults[top->arg].y;
        g.scale = 1.0f;
        fe_menu_rebuild();
        break;
    }
    case ACT_BROWSE_ROM: fe_browser_open(0); break;
    case ACT_BROWSE_IMAGE: fe_browser_open(1); break;
    case ACT_SCAN_ROMS:
        if (fe_rom_search(ctx)) fe_toast(ctx, "Found: %s", ctx->settings.rom_path);
        else scan_failed(ctx);
        fe_menu_rebuild();
        break;
    case ACT_CLEAR_ROM:
        // The chosen path is forgotten at once and the row vanishes: it asks first.
        fe_copy_cut(fe_ui.confirm_text, sizeof fe_ui.confirm_text, "Clear the ROM selection?");
        fe_ui.confirm_action = ACT_CLEAR_ROM;
        fe_menu_push(PAGE_CONFIRM, 0);
        break;
    case ACT_CYCLE_GAME: cycle_game(ctx, direction); break;
    case ACT_FOLDER_UP: {
        char up[600];
        std::snprintf(up, sizeof up, "%s/..", fe_ui.browser_dir);
        show_folder(up);
        break;
    }
    case ACT_BROWSER_ENTRY: browser_entry(ctx, item); break;
    case ACT_USE_FOLDER: {
        char folder[sizeof fe_ui.browser_dir];
        fe_copy_cut(folder, sizeof folder, fe_ui.browser_dir);
        fe_copy_cut(ctx->settings.rom_path, sizeof ctx->settings.rom_path, folder);
        // The folder is kept even if the check fails; rom_ok and rom_status then carry the
        // outcome.
        recheck_rom(ctx);
        fe_menu_save_settings();
        fe_menu_pop();
        fe_toast(ctx, "ROM folder selected");
        fe_menu_rebuild();
        break;
    }
    case ACT_SCREENSHOT: fe_screenshot_action(ctx); break;
    case ACT_SCREENSHOT_FOLDER: fe_toast(ctx, "Screenshots: %s/screenshots", fe_data_dir()); break;
    case ACT_RESET_SETTINGS:
        fe_copy_cut(fe_ui.confirm_text, sizeof fe_ui.confirm_text, "Reset all settings for this game?");
        // Nothing is reset yet: confirm_yes acts on this code once the player agrees.
        fe_ui.confirm_action = ACT_RESET_SETTINGS;
        fe_menu_push(PAGE_CONFIRM, 0);
        break;
    case ACT_CONFIRM_YES: confirm_yes(ctx); break;
    case ACT_CONFIRM_NO: fe_menu_pop(); break;
    default: push_for(item->action, item->arg); break;
    }
}
