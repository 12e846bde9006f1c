// Coins and credits: the coin service the interrupt handler runs on every serviced
// vertical blank (coins counted on the release of a coin switch, by each chute's coinage
// or one credit a coin, credits capped at 9, coin-counter pulses and coin lock-out in
// w_eeprom_ctrl), the coin-jam check it runs first, and the reset of the coin state that
// power-on runs.
//
// Every change of w_eeprom_ctrl is written out to EEPROM_PORT; on this board only its
// EEPROM lines (bits 9-11) reach anything.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SWITCH_LEVELS = w_sys_switches;      // high byte: bit 1 coin 1, bit 4 coin 2
constexpr uint32_t SWITCH_EVENTS = w_sys_switches + 1;  // bit 1, 4 coin released, bit 5 service
constexpr uint32_t COIN_ERROR_MESSAGE = 0x8E;

// MOVEQ #0,D0: the coin sound.
inline void coin_sound_number() {
    RC_CYC(VXM_T_MOVEQ);
    moveq(0, 0);
}

// MOVE.W w_credits,w_credits_seen: the credits before this one is added.
inline void credits_remember() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));
    const uint32_t v = RW(w_credits);
    move_w_m(w_credits_seen, v);
}

// MOVE.W w_eeprom_ctrl,EEPROM_PORT
inline void eeprom_ctrl_out() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));
    const uint32_t v = RW(w_eeprom_ctrl);
    move_w_m(EEPROM_PORT, v);
}

// ANDI.W #$3FFF,w_eeprom_ctrl and out: coins locked out.
inline void coins_lock_out() {
    RC_CYC(vxm_t_andi(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_ctrl) & 0x3FFF; move_w_m(w_eeprom_ctrl, v); }
    eeprom_ctrl_out();
}

// After a coinage-mode coin of a chute (count at A0, the chute's rate just after it):
//   LEA count,A0 ; ADDQ.W #1,(A0) ; MOVE.W (A0)+,D0 ; CMP.W (A0)+,D0 ; BNE.S next
//   CLR.W -4(A0) ; MOVE.W w_credits,w_credits_seen ; MOVE.W (A0),D0 ; ADD.W D0,w_credits
// A batch of coins complete gives the rate's credits.
inline void coinage_count(uint32_t count) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = count;
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[0], 1);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w(0, v); }
    RC_CYC(vxm_t_cmp(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; cmp_w(CPU.d[0], v); }
    if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] - 4);
    credits_remember();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[0]); move_w(0, v); }
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2));
    add_w_m(w_credits, CPU.d[0]);
}

// The coin counter of a chute (bit 4 or 5 of w_eeprom_ctrl's high byte): a pulse owed
// sets the bit for one serviced vertical blank, and the next may start 70 later.
//   TST.W timer ; BEQ.S idle ; SUBQ.W #1,timer ; BCLR #b,ctrl ; MOVE.W ctrl,port ; BRA.S next
//   idle: TST.W pulses ; BEQ.S next ; BSET #b,ctrl ; MOVE.W ctrl,port ; SUBQ.W #1,pulses
//   MOVE.W #70,timer ; next:
inline void counter_pulse(uint32_t timer, uint32_t pulses, uint32_t bit) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(timer));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(timer, 1);
        RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
        bclr_b_m(w_eeprom_ctrl, bit);
        eeprom_ctrl_out();
        RC_BRA_FOLDED();
        return;
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(pulses));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bset_b_m(w_eeprom_ctrl, bit);
    eeprom_ctrl_out();
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(pulses, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(timer, 70);
}

// ORI.W #bit,w_eeprom_port_base: the chute of a coin counted one credit a coin.
inline void port_base_mark(uint32_t bits) {
    RC_CYC(vxm_t_addi(EA_ABSL, 2));
    const uint32_t v = RW(w_eeprom_port_base) | bits;
    move_w_m(w_eeprom_port_base, v);
}

}  // namespace

