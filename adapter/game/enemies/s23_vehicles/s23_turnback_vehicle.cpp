// The turn-back gun vehicle (type 9): enters at its path's first speed and heading and
// brakes to a halt while its gun turns toward the target player and fires aimed shots;
// at the halt it takes the gun's heading, fires once more and drives off, speeding up
// to 28 and turning in sixteenth-circle steps until it heads back the way it came. Its
// update holds the retreat step and the body picture step, which the later gun
// vehicles' updates branch into.
//
// Layout (no listing): the init ends exactly at its template 0x011B2A, the update's
// picture step exactly at type 10's count word 0x011D14. Return addresses: the init
// 0x011AA6 (rc_part_setup), 0x011AC6 (rc_motion_path_start), 0x011AD2
// (rc_mirror_to_player_side), 0x011AD8 (rc_motion_script_run), 0x011AEE
// (rc_dir_to_player_64); the update 0x011B62 (rc_obj_move), 0x011B68
// (rc_ground_window_test), 0x011B8C (rc_kill_award), 0x011B9E (rc_kill_award_chain),
// 0x011C24 (rc_dir_to_player_64, aim), 0x011C2E (rc_turn_step_64), 0x011C46
// (rc_window_test), 0x011C4E (rc_dir_to_player_64, shot), 0x011C88 (rc_bullet_fire).
// Check points: 0x011BB8 and 0x011D10, both to rc_turret_block_draw.
#include "s17_explosion.h"
#include "s23_gun_vehicles.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s23_gun;

namespace {

constexpr uint32_t kRetreatTopSpeed = 28;
constexpr uint32_t kTurnUp = 4, kTurnDown = 0xFC;
constexpr uint32_t kHaltShotDelay = 16, kHaltTurnDelay = 48;

// The update from its entry, the retreat step and both picture entries, one body.
void turnback_body(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x011C9A: goto L_0x011C9A;
        case 0x011CE0: goto L_0x011CE0;
        case 0x011CE4: goto L_0x011CE4;
        default: break;
    }
    //   MOVE.B 1(A6),D4 ; BPL.S alive ; JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011B4A, 0x011B52);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x011B52);
    //   TST.W (w_motion_freeze).L ; BNE.W aim ; JSR (rc_obj_move).L ;
    //   JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ;
    //   JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011B58, 0x011C10);
    RC_JSR_L(0x011B62, rc_obj_move);
    RC_JSR_L(0x011B68, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011B68, 0x011B76);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011B6E, 0x011B7C);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x011B76);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_LABEL(0x011B7C);
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; EORI.B #$36,D0 ; TST.W 24(A6) ; BPL.S colour ;
    //   MOVEQ #8,D0 ; JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ; ADDQ.B #8,26(A6) ;
    //   JMP ($053C60).L ; calm: MOVEQ #$24,D0 ; colour: MOVE.B D0,2(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011B80, 0x011BAC);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x011B8C, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011B94, 0x011BAE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x011B9E, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x011BAC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x011BAE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    //   TST.W (w_motion_freeze).L ; BNE.W rc_turret_block_draw ; TST.W 38(A5) ; BNE.W rc_turnback_retreat_step
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x011BB8, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + move_phase));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011BC0, 0x011C9A);
    // Braking: one step down every third pass; at 0 the halt takes the gun's heading,
    // the last shot's delay, the turn's delay and sense (downward when below the
    // retreat heading, upward above it, kept when equal).
    //   TST.B 26(A6) ; BEQ.S aim ; SUBQ.B #1,36(A5) ; BCC.S aim ; MOVE.B 37(A5),36(A5) ;
    //   SUBQ.B #1,26(A6) ; BNE.S aim ; MOVE.W #3,36(A5) ; MOVE.B #16,24(A5) ;
    //   MOVE.B 35(A5),D1 ; ANDI.B #$3C,D1 ; MOVE.B D1,27(A6) ; MOVE.B #48,26(A5) ;
    //   CMP.B 34(A5),D1 ; BEQ.S aim ; BCS.S down ; MOVE.B #4,31(A5) ; BRA.S aim ;
    //   down: MOVE.B #$FC,31(A5)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + speed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011BC8, 0x011C10);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011BCE, 0x011C10);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + speed, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011BDA, 0x011C10);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + speed_step_count, 3);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, kHaltShotDelay);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, kHaltTurnDelay);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + retreat_dir));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011BFE, 0x011C10);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011C00, 0x011C0A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_step, kTurnUp);
    RC_BRA_FWD(0x011C08, 0x011C10);
    RC_LABEL(0x011C0A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_step, kTurnDown);
    RC_LABEL(0x011C10);
    // Aim: every fourth frame the gun turns one step toward the target player (toward
    // itself when there is none).
    //   MOVE.B 35(A5),D1 ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S fire ;
    //   JSR (rc_dir_to_player_64).L ; MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ;
    //   MOVE.B D1,35(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011C1C, 0x011C32);
    RC_JSR_L(0x011C24, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x011C2E, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_LABEL(0x011C32);
    // The shot at the countdown's end, from the gun's muzzle at the player (along the
    // gun when there is none); a vehicle standing then starts its retreat.
    //   SUBQ.B #1,24(A5) ; BNE.W picture ; MOVE.B 25(A5),24(A5) ;
    //   JSR (rc_window_test).L ; BCS.S phase ; JSR (rc_dir_to_player_64).L ; (muzzle) ;
    //   MOVEQ #0,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; phase: TST.B 26(A6) ;
    //   BNE.W picture ; MOVE.W #1,38(A5) ; BRA.W picture
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + fire_count, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011C36, 0x011CE4);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, RB(CPU.a[5] + fire_reload));
    RC_JSR_L(0x011C46, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011C46, 0x011C88);
    RC_JSR_L(0x011C4E, rc_dir_to_player_64);
    muzzle_point(false);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x011C88, rc_bullet_fire);
    RC_LABEL(0x011C88);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + speed));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011C8C, 0x011CE4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + move_phase, 1);
    RC_BRA_FWD(0x011C96, 0x011CE4);

    // rc_turnback_retreat_step, the retreat step: up to speed 28 by one every fourth pass; after the
    // halt's delay the heading steps by turn_step every fifth pass until it is the
    // retreat heading.
    //   CMPI.B #28,26(A6) ; BEQ.S turn ; SUBQ.B #1,36(A5) ; BCC.S turn ;
    //   MOVE.B 37(A5),36(A5) ; ADDQ.B #1,26(A6) ; turn: TST.W 28(A5) ; BNE.S rc_turnback_heading_picture ;
    //   SUBQ.B #1,26(A5) ; BCC.S rc_turnback_heading_picture ; MOVE.B 27(A5),26(A5) ; MOVE.B 27(A6),D1 ;
    //   ADD.B 31(A5),D1 ; ANDI.B #$3C,D1 ; MOVE.B D1,27(A6) ; CMP.B 34(A5),D1 ;
    //   BNE.S rc_turnback_body_picture ; MOVE.W #1,28(A5)
    RC_LABEL(0x011C9A);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + speed), kRetreatTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011CA0, 0x011CB2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011CA6, 0x011CB2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 1);
    RC_LABEL(0x011CB2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + turn_done));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011CB6, 0x011CE0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + turn_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011CBC, 0x011CE0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, RB(CPU.a[5] + turn_reload));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + dir));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[5] + turn_step));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + dir, CPU.d[1]);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + retreat_dir));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011CD8, 0x011CE4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + turn_done, 1);

    // rc_turnback_heading_picture: the picture of the heading.
    //   MOVE.B 27(A6),D1
    RC_LABEL(0x011CE0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + dir));

    // rc_turnback_body_picture, the body picture of the direction D1.b: one of nine frames for the half
    // circle 0x00-0x20, the other half flipped in y; then the drawing.
    //   ANDI.B #$F3,3(A6) ; CMPI.B #$20,D1 ; BLS.S fold ; NEG.B D1 ; ORI.B #4,3(A6) ;
    //   fold: ANDI.W #$003C,D1 ; MOVE.W D1,28(A6) ; MOVE.W D1,D0 ; LSR.W #2,D0 ;
    //   ADD.W D1,D1 ; ADD.W D0,D1 ; ADDI.W #$91C8,D1 ; MOVE.W D1,4(A6) ; BRA.W rc_turret_block_draw
    RC_LABEL(0x011CE4);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + flips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], half_turn);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x011CEE, 0x011CF8);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + flips, 0x04);
    RC_LABEL(0x011CF8);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + aim_step, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, picture_codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
    RC_BRA_TAIL_BACK(0x011D10, 0x0118BC, rc_turret_block_draw);
}

}  // namespace

