// The auxiliary multi-part object's turret phase: its first call switches on the two
// turret parts (17, 18) with their burst values and gives them sixteen volleys between
// them in part 0's +24; the call that finds that count exactly 0 ends the phase with
// the pause 304 - 4 x w_level and switches them off.
//
// Layout (no listing): one run from the entry to its RTS at 0x0206BE, before the turret
// step at 0x0206C6. The two turrets' first words are written as one long each.
#include "s29_aux_object_phases.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPart = 32;
constexpr uint32_t kGun = 16 * kPart, kFirstTurret = 17 * kPart, kSecondTurret = 18 * kPart;
// Part 0 (A6).
constexpr uint32_t kVolleysLeft = 24, kPause = 28;
// The parts' byte +1; the turrets' fields.
constexpr uint32_t kFlags = 1, kStarted = 7, kOn = 0, kArmed = 1;
constexpr uint32_t kWaitAndBurst = 16, kSpeeds = 20, kSpeed = 26, kAims = 28;
constexpr uint32_t kWaitAndBurstLoad = 0x00010A0A, kSpeedsLoad = 0x0305, kAimsLoad = 0x2020;
constexpr uint32_t kVolleys = 16, kPauseBase = 304;

// MOVE.L #$00010A0A,16(An) ; MOVE.W #$0305,20(An) ; MOVE.W #$2020,28(An)
void load_turret(uint32_t part) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(part + kWaitAndBurst, kWaitAndBurstLoad);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part + kSpeeds, kSpeedsLoad);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part + kAims, kAimsLoad);
}

}  // namespace

// A5 = the TaskRecord, A6 = part 0.
//   LEA 512(A6),A0 ; BSET #7,1(A0) ; BNE.S run ; LEA 544(A6),A1 ; LEA 576(A6),A0 ;
//   BSET #0,1(A1) ; BSET #0,1(A0) ; BCLR #1,1(A1) ; BCLR #1,1(A0) ; (load A1) ;
//   (load A0) ; MOVE.B 20(A1),26(A1) ; MOVE.B 20(A0),26(A0) ; MOVE.W #16,24(A6) ;
//   run: TST.W 24(A6) ; BNE.S out ; CLR.B 513(A6) ; MOVE.W (w_level).L,D0 ;
//   LSL.W #2,D0 ; NEG.W D0 ; ADDI.W #304,D0 ; MOVE.W D0,28(A6) ; BCLR #0,545(A6) ;
//   BCLR #0,577(A6) ; out: RTS                                                (20630-206C0)
RC_ROUTINE(0x020630, rc_aux_turret_phase) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kGun);                                    // 20630
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kFlags, kStarted);           // 20634
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02063A, 0x020696);                                       // 2063A
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kFirstTurret);                            // 2063C
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + kSecondTurret);                           // 20640
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[1] + kFlags, kOn);                // 20644
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[0] + kFlags, kOn);                // 2064A
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[1] + kFlags, kArmed);             // 20650
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[0] + kFlags, kArmed);             // 20656
    load_turret(CPU.a[1]);                                                                 // 2065C
    load_turret(CPU.a[0]);                                                                 // 20670
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + kSpeed, RB(CPU.a[1] + kSpeeds));   // 20684
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + kSpeed, RB(CPU.a[0] + kSpeeds));   // 2068A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kVolleysLeft, kVolleys);    // 20690
    RC_LABEL(0x020696);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kVolleysLeft));                      // 20696
    RC_BCC_RTS(vxm_cond(CC_NE), 0x02069A, 0x0206BE);                                       // 2069A
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kGun + kFlags);                       // 2069C
    aux_phase_pause(kPause, kPauseBase, true);                                             // 206A0-206B1
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFirstTurret + kFlags, kOn);    // 206B2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kSecondTurret + kFlags, kOn);   // 206B8
    RC_RTS();                                                                              // 206BE
}
