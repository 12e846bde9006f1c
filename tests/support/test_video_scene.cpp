/*
 * Tests compose a picture by writing the bytes the renderer reads, bypassing the CPU. A scene
 * starts with vxm_test_scene_clear, since the other helpers change just their own entries and
 * leave the rest as found. The helpers draw nothing: a render must run before vxm_test_pixel reads
 * the result from the frame buffer.
 */
#include "support/test_video_scene.h"

#include <cstring>

#include "vxm_board.h"
#include "vxm_video.h"

namespace {
constexpr uint32_t kVramBase[3] = {0x0000, 0x8000, 0x10000};

uint8_t* tiles(int layer) {
    return layer == 0 ? vxm_layer_tiles0 : layer == 1 ? vxm_layer_tiles1 : vxm_layer_tiles2;
}

// Stores the high byte first, so 0x1234 becomes 0x12, 0x34 whatever the byte order of the machine
// running the test.
void put16(uint8_t* p, uint16_t v) {
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}
}  // namespace

void vxm_test_scene_clear() {
    std::memset(vxm_vram, 0, sizeof vxm_vram);
    std::memset(vxm_sprite_ram, 0, sizeof vxm_sprite_ram);
    std::memset(vxm_video_regs, 0, sizeof vxm_video_regs);
    std::memset(vxm_layer_ctrl, 0, sizeof vxm_layer_ctrl);
    std::memset(vxm_sprite_pixels, 0, sizeof vxm_sprite_pixels);
    std::memset(vxm_layer_tiles0, 0, sizeof vxm_layer_tiles0);
    std::memset(vxm_layer_tiles1, 0, sizeof vxm_layer_tiles1);
    std::memset(vxm_layer_tiles2, 0, sizeof vxm_layer_tiles2);
    for (int layer = 0; layer < 3; ++layer) vxm_layer_classify(layer, 0, VXM_LAYER01_TILES);
    vxm_video_reset();
    // Filled last, so the scene's colours stand whatever the reset does to the palette.
    for (uint32_t i = 0; i < VXM_PALETTE_COLOURS; ++i) vxm_palette_argb[i] = vxm_test_colour(i);
}

void vxm_test_sprite(int bank, int index, uint16_t attr, uint16_t code, uint16_t x, uint16_t y,
                     uint16_t size) {
    // A bank holds 0x4000 / 16 = 1024 entries; index 1024 would land in the next bank.
    uint8_t* e = vxm_sprite_ram + bank * 0x4000 + index * 16;
    put16(e + 0, attr);
    put16(e + 2, code);
    put16(e + 4, x);
    put16(e + 6, y);
    put16(e + 8, size);
}

void vxm_test_sprite_fill(uint32_t code, int w, int h, uint8_t value) {
    for (int i = 0; i < w * h; ++i)
        vxm_sprite_pixels[(code * 256 + (uint32_t)i) % VXM_SPRITE_PIXELS_SIZE] = value;
}

void vxm_test_sprite_pixel(uint32_t code, int w, int row, int col, uint8_t value) {
    // Rows are packed w pixels apart, so w must match the image's width: code 2, w 32, row 1,
    // column 3 is byte 512 + 35 = 547.
    vxm_sprite_pixels[(code * 256 + (uint32_t)(row * w + col)) % VXM_SPRITE_PIXELS_SIZE] = value;
}

void vxm_test_tile_fill(int layer, uint32_t tile, uint8_t value) {
    std::memset(tiles(layer) + tile * 64, value, 64);
    // Classified again after each pixel change, so that what is recorded about the tile matches
    // its new contents.
    vxm_layer_classify(layer, tile, 1);
}

void vxm_test_tile_pixel(int layer, uint32_t tile, int row, int col, uint8_t value) {
    tiles(layer)[tile * 64 + row * 8 + col] = value;
    vxm_layer_classify(layer, tile, 1);
}

void vxm_test_map8(int layer, int row, int col, uint16_t word0, uint16_t tile) {
    // Layers 0 and 1 keep this map 0x4000 past their base, layer 2 at its base. Layer 1, row 2,
    // column 3 gives 0xC000 + 131 * 4 = 0xC20C.
    uint8_t* e = vxm_vram + kVramBase[layer] + (layer == 2 ? 0 : 0x4000) + (row * 64 + col) * 4;
    put16(e, word0);
    put16(e + 2, tile);
}

void vxm_test_map16(int layer, int row, int col, uint16_t word0, uint16_t tile) {
    // Rows 0 to 31 fill 0x1000 bytes, ending where the table of vxm_test_line begins.
    uint8_t* e = vxm_vram + kVramBase[layer] + (row * 32 + col) * 4;
    put16(e, word0);
    put16(e + 2, tile);
}

void vxm_test_line(int layer, int entry, uint16_t x_offset, uint16_t source_row) {
    uint8_t* e = vxm_vram + kVramBase[layer] + 0x1000 + entry * 4;
    put16(e, x_offset);
    put16(e + 2, source_row);
}

void vxm_test_layer_origin(int layer, int big) {
    // The board shifts layer pixels by a fixed amount per layer and tile size: x scroll
    // 10 / 9 / 8 (8x8) or 18 / 17 (16x16) puts map column 0 at screen column 0; the
    // source row is y scroll + 17 + 1 + line, so y scroll -18 puts map row 0 on line 0.
    static const uint16_t x8[3] = {10, 9, 8}, x16[2] = {18, 17};
    vxm_layer_ctrl[3 * layer + 0] = big ? x16[layer] : x8[layer];
    vxm_layer_ctrl[3 * layer + 1] = (uint16_t)(494 | (big ? 0x2000 : 0));
}

uint32_t vxm_test_pixel(int x, int y) { return vxm_frame_buffer[y * VXM_SCREEN_W + x]; }
