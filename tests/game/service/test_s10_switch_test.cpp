// The switch test through the menu's entry with a scripted latch per vertical blank: the
// labels, the nineteen indicators of the three input bytes, the one-pass lag behind the
// switches, the way out, and the drawing routine's register results.
#include <gtest/gtest.h>

#include <csetjmp>
#include <vector>

#include "s10_service_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t MENU_ENTRY = 0x04B216, SCREEN = 0x04B4DC, BITS_DRAW = 0x04B588;
constexpr uint32_t FRAME_SYNC = 0x05718E, PRINT_MESSAGE = 0x057846, SERVICE_EXIT = 0x04B5F6;
constexpr uint32_t SCREEN_CLEAR = 0x0575B8;
constexpr uint32_t SET_A = 0xC000004E, SET_B = 0xC0000000, CLEAR = 0xC0000046;

// Entry e's first cell is row 16, column e; its second cell row 17. The bit numbers of
// each group count from 0; entry 0's is 32, which tests as bit 0.
uint32_t first_cell(int e) { return 0x704000 + 0x1000 + 4 * (uint32_t)e; }
void plant_indicators() {
    for (int e = 0; e < 19; ++e) {
        const int bit = e < 5 ? e : e < 12 ? e - 5 : e - 12;
        vxm_test_rom_poke16(SWITCH_INDICATORS + 4 * (uint32_t)e, 0x1000 + 4 * (uint32_t)e);
        vxm_test_rom_poke16(SWITCH_INDICATORS + 4 * (uint32_t)e + 2, e == 0 ? 32 : (uint32_t)bit);
    }
}

// What a pass drew: bit e set when indicator e shows a set bit, -1 when its cells are
// neither pattern.
int64_t shown() {
    int64_t bits = 0;
    for (int e = 0; e < 19; ++e) {
        const uint32_t a = vxm_rig_cell(first_cell(e)), b = vxm_rig_cell(first_cell(e) + 0x100);
        if (a == SET_A && b == SET_B) bits |= 1ll << e;
        else if (!(a == CLEAR && b == CLEAR)) return -1;
    }
    return bits;
}

// The latches of each vertical blank: port 0 and port 1 (active low) for the blank in the
// screen's n-th frame end; the last pair repeats. The pass after that frame end draws it.
struct Latch {
    uint16_t port0, port1;
};
std::vector<Latch> latches;
std::vector<int64_t> drawn;         // drawn[n - 1]: what pass n showed
std::vector<uint32_t> holds;        // w_test_hold in each screen frame end, before its blank counts
size_t scanned;
int syncs;
bool in_sync;

void on_frame() {
    const auto& log = vxm_rig_entry_log();
    for (; scanned < log.size(); ++scanned) {
        if (log[scanned].address == FRAME_SYNC) ++syncs;
    }
    in_sync = false;
    for (size_t i = log.size(); i-- > 0;) {
        if (log[i].address == FRAME_SYNC) {
            in_sync = !log[i].returned;
            break;
        }
    }
    if (in_sync && drawn.size() < (size_t)syncs && vxm_rig_entry_calls(SERVICE_EXIT) == 0) {
        drawn.push_back(shown());
        holds.push_back(vxm_rig_r16(w_test_hold));
    }
    if (!latches.empty()) {
        const size_t k = syncs == 0 ? 0 : (size_t)syncs - 1;
        const Latch& l = latches[k < latches.size() ? k : latches.size() - 1];
        vxm_rig.latch[0] = l.port0;
        vxm_rig.latch[1] = l.port1;
        vxm_input_latch_set(l.port0, l.port1);
    }
}

void setup(const std::vector<Latch>& script, int frames) {
    svc_rig_reset();
    plant_indicators();
    latches = script;
    drawn.clear();
    holds.clear();
    scanned = 0;
    syncs = 0;
    vxm_rig.on_frame = on_frame;
    vxm_rig.frame_limit = frames;
}

constexpr uint16_t NONE = 0xFFFF;
Latch p1(uint16_t held) { return {svc_port0(held), NONE}; }

}  // namespace

TEST(SwitchTest, PrintsItsLabelsOnceThenTheIndicatorsOfTheThreeBytes) {
    struct Case {
        const char* what;
        Latch latch;
        int64_t shown;   // bit e: indicator e set
    };
    const Case cases[] = {
        {"nothing held", {NONE, NONE}, 0},
        {"player 1 up, button 1 and a coin", {svc_port0(SVC_UP | SVC_BTN1 | SVC_COIN), NONE},
         1ll << 1 | 1ll << (5 + 0) | 1ll << (5 + 4)},
        {"player 2 right and button 3, with port 1's bit 7", {NONE, (uint16_t)~(0x08 | 0x40 | 0x80)},
         1ll << 3 | 1ll << (12 + 3) | 1ll << (12 + 6)},
        {"port 0's bit 7 shows as system bit 0 through bit number 32", {svc_port0(0x80), NONE}, 1ll << 0},
        {"the test switch's own bit is always clear", {svc_port0(SVC_TEST | SVC_DOWN), NONE}, 1ll << (5 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup({c.latch}, 12);
        ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
        ASSERT_GE(drawn.size(), 4u);
        EXPECT_EQ(drawn[0], 0);   // the first pass: no vertical blank has read the inputs yet
        for (size_t n = 1; n < drawn.size(); ++n) EXPECT_EQ(drawn[n], c.shown) << "pass " << n + 1;
        // Messages 65-75, each once, all before the first frame end.
        std::vector<uint32_t> messages;
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == FRAME_SYNC) break;
            if (e.address == PRINT_MESSAGE) messages.push_back(e.d[0] & 0xFFFF);
        }
        EXPECT_EQ(messages, (std::vector<uint32_t>{65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}));
        EXPECT_EQ(vxm_rig_entry_calls(PRINT_MESSAGE), 11);
    }
}

