// The marking type and the linked type: single parts on the background that take an
// object index 0 to 3 from the background counter at their start. Killing the marking
// type cancels every enemy bullet (and again on each frame of its explosion) and sets the
// bit of its index in the high byte of w_destroyed_marks; a linked object of that index
// then turns into a wreck, or ends if it is one already. The linked type counts its kills
// per index and starts a launched shell (kind 0x71) on a timer.
//
// The inits take their template with LEA (xxx).L, so that the marking init's part setup
// returns to 0x01CD4E, where the linked type's init branches in (BRA.W). The library
// lies beyond 32 KB but for rc_spawn_block_task7 (BSR.W). The updates, in the plainest
// forms, run on past their templates' addresses: the templates are read at their ROM
// addresses, the labels there are the translation's.
#include "s28_object_index.h"
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1;         // PartRecord byte +1: bit 7 destroyed
constexpr uint32_t kColour = 2;        // byte +2
constexpr uint32_t kSize = 10;         // word +10
constexpr uint32_t kOffsets = 12;      // long +12: display offsets x, y
constexpr uint32_t kScrollIndex = 18;  // word +18: byte +19 picks the wreck's scroll word
constexpr uint32_t kFireCount = 28;    // byte +28 fire timer, byte +29 its reload
constexpr uint32_t kFireReload = 29;
constexpr uint32_t kIndex = 22;        // TaskRecord word +22: the object index
constexpr uint32_t kNormal = 0x28;
constexpr uint32_t kShellKind = 0x71000000;   // kind 0x71, obj_flags 0, path index 0

}  // namespace

// The marking init from its own entry, or from 0x01CD4E (after another type's part
// setup): index 0 to 3, then the path start, which returns from the init.
//   LEA ($01CE1A).L,A0 ; JSR (rc_part_setup).L ;
//   01CD4E: MOVE.W #3,22(A5) ; CMPI.W #278,(w_bg_counter).L ; BHI.S above1 ;
//   MOVE.W #0,22(A5) ; BRA.S path ; above1: CMPI.W #294,(w_bg_counter).L ; BHI.S above2 ;
//   MOVE.W #1,22(A5) ; BRA.S path ; above2: CMPI.W #308,(w_bg_counter).L ; BHI.S path ;
//   MOVE.W #2,22(A5) ; path: JMP (rc_motion_path_start).L
// (MOVE.W #0 as its neighbours: the code then ends at the update's entry.)
void vxm_marking_init_code(RC_TAIL_SCOPE, uint32_t entry) {
    if (entry == 0x01CD4E) goto L_0x01CD4E;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01CE1A);
    RC_JSR_L(0x01CD4E, rc_part_setup);
    RC_LABEL(0x01CD4E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, 3);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 278);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01CD5C, 0x01CD66);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, 0);
    RC_BRA_FWD(0x01CD64, 0x01CD88);
    RC_LABEL(0x01CD66);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 294);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01CD6E, 0x01CD78);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, 1);
    RC_BRA_FWD(0x01CD76, 0x01CD88);
    RC_LABEL(0x01CD78);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 308);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x01CD80, 0x01CD88);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kIndex, 2);
    RC_LABEL(0x01CD88);
    RC_JMP_TAIL(rc_motion_path_start);
}

RC_ROUTINE(0x01CD42, rc_marking_type_init) { RC_TAIL_CALL(vxm_marking_init_code, 0x01CD42); }

// Update of the marking type.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JSR (rc_bullets_cancel_award).L ;
//   JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$28,2(A6) ; BRA.S draw ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$3A,2(A6) ; TST.W 24(A6) ; BPL.S draw ;
//   MOVE.L #$90,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W D1,D2 ; JSR (rc_debris_spawn_c).L ;
//   MOVEQ #7,D0 ; JSR (rc_bonus_spawn).L ; JSR (rc_bullets_cancel_award).L ;
//   MOVE.W 22(A5),D0 ; BSET D0,(w_destroyed_marks).L ; MOVE.W #4,18(A6) ;
//   JMP (rc_obj_explode_begin).L ; draw: (the sprite output) ; RTS
// The explosion step reads D4 and A6, which the bullet cancel keeps.
RC_ROUTINE(0x01CD8E, rc_marking_type_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CD92, 0x01CDA0);
    RC_JSR_L(0x01CD9A, rc_bullets_cancel_award);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01CDA0);
    RC_JSR_L(0x01CDA6, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01CDB2, 0x01CDBA);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01CDBA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CDBE, 0x01CDC8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01CDC6, 0x01CE16);
    RC_LABEL(0x01CDC8);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01CDD2, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x3A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CDDC, 0x01CE16);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x90);
    RC_JSR_L(0x01CDEA, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);
    RC_JSR_L(0x01CDF2, rc_debris_spawn_c);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x01CDFA, rc_bonus_spawn);
    RC_JSR_L(0x01CE00, rc_bullets_cancel_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));
    RC_CYC(vxm_t_bset_mem(EA_ABSL, false)); bset_b_m(w_destroyed_marks, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x01CE16);
    s28_first_part_sprite();
    RC_RTS();
}

