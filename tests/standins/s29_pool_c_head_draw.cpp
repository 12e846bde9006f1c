// Stand-in for the drawing of part pool C's head record, until it is translated. Its
// caller relies on nothing but its return; it draws nothing and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"

RC_ROUTINE(0x020D1C, rc_pool_c_head_draw) {
    vxm_standin_record(0x020D1C);
    RC_STANDIN_RTS();
}
