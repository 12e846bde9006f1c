// Large object E's arm, part 6, in its main's frame: in attack state 1 it reaches out by a
// table, fires aimed three-shot salvos at its firing position (lead-ins, then bursts with a
// widening spread around a random centre) and swings back; once in, the core's attack
// follows (state 2). In the other states an arm that is out goes on back without firing.
// Then parts 6-9 drawn. A4 = the head, A6 = part 6, left at part 10.
//
// Layout (no listing): it follows the body's steps; the calls are JSR (xxx).L.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

// Part 6's fields.
constexpr uint32_t kOut = 1, kStepWait = 16, kStepReload = 17, kIndex = 18, kSalvoWait = 20, kSalvoReload = 21,
                   kLeadIns = 22, kBursts = 23, kBurstShot = 24, kLeadInsReload = 28, kBurstReload = 30;
constexpr uint32_t kFirstWait = 96, kStartIndex = 70, kFiringIndex = 34, kLeaveWait = 32;
constexpr uint32_t kSalvoGap = 24, kBurstShots = 18;
constexpr uint32_t kMuzzleX = 0x1200, kNobody = 0x80;
constexpr uint32_t kShot1 = 0xFFF30026, kShot2 = 0xFFF80026, kShot3 = 0xFFFC0026, kLateBoost = 0x00010000;
constexpr uint32_t kSideShot = 0x03000480, kSideShotY = 0x0900;
constexpr uint32_t kLate = 0x189C;

}  // namespace

