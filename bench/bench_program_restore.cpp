// Loading a save state through the program itself: holvane-frontend runs the synthetic
// game ROM set of the tests with "--selftest-state N 1" in turbo (play N frames, save,
// play one more, load the state back by replay), with SDL's dummy drivers and folders
// of its own, and its own report of the load is read back: the whole load and its
// frames a second, the ROM-set load, the progress screens and the frame copies
// included. (The replay's own figures are in a trace line, but tracing every frame end
// would slow the replay it measures.) The
// attract loop's state holds no inputs; the bot game's is the long game of the
// end-to-end tests (a player who continues every 600 frames up to frame 7100) played
// by the program's --bot, then the attract loop up to the save.
// Printed: load_ms, replay_frames_per_s, x_real_time and s_per_minute, the load's
// seconds per minute of play, from which a state of three hours (s_3_hours) follows:
// a replay costs the same for every frame of the log.
//
// The program against the adapter alone (BM_ProgramLoadVsReplay...): each iteration
// loads the state through the program as above and, in this process, replays the same
// frames with the built-in adapter alone (the same inputs, fast-forwarded, host
// callbacks that do nothing), timed over the same span as the program's figure: from
// the run's start (the ROM-set load and power-on included) to the frame end that ends
// the replay. The two must end on the same state hash. Printed: program_frames_per_s,
// adapter_frames_per_s and ratio (the program's speed over the adapter's, the median of
// the iterations' pairs; 1 means the program adds nothing).
//
// The same for a state written by vxm-probe ("vxm-probe state", the frontend's own state
// writer) and loaded as a player loads it, from the pause menu (opened at frame 1, the
// test script "down,down,down,ok,ok": Load State, slot 1), up to the 3-hour state of
// 621,540 frames (BM_ProgramMenuLoadVsReplay): a state too long to play first in turbo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

constexpr double kRealTimeFps = 57.55;

// What the program said about the load, or load_ms < 0.
struct Load {
    double load_ms = -1, fps = 0;
    uint64_t hash = 0;
};

Load run_program(int frames, const std::string& bot) {
    std::vector<std::string> args = {"--turbo", "--selftest-state", std::to_string(frames), "1"};
    if (!bot.empty()) args.insert(args.end(), {"--bot", bot});
    const bench::ProgramRun run = bench::run_program(args);
    Load out;
    // "state restored and verified (hash H, frame input N) in M ms (R frames/s, F x real time)"
    const char* at = std::strstr(run.err.c_str(), "state restored and verified (hash ");
    const char* in = at ? std::strstr(at, ") in ") : nullptr;
    const char* rate = in ? std::strstr(in, " ms (") : nullptr;
    if (in && rate) {
        out.hash = std::strtoull(at + std::strlen("state restored and verified (hash "), nullptr, 16);
        out.load_ms = std::atof(in + 5);
        out.fps = std::atof(rate + 5);
    }
    if (!run.ok || out.fps <= 0) out.load_ms = -1;
    return out;
}

