// Control input: the readers on live bytes and on demo scripts, the generated controls
// of the type selection over the frame counter's phases, and the raw copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kReadP1 = 0x05729C, kReadP2 = 0x0572B6;
constexpr uint32_t kAuto = 0x05735E, kUpdateBoth = 0x0573C2;
constexpr uint32_t kLive1 = w_input0 + 1, kLive2 = w_input1 + 1;
constexpr uint32_t kScript1 = 0x070000, kScript2 = 0x070100;   // synthetic ROM scripts

struct Player {
    uint32_t entry, level, live, ptr, count;
};
const Player players[] = {
    {kReadP1, w_p1_controls, kLive1, w_demo_ptr1, w_demo_count1},
    {kReadP2, w_p2_controls, kLive2, w_demo_ptr2, w_demo_count2},
};

void attract(bool on) { vxm_rig_w16(w_flow_flags, on ? 0x0180 : 0x0100); }

// A script as the demo start leaves it: pointer at the script, count 0. The pair at the
// pointer itself is a trap: it is never played.
void load_script(const Player& p, uint32_t at, const std::vector<uint8_t>& pairs) {
    vxm_test_rom_poke_bytes(at, {1, 0x80});
    vxm_test_rom_poke_bytes(at + 2, pairs);
    vxm_rig_w32(p.ptr, at);
    vxm_rig_w8(p.count, 0);
}

}  // namespace

// Live path: 48 for the four address loads, the player-1 reader's branch 10, the mode test
// 20 + 10, the read 8, the update 40 and the return 16.
TEST(InputRead, LiveBytesGiveNewlyPressedOncePerPress) {
    struct Step {
        uint32_t live, level, pressed;
    };
    const Step steps[] = {
        {0x11, 0x11, 0x11}, {0x11, 0x11, 0x00}, {0x13, 0x13, 0x02}, {0x02, 0x02, 0x00},
        {0x00, 0x00, 0x00}, {0x10, 0x10, 0x10}, {0xFF, 0xFF, 0xEF},   // 0xFF: no end marker here
    };
    for (const Player& p : players) {
        SCOPED_TRACE(p.entry);
        vxm_rig_reset();
        attract(false);
        load_script(p, kScript1, {1, 0x44});
        vxm_rig_w8(p.entry == kReadP1 ? kLive2 : kLive1, 0x7F);   // the other player's byte
        for (const Step& s : steps) {
            vxm_rig_w8(p.live, s.live);
            CPU.cycles = 0;
            CPU.d[0] = 0x12345600;
            CPU.a[1] = 0x0A0A0A0A;
            ASSERT_EQ(vxm_rig_call(p.entry), 0);
            EXPECT_EQ(vxm_rig_r8(p.level), s.level);
            EXPECT_EQ(vxm_rig_r8(p.level + 1), s.pressed);
            EXPECT_EQ(CPU.d[0] & 0xFFFF0000, 0x12340000u);
            EXPECT_EQ(CPU.a[0], p.level + 1);
            EXPECT_EQ(CPU.a[1], 0x0A0A0A0Au);
            EXPECT_EQ(CPU.a[2], p.ptr);
            EXPECT_EQ(CPU.a[3], p.count);
            EXPECT_EQ(CPU.a[4], p.live);
            EXPECT_EQ(CPU.cycles, (p.entry == kReadP1 ? 152u : 142u));
        }
        EXPECT_EQ(vxm_rig_r32(p.ptr), kScript1);   // the script did not move
        EXPECT_EQ(vxm_rig_r8(p.count), 0u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0100u);
        const uint32_t other = p.entry == kReadP1 ? w_p2_controls : w_p1_controls;
        EXPECT_EQ(vxm_rig_r16(other), 0u);
    }
}

