// Large object G: one object task of 28 parts. The init lays out the fighting layout;
// the main first plays the arrival: the parts come out one by one on a ring around part
// 0, widen, narrow, then fly to targets around part 0 twice (the second time under a
// fade), and the init runs again before the body takes over in the same frame.
//
// Layout (no listing): calls within 32 KB are BSR, others JSR (xxx).L, ROM tables by
// absolute LEA. The init ends before the two palette requests at 0x03AEFE. The arrival
// is the main's code 0x03D7A0-0x03DCE0: the set-up, the ring frame (its particle calls
// return to 0x03D846 and 0x03D936), the drawing passes 0x03D9DC-0x03DAEA (the overlay
// call returns to 0x03DA92), and behind the overlay routine the stage switch, the
// approach frame, the second approach and the end.
#include "s08_part_cells.h"
#include "s39_main_body.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kHighestPart = 27;      // the routines address parts 0-27
// TaskRecord.
constexpr uint32_t kCount = 4, kParts = 6, kVitality = 22, kClock = 26, kEndCountdown = 28;
constexpr uint32_t kFirstRun = 30, kWiden = 32, kNarrow = 34, kHold = 36, kWaypoint = 40;
constexpr uint32_t kCap = 42, kCode = 44, kPattern = 46, kSpawnList = 54;
// Part fields.
constexpr uint32_t kFlags = 1, kAttr = 2, kApproachCount = 2, kPartCode = 4, kX = 6, kY = 8;
constexpr uint32_t kAppear = 16, kTarget = 16, kTargetY = 18, kDelay = 19, kSpeedCap = 20;
constexpr uint32_t kRadius = 24, kRadiusLow = 25, kSpeed = 26, kAngle = 27, kKey = 29, kStage = 31;
constexpr uint32_t kHistory[3] = {20, 24, 28};

constexpr uint32_t kStartVitality = 0x00050800, kStartTarget = 0x3C002800, kStartCode = 0x6ECF;
constexpr uint32_t kStartCountdown = 200, kStartCap = 8, kStartPosition = 0x38001E00;
constexpr uint32_t kParticles = 32, kSparks = 200;
constexpr uint32_t kRingStep = 12, kRingWidest = 0x02FF, kRingNarrowStep = 8, kRingInner = 64;
constexpr uint32_t kAppearAttr = 0x3220, kBurstAt = 16, kBurstSteps = 8;
constexpr uint32_t kSnap = 32, kSpeedBand = 48, kCapFirst = 48, kCapSecond = 16;
constexpr uint32_t kIndexOnlyRadius = 0xF0, kOverlayPart = 0x6EA9;
constexpr uint32_t kTurretExtra = 0x6E7D, kTurretExtraSize = 0x0201;
constexpr uint32_t kTurretExtraX = 0x0800, kTurretExtraY = 0x0800, kTurretExtraUp = 0x1400;

// Part 17, then the other ten hittable parts, by byte offset from part 0.
constexpr uint32_t kHittableParts[11] = {17, 7, 10, 11, 12, 13, 16, 18, 19, 24, 25};
constexpr uint32_t kHistoryParts[6] = {1, 2, 3, 4, 14, 15};

// MOVEQ #0,Dr ; MOVE.B 4(A5),Dr ; SUBQ.W #1,Dr: n - 1, the count of a loop over parts 1-n.
void count_less_one(int r) {
    RC_CYC(VXM_T_MOVEQ); moveq(r, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(r, RB(CPU.a[5] + kCount));
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(r, 1);
}

// The re-targeting of an approach (A6 = part 0): the counter, then for every part its
// flags but bit 3, the cap, its start speed and its target (part 0 + its offset, in the
// first approach + its extra offset too). The loop's head is at `head`, its DBRA at
// `head` + 32 (+ 2 with the extra table).
void retarget_parts(uint32_t cap, uint32_t speeds, bool extra) {
    uint32_t v;
    count_less_one(7);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kApproachCount, CPU.d[7]);    // MOVE.W D7,2(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                              // MOVEA.L A6,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, G_TARGETS);                                          // LEA (G_TARGETS).L,A1
    if (extra) { RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, G_TARGETS_FIRST); }                     // LEA (G_TARGETS_FIRST).L,A2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, speeds);                                             // LEA (speeds).L,A3
    do {
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                   // LEA 32(A0),A0
        RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[0] + kFlags, 0x08);                   // ANDI.B #8,1(A0)
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kSpeedCap, cap);         // MOVE.W #cap,20(A0)
        RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));                                          // MOVE.B (A3)+,26(A0)
        v = RB(CPU.a[3]); CPU.a[3] += 1; move_b_m(CPU.a[0] + kSpeed, v);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));                 // MOVE.L 6(A6),D0
        RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 4)); v = RL(CPU.a[1]); CPU.a[1] += 4; add_l(0, v);   // ADD.L (A1)+,D0
        if (extra) { RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 4)); v = RL(CPU.a[2]); CPU.a[2] += 4; add_l(0, v); }
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + kTarget, CPU.d[0]);       // MOVE.L D0,16(A0)
    } while (extra ? RC_DBRA_LOOPS(7, 0x03DB86, 0x03DB66) : RC_DBRA_LOOPS(7, 0x03DC8E, 0x03DC70));
}

