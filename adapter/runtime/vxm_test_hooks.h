// Entry points for tests: call one translated routine the way a JSR would, inside an
// armed jump buffer, and learn how it ended.
#pragma once
#include <cstdint>
#include "vxm_dispatch.h"

// The return address a test call pushes; no routine lives there.
constexpr uint32_t VXM_TEST_SENTINEL = 0x00FFFFF0;

// Pushes VXM_TEST_SENTINEL on A7 and on the shadow stack (no cycles), dispatches to
// `entry`, and returns 0 when the routine returned, else the stop code of the long jump
// (VXM_STOP_HOST, VXM_STOP_UNTRACED).
int vxm_test_call(uint32_t entry);
// The same for a routine given as a function (direct call, no dispatch).
int vxm_test_call_fn(VxmRoutineFn fn);

// Turns every shortcut off (true) or on (false), as VXM_NO_SHORTCUTS=1 does at start-up;
// a test puts back vxm_no_shortcuts_at_start (vxm_one_step.h) when it is done.
void vxm_test_set_no_shortcuts(bool off);
