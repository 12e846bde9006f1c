// A child of large object F: one record that flies a straight line from beside the
// object in pool B's first cell, turning its facing towards the target player and firing
// along it. This file holds its initialiser.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBeside = 0x02800000;   // 10 pixels along x from the anchor

}  // namespace

// Init: the template, the start beside the anchor, the facing towards the preferred
// present player (or the other one; with neither, the template's direction), the
// spawner's speed and direction and the velocity they give.
RC_ROUTINE(0x039E9C, rc_039e9c) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TURNING_SHOOTER_TEMPLATE);                       // 39E9C LEA (TURNING_SHOOTER_TEMPLATE).L,A0
    RC_JSR_L(0x039EA8, rc_part_setup);                                                  // 39EA2 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_part_pool_b + 6));            // 39EA8 MOVE.L (w_part_pool_b+6).L,D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kBeside);                                   // 39EAE ADDI.L #$02800000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 6, CPU.d[0]);             // 39EB4 MOVE.L D0,6(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 26);                               // 39EB8 CLR.W 26(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 27));                 // 39EBC MOVE.B 27(A6),D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                                      // 39EC0 LEA (w_player1).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);                                      // 39EC6 LEA (w_player2).L,A1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 5));                              // 39ECC TST.B 5(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x039ED0, 0x039ED4);                                    // 39ED0 BEQ.S
    RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);                                         // 39ED2 EXG A0,A1
    RC_LABEL(0x039ED4);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 39ED4 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x039ED6, 0x039EDE);                                    // 39ED6 BMI.S
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[1]);                          // 39ED8 MOVEA.L A1,A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                  // 39EDA TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x039EDC, 0x039EE4);                                    // 39EDC BPL.S: nobody to aim at
    RC_LABEL(0x039EDE);
    RC_JSR_L(0x039EE4, rc_dir_to_obj_64);                                               // 39EDE JSR rc_dir_to_obj_64
    RC_LABEL(0x039EE4);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 32, CPU.d[1]);            // 39EE4 MOVE.B D1,32(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 33, CPU.d[1]);            // 39EE8 MOVE.B D1,33(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 34, CPU.d[1]);            // 39EEC MOVE.B D1,34(A5)
    // Speed and direction in one word: +26 from A5+16, +27 from A5+17.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + 26, RW(CPU.a[5] + 16));  // 39EF0 MOVE.W 16(A5),26(A6)
    // The direction goes unmasked: the spawner masks it.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 39EF6 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 16));                 // 39EF8 MOVE.B 16(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 39EFC MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + 17));                 // 39EFE MOVE.B 17(A5),D1
    RC_JSR_L(0x039F08, rc_velocity_64);                                                 // 39F02 JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 22, CPU.d[2]);            // 39F08 MOVE.W D2,22(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + 24, CPU.d[3]);            // 39F0C MOVE.W D3,24(A5)
    RC_RTS();                                                                           // 39F10 RTS
}
