// Set B's bullet processor: once a frame, while w_bullet_set is non-zero, the walk over
// all 245 bullet records (s15_bullet_walk.h), with set B's tables and routines.
#include "s15_bullet_walk.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// LEA (w_bullets).L,A6 ; MOVE.W (w_view_y_delta).L,D6 ; MOVE.W #244,D7 ; BRA loop top
RC_ROUTINE(0x0552EA, rc_bullet_process_b) {
    RC_CYC(vxm_t_lea(EA_ABSL) + vxm_t_move(EA_ABSL, EA_DN, 2)); lea(6, w_bullets); move_w(6, RW(w_view_y_delta));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, VXM_BULLET_WALK_B.last_record);
    RC_BRA_BODY(0x0552FA, 0x05532C, vxm_bullet_walk, VXM_BULLET_WALK_B);
}
