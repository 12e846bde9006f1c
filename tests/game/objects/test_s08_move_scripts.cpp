// Movement scripts frame by frame: durations, the velocity cache, speed and stand
// entries, the freeze, the ground correction, every command and its aliases, the slots
// without a routine, the handlers entered directly, and the cap on entries per frame.
#include <gtest/gtest.h>

#include <string>

#include "fe_adapter.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// The tests write a small movement script into the test ROM, set up a task and its head part with
// start(), and run the script step at 0x059DEA once per frame(). A step reads entries from the
// pointer at task + 18 until one takes time: a direction entry moves the object, a stand entry
// just sets its direction, and speed entries and commands run straight on to the next entry. The
// count at task + 16 and the new-command flag at task + 63 carry state between frames, so
// successive frame() calls depend on each other and start() must come first. The number of
// checkpoints passed shows which way a frame took through the step.
constexpr uint32_t kTask = 0x100002 + 64 * 30;
constexpr uint32_t kHead = 0x104AF6 + 32 * 20;
constexpr uint32_t kScript = 0x0F0000;
constexpr uint32_t kRun = 0x059DEA, kObjMove = 0x05968A;

// Speed s, 64-step direction d: before the octant fix-up dx = 0x100 + d + 0x40 s,
// dy = 0x100 (1/64 pixel).
void build_velocity_tables() {
    // Each speed has its own block of 8-byte pairs, dx then dy. The 64-step directions use every
    // fourth pair, hence 8 * 4 * d, and the values are stored 4 bits higher than the 1/64 pixel
    // result. Speed 1, direction 5 gives dx = 0x100 + 5 + 0x40 = 0x145, the step many tests below
    // expect.
    for (uint32_t s = 0; s < 16; ++s) {
        const uint32_t block = 0x0E0000 + 0x800 * s;
        vxm_test_rom_poke32(0x05AAFA + 4 * s, block);
        for (uint32_t d = 0; d < 64; ++d) {
            vxm_test_rom_poke32(block + 8 * 4 * d, (0x100 + d + 0x40 * s) << 4);
            vxm_test_rom_poke32(block + 8 * 4 * d + 4, 0x100 << 4);
        }
    }
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(0x059740 + 2 * d, 8 * d);
}

// The object as the path start leaves it: script at its first entry, count 0, the
// new-command flag set; speed 1, at (0x4000, 0x3000).
void start(const std::vector<uint8_t>& script) {
    // The reset comes first because the fields and registers set afterwards have to survive it.
    // The flag at task + 63 starts at 1 so that the first direction entry computes its velocity
    // and does not use a cached one.
    vxm_rig_reset();
    build_velocity_tables();
    vxm_test_rom_poke_bytes(kScript, script);
    vxm_rig_w32(kTask + 18, kScript);
    vxm_rig_w16(kTask + 16, 0);
    vxm_rig_w8(kTask + 63, 1);
    vxm_rig_w8(kTask + 2, 0x01);
    vxm_rig_w8(kTask + 13, 0);
    vxm_rig_w16(kHead, 0x8000);
    vxm_rig_w16(kHead + 6, 0x4000);
    vxm_rig_w16(kHead + 8, 0x3000);
    vxm_rig_w8(kHead + 26, 1);
    CPU.a[5] = kTask;
    CPU.a[6] = kHead;
}

struct Frame {
    int result;
    uint32_t checkpoints;
};
// Runs one step and returns its result with the checkpoints passed during it, taken as a
// difference because boundary_count is a running total.
Frame frame() {
    const uint64_t before = CPU.boundary_count;
    const int result = vxm_rig_call(kRun);
    return {result, (uint32_t)(CPU.boundary_count - before)};
}

uint32_t x() { return vxm_rig_r16(kHead + 6); }
uint32_t y() { return vxm_rig_r16(kHead + 8); }

std::vector<std::string> logged;
// Keeps warnings alone, so that the size of the list can be checked without counting messages of
// other levels.
void record_log(void*, int32_t level, const char* text) {
    if (level == FE_LOG_WARNING) logged.emplace_back(text);
}

}  // namespace

