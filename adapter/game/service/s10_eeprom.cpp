// The game's driver for the board's serial EEPROM: it moves chip select, clock and data
// in through EEPROM_PORT one line change at a time, with a busy wait after each, and
// reads data out on bit 11 of the second input word. The game keeps its 12-byte
// settings block in words 4-9, with its byte count in word 0 and its word sum in word 1.
// An operation runs with the interrupts masked and lasts many frames of board time.
#include "s10_eeprom.h"

#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_spin.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INPUT_PORTS = 0xD00000;  // word 0; word 1 (+2) carries data out in bit 11
constexpr uint32_t WATCHDOG = 0x800078;     // a VIDEO_REGS word

// The driver's words, addressed through A4 = w_eeprom_status.
constexpr uint32_t LINES = w_eeprom_lines - w_eeprom_status;      // +2
constexpr uint32_t COUNTER = w_eeprom_counter - w_eeprom_status;  // +4

// ROL.W #1,Dn: the bit rotated out of bit 15 is the carry.
inline void rol_w1(int dn) {
    RC_CYC(vxm_t_shift(2, 1));
    rol_w(dn, 1);
}

// MOVE.W Dn,d16(A4) and MOVE.W d16(A4),Dn
inline void store_a4(uint32_t offset, uint32_t v) {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));
    move_w_m(CPU.a[4] + offset, v);
}
inline void load_a4(int dn, uint32_t offset) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(dn, RW(CPU.a[4] + offset));
}

// MOVE.B #imm,(A4): the status byte.
inline void status_set(uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1));
    move_b_m(CPU.a[4], v);
}

}  // namespace