// The arrival path of the main (entered from its entry test with A5, A6 = part 0).
void arrival(RC_TAIL_SCOPE) {
    uint32_t v;
    bool taken;
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kFirstRun));                      // 03D7A0 TST.W 30(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D7A4, 0x03D838);                                    // 03D7A4 BNE.W: set up already
    // ---- set-up: the particles' status words, the palettes, the arrival layout ----
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player_sparks1);                                // 03D7A8 LEA (w_player_sparks1).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kParticles - 1);                                       // 03D7AE MOVEQ #31,D7
    RC_LABEL(0x03D7B0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                     // 03D7B0 CLR.W (A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 8);                                     // 03D7B2 LEA 8(A0),A0
    RC_DBRA(7, 0x03D7B6, 0x03D7B0);                                                      // 03D7B6 DBRA D7
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_PALETTE_A);                                     // 03D7BA LEA (G_PALETTE_A).L,A0
    RC_JSR_L(0x03D7C6, rc_palette_load);                                                 // 03D7C0 JSR rc_palette_load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_PALETTE_B);                                     // 03D7C6 LEA (G_PALETTE_B).L,A0
    RC_JSR_L(0x03D7D2, rc_palette_load);                                                 // 03D7CC JSR rc_palette_load
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                           // 03D7D2 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_ARRIVAL_TEMPLATE);                              // 03D7D4 LEA (G_ARRIVAL_TEMPLATE).L,A0
    RC_JSR_L(0x03D7E0, rc_part_setup);                                                   // 03D7DA JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFirstRun, 1);            // 03D7E0 MOVE.W #1,30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWiden, 32);              // 03D7E6 MOVE.W #32,32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kNarrow, 24);             // 03D7EC MOVE.W #24,34(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, G_ARRIVAL_PALETTES);                              // 03D7F2 LEA (G_ARRIVAL_PALETTES).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(4, 3);                                                    // 03D7F8 MOVEQ #3,D4
    RC_LABEL(0x03D7FA);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[2]);                           // 03D7FA MOVEA.L A2,A0
    RC_JSR_L(0x03D802, rc_palette_load);                                                 // 03D7FC JSR rc_palette_load
    RC_CYC(vxm_t_addq(EA_AN, 2)); addq_a(2, 8);                                          // 03D802 ADDQ.W #8,A2
    RC_DBRA(4, 0x03D804, 0x03D7FA);                                                      // 03D804 DBRA D4
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);                                    // 03D808 LEA 32(A6),A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, G_ARRIVAL_ANGLES);                                // 03D80C LEA (G_ARRIVAL_ANGLES).L,A1
    count_less_one(7);                                                                   // 3D812-3D819
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03D81A MOVEQ #0,D1
    RC_LABEL(0x03D81C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x8000);                   // 03D81C MOVE.W #$8000,(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));                                           // 03D820 MOVE.B (A1)+,27(A0)
    v = RB(CPU.a[1]); CPU.a[1] += 1; move_b_m(CPU.a[0] + kAngle, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kRadius, 0x0100);         // 03D824 MOVE.W #$100,24(A0)
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 3);                                          // 03D82A ADDQ.B #3,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kDelay, CPU.d[1]);         // 03D82C MOVE.B D1,19(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                    // 03D830 LEA 32(A0),A0
    RC_DBRA(7, 0x03D834, 0x03D81C);                                                      // 03D834 DBRA D7
    RC_LABEL(0x03D838);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStage), 2);              // 03D838 BTST #2,31(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D83E, 0x03DBAC);                                    // 03D83E BNE.W: approach frame

    // ---- ring frame ----
    RC_BSR(0x03D846, rc_large_g_particles_step);                                                         // 03D842 BSR.W: the particles
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[6] + kX));                 // 03D846 MOVEA.L 6(A6),A1: P
    count_less_one(6);                                                                   // 3D84A-3D851: the counting register
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);                            // 03D852 MOVE.W D6,D7
    // n - 1 stays in A4 for the passes: the loop's data registers are all taken.
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 2)); movea_w(4, CPU.d[6]);                           // 03D854 MOVEA.W D6,A4
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                           // 03D856 MOVEA.L A6,A0
    RC_LABEL(0x03D858);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                    // 03D858 LEA 32(A0),A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[0] + kX, CPU.a[1]);             // 03D85C MOVE.L A1,6(A0)
    // The ring offset: h steps of speed 0xFF and one of speed l (r = h:l), then 1.5 times
    // along y and half along x on the half from 0xC0 through 0x3F.
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                    // 03D860 MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                    // 03D862 MOVEQ #0,D5
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03D864 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[0] + kAngle));              // 03D866 MOVE.B 27(A0),D1
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kRadius));                         // 03D86A TST.B 24(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03D86E, 0x03D88A);                                     // 03D86E BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFF);                               // 03D870 MOVE.W #$FF,D0
    RC_JSR_L(0x03D87A, rc_velocity_256);                                                 // 03D874 JSR rc_velocity_256
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03D87A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kRadius));             // 03D87C MOVE.B 24(A0),D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);                                          // 03D880 SUBQ.W #1,D0
    RC_LABEL(0x03D882);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[2]);                               // 03D882 ADD.W D2,D4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[3]);                               // 03D884 ADD.W D3,D5
    RC_DBRA(0, 0x03D886, 0x03D882);                                                      // 03D886 DBRA D0
    RC_LABEL(0x03D88A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                    // 03D88A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kRadiusLow));          // 03D88C MOVE.B 25(A0),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03D890 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[0] + kAngle));              // 03D892 MOVE.B 27(A0),D1
    RC_JSR_L(0x03D89C, rc_velocity_256);                                                 // 03D896 JSR rc_velocity_256
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[2]);                               // 03D89C ADD.W D2,D4: ox
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[3]);                               // 03D89E ADD.W D3,D5: t
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);                            // 03D8A0 MOVE.W D5,D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(0, 1);                                              // 03D8A2 ASR.W #1,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[0]);                               // 03D8A4 ADD.W D0,D5: oy
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kAngle));              // 03D8A6 MOVE.B 27(A0),D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x40);                                       // 03D8AA ADDI.B #$40,D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03D8AE, 0x03D8B2);                                     // 03D8AE BMI.S
    RC_CYC(vxm_t_shift(2, 1)); asr_w(4, 1);                                              // 03D8B0 ASR.W #1,D4
    RC_LABEL(0x03D8B2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kFlags), 4);              // 03D8B2 BTST #4,1(A0)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03D8B8, 0x03D974);                                    // 03D8B8 BNE.W: out
    // Coming out: on the ring at once, after its delay one appearance step a frame.
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kX, CPU.d[4]);               // 03D8BC ADD.W D4,6(A0)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kY, CPU.d[5]);               // 03D8C0 ADD.W D5,8(A0)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kDelay));                          // 03D8C4 TST.B 19(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03D8C8, 0x03D91C);                                     // 03D8C8 BEQ.S appear
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kDelay, 1);                       // 03D8CA SUBQ.B #1,19(A0)
    RC_BRA_FWD(0x03D8CE, 0x03D9D8);                                                      // 03D8CE BRA.W next
    // (0x03D8D2-0x03D91B: no code; the appearance step lies where its burst call
    // returns to 0x03D936.)
    RC_LABEL(0x03D91C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kAppear));             // 03D91C MOVE.W 16(A0),D0: c
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBurstAt);                            // 03D920 CMPI.W #16,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D924, 0x03D93A);                                     // 03D924 BNE.S
    RC_MOVEM_PUSH_L(0x7FFF);                                                             // 03D926 MOVEM.L D0-D7/A0-A6,-(A7)
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x000C, CPU.a[0] + kX, 2);  // 03D92A MOVEM.W 6(A0),D2/D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, kBurstSteps);                                          // 03D930 MOVEQ #8,D4
    RC_BSR(0x03D936, rc_large_g_particles_start);                                                         // 03D932 BSR.W: the burst
    RC_MOVEM_POP_L(0x7FFF);                                                              // 03D936 MOVEM.L (A7)+,D0-D7/A0-A6
    RC_LABEL(0x03D93A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kAppear, 1);                      // 03D93A ADDQ.W #1,16(A0)
    // Entry c >> 1 of the appearance: each shows for two frames.
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFFE);                                     // 03D93E ANDI.W #$FFFE,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03D942 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                               // 03D944 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, G_APPEARANCE);                                    // 03D946 LEA (G_APPEARANCE).L,A2
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(2, CPU.d[0]);                                   // 03D94C ADDA.W D0,A2
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); v = RW(CPU.a[2]); CPU.a[2] += 2; move_w(2, v);   // 03D94E MOVE.W (A2)+,D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03D950, 0x03D96C);                                     // 03D950 BEQ.S: out now
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kAppearAttr);                        // 03D952 MOVE.W #$3220,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[0] + kX));                  // 03D956 MOVE.W 6(A0),D3
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); v = RW(CPU.a[2]); CPU.a[2] += 2; add_w(3, v);   // 03D95A ADD.W (A2)+,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[0] + kY));                  // 03D95C MOVE.W 8(A0),D4
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); v = RW(CPU.a[2]); CPU.a[2] += 2; add_w(4, v);   // 03D960 ADD.W (A2)+,D4
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(5, RW(CPU.a[2]));                       // 03D962 MOVE.W (A2),D5
    RC_JSR_L(0x03D96A, rc_staging_a_add_regs);                                           // 03D964 JSR rc_staging_a_add_regs
    RC_BRA_FWD(0x03D96A, 0x03D9D8);                                                      // 03D96A BRA.S next
    RC_LABEL(0x03D96C);
    RC_CYC(vxm_t_andi(EA_D16, 1)); ori_b_m(CPU.a[0] + kFlags, 0x18);                     // 03D96C ORI.B #$18,1(A0): out
    RC_BRA_FWD(0x03D972, 0x03D9D8);                                                      // 03D972 BRA.S next
    RC_LABEL(0x03D974);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kStage), 1);              // 03D974 BTST #1,31(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D97A, 0x03D9AA);                                     // 03D97A BNE.S narrowing
    // Widening: the radius grows by 12 to 0x300 or more; 32 counted frames.
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[0] + kAngle, kRingStep);               // 03D97C ADDI.B #12,27(A0)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[0] + kRadius), kRingWidest);          // 03D982 CMPI.W #$2FF,24(A0)
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03D988, 0x03D990);                                     // 03D988 BHI.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[0] + kRadius, kRingStep);              // 03D98A ADDI.W #12,24(A0)
    RC_LABEL(0x03D990);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kX, CPU.d[4]);               // 03D990 ADD.W D4,6(A0)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kY, CPU.d[5]);               // 03D994 ADD.W D5,8(A0)
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                          // 03D998 SUBQ.W #1,D6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03D99A, 0x03D9D8);                                     // 03D99A BCC.S: not the n-th
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWiden, 1);                       // 03D99C SUBQ.W #1,32(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D9A0, 0x03D9D8);                                     // 03D9A0 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStage, 1);                // 03D9A2 BSET #1,31(A6)
    RC_BRA_FWD(0x03D9A8, 0x03D9D8);                                                      // 03D9A8 BRA.S next
    // Narrowing by 8 to 64 or less, turning 10 a frame there; 24 counted frames.
    RC_LABEL(0x03D9AA);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kX, CPU.d[4]);               // 03D9AA ADD.W D4,6(A0)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + kY, CPU.d[5]);               // 03D9AE ADD.W D5,8(A0)
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[0] + kAngle, kRingStep);               // 03D9B2 ADDI.B #12,27(A0)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[0] + kRadius), kRingInner);           // 03D9B8 CMPI.W #64,24(A0)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x03D9BE, 0x03D9C6);                                     // 03D9BE BLS.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kRadius, kRingNarrowStep);        // 03D9C0 SUBQ.W #8,24(A0)
    RC_BRA_FWD(0x03D9C4, 0x03D9D8);                                                      // 03D9C4 BRA.S next
    RC_LABEL(0x03D9C6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kAngle, 2);                       // 03D9C6 SUBQ.B #2,27(A0)
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                          // 03D9CA SUBQ.W #1,D6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03D9CC, 0x03D9D8);                                     // 03D9CC BCC.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kNarrow, 1);                      // 03D9CE SUBQ.W #1,34(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03D9D2, 0x03D9D8);                                     // 03D9D2 BNE.S
    RC_BRA_FWD(0x03D9D4, 0x03DB40);                                                      // 03D9D4 BRA.W: the stage switch
    RC_LABEL(0x03D9D8);
    RC_DBRA(7, 0x03D9D8, 0x03D858);                                                      // 03D9D8 DBRA D7

    // ---- the ring frame's drawing passes ----
    // Depth keys: the angle, or its complement from 0x80; the pass bits cleared.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                           // 03D9DC MOVEA.L A6,A0
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 2)); move_w(7, CPU.a[4]);                            // 03D9DE MOVE.W A4,D7
    RC_LABEL(0x03D9E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                    // 03D9E0 LEA 32(A0),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[0] + kAngle));              // 03D9E4 MOVE.B 27(A0),D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x03D9E8, 0x03D9EC);                                     // 03D9E8 BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 1)); not_b(0);                                               // 03D9EA NOT.B D0
    RC_LABEL(0x03D9EC);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + kKey, CPU.d[0]);           // 03D9EC MOVE.B D0,29(A0)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[0] + kFlags, 0xFC);                    // 03D9F0 ANDI.B #$FC,1(A0)
    RC_DBRA(7, 0x03D9F6, 0x03D9E0);                                                      // 03D9F6 DBRA D7
    // By depth: n selections, each the smallest key not yet taken (of equal keys the
    // highest index); drawn into list A or B by its half of the ring once it is out.
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 2)); move_w(7, CPU.a[4]);                            // 03D9FA MOVE.W A4,D7
    RC_LABEL(0x03D9FC);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParts));             // 03D9FC MOVEA.L 6(A5),A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, -128);                                                 // 03DA00 MOVEQ #-128,D1: the threshold
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 2)); move_w(6, CPU.a[4]);                            // 03DA02 MOVE.W A4,D6
    RC_LABEL(0x03DA04);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                    // 03DA04 LEA 32(A0),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kFlags), 0);              // 03DA08 BTST #0,1(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DA0E, 0x03DA1C);                                     // 03DA0E BNE.S: taken
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[0] + kKey));                  // 03DA10 CMP.B 29(A0),D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03DA14, 0x03DA1C);                                     // 03DA14 BCS.S: above
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[0] + kKey));                // 03DA16 MOVE.B 29(A0),D1
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);                           // 03DA1A MOVEA.L A0,A6
    RC_LABEL(0x03DA1C);
    RC_DBRA(6, 0x03DA1C, 0x03DA04);                                                      // 03DA1C DBRA D6
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[6]);     // 03DA20 MOVE.L A6,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);                // 03DA24 BSET #0,1(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 2);              // 03DA2A BTST #2,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DA30, 0x03DA3A);                                     // 03DA30 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kRadius), kIndexOnlyRadius);     // 03DA32 CMPI.W #$F0,24(A6)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x03DA38, 0x03DA68);                                     // 03DA38 BLS.S: by index
    RC_LABEL(0x03DA3A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);                // 03DA3A BSET #1,1(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 3);              // 03DA40 BTST #3,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DA46, 0x03DA68);                                     // 03DA46 BEQ.S: not out
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kAngle));              // 03DA48 MOVE.B 27(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x40);                                       // 03DA4C ADDI.B #$40,D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x03DA50, 0x03DA5E);                                     // 03DA50 BMI.S: list B
    RC_JSR_L(0x03DA58, rc_staging_a_add_obj);                                            // 03DA52 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], 1);                         // 03DA58 BCLR #1,(A6)
    RC_BRA_FWD(0x03DA5C, 0x03DA68);                                                      // 03DA5C BRA.S
    RC_LABEL(0x03DA5E);
    RC_JSR_L(0x03DA64, rc_staging_b_add_obj);                                            // 03DA5E JSR rc_staging_b_add_obj
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 1);                         // 03DA64 BSET #1,(A6)
    RC_LABEL(0x03DA68);
    RC_DBRA(7, 0x03DA68, 0x03D9FC);                                                      // 03DA68 DBRA D7
    // Ring and approach frames: by index the parts the depth pass left, into list A,
    // with the overlay over the part coded 0x6EA9; then the turrets' extra sprites.
    RC_LABEL(0x03DA6C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kParts));             // 03DA6C MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 2)); move_w(7, CPU.a[4]);                            // 03DA70 MOVE.W A4,D7
    RC_LABEL(0x03DA72);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03DA72 LEA 32(A6),A6
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 1);              // 03DA76 BTST #1,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DA7C, 0x03DA92);                                     // 03DA7C BNE.S
    RC_JSR_L(0x03DA84, rc_staging_a_add_obj);                                            // 03DA7E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], 1);                         // 03DA84 BCLR #1,(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kPartCode), kOverlayPart);       // 03DA88 CMPI.W #$6EA9,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DA8E, 0x03DA92);                                     // 03DA8E BNE.S
    RC_BSR(0x03DA92, rc_large_g_approach_overlay);                                                         // 03DA90 BSR.S rc_large_g_approach_overlay
    RC_LABEL(0x03DA92);
    RC_DBRA(7, 0x03DA92, 0x03DA72);                                                      // 03DA92 DBRA D7
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + kParts));             // 03DA96 MOVEA.L 6(A5),A6
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 24 * 32);                               // 03DA9A LEA 768(A6),A6: part 24
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                    // 03DA9E MOVEQ #1,D7
    RC_LABEL(0x03DAA0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 3);              // 03DAA0 BTST #3,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DAA6, 0x03DAE2);                                     // 03DAA6 BEQ.S: not out
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));               // 03DAA8 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kTurretExtra);                       // 03DAAC MOVE.W #$6E7D,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                  // 03DAB0 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kTurretExtraX);                              // 03DAB4 ADDI.W #$800,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                  // 03DAB8 MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kTurretExtraY);                              // 03DABC ADDI.W #$800,D4
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                                    // 03DAC0 BTST #2,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DAC4, 0x03DACA);                                     // 03DAC4 BEQ.S
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kTurretExtraUp);                             // 03DAC6 SUBI.W #$1400,D4: y - 0x0C00
    RC_LABEL(0x03DACA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kTurretExtraSize);                   // 03DACA MOVE.W #$201,D5
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);                       // 03DACE BTST #1,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DAD2, 0x03DADC);                                     // 03DAD2 BNE.S: list B
    RC_JSR_L(0x03DADA, rc_staging_a_add_regs);                                           // 03DAD4 JSR rc_staging_a_add_regs
    RC_BRA_FWD(0x03DADA, 0x03DAE2);                                                      // 03DADA BRA.S
    RC_LABEL(0x03DADC);
    RC_JSR_L(0x03DAE2, rc_staging_b_add_regs);                                           // 03DADC JSR rc_staging_b_add_regs
    RC_LABEL(0x03DAE2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03DAE2 LEA 32(A6),A6
    RC_DBRA(7, 0x03DAE6, 0x03DAA0);                                                      // 03DAE6 DBRA D7
    RC_RTS();                                                                            // 03DAEA RTS

    // ---- stage switch: the first approach's targets, the sparks cleared, a trail ----
    RC_LABEL(0x03DB40);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStage, 2);                // 03DB40 BSET #2,31(A6)
    retarget_parts(kCapFirst, G_SPEEDS_FIRST, true);                                     // 3DB46-3DB89
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player_sparks1);                                // 03DB8A LEA (w_player_sparks1).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kSparks - 1);                        // 03DB90 MOVE.W #199,D7
    RC_LABEL(0x03DB94);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                                     // 03DB94 CLR.W (A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 14);                                    // 03DB96 LEA 14(A0),A0
    RC_DBRA(7, 0x03DB9A, 0x03DB94);                                                      // 03DB9A DBRA D7
    RC_JSR_L(0x03DBA4, rc_trail_slot_find);                                              // 03DB9E JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03DBA4, 0x03DBAC);                                     // 03DBA4 BCS.S: the table is full
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                  // 03DBA6 MOVE.L A6,(A0)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 4);                                 // 03DBA8 CLR.L 4(A0)

    // ---- approach frame (A6 = part 0) ----
    RC_LABEL(0x03DBAC);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                           // 03DBAC MOVEA.L A6,A0: part 0
    count_less_one(7);                                                                   // 3DBAE-3DBB5
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 2)); movea_w(4, CPU.d[7]);                           // 03DBB6 MOVEA.W D7,A4: for the passes
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(5, RW(w_view_y_delta));                // 03DBB8 MOVE.W (w_view_y_delta).L,D5
    RC_LABEL(0x03DBBE);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                    // 03DBBE LEA 32(A6),A6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[5]);               // 03DBC2 SUB.W D5,8(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kTargetY, CPU.d[5]);         // 03DBC6 SUB.W D5,18(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), 0);              // 03DBCA BTST #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DBD0, 0x03DC44);                                     // 03DBD0 BNE.S: arrived
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kTarget));             // 03DBD2 MOVE.W 16(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kTargetY));            // 03DBD6 MOVE.W 18(A6),D3
    RC_JSR_L(0x03DBE0, rc_dir_to_point_64);                                              // 03DBDA JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAngle, CPU.d[1]);         // 03DBE0 MOVE.B D1,27(A6)
    RC_JSR_L(0x03DBEA, rc_obj_move);                                                     // 03DBE4 JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kTarget));             // 03DBEA MOVE.W 16(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kTargetY));            // 03DBEE MOVE.W 18(A6),D3
    RC_JSR_L(0x03DBF8, rc_dist_to_point);                                                // 03DBF2 JSR rc_dist_to_point
    // s: two for every threshold 32, 80, 128, ... that the distance reaches.
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                    // 03DBF8 MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kSnap);                                       // 03DBFA MOVEQ #32,D2
    RC_LABEL(0x03DBFC);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[2]);                              // 03DBFC CMP.W D2,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03DBFE, 0x03DC08);                                     // 03DBFE BCS.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                                          // 03DC00 ADDQ.W #2,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kSpeedBand);                                 // 03DC02 ADDI.W #48,D2
    RC_BRA_BACK(0x03DC06, 0x03DBFC);                                                     // 03DC06 BRA.S
    RC_LABEL(0x03DC08);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                                        // 03DC08 TST.W D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DC0A, 0x03DC20);                                     // 03DC0A BNE.S
    // Within 32: onto the target, and one part fewer on its way.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + kTarget); move_l_m(CPU.a[6] + kX, v);   // 03DC0C MOVE.L 16(A6),6(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);                // 03DC12 BSET #0,1(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kApproachCount, 1);               // 03DC18 SUBQ.W #1,2(A0)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03DC1C, 0x03DC4C);                                     // 03DC1C BCS.S: all arrived
    RC_BRA_FWD(0x03DC1E, 0x03DC44);                                                      // 03DC1E BRA.S
    RC_LABEL(0x03DC20);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[6] + kSpeedCap));             // 03DC20 CMP.W 20(A6),D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x03DC24, 0x03DC2C);                                     // 03DC24 BHI.S: over the cap
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[1]);         // 03DC26 MOVE.B D1,26(A6)
    RC_BRA_FWD(0x03DC2A, 0x03DC44);                                                      // 03DC2A BRA.S
    // Over the cap: one step every fourth frame until the speed byte meets the cap's.
    RC_LABEL(0x03DC2C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                    // 03DC2C MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                    // 03DC2E AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03DC34, 0x03DC44);                                     // 03DC34 BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));              // 03DC36 MOVE.B 26(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kSpeedCap + 1));         // 03DC3A CMP.B 21(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03DC3E, 0x03DC44);                                     // 03DC3E BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);                       // 03DC40 ADDQ.B #1,26(A6)
    RC_LABEL(0x03DC44);
    RC_DBRA(7, 0x03DC44, 0x03DBBE);                                                      // 03DC44 DBRA D7
    RC_BRA_BACK(0x03DC48, 0x03DA6C);                                                     // 03DC48 BRA.W: the passes
    // All arrived: the second approach under a fade, or the end.
    RC_LABEL(0x03DC4C);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(6, CPU.a[0]);                           // 03DC4C MOVEA.L A0,A6
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); taken = bset_b_m(CPU.a[6] + kStage, 4);        // 03DC4E BSET #4,31(A6)
    RC_BCC_FWD(taken, 0x03DC54, 0x03DCA8);                                               // 03DC54 BNE.S: the end
    retarget_parts(kCapSecond, G_SPEEDS_SECOND, false);                                  // 3DC56-3DC91
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStage, 3);                // 03DC92 BSET #3,31(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_APPROACH_FADE);                                 // 03DC98 LEA (G_APPROACH_FADE).L,A0
    RC_JSR_L(0x03DCA4, rc_fade_start_04);                                                // 03DC9E JSR rc_fade_start_04
    RC_BRA_BACK(0x03DCA4, 0x03DBAC);                                                     // 03DCA4 BRA.W: the approach again
    // The end: the fighting layout, the sprite code kept; the body in this frame.
    RC_LABEL(0x03DCA8);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[5] + kCode); move_w_m(rc_predec(7, 2), v);   // 03DCA8 MOVE.W 44(A5),-(A7)
    RC_BSR(0x03DCB0, rc_large_g_init);                                                         // 03DCAC BSR.W rc_large_g_init
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(CPU.a[7]); CPU.a[7] += 2; move_w_m(CPU.a[5] + kCode, v);   // 3DCB0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kStage, 7);                // 03DCB4 BSET #7,31(A6)
    RC_BRA_TAIL_BACK(0x03DCBA, 0x03AF0E, rc_large_g_main);                                     // 03DCBA BRA.W rc_large_g_main
}

}  // namespace

