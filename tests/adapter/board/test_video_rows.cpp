// The kinds of the layer tiles' rows, which decide how the renderer draws each span.
#include <gtest/gtest.h>

#include <cstring>

#include "support/test_video_scene.h"
#include "vxm_board.h"
#include "vxm_video.h"

TEST(VideoRows, EachRowIsOpaqueTransparentOrMixedByItsEightPixels) {
    vxm_test_scene_clear();
    struct Case {
        int layer;
        uint32_t tile;
        uint8_t row[8];
        uint8_t kind;
    } cases[] = {
        {0, 5, {1, 2, 3, 4, 5, 6, 7, 15}, VXM_ROW_OPAQUE},
        {0, 5, {0, 0, 0, 0, 0, 0, 0, 0}, VXM_ROW_TRANSPARENT},
        {0, 5, {0, 2, 3, 4, 5, 6, 7, 8}, VXM_ROW_MIXED},
        {1, 65535, {9, 9, 9, 9, 9, 9, 9, 0}, VXM_ROW_MIXED},
        {1, 65535, {9, 9, 9, 9, 9, 9, 9, 9}, VXM_ROW_OPAQUE},
        {2, 32767, {0, 0, 0, 0, 0, 0, 0, 0x80}, VXM_ROW_MIXED},
        {2, 32767, {0xFF, 1, 0x10, 0x80, 2, 3, 4, 5}, VXM_ROW_OPAQUE},
    };
    uint8_t* tiles[3] = {vxm_layer_tiles0, vxm_layer_tiles1, vxm_layer_tiles2};
    const uint8_t* kinds[3] = {vxm_layer_row_kind0, vxm_layer_row_kind1, vxm_layer_row_kind2};
    for (const Case& c : cases) {
        for (int r = 0; r < 8; ++r) std::memcpy(tiles[c.layer] + c.tile * 64 + r * 8, c.row, 8);
        std::memset(tiles[c.layer] + c.tile * 64 + 6 * 8, 0, 8);  // row 6 always empty
        vxm_layer_classify(c.layer, c.tile, 1);
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(kinds[c.layer][c.tile * 8 + r], r == 6 ? VXM_ROW_TRANSPARENT : c.kind)
                << "layer " << c.layer << " tile " << c.tile << " row " << r;
    }
    // Past the layer's last tile nothing is written.
    vxm_layer_classify(2, 32767, 10);
    EXPECT_EQ(vxm_layer_row_kind2[32767 * 8 + 7], VXM_ROW_OPAQUE);
}

TEST(VideoRows, TheSceneHelpersClassifyTheTilesTheyWrite) {
    // Scenes built by hand write tiles after the ROM set's classification: every
    // helper classifies again what it wrote.
    vxm_test_scene_clear();
    vxm_test_tile_fill(0, 1, 3);
    EXPECT_EQ(vxm_layer_row_kind0[8], VXM_ROW_OPAQUE);
    vxm_test_tile_pixel(0, 1, 0, 4, 0);
    EXPECT_EQ(vxm_layer_row_kind0[8], VXM_ROW_MIXED);
    EXPECT_EQ(vxm_layer_row_kind0[9], VXM_ROW_OPAQUE);
    vxm_test_tile_fill(0, 1, 0);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(vxm_layer_row_kind0[8 + r], VXM_ROW_TRANSPARENT);
}
