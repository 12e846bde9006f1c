// Group 7's twin-turret craft with opening side pods: six parts on a path. The core
// (part 0) holds the hit points; the two pods beside it take hits that go to the core
// (their own hit points are set back to 0x7FFF on every hit frame) and slide outward
// and back during the pod sequence; part 3 is drawn only as the shadow; the two turrets
// turn toward the target player and fire four-shot volleys. A schedule of phase bits in
// ROM starts the pod sequence (open, pause, four two-shot volleys, close) and the turret
// burst (sixteen volleys, each slower than the one before), and repeats while the craft
// lives. Killed, it pays the chain award, throws ten fragments and its first four parts
// explode, each parked at its end until all four are; it ends then, or at once when it
// leaves the wide ground window.
//
// Layout (no listing): the init runs from 0x022740 to 0x0227BA, short of its part entries
// at 0x0227D6; the schedule at 0x02282E holds three entries before the update, which runs
// from 0x02283A to 0x022C80. Library calls are JSR (xxx).L. The schedule walk branches
// back through a check point, so a schedule without its end entry keeps frames going.
#include "s08_part_cells.h"
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kFlags = 1, kColour = 2, kAttrLow = 3, kCode = 4, kPosition = 6, kX = 6, kY = 8;
constexpr uint32_t kScrollIndex = 18, kHitPoints = 24, kDir = 27;
constexpr uint32_t kPart = 32;
constexpr uint32_t kLastPart = 5;
constexpr uint32_t kPod1 = kPart, kPod2 = 2 * kPart, kShadow = 3 * kPart, kTurret1 = 4 * kPart, kTurret2 = 5 * kPart;
// TaskRecord
constexpr uint32_t kStep = 22;          // word: the extra sprites' step 0-5
constexpr uint32_t kPod1Out = 24, kPod2Out = 26;   // words: the pods' outward offsets
constexpr uint32_t kPause = 28;         // word, then during the volleys: byte +28 volleys left, +29 spread
constexpr uint32_t kVolleys = 28, kSpread = 29;
constexpr uint32_t kBurstLeft = 30, kBurstSpeed = 32;   // words
constexpr uint32_t kEntry = 48, kClock = 50;       // words: schedule offset and frame counter
constexpr uint32_t kPhaseHigh = 52, kPhase = 53;   // the phase word's bytes
// Bits of the phase word's low byte (+53) and high byte (+52).
constexpr uint32_t kPods = 0, kBurst = 1;
constexpr uint32_t kOpening = 0, kPausing = 1, kFiring = 2, kClosing = 3;

constexpr uint16_t kPodsBack = 0x600, kPodsOut = 0xA00, kTurretsAhead = 0x600, kTurretsOut = 0x580;
constexpr uint8_t kNormal = 0x23, kFlash = 0x31;
constexpr uint16_t kPodFull = 0x7FFF, kPodsFull = 0xFFFE;
constexpr uint32_t kPoints = 0x66;       // BCD
constexpr uint32_t kFragments = 0x00090001;   // ten of type 1
constexpr uint32_t kCoreBlastShift = 0x01FFFC00;   // x - 0x200, y + 0x400 as one long
constexpr uint8_t kCoreBlast = 0x55, kPartBlast = 0x73;
constexpr uint16_t kBlastAhead = 0x200;
constexpr uint16_t kPodStep = 64, kPodOpen = 0x200;
constexpr uint32_t kUpperGun = 0x05FFF580;    // x - 0x600, y + 0xA80 as one long taken off
constexpr uint16_t kLowerGun = 0x1500;
constexpr uint16_t kTurretCodes = 0x828D;
constexpr uint16_t kStaged = 0x8000;

// The five colour bytes that flash together: parts 0, 1, 2, 4 and 5.
constexpr uint32_t kColoured[5] = {0, kPod1, kPod2, kTurret1, kTurret2};

// BTST #n,d(A5): a phase bit.
bool phase_bit(uint32_t field, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); return btst_b(RB(CPU.a[5] + field), bit);
}

