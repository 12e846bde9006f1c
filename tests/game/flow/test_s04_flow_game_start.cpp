// Flow state 11, the game start, run as slot 60 of a main-loop pass: the join of the
// player not in play during the start sequence, and the set-up of play on the pass in
// which the sequence ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;
constexpr uint32_t kScreenRecord = 0x10BDF6;
constexpr uint32_t kSequenceEnd = kScreenRecord + 28;

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

// The flow task in state 11 with the sequence past its first frame; interrupts masked
// (the state ends no frame itself).
void arrange() {
    vxm_rig_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w16(record(60), 0x803C);
    vxm_rig_w16(w_flow_state, 11);
    vxm_rig_w16(kFlowRecord + 8, 0x0100);            // the screen's first-run flag
    // The screen as the players' panels leave it: both done, one count kept so that it
    // stays open for a join.
    vxm_rig_w8(kScreenRecord + 22, 1);
    vxm_rig_w8(kScreenRecord + 23, 1);
    vxm_rig_w16(kScreenRecord + 86, 1);
    vxm_rig_w16(kSequenceEnd, 0);
    for (int slot : {1, 2, 3, 55, 57}) vxm_rig_w16(record(slot), 0);
}

std::vector<uint32_t> port_words;
void watch_port(uint32_t address, int size, uint32_t value) {
    if (address == 0xE00000 && size == 2) port_words.push_back(value);
}

int pass() {
    vxm_rig_trace_jumps(true);
    port_words.clear();
    vxm_bus_set_write_watch(watch_port);
    const int code = vxm_rig_pass({60});
    vxm_bus_set_write_watch(nullptr);
    return code;
}

}  // namespace

