// The body of flow state 4, the start screen, for the code that enters it at one of its
// instructions: the title screen's pass ends in its credit line.
#pragma once
#include <cstdint>

struct RcCallScope;

// State 4's body entered at `entry`: the credit line at 0x0040B0, the last sprite of
// which is the caller's tail. Entered only by RC_TAIL_CALL.
void vxm_flow4_body(RcCallScope, uint32_t entry);
