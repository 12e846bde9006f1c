// Set A's bullet type initialisers: the bodies that the 40 entries of
// BULLET_INIT_TABLE_A and the 37 initialiser routines run (s15_bullet_init_a.cpp).
#pragma once
#include "vxm_rc.h"

// Declares one body per distinct initialiser, so that a table entry and the initialiser's own
// routine can run the same C++ code rather than two copies. All the bodies share one signature,
// with RC_TAIL_SCOPE as the sole parameter, because they are entered by tail call. No type number
// is passed, so a body that serves two types is not told through its arguments which one it is
// starting.
void vxm_bullet_init_a_t00(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t01(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t02(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t03(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t04(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t05(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t06(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t07(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t08(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t09(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t10(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t11(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t12(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t13(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t14(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t15(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t16(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t17(RC_TAIL_SCOPE);   // types 17 and 34
void vxm_bullet_init_a_t18(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t19(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t20(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t21(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t22(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t23(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t24(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t25(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t26(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t27(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t28(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t29(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t30(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t31(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t32(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t33(RC_TAIL_SCOPE);
// The numbering passes over 34, and ends at 37, because a shared body is named after the lowest
// type that uses it.
void vxm_bullet_init_a_t35(RC_TAIL_SCOPE);   // types 35 and 39
void vxm_bullet_init_a_t36(RC_TAIL_SCOPE);
void vxm_bullet_init_a_t37(RC_TAIL_SCOPE);   // types 37 and 38
