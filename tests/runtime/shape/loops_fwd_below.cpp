// A loop's forward DBRA whose target lies below it.
#include "vxm_rc.h"
RC_ROUTINE(0x010010, rc_shape_loops_fwd_below) {
    while (RC_DBRA_LOOPS_FWD(0, 0x010010, 0x010000)) {
    }
    RC_RTS();
}
