// Appending toggles, choices and sliders, and the small texts every page uses.
#include "fe_menu_pages_items.h"

#include "fe_context.h"
#include "fe_menu_pages.h"
#include "fe_strings.h"

// The item keeps the pointer, not the number, so value must stay valid for as long as the page is
// used. A null item from fe_menu_add_item is passed on to the caller.
MenuItem* fe_page_add_toggle(MenuPage* page, int32_t action, const char* label, int32_t* value) {
    MenuItem* item = fe_menu_add_item(page, ITEM_TOGGLE, action, label);
    if (item) item->ivalue = value;
    return item;
}

// Both value and the choices array are kept by pointer, so a caller's local array would dangle
// once its builder returns. count is the limit fe_menu_choice_text checks the index against.
MenuItem* fe_page_add_choice(MenuPage* page, int32_t action, const char* label, int32_t* value,
                             const char* const* choices, int32_t count) {
    MenuItem* item = fe_menu_add_item(page, ITEM_CHOICE, action, label);
    if (!item) return nullptr;
    item->ivalue = value;
    item->choices = choices;
    item->choice_count = count;
    return item;
}

MenuItem* fe_page_add_slider(MenuPage* page, int32_t action, const char* label, float* value,
                             float min, float max, float step, int32_t format) {
    MenuItem* item = fe_menu_add_item(page, ITEM_SLIDER, action, label);
    if (!item) return nullptr;
    item->fvalue = value;
    item->min = min;
    item->max = max;
    item->step = step;
    item->format = format;
    return item;
}

// Accepting null lets a builder pass on the result of an add call unchecked.
void fe_page_hint(MenuItem* item, const char* hint) {
    if (item) fe_copy_cut(item->hint, sizeof item->hint, hint);
}

const char* fe_page_on_off(int32_t value) { return value ? "On" : "Off"; }

const GameProfile* fe_page_profile(const FeContext* ctx) {
    if (!ctx || ctx->profile_count <= 0 || ctx->current < 0 || ctx->current >= ctx->profile_count)
        return nullptr;
    return &ctx->profiles[ctx->current];
}

void fe_page_clamp_index(int32_t* index, int32_t count) {
    // The upper bound goes first so that an empty list ends at 0: with count 0, index 3 becomes -1
    // and then 0.
    if (*index >= count) *index = count - 1;
    if (*index < 0) *index = 0;
}

const char* fe_menu_choice_text(const MenuItem* item) {
    if (!item || !item->ivalue || !item->choices) return "";
    const int32_t v = *item->ivalue;
    // A settings value can index outside the list, for example 3 with three choices; it then shows
    // as empty text instead of reading past the array.
    if (v < 0 || v >= item->choice_count || !item->choices[v]) return "";
    return item->choices[v];
}
