// Flow state 4, the start screen: the title screen's look over a cleared game area, with
// the waving prompt always shown, waiting for a start button. A held start takes the
// price, starts the player's task and the play tasks and moves to the game start (state
// 11); without one, attract mode comes back on at pass 600 and pass 728 hands over to
// state 3 and the demo. Every pass ends in the credit line, the credits label and count
// as sprites (with a slash and the price digit when a start costs two credits), which
// the title screen reaches by a branch into this body. Two further entries that only the
// dispatcher holds run parts of the body: the display from the third title text on, and
// the status-word clear at its end.
#include "s04_flow_start.h"

#include "s10_curtain.h"
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPassCount = 2;           // word of the flow task's record; 0 = first pass
constexpr uint32_t kFlowWord8 = 8;           // word of the flow task's record, the later states' own
constexpr uint32_t kTwoCreditStartBit = 0;   // of w_option_flags
constexpr uint32_t kFifthTextBit = 2;        // of w_option_flags
constexpr uint32_t kAttractBit = 7;          // of the low byte of w_flow_flags
constexpr uint32_t kStartButtons = 9;        // bits 0 and 3 of w_sys_switches: player 1, player 2
constexpr uint32_t kAttractPass = 600, kLastPass = 728;

// The title animation's cover sprite code and countdown, set as the start screen wants them.
constexpr uint32_t kCoverCode = 0x04DF, kCoverCountdown = 0x02D0;
// The sounds stopped on the first pass, as byte offsets (4 x the sound number).
constexpr uint32_t kStoppedSounds[8] = {0x008C, 0x00A0, 0x0018, 0x001C, 0x0020, 0x0024, 0x0028, 0x002C};

constexpr uint32_t kTitleAttr = 0x1A30, kOptionAttr = 0x0D30, kFifthAttr = 0x0930;

// A game start: the side's mode bits, the play tasks and the kind of the group-7 task.
constexpr uint32_t kModePlayer1 = 0x00E0, kModePlayer2 = 0x00D0;
constexpr uint32_t kPlayTasks[4] = {55, 57, 56, 4};
constexpr uint32_t kStartObjectKind = 0xA1000000;
constexpr uint32_t kCoinLockout = 0xC000;    // bits of w_eeprom_ctrl; the EEPROM lines keep their values
constexpr uint32_t kGameStartState = 11, kTimeOutState = 3;

constexpr uint32_t kCreditAttr = 0x2530;
constexpr uint32_t kLabelCode = 0xC9FA, kLabelY = 0x1400, kLabelSize = 0x0104;
constexpr uint32_t kDigitZero = 0xC9FE, kCountY = 0x2600;
constexpr uint32_t kSlashCode = 0xC92F, kSlashY = 0x2800;
constexpr uint32_t kPriceTwo = 0xCA00, kPriceOne = 0xC9FF, kPriceY = 0x2A00;
constexpr uint32_t kOneCell = 0x0101;
constexpr uint32_t kContinueState = 8;       // the price digit shows a continue's one credit

// AND.W (w_options_b_copy).L,D0
inline void and_options_d0() {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_options_b_copy));
}
// MOVEA.L 0(A0,D0.W),A0
inline void movea_table_a0() { RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0])); }
// BSET / BCLR #7,(w_flow_flags+1).L: attract mode on or off (the two cost the same on memory).
inline void attract_set(bool on) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));
    const uint32_t v = RB(w_flow_flags + 1);
    btst_l(v, kAttractBit);
    WB(w_flow_flags + 1, on ? v | 1u << kAttractBit : v & ~(1u << kAttractBit));
}

}  // namespace

