// One fight frame of large object G's body from its main's entry on the synthetic game
// image: the arrival done, the default movement, no hit, the pause between phases far
// from running out (no phase routine), the linkage, the scheduled spawns' end, and the
// part pass with every emitter idle.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "support/image/game_romset.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_LargeGBodyFrame(benchmark::State& state) {
    constexpr uint32_t kTask = w_task_records + 64 * 5, kPart0 = w_part_pool_b, kBank = 0x404000;
    constexpr uint32_t kStage = 0x40C000, kStageB = 0x40D000;
    const std::vector<uint8_t> rom = vxm_test_game_program();
    vxm_board_reset();
    vxm_cpu_reset();
    std::memcpy(vxm_program_rom, rom.data(), rom.size() < VXM_PROGRAM_ROM_SIZE ? rom.size() : VXM_PROGRAM_ROM_SIZE);
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_bus_write16(kTask, 0x8000 | 5);
    vxm_bus_write8(kTask + 4, VXM_TEST_LARGE_G_PARTS - 1);
    vxm_bus_write32(kTask + 6, kPart0);
    vxm_bus_write16(w_player1, 0x8000);
    vxm_bus_write32(w_player1 + 6, 0x28003000);
    vxm_cpu.a[5] = kTask;
    vxm_cpu.a[6] = kPart0;
    vxm_push_return(0x00FFFFF0);
    rc_large_g_init();
    vxm_bus_write8(kPart0 + 31, vxm_bus_read8(kPart0 + 31) | 0x80);   // the arrival done
    for (auto _ : state) {
        vxm_bus_write16(kPart0 + 28, 100);              // the pause: no phase
        vxm_bus_write16(kTask + 26, 100);               // the time limit far off
        vxm_bus_write32(w_sprite_ptr, kBank);
        vxm_bus_write32(w_stage_ptr_a, kStage);
        vxm_bus_write16(kStage, 0);
        vxm_bus_write32(w_stage_ptr_b, kStageB);        // the turret guns draw on list B
        vxm_bus_write16(kStageB, 0);
        vxm_cpu.a[5] = kTask;
        vxm_cpu.a[6] = kPart0;
        vxm_push_return(0x00FFFFF0);   // the object task's jump leaves its caller's return
        rc_large_g_main();
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    state.counters["cycles/call"] =
        benchmark::Counter((double)vxm_cpu.cycles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LargeGBodyFrame);
