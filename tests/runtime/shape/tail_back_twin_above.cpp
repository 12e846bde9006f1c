// A folded twin's jump back into a routine whose entry lies above it.
#include "vxm_rc.h"
void rc_shape_high();
RC_ROUTINE(0x010000, rc_shape_tail_back_twin) {
    RC_JMP_TAIL_BACK_TWIN(0x010000, 0x010100, 0, rc_shape_high);
}
