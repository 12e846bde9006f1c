// The run operation and the frame service against a recording host, on a synthetic
// ROM set, with a reset routine of the tests' own: frame counts, the picture and sound
// handed over, the order of the callbacks, fast-forward, run start and failures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/program_rom.h"
#include "support/romset_builder.h"
#include "support/test_adapter_host.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"

namespace {

constexpr uint32_t kColour = 0x123456;

// The tests' reset routine: paints every colour kColour, so that any rendered picture
// is all kColour whatever the ROM set's tiles hold, then loops in passes of 1000 cycles
// through a check point, as the game's idle loops do.
void loop_reset() {
    for (uint32_t& c : vxm_palette_argb) c = kColour;
    RC_LABEL(0x0052EE);
    RC_CYC(990);
    RC_BRA_BACK(0x0052F2, 0x0052EE);
}

// What the machine looked like when the reset routine was entered.
struct EntryState {
    CpuState cpu;
    uint16_t latch[2];
    int32_t vblank_irq;
    int32_t coin_pulse[2], coin_prev[2];
    uint8_t work_ram0;
    uint8_t eeprom[VXM_EEPROM_IMAGE_SIZE];
};
EntryState entry;

void recording_reset() {
    entry.cpu = vxm_cpu;
    entry.latch[0] = vxm_input_latch[0];
    entry.latch[1] = vxm_input_latch[1];
    entry.vblank_irq = vxm_vblank_irq;
    for (int p = 0; p < 2; ++p) {
        entry.coin_pulse[p] = vxm_coin_pulse[p];
        entry.coin_prev[p] = vxm_coin_prev[p];
    }
    entry.work_ram0 = vxm_work_ram[0];
    vxm_eeprom_export(entry.eeprom);
    loop_reset();
}

void returning_reset() {}
void untraced_call_reset() { vxm_throw_untraced(0x04156F); }
void untraced_dispatch_reset() { vxm_dispatch(0x0052EB); }

class AdapterRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(vxm_test_romset_load_default(), 0);
        romset = vxm_test_romset_default_path();
        vxm_set_nvram_dir(vxm_test_tmpdir("run").c_str());
        vxm_set_start_blob(nullptr, 0);
        saved_reset = vxm_reset_routine;
        vxm_reset_routine = loop_reset;
    }
    void TearDown() override {
        vxm_reset_routine = saved_reset;
        vxm_host = nullptr;  // the table lived on this test's stack
    }
    int32_t run(VxmTestHost& host) {
        callbacks = vxm_test_host_callbacks(&host);
        return vxm_run(&callbacks, romset.c_str());
    }
    std::string romset;
    HostCallbacks callbacks{};
    VxmRoutineFn saved_reset = nullptr;
};

TEST_F(AdapterRun, StopsAtTheFrameWhoseEndReturnsOne) {
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        VxmTestHost host;
        host.stop_at = n;
        EXPECT_EQ(run(host), 0);
        EXPECT_EQ(host.frame_ends, n);
        EXPECT_EQ(host.polls, n - 1);
        EXPECT_TRUE(host.logs.empty());
    }
}

TEST_F(AdapterRun, OnlyTheResultOneStops) {
    for (int32_t other : {0, 2, -1}) {
        SCOPED_TRACE(other);
        VxmTestHost host;
        host.stop_at = 3;
        host.other_result = other;
        EXPECT_EQ(run(host), 0);
        EXPECT_EQ(host.frame_ends, 3);
    }
}

TEST_F(AdapterRun, FramesComeAtTheFirstCheckPointPastEachMark) {
    VxmTestHost host;
    host.stop_at = 3;
    ASSERT_EQ(run(host), 0);
    // Passes of 1000 cycles: the marks 278016, 556032 and 834048 are met at the next
    // multiple of 1000.
    EXPECT_EQ(host.cycles_at_end, (std::vector<uint64_t>{279000, 557000, 835000}));
    // The vertical blank of frame 3 set the status mark 32000 cycles after its mark.
    EXPECT_EQ(vxm_vblank_status_cycle, 834048u + 32000u);
    EXPECT_EQ(vxm_vblank_irq, 1);

    VxmTestHost again;  // a new run starts from cycle 0
    again.stop_at = 1;
    ASSERT_EQ(run(again), 0);
    EXPECT_EQ(again.cycles_at_end, (std::vector<uint64_t>{279000}));
}