// BCLR #from,52(A5) ; BSET #to,52(A5): the pods' next sub-phase.
void pods_to(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseHigh, from);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseHigh, to);
}

// ADDI.W / SUBI.W #64,24(A5) and 26(A5): both pods one step out or in (the flags of
// pod 2's).
void pods_move(bool out) {
    for (uint32_t field : {kPod1Out, kPod2Out}) {
        RC_CYC(vxm_t_addi(EA_D16, 2));
        if (out) addi_w_m(CPU.a[5] + field, kPodStep); else subi_w_m(CPU.a[5] + field, kPodStep);
    }
}

// ADDI.W / SUBI.W #n,d(A6): a part's word moved.
void nudge(uint32_t at, int32_t by) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (by >= 0) addi_w_m(CPU.a[6] + at, (uint32_t)by); else subi_w_m(CPU.a[6] + at, (uint32_t)-by);
}

// LEA 32(A6),A6 ; ADDI.W #$200,6(A6) ; MOVE.B #$73,1(A6) ; MOVE.W #4,18(A6): the next of
// parts 1-3 readied for its explosion, where it stands, a little further along x.
void next_part_blast() {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);
    nudge(kX, kBlastAhead);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kPartBlast);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
}

// LEA (table).L,A0 ; MOVE.L 6(A2),D2 ; ADD.L 0(A0,D4.W),D2: a turret's barrel, k in D4.
void barrel(uint32_t table) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, table);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[2] + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[4])));
}

// MOVE.W #attr,-14(A0) and MOVE.W D0,-12(A0): an extra sprite's attribute and code, in
// the staging entry just written.
void extra_attr(uint16_t attr) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 14, attr);
}
void extra_code() {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] - 12, CPU.d[0]);
}

// ADDI.W / SUBI.W #n,d(A0) ; MOVE.W #size,-6(A0) ; MOVE.L #offsets,-4(A0): its place, size
// and display offsets.
void extra_tail(uint32_t field, int32_t by, uint16_t size, uint32_t offsets) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (by >= 0) addi_w_m(CPU.a[0] - field, (uint32_t)by); else subi_w_m(CPU.a[0] - field, (uint32_t)-by);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 6, size);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - 4, offsets);
}

// Part 5 (32(A6)) into staging list B in line, as rc_staging_b_add_obj does; a full list
// takes nothing and keeps its pointer.
//   MOVEA.L (w_stage_ptr_b).L,A0 ; LEA 34(A6),A1 ; MOVE.W #$8000,(A0)+ ;
//   MOVE.L (A1)+,(A0)+ x 3 ; MOVE.W (A1)+,(A0)+ ; CLR.W (A0) ; MOVE.L A0,(w_stage_ptr_b).L
void second_turret_staged() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    const uint32_t entry = CPU.a[0];
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kPart + 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(entry, kStaged); else tst_w(kStaged);
    for (uint32_t i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        if (room) move_l_m(entry + 2 + 4 * i, v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    {
        const uint32_t v = RW(rc_postinc(1, 2));
        if (room) move_w_m(entry + 14, v); else tst_w(v);
    }
    if (room) adda_l(0, 16);
    RC_CYC(vxm_t_clr(EA_IND, 2));
    if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));
    if (room) move_l_m(w_stage_ptr_b, CPU.a[0]); else tst_l(CPU.a[0]);
}

}  // namespace

