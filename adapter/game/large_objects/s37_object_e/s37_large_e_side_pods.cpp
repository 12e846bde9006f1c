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
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kPod18 + 1));                             // 34C9A TST.B 577(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034C9E, 0x034CC4);                                            // 34C9E BPL.S work10
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[4] + kRelease10, 0);             // 34CA0 BSET #0,472(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034CA6, 0x034CC4);                                            // 34CA6 BNE.S work10
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kActive);                         // 34CA8 MOVE.B #$A1,(A6)
    RC_JSR_L(0x034CB2, rc_trail_slot_find);                                                     // 34CAC JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034CB2, 0x034CC4);                                            // 34CB2 BCS.S work10
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[4] + kPart);                                        // 34CB4 LEA 32(A4),A1
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[1]);             // 34CB8 MOVE.L A1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], kTrail10);                        // 34CBA MOVE.L #$0A401040,(A0)
    RC_BRA_FWD(0x034CC0, 0x034D86);                                                             // 34CC0 BRA.W next10
    RC_LABEL(0x034CC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod10Offset);                              // 34CC4 MOVE.L #$0C000E00,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 34CCA MOVE.L #$3000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kDoomed10));                              // 34CD0 TST.W 186(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034CD4, 0x034CEE);                                            // 34CD4 BEQ.S hits10
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 34CD6 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034CDA, 0x034CE8);                                            // 34CDA BPL.S doom10
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 34CDC MOVE.B 1(A6),D4
    RC_JSR_L(0x034CE6, rc_obj_explode_step);                                                    // 34CE0 JSR rc_obj_explode_step
    RC_BRA_FWD(0x034CE6, 0x034D56);                                                             // 34CE6 BRA.S wreck10
    RC_LABEL(0x034CE8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 34CE8 MOVEQ #0,D0
    RC_BSR(0x034CEE, rc_large_e_part_destroy);                                                                // 34CEA BSR.W rc_large_e_part_destroy
    RC_LABEL(0x034CEE);
    RC_BSR(0x034CF2, rc_large_e_breakable_part);                                                                // 34CEE BSR.W rc_large_e_breakable_part
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 34CF2 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034CF6, 0x034D50);                                            // 34CF6 BMI.S lost10
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kRelease10), 0);                 // 34CF8 BTST #0,472(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034CFE, 0x034D48);                                            // 34CFE BEQ.S draw10
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kEscortDelay10));                         // 34D00 TST.B 240(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034D04, 0x034D0C);                                            // 34D04 BEQ.S escort10
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kEscortDelay10, 1);                      // 34D06 SUBQ.B #1,240(A4)
    RC_BRA_FWD(0x034D0A, 0x034D48);                                                             // 34D0A BRA.S draw10
    RC_LABEL(0x034D0C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 34D0C MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 34D0E AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D14, 0x034D48);                                            // 34D14 BNE.S draw10
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 34D16 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D1C, 0x034D48);                                            // 34D1C BNE.S draw10
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 34D1E TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D24, 0x034D48);                                            // 34D24 BNE.S draw10
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 34D26 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);             // 34D2C MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortX);            // 34D2E MOVE.W #$0A40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortY10);          // 34D32 MOVE.W #$1040,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kEscortSpeed);                    // 34D36 MOVE.W #$2020,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 34D3A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEscortKind);                               // 34D3C MOVE.L #$8D000000,D3
    RC_JSR_L(0x034D48, rc_task_start_with_block);                                               // 34D42 JSR rc_task_start_with_block
    RC_LABEL(0x034D48);
    RC_JSR_L(0x034D4E, rc_sprite_add_obj);                                                      // 34D48 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x034D4E, 0x034D86);                                                             // 34D4E BRA.S next10
    RC_LABEL(0x034D50);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDoomed10, 1);                   // 34D50 MOVE.W #1,186(A4)
    RC_LABEL(0x034D56);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 34D56 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                     // 34D58 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034D5E, 0x034D62);                                            // 34D5E BEQ.S mask10
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 34D60 MOVEQ #7,D0
    RC_LABEL(0x034D62);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 34D62 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D68, 0x034D86);                                            // 34D68 BNE.S next10
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 34D6A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 34D6C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 34D72 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckX);             // 34D74 MOVE.W #$0B00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckY10);           // 34D78 MOVE.W #$1000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 34D7C MOVE.L #$FFF80000,D1
    RC_BSR(0x034D86, rc_large_e_piece_throw);                                                                // 34D82 BSR.W rc_large_e_piece_throw
    RC_LABEL(0x034D86);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 34D86 LEA 32(A6),A6
    // Side pod 11: released once outer pod 19 is destroyed.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kPod19 + 1));                             // 34D8A TST.B 609(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034D8E, 0x034DB4);                                            // 34D8E BPL.S work11
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[4] + kRelease11, 0);             // 34D90 BSET #0,474(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034D96, 0x034DB4);                                            // 34D96 BNE.S work11
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[6], kActive);                         // 34D98 MOVE.B #$A1,(A6)
    RC_JSR_L(0x034DA2, rc_trail_slot_find);                                                     // 34D9C JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034DA2, 0x034DB4);                                            // 34DA2 BCS.S work11
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[4] + kPart);                                        // 34DA4 LEA 32(A4),A1
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[1]);             // 34DA8 MOVE.L A1,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], kTrail11);                        // 34DAA MOVE.L #$0A40EFC0,(A0)
    RC_BRA_FWD(0x034DB0, 0x034E76);                                                             // 34DB0 BRA.W next11
    RC_LABEL(0x034DB4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod11Offset);                              // 34DB4 MOVE.L #$0C00F200,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 34DBA MOVE.L #$3000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kDoomed11));                              // 34DC0 TST.W 188(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DC4, 0x034DDE);                                            // 34DC4 BEQ.S hits11
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 34DC6 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034DCA, 0x034DD8);                                            // 34DCA BPL.S doom11
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 34DCC MOVE.B 1(A6),D4
    RC_JSR_L(0x034DD6, rc_obj_explode_step);                                                    // 34DD0 JSR rc_obj_explode_step
    RC_BRA_FWD(0x034DD6, 0x034E46);                                                             // 34DD6 BRA.S wreck11
    RC_LABEL(0x034DD8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 34DD8 MOVEQ #0,D0
    RC_BSR(0x034DDE, rc_large_e_part_destroy);                                                                // 34DDA BSR.W rc_large_e_part_destroy
    RC_LABEL(0x034DDE);
    RC_BSR(0x034DE2, rc_large_e_breakable_part);                                                                // 34DDE BSR.W rc_large_e_breakable_part
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                      // 34DE2 TST.B 1(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034DE6, 0x034E40);                                            // 34DE6 BMI.S lost11
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kRelease11), 0);                 // 34DE8 BTST #0,474(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DEE, 0x034E38);                                            // 34DEE BEQ.S draw11
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kEscortDelay11));                         // 34DF0 TST.B 241(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034DF4, 0x034DFC);                                            // 34DF4 BEQ.S escort11
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kEscortDelay11, 1);                      // 34DF6 SUBQ.B #1,241(A4)
    RC_BRA_FWD(0x034DFA, 0x034E38);                                                             // 34DFA BRA.S draw11
    RC_LABEL(0x034DFC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 34DFC MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 34DFE AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E04, 0x034E38);                                            // 34E04 BNE.S draw11
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 34E06 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E0C, 0x034E38);                                            // 34E0C BNE.S draw11
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 34E0E TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E14, 0x034E38);                                            // 34E14 BNE.S draw11
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 34E16 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);             // 34E1C MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortX);            // 34E1E MOVE.W #$0A40,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kEscortY11);          // 34E22 MOVE.W #$EFC0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], kEscortSpeed);                    // 34E26 MOVE.W #$2020,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 34E2A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEscortKind);                               // 34E2C MOVE.L #$8D000000,D3
    RC_JSR_L(0x034E38, rc_task_start_with_block);                                               // 34E32 JSR rc_task_start_with_block
    RC_LABEL(0x034E38);
    RC_JSR_L(0x034E3E, rc_sprite_add_obj);                                                      // 34E38 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x034E3E, 0x034E76);                                                             // 34E3E BRA.S next11
    RC_LABEL(0x034E40);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDoomed11, 1);                   // 34E40 MOVE.W #1,188(A4)
    RC_LABEL(0x034E46);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 34E46 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                     // 34E48 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x034E4E, 0x034E52);                                            // 34E4E BEQ.S mask11
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                           // 34E50 MOVEQ #7,D0
    RC_LABEL(0x034E52);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 34E52 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034E58, 0x034E76);                                            // 34E58 BNE.S next11
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 34E5A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 34E5C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 34E62 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckX);             // 34E64 MOVE.W #$0B00,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), kWreckY11);           // 34E68 MOVE.W #$F000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 34E6C MOVE.L #$FFF80000,D1
    RC_BSR(0x034E76, rc_large_e_piece_throw);                                                                // 34E72 BSR.W rc_large_e_piece_throw
    RC_LABEL(0x034E76);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 34E76 LEA 32(A6),A6
    RC_TAIL_CALL(vxm_e_core);
}
