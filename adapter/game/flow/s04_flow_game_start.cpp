// Flow state 11, the game start: one frame of the scripted start sequence per pass, in
// which the starting players choose their types, and the join of the player not in play
// while the sequence is in its main phase and the credits pay for it. On the pass in
// which the sequence ends, play is set up: the screen and play area cleared, each
// playing player's task restarted with the starting lives, scores and continue counts
// cleared, the level table and extends fixed and the play tasks started; the flow goes
// to the join state of the player still out (7 or 6), or, with both in play, to state 0
// with the flow task ended.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTwoCreditStartBit = 0;            // of w_option_flags
constexpr uint32_t kOutOfPlay = 0x0030;               // w_mode_bits: bit 4 player 1, bit 5 player 2 not in play
constexpr uint32_t kPlayer1Out = 0x0010;
constexpr uint32_t kJoinMode = 0x0080;
constexpr uint32_t kSequenceEnd = w_type_sequence + 28; // word of the start sequence: 0 in its main phase
constexpr uint32_t kCoinLockout = 0xC000;             // bits of w_eeprom_ctrl; the EEPROM lines keep their values

// Palette block 71 (group 2, block 7): one block in the fill's form and its colours.
constexpr uint32_t kWhiteBlock = 1u << 16 | 0x08E0;
constexpr uint32_t kWhiteBlockColours = w_palette_buf + 0x08E0;

constexpr uint32_t kBulletGrace = 0x0100;
constexpr uint32_t kNoContinues = 0x0100;
constexpr uint32_t kBothJoinedState = 0;
constexpr uint32_t kPlayTasks[3] = {55, 57, 1};
constexpr uint32_t kModeLow = w_mode_bits + 1;        // the low byte, for the bit tests
constexpr uint32_t kFlagsLow = w_flow_flags + 1;

// ORI.W #$C000,(w_eeprom_ctrl).L ; MOVE.W (w_eeprom_ctrl).L,($E00000).L
inline void coin_lockout_out() {
    RC_CYC(vxm_t_addi(EA_ABSL, 2));
    ori_w_m(w_eeprom_ctrl, kCoinLockout);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(EEPROM_PORT, RW(w_eeprom_ctrl));
}

}  // namespace

