// Stand-ins for the two players' name entries, until they are translated. They keep the
// contract of the player-records task: A6 = 0x1017A5 on entry and on return; one call is
// one frame's work; the player's request bit (bit 1 or 2 of the byte at A6 + 4) is
// cleared when the entry is finished. Here an entry finishes on the first call that finds
// the player's start button held (bit 8 / bit 11 of w_sys_switches), as the real one does
// when no character has been typed, without the end countdown and without ending the
// game. Nothing is drawn. Each ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

void name_entry_step(uint32_t request_bit, uint32_t start_mask) {
    if (RW(w_sys_switches) & start_mask) WB(CPU.a[6] + 4, RB(CPU.a[6] + 4) & ~(1u << request_bit));
}

}  // namespace

RC_ROUTINE(0x042B96, rc_name_entry_p1) {
    vxm_standin_record(0x042B96);
    name_entry_step(1, 0x0100);
    RC_STANDIN_RTS();
}

RC_ROUTINE(0x042C3C, rc_name_entry_p2) {
    vxm_standin_record(0x042C3C);
    name_entry_step(2, 0x0800);
    RC_STANDIN_RTS();
}
