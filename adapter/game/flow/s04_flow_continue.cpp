// Flow states 8 and 10, the continue screen after the end of play and the game over.
// State 8 runs both sides' handlers every pass (a player may still join) and, while
// nobody is joining and the state is still 8, the shared countdown of state 10: ten
// digits of 120 passes, button 1 of either player skipping one, a credit change starting
// it again. When it runs out, or at once with the no-continue flag, the game is over: the
// name-entry requests are posted, the closing sequence plays, the flow task ends and,
// unless the slot-59 screen runs, every play task is stopped.
#include <initializer_list>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kNoContinueBit = 1;          // of the low byte of w_flow_flags
constexpr uint32_t kScreenTaskBit = 2;          // of the high byte: the slot-59 screen runs
constexpr uint32_t kJoining = 0x0C00;           // w_mode_bits: either player selecting
constexpr uint32_t kContinueState = 8;
// Words of the flow task's record.
constexpr uint32_t kCount = 4, kBanner = 6, kRemainder = 10;
constexpr uint32_t kBannerStart = 0x044B0006;   // banner code 0x044B, timer 6
constexpr uint32_t kSetUpSound = 200, kTickSound = 80;
constexpr uint32_t kPassesPerDigit = 120, kCountdownLimit = 1200;

// The game-over tail, reached by state 8's no-continue branch and by the countdown's end.
void game_over(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                           // 004E68 CLR.W (A5): the flow task ends
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_ship_lost));                  // 004E6A TST.W (w_p1_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004E70, 0x004E7A);                           // 004E70 BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004E72 BSET #1,(w_mode_bits+1).L
    bset_b_m(w_mode_bits + 1, 1);
    RC_LABEL(0x004E7A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_ship_lost));                  // 004E7A TST.W (w_p2_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004E80, 0x004E8A);                           // 004E80 BEQ.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004E82 BSET #2,(w_mode_bits+1).L
    bset_b_m(w_mode_bits + 1, 2);
    RC_LABEL(0x004E8A);
    RC_JSR_L(0x004E90, rc_sprite_script_sequence);                             // 004E8A JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 004E90 MOVEQ #0,D0
    for (uint32_t a : {w_name_screen_drawn, w_10175c, w_credits_redraw}) {     // 4E92, 4E98, 004E9E MOVE.W D0,(a).L
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(a, 0);
    }
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags), kScreenTaskBit);   // 004EA4 BTST #2,(w_flow_flags).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004EAC, 0x004EB2);                           // 004EAC BNE.S
    // It returns to the caller of the state handler.
    RC_BRA_TAIL_BACK(0x004EAE, 0x00263C, rc_tasks_stop_and_clear);             // 004EAE BRA.W
    RC_LABEL(0x004EB2);
    RC_RTS();                                                                  // 004EB2 RTS
}

}  // namespace

RC_ROUTINE(0x004CCA, rc_flow8_continue_screen) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags + 1), kNoContinueBit);   // 004CCA BTST #1,(w_flow_flags+1).L
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                     // 004CD2 BNE.W 4E68
        RC_TAIL_CALL(game_over);
    }
    RC_JSR_W(0x004CDA, rc_flow6_player1_start);                                // 004CD6 JSR ($485E).W
    RC_JSR_W(0x004CDE, rc_flow7_player2_start);                                // 004CDA JSR ($49EA).W
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                     // 004CDE MOVE.W (w_mode_bits).L,D0
    move_w(0, RW(w_mode_bits));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kJoining);                                       // 004CE4 ANDI.W #$C00,D0
    // A player joining, or a join that moved the flow on: nothing more this pass. Both
    // branches go back to the RTS that ends the join commit.
    RC_BCC_RTS(vxm_cond(CC_NE), 0x004CE8, 0x004CBC);                           // 004CE8 BNE.S 4CBC
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kContinueState);                // 004CEA CMPI.W #8,(w_flow_state).L
    RC_BCC_RTS(vxm_cond(CC_NE), 0x004CF2, 0x004CBC);                           // 004CF2 BNE.S 4CBC
    RC_BRA_TAIL(rc_flow10_continue_countdown);                                 // 004CF4 BRA.W 4DA2
}