// Init of the linked type: its own template, then the marking init's index and path start.
//   LEA ($01CF34).L,A0 ; JSR (rc_part_setup).L ; BRA.W $01CD4E
RC_ROUTINE(0x01CE38, rc_linked_type_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x01CF34);
    RC_JSR_L(0x01CE44, rc_part_setup);
    RC_BRA_BODY(0x01CE44, 0x01CD4E, vxm_marking_init_code, 0x01CD4E);
}

// Update of the linked type.
//   MOVE.W 22(A5),D0 ; BTST D0,(w_destroyed_marks).L ; BEQ.S live ; TST.B 1(A6) ;
//   BPL.S wreck ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$28,2(A6) ; BRA.S fire ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$39,2(A6) ; TST.W 24(A6) ; BPL.S fire ;
//   MOVEQ #$27,D0 ; JSR (rc_kill_award_chain).L ; LEA (w_large_obj_defeated).L,A0 ;
//   MOVE.W 22(A5),D0 ; ADD.W D0,D0 ; ADDQ.W #1,0(A0,D0.W) ;
//   wreck: MOVE.W #$6ABF,4(A6) ; MOVE.W #$0302,10(A6) ; MOVE.L #$FA00FC00,12(A6) ;
//   BSR.W rc_spawn_block_task7 ; CLR.W D3 ; JSR (rc_task_start_with_block).L ;
//   MOVE.W #$8080,(A6) ; MOVE.B #$28,2(A6) ;
//   fire: SUBQ.B #1,28(A6) ; BCC.S draw ; MOVE.B 29(A6),28(A6) ; TST.B 1(A6) ; BMI.S draw ;
//   BTST #6,($10126F).L ; BNE.S draw ; TST.W (w_motion_freeze).L ; BNE.S draw ;
//   TST.W (w_bullet_hold).L ; BNE.S draw ; JSR (rc_window_test).L ; BCS.S draw ;
//   MOVE.L A6,(w_spawn_params).L ; MOVE.W #$FE40,($10E7E4).L ; CLR.W ($10E7E6).L ;
//   MOVE.W #$2080,($10E7E8).L ; MOVEQ #7,D0 ; MOVE.L #$71000000,D3 ;
//   JSR (rc_task_start_with_block).L ; draw: (the sprite output) ; RTS
RC_ROUTINE(0x01CE48, rc_linked_type_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));
    RC_CYC(vxm_t_btst_mem(EA_ABSL, false)); btst_b(RB(w_destroyed_marks), CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01CE52, 0x01CE60);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CE58, 0x01CEB6);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01CE60);
    RC_JSR_L(0x01CE66, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01CE72, 0x01CE7A);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01CE7A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CE7E, 0x01CE88);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01CE86, 0x01CEE0);
    RC_LABEL(0x01CE88);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01CE92, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, 0x39);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01CE9C, 0x01CEE0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x27);
    RC_JSR_L(0x01CEA6, rc_kill_award_chain);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_large_obj_defeated);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kIndex));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D8X, 2)); addq_w_m(CPU.a[0] + rc_sx_w(CPU.d[0]), 1);
    RC_LABEL(0x01CEB6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, 0x6ABF);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, 0x0302);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, 0xFA00FC00);
    RC_BSR(0x01CECE, rc_spawn_block_task7);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);
    RC_JSR_L(0x01CED6, rc_task_start_with_block);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01CEE0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFireCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01CEE4, 0x01CF3E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFireCount, RB(CPU.a[6] + kFireReload));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x01CEF0, 0x01CF3E);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CEFA, 0x01CF3E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CF02, 0x01CF3E);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01CF0A, 0x01CF3E);
    RC_JSR_L(0x01CF12, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01CF12, 0x01CF3E);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.a[6]);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, 0xFE40);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_spawn_params + 6);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 8, 0x2080);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kShellKind);
    RC_JSR_L(0x01CF3E, rc_task_start_with_block);
    RC_LABEL(0x01CF3E);
    s28_first_part_sprite();
    RC_RTS();
}
