// The scroll request of the player tasks, and the level-out of the ship's bank.
//
// The stage controller of slot 1 moves the view by w_scroll_request once a frame, before
// the player tasks run, so a request written here takes effect in the next frame. With
// one player in the game the request points the view at that player's position; with
// two (or with the follow mode set) each player's vertical movement pushes the view:
// pushes the same way keep the larger, opposite pushes add up.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The stage controller's view position: word +40 of slot 1's record.
constexpr uint32_t VIEW_POSITION = w_task_records + 64 * 1 + 40;
// y 0x1E00 is the middle of the play range 0x0380..0x3880, which maps onto -0xA00..+0xA00.
constexpr uint32_t Y_MIDDLE = 0x1E00, Y_PER_VIEW = 169;
constexpr uint32_t LOCK_POSITIVE = 7, LOCK_NEGATIVE = 6;   // bits of w_player_edge_flags

}  // namespace

// Moves the signed word +24 of A6 one unit toward 0. D0 = 1, or 0x0000FFFF when the word
// was positive.
RC_ROUTINE(0x007B44, rc_w24_toward_zero) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::tilt));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007B4A, 0x007B56);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x007B4C, 0x007B52);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFFFF);
    RC_LABEL(0x007B52);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                           // ADD.W D0,24(A6)
    add_w_m(CPU.a[6] + PlayerRecord::tilt, CPU.d[0]);
    RC_LABEL(0x007B56);
    RC_RTS();
}

RC_ROUTINE(0x007B6E, rc_scroll_follow_player) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_scroll_follow_mode));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x007B74, 0x007BA8);
    // Exactly one player present (the status words' bit 15 differ): follow its position.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    v = RW(w_player1 + PlayerRecord::status); move_w(0, v);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    v = RW(w_player2 + PlayerRecord::status); move_w(1, v);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                              // EOR.W D0,D1
    eor_w(1, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x007B82, 0x007BA8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    v = RW(CPU.a[6] + PlayerRecord::y); move_w(0, v);
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, Y_MIDDLE);
    // The dividend is a word less Y_MIDDLE, so the quotient always fits a word: no overflow.
    RC_CYC(vxm_t_divs(EA_IMM)); divs(0, Y_PER_VIEW);                // DIVS #169,D0
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(0, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    sub_w(0, RW(VIEW_POSITION));
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_view_request, CPU.d[0]);
    RC_RTS();

    // Movement follow: mark whether the ship moved, take its movement and push the view
    // by about three eighths of it.
    RC_LABEL(0x007BA8);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BCLR #5,1(A6)
    v = RB(CPU.a[6] + 1);
    btst_l(v, PlayerRecord::moving_bit);
    WB(CPU.a[6] + 1, v & ~(1u << PlayerRecord::moving_bit));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    v = RW(CPU.a[6] + PlayerRecord::move_y); move_w(4, v);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007BB4, 0x007BBC);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BSET #5,1(A6)
    v = RB(CPU.a[6] + 1);
    btst_l(v, PlayerRecord::moving_bit);
    WB(CPU.a[6] + 1, v | (1u << PlayerRecord::moving_bit));
    RC_LABEL(0x007BBC);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::move_y);
    RC_CYC(vxm_t_shift(2, 2)); asr_w(4, 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007BC2, 0x007C0A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[4]);
    // The lock of the push's direction, kept by the stage controller at the play edges.
    RC_BCC_FWD(vxm_cond(CC_MI), 0x007BCA, 0x007BD6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player_edge_flags), LOCK_POSITIVE);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x007BD2, 0x007C0A);
    RC_BRA_FWD(0x007BD4, 0x007BE0);
    RC_LABEL(0x007BD6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player_edge_flags), LOCK_NEGATIVE);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x007BDE, 0x007C0A);
    // Merge with the request already there (D5).
    RC_LABEL(0x007BE0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    v = RW(w_view_request); move_w(5, v);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007BE6, 0x007C04);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x007BE8, 0x007BF8);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x007BEC, 0x007C0A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x007BF0, 0x007C04);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);
    RC_BRA_FWD(0x007BF4, 0x007C04);
    RC_LABEL(0x007BF8);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[5]);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x007BFA, 0x007C0A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x007BFE, 0x007C04);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);
    RC_LABEL(0x007C04);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_view_request, CPU.d[0]);
    RC_LABEL(0x007C0A);
    RC_RTS();
}