void state_load(benchmark::State& state, const std::string& bot) {
    const int frames = (int)state.range(0);
    Load last;
    for (auto _ : state) {
        last = run_program(frames, bot);
        if (last.load_ms < 0) {
            state.SkipWithError("the program did not load and verify the state");
            return;
        }
        state.SetIterationTime(last.load_ms / 1000);
    }
    const double minutes = frames / kRealTimeFps / 60;
    state.counters["load_ms"] = last.load_ms;
    state.counters["replay_frames_per_s"] = last.fps;
    state.counters["x_real_time"] = last.fps / kRealTimeFps;
    state.counters["s_per_minute"] = last.load_ms / 1000 / minutes;
    state.counters["s_3_hours"] = last.load_ms / 1000 / minutes * 180;
}
void BM_ProgramStateLoad(benchmark::State& state) { state_load(state, ""); }
void BM_ProgramStateLoadBotGame(benchmark::State& state) { state_load(state, e2e_bot_list(e2e_long_held())); }
// A state written after about 8.7 minutes of play, and one after about 17.4 minutes.
BENCHMARK(BM_ProgramStateLoad)->Arg(30000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramStateLoadBotGame)->Arg(60000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// --- the adapter alone on the same frames ------------------------------------------

// The replay of a state of `input_frames` frames: the frame end after the last replayed
// input ends it, as the program's restore does; the inputs are the --bot schedule's,
// which the program recorded and replays.
struct AdapterReplay {
    const FeContext* bots;
    uint32_t input_frames;
    uint32_t frame_ends;
    uint64_t hash;
    std::chrono::steady_clock::time_point last;
};
AdapterReplay adapter;

int32_t replay_frame_end(void*, const FrameDesc*) {
    if (++adapter.frame_ends <= adapter.input_frames) return 0;
    adapter.last = std::chrono::steady_clock::now();
    adapter.hash = vxm_state_hash();
    return 1;
}
void replay_input_poll(void*, uint32_t out[2]) {
    out[0] = fe_bot_word(adapter.bots, adapter.frame_ends);
    out[1] = 0;
}
void replay_audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t replay_fast_forward(void*) { return 1; }
void replay_pace(void*) {}
void replay_log(void*, int32_t, const char*) {}

// Seconds from the run's start to the frame end that ends the replay, or -1.
double adapter_replay(const FeContext* bots, uint32_t input_frames, uint64_t* hash) {
    static const HostCallbacks host = {1, nullptr, replay_frame_end, replay_input_poll, replay_audio_push,
                                       replay_fast_forward, replay_pace, replay_log};
    const std::string& rom = bench::romset();
    adapter = AdapterReplay{bots, input_frames, 0, 0, {}};
    const auto start = std::chrono::steady_clock::now();
    const int32_t r = vxm_run(&host, rom.c_str());
    if (r != 0 || adapter.frame_ends != input_frames + 1) return -1;
    *hash = adapter.hash;
    return std::chrono::duration<double>(adapter.last - start).count();
}

void load_vs_replay(benchmark::State& state, const std::string& bot) {
    const int frames = (int)state.range(0);
    const std::unique_ptr<FeContext> bots(new FeContext());
    if (!bot.empty()) fe_bot_parse(bots.get(), bot.c_str());
    std::vector<double> program_fps, adapter_fps, ratios;
    for (auto _ : state) {
        const Load load = run_program(frames, bot);
        if (load.load_ms < 0) {
            state.SkipWithError("the program did not load and verify the state");
            return;
        }
        uint64_t hash = 0;
        const double s = adapter_replay(bots.get(), (uint32_t)frames, &hash);
        if (s <= 0) {
            state.SkipWithError("the adapter's replay stopped early");
            return;
        }
        if (hash != load.hash) {
            state.SkipWithError("the adapter's replay did not end on the program's state");
            return;
        }
        state.SetIterationTime(load.load_ms / 1000);
        program_fps.push_back(load.fps);
        adapter_fps.push_back(frames / s);
        ratios.push_back(load.fps / (frames / s));
    }
    state.counters["program_frames_per_s"] = bench::median(program_fps);
    state.counters["adapter_frames_per_s"] = bench::median(adapter_fps);
    state.counters["ratio"] = bench::median(ratios);
}
void BM_ProgramLoadVsReplay(benchmark::State& state) { load_vs_replay(state, ""); }
void BM_ProgramLoadVsReplayBotGame(benchmark::State& state) { load_vs_replay(state, e2e_bot_list(e2e_long_held())); }
BENCHMARK(BM_ProgramLoadVsReplay)->Arg(30000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramLoadVsReplayBotGame)->Arg(60000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

#ifdef VXM_BENCH_PROBE
// The probe's state of `frames` frames, loaded through the pause menu; the adapter's
// replay of the same frames beside it.
void BM_ProgramMenuLoadVsReplay(benchmark::State& state) {
    const int frames = (int)state.range(0);
    char home[] = "/tmp/vxm-bench-state-XXXXXX";
    if (!mkdtemp(home) ||
        !bench::run_tool({VXM_BENCH_PROBE, "state", vxm_test_game_romset_path(), std::to_string(frames), home})) {
        state.SkipWithError("vxm-probe did not write the state");
        return;
    }
    // The probe saves at its last frame end, after frames - 1 polls.
    const uint32_t input_frames = (uint32_t)frames - 1;
    const std::unique_ptr<FeContext> no_bots(new FeContext());
    std::vector<double> program_fps, adapter_fps, ratios;
    for (auto _ : state) {
        // Folders of its own each time, with only the state: the run autosaves when it
        // quits, and a later load would find that slot too.
        const std::string run_home = std::string(home) + "/run";
        std::error_code failed;
        std::filesystem::remove_all(run_home, failed);
        std::filesystem::create_directories(run_home + "/data/states/vexmoor", failed);
        std::filesystem::copy_file(std::string(home) + "/data/states/vexmoor/slot1.state",
                                   run_home + "/data/states/vexmoor/slot1.state", failed);
        const bench::ProgramRun run =
            bench::run_program({"--start", "--turbo", "--open-menu-at", "1", "--frames", std::to_string(frames + 1)},
                               run_home, {"FE_UI_SCRIPT=down,down,down,ok,ok"});
        const char* at = std::strstr(run.err.c_str(), "state restored and verified (hash ");
        const char* in = at ? std::strstr(at, ") in ") : nullptr;
        const char* rate = in ? std::strstr(in, " ms (") : nullptr;
        if (!run.ok || !rate) {
            state.SkipWithError("the program did not load and verify the state");
            break;
        }
        const uint64_t program_hash = std::strtoull(at + std::strlen("state restored and verified (hash "), nullptr, 16);
        const double fps = std::atof(rate + 5);
        uint64_t hash = 0;
        const double s = adapter_replay(no_bots.get(), input_frames, &hash);
        if (s <= 0 || hash != program_hash) {
            state.SkipWithError("the adapter's replay did not end on the program's state");
            break;
        }
        state.SetIterationTime(std::atof(in + 5) / 1000);
        program_fps.push_back(fps);
        adapter_fps.push_back(input_frames / s);
        ratios.push_back(fps / (input_frames / s));
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    if (ratios.empty()) return;
    state.counters["load_ms"] = input_frames / bench::median(program_fps) * 1000;
    state.counters["program_frames_per_s"] = bench::median(program_fps);
    state.counters["adapter_frames_per_s"] = bench::median(adapter_fps);
    state.counters["ratio"] = bench::median(ratios);
}
// A state after about 8.7 minutes of play, and the 3-hour state.
BENCHMARK(BM_ProgramMenuLoadVsReplay)->Arg(30000)->Arg(621540)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
