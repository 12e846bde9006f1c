// Work-RAM word traffic through the bus, the bulk of the translated code's accesses.
#include <benchmark/benchmark.h>

#include "vxm_bus.h"

// Times one 16-bit bus access per iteration, reads here and writes in the second benchmark, while
// the address sweeps 64 KB of work RAM from 0x100000.
static void BM_BusWorkRamRead16(benchmark::State& state) {
    vxm_board_reset();
    for (uint32_t i = 0; i < VXM_WORK_RAM_SIZE; ++i) vxm_work_ram[i] = (uint8_t)i;
    uint32_t address = 0x100000, sum = 0;
    for (auto _ : state) {
        sum += vxm_bus_read16(address);
        // The mask drops the carry, so 0x10FFFE + 2 goes back to 0x100000 and the address stays
        // even.
        address = 0x100000 | ((address + 2) & 0xFFFE);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BusWorkRamRead16);

static void BM_BusWorkRamWrite16(benchmark::State& state) {
    vxm_board_reset();
    uint32_t address = 0x100000, value = 0;
    for (auto _ : state) {
        vxm_bus_write16(address, value++);
        address = 0x100000 | ((address + 2) & 0xFFFE);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BusWorkRamWrite16);