TEST(MoveScripts, DurationsAndTheVelocityCache) {
    start({0x10, 0x03, 0x20, 0x00});
    vxm_rig_trace_entries(true);
    // Direction 0x10 is octant 2: x += -dy, y += dx; 0x20 is octant 4: both negated.
    for (int f = 1; f <= 3; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // The pattern tells the two kinds of frame apart: computing a velocity overwrites D2 and
        // D3, while a cached frame leaves them as they were.
        CPU.d[2] = CPU.d[3] = 0xCAFEF00D;
        const Frame r = frame();
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.checkpoints, f == 1 ? 1u : 0u);   // the velocity's fix-up entry on frame 1
        // Direction 0x10 at speed 1 has dx = 0x150 and dy = 0x100 in the tables. Octant 2 swaps
        // them and negates one, so a frame adds -0x100 to x and 0x150 to y.
        EXPECT_EQ(x(), 0x4000u - 0x100 * f);
        EXPECT_EQ(y(), 0x3000u + 0x150 * f);
        // The total stays at 1 over the three frames, since frames 2 and 3 reuse the stored
        // velocity.
        EXPECT_EQ(vxm_rig_entry_calls(kObjMove), 1);
        if (f == 1) {
            EXPECT_EQ(CPU.d[2], 0x0000FF00u);
            EXPECT_EQ(CPU.d[3], 0x00000150u);
        } else {
            EXPECT_EQ(CPU.d[2], 0xCAFEF00Du);   // cached frames leave the deltas alone
            // The cached pair is one long with the y step in the upper word and the x step in the
            // lower: 0x0150 and 0xFF00, which is -0x100.
            EXPECT_EQ(CPU.d[0], 0x0150FF00u);
            EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x10u);
        }
        EXPECT_EQ(vxm_rig_r8(kTask + 16), (uint32_t)f);
        EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript);
        EXPECT_EQ(CPU.a[0], kScript + 2);
        EXPECT_EQ(vxm_rig_r8(kHead + 27), 0x10u);
    }
    for (int f = 4; f <= 7; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const Frame r = frame();
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.checkpoints, f == 4 ? 2u : 0u);   // the finished entry and the fix-up
        // The first entry left x at 0x4000 - 0x300. Direction 0x20 has dx = 0x100 + 0x20 + 0x40 =
        // 0x160, negated in octant 4.
        EXPECT_EQ(x(), 0x4000u - 0x300 - 0x160 * (f - 3));
        EXPECT_EQ(y(), 0x3000u + 0x3F0 - 0x100 * (f - 3));
        EXPECT_EQ(vxm_rig_entry_calls(kObjMove), 2);
        EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + 2);
        // Duration 0 means hold: the count stays 0 and the script pointer stays on this entry
        // however many frames pass.
        EXPECT_EQ(vxm_rig_r8(kTask + 16), 0u);   // a hold entry never counts
        EXPECT_EQ(CPU.a[0], kScript + 4);
    }
}

TEST(MoveScripts, SpeedEntryAndTheNextEntryInOneFrame) {
    start({0xC5, 0x08, 0x05, 0x00});
    const Frame r = frame();
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.checkpoints, 2u + 1);   // speed to step 5, step 5 to 4, the fix-up
    EXPECT_EQ(vxm_rig_r8(kHead + 26), 8u);
    EXPECT_EQ(x(), 0x4000u + 0x100 + 5 + 0x200);
    EXPECT_EQ(y(), 0x3100u);
    EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + 2);
    // Speed changed from outside during the entry: the cache keeps moving as before.
    vxm_rig_w8(kHead + 26, 3);
    ASSERT_EQ(frame().result, 0);
    EXPECT_EQ(x(), 0x4000u + 2 * 0x305);
}

