/*
 * Works out the scanline, shadow-mask and vignette patterns pixel by pixel and stores them as
 * static textures. The pixel functions depend only on their arguments, and the CPU tables are
 * filled from the same ones, so a change to a pattern reaches both ways of composing. Scan and
 * mask strengths are part of the texture's pixels, so fe_crt_build_overlays remakes those when a
 * setting changes, while the vignette is made once and gets its strength when drawn.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fe_crt.h"
#include "fe_display_math.h"
#include "fe_settings.h"

namespace {

// Static ARGB texture filled from a per-pixel function, with blend mode and filtering.
template <typename Pixel>
SDL_Texture* make_overlay(SDL_Renderer* r, int w, int h, SDL_BlendMode blend, SDL_ScaleMode scale,
                          Pixel pixel) {
    // Widened before multiplying, so the byte count of a large overlay is not computed in int.
    uint32_t* px = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
    if (!px) return nullptr;
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) px[static_cast<size_t>(i) * w + j] = pixel(i, j);
    SDL_Texture* t = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) {
        // The pixels are copied into the texture, so the buffer can be freed whether or not the
        // texture was made.
        SDL_UpdateTexture(t, nullptr, px, w * 4);
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, scale);
    }
    std::free(px);
    return t;
}

}  // namespace

// The distance of the row's centre from the middle of its group is 0.75 or 0.25, so at scan 1 the
// four alphas are 135, 12, 12 and 135. With overlays at 4 x the frame size, one group covers one
// picture row.
uint8_t fe_crt_scan_alpha(int32_t row, float scan) {
    const float d = std::fabs(static_cast<float>(row % 4) + 0.5f - 2) * 0.5f;
    const int a = static_cast<int>(std::pow(d, 2.2f) * scan * 255);
    return static_cast<uint8_t>(std::clamp(a, 0, 255));
}

uint32_t fe_crt_mask_pixel(int32_t column, float mask) {
    // At mask 1 the lowered channels are 0.45 x 255, truncated to 114, so the red stripe is 255,
    // 114, 114.
    const uint32_t p = static_cast<uint32_t>(std::clamp(static_cast<int>((1 - 0.55f * mask) * 255), 0, 255));
    switch (column % 3) {
    case 0: return 0xFF000000u | 255u << 16 | p << 8 | p;
    case 1: return 0xFF000000u | p << 16 | 255u << 8 | p;
    default: return 0xFF000000u | p << 16 | p << 8 | 255u;
    }
}

// Pixel centres are mapped to -1..1 on both axes and the squared distance is halved, so it nears 1
// only in the corners: alpha is 0 at the centre, 82 at the middle of an edge and 248 in a corner.
uint8_t fe_crt_vignette_alpha(int32_t row, int32_t column) {
    const double u = 2 * (column + 0.5) / FE_VIGNETTE_SIDE - 1;
    const double v = 2 * (row + 0.5) / FE_VIGNETTE_SIDE - 1;
    const int a = static_cast<int>(std::pow((u * u + v * v) * 0.5, 1.6) * 255);
    return static_cast<uint8_t>(std::min(255, a));
}

// Curvature alone also turns the chain on, though no overlay depends on it.
int fe_crt_wanted(const GameSettings* s) {
    return s->crt && (s->scan > 0 || s->mask > 0 || s->vign > 0 || s->phos > 0 || s->curve > 0);
}

int fe_crt_build_overlays(DisplayState* st, const GameSettings* s) {
    SDL_Renderer* r = st->renderer;
    const int w = st->tex_w * FE_OVERLAY_FACTOR, h = st->tex_h * FE_OVERLAY_FACTOR;
    // Over a picture turned on the CPU the lines and the mask are turned alike: each
    // overlay pixel takes the row and column of the picture's own pixel under it.
    const int32_t turn = st->tex_turn;
    const bool quarter = turn == 90 || turn == 270;
    // The size before the turn: a 960 x 1280 overlay turned a quarter comes from 1280 x 960.
    const int32_t sw = quarter ? h : w, sh = quarter ? w : h;
    auto source = [turn, sw, sh](int i, int j, int32_t* row, int32_t* col) {
        fe_turned_source(turn, sw, sh, j, i, col, row);
    };
    // The -1 set by a drop matches no strength from 0 up, so the first call always builds. The new
    // strength is recorded only after success, and strength 0 is recorded with no texture.
    if (s->scan != st->scan_built) {
        if (st->scan_tex) SDL_DestroyTexture(st->scan_tex);
        st->scan_tex = nullptr;
        if (s->scan > 0) {
            const float scan = s->scan;
            st->scan_tex = make_overlay(r, w, h, SDL_BLENDMODE_BLEND, SDL_ScaleModeNearest,
                                        [scan, source](int i, int j) {
                                            int32_t row = 0, col = 0;
                                            source(i, j, &row, &col);
                                            return static_cast<uint32_t>(fe_crt_scan_alpha(row, scan)) << 24;
                                        });
            if (!st->scan_tex) return 0;
        }
        st->scan_built = s->scan;
    }
    if (s->mask != st->mask_built) {
        if (st->mask_tex) SDL_DestroyTexture(st->mask_tex);
        st->mask_tex = nullptr;
        if (s->mask > 0) {
            const float mask = s->mask;
            // Modulation multiplies the colours below, so a stripe's 255 keeps its channel and the
            // lowered ones darken theirs.
            st->mask_tex = make_overlay(r, w, h, SDL_BLENDMODE_MOD, SDL_ScaleModeNearest,
                                        [mask, source](int i, int j) {
                                            int32_t row = 0, col = 0;
                                            source(i, j, &row, &col);
                                            return fe_crt_mask_pixel(col, mask);
                                        });
            if (!st->mask_tex) return 0;
        }
        st->mask_built = s->mask;
    }
    // Independent of frame size and turn, so it is kept until the CRT textures are dropped.
    if (!st->vign_tex && s->vign > 0) {
        st->vign_tex = make_overlay(r, FE_VIGNETTE_SIDE, FE_VIGNETTE_SIDE, SDL_BLENDMODE_BLEND,
                                    SDL_ScaleModeLinear, [](int i, int j) {
                                        return static_cast<uint32_t>(fe_crt_vignette_alpha(i, j)) << 24;
                                    });
        if (!st->vign_tex) return 0;
    }
    st->overlay_factor = FE_OVERLAY_FACTOR;
    return 1;
}
