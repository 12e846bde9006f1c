// The item list of a menu page: scrolled to keep the selection visible, on its panel,
// with the highlight gliding after the selection, the rows that fit and the markers
// that say more rows lie above or below.
#include <cmath>

#include "fe_context.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"

namespace {

constexpr float CURSOR_FOLLOW = 0.35f;

// The scroll position counts rows, not pixels, and moves only as far as it must. With 8 rows,
// scroll 0 and item 10 selected, 10 > 7 sets the scroll to 3, so items 3 to 10 show.
void keep_selection_visible(MenuPage* page, int32_t rows) {
    const float s = static_cast<float>(page->selected);
    if (s < page->scroll) page->scroll = s;
    if (s > page->scroll + static_cast<float>(rows) - 1) page->scroll = s - static_cast<float>(rows) + 1;
}

void draw_highlight(FeContext* ctx, const MenuPage* page, float x, float top, float w, float h, float alpha) {
    if (page->count <= 0 || page->selected < 0 || page->selected >= page->count) return;
    if (page->items[page->selected].kind == ITEM_INFO) return;
    const Theme& th = ctx->theme;
    // The same formula as for the rows, but with the gliding cursor in place of the index, so the
    // bar comes to rest on the selected row.
    const float y = (page->cursor - page->scroll) * h + top;
    const float pulse = 0.75f + 0.25f * static_cast<float>(std::sin(6 * fe_menu_frame.ui_now));
    const Color bottom = fe_color_lerp(th.accent, fe_rgba(0, 0, 0, 255), 0.5f);
    fe_panel(ctx->renderer, x - 8, y, w + 16, h - 4, 10, fe_color_alpha(th.accent, 0.95f * alpha * pulse),
             fe_color_alpha(bottom, 0.9f * alpha));
    fe_fill_rect(ctx->renderer, x - 8, y + 4, 5, h - 12, fe_color_alpha(FE_MENU_WHITE, alpha));
}

}  // namespace

void fe_menu_draw_list(FeContext* ctx, MenuPage* page, MenuTransition transition) {
    const MenuLayout l = fe_menu_layout(page->type);
    // The slide offset counts only while the transition runs; the sign of anim_dir decides the
    // side the page comes from.
    const float x = l.x + (fe_ui.anim_progress < 1 ? static_cast<float>(fe_ui.anim_dir) * transition.offset : 0);
    const float top = l.top, w = l.width, h = l.row_h;
    const int32_t v = l.rows;
    const float alpha = transition.alpha;
    const Theme& th = ctx->theme;

    // Comes first because the highlight, the rows and both markers all read the scroll position.
    keep_selection_visible(page, v);
    if (page->type != PAGE_MAIN) {
        const float ph = std::fmin(static_cast<float>(v) * h + 16, static_cast<float>(page->count) * h + 16);
        fe_panel(ctx->renderer, x - 16, top - 8, w + 32, ph, 14, fe_color_alpha(th.panel, 0.88f * alpha),
                 fe_color_alpha(th.bg0, 0.88f * alpha));
    }
    // Each draw closes 35% of the remaining distance: from 0 towards 1 the cursor goes to 0.35,
    // then 0.5775. The speed therefore follows the number of draws, not the clock.
    page->cursor += (static_cast<float>(page->selected) - page->cursor) * CURSOR_FOLLOW;
    draw_highlight(ctx, page, x, top, w, h, alpha);

    const float bottom = top + static_cast<float>(v) * h;
    for (int32_t i = 0; i < page->count; ++i) {
        const float y = (static_cast<float>(i) - page->scroll) * h + top;
        // There is no clip rectangle here, so a row that does not fit whole is left out. The pixel
        // of slack keeps rounding from dropping the first or last row.
        if (y >= top - 1 && y + h <= bottom + 1) fe_menu_draw_row(ctx, page, i, x, y, w, h);
    }
    if (page->scroll > 0.01f) fe_text_draw(0, 22, th.accent, x + w / 2, top - 32, FE_ALIGN_CENTER, "^");
    // With 12 items and 8 rows, a scroll of 3 gives 11.99 > 11 and shows the marker; at 4 the end
    // is reached and it goes.
    if (static_cast<float>(page->count) - 0.01f > static_cast<float>(v) + page->scroll)
        fe_text_draw(0, 22, th.accent, x + w / 2, bottom + 2, FE_ALIGN_CENTER, "v");
}
