// The chain display's six drawing routines: the points line, the small chain count, the
// big chain count with its pop-in and label, the best count, the alternate count and the
// chain-timer sprite. Each appends sprites through rc_sprite_add_regs (positions in 1/64
// pixel, D1 attribute, D2 code, D3 x, D4 y, D5 size) and ends by jumping into it for its
// last sprite, so its return goes straight back to the caller. Digit glyphs are
// 0x0100 + digit; BCD values are drawn most significant digit first.
#include "s08_sprite_adders.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDigitGlyph = 0x0100;
constexpr uint32_t kClipLow = 0x0300, kClipHigh = 0x3700;   // the points line's y range

// MOVEQ #15,D2 ; AND.W Dn,D2: the digit in the low nibble of Dn.
inline void digit_of(int reg) {
    RC_CYC(VXM_T_MOVEQ); moveq(2, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(2, CPU.d[reg]);
}
// BTST #0,(w_frame_count+1).L: Z set on even passes.
inline void test_odd_pass() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
}

// The attribute of a count by its value: below BCD 50, below 100, from 100 on.
//   MOVE.W #$0230,D1 ; CMPI.W #$0050,D0 ; BCS.S ; MOVE.W #$0130,D1 ; CMPI.W #$0100,D0 ;
//   BCS.S ; MOVE.W #$0330,D1
inline void value_attribute() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0230);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0050);
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0130);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x0100);
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) return;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0330);
}

}  // namespace

// D0.l = the points (BCD), D4.w = the line's first y, D4 bit 31 = the steady style. The
// top digit is never shown; a trailing 0 is always added, so the line shows ten times the
// low seven digits. In steady style the glyph 0x010A stands before the first digit; in
// the other style the line blinks. Sprites outside y 0x0300-0x3700 are left out.
RC_ROUTINE(0x045910, rc_status_chain_points_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0F30);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[4]);  // 045914 TST.L D4
    RC_BCC_FWD(vxm_cond(CC_MI), 0x045916, 0x045926);
    test_odd_pass();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045920, 0x045926);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0D30);
    RC_LABEL(0x045926);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4480);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                                                 // nothing drawn yet
    RC_CYC(vxm_t_shift(4, 4)); rol_l(0, 4);                                                                   // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);
    RC_LABEL(0x045934);
    RC_CYC(vxm_t_shift(4, 4)); rol_l(0, 4);
    digit_of(0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04593A, 0x045958);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04593E, 0x045958);
    // A leading zero: the prefix glyph when the next digit starts the number.
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[4]);  // 045940 TST.L D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x045942, 0x045970);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);                                                                    // the last place: the fixed 0 follows
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045946, 0x045970);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[0]);  // 045948 MOVE.L D0,D2
    RC_CYC(vxm_t_shift(4, 4)); rol_l(2, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 15);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045950, 0x045970);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x010A);
    RC_BRA_FWD(0x045956, 0x04595E);
    RC_LABEL(0x045958);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kDigitGlyph);
    RC_LABEL(0x04595E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kClipLow);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x045962, 0x045970);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kClipHigh);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x045968, 0x045970);
    RC_JSR_L_SPRITE_ADD_REGS(0x045970);                                      // 4596A
    RC_LABEL(0x045970);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);
    RC_DBRA(7, 0x045974, 0x045934);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kDigitGlyph);                                                       // the trailing 0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kClipLow);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x045980, 0x045990);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[4], kClipHigh);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x045986, 0x045990);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);                             // 045988 JMP
    RC_LABEL(0x045990);
    RC_RTS();
}

// D0.w = the small chain count (BCD), D2.w = its highlight, D4.w = the first y: the low
// three digits (leading zeros blank, so 000 draws none), then the glyph 0x010E.
RC_ROUTINE(0x0459A8, rc_status_chain_count_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4740);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0230);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0459B6, 0x0459BC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_LABEL(0x0459BC);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);                                                                   // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                 // nothing drawn yet
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x0459C4);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);
    digit_of(6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0459CA, 0x0459D0);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0459CE, 0x0459DC);
    RC_LABEL(0x0459D0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kDigitGlyph);
    RC_JSR_L_SPRITE_ADD_REGS(0x0459DC);                                      // 459D6
    RC_LABEL(0x0459DC);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);
    RC_DBRA(7, 0x0459E0, 0x0459C4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x010E);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);                             // 0459E8 JMP
}

