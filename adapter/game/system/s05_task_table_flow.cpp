// The handler of slot 60, the game-flow dispatch: one pass of the state in w_flow_state,
// entered through that state's branch in the flow-state table. Each branch is a routine
// of its own at its address, and the state's RTS returns to whoever called the handler
// (the main loop, through the task table).
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

void vxm_task_body_game_flow(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_lea(EA_ABSL));      // LEA (w_flow_state).L,A1
    CPU.a[1] = w_flow_state;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                           // MOVE.W (A1),D0
    { const uint32_t v = RW(CPU.a[1]); move_w(0, v); }
    // LSL.W #2,D0: four bytes a branch; bits 14 and 15 of the state are lost.
    RC_CYC(vxm_t_shift(2, 2));
    lsl_w(0, 2);
    // JMP 2(PC,D0.W) at 0x003C40, into the table behind it. Only states 0-14 are ever
    // stored; any other value goes wherever the 68000 would go, which stops the run
    // unless it is a routine's entry.
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x003C40, FLOW_STATE_TABLE + rc_sx_w(CPU.d[0]));
}

RC_ROUTINE(0x003C36, rc_game_flow_task) { RC_TAIL_CALL(vxm_task_body_game_flow, 0x003C36); }
