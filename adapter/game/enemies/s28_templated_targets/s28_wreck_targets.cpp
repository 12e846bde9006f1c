// The two wreck targets: one part fixed to the background that blinks at low hit points,
// drives its spawn list, and when killed starts seven burst tasks of kind 5 in group 7,
// stays as a wreck for 20 frames and drops bonus items; and the burst routine that the
// second target and a type of another group share. The entry 0x01C000 in front of them
// is ROM data that no code reaches.
//
// Calls into the library below 32 KB away are BSR.W, the rest JSR (xxx).L; the tables
// are read at their ROM addresses, the code's own labels are the translation's.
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
constexpr uint32_t kAttrLow = 3;      // byte +3: bit 2 flips along y
constexpr uint32_t kBoxTop = 20, kBoxBottom = 22;
constexpr uint32_t kSeen = 22;        // TaskRecord word +22: inside the window once
constexpr uint32_t kWreck = 30;       // TaskRecord word +30: wreck countdown
constexpr uint32_t kSpawnList = 54;
constexpr uint32_t kFirstBursts = 0x01C11A;
constexpr uint32_t kSecondBursts = 0x01C2D0;
constexpr uint32_t kNormal = 47, kFlash = 0x3D;

}  // namespace

RC_ROUTINE(0x01C000, rc_01c000) { RC_RTS(); }

// Init of the first target: template 0x01C17E, seen flag 0, wreck countdown 20; the path
// start returns into the update, which draws the part on this frame.
//   LEA $01C17E(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; CLR.W 22(A5) ;
//   MOVE.W #20,30(A5) ; JSR (rc_motion_path_start).L ; (rc_wreck_target_a_update follows)
RC_ROUTINE(0x01C05A, rc_wreck_target_a_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C17E);
    RC_JSR_L(0x01C064, rc_part_setup);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JSR_L(0x01C078, rc_motion_path_start);
    RC_TAIL(0, rc_wreck_target_a_update);   // no branch: the update's code lies behind the call
}

// Update of the first target.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BEQ.W end ;
//   live: JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test_wide).L ;
//   BCC.S in ; TST.W 22(A5) ; BEQ.S hits ; JMP ($048B1E).L ; in: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVEQ #47,D0 ; BRA.S colour ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; MOVE.B 2(A6),D0 ; BNE.S flash ;
//   MOVEQ #47,D0 ; flash: EORI.B #$3D,D0 ; TST.W 24(A6) ; BPL.S colour ;
//   MOVE.L #$100,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L #$10000,D0 ;
//   JSR (rc_fragment_spawn).L ; BSR.W rc_spawn_block_task7 ; MOVEQ #6,D7 ;
//   burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01C11A(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1),(A2) ; JSR (rc_task_start_with_block).L ; DBRA D7,burst ;
//   MOVE.W #$8080,(A6) ; MOVEQ #47,D0 ;
//   colour: CMPI.W #$400,24(A6) ; BCC.S store ; MOVEQ #14,D1 ;
//   AND.W (w_frame_count).L,D1 ; BNE.S store ; MOVEQ #0,D0 ; store: MOVE.B D0,2(A6) ;
//   BSR.W rc_spawn_list_step_w ; (the sprite output) ; RTS ;
//   end: MOVEQ #6,D0 ; SUBI.W #$400,6(A6) ; JSR (rc_bonus_spawn).L ; JMP ($048B1E).L
RC_ROUTINE(0x01C078, rc_wreck_target_a_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C07C, 0x01C086);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01C082, 0x01C156);
    RC_LABEL(0x01C086);
    RC_JSR_L(0x01C08C, rc_world_to_screen_x);
    RC_JSR_L(0x01C092, rc_ground_window_test_wide);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01C092, 0x01C0A0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01C098, 0x01C0A6);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C0A0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_LABEL(0x01C0A6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C0AA, 0x01C0B0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_BRA_FWD(0x01C0AE, 0x01C106);
    RC_LABEL(0x01C0B0);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01C0BA, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C0BE, 0x01C0C2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_LABEL(0x01C0C2);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C0CA, 0x01C106);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x100);
    RC_JSR_L(0x01C0D8, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);
    RC_JSR_L(0x01C0E4, rc_fragment_spawn);
    RC_BSR(0x01C0E8, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);
    RC_LABEL(0x01C0EA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kFirstBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 4)); move_l_m(CPU.a[2], RL(CPU.a[1]));
    RC_JSR_L(0x01C0FC, rc_task_start_with_block);
    RC_DBRA(7, 0x01C0FC, 0x01C0EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_LABEL(0x01C106);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), 0x400);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01C10C, 0x01C11A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C116, 0x01C11A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x01C11A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_BSR(0x01C122, rc_spawn_list_step_w);
    s28_first_part_sprite();
    RC_RTS();
    RC_LABEL(0x01C156);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x400);
    RC_JSR_L(0x01C164, rc_bonus_spawn);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}

