// The decimal byte addition the scoring routines chain over a packed-BCD long.
#pragma once
#include "vxm_rc.h"

// ABCD -(Ay),-(Ax): both pointers step back one byte, the source byte is added into the
// destination byte with X, and X, C and N follow the addition (Z is only ever cleared).
inline void rc_s14_abcd_predec(int ay, int ax) {
    RC_CYC(VXM_T_ABCD_MEM);
    CPU.a[ay] -= 1;
    const uint32_t s = RB(CPU.a[ay]);
    CPU.a[ax] -= 1;
    const uint32_t d = RB(CPU.a[ax]);
    WB(CPU.a[ax], vxm_flags_abcd(s, d));
}
