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
