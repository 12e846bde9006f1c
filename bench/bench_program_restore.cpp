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
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/e2e_scenarios.h"
#include "support/image/game_romset.h"

extern char** environ;

namespace {

constexpr double kRealTimeFps = 57.55;

// What the program said about the load, or load_ms < 0.
struct Load {
    double load_ms = -1, fps = 0;
};

Load run_program(int frames, const std::string& bot) {
    char home[] = "/tmp/vxm-bench-prog-XXXXXX";
    if (!mkdtemp(home)) return {};
    const std::string err = std::string(home) + "/stderr.txt";
    const std::string count = std::to_string(frames);
    std::vector<std::string> args = {VXM_BENCH_PROGRAM, "--test", "--turbo", "--game", "vexmoor",
                                     "--rom", vxm_test_game_romset_path(), "--selftest-state", count, "1"};
    if (!bot.empty()) args.insert(args.end(), {"--bot", bot});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = {"HOLVANE_FE_HOME=" + std::string(home), "SDL_VIDEODRIVER=dummy",
                                         "SDL_AUDIODRIVER=dummy", "HOME=" + std::string(home)};
    std::vector<char*> envp;
    for (std::string& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return {};
    int status = 0;
    waitpid(pid, &status, 0);
    Load out;
    if (FILE* f = std::fopen(err.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f)) {
            // "state restored and verified (...) in N ms (R frames/s, F x real time)"
            const char* at = std::strstr(line, "state restored and verified");
            const char* in = at ? std::strstr(at, ") in ") : nullptr;
            const char* rate = in ? std::strstr(in, " ms (") : nullptr;
            if (in && rate) {
                out.load_ms = std::atof(in + 5);
                out.fps = std::atof(rate + 5);
            }
        }
        std::fclose(f);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.fps <= 0) out.load_ms = -1;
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

}  // namespace
