#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fe_display.h"
#include "fe_display_math.h"
#include "fe_draw.h"
#include "fe_regular_file.h"
#include "fe_settings.h"
#include "fe_strings.h"
#include "fe_theme.h"

namespace {

constexpr Color CLEAR = fe_rgba(0, 0, 0, 0);

uint32_t next_random(uint32_t s) { return s * 1103515245u + 12345u; }

// Loads the wallpaper once per path: a path that failed is remembered, so a broken
// file is not decoded again every frame.
void load_wallpaper(DisplayState* st, const char* path) {
    fe_copy_cut(st->wall_path, sizeof st->wall_path, path);
    if (st->wall_tex) SDL_DestroyTexture(st->wall_tex);
    st->wall_tex = nullptr;
    st->wall_w = st->wall_h = 0;
    int w = 0, h = 0, n = 0;
    FILE* f = fe_open_regular(path);
    unsigned char* px = f ? stbi_load_from_file(f, &w, &h, &n, 4) : nullptr;
    if (f) std::fclose(f);
    if (px) {
        st->wall_tex = fe_display_create_texture(st->renderer, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STATIC, w, h);
        if (st->wall_tex) {
            SDL_UpdateTexture(st->wall_tex, nullptr, px, w * 4);
            SDL_SetTextureBlendMode(st->wall_tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(st->wall_tex, SDL_ScaleModeLinear);
            st->wall_w = w;
            st->wall_h = h;
        }
        stbi_image_free(px);
    }
    if (!st->wall_tex) std::fprintf(stderr, "wallpaper: cannot load %s\n", path);
}

// Along one axis: the image of size pixels drawn from start with scale per pixel onto
// a screen of screen units. The first and the count of its pixels that show, and where
// they go.
void visible_span(float start, float scale, float screen, int32_t size, int* first, int* count, float* at,
                  float* length) {
    int32_t lo = static_cast<int32_t>(std::floor(-start / scale));
    int32_t hi = static_cast<int32_t>(std::ceil((screen - start) / scale));
    lo = lo < 0 ? 0 : lo > size - 1 ? size - 1 : lo;
    hi = hi > size ? size : hi < lo + 1 ? lo + 1 : hi;
    *first = lo;
    *count = hi - lo;
    *at = start + static_cast<float>(lo) * scale;
    *length = static_cast<float>(hi - lo) * scale;
}

int draw_wallpaper(DisplayState* st, const GameSettings* s, float lw, float lh) {
    if (!s || s->wall != 1 || !s->wall_path[0]) return 0;
    if (std::strcmp(s->wall_path, st->wall_path) != 0) load_wallpaper(st, s->wall_path);
    if (!st->wall_tex) return 0;
    const float scale = std::fmax(lw / static_cast<float>(st->wall_w), lh / static_cast<float>(st->wall_h));
    const float w = static_cast<float>(st->wall_w) * scale, h = static_cast<float>(st->wall_h) * scale;
    // Only the image's rows and columns that reach the screen are drawn, where they
    // would be in the whole picture: a long thin image scaled to cover the screen would
    // otherwise be a picture of millions of pixels off screen, which a software renderer
    // allocates in full.
    SDL_Rect src;
    SDL_FRect dst;
    visible_span((lw - w) / 2, scale, lw, st->wall_w, &src.x, &src.w, &dst.x, &dst.w);
    visible_span((lh - h) / 2, scale, lh, st->wall_h, &src.y, &src.h, &dst.y, &dst.h);
    SDL_RenderCopyF(st->renderer, st->wall_tex, &src, &dst);
    fe_fill_rect(st->renderer, 0, 0, lw, lh, fe_rgba(0, 0, 0, 120));
    return 1;
}

// What the picture will cover is left out of what is drawn under it.
template <typename Draw>
void around_cover(const DisplayState* st, SDL_Renderer* r, Draw draw) {
    if (st->cover_set)
        fe_draw_around(r, st->cover, draw);
    else
        draw();
}

// A vertical shade across the screen.
void shade(const DisplayState* st, SDL_Renderer* r, float x, float y, float w, float h, Color top,
           Color bottom) {
    around_cover(st, r, [&] { fe_gradient_rect(r, x, y, w, h, top, bottom, 0); });
}

// Whether the screen's logical units fill the output exactly at its scale, with nothing
// set that a cached shape would have to follow: a texture of the output's size, drawn
// once at the same scale, then holds the shape's pixels where the screen would have
// them (at 1:1 the texture is the screen's size).
bool drawn_whole(const DisplayState* st, SDL_Renderer* r, float lw, float lh) {
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(r, &view);
    return sx > 0 && sy > 0 && view.x == 0 && view.y == 0 && static_cast<float>(view.w) == lw &&
           static_cast<float>(view.h) == lh && lw * sx == static_cast<float>(st->output_w) &&
           lh * sy == static_cast<float>(st->output_h) && !SDL_RenderIsClipEnabled(r) && !SDL_GetRenderTarget(r);
}

// A target of the output's size cleared to `clear`, in which `draw` draws once at the
// screen's scale; none when it cannot be made.
template <typename Draw>
SDL_Texture* drawn_once(SDL_Renderer* r, int w, int h, Color clear, Draw draw) {
    SDL_Texture* t = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    int lw = 0, lh = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_RenderSetLogicalSize(r, 0, 0);
    const bool ok = SDL_SetRenderTarget(r, t) == 0 && SDL_RenderSetScale(r, sx, sy) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, clear & 0xFF, (clear >> 8) & 0xFF, (clear >> 16) & 0xFF, clear >> 24);
        SDL_RenderClear(r);
        draw();
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetLogicalSize(r, lw, lh);
    if (ok) return t;
    SDL_DestroyTexture(t);
    return nullptr;
}

// The columns of a narrow target in which drawn_rows draws: enough to see that each row
// is one colour, few enough that drawing there costs little.
constexpr int ROW_PROBE_W = 16;

// Like drawn_once, for shapes that fill every row of the screen with one colour (shades
// from the top to the bottom across its whole width): `draw` draws into a target of
// ROW_PROBE_W columns, the shapes' left edge at the screen's, where the renderer
// rasterizes each pixel as it would on the whole width (the same corners, only clipped
// to fewer columns), and each row read back is spread over the output's width in a
// streaming texture. On a renderer without a graphics card a full-screen shade is tens
// of millions of instructions drawn, one fill of memory this way. probed_rows draws the
// column and keeps each row's colour in `colours` (h of them); false when a row read
// back is not one colour (the shapes are not such shades) or no target can be made.
// With `keep`, the target is kept there for the next call (drawn every frame).
template <typename Draw>
bool probed_rows(SDL_Renderer* r, int w, int h, Color clear, Draw draw, uint32_t* colours,
                 SDL_Texture** keep = nullptr) {
    const int n = w < ROW_PROBE_W ? w : ROW_PROBE_W;
    int kw = 0, kh = 0;
    SDL_Texture* probe = nullptr;
    if (keep && *keep && SDL_QueryTexture(*keep, nullptr, nullptr, &kw, &kh) == 0 && kw == n && kh == h)
        probe = *keep;
    else {
        if (keep && *keep) SDL_DestroyTexture(*keep);
        if (keep) *keep = nullptr;
        probe = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, n, h);
    }
    if (!probe) return false;
    std::vector<uint32_t> rows(static_cast<size_t>(n) * static_cast<size_t>(h));
    int lw = 0, lh = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_RenderSetLogicalSize(r, 0, 0);
    bool ok = SDL_SetRenderTarget(r, probe) == 0 && SDL_RenderSetScale(r, sx, sy) == 0;
    if (ok) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, clear & 0xFF, (clear >> 8) & 0xFF, (clear >> 16) & 0xFF, clear >> 24);
        SDL_RenderClear(r);
        draw();
        const SDL_Rect all = {0, 0, n, h};
        ok = SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_ARGB8888, rows.data(), n * 4) == 0;
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetLogicalSize(r, lw, lh);
    if (keep)
        *keep = probe;
    else
        SDL_DestroyTexture(probe);
    for (int y = 0; ok && y < h; ++y) {
        const uint32_t* row = rows.data() + static_cast<size_t>(y) * n;
        for (int x = 1; x < n; ++x) ok = ok && row[x] == row[0];
        colours[y] = row[0];
    }
    return ok;
}

