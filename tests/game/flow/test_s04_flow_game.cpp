// One whole game through the flow task and the per-pass game-state update, with the real
// interrupt behind the frame ends: a coin on the ranking screen, player 1's start, a coin
// and player 2's join during the start sequence, player 1 out, player 2 out, the continue
// countdown run out and the game over. The play tasks' own slots are not run (their pools
// are not translated); the test does what they would: the player records marked in play,
// the lives and ship-lost bits at a lost ship, and the holds released after the set-up.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

uint32_t record(int slot) { return w_task_records + 64 * (uint32_t)slot; }

void arrange() {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_credits, 0);
    CPU.sr = 0x20;
    // The title's captions and texts, the title animation's palette loads.
    vxm_test_rom_poke_bytes(0x0576F0, {1, 0});
    vxm_test_rom_poke32(0x06C5FC, 0x0E0200);
    vxm_test_rom_poke_bytes(0x0E0200, {'A', '\\'});
    for (uint32_t d : {0x06E76Eu, 0x06E776u, 0x06E77Eu, 0x06E786u, 0x06E78Eu}) {
        vxm_test_rom_poke32(d, 0x00010000);
        vxm_test_rom_poke32(d + 4, 0x0E0300);
    }
    for (uint32_t a : {0x004199u, 0x004234u, 0x0042CFu, 0x004165u}) vxm_test_rom_poke_bytes(a, {'T', 0});
    for (uint32_t k = 0; k < 8; ++k) vxm_test_rom_poke32(0x0042EE + 4 * k, 0x004199);
    // The countdown captions 48 and 49: empty texts.
    for (uint32_t m : {48u, 49u}) {
        vxm_test_rom_poke32(0x06C5F0 + 8 * m, 0);
        vxm_test_rom_poke32(0x06C5F0 + 8 * m + 4, 0x0E0210);
    }
    vxm_test_rom_poke_bytes(0x0E0210, {'\\'});
    vxm_test_rom_poke16(0x0050D2, 1);                    // one life a player
    vxm_test_rom_poke_bytes(0x00256E, {0x00, 0x00});     // the closing sequence: its end at once
}

// The start buttons as the interrupt reads them (active low, bit 7 of each port) and as
// it leaves them in both bytes of w_sys_switches.
void hold_starts(bool p1, bool p2) {
    vxm_rig.latch[0] = (uint16_t)(0xFFFF & ~(p1 ? 0x80 : 0));
    vxm_rig.latch[1] = (uint16_t)(0xF7FF & ~(p2 ? 0x80 : 0));
    vxm_rig_w16(w_sys_switches, (p1 ? 0x0101u : 0) | (p2 ? 0x0808u : 0));
}

struct Row {
    uint32_t state, mode, flags;
    int passes;
    bool operator==(const Row&) const = default;
};
void PrintTo(const Row& r, std::ostream* os) {
    *os << std::hex << "{" << r.state << " " << r.mode << " " << r.flags << " x" << std::dec << r.passes << "}";
}

std::vector<Row> rows;
// One main-loop pass: the flow task's slot, then the game-state update.
void pass() {
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
    ASSERT_EQ(vxm_rig_pass({60}), 0) << std::hex << vxm_untraced_target;
    ASSERT_EQ(vxm_rig_call(0x00211E), 0) << std::hex << vxm_untraced_target;
    const Row r = {vxm_rig_r16(w_flow_state), vxm_rig_r16(w_mode_bits), vxm_rig_r16(w_flow_flags), 1};
    if (!rows.empty() && rows.back().state == r.state && rows.back().mode == r.mode && rows.back().flags == r.flags)
        ++rows.back().passes;
    else
        rows.push_back(r);
}

}  // namespace

TEST(FlowGame, ACoinTwoPlayersTwoLostShipsAndTheCountdownToTheGameOver) {
    arrange();
    rows.clear();
    ASSERT_EQ(vxm_rig_call(0x00202E), 0);               // the restart: state 0, attract
    hold_starts(false, false);
    pass();                                              // state 0 hands over to the ranking screen
    vxm_rig_w16(w_credits, 1);                           // a coin
    pass();                                              // the update enters the start screen
    pass();                                              // its first pass
    hold_starts(true, false);
    pass();                                              // player 1 starts
    hold_starts(false, false);
    vxm_rig_w16(w_player1, 0x8000);                      // player 1's task has its ship in play
    pass();                                              // the start sequence: too few credits
    // The players' panels as they leave the screen's record: both done, one still
    // counted, so that it stays open for the join.
    vxm_rig_w8(0x10BE0C, 1);
    vxm_rig_w8(0x10BE0D, 1);
    vxm_rig_w16(0x10BE4C, 1);
    vxm_rig_w16(w_credits, 1);                           // a coin
    hold_starts(false, true);
    pass();                                              // player 2 joins
    hold_starts(false, false);
    vxm_rig_w16(0x10BE12, 1);                            // the sequence ends on this pass
    pass();                                              // play set up for both, the flow task ends
    EXPECT_EQ(vxm_rig_r16(record(60)), 0u);
    for (int slot : {1, 2, 3, 55, 57}) EXPECT_EQ(vxm_rig_r16(record(slot)), 0x8000u | (uint32_t)slot) << slot;
    vxm_rig_w16(w_status_sprites_hold, 0);               // the curtain and the carrier are done
    vxm_rig_w16(w_players_held, 0);
    vxm_rig_w16(w_player2, 0x8000);

    vxm_rig_w16(w_p1_lives, 0);                          // player 1's last ship is lost
    vxm_rig_w16(w_p1_ship_lost, 1);
    vxm_rig_w8(w_flow_flags + 1, vxm_rig_r8(w_flow_flags + 1) | 0x20);
    pass();                                              // player 1 out: state 6
    for (int k = 0; k < 3; ++k) pass();                  // player 1's own countdown
    EXPECT_EQ(vxm_rig_r16(0x100F04), 3u);
    vxm_rig_w16(w_p2_lives, 0);                          // player 2's too
    vxm_rig_w16(w_p2_ship_lost, 1);
    vxm_rig_w8(w_flow_flags + 1, vxm_rig_r8(w_flow_flags + 1) | 0x40);
    pass();                                              // game over: frozen into state 8
    EXPECT_EQ(vxm_rig_r16(record(1)), 0xC001u);          // the stage controller suspended
    for (int k = 0; k < 1200; ++k) pass();               // the shared countdown to its end

    const std::vector<Row> want = {
        {2, 0x0000, 0x0080, 1},
        {4, 0x0000, 0x0000, 2},
        {11, 0x00E0, 0x0000, 2},
        {11, 0x0080, 0x0000, 1},
        {0, 0x0080, 0x0000, 1},
        {6, 0x0190, 0x0000, 4},
        {8, 0x03B0, 0x0000, 1200},
        {8, 0x03B6, 0x0000, 1},
    };
    EXPECT_EQ(rows, want);
    EXPECT_EQ(vxm_rig_r16(record(60)), 0u);              // the flow task has ended itself
    for (int slot = 1; slot < 60; ++slot) EXPECT_EQ(vxm_rig_r16(record(slot)), 0u) << slot;
    EXPECT_EQ(vxm_rig_r16(w_credits), 0u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
