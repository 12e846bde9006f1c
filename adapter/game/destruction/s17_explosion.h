// The explosion step's script reading, as the command handlers see it.
//
// A script command's handler is entered by the step's computed jump and ends by
// branching back into the step's script read (the test of the code word, then the next
// script word). The step is one shared native body: a handler makes that branch as its
// last act with RC_TAIL_CALL(vxm_explode_continue), after charging its branch. When the
// step is waiting on the handler, control returns into the waiting step, so a chain of
// commands nests no native call per command; a handler entered any other way runs the
// step's code from the script read on itself.
#pragma once
#include "vxm_rc.h"

void vxm_explode_continue(RC_TAIL_SCOPE);

// The two entry sequences that destroyed enemies jump to: the task's part list shrinks to
// part 0 (rc_parts_clear_all, by a BSR that returns into the begin entry below it), then
// part 0's explosion begins and runs its first step in the same call. The sequences have
// no entry of their own: an enemy update's JMP there charges its jump, then enters the
// helper with RC_TAIL_CALL as its last act. A5 = the task.
//
// 0x053BCA: BSR.S to the clear (return 0x053BCC), then rc_obj_explode_begin. A jump to
// 0x053BC8 lands on a BSR.W to the same clear, which costs the same and returns to the
// same address: the same helper serves it.
void vxm_parts_clear_then_begin(RC_TAIL_SCOPE);
// 0x053C60: BSR.W to the clear (return 0x053C64), then rc_obj_explode_begin_keep, which
// keeps part 0's delay +16 and drift +26/+27.
void vxm_parts_clear_then_begin_keep(RC_TAIL_SCOPE);
