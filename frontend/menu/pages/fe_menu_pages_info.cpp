// The information pages: EXTRAS, ABOUT and STATISTICS.
#include <cstdio>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_input.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"
#include "fe_version.h"

// Lists actions and read-only facts about the game, the frontend and the running audio. The values
// are read while a page is being built, so a row shows the state of that moment until the page is
// built again. Extras and About stay empty without a context, while Statistics does not use one.
void fe_page_extras(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    // Present only in a game, which moves the rows below it down by one: find rows by their
    // action, not by position.
    if (ctx->in_game) fe_menu_add_action(page, ACT_SCREENSHOT, "Take screenshot (F12)", nullptr);
    fe_menu_add_action(page, ACT_SCREENSHOT_FOLDER, "Screenshot folder", nullptr);
    fe_menu_add_action(page, ACT_STATISTICS_PAGE, "Statistics", nullptr);
    fe_menu_add_action(page, ACT_RESET_SETTINGS, "Reset settings for this game", nullptr);
}

void fe_page_about(MenuPage* page) {
    const FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    const GameProfile* profile = fe_page_profile(ctx);
    // Game and Platform keep their rows without a profile, with empty values, while publisher and
    // year are left out when there is nothing to show.
    fe_menu_add_info(page, "Game", profile ? profile->title : "");
    if (profile && profile->publisher[0]) fe_menu_add_info(page, "Original publisher", profile->publisher);
    if (profile && profile->year[0]) fe_menu_add_info(page, "Year", profile->year);
    fe_menu_add_info(page, "Platform", profile ? profile->platform : "");
    fe_menu_add_info(page, "Runtime", ctx->adapter ? ctx->adapter->description : "none");
    char frontend[64];
    std::snprintf(frontend, sizeof frontend, "Holvane Recompilation Frontend %s", fe_version());
    fe_menu_add_info(page, "Frontend", frontend);
    fe_menu_add_info(page, "Fonts", "Rajdhani, Press Start 2P (SIL Open Font License)");
    fe_menu_add_info(page, "Libraries", "SDL2, stb, cJSON (zlib / public domain / MIT)");
}

void fe_page_statistics(MenuPage* page) {
    char value[96];
    // The same buffer is refilled for each figure below, which works only as long as
    // fe_menu_add_info copies the text into the row.
    std::snprintf(value, sizeof value, "%u of %u", fe_audio_underruns(), fe_audio_callbacks());
    fe_menu_add_info(page, "Audio underruns / callbacks", value);
    std::snprintf(value, sizeof value, "%.1f ms", fe_audio_buffered_ms());
    fe_menu_add_info(page, "Audio buffered", value);
    std::snprintf(value, sizeof value, "%d", fe_controller_count());
    fe_menu_add_info(page, "Game controllers", value);
    fe_menu_add_info(page, "Config folder", fe_config_dir());
    fe_menu_add_info(page, "Data folder (saves, screenshots)", fe_data_dir());
}
