// One pass of each bullet processor over a full pool of live records of mixed paths
// (six in ten on the jump step through a minimal update routine, two on the call step,
// one vanishing, one new), the pool put back between passes; and the pass over free
// records beside it. The update routines and initialisers are minimal native stand-ins
// placed through the dispatcher override: this measures the walk, not the types.
#include <benchmark/benchmark.h>

#include <cstring>

#include "s15_bullet_walk.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kNextA = 0x0E0100, kNextB = 0x0E0200, kCallRet = 0x0E0300;
constexpr uint32_t kPoolOffset = w_bullets - 0x100000;
constexpr uint32_t kPoolBytes = BULLET_RECORDS * 64;
uint8_t pool_image[kPoolBytes];
uint32_t next_handler;

void next_a() {
    vxm_cpu.cycles += 8;
    vxm_cpu.a[6] += 64;
    vxm_bullet_next(RcCallScope{}, VXM_BULLET_WALK_A, kNextA + 4);
}
void next_b() {
    vxm_cpu.cycles += 8;
    vxm_cpu.a[6] += 64;
    vxm_bullet_next(RcCallScope{}, VXM_BULLET_WALK_B, kNextB + 4);
}
void call_ret() { vxm_rts_op(); }
void init() {
    vxm_bus_write16(vxm_cpu.a[6], vxm_bus_read16(vxm_cpu.a[6]) & ~BULLET_NEW);
    vxm_bus_write32(vxm_cpu.a[6] + BulletRecord::handler, next_handler);
    vxm_rts_op();
}

void put16(uint32_t a, uint32_t v) { vxm_bus_write16(a, v); }

// Records by n mod 10: 0-5 jump step, 6-7 call step, 8 vanishing, 9 new.
void build_pool(uint32_t records, uint32_t handler, uint32_t init_table, bool live) {
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_test_override_clear();
    vxm_test_override(kNextA, next_a);
    vxm_test_override(kNextB, next_b);
    vxm_test_override(kCallRet, call_ret);
    vxm_test_override(init_table + 4 * 3, init);   // the new records are of type 3
    vxm_bullet_walk_reset();
    next_handler = handler;
    put16(w_view_y_delta, 0);
    put16(w_frame_count, 1);
    vxm_bus_write32(w_sprite_base, 0x400000);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) {
        const uint32_t r = vxm_bullet_record(n);
        uint32_t status = 0, h = handler;
        if (live && n < records) {
            switch (n % 10) {
                case 6: case 7: status = 0x8080; h = kCallRet; break;
                case 8: status = 0xC000; break;
                case 9: status = 0x8103; break;
                default: status = 0x8000; break;
            }
        }
        put16(r, status);
        put16(r + BulletRecord::x, status ? 0x1000 : 0xFFFF);
        put16(r + BulletRecord::y, 0x1000);
        put16(r + BulletRecord::sprite_size, 0x0101);
        vxm_bus_write32(r + BulletRecord::handler, h);
    }
    std::memcpy(pool_image, vxm_work_ram + kPoolOffset, kPoolBytes);
}

void run_passes(benchmark::State& state, VxmRoutineFn processor, uint32_t records) {
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(vxm_work_ram + kPoolOffset, pool_image, kPoolBytes);
        vxm_bus_write32(w_sprite_ptr, 0x400000);
        state.ResumeTiming();
        vxm_push_return(0x00FFFFF0);   // the caller's JSR
        processor();
        benchmark::DoNotOptimize(vxm_cpu.d[7]);
    }
    state.counters["ns/record"] = benchmark::Counter((double)records, benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
    vxm_test_override_clear();
}

}  // namespace

static void BM_BulletPassB_MixedFull(benchmark::State& state) {
    build_pool(BULLET_RECORDS, kNextB, BULLET_INIT_TABLE_B, true);
    run_passes(state, rc_bullet_process_b, BULLET_RECORDS);
}
BENCHMARK(BM_BulletPassB_MixedFull);

static void BM_BulletPassA_MixedFull(benchmark::State& state) {
    build_pool(BULLET_RECORDS_A, kNextA, BULLET_INIT_TABLE_A, true);
    run_passes(state, rc_bullet_process_a, BULLET_RECORDS_A);
}
BENCHMARK(BM_BulletPassA_MixedFull);

static void BM_BulletPassB_Free(benchmark::State& state) {
    build_pool(BULLET_RECORDS, kNextB, BULLET_INIT_TABLE_B, false);
    run_passes(state, rc_bullet_process_b, BULLET_RECORDS);
}
BENCHMARK(BM_BulletPassB_Free);
