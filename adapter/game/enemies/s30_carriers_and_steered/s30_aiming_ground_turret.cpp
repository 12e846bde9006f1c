// Group 7's moving ground object with an aiming turret: the body follows its path's script
// with an eleven-frame animation while it moves; the turret rides 8 pixels further along
// x, turns a step a frame toward the target player and, once on target, waits 16 frames
// and fires eight two-shot volleys one every fourth frame. Falling hit points start the
// attached effects of its spawn list; low hit points make both parts blink. Killed it
// pays the chain award, leaves three remains and ten fragments and both parts explode;
// it ends when both are gone, or when it leaves the ground window after once being in.
//
// Layout (no listing): the init runs from 0x02387E to 0x0238DC, short of its part entry
// at 0x0238F2; the spawn list follows at 0x02390E and the update from 0x023920 to
// 0x023B9E, short of the animation table at 0x023BBA. Library calls are JSR (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kAttr = 2, kCode = 4, kPosition = 6, kX = 6, kY = 8;
constexpr uint32_t kScrollIndex = 18, kHitPoints = 24, kDir = 27;
constexpr uint32_t kPart = 32;
// TaskRecord
constexpr uint32_t kFrame = 22;        // word: animation byte offset 0, 2, ... 20
constexpr uint32_t kVolleys = 24;      // byte: volleys left in the run
constexpr uint32_t kRunWait = 26;      // byte: frames before the run's first volley
constexpr uint32_t kBeenIn = 50;       // word: 1 once inside the ground window
constexpr uint32_t kStateWord = 52, kState = 53;   // its low byte: bit 0 aiming, bit 1 firing
constexpr uint32_t kSpawnList = 54;
constexpr uint16_t kTurretAttr = 0x2F20, kStage3BodyAttr = 0x2510, kStage3TurretAttr = 0x2F10;
constexpr uint8_t kNormal = 0x25, kFlash = 0x37;
constexpr uint16_t kBlinkBelow = 341;
constexpr uint32_t kPoints = 0x37;     // BCD
constexpr uint16_t kStage4Remains = 0x80;
constexpr uint8_t kBodyBlast = 0x55, kTurretBlast = 0x73;
constexpr uint16_t kTurretCodes = 0x82CD;
constexpr uint16_t kTurretReach = 0x200;
constexpr uint16_t kLastFrame = 22;

// CMPI.W #n,(w_stage).L
void stage_is(uint32_t n) {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), n);
}

// MOVE.B #$25 / EORI.B #$37 / CLR.B at both parts' colour bytes.
void colours(uint32_t what) {
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t at = CPU.a[6] + kPart * k + kColour;
        if (what == 0) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(at, kNormal);
        } else if (what == 1) {
            RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(at, kFlash);
        } else {
            RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(at);
        }
    }
}

// ADDI.W / SUBI.W #n,d(A6): part 0 moved for a remains object.
void nudge(uint32_t field, int32_t by) {
    RC_CYC(vxm_t_addi(EA_D16, 2));
    if (by >= 0) addi_w_m(CPU.a[6] + field, (uint32_t)by); else subi_w_m(CPU.a[6] + field, (uint32_t)-by);
}

// MOVE.B 59(A6),D1 ; ADDQ.B #2,D1 ; ANDI.W #$3C,D1 ; LEA (muzzles).L,A0 ; MOVE.L 38(A6),D2 ;
// ADD.L 0(A0,D1.W),D2: the turret's sector and one muzzle's start.
void muzzle_start(uint32_t muzzles, bool sector) {
    if (sector) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPart + kDir));
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
        RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, muzzles);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPart + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
}

}  // namespace

