// Large object E's converging particle (kind 0x8F): one of up to eighteen charge-up
// sparks started around E's main gun. It circles the gun on an orbit stretched along y
// that shrinks every frame, with a trail of nine after-images, comes to rest on the gun,
// waits there and ends. It never looks at w_motion_freeze.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The part record.
constexpr uint32_t kTrailDone = 1, kAttr = 2, kCode = 4, kPos = 6, kY = 8, kPhase = 16, kRest = 18,
                   kRadius = 26, kAngle = 27, kAnim = 28, kShrink = 30, kTurn = 31;
// TaskRecord: the centre record, then ten position longs of the trail, newest first.
constexpr uint32_t kCentre = 16, kTrail = 24, kTrailLongs = 10;
constexpr uint32_t kBack = 0x0200;            // 8 pixels up and left of a trail point
constexpr uint32_t kTrailSize = 0x0101;
constexpr uint32_t kAnimFrames = 32, kCodeWrap = 0x1E97, kCodeFirst = 0x1E93;

}  // namespace

// Init: the template, then the shrink rate, the turn and the start angle drawn at random.
// The plain instructions take two bytes more than lie before the template at 0x035D1E;
// nothing depends on the labels past it.
RC_ROUTINE(0x035CDC, rc_large_e_converging_particle_init) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 035CDC MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PARTICLE_TEMPLATE);                              // 035CDE LEA PARTICLE_TEMPLATE(PC),A0
    RC_JSR_L(0x035CE8, rc_part_setup);                                                   // 035CE2 JSR rc_part_setup
    // Late in E's fight the sparks are drawn without their attribute byte.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                             // 035CE8 TST.W (w_large_word0).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035CEE, 0x035CF4);                                     // 035CEE BEQ.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kAttr);                             // 035CF0 CLR.B 2(A6)
    RC_LABEL(0x035CF4);
    RC_JSR_L(0x035CFA, rc_random_byte);                                                  // 035CF4 JSR rc_random_byte
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                        // 035CFA TST.B D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x035CFC, 0x035D00);                                     // 035CFC BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                               // 035CFE NEG.B D0
    RC_LABEL(0x035D00);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kShrink, CPU.d[0]);          // 035D00 ADD.B D0,30(A6)
    RC_JSR_L(0x035D0A, rc_random_byte);                                                  // 035D04 JSR rc_random_byte
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                        // 035D0A TST.B D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035D0C, 0x035D10);                                     // 035D0C BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                    // 035D0E MOVEQ #8,D0
    RC_LABEL(0x035D10);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kTurn, CPU.d[0]);          // 035D10 MOVE.B D0,31(A6)
    RC_JSR_L(0x035D1A, rc_random_byte2);                                                 // 035D14 JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAngle, CPU.d[0]);         // 035D1A MOVE.B D0,27(A6)
    RC_RTS();                                                                            // 035D1E RTS
}

