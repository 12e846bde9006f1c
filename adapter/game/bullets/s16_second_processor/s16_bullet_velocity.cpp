// Set B's bullet velocity routine with its fix-up run and its two octant jump tables
// (the body is shared with set A: s15_bullet_velocity.h). The set-B processor calls it
// when a bullet starts and keeps the result as the bullet's velocity.
#include "s15_bullet_velocity.h"
#include "vxm_routines.h"

namespace {
constexpr BulletVelocityLayout kLayoutB = {BULLET_VEL_OFFSETS_B, 0x056E82, 0x056E9A, 0x05713A, 0x05713E};
}  // namespace

RC_ROUTINE(0x056E4E, rc_bullet_velocity_b) { RC_TAIL_CALL(bullet_velocity_body, kLayoutB); }

// The fix-up run, by entry point: (D2, D3) from the pair (a, b).
RC_ROUTINE(0x056E86, rc_bvel_b_fix_y_negx) {   // (b, -a)
    bullet_velocity_neg(2);
    bullet_velocity_exg();
    RC_RTS();
}
RC_ROUTINE(0x056E88, rc_bvel_b_fix_y_x) {      // (b, a)
    bullet_velocity_exg();
    RC_RTS();
}
RC_ROUTINE(0x056E8A, rc_bvel_b_fix_x_y) { RC_RTS(); }
RC_ROUTINE(0x056E8C, rc_bvel_b_fix_negy_x) {   // (-b, a)
    bullet_velocity_exg();
    bullet_velocity_neg(2);
    RC_RTS();
}
RC_ROUTINE(0x056E8E, rc_bvel_b_fix_negx_y) {   // (-a, b)
    bullet_velocity_neg(2);
    RC_RTS();
}
RC_ROUTINE(0x056E92, rc_bvel_b_fix_negy_negx) {  // (-b, -a)
    bullet_velocity_exg();
    bullet_velocity_neg(2);
    bullet_velocity_neg(3);
    RC_RTS();
}
RC_ROUTINE(0x056E94, rc_bvel_b_fix_negx_negy) {  // (-a, -b)
    bullet_velocity_neg(2);
    bullet_velocity_neg(3);
    RC_RTS();
}
RC_ROUTINE(0x056E96, rc_bvel_b_fix_x_negy) {   // (a, -b)
    bullet_velocity_neg(3);
    RC_RTS();
}

// Octant k of either table branches back to the same fix-up.
RC_ROUTINE(0x056E9A, rc_bvel_b_oct64_0) { RC_BRA_TAIL_BACK(0x056E9A, 0x056E8A, rc_bvel_b_fix_x_y); }
RC_ROUTINE(0x056EA2, rc_bvel_b_oct64_1) { RC_BRA_TAIL_BACK(0x056EA2, 0x056E88, rc_bvel_b_fix_y_x); }
RC_ROUTINE(0x056EAA, rc_bvel_b_oct64_2) { RC_BRA_TAIL_BACK(0x056EAA, 0x056E8C, rc_bvel_b_fix_negy_x); }
RC_ROUTINE(0x056EB2, rc_bvel_b_oct64_3) { RC_BRA_TAIL_BACK(0x056EB2, 0x056E8E, rc_bvel_b_fix_negx_y); }
RC_ROUTINE(0x056EBA, rc_bvel_b_oct64_4) { RC_BRA_TAIL_BACK(0x056EBA, 0x056E94, rc_bvel_b_fix_negx_negy); }
RC_ROUTINE(0x056EC2, rc_bvel_b_oct64_5) { RC_BRA_TAIL_BACK(0x056EC2, 0x056E92, rc_bvel_b_fix_negy_negx); }
RC_ROUTINE(0x056ECA, rc_bvel_b_oct64_6) { RC_BRA_TAIL_BACK(0x056ECA, 0x056E86, rc_bvel_b_fix_y_negx); }
RC_ROUTINE(0x056ED2, rc_bvel_b_oct64_7) { RC_BRA_TAIL_BACK(0x056ED2, 0x056E96, rc_bvel_b_fix_x_negy); }
RC_ROUTINE(0x05713E, rc_bvel_b_oct256_0) { RC_BRA_TAIL_BACK(0x05713E, 0x056E8A, rc_bvel_b_fix_x_y); }
RC_ROUTINE(0x057146, rc_bvel_b_oct256_1) { RC_BRA_TAIL_BACK(0x057146, 0x056E88, rc_bvel_b_fix_y_x); }
RC_ROUTINE(0x05714E, rc_bvel_b_oct256_2) { RC_BRA_TAIL_BACK(0x05714E, 0x056E8C, rc_bvel_b_fix_negy_x); }
RC_ROUTINE(0x057156, rc_bvel_b_oct256_3) { RC_BRA_TAIL_BACK(0x057156, 0x056E8E, rc_bvel_b_fix_negx_y); }
RC_ROUTINE(0x05715E, rc_bvel_b_oct256_4) { RC_BRA_TAIL_BACK(0x05715E, 0x056E94, rc_bvel_b_fix_negx_negy); }
RC_ROUTINE(0x057166, rc_bvel_b_oct256_5) { RC_BRA_TAIL_BACK(0x057166, 0x056E92, rc_bvel_b_fix_negy_negx); }
RC_ROUTINE(0x05716E, rc_bvel_b_oct256_6) { RC_BRA_TAIL_BACK(0x05716E, 0x056E86, rc_bvel_b_fix_y_negx); }
RC_ROUTINE(0x057176, rc_bvel_b_oct256_7) { RC_BRA_TAIL_BACK(0x057176, 0x056E96, rc_bvel_b_fix_x_negy); }
