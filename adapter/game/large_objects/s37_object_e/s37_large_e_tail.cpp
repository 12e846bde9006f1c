// Large object E's frame tail, where every live frame of its main ends: the recoil of
// the main gun (part 12) and of part 15, parts 12 to 21 drawn, the outer pods 16 and 17
// (they slide out, fire aimed shots and release seekers while the attack state is 0, then
// slide back), the life timers of the four outer pods, the wreck objects of destroyed
// pods 16 and 17, and the return through part 21's sprite.
//
// Layout (no listing): calls within 32 KB are BSR.W, the others JSR (xxx).L. The wreck
// offset tables of pods 16 and 17 lie in this code at 0x03532A and 0x0354EE and are read
// PC-relative by the wreck steps that follow them; each pod's first steps end before its
// table in a branch. The other ROM tables are read by absolute LEA. The plain
// instructions of the last steps (pods 18 and 19, parts 20 and 21) run 88 bytes past
// 0x03571E, the entry of rc_large_e_piece_throw; nothing depends on the labels past it.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

// Outer pods 16 and 17: explosion offset (x high, y low) and points.
constexpr uint32_t kPod16Offset = 0x00001800, kPod17Offset = 0x0000E800, kPodPoints = 0x5000;
// Outer pods 18 and 19.
constexpr uint32_t kPod18Offset = 0x0C001000, kPod19Offset = 0x0C00F000, kNoCount = 0x2000;
constexpr uint32_t kFiringStep = 30, kAimMin = 0x29C0;
constexpr uint32_t kAimX = 0x0080, kAimY = 0x1680, kAimType = 4;
constexpr uint32_t kReleaseEvery = 3, kReleases = 12, kIndexTop = 10, kAfterFiring = 32;
constexpr uint32_t kSeekerKind = 0x8B000000, kGroup = 7;
constexpr uint32_t kWreckSpeed = 0xFFFA0000, kWreckTop = 8;
constexpr uint32_t kBothIntact = 0x0101;

}  // namespace

