// Large object type A: the code of its main that other routines of the type continue in.
#pragma once

// The part pass (the main's code from 0x02CDA8, no entry of its own): the core back on
// part 1's position, the body sprites, the part routines in their fixed order, and the
// core with its extra sprite unless the fight is over. A5 = the TaskRecord; it ends with
// the main's RTS. The firing routines of the attack patterns end by a jump here.
void vxm_type_a_part_pass();
