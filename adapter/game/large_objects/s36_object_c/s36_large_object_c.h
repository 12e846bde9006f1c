// Large object C's frame (rc_large_c_update), the parts of it that follow one another: each is
// entered as the last act of the one before, or by a branch into it, and the last one
// ends the frame. Throughout, A5 = the TaskRecord and A4 = part 0.
#pragma once
#include "vxm_rc.h"

// The destruction path (from 0x031FB4), with A6 = part 0: the 220 destruction frames, the
// scene transition's frames and the final wait.
void vxm_large_c_destruction(RC_TAIL_SCOPE);
// The living body (from 0x0323AE), with A6 = part 0: positions, history, the escorts'
// release, the mouth's volleys and closing, parts 1-8 drawn; it ends in the guns.
void vxm_large_c_body(RC_TAIL_SCOPE);
// The guns (from 0x032624), with A6 = part 8: both guns, the parity and the pattern change.
void vxm_large_c_guns(RC_TAIL_SCOPE);
// The mouth's ring (from 0x032A82), with A6 = part 11.
void vxm_large_c_ring(RC_TAIL_SCOPE);
// The launcher and part 11's drawing (from 0x032AFC), with A6 = part 11; the frame's RTS.
void vxm_large_c_launcher(RC_TAIL_SCOPE);
