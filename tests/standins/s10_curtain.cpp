// Stand-in for the block curtain's per-frame step, until it is translated: it draws and
// changes nothing in memory, keeps A6 as the routine does, and leaves D0-D7, A0 and A4
// changed (to marks 0x6C6C000n and 0x006C6C0n), as the routine does not keep them. It
// ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"

RC_ROUTINE(0x04CE98, rc_04ce98) {
    vxm_standin_record(0x04CE98);
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x6C6C0000u + (uint32_t)i;
    CPU.a[0] = 0x006C6C00;
    CPU.a[4] = 0x006C6C04;
    RC_STANDIN_RTS();
}
