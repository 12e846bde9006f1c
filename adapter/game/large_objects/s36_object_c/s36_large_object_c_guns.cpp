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
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 32624 LEA 32(A6),A6
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_C_MUZZLES);                                // 32628 LEA (LARGE_C_MUZZLES).L,A2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0xA00);                             // 3262E MOVE.W #$0A00,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                   // 32632 MOVEQ #1,D7
    RC_LABEL(0x032634);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 34));                             // 32634 TST.W 34(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032638, 0x032970);                                   // 32638 BNE.W gidle
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_large_word0));                            // 3263C TST.L (w_large_word0).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032642, 0x032970);                                   // 32642 BNE.W gidle
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));              // 32646 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                    // 3264C OR.W (w_bullet_hold).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032652, 0x032970);                                   // 32652 BNE.W gidle
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 32656 SUBQ.B #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03265A, 0x032970);                                   // 3265A BCC.W gidle
    // A shot: the gun shows its firing code for a frame, then the pattern's shot.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 30, 1);                  // 3265E MOVE.W #1,30(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67CC);              // 32664 MOVE.W #$67CC,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 3266A MOVE.B 38(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03266E, 0x03267A);                                    // 3266E BEQ.S pat0
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                         // 32670 SUBQ.B #1,D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032672, 0x0326CC);                                   // 32672 BEQ.W pat1
    RC_BRA_FWD(0x032676, 0x0327CA);                                                     // 32676 BRA.W pat2
    // Pattern 0: aimed single shots from the muzzle entry of word +20, the players taken
    // in turn.
    RC_LABEL(0x03267A);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + 5, 1);                           // 3267A EORI.B #1,5(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 32680 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0xFFF60000);                        // 32682 MOVE.L #$FFF60000,D5
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32688 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03268E, 0x032698);                                    // 3268E BEQ.S p0rate
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                   // 32690 MOVEQ #5,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0xFFFA0000);                        // 32692 MOVE.L #$FFFA0000,D5
    RC_LABEL(0x032698);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 16, CPU.d[0]);            // 32698 MOVE.B D0,16(A6)
    RC_JSR_L(0x0326A2, rc_dir_to_player_256);                                           // 3269C JSR rc_dir_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0326A2, 0x03294A);                                   // 326A2 BCS.W shot
    RC_JSR_L(0x0326AC, rc_random_byte);                                                 // 326A6 JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 3)); lsl_b(0, 3);                                             // 326AC LSL.B #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                              // 326AE ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 20));                 // 326B0 MOVE.W 20(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 326B4 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 326B8 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[6]);                              // 326BC ADD.W D6,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 326BE MOVE.L D5,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 326C0 MOVEQ #0,D3
    RC_JSR_L(0x0326C8, rc_bullet_fire_fine);                                            // 326C2 JSR rc_bullet_fire_fine
    RC_BRA_FWD(0x0326C8, 0x03294A);                                                     // 326C8 BRA.W shot
    // Pattern 1: a five-bullet fan now and then, and two sweeping pairs every shot, with
    // the gun's own player; the target byte is put back afterwards.
    RC_LABEL(0x0326CC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 4);                  // 326CC MOVE.B #4,16(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[6] + 6));                  // 326D2 MOVE.L 6(A6),D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[6]);                              // 326D6 ADD.W D6,D5
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[5] + 4); move_w_m(rc_predec(7, 2), v); // 326D8 MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 5, CPU.d[7]);             // 326DC MOVE.B D7,5(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 22, 1);                          // 326E0 SUBQ.W #1,22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0326E4, 0x03273A);                                    // 326E4 BNE.S pairs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                  // 326E6 MOVEQ #12,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 326E8 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0326EE, 0x0326F2);                                    // 326EE BEQ.S fanr
    RC_CYC(VXM_T_MOVEQ); moveq(0, 9);                                                   // 326F0 MOVEQ #9,D0
    RC_LABEL(0x0326F2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 22, CPU.d[0]);            // 326F2 MOVE.W D0,22(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 326F6 MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 4)); add_l(0, RL(CPU.a[2]));                         // 326F8 ADD.L (A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 326FA MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 326FC MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 326FE SWAP D0
    RC_JSR_L(0x032706, rc_dir_point_to_player_256);                                     // 32700 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x032706, 0x0327B0);                                   // 32706 BCS.W p1end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 3270A MOVE.L A3,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x20000);                           // 3270C MOVE.L #$20000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 32712 MOVEQ #0,D3
    RC_JSR_L(0x03271A, rc_bullet_fire_fine);                                            // 32714 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 3271A ADDQ.B #1,D1
    RC_JSR_L(0x032722, rc_bullet_fire_fine);                                            // 3271C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 32722 ADDQ.B #1,D1
    RC_JSR_L(0x03272A, rc_bullet_fire_fine);                                            // 32724 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 3);                                         // 3272A SUBQ.B #3,D1
    RC_JSR_L(0x032732, rc_bullet_fire_fine);                                            // 3272C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 32732 SUBQ.B #1,D1
    RC_JSR_L(0x03273A, rc_bullet_fire_fine);                                            // 32734 JSR rc_bullet_fire_fine
    RC_LABEL(0x03273A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 3273A MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + 4));                     // 3273C ADD.L 4(A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 32740 MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 32742 MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 32744 SWAP D0
    RC_JSR_L(0x03274C, rc_dir_point_to_player_256);                                     // 32746 JSR rc_dir_point_to_player_256
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03274C, 0x0327B0);                                   // 3274C BCS.W p1end
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(1, RB(CPU.a[6] + 26));                    // 32750 SUB.B 26(A6),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32754 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03275A, 0x032764);                                    // 3275A BEQ.S pair1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 24));                 // 3275C MOVE.W 24(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[2] + (LARGE_C_SWEEP_ANGLES - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 32760 ADD.W 12(A2,D0.W),D1
    RC_LABEL(0x032764);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 32764 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 32766 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 32768 MOVEQ #0,D3
    RC_JSR_L(0x032770, rc_bullet_fire_pair_spread_fine);                                // 3276A JSR rc_bullet_fire_pair_spread_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 32770 MOVE.L D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + 8));                     // 32772 ADD.L 8(A2),D0
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[0]);                          // 32776 MOVEA.L D0,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                           // 32778 MOVE.W D0,D1
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 3277A SWAP D0
    RC_JSR_L(0x032782, rc_dir_point_to_player_256);                                     // 3277C JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032782, 0x0327B0);                                    // 32782 BCS.S p1end
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[6] + 28));                    // 32784 ADD.B 28(A6),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32788 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03278E, 0x0327A4);                                    // 3278E BEQ.S pair2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 24));                 // 32790 MOVE.W 24(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(1, RW(CPU.a[2] + (LARGE_C_SWEEP_ANGLES - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 32794 ADD.W 12(A2,D0.W),D1
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 24, 2);                          // 32798 SUBQ.W #2,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03279C, 0x0327A4);                                    // 3279C BCC.S pair2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, 0x34);               // 3279E MOVE.W #52,24(A6)
    RC_LABEL(0x0327A4);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 327A4 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                   // 327A6 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 327A8 MOVEQ #0,D3
    RC_JSR_L(0x0327B0, rc_bullet_fire_pair_spread_fine);                                // 327AA JSR rc_bullet_fire_pair_spread_fine
    RC_LABEL(0x0327B0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + 4, v); // 327B0 MOVE.W (A7)+,4(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 26), 0x10);                     // 327B4 CMPI.B #16,26(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0327BA, 0x03294A);                                   // 327BA BEQ.W shot
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 26, 1);                          // 327BE SUBQ.B #1,26(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 28, 1);                          // 327C2 SUBQ.B #1,28(A6)
    RC_BRA_FWD(0x0327C6, 0x03294A);                                                     // 327C6 BRA.W shot
    // Pattern 2: heavy volleys, only the gun of the parity while more than one shot is
    // left, both on the last one.
    RC_LABEL(0x0327CA);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 18), 1);                        // 327CA CMPI.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327D0, 0x0327FA);                                    // 327D0 BEQ.S p2go
    RC_CYC(VXM_T_MOVEQ); moveq(0, 68);                                                  // 327D2 MOVEQ #68,D0
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 18), 2);                        // 327D4 CMPI.B #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0327DA, 0x0327DE);                                    // 327DA BNE.S p2r
    RC_CYC(VXM_T_MOVEQ); moveq(0, 88);                                                  // 327DC MOVEQ #88,D0
    RC_LABEL(0x0327DE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 327DE TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327E4, 0x0327E8);                                    // 327E4 BEQ.S p2w
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 8);                                         // 327E6 SUBQ.B #8,D0
    RC_LABEL(0x0327E8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 16, CPU.d[0]);            // 327E8 MOVE.B D0,16(A6)
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[7], RW(CPU.a[5] + 50));                   // 327EC CMP.W 50(A5),D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0327F0, 0x0327FA);                                    // 327F0 BEQ.S p2go
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 30);                               // 327F2 CLR.W 30(A6)
    RC_BRA_FWD(0x0327F6, 0x03294A);                                                     // 327F6 BRA.W shot
    RC_LABEL(0x0327FA);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[5] + 4); move_w_m(rc_predec(7, 2), v); // 327FA MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 5, CPU.d[7]);             // 327FE MOVE.B D7,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[6] + 6));                  // 32802 MOVE.L 6(A6),D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[6]);                              // 32806 ADD.W D6,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);                           // 32808 MOVE.W D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[2] + 2));                     // 3280A ADD.W 2(A2),D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 3280E MOVE.L D5,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 32810 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(0, RW(CPU.a[2]));                         // 32812 ADD.W (A2),D0
    RC_JSR_L(0x03281A, rc_dir_point_to_player_64);                                      // 32814 JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x03281A, 0x032946);                                   // 3281A BCS.W p2end
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 3281E MOVE.L D5,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60000);                        // 32820 MOVE.L #$FFF60000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 32826 MOVEQ #0,D3
    RC_JSR_L(0x03282E, rc_bullet_fire);                                                 // 32828 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 3282E SUBQ.B #1,D1
    RC_JSR_L(0x032836, rc_bullet_fire);                                                 // 32830 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 3);                                         // 32836 SUBQ.B #3,D1
    RC_JSR_L(0x03283E, rc_bullet_fire);                                                 // 32838 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 5);                                         // 3283E ADDQ.B #5,D1
    RC_JSR_L(0x032846, rc_bullet_fire);                                                 // 32840 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 3);                                         // 32846 ADDQ.B #3,D1
    RC_JSR_L(0x03284E, rc_bullet_fire);                                                 // 32848 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                           // 3284E MOVE.W D7,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                         // 32850 ADDQ.W #1,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                             // 32852 LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 32854 MOVE.L D5,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 32856 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[2]);                          // 3285A MOVEA.L D2,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[2]);                           // 3285C MOVE.W D2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);                           // 3285E MOVE.L D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 32860 SWAP D0
    RC_JSR_L(0x032868, rc_dir_point_to_player_64);                                      // 32862 JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x032868, 0x032946);                                   // 32868 BCS.W p2end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 3286C MOVE.L A3,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90000);                        // 3286E MOVE.L #$FFF90000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 32874 MOVEQ #0,D3
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);                                         // 32876 SUBQ.B #2,D1
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                   // 32878 MOVEQ #4,D4
    RC_LABEL(0x03287A);
    RC_JSR_L(0x032880, rc_bullet_fire);                                                 // 3287A JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);                                         // 32880 SUBQ.B #1,D1
    RC_DBRA(4, 0x032882, 0x03287A);                                                     // 32882 DBRA D4,fanl
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 9);                                         // 32886 ADDI.B #9,D1
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                   // 3288A MOVEQ #4,D4
    RC_LABEL(0x03288C);
    RC_JSR_L(0x032892, rc_bullet_fire);                                                 // 3288C JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                         // 32892 ADDQ.B #1,D1
    RC_DBRA(4, 0x032894, 0x03288C);                                                     // 32894 DBRA D4,fanr2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                   // 32898 MOVEQ #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[7]);                              // 3289A SUB.W D7,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                             // 3289C LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[5]);                           // 3289E MOVE.L D5,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));     // 328A0 ADD.L 0(A2,D0.W),D2
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(3, CPU.d[2]);                          // 328A4 MOVEA.L D2,A3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[2]);                           // 328A6 MOVE.W D2,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);                           // 328A8 MOVE.L D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 328AA SWAP D0
    RC_JSR_L(0x0328B2, rc_dir_point_to_player_64);                                      // 328AC JSR rc_dir_point_to_player_64
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x0328B2, 0x032946);                                   // 328B2 BCS.W p2end
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(2, CPU.a[3]);                           // 328B6 MOVE.L A3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 328B8 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x40000);                           // 328BA MOVE.L #$40000,D4
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 4);                                         // 328C0 SUBQ.B #4,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60000);                        // 328C2 MOVE.L #$FFF60000,D0
    RC_JSR_L(0x0328CE, rc_bullet_fire);                                                 // 328C8 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 328CE ADD.L D4,D0
    RC_JSR_L(0x0328D6, rc_bullet_fire);                                                 // 328D0 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 328D6 ADD.L D4,D0
    RC_JSR_L(0x0328DE, rc_bullet_fire);                                                 // 328D8 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 6);                                         // 328DE SUBQ.B #6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 328E0 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x0328EC, rc_bullet_fire);                                                 // 328E6 JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 328EC MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x0328F8, rc_bullet_fire);                                                 // 328F2 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 328F8 ADD.L D4,D0
    RC_JSR_L(0x032900, rc_bullet_fire);                                                 // 328FA JSR rc_bullet_fire
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0xE);                                       // 32900 ADDI.B #14,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 32904 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x032910, rc_bullet_fire);                                                 // 3290A JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 32910 MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x03291C, rc_bullet_fire);                                                 // 32916 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 3291C ADD.L D4,D0
    RC_JSR_L(0x032924, rc_bullet_fire);                                                 // 3291E JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 6);                                         // 32924 ADDQ.B #6,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70000);                        // 32926 MOVE.L #$FFF70000,D0
    RC_JSR_L(0x032932, rc_bullet_fire);                                                 // 3292C JSR rc_bullet_fire
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0000);                        // 32932 MOVE.L #$FFFA0000,D0
    RC_JSR_L(0x03293E, rc_bullet_fire);                                                 // 32938 JSR rc_bullet_fire
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                              // 3293E ADD.L D4,D0
    RC_JSR_L(0x032946, rc_bullet_fire);                                                 // 32940 JSR rc_bullet_fire
    RC_LABEL(0x032946);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + 4, v); // 32946 MOVE.W (A7)+,4(A5)
    // The end of a shot: the next muzzle entry, and after the last shot the rest.
    RC_LABEL(0x03294A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 20, 4);                          // 3294A SUBQ.W #4,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03294E, 0x032956);                                    // 3294E BCC.S shot1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 20, 8);                  // 32950 MOVE.W #8,20(A6)
    RC_LABEL(0x032956);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 18, 1);                          // 32956 SUBQ.B #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03295A, 0x032970);                                    // 3295A BNE.S gidle
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + 17); move_b_m(CPU.a[6] + 16, v); // 3295C MOVE.B 17(A6),16(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32962 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032968, 0x032970);                                    // 32968 BEQ.S gidle
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 0x60);               // 3296A MOVE.B #96,16(A6)
    // Every frame each gun is drawn, with its idle code once the firing code has shown.
    RC_LABEL(0x032970);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 30));                             // 32970 TST.W 30(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032974, 0x03297C);                                    // 32974 BEQ.S gcode
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 30, 1);                          // 32976 SUBQ.W #1,30(A6)
    RC_BRA_FWD(0x03297A, 0x032982);                                                     // 3297A BRA.S gdraw
    RC_LABEL(0x03297C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x67C8);              // 3297C MOVE.W #$67C8,4(A6)
    RC_LABEL(0x032982);
    RC_JSR_L(0x032988, rc_sprite_add_obj);                                              // 32982 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 32988 LEA 32(A6),A6
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);                                              // 3298C NEG.W D6
    RC_DBRA(7, 0x03298E, 0x032634);                                                     // 3298E DBRA D7,gun
    // The parity flips every frame. When part 9 has fired its shots the pattern changes:
    // a release again (the first time, then by a random draw), the launcher's pause, the
    // guns' sweep start values, the ended pattern for the ring; patterns 0, 2, 1, then
    // random without repeats; the new shot count; the mouth asked open.
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + 51, 1);                          // 32992 EORI.B #1,51(A5)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 306));                            // 32998 TST.B 306(A4)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x03299C, 0x032A82, vxm_large_c_ring);                // 3299C BNE.W ring
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[4] + 31, 0);                   // 329A0 BSET #0,31(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0329A6, 0x0329B0);                                    // 329A6 BNE.S again
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 329A8 MOVE.W #1,36(A5)
    RC_BRA_FWD(0x0329AE, 0x0329BE);                                                     // 329AE BRA.S chg
    RC_LABEL(0x0329B0);
    RC_JSR_L(0x0329B6, rc_random_tab64b);                                               // 329B0 JSR rc_random_tab64b
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0329B6, 0x0329BE);                                    // 329B6 BEQ.S chg
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 36, 1);                  // 329B8 MOVE.W #1,36(A5)
    RC_LABEL(0x0329BE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 329BE TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0329C4, 0x0329CC);                                    // 329C4 BNE.S chg1
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 368, 0x80);              // 329C6 MOVE.B #$80,368(A4)
    RC_LABEL(0x0329CC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 356, 0x6766);            // 329CC MOVE.W #$6766,356(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 375); move_b_m(CPU.a[4] + 374, v); // 329D2 MOVE.B 375(A4),374(A4)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + 376);                              // 329D8 CLR.W 376(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 380, 0x1080);            // 329DC MOVE.W #$1080,380(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 177, 2);                 // 329E2 MOVE.B #2,177(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 312, 0x34);              // 329E8 MOVE.W #52,312(A4)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + 344);                              // 329EE CLR.W 344(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 315); move_b_m(CPU.a[4] + 314, v); // 329F2 MOVE.B 315(A4),314(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 317); move_b_m(CPU.a[4] + 316, v); // 329F8 MOVE.B 317(A4),316(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 347); move_b_m(CPU.a[4] + 346, v); // 329FE MOVE.B 347(A4),346(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 349); move_b_m(CPU.a[4] + 348, v); // 32A04 MOVE.B 349(A4),348(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                                  // 32A0A MOVEQ #12,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 310, CPU.d[0]);           // 32A0C MOVE.W D0,310(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + 342, CPU.d[0]);           // 32A10 MOVE.W D0,342(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[5] + 38); move_b_m(CPU.a[4] + 183, v); // 32A14 MOVE.B 38(A5),183(A4)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 52));                             // 32A1A TST.W 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032A1E, 0x032A32);                                    // 32A1E BEQ.S rpat
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 52, 1);                          // 32A20 SUBQ.W #1,52(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 38, 1);                          // 32A24 SUBQ.B #1,38(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032A28, 0x032A56);                                    // 32A28 BCC.S shots
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 38, 2);                  // 32A2A MOVE.B #2,38(A5)
    RC_BRA_FWD(0x032A30, 0x032A56);                                                     // 32A30 BRA.S shots
    RC_LABEL(0x032A32);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANDOM_TAB64B);                                  // 32A32 LEA (RANDOM_TAB64B).L,A0
    // Drawn until it differs from the pattern that ends; a table of one byte would hold
    // the game here, so the draw stops after 256 and takes the last byte.
    for (draws = 1;; ++draws) {                                                        // 32A38-32A51
        RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(w_random_index + 1, 1);               // ADDQ.B #1,(w_random_index+1).L
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_random_index));          // MOVE.W (w_random_index).L,D0
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                 // ANDI.W #63,D0
        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(0, RB(CPU.a[0] + rc_sx_w(CPU.d[0]))); // MOVE.B 0(A0,D0.W),D0
        RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + 38));              // CMP.B 38(A5),D0
        if (!RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x032A50, 0x032A38)) break;               // 32A50 BEQ.S: again
        if (draws == kPatternDraws) break;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + 38, CPU.d[0]);            // 32A52 MOVE.B D0,38(A5)
    RC_LABEL(0x032A56);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 32A56 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 38));                 // 32A58 MOVE.B 38(A5),D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(1, RB(CPU.a[2] + (LARGE_C_PATTERN_SHOTS - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 32A5C MOVE.B 76(A2,D0.W),D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 32A60 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032A66, 0x032A6C);                                    // 32A66 BEQ.S shots1
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); add_b(1, RB(CPU.a[2] + (LARGE_C_EXTRA_SHOTS - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 32A68 ADD.B 80(A2,D0.W),D1
    RC_LABEL(0x032A6C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 306, CPU.d[1]);           // 32A6C MOVE.B D1,306(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 307, CPU.d[1]);           // 32A70 MOVE.B D1,307(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 338, CPU.d[1]);           // 32A74 MOVE.B D1,338(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + 339, CPU.d[1]);           // 32A78 MOVE.B D1,339(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + 182, 1);                 // 32A7C MOVE.B #1,182(A4)
    RC_TAIL_CALL(vxm_large_c_ring);
}
