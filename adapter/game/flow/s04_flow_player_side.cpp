// Flow states 6 and 7: one player's side while that player is not playing, run once a
// pass in its own state and by the continue screen of state 8 for both sides. A side
// shows only a halt sprite while the play is held; otherwise it runs the player's type
// selection once a start has been accepted and, when that ends, restarts the player's
// task with fresh lives and hands the flow task on (to the other side's state, or it
// ends itself while the other player plays). Not selecting, it runs the side's continue
// countdown, animates the start prompt and sells the start at the side's price; an
// accepted start ends in the join commit, which both sides reach through one tail and
// which tells them apart by the zero flag of its first branch.
//
// The two handlers are one body: player 2's code is player 1's laid 0x18C bytes higher,
// except that player 2 branches back into player 1's copies of the hand-over and of the
// flow task's end instead of repeating them, so its code from the countdown on lies
// 0x16A bytes higher. Both branch to the join tail, which ends at the commit.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kNoContinueOption = w_options_b_copy + 1;   // byte; bit 7: no continue
constexpr uint32_t kNoContinueBit = 7;
constexpr uint32_t kTwoCreditStartBit = 0;                     // of w_option_flags
constexpr uint32_t kModeHigh = w_mode_bits;                     // bits 8-15 of w_mode_bits
constexpr uint32_t kModeLow = w_mode_bits + 1;                  // bits 0-7
constexpr uint32_t kContinueState = 8;
constexpr uint32_t kCoinLockout = 0xC000;                       // bits of w_eeprom_ctrl
constexpr uint32_t kSlot56 = w_task_records + 64 * 56;          // the player-side object task
constexpr uint32_t kCountdownLimit = 1200;                      // ten digits of 120 passes
constexpr uint32_t kPassesPerDigit = 120;
constexpr uint32_t kFirstDigitCode = 153;
constexpr uint32_t kSharedCountdown = 4;                        // word of the flow task's record
constexpr uint32_t kFlowSlot = 60, kStageSlot = 1;
constexpr uint32_t kGroupResumeBranch = 0x0586E8;               // the library's branch into the group resume

struct Side {
    uint32_t shift_a, shift_b;          // player 2's code: before and from the countdown
    uint32_t select_bit, countdown_bit; // bits of w_mode_bits: 10 / 11, 8 / 9
    uint32_t other_select_bit;          // 11 / 10
    uint32_t other_out;                 // the other side's out bit: 0x20 / 0x10
    uint32_t select_end_mask;
    uint32_t slot;
    bool d1_whole;                      // player 2 passes its index in the whole of D1
    uint32_t type_word, lives_word, clear_a, clear_b;
    uint32_t other_state;
    uint32_t countdown_word, message, pressed_byte, digit_y, score;
    uint32_t prompt_timer, prompt_wrap, prompt_first, prompt_y, halt_y;
    uint32_t start_mask, keep_mask;
    VxmRoutineFn type_select, input_read, tally_clear, extend_init, score_digits, text_clear, hud_frame;
};

constexpr Side kPlayer1 = {
    0, 0, 10, 8, 11, 0x20, 0x0AFF, 2, false, w_p1_type, w_p1_lives, kSlot56 + 14, kSlot56 + 30, 7,
    2, 48, w_p1_controls + 1, 0x1600, w_score1,
    w_p1_prompt_timer, 0x0653, 0x062B, 0x0A00, 0x0000, 0x0100, 0x0EEF,
    rc_p1_type_select, rc_input_read_p1, rc_p1_tally_clear, rc_extend_init_p1, rc_score_digits_p1,
    rc_text_clear_c32_33_r0_9, rc_hud_frame_p1,
};
constexpr Side kPlayer2 = {
    0x18C, 0x16A, 11, 9, 10, 0x10, 0x05FF, 3, true, w_p2_type, w_p2_lives, kSlot56 + 26, kSlot56 + 42, 6,
    10, 49, w_p2_controls + 1, 0x3A00, w_score2,
    w_p2_prompt_timer, 0x067B, 0x0653, 0x3200, 0x2600, 0x0800, 0x0DDF,
    rc_p2_type_select, rc_input_read_p2, rc_p2_tally_clear, rc_extend_init_p2, rc_score_digits_p2,
    rc_text_clear_c32_33_r18_27, rc_hud_frame_p2,
};

// The address in this side's code of what stands at `a` in player 1's.
inline uint32_t at(const Side& s, uint32_t a) { return a + (a < 0x004926 ? s.shift_a : s.shift_b); }