// The init: the template, the fire, turn and speed bytes, the overlay's first picture;
// the path's start (mirrored away from the target player for a kind with bit 4) and its
// first motion frame; the retreat heading opposite the entry heading in steps of 4, the
// gun toward the target player (0x20 without one); the first shot after 255 tries in
// stage 0, 32 in stage 1, 9 later, the reload shortened by the level.
//   LEA (TURNBACK_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.L #$04040000,26(A5) ; CLR.B 31(A5) ;
//   MOVE.W #$935D,32(A5) ; JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S run ;
//   BSR.W rc_mirror_to_player_side ; run: JSR (rc_motion_script_run).L ;
//   MOVE.B 27(A6),D0 ; ADDI.B #$20,D0 ; ANDI.B #$3C,D0 ; MOVE.B D0,34(A5) ;
//   JSR (rc_dir_to_player_64).L ; BCC.S aimed ; MOVEQ #$20,D1 ; aimed: MOVE.B D1,35(A5) ;
//   MOVE.L #$01020000,36(A5) ; MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ;
//   TST.W (w_stage).L ; BNE.S later ; MOVE.B #$FF,24(A5) ; RTS ;
//   later: CMPI.W #2,(w_stage).L ; BCS.S rts ; MOVE.B #9,24(A5) ; rts: RTS
RC_ROUTINE(0x011A9A, rc_turnback_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TURNBACK_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x011AA6, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + turn_count, 0x04040000);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + turn_step);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_JSR_L(0x011AC6, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011ACC, 0x011AD2);
    RC_BSR(0x011AD2, rc_mirror_to_player_side);
    RC_LABEL(0x011AD2);
    RC_JSR_L(0x011AD8, rc_motion_script_run);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + dir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, half_turn);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + retreat_dir, CPU.d[0]);
    RC_JSR_L(0x011AEE, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011AEE, 0x011AF2);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_LABEL(0x011AF2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + speed_step_count, 0x01020000);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + fire_reload, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011B0E, 0x011B18);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 0xFF);
    RC_RTS();
    RC_LABEL(0x011B18);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_RTS(vxm_cond(CC_CS), 0x011B20, 0x011B28);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 9);
    RC_RTS();
}

RC_ROUTINE(0x011B46, rc_turnback_vehicle_update) { RC_TAIL_CALL(turnback_body, 0x011B46); }
RC_ROUTINE(0x011C9A, rc_turnback_retreat_step) { RC_TAIL_CALL(turnback_body, 0x011C9A); }
RC_ROUTINE(0x011CE0, rc_turnback_heading_picture) { RC_TAIL_CALL(turnback_body, 0x011CE0); }
RC_ROUTINE(0x011CE4, rc_turnback_body_picture) { RC_TAIL_CALL(turnback_body, 0x011CE4); }
