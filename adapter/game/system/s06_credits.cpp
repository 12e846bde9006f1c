// The credits display, the players' stock icons and the tall sprite of the player-start
// screens.
//
// The credits display is a label, the credit count as a two-tile digit and, when a start
// takes two credits, a separator and the number a start needs, all blocks of two columns
// in attribute 0xCF00 on the text layer. A show routine draws the label, marks the
// display as shown and runs on into its count routine, which the game-state update also
// calls on every pass while the display is shown. The two variants differ only in place.
//
// Stock icons: for each player, min(ships, 5) - 1 icons of 2 x 2 cells in the player's
// type, each two rows further on, and the place after the last one cleared, so that an
// icon left from a larger count goes. While the large objects' status counters run, the
// rows move to their alternative places or are not drawn at all.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t text_cell(uint32_t row, uint32_t column) { return 0x704000 + row * 256 + column * 4; }

constexpr uint32_t CREDITS_LABEL = 0xCF003148;       // 16 codes, 8 a column
constexpr uint32_t CREDITS_DIGIT0 = 0xCF003158;      // digit n: + 2n
constexpr uint32_t CREDITS_SEPARATOR = 0xCF00309C;
constexpr uint32_t CREDITS_PER_START = 0xCF00315C;   // two credits a start
constexpr uint32_t CREDITS_PER_START_1 = 0xCF00315A; // flow state 8: the digit 1
constexpr uint32_t FLOW_STATE_ONE_CREDIT = 8;

constexpr uint32_t ICON_TILE_BASE = 0x2FDE;          // type t: + 4t
constexpr uint32_t ICON_ATTR_P1 = 0xC000;            // type t: + 256t
constexpr uint32_t ICON_ATTR_P2 = 0xC300;
constexpr uint32_t ICON_MAX_SHIPS = 5;               // 4 icons at most

// MOVE.W #1,(w_credits_redraw).L ; LEA (label).L,A0 ; MOVE.L #label,D0 ; MOVEQ #1,D2 ;
// MOVEQ #7,D3: the set-up of the label block.
inline void label_setup(uint32_t cell) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_credits_redraw, 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = cell;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, CREDITS_LABEL);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 7);
}

// LEA (cell).L,A0 ; MOVE.L #tile,D0
inline void block_at(uint32_t cell, uint32_t tile) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = cell;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile);
}

// MOVE.W (w_credits).L,D1 ; ADD.W D1,D1 ; ADD.W D1,D0 ; MOVEQ #1,D2 ; MOVEQ #0,D3:
// the count digit's code and the one-cell-high block.
inline void count_digit_setup() {
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_credits));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, d1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, d1);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

// BTST #0,(w_option_flags).L: Z set when a start takes one credit.
inline void test_two_credit_start() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 0);
}

// CMPI.W #8,(w_flow_state).L
inline void compare_flow_state_one_credit() {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), FLOW_STATE_ONE_CREDIT);
}

// MOVEQ #1,D2
inline void two_columns() { RC_CYC(VXM_T_MOVEQ); moveq(2, 1); }

// BTST #bit,(address).L
inline void test_bit(uint32_t address, uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(address), bit);
}

}  // namespace

// The credits display in columns 1 and 0: label in rows 10-17, then the count.
RC_ROUTINE(0x0575F4, rc_credits_show) {
    label_setup(text_cell(10, 1));
    RC_BSR(0x057610, rc_tile_block_seq_256w);
    RC_TAIL(0, rc_credits_count_draw);
}

// The count in row 19 and, for two-credit starts, the separator in row 20 and the
// credits a start needs in row 21.
RC_ROUTINE(0x057610, rc_credits_count_draw) {
    block_at(text_cell(19, 1), CREDITS_DIGIT0);
    count_digit_setup();
    RC_BSR(0x05762E, rc_tile_block_seq_256w);
    test_two_credit_start();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x057636, 0x05766C);
    block_at(text_cell(20, 1), CREDITS_SEPARATOR);
    two_columns();
    RC_BSR(0x05764A, rc_tile_block_seq_256w);
    block_at(text_cell(21, 1), CREDITS_PER_START);
    compare_flow_state_one_credit();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05765E, 0x057666);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, CREDITS_PER_START_1);
    RC_LABEL(0x057666);
    two_columns();
    RC_BSR(0x05766C, rc_tile_block_seq_256w);
    RC_LABEL(0x05766C);
    RC_RTS();
}

