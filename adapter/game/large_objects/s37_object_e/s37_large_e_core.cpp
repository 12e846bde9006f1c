// Large object E's core attack, part 12, in its main's frame: in attack state 2 (neither
// frozen nor held) a 22-bullet fan from the rear every 32 frames while a player has come
// far enough, and the countdown to the main salvo: the recoil, ten bullets around
// direction 0x80, two shots for each destroyed pod, and the pattern run through its
// branch table, which ends the frame. Every other frame goes on at the frame tail. A4 =
// the head, A6 = part 12.
//
// Layout (no listing): it follows the side pods; the salvo's last instructions reach the
// table's jump at 0x03502E, the countdown branches to the salvo over the gap its plain
// instructions leave. Calls within 32 KB are BSR.W, the others JSR (xxx).L.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

constexpr uint32_t kFanFrames = 31, kFanFrom = 0x2A00, kFanX = 0x4900, kFanShot = 0x00080007, kFanBack = 10;
constexpr uint32_t kSalvoWait = 0xB0, kSalvoWaitLate = 0xC0, kCoreRecoil = 62, kPart15Recoil = 54;
constexpr uint32_t kSalvoAhead = 0x01000000, kSalvoShot = 0x00050007, kSalvoStep = 0x00020000;
constexpr uint32_t kCharge = 0x50, kChargeOffset = 12;
constexpr uint32_t kAimAhead = 0x0AC0, kNobody = 0x80;
constexpr uint32_t kTable = 0x035032;
// The two shots of each destroyed pod: D0 and the direction of each.
struct PodShots {
    uint32_t status, d0a, dir_a, d0b, dir_b;
};

}  // namespace

