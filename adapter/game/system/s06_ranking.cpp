// The ranking screen of the attract cycle: two full-screen pictures, a title banner and
// fixed labels, then the five entries of the ranking table drawn field by field: name,
// score with the digit after it, progress, chain count and the type and selection icons.
//
// Each field routine draws D7 + 1 ranks, its cells moving 24 bytes lower (six columns,
// one rank further down the upright screen) after each rank, and leaves its source
// pointer after the last rank drawn: the screen draws rank 1 with one call and ranks 2-5
// with a second call that sets new cells but no new source. The attribute of a rank
// comes from a five-long table at the byte offset 4 x D7 + D6: rank 1 is drawn with
// D6 = 16, D7 = 0 (the last long), ranks 2-5 with D6 = 0 and D7 counting 3..0.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {


constexpr uint32_t map_cell(uint32_t map, uint32_t row, uint32_t column) { return map + row * 128 + column * 4; }
constexpr uint32_t text_cell(uint32_t row, uint32_t column) { return TEXT_MAP + row * 256 + column * 4; }

constexpr uint32_t RANK_STEP = 24;             // six columns: the next rank down the screen
constexpr uint32_t NAME_ATTR = 0xC3000000;
constexpr uint32_t RANK1_SELECTION_ATTR = 0xC0000000;
constexpr uint32_t LAST_DIGIT_TILE_BASE = 0x309E;   // glyph 0x30 + d
constexpr uint32_t GLYPH_A = 0x30C0, GLYPH_L = 0x30D6, SEPARATOR = 0x009A;
constexpr uint32_t LOOP_ALL = 254;             // the loop code shown as A, L, L

// The first cell, first tile long and counts of one block fill, the block routine's
// BSR left to the caller: LEA (cell).L,A0 ; MOVE.L #tile,D0 ; MOVEQ #d2,D2 ; MOVEQ #d3,D3
inline void block_setup(uint32_t cell, uint32_t tile, uint32_t d2, uint32_t d3) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = cell;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, d2);
    RC_CYC(VXM_T_MOVEQ); moveq(3, d3);
}



// MOVE.W D7,D0 ; LSL.W #2,D0 ; ADD.W D6,D0 ; MOVE.L table(PC,D0.W),D0: the rank's long.
inline void rank_long(uint32_t table) {
    uint32_t& d0 = CPU.d[0];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(0, RL(table + rc_sx_w(d0)));
}

// SUBA.L #24,An: the same field of the next rank.
inline void next_rank(int an) {
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[an] -= RANK_STEP;
}

// MOVEA.L As,Ad
inline void movea(int ad, int as) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[ad] = CPU.a[as];
}

// MOVE.W (A6)+,D0
inline void next_word_d0() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    const uint32_t v = RW(CPU.a[6]);
    CPU.a[6] += 2;
    move_w(0, v);
}

// MOVE.B (A6)+,D1
inline void next_byte_d1() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    const uint32_t v = RB(CPU.a[6]);
    CPU.a[6] += 1;
    move_b(1, v);
}

// MOVEQ #0,D1 ; MOVE.B (A6)+,D1 ; LSL.W #2,D1 ; MOVE.L RANK_TYPE_ICONS(PC,D1.W),D0:
// the type icon's tile long.
inline void type_icon_tile() {
    uint32_t& d1 = CPU.d[1];
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    next_byte_d1();
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(0, RL(RANK_TYPE_ICONS + rc_sx_w(d1)));
}

// ADD.W D1,D1 ; MOVE.W RANK_SELECTION_ICONS(PC,D1.W),D0: the selection icon's first code
// under the attribute already in D0's upper word (D1.b the selection just read).
inline void selection_icon_code() {
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, d1);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));
    const uint32_t v = RW(RANK_SELECTION_ICONS + rc_sx_w(d1));
    move_w(0, v);
}

// MOVE.W #code,D0: a new tile code under the attribute in D0's upper word.
inline void tile_code(uint32_t code) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, code);
}

}  // namespace

