// Stand-ins for the scoring routines, until they are translated. Each keeps the register
// contract its callers rely on (D0, D1, D3-D7 and A2-A7 unchanged) and ends with a real
// RTS.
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
