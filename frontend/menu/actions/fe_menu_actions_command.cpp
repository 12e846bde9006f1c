// UI commands on the top page: moving the selection, binding columns, back and menu,
// deleting a state, and moving a gadget while it is being placed.
#include <cerrno>
#include <cstdio>

#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu.h"
#include "fe_menu_actions.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_platform.h"
#include "fe_state_file.h"
#include "fe_toast.h"

namespace {

// Turns UI commands into changes of the menu state. While a gadget is being placed,
// fe_menu_command sends every command to place_gadget; otherwise it works on the top page and its
// selected row. Left, Right and OK go on to fe_menu_adjust or fe_menu_action, while Back and Menu
// pop a page or leave a resume result in fe_ui. Deleting a state takes two steps, with the confirm
// page between the request and fe_menu_delete_state.
constexpr float GADGET_STEP = 0.004f, GADGET_SCALE_STEP = 0.1f;
constexpr float GADGET_POS_MAX = 0.95f, GADGET_SCALE_MIN = 0.6f, GADGET_SCALE_MAX = 2.0f;

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

void place_gadget(int32_t command) {
    FeContext* ctx = fe_ui.ctx;
    const int32_t g = fe_ui.placing_gadget - 1;
    // Tested before the range check below, so placing can be ended even when the gadget number is
    // invalid.
    if (command == UI_OK || command == UI_BACK || command == UI_MENU) {
        fe_ui.placing_gadget = 0;
        fe_menu_save_settings();
        fe_menu_rebuild();
        return;
    }
    if (!ctx || g < 0 || g >= FE_GADGET_COUNT) return;
    GadgetPlacement& p = ctx->settings.gadgets[g];
    switch (command) {
    case UI_UP: p.y -= GADGET_STEP; break;
    case UI_DOWN: p.y += GADGET_STEP; break;
    case UI_LEFT: p.x -= GADGET_STEP; break;
    case UI_RIGHT: p.x += GADGET_STEP; break;
    case UI_PAGE_UP: p.scale -= GADGET_SCALE_STEP; break;
    case UI_PAGE_DOWN: p.scale += GADGET_SCALE_STEP; break;
    default: return;
    }
    // Clamped after each step: x at 0.948 moved right would be 0.952 and stops at 0.95.
    p.x = clampf(p.x, 0, GADGET_POS_MAX);
    p.y = clampf(p.y, 0, GADGET_POS_MAX);
    p.scale = clampf(p.scale, GADGET_SCALE_MIN, GADGET_SCALE_MAX);
}

// One step up (-1) or down (+1), wrapping, on past information rows.
void move_selection(MenuPage* page, int32_t dir) {
    if (page->count <= 0) return;
    int32_t s = page->selected;
    // At most one full round, so a page made up only of information rows ends where it began
    // instead of looping forever.
    for (int32_t i = 0; i < page->count; ++i) {
        // Adding count keeps the sum from going negative: up from row 0 of 5 gives (0 - 1 + 5) % 5
        // = 4.
        s = (s + dir + page->count) % page->count;
        if (page->items[s].kind != ITEM_INFO) break;
    }
    page->selected = s;
}

void clear_binding(const MenuItem* item) {
    FeContext* ctx = fe_ui.ctx;
    const int32_t c = item->arg;
    if (!ctx || c < 0 || c >= FE_MAX_CONTROLS) return;
    InputBindings& b = ctx->settings.input;
    if (fe_ui.binding_column == 0) b.keys[c].key1 = 0;
    else if (fe_ui.binding_column == 1) b.keys[c].key2 = 0;
    else b.pad[c] = -1;
    fe_menu_save_settings();
    fe_menu_rebuild();
}

// A deleted state cannot be had back: the key only asks, through the confirm page.
void ask_delete_state(const MenuItem* item) {
    char name[32];
    fe_menu_slot_name(item->arg, name, sizeof name);
    std::snprintf(fe_ui.confirm_text, sizeof fe_ui.confirm_text, "Delete %s?", name);
    fe_ui.confirm_action = ACT_DELETE_STATE;
    fe_ui.confirm_arg = item->arg;
    fe_menu_push(PAGE_CONFIRM, 0);
}

}  // namespace

void fe_menu_delete_state(int32_t slot) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx || ctx->profile_count <= 0) return;
    char path[900];
    if (!fe_state_path(ctx->profiles[ctx->current].game_id, slot, path, sizeof path)) return;
    // A file that was already missing counts as gone. errno is read only after a failed removal,
    // before another call can change it.
    const int gone = fe_plat_remove(path) == 0 || errno == ENOENT;
    // Reset before the rebuild, so the page does not rely on slot data loaded before the removal.
    fe_ui.slots_loaded = 0;
    fe_menu_rebuild();
    // A file that is still there must not be reported as deleted.
    if (gone) fe_toast(ctx, "State deleted");
    else fe_toast(ctx, "State not deleted");
}

void fe_menu_command(int32_t command) {
    if (fe_ui.placing_gadget) {
        place_gadget(command);
        return;
    }
    MenuPage* page = fe_menu_top();
    if (!page) return;
    // Null on an empty page or with a selection out of range; the cases that use the row test for
    // it.
    MenuItem* item = page->count > 0 && page->selected >= 0 && page->selected < page->count
                         ? &page->items[page->selected]
                         : nullptr;
    switch (command) {
    case UI_UP: move_selection(page, -1); break;
    case UI_DOWN: move_selection(page, 1); break;
    case UI_PAGE_UP:
        // Five single steps, each wrapping and skipping information rows: from row 2 of 12 plain
        // rows this ends on row 9.
        for (int i = 0; i < 5; ++i) move_selection(page, -1);
        break;
    case UI_PAGE_DOWN:
        for (int i = 0; i < 5; ++i) move_selection(page, 1);
        break;
    case UI_LEFT:
    case UI_RIGHT: {
        const int32_t dir = command == UI_LEFT ? -1 : 1;
        if (!item) break;
        if (item->kind == ITEM_BINDING && item->action == ACT_BIND) {
            const int32_t col = fe_ui.binding_column + dir;
            // The columns stop at the ends instead of wrapping: 0 and 1 are the keys, 2 is the
            // controller button.
            fe_ui.binding_column = col < 0 ? 0 : col > 2 ? 2 : col;
        } else if (item->action == ACT_CYCLE_GAME) {
            fe_menu_action(item, dir);
        } else if (!item->disabled) {
            fe_menu_adjust(item, dir);
        }
        break;
    }
    case UI_OK:
        if (item) fe_menu_action(item, 0);
        break;
    case UI_BACK:
        // Back climbs one page at a time and resumes the game only from the first page, while Menu
        // resumes a paused game from any depth.
        if (fe_ui.depth > 1) fe_menu_pop();
        else if (fe_ui.pause_mode) fe_ui.result = MENU_RESUME;
        break;
    case UI_MENU:
        if (fe_ui.pause_mode) fe_ui.result = MENU_RESUME;
        else if (fe_ui.depth > 1) fe_menu_pop();
        break;
    case UI_X:
        if (!item) break;
        if (item->kind == ITEM_BINDING && item->action == ACT_BIND) clear_binding(item);
        else if (page->type == PAGE_LOAD_STATE && item->kind == ITEM_SLOT && !item->disabled)
            ask_delete_state(item);
        break;
    default: break;
    }
}
