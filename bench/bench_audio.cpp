// Costs of the audio output's hot paths and the regularity of the fake consumer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fe_audio.h"
#include "fe_audio_ring.h"

// One frame of the built-in adapter's audio (766 mono samples) through the ring at
// volume 0.25, then drained in device-sized reads.
static void BM_RingFrame(benchmark::State& state) {
    std::unique_ptr<AudioRing> ring(new AudioRing());
    std::vector<int16_t> frame(766, 1234), out(256);
    for (auto _ : state) {
        fe_ring_write(ring.get(), frame.data(), 766, 0.25f);
        while (fe_ring_read(ring.get(), out.data(), 256) > 0) {
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 766);
}
BENCHMARK(BM_RingFrame);

// The fake consumer's mean period (milliseconds a call) against its nominal 256 frames
// at 44100 Hz = 5.805 ms, without and with 30 ms of jitter.
static void BM_FakeConsumerPeriod(benchmark::State& state) {
    AudioSettings s{};
    s.master = 1;
    s.latency_ms = 6;
    s.buffer = 256;
    double jitter = static_cast<double>(state.range(0));
    std::vector<int16_t> frame(766, 0);
    for (auto _ : state) {
        fe_audio_close();
        fe_audio_configure(&s, 1, jitter);
        fe_audio_apply_settings(&s);
        fe_audio_push(frame.data(), 766, 1, 44100);
        uint32_t first = fe_audio_callbacks();
        uint64_t t0 = SDL_GetPerformanceCounter();
        while (fe_audio_callbacks() - first < 100) SDL_Delay(1);
        uint64_t t1 = SDL_GetPerformanceCounter();
        fe_audio_close();
        state.counters["ms_per_call"] = static_cast<double>(t1 - t0) * 1000.0 /
                                        static_cast<double>(SDL_GetPerformanceFrequency()) /
                                        (fe_audio_callbacks() - first);
    }
}
BENCHMARK(BM_FakeConsumerPeriod)->Arg(0)->Arg(30)->Iterations(3)->Unit(benchmark::kMillisecond);

// How far past its deadline the clock pacing returns, in milliseconds, at 57.55 frames
// a second with no audio output.
static void BM_ClockPacingOvershoot(benchmark::State& state) {
    fe_audio_close();
    fe_audio_hold(1);
    const double period = 1000.0 / 57.55064456721915;
    double worst = 0, total = 0;
    int64_t n = 0;
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t start = SDL_GetPerformanceCounter();
    for (auto _ : state) {
        fe_audio_pace(period);
        ++n;
        double due = static_cast<double>(start) + n * period * frequency / 1000.0;
        double late = (static_cast<double>(SDL_GetPerformanceCounter()) - due) * 1000.0 / frequency;
        total += late;
        if (late > worst) worst = late;
    }
    fe_audio_hold(0);
    state.counters["mean_late_ms"] = n ? total / n : 0;
    state.counters["worst_late_ms"] = worst;
}
BENCHMARK(BM_ClockPacingOvershoot)->Iterations(120)->Unit(benchmark::kMillisecond);
