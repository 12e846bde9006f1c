// The other drops' variants of the program image: the same stages and rows as the plain
// image, with data that makes the game leave the bonus-item kinds, the remains types, the
// fragment types and the fragment drawing lists that the plain image never selects. See
// game_romset.h.
//
// What a variant changes, and why:
// - The revealing target's template (game_romset_enemies_23.cpp) is the plain form (byte
//   +31 clear), which the shots hit, with the variant's bonus-item kind in its word +28:
//   the kill leaves that kind, the whole word, where the plain image's revealing form is
//   passed by the shots and leaves nothing. Its row, as the plain image has it, stands in
//   the long play's line of fire.
// - Two of the break-ups' fragment types (game_romset_enemies_24.cpp), those of the two
//   pieces on the screen, are two of those no table of the plain image names, the plain
//   types 5-7 and the aimed types 8-15, by the bonus kind: the variants together
//   throw all eleven.
// - The remnant targets' template (game_romset_enemies_28.cpp) has no hit points, so that
//   the long play's shots destroy one: its remains cell is of type 7, the type whose
//   attribute, code and size its caller's block gives.
// - The static targets' template (game_romset_enemies_24_targets.cpp) has status bit 8,
//   which the shots' test needs beside bit 13, and no hit points: the long play's shots
//   destroy them, and their remains cells are of type 3.
// - The fragment descriptor of type 0 (game_romset_fragments.cpp) has the priority 1 or
//   2, by the bonus kind, so that those fragments go into staging list A on the frames
//   their attribute draw leaves the priority as it is.
#include "support/image/game_romset.h"

namespace {

int drops_kind = -1;

}  // namespace

void vxm_test_set_other_drops(int bonus_kind) { drops_kind = bonus_kind; }
int vxm_test_other_drops() { return drops_kind; }
