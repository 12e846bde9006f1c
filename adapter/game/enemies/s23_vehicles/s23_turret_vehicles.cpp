// The turret vehicles: the reversing one (type 11) drives straight while braking to a
// halt, turns about at once and after a pause speeds away at up to 32; the path one
// (type 12) follows its path's motion script on every pass. On both a turret turns
// toward the target player every fourth frame, the picture shows it, and aimed shots
// leave from its muzzle; both end in the turn-back vehicle's picture step.
//
// Layout (no listing): each init ends exactly at its template (0x011FC0, 0x01218C), each
// update's last branch exactly at the next type's count word (0x01212E, 0x01229A).
// Return addresses: type 11's init 0x011F40 (rc_part_setup), 0x011F5C
// (rc_motion_path_start), 0x011F68 (rc_mirror_to_player_side), 0x011F6E
// (rc_motion_script_run), 0x011F84 (rc_dir_to_player_64); its update 0x011FF8
// (rc_obj_move), 0x011FFE (rc_ground_window_test), 0x012022 (rc_kill_award), 0x012034
// (rc_kill_award_chain), 0x012066 (rc_window_test), 0x01206E (rc_dir_to_player_64,
// shot), 0x0120AA (rc_bullet_fire), 0x01211C (rc_dir_to_player_64, turret), 0x012126
// (rc_turn_step_64). Type 12's init 0x01213C, 0x012156 (rc_dir_to_player_64), 0x01217E
// (rc_motion_path_start); its update 0x0121C4 (rc_motion_script_run), 0x0121CA, 0x0121EE,
// 0x012200, 0x012230 (rc_window_test), 0x012238 (rc_dir_to_player_64, shot), 0x012272
// (rc_bullet_fire), 0x012288, 0x012292. Check points: 0x01204E and 0x01221A (to
// rc_turret_block_draw); 0x012112, 0x01212A, 0x01227E and 0x012296 (to rc_turnback_body_picture).
#include "s17_explosion.h"
#include "s23_gun_vehicles.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s23_gun;

namespace {
constexpr uint32_t kAccelDelay = 26;          // type 11's use of the turn-count byte
constexpr uint32_t kTopSpeed = 32, kSpeedStep = 2;
constexpr uint32_t kHaltFire = 0x3008;        // first shot 48 passes on, then every 8
constexpr uint32_t kHaltDelay = 48;
}  // namespace

// Type 11's init: the template, the fire and speed bytes, the overlay's first picture;
// the path's start (mirrored for a kind with bit 4) and its first motion frame; the
// reverse heading, the turret toward the target player (0x20 without one); the first
// shot after 255 tries in stage 0, 32 in stage 1, 9 later, the reload shortened by the
// level.
//   LEA (REVERSER_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.L #$04040000,26(A5) ; MOVE.W #$935D,32(A5) ;
//   JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S run ;
//   BSR.W rc_mirror_to_player_side ; run: JSR (rc_motion_script_run).L ;
//   MOVE.B 27(A6),D0 ; ADDI.B #$20,D0 ; ANDI.B #$3C,D0 ; MOVE.B D0,34(A5) ;
//   JSR (rc_dir_to_player_64).L ; BCC.S aimed ; MOVEQ #$20,D1 ; aimed: MOVE.B D1,35(A5) ;
//   MOVE.L #$01020000,36(A5) ; MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ;
//   TST.W (w_stage).L ; BNE.S later ; MOVE.B #$FF,24(A5) ; RTS ;
//   later: CMPI.W #2,(w_stage).L ; BCS.S rts ; MOVE.B #9,24(A5) ; rts: RTS
RC_ROUTINE(0x011F34, rc_reversing_turret_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, REVERSER_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x011F40, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + turn_count, 0x04040000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_JSR_L(0x011F5C, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011F62, 0x011F68);
    RC_BSR(0x011F68, rc_mirror_to_player_side);
    RC_LABEL(0x011F68);
    RC_JSR_L(0x011F6E, rc_motion_script_run);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + dir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, half_turn);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + retreat_dir, CPU.d[0]);
    RC_JSR_L(0x011F84, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011F84, 0x011F88);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_LABEL(0x011F88);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + speed_step_count, 0x01020000);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + fire_reload, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011FA4, 0x011FAE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 0xFF);
    RC_RTS();
    RC_LABEL(0x011FAE);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_RTS(vxm_cond(CC_CS), 0x011FB6, 0x011FBE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 9);
    RC_RTS();
}

