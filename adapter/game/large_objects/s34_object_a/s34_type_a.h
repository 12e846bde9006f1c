// Large object type A: the code of its main and of its part routines that other
// routines of the type continue in.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// The part pass (the main's code from 0x02CDA8, no entry of its own): the core back on
// part 1's position, the body sprites, the part routines in their fixed order, and the
// core with its extra sprite unless the fight is over. A5 = the TaskRecord; it ends with
// the main's RTS. The firing routines of the attack patterns end by a jump here.
void vxm_type_a_part_pass();

// The armed parts' and the decorations' draw step: rc_sprite_add_obj's body written in
// place (A6 = the part), through the sprite list's capacity guard. D0 and A0 changed.
void vxm_type_a_part_draw();

// The ten-task destruction burst at the part's aim point (+6 + +12 + aim): the twin-gun
// turrets' code from 0x02D750 (which the rotating guns jump into), and the hatches' copy
// of it `shift` bytes higher with its own aim constant and spawn block +15 byte. A5 =
// the TaskRecord, A6 = the part, D1 = the hit bits; it ends with its RTS.
struct TypeABurst {
    uint32_t shift;
    uint32_t aim;
    uint32_t effect;     // spawn block +15
};
void vxm_type_a_burst(RC_TAIL_SCOPE, const TypeABurst& b);
