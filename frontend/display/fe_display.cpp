/*
 * Makes and frees the display state, drops its CRT resources and keeps the renderer's logical size
 * in step with the output. The state owns its textures and buffers, but only borrows the window
 * and renderer. It must be destroyed before the renderer, because SDL frees a renderer's textures
 * along with it.
 */
#include <cstdlib>

#include "fe_crt.h"
#include "fe_display.h"
#include "fe_display_math.h"

SDL_Texture* (*fe_display_create_texture)(SDL_Renderer*, Uint32, int, int, int) = SDL_CreateTexture;

namespace {

void destroy(SDL_Texture** t) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
}

}  // namespace

DisplayState* fe_display_create(SDL_Window* window, SDL_Renderer* renderer) {
    DisplayState* st = static_cast<DisplayState*>(std::calloc(1, sizeof(DisplayState)));
    if (!st) return nullptr;
    st->window = window;
    st->renderer = renderer;
    // Zero would read as already built for a setting of 0, so -1 marks what has not been built.
    st->lut_bright = -1;
    st->lut_gamma = -1;
    st->scan_built = -1;
    st->mask_built = -1;
    SDL_RendererInfo info;
    // A null renderer or a failed query selects the path with render targets.
    st->crt_on_cpu = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    st->shade_cached = st->crt_on_cpu;
    return st;
}

void fe_display_destroy(DisplayState* st) {
    if (!st) return;
    fe_display_drop_crt(st);
    destroy(&st->game_tex);
    destroy(&st->wall_tex);
    destroy(&st->shade_tex);
    destroy(&st->edges_tex);
    destroy(&st->band_tex);
    destroy(&st->band_probe);
    std::free(st->shade_rows);
    std::free(st->frame_copy);
    std::free(st->graded);
    std::free(st->turned);
    std::free(st);
}

SDL_Renderer* fe_display_renderer(const DisplayState* st) { return st->renderer; }
SDL_Window* fe_display_window(const DisplayState* st) { return st->window; }

// Pointers are nulled, so repeated calls do no harm. Clearing crt_failed is what lets fe_crt_apply
// try again.
void fe_display_drop_crt(DisplayState* st) {
    destroy(&st->scan_tex);
    destroy(&st->mask_tex);
    destroy(&st->vign_tex);
    destroy(&st->crt_tex);
    destroy(&st->phos_work);
    destroy(&st->phos_hist);
    // This frees the arrays inside the tables; the struct itself is freed next.
    if (st->crt_tables) fe_crt_tables_free(st->crt_tables);
    std::free(st->crt_tables);
    st->crt_tables = nullptr;
    st->scan_built = -1;
    st->mask_built = -1;
    st->crt_failed = 0;
}

int32_t fe_display_logical_size(DisplayState* st, int32_t* width, int32_t* height) {
    int ow = 0, oh = 0;
    // A failed query counts as a 0 x 0 output, and the logical height is still chosen from that.
    if (SDL_GetRendererOutputSize(st->renderer, &ow, &oh) != 0) ow = oh = 0;
    st->output_w = ow;
    st->output_h = oh;
    const int32_t lh = fe_logical_height(ow, oh);
    if (st->logical_w != FE_LOGICAL_W || st->logical_h != lh) {
        SDL_RenderSetLogicalSize(st->renderer, FE_LOGICAL_W, lh);
        st->logical_w = FE_LOGICAL_W;
        st->logical_h = lh;
    }
    if (width) *width = st->logical_w;
    if (height) *height = st->logical_h;
    return lh;
}

// Any output pointer may be null.
void fe_display_game_rect(const DisplayState* st, float* x, float* y, float* w, float* h) {
    if (x) *x = st->game_rect.x;
    if (y) *y = st->game_rect.y;
    if (w) *w = st->game_rect.w;
    if (h) *h = st->game_rect.h;
}
