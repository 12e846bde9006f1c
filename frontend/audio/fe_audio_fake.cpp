// The "fakeaudio" consumer: drains one device buffer per period on the performance
// counter, as a sound card would, with optional late calls (jitter) to test how the
// pacing copes with an irregular consumer. Between its calls it sleeps: a consumer that
// spun on the clock would take a core from the game it paces.
#include <SDL.h>

#include <cmath>

#include "fe_audio_state.h"
#include "fe_platform.h"

namespace {

// Room for the largest device buffer at the largest channel count, so the consumer
// never allocates and never overruns, whatever an adapter pushes.
int16_t fake_buffer[FE_AUDIO_BUFFER_MAX * FE_AUDIO_CHANNELS_MAX];

// The longest single sleep: a stop (closing or reopening) is seen within it.
constexpr uint32_t LONGEST_SLEEP_US = 10000;

uint64_t sdl_counter() { return SDL_GetPerformanceCounter(); }

uint64_t (*clock_now)() = sdl_counter;
void (*clock_sleep)(uint32_t us) = fe_plat_sleep_us;

}  // namespace

uint32_t fe_fake_audio_sleep_us(double deadline, double now, double frequency) {
    if (!(now < deadline) || !(frequency > 0)) return 0;
    // Rounded up: the call is never early, and the last fraction of the wait is a short
    // sleep, not a spin. How late the sleep ends does not move the schedule.
    const double us = std::ceil((deadline - now) * 1e6 / frequency);
    return us >= LONGEST_SLEEP_US ? LONGEST_SLEEP_US : static_cast<uint32_t>(us);
}

int fe_fake_audio_wait(double deadline, double frequency, const std::atomic<int32_t>* run) {
    for (;;) {
        if (!run->load(std::memory_order_relaxed)) return 0;
        const uint32_t us = fe_fake_audio_sleep_us(deadline, static_cast<double>(clock_now()), frequency);
        if (us == 0) return 1;
        clock_sleep(us);
    }
}

void fe_fake_audio_set_clock(uint64_t (*now)(), void (*sleep_us)(uint32_t us)) {
    clock_now = now ? now : sdl_counter;
    clock_sleep = sleep_us ? sleep_us : fe_plat_sleep_us;
}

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
    double t = static_cast<double>(clock_now());
    uint32_t seed = 1234567;
    const int length = channels * period * 2;
    while (a.fake_run.load(std::memory_order_relaxed)) {
        t += period * frequency / rate;
        const double deadline = fe_fake_audio_deadline(t, jitter, &seed, frequency);
        if (!fe_fake_audio_wait(deadline, frequency, &a.fake_run)) return 0;
        fe_audio_callback(nullptr, reinterpret_cast<uint8_t*>(fake_buffer), length);
    }
    return 0;
}
