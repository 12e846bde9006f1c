// Set B's timed code-step update routines: types 3, 4, 5 and 8 and type 6 step their
// code by 9, types 37 and 38 by 1, each time the bullet's own timer has run out.
#include "s15_bullet_anim_steps.h"

namespace {

constexpr BulletCodeStep kT03 = {9, 0x0568C2, 0x0568D0, false};
constexpr BulletCodeStep kT06 = {9, 0x056778, 0x056786, false};
constexpr BulletCodeStep kT37 = {1, 0x0568F6, 0x056904, false};

}  // namespace

// Types 3, 4, 5 and 8.
RC_ROUTINE(0x0568A0, rc_bullet_update_t03_b) { RC_TAIL_CALL(vxm_bullet_code_step_moved<kT03>); }
// Type 6: the same work in the other coding.
RC_ROUTINE(0x056752, rc_bullet_update_t06_b) { RC_TAIL_CALL(vxm_bullet_code_step_fixed<kT06>); }
// Types 37 and 38.
RC_ROUTINE(0x0568D6, rc_bullet_update_t37_b) { RC_TAIL_CALL(vxm_bullet_code_step_moved<kT37>); }
