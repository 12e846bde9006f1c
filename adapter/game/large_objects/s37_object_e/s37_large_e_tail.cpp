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
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRecoil));                    // 3523C MOVE.W 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035240, 0x035254);                                            // 35240 BEQ.S draw12
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_RECOIL);                                               // 35242 LEA (E_RECOIL).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 35248 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 3524C ADD.W D1,6(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRecoil, 2);                             // 35250 SUBQ.W #2,26(A6)
    RC_LABEL(0x035254);
    RC_JSR_L(0x03525A, rc_sprite_add_obj);                                                      // 35254 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 3525A LEA 32(A6),A6
    RC_JSR_L(0x035264, rc_sprite_add_obj);                                                      // 3525E JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 35264 LEA 32(A6),A6
    RC_JSR_L(0x03526E, rc_sprite_add_obj);                                                      // 35268 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 3526E LEA 32(A6),A6
    // Part 15's recoil pushes the intact pods 18 and 19 by half of it, outwards in y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kRecoil));                    // 35272 MOVE.W 26(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035276, 0x0352AC);                                            // 35276 BEQ.S draw15
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_RECOIL);                                               // 35278 LEA (E_RECOIL).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 3527E MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kRecoil, 2);                             // 35282 SUBQ.W #2,26(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 35286 ADD.W D1,6(A6)
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);                                                     // 3528A ASR.W #1,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod18 + 1), 7);                 // 3528C BTST #7,577(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035292, 0x03529C);                                            // 35292 BNE.S push19
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod18 + PartRecord::x, CPU.d[1]);  // 35294 ADD.W D1,582(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod18 + PartRecord::y, CPU.d[1]);  // 35298 ADD.W D1,584(A4)
    RC_LABEL(0x03529C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod19 + 1), 7);                 // 3529C BTST #7,609(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352A2, 0x0352AC);                                            // 352A2 BNE.S draw15
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kPod19 + PartRecord::x, CPU.d[1]);  // 352A4 ADD.W D1,614(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[4] + kPod19 + PartRecord::y, CPU.d[1]);  // 352A8 SUB.W D1,616(A4)
    RC_LABEL(0x0352AC);
    RC_JSR_L(0x0352B2, rc_sprite_add_obj);                                                      // 352AC JSR rc_sprite_add_obj
    // Pod 16.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 352B2 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod16Offset);                              // 352B6 MOVE.L #$1800,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 352BC MOVE.L #$5000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife16));                                // 352C2 TST.W 182(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352C6, 0x0352D4);                                            // 352C6 BNE.S alive16
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 352C8 MOVE.B 1(A6),D4
    RC_JSR_L(0x0352D2, rc_obj_explode_step);                                                    // 352CC JSR rc_obj_explode_step
    RC_BRA_FWD(0x0352D2, 0x035336);                                                             // 352D2 BRA.S wreck16
    RC_LABEL(0x0352D4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife16, 1);                             // 352D4 SUBQ.W #1,182(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0352D8, 0x0352E2);                                            // 352D8 BNE.S hits16
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 352DA MOVEQ #0,D0
    RC_BSR(0x0352E0, rc_large_e_part_destroy);                                                                // 352DC BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x0352E0, 0x035336);                                                             // 352E0 BRA.S wreck16
    RC_LABEL(0x0352E2);
    RC_BSR(0x0352E6, rc_large_e_part_hits);                                                                // 352E2 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 352E6 BTST #7,1(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0352EC, 0x035374);                                           // 352EC BEQ.W intact16
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife16);                                  // 352F0 CLR.W 182(A4)
    RC_BRA_FWD(0x0352F4, 0x035336);                                                             // 352F4 BRA.S wreck16
    RC_LABEL(0x0352F6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kDelay16, 1);                            // 352F6 SUBQ.W #1,432(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0352FA, 0x03548C);                                           // 352FA BCC.W move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay16, 1);                    // 352FE MOVE.W #1,432(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep16, 2);                             // 35304 SUBQ.W #2,434(A4)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x035308, 0x03548C);                                           // 35308 BPL.W move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kParked16, 1);                   // 3530C MOVE.B #1,444(A4)
    RC_BRA_FWD(0x035312, 0x03549E);                                                             // 35312 BRA.W draw16
    // A destroyed pod 16 throws off a wreck object from part 1 on 2 frames of every 8.
    RC_LABEL(0x035336);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kParked16);                                // 35336 CLR.B 444(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 3533A MOVEQ #5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 3533C AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035342, 0x0354A4);                                           // 35342 BNE.W pod17
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 35346 MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 35348 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 3534E CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWreckIndex));                // 35350 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_POSTINC, 4));                                                // 35354 MOVE.L E_WRECK_OFFSETS_16(PC,D0.W),(A0)+
    { const uint32_t v = RL(E_WRECK_OFFSETS_16 + rc_sx_w(CPU.d[0])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 35358 MOVE.L #$FFFA0000,D1
    RC_BSR(0x035362, rc_large_e_piece_throw);                                                                // 3535E BSR.W rc_large_e_piece_throw
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckIndex, 4);                         // 35362 SUBQ.W #4,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x035366, 0x0354A4);                                           // 35366 BCC.W pod17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckIndex, kWreckTop);         // 3536A MOVE.W #8,28(A6)
    RC_BRA_FWD(0x035370, 0x0354A4);                                                             // 35370 BRA.W pod17
    RC_LABEL(0x035374);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kState));                                 // 35374 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035378, 0x035386);                                            // 35378 BEQ.S attack16
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kStep16));                                // 3537A TST.W 434(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x03537E, 0x03549E);                                           // 3537E BMI.W draw16
    RC_BRA_BACK(0x035382, 0x0352F6);                                                            // 35382 BRA.W count16
    RC_LABEL(0x035386);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPodsLost));                              // 35386 TST.W 4(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03538A, 0x035390);                                            // 3538A BEQ.S parked16
    RC_BSR(0x035390, rc_large_e_burst_timer);                                                                // 3538C BSR.W rc_large_e_burst_timer
    RC_LABEL(0x035390);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kParked16));                              // 35390 TST.B 444(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035394, 0x03549E);                                           // 35394 BNE.W draw16
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kStep16), kFiringStep);                 // 35398 CMPI.W #30,434(A4)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x03539E, 0x0352F6);                                          // 3539E BNE.W count16
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 353A2 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0353A8, 0x03548C);                                           // 353A8 BNE.W move16
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 353AC TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0353B2, 0x03548C);                                           // 353B2 BNE.W move16
    // Pod 16's firing phase: an aimed shot on every fourth frame while a player has come
    // far enough, and a seeker every fourth frame until thirteen have gone.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                           // 353B6 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 353B8 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0353BE, 0x035414);                                            // 353BE BNE.S release16
    RC_BSR(0x0353C4, rc_player_pos6_max);                                                       // 353C0 BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kAimMin);                                    // 353C4 CMPI.W #$29C0,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0353C8, 0x035414);                                            // 353C8 BCS.S release16
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), RW(CPU.a[5] + kPartCount)); // 353CA MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPartCount, 1);                  // 353CE MOVE.W #1,4(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 353D4 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAimX);                                             // 353D8 ADDI.W #$80,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 353DC MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kAimY);                                             // 353E0 ADDI.W #$1680,D1
    RC_JSR_L(0x0353EA, rc_dir_point_to_player_256);                                             // 353E4 JSR rc_dir_point_to_player_256
    RC_JSR_L(0x0353F0, rc_random_tab64b);                                                       // 353EA JSR rc_random_tab64b
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                                 // 353F0 SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 353F2 ADD.B D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimType);                                                    // 353F4 MOVEQ #4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));              // 353F6 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimX);                                             // 353FA ADDI.W #$80,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 353FE SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 35400 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimY);                                             // 35404 ADDI.W #$1680,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 35408 MOVEQ #0,D3
    RC_JSR_L(0x035410, rc_bullet_fire_fine);                                                    // 3540A JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                  // 35410 MOVE.W (A7)+,4(A5)
    { const uint32_t v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + kPartCount, v); }
    RC_LABEL(0x035414);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kRelease16, 1);                          // 35414 SUBQ.B #1,440(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035418, 0x03548C);                                            // 35418 BCC.S move16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRelease16, kReleaseEvery);      // 3541A MOVE.B #3,440(A4)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 35420 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                                  // 35426 MOVE.L 6(A6),(A0)+
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kIndex16));                   // 3542A MOVE.W 468(A4),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                                   // 3542E MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                      // 35430 ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_OFFSETS);                                      // 35432 LEA (E_RELEASE_OFFSETS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 4));                                                  // 35438 MOVE.L 0(A1,D1.W),(A0)+
    { const uint32_t v = RL(CPU.a[1] + rc_sx_w(CPU.d[1])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_SPEEDS);                                       // 3543C LEA (E_RELEASE_SPEEDS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 2));                                                  // 35442 MOVE.W 0(A1,D0.W),(A0)+
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[0])); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                                  // 35446 MOVE.W 464(A4),(A0)+
    { const uint32_t v = RW(CPU.a[4] + kLeft16); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                // 3544A CLR.W (A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 3544C MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSeekerKind);                               // 3544E MOVE.L #$8B000000,D3
    RC_JSR_L(0x03545A, rc_task_start_with_block);                                               // 35454 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kIndex16, 2);                            // 3545A SUBQ.W #2,468(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03545E, 0x035466);                                            // 3545E BCC.S left16
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kIndex16, kIndexTop);            // 35460 MOVE.W #10,468(A4)
    RC_LABEL(0x035466);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLeft16, 1);                             // 35466 SUBQ.W #1,464(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03546A, 0x03548C);                                            // 3546A BCC.S move16
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kFirstDelay16));                          // 3546C TST.B 441(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035470, 0x035476);                                            // 35470 BEQ.S reload16
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFirstDelay16, 2);                       // 35472 SUBQ.B #2,441(A4)
    RC_LABEL(0x035476);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 35476 MOVE.B 441(A4),440(A4)
    { const uint32_t v = RB(CPU.a[4] + kFirstDelay16); move_b_m(CPU.a[4] + kRelease16, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kLeft16, kReleases);             // 3547C MOVE.W #12,464(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay16, kAfterFiring);         // 35482 MOVE.W #32,432(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep16, 2);                             // 35488 SUBQ.W #2,434(A4)
    RC_LABEL(0x03548C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kStep16));                    // 3548C MOVE.W 434(A4),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_POD_STEPS);                                            // 35490 LEA (E_POD_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 35496 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 3549A ADD.W D1,6(A6)
    RC_LABEL(0x03549E);
    RC_JSR_L(0x0354A4, rc_sprite_add_obj);                                                      // 3549E JSR rc_sprite_add_obj
    // Pod 17: pod 16's steps with its own fields, mirrored in y.
    RC_LABEL(0x0354A4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 354A4 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod17Offset);                              // 354A8 MOVE.L #$E800,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kPodPoints);                                // 354AE MOVE.L #$5000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife17));                                // 354B4 TST.W 184(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0354B8, 0x0354C6);                                            // 354B8 BNE.S alive17
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 354BA MOVE.B 1(A6),D4
    RC_JSR_L(0x0354C4, rc_obj_explode_step);                                                    // 354BE JSR rc_obj_explode_step
    RC_BRA_FWD(0x0354C4, 0x0354FA);                                                             // 354C4 BRA.S wreck17
    RC_LABEL(0x0354C6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife17, 1);                             // 354C6 SUBQ.W #1,184(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0354CA, 0x0354D4);                                            // 354CA BNE.S hits17
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 354CC MOVEQ #0,D0
    RC_BSR(0x0354D2, rc_large_e_part_destroy);                                                                // 354CE BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x0354D2, 0x0354FA);                                                             // 354D2 BRA.S wreck17
    RC_LABEL(0x0354D4);
    RC_BSR(0x0354D8, rc_large_e_part_hits);                                                                // 354D4 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 354D8 BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0354DE, 0x035538);                                            // 354DE BEQ.S intact17
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife17);                                  // 354E0 CLR.W 184(A4)
    RC_BRA_FWD(0x0354E4, 0x0354FA);                                                             // 354E4 BRA.S wreck17
    // A destroyed pod 17 throws off a wreck object from part 1 on 2 frames of every 8.
    RC_LABEL(0x0354FA);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kParked17);                                // 354FA CLR.B 445(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                           // 354FE MOVEQ #5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 35500 AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035506, 0x03568C);                                           // 35506 BNE.W joint
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                           // 3550A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 3550C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                // 35512 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kWreckIndex));                // 35514 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_POSTINC, 4));                                                // 35518 MOVE.L E_WRECK_OFFSETS_17(PC,D0.W),(A0)+
    { const uint32_t v = RL(E_WRECK_OFFSETS_17 + rc_sx_w(CPU.d[0])); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, kWreckSpeed);                               // 3551C MOVE.L #$FFFA0000,D1
    RC_BSR(0x035526, rc_large_e_piece_throw);                                                                // 35522 BSR.W rc_large_e_piece_throw
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreckIndex, 4);                         // 35526 SUBQ.W #4,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x03552A, 0x03568C);                                           // 3552A BCC.W joint
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreckIndex, kWreckTop);         // 3552E MOVE.W #8,28(A6)
    RC_BRA_FWD(0x035534, 0x03568C);                                                             // 35534 BRA.W joint
    RC_LABEL(0x035538);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kState));                                 // 35538 TST.W 50(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03553C, 0x03554A);                                            // 3553C BEQ.S attack17
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kStep17));                                // 3553E TST.W 438(A4)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x035542, 0x035686);                                           // 35542 BMI.W draw17
    RC_BRA_FWD(0x035546, 0x03565A);                                                             // 35546 BRA.W count17
    RC_LABEL(0x03554A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPodsLost));                              // 3554A TST.W 4(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03554E, 0x035554);                                            // 3554E BEQ.S parked17
    RC_BSR(0x035554, rc_large_e_burst_timer);                                                                // 35550 BSR.W rc_large_e_burst_timer
    RC_LABEL(0x035554);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kParked17));                              // 35554 TST.B 445(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035558, 0x035686);                                           // 35558 BNE.W draw17
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kStep17), kFiringStep);                 // 3555C CMPI.W #30,438(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035562, 0x03565A);                                           // 35562 BNE.W count17
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 35566 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03556C, 0x035674);                                           // 3556C BNE.W move17
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 35570 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x035576, 0x035674);                                           // 35576 BNE.W move17
    // Pod 17's firing phase: an aimed shot on every fourth frame while a player has come
    // far enough, and a seeker every fourth frame until thirteen have gone.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                           // 3557A MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                           // 3557C AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035582, 0x0355D6);                                            // 35582 BNE.S release17
    RC_BSR(0x035588, rc_player_pos6_max);                                                       // 35584 BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kAimMin);                                    // 35588 CMPI.W #$29C0,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03558C, 0x0355D6);                                            // 3558C BCS.S release17
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), RW(CPU.a[5] + kPartCount)); // 3558E MOVE.W 4(A5),-(A7)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPartCount);                               // 35592 CLR.W 4(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 35596 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAimX);                                             // 3559A ADDI.W #$80,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 3559E MOVE.W 8(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kAimY);                                             // 355A2 SUBI.W #$1680,D1
    RC_JSR_L(0x0355AC, rc_dir_point_to_player_256);                                             // 355A6 JSR rc_dir_point_to_player_256
    RC_JSR_L(0x0355B2, rc_random_tab64b);                                                       // 355AC JSR rc_random_tab64b
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(0, 1);                                                 // 355B2 SUBQ.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 355B4 ADD.B D0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, kAimType);                                                    // 355B6 MOVEQ #4,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));              // 355B8 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kAimX);                                             // 355BC ADDI.W #$80,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 355C0 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 355C2 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kAimY);                                             // 355C6 SUBI.W #$1680,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 355CA MOVEQ #0,D3
    RC_JSR_L(0x0355D2, rc_bullet_fire_fine);                                                    // 355CC JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                                  // 355D2 MOVE.W (A7)+,4(A5)
    { const uint32_t v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[5] + kPartCount, v); }
    RC_LABEL(0x0355D6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kRelease17, 1);                          // 355D6 SUBQ.B #1,442(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0355DA, 0x035674);                                           // 355DA BCC.W move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRelease17, kReleaseEvery);      // 355DE MOVE.B #3,442(A4)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                         // 355E4 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                                  // 355EA MOVE.L 6(A6),(A0)+
    { const uint32_t v = RL(CPU.a[6] + PartRecord::x); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kIndex17));                   // 355EE MOVE.W 470(A4),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                                   // 355F2 MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                      // 355F4 ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_OFFSETS);                                      // 355F6 LEA (E_RELEASE_OFFSETS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[1] + rc_sx_w(CPU.d[1])));          // 355FC MOVE.L 0(A1,D1.W),D2
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);                                                      // 35600 NEG.W D2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[2]);             // 35602 MOVE.L D2,(A0)+
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, E_RELEASE_SPEEDS);                                       // 35604 LEA (E_RELEASE_SPEEDS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));          // 3560A MOVE.W 0(A1,D0.W),D2
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(2);                                                      // 3560E NEG.B D2
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2] & 0xFFFF);    // 35610 MOVE.W D2,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                                  // 35612 MOVE.W 466(A4),(A0)+
    { const uint32_t v = RW(CPU.a[4] + kLeft17); move_w_m(rc_postinc(0, 2), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 1);                   // 35616 MOVE.W #1,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup);                                                      // 3561A MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSeekerKind);                               // 3561C MOVE.L #$8B000000,D3
    RC_JSR_L(0x035628, rc_task_start_with_block);                                               // 35622 JSR rc_task_start_with_block
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kIndex17, 2);                            // 35628 SUBQ.W #2,470(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03562C, 0x035634);                                            // 3562C BCC.S left17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kIndex17, kIndexTop);            // 3562E MOVE.W #10,470(A4)
    RC_LABEL(0x035634);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLeft17, 1);                             // 35634 SUBQ.W #1,466(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x035638, 0x035674);                                            // 35638 BCC.S move17
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kFirstDelay17));                          // 3563A TST.B 443(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03563E, 0x035644);                                            // 3563E BEQ.S reload17
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFirstDelay17, 2);                       // 35640 SUBQ.B #2,443(A4)
    RC_LABEL(0x035644);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 35644 MOVE.B 443(A4),442(A4)
    { const uint32_t v = RB(CPU.a[4] + kFirstDelay17); move_b_m(CPU.a[4] + kRelease17, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kLeft17, kReleases);             // 3564A MOVE.W #12,466(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay17, kAfterFiring);         // 35650 MOVE.W #32,436(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep17, 2);                             // 35656 SUBQ.W #2,438(A4)
    RC_LABEL(0x03565A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kDelay17, 1);                            // 3565A SUBQ.W #1,436(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03565E, 0x035674);                                            // 3565E BCC.S move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay17, 1);                    // 35660 MOVE.W #1,436(A4)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStep17, 2);                             // 35666 SUBQ.W #2,438(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03566A, 0x035674);                                            // 3566A BPL.S move17
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kParked17, 1);                   // 3566C MOVE.B #1,445(A4)
    RC_BRA_FWD(0x035672, 0x035686);                                                             // 35672 BRA.S draw17
    RC_LABEL(0x035674);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kStep17));                    // 35674 MOVE.W 438(A4),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_POD_STEPS);                                            // 35678 LEA (E_POD_STEPS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 3567E MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 35682 ADD.W D1,6(A6)
    RC_LABEL(0x035686);
    RC_JSR_L(0x03568C, rc_sprite_add_obj);                                                      // 35686 JSR rc_sprite_add_obj
    // Once every intact pod of the two has slid back in, the arm's attack follows and the
    // main gun's countdown restarts.
    RC_LABEL(0x03568C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kParked16));                              // 3568C TST.W 444(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035690, 0x0356D2);                                            // 35690 BEQ.S pod18
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 35692 MOVEQ #0,D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod16 + 1), 7);                 // 35694 BTST #7,513(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03569A, 0x0356A0);                                            // 3569A BNE.S joint17
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0100);                                    // 3569C MOVE.W #$100,D0
    RC_LABEL(0x0356A0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod17 + 1), 7);                 // 356A0 BTST #7,545(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356A6, 0x0356AA);                                            // 356A6 BNE.S joint_seen
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                                 // 356A8 ADDQ.W #1,D0
    RC_LABEL(0x0356AA);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kOneLost));                               // 356AA TST.B 446(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356AE, 0x0356BC);                                            // 356AE BNE.S joint_test
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBothIntact);                                // 356B0 CMPI.W #$101,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0356B4, 0x0356BC);                                            // 356B4 BEQ.S joint_test
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kOneLost, 1);                    // 356B6 MOVE.B #1,446(A4)
    RC_LABEL(0x0356BC);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[4] + kParked16));                    // 356BC CMP.W 444(A4),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356C0, 0x0356D2);                                            // 356C0 BNE.S pod18
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 1);                      // 356C2 MOVE.W #1,50(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kParked16);                                // 356C8 CLR.W 444(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 356CC MOVE.B 53(A5),52(A5)
    { const uint32_t v = RB(CPU.a[5] + kCoreReload); move_b_m(CPU.a[5] + kCoreCountdown, v); }
    // Pods 18 and 19: hits and their life timers; no points.
    RC_LABEL(0x0356D2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 356D2 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod18Offset);                              // 356D6 MOVE.L #$0C001000,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kNoCount);                                  // 356DC MOVE.L #$2000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife18));                                // 356E2 TST.W 178(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356E6, 0x0356F4);                                            // 356E6 BNE.S alive18
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 356E8 MOVE.B 1(A6),D4
    RC_JSR_L(0x0356F2, rc_obj_explode_step);                                                    // 356EC JSR rc_obj_explode_step
    RC_BRA_FWD(0x0356F2, 0x03571A);                                                             // 356F2 BRA.S pod19
    RC_LABEL(0x0356F4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife18, 1);                             // 356F4 SUBQ.W #1,178(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0356F8, 0x035702);                                            // 356F8 BNE.S hits18
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 356FA MOVEQ #0,D0
    RC_BSR(0x035700, rc_large_e_part_destroy);                                                                // 356FC BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x035700, 0x03571A);                                                             // 35700 BRA.S pod19
    RC_LABEL(0x035702);
    RC_BSR(0x035706, rc_large_e_part_hits);                                                                // 35702 BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 35706 BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03570C, 0x035716);                                            // 3570C BNE.S lost18
    RC_JSR_L(0x035714, rc_sprite_add_obj);                                                      // 3570E JSR rc_sprite_add_obj
    RC_BRA_FWD(0x035714, 0x03571A);                                                             // 35714 BRA.S pod19
    RC_LABEL(0x035716);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife18);                                  // 35716 CLR.W 178(A4)
    RC_LABEL(0x03571A);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 3571A LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(6, kPod19Offset);                              // 3571E MOVE.L #$0C00F000,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kNoCount);                                  // 35724 MOVE.L #$2000,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kLife19));                                // 3572A TST.W 180(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03572E, 0x03573C);                                            // 3572E BNE.S alive19
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + 1));                          // 35730 MOVE.B 1(A6),D4
    RC_JSR_L(0x03573A, rc_obj_explode_step);                                                    // 35734 JSR rc_obj_explode_step
    RC_BRA_FWD(0x03573A, 0x035762);                                                             // 3573A BRA.S draw20
    RC_LABEL(0x03573C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kLife19, 1);                             // 3573C SUBQ.W #1,180(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035740, 0x03574A);                                            // 35740 BNE.S hits19
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                           // 35742 MOVEQ #0,D0
    RC_BSR(0x035748, rc_large_e_part_destroy);                                                                // 35744 BSR.W rc_large_e_part_destroy
    RC_BRA_FWD(0x035748, 0x035762);                                                             // 35748 BRA.S draw20
    RC_LABEL(0x03574A);
    RC_BSR(0x03574E, rc_large_e_part_hits);                                                                // 3574A BSR.W rc_large_e_part_hits
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                          // 3574E BTST #7,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035754, 0x03575E);                                            // 35754 BNE.S lost19
    RC_JSR_L(0x03575C, rc_sprite_add_obj);                                                      // 35756 JSR rc_sprite_add_obj
    RC_BRA_FWD(0x03575C, 0x035762);                                                             // 3575C BRA.S draw20
    RC_LABEL(0x03575E);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kLife19);                                  // 3575E CLR.W 180(A4)
    // Parts 20 and 21; part 21's sprite returns from E's main.
    RC_LABEL(0x035762);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 35762 LEA 32(A6),A6
    RC_JSR_L(0x03576C, rc_sprite_add_obj);                                                      // 35766 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 3576C LEA 32(A6),A6
    RC_JMP_TAIL(rc_sprite_add_obj);                                                             // 35770 JMP rc_sprite_add_obj
}

void vxm_e_frame_tail_run() { vxm_e_frame_tail(RcCallScope{}); }
