// Large object F's body is a picture in layer-1 tiles: the layer scrolls by the whole
// pixels the object moves, and blocks of the picture are drawn or erased as its parts
// change.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPixelMask = 0xFFC0;   // whole pixels of a 1/64-pixel position

}  // namespace

// After a move by (D2, D3): the picture position moves on, and layer 1 scrolls by the
// whole pixels between the old and new positions. The old position keeps its fraction,
// so sub-pixel moves add up; in y this frame's view change is taken out before the
// masking and put back after it.
RC_ROUTINE(0x039DE0, rc_layer1_follow_move) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + 44, CPU.d[2]);              // 039DE0 ADD.W D2,44(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + 46, CPU.d[3]);              // 039DE4 ADD.W D3,46(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kPixelMask);                        // 039DE8 MOVE.W #$FFC0,D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 44));                 // 039DEC MOVE.W 44(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[4]);                              // 039DF0 AND.W D4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + 40));                 // 039DF2 MOVE.W 40(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[4]);                              // 039DF6 AND.W D4,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[1]);                              // 039DF8 SUB.W D1,D0
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2)); sub_w_m(w_scroll_frac + 4, CPU.d[0]);         // 039DFA SUB.W D0,(w_scroll_frac+4).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_view_y_delta));               // 039E00 MOVE.W (w_view_y_delta).L,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 46));                 // 039E06 MOVE.W 46(A5),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);                              // 039E0A SUB.W D2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[4]);                              // 039E0C AND.W D4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + 42));                 // 039E0E MOVE.W 42(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[4]);                              // 039E12 AND.W D4,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[1]);                              // 039E14 SUB.W D1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                              // 039E16 ADD.W D2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 2)); sub_w_m(w_scroll_frac + 6, CPU.d[0]);         // 039E18 SUB.W D0,(w_scroll_frac+6).L
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + 40, RL(CPU.a[5] + 44));  // 039E1E MOVE.L 44(A5),40(A5)
    RC_RTS();                                                                           // 039E24 RTS
}

// A block of D2 + 1 columns of D3 + 1 cells from A0, codes counting up from D0; a code
// of 0 clears the cells, attribute included. Cells step 128 bytes inside their 16 KB
// window, columns 4 bytes down inside their 256-byte unit. Every register is kept.
RC_ROUTINE(0x039E26, rc_layer1_cell_block) {
    RC_MOVEM_PUSH_L(0x017F);                                                            // 039E26 MOVEM.L D0-D6/A0,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);                                                   // 039E2A MOVEQ #1,D6
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                       // 039E2C TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x039E2E, 0x039E34);                                    // 039E2E BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 039E30 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                   // 039E32 MOVEQ #0,D6
    RC_LABEL(0x039E34);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);                           // 039E34 MOVE.L A0,D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);                           // 039E36 MOVE.W D3,D5
    RC_LABEL(0x039E38);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                 // 039E38 MOVE.L D0,(A0)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);                              // 039E3A ADD.W D6,D0
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[0]);                           // 039E3C MOVE.L A0,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 128);                                       // 039E3E ADDI.W #128,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3FFF);                                    // 039E42 ANDI.W #$3FFF,D1
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[1]);                          // 039E46 MOVEA.L D1,A0
    RC_DBRA(5, 0x039E48, 0x039E38);                                                     // 039E48 DBRA D5
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(4, 4);                                         // 039E4C SUBQ.B #4,D4
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3FFC);                                    // 039E4E ANDI.W #$3FFC,D4
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(0, CPU.d[4]);                          // 039E52 MOVEA.L D4,A0
    RC_DBRA(2, 0x039E54, 0x039E34);                                                     // 039E54 DBRA D2
    RC_MOVEM_POP_L(0x017F);                                                             // 039E58 MOVEM.L (A7)+,D0-D6/A0
    RC_RTS();                                                                           // 039E5C RTS
}
