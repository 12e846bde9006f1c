// An RTS inside a plain helper function: the caller would run on after it.
#include "vxm_rc.h"
inline void helper() { RC_RTS(); }
RC_ROUTINE(0x010000, rc_shape_caller) { helper(); }
