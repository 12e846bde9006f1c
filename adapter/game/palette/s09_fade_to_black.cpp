// The blocking fade to black of the boot path, the soft reset and the service screens:
// a type 0x1C fade over the default quarter list, run by 113 passes of frame end and fade
// step, then the whole buffer black over four more frame ends. 117 frame ends in all; any
// of them may take the soft-reset path of the frame end instead of returning.
#include "s09_palette.h"
#include "vxm_routines.h"

// Returns D0 = 0 and A0 = FADE_QUARTERS_DEFAULT, every other register as at entry. The
// pushed D0 on top of the stack counts the passes, from 112 down to 0.
RC_ROUTINE(0x048E74, rc_fade_to_black_wait) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = FADE_QUARTERS_DEFAULT;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 112);
    RC_MOVEM_PUSH_L(0x7FFF);                                                         // D0-D7/A0-A6,-(A7)
    RC_BSR(0x048E84, rc_fade_start_1c_src);
    // The starter changes D0: the first pass takes its count from the pushed D0.
    RC_BRA_FWD(0x048E84, 0x048E88);
    RC_LABEL(0x048E86);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[7], CPU.d[0]);     // MOVE.L D0,(A7)
    RC_LABEL(0x048E88);
    RC_JSR_L(0x048E8E, rc_frame_sync);
    RC_BSR(0x048E92, rc_fade_step);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[7]));     // MOVE.L (A7),D0
    RC_DBRA(0, 0x048E94, 0x048E86);
    RC_BSR(0x048E9C, rc_palette_black_all);
    RC_MOVEM_POP_L(0x7FFF);
    RC_RTS();
}
