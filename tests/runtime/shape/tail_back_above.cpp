// A "backward" jump into a routine that lies above it.
#include "vxm_rc.h"
void rc_shape_callee();
RC_ROUTINE(0x010000, rc_shape_caller) { RC_TAIL_BACK(12, 0x010000, 0x010010, rc_shape_callee); }
