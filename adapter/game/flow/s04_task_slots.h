// The second half of the game-flow restart, for the code that branches into it.
#pragma once

// Attract mode on with flow state 0, w_motion_freeze cleared and the game-flow task of
// slot 60 started, as rc_game_flow_restart does after its slot-0 start. The game reaches
// it only by backward branches (the game-state update's restart request, the end of a
// name entry), so it has no dispatcher entry: a caller runs it as its tail through
// RC_TAIL_BACK (the check point at the branch's own address); the task start's RTS is the
// caller's.
void rc_attract_flow_restart();
