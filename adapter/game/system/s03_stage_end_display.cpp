// The stage-end screen's sprites, rebuilt on every pass: the two player panels with
// their blinking and animated codes, the tally panel's frame with each present player's
// three number rows, and the BCD conversion of the bonus count.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The slot-58 record as the display reads and writes it.
constexpr uint32_t kBlinkCount = 16;    // byte: passes to the next blink step
constexpr uint32_t kBlinkPeriod = 17;   // byte: reloaded into kBlinkCount
constexpr uint32_t kPanelAnim = 58;     // word: byte offset 10, 8, ... 0 into the panel code tables
constexpr uint32_t kTallyCode = 62;     // word: the tally panel's animated code

// MOVEM.W off(A5),D3-D4: the panel origin, sign-extended into both registers.
inline void movem_w_origin(uint32_t off) {
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));
    vxm_movem_load(0x0018, CPU.a[5] + off, 2);
}

}  // namespace

// Player 1's panel from the origin at +8/+10, player 2's from +12/+14; an absent player's
// frame is still drawn, its animated and blinking codes are not.
RC_ROUTINE(0x001516, rc_stage_end_player_sprites) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kBlinkCount, 1);  // SUBQ.B #1,16(A5)
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00151A, 0x001546);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); { const uint32_t v = RB(CPU.a[5] + kBlinkPeriod); move_b_m(CPU.a[5] + kBlinkCount, v); }  // MOVE.B 17(A5),16(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + 18, 4);  // ADDQ.W #4,18(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 18), 0xC090);  // CMPI.W #$C090,18(A5)
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00152C, 0x001534);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 18, 0xC050);  // MOVE.W #$C050,18(A5)
    RC_LABEL(0x001534);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + 20, 4);  // ADDQ.W #4,20(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 20), 0xC0D0);  // CMPI.W #$C0D0,20(A5)
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00153E, 0x001546);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 20, 0xC090);  // MOVE.W #$C090,20(A5)
    RC_LABEL(0x001546);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7E72);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF600);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0508);
    RC_JSR_L(0x001566, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7E6C);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF600);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0302);
    RC_JSR_L(0x001582, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7E9A);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xE200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0506);
    RC_JSR_L(0x00159E, rc_sprite_add_regs);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));  // TST.W (w_player1).L
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x0015A4, 0x001606);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1530);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + kPanelAnim); move_w(0, v); }  // MOVE.W 58(A5),D0
    RC_CYC(vxm_t_lea(EA_ABSW)); CPU.a[0] = STAGE_END_P1_CODES;  // LEA (STAGE_END_P1_CODES).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(2, v); }  // MOVE.W 0(A0,D0.W),D2
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF600);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFC00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0404);
    RC_JSR_L(0x0015CE, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2230);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 18); move_w(2, v); }  // MOVE.W 18(A5),D2
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE680);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L(0x0015EE, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 20); move_w(2, v); }  // MOVE.W 20(A5),D2
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF1C0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xEE80);
    RC_JSR_L(0x001606, rc_sprite_add_regs);
    RC_LABEL(0x001606);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7EC1);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0806);
    RC_JSR_L(0x001626, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7EB8);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);
    RC_JSR_L(0x001642, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7EF1);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xE800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0208);
    RC_JSR_L(0x00165E, rc_sprite_add_regs);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));  // TST.W (w_player2).L
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x001664, 0x0016C6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2030);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + kPanelAnim); move_w(0, v); }  // MOVE.W 58(A5),D0
    RC_CYC(vxm_t_lea(EA_ABSW)); CPU.a[0] = STAGE_END_P2_CODES;  // LEA (STAGE_END_P2_CODES).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w(2, v); }  // MOVE.W 0(A0,D0.W),D2
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xE880);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xE480);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0404);
    RC_JSR_L(0x00168E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2230);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 18); move_w(2, v); }  // MOVE.W 18(A5),D2
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF300);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L(0x0016AE, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 20); move_w(2, v); }  // MOVE.W 20(A5),D2
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xED80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF200);
    RC_JSR_L(0x0016C6, rc_sprite_add_regs);
    RC_LABEL(0x0016C6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);  // BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0016CE, 0x0016DC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPanelAnim, 2);  // SUBQ.W #2,58(A5)
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x0016D4, 0x0016DC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPanelAnim, 10);  // MOVE.W #10,58(A5)
    RC_LABEL(0x0016DC);
    RC_RTS();
}

