// The power-up item's handler body, which the other items of the item pool enter for
// its collection ending and its shadow-and-draw.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

void vxm_power_up_body(RC_TAIL_SCOPE, uint32_t entry);
