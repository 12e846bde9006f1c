// Set A's bullet processor: once a frame, while w_bullet_set is 0, the walk over the
// first 225 bullet records (s15_bullet_walk.h), with set A's tables and routines.
// Records 225-244 belong to set B alone: set-B bullets that large objects put there
// while set A runs are never walked.
#include "s15_bullet_walk.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// LEA (w_bullets).L,A6 ; MOVE.W (w_view_y_delta).L,D6 ; MOVE.W #224,D7 ; BRA loop top
RC_ROUTINE(0x051390, rc_bullet_process_a) {
    RC_CYC(vxm_t_lea(EA_ABSL) + vxm_t_move(EA_ABSL, EA_DN, 2)); lea(6, w_bullets); move_w(6, RW(w_view_y_delta));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, VXM_BULLET_WALK_A.last_record);
    RC_BRA_BODY(0x0513A0, 0x0513D2, vxm_bullet_walk, VXM_BULLET_WALK_A);
}
