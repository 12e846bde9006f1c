// Stand-in for the end-of-script command of the explosion scripts, until the commands are
// translated: D4 bit 7 cleared and D4's low byte stored into the flags byte +1, then the
// branch back into the step's script read, as the handler makes it.
#include "s17_explosion.h"
#include "support/game_rig.h"
#include "vxm_rc.h"

RC_ROUTINE(0x053CA2, rc_xcmd_end) {
    vxm_standin_record(0x053CA2);
    RC_CYC(vxm_t_andi(EA_DN, 1));                                    // ANDI.B #$7F,D4
    rc_set_b(CPU.d[4], CPU.d[4] & 0x7F); nz_b(CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // MOVE.B D4,1(A6)
    WB(CPU.a[6] + 1, CPU.d[4]); nz_b(CPU.d[4]);
    RC_CYC(VXM_T_BRA);                                               // BRA.W to the script read
    vxm_standin_finish();
    RC_TAIL_CALL(vxm_explode_continue);
}
