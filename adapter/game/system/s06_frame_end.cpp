// The frame end: parks the rest of the sprite list, marks the frame ready for the
// interrupt handler and spins until it reports a vertical blank; then serves the
// coin-jam and switch-wait reset requests of w_flow_flags by a soft reset. Also the
// frame counter wait and two small tests used by the player-start states.
#include "vxm_board.h"
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_spin.h"
#include "vxm_stepped_turns.h"
#include "vxm_wram.h"

namespace {
// One waiting turn of the frame end: ADDQ.B #1,(abs).L ; TST.W (abs).L ; BEQ taken.
constexpr uint64_t kWaitTurn = vxm_spin_turn_bcc(vxm_t_addq(EA_ABSL, 1) + vxm_t_tst(EA_ABSL, 2));

// The frame end's waiting turns with the shortcuts off, after a turn that found the flag
// clear and passed its check point: each turn adds one to the byte and charges the
// turn's cycles and check point, until the check point that reaches the cycle limit,
// which runs the boundary as RC_BCC_IN_PLACE does. Returns at once where the byte's page
// is not plain (a write watch sees every write) or the flag is set.
void wait_turns_in_register() {
    using namespace vxm_bus_detail;
    uint8_t* const page_at = vxm_bus_write_page[wide_page(w_random_index + 1)];
    if (!page_at || RW(w_vblank_flag) != 0) return;
    RamByte* const byte = ram(page_at) + ((w_random_index + 1) & 0xFFFF);
    uint8_t value = byte->v;
    VxmSteppedTurns t = vxm_stepped_begin();
    if (t.cycles + kWaitTurn >= t.limit) return;   // the next check point hands over: stepped
    do {
        vxm_stepped_cyc(t, vxm_t_addq(EA_ABSL, 1));
        ++value;
        byte->v = value;
        // The byte is in memory at every turn, and its end value is not worked out
        // without the turns.
        __asm__ volatile("" : "+r"(value) : "m"(*byte));
        vxm_stepped_cyc(t, vxm_t_tst(EA_ABSL, 2));
        RC_STEPPED_BCC_BACK(t, 0x0571B8, 0x0571AC);
    } while (t.cycles + kWaitTurn < t.limit);
    RC_STEPPED_END(t, 0x0571B8, 0x0571AC);
    const uint32_t before = (uint8_t)(value - 1);
    add_flags_b(before, 1);                      // X of the last ADDQ
    tst_w(0);                                    // the last TST
}
}  // namespace

// Waits n + 1 frames (n = D0.w, unsigned). Saves D1-D7 and A0-A6.
RC_ROUTINE(0x05717A, rc_wait_frames) {
    RC_MOVEM_PUSH_L(0x7FFE);                                       // D1-D7/A0-A6,-(A7)
    RC_LABEL(0x05717E);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2));                       // MOVE.W D0,-(A7)
    CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[0]);
    RC_BSR(0x057182, rc_frame_sync);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                      // MOVE.W (A7)+,D0
    { const uint32_t w = RW(CPU.a[7]); CPU.a[7] += 2; move_w(0, w); }
    RC_DBRA(0, 0x057184, 0x05717E);
    RC_MOVEM_POP_L(0x7FFE);
    RC_RTS();
}

