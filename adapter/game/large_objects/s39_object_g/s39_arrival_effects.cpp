// Large object G's arrival effects: the particles that burst out of a part when its
// appearance reaches its last step and fly outward, slowing as they age, and the
// animated overlay over the part coded 0x6EA9. The 32 particle records of 8 bytes lie
// in the players' spark memory, which the arrival clears for them.
//
// Layout (no listing): the calls return to the stated addresses 0x03E248, 0x03E28A,
// 0x03E2CA and 0x03DB3E. Before the step's staging call the plain forms take 8 bytes
// fewer than the span to its stated return; nothing fills them.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kRecords = 32, kRecordBytes = 8, kBurst = 4;
constexpr uint32_t kX = 2, kY = 4, kLife = 6, kDir = 7;
constexpr uint32_t kStartLife = 32, kStartSpeed = 8;
constexpr uint32_t kParticleAttr = 0x3230, kParticleCode = 0x1E93, kParticleSize = 0x0101;
constexpr uint32_t kNoZeroCode = 3, kCentre = 0x0200;
// The overlay.
constexpr uint32_t kParts = 6, kCode = 44, kStage = 31;
constexpr uint32_t kFirstCode = 0x6ECF, kPastLast = 0x6EDD;
constexpr uint32_t kOverlayAttr = 0x2420, kOverlayDx = 0x0600, kOverlayDy = 0x0400, kOverlaySize = 0x0102;

}  // namespace

// Particle start at (D2.w, D3.w): up to four free records, each with a random direction
// and a life of 32 plus two random bytes (8 bits), placed D4.w + 1 steps of speed 8 out.
RC_ROUTINE(0x03E1F4, rc_large_g_particles_start) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_player_sparks1);                                // 03E1F4 LEA (w_player_sparks1).L,A4
    RC_CYC(VXM_T_MOVEQ); moveq(6, kBurst);                                               // 03E1FA MOVEQ #4,D6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kRecords - 1);                       // 03E1FC MOVE.W #31,D7
    RC_LABEL(0x03E200);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[4]), 7);                       // 03E200 BTST #7,(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E204, 0x03E25E);                                     // 03E204 BNE.S: live
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[4], 0x8000);                   // 03E206 MOVE.W #$8000,(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kX, CPU.d[2]);             // 03E20A MOVE.W D2,2(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kY, CPU.d[3]);             // 03E20E MOVE.W D3,4(A4)
    RC_JSR_L(0x03E218, rc_random_tab128);                                                // 03E212 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + kDir, CPU.d[0]);           // 03E218 MOVE.B D0,7(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kLife, kStartLife);       // 03E21C MOVE.B #32,6(A4)
    RC_JSR_L(0x03E228, rc_random_tab64c);                                                // 03E222 JSR rc_random_tab64c
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[4] + kLife, CPU.d[0]);            // 03E228 ADD.B D0,6(A4)
    RC_JSR_L(0x03E232, rc_random_tab64c);                                                // 03E22C JSR rc_random_tab64c
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[4] + kLife, CPU.d[0]);            // 03E232 ADD.B D0,6(A4)
    RC_MOVEM_PUSH_L(0x000C);                                                             // 03E236 MOVEM.L D2/D3,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kStartSpeed);                                          // 03E23A MOVEQ #8,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03E23C MOVEQ #0,D1
    // The direction byte goes in as stored (the table's bytes may exceed 63).
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kDir));                // 03E23E MOVE.B 7(A4),D1
    RC_JSR_L(0x03E248, rc_velocity_64);                                                  // 03E242 JSR rc_velocity_64
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);                            // 03E248 MOVE.W D4,D5
    RC_LABEL(0x03E24A);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kX, CPU.d[2]);               // 03E24A ADD.W D2,2(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kY, CPU.d[3]);               // 03E24E ADD.W D3,4(A4)
    RC_DBRA(5, 0x03E252, 0x03E24A);                                                      // 03E252 DBRA D5
    RC_MOVEM_POP_L(0x000C);                                                              // 03E256 MOVEM.L (A7)+,D2/D3
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                          // 03E25A SUBQ.W #1,D6
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x03E25C, 0x03E264);                                     // 03E25C BEQ.S: four started
    RC_LABEL(0x03E25E);
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(4, kRecordBytes);                               // 03E25E ADDQ.W #8,A4
    RC_DBRA(7, 0x03E260, 0x03E200);                                                      // 03E260 DBRA D7
    RC_RTS();                                                                            // 03E264 RTS
}

