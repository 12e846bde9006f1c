// The SpriteHead adder, capacity guard included, as object code calls it: a JSR's return
// push and the routine with its RTS. The list pointer goes back to the bank start before
// the bank fills, so every call writes an entry.
#include <benchmark/benchmark.h>

#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

static void BM_SpriteAddObj(benchmark::State& state) {
    constexpr uint32_t head = 0x102000, bank = 0x404000;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_cpu.a[6] = head;
    const uint16_t words[8] = {0x8000, 0x0930, 0x1234, 0x2000, 0x1800, 0x0202, 0xFE00, 0xFE00};
    for (int i = 0; i < 8; ++i) vxm_bus_write16(head + 2 * i, words[i]);
    vxm_bus_write32(w_sprite_base, bank);
    vxm_bus_write32(w_sprite_ptr, bank);
    int n = 0;
    for (auto _ : state) {
        if (++n == 1000) {
            n = 0;
            vxm_bus_write32(w_sprite_ptr, bank);
            vxm_cpu.shadow_top = 0;
        }
        vxm_push_return(0x0A0000);
        rc_sprite_add_obj();
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    state.counters["cycles_per_call"] = (double)vxm_cpu.cycles / (double)state.iterations();
}
BENCHMARK(BM_SpriteAddObj);
