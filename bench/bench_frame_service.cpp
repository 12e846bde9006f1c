// One fast-forwarded frame service, as a save-state replay runs it: sound mix, vertical
// blank with a full sprite list, the host's frame end and input poll, the coin pulse.
#include <benchmark/benchmark.h>

#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_video.h"

namespace {

int32_t frame_end(void*, const FrameDesc*) { return 0; }
void input_poll(void*, uint32_t out[2]) {
    out[0] = INPUT_COIN | INPUT_UP;
    out[1] = INPUT_START;
}
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t fast_forward(void*) { return 1; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

void BM_FrameServiceFastForward(benchmark::State& state) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push,
                                       fast_forward, pace, log};
    vxm_host = &host;
    vxm_cpu_reset();
    vxm_video_reset();
    vxm_snd_reset();
    // Every sprite entry on screen, 16 x 16.
    for (int i = 0; i < VXM_SPRITE_LIMIT; ++i) {
        uint8_t* e = vxm_sprite_ram + i * 16;
        const int x = i % 19 * 16, y = i % 14 * 16;
        e[4] = (uint8_t)(x >> 8), e[5] = (uint8_t)x;
        e[6] = (uint8_t)(y >> 8), e[7] = (uint8_t)y;
        e[8] = 1, e[9] = 1;
    }
    for (auto _ : state) {
        vxm_cpu.cycles += VXM_FRAME_CYCLES;
        vxm_cpu.next_frame_cycle += VXM_FRAME_CYCLES;
        vxm_frame_service();
        benchmark::DoNotOptimize(vxm_input_latch[0]);
    }
    vxm_host = nullptr;
}
BENCHMARK(BM_FrameServiceFastForward);

}  // namespace
