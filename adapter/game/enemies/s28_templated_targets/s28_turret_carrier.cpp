// The turret carrier: a body fixed to the background with an aimed turret on it. The
// turret turns toward the target player on every second frame and fires when their
// sectors meet; the body's first kill destroys the turret instead and gives the body
// new hit points, after which the body shows an extra sprite with a cycling code on odd
// frames; the second kill destroys the body.
//
// Library calls are JSR (xxx).L; the muzzle table is read at its ROM address.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 1;        // part_count_m1 the type addresses
constexpr uint32_t kFlags = 1;        // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;
constexpr uint32_t kCode = 4;
constexpr uint32_t kDir = 27, kTimer = 28, kReload = 29;
constexpr uint32_t kTurret = 32;      // part 2 behind the body
constexpr uint32_t kSeen = 22, kTurn = 24, kTemplateDir = 27, kExtraCode = 30, kSpawnList = 54;
constexpr uint32_t kMuzzles = 0x028708;
constexpr uint32_t kFrameBase = 0x830D;

}  // namespace

// Init: two parts from 0x01DE68, the spawn list kept, the turret's hit points 0xFFFF and
// its timers less the low byte of the level, the task's words cleared, the extra code
// 0x40C0; the path start, then the turret aimed at the target player when there is one.
//   LEA ($01DE68).L,A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; MOVE.W #$FFFF,56(A6) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,60(A6) ; SUB.B D0,61(A6) ; CLR.W 22(A5) ;
//   CLR.W 24(A5) ; MOVE.B 27(A6),27(A5) ; CLR.W 28(A5) ; MOVE.W #$40C0,30(A5) ;
//   JSR (rc_motion_path_start).L ; JSR (rc_dir_to_player_64).L ; BCS.S rts ;
//   MOVE.B D1,59(A6) ; rts: RTS
RC_ROUTINE(0x01DC3C, rc_turret_carrier_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01DE68);
    RC_JSR_L(0x01DC48, rc_part_setup);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kTurret + PartRecord::hit_points, 0xFFFF);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTurret + kTimer, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTurret + kReload, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kTurn);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTemplateDir, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 28);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kExtraCode, 0x40C0);
    RC_JSR_L(0x01DC7E, rc_motion_path_start);
    RC_JSR_L(0x01DC84, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DC84, 0x01DC8A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kTurret + kDir, CPU.d[1]);
    RC_LABEL(0x01DC8A);
    RC_RTS();
}

