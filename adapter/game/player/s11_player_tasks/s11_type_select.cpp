// One frame of the ship-type screen for one player: the screen's twelve sprites, then
// the player's newly pressed live inputs step the ship type with up and down, switch the
// weapon mode with left and right, or confirm the choice with a button. The sequence
// that runs the screen gates what is allowed through bits of the player's shake_index
// byte and reads back the pressed bits left in its record.
//
// An accepted input resets the player's running objects (with the old type and mode
// still standing, so the old choice's sound is stopped), writes the new type, mode and
// colour, clears the shots and re-arms both sub-records, which set themselves up again
// for the new type on their next pass. Returns C set (D0.w = 0xFFFF) when the frame is
// used up: the sequence holds the player, or an input was taken.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The sequence record.
constexpr uint32_t SEQ_LOCK_P1 = 22, SEQ_LOCK_P2 = 23;        // byte
constexpr uint32_t SEQ_STATE_P1 = 48, SEQ_STATE_P2 = 52;      // word; 3 holds the player
constexpr uint32_t SEQ_POS_A = 60, SEQ_POS_B = 64;            // x word, y word
constexpr uint32_t SEQ_OFFSET = 72;                           // x word, y word
constexpr uint32_t SEQ_PRESSED_P1 = 112, SEQ_PRESSED_P2 = 113;  // byte
constexpr uint32_t SEQ_CODE_OFS = 128, SEQ_CODE_OFS_C = 130;  // signed byte offsets
constexpr uint32_t SEQ_WIDE_CODE = 136;
constexpr uint32_t STATE_HOLD = 3;

// The words of slot 56's record that a change of type or mode clears.
constexpr uint32_t SLOT56_WORD_P1 = w_task_records + 64 * 56 + 14;
constexpr uint32_t SLOT56_WORD_P2 = w_task_records + 64 * 56 + 26;

constexpr uint32_t ATTR = 0x1C20, ATTR_8 = 0x1C24;
constexpr uint32_t BUTTONS = 0x70, STICK = 0x0F;
constexpr uint32_t BIT_UP = 0, BIT_DOWN = 1, BIT_LEFT = 2, BIT_RIGHT = 3;
// Gate bits of shake_index: 1 selects up/down and buttons (else left/right); 3, 5 and 6
// block up/down; left/right need 2 and not 4.
constexpr uint32_t GATE_UP_DOWN = 1, GATE_LR_ON = 2, GATE_LR_OFF = 4;
constexpr uint32_t GATE_UD_BLOCK = 0x68;
constexpr uint32_t LAST_TYPE = 2;
constexpr uint32_t P2_COLOUR = 3;
constexpr uint32_t SUB_ON = 0x8000;
constexpr uint32_t TASK_PLAYER = 7;    // TaskRecord byte: 0 = player 1

// MOVE.W d(A1),Dn
inline void seq_w(int dn, uint32_t field) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(dn, RW(CPU.a[1] + field));
}
// LEA table(PC),A2 ; MOVE.W 0(A2,D7.W),D2: the code at the table plus the offset in D7.
inline void table_code(uint32_t table) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, table);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(2, RW(CPU.a[2] + rc_sx_w(CPU.d[7])));
}
// TST.B 7(A5)
inline void test_player() {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER));
}
// BTST #bit,61(A6)
inline void test_gate(uint32_t bit) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    btst_b(RB(CPU.a[6] + PlayerRecord::shake_index), bit);
}

}  // namespace

