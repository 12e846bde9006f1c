// The invulnerable straight mover: one part started at a position its starter hands
// over, moving straight on at a fixed speed, its hit points put back to 0x7FFF every
// frame so that nothing destroys it, its code stepping through a cycle of four. It draws
// nothing itself; it only keeps its look fields current, and ends when it leaves the
// wide ground window.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPosition = 6, kSize = 10, kOffsets = 12, kSpeed = 26, kDir = 27;
constexpr uint32_t kStart = 16, kStartAdd = 20;  // TaskRecord longs: their sum is the start
constexpr uint32_t kFrames = 24;                 // TaskRecord word +24: frames moved, from 1
constexpr uint32_t kCodeStep = 26;               // TaskRecord word +26: 0, 5, 10, 15
constexpr uint32_t kLookIndex = 28;              // TaskRecord word +28: 8, 16, ... 56
constexpr uint32_t kTemplate = 0x01E5B6;
constexpr uint32_t kLooks = 0x01E576;            // 8-byte entries: code, size, offsets long
constexpr uint16_t kLastLook = 56;

}  // namespace

// Init: template 0x01E5B6, the counters, the start position as the sum of the block's
// first two longs (one 32-bit addition), speed 23 (27 with the second bullet set) in
// direction 32. There is no path start.
//   LEA $1E5B6(PC),A0 ; JSR (rc_part_setup).L ; MOVE.W #8,28(A5) ; MOVE.W #1,24(A5) ;
//   CLR.W 26(A5) ; MOVE.L 16(A5),D0 ; ADD.L 20(A5),D0 ; MOVE.L D0,6(A6) ;
//   MOVE.B #23,26(A6) ; MOVE.B #32,27(A6) ; TST.W (w_bullet_set).L ; BEQ.S done ;
//   MOVE.B #27,26(A6) ; done: RTS
RC_ROUTINE(0x01E4AE, rc_straight_mover_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kTemplate);
    RC_JSR_L(0x01E4B8, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kLookIndex, 8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFrames, 1);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCodeStep);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[5] + kStartAdd));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 23);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, 32);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E4E6, 0x01E4EE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, 27);
    RC_LABEL(0x01E4EE);
    RC_RTS();
}

// Update. While motion is frozen only the hit points are rewritten. Otherwise: move,
// the wide ground window (outside ends the task), the frame count, the look entry of
// the table while its index has not reached 56 (the fixed look written after it
// replaces the same fields on the same frame), the fixed size and offsets, the code of
// the current step; on even counts the step advances (0, 5, 10, 15) and the look index
// by 8 up to 56.
//   TST.W (w_motion_freeze).L ; BNE.S hp ; JSR (rc_obj_move).L ;
//   JSR (rc_ground_window_test_wide).L ; BCC.S in ; JMP ($048B1E).L ;
//   in: ADDQ.W #1,24(A5) ; MOVE.W 28(A5),D0 ; CMPI.W #56,D0 ; BEQ.S look ;
//   LEA $1E576(PC,D0.W),A0 ; MOVE.W (A0)+,4(A6) ; MOVE.W (A0)+,10(A6) ;
//   MOVE.L (A0),12(A6) ; look: MOVE.W #$0501,10(A6) ; MOVE.L #$F600FE00,12(A6) ;
//   MOVE.W 26(A5),D0 ; ADDI.W #$850E,D0 ; MOVE.W D0,4(A6) ; BTST #0,25(A5) ; BNE.S hp ;
//   ADDQ.W #5,26(A5) ; CMPI.W #20,26(A5) ; BNE.S grow ; CLR.W 26(A5) ;
//   grow: CMPI.W #56,28(A5) ; BEQ.S hp ; ADDQ.W #8,28(A5) ;
//   hp: MOVE.W #$7FFF,24(A6) ; RTS
RC_ROUTINE(0x01E4F0, rc_straight_mover_update) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E4F6, 0x01E568);
    RC_JSR_L(0x01E4FE, rc_obj_move);
    RC_JSR_L(0x01E504, rc_ground_window_test_wide);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x01E504, 0x01E50C);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01E50C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrames, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLookIndex));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kLastLook);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E518, 0x01E52A);
    RC_CYC(vxm_t_lea(EA_PCD8X)); lea(0, kLooks + (int16_t)CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2));
    move_w_m(CPU.a[6] + PartRecord::code, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2));
    move_w_m(CPU.a[6] + kSize, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[0]));
    RC_LABEL(0x01E52A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, 0x0501);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, 0xF600FE00);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kCodeStep));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x850E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kFrames + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E54A, 0x01E568);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kCodeStep, 5);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kCodeStep), 20);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01E556, 0x01E55C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kCodeStep);
    RC_LABEL(0x01E55C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kLookIndex), kLastLook);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01E562, 0x01E568);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kLookIndex, 8);
    RC_LABEL(0x01E568);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::hit_points, 0x7FFF);
    RC_RTS();
}
