// Finishing a binding capture: a key moves to the captured key column (leaving no
// other key binding with it), a button to the pad column or the menu button.
#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu_actions.h"
#include "fe_menu_model.h"
#include "fe_toast.h"

namespace {

// Completes a rebinding that fe_menu_action began. While fe_ui.rebinding is set, each poll asks
// the input module for a captured code and, once there is one, stores it according to
// rebind_control and rebind_column. Input of the wrong kind for the column only brings a toast and
// ends the capture too.
constexpr int32_t CAPTURED_KEY = 0;

void take_key(FeContext* ctx, int32_t control, int32_t column, int32_t key) {
    InputBindings& b = ctx->settings.input;
    // Clearing must come before storing. The target control is cleared as well, so a key moved
    // from its first column to its second does not stay in both.
    for (int32_t c = 0; c < FE_MAX_CONTROLS; ++c) {
        if (b.keys[c].key1 == key) b.keys[c].key1 = 0;
        if (b.keys[c].key2 == key) b.keys[c].key2 = 0;
    }
    if (column == 0) b.keys[control].key1 = key;
    else b.keys[control].key2 = key;
}

void take_button(FeContext* ctx, int32_t control, int32_t button) {
    InputBindings& b = ctx->settings.input;
    for (int32_t c = 0; c < FE_MAX_CONTROLS; ++c)
        if (c != control && b.pad[c] == button) b.pad[c] = -1;
    b.pad[control] = button;
}

}  // namespace

void fe_menu_capture_poll() {
    if (!fe_ui.rebinding) return;
    int32_t kind = 0, code = 0;
    if (!fe_input_capture_take(&kind, &code)) {
        // No code and no active capture means it was cancelled, so the menu stops waiting too.
        if (!fe_input_rebinding_active()) fe_ui.rebinding = 0;
        return;
    }
    fe_ui.rebinding = 0;
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    const int32_t control = fe_ui.rebind_control;
    const bool is_key = kind == CAPTURED_KEY;
    if (control == -1) {
        if (is_key) {
            fe_toast(ctx, "Menu button must be a gamepad button");
        } else {
            ctx->settings.input.menu_pad = code;
            fe_toast(ctx, "Menu button: %s", fe_pad_button_name(code));
        }
    } else if (control >= 0 && control < FE_MAX_CONTROLS) {
        if (fe_ui.rebind_column < 2) {
            if (is_key) take_key(ctx, control, fe_ui.rebind_column, code);
            else fe_toast(ctx, "That column takes a keyboard key");
        } else {
            if (is_key) fe_toast(ctx, "That column takes a controller button");
            else take_button(ctx, control, code);
        }
    }
    // -2 is neither the menu button (-1) nor a control index, so no target is left over.
    fe_ui.rebind_control = -2;
    fe_menu_save_settings();
    fe_menu_rebuild();
}
