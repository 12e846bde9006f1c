// Numbers on the text layer: an unsigned word turned into packed BCD, and packed-BCD
// longs printed as two-tile digits from the units digit leftwards (one map row lower in
// address per digit, row 0 wrapping to row 63; each lower half one cell lower in the
// same row, column 0 wrapping to column 63). The digit glyph table maps a nibble to a
// glyph number g; the tiles are base + 2g and base + 2g + 1.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BCD8_ATTR = 0xFA000000;   // attribute word of the eight-digit printer
constexpr uint32_t BCD8_TILE_BASE = 474;
constexpr uint32_t BCD_TILE_BASE = 0x303E;   // the significant-digit printer

// One digit from D2's low nibble at the cell in A0, then A0 to the next digit's cell and
// D2 shifted on; D4-D6 are scratch, A1 is the glyph table.
//   MOVE.W D2,D0 ; ANDI.W #$000F,D0 ; MOVE.B 0(A1,D0.W),D0 ; ADD.W D0,D0 ;
//   ADDI.W #base,D0 ; MOVE.L D0,(A0) ; ADDQ.W #1,D0 ; MOVE.L A0,D6 ; MOVE.L D6,D4 ;
//   ANDI.W #$3F00,D4 ; MOVE.L D6,D5 ; SUBQ.W #4,D5 ; ANDI.W #$00FC,D5 ; ADD.W D5,D4 ;
//   MOVEA.L D4,A0 ; MOVE.L D0,(A0) ; SUBI.W #$0100,D6 ; ANDI.W #$3FFF,D6 ;
//   MOVEA.L D6,A0 ; LSR.L #4,D2
inline void digit_pass(uint32_t tile_base) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d4 = CPU.d[4];
    uint32_t& d5 = CPU.d[5];
    uint32_t& d6 = CPU.d[6];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000F);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1));
    { const uint32_t g = RB(CPU.a[1] + rc_sx_w(d0)); move_b(0, g); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, d0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, tile_base);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);
    // The lower half: the row's base plus the column part one cell lower.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(4, d6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3F00);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(5, d6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x00FC);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, d5);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d4;
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], d0);
    // The next digit one row back, row 0 wrapping to row 63 inside the 16 KB map.
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(6, 0x0100);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3FFF);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d6;
    RC_CYC(vxm_t_shift(4, 4)); lsr_l(2, 4);
}

}  // namespace

// D0.w (unsigned) into packed BCD in D2 by decimal doubling: 16 times the value's top bit
// is shifted out into X and the six-digit accumulator D3.b:D2.b:D1.b is doubled plus X.
// The three bytes are joined through the 4 bytes below A7 (A7 itself does not move; no
// check point lies between the stores and the read).
RC_ROUTINE(0x057A6E, rc_bin_to_bcd) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 15);
    RC_LABEL(0x057A76);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(VXM_T_ABCD_REG); abcd(1, 1);
    RC_CYC(VXM_T_ABCD_REG); abcd(2, 2);
    RC_CYC(VXM_T_ABCD_REG); abcd(3, 3);
    RC_DBRA(4, 0x057A7E, 0x057A76);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[0] = CPU.a[7];
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 1)); CPU.a[0] -= 1; move_b_m(CPU.a[0], CPU.d[3]);
    RC_CYC(vxm_t_clr(EA_PREDEC, 1)); CPU.a[0] -= 1; clr_b_m(CPU.a[0]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(2, RL(CPU.a[0]));
    RC_RTS();
}

// All eight digits of D2 in attribute 0xFA00, the units digit at A0, leading zeros
// included. D4-D6, A0 and A1 kept; D2 ends 0, D3.w 0xFFFF.
RC_ROUTINE(0x057B4A, rc_print_bcd8) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BCD8_ATTR);
    RC_MOVEM_PUSH_L(0x0370);                                       // D4-D6/A0-A1,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(3, 7);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = DigitGlyphTable;
    RC_LABEL(0x057B5A);
    digit_pass(BCD8_TILE_BASE);
    RC_DBRA(3, 0x057B90, 0x057B5A);
    RC_MOVEM_POP_L(0x0370);
    RC_RTS();
}

// The significant digits of D2, the units digit at A0, at least one; the cells of the
// digits above the highest non-zero one keep what they held. The attribute is the upper
// word of the digit attribute table's long at byte offset 4 x D7.w + D6.w. D4-D6 and A0
// kept; D3 ends 8 - digits written, A1 at the glyph table.
RC_ROUTINE(0x057BF4, rc_print_bcd_significant) {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(0, RL(DigitAttrTable + rc_sx_w(d0)));
    RC_MOVEM_PUSH_L(0x0170);                                       // D4-D6/A0,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(3, 7);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = DigitGlyphTable;
    RC_LABEL(0x057C08);
    digit_pass(BCD_TILE_BASE);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x057C3E, 0x057C44);
    RC_DBRA(3, 0x057C40, 0x057C08);
    RC_LABEL(0x057C44);
    RC_MOVEM_POP_L(0x0170);
    RC_RTS();
}