TEST_F(AdapterRun, EveryFrameDescribesTheBoardsPicture) {
    VxmTestHost host;
    host.stop_at = 3;
    ASSERT_EQ(run(host), 0);
    ASSERT_EQ(host.frames.size(), 3u);
    for (const FrameDesc& f : host.frames) {
        EXPECT_EQ(f.pixels, vxm_frame_buffer);
        EXPECT_EQ(f.width, 320);
        EXPECT_EQ(f.height, 240);
        EXPECT_EQ(f.pitch, 1280);
        EXPECT_EQ(f.rotation, 270);
        EXPECT_EQ(f.aspect, 0.75);
        EXPECT_DOUBLE_EQ(f.fps, 57.55064456721915);
    }
    EXPECT_EQ(host.first_pixel[0], kColour);
}

TEST_F(AdapterRun, CallbacksComeInTheirOrder) {
    VxmTestHost host;
    host.stop_at = 2;
    ASSERT_EQ(run(host), 0);
    EXPECT_EQ(host.events, (std::vector<std::string>{"ff", "push", "end", "poll", "ff", "pace",
                                                     "ff", "push", "end"}));
}

TEST_F(AdapterRun, PushesOneFrameOfMonoSamplesUnlessFastForwarding) {
    VxmTestHost host;
    host.stop_at = 6;
    // Frames 2 and 4 fast-forward (both answers).
    host.fast_forward = {{0, 0}, {1, 1}, {0, 0}, {1, 1}};
    ASSERT_EQ(run(host), 0);
    std::vector<int> frames;
    for (const VxmTestHost::Push& p : host.pushes) {
        frames.push_back(p.frame);
        EXPECT_TRUE(p.samples == 766 || p.samples == 767) << p.samples;
        EXPECT_EQ(p.channels, 1);
        EXPECT_EQ(p.rate, 44100);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 3, 5, 6}));
    EXPECT_EQ(host.paces, 3);  // frames 1, 3 and 5; frame 6 stopped before pacing
    EXPECT_EQ(host.frame_ends, 6);  // fast-forwarded frames still end and poll
    EXPECT_EQ(host.polls, 5);
}

TEST_F(AdapterRun, FastForwardThenNotInOneFrameOnlyPaces) {
    VxmTestHost host;
    host.stop_at = 2;
    host.fast_forward = {{1, 0}};
    ASSERT_EQ(run(host), 0);
    EXPECT_EQ(host.first_pixel[0], 0u);         // frame 1 not rendered: still the reset's 0
    EXPECT_EQ(host.first_pixel[1], kColour);  // frame 2 rendered
    ASSERT_EQ(host.pushes.size(), 1u);
    EXPECT_EQ(host.pushes[0].frame, 2);
    EXPECT_EQ(host.paces, 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"ff", "end", "poll", "ff", "pace", "ff",
                                                     "push", "end"}));
}

