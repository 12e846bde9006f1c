// Steps the phase handlers of the auxiliary multi-part object share.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

// BCHG #0,5(A5): the other player becomes the target.
inline void aux_other_player() {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + 5, 0);
}

// MOVE.W (w_level).L,D0 ; (ADD.W D0,D0, once or twice: `twice` as LSL.W #2,D0) ;
// NEG.W D0 ; ADDI.W #base,D0 ; MOVE.W D0,at(A6): the pause base - 2L or base - 4L.
inline void aux_phase_pause(uint32_t at, uint32_t base, bool times_four) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    if (times_four) {
        RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    } else {
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    }
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, base);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + at, CPU.d[0]);
}

// MOVE.L 6(A6),D2 ; SUBI.L #offset,D2: a point beside the gun part at A6.
inline void aux_gun_point(uint32_t offset) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, offset);
}
