// Large object E's pattern run: the core salvo's four aimed fans (patterns 0 to 3, each
// falling into the next, so that an entry at pattern k fires k to 3), the cycle's
// bookkeeping and then the frame tail. The run shares its registers: A4 = the head,
// A5 = the task, A6 = part 12, D2 = the muzzle, D3 = 0, D4 = the aim c; every bullet's
// speed and type long has the long w_large_word0 added (P: 0, or 12 in its high word).
//
// Layout (no listing): the four entries 0x035032-0x03503E are the branch table the core
// salvo jumps into; each behaves as the pattern it names. The patterns' plain
// instructions leave gaps before 0x035084, 0x0350CA and 0x035110; the bookkeeping ends
// at the frame tail, 0x03523C.
#include "s37_large_e.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_e;

namespace {

constexpr uint32_t kFan0 = 0xFFFF0021, kFan1 = 0xFFF70021, kFan2 = 0xFFFF0021;   // speed -1, -9, -1; type 0x21
constexpr uint32_t kSpeedStep = 0x00010000, kTypeFlip = 6;
constexpr uint32_t kCycleTop = 12, kPodStep = 64, kPodDelay = 0xC0, kPod16Later = 96;

// Patterns 0-2 are fans of eight steps: left (D5) and right (D6), then both directions
// moved by 2, the speed one up or down and the type flipped between 0x21 and 0x27.

void pattern1(RC_TAIL_SCOPE);
void pattern2(RC_TAIL_SCOPE);
void pattern3(RC_TAIL_SCOPE);

// Pattern 0: a chevron, the inner bullets the fastest (3 to 17 steps either side of c).
void pattern0(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFan0);                                     // 035042 MOVE.L #$FFFF0021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 4)); add_l(0, RL(w_large_word0));                           // 035048 ADD.L (w_large_word0).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);                                   // 03504E MOVE.W D4,D5
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 3);                                                 // 035050 SUBQ.W #3,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);                                   // 035052 MOVE.W D4,D6
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, 3);                                                 // 035054 ADDQ.W #3,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                           // 035056 MOVEQ #7,D7
    RC_LABEL(0x035058);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);                                   // 035058 MOVE.W D5,D1
    RC_JSR_L(0x035060, rc_bullet_fire_fine);                                                    // 03505A JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                                   // 035060 MOVE.W D6,D1
    RC_JSR_L(0x035068, rc_bullet_fire_fine);                                                    // 035062 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 2);                                                 // 035068 SUBQ.W #2,D5
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, 2);                                                 // 03506A ADDQ.W #2,D6
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kSpeedStep);                                        // 03506C SUBI.L #$10000,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(0, kTypeFlip);                                         // 035072 EORI.W #6,D0
    RC_DBRA(7, 0x035076, 0x035058);                                                             // 035076 DBRA D7,fan0
    RC_TAIL_CALL(pattern1);
}

// Pattern 1: 30 down to 16 steps either side, the inner bullets the fastest.
void pattern1(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFan1);                                     // 035084 MOVE.L #$FFF70021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 4)); add_l(0, RL(w_large_word0));                           // 03508A ADD.L (w_large_word0).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);                                   // 035090 MOVE.W D4,D5
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(5, 30);                                                // 035092 SUBI.W #30,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);                                   // 035096 MOVE.W D4,D6
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 30);                                                // 035098 ADDI.W #30,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                           // 03509C MOVEQ #7,D7
    RC_LABEL(0x03509E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);                                   // 03509E MOVE.W D5,D1
    RC_JSR_L(0x0350A6, rc_bullet_fire_fine);                                                    // 0350A0 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                                   // 0350A6 MOVE.W D6,D1
    RC_JSR_L(0x0350AE, rc_bullet_fire_fine);                                                    // 0350A8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(5, 2);                                                 // 0350AE ADDQ.W #2,D5
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 2);                                                 // 0350B0 SUBQ.W #2,D6
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kSpeedStep);                                        // 0350B2 ADDI.L #$10000,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(0, kTypeFlip);                                         // 0350B8 EORI.W #6,D0
    RC_DBRA(7, 0x0350BC, 0x03509E);                                                             // 0350BC DBRA D7,fan1
    RC_TAIL_CALL(pattern2);
}

