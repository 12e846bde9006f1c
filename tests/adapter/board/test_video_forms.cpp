// The two forms of the renderer's loops (the machine's baseline and AVX2) on busy
// frames: every pixel of the frame the same. The scenes' own tests check each form
// against pictures worked out by hand; these frames reach what small scenes do not:
// hundreds of overlapping sprites in and out of list order, every layer scrolled, tile
// and sprite pixels of four bits and of eight (the two ways AVX2 picks colours).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fe_platform.h"
#include "support/test_video_scene.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_video.h"

namespace {

void put16(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

// wide: pixel values of eight bits in every layer and in half of the sprite images.
void busy_frame(uint32_t seed, bool wide, bool in_order) {
    vxm_test_scene_clear();
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    const uint32_t narrow_mask = wide ? 255 : 15;
    for (uint32_t i = 0; i < 4096 * 64; ++i) {
        vxm_layer_tiles0[i] = (uint8_t)(next() & narrow_mask & (i & 64 ? 15 : 255));
        vxm_layer_tiles1[i] = (uint8_t)(next() & 15);
        vxm_layer_tiles2[i] = (uint8_t)(next() & 255);
    }
    for (uint32_t i = 0; i < VXM_SPRITE_PIXELS_SIZE; ++i)
        vxm_sprite_pixels[i] = (uint8_t)(next() & (wide && i >= VXM_SPRITE_PIXELS_SIZE / 2 ? 255 : 15));
    for (int layer = 0; layer < 3; ++layer) vxm_layer_classify(layer, 0, 4096);
    for (int layer = 0; layer < 3; ++layer) {
        uint8_t* vram = vxm_vram + layer * 0x8000;
        const int entries = layer == 2 ? 4096 : 4096 + 1024;
        for (int i = 0; i < entries; ++i) {
            uint8_t* e = layer == 2 || i < 1024 ? vram + i * 4 : vram + 0x4000 + (i - 1024) * 4;
            put16(e, (next() & 3) << 14 | (next() % 63) << 8);
            put16(e + 2, next() & 4095);
        }
    }
    for (int e = 0; e < 512; ++e) put16(vxm_vram + 0x1000 + e * 4, next() & 511);
    vxm_layer_ctrl[0] = 123 | 0x4000;  // layer 0: per-line x offsets
    vxm_layer_ctrl[1] = 45;
    vxm_layer_ctrl[2] = 0;
    vxm_layer_ctrl[3] = 301;
    vxm_layer_ctrl[4] = 77 | 0x2000;  // layer 1: 16x16 tiles
    vxm_layer_ctrl[5] = 1;
    vxm_layer_ctrl[6] = 200;
    vxm_layer_ctrl[7] = 310;
    vxm_layer_ctrl[8] = 2;
    for (int i = 0; i < VXM_SPRITE_LIMIT; ++i) {
        uint8_t* e = vxm_sprite_ram + i * 16;
        const uint32_t priority = in_order ? (uint32_t)(i * 4 / VXM_SPRITE_LIMIT) : next() & 3;
        put16(e + 0, (next() % 64) << 8 | priority << 4 | (next() & 3) << 2);
        put16(e + 2, next());  // images anywhere in the pixel array
        put16(e + 4, (next() % 360 - 20) & 0x3FF);
        put16(e + 6, (next() % 280 - 20) & 0x3FF);
        put16(e + 8, (1 + next() % 3) << 8 | (1 + next() % 2));
    }
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    vxm_video_vblank();
}

TEST(VideoForms, BothFormsDrawBusyFramesAlike) {
    if (!vxm_video_avx2_available()) GTEST_SKIP() << "no AVX2 here";
    fe_plat_unsetenv("VXM_LAYERS");
    const int saved = vxm_video_avx2;
    struct Case {
        uint32_t seed;
        bool wide, in_order;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{4, true, true}}) {
        busy_frame(c.seed, c.wide, c.in_order);
        ASSERT_GT(vxm_sprite_count, 100);
        std::vector<uint32_t> frames[2];
        for (int avx2 = 0; avx2 < 2; ++avx2) {
            vxm_video_avx2 = avx2;
            vxm_video_render();
            frames[avx2].assign(vxm_frame_buffer, vxm_frame_buffer + VXM_SCREEN_W * VXM_SCREEN_H);
        }
        int differ = 0;
        for (size_t i = 0; i < frames[0].size(); ++i) differ += frames[0][i] != frames[1][i];
        EXPECT_EQ(differ, 0) << "seed " << c.seed;
        // Not a picture of the backdrop alone.
        int backdrop = 0;
        for (uint32_t p : frames[0]) backdrop += p == vxm_palette_argb[VXM_BACKDROP_COLOUR];
        EXPECT_LT(backdrop, VXM_SCREEN_W * VXM_SCREEN_H / 10);
    }
    vxm_video_avx2 = saved;
}

// The first layer drawn takes its own loop, over the backdrop: the same layers drawn
// over a layer of transparent tiles beneath them, which makes them the second and third,
// give every pixel the same. Layer 2 is that layer (all its tile pixels 0).
TEST(VideoForms, TheFirstLayerDrawsAsItDoesOverATransparentLayer) {
    fe_plat_unsetenv("VXM_LAYERS");
    const int saved = vxm_video_avx2;
    for (int avx2 = 0; avx2 <= vxm_video_avx2_available(); ++avx2) {
        vxm_video_avx2 = avx2;
        for (uint32_t seed : {5u, 6u}) {
            busy_frame(seed, seed == 6, false);
            std::memset(vxm_layer_tiles2, 0, VXM_LAYER2_TILES * 64);
            vxm_layer_classify(2, 0, VXM_LAYER2_TILES);
            vxm_layer_ctrl[2] = 1;
            vxm_layer_ctrl[5] = 2;
            vxm_layer_ctrl[8] = 0x10;  // layer 2 off: layer 0 is drawn first
            vxm_video_render();
            const std::vector<uint32_t> alone(vxm_frame_buffer, vxm_frame_buffer + VXM_SCREEN_W * VXM_SCREEN_H);
            vxm_layer_ctrl[8] = 0;     // layer 2 on, below both
            vxm_video_render();
            int differ = 0;
            for (size_t i = 0; i < alone.size(); ++i) differ += alone[i] != vxm_frame_buffer[i];
            EXPECT_EQ(differ, 0) << "seed " << seed << ", AVX2 " << avx2;
            // Layer 0's rows of every kind and the backdrop where none draws.
            int backdrop = 0;
            for (uint32_t p : alone) backdrop += p == vxm_palette_argb[VXM_BACKDROP_COLOUR];
            EXPECT_LT(backdrop, VXM_SCREEN_W * VXM_SCREEN_H / 10);
        }
    }
    vxm_video_avx2 = saved;
}

// The order plane is not cleared for every frame: what earlier frames left there must
// count as no sprite. Two lists drawn in turn, the second the first with every sprite
// moved, past the point where the plane is cleared (every 15 frames that use it): each
// picture as the list gives it drawn alone after a reset, in both forms.
TEST(VideoForms, TheOrderPlaneHoldsNothingOfTheFramesBefore) {
    fe_plat_unsetenv("VXM_LAYERS");
    const int saved = vxm_video_avx2;
    for (int avx2 = 0; avx2 <= vxm_video_avx2_available(); ++avx2) {
        vxm_video_avx2 = avx2;
        busy_frame(7, false, false);
        const std::vector<VxmSprite> list_a(vxm_sprite_list, vxm_sprite_list + vxm_sprite_count);
        std::vector<VxmSprite> list_b = list_a;
        for (VxmSprite& sp : list_b) {
            sp.x = (sp.x + 60) % 330 - 10;
            sp.y = (sp.y + 25) % 250 - 10;
        }
        std::vector<uint32_t> alone[2];
        const std::vector<VxmSprite>* lists[2] = {&list_a, &list_b};
        for (int l = 0; l < 2; ++l) {
            busy_frame(7, false, false);  // a reset clears the plane
            std::copy(lists[l]->begin(), lists[l]->end(), vxm_sprite_list);
            vxm_video_render();
            alone[l].assign(vxm_frame_buffer, vxm_frame_buffer + VXM_SCREEN_W * VXM_SCREEN_H);
        }
        ASSERT_NE(alone[0], alone[1]);
        busy_frame(7, false, false);
        for (int k = 0; k < 40; ++k) {
            std::copy(lists[k & 1]->begin(), lists[k & 1]->end(), vxm_sprite_list);
            vxm_video_render();
            int differ = 0;
            for (size_t i = 0; i < alone[k & 1].size(); ++i) differ += alone[k & 1][i] != vxm_frame_buffer[i];
            ASSERT_EQ(differ, 0) << "frame " << k << ", AVX2 " << avx2;
        }
    }
    vxm_video_avx2 = saved;
}

}  // namespace
