// The large-object hit count on the status display and the bonus count's button test:
// the count's three digits pop in over their first 12 passes and its label grows in over
// 23, and a held button of a player in play takes the whole remaining count at once.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHitsX = 0x40C0, kHitsFirstY = 0x1540, kHitsStep = 0x0440;
constexpr uint32_t kButtons = 0x7000;   // bits 4-6 of a held control byte (the high byte)

// MOVE.W D6,D5 ; ANDI.L #$FFFF,D5 ; DIVU #3,D5: D5.w := the age / 3.
inline void age_third() {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(5, 0xFFFF);
    RC_CYC(vxm_t_divu(EA_IMM)); divu(5, 3);
}

}  // namespace

// The hit count (0 while it is negative) in w_hit_attr, its digits by the age w_hit_age
// (unsigned), then its label. Changes D0-D7.
RC_ROUTINE(0x045BD0, rc_status_hits_draw) {
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_hit_count));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x045BD6, 0x045BDA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x045BDA);
    RC_JSR_L(0x045BE0, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_hit_attr));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kHitsX);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kHitsFirstY);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_hit_age));
    RC_CYC(vxm_t_bclr_dn(true)); bclr_l(6, 31);   // BCLR #31,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, d2);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(0, 4);                                                    // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x045BFA);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(0, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(2, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045C00, 0x045C08);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[6]);  // TST.L D6: drawn yet?
    RC_BCC_FWD(vxm_cond(CC_PL), 0x045C04, 0x045C44);
    RC_LABEL(0x045C08);
    RC_CYC(vxm_t_bset_dn(true)); bset_l(6, 31);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 12);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x045C10, 0x045C28);
    // Pop-in: 0x0281 + 8 x digit + 2 x (age / 3).
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(2, 3);
    age_third();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[5]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[5]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0281);
    RC_BRA_FWD(0x045C26, 0x045C3A);
    // Plain: the pass's base + 2 x digit.
    RC_LABEL(0x045C28);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x02D1);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045C36, 0x045C3A);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x02F9 - 0x02D1);
    RC_LABEL(0x045C3A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);
    RC_JSR_L(0x045C44, rc_sprite_add_regs);
    RC_LABEL(0x045C44);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kHitsStep);
    RC_DBRA(7, 0x045C48, 0x045BFA);

    // The label: 0x03D9 - 4 x ((23 - age) / 2) while the age is below 23.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kHitsX - 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x03D9);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 23);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x045C60, 0x045C74);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 23);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[6]);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[0]);
    RC_LABEL(0x045C74);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
}

// Carry set when a present player holds a button while hits are left: D7.w := the count
// - 1 (the steps the bonus takes at once) and the count := 0. Carry clear otherwise, with
// the count left alone.
RC_ROUTINE(0x0458CA, rc_bonus_skip_test) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_hit_count));
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0458D2, 0x045908);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0458DC, 0x0458E4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_raw_controls));
    RC_LABEL(0x0458E4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0458EA, 0x0458F2);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_raw_controls + 2));
    RC_LABEL(0x0458F2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kButtons);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0458F6, 0x045908);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_hit_count));
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_count);
    RC_ORI_CCR(0x01);
    RC_RTS();
    RC_LABEL(0x045908);
    RC_ANDI_CCR(0xFE);
    RC_RTS();
}
