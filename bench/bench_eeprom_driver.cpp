// Host cost of the game's EEPROM driver, whose busy waits stand for most of its board
// time: one wait, and the settings read of every reset (about 12 frames of board time).
#include <benchmark/benchmark.h>

#include "s10_eeprom.h"
#include "vxm_bus.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

void no_frame_service() {}

void machine() {
    vxm_board_reset();
    vxm_cpu_reset();
    vxm_cpu.a[7] = 0x110000;
    vxm_test_frame_hook = no_frame_service;
    vxm_eeprom_set_override(nullptr, 0);
    vxm_eeprom_set_path("");
    vxm_eeprom_load();
}

void call(VxmRoutineFn fn) {
    vxm_push_return(0x00FFFFF0);
    fn();
}

}  // namespace

static void BM_EepromDelay(benchmark::State& state) {
    machine();
    for (auto _ : state) call(rc_eeprom_delay);
    vxm_test_frame_hook = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EepromDelay);

static void BM_EepromSettingsRead(benchmark::State& state) {
    machine();
    for (auto _ : state) {
        vxm_cpu.d[0] = EEPROM_OP_READ_BLOCK;
        vxm_cpu.d[1] = 12;
        vxm_cpu.a[0] = w_settings;
        call(rc_eeprom_command);
        benchmark::DoNotOptimize(vxm_cpu.d[0]);
    }
    vxm_test_frame_hook = nullptr;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EepromSettingsRead);