TEST(MoveScripts, StandEntryKeepsTheObjectAndTheNewCommandFlag) {
    // A command, a stand entry of two frames with direction byte 0x45, then a held direction
    // entry. Standing sets bit 0x40 in task + 2, and the next direction entry clears it.
    start({0x84, 0x01, 0x45, 0x02, 0x05, 0x00});
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        CPU.d[2] = 0x11111111;
        CPU.d[3] = 0x22222222;
        const Frame r = frame();
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.checkpoints, f == 1 ? 2u : 0u);   // the command on frame 1
        EXPECT_EQ(vxm_rig_r8(kHead + 27), 0x45u);
        EXPECT_EQ(vxm_rig_r8(kTask + 2), 0x41u);
        // The flag has to outlive the stand entry. If it were cleared here, the direction entry
        // that follows would move with an old cached velocity.
        EXPECT_EQ(vxm_rig_r8(kTask + 63), 1u);
        EXPECT_EQ(CPU.d[2], 0u);
        EXPECT_EQ(CPU.d[3], 0x22220000u);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x45u);
        EXPECT_EQ(x(), 0x4000u);
        EXPECT_EQ(y(), 0x3000u);
    }
    ASSERT_EQ(frame().result, 0);
    EXPECT_EQ(vxm_rig_r8(kTask + 2), 0x01u);
    EXPECT_EQ(vxm_rig_r8(kHead + 27), 0x05u);
    EXPECT_EQ(x(), 0x4145u);   // a fresh velocity: speed 1, direction 5
}

TEST(MoveScripts, FrozenCallsChangeNothingAndTheCountResumes) {
    // One of the entry's two frames runs before the freeze. The three frozen calls do not use up
    // the other, so after the thaw the entry runs once more and the call after that moves to the
    // next entry.
    start({0x10, 0x02, 0x05, 0x00});
    ASSERT_EQ(frame().result, 0);
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w8(kTask + 13, 1);                 // even a ground object stays put
    // A pending scroll of four whole pixels, which would move x if the ground correction ran
    // during the freeze.
    vxm_rig_w16(w_scroll_frac + 4, 0x0105);
    for (int i = 0; i < 3; ++i) {
        CPU.d[2] = CPU.d[3] = 0x12345678;
        const Frame r = frame();
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.checkpoints, 1u);
        EXPECT_EQ(CPU.d[2], 0u);
        EXPECT_EQ(CPU.d[3], 0u);
        EXPECT_EQ(x(), 0x3F00u);
        EXPECT_EQ(y(), 0x3150u);
        EXPECT_EQ(vxm_rig_r8(kTask + 16), 1u);
        EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript);
    }
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w8(kTask + 13, 0);
    ASSERT_EQ(frame().result, 0);
    EXPECT_EQ(vxm_rig_r8(kTask + 16), 2u);
    EXPECT_EQ(x(), 0x3E00u);
    ASSERT_EQ(frame().result, 0);
    EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + 2);
}

TEST(MoveScripts, GroundObjectsFollowLayerOne) {
    struct Case {
        const char* name;
        std::vector<uint8_t> script;
        uint32_t pending, x;
    };
    // The correction takes whole pixels of 0x40 from the pending scroll and rounds down: 0x0105
    // counts as 0x100, 0x003F as 0, and 0xFFC1 (-63) as -0x40, which moves x up by 0x40. A
    // direction entry adds its own step of 0x145 on top.
    const Case cases[] = {
        {"stand entry", {0x45, 0x05}, 0x0105, 0x4000 - 0x100},
        {"stand entry, under a pixel", {0x45, 0x05}, 0x003F, 0x4000},
        {"direction entry", {0x05, 0x05}, 0x0105, 0x4000 - 0x100 + 0x145},
        {"negative pending", {0x45, 0x05}, 0xFFC1, 0x4000 + 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.script);
        vxm_rig_w8(kTask + 13, 0x01);
        vxm_rig_w16(w_scroll_frac + 4, c.pending);
        ASSERT_EQ(frame().result, 0);
        EXPECT_EQ(x(), c.x);
    }
}

