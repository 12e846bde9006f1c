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

int make_targets(DisplayState* st) {
    SDL_Renderer* r = st->renderer;
    const int w = st->tex_w * FE_OVERLAY_FACTOR, h = st->tex_h * FE_OVERLAY_FACTOR;
    st->crt_tex = make_target(r, w, h, SDL_BLENDMODE_BLEND);
    st->phos_work = make_target(r, w, h, SDL_BLENDMODE_NONE);
    st->phos_hist = make_target(r, w, h, SDL_BLENDMODE_BLEND);
    if (!st->crt_tex || !st->phos_work || !st->phos_hist) return 0;
    // The first frame with phosphor blends over black.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, st->phos_hist) != 0) return 0;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderTarget(r, previous);
    return 1;
}

SDL_Texture* give_up(DisplayState* st) {
    fe_display_drop_crt(st);
    st->crt_failed = 1;
    return nullptr;
}

}  // namespace

SDL_Texture* fe_crt_apply(DisplayState* st, const GameSettings* s) {
    if (st->crt_failed || !st->game_tex) return nullptr;
    SDL_Renderer* r = st->renderer;
    if (!st->crt_tex && !make_targets(st)) return give_up(st);
    if (!fe_crt_build_overlays(st, s)) return give_up(st);

    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    if (SDL_SetRenderTarget(r, st->crt_tex) != 0) {
        SDL_RenderSetLogicalSize(r, lw, lh);
        return give_up(st);
    }
    SDL_SetTextureScaleMode(st->game_tex, s->filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureAlphaMod(st->game_tex, 255);
    SDL_RenderCopy(r, st->game_tex, nullptr, nullptr);
    if (s->scan > 0 && st->scan_tex) SDL_RenderCopy(r, st->scan_tex, nullptr, nullptr);
    if (s->mask > 0 && st->mask_tex) SDL_RenderCopy(r, st->mask_tex, nullptr, nullptr);
    if (s->vign > 0 && st->vign_tex) {
        SDL_SetTextureAlphaMod(st->vign_tex, static_cast<Uint8>(static_cast<int>(s->vign * 255)));
        SDL_RenderCopy(r, st->vign_tex, nullptr, nullptr);
    }
    SDL_Texture* result = st->crt_tex;
    if (s->phos > 0) {
        // phos_work = phos x the previous result + (1 - phos) x the new picture, then
        // kept in phos_hist for the next frame.
        SDL_SetRenderTarget(r, st->phos_work);
        SDL_SetTextureBlendMode(st->phos_hist, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(r, st->phos_hist, nullptr, nullptr);
        SDL_SetTextureBlendMode(st->phos_hist, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(st->crt_tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(st->crt_tex, static_cast<Uint8>(static_cast<int>((1 - s->phos) * 255)));
        SDL_RenderCopy(r, st->crt_tex, nullptr, nullptr);
        SDL_SetTextureAlphaMod(st->crt_tex, 255);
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