// The selection is over and the other player is out or selecting: the flow task goes on
// in the other side's state (in D0), the shared countdown cleared, motion unfrozen; the
// stage controller's group resumed by a jump, whose return ends the pass.
void hand_over(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_flow_state, CPU.d[0]);   // 0048F4 MOVE.W D0,(w_flow_state).L
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSharedCountdown);        // 0048FA CLR.W 4(A5)
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_motion_freeze);                   // 0048FE CLR.W (w_motion_freeze).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kStageSlot);                                 // 004904 MOVEQ #1,D0
    // 004906 JMP ($0586E8).L, a BRA.W back into the resume there.
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_BRA_TAIL_BACK(kGroupResumeBranch, 0x0581F2, rc_task_group_resume);
}

// The selection is over and the other player plays: the flow task ends itself by the
// task kill, entered by a jump so that its return ends the pass.
void flow_task_end(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_motion_freeze);                   // 004912 CLR.W (w_motion_freeze).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flow_state);                      // 004918 CLR.W (w_flow_state).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                                  // 00491E MOVEQ #60,D0
    RC_JMP_TAIL(rc_task_kill);                                                 // 004920 JMP
}

// The shared tail from the price on: D2 the prompt code, D4 the prompt's y base, D6 the
// side's start switch in w_sys_switches, D7 the mask that keeps w_mode_bits but the
// side's out and countdown bits. Both handlers branch to it; it runs on into the
// join commit at 0x004C00.
void join_tail(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_credits);                             // 004B6A LEA (w_credits).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                          // 004B70 MOVEQ #1,D1: the price
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), kTwoCreditStartBit);  // 004B72 BTST #0,(w_option_flags).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004B7A, 0x004BA6);                           // 004B7A BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kNoContinueOption), kNoContinueBit);  // 004B7C BTST #7,(w_options_b_copy+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004B84, 0x004BA4);                           // 004B84 BNE.S: 2 for every start
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kContinueState);  // 004B86 CMPI.W #8,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004B8E, 0x004BA6);                           // 004B8E BEQ.S: a continue in state 8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                          // 004B90 MOVEQ #8,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 0x0100);                    // 004B92 CMPI.W #$100,D6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004B96, 0x004B9A);                           // 004B96 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 9);                                          // 004B98 MOVEQ #9,D0
    RC_LABEL(0x004B9A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(5, RW(w_mode_bits));         // 004B9A MOVE.W (w_mode_bits).L,D5
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[5], CPU.d[0] & 31);      // 004BA0 BTST D0,D5: the side's countdown
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004BA2, 0x004BA6);                           // 004BA2 BNE.S: a continue costs 1
    RC_LABEL(0x004BA4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 2);                                          // 004BA4 MOVEQ #2,D1
    RC_LABEL(0x004BA6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4400);                   // 004BA6 MOVE.W #$4400,D3
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[1], RW(CPU.a[1]));               // 004BAA CMP.W (A1),D1
    RC_BCC_FWD(vxm_cond(CC_LS), 0x004BAC, 0x004BC6);                           // 004BAC BLS.S: the credits pay for it
    // Too few credits: the credit prompt instead of the start prompt.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0130);                   // 004BAE MOVE.W #$0130,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_anim_code_a));       // 004BB2 MOVE.W (w_credit_sprite_code).L,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(4, 0x0800);   // 004BB8 SUBI.W #$800,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0104);                   // 004BBC MOVE.W #$0104,D5
    RC_JMP_TAIL(rc_sprite_add_regs);                                           // 004BC0 JMP
    RC_LABEL(0x004BC6);
    RC_JSR_L(0x004BCC, rc_sprite_16x80_put);                                   // 004BC6 JSR: the start prompt
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004BCC AND.W (w_sys_switches).L,D6
    and_w(6, RW(w_sys_switches));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004BD2, 0x004BD6);                           // 004BD2 BNE.S
    RC_RTS();                                                                  // 004BD4 RTS: not held
    RC_LABEL(0x004BD6);
    RC_CYC(vxm_t_move(EA_IND, EA_ABSL, 2));                                    // 004BD6 MOVE.W (A1),(w_credits_seen).L
    move_w_m(w_credits_seen, RW(CPU.a[1]));
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                                       // 004BDC SUB.W D1,(A1)
    sub_w_m(CPU.a[1], CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_ABSL, 2));                                            // 004BDE ORI.W #$C000,(w_eeprom_ctrl).L
    ori_w_m(w_eeprom_ctrl, kCoinLockout);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2));                                   // 004BE6 MOVE.W (w_eeprom_ctrl).L,($E00000).L
    move_w_m(EEPROM_PORT, RW(w_eeprom_ctrl));
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);                    // 004BF0 CLR.W (w_view_request).L
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2));                                      // 004BF6 AND.W D7,(w_mode_bits).L
    and_w_m(w_mode_bits, CPU.d[7]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 0x0100);                    // 004BFC CMPI.W #$100,D6
    RC_TAIL(0, rc_player_join_commit);                                         // on into 0x004C00
}

