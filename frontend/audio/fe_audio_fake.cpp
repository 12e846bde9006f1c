// The "fakeaudio" consumer: drains one device buffer per period on the performance
// counter, as a sound card would, with optional late calls (jitter) to test how the
// pacing copes with an irregular consumer.
#include <SDL.h>

#include "fe_audio_state.h"

namespace {

// Room for the largest device buffer at the largest channel count, so the consumer
// never allocates and never overruns, whatever an adapter pushes.
int16_t fake_buffer[FE_AUDIO_BUFFER_MAX * FE_AUDIO_CHANNELS_MAX];

}  // namespace

double fe_fake_audio_deadline(double t, double jitter_ms, uint32_t* seed, double frequency) {
    if (!(jitter_ms > 0)) return t;
    *seed = *seed * 1664525u + 1013904223u;
    double r = static_cast<double>(*seed >> 8) * (1.0 / 16777216.0);
    // A late call does not move t, so the mean period stays exact.
    if (r > 0.9) return t + jitter_ms * r * frequency / 1000.0;
    return t;
}

int fe_fake_audio_thread(void*) {
    AudioOutputState& a = fe_audio_state;
    // Fixed while the thread runs: it is started after an opening and joined before the
    // next one.
    const int32_t period = a.device_buffer > 0 ? a.device_buffer : 256;
    const int32_t channels = a.channels;
    const double rate = a.rate;
    const double jitter = a.fake_jitter_ms;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double t = static_cast<double>(SDL_GetPerformanceCounter());
    uint32_t seed = 1234567;
    const int length = channels * period * 2;
    while (a.fake_run.load(std::memory_order_relaxed)) {
        t += period * frequency / rate;
        double deadline = fe_fake_audio_deadline(t, jitter, &seed, frequency);
        for (;;) {
            if (!a.fake_run.load(std::memory_order_relaxed)) return 0;
            double now = static_cast<double>(SDL_GetPerformanceCounter());
            if (now >= deadline) break;
            if ((deadline - now) / frequency > 0.002) SDL_Delay(1);
        }
        fe_audio_callback(nullptr, reinterpret_cast<uint8_t*>(fake_buffer), length);
    }
    return 0;
}
