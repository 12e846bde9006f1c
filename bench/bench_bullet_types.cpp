// One pass of each bullet processor over a full pool of live records of mixed types with
// their real update routines: the code cycles, the phase table, types 18 and 28, the long
// bullet (type 9, drawing its lead-in) and the bursting bullet (type 13, riding its
// parent, so the burst stays out of the timed loop). The pool is put back between passes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "s15_bullet_walk.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPoolOffset = w_bullets - 0x100000;
constexpr uint32_t kPoolBytes = BULLET_RECORDS * 64;
uint8_t pool_image[kPoolBytes];

struct Kind {
    uint32_t type, handler;
};
constexpr Kind kKindsB[] = {{0, 0x0555F4}, {11, 0x0557D6}, {12, 0x05582C}, {29, 0x0563D0}, {30, 0x056428},
                            {18, 0x055DF2}, {28, 0x056324}, {9, 0x055710},  {13, 0x055872}, {21, 0x05607A}};
constexpr Kind kKindsA[] = {{0, 0x05169C}, {11, 0x051886}, {12, 0x0518DE}, {29, 0x052518}, {30, 0x052576},
                            {18, 0x051EC6}, {28, 0x05246C}, {9, 0x0517BE},  {13, 0x051926}, {21, 0x052170}};

void put16(uint32_t a, uint32_t v) { vxm_bus_write16(a, v); }

void build_pool(uint32_t records, const Kind* kinds) {
    namespace R = BulletRecord;
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.cycle_limit = ~0ull;
    vxm_cpu.a[7] = 0x110000;
    vxm_test_override_clear();
    vxm_bullet_walk_reset();
    put16(w_view_y_delta, 0);
    put16(w_frame_count, 2);
    vxm_bus_write32(w_sprite_base, 0x400000);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) {
        const uint32_t r = vxm_bullet_record(n);
        const Kind& k = kinds[n % 10];
        const bool live = n < records;
        put16(r, live ? (0x8000 | k.type) : 0);
        put16(r + R::attr, 0x1F30);
        put16(r + R::code, 0x8000);
        put16(r + R::x, live ? 0x1000 + 8 * n : 0xFFFF);
        put16(r + R::y, 0x1000);
        put16(r + R::sprite_size, 0x0101);
        vxm_bus_write32(r + R::handler, k.handler);
        if (k.type == 9) {
            put16(r + 16, 8);       // the lead-in drawn
            put16(r + 18, 1);
        } else if (k.type == 13) {
            vxm_bus_write32(r + 16, 0x00010008);   // riding
            vxm_bus_write32(r + R::parent, vxm_bullet_record(0));
        }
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
}

}  // namespace

static void BM_BulletPassB_RealTypes(benchmark::State& state) {
    build_pool(BULLET_RECORDS, kKindsB);
    run_passes(state, rc_bullet_process_b, BULLET_RECORDS);
}
BENCHMARK(BM_BulletPassB_RealTypes);

static void BM_BulletPassA_RealTypes(benchmark::State& state) {
    build_pool(BULLET_RECORDS_A, kKindsA);
    run_passes(state, rc_bullet_process_a, BULLET_RECORDS_A);
}
BENCHMARK(BM_BulletPassA_RealTypes);