// One operation on the chip (D0.b, see s10_eeprom.h). Returns the status byte in D0.b
// with the flags from it, or for a word read the word in D7.w; every other register
// and the status register come back as they were.
RC_ROUTINE(0x04A474, rc_eeprom_command) {
    RC_MOVEM_PUSH_L(0x7FFF);                                          // D0-D7/A0-A6,-(A7)
    RC_CYC(vxm_t_move_from_sr(EA_PREDEC));                            // MOVE.W SR,-(A7)
    CPU.a[7] -= 2; WW(CPU.a[7], vxm_sr_word());
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = w_eeprom_status;
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + LINES);
    // The whole operation runs with every interrupt masked.
    RC_MOVE_SR(vxm_t_move_to_sr(EA_IMM), 0x2700);
    RC_CYC(vxm_t_andi(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_port_base) & 0x3FFF; move_w_m(w_eeprom_port_base, v); }
    status_set(0xFF);

    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], EEPROM_OP_COUNT_UP);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A498, 0x04A4FC);

    // Count-up: word 2 += 1, read back; a word that does not read back is reset to 0.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_EWEN);
    RC_BSR(0x04A4A4, rc_eeprom_send_command);
    RC_BSR(0x04A4A8, rc_eeprom_clock);
    RC_BSR(0x04A4AC, rc_eeprom_clock);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_READ | 2 << 6);
    RC_BSR(0x04A4B4, rc_eeprom_send_command);
    RC_BSR(0x04A4B8, rc_eeprom_read_word);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(7, 1);
    store_a4(COUNTER, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_WRITE | 2 << 6);
    RC_BSR(0x04A4C6, rc_eeprom_send_command);
    load_a4(7, COUNTER);
    RC_BSR(0x04A4CE, rc_eeprom_write_word);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_READ | 2 << 6);
    RC_BSR(0x04A4D6, rc_eeprom_send_command);
    RC_BSR(0x04A4DA, rc_eeprom_read_word);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[7], RW(CPU.a[4] + COUNTER));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A4DE, 0x04A4EA);
    status_set(0);
    RC_BRA_FWD(0x04A4E6, 0x04A62E);
    RC_LABEL(0x04A4EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_WRITE | 2 << 6);
    RC_BSR(0x04A4F2, rc_eeprom_send_command);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(7);
    RC_BSR(0x04A4F8, rc_eeprom_write_word);
    RC_BRA_FWD(0x04A4F8, 0x04A62E);

    RC_LABEL(0x04A4FC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], EEPROM_OP_READ_WORD);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A500, 0x04A52E);

    // Read word: returns through its own tail, which leaves bits 14-15 of the port base
    // clear and the word in D7.w.
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(1, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x0FC0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(7, EEPROM_CMD_READ);
    RC_BSR(0x04A514, rc_eeprom_send_command);
    RC_BSR(0x04A518, rc_eeprom_read_word);
    store_a4(LINES, CPU.d[7]);
    status_set(0);
    RC_CYC(vxm_t_move_to_sr(EA_POSTINC));                             // MOVE.W (A7)+,SR
    { const uint32_t sr = RW(CPU.a[7]); CPU.a[7] += 2; vxm_sr_split(sr); vxm_irq_check(); }
    RC_MOVEM_POP_L(0x7FFF);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_eeprom_lines); move_w(7, v); }
    RC_RTS();

    // Block checks: an odd buffer or a count above 120 is refused before any line moves.
    RC_LABEL(0x04A52E);
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(5, CPU.a[0]);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[5], 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A534, 0x04A62E);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x00FF);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 120);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x04A540, 0x04A62E);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A546, 0x04A5CA);

    // Write block: every word is read back before the next; the sum and then the count
    // go in last, so an interrupted write leaves the old count and sum in place.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_EWEN);
    RC_BSR(0x04A552, rc_eeprom_send_command);
    RC_BSR(0x04A556, rc_eeprom_clock);
    RC_BSR(0x04A55A, rc_eeprom_clock);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04A55C, 0x04A62E);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2));                          // MOVE.W D1,-(A7)
    CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(1, 1);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 4 << 6);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);
    RC_LABEL(0x04A56C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(7, EEPROM_CMD_WRITE);
    RC_BSR(0x04A576, rc_eeprom_send_command);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                         // MOVE.W (A0)+,D7
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w(7, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2));                          // MOVE.W D7,-(A7)
    CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[7]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[7]);
    RC_BSR(0x04A580, rc_eeprom_write_word);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(7, EEPROM_CMD_READ);
    RC_BSR(0x04A58A, rc_eeprom_send_command);
    RC_BSR(0x04A58E, rc_eeprom_read_word);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                         // MOVE.W (A7)+,D7
    { const uint32_t v = RW(CPU.a[7]); CPU.a[7] += 2; move_w(7, v); }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[7], CPU.d[6]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04A594, 0x04A5C4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 1 << 6);
    RC_DBRA(1, 0x04A59A, 0x04A56C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_WRITE | 1 << 6);
    RC_BSR(0x04A5A6, rc_eeprom_send_command);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[3]);
    RC_BSR(0x04A5AC, rc_eeprom_write_word);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                         // MOVE.W (A7)+,D1
    { const uint32_t v = RW(CPU.a[7]); CPU.a[7] += 2; move_w(1, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_WRITE);
    RC_BSR(0x04A5B6, rc_eeprom_send_command);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]);
    RC_BSR(0x04A5BC, rc_eeprom_write_word);
    status_set(0);
    RC_BRA_FWD(0x04A5C0, 0x04A62E);
    // A word that read back different: the byte count comes off the stack.
    RC_LABEL(0x04A5C4);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[7] += 2;
    RC_BRA_FWD(0x04A5C6, 0x04A62E);

    // Read block: the last word of an odd count gives only its high byte to the buffer,
    // but all of it to the sum.
    RC_LABEL(0x04A5CA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 4 << 6);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(3);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04A5D2, 0x04A5EC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_READ);
    RC_BSR(0x04A5DE, rc_eeprom_send_command);
    RC_BSR(0x04A5E2, rc_eeprom_read_word);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 120);
    RC_BCCW_FWD(vxm_cond(CC_HI), 0x04A5E8, 0x04A62E);
    RC_LABEL(0x04A5EC);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(7, EEPROM_CMD_READ);
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(2, 1 << 6);
    RC_BSR(0x04A5FA, rc_eeprom_send_command);
    RC_BSR(0x04A5FE, rc_eeprom_read_word);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);
    RC_JSR_L(0x04A606, rc_eeprom_port_d4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[7]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(1, 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04A60A, 0x04A612);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04A60C, 0x04A616);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));                         // MOVE.W D7,(A0)+
    move_w_m(rc_postinc(0, 2), CPU.d[7]);
    RC_BRA_BACK(0x04A610, 0x04A5EC);
    RC_LABEL(0x04A612);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[7]);
    RC_BRA_FWD(0x04A614, 0x04A61A);
    RC_LABEL(0x04A616);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(7, 8);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[7]);
    RC_LABEL(0x04A61A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, EEPROM_CMD_READ | 1 << 6);
    RC_BSR(0x04A622, rc_eeprom_send_command);
    RC_BSR(0x04A626, rc_eeprom_read_word);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[7], CPU.d[3]);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04A628, 0x04A62E);
    status_set(0);

    // The common exit.
    RC_LABEL(0x04A62E);
    RC_CYC(vxm_t_addi(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_port_base) | 0xC000; move_w_m(w_eeprom_port_base, v); }
    RC_CYC(vxm_t_move_to_sr(EA_POSTINC));                             // MOVE.W (A7)+,SR
    { const uint32_t sr = RW(CPU.a[7]); CPU.a[7] += 2; vxm_sr_split(sr); vxm_irq_check(); }
    RC_MOVEM_POP_L(0x7FFF);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1));
    { const uint32_t v = RB(w_eeprom_status); move_b(0, v); }
    RC_RTS();
}

