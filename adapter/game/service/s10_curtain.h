// The block curtain's clear-all code and its exit, for the code that jumps into them.
#pragma once

struct RcCallScope;

// A6 = the first 16-byte record, D7.w = records - 1, the A6 to restore on top of the
// stack: clears the status word of each record, then pops A6 and returns (D0 = 0,
// D7.w = 0xFFFF). Entered only by RC_TAIL_CALL, after the caller's jump cost.
void vxm_curtain_clear_all(RcCallScope);

// The curtain's exit: pops the A6 saved on entry and returns. Entered only by
// RC_TAIL_CALL, after the branch cost of the code that reaches it.
void vxm_curtain_exit(RcCallScope);
