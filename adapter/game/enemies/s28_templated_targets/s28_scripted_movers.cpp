// The two scripted movers: single parts that follow the motion script of their stage
// path, flicker their sprite code every other frame and go into staging list A. The
// flicker mover takes its colours and flicker step from the part, so kinds 168 and 169
// restyle it; the mover with attachment draws a second sprite beside it that its first
// kill breaks off (a remains object and a burst task at the attachment's place), and
// only its second kill makes it explode.
//
// Calls into the library are JSR (xxx).L, jumps JMP (xxx).L: all lie beyond 32 KB.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kAttr = 2, kPosition = 6;
constexpr uint32_t kBoxLeft = 16, kBoxRight = 18, kBoxTop = 20, kBoxBottom = 22;
constexpr uint32_t kExplodeCount = 16, kMotion = 26, kDir = 27;
constexpr uint32_t kFlickStep = 28;    // word +28: added to the code on odd frames, then negated
constexpr uint32_t kNormal = 30;       // flicker mover: byte +30 the normal colour
constexpr uint32_t kFlashOrPhase = 31; // flicker mover: flash XOR; with attachment: 0 = attached
constexpr uint32_t kSeen = 22;         // TaskRecord word +22: inside the window once
constexpr uint32_t kAttCode = 24;      // TaskRecord word +24: the attachment's code
constexpr uint32_t kAttOffset = 26;    // TaskRecord long +26: its offset x, y from the part
constexpr uint32_t kAttFlick = 30;     // TaskRecord word +30: its flicker step
constexpr uint32_t kFlickerTemplate = 0x01E2D2, kAttachedTemplate = 0x01E490;
constexpr uint32_t kBreakOffShift = 0x03FF0400;
constexpr uint8_t kAttNormal = 0x24, kAttFlash = 0x36;

// The destroyed check, the motion step and the window step with the seen flag that both
// updates open with (their addresses differ by `At`); the update goes on in `Rest`.
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_motion_script_run).L ; JSR (rc_ground_window_test).L ; BCC.S in ;
//   TST.W 22(A5) ; BEQ.S hits ; JMP ($048B1E).L ; in: MOVE.W #1,22(A5) ; hits:
template <uint32_t At, auto Rest>
void move_and_window(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) RC_JMP_TAIL(rc_obj_explode_step);
    RC_JSR_L(At + 0x12, rc_motion_script_run);
    RC_JSR_L(At + 0x18, rc_ground_window_test);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kSeen));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) RC_JMP_TAIL(rc_obj_task_end_loop);
        RC_TAIL_CALL(Rest);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kSeen, 1);
    RC_TAIL_CALL(Rest);
}

// The final kill of either mover: the remains object of type 0x80 at the part's place,
// explosion count 0 and scroll index 4, and the explosion that keeps the part's speed
// and direction.
//   MOVEQ #7,D0 ; JSR (rc_kill_award_chain).L ; MOVE.W #$80,D0 ;
//   JSR (rc_pool_6836_spawn).L ; MOVE.L #4,16(A6) ; JMP (rc_obj_explode_begin_keep).L
template <uint32_t At>
void final_kill(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(At + 8, rc_kill_award_chain);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x80);
    RC_JSR_L(At + 0x12, rc_pool_6836_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kExplodeCount, 4);
    RC_JMP_TAIL(rc_obj_explode_begin_keep);
}

// The part's flicker on odd frames (bit 0 of w_frame_count's low byte).
//   MOVE.W 28(A6),D0 ; ADD.W D0,4(A6) ; NEG.W 28(A6)
inline void part_flick() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kFlickStep));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[6] + kFlickStep);
}

}  // namespace

