// Stand-ins for the task system's routines that the main loop calls, until they are
// translated. Each keeps the register contract its callers rely on and ends with a real
// RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// Acts on nothing; leaves A5 = 0x1017A4 as the routine does.
RC_ROUTINE(0x00211E, rc_game_state_update) {
    vxm_standin_record(0x00211E);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[5] = w_flow_flags;
    RC_STANDIN_RTS();
}
