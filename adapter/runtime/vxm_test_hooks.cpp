/*
 * Runs one routine under its own setjmp on vxm_run_env, so a stop's long jump lands here and its
 * code becomes the result.
 */
#include "vxm_test_hooks.h"

#include <csetjmp>

#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_reset_reentry.h"

namespace {
int call_armed(uint32_t entry, VxmRoutineFn fn) {
    const int code = setjmp(vxm_run_env);
    if (code != 0) {
        vxm_reset_disarm();
        return code;
    }
    vxm_push_return(VXM_TEST_SENTINEL);
    // A null fn given to vxm_test_call_fn ends up dispatching to address 0.
    if (fn) fn();
    else vxm_dispatch(entry);
    return 0;
}
}  // namespace

int vxm_test_call(uint32_t entry) { return call_armed(entry, nullptr); }
int vxm_test_call_fn(VxmRoutineFn fn) { return call_armed(0, fn); }
void vxm_test_set_no_shortcuts(bool off) { vxm_no_shortcuts = off; }
