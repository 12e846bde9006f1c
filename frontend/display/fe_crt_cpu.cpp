// The CRT chain worked out on the CPU, for SDL's software renderer: there the target
// passes (a blended, a modulated and a scaled blended copy of the whole 4 x target) cost
// more than the rest of a frame, while one pass over the pixels with the same
// arithmetic costs a tenth of it. Each step is the software renderer's own blend, to
// the bit, so the picture is the one the target passes give:
//   lines   (black, per-pixel alpha a): a = 0 keeps the pixel; else each colour
//           c * (255 - a) >> 8, alpha (a * 255 >> 8) + (alpha * (255 - a) >> 8), 255 at a = 255;
//   mask    (modulate by m): c * m / 255, alpha kept;
//   vignette (black, alpha a scaled by the strength first, a' = a * mod / 255):
//           c * (255 - a') / 255, alpha a' + alpha * (255 - a') / 255; at full strength
//           the renderer does not modulate, and the vignette blends as the lines do.
// Divisions truncate.
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "fe_crt.h"
#include "fe_display_math.h"
#include "fe_settings.h"

namespace {

// Four 16-bit lanes, one per byte of an ARGB8888 pixel in memory order (blue first).
constexpr uint64_t lanes(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
    return b | static_cast<uint64_t>(g) << 16 | static_cast<uint64_t>(r) << 32 | static_cast<uint64_t>(a) << 48;
}

uint32_t lane(uint64_t v, int k) { return static_cast<uint32_t>(v >> (16 * k)) & 0xFFFF; }

// x / 255 truncated, for x up to 255 x 255.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The lines' step at alpha a as a multiplier and an addend per lane: v' = add + (v * mul >> 8).
void scan_step(uint32_t a, uint64_t* mul, uint64_t* add) {
    if (a == 0) {
        *mul = lanes(256, 256, 256, 256), *add = 0;
    } else if (a == 255) {
        *mul = 0, *add = lanes(0, 0, 0, 255);
    } else {
        *mul = lanes(255 - a, 255 - a, 255 - a, 255 - a), *add = lanes(0, 0, 0, a * 255 >> 8);
    }
}

void free_tables(FeCrtTables* t) {
    std::free(t->scan_mul);
    std::free(t->scan_add);
    std::free(t->mask);
    std::free(t->vign_src);
    std::free(t->vign);
    std::memset(t, 0, sizeof *t);
}

// The vignette's 128 x 128 alphas stretched to w x h as the renderer stretches a texture
// that it then blends with an alpha modulation (a linear stretch first).
uint8_t* stretched_vignette(int32_t w, int32_t h) {
    const size_t side = FE_VIGNETTE_SIDE;
    uint32_t* src = static_cast<uint32_t*>(std::malloc(side * side * 4));
    uint32_t* big = static_cast<uint32_t*>(std::malloc(static_cast<size_t>(w) * h * 4));
    uint8_t* out = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(w) * h));
    SDL_Surface* s = nullptr;
    SDL_Surface* d = nullptr;
    int ok = src && big && out;
    if (ok) {
        for (int i = 0; i < FE_VIGNETTE_SIDE; ++i)
            for (int j = 0; j < FE_VIGNETTE_SIDE; ++j)
                src[i * side + j] = static_cast<uint32_t>(fe_crt_vignette_alpha(i, j)) << 24;
        s = SDL_CreateRGBSurfaceWithFormatFrom(src, FE_VIGNETTE_SIDE, FE_VIGNETTE_SIDE, 32,
                                               FE_VIGNETTE_SIDE * 4, SDL_PIXELFORMAT_ARGB8888);
        d = SDL_CreateRGBSurfaceWithFormatFrom(big, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        ok = s && d && SDL_SoftStretchLinear(s, nullptr, d, nullptr) == 0;
    }
    if (ok)
        for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) out[i] = static_cast<uint8_t>(big[i] >> 24);
    SDL_FreeSurface(s);
    SDL_FreeSurface(d);
    std::free(src);
    std::free(big);
    if (ok) return out;
    std::free(out);
    return nullptr;
}

}  // namespace

void fe_crt_tables_free(FeCrtTables* t) { free_tables(t); }

