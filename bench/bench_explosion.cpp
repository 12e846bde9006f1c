// One explosion step that reads a frame entry and draws through staging list B (route 3):
// the countdown borrows, the script word is read and stored, the showing tests pass and the
// drawing table jumps to the emitter.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_ExplodeStepRoute3(benchmark::State& state) {
    constexpr uint32_t kScript = 0x0E0000, kRec = 0x104AF6;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_program_rom[kScript + 1] = 0;      // duration 0
    vxm_program_rom[kScript + 2] = 0x12;   // code 0x1234
    vxm_program_rom[kScript + 3] = 0x34;
    const uint16_t head[8] = {0x8080, 0x0730, 0x1111, 0x2000, 0x3000, 0x0202, 0xFE00, 0xFE00};
    for (int i = 0; i < 8; ++i) vxm_bus_write16(kRec + 2 * i, head[i]);
    vxm_bus_write16(kRec + 24, 0);
    vxm_bus_write16(kRec + 26, 0);
    vxm_bus_write16(w_bullet_cancel_obj, 0);
    vxm_cpu.d[4] = 0x80;
    for (auto _ : state) {
        vxm_bus_write16(kRec + 16, 0);
        vxm_bus_write32(kRec + 20, kScript);
        vxm_bus_write32(w_stage_ptr_b, 0x40E000);
        vxm_cpu.a[6] = kRec;
        vxm_push_return(0x00FFFFF0);   // the caller's JSR
        rc_obj_explode_step();
        benchmark::DoNotOptimize(vxm_cpu.a[1]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExplodeStepRoute3);
