// List geometry of the menu pages, shared by drawing and mouse hit-testing.
#include "fe_context.h"
#include "fe_menu_model.h"

namespace {

constexpr float SCREEN_W = 1280;
constexpr float BOTTOM_SPACE = 84;  // below the list: hint line and key help
// Widens the clickable area to the left and right only; the top and bottom edges stay exact.
constexpr float HIT_MARGIN = 10;

}  // namespace

// Rows are what fits between the list top and the bottom space, rounded down: at h = 720 the main
// page has (720 - 162 - 84) / 50 = 9.48, so 9 rows.
MenuLayout fe_menu_layout_for(int32_t type, int32_t h) {
    MenuLayout l;
    switch (type) {
    case PAGE_MAIN: l = {70, 162, 560, 50, 0}; break;
    case PAGE_PAUSE:
    case PAGE_CONFIRM: l = {(SCREEN_W - 620) / 2, 170, 620, 54, 0}; break;
    // Taller rows make room for the 72 pixel high thumbnail box.
    case PAGE_LOAD_STATE:
    case PAGE_SAVE_STATE: l = {(SCREEN_W - 1000) / 2, 150, 1000, 92, 0}; break;
    default: l = {(SCREEN_W - 1000) / 2, 150, 1000, 54, 0}; break;
    }
    const int32_t rows = static_cast<int32_t>((static_cast<float>(h) - l.top - BOTTOM_SPACE) / l.row_h);
    // A very short screen still gets three rows, even if they run into the bottom space.
    l.rows = rows < 3 ? 3 : rows;
    return l;
}

MenuLayout fe_menu_layout(int32_t type) {
    const FeContext* ctx = fe_ui.ctx;
    const int32_t h = ctx && ctx->display && ctx->display->logical_h > 0 ? ctx->display->logical_h : 720;
    return fe_menu_layout_for(type, h);
}

int32_t fe_menu_hit_test_for(const MenuPage* page, float x, float y, int32_t h) {
    const MenuLayout l = fe_menu_layout_for(page->type, h);
    if (x < l.x - HIT_MARGIN || x > l.x + l.width + HIT_MARGIN || y < l.top ||
        y > l.top + static_cast<float>(l.rows) * l.row_h)
        return -1;
    // scroll may be fractional, so it is added before truncating: 130 pixels down 50 pixel rows
    // with scroll 1.5 gives 2.6 + 1.5 = 4.1, item 4.
    const int32_t index = static_cast<int32_t>((y - l.top) / l.row_h + page->scroll);
    return index >= 0 && index < page->count ? index : -1;
}

int32_t fe_menu_hit_test(const MenuPage* page, float x, float y) {
    const FeContext* ctx = fe_ui.ctx;
    const int32_t h = ctx && ctx->display && ctx->display->logical_h > 0 ? ctx->display->logical_h : 720;
    return fe_menu_hit_test_for(page, x, y, h);
}
