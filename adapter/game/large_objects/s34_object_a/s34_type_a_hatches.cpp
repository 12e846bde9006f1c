// Large object type A's hatches (parts 14, 15). Once the main has enabled them (status
// bit 0) a hatch waits closed, opens in eight frames, waits, fires one volley of eight
// bullets listed in ROM at its aim point, waits and closes in eight frames; the cycle
// pauses during bullet-cancel events and while motion is frozen. Besides its hit points
// it has a budget of counted hits: after each closing only three hit frames count, and
// the hatch is destroyed when the budget runs out or its hit points go negative. A
// destroyed hatch pays 800 points, counts in part 0 and releases one pod hold (part 0
// +24), and runs its own copy of the twin-gun turrets' ten-task burst.
//
// Layout (no listing): as the twin guns, the normal colour is loaded before the hit test
// and bit 7 is set by ORI.W; a volley entry is read as one long for the speed offset and
// the direction; the burst copy fills the routine to the volley list at 0x02DB82.
#include "s34_type_a.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTarget = 5, kPartsPtr = 6;
// The hatch.
constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPos = 6, kOffX = 12, kHp = 24;
constexpr uint32_t kBudget = 26, kCounted = 27, kTimer = 28, kClosedWait = 29;
// Part 0.
constexpr uint32_t kCount = 4, kPodHolds = 24;

constexpr uint32_t kColourNormal = 0x2D, kColourFlip = 0x3F, kBlinkAtMost = 3;
constexpr uint32_t kAim = 0x01FF0400, kClosed = 0x6968, kOpen = 0x6978, kWait = 16;
constexpr uint32_t kCountedAfterClosing = 3, kShots = 8;

constexpr TypeABurst kHatchBurst = {0x02DB0C - 0x02D750, kAim, 0x27};

}  // namespace

