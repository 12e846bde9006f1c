// One pass of the bonus-item pool over 150 live small items: the view adjustment, the
// step (move, picture, draw into staging list B) and the loop, all inline.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_BonusPassSmallItems(benchmark::State& state) {
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    for (uint32_t i = 0; i < 150; ++i) {
        const uint32_t cell = w_bonus_pool + 32 * i;
        const uint16_t words[16] = {0x8000, 0x0300, 0xC000, 0x1000, 0x2000, 0x0101, 0, 0,
                                    0,      0,      0,      0,      3,      0x0403, 0, 0};
        for (uint32_t w = 0; w < 16; ++w) vxm_bus_write16(cell + 2 * w, words[w]);
    }
    vxm_bus_write16(w_frame_count, 1);   // no speed-up frame: the items keep their velocity 0
    vxm_bus_write16(w_view_y_delta, 0);
    vxm_bus_write16(w_motion_freeze, 0);
    for (auto _ : state) {
        vxm_bus_write32(w_stage_ptr_b, 0x40E000);
        vxm_push_return(0x00FFFFF0);   // the caller's JSR
        rc_bonus_update_all();
        benchmark::DoNotOptimize(vxm_cpu.d[7]);
    }
    state.counters["cycles/pass"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BonusPassSmallItems);
