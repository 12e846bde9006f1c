// An entry inside the stage end's palette blocks: the colour pointer's low word of the
// first block and the descriptor of the second. Nothing in the game jumps there, but
// the dispatcher lists it; entered, it runs the blocks' bytes as 68000 code would.
#include "vxm_rom_data_moves.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

RC_ROUTINE(0x002004, rc_stage_end_palettes_data) { vxm_rom_data_moves(STAGE_END_PALETTES + 6); }
