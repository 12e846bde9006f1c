// The volley twins: single parts fixed to the background that fire a fixed volley on a
// timer while inside the window and, when killed, start four burst tasks from their
// table, take the wreck mark and stay for a 20-frame wreck countdown without firing.
// The second twin's timer is shortened once by the game's level half.
//
// Library calls are JSR (xxx).L; the burst tables are read at their ROM addresses and
// jumped over by a BRA.W; the code's labels behind the tables are the translation's.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1;        // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;       // byte +2
constexpr uint32_t kTimer = 28;       // byte +28: fire timer
constexpr uint32_t kReload = 29;      // byte +29: its reload
constexpr uint32_t kWreck = 30;       // TaskRecord word +30: wreck countdown
constexpr uint32_t kFirstBursts = 0x01CFE4, kSecondBursts = 0x01D142;
constexpr uint32_t kNormal = 0x29, kFlash = 0x3B;

}  // namespace

// Init of the first twin: template 0x01D088, wreck countdown 20, then on into the path
// start, whose return ends the init.
//   LEA ($01D088).L,A0 ; JSR (rc_part_setup).L ; MOVE.W #20,30(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x01CF52, rc_volley_twin_a_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01D088);
    RC_JSR_L(0x01CF5E, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update of the first twin.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BEQ.W end ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$0C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BHI.W end ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ;
//   MOVE.B #$29,2(A6) ; BRA.S timer ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3B,2(A6) ; TST.W 24(A6) ;
//   BPL.S timer ; MOVE.L #$82,D0 ; JSR (rc_kill_award_chain).L ;
//   JSR (rc_spawn_block_task7).L ; MOVEQ #3,D7 ;
//   burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01CFE4(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ; JSR (rc_task_start_with_block).L ;
//   DBRA D7,burst ; BRA.W wreck ; (the burst table, 0x01CFE4-0x01D003) ;
//   wreck: MOVE.W #$8080,(A6) ; MOVE.B #$29,2(A6) ;
//   timer: SUBQ.B #1,28(A6) ; BNE.S draw ; MOVE.B 29(A6),28(A6) ; TST.B 1(A6) ;
//   BMI.S draw ; JSR (rc_window_test).L ; BCS.S draw ;
//   MOVE.L 6(A6),D2 ; SUBI.L #$02000000,D2 ; MOVEQ #0,D3 ; MOVEQ #32,D1 ;
//   MOVEQ #$11,D0 ; JSR (rc_bullet_fire).L ; MOVE.L #$FFFA0011,D0 ; JSR (rc_bullet_fire).L ;
//   ADDI.W #$240,D2 ; MOVEQ #28,D1 ; MOVE.L #$FFFD0011,D0 ; JSR (rc_bullet_fire).L ;
//   MOVE.L #$FFF70011,D0 ; JSR (rc_bullet_fire).L ;
//   ADDI.W #$FB80,D2 ; MOVEQ #36,D1 ; MOVE.L #$FFFD0011,D0 ; JSR (rc_bullet_fire).L ;
//   MOVE.L #$FFF70011,D0 ; JSR (rc_bullet_fire).L ;
//   draw: (the sprite output) ; RTS ; end: JMP ($048B1E).L
RC_ROUTINE(0x01CF6A, rc_volley_twin_a_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CF6E, 0x01CF78);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01CF74, 0x01D0BA);
    RC_LABEL(0x01CF78);
    RC_JSR_L(0x01CF7E, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x01CF8A, 0x01D0BA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CF92, 0x01CF9C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01CF9A, 0x01D00E);
    RC_LABEL(0x01CF9C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01CFA6, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CFB0, 0x01D00E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x82);
    RC_JSR_L(0x01CFBE, rc_kill_award_chain);
    RC_JSR_L(0x01CFC4, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01CFC6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kFirstBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2], RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + 4, RW(CPU.a[1]));
    RC_JSR_L(0x01CFDC, rc_task_start_with_block);
    RC_DBRA(7, 0x01CFDC, 0x01CFC6);
    RC_BRA_FWD(0x01CFE0, 0x01D004);
    RC_LABEL(0x01D004);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01D00E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D012, 0x01D086);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01D01E, 0x01D086);
    RC_JSR_L(0x01D026, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D026, 0x01D086);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x02000000);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x11);
    RC_JSR_L(0x01D03E, rc_bullet_fire);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFA0011);
    RC_JSR_L(0x01D04A, rc_bullet_fire);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0240);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 28);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0011);
    RC_JSR_L(0x01D05C, rc_bullet_fire);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70011);
    RC_JSR_L(0x01D068, rc_bullet_fire);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0xFB80);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 36);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFD0011);
    RC_JSR_L(0x01D07A, rc_bullet_fire);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF70011);
    RC_JSR_L(0x01D086, rc_bullet_fire);
    RC_LABEL(0x01D086);
    s28_first_part_sprite();
    RC_RTS();
    RC_LABEL(0x01D0BA);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}

