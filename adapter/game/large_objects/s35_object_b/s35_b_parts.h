// Large object B's main routine: the destruction pass, which the alive pass enters, and
// the steps both passes share (the position history and the trailing segments on it).
#pragma once
#include "vxm_rc.h"

// The destruction pass (s35_b_destruction.cpp), at 0x02F500.
void vxm_b_destruction(RC_TAIL_SCOPE);

// With A6 = part 0 of B; the register use is each one's own (see s35_b_parts.cpp).
void vxm_b_history_view();
void vxm_b_trailing_from_history();
void vxm_b_history_shift();
