// Service mode end to end through the adapter's run: entered with the test switch held from
// power-on, a setting changed on the settings screen, the block saved in the EEPROM file
// when the switch is held again, read back by the restarted game and by a fresh run.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "support/romset_builder.h"
#include "support/test_adapter_host.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_task_table.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TEXTS = 0x0F0000;
constexpr uint32_t RECORD = 0x102CCC;   // the settings screen's work record

void idle_body(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry) + 4);
    vxm_rts_op();
}

// The operator at the cabinet: what it does in each frame depends on what the screen shows.
enum Phase { ENTERING, MENU, CHOOSING, SETTINGS, LEAVING, RESTARTED };
struct Operator {
    Phase phase;
    int frame, phase_frame;
    int stop_frame;          // the frame end that stops the run
    uint32_t edited;         // the option word the screen ended with
    uint32_t restart_option_low, restart_option_high, restart_settings;
};
Operator op;

void next_phase(Phase p) {
    op.phase = p;
    op.phase_frame = op.frame;
}

uint32_t choose_inputs() {
    const int t = op.frame - op.phase_frame;
    switch (op.phase) {
        case ENTERING:
            if (vxm_rig_r8(w_service_mode) == 0xFF && vxm_rig_r32(0x704710) == 0xC000001C) next_phase(MENU);
            return INPUT_SERVICE;
        case MENU:   // released (the exit arms), then down to the settings item
            if (vxm_rig_r32(0x70470C) == 0xC000001C) {
                next_phase(CHOOSING);
                return 0;
            }
            return t >= 5 && t < 7 ? INPUT_DOWN : 0;
        case CHOOSING:
            if (vxm_rig_r16(RECORD + 2) == 0xFFFF) {
                next_phase(SETTINGS);
                return 0;
            }
            return t >= 3 && t < 5 ? INPUT_BTN1 : 0;
        case SETTINGS:   // a button-1 press inverts item 0, then the switch is held
            if (vxm_rig_r16(RECORD + 8) != vxm_rig_r16(w_settings) && t > 8) {
                op.edited = vxm_rig_r16(RECORD + 8);
                next_phase(LEAVING);
                return INPUT_SERVICE;
            }
            return t >= 3 && t < 5 ? INPUT_BTN1 : 0;
        case LEAVING:
            if (vxm_rig_r8(w_service_mode) == 0) {
                next_phase(RESTARTED);
                return 0;
            }
            return INPUT_SERVICE;
        case RESTARTED:
            if (t == 200) {
                op.restart_option_low = vxm_rig_r8(w_option_flags);
                op.restart_option_high = vxm_rig_r8(w_options_b + 1);
                op.restart_settings = vxm_rig_r16(w_settings);
                op.stop_frame = op.frame;
            }
            return 0;
    }
    return 0;
}

void operator_poll(void*, uint32_t out[2]) {
    out[0] = choose_inputs();
    out[1] = 0;
}

int32_t operator_frame_end(void*, const FrameDesc*) {
    ++op.frame;
    return op.frame == op.stop_frame || op.frame >= 4000 ? 1 : 0;
}

int32_t run_with_operator(int stop_frame) {
    VxmTestHost host;
    host.fast_forward.assign(4000, {1, 1});
    HostCallbacks callbacks = vxm_test_host_callbacks(&host);
    callbacks.input_poll = operator_poll;
    callbacks.frame_end = operator_frame_end;
    op = Operator{ENTERING, 0, 0, stop_frame, 0, 0, 0, 0};
    vxm_test_frame_hook = nullptr;   // the adapter's own frame service
    vxm_set_start_blob(nullptr, 0);
    const int32_t result = vxm_run(&callbacks, vxm_test_romset_default_path().c_str());
    vxm_host = nullptr;
    for (const auto& l : host.logs) ADD_FAILURE() << l.second;
    return result;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back((uint8_t)c);
        std::fclose(f);
    }
    return bytes;
}

}  // namespace

TEST(ServiceModeRun, SavesAnEditedSettingAndTheRestartReadsItBack) {
    vxm_rig_reset();
    // Empty texts for every message, item 0 of the settings screen on option bit 0.
    vxm_test_rom_poke8(TEXTS, 0x5C);
    for (uint32_t n = 0; n < 256; ++n) {
        vxm_test_rom_poke32(MessageTable + 8 * n, 0);
        vxm_test_rom_poke32(MessageTable + 8 * n + 4, TEXTS);
    }
    for (uint32_t k = 0; k < 10; ++k) {
        vxm_test_rom_poke16(SETTINGS_BIT_TABLE + 2 * k, k);
        vxm_test_rom_poke16(SETTINGS_MARK_TABLE + 2 * k, 0x0100 * k + 8);
    }
    vxm_test_rom_balance();
    vxm_task_body_override(0, idle_body);
    vxm_task_body_override(60, idle_body);
    const std::string dir = vxm_test_tmpdir("service-run");
    const std::string nvram = dir + "/nvram.bin";
    std::remove(nvram.c_str());
    vxm_set_nvram_dir(dir.c_str());

    // The first run: from power-on into service mode and out through a restart.
    ASSERT_EQ(run_with_operator(-1), 0);
    ASSERT_EQ(op.phase, RESTARTED);
    const std::vector<uint8_t> image = read_file(nvram);
    ASSERT_EQ(image.size(), 128u);
    auto word = [&](int k) { return (uint32_t)(image[2 * k] << 8 | image[2 * k + 1]); };
    EXPECT_EQ(word(0), 12u);
    EXPECT_EQ(word(4), op.edited);
    uint32_t sum = 0;
    for (int k = 4; k < 10; ++k) sum += word(k);
    EXPECT_EQ(word(1), sum & 0xFFFF);
    // Item 0 inverted bit 0 of what the EEPROM held before.
    uint8_t defaults[128];
    vxm_eeprom_set_path("");
    vxm_set_nvram_dir((dir + "/none").c_str());
    ASSERT_EQ(vxm_get_start_blob(vxm_test_romset_default_path().c_str(), defaults, sizeof defaults), 128);
    EXPECT_EQ(op.edited, ((uint32_t)(defaults[8] << 8 | defaults[9])) ^ 1u);
    // After the restart the settings load put the new bytes where the game reads them.
    EXPECT_EQ(op.restart_settings, op.edited);
    EXPECT_EQ(op.restart_option_low, op.edited & 0xFF);
    EXPECT_EQ(op.restart_option_high, op.edited >> 8);

    // A fresh run finds them in the file.
    vxm_set_nvram_dir(dir.c_str());
    ASSERT_EQ(run_with_operator(300), 0);
    EXPECT_EQ(vxm_rig_r16(w_settings), word(4));
    EXPECT_EQ(vxm_rig_r8(w_option_flags), word(4) & 0xFF);
    EXPECT_EQ(vxm_rig_r8(w_options_b + 1), word(4) >> 8);

    vxm_nvram_dir[0] = 0;
    vxm_eeprom_set_path("");
    vxm_rig_reset();   // the program image back for the next tests
}
