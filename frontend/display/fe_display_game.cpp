#include <cstdlib>

#include "fe_crt.h"
#include "fe_display.h"
#include "fe_display_math.h"
#include "fe_draw.h"
#include "fe_settings.h"
#include "fe_theme.h"

namespace {

// The copy buffers follow the frame size; 0 when they cannot be had.
int size_buffers(DisplayState* st, int32_t w, int32_t h) {
    if (st->frame_copy && st->copy_w == w && st->copy_h == h) return 1;
    std::free(st->frame_copy);
    std::free(st->graded);
    std::free(st->turned);
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    st->frame_copy = static_cast<uint32_t*>(std::malloc(bytes));
    st->graded = static_cast<uint32_t*>(std::malloc(bytes));
    st->turned = static_cast<uint32_t*>(std::malloc(bytes));
    if (st->frame_copy && st->graded && st->turned) return 1;
    std::free(st->frame_copy);
    std::free(st->graded);
    std::free(st->turned);
    st->frame_copy = st->graded = st->turned = nullptr;
    st->copy_w = st->copy_h = 0;
    return 0;
}

// The streaming texture follows the frame size and the turn given to its pixels; a
// size that failed once is not tried again every frame.
void size_texture(DisplayState* st, int32_t w, int32_t h, int32_t turn) {
    if (st->game_tex && (st->tex_w != w || st->tex_h != h || st->tex_turn != turn)) {
        SDL_DestroyTexture(st->game_tex);
        st->game_tex = nullptr;
    }
    if (st->game_tex || (st->tex_failed && st->tex_w == w && st->tex_h == h && st->tex_turn == turn)) return;
    fe_display_drop_crt(st);
    st->game_tex = fe_display_create_texture(st->renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, w, h);
    st->tex_w = w;
    st->tex_h = h;
    st->tex_turn = turn;
    st->tex_failed = st->game_tex == nullptr;
    // The picture is opaque: it replaces what lies under it.
    if (st->game_tex) SDL_SetTextureBlendMode(st->game_tex, SDL_BLENDMODE_NONE);
}

// `src` (w x h) turned as the mesh would show it, into `out`: for 90 and 270 an h x w
// picture. Pixel (x, y) of the result is the source's (column, row) given by
// fe_turned_source.
void turn_pixels(const uint32_t* src, int32_t w, int32_t h, int32_t turn, uint32_t* out) {
    const int32_t ow = turn == 180 ? w : h, oh = turn == 180 ? h : w;
    for (int32_t y = 0; y < oh; ++y)
        for (int32_t x = 0; x < ow; ++x) {
            int32_t col = 0, row = 0;
            fe_turned_source(turn, w, h, x, y, &col, &row);
            out[static_cast<size_t>(y) * ow + x] = src[static_cast<size_t>(row) * w + col];
        }
}

void upload(DisplayState* st, const GameSettings* s) {
    const uint32_t* pixels = st->frame_copy;
    if (s->bright != 1 || s->gamma != 1) {
        if (!st->lut_valid || st->lut_bright != s->bright || st->lut_gamma != s->gamma) {
            fe_grade_lut(st->lut, s->bright, s->gamma);
            st->lut_bright = s->bright;
            st->lut_gamma = s->gamma;
            st->lut_valid = 1;
        }
        fe_grade_pixels(st->frame_copy, st->graded, static_cast<size_t>(st->copy_w) * st->copy_h, st->lut);
        pixels = st->graded;
    }
    if (st->tex_turn) {
        turn_pixels(pixels, st->copy_w, st->copy_h, st->tex_turn, st->turned);
        pixels = st->turned;
    }
    if (st->game_tex) SDL_UpdateTexture(st->game_tex, nullptr, pixels, st->tex_w * 4);
    st->upload_pixels = pixels;
}

void draw_border(SDL_Renderer* r, SDL_FRect g, const GameSettings* s, const Theme* theme) {
    const Color black = fe_rgba(0, 0, 0, 255);
    if (!s->border) {
        fe_fill_rect(r, g.x, g.y, g.w, g.h, black);
        return;
    }
    fe_fill_rect(r, g.x - 10, g.y - 10, g.w + 20, g.h + 20, fe_rgba(0, 0, 0, 150));
    fe_fill_rect(r, g.x - 4, g.y - 4, g.w + 8, g.h + 8, fe_color_alpha(theme->accent, 0.55f));
    fe_fill_rect(r, g.x - 2, g.y - 2, g.w + 4, g.h + 4, black);
}

}  // namespace

