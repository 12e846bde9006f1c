// Flow state 5, the playing demo of the attract cycle. Its first pass draws the demo's
// two-part tile picture, switches the input readers to the recorded scripts, clears the
// game area, takes the next of the three demo setups (stage, both players' types and
// power words, their input scripts), resets scores and counters and starts the tasks of a
// two-player game, ending in the start of the stage controller. Every later pass only
// counts: the fade to the end starts on the pass that reads 2400 and the end of the demo
// is asked for on the pass that reads 2528. The game-state update carries the request
// out, so the state never stores a state of its own.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The flow task's record as this state uses it.
constexpr uint32_t kPassCount = 4;   // word: 0 on entry, then passes counted from 1
constexpr uint32_t kSelector = 16;   // word: byte offset of the next setup entry; the
                                     // restarts of the flow task clear only +2..+15

constexpr uint32_t kSetupSize = 28;
constexpr uint32_t kSetupEnd = 3 * kSetupSize;

// A player's two power words in its PlayerRecord.
constexpr uint32_t kPowerA = 32;
constexpr uint32_t kPowerB = 34;

// The picture: two blocks of 4 columns by 10 rows on the text layer, the second
// continuing the tile codes of the first.
constexpr uint32_t kUpperBlock = 0x704568;   // row 5, column 26
constexpr uint32_t kLowerBlock = 0x704F68;   // row 15, column 26
constexpr uint32_t kUpperFirstTile = 0xC600050E;
constexpr uint32_t kLowerFirstCode = 0x0536;

constexpr uint32_t kAttractBit = 7;          // of the low byte of w_flow_flags
constexpr uint32_t kBestChainBit = 2;        // of w_option_flags: player 1's best chain starts at 1
constexpr uint32_t kContinueCode = 0x0100;
constexpr uint32_t kOneLifeEach = 0x00010001;
constexpr uint32_t kDemoModeBits = 0x0080;

constexpr uint32_t kFadePass = 2400;
constexpr uint32_t kEndPass = 2528;
constexpr uint32_t kShipsLostBits = 0x0060;  // bits 5 and 6 of w_flow_flags: end the demo

// MOVE.W (A0)+,dst and MOVE.L (A0)+,dst: one field of the setup entry.
void copy_setup_word(uint32_t dst) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 2));
    const uint32_t v = RW(CPU.a[0]);
    CPU.a[0] += 2;
    move_w_m(dst, v);
}
void copy_setup_long(uint32_t dst) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 4));
    const uint32_t v = RL(CPU.a[0]);
    CPU.a[0] += 4;
    move_l_m(dst, v);
}

// MOVEQ #slot,D0 before a task start.
void slot_into_d0(uint32_t slot) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, slot);
}

}  // namespace

