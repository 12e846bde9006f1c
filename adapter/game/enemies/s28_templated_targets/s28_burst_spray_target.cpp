// The burst-spray target: one part fixed to the background, in two variants by kind
// (kind 24 and every other kind) with their own template, window offset, type word and
// fixed extra sprites. It goes into staging list A with its extras, which take its
// attribute word and so flash with it. Killed, it sets its variant's type word, starts
// six table bursts and twelve random bursts of kind 5 in group 7 from its burst offset,
// and stays as a wreck for 36 frames.
//
// Layout (no listing): the library calls are JSR/JMP (xxx).L except the spawn block,
// which lies within BSR.W reach; the burst table and the templates are read at their
// ROM addresses, the code's own labels are the translation's.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kAttr = 2, kPosition = 6, kOffsets = 12;
constexpr uint32_t kBurstOffset = 26;   // PartRecord long +26: added to the position at the kill
constexpr uint32_t kWindow = 22;        // TaskRecord word +22: the window offset
constexpr uint32_t kWreck = 30;         // TaskRecord word +30: wreck countdown
constexpr uint32_t kOneExtraKind = 24;
constexpr uint32_t kTemplateOne = 0x01C72C, kTemplateThree = 0x01C710;
constexpr uint32_t kBursts = 0x01C666;
constexpr uint32_t kNormal = 0x20, kFlash = 0x32, kKillValue = 0x67;
// w_spawn_params seen from A2 (its +6): +6 long, +10 word, +10/+11/+12 bytes.
constexpr uint32_t kBlockLong = 0, kBlockX = 0, kBlockY = 2, kBlockWord = 4, kBlockSpeed = 4, kBlockDir = 5,
                   kBlockMode = 6;

}  // namespace

//   CMPI.B #24,12(A5) ; BNE.S other ; LEA $01C72C(PC),A0 ; MOVE.W #$1000,22(A5) ;
//   CLR.W (w_large_word1).L ; BRA.S setup ; other: LEA $01C710(PC),A0 ;
//   MOVE.W #$1E00,22(A5) ; CLR.W (w_large_word0).L ; setup: JSR (rc_part_setup).L ;
//   MOVE.W #36,30(A5) ; JMP (rc_motion_path_start).L
RC_ROUTINE(0x01C51C, rc_burst_spray_target_init) {
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), kOneExtraKind);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C522, 0x01C536);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplateOne);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWindow, 0x1000);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word1);
    RC_BRA_FWD(0x01C534, 0x01C546);
    RC_LABEL(0x01C536);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplateThree);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWindow, 0x1E00);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word0);
    RC_LABEL(0x01C546);
    RC_JSR_L(0x01C54C, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kWreck, 36);
    RC_JMP_TAIL(rc_motion_path_start);
}

