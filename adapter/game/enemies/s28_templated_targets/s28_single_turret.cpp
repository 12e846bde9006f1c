// The single aimed turret: one part fixed to the background that turns one step toward
// the target player on every second frame, shows one of 16 frames for its direction and
// fires only when its own direction and the direction to the player fall into the same
// sector of sixteen; drawn through staging list A. Killed, it explodes.
//
// Library calls are JSR (xxx).L; the muzzle table is read at its ROM address.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1;        // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;
constexpr uint32_t kCode = 4;
constexpr uint32_t kScrollIndex = 18;
constexpr uint32_t kDir = 27;         // 64 steps
constexpr uint32_t kTimer = 28, kReload = 29;
constexpr uint32_t kSeen = 22, kTurn = 24, kTemplateDir = 27;   // TaskRecord
constexpr uint32_t kMuzzles = TWO_STAGE2_MUZZLES;   // the same 16 longs by sector
constexpr uint32_t kFrameBase = 0x810D;

}  // namespace

// Init: template 0x01DFE8, the fire timer and its reload shortened by the low byte of the
// level, seen flag and turn divider 0, the template's direction kept in the task; then
// the path start and the turret aimed at the target player (32 when there is none).
//   LEA ($01DFE8).L,A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level).L,D0 ; SUB.B D0,28(A6) ;
//   SUB.B D0,29(A6) ; CLR.W 22(A5) ; CLR.W 24(A5) ; MOVE.B 27(A6),27(A5) ;
//   JSR (rc_motion_path_start).L ; MOVE.B #32,27(A6) ; JSR (rc_aim_at_player_64).L ; RTS
RC_ROUTINE(0x01DE96, rc_single_turret_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01DFE8);
    RC_JSR_L(0x01DEA2, rc_part_setup);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurn);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTemplateDir, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x01DEC4, rc_motion_path_start);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, 32);
    RC_JSR_L(0x01DED0, rc_aim_at_player_64);
    RC_RTS();
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   TST.W 22(A5) ; BEQ.S hits ; JMP ($048B1E).L ; in: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$28,2(A6) ; BRA.S turret ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3A,2(A6) ; TST.W 24(A6) ;
//   BPL.S turret ; MOVEQ #7,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #3,D0 ;
//   JSR (rc_pool_6836_spawn).L ; MOVE.L #$10000,D0 ; JSR (rc_fragment_spawn).L ;
//   MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L ;
//   turret: TST.W (w_motion_freeze).L ; BNE.S fire ; MOVE.B 27(A6),D1 ; SUBQ.W #1,24(A5) ;
//   BCC.S frame ; MOVE.W #1,24(A5) ; JSR (rc_home_to_player_64).L ; BCS.S out ;
//   frame: ADDQ.B #2,D1 ; ANDI.W #$3C,D1 ; ADDI.W #$810D,D1 ; MOVE.W D1,4(A6) ;
//   fire: SUBQ.B #1,28(A6) ; BNE.S out ; MOVE.B #16,28(A6) ; JSR (rc_window_test).L ;
//   BCS.S out ; JSR (rc_player_in_stage_range).L ; BCS.S out ; JSR (rc_dir_to_player_64).L ;
//   BCS.S out ; MOVE.B D1,D2 ; ADDQ.B #2,D2 ; ANDI.W #$3C,D2 ; MOVE.B 27(A6),D3 ;
//   ADDQ.B #2,D3 ; ANDI.W #$3C,D3 ; CMP.B D2,D3 ; BNE.S out ; LEA ($0176C8).L,A0 ;
//   MOVE.L 0(A0,D2.W),D2 ; ADD.L 6(A6),D2 ; MOVEQ #0,D3 ; MOVE.L #$FFFF0000,D0 ;
//   TST.W (w_bullet_set).L ; BEQ.S single ; JSR (rc_bullet_fire_pair_speeds).L ;
//   BRA.S reload ; single: JSR (rc_bullet_fire).L ; reload: MOVE.B 29(A6),28(A6) ;
//   out: JMP (rc_staging_a_add_obj).L
RC_ROUTINE(0x01DED4, rc_single_turret_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DED8, 0x01DEE0);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01DEE0);
    RC_JSR_L(0x01DEE6, rc_world_to_screen_x);
    RC_JSR_L(0x01DEEC, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01DEEC, 0x01DEFA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DEF2, 0x01DF00);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DEFA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_LABEL(0x01DF00);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DF04, 0x01DF0E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x28);
    RC_BRA_FWD(0x01DF0C, 0x01DF4C);
    RC_LABEL(0x01DF0E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01DF18, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x3A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DF22, 0x01DF4C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x01DF2C, rc_kill_award_chain);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_JSR_L(0x01DF34, rc_pool_6836_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);
    RC_JSR_L(0x01DF40, rc_fragment_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01DF4C);
    // The turret step: turning on every second frame unless frozen, the frame by the
    // direction's sector, then the fire timer and the fire tests.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DF52, 0x01DF7A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTurn, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01DF5C, 0x01DF6C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurn, 1);
    RC_JSR_L(0x01DF6A, rc_home_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DF6A, 0x01DFE6);
    RC_LABEL(0x01DF6C);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kFrameBase);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[1]);
    RC_LABEL(0x01DF7A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DF7E, 0x01DFE6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 16);
    RC_JSR_L(0x01DF8C, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DF8C, 0x01DFE6);
    RC_JSR_L(0x01DF94, rc_player_in_stage_range);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DF94, 0x01DFE6);
    RC_JSR_L(0x01DF9C, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DF9C, 0x01DFE6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x3C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(3, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x3C);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[3], CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DFB2, 0x01DFE6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kMuzzles);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + (int16_t)CPU.d[2]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF0000);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DFD0, 0x01DFDA);
    RC_JSR_L(0x01DFD8, rc_bullet_fire_pair_speeds);
    RC_BRA_FWD(0x01DFD8, 0x01DFE0);
    RC_LABEL(0x01DFDA);
    RC_JSR_L(0x01DFE0, rc_bullet_fire);
    RC_LABEL(0x01DFE0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload));
    RC_LABEL(0x01DFE6);
    RC_JMP_TAIL(rc_staging_a_add_obj);
}
