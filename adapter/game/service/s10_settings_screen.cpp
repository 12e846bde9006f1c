// The settings screen of service mode: the option word shown item by item and edited with
// player 1's controls, written back to the EEPROM when the operator holds the test switch,
// and the three value printers it shows the items with.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The screen's work record, in the player-2 record's storage (no game code runs here).
constexpr uint32_t SCREEN = w_player2;
constexpr uint32_t kCursor = 0;    // word: item 0-9
constexpr uint32_t kRepeat = 2;    // word: 0xFFFF while no direction is held, else frames mod 16
constexpr uint32_t kLatches = 5;   // byte: bit 0 a button-1 press handled, bit 1 one of button 2
constexpr uint32_t kEdited = 8;    // word: the option word being edited
constexpr uint32_t kMarked = 10;   // word: the item the cursor mark was drawn at

constexpr uint32_t FIRST_LABEL_TEXT = 0x7F;
constexpr uint32_t HEADER_TEXT = 0x4C;
constexpr uint32_t FIRST_VALUE_TEXT = 0x4D;
constexpr uint32_t MARK_ROW = 0x704200;
constexpr uint32_t MARK_TILE = 0xC000001C;
constexpr uint32_t COIN_TABLE_ALT = 0x0010;   // the selector word of the second coin texts

// BSET/BCLR #bit,5(A6): Z from the latch bit before.
inline void latch_set(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    bset_b_m(CPU.a[6] + kLatches, bit);
}
inline void latch_clear(uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true));
    bclr_b_m(CPU.a[6] + kLatches, bit);
}

// LSR.W #n,D1.
inline void lsr_d1(uint32_t n) {
    RC_CYC(vxm_t_shift(2, (int)n)); lsr_w(1, n);
}

// MOVE.W d(A6),D1 ; ADD.W D1,D1 ; LEA $704200.L,A0 ; ADDA.W 0(A1,D1.W),A0: the mark's
// cell of the item in the record word at `field`, A1 holding the mark table.
inline void mark_cell(uint32_t field) {
    if (field == kCursor) {
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));
    } else {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    }
    { const uint32_t v = RW(CPU.a[6] + field); move_w(1, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = MARK_ROW;
    RC_CYC(vxm_t_adda(EA_D8X, 2)); CPU.a[0] += rc_sx_w(RW(CPU.a[1] + rc_sx_w(CPU.d[1])));
}

// The printers' common body: message D0 + (D1 AND mask).
inline void value_message(uint32_t mask) {
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, mask);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
}

}  // namespace

