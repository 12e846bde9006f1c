// The steps of the player task's frames, for the frame order that enters them: in normal
// play the hit check, then movement, bomb and fire. Each runs on with A5 = the task's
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

// The steps of the frames that are not normal control of the ship, entered the same way.
constexpr uint32_t VXM_PLAYER_DEATH_START = 0x00661C;
constexpr uint32_t VXM_PLAYER_DOWN = 0x006D1A;
constexpr uint32_t VXM_PLAYER_STAGE_CLEAR = 0x006E40;
constexpr uint32_t VXM_PLAYER_HOLD = 0x006FC0;

// A hit outside the safe time: the items, the sparks, the explosion and the down path
// set up, then the down step in the same frame.
void vxm_player_death_start(RC_TAIL_SCOPE);
// One frame of a downed ship: sparks, explosion animation, path, then the final
// countdown, whose end takes a ship from the stock and ends the task.
void vxm_player_down(RC_TAIL_SCOPE);
// While the stage's defeat flag is set: the flight to the meeting point, or out of the
// screen on the final stage.
void vxm_player_stage_clear(RC_TAIL_SCOPE);
// While the hold word is set: only the safe time runs; ends the frame.
void vxm_player_hold(RC_TAIL_SCOPE);