// Init of the second target: template 0x01C334; a part that starts low on the screen
// (y + 0xA00 at most 0x27FF) is flipped along y and takes the box top/bottom 0x700/0x600.
//   LEA $01C334(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L A0,54(A5) ; CLR.W 22(A5) ;
//   MOVE.W #20,30(A5) ; JSR (rc_motion_path_start).L ; MOVE.W 8(A6),D1 ;
//   ADDI.W #$A00,D1 ; CMPI.W #$27FF,D1 ; BHI.S rts ; ADDQ.B #4,3(A6) ;
//   MOVE.W #$700,20(A6) ; MOVE.W #$600,22(A6) ; rts: RTS
RC_ROUTINE(0x01C1B6, rc_wreck_target_b_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C334);
    RC_JSR_L(0x01C1C0, rc_part_setup);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kSpawnList, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JSR_L(0x01C1D4, rc_motion_path_start);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0xA00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x27FF);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01C1E0, 0x01C1F2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLow, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxTop, 0x700);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxBottom, 0x600);
    RC_LABEL(0x01C1F2);
    RC_RTS();
}

// Update of the second target: the first one's steps, with the kill value 0x59 and
// rc_spawn_block_burst7 at the kill, and four type-2 items in a row at the end.
//   (as rc_wreck_target_a_update up to the kill test, 0x01C1F4-0x01C246) ; MOVEQ #$59,D0 ;
//   JSR (rc_kill_award_chain).L ; BSR.S rc_spawn_block_burst7 ; MOVEQ #47,D0 ;
//   colour: (as rc_wreck_target_a_update) ; BSR.W rc_spawn_list_step_w ; (the sprite output) ; RTS ;
//   end: SUBI.W #$400,8(A6) ; BTST #2,3(A6) ; BEQ.S row ; ADDI.W #$800,8(A6) ;
//   row: MOVEQ #2,D0 ; SUBI.W #$900,6(A6) ; JSR (rc_bonus_spawn).L ;
//   three times ADDI.W #$600,6(A6) ; JSR (rc_bonus_spawn).L ; JMP ($048B1E).L
RC_ROUTINE(0x01C1F4, rc_wreck_target_b_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C1F8, 0x01C202);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01C1FE, 0x01C2A4);
    RC_LABEL(0x01C202);
    RC_JSR_L(0x01C208, rc_world_to_screen_x);
    RC_JSR_L(0x01C20E, rc_ground_window_test_wide);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01C20E, 0x01C21C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01C214, 0x01C222);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C21C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_LABEL(0x01C222);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C226, 0x01C22C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_BRA_FWD(0x01C22A, 0x01C254);
    RC_LABEL(0x01C22C);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01C236, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C23A, 0x01C23E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_LABEL(0x01C23E);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C246, 0x01C254);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x59);
    RC_JSR_L(0x01C250, rc_kill_award_chain);
    RC_BSR(0x01C252, rc_spawn_block_burst7);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);
    RC_LABEL(0x01C254);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PartRecord::hit_points), 0x400);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01C25A, 0x01C268);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C264, 0x01C268);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x01C268);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_BSR(0x01C270, rc_spawn_list_step_w);
    s28_first_part_sprite();
    RC_RTS();
    RC_LABEL(0x01C2A4);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::y, 0x400);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01C2B0, 0x01C2B8);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::y, 0x800);
    RC_LABEL(0x01C2B8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, 0x900);
    RC_JSR_L(0x01C2C6, rc_bonus_spawn);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x600);
    RC_JSR_L(0x01C2D2, rc_bonus_spawn);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x600);
    RC_JSR_L(0x01C2DE, rc_bonus_spawn);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::x, 0x600);
    RC_JSR_L(0x01C2EA, rc_bonus_spawn);
    RC_JMP_TAIL(rc_obj_task_end_loop);
}

// Seven burst tasks of kind 5 in group 7 around A6, from the block 0x400 to the low x
// side with +16 = 0x00020000, one per entry of the table at 0x01C2D0, last to first;
// then the wreck mark of A6. D0 = 7, D3 = 0x0501 : the word of entry 0.
//   BSR.W rc_spawn_block_task7 ; SUBI.W #$400,(w_spawn_params).L ; MOVE.W #2,-4(A0) ;
//   MOVEQ #6,D7 ; burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01C2D0(PC,D6.W),A1 ;
//   MOVE.W (A1)+,D3 ; MOVE.L (A1),(A2) ; JSR (rc_task_start_with_block).L ;
//   DBRA D7,burst ; MOVE.W #$8080,(A6) ; RTS
RC_ROUTINE(0x01C2A0, rc_spawn_block_burst7) {
    RC_BSR(0x01C2A4, rc_spawn_block_task7);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); subi_w_m(w_spawn_params, 0x400);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] - 4, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);
    RC_LABEL(0x01C2B4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kSecondBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 4)); move_l_m(CPU.a[2], RL(CPU.a[1]));
    RC_JSR_L(0x01C2C6, rc_task_start_with_block);
    RC_DBRA(7, 0x01C2C6, 0x01C2B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_RTS();
}
