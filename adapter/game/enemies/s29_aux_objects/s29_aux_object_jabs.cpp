// The jab cycle of the auxiliary multi-part object's parts 2 and 3: pushed out along x
// from where the update places them, held out, pulled back once the spark-gathering
// child (kind 0x50, bound to part 12 or 13) orders it, and kept between part 0's x - 512
// and x + 448. With bullet set A each cycle starts such a child; with set B the part
// fires a fan of 72 bullets and starts the child at the first cycle and at each order,
// and the cycles restart by themselves.
//
// Layout (no listing): the library lies more than 32 KB away (JSR/JMP (xxx).L); the fan
// is within BSR.W reach.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPart0 = 6;                    // TaskRecord long +6
constexpr uint32_t kFlags = 1, kPosition = 6, kX = 6, kOffset = 16, kStarts = 18;
constexpr uint32_t kLegFlags = 31;                // part 0's byte +31 (bit 3: near the run's end)
constexpr uint32_t kChildPart = 320;              // part 12 or 13, ten places on
constexpr uint32_t kSecondPart = 64;              // part 2 from part 0
constexpr uint32_t kCountdown10 = 320 + 28, kCountdown11 = 352 + 28;
constexpr uint32_t kChildKind = 0x50000000;
constexpr uint32_t kOutLimit = 448, kHeld = 320, kBackLimit = 0xFE00;   // -512
constexpr uint32_t kFanBullet = 0x000C0007, kFanEnd = 0xFFFA0007;

// The child of kind 0x50 in group 7, bound to the part ten places on (D0 := 7, D3 set;
// D1 and D2 as they stand).
//   LEA 320(A6),A1 ; MOVE.L A1,(w_spawn_params).L ; MOVEQ #7,D0 ; MOVE.L #$50000000,D3
void child_block() {
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kChildPart);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.a[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kChildKind);
}

// ADDI.W #32,16(A6) ; CMPI.W #448,16(A6): the push outward and its test (carry: below).
void push_out() {
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kOffset, 32);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kOffset), kOutLimit);
}
// BSET #1,1(A6) ; MOVE.W #320,16(A6): out, held at 320.
void hold_out() {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kOffset, kHeld);
}
// BTST #n,1(A6)
bool flag(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[6] + kFlags), bit);
}
// ADDQ.W #1,18(A6) ; CMPI.W #1,18(A6): the cycle-start counter; Z on its first raise.
void count_start() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kStarts, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kStarts), 1);
}
// MOVEA.L 6(A5),A0 ; BTST #3,31(A0): part 0 near the end of its attack run.
bool near_run_end() {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    return btst_b(RB(CPU.a[0] + kLegFlags), 3);
}

}  // namespace

