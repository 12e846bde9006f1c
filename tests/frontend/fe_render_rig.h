// A software renderer drawing into a memory surface, so drawing tests need no window
// or display and can read every pixel back. The font cache is tied to it for its life.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "fe_font.h"

struct RenderRig {
    SDL_Surface* surface;
    SDL_Renderer* renderer;

    RenderRig(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        fe_font_set_renderer(renderer);
        clear(0xFF000000u);
    }
    ~RenderRig() {
        fe_font_set_renderer(nullptr);  // the atlases go with this renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    RenderRig(const RenderRig&) = delete;
    RenderRig& operator=(const RenderRig&) = delete;

    bool ok() const { return surface && renderer; }

    void clear(uint32_t argb) {
        if (!renderer) return;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
        SDL_RenderClear(renderer);
    }
    // 0xAARRGGBB at output pixel (x, y).
    uint32_t pixel(int x, int y) {
        SDL_RenderFlush(renderer);
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] | 0xFF000000u;
    }
    // Number of pixels in the rectangle that differ from argb (alpha ignored).
    int count_not(int x0, int y0, int w, int h, uint32_t argb) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += (pixel(x, y) & 0xFFFFFF) != (argb & 0xFFFFFF);
        return n;
    }
};

inline int fe_test_red(uint32_t argb) { return argb >> 16 & 0xFF; }
inline int fe_test_green(uint32_t argb) { return argb >> 8 & 0xFF; }
inline int fe_test_blue(uint32_t argb) { return argb & 0xFF; }