RC_ROUTINE(0x05718E, rc_frame_sync) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m_nf(w_frame_sr, 0x2000);
    RC_BSR(0x05719A, rc_sprite_list_finish);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m_nf(w_frame_ready, 1);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_vblank_flag, 0);
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2000);

    // The wait: every turn advances the random index; the interrupt handler, entered at
    // the check point of the branch, sets the flag. Nothing else can set it, so the
    // turns that still find it clear, up to the check point that reaches the cycle
    // limit, are charged in one step; the byte, the flags of the last increment and the
    // boundary come out as the turns would leave them.
    // With the shortcuts off every turn runs, in a loop of its own (the switch asked once
    // on the way in instead of at every turn): one turn through the bus as written, then,
    // while the byte's page is plain memory, the turns up to the check point that reaches
    // the cycle limit with the byte in a host register, written to memory at every turn.
    // Between two check points nothing but these turns runs, so the flag they test cannot
    // change there, and of the flags they set only the last turn's can be read: they are
    // set once, before the check point that hands over.
    if (!vxm_shortcuts_on()) {
        for (;;) {
            RC_CYC(vxm_t_addq(EA_ABSL, 1));
            addq_b_m(w_random_index + 1, 1);
            RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_vblank_flag));
            if (!RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x0571B8, 0x0571AC)) break;
            wait_turns_in_register();
        }
        goto L_0x0571BA;
    }
    RC_LABEL(0x0571AC);
    RC_CYC(vxm_t_addq(EA_ABSL, 1));
    addq_b_m(w_random_index + 1, 1);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_vblank_flag));
    if (vxm_shortcuts_on() && vxm_cond(CC_EQ)) {
        const uint64_t n = vxm_spin_bcc_turns(kWaitTurn);
        if (n > 1) {
            // n - 1 further increments; of the last one's flags only X outlives the TST
            // that follows it.
            const uint32_t more = (uint32_t)((n - 1) & 0xFF);
            const uint32_t before = RB(w_random_index + 1);
            add_flags_b((before + more - 1) & 0xFF, 1);
            WB(w_random_index + 1, (before + more) & 0xFF);
            tst_w(0);                                                    // the last TST
        }
        RC_BCC_SPIN_BACK(n, kWaitTurn, 0x0571B8, 0x0571AC);
    }
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x0571B8, 0x0571AC);                 // the switch turned off on the way

    RC_LABEL(0x0571BA);
    RC_MOVE_SR(vxm_t_move_to_sr(EA_ABSL), RW(w_frame_sr));
    // Bit 13: a jam screen or a soft reset is in progress; the requests wait.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0571C6, 0x0571E0);
    // Bit 14: wait for the second input word's bit 9, then reset.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), 6);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0571D0, 0x057276);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_flow_flags));
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, 0x1800);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0571DE, 0x057220);
    RC_LABEL(0x0571E0);
    RC_RTS();

    // A coin-jam request: wait until the jammed coin switch is released.
    RC_LABEL(0x057220);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                   // coin 1: bit 1 of the high byte
    RC_CYC(16); btst_b(RB(w_flow_flags), 3);                     // bit 11 of w_flow_flags
    RC_BCC_FWD(vxm_cond(CC_NE), 0x057228, 0x05722C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                   // coin 2
    RC_LABEL(0x05722C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, false)); btst_b(RB(w_sys_switches), CPU.d[0] & 7);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x057232, 0x05722C);
    RC_CYC(vxm_t_andi(EA_ABSL, 1));                                // clear bits 11 and 12
    { const uint32_t v = RB(w_flow_flags) & 0xE7; move_b_m(w_flow_flags, v); }

    // The soft reset: the game starts again as at power-on.
    RC_LABEL(0x05723C);
    RC_CYC(vxm_t_andi(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_ctrl) & 0x3FFF; move_w_m(w_eeprom_ctrl, v); }
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_ctrl); move_w_m(EEPROM_PORT, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 200);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m_nf(w_sys_switches);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bset_b_m(w_flow_flags, 5);
    RC_LABEL(0x057260);
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2700);
    RC_DBRA(7, 0x057264, 0x057260);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bclr_b_m(w_flow_flags, 5);
    // JMP rc_reset: a backward jump, so a check point, then the runtime's re-entry.
    RC_JMP_TAIL_BACK(0x057270, 0x0052EA, vxm_reenter_reset);

    // The switch-wait request: wait while bit 13 of w_sys_switches is set.
    RC_LABEL(0x057276);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_sys_switches), 5);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x05727E, 0x057276);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bclr_b_m(w_flow_flags, 6);
    RC_BRA_BACK(0x057288, 0x05723C);
}

// Whether a player may not start now: the status sprites hidden, the players held by a
// sequence, or a stage end under way. A halt returns D0 = 0xFFFF with the carry set.
RC_ROUTINE(0x05871C, rc_halt_flags_test) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_status_sprites_hold));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058722, 0x058738);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05872A, 0x058738);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_flow_flags));
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, 0x0300);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058736, 0x05873C);
    RC_LABEL(0x058738);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                   // MOVEQ #0,D0
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // SUBQ.W #1,D0
    sub_w(0, 1);
    RC_LABEL(0x05873C);
    RC_RTS();
}

// Notices a change of the credits and restarts the calling state's counters
// (the words at +2 and +10 of the task record in A5).
RC_ROUTINE(0x058808, rc_credits_change_check) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_credits;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[1]); move_w(0, v); }
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_credits_seen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058816, 0x058828);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_credits_seen, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 2, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 10, 0);
    RC_LABEL(0x058828);
    RC_RTS();
}