// Update. D4.b holds the turret's destroyed byte through the frame.
//   MOVE.B 33(A6),D4 ; BPL.S alive ; SWAP D4 ; MOVE.B 1(A6),D4 ; BPL.S body ;
//   JSR (rc_obj_explode_step).L ; SWAP D4 ; LEA 32(A6),A6 ; JMP (rc_obj_explode_step).L ;
//   body: SWAP D4 ; LEA 32(A6),A6 ; JSR (rc_obj_explode_step).L ; LEA -32(A6),A6 ;
//   alive: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   TST.W 22(A5) ; BEQ.S hits ; JMP ($048B1E).L ; in: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$21,2(A6) ; TST.B D4 ;
//   BMI.S draw ; MOVE.B #$21,34(A6) ; BRA.S draw ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$33,2(A6) ; TST.B D4 ;
//   BMI.S hp ; EORI.B #$33,34(A6) ; hp: TST.W 24(A6) ; BPL.S draw ; TST.B D4 ;
//   BMI.S second ; MOVE.W #192,24(A6) ; MOVEQ #8,D0 ; JSR (rc_kill_award_chain).L ;
//   MOVE.L #$10000,D0 ; JSR (rc_fragment_spawn).L ; LEA 32(A6),A6 ; MOVE.W #4,18(A6) ;
//   CLR.W 16(A6) ; MOVE.W #$0300,26(A6) ; SUBI.W #192,6(A6) ;
//   JSR (rc_obj_explode_begin_keep).L ; LEA -32(A6),A6 ; BRA.S draw ;
//   second: MOVEQ #$10,D0 ; JSR (rc_kill_award_chain).L ; MOVEQ #2,D0 ;
//   JSR (rc_bonus_spawn).L ; MOVEQ #1,D0 ; JSR (rc_pool_6836_spawn).L ;
//   MOVE.L #$10000,D0 ; JSR (rc_fragment_spawn).L ; SUBI.W #$200,6(A6) ;
//   MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L ;
//   draw: JSR (rc_sprite_add_obj).L ; TST.B D4 ; BPL.S turret ;
//   BTST #0,(w_frame_count+1).L ; BEQ.S rts ; ADDQ.W #4,30(A5) ; CMPI.W #$40D0,30(A5) ;
//   BNE.S extra ; MOVE.W #$40C0,30(A5) ; extra: MOVE.W #$1F20,D1 ; MOVE.W 30(A5),D2 ;
//   MOVE.W 6(A6),D3 ; SUBI.W #$180,D3 ; MOVE.W 8(A6),D4 ; SUBI.W #$300,D4 ;
//   MOVE.W #$0202,D5 ; JMP (rc_staging_a_add_regs).L ; rts: RTS ;
//   turret: MOVE.L 6(A6),38(A6) ; LEA 32(A6),A6 ; (the turret step, as the single
//   turret's with the frame base 0x830D, the muzzles 0x028708 and MOVEQ #0,D0 ;
//   JSR (rc_bullet_fire).L for the shot) ; out: JMP (rc_sprite_add_obj).L
RC_ROUTINE(0x01DC8C, rc_turret_carrier_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kTurret + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DC90, 0x01DCBC);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DC98, 0x01DCAC);
    RC_JSR_L(0x01DCA0, rc_obj_explode_step);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01DCAC);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret);
    RC_JSR_L(0x01DCB8, rc_obj_explode_step);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kTurret);
    RC_LABEL(0x01DCBC);
    RC_JSR_L(0x01DCC2, rc_world_to_screen_x);
    RC_JSR_L(0x01DCC8, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01DCC8, 0x01DCD6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DCCE, 0x01DCDC);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DCD6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_LABEL(0x01DCDC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DCE0, 0x01DCF4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, 0x21);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01DCEA, 0x01DD8E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTurret + kColour, 0x21);
    RC_BRA_FWD(0x01DCF2, 0x01DD8E);
    RC_LABEL(0x01DCF4);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01DCFE, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x33);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01DD06, 0x01DD0E);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kTurret + kColour, 0x33);
    RC_LABEL(0x01DD0E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DD12, 0x01DD8E);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01DD16, 0x01DD58);
    // The first kill: the body takes new hit points, the turret explodes drifting.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 192);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
    RC_JSR_L(0x01DD26, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);
    RC_JSR_L(0x01DD32, rc_fragment_spawn);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 4);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 16);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x0300);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 192);
    RC_JSR_L(0x01DD52, rc_obj_explode_begin_keep);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kTurret);
    RC_BRA_FWD(0x01DD56, 0x01DD8E);
    RC_LABEL(0x01DD58);
    // The second kill: the body explodes.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_JSR_L(0x01DD60, rc_kill_award_chain);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_JSR_L(0x01DD68, rc_bonus_spawn);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_JSR_L(0x01DD70, rc_pool_6836_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);
    RC_JSR_L(0x01DD7C, rc_fragment_spawn);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x200);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 4);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01DD8E);
    RC_JSR_L(0x01DD94, rc_sprite_add_obj);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[4]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DD96, 0x01DDD8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DDA0, 0x01DDD6);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kExtraCode, 4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kExtraCode), 0x40D0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DDAC, 0x01DDB4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kExtraCode, 0x40C0);
    RC_LABEL(0x01DDB4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1F20);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kExtraCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x180);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x300);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JMP_TAIL(rc_staging_a_add_regs);
    RC_LABEL(0x01DDD6);
    RC_RTS();
    RC_LABEL(0x01DDD8);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kTurret + PartRecord::x, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kTurret);
    // The turret step on part 2.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DDE8, 0x01DE10);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTurn, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01DDF2, 0x01DE02);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurn, 1);
    RC_JSR_L(0x01DE00, rc_home_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DE00, 0x01DE68);
    RC_LABEL(0x01DE02);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kFrameBase);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[1]);
    RC_LABEL(0x01DE10);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DE14, 0x01DE68);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, 16);
    RC_JSR_L(0x01DE22, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DE22, 0x01DE68);
    RC_JSR_L(0x01DE2A, rc_player_in_stage_range);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DE2A, 0x01DE68);
    RC_JSR_L(0x01DE32, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DE32, 0x01DE68);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x3C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(3, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x3C);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[3], CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DE48, 0x01DE68);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kMuzzles);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(2, RL(CPU.a[0] + (int16_t)CPU.d[2]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x01DE62, rc_bullet_fire);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload));
    RC_LABEL(0x01DE68);
    RC_JMP_TAIL(rc_sprite_add_obj);
}