// The credits display in columns 4 and 3: label in rows 9-16, then the count.
RC_ROUTINE(0x057672, rc_credits_show_alt) {
    label_setup(text_cell(9, 4));
    RC_BSR(0x05768E, rc_tile_block_seq_256w);
    RC_TAIL(0, rc_credits_count_draw_alt);
}

RC_ROUTINE(0x05768E, rc_credits_count_draw_alt) {
    block_at(text_cell(19, 4), CREDITS_DIGIT0);
    count_digit_setup();
    RC_BSR(0x0576AC, rc_tile_block_seq_256w);
    test_two_credit_start();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0576B4, 0x0576EA);
    block_at(text_cell(20, 4), CREDITS_SEPARATOR);
    two_columns();
    RC_BSR(0x0576C8, rc_tile_block_seq_256w);
    block_at(text_cell(21, 4), CREDITS_PER_START);
    compare_flow_state_one_credit();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0576DC, 0x0576E4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, CREDITS_PER_START_1);
    RC_LABEL(0x0576E4);
    two_columns();
    RC_BSR(0x0576EA, rc_tile_block_seq_256w);
    RC_LABEL(0x0576EA);
    RC_RTS();
}

// Both players' stock icons. D6 counts the two passes (1: player 1, 0: player 2), D7
// the icons, D1.w steps A0 from icon to icon (+512 for player 1, -512 for player 2).
RC_ROUTINE(0x057770, rc_player_icons_draw) {
    uint32_t& d4 = CPU.d[4];
    uint32_t& d5 = CPU.d[5];
    uint32_t& d7 = CPU.d[7];
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = text_cell(2, 34);
    // While object code has the counters on (bit 0) and they are not held back (bit 7
    // of the second phase byte), player 1's row moves with bit 4 or is not drawn.
    test_bit(w_event_flags2, 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05777E, 0x05779C);
    test_bit(w_panel_out, 7);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x057788, 0x05779C);
    test_bit(w_panel_in, 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x057792, 0x057796);
    RC_RTS();
    RC_LABEL(0x057796);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = text_cell(0, 35);
    RC_LABEL(0x05779C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0200);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_p1_lives));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0577AC, 0x0577F2);

    // One player's pass: k = min(ships, 5) - 1 icons, the compare unsigned.
    RC_LABEL(0x0577AE);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(d7, ICON_MAX_SHIPS);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0577B2, 0x0577B6);
    RC_CYC(VXM_T_MOVEQ); moveq(7, ICON_MAX_SHIPS);
    RC_LABEL(0x0577B6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0577B8, 0x0577EE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0577BC, 0x0577CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, ICON_ATTR_P1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_p1_type));
    RC_BRA_FWD(0x0577C8, 0x0577D4);
    RC_LABEL(0x0577CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, ICON_ATTR_P2);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_p2_type));
    RC_LABEL(0x0577D4);
    // D0 := (attribute + 256t) << 16 | (0x2FDE + 4t), D4.w = 256t, D5.w = 4t.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, d4);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(4, 8);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, d4);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(5, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, ICON_TILE_BASE);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, d5);
    RC_LABEL(0x0577E4);
    RC_BSR(0x0577E8, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0577EC, 0x0577E4);
    // The place after the last icon.
    RC_LABEL(0x0577EE);
    RC_BSR(0x0577F2, rc_tile_block_clear_256);

    // Player 2: its row moves with bit 4 unless bit 7 holds it, whatever the counters do.
    RC_LABEL(0x0577F2);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = text_cell(26, 34);
    test_bit(w_panel_out, 7);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x057800, 0x057812);
    test_bit(w_panel_in, 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05780A, 0x057812);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = text_cell(28, 35);
    RC_LABEL(0x057812);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFE00);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_p2_lives));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05781C, 0x057824);
    RC_BSR(0x057822, rc_tile_block_clear_256);
    RC_RTS();
    // After player 1's pass D6 goes 1 -> 0 into player 2's; after player 2's it expires.
    RC_LABEL(0x057824);
    RC_DBRA(6, 0x057824, 0x0577AE);
    RC_RTS();
}

// One 16 x 80 sprite (size 0x0105, attribute 0x0030) of code D2 at x = D3 and y = D4 -
// 0xA00 (1/64 pixel). D1 kept; D4.w stays lowered, D5.w = 0x0105.
RC_ROUTINE(0x058704, rc_sprite_16x80_put) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(4, 0x0A00);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0105);
    RC_JSR_L(0x058718, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t v = RW(CPU.a[7]); CPU.a[7] += 2; move_w(1, v); }
    RC_RTS();
}
