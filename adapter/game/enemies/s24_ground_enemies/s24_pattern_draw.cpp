// The enemy library's pattern animation and sprite output: a three-code pattern
// (0x6000-0x6002) stepped forward or backward by the first part's direction, and three
// six-code cycles stepped on odd frames only, each then drawn into the sprite list or
// staging list B by the object library. An object drawn only by the odd-frame routines
// shows on every second frame.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kParts = 6;                                     // TaskRecord: the first part
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kDir = 27;   // SpriteHead
constexpr uint32_t kCountdown = 28;                                // anim3: word countdown
constexpr uint32_t kStanding = 0x40;                               // directions 64 and above

// The three-code step of the word at A1: forward while bit 5 of the first part's
// direction (A4) is set, 0x6003 wrapping to 0x6000; else backward, 0x5FFF wrapping to
// 0x6002. Both anim3 routines hold this code, at 0x01620A and 0x01624C; the labels are
// the first copy's.
//   BTST #5,27(A4) ; BEQ.S back ; ADDQ.W #1,(A1) ; CMPI.W #$6003,(A1) ; BNE.S out ;
//   MOVE.W #$6000,(A1) ; BRA.S out ; back: SUBQ.W #1,(A1) ; CMPI.W #$5FFF,(A1) ;
//   BNE.S out ; MOVE.W #$6002,(A1) ; out:
void pattern_step() {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kDir), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016210, 0x016220);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[1], 1);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[1]), 0x6003);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016218, 0x01622C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 0x6000);
    RC_BRA_FWD(0x01621E, 0x01622C);
    RC_LABEL(0x016220);
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(CPU.a[1], 1);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[1]), 0x5FFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016226, 0x01622C);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 0x6002);
    RC_LABEL(0x01622C);
    return;
}

// On odd frames: code += step, `wrap` restarting at `restart`, then drawn by `draw`;
// on even frames nothing. The three routines hold this code, each 36 bytes from its
// entry; the labels are the first copy's (rc_oddframe_step4_qb).
//   BTST #0,(w_frame_count+1).L ; BEQ.S rts ; ADDQ.W #step,4(A6) ; CMPI.W #wrap,4(A6) ;
//   BNE.S draw ; MOVE.W #restart,4(A6) ; draw: JMP (draw).L ; rts: RTS
void oddframe_step(RC_TAIL_SCOPE, uint32_t step, uint32_t wrap, uint32_t restart, VxmRoutineFn draw) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x0162A8, 0x0162C2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, step);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), wrap);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0162B4, 0x0162BC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, restart);
    RC_LABEL(0x0162BC);
    RC_JMP_TAIL(draw);
}

}  // namespace

// Steps A6's code every third call while the first part moves (the countdown +28
// reloads to 2), then draws A6 as rc_sprite_add_obj does. Frozen or standing: drawn
// only, the countdown kept. A4 := the first part unless frozen.
//   TST.W (w_motion_freeze).L ; BNE.S draw ; MOVEA.L 6(A5),A4 ; CMPI.B #$40,27(A4) ;
//   BCC.S draw ; SUBQ.W #1,28(A6) ; BCC.S draw ; ADDQ.W #3,28(A6) ; LEA 4(A6),A1 ;
//   (pattern step) ; draw: JMP (rc_sprite_add_obj).L
RC_ROUTINE(0x0161E8, rc_anim3_dir_draw) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0161EE, 0x01622C);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(4, RL(CPU.a[5] + kParts));
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[4] + kDir), kStanding);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0161FA, 0x01622C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCountdown, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016200, 0x01622C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCountdown, 3);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kCode);
    pattern_step();
    RC_LABEL(0x01622C);
    RC_JMP_TAIL(rc_sprite_add_obj);
}

// The same step on the caller's pattern word (A1) with the caller's countdown byte (A0),
// which once run out stays 0, so the pattern then steps on every call. Then one 16 x 16
// sprite of the pattern word at A6's position plus D3.w/D4.w, by rc_sprite_add_regs:
// attribute 0x1210 for colour byte 0x12, 0x0010 for 0, else 0x2610. Leaves A1 on the
// next pattern word, A0 kept, D1/D2/D5 the entry's attribute, code and size, D3/D4 the
// position in 1/64 pixel.
//   TST.W (w_motion_freeze).L ; BNE.S attr ; MOVEA.L 6(A5),A4 ; CMPI.B #$40,27(A4) ;
//   BCC.S attr ; SUBQ.B #1,(A0) ; BCC.S attr ; ADDQ.B #1,(A0) ; (pattern step) ;
//   attr: MOVE.W #$2610,D1 ; CMPI.B #$12,2(A6) ; BNE.S ; MOVE.W #$1210,D1 ; BRA.S pos ;
//   TST.B 2(A6) ; BNE.S pos ; MOVE.W #$0010,D1 ;
//   pos: MOVE.W (A1)+,D2 ; ADD.W 6(A6),D3 ; ADD.W 8(A6),D4 ; MOVE.W #$0101,D5 ;
//   JSR (rc_sprite_add_regs).L ; RTS
RC_ROUTINE(0x016232, rc_anim3_dir_draw_offset) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016238, 0x01626E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(4, RL(CPU.a[5] + kParts));
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[4] + kDir), kStanding);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016244, 0x01626E);
    RC_CYC(vxm_t_addq(EA_IND, 1)); subq_b_m(CPU.a[0], 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016248, 0x01626E);
    RC_CYC(vxm_t_addq(EA_IND, 1)); addq_b_m(CPU.a[0], 1);
    pattern_step();
    RC_LABEL(0x01626E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2610);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kAttr), 0x12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016278, 0x016280);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1210);
    RC_BRA_FWD(0x01627E, 0x01628A);
    RC_LABEL(0x016280);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAttr));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016284, 0x01628A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0010);
    RC_LABEL(0x01628A);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(2, RW(rc_postinc(1, 2)));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_JSR_L(0x01629E, rc_sprite_add_regs);
    RC_RTS();
}

RC_ROUTINE(0x0162A0, rc_oddframe_step4_qb) { RC_TAIL_CALL(oddframe_step, 4, 0x639B, 0x6383, rc_staging_b_add_obj); }
RC_ROUTINE(0x0162C4, rc_oddframe_step4_main) { RC_TAIL_CALL(oddframe_step, 4, 0x639B, 0x6383, rc_sprite_add_obj); }
RC_ROUTINE(0x0162E8, rc_oddframe_step1_qb) { RC_TAIL_CALL(oddframe_step, 1, 0x64A9, 0x64A3, rc_staging_b_add_obj); }
