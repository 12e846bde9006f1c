// The restart point of the reset routine inside a run.
#pragma once
#include "vxm_dispatch.h"

// Calls the reset routine; every vxm_reenter_reset() while it runs comes back here with
// shadow_top and unwind_depth cleared and calls it again. Returns only if it returns.
void vxm_call_reset(VxmRoutineFn reset);