// Pattern 2: 30 to 44 steps either side, the inner bullets the fastest.
void pattern2(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFan2);                                     // 0350CA MOVE.L #$FFFF0021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 4)); add_l(0, RL(w_large_word0));                           // 0350D0 ADD.L (w_large_word0).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[4]);                                   // 0350D6 MOVE.W D4,D5
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(5, 30);                                                // 0350D8 SUBI.W #30,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[4]);                                   // 0350DC MOVE.W D4,D6
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 30);                                                // 0350DE ADDI.W #30,D6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                           // 0350E2 MOVEQ #7,D7
    RC_LABEL(0x0350E4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[5]);                                   // 0350E4 MOVE.W D5,D1
    RC_JSR_L(0x0350EC, rc_bullet_fire_fine);                                                    // 0350E6 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);                                   // 0350EC MOVE.W D6,D1
    RC_JSR_L(0x0350F4, rc_bullet_fire_fine);                                                    // 0350EE JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 2);                                                 // 0350F4 SUBQ.W #2,D5
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, 2);                                                 // 0350F6 ADDQ.W #2,D6
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kSpeedStep);                                        // 0350F8 SUBI.L #$10000,D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(0, kTypeFlip);                                         // 0350FE EORI.W #6,D0
    RC_DBRA(7, 0x035102, 0x0350E4);                                                             // 035102 DBRA D7,fan2
    RC_TAIL_CALL(pattern3);
}

// Pattern 3: a wedge on the aim line, its centre the fastest; with P the two outermost
// pairs too. The type-0x27 speeds take P only when it is not 0, which gives the same. Then
// the bookkeeping: the next salvo starts one pattern earlier; after pattern 0's salvo the
// cycle ends: the countdown from its reload, one choice less, and the intact pods 16 and
// 17 armed, whose attack replaces the core's (both lost: the arm's).
void pattern3(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(7, RL(w_large_word0));                        // 035110 MOVE.L (w_large_word0).L,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035116, 0x035150);                                            // 035116 BEQ.S wedge
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF40027);                                // 035118 MOVE.L #$FFF40027,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 03511E ADD.L D7,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035120 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 6);                                                 // 035122 ADDQ.W #6,D1
    RC_JSR_L(0x03512A, rc_bullet_fire_fine);                                                    // 035124 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 03512A MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 6);                                                 // 03512C SUBQ.W #6,D1
    RC_JSR_L(0x035134, rc_bullet_fire_fine);                                                    // 03512E JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF40021);                                // 035134 MOVE.L #$FFF40021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 03513A ADD.L D7,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 03513C MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 5);                                                 // 03513E ADDQ.W #5,D1
    RC_JSR_L(0x035146, rc_bullet_fire_fine);                                                    // 035140 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035146 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 5);                                                 // 035148 SUBQ.W #5,D1
    RC_JSR_L(0x035150, rc_bullet_fire_fine);                                                    // 03514A JSR rc_bullet_fire_fine
    RC_LABEL(0x035150);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF60027);                                // 035150 MOVE.L #$FFF60027,D0
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[7]);                                               // 035156 TST.L D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035158, 0x03515C);                                            // 035158 BEQ.S sum1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 03515A ADD.L D7,D0
    RC_LABEL(0x03515C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 03515C MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 4);                                                 // 03515E ADDQ.W #4,D1
    RC_JSR_L(0x035166, rc_bullet_fire_fine);                                                    // 035160 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035166 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 4);                                                 // 035168 SUBQ.W #4,D1
    RC_JSR_L(0x035170, rc_bullet_fire_fine);                                                    // 03516A JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70021);                                // 035170 MOVE.L #$FFF70021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 035176 ADD.L D7,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035178 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 3);                                                 // 03517A ADDQ.W #3,D1
    RC_JSR_L(0x035182, rc_bullet_fire_fine);                                                    // 03517C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035182 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 3);                                                 // 035184 SUBQ.W #3,D1
    RC_JSR_L(0x03518C, rc_bullet_fire_fine);                                                    // 035186 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF80027);                                // 03518C MOVE.L #$FFF80027,D0
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[7]);                                               // 035192 TST.L D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x035194, 0x035198);                                            // 035194 BEQ.S sum2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 035196 ADD.L D7,D0
    RC_LABEL(0x035198);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 035198 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);                                                 // 03519A ADDQ.W #2,D1
    RC_JSR_L(0x0351A2, rc_bullet_fire_fine);                                                    // 03519C JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0351A2 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 2);                                                 // 0351A4 SUBQ.W #2,D1
    RC_JSR_L(0x0351AC, rc_bullet_fire_fine);                                                    // 0351A6 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF90021);                                // 0351AC MOVE.L #$FFF90021,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 0351B2 ADD.L D7,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0351B4 MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 1);                                                 // 0351B6 ADDQ.W #1,D1
    RC_JSR_L(0x0351BE, rc_bullet_fire_fine);                                                    // 0351B8 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0351BE MOVE.W D4,D1
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);                                                 // 0351C0 SUBQ.W #1,D1
    RC_JSR_L(0x0351C8, rc_bullet_fire_fine);                                                    // 0351C2 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0027);                                // 0351C8 MOVE.L #$FFFA0027,D0
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[7]);                                               // 0351CE TST.L D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0351D0, 0x0351D4);                                            // 0351D0 BEQ.S sum3
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[7]);                                      // 0351D2 ADD.L D7,D0
    RC_LABEL(0x0351D4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                   // 0351D4 MOVE.W D4,D1
    RC_JSR_L(0x0351DC, rc_bullet_fire_fine);                                                    // 0351D6 JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPattern, 4);                            // 0351DC SUBQ.W #4,412(A4)
    RC_BCC_BODY(vxm_cond(CC_CC), 0x0351E0, 0x03523C, vxm_e_frame_tail);                         // 0351E0 BCC.S tail
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kPattern, kCycleTop);            // 0351E2 MOVE.W #12,412(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                      // 0351E8 MOVE.B 53(A5),52(A5)
    { const uint32_t v = RB(CPU.a[5] + kCoreReload); move_b_m(CPU.a[5] + kCoreCountdown, v); }
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kChoices));                               // 0351EE TST.W 496(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0351F2, 0x0351F8);                                            // 0351F2 BEQ.S counted
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kChoices, 1);                            // 0351F4 SUBQ.W #1,496(A4)
    RC_LABEL(0x0351F8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kPodsLost, 2);                   // 0351F8 MOVE.W #2,4(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                                           // 0351FE MOVEQ #1,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPodStep);                                                    // 035200 MOVEQ #64,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kPodDelay);                                 // 035202 MOVE.W #$C0,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kPodDelay);                                 // 035206 MOVE.W #$C0,D3
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod16 + 1), 7);                 // 03520A BTST #7,513(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035210, 0x035222);                                            // 035210 BNE.S arm17
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPodsLost, 1);                           // 035212 SUBQ.W #1,4(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kStep16, CPU.d[0]);               // 035216 MOVE.W D0,434(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay16, kPodDelay + kPod16Later); // 03521A MOVE.W #$120,432(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                           // 035220 MOVEQ #0,D1
    RC_LABEL(0x035222);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPod17 + 1), 7);                 // 035222 BTST #7,545(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x035228, 0x035238);                                            // 035228 BNE.S state
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPodsLost, 1);                           // 03522A SUBQ.W #1,4(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kDelay17, CPU.d[3]);              // 03522E MOVE.W D3,436(A4)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kStep17, CPU.d[0]);               // 035232 MOVE.W D0,438(A4)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                           // 035236 MOVEQ #0,D1
    RC_LABEL(0x035238);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kState, CPU.d[1]);                // 035238 MOVE.W D1,50(A5)
    RC_TAIL_CALL(vxm_e_frame_tail);
}

}  // namespace