// One pass of state 11, entered at `entry`: its own address, or the set-up's calls of
// the extends and score digits on, with D7 as it stands for the state left in
// w_flow_state.
static void flow11_body(RC_TAIL_SCOPE, uint32_t entry) {
    if (entry == 0x005000) goto L_0x005000;
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(w_credits_seen, RW(w_credits));  // 004EB8 MOVE.W (w_credits).L,(w_credits_seen).L
    RC_JSR_L(0x004EC8, rc_type_select_screen);                                             // 004EC2 JSR: one frame of the sequence
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x004EC8, 0x004F50);                          // 004EC8 BCS.W: it has ended
    RC_JSR_L(0x004ED2, rc_curtain_pass);                                             // 004ECC JSR

    // The join of the player not in play.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                     // 004ED2 MOVE.W (w_mode_bits).L,D0
    move_w(0, RW(w_mode_bits));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kOutOfPlay);                                       // 004ED8 ANDI.W #$30,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004EDC, 0x004F46);                           // 004EDC BEQ.S: both play
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                          // 004EDE MOVEQ #1,D7: the price
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), kTwoCreditStartBit);  // 004EE0 BTST #0,(w_option_flags).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004EE8, 0x004EEC);                           // 004EE8 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                          // 004EEA MOVEQ #2,D7
    RC_LABEL(0x004EEC);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[7], RW(w_credits));                 // 004EEC CMP.W (w_credits).L,D7
    RC_BCC_FWD(vxm_cond(CC_HI), 0x004EF2, 0x004F46);                           // 004EF2 BHI.S: too few credits
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                          // 004EF4 MOVEQ #1,D6: player 1's start
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kPlayer1Out);               // 004EF6 CMPI.W #$10,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004EFA, 0x004EFE);                           // 004EFA BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(6, 8);                                          // 004EFC MOVEQ #8,D6: player 2's start
    RC_LABEL(0x004EFE);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004EFE AND.W (w_sys_switches).L,D6
    and_w(6, RW(w_sys_switches));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004F04, 0x004F46);                           // 004F04 BEQ.S: not held
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(kSequenceEnd));                    // 004F06 TST.W (w_type_sequence+28).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004F0C, 0x004F46);                           // 004F0C BNE.S: the closing has begun
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_mode_bits, kJoinMode);  // 004F0E MOVE.W #$80,(w_mode_bits).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));                       // 004F16 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x004F1C, 0x004F24);                           // 004F1C BPL.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                          // 004F1E MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                          // 004F20 MOVEQ #1,D1
    RC_BRA_FWD(0x004F22, 0x004F28);                                            // 004F22 BRA.S
    RC_LABEL(0x004F24);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                          // 004F24 MOVEQ #2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 004F26 MOVEQ #0,D1
    RC_LABEL(0x004F28);
    // D2 and D3 as they are (the player tasks read only their first argument); a full
    // group is not tested.
    RC_JSR_L(0x004F2E, rc_task_start);                                         // 004F28 JSR
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2));                                      // 004F2E SUB.W D7,(w_credits).L
    sub_w_m(w_credits, CPU.d[7]);
    coin_lockout_out();                                                        // 004F34 ORI.W ; 004F3C MOVE.W
    RC_LABEL(0x004F46);
    RC_RTS();                                                                  // 004F46 RTS

    // The set-up, on the pass in which the sequence ended.
    RC_LABEL(0x004F50);
    RC_JSR_L(0x004F56, rc_screen_clear);                                       // 004F50 JSR
    RC_JSR_L(0x004F5C, rc_tasks_stop_and_clear);                               // 004F56 JSR
    RC_JSR_L(0x004F62, rc_curtain_pass);                                             // 004F5C JSR
    RC_JSR_L(0x004F68, rc_palette_load_default);                               // 004F62 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kWhiteBlockColours);                    // 004F68 LEA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kWhiteBlock);                      // 004F6E MOVE.L #$108E0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 004F74 MOVEQ #0,D1
    RC_JSR_L(0x004F7C, rc_palette_fill_white);                                 // 004F76 JSR
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_game_starts, 1);                                     // 004F7C ADDQ.W
    RC_JSR_L(0x004F88, rc_start_lives_get);                                    // 004F82 JSR
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);                            // 004F88 MOVE.W D0,D6: the lives
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                          // 004F8A MOVEQ #7,D7: the next state
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kModeLow), 5);            // 004F8C BTST #5,(w_mode_bits+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004F94, 0x004FAE);                           // 004F94 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                          // 004F96 MOVEQ #3,D0
    RC_JSR_L(0x004F9E, rc_task_kill);                                          // 004F98 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                          // 004F9E MOVEQ #1,D1
    RC_JSR_L(0x004FA6, rc_task_start);                                         // 004FA0 JSR
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_p2_lives, CPU.d[6]);     // 004FA6 MOVE.W D6,(w_p2_lives).L
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                          // 004FAC MOVEQ #6,D7
    RC_LABEL(0x004FAE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kModeLow), 4);            // 004FAE BTST #4,(w_mode_bits+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004FB6, 0x004FD6);                           // 004FB6 BNE.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], 7);                         // 004FB8 CMPI.W #7,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004FBC, 0x004FC0);                           // 004FBC BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, kBothJoinedState);                           // 004FBE MOVEQ #0,D7
    RC_LABEL(0x004FC0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                          // 004FC0 MOVEQ #2,D0
    RC_JSR_L(0x004FC8, rc_task_kill);                                          // 004FC2 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 004FC8 MOVEQ #0,D1
    RC_JSR_L(0x004FD0, rc_task_start);                                         // 004FCA JSR
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_p1_lives, CPU.d[6]);     // 004FD0 MOVE.W D6,(w_p1_lives).L
    RC_LABEL(0x004FD6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, kBulletGrace);  // 004FD6 MOVE.W #$100
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_score1);                          // 004FDE CLR.L (w_score1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_score2);                          // 004FE4 CLR.L (w_score2).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p1_continue_code, kNoContinues);  // 004FEA MOVE.W #$100
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p2_continue_code, kNoContinues);  // 004FF2 MOVE.W #$100
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_flow_state, CPU.d[7]);   // 004FFA MOVE.W D7,(w_flow_state).L
    RC_ENTERS(0x005000);                                                       // runs on into the second entry
    RC_LABEL(0x005000);
    RC_JSR_L(0x005006, rc_extend_init_p1);                                     // 005000 JSR
    RC_JSR_L(0x00500C, rc_extend_init_p2);                                     // 005006 JSR
    RC_JSR_L(0x005012, rc_score_digits_p1);                                    // 00500C JSR
    RC_JSR_L(0x005018, rc_score_digits_p2);                                    // 005012 JSR
    RC_JSR_L(0x00501E, rc_score_digits_hi);                                    // 005018 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                          // 00501E MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 005020 AND.W (w_options_b_copy).L,D0
    and_w(0, RW(w_options_b_copy));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                    // 005026 LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_ABSL, 4));                                  // 005028 MOVE.L DIFFICULTY_TABLES(PC,D0.W),(w_difficulty_table).L
    move_l_m(w_difficulty_table, RL(DIFFICULTY_TABLES + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_players_held, 1);       // 005030 MOVE.W #1,(w_players_held).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                  // 005038 CLR.W (w_status_display).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);  // 00503E MOVE.W #1,(w_status_sprites_hold).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 005046 BCLR #3,(w_flow_flags+1).L
    bclr_b_m(kFlagsLow, 3);
    for (uint32_t k = 0; k < 3; ++k) {                                         // 504E + 8k
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kPlayTasks[k]);                 // MOVEQ #slot,D0
        RC_JSR_L(0x005056 + 8 * k, rc_task_start_noargs);                      // JSR
    }
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_10175c);                          // 005066 CLR.W (w_10175c).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);                  // 00506C CLR.W (w_credits_redraw).L
    // With both players in play the flow task ends itself.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_flow_state));                    // 005072 TST.W (w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005078, 0x00507C);                           // 005078 BNE.S
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                           // 00507A CLR.W (A5)
    RC_LABEL(0x00507C);
    RC_RTS();                                                                  // 00507C RTS
}

RC_ROUTINE(0x004EB8, rc_flow11_game_start) { RC_TAIL_CALL(flow11_body, 0x004EB8); }

// The end of the set-up from the extends' call on: extends and score digits, the level
// table, the holds, the play tasks, and the flow task's end when w_flow_state is 0.
RC_ROUTINE(0x005000, rc_flow11_setup_end) { RC_TAIL_CALL(flow11_body, 0x005000); }

// The starting lives by option word bits 4-5: D0 = the word, its upper half 0, N and Z
// from it.
RC_ROUTINE(0x0050C2, rc_start_lives_get) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x30);                                       // 0050C2 MOVEQ #$30,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 0050C4 AND.W (w_options_b_copy).L,D0
    and_w(0, RW(w_options_b_copy));
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(0, 3);                                                    // 0050CA LSR.W #3,D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                    // 0050CC MOVE.W START_LIVES_TABLE(PC,D0.W),D0
    move_w(0, RW(START_LIVES_TABLE + rc_sx_w(CPU.d[0])));
    RC_RTS();                                                                  // 0050D0 RTS
}
