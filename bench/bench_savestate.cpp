// Costs of save states: recording and replaying the input log, writing and reading a
// state file with a long log.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "fe_dirs.h"
#include "fe_input_log.h"
#include "fe_platform.h"
#include "fe_replay.h"
#include "fe_state_file.h"

// The worst case of the run-length code: inputs that change every frame (one hour of
// play at 57.55 frames a second).
static void BM_InputLogRecordChanging(benchmark::State& state) {
    for (auto _ : state) {
        fe_input_log_begin(nullptr, nullptr);
        for (uint32_t i = 0; i < 207182; ++i) {
            const uint32_t w[2] = {i & 1, 0};
            fe_input_log_record(w);
        }
        benchmark::DoNotOptimize(fe_input_log()->used);
    }
    state.SetItemsProcessed(state.iterations() * 207182);
}
BENCHMARK(BM_InputLogRecordChanging)->Unit(benchmark::kMillisecond);

namespace {

// A scratch data folder for the state files; made once.
void use_scratch_folder() {
    static std::string home;
    if (!home.empty()) return;
    char folder[FE_PLAT_PATH_CAP];
    if (!fe_plat_make_temp_folder("fe-bench-", folder, sizeof folder)) std::abort();
    home = folder;
    fe_plat_setenv("HOLVANE_FE_HOME", home.c_str());
    fe_dirs_forget();
}

void fill_log(uint32_t frames) {
    fe_input_log_begin(nullptr, nullptr);
    for (uint32_t i = 0; i < frames; ++i) {
        const uint32_t w[2] = {(i / 3) & 0xFF, 0};
        fe_input_log_record(w);
    }
}

}  // namespace

// Writing and restoring a state of one hour of play with a new input every three frames.
static void BM_StateWrite(benchmark::State& state) {
    use_scratch_folder();
    fill_log(207182);
    for (auto _ : state) benchmark::DoNotOptimize(fe_state_write("bench", 1, nullptr, nullptr));
    state.counters["file_kb"] = (40.0 + 4.0 * fe_input_log()->used + 4) / 1024;
}
BENCHMARK(BM_StateWrite)->Unit(benchmark::kMillisecond);

static void BM_StateRestoreAndReplay(benchmark::State& state) {
    use_scratch_folder();
    fill_log(207182);
    fe_state_write("bench", 1, nullptr, nullptr);
    for (auto _ : state) {
        uint32_t frames = 0;
        fe_state_restore("bench", 1, nullptr, &frames);
        uint32_t w[2];
        for (uint32_t i = 0; i < frames; ++i) fe_replay_next(w);
        benchmark::DoNotOptimize(w[0]);
        fe_replay_end();
    }
}
BENCHMARK(BM_StateRestoreAndReplay)->Unit(benchmark::kMillisecond);
