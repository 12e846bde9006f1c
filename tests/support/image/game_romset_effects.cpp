// The effects' variant of the program image: the same stages and rows as the image it
// is built on, with data that makes the game choose the explosion and effect forms that
// the plain image leaves unchosen. See game_romset.h.
//
// What the variant changes, and why:
// - The explosion kinds' script (vxm_test_explosion_tables_for_objtab_explode_start)
//   runs every script command before its frames: the offset additions in pairs that
//   cancel out, the offsets, size and colour set to what a delayed start gives, the
//   attribute low byte 0 (the direct drawing route, no flips). A script's frames keep
//   their durations, so explosions last as long as on the plain image.
// - The indexed targets and the marking type (game_romset_enemies_28_indexed.cpp) have a
//   few hit points, and the indexed targets' rows (game_romset_enemies.cpp) stand at the
//   marking type's height, in the long play's line of fire, the firing one further out so
//   that it comes by as the ship fires: the kills run the three debris spawns.
// - The group-2 ground targets' spawn lists (game_romset_ground_types_24.cpp) fall due
//   at once and start the attached-effect types that no list of the plain image names,
//   the timed ones on the parents that live longest; large object A's damage list
//   (game_romset_large_a.cpp) starts the second grid's first type in place of the first
//   grid's, so that A's motion moves it through rows and columns as it moves the plain
//   image's.
// - Kind 5, which the bursts and the destroyed types start (game_romset_explosion_objects.cpp),
//   is the tile-clearing explosion object instead of the fixed one.
#include "support/image/game_romset.h"

namespace {

bool effects = false;

}  // namespace

void vxm_test_set_effects(bool on) { effects = on; }
bool vxm_test_effects() { return effects; }
