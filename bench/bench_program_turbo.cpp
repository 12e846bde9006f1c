// Turbo through the program against the adapter's drawn turbo on the same frames.
// holvane-frontend runs the synthetic game ROM set of the tests with "--turbo --frames N
// --fake-audio" (every frame drawn by the adapter, its samples pushed to the fake
// device, the picture not presented) twice, to frame A and to frame B; the difference
// of the two runs' wall times is the time of frames A to B, without the start-up, the
// ROM-set load and the exit, which both runs share. In this process the built-in adapter
// alone runs the same frames drawn (bench_attract.cpp's form: host callbacks that do
// nothing), timed from frame end A to frame end B. The attract loop from frame 600 on,
// and the game script of the end-to-end tests (its inputs given to the program by --bot).
// Printed: program_frames_per_s, adapter_frames_per_s and ratio (the program's speed over
// the adapter's, the median of the iterations' pairs; 1 means the program adds nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_program.h"
#include "bench_workloads.h"
#include "e2e/e2e_scenarios.h"
#include "fe_cmdline.h"
#include "fe_context.h"
#include "fe_host.h"
#include "vxm_adapter.h"

namespace {

constexpr int kFrom = 600;

struct AdapterTurbo {
    const FeContext* bots;
    int from, to;
    int frames;
    std::chrono::steady_clock::time_point first, last;
};
AdapterTurbo turbo;

int32_t frame_end(void*, const FrameDesc*) {
    ++turbo.frames;
    if (turbo.frames == turbo.from) turbo.first = std::chrono::steady_clock::now();
    if (turbo.frames < turbo.to) return 0;
    turbo.last = std::chrono::steady_clock::now();
    return 1;
}
void input_poll(void*, uint32_t out[2]) {
    out[0] = fe_bot_word(turbo.bots, (uint32_t)turbo.frames);
    out[1] = 0;
}
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t fast_forward(void*) { return 0; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

// Seconds from frame end `from` to frame end `to`, or -1.
double adapter_turbo(const FeContext* bots, int from, int to) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push, fast_forward, pace, log};
    turbo = AdapterTurbo{bots, from, to, 0, {}, {}};
    const int32_t r = vxm_run(&host, bench::romset().c_str());
    if (r != 0 || turbo.frames != to) return -1;
    return std::chrono::duration<double>(turbo.last - turbo.first).count();
}

// The program's wall time to frame `frames`, or -1.
double program_turbo(int frames, const std::string& bot) {
    std::vector<std::string> args = {"--start", "--turbo", "--fake-audio", "--frames", std::to_string(frames)};
    if (!bot.empty()) args.insert(args.end(), {"--bot", bot});
    const bench::ProgramRun run = bench::run_program(args);
    return run.ok ? run.wall_s : -1;
}

void turbo_vs_adapter(benchmark::State& state, const std::string& bot) {
    const int to = (int)state.range(0);
    const std::unique_ptr<FeContext> bots(new FeContext());
    if (!bot.empty()) fe_bot_parse(bots.get(), bot.c_str());
    const double frames = to - kFrom;
    std::vector<double> program_fps, adapter_fps, ratios;
    for (auto _ : state) {
        const double a = program_turbo(kFrom, bot), b = program_turbo(to, bot);
        const double s = adapter_turbo(bots.get(), kFrom, to);
        if (a <= 0 || b <= 0 || s <= 0) {
            state.SkipWithError("a run stopped early");
            return;
        }
        if (b <= a) {
            state.SkipWithError("the longer program run took no longer");
            return;
        }
        state.SetIterationTime(b - a);
        program_fps.push_back(frames / (b - a));
        adapter_fps.push_back(frames / s);
        ratios.push_back(program_fps.back() / adapter_fps.back());
    }
    state.counters["program_frames_per_s"] = bench::median(program_fps);
    state.counters["adapter_frames_per_s"] = bench::median(adapter_fps);
    state.counters["ratio"] = bench::median(ratios);
}
void BM_ProgramTurboVsAdapterAttract(benchmark::State& state) { turbo_vs_adapter(state, ""); }
void BM_ProgramTurboVsAdapterGame(benchmark::State& state) { turbo_vs_adapter(state, e2e_bot_list(e2e_game_held())); }
// The attract loop to frame 12,600 (the cycle, the demo and the cycle again), and the
// game script's 9,000 frames.
BENCHMARK(BM_ProgramTurboVsAdapterAttract)->Arg(12600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramTurboVsAdapterGame)->Arg(9000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
