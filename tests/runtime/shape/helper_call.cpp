// A call inside a plain helper function: its unwind return would leave the helper only.
#include "vxm_rc.h"
void rc_shape_callee();
inline void helper() { RC_JSR_L(0x010006, rc_shape_callee); }
RC_ROUTINE(0x010000, rc_shape_caller) {
    helper();
    RC_RTS();
}
