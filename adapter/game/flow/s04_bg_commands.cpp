// The commands of the background scripts and BgCommandTable, the branch per opcode that
// leads to them. A command gets A0 = its record (operands from +2), A4 = its reader,
// D1 = the reader number n (0: layer 0, 1: layer 1) and A5 = the stage controller's
// record; it may change D0-D3, A0 and A1 and keeps D7, A3-A6, which the reader loops and
// the rest of the controller's frame rely on. Every command ends in rc_bgcmd_next, whose
// RTS returns to the loop head its reader pushed.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// BgReader fields.
constexpr uint32_t kTrigger = 0, kCurrent = 2, kNext = 6;
// BgCommand: operands from +2, the next record's trigger at +6.
constexpr uint32_t kOperand = 2, kOperand2 = 4, kRecordSize = 8;

// Stage-controller record fields.
constexpr uint32_t kPhaseFlags = 2;     // byte: bit 0 set by opcode 23
constexpr uint32_t kModeBits = 3;       // byte: bit 5 layer 0 repeats, 6 counter held, 7 layer 1 repeats
constexpr uint32_t kSavedList = 10;     // long + 6n: strip state saved by opcode 4
constexpr uint32_t kSavedStep = 14;     // word + 6n; +14 is also layer 0's repeat countdown
constexpr uint32_t kSpeed = 28;         // word + 4n: layer n's scroll speed
constexpr uint32_t kProgress = 30;      // word + 4n: layer n's progress in its 8-pixel step
constexpr uint32_t kMusicFade = 53;     // byte

// The tile-list pointer of layer n is the long at w_bg_strip0 + 2 + 6n, its strip step
// the word before it.
constexpr uint32_t kStripList = w_bg_strip0 + 2;
// Words by reader that opcode 8 stores; the one of reader 0 is the low word of
// w_bg_reader2's next-record long, which nothing reads.
constexpr uint32_t kReaderWords = w_bg_reader2 + 8;
constexpr uint32_t kContinuationArg = w_bg_continuation + 4;   // long cleared with it

constexpr uint32_t kSubpixelMask = 0xFFC0;
constexpr uint32_t kStripBytes = 40;
constexpr uint32_t kTwelveStrips = 480;
constexpr uint32_t kObjectGroup = 7;

// The instruction forms of the commands.
inline uint32_t op(uint32_t off) { return CPU.a[0] + off; }
inline void bit_abs(uint32_t address, uint32_t bit, bool set) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    if (set) bset_b_m(address, bit);
    else bclr_b_m(address, bit);
}
// MOVE.W D1,Dr ; ADD.W Dr,Dr ; ADD.W D1,Dr ; ADD.W Dr,Dr: Dr.w := 6n.
inline void six_n(int r) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(r, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(r, CPU.d[r]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(r, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(r, CPU.d[r]);
}
// LEA (w_bg_strip0+2).L,A1 ; ADDA.W Dr,A1: A1 := layer n's tile-list pointer.
inline void strip_list_a1(int r) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kStripList);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[r]);
}

}  // namespace

// A branch at `at` back to rc_bgcmd_next below it: a check point, then the tail.
#define BG_NEXT_BACK(at) RC_BRA_TAIL_BACK(at, 0x0035D2, rc_bgcmd_next)
// Bcc.W at `at` back to rc_bgcmd_next.
#define BG_NEXT_BACK_IF(cond, at) RC_BCCW_TAIL(cond, at, 0x0035D2, rc_bgcmd_next)

// ---- BgCommandTable: one BRA.W per opcode --------------------------------------------