RC_ROUTINE(0x03FCCE, rc_coin_service) {
    // The service event gives a credit whatever else happens.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_EVENTS), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FCD6, 0x03FCF0);
    coin_sound_number();
    RC_JSR_L(0x03FCE0, rc_sound_script_start);
    credits_remember();
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_credits, 1);

    RC_LABEL(0x03FCF0);
    RC_BSR(0x03FCF4, rc_coin_jam_check);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03FCF4, 0x03FDA4);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03FD00, 0x03FE72);

    // Coinage: each chute's coins count toward its batch.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_EVENTS), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FD0C, 0x03FD4C);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_coin1_hold);
    coin_sound_number();
    RC_JSR_L(0x03FD1C, rc_sound_script_start);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin1_pulses, 1);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin_total, 1);
    coinage_count(w_coin1_count);
    RC_LABEL(0x03FD4C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_EVENTS), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FD54, 0x03FD92);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_coin2_hold);
    coin_sound_number();
    RC_JSR_L(0x03FD62, rc_sound_script_start);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin2_pulses, 1);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin_total, 1);
    coinage_count(w_coin2_count);

    // The credit cap: nine at most, and no more coins are accepted then.
    RC_LABEL(0x03FD92);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_credits), 8);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x03FD9A, 0x03FDB6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_credits, 9);
    RC_LABEL(0x03FDA4);
    coins_lock_out();

    // The counter pulses and the last lock-out have no room of their own: the code so
    // far ends four bytes before rc_coin_reset (0x03FDBA), which its selector word and
    // the coinage tables follow up to 0x03FE72, and the one-credit code from there fills
    // every byte up to rc_coin_jam_check (0x03FEF0). So those four bytes hold a BRA.W
    // (charged, 10 cycles) to the rest, laid out from the first free byte after the jam
    // check's RTS (0x03FF86). In the plainest instruction forms the rest takes 178
    // bytes and only 122 are free before the timed-screen routines start at 0x040000,
    // so its last 56 bytes (the end of chute 2's pulse, the credit test at 0x04001A, its
    // BNE.S at 0x040022 and the RTS at 0x040036) lie on the addresses of rc_coin_lockout and
    // rc_coin_shadow_and_lockout. The overlap is on paper only: nothing returns, jumps or checks in at
    // those addresses; they only name this routine's own forward branches and targets.
    // Shorter forms do not help: A0-relative ones after an added LEA still take 138
    // bytes, and they would change the cycles of every serviced vertical blank.
    RC_LABEL(0x03FDB6);
    RC_BRA_FWD(0x03FDB6, 0x03FF86);
    RC_LABEL(0x03FF86);
    counter_pulse(w_coin1_pulse_timer, w_coin1_pulses, 4);
    counter_pulse(w_coin2_pulse_timer, w_coin2_pulses, 5);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_credits), 9);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040022, 0x040036);
    coins_lock_out();
    RC_LABEL(0x040036);
    RC_RTS();

    // One credit a coin, whatever the coinage says.
    RC_LABEL(0x03FE72);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_EVENTS), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FE7A, 0x03FEAE);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_coin1_hold);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin1_pulses, 1);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin_total, 1);
    coin_sound_number();
    RC_JSR_L(0x03FE96, rc_sound_script_start);
    port_base_mark(0x0001);
    credits_remember();
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_credits, 1);
    RC_LABEL(0x03FEAE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_EVENTS), 4);
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x03FEB6, 0x03FD92);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_coin2_hold);
    coin_sound_number();
    RC_JSR_L(0x03FEC8, rc_sound_script_start);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin2_pulses, 1);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin_total, 1);
    port_base_mark(0x0002);
    credits_remember();
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_credits, 1);
    RC_BRA_BACK(0x03FEEC, 0x03FD92);
}

// Each coin line on counts its hold; 32 serviced vertical blanks in a row is a jam,
// which shows the coin error on a cleared screen and leaves bit 11 (chute 1) or 12
// (chute 2) of w_flow_flags for the next frame end's soft reset. Carry set: a jam.
RC_ROUTINE(0x03FEF0, rc_coin_jam_check) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_LEVELS), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FEF8, 0x03FF0C);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin1_hold, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_coin1_hold), 32);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03FF08, 0x03FF2C);
    RC_LABEL(0x03FF0C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(SWITCH_LEVELS), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03FF14, 0x03FF28);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_coin2_hold, 1);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_coin2_hold), 32);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03FF24, 0x03FF38);
    RC_LABEL(0x03FF28);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_RTS();

    RC_LABEL(0x03FF2C);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_error_mode, 3);
    RC_BRA_FWD(0x03FF34, 0x03FF40);
    RC_LABEL(0x03FF38);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_error_mode, 4);
    RC_LABEL(0x03FF40);
    // Bit 13 while the screen is drawn: the vertical blank of the frame end below nests
    // in this interrupt and must not run the coin service again.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    bset_b_m(w_flow_flags, 5);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_palette_rom_load, 15);
    RC_JSR_L(0x03FF56, rc_palette_load_default);
    RC_JSR_L(0x03FF5C, rc_screen_clear);
    RC_JSR_L(0x03FF62, rc_frame_sync);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, COIN_ERROR_MESSAGE);
    RC_JSR_L(0x03FF6C, rc_print_message);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                         // BCLR #5
    bclr_b_m(w_flow_flags, 5);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_error_mode));
    RC_CYC(vxm_t_bset_mem(EA_ABSL, false));                        // BSET D0: bit 11 or 12
    bset_b_m(w_flow_flags, CPU.d[0]);
    RC_ORI_CCR(0x01);
    RC_RTS();
}

// Credits 0, coins accepted, and each chute's coinage by its option bits from the ROM
// tables, whose index the table's selector word moves on.
RC_ROUTINE(0x03FDBA, rc_coin_reset) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(EEPROM_PORT, 0xC000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_eeprom_ctrl, 0xC000);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_credits);     // w_credits and w_credits_seen
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(1, RW(COIN_TABLE_SELECT));
    const struct {
        uint32_t count;
        uint32_t shift;
        uint32_t table;
    } chutes[] = {{w_coin1_count, 4, COINAGE_TABLE_1}, {w_coin2_count, 6, COINAGE_TABLE_2}};
    for (const auto& c : chutes) {
        RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = c.count;
        RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
        move_w(0, RW(w_options_a));
        RC_CYC(vxm_t_shift(2, c.shift));
        lsr_w(0, c.shift);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
        RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
        RC_CYC(vxm_t_move(EA_PCD8X, EA_IND, 4));                   // MOVE.L table(PC,D0.W),(A0)
        { const uint32_t v = RL(c.table + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[0], v); }
    }
    RC_RTS();
}