// Init of the second twin: template 0x01D1AA, wreck countdown 20, the fire timer and its
// reload shortened by the low byte of the level half (8-bit, wrapping), then on into
// the path start.
//   LEA ($01D1AA).L,A0 ; JSR (rc_part_setup).L ; MOVE.W #20,30(A5) ;
//   MOVE.W (w_level_half).L,D0 ; SUB.B D0,28(A6) ; SUB.B D0,29(A6) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x01D0A6, rc_volley_twin_b_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01D1AA);
    RC_JSR_L(0x01D0B2, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level_half));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kTimer, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[6] + kReload, CPU.d[0]);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update of the second twin: the first one's steps with the kill value 0x57, its own
// burst table, and three fine-direction bullets 125, 128, 131 from x - 0x300.
//   (as rc_volley_twin_a_update, with MOVEQ #$57,D0 for the kill value and the table at 0x01D142) ;
//   timer: (as rc_volley_twin_a_update) ; MOVE.L 6(A6),D2 ; SUBI.L #$03000000,D2 ; MOVEQ #0,D3 ;
//   MOVE.L #$00040011,D0 ; MOVEQ #125,D1 ; JSR (rc_bullet_fire_fine).L ; ADDQ.W #3,D1 ;
//   JSR (rc_bullet_fire_fine).L ; ADDQ.W #3,D1 ; JSR (rc_bullet_fire_fine).L ;
//   draw: (the sprite output) ; RTS ; end: JMP ($048B1E).L
RC_ROUTINE(0x01D0CC, rc_volley_twin_b_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D0D0, 0x01D0DA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01D0D6, 0x01D1E4);
    RC_LABEL(0x01D0DA);
    RC_JSR_L(0x01D0E0, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x01D0EC, 0x01D1E4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D0F4, 0x01D0FE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01D0FC, 0x01D16C);
    RC_LABEL(0x01D0FE);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01D108, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D112, 0x01D16C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x57);
    RC_JSR_L(0x01D11C, rc_kill_award_chain);
    RC_JSR_L(0x01D122, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01D124);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kSecondBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2], RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + 4, RW(CPU.a[1]));
    RC_JSR_L(0x01D13A, rc_task_start_with_block);
    RC_DBRA(7, 0x01D13A, 0x01D124);
    RC_BRA_FWD(0x01D13E, 0x01D162);
    RC_LABEL(0x01D162);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01D16C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D170, 0x01D1B0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kTimer, RB(CPU.a[6] + kReload));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01D17C, 0x01D1B0);
    RC_JSR_L(0x01D184, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D184, 0x01D1B0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x03000000);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040011);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 125);
    RC_JSR_L(0x01D1A0, rc_bullet_fire_fine);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 3);
    RC_JSR_L(0x01D1A8, rc_bullet_fire_fine);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 3);
    RC_JSR_L(0x01D1B0, rc_bullet_fire_fine);
    RC_LABEL(0x01D1B0);
    s28_first_part_sprite();
    RC_RTS();
    RC_LABEL(0x01D1E4);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}
