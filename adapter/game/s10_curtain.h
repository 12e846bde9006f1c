// The block curtain's clear-all code, for the code that jumps into it.
#pragma once

struct RcCallScope;

// A6 = the first 16-byte record, D7.w = records - 1, the A6 to restore on top of the
// stack: clears the status word of each record, then pops A6 and returns (D0 = 0,
// D7.w = 0xFFFF). Entered only by RC_TAIL_CALL, after the caller's jump cost.
void vxm_curtain_clear_all(RcCallScope);
