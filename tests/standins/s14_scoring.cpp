// Stand-ins for the scoring routines, until they are translated. Each keeps the register
// contract its callers rely on (the award routines: D0, D1, D3-D7 and A2-A7 unchanged)
// and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The four-byte decimal addition of the award routines: w_points_add := D0, then the
// long just below A0 += it, lowest byte first, the carry out of the top byte dropped.
// Leaves A0 at the target long, A1 = w_points_add, D2.w = 0; X, C and Z as the last of
// the four decimal additions leaves them (Z only when all four bytes are 0).
void bcd_add_below_a0() {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); WL(w_points_add, CPU.d[0]); nz_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_points_add + 4;
    RC_CYC(vxm_t_clr(EA_DN, 2)); rc_set_w(CPU.d[2], 0); nz_w(0);       // also X := 0
    CPU.flag_x = 0;
    CPU.flag_z = 1;
    for (int i = 0; i < 4; ++i) {
        RC_CYC(VXM_T_ABCD_MEM);
        CPU.a[1] -= 1;
        CPU.a[0] -= 1;
        const uint32_t s = RB(CPU.a[1]), d = RB(CPU.a[0]);
        WB(CPU.a[0], vxm_flags_abcd(s, d));
    }
    CPU.a[1] = w_points_add;
}

}  // namespace

// D0.l = BCD points, D1 = player bits: bit 4 adds them to player 1's pending long, then
// bit 3 to player 2's; with neither bit nothing is written.
RC_ROUTINE(0x044094, rc_score_award) {
    vxm_standin_record(0x044094);
    RC_CYC(vxm_t_btst_dn(true)); vxm_flag_btst(CPU.d[1], 4);
    if (!vxm_cond(CC_EQ)) {
        RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_pending1 + 4;
        bcd_add_below_a0();
    }
    RC_CYC(vxm_t_btst_dn(true)); vxm_flag_btst(CPU.d[1], 3);
    if (!vxm_cond(CC_EQ)) {
        RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_pending2 + 4;
        bcd_add_below_a0();
    }
    RC_STANDIN_RTS();
}

// D0.l added to player 1's pending points.
RC_ROUTINE(0x0440B6, rc_score_add_p1) {
    vxm_standin_record(0x0440B6);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_pending1 + 4;
    bcd_add_below_a0();
    RC_STANDIN_RTS();
}

// D0.l added to player 2's pending points.
RC_ROUTINE(0x0440C0, rc_score_add_p2) {
    vxm_standin_record(0x0440C0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_pending2 + 4;
    bcd_add_below_a0();
    RC_STANDIN_RTS();
}

namespace {

// D0.w := w_game_options AND 12, then the first threshold of that setting and the step
// index; A2 and A4 left at the two variables.
void extend_init(uint32_t threshold, uint32_t step) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); rc_set_w(CPU.d[0], RW(w_options_b_copy));
    RC_CYC(vxm_t_andi(EA_DN, 2)); rc_set_w(CPU.d[0], CPU.d[0] & 12); nz_w(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = threshold;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = step;
    RC_CYC(vxm_t_move(EA_D8X, EA_IND, 4));
    WL(CPU.a[2], RL(EXTEND_FIRST_TABLE + (CPU.d[0] & 0xFFFF)));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); WW(CPU.a[4], CPU.d[0]); nz_w(CPU.d[0]);
}

// The eight places of one score group from A0, the digits of D1 from the most
// significant down: attribute 0x0F30 and code 0x0100 + digit, or the long 0 for a
// leading zero. D0-D3, D5 and A0 change.
void digits_of_d1() {
    RC_CYC(VXM_T_MOVEQ); CPU.d[5] = 0; nz_l(0);                     // digit seen
    RC_CYC(VXM_T_MOVEQ); CPU.d[3] = 7; nz_l(7);
    RC_LABEL(0x044C80);
    RC_CYC(vxm_t_shift(4, 4)); CPU.d[1] = vxm_flags_shift(VXM_ROL, CPU.d[1], 4, 4);
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 15;
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); rc_set_w(CPU.d[0], CPU.d[0] & CPU.d[1]); nz_w(CPU.d[0]);
    RC_CYC(VXM_T_BCC_TAKEN);
    if (CPU.d[0] != 0 || CPU.d[5] != 0) {
        CPU.d[5] = 1;
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[2] = 0x0F300100u | CPU.d[0];
        RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[0], CPU.d[2]);
    } else {
        RC_CYC(vxm_t_clr(EA_IND, 4)); WL(CPU.a[0], 0);
    }
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 8;
    RC_DBRA(3, 0x044C9C, 0x044C80);
}

}  // namespace

RC_ROUTINE(0x044CB0, rc_extend_init_p1) {
    vxm_standin_record(0x044CB0);
    extend_init(w_extend_threshold1, w_extend_step1);
    RC_STANDIN_RTS();
}

RC_ROUTINE(0x044CBE, rc_extend_init_p2) {
    vxm_standin_record(0x044CBE);
    extend_init(w_extend_threshold2, w_extend_step2);
    RC_STANDIN_RTS();
}

// Player 1's places from w_score1; D4 := the score, D6.w := w_p1_continue_code.
RC_ROUTINE(0x044C3A, rc_score_digits_p1) {
    vxm_standin_record(0x044C3A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[4] = RL(w_score1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); rc_set_w(CPU.d[6], RW(w_p1_continue_code));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_score_digits;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); CPU.d[1] = CPU.d[4];
    digits_of_d1();
    RC_STANDIN_RTS();
}

// Player 2's places (the third group) from w_score2; D4 := the score, D6.w :=
// w_p2_continue_code.
RC_ROUTINE(0x044C50, rc_score_digits_p2) {
    vxm_standin_record(0x044C50);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[4] = RL(w_score2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); rc_set_w(CPU.d[6], RW(w_p2_continue_code));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_score_digits + 128;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); CPU.d[1] = CPU.d[4];
    digits_of_d1();
    RC_STANDIN_RTS();
}

// The hi score's places (the second group); D4 and D6 kept.
RC_ROUTINE(0x044C66, rc_score_digits_hi) {
    vxm_standin_record(0x044C66);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[1] = RL(w_hi_score);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_score_digits + 64;
    digits_of_d1();
    RC_STANDIN_RTS();
}
