// Menu items and pages: the module state, appending items, and rebuilding a page with
// its selection kept on a selectable item.
#include "fe_menu_model.h"

#include <cstring>

#include "fe_strings.h"

MenuState fe_ui;
// Kept outside fe_ui, so fe_menu_state_reset does not clear the registered builders.
MenuPageBuilder fe_menu_builders[FE_MENU_PAGE_TYPES];

namespace {

// Indexed by MenuPageId, so the order must follow that enum; PAGE_BROWSER, 12, gives "CHOOSE ROM".
const char* const PAGE_TITLES[FE_MENU_PAGE_TYPES] = {
    "MAIN MENU",   "PAUSED", "GAME SETTINGS", "DISPLAY SETTINGS", "CRT EFFECTS",
    "AUDIO SETTINGS", "CONTROLLER SETTINGS", "GADGETS", "GADGET", "EXTRAS", "ABOUT",
    "GAME / ROM",  "CHOOSE ROM", "LOAD STATE", "SAVE STATE", "CONFIRM", "STATISTICS",
};

// The kept selection, moved onto a selectable item: clamped into the list, then
// forward past information rows, stopping at the last item whatever it is.
int32_t kept_selection(const MenuPage* page, int32_t old) {
    // An old selection of 5 in a list that shrank to 4 items becomes 3; an empty list gives 0.
    int32_t s = old < 0 ? 0 : old;
    if (s >= page->count) s = page->count > 0 ? page->count - 1 : 0;
    while (s < page->count - 1 && page->items[s].kind == ITEM_INFO) ++s;
    return s;
}

}  // namespace

// The textures must go before the memset, which wipes the only pointers to them held here.
void fe_menu_state_reset(FeContext* ctx) {
    for (SDL_Texture*& t : fe_ui.slot_textures)
        if (t) SDL_DestroyTexture(t);
    std::memset(&fe_ui, 0, sizeof fe_ui);
    fe_ui.ctx = ctx;
}

// The pointer refers to a slot of the stack itself, which a later push at the same depth reuses.
MenuPage* fe_menu_top() {
    if (fe_ui.depth <= 0) return nullptr;
    return &fe_ui.pages[fe_ui.depth - 1];
}

// The selection is read before the builder refills the items, then fitted to the new list.
// Rebuilding overwrites the item array, so a MenuItem pointer taken earlier may then describe
// another row.
void fe_menu_build(MenuPage* page) {
    const int32_t old = page->selected;
    page->count = 0;
    const bool known = page->type >= 0 && page->type < FE_MENU_PAGE_TYPES;
    const char* title = known ? PAGE_TITLES[page->type] : "";
    if (page->type == PAGE_BROWSER && fe_ui.browser_images) title = "CHOOSE IMAGE";
    // Set before the builder runs, so a builder can still replace the title.
    fe_copy_cut(page->title, sizeof page->title, title);
    if (known && fe_menu_builders[page->type]) fe_menu_builders[page->type](page);
    // A confirmation page goes to row 1 on every build, whatever was selected before.
    page->selected = kept_selection(page, page->type == PAGE_CONFIRM ? 1 : old);
}

// Returns null once the page holds FE_MENU_MAX_ITEMS items, so callers must test the result before
// filling in more fields. Clearing the slot matters because rebuilds reuse it and would otherwise
// leave old value pointers or a disabled mark behind.
MenuItem* fe_menu_add_item(MenuPage* page, int32_t kind, int32_t action, const char* label) {
    if (page->count >= FE_MENU_MAX_ITEMS) return nullptr;
    MenuItem* item = &page->items[page->count++];
    std::memset(item, 0, sizeof *item);
    item->kind = kind;
    item->action = action;
    fe_copy_cut(item->label, sizeof item->label, label);
    return item;
}

MenuItem* fe_menu_add_action(MenuPage* page, int32_t action, const char* label, const char* value) {
    MenuItem* item = fe_menu_add_item(page, ITEM_ACTION, action, label);
    if (item) fe_copy_cut(item->value, sizeof item->value, value);
    return item;
}

// ITEM_INFO rows are the ones kept_selection steps over.
MenuItem* fe_menu_add_info(MenuPage* page, const char* label, const char* value) {
    MenuItem* item = fe_menu_add_item(page, ITEM_INFO, ACT_NONE, label);
    if (item) fe_copy_cut(item->value, sizeof item->value, value);
    return item;
}
