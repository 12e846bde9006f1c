// A folded twin's branch written in place, to an odd address.
#include "vxm_rc.h"
RC_ROUTINE(0x010000, rc_shape_in_place_odd) {
    if (RC_BCC_IN_PLACE_TWIN(vxm_cond(CC_NE), 0x010000, 0x010011, 0)) return;
    RC_RTS();
}