RC_ROUTINE(0x00328C, rc_bgcmd_entry0) { RC_BRA_TAIL(rc_bgcmd_layer_speed_set); }  // 0
RC_ROUTINE(0x003290, rc_bgcmd_entry1) { RC_BRA_TAIL(rc_bgcmd_nop1); }    // 1
RC_ROUTINE(0x003294, rc_bgcmd_entry2) { RC_BRA_TAIL(rc_bgcmd_nop2); }    // 2
RC_ROUTINE(0x003298, rc_bgcmd_entry3) { RC_BRA_TAIL(rc_bgcmd_rec_long_set); }  // 3
RC_ROUTINE(0x00329C, rc_bgcmd_entry4) { RC_BRA_TAIL(rc_bgcmd_strip_state_save); }        // 4
RC_ROUTINE(0x0032A0, rc_bgcmd_entry5) { RC_BRA_TAIL(rc_bgcmd_mark_clear); }        // 5
RC_ROUTINE(0x0032A4, rc_bgcmd_entry6) { RC_BRA_TAIL(rc_bgcmd_rec_long_dec480); }  // 6
RC_ROUTINE(0x0032A8, rc_bgcmd_entry7) { RC_BRA_TAIL(rc_bgcmd_rec_long_inc480); }  // 7
RC_ROUTINE(0x0032AC, rc_bgcmd_entry8) { RC_BRA_TAIL(rc_bgcmd_word_set); }  // 8
RC_ROUTINE(0x0032B0, rc_bgcmd_entry9) { RC_BRA_TAIL(rc_bgcmd_nop9); }    // 9
RC_ROUTINE(0x0032B4, rc_bgcmd_entry10) { RC_BRA_TAIL(rc_bgcmd_nop10); }   // 10
RC_ROUTINE(0x0032B8, rc_bgcmd_entry11) { RC_BRA_TAIL(rc_bgcmd_nop11); }   // 11
RC_ROUTINE(0x0032BC, rc_bgcmd_entry12) { RC_BRA_TAIL(rc_bgcmd_nop12); }   // 12
RC_ROUTINE(0x0032C0, rc_bgcmd_entry13) { RC_BRA_TAIL(rc_bgcmd_nop13); }   // 13
RC_ROUTINE(0x0032C4, rc_bgcmd_entry14) { RC_BRA_TAIL(rc_bgcmd_nop14); }   // 14
RC_ROUTINE(0x0032C8, rc_bgcmd_entry15) { RC_BRA_TAIL(rc_bgcmd_continuation_set); }  // 15
RC_ROUTINE(0x0032CC, rc_bgcmd_entry16) { RC_BRA_TAIL(rc_bgcmd_nop16); }   // 16
RC_ROUTINE(0x0032D0, rc_bgcmd_entry17) { RC_BRA_TAIL(rc_bgcmd_task7_start); }  // 17
RC_ROUTINE(0x0032D4, rc_bgcmd_entry18) { RC_BRA_TAIL(rc_bgcmd_nop18); }   // 18
RC_ROUTINE(0x0032D8, rc_bgcmd_entry19) { RC_BRA_TAIL(rc_bgcmd_flag20); }  // 19
RC_ROUTINE(0x0032DC, rc_bgcmd_entry20) { RC_BRA_TAIL(rc_bgcmd_flag40); }  // 20
RC_ROUTINE(0x0032E0, rc_bgcmd_entry21) { RC_BRA_TAIL(rc_bgcmd_flag80); }  // 21
RC_ROUTINE(0x0032E4, rc_bgcmd_entry22) { RC_BRA_TAIL(rc_bgcmd_sound); }   // 22
RC_ROUTINE(0x0032E8, rc_bgcmd_entry23) { RC_BRA_TAIL(rc_bgcmd_music_len_get); }  // 23

// ---- the commands, by address ----------------------------------------------------------

// Opcode 23: the current music's fade length into record byte +53, and bit 0 of byte +2.
RC_ROUTINE(0x00357E, rc_bgcmd_music_len_get) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                              // 00357E MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1));                         // 003580 MOVE.B (w_music_word+1).L,D0
    move_b(0, RB(w_music_word + 1));
    RC_CYC(vxm_t_shift(2, 2));                                     // 003586 LSL.W #2,D0
    lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, VoiceDescriptorTable);      // 003588 LEA (VoiceDescriptorTable).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                          // 00358E MOVEA.L 0(A1,D0.W),A1
    movea_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                         // 003592 MOVE.B 2(A1),53(A5)
    move_b_m(CPU.a[5] + kMusicFade, RB(CPU.a[1] + 2));
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kPhaseFlags, 0);  // 003598 BSET #0,2(A5)
    RC_BRA_TAIL(rc_bgcmd_next);                                    // 00359E BRA.W
}

// Opcode 22: starts the sound whose byte offset is the operand.
RC_ROUTINE(0x0035A6, rc_bgcmd_sound) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 0035A6 MOVE.W 2(A0),D0
    move_w(0, RW(op(kOperand)));
    RC_JSR_L(0x0035B0, rc_sound_script_start);                     // 0035AA JSR rc_sound_script_start
    RC_BRA_TAIL(rc_bgcmd_next);                                    // 0035B0 BRA.W
}

