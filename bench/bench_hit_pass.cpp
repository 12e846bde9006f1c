// The player hit pass at full load: every part, shot, cell, bullet and bullet-cancel
// segment in use, both weapon records and the beam active, the cancel object reaching.
// Work RAM is restored before every pass, outside the timing.
#include <benchmark/benchmark.h>

#include <cstring>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_records.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

// Image of work RAM that build_scene fills once; copying it back gives each pass the same records,
// whatever the pass before it changed.
uint8_t scene[sizeof vxm_work_ram];
uint32_t lcg;
// Returns a value from lo to hi - 1, so hi must be above lo: equal bounds would divide by zero.
// The state wraps at 32 bits, and the shift drops its low 8 bits because the low bits of such a
// generator repeat after short periods.
uint32_t next_in(uint32_t lo, uint32_t hi) {
    lcg = lcg * 1103515245u + 12345u;
    return lo + (lcg >> 8) % (hi - lo);
}

// Writes only the status, the position and one shared extent for the sides from left through
// bottom; fields such as hit points or power are left to the caller.
void put(uint32_t rec, uint32_t status, uint32_t x, uint32_t y, uint32_t half) {
    vxm_bus_write16(rec, status);
    vxm_bus_write16(rec + CollisionBox::x, x);
    vxm_bus_write16(rec + CollisionBox::y, y);
    for (uint32_t e = CollisionBox::left; e <= CollisionBox::bottom; e += 2) vxm_bus_write16(rec + e, half);
}

void build_scene() {
    // The library may run the benchmark function several times; a fixed seed places the records
    // identically in each run.
    lcg = 12345;
    vxm_board_reset();
    const uint32_t player = w_player1;
    put(player, 0x8040, 0x1000, 0x2000, 0x80);
    vxm_bus_write8(player + PlayerRecord::weapons_armed, 1);
    vxm_bus_write16(w_hit_player_bit, 0x1000);
    vxm_bus_write16(w_bullet_set, 1);  // 245 bullets
    for (int i = 0; i < 245; ++i)
        put(w_bullets + BulletRecord::size * i, 0x8000, next_in(0x1400, 0x4F00), next_in(0x0400, 0x3800), 0);
    for (int i = 0; i < 160; ++i)
        put(w_pool_a9f6 + PoolCell::size * i, 0x8000, next_in(0x1400, 0x4F00), next_in(0x0400, 0x3800), 0x100);
    for (int i = 0; i < 114; ++i) {
        const uint32_t p = w_part_pool_a + PartRecord::size * i;
        put(p, 0xA100, next_in(0x1400, 0x4F00), next_in(0x0400, 0x3800), 0x100);
        // All 36 shots at power 20 add up to 720, far below this.
        vxm_bus_write16(p + PartRecord::hit_points, 30000);
    }
    for (int i = 0; i < 36; ++i) {
        const uint32_t s = w_p1_shot_list + ShotRecord::size * i;
        put(s, 0x8000, next_in(0x1400, 0x4F00), next_in(0x0400, 0x3800), 0x40);
        vxm_bus_write16(s + ShotRecord::power, 20);
    }
    for (uint32_t index : {WeaponRecord::first_index, WeaponRecord::second_index}) {
        const uint32_t w = w_player_pool1 + WeaponRecord::size * index;
        put(w, 0x8000, 0x2000, 0x2000, 0x400);
        vxm_bus_write16(w + WeaponRecord::damage, 8);
    }
    vxm_bus_write16(w_beam1, 0x8200);
    vxm_bus_write16(w_beam1 + BeamRecord::origin_x, 0x1100);
    vxm_bus_write16(w_beam1 + BeamRecord::origin_y, 0x2000);
    vxm_bus_write16(w_beam1 + BeamRecord::length, 0x3000);
    vxm_bus_write16(w_beam1 + BeamRecord::width_top, 0x40);
    vxm_bus_write16(w_beam1 + BeamRecord::width_bottom, 0x40);
    vxm_bus_write16(w_beam1 + BeamRecord::damage, 4);
    // The cancel object reaching from the ship in 45 segments.
    for (int i = 0; i < 45; ++i)
        put(w_bullet_cancel_obj + CancelRecord::size * i, i == 0 ? 0x8001 : 0x8000, 0x1000 + 0x100 * i, 0x1000, 0x80);
    // Taken last, since a write to work RAM after this copy would be lost at the first restore.
    std::memcpy(scene, vxm_work_ram, sizeof scene);
}

}  // namespace

static void BM_PlayerHitPassFullLoad(benchmark::State& state) {
    build_scene();
    for (auto _ : state) {
        // Keeps the memory copy and the register setup out of the measured time.
        state.PauseTiming();
        std::memcpy(vxm_work_ram, scene, sizeof scene);
        vxm_cpu_reset();
        vxm_cpu.cycle_limit = ~0ull;
        // One past the 64 KB of work RAM: the stack grows down, so a first long push lands at
        // 0x10FFFC.
        vxm_cpu.a[7] = 0x110000;
        // The routine takes its records through a0 to a4, so these are loaded again after every
        // CPU reset.
        vxm_cpu.a[4] = w_player1;
        vxm_cpu.a[0] = w_p1_shot_list;
        vxm_cpu.a[1] = w_beam1;
        vxm_cpu.a[2] = w_player_pool1 + WeaponRecord::size * WeaponRecord::first_index;
        vxm_cpu.a[3] = w_player_pool1 + WeaponRecord::size * WeaponRecord::second_index;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vxm_test_call(0x0057EE));
    }
    // Read once after the loop and not divided by the iteration count.
    state.counters["cycles"] = (double)vxm_cpu.cycles;
}
BENCHMARK(BM_PlayerHitPassFullLoad)->Unit(benchmark::kMicrosecond);
