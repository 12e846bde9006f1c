// Large object E's side pods, parts 10 and 11, in its main's frame. A pod is dormant
// until its outer pod (18, 19) is destroyed; then it becomes hittable, requests a trail on
// part 1 and, after its delay, releases an escort (kind 0x8D) every eighth frame. Shot
// down it scores 0x3000; doomed (phase 3) it is destroyed without points. A destroyed pod
// explodes and throws off wreck objects for the rest of the fight. A4 = the head, A6 =
// part 10, then 11, left at part 12.
//
// Layout (no listing): it follows the arm; calls within 32 KB are BSR.W, the others JSR
// (xxx).L. The two pods are the same steps written out twice.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

constexpr uint32_t kActive = 0xA1, kPodPoints = 0x3000;
constexpr uint32_t kPod10Offset = 0x0C000E00, kPod11Offset = 0x0C00F200;
constexpr uint32_t kRelease10 = 472, kRelease11 = 474, kDoomed10 = 186, kDoomed11 = 188;
constexpr uint32_t kEscortDelay10 = 240, kEscortDelay11 = 241;
constexpr uint32_t kTrail10 = 0x0A401040, kTrail11 = 0x0A40EFC0;
constexpr uint32_t kEscortX = 0x0A40, kEscortY10 = 0x1040, kEscortY11 = 0xEFC0, kEscortSpeed = 0x2020;
constexpr uint32_t kEscortKind = 0x8D000000, kGroup = 7;
constexpr uint32_t kWreckX = 0x0B00, kWreckY10 = 0x1000, kWreckY11 = 0xF000, kWreckSpeed = 0xFFF80000;

}  // namespace

