// Service mode: the operator's menu that replaces the game once the test switch has been
// held long enough, its leave test shared with the service screens, the colour ramps of
// its colour chart, the menu's branch table and the service exit, which always ends in a
// new power-on.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INPUT_PORT0 = 0xD00000;      // active low; its high byte bit 1 is the test switch
constexpr uint32_t RAMP_PALETTE = 0xC0E000;     // twelve 512-byte blocks, three per ramp
constexpr uint32_t BACKGROUND_TILE = 0xEC00007B;
constexpr uint32_t BACKGROUND_CELL = 0x704004;  // row 0, column 1
constexpr uint32_t CHART_CELL = 0x704818;       // row 8, column 6
constexpr uint32_t TENS_CELL = 0x704618;        // row 6, column 6
constexpr uint32_t UNITS_CELL = 0x704718;       // row 7, column 6
constexpr uint32_t LABEL_TILE = 0xC2000030;
constexpr uint32_t CURSOR_CELL = 0x704710;      // item 0's mark; items 4 and 8 one and two cells left
constexpr uint32_t CURSOR_TILE = 0xC000001C;
constexpr uint32_t CURSOR_OFF_TILE = 0xC0000000;
constexpr uint32_t MENU_TABLE = 0x04B216;       // three BRA.W entries, by the cursor offset
constexpr uint32_t FIRST_MENU_TEXT = 0x3A;

// MOVEA.L A1,A0 ; MOVEQ #0,D2 ; MOVEQ #3,D3: one chart column of four cells at A1.
inline void chart_column_args() {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[0] = CPU.a[1];
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);
}

// ADDQ.W #1,D0 ; ADDQ.L #4,A1: the next tile code, the next column.
inline void chart_next_column() {
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[1] += 4;
}

// ADDI.L #$01000000,D0 ; SUBI.W #15,D0: the next attribute byte, the codes from 1 again.
inline void chart_next_attribute() {
    RC_CYC(vxm_t_addi(EA_DN, 4)); add_l(0, 0x01000000);
    RC_CYC(vxm_t_addi(EA_DN, 2)); sub_w(0, 15);
}

}  // namespace

// Z set while the exit is not armed; seeing the test switch released (with bit 11 of the
// port high, as it always is on this board) arms it for good.
RC_ROUTINE(0x04B008, rc_service_exit_check) {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(INPUT_PORT0), 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B010, 0x04B024);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(INPUT_PORT0); move_w(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0800);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B01C, 0x04B024);
    RC_CYC(vxm_t_scc(EA_ABSL, true)); WB(w_service_exit_armed, 0xFF);
    RC_LABEL(0x04B024);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_service_exit_armed));
    RC_RTS();
}

