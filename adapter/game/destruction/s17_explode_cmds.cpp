// Explosion-script commands: the eleven handlers in front of the explosion step.
//
// A script word with bit 15 set is a command; the step jumps to 0x053CA2 plus its low
// byte. Each handler reads its operands through A1 (the script read address, not yet
// stored back into +20), changes the record at A6 and branches back into the step's
// script read at 0x053D32, so any number of commands run within one step call. The
// branch is the handler's last act: vxm_explode_continue hands control back to the
// waiting step, so a chain of commands nests no native call per command.
//
// Registers: A6 = the record, A1 = the script, D4 low byte = the flags byte as the step
// sees it (bit 7 exploding, bit 6 follow the layer scroll); D1, D2 and D4 keep what the
// handlers leave in them.
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

// Record fields the commands write or test.
constexpr uint32_t kFlags = 1, kColour = 2, kAttrLow = 3, kSize = 10, kOffX = 12, kOffY = 14,
                   kStartMark = 18;
constexpr uint32_t kFlipY = 2, kFlipX = 3;   // bits of the attribute low byte

// ADD.W D1,<field>(A6)
inline void add_d1_to(uint32_t field) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    const uint32_t at = CPU.a[6] + field;
    add_w_m(at, CPU.d[1]);
}

// MOVE.W (A1)+,Dn
inline void read_word_to(int reg) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    move_w(reg, RW(rc_postinc(1, 2)));
}

}  // namespace

// The script ends after the next frame entry: the flags byte gets the step's own view of
// it (D4), with bit 7 cleared, whatever a store command put there before.
RC_ROUTINE(0x053CA2, rc_xcmd_end) {
    RC_CYC(vxm_t_andi(EA_DN, 1));                                    // 003CA2 ANDI.B #$7F,D4
    andi_b(4, 0x7F);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 003CA6 MOVE.B D4,1(A6)
    move_b_m(CPU.a[6] + kFlags, CPU.d[4]);
    RC_BRA_FOLDED();                                               // 003CAA BRA.W to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// The record stops following the layer scroll, but only while the whole word +18 is zero:
// a start sets byte +18 to 10, so after a start this does nothing until both bytes are
// cleared.
RC_ROUTINE(0x053CAE, rc_xcmd_scroll_follow_off) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStartMark));  // 003CAE TST.W 18(A6)
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                           // 003CB2 BNE.W to the script read
        RC_TAIL_CALL(vxm_explode_continue);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0xFFFFFFBFu);  // 003CB6 MOVEQ #-65,D1
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                             // 003CB8 AND.W D1,(A6)
    and_w_m(CPU.a[6], CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 003CBA AND.W D1,D4
    and_w(4, CPU.d[1]);
    RC_BRA_FOLDED();                                               // 003CBC BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// The colour byte; the second operand byte only keeps the script word-aligned.
RC_ROUTINE(0x053CBE, rc_xcmd_colour_set) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1));                       // 003CBE MOVE.B (A1)+,2(A6)
    { const uint32_t v = RB(CPU.a[1]); CPU.a[1] += 1; move_b_m(CPU.a[6] + kColour, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                        // 003CC2 MOVE.B (A1)+,D1
    { const uint32_t v = RB(CPU.a[1]); CPU.a[1] += 1; move_b(1, v); }
    RC_BRA_FOLDED();                                               // 003CC4 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// The attribute low byte at once: drawing route and both flips.
RC_ROUTINE(0x053CC6, rc_xcmd_attr_low_set) {
    read_word_to(2);                                                 // 003CC6 MOVE.W (A1)+,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 003CC8 MOVE.B D2,3(A6)
    move_b_m(CPU.a[6] + kAttrLow, CPU.d[2]);
    RC_BRA_FOLDED();                                               // 003CCC BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

RC_ROUTINE(0x053CCE, rc_xcmd_size_set) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                       // 003CCE MOVE.W (A1)+,10(A6)
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w_m(CPU.a[6] + kSize, v); }
    RC_BRA_FOLDED();                                               // 003CD2 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// Both display offsets from one long: x in its high word, y in its low word.
RC_ROUTINE(0x053CD4, rc_xcmd_offsets_set) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                       // 003CD4 MOVE.L (A1)+,12(A6)
    { const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; move_l_m(CPU.a[6] + kOffX, v); }
    RC_BRA_FOLDED();                                               // 003CD8 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// off_y moves the other way while the sprite is flipped in y.
RC_ROUTINE(0x053CDA, rc_xcmd_off_y_add) {
    read_word_to(1);                                                 // 003CDA MOVE.W (A1)+,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), kFlipY);   // 003CDC BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053CE2, 0x053CE6);                 // 003CE2 BEQ.S: not flipped
    RC_CYC(vxm_t_clr(EA_DN, 2));                                     // 003CE4 NEG.W D1
    neg_w(1);
    RC_LABEL(0x053CE6);
    add_d1_to(kOffY);                                                // 003CE6 ADD.W D1,14(A6)
    RC_BRA_FOLDED();                                               // 003CEA BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// off_x moves the other way while the sprite is flipped in x.
RC_ROUTINE(0x053CEC, rc_xcmd_off_x_add) {
    read_word_to(1);                                                 // 003CEC MOVE.W (A1)+,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), kFlipX);   // 003CEE BTST #3,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x053CF4, 0x053CF8);                 // 003CF4 BEQ.S: not flipped
    RC_CYC(vxm_t_clr(EA_DN, 2));                                     // 003CF6 NEG.W D1
    neg_w(1);
    RC_LABEL(0x053CF8);
    add_d1_to(kOffX);                                                // 003CF8 ADD.W D1,12(A6)
    RC_BRA_FOLDED();                                               // 003CFC BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// A word anywhere from 32768 bytes below the record to 32767 above it: the offset is
// not checked, so a script may write outside the record.
RC_ROUTINE(0x053CFE, rc_xcmd_word_poke) {
    read_word_to(1);                                                 // 003CFE MOVE.W (A1)+,D1
    read_word_to(2);                                                 // 003D00 MOVE.W (A1)+,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2));                            // 003D02 MOVE.W D2,0(A6,D1.W)
    move_w_m(CPU.a[6] + rc_sx_w(CPU.d[1]), CPU.d[2]);
    RC_BRA_FOLDED();                                               // 003D06 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// The byte form; a store into the flags byte does not reach D4, which the step follows.
RC_ROUTINE(0x053D08, rc_xcmd_byte_poke) {
    read_word_to(1);                                                 // 003D08 MOVE.W (A1)+,D1
    read_word_to(2);                                                 // 003D0A MOVE.W (A1)+,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 1));                            // 003D0C MOVE.B D2,0(A6,D1.W)
    move_b_m(CPU.a[6] + rc_sx_w(CPU.d[1]), CPU.d[2]);
    RC_BRA_FOLDED();                                               // 003D10 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}

// Both display offsets moved by one long, y (the low word) first; the flips play no part.
RC_ROUTINE(0x053D1A, rc_xcmd_offsets_add) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // 003D1A MOVE.L (A1)+,D1
    move_l(1, RL(rc_postinc(1, 4)));
    add_d1_to(kOffY);                                                // 003D1C ADD.W D1,14(A6)
    RC_CYC(VXM_T_SWAP); swap(1);                                   // 003D20 SWAP D1
    add_d1_to(kOffX);                                                // 003D22 ADD.W D1,12(A6)
    RC_BRA_FOLDED();                                               // 003D26 BRA.S to the script read
    RC_TAIL_CALL(vxm_explode_continue);
}
