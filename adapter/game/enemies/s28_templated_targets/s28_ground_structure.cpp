// The large ground structure: one part fixed to the background, drawn as five sprites
// (three fixed pieces and a shadow around the part's own sprite). When killed it drops a
// type-10 bonus item if exactly six counted ground targets have fallen, throws two part
// bursts and eighteen object-table pieces of type 0x93 from 0x400 to the low x side, and
// stays as a wreck for the rest of a 32-frame countdown.
//
// Calls into the library below 32 KB away are BSR.W, the rest JSR (xxx).L. The debris
// table is read at its ROM address (0x01D912), where this translation's second piece
// loop ends; no branch jumps over it here.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2;
constexpr uint32_t kWreck = 30;            // TaskRecord word +30: wreck countdown
constexpr uint32_t kUnread = 32;           // TaskRecord long +32: set, never read
constexpr uint32_t kTemplate = 0x01D9B8, kDebris = 0x01D912;
constexpr uint32_t kNormal = 0x29, kFlash = 0x3B;
constexpr uint32_t kBonusCount = 6;        // counted targets down for the bonus item
constexpr uint32_t kBonusType = 10;
constexpr uint32_t kShift = 0x400;         // the kill effects' start, below x
// The pieces' block fields.
constexpr uint32_t kPieceLong = w_spawn_params + 4, kPieceSpeed = w_spawn_params + 10;
constexpr uint32_t kPieceDir = w_spawn_params + 11, kPieceStatus = w_spawn_params + 26;
constexpr uint32_t kPieceIndex = w_spawn_params + 28, kPieceLife = w_spawn_params + 42;

}  // namespace