// The set-up, then the menu, one pass a frame. Never returns: a button jumps to the chosen
// screen, the armed test switch held for 60 vertical blanks to the service exit.
RC_ROUTINE(0x04B02C, rc_service_mode) {
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_test_hold);
    RC_CYC(vxm_t_scc(EA_ABSL, true)); WB(w_service_mode, 0xFF);
    RC_JSR_L(0x04B03E, rc_screen_clear);
    RC_JSR_L(0x04B044, rc_palette_load_default);
    RC_JSR_L(0x04B04A, rc_frame_sync);                             // the default palette goes up
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flow_flags);
    RC_JSR_L(0x04B056, rc_sound_stop_all);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_service_exit_armed);

    // Red, green, blue and grey ramps, straight into the palette.
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = RAMP_PALETTE;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0020);
    RC_BSR(0x04B06A, rc_service_palette_ramp);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0400);
    RC_BSR(0x04B072, rc_service_palette_ramp);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0001);
    RC_BSR(0x04B07A, rc_service_palette_ramp);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0421);
    RC_BSR(0x04B082, rc_service_palette_ramp);

    // The background, one cell per call: rows 0-29, columns 1-40.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, BACKGROUND_TILE);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = BACKGROUND_CELL;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 29);
    RC_LABEL(0x04B094);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[0] = CPU.a[1];
    RC_CYC(VXM_T_MOVEQ); moveq(5, 39);
    RC_LABEL(0x04B098);
    RC_JSR_L(0x04B09E, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 4;
    RC_DBRA(5, 0x04B0A0, 0x04B098);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x100;
    RC_DBRA(4, 0x04B0A8, 0x04B094);

    // The colour chart: four bands of four rows; each band shows its ramp's three blocks,
    // colours 0-15, 1-15 and 1, one column per colour.
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = CHART_CELL;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xF0000000);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 3);
    RC_LABEL(0x04B0BA);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);
    RC_LABEL(0x04B0BE);
    chart_column_args();
    RC_JSR_L(0x04B0CA, rc_tile_block_fill_256);
    chart_next_column();
    RC_DBRA(6, 0x04B0CE, 0x04B0BE);
    chart_next_attribute();
    RC_CYC(VXM_T_MOVEQ); moveq(6, 14);
    RC_LABEL(0x04B0DE);
    chart_column_args();
    RC_JSR_L(0x04B0EA, rc_tile_block_fill_256);
    chart_next_column();
    RC_DBRA(6, 0x04B0EE, 0x04B0DE);
    chart_next_attribute();
    chart_column_args();
    RC_JSR_L(0x04B108, rc_tile_block_fill_256);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[2] + 0x400;
    RC_CYC(vxm_t_addi(EA_DN, 4)); add_l(0, 0x01000000);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(0);
    RC_DBRA(4, 0x04B114, 0x04B0BA);

    // The chart's labels: tens digits 0 and 1, then units 0-9, A-F twice.
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = TENS_CELL;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, LABEL_TILE);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);
    RC_LABEL(0x04B126);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);
    RC_LABEL(0x04B128);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);
    RC_DBRA(6, 0x04B12A, 0x04B128);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(4, 0x04B130, 0x04B126);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = UNITS_CELL;
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);
    RC_LABEL(0x04B13C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, LABEL_TILE);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);
    RC_LABEL(0x04B144);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x3A);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B14C, 0x04B152);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x41);
    RC_LABEL(0x04B152);
    RC_DBRA(6, 0x04B152, 0x04B144);
    RC_DBRA(4, 0x04B156, 0x04B13C);

    // The three item texts.
    RC_CYC(VXM_T_MOVEQ); moveq(0, FIRST_MENU_TEXT);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 2);
    RC_LABEL(0x04B15E);
    RC_JSR_L(0x04B164, rc_print_message);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(4, 0x04B166, 0x04B15E);

    // Controls held now count as held, not as pressed, in the first menu pass.
    RC_JSR_L(0x04B170, rc_frame_sync);
    RC_JSR_L(0x04B176, rc_input_update_both);
    // The cursor long: the chosen item's offset in its first word, 0 in its second.
    RC_CYC(vxm_t_clr(EA_PREDEC, 4)); CPU.a[7] -= 4; clr_l_m(CPU.a[7]);

    RC_LABEL(0x04B178);
    RC_JSR_L(0x04B17E, rc_frame_sync);
    RC_JSR_L(0x04B184, rc_input_update_both);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_raw_controls); move_w(0, v); }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);      // up newly pressed
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B18E, 0x04B196);
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(CPU.a[7], 4);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04B192, 0x04B196);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[7]);
    RC_LABEL(0x04B196);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);      // down newly pressed
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B19A, 0x04B1A4);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[7]), 8);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04B1A0, 0x04B1A4);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[7], 4);
    RC_LABEL(0x04B1A4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, CURSOR_OFF_TILE);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = CURSOR_CELL;
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x04B1BA, rc_tile_block_fill_256);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, CURSOR_TILE);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = CURSOR_CELL;
    RC_CYC(vxm_t_adda(EA_IND, 2)); CPU.a[0] -= rc_sx_w(RW(CPU.a[7]));
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x04B1D2, rc_tile_block_seq_256w);
    // A button chooses the item under the cursor, after this pass's move.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_raw_controls); move_w(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0070);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B1DC, 0x04B1E6);
    RC_MOVEM_POP_W(0x0003);                                        // MOVEM.W (A7)+,D0-D1
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x04B1E2, MENU_TABLE + rc_sx_w(CPU.d[0]));
    RC_LABEL(0x04B1E6);
    RC_BSR(0x04B1EA, rc_service_exit_check);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04B1EA, 0x04B178);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 60);
    RC_BCC_BACK(vxm_cond(CC_CS), 0x04B1F4, 0x04B178);
    RC_BRA_TAIL(rc_service_exit);
}

// The menu's branch table: each entry is a BRA.W to its screen.
RC_ROUTINE(0x04B216, rc_service_menu_switch_test) { RC_BRA_TAIL(rc_switch_test_screen); }
RC_ROUTINE(0x04B21A, rc_service_menu_settings) { RC_BRA_TAIL(rc_settings_screen); }
RC_ROUTINE(0x04B21E, rc_service_menu_sound_test) { RC_BRA_TAIL(rc_sound_test); }

// The way out of every service screen: 61 frames with the screen as it is, a cleared
// screen and a new power-on.
RC_ROUTINE(0x04B5F6, rc_service_exit) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 60);
    RC_JSR_L(0x04B600, rc_wait_frames);
    RC_JSR_L(0x04B606, rc_screen_clear);
    // JMP rc_reset: backward, so a check point, then the runtime's re-entry.
    RC_JMP_TAIL_BACK(0x04B606, 0x0052EA, vxm_reenter_reset);
}

// One ramp of 32 levels n x D3.w from A0: levels 0-15 as colours 0-15 of the first block,
// 16-30 as colours 1-15 of the second, 31 as colour 1 of the third; colour 0 of the
// second and third blocks black. Returns A0 at the next ramp, D0 = 0x0000FFFF and D2.w =
// level 31.
RC_ROUTINE(0x04B6B2, rc_service_palette_ramp) {
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
    RC_LABEL(0x04B6B6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[3]);
    RC_DBRA(0, 0x04B6BA, 0x04B6B6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x1E0;
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 14);
    RC_LABEL(0x04B6C6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[3]);
    RC_DBRA(0, 0x04B6CA, 0x04B6C6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x1E0;
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x1FE;
    RC_RTS();
}
