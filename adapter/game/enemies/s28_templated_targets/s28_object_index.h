// The marking type's init code from its part setup on (0x01CD4E): the object index 0 to 3
// by the background counter, then the path start. The linked type's and the second
// destruction marker's inits branch into it after their own part setups, so that the
// three share their index.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

void vxm_marking_init_code(RC_TAIL_SCOPE, uint32_t entry);

// The firing indexed target's init code, which the plain target's init (member 1) and
// the first destruction marker's (member 2) repeat with their own templates and
// thresholds: the index by two thresholds of the background counter, then the path
// start. Member 0 is the firing target itself.
void vxm_indexed_init_code(RC_TAIL_SCOPE, int member);