// The tally panel's fixed frame, then per present player: items B (icon, count, sign,
// value x 10), items A (value x 1000) and the total (x 100), leading zeros never drawn.
RC_ROUTINE(0x0016E6, rc_stage_end_panel_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2330);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC755);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0A00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0205);
    RC_JSR_L(0x001700, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC75F);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1E00);
    RC_JSR_L(0x00170E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC741);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0A00);
    RC_JSR_L(0x001720, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xC74B);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1E00);
    RC_JSR_L(0x00172E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x2330);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + kTallyCode); move_w(2, v); }  // MOVE.W 62(A5),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0B00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L(0x001744, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_frame_count); move_w(0, v); }  // MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);  // ANDI.W #3,D0
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00174E, 0x001762);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kTallyCode, 4);  // ADDQ.W #4,62(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kTallyCode), 0xC741);  // CMPI.W #$C741,62(A5)
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00175A, 0x001762);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTallyCode, 0xC729);  // MOVE.W #$C729,62(A5)
    RC_LABEL(0x001762);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));  // TST.W (w_player1).L
    RC_BCCW_FWD(!vxm_cond(CC_MI), 0x001768, 0x001AA0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2B);  // icon
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF600);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xEB00);
    RC_JSR_L(0x00178C, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 24); move_w(0, v); }  // MOVE.W 24(A5),D0
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFA80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xEF80);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0017AE, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0017B8, 0x0017E6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0017CA, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0017D4, 0x0017E6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0017E6, rc_sprite_add_regs);
    RC_LABEL(0x0017E6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2C);  // sign
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFC00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF100);
    RC_JSR_L(0x0017FE, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0500);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFA00);
    RC_JSR_L(0x001816, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 26); move_w(0, v); }  // MOVE.W 26(A5),D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00181A, 0x0018AA);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x00182C, rc_sprite_add_regs);
    RC_JSR_L(0x001832, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF700);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001856, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001860, 0x0018AA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001872, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00187C, 0x0018AA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x00188E, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001898, 0x0018AA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0018AA, rc_sprite_add_regs);
    RC_LABEL(0x0018AA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2B);  // icon
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF600);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF400);
    RC_JSR_L(0x0018C6, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 28); move_w(0, v); }  // MOVE.W 28(A5),D0
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFA80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF880);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0018E8, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0018F2, 0x001920);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001904, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00190E, 0x001920);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001920, rc_sprite_add_regs);
    RC_LABEL(0x001920);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2C);  // sign
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFC00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFA00);
    RC_JSR_L(0x001938, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0500);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0300);
    RC_JSR_L(0x001950, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 30); move_w(0, v); }  // MOVE.W 30(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001954, 0x0019D4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001964, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001972, rc_sprite_add_regs);
    RC_JSR_L(0x001978, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0080);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x00199C, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0019A6, 0x0019D4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0019B8, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0019C2, 0x0019D4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x0019D4, rc_sprite_add_regs);
    RC_LABEL(0x0019D4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1330);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF300);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF980);
    RC_JSR_L(0x0019F0, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 32); move_w(0, v); }  // MOVE.W 32(A5),D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0019F4, 0x001AA0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001A06, rc_sprite_add_regs);
    RC_JSR_L(0x001A0C, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1330);
    movem_w_origin(8);  // MOVEM.W 8(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF680);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001A30, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001A3A, 0x001AA0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001A4C, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001A56, 0x001AA0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001A68, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001A72, 0x001AA0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001A84, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001A8E, 0x001AA0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001AA0, rc_sprite_add_regs);
    RC_LABEL(0x001AA0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));  // TST.W (w_player2).L
    RC_BCCW_FWD(!vxm_cond(CC_MI), 0x001AA6, 0x001DDE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2B);  // icon
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFC00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF780);
    RC_JSR_L(0x001ACA, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 34); move_w(0, v); }  // MOVE.W 34(A5),D0
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0080);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFC00);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001AEC, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001AF6, 0x001B24);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001B08, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001B12, 0x001B24);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001B24, rc_sprite_add_regs);
    RC_LABEL(0x001B24);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2C);  // sign
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFD80);
    RC_JSR_L(0x001B3C, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0B00);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0680);
    RC_JSR_L(0x001B54, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 36); move_w(0, v); }  // MOVE.W 36(A5),D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x001B58, 0x001BE8);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001B6A, rc_sprite_add_regs);
    RC_JSR_L(0x001B70, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0380);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001B94, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001B9E, 0x001BE8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001BB0, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001BBA, 0x001BE8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001BCC, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001BD6, 0x001BE8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001BE8, rc_sprite_add_regs);
    RC_LABEL(0x001BE8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2B);  // icon
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xF780);
    RC_JSR_L(0x001C04, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 38); move_w(0, v); }  // MOVE.W 38(A5),D0
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF680);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFC00);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001C26, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001C30, 0x001C5E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001C42, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(0, 4);  // LSR.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001C4C, 0x001C5E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001C5E, rc_sprite_add_regs);
    RC_LABEL(0x001C5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F2C);  // sign
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF800);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFD80);
    RC_JSR_L(0x001C76, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0x0100);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0680);
    RC_JSR_L(0x001C8E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 40); move_w(0, v); }  // MOVE.W 40(A5),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001C92, 0x001D12);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001CA2, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001CB0, rc_sprite_add_regs);
    RC_JSR_L(0x001CB6, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1130);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFC80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001CDA, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001CE4, 0x001D12);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001CF6, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001D00, 0x001D12);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001D12, rc_sprite_add_regs);
    RC_LABEL(0x001D12);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1330);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F21);  // last zero
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF780);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0680);
    RC_JSR_L(0x001D2E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[5] + 42); move_w(0, v); }  // MOVE.W 42(A5),D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x001D32, 0x001DDE);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_JSR_L(0x001D44, rc_sprite_add_regs);
    RC_JSR_L(0x001D4A, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1330);
    movem_w_origin(12);  // MOVEM.W 12(A5),D3-D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xF480);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0x0380);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001D6E, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001D78, 0x001DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001D8A, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001D94, 0x001DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001DA6, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001DB0, 0x001DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001DC2, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(3, 0xFE80);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(4, 0xFE80);
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(0, 4);  // LSR.L #4,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001DCC, 0x001DDE);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);  // MOVE.W D0,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0xF);  // ANDI.W #$F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 0x7F21);  // ADDI.W #$7F21,D2
    RC_JSR_L(0x001DDE, rc_sprite_add_regs);
    RC_LABEL(0x001DDE);
    RC_RTS();
}

// D2.l := 0x00 and the six packed BCD digits of D7.w, by sixteen doublings of three BCD
// bytes; the three bytes are joined through the four bytes below the stack. D1, D3, D4
// and D7 kept; A0 is left four bytes below the saved registers.
RC_ROUTINE(0x001F98, rc_bin_to_bcd_d7) {
    RC_MOVEM_PUSH_L(0x009A);                                        // MOVEM.L D1/D3-D4/D7,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 15);
    RC_LABEL(0x001FA4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                              // ADD.W D7,D7: the top bit into X
    add_w(7, CPU.d[7]);
    RC_CYC(VXM_T_ABCD_REG); abcd(1, 1);
    RC_CYC(VXM_T_ABCD_REG); abcd(2, 2);
    RC_CYC(VXM_T_ABCD_REG); abcd(3, 3);
    RC_DBRA(4, 0x001FAC, 0x001FA4);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[0] = CPU.a[7];       // MOVEA.L A7,A0
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[3]);
    RC_CYC(vxm_t_clr(EA_PREDEC, 1)); CPU.a[0] -= 1; clr_b_m(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(2, RL(CPU.a[0]));
    RC_MOVEM_POP_L(0x009A);
    RC_RTS();
}