// One pass of a side. Addresses in the comments are player 1's.
void side_pass(RC_TAIL_SCOPE, const Side& s) {
    // Held: the halt sprite alone.
    RC_JSR_L(at(s, 0x004864), rc_halt_flags_test);                             // 00485E JSR
    RC_BCC_FWD(vxm_cond(CC_CC), 0x004864, 0x004882);                           // 004864 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0A30);                   // 004866 MOVE.W #$0A30,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_anim_code_b));       // 00486A MOVE.W (w_halt_sprite_code).L,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4800);                   // 004870 MOVE.W #$4800,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, s.halt_y);                 // 004874 MOVE.W #y,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0105);                   // 004878 MOVE.W #$0105,D5
    RC_JMP_TAIL(rc_sprite_add_regs);                                           // 00487C JMP

    RC_LABEL(0x004882);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_mode_bits));         // 004882 MOVE.W (w_mode_bits).L,D0
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], s.select_bit);               // 004888 BTST #10,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00488C, 0x004926);                          // 00488C BEQ.W: not selecting
    RC_JSR_L(at(s, 0x004896), s.type_select);                                  // 004890 JSR
    RC_BCC_FWD(vxm_cond(CC_CC), 0x004896, 0x00489A);                           // 004896 BCC.S: it has ended
    RC_RTS();                                                                  // 004898 RTS

    // The selection's end: the player's task with the chosen type and fresh lives.
    RC_LABEL(0x00489A);
    RC_CYC(vxm_t_andi(EA_ABSL, 2));                                            // 00489A ANDI.W #mask,(w_mode_bits).L
    andi_w_m(w_mode_bits, s.select_end_mask);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)s.slot);                            // 0048A2 MOVEQ #slot,D0
    if (s.d1_whole) {
        RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                      // 004A30 MOVEQ #1,D1
    } else {
        RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(1);                                 // 0048A4 CLR.W D1
    }
    RC_JSR_L(at(s, 0x0048AC), rc_task_start);                                  // 0048A6 JSR
    // A slot still taken leaves A0 past the group: the type word would land in a running
    // task's record, so it is written only for a task that started.
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0048AC, 0x0048B4);                           // 0048AC BCS.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2));                                    // 0048AE MOVE.W (type).L,-12(A0)
    move_w_m(CPU.a[0] - 12, RW(s.type_word));
    RC_LABEL(0x0048B4);
    RC_JSR_L(at(s, 0x0048BA), rc_start_lives_get);                             // 0048B4 JSR
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(s.lives_word, CPU.d[0]);   // 0048BA MOVE.W D0,(lives).L
    RC_JSR_L(at(s, 0x0048C6), s.tally_clear);                                  // 0048C0 JSR
    RC_JSR_L(at(s, 0x0048CC), s.extend_init);                                  // 0048C6 JSR
    RC_JSR_L(at(s, 0x0048D2), s.score_digits);                                 // 0048CC JSR
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(s.clear_a);                         // 0048D2 CLR.W
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(s.clear_b);                         // 0048D8 CLR.W
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_mode_bits));         // 0048DE MOVE.W (w_mode_bits).L,D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)s.other_state);                     // 0048E4 MOVEQ #state,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)s.other_out);                       // 0048E6 MOVEQ #$20,D1: the other's out bit
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                         // 0048E8 AND.W D6,D1
    and_w(1, CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0048EA, 0x00490C);                           // 0048EA BEQ.S
    // The other player is out: its own countdown starts (its out bit, 4 places up).
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(1, 4);                                                    // 0048EC LSL.W #4,D1
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2));                                      // 0048EE OR.W D1,(w_mode_bits).L
    or_w_m(w_mode_bits, CPU.d[1]);
    if (s.shift_a == 0) RC_TAIL_CALL(hand_over);                               // on into 48F4
    RC_BRA_BODY(0x004A80, 0x0048F4, hand_over);                                // 004A80 BRA.W 48F4

    RC_LABEL(0x00490C);
    if (s.shift_a == 0) {
        RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[6], s.other_select_bit);     // 00490C BTST #11,D6
        RC_BCC_BODY(vxm_cond(CC_NE), 0x004910, 0x0048F4, hand_over);           // 004910 BNE.S 48F4
        RC_TAIL_CALL(flow_task_end);                                           // on into 4912
    }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[6], s.other_select_bit);         // 004A84 BTST #10,D6
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x004A88, 0x0048F4, hand_over);              // 004A88 BNE.W 48F4
    RC_BRA_BODY(0x004A8C, 0x004912, flow_task_end);                            // 004A8C BRA.W 4912

    // Not selecting: the side's own continue countdown while its bit is set.
    RC_LABEL(0x004926);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, s.start_mask);             // 004926 MOVE.W #$0100,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, s.keep_mask);              // 00492A MOVE.W #$0EEF,D7
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], s.countdown_bit);            // 00492E BTST #8,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x004932, 0x0049C4);                          // 004932 BEQ.W
    // In state 8 the shared countdown stands in, unless the other player selects.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kContinueState);  // 004936 CMPI.W #8,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00493E, 0x004948);                           // 00493E BNE.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], s.other_select_bit);         // 004940 BTST #11,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x004944, 0x0049C4);                          // 004944 BEQ.W
    RC_LABEL(0x004948);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kNoContinueOption), kNoContinueBit);  // 004948 BTST #7,(w_options_b_copy+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004950, 0x0049AA);                           // 004950 BNE.S: no continue
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)s.message);                         // 004952 MOVEQ #48,D0
    RC_JSR_L(at(s, 0x00495A), rc_print_message_tall);                          // 004954 JSR
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 00495A ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + s.countdown_word, 1);
    RC_JSR_L(at(s, 0x004964), s.input_read);                                   // 00495E JSR
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)kPassesPerDigit);                   // 004964 MOVEQ #120,D1
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(s.pressed_byte), 4);      // 004966 BTST #4,(pressed).L: button 1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00496E, 0x004974);                           // 00496E BEQ.S
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                       // 004970 ADD.W D1,2(A5)
    add_w_m(CPU.a[5] + s.countdown_word, CPU.d[1]);
    RC_LABEL(0x004974);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                      // 004974 MOVE.W 2(A5),D0
    move_w(0, RW(CPU.a[5] + s.countdown_word));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kCountdownLimit);                // 004978 CMPI.W #1200,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x00497C, 0x0049AA);                           // 00497C BCC.S: run out
    // The digit: 153 less the whole 120s counted, by repeated subtraction.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFirstDigitCode);          // 00497E MOVE.W #153,D2
    RC_LABEL(0x004982);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[1]);                    // 004982 CMP.W D1,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x004984, 0x00498C);                           // 004984 BCS.S
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[1]);   // 004986 SUB.W D1,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(2, 1);   // 004988 SUBQ.W #1,D2
    RC_BRA_BACK(0x00498A, 0x004982);                                           // 00498A BRA.S
    RC_LABEL(0x00498C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0930);                   // 00498C MOVE.W #$0930,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4000);                   // 004990 MOVE.W #$4000,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, s.digit_y);                // 004994 MOVE.W #y,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                   // 004998 MOVE.W #$0101,D5
    RC_JSR_L(at(s, 0x0049A2), rc_sprite_add_regs);                             // 00499C JSR
    RC_JSR_L(at(s, 0x0049A8), rc_credits_change_check);                        // 0049A2 JSR
    RC_BRA_FWD(0x0049A8, 0x0049C4);                                            // 0049A8 BRA.S

    // The countdown has run out, or there is none: the side's score and bit go.
    RC_LABEL(0x0049AA);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(s.score);                           // 0049AA CLR.L (score).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 0049B0 BCLR #0,(w_mode_bits).L
    {
        const uint32_t bit = s.countdown_bit - 8;
        const uint32_t v = RB(kModeHigh);
        btst_l(v, bit);
        WB(kModeHigh, v & ~(1u << bit));
    }
    RC_JSR_L(at(s, 0x0049BE), s.text_clear);                                   // 0049B8 JSR
    RC_JSR_L(at(s, 0x0049C4), s.hud_frame);                                    // 0049BE JSR

    // The start prompt moves on every third pass through its eight codes.
    RC_LABEL(0x0049C4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, s.prompt_timer);                        // 0049C4 LEA (timer).L,A0
    RC_CYC(vxm_t_addq(EA_POSTINC, 2));                                         // 0049CA SUBQ.W #1,(A0)+
    subq_w_m(CPU.a[0], 1); CPU.a[0] += 2;
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0049CC, 0x0049E0);                           // 0049CC BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 2, 2);          // 0049CE MOVE.W #2,-2(A0)
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[0], 5);                                // 0049D4 ADDQ.W #5,(A0)
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), s.prompt_wrap);                   // 0049D6 CMPI.W #wrap,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0049DA, 0x0049E0);                           // 0049DA BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], s.prompt_first);                   // 0049DC MOVE.W #first,(A0)
    RC_LABEL(0x0049E0);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                                      // 0049E0 MOVE.W (A0),D2
    move_w(2, RW(CPU.a[0]));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, s.prompt_y);               // 0049E2 MOVE.W #base,D4
    RC_BRA_BODY(0x0049E6, 0x004B6A, join_tail);                                // 0049E6 BRA.W 4B6A; 004B50 BRA.S 4B6A
}

}  // namespace

