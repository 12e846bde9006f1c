// Set A's fire bodies, shared by the eight bullet fire entries (s15_bullet_fire.cpp).
#pragma once
#include "vxm_rc.h"

// One set-A bullet from the caller's registers, as the entries pass them: D0 bits 0-5
// the type (the high word a speed offset), D1's low byte the direction, D2 the position
// (x high, y low) used when D3 is 0, D3 a parent record or 0, D4 the offset from the
// parent. `fine`: the body of the 256-step entries, which marks the record BULLET_DIR256
// and searches 205 records where the other searches 95 while w_fx_level is 0. Every
// register comes back as it was; carry set only when no record was free.
void vxm_bullet_fire_a_body(RC_TAIL_SCOPE, bool fine);