RC_ROUTINE(0x007776, rc_player_type_select) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_raw_controls + 1);  // player 1's newly pressed
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_type_sequence);

    // The twelve sprites. The adder keeps every register, so each sprite loads only what
    // differs from the one before.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, ATTR);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7514);
    seq_w(3, SEQ_POS_A); RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[1] + SEQ_OFFSET)); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);
    seq_w(4, SEQ_POS_A + 2); RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[1] + SEQ_OFFSET + 2)); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L(0x0077AC, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x750B);
    seq_w(3, SEQ_POS_A); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x600);
    seq_w(4, SEQ_POS_A + 2); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x600);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);
    RC_JSR_L(0x0077CA, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7514);
    seq_w(3, SEQ_POS_B); RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[1] + SEQ_OFFSET)); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);
    seq_w(4, SEQ_POS_B + 2); RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[1] + SEQ_OFFSET + 2)); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    RC_JSR_L(0x0077F0, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x750B);
    seq_w(3, SEQ_POS_B); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x600);
    seq_w(4, SEQ_POS_B + 2); RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x600);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);
    RC_JSR_L(0x00780E, rc_sprite_add_regs);
    seq_w(7, SEQ_CODE_OFS);
    table_code(TYPE_SELECT_CODES_A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x27C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0103);
    RC_JSR_L(0x00782C, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2800);
    RC_JSR_L(0x007836, rc_sprite_add_regs);
    table_code(TYPE_SELECT_CODES_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2400);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0104);
    RC_JSR_L(0x007850, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, ATTR_8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2400);
    RC_JSR_L(0x00785E, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, ATTR);
    seq_w(7, SEQ_CODE_OFS_C);
    table_code(TYPE_SELECT_CODES_C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2100);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0100);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0302);
    RC_JSR_L(0x007880, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x3300);
    RC_JSR_L(0x00788A, rc_sprite_add_regs);
    seq_w(2, SEQ_WIDE_CODE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3400 - 0x800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0580 - 0x200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0401);
    RC_JSR_L(0x0078A0, rc_sprite_add_regs);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2580 - 0x200);
    RC_JSR_L(0x0078AA, rc_sprite_add_regs);

    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0078AE, 0x0078D6);
    // Player 1: the pressed bits cleared, then the sequence's hold and lock.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[1] + SEQ_PRESSED_P1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[1] + SEQ_STATE_P1), STATE_HOLD);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0078BA, 0x0078C0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_RTS();
    RC_LABEL(0x0078C0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[1] + SEQ_LOCK_P1));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0078C4, 0x007912);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_controls);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::fire_wait);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::path_ptr);
    RC_RTS();

    RC_LABEL(0x0078D6);
    // Player 2: the same on its own input byte and sequence fields.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_raw_controls + 3);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[1] + SEQ_PRESSED_P2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[1] + SEQ_STATE_P2), STATE_HOLD);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0078E6, 0x0078EC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_RTS();
    RC_LABEL(0x0078EC);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[1] + SEQ_LOCK_P2));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0078F0, 0x007912);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_controls);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::fire_wait);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::path_ptr);
    RC_RTS();

    // The input: D2 = the pressed byte, D7 / D6 = the new type and mode, unchanged
    // until a step changes one.
    RC_LABEL(0x007912);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    move_b(2, RB(CPU.a[0]));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(7, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(6, RW(CPU.a[6] + PlayerRecord::mode));
    test_gate(GATE_UP_DOWN);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007922, 0x00792E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[2]);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, BUTTONS);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00792A, 0x0079A0);              // a button confirms
    RC_LABEL(0x00792E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[2]);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, STICK);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007934, 0x00799E);
    test_gate(GATE_UP_DOWN);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00793E, 0x007970);

    // Up and down, unless the sequence blocks them; up first.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(3, RB(CPU.a[6] + PlayerRecord::shake_index));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(3, GATE_UD_BLOCK);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x007948, 0x00799E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], BIT_UP);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00794E, 0x00795A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007952, 0x00799E);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 1);
    RC_BRA_FWD(0x007956, 0x0079A0);
    RC_LABEL(0x00795A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], BIT_DOWN);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00795E, 0x00799E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], LAST_TYPE);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007964, 0x00799E);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 1);
    RC_BRA_FWD(0x007968, 0x0079A0);

    // Left and right, while the sequence allows them; left first.
    RC_LABEL(0x007970);
    test_gate(GATE_LR_ON);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007976, 0x00799E);
    test_gate(GATE_LR_OFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00797C, 0x00799E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], BIT_LEFT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007982, 0x00798E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007986, 0x00799E);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_BRA_FWD(0x00798A, 0x0079A0);
    RC_LABEL(0x00798E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], BIT_RIGHT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x007992, 0x00799E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x007996, 0x00799E);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_BRA_FWD(0x00799A, 0x0079A0);
    RC_LABEL(0x00799E);
    RC_RTS();                                                       // nothing taken: C clear

    // Accept: D7.w the type, D6 the mode, D1.b the pressed bits.
    RC_LABEL(0x0079A0);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0079A4, 0x0079D4);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(SLOT56_WORD_P1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + SEQ_PRESSED_P1, CPU.d[1]);
    RC_JSR_L(0x0079B6, rc_player_pool_reset_p1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::variant, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::mode, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::attr, CPU.d[7]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p1_shot_list);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_subrecs);
    RC_BRA_FWD(0x0079D0, 0x007A0A);
    RC_LABEL(0x0079D4);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(SLOT56_WORD_P2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + SEQ_PRESSED_P2, CPU.d[1]);
    RC_JSR_L(0x0079EA, rc_player_pool_reset_p2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::variant, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::mode, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[7]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, P2_COLOUR);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::attr, CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p2_shot_list);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_subrecs);

    // Either player: the special mode and the fire and path words cleared, the shots
    // off, both sub-records re-armed.
    RC_LABEL(0x007A0A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + PlayerRecord::special_mode);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::fire_wait);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PlayerRecord::path_ptr);
    RC_CYC(VXM_T_MOVEQ); moveq(2, ShotRecord::count - 1);
    RC_LABEL(0x007A1A);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[2]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + ShotRecord::size);
    RC_DBRA(2, 0x007A20, 0x007A1A);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[3], SUB_ON);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[3] + PlayerSubRecord::size, SUB_ON);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_RTS();
}
