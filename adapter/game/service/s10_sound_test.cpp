// The sound test of service mode: a script line and a sample line, each with a value in
// two hexadecimal digits, and a cursor between them. Player 1's newly pressed controls
// move the cursor, step the value (wrapping), start the script or the sample (button 1),
// stop all sound (button 2) or fade the music out (button 3). The fade is the screen's
// own: one level lower each pass, from the fade length of the last music command's
// descriptor. Each pass also runs one more sound-driver step besides the interrupt's, so
// scripts advance two steps a frame here. It never returns: the armed test switch held
// for 120 vertical blanks leaves through the service exit, which restarts the game.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t CURSOR_ROW = 0x704900;        // + w_sound_test_cursor: the mark's cell
constexpr uint32_t CURSOR_TILE = 0xC040001C, BLANK_TILE = 0xC0400020;
constexpr uint32_t SCRIPT_LINE = 0x0070, SAMPLE_LINE = 0x0060;
constexpr uint32_t SCRIPT_VALUE_CELL = 0x704E6C, SAMPLE_VALUE_CELL = 0x704E5C;
constexpr uint32_t PLAYING_CELL = 0x704E4C;      // blanked, with the cell below, by a start or stop
constexpr uint32_t FIRST_SCRIPT = 0x37;
constexpr uint32_t LAST_SCRIPT = 0x0A, LAST_SAMPLE = 0x32;

// LEA (CURSOR_ROW).L,A0 ; ADDA.W (w_sound_test_cursor).L,A0 ; MOVE.L #tile,(A0)
inline void cursor_cell(uint32_t tile) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CURSOR_ROW);
    RC_CYC(vxm_t_adda(EA_ABSL, 2)); CPU.a[0] += rc_sx_w(RW(w_sound_test_cursor));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], tile);
}

// CMPI.W #imm,(w_sound_test_cursor).L
inline void cursor_compare(uint32_t imm) {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_sound_test_cursor), imm);
}
// MOVE.W #imm,(w_sound_test_cursor).L
inline void cursor_set(uint32_t imm) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_sound_test_cursor, imm);
}

// BTST #bit,D7: Z when the control was not newly pressed.
inline void pressed_test(uint32_t bit) { RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[7], bit); }

// LEA (PLAYING_CELL).L,A0 ; MOVE.L #blank,(A0) ; MOVE.L #blank,$100(A0)
inline void playing_cells_blank() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PLAYING_CELL);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m_nf(CPU.a[0], BLANK_TILE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 0x100, BLANK_TILE);
}

// ADD.B D1,(value).L ; BPL.S ; MOVE.B #last,(value).L ; CMPI.B #last+1,(value).L ; BNE.S ;
// CLR.B (value).L: one step of a value, wrapping both ways within 0..last.
inline void value_step(uint32_t value, uint32_t last) {
    RC_CYC(vxm_t_alu_to_mem(EA_ABSL, 1)); add_b_m(value, CPU.d[1]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(value, last);
    }
    RC_CYC(vxm_t_cmpi(EA_ABSL, 1)); cmpi_b(RB(value), last + 1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(value);
    }
}

// MOVE.B (xxx).L,D0
inline void byte_to_d0(uint32_t address) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); { const uint32_t v = RB(address); move_b(0, v); }
}

}  // namespace

// A label string at `cell` from `string`, the call at `at` + 12.
#define SOUND_TEST_LABEL(at, cell, string)                                            \
    do {                                                                              \
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, cell);                                     \
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, string);                                   \
        RC_BSR((at) + 16, rc_print_string);                                           \
    } while (0)

