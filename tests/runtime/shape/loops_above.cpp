// A native loop's DBRA whose target lies above it.
#include "vxm_rc.h"
RC_ROUTINE(0x010000, rc_shape_loops_above) {
    while (RC_DBRA_LOOPS(0, 0x010000, 0x010010)) {
    }
    RC_RTS();
}
