// The screen shown while a save state is replayed: background and the progress panel.
#include <SDL.h>


#include "fe_context.h"
#include "fe_display.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_restore_draw.h"
#include "fe_restore_panel.h"

namespace {

// The background of the current replay, drawn once at its first progress screen: the
// screen is drawn five times a second so that B or Esc answers at once, and on a
// renderer without a graphics card the whole background costs milliseconds each time,
// a few percent of the replay. Copied whole, it costs one opaque copy.
struct BackgroundCache {
    SDL_Texture* texture;
    SDL_Renderer* renderer;
    int32_t w, h;
    uint64_t restore_start;  // the replay it was drawn for
} cache;

void forget() {
    if (cache.texture) SDL_DestroyTexture(cache.texture);
    cache = BackgroundCache{};
}

// Draws the background into the cache; false when no target can be made (the
// background is then drawn to the screen every time).
bool fill_cache(FeContext* ctx, SDL_Renderer* r, int32_t w, int32_t h) {
    forget();
    SDL_Texture* t = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return false;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    const bool ok = SDL_SetRenderTarget(r, t) == 0;
    if (ok) fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, SDL_GetTicks() / 1000.0);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetLogicalSize(r, lw, lh);
    if (!ok) {
        SDL_DestroyTexture(t);
        return false;
    }
    cache = {t, r, w, h, ctx->restore_start};
    return true;
}

// Whether the screen's pixels are the logical picture's, one to one.
bool screen_is_logical(SDL_Renderer* r, int32_t w, int32_t h) {
    int ow = 0, oh = 0;
    if (SDL_GetRenderTarget(r) || SDL_GetRendererOutputSize(r, &ow, &oh) != 0 || ow != w || oh != h) return false;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(r, &view);
    return sx == 1 && sy == 1 && view.x == 0 && view.y == 0 && view.w == w && view.h == h &&
           !SDL_RenderIsClipEnabled(r);
}

// The format the screen's pixels are read back in: the window's own where it is one of
// 8 bits a channel (read back and copied back, they are then copied as they are, not
// converted pixel by pixel both ways), else ARGB8888. Either keeps every colour.
Uint32 screen_format(SDL_Renderer* r) {
    SDL_Window* window = SDL_RenderGetWindow(r);
    const Uint32 f = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    const bool plain = f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_BGR888 || f == SDL_PIXELFORMAT_ARGB8888 ||
                       f == SDL_PIXELFORMAT_ABGR8888;
    return plain ? f : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

// Where the screen is the logical picture, the background is drawn on it, where the
// display's own caches of its shades serve (drawn into a target it is every shade
// anew: on a renderer without a graphics card, tens of milliseconds at each load),
// and what it drew is read back into the cache, straight into its pixels. False when
// nothing was drawn.
bool fill_cache_from_screen(FeContext* ctx, SDL_Renderer* r, int32_t w, int32_t h) {
    forget();
    if (!screen_is_logical(r, w, h)) return false;
    const Uint32 format = screen_format(r);
    SDL_Texture* t = fe_display_create_texture(r, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return false;
    fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, SDL_GetTicks() / 1000.0);
    void* pixels = nullptr;
    int pitch = 0;
    bool read = SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0;
    if (read) {
        read = SDL_RenderReadPixels(r, nullptr, format, pixels, pitch) == 0;
        SDL_UnlockTexture(t);
    }
    if (!read) {
        // The screen shows the background; the next screen tries again.
        SDL_DestroyTexture(t);
        return true;
    }
    cache = {t, r, w, h, ctx->restore_start};
    return true;
}

void draw_background(FeContext* ctx, SDL_Renderer* r, int32_t w, int32_t h) {
    const bool fresh = cache.texture && cache.renderer == r && cache.w == w && cache.h == h &&
                       cache.restore_start == ctx->restore_start;
    if (!fresh && fill_cache_from_screen(ctx, r, w, h)) return;
    if (!fresh && !fill_cache(ctx, r, w, h)) {
        fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, SDL_GetTicks() / 1000.0);
        return;
    }
    SDL_SetTextureBlendMode(cache.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(r, cache.texture, nullptr, &all);
}

}  // namespace

void fe_draw_restore_progress(FeContext* ctx, uint32_t recorded, uint32_t total) {
    if (!ctx->display || !ctx->renderer) return;
    int32_t w = 0, h = 0;
    fe_display_logical_size(ctx->display, &w, &h);
    SDL_Renderer* r = ctx->renderer;
    draw_background(ctx, r, w, h);
    RestorePanel p;
    fe_restore_panel_layout(w, h, recorded, total, &p);
    const Theme& th = ctx->theme;
    fe_panel(r, p.x, p.y, p.w, p.h, p.cut, th.panel, th.bg0);
    fe_fill_rect(r, p.x, p.accent_y, p.w, 4, th.accent);
    fe_text_draw(0, 34, th.text, p.title_x, p.title_y, FE_ALIGN_CENTER, p.title);
    fe_fill_rect(r, p.bar_x, p.bar_y, FE_RESTORE_BAR_W, FE_RESTORE_BAR_H,
                 fe_color_alpha(th.dim, 0.4f));
    fe_fill_rect(r, p.bar_x, p.bar_y, p.bar_w, FE_RESTORE_BAR_H, th.accent);
    fe_text_draw(0, 22, th.dim, p.label_x, p.label_y, FE_ALIGN_CENTER, p.label);
    SDL_RenderPresent(r);
}

void fe_restore_draw_forget() { forget(); }
