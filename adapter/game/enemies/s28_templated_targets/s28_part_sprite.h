// The sprite output of the group-6 types: the first part of the task as one SpriteEntry
// at w_sprite_ptr, written inline as rc_sprite_add_obj writes it. A full bank writes
// nothing and leaves the pointer, at the same cycles.
//   MOVEA.L 6(A5),A6 ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L 2(A6),(A0)+ ;
//   MOVE.W 6(A6),D0 ; ADD.W 12(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ;
//   MOVE.W 8(A6),D0 ; ADD.W 14(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ;
//   MOVE.W 10(A6),(A0)+ ; ADDQ.L #6,A0 ; MOVE.L A0,(w_sprite_ptr).L     (50 bytes)
#pragma once
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

inline void s28_first_part_sprite() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + 2);
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    for (uint32_t axis = 0; axis < 4; axis += 2) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 6 + axis));
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + 12 + axis));
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[0]); else tst_w(CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); v = RW(CPU.a[6] + 10);
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) addq_a(0, 6);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_sprite_ptr, CPU.a[0]); else tst_l_nf(CPU.a[0]);
}
