// The built-in adapter: descriptor, run operation, start data and the save-data folder.
#include "vxm_adapter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vxm_board.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_eeprom.h"
#include "fe_platform.h"
#include "vxm_reset_reentry.h"
#include "vxm_romset.h"
#include "vxm_one_step.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_sound_runs.h"
#include "vxm_video.h"

VxmRoutineFn vxm_reset_routine = rc_reset;

namespace {

constexpr int kPathSize = 1000;

const AdapterDescriptor descriptor = {
    FE_ADAPTER_API_VERSION,
    "vexmoor",
    "Vexmoor static recompilation (Orrin OR0xx)",
    vxm_capabilities,
    nullptr,
    vxm_run,
    vxm_gadget_count,
    vxm_gadget_describe,
    vxm_state_hash,
    vxm_get_start_blob,
    vxm_set_start_blob,
    vxm_set_nvram_dir,
};

void report_save_failure(const char* path, int error) {
    vxm_log(FE_LOG_WARNING, "%s: %s: %s", FE_LOG_SAVE_DATA_FAILED, path, std::strerror(error));
}

}  // namespace

const AdapterDescriptor* vxm_adapter_descriptor() { return &descriptor; }

uint32_t vxm_capabilities() { return VXM_CAPABILITIES; }
int32_t vxm_gadget_count() { return 0; }
int32_t vxm_gadget_describe(int32_t, uint8_t*, const char**, int64_t*, int32_t*) { return -1; }

int32_t vxm_run(const HostCallbacks* host, const char* rom_path) {
    vxm_host = host;
    vxm_nvram_migrate(rom_path);
    if (vxm_romset_load(rom_path) != 0) {
        // Damage that only unpacking finds passed the frontend's check of the directory:
        // the message names the member, so the player learns which file is bad.
        const char* why = vxm_romset_failure();
        if (why[0]) vxm_log(FE_LOG_ERROR, "cannot load the ROM set: %s", why);
        else vxm_log(FE_LOG_ERROR, "cannot load the ROM set");
        return -1;
    }
    vxm_frame_traced = fe_plat_getenv("FE_TRACE") != nullptr;
    if (vxm_frame_traced) std::fprintf(stderr, "[vxm] start: rom loaded\n");

    // Every stop comes back here by a long jump out of the translated code; all state
    // it leaves behind is static, so nothing needs releasing.
    switch (setjmp(vxm_run_env)) {
        case 0:
            break;
        case VXM_STOP_UNTRACED: {
            vxm_reset_disarm();
            char text[120];
            std::snprintf(text, sizeof text,
                          "untraced code at %06x (indirect target missing from the trace)",
                          vxm_untraced_target);
            vxm_log(FE_LOG_ERROR, "%s", text);
            return -1;
        }
        default:  // VXM_STOP_HOST
            vxm_reset_disarm();
            return 0;
    }

    vxm_cpu_reset();
    for (int p = 0; p < 2; ++p) vxm_coin_pulse[p] = vxm_coin_prev[p] = 0;
    vxm_board_reset();
    vxm_video_reset();
    vxm_snd_reset();
    vxm_snd_runs_allow(vxm_shortcuts_on());
    vxm_eeprom_load();
    vxm_eeprom_set_failure_report(report_save_failure);
    // A replayed run is fast-forwarded from its start; the frame service then follows
    // the host's answer.
    vxm_eeprom_hold_file(vxm_eeprom_override_active());
    vxm_input_latch_set(0xFFFF, 0xF7FF);
    vxm_cpu.sr = 0x27;
    vxm_cpu.a[7] = vxm_bus_read32(0x000000);

    // The game's jumps back to its reset routine restart it inside this call.
    vxm_call_reset(vxm_reset_routine);
    vxm_log(FE_LOG_ERROR, "the reset routine returned unexpectedly");
    return -1;
}

int32_t vxm_get_start_blob(const char* rom_path, void* buffer, size_t capacity) {
    if (capacity < VXM_EEPROM_IMAGE_SIZE) return 0;
    if (vxm_romset_load(rom_path) != 0) return 0;
    vxm_nvram_migrate(rom_path);
    vxm_eeprom_set_override(nullptr, 0);
    vxm_eeprom_load();
    return vxm_eeprom_export(static_cast<uint8_t*>(buffer));
}

void vxm_set_start_blob(const void* blob, size_t length) {
    // The length is taken as a signed 32-bit count, as the EEPROM's override expects.
    vxm_eeprom_set_override(static_cast<const uint8_t*>(blob), (int32_t)length);
}

void vxm_set_nvram_dir(const char* folder) {
    std::snprintf(vxm_nvram_dir, sizeof vxm_nvram_dir, "%s", folder ? folder : "");
    char path[kPathSize];
    std::snprintf(path, sizeof path, "%s/nvram.bin", vxm_nvram_dir[0] ? vxm_nvram_dir : ".");
    vxm_eeprom_set_path(path);
}