// Init: the fighting layout from the template, the spawn list behind it, event bits 0
// and 2, the task's fields, a blank text layer, the eleven hittable parts made active
// and part 0 at its start with its position history. A task with fewer than 28 cells
// ends at once: the routines address parts 0-27 whatever the count says.
RC_ROUTINE(0x03AE0A, rc_large_g_init) {
    if (vxm_part_cells_short(kHighestPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                           // 03AE0A MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, G_TEMPLATE);                                      // 03AE0C LEA (G_TEMPLATE).L,A0
    RC_JSR_L(0x03AE18, rc_part_setup);                                                   // 03AE12 JSR rc_part_setup
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);     // 03AE18 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                   // 03AE1C BSET #0,(w_event_flags).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                   // 03AE24 BSET #2,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kVitality, kStartVitality);   // 3AE2C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kClock);                            // 03AE34 CLR.W 26(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEndCountdown, kStartCountdown);   // 3AE38
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFirstRun);                         // 03AE3E CLR.W 30(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kWiden, kStartTarget);    // 03AE42 MOVE.L #$3C002800,32(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kHold);                             // 03AE4A CLR.W 36(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWaypoint);                         // 03AE4E CLR.W 40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCap, kStartCap);         // 03AE52 MOVE.W #8,42(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCode, kStartCode);       // 03AE58 MOVE.W #$6ECF,44(A5)
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + kPattern);                          // 03AE5E CLR.L 46(A5)
    RC_JSR_L(0x03AE68, rc_text_layer_fill_40x30);                                        // 03AE62 JSR rc_text_layer_fill_40x30
    RC_CYC(VXM_T_MOVEQ); moveq(0, -128);                                                 // 03AE68 MOVEQ #-128,D0
    for (uint32_t k : kHittableParts) {                                                  // 3AE6A-3AE95
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 32 * k, CPU.d[0]);     // MOVE.B D0,32k(A6)
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kX, kStartPosition);      // 03AE96 MOVE.L #$38001E00,6(A6)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_view_y));                      // 03AE9E MOVE.W (w_view_y).L,D7
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kY, CPU.d[7]);               // 03AEA4 SUB.W D7,8(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kX));                  // 03AEA8 MOVE.L 6(A6),D0
    for (uint32_t k : kHistoryParts)                                                     // 3AEAC-3AEF3
        for (uint32_t f : kHistory) {
            RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 32 * k + f, CPU.d[0]);   // MOVE.L D0,d16(A6)
        }
    RC_RTS();                                                                            // 03AEF4 RTS
}

// Main: the arrival until part 0 +31 bit 7 is set, then the body.
RC_ROUTINE(0x03AF0E, rc_large_g_main) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kStage));                          // 03AF0E TST.B 31(A6)
    RC_BCCW_BODY(vxm_cond(CC_PL), 0x03AF12, 0x03D7A0, arrival);                          // 03AF12 BPL.W: the arrival
    RC_TAIL_CALL(vxm_large_g_body);                                                      // 3AF16: the body
}
