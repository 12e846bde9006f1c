// Set A's timed code-step update routines, the instruction sequences of set B's twins
// at set A's addresses: types 3, 4, 5 and 8 and type 6 step by 9, types 37 and 38 by 1.
#include "s15_bullet_anim_steps.h"

namespace {

constexpr BulletCodeStep kT03 = {9, 0x052A56, 0x052A64, true};
constexpr BulletCodeStep kT06 = {9, 0x052900, 0x05290E, true};
constexpr BulletCodeStep kT37 = {1, 0x052A8A, 0x052A98, true};

}  // namespace

// Types 3, 4, 5 and 8.
RC_ROUTINE(0x052A34, rc_bullet_update_t03_a) { RC_TAIL_CALL(vxm_bullet_code_step_moved<kT03>); }
// Type 6.
RC_ROUTINE(0x0528DA, rc_bullet_update_t06_a) { RC_TAIL_CALL(vxm_bullet_code_step_fixed<kT06>); }
// Types 37 and 38.
RC_ROUTINE(0x052A6A, rc_bullet_update_t37_a) { RC_TAIL_CALL(vxm_bullet_code_step_moved<kT37>); }
