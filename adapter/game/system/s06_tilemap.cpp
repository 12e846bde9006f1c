// The tile-map library: rectangular blocks of cells on the three layer maps (counting
// tile codes, one constant tile long, or zero), the 2 x 2 groups of the background
// strips, whole-map and fixed text-layer clears, and the scroll variables' clear and
// adjustment.
//
// A block is written column by column: down a column one map row per cell, each next
// column one cell (4 bytes) lower in memory. D2.w + 1 columns of D3.w + 1 cells, both
// DBRA counts. The wrapping members keep every address inside its map window (the text
// layer through its 16 KB mirror); the plain members write wherever the addresses fall.
// Every loop's back edge is a check point, so the interrupt handler can run between any
// two stores.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The maps as the game addresses them.

constexpr uint32_t text_cell(uint32_t row, uint32_t column) { return TEXT_MAP + row * 256 + column * 4; }

// The next column of a 128-byte-row block, one cell lower in the same 256-byte unit
// (two map rows), bits 14-15 of the address cleared:
//   MOVE.W D4,D6 ; SUBQ.W #4,D6 ; ANDI.W #$FC,D6 ; ANDI.W #$3F00,D4 ; OR.W D6,D4
//   MOVE.L D4,D6 ; MOVEA.L D4,A0
inline void next_column_128() {
    uint32_t& d4 = CPU.d[4];
    uint32_t& d6 = CPU.d[6];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(6, d4);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(6, 0xFC);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(4, 0x3F00);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w_nf(4, d6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, d4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d4;
}

// One cell down a 128-byte-row column inside its 16 KB window:
//   ADDI.W #$80,D6 ; ANDI.W #$3FFF,D6 ; MOVEA.L D6,A0
inline void next_cell_128w() {
    uint32_t& d6 = CPU.d[6];
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x80);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x3FFF);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d6;
}

// MOVE.L D0,(A0) ; ADDQ.W #1,D0: the tile code counts, the attribute word never changes.
inline void store_and_count() {
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m_nf(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w_nf(0, 1);
}

// MOVE.L D1,(A0)+ for a map clear.
inline void clear_cell_postinc() {
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
}

// The start of a map clear: LEA map,A0 ; MOVEQ #0,D1 ; MOVE.W #count-1,D0
inline void map_clear_setup(uint32_t map, uint32_t last) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = map;
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, last);
}

// A constant block of 128-byte rows, shared by the fill and, after its MOVEQ, the clear.
inline void fill_128_code(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[0]);
    RC_LABEL(0x057530);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x057532);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x80;
    RC_DBRA(5, 0x057538, 0x057532);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(1, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[1];
    RC_DBRA(2, 0x057540, 0x057530);
    RC_RTS();
}

// The set-up of a fixed text-layer rectangle: LEA cell,A0 ; MOVEQ #d2,D2 ; MOVEQ #d3,D3
inline void text_clear_setup(uint32_t cell, uint32_t d2, uint32_t d3) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = cell;
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, d2);
    RC_CYC(VXM_T_MOVEQ); moveq(3, d3);
}

}  // namespace

// Walks a block as the 128-byte-row fills do and counts D0.w on by its cells, storing
// nothing: the block-and-captions drawing steps its tile codes past a block this way.
// Here D2.w counts the cells of a column and D3.w the columns.
RC_ROUTINE(0x0573F2, rc_cell_block_count) {
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);
    RC_LABEL(0x0573F4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[2]);
    RC_LABEL(0x0573F6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x80;
    RC_DBRA(5, 0x0573FC, 0x0573F6);
    next_column_128();
    RC_DBRA(3, 0x057412, 0x0573F4);
    RC_RTS();
}

// Counting tile codes into a block of a layer 0 or layer 1 map; every register kept.
RC_ROUTINE(0x057418, rc_tile_block_seq_128w) {
    RC_MOVEM_PUSH_L(0x017F);                                       // D0-D6/A0,-(A7)
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l_nf(4, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);
    RC_LABEL(0x057420);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x057422);
    store_and_count();
    next_cell_128w();
    RC_DBRA(5, 0x057430, 0x057422);
    next_column_128();
    RC_DBRA(2, 0x057446, 0x057420);
    RC_MOVEM_POP_L(0x017F);
    RC_RTS();
}

