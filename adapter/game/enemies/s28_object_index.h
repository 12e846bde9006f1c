// The marking type's init code from its part setup on (0x01CD4E): the object index 0 to 3
// by the background counter, then the path start. The linked type's and the second
// destruction marker's inits branch into it after their own part setups, so that the
// three share their index.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

void vxm_marking_init_code(RC_TAIL_SCOPE, uint32_t entry);
