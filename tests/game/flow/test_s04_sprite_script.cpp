// The closing sprite-script sequence, run with the real frame end and interrupt: its
// frames by script, the two halves it draws, the speed commands, the stand table with
// its forced counter, and what it leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kSequence = 0x002358;
constexpr uint32_t kScript = 0x00256E, kFrames = 0x0025E0;
constexpr uint32_t kCell = 0x104AF6;
constexpr uint32_t kFrameSync = 0x05718E, kSpriteAdd = 0x05A7DC, kVelocity = 0x0596C4, kFade08 = 0x048F58;
constexpr uint32_t kCaller = 0x100F02;

// Interrupts on, the real handler behind the frame ends.
void arrange(const std::vector<uint8_t>& script) {
    vxm_rig_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    CPU.sr = 0x20;
    vxm_test_rom_poke_bytes(kScript, script);
    vxm_test_rom_poke32(0x002354, 0x00010000);   // the fade's range: block 0 of group 0
    // Frame table entry i: timer 0, upper-half code 0x1000 + i.
    for (uint32_t i = 0; i < 17; ++i) vxm_test_rom_poke32(kFrames + 4 * i, 0x1000 + i);
    // Speed 3, 64-step direction 0: dx 0x40, dy 0x20 (the second motion, direction 32,
    // gives the same pair negated). Only speed 3 is set up.
    vxm_test_rom_poke32(0x05AAFA + 4 * 3, 0x0E1000);
    vxm_test_rom_poke32(0x0E1000, 0x40 << 4);
    vxm_test_rom_poke32(0x0E1004, 0x20 << 4);
    CPU.a[5] = kCaller;
}

int run() {
    vxm_rig_trace_entries(true);
    const int code = vxm_rig_call(kSequence);
    if (code != 0) {
        ADD_FAILURE() << std::hex << "stopped at " << vxm_untraced_target << " from " << CPU.jump_pc;
    }
    return code;
}

struct Half {
    uint32_t attr, code, x, y, size;
    bool operator==(const Half&) const = default;
};
void PrintTo(const Half& h, std::ostream* os) {
    *os << std::hex << "{" << h.attr << " " << h.code << " " << h.x << " " << h.y << " " << h.size << "}";
}
std::vector<Half> halves() {
    std::vector<Half> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == kSpriteAdd)
            out.push_back({e.d[1] & 0xFFFF, e.d[2] & 0xFFFF, e.d[3] & 0xFFFF, e.d[4] & 0xFFFF, e.d[5] & 0xFFFF});
    return out;
}
std::vector<uint32_t> velocity_inputs() {
    std::vector<uint32_t> out;
    for (const VxmRigCall& e : vxm_rig_entry_log())
        if (e.address == kVelocity) out.push_back((e.d[0] & 0xFFFF) << 16 | (e.d[1] & 0xFFFF));
    return out;
}

}  // namespace

TEST(SpriteScript, FramesAreTheDurationsPlusTheEndWaitAndTheLastFrame) {
    struct Case {
        const char* what;
        std::vector<uint8_t> script;
        int frames, sprites;
        std::vector<uint32_t> velocity;   // speed << 16 | direction, per call
        int fades;
    };
    const Case cases[] = {
        {"an end pair first", {0x00, 0x00}, 65, 0, {}, 0},
        {"speed, move, stand", {0x80, 3, 0x00, 2, 0x40, 3, 0x00, 0x00}, 70, 10,
         {0x030000, 0x030020, 0x030000, 0x030020}, 0},
        {"a move before any speed", {0x05, 1, 0x10, 0x00}, 66, 2, {0x070005, 0x090025}, 0},
        {"speeds in a row, 24 fades", {0x80, 24, 0x81, 6, 0x3F, 1, 0x7F, 0}, 66, 2, {0x06003F, 0x06001F}, 1},
        {"a speed after the moves", {0x20, 2, 0xFF, 24, 0x00, 0x00}, 67, 4,
         {0x070020, 0x090000, 0x070020, 0x090000}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.script);
        vxm_rig_w8(kCell + 20, 7);            // the cell's old speeds
        vxm_rig_w8(kCell + 22, 9);
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kFrameSync), c.frames);
        const std::vector<Half> h = halves();
        EXPECT_EQ((int)h.size(), c.sprites);
        for (const Half& one : h) {
            EXPECT_EQ(one.attr, 0x0E30u);
            EXPECT_EQ(one.size, 0x0205u);
        }
        EXPECT_EQ(velocity_inputs(), c.velocity);
        EXPECT_EQ(vxm_rig_entry_calls(kFade08), c.fades);
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == kFade08) {
                EXPECT_EQ(e.a[0], 0x002352u);
            }
        // The busy-wait of each script frame, of the 64 end frames and of the last one.
        std::vector<uint32_t> waits(c.frames - 65, 0x0024FA);
        waits.insert(waits.end(), 64, 0x00251A);
        waits.push_back(0x00254A);
        EXPECT_EQ(vxm_rig_returns_of(0x002624), waits);
    }
}

