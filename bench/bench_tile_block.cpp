// One update of large object C's animated tile block: ten columns on the anchor, each with
// sixteen staging-list B entries (160 in all).
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_TileBlockUpdate(benchmark::State& state) {
    constexpr uint32_t kTask = 0x100002 + 64 * 15, kCells = 0x104AF6 + 32 * 40;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_bus_write16(kTask, 0x800F);
    vxm_bus_write8(kTask + 4, 9);
    vxm_bus_write32(w_part_pool_b + 6, 0x2400E800);
    for (uint32_t i = 0; i < 10; ++i) {
        const uint32_t c = kCells + 32 * i;
        vxm_bus_write32(c, 0x80000000);
        vxm_bus_write16(c + 4, 0x1900);
        vxm_bus_write16(c + 10, 0x0101);
        vxm_bus_write16(c + 12, 0x1200 - 0x400 * i);
        vxm_bus_write16(c + 14, 0xE000);
    }
    for (auto _ : state) {
        vxm_bus_write32(w_stage_ptr_b, 0x40E000);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = kCells;
        vxm_push_return(0x00FFFFF0);   // the object task's jump
        rc_large_c_tile_block_update();
        benchmark::DoNotOptimize(vxm_cpu.a[6]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TileBlockUpdate);
