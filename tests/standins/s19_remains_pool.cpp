// Stand-in for the remains pool's per-pass routine, until it is translated. It keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Moves every live cell (status word not 0) of the 36 with the view, y (+8) -= the view's
// change of this frame, without running the cells' handlers. Leaves A6 past the pool,
// D7.w = 0xFFFF, D6.w = w_view_y_delta and D1.w = the last cell's status; A5 kept.
RC_ROUTINE(0x04DD0A, rc_pool_6836_update_all) {
    vxm_standin_record(0x04DD0A);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = w_remains_pool;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_view_y_delta); rc_set_w(CPU.d[6], v); nz_w(v); }
    RC_CYC(VXM_T_MOVEQ); CPU.d[7] = 35; nz_l(35);
    RC_LABEL(0x04DD1A);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6]); rc_set_w(CPU.d[1], v); nz_w(v); }
    if ((CPU.d[1] & 0xFFFF) != 0) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
        WW(CPU.a[6] + 8, vxm_flags_sub(CPU.d[6], RW(CPU.a[6] + 8), 2, 1));
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 32;
    RC_DBRA(7, 0x04DD2E, 0x04DD1A);
    RC_STANDIN_RTS();
}
