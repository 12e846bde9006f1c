// An entry inside the exhaust's code lists, just behind the bank-indexed table of the
// type-1 lists. Nothing in the game jumps there, but the dispatcher lists it; entered,
// it runs the list's words as 68000 code would.
#include "vxm_rom_data_moves.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBanks = 17;

}  // namespace

RC_ROUTINE(0x058CFE, rc_exhaust_t1_lists_data) { vxm_rom_data_moves(EXHAUST_T1_LISTS + 4 * kBanks); }
