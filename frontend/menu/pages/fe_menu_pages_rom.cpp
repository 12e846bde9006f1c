// The ROM pages: GAME / ROM with the game chooser and the ROM set's state, and the file
// browser's page (CHOOSE ROM or CHOOSE IMAGE).
#include <cstdio>
#include <cstring>

#include "fe_context.h"
#include "fe_file_browser.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"
#include "fe_romcheck.h"

namespace {

// Rows of the browser page in all: ".." and "Use this folder" included.
constexpr int32_t BROWSER_ROWS = 54;

int32_t usable_profiles(const FeContext* ctx) {
    int32_t n = 0;
    for (int32_t i = 0; i < ctx->profile_count && i < FE_MAX_PROFILES; ++i) n += ctx->adapters[i] != nullptr;
    return n;
}

}  // namespace

void fe_page_game_rom(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    const GameProfile* profile = fe_page_profile(ctx);
    const char* title = profile ? profile->title : "";
    char value[sizeof profile->title + 8];  // cut to the item's capacity when added
    if (usable_profiles(ctx) > 1) {
        std::snprintf(value, sizeof value, "< %s >", title);
        MenuItem* game = fe_menu_add_action(page, ACT_CYCLE_GAME, "Game", value);
        if (game) game->arg = 1;
    }
    fe_menu_add_info(page, "Selected game", title);
    const char* rom = ctx->settings.rom_path;
    fe_menu_add_info(page, "ROM location", rom[0] ? rom : "(none)");
    fe_menu_add_info(page, "Status", ctx->rom_status[0] ? ctx->rom_status : "-");
    if (profile && profile->file_count > 0) {
        std::snprintf(value, sizeof value, "%d files required (%s)", profile->file_count,
                      profile->archive_count > 0 ? profile->archives[0] : "folder");
        fe_menu_add_info(page, "Required", value);
    }
    fe_menu_add_action(page, ACT_BROWSE_ROM, "Browse for ROM file or folder...", nullptr);
    fe_menu_add_action(page, ACT_SCAN_ROMS, "Scan common folders", nullptr);
    if (rom[0]) fe_menu_add_action(page, ACT_CLEAR_ROM, "Clear ROM selection", nullptr);
}

void fe_page_browser(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    // The folder being shown, on the row that leaves it: its end when it is too long,
    // since the last folders of a path tell where one is; the whole path as its hint.
    MenuItem* up = fe_menu_add_action(page, ACT_FOLDER_UP, ".. (up one folder)", nullptr);
    if (up) {
        const size_t len = std::strlen(fe_ui.browser_dir), room = sizeof up->value - 1;
        if (len <= room) std::snprintf(up->value, sizeof up->value, "%s", fe_ui.browser_dir);
        else std::snprintf(up->value, sizeof up->value, "...%s", fe_ui.browser_dir + len - (room - 3));
        std::snprintf(up->hint, sizeof up->hint, "In %s", fe_ui.browser_dir);
    }
    const GameProfile* profile = fe_page_profile(ctx);
    if (!fe_ui.browser_images && profile) {
        char message[160];
        if (fe_rom_check(profile, fe_ui.browser_dir, message, sizeof message))
            fe_menu_add_action(page, ACT_USE_FOLDER, "Use this folder as the ROM", message);
    }
    for (int32_t i = 0; i < fe_ui.browser_count && i < FE_BROWSER_MAX_ENTRIES && page->count < BROWSER_ROWS; ++i) {
        const BrowserEntry& e = fe_ui.browser_entries[i];
        MenuItem* row = fe_menu_add_action(page, ACT_BROWSER_ENTRY, e.name, e.is_dir ? "folder" : nullptr);
        if (row) row->arg = i;
    }
}
