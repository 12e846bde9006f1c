/*
 * Draws the on-screen gadgets: four built in, followed by those an adapter supplies. Both kinds
 * share one index range, so an adapter's own index is the gadget index minus FE_BUILTIN_GADGETS.
 * fe_gadgets_draw walks that range, takes position, scale and visibility from the settings, and
 * reads its figures from the frame statistics or, through describe, from the adapter. A panel is
 * drawn before its contents, which would otherwise be covered.
 */
#include "fe_hud.h"

#include <algorithm>
#include <cstdio>

#include "fe_draw.h"
#include "fe_font.h"
#include "fe_settings.h"
#include "fe_stats.h"
#include "fe_theme.h"

// fe_gadgets_draw indexes the placements with values up to FE_MAX_GADGETS - 1.
static_assert(FE_MAX_GADGETS <= FE_GADGET_COUNT, "every gadget has a placement");

namespace {

const char* const BUILTIN_NAMES[FE_BUILTIN_GADGETS] = {"FPS", "Frame time", "Input display",
                                                       "Playtime"};

// Truncating to whole sizes lets close scales share a font atlas: 30 at scale 1.01 is still 30.
int size_at(float base, float s) { return static_cast<int>(base * s); }

// The adapter's gadget: 1 with name and value when it describes one.
int describe(const AdapterDescriptor* adapter, int32_t index, const char** name, int64_t* value) {
    if (!adapter || !adapter->gadget_describe) return 0;
    uint8_t area[8] = {};
    int32_t extra = 0;
    *name = nullptr;
    *value = 0;
    // A negative result means no gadget. Name and value are preset, so an adapter that leaves them
    // untouched yields "?" and 0.
    if (adapter->gadget_describe(index, area, name, value, &extra) < 0) return 0;
    if (!*name) *name = "?";
    return 1;
}

void draw_value(const Theme* th, float x, float y, float s, const char* text) {
    fe_text_draw(0, size_at(30, s), th->text, x + 20 * s, y + 21 * s, FE_ALIGN_LEFT, text);
}

// Lights the held directions and buttons from the bits of b; the rest are drawn in the dim colour
// at 35% alpha.
void draw_input(SDL_Renderer* r, const Theme* th, float x, float y, float s, uint32_t b) {
    const Color off = fe_color_alpha(th->dim, 0.35f);
    const float q = 15 * s, cx = x + 52 * s, cy = y + 56 * s;
    // Offsets are top-left corners counted in squares of side q from the pad's centre. Up spans
    // -1.7 to -0.7 and down 0.7 to 1.7, leaving the middle open.
    const struct {
        float dx, dy;
        uint32_t bit;
    } pad[4] = {{-0.5f, -1.7f, INPUT_UP}, {-0.5f, 0.7f, INPUT_DOWN}, {-1.7f, -0.5f, INPUT_LEFT},
                {0.7f, -0.5f, INPUT_RIGHT}};
    for (const auto& d : pad) fe_fill_rect(r, cx + d.dx * q, cy + d.dy * q, q, q, b & d.bit ? th->accent : off);
    for (int j = 0; j < 4; ++j) {
        const float bx = x + 112 * s + 28 * s * static_cast<float>(j);
        // The shift relies on the four button bits being consecutive from INPUT_BTN1. Boxes 22
        // wide every 28 units leave gaps of 6, and the last ends at 218, inside the 236-wide
        // panel.
        fe_fill_rect(r, bx, y + 36 * s, 22 * s, 22 * s, b & (INPUT_BTN1 << j) ? th->accent2 : off);
        fe_text_drawf(0, size_at(14, s), fe_rgba(0, 0, 0, 255), bx + 11 * s, y + 39 * s, FE_ALIGN_CENTER,
                      "%d", j + 1);
    }
    fe_fill_rect(r, x + 112 * s, y + 68 * s, 48 * s, 12 * s, b & INPUT_START ? th->good : off);
    fe_fill_rect(r, x + 168 * s, y + 68 * s, 48 * s, 12 * s, b & INPUT_COIN ? th->good : off);
}

}  // namespace

int32_t fe_gadget_count(const AdapterDescriptor* adapter) {
    if (!adapter || !adapter->gadget_count) return FE_BUILTIN_GADGETS;
    const int32_t n = adapter->gadget_count();
    // Clamping turns a negative count into no adapter gadgets and keeps a large one within the
    // placements.
    return FE_BUILTIN_GADGETS + std::clamp(n, 0, FE_MAX_GADGETS - FE_BUILTIN_GADGETS);
}

