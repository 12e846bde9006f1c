// Whole lines of small scenes checked pixel by pixel against pictures worked out by
// hand: tile rows of each kind over and under other layers, rows cut at the screen's
// edges, and wide sprites flipped, cut and drawn through the order plane, where the
// renderer takes eight pixels at a time and the rest one by one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fe_platform.h"
#include "support/test_video_scene.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_video.h"

namespace {

constexpr uint32_t C(uint32_t index) { return vxm_test_colour(index); }
constexpr uint32_t BACK = C(0x7F00);

// Each case in both forms of the renderer's loops (1: AVX2, where the machine has it).
class VideoBlocks : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (GetParam() > vxm_video_avx2_available()) GTEST_SKIP() << "no AVX2 here";
        saved_ = vxm_video_avx2;
        vxm_video_avx2 = GetParam();
        fe_plat_unsetenv("VXM_LAYERS");
        vxm_test_scene_clear();
        vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    }
    void TearDown() override { vxm_video_avx2 = saved_; }
    int saved_ = 0;
    static void render() {
        vxm_video_vblank();
        vxm_video_render();
    }
    // Screen x from x0 to x1 (inclusive) of line y against want(x).
    template <typename Want>
    static void expect_line(int y, int x0, int x1, Want want) {
        for (int x = x0; x <= x1; ++x)
            EXPECT_EQ(vxm_test_pixel(x, y), want(x)) << "at (" << x << ", " << y << ")";
    }
};

constexpr uint8_t kMixedRow[8] = {0, 1, 0, 2, 0, 3, 0, 4};

// Layer 0 below: value 5 at tile priority 0 (x 0-15), 2 (x 16-23) and 1 (x 24-31). Layer
// 1 drawn after it, tile 3 at tile priority 1 over x 8-15, 16-23 and 24-31: its row 0
// mixed, row 1 opaque (6), row 2 transparent, the other rows mixed.
void two_layers() {
    vxm_test_layer_origin(0, 0);
    vxm_test_layer_origin(1, 0);
    vxm_test_tile_fill(0, 2, 5);
    vxm_test_map8(0, 0, 0, vxm_test_tile_word(0, 0), 2);
    vxm_test_map8(0, 0, 1, vxm_test_tile_word(0, 0), 2);
    vxm_test_map8(0, 0, 2, vxm_test_tile_word(2, 0), 2);
    vxm_test_map8(0, 0, 3, vxm_test_tile_word(1, 0), 2);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) vxm_test_tile_pixel(1, 3, r, c, r == 1 ? 6 : r == 2 ? 0 : kMixedRow[c]);
    for (int col = 1; col <= 3; ++col) vxm_test_map8(1, 0, col, vxm_test_tile_word(1, 1), 3);
}

TEST_P(VideoBlocks, TileRowsOfEachKindOverAndUnderAnotherLayer) {
    two_layers();
    render();
    const uint32_t under = C(0x4005);
    // x 16-23: layer 0's tile priority 2 is above layer 1's 1; elsewhere layer 1 is on
    // top wherever its pixel is set (at x 24-31 by the tie, drawn later).
    auto mixed = [&](int x) {
        const uint8_t v = kMixedRow[x & 7];
        return x < 8 || (x >= 16 && x < 24) || v == 0 ? under : C(0x4100 + v);
    };
    expect_line(0, 0, 31, mixed);
    expect_line(1, 0, 31, [&](int x) { return x < 8 || (x >= 16 && x < 24) ? under : C(0x4106); });
    expect_line(2, 0, 31, [&](int) { return under; });
    expect_line(7, 0, 31, mixed);
    expect_line(0, 32, 40, [](int) { return BACK; });
    expect_line(8, 0, 8, [](int) { return BACK; });

    // The top plane the rows left behind: a priority-1 sprite over all of it shows only
    // where nothing above tile priority 0 was drawn.
    vxm_test_sprite_fill(4, 32, 16, 9);
    vxm_test_sprite(0, 0, vxm_test_attr(1, 1), 4, 0, 0, vxm_test_size(2, 1));
    render();
    const uint32_t sprite = C(0x109);
    expect_line(0, 0, 31, [&](int x) {
        if (x < 8) return sprite;
        if (x >= 16) return mixed(x);
        return kMixedRow[x & 7] == 0 ? sprite : C(0x4100 + kMixedRow[x & 7]);
    });
    expect_line(1, 0, 31, [&](int x) {
        return x < 8 ? sprite : x >= 16 && x < 24 ? under : C(0x4106);
    });
    expect_line(2, 0, 31, [&](int x) { return x < 16 ? sprite : under; });
    expect_line(8, 0, 31, [&](int) { return sprite; });
}

