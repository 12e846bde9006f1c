// Flow state 4, the start screen, run as slot 60 of a main-loop pass: a game started by a
// held start button on any pass, the first pass's set-up, the screen without a start up
// to its time-out, and the two entries that only the dispatcher holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kPassCount = kFlowRecord + 2;
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kFrameSync = 0x05718E;
constexpr uint32_t kTextPrint = 0x00454C, kWaveDraw = 0x0044A2, kSpriteAdd = 0x05A7DC;

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// Start buttons as the interrupt reads them: player 1 on bit 7 of input port 0, player 2
// on bit 7 of port 1 (active low); w_sys_switches holds them in bits 0 and 3.
void hold_starts(uint32_t switches) {
    vxm_rig.latch[0] = (uint16_t)(0xFFFF & ~((switches & 1) ? 0x80 : 0));
    vxm_rig.latch[1] = (uint16_t)(0xF7FF & ~((switches & 8) ? 0x80 : 0));
    vxm_rig_w16(w_sys_switches, switches);
}

// The flow task in state 4 with a real interrupt handler behind the frame ends.
void arrange(uint32_t pass_count, bool attract) {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    CPU.sr = 0x20;
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, 4);
    vxm_rig_w16(w_flow_flags, attract ? 0x0080 : 0);
    vxm_rig_w16(kPassCount, pass_count);
    hold_starts(0);
    // The captions of the first pass: message 1 alone.
    vxm_test_rom_poke_bytes(0x0576F0, {1, 0});
    vxm_test_rom_poke32(0x06C5FC, 0x0E0200);
    vxm_test_rom_poke_bytes(0x0E0200, {'A', '\\'});
    // One-letter title texts.
    for (uint32_t a : {0x004199u, 0x004234u, 0x0042CFu, 0x004165u}) vxm_test_rom_poke_bytes(a, {'T', 0});
    for (uint32_t k = 0; k < 8; ++k) vxm_test_rom_poke32(0x0042EE + 4 * k, 0x004199);
}

int pass() {
    vxm_rig_w32(w_sprite_ptr, kList);
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    return vxm_rig_pass({60});
}

// The sprites of the start screen itself, not of the title animation it runs: the calls
// of the sprite adder that return into the flow code (or end its pass).
int own_sprites() {
    int n = 0;
    for (const VxmRigCall& e : vxm_rig_entry_log()) n += e.address == kSpriteAdd && e.ret < 0x010000;
    return n;
}

std::vector<uint32_t> port_words;
void watch_port(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2) port_words.push_back(value);
}

std::vector<uint32_t> watched_order;
std::vector<uint32_t> sound_stops;
uint32_t cover_code_at_step, cover_count_at_step;
void watch_set_up(uint32_t entry) {
    for (uint32_t a : {0x058238u, 0x0575B8u, 0x0496E0u, 0x057726u, 0x00430Eu, 0x06DF88u, 0x06DDC2u})
        if (entry == a) watched_order.push_back(a);
    if (entry == 0x06D782) sound_stops.push_back(CPU.d[0] & 0xFFFF);
    if (entry == 0x06DF88) {
        cover_code_at_step = vxm_rig_r16(w_part_pool_b + 24);
        cover_count_at_step = vxm_rig_r16(w_part_pool_b + 26);
    }
}

}  // namespace

