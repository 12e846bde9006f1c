// Stand-in for the per-pass status counters, until they are translated. It keeps the
// register contract its caller relies on (nothing it returns) and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Draws nothing. Leaves D0-D7 and A0 changed, to marks 0x5C5C0000 + n and 0x005C5C00,
// as the routine's drawing leaves them changed.
RC_ROUTINE(0x044D48, rc_status_counters_draw) {
    vxm_standin_record(0x044D48);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x5C5C0000u + (uint32_t)i;
    CPU.a[0] = 0x005C5C00;
    RC_STANDIN_RTS();
}