// Opcode 0: layer n's scroll speed; the parts below one pixel of its step progress and
// of its pending x scroll are dropped. Runs on into rc_bgcmd_next.
RC_ROUTINE(0x0035B4, rc_bgcmd_layer_speed_set) {
    RC_CYC(vxm_t_shift(2, 2));                                     // 0035B4 LSL.W #2,D1
    lsl_w(1, 2);
    RC_CYC(vxm_t_move(EA_D16, EA_D8X, 2));                         // 0035B6 MOVE.W 2(A0),28(A5,D1.W)
    move_w_m(CPU.a[5] + kSpeed + rc_sx_w(CPU.d[1]), RW(op(kOperand)));
    RC_CYC(vxm_t_andi(EA_D8X, 2));                                 // 0035BC ANDI.W #$FFC0,30(A5,D1.W)
    andi_w_m(CPU.a[5] + kProgress + rc_sx_w(CPU.d[1]), kSubpixelMask);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_scroll_frac);             // 0035C2 LEA (w_scroll_frac).L,A1
    RC_CYC(vxm_t_andi(EA_D8X, 2));                                 // 0035C8 ANDI.W #$FFC0,0(A1,D1.W)
    andi_w_m(CPU.a[1] + rc_sx_w(CPU.d[1]), kSubpixelMask);
    RC_TAIL(0, rc_bgcmd_next);
}

// The reader's next record becomes its current one, its trigger the word before it;
// returns with A0 = the record after the new current one.
RC_ROUTINE(0x0035D2, rc_bgcmd_next) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                          // 0035D2 MOVEA.L 6(A4),A0
    movea_l(0, RL(CPU.a[4] + kNext));
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2));                         // 0035D6 MOVE.W -2(A0),(A4)
    move_w_m(CPU.a[4] + kTrigger, RW(CPU.a[0] - 2));
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                          // 0035DA MOVE.L A0,2(A4)
    move_l_m(CPU.a[4] + kCurrent, CPU.a[0]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += kRecordSize;         // 0035DE ADDQ.L #8,A0
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                          // 0035E0 MOVE.L A0,6(A4)
    move_l_m(CPU.a[4] + kNext, CPU.a[0]);
    RC_RTS();                                                      // 0035E4 RTS
}

// Opcode 3: layer n's tile-list pointer := the long operand.
RC_ROUTINE(0x0035E6, rc_bgcmd_rec_long_set) {
    six_n(2);                                                      // 35E6 D2 := 6n
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kStripList);                // 0035EE LEA (w_bg_strip0+2).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_D8X, 4));                         // 0035F4 MOVE.L 2(A0),0(A1,D2.W)
    move_l_m(CPU.a[1] + rc_sx_w(CPU.d[2]), RL(op(kOperand)));
    BG_NEXT_BACK(0x0035FA);                                        // 0035FA BRA.S
}

// Opcode 19: layer 0's strips repeat from the next one drawn, its countdown from 0.
RC_ROUTINE(0x0035FC, rc_bgcmd_flag20) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSavedStep);  // 0035FC CLR.W 14(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kModeBits, 5);  // 003600 BSET #5,3(A5)
    BG_NEXT_BACK(0x003606);                                        // 003606 BRA.W
}

// Opcode 21: layer 1's strips repeat. It clears layer 0's countdown (+14), not layer 1's
// (+20): layer 1 repeats once its own countdown has run out.
RC_ROUTINE(0x00360A, rc_bgcmd_flag80) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSavedStep);  // 00360A CLR.W 14(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kModeBits, 7);  // 00360E BSET #7,3(A5)
    BG_NEXT_BACK(0x003614);                                        // 003614 BRA.W
}

// Opcode 20: w_bg_counter stops counting.
RC_ROUTINE(0x003618, rc_bgcmd_flag40) {
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + kModeBits, 6);  // 003618 BSET #6,3(A5)
    BG_NEXT_BACK(0x00361E);                                        // 00361E BRA.W
}

