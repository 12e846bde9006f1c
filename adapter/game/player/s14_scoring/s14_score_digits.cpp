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
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 7; nz_l(7);                                       // MOVEQ #7,D1
    RC_CYC(VXM_T_MOVEQ); CPU.d[5] = 0; nz_l(0);                                       // MOVEQ #0,D5
    RC_LABEL(0x044C76);
    RC_CYC(vxm_t_shift(4, 4)); rol_l(0, 4);                                           // ROL.L #4,D0
    RC_CYC(VXM_T_MOVEQ); CPU.d[2] = 15; nz_l(15);                                     // MOVEQ #15,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // AND.W D0,D2
    { const uint32_t r = CPU.d[2] & CPU.d[0] & 0xFFFF; rc_set_w(CPU.d[2], r); nz_w(r); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // OR.W D2,D5
    { const uint32_t r = (CPU.d[5] | CPU.d[2]) & 0xFFFF; rc_set_w(CPU.d[5], r); nz_w(r); }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044C7E, 0x044C8C);                                   // still a leading zero
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[3] = DIGIT_SPRITE; nz_l(DIGIT_SPRITE); // MOVE.L #$0F300100,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                                                // OR.W D2,D3
    { const uint32_t r = (CPU.d[3] | CPU.d[2]) & 0xFFFF; rc_set_w(CPU.d[3], r); nz_w(r); }
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[0], CPU.d[3]); nz_l(CPU.d[3]);     // MOVE.L D3,(A0)
    RC_BRA_FWD(0x044C8A, 0x044C8E);
    RC_LABEL(0x044C8C);
    RC_CYC(vxm_t_clr(EA_IND, 4)); WL(CPU.a[0], 0); nz_l(0);                           // CLR.L (A0)
    RC_LABEL(0x044C8E);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 8;                                      // ADDQ.L #8,A0
    RC_DBRA(1, 0x044C90, 0x044C76);
}

}  // namespace

// Player 1's digits; D4 := w_score1 and D6.w := player 1's continue digit for the commit.
RC_ROUTINE(0x044C3A, rc_score_digits_p1) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[4] = RL(w_score1); nz_l(CPU.d[4]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_p1_continue_code); rc_set_w(CPU.d[6], v); nz_w(v); }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); CPU.d[0] = CPU.d[4]; nz_l(CPU.d[0]);         // MOVE.L D4,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_score_digits;
    RC_BRA_FOLDED();                                                                 // BRA.S to the places
    digit_places();
    RC_RTS();
}

// Player 2's digits; D4 := w_score2 and D6.w := player 2's continue digit.
RC_ROUTINE(0x044C50, rc_score_digits_p2) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[4] = RL(w_score2); nz_l(CPU.d[4]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_p2_continue_code); rc_set_w(CPU.d[6], v); nz_w(v); }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); CPU.d[0] = CPU.d[4]; nz_l(CPU.d[0]);         // MOVE.L D4,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = GROUP_P2;
    RC_BRA_FOLDED();                                                                 // BRA.S to the places
    digit_places();
    RC_RTS();
}

// The hi score's digits; D4 and D6 are left alone.
RC_ROUTINE(0x044C66, rc_score_digits_hi) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[0] = RL(w_hi_score); nz_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = GROUP_HI;
    digit_places();
    RC_RTS();
}