// The whole ranking screen in the tile maps, in one call, without waiting for a frame.
// Changes D0-D7, A0-A4 and A6.
RC_ROUTINE(0x058294, rc_ranking_screen_draw) {
    // The layer-0 and layer-1 pictures (the second keeps the first's 15 rows in D3).
    block_setup(map_cell(LAYER0_MAP, 0, 19), 0x090032D4, 19, 14);
    RC_BSR(0x0582A8, rc_tile_block_seq_128w);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, map_cell(LAYER1_MAP, 0, 17));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0E003614);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 16);
    RC_BSR(0x0582BA, rc_tile_block_seq_128w);
    // The title banner, then labels a, b and c of ranks 1-5: one set of tiles, an
    // attribute byte per rank.
    block_setup(text_cell(2, 37), 0xCC002F80, 1, 25);
    RC_BSR(0x0582CE, rc_tile_block_seq_256w);
    block_setup(text_cell(3, 30), 0xC0002FC8, 1, 2);
    RC_BSR(0x0582E2, rc_tile_block_seq_256w);
    block_setup(text_cell(3, 23), 0xC3002FC8, 1, 2);
    RC_BSR(0x0582F6, rc_tile_block_seq_256w);
    block_setup(text_cell(3, 17), 0xC1002FC8, 1, 2);
    RC_BSR(0x05830A, rc_tile_block_seq_256w);
    block_setup(text_cell(3, 11), 0xC2002FC8, 1, 2);
    RC_BSR(0x05831E, rc_tile_block_seq_256w);
    block_setup(text_cell(3, 5), 0xC4002FC8, 1, 2);
    RC_BSR(0x058332, rc_tile_block_seq_256w);
    block_setup(text_cell(12, 30), 0xC0002FC0, 1, 3);
    RC_BSR(0x058346, rc_tile_block_seq_256w);
    block_setup(text_cell(12, 23), 0xC3002FC0, 1, 3);
    RC_BSR(0x05835A, rc_tile_block_seq_256w);
    block_setup(text_cell(12, 17), 0xC1002FC0, 1, 3);
    RC_BSR(0x05836E, rc_tile_block_seq_256w);
    block_setup(text_cell(12, 11), 0xC2002FC0, 1, 3);
    RC_BSR(0x058382, rc_tile_block_seq_256w);
    block_setup(text_cell(12, 5), 0xC4002FC0, 1, 3);
    RC_BSR(0x058396, rc_tile_block_seq_256w);
    block_setup(text_cell(19, 31), 0xC0002FB4, 2, 3);
    RC_BSR(0x0583AA, rc_tile_block_seq_256w);
    block_setup(text_cell(19, 24), 0xC3002FB4, 2, 3);
    RC_BSR(0x0583BE, rc_tile_block_seq_256w);
    block_setup(text_cell(19, 18), 0xC1002FB4, 2, 3);
    RC_BSR(0x0583D2, rc_tile_block_seq_256w);
    block_setup(text_cell(19, 12), 0xC2002FB4, 2, 3);
    RC_BSR(0x0583E6, rc_tile_block_seq_256w);
    block_setup(text_cell(19, 6), 0xC4002FB4, 2, 3);
    RC_BSR(0x0583FA, rc_tile_block_seq_256w);

    // Names.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_names);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, text_cell(8, 33));
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_BSR(0x05840C, rc_ranking_names_draw);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, text_cell(8, 26));
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_BSR(0x058418, rc_ranking_names_draw);
    // Progress.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_rank_sets);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_stages);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, text_cell(16, 30));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(17, 30));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 16);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_BSR(0x058438, rc_ranking_progress_draw);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, text_cell(16, 23));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(17, 23));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_BSR(0x05844C, rc_ranking_progress_draw);
    // Scores.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_scores);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(24, 33));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 16);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_BSR(0x058460, rc_ranking_scores_draw);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(24, 26));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_BSR(0x05846E, rc_ranking_scores_draw);
    // The digit after each score.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_continues);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(25, 33));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 16);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_BSR(0x058482, rc_ranking_last_digits_draw);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(25, 26));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_BSR(0x058490, rc_ranking_last_digits_draw);
    // Chain counts.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_chains);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(25, 30));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 16);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_BSR(0x0584A4, rc_ranking_chains_draw);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(25, 23));
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_BSR(0x0584B2, rc_ranking_chains_draw);

    // Rank 1's icons: the type icon, then the selection icon with attribute 0xC000
    // (D1's high byte is still clear from the type index).
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_rank_choices);
    type_icon_tile();
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, text_cell(6, 30));
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_BSR(0x0584D0, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, RANK1_SELECTION_ATTR);
    next_byte_d1();
    selection_icon_code();
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x200;
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);
    RC_BSR(0x0584E8, rc_tile_block_seq_256w);
    // The two icon tables lie here, behind the branch.
    RC_BRA_FWD(0x0584E8, 0x058506);

    // Ranks 2-5: D6 is 0 as the chain counts left it.
    RC_LABEL(0x058506);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, text_cell(6, 23));
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x05850E);
    type_icon_tile();
    movea(0, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_BSR(0x058522, rc_tile_block_seq_256w);
    rank_long(RANK_SELECTION_ATTRS);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    next_byte_d1();
    selection_icon_code();
    movea(0, 4);
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[0] += 0x200;
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);
    RC_BSR(0x058544, rc_tile_block_seq_256w);
    next_rank(4);
    RC_DBRA(7, 0x05854A, 0x05850E);
    RC_RTS();
}

