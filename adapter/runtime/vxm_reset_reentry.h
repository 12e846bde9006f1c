// The restart point of the reset routine inside a run.
#pragma once
#include "vxm_dispatch.h"

// Calls the reset routine; every vxm_reenter_reset() while it runs comes back here with
// shadow_top and unwind_depth cleared and calls it again. Returns only if it returns.
void vxm_call_reset(VxmRoutineFn reset);

// Forgets the restart point. A run left by a long jump never returns through
// vxm_call_reset, so whoever catches that jump disarms it; a later jump to the reset
// routine outside a vxm_call_reset then stops the run instead of jumping into a frame
// that is gone.
void vxm_reset_disarm();
