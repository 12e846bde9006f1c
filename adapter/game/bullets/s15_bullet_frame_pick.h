// The bullet frame picker, one body for both bullet sets: the type initialisers draw a
// new bullet's first picture through it. It chooses one of the 32 frames of a frame
// table by the bullet's direction, ORs the frame's attribute bits into attr, sets code
// to the frame's code plus a code offset, moves the position by the frame's offsets for
// good (the record keeps the shifted position) and then jumps into rc_sprite_add_obj,
// whose steps and RTS end the picker.
#pragma once
#include <cstdint>

#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

// In: A6 the record, A1 the frame table (32 entries of 8 bytes: attribute bits, code, y
// offset, x offset), D1.w the code offset. Out: as rc_sprite_add_obj leaves them.
//   MOVE.B 27(A6),D0 ; BTST #1,(A6) ; BEQ.S steps64 ; ADDQ.B #4,D0 ; ANDI.W #$F8,D0 ;
//   BRA.S pick ; steps64: ANDI.W #$3E,D0 ; ADD.W D0,D0 ; ADD.W D0,D0 ;
//   pick: ADDA.W D0,A1 ; MOVE.W (A1)+,D0 ; OR.W D0,2(A6) ; MOVE.W (A1)+,4(A6) ;
//   ADD.W D1,4(A6) ; MOVE.L (A1)+,D0 ; ADD.W D0,6(A6) ; SWAP D0 ; ADD.W D0,8(A6) ;
//   JMP (rc_sprite_add_obj).L
inline void bullet_frame_pick_body(RC_TAIL_SCOPE) {
    const uint32_t rec = CPU.a[6];
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(rec + BulletRecord::dir); move_b(0, v);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); (void)btst_b(RB(rec), 1);
    if (RC_BCC_FOLDED(CPU.flag_z)) {
        // A 64-step direction: frame (dir & 63) >> 1, an odd direction with the even below.
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3E);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
        RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    } else {
        // 256 steps: each frame serves the eight directions centred on it.
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 4);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xF8);
        RC_BRA_FOLDED();
    }
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    or_w_m(rec + BulletRecord::attr, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(1, 2)); move_w_m(rec + BulletRecord::code, v);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(rec + BulletRecord::code, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(rec + BulletRecord::x, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(rec + BulletRecord::y, CPU.d[0]);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_obj);
}