RC_ROUTINE(0x004DA2, rc_flow10_continue_countdown) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCount));                // 004DA2 TST.W 4(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004DA6, 0x004DCC);                           // 004DA6 BNE.S
    // The first pass: the credits at their second place, the banner and two sounds.
    RC_JSR_L(0x004DAE, rc_credits_show_alt);                                   // 004DA8 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kBanner, kBannerStart);                 // 004DAE MOVE.L #$044B0006,6(A5)
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_series_bonus);                          // 004DB6 CLR.W (w_series_bonus).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSetUpSound);              // 004DBC MOVE.W #200,D0
    RC_JSR_L(0x004DC6, rc_sound_script_start);                                 // 004DC0 JSR
    RC_JSR_L(0x004DCC, rc_sound_script_start);                                 // 004DC6 JSR: D0 comes back as it went
    RC_LABEL(0x004DCC);
    RC_JSR_L(0x004DD2, rc_hud_anim_sprite);                                    // 004DCC JSR: the banner
    // A credit change starts the count again, without the set-up.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                     // 004DD2 MOVE.W (w_credits).L,D0
    move_w(0, RW(w_credits));
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_credits_seen));                 // 004DD8 CMP.W (w_credits_seen).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004DDE, 0x004DEA);                           // 004DDE BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_credits_seen, CPU.d[0]);             // 004DE0 MOVE.W D0,(w_credits_seen).L
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCount);                  // 004DE6 CLR.W 4(A5)
    RC_LABEL(0x004DEA);
    // The digit: 759 less twice the whole 120s; the remainder kept for the tick.
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                          // 004DEA MOVEQ #0,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                      // 004DEC MOVE.W 4(A5),D2
    move_w(2, RW(CPU.a[5] + kCount));
    RC_CYC(vxm_t_divu(EA_IMM));                                                // 004DF0 DIVU #120,D2
    divu(2, kPassesPerDigit);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[2]);                            // 004DF4 MOVE.W D2,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                                            // 004DF6 ADD.W D3,D3
    RC_JSR_L(0x004DFE, rc_hud_fixed_sprite);                                   // 004DF8 JSR: it keeps D2's upper word
    RC_CYC(VXM_T_SWAP); swap(2);                                                      // 004DFE SWAP D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kRemainder, CPU.d[2]);             // 004E00 MOVE.W D2,10(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCount, 1);                                         // 004E04 ADDQ.W #1,4(A5)
    RC_JSR_L(0x004E0E, rc_input_read_p1);                                      // 004E08 JSR
    RC_JSR_L(0x004E14, rc_input_read_p2);                                      // 004E0E JSR
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                     // 004E14 MOVE.W (w_p1_controls).L,D0
    move_w(0, RW(w_p1_controls));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004E1A OR.W (w_p2_controls).L,D0
    or_w(0, RW(w_p2_controls));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 4);                   // 004E20 BTST #4,D0: button 1 newly pressed
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004E24, 0x004E3A);                           // 004E24 BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2));                                             // 004E26 ADDI.W #120,4(A5)
    addi_w_m(CPU.a[5] + kCount, kPassesPerDigit);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kTickSound);               // 004E2C MOVE.W #80,D0
    RC_JSR_L(0x004E36, rc_sound_script_start);                                 // 004E30 JSR
    RC_BRA_FWD(0x004E36, 0x004E4A);                                            // 004E36 BRA.S
    RC_LABEL(0x004E3A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRemainder));            // 004E3A TST.W 10(A5): a new digit
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004E3E, 0x004E4A);                           // 004E3E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kTickSound);               // 004E40 MOVE.W #80,D0
    RC_JSR_L(0x004E4A, rc_sound_script_start);                                 // 004E44 JSR
    RC_LABEL(0x004E4A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCount), kCountdownLimit);                // 004E4A CMPI.W #1200,4(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x004E50, 0x004E54);                           // 004E50 BCC.S
    RC_RTS();                                                                  // 004E52 RTS
    RC_LABEL(0x004E54);
    RC_JSR_L(0x004E5A, rc_sound_stop_all);                                     // 004E54 JSR
    RC_JSR_L(0x004E60, rc_text_clear_c17_26_r8_22);                           // 004E5A JSR
    RC_BRA_BODY(0x004E60, 0x004E68, game_over);                                // 004E60 BRA.S 4E68
}
