// The mouse in the menus: hovering selects, a click acts on the item under the pointer
// (a slider jumps to the clicked point, a binding row captures the clicked column, a
// choice steps towards the clicked side), the right button goes back, the wheel moves
// the selection and dragging moves the gadget being placed.
#include <cmath>

#include "fe_context.h"
#include "fe_input.h"
#include "fe_menu_actions.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"

namespace {

// The slider track and the binding cells, measured from the list's right edge.
constexpr float TRACK_FROM_RIGHT = 420, TRACK_W = 280;
constexpr float CELLS_FROM_RIGHT = 470, CELL_PITCH = 150;
// The dragged gadget's corner sits a little up and left of the pointer.
constexpr float DRAG_GRIP = 0.03f, GADGET_POS_MAX = 0.95f;

float clampf(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// The item under the pointer that a click or hover may select, or -1.
int32_t pointed_item(const MenuPage* page) {
    const int32_t i = fe_menu_hit_test(page, fe_menu_frame.mouse_x, fe_menu_frame.mouse_y);
    return i >= 0 && page->items[i].kind != ITEM_INFO ? i : -1;
}

void drag_gadget() {
    FeContext* ctx = fe_ui.ctx;
    const int32_t g = fe_ui.placing_gadget - 1;
    if (!ctx || g < 0 || g >= FE_GADGET_COUNT) return;
    const float w = static_cast<float>(fe_menu_frame.logical_w > 0 ? fe_menu_frame.logical_w : 1280);
    const float h = static_cast<float>(fe_menu_frame.logical_h > 0 ? fe_menu_frame.logical_h : 720);
    GadgetPlacement& p = ctx->settings.gadgets[g];
    p.x = clampf(fe_menu_frame.mouse_x / w - DRAG_GRIP, 0, GADGET_POS_MAX);
    p.y = clampf(fe_menu_frame.mouse_y / h - DRAG_GRIP, 0, GADGET_POS_MAX);
}

void motion(const SDL_MouseMotionEvent& m) {
    if (fe_ui.rebinding && !fe_ui.placing_gadget) return;
    if (fe_ui.placing_gadget && (m.state & SDL_BUTTON_LMASK)) {
        drag_gadget();
        return;
    }
    MenuPage* page = fe_menu_top();
    if (!page || (m.xrel == 0 && m.yrel == 0)) return;
    const int32_t i = pointed_item(page);
    if (i >= 0) page->selected = i;
}

void click_slider(MenuItem* item, const MenuLayout& l) {
    if (!item->fvalue) return;
    const float t = clampf((fe_menu_frame.mouse_x - (l.x + l.width - TRACK_FROM_RIGHT)) / TRACK_W, 0, 1);
    double v = item->min + (static_cast<double>(item->max) - item->min) * t;
    if (item->step > 0) v = std::round(v / item->step) * item->step;
    if (v < item->min) v = item->min;
    *item->fvalue = static_cast<float>(v);
    fe_menu_apply(item);
}

void click_binding(MenuItem* item, const MenuLayout& l) {
    // floor, not truncation: the strip left of the first cell is outside the cells.
    const float c = std::floor((fe_menu_frame.mouse_x - (l.x + l.width - CELLS_FROM_RIGHT)) / CELL_PITCH);
    if (c < 0 || c > 2) return;
    fe_ui.binding_column = static_cast<int32_t>(c);
    fe_menu_action(item, 0);
}

void left_click(MenuPage* page) {
    const int32_t i = pointed_item(page);
    if (i < 0) return;
    page->selected = i;
    MenuItem* item = &page->items[i];
    const MenuLayout l = fe_menu_layout(page->type);
    if (item->kind == ITEM_SLIDER && !item->disabled) {
        click_slider(item, l);
    } else if (item->kind == ITEM_BINDING && item->action == ACT_BIND) {
        click_binding(item, l);
    } else if (item->kind == ITEM_CHOICE && !item->disabled) {
        fe_menu_adjust(item, fe_menu_frame.mouse_x > l.x + l.width / 2 ? 1 : -1);
    } else {
        fe_menu_action(item, 0);
    }
}

void button(const SDL_MouseButtonEvent& b) {
    if (fe_ui.rebinding) return;
    fe_menu_frame.mouse_x = static_cast<float>(b.x);
    fe_menu_frame.mouse_y = static_cast<float>(b.y);
    if (fe_ui.placing_gadget) {
        if (b.button == SDL_BUTTON_RIGHT) {
            fe_ui.placing_gadget = 0;
            fe_menu_save_settings();
            fe_menu_rebuild();
        }
        return;
    }
    if (b.button == SDL_BUTTON_RIGHT) {
        fe_menu_command(UI_BACK);
        return;
    }
    MenuPage* page = fe_menu_top();
    if (b.button == SDL_BUTTON_LEFT && page) left_click(page);
}

void wheel(const SDL_MouseWheelEvent& w) {
    if (fe_ui.rebinding || fe_ui.placing_gadget) return;
    fe_menu_command(w.y > 0 ? UI_UP : UI_DOWN);
}

}  // namespace

// Coordinates arrive logical: the renderer's logical size makes SDL convert them.
void fe_menu_mouse_event(const SDL_Event* e) {
    switch (e->type) {
    case SDL_MOUSEMOTION:
        fe_menu_frame.mouse_x = static_cast<float>(e->motion.x);
        fe_menu_frame.mouse_y = static_cast<float>(e->motion.y);
        motion(e->motion);
        break;
    case SDL_MOUSEBUTTONDOWN: button(e->button); break;
    case SDL_MOUSEWHEEL: wheel(e->wheel); break;
    default: break;
    }
}
