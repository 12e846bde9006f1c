// The renderer's loops: the layers' spans and the sprites' rows. Included twice by
// vxm_video_draw.cpp, each time inside a namespace of its own: once for the machine's
// baseline (SSE2 on x86-64) and once, with VXM_LOOPS_AVX2 set, inside a region compiled
// for AVX2, where a block's eight colours are one masked gather instead of eight loads.
// No include guard, on purpose; not for use anywhere else.
//
// Eight pixels in a row, the layers' tile row or a block of a sprite's row, go as one
// vector where the machine has one. A pixel whose lane of `hide` is set keeps its old
// colour; the colours of the others are read whatever they show (a branch on the
// picture would mostly guess wrong).

#if VXM_LOOPS_AVX2
// The colours of the eight pixels of `px` where `hide` (32-bit lanes) is clear, `old`
// where it is set. Pixel values below 16 (the sprites' and the first two layers'
// four-bit pixels) pick their colours from the bank's first 16 held in two registers;
// larger ones are gathered, only the shown pixels' colours read.
inline __m256i pick8(__m256i hide, const uint32_t* colours, uint64_t px, __m256i old) {
    const __m256i index = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(px)));
    if ((px & 0xF0F0F0F0F0F0F0F0ull) == 0) {
        const __m256i* c = reinterpret_cast<const __m256i*>(colours);
        const __m256 low = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(c), index));
        const __m256 high = _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(_mm256_loadu_si256(c + 1), index));
        // Bit 3 of each value, moved to the lane's top bit, chooses the high eight.
        const __m256 picked = _mm256_blendv_ps(low, high, _mm256_castsi256_ps(_mm256_slli_epi32(index, 28)));
        return _mm256_castps_si256(_mm256_blendv_ps(picked, _mm256_castsi256_ps(old), _mm256_castsi256_ps(hide)));
    }
    const __m256i show = _mm256_xor_si256(hide, _mm256_set1_epi32(-1));
    return _mm256_mask_i32gather_epi32(old, reinterpret_cast<const int*>(colours), index, show, 4);
}

// `hide16`: 16-bit lanes; the leftmost pixel in the low byte of `px`.
inline void put8(uint32_t* out, __m128i hide16, const uint32_t* colours, uint64_t px) {
    __m256i* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, pick8(_mm256_cvtepi16_epi32(hide16), colours, px, _mm256_loadu_si256(o)));
}

// The same with `hide8`: 8-bit lanes.
inline void put8_b(uint32_t* out, __m128i hide8, const uint32_t* colours, uint64_t px) {
    __m256i* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, pick8(_mm256_cvtepi8_epi32(hide8), colours, px, _mm256_loadu_si256(o)));
}

// The same over nothing: `fill` where a lane of `hide8` (8-bit lanes) is set.
inline void put8_fill(uint32_t* out, __m128i hide8, const uint32_t* colours, uint64_t px, uint32_t fill) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        pick8(_mm256_cvtepi8_epi32(hide8), colours, px, _mm256_set1_epi32((int)fill)));
}
#elif defined(__SSE2__)
// The colours of the eight pixels of `px` where `hide16` (16-bit lanes) is clear, the
// old colours (`old_lo`, `old_hi`) where it is set, stored at `out`.
inline void pick8(uint32_t* out, __m128i hide16, const uint32_t* colours, uint64_t px, __m128i old_lo,
                  __m128i old_hi) {
    const __m128i hide_lo = _mm_unpacklo_epi16(hide16, hide16), hide_hi = _mm_unpackhi_epi16(hide16, hide16);
    const __m128i c_lo = _mm_setr_epi32((int)colours[px & 0xFF], (int)colours[(px >> 8) & 0xFF],
                                        (int)colours[(px >> 16) & 0xFF], (int)colours[(px >> 24) & 0xFF]);
    const __m128i c_hi = _mm_setr_epi32((int)colours[(px >> 32) & 0xFF], (int)colours[(px >> 40) & 0xFF],
                                        (int)colours[(px >> 48) & 0xFF], (int)colours[px >> 56]);
    __m128i* o = reinterpret_cast<__m128i*>(out);
    _mm_storeu_si128(o, _mm_or_si128(_mm_and_si128(hide_lo, old_lo), _mm_andnot_si128(hide_lo, c_lo)));
    _mm_storeu_si128(o + 1, _mm_or_si128(_mm_and_si128(hide_hi, old_hi), _mm_andnot_si128(hide_hi, c_hi)));
}

// `hide16`: 16-bit lanes; the leftmost pixel in the low byte of `px`.
inline void put8(uint32_t* out, __m128i hide16, const uint32_t* colours, uint64_t px) {
    const __m128i* o = reinterpret_cast<const __m128i*>(out);
    pick8(out, hide16, colours, px, _mm_loadu_si128(o), _mm_loadu_si128(o + 1));
}

