#include "vxm_reset_reentry.h"

#include "vxm_dispatch.h"
#include "vxm_runtime.h"

namespace {
jmp_buf reset_env;
int reset_armed;
}  // namespace

void vxm_call_reset(VxmRoutineFn reset) {
    static VxmRoutineFn volatile target;
    target = reset;
    if (setjmp(reset_env) != 0) {
        // Back from a jump to the reset routine: the game's calls in progress are gone.
        vxm_cpu.shadow_top = 0;
        vxm_cpu.unwind_depth = 0;
    }
    reset_armed = 1;
    target();
    reset_armed = 0;
}

void vxm_reset_disarm() { reset_armed = 0; }

void vxm_reenter_reset() {
    if (!reset_armed) vxm_throw_untraced(vxm_reset_entry);
    longjmp(reset_env, VXM_STOP_REENTER);
}