// Init of the flicker mover: template 0x1E2D2, the seen flag 0, the path start, the
// look of kinds 168 and 169, then the script's first step; a direction with bit 5 clear
// takes the code variant 8 further on. Nothing is drawn on this frame.
//   LEA $1E2D2(PC),A0 ; JSR (rc_part_setup).L ; CLR.W 22(A5) ;
//   JSR (rc_motion_path_start).L ; CMPI.B #$A8,12(A5) ; BNE.S not168 ;
//   MOVE.W #$A517,4(A6) ; MOVE.B #28,26(A6) ; MOVE.W #$2537,30(A6) ; BRA.S first ;
//   not168: CMPI.B #$A9,12(A5) ; BNE.S first ; MOVE.W #$A527,4(A6) ; MOVE.B #20,26(A6) ;
//   MOVE.W #$0311,30(A6) ; first: JSR (rc_motion_script_run).L ; BTST #5,27(A6) ;
//   BNE.S done ; ADDQ.W #8,4(A6) ; done: RTS
RC_ROUTINE(0x01E1E4, rc_flicker_mover_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kFlickerTemplate);
    RC_JSR_L(0x01E1EE, rc_part_setup);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_JSR_L(0x01E1F8, rc_motion_path_start);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0xA8);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E1FE, 0x01E214);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, 0xA517);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMotion, 28);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kNormal, 0x2537);
    RC_BRA_FWD(0x01E212, 0x01E22E);
    RC_LABEL(0x01E214);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + TaskRecord.kind), 0xA9);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E21A, 0x01E22E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, 0xA527);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMotion, 20);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kNormal, 0x0311);
    RC_LABEL(0x01E22E);
    RC_JSR_L(0x01E234, rc_motion_script_run);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E23A, 0x01E240);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, 8);
    RC_LABEL(0x01E240);
    RC_RTS();
}

// Update of the flicker mover.
//   (destroyed, motion and window steps at 0x1E244) ; hits: MOVEQ #$1C,D1 ;
//   AND.B (A6),D1 ; BNE.S hit ; MOVE.B 30(A6),2(A6) ; BRA.S flick ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; MOVE.B 31(A6),D0 ; EOR.B D0,2(A6) ;
//   TST.W 24(A6) ; BPL.S flick ; (the final kill at 0x1E296) ;
//   flick: BTST #0,($10126F).L ; BEQ.S out ; (the part's flicker) ;
//   out: JMP (rc_staging_a_add_obj).L
namespace {

void flicker_hits(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E274, 0x01E27E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, RB(CPU.a[6] + kNormal));
    RC_BRA_FWD(0x01E27C, 0x01E2B6);
    RC_LABEL(0x01E27E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01E288, rc_kill_award);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kFlashOrPhase));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); eor_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E294, 0x01E2B6);
    RC_TAIL_CALL(final_kill<0x01E296>);
    RC_LABEL(0x01E2B6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E2BE, 0x01E2CC);
    part_flick();
    RC_LABEL(0x01E2CC);
    RC_JMP_TAIL(rc_staging_a_add_obj);
}

}  // namespace

RC_ROUTINE(0x01E244, rc_flicker_mover_update) { RC_TAIL_CALL((move_and_window<0x01E244, flicker_hits>)); }

// Init of the mover with attachment: template 0x1E490; the attachment's flicker step
// 4, code 0xA53F and offset (0xFE41, 0x01C0); the path start and the script's first
// step; a direction with bit 5 clear takes both codes 16 further on, the other offset
// (0xFAC0, 0xF6C0) and the other heading's hit box.
//   LEA $1E490(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #4,30(A5) ; CLR.W 22(A5) ;
//   MOVE.W #$A53F,24(A5) ; MOVE.L #$FE4101C0,26(A5) ; JSR (rc_motion_path_start).L ;
//   JSR (rc_motion_script_run).L ; BTST #5,27(A6) ; BNE.S done ; ADDI.W #16,4(A6) ;
//   ADDI.W #16,24(A5) ; MOVE.L #$FAC0F6C0,26(A5) ; MOVE.W #$380,16(A6) ;
//   MOVE.W #$200,18(A6) ; MOVE.W #$280,20(A6) ; MOVE.W #$800,22(A6) ; done: RTS
RC_ROUTINE(0x01E2F0, rc_attached_mover_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kAttachedTemplate);
    RC_JSR_L(0x01E2FA, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAttFlick, 4);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSeen);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kAttCode, 0xA53F);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kAttOffset, 0xFE4101C0);
    RC_JSR_L(0x01E318, rc_motion_path_start);
    RC_JSR_L(0x01E31E, rc_motion_script_run);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E324, 0x01E352);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + PartRecord::code, 16);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kAttCode, 16);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kAttOffset, 0xFAC0F6C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxLeft, 0x380);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxRight, 0x200);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxTop, 0x280);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBoxBottom, 0x800);
    RC_LABEL(0x01E352);
    RC_RTS();
}