// Type 11's update. Frozen, it neither moves nor takes hits nor fires; its speed step,
// turret and picture go on. A start speed of 0 wraps to 255 at the first braking step.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.W speed ; JSR (rc_obj_move).L ; (view rule and hits as type 9's, ADDQ.B #4) ;
//   TST.W (w_motion_freeze).L ; BNE.W rc_turret_block_draw ; SUBQ.B #1,24(A5) ; BNE.W speed ;
//   MOVE.B 25(A5),24(A5) ; JSR (rc_window_test).L ; BCS.S speed ;
//   JSR (rc_dir_to_player_64).L ; BCS.S speed ; (muzzle) ; MOVEQ #0,D0 ; MOVEQ #0,D3 ;
//   JSR (rc_bullet_fire).L ; speed: TST.W 38(A5) ; BNE.S retreat ; SUBQ.B #1,36(A5) ;
//   BCC.S turret ; MOVE.B 37(A5),36(A5) ; SUBQ.B #1,26(A6) ; BNE.S turret ;
//   MOVE.W #1,38(A5) ; MOVE.W #2,36(A5) ; MOVE.W #$3008,24(A5) ; MOVE.B 34(A5),27(A6) ;
//   MOVE.B #48,26(A5) ; BRA.S turret ; retreat: TST.B 26(A5) ; BEQ.S accel ;
//   SUBQ.B #1,26(A5) ; BRA.S turret ; accel: CMPI.B #32,26(A6) ; BEQ.S turret ;
//   SUBQ.B #1,36(A5) ; BCC.S turret ; MOVE.B 37(A5),36(A5) ; ADDQ.B #2,26(A6) ;
//   turret: MOVE.B 35(A5),D1 ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.W rc_turnback_body_picture ; JSR (rc_dir_to_player_64).L ; MOVE.B 35(A5),D0 ;
//   JSR (rc_turn_step_64).L ; MOVE.B D1,35(A5) ; BRA.W rc_turnback_body_picture
RC_ROUTINE(0x011FDC, rc_reversing_turret_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011FE0, 0x011FE8);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x011FE8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x011FEE, 0x0120AA);
    RC_JSR_L(0x011FF8, rc_obj_move);
    RC_JSR_L(0x011FFE, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011FFE, 0x01200C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012004, 0x012012);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x01200C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_LABEL(0x012012);
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012016, 0x012042);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x012022, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01202A, 0x012044);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x012034, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 4);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x012042);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x012044);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x01204E, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + fire_count, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012056, 0x0120AA);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, RB(CPU.a[5] + fire_reload));
    RC_JSR_L(0x012066, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012066, 0x0120AA);
    RC_JSR_L(0x01206E, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01206E, 0x0120AA);
    muzzle_point(false);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0120AA, rc_bullet_fire);
    // The speed step: braking by one every third pass; at 0 the halt reverses the
    // heading, sets the new fire rhythm and the pause before speeding up by two every
    // third pass to 32.
    RC_LABEL(0x0120AA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + move_phase));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0120AE, 0x0120E2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0120B4, 0x012106);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + speed, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0120C0, 0x012106);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + move_phase, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + speed_step_count, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + fire_count, kHaltFire);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + dir, RB(CPU.a[5] + retreat_dir));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAccelDelay, kHaltDelay);
    RC_BRA_FWD(0x0120E0, 0x012106);
    RC_LABEL(0x0120E2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kAccelDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0120E6, 0x0120EE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kAccelDelay, 1);
    RC_BRA_FWD(0x0120EC, 0x012106);
    RC_LABEL(0x0120EE);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + speed), kTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0120F4, 0x012106);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0120FA, 0x012106);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, kSpeedStep);
    // The turret: every fourth frame one step toward the target player (toward itself
    // when there is none); the picture shows it.
    RC_LABEL(0x012106);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x012112, 0x011CE4, rc_turnback_body_picture);
    RC_JSR_L(0x01211C, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x012126, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_BRA_TAIL_BACK(0x01212A, 0x011CE4, rc_turnback_body_picture);
}