// Init: the core, both pods (the second flipped in y), the shadow carrier and both
// turrets from their entries; the counters; then the path start places all six.
//   LEA ($0227D6).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ; LEA ($0227F2).L,A0 ;
//   MOVEQ #1,D0 ; JSR ; MOVEQ #2,D0 ; JSR ; ADDQ.B #4,67(A6) ; LEA ($02280E).L,A0 ;
//   MOVEQ #3,D0 ; JSR ; LEA ($02281E).L,A0 ; MOVEQ #4,D0 ; JSR ; MOVEQ #5,D0 ; JSR ;
//   CLR.W 22(A5) ; CLR.W 24(A5) ; CLR.W 26(A5) ; CLR.W 28(A5) ; MOVE.W #16,30(A5) ;
//   MOVE.W #16,32(A5) ; CLR.W 48(A5) ; CLR.W 50(A5) ; CLR.W 52(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x022740, rc_pod_craft_init) {
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, POD_CRAFT_CORE_PART);                                  // 2740
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                         // 2746
    RC_JSR_L(0x02274E, rc_part_init_indexed);                                                 // 2748
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, POD_CRAFT_POD_PART);                                   // 274E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         // 2754
    RC_JSR_L(0x02275C, rc_part_init_indexed);                                                 // 2756
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                         // 275C
    RC_JSR_L(0x022764, rc_part_init_indexed);                                                 // 275E
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kPod2 + kAttrLow, 4);                  // 2764
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, POD_CRAFT_SHADOW_PART);                                // 2768
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                         // 276E
    RC_JSR_L(0x022776, rc_part_init_indexed);                                                 // 2770
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, POD_CRAFT_TURRET_PART);                                // 2776
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                         // 277C
    RC_JSR_L(0x022784, rc_part_init_indexed);                                                 // 277E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                                                         // 2784
    RC_JSR_L(0x02278C, rc_part_init_indexed);                                                 // 2786
    for (uint32_t field : {kStep, kPod1Out, kPod2Out, kPause}) {                              // 278C-2798
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + field);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstLeft, 16);               // 279C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstSpeed, 16);              // 27A2
    for (uint32_t field : {kEntry, kClock, kPhaseHigh}) {                                     // 27A8-27B0
        RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + field);
    }
    RC_JMP_TAIL(rc_motion_path_start);                                                        // 27B4, up to 27BA
}

