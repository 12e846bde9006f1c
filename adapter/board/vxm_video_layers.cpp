// The three tile layers' planes and the kinds of their tile rows (the loop that draws
// them is in vxm_video_loops.h).
#include <cstring>

#include "vxm_video.h"
#include "vxm_video_planes.h"

uint8_t vxm_layer_top[VXM_SCREEN_PIXELS];
uint8_t vxm_layer_row_kind0[VXM_LAYER01_TILES * 8];
uint8_t vxm_layer_row_kind1[VXM_LAYER01_TILES * 8];
uint8_t vxm_layer_row_kind2[VXM_LAYER2_TILES * 8];

uint8_t* vxm_layer_tile_pixels(int layer) {
    if (layer == 0) return vxm_layer_tiles0;
    if (layer == 1) return vxm_layer_tiles1;
    return vxm_layer_tiles2;
}

uint8_t* vxm_layer_row_kinds(int layer) {
    if (layer == 0) return vxm_layer_row_kind0;
    if (layer == 1) return vxm_layer_row_kind1;
    return vxm_layer_row_kind2;
}

void vxm_layer_classify(int layer, uint32_t first_tile, uint32_t count) {
    const uint32_t tiles = layer == 2 ? VXM_LAYER2_TILES : VXM_LAYER01_TILES;
    const uint8_t* pixels = vxm_layer_tile_pixels(layer);
    uint8_t* kinds = vxm_layer_row_kinds(layer);
    for (uint32_t t = first_tile; t < first_tile + count && t < tiles; ++t)
        for (uint32_t r = 0; r < 8; ++r) {
            // The row's eight pixels as one word: all zero, or without a zero byte (the
            // borrow of a byte's subtraction reaches its top bit only from a zero byte).
            uint64_t row;
            std::memcpy(&row, pixels + t * 64 + r * 8, sizeof row);
            constexpr uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
            const bool has_zero = ((row - kOnes) & ~row & kTops) != 0;
            kinds[t * 8 + r] = row == 0 ? VXM_ROW_TRANSPARENT : !has_zero ? VXM_ROW_OPAQUE : VXM_ROW_MIXED;
        }
}
