// Set A's bullet frame picker (the body is shared with set B: s15_bullet_frame_pick.h).
#include "s15_bullet_frame_pick.h"

RC_ROUTINE(0x05162E, rc_bullet_frame_pick_a) { RC_TAIL_CALL(bullet_frame_pick_body); }