// The rows' colours (ARGB8888) spread over a streaming texture of w columns: the first
// `top` rows, then the last `bottom` of the h rows. None when it cannot be made.
SDL_Texture* spread_rows(SDL_Renderer* r, int w, int h, const uint32_t* colours, int top, int bottom) {
    SDL_Texture* t = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, top + bottom);
    if (!t) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    for (int y = 0; y < top + bottom; ++y) {
        const int from = y < top ? y : h - bottom + (y - top);
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
        std::fill(row, row + w, colours[from]);
    }
    SDL_UnlockTexture(t);
    return t;
}

// The probed rows spread, or none. With `top` and `bottom`, the texture holds only the
// screen's first `top` and last `bottom` rows, one after the other: on a software
// renderer each fresh texture of the screen's size costs milliseconds of new memory, a
// cache of rows never shown only that.
template <typename Draw>
SDL_Texture* drawn_rows(SDL_Renderer* r, int w, int h, Color clear, Draw draw, int top = -1, int bottom = 0) {
    if (top < 0) top = h;
    std::vector<uint32_t> colours(static_cast<size_t>(h));
    if (!probed_rows(r, w, h, clear, draw, colours.data())) return nullptr;
    return spread_rows(r, w, h, colours.data(), top, bottom);
}

bool texture_is(SDL_Texture* t, int w, int h) {
    int tw = 0, th = 0;
    return t && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h;
}

