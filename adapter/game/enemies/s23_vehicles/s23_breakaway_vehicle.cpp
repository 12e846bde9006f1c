// The breakaway chasing vehicle (type 14): follows its path's motion script until the
// script stands it inside the ground window; from then on it drives straight on in the
// stand's direction at the script's last speed and turns toward the target player every
// fifth pass, fifty times. Its turret turns toward the player on every pass and the
// turret block draws it and fires every 80 passes.
//
// Layout (no listing): the init ends exactly at its template 0x01254C, the update's last
// branch exactly at the next count word 0x012656. Return addresses: the init 0x0124FE
// (rc_part_setup), 0x01251A (rc_dir_to_player_64), 0x01253E (rc_motion_path_start); the
// update 0x01258A (rc_obj_move), 0x012592 (rc_motion_script_run), 0x012598
// (rc_ground_window_test), 0x0125D0 (rc_kill_award), 0x0125E2 (rc_kill_award_chain),
// 0x012622 (rc_home_to_player_64), 0x01262E (rc_dir_to_player_64), 0x012638
// (rc_turn_step_64). Check points: 0x01257A and 0x0125FC (to rc_turret_block_draw), 0x012646 and
// 0x012652 (to rc_turret_block_picture).
#include "s17_explosion.h"
#include "s23_gun_vehicles.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s23_gun;

namespace {
constexpr uint32_t kPathLeft = 28;            // word: 1 once the script has let go
constexpr uint32_t kHomingTurns = 50;
}  // namespace

// The init: the template, the turret block's bytes (first shot after 64 tries, 9 from
// stage 2 on, then every 80 whatever the level), the turn bytes, the overlay's first
// picture and fifty homing turns; the turret toward the target player from where the
// cell's last user left the part (0x20 without one); the path's start, mirrored (and
// ended there) for a kind with bit 4. The script's first frame comes with the first
// update.
//   LEA (BREAKAWAY_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00004050,22(A5) ; MOVE.L #$04040000,26(A5) ; MOVE.W #$935D,32(A5) ;
//   JSR (rc_dir_to_player_64).L ; BCC.S aimed ; MOVEQ #$20,D1 ; aimed: MOVE.B D1,35(A5) ;
//   MOVE.W #50,40(A5) ; CMPI.W #2,(w_stage).L ; BCS.S ; MOVE.B #9,24(A5) ;
//   JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S rts ;
//   BRA.W rc_mirror_to_player_side ; rts: RTS
RC_ROUTINE(0x0124F2, rc_breakaway_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, BREAKAWAY_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x0124FE, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + in_view, 0x00004050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + turn_count, 0x04040000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + overlay_code, overlay_first);
    RC_JSR_L(0x01251A, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01251A, 0x01251E);
    RC_CYC(VXM_T_MOVEQ); moveq(1, half_turn);
    RC_LABEL(0x01251E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + homing_left, kHomingTurns);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012530, 0x012538);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + fire_count, 9);
    RC_LABEL(0x012538);
    RC_JSR_L(0x01253E, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kind), 4);
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x012544, 0x01254A);
    RC_BRA_TAIL(rc_mirror_to_player_side);
}

// The update. Frozen, it only draws. On the path the script moves it; the first pass
// inside the ground window on which the script stands it (a direction of 0x40 or more)
// lets go of the path, keeping the stand's direction less 0x40. The turret turns on
// every pass toward the target player, or with none toward what D1 holds (the homing
// step's heading when it has just found none, else the hit test's marks), and is drawn
// and fired by the turret block.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.W rc_turret_block_draw ; TST.W 28(A5) ; BEQ.S script ; JSR (rc_obj_move).L ; BRA.S window ;
//   script: JSR (rc_motion_script_run).L ; window: JSR (rc_ground_window_test).L ;
//   BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; CMPI.B #$40,27(A6) ; BCS.S hits ; MOVE.W #1,28(A5) ;
//   SUBI.B #$40,27(A6) ; hits: (as type 9's) ; TST.W (w_motion_freeze).L ;
//   BNE.W rc_turret_block_draw ; TST.W 40(A5) ; BEQ.S turret ; TST.W 28(A5) ; BEQ.S turret ;
//   SUBQ.B #1,26(A5) ; BCC.S turret ; MOVE.B 27(A5),26(A5) ; SUBQ.W #1,40(A5) ;
//   JSR (rc_home_to_player_64).L ; BCC.S turret ; MOVE.B 27(A6),D1 ;
//   turret: JSR (rc_dir_to_player_64).L ; MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ;
//   MOVE.B D1,35(A5) ; ANDI.B #$F3,3(A6) ; CMPI.B #$20,D1 ; BLS.W rc_turret_block_picture ;
//   NEG.B D1 ; ORI.B #4,3(A6) ; BRA.W rc_turret_block_picture
RC_ROUTINE(0x012568, rc_breakaway_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + exploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01256C, 0x012574);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x012574);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x01257A, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPathLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012582, 0x01258C);
    RC_JSR_L(0x01258A, rc_obj_move);
    RC_BRA_FWD(0x01258A, 0x012592);
    RC_LABEL(0x01258C);
    RC_JSR_L(0x012592, rc_motion_script_run);
    RC_LABEL(0x012592);
    RC_JSR_L(0x012598, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012598, 0x0125A6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + in_view));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01259E, 0x0125C0);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0125A6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + in_view, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + dir), stand_dir);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0125B2, 0x0125C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPathLeft, 1);
    RC_CYC(vxm_t_addi(EA_D16, 1)); subi_b_m(CPU.a[6] + dir, stand_dir);
    RC_LABEL(0x0125C0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, hit_bits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0125C4, 0x0125F0);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~hit_bits & 0xFF);
    RC_JSR_L(0x0125D0, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, hit_colour_xor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0125D8, 0x0125F2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, points);
    RC_JSR_L(0x0125E2, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + explode_delay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + speed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x0125F0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, normal_colour);
    RC_LABEL(0x0125F2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + colour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x0125FC, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + homing_left));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012604, 0x012628);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPathLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01260A, 0x012628);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + turn_count, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012610, 0x012628);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + turn_count, RB(CPU.a[5] + turn_reload));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + homing_left, 1);
    RC_JSR_L(0x012622, rc_home_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012622, 0x012628);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + dir));
    RC_LABEL(0x012628);
    RC_JSR_L(0x01262E, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + turret_dir));
    RC_JSR_L(0x012638, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + turret_dir, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + flips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], half_turn);
    RC_BCCW_TAIL(vxm_cond(CC_LS), 0x012646, 0x011852, rc_turret_block_picture);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + flips, 0x04);
    RC_BRA_TAIL_BACK(0x012652, 0x011852, rc_turret_block_picture);
}