// Init: the body and the turret from their entries, the spawn list, the turret aiming
// with no run; stage 3's own attributes; then the path start places both parts.
//   LEA ($0238F2).L,A0 ; MOVEQ #0,D0 ; JSR (rc_part_init_indexed).L ;
//   MOVE.L #$0002390E,54(A5) ; LEA ($0280D8).L,A0 ; MOVEQ #1,D0 ;
//   JSR (rc_part_init_indexed).L ; MOVE.W #$2F20,34(A6) ; MOVE.B #16,26(A5) ;
//   CLR.W 22(A5) ; CLR.W 24(A5) ; CLR.W 50(A5) ; MOVE.W #1,52(A5) ;
//   CMPI.W #3,(w_stage).L ; BNE.S path ; MOVE.W #$2510,2(A6) ; MOVE.W #$2F10,34(A6) ;
//   path: JMP (rc_motion_path_start).L
RC_ROUTINE(0x02387E, rc_aiming_ground_turret_init) {
    if (vxm_part_cells_short(1)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_TURRET_PART);                                    // 387E
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 3884
    RC_JSR_L(0x02388C, rc_part_init_indexed);                                                  // 3886
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, GROUND_TURRET_SPAWNS); // 388C
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PAIR_GUN_TURRET_PART);                                  // 3894
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                          // 389A
    RC_JSR_L(0x0238A2, rc_part_init_indexed);                                                  // 389C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kAttr, kTurretAttr);   // 38A2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kRunWait, 16);                  // 38A8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 38AE
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kVolleys);                                // 38B2
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBeenIn);                                 // 38B6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStateWord, 1);                // 38BA
    stage_is(3);                                                                               // 38C0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0238C8, 0x0238D6);                                           // 38C8
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAttr, kStage3BodyAttr);       // 38CA
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kPart + kAttr, kStage3TurretAttr); // 38D0
    RC_LABEL(0x0238D6);
    RC_JMP_TAIL(rc_motion_path_start);                                                         // 38D6, up to 38DC
}

// The spawn list's first word, entered as code: nothing in the game jumps here, and what
// its bytes decode to is the list's data; it stops as untraced code at once.
RC_ROUTINE(0x02390E, rc_02390e) {
    vxm_throw_untraced(0x02391C);
}

