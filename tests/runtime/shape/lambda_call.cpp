// A call inside a lambda, which can name the routine's scope by capture.
#include "vxm_rc.h"
void rc_shape_callee();
RC_ROUTINE(0x010000, rc_shape_caller) {
    auto step = [&] { RC_JSR_L(0x010006, rc_shape_callee); };
    step();
    RC_RTS();
}