TEST(FlowGameStart, TheOtherPlayerJoinsWithTheCreditsAndItsOwnStartInTheMainPhase) {
    struct Case {
        uint32_t mode, player1, option_flags, credits, switches, sequence_end;
        bool join;
        int slot;
        uint32_t arg;
    };
    const Case cases[] = {
        {0x00E0, 0x8000, 0x00, 1, 0x08, 0, true, 3, 1},    // player 2 joins player 1
        {0x00D0, 0x0000, 0x00, 1, 0x01, 0, true, 2, 0},    // player 1 joins player 2
        {0x00E0, 0x8000, 0x01, 2, 0x09, 0, true, 3, 1},    // both credits of the price
        {0x00E0, 0x8000, 0x01, 1, 0x08, 0, false, 0, 0},   // too few credits
        {0x00E0, 0x8000, 0x00, 0, 0x08, 0, false, 0, 0},
        {0x00E0, 0x8000, 0x00, 3, 0x01, 0, false, 0, 0},   // the playing player's button
        {0x00D0, 0x0000, 0x00, 3, 0x08, 0, false, 0, 0},
        {0x00E0, 0x8000, 0x00, 3, 0x08, 5, false, 0, 0},   // the closing has begun
        {0x0080, 0x8000, 0x00, 3, 0x09, 0, false, 0, 0},   // both play already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " " << c.option_flags << " " << c.credits
                                        << " " << c.switches << " " << c.sequence_end);
        arrange();
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w16(w_player1, c.player1);
        vxm_rig_w8(w_option_flags, c.option_flags);
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w16(w_credits_seen, 0x55);
        vxm_rig_w16(w_sys_switches, c.switches);
        vxm_rig_w16(kSequenceEnd, c.sequence_end);
        vxm_rig_w16(w_eeprom_ctrl, 0x0100);
        vxm_rig_w16(w_game_starts, 7);
        ASSERT_EQ(pass(), 0);

        EXPECT_EQ(vxm_rig_r16(w_credits_seen), c.credits);   // taken before the join
        EXPECT_EQ(vxm_rig_entry_calls(0x04CE98), 1);
        const uint32_t price = (c.option_flags & 1) ? 2 : 1;
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), c.join ? 0x0080u : c.mode);
        EXPECT_EQ(vxm_rig_r16(w_credits), c.join ? c.credits - price : c.credits);
        EXPECT_EQ(vxm_rig_r16(w_eeprom_ctrl), c.join ? 0xC100u : 0x0100u);
        EXPECT_EQ(port_words, c.join ? std::vector<uint32_t>{0xC100} : std::vector<uint32_t>{});
        for (int slot : {2, 3}) {
            const bool started = c.join && slot == c.slot;
            EXPECT_EQ(vxm_rig_r16(record(slot)), started ? 0x8000u | (uint32_t)slot : 0u) << slot;
            if (started) {
                EXPECT_EQ(vxm_rig_r32(record(slot) + 4), c.arg);
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_game_starts), 7u);           // a join is no game start
        EXPECT_EQ(vxm_rig_r16(w_flow_state), 11u);
        EXPECT_EQ(vxm_rig_jumps_to(0x005000), 0);             // the set-up's end does not run
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(FlowGameStart, TheSequenceEndSetsUpPlayForThePlayersInPlay) {
    struct Case {
        uint32_t mode, options;
        bool p1, p2;
        uint32_t next;
    };
    const Case cases[] = {
        {0x00E0, 0x0000, true, false, 7},
        {0x00D0, 0x0032, false, true, 6},
        {0x0080, 0x0023, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode << " " << c.options);
        arrange();
        for (uint32_t k = 0; k < 4; ++k) {
            vxm_test_rom_poke16(0x0050D2 + 2 * k, 3 + k);                 // lives 3, 4, 5, 6
            vxm_test_rom_poke32(0x005092 + 4 * k, 0x000E1000 + 0x100 * k);
        }
        vxm_rig_w16(kSequenceEnd, 1);                       // the sequence ends this pass
        vxm_rig_w16(w_mode_bits, c.mode);
        vxm_rig_w16(w_options_b_copy, c.options);
        vxm_rig_w16(w_p1_lives, 0x77);
        vxm_rig_w16(w_p2_lives, 0x77);
        vxm_rig_w16(w_game_starts, 7);
        vxm_rig_w32(w_score1, 0x1234);
        vxm_rig_w32(w_score2, 0x5678);
        vxm_rig_w16(w_flow_flags, 0x000C);
        vxm_rig_w16(w_10175c, 9);
        vxm_rig_w16(w_credits_redraw, 1);
        vxm_rig_w16(w_status_display, 1);
        ASSERT_EQ(pass(), 0);

        const uint32_t lives = 3 + ((c.options >> 4) & 3);
        EXPECT_EQ(vxm_rig_r16(w_p1_lives), c.p1 ? lives : 0x77u);
        EXPECT_EQ(vxm_rig_r16(w_p2_lives), c.p2 ? lives : 0x77u);
        EXPECT_EQ(vxm_rig_r16(record(2)), c.p1 ? 0x8002u : 0u);
        EXPECT_EQ(vxm_rig_r16(record(3)), c.p2 ? 0x8003u : 0u);
        if (c.p2) {
            EXPECT_EQ(vxm_rig_r32(record(3) + 4), 1u);
        }
        EXPECT_EQ(vxm_rig_r16(w_flow_state), c.next);
        EXPECT_EQ(vxm_rig_r16(record(60)), c.next == 0 ? 0u : 0x803Cu);   // both play: the task ends
        EXPECT_EQ(vxm_rig_r32(w_difficulty_table), 0x000E1000u + 0x100 * (c.options & 3));
        EXPECT_EQ(vxm_rig_r16(w_game_starts), 8u);
        EXPECT_EQ(vxm_rig_r32(w_score1), 0u);
        EXPECT_EQ(vxm_rig_r32(w_score2), 0u);
        EXPECT_EQ(vxm_rig_r16(w_p1_continue_code), 0x0100u);
        EXPECT_EQ(vxm_rig_r16(w_p2_continue_code), 0x0100u);
        EXPECT_EQ(vxm_rig_r16(w_bullet_hold_timer), 0x0100u);
        EXPECT_EQ(vxm_rig_r16(w_players_held), 1u);
        EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
        EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0004u);       // bit 3 cleared
        EXPECT_EQ(vxm_rig_r16(w_10175c), 0u);
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 0u);
        // Block 71: colour 0 black, the other fifteen white, marked for upload.
        EXPECT_EQ(vxm_rig_r16(0x10F1D2), 0x0000u);
        for (uint32_t i = 1; i < 16; ++i) EXPECT_EQ(vxm_rig_r16(0x10F1D2 + 2 * i), 0x7FFFu) << i;
        EXPECT_EQ(vxm_rig_r32(w_palette_dirty + 8) & (1u << 7), 1u << 7);
        // The play tasks after the stop, and the stop's return address.
        for (int slot : {55, 57, 1}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot) << slot;
        std::vector<uint32_t> noargs;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == 0x058160) noargs.push_back(e.d[0] & 0xFFFF);
        EXPECT_EQ(noargs, (std::vector<uint32_t>{55, 57, 1}));
        EXPECT_EQ(vxm_rig_returns_of(0x00263C), (std::vector<uint32_t>{0x004F5C}));
        std::vector<uint32_t> score_calls;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            for (uint32_t a : {0x044CB0u, 0x044CBEu, 0x044C3Au, 0x044C50u, 0x044C66u})
                if (e.address == a) score_calls.push_back(a);
        EXPECT_EQ(score_calls, (std::vector<uint32_t>{0x044CB0, 0x044CBE, 0x044C3A, 0x044C50, 0x044C66}));
        EXPECT_EQ(vxm_rig_entry_calls(0x04CE98), 1);          // once more, after the stop
        // The state's store runs on into the second entry at the extends' call.
        EXPECT_EQ(vxm_rig_jumps_to(0x005000), 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x005000), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// Entered at the set-up's call of the first extend, only the rest of the set-up runs:
