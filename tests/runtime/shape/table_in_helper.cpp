// A table jump from a plain helper rather than a tail body.
#include "vxm_rc.h"
void rc_shape_callee();
static constexpr VxmRoutineFn kTable[1] = {rc_shape_callee};
static void helper() { RC_JMP_TABLE(14, 0x010000, kTable, 0); }
RC_ROUTINE(0x010004, rc_shape_caller) { helper(); }