// The full-screen shade copied from shade_tex, drawn there once for these colours:
// opaque colours replace what lies under them, and so does the copy, so the screen
// comes out as if drawn. At the first screen with these colours, where the screen's
// pixels are its logical units, each row is filled with its colour instead (a texture
// of the screen's size made fresh costs milliseconds of new memory on a software
// renderer, and a state load's progress screen draws the background once); the
// texture is spread from the rows kept at the next. 0 when the shade is to be drawn.
int shade_from_cache(DisplayState* st, SDL_Renderer* r, float lw, float lh, Color top, Color bottom) {
    if (!st->shade_cached || (top >> 24) != 255 || (bottom >> 24) != 255 || !drawn_whole(st, r, lw, lh))
        return 0;
    const int w = st->output_w, h = st->output_h;
    const bool same = st->shade_top == top && st->shade_bottom == bottom;
    if (!texture_is(st->shade_tex, w, h) || !same) {
        if (st->shade_failed && same) return 0;
        if (st->shade_tex) SDL_DestroyTexture(st->shade_tex);
        st->shade_tex = nullptr;
        if (!same || st->shade_rows_w != w || st->shade_rows_h != h) {
            st->shade_top = top;
            st->shade_bottom = bottom;
            st->shade_rows_w = st->shade_rows_h = 0;
            std::free(st->shade_rows);
            st->shade_rows = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(h) * sizeof(uint32_t)));
            // Over the screen as it is when the shade is drawn on it: cleared to opaque black.
            const auto draw = [&] { fe_gradient_rect(r, 0, 0, lw, lh, top, bottom, 0); };
            if (st->shade_rows && probed_rows(r, w, h, fe_rgba(0, 0, 0, 255), draw, st->shade_rows)) {
                st->shade_rows_w = w;
                st->shade_rows_h = h;
                float sx = 0, sy = 0;
                SDL_RenderGetScale(r, &sx, &sy);
                if (sx == 1 && sy == 1) {
                    st->shade_failed = 0;
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                    around_cover(st, r, [&] {
                        for (int y = 0; y < h; ++y) {
                            const uint32_t c = st->shade_rows[y];
                            SDL_SetRenderDrawColor(r, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, c >> 24);
                            const SDL_Rect row = {0, y, w, 1};
                            SDL_RenderFillRect(r, &row);
                        }
                    });
                    return 1;
                }
            } else {
                st->shade_tex = drawn_once(r, w, h, fe_rgba(0, 0, 0, 255), draw);
            }
        }
        if (!st->shade_tex && st->shade_rows_w == w && st->shade_rows_h == h)
            st->shade_tex = spread_rows(r, w, h, st->shade_rows, h, 0);
        st->shade_failed = !st->shade_tex;
        if (!st->shade_tex) return 0;
        SDL_SetTextureBlendMode(st->shade_tex, SDL_BLENDMODE_NONE);
    }
    // The whole texture onto the whole screen: the same size in output pixels, a plain copy.
    around_cover(st, r, [&] { SDL_RenderCopy(r, st->shade_tex, nullptr, nullptr); });
    return 1;
}

