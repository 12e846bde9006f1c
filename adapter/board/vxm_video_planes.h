// What the renderer's files share while one frame is drawn. Not for use outside the
// video code.
//
// The picture is, bottom to top: the backdrop, then per tile priority k = 0..3 the
// sprites of priority k and the layer pixels of tile priority k (by layer priority,
// ties by layer number). The last opaque write wins, so the layers are drawn first,
// straight into the frame buffer, each pixel keeping the highest tile priority drawn
// there; a sprite pixel of priority k then shows only where that is below k.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vxm_board.h"

constexpr int VXM_SCREEN_PIXELS = VXM_SCREEN_W * VXM_SCREEN_H;

// The renderer's loops, each at the start of a cache line of its own, so that where the
// linker happens to place them no longer changes their speed (the loops inside are
// aligned by the build).
#define VXM_VIDEO_HOT __attribute__((hot, aligned(64)))

// Per pixel: 0 where no layer drew, else the tile priority of the layer pixel on top + 1.
extern uint8_t vxm_layer_top[VXM_SCREEN_PIXELS];

// List position (1-based) of the sprite that drew each pixel last; kept only in frames
// whose sprite priorities are out of list order.
extern uint16_t vxm_sprite_order[VXM_SCREEN_PIXELS];

// Draws one layer over the frame buffer and vxm_layer_top, from its VRAM, control
// words and the scroll registers. Layers are drawn in rising layer priority.
void vxm_layer_draw(int layer);

// Draws the latched sprites of one priority, in list order, into the frame buffer.
void vxm_sprites_draw(int priority, int use_order);

inline uint32_t vxm_be16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }

#if defined(__SSE2__)
// Eight pixels in a row, the layers' tile row or a block of a sprite's row, as one
// vector where the machine has one. `px` holds their values, the leftmost in the low
// byte; a pixel whose 16-bit lane of `hide` is set keeps its old colour. The eight
// colours are read whatever they show (a branch on the picture would mostly guess
// wrong), then chosen through the mask.
inline void vxm_put8(uint32_t* out, __m128i hide16, const uint32_t* colours, uint64_t px) {
    const __m128i hide_lo = _mm_unpacklo_epi16(hide16, hide16), hide_hi = _mm_unpackhi_epi16(hide16, hide16);
    const __m128i c_lo = _mm_setr_epi32((int)colours[px & 0xFF], (int)colours[(px >> 8) & 0xFF],
                                        (int)colours[(px >> 16) & 0xFF], (int)colours[(px >> 24) & 0xFF]);
    const __m128i c_hi = _mm_setr_epi32((int)colours[(px >> 32) & 0xFF], (int)colours[(px >> 40) & 0xFF],
                                        (int)colours[(px >> 48) & 0xFF], (int)colours[px >> 56]);
    __m128i* o = reinterpret_cast<__m128i*>(out);
    const __m128i o_lo = _mm_loadu_si128(o), o_hi = _mm_loadu_si128(o + 1);
    _mm_storeu_si128(o, _mm_or_si128(_mm_and_si128(hide_lo, o_lo), _mm_andnot_si128(hide_lo, c_lo)));
    _mm_storeu_si128(o + 1, _mm_or_si128(_mm_and_si128(hide_hi, o_hi), _mm_andnot_si128(hide_hi, c_hi)));
}

inline uint64_t vxm_load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
#endif
