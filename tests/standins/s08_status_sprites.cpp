// Stand-in for the object library's status sprites, until it is translated. It keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Draws nothing. The routine keeps D0-D2 and A0-A2 and may change D7.
RC_ROUTINE(0x05A830, rc_status_sprites_draw) {
    vxm_standin_record(0x05A830);
    RC_STANDIN_RTS();
}
