// One step of a scrolling layer's tile strips: every 8 pixels of x scroll a step, and on
// every fourth step a new strip of ten 2x2 tile groups drawn into the layer's next two
// cell columns. A layer that repeats shows its last ten strips over and over: every
// tenth strip moves the list back by ten strips first.
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// BgStripRecord: the step word (0-63), then the list of the next strip.
constexpr uint32_t kStep = 0, kList = 2;
constexpr uint32_t kGroupsPerStrip = 10;
constexpr uint32_t kStripBytes = 40;
constexpr uint32_t kRepeatStrips = 9;        // the countdown reloaded when it has run out

}  // namespace

// A2 = the layer's BgStripRecord, A0 = the layer's VRAM, D1.w = repeat flag, A4 = the
// repeat countdown word (read only with the flag). Changes A0, A1, D0-D2.
RC_ROUTINE(0x002F62, rc_bg_quad_strip_step) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                          // 002F62 MOVE.W (A2),D0
    move_w(0, RW(CPU.a[2] + kStep));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                           // 002F64 MOVE.W D0,D2
    move_w(2, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                  // 002F66 ANDI.W #3,D2
    andi_w(2, 3);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002F6A, 0x002FA2);               // 002F6A BNE.S: no strip on this step
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 002F6C TST.W D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002F6E, 0x002F84);               // 002F6E BEQ.S: no repeat
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[4]));             // 002F70 TST.W (A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002F72, 0x002F78);               // 002F72 BEQ.S
    RC_CYC(vxm_t_addq(EA_IND, 2));                                 // 002F74 SUBQ.W #1,(A4)
    subq_w_m(CPU.a[4], 1);
    RC_BRA_FWD(0x002F76, 0x002F84);                                // 002F76 BRA.S
    RC_LABEL(0x002F78);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2));                         // 002F78 MOVE.W #9,(A4)
    move_w_m(CPU.a[4], kRepeatStrips);
    RC_CYC(vxm_t_addi(EA_D16, 4));                                 // 002F7C SUBI.L #400,2(A2)
    subi_l_m(CPU.a[2] + kList, kGroupsPerStrip * kStripBytes);

    RC_LABEL(0x002F84);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                             // 002F84 ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2));                                  // 002F86 ADDQ.W #4,D0
    add_w(0, 4);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);             // 002F88 ADDA.W D0,A0
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                          // 002F8A MOVEA.L 2(A2),A1
    movea_l(1, RL(CPU.a[2] + kList));
    RC_CYC(VXM_T_MOVEQ); moveq(1, kGroupsPerStrip - 1);                    // 002F8E MOVEQ #9,D1
    RC_LABEL(0x002F90);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                      // 002F90 MOVE.L (A1)+,D0
    move_l(0, RL(CPU.a[1])); CPU.a[1] += 4;
    RC_CYC(vxm_t_shift(2, 2));                                     // 002F92 LSR.W #2,D0
    lsr_w(0, 2);
    RC_JSR_L(0x002F9A, rc_tile_quad_put);                          // 002F94 JSR rc_tile_quad_put
    RC_DBRA(1, 0x002F9A, 0x002F90);                                // 002F9A DBRA D1
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                          // 002F9E MOVE.L A1,2(A2)
    move_l_m(CPU.a[2] + kList, CPU.a[1]);

    RC_LABEL(0x002FA2);
    RC_CYC(vxm_t_addq(EA_IND, 2));                                 // 002FA2 ADDQ.W #1,(A2)
    addq_w_m(CPU.a[2] + kStep, 1);
    RC_CYC(vxm_t_andi(EA_D16, 1));                                 // 002FA4 ANDI.B #$3F,1(A2)
    andi_b_m(CPU.a[2] + kStep + 1, 0x3F);
    RC_RTS();                                                      // 002FAA RTS
}
