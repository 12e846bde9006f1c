// The translated code's own speed on the reset routine's power-on loops (the delay, the
// work-RAM clear and check, the program checksum), every shortcut off (VXM_NO_SHORTCUTS:
// every instruction one by one): the synthetic game ROM set of the tests from power-on.
// BM_PowerOnStepped is timed from the first frame end to the 100th, all of them inside
// those loops and the calls between them; BM_PowerOnChecksumStepped from the 40th to the
// 100th, all inside the checksum loop, whose turn is eight instructions (MOVEQ, MOVE.B,
// ADD.W, MOVEQ, MOVE.B, ADD.W, SUBQ.L, BCC) of 50 cycles.
//
// Printed: frames_per_s; m68k_per_s, the 68000 instructions a second, where the build
// counts them (VXM_COUNT_INSTRUCTIONS, which costs time of its own); and for the checksum
// window checksum_m68k_per_s, from the turns its cycles hold, in every build.
// scripts/bench.sh divides the count of the first window's frames in a counting build by
// this build's time. That build counts one instruction for each cost the code adds, and
// the delay and checksum loops add the cost of two or three instructions at once (three
// NOPs; MOVEQ with MOVE.B): there the 68000 runs twice the instructions counted.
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
constexpr uint64_t kChecksumTurnCycles = 50, kChecksumTurnInsns = 8;

struct PowerOn {
    int first_frame;
    int frames;
    uint64_t first_cycles, last_cycles;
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
    if (run.frames == run.first_frame) {
        run.first_insns = insns_so_far();
        run.first_cycles = vxm_cpu.cycles;
        run.first = std::chrono::steady_clock::now();
    }
    if (run.frames < kLastFrame) return 0;
    run.last = std::chrono::steady_clock::now();
    run.last_insns = insns_so_far();
    run.last_cycles = vxm_cpu.cycles;
    return 1;
}
void input_poll(void*, uint32_t out[2]) { out[0] = out[1] = 0; }
void audio_push(void*, const int16_t*, int32_t, int32_t, int32_t) {}
int32_t fast_forward(void*) { return 1; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

void power_on_bench(benchmark::State& state, int first_frame, bool checksum) {
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push,
                                       fast_forward, pace, log};
    const std::string& rom = bench::romset();
    double seconds = 0;
    uint64_t insns = 0, cycles = 0;
    for (auto _ : state) {
        vxm_test_set_no_shortcuts(true);
        run = PowerOn{};
        run.first_frame = first_frame;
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
        cycles += run.last_cycles - run.first_cycles;
    }
    if (seconds > 0) {
        state.counters["frames_per_s"] = (double)(kLastFrame - first_frame) * (double)state.iterations() / seconds;
        if (insns) state.counters["m68k_per_s"] = (double)insns / seconds;
        if (checksum)
            state.counters["checksum_m68k_per_s"] =
                (double)(cycles / kChecksumTurnCycles * kChecksumTurnInsns) / seconds;
    }
}
void BM_PowerOnStepped(benchmark::State& state) { power_on_bench(state, 1, false); }
void BM_PowerOnChecksumStepped(benchmark::State& state) { power_on_bench(state, 40, true); }
BENCHMARK(BM_PowerOnStepped)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerOnChecksumStepped)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
