// The turn-back gun vehicle with the halt burst (type 13): drives straight while braking
// to a halt, its turret turning toward the target player and firing aimed shots; at the
// halt the body takes the turret's heading and fires four shots along it, four passes
// apart; then it retreats and turns as the turn-back vehicle does, with that vehicle's
// retreat and picture steps.
//
// Layout (no listing): the init ends exactly at its template 0x012322, the update's last
// branch exactly at type 14's count word 0x0124F0. Return addresses: the init 0x0122A8
// (rc_part_setup), 0x0122E8 (rc_motion_path_start), 0x0122F4 (rc_mirror_to_player_side),
// 0x0122FA (rc_motion_script_run), 0x012310 (rc_dir_to_player_64); the update 0x01235A
// (rc_obj_move), 0x012360 (rc_ground_window_test), 0x012384 (rc_kill_award), 0x012396
// (rc_kill_award_chain), 0x0123D0 and 0x0124AC (rc_window_test), 0x0123D8 and 0x012476
// (rc_dir_to_player_64), 0x012414 and 0x0124EC (rc_bullet_fire), 0x012484
// (rc_turn_step_64). Check points: 0x0123B0 (to rc_turret_block_draw), 0x01246C, 0x012476 and
// 0x012488 (to rc_turnback_body_picture), 0x012490 (to rc_turnback_retreat_step), 0x012498, 0x0124AC and 0x0124EC (to
// rc_turnback_heading_picture).
#include "s17_explosion.h"
#include "s23_gun_vehicles.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s23_gun;

namespace {
constexpr uint32_t kHalted = 38;              // byte of the move-phase word
constexpr uint32_t kTurnUp = 4, kTurnDown = 0xFC;
constexpr uint32_t kHaltTurnDelay = 48;
}  // namespace

// The init: the template, the burst's countdown bytes, the turn bytes and the aimed
// shot's (first after 32 tries, 9 from stage 2 on, the reload shortened by the level),
// the overlay's first picture; the path's start, mirrored for a kind with bit 4, and
// its first motion frame; the reverse heading, the turret toward the target player
// (0x20 without one); braking every second pass, four burst shots.
//   LEA (BURST_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002004,22(A5) ; MOVE.L #$04040000,26(A5) ; CLR.B 31(A5) ;
//   MOVE.W #$935D,32(A5) ; MOVE.W #$2050,40(A5) ; CMPI.W #2,(w_stage).L ; BCS.S ;
//   MOVE.B #9,40(A5) ; MOVE.W (w_level).L,D0 ; SUB.B D0,41(A5) ;
//   JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S run ;
//   BSR.W rc_mirror_to_player_side ; run: JSR (rc_motion_script_run).L ;
//   MOVE.B 27(A6),D0 ; ADDI.B #$20,D0 ; ANDI.B #$3C,D0 ; MOVE.B D0,34(A5) ;
//   JSR (rc_dir_to_player_64).L ; BCC.S aimed ; MOVEQ #$20,D1 ; aimed: MOVE.B D1,35(A5) ;
//   MOVE.L #$00010004,36(A5) ; RTS
RC_ROUTINE(0x01229C, rc_burst_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BURST_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x0122A8, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00002004);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + turn_count, 0x04040000);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + turn_step);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + shot_count, 0x2050);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0122D0, 0x0122D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + shot_count, 9);
    RC_LABEL(0x0122D8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + shot_reload, CPU.d[0]);
    RC_JSR_L(0x0122E8, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0122EE, 0x0122F4);
    RC_BSR(0x0122F4, rc_mirror_to_player_side);
    RC_LABEL(0x0122F4);
    RC_JSR_L(0x0122FA, rc_motion_script_run);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + dir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, half_turn);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + retreat_dir, CPU.d[0]);
    RC_JSR_L(0x012310, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012310, 0x012314);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_LABEL(0x012314);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + speed_step_count, 0x00010004);
    RC_RTS();
}

