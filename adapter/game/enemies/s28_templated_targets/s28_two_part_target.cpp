// The two-part target: a drawn first part and an undrawn second part at the same place
// that only widens the target with its own hit box. Hits on either count, and so do both
// parts' hit points: below 0x800 together the target is killed, moves by its kill
// offset, throws four fragments, starts four burst tasks of kind 5 in group 7 and stays
// as a wreck for 20 frames.
//
// Layout (no listing): the library calls are JSR/JMP (xxx).L except the spawn block,
// which lies within BSR.W reach; the burst table and the template are read at their ROM
// addresses, the code's own labels are the translation's.
#include "s08_part_cells.h"
#include "s28_part_sprite.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 1;              // part count less one
constexpr uint32_t kSecond = PartRecord::size;
constexpr uint32_t kFlags = 1, kColour = 2, kPosition = 6;
constexpr uint32_t kKillOffset = 26;        // PartRecord long +26: added to the position at the kill
constexpr uint32_t kWreck = 30;             // TaskRecord word +30: wreck countdown
constexpr uint32_t kTemplate = 0x01C844, kBursts = 0x01C812;
constexpr uint32_t kNormal = 0x20, kFlash = 0x32, kKillValue = 0x67;
constexpr uint32_t kBlockLong = 0, kBlockWord = 4;   // w_spawn_params +6 and +10, from A2

}  // namespace

//   LEA $01C844(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #20,30(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x01C74A, rc_two_part_target_init) {
    if (vxm_part_cells_short(kParts)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01C754, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 20);
    RC_JMP_TAIL(rc_motion_path_start);
}

//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADDI.W #$A00,D0 ;
//   CMPI.W #$F7FF,D0 ; BLS.S in ; JMP ($048B1E).L ;
//   in: MOVE.B (A6),D1 ; OR.B 32(A6),D1 ; ANDI.W #$1C,D1 ; BNE.S hit ;
//   MOVE.B #$20,2(A6) ; BRA.W follow ; hit: ANDI.B #$E3,(A6) ; ANDI.B #$E3,32(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$32,2(A6) ; MOVE.W 24(A6),D0 ; ADD.W 56(A6),D0 ;
//   SUBI.W #$800,D0 ; BPL.W follow ; MOVEQ #-1,D0 ; MOVE.W D0,24(A6) ; MOVE.W D0,56(A6) ;
//   MOVEQ #$67,D0 ; JSR (rc_kill_award_chain).L ; MOVE.L 26(A6),D0 ; ADD.L D0,6(A6) ;
//   MOVE.L #$00030006,D0 ; JSR (rc_fragment_spawn).L ; BSR.W rc_spawn_block_task7 ;
//   MOVEQ #3,D7 ; burst: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01C812(PC,D6.W),A1 ;
//   MOVE.W (A1)+,D3 ; MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ;
//   JSR (rc_task_start_with_block).L ; DBRA D7,burst ; MOVE.W #$8080,(A6) ;
//   MOVE.W #$8080,32(A6) ; MOVE.B #$20,2(A6) ; follow: MOVE.L 6(A6),38(A6) ;
//   (the sprite output) ; RTS
RC_ROUTINE(0x01C762, rc_two_part_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C766, 0x01C774);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C76C, 0x01C774);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C774);
    RC_JSR_L(0x01C77A, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xA00);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0xF7FF);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x01C786, 0x01C78E);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C78E);
    // A hit on either part: both parts' bits together, taken from both.
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kSecond));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x1C);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C798, 0x01C7A4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01C7A0, 0x01C820);
    RC_LABEL(0x01C7A4);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kSecond, 0xE3);
    RC_JSR_L(0x01C7B4, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::hit_points));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[6] + kSecond + PartRecord::hit_points));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x800);
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01C7C6, 0x01C820);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + PartRecord::hit_points, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);
    RC_JSR_L(0x01C7DC, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kKillOffset));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00030006);
    RC_JSR_L(0x01C7F0, rc_fragment_spawn);
    RC_BSR(0x01C7F4, rc_spawn_block_task7);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x01C7F6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2] + kBlockLong, RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + kBlockWord, RW(CPU.a[1]));
    RC_JSR_L(0x01C80C, rc_task_start_with_block);
    RC_DBRA(7, 0x01C80C, 0x01C7F6);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond, 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01C820);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kSecond + kPosition, RL(CPU.a[6] + kPosition));
    s28_first_part_sprite();
    RC_RTS();
}