void vxm_e_side_pods(RC_TAIL_SCOPE) {
    // Side pod 10: released once outer pod 18 is destroyed.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kPod18 + 1));                             // 034C9A TST.B 577(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034C9E, 0x034CC4);                                            // 034C9E BPL.S work10
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[4] + kRelease10, 0);             // 034CA0 BSET #0,472(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034CA6, 0x034CC4);                                            // 034CA6 BNE.S work10
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kActive);                         // 034CA8 MOVE.B #$A1,(A6)
    RC_JSR_L(0x034CB2, rc_trail_slot_find);                                                     // 034CAC JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034CB2, 0x034CC4);                                            // 034CB2 BCS.S work10
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[4] + kPart);                                        // 034CB4 LEA 32(A4),A1
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[1]);             // 034CB8 MOVE.L A1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], kTrail10);                        // 034CBA MOVE.L #$0A401040,(A0)
    RC_BRA_FWD(0x034CC0, 0x034D86);                                                             // 034CC0 BRA.W next10
    RC_LABEL(0x034CC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod10Offset);                              // 034CC4 MOVE.L #$0C000E00,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 034CCA MOVE.L #$3000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kDoomed10));                              // 034CD0 TST.W 186(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034CD4, 0x034CEE);                                            // 034CD4 BEQ.S hits10
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 034CD6 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034CDA, 0x034CE8);                                            // 034CDA BPL.S doom10
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 034CDC MOVE.B 1(A6),D4
    RC_JSR_L(0x034CE6, rc_obj_explode_step);                                                    // 034CE0 JSR rc_obj_explode_step
    RC_BRA_FWD(0x034CE6, 0x034D56);                                                             // 034CE6 BRA.S wreck10
    RC_LABEL(0x034CE8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 034CE8 MOVEQ #0,D0
    RC_BSR(0x034CEE, rc_large_e_part_destroy);                                                                // 034CEA BSR.W rc_large_e_part_destroy
    RC_LABEL(0x034CEE);
    RC_BSR(0x034CF2, rc_large_e_breakable_part);                                                                // 034CEE BSR.W rc_large_e_breakable_part
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 034CF2 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034CF6, 0x034D50);                                            // 034CF6 BMI.S lost10
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kRelease10), 0);                 // 034CF8 BTST #0,472(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034CFE, 0x034D48);                                            // 034CFE BEQ.S draw10
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kEscortDelay10));                         // 034D00 TST.B 240(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034D04, 0x034D0C);                                            // 034D04 BEQ.S escort10
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kEscortDelay10, 1);                      // 034D06 SUBQ.B #1,240(A4)
    RC_BRA_FWD(0x034D0A, 0x034D48);                                                             // 034D0A BRA.S draw10
    RC_LABEL(0x034D0C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 034D0C MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 034D0E AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D14, 0x034D48);                                            // 034D14 BNE.S draw10
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 034D16 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D1C, 0x034D48);                                            // 034D1C BNE.S draw10
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 034D1E TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D24, 0x034D48);                                            // 034D24 BNE.S draw10
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 034D26 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);             // 034D2C MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortX);            // 034D2E MOVE.W #$0A40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortY10);          // 034D32 MOVE.W #$1040,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kEscortSpeed);                    // 034D36 MOVE.W #$2020,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 034D3A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEscortKind);                               // 034D3C MOVE.L #$8D000000,D3
    RC_JSR_L(0x034D48, rc_task_start_with_block);                                               // 034D42 JSR rc_task_start_with_block
    RC_LABEL(0x034D48);
    RC_JSR_L(0x034D4E, rc_sprite_add_obj);                                                      // 034D48 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x034D4E, 0x034D86);                                                             // 034D4E BRA.S next10
    RC_LABEL(0x034D50);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDoomed10, 1);                   // 034D50 MOVE.W #1,186(A4)
    RC_LABEL(0x034D56);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 034D56 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                     // 034D58 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034D5E, 0x034D62);                                            // 034D5E BEQ.S mask10
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 034D60 MOVEQ #7,D0
    RC_LABEL(0x034D62);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 034D62 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D68, 0x034D86);                                            // 034D68 BNE.S next10
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 034D6A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 034D6C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 034D72 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckX);             // 034D74 MOVE.W #$0B00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckY10);           // 034D78 MOVE.W #$1000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 034D7C MOVE.L #$FFF80000,D1
    RC_BSR(0x034D86, rc_large_e_piece_throw);                                                                // 034D82 BSR.W rc_large_e_piece_throw
    RC_LABEL(0x034D86);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034D86 LEA 32(A6),A6
    // Side pod 11: released once outer pod 19 is destroyed.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kPod19 + 1));                             // 034D8A TST.B 609(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034D8E, 0x034DB4);                                            // 034D8E BPL.S work11
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[4] + kRelease11, 0);             // 034D90 BSET #0,474(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D96, 0x034DB4);                                            // 034D96 BNE.S work11
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kActive);                         // 034D98 MOVE.B #$A1,(A6)
    RC_JSR_L(0x034DA2, rc_trail_slot_find);                                                     // 034D9C JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034DA2, 0x034DB4);                                            // 034DA2 BCS.S work11
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[4] + kPart);                                        // 034DA4 LEA 32(A4),A1
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[1]);             // 034DA8 MOVE.L A1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], kTrail11);                        // 034DAA MOVE.L #$0A40EFC0,(A0)
    RC_BRA_FWD(0x034DB0, 0x034E76);                                                             // 034DB0 BRA.W next11
    RC_LABEL(0x034DB4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod11Offset);                              // 034DB4 MOVE.L #$0C00F200,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 034DBA MOVE.L #$3000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kDoomed11));                              // 034DC0 TST.W 188(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DC4, 0x034DDE);                                            // 034DC4 BEQ.S hits11
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 034DC6 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034DCA, 0x034DD8);                                            // 034DCA BPL.S doom11
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 034DCC MOVE.B 1(A6),D4
    RC_JSR_L(0x034DD6, rc_obj_explode_step);                                                    // 034DD0 JSR rc_obj_explode_step
    RC_BRA_FWD(0x034DD6, 0x034E46);                                                             // 034DD6 BRA.S wreck11
    RC_LABEL(0x034DD8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 034DD8 MOVEQ #0,D0
    RC_BSR(0x034DDE, rc_large_e_part_destroy);                                                                // 034DDA BSR.W rc_large_e_part_destroy
    RC_LABEL(0x034DDE);
    RC_BSR(0x034DE2, rc_large_e_breakable_part);                                                                // 034DDE BSR.W rc_large_e_breakable_part
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 034DE2 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034DE6, 0x034E40);                                            // 034DE6 BMI.S lost11
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kRelease11), 0);                 // 034DE8 BTST #0,474(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DEE, 0x034E38);                                            // 034DEE BEQ.S draw11
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kEscortDelay11));                         // 034DF0 TST.B 241(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DF4, 0x034DFC);                                            // 034DF4 BEQ.S escort11
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kEscortDelay11, 1);                      // 034DF6 SUBQ.B #1,241(A4)
    RC_BRA_FWD(0x034DFA, 0x034E38);                                                             // 034DFA BRA.S draw11
    RC_LABEL(0x034DFC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 034DFC MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 034DFE AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E04, 0x034E38);                                            // 034E04 BNE.S draw11
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 034E06 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E0C, 0x034E38);                                            // 034E0C BNE.S draw11
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 034E0E TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E14, 0x034E38);                                            // 034E14 BNE.S draw11
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 034E16 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);             // 034E1C MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortX);            // 034E1E MOVE.W #$0A40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortY11);          // 034E22 MOVE.W #$EFC0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kEscortSpeed);                    // 034E26 MOVE.W #$2020,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 034E2A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEscortKind);                               // 034E2C MOVE.L #$8D000000,D3
    RC_JSR_L(0x034E38, rc_task_start_with_block);                                               // 034E32 JSR rc_task_start_with_block
    RC_LABEL(0x034E38);
    RC_JSR_L(0x034E3E, rc_sprite_add_obj);                                                      // 034E38 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x034E3E, 0x034E76);                                                             // 034E3E BRA.S next11
    RC_LABEL(0x034E40);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDoomed11, 1);                   // 034E40 MOVE.W #1,188(A4)
    RC_LABEL(0x034E46);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 034E46 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                     // 034E48 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034E4E, 0x034E52);                                            // 034E4E BEQ.S mask11
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 034E50 MOVEQ #7,D0
    RC_LABEL(0x034E52);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 034E52 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E58, 0x034E76);                                            // 034E58 BNE.S next11
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 034E5A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 034E5C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 034E62 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckX);             // 034E64 MOVE.W #$0B00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckY11);           // 034E68 MOVE.W #$F000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 034E6C MOVE.L #$FFF80000,D1
    RC_BSR(0x034E76, rc_large_e_piece_throw);                                                                // 034E72 BSR.W rc_large_e_piece_throw
    RC_LABEL(0x034E76);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034E76 LEA 32(A6),A6
    RC_TAIL_CALL(vxm_e_core);
}