void vxm_flow4_body(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x004050: goto L_0x004050;
        case 0x0040B0: goto L_0x0040B0;
        case 0x004650: goto L_0x004650;
        default: break;
    }
    // Outside attract mode the credits count is taken as seen on every pass.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags + 1), kAttractBit);   // 003F3C BTST #7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003F44, 0x003F50);                           // 003F44 BNE.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(w_credits_seen, RW(w_credits));  // 003F46 MOVE.W (w_credits).L,(w_credits_seen).L
    RC_LABEL(0x003F50);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));           // 003F50 TST.W 2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x003F54, 0x003FE0);                          // 003F54 BNE.W
    attract_set(false);                                                        // 003F58 BCLR #7,(w_flow_flags+1).L
    RC_JSR_L(0x003F66, rc_game_area_clear);                                    // 003F60 JSR
    RC_JSR_L(0x003F6C, rc_screen_clear);                                       // 003F66 JSR
    RC_JSR_L(0x003F72, rc_palette_load_default);                               // 003F6C JSR
    // A0 is still the default palette's ROM address: the block lands in the program ROM,
    // where the bus drops it, and only the captions appear.
    RC_JSR_L(0x003F78, rc_block_and_captions_draw);                            // 003F72 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_part_pool_b);                         // 003F78 LEA (w_title).L,A6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, kCoverCode);                        // 3F7E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, kCoverCountdown);                   // 3F84
    RC_JSR_L(0x003F90, rc_start_wave_init);                                    // 003F8A JSR
    for (uint32_t k = 0; k < 8; ++k) {                                         // 3F90 + 10k
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStoppedSounds[k]);    // MOVE.W #offset,D0
        RC_JSR_L(0x003F9A + 10 * k, rc_sound_stop);                            // JSR
    }
    RC_LABEL(0x003FE0);
    RC_JSR_L(0x003FE6, rc_title_step);                                         // 003FE0 JSR

    // A held start button starts the game on any pass, the first one included.
    RC_CYC(VXM_T_MOVEQ); moveq(7, kStartButtons);                              // 003FE6 MOVEQ #9,D7
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 003FE8 AND.W (w_sys_switches).L,D7
    and_w(7, RW(w_sys_switches));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x003FEE, 0x00456E);                          // 003FEE BNE.W

    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 003FF2 ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPassCount), kAttractPass);                // 003FF6 CMPI.W #600,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003FFC, 0x004010);                           // 003FFC BNE.S
    attract_set(true);                                                         // 003FFE BSET #7,(w_flow_flags+1).L
    RC_JSR_L(0x00400C, rc_fade_start_1c_b);                                    // 004006 JSR
    RC_BRA_FWD(0x00400C, 0x0040B0);                                            // 00400C BRA.W: the credit line alone
    RC_LABEL(0x004010);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPassCount), kLastPass);                   // 004010 CMPI.W #728,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004016, 0x00402A);                           // 004016 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);              // 004018 CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, kTimeOutState);                 // 00401C MOVE.W #3

    // The title texts (the addresses below count back from the display entry).
    RC_LABEL(0x00402A);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                          // 00402A MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_1);                          // 00402C LEA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kTitleAttr);               // 004030 MOVE.W #$1A30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0800);                   // 004034 MOVE.W #$0800,D3
    RC_JSR_L(0x00403E, rc_sprite_text_print);                                  // 004038 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                          // 00403E MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_2);                          // 004040 LEA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1800);                   // 004044 MOVE.W #$1800,D3
    RC_JSR_L(0x00404E, rc_sprite_text_print);                                  // 004048 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                         // 00404E MOVEQ #12,D0
    RC_ENTERS(0x004050);                                                       // runs on into the display entry
    RC_LABEL(0x004050);
    and_options_d0();                                                          // 004050 AND.W (w_options_b_copy).L,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXTS_3);                         // 004056 LEA
    movea_table_a0();                                                          // 00405A MOVEA.L 0(A0,D0.W),A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                          // 00405E MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1400);                   // 004060 MOVE.W #$1400,D3
    RC_JSR_L(0x00406A, rc_sprite_text_print);                                  // 004064 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                          // 00406A MOVEQ #3,D0
    and_options_d0();                                                          // 00406C AND.W (w_options_b_copy).L,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                    // 004072 LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXTS_4);                         // 004074 LEA
    movea_table_a0();                                                          // 004078 MOVEA.L 0(A0,D0.W),A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                          // 00407C MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kOptionAttr);              // 00407E MOVE.W #$0D30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0E00);                   // 004082 MOVE.W #$0E00,D3
    RC_JSR_L(0x00408C, rc_sprite_text_print);                                  // 004086 JSR
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), kFifthTextBit);   // 00408C BTST #2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x004094, 0x0040AA);                           // 004094 BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_5);                          // 004096 LEA
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                          // 00409A MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kFifthAttr);               // 00409C MOVE.W #$0930,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0400);                   // 0040A0 MOVE.W #$0400,D3
    RC_JSR_L(0x0040AA, rc_sprite_text_print);                                  // 0040A4 JSR
    RC_LABEL(0x0040AA);
    RC_JSR_L(0x0040B0, rc_start_wave_draw);                                    // 0040AA JSR

    // The credit line.
    RC_LABEL(0x0040B0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);                  // 0040B0 CLR.W (w_credits_redraw).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kCreditAttr);              // 0040B6 MOVE.W #$2530,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kLabelCode);               // 0040BA MOVE.W #$C9FA,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                          // 0040BE MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kLabelY);                  // 0040C0 MOVE.W #$1400,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kLabelSize);               // 0040C4 MOVE.W #$0104,D5
    RC_JSR_L(0x0040CE, rc_sprite_add_regs);                                    // 0040C8 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kDigitZero);               // 0040CE MOVE.W #$C9FE,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 0040D2 ADD.W (w_credits).L,D2
    add_w(2, RW(w_credits));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kCountY);                  // 0040D8 MOVE.W #$2600,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kOneCell);                 // 0040DC MOVE.W #$0101,D5
    RC_JSR_L(0x0040E6, rc_sprite_add_regs);                                    // 0040E0 JSR
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                     // 0040E6 BTST #0,(w_option_flags).L
    btst_b(RB(w_option_flags), kTwoCreditStartBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0040EE, 0x00411A);                           // 0040EE BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kSlashCode);               // 0040F0 MOVE.W #$C92F,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kSlashY);                  // 0040F4 MOVE.W #$2800,D4
    RC_JSR_L(0x0040FE, rc_sprite_add_regs);                                    // 0040F8 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kPriceTwo);                // 0040FE MOVE.W #$CA00,D2
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), kContinueState);                // 004102 CMPI.W #8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00410A, 0x004110);                           // 00410A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kPriceOne);                // 00410C MOVE.W #$C9FF,D2
    RC_LABEL(0x004110);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kPriceY);                  // 004110 MOVE.W #$2A00,D4
    RC_JMP_TAIL(rc_sprite_add_regs);                                           // 004114 JMP
    RC_LABEL(0x00411A);
    RC_RTS();                                                                  // 00411A RTS

    // The game start, from the start test (its code lies behind the sprite-text printer).
    RC_LABEL(0x00456E);
    attract_set(false);                                                        // 00456E BCLR #7,(w_flow_flags+1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally_lead);                      // 004576 CLR.W (w_tally_lead).L
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFlowWord8);              // 00457C CLR.W 8(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 004580 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_p1_type, CPU.d[0]);             // 004582 MOVE.L D0,(w_p1_type).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_p2_type, CPU.d[0]);             // 004588 MOVE.L D0,(w_p2_type).L
    // Player 1's start alone starts player 1; player 2's, or both, start player 2.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], 1);                         // 00458E CMPI.W #1,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004592, 0x00459E);                           // 004592 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, kModePlayer1);             // 004594 MOVE.W #$E0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                          // 004598 MOVEQ #2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 00459A MOVEQ #0,D1
    RC_BRA_FWD(0x00459C, 0x0045A6);                                            // 00459C BRA.S
    RC_LABEL(0x00459E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, kModePlayer2);             // 00459E MOVE.W #$D0,D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                          // 0045A2 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                          // 0045A4 MOVEQ #1,D1
    RC_LABEL(0x0045A6);
    // D2 and D3 go to the player task as the pass left them; a full group is not tested.
    RC_JSR_L(0x0045AC, rc_task_start);                                         // 0045A6 JSR
    for (uint32_t k = 0; k < 4; ++k) {                                         // 45AC + 8k
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)kPlayTasks[k]);                 // MOVEQ #slot,D0
        RC_JSR_L(0x0045B4 + 8 * k, rc_task_start_noargs);                      // JSR
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                          // 0045CC MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kStartObjectKind);                           // 0045CE MOVE.L
    RC_JSR_L(0x0045DA, rc_task_start);                                         // 0045D4 JSR
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_mode_bits, CPU.d[6]);             // 0045DA MOVE.W D6,(w_mode_bits).L
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_credits, 1);                    // 0045E0 SUBQ.W #1,(w_credits).L
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), kTwoCreditStartBit);   // 0045E6 BTST #0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0045EE, 0x0045F6);                           // 0045EE BEQ.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_credits, 1);                    // 0045F0 SUBQ.W #1,(w_credits).L
    RC_LABEL(0x0045F6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(w_credits_seen, RW(w_credits));  // 0045F6 MOVE.W (w_credits).L,(w_credits_seen).L
    RC_CYC(vxm_t_addi(EA_ABSL, 2));                                            // 004600 ORI.W #$C000,(w_eeprom_ctrl).L
    ori_w_m(w_eeprom_ctrl, kCoinLockout);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(EEPROM_PORT, RW(w_eeprom_ctrl));  // 004608 MOVE.W (w_eeprom_ctrl).L,($E00000).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);                  // 004612 CLR.W (w_credits_redraw).L
    RC_JSR_L(0x00461E, rc_screen_clear);                                       // 004618 JSR
    RC_JSR_L(0x004624, rc_palette_black_all);                                  // 00461E JSR: four frames; D7 = 0
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, kGameStartState);                    // 004624 MOVE.W #11
    // The prompt's area, which the start sequence takes over.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_type_sequence);                        // 00462C LEA (w_type_sequence).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 31);                                         // 004632 MOVEQ #31,D1
    RC_LABEL(0x004634);
    for (int i = 0; i < 8; ++i) {                                              // 004634 CLR.L (A0)+, eight times
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(CPU.a[0]); CPU.a[0] += 4;
    }
    RC_DBRA(1, 0x004644, 0x004634);                                            // 004644 DBRA D1
    // The curtain off: the status words of D7 + 1 of its records, here the first alone.
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[6]);             // 004648 MOVE.L A6,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_curtain);                             // 00464A LEA (w_curtain).L,A6
    RC_ENTERS(0x004650);                                                       // runs on into the status-word clear's entry
    RC_LABEL(0x004650);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 004650 MOVEQ #0,D0
    RC_CYC(vxm_t_jmp(EA_ABSL));                                                // 004652 JMP into the curtain's clear-all
    RC_TAIL_CALL(vxm_curtain_clear_all);
}

RC_ROUTINE(0x003F3C, rc_flow4_start_screen) { RC_TAIL_CALL(vxm_flow4_body, 0x003F3C); }

// D0 = the mask of the third title text: the display of a start-screen pass from that text on.
RC_ROUTINE(0x004050, rc_flow4_display_entry) { RC_TAIL_CALL(vxm_flow4_body, 0x004050); }

// A6 = the first record, D7.w = records - 1, the A6 to restore on top of the stack.
RC_ROUTINE(0x004650, rc_rec16_status_clear) { RC_TAIL_CALL(vxm_flow4_body, 0x004650); }