// Clocks out the top ten bits of D7.w: the leading zero, the start bit, the opcode and
// the word address. Leaves D7.w rotated left by ten; saves D4-D6.
RC_ROUTINE(0x04A644, rc_eeprom_send_command) {
    RC_MOVEM_PUSH_L(0x0070);                                          // D4-D6,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0200);          // chip select, clock low
    RC_JSR_L(0x04A652, rc_eeprom_port_d4);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 9);
    RC_LABEL(0x04A654);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(5);
    rol_w1(7);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04A658, 0x04A65E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0800);          // data in
    RC_LABEL(0x04A65E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(5, 0x0200);
    store_a4(LINES, CPU.d[5]);
    RC_BSR(0x04A66A, rc_eeprom_clock);
    RC_DBRA(6, 0x04A66A, 0x04A654);
    RC_MOVEM_POP_L(0x0070);
    RC_RTS();
}

// Clocks out the sixteen bits of D7.w, then drops chip select for three clocks, which
// makes the chip store the word. Changes D5.w and D6.w; D7.w ends 0.
RC_ROUTINE(0x04A674, rc_eeprom_write_word) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 15);
    RC_LABEL(0x04A678);
    rol_w1(7);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04A67A, 0x04A682);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0A00);
    RC_BRA_FWD(0x04A680, 0x04A686);
    RC_LABEL(0x04A682);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0200);
    RC_LABEL(0x04A686);
    store_a4(LINES, CPU.d[5]);
    RC_BSR(0x04A68E, rc_eeprom_clock);
    RC_DBRA(6, 0x04A68E, 0x04A678);
    RC_BSR(0x04A696, rc_eeprom_clock);
    RC_BSR(0x04A69A, rc_eeprom_clock);
    RC_BSR(0x04A69E, rc_eeprom_clock);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(7);
    RC_JSR_L(0x04A6A6, rc_eeprom_port_d7);
    RC_RTS();
}