// Update of the mover with attachment. The first kill only breaks the attachment off:
// the part lives on with 256 hit points and its group mark; a remains object and a
// burst task of kind 5 (D1 and D2 as they are: D1 still the hit bits) start at the
// attachment's place, and the part's own position is put back before it is drawn.
//   (destroyed, motion and window steps at 0x1E358) ; hits: MOVEQ #$1C,D1 ;
//   AND.B (A6),D1 ; BNE.S hit ; MOVE.B #$24,2(A6) ; BRA.S flick ;
//   hit: ANDI.B #$E3,(A6) ; JSR (rc_kill_award).L ; EORI.B #$36,2(A6) ; TST.W 24(A6) ;
//   BPL.S flick ; TST.B 31(A6) ; BEQ.S off ; (the final kill at 0x1E3AE) ;
//   off: ORI.B #1,31(A6) ; MOVEQ #7,D0 ; JSR (rc_kill_award_chain).L ; ORI.B #$20,(A6) ;
//   MOVE.W #$100,24(A6) ; MOVE.L 6(A6),-(A7) ; MOVE.L 26(A5),D0 ; ADD.L D0,6(A6) ;
//   ADDI.L #$03FF0400,6(A6) ; MOVE.W #$80,D0 ; JSR (rc_pool_6836_spawn).L ;
//   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; MOVE.W #4,(A0)+ ; CLR.L (A0)+ ;
//   MOVE.W 26(A6),(A0)+ ; MOVE.B #32,(A0)+ ; CLR.B (A0)+ ; CLR.B (A0) ; MOVEQ #7,D0 ;
//   MOVE.L #$05010000,D3 ; JSR (rc_task_start_with_block).L ; MOVE.L (A7)+,6(A6) ;
//   flick: BTST #0,($10126F).L ; BEQ.S even ; (the part's flicker) ; BRA.S draw ;
//   even: MOVE.W 30(A5),D0 ; ADD.W D0,24(A5) ; NEG.W 30(A5) ;
//   draw: JSR (rc_staging_a_add_obj).L ; TST.B 31(A6) ; BNE.S rts ; MOVE.W 2(A6),D1 ;
//   MOVE.W 24(A5),D2 ; MOVE.W 6(A6),D3 ; ADD.W 26(A5),D3 ; MOVE.W 8(A6),D4 ;
//   ADD.W 28(A5),D4 ; MOVE.W #$0202,D5 ; JMP (rc_staging_a_add_regs).L ; rts: RTS
namespace {

void attached_hits(RC_TAIL_SCOPE) {
    uint32_t kept;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E388, 0x01E392);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kAttNormal);
    RC_BRA_FWD(0x01E390, 0x01E432);
    RC_LABEL(0x01E392);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x01E39C, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kAttFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01E3A6, 0x01E432);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlashOrPhase));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E3AC, 0x01E3CE);
    RC_TAIL_CALL(final_kill<0x01E3AE>);
    RC_LABEL(0x01E3CE);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlashOrPhase, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_JSR_L(0x01E3DC, rc_kill_award_chain);
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[6], 0x20);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x100);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); kept = RL(CPU.a[6] + kPosition);
    move_l_m(rc_predec(7, 4), kept);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kAttOffset));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPosition, kBreakOffShift);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x80);
    RC_JSR_L(0x01E404, rc_pool_6836_spawn);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), RW(CPU.a[6] + kMotion));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 32);
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05010000);
    RC_JSR_L(0x01E42E, rc_task_start_with_block);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); kept = RL(rc_postinc(7, 4));
    move_l_m(CPU.a[6] + kPosition, kept);
    RC_LABEL(0x01E432);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E43A, 0x01E44A);
    part_flick();
    RC_BRA_FWD(0x01E448, 0x01E456);
    RC_LABEL(0x01E44A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kAttFlick));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kAttCode, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[5] + kAttFlick);
    RC_LABEL(0x01E456);
    RC_JSR_L(0x01E45C, rc_staging_a_add_obj);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kFlashOrPhase));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E460, 0x01E484);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kAttCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[5] + kAttOffset));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[5] + kAttOffset + 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JMP_TAIL(rc_staging_a_add_regs);
    RC_LABEL(0x01E484);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x01E358, rc_attached_mover_update) { RC_TAIL_CALL((move_and_window<0x01E358, attached_hits>)); }
