// The speed of a save-state replay: the built-in adapter runs the synthetic game ROM set
// of the tests (support/image/game_romset.h) fast-forwarded, as a restore runs it, with the
// inputs a replay feeds back, on the workloads of bench_workloads.h (the whole game's on
// its variant of the set). Timed from the
// first frame end to the last, so the ROM-set load and the first frame stay out, as in
// the frontend's own "frames/s".
//
// Printed: frames_per_s and x_real_time (the multiple of 57.55 frames a second) with the
// shortcuts on (the frame end's wait and every other loop passed in one step), as the
// program runs; stepped_frames_per_s with every shortcut off (VXM_NO_SHORTCUTS: turn by
// turn), and wait_share_stepped, the share of that run's time that the stepped paths
// took (what the one-step passes save; most of it is the frame end's wait).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_workloads.h"
#include "vxm_adapter.h"
#include "vxm_cpu.h"
#include "vxm_one_step.h"
#include "vxm_spin.h"
#include "vxm_test_hooks.h"

namespace {

using bench::Workload;

struct Replay {
    const Workload* work;
    int frames;
    std::chrono::steady_clock::time_point first, last;
};
Replay replay;

int32_t frame_end(void*, const FrameDesc*) {
    ++replay.frames;
    if (replay.frames == 1) replay.first = std::chrono::steady_clock::now();
    if (replay.frames < replay.work->frames) return 0;
    replay.last = std::chrono::steady_clock::now();
    return 1;
}
void input_poll(void*, uint32_t out[2]) {
    out[0] = bench::inputs_at(*replay.work, replay.frames);
    out[1] = 0;
}
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t fast_forward(void*) { return 1; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

// One replay of a workload; its time from the first frame end to the last, and the
// machine's hash at its end.
double run_once(const std::string& rom, const Workload& work, bool stepped, uint64_t* hash) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push,
                                       fast_forward, pace, log};
    vxm_test_set_no_shortcuts(stepped || vxm_no_shortcuts_at_start);
    replay = Replay{};
    replay.work = &work;
    const int32_t r = vxm_run(&host, rom.c_str());
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    if (r != 0 || replay.frames != work.frames) return -1;
    *hash = vxm_state_hash();
    return std::chrono::duration<double>(replay.last - replay.first).count();
}

// Each iteration replays the workload twice, with the shortcuts on (the iteration's time)
// and off; the second tells what share of its time the stepped paths took.
void replay_bench(benchmark::State& state, const Workload& work, const std::string& rom = bench::romset()) {
    double one_step = 0, stepped = 0;
    for (auto _ : state) {
        uint64_t hash_step = 0, hash_one = 0;
        const double t_step = run_once(rom, work, true, &hash_step);
        const double t_one = run_once(rom, work, false, &hash_one);
        if (t_one <= 0 || t_step <= 0) {
            state.SkipWithError("the run stopped early");
            break;
        }
        if (hash_one != hash_step) {
            state.SkipWithError("the runs with the shortcuts on and off end in different machines");
            break;
        }
        state.SetIterationTime(t_one);
        one_step += t_one;
        stepped += t_step;
    }
    if (one_step > 0 && stepped > 0) {
        const double frames = (double)(work.frames - 1) * (double)state.iterations();
        state.counters["frames_per_s"] = frames / one_step;
        state.counters["x_real_time"] = frames / one_step / bench::kRealTimeFps;
        state.counters["stepped_frames_per_s"] = frames / stepped;
        state.counters["wait_share_stepped"] = 1.0 - one_step / stepped;
    }
}
void BM_ReplayAttract(benchmark::State& state) { replay_bench(state, bench::kAttract); }
void BM_ReplayAttractLoop(benchmark::State& state) { replay_bench(state, bench::kAttractLoop); }
void BM_ReplayGame(benchmark::State& state) { replay_bench(state, bench::kGame); }
BENCHMARK(BM_ReplayAttract)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayAttractLoop)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
void BM_ReplayWholeGame(benchmark::State& state) {
    replay_bench(state, bench::whole_game(), bench::whole_game_romset());
}
BENCHMARK(BM_ReplayWholeGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