// Opcode 4: marks reader n in w_bg_flags and saves layer n's strip state into the
// record: the operand, or with 0 the list of the strip drawn last, and the strip step
// rounded down to a strip.
RC_ROUTINE(0x003622, rc_bgcmd_strip_state_save) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 003622 TST.W D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003624, 0x003630);               // 003624 BNE.S
    bit_abs(w_bg_flags, 6, true);                                  // 003626 BSET #6,(w_bg_flags).L
    RC_BRA_FWD(0x00362E, 0x003638);                                // 00362E BRA.S
    RC_LABEL(0x003630);
    bit_abs(w_bg_flags, 2, true);                                  // 003630 BSET #2,(w_bg_flags).L
    RC_LABEL(0x003638);
    six_n(3);                                                      // 3638 D3 := 6n
    strip_list_a1(3);                                              // 3640 A1 := layer n's list pointer
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(op(kOperand)));  // 003648 MOVE.L 2(A0),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00364C, 0x003656);               // 00364C BNE.S
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4));                          // 00364E MOVE.L (A1),D0
    move_l(0, RL(CPU.a[1]));
    RC_CYC(vxm_t_addi(EA_DN, 4));                                  // 003650 SUBI.L #40,D0
    sub_l(0, kStripBytes);
    RC_LABEL(0x003656);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 003656 MOVE.W -2(A1),D2
    move_w(2, RW(CPU.a[1] - 2));
    RC_CYC(vxm_t_andi(EA_DN, 2));                                  // 00365A ANDI.W #$FFFC,D2
    andi_w(2, 0xFFFC);
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 4));                          // 00365E MOVE.L D0,10(A5,D3.W)
    move_l_m(CPU.a[5] + kSavedList + rc_sx_w(CPU.d[3]), CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2));                          // 003662 MOVE.W D2,14(A5,D3.W)
    move_w_m(CPU.a[5] + kSavedStep + rc_sx_w(CPU.d[3]), CPU.d[2]);
    BG_NEXT_BACK(0x003666);                                        // 003666 BRA.W
}

// Opcode 5: clears reader n's mark; a non-zero operand then becomes layer n's tile-list
// pointer as with opcode 3.
RC_ROUTINE(0x003670, rc_bgcmd_mark_clear) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 003670 TST.W D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003672, 0x00367E);               // 003672 BNE.S
    bit_abs(w_bg_flags, 6, false);                                 // 003674 BCLR #6,(w_bg_flags).L
    RC_BRA_FWD(0x00367C, 0x003686);                                // 00367C BRA.S
    RC_LABEL(0x00367E);
    bit_abs(w_bg_flags, 2, false);                                 // 00367E BCLR #2,(w_bg_flags).L
    RC_LABEL(0x003686);
    RC_CYC(vxm_t_tst(EA_D16, 4)); tst_l(RL(op(kOperand)));         // 003686 TST.L 2(A0)
    BG_NEXT_BACK_IF(vxm_cond(CC_EQ), 0x00368A);                    // 00368A BEQ.W
    RC_BRA_TAIL_BACK(0x00368E, 0x0035E6, rc_bgcmd_rec_long_set);   // 00368E BRA.W
}

// Opcodes 6 and 7 steer layer 1 only (reader 1, so the flag byte 0x104AF6 - n is
// w_bg_flags and the list pointer is w_bg_strip1's): bit 4 of w_bg_flags set (6) or
// cleared (7), and the tile-list pointer := the operand, or with 0 moved back (6) or on
// (7) by twelve strips.
RC_ROUTINE(0x003698, rc_bgcmd_rec_long_dec480) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 003698 TST.W D1
    BG_NEXT_BACK_IF(vxm_cond(CC_EQ), 0x00369A);                    // 00369A BEQ.W
    bit_abs(w_bg_flags, 4, true);                                  // 00369E BSET #4,(w_bg_flags).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_bg_strip1 + 2);           // 0036A6 LEA (w_bg_strip1+2).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(op(kOperand)));  // 0036AC MOVE.L 2(A0),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0036B0, 0x0036B8);               // 0036B0 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);             // 0036B2 MOVE.L D0,(A1)
    BG_NEXT_BACK(0x0036B4);                                        // 0036B4 BRA.W
    RC_LABEL(0x0036B8);
    RC_CYC(vxm_t_addi(EA_IND, 4));                                 // 0036B8 SUBI.L #480,(A1)
    subi_l_m(CPU.a[1], kTwelveStrips);
    BG_NEXT_BACK(0x0036BE);                                        // 0036BE BRA.W
}

RC_ROUTINE(0x0036C8, rc_bgcmd_rec_long_inc480) {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 0036C8 TST.W D1
    BG_NEXT_BACK_IF(vxm_cond(CC_EQ), 0x0036CA);                    // 0036CA BEQ.W
    bit_abs(w_bg_flags, 4, false);                                 // 0036CE BCLR #4,(w_bg_flags).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_bg_strip1 + 2);           // 0036D6 LEA (w_bg_strip1+2).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(op(kOperand)));  // 0036DC MOVE.L 2(A0),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0036E0, 0x0036E8);               // 0036E0 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);             // 0036E2 MOVE.L D0,(A1)
    BG_NEXT_BACK(0x0036E4);                                        // 0036E4 BRA.W
    RC_LABEL(0x0036E8);
    RC_CYC(vxm_t_addi(EA_IND, 4));                                 // 0036E8 ADDI.L #480,(A1)
    addi_l_m(CPU.a[1], kTwelveStrips);
    BG_NEXT_BACK(0x0036EE);                                        // 0036EE BRA.W
}

