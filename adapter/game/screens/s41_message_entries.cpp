// Entries inside the end-of-loop sequence's message tables. Nothing in the game jumps
// there, but the dispatcher lists them.
//
// Two lie in the texts of kind 1. What their characters read as up to the call they end
// in depends on the texts; that call is fixed: a JSR to an odd address outside every
// routine, so the run stops there as untraced code, with the call's return address
// pushed.
//
// The third is kind 3's table itself. Its nine message longs point just behind it, into
// 0x040000-0x04FFFF, so each reads as ORI.B #(the long's low byte),D4; behind the table
// the first message's characters run as 68000 code would.
#include "vxm_rom_data_moves.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kMessages = 9;
constexpr uint32_t kOriByteToD4 = 0x0004;   // ORI.B #imm,D4: a message long's high word

}  // namespace

RC_ROUTINE(0x04149A, rc_04149a) { RC_JSR_PC(0x041514, vxm_untraced_041539); }

RC_ROUTINE(0x0414F4, rc_0414f4) { RC_JSR_PC(0x041502, vxm_untraced_04156f); }

RC_ROUTINE(0x041736, rc_041736) {
    uint32_t pc = LOOP_END_MESSAGES_3;
    for (uint32_t k = 0; k < kMessages && RW(pc) == kOriByteToD4; ++k, pc += 4) {
        RC_CYC(vxm_t_addi(EA_DN, 1)); ori_b(4, RW(pc + 2) & 0xFF);   // ORI.B #imm,D4
    }
    vxm_rom_data_moves(pc);
}
