// The speed of turbo: the synthetic game ROM set of the tests (support/image/game_romset.h)
// run by the built-in adapter on the workloads of bench_workloads.h (the attract cycle
// up to the demo, and the game script), every frame drawn and its samples pushed,
// without the host's pacing (the fast-forwarded form is bench_replay.cpp). Timed from
// the first frame end to the last, so that the ROM-set load stays out. Printed:
// frames_per_s and x_real_time, the multiple of the board's 57.55 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "bench_workloads.h"
#include "vxm_adapter.h"

namespace {

struct Run {
    const bench::Workload* work;
    int frames;
    int pushes;          // frames whose samples were pushed, each drawn before
    std::chrono::steady_clock::time_point first, last;
};
Run run;

int32_t frame_end(void*, const FrameDesc*) {
    ++run.frames;
    if (run.frames == 1) run.first = std::chrono::steady_clock::now();
    if (run.frames < run.work->frames) return 0;
    run.last = std::chrono::steady_clock::now();
    return 1;
}
void input_poll(void*, uint32_t out[2]) {
    out[0] = bench::inputs_at(*run.work, run.frames);
    out[1] = 0;
}
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) { ++run.pushes; }
int32_t fast_forward(void*) { return 0; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

// One run of a workload; its time from the first frame end to the last, or -1 when it
// stopped early.
double run_once(const bench::Workload& work) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push, fast_forward, pace, log};
    run = Run{};
    run.work = &work;
    const int32_t r = vxm_run(&host, bench::romset().c_str());
    if (r != 0 || run.frames != work.frames) return -1;
    return std::chrono::duration<double>(run.last - run.first).count();
}

void turbo_bench(benchmark::State& state, const bench::Workload& work) {
    double total = 0;
    for (auto _ : state) {
        const double t = run_once(work);
        if (t <= 0) {
            state.SkipWithError("the run stopped early");
            return;
        }
        if (run.pushes != work.frames) {
            state.SkipWithError("a frame was not drawn");
            return;
        }
        state.SetIterationTime(t);
        total += t;
    }
    const double frames = (double)(work.frames - 1) * (double)state.iterations();
    state.counters["frames_per_s"] = frames / total;
    state.counters["x_real_time"] = frames / total / bench::kRealTimeFps;
}

void BM_AttractTurboDrawn(benchmark::State& state) { turbo_bench(state, bench::kAttract); }
void BM_GameTurboDrawn(benchmark::State& state) { turbo_bench(state, bench::kGame); }
BENCHMARK(BM_AttractTurboDrawn)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameTurboDrawn)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
