// The shared end of every bullet-cancel state: the owner's side is put back, all 45
// records go idle (status 0, attr 1), the slot-56 cooldown starts at 40 and the tally
// blocks marked by the start are cleared. The state handlers branch into it; its return
// ends the handler. Tail bodies (vxm_rc.h): enter them only by RC_TAIL_CALL.
#pragma once
#include "vxm_rc.h"

// Even states: A6 = record 0, A5 = the slot-56 record. The owner's speed byte +26 gets
// its normal value +57 back.
void vxm_cancel_end_even(RC_TAIL_SCOPE);
// Odd states: A3 = the controller's +36 pointer (the owner's first sub-record x word),
// A5 = the slot-56 record. Ends the kill-award run, steps the sub-record a last time,
// resets the owner's pool and beam and clears its marks and w_cancel_blocker.
void vxm_cancel_end_odd(RC_TAIL_SCOPE);