TEST(MoveScripts, CommandsAndTheirAliases) {
    struct Case {
        const char* name;
        std::vector<uint8_t> command;   // followed by the direction entry 0x05 0x00
        uint32_t address, size, value;  // a byte (size 1) or word (2) the command writes; 0 none
    };
    // For the packed commands the first operand is the byte offset of the target. Of the two words
    // that follow, the middle two hex digits of each are joined: 0x1234 and 0x5678 give 0x23 and
    // 0x67, so 0x2367; 0xABCD and 0xEF01 give 0xBCF0.
    const Case cases[] = {
        {"0x80 0x00 continues", {0x80, 0x00}, 0, 0, 0},
        {"0x88 0x00 as 0x80", {0x88, 0x00}, 0, 0, 0},
        {"0x81 timer low byte", {0x81, 0x77}, kHead + 31, 1, 0x77},
        {"0x8B as 0x81", {0x8B, 0x66}, kHead + 31, 1, 0x66},
        {"0x82 0x01 clears the flip", {0x82, 0x01}, kHead, 1, 0x80},
        {"0x82 0x00 sets it", {0x82, 0x00}, kHead, 1, 0xA0},
        {"0x82 0x02 sets it", {0x82, 0x02}, kHead, 1, 0xA0},
        {"0x8D 0x01 as 0x82", {0x8D, 0x01}, kHead, 1, 0x80},
        {"0x83", {0x83}, 0, 0, 0},
        {"0x93 as 0x83", {0x93}, 0, 0, 0},
        {"0x87", {0x87}, 0, 0, 0},
        {"0x84 task byte 36", {0x84, 0x99}, kTask + 36, 1, 0x99},
        {"0xA4 as 0x84", {0xA4, 0x98}, kTask + 36, 1, 0x98},
        {"0x85 packed task word", {0x85, 0x30, 0x12, 0x34, 0x56, 0x78}, kTask + 0x30, 2, 0x2367},
        {"0x86 packed part word", {0x86, 0x10, 0xAB, 0xCD, 0xEF, 0x01}, kHead + 0x10, 2, 0xBCF0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> script = c.command;
        script.push_back(0x05);
        script.push_back(0x00);
        start(script);
        vxm_rig_w8(kHead, 0xA0);      // flip bit set; 0x82 0x01 clears it
        vxm_rig_w8(kHead + 31, 0);
        vxm_rig_w16(kHead + 0x10, 0);
        vxm_rig_w8(kTask + 36, 0);
        vxm_rig_w16(kTask + 0x30, 0);
        // The two commands that set the flip bit need it clear beforehand, or the check would pass
        // without any write.
        if (c.command == std::vector<uint8_t>{0x82, 0x00} || c.command == std::vector<uint8_t>{0x82, 0x02})
            vxm_rig_w8(kHead, 0x80);
        const Frame r = frame();
        ASSERT_EQ(r.result, 0);
        EXPECT_EQ(r.checkpoints, 2u + 1);   // the command's two, the velocity's fix-up
        // The pointer rests on the direction entry after the command, so this also checks how many
        // operand bytes the command consumed.
        EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + (uint32_t)c.command.size());
        EXPECT_EQ(vxm_rig_r8(kHead + 27), 0x05u);
        EXPECT_EQ(x(), 0x4145u);
        if (c.size == 1) {
            EXPECT_EQ(vxm_rig_r8(c.address), c.value);
        }
        if (c.size == 2) {
            EXPECT_EQ(vxm_rig_r16(c.address), c.value);
        }
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(MoveScripts, JumpBackToTheEntryBefore) {
    // The jump goes back by twice its operand, counted from the entry after it: kScript + 4 - 2 *
    // 2 = kScript. An operand of 0 therefore just continues.
    start({0x05, 0x01, 0x80, 0x02});
    ASSERT_EQ(frame().result, 0);
    EXPECT_EQ(x(), 0x4145u);
    // Frame 2: the entry is done, 0x80 0x02 jumps back onto it and it starts afresh.
    vxm_rig_trace_entries(true);
    const Frame r = frame();
    ASSERT_EQ(r.result, 0);
    // One checkpoint for the finished entry, two for the jump command and one for the velocity
    // fix-up.
    EXPECT_EQ(r.checkpoints, 1u + 2 + 1);
    EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript);
    EXPECT_EQ(vxm_rig_r8(kTask + 16), 1u);
    EXPECT_EQ(vxm_rig_entry_calls(kObjMove), 1);
    EXPECT_EQ(x(), 0x4145u + 0x145);
}

TEST(MoveScripts, SlotsWithoutARoutineStopAsUntraced) {
    struct Case {
        uint8_t command;
        uint32_t target;
    };
    // The low four bits of a command choose a slot of 4 bytes from 0x059E92: 0x89 gives 0x059E92 +
    // 4 * 9 = 0x059EB6, and 0xB9 lands on the same slot.
    for (const Case c : {Case{0x89, 0x059EB6}, Case{0x8A, 0x059EBA}, Case{0x8C, 0x059EC2},
                         Case{0x8E, 0x059ECA}, Case{0x8F, 0x059ECE}, Case{0xB9, 0x059EB6}}) {
        SCOPED_TRACE(c.command);
        start({c.command, 0x05, 0x00});
        EXPECT_EQ(vxm_rig_call(kRun), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.target);
    }
    // A handler called directly afterwards still runs the rest of the step itself.
    start({0x81, 0x77, 0x05, 0x00});
    // A0 must point just past the command byte, where the step leaves it before it enters a
    // handler.
    CPU.a[0] = kScript + 1;
    ASSERT_EQ(vxm_rig_call(0x059EBE), 0);
    EXPECT_EQ(vxm_rig_r8(kHead + 31), 0x77u);
    EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + 2);
    EXPECT_EQ(x(), 0x4145u);
}

