// Stand-ins for the player-side objects' routines, until they are translated. Each keeps
// the register contract its callers rely on (A5 unchanged) and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// The bullet-cancel dispatch without its state handlers: A6 := w_bullet_cancel_obj,
// D0.w := record 0's status; when the object is active, D0.w := (status AND 7) x 4, the
// branch offset of its state, and the state does nothing. A5 kept.
RC_ROUTINE(0x00AD50, rc_c976_state_dispatch) {
    vxm_standin_record(0x00AD50);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = w_bullet_cancel_obj;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6]); rc_set_w(CPU.d[0], v); nz_w(v); }
    if (!vxm_cond(CC_MI)) {
        RC_CYC(VXM_T_BCC_TAKEN);
        RC_STANDIN_RTS();
    }
    RC_CYC(VXM_T_BCCS_NOT_TAKEN);
    RC_CYC(vxm_t_andi(EA_DN, 2)); rc_set_w(CPU.d[0], CPU.d[0] & 7); nz_w(CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 2)); rc_set_w(CPU.d[0], vxm_flags_shift(VXM_LSL, CPU.d[0], 2, 2));
    RC_STANDIN_RTS();
}
