// Building small video scenes straight in the board's storage: sprites, tile maps,
// tile and sprite pixels, and a palette in which every colour is told apart.
#pragma once
#include <cstdint>

// Clears every video input the renderer reads, resets the video and fills the palette
// with vxm_test_colour(i) for every index i.
void vxm_test_scene_clear();

// The palette entry the scene gives colour index i: unique, top byte 0.
constexpr uint32_t vxm_test_colour(uint32_t index) { return 0xF00000u | index; }

// SpriteEntry words: attribute from colour bank, priority and the two flips; size in
// units of 16 pixels.
constexpr uint16_t vxm_test_attr(int colour, int priority, int flip_x = 0, int flip_y = 0) {
    return (uint16_t)(colour << 8 | priority << 4 | flip_x << 3 | flip_y << 2);
}
constexpr uint16_t vxm_test_size(int w16, int h16) { return (uint16_t)(w16 << 8 | h16); }
void vxm_test_sprite(int bank, int index, uint16_t attr, uint16_t code, uint16_t x, uint16_t y,
                     uint16_t size);

// Sprite image of w x h pixels at code x 256: every pixel, or one pixel.
void vxm_test_sprite_fill(uint32_t code, int w, int h, uint8_t value);
void vxm_test_sprite_pixel(uint32_t code, int w, int row, int col, uint8_t value);

// 8x8 tile pixels of a layer: every pixel, or one.
void vxm_test_tile_fill(int layer, uint32_t tile, uint8_t value);
void vxm_test_tile_pixel(int layer, uint32_t tile, int row, int col, uint8_t value);

// Tile map entries (word 0: priority << 14 | colour << 8) and per-line table entries.
constexpr uint16_t vxm_test_tile_word(int priority, int colour) {
    return (uint16_t)(priority << 14 | colour << 8);
}
void vxm_test_map8(int layer, int row, int col, uint16_t word0, uint16_t tile);
void vxm_test_map16(int layer, int row, int col, uint16_t word0, uint16_t tile);
void vxm_test_line(int layer, int entry, uint16_t x_offset, uint16_t source_row);

// Sets a layer's scroll so that map row 0, column 0 lies at the top left of the screen
// (with both scroll registers 0), with 8x8 or 16x16 tiles.
void vxm_test_layer_origin(int layer, int big);

uint32_t vxm_test_pixel(int x, int y);
