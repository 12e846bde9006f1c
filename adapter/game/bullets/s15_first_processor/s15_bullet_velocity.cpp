// Set A's bullet velocity routine with its fix-up run and its two octant jump tables
// (the body is shared with set B: s15_bullet_velocity.h). The set-A processor calls it
// when a bullet starts and keeps the result as the bullet's velocity.
#include "s15_bullet_velocity.h"
#include "vxm_routines.h"

namespace {
constexpr BulletVelocityLayout kLayoutA = {BULLET_VEL_OFFSETS_A, 0x053020, 0x053038, 0x0532D8, 0x0532DC};
}  // namespace

RC_ROUTINE(0x052FEC, rc_bullet_velocity_a) { RC_TAIL_CALL(bullet_velocity_body, kLayoutA); }

// The fix-up run, by entry point: (D2, D3) from the pair (a, b).
RC_ROUTINE(0x053024, rc_bvel_a_fix_y_negx) {   // (b, -a)
    bullet_velocity_neg(2);
    bullet_velocity_exg();
    RC_RTS();
}
RC_ROUTINE(0x053026, rc_bvel_a_fix_y_x) {      // (b, a)
    bullet_velocity_exg();
    RC_RTS();
}
RC_ROUTINE(0x053028, rc_bvel_a_fix_x_y) { RC_RTS(); }
RC_ROUTINE(0x05302A, rc_bvel_a_fix_negy_x) {   // (-b, a)
    bullet_velocity_exg();
    bullet_velocity_neg(2);
    RC_RTS();
}
RC_ROUTINE(0x05302C, rc_bvel_a_fix_negx_y) {   // (-a, b)
    bullet_velocity_neg(2);
    RC_RTS();
}
RC_ROUTINE(0x053030, rc_bvel_a_fix_negy_negx) {  // (-b, -a)
    bullet_velocity_exg();
    bullet_velocity_neg(2);
    bullet_velocity_neg(3);
    RC_RTS();
}
RC_ROUTINE(0x053032, rc_bvel_a_fix_negx_negy) {  // (-a, -b)
    bullet_velocity_neg(2);
    bullet_velocity_neg(3);
    RC_RTS();
}
RC_ROUTINE(0x053034, rc_bvel_a_fix_x_negy) {   // (a, -b)
    bullet_velocity_neg(3);
    RC_RTS();
}

// Octant k of either table branches back to the same fix-up.
RC_ROUTINE(0x053038, rc_bvel_a_oct64_0) { RC_BRA_TAIL_BACK(0x053038, 0x053028, rc_bvel_a_fix_x_y); }
RC_ROUTINE(0x053040, rc_bvel_a_oct64_1) { RC_BRA_TAIL_BACK(0x053040, 0x053026, rc_bvel_a_fix_y_x); }
RC_ROUTINE(0x053048, rc_bvel_a_oct64_2) { RC_BRA_TAIL_BACK(0x053048, 0x05302A, rc_bvel_a_fix_negy_x); }
RC_ROUTINE(0x053050, rc_bvel_a_oct64_3) { RC_BRA_TAIL_BACK(0x053050, 0x05302C, rc_bvel_a_fix_negx_y); }
RC_ROUTINE(0x053058, rc_bvel_a_oct64_4) { RC_BRA_TAIL_BACK(0x053058, 0x053032, rc_bvel_a_fix_negx_negy); }
RC_ROUTINE(0x053060, rc_bvel_a_oct64_5) { RC_BRA_TAIL_BACK(0x053060, 0x053030, rc_bvel_a_fix_negy_negx); }
RC_ROUTINE(0x053068, rc_bvel_a_oct64_6) { RC_BRA_TAIL_BACK(0x053068, 0x053024, rc_bvel_a_fix_y_negx); }
RC_ROUTINE(0x053070, rc_bvel_a_oct64_7) { RC_BRA_TAIL_BACK(0x053070, 0x053034, rc_bvel_a_fix_x_negy); }
RC_ROUTINE(0x0532DC, rc_bvel_a_oct256_0) { RC_BRA_TAIL_BACK(0x0532DC, 0x053028, rc_bvel_a_fix_x_y); }
RC_ROUTINE(0x0532E4, rc_bvel_a_oct256_1) { RC_BRA_TAIL_BACK(0x0532E4, 0x053026, rc_bvel_a_fix_y_x); }
RC_ROUTINE(0x0532EC, rc_bvel_a_oct256_2) { RC_BRA_TAIL_BACK(0x0532EC, 0x05302A, rc_bvel_a_fix_negy_x); }
RC_ROUTINE(0x0532F4, rc_bvel_a_oct256_3) { RC_BRA_TAIL_BACK(0x0532F4, 0x05302C, rc_bvel_a_fix_negx_y); }
RC_ROUTINE(0x0532FC, rc_bvel_a_oct256_4) { RC_BRA_TAIL_BACK(0x0532FC, 0x053032, rc_bvel_a_fix_negx_negy); }
RC_ROUTINE(0x053304, rc_bvel_a_oct256_5) { RC_BRA_TAIL_BACK(0x053304, 0x053030, rc_bvel_a_fix_negy_negx); }
RC_ROUTINE(0x05330C, rc_bvel_a_oct256_6) { RC_BRA_TAIL_BACK(0x05330C, 0x053024, rc_bvel_a_fix_y_negx); }
RC_ROUTINE(0x053314, rc_bvel_a_oct256_7) { RC_BRA_TAIL_BACK(0x053314, 0x053034, rc_bvel_a_fix_x_negy); }
