// Instruction sequences shared by the shot handlers of both tables (s22_shot_*.cpp).
//
// Each handler family is one tail body (vxm_rc.h) run for every member with the
// member's addresses: its entry, the check point of the next-record copy it branches
// back to, its ROM tables. A branch whose place depends on the member is a twin's
// (vxm_rc.h), named by the family's first member; the offsets from the entry follow the
// instruction sizes.
#pragma once
#include <cstdint>

#include "s08_sprite_guard.h"
#include "s22_shot_loop.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// ShotRecord fields.
constexpr uint32_t VXM_SHOT_ATTR = 2, VXM_SHOT_CODE = 4, VXM_SHOT_X = 6, VXM_SHOT_Y = 8;
constexpr uint32_t VXM_SHOT_SIZE = 10, VXM_SHOT_OFFSETS = 12, VXM_SHOT_BOX_PLUS = 16, VXM_SHOT_BOX_MINUS = 18;
constexpr uint32_t VXM_SHOT_SPEED = 26, VXM_SHOT_DIR = 27, VXM_SHOT_ANIM = 28, VXM_SHOT_CODE_FLAG = 29;
constexpr uint32_t VXM_SHOT_MOVE_MODE = 31, VXM_SHOT_DX = 32, VXM_SHOT_DY = 34, VXM_SHOT_TIMER = 36;

constexpr uint32_t VXM_SHOT_X_BOUND = 0x5800;       // past the far edge; a wrapped x is above it too

// The record's head as one SpriteEntry at w_sprite_ptr, the entry and the pointer step of
// rc_sprite_add_obj: attribute and code, (x + off_x) >> 6, (y + off_y) >> 6, size;
// entry bytes +10..+15 left as they are. A full sprite bank takes nothing (the guard).
// Leaves A0 = the new pointer, A1 = A6 + 16, D0 = the position long.
//   LEA 2(A6),A1 ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVE.L (A1)+,(A0)+ ; MOVE.L (A1)+,D0 ;
//   MOVE.W (A1)+,4(A0) ; SWAP D0 ; ADD.W (A1)+,D0 ; SWAP D0 ; ADD.W (A1)+,D0 ;
//   LSR.L #6,D0 ; ANDI.W #$03FF,D0 ; MOVE.L D0,(A0)+ ; ADDQ.W #8,A0 ;
//   MOVE.L A0,(w_sprite_ptr).L                                          (42 bytes)
inline void vxm_shot_draw() {
    uint32_t entry, v;
    bool room;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + VXM_SHOT_ATTR);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); entry = RL(w_sprite_ptr);
    room = vxm_sprite_list_room(entry);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) move_l_m_nf(entry, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) move_w_m_nf(entry + 8, v);
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
    add_w(0, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));
    add_w(0, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m_nf(entry + 4, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 2));
    CPU.a[0] = room ? entry + 16 : entry;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
}

// MOVE.W d(A6),D1 ; ADD.W D1,at(A6): one 16-bit, wrapping step of a coordinate.
inline void vxm_shot_load_d1(uint32_t from) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + from));
}
inline void vxm_shot_add_d1(uint32_t at) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + at, CPU.d[1]);
}

// CMPI.W #$5800,6(A6): true (carry clear) when x, unsigned, has reached the bound.
inline bool vxm_shot_x_out() {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + VXM_SHOT_X), VXM_SHOT_X_BOUND);
    return vxm_cond(CC_CC);
}

// The flight step and the x test: along x by the step word with move_mode set, else y
// by dy and x by dx; true when x is out.
//   TST.B 31(A6) ; BEQ.S v ; MOVE.W 26(A6),D1 ; BRA.S a ; v: MOVE.W 34(A6),D1 ;
//   ADD.W D1,8(A6) ; MOVE.W 32(A6),D1 ; a: ADD.W D1,6(A6) ; CMPI.W #$5800,6(A6)
//                                                                       (34 bytes)
inline bool vxm_shot_fly() {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + VXM_SHOT_MOVE_MODE));
    if (!RC_BCC_FOLDED(CPU.flag_z)) {
        vxm_shot_load_d1(VXM_SHOT_SPEED);
        RC_BRA_FOLDED();
    } else {
        vxm_shot_load_d1(VXM_SHOT_DY);
        vxm_shot_add_d1(VXM_SHOT_Y);
        vxm_shot_load_d1(VXM_SHOT_DX);
    }
    vxm_shot_add_d1(VXM_SHOT_X);
    return vxm_shot_x_out();
}

// CLR.W (A6): the record is free.
inline void vxm_shot_free() {
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
}

// BTST #n,D0: the status bit as the loop read it.
inline bool vxm_shot_d0_bit(uint32_t bit) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], bit);
    return !CPU.flag_z;
}

// The impact picture: A0 := the long at table + (+28 AND 0x0C), +28 read as a word
// (kinds 11-13, whose creators store one word there) or as the byte anim_index (kinds
// 8-10); code, size and the display-offset long from the block it points at.
//   MOVE.W 28(A6),D1 or MOVEQ #0,D1 ; MOVE.B 28(A6),D1 ; ANDI.W #$000C,D1 ;
//   MOVEA.L table(PC,D1.W),A0 ; MOVE.W (A0)+,4(A6) ; MOVE.W (A0)+,10(A6) ;
//   MOVE.L (A0),12(A6)                                                  (20 or 22 bytes)
inline void vxm_shot_impact_picture(uint32_t table, bool word) {
    uint32_t v;
    if (word) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(1, RW(CPU.a[6] + VXM_SHOT_ANIM));
    } else {
        RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(1, RB(CPU.a[6] + VXM_SHOT_ANIM));
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x000C);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4)); movea_l(0, RL(table + (CPU.d[1] & 0xFFFF)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + VXM_SHOT_CODE, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m_nf(CPU.a[6] + VXM_SHOT_SIZE, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4));
    move_l_m(CPU.a[6] + VXM_SHOT_OFFSETS, RL(CPU.a[0]));
}
