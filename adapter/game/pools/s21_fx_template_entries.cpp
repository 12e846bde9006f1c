// The eight entries over the players' effect templates, one at the start of each
// 10-byte template in front of the random base direction. Nothing in the game jumps
// there, but the dispatcher lists them; entered, each runs its template's words as
// 68000 code would.
#include "vxm_rom_data_moves.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTemplateBytes = 10;

inline uint32_t template_of(uint32_t type) { return PLAYER_FX_TEMPLATES + kTemplateBytes * type; }

}  // namespace

RC_ROUTINE(0x04FACA, rc_player_fx_template_t0) { vxm_rom_data_moves(template_of(0)); }
RC_ROUTINE(0x04FAD4, rc_player_fx_template_t1) { vxm_rom_data_moves(template_of(1)); }
RC_ROUTINE(0x04FADE, rc_player_fx_template_t2) { vxm_rom_data_moves(template_of(2)); }
RC_ROUTINE(0x04FAE8, rc_player_fx_template_t3) { vxm_rom_data_moves(template_of(3)); }
RC_ROUTINE(0x04FAF2, rc_player_fx_template_t4) { vxm_rom_data_moves(template_of(4)); }
RC_ROUTINE(0x04FAFC, rc_player_fx_template_t5) { vxm_rom_data_moves(template_of(5)); }
RC_ROUTINE(0x04FB06, rc_player_fx_template_t6) { vxm_rom_data_moves(template_of(6)); }
RC_ROUTINE(0x04FB10, rc_player_fx_template_t7) { vxm_rom_data_moves(template_of(7)); }