// Opcode 8: a negative operand from reader 1 sets bit 5 of w_bg_flags (layer 1 stops
// following the view's sideways movement). From reader 0 the byte that the game
// addresses (0x104AF6 - n) would be the status byte of the first cell of part pool a,
// so the case is ignored, as opcodes 6 and 7 ignore reader 0. A positive operand goes
// into the word of reader n.
RC_ROUTINE(0x0036FE, rc_bgcmd_word_set) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 0036FE MOVE.W 2(A0),D0
    move_w(0, RW(op(kOperand)));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x003702, 0x003712);               // 003702 BPL.S
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 003704 TST.W D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003706, 0x00371E);               // 003706 BEQ.S: reader 0
    bit_abs(w_bg_flags, 5, true);                                  // 003708 BSET #5,(w_bg_flags).L
    RC_BRA_FWD(0x003710, 0x00371E);                                // 003710 BRA.S
    RC_LABEL(0x003712);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                             // 003712 ADD.W D1,D1
    add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kReaderWords);              // 003714 LEA (w_bg_reader2+8).L,A1
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2));                          // 00371A MOVE.W D0,0(A1,D1.W)
    move_w_m(CPU.a[1] + rc_sx_w(CPU.d[1]), CPU.d[0]);
    RC_LABEL(0x00371E);
    BG_NEXT_BACK(0x00371E);                                        // 00371E BRA.W
}

// Opcodes 1, 2, 9-14, 16 and 18 only advance their reader.
RC_ROUTINE(0x003724, rc_bgcmd_nop9) { BG_NEXT_BACK(0x003724); }
RC_ROUTINE(0x00372C, rc_bgcmd_nop1) { BG_NEXT_BACK(0x00372C); }
RC_ROUTINE(0x003734, rc_bgcmd_nop10) { BG_NEXT_BACK(0x003734); }
RC_ROUTINE(0x00373C, rc_bgcmd_nop2) { BG_NEXT_BACK(0x00373C); }
RC_ROUTINE(0x00374E, rc_bgcmd_nop11) { BG_NEXT_BACK(0x00374E); }
RC_ROUTINE(0x003758, rc_bgcmd_nop12) { BG_NEXT_BACK(0x003758); }
RC_ROUTINE(0x003762, rc_bgcmd_nop13) { BG_NEXT_BACK(0x003762); }
RC_ROUTINE(0x00376A, rc_bgcmd_nop14) { BG_NEXT_BACK(0x00376A); }

// Opcode 15: the continuation routine that the controller runs each frame instead of the
// readers while w_bg_flags bit 7 is set; the long after it is cleared.
RC_ROUTINE(0x003774, rc_bgcmd_continuation_set) {
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));                        // 003774 MOVE.L 2(A0),(w_bg_continuation).L
    move_l_m(w_bg_continuation, RL(op(kOperand)));
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(kContinuationArg);          // 00377C CLR.L ($10E870).L
    BG_NEXT_BACK(0x003782);                                        // 003782 BRA.W
}

RC_ROUTINE(0x003786, rc_bgcmd_nop16) { BG_NEXT_BACK(0x003786); }

// Opcode 17: starts a task in the group from slot 7 with D1 = 0, D2 = the word at +4 and
// D3 = the word at +2 above 1, so the new record gets the object kind and flags at +12
// and path index 1 at +14. A full group is ignored.
RC_ROUTINE(0x00378A, rc_bgcmd_task7_start) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                   // 00378A MOVEQ #7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 00378C MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                              // 00378E MOVEQ #0,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 003790 MOVE.W 4(A0),D2
    move_w(2, RW(op(kOperand2)));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                          // 003794 MOVE.W 2(A0),D3
    move_w(3, RW(op(kOperand)));
    RC_CYC(VXM_T_SWAP); swap(3);                                                      // 003798 SWAP D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 1);                               // 00379A MOVE.W #1,D3
    RC_JSR_L(0x0037A4, rc_task_start);                             // 00379E JSR rc_task_start
    BG_NEXT_BACK(0x0037A4);                                        // 0037A4 BRA.W
}

RC_ROUTINE(0x0037A8, rc_bgcmd_nop18) { BG_NEXT_BACK(0x0037A8); }