RC_ROUTINE(0x004658, rc_flow5_demo_start) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                              // 004658 MOVE.W 4(A5),D0
    move_w(0, RW(CPU.a[5] + kPassCount));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00465C, 0x0047E0);                  // 00465C BNE.W

    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kUpperBlock);                    // 004660 LEA ($704568).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4));                              // 004666 MOVE.L #$C600050E,D0
    move_l(0, kUpperFirstTile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 3);                                  // 00466C MOVEQ #3,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 9);                                  // 00466E MOVEQ #9,D3
    RC_JSR_L(0x004676, rc_tile_block_seq_256w);                        // 004670 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kLowerBlock);                    // 004676 LEA ($704F68).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2));                              // 00467C MOVE.W #$0536,D0
    move_w(0, kLowerFirstCode);
    RC_JSR_L(0x004686, rc_tile_block_seq_256w);                        // 004680 JSR

    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2));                             // 004686 MOVE.W #1,4(A5)
    move_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                             // 00468C BSET #7,($1017A5).L
    {
        const uint32_t v = RB(w_flow_flags + 1);
        btst_l(v, kAttractBit);
        WB(w_flow_flags + 1, v | 1u << kAttractBit);
    }
    RC_JSR_L(0x00469A, rc_game_area_clear_split);                      // 004694 JSR

    // The next demo: entries 0, 1, 2, 0, ...
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                              // 00469A MOVE.W 16(A5),D0
    move_w(0, RW(CPU.a[5] + kSelector));
    RC_CYC(vxm_t_addi(EA_D16, 2));                                     // 00469E ADDI.W #28,16(A5)
    addi_w_m(CPU.a[5] + kSelector, kSetupSize);
    RC_CYC(vxm_t_cmpi(EA_D16, 2));                                     // 0046A4 CMPI.W #84,16(A5)
    cmpi_w(RW(CPU.a[5] + kSelector), kSetupEnd);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0046AA, 0x0046B0);                   // 0046AA BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSelector);        // 0046AC CLR.W 16(A5)
    RC_LABEL(0x0046B0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DemoSetupTable);                // 0046B0 LEA (DemoSetupTable).L,A0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[0]);                 // 0046B6 ADDA.W D0,A0
    copy_setup_word(w_stage_section);                                  // 46B8
    copy_setup_word(w_stage);                                          // 46BE
    copy_setup_long(w_demo_ptr1);                                      // 46C4
    copy_setup_long(w_demo_ptr2);                                      // 46CA
    copy_setup_word(w_p1_type);                                        // 46D0
    copy_setup_word(w_p1_type_option);                                 // 46D6
    copy_setup_word(w_player1 + kPowerA);                              // 46DC
    copy_setup_word(w_player1 + kPowerB);                              // 46E2
    copy_setup_word(w_p2_type);                                        // 46E8
    copy_setup_word(w_p2_type_option);                                 // 46EE
    copy_setup_word(w_player2 + kPowerA);                              // 46F4
    copy_setup_word(w_player2 + kPowerB);                              // 46FA

    // Player 1's score and records.
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                  // 004700 MOVEQ #0,D7
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_score1, CPU.d[7]);             // 4702
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                            // 004708 MOVE.W #$0100,...
    move_w_m(w_p1_continue_code, kContinueCode);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_best_chain1, CPU.d[7]);           // 4710
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                             // 004716 BTST #2,(w_option_flags).L
    btst_b(RB(w_option_flags), kBestChainBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00471E, 0x004726);                   // 00471E BEQ.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                    // 004720 ADDQ.W #1,(w_best_chain1).L
    addq_w_m(w_best_chain1, 1);
    RC_LABEL(0x004726);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_tally_lead, CPU.d[7]);           // 4726
    RC_JSR_L(0x004732, rc_extend_init_p1);                             // 00472C JSR
    RC_JSR_L(0x004738, rc_score_digits_p1);                            // 004732 JSR

    // Player 2's, its best chain taken from the coin counter as decimal digits.
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_score2, CPU.d[7]);             // 4738
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                            // 00473E MOVE.W #$0100,...
    move_w_m(w_p2_continue_code, kContinueCode);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_best_chain2, CPU.d[7]);           // 4746
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                             // 00474C MOVE.W (w_coin_total).L,D0
    move_w(0, RW(w_coin_total));
    RC_JSR_L(0x004758, rc_bin_to_bcd);                                 // 004752 JSR
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_best_chain2, CPU.d[2]);           // 4758
    RC_JSR_L(0x004764, rc_extend_init_p2);                             // 00475E JSR
    RC_JSR_L(0x00476A, rc_score_digits_p2);                            // 004764 JSR
    RC_JSR_L(0x004770, rc_score_digits_hi);                            // 00476A JSR

    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_display, 1);            // 4770
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4));                            // 004778 MOVE.L #DEMO_DIFFICULTY_TABLE,...
    move_l_m(w_difficulty_table, DEMO_DIFFICULTY_TABLE);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_demo_count1);             // 004782 CLR.L: both run counts
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_frame_count);             // 004788 CLR.W
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_random_index);            // 00478E CLR.W
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_1017aa);                  // 004794 CLR.W
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4));                            // 00479A MOVE.L #$00010001,(w_p1_lives).L
    move_l_m(w_p1_lives, kOneLifeEach);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_mode_bits, kDemoModeBits);                // 47A4

    // Both players' tasks (D2 and D3 as the calls above left them), the object passes of
    // slots 55-57 and at last the stage controller, whose start ends the pass. No start's
    // carry is tested.
    slot_into_d0(2);                                                   // 0047AC MOVEQ #2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                  // 0047AE MOVEQ #0,D1
    RC_JSR_L(0x0047B6, rc_task_start);                                 // 0047B0 JSR
    slot_into_d0(3);                                                   // 0047B6 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                  // 0047B8 MOVEQ #1,D1
    RC_JSR_L(0x0047C0, rc_task_start);                                 // 0047BA JSR
    slot_into_d0(55);                                                  // 0047C0 MOVEQ #55,D0
    RC_JSR_L(0x0047C8, rc_task_start_noargs);                          // 0047C2 JSR
    slot_into_d0(56);                                                  // 0047C8 MOVEQ #56,D0
    RC_JSR_L(0x0047D0, rc_task_start_noargs);                          // 0047CA JSR
    slot_into_d0(57);                                                  // 0047D0 MOVEQ #57,D0
    RC_JSR_L(0x0047D8, rc_task_start_noargs);                          // 0047D2 JSR
    slot_into_d0(1);                                                   // 0047D8 MOVEQ #1,D0
    RC_JMP_TAIL(rc_task_start_noargs);                                 // 0047DA JMP

    // A counting pass; the tests read the count from before its increment.
    RC_LABEL(0x0047E0);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                     // 0047E0 ADDQ.W #1,4(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFadePass);                // 0047E4 CMPI.W #2400,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0047E8, 0x0047F0);                   // 0047E8 BNE.S
    RC_JMP_TAIL(rc_fade_start_1c);                                     // 0047EA JMP
    RC_LABEL(0x0047F0);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEndPass);                 // 0047F0 CMPI.W #2528,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0047F4, 0x0047FE);                   // 0047F4 BNE.S
    RC_CYC(vxm_t_addi(EA_ABSL, 2));                                    // 0047F6 ORI.W #$0060,(w_flow_flags).L
    ori_w_m(w_flow_flags, kShipsLostBits);
    RC_LABEL(0x0047FE);
    RC_RTS();                                                          // 0047FE RTS
}
