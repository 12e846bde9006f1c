// Steps that several of large object F's children share: the move by the task's
// velocity words with the x window's compare, and the copy of a long template entry
// into the record around its position words.
#pragma once
#include "vxm_ops.h"
#include "vxm_rc.h"

// The x window of the shooters: x in -0x400..0x4FFF stays.
constexpr uint32_t S38_CHILD_WINDOW_BIAS = 0x0400, S38_CHILD_WINDOW_X = 0x5400;

// MOVE.W 22(A5),D0 ; ADD.W D0,6(A6) ; MOVE.W 24(A5),D0 ; ADD.W D0,8(A6) ; MOVE.W 6(A6),D0 ;
// ADDI.W #$400,D0 ; CMPI.W #$5400,D0 (24 bytes): the flags say whether x lies outside
// -0x400..0x4FFF (carry clear); the caller branches on them.
inline void s38_child_move_x_window() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 22));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 6, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 24));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 8, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 6));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, S38_CHILD_WINDOW_BIAS);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], S38_CHILD_WINDOW_X);
}

// LEA <entry>(PC),A0 ; MOVEA.L A6,A1 ; MOVE.L (A0)+,(A1)+ ; MOVE.W (A0)+,(A1)+ (10 bytes):
// status, attribute and code; A1 is left on the position.
inline void s38_copy_entry_head(uint32_t entry) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, entry);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    { const uint32_t v = RL(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
}

// MOVE.W (A0)+,(A1)+ ; MOVE.L (A0)+,(A1)+ x 5 (12 bytes): the size and +12..+31.
inline void s38_copy_entry_tail() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = RW(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    for (int i = 0; i < 5; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(0, 4));
        move_l_m(rc_postinc(1, 4), v);
    }
}