// The update. Frozen, it neither moves nor takes hits nor fires nor changes speed; the
// turret turns and the picture shows it, also after the halt (the next unfrozen pass
// shows the body again).
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.W turret ; JSR (rc_obj_move).L ; (view rule and hits as type 9's) ;
//   TST.W (w_motion_freeze).L ; BNE.W rc_turret_block_draw ; TST.B 38(A5) ; BNE.W after ;
//   SUBQ.B #1,40(A5) ; BNE.W brake ; MOVE.B 41(A5),40(A5) ; JSR (rc_window_test).L ;
//   BCS.S brake ; JSR (rc_dir_to_player_64).L ; BCS.S brake ; (muzzle) ; MOVEQ #0,D0 ;
//   MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; brake: SUBQ.B #1,36(A5) ; BCC.S turret ;
//   MOVE.B 37(A5),36(A5) ; SUBQ.B #1,26(A6) ; BNE.S turret ; MOVE.B #1,38(A5) ;
//   MOVE.W #2,36(A5) ; MOVE.B #1,24(A5) ; MOVE.B 35(A5),D1 ; ANDI.B #$3C,D1 ;
//   MOVE.B D1,27(A6) ; MOVE.B #48,26(A5) ; CMP.B 34(A5),D1 ; BEQ.S turret ;
//   BCS.S down ; MOVE.B #4,31(A5) ; BRA.S turret ; down: MOVE.B #$FC,31(A5) ;
//   turret: MOVE.B 35(A5),D1 ; MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ;
//   BNE.W rc_turnback_body_picture ; JSR (rc_dir_to_player_64).L ; BCS.W rc_turnback_body_picture ;
//   MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ; MOVE.B D1,35(A5) ; BRA.W rc_turnback_body_picture ;
//   after: TST.B 39(A5) ; BEQ.W rc_turnback_retreat_step ; SUBQ.B #1,24(A5) ; BNE.W rc_turnback_heading_picture ;
//   MOVE.B 25(A5),24(A5) ; SUBQ.B #1,39(A5) ; JSR (rc_window_test).L ;
//   BCS.W rc_turnback_heading_picture ; MOVE.B 35(A5),D1 ; (muzzle from D1) ; MOVEQ #0,D0 ; MOVEQ #0,D3 ;
//   JSR (rc_bullet_fire).L ; BRA.W rc_turnback_heading_picture
RC_ROUTINE(0x01233E, rc_burst_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x012342, 0x01234A);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01234A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012350, 0x012460);
    RC_JSR_L(0x01235A, rc_obj_move);
    RC_JSR_L(0x012360, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012360, 0x01236E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012366, 0x012374);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x01236E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_LABEL(0x012374);
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012378, 0x0123A4);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x012384, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01238C, 0x0123A6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x012396, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x0123A4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x0123A6);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x0123B0, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kHalted));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0123B8, 0x01248C);
    // Before the halt: the aimed shot at its countdown's end, then braking by one every
    // second pass; the halt takes the turret's heading and the turn's sense.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + shot_count, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0123C0, 0x012414);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + shot_count, RB(CPU.a[5] + shot_reload));
    RC_JSR_L(0x0123D0, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0123D0, 0x012414);
    RC_JSR_L(0x0123D8, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0123D8, 0x012414);
    muzzle_point(false);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012414, rc_bullet_fire);
    RC_LABEL(0x012414);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + speed_step_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012418, 0x012460);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + speed_step_count, RB(CPU.a[5] + speed_step_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + speed, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012424, 0x012460);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kHalted, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + speed_step_count, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, kHaltTurnDelay);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + retreat_dir));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01244E, 0x012460);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012450, 0x01245A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_step, kTurnUp);
    RC_BRA_FWD(0x012458, 0x012460);
    RC_LABEL(0x01245A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + turn_step, kTurnDown);
    // The turret: every fourth frame one step toward the target player (none: it stays);
    // the picture shows it.
    RC_LABEL(0x012460);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x01246C, 0x011CE4, rc_turnback_body_picture);
    RC_JSR_L(0x012476, rc_dir_to_player_64);
    RC_BCCW_TAIL(vxm_cond(CC_CS), 0x012476, 0x011CE4, rc_turnback_body_picture);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x012484, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_BRA_TAIL_BACK(0x012488, 0x011CE4, rc_turnback_body_picture);
    // After the halt: the burst, one shot along the turret every fourth pass, each
    // counted whether or not it is fired inside the window; then the retreat.
    RC_LABEL(0x01248C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + burst_left));
    RC_BCCW_TAIL(vxm_cond(CC_EQ), 0x012490, 0x011C9A, rc_turnback_retreat_step);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + fire_count, 1);
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x012498, 0x011CE0, rc_turnback_heading_picture);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, RB(CPU.a[5] + fire_reload));
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + burst_left, 1);
    RC_JSR_L(0x0124AC, rc_window_test);
    RC_BCCW_TAIL(vxm_cond(CC_CS), 0x0124AC, 0x011CE0, rc_turnback_heading_picture);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + turret_dir));
    muzzle_point(true);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0124EC, rc_bullet_fire);
    RC_BRA_TAIL_BACK(0x0124EC, 0x011CE0, rc_turnback_heading_picture);
}