// Zero into a block of a layer 0 or layer 1 map, addressed as the counting fill; every
// register kept.
RC_ROUTINE(0x057452, rc_tile_block_clear_128w) {
    RC_MOVEM_PUSH_L(0x017F);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l_nf(4, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);
    RC_LABEL(0x05745C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x05745E);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m_nf(CPU.a[0], 0);
    next_cell_128w();
    RC_DBRA(5, 0x05746A, 0x05745E);
    next_column_128();
    RC_DBRA(2, 0x057480, 0x05745C);
    RC_MOVEM_POP_L(0x017F);
    RC_RTS();
}

// Counting tile codes into a block of the text layer; every register kept. A column
// runs from row 63 on into row 0 (column 0 at 0x704000, any other column through the
// mirror at 0x700000), and the column left of column 0 is column 63 of the same row.
RC_ROUTINE(0x05748C, rc_tile_block_seq_256w) {
    uint32_t& d4 = CPU.d[4];
    uint32_t& d6 = CPU.d[6];
    RC_MOVEM_PUSH_L(0x017F);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l_nf(4, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(6, CPU.a[0]);
    RC_LABEL(0x057494);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x057496);
    store_and_count();
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x100);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x7FFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0574A2, 0x0574A8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x4000);
    RC_LABEL(0x0574A8);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d6;
    RC_DBRA(5, 0x0574AA, 0x057496);
    // The next column: the row's base (bits 8-14; row 0 of the mirror becomes 0x704000),
    // plus the column part one cell lower, wrapping within the row.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(6, d4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x7F00);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0574B4, 0x0574BA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 0x4000);
    RC_LABEL(0x0574BA);
    RC_CYC(vxm_t_addq(EA_DN, 4)); subq_l_nf(4, 4);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l_nf(4, 0xFC);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(4, d6);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, d4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d4;
    RC_DBRA(2, 0x0574C8, 0x057494);
    RC_MOVEM_POP_L(0x017F);
    RC_RTS();
}

// Zero into a block of 256-byte rows, no wrap; D2 and D3 kept on the stack.
RC_ROUTINE(0x05750A, rc_tile_block_clear_256) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.d[3]);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[0]);
    RC_LABEL(0x057512);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x057514);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], 0);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
    RC_DBRA(5, 0x05751A, 0x057514);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(1, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[1];
    RC_DBRA(2, 0x057522, 0x057512);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); { const uint32_t v = RL(rc_postinc(7, 4)); move_l_nf(3, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(2, RL(rc_postinc(7, 4)));
    RC_RTS();
}

// Zero into a block of 128-byte rows, no wrap: MOVEQ #0,D0 and on into the fill.
RC_ROUTINE(0x05752C, rc_tile_block_clear_128) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_TAIL_CALL(fill_128_code);
}

// One tile long into a block of 128-byte rows, no wrap.
RC_ROUTINE(0x05752E, rc_tile_block_fill_128) { RC_TAIL_CALL(fill_128_code); }

// One tile long into a block of 256-byte rows, no wrap.
RC_ROUTINE(0x057546, rc_tile_block_fill_256) {
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(1, CPU.a[0]);
    RC_LABEL(0x057548);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[3]);
    RC_LABEL(0x05754A);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
    RC_DBRA(5, 0x057550, 0x05754A);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(1, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[1];
    RC_DBRA(2, 0x057558, 0x057548);
    RC_RTS();
}

// The 32 x 32 map of layer 0 (its line-scroll table beyond is left alone).
RC_ROUTINE(0x05755E, rc_layer0_clear) {
    map_clear_setup(LAYER0_MAP, 1023);
    RC_LABEL(0x05756A);
    clear_cell_postinc();
    RC_DBRA(0, 0x05756C, 0x05756A);
    RC_RTS();
}

RC_ROUTINE(0x057574, rc_layer1_clear) {
    map_clear_setup(LAYER1_MAP, 1023);
    RC_LABEL(0x057580);
    clear_cell_postinc();
    RC_DBRA(0, 0x057582, 0x057580);
    RC_RTS();
}

// The whole text layer, 64 x 64 cells.
RC_ROUTINE(0x057588, rc_layer2_clear) {
    map_clear_setup(TEXT_MAP, 4095);
    RC_LABEL(0x057594);
    clear_cell_postinc();
    RC_DBRA(0, 0x057596, 0x057594);
    RC_RTS();
}

