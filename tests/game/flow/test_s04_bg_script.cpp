// The background-script readers of the stage controller's frame: which records of a
// script run in a frame, in what order and with which reader number, the run-now request
// of reader 1, opcodes beyond the command table, the check points of the loops and a
// frame that runs many commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "support/test_adapter_host.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kScript0 = 0x0E0000, kScript1 = 0x0E8000;
constexpr uint32_t kControllerRecord = 0x100042;
constexpr uint32_t kNop1 = 1 << 2;   // opcode 1: only advances

struct Rec {
    uint16_t trigger, opcode_word;
};

// A script in ROM from `base`: the first trigger, then 8-byte records; a last record with
// trigger 0xFFFF follows them. The reader at `reader` is loaded on its first record.
void load_script(uint32_t base, uint32_t reader, const std::vector<Rec>& recs) {
    vxm_test_rom_poke16(base, recs.empty() ? 0xFFFF : recs[0].trigger);
    for (size_t i = 0; i <= recs.size(); ++i) {
        const uint32_t at = base + 2 + 8 * (uint32_t)i;
        vxm_test_rom_poke16(at, i < recs.size() ? recs[i].opcode_word : kNop1);
        vxm_test_rom_poke32(at + 2, 0);
        vxm_test_rom_poke16(at + 6, i + 1 < recs.size() ? recs[i + 1].trigger : 0xFFFF);
    }
    vxm_rig_w16(reader, recs.empty() ? 0xFFFF : recs[0].trigger);
    vxm_rig_w32(reader + 2, base + 2);
    vxm_rig_w32(reader + 6, base + 10);
}

uint32_t record_at(uint32_t base, int i) { return base + 2 + 8 * (uint32_t)i; }

// One frame of the readers: a call of reader 0's loop head.
int frame(uint32_t d7) {
    CPU.d[7] = d7;
    CPU.a[4] = w_bg_reader0;
    CPU.a[5] = kControllerRecord;
    CPU.a[6] = w_bg_flags;
    return vxm_rig_call(0x0032EC);
}

// The commands that ran, by (reader number, record address), from the rig's entry trace.
std::vector<std::pair<uint32_t, uint32_t>> commands_run() {
    std::vector<std::pair<uint32_t, uint32_t>> v;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address >= BgCommandTable && e.address < BgCommandTable + 96) v.push_back({e.d[1], e.a[0]});
    return v;
}

}  // namespace

TEST(BgReaders, RunTheDueRecordsInScriptOrderSkipThosePassedAndWaitAtTheFirstLater) {
    constexpr uint16_t T = 0x0140;
    struct Case {
        const char* what;
        std::vector<uint16_t> triggers0, triggers1;
        std::vector<int> run0, run1;   // records that run
        int current0, current1;        // each reader's current record afterwards
    };
    const Case cases[] = {
        {"two due, a third later", {T, T, T + 1}, {T, T + 1}, {0, 1}, {0}, 2, 1},
        {"one passed is skipped, the next compared", {T - 1, T, T, T + 1}, {T - 1, T - 2, T}, {1, 2}, {2}, 3, 3},
        {"nothing due yet", {T + 1}, {T + 7, T}, {}, {}, 0, 0},
        {"every record passed", {0, 1, T - 1}, {}, {}, {}, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        vxm_rig_reset();
        std::vector<Rec> s0, s1;
        for (uint16_t t : k.triggers0) s0.push_back({t, kNop1});
        for (uint16_t t : k.triggers1) s1.push_back({t, kNop1});
        load_script(kScript0, w_bg_reader0, s0);
        load_script(kScript1, w_bg_reader1, s1);
        vxm_rig_w16(w_bg_counter, T + 1);   // the readers compare with D7, not the counter
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(T), 0);

        std::vector<std::pair<uint32_t, uint32_t>> want;
        for (int i : k.run0) want.push_back({0, record_at(kScript0, i)});
        for (int i : k.run1) want.push_back({1, record_at(kScript1, i)});
        EXPECT_EQ(commands_run(), want);
        const uint16_t after0 = k.current0 < (int)k.triggers0.size() ? k.triggers0[(size_t)k.current0] : 0xFFFF;
        const uint16_t after1 = k.current1 < (int)k.triggers1.size() ? k.triggers1[(size_t)k.current1] : 0xFFFF;
        EXPECT_EQ(vxm_rig_r16(w_bg_reader0), after0);
        EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 2), record_at(kScript0, k.current0));
        EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 6), record_at(kScript0, k.current0 + 1));
        EXPECT_EQ(vxm_rig_r16(w_bg_reader1), after1);
        EXPECT_EQ(vxm_rig_r32(w_bg_reader1 + 2), record_at(kScript1, k.current1));
        EXPECT_EQ(CPU.d[7], (uint32_t)T);
        EXPECT_EQ(CPU.a[4], (uint32_t)w_bg_reader1);
        EXPECT_EQ(CPU.a[5], kControllerRecord);
        EXPECT_EQ(CPU.a[6], (uint32_t)w_bg_flags);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

