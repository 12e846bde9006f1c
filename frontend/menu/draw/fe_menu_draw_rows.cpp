// One row of a menu list, drawn by its kind: actions with their value text, toggles
// with their ON / OFF pill, choices with arrows, sliders with track and knob,
// information rows, binding rows with their three cells and save-slot rows with the
// slot's thumbnail.
#include <cmath>
#include <cstdio>

#include "fe_context.h"
#include "fe_display_math.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_input.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"
#include "fe_menu_pages.h"
#include "fe_state_file.h"
#include "fe_text_fit.h"

namespace {

// The track ends 140 pixels before the row's right edge, which leaves room for the value text that
// ends at 20.
constexpr float TRACK_FROM_RIGHT = 420, TRACK_W = 280;
// The third cell starts 170 pixels from the right edge and ends at 30. The column heads in
// draw_info use the same constants, so heads and cells move together.
constexpr float CELLS_FROM_RIGHT = 470, CELL_PITCH = 150, CELL_W = 140;

// What every row kind shares: where it is, its colours and the item.
struct Row {
    // The pointers are borrowed from the arguments of fe_menu_draw_row; a Row lives only for that
    // one call.
    FeContext* ctx;
    SDL_Renderer* r;
    const Theme* th;
    const MenuPage* page;
    const MenuItem* item;
    float x, y, w, h, right;
    bool selected;
    Color label_color;
};

// The top of a text of size s centred in the row (the label rule's offsets).
float small_top(const Row& row, int32_t size) { return (row.h - static_cast<float>(size)) / 2 + row.y - 2; }

void draw_label(const Row& row) {
    fe_text_draw(0, 30, row.label_color, row.x + 20, (row.h - 30) / 2 + row.y - 3, FE_ALIGN_LEFT, row.item->label);
}

// Fits and draws with the same size, so the measured width is the drawn one. The result is also
// limited by the 160-byte buffer.
void draw_fitted(const Row& row, int32_t size, float max_w, Color color, float x, int32_t align, const char* text) {
    char fitted[160];
    fe_text_fit(fitted, sizeof fitted, size, max_w, text);
    fe_text_draw(0, size, color, x, small_top(row, size), align, fitted);
}

void draw_action(const Row& row) {
    const MenuItem& it = *row.item;
    const bool main = row.page->type == PAGE_MAIN;
    if (main)
        fe_text_draw(0, 34, row.label_color, row.x + 34, (row.h - 34) / 2 + row.y - 4, FE_ALIGN_LEFT, it.label);
    else
        draw_label(row);
    if (!it.value[0]) return;
    const Color c = it.disabled ? fe_color_alpha(row.th->bad, 0.8f) : row.th->dim;
    // The main page's label is larger and set further in, so its value gets 45% of the row instead
    // of half.
    draw_fitted(row, 22, (main ? 0.45f : 0.5f) * row.w, c, row.right - 20, FE_ALIGN_RIGHT, it.value);
}

void draw_toggle(const Row& row) {
    draw_label(row);
    // A toggle without a value pointer shows as OFF.
    const bool on = row.item->ivalue && *row.item->ivalue;
    fe_panel_flat(row.r, row.right - 130, row.y + 9, 110, row.h - 18, 6,
                  on ? row.th->good : fe_color_alpha(row.th->dim, 0.45f));
    fe_text_draw(0, 24, FE_MENU_DARK, row.right - 75, small_top(row, 24), FE_ALIGN_CENTER, on ? "ON" : "OFF");
}

void draw_choice(const Row& row) {
    draw_label(row);
    char fitted[160];
    // Fitted before anything is placed, because the left arrow's position depends on the width of
    // the shortened text.
    fe_text_fit(fitted, sizeof fitted, 28, 0.5f * row.w, fe_menu_choice_text(row.item));
    const float top = small_top(row, 28);
    if (!row.selected) {
        fe_text_draw(0, 28, row.th->text, row.right - 52, top, FE_ALIGN_RIGHT, fitted);
        return;
    }
    // The highlight bar under the selected row is the accent colour itself: text in it
    // would vanish, so the value and its arrows take the text colour there.
    const Color a = row.th->text;
    fe_text_draw(0, 28, a, row.right - 52, top, FE_ALIGN_RIGHT, fitted);
    fe_text_draw(0, 28, a, row.right - 28, top, FE_ALIGN_RIGHT, ">");
    // A value 100 wide covers right - 152 to right - 52, so this arrow ends at right - 182, 30
    // pixels before it.
    fe_text_draw(0, 28, a, row.right - fe_text_width(0, 28, fitted) - 82, top, FE_ALIGN_RIGHT, "<");
}

void draw_slider(const Row& row) {
    draw_label(row);
    const MenuItem& it = *row.item;
    const float track_x = row.right - TRACK_FROM_RIGHT, track_y = row.y + row.h / 2 - 4;
    fe_fill_rect(row.r, track_x, track_y, TRACK_W, 8, fe_color_alpha(row.th->dim, 0.4f));
    float t = 0;
    // A missing value or an empty range leaves t at 0 and avoids a division by zero. A value of
    // 1.5 between 1 and 3 gives t = 0.25 and a fill of 70 pixels.
    if (it.fvalue && it.max > it.min) t = (*it.fvalue - it.min) / (it.max - it.min);
    // Keeps the fill and the knob on the track when the value lies outside its range. The text
    // beside it still shows the value itself.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const float fill = t * TRACK_W;
    fe_fill_rect(row.r, track_x, track_y, fill, 8, row.selected ? row.th->accent : row.th->accent2);
    // The knob is centred on the end of the fill and stands 8 pixels above and below the track.
    fe_fill_rect(row.r, track_x + fill - 5, track_y - 8, 10, 24, row.selected ? row.th->accent : row.th->text);
    char text[32];
    fe_menu_slider_text(&it, text, sizeof text);
    fe_text_draw(0, 26, row.th->text, row.right - 20, small_top(row, 26), FE_ALIGN_RIGHT, text);
}

void draw_info(const Row& row) {
    const MenuItem& it = *row.item;
    fe_text_draw(0, 24, row.th->dim, row.x + 20, small_top(row, 24), FE_ALIGN_LEFT, it.label);
    // An argument of 1 marks the information row that heads the binding columns. The 70 is half of
    // CELL_W, which centres each head over its cell.
    if (it.arg == 1) {
        static const char* const HEADS[3] = {"KEY 1", "KEY 2", "PAD"};
        for (int c = 0; c < 3; ++c)
            fe_text_draw(1, 11, row.th->accent, row.right - CELLS_FROM_RIGHT + 70 + CELL_PITCH * static_cast<float>(c),
                         small_top(row, 11), FE_ALIGN_CENTER, HEADS[c]);
    }
    if (it.value[0]) draw_fitted(row, 24, 0.62f * row.w, row.th->text, row.right - 20, FE_ALIGN_RIGHT, it.value);
}

// The three texts of a binding row: both keys and the controller binding.
void binding_texts(const Row& row, const char* out[3]) {
    // Set before the range check, so that a control out of range still gives the caller three
    // strings to draw.
    out[0] = out[1] = out[2] = "-";
    const FeContext* ctx = row.ctx;
    const int32_t c = row.item->arg;
    if (c < 0 || c >= FE_MAX_CONTROLS) return;
    const InputBindings& b = ctx->settings.input;
    out[0] = fe_key_name(b.keys[c].key1);
    out[1] = fe_key_name(b.keys[c].key2);
    // A control with any of its low four bits set reads "D-Pad" whatever its pad binding holds:
    // bits 0x4 do, bits 0x10 show the button name.
    const bool direction = ctx->profile_count > 0 && c < ctx->profiles[ctx->current].control_count &&
                           (ctx->profiles[ctx->current].controls[c].bits & 0xF);
    out[2] = direction ? "D-Pad" : fe_pad_button_name(b.pad[c]);
}

void draw_binding(const Row& row) {
    draw_label(row);
    const MenuItem& it = *row.item;
    // Binding rows with another action have a single value and no columns.
    if (it.action != ACT_BIND) {
        fe_text_draw(0, 26, row.th->text, row.right - 20, small_top(row, 26), FE_ALIGN_RIGHT, it.value);
        return;
    }
    const char* texts[3];
    binding_texts(row, texts);
    for (int c = 0; c < 3; ++c) {
        const float cx = row.right - CELLS_FROM_RIGHT + CELL_PITCH * static_cast<float>(c);
        // The column is shared interface state, so it marks a cell only in the selected row;
        // otherwise every binding row would light up one.
        const bool active = row.selected && c == fe_ui.binding_column;
        fe_panel_flat(row.r, cx, row.y + 8, CELL_W, row.h - 16, 6,
                      active ? row.th->accent : fe_color_alpha(row.th->panel, 0.9f));
        char fitted[64];
        // The 128 pixels leave 6 free on each side of the 140 wide cell.
        fe_text_fit(fitted, sizeof fitted, 22, 128, texts[c]);
        fe_text_draw(0, 22, active ? FE_MENU_DARK : row.th->text, cx + CELL_W / 2, small_top(row, 22),
                     FE_ALIGN_CENTER, fitted);
    }
}

void draw_slot(const Row& row) {
    const MenuItem& it = *row.item;
    const Theme& th = *row.th;
    // Reaches 2 pixels beyond the 96 by 72 picture box on every side and so forms its frame.
    fe_fill_rect(row.r, row.x + 16, row.y + 10, 100, 76, fe_color_alpha(th.accent, row.selected ? 0.9f : 0.35f));
    const int32_t slot = it.arg;
    // Guards every slot array read below: the texture, the time and the frame count.
    const bool known = slot >= 0 && slot < FE_STATE_MENU_SLOTS;
    SDL_Texture* thumb = known ? fe_ui.slot_textures[slot] : nullptr;
    if (thumb) {
        // The dark box is needed behind a picture too, since one given a quarter turn is only 54
        // wide and leaves 21 pixels bare on each side.
        fe_fill_rect(row.r, row.x + 18, row.y + 12, 96, 72, FE_MENU_SHADOW);
        fe_menu_draw_thumbnail(row.r, thumb, row.x + 18, row.y + 12, fe_menu_thumbnail_rotation(row.ctx));
    } else {
        fe_fill_rect(row.r, row.x + 18, row.y + 12, 96, 72, FE_MENU_SHADOW);
    }
    fe_text_draw(0, 30, row.label_color, row.x + 140, row.y + 12, FE_ALIGN_LEFT, it.label);
    fe_text_draw(0, 22, th.dim, row.x + 140, row.y + 50, FE_ALIGN_LEFT, it.value);
    if (known && fe_ui.slot_time[slot] != 0 && fe_ui.slot_frames[slot] != 0)
        fe_text_drawf(0, 20, th.dim, row.right - 20, row.y + 14, FE_ALIGN_RIGHT, "frame %u", fe_ui.slot_frames[slot]);
}

}  // namespace

