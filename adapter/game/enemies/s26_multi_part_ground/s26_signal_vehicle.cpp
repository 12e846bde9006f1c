// The eleven-part ground vehicle with a homing turret: a hull (part 0) that rides a stage
// path with the ground and takes the hits, six animated tread parts (1-6), three body
// parts (7-9) that lean and bob with the hull, and a turret (part 10) that turns toward
// the target player and fires widening three-shot fans. The hull fires pairs from two
// alternating muzzles in a fixed direction. Placed with a wait selector it stands still,
// unhittable and silent, until one of the two signal words is raised (bit 7 of the
// selector: word 0, else word 1); for the 8 frames after waking its hit points are held
// at 0x1800. Its kill scatters five bonus items and a pool object, starts the follow-up
// object of kind 0x1D and leaves the wreck on the ground for 18 frames.
//
// Layout (no listing): calls within 32 KB (the enemy library) are BSR.W, the rest
// JSR/JMP (xxx).L. The update keeps its steps in the order of the frame: the destroyed
// and waiting tests, the active frame, the hit frame with the kill ending in an RTS at
// 0x018B70, the colours, the parts' places and animation, the hull gun, the drawing and
// the turret, whose RTS at 0x018DD0 ends the update 14 bytes before the template.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 10;             // part count less one
constexpr uint32_t kPart = PartRecord::size;
// TaskRecord
constexpr uint32_t kTarget = 5, kEntered = 22, kWreck = 24, kTurns = 28, kDrawDx = 30, kWakeHold = 34;
constexpr uint32_t kSpawnList = 54;
// PartRecord
constexpr uint32_t kDestroyed = 1, kColour = 2, kBox = 18, kDir = 27;
constexpr uint32_t kGunTimer = 28, kGunPause = 29, kFollowPath = 30, kWait = 31;   // part 0
constexpr uint32_t kVolleys = 16, kVolleysReload = 17;                             // part 1
constexpr uint32_t kAim = 26, kStep = 28, kPause = 29, kFansLeft = 30, kFans = 31;  // part 10
constexpr uint32_t kHittable = 5;

constexpr uint32_t kHull = 0x2D, kTread = 0x26, kBlinkBelow = 0x600, kKillValue = 0x86;
constexpr uint32_t kFollowKind = 0x1D000000, kFollowGroup = 7;
constexpr uint32_t kTurretCode = 0x824D, kPivot = 0xFC00FC00;
constexpr uint32_t kHullShot = 3, kTurretShot = 35, kHullDir = 32;

// Part n of the object (A6 = part 0).
uint32_t part(uint32_t n) { return CPU.a[6] + kPart * n; }

}  // namespace

// The init: eleven parts from the template, the spawn list behind it, the level's cut of
// the hull gun's timer and pause and of the turret's step timer and pause, the hull gun's
// volley counter 5/5, the turret tracking at heading 0x20, the task's words, stage 5's
// 0x0C00 hit points, then the path start, whose return ends the init. A task with fewer
// than eleven cells ends at once (its writes would land in other objects).
//   LEA $018DE0(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ;
//   MOVE.W (w_level_half).L,D0 ; SUB.B D0,29(A6) ; MOVE.W (w_level).L,D0 ;
//   SUB.B D0,28(A6) ; SUB.B D0,348(A6) ; MOVE.W (w_level_excess).L,D0 ; SUB.B D0,349(A6) ;
//   MOVE.W #$0505,48(A6) ; MOVE.W #$FF20,346(A6) ; CLR.W 22(A5) ; MOVE.W #18,24(A5) ;
//   CLR.B 27(A6) ; CLR.W 28(A5) ; CLR.W 34(A5) ; CMPI.W #5,(w_stage).L ; BNE.S path ;
//   MOVE.W #$0C00,24(A6) ; path: JMP (rc_motion_path_start).L
RC_ROUTINE(0x018994, rc_signal_vehicle_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SIGNAL_VEHICLE_TEMPLATE);                           // 8994
    RC_JSR_L(0x01899E, rc_part_setup);                                                      // 8998
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);       // 899E
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));                     // 89A2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kGunPause, CPU.d[0]);           // 89A8
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));                          // 89AC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kGunTimer, CPU.d[0]);           // 89B2
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(10) + kStep, CPU.d[0]);               // 89B6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_excess));                   // 89BA
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(part(10) + kPause, CPU.d[0]);              // 89C0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(1) + kVolleys, 0x0505);            // 89C4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(part(10) + kAim, 0xFF20);               // 89CA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kEntered);                             // 89D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 18);                 // 89D4
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDir);                                 // 89DA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurns);                               // 89DE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kWakeHold);                            // 89E2
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 5);                                 // 89E6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0189EE, 0x0189F6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x0C00);   // 89F0
    RC_LABEL(0x0189F6);
    RC_JMP_TAIL(rc_motion_path_start);                                                      // 89F6
}

