// Costs of the tile-map library's hot paths: screen clears (6144 cells through the bus
// decoder), a text-layer block fill and the game-area reset (work RAM only).
#include <benchmark/benchmark.h>

#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

// As a JSR from outside the translation would, far from any frame mark.
void call(void (*routine)()) {
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_push_return(0x00FFFFF0);
    routine();
}

}  // namespace

static void BM_ScreenClear(benchmark::State& state) {
    for (auto _ : state) {
        call(rc_screen_clear);
        benchmark::DoNotOptimize(vxm_cpu.cycles);
    }
    state.SetItemsProcessed(state.iterations() * (1024 + 1024 + 4096));
}
BENCHMARK(BM_ScreenClear);

// A 40 x 28 block of counting tile codes on the text layer.
static void BM_TextBlockSeq(benchmark::State& state) {
    for (auto _ : state) {
        vxm_cpu_reset();
        vxm_cpu.cycle_limit = ~0ull;
        vxm_cpu.a[7] = 0x110000;
        vxm_cpu.a[0] = 0x704000 + 2 * 256 + 40 * 4;
        vxm_cpu.d[0] = 0x0C000100;
        vxm_cpu.d[2] = 27;
        vxm_cpu.d[3] = 39;
        vxm_push_return(0x00FFFFF0);
        rc_tile_block_seq_256w();
        benchmark::DoNotOptimize(vxm_cpu.cycles);
    }
    state.SetItemsProcessed(state.iterations() * 40 * 28);
}
BENCHMARK(BM_TextBlockSeq);

static void BM_GameAreaClear(benchmark::State& state) {
    for (auto _ : state) {
        call(rc_game_area_clear);
        benchmark::DoNotOptimize(vxm_cpu.cycles);
    }
    state.SetItemsProcessed(state.iterations() * (0x68A5 + 245));
}
BENCHMARK(BM_GameAreaClear);