RC_ROUTINE(0x04B6EE, rc_sound_test) {
    RC_JSR_L(0x04B6F4, rc_screen_clear);                           // leaves D1 = 0: attribute 0
    RC_JSR_L(0x04B6FA, rc_sound_stop_all);
    SOUND_TEST_LABEL(0x04B6FA, 0x704090, SOUND_TEST_TITLE);
    SOUND_TEST_LABEL(0x04B70A, 0x704A70, SOUND_TEST_SCRIPT_LABEL);
    SOUND_TEST_LABEL(0x04B71A, 0x704A60, SOUND_TEST_SAMPLE_LABEL);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CURSOR_ROW + SCRIPT_LINE);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], CURSOR_TILE);
    SOUND_TEST_LABEL(0x04B736, 0x704528, SOUND_TEST_LABEL_A);
    SOUND_TEST_LABEL(0x04B746, 0x704520, SOUND_TEST_LABEL_B);
    SOUND_TEST_LABEL(0x04B756, 0x704518, SOUND_TEST_LABEL_C);
    SOUND_TEST_LABEL(0x04B766, 0x704510, SOUND_TEST_LABEL_D);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_sound_test_script);     // both values
    cursor_set(SCRIPT_LINE);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_sound_test_fade, 0x00FF);   // no fade

    RC_LABEL(0x04B78C);
    RC_JSR_L(0x04B792, rc_frame_sync);
    RC_JSR_L(0x04B798, rc_input_update_both);
    RC_JSR_L(0x04B79E, rc_sound_frame);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_frame_count, 1);
    RC_BSR(0x04B7A8, rc_service_exit_check);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B7A8, 0x04B7B8);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 0x77);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04B7B2, 0x04B7B8);
    RC_BRA_TAIL_BACK(0x04B7B4, 0x04B5F6, rc_service_exit);  // BRA.W
    RC_LABEL(0x04B7B8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_raw_controls); move_w(7, v); }

    // Up, then down: the mark blanked, the line changed (the other line is the only one
    // to go to), the mark drawn again, even where the line stays.
    pressed_test(0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B7C2, 0x04B802);
    cursor_cell(BLANK_TILE);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_sound_test_cursor, 0x10);
    cursor_compare(0x80);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B7E6, 0x04B7F0);
    cursor_set(SCRIPT_LINE);
    RC_LABEL(0x04B7F0);
    cursor_cell(CURSOR_TILE);
    RC_LABEL(0x04B802);
    pressed_test(1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B806, 0x04B846);
    cursor_cell(BLANK_TILE);
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); subi_w_m(w_sound_test_cursor, 0x10);
    cursor_compare(0x50);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B82A, 0x04B834);
    cursor_set(SAMPLE_LINE);
    RC_LABEL(0x04B834);
    cursor_cell(CURSOR_TILE);

    // The step: left -1, right +1, right winning when both are new.
    RC_LABEL(0x04B846);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    pressed_test(2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B84C, 0x04B854);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0xFF);
    RC_LABEL(0x04B854);
    pressed_test(3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B858, 0x04B85E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(1, 1);

    // The script line: button 1 cancels the screen's fade and starts script 0x37 + value.
    RC_LABEL(0x04B85E);
    cursor_compare(SCRIPT_LINE);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B866, 0x04B8B2);
    value_step(w_sound_test_script, LAST_SCRIPT);
    pressed_test(4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B88C, 0x04B8B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_sound_test_fade, 0x00FF);
    RC_JSR_L(0x04B89C, rc_sound_stop_all);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    byte_to_d0(w_sound_test_script);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(0, FIRST_SCRIPT);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_JSR_L(0x04B8B2, rc_sound_script_start);

    // The sample line: button 1 stops everything and plays the sample on voice 1.
    RC_LABEL(0x04B8B2);
    cursor_compare(SAMPLE_LINE);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B8BA, 0x04B908);
    value_step(w_sound_test_sample, LAST_SAMPLE);
    pressed_test(4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B8E0, 0x04B908);
    RC_JSR_L(0x04B8E8, rc_sound_stop_all);
    playing_cells_blank();
    byte_to_d0(w_sound_test_sample);
    RC_JSR_L(0x04B908, rc_voice1_sample_start);

    // Button 2: stop; a running fade goes on.
    RC_LABEL(0x04B908);
    pressed_test(5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B90C, 0x04B928);
    playing_cells_blank();
    RC_JSR_L(0x04B928, rc_sound_stop_all);

    // The fade: a level each pass until the count runs out; button 3 starts one only
    // while none runs, its first level written in the next pass.
    RC_LABEL(0x04B928);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_sound_test_fade));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B92E, 0x04B950);
    RC_CYC(vxm_t_addq(EA_ABSL, 1));
    subq_b_m(w_sound_test_fade_count, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B936, 0x04B940);
    RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(w_sound_test_fade);
    RC_BRA_FWD(0x04B93E, 0x04B992);
    RC_LABEL(0x04B940);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    byte_to_d0(w_sound_test_fade_count);
    RC_JSR_L(0x04B94E, rc_music_volume_set);
    RC_BRA_FWD(0x04B94E, 0x04B992);
    RC_LABEL(0x04B950);
    pressed_test(6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B954, 0x04B992);
    playing_cells_blank();
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_sound_test_fade, 1);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); { const uint32_t v = RW(w_music_word); move_w(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x00FF);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, VoiceDescriptorTable);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[1] = RL(CPU.a[1] + rc_sx_w(CPU.d[0]));
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 1));
    { const uint32_t length = RB(CPU.a[1] + 2); move_b_m(w_sound_test_fade_count, length); }

    // The two values.
    RC_LABEL(0x04B992);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SCRIPT_VALUE_CELL);
    byte_to_d0(w_sound_test_script);
    RC_BSR(0x04B9A2, rc_print_hex_byte);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SAMPLE_VALUE_CELL);
    byte_to_d0(w_sound_test_sample);
    RC_BSR(0x04B9B2, rc_print_hex_byte);
    RC_BRA_BACK(0x04B9B2, 0x04B78C);                                // BRA.W
}
