// Stand-in for the service mode, until it is translated: the main loop jumps to it and it
// never returns.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// The set-up's first step (w_test_hold := 0, the service mark), then straight to the
// service exit: 61 frame ends, a cleared screen and the jump to the reset routine.
RC_ROUTINE(0x04B02C, rc_service_mode) {
    vxm_standin_record(0x04B02C);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_test_hold, 0);
    RC_CYC(vxm_t_scc(EA_ABSL, true)); WB(w_service_mode, 0xFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[0], 0x3C);
    RC_JSR_L(0x04B600, rc_wait_frames);
    RC_JSR_L(0x04B606, rc_screen_clear);
    vxm_standin_finish();
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x04B606, 0x0052EA, vxm_reenter_reset);
}