TEST(SpriteScript, AMoveShiftsBothHalvesAndTheLowerAgainstTheUpper) {
    arrange({0x80, 3, 0x00, 2, 0x40, 1, 0x00, 0x00});
    ASSERT_EQ(run(), 0);
    // x 0x3000, upper y 0xF600, lower y 0x4600; dx 0x40, dy 0x20 a move frame. The stand
    // frame loads the entry at offset 64 (code 0x1010) first.
    const std::vector<Half> want = {
        {0x0E30, 0x04EB, 0x2C40, 0xEC20, 0x0205}, {0x0E30, 0x058B, 0x2C40, 0x3BE0, 0x0205},
        {0x0E30, 0x04EB, 0x2C80, 0xEC40, 0x0205}, {0x0E30, 0x058B, 0x2C80, 0x3BC0, 0x0205},
        {0x0E30, 0x1010, 0x2C80, 0xEC40, 0x0205}, {0x0E30, 0x10B0, 0x2C80, 0x3BC0, 0x0205},
    };
    EXPECT_EQ(halves(), want);
}

TEST(SpriteScript, TheStandTableHoldsEachEntryItsTimerPlusOneFrames) {
    arrange({0x40, 5, 0x00, 0x00});
    vxm_test_rom_poke32(kFrames + 64, 0x00021010);   // entry 16: three frames
    ASSERT_EQ(run(), 0);
    std::vector<uint32_t> upper;
    const std::vector<Half> h = halves();
    for (size_t k = 0; k < h.size(); k += 2) {
        upper.push_back(h[k].code);
        EXPECT_EQ(h[k + 1].code, h[k].code + 0xA0);
    }
    EXPECT_EQ(upper, (std::vector<uint32_t>{0x1010, 0x1010, 0x1010, 0x100F, 0x100E}));
}

TEST(SpriteScript, AStandOutlastingTheTableRunsOnFromSixtyThree) {
    struct Case {
        uint8_t duration;
        int script_frames;
    };
    // The 17th stand frame loads offset 0 and forces the counter to 63: a duration of 64
    // ends one frame later, 255 takes 192 more frames; 17 and below end before it.
    // A duration the forced counter has passed runs on until the counter wraps to it.
    const Case cases[] = {{255, 17 + 192}, {64, 18}, {63, 17}, {16, 16}, {17, 17 + 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.duration);
        arrange({0x40, c.duration, 0x00, 0x00});
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kFrameSync), c.script_frames + 65);
        const std::vector<Half> h = halves();
        ASSERT_EQ((int)h.size(), 2 * c.script_frames);
        EXPECT_EQ(h[0].code, 0x1010u);
        if (c.script_frames >= 17) {
            EXPECT_EQ(h[32].code, 0x1000u);
        }
    }
}

TEST(SpriteScript, LeavesTheCellFreeAndTheDisplayHeld) {
    arrange({0x80, 24, 0x00, 3, 0x00, 0x00});
    for (uint32_t a = kCell; a < kCell + 32; a += 4) vxm_rig_w32(a, 0xA5A5A5A5);
    vxm_rig_w16(w_flow_flags, 0x0480);
    vxm_rig_w16(w_status_display, 1);
    vxm_rig_w16(w_status_sprites_hold, 0);
    vxm_rig_w16(w_pulse_off, 0);
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(CPU.a[5], kCaller);
    for (uint32_t a = kCell; a < kCell + 32; a += 4) EXPECT_EQ(vxm_rig_r32(a), 0u) << std::hex << a;
    EXPECT_EQ(vxm_rig_r32(w_fade), 0u);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
    EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
    EXPECT_EQ(vxm_rig_r16(w_pulse_off), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0080u);
    EXPECT_EQ(vxm_rig_entry_calls(0x05882A), 1);          // the text columns 3-4 last
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