// The same over nothing: `fill` where a lane of `hide8` (8-bit lanes) is set.
inline void put8_fill(uint32_t* out, __m128i hide8, const uint32_t* colours, uint64_t px, uint32_t fill) {
    const __m128i f = _mm_set1_epi32((int)fill);
    pick8(out, _mm_unpacklo_epi8(hide8, hide8), colours, px, f, f);
}
#endif

// --- layers ---------------------------------------------------------------------------

constexpr uint32_t kVramBase[3] = {0x0000, 0x8000, 0x10000};
constexpr uint32_t kLineTable = 0x1000;  // per-line x offset and source row, 4 bytes a line
constexpr uint32_t kMap8[3] = {0x4000, 0x4000, 0x0000};
// The hardware's fixed horizontal offsets, by layer and tile size.
constexpr int32_t kOffset8[3] = {10, 9, 8};
constexpr int32_t kOffset16[2] = {18, 17};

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

// A span of the first layer drawn, over the backdrop `fill` and no tile priority: what
// it does not cover becomes the backdrop with priority 0.
VXM_VIDEO_HOT void span_fill(const uint8_t* src, int run, uint8_t rank, const uint32_t* colours, uint32_t* out,
                             uint8_t* top, uint32_t fill) {
    for (int i = 0; i < run; ++i) {
        const uint8_t v = src[i];
        top[i] = v != 0 ? rank : 0;
        out[i] = v != 0 ? colours[v] : fill;
    }
}

// A whole 8-pixel tile row, the usual span, at once where the machine has vectors: the
// tile priorities as bytes (ranks and the top plane are 0-4).
inline void row_draw(const uint8_t* src, uint8_t rank, const uint32_t* colours, uint32_t* out, uint8_t* top) {
#if defined(__SSE2__)
    const uint64_t px = vxm_load8(src);
    const __m128i t = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top));
    const __m128i r = _mm_set1_epi8((char)rank);
    const __m128i hide = _mm_or_si128(_mm_cmpgt_epi8(t, r),
                                      _mm_cmpeq_epi8(_mm_set_epi64x(0, (long long)px), _mm_setzero_si128()));
#if VXM_LOOPS_AVX2
    _mm_storel_epi64(reinterpret_cast<__m128i*>(top), _mm_blendv_epi8(r, t, hide));
    put8_b(out, hide, colours, px);
#else
    const __m128i kept = _mm_or_si128(_mm_and_si128(hide, t), _mm_andnot_si128(hide, r));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(top), kept);
    put8(out, _mm_unpacklo_epi8(hide, hide), colours, px);
#endif
#else
    span_mixed(src, 8, rank, colours, out, top);
#endif
}

// The same for the first layer drawn (see span_fill).
inline void row_fill(const uint8_t* src, uint8_t rank, const uint32_t* colours, uint32_t* out, uint8_t* top,
                     uint32_t fill) {
#if defined(__SSE2__)
    const uint64_t px = vxm_load8(src);
    const __m128i clear = _mm_cmpeq_epi8(_mm_set_epi64x(0, (long long)px), _mm_setzero_si128());
    _mm_storel_epi64(reinterpret_cast<__m128i*>(top), _mm_andnot_si128(clear, _mm_set1_epi8((char)rank)));
    put8_fill(out, clear, colours, px, fill);
#else
    span_fill(src, 8, rank, colours, out, top, fill);
#endif
}

// Bit r set where row r of the tile whose row kinds start at `kinds` is not transparent.
inline uint8_t row_bits(const uint8_t* kinds) {
#if defined(__SSE2__)
    const __m128i k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kinds));
    return (uint8_t)~_mm_movemask_epi8(_mm_cmpeq_epi8(k, _mm_set1_epi8((char)VXM_ROW_TRANSPARENT)));
#else
    uint8_t bits = 0;
    for (int r = 0; r < 8; ++r) bits |= (uint8_t)((kinds[r] != VXM_ROW_TRANSPARENT) << r);
    return bits;
#endif
}

// From one byte per span (bit r: row r draws) to one mask per row (bit k: span k draws).
// `rows` holds 64 bytes, those from `count` on 0.
inline void rows_to_masks(const uint8_t* rows, int count, uint64_t masks[8]) {
    for (int r = 0; r < 8; ++r) masks[r] = 0;
    for (int base = 0; base < count; base += 16) {
#if defined(__SSE2__)
        // Bit 7 of every byte at once, then each lower bit moved up to bit 7 in turn.
        __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(rows + base));
        for (int r = 7; r >= 0; --r) {
            masks[r] |= (uint64_t)(uint32_t)_mm_movemask_epi8(v) << base;
            v = _mm_add_epi8(v, v);
        }
#else
        for (int k = base; k < base + 16; ++k)
            for (int r = 0; r < 8; ++r) masks[r] |= (uint64_t)(rows[k] >> r & 1) << k;
#endif
    }
}

