// One gathering update of the spiral formation with all 71 pieces spiralling in (code,
// velocity, shifted offsets), then the drawing of pool C's head object with every piece
// and both picture parts. Budget: under 25 us for the two together.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_SpiralFormationGatheringFrame(benchmark::State& state) {
    constexpr uint32_t kTask = 0x100002 + 64 * 20, kBank = 0x404000;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_bus_write32(kTask + 6, w_part_pool_c);
    vxm_bus_write16(kTask + 22, 0);   // no sound repeats left
    vxm_bus_write16(kTask + 24, 0);   // gathering
    for (uint32_t n = 0; n < 73; ++n) {
        const uint32_t c = w_part_pool_c + 32 * n;
        vxm_bus_write32(c, n < 71 ? 0x80001930u : 0x80001900u);
        vxm_bus_write16(c + 4, 0x5EA3);
        vxm_bus_write16(c + 10, 0x0101);
        vxm_bus_write32(c + 12, 0xFE00FE00);
        vxm_bus_write16(c + 16, 0);
        vxm_bus_write32(c + 20, 0x30002000 + 0x00400040 * n);
        vxm_bus_write16(c + 28, n % 5);
    }
    vxm_bus_write8(w_part_pool_c + 71 * 32, 0x82);
    vxm_bus_write8(w_part_pool_c + 72 * 32, 0x82);
    vxm_bus_write32(w_sprite_base, kBank);
    for (auto _ : state) {
        for (uint32_t n = 0; n < 71; ++n) vxm_bus_write16(w_part_pool_c + 32 * n + 26, 0x64D0);
        vxm_bus_write16(w_formation_count, 71);
        vxm_bus_write32(w_sprite_ptr, kBank);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = w_part_pool_c;
        vxm_push_return(0x00FFFFF0);   // the object task's jump leaves its caller's return
        rc_spiral_formation_update();
        vxm_push_return(0x00FFFFF0);
        rc_pool_c_head_draw();
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpiralFormationGatheringFrame);
