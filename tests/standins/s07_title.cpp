// Stand-ins for the title animation, until it is translated. They keep the register
// contract of its callers, the title and start screens: A6 = the title record on return,
// D0-D7 and A0-A4 changed (to marks 0x7171000n and 0x0071710n), and they end with a real
// RTS. They draw nothing and write no work RAM.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {
void scribble() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x71710000u + (uint32_t)i;
    for (int i = 0; i < 5; ++i) CPU.a[i] = 0x00717100u + (uint32_t)i;
    CPU.a[6] = w_part_pool_b;
}
}  // namespace

RC_ROUTINE(0x06DDC2, rc_title_init) {
    vxm_standin_record(0x06DDC2);
    scribble();
    RC_STANDIN_RTS();
}

RC_ROUTINE(0x06DF88, rc_title_step) {
    vxm_standin_record(0x06DF88);
    scribble();
    RC_STANDIN_RTS();
}
