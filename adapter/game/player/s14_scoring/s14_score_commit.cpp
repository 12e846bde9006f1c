// The score commit of the player-records task, with the extends: once a pass each player's
// pending points go into the shown score under the cap, at most one extra life is granted
// when the score reaches the player's threshold, and the hi score follows the best score.
// The thresholds come from two ROM tables picked by a game option: the first threshold by
// option, then a step added at each extend.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SCORE_CAP = 0x99999999;   // the score after an addition past eight digits
constexpr uint32_t EXTEND_NONE = 0x0000FFFF; // a threshold that is never tested
constexpr uint32_t EXTEND_SOUND = 0x48;      // sound 18, as a byte offset into the script table
constexpr uint32_t STEP_REPEATS = 31;        // a step long with this bit set keeps its index
constexpr uint32_t LAST_STEP = 12;           // the step index every later extend uses otherwise

// The shared tail of the two extend inits (A2 and A4 set): index := option bits 2-3, the
// first threshold from the option's table entry.
inline void extend_init_tail() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);  // MOVEQ #12,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // AND.W (w_game_options).L,D0
    and_w(0, RW(w_options_b_copy));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_IND, 4));                                          // MOVE.L first(PC,D0.W),(A2)
    { const uint32_t v = RL(EXTEND_FIRST_TABLE + rc_sx_w(CPU.d[0])); move_l_m(CPU.a[2], v); }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[4], CPU.d[0]);  // MOVE.W D0,(A4)
}

}  // namespace

// A1 = the pending long, A0 = just past the score, A2/A3/A4 = threshold, lives and step
// index, D7 = the player's discard bit in the flow byte at A6 (5 player 1, 6 player 2).
// Ends with A1 just past the pending long and the pending long 0 on every path.
RC_ROUTINE(0x044BBE, rc_score_commit) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                         // MOVE.L (A1)+,D0
    move_l(0, RL(rc_postinc(1, 4)));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044BC0, 0x044C2A);                                   // nothing pending
    RC_CYC(vxm_t_btst_mem(EA_IND, false)); btst_b(RB(CPU.a[6]), CPU.d[7] & 7); // BTST D7,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044BC4, 0x044C2C);                                   // the points are discarded
    RC_ANDI_CCR(0xEF);                                                                // X := 0
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));  // ABCD -(A1),-(A0) x 4
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_BCC_FWD(vxm_cond(CC_CC), 0x044BD2, 0x044BDC);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], SCORE_CAP);  // MOVE.L #SCORE_CAP,(A0)
    RC_BRA_FWD(0x044BDA, 0x044C04);
    RC_LABEL(0x044BDC);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[2]));  // MOVE.L (A2),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[0], EXTEND_NONE);                      // CMPI.L #EXTEND_NONE,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044BE4, 0x044C04);
    RC_CYC(vxm_t_cmp(EA_IND, 4)); cmp_l(CPU.d[0], RL(CPU.a[0]));                      // CMP.L (A0),D0
    RC_BCC_FWD(vxm_cond(CC_HI), 0x044BE8, 0x044C04);                                   // threshold above the score
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[3], 1);                              // ADDQ.W #1,(A3)
    RC_BSR(0x044BF0, rc_extend_next);                                                  // BSR.W
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4));                                          // MOVE.L D7,-(A7)
    move_l_m(rc_predec(7, 4), CPU.d[7]);
    RC_JSR_L(0x044BF8, rc_player_icons_draw);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                         // MOVE.L (A7)+,D7
    move_l(7, RL(rc_postinc(7, 4)));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, EXTEND_SOUND);
    RC_JSR_L(0x044C04, rc_sound_script_start);
    RC_LABEL(0x044C04);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);  // MOVEQ #0,D6
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                                         // MOVE.L D6,(A1)+
    move_l_m(rc_postinc(1, 4), CPU.d[6]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], 5);                                // CMPI.W #5,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044C0C, 0x044C12);
    RC_BSR(0x044C10, rc_score_digits_p1);                                              // BSR.S
    RC_BRA_FWD(0x044C10, 0x044C14);
    RC_LABEL(0x044C12);
    RC_BSR(0x044C14, rc_score_digits_p2);                                              // BSR.S
    RC_LABEL(0x044C14);
    // Only a strictly higher score takes the hi score, and with it the player's digit.
    RC_CYC(vxm_t_cmp(EA_ABSL, 4)); cmp_l(CPU.d[4], RL(w_hi_score));                   // CMP.L (w_hi_score).L,D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x044C1A, 0x044C2A);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_hi_score, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_continue_digit_hi, CPU.d[6]);
    RC_BRA_TAIL(rc_score_digits_hi);                                            // BRA.S: its RTS returns
    RC_LABEL(0x044C2A);
    RC_RTS();
    RC_LABEL(0x044C2C);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);  // MOVEQ #0,D6
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] - 4, CPU.d[6]);  // MOVE.L D6,-4(A1)
    RC_RTS();
}

// Player 1's first threshold and step index by the extend option; D0.w = the index.
RC_ROUTINE(0x044CB0, rc_extend_init_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_extend_threshold1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_extend_step1);
    RC_BRA_FOLDED();                                                                 // BRA.S to the shared tail
    extend_init_tail();
    RC_RTS();
}

// Player 2's, by the same option.
RC_ROUTINE(0x044CBE, rc_extend_init_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_extend_threshold2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_extend_step2);
    extend_init_tail();
    RC_RTS();
}

// The threshold at A2 moves on by the step at the index word A4 selects. A step with bit
// 31 set repeats; any other sends every later extend to the last step. The step's four
// digit pairs are added with X through D1 and D2, both rotated a byte after each pair.
// A threshold pushed past eight digits would wrap to a small value and grant an extend at
// every later commit with points, so a carry out of the top pair ends the extends instead.
RC_ROUTINE(0x044CEA, rc_extend_next) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                                             // MOVE.W (A4),D0
    move_w(0, RW(CPU.a[4]));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4));                                           // MOVE.L step(PC,D0.W),D1
    move_l(1, RL(EXTEND_STEP_TABLE + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[1], EXTEND_NONE);                      // CMPI.L #EXTEND_NONE,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044CF6, 0x044D1E);
    RC_CYC(vxm_t_bclr_dn(true));                                                      // BCLR #31,D1
    bclr_l(1, STEP_REPEATS);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044CFC, 0x044D02);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[4], LAST_STEP);  // MOVE.W #12,(A4)
    RC_LABEL(0x044D02);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(2, RL(CPU.a[2]));  // MOVE.L (A2),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);  // MOVEQ #3,D3
    RC_ANDI_CCR(0xEF);                                                                // X := 0
    RC_LABEL(0x044D0A);
    RC_CYC(VXM_T_ABCD_REG); abcd(2, 1);   // ABCD D1,D2
    RC_CYC(vxm_t_shift(4, 8)); ror_l(1, 8);                                           // ROR.L #8,D1 (X kept)
    RC_CYC(vxm_t_shift(4, 8)); ror_l(2, 8);                                           // ROR.L #8,D2
    RC_DBRA(3, 0x044D10, 0x044D0A);
    // MOVEQ #0,D0 ; ADDX.B D0,D0: D0 := the carry out of the top pair.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); addx_b(0, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044D18, 0x044D1E);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.d[2]);  // MOVE.L D2,(A2)
    RC_RTS();
    RC_LABEL(0x044D1E);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[2], EXTEND_NONE);
    RC_RTS();
}
