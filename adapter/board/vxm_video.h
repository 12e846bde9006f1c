// The board's video: the sprite list latched at every vertical blank and the renderer
// that composes three tile layers and the sprites into the 320 x 240 frame buffer.
#pragma once
#include <cstdint>

#include "vxm_board.h"

constexpr int VXM_SPRITE_LIMIT = 1024;          // entries in one SPRITE_RAM bank
constexpr uint32_t VXM_SPRITE_BUDGET = 0x3B800; // pixels the sprite hardware draws per frame
constexpr uint32_t VXM_BACKDROP_COLOUR = 0x7F00;

// One sprite as the renderer draws it, in screen pixels after the screen flip.
struct VxmSprite {
    int32_t x, y, w, h;
    uint32_t pixel_offset;  // first pixel in vxm_sprite_pixels (code x 256)
    uint32_t colour_base;   // palette bank x 256
    int32_t priority;       // 0-3, compared with the tile priority
    int32_t flip_x, flip_y;
};

// The list the last vertical blank latched; the render draws these, not SPRITE_RAM.
extern VxmSprite vxm_sprite_list[VXM_SPRITE_LIMIT];
extern int32_t vxm_sprite_count;

// Each 8-pixel row of every layer tile, classified when the tiles are built: the
// renderer skips transparent rows and draws opaque ones without testing their pixels.
// Rows never classified count as mixed, which draws them pixel by pixel, as always.
constexpr uint8_t VXM_ROW_MIXED = 0, VXM_ROW_TRANSPARENT = 1, VXM_ROW_OPAQUE = 2;
extern uint8_t vxm_layer_row_kind0[VXM_LAYER01_TILES * 8];
extern uint8_t vxm_layer_row_kind1[VXM_LAYER01_TILES * 8];
extern uint8_t vxm_layer_row_kind2[VXM_LAYER2_TILES * 8];
// Classifies the rows of `count` tiles of one layer from `first_tile` on (whoever
// changes the tile pixels calls it: the ROM-set loader, scenes built by hand).
void vxm_layer_classify(int layer, uint32_t first_tile, uint32_t count);

// Empties the sprite list and clears the sprite order plane, the expanded palette and
// the frame buffer.
void vxm_video_reset();

// Vertical blank at a frame mark (after next_frame_cycle has advanced): raises the
// interrupt, sets the status mark 32000 cycles after the mark and latches the sprites.
void vxm_video_vblank();
// The same without the sprite latch, for frames that are not drawn: the latched list
// is read by nothing but the render.
void vxm_video_vblank_mark();

// Draws the frame into vxm_frame_buffer from the latched sprites and the current
// layers, scroll values and palette.
void vxm_video_render();

// 1 while the renderer's loops take their AVX2 form: set at start where the processor
// has AVX2. Both forms give the same pixels; tests switch it to compare them.
extern int vxm_video_avx2;
int vxm_video_avx2_available();
