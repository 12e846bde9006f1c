// The auxiliary multi-part object's phase of parts 2 and 3: its first call starts an
// attack run of the body (run flag, speed and limit 26, or 64 with bullet set B) and
// sets the two jab triggers held in parts 10 and 11, one at 0 and the other at 0x2800
// (0x2200 with set B), which one by a random byte's bit 7. While the body is near its
// target the chase offset grows by 4 a call, the run's end ends the phase with the pause
// 128 - 2 x w_level, and until bit 3 of the legs each trigger counts down and, run out,
// starts its part's jab once that part is idle.
//
// Before the triggers each call compares the present players' y with part 0's y band
// (at most y - 0x1200, or above y + 0x1200, 16-bit unsigned) and leaves the comparison
// at the first player outside it; every way leads to the triggers.
//
// Layout (no listing): one run from the entry to its last RTS at 0x0205C8. The library
// lies more than 32 KB away.
#include "s29_aux_object_phases.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPart = 32;
constexpr uint32_t kGun = 16 * kPart;
// Part 0 (A6).
constexpr uint32_t kY = 8, kChase = 24, kSpeed = 26, kPause = 28, kLegs = 31, kNear = 6, kEnding = 3;
// The TaskRecord.
constexpr uint32_t kLimit = 42, kRun = 44;
// Parts 2, 3 (jabs) and 10, 11 (their triggers).
constexpr uint32_t kFlags = 1, kStarted = 7, kJabOffset = 18, kTrigger = 28, kTriggerReload = 29;
constexpr uint32_t kFirstJab = 2 * kPart, kSecondJab = 3 * kPart;
constexpr uint32_t kFirstTrigger = 10 * kPart, kSecondTrigger = 11 * kPart;
constexpr uint32_t kTriggerA = 0x2800, kTriggerB = 0x2200, kSpeedA = 26, kSpeedB = 64;
constexpr uint32_t kBand = 0x1200, kPlayerBytes = 64, kPauseBase = 128;

// The trigger at A0 for the jab part at A1: SUBQ.B #1,28(A0) ; BCC.S on ; CLR.B 28(A0) ;
// TST.B 1(A1) ; BNE.S on ; BSET #0,1(A1) ; MOVE.B 29(A0),28(A0) ; on:
void trigger() {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kTrigger, 1);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return;
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + kTrigger);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[1] + kFlags));
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return;
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[1] + kFlags, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + kTrigger, RB(CPU.a[0] + kTriggerReload));
}
// LEA t(A6),A0 ; LEA j(A6),A1
void trigger_pair(uint32_t trig, uint32_t jab) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + trig);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + jab);
}

}  // namespace

