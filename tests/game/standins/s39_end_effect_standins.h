// Stand-ins for large object G's end-sequence effects, until they are written: the body
// calls the jitter (0x03C4DA), the thrower (0x03C540), the blow-ups (0x03CD0A) and the
// final burst (0x03C610) and relies only on A5 and A6 coming back unchanged. Each enters
// the rig's entry log as a routine does (registers and the pushed return); the jitter
// continues in rc_obj_move as the real one ends, the others return at once.
#pragma once

// Puts the four stand-ins in place (after enemy_begin, whose rig reset removes them).
void large_g_end_effect_standins();