// Reads sixteen bits into D7.w after the chip's leading zero, first bit into bit 15,
// then ends the command. D4.w ends 0; changes D5.w and D6.w.
RC_ROUTINE(0x04A6A8, rc_eeprom_read_word) {
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(7);
    RC_BSR(0x04A6AE, rc_eeprom_read_bit);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, 15);
    RC_LABEL(0x04A6B2);
    rol_w1(7);
    RC_BSR(0x04A6B8, rc_eeprom_read_bit);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(7, CPU.d[5]);
    RC_DBRA(6, 0x04A6BA, 0x04A6B2);
    RC_BSR(0x04A6C2, rc_eeprom_clock);
    RC_BSR(0x04A6C6, rc_eeprom_clock);
    RC_BSR(0x04A6CA, rc_eeprom_clock);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);
    RC_JSR_L(0x04A6D2, rc_eeprom_port_d4);
    RC_RTS();
}

// One clock pulse with the lines of w_eeprom_lines: clock low, then high, each held for
// a delay; the lines are cleared afterwards. Saves D4.
RC_ROUTINE(0x04A6D4, rc_eeprom_clock) {
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4));                          // MOVE.L D4,-(A7)
    CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.d[4]);
    load_a4(4, LINES);
    RC_JSR_L(0x04A6E0, rc_eeprom_port_d4);
    RC_JSR_L(0x04A6E6, rc_eeprom_delay);
    load_a4(4, LINES);
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(4, 0x0400);                   // the rising edge
    RC_JSR_L(0x04A6F4, rc_eeprom_port_d4);
    RC_JSR_L(0x04A6FA, rc_eeprom_delay);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + LINES);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                         // MOVE.L (A7)+,D4
    { const uint32_t v = RL(CPU.a[7]); CPU.a[7] += 4; move_l(4, v); }
    RC_RTS();
}

// One bit of data out into D5.w (0 or 1), sampled while the clock is low; the rising
// edge after it moves the chip on to its next bit. Saves D4 and D7.
RC_ROUTINE(0x04A702, rc_eeprom_read_bit) {
    RC_MOVEM_PUSH_L(0x0090);                                          // D4/D7,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x0200);
    RC_JSR_L(0x04A710, rc_eeprom_port_d7);
    RC_JSR_L(0x04A716, rc_eeprom_delay);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(INPUT_PORTS + 2); move_w(5, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(5, 0x0800);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 11);   // MOVE.L #11,D4
    RC_CYC(vxm_t_shift(2, 11)); lsr_w(5, 11);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x0600);
    RC_JSR_L(0x04A732, rc_eeprom_port_d7);
    RC_JSR_L(0x04A738, rc_eeprom_delay);
    RC_MOVEM_POP_L(0x0090);
    RC_RTS();
}

// The two port writers: the line bits OR w_eeprom_port_base, into the register as well.
RC_ROUTINE(0x04A73E, rc_eeprom_port_d7) {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_port_base); or_w(7, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(EEPROM_PORT, CPU.d[7]);
    RC_RTS();
}

RC_ROUTINE(0x04A74C, rc_eeprom_port_d4) {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    { const uint32_t v = RW(w_eeprom_port_base); or_w(4, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(EEPROM_PORT, CPU.d[4]);
    RC_RTS();
}

// The wait after every line change: 801 turns of a DBRA, then the watchdog. The input
// word it reads lands just below the stack pointer, where nothing reads it.
RC_ROUTINE(0x04A75A, rc_eeprom_delay) {
    RC_MOVEM_PUSH_L(0x0080);                                          // D7,-(A7)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, 0x0320);
    RC_DBRA_SELF(7, 0x04A762);                                        // DBRA D7,* at 0x04A762
    RC_MOVEM_POP_L(0x0080);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(WATCHDOG);
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2));                           // MOVE.W (INPUT_PORTS).L,-2(A7)
    { const uint32_t v = RW(INPUT_PORTS); move_w_m(CPU.a[7] - 2, v); }
    RC_RTS();
}
