// Stand-ins for the sprite-grid picture scene of flow state 12, until it is translated.
// The initialiser writes the scene's six words into the record at A5 as the scene does
// and loads no palette; the frame draws nothing and keeps every register. Both end with
// a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Leaves A0 at the scene's palette record, as the palette load it ends in does not
// change it; D0 and A1 changed (marks).
RC_ROUTINE(0x04BF7E, rc_sprite_grid_scene_init) {
    vxm_standin_record(0x04BF7E);
    WW(CPU.a[5] + 4, 0);
    WW(CPU.a[5] + 6, 0x04DB);
    WW(CPU.a[5] + 8, 2);
    WW(CPU.a[5] + 10, 34);
    WW(CPU.a[5] + 12, 64);
    WW(CPU.a[5] + 14, 40);
    CPU.d[0] = 0x5C5C0000u;
    CPU.a[0] = 0x04BF56;
    CPU.a[1] = 0x005C5C01;
    RC_STANDIN_RTS();
}

RC_ROUTINE(0x04BFAC, rc_sprite_grid_scene_draw) {
    vxm_standin_record(0x04BFAC);
    RC_STANDIN_RTS();
}
