// The task of slot 0, first of every pass: its first pass after a start lays out the score
// digits and sets the hi score, the ranking's defaults and the status animation's words;
// every later pass runs the requested name entries, or idles in the start screen and in
// attract mode outside the demo, or else moves both players' pending points into their
// scores, player 1 first, after setting the hi-score-reached flag from the scores as they
// were.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInitialisedBit = 5;         // of the status byte: bit 13 of the word
constexpr uint32_t kFlowLow = w_flow_flags + 1; // A6 in the later passes; +4 is w_mode_bits' low byte
constexpr uint32_t kModeLow = 4;                // from A6
constexpr uint32_t kDigitX = 0x0128;
constexpr uint32_t kDigitZero = 0x0F300100;     // attribute 0x0F30, code 0x0100
constexpr uint32_t kDigitGroupGap = 84 - 56;    // y from a group's last place to the next group's first
constexpr uint32_t kHiScore = 0x00590806;
constexpr uint32_t kRankScores[5] = {0x00590806, 0x00554433, 0x00532708, 0x00444015, 0x00356276};
constexpr uint32_t kRankChains[5] = {0x0096, 0x0096, 0x0096, 0x0095, 0x0095};
constexpr uint32_t kRankContinues[5] = {5, 7, 0, 5, 5};
constexpr uint32_t kStartScreen = 4, kDemo = 5;

// D<r> := the larger of two BCD longs (unsigned).
//   MOVE.L (a).L,Dr ; CMP.L (b).L,Dr ; BCC.S + ; MOVE.L (b).L,Dr ; +:
inline void larger_of(uint32_t a, uint32_t b, int r) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(r, RL(a));
    RC_CYC(vxm_t_cmp(EA_ABSL, 4)); cmp_l(CPU.d[r], RL(b));
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        return;
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(r, RL(b));
}

}  // namespace