//   MOVE.B 1(A6),D4 ; BPL.S live ; SUBQ.W #1,30(A5) ; BNE.S live ; JMP ($048B1E).L ;
//   live: JSR (rc_world_to_screen_x).L ; MOVE.W 6(A6),D0 ; ADD.W 22(A5),D0 ;
//   CMPI.W #$7E00,D0 ; BCS.S in ; JMP ($048B1E).L ; in: MOVEQ #28,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$20,2(A6) ; BRA.W draw ; hit: ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$32,2(A6) ; TST.W 24(A6) ; BPL.W draw ;
//   CMPI.B #24,12(A5) ; BNE.S other ; MOVE.W #1,(w_large_word1).L ; BRA.S award ;
//   other: MOVE.W #1,(w_large_word0).L ; award: MOVEQ #$67,D0 ;
//   JSR (rc_kill_award_chain).L ; MOVE.L 6(A6),-(A7) ; MOVE.L 26(A6),D0 ; ADD.L D0,6(A6) ;
//   BSR.W rc_spawn_block_task7 ; MOVE.L #6,-4(A0) ; MOVEQ #5,D7 ;
//   table: MOVE.W D7,D6 ; LSL.W #3,D6 ; LEA $01C666(PC,D6.W),A1 ; MOVE.W (A1)+,D3 ;
//   MOVE.L (A1)+,(A2) ; MOVE.W (A1),4(A2) ; EORI.B #$20,6(A2) ;
//   JSR (rc_task_start_with_block).L ; DBRA D7,table ;
//   MOVE.B #32,6(A2) ; MOVEQ #0,D0 ; MOVE.W #$0D06,D3 ; MOVEQ #11,D7 ;
//   random: ADDQ.W #2,D3 ; JSR (rc_random_tab128).L ; MOVEQ #0,D1 ; MOVE.B D0,D1 ;
//   MOVE.B D1,5(A2) ; MOVE.B #32,4(A2) ; JSR (rc_random_tab64b).L ; ADD.B D0,D0 ;
//   ADD.B D0,4(A2) ; MOVE.L D3,D6 ; MOVE.W D0,D5 ; JSR (rc_random_tab128).L ;
//   MOVE.B D0,D1 ; MOVE.W D5,D0 ; JSR (rc_velocity_64).L ; LSL.W #3,D2 ; LSL.W #3,D3 ;
//   MOVE.W D2,(A2) ; MOVE.W D3,2(A2) ; MOVE.L D6,D3 ; MOVEQ #7,D0 ;
//   JSR (rc_task_start_with_block).L ; DBRA D7,random ;
//   MOVE.L (A7)+,6(A6) ; MOVE.W #$8080,(A6) ; MOVE.B #$20,2(A6) ;
//   draw: JSR (rc_staging_a_add_obj).L ; MOVE.W 2(A6),D1 ; MOVE.W 6(A6),D3 ;
//   ADD.W 12(A6),D3 ; MOVE.W 8(A6),D4 ; ADD.W 14(A6),D4 ; CMPI.B #24,12(A5) ;
//   BNE.S three ; MOVE.W #$60A7,D2 ; ADDI.W #$200,D3 ; ADDI.W #$1000,D4 ;
//   MOVE.W #$0705,D5 ; BRA.S last ;
//   three: MOVE.W #$6057,D2 ; ADDI.W #$1800,D3 ; MOVE.W #$0304,D5 ;
//   JSR (rc_staging_a_add_regs).L ; MOVE.W #$607B,D2 ; ADDI.W #$200,D3 ;
//   SUBI.W #$1000,D4 ; MOVE.W #$0404,D5 ; JSR (rc_staging_a_add_regs).L ;
//   MOVE.W #$6063,D2 ; SUBI.W #$1800,D3 ; MOVE.W #$0604,D5 ;
//   last: (rc_staging_a_add_regs's body inline) ; RTS
RC_ROUTINE(0x01C55A, rc_burst_spray_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01C55E, 0x01C56C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kWreck, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C564, 0x01C56C);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C56C);
    RC_JSR_L(0x01C572, rc_world_to_screen_x);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(0, RW(CPU.a[5] + kWindow));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x7E00);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01C57E, 0x01C586);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C586);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C58A, 0x01C596);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_BRA_FWD(0x01C592, 0x01C674);
    RC_LABEL(0x01C596);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01C5A0, rc_kill_award);
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x01C5AA, 0x01C674);
    // The kill: the variant's type word, the awards, then the bursts from the moved place.
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), kOneExtraKind);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C5B4, 0x01C5C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word1, 1);
    RC_BRA_FWD(0x01C5BE, 0x01C5C8);
    RC_LABEL(0x01C5C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word0, 1);
    RC_LABEL(0x01C5C8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kKillValue);
    RC_JSR_L(0x01C5D0, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kBurstOffset));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_BSR(0x01C5E0, rc_spawn_block_task7);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] - 4, 6);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);
    RC_LABEL(0x01C5EA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(6, 3);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(1, kBursts + (int16_t)CPU.d[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 4)); move_l_m(CPU.a[2] + kBlockLong, RL(rc_postinc(1, 4)));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[2] + kBlockWord, RW(CPU.a[1]));
    RC_CYC(vxm_t_andi(EA_D16, 1)); eori_b_m(CPU.a[2] + kBlockMode, 0x20);
    RC_JSR_L(0x01C606, rc_task_start_with_block);
    RC_DBRA(7, 0x01C606, 0x01C5EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + kBlockMode, 32);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0D06);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 11);
    RC_LABEL(0x01C618);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 2);
    RC_JSR_L(0x01C620, rc_random_tab128);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[2] + kBlockDir, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[2] + kBlockSpeed, 32);
    RC_JSR_L(0x01C634, rc_random_tab64b);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[2] + kBlockSpeed, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);
    RC_JSR_L(0x01C644, rc_random_tab128);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);
    RC_JSR_L(0x01C64E, rc_velocity_64);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(2, 3);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(3, 3);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[2] + kBlockX, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + kBlockY, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[6]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x01C662, rc_task_start_with_block);
    RC_DBRA(7, 0x01C662, 0x01C618);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(rc_postinc(7, 4)));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kNormal);
    RC_LABEL(0x01C674);
    // The part, then the variant's extras from (x + off_x, y + off_y) with its attribute.
    RC_JSR_L(0x01C67A, rc_staging_a_add_obj);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + kOffsets));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + kOffsets + 2));
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), kOneExtraKind);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C694, 0x01C6A8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x60A7);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0705);
    RC_BRA_FWD(0x01C6A6, 0x01C6DC);
    RC_LABEL(0x01C6A8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6057);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x1800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0304);
    RC_JSR_L(0x01C6BA, rc_staging_a_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x607B);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0404);
    RC_JSR_L(0x01C6D0, rc_staging_a_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6063);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x1800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0604);
    RC_LABEL(0x01C6DC);
    // The last extra, written as rc_staging_a_add_regs writes it; a full list takes
    // nothing and keeps its pointer, at the same cycles.
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m(rc_predec(7, 4), CPU.a[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_a));
    const bool room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), 0x8000); else tst_w(0x8000);
    for (int r = 1; r <= 5; ++r) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
        if (room) move_w_m(rc_postinc(0, 2), CPU.d[r]); else tst_w(CPU.d[r]);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m(rc_postinc(0, 4), 0); else tst_l(0);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); if (room) move_w_m(CPU.a[0], 0); else tst_w(0);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_a, CPU.a[0]); else tst_l_nf(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(0, RL(rc_postinc(7, 4)));
    RC_RTS();
}