// A frame: on the centre, then out along the orbit; the trail on odd frames, the view
// scroll on the trail, the code animation, the shrink or the rest, the spark itself and
// the turn.
RC_ROUTINE(0x035D3A, rc_large_e_converging_particle_frame) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kCentre));            // 035D3A MOVEA.L 16(A5),A0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, RL(CPU.a[0] + kPos)); // 035D3E MOVE.L 6(A0),6(A6)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPhase));                          // 035D44 TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035D48, 0x035D82);                                     // 035D48 BNE.S resting
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 035D4A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kRadius));             // 035D4C MOVE.B 26(A6),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 035D50 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kAngle));              // 035D52 MOVE.B 27(A6),D1
    RC_JSR_L(0x035D5C, rc_velocity_256);                                                 // 035D56 JSR rc_velocity_256
    // The orbit is stretched: twice the step in x, four times in y.
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                               // 035D5C ADD.W D2,D2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPos, CPU.d[2]);             // 035D5E ADD.W D2,6(A6)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                               // 035D62 ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);                               // 035D64 ADD.W D3,D3
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[3]);               // 035D66 ADD.W D3,8(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[6] + kTrailDone, 0);  // 035D6A BSET #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035D70, 0x035D82);                                     // 035D70 BNE.S
    // The first orbit frame: the whole trail on the first position.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));                // 035D72 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kTrail);                                // 035D76 LEA 24(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kTrailLongs - 1);                                      // 035D7A MOVEQ #9,D1
    RC_LABEL(0x035D7C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);      // 035D7C MOVE.L D0,(A0)+
    RC_DBRA(1, 0x035D7E, 0x035D7C);                                                      // 035D7E DBRA D1
    RC_LABEL(0x035D82);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);             // 035D82 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035D8A, 0x035DC8);                                    // 035D8A BEQ.S even frame
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kTrail);                                // 035D8C LEA 24(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(6, 8);                                                    // 035D90 MOVEQ #8,D6
    RC_LABEL(0x035D92);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));               // 035D92 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kCode));               // 035D96 MOVE.W 4(A6),D2
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(0, 2)));           // 035D9A MOVE.W (A0)+,D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kBack);                                      // 035D9C SUBI.W #$200,D3
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(4, RW(rc_postinc(0, 2)));           // 035DA0 MOVE.W (A0)+,D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kBack);                                      // 035DA2 SUBI.W #$200,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kTrailSize);                         // 035DA6 MOVE.W #$101,D5
    RC_JSR_L(0x035DB0, rc_staging_b_add_regs);                                           // 035DAA JSR rc_staging_b_add_regs
    RC_DBRA(6, 0x035DB0, 0x035D92);                                                      // 035DB0 DBRA D6
    // One place older, the newest the spark's position.
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kTrail + 4 * (kTrailLongs - 1));        // 035DB4 LEA 60(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);                                                    // 035DB8 MOVEQ #8,D0
    RC_LABEL(0x035DBA);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 4));                                            // 035DBA MOVE.L -(A0),4(A0)
    { const uint32_t v = RL(rc_predec(0, 4)); move_l_m(CPU.a[0] + 4, v); }
    RC_DBRA(0, 0x035DBE, 0x035DBA);                                                      // 035DBE DBRA D0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + kTrail, RL(CPU.a[6] + kPos)); // 035DC2 MOVE.L 6(A6),24(A5)
    RC_LABEL(0x035DC8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));                // 035DC8 MOVE.W (w_view_y_delta).L,D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kTrail + 2);                            // 035DCE LEA 26(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kTrailLongs - 1);                                      // 035DD2 MOVEQ #9,D1
    RC_LABEL(0x035DD4);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); sub_w_m(CPU.a[0], CPU.d[0]);                    // 035DD4 SUB.W D0,(A0)
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(0, 4);                                          // 035DD6 ADDQ.W #4,A0
    RC_DBRA(1, 0x035DD8, 0x035DD4);                                                      // 035DD8 DBRA D1
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnim, 1);                        // 035DDC SUBQ.W #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035DE0, 0x035DFA);                                     // 035DE0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnim, kAnimFrames);      // 035DE2 MOVE.W #32,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 1);                        // 035DE8 ADDQ.W #1,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kCodeWrap);              // 035DEC CMPI.W #$1E97,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035DF2, 0x035DFA);                                     // 035DF2 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, kCodeFirst);       // 035DF4 MOVE.W #$1E93,4(A6)
    RC_LABEL(0x035DFA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPhase));                          // 035DFA TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035DFE, 0x035E0C);                                     // 035DFE BEQ.S orbiting
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRest, 1);                        // 035E00 SUBQ.W #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035E04, 0x035E1C);                                     // 035E04 BNE.S draw
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                              // 035E06 JMP rc_obj_task_end_loop: ended undrawn
    RC_LABEL(0x035E0C);
    // Only a borrow ends the orbit: a radius that reaches 0 circles one frame more.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kShrink));             // 035E0C MOVE.B 30(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kRadius, CPU.d[0]);          // 035E10 SUB.B D0,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035E14, 0x035E1C);                                     // 035E14 BCC.S draw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPhase, 1);               // 035E16 MOVE.W #1,16(A6)
    RC_LABEL(0x035E1C);
    RC_JSR_L(0x035E22, rc_staging_b_add_obj);                                            // 035E1C JSR rc_staging_b_add_obj
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kPhase));                          // 035E22 TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035E26, 0x035E30);                                     // 035E26 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kTurn));               // 035E28 MOVE.B 31(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kAngle, CPU.d[0]);           // 035E2C ADD.B D0,27(A6)
    RC_LABEL(0x035E30);
    RC_RTS();                                                                            // 035E30 RTS
}
