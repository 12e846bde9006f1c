// A branch to an RTS from a plain helper: its return would only leave the helper.
#include "vxm_rc.h"
static void helper() { RC_BCC_RTS(vxm_cond(CC_EQ), 0x010002, 0x010000); }
RC_ROUTINE(0x010004, rc_shape_caller) {
    helper();
    RC_RTS();
}