const char* fe_gadget_name(const AdapterDescriptor* adapter, int32_t index) {
    if (index >= 0 && index < FE_BUILTIN_GADGETS) return BUILTIN_NAMES[index];
    const char* name;
    int64_t value;
    // The test for a negative index comes first, so the adapter is not asked about it. name is
    // read afterwards because describe has set it whenever it returns 1.
    if (index < 0 || !describe(adapter, index - FE_BUILTIN_GADGETS, &name, &value)) return "?";
    return name;
}

// Draws the frame common to the gadgets, with its size given already scaled and s applied to the
// decorations and label.
void fe_gadget_panel(SDL_Renderer* r, const Theme* th, float x, float y, float w, float h,
                     const char* label, float s, int highlighted) {
    fe_panel(r, x, y, w, h, 8 * s, fe_color_alpha(th->panel, 0.92f), fe_color_alpha(th->bg0, 0.92f));
    fe_fill_rect(r, x, y + h - 3 * s, w, 3 * s, th->accent);
    fe_fill_rect(r, x + 10 * s, y + 8 * s, 4 * s, 12 * s, th->accent2);
    fe_text_draw(1, size_at(10, s), th->dim, x + 20 * s, y + 9 * s, FE_ALIGN_LEFT, label);
    if (highlighted) {
        // The highlight lies outside the panel and ignores s: bars 2 thick start 3 units out,
        // leaving a gap of 1, so it stays visible on a small gadget.
        fe_fill_rect(r, x - 3, y - 3, w + 6, 2, th->accent2);
        fe_fill_rect(r, x - 3, y + h + 1, w + 6, 2, th->accent2);
        fe_fill_rect(r, x - 3, y - 3, 2, h + 6, th->accent2);
        fe_fill_rect(r, x + w + 1, y - 3, 2, h + 6, th->accent2);
    }
}

void fe_gadgets_draw(SDL_Renderer* r, const GameSettings* settings, const Theme* th,
                     const AdapterDescriptor* adapter, int32_t lw, int32_t lh, int32_t selected) {
    // A selected gadget is drawn even when gadgets are switched off, so that it can be placed; a
    // negative selected means none.
    if (!settings->gadgets_on && selected < 0) return;
    const FrameStats* st = fe_stats();
    const int32_t count = fe_gadget_count(adapter);
    for (int32_t i = 0; i < count; ++i) {
        const GadgetPlacement& g = settings->gadgets[i];
        const int hl = i == selected;
        if (!g.on && !hl) continue;
        // Positions are fractions of the logical screen, so they carry over between heights of 720
        // and 800: x 0.5 on a width of 1280 is 640.
        const float x = g.x * static_cast<float>(lw), y = g.y * static_cast<float>(lh), s = g.scale;
        char text[64];
        switch (i) {
        case 0:
            fe_gadget_panel(r, th, x, y, 150 * s, 56 * s, "FPS", s, hl);
            std::snprintf(text, sizeof text, "%5.1f", st->fps);
            draw_value(th, x, y, s, text);
            break;
        case 1:
            fe_gadget_panel(r, th, x, y, 210 * s, 56 * s, "FRAME TIME", s, hl);
            std::snprintf(text, sizeof text, "%4.1f ms", st->frame_time);
            draw_value(th, x, y, s, text);
            // Right-aligned 14 units inside the 210-wide panel, so a longer number grows
            // leftwards.
            fe_text_drawf(0, size_at(16, s), th->dim, x + 196 * s, y + 31 * s, FE_ALIGN_RIGHT, "max %.1f",
                          st->max);
            break;
        case 2:
            fe_gadget_panel(r, th, x, y, 236 * s, 92 * s, "INPUT", s, hl);
            draw_input(r, th, x, y, s, st->input[0]);
            break;
        case 3:
            fe_gadget_panel(r, th, x, y, 190 * s, 56 * s, "PLAYTIME", s, hl);
            fe_format_playtime(st->playtime, text, sizeof text);
            draw_value(th, x, y, s, text);
            break;
        default: {
            const char* name;
            int64_t value;
            // The adapter is asked again at every draw, which keeps the value current. One that
            // describes nothing is skipped unless selected.
            if (describe(adapter, i - FE_BUILTIN_GADGETS, &name, &value)) {
                fe_gadget_panel(r, th, x, y, 210 * s, 56 * s, name, s, hl);
                std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
                draw_value(th, x, y, s, text);
            } else if (hl) {
                // Shown while it is placed, so the user can find it.
                fe_gadget_panel(r, th, x, y, 210 * s, 56 * s, "ADAPTER", s, hl);
                draw_value(th, x, y, s, "--");
            }
            break;
        }
        }
    }
}
