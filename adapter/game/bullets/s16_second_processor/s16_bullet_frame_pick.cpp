// Set B's bullet frame picker (the body is shared with set A: s15_bullet_frame_pick.h).
#include "s15_bullet_frame_pick.h"

RC_ROUTINE(0x055588, rc_bullet_frame_pick_b) { RC_TAIL_CALL(bullet_frame_pick_body); }
