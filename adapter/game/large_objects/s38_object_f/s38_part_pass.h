// Large object F's part pass from 0x038004 to the frame's end, the continuation of its
// main: entered with A4 = the head, A5 = the task, A6 = record 5 and the other registers
// as the main's first half left them.
#pragma once
#include "vxm_rc.h"

// From 0x038004 (`wreck_frame`: the frame of record 5's wreck, which clears side 2's rear
// cells first) or from the pass's step 2 at 0x038014 (every other frame). A tail body.
void vxm_large_f_part_pass(RC_TAIL_SCOPE, bool wreck_frame);
// The pass from step 2, entered as a routine is (for the tests until the main's first
// half reaches it).
void vxm_large_f_part_pass_from_step2();