// the state already in w_flow_state decides whether the flow task ends; the screen, the
// players' tasks, lives and scores are left as they are.
TEST(FlowGameStart, EnteredAtTheExtendsOnlyTheSetUpsEndRuns) {
    for (uint32_t state : {0u, 7u}) {
        SCOPED_TRACE(state);
        arrange();
        vxm_test_rom_poke32(0x005092 + 4 * 2, 0x000E1200);
        vxm_rig_w16(w_options_b_copy, 0x0002);
        vxm_rig_w16(w_flow_state, state);
        vxm_rig_w16(w_game_starts, 7);
        vxm_rig_w16(w_p1_lives, 0x77);
        vxm_rig_w32(w_score1, 0x1234);
        vxm_rig_w16(w_flow_flags, 0x000C);
        vxm_rig_w16(w_10175c, 9);
        vxm_rig_w16(w_status_display, 1);
        vxm_rig_w16(record(2), 0x8002);
        CPU.a[5] = kFlowRecord;
        CPU.d[7] = 0x0000ABCD;   // not stored: the state's store lies before the entry
        vxm_rig_trace_jumps(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(0x005000), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x005000), 1);
        EXPECT_EQ(vxm_rig_jumps_to(0x005000), 0);
        // Its own cycles: five JSR (xxx).L 100; MOVEQ 4, AND.W (xxx).L 16, LSL.W #2 10,
        // MOVE.L d8(PC,Xn),(xxx).L 34; MOVE.W #,(xxx).L 20, CLR.W 20, MOVE.W #,(xxx).L 20;
        // BCLR #3,(xxx).L 24; three MOVEQ and JSR 72; two CLR.W 40; TST.W 16; then BNE.S
        // not taken 8 with CLR.W (A5) 12, or taken 10; RTS 16.
        uint64_t callees = 0;
        for (uint32_t a : {0x044CB0u, 0x044CBEu, 0x044C3Au, 0x044C50u, 0x044C66u, 0x058160u})
            callees += vxm_rig_entry_cycles(a);
        EXPECT_EQ(CPU.cycles - before - callees, state == 0 ? 412u : 402u);
        EXPECT_EQ(vxm_rig_r16(w_flow_state), state);
        EXPECT_EQ(vxm_rig_r16(record(60)), state == 0 ? 0u : 0x803Cu);
        EXPECT_EQ(vxm_rig_r32(w_difficulty_table), 0x000E1200u);
        EXPECT_EQ(vxm_rig_r16(w_players_held), 1u);
        EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
        EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
        EXPECT_EQ(vxm_rig_r16(w_flow_flags), 0x0004u);
        EXPECT_EQ(vxm_rig_r16(w_10175c), 0u);
        for (int slot : {55, 57, 1}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot) << slot;
        // Nothing of the set-up before the entry.
        EXPECT_EQ(vxm_rig_r16(w_game_starts), 7u);
        EXPECT_EQ(vxm_rig_r16(w_p1_lives), 0x77u);
        EXPECT_EQ(vxm_rig_r32(w_score1), 0x1234u);
        EXPECT_EQ(vxm_rig_r16(record(2)), 0x8002u);
        EXPECT_EQ(vxm_rig_entry_calls(0x04CE98), 0);
        // The extends and digits in order, the first returning behind its own call.
        std::vector<uint32_t> score_calls;
        for (const VxmRigCall& e : vxm_rig_entry_log())
            for (uint32_t a : {0x044CB0u, 0x044CBEu, 0x044C3Au, 0x044C50u, 0x044C66u})
                if (e.address == a) score_calls.push_back(a);
        EXPECT_EQ(score_calls, (std::vector<uint32_t>{0x044CB0, 0x044CBE, 0x044C3A, 0x044C50, 0x044C66}));
        EXPECT_EQ(vxm_rig_returns_of(0x044CB0), (std::vector<uint32_t>{0x005006}));
        EXPECT_EQ(vxm_rig_returns_of(0x058160), (std::vector<uint32_t>{0x005056, 0x00505E, 0x005066}));
    }
}

TEST(FlowGameStart, StartingLivesComeFromTheTableByOptionBits4And5) {
    for (uint32_t options : {0x0000u, 0x0010u, 0x0020u, 0xFFFFu}) {
        SCOPED_TRACE(options);
        vxm_rig_reset();
        for (uint32_t k = 0; k < 4; ++k) vxm_test_rom_poke16(0x0050D2 + 2 * k, k == 2 ? 0 : 0x8001 + k);
        vxm_rig_w16(w_options_b_copy, options);
        CPU.d[0] = 0xFFFFFFFF;
        CPU.flag_c = CPU.flag_v = 1;
        ASSERT_EQ(vxm_rig_call(0x0050C2), 0);
        const uint32_t k = (options >> 4) & 3;
        const uint32_t want = k == 2 ? 0 : 0x8001 + k;
        EXPECT_EQ(CPU.d[0], want);
        EXPECT_EQ(CPU.flag_z != 0, want == 0);
        EXPECT_EQ(CPU.flag_n != 0, (want & 0x8000) != 0);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(CPU.flag_v, 0);
    }
}