TEST(SwitchTest, AHeldControlShowsWhileHeldAndClearsTheFrameAfterItsRelease) {
    // Button 2 of player 1 held in the blanks of frame ends 3-5.
    const Latch none = p1(0), held = p1(SVC_BTN2);
    setup({none, none, held, held, held, none}, 12);
    ASSERT_EQ(vxm_rig_call(MENU_ENTRY), VXM_STOP_HOST);
    const int64_t b2 = 1ll << (5 + 5);
    const std::vector<int64_t> expected = {0, 0, 0, b2, b2, b2, 0, 0};
    ASSERT_GE(drawn.size(), expected.size());
    drawn.resize(expected.size());
    EXPECT_EQ(drawn, expected);
}

TEST(SwitchTest, LeavesOnlyArmedWithTheSwitchHeldSixtyBlanksKeepingTheIndicators) {
    struct Case {
        const char* what;
        std::vector<Latch> script;
        bool leaves;
    };
    const Latch held = p1(SVC_TEST | SVC_LEFT), none = p1(0);
    const Case cases[] = {
        {"held from the start: never armed", {held}, false},
        {"released, then held", {held, none, none, held}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup(c.script, 300);
        const int code = vxm_rig_call(MENU_ENTRY);
        if (!c.leaves) {
            EXPECT_EQ(code, VXM_STOP_HOST);
            EXPECT_EQ(vxm_rig_entry_calls(SERVICE_EXIT), 0);
            EXPECT_EQ(vxm_rig_r16(w_test_hold), 120u);
            continue;
        }
        ASSERT_EQ(code, VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, 0x0052EAu);   // the reset routine, outside a run
        ASSERT_EQ(vxm_rig_entry_calls(SERVICE_EXIT), 1);
        // The blank of the last frame end made the hold 60 and the screen left; after the
        // one before (59) it stayed.
        ASSERT_GE(holds.size(), 2u);
        EXPECT_EQ(holds.back() + 1, 60u);
        EXPECT_EQ(holds[holds.size() - 2] + 1, 59u);
        // 61 frame ends in the wait with the indicators as last drawn (left held), then the
        // screen clear.
        const auto& log = vxm_rig_entry_log();
        size_t at = 0;
        while (log[at].address != SERVICE_EXIT) ++at;
        int waits = 0;
        for (++at; log[at].address != SCREEN_CLEAR; ++at) waits += log[at].address == FRAME_SYNC;
        EXPECT_EQ(waits, 61);
        EXPECT_EQ(drawn.back(), 1ll << (5 + 2));
        EXPECT_EQ(vxm_rig_cell(first_cell(7)), 0u);   // cleared at the end
    }
}

TEST(SwitchBitsDraw, ReturnsItsPointersAndTheLastEntrysValues) {
    svc_rig_reset();
    plant_indicators();
    vxm_test_rom_poke16(SWITCH_INDICATORS + 4 * 7, 0xF000);   // a negative offset: row 48 of the mirror below
    vxm_test_rom_poke16(SWITCH_INDICATORS + 4 * 7 + 2, 0x8002);
    struct Case {
        const char* what;
        uint32_t d2, d0, a0;
    };
    const Case cases[] = {
        {"the last bit clear", 0x12348000u | 0x01, CLEAR, 0x704000 - 0x1000 + 0x100},
        {"the last bit set", 0x12348000u | 0x04, SET_B, 0x704000 - 0x1000 + 0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPU.a[4] = SWITCH_INDICATORS + 4 * 5;
        CPU.d[2] = c.d2;
        CPU.d[7] = 0xAAAA0002;
        CPU.d[4] = 0x44444444;
        CPU.d[5] = 0x55555555;
        CPU.d[6] = 0x66666666;
        CPU.a[1] = 0x11111111;
        ASSERT_EQ(vxm_rig_call(BITS_DRAW), 0);
        EXPECT_EQ(CPU.a[4], SWITCH_INDICATORS + 4 * 8);
        EXPECT_EQ(CPU.d[7], 0xAAAAFFFFu);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0xF000u);
        EXPECT_EQ(CPU.d[2], 0xFFFF8000u | (c.d2 & 0xFF));   // the word, sign-extended
        EXPECT_EQ(CPU.d[3], 0xFFFF8002u);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.d[4], 0x44444444u);
        EXPECT_EQ(CPU.d[5], 0x55555555u);
        EXPECT_EQ(CPU.d[6], 0x66666666u);
        EXPECT_EQ(CPU.a[1], 0x11111111u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // Entry 5 (bit 0) and entry 6 (bit 1) of the group.
        EXPECT_EQ(vxm_rig_cell(first_cell(5)), (c.d2 & 1) ? SET_A : CLEAR);
        EXPECT_EQ(vxm_rig_cell(first_cell(6)), CLEAR);
    }
}
