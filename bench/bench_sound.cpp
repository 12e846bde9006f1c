// One frame of the sound chip with all eight voices playing looped ADPCM.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_sound.h"

namespace {

// The register number goes to port 0 before the value goes to port 1, because the second write
// carries no number of its own.
void reg(int r, uint32_t d) {
    vxm_snd_write(0, (uint32_t)r);
    vxm_snd_write(1, d);
}

}  // namespace

static void BM_SoundMixFrameEightAdpcmVoices(benchmark::State& state) {
    vxm_board_reset();
    vxm_snd_reset();
    vxm_cpu.cycles = 0;
    vxm_sample_rom_size = VXM_SAMPLE_ROM_SIZE;
    uint32_t x = 12345;
    // The fixed seed gives every run the same noise. 0x40000 bytes cover exactly the eight
    // 0x8000-byte sample areas used below.
    for (uint32_t i = 0; i < 0x40000; ++i) {
        x = x * 1103515245 + 12345;
        vxm_sample_rom[i] = (uint8_t)(x >> 16);
    }
    reg(0xFF, 0x80);
    for (int v = 0; v < VXM_SND_VOICES; ++v) {
        const uint32_t base = 0x8000 * (uint32_t)v;     // byte address of the voice's sample
        reg(0x00 | v << 2, 0x80 + 16 * v);              // different pitches
        reg(0x02 | v << 2, 0xC0);
        reg(0x03 | v << 2, (uint32_t)(1 + 2 * v));
        // Each voice keeps to its own 0x8000 bytes: voice 1 gets 0x8000, 0x8100, 0xFF00 and
        // 0xFFFF. Its third address (w = 2) is split over registers 0x26, 0x46 and 0x66 as 0x00,
        // 0xFF and 0x00.
        const uint32_t addr[4] = {base, base + 0x100, base + 0x7F00, base + 0x7FFF};
        for (int w = 0; w < 4; ++w) {
            reg(0x20 | v << 2 | w, addr[w] >> 16);
            reg(0x40 | v << 2 | w, (addr[w] >> 8) & 0xFF);
            reg(0x60 | v << 2 | w, addr[w] & 0xFF);
        }
        // Written last, so that pitch and addresses are in place when the voice starts.
        reg(0x01 | v << 2, 0xB0);  // key on, ADPCM, looping
    }
    int16_t out[1024];
    for (auto _ : state) {
        benchmark::DoNotOptimize(vxm_snd_mix_frame(out, 1024));
        benchmark::ClobberMemory();
    }
    state.counters["voices_playing"] = [] {
        int n = 0;
        for (const SoundVoice& v : vxm_snd_chip().voice) n += v.playing;
        return n;
    }();
}
BENCHMARK(BM_SoundMixFrameEightAdpcmVoices);
