// One moving rc_obj_move call, the object library's most called routine: speed and
// direction through the velocity tables and an octant fix-up, then the two additions.
#include <benchmark/benchmark.h>

#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

void rom_put32(uint32_t address, uint32_t value) {
    for (int i = 0; i < 4; ++i) vxm_program_rom[address + i] = (uint8_t)(value >> (24 - 8 * i));
}
void rom_put16(uint32_t address, uint32_t value) {
    vxm_program_rom[address] = (uint8_t)(value >> 8);
    vxm_program_rom[address + 1] = (uint8_t)value;
}

}  // namespace

static void BM_ObjMoveMoving(benchmark::State& state) {
    constexpr uint32_t kBlock = 0x0E0000, kObj = 0x104AF6;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    rom_put32(SPEED_PAIR_TABLE + 4 * 5, kBlock);
    for (uint32_t d = 0; d < 256; ++d) rom_put16(DIR_OFFSET_TABLE + 2 * d, 8 * (d & 31));
    for (uint32_t p = 0; p < 32; ++p) {
        rom_put32(kBlock + 8 * p, 0x00000300 + 0x10 * p);
        rom_put32(kBlock + 8 * p + 4, 0x00000100 + 0x10 * p);
    }
    vxm_bus_write16(kObj + 6, 0x1000);
    vxm_bus_write16(kObj + 8, 0x2000);
    vxm_bus_write8(kObj + 26, 5);
    vxm_bus_write8(kObj + 27, 45);   // octant 5: an exchange and two negations
    vxm_bus_write16(w_motion_freeze, 0);
    vxm_cpu.a[6] = kObj;
    for (auto _ : state) {
        vxm_push_return(0x00FFFFF0);   // the caller's JSR
        rc_obj_move();
        benchmark::DoNotOptimize(vxm_cpu.d[2]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ObjMoveMoving);
