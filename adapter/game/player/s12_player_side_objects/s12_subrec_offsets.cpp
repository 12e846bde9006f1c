// A sub-record placed beside the ship by its radius and direction and drawn: the y part
// of the offset is stretched for style 0 (1.5 for ship variant 0, 1.25 for the others;
// the kind-0 form always 1.5), so the pair rides on an ellipse around the ship.
//
// The two forms share their last instructions: the kind-0 form, which follows the other
// in the program, branches back to the y addition and the draw, and the first form
// branches forward into the kind-0 form's 1.5 scaling.
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

using namespace s12;

namespace {

enum OffsetEntry { kAnyKind, kKind0 };

// MOVE.W D3,D0 ; ASR.W #n,D0 ; ADD.W D0,D3
inline void scale_dy(uint32_t shift) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, (int)shift)); asr_w(0, shift);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);
}

// MOVEQ #0,D0 ; MOVE.B 26(A6),D0: the radius, Z when it is 0.
inline void load_radius() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kRadius));
}

// MOVEQ #63,D1 ; AND.B 27(A6),D1 ; JSR velocity ; ADD.W D2,6(A6) ; TST.W 30(A4)
inline void dir_for_velocity() {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(1, RB(CPU.a[6] + kDir));
}
inline void add_dx_test_style() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + kX, CPU.d[2]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
}

void offset_body(RC_TAIL_SCOPE, OffsetEntry entry) {
    if (entry == kKind0) goto L_0x00ECFC;
    load_radius();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00ECCC, 0x00ECF4);
    dir_for_velocity();
    RC_JSR_L(0x00ECDA, rc_velocity_64);
    add_dx_test_style();
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00ECE2, 0x00ECF0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlVariant));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00ECE8, 0x00ED1C);
    scale_dy(2);
    RC_LABEL(0x00ECF0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // ADD.W D3,8(A6)
    add_w_m(CPU.a[6] + kY, CPU.d[3]);
    RC_LABEL(0x00ECF4);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);

    RC_LABEL(0x00ECFC);
    load_radius();
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x00ED02, 0x00ECF4);
    dir_for_velocity();
    RC_JSR_L(0x00ED10, rc_velocity_64);
    add_dx_test_style();
    RC_BCC_BACK(!vxm_cond(CC_EQ), 0x00ED18, 0x00ECF0);
    RC_LABEL(0x00ED1C);
    scale_dy(1);
    RC_BRA_BACK(0x00ED22, 0x00ECF0);
}

}  // namespace

RC_ROUTINE(0x00ECC6, rc_subrec_offset_draw) { RC_TAIL_CALL(offset_body, kAnyKind); }
RC_ROUTINE(0x00ECFC, rc_subrec_offset_draw_k0) { RC_TAIL_CALL(offset_body, kKind0); }
