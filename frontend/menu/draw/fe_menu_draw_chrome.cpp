// The frame around every menu page: the header with the game and page titles, the
// controller in use and the MENU / IN GAME badge, and the footer with its key hint
// chips and the selected item's hint.
#include "fe_context.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_input.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_text_fit.h"

namespace {

// HEADER_H and FOOTER_H repeat MENU_HEADER_H and MENU_FOOTER_H in fe_menu_draw.cpp, which clips
// the paused game's gadgets to the space between the bars. Change both places together, or gadgets
// show through the translucent bars or stop short of them.
constexpr float HEADER_H = 92, FOOTER_H = 72, MARGIN = 70;
constexpr float CHIP_CUT = 6, CHIP_H = 30, CHIP_PAD = 18, CHIP_GAP = 10, CHIP_AFTER = 30;

float screen_w() { return static_cast<float>(fe_menu_frame.logical_w); }
float screen_h() { return static_cast<float>(fe_menu_frame.logical_h); }

}  // namespace

void fe_menu_draw_header(FeContext* ctx, const MenuPage* page) {
    SDL_Renderer* r = ctx->renderer;
    const Theme& th = ctx->theme;
    const float w = screen_w();
    fe_fill_rect(r, 0, 0, w, HEADER_H, fe_color_alpha(th.bg0, 0.7f));
    // Covers y 90 to 92, the last two pixels of the header, so it has to be moved by hand when
    // HEADER_H changes.
    fe_fill_rect(r, 0, 90, w, 2, th.accent);
    fe_fill_rect(r, 70, 28, 8, 36, th.accent2);
    if (ctx->profile_count > 0)
        fe_text_draw(1, 14, th.dim, 92, 26, FE_ALIGN_LEFT, ctx->profiles[ctx->current].title);
    if (page) fe_text_draw(0, 38, th.text, 90, 40, FE_ALIGN_LEFT, page->title);
    char pad[96];
    // The name is right-aligned and grows to the left, so it is fitted to 330 pixels to keep it
    // away from the page title.
    fe_text_fit(pad, sizeof pad, 20, 330, fe_controller_count() > 0 ? fe_controller_name(0) : "No controller");
    fe_text_draw(0, 20, th.dim, w - MARGIN, 34, FE_ALIGN_RIGHT, pad);
    fe_text_draw(1, 10, fe_color_alpha(th.accent, 0.9f), w - MARGIN, 60, FE_ALIGN_RIGHT,
                 ctx->in_game ? "IN GAME" : "MENU");
}

// Returns the distance to the next chip, which the footer adds to x. A key text 80 wide and a
// label 60 wide make a chip of 98 and a return value of 98 + 10 + 60 + 30 = 198.
float fe_hint_chip(FeContext* ctx, float x, const char* key, const char* label) {
    const Theme& th = ctx->theme;
    const float h = screen_h();
    const float chip_w = fe_text_width(0, 20, key) + CHIP_PAD;
    fe_panel_flat(ctx->renderer, x, h - 58, chip_w, CHIP_H, CHIP_CUT, th.accent);
    fe_text_draw(0, 20, FE_MENU_DARK, x + chip_w / 2, h - 56, FE_ALIGN_CENTER, key);
    fe_text_draw(0, 22, th.text, x + chip_w + CHIP_GAP, h - 57, FE_ALIGN_LEFT, label);
    return chip_w + CHIP_GAP + fe_text_width(0, 22, label) + CHIP_AFTER;
}

void fe_menu_draw_footer(FeContext* ctx, const MenuPage* page) {
    SDL_Renderer* r = ctx->renderer;
    const Theme& th = ctx->theme;
    const float w = screen_w(), h = screen_h();
    fe_fill_rect(r, 0, h - FOOTER_H, w, FOOTER_H, fe_color_alpha(th.bg0, 0.75f));
    fe_fill_rect(r, 0, h - FOOTER_H, w, 2, fe_color_alpha(th.accent, 0.5f));
    float x = MARGIN;
    x += fe_hint_chip(ctx, x, "A / Enter", "Select");
    x += fe_hint_chip(ctx, x, "B / Esc", "Back");
    // Select and Back are drawn by now. An empty page or a selection out of range ends here,
    // before the items are indexed.
    if (!page || page->count <= 0 || page->selected < 0 || page->selected >= page->count) return;
    const MenuItem& item = page->items[page->selected];
    if (item.kind == ITEM_TOGGLE || item.kind == ITEM_CHOICE || item.kind == ITEM_SLIDER ||
        item.action == ACT_GADGET_PAGE) {
        x += fe_hint_chip(ctx, x, "< >", "Adjust");
    } else if (item.kind == ITEM_BINDING && item.action == ACT_BIND) {
        x += fe_hint_chip(ctx, x, "< >", "Column");
        x += fe_hint_chip(ctx, x, "X / Del", "Clear");
    } else if (page->type == PAGE_LOAD_STATE && item.kind == ITEM_SLOT) {
        x += fe_hint_chip(ctx, x, "X / Del", "Delete");
    }
    if (!item.hint[0]) return;
    char hint[sizeof item.hint];
    // The hint gets what the chips left over, which is why x is advanced after the last chip too.
    // With w at 1280 and x at 600 that is 610 pixels.
    fe_text_fit(hint, sizeof hint, 20, w - x - MARGIN, item.hint);
    fe_text_draw(0, 20, th.dim, w - MARGIN, h - 56, FE_ALIGN_RIGHT, hint);
}