// One line's spans: at most 41 (a line that starts inside a tile).
struct Span {
    const uint8_t* kinds;      // the tile's row kinds
    const uint8_t* src;        // the tile's pixels, at the span's first column
    const uint32_t* colours;   // the entry's palette bank
    uint8_t rank, run;
    uint16_t col;
};
constexpr int kMaxSpans = VXM_SCREEN_W / 8 + 1;
static_assert(kMaxSpans <= 64, "a line's spans: one bit each");

// Draws one layer over the frame buffer and vxm_layer_top, from its VRAM, control words
// and the scroll registers. The first layer drawn (kFirst) draws over the backdrop
// `fill` instead, without reading either plane; the others are drawn over it in rising
// layer priority.
template <bool kFirst>
VXM_VIDEO_HOT void layer_draw(int layer, uint32_t fill) {
    const uint16_t* ctrl = &vxm_layer_ctrl[3 * layer];
    const uint8_t* vram = vxm_vram + kVramBase[layer];
    const uint8_t* tiles = vxm_layer_tile_pixels(layer);
    const uint8_t* kinds = vxm_layer_row_kinds(layer);
    const uint32_t tile_mask = (layer == 2 ? VXM_LAYER2_TILES : VXM_LAYER01_TILES) - 1;
    // Layer 2 has neither large tiles nor the per-line table.
    const bool big = layer < 2 && (ctrl[1] & 0x2000);
    const bool line_x = layer < 2 && (ctrl[0] & 0x4000);
    const bool line_row = layer < 2 && (ctrl[1] & 0x4000);
    const int32_t d = big ? kOffset16[layer] : kOffset8[layer];
    // Unsigned arithmetic: every position is taken modulo 512.
    const uint32_t x_base = (ctrl[0] & 0x1FFu) - vxm_video_regs[0] - (uint32_t)d;
    const uint32_t y_base = (ctrl[1] & 0x1FFu) - vxm_video_regs[1] + 17u;

    Span spans[kMaxSpans];
    int span_count = 0;
    // Per row of pixels in the tiles, bit k set where span k's tile row is not
    // transparent: a line walks only the spans that draw (the first layer walks all).
    uint64_t drawn[8] = {};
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
            // Each span's eight row kinds become one byte, bit r set where row r
            // draws; the bytes of 16 spans at a time then become one mask per row.
            alignas(16) uint8_t rows[64] = {};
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
                Span& sp = spans[span_count];
                sp.kinds = kinds + tile * 8;
                sp.src = tiles + tile * 64 + (x & 7);
                sp.colours = vxm_palette_argb + ((64 + ((word0 >> 8) & 0x3F)) << 8);
                sp.rank = (uint8_t)((word0 >> 14) + 1);  // tile priority + 1
                sp.run = (uint8_t)run;
                sp.col = (uint16_t)col;
                if (!kFirst) rows[span_count] = row_bits(sp.kinds);
                ++span_count;
                col += run;
            }
            if (!kFirst) rows_to_masks(rows, span_count, drawn);
        }
        if (kFirst) {
            // Every span, transparent rows too: they leave the backdrop.
            for (int k = 0; k < span_count; ++k) {
                const Span& sp = spans[k];
                const uint8_t* src = sp.src + pixel_row;
                if (sp.run == 8)
                    row_fill(src, sp.rank, sp.colours, out + sp.col, top + sp.col, fill);
                else
                    span_fill(src, sp.run, sp.rank, sp.colours, out + sp.col, top + sp.col, fill);
            }
        } else {
            for (uint64_t m = drawn[kind_row]; m; m &= m - 1) {
                const Span& sp = spans[__builtin_ctzll(m)];
                const uint8_t* src = sp.src + pixel_row;
                if (sp.run == 8)
                    row_draw(src, sp.rank, sp.colours, out + sp.col, top + sp.col);
                else
                    span_mixed(src, sp.run, sp.rank, sp.colours, out + sp.col, top + sp.col);
            }
        }
    }
}

// The backdrop and the given layers, bottom one first.
void layers_draw(const int* layers, int count, uint32_t backdrop) {
    if (count == 0) {
        for (uint32_t& px : vxm_frame_buffer) px = backdrop;
        std::memset(vxm_layer_top, 0, sizeof vxm_layer_top);
        return;
    }
    layer_draw<true>(layers[0], backdrop);
    for (int i = 1; i < count; ++i) layer_draw<false>(layers[i], 0);
}

// --- sprites --------------------------------------------------------------------------

