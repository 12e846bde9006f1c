// Colour operations and the blended shapes of the interface, drawn with the SDL
// renderer in its logical coordinates. Every shape sets alpha blending first.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_json.h"

// Each channel, alpha included, a + (b - a) * t truncated toward zero.
Color fe_color_lerp(Color a, Color b, float t);
// Alpha multiplied by f (truncated); red, green and blue unchanged.
Color fe_color_alpha(Color c, float f);
SDL_Color fe_sdl_color(Color c);

void fe_fill_rect(SDL_Renderer* renderer, float x, float y, float w, float h, Color color);
void fe_draw_line(SDL_Renderer* renderer, float x1, float y1, float x2, float y2, Color color);
// a at the top and b at the bottom, or a at the left and b at the right when horizontal.
// SDL_BLENDMODE_NONE stores the shape's colours as they are, to keep them in a texture.
void fe_gradient_rect(SDL_Renderer* renderer, float x, float y, float w, float h, Color a,
                      Color b, int horizontal, SDL_BlendMode mode = SDL_BLENDMODE_BLEND);
// A panel with its top-left and bottom-right corners cut at 45 degrees by
// min(h / 2, cut), coloured top at the top and bottom at the bottom.
void fe_panel(SDL_Renderer* renderer, float x, float y, float w, float h, float cut, Color top,
              Color bottom);
void fe_panel_flat(SDL_Renderer* renderer, float x, float y, float w, float h, float cut,
                   Color color);

// The six corners of fe_panel, clockwise from the end of the top-left cut.
void fe_panel_corners(float x, float y, float w, float h, float cut, SDL_FPoint out[6]);

// The whole pixels certainly inside `hole` (a rectangle in logical coordinates that a
// later opaque draw fills), as the four strips of the screen around them, their edges
// on whole output pixels so that no pixel is in two of them: 4, or 0 where they cannot
// be told (a scale of which no small whole number of logical units is whole output
// pixels, a clip already set, a hole too small).
int fe_strips_around(SDL_Renderer* renderer, SDL_FRect hole, SDL_Rect strips[4]);

// Draws what `draw` draws everywhere but inside `hole`: drawn whole, clipped to each
// strip around the hole in turn, so every pixel it does reach comes out as drawn whole;
// without strips, drawn whole once.
template <typename Draw>
void fe_draw_around(SDL_Renderer* renderer, SDL_FRect hole, Draw draw) {
    SDL_Rect strips[4];
    const int n = fe_strips_around(renderer, hole, strips);
    if (n == 0) {
        draw();
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (strips[i].w <= 0 || strips[i].h <= 0) continue;
        SDL_RenderSetClipRect(renderer, &strips[i]);
        draw();
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}