// Counts 1, 2 and 0 play 1, 2 and 256 frames; the end marker keeps the last bytes and
// raises the demo-over bits on every call; the pointer moves past the marker when its
// count runs out.
TEST(InputRead, DemoScriptPlaysEachEntryForItsCount) {
    struct Run {
        uint32_t value;
        int frames;
    };
    const Run runs[] = {{0x01, 1}, {0x02, 2}, {0x04, 256}, {0x88, 1}};
    for (const Player& p : players) {
        SCOPED_TRACE(p.entry);
        vxm_rig_reset();
        attract(true);
        load_script(p, kScript1, {1, 0x01, 2, 0x02, 0, 0x04, 1, 0x88, 3, 0xFF, 1, 0x40});
        vxm_rig_w8(p.live, 0x30);   // the live byte plays no part
        uint32_t previous = 0;
        int call = 0;
        for (const Run& r : runs) {
            for (int f = 0; f < r.frames; ++f, ++call) {
                ASSERT_EQ(vxm_rig_call(p.entry), 0);
                SCOPED_TRACE("call " + std::to_string(call));
                ASSERT_EQ(vxm_rig_r8(p.level), r.value);
                ASSERT_EQ(vxm_rig_r8(p.level + 1), f == 0 ? r.value & ~previous : 0u);
            }
            previous = r.value;
        }
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0180u);
        EXPECT_EQ(CPU.a[1], kScript1 + 8);   // the entry last played

        // Three calls on the marker (count 3): bytes kept, the bits raised each time.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("marker call " + std::to_string(i));
            attract(true);
            ASSERT_EQ(vxm_rig_call(p.entry), 0);
            EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x01E0u);
            EXPECT_EQ(vxm_rig_r8(p.level), 0x88u);
            EXPECT_EQ(vxm_rig_r8(p.level + 1), 0x88u);   // as the last entry left it
            EXPECT_EQ(vxm_rig_r32(p.ptr), kScript1 + 10);
            EXPECT_EQ(vxm_rig_r8(p.count), 2u - i);
            EXPECT_EQ(CPU.a[0], p.level + 1);
        }
        attract(true);
        ASSERT_EQ(vxm_rig_call(p.entry), 0);   // past the marker
        EXPECT_EQ(vxm_rig_r8(p.level), 0x40u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0180u);
    }
}

TEST(InputRead, DemoCostsPerPath) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint8_t count;          // stored count before the call
        uint8_t value;          // value of the pair played
        uint64_t cycles;
    };
    // Player 1: 48 + 10 to reach the body, 20 + 8 for the mode test, 12 + 8 to load the
    // pointer and count; a run-out count 8 + 28 to step, a running one 10; 4 + 8 for the
    // count, 12 + 8 for the value; the update 10 + 40 + 16, the marker 8 + 24 + 16.
    const Case cases[] = {
        {"p1 new entry", kReadP1, 0, 0x05, 240},
        {"p1 running entry", kReadP1, 5, 0x05, 214},
        {"p1 marker", kReadP1, 5, 0xFF, 196},
        {"p2 new entry", kReadP2, 0, 0x05, 230},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Player& p = c.entry == kReadP1 ? players[0] : players[1];
        vxm_rig_reset();
        attract(true);
        vxm_test_rom_poke_bytes(kScript1, {1, c.value, 1, c.value});
        vxm_rig_w32(p.ptr, kScript1);
        vxm_rig_w8(p.count, c.count);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(CPU.a[1], kScript1 + (c.count == 0 ? 2u : 0u));
    }
}

TEST(InputRead, ThePlayersScriptsAdvanceIndependently) {
    vxm_rig_reset();
    attract(true);
    load_script(players[0], kScript1, {2, 0x01, 2, 0x02});
    load_script(players[1], kScript2, {1, 0x10, 1, 0xFF});
    for (int i = 0; i < 3; ++i) ASSERT_EQ(vxm_rig_call(kReadP1), 0);
    EXPECT_EQ(vxm_rig_r32(w_demo_ptr1), kScript1 + 4);
    EXPECT_EQ(vxm_rig_r8(w_demo_count1), 1u);
    EXPECT_EQ(vxm_rig_r32(w_demo_ptr2), kScript2);
    EXPECT_EQ(vxm_rig_r16(w_p2_controls), 0u);

    ASSERT_EQ(vxm_rig_call(kReadP2), 0);
    EXPECT_EQ(vxm_rig_r8(w_p2_controls), 0x10u);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0180u);
    ASSERT_EQ(vxm_rig_call(kReadP2), 0);   // player 2's marker raises the same bits
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x01E0u);
    EXPECT_EQ(vxm_rig_r8(w_p2_controls), 0x10u);
    EXPECT_EQ(vxm_rig_r8(w_p1_controls), 0x02u);
    EXPECT_EQ(vxm_rig_r32(w_demo_ptr1), kScript1 + 4);
}