// Update. Destroyed: parts 0-3's explosion steps until all four colour bytes are 0.
//   MOVE.B 1(A6),D4 ; BPL.W alive ; MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ; OR.B 66(A6),D0 ;
//   OR.B 98(A6),D0 ; BNE.S step ; JMP (rc_obj_task_end).L ; step: MOVEQ #2,D7 ;
//   lp: MOVE.B 1(A6),D4 ; JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; DBRA D7,lp ;
//   MOVE.B 1(A6),D4 ; JMP (rc_obj_explode_step).L
RC_ROUTINE(0x02283A, rc_pod_craft_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 283A
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x02283E, 0x022878);                                         // 283E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                 // 2842
    for (uint32_t at : {kPod1, kPod2, kShadow}) {                                             // 2846-2851
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + at + kColour));
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022852, 0x02285A);                                          // 2852
    RC_JMP_TAIL(rc_obj_task_end);                                                             // 2854
    RC_LABEL(0x02285A);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                         // 285A
    RC_LABEL(0x02285C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 285C
    RC_JSR_L(0x022866, rc_obj_explode_step);                                                  // 2860
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                      // 2866
    RC_DBRA(7, 0x02286A, 0x02285C);                                                           // 286A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                  // 286E
    RC_JMP_TAIL(rc_obj_explode_step);                                                         // 2872
    RC_LABEL(0x022878);
    // Moving; the pods beside the core at their offsets, the shadow carrier on it, the
    // turrets ahead (each word moved alone: no carry from y into x); the wide window
    // ends the craft unpaid.
    //   alive: JSR (rc_motion_script_run).L ; MOVE.L 6(A6),D0 ; MOVE.L D0,38(A6) ;
    //   SUBI.W #$600,38(A6) ; MOVE.W 24(A5),D1 ; ADDI.W #$A00,D1 ; ADD.W D1,40(A6) ;
    //   MOVE.L D0,70(A6) ; SUBI.W #$600,70(A6) ; MOVE.W 26(A5),D1 ; ADDI.W #$A00,D1 ;
    //   SUB.W D1,72(A6) ; MOVE.L D0,102(A6) ; MOVE.L D0,134(A6) ; ADDI.W #$600,134(A6) ;
    //   ADDI.W #$580,136(A6) ; MOVE.L D0,166(A6) ; ADDI.W #$600,166(A6) ;
    //   SUBI.W #$580,168(A6) ; JSR (rc_ground_window_test_wide).L ; BCC.S in ;
    //   JMP (rc_obj_task_end).L
    RC_JSR_L(0x02287E, rc_motion_script_run);                                                 // 2878
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));               // 287E
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPod1 + kPosition, CPU.d[0]);   // 2882
    nudge(kPod1 + kX, -kPodsBack);                                                            // 2886
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kPod1Out));                // 288C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kPodsOut);                                        // 2890
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kPod1 + kY, CPU.d[1]);            // 2894
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPod2 + kPosition, CPU.d[0]);   // 2898
    nudge(kPod2 + kX, -kPodsBack);                                                            // 289C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kPod2Out));                // 28A2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kPodsOut);                                        // 28A6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kPod2 + kY, CPU.d[1]);            // 28AA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kShadow + kPosition, CPU.d[0]); // 28AE
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kTurret1 + kPosition, CPU.d[0]); // 28B2
    nudge(kTurret1 + kX, kTurretsAhead);                                                      // 28B6
    nudge(kTurret1 + kY, kTurretsOut);                                                        // 28BC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kTurret2 + kPosition, CPU.d[0]); // 28C2
    nudge(kTurret2 + kX, kTurretsAhead);                                                      // 28C6
    nudge(kTurret2 + kY, -kTurretsOut);                                                       // 28CC
    RC_JSR_L(0x0228D8, rc_ground_window_test_wide);                                           // 28D2
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0228D8, 0x0228E0);                                          // 28D8
    RC_JMP_TAIL(rc_obj_task_end);                                                             // 28DA
    RC_LABEL(0x0228E0);
    // Hits on the core and the pods: without marks the normal colour. With marks the
    // award and the flash; what the pods lost since they were last full is taken from
    // the core, and they are full again; the core's hit points below 0 destroy it.
    //   in: MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; OR.B 64(A6),D1 ; ANDI.B #$1C,D1 ; BNE.S hit ;
    //   MOVE.B #$23,2(A6) ; ... 162(A6) ; BRA.W sched ; hit: ANDI.B #$E3,(A6) ;
    //   ANDI.B #$E3,32(A6) ; ANDI.B #$E3,64(A6) ; JSR (rc_kill_award).L ;
    //   EORI.B #$31,2(A6) ; ... 162(A6) ; MOVE.W #$FFFE,D7 ; SUB.W 56(A6),D7 ;
    //   SUB.W 88(A6),D7 ; MOVE.W #$7FFF,56(A6) ; MOVE.W #$7FFF,88(A6) ; SUB.W D7,24(A6) ;
    //   BPL.W sched
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kStatus));                 // 28E0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPod1 + kStatus));              // 28E2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kPod2 + kStatus));              // 28E6
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                            // 28EA
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0228EE, 0x022912);                                          // 28EE
    for (uint32_t at : kColoured) {                                                           // 28F0-290D
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + at + kColour, kNormal);
    }
    RC_BRA_FWD(0x02290E, 0x0229F0);                                                           // 00290E BRA.W
    RC_LABEL(0x022912);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + kStatus, 0xE3);                        // 2912
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPod1 + kStatus, 0xE3);                // 2916
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kPod2 + kStatus, 0xE3);                // 291C
    RC_JSR_L(0x022928, rc_kill_award);                                                        // 2922
    for (uint32_t at : kColoured) {                                                           // 2928-2945
        RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + at + kColour, kFlash);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kPodsFull);                               // 2946
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kPod1 + kHitPoints));          // 294A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(7, RW(CPU.a[6] + kPod2 + kHitPoints));          // 294E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod1 + kHitPoints, kPodFull); // 2952
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPod2 + kHitPoints, kPodFull); // 2958
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHitPoints, CPU.d[7]);            // 295E
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x022962, 0x0229F0);                                         // 2962
    // Destroyed: the chain award, ten fragments; the core explodes from 8 pixels back and
    // 16 across (and is put back), parts 1-3 where they stand 8 pixels further along x;
    // part 3's explosion start ends the frame.
    //   MOVEQ #$66,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$90001,D0 ;
    //   JSR (rc_fragment_spawn).L ; SUBI.L #$01FFFC00,6(A6) ; MOVE.B #$55,1(A6) ;
    //   MOVE.W #4,18(A6) ; JSR (rc_obj_explode_begin).L ; ADDI.L #$01FFFC00,6(A6) ;
    //   3 x (LEA 32(A6),A6 ; ADDI.W #$200,6(A6) ; MOVE.B #$73,1(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin).L), the last one a JMP
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);                                                   // 2966
    RC_JSR_L(0x02296E, rc_kill_award_chain);                                                  // 2968
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                              // 296E
    RC_JSR_L(0x02297A, rc_fragment_spawn);                                                    // 2974
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + kPosition, kCoreBlastShift);           // 297A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kCoreBlast);           // 2982
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);              // 2988
    RC_JSR_L(0x022994, rc_obj_explode_begin);                                                 // 298E
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kCoreBlastShift);           // 2994
    next_part_blast();                                                                        // 299C
    RC_JSR_L(0x0229B8, rc_obj_explode_begin);                                                 // 29B2
    next_part_blast();                                                                        // 29B8
    RC_JSR_L(0x0229D4, rc_obj_explode_begin);                                                 // 29CE
    next_part_blast();                                                                        // 29D4
    RC_JMP_TAIL(rc_obj_explode_begin);                                                        // 29EA, up to 29F0
    RC_LABEL(0x0229F0);
    // The schedule: every entry due on this frame adds its bits; the end entry starts the
    // clock again from 0 on the next frame.
    //   sched: LEA ($02282E).L,A0 ; next: MOVE.W 48(A5),D0 ; MOVE.W 0(A0,D0.W),D1 ;
    //   CMP.W 50(A5),D1 ; BNE.S done ; MOVE.W 2(A0,D0.W),D1 ; BPL.S apply ; CLR.W 48(A5) ;
    //   MOVE.W #$FFFF,50(A5) ; BRA.S done ; apply: OR.W D1,52(A5) ; ADDQ.W #4,48(A5) ;
    //   BRA.S next ; done: ADDQ.W #1,50(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, POD_CRAFT_SCHEDULE);                                   // 29F0
    RC_LABEL(0x0229F6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kEntry));                  // 29F6
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));         // 29FA
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[1], RW(CPU.a[5] + kClock));                     // 29FE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022A02, 0x022A20);                                          // 2A02
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[0])));     // 2A04
    RC_BCC_FWD(vxm_cond(CC_PL), 0x022A08, 0x022A16);                                          // 2A08
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntry);                                 // 2A0A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kClock, 0xFFFF);               // 2A0E
    RC_BRA_FWD(0x022A14, 0x022A20);                                                           // 2A14
    RC_LABEL(0x022A16);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); or_w_m(CPU.a[5] + kPhaseHigh, CPU.d[1]);             // 2A16
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kEntry, 4);                            // 2A1A
    RC_BRA_BACK(0x022A1E, 0x0229F6);                                                          // 2A1E
    RC_LABEL(0x022A20);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kClock, 1);                            // 2A20
    // The pod sequence; a sub-phase entered on a frame takes its first step on it.
    // Opening: both pods out 64 a frame to 0x200, then a 16-frame pause (counted from its
    // first frame), then four volleys on frames with w_frame_count & 7 = 0: a pair of
    // type-7 shots from the two guns, spread 8, 4, 0, -4 about direction 32; then closing.
    //   pods: BTST #0,53(A5) ; BEQ.W turret ; BTST #0,52(A5) ; BEQ.S pause ;
    //   ADDI.W #64,24(A5) ; ADDI.W #64,26(A5) ; CMPI.W #$200,26(A5) ; BNE.S pause ;
    //   BCLR #0,52(A5) ; BSET #1,52(A5) ; MOVE.W #16,28(A5) ; pause: BTST #1,52(A5) ;
    //   BEQ.S fire ; SUBQ.W #1,28(A5) ; BNE.S fire ; BCLR #1,52(A5) ; BSET #2,52(A5) ;
    //   MOVE.B #4,28(A5) ; MOVE.B #8,29(A5) ; fire: BTST #2,52(A5) ; BEQ.S close ;
    //   MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S close ; MOVEQ #7,D0 ; MOVEQ #0,D3 ;
    //   MOVE.L 6(A6),D2 ; SUBI.L #$05FFF580,D2 ; MOVEQ #32,D1 ; ADD.B 29(A5),D1 ;
    //   JSR (rc_bullet_fire).L ; SUBI.W #$1500,D2 ; MOVEQ #32,D1 ; SUB.B 29(A5),D1 ;
    //   JSR (rc_bullet_fire).L ; SUBQ.B #4,29(A5) ; SUBQ.B #1,28(A5) ; BNE.S close ;
    //   BCLR #2,52(A5) ; BSET #3,52(A5) ; close: BTST #3,52(A5) ; BEQ.S turret ;
    //   SUBI.W #64,24(A5) ; SUBI.W #64,26(A5) ; BNE.S turret ; BCLR #3,52(A5) ;
    //   BCLR #0,53(A5)
    RC_BCCW_FWD(!phase_bit(kPhase, kPods), 0x022A2A, 0x022AF6);                               // 2A24
    RC_BCC_FWD(!phase_bit(kPhaseHigh, kOpening), 0x022A34, 0x022A5C);                         // 2A2E
    pods_move(true);                                                                          // 2A36
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPod2Out), kPodOpen);                 // 2A42
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022A48, 0x022A5C);                                          // 2A48
    pods_to(kOpening, kPausing);                                                              // 2A4A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPause, 16);                   // 2A56
    RC_LABEL(0x022A5C);
    RC_BCC_FWD(!phase_bit(kPhaseHigh, kPausing), 0x022A62, 0x022A82);                         // 2A5C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPause, 1);                            // 2A64
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022A68, 0x022A82);                                          // 2A68
    pods_to(kPausing, kFiring);                                                               // 2A6A
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, 4);                  // 2A76
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSpread, 8);                   // 2A7C
    RC_LABEL(0x022A82);
    RC_BCC_FWD(!phase_bit(kPhaseHigh, kFiring), 0x022A88, 0x022AD4);                          // 2A82
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                         // 2A8A
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                         // 2A8C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022A92, 0x022AD4);                                          // 2A92
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                         // 2A94
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                         // 2A96
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));               // 2A98
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kUpperGun);                                       // 2A9C
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                        // 2AA2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[5] + kSpread));                     // 2AA4
    RC_JSR_L(0x022AAE, rc_bullet_fire);                                                       // 2AA8
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kLowerGun);                                       // 2AAE
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                        // 2AB2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(1, RB(CPU.a[5] + kSpread));                     // 2AB4
    RC_JSR_L(0x022ABE, rc_bullet_fire);                                                       // 2AB8
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSpread, 4);                           // 2ABE
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);                          // 2AC2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022AC6, 0x022AD4);                                          // 2AC6
    pods_to(kFiring, kClosing);                                                               // 2AC8
    RC_LABEL(0x022AD4);
    RC_BCC_FWD(!phase_bit(kPhaseHigh, kClosing), 0x022ADA, 0x022AF6);                         // 2AD4
    pods_move(false);                                                                         // 2ADC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022AE8, 0x022AF6);                                          // 2AE8
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhaseHigh, kClosing);          // 2AEA
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, kPods);                 // 2AF0
    RC_LABEL(0x022AF6);
    // The turret burst on even frames: from each turret two type-0 shots along its
    // direction from its two barrels of the sector k = (direction + 2) & 0x3C, the speed
    // offset 2 less each volley; after 16 volleys the counters are full again.
    //   turret: BTST #1,53(A5) ; BEQ.S extras ; BTST #0,(w_frame_count+1).L ; BNE.S extras ;
    //   LEA 128(A6),A2 ; MOVEQ #1,D7 ; lp: MOVE.W 32(A5),D0 ; SWAP D0 ; CLR.W D0 ;
    //   MOVEQ #0,D3 ; MOVEQ #0,D4 ; MOVE.B 27(A2),D4 ; MOVE.W D4,D1 ; ADDQ.B #2,D4 ;
    //   ANDI.W #$3C,D4 ; barrel ($028058) ; JSR (rc_bullet_fire).L ; barrel ($028098) ;
    //   JSR (rc_bullet_fire).L ; LEA 32(A2),A2 ; DBRA D7,lp ; SUBQ.W #2,32(A5) ;
    //   SUBQ.W #1,30(A5) ; BNE.S extras ; MOVE.W #16,30(A5) ; MOVE.W #16,32(A5) ;
    //   BCLR #1,53(A5)
    RC_BCC_FWD(!phase_bit(kPhase, kBurst), 0x022AFC, 0x022B72);                               // 2AF6
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                                    // 2AFE
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x022B06, 0x022B72);                         // 2B06
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + kTurret1);                                   // 2B08
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                         // 2B0C
    RC_LABEL(0x022B0E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kBurstSpeed));             // 2B0E
    RC_CYC(VXM_T_SWAP); swap(0);                                                              // 2B12
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);                                                    // 2B14
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                         // 2B16
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                         // 2B18
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[2] + kDir));                    // 2B1A
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[4]);                                // 2B1E
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(4, 2);                                               // 2B20
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3C);                                            // 2B22
    barrel(TWIN_VOLLEY_MUZZLES_EVEN);                                                         // 2B26
    RC_JSR_L(0x022B3A, rc_bullet_fire);                                                       // 2B34
    barrel(TWIN_VOLLEY_MUZZLES_ODD);                                                          // 2B3A
    RC_JSR_L(0x022B4E, rc_bullet_fire);                                                       // 2B48
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + kPart);                                      // 2B4E
    RC_DBRA(7, 0x022B52, 0x022B0E);                                                           // 2B52
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kBurstSpeed, 2);                       // 2B56
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kBurstLeft, 1);                        // 2B5A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022B5E, 0x022B72);                                          // 2B5E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstLeft, 16);               // 2B60
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstSpeed, 16);              // 2B66
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kPhase, kBurst);                // 2B6C
    RC_LABEL(0x022B72);
    // Three extra sprites on the core on even frames, a six-step cycle: the centre one
    // 32 pixels ahead, two small ones 40 pixels out on either side (the second flipped).
    //   extras: BTST #0,(w_frame_count+1).L ; BNE.W draw ; JSR (rc_staging_b_add_obj).L ;
    //   MOVE.W #$3230,-14(A0) ; MOVE.W 22(A5),D0 ; LSL.W #2,D0 ; ADDI.W #$6383,D0 ;
    //   MOVE.W D0,-12(A0) ; ADDI.W #$800,-10(A0) ; MOVE.W #$0202,-6(A0) ;
    //   MOVE.L #$FC00FC00,-4(A0) ; JSR (rc_staging_b_add_obj).L ; MOVE.W #$3230,-14(A0) ;
    //   MOVE.W 22(A5),D0 ; ADDI.W #$64A3,D0 ; MOVE.W D0,-12(A0) ; ADDI.W #$A00,-8(A0) ;
    //   MOVE.W #$0101,-6(A0) ; MOVE.L #$FE00FE00,-4(A0) ; JSR (rc_staging_b_add_obj).L ;
    //   MOVE.W #$3234,-14(A0) ; MOVE.W D0,-12(A0) ; SUBI.W #$A00,-8(A0) ;
    //   MOVE.W #$0101,-6(A0) ; MOVE.L #$FE00FE00,-4(A0) ; ADDQ.W #1,22(A5) ;
    //   CMPI.W #6,22(A5) ; BNE.S draw ; CLR.W 22(A5)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                                    // 2B72
    RC_BCCW_FWD(btst_b(RB(w_frame_count + 1), 0), 0x022B7A, 0x022C0C);                        // 2B7A
    RC_JSR_L(0x022B84, rc_staging_b_add_obj);                                                 // 2B7E
    extra_attr(0x3230);                                                                       // 2B84
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStep));                   // 2B8A
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                   // 2B8E
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x6383);                                          // 2B90
    extra_code();                                                                             // 2B94
    extra_tail(10, 0x800, 0x0202, 0xFC00FC00);                                                // 2B98
    RC_JSR_L(0x022BB2, rc_staging_b_add_obj);                                                 // 2BAC
    extra_attr(0x3230);                                                                       // 2BB2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStep));                   // 2BB8
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x64A3);                                          // 2BBC
    extra_code();                                                                             // 2BC0
    extra_tail(8, 0xA00, 0x0101, 0xFE00FE00);                                                 // 2BC4
    RC_JSR_L(0x022BDE, rc_staging_b_add_obj);                                                 // 2BD8
    extra_attr(0x3234);                                                                       // 2BDE
    extra_code();                                                                             // 2BE4
    extra_tail(8, -0xA00, 0x0101, 0xFE00FE00);                                                // 2BE8
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kStep, 1);                             // 2BFC
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kStep), 6);                           // 2C00
    RC_BCC_FWD(vxm_cond(CC_NE), 0x022C06, 0x022C0C);                                          // 2C06
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                                  // 2C08
    RC_LABEL(0x022C0C);
    // Drawing: part 3's shadow, the pods and the core; the first turret turns a step
    // toward the target player and shows its sector's code; the second copies both.
    //   draw: LEA 96(A6),A6 ; JSR (rc_shadow_a_obj).L ; 3 x (LEA -32(A6),A6 ;
    //   JSR (rc_staging_b_add_obj).L) ; LEA 128(A6),A6 ; JSR (rc_home_to_player_64).L ;
    //   MOVE.B 27(A6),D0 ; ADDQ.B #2,D0 ; ANDI.W #$3C,D0 ; ADDI.W #$828D,D0 ;
    //   MOVE.W D0,4(A6) ; JSR (rc_staging_b_add_obj).L ; MOVE.B 27(A6),59(A6) ;
    //   MOVE.W D0,36(A6) ; (part 5 staged) ; RTS
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kShadow);                                    // 2C0C
    RC_JSR_L(0x022C16, rc_shadow_a_obj);                                                      // 2C10
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 2C16
    RC_JSR_L(0x022C20, rc_staging_b_add_obj);                                                 // 2C1A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 2C20
    RC_JSR_L(0x022C2A, rc_staging_b_add_obj);                                                 // 2C24
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kPart);                                      // 2C2A
    RC_JSR_L(0x022C34, rc_staging_b_add_obj);                                                 // 2C2E
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret1);                                   // 2C34
    RC_JSR_L(0x022C3E, rc_home_to_player_64);                                                 // 2C38
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                    // 2C3E
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                               // 2C42
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                            // 2C44
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTurretCodes);                                    // 2C48
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);              // 2C4C
    RC_JSR_L(0x022C56, rc_staging_b_add_obj);                                                 // 2C50
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                                    // 2C56
    { const uint32_t v = RB(CPU.a[6] + kDir); move_b_m(CPU.a[6] + kPart + kDir, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kCode, CPU.d[0]);      // 2C5C
    second_turret_staged();                                                                   // 2C60-2C7D
    RC_RTS();                                                                                 // 2C7E
}
