// Score awards: every point the game gives is added into a player's pending long here,
// four decimal byte additions from the lowest byte up; the next pass of the player-records
// task moves the pending points into the shown score. Enemy, item and object code of many
// kinds call these with their own records in A5 and A6, so everything but A0, A1, D2.w and
// the flags is kept.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// The long just below A0 += D0 as packed BCD, modulo 10^8 (the carry out of the top byte
// is dropped, left in X and C). The amount passes through w_points_add, which the four
// byte additions read downwards; Z ends set only when all four result bytes are 0.
RC_ROUTINE(0x044428, rc_bcd_add_long) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_points_add, CPU.d[0]);  // MOVE.L D0,(w_points_add).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_points_add + 4);  // LEA (w_points_add+4).L,A1
    // SUB.W D2,D2: D2.w := 0 and X := 0, the carry into the lowest digit pair.
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[2]);
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));  // ABCD -(A1),-(A0) x 4
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_CYC(VXM_T_ABCD_MEM); abcd_m(rc_predec(0, 1), rc_predec(1, 1));
    RC_RTS();
}

// D0.l points to player 1 when D1 bit 4 is set, then to player 2 when bit 3 is set
// (both get the full amount); with neither bit nothing at all is written.
RC_ROUTINE(0x044094, rc_score_award) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                             // BTST #4,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044098, 0x0440A4);                                      // BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_pending1 + 4);  // LEA (w_pending1+4).L,A0
    RC_BSR(0x0440A4, rc_bcd_add_long);                                                   // BSR.W
    RC_LABEL(0x0440A4);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);                             // BTST #3,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0440A8, 0x0440B4);                                      // BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_pending2 + 4);  // LEA (w_pending2+4).L,A0
    RC_BRA_TAIL(rc_bcd_add_long);                                                 // BRA.W: its RTS returns
    RC_LABEL(0x0440B4);
    RC_RTS();
}

// D0.l points to player 1 (the stage-end task and the stage bonus).
RC_ROUTINE(0x0440B6, rc_score_add_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_pending1 + 4);  // LEA (w_pending1+4).L,A0
    RC_BRA_TAIL(rc_bcd_add_long);                                                 // BRA.W
}

// D0.l points to player 2.
RC_ROUTINE(0x0440C0, rc_score_add_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_pending2 + 4);  // LEA (w_pending2+4).L,A0
    RC_BRA_TAIL(rc_bcd_add_long);                                                 // BRA.W
}
