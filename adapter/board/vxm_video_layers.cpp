// The three tile layers: one map lookup per 8-pixel tile span of a line, each span
// drawn by the kind of its tile row.
#include <algorithm>

#include "vxm_video.h"
#include "vxm_video_planes.h"

uint8_t vxm_layer_top[VXM_SCREEN_PIXELS];
uint8_t vxm_layer_row_kind0[VXM_LAYER01_TILES * 8];
uint8_t vxm_layer_row_kind1[VXM_LAYER01_TILES * 8];
uint8_t vxm_layer_row_kind2[VXM_LAYER2_TILES * 8];

namespace {

constexpr uint32_t kVramBase[3] = {0x0000, 0x8000, 0x10000};
constexpr uint32_t kLineTable = 0x1000;  // per-line x offset and source row, 4 bytes a line
constexpr uint32_t kMap8[3] = {0x4000, 0x4000, 0x0000};
// The hardware's fixed horizontal offsets, by layer and tile size.
constexpr int32_t kOffset8[3] = {10, 9, 8};
constexpr int32_t kOffset16[2] = {18, 17};

uint8_t* tile_pixels(int layer) {
    if (layer == 0) return vxm_layer_tiles0;
    if (layer == 1) return vxm_layer_tiles1;
    return vxm_layer_tiles2;
}

uint8_t* row_kinds(int layer) {
    if (layer == 0) return vxm_layer_row_kind0;
    if (layer == 1) return vxm_layer_row_kind1;
    return vxm_layer_row_kind2;
}

// A span of a mixed row: each pixel by itself, value 0 transparent. At equal tile
// priority the layer drawn later is on top. Every pixel is stored, as it was or new:
// which one depends on the picture, and a branch on it would mostly guess wrong.
VXM_VIDEO_HOT void span_mixed(const uint8_t* src, int run, uint8_t rank, const uint32_t* colours,
                              uint32_t* out, uint8_t* top) {
    for (int i = 0; i < run; ++i) {
        const uint8_t v = src[i];
        const bool shows = (v != 0) & (rank >= top[i]);
        top[i] = shows ? rank : top[i];
        out[i] = shows ? colours[v] : out[i];
    }
}

// A span of an opaque row: no pixel value to test.
VXM_VIDEO_HOT void span_opaque(const uint8_t* src, int run, uint8_t rank, const uint32_t* colours,
                               uint32_t* out, uint8_t* top) {
    for (int i = 0; i < run; ++i) {
        const bool shows = rank >= top[i];
        top[i] = shows ? rank : top[i];
        out[i] = shows ? colours[src[i]] : out[i];
    }
}

// A whole 8-pixel tile row, the usual span, at once where the machine has vectors: the
// tile priorities as bytes (ranks and the top plane are 0-4).
template <bool kOpaque>
VXM_VIDEO_HOT void row_draw(const uint8_t* src, uint8_t rank, const uint32_t* colours, uint32_t* out,
                            uint8_t* top) {
#if defined(__SSE2__)
    const uint64_t px = vxm_load8(src);
    const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top));
    const __m128i r = _mm_set1_epi8((char)rank);
    __m128i hide = _mm_cmpgt_epi8(t, r);
    if (!kOpaque)
        hide = _mm_or_si128(hide, _mm_cmpeq_epi8(_mm_set_epi64x(0, (long long)px), _mm_setzero_si128()));
    const __m128i kept = _mm_or_si128(_mm_and_si128(hide, t), _mm_andnot_si128(hide, r));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(top), kept);
    vxm_put8(out, _mm_unpacklo_epi8(hide, hide), colours, px);
#else
    if (kOpaque)
        span_opaque(src, 8, rank, colours, out, top);
    else
        span_mixed(src, 8, rank, colours, out, top);
#endif
}

}  // namespace

void vxm_layer_classify(int layer, uint32_t first_tile, uint32_t count) {
    const uint32_t tiles = layer == 2 ? VXM_LAYER2_TILES : VXM_LAYER01_TILES;
    const uint8_t* pixels = tile_pixels(layer);
    uint8_t* kinds = row_kinds(layer);
    for (uint32_t t = first_tile; t < first_tile + count && t < tiles; ++t)
        for (uint32_t r = 0; r < 8; ++r) {
            const uint8_t* row = pixels + t * 64 + r * 8;
            int set = 0;
            for (int i = 0; i < 8; ++i) set += row[i] != 0;
            kinds[t * 8 + r] = set == 0 ? VXM_ROW_TRANSPARENT : set == 8 ? VXM_ROW_OPAQUE : VXM_ROW_MIXED;
        }
}