// Three 16 x 16 letters a rank, each two rows after the last, in attribute 0xC3.
RC_ROUTINE(0x058564, rc_ranking_names_draw) {
    RC_LABEL(0x058564);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, NAME_ATTR);
    RC_LABEL(0x05856C);
    next_word_d0();
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_BSR(0x058576, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[0] += 0x200;
    RC_DBRA(5, 0x05857C, 0x05856C);
    // Back to the first letter's row, one rank further down.
    RC_CYC(vxm_t_adda(EA_IMM, 4)); CPU.a[0] -= 0x618;
    RC_DBRA(7, 0x058586, 0x058564);
    RC_RTS();
}

// The progress field of a rank, by its loop code v: for v 0 and 1 the stage alone (0 shown
// as 1) in the middle cell; for 254 the letters A, L, L; for any other v the loop number
// at the left cell, a separator in the middle and the stage one row on.
RC_ROUTINE(0x05858C, rc_ranking_progress_draw) {
    RC_LABEL(0x05858C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[3]); CPU.a[3] += 2; move_w(0, v); }
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05858E, 0x0585C4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x058594, 0x0585C4);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], LOOP_ALL);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05859A, 0x0585EA);

    // Loop number, separator (in the attribute the digit printer left in D0), stage.
    RC_BSR(0x0585A0, rc_bin_to_bcd);
    movea(0, 2);
    RC_BSR(0x0585A6, rc_print_bcd_significant);
    tile_code(SEPARATOR);
    movea(0, 4);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_BSR(0x0585B4, rc_tile_block_seq_256w);
    next_word_d0();
    RC_BSR(0x0585BA, rc_bin_to_bcd);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = CPU.a[4] + 0x100;
    RC_BSR(0x0585C2, rc_print_bcd_significant);
    RC_BRA_FWD(0x0585C2, 0x058616);

    // The stage alone.
    RC_LABEL(0x0585C4);
    next_word_d0();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0585C6, 0x0585CA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_LABEL(0x0585CA);
    RC_BSR(0x0585CE, rc_bin_to_bcd);
    movea(0, 4);
    RC_BSR(0x0585D4, rc_print_bcd_significant);
    RC_BRA_FWD(0x0585D4, 0x058616);

    // The letters' attribute table lies here, behind the branch. A, L, L; the stage word
    // is passed over.
    RC_LABEL(0x0585EA);
    rank_long(RANK_LOOP_ALL_ATTRS);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[6] += 2;
    tile_code(GLYPH_A);
    movea(0, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_BSR(0x058604, rc_tile_block_seq_256w);
    tile_code(GLYPH_L);
    movea(0, 4);
    RC_BSR(0x05860E, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = CPU.a[4] + 0x100;
    RC_BSR(0x058616, rc_tile_block_seq_256w);

    RC_LABEL(0x058616);
    next_rank(4);
    next_rank(2);
    RC_DBRA(7, 0x058622, 0x05858C);
    RC_RTS();
}

// The score of a rank, its units digit at A4.
RC_ROUTINE(0x058640, rc_ranking_scores_draw) {
    RC_LABEL(0x058640);
    movea(0, 4);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));
    move_l(2, RL(rc_postinc(6, 4)));
    RC_BSR(0x058648, rc_print_bcd_significant);
    next_rank(4);
    RC_DBRA(7, 0x05864E, 0x058640);
    RC_RTS();
}

// The digit after a rank's score: glyph 0x30 + d, its lower tile one cell lower in the
// same row (the row's base with bits 14-15 cleared: the same cell through the mirror).
RC_ROUTINE(0x058668, rc_ranking_last_digits_draw) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d4 = CPU.d[4];
    uint32_t& d5 = CPU.d[5];
    RC_LABEL(0x058668);
    rank_long(RANK_LAST_DIGIT_ATTRS);
    movea(0, 4);
    next_word_d0();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, d0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, LAST_DIGIT_TILE_BASE);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], d0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x3F00);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(5, CPU.a[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 4);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x00FC);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, d5);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = d4;
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(5, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], d0);
    next_rank(4);
    RC_DBRA(7, 0x05869C, 0x058668);
    RC_RTS();
}

// The chain count of a rank (four BCD digits in a word), its units digit at A4.
RC_ROUTINE(0x0586A2, rc_ranking_chains_draw) {
    RC_LABEL(0x0586A2);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[6]); CPU.a[6] += 2; move_w(2, v); }
    movea(0, 4);
    RC_BSR(0x0586AC, rc_print_bcd_significant);
    next_rank(4);
    RC_DBRA(7, 0x0586B2, 0x0586A2);
    RC_RTS();
}
