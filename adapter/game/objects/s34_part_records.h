// The shared update tail of objects whose parts all explode: object updates jump into it
// (at 0x02C63A, behind rc_parts_rebuild_from_list) with A5 = the task,
// A6 = part 0 and D6.w = the part count minus one: an update charges its JMP, then enters
// it with RC_TAIL_CALL as its last act. It has no entry of its own.
//
// While any of the parts still shows its explosion (byte +2 non-zero), every part takes
// one explosion step, the finished ones too, and the tail returns from the update. On
// the first frame on which none does, it ends as rc_obj_task_end: the parts are released
// and the task ends.
#pragma once
#include "vxm_rc.h"

void rc_parts_explode_until_done(RC_TAIL_SCOPE);
