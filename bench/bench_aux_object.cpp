// One fight frame of the auxiliary multi-part object with no shots fired: the update from
// its entry (the motion step, the frame count, no hit), the body step's colours, layout,
// history, side-part and jab steps, an empty spawn list, a phase timer far from running
// out, both turret steps at rest and the twenty sprites.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_AuxObjectFightFrame(benchmark::State& state) {
    constexpr uint32_t kTask = w_task_records + 64 * 20, kParts = w_part_pool_a, kSpawnEnd = 0x0E1F00;
    constexpr uint32_t kBank = 0x404000;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_program_rom[kSpawnEnd] = 0x80;                    // the spawn list's end mark
    vxm_bus_write16(kTask, 0x8000 | 20);
    vxm_bus_write8(kTask + 4, 20);
    vxm_bus_write32(kTask + 6, kParts);
    vxm_bus_write32(kTask + 22, 0x00038000);
    vxm_bus_write32(kTask + 54, kSpawnEnd);
    for (uint32_t n = 0; n <= 20; ++n) {
        vxm_bus_write32(kParts + 32 * n, 0x80002000 | n);
        vxm_bus_write16(kParts + 32 * n + 4, 0x7100 + n);
        vxm_bus_write32(kParts + 32 * n + 6, 0x40004000);
        vxm_bus_write16(kParts + 32 * n + 24, 0x7FFF);
    }
    vxm_bus_write8(kParts + 4, 2);                        // both side parts on
    vxm_bus_write8(kParts + 10, 0x06);                    // fighting, drawn
    for (uint32_t at : {464u, 468u, 472u, 476u, 496u, 500u, 504u, 508u, 84u, 88u, 92u, 116u, 120u, 124u})
        vxm_bus_write32(kParts + at, 0x40004000);
    for (auto _ : state) {
        vxm_bus_write16(kTask + 26, 100);
        vxm_bus_write16(kParts + 28, 1000);
        vxm_bus_write32(w_sprite_ptr, kBank);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = kParts;
        vxm_push_return(0x00FFFFF0);   // the object task's JMP leaves its caller's return
        rc_aux_update();
        benchmark::DoNotOptimize(vxm_cpu.a[0]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AuxObjectFightFrame);