int fe_crt_build_tables(FeCrtTables* t, int32_t w, int32_t h, int32_t turn, const GameSettings* s) {
    const int32_t quarter = turn == 90 || turn == 270;
    if (t->w != w || t->h != h || t->turn != turn) {
        free_tables(t);
        t->w = w, t->h = h, t->turn = turn, t->quarter = quarter;
        t->scan_built = t->mask_built = t->vign_built = -1;
    }
    // The lines run along the picture's own rows: across the target when it is turned a
    // quarter, so the lines vary with x and the mask with y.
    const int32_t across = quarter ? w : h, along = quarter ? h : w;
    if (!t->scan_mul) {
        t->scan_mul = static_cast<uint64_t*>(std::malloc(static_cast<size_t>(across) * 8));
        t->scan_add = static_cast<uint64_t*>(std::malloc(static_cast<size_t>(across) * 8));
        t->mask = static_cast<uint64_t*>(std::malloc(static_cast<size_t>(along) * 8));
        if (!t->scan_mul || !t->scan_add || !t->mask) {
            free_tables(t);
            return 0;
        }
    }
    // The overlay pixel (i, j) of the target shows the picture's row and column under it.
    const int32_t sw = quarter ? h : w, sh = quarter ? w : h;
    auto source = [turn, sw, sh](int32_t i, int32_t j, int32_t* row, int32_t* col) {
        fe_turned_source(turn, sw, sh, j, i, col, row);
    };
    if (t->scan_built != s->scan) {
        for (int32_t p = 0; p < across; ++p) {
            int32_t row = 0, col = 0;
            source(quarter ? 0 : p, quarter ? p : 0, &row, &col);
            scan_step(s->scan > 0 ? fe_crt_scan_alpha(row, s->scan) : 0, &t->scan_mul[p], &t->scan_add[p]);
        }
        t->scan_built = s->scan;
    }
    if (t->mask_built != s->mask) {
        for (int32_t p = 0; p < along; ++p) {
            int32_t row = 0, col = 0;
            source(quarter ? p : 0, quarter ? 0 : p, &row, &col);
            const uint32_t m = s->mask > 0 ? fe_crt_mask_pixel(col, s->mask) : 0xFFFFFFFFu;
            t->mask[p] = lanes(m & 0xFF, (m >> 8) & 0xFF, (m >> 16) & 0xFF, 255);
        }
        t->mask_built = s->mask;
    }
    const size_t n = static_cast<size_t>(w) * h;
    if (!t->vign) {
        t->vign = static_cast<uint8_t*>(std::malloc(n));
        if (!t->vign) {
            free_tables(t);
            return 0;
        }
    }
    if (s->vign > 0 && !t->vign_src) {
        t->vign_src = stretched_vignette(w, h);
        if (!t->vign_src) {
            free_tables(t);
            return 0;
        }
    }
    if (t->vign_built != s->vign) {
        // The strength as the renderer's alpha modulation of the vignette texture.
        const uint32_t mod = s->vign > 0 ? static_cast<uint8_t>(static_cast<int>(s->vign * 255)) : 0;
        for (size_t i = 0; i < n; ++i) t->vign[i] = mod ? static_cast<uint8_t>(t->vign_src[i] * mod / 255) : 0;
        t->vign_built = s->vign;
        t->vign_plain = mod == 255;
    }
    return 1;
}

// One pixel through the three steps, as a reference and for machines without vectors.
uint32_t fe_crt_pixel(uint32_t p, uint64_t scan_mul, uint64_t scan_add, uint64_t mask, uint32_t vign,
                      int32_t vign_plain) {
    uint64_t vign_mul = 0, vign_add = 0;
    if (vign_plain) scan_step(vign, &vign_mul, &vign_add);
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        uint32_t v = (p >> (8 * k)) & 0xFF;
        v = lane(scan_add, k) + (v * lane(scan_mul, k) >> 8);
        v = div255(v * lane(mask, k));
        if (vign_plain)
            v = lane(vign_add, k) + (v * lane(vign_mul, k) >> 8);
        else
            v = div255(v * (255 - vign)) + (k == 3 ? vign : 0);
        out |= v << (8 * k);
    }
    return out;
}

void fe_crt_compose_scalar(const FeCrtTables* t, uint32_t* px, int32_t pitch_px, int32_t y0, int32_t y1) {
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* row = px + static_cast<size_t>(y) * pitch_px;
        const uint8_t* vign = t->vign + static_cast<size_t>(y) * t->w;
        for (int32_t x = 0; x < t->w; ++x) {
            const int32_t across = t->quarter ? x : y, along = t->quarter ? y : x;
            row[x] = fe_crt_pixel(row[x], t->scan_mul[across], t->scan_add[across], t->mask[along], vign[x],
                                  t->vign_plain);
        }
    }
}

