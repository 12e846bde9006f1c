// The three tile layers: one map lookup per 8-pixel tile span of a line.
#include <algorithm>

#include "vxm_video_planes.h"

uint8_t vxm_layer_top[VXM_SCREEN_PIXELS];

namespace {

constexpr uint32_t kVramBase[3] = {0x0000, 0x8000, 0x10000};
constexpr uint32_t kLineTable = 0x1000;  // per-line x offset and source row, 4 bytes a line
constexpr uint32_t kMap8[3] = {0x4000, 0x4000, 0x0000};
// The hardware's fixed horizontal offsets, by layer and tile size.
constexpr int32_t kOffset8[3] = {10, 9, 8};
constexpr int32_t kOffset16[2] = {18, 17};

const uint8_t* tile_pixels(int layer) {
    if (layer == 0) return vxm_layer_tiles0;
    if (layer == 1) return vxm_layer_tiles1;
    return vxm_layer_tiles2;
}

}  // namespace

void vxm_layer_draw(int layer) {
    const uint16_t* ctrl = &vxm_layer_ctrl[3 * layer];
    const uint8_t* vram = vxm_vram + kVramBase[layer];
    const uint8_t* tiles = tile_pixels(layer);
    const uint32_t tile_mask = (layer == 2 ? VXM_LAYER2_TILES : VXM_LAYER01_TILES) - 1;
    // Layer 2 has neither large tiles nor the per-line table.
    const bool big = layer < 2 && (ctrl[1] & 0x2000);
    const bool line_x = layer < 2 && (ctrl[0] & 0x4000);
    const bool line_row = layer < 2 && (ctrl[1] & 0x4000);
    const int32_t d = big ? kOffset16[layer] : kOffset8[layer];
    // Unsigned arithmetic: every position is taken modulo 512.
    const uint32_t x_base = (ctrl[0] & 0x1FFu) - vxm_video_regs[0] - (uint32_t)d;
    const uint32_t y_base = (ctrl[1] & 0x1FFu) - vxm_video_regs[1] + 17u;

    for (int n = 0; n < VXM_SCREEN_H; ++n) {
        const uint32_t e = (y_base + (uint32_t)n) & 511;
        const uint8_t* line = vram + kLineTable + e * 4;
        const uint32_t y = (line_row ? vxm_be16(line + 2) : e + 1) & 511;
        const uint32_t line_xpos = x_base + (line_x ? vxm_be16(line) : 0);
        uint32_t* out = vxm_frame_buffer + n * VXM_SCREEN_W;
        uint8_t* top = vxm_layer_top + n * VXM_SCREEN_W;
        const uint32_t pixel_row = (y & 7) * 8;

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
            const uint32_t word0 = vxm_be16(entry);
            const uint8_t rank = (uint8_t)((word0 >> 14) + 1);  // tile priority + 1
            const uint32_t* colours = vxm_palette_argb + ((64 + ((word0 >> 8) & 0x3F)) << 8);
            const uint8_t* src = tiles + tile * 64 + pixel_row + (x & 7);
            const int run = std::min(8 - (int)(x & 7), VXM_SCREEN_W - col);
            for (int i = 0; i < run; ++i) {
                const uint8_t v = src[i];
                // At equal tile priority the layer drawn later is on top.
                if (v && rank >= top[col + i]) {
                    top[col + i] = rank;
                    out[col + i] = colours[v];
                }
            }
            col += run;
        }
    }
}