// Particle step: every live particle moves at the speed of its life, is drawn into
// staging list B with a code from the random table (a 0 shows as 3) and ages; the last
// frame of its life frees it (a life of 0 lasts 256 frames).
RC_ROUTINE(0x03E26A, rc_large_g_particles_step) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_player_sparks1);                                // 03E26A LEA (w_player_sparks1).L,A4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kRecords - 1);                       // 03E270 MOVE.W #31,D7
    RC_LABEL(0x03E274);
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[4]));                                   // 03E274 TST.B (A4)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03E276, 0x03E2D2);                                     // 03E276 BPL.S: free
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03E278 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kLife));               // 03E27A MOVE.B 6(A4),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03E27E MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kDir));                // 03E280 MOVE.B 7(A4),D1
    RC_JSR_L(0x03E28A, rc_velocity_64);                                                  // 03E284 JSR rc_velocity_64
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kX, CPU.d[2]);               // 03E28A ADD.W D2,2(A4)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[4] + kY, CPU.d[3]);               // 03E28E ADD.W D3,4(A4)
    RC_JSR_L(0x03E298, rc_random_tab64a);                                                // 03E292 JSR rc_random_tab64a
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E298, 0x03E29E);                                     // 03E298 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, kNoZeroCode);                        // 03E29A MOVE.B #3,D0
    RC_LABEL(0x03E29E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kParticleAttr);                      // 03E29E MOVE.W #$3230,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kParticleCode);                      // 03E2A2 MOVE.W #$1E93,D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[0]);                               // 03E2A6 ADD.W D0,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kX));                  // 03E2A8 MOVE.W 2(A4),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kCentre);                                    // 03E2AC SUBI.W #$200,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kY));                  // 03E2B0 MOVE.W 4(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kCentre);                                    // 03E2B4 SUBI.W #$200,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kParticleSize);                      // 03E2B8 MOVE.W #$101,D5
    RC_JSR_L(0x03E2CA, rc_staging_b_add_regs);                                           // 03E2C4 JSR rc_staging_b_add_regs
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kLife, 1);                        // 03E2CA SUBQ.B #1,6(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03E2CE, 0x03E2D2);                                     // 03E2CE BNE.S
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[4]);                                     // 03E2D0 CLR.B (A4): free
    RC_LABEL(0x03E2D2);
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(4, kRecordBytes);                               // 03E2D2 ADDQ.W #8,A4
    RC_DBRA(7, 0x03E2D4, 0x03E274);                                                      // 03E2D4 DBRA D7
    RC_RTS();                                                                            // 03E2D8 RTS
}

// Overlay over the part A6 while the second approach runs (part 0 +31 bit 3): odd frames
// advance the sprite code A5+44 through its seven values first, so two such parts in
// one odd frame advance it twice.
RC_ROUTINE(0x03DAF0, rc_large_g_approach_overlay) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParts));             // 03DAF0 MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kStage), 3);              // 03DAF4 BTST #3,31(A0)
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x03DAFA, 0x03DB3E);                                     // 03DAFA BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCode));               // 03DAFC MOVE.W 44(A5),D2
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);             // 03DB00 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DB08, 0x03DB1A);                                     // 03DB08 BEQ.S: even frame
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 2);                                          // 03DB0A ADDQ.W #2,D2
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], kPastLast);                           // 03DB0C CMPI.W #$6EDD,D2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DB10, 0x03DB16);                                     // 03DB10 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kFirstCode);                         // 03DB12 MOVE.W #$6ECF,D2
    RC_LABEL(0x03DB16);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kCode, CPU.d[2]);          // 03DB16 MOVE.W D2,44(A5)
    RC_LABEL(0x03DB1A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 4);                                                    // 03DB1A MOVEQ #4,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); and_w(1, RW(CPU.a[6] + 2));                      // 03DB1C AND.W 2(A6),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kOverlayAttr);                               // 03DB20 ADDI.W #$2420,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + 6));                   // 03DB24 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kOverlayDx);                                 // 03DB28 SUBI.W #$600,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 8));                   // 03DB2C MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kOverlayDy);                                 // 03DB30 SUBI.W #$400,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kOverlaySize);                       // 03DB34 MOVE.W #$102,D5
    RC_JSR_L(0x03DB3E, rc_staging_a_add_regs);                                           // 03DB38 JSR rc_staging_a_add_regs
    RC_RTS();                                                                            // 03DB3E RTS
}