// The branch table that the core salvo jumps into: each BRA.W entry runs its pattern.
RC_ROUTINE(0x035032, rc_large_e_salvo_branch_0) { RC_BRA_TAIL(rc_large_e_salvo_pattern_0); }
RC_ROUTINE(0x035036, rc_large_e_salvo_branch_1) { RC_BRA_TAIL(rc_large_e_salvo_pattern_1); }
RC_ROUTINE(0x03503A, rc_large_e_salvo_branch_2) { RC_BRA_TAIL(rc_large_e_salvo_pattern_2); }
RC_ROUTINE(0x03503E, rc_large_e_salvo_branch_3) { RC_BRA_TAIL(rc_large_e_salvo_pattern_3); }
// The patterns' entries: each fires its pattern and those after it.
RC_ROUTINE(0x035042, rc_large_e_salvo_pattern_0) { RC_TAIL_CALL(pattern0); }
RC_ROUTINE(0x035084, rc_large_e_salvo_pattern_1) { RC_TAIL_CALL(pattern1); }
RC_ROUTINE(0x0350CA, rc_large_e_salvo_pattern_2) { RC_TAIL_CALL(pattern2); }
RC_ROUTINE(0x035110, rc_large_e_salvo_pattern_3) { RC_TAIL_CALL(pattern3); }