void vxm_e_core(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kState), 2);                            // 034E7A CMPI.W #2,50(A5)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x034E80, 0x03523C, vxm_e_frame_tail);                        // 034E80 BNE.W tail
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                  // 034E84 TST.W (w_motion_freeze).L
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x034E8A, 0x03523C, vxm_e_frame_tail);                        // 034E8A BNE.W tail
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                                    // 034E8E TST.W (w_bullet_hold).L
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x034E94, 0x03523C, vxm_e_frame_tail);                        // 034E94 BNE.W tail
    // The rear fan.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                        // 034E98 MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kFanFrames);                                        // 034E9E ANDI.W #31,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034EA2, 0x034EE4);                                            // 034EA2 BNE.S countdown
    RC_BSR(0x034EA8, rc_player_pos6_max);                                                       // 034EA4 BSR.W rc_player_pos6_max
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFanFrom);                                   // 034EA8 CMPI.W #$2A00,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034EAC, 0x034EE4);                                            // 034EAC BCS.S countdown
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kFanX);                                     // 034EAE MOVE.W #$4900,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 034EB2 MOVE.W 8(A6),D1
    RC_JSR_L(0x034EBC, rc_dir_point_to_player_256);                                             // 034EB6 JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CC), 0x034EBC, 0x034EC0);                                            // 034EBC BCC.S fan_aimed
    RC_CYC(VXM_T_MOVEQ); moveq(1, -128);                                                        // 034EBE MOVEQ #-128,D1
    RC_LABEL(0x034EC0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFanX);                                     // 034EC0 MOVE.W #$4900,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                // 034EC4 SWAP D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PartRecord::y));              // 034EC6 MOVE.W 8(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);                                  // 034ECA MOVE.L #$80007,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kFanBack);                                          // 034ED0 SUBI.W #10,D1
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 034ED4 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 21);                                                          // 034ED6 MOVEQ #21,D7
    RC_LABEL(0x034ED8);
    RC_JSR_L(0x034EDE, rc_bullet_fire_fine);                                                    // 034ED8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 1);                                                 // 034EDE ADDQ.W #1,D1
    RC_DBRA(7, 0x034EE0, 0x034ED8);                                                             // 034EE0 DBRA D7,fan
    // The countdown to the salvo; with the pattern offset at 12 its pass of 0x50 starts
    // the charge-up particles.
    RC_LABEL(0x034EE4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kCoreCountdown, 1);                      // 034EE4 SUBQ.B #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x034EE8, 0x034F12);                                            // 034EE8 BCS.S salvo
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kPattern), kChargeOffset);              // 034EEA CMPI.W #12,412(A4)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x034EF0, 0x03523C, vxm_e_frame_tail);                        // 034EF0 BNE.W tail
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kCoreCountdown), kCharge);              // 034EF4 CMPI.B #$50,52(A5)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x034EFA, 0x03523C, vxm_e_frame_tail);                        // 034EFA BNE.W tail
    RC_BSR(0x034F02, rc_large_e_particles_start);                                                                // 034EFE BSR.W rc_large_e_particles_start
    RC_BRA_BODY(0x034F02, 0x03523C, vxm_e_frame_tail);                                          // 034F02 BRA.W tail
    // The salvo.
    RC_LABEL(0x034F12);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCoreCountdown, kSalvoWait);     // 034F12 MOVE.B #$B0,52(A5)
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kChoices));                               // 034F18 TST.W 496(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x034F1C, 0x034F24);                                            // 034F1C BNE.S recoil
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCoreCountdown, kSalvoWaitLate); // 034F1E MOVE.B #$C0,52(A5)
    RC_LABEL(0x034F24);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kCore + kRecoil, kCoreRecoil);   // 034F24 MOVE.W #62,410(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kPart15 + kRecoil, kPart15Recoil); // 034F2A MOVE.W #54,506(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));              // 034F30 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kSalvoAhead);                                       // 034F34 ADDI.L #$1000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 034F3A MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, kSalvoShot);                                // 034F3C MOVE.L #$50007,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 9);                                                           // 034F42 MOVEQ #9,D7
    RC_LABEL(0x034F44);
    RC_JSR_L(0x034F4A, rc_random_byte);                                                         // 034F44 JSR rc_random_byte
    RC_CYC(vxm_t_shift(1, 1)); asr_b(0, 1);                                                     // 034F4A ASR.B #1,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 0x80);                                      // 034F4C MOVE.B #$80,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                      // 034F50 ADD.B D0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                                   // 034F52 MOVE.L D5,D0
    RC_JSR_L(0x034F5A, rc_bullet_fire_fine);                                                    // 034F54 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(5, kSalvoStep);                                        // 034F5A SUBI.L #$20000,D5
    RC_DBRA(7, 0x034F60, 0x034F44);                                                             // 034F60 DBRA D7,ten
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 513));                                    // 034F64 TST.B 513(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034F68, 0x034F86);                                            // 034F68 BPL.S gun16
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0011);                                // 034F6A MOVE.L #$FFFA0011,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x76);                                                        // 034F70 MOVEQ #$76,D1
    RC_JSR_L(0x034F78, rc_bullet_fire_fine);                                                    // 034F72 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90011);                                // 034F78 MOVE.L #$FFF90011,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x6F);                                                        // 034F7E MOVEQ #$6F,D1
    RC_JSR_L(0x034F86, rc_bullet_fire_fine);                                                    // 034F80 JSR rc_bullet_fire_fine
    RC_LABEL(0x034F86);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 545));                                    // 034F86 TST.B 545(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034F8A, 0x034FAC);                                            // 034F8A BPL.S gun17
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0011);                                // 034F8C MOVE.L #$FFFA0011,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x8A);                                      // 034F92 MOVE.W #$8A,D1
    RC_JSR_L(0x034F9C, rc_bullet_fire_fine);                                                    // 034F96 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90011);                                // 034F9C MOVE.L #$FFF90011,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x91);                                      // 034FA2 MOVE.W #$91,D1
    RC_JSR_L(0x034FAC, rc_bullet_fire_fine);                                                    // 034FA6 JSR rc_bullet_fire_fine
    RC_LABEL(0x034FAC);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 321));                                    // 034FAC TST.B 321(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034FB0, 0x034FCE);                                            // 034FB0 BPL.S gun10
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0011);                                // 034FB2 MOVE.L #$FFFB0011,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x68);                                                        // 034FB8 MOVEQ #$68,D1
    RC_JSR_L(0x034FC0, rc_bullet_fire_fine);                                                    // 034FBA JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0011);                                // 034FC0 MOVE.L #$FFFA0011,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x61);                                                        // 034FC6 MOVEQ #$61,D1
    RC_JSR_L(0x034FCE, rc_bullet_fire_fine);                                                    // 034FC8 JSR rc_bullet_fire_fine
    RC_LABEL(0x034FCE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 353));                                    // 034FCE TST.B 353(A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x034FD2, 0x034FF4);                                            // 034FD2 BPL.S gun11
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFB0011);                                // 034FD4 MOVE.L #$FFFB0011,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x98);                                      // 034FDA MOVE.W #$98,D1
    RC_JSR_L(0x034FE4, rc_bullet_fire_fine);                                                    // 034FDE JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0011);                                // 034FE4 MOVE.L #$FFFA0011,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x9F);                                      // 034FEA MOVE.W #$9F,D1
    RC_JSR_L(0x034FF4, rc_bullet_fire_fine);                                                    // 034FEE JSR rc_bullet_fire_fine
    RC_LABEL(0x034FF4);
    // The hand-over: the aim from x + 0x0AC0 at the other player, the muzzle, and the
    // pattern run from the offset while choices are left, else from pattern 0.
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + kTarget, 1);                             // 034FF4 EORI.B #1,5(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));              // 034FFA MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kAimAhead);                                         // 034FFE ADDI.W #$AC0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));              // 035002 MOVE.W 8(A6),D1
    RC_JSR_L(0x03500C, rc_dir_point_to_player_256);                                             // 035006 JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03500C, 0x035012);                                            // 03500C BCC.S handed
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kNobody);                                   // 03500E MOVE.W #$80,D1
    RC_LABEL(0x035012);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[1]);                                   // 035012 MOVE.W D1,D4
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[1]);                                   // 035014 MOVE.W D1,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                                   // 035016 MOVE.W D1,D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));              // 035018 MOVE.L 6(A6),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, kAimAhead << 16);                                   // 03501C ADDI.L #$AC00000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                           // 035022 MOVEQ #0,D3
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kChoices));                               // 035024 TST.W 496(A4)
    RC_BCC_TAIL(vxm_cond(CC_EQ), 0x035028, 0x035042, rc_large_e_salvo_pattern_0);                                // 035028 BEQ.S pattern0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPattern));                   // 03502A MOVE.W 412(A4),D0
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x03502E, kTable + rc_sx_w(CPU.d[0]));                      // 03502E JMP 2(PC,D0.W)
}