// Never returns: every way out saves the settings block and restarts the game.
RC_ROUTINE(0x04B222, rc_settings_screen) {
    RC_JSR_L(0x04B228, rc_screen_clear);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = SCREEN;
    RC_CYC(VXM_T_MOVEQ); moveq(0, FIRST_LABEL_TEXT);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);
    RC_LABEL(0x04B232);
    RC_JSR_L(0x04B238, rc_print_message);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(4, 0x04B23A, 0x04B232);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6] + kCursor);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kRepeat, 0xFFFF);
    // Both latches set: a button still held from the menu does nothing until released.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x0003);
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2)); { const uint32_t v = RW(w_settings); move_w_m(CPU.a[6] + kEdited, v); }
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kMarked);

    RC_LABEL(0x04B258);
    RC_JSR_L(0x04B25E, rc_frame_sync);
    RC_JSR_L(0x04B264, rc_input_update_both);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_input0); move_w(7, v); }

    // The cursor: a direction acts on the first frame it is held and then every 16th
    // frame while any direction stays held; up wins over down.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000F);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B270, 0x04B27A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kRepeat, 0xFFFF);
    RC_BRA_FWD(0x04B278, 0x04B2A6);
    RC_LABEL(0x04B27A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kRepeat, 1);
    RC_CYC(vxm_t_andi(EA_D16, 2)); { const uint32_t v = RW(CPU.a[6] + kRepeat) & 0x000F; move_w_m(CPU.a[6] + kRepeat, v); }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B284, 0x04B2A6);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B28A, 0x04B296);
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(CPU.a[6] + kCursor, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04B28E, 0x04B2A6);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + kCursor, 9);
    RC_BRA_FWD(0x04B294, 0x04B2A6);
    RC_LABEL(0x04B296);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B29A, 0x04B2A6);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[6] + kCursor, 1);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[6] + kCursor), 9);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04B2A2, 0x04B2A6);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6] + kCursor);

    // Button 2 clears the word on every frame it is held, whatever the latches say.
    RC_LABEL(0x04B2A6);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B2AA, 0x04B2B0);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kEdited);

    // The item under the cursor: its bit number in D2; items 4-8 are two-bit fields.
    RC_LABEL(0x04B2B0);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); { const uint32_t v = RW(CPU.a[6] + kCursor); move_w(1, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));
    { const uint32_t v = RW(SETTINGS_BIT_TABLE + rc_sx_w(CPU.d[1])); move_w(2, v); }
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[6] + kCursor), 4);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04B2BC, 0x04B2C6);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[6] + kCursor), 8);
    RC_BCCW_FWD(vxm_cond(CC_LS), 0x04B2C2, 0x04B314);

    // A one-bit item: button 1 inverts it once per press.
    RC_LABEL(0x04B2C6);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B2CA, 0x04B2E0);
    latch_set(0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B2D2, 0x04B358);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[6] + kEdited); move_w(0, v); }
    RC_CYC(vxm_t_bset_dn(false)); bchg_l(0, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kEdited, CPU.d[0]);
    RC_BRA_FWD(0x04B2DE, 0x04B358);
    RC_LABEL(0x04B2E0);
    latch_clear(0);
    RC_BRA_FWD(0x04B2E6, 0x04B358);

    // A two-bit field, rotated down to bits 0-1 of D0: button 1 steps it up, button 2
    // down, once per press each.
    RC_LABEL(0x04B314);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[6] + kEdited); move_w(0, v); }
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[2] & 63))); ror_w(0, CPU.d[2] & 63);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B31E, 0x04B32E);
    latch_set(0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B326, 0x04B358);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(1, 1);
    RC_BRA_FWD(0x04B32C, 0x04B340);
    RC_LABEL(0x04B32E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B332, 0x04B352);
    latch_set(1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B33A, 0x04B358);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(1, 1);
    RC_LABEL(0x04B340);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 3);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFFC);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[2] & 63))); rol_w(0, CPU.d[2] & 63);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kEdited, CPU.d[0]);
    RC_BRA_FWD(0x04B350, 0x04B358);
    RC_LABEL(0x04B352);
    RC_CYC(vxm_t_andi(EA_D16, 1)); { const uint32_t v = RB(CPU.a[6] + kLatches) & 0xFC; move_b_m(CPU.a[6] + kLatches, v); }

    // Every value, every frame; bit 14 has no text.
    RC_LABEL(0x04B358);
    RC_CYC(VXM_T_MOVEQ); moveq(0, HEADER_TEXT);
    RC_JSR_L(0x04B360, rc_print_message);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[6] + kEdited); move_w(1, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(0, FIRST_VALUE_TEXT);
    RC_BSR(0x04B36A, rc_setting_bit_print);                        // bit 0
    lsr_d1(1);
    RC_BSR(0x04B370, rc_setting_bit_print);                        // bit 1
    lsr_d1(1);
    RC_BSR(0x04B376, rc_setting_bit_print);                        // bit 2
    lsr_d1(1);
    RC_BSR(0x04B37C, rc_setting_bit_print);                        // bit 3
    lsr_d1(1);
    RC_BSR(0x04B382, rc_setting_bit_print);                        // bit 4
    RC_BSR(0x04B386, rc_setting_coin_print);                       // bits 4-5
    lsr_d1(2);
    RC_BSR(0x04B38C, rc_setting_bit_print);                        // bit 6
    RC_BSR(0x04B390, rc_setting_coin_print);                       // bits 6-7
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x69);
    lsr_d1(2);
    RC_BSR(0x04B398, rc_setting_bit_print);                        // bit 8
    RC_BSR(0x04B39C, rc_setting_field_print);                      // bits 8-9
    lsr_d1(2);
    RC_BSR(0x04B3A2, rc_setting_bit_print);                        // bit 10
    RC_BSR(0x04B3A6, rc_setting_field_print);                      // bits 10-11
    lsr_d1(2);
    RC_BSR(0x04B3AC, rc_setting_bit_print);                        // bit 12
    RC_BSR(0x04B3B0, rc_setting_field_print);                      // bits 12-13
    lsr_d1(2);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 2);
    lsr_d1(1);
    RC_BSR(0x04B3BA, rc_setting_bit_print);                        // bit 15

    // The cursor mark: erased where it was, drawn where the cursor is.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = SETTINGS_MARK_TABLE;
    mark_cell(kMarked);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x04B3DC, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, MARK_TILE);
    mark_cell(kCursor);
    RC_JSR_L(0x04B3F6, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); { const uint32_t v = RW(CPU.a[6] + kCursor); move_w_m(CPU.a[6] + kMarked, v); }

    // Leaving: only once the exit is armed, with the test switch held for 60 frames.
    RC_BSR(0x04B3FE, rc_service_exit_check);
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x04B3FE, 0x04B258);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 60);
    RC_BCCW_BACK(vxm_cond(CC_CS), 0x04B40A, 0x04B258);

    // The edited word into the block and the game's option bytes, the whole block into
    // the EEPROM (its status is not looked at), then the way out.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t v = RW(CPU.a[6] + kEdited); move_w(0, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_settings, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_option_flags, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 1)); { const uint32_t v = RB(CPU.a[6] + kEdited); move_b_m(w_options_b + 1, v); }
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_settings;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 12);
    RC_BSR(0x04B434, rc_eeprom_command);
    RC_BRA_TAIL(rc_service_exit);
}

