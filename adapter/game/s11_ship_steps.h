// The steps of a normal-play frame of the player task, for the frame order that enters
// them: the hit check, then movement, bomb and fire. Each runs on with A5 = the task's
// record and A6 = the PlayerRecord, and the frame ends in the frame ending or, when the
// ship fires, in its weapon program. Tail bodies (vxm_rc.h): enter them only by
// RC_TAIL_CALL.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

// Their addresses in the player task's code, for the branches that enter them.
constexpr uint32_t VXM_PLAYER_HIT_CHECK = 0x0065FA;
constexpr uint32_t VXM_PLAYER_MOVE = 0x006690;
constexpr uint32_t VXM_PLAYER_FIRE = 0x006960;

// The safe time and the hit bit; a hit outside the safe time starts the ship's down
// sequence, else the movement step follows.
void vxm_player_hit_check(RC_TAIL_SCOPE);
// Reads the controls, moves and banks the ship inside the play area, then the bomb step.
void vxm_player_move(RC_TAIL_SCOPE);
// Starts a bomb on a new press of button 2 (ending the frame), else the fire step.
void vxm_player_bomb(RC_TAIL_SCOPE);
// With A0 = the player's control word: presses of button 1 into shots and bursts.
void vxm_player_fire(RC_TAIL_SCOPE);