RC_ROUTINE(0x00485E, rc_flow6_player1_start) { RC_TAIL_CALL(side_pass, kPlayer1); }

RC_ROUTINE(0x0049EA, rc_flow7_player2_start) { RC_TAIL_CALL(side_pass, kPlayer2); }

// The join commit, entered with the zero flag of the tail's compare: set for player 1.
// Marks the player as joining, clears its status text, tally, score and score digits,
// counts the join (at most 0x109) and resets its own countdown; a shared countdown that
// has counted loses its display. Returns to the caller of the side's handler.
RC_ROUTINE(0x004C00, rc_player_join_commit) {
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004C00, 0x004C2E);                           // 004C00 BNE.S: player 2
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004C02 BSET #2,(w_mode_bits).L
    bset_b_m(kModeHigh, 2);
    RC_JSR_L(0x004C10, rc_text_clear_c32_33_r0_9);                             // 004C0A JSR
    RC_JSR_L(0x004C16, rc_p1_tally_clear);                                     // 004C10 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_continue_code);                    // 004C16 LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_score1);                              // 004C1C LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_score_digits);                        // 004C22 LEA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 2);                       // 004C28 CLR.W 2(A5)
    RC_BRA_FWD(0x004C2C, 0x004C5A);                                            // 004C2C BRA.S
    RC_LABEL(0x004C2E);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004C2E BSET #3,(w_mode_bits).L
    bset_b_m(kModeHigh, 3);
    RC_JSR_L(0x004C3C, rc_text_clear_c32_33_r18_27);                           // 004C36 JSR
    RC_JSR_L(0x004C42, rc_p2_tally_clear);                                     // 004C3C JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_continue_code);                    // 004C42 LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_score2);                              // 004C48 LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_score_digits + 128);                  // 004C4E LEA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 10);                      // 004C54 CLR.W 10(A5)
    RC_LABEL(0x004C5A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 004C5A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], 0);               // 004C5C MOVE.L D0,(A1)
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], 0);               // 004C5E MOVE.L D0,(A2)
    for (uint32_t k = 1; k < 8; ++k) {                                         // 4C60 + 4k MOVE.L D0,8k(A2)
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[2] + 8 * k, 0);
    }
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[0], 1);                                // 004C7C ADDQ.W #1,(A0)
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 0x0108);               // 004C7E CMPI.W #$108,(A0)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x004C82, 0x004C88);                           // 004C82 BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x0109);         // 004C84 MOVE.W #$109,(A0)
    RC_LABEL(0x004C88);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSharedCountdown));      // 004C88 TST.W 4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004C8C, 0x004CA2);                           // 004C8C BEQ.S
    RC_JSR_L(0x004C94, rc_text_clear_c17_26_r8_22);                            // 004C8E JSR
    RC_JSR_L(0x004C9A, rc_text_clear_c3_4_r9_21);                              // 004C94 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 004C9A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_credits_redraw, 0);      // 004C9C MOVE.L D0,(w_credits_redraw).L
    RC_LABEL(0x004CA2);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004CA2 BSET #7,(w_mode_bits+1).L
    bset_b_m(kModeLow, 7);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x30);                                       // 004CAA MOVEQ #$30,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004CAC AND.W (w_mode_bits).L,D0
    and_w(0, RW(w_mode_bits));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004CB2, 0x004CBC);                           // 004CB2 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 004CB4 BCLR #6,(w_mode_bits+1).L
    bclr_b_m(kModeLow, 6);
    RC_LABEL(0x004CBC);
    RC_RTS();                                                                  // 004CBC RTS
}