VXM_VIDEO_HOT void vxm_layer_draw(int layer) {
    const uint16_t* ctrl = &vxm_layer_ctrl[3 * layer];
    const uint8_t* vram = vxm_vram + kVramBase[layer];
    const uint8_t* tiles = tile_pixels(layer);
    const uint8_t* kinds = row_kinds(layer);
    const uint32_t tile_mask = (layer == 2 ? VXM_LAYER2_TILES : VXM_LAYER01_TILES) - 1;
    // Layer 2 has neither large tiles nor the per-line table.
    const bool big = layer < 2 && (ctrl[1] & 0x2000);
    const bool line_x = layer < 2 && (ctrl[0] & 0x4000);
    const bool line_row = layer < 2 && (ctrl[1] & 0x4000);
    const int32_t d = big ? kOffset16[layer] : kOffset8[layer];
    // Unsigned arithmetic: every position is taken modulo 512.
    const uint32_t x_base = (ctrl[0] & 0x1FFu) - vxm_video_regs[0] - (uint32_t)d;
    const uint32_t y_base = (ctrl[1] & 0x1FFu) - vxm_video_regs[1] + 17u;

    // One line's spans: at most 41 (a line that starts inside a tile).
    struct Span {
        const uint8_t* kinds;      // the tile's row kinds
        const uint8_t* src;        // the tile's pixels, at the span's first column
        const uint32_t* colours;   // the entry's palette bank
        uint8_t rank, run;
        uint16_t col;
    };
    Span spans[VXM_SCREEN_W / 8 + 1];
    int span_count = 0;
    uint32_t cached_row = ~0u, cached_x = ~0u;

    for (int n = 0; n < VXM_SCREEN_H; ++n) {
        const uint32_t e = (y_base + (uint32_t)n) & 511;
        const uint8_t* line = vram + kLineTable + e * 4;
        const uint32_t y = (line_row ? vxm_be16(line + 2) : e + 1) & 511;
        const uint32_t line_xpos = x_base + (line_x ? vxm_be16(line) : 0);
        uint32_t* out = vxm_frame_buffer + n * VXM_SCREEN_W;
        uint8_t* top = vxm_layer_top + n * VXM_SCREEN_W;
        const uint32_t pixel_row = (y & 7) * 8;
        const uint32_t kind_row = y & 7;

        // The map entries of a line serve the next lines too while they stay in the
        // same row of tiles at the same x: their spans are looked up once.
        if ((y >> 3) != cached_row || (line_xpos & 511) != cached_x) {
            cached_row = y >> 3;
            cached_x = line_xpos & 511;
            span_count = 0;
            int col = 0;
            while (col < VXM_SCREEN_W) {
                const uint32_t x = (line_xpos + (uint32_t)col) & 511;
                const uint8_t* entry;
                uint32_t tile;
                if (big) {
                    entry = vram + ((y >> 4) * 32 + (x >> 4)) * 4;
                    tile = 4 * vxm_be16(entry + 2) + 2 * ((y >> 3) & 1) + ((x >> 3) & 1);
                } else {
                    entry = vram + kMap8[layer] + ((y >> 3) * 64 + (x >> 3)) * 4;
                    tile = vxm_be16(entry + 2);
                }
                tile &= tile_mask;
                const int run = std::min(8 - (int)(x & 7), VXM_SCREEN_W - col);
                const uint32_t word0 = vxm_be16(entry);
                Span& sp = spans[span_count++];
                sp.kinds = kinds + tile * 8;
                sp.src = tiles + tile * 64 + (x & 7);
                sp.colours = vxm_palette_argb + ((64 + ((word0 >> 8) & 0x3F)) << 8);
                sp.rank = (uint8_t)((word0 >> 14) + 1);  // tile priority + 1
                sp.run = (uint8_t)run;
                sp.col = (uint16_t)col;
                col += run;
            }
        }
        for (int k = 0; k < span_count; ++k) {
            const Span& sp = spans[k];
            const uint8_t kind = sp.kinds[kind_row];
            if (kind == VXM_ROW_TRANSPARENT) continue;
            const uint8_t* src = sp.src + pixel_row;
            if (sp.run == 8) {
                if (kind == VXM_ROW_OPAQUE)
                    row_draw<true>(src, sp.rank, sp.colours, out + sp.col, top + sp.col);
                else
                    row_draw<false>(src, sp.rank, sp.colours, out + sp.col, top + sp.col);
            } else if (kind == VXM_ROW_OPAQUE) {
                span_opaque(src, sp.run, sp.rank, sp.colours, out + sp.col, top + sp.col);
            } else {
                span_mixed(src, sp.run, sp.rank, sp.colours, out + sp.col, top + sp.col);
            }
        }
    }
}