// One sprite's rows, specialised for its horizontal flip and for the order plane, so
// that the pixel loop chooses neither per pixel.
template <bool kFlipX, bool kOrder>
VXM_VIDEO_HOT void sprite_rows(const VxmSprite& s, int priority, uint16_t position) {
    // An image running past the end of the pixel array continues at its start.
    constexpr uint32_t kPixelMask = VXM_SPRITE_PIXELS_SIZE - 1;
    static_assert((VXM_SPRITE_PIXELS_SIZE & kPixelMask) == 0, "sprite pixels: a power of two");
    const int r0 = std::max(0, -s.y), r1 = std::min(s.h, VXM_SCREEN_H - s.y);
    const int c0 = std::max(0, -s.x), c1 = std::min(s.w, VXM_SCREEN_W - s.x);
    // The bank's 256 colours (the bank is at most 63, so no index leaves the palette).
    const uint32_t* colours = vxm_palette_argb + s.colour_base;
    for (int r = r0; r < r1; ++r) {
        const uint32_t src_row = (uint32_t)(s.flip_y ? s.h - 1 - r : r);
        const uint32_t src = s.pixel_offset + src_row * (uint32_t)s.w;
        const int line = (s.y + r) * VXM_SCREEN_W;
        uint32_t* out = vxm_frame_buffer + line;
        const uint8_t* top = vxm_layer_top + line;
        uint16_t* order = vxm_sprite_order + line;
        // A row that does not run past the end of the pixel array is read straight.
        const bool whole = (src & kPixelMask) + (uint32_t)s.w <= VXM_SPRITE_PIXELS_SIZE;
        const uint8_t* row = vxm_sprite_pixels + (src & kPixelMask);
        int c = c0;
#if defined(__SSE2__)
        // Eight pixels at a time (a flipped block is its eight bytes reversed), the
        // rest one by one.
        if (whole)
            for (; c + 8 <= c1; c += 8) {
                const int x = s.x + c;
                const uint64_t px =
                    kFlipX ? __builtin_bswap64(vxm_load8(row + (s.w - 8 - c))) : vxm_load8(row + c);
                const __m128i clear = _mm_cmpeq_epi8(_mm_set_epi64x(0, (long long)px), _mm_setzero_si128());
                const __m128i layer = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + x));
                const __m128i covered = _mm_cmpgt_epi8(layer, _mm_set1_epi8((char)priority));
                __m128i hide16;
                if (kOrder) {
                    __m128i* ord = reinterpret_cast<__m128i*>(order + x);
                    const __m128i o = _mm_loadu_si128(ord), pos = _mm_set1_epi16((short)position);
                    // Not drawn: clear, or a later sprite drew there (the order plane
                    // counts it even where a layer covers it).
                    const __m128i skip =
                        _mm_or_si128(_mm_unpacklo_epi8(clear, clear), _mm_cmpgt_epi16(o, pos));
                    _mm_storeu_si128(ord, _mm_or_si128(_mm_and_si128(skip, o), _mm_andnot_si128(skip, pos)));
                    hide16 = _mm_or_si128(skip, _mm_unpacklo_epi8(covered, covered));
                } else {
                    const __m128i hide = _mm_or_si128(clear, covered);
#if VXM_LOOPS_AVX2
                    put8_b(out + x, hide, colours, px);
                    continue;
#else
                    hide16 = _mm_unpacklo_epi8(hide, hide);
#endif
                }
                put8(out + x, hide16, colours, px);
            }
#endif
        for (; c < c1; ++c) {
            const uint32_t src_col = kFlipX ? (uint32_t)(s.w - 1 - c) : (uint32_t)c;
            const int x = s.x + c;
            const uint32_t p = whole ? row[src_col] : vxm_sprite_pixels[(src + src_col) & kPixelMask];
            // Stored as it was or new, without a branch on the picture (see the layers).
            // The order plane counts the pixel even where a layer pixel covers it.
            bool drawn = p != 0;
            if (kOrder) {
                drawn = drawn & (order[x] <= position);
                order[x] = drawn ? position : order[x];
            }
            const bool shows = drawn & (top[x] <= priority);
            out[x] = shows ? colours[p] : out[x];
        }
    }
}

using SpriteRows = void (*)(const VxmSprite&, int, uint16_t);
// By flip_x, then the order plane.
constexpr SpriteRows kSpriteRows[2][2] = {{sprite_rows<false, false>, sprite_rows<false, true>},
                                          {sprite_rows<true, false>, sprite_rows<true, true>}};

void sprites_draw(int priority, int use_order, uint16_t mark) {
    for (int i = 0; i < vxm_sprite_count; ++i) {
        const VxmSprite& s = vxm_sprite_list[i];
        if (s.priority != priority) continue;
        kSpriteRows[s.flip_x != 0][use_order != 0](s, priority, (uint16_t)(mark | (i + 1)));
    }
}