TEST(MoveScripts, HandlersEnteredDirectlyFinishTheStep) {
    // Every slot PC and handler PC, with A0 at the command's operand.
    struct Case {
        uint32_t entry;
        std::vector<uint8_t> command;
    };
    // Cases come as pairs, the command's slot first and then the place its handler starts. For
    // 0x80 to 0x82 the second address is itself a slot, the one of 0x88, 0x8B or 0x8D.
    const Case cases[] = {
        {0x059E92, {0x80, 0x00}}, {0x059EB2, {0x80, 0x00}}, {0x059E96, {0x81, 0x01}},
        {0x059EBE, {0x81, 0x01}}, {0x059E9A, {0x82, 0x01}}, {0x059EC6, {0x82, 0x01}},
        {0x059E9E, {0x83}},       {0x059EDC, {0x83}},       {0x059EA2, {0x84, 0x01}},
        {0x059EE0, {0x84, 0x01}}, {0x059EA6, {0x85, 0, 0, 0, 0, 0}}, {0x059EE8, {0x85, 0, 0, 0, 0, 0}},
        {0x059EAA, {0x86, 0, 0, 0, 0, 0}}, {0x059F06, {0x86, 0, 0, 0, 0, 0}},
        {0x059EAE, {0x87}},       {0x059F24, {0x87}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::vector<uint8_t> script = c.command;
        script.push_back(0x05);
        script.push_back(0x00);
        start(script);
        CPU.a[0] = kScript + 1;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript + (uint32_t)c.command.size());
        EXPECT_EQ(x(), 0x4145u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(MoveScripts, LoopWithoutAnEntryThatTakesTimeIsCapped) {
    start({0x80, 0x01});   // jumps back onto itself
    const HostCallbacks host = {1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, record_log};
    // The callbacks live on this test's stack, so the pointer is cleared right after the frame and
    // before the first ASSERT, which could leave the test early and keep a dangling pointer for
    // later ones.
    vxm_host = &host;
    logged.clear();
    CPU.d[2] = 0x11111111;
    CPU.d[3] = 0x22222222;
    vxm_rig_trace_entries(true);
    const Frame r = frame();
    vxm_host = nullptr;
    ASSERT_EQ(r.result, 0);
    // Each of the 1024 passes costs a command's two checkpoints. The step then ends normally with
    // result 0 and without movement, so the script stays on the same entry.
    EXPECT_EQ(r.checkpoints, 2u * 1024);
    EXPECT_EQ(vxm_rig_entry_calls(0x059E92), 1024);
    EXPECT_EQ(CPU.d[2], 0u);
    EXPECT_EQ(CPU.d[3], 0x22220000u);
    EXPECT_EQ(vxm_rig_r32(kTask + 18), kScript);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    // The cap is reported once per frame and not once per pass, and the text must contain the
    // script's address.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("0f0000"), std::string::npos) << logged[0];
}
