// One run of the shot loop over all 72 player shot records flying as kind 8: the
// scroll and dispatch of each record, its code toggle, flight step, bound test and
// inline draw, in one native loop.
#include <benchmark/benchmark.h>

#include "s22_shot_loop.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

static void BM_ShotLoopFlyingKind8(benchmark::State& state) {
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    for (uint32_t i = 0; i < 72; ++i) {
        const uint32_t rec = w_p1_shot_list + 40 * i;
        // Flying, standing still (dx = dy = 0) so that every run finds them all in the field.
        const uint16_t words[20] = {0x8108, 0x0520, 0x0400, (uint16_t)(0x0800 + 0x100 * (i % 64)), 0x2000, 0x0101,
                                    0xFE00, 0xFE00, 0, 0, 0, 0, 0x0010, 0, 0x0400, 0, 0, 0, 0, 0};
        for (uint32_t w = 0; w < 20; ++w) vxm_bus_write16(rec + 2 * w, words[w]);
    }
    vxm_bus_write16(w_flow_state, 0);
    vxm_bus_write16(w_view_y_delta, 0);
    vxm_bus_write32(w_sprite_base, 0x404000);
    for (auto _ : state) {
        vxm_bus_write32(w_sprite_ptr, 0x404000);
        vxm_push_return(0x00FFFFF0);   // the object pass's call
        vxm_shot_loop(RcCallScope{});
        benchmark::DoNotOptimize(vxm_cpu.d[7]);
    }
    state.counters["cycles/run"] = benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShotLoopFlyingKind8);