// Message D0 + bit 0 of D1; D0.w advances by 2. D0 and D1 are saved around the print.
RC_ROUTINE(0x04B47C, rc_setting_bit_print) {
    RC_MOVEM_PUSH_L(0x0003);                                       // D0-D1,-(A7)
    value_message(1);
    RC_JSR_L(0x04B48C, rc_print_message);
    RC_MOVEM_POP_L(0x0003);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 2);
    RC_RTS();
}

// Message D0 + bits 0-1 of D1; D0.w advances by 4.
RC_ROUTINE(0x04B494, rc_setting_field_print) {
    RC_MOVEM_PUSH_L(0x0003);
    value_message(3);
    RC_JSR_L(0x04B4A4, rc_print_message);
    RC_MOVEM_POP_L(0x0003);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 4);
    RC_RTS();
}

// Message D0 + bits 0-1 of D1, from the second group of four when the coin-table selector
// in use is 0x10; D0.w advances by 8. D0, D1 and A0 are saved around the print.
RC_ROUTINE(0x04B4AC, rc_setting_coin_print) {
    RC_MOVEM_PUSH_L(0x0103);                                       // D0-D1/A0,-(A7)
    value_message(3);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = COIN_TABLE_SELECT;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_coin_table_index); move_w(1, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_cmpi(EA_D8X, 2)); cmpi_w(RW(CPU.a[0] + rc_sx_w(CPU.d[1])), COIN_TABLE_ALT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B4CA, 0x04B4CE);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 4);
    RC_LABEL(0x04B4CE);
    RC_JSR_L(0x04B4D4, rc_print_message);
    RC_MOVEM_POP_L(0x0103);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 8);
    RC_RTS();
}
