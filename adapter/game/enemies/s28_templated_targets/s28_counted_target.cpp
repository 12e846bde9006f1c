// The counted ground target: one part fixed to the background. Each kill adds one to the
// game-wide count that the large ground structure's bonus item waits for, starts eight
// burst tasks of kind 5 in group 7 and leaves a wreck for the rest of a 20-frame
// countdown. With the second bullet set its hit points are 0x0F00.
//
// Calls into the library below 32 KB away are BSR.W, the rest JSR (xxx).L. The burst
// table is read at its ROM address (0x01DA8E), which this translation's burst loop
// overlaps; no branch jumps over it here.
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2;
constexpr uint32_t kAttrLow = 3;           // byte +3: + 4 in the low start band
constexpr uint32_t kWreck = 30;            // TaskRecord word +30: wreck countdown
constexpr uint32_t kTemplate = 0x01DADA, kBursts = 0x01DA8E;
constexpr uint32_t kNormal = 0x2C, kFlash = 0x3E;
constexpr uint32_t kSetBHitPoints = 0x0F00;

}  // namespace

// Init: the template, the wreck countdown 20, the path start (called); a start y from
// -0xA00 to 0x1DFF adds 4 to byte +3; the second bullet set gives hit points 0x0F00.
//   LEA $01DADA(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #20,30(A5) ;
//   JSR (rc_motion_path_start).L ; MOVE.W 8(A6),D1 ; ADDI.W #$A00,D1 ;
//   CMPI.W #$2800,D1 ; BCC.S set ; ADDQ.B #4,3(A6) ; set: TST.W (w_bullet_set).L ;
//   BEQ.S rts ; MOVE.W #$0F00,24(A6) ; rts: RTS
RC_ROUTINE(0x01D9D6, rc_counted_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01D9E0, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JSR_L(0x01D9EC, rc_motion_path_start);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0A00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x2800);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01D9F8, 0x01D9FE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLow, 4);
    RC_LABEL(0x01D9FE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01DA04, 0x01DA0C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, kSetBHitPoints);
    RC_LABEL(0x01DA0C);
    RC_RTS();
}

// Update.
//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$C00,D0 ;
//   CMPI.W #$F800,D0 ; BCS.S in ; JMP ($048B1E).L ;
//   in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$2C,2(A6) ; BRA.S draw ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$3E,2(A6) ; TST.W 24(A6) ;
//   BPL.S draw ; MOVEQ #$46,D0 ; ADDQ.W #1,(w_target_kill_count).L ;
//   JSR (rc_kill_award_chain).L ; BSR.W rc_spawn_block_task7 ; MOVEQ #7,D7 ;
//   burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01DA8E(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ; JSR (rc_task_start_with_block).L ;
//   DBRA D7,burst ; MOVE.W #$8080,(A6) ; MOVE.B #$2C,2(A6) ;
//   draw: (the sprite output) ; RTS
RC_ROUTINE(0x01DA10, rc_counted_target_update) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DA14, 0x01DA22);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DA1A, 0x01DA22);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DA22);
    RC_JSR_L(0x01DA28, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x0C00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF800);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01DA34, 0x01DA3C);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01DA3C);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01DA40, 0x01DA4A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01DA48, 0x01DA9A);
    RC_LABEL(0x01DA4A);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01DA54, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01DA5E, 0x01DA9A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x46);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_target_kill_count, 1);
    RC_JSR_L(0x01DA70, rc_kill_award_chain);
    RC_BSR(0x01DA74, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);
    RC_LABEL(0x01DA76);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kBursts + rc_sx_w(CPU.d[6]));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); v = RL(rc_postinc(1, 4)); move_l_m(CPU.a[2], v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + 4, RW(CPU.a[1]));
    RC_JSR_L(0x01DA8C, rc_task_start_with_block);
    RC_DBRA(7, 0x01DA8C, 0x01DA76);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01DA9A);
    s28_first_part_sprite();
    RC_RTS();
}