// A5 = the TaskRecord, A6 = part 0.
//   LEA 512(A6),A0 ; BSET #7,1(A0) ; BNE.W run ; MOVEQ #0,D1 ; MOVE.W #$2800,D2 ;
//   TST.W (w_bullet_set).L ; BEQ.S r1 ; MOVE.W #$2200,D2 ; r1: JSR (rc_random_byte).L ;
//   TST.B D0 ; BPL.S r2 ; EXG D1,D2 ; r2: MOVE.W D1,348(A6) ; MOVE.W D2,380(A6) ;
//   CLR.B 65(A6) ; CLR.B 97(A6) ; CLR.W 82(A6) ; CLR.W 114(A6) ; MOVE.W #26,42(A5) ;
//   MOVE.B #26,26(A6) ; CLR.B 31(A6) ; MOVE.W #1,44(A5) ; CLR.W 24(A6) ;
//   TST.W (w_bullet_set).L ; BEQ.S run ; MOVE.W #64,42(A5) ; MOVE.B #64,26(A6) ;
//   run: BTST #6,31(A6) ; BEQ.S out ; ADDQ.W #4,24(A6) ; TST.W 44(A5) ; BNE.S go ;
//   MOVE.W (w_level).L,D0 ; ADD.W D0,D0 ; NEG.W D0 ; ADDI.W #128,D0 ; MOVE.W D0,28(A6) ;
//   CLR.B 513(A6) ; RTS ; go: BTST #3,31(A6) ; BNE.S out ; MOVE.W 8(A6),D2 ;
//   SUBI.W #$1200,D2 ; MOVE.W 8(A6),D3 ; ADDI.W #$1200,D3 ; LEA (w_player1).L,A0 ;
//   MOVEQ #1,D7 ; lp: TST.W (A0) ; BPL.S nx ; MOVE.W 8(A0),D1 ; CMP.W D2,D1 ; BLS.S trg ;
//   CMP.W D3,D1 ; BHI.S trg ; nx: LEA 64(A0),A0 ; DBRA D7,lp ;
//   trg: TST.W (w_motion_freeze).L ; BNE.S out ; LEA 320(A6),A0 ; LEA 64(A6),A1 ;
//   (trigger) ; LEA 352(A6),A0 ; LEA 96(A6),A1 ; (trigger) ; out: RTS        (204A4-205CA)
RC_ROUTINE(0x0204A4, rc_aux_jab_phase) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kGun);                                    // 204A4
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kFlags, kStarted);           // 204A8
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0204AE, 0x020516);                                      // 204AE
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                      // 204B2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kTriggerA);                            // 204B4
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                // 204B8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0204BE, 0x0204C4);                                       // 204BE
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kTriggerB);                            // 204C0
    RC_LABEL(0x0204C4);
    RC_JSR_L(0x0204CA, rc_random_byte);                                                    // 204C4
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                          // 204CA
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0204CC, 0x0204D0);                                       // 204CC
    RC_CYC(VXM_T_EXG); exg(CPU.d[1], CPU.d[2]);                                            // 204CE
    RC_LABEL(0x0204D0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kFirstTrigger + kTrigger, CPU.d[1]);    // 204D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kSecondTrigger + kTrigger, CPU.d[2]);   // 204D4
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFirstJab + kFlags);                  // 204D8
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSecondJab + kFlags);                 // 204DC
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kFirstJab + kJabOffset);              // 204E0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kSecondJab + kJabOffset);             // 204E4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, kSpeedA);           // 204E8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kSpeedA);           // 204EE
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kLegs);                               // 204F4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRun, 1);                   // 204F8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kChase);                              // 204FE
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                // 20502
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020508, 0x020516);                                       // 20508
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLimit, kSpeedB);           // 2050A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kSpeedB);           // 20510
    RC_LABEL(0x020516);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kLegs), kNear);             // 20516
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x02051C, 0x0205C8);                                       // 2051C
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kChase, 4);                         // 2051E
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRun));                              // 20522
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020526, 0x020540);                                       // 20526
    // The run is over: the end of the phase.
    aux_phase_pause(kPause, kPauseBase, false);                                            // 20528-20539
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kGun + kFlags);                       // 2053A
    RC_RTS();                                                                              // 2053E
    RC_LABEL(0x020540);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kLegs), kEnding);           // 20540
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020546, 0x0205C8);                                       // 20546
    // The players against the band around part 0's y.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kY));                    // 20548
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kBand);                                        // 2054C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kY));                    // 20550
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kBand);                                        // 20554
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                                         // 20558
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                      // 2055E
    RC_LABEL(0x020560);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                     // 20560
    RC_BCC_FWD(vxm_cond(CC_PL), 0x020562, 0x020570);                                       // 20562
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[0] + kY));                    // 20564
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[2]);                                // 20568
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02056A, 0x020578);                                       // 2056A
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[3]);                                // 2056C
    RC_BCC_FWD(vxm_cond(CC_HI), 0x02056E, 0x020578);                                       // 2056E
    RC_LABEL(0x020570);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kPlayerBytes);                            // 20570
    RC_DBRA(7, 0x020574, 0x020560);                                                        // 20574
    // The triggers, unless motion is frozen.
    RC_LABEL(0x020578);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                             // 20578
    RC_BCC_RTS(vxm_cond(CC_NE), 0x02057E, 0x0205C8);                                       // 2057E
    trigger_pair(kFirstTrigger, kFirstJab);                                                // 20580
    trigger();                                                                             // 20588-205A3
    trigger_pair(kSecondTrigger, kSecondJab);                                              // 205A4
    trigger();                                                                             // 205AC-205C7
    RC_RTS();                                                                              // 205C8
}