TEST(FlowStartScreen, AStartHeldOnTheFirstPassStartsTheGameAfterTheSetUp) {
    struct Case {
        uint32_t switches, option_flags;
        int slot;
        uint32_t arg, mode, credits_left;
    };
    const Case cases[] = {
        {1, 0x00, 2, 0, 0x00E0, 2}, {8, 0x00, 3, 1, 0x00D0, 2}, {9, 0x00, 3, 1, 0x00D0, 2},
        {1, 0x01, 2, 0, 0x00E0, 1}, {9, 0x01, 3, 1, 0x00D0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.switches << " " << c.option_flags);
        arrange(0, false);
        vxm_rig_w8(w_option_flags, c.option_flags);
        vxm_rig_w16(w_credits, 3);
        vxm_rig_w16(w_credits_seen, 3);
        hold_starts(c.switches);
        vxm_rig_w16(w_eeprom_ctrl, 0x0100);
        for (int slot : {2, 3, 4, 7, 55, 56, 57}) vxm_rig_w16(record(slot), 0);
        vxm_rig_trace_jumps(true);
        port_words.clear();
        vxm_bus_set_write_watch(watch_port);
        const int code = pass();
        vxm_bus_set_write_watch(nullptr);
        ASSERT_EQ(code, 0);

        EXPECT_EQ(vxm_rig_entry_calls(0x058238), 1);           // the set-up ran
        EXPECT_EQ(vxm_rig_entry_calls(0x06DF88), 1);           // one title step
        EXPECT_EQ(vxm_rig_r16(kPassCount), 0u);                // not counted
        EXPECT_EQ(vxm_rig_r16(record(c.slot)), 0x8000u | (uint32_t)c.slot);
        EXPECT_EQ(vxm_rig_r32(record(c.slot) + 4), c.arg);
        EXPECT_EQ(vxm_rig_r16(record(5 - c.slot)), 0u);        // the other player's slot
        for (int slot : {55, 57, 56, 4}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot) << slot;
        std::vector<uint32_t> noargs;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == 0x058160) noargs.push_back(e.d[0] & 0xFFFF);
        EXPECT_EQ(noargs, (std::vector<uint32_t>{55, 57, 56, 4}));
        EXPECT_EQ(vxm_rig_r16(record(7)), 0x8007u);
        EXPECT_EQ(vxm_rig_r32(record(7) + 4), 0u);
        EXPECT_EQ(vxm_rig_r32(record(7) + 8), 0u);
        EXPECT_EQ(vxm_rig_r32(record(7) + 12), 0xA1000000u);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.mode);
        EXPECT_EQ(vxm_rig_r16(w_credits), c.credits_left);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), c.credits_left);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), 0xC100u);
        EXPECT_NE(std::find(port_words.begin(), port_words.end(), 0xC100u), port_words.end());
        EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1) & 0x80, 0u);
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 0u);
        EXPECT_EQ(vxm_rig_entry_calls(kFrameSync), 4);         // inside the black-out
        EXPECT_EQ(vxm_rig_entry_calls(kTextPrint), 0);         // no texts, no credit line
        EXPECT_EQ(own_sprites(), 0);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 11u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // The curtain word's clear is the status-word clear's entry, run into; the
        // display entry is not reached.
        EXPECT_EQ(vxm_rig_jumps_to(0x004650), 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x004650), 0);
        EXPECT_EQ(vxm_rig_jumps_to(0x004050), 0);
    }
}