// D0.w = the big chain count (BCD), D2.w = its highlight, D4.w = the first y, D6.w = its
// age. For the first 12 passes the digits pop in through the frames of STATUS_POPIN_TABLE
// (a shift, a code base, a size and an x offset each); then they are plain large digits
// whose base alternates by pass. The label below them grows in over 23 passes and then
// alternates too. D6 bit 31 marks the first digit drawn (the pop-in's x offset).
RC_ROUTINE(0x0459EE, rc_status_chain_big_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3A00);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0459F4, 0x0459FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_BRA_FWD(0x0459FA, 0x045A14);
    RC_LABEL(0x0459FC);
    value_attribute();
    RC_LABEL(0x045A14);
    RC_CYC(vxm_t_bclr_dn(true)); bclr_l(6, 31);   // BCLR #31,D6
    RC_CYC(vxm_t_shift(2, 4)); rol_w(0, 4);                                                                   // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x045A1C);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(0, 4);
    digit_of(0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045A22, 0x045A2A);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[6]);  // TST.L D6: a digit drawn yet?
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x045A26, 0x045A7E);
    RC_LABEL(0x045A2A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 12);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x045A2E, 0x045A5A);
    // Pop-in frame age / 3: MOVEQ #0,D5 ; MOVE.W D6,D5 ; DIVU #3,D5 ; LSL.W #2,D5 ;
    // LEA (STATUS_POPIN_TABLE).L,A0 ; MOVEA.L 0(A0,D5.W),A0
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);
    RC_CYC(vxm_t_divu(EA_IMM)); divu(5, 3);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(5, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STATUS_POPIN_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[5])));
    // Its shift, code base and size: MOVE.W (A0)+,D5 ; ANDI.W #63,D5 ; LSL.W D5,D2 ;
    // ADD.W (A0)+,D2 ; MOVE.W (A0)+,D5
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w_nf(5, RW(rc_postinc(0, 2)));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 63);
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[5] & 63))); lsl_w(2, CPU.d[5] & 63);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(2, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w_nf(5, RW(rc_postinc(0, 2)));
    // The x offset once, at the first digit drawn: BSET #31,D6 ; BNE.S ; ADD.W (A0),D3
    RC_CYC(vxm_t_bset_dn(true)); bset_l(6, 31);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045A54, 0x045A78);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(3, RW(CPU.a[0]));
    RC_BRA_FWD(0x045A58, 0x045A78);
    // Plain large digits: the pass's base + 2 x digit.
    RC_LABEL(0x045A5A);
    RC_CYC(vxm_t_bset_dn(true)); bset_l(6, 31);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0259);
    test_odd_pass();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045A6C, 0x045A72);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x026D);
    RC_LABEL(0x045A72);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);
    RC_LABEL(0x045A78);
    RC_JSR_L_SPRITE_ADD_REGS(0x045A7E);
    RC_LABEL(0x045A7E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0480);
    RC_DBRA(7, 0x045A82, 0x045A1C);

    // The label, 0x0280 past the last digit.
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3700);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 23);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x045A96, 0x045AAC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x034D);
    test_odd_pass();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045AA4, 0x045ABA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0409);
    RC_BRA_FWD(0x045AAA, 0x045ABA);
    // 0x0409 - 4 x ((23 - age) / 2): MOVEQ #23,D2 ; SUB.W D6,D2 ; LSR.W #1,D2 ; LSL.W #2,D2 ;
    // NEG.W D2 ; ADDI.W #$0409,D2
    RC_LABEL(0x045AAC);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 23);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[6]);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(2, 1);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(2, 2);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x0409);
    RC_LABEL(0x045ABA);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
}

// D0.w = the best count (BCD), D2.w = the big count's timer, D4 = the first y (high word)
// and the big count (low word). The best count shows highlighted while it is the big
// count on show, else in the colour of its value; then its glyph 0x010E and its label.
RC_ROUTINE(0x045AFA, rc_status_chain_best_draw) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045AFC, 0x045B0C);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);                      // CMP.W D4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045B00, 0x045B0C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_BRA_FWD(0x045B06, 0x045B24);
    RC_LABEL(0x045B0C);
    value_attribute();
    RC_LABEL(0x045B24);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4740);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);                                                                   // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                 // nothing drawn yet
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x045B38);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);
    digit_of(6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045B3E, 0x045B44);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045B42, 0x045B50);
    RC_LABEL(0x045B44);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kDigitGlyph);
    RC_JSR_L_SPRITE_ADD_REGS(0x045B50);
    RC_LABEL(0x045B50);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);
    RC_DBRA(7, 0x045B54, 0x045B38);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x0030);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045B5C, 0x045B62);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0F30);
    RC_LABEL(0x045B62);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x010E);
    RC_JSR_L_SPRITE_ADD_REGS(0x045B6C);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0B80);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x010C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
}

// D0.w = the alternate count (BCD), D4.w = the first y: the low three digits with the
// glyph 0x0078 in the last blank place before the number, then the label 0x010C.
RC_ROUTINE(0x045B78, rc_status_alt_count_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0330);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4740);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);                                                                   // past the top digit
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                 // nothing drawn yet
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x045B8E);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(6, 4);
    digit_of(6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045B94, 0x045BAE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x045B98, 0x045BAE);
    // A blank place: the glyph when the next digit starts the number.
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045B9C, 0x045BBA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[6]);
    RC_CYC(vxm_t_shift(2, 4)); rol_w(2, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 15);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045BA6, 0x045BBA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0078);
    RC_BRA_FWD(0x045BAC, 0x045BB4);
    RC_LABEL(0x045BAE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kDigitGlyph);
    RC_LABEL(0x045BB4);
    RC_JSR_L_SPRITE_ADD_REGS(0x045BBA);
    RC_LABEL(0x045BBA);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);
    RC_DBRA(7, 0x045BBE, 0x045B8E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x010C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0102);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
}

// D1.w = the player's attribute bits (0 or 4), D4.w = y, D6.w = the chain timer: one
// sprite whose code comes from the bullet set's byte table at that index.
RC_ROUTINE(0x045CB8, rc_status_chain_timer_draw) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(1, 0x0B30);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_bullet_set));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, STATUS_TIMER_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(2, RB(CPU.a[0] + rc_sx_w(CPU.d[6])));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x030D);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4300);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);
}
