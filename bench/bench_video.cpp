// The renderer on a busy frame: all three layers scrolled and full of opaque tiles at
// mixed priorities, and 1024 sprite entries of which as many as the budget allows are
// drawn, with priorities out of list order so that the order plane is in use.
#include <benchmark/benchmark.h>

#include <cstring>

#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_video.h"

namespace {

void put16(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

void build_busy_frame() {
    vxm_video_reset();
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    for (uint32_t i = 0; i < VXM_PALETTE_COLOURS; ++i) vxm_palette_argb[i] = i * 0x010203u & 0xFFFFFF;
    for (uint32_t i = 0; i < 4096 * 64; ++i) {
        vxm_layer_tiles0[i] = (uint8_t)(next() & 15);
        vxm_layer_tiles1[i] = (uint8_t)(next() & 15);
        vxm_layer_tiles2[i] = (uint8_t)(next() & 255);
    }
    for (uint32_t i = 0; i < 0x40000; ++i) vxm_sprite_pixels[i] = (uint8_t)(next() & 15);
    for (int layer = 0; layer < 3; ++layer) vxm_layer_classify(layer, 0, 4096);

    // Maps: every entry used, four tile priorities, a few colours.
    for (int layer = 0; layer < 3; ++layer) {
        uint8_t* vram = vxm_vram + layer * 0x8000;
        const int entries = layer == 2 ? 4096 : 4096 + 1024;
        for (int i = 0; i < entries; ++i) {
            uint8_t* e = layer == 2 ? vram + i * 4
                         : i < 1024  ? vram + i * 4
                                     : vram + 0x4000 + (i - 1024) * 4;
            put16(e, (uint32_t)(i & 3) << 14 | (uint32_t)(i % 7) << 8);
            put16(e + 2, next() & 1023);
        }
    }
    for (int e = 0; e < 512; ++e) put16(vxm_vram + 0x1000 + e * 4, (uint32_t)(e * 3) & 511);

    vxm_layer_ctrl[0] = 123 | 0x4000;  // layer 0: per-line x offsets
    vxm_layer_ctrl[1] = 45;
    vxm_layer_ctrl[2] = 0;
    vxm_layer_ctrl[3] = 301;
    vxm_layer_ctrl[4] = 77 | 0x2000;   // layer 1: 16x16 tiles
    vxm_layer_ctrl[5] = 1;
    vxm_layer_ctrl[6] = 200;
    vxm_layer_ctrl[7] = 310;
    vxm_layer_ctrl[8] = 2;
    std::memset(vxm_video_regs, 0, sizeof vxm_video_regs);

    for (int i = 0; i < VXM_SPRITE_LIMIT; ++i) {
        uint8_t* e = vxm_sprite_ram + i * 16;
        put16(e + 0, (uint32_t)(i % 64) << 8 | (uint32_t)(3 - i % 4) << 4 | (uint32_t)(i & 1) << 3);
        put16(e + 2, next() & 1023);
        put16(e + 4, (next() % 352 - 16) & 0x3FF);
        put16(e + 6, (next() % 272 - 16) & 0x3FF);
        put16(e + 8, 1 << 8 | 1);
    }
    vxm_cpu.next_frame_cycle = 2 * VXM_FRAME_CYCLES;
    vxm_video_vblank();
}

void BM_VideoRenderBusyFrame(benchmark::State& state) {
    build_busy_frame();
    for (auto _ : state) {
        vxm_video_render();
        benchmark::DoNotOptimize(vxm_frame_buffer[0]);
    }
    state.counters["sprites"] = vxm_sprite_count;
}
BENCHMARK(BM_VideoRenderBusyFrame);

// The same in the loops' baseline form, as on a machine without AVX2.
void BM_VideoRenderBusyFrameBaseline(benchmark::State& state) {
    const int saved = vxm_video_avx2;
    vxm_video_avx2 = 0;
    build_busy_frame();
    for (auto _ : state) {
        vxm_video_render();
        benchmark::DoNotOptimize(vxm_frame_buffer[0]);
    }
    vxm_video_avx2 = saved;
}
BENCHMARK(BM_VideoRenderBusyFrameBaseline);

void BM_VideoVblankFullList(benchmark::State& state) {
    build_busy_frame();
    for (auto _ : state) {
        vxm_video_vblank();
        benchmark::DoNotOptimize(vxm_sprite_count);
    }
}
BENCHMARK(BM_VideoVblankFullList);

}  // namespace
