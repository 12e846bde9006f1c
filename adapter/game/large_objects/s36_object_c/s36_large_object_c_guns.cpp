// Large object C's two guns (parts 9 and 10) with their three patterns, and the pattern
// change that follows part 9's last shot.
#include "s36_large_object_c.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPatternDraws = 256;   // the redraw's bound (a table of one byte)

}  // namespace

// From part 8 (A6) with A4 = part 0: both guns, drawn after their logic, then the parity
// and the pattern change; it goes on into the mouth's ring with A6 = part 11.
void vxm_large_c_guns(RC_TAIL_SCOPE) {
    uint32_t v, draws;
    // The two guns, part 9 with D7 = 1 and its muzzle 0x0A00 below, then part 10 with
    // D7 = 0 and 0x0A00 above; they stay idle until both escorts have taken their release
    // and nothing freezes or holds the fight.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032624 LEA 32(A6),A6
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_C_MUZZLES);                                // 032628 LEA (LARGE_C_MUZZLES).L,A2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0xA00);                             // 03262E MOVE.W #$0A00,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                   // 032632 MOVEQ #1,D7
    RC_LABEL(0x032634);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 34));                             // 032634 TST.W 34(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032638, 0x032970);                                   // 032638 BNE.W gidle
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_large_word0));                            // 03263C TST.L (w_large_word0).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032642, 0x032970);                                   // 032642 BNE.W gidle
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));              // 032646 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                    // 03264C OR.W (w_bullet_hold).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032652, 0x032970);                                   // 032652 BNE.W gidle
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 032656 SUBQ.B #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03265A, 0x032970);                                   // 03265A BCC.W gidle
    // A shot: the gun shows its firing code for a frame, then the pattern's shot.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 30, 1);                  // 03265E MOVE.W #1,30(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67CC);              // 032664 MOVE.W #$67CC,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 03266A MOVE.B 38(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03266E, 0x03267A);                                    // 03266E BEQ.S pat0
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                         // 032670 SUBQ.B #1,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032672, 0x0326CC);                                   // 032672 BEQ.W pat1
    RC_BRA_FWD(0x032676, 0x0327CA);                                                     // 032676 BRA.W pat2
    // Pattern 0: aimed single shots from the muzzle entry of word +20, the players taken
    // in turn.
    RC_LABEL(0x03267A);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + 5, 1);                           // 03267A EORI.B #1,5(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 032680 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0xFFF60000);                        // 032682 MOVE.L #$FFF60000,D5
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032688 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03268E, 0x032698);                                    // 03268E BEQ.S p0rate
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                   // 032690 MOVEQ #5,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0xFFFA0000);                        // 032692 MOVE.L #$FFFA0000,D5
    RC_LABEL(0x032698);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 16, CPU.d[0]);            // 032698 MOVE.B D0,16(A6)
    RC_JSR_L(0x0326A2, rc_dir_to_player_256);                                           // 03269C JSR rc_dir_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0326A2, 0x03294A);                                   // 0326A2 BCS.W shot
    RC_JSR_L(0x0326AC, rc_random_byte);                                                 // 0326A6 JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 3)); lsl_b(0, 3);                                             // 0326AC LSL.B #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                              // 0326AE ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 20));                 // 0326B0 MOVE.W 20(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 0326B4 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 0326B8 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[6]);                              // 0326BC ADD.W D6,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 0326BE MOVE.L D5,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 0326C0 MOVEQ #0,D3
    RC_JSR_L(0x0326C8, rc_bullet_fire_fine);                                            // 0326C2 JSR rc_bullet_fire_fine
    RC_BRA_FWD(0x0326C8, 0x03294A);                                                     // 0326C8 BRA.W shot
    // Pattern 1: a five-bullet fan now and then, and two sweeping pairs every shot, with
    // the gun's own player; the target byte is put back afterwards.
    RC_LABEL(0x0326CC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 4);                  // 0326CC MOVE.B #4,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[6] + 6));                  // 0326D2 MOVE.L 6(A6),D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[6]);                              // 0326D6 ADD.W D6,D5
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[5] + 4); move_w_m(rc_predec(7, 2), v); // 0326D8 MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 5, CPU.d[7]);             // 0326DC MOVE.B D7,5(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 22, 1);                          // 0326E0 SUBQ.W #1,22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0326E4, 0x03273A);                                    // 0326E4 BNE.S pairs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                  // 0326E6 MOVEQ #12,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 0326E8 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0326EE, 0x0326F2);                                    // 0326EE BEQ.S fanr
    RC_CYC(VXM_T_MOVEQ); moveq(0, 9);                                                   // 0326F0 MOVEQ #9,D0
    RC_LABEL(0x0326F2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 22, CPU.d[0]);            // 0326F2 MOVE.W D0,22(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 0326F6 MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 4)); add_l(0, RL(CPU.a[2]));                         // 0326F8 ADD.L (A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 0326FA MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 0326FC MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 0326FE SWAP D0
    RC_JSR_L(0x032706, rc_dir_point_to_player_256);                                     // 032700 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x032706, 0x0327B0);                                   // 032706 BCS.W p1end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 03270A MOVE.L A3,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20000);                           // 03270C MOVE.L #$20000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 032712 MOVEQ #0,D3
    RC_JSR_L(0x03271A, rc_bullet_fire_fine);                                            // 032714 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 03271A ADDQ.B #1,D1
    RC_JSR_L(0x032722, rc_bullet_fire_fine);                                            // 03271C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 032722 ADDQ.B #1,D1
    RC_JSR_L(0x03272A, rc_bullet_fire_fine);                                            // 032724 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 3);                                         // 03272A SUBQ.B #3,D1
    RC_JSR_L(0x032732, rc_bullet_fire_fine);                                            // 03272C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 032732 SUBQ.B #1,D1
    RC_JSR_L(0x03273A, rc_bullet_fire_fine);                                            // 032734 JSR rc_bullet_fire_fine
    RC_LABEL(0x03273A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 03273A MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + 4));                     // 03273C ADD.L 4(A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 032740 MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 032742 MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 032744 SWAP D0
    RC_JSR_L(0x03274C, rc_dir_point_to_player_256);                                     // 032746 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03274C, 0x0327B0);                                   // 03274C BCS.W p1end
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(1, RB(CPU.a[6] + 26));                    // 032750 SUB.B 26(A6),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032754 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03275A, 0x032764);                                    // 03275A BEQ.S pair1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 24));                 // 03275C MOVE.W 24(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[2] + (LARGE_C_SWEEP_ANGLES - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 032760 ADD.W 12(A2,D0.W),D1
    RC_LABEL(0x032764);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 032764 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 032766 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 032768 MOVEQ #0,D3
    RC_JSR_L(0x032770, rc_bullet_fire_pair_spread_fine);                                // 03276A JSR rc_bullet_fire_pair_spread_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 032770 MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + 8));                     // 032772 ADD.L 8(A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 032776 MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 032778 MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 03277A SWAP D0
    RC_JSR_L(0x032782, rc_dir_point_to_player_256);                                     // 03277C JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032782, 0x0327B0);                                    // 032782 BCS.S p1end
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[6] + 28));                    // 032784 ADD.B 28(A6),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032788 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03278E, 0x0327A4);                                    // 03278E BEQ.S pair2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 24));                 // 032790 MOVE.W 24(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[2] + (LARGE_C_SWEEP_ANGLES - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 032794 ADD.W 12(A2,D0.W),D1
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 24, 2);                          // 032798 SUBQ.W #2,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03279C, 0x0327A4);                                    // 03279C BCC.S pair2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, 0x34);               // 03279E MOVE.W #52,24(A6)
    RC_LABEL(0x0327A4);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 0327A4 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 0327A6 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 0327A8 MOVEQ #0,D3
    RC_JSR_L(0x0327B0, rc_bullet_fire_pair_spread_fine);                                // 0327AA JSR rc_bullet_fire_pair_spread_fine
    RC_LABEL(0x0327B0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + 4, v); // 0327B0 MOVE.W (A7)+,4(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 26), 0x10);                     // 0327B4 CMPI.B #16,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0327BA, 0x03294A);                                   // 0327BA BEQ.W shot
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 26, 1);                          // 0327BE SUBQ.B #1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 28, 1);                          // 0327C2 SUBQ.B #1,28(A6)
    RC_BRA_FWD(0x0327C6, 0x03294A);                                                     // 0327C6 BRA.W shot
    // Pattern 2: heavy volleys, only the gun of the parity while more than one shot is
    // left, both on the last one.
    RC_LABEL(0x0327CA);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 18), 1);                        // 0327CA CMPI.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327D0, 0x0327FA);                                    // 0327D0 BEQ.S p2go
    RC_CYC(VXM_T_MOVEQ); moveq(0, 68);                                                  // 0327D2 MOVEQ #68,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 18), 2);                        // 0327D4 CMPI.B #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0327DA, 0x0327DE);                                    // 0327DA BNE.S p2r
    RC_CYC(VXM_T_MOVEQ); moveq(0, 88);                                                  // 0327DC MOVEQ #88,D0
    RC_LABEL(0x0327DE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 0327DE TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327E4, 0x0327E8);                                    // 0327E4 BEQ.S p2w
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 8);                                         // 0327E6 SUBQ.B #8,D0
    RC_LABEL(0x0327E8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 16, CPU.d[0]);            // 0327E8 MOVE.B D0,16(A6)
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[7], RW(CPU.a[5] + 50));                   // 0327EC CMP.W 50(A5),D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327F0, 0x0327FA);                                    // 0327F0 BEQ.S p2go
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 30);                               // 0327F2 CLR.W 30(A6)
    RC_BRA_FWD(0x0327F6, 0x03294A);                                                     // 0327F6 BRA.W shot
    RC_LABEL(0x0327FA);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[5] + 4); move_w_m(rc_predec(7, 2), v); // 0327FA MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 5, CPU.d[7]);             // 0327FE MOVE.B D7,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[6] + 6));                  // 032802 MOVE.L 6(A6),D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[6]);                              // 032806 ADD.W D6,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);                           // 032808 MOVE.W D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[2] + 2));                     // 03280A ADD.W 2(A2),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 03280E MOVE.L D5,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 032810 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[2]));                         // 032812 ADD.W (A2),D0
    RC_JSR_L(0x03281A, rc_dir_point_to_player_64);                                      // 032814 JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03281A, 0x032946);                                   // 03281A BCS.W p2end
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 03281E MOVE.L D5,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60000);                        // 032820 MOVE.L #$FFF60000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 032826 MOVEQ #0,D3
    RC_JSR_L(0x03282E, rc_bullet_fire);                                                 // 032828 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 03282E SUBQ.B #1,D1
    RC_JSR_L(0x032836, rc_bullet_fire);                                                 // 032830 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 3);                                         // 032836 SUBQ.B #3,D1
    RC_JSR_L(0x03283E, rc_bullet_fire);                                                 // 032838 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 5);                                         // 03283E ADDQ.B #5,D1
    RC_JSR_L(0x032846, rc_bullet_fire);                                                 // 032840 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 3);                                         // 032846 ADDQ.B #3,D1
    RC_JSR_L(0x03284E, rc_bullet_fire);                                                 // 032848 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                           // 03284E MOVE.W D7,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                         // 032850 ADDQ.W #1,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                             // 032852 LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 032854 MOVE.L D5,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 032856 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[2]);                          // 03285A MOVEA.L D2,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[2]);                           // 03285C MOVE.W D2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);                           // 03285E MOVE.L D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 032860 SWAP D0
    RC_JSR_L(0x032868, rc_dir_point_to_player_64);                                      // 032862 JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x032868, 0x032946);                                   // 032868 BCS.W p2end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 03286C MOVE.L A3,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90000);                        // 03286E MOVE.L #$FFF90000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 032874 MOVEQ #0,D3
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);                                         // 032876 SUBQ.B #2,D1
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                   // 032878 MOVEQ #4,D4
    RC_LABEL(0x03287A);
    RC_JSR_L(0x032880, rc_bullet_fire);                                                 // 03287A JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 032880 SUBQ.B #1,D1
    RC_DBRA(4, 0x032882, 0x03287A);                                                     // 032882 DBRA D4,fanl
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 9);                                         // 032886 ADDI.B #9,D1
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                   // 03288A MOVEQ #4,D4
    RC_LABEL(0x03288C);
    RC_JSR_L(0x032892, rc_bullet_fire);                                                 // 03288C JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 032892 ADDQ.B #1,D1
    RC_DBRA(4, 0x032894, 0x03288C);                                                     // 032894 DBRA D4,fanr2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                   // 032898 MOVEQ #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[7]);                              // 03289A SUB.W D7,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                             // 03289C LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 03289E MOVE.L D5,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 0328A0 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[2]);                          // 0328A4 MOVEA.L D2,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[2]);                           // 0328A6 MOVE.W D2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);                           // 0328A8 MOVE.L D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 0328AA SWAP D0
    RC_JSR_L(0x0328B2, rc_dir_point_to_player_64);                                      // 0328AC JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0328B2, 0x032946);                                   // 0328B2 BCS.W p2end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 0328B6 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 0328B8 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x40000);                           // 0328BA MOVE.L #$40000,D4
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 4);                                         // 0328C0 SUBQ.B #4,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60000);                        // 0328C2 MOVE.L #$FFF60000,D0
    RC_JSR_L(0x0328CE, rc_bullet_fire);                                                 // 0328C8 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 0328CE ADD.L D4,D0
    RC_JSR_L(0x0328D6, rc_bullet_fire);                                                 // 0328D0 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 0328D6 ADD.L D4,D0
    RC_JSR_L(0x0328DE, rc_bullet_fire);                                                 // 0328D8 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 6);                                         // 0328DE SUBQ.B #6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 0328E0 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x0328EC, rc_bullet_fire);                                                 // 0328E6 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 0328EC MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x0328F8, rc_bullet_fire);                                                 // 0328F2 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 0328F8 ADD.L D4,D0
    RC_JSR_L(0x032900, rc_bullet_fire);                                                 // 0328FA JSR rc_bullet_fire
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0xE);                                       // 032900 ADDI.B #14,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 032904 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x032910, rc_bullet_fire);                                                 // 03290A JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 032910 MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x03291C, rc_bullet_fire);                                                 // 032916 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 03291C ADD.L D4,D0
    RC_JSR_L(0x032924, rc_bullet_fire);                                                 // 03291E JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 6);                                         // 032924 ADDQ.B #6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 032926 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x032932, rc_bullet_fire);                                                 // 03292C JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 032932 MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x03293E, rc_bullet_fire);                                                 // 032938 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 03293E ADD.L D4,D0
    RC_JSR_L(0x032946, rc_bullet_fire);                                                 // 032940 JSR rc_bullet_fire
    RC_LABEL(0x032946);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + 4, v); // 032946 MOVE.W (A7)+,4(A5)
    // The end of a shot: the next muzzle entry, and after the last shot the rest.
    RC_LABEL(0x03294A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 20, 4);                          // 03294A SUBQ.W #4,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03294E, 0x032956);                                    // 03294E BCC.S shot1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 20, 8);                  // 032950 MOVE.W #8,20(A6)
    RC_LABEL(0x032956);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 18, 1);                          // 032956 SUBQ.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03295A, 0x032970);                                    // 03295A BNE.S gidle
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + 17); move_b_m(CPU.a[6] + 16, v); // 03295C MOVE.B 17(A6),16(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032962 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032968, 0x032970);                                    // 032968 BEQ.S gidle
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 0x60);               // 03296A MOVE.B #96,16(A6)
    // Every frame each gun is drawn, with its idle code once the firing code has shown.
    RC_LABEL(0x032970);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 30));                             // 032970 TST.W 30(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032974, 0x03297C);                                    // 032974 BEQ.S gcode
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 30, 1);                          // 032976 SUBQ.W #1,30(A6)
    RC_BRA_FWD(0x03297A, 0x032982);                                                     // 03297A BRA.S gdraw
    RC_LABEL(0x03297C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67C8);              // 03297C MOVE.W #$67C8,4(A6)
    RC_LABEL(0x032982);
    RC_JSR_L(0x032988, rc_sprite_add_obj);                                              // 032982 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032988 LEA 32(A6),A6
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);                                              // 03298C NEG.W D6
    RC_DBRA(7, 0x03298E, 0x032634);                                                     // 03298E DBRA D7,gun
    // The parity flips every frame. When part 9 has fired its shots the pattern changes:
    // a release again (the first time, then by a random draw), the launcher's pause, the
    // guns' sweep start values, the ended pattern for the ring; patterns 0, 2, 1, then
    // random without repeats; the new shot count; the mouth asked open.
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + 51, 1);                          // 032992 EORI.B #1,51(A5)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 306));                            // 032998 TST.B 306(A4)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x03299C, 0x032A82, vxm_large_c_ring);                // 03299C BNE.W ring
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[4] + 31, 0);                   // 0329A0 BSET #0,31(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0329A6, 0x0329B0);                                    // 0329A6 BNE.S again
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 0329A8 MOVE.W #1,36(A5)
    RC_BRA_FWD(0x0329AE, 0x0329BE);                                                     // 0329AE BRA.S chg
    RC_LABEL(0x0329B0);
    RC_JSR_L(0x0329B6, rc_random_tab64b);                                               // 0329B0 JSR rc_random_tab64b
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0329B6, 0x0329BE);                                    // 0329B6 BEQ.S chg
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 0329B8 MOVE.W #1,36(A5)
    RC_LABEL(0x0329BE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 0329BE TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0329C4, 0x0329CC);                                    // 0329C4 BNE.S chg1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 368, 0x80);              // 0329C6 MOVE.B #$80,368(A4)
    RC_LABEL(0x0329CC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 356, 0x6766);            // 0329CC MOVE.W #$6766,356(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 375); move_b_m(CPU.a[4] + 374, v); // 0329D2 MOVE.B 375(A4),374(A4)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + 376);                              // 0329D8 CLR.W 376(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 380, 0x1080);            // 0329DC MOVE.W #$1080,380(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 177, 2);                 // 0329E2 MOVE.B #2,177(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 312, 0x34);              // 0329E8 MOVE.W #52,312(A4)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + 344);                              // 0329EE CLR.W 344(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 315); move_b_m(CPU.a[4] + 314, v); // 0329F2 MOVE.B 315(A4),314(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 317); move_b_m(CPU.a[4] + 316, v); // 0329F8 MOVE.B 317(A4),316(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 347); move_b_m(CPU.a[4] + 346, v); // 0329FE MOVE.B 347(A4),346(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 349); move_b_m(CPU.a[4] + 348, v); // 032A04 MOVE.B 349(A4),348(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                  // 032A0A MOVEQ #12,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 310, CPU.d[0]);           // 032A0C MOVE.W D0,310(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 342, CPU.d[0]);           // 032A10 MOVE.W D0,342(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[5] + 38); move_b_m(CPU.a[4] + 183, v); // 032A14 MOVE.B 38(A5),183(A4)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 52));                             // 032A1A TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032A1E, 0x032A32);                                    // 032A1E BEQ.S rpat
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 52, 1);                          // 032A20 SUBQ.W #1,52(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 38, 1);                          // 032A24 SUBQ.B #1,38(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032A28, 0x032A56);                                    // 032A28 BCC.S shots
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 38, 2);                  // 032A2A MOVE.B #2,38(A5)
    RC_BRA_FWD(0x032A30, 0x032A56);                                                     // 032A30 BRA.S shots
    RC_LABEL(0x032A32);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_TAB64B);                                  // 032A32 LEA (RANDOM_TAB64B).L,A0
    // Drawn until it differs from the pattern that ends; a table of one byte would hold
    // the game here, so the draw stops after 256 and takes the last byte.
    for (draws = 1;; ++draws) {                                                        // 32A38-32A51
        RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(w_random_index + 1, 1);               // ADDQ.B #1,(w_random_index+1).L
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_random_index));          // MOVE.W (w_random_index).L,D0
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                 // ANDI.W #63,D0
        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(0, RB(CPU.a[0] + rc_sx_w(CPU.d[0]))); // MOVE.B 0(A0,D0.W),D0
        RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + 38));              // CMP.B 38(A5),D0
        if (!RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x032A50, 0x032A38)) break;               // 032A50 BEQ.S: again
        if (draws == kPatternDraws) break;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 38, CPU.d[0]);            // 032A52 MOVE.B D0,38(A5)
    RC_LABEL(0x032A56);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 032A56 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 032A58 MOVE.B 38(A5),D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(1, RB(CPU.a[2] + (LARGE_C_PATTERN_SHOTS - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 032A5C MOVE.B 76(A2,D0.W),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032A60 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032A66, 0x032A6C);                                    // 032A66 BEQ.S shots1
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); add_b(1, RB(CPU.a[2] + (LARGE_C_EXTRA_SHOTS - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 032A68 ADD.B 80(A2,D0.W),D1
    RC_LABEL(0x032A6C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 306, CPU.d[1]);           // 032A6C MOVE.B D1,306(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 307, CPU.d[1]);           // 032A70 MOVE.B D1,307(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 338, CPU.d[1]);           // 032A74 MOVE.B D1,338(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 339, CPU.d[1]);           // 032A78 MOVE.B D1,339(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 182, 1);                 // 032A7C MOVE.B #1,182(A4)
    RC_TAIL_CALL(vxm_large_c_ring);
}