void vxm_e_frame_tail(RC_TAIL_SCOPE) {
    // The main gun's recoil, then parts 12, 13 and 14.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRecoil));                    // 03523C MOVE.W 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035240, 0x035254);                                            // 035240 BEQ.S draw12
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_RECOIL);                                               // 035242 LEA (E_RECOIL).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 035248 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 03524C ADD.W D1,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRecoil, 2);                             // 035250 SUBQ.W #2,26(A6)
    RC_LABEL(0x035254);
    RC_JSR_L(0x03525A, rc_sprite_add_obj);                                                      // 035254 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 03525A LEA 32(A6),A6
    RC_JSR_L(0x035264, rc_sprite_add_obj);                                                      // 03525E JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 035264 LEA 32(A6),A6
    RC_JSR_L(0x03526E, rc_sprite_add_obj);                                                      // 035268 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 03526E LEA 32(A6),A6
    // Part 15's recoil pushes the intact pods 18 and 19 by half of it, outwards in y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRecoil));                    // 035272 MOVE.W 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035276, 0x0352AC);                                            // 035276 BEQ.S draw15
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_RECOIL);                                               // 035278 LEA (E_RECOIL).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 03527E MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRecoil, 2);                             // 035282 SUBQ.W #2,26(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 035286 ADD.W D1,6(A6)
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);                                                     // 03528A ASR.W #1,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod18 + 1), 7);                 // 03528C BTST #7,577(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035292, 0x03529C);                                            // 035292 BNE.S push19
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod18 + PartRecord::x, CPU.d[1]);  // 035294 ADD.W D1,582(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod18 + PartRecord::y, CPU.d[1]);  // 035298 ADD.W D1,584(A4)
    RC_LABEL(0x03529C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod19 + 1), 7);                 // 03529C BTST #7,609(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352A2, 0x0352AC);                                            // 0352A2 BNE.S draw15
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod19 + PartRecord::x, CPU.d[1]);  // 0352A4 ADD.W D1,614(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[4] + kPod19 + PartRecord::y, CPU.d[1]);  // 0352A8 SUB.W D1,616(A4)
    RC_LABEL(0x0352AC);
    RC_JSR_L(0x0352B2, rc_sprite_add_obj);                                                      // 0352AC JSR rc_sprite_add_obj
    // Pod 16.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 0352B2 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod16Offset);                              // 0352B6 MOVE.L #$1800,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 0352BC MOVE.L #$5000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife16));                                // 0352C2 TST.W 182(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352C6, 0x0352D4);                                            // 0352C6 BNE.S alive16
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 0352C8 MOVE.B 1(A6),D4
    RC_JSR_L(0x0352D2, rc_obj_explode_step);                                                    // 0352CC JSR rc_obj_explode_step
    RC_BRA_FWD(0x0352D2, 0x035336);                                                             // 0352D2 BRA.S wreck16
    RC_LABEL(0x0352D4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife16, 1);                             // 0352D4 SUBQ.W #1,182(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352D8, 0x0352E2);                                            // 0352D8 BNE.S hits16
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0352DA MOVEQ #0,D0
    RC_BSR(0x0352E0, rc_large_e_part_destroy);                                                                // 0352DC BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x0352E0, 0x035336);                                                             // 0352E0 BRA.S wreck16
    RC_LABEL(0x0352E2);
    RC_BSR(0x0352E6, rc_large_e_part_hits);                                                                // 0352E2 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 0352E6 BTST #7,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0352EC, 0x035374);                                           // 0352EC BEQ.W intact16
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife16);                                  // 0352F0 CLR.W 182(A4)
    RC_BRA_FWD(0x0352F4, 0x035336);                                                             // 0352F4 BRA.S wreck16
    RC_LABEL(0x0352F6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kDelay16, 1);                            // 0352F6 SUBQ.W #1,432(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0352FA, 0x03548C);                                           // 0352FA BCC.W move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay16, 1);                    // 0352FE MOVE.W #1,432(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep16, 2);                             // 035304 SUBQ.W #2,434(A4)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x035308, 0x03548C);                                           // 035308 BPL.W move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kParked16, 1);                   // 03530C MOVE.B #1,444(A4)
    RC_BRA_FWD(0x035312, 0x03549E);                                                             // 035312 BRA.W draw16
    // A destroyed pod 16 throws off a wreck object from part 1 on 2 frames of every 8.
    RC_LABEL(0x035336);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kParked16);                                // 035336 CLR.B 444(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 03533A MOVEQ #5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 03533C AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035342, 0x0354A4);                                           // 035342 BNE.W pod17
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 035346 MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 035348 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 03534E CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWreckIndex));                // 035350 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_POSTINC, 4));                                                // 035354 MOVE.L E_WRECK_OFFSETS_16(PC,D0.W),(A0)+
    { const uint32_t v = RL(E_WRECK_OFFSETS_16 + rc_sx_w(CPU.d[0])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 035358 MOVE.L #$FFFA0000,D1
    RC_BSR(0x035362, rc_large_e_piece_throw);                                                                // 03535E BSR.W rc_large_e_piece_throw
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckIndex, 4);                         // 035362 SUBQ.W #4,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x035366, 0x0354A4);                                           // 035366 BCC.W pod17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckIndex, kWreckTop);         // 03536A MOVE.W #8,28(A6)
    RC_BRA_FWD(0x035370, 0x0354A4);                                                             // 035370 BRA.W pod17
    RC_LABEL(0x035374);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kState));                                 // 035374 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035378, 0x035386);                                            // 035378 BEQ.S attack16
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kStep16));                                // 03537A TST.W 434(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x03537E, 0x03549E);                                           // 03537E BMI.W draw16
    RC_BRA_BACK(0x035382, 0x0352F6);                                                            // 035382 BRA.W count16
    RC_LABEL(0x035386);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPodsLost));                              // 035386 TST.W 4(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03538A, 0x035390);                                            // 03538A BEQ.S parked16
    RC_BSR(0x035390, rc_large_e_burst_timer);                                                                // 03538C BSR.W rc_large_e_burst_timer
    RC_LABEL(0x035390);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kParked16));                              // 035390 TST.B 444(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035394, 0x03549E);                                           // 035394 BNE.W draw16
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kStep16), kFiringStep);                 // 035398 CMPI.W #30,434(A4)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x03539E, 0x0352F6);                                          // 03539E BNE.W count16
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 0353A2 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0353A8, 0x03548C);                                           // 0353A8 BNE.W move16
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 0353AC TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0353B2, 0x03548C);                                           // 0353B2 BNE.W move16
    // Pod 16's firing phase: an aimed shot on every fourth frame while a player has come
    // far enough, and a seeker every fourth frame until thirteen have gone.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                           // 0353B6 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 0353B8 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0353BE, 0x035414);                                            // 0353BE BNE.S release16
    RC_BSR(0x0353C4, rc_player_pos6_max);                                                       // 0353C0 BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kAimMin);                                    // 0353C4 CMPI.W #$29C0,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0353C8, 0x035414);                                            // 0353C8 BCS.S release16
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), RW(CPU.a[5] + kPartCount)); // 0353CA MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPartCount, 1);                  // 0353CE MOVE.W #1,4(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 0353D4 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAimX);                                             // 0353D8 ADDI.W #$80,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 0353DC MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kAimY);                                             // 0353E0 ADDI.W #$1680,D1
    RC_JSR_L(0x0353EA, rc_dir_point_to_player_256);                                             // 0353E4 JSR rc_dir_point_to_player_256
    RC_JSR_L(0x0353F0, rc_random_tab64b);                                                       // 0353EA JSR rc_random_tab64b
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                                 // 0353F0 SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 0353F2 ADD.B D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimType);                                                    // 0353F4 MOVEQ #4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));              // 0353F6 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimX);                                             // 0353FA ADDI.W #$80,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 0353FE SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 035400 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimY);                                             // 035404 ADDI.W #$1680,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 035408 MOVEQ #0,D3
    RC_JSR_L(0x035410, rc_bullet_fire_fine);                                                    // 03540A JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                  // 035410 MOVE.W (A7)+,4(A5)
    { const uint32_t v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + kPartCount, v); }
    RC_LABEL(0x035414);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kRelease16, 1);                          // 035414 SUBQ.B #1,440(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035418, 0x03548C);                                            // 035418 BCC.S move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRelease16, kReleaseEvery);      // 03541A MOVE.B #3,440(A4)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 035420 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                                  // 035426 MOVE.L 6(A6),(A0)+
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kIndex16));                   // 03542A MOVE.W 468(A4),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                                   // 03542E MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                      // 035430 ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_OFFSETS);                                      // 035432 LEA (E_RELEASE_OFFSETS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 4));                                                  // 035438 MOVE.L 0(A1,D1.W),(A0)+
    { const uint32_t v = RL(CPU.a[1] + rc_sx_w(CPU.d[1])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_SPEEDS);                                       // 03543C LEA (E_RELEASE_SPEEDS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                                  // 035442 MOVE.W 0(A1,D0.W),(A0)+
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[0])); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                                  // 035446 MOVE.W 464(A4),(A0)+
    { const uint32_t v = RW(CPU.a[4] + kLeft16); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                // 03544A CLR.W (A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 03544C MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSeekerKind);                               // 03544E MOVE.L #$8B000000,D3
    RC_JSR_L(0x03545A, rc_task_start_with_block);                                               // 035454 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kIndex16, 2);                            // 03545A SUBQ.W #2,468(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03545E, 0x035466);                                            // 03545E BCC.S left16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kIndex16, kIndexTop);            // 035460 MOVE.W #10,468(A4)
    RC_LABEL(0x035466);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLeft16, 1);                             // 035466 SUBQ.W #1,464(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03546A, 0x03548C);                                            // 03546A BCC.S move16
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kFirstDelay16));                          // 03546C TST.B 441(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035470, 0x035476);                                            // 035470 BEQ.S reload16
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFirstDelay16, 2);                       // 035472 SUBQ.B #2,441(A4)
    RC_LABEL(0x035476);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 035476 MOVE.B 441(A4),440(A4)
    { const uint32_t v = RB(CPU.a[4] + kFirstDelay16); move_b_m(CPU.a[4] + kRelease16, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kLeft16, kReleases);             // 03547C MOVE.W #12,464(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay16, kAfterFiring);         // 035482 MOVE.W #32,432(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep16, 2);                             // 035488 SUBQ.W #2,434(A4)
    RC_LABEL(0x03548C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kStep16));                    // 03548C MOVE.W 434(A4),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_POD_STEPS);                                            // 035490 LEA (E_POD_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 035496 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 03549A ADD.W D1,6(A6)
    RC_LABEL(0x03549E);
    RC_JSR_L(0x0354A4, rc_sprite_add_obj);                                                      // 03549E JSR rc_sprite_add_obj
    // Pod 17: pod 16's steps with its own fields, mirrored in y.
    RC_LABEL(0x0354A4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 0354A4 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod17Offset);                              // 0354A8 MOVE.L #$E800,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 0354AE MOVE.L #$5000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife17));                                // 0354B4 TST.W 184(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0354B8, 0x0354C6);                                            // 0354B8 BNE.S alive17
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 0354BA MOVE.B 1(A6),D4
    RC_JSR_L(0x0354C4, rc_obj_explode_step);                                                    // 0354BE JSR rc_obj_explode_step
    RC_BRA_FWD(0x0354C4, 0x0354FA);                                                             // 0354C4 BRA.S wreck17
    RC_LABEL(0x0354C6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife17, 1);                             // 0354C6 SUBQ.W #1,184(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0354CA, 0x0354D4);                                            // 0354CA BNE.S hits17
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0354CC MOVEQ #0,D0
    RC_BSR(0x0354D2, rc_large_e_part_destroy);                                                                // 0354CE BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x0354D2, 0x0354FA);                                                             // 0354D2 BRA.S wreck17
    RC_LABEL(0x0354D4);
    RC_BSR(0x0354D8, rc_large_e_part_hits);                                                                // 0354D4 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 0354D8 BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0354DE, 0x035538);                                            // 0354DE BEQ.S intact17
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife17);                                  // 0354E0 CLR.W 184(A4)
    RC_BRA_FWD(0x0354E4, 0x0354FA);                                                             // 0354E4 BRA.S wreck17
    // A destroyed pod 17 throws off a wreck object from part 1 on 2 frames of every 8.
    RC_LABEL(0x0354FA);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kParked17);                                // 0354FA CLR.B 445(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 0354FE MOVEQ #5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 035500 AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035506, 0x03568C);                                           // 035506 BNE.W joint
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 03550A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 03550C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 035512 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWreckIndex));                // 035514 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_POSTINC, 4));                                                // 035518 MOVE.L E_WRECK_OFFSETS_17(PC,D0.W),(A0)+
    { const uint32_t v = RL(E_WRECK_OFFSETS_17 + rc_sx_w(CPU.d[0])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 03551C MOVE.L #$FFFA0000,D1
    RC_BSR(0x035526, rc_large_e_piece_throw);                                                                // 035522 BSR.W rc_large_e_piece_throw
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckIndex, 4);                         // 035526 SUBQ.W #4,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03552A, 0x03568C);                                           // 03552A BCC.W joint
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckIndex, kWreckTop);         // 03552E MOVE.W #8,28(A6)
    RC_BRA_FWD(0x035534, 0x03568C);                                                             // 035534 BRA.W joint
    RC_LABEL(0x035538);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kState));                                 // 035538 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03553C, 0x03554A);                                            // 03553C BEQ.S attack17
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kStep17));                                // 03553E TST.W 438(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x035542, 0x035686);                                           // 035542 BMI.W draw17
    RC_BRA_FWD(0x035546, 0x03565A);                                                             // 035546 BRA.W count17
    RC_LABEL(0x03554A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPodsLost));                              // 03554A TST.W 4(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03554E, 0x035554);                                            // 03554E BEQ.S parked17
    RC_BSR(0x035554, rc_large_e_burst_timer);                                                                // 035550 BSR.W rc_large_e_burst_timer
    RC_LABEL(0x035554);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kParked17));                              // 035554 TST.B 445(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035558, 0x035686);                                           // 035558 BNE.W draw17
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kStep17), kFiringStep);                 // 03555C CMPI.W #30,438(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035562, 0x03565A);                                           // 035562 BNE.W count17
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 035566 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03556C, 0x035674);                                           // 03556C BNE.W move17
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 035570 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035576, 0x035674);                                           // 035576 BNE.W move17
    // Pod 17's firing phase: an aimed shot on every fourth frame while a player has come
    // far enough, and a seeker every fourth frame until thirteen have gone.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                           // 03557A MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 03557C AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035582, 0x0355D6);                                            // 035582 BNE.S release17
    RC_BSR(0x035588, rc_player_pos6_max);                                                       // 035584 BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kAimMin);                                    // 035588 CMPI.W #$29C0,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03558C, 0x0355D6);                                            // 03558C BCS.S release17
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), RW(CPU.a[5] + kPartCount)); // 03558E MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPartCount);                               // 035592 CLR.W 4(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 035596 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAimX);                                             // 03559A ADDI.W #$80,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 03559E MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kAimY);                                             // 0355A2 SUBI.W #$1680,D1
    RC_JSR_L(0x0355AC, rc_dir_point_to_player_256);                                             // 0355A6 JSR rc_dir_point_to_player_256
    RC_JSR_L(0x0355B2, rc_random_tab64b);                                                       // 0355AC JSR rc_random_tab64b
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                                 // 0355B2 SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 0355B4 ADD.B D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimType);                                                    // 0355B6 MOVEQ #4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));              // 0355B8 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimX);                                             // 0355BC ADDI.W #$80,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 0355C0 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 0355C2 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kAimY);                                             // 0355C6 SUBI.W #$1680,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 0355CA MOVEQ #0,D3
    RC_JSR_L(0x0355D2, rc_bullet_fire_fine);                                                    // 0355CC JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                  // 0355D2 MOVE.W (A7)+,4(A5)
    { const uint32_t v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + kPartCount, v); }
    RC_LABEL(0x0355D6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kRelease17, 1);                          // 0355D6 SUBQ.B #1,442(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0355DA, 0x035674);                                           // 0355DA BCC.W move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRelease17, kReleaseEvery);      // 0355DE MOVE.B #3,442(A4)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 0355E4 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                                  // 0355EA MOVE.L 6(A6),(A0)+
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kIndex17));                   // 0355EE MOVE.W 470(A4),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                                   // 0355F2 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                      // 0355F4 ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_OFFSETS);                                      // 0355F6 LEA (E_RELEASE_OFFSETS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[1])));          // 0355FC MOVE.L 0(A1,D1.W),D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);                                                      // 035600 NEG.W D2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[2]);             // 035602 MOVE.L D2,(A0)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_SPEEDS);                                       // 035604 LEA (E_RELEASE_SPEEDS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));          // 03560A MOVE.W 0(A1,D0.W),D2
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(2);                                                      // 03560E NEG.B D2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2] & 0xFFFF);    // 035610 MOVE.W D2,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                                  // 035612 MOVE.W 466(A4),(A0)+
    { const uint32_t v = RW(CPU.a[4] + kLeft17); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 1);                   // 035616 MOVE.W #1,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 03561A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSeekerKind);                               // 03561C MOVE.L #$8B000000,D3
    RC_JSR_L(0x035628, rc_task_start_with_block);                                               // 035622 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kIndex17, 2);                            // 035628 SUBQ.W #2,470(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03562C, 0x035634);                                            // 03562C BCC.S left17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kIndex17, kIndexTop);            // 03562E MOVE.W #10,470(A4)
    RC_LABEL(0x035634);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLeft17, 1);                             // 035634 SUBQ.W #1,466(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035638, 0x035674);                                            // 035638 BCC.S move17
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kFirstDelay17));                          // 03563A TST.B 443(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03563E, 0x035644);                                            // 03563E BEQ.S reload17
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFirstDelay17, 2);                       // 035640 SUBQ.B #2,443(A4)
    RC_LABEL(0x035644);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 035644 MOVE.B 443(A4),442(A4)
    { const uint32_t v = RB(CPU.a[4] + kFirstDelay17); move_b_m(CPU.a[4] + kRelease17, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kLeft17, kReleases);             // 03564A MOVE.W #12,466(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay17, kAfterFiring);         // 035650 MOVE.W #32,436(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep17, 2);                             // 035656 SUBQ.W #2,438(A4)
    RC_LABEL(0x03565A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kDelay17, 1);                            // 03565A SUBQ.W #1,436(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03565E, 0x035674);                                            // 03565E BCC.S move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay17, 1);                    // 035660 MOVE.W #1,436(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep17, 2);                             // 035666 SUBQ.W #2,438(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03566A, 0x035674);                                            // 03566A BPL.S move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kParked17, 1);                   // 03566C MOVE.B #1,445(A4)
    RC_BRA_FWD(0x035672, 0x035686);                                                             // 035672 BRA.S draw17
    RC_LABEL(0x035674);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kStep17));                    // 035674 MOVE.W 438(A4),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_POD_STEPS);                                            // 035678 LEA (E_POD_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 03567E MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 035682 ADD.W D1,6(A6)
    RC_LABEL(0x035686);
    RC_JSR_L(0x03568C, rc_sprite_add_obj);                                                      // 035686 JSR rc_sprite_add_obj
    // Once every intact pod of the two has slid back in, the arm's attack follows and the
    // main gun's countdown restarts.
    RC_LABEL(0x03568C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kParked16));                              // 03568C TST.W 444(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035690, 0x0356D2);                                            // 035690 BEQ.S pod18
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 035692 MOVEQ #0,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod16 + 1), 7);                 // 035694 BTST #7,513(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03569A, 0x0356A0);                                            // 03569A BNE.S joint17
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0100);                                    // 03569C MOVE.W #$100,D0
    RC_LABEL(0x0356A0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod17 + 1), 7);                 // 0356A0 BTST #7,545(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356A6, 0x0356AA);                                            // 0356A6 BNE.S joint_seen
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                 // 0356A8 ADDQ.W #1,D0
    RC_LABEL(0x0356AA);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kOneLost));                               // 0356AA TST.B 446(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356AE, 0x0356BC);                                            // 0356AE BNE.S joint_test
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBothIntact);                                // 0356B0 CMPI.W #$101,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0356B4, 0x0356BC);                                            // 0356B4 BEQ.S joint_test
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kOneLost, 1);                    // 0356B6 MOVE.B #1,446(A4)
    RC_LABEL(0x0356BC);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[4] + kParked16));                    // 0356BC CMP.W 444(A4),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356C0, 0x0356D2);                                            // 0356C0 BNE.S pod18
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 1);                      // 0356C2 MOVE.W #1,50(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kParked16);                                // 0356C8 CLR.W 444(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 0356CC MOVE.B 53(A5),52(A5)
    { const uint32_t v = RB(CPU.a[5] + kCoreReload); move_b_m(CPU.a[5] + kCoreCountdown, v); }
    // Pods 18 and 19: hits and their life timers; no points.
    RC_LABEL(0x0356D2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 0356D2 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod18Offset);                              // 0356D6 MOVE.L #$0C001000,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kNoCount);                                  // 0356DC MOVE.L #$2000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife18));                                // 0356E2 TST.W 178(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356E6, 0x0356F4);                                            // 0356E6 BNE.S alive18
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 0356E8 MOVE.B 1(A6),D4
    RC_JSR_L(0x0356F2, rc_obj_explode_step);                                                    // 0356EC JSR rc_obj_explode_step
    RC_BRA_FWD(0x0356F2, 0x03571A);                                                             // 0356F2 BRA.S pod19
    RC_LABEL(0x0356F4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife18, 1);                             // 0356F4 SUBQ.W #1,178(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356F8, 0x035702);                                            // 0356F8 BNE.S hits18
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 0356FA MOVEQ #0,D0
    RC_BSR(0x035700, rc_large_e_part_destroy);                                                                // 0356FC BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x035700, 0x03571A);                                                             // 035700 BRA.S pod19
    RC_LABEL(0x035702);
    RC_BSR(0x035706, rc_large_e_part_hits);                                                                // 035702 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 035706 BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03570C, 0x035716);                                            // 03570C BNE.S lost18
    RC_JSR_L(0x035714, rc_sprite_add_obj);                                                      // 03570E JSR rc_sprite_add_obj
    RC_BRA_FWD(0x035714, 0x03571A);                                                             // 035714 BRA.S pod19
    RC_LABEL(0x035716);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife18);                                  // 035716 CLR.W 178(A4)
    RC_LABEL(0x03571A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 03571A LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod19Offset);                              // 03571E MOVE.L #$0C00F000,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kNoCount);                                  // 035724 MOVE.L #$2000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife19));                                // 03572A TST.W 180(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03572E, 0x03573C);                                            // 03572E BNE.S alive19
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 035730 MOVE.B 1(A6),D4
    RC_JSR_L(0x03573A, rc_obj_explode_step);                                                    // 035734 JSR rc_obj_explode_step
    RC_BRA_FWD(0x03573A, 0x035762);                                                             // 03573A BRA.S draw20
    RC_LABEL(0x03573C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife19, 1);                             // 03573C SUBQ.W #1,180(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035740, 0x03574A);                                            // 035740 BNE.S hits19
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 035742 MOVEQ #0,D0
    RC_BSR(0x035748, rc_large_e_part_destroy);                                                                // 035744 BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x035748, 0x035762);                                                             // 035748 BRA.S draw20
    RC_LABEL(0x03574A);
    RC_BSR(0x03574E, rc_large_e_part_hits);                                                                // 03574A BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 03574E BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035754, 0x03575E);                                            // 035754 BNE.S lost19
    RC_JSR_L(0x03575C, rc_sprite_add_obj);                                                      // 035756 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x03575C, 0x035762);                                                             // 03575C BRA.S draw20
    RC_LABEL(0x03575E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife19);                                  // 03575E CLR.W 180(A4)
    // Parts 20 and 21; part 21's sprite returns from E's main.
    RC_LABEL(0x035762);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 035762 LEA 32(A6),A6
    RC_JSR_L(0x03576C, rc_sprite_add_obj);                                                      // 035766 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 03576C LEA 32(A6),A6
    RC_JMP_TAIL(rc_sprite_add_obj);                                                             // 035770 JMP rc_sprite_add_obj
}

void vxm_e_frame_tail_run() { vxm_e_frame_tail(RcCallScope{}); }
