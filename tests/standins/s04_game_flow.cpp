// Stand-ins for the task system's routines that the main loop calls, until they are
// translated. Each keeps the register contract its callers rely on and ends with a real
// RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// Starts slot 0, clears w_motion_freeze, writes the long 0x00800000 over w_flow_flags and
// w_flow_state (attract mode, state 0) and starts the game-flow task of slot 60; the
// second start's results (A0, carry, D0 = 60, D1-D3 = 0) are the routine's.
//   MOVEQ #0,D0 ; JSR rc_task_start_noargs ; CLR.W w_motion_freeze ;
//   MOVE.L #$00800000,D0 ; MOVE.L D0,($1017A4).L ; MOVEQ #60,D0 ; JMP rc_task_start_noargs
RC_ROUTINE(0x00202E, rc_game_flow_restart) {
    vxm_standin_record(0x00202E);
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 0; nz_l(0);
    RC_JSR_L(0x002036, rc_task_start_noargs);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_motion_freeze, 0); nz_w(0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[0] = 0x00800000; nz_l(CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); WL(w_flow_flags, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 60; nz_l(60);
    vxm_standin_finish();
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_task_start_noargs);
}

// Acts on nothing; leaves A5 = 0x1017A4 as the routine does.
RC_ROUTINE(0x00211E, rc_game_state_update) {
    vxm_standin_record(0x00211E);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[5] = w_flow_flags;
    RC_STANDIN_RTS();
}
