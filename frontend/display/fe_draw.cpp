/*
 * Provides colour arithmetic and simple shapes for the interface, and splits the screen around a
 * hole so covered pixels need not be drawn. Colours are packed with red in the lowest byte, then
 * green, blue and alpha, and channel unpacks them for the other functions. Gradients and panels go
 * to SDL as coloured triangles, while plain rectangles and lines use the renderer's draw colour.
 */
#include "fe_draw.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t channel(Color c, int shift) { return c >> shift & 0xFF; }

SDL_Vertex vertex(float x, float y, Color c) {
    SDL_Vertex v;
    v.position = {x, y};
    v.color = fe_sdl_color(c);
    v.tex_coord = {0, 0};
    return v;
}

}  // namespace

Color fe_color_lerp(Color a, Color b, float t) {
    Color out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        float ca = static_cast<float>(channel(a, shift)), cb = static_cast<float>(channel(b, shift));
        // Channels are blended apart so none carries into its neighbour; 0 to 255 at t 0.5 gives
        // 127. The clamp matters when t lies outside 0 to 1.
        int v = static_cast<int>(ca + (cb - ca) * t);
        out |= static_cast<Color>(std::clamp(v, 0, 255)) << shift;
    }
    return out;
}

Color fe_color_alpha(Color c, float f) {
    // The clamp stops a factor above 1 from overflowing the top byte: alpha 200 times 2 becomes
    // 255.
    int a = static_cast<int>(static_cast<float>(channel(c, 24)) * f);
    return (c & 0xFFFFFF) | static_cast<Color>(std::clamp(a, 0, 255)) << 24;
}

SDL_Color fe_sdl_color(Color c) {
    return {static_cast<Uint8>(channel(c, 0)), static_cast<Uint8>(channel(c, 8)),
            static_cast<Uint8>(channel(c, 16)), static_cast<Uint8>(channel(c, 24))};
}

void fe_fill_rect(SDL_Renderer* r, float x, float y, float w, float h, Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, channel(c, 0), channel(c, 8), channel(c, 16), channel(c, 24));
    SDL_FRect rect = {x, y, w, h};
    SDL_RenderFillRectF(r, &rect);
}

void fe_draw_line(SDL_Renderer* r, float x1, float y1, float x2, float y2, Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, channel(c, 0), channel(c, 8), channel(c, 16), channel(c, 24));
    SDL_RenderDrawLineF(r, x1, y1, x2, y2);
}

void fe_gradient_rect(SDL_Renderer* r, float x, float y, float w, float h, Color a, Color b,
                      int horizontal, SDL_BlendMode mode) {
    // Geometry without a texture takes the renderer's draw blend mode, so the mode must be set
    // before the call.
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_Vertex v[4] = {vertex(x, y, a), vertex(x + w, y, horizontal ? b : a),
                       vertex(x + w, y + h, b), vertex(x, y + h, horizontal ? a : b)};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

void fe_panel_corners(float x, float y, float w, float h, float cut, SDL_FPoint out[6]) {
    // Capping at half the height keeps the cuts within a low panel: height 10 with cut 8 cuts 5
    // off both corners.
    float g = std::min(h / 2, cut);
    out[0] = {x + g, y};
    out[1] = {x + w, y};
    out[2] = {x + w, y + h - g};
    out[3] = {x + w - g, y + h};
    out[4] = {x, y + h};
    out[5] = {x, y + g};
}

void fe_panel(SDL_Renderer* r, float x, float y, float w, float h, float cut, Color top,
              Color bottom) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_FPoint p[6];
    fe_panel_corners(x, y, w, h, cut, p);
    SDL_Vertex v[6];
    // Corner 5, the lower end of the top-left cut, takes the top colour too, so the cut edge has
    // one colour.
    for (int i = 0; i < 6; ++i) v[i] = vertex(p[i].x, p[i].y, i == 0 || i == 1 || i == 5 ? top : bottom);
    // A fan from corner 0 covers the shape because the hexagon is convex.
    static const int idx[12] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    SDL_RenderGeometry(r, nullptr, v, 6, idx, 12);
}

void fe_panel_flat(SDL_Renderer* r, float x, float y, float w, float h, float cut, Color c) {
    fe_panel(r, x, y, w, h, cut, c, c);
}

int fe_strips_around(SDL_Renderer* r, SDL_FRect hole, SDL_Rect strips[4]) {
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    // An existing clip is refused because fe_draw_around replaces the clip rectangle and clears it
    // at the end. The negated tests also reject a NaN scale.
    if (!(sx > 0) || !(sy > 0) || SDL_RenderIsClipEnabled(r)) return 0;
    // The renderer widens a clip rectangle to whole output pixels, so strips whose edges
    // fell inside a pixel would overlap there and draw it twice: every edge is put on a
    // multiple of the smallest step of logical units that is a whole number of output
    // pixels each way (1 when drawn 1:1, 2 at 1.5 times).
    int step = 0;
    for (int k = 1; k <= 8 && !step; ++k) {
        const float px = sx * static_cast<float>(k), py = sy * static_cast<float>(k);
        if (px == std::floor(px) && py == std::floor(py)) step = k;
    }
    if (!step) return 0;
    SDL_Rect view;
    SDL_RenderGetViewport(r, &view);
    // One output pixel in from every edge: whichever way the renderer rounds the later
    // draw's edges, it fills these.
    auto inner_from = [step](float at, float scale) {
        const float first = (std::floor(at * scale) + 1) / scale;
        return static_cast<int>(std::ceil(first / static_cast<float>(step))) * step;
    };
    // Mirrors inner_from by rounding down: 100.5 at the same scale is output 150.75, the limit is
    // 149, or 99.33 units, and the result is 98.
    auto inner_to = [step](float at, float scale) {
        const float last = (std::floor(at * scale) - 1) / scale;
        return static_cast<int>(std::floor(last / static_cast<float>(step))) * step;
    };
    const int x0 = inner_from(hole.x, sx), x1 = inner_to(hole.x + hole.w, sx);
    const int y0 = inner_from(hole.y, sy), y1 = inner_to(hole.y + hole.h, sy);
    if (x1 <= x0 || y1 <= y0) return 0;
    const int w = view.w, h = view.h;
    // The top and bottom strips take the full width and the side strips just the rows between, so
    // corners are not drawn twice. A hole reaching past the screen gives sizes of zero or less,
    // which fe_draw_around skips.
    strips[0] = {0, 0, w, y0};
    strips[1] = {0, y1, w, h - y1};
    strips[2] = {0, y0, x0, y1 - y0};
    strips[3] = {x1, y0, w - x1, y1 - y0};
    return 4;
}