// Type 12's init: the template, the fire bytes, the overlay's first picture; the turret
// toward the target player from where the cell's last user left the part (0x20 without
// a player); the first shot after 32 tries, 9 from stage 2 on, the reload shortened by
// the level; the path's start, mirrored (and ended there) for a kind with bit 4. The
// script's first frame comes with the first update.
//   LEA (PATH_TURRET_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.W #$0404,26(A5) ; MOVE.W #$935D,32(A5) ;
//   JSR (rc_dir_to_player_64).L ; BCC.S aimed ; MOVEQ #$20,D1 ; aimed: MOVE.B D1,35(A5) ;
//   CMPI.W #2,(w_stage).L ; BCS.S ; MOVE.B #9,24(A5) ; MOVE.W (w_level).L,D0 ;
//   SUB.B D0,25(A5) ; JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S rts ;
//   BRA.W rc_mirror_to_player_side ; rts: RTS
RC_ROUTINE(0x012130, rc_path_turret_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PATH_TURRET_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x01213C, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + turn_count, 0x0404);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_JSR_L(0x012156, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012156, 0x01215A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_LABEL(0x01215A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012166, 0x01216E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 9);
    RC_LABEL(0x01216E);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + fire_reload, CPU.d[0]);
    RC_JSR_L(0x01217E, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x012184, 0x01218A);
    RC_BRA_TAIL(rc_mirror_to_player_side);
}

// Type 12's update: the motion script on every unfrozen pass; a due shot goes out even
// with no player, in the direction the hit test left in D1 (0 on a pass without hit).
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.W turret ; JSR (rc_motion_script_run).L ; (view rule and hits as type 9's) ;
//   TST.W (w_motion_freeze).L ; BNE.W rc_turret_block_draw ; SUBQ.B #1,24(A5) ; BNE.S turret ;
//   MOVE.B 25(A5),24(A5) ; JSR (rc_window_test).L ; BCS.S turret ;
//   JSR (rc_dir_to_player_64).L ; (muzzle) ; MOVEQ #0,D0 ; MOVEQ #0,D3 ;
//   JSR (rc_bullet_fire).L ; turret: (as type 11's)
RC_ROUTINE(0x0121A8, rc_path_turret_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0121AC, 0x0121B4);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0121B4);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0121BA, 0x012272);
    RC_JSR_L(0x0121C4, rc_motion_script_run);
    RC_JSR_L(0x0121CA, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0121CA, 0x0121D8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0121D0, 0x0121DE);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0121D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_LABEL(0x0121DE);
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0121E2, 0x01220E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x0121EE, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0121F6, 0x012210);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x012200, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x01220E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x012210);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x01221A, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + fire_count, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012222, 0x012272);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, RB(CPU.a[5] + fire_reload));
    RC_JSR_L(0x012230, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012230, 0x012272);
    RC_JSR_L(0x012238, rc_dir_to_player_64);
    muzzle_point(false);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012272, rc_bullet_fire);
    RC_LABEL(0x012272);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x01227E, 0x011CE4, rc_turnback_body_picture);
    RC_JSR_L(0x012288, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x012292, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_BRA_TAIL_BACK(0x012296, 0x011CE4, rc_turnback_body_picture);
}