constexpr Color TOP_SHADE = fe_rgba(0, 0, 0, 110), BOTTOM_SHADE = fe_rgba(0, 0, 0, 130);

// The shades at the top and the bottom blended from edges_tex, where their colours were
// stored once at their places; 0 when they are to be drawn (their edges must fall on
// whole output pixels, so that each is one rectangle of the texture).
int edge_shades_from_cache(DisplayState* st, SDL_Renderer* r, float lw, float lh) {
    const int w = static_cast<int>(lw), h = static_cast<int>(lh), q = static_cast<int>(lh / 4);
    if (!st->shade_cached || st->edges_failed || static_cast<float>(q) != lh / 4 ||
        static_cast<float>(h - q) != 0.75f * lh || !drawn_whole(st, r, lw, lh))
        return 0;
    // The quarter's height in output pixels, whole: the texture's rows of each shade.
    const float qy = static_cast<float>(q) * static_cast<float>(st->output_h) / lh;
    if (qy != std::floor(qy)) return 0;
    const int ow = st->output_w, oh = st->output_h, oq = static_cast<int>(qy);
    // The texture holds the top quarter's rows, then the bottom quarter's.
    if (!texture_is(st->edges_tex, ow, 2 * oq)) {
        if (st->edges_tex) SDL_DestroyTexture(st->edges_tex);
        st->edges_tex = drawn_rows(
            r, ow, oh, CLEAR,
            [&] {
                fe_gradient_rect(r, 0, 0, lw, lh / 4, TOP_SHADE, CLEAR, 0, SDL_BLENDMODE_NONE);
                fe_gradient_rect(r, 0, 0.75f * lh, lw, lh / 4, CLEAR, BOTTOM_SHADE, 0, SDL_BLENDMODE_NONE);
            },
            oq, oq);
        st->edges_failed = !st->edges_tex;
        if (!st->edges_tex) return 0;
        SDL_SetTextureBlendMode(st->edges_tex, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect top_src = {0, 0, ow, oq}, bottom_src = {0, oq, ow, oq};
    const SDL_Rect top = {0, 0, w, q}, bottom = {0, h - q, w, q};
    around_cover(st, r, [&] { SDL_RenderCopy(r, st->edges_tex, &top_src, &top); });
    around_cover(st, r, [&] { SDL_RenderCopy(r, st->edges_tex, &bottom_src, &bottom); });
    return 1;
}

// The moving scan band (y to y + 100, the whole width) blended from band_tex: drawn each
// frame in the column of ROW_PROBE_W pixels, its rows read back spread over the width of
// a texture kept from frame to frame, and blended from there as the renderer blends the
// shape (rasterised into a clear surface first). On a software renderer the shape drawn
// on the whole width is a fresh surface of its size at every background. Only where the
// screen's pixels are its logical units; 0 when the band is to be drawn.
int band_from_rows(DisplayState* st, SDL_Renderer* r, float lw, float lh, float y, Color top, Color bottom) {
    if (!st->shade_cached || st->band_failed || !drawn_whole(st, r, lw, lh)) return 0;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(r, &sx, &sy);
    if (sx != 1 || sy != 1) return 0;
    const int w = st->output_w, h = st->output_h;
    std::vector<uint32_t> colours(static_cast<size_t>(h));
    if (!probed_rows(
            r, w, h, CLEAR, [&] { fe_gradient_rect(r, 0, y, lw, 100, top, bottom, 0, SDL_BLENDMODE_NONE); },
            colours.data(), &st->band_probe)) {
        st->band_failed = 1;
        return 0;
    }
    int first = 0, last = h - 1;
    while (first < h && colours[first] == CLEAR) ++first;
    while (last >= first && colours[last] == CLEAR) --last;
    if (first > last) return 1;  // off the screen
    const int rows = last - first + 1;
    int tw = 0, th = 0;
    if (!st->band_tex || SDL_QueryTexture(st->band_tex, nullptr, nullptr, &tw, &th) != 0 || tw != w || th < rows) {
        if (st->band_tex) SDL_DestroyTexture(st->band_tex);
        // Room for the band wherever it falls: its 100 rows and the two it may touch in part.
        st->band_tex = fe_display_create_texture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w,
                                                 rows > 102 ? rows : 102);
        if (!st->band_tex) {
            st->band_failed = 1;
            return 0;
        }
        SDL_SetTextureBlendMode(st->band_tex, SDL_BLENDMODE_BLEND);
    }
    const SDL_Rect part = {0, 0, w, rows};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(st->band_tex, &part, &pixels, &pitch) != 0) {
        st->band_failed = 1;
        return 0;
    }
    for (int i = 0; i < rows; ++i) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(i) * pitch);
        std::fill(row, row + w, colours[first + i]);
    }
    SDL_UnlockTexture(st->band_tex);
    const SDL_Rect at = {0, first, w, rows};
    around_cover(st, r, [&] { SDL_RenderCopy(r, st->band_tex, &part, &at); });
    return 1;
}

