// The clear-all code of the block curtain: the status words of a run of its 16-byte
// records cleared, then the A6 that the jumper saved is popped and the RTS returns for
// it. The start screen jumps here to switch the curtain off when a game starts; the
// curtain's own pass ends here once its scatter is over, and every other pass of it
// leaves through the same exit.
#include "s10_curtain.h"

#include "vxm_rc.h"

void vxm_curtain_exit(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[6] = RL(CPU.a[7]); CPU.a[7] += 4;   // 04D10E MOVEA.L (A7)+,A6
    RC_RTS();                                                                   // 04D110 RTS
}

void vxm_curtain_clear_all(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                 // 04D102 MOVEQ #0,D0
    RC_LABEL(0x04D104);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[0]);   // 04D104 MOVE.W D0,(A6)
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += 16;                                  // 04D106 LEA 16(A6),A6
    RC_DBRA(7, 0x04D10A, 0x04D104);                                             // 04D10A DBRA D7
    RC_TAIL_CALL(vxm_curtain_exit);                                             // runs on into the exit
}
