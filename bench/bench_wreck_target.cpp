// One live, unhit frame of the first wreck target: the destroyed check, the screen
// conversion, the wide ground window, the hit step without hits, the colour, an empty
// spawn list and the inline sprite. Budget: under 200 ns a frame.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_WreckTargetLiveFrame(benchmark::State& state) {
    constexpr uint32_t kTask = 0x100002 + 64 * 9, kPart = 0x104AF6, kList = 0x0E0000, kBank = 0x404000;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_program_rom[kList] = 0x80;   // the spawn list's end word 0x8000
    vxm_program_rom[kList + 1] = 0x00;
    vxm_bus_write32(kTask + 6, kPart);
    vxm_bus_write32(kTask + 54, kList);
    vxm_bus_write16(kTask + 22, 1);
    vxm_bus_write16(kTask + 30, 20);
    vxm_bus_write32(kPart, 0xC0002F00);
    vxm_bus_write16(kPart + 4, 0x0140);
    vxm_bus_write32(kPart + 6, 0x30002000);
    vxm_bus_write16(kPart + 10, 0x0101);
    vxm_bus_write16(kPart + 24, 0x0600);
    vxm_bus_write32(w_sprite_base, kBank);
    for (auto _ : state) {
        vxm_bus_write32(w_sprite_ptr, kBank);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = kPart;
        vxm_push_return(0x00FFFFF0);   // the object task's jump leaves its caller's return
        rc_wreck_target_a_update();
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WreckTargetLiveFrame);