void vxm_task_body_player_records(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_btst_mem(EA_IND, true));       // 004980 BTST #5,(A5)
    btst_b(RB(CPU.a[5]), kInitialisedBit);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x044984, 0x044A84);                          // 004984 BNE.W: set up already
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                                      // 004988 BSET #5,(A5)
    bset_b_m(CPU.a[5], kInitialisedBit);

    // The 24 digit places: x 0x0128, y 84 a group and 8 a place; the last place of each
    // group shows a 0, the others nothing.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_score_digits);                                                // 00498C LEA (w_score_digits).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                               // 004992 MOVEQ #0,D1: y
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                               // 004994 MOVEQ #2,D2: groups
    RC_LABEL(0x044996);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 6);                                                               // 004996 MOVEQ #6,D3: blank places
    RC_LABEL(0x044998);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));  // 004998 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kDigitX);                                                // 00499A MOVE.W #$128,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);  // 00499E MOVE.W D1,(A0)+
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 8);                                           // 0049A0 ADDQ.W #8,D1
    RC_DBRA(3, 0x0449A2, 0x044998);                                            // 0049A2 DBRA D3
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), kDigitZero);                                             // 0049A6 MOVE.L #$0F300100,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kDigitX);                                                // 0049AC MOVE.W #$128,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);  // 0049B0 MOVE.W D1,(A0)+
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kDigitGroupGap);                   // 0049B2 ADDI.W #28,D1
    RC_DBRA(2, 0x0449B6, 0x044996);                                            // 0049B6 DBRA D2
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_hi_score, kHiScore);                                      // 0049BA MOVE.L #$590806,(w_hi_score).L

    // The ranking's defaults; its sets and stages are left as they are.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_scores);                                                 // 0049C4 LEA (w_rank_scores).L,A0
    for (uint32_t v : kRankScores) { RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), v); }                       // 49CA + 6k MOVE.L #score,(A0)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, RANK_DEFAULT_NAMES);                                            // 0049E8 LEA ($044D1E).L,A1: on into w_rank_names
    RC_CYC(VXM_T_MOVEQ); moveq(0, 14);                                                              // 0049EE MOVEQ #14,D0
    RC_LABEL(0x0449F0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), RW(rc_postinc(1, 2)));                                                        // 0049F0 MOVE.W (A1)+,(A0)+
    RC_DBRA(0, 0x0449F2, 0x0449F0);                                            // 0049F2 DBRA D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_chains);                                                 // 0049F6 LEA (w_rank_chains).L,A0
    for (uint32_t v : kRankChains) { RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), v); }                       // 49FC + 4k MOVE.W #chain,(A0)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_choices);                                                // 004A10 LEA (w_rank_choices).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, RANK_DEFAULT_CHOICES);                                          // 004A16 LEA ($044D3C).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                               // 004A1C MOVEQ #4,D0
    RC_LABEL(0x044A1E);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), RW(rc_postinc(1, 2)));                                                        // 004A1E MOVE.W (A1)+,(A0)+
    RC_DBRA(0, 0x044A20, 0x044A1E);                                            // 004A20 DBRA D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_continues);                                              // 004A24 LEA (w_rank_continues).L,A0
    for (uint32_t v : kRankContinues) { RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), v); }                    // 4A2A + 4k MOVE.W #n,(A0)+
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_score1);  // 004A3E CLR.L (w_score1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_score2);  // 004A44 CLR.L (w_score2).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_edge_code1, 0x017301BE);                                  // 004A4A MOVE.L #$017301BE
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_edge_anim_index, 0x001C0003);                             // 004A54 MOVE.L #$001C0003
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_edge_code3, 0x0209);                                      // 004A5E MOVE.W #$0209
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_p1_prompt_timer, 0x0002062B);                             // 004A66 MOVE.L #$0002062B
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_p2_prompt_timer, 0x00020653);                             // 004A70 MOVE.L #$00020653
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_continue_digit_hi, 0x0105);                               // 004A7A MOVE.W #$0105
    RC_RTS();                                                                  // 004A82 RTS

    // Later passes.
    RC_LABEL(0x044A84);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, kFlowLow);                                                      // 004A84 LEA (w_flow_flags+1).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                               // 004A8A MOVEQ #6,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004A8C AND.W (w_mode_bits).L,D0
    and_w(0, RW(w_mode_bits));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x044A92, 0x044AFE);                          // 004A92 BEQ.W: no name entry
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 6);                         // 004A96 CMPI.W #6,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044A9A, 0x044ABA);                           // 004A9A BEQ.S: both
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kModeLow), 1);                                                      // 004A9C BTST #1,4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044AA2, 0x044AAA);                           // 004AA2 BEQ.S
    RC_JSR_L(0x044AAA, rc_name_entry_p1);                                      // 004AA4 JSR
    RC_LABEL(0x044AAA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kModeLow), 2);                                                      // 004AAA BTST #2,4(A6): read again
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044AB0, 0x044AB8);                           // 004AB0 BEQ.S
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_name_entry_p2);                             // 004AB2 JMP
    RC_LABEL(0x044AB8);
    RC_RTS();                                                                  // 004AB8 RTS

    // Both entries: the player whose better score is the larger goes first, player 2 on a tie.
    RC_LABEL(0x044ABA);
    larger_of(w_score1, w_best_score1, 0);                                     // 4ABA a into D0
    larger_of(w_score2, w_best_score2, 1);                                     // 4ACE b into D1
    RC_CYC(vxm_t_cmp(EA_DN, 4)); cmp_l(CPU.d[1], CPU.d[0]);                    // 004AE2 CMP.L D0,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x044AE4, 0x044AF2);                           // 004AE4 BCS.S: b < a
    RC_JSR_L(0x044AEC, rc_name_entry_p2);                                      // 004AE6 JSR
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_name_entry_p1);                             // 004AEC JMP
    RC_LABEL(0x044AF2);
    RC_JSR_L(0x044AF8, rc_name_entry_p1);                                      // 004AF2 JSR
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_name_entry_p2);                             // 004AF8 JMP

    // No name entry: idle in the start screen and in attract mode outside the demo.
    RC_LABEL(0x044AFE);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kStartScreen);                                    // 004AFE CMPI.W #4,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044B06, 0x044B20);                           // 004B06 BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 7);                                                                 // 004B08 BTST #7,(A6): attract
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044B0C, 0x044B22);                           // 004B0C BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kDemo);                                           // 004B0E CMPI.W #5,(w_flow_state).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044B16, 0x044B20);                           // 004B16 BNE.S
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kModeLow), 7);                                                      // 004B18 BTST #7,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044B1E, 0x044B22);                           // 004B1E BNE.S
    RC_LABEL(0x044B20);
    RC_RTS();                                                                  // 004B20 RTS

    // The hi-score flag from the reference score chosen by the out-of-play bits, before
    // this pass's commits.
    RC_LABEL(0x044B22);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x30);                                                            // 004B22 MOVEQ #$30,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 004B24 AND.W (w_mode_bits).L,D0
    and_w(0, RW(w_mode_bits));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044B2A, 0x044B3A);                           // 004B2A BEQ.S: both play
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x10);                      // 004B2C CMPI.W #$10,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044B30, 0x044B50);                           // 004B30 BEQ.S: player 1 out
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x20);                      // 004B32 CMPI.W #$20,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044B36, 0x044B58);                           // 004B36 BEQ.S: player 2 out
    RC_BRA_FWD(0x044B38, 0x044B70);                                            // 004B38 BRA.S: both out, no reference
    RC_LABEL(0x044B3A);
    larger_of(w_score1, w_score2, 1);                                          // 4B3A the larger into D1
    RC_BRA_FWD(0x044B4E, 0x044B5E);                                            // 004B4E BRA.S
    RC_LABEL(0x044B50);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(1, RL(w_score2));                                                // 004B50 MOVE.L (w_score2).L,D1
    RC_BRA_FWD(0x044B56, 0x044B5E);                                            // 004B56 BRA.S
    RC_LABEL(0x044B58);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(1, RL(w_score1));                                                // 004B58 MOVE.L (w_score1).L,D1
    RC_LABEL(0x044B5E);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                               // 004B5E MOVEQ #0,D2
    RC_CYC(vxm_t_cmp(EA_ABSL, 4)); cmp_l(CPU.d[1], RL(w_hi_score));                                               // 004B60 CMP.L (w_hi_score).L,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x044B66, 0x044B6A);                           // 004B66 BCS.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                               // 004B68 MOVEQ #1,D2: equality counts
    RC_LABEL(0x044B6A);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_hi_score_reached, CPU.d[2]);  // 004B6A MOVE.W D2,(w_hi_score_reached).L

    // The commits, player 1 then player 2; the first leaves A1 at player 2's pending long.
    RC_LABEL(0x044B70);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_pending1);                                                    // 004B70 LEA (w_pending1).L,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_score1 + 4);                                                  // 004B76 LEA (w_score1+4).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_extend_threshold1);                                           // 004B7C LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_lives);                                                    // 004B82 LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_extend_step1);                                                // 004B88 LEA
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                               // 004B8E MOVEQ #5,D7
    RC_BSR(0x044B94, rc_score_commit);                                         // 004B90 BSR.W
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_score2 + 4);                                                  // 004B94 LEA (w_score2+4).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_extend_threshold2);                                           // 004B9A LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_lives);                                                    // 004BA0 LEA
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_extend_step2);                                                // 004BA6 LEA
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                               // 004BAC MOVEQ #6,D7
    RC_BRA_TAIL(rc_score_commit);                                       // 004BAE BRA.W
}

RC_ROUTINE(0x044980, rc_player_records_task) { RC_TAIL_CALL(vxm_task_body_player_records, 0x044980); }
