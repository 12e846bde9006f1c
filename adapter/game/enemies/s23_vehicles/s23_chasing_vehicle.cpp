// The chasing gun vehicle (type 10): approaches, brakes, aims and fires as the
// turn-back vehicle does, with its own copy of those steps; after the halt's last shot
// it drives off the way it faces, speeds up to 32 by twos and, after a pause, turns
// toward the target player every fifth pass, fifty times. Its picture steps are the
// turn-back vehicle's entries, which lie below it.
//
// Layout (no listing): the init ends exactly at its template 0x011D9C, the update's last
// branch exactly at type 11's count word 0x011F32. Return addresses: the init 0x011D22
// (rc_part_setup), 0x011D40 (rc_dir_to_player_64), 0x011D6A (rc_random_byte), 0x011D8A
// (rc_motion_path_start), 0x011D96 (rc_mirror_to_player_side); the update 0x011DD4
// (rc_obj_move), 0x011DDA (rc_ground_window_test), 0x011DFE (rc_kill_award), 0x011E10
// (rc_kill_award_chain), 0x011E80 (rc_dir_to_player_64, aim), 0x011E8A
// (rc_turn_step_64), 0x011EA2 (rc_window_test), 0x011EAA (rc_dir_to_player_64, shot),
// 0x011EE4 (rc_bullet_fire), 0x011F2E (rc_home_to_player_64). Check points: 0x011E2A
// (to rc_turret_block_draw), 0x011E92, 0x011EE8, 0x011EF2 and 0x011F2E (to rc_turnback_body_picture), 0x011F12 and
// 0x011F1A (to rc_turnback_heading_picture).
#include "s17_explosion.h"
#include "s23_gun_vehicles.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s23_gun;

namespace {
constexpr uint32_t kChaseTopSpeed = 32, kChaseSpeedStep = 2;
constexpr uint32_t kHaltShotDelay = 16, kHaltTurnDelay = 48;
constexpr uint32_t kHomingTurns = 50;
}  // namespace

// The init: the template, the fire and speed bytes, the overlay's first picture and
// fifty homing turns; the gun toward the target player from where the cell's last user
// left the part (0x20 without a player); the first shot after 32 tries, in stage 0 one
// start in two after 255, from stage 2 on after 9, the reload shortened by the level;
// then the path's start, mirrored for a kind with bit 4, and its first motion frame.
//   LEA (CHASER_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.L #$04040000,26(A5) ; MOVE.W #$935D,32(A5) ;
//   MOVEQ #$20,D1 ; JSR (rc_dir_to_player_64).L ; MOVE.B D1,35(A5) ;
//   MOVE.L #$01020000,36(A5) ; MOVE.W #50,40(A5) ; MOVE.W (w_level).L,D0 ;
//   SUB.B D0,25(A5) ; TST.W (w_stage).L ; BNE.S later ; JSR (rc_random_byte).L ;
//   BPL.S later ; MOVE.B #$FF,24(A5) ; BRA.S path ; later: CMPI.W #2,(w_stage).L ;
//   BCS.S path ; MOVE.B #9,24(A5) ; path: JSR (rc_motion_path_start).L ;
//   BTST #4,12(A5) ; BEQ.S run ; BSR.W rc_mirror_to_player_side ;
//   run: JMP (rc_motion_script_run).L
RC_ROUTINE(0x011D16, rc_chasing_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, CHASER_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x011D22, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + turn_count, 0x04040000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_JSR_L(0x011D40, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + speed_step_count, 0x01020000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + homing_left, kHomingTurns);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + fire_reload, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011D62, 0x011D74);
    RC_JSR_L(0x011D6A, rc_random_byte);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011D6A, 0x011D74);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 0xFF);
    RC_BRA_FWD(0x011D72, 0x011D84);
    RC_LABEL(0x011D74);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011D7C, 0x011D84);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 9);
    RC_LABEL(0x011D84);
    RC_JSR_L(0x011D8A, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011D90, 0x011D96);
    RC_BSR(0x011D96, rc_mirror_to_player_side);
    RC_LABEL(0x011D96);
    RC_JMP_TAIL(rc_motion_script_run);
}