float fraction(double v) { return static_cast<float>(v - std::floor(v)); }

void draw_grid(SDL_Renderer* r, const Theme* th, float lw, float lh, double t) {
    const float d = fraction(th->scan_speed * t * 0.35);
    const float h0 = 0.58f * lh;
    for (int i = 0; i < 12; ++i) {
        const float g = (static_cast<float>(i) + d) / 12;
        const float y = h0 + (lh - h0) * g * g;
        fe_draw_line(r, 0, y, lw, y, fe_color_alpha(th->accent, 0.05f + 0.12f * g));
    }
    for (int j = -14; j <= 14; ++j)
        fe_draw_line(r, lw / 2 + 34.0f * j, h0, lw / 2 + 190.0f * j, lh, fe_color_alpha(th->accent, 0.08f));
}

void draw_dots(SDL_Renderer* r, const Theme* th, float lw, float lh, double t) {
    uint32_t s = 1234;  // the same dots every frame; only time moves them
    for (int i = 0; i < 90; ++i) {
        const uint32_t s1 = next_random(s);
        const float x = static_cast<float>((s1 >> 8) & 1023) / 1023 * lw;
        const uint32_t s2 = next_random(s1);
        const double y = std::fmod(static_cast<double>((s2 >> 8) & 1023) / 1023 * lh +
                                       static_cast<double>((s2 & 63) + 20) * t,
                                   lh);
        fe_fill_rect(r, x, static_cast<float>(y), 2, 2, fe_color_alpha(th->text, 0.25f));
        s = s2;
    }
}

void draw_bands(SDL_Renderer* r, const Theme* th, float lh, double t, Color a) {
    const float c = static_cast<float>(std::fmod(th->scan_speed * t * 40, 90.0));
    for (int o = -360; o <= 2610; o += 90) fe_fill_rect(r, c + static_cast<float>(o), 0, 40, lh, a);
}

}  // namespace

void fe_draw_background(DisplayState* st, const Theme* th, const GameSettings* s, double t) {
    SDL_Renderer* r = st->renderer;
    const float lw = static_cast<float>(st->logical_w ? st->logical_w : FE_LOGICAL_W);
    const float lh = static_cast<float>(st->logical_h ? st->logical_h : fe_logical_height(0, 0));
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (draw_wallpaper(st, s, lw, lh)) {
        st->cover_set = 0;
        return;
    }

    if (!shade_from_cache(st, r, lw, lh, th->bg0, th->bg1)) shade(st, r, 0, 0, lw, lh, th->bg0, th->bg1);
    const Color a = fe_color_alpha(th->accent, 0.1f);
    if (th->pattern == 0)
        draw_grid(r, th, lw, lh, t);
    else if (th->pattern == 1)
        draw_dots(r, th, lw, lh, t);
    else
        around_cover(st, r, [&] { draw_bands(r, th, lh, t, a); });

    if (!edge_shades_from_cache(st, r, lw, lh)) {
        shade(st, r, 0, 0, lw, lh / 4, TOP_SHADE, CLEAR);
        shade(st, r, 0, 0.75f * lh, lw, lh / 4, CLEAR, BOTTOM_SHADE);
    }
    const float y0 = static_cast<float>(std::fmod(th->scan_speed * t * 140, lh + 200.0));
    const Color band_top = fe_rgba(255, 255, 255, 0), band_bottom = fe_color_alpha(th->accent, 0.05f);
    if (!band_from_rows(st, r, lw, lh, y0 - 100, band_top, band_bottom))
        shade(st, r, 0, y0 - 100, lw, 100, band_top, band_bottom);
    st->cover_set = 0;
}
