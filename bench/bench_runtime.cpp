// Costs of the runtime's hot paths: dispatch by address and the check point.
#include <benchmark/benchmark.h>

#include "vxm_rc.h"

static void BM_DispatchLookup(benchmark::State& state) {
    uint32_t i = 0;
    for (auto _ : state) {
        const uint32_t a = vxm_routine_info[i].address;
        benchmark::DoNotOptimize(vxm_routine_lookup(a));
        if (++i == (uint32_t)vxm_routine_info_count) i = 0;
    }
}
BENCHMARK(BM_DispatchLookup);

static void BM_DispatchMiss(benchmark::State& state) {
    uint32_t a = 0x000435;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vxm_routine_lookup(a));
        a = (a + 0x1000) & 0x7FFFF;
    }
}
BENCHMARK(BM_DispatchMiss);

// 10,000 taken 10-cycle backward branches, far from any frame mark.
static void BM_CheckPointLoop(benchmark::State& state) {
    for (auto _ : state) {
        vxm_cpu_reset();
        vxm_cpu.cycle_limit = ~0ull;
        for (int i = 0; i < 10000; ++i) {
            RC_CYC(VXM_T_BRA);
            vxm_checkpoint(0x010000);
        }
        benchmark::DoNotOptimize(vxm_cpu.boundary_count);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CheckPointLoop);