// Zeroes w_scroll and w_scroll_frac; the ROM offset table pointer after them stays.
// No check point: the interrupt handler, which rewrites both, never sees them half done.
RC_ROUTINE(0x05759C, rc_scroll_vars_clear) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_scroll;
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(rc_postinc(0, 4), 0);
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_scroll_frac;
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(rc_postinc(0, 4), 0);
    }
    RC_RTS();
}

// A fresh screen: the three maps and the scroll.
RC_ROUTINE(0x0575B8, rc_screen_clear) {
    RC_BSR(0x0575BC, rc_layer0_clear);
    RC_BSR(0x0575C0, rc_layer1_clear);
    RC_BSR(0x0575C4, rc_layer2_clear);
    RC_BSR(0x0575C8, rc_scroll_vars_clear);
    RC_RTS();
}

// As the screen clear, but the text layer's columns 0, 1 and 63 keep their cells: the
// block is written through the copy 16 KB above 0x704000.
RC_ROUTINE(0x0575CA, rc_screen_clear_keep_edges) {
    RC_JSR_L(0x0575D0, rc_layer0_clear);
    RC_JSR_L(0x0575D6, rc_layer1_clear);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = text_cell(0, 62) + 0x4000;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 60);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 63);
    RC_JSR_L(0x0575EE, rc_tile_block_clear_256);
    // JMP rc_scroll_vars_clear: backward, so a check point; its return ends this one.
    RC_JMP_TAIL_BACK(0x0575EE, 0x05759C, rc_scroll_vars_clear);
}

// A 2 x 2 group of a background strip on a 128-byte-row map: t at A0, t + 1 one row
// down, t + 2 and t + 3 in the column one cell lower. A0 comes back two rows further
// down, where the next group goes; D0.w ends at t + 1. No check point.
RC_ROUTINE(0x0579EC, rc_tile_quad_put) {
    uint32_t& d0 = CPU.d[0];
    const uint32_t a0 = CPU.a[0];
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m_nf(a0, d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w_nf(0, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m_nf(a0 - 4, d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w_nf(0, 1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m_nf(a0 + 124, d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(a0 + 128, d0);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = a0 + 256;
    RC_RTS();
}

// Adds D0.w (1/64 pixel) to the pending scroll word at byte offset D1.w of w_scroll_frac.
// No check point: the read, add and write of the word are one instruction.
RC_ROUTINE(0x057A2E, rc_scroll_offset_add) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_scroll_frac;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));
    add_w_m(CPU.a[0], CPU.d[0]);
    RC_RTS();
}

// Fixed rectangles of the text layer: LEA cell,A0 ; MOVEQ #columns-1,D2 ; MOVEQ #rows-1,D3,
// then a JMP into the 256-byte-row clear, whose return ends them. The JMP is backward
// and so a check point.
RC_ROUTINE(0x05882A, rc_text_clear_c3_4_r9_21) {
    text_clear_setup(text_cell(9, 4), 1, 12);
    RC_JMP_TAIL_BACK(0x058834, 0x05750A, rc_tile_block_clear_256);
}

RC_ROUTINE(0x05883A, rc_text_clear_c17_26_r8_22) {
    text_clear_setup(text_cell(8, 26), 9, 14);
    RC_JMP_TAIL_BACK(0x058844, 0x05750A, rc_tile_block_clear_256);
}

RC_ROUTINE(0x05884A, rc_text_clear_c32_33_r0_29) {
    text_clear_setup(text_cell(0, 33), 1, 29);
    RC_JMP_TAIL_BACK(0x058854, 0x05750A, rc_tile_block_clear_256);
}

RC_ROUTINE(0x05885A, rc_text_clear_c32_33_r0_9) {
    text_clear_setup(text_cell(0, 33), 1, 9);
    RC_JMP_TAIL_BACK(0x058864, 0x05750A, rc_tile_block_clear_256);
}

RC_ROUTINE(0x05886A, rc_text_clear_c32_33_r18_27) {
    text_clear_setup(text_cell(18, 33), 1, 9);
    RC_JMP_TAIL_BACK(0x058874, 0x05750A, rc_tile_block_clear_256);
}