// Init: the template, the wreck countdown 32 and the long +32, then the path start,
// whose return ends the init.
//   LEA $01D9B8(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #32,30(A5) ;
//   MOVE.L #$000147F0,32(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01D7CC, rc_ground_structure_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01D7D6, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 32);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kUnread, 0x000147F0);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F800,D0 ; BCS.S in ; JMP ($048B1E).L ;
//   in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$29,2(A6) ; BRA.W draw ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3B,2(A6) ; TST.W 24(A6) ;
//   BPL.W draw ; MOVE.L #$220,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W 6(A6),-(A7) ;
//   SUBI.W #$400,6(A6) ; TST.W (w_bullet_cancel_obj).L ; BNE.S bursts ;
//   CMPI.W #6,(w_target_kill_count).L ; BNE.S bursts ; MOVEQ #10,D0 ;
//   JSR (rc_bonus_spawn).L ;
//   bursts: MOVEA.L A6,A2 ; JSR (rc_random_tab128).L ; MOVE.W D0,D6 ;
//   JSR (rc_part_burst).L ; JSR (rc_random_tab128).L ; MOVE.W D0,D6 ;
//   JSR (rc_part_burst).L ; BSR.W rc_spawn_block_type93 ;
//   MOVE.B #$30,(w_spawn_params+42).L ; MOVEQ #5,D7 ;
//   debris: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01D912(PC,D6.W),A1 ; MOVE.W #$8010,D0 ;
//   ADD.W (A1)+,D0 ; MOVE.W D0,(w_spawn_params+26).L ;
//   MOVE.W (A1)+,(w_spawn_params+28).L ; MOVE.L (A1),(w_spawn_params+4).L ;
//   JSR (rc_objtab_spawn).L ; DBRA D7,debris ; CLR.L (w_spawn_params+4).L ;
//   MOVE.W #$801D,(w_spawn_params+26).L ; MOVE.W #6,(w_spawn_params+28).L ;
//   MOVEQ #11,D7 ; piece: ADDQ.W #2,(w_spawn_params+28).L ;
//   MOVE.B #$20,(w_spawn_params+10).L ; JSR (rc_random_tab64b).L ; LSL.B #1,D0 ;
//   ADD.B D0,(w_spawn_params+10).L ; JSR (rc_random_byte2).L ;
//   MOVE.B D0,(w_spawn_params+11).L ; JSR (rc_objtab_spawn).L ; DBRA D7,piece ;
//   MOVE.W (A7)+,6(A6) ; MOVE.W #$8080,(A6) ; MOVE.B #$29,2(A6) ;
//   draw: MOVE.W #$2920,D1 ; MOVE.W #$6E23,D2 ; MOVE.W 6(A6),D3 ; SUBI.W #$E00,D3 ;
//   MOVE.W 8(A6),D4 ; SUBI.W #$E00,D4 ; MOVE.W #$0602,D5 ; JSR (rc_sprite_add_regs).L ;
//   MOVE.W #$6E2F,D2 ; MOVE.W 8(A6),D4 ; ADDI.W #$600,D4 ; JSR (rc_sprite_add_regs).L ;
//   MOVE.W #$6E3B,D2 ; MOVE.W 6(A6),D3 ; ADDI.W #$600,D3 ; MOVE.W 8(A6),D4 ;
//   SUBI.W #$600,D4 ; MOVE.W #$0203,D5 ; JSR (rc_sprite_add_regs).L ;
//   JSR (rc_sprite_add_obj).L ; MOVE.W #$3020,D1 ; MOVE.W #$6E1D,D2 ; MOVE.W 6(A6),D3 ;
//   SUBI.W #$A00,D3 ; MOVE.W 8(A6),D4 ; SUBI.W #$400,D4 ; MOVE.W #$0302,D5 ;
//   JMP (rc_sprite_add_regs).L
RC_ROUTINE(0x01D7EC, rc_ground_structure_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01D7F0, 0x01D7FE);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D7F6, 0x01D7FE);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01D7FE);
    RC_JSR_L(0x01D804, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF800);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01D810, 0x01D818);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01D818);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D81C, 0x01D828);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01D824, 0x01D920);
    RC_LABEL(0x01D828);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01D832, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01D83C, 0x01D920);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x220);
    RC_JSR_L(0x01D84C, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 2)); v = RW(CPU.a[6] + PartRecord::x); move_w_m(rc_predec(7, 2), v);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::x, kShift);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D85C, 0x01D870);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_target_kill_count), kBonusCount);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01D866, 0x01D870);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBonusType);
    RC_JSR_L(0x01D870, rc_bonus_spawn);
    RC_LABEL(0x01D870);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[6]);
    RC_JSR_L(0x01D878, rc_random_tab128);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);
    RC_JSR_L(0x01D880, rc_part_burst);
    RC_JSR_L(0x01D886, rc_random_tab128);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);
    RC_JSR_L(0x01D88E, rc_part_burst);
    RC_BSR(0x01D892, rc_spawn_block_type93);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(kPieceLife, 0x30);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);
    RC_LABEL(0x01D89C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kDebris + rc_sx_w(CPU.d[6]));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x8010);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(kPieceStatus, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 2)); v = RW(rc_postinc(1, 2)); move_w_m(kPieceIndex, v);
    RC_CYC(vxm_t_move(EA_IND, EA_ABSL, 4)); move_l_m(kPieceLong, RL(CPU.a[1]));
    RC_JSR_L(0x01D8C2, rc_objtab_spawn);
    RC_DBRA(7, 0x01D8C2, 0x01D89C);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(kPieceLong);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(kPieceStatus, 0x801D);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(kPieceIndex, 6);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 11);
    RC_LABEL(0x01D8DE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(kPieceIndex, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(kPieceSpeed, 0x20);
    RC_JSR_L(0x01D8F4, rc_random_tab64b);
    RC_CYC(vxm_t_shift(1, 1)); lsl_b(0, 1);
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 1)); add_b_m(kPieceSpeed, CPU.d[0]);
    RC_JSR_L(0x01D902, rc_random_byte2);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(kPieceDir, CPU.d[0]);
    RC_JSR_L(0x01D90E, rc_objtab_spawn);
    RC_DBRA(7, 0x01D90E, 0x01D8DE);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(7, 2)); move_w_m(CPU.a[6] + PartRecord::x, v);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01D920);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2920);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6E23);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0E00);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0E00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0602);
    RC_JSR_L(0x01D942, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6E2F);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0600);
    RC_JSR_L(0x01D954, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6E3B);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0600);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0600);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0203);
    RC_JSR_L(0x01D972, rc_sprite_add_regs);
    RC_JSR_L(0x01D978, rc_sprite_add_obj);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3020);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6E1D);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0A00);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0302);
    RC_JMP_TAIL(rc_sprite_add_regs);
}
