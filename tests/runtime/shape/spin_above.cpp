// A spin loop's bulk check points named with a target above their branch.
#include "vxm_spin.h"
RC_ROUTINE(0x010000, rc_shape_spin_above) {
    RC_SPIN_CHARGE(2, 20, 0x010000, 0x010010);
    RC_RTS();
}