TEST_P(VideoBlocks, RowsCutAtBothEdgesOfTheScreen) {
    // Scrolled by 3: each line starts with the last five pixels of a tile and ends with
    // the first three of one.
    vxm_test_layer_origin(0, 0);
    vxm_layer_ctrl[0] += 3;
    const uint8_t row[8] = {1, 2, 3, 4, 5, 6, 7, 0};
    for (int c = 0; c < 8; ++c) vxm_test_tile_pixel(0, 1, 0, c, row[c]);
    for (int col = 0; col < 64; ++col) vxm_test_map8(0, 0, col, vxm_test_tile_word(0, 0), 1);
    render();
    expect_line(0, 0, 319, [&](int x) {
        const uint8_t v = row[(x + 3) & 7];
        return v ? C(0x4000 + v) : BACK;
    });
}

// A 32 x 16 image whose column c holds c + 1, but columns 5, 13, 21 and 29 clear.
void numbered_columns(uint32_t code) {
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 32; ++c) vxm_test_sprite_pixel(code, 32, r, c, (uint8_t)(c % 8 == 5 ? 0 : c + 1));
}

// Image column of screen x for a 32-wide sprite at sprite_x, flipped or not.
int image_column(int x, int sprite_x, bool flip) { return flip ? 31 - (x - sprite_x) : x - sprite_x; }
uint8_t numbered(int column) { return (uint8_t)(column % 8 == 5 ? 0 : column + 1); }

TEST_P(VideoBlocks, WideSpritesFlippedAndCutOverTheOrderPlane) {
    struct Case {
        const char* name;
        bool flip;
        bool out_of_order;  // a priority-2 sprite first in the list, so the order plane is on
    } cases[] = {
        {"in list order", false, false},
        {"flipped, in list order", true, false},
        {"over the order plane", false, true},
        {"flipped, over the order plane", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vxm_test_scene_clear();
        vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
        numbered_columns(8);
        vxm_test_sprite_fill(4, 32, 16, 1);
        // A layer tile at tile priority 1 over screen x 104-111, lines 48-55.
        vxm_test_layer_origin(0, 0);
        vxm_test_tile_fill(0, 1, 7);
        vxm_test_map8(0, 6, 13, vxm_test_tile_word(1, 0), 1);
        const uint16_t first_priority = k.out_of_order ? 2 : 0;
        vxm_test_sprite(0, 0, vxm_test_attr(1, first_priority), 4, 100, 50, vxm_test_size(2, 1));
        vxm_test_sprite(0, 1, vxm_test_attr(2, 1, k.flip), 8, 100, 50, vxm_test_size(2, 1));
        // Cut at the left edge: x = -3, so its blocks start at image column 3.
        vxm_test_sprite(0, 2, vxm_test_attr(3, 3, k.flip), 8, 0x3FD, 100, vxm_test_size(2, 1));
        // Cut at the right edge: x = 300 shows 20 columns.
        vxm_test_sprite(0, 3, vxm_test_attr(4, 3, k.flip), 8, 300, 120, vxm_test_size(2, 1));
        render();
        ASSERT_EQ(vxm_sprite_count, 4);

        // Line 50: the numbered sprite on top of the first wherever its pixel is set (in
        // list order by being later, out of order by the order plane), the first sprite
        // through its clear columns. Under the layer tile the numbered sprite is covered;
        // in list order the first (priority 0) is covered too, out of order the numbered
        // one's pixel still hides the first there, so the layer shows, and through the
        // clear column the priority-2 first sprite is above the layer.
        expect_line(50, 96, 135, [&](int x) {
            if (x < 100 || x > 131) return BACK;
            const uint8_t v = numbered(image_column(x, 100, k.flip));
            const bool layer = x >= 104 && x <= 111;
            if (layer) return v == 0 && k.out_of_order ? C(0x101) : C(0x4007);
            return v ? C(0x200 + v) : C(0x101);
        });
        // Line 60, below the layer tile.
        expect_line(60, 96, 135, [&](int x) {
            if (x < 100 || x > 131) return BACK;
            const uint8_t v = numbered(image_column(x, 100, k.flip));
            return v ? C(0x200 + v) : C(0x101);
        });
        expect_line(100, 0, 31, [&](int x) {
            if (x > 28) return BACK;
            const uint8_t v = numbered(image_column(x, -3, k.flip));
            return v ? C(0x300 + v) : BACK;
        });
        expect_line(120, 296, 319, [&](int x) {
            if (x < 300) return BACK;
            const uint8_t v = numbered(image_column(x, 300, k.flip));
            return v ? C(0x400 + v) : BACK;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, VideoBlocks, ::testing::Values(0, 1));

}  // namespace
