// The score digits: each of the three scores is kept as eight digit sprites in
// w_score_digits (player 1, the hi score, player 2; eight places of 8 bytes each), which
// the status display copies into the sprite list every pass. Only the attribute and code
// long of a place is written here; the position words are set once by the player-records
// task. Leading zeros are blank places (long 0), so a score of 0 shows no digit at all.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DIGIT_SPRITE = 0x0F300100;   // attribute 0x0F30, code 0x0100 + digit
constexpr uint32_t GROUP_HI = w_score_digits + 64, GROUP_P2 = w_score_digits + 128;

// D0 = the score, A0 = its group's first place: the digits from the top nibble down, D5
// gathering the digits seen so that only the leading zeros stay blank.
inline void digit_places() {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 7);  // MOVEQ #7,D1
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);  // MOVEQ #0,D5
    RC_LABEL(0x044C76);
    RC_CYC(vxm_t_shift(4, 4)); rol_l(0, 4);                                           // ROL.L #4,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 15);  // MOVEQ #15,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // AND.W D0,D2
    and_w(2, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // OR.W D2,D5
    or_w(5, CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044C7E, 0x044C8C);                                   // still a leading zero
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, DIGIT_SPRITE);  // MOVE.L #$0F300100,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // OR.W D2,D3
    or_w(3, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[3]);  // MOVE.L D3,(A0)
    RC_BRA_FWD(0x044C8A, 0x044C8E);
    RC_LABEL(0x044C8C);
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);  // CLR.L (A0)
    RC_LABEL(0x044C8E);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 8);  // ADDQ.L #8,A0
    RC_DBRA(1, 0x044C90, 0x044C76);
}

}  // namespace

// Player 1's digits; D4 := w_score1 and D6.w := player 1's continue digit for the commit.
RC_ROUTINE(0x044C3A, rc_score_digits_p1) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(4, RL(w_score1));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(6, RW(w_p1_continue_code));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[4]);  // MOVE.L D4,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_score_digits);
    RC_BRA_FOLDED();                                                                 // BRA.S to the places
    digit_places();
    RC_RTS();
}

// Player 2's digits; D4 := w_score2 and D6.w := player 2's continue digit.
RC_ROUTINE(0x044C50, rc_score_digits_p2) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(4, RL(w_score2));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(6, RW(w_p2_continue_code));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[4]);  // MOVE.L D4,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUP_P2);
    RC_BRA_FOLDED();                                                                 // BRA.S to the places
    digit_places();
    RC_RTS();
}

// The hi score's digits; D4 and D6 are left alone.
RC_ROUTINE(0x044C66, rc_score_digits_hi) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_hi_score));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUP_HI);
    digit_places();
    RC_RTS();
}