TEST(BgReaders, ReaderOnesRunNowRequestRunsItsCurrentRecordOnce) {
    constexpr uint16_t T = 0x0200;
    vxm_rig_reset();
    load_script(kScript0, w_bg_reader0, {{T + 3, kNop1}});
    load_script(kScript1, w_bg_reader1, {{0x7000, kNop1}, {T, kNop1}, {T - 1, kNop1}, {T + 1, kNop1}});
    vxm_rig_w8(w_bg_flags, 0xA7);   // bit 1 set; bit 0 is tested before reader 0's loop head
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(T), 0);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {{1, record_at(kScript1, 0)},
                                                             {1, record_at(kScript1, 1)}};
    EXPECT_EQ(commands_run(), want);
    EXPECT_EQ(vxm_rig_r8(w_bg_flags), 0xA5u);
    EXPECT_EQ(vxm_rig_r32(w_bg_reader1 + 2), record_at(kScript1, 3));

    // The request is spent: the next frame waits for the trigger again.
    load_script(kScript1, w_bg_reader1, {{0x7000, kNop1}});
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(T), 0);
    EXPECT_TRUE(commands_run().empty());
}

TEST(BgReaders, OpcodesBeyondTheTableOnlyAdvance) {
    constexpr uint16_t T = 0x0033;
    for (uint32_t opcode = 24; opcode < 32; ++opcode) {
        SCOPED_TRACE(opcode);
        vxm_rig_reset();
        // The bits outside 2-6 of the opcode word are not read.
        load_script(kScript0, w_bg_reader0, {{T, (uint16_t)(0xFF83u | (opcode << 2))},
                                             {T, 0x8003 | kNop1}, {T + 1, kNop1}});
        load_script(kScript1, w_bg_reader1, {{T, (uint16_t)(opcode << 2)}, {T + 2, kNop1}});
        vxm_rig_trace_entries(true);
        ASSERT_EQ(frame(T), 0);
        const std::vector<std::pair<uint32_t, uint32_t>> want = {{0, record_at(kScript0, 1)}};
        EXPECT_EQ(commands_run(), want);
        EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 2), record_at(kScript0, 2));
        EXPECT_EQ(vxm_rig_r32(w_bg_reader1 + 2), record_at(kScript1, 1));
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

TEST(BgReaders, CheckPointsOfTheLoopsAndOfReaderOnesRunPath) {
    constexpr uint16_t T = 0x0090;
    vxm_rig_reset();
    load_script(kScript0, w_bg_reader0, {{T - 1, kNop1}, {T, 9 << 2}, {T + 1, kNop1}});
    load_script(kScript1, w_bg_reader1, {{T - 1, kNop1}, {T, kNop1}, {T + 5, kNop1}});
    vxm_rig_trace_check_points();
    ASSERT_EQ(frame(T), 0);
    // Reader 0: a skip, a run of opcode 9 (its branch back to the advance is one too);
    // reader 1: a skip, a run through its BRA.W, opcode 1's branch.
    const std::vector<uint32_t> want = {0x0032F8, 0x0032F0, 0x003724, 0x00348E, 0x003486, 0x00347E, 0x00372C};
    EXPECT_EQ(vxm_rig_check_points(), want);
}

