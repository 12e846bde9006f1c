// Every allowed form: calls and exits in a routine body and in a tail body entered by
// RC_TAIL_CALL, and a backward jump into a lower routine.
#include "vxm_rc.h"
void rc_shape_callee();
static void shared_tail(RC_TAIL_SCOPE, uint32_t entry) {
    CPU.d[0] = entry;
    RC_JSR_L(0x010006, rc_shape_callee);
    RC_RTS();
}
RC_ROUTINE(0x010000, rc_shape_caller) { RC_TAIL_CALL(shared_tail, 0x010000); }
RC_ROUTINE(0x010010, rc_shape_back) { RC_TAIL_BACK(12, 0x010010, 0x010000, rc_shape_caller); }