void fe_display_cover_game(DisplayState* st, const FrameDesc* frame, const GameSettings* s,
                           const GameProfile* profile, uint32_t caps) {
    st->cover_set = 0;
    if (!frame || !frame->pixels || frame->width <= 0 || frame->height <= 0) return;
    const int32_t lw = st->logical_w ? st->logical_w : FE_LOGICAL_W;
    const int32_t lh = st->logical_h ? st->logical_h : fe_logical_height(0, 0);
    const SDL_FRect g = fe_game_layout(frame, s, profile, caps, lw, lh, st->output_h).rect;
    // The opaque black under the picture reaches 2 beyond it with the frame on; one unit
    // is left to the shades at every edge, so no pixel row at the border depends on
    // how the renderer rounds the two.
    const float grow = (s->border ? 2.0f : 0.0f) - 1.0f;
    st->cover = {g.x - grow, g.y - grow, g.w + 2 * grow, g.h + 2 * grow};
    st->cover_set = st->cover.w > 0 && st->cover.h > 0;
}

void fe_draw_game(DisplayState* st, const FrameDesc* frame, const GameSettings* s,
                  const GameProfile* profile, uint32_t caps, const Theme* theme, float dim) {
    if (!frame || !frame->pixels || frame->width <= 0 || frame->height <= 0) return;
    const int32_t w = frame->width, h = frame->height;
    const int32_t lw = st->logical_w ? st->logical_w : FE_LOGICAL_W;
    const int32_t lh = st->logical_h ? st->logical_h : fe_logical_height(0, 0);
    const GameLayout layout = fe_game_layout(frame, s, profile, caps, lw, lh, st->output_h);
    // Without curvature the turn is done here, once, instead of by the renderer.
    const bool curved = fe_crt_wanted(s) && s->curve > 0;
    const int32_t turn = curved ? 0 : fe_normal_rotation(layout.draw_rotation);
    const bool quarter = turn == 90 || turn == 270;
    size_texture(st, quarter ? h : w, quarter ? w : h, turn);
    if (!size_buffers(st, w, h)) return;
    fe_copy_frame(frame, st->frame_copy);
    st->copy_w = w;
    st->copy_h = h;
    st->copy_rotation = frame->rotation;
    upload(st, s);
    st->game_rect = layout.rect;
    SDL_Renderer* r = st->renderer;

    SDL_Texture* picture = nullptr;
    float curvature = 0;
    if (st->game_tex && fe_crt_wanted(s)) {
        picture = fe_crt_apply(st, s);
        if (picture) curvature = s->curve;
    }
    if (!picture && st->game_tex) {
        picture = st->game_tex;
        SDL_SetTextureScaleMode(picture, s->filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureAlphaMod(picture, 255);
    }
    // A plain copy replaces every pixel of its rectangle: the frame and the black under
    // it are drawn only around it. A curved picture leaves the corners to them.
    const bool plain = picture && st->tex_turn == fe_normal_rotation(layout.draw_rotation) && curvature == 0;
    if (plain)
        fe_draw_around(r, layout.rect, [&] { draw_border(r, layout.rect, s, theme); });
    else
        draw_border(r, layout.rect, s, theme);
    if (plain)
        SDL_RenderCopyF(r, picture, nullptr, &layout.rect);
    else if (picture)
        fe_draw_mesh(r, picture, layout.rect, st->tex_turn ? 0 : layout.draw_rotation, curvature);
    if (dim > 0) fe_fill_rect(r, layout.rect.x, layout.rect.y, layout.rect.w, layout.rect.h,
                              fe_rgba(0, 0, 0, static_cast<uint32_t>(dim * 255)));
}
