// Freeing a cell of the bonus and item pools: MOVEQ #0,D0 ; MOVE.W D0,(A6) ;
// MOVE.W D0,6(A6). The status word frees it for the pool, the cleared x for the hit pass;
// the callers' RTS follows.
#pragma once

#include "vxm_ops.h"
#include "vxm_rc.h"

inline void vxm_pool_free_cell() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 6, CPU.d[0]);
}