// The update, one frame of the vehicle.
RC_ROUTINE(0x018A02, rc_signal_vehicle_update) {
    uint32_t v;
    // The wreck follows the ground and ends on the frame after its countdown ran out.
    //   TST.B 1(A6) ; BPL.S alive ; JSR (rc_world_to_screen_x).L ; SUBQ.W #1,24(A5) ;
    //   BCC.W normal ; JMP (rc_obj_task_end).L
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDestroyed));                         // 8A02
    RC_BCC_FWD(vxm_cond(CC_PL), 0x018A06, 0x018A1C);
    RC_JSR_L(0x018A0E, rc_world_to_screen_x);                                               // 8A08
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);                          // 8A0E
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x018A12, 0x018B72);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 8A16

    // Waiting: unhittable, carried by the ground only, until its signal word is raised.
    //   alive: TST.B 31(A6) ; BEQ.S active ; BCLR #5,(A6) ; JSR (rc_world_to_screen_x).L ;
    //   TST.B 31(A6) ; BPL.S one ; TST.W (w_large_word0).L ; BRA.S test ;
    //   one: TST.W (w_large_word1).L ; test: BNE.S wake ;
    //   JSR (rc_ground_window_test_wide).L ; BCS.S leave ; MOVE.W #1,22(A5) ; BRA.W normal ;
    //   wake: CLR.B 31(A6) ; BSET #5,(A6) ; MOVE.W #8,34(A5)
    RC_LABEL(0x018A1C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kWait));                              // 8A1C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018A20, 0x018A62);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6] + PartRecord::status, kHittable);   // 8A22
    RC_JSR_L(0x018A2C, rc_world_to_screen_x);                                               // 8A26
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kWait));                              // 8A2C
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                  // 8A30
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word0));                            // 8A32
        RC_BRA_FOLDED();                                                                    // 8A38
    } else {
        RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word1));                            // 8A3A
    }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018A40, 0x018A54);
    RC_JSR_L(0x018A48, rc_ground_window_test_wide);                                         // 8A42
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018A48, 0x018A8C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 8A4A
    RC_BRA_FWD(0x018A50, 0x018B72);                                                         // BRA.W
    RC_LABEL(0x018A54);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kWait);                                // 8A54
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6] + PartRecord::status, kHittable);   // 8A58
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWakeHold, 8);               // 8A5C

    // Active: the wake's hold on the hit points, the script, the sway counters, the
    // window with the leave rule.
    //   active: TST.W 34(A5) ; BEQ.S run ; SUBQ.W #1,34(A5) ; MOVE.W #$1800,24(A6) ;
    //   run: JSR (rc_motion_script_run).L ; BSR.W rc_turn_counters_set ;
    //   JSR (rc_ground_window_test_wide).L ; BCS.S leave ; MOVE.W #1,22(A5) ; BRA.S hits ;
    //   leave: TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L
    RC_LABEL(0x018A62);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kWakeHold));                          // 8A62
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018A66, 0x018A72);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWakeHold, 1);                       // 8A68
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x1800);   // 8A6C
    RC_LABEL(0x018A72);
    RC_JSR_L(0x018A78, rc_motion_script_run);                                               // 8A72
    RC_BSR(0x018A7C, rc_turn_counters_set);                                                 // 8A78
    RC_JSR_L(0x018A82, rc_ground_window_test_wide);                                         // 8A7C
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018A82, 0x018A8C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kEntered, 1);                // 8A84
    RC_BRA_FWD(0x018A8A, 0x018A98);
    RC_LABEL(0x018A8C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kEntered));                           // 8A8C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x018A90, 0x018A98);
    RC_JMP_TAIL(rc_obj_task_end);                                                           // 8A92

    // A hit frame: the award and the flash colours, the previous ones (0 counting as the
    // normal pair) flipped, so consecutive hit frames alternate.
    //   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W normal ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; MOVE.B 34(A6),D2 ; TST.B D0 ; BNE.S flip ;
    //   MOVEQ #$2D,D0 ; MOVEQ #$26,D2 ; flip: EORI.B #$3F,D0 ; EORI.B #$34,D2 ;
    //   TST.W 24(A6) ; BPL.W blink
    RC_LABEL(0x018A98);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                    // 8A98
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));        // 8A9A
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x018A9C, 0x018B72);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, 0xE3);           // 8AA0
    RC_JSR_L(0x018AAA, rc_kill_award);                                                      // 8AA4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                // 8AAA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(part(1) + kColour));                 // 8AAE
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                           // 8AB2
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                  // 8AB4
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kHull);                                      // 8AB6
        RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kTread);                                     // 8AB8
    }
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x3F);                                          // 8ABA
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x34);                                          // 8ABE
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));             // 8AC2
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x018AC6, 0x018B76);

    // Destroyed: the chained award, five bonus items around the hull, a pool object,
    // the follow-up object 16 pixels right of the hull on the path of byte +30; the hull
    // stops firing and nothing is drawn this frame.
    //   MOVE.L #$86,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L 6(A6),-(A7) ;
    //   ADDI.W #$340,6(A6) ; MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ; SUBI.W #$340,6(A6) ;
    //   ADDI.W #$500,8(A6) ; MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ; SUBI.W #$A00,8(A6) ;
    //   MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ; SUBI.W #$480,6(A6) ; ADDI.W #$800,8(A6) ;
    //   MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ; SUBI.W #$600,8(A6) ; MOVEQ #2,D0 ;
    //   JSR (rc_bonus_spawn).L ; MOVE.L (A7)+,6(A6) ; MOVEQ #2,D0 ;
    //   JSR (rc_pool_6836_spawn).L ; LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0) ;
    //   ADDI.W #$400,(A0) ; MOVE.W #4,4(A0) ; MOVE.L #$1D000000,D3 ; MOVE.B 30(A6),D3 ;
    //   MOVEQ #7,D0 ; JSR (rc_task_start_with_block).L ; MOVE.W #4,18(A6) ;
    //   BSET #7,1(A6) ; MOVE.B #1,31(A6) ; RTS
    // The task start takes D1 and D2 as the calls before it left them.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kKillValue);                            // 8ACA
    RC_JSR_L(0x018AD6, rc_kill_award_chain);                                                // 8AD0
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);             // 8AD6
    move_l_m(rc_predec(7, 4), v);
    struct Drop {
        uint16_t dx_add, dx_sub, dy_add, dy_sub;
        uint32_t ret;
    };
    static constexpr Drop kDrops[5] = {
        {0x340, 0, 0, 0, 0x018AE8},       // (x + 0x340, y)
        {0, 0x340, 0x500, 0, 0x018AFC},   // (x, y + 0x500)
        {0, 0, 0, 0xA00, 0x018B0A},       // (x, y - 0x500)
        {0, 0x480, 0x800, 0, 0x018B1E},   // (x - 0x480, y + 0x300)
        {0, 0, 0, 0x600, 0x018B2C},       // (x - 0x480, y - 0x300)
    };
    for (const Drop& d : kDrops) {                                                          // 8ADA-8B2B
        if (d.dx_add) { RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, d.dx_add); }
        if (d.dx_sub) { RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, d.dx_sub); }
        if (d.dy_add) { RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, d.dy_add); }
        if (d.dy_sub) { RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, d.dy_sub); }
        RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
        RC_JSR_L(d.ret, rc_bonus_spawn);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                    // 8B2C
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                       // 8B30
    RC_JSR_L(0x018B38, rc_pool_6836_spawn);                                                 // 8B32
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                     // 8B38
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); v = RL(CPU.a[6] + PartRecord::x);                // 8B3E
    move_l_m(CPU.a[0], v);
    RC_CYC(vxm_t_addi(EA_IND, 2)); addi_w_m(CPU.a[0], 0x400);                               // 8B42
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 4, 4);                       // 8B46
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kFollowKind);                           // 8B4C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kFollowPath));            // 8B52
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kFollowGroup);                                   // 8B56
    RC_JSR_L(0x018B5E, rc_task_start_with_block);                                           // 8B58
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBox, 4);                    // 8B5E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kDestroyed, 7);               // 8B64
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kWait, 1);                   // 8B6A
    RC_RTS();                                                                               // 8B70

    // The colours: the normal pair, both 0 on 2 frames in 16 while the hit points (taken
    // unsigned) are below 0x600; the hull, body and turret take D0, the treads D2.
    //   normal: MOVEQ #$2D,D0 ; MOVEQ #$26,D2 ; blink: CMPI.W #$600,24(A6) ; BCC.S paint ;
    //   MOVEQ #14,D1 ; AND.W (w_frame_count).L,D1 ; BNE.S paint ; MOVEQ #0,D0 ; MOVEQ #0,D2 ;
    //   paint: MOVE.B D0,2(A6) ; 6 x MOVE.B D2,n(A6) ; 4 x MOVE.B D0,n(A6)
    RC_LABEL(0x018B72);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kHull);                                          // 8B72
    RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)kTread);                                         // 8B74
    RC_LABEL(0x018B76);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), kBlinkBelow);   // 8B76
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018B7C, 0x018B8C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                      // 8B7E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                       // 8B80
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018B86, 0x018B8C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                       // 8B88
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                       // 8B8A
    RC_LABEL(0x018B8C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);           // 8B8C
    for (uint32_t n = 1; n <= 6; ++n) {                                                     // 8B90-8BA7
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[2]);
    }
    for (uint32_t n = 7; n <= 10; ++n) {                                                    // 8BA8-8BB7
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(part(n) + kColour, CPU.d[0]);
    }

    // The spawn list, then the parts' places: treads on the hull, parts 7-8 leaning
    // with D3 and 9-10 three frames later with D4, the bob of D5/D6 on them, the hull's
    // own x offset for its sprite in A5+30.
    //   BSR.W rc_spawn_list_step_w ; BSR.W rc_turn_offsets_step ; MOVE.L 6(A6),D0 ;
    //   6 x MOVE.L D0,n(A6) ; MOVE.L D0,D1 ; ADD.L D3,D1 ; MOVE.L D1,230(A6) ;
    //   MOVE.L D1,262(A6) ; ADD.L D4,D0 ; MOVE.L D0,294(A6) ; MOVE.L D0,326(A6) ;
    //   SWAP D3 ; ADD.W D6,D3 ; MOVE.W D3,30(A5) ; ADD.W D5,294(A6) ; ADD.W D5,326(A6) ;
    //   EORI.W #$40,D5 ; EORI.W #$40,D6 ; CMPI.B #$40,27(A6) ; BCS.S sway ; MOVEQ #0,D5 ;
    //   MOVEQ #0,D6 ; sway: ADD.W D5,230(A6) ; ADD.W D6,262(A6)
    RC_BSR(0x018BBC, rc_spawn_list_step_w);                                                 // 8BB8
    RC_BSR(0x018BC0, rc_turn_offsets_step);                                                 // 8BBC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + PartRecord::x));          // 8BC0
    for (uint32_t n = 1; n <= 6; ++n) {                                                     // 8BC4-8BDB
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(n) + PartRecord::x, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                               // 8BDC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(1, CPU.d[3]);                                  // 8BDE
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(7) + PartRecord::x, CPU.d[1]);      // 8BE0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(8) + PartRecord::x, CPU.d[1]);      // 8BE4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(0, CPU.d[4]);                                  // 8BE8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(9) + PartRecord::x, CPU.d[0]);      // 8BEA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(part(10) + PartRecord::x, CPU.d[0]);     // 8BEE
    RC_CYC(VXM_T_SWAP); swap(3);                                                            // 8BF2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[6]);                                  // 8BF4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kDrawDx, CPU.d[3]);           // 8BF6
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(9) + PartRecord::x, CPU.d[5]);        // 8BFA
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(10) + PartRecord::x, CPU.d[5]);       // 8BFE
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(5, 0x40);                                          // 8C02
    RC_CYC(vxm_t_addi(EA_DN, 2)); eori_w(6, 0x40);                                          // 8C06
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);                       // 8C0A
    if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                  // 8C10
        RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                   // 8C12
        RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                   // 8C14
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(7) + PartRecord::x, CPU.d[5]);        // 8C16
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(part(8) + PartRecord::x, CPU.d[6]);        // 8C1A

    // The treads animate and draw in the order 1, 2, 3, 5, 4, 6.
    //   LEA 32(A6),A6 ; BSR.W rc_anim3_dir_draw ; LEA 32(A6),A6 ; BSR.W ... ;
    //   LEA 32(A6),A6 ; BSR.W ... ; LEA 64(A6),A6 ; BSR.W ... ; LEA -32(A6),A6 ;
    //   BSR.W ... ; LEA 64(A6),A6 ; BSR.W ... ; MOVEA.L 6(A5),A6
    struct Tread {
        int32_t step;
        uint32_t ret;
    };
    static constexpr Tread kTreads[6] = {{32, 0x018C26}, {32, 0x018C2E}, {32, 0x018C36},
                                         {64, 0x018C3E}, {-32, 0x018C46}, {64, 0x018C4E}};
    for (const Tread& t : kTreads) {                                                        // 8C1E-8C4D
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + (uint32_t)t.step);
        RC_BSR(t.ret, rc_anim3_dir_draw);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // 8C4E

    // The hull gun, only while active: a volley every 7 frames, six a burst, then the
    // pause; each volley two type-3 shots in direction 32 from the muzzle 2 pixels right
    // and 20 up and the one 0x9C0 below it, shifted 4 pixels left while the volley
    // counter is even.
    //   TST.B 31(A6) ; BNE.S draw ; SUBQ.B #1,28(A6) ; BCC.S draw ; MOVE.B #6,28(A6) ;
    //   SUBQ.B #1,48(A6) ; BCC.S fire ; MOVE.B 49(A6),48(A6) ; MOVE.B 29(A6),28(A6) ;
    //   fire: JSR (rc_window_test).L ; BCS.S draw ; MOVEQ #3,D0 ; MOVEQ #32,D1 ; MOVEQ #0,D3 ;
    //   MOVE.L 6(A6),D2 ; ADDI.L #$007FFB00,D2 ; BTST #0,48(A6) ; BNE.S shot ;
    //   ADDI.L #$FF000000,D2 ; shot: JSR (rc_bullet_fire).L ; ADDI.W #$09C0,D2 ;
    //   JSR (rc_bullet_fire).L
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kWait));                              // 8C52
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018C56, 0x018CAC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kGunTimer, 1);                       // 8C58
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018C5C, 0x018CAC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kGunTimer, 6);               // 8C5E
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(part(1) + kVolleys, 1);                         // 8C64
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {                                                  // 8C68
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(part(1) + kVolleysReload);            // 8C6A
        move_b_m(part(1) + kVolleys, v);
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kGunPause);                // 8C70
        move_b_m(CPU.a[6] + kGunTimer, v);
    }
    RC_JSR_L(0x018C7C, rc_window_test);                                                     // 8C76
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018C7C, 0x018CAC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kHullShot);                                      // 8C7E
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)kHullDir);                                       // 8C80
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 8C82
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 8C84
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x007FFB00);                                    // 8C88
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(part(1) + kVolleys), 0);                // 8C8E
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                                                  // 8C94
        RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0xFF000000);                                // 8C96
    }
    RC_JSR_L(0x018CA2, rc_bullet_fire);                                                     // 8C9C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x09C0);                                        // 8CA2
    RC_JSR_L(0x018CAC, rc_bullet_fire);                                                     // 8CA6

    // The drawing: parts 7 and 8, the hull at its x offset, part 9, then the turret.
    //   draw: LEA 224(A6),A6 ; JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6 ;
    //   JSR (rc_sprite_add_obj).L ; MOVEA.L 6(A5),A6 ; MOVE.W 30(A5),D1 ; ADD.W D1,6(A6) ;
    //   JSR (rc_sprite_add_obj).L ; SUB.W D1,6(A6) ; LEA 288(A6),A6 ;
    //   JSR (rc_sprite_add_obj).L ; LEA 32(A6),A6
    RC_LABEL(0x018CAC);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(7));                                             // 8CAC
    RC_JSR_L(0x018CB6, rc_sprite_add_obj);                                                  // 8CB0
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // 8CB6
    RC_JSR_L(0x018CC0, rc_sprite_add_obj);                                                  // 8CBA
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(6, RL(CPU.a[5] + TaskRecord.parts));      // 8CC0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kDrawDx));                // 8CC4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);       // 8CC8
    RC_JSR_L(0x018CD2, rc_sprite_add_obj);                                                  // 8CCC
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[1]);       // 8CD2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, part(9));                                             // 8CD6
    RC_JSR_L(0x018CE0, rc_sprite_add_obj);                                                  // 8CDA
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                    // 8CE0

    // The turret (A6 = part 10), unless switched off: tracking every other frame with its
    // sector's picture, then, while the hull is active, a step every 8 frames; the first
    // locks the aim, each fires a fan of three from the sector's muzzle that widens by
    // one direction step a volley, and the last of a burst reloads, takes the pause and
    // hands the aim to the other player.
    //   TST.B 1(A6) ; BMI.W out ; TST.W (w_motion_freeze).L ; BNE.W tdraw ;
    //   MOVE.L 6(A6),-(A7) ; MOVE.L 12(A6),D0 ; SUBI.L #$FC00FC00,D0 ; ADD.L D0,6(A6) ;
    //   TST.B 26(A6) ; BPL.S locked ; MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ;
    //   BNE.S sector ; JSR (rc_home_to_player_64).L ; BCS.W back ;
    //   sector: MOVEQ #2,D7 ; ADD.B 27(A6),D7 ; ANDI.W #$3C,D7 ; MOVE.W D7,4(A6) ;
    //   ADDI.W #$824D,4(A6) ; locked: MOVEA.L 6(A5),A0 ; TST.B 31(A0) ; BNE.W back ;
    //   MOVEQ #$60,D0 ; AND.W (w_flow_flags).L,D0 ; BEQ.S count ; MOVE.B #32,29(A6) ;
    //   count: SUBQ.B #1,28(A6) ; BCC.S back ; ADDQ.B #8,28(A6) ; TST.B 26(A6) ; BPL.S aim ;
    //   MOVE.B D7,26(A6) ; aim: MOVEQ #0,D7 ; MOVE.B 26(A6),D7 ; SUBQ.B #1,30(A6) ;
    //   BCC.S fan ; ST 26(A6) ; MOVE.B 31(A6),30(A6) ; MOVE.B 29(A6),28(A6) ;
    //   BCHG #0,5(A5) ; BRA.S back ; fan: JSR (rc_window_test).L ; BCS.S back ;
    //   MOVE.B 31(A6),D4 ; SUB.B 30(A6),D4 ; MOVEQ #35,D0 ; MOVEQ #0,D3 ; MOVE.L 6(A6),D2 ;
    //   LEA ($027D70).L,A0 ; ADD.L 0(A0,D7.W),D2 ; MOVE.B D7,D1 ; JSR (rc_bullet_fire).L ;
    //   ADD.B D4,D1 ; JSR (rc_bullet_fire).L ; MOVE.B D7,D1 ; SUB.B D4,D1 ;
    //   JSR (rc_bullet_fire).L ; back: MOVE.L (A7)+,6(A6) ;
    //   tdraw: JSR (rc_sprite_add_obj).L ; out: RTS
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDestroyed));                         // 8CE4
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x018CE8, 0x018DD0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                              // 8CEC
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x018CF2, 0x018DCA);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);             // 8CF6
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 12));                     // 8CFA
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kPivot);                                        // 8CFE
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);       // 8D04
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                               // 8D08
    RC_BCC_FWD(vxm_cond(CC_PL), 0x018D0C, 0x018D36);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                       // 8D0E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                       // 8D10
    RC_BCC_FWD(vxm_cond(CC_NE), 0x018D16, 0x018D22);
    RC_JSR_L(0x018D1E, rc_home_to_player_64);                                               // 8D18
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x018D1E, 0x018DC6);
    RC_LABEL(0x018D22);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                       // 8D22
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(7, RB(CPU.a[6] + kDir));                      // 8D24
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(7, 0x3C);                                          // 8D28
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[7]);  // 8D2C
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, kTurretCode);      // 8D30
    RC_LABEL(0x018D36);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));      // 8D36
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[0] + kWait));                              // 8D3A
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x018D3E, 0x018DC6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x60);                                                    // 8D42
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_flow_flags));                        // 8D44
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                  // 8D4A
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kPause, 32);             // 8D4C
    }
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kStep, 1);                           // 8D52
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018D56, 0x018DC6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kStep, 8);                           // 8D58
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                               // 8D5C
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                  // 8D60
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, CPU.d[7]);          // 8D62
    }
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                       // 8D66
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kAim));                   // 8D68
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFansLeft, 1);                       // 8D6C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x018D70, 0x018D8A);
    RC_CYC(vxm_t_scc(EA_D16, true)); scc_m(CPU.a[6] + kAim, CC_T);                          // 8D72
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kFans);                        // 8D76
    move_b_m(CPU.a[6] + kFansLeft, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + kPause);                       // 8D7C
    move_b_m(CPU.a[6] + kStep, v);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);                  // 8D82
    RC_BRA_FWD(0x018D88, 0x018DC6);
    RC_LABEL(0x018D8A);
    RC_JSR_L(0x018D90, rc_window_test);                                                     // 8D8A
    RC_BCC_FWD(vxm_cond(CC_CS), 0x018D90, 0x018DC6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFans));                  // 8D92
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(4, RB(CPU.a[6] + kFansLeft));                 // 8D96
    RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kTurretShot);                                    // 8D9A
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                       // 8D9C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));          // 8D9E
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                              // 8DA2
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));         // 8DA8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);                               // 8DAC
    RC_JSR_L(0x018DB4, rc_bullet_fire);                                                     // 8DAE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[4]);                                  // 8DB4
    RC_JSR_L(0x018DBC, rc_bullet_fire);                                                     // 8DB6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);                               // 8DBC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[4]);                                  // 8DBE
    RC_JSR_L(0x018DC6, rc_bullet_fire);                                                     // 8DC0
    RC_LABEL(0x018DC6);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(7, 4));                    // 8DC6
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_LABEL(0x018DCA);
    RC_JSR_L(0x018DD0, rc_sprite_add_obj);                                                  // 8DCA
    RC_LABEL(0x018DD0);
    RC_RTS();                                                                               // 8DD0
}
