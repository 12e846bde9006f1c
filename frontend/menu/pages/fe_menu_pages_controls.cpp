// The control pages: CONTROLLER SETTINGS with the binding rows of the profile's
// controls, GADGETS and the page of a single gadget.
#include <cstdio>

#include "fe_context.h"
#include "fe_hud.h"
#include "fe_input.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_menu_pages_items.h"
#include "fe_settings.h"

// Builds the rows through which the player edits input bindings and gadget placement. Toggles,
// sliders and the preset choice are given pointers into ctx->settings, so they work on the live
// values and not on copies. Rows that stand for one control or one gadget carry its index in arg.
// The gadget page gets its own index from page->arg, so whoever opens it has to pass the gadget
// there.
void fe_page_controller(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    InputBindings& in = ctx->settings.input;
    const GameProfile* profile = fe_page_profile(ctx);

    const int pads = fe_controller_count();
    char value[96];
    // Without a pad both strings are empty and the row reads "0 connected"; otherwise only the
    // first pad is named, however many there are.
    std::snprintf(value, sizeof value, "%d connected%s%s", pads, pads > 0 ? ": " : "",
                  pads > 0 ? fe_controller_name(0) : "");
    fe_menu_add_info(page, "Controllers", value);

    // The names are kept in fe_ui because the choice row looks its text up in the list after this
    // builder has returned.
    for (int32_t i = 0; i < 3; ++i) fe_ui.preset_names[i] = fe_input_preset_name(i);
    fe_page_add_choice(page, ACT_APPLY_PRESET, "Preset", &in.preset, fe_ui.preset_names, 3);
    fe_page_add_slider(page, ACT_APPLY_SAVE, "Stick dead zone", &in.deadzone, 0.05f, 0.8f, 0.05f,
                       FE_SLIDER_PERCENT);
    MenuItem* menu = fe_menu_add_item(page, ITEM_BINDING, ACT_BIND_MENU_BUTTON, "Menu button (gamepad)");
    if (menu) {
        // Control rows use arg from 0 upwards, so -1 cannot be mistaken for a control index.
        menu->arg = -1;
        // A negative menu_pad means that no single button is set, so it must not reach
        // fe_pad_button_name.
        std::snprintf(menu->value, sizeof menu->value, "%s",
                      in.menu_pad < 0 ? "Guide, or Back+Start" : fe_pad_button_name(in.menu_pad));
    }
    MenuItem* header = fe_menu_add_info(page, "Action", nullptr);
    if (header) header->arg = 1;
    const int32_t controls = profile ? profile->control_count : 0;
    // Bounded by FE_MAX_CONTROLS as well as by the profile's own count; without a profile there
    // are no rows.
    for (int32_t c = 0; c < controls && c < FE_MAX_CONTROLS; ++c) {
        MenuItem* row = fe_menu_add_item(page, ITEM_BINDING, ACT_BIND, profile->controls[c].label);
        if (row) row->arg = c;
    }
    fe_menu_add_action(page, ACT_RESET_BINDINGS, "Reset bindings to preset", nullptr);
}

void fe_page_gadgets(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    GameSettings& s = ctx->settings;
    fe_page_add_toggle(page, ACT_APPLY_SAVE, "Show gadgets", &s.gadgets_on);
    const int32_t n = fe_gadget_count(ctx->adapter);
    // The adapter decides how many gadgets there are, but the settings hold only FE_GADGET_COUNT
    // placements, so further ones get no row.
    for (int32_t g = 0; g < n && g < FE_GADGET_COUNT; ++g) {
        MenuItem* row = fe_menu_add_action(page, ACT_GADGET_PAGE, fe_gadget_name(ctx->adapter, g),
                                           fe_page_on_off(s.gadgets[g].on));
        if (row) row->arg = g;
    }
    // A count equal to the built-in ones means the adapter adds none of its own, and the page says
    // so.
    if (n == FE_BUILTIN_GADGETS)
        fe_menu_add_info(page, "Game data gadgets", "none: no validated data source for this game");
}

void fe_page_gadget(MenuPage* page) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    const int32_t g = page->arg;
    std::snprintf(page->title, sizeof page->title, "GADGET: %s", fe_gadget_name(ctx->adapter, g));
    // The rows edit the gadget's placement in the settings: none for an index outside them.
    if (g < 0 || g >= FE_GADGET_COUNT) return;
    GadgetPlacement& p = ctx->settings.gadgets[g];
    fe_page_add_toggle(page, ACT_APPLY_SAVE, "Enabled", &p.on);
    // The 0.95 limit is the same as GADGET_POS_MAX in the mouse code, so a dragged gadget stays
    // within the slider's range. Change both together.
    fe_page_add_slider(page, ACT_APPLY_SAVE, "Position X", &p.x, 0, 0.95f, 0.005f, FE_SLIDER_PERCENT);
    fe_page_add_slider(page, ACT_APPLY_SAVE, "Position Y", &p.y, 0, 0.95f, 0.005f, FE_SLIDER_PERCENT);
    fe_page_add_slider(page, ACT_APPLY_SAVE, "Size", &p.scale, 0.6f, 2.0f, 0.1f, FE_SLIDER_2DP);
    fe_menu_add_action(page, ACT_GADGET_MOVE, "Move on screen (D-pad / mouse drag)", nullptr);
    fe_menu_add_action(page, ACT_GADGET_RESET, "Reset position and size", nullptr);
}