TEST(FlowStartScreen, AStartOnALaterPassClearsTheChoicesTheSequenceAreaAndTheCurtainWord) {
    arrange(5, false);
    vxm_rig_w8(w_option_flags, 0);
    vxm_rig_w16(w_credits, 1);
    hold_starts(1);
    vxm_rig_w16(w_tally_lead, 0x1111);
    vxm_rig_w16(kFlowRecord + 8, 0x2222);
    vxm_rig_w32(w_p1_type, 0x00020001);
    vxm_rig_w32(w_p2_type, 0x00010001);
    for (uint32_t a = w_type_sequence; a < w_type_sequence + 1024; a += 2) vxm_rig_w16(a, 0x5A5A);
    vxm_rig_w16(w_type_sequence + 1024, 0x3333);
    vxm_rig_w16(w_curtain, 0x8100);
    vxm_rig_w16(w_curtain + 16, 0x8100);
    CPU.a[6] = 0x00123456;
    ASSERT_EQ(pass(), 0);
    EXPECT_EQ(vxm_rig_r16(w_tally_lead), 0u);
    EXPECT_EQ(vxm_rig_r16(kFlowRecord + 8), 0u);
    EXPECT_EQ(vxm_rig_r32(w_p1_type), 0u);
    EXPECT_EQ(vxm_rig_r32(w_p2_type), 0u);
    for (uint32_t a = w_type_sequence; a < w_type_sequence + 1024; a += 2) ASSERT_EQ(vxm_rig_r16(a), 0u) << std::hex << a;
    EXPECT_EQ(vxm_rig_r16(w_type_sequence + 1024), 0x3333u);
    EXPECT_EQ(vxm_rig_r16(w_curtain), 0u);
    EXPECT_EQ(vxm_rig_r16(w_curtain + 16), 0x8100u);       // the first record's word alone
    EXPECT_EQ(vxm_rig_r16(kPassCount), 5u);
    EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 11u);
    EXPECT_EQ(CPU.a[6], w_part_pool_b);                    // the A6 the title step left, restored
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(FlowStartScreen, FirstPassWithoutAStartSetsUpStopsEightSoundsAndDrawsTheScreen) {
    arrange(0, true);
    vxm_rig_w16(w_credits, 2);
    vxm_rig_w16(w_credits_seen, 1);
    vxm_rig_trace_entries(true);
    watched_order.clear();
    sound_stops.clear();
    vxm_test_entry_observer = watch_set_up;       // in place of the entry log
    const int code = pass();
    vxm_test_entry_observer = nullptr;
    ASSERT_EQ(code, 0);
    EXPECT_EQ(watched_order, (std::vector<uint32_t>{0x058238, 0x0575B8, 0x0496E0, 0x057726, 0x00430E, 0x06DF88}));
    EXPECT_EQ(sound_stops, (std::vector<uint32_t>{0x008C, 0x00A0, 0x0018, 0x001C, 0x0020, 0x0024, 0x0028, 0x002C}));
    EXPECT_EQ(cover_code_at_step, 0x04DFu);
    EXPECT_EQ(cover_count_at_step, 0x02D0u);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1) & 0x80, 0u);    // attract off
    EXPECT_EQ(vxm_rig_r16(w_credits_seen), 1u);            // attract was still on at the top
    EXPECT_EQ(vxm_rig_r16(kPassCount), 1u);
    EXPECT_EQ(vxm_rig_r16(w_flow_state), 4u);
    // The texts, the wave from its first layout and the credit line end the list.
    const uint32_t end = vxm_rig_r32(w_sprite_ptr);
    EXPECT_EQ(vxm_rig_r16(end - 16 * 2 + 2), 0xC9FAu);
    EXPECT_EQ(vxm_rig_r16(end - 16 * 1 + 2), 0xC9FEu + 2);
    EXPECT_EQ(vxm_rig_r16(end - 16 * 24 + 2), 0xC950u);
    EXPECT_EQ(vxm_rig_r16(end - 16 * 24 + 4), 0x1E00u >> 6);
    EXPECT_EQ(vxm_rig_r16(end - 16 * 25), 0x0D30u);        // the fourth text before the wave
}

