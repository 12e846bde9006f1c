// One frame of the points display of an item-pool cell: the same blink, fall, drift,
// grow, hold and shrink as the bonus pool's display, run for the one cell and drawn
// through the sprite-list routines. It is reached only from the item pool's pass, which
// runs while w_sprite_direct is set; the staging-list branches for a clear flag lie
// outside the traced code.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kVariant = 18;
constexpr uint32_t kStepTimer = 20, kSecondCode = 22, kStepsHold = 24, kStepsAll = 25;

}  // namespace

// A6 = the cell, D1.w = its status. Variant (+18) 0: one sprite; 1-3: a second from
// +22 beside it; 4: a third 16 pixels below the second.
RC_ROUTINE(0x04DA30, rc_item_points_display) {
    uint32_t v;
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 13);                          // BTST #13,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DA34, 0x04DA46);                                   // BEQ.S no blink
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);    // BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DA3E, 0x04DA46);                                   // BEQ.S even frame
    RC_CYC(vxm_t_addi(EA_D16, 1));                                                     // EORI.B #$10,2(A6)
    eori_b_m(CPU.a[6] + kAttr, 0x10);
    RC_LABEL(0x04DA46);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kStepTimer), 4);               // CMPI.W #4,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04DA4C, 0x04DA56);                                   // BCC.S drift
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kY, 64);                                    // ADDI.W #64,8(A6)
    RC_BRA_FWD(0x04DA54, 0x04DA5C);                                                    // BRA.S timer
    RC_LABEL(0x04DA56);
    RC_JSR_L(0x04DA5C, rc_obj_move);                                                   // JSR rc_obj_move
    RC_LABEL(0x04DA5C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,20(A6)
    sub_w_m(CPU.a[6] + kStepTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DA60, 0x04DAA6);                                   // BNE.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 2);         // MOVE.W #2,20(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // SUBQ.B #1,25(A6)
    sub_b_m(CPU.a[6] + kStepsAll, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DA6C, 0x04DB30);                                   // BEQ.S free
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                     // SUBQ.B #1,24(A6)
    sub_b_m(CPU.a[6] + kStepsHold, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04DA72, 0x04DA92);                                   // BMI.S shrink
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DA74, 0x04DA7C);                                   // BNE.S grow
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStepTimer, 40);        // MOVE.W #40,20(A6): the hold
    RC_LABEL(0x04DA7C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 2);                      // ADDQ.W #2,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // ADDQ.W #1,22(A6)
    add_w_m(CPU.a[6] + kSecondCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVariant), 2);                 // CMPI.W #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04DA8A, 0x04DAA6);                                   // BCS.S draw
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // ADDQ.W #1,22(A6)
    add_w_m(CPU.a[6] + kSecondCode, 1);
    RC_BRA_FWD(0x04DA90, 0x04DAA6);                                                    // BRA.S draw
    RC_LABEL(0x04DA92);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCode, 2);                      // SUBQ.W #2,4(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,22(A6)
    sub_w_m(CPU.a[6] + kSecondCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kVariant), 2);                 // CMPI.W #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04DAA0, 0x04DAA6);                                   // BCS.S draw
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                     // SUBQ.W #1,22(A6)
    sub_w_m(CPU.a[6] + kSecondCode, 1);
    RC_LABEL(0x04DAA6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_sprite_direct));                         // TST.W (w_sprite_direct).L
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S staged
        RC_UNTRACED(0x04DAAC);
    }
    RC_JSR_L(0x04DAB4, rc_sprite_add_obj);                                             // JSR rc_sprite_add_obj
    RC_BRA_FWD(0x04DAB4, 0x04DAC6);                                                    // BRA.S second picture
    RC_LABEL(0x04DAC6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kVariant); move_w(0, v);                    // MOVE.W 18(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DACA, 0x04DB2E);                                   // BEQ.S done
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(1, RW(CPU.a[6] + kAttr));                                            // MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(2, RW(CPU.a[6] + kSecondCode));                                          // MOVE.W 22(A6),D2
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));                                          // MOVEM.W 6(A6),D3-D4
    CPU.d[3] = rc_sx_w(RW(CPU.a[6] + kX)); CPU.d[4] = rc_sx_w(RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x200);                                          // SUBI.W #$200,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x200);                                          // ADDI.W #$200,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                           // MOVE.W #$0101,D5
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 2);                                 // CMPI.W #2,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04DAE6, 0x04DAFA);                                   // BCS.S placed
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);                           // MOVE.W #$0102,D5
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);                                 // CMPI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04DAF4, 0x04DAFA);                                   // BEQ.S placed
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x200);                                          // SUBI.W #$200,D4
    RC_LABEL(0x04DAFA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_sprite_direct));                         // TST.W (w_sprite_direct).L
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S staged
        RC_UNTRACED(0x04DB00);
    }
    RC_JSR_L(0x04DB08, rc_sprite_add_regs);                                            // JSR rc_sprite_add_regs
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);                                 // CMPI.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04DB0C, 0x04DB2E);                                   // BNE.S done
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                          // ADDI.W #$400,D4
    {
        // The third picture, D3, D4 and A0 kept around it:
        //   MOVEM.L D3-D4/A0,-(A7) ; MOVEA.L (w_sprite_ptr).L,A0 ; LSR.W #6,D3 ; LSR.W #6,D4 ;
        //   MOVEM.W D1-D5,(A0) ; LEA 16(A0),A0 ; MOVE.L A0,(w_sprite_ptr).L ; MOVEM.L (A7)+,D3-D4/A0
        RC_MOVEM_PUSH_L(0x0118);
        RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
        const bool room = vxm_sprite_list_room(CPU.a[0]);
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);
        RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);
        RC_CYC(vxm_t_movem_to_mem(EA_IND, 2, 5));
        if (room) for (int r = 1; r <= 5; ++r) WW(CPU.a[0] + 2 * (r - 1), CPU.d[r]);
        RC_CYC(vxm_t_lea(EA_D16)); if (room) CPU.a[0] += 16;
        RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
        RC_MOVEM_POP_L(0x0118);
    }
    RC_LABEL(0x04DB2E);
    RC_RTS();
    // The display's last step: freed, not drawn.
    RC_LABEL(0x04DB30);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m_nf(CPU.a[6], 0);                                               // MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kX, 0);                                          // MOVE.W D0,6(A6)
    RC_RTS();
}