#if defined(__SSE2__)
namespace {

inline __m128i div255_16(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels as eight 16-bit lanes through the three steps; `smul`, `sadd`, `mask` hold
// each pixel's lanes, `a` its vignette alpha in all four.
template <bool kPlain>
inline __m128i steps(__m128i p, __m128i smul, __m128i sadd, __m128i mask, __m128i a) {
    const __m128i k255 = _mm_set1_epi16(255), alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    p = _mm_add_epi16(sadd, _mm_srli_epi16(_mm_mullo_epi16(p, smul), 8));
    p = div255_16(_mm_mullo_epi16(p, mask));
    if (kPlain) {
        // As the lines: times 255 - a, the pixel kept at alpha 0, opaque black at 255.
        const __m128i none = _mm_cmpeq_epi16(a, _mm_setzero_si128()), full = _mm_cmpeq_epi16(a, k255);
        const __m128i mul = _mm_sub_epi16(_mm_sub_epi16(k255, a), none);
        const __m128i add = _mm_and_si128(_mm_sub_epi16(_mm_srli_epi16(_mm_mullo_epi16(a, k255), 8), full), alpha_lanes);
        return _mm_add_epi16(add, _mm_srli_epi16(_mm_mullo_epi16(p, mul), 8));
    }
    return _mm_add_epi16(div255_16(_mm_mullo_epi16(p, _mm_sub_epi16(k255, a))), _mm_and_si128(a, alpha_lanes));
}

template <bool kQuarter, bool kPlain>
void compose_rows(const FeCrtTables* t, uint32_t* px, int32_t pitch_px, int32_t y0, int32_t y1) {
    const __m128i zero = _mm_setzero_si128();
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* row = px + static_cast<size_t>(y) * pitch_px;
        const uint8_t* vign = t->vign + static_cast<size_t>(y) * t->w;
        // What does not change along the row: the mask when turned, else the lines' step.
        const __m128i row_mask = _mm_set1_epi64x(static_cast<long long>(kQuarter ? t->mask[y] : 0));
        const __m128i row_smul = _mm_set1_epi64x(static_cast<long long>(kQuarter ? 0 : t->scan_mul[y]));
        const __m128i row_sadd = _mm_set1_epi64x(static_cast<long long>(kQuarter ? 0 : t->scan_add[y]));
        int32_t x = 0;
        for (; x + 4 <= t->w; x += 4) {
            __m128i smul_lo, smul_hi, sadd_lo, sadd_hi, mask_lo, mask_hi;
            if (kQuarter) {
                smul_lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->scan_mul + x));
                smul_hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->scan_mul + x + 2));
                sadd_lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->scan_add + x));
                sadd_hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->scan_add + x + 2));
                mask_lo = mask_hi = row_mask;
            } else {
                smul_lo = smul_hi = row_smul;
                sadd_lo = sadd_hi = row_sadd;
                mask_lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->mask + x));
                mask_hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t->mask + x + 2));
            }
            int32_t four;
            std::memcpy(&four, vign + x, 4);
            const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
            const __m128i a32 = _mm_unpacklo_epi16(a16, a16);
            const __m128i va_lo = _mm_unpacklo_epi32(a32, a32), va_hi = _mm_unpackhi_epi32(a32, a32);
            __m128i* o = reinterpret_cast<__m128i*>(row + x);
            const __m128i p = _mm_loadu_si128(o);
            const __m128i lo = steps<kPlain>(_mm_unpacklo_epi8(p, zero), smul_lo, sadd_lo, mask_lo, va_lo);
            const __m128i hi = steps<kPlain>(_mm_unpackhi_epi8(p, zero), smul_hi, sadd_hi, mask_hi, va_hi);
            _mm_storeu_si128(o, _mm_packus_epi16(lo, hi));
        }
        for (; x < t->w; ++x) {
            const int32_t across = kQuarter ? x : y, along = kQuarter ? y : x;
            row[x] = fe_crt_pixel(row[x], t->scan_mul[across], t->scan_add[across], t->mask[along], vign[x],
                                  t->vign_plain);
        }
    }
}

}  // namespace
#endif

void fe_crt_compose(const FeCrtTables* t, uint32_t* px, int32_t pitch_px) {
#if defined(__SSE2__)
    using Rows = void (*)(const FeCrtTables*, uint32_t*, int32_t, int32_t, int32_t);
    // By the turn, then the vignette's blend.
    constexpr Rows kRows[2][2] = {{compose_rows<false, false>, compose_rows<false, true>},
                                  {compose_rows<true, false>, compose_rows<true, true>}};
    kRows[t->quarter != 0][t->vign_plain != 0](t, px, pitch_px, 0, t->h);
#else
    fe_crt_compose_scalar(t, px, pitch_px, 0, t->h);
#endif
}