RC_ROUTINE(0x02D98E, rc_type_a_hatch) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));            // 02D98E MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02D992, 0x02D996);                                   // 02D992 BPL.S
    RC_RTS();                                                                          // 02D994 RTS: destroyed
    RC_LABEL(0x02D996);
    // The hit step: a counted hit spends the budget while the closing's allowance lasts.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D996 MOVEQ #$2D,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                               // 02D998 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                        // 02D99A AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D99C, 0x02D9CE);                                   // 02D99C BEQ.S colour
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                           // 02D99E ANDI.B #$E3,(A6)
    RC_JSR_L(0x02D9A8, rc_kill_award);                                                 // 02D9A2 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 02D9A8 MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D9AC, 0x02D9B0);                                   // 02D9AC BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02D9AE MOVEQ #$2D,D0
    RC_LABEL(0x02D9B0);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kColourFlip);                              // 02D9B0 EORI.B #$3F,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHp));                           // 02D9B4 TST.W 24(A6)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D9B8, 0x02DAEC);                                  // 02D9B8 BMI.W destroyed
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kCounted));                      // 02D9BC TST.B 27(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02D9C0, 0x02D9CE);                                   // 02D9C0 BEQ.S colour
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCounted, 1);                   // 02D9C2 SUBQ.B #1,27(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBudget, 1);                    // 02D9C6 SUBQ.B #1,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02D9CA, 0x02DAEC);                                  // 02D9CA BEQ.W destroyed
    RC_LABEL(0x02D9CE);
    // The colour step: blinking out on two frames of sixteen when the budget is low.
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kBudget), kBlinkAtMost);       // 02D9CE CMPI.B #3,26(A6)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x02D9D4, 0x02D9E2);                                   // 02D9D4 BHI.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);                                                 // 02D9D6 MOVEQ #14,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(2, RW(w_frame_count));                  // 02D9D8 AND.W (w_frame_count).L,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02D9DE, 0x02D9E2);                                   // 02D9DE BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02D9E0 MOVEQ #0,D0
    RC_LABEL(0x02D9E2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 02D9E2 MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02D9E6 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The cycle, while enabled, outside events and freezes, on the aim point.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 0);                     // 02D9EA BTST #0,(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02D9EE, 0x02DAB8);                                  // 02D9EE BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                           // 02D9F2 TST.B (w_event_flags).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02D9F8, 0x02DAB8);                                  // 02D9F8 BMI.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02D9FC TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02DA02, 0x02DAB8);                                  // 02DA02 BNE.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 02DA06 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAim);                                     // 02DA0A ADDI.L #$01FF0400,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 02DA10 ADD.L D0,6(A6)
    // Closed: the wait, then the opening starts on the same frame.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 5);                     // 02DA14 BTST #5,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DA18, 0x02DA2C);                                   // 02DA18 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02DA1A SUBQ.B #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x02DA1E, 0x02DAB8);                                  // 02DA1E BCC.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, kWait);         // 02DA22 MOVE.B #16,28(A6)
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 5);                       // 02DA28 BSET #5,(A6)
    RC_LABEL(0x02DA2C);
    // Opening, two code steps a frame up to the open picture.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);            // 02DA2C BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DA32, 0x02DA48);                                   // 02DA32 BNE.S open
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 2);                      // 02DA34 ADDQ.W #2,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kOpen);                // 02DA38 CMPI.W #$6978,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DA3E, 0x02DAB8);                                   // 02DA3E BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);              // 02DA40 BSET #0,1(A6)
    RC_BRA_FWD(0x02DA46, 0x02DAB8);                                                    // 02DA46 BRA.S
    // Open: the wait, then the volley when inside the window.
    RC_LABEL(0x02DA48);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);            // 02DA48 BTST #1,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DA4E, 0x02DA92);                                   // 02DA4E BNE.S fired
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02DA50 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DA54, 0x02DAB8);                                   // 02DA54 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, kWait);         // 02DA56 MOVE.B #16,28(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);              // 02DA5C BSET #1,1(A6)
    RC_JSR_L(0x02DA68, rc_window_test);                                                // 02DA62 JSR rc_window_test
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02DA68, 0x02DAB8);                                   // 02DA68 BCS.S: outside
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TYPE_A_HATCH_VOLLEY);                           // 02DA6A LEA (TYPE_A_HATCH_VOLLEY).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(7, kShots - 1);                                         // 02DA70 MOVEQ #7,D7
    RC_LABEL(0x02DA72);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(1, 4)));         // 02DA72 MOVE.L (A1)+,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02DA74 MOVE.W D0,D1: the direction
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);                                             // 02DA76 CLR.W D0: type 0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(2, RL(rc_postinc(1, 4)));         // 02DA78 MOVE.L (A1)+,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + kPos));                 // 02DA7A ADD.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02DA7E MOVEQ #0,D3
    RC_JSR_L(0x02DA86, rc_bullet_fire);                                                // 02DA80 JSR rc_bullet_fire
    RC_DBRA(7, 0x02DA86, 0x02DA72);                                                    // 02DA86 DBRA D7
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02DA8A BCHG #0,5(A5)
    RC_BRA_FWD(0x02DA90, 0x02DAB8);                                                    // 02DA90 BRA.S
    // Fired: the wait, then closing, held on the borrow, down to the closed picture.
    RC_LABEL(0x02DA92);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);                     // 02DA92 SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DA96, 0x02DAB8);                                   // 02DA96 BCC.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kTimer, 1);                     // 02DA98 ADDQ.B #1,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCode, 2);                      // 02DA9C SUBQ.W #2,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kClosed);              // 02DAA0 CMPI.W #$6968,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DAA6, 0x02DAB8);                                   // 02DAA6 BNE.S
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0xDFF0);                         // 02DAA8 ANDI.W #$DFF0,(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02DAAC MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kClosedWait); move_b_m(CPU.a[6] + kTimer, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kCounted, kCountedAfterClosing);   // 02DAB2 MOVE.B #3,27(A6)
    RC_LABEL(0x02DAB8);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02DAB8 MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    vxm_type_a_part_draw();                                                            // 2DABC
    RC_RTS();                                                                          // 02DAEA RTS

    // Destroyed: 800 points, part 0 +4 + 1 and +24 - 1, the burst copy.
    RC_LABEL(0x02DAEC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0800);                           // 02DAEC MOVE.L #$800,D0
    RC_JSR_L(0x02DAF8, rc_score_award);                                                // 02DAF2 JSR rc_score_award
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02DAF8 MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 02DAFC ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kPodHolds, 1);                  // 02DB00 SUBQ.W #1,24(A0)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0x00DE);                         // 02DB04 ANDI.W #$00DE,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); ori_w_m(CPU.a[6], 0x0080);                          // 02DB08 ORI.W #$0080,(A6)
    RC_TAIL_CALL(vxm_type_a_burst, kHatchBurst);                                       // 2DB0C
}
