// Stand-in for the scripted start sequence of flow state 11, until it is translated. It
// keeps the contract its caller relies on: A5 = the flow task's record; on the first
// frame it sets bit 0 of byte A5+8, w_status_sprites_hold := 1 and w_status_display :=
// 0; the word at 0x10BE12 (+28 of the sequence's records) stays as it is in the main
// phase, which the test ends by writing it non-zero; while it is non-zero it counts down
// once a frame, and on the frame it reaches 0 the 14 status words from 0x10BDF6 and the
// word A5+8 are cleared and the carry is set. Every other frame returns with the carry
// clear. It ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

RC_ROUTINE(0x045D84, rc_045d84) {
    vxm_standin_record(0x045D84);
    const uint32_t countdown = w_type_sequence + 28;
    if (!(RB(CPU.a[5] + 8) & 1)) {
        WB(CPU.a[5] + 8, RB(CPU.a[5] + 8) | 1);
        WW(w_status_sprites_hold, 1);
        WW(w_status_display, 0);
    }
    CPU.flag_c = 0;
    if (RW(countdown) != 0) {
        WW(countdown, RW(countdown) - 1);
        if (RW(countdown) == 0) {
            for (uint32_t k = 0; k < 14; ++k) WW(w_type_sequence + 32 * k, 0);
            WW(CPU.a[5] + 8, 0);
            CPU.flag_c = 1;
        }
    }
    RC_STANDIN_RTS();
}
