// A branch into untraced code at an odd address.
#include "vxm_rc.h"
RC_ROUTINE(0x010000, rc_shape_odd) {
    RC_BCC_UNTRACED(vxm_cond(CC_EQ), 0x010000, 0x010101);
    RC_RTS();
}
