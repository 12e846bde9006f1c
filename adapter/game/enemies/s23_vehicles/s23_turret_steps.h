// Steps that the turret tanks and the turret enemies with two-stage destruction share
// instruction for instruction: the turret's choice of target and the placement of a kind
// that another object starts with a parameter block.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

// The turret's target: the preferred player (TaskRecord byte +5 picks player 2) if
// present, else the other if present. True with A0 = its record; false when neither is
// there. `wide`: the last branch is a BPL.W.
//   LEA (w_player1).L,A0 ; LEA (w_player2).L,A1 ; TST.B 5(A5) ; BEQ.S ; EXG A0,A1 ;
//   TST.W (A0) ; BMI.S aim ; EXG A0,A1 ; TST.W (A0) ; BPL.S/.W none ; aim:
inline bool vxm_turret_target(bool wide) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TaskRecord.target_player));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);
    }
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) return true;
    RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    return !(wide ? RC_BCCW_FOLDED(vxm_cond(CC_PL)) : RC_BCC_FOLDED(vxm_cond(CC_PL)));
}

// Placement of a kind started with a block: the position the starter left in the
// TaskRecord long +22, y shifted by the view.
//   MOVE.L 22(A5),6(A6) ; MOVE.W (w_view_y).L,D0 ; ADD.W D0,8(A6)
inline void vxm_placed_by_block() {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, RL(CPU.a[5] + 22));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::y, CPU.d[0]);
}
