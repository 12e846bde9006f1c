/*
 * Draws the game picture with its overlays into crt_tex, at FE_OVERLAY_FACTOR times the frame
 * size, and then mixes that with the previous result when phosphor is on. fe_crt_apply drives it:
 * one of the two compose functions fills crt_tex, and the phosphor passes run on the renderer in
 * either case. The textures live in DisplayState and are reused from frame to frame without a
 * check of their size, so they must be dropped when the frame size changes.
 */
#include <cstdlib>

#include "fe_crt.h"
#include "fe_settings.h"

namespace {

SDL_Texture* make_target(SDL_Renderer* r, int w, int h, SDL_BlendMode blend) {
    SDL_Texture* t = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(t, blend);
    return t;
}

// A target cleared to opaque black: the first frame with phosphor blends over black.
int clear_black(SDL_Renderer* r, SDL_Texture* t) {
    // The caller's target is put back, but the renderer's draw colour and blend mode stay changed.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, t) != 0) return 0;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
    return 1;
}

int make_phosphor_targets(DisplayState* st, int w, int h) {
    st->phos_work = make_target(st->renderer, w, h, SDL_BLENDMODE_NONE);
    st->phos_hist = make_target(st->renderer, w, h, SDL_BLENDMODE_BLEND);
    return st->phos_work && st->phos_hist && clear_black(st->renderer, st->phos_hist);
}

int make_targets(DisplayState* st) {
    const int w = st->tex_w * FE_OVERLAY_FACTOR, h = st->tex_h * FE_OVERLAY_FACTOR;
    st->crt_tex = make_target(st->renderer, w, h, SDL_BLENDMODE_BLEND);
    return st->crt_tex && make_phosphor_targets(st, w, h);
}

// On the CPU: the picture stretched to the target as the renderer stretches it, then the
// three steps in place, straight into the streaming texture. The phosphor targets are
// made when phosphor is first asked for.
int compose_on_cpu(DisplayState* st, const GameSettings* s) {
    const int w = st->tex_w * FE_OVERLAY_FACTOR, h = st->tex_h * FE_OVERLAY_FACTOR;
    if (!st->crt_tex) {
        st->crt_tex = fe_display_create_texture(st->renderer, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!st->crt_tex) return 0;
    }
    // Testing phos_work alone is enough: if either of the pair cannot be made, give_up drops both.
    if (s->phos > 0 && !st->phos_work && !make_phosphor_targets(st, w, h)) return 0;
    // Zeroed tables have size 0 x 0, which fe_crt_build_tables takes as a changed size, so it
    // marks each table as not built.
    if (!st->crt_tables) st->crt_tables = static_cast<FeCrtTables*>(std::calloc(1, sizeof(FeCrtTables)));
    if (!st->crt_tables || !st->upload_pixels || !fe_crt_build_tables(st->crt_tables, w, h, st->tex_turn, s))
        return 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(st->crt_tex, nullptr, &pixels, &pitch) != 0) return 0;
    // Both surfaces wrap existing memory without copying it, and the source is only read, which is
    // why the const can be cast away.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(st->upload_pixels), st->tex_w,
                                                           st->tex_h, 32, st->tex_w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    int ok = from && to;
    if (ok) ok = (s->filter ? SDL_SoftStretchLinear(from, nullptr, to, nullptr) : SDL_SoftStretch(from, nullptr, to, nullptr)) == 0;
    if (ok) fe_crt_compose(st->crt_tables, static_cast<uint32_t*>(pixels), pitch / 4);
    // Reached on failure too: a null surface is accepted, the wrapped pixels are not freed, and
    // the lock must be released either way.
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    SDL_UnlockTexture(st->crt_tex);
    return ok;
}

// With the renderer: the picture and each overlay drawn into the target.
int compose_with_targets(DisplayState* st, const GameSettings* s) {
    SDL_Renderer* r = st->renderer;
    // crt_tex stands for all three targets, since a partial set is dropped by give_up. On success
    // crt_tex is still the render target, and the caller resets it.
    if (!st->crt_tex && !make_targets(st)) return 0;
    if (!fe_crt_build_overlays(st, s)) return 0;
    if (SDL_SetRenderTarget(r, st->crt_tex) != 0) return 0;
    SDL_SetTextureScaleMode(st->game_tex, s->filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(st->game_tex, 255);
    SDL_RenderCopy(r, st->game_tex, nullptr, nullptr);
    if (s->scan > 0 && st->scan_tex) SDL_RenderCopy(r, st->scan_tex, nullptr, nullptr);
    if (s->mask > 0 && st->mask_tex) SDL_RenderCopy(r, st->mask_tex, nullptr, nullptr);
    if (s->vign > 0 && st->vign_tex) {
        // The strength is applied here and not in the texture: 0.5 gives 127.
        SDL_SetTextureAlphaMod(st->vign_tex, static_cast<Uint8>(static_cast<int>(s->vign * 255)));
        SDL_RenderCopy(r, st->vign_tex, nullptr, nullptr);
    }
    return 1;
}

// The flag is set after the drop because fe_display_drop_crt clears it.
SDL_Texture* give_up(DisplayState* st) {
    fe_display_drop_crt(st);
    st->crt_failed = 1;
    return nullptr;
}

}  // namespace

SDL_Texture* fe_crt_apply(DisplayState* st, const GameSettings* s) {
    if (st->crt_failed || !st->game_tex) return nullptr;
    SDL_Renderer* r = st->renderer;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    if (!(st->crt_on_cpu ? compose_on_cpu(st, s) : compose_with_targets(st, s))) {
        // The window must be the target again before the logical size is restored, as SDL fits
        // that size to the current target.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetLogicalSize(r, lw, lh);
        return give_up(st);
    }
    SDL_Texture* result = st->crt_tex;
    if (s->phos > 0) {
        // phos_work = phos x the previous result + (1 - phos) x the new picture, then
        // kept in phos_hist for the next frame.
        SDL_SetRenderTarget(r, st->phos_work);
        // Unblended, so the old result replaces whatever phos_work held and forms the base for the
        // new picture.
        SDL_SetTextureBlendMode(st->phos_hist, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, st->phos_hist, nullptr, nullptr);
        SDL_SetTextureBlendMode(st->phos_hist, SDL_BLENDMODE_BLEND);
        // Needed every time: a frame without phosphor leaves crt_tex at no blending, which would
        // overwrite the history.
        SDL_SetTextureBlendMode(st->crt_tex, SDL_BLENDMODE_BLEND);
        // The new picture's weight, truncated: phos 0.75 gives 63 of 255, leaving about three
        // quarters of the old result.
        SDL_SetTextureAlphaMod(st->crt_tex, static_cast<Uint8>(static_cast<int>((1 - s->phos) * 255)));
        SDL_RenderCopy(r, st->crt_tex, nullptr, nullptr);
        SDL_SetTextureAlphaMod(st->crt_tex, 255);
        // Two textures are needed because one cannot be read while it is the target.
        SDL_SetRenderTarget(r, st->phos_hist);
        SDL_SetTextureBlendMode(st->phos_work, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, st->phos_work, nullptr, nullptr);
        result = st->phos_work;
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetLogicalSize(r, lw, lh);
    SDL_SetTextureScaleMode(result, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(result, SDL_BLENDMODE_NONE);
    return result;
}
