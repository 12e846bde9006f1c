// The page stack: pushing a new page, popping back to the one below.
#include <cstring>

#include "fe_context.h"
#include "fe_game_select.h"
#include "fe_menu_model.h"

void fe_menu_push(int32_t type, int32_t arg) {
    if (fe_ui.depth >= FE_MENU_MAX_DEPTH) return;
    MenuPage* page = &fe_ui.pages[fe_ui.depth++];
    std::memset(page, 0, sizeof *page);
    page->type = type;
    page->arg = arg;
    fe_menu_build(page);
    // Without a usable ROM set the one useful thing on the main page is choosing one.
    if (type == PAGE_MAIN && fe_ui.ctx && !fe_ui.ctx->rom_ok)
        for (int32_t i = 0; i < page->count; ++i)
            if (page->items[i].action == ACT_GAME_ROM_PAGE) {
                page->selected = i;
                break;
            }
    // A load page that opened on an empty autosave would answer Enter with "Not
    // available": it opens on the first state that can be loaded, if any.
    if (type == PAGE_LOAD_STATE)
        for (int32_t i = 0; i < page->count; ++i)
            if (page->items[i].kind != ITEM_INFO && !page->items[i].disabled) {
                page->selected = i;
                break;
            }
    page->cursor = static_cast<float>(page->selected);
    fe_ui.anim_progress = 0;
    fe_ui.anim_dir = 1;
}

void fe_menu_pop() {
    if (fe_ui.depth <= 1) return;
    fe_ui.depth -= 1;
    fe_ui.anim_progress = 0;
    fe_ui.anim_dir = -1;
    fe_menu_build(fe_menu_top());
    if (fe_ui.ctx && fe_ui.ctx->profile_count > 0) fe_settings_save_all(fe_ui.ctx);
}
