// A folded twin's "backward" branch whose target lies above it.
#include "vxm_rc.h"
RC_ROUTINE(0x010000, rc_shape_twin) {
    RC_BCC_BACK_TWIN(vxm_cond(CC_NE), 0x010000, 0x010010, 0);
    RC_LABEL(0x010010);
    RC_RTS();
}
