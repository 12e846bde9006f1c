// The translated code's own speed on the reset routine's power-on loops (the delay, the
// work-RAM clear and check, the program checksum), every shortcut off (VXM_NO_SHORTCUTS:
// every instruction one by one): the synthetic game ROM set of the tests from power-on,
// timed from the first frame end to the 100th, all of them inside those loops.
//
// Printed: frames_per_s, and m68k_per_s, the 68000 instructions a second, where the build
// counts them (VXM_COUNT_INSTRUCTIONS, which costs time of its own); scripts/bench.sh
// divides the count of the same frames in a counting build by this build's time. That
// build counts one instruction for each cost the code adds, and the delay and checksum
// loops add the cost of two or three instructions at once (three NOPs; MOVEQ with MOVE.B):
// there the 68000 runs about twice the instructions counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_workloads.h"
#include "vxm_adapter.h"
#include "vxm_cpu.h"
#include "vxm_one_step.h"
#include "vxm_test_hooks.h"

namespace {

constexpr int kLastFrame = 100;

struct PowerOn {
    int frames;
    uint64_t first_insns, last_insns;
    std::chrono::steady_clock::time_point first, last;
};
PowerOn run;

uint64_t insns_so_far() {
#ifdef VXM_COUNT_INSTRUCTIONS
    return vxm_insn_count;
#else
    return 0;
#endif
}

int32_t frame_end(void*, const FrameDesc*) {
    ++run.frames;
    if (run.frames == 1) {
        run.first_insns = insns_so_far();
        run.first = std::chrono::steady_clock::now();
    }
    if (run.frames < kLastFrame) return 0;
    run.last = std::chrono::steady_clock::now();
    run.last_insns = insns_so_far();
    return 1;
}
void input_poll(void*, uint32_t out[2]) { out[0] = out[1] = 0; }
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t fast_forward(void*) { return 1; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

void BM_PowerOnStepped(benchmark::State& state) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push,
                                       fast_forward, pace, log};
    const std::string& rom = bench::romset();
    double seconds = 0;
    uint64_t insns = 0;
    for (auto _ : state) {
        vxm_test_set_no_shortcuts(true);
        run = PowerOn{};
        const int32_t r = vxm_run(&host, rom.c_str());
        vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
        if (r != 0 || run.frames != kLastFrame) {
            state.SkipWithError("the run stopped early");
            break;
        }
        const double t = std::chrono::duration<double>(run.last - run.first).count();
        state.SetIterationTime(t);
        seconds += t;
        insns += run.last_insns - run.first_insns;
    }
    if (seconds > 0) {
        state.counters["frames_per_s"] = (double)(kLastFrame - 1) * (double)state.iterations() / seconds;
        if (insns) state.counters["m68k_per_s"] = (double)insns / seconds;
    }
}
BENCHMARK(BM_PowerOnStepped)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
