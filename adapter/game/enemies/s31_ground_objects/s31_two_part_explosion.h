// The destroyed frame that three group-8 types share for their two exploding parts: the
// task ends once both colours are 0, else part 0's explosion step and then part 1's.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// Entered with D4.b = part 0's byte +1 (bit 7 set) and `at` the address of its first
// instruction:
//   MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ; BNE.S step ; JMP (rc_obj_task_end).L ;
//   step: JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; MOVE.B 1(A6),D4 ;
//   JMP (rc_obj_explode_step).L
// The step's JSR returns to at + 0x16.
void vxm_two_parts_exploding(RC_TAIL_SCOPE, uint32_t at);
