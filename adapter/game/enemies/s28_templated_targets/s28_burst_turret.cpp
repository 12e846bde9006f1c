// The two-phase burst turret: one part fixed to the background that first steps its
// sprite code on every second frame, unkillable and silent, and once the code reaches
// the turret's first frame turns toward the target player every frame and fires bursts
// of two shots along a direction locked at the burst's first shot, when its sector meets
// the player's. Only in the turret phase does a kill destroy it.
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
constexpr uint32_t kTimer = 28, kReload = 29, kPhase = 31;
constexpr uint32_t kSeen = 22, kAnim = 24, kShots = 26, kAim = 27;   // TaskRecord
constexpr uint32_t kTurretCode = 0x8F1B;

}  // namespace

// Init: template 0x01E1C6, the reload less the low byte of the level, seen flag and
// animation divider 0, two shots, no aim; then on into the path start.
//   LEA ($01E1C6).L,A0 ; JSR (rc_part_setup).L ; MOVE.W (w_level).L,D0 ; SUB.B D0,29(A6) ;
//   CLR.W 22(A5) ; CLR.W 24(A5) ; MOVE.B #2,26(A5) ; MOVE.B #$FF,27(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x01E006, rc_burst_turret_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01E1C6);
    RC_JSR_L(0x01E012, rc_part_setup);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kAnim);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShots, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0xFF);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   TST.W 22(A5) ; BEQ.S hits ; JMP ($048B1E).L ; in: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$25,2(A6) ; BRA.S phase ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$37,2(A6) ; TST.W 24(A6) ;
//   BPL.S phase ; BTST #0,31(A6) ; BEQ.S startup ; MOVEQ #9,D0 ;
//   JSR (rc_kill_award_chain).L ; MOVEQ #2,D0 ; JSR (rc_bonus_spawn).L ; MOVEQ #0,D0 ;
//   JSR (rc_fragment_spawn).L ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L ;
//   startup: ORI.B #$20,(A6) ; MOVE.W #288,24(A6) ;
//   phase: BTST #0,31(A6) ; BNE.S turn ; SUBQ.W #1,24(A5) ; BCC.W out ; ADDQ.W #2,24(A5) ;
//   ADDQ.W #4,4(A6) ; CMPI.W #$8F1B,4(A6) ; BNE.W out ; ORI.B #1,31(A6) ;
//   turn: MOVE.B 27(A6),D1 ; JSR (rc_home_to_player_64).L ; ADDQ.B #2,D1 ;
//   ANDI.W #$3C,D1 ; ADDI.W #$8F1B,D1 ; MOVE.W D1,4(A6) ;
//   SUBQ.B #1,28(A6) ; BCC.W out ; JSR (rc_window_test_x_wide).L ; BCS.S reset ;
//   JSR (rc_player_in_stage_range).L ; BCS.S reset ; MOVE.B 27(A5),D1 ; BPL.S count ;
//   JSR (rc_dir_to_player_64).L ; BCS.S reset ; MOVE.B D1,27(A5) ; MOVE.B D1,D2 ;
//   ADDQ.B #2,D2 ; ANDI.W #$3C,D2 ; MOVE.B 27(A6),D3 ; ADDQ.B #2,D3 ; ANDI.W #$3C,D3 ;
//   CMP.B D2,D3 ; BEQ.S count ; MOVE.B #10,28(A6) ; MOVE.B #$FF,27(A5) ;
//   MOVE.B #2,26(A5) ; BRA.S out ;
//   count: SUBQ.B #1,26(A5) ; BCS.S reset ; MOVE.B #4,28(A6) ; MOVE.B D1,D2 ;
//   ADDQ.B #2,D2 ; ANDI.W #$3C,D2 ; LEA ($01E186).L,A0 ; MOVE.L 0(A0,D2.W),D2 ;
//   ADD.L 6(A6),D2 ; MOVEQ #38,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; BRA.S out ;
//   reset: MOVE.B 29(A6),28(A6) ; MOVE.B #$FF,27(A5) ; MOVE.B #2,26(A5) ;
//   out: JMP (rc_sprite_add_obj).L
RC_ROUTINE(0x01E03A, rc_burst_turret_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E03E, 0x01E046);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01E046);
    RC_JSR_L(0x01E04C, rc_world_to_screen_x);
    RC_JSR_L(0x01E052, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01E052, 0x01E060);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E058, 0x01E066);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01E060);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_LABEL(0x01E066);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E06A, 0x01E074);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x25);
    RC_BRA_FWD(0x01E072, 0x01E0C0);
    RC_LABEL(0x01E074);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01E07E, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x37);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E088, 0x01E0C0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E090, 0x01E0B6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 9);
    RC_JSR_L(0x01E09A, rc_kill_award_chain);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_JSR_L(0x01E0A2, rc_bonus_spawn);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x01E0AA, rc_fragment_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01E0B6);
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[6], 0x20);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 288);
    RC_LABEL(0x01E0C0);
    // The start-up phase: the code steps by 4 on every second frame up to the turret's.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPhase), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E0C6, 0x01E0E8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kAnim, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01E0CC, 0x01E194);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kAnim, 2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kTurretCode);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01E0DE, 0x01E194);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kPhase, 1);
    RC_LABEL(0x01E0E8);
    // The turret phase: a turn and the frame on every frame, then the fire timer.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x01E0F2, rc_home_to_player_64);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kTurretCode);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x01E104, 0x01E194);
    RC_JSR_L(0x01E10E, rc_window_test_x_wide);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01E10E, 0x01E182);
    RC_JSR_L(0x01E116, rc_player_in_stage_range);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01E116, 0x01E182);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAim));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E11C, 0x01E154);
    RC_JSR_L(0x01E124, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01E124, 0x01E182);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x3C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(3, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x3C);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[3], CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E13E, 0x01E154);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 10);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0xFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShots, 2);
    RC_BRA_FWD(0x01E152, 0x01E194);
    RC_LABEL(0x01E154);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShots, 1);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01E158, 0x01E182);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x3C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GUN_MUZZLES);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + (int16_t)CPU.d[2]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 38);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x01E180, rc_bullet_fire);
    RC_BRA_FWD(0x01E180, 0x01E194);
    RC_LABEL(0x01E182);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kAim, 0xFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kShots, 2);
    RC_LABEL(0x01E194);
    RC_JMP_TAIL(rc_sprite_add_obj);
}
