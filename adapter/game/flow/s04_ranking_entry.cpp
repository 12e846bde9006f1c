// A player's result into the ranking when the player's game ends, and the clear of a
// player's tally block when the player enters play. The two entry routines gather the
// player's facts into registers and share the rest: the record's entry fields, the
// insertion, the name slot marked with the player (0 or 1) and the best ranked score.
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PlayerRecord fields of a ranking entry.
constexpr uint32_t kSetMark = 52, kStageMark = 54, kType = 56, kTypeOption = 57, kChain = 58, kEntries = 60;
constexpr uint32_t kNameEntry = 38;          // long, left by rc_ranking_insert
constexpr uint32_t kAllButA7 = 0x7FFF;       // D0-D7/A0-A6
constexpr uint32_t kPlayer2TypeBase = 3;
constexpr uint32_t kContinueCodeBase = 0x0100;

// The first of the player's facts: A4 the record, D7 the score, D0 the type. D1 best
// chain, D2 continue code, D3 type option and D6 the name marker follow.
inline void gather(uint32_t player, uint32_t score, uint32_t type) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, player);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(7, RL(score));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(type));
}
// A tally block's 20 words, then the best chain; D0 = 0 and A0 at the block's end after.
inline void tally_setup(uint32_t block) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, block);
}

}  // namespace

static void rank_insert_common(RcCallScope);

// D0-D7 and A0-A6 come back as they were: the game-state update carries D0 across.
RC_ROUTINE(0x0051D8, rc_player1_rank_insert) {
    RC_MOVEM_PUSH_L(kAllButA7);                                    // 0051D8 MOVEM.L D0-D7/A0-A6,-(A7)
    gather(w_player1, w_score1, w_p1_type);                    // 0051DC LEA (w_player1).L,A4
                                                                   // 0051E2 MOVE.L (w_score1).L,D7
                                                                   // 0051E8 MOVE.W (w_p1_type).L,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_best_chain1));  // 0051EE MOVE.W (w_best_chain1).L,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_p1_continue_code));  // 0051F4 MOVE.W (w_p1_continue_code).L,D2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_p1_type_option));  // 0051FA MOVE.W (w_p1_type_option).L,D3
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                              // 005200 MOVEQ #0,D6
    RC_BRA_FOLDED();                                               // 005202 BRA.S into player 2's tail
    RC_TAIL_CALL(rank_insert_common);
}

RC_ROUTINE(0x005204, rc_player2_rank_insert) {
    RC_MOVEM_PUSH_L(kAllButA7);                                    // 005204 MOVEM.L D0-D7/A0-A6,-(A7)
    gather(w_player2, w_score2, w_p2_type);                    // 005208 LEA (w_player2).L,A4
                                                                   // 00520E MOVE.L (w_score2).L,D7
                                                                   // 005214 MOVE.W (w_p2_type).L,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, kPlayer2TypeBase);     // 00521A ADDQ.W #3,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_best_chain2));  // 00521C MOVE.W (w_best_chain2).L,D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_p2_continue_code));  // 005222 MOVE.W (w_p2_continue_code).L,D2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_p2_type_option));  // 005228 MOVE.W (w_p2_type_option).L,D3
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                              // 00522E MOVEQ #1,D6
    RC_TAIL_CALL(rank_insert_common);
}

// From 0x005230, with the facts in registers. A refused score (carry set) changes
// nothing beyond the record's fields.
static void rank_insert_common(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_bullet_set));  // 005230 MOVE.W (w_bullet_set).L,D4
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 1);                    // 005236 ADDQ.W #1,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kSetMark, CPU.d[4]);  // 005238 MOVE.W D4,52(A4)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_stage));  // 00523C MOVE.W (w_stage).L,D4
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 1);                    // 005242 ADDQ.W #1,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kStageMark, CPU.d[4]);  // 005244 MOVE.W D4,54(A4)
    RC_CYC(vxm_t_addi(EA_DN, 2));                                  // 005248 SUBI.W #$0100,D2
    sub_w(2, kContinueCodeBase);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + kType, CPU.d[0]);  // 00524C MOVE.B D0,56(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + kTypeOption, CPU.d[3]);  // 005250 MOVE.B D3,57(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kChain, CPU.d[1]);  // 005254 MOVE.W D1,58(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kEntries, CPU.d[2]);  // 005258 MOVE.W D2,60(A4)
    RC_JSR_L(0x005262, rc_ranking_insert);                         // 00525C JSR rc_ranking_insert
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005262, 0x00527C);               // 005262 BCS.S: not ranked
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                          // 005264 MOVEA.L 38(A4),A0
    movea_l(0, RL(CPU.a[4] + kNameEntry));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                          // 005268 MOVE.W D6,(A0): the marker
    move_w_m(CPU.a[0], CPU.d[6]);
    // The player's best ranked score: w_best_score1, or the long after it for player 2.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_best_score1);             // 00526A LEA (w_best_score1).L,A0
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);                  // 005270 TST.W D6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x005272, 0x005276);               // 005272 BEQ.S
    RC_CYC(vxm_t_addq(EA_AN, 2)); CPU.a[0] += 4;                   // 005274 ADDQ.W #4,A0
    RC_LABEL(0x005276);
    RC_CYC(vxm_t_cmp(EA_IND, 4)); cmp_l(CPU.d[7], RL(CPU.a[0]));                 // 005276 CMP.L (A0),D7
    RC_BCC_FWD(vxm_cond(CC_CS), 0x005278, 0x00527C);               // 005278 BCS.S: below the best
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[7]);             // 00527A MOVE.L D7,(A0)
    RC_LABEL(0x00527C);
    RC_MOVEM_POP_L(kAllButA7);                                     // 00527C MOVEM.L (A7)+,D0-D7/A0-A6
    RC_RTS();                                                      // 005280 RTS
}
static_assert(w_best_score2 == w_best_score1 + 4, "the best ranked scores lie side by side");

// Clears player 1's tally block (20 words up to w_chain_gain, which is kept) and best
// chain. Returns D0 = 0, A0 = w_chain_gain.
RC_ROUTINE(0x0052A2, rc_p1_tally_clear) {
    tally_setup(w_tally1);                                         // 0052A2 MOVEQ #0,D0 ; LEA (w_tally1).L,A0
    RC_LABEL(0x0052AA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(CPU.a[0], 0); CPU.a[0] += 2;      // 0052AA MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_chain_gain);                         // 0052AC CMPA.L #w_chain_gain,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0052B2, 0x0052AA);              // 0052B2 BNE.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_best_chain1, 0);      // 0052B4 MOVE.W D0,(w_best_chain1).L
    RC_RTS();                                                      // 0052BA RTS
}

// The same for player 2, up to 0x10181A. Returns D0 = 0, A0 = 0x10181A.
RC_ROUTINE(0x0052C2, rc_p2_tally_clear) {
    tally_setup(w_tally2);                                         // 0052C2 MOVEQ #0,D0 ; LEA (w_tally2).L,A0
    RC_LABEL(0x0052CA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(CPU.a[0], 0); CPU.a[0] += 2;      // 0052CA MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_tally2 + 40);                        // 0052CC CMPA.L #$10181A,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0052D2, 0x0052CA);              // 0052D2 BNE.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_best_chain2, 0);      // 0052D4 MOVE.W D0,(w_best_chain2).L
    RC_RTS();                                                      // 0052DA RTS
}