TEST(FlowStartScreen, AttractOnAndTheFadeOnPass600DrawingOnlyTheCreditLineStateThreeOn728) {
    struct Case {
        uint32_t count_before;
        bool attract_on, hand_over;
    };
    for (const Case& c : {Case{598, false, false}, Case{599, true, false}, Case{600, false, false},
                          Case{727, false, true}}) {
        SCOPED_TRACE(c.count_before);
        arrange(c.count_before, c.count_before >= 600);
        vxm_rig_w8(w_option_flags, 0x01);
        vxm_rig_w16(w_credits, 2);
        vxm_rig_w32(w_fade, 0);
        vxm_rig_trace_jumps(true);
        ASSERT_EQ(pass(), 0);
        // The texts run into the display entry at the third; the credit line alone skips it.
        EXPECT_EQ(vxm_rig_jumps_to(0x004050), c.attract_on ? 0 : 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x004050), 0);
        EXPECT_EQ(vxm_rig_jumps_to(0x004650), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x048EE6), c.attract_on ? 1 : 0);
        EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1) & 0x80, c.count_before >= 599 ? 0x80u : 0u);
        EXPECT_EQ(vxm_rig_entry_calls(kTextPrint), c.attract_on ? 0 : 4);   // no fifth text
        EXPECT_EQ(vxm_rig_entry_calls(kWaveDraw), c.attract_on ? 0 : 1);
        EXPECT_EQ(own_sprites(), c.attract_on ? 4 : 4 + 4 + 22);
        EXPECT_EQ(vxm_rig_r16(kPassCount), c.hand_over ? 0u : c.count_before + 1);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.hand_over ? 3u : 4u);
        EXPECT_EQ(vxm_rig_returns_of(kSpriteAdd).back(), 0x000ACCu);   // the last sprite ends the pass
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowStartScreen, TheCreditsAreTakenAsSeenOnlyWhileAttractIsOff) {
    for (bool attract : {false, true}) {
        SCOPED_TRACE(attract);
        arrange(5, attract);
        vxm_rig_w16(w_credits, 5);
        vxm_rig_w16(w_credits_seen, 2);
        ASSERT_EQ(pass(), 0);
        EXPECT_EQ(vxm_rig_r16(w_credits_seen), attract ? 2u : 5u);
    }
}

TEST(FlowStartScreen, TheDisplayEntryDrawsFromTheThirdTextOn) {
    arrange(5, false);
    vxm_rig_w8(w_option_flags, 0x04);
    vxm_rig_w16(w_credits, 1);
    vxm_rig_w16(w_options_b_copy, 0);
    CPU.sr = 0x27;
    ASSERT_EQ(vxm_rig_call(0x00430E), 0);
    vxm_rig_trace_jumps(true);
    CPU.d[0] = 12;
    CPU.d[1] = 0x1A30;
    ASSERT_EQ(vxm_rig_call(0x004050), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x004050), 1);
    EXPECT_EQ(vxm_rig_jumps_to(0x004050), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kTextPrint), 3);          // texts 3, 4 and 5
    EXPECT_EQ(vxm_rig_entry_calls(kWaveDraw), 1);
    EXPECT_EQ(own_sprites(), 3 + 22 + 2);
    EXPECT_EQ(vxm_rig_r16(kPassCount), 5u);
}

namespace {
// A jump into the status-word clear with A6 to restore on top of the stack.
void jump_into_status_clear() {
    CPU.a[7] -= 4;
    vxm_bus_write32(CPU.a[7], 0x00ABCDE0);
    vxm_dispatch(0x004650);
}
}  // namespace

TEST(FlowStartScreen, TheStatusWordClearClearsD7PlusOneRecordsAndRestoresA6) {
    vxm_rig_reset();
    for (uint32_t k = 0; k < 5; ++k) {
        vxm_rig_w16(0x108000 + 16 * k, 0x8100);
        vxm_rig_w16(0x108002 + 16 * k, 0x1234);
    }
    CPU.a[6] = 0x108000;
    CPU.d[7] = 0xAAAA0002;
    CPU.d[0] = 0x55555555;
    vxm_rig_trace_jumps(true);
    ASSERT_EQ(vxm_rig_call_fn(jump_into_status_clear), 0);
    EXPECT_EQ(vxm_rig_entry_calls(0x004650), 1);
    EXPECT_EQ(vxm_rig_jumps_to(0x004650), 0);
    for (uint32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(vxm_rig_r16(0x108000 + 16 * k), k < 3 ? 0u : 0x8100u) << k;
        EXPECT_EQ(vxm_rig_r16(0x108002 + 16 * k), 0x1234u) << k;
    }
    EXPECT_EQ(CPU.a[6], 0x00ABCDE0u);
    EXPECT_EQ(CPU.d[7], 0xAAAAFFFFu);
    EXPECT_EQ(CPU.d[0], 0u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
