#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fe_font.h"
#include "fe_shots.h"

int fe_render_shot_from(SDL_Renderer* r, const char* path) {
    int w = 0, h = 0;
    if (!r || !path || SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) {
        std::fprintf(stderr, "shot: cannot write %s\n", path ? path : "");
        return 0;
    }
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Opaque black first: whatever the read does not cover stays black, never the
    // allocator's leftovers.
    uint32_t* buf = static_cast<uint32_t*>(std::malloc(pixels * 4));
    if (!buf) {
        std::fprintf(stderr, "shot: cannot write %s\n", path);
        return 0;
    }
    uint8_t* bytes = reinterpret_cast<uint8_t*>(buf);
    for (size_t i = 0; i < pixels; ++i) {
        bytes[4 * i] = bytes[4 * i + 1] = bytes[4 * i + 2] = 0;
        bytes[4 * i + 3] = 255;
    }

    // A read goes through the viewport, which a logical size shrinks to the letterboxed
    // area: drop the logical size for the read so the whole output comes back.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetScale(r, 1, 1);
    int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, buf, w * 4);
    if (lw > 0 && lh > 0) {
        SDL_RenderSetLogicalSize(r, lw, lh);
    } else {
        SDL_RenderSetViewport(r, &viewport);
        SDL_RenderSetScale(r, sx, sy);
    }

    int ok = read == 0 && fe_png_write_file(path, w, h, buf, w * 4) != 0;
    std::free(buf);
    if (!ok) std::fprintf(stderr, "shot: cannot write %s\n", path);
    return ok;
}

int fe_render_shot(const char* path) { return fe_render_shot_from(fe_font_renderer(), path); }