TEST(BgReaders, AFrameOfManyCommandsReturnsToItsCallerOnce) {
    constexpr uint16_t T = 0x0400;
    constexpr int kMany = 300;
    vxm_rig_reset();
    std::vector<Rec> many;
    const uint32_t nops[] = {1, 2, 9, 10, 11, 12, 13, 14, 16, 18};
    for (int i = 0; i < kMany; ++i) many.push_back({T, (uint16_t)(nops[i % 10] << 2)});
    many.push_back({T + 1, kNop1});
    load_script(kScript0, w_bg_reader0, many);
    load_script(kScript1, w_bg_reader1, many);
    VxmTestHost host;
    const HostCallbacks callbacks = vxm_test_host_callbacks(&host);
    vxm_host = &callbacks;
    vxm_rig_trace_entries(true);
    const int code = frame(T);
    vxm_host = nullptr;
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(host.logs.empty());
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);
    EXPECT_EQ(CPU.unwind_depth, 0);
    EXPECT_EQ(commands_run().size(), 2u * kMany);
    // Each command's return entered its reader's loop head through the dispatcher.
    EXPECT_EQ(vxm_rig_entry_calls(0x0032EC), 1 + kMany);
    EXPECT_EQ(vxm_rig_entry_calls(0x003482), kMany);
    EXPECT_EQ(vxm_rig_r32(w_bg_reader0 + 2), record_at(kScript0, kMany));
    EXPECT_EQ(vxm_rig_r32(w_bg_reader1 + 2), record_at(kScript1, kMany));
}

namespace {
std::vector<uintptr_t> command_depths;
void depth_probe() {
    command_depths.push_back((uintptr_t)__builtin_frame_address(0));
    rc_bgcmd_entry1();
}
void stopping_probe() { vxm_throw_untraced(0x003290); }
}  // namespace

TEST(BgReaders, CommandsRunAtOneNativeDepthHoweverManyAFrameRuns) {
    constexpr uint16_t T = 0x0010;
    vxm_rig_reset();
    std::vector<Rec> many(200, Rec{T, kNop1});
    many.push_back({T + 1, kNop1});
    load_script(kScript0, w_bg_reader0, many);
    load_script(kScript1, w_bg_reader1, many);
    command_depths.clear();
    vxm_test_override(0x003290, depth_probe);
    ASSERT_EQ(frame(T), 0);
    ASSERT_EQ(command_depths.size(), 400u);
    for (size_t i = 1; i < 200; ++i) EXPECT_EQ(command_depths[i], command_depths[0]) << i;
    for (size_t i = 201; i < 400; ++i) EXPECT_EQ(command_depths[i], command_depths[200]) << i;
}

TEST(BgReaders, AFrameLeftInsideACommandLeavesTheNextFrameWhole) {
    constexpr uint16_t T = 0x0010;
    vxm_rig_reset();
    load_script(kScript0, w_bg_reader0, {{T, kNop1}, {T, kNop1}, {T + 1, kNop1}});
    load_script(kScript1, w_bg_reader1, {{T, kNop1}, {T + 1, kNop1}});
    vxm_test_override(0x003290, stopping_probe);
    ASSERT_EQ(frame(T), VXM_STOP_UNTRACED);
    // The next call at the same stack level, as a caller that goes on after a stop makes it.
    vxm_test_override_clear();
    CPU.a[7] = 0x110000;
    CPU.shadow_top = 0;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(frame(T), 0);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0, record_at(kScript0, 0)}, {0, record_at(kScript0, 1)}, {1, record_at(kScript1, 0)}};
    EXPECT_EQ(commands_run(), want);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