// The update: the turn-back vehicle's frame, braking, aim and shot; the halt takes the
// gun's heading without choosing a turn, and the phase after it is the chase.
//   (as rc_turnback_vehicle_update up to the braking, with BNE.W chase) ; braking as there, the halt:
//   MOVE.W #2,36(A5) ; MOVE.B #16,24(A5) ; MOVE.B 35(A5),D1 ; ANDI.B #$3C,D1 ;
//   MOVE.B D1,27(A6) ; MOVE.B #48,26(A5) ; (aim and shot as there, each branch to the
//   picture BNE.W/BRA.W rc_turnback_body_picture) ; chase: CMPI.B #32,26(A6) ; BEQ.S turn ;
//   SUBQ.B #1,36(A5) ; BCC.S turn ; MOVE.B 37(A5),36(A5) ; ADDQ.B #2,26(A6) ;
//   turn: TST.W 40(A5) ; BEQ.W rc_turnback_heading_picture ; SUBQ.B #1,26(A5) ; BCC.W rc_turnback_heading_picture ;
//   MOVE.B 27(A5),26(A5) ; SUBQ.W #1,40(A5) ; JSR (rc_home_to_player_64).L ;
//   BRA.W rc_turnback_body_picture
RC_ROUTINE(0x011DB8, rc_chasing_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011DBC, 0x011DC4);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x011DC4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011DCA, 0x011E6C);
    RC_JSR_L(0x011DD4, rc_obj_move);
    RC_JSR_L(0x011DDA, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011DDA, 0x011DE8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011DE0, 0x011DEE);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x011DE8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_LABEL(0x011DEE);
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011DF2, 0x011E1E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x011DFE, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011E06, 0x011E20);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x011E10, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x011E1E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x011E20);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x011E2A, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + move_phase));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011E32, 0x011EF6);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + speed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011E3A, 0x011E6C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011E40, 0x011E6C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + speed, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011E4C, 0x011E6C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + speed_step_count, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, kHaltShotDelay);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, kHaltTurnDelay);
    RC_LABEL(0x011E6C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011E78, 0x011E8E);
    RC_JSR_L(0x011E80, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x011E8A, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_LABEL(0x011E8E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + fire_count, 1);
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x011E92, 0x011CE4, rc_turnback_body_picture);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, RB(CPU.a[5] + fire_reload));
    RC_JSR_L(0x011EA2, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011EA2, 0x011EE4);
    RC_JSR_L(0x011EAA, rc_dir_to_player_64);
    muzzle_point(false);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x011EE4, rc_bullet_fire);
    RC_LABEL(0x011EE4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + speed));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x011EE8, 0x011CE4, rc_turnback_body_picture);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + move_phase, 1);
    RC_BRA_TAIL_BACK(0x011EF2, 0x011CE4, rc_turnback_body_picture);
    // The chase: up to speed 32 by two every third pass; after the halt's delay one turn
    // toward the target player every fifth pass while turns are left (a turn without a
    // player changes nothing and still counts; the picture then shows what the hit test
    // left in D1).
    RC_LABEL(0x011EF6);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + speed), kChaseTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011EFC, 0x011F0E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011F02, 0x011F0E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, kChaseSpeedStep);
    RC_LABEL(0x011F0E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + homing_left));
    RC_BCCW_TAIL(vxm_cond(CC_EQ), 0x011F12, 0x011CE0, rc_turnback_heading_picture);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + turn_count, 1);
    RC_BCCW_TAIL(vxm_cond(CC_CC), 0x011F1A, 0x011CE0, rc_turnback_heading_picture);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, RB(CPU.a[5] + turn_reload));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + homing_left, 1);
    RC_JSR_L(0x011F2E, rc_home_to_player_64);
    RC_BRA_TAIL_BACK(0x011F2E, 0x011CE4, rc_turnback_body_picture);
}
