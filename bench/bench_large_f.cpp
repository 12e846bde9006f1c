// One fight frame of large object F from its main's entry on the synthetic game image:
// state 0 with its countdown far from running out, the body cruising at speed 0, no
// strip due, guns 1-5 standing and hittable with no volley due, and the part pass from
// gun 6 to the closing dispatch.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/image/game_romset.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_LargeFFightFrame(benchmark::State& state) {
    constexpr uint32_t kTask = w_task_records + 64 * 5, kHead = w_part_pool_b + 6, kBank = 0x404000;
    constexpr uint32_t kStage = 0x40C000;
    const std::vector<uint8_t> rom = vxm_test_game_program();
    vxm_board_reset();
    vxm_cpu_reset();
    std::memcpy(vxm_program_rom, rom.data(), rom.size() < VXM_PROGRAM_ROM_SIZE ? rom.size() : VXM_PROGRAM_ROM_SIZE);
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_bus_write16(kTask, 0x8000 | 5);
    vxm_bus_write8(kTask + 4, VXM_TEST_LARGE_F_RECORDS - 1);
    vxm_bus_write32(kTask + 6, kHead);
    vxm_bus_write16(w_player1, 0x8000);
    vxm_bus_write32(w_player1 + 6, 0x20001800);
    vxm_cpu.a[5] = kTask;
    vxm_cpu.a[6] = kHead;
    vxm_push_return(0x00FFFFF0);
    rc_large_f_init();
    vxm_bus_write16(kTask + 30, 0);                     // the fight
    for (uint32_t k : {1u, 2u, 3u, 4u, 5u}) vxm_bus_write8(kHead + 32 * k, 0xE1);
    for (auto _ : state) {
        vxm_bus_write16(kTask + 38, 100);               // no strip
        for (uint32_t t = 0; t < 5; ++t) vxm_bus_write16(kHead + 848 + 2 * t, 200);
        for (uint32_t c = 930; c <= 945; ++c) vxm_bus_write8(kHead + c, 100);
        vxm_bus_write32(w_sprite_ptr, kBank);
        vxm_bus_write32(w_stage_ptr_a, kStage);
        vxm_bus_write16(kStage, 0);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = kHead;
        vxm_push_return(0x00FFFFF0);   // the object task's jump leaves its caller's return
        rc_large_f_main();
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LargeFFightFrame);