void vxm_e_arm(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kState), 1);                            // 034B10 CMPI.W #1,50(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x034B16, 0x034C3A);                                           // 034B16 BNE.W not_arm
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bset_b_m(CPU.a[6] + kOut, 0);                   // 034B1A BSET #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034B20, 0x034B2E);                                            // 034B20 BNE.S out
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepWait, kFirstWait);          // 034B22 MOVE.B #96,16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kIndex, kStartIndex);            // 034B28 MOVE.W #70,18(A6)
    RC_LABEL(0x034B2E);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kIndex), kFiringIndex);                 // 034B2E CMPI.W #34,18(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x034B34, 0x034C40);                                           // 034B34 BNE.W arm_step
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 034B38 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x034B3E, 0x034C60);                                           // 034B3E BNE.W arm_offset
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSalvoWait, 1);                          // 034B42 SUBQ.B #1,20(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x034B46, 0x034C60);                                           // 034B46 BCC.W arm_offset
    // A salvo at the other player from the muzzle at x + 0x1200.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSalvoWait, kSalvoGap);          // 034B4A MOVE.B #24,20(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kTarget, 1);                             // 034B50 EORI.B #1,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 034B56 MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kMuzzleX);                                          // 034B5A ADDI.W #$1200,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 034B5E MOVE.W 8(A6),D1
    RC_JSR_L(0x034B68, rc_dir_point_to_player_256);                                             // 034B62 JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034B68, 0x034B6E);                                            // 034B68 BCC.S aimed
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kNobody);                                   // 034B6A MOVE.W #$80,D1
    RC_LABEL(0x034B6E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(5, CPU.d[1]);                                   // 034B6E MOVE.B D1,D5
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                           // 034B70 MOVEQ #0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                           // 034B72 MOVEQ #0,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(4, CPU.d[5]);                                   // 034B74 MOVE.B D5,D4
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kLeadIns));                               // 034B76 TST.B 22(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034B7A, 0x034BD2);                                            // 034B7A BNE.S lead_in
    // A burst salvo: the table's spread, a random centre, faster late in the time limit.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLimit), kLate);                        // 034B7C CMPI.W #$189C,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034B82, 0x034B8A);                                            // 034B82 BCC.S boosted
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(7, kLateBoost);                                // 034B84 MOVE.L #$10000,D7
    RC_LABEL(0x034B8A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 034B8A MOVE.B 30(A6),20(A6)
    { const uint32_t v = RB(CPU.a[6] + kBurstReload); move_b_m(CPU.a[6] + kSalvoWait, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kBurstShot));                 // 034B90 MOVE.W 24(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_BURST_SPREADS);                                        // 034B94 LEA (E_BURST_SPREADS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(6, RB(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 034B9A MOVE.B 0(A0,D0.W),D6
    RC_JSR_L(0x034BA4, rc_random_byte);                                                         // 034B9E JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                                     // 034BA4 LSL.B #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(4, CPU.d[0]);                                      // 034BA6 ADD.B D0,D4
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kBurstShot, 1);                          // 034BA8 SUBQ.W #1,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034BAC, 0x034BD6);                                            // 034BAC BCC.S shots
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBurstShot, kBurstShots);        // 034BAE MOVE.W #18,24(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBursts, 1);                             // 034BB4 SUBQ.B #1,23(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034BB8, 0x034BD6);                                            // 034BB8 BNE.S shots
    // The last burst: the arm leaves the firing position, the counts take their reloads.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepWait, kLeaveWait);          // 034BBA MOVE.B #32,16(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kIndex, 2);                              // 034BC0 SUBQ.W #2,18(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 034BC4 MOVE.B 21(A6),20(A6)
    { const uint32_t v = RB(CPU.a[6] + kSalvoReload); move_b_m(CPU.a[6] + kSalvoWait, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                                                      // 034BCA MOVE.W 28(A6),22(A6)
    { const uint32_t v = RW(CPU.a[6] + kLeadInsReload); move_w_m(CPU.a[6] + kLeadIns, v); }
    RC_BRA_FWD(0x034BD0, 0x034BD6);                                                             // 034BD0 BRA.S shots
    RC_LABEL(0x034BD2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kLeadIns, 1);                            // 034BD2 SUBQ.B #1,22(A6)
    RC_LABEL(0x034BD6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot1);                                    // 034BD6 MOVE.L #$FFF30026,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 034BDC ADD.L D7,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[4]);                                   // 034BDE MOVE.B D4,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::x));              // 034BE0 MOVE.W 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kMuzzleX);                                          // 034BE4 ADDI.W #$1200,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 034BE8 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 034BEA MOVE.W 8(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 034BEE MOVEQ #0,D3
    RC_JSR_L(0x034BF6, rc_bullet_fire_fine_mode);                                               // 034BF0 JSR rc_bullet_fire_fine_mode
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[5]);                                   // 034BF6 MOVE.B D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[6]);                                      // 034BF8 SUB.B D6,D1
    RC_JSR_L(0x034C00, rc_random_byte);                                                         // 034BFA JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);                                                     // 034C00 ASR.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 034C02 ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot2);                                    // 034C04 MOVE.L #$FFF80026,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 034C0A ADD.L D7,D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kSideShot);                                         // 034C0C SUBI.L #$3000480,D2
    RC_JSR_L(0x034C18, rc_bullet_fire_fast_fine);                                               // 034C12 JSR rc_bullet_fire_fast_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[5]);                                   // 034C18 MOVE.B D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[6]);                                      // 034C1A ADD.B D6,D1
    RC_JSR_L(0x034C22, rc_random_byte);                                                         // 034C1C JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);                                                     // 034C22 ASR.B #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 034C24 ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot3);                                    // 034C26 MOVE.L #$FFFC0026,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 034C2C ADD.L D7,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kSideShotY);                                        // 034C2E ADDI.W #$900,D2
    RC_JSR_L(0x034C38, rc_bullet_fire_fast_fine);                                               // 034C32 JSR rc_bullet_fire_fast_fine
    RC_BRA_FWD(0x034C38, 0x034C60);                                                             // 034C38 BRA.S arm_offset
    // Outside state 1 an arm that is in stays; one that is out goes on back.
    RC_LABEL(0x034C3A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kIndex));                                 // 034C3A TST.W 18(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x034C3E, 0x034C72);                                            // 034C3E BMI.S arm_drawn
    RC_LABEL(0x034C40);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStepWait, 1);                           // 034C40 SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034C44, 0x034C60);                                            // 034C44 BCC.S arm_offset
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 034C46 MOVE.B 17(A6),16(A6)
    { const uint32_t v = RB(CPU.a[6] + kStepReload); move_b_m(CPU.a[6] + kStepWait, v); }
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kIndex, 2);                              // 034C4C SUBQ.W #2,18(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034C50, 0x034C60);                                            // 034C50 BPL.S arm_offset
    // In: the core's attack.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 2);                      // 034C52 MOVE.W #2,50(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); (void)bclr_b_m(CPU.a[6] + kOut, 0);                   // 034C58 BCLR #0,1(A6)
    RC_BRA_FWD(0x034C5E, 0x034C72);                                                             // 034C5E BRA.S arm_drawn
    RC_LABEL(0x034C60);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kIndex));                     // 034C60 MOVE.W 18(A6),D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, E_ARM_OFFSETS);                                          // 034C64 LEA (E_ARM_OFFSETS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));          // 034C6A MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);           // 034C6E ADD.W D1,6(A6)
    RC_LABEL(0x034C72);
    RC_JSR_L(0x034C78, rc_sprite_add_obj);                                                      // 034C72 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034C78 LEA 32(A6),A6
    RC_JSR_L(0x034C82, rc_sprite_add_obj);                                                      // 034C7C JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034C82 LEA 32(A6),A6
    RC_JSR_L(0x034C8C, rc_sprite_add_obj);                                                      // 034C86 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034C8C LEA 32(A6),A6
    RC_JSR_L(0x034C96, rc_sprite_add_obj);                                                      // 034C90 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                        // 034C96 LEA 32(A6),A6
    RC_TAIL_CALL(vxm_e_side_pods);
}
