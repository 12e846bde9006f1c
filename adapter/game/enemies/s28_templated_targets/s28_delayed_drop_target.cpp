// The delayed-drop target: one part fixed to the background, drawn with one fixed extra
// sprite beside it. Killed, it throws four fragments and starts three objects of kind
// 0x1D in group 7 from a block beside it, draws nothing on that frame, then stays as a
// wreck for 20 frames and drops three bonus items around its place as it ends.
//
// Layout (no listing): the library calls are JSR/JMP (xxx).L; the template and the
// offset table are read at their ROM addresses, the code's own labels are the
// translation's.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kAttr = 2, kPosition = 6, kOffsets = 12;
constexpr uint32_t kScrollIndex = 18;   // PartRecord word +18
constexpr uint32_t kDropPath = 30;      // PartRecord byte +30: the started objects' path index
constexpr uint32_t kWindow = 22;        // TaskRecord word +22: the window offset
constexpr uint32_t kWreck = 30;         // TaskRecord word +30: wreck countdown
constexpr uint32_t kTemplate = 0x01C9B0, kDropOffsets = 0x01C9F2;
constexpr uint32_t kNormal = 0x20, kFlash = 0x32, kKillValue = 0x120;
constexpr uint32_t kDropKind = 0x1D000000, kItemType = 6;

}  // namespace

//   LEA $01C9B0(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #$1000,22(A5) ;
//   MOVE.W #20,30(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01C87E, rc_delayed_drop_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01C888, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWindow, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JMP_TAIL(rc_motion_path_start);
}

//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ;
//   BSR.W rc_bonus_drop_three ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADD.W 22(A5),D0 ;
//   CMPI.W #$7E00,D0 ; BCS.S in ; JMP ($048B1E).L ; in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$20,2(A6) ; BRA.W draw ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$32,2(A6) ; TST.W 24(A6) ; BPL.W draw ;
//   MOVE.L #$120,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #4,18(A6) ;
//   MOVE.L #$00030006,D0 ; JSR (rc_fragment_spawn).L ; MOVE.W #$8080,(A6) ;
//   MOVE.L 6(A6),D0 ; ADD.L 12(A6),D0 ; ADDI.L #$09FF0A00,D0 ; SUBI.W #$400,D0 ;
//   MOVE.L D0,(w_spawn_params).L ; MOVE.W #5,(w_spawn_params+4).L ; MOVEQ #7,D0 ;
//   MOVE.L #$1D000000,D3 ; MOVE.B 30(A6),D3 ; JSR (rc_task_start_with_block).L ;
//   ADDI.W #$100,(w_spawn_params).L ; ADDI.W #$1200,(w_spawn_params+2).L ;
//   JSR (rc_task_start_with_block).L ; (the same two moves) ;
//   JMP (rc_task_start_with_block).L ;
//   draw: JSR (rc_sprite_add_obj).L ; MOVE.W 2(A6),D1 ; MOVE.W #$6BC5,D2 ;
//   MOVE.W 6(A6),D3 ; ADD.W 12(A6),D3 ; ADDI.W #$200,D3 ; MOVE.W 8(A6),D4 ;
//   ADD.W 14(A6),D4 ; ADDI.W #$1C00,D4 ; MOVE.W #$0707,D5 ; JMP (rc_sprite_add_regs).L
RC_ROUTINE(0x01C89A, rc_delayed_drop_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C89E, 0x01C8B0);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C8A4, 0x01C8B0);
    RC_BSR(0x01C8AA, rc_bonus_drop_three);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C8B0);
    RC_JSR_L(0x01C8B6, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kWindow));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x7E00);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01C8C2, 0x01C8CA);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C8CA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C8CE, 0x01C8DA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01C8D6, 0x01C972);
    RC_LABEL(0x01C8DA);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01C8E4, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01C8EE, 0x01C972);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kKillValue);
    RC_JSR_L(0x01C8FE, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00030006);
    RC_JSR_L(0x01C910, rc_fragment_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    // The block: the drawn place moved by 0x09FF0A00 as one long, then y less 0x400 alone.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffsets));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x09FF0A00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x400);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_spawn_params + 4, 5);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kDropKind);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kDropPath));
    RC_JSR_L(0x01C946, rc_task_start_with_block);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params, 0x100);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params + 2, 0x1200);
    RC_JSR_L(0x01C95C, rc_task_start_with_block);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params, 0x100);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_spawn_params + 2, 0x1200);
    RC_JMP_TAIL(rc_task_start_with_block);
    RC_LABEL(0x01C972);
    RC_JSR_L(0x01C978, rc_sprite_add_obj);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6BC5);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + kOffsets));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x200);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + kOffsets + 2));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1C00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0707);
    RC_JMP_TAIL(rc_sprite_add_regs);
}

// Three bonus items of type 6 at the part's place moved by the table's longs 2, 1 and 0
// (one 32-bit addition each); the place is put back after each.
//   MOVEQ #6,D0 ; MOVEQ #2,D7 ; drop: MOVE.L 6(A6),-(A7) ; MOVE.W D7,D6 ; LSL.W #2,D6 ;
//   MOVE.L $01C9F2(PC,D6.W),D1 ; ADD.L D1,6(A6) ; JSR (rc_bonus_spawn).L ;
//   MOVE.L (A7)+,6(A6) ; DBRA D7,drop ; RTS
RC_ROUTINE(0x01C9CC, rc_bonus_drop_three) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kItemType);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x01C9D0);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(6, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(1, RL(kDropOffsets + (int16_t)CPU.d[6]));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[1]);
    RC_JSR_L(0x01C9E6, rc_bonus_spawn);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(rc_postinc(7, 4)));
    RC_DBRA(7, 0x01C9EA, 0x01C9D0);
    RC_RTS();
}
