// What covers the menu while it waits for something other than a menu choice: the
// binding capture's "press a key" panel and the gadget-placement hint bar.
#include "fe_context.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"

namespace {

constexpr float PANEL_W = 720, PANEL_H = 200, PANEL_CUT = 18, BAR_H = 4;
constexpr float HINT_W = 760, HINT_H = 44, HINT_TOP = 24, HINT_CUT = 10;

// The label of the control being captured, "Menu button" for the menu button.
const char* captured_label(const FeContext* ctx) {
    const int32_t c = fe_ui.rebind_control;
    if (c == -1) return "Menu button";
    if (ctx->profile_count <= 0 || c < 0) return "";
    const GameProfile& p = ctx->profiles[ctx->current];
    return c < p.control_count && c < FE_MAX_CONTROLS ? p.controls[c].label : "";
}

}  // namespace

void fe_menu_draw_rebind_overlay(FeContext* ctx) {
    SDL_Renderer* r = ctx->renderer;
    const Theme& th = ctx->theme;
    const float w = static_cast<float>(fe_menu_frame.logical_w);
    const float h = static_cast<float>(fe_menu_frame.logical_h);
    fe_fill_rect(r, 0, 0, w, h, fe_rgba(0, 0, 0, 170));
    const float x = (w - PANEL_W) / 2, top = (h - PANEL_H) / 2;
    fe_panel(r, x, top, PANEL_W, PANEL_H, PANEL_CUT, th.panel, th.bg0);
    fe_fill_rect(r, x, top + PANEL_H - BAR_H, PANEL_W, BAR_H, th.accent);
    const bool button = fe_ui.rebind_control == -1 || fe_ui.rebind_column == 2;
    fe_text_drawf(0, 34, th.text, w / 2, top + 34, FE_ALIGN_CENTER, "Press a %s for  %s",
                  button ? "controller button" : "key", captured_label(ctx));
    fe_text_draw(0, 24, th.dim, w / 2, top + 100, FE_ALIGN_CENTER, "Esc cancels");
}

void fe_menu_draw_placement_hint(FeContext* ctx) {
    const Theme& th = ctx->theme;
    const float w = static_cast<float>(fe_menu_frame.logical_w);
    fe_panel_flat(ctx->renderer, w / 2 - HINT_W / 2, HINT_TOP, HINT_W, HINT_H, HINT_CUT,
                  fe_color_alpha(th.panel, 0.95f));
    fe_text_draw(0, 24, th.text, w / 2, 32, FE_ALIGN_CENTER,
                 "Move: D-pad / arrows / drag   Size: LB / RB   Done: A / B / Esc");
}
