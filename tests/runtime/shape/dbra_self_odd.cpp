// A DBRA on itself at an odd address.
#include "vxm_spin.h"
RC_ROUTINE(0x010000, rc_shape_dbra_self_odd) {
    RC_DBRA_SELF(0, 0x010001);
    RC_RTS();
}
