// A subsystem's header of forms: ABCD -(Ay),-(Ax) under a helper's name with the
// subsystem's number, its cost inside.
#pragma once
#include "vxm_rc.h"
inline void rc_s14_abcd_predec(int ay, int ax) {
    RC_CYC(VXM_T_ABCD_MEM);
    CPU.a[ay] -= 1;
    const uint32_t s = RB(CPU.a[ay]);
    CPU.a[ax] -= 1;
    WB(CPU.a[ax], vxm_flags_abcd(s, RB(CPU.a[ax])));
}