// One frame of the jab of part 2 or 3 (A6), then its placement: x between part 0's
// x - 512 and x + 448, else x + the offset; under a freeze the side countdowns (part 10's
// and part 11's +28) are set to 0 and 0x2800 (0x2200 with set B).
//   BTST #0,1(A6) ; BEQ.W place ; TST.W (w_bullet_set).L ; BNE.W setb ;
//   BTST #4,1(A6) ; BEQ.S out ; BTST #5,1(A6) ; BNE.S back ; SUBI.W #256,16(A6) ;
//   CMPI.W #-512,16(A6) ; BGT.W place ; MOVE.W #-512,16(A6) ; BSET #5,1(A6) ;
//   back: ADDI.W #64,16(A6) ; BMI.W place ; CLR.L 16(A6) ; CLR.B 1(A6) ; BRA.W place ;
//   out: BTST #1,1(A6) ; BNE.W place ; ADDQ.W #1,18(A6) ; CMPI.W #1,18(A6) ; BNE.S push ;
//   (child) ; JSR (rc_task_start_with_block).L ; push: ADDI.W #32,16(A6) ;
//   CMPI.W #448,16(A6) ; BCS.W place ; BSET #1,1(A6) ; MOVE.W #320,16(A6) ; BRA.W place ;
//   setb: BTST #5,1(A6) ; BEQ.S order ; ADDI.W #64,16(A6) ; BMI.S place ; CLR.W 16(A6) ;
//   MOVE.W #1,18(A6) ; CLR.B 1(A6) ; TST.W (w_motion_freeze).L ; BNE.S place ;
//   MOVEA.L 6(A5),A0 ; BTST #3,31(A0) ; BNE.S place ; BSET #0,1(A6) ; BRA.S place ;
//   order: BTST #4,1(A6) ; BEQ.S three ; BSET #5,1(A6) ; MOVEA.L 6(A5),A0 ;
//   BTST #3,31(A0) ; BNE.S three ; BSR.W rc_aux_set_b_fan ;
//   three: BTST #1,1(A6) ; BNE.S place ; ADDQ.W #1,18(A6) ; CMPI.W #1,18(A6) ;
//   BNE.S pushb ; BSR.W rc_aux_set_b_fan ; pushb: ADDI.W #32,16(A6) ; CMPI.W #448,16(A6) ;
//   BCS.S place ; BSET #1,1(A6) ; MOVE.W #320,16(A6) ;
//   place: MOVEA.L 6(A5),A0 ; MOVE.W 6(A6),D0 ; SUB.W 6(A0),D0 ; ADD.W 16(A6),D0 ;
//   CMPI.W #448,D0 ; BLT.S low ; MOVE.W 6(A0),D0 ; ADDI.W #448,D0 ; MOVE.W D0,6(A6) ; RTS ;
//   low: CMPI.W #-512,D0 ; BGT.S in ; MOVE.W 6(A0),D0 ; SUBI.W #512,D0 ;
//   MOVE.W D0,6(A6) ; RTS ; in: MOVE.W 16(A6),D0 ; ADD.W D0,6(A6) ;
//   TST.W (w_motion_freeze).L ; BEQ.S rts ; CLR.W 348(A0) ; MOVE.W #$2800,D0 ;
//   TST.W (w_bullet_set).L ; BEQ.S keep ; MOVE.W #$2200,D0 ; keep: MOVE.W D0,380(A0) ;
//   rts: RTS                                                                 (up to 1F63C)
RC_ROUTINE(0x01F4AC, rc_aux_jab) {
    const uint32_t offset = CPU.a[6] + kOffset;
    RC_BCCW_FWD(!flag(0), 0x01F4B2, 0x01F5DA);                                            // 1F4AC
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                               // 1F4B6
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01F4BC, 0x01F550);                                     // 1F4BC
    // Set A.
    RC_BCC_FWD(!flag(4), 0x01F4C6, 0x01F502);                                             // 1F4C0
    RC_BCC_FWD(flag(5), 0x01F4CE, 0x01F4EC);                                              // 1F4C8
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(offset, 256);                                 // 1F4D0
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(offset), kBackLimit);                        // 1F4D6
    RC_BCCW_FWD(vxm_cond(CC_GT), 0x01F4DC, 0x01F5DA);                                     // 1F4DC
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(offset, kBackLimit);                  // 1F4E0
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 5);                 // 1F4E6
    RC_LABEL(0x01F4EC);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(offset, 64);                                  // 1F4EC
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x01F4F2, 0x01F5DA);                                     // 1F4F2
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(offset);                                        // 1F4F6
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFlags);                             // 1F4FA
    RC_BRA_FWD(0x01F4FE, 0x01F5DA);                                                       // 1F4FE
    RC_LABEL(0x01F502);
    RC_BCCW_FWD(flag(1), 0x01F508, 0x01F5DA);                                             // 1F502
    count_start();                                                                        // 1F50C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F516, 0x01F530);                                      // 1F516
    child_block();                                                                        // 1F518
    RC_JSR_L(0x01F530, rc_task_start_with_block);                                         // 1F52A
    RC_LABEL(0x01F530);
    push_out();                                                                           // 1F530
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x01F53C, 0x01F5DA);                                     // 1F53C
    hold_out();                                                                           // 1F540
    RC_BRA_FWD(0x01F54C, 0x01F5DA);                                                       // 1F54C
    // Set B.
    RC_LABEL(0x01F550);
    RC_BCC_FWD(!flag(5), 0x01F556, 0x01F58A);                                             // 1F550
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(offset, 64);                                  // 1F558
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01F55E, 0x01F5DA);                                      // 1F55E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(offset);                                        // 1F560
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kStarts, 1);               // 1F564
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFlags);                             // 1F56A
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 1F56E
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F574, 0x01F5DA);                                      // 1F574
    RC_BCC_FWD(near_run_end(), 0x01F580, 0x01F5DA);                                       // 1F576
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 0);                 // 1F582
    RC_BRA_FWD(0x01F588, 0x01F5DA);                                                       // 1F588
    RC_LABEL(0x01F58A);
    RC_BCC_FWD(!flag(4), 0x01F590, 0x01F5A8);                                             // 1F58A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, 5);                 // 1F592
    RC_BCC_FWD(near_run_end(), 0x01F5A2, 0x01F5A8);                                       // 1F598
    RC_BSR(0x01F5A8, rc_aux_set_b_fan);                                                          // 1F5A4
    RC_LABEL(0x01F5A8);
    RC_BCC_FWD(flag(1), 0x01F5AE, 0x01F5DA);                                              // 1F5A8
    count_start();                                                                        // 1F5B0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F5BA, 0x01F5C0);                                      // 1F5BA
    RC_BSR(0x01F5C0, rc_aux_set_b_fan);                                                          // 1F5BC
    RC_LABEL(0x01F5C0);
    push_out();                                                                           // 1F5C0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01F5CC, 0x01F5DA);                                      // 1F5CC
    hold_out();                                                                           // 1F5CE
    RC_LABEL(0x01F5DA);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));              // 1F5DA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kX));                   // 1F5DE
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[0] + kX));                      // 1F5E2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(offset));                             // 1F5E6
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kOutLimit);                            // 1F5EA
    RC_BCC_FWD(vxm_cond(CC_LT), 0x01F5EE, 0x01F5FE);                                      // 1F5EE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kX));                   // 1F5F0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kOutLimit);                                   // 1F5F4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kX, CPU.d[0]);              // 1F5F8
    RC_RTS();                                                                             // 1F5FC
    RC_LABEL(0x01F5FE);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBackLimit);                           // 1F5FE
    RC_BCC_FWD(vxm_cond(CC_GT), 0x01F602, 0x01F612);                                      // 1F602
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[0] + kX));                   // 1F604
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 512);                                         // 1F608
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kX, CPU.d[0]);              // 1F60C
    RC_RTS();                                                                             // 1F610
    RC_LABEL(0x01F612);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(offset));                          // 1F612
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);                // 1F616
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 1F61A
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01F620, 0x01F63A);                                      // 1F620
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + kCountdown10);                       // 1F622
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2800);                              // 1F626
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                               // 1F62A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F630, 0x01F636);                                      // 1F630
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2200);                              // 1F632
    RC_LABEL(0x01F636);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kCountdown11, CPU.d[0]);    // 1F636
    RC_RTS();                                                                             // 1F63A
}