TEST_F(AdapterRun, StartsFromTheRunStartState) {
    // Leave traces of an earlier run everywhere.
    vxm_cpu.sr = 0;
    vxm_cpu.cycles = 12345;
    vxm_cpu.boundary_count = 99;
    vxm_cpu.shadow_top = 7;
    vxm_cpu.unwind_depth = 2;
    vxm_cpu.flag_c = vxm_cpu.flag_x = 1;
    vxm_cpu.d[3] = vxm_cpu.a[2] = 0xDEAD;
    vxm_coin_pulse[0] = 3;
    vxm_coin_prev[1] = 1;
    vxm_input_latch[0] = vxm_input_latch[1] = 0;
    vxm_work_ram[0] = 0x55;
    uint8_t blob[VXM_EEPROM_IMAGE_SIZE];
    for (int i = 0; i < (int)sizeof blob; ++i) blob[i] = (uint8_t)(0xA0 ^ i);
    vxm_set_start_blob(blob, sizeof blob);
    // The stack pointer comes from the long at 68000 address 0 (the loaded set stays
    // loaded: a run of the same path reads nothing again).
    const uint32_t reset_sp = vxm_bus_read32(0);
    vxm_test_rom_poke32(0, 0x0010F800);

    vxm_reset_routine = recording_reset;
    VxmTestHost host;
    const int32_t result = run(host);
    vxm_test_rom_poke32(0, reset_sp);  // other tests share the loaded set
    ASSERT_EQ(result, 0);
    const CpuState& c = entry.cpu;
    EXPECT_EQ(c.sr, 0x27);
    EXPECT_EQ(c.a[7], 0x0010F800u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c.a[i], 0u) << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.d[i], 0u) << i;
    EXPECT_EQ(c.cycles, 0u);
    EXPECT_EQ(c.next_frame_cycle, 278016u);
    EXPECT_EQ(c.cycle_limit, 278016u);
    EXPECT_EQ(c.boundary_count, 0u);
    EXPECT_EQ(c.shadow_top, 0);
    EXPECT_EQ(c.unwind_depth, 0);
    EXPECT_EQ(c.flag_c + c.flag_v + c.flag_z + c.flag_n + c.flag_x, 0);
    EXPECT_EQ(entry.latch[0], 0xFFFF);
    EXPECT_EQ(entry.latch[1], 0xF7FF);
    EXPECT_EQ(entry.vblank_irq, 0);
    EXPECT_EQ(entry.coin_pulse[0] + entry.coin_pulse[1] + entry.coin_prev[0] + entry.coin_prev[1],
              0);
    EXPECT_EQ(entry.work_ram0, 0);  // the board was reset
    EXPECT_EQ(std::memcmp(entry.eeprom, blob, sizeof blob), 0);  // the start data was loaded
}

TEST_F(AdapterRun, FailuresAreLoggedAndReturnMinusOne) {
    struct Case {
        const char* name;
        VxmRoutineFn reset;
        bool missing_romset;
        const char* message;
    };
    const Case cases[] = {
        {"missing ROM set", loop_reset, true, "cannot load the ROM set"},
        {"reset routine returns", returning_reset, false, "the reset routine returned unexpectedly"},
        {"call into untraced code", untraced_call_reset, false,
         "untraced code at 04156f (indirect target missing from the trace)"},
        {"dispatch to an address without a routine", untraced_dispatch_reset, false,
         "untraced code at 0052eb (indirect target missing from the trace)"},
    };
    const std::string missing = vxm_test_tmpdir("missing") + "/no-such-set";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_reset_routine = c.reset;
        VxmTestHost host;
        callbacks = vxm_test_host_callbacks(&host);
        EXPECT_EQ(vxm_run(&callbacks, c.missing_romset ? missing.c_str() : romset.c_str()), -1);
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0].first, FE_LOG_ERROR);
        EXPECT_EQ(host.logs[0].second, c.message);
        EXPECT_EQ(host.frame_ends, 0);
    }
    // Damage only inflating finds: the message names the member, for the player's toast.
    const std::vector<uint8_t> zip = vxm_test_damaged_deflate_zip("u50.bin");
    const std::string damaged = vxm_test_tmpdir("damaged-set") + "/set.zip";
    ASSERT_TRUE(vxm_test_write_file(damaged, zip.data(), zip.size()));
    vxm_reset_routine = loop_reset;
    VxmTestHost host;
    callbacks = vxm_test_host_callbacks(&host);
    testing::internal::CaptureStderr();
    EXPECT_EQ(vxm_run(&callbacks, damaged.c_str()), -1);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(host.logs.size(), 1u);
    EXPECT_EQ(host.logs[0].second, "cannot load the ROM set: u50.bin does not inflate (damaged data)");
}

}  // namespace
