// Stand-ins for the two effect-cell spawns of the players' auxiliary records, until they
// are translated. They keep their callers' contract, every register kept, and only
// record the call: which player's pool would take a cell on which pass is what the
// callers' tests look at.
#include "support/game_rig.h"
#include "vxm_rc.h"

// One cell of the effect pool 0x10CF16 (player 1's).
RC_ROUTINE(0x04F3DA, rc_pool_cf16_spawn_first) {
    vxm_standin_record(0x04F3DA);
    RC_STANDIN_RTS();
}

// One cell of the effect pool 0x10D2D6 (player 2's).
RC_ROUTINE(0x04F3EA, rc_pool_cf16_spawn_second) {
    vxm_standin_record(0x04F3EA);
    RC_STANDIN_RTS();
}
