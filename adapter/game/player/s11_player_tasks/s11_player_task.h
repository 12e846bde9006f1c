// The player task's frame ending, for the code that jumps into it: the weapon programs,
// the bomb start and the stage-clear flight end the player's frame there.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// Its address in the player task's code, for the branches that enter it.
constexpr uint32_t VXM_PLAYER_FRAME_END = 0x006C5E;

// The frame ending, with A5 = the task's record and A6 = the PlayerRecord: the ship's
// pose and hit box by its tilt, then the points trickle; ends the frame by RTS. A tail
// body (vxm_rc.h): enter it only by RC_TAIL_CALL.
void vxm_player_frame_end(RC_TAIL_SCOPE);