// The generated controls: only live up and down pass; right is forced on, and in the
// phase with bit 8 of the frame count clear, left and button 1 are held instead.
TEST(InputAuto, ResultsOverTheFrameCounterPhases) {
    struct Case {
        const char* what;
        uint32_t frame, live, old_level, level, pressed;
        uint64_t cycles;     // player 1; player 2 takes 14 more
    };
    const Case cases[] = {
        {"bit 8 set, multiple of 4, buttons filtered", 0x100, 0xF1, 0x14, 0x09, 0x19, 214},
        {"bit 8 set, held", 0x101, 0x01, 0x09, 0x09, 0x00, 208},
        {"bit 8 set, down added", 0x102, 0x03, 0x09, 0x0B, 0x02, 208},
        {"bit 8 set, first frame after a clear phase", 0x1FF, 0x00, 0x14, 0x08, 0x08, 208},
        {"bit 8 clear, multiple of 4", 0x000, 0x02, 0x09, 0x16, 0x02, 268},
        {"bit 8 clear, right newly pressed again", 0x001, 0x02, 0x16, 0x16, 0x08, 262},
        {"bit 8 clear, no live input", 0x0FC, 0x00, 0x16, 0x14, 0x08, 268},
        {"bit 9 alone counts as clear", 0x200, 0x00, 0x08, 0x14, 0x00, 268},
    };
    for (int player = 0; player < 2; ++player) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (player ? " (player 2)" : " (player 1)"));
            vxm_rig_reset();
            const uint32_t bytes = player ? w_p2_controls : w_p1_controls;
            const uint32_t other = player ? w_p1_controls : w_p2_controls;
            const uint32_t live = player ? kLive2 : kLive1;
            vxm_rig_w16(w_frame_count, c.frame);
            vxm_rig_w8(live, c.live);
            vxm_rig_w8(player ? kLive1 : kLive2, 0x0F);
            vxm_rig_w8(bytes, c.old_level);
            vxm_rig_w8(bytes + 1, 0xAA);
            vxm_rig_w16(other, 0x5A5A);
            CPU.a[6] = player ? 0 : w_player1;
            CPU.d[0] = 0x12340000;
            CPU.d[1] = 0xDEADBEEF;
            ASSERT_EQ(vxm_rig_call(kAuto), 0);
            EXPECT_EQ(vxm_rig_r8(bytes), c.level);
            EXPECT_EQ(vxm_rig_r8(bytes + 1), c.pressed);
            EXPECT_EQ(vxm_rig_r16(other), 0x5A5Au);
            EXPECT_EQ(CPU.d[1], c.frame & 0x100);
            EXPECT_EQ(CPU.d[0], 0x12340000u | (c.frame & 3));
            EXPECT_EQ(CPU.a[0], bytes + 1);
            EXPECT_EQ(CPU.a[4], live);
            EXPECT_EQ(CPU.cycles, c.cycles + (player ? 14 : 0));
        }
    }
}

TEST(InputAuto, AnyRecordButPlayerOnesDrivesPlayerTwo) {
    for (uint32_t a6 : {w_player2, w_player1 + 0x01000000u, 0xFFFFFFFFu}) {
        vxm_rig_reset();
        vxm_rig_w16(w_frame_count, 0x101);
        CPU.a[6] = a6;
        ASSERT_EQ(vxm_rig_call(kAuto), 0);
        EXPECT_EQ(vxm_rig_r16(w_p2_controls), 0x0808u) << std::hex << a6;
        EXPECT_EQ(vxm_rig_r16(w_p1_controls), 0u);
    }
}

// 24 for the address loads, 8 + 24 + 8 for player 1, 12 + 24 + 8 for player 2, 16.
TEST(InputUpdateBoth, RawBytesFollowTheLiveBytesInEveryMode) {
    struct Step {
        bool attract;
        uint32_t live1, live2, raw;   // raw: the four bytes from 0x104AF0 as a long
    };
    const Step steps[] = {
        {false, 0x81, 0x10, 0x81811010},
        {false, 0x81, 0x11, 0x81001101},
        {true, 0x00, 0x11, 0x00001100},
        {true, 0x40, 0x00, 0x40400000},
        {false, 0x40, 0x80, 0x40008080},
    };
    vxm_rig_reset();
    load_script(players[0], kScript1, {1, 0x22});
    vxm_rig_w16(w_p1_controls, 0x1234);
    for (const Step& s : steps) {
        attract(s.attract);
        vxm_rig_w8(kLive1, s.live1);
        vxm_rig_w8(kLive2, s.live2);
        CPU.cycles = 0;
        ASSERT_EQ(vxm_rig_call(kUpdateBoth), 0);
        EXPECT_EQ(vxm_rig_r32(w_raw_controls), s.raw);
        EXPECT_EQ(CPU.a[0], w_raw_controls + 3);
        EXPECT_EQ(CPU.a[4], kLive1);
        EXPECT_EQ(CPU.cycles, 124u);
    }
    EXPECT_EQ(vxm_rig_r16(w_p1_controls), 0x1234u);
    EXPECT_EQ(vxm_rig_r32(w_demo_ptr1), kScript1);
    EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0100u);
}