// The turn comes from the display's current frame copy, not from the slot, so all thumbnails in
// the list are turned alike. Without a copied frame it is 0.
int32_t fe_menu_thumbnail_rotation(const FeContext* ctx) {
    const DisplayState* d = ctx->display;
    return d && d->frame_copy && d->copy_w > 0 ? fe_normal_rotation(d->copy_rotation) : 0;
}

void fe_menu_draw_thumbnail(SDL_Renderer* r, SDL_Texture* thumb, float x, float y, int32_t rotation) {
    constexpr float W = 96, H = 72;
    if (rotation != 90 && rotation != 270) {
        const SDL_FRect dst = {x, y, W, H};
        SDL_RenderCopyExF(r, thumb, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
        return;
    }
    // A quarter turn stands the 4:3 picture up as 3:4, as tall as the box: the
    // rectangle before the turn is H wide and H * 3 / 4 high, about the box's centre.
    const float w = H, h = H * 3 / 4;
    // Gives a rectangle 72 by 54 at x + 12, y + 9. SDL turns it about its own centre when the
    // centre is null, so it ends up 54 by 72 at x + 21, y.
    const SDL_FRect dst = {x + (W - w) / 2, y + (H - h) / 2, w, h};
    SDL_RenderCopyExF(r, thumb, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

void fe_menu_slider_text(const MenuItem* item, char* out, size_t cap) {
    const float v = item->fvalue ? *item->fvalue : 0;
    switch (item->format) {
    case FE_SLIDER_2DP: std::snprintf(out, cap, "%.2f", v); break;
    case FE_SLIDER_MS: std::snprintf(out, cap, "%.0f ms", v); break;
    // Rounds instead of cutting: 0.29 as a float times 100 is just under 29, and a plain cast
    // would show 28%.
    default: std::snprintf(out, cap, "%d%%", static_cast<int>(std::lround(v * 100.0))); break;
    }
}

// The index is not checked here; the caller has to keep it within the page's count, as the loop in
// fe_menu_draw_list does.
void fe_menu_draw_row(FeContext* ctx, const MenuPage* page, int32_t index, float x, float y, float w, float h) {
    const MenuItem& it = page->items[index];
    // The values follow the order of Row's fields, so a field added or moved there must be matched
    // here. The label colour is filled in on the next line because it depends on the selected
    // flag.
    Row row{ctx, ctx->renderer, &ctx->theme, page, &it, x, y, w, h, x + w, index == page->selected, {}};
    // Disabled is tested before selected, so a disabled row stays dim even under the highlight.
    row.label_color = it.disabled ? fe_color_alpha(ctx->theme.dim, 0.7f) : row.selected ? FE_MENU_WHITE : ctx->theme.text;
    switch (it.kind) {
    case ITEM_ACTION: draw_action(row); break;
    case ITEM_TOGGLE: draw_toggle(row); break;
    case ITEM_CHOICE: draw_choice(row); break;
    case ITEM_SLIDER: draw_slider(row); break;
    case ITEM_INFO: draw_info(row); break;
    case ITEM_BINDING: draw_binding(row); break;
    case ITEM_SLOT: draw_slot(row); break;
    default: break;
    }
}