// Update. Exploding: both parts' explosion steps until both colours are 0.
RC_ROUTINE(0x023920, rc_aiming_ground_turret_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 003920 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x023924, 0x02394A);                                           // 003924 BPL.S alive
    //   MOVE.B 2(A6),D0 ; OR.B 34(A6),D0 ; BNE.S step ; JMP (rc_obj_task_end).L ;
    //   step: JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; MOVE.B 1(A6),D4 ;
    //   JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));                  // 3926
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[6] + kPart + kColour));              // 392A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02392E, 0x023936);                                           // 392E
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 3930
    RC_LABEL(0x023936);
    RC_JSR_L(0x02393C, rc_obj_explode_step);                                                   // 3936
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 393C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));                   // 3940
    RC_JMP_TAIL(rc_obj_explode_step);                                                          // 3944
    RC_LABEL(0x02394A);
    // Moving; the turret on the body; the window, which ends it only once it was inside.
    //   JSR (rc_motion_script_run).L ; MOVE.L 6(A6),38(A6) ; ADDI.W #$200,38(A6) ;
    //   JSR (rc_ground_window_test).L ; BCC.S in ; TST.W 50(A5) ; BEQ.S hits ;
    //   JMP (rc_obj_task_end).L ; in: MOVE.W #1,50(A5)
    RC_JSR_L(0x023950, rc_motion_script_run);                                                  // 394A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4));                                                     // 3950
    { const uint32_t v = RL(CPU.a[6] + kPosition); move_l_m(CPU.a[6] + kPart + kPosition, v); }
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kPart + kX, kTurretReach);              // 3956
    RC_JSR_L(0x023962, rc_ground_window_test);                                                 // 395C
    RC_BCC_FWD(vxm_cond(CC_CC), 0x023962, 0x023970);                                           // 3962
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBeenIn));                               // 3964
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023968, 0x023976);                                           // 3968
    RC_JMP_TAIL(rc_obj_task_end);                                                              // 396A
    RC_LABEL(0x023970);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBeenIn, 1);                   // 3970
    RC_LABEL(0x023976);
    // Hits: the award, both parts flash (from the normal colour on a blink frame).
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.W nohit ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; TST.B 2(A6) ; BNE.S flash ; MOVE.B #$25,2(A6) ;
    //   MOVE.B #$25,34(A6) ; flash: EORI.B #$37,2(A6) ; EORI.B #$37,34(A6) ;
    //   TST.W 24(A6) ; BPL.W spawns
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);                                                       // 3976
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                                // 3978
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02397A, 0x023A36);                                          // 397A
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);                                   // 397E
    RC_JSR_L(0x023988, rc_kill_award);                                                         // 3982
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kColour));                               // 3988
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02398C, 0x02399A);                                           // 398C
    colours(0);                                                                                // 398E
    RC_LABEL(0x02399A);
    colours(1);                                                                                // 399A
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));                           // 39A6
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x0239AA, 0x023A5C);                                          // 39AA
    // Killed: the chain award; three remains at x - 0x100 and y - 0x400, y + 0x400, y
    // (type 0x80 on stage 4); ten fragments; both parts explode.
    //   MOVEQ #$37,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #0,D0 ; CMPI.W #4,(w_stage).L ;
    //   BNE.S ; MOVE.W #$80,D0 ; SUBI.W #$100,6(A6) ; SUBI.W #$400,8(A6) ;
    //   JSR (rc_pool_6836_spawn).L ; ADDI.W #$800,8(A6) ; JSR ; SUBI.W #$400,8(A6) ; JSR ;
    //   ADDI.W #$100,6(A6) ; MOVE.L #$40000,D0 ; JSR (rc_fragment_spawn).L ;
    //   MOVE.L #$40001,D0 ; JSR ; MOVE.B #$55,1(A6) ; MOVE.W #4,18(A6) ;
    //   JSR (rc_obj_explode_begin).L ; LEA 32(A6),A6 ; MOVE.B #$73,1(A6) ;
    //   MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);                                                    // 39AE
    RC_JSR_L(0x0239B6, rc_kill_award_chain);                                                   // 39B0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 39B6
    stage_is(4);                                                                               // 39B8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0239C0, 0x0239C6);                                           // 39C0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStage4Remains);                           // 39C2
    RC_LABEL(0x0239C6);
    nudge(kX, -0x100);                                                                         // 39C6
    nudge(kY, -0x400);                                                                         // 39CC
    RC_JSR_L(0x0239D8, rc_pool_6836_spawn);                                                    // 39D2
    nudge(kY, 0x800);                                                                          // 39D8
    RC_JSR_L(0x0239E4, rc_pool_6836_spawn);                                                    // 39DE
    nudge(kY, -0x400);                                                                         // 39E4
    RC_JSR_L(0x0239F0, rc_pool_6836_spawn);                                                    // 39EA
    nudge(kX, 0x100);                                                                          // 39F0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040000);                               // 39F6
    RC_JSR_L(0x023A02, rc_fragment_spawn);                                                     // 39FC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040001);                               // 3A02
    RC_JSR_L(0x023A0E, rc_fragment_spawn);                                                     // 3A08
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kBodyBlast);           // 3A0E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);              // 3A14
    RC_JSR_L(0x023A20, rc_obj_explode_begin);                                                  // 3A1A
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 3A20
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kTurretBlast);         // 3A24
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);              // 3A2A
    RC_JMP_TAIL(rc_obj_explode_begin);                                                         // 3A30
    // No hit: the normal colour; below 341 hit points both blink on frames with
    // w_frame_count & 14 = 0.
    //   nohit: MOVE.B #$25,2(A6) ; MOVE.B #$25,34(A6) ; CMPI.W #341,24(A6) ; BCC.S spawns ;
    //   MOVEQ #14,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S spawns ; CLR.B 2(A6) ;
    //   CLR.B 34(A6)
    RC_LABEL(0x023A36);
    colours(0);                                                                                // 3A36
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHitPoints), kBlinkBelow);             // 3A42
    RC_BCC_FWD(vxm_cond(CC_CC), 0x023A48, 0x023A5C);                                           // 3A48
    RC_CYC(VXM_T_MOVEQ); moveq(0, 14);                                                         // 3A4A
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 3A4C
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023A52, 0x023A5C);                                           // 3A52
    colours(2);                                                                                // 3A54
    RC_LABEL(0x023A5C);
    // The spawn list; the body's code, stepped while it moves unfrozen; the body drawn.
    //   spawns: JSR (rc_spawn_list_step_w).L ; MOVE.W 22(A5),D0 ; LEA ($023BBA).L,A0 ;
    //   MOVE.W 0(A0,D0.W),4(A6) ; BTST #6,27(A6) ; BNE.S draw ; TST.W (w_motion_freeze).L ;
    //   BNE.S draw ; ADDQ.W #2,22(A5) ; CMPI.W #22,22(A5) ; BNE.S draw ; CLR.W 22(A5) ;
    //   draw: CMPI.W #4,(w_stage).L ; BNE.S list ; JSR (rc_staging_a_add_obj).L ;
    //   BRA.S turret ; list: JSR (rc_sprite_add_obj).L
    RC_JSR_L(0x023A62, rc_spawn_list_step_w);                                                  // 3A5C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrame));                   // 3A62
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_TURRET_FRAMES);                                  // 3A66
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                                     // 3A6C
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[6] + kCode, v); }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 6);                     // 3A72
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023A78, 0x023A92);                                           // 3A78
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 3A7A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023A80, 0x023A92);                                           // 3A80
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrame, 2);                             // 3A82
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrame), kLastFrame);                  // 3A86
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023A8C, 0x023A92);                                           // 3A8C
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrame);                                  // 3A8E
    RC_LABEL(0x023A92);
    stage_is(4);                                                                               // 3A92
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023A9A, 0x023AA4);                                           // 3A9A
    RC_JSR_L(0x023AA2, rc_staging_a_add_obj);                                                  // 3A9C
    RC_BRA_FWD(0x023AA2, 0x023AAA);                                                            // 3AA2
    RC_LABEL(0x023AA4);
    RC_JSR_L(0x023AAA, rc_sprite_add_obj);                                                     // 3AA4
    RC_LABEL(0x023AAA);
    // The turret, unfrozen. Aiming: one turn step toward the player; on target a run of
    // eight volleys starts, 16 frames away.
    //   TST.W (w_motion_freeze).L ; BNE.W part1 ; BTST #0,53(A5) ; BEQ.S firing ;
    //   MOVE.W 38(A6),D0 ; MOVE.W 40(A6),D1 ; JSR (rc_dir_point_to_player_64).L ;
    //   BCS.S firing ; MOVE.B 59(A6),D0 ; JSR (rc_turn_step_64).L ; CMP.B 59(A6),D1 ;
    //   BEQ.S on ; MOVE.B D1,59(A6) ; BRA.S firing ; on: MOVE.B #8,24(A5) ;
    //   BCLR #0,53(A5) ; BSET #1,53(A5) ; MOVE.B #16,26(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                // 3AAA
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x023AB0, 0x023B72);                                          // 3AB0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kState), 0);                   // 3AB4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023ABA, 0x023AFA);                                           // 3ABA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kPart + kX));               // 3ABC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kPart + kY));               // 3AC0
    RC_JSR_L(0x023ACA, rc_dir_point_to_player_64);                                             // 3AC4
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023ACA, 0x023AFA);                                           // 3ACA
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPart + kDir));             // 3ACC
    RC_JSR_L(0x023AD6, rc_turn_step_64);                                                       // 3AD0
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kPart + kDir));               // 3AD6
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023ADA, 0x023AE2);                                           // 3ADA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPart + kDir, CPU.d[1]);        // 3ADC
    RC_BRA_FWD(0x023AE0, 0x023AFA);                                                            // 3AE0
    RC_LABEL(0x023AE2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleys, 8);                   // 3AE2
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kState, 0);                      // 3AE8
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kState, 1);                      // 3AEE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kRunWait, 16);                  // 3AF4
    RC_LABEL(0x023AFA);
    // Firing: the run's wait, tested once a frame; then on every fourth frame a volley
    // (inside the x window, with a live player) of two type-0 shots from the sector's two
    // muzzles, counted either way.
    //   BTST #1,53(A5) ; BEQ.S part1 ; TST.B 26(A5) ; BEQ.S due ; SUBQ.B #1,26(A5) ;
    //   BRA.S part1 ; due: MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S part1 ;
    //   JSR (rc_window_test_x).L ; BCS.S count ; JSR (rc_live_players_mask).L ; TST.W D0 ;
    //   BEQ.S count ; MOVE.B 59(A6),D1 ; ADDQ.B #2,D1 ; ANDI.W #$3C,D1 ;
    //   LEA ($0284FE).L,A0 ; MOVE.L 38(A6),D2 ; ADD.L 0(A0,D1.W),D2 ; MOVEQ #0,D0 ;
    //   MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; LEA ($02853E).L,A0 ; MOVE.L 38(A6),D2 ;
    //   ADD.L 0(A0,D1.W),D2 ; JSR (rc_bullet_fire).L ; count: SUBQ.B #1,24(A5) ;
    //   BNE.S part1 ; BCLR #1,53(A5) ; BSET #0,53(A5)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kState), 1);                   // 3AFA
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023B00, 0x023B72);                                           // 3B00
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kRunWait));                              // 3B02
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023B06, 0x023B0E);                                           // 3B06
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kRunWait, 1);                           // 3B08
    RC_BRA_FWD(0x023B0C, 0x023B72);                                                            // 3B0C
    RC_LABEL(0x023B0E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                          // 3B0E
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                          // 3B10
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023B16, 0x023B72);                                           // 3B16
    RC_JSR_L(0x023B1E, rc_window_test_x);                                                      // 3B18
    RC_BCC_FWD(vxm_cond(CC_CS), 0x023B1E, 0x023B60);                                           // 3B1E
    RC_JSR_L(0x023B26, rc_live_players_mask);                                                  // 3B20
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                              // 3B26
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x023B28, 0x023B60);                                           // 3B28
    muzzle_start(PAIR_GUN_MUZZLES_1, true);                                                    // 3B2A
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                          // 3B42
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                          // 3B44
    RC_JSR_L(0x023B4C, rc_bullet_fire);                                                        // 3B46
    muzzle_start(PAIR_GUN_MUZZLES_2, false);                                                   // 3B4C
    RC_JSR_L(0x023B60, rc_bullet_fire);                                                        // 3B5A
    RC_LABEL(0x023B60);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleys, 1);                           // 3B60
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023B64, 0x023B72);                                           // 3B64
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + kState, 1);                      // 3B66
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kState, 0);                      // 3B6C
    RC_LABEL(0x023B72);
    // The turret's code by its sector, and its sprite where the body's went.
    //   part1: LEA 32(A6),A6 ; MOVE.B 27(A6),D0 ; ADDQ.B #2,D0 ; ANDI.W #$3C,D0 ;
    //   ADDI.W #$82CD,D0 ; MOVE.W D0,4(A6) ; CMPI.W #4,(w_stage).L ; BNE.S list ;
    //   JMP (rc_staging_a_add_obj).L ; list: JMP (rc_sprite_add_obj).L
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kPart);                                       // 3B72
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));                     // 3B76
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 2);                                                // 3B7A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3C);                                             // 3B7C
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kTurretCodes);                                     // 3B80
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);               // 3B84
    stage_is(4);                                                                               // 3B88
    RC_BCC_FWD(vxm_cond(CC_NE), 0x023B90, 0x023B98);                                           // 3B90
    RC_JMP_TAIL(rc_staging_a_add_obj);                                                         // 3B92
    RC_LABEL(0x023B98);
    RC_JMP_TAIL(rc_sprite_add_obj);                                                            // 3B98, up to 3B9E
}
