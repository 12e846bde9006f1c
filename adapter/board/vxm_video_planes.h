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

// Per pixel, which sprite drew there last, kept only in frames whose sprite priorities
// are out of list order: the frame's mark (1-15) << 11 | the sprite's list position
// (1-based). Values left by frames with an earlier mark are below every value of the
// frame being drawn, so they count as no sprite; the loops compare the values as signed
// 16-bit numbers, which they stay.
extern uint16_t vxm_sprite_order[VXM_SCREEN_PIXELS];

// Fills the frame buffer with the backdrop and vxm_layer_top with 0, then draws the
// given layers over them, each from its VRAM, control words and the scroll registers,
// in the order given (rising layer priority).
void vxm_layers_draw(const int* layers, int count, uint32_t backdrop);

// Draws the latched sprites of one priority, in list order, into the frame buffer;
// with use_order through the order plane, under the frame's mark << 11 (`mark`).
void vxm_sprites_draw(int priority, int use_order, uint16_t mark);

// A layer's tile pixels and the kinds of their rows.
uint8_t* vxm_layer_tile_pixels(int layer);
uint8_t* vxm_layer_row_kinds(int layer);

inline uint32_t vxm_be16(const uint8_t* p) { return (uint32_t)p[0] << 8 | p[1]; }

#if defined(__SSE2__)
inline uint64_t vxm_load8(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
#endif
