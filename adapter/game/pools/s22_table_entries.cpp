// Entries inside the shot kinds' impact tables (three each behind kinds 8, 11 and 13:
// the table's last long and the second halves of its first two impact blocks) and at
// the start of the scripted sequence's sprite list. Nothing in the game jumps there,
// but the dispatcher lists them; entered, each runs the table's words as 68000 code
// would.
#include "vxm_rom_data_moves.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The table's fourth long, then the second long of its first and second 8-byte blocks.
constexpr uint32_t kLastLong = 12, kFirstBlockEnd = 20, kSecondBlockEnd = 28;

}  // namespace

RC_ROUTINE(0x009384, rc_shot_k8_impacts_last_long) { vxm_rom_data_moves(SHOT_K8_IMPACTS + kLastLong); }
RC_ROUTINE(0x00938C, rc_shot_k8_impacts_block1_end) { vxm_rom_data_moves(SHOT_K8_IMPACTS + kFirstBlockEnd); }
RC_ROUTINE(0x009394, rc_shot_k8_impacts_block2_end) { vxm_rom_data_moves(SHOT_K8_IMPACTS + kSecondBlockEnd); }
RC_ROUTINE(0x0099F4, rc_shot_k11_impacts_last_long) { vxm_rom_data_moves(SHOT_K11_IMPACTS + kLastLong); }
RC_ROUTINE(0x0099FC, rc_shot_k11_impacts_block1_end) { vxm_rom_data_moves(SHOT_K11_IMPACTS + kFirstBlockEnd); }
RC_ROUTINE(0x009A04, rc_shot_k11_impacts_block2_end) { vxm_rom_data_moves(SHOT_K11_IMPACTS + kSecondBlockEnd); }
RC_ROUTINE(0x009D34, rc_shot_k13_impacts_last_long) { vxm_rom_data_moves(SHOT_K13_IMPACTS + kLastLong); }
RC_ROUTINE(0x009D3C, rc_shot_k13_impacts_block1_end) { vxm_rom_data_moves(SHOT_K13_IMPACTS + kFirstBlockEnd); }
RC_ROUTINE(0x009D44, rc_shot_k13_impacts_block2_end) { vxm_rom_data_moves(SHOT_K13_IMPACTS + kSecondBlockEnd); }

RC_ROUTINE(0x00A15A, rc_sequence_sprite_list_data) { vxm_rom_data_moves(OBJPASS_SEQ_SPRITES); }
