// Large object G's body, the main's code from 0x03AF16 on: entered from the main's entry
// test once the arrival has finished, with A5 = the task and A6 = part 0. A tail body.
#pragma once
#include "vxm_rc.h"

void vxm_large_g_body(RC_TAIL_SCOPE);
