// Message printing on the text layer: numbered messages from the message table, one
// tile a character, two tiles a character (tall), or tall and typed out one character
// every three frames; the boot screen's two typed lines; the captions of a short list.
//
// A message table entry gives the attribute word, the first character's cell as a
// signed offset from the text map, and the text's address; the text ends at its first
// 0x5C byte, every other byte value is printed. Characters advance one map row (256
// bytes) each, without wrapping; the lower half of a tall character lies one cell lower
// in the same row, column 0 wrapping to column 63 through the 16 KB mirror. The A0 a
// caller passes is never used: the position comes from the entry.
#include "s06_text_layer.h"
#include "vxm_board_ports.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TEXT_END = 0x5C;       // the byte that ends a text

// ANDI.W #$00FF,D0 ; LSL.W #3,D0 ; LEA (MessageTable).L,A1 ; ADDA.W D0,A1 ;
// MOVE.W (A1)+,D0 ; SWAP D0 ; LEA ($704000).L,A0 ; ADDA.W (A1)+,A0 ; MOVEA.L (A1),A1
// D0's upper word := the attribute, A0 := the first cell, A1 := the text.
inline void message_lookup() {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x00FF);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = MessageTable;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(d0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = TEXT_MAP;
    RC_CYC(vxm_t_adda(EA_POSTINC, 2));
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; CPU.a[0] += rc_sx_w(v); }
    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[1] = RL(CPU.a[1]);
}

// CLR.W D0 ; MOVE.B (A1)+,D0 ; CMPI.B #$5C,D0: the next character into D0's low word,
// Z set at the end of the text.
inline void next_char() {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w_nf(0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    { const uint32_t v = RB(rc_postinc(1, 1)); move_b_nf(0, v); }
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(d0, TEXT_END);
}

// The two tiles of a tall character c: 2c + 64 at the cell in A0, 2c + 65 one cell lower
// in the same row. D3 keeps the cell; A0 is left at the lower half.
//   ADD.W D0,D0 ; ADDI.W #$40,D0 ; MOVE.L D0,(A0) ; ADDQ.W #1,D0 ; MOVE.L A0,D3 ;
//   MOVE.L D3,D1 ; ANDI.W #$3F00,D1 ; MOVE.L D3,D2 ; SUBQ.W #4,D2 ; ANDI.W #$00FC,D2 ;
//   ADD.W D2,D1 ; MOVEA.L D1,A0 ; MOVE.L D0,(A0)
// Only the last MOVE.L's flags and the ADD.W D2,D1's X stand, as the check point at the
// print's BRA sees them.
inline void tall_char_tiles() {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    uint32_t& d2 = CPU.d[2];
    uint32_t& d3 = CPU.d[3];
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, d0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w_nf(0, 0x40);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); vxm_text_cell_store(CPU.a[0], d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w_nf(0, 1);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l_nf(3, CPU.a[0]);
    // The lower half: the row's base (bits 14-15 cleared, the mirror makes it the same
    // cell) plus the column part one cell lower, wrapping within the row.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(1, d3);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(1, 0x3F00);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(2, d3);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w_nf(2, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(2, 0x00FC);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, d2);  // its X stands
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d1;
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); vxm_text_cell_store(CPU.a[0], d0); tst_l(d0);
}

// MOVEA.L D3,A0 ; LEA $100(A0),A0: the next character's cell, one row on, no wrap.
inline void tall_char_advance() {
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[3];
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
}

}  // namespace

// Message D0.b, one tile a character (attribute << 16 | c). D0 and A1 kept; A0 ends one
// row past the last character.
RC_ROUTINE(0x057846, rc_print_message) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[1]);
    message_lookup();
    RC_LABEL(0x057866);
    next_char();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05786E, 0x057878);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); vxm_text_cell_store(CPU.a[0], CPU.d[0]); tst_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
    RC_BRA_BACK(0x057876, 0x057866);
    RC_LABEL(0x057878);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[1] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(7, 4)));
    RC_RTS();
}

// Message D0.b in tall characters. D0-D3 and A1 kept; A0 ends one row past the last
// character's cell.
RC_ROUTINE(0x05787E, rc_print_message_tall) {
    RC_MOVEM_PUSH_L(0x020F);                                       // D0-D3/A1,-(A7)
    message_lookup();
    RC_LABEL(0x05789E);
    next_char();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0578A6, 0x0578D0);
    tall_char_tiles();
    tall_char_advance();
    RC_BRA_BACK(0x0578CE, 0x05789E);
    RC_LABEL(0x0578D0);
    RC_MOVEM_POP_L(0x020F);
    RC_RTS();
}

// Message D0.b in tall characters typed out: each character, the last included, is
// followed by a three-frame wait; the first shows at once. The text starts two columns
// (8 bytes, the whole address) below the entry's cell. D0-D3 and A1 kept.
RC_ROUTINE(0x057988, rc_print_message_typed) {
    RC_MOVEM_PUSH_L(0x020F);                                       // D0-D3/A1,-(A7)
    message_lookup();
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 8;                   // SUBQ.L #8,A0
    RC_LABEL(0x0579AA);
    next_char();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0579B2, 0x0579E6);
    tall_char_tiles();
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_BSR(0x0579DC, rc_wait_frames);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(7, 4)));
    tall_char_advance();
    RC_BRA_BACK(0x0579E4, 0x0579AA);
    RC_LABEL(0x0579E6);
    RC_MOVEM_POP_L(0x020F);
    RC_RTS();
}

// The boot screen's two lines, messages 0x18 and 0x19, typed one after the other; the
// second print's return is this routine's.
RC_ROUTINE(0x057760, rc_print_messages_18_19) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x18);
    RC_BSR(0x057768, rc_print_message_typed);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x19);
    RC_BRA_TAIL(rc_print_message_typed);                           // BRA.W
}

// Steps the tile codes past a 7 x 2 block (nothing stored), then prints the caption list
// in tall characters: the first message always, the second when non-zero, the third
// when the second was printed and it is non-zero. A1 ends past the last byte read.
RC_ROUTINE(0x057726, rc_block_and_captions_draw) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0E000008);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x010C);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 6);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_JSR_L(0x05773A, rc_cell_block_count);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = CaptionList;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[1]); CPU.a[1] += 1; move_b(0, v); }
    RC_JSR_L(0x05774A, rc_print_message_tall);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[1]); CPU.a[1] += 1; move_b(0, v); }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05774C, 0x05775E);
    RC_JSR_L(0x057754, rc_print_message_tall);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[1]); CPU.a[1] += 1; move_b(0, v); }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x057756, 0x05775E);
    RC_JSR_L(0x05775E, rc_print_message_tall);
    RC_LABEL(0x05775E);
    RC_RTS();
}