// The set-B fan of part 2 (directions 24, 22, ..., 2 and back) or part 3 (40, 42, ...,
// 62 and back): six sweeps of twelve bullets of type 7 from x - 0x2C0, the speed offset
// 3 lower each sweep from 12; then the child of kind 0x50 with D1 = the last direction
// and D2 = the fan's point.
//   MOVEA.L 6(A5),A0 ; LEA 64(A0),A0 ; MOVEQ #24,D1 ; MOVEQ #-2,D5 ; CMPA.L A0,A6 ;
//   BEQ.S aim ; MOVEQ #40,D1 ; MOVEQ #2,D5 ; aim: MOVE.L #$000C0007,D0 ;
//   MOVE.L 6(A6),D2 ; SUBI.L #$02C00000,D2 ; MOVEQ #0,D3 ; sweep: MOVEQ #11,D7 ;
//   shot: JSR (rc_bullet_fire_fast).L ; ADD.B D5,D1 ; DBRA D7,shot ;
//   SUBI.L #$30000,D0 ; NEG.B D5 ; ADD.B D5,D1 ; CMPI.L #$FFFA0007,D0 ; BNE.S sweep ;
//   (child) ; JMP (rc_task_start_with_block).L                              (up to 1F6E0)
RC_ROUTINE(0x01F680, rc_aux_set_b_fan) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPart0));              // 1F680
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kSecondPart);                            // 1F684
    RC_CYC(VXM_T_MOVEQ); moveq(1, 24);                                                    // 1F688
    RC_CYC(VXM_T_MOVEQ); moveq(5, -2);                                                    // 1F68A
    RC_CYC(vxm_t_cmpa(EA_AN, 4)); cmpa_l(6, CPU.a[0]);                                    // 1F68C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F68E, 0x01F694);                                      // 1F68E
    RC_CYC(VXM_T_MOVEQ); moveq(1, 40);                                                    // 1F690
    RC_CYC(VXM_T_MOVEQ); moveq(5, 2);                                                     // 1F692
    RC_LABEL(0x01F694);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanBullet);                          // 1F694
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));            // 1F69A
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x02C00000);                                  // 1F69E
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 1F6A4
    RC_LABEL(0x01F6A6);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 11);                                                    // 1F6A6
    RC_LABEL(0x01F6A8);
    RC_JSR_L(0x01F6AE, rc_bullet_fire_fast);                                              // 1F6A8
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                                // 1F6AE
    RC_DBRA(7, 0x01F6B0, 0x01F6A8);                                                       // 1F6B0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x00030000);                                  // 1F6B4
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(5);                                                // 1F6BA
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[5]);                                // 1F6BC
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[0], kFanEnd);                              // 1F6BE
    RC_BCC_BACK(vxm_cond(CC_NE), 0x01F6C4, 0x01F6A6);                                     // 1F6C4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 1F6C6
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kChildPart);                             // 1F6CC
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                   // 1F6D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 1F6D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kChildKind);                          // 1F6D4
    RC_JMP_TAIL(rc_task_start_with_block);                                                // 1F6DA
}
