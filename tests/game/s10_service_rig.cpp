/*
 * Plays the operator from the rig's frame hook. On each call, operator_frame brings the pass count
 * up to date from the entry log, reports passes that have finished, may end the run by longjmp,
 * and then latches the controls for the coming pass. The counters persist between calls, so
 * svc_rig_reset has to run first and the script and callbacks be set after it, since it clears
 * them.
 */
#include "s10_service_rig.h"

#include <csetjmp>
#include <cstdint>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

std::vector<uint16_t> svc_script;
void (*svc_after_pass)(int pass);
int svc_stop_after;

namespace {

constexpr uint32_t INPUT_UPDATE = 0x0573C2;
constexpr uint32_t FRAME_SYNC = 0x05718E;
constexpr uint32_t TEXTS = 0x0F0000;   // free program ROM for the planted texts

int reported;
size_t scanned;        // entries of the log counted so far
int updates;
size_t last_sync;      // index of the latest frame end entered, or SIZE_MAX

void scan() {
    const auto& log = vxm_rig_entry_log();
    for (; scanned < log.size(); ++scanned) {
        if (log[scanned].address == INPUT_UPDATE) ++updates;
        if (log[scanned].address == FRAME_SYNC) last_sync = scanned;
    }
}

// Inside a frame end: the pass before it has finished.
bool in_frame_sync() { return last_sync != SIZE_MAX && !vxm_rig_entry_log()[last_sync].returned; }

void operator_frame() {
    // This must come before in_frame_sync, because the scan inside it is what refreshes last_sync.
    const int n = svc_passes();
    if (in_frame_sync()) {
        for (; reported < n; ++reported) {
            if (svc_after_pass) svc_after_pass(reported + 1);
            if (svc_stop_after > 0 && reported + 1 >= svc_stop_after) longjmp(vxm_run_env, VXM_STOP_HOST);
        }
    }
    if (!svc_script.empty()) {
        // The index is clamped to the last word: with two words, pass count 5 still reads word 1.
        const size_t k = (size_t)n < svc_script.size() ? (size_t)n : svc_script.size() - 1;
        vxm_rig.latch[0] = svc_script[k];
        vxm_input_latch_set(vxm_rig.latch[0], vxm_rig.latch[1]);
    }
}

}  // namespace

void svc_rig_reset() {
    vxm_rig_reset();
    vxm_rig_trace_entries(true);
    vxm_rig.on_frame = operator_frame;
    vxm_rig.frame_limit = 3000;
    svc_script.clear();
    svc_after_pass = nullptr;
    svc_stop_after = 0;
    reported = 0;
    scanned = 0;
    updates = 0;
    last_sync = SIZE_MAX;
    vxm_test_rom_poke8(TEXTS, 0x5C);
    for (uint32_t n = 0; n < 256; ++n) {
        vxm_test_rom_poke32(MessageTable + 8 * n, 0);
        vxm_test_rom_poke32(MessageTable + 8 * n + 4, TEXTS);
    }
}

void svc_plant_message(uint32_t n, uint32_t cell, uint8_t c) {
    // Slots are four bytes apart and start at n + 1, so message 0 goes to TEXTS + 4 and the shared
    // empty text at TEXTS stays intact.
    const uint32_t at = TEXTS + 4 * (n + 1);
    vxm_test_rom_poke16(MessageTable + 8 * n, 0x1200);
    vxm_test_rom_poke16(MessageTable + 8 * n + 2, cell - 0x704000);
    vxm_test_rom_poke32(MessageTable + 8 * n + 4, at);
    vxm_test_rom_poke_bytes(at, {c, 0x5C});
}

int svc_passes() {
    scan();
    return updates;
}
int svc_entries(uint32_t address) { return vxm_rig_entry_calls(address); }
