// The game's referee, run once a pass after all task slots: it keeps the credits count on
// screen, turns a credit or a held start button in attract mode into the start screen,
// restarts the attract flow on request, ends the attract demo, answers a lost ship with a
// new one or with the player's end (flow state 6, 7, or the frozen state 8 with or
// without the game over), and starts the stage-end task after a defeat.
//
// One piece of code: the attract credit check in front of the update is reached from it by
// a backward branch and has a dispatcher entry of its own.
#include <cstdint>

#include "s04_task_slots.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// A5 = w_flow_flags for the whole update: +0 the flags, +2 the flow state, +4 the mode bits.
constexpr uint32_t kState = w_flow_state - w_flow_flags;
constexpr uint32_t kMode = w_mode_bits - w_flow_flags;

constexpr uint32_t kAttractBit = 7;                 // of the flags word
constexpr uint32_t kShipLostMask = 0x0060;
constexpr uint32_t kFlowSlot = 60, kStageEndSlot = 58, kControllerGroup = 1;
constexpr uint32_t kPlayer1Slot = 2, kPlayer2Slot = 3;
constexpr uint32_t kStartScreen = 0x00000004;       // flags 0, state 4
constexpr uint32_t kDemoOver = 0x00800002;          // attract on, state 2
constexpr uint32_t kTwoCreditStart = 0;             // bit of w_option_flags
constexpr uint32_t kStartButtons = 9;               // bits 0 and 3 of w_sys_switches
constexpr uint32_t kNoContinueBit = 7;              // of the low byte of w_options_b_copy
constexpr uint32_t kNoContinueOption = w_options_b_copy + 1;
constexpr uint32_t kFlowWord12 = w_task_records + 64 * kFlowSlot + 12;

// The tally words that the start screen and the demo end clear: chain points of both
// players, and the timer words +8..+14 of both tally blocks.
constexpr uint32_t kChainPoints1 = w_tally1 + 26, kChainPoints2 = w_tally2 + 26;
constexpr uint32_t kTallyWords[8] = {w_tally1 + 8,  w_tally1 + 10, w_tally1 + 12, w_tally1 + 14,
                                     w_tally2 + 8,  w_tally2 + 10, w_tally2 + 12, w_tally2 + 14};

// The ten clears with D0 = 0: two longs, eight words.
inline void tally_clears() {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(kChainPoints1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(kChainPoints2, CPU.d[0]);
    for (uint32_t a : kTallyWords) { RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(a, CPU.d[0]); }
}
// ORI.W #imm,4(A5)
inline void ori_mode(uint32_t imm) {
    RC_CYC(vxm_t_addi(EA_D16, 2)); ori_w_m(CPU.a[5] + kMode, imm);
}

}  // namespace

// The update from `entry`: its own entry 0x00211E, or the credit check at 0x002050.
static void game_state_body(RC_TAIL_SCOPE, uint32_t entry) {
    if (entry != 0x002050) goto L_0x00211E;

    // Attract credit check: enough credits, and either new ones or a start button held.
    // Reached from the update by its branch back at 0x002152, which enters the listed
    // entry (the entry's own call is already seen as one).
    RC_LABEL(0x002050);
    if (entry != 0x002050) RC_ENTERS(0x002050);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                         // 002050 MOVE.W (w_credits).L,D1
    move_w(1, RW(w_credits));
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                         // 002056 BTST #0,(w_option_flags).L
    btst_b(RB(w_option_flags), kTwoCreditStart);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00205E, 0x00206A);               // 00205E BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 2);                // 002060 CMPI.W #2,D1
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x002064, 0x002156);              // 002064 BCS.W
    RC_BRA_FWD(0x002068, 0x002070);                                // 002068 BRA.S
    RC_LABEL(0x00206A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);                  // 00206A TST.W D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00206C, 0x002156);              // 00206C BEQ.W
    RC_LABEL(0x002070);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2));                                 // 002070 CMP.W (w_credits_seen).L,D1
    cmp_w(CPU.d[1], RW(w_credits_seen));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002076, 0x002084);               // 002076 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(2, kStartButtons);                  // 002078 MOVEQ #9,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                           // 00207A AND.W (w_sys_switches).L,D2
    and_w(2, RW(w_sys_switches));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x002080, 0x002156);              // 002080 BEQ.W

    // The start screen: one frame ends in here, and the update ends with the default
    // palette's load.
    RC_LABEL(0x002084);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2));                         // 002084 MOVE.W D1,(w_credits_seen).L
    move_w_m(w_credits_seen, CPU.d[1]);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_pending1);            // 00208A CLR.L (w_pending1).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kState));  // 002090 MOVE.W 2(A5),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 5);             // 002094 CMPI.W #5,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x002098, 0x0020A6);               // 002098 BCS.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 11);            // 00209A CMPI.W #11,D0
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00209E, 0x0020A6);               // 00209E BHI.S
    RC_JSR_L(0x0020A6, rc_tasks_stop_and_clear);                   // 0020A0 JSR rc_tasks_stop_and_clear
    RC_LABEL(0x0020A6);
    RC_JSR_L(0x0020AC, rc_screen_clear);                           // 0020A6 JSR rc_screen_clear
    RC_JSR_L(0x0020B2, rc_frame_sync);                             // 0020AC JSR rc_frame_sync
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                              // 0020B2 MOVEQ #0,D0
    tally_clears();                                                // 20B4-20EA MOVE.L/MOVE.W D0,...
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_fade, CPU.d[0]);  // 0020F0 MOVE.W D0,(w_fade).L
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[5], kStartScreen);  // 0020F6 MOVE.L #4,(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                      // 0020FC MOVEQ #60,D0
    RC_JSR_L(0x002104, rc_task_kill);                              // 0020FE JSR rc_task_kill
    RC_JSR_L(0x00210A, rc_task_start_noargs);                      // 002104 JSR rc_task_start_noargs
    RC_JMP_TAIL(rc_palette_load_default);                          // 00210A JMP rc_palette_load_default

    RC_LABEL(0x00211E);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_flow_flags);              // 00211E LEA (w_flow_flags).L,A5
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_credits_redraw));    // 002124 TST.W (w_credits_redraw).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00212A, 0x00214C);               // 00212A BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kState));  // 00212C MOVE.W 2(A5),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 5);             // 002130 CMPI.W #5,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002134, 0x002146);               // 002134 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 8);             // 002136 CMPI.W #8,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00213A, 0x002146);               // 00213A BEQ.S
    RC_JSR_L(0x002142, rc_credits_count_draw);                     // 00213C JSR rc_credits_count_draw
    RC_BRA_FWD(0x002142, 0x00214C);                                // 002142 BRA.W
    RC_LABEL(0x002146);
    RC_JSR_L(0x00214C, rc_credits_count_draw_alt);                 // 002146 JSR rc_credits_count_draw_alt
    RC_LABEL(0x00214C);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                          // 00214C MOVE.W (A5),D0
    move_w(0, RW(CPU.a[5]));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], kAttractBit);   // 00214E BTST #7,D0
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x002152, 0x002050);             // 002152 BNE.W: attract mode

    // The attract restart beats everything below.
    RC_LABEL(0x002156);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + (kMode + 1), 3);  // 002156 BCLR #3,5(A5)
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x00215C, 0x002036, rc_attract_flow_restart);  // 00215C BNE.W into the restart

    // No ship lost: only the stage-end task after a defeat, tried every pass.
    RC_CYC(VXM_T_MOVEQ); moveq(0, kShipLostMask);                  // 002160 MOVEQ #$60,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                            // 002162 AND.W (A5),D0
    and_w(0, RW(CPU.a[5]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002164, 0x002176);               // 002164 BNE.S
    RC_CYC(vxm_t_btst_mem(0 ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + 0), 0);  // 002166 BTST #0,(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00216A, 0x002174);               // 00216A BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kStageEndSlot);                  // 00216C MOVEQ #58,D0
    RC_JMP_TAIL(rc_task_start_noargs);                             // 00216E JMP rc_task_start_noargs
    RC_LABEL(0x002174);
    RC_RTS();                                                      // 002174 RTS

    // In attract mode the lost-ship bits end the demo: to the ranking screen.
    RC_LABEL(0x002176);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 1));         // 002176 TST.B 1(A5)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00217A, 0x0021DA);               // 00217A BPL.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);      // 00217C CLR.W (w_status_display).L
    RC_JSR_L(0x002188, rc_tasks_stop_and_clear);                   // 002182 JSR rc_tasks_stop_and_clear
    RC_JSR_L(0x00218E, rc_sound_stop_all);                         // 002188 JSR rc_sound_stop_all
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[5], kDemoOver);  // 00218E MOVE.L #$00800002,(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                              // 002194 MOVEQ #0,D0
    tally_clears();                                                // 2196-21CC MOVE.L/MOVE.W D0,...
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_tally_lead, CPU.d[0]);  // 0021D2 MOVE.W D0,(w_tally_lead).L
    RC_RTS();                                                      // 0021D8 RTS

    // Player 1 lost a ship: a new one, or the player is out.
    RC_LABEL(0x0021DA);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 1, 5);  // 0021DA BCLR #5,1(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0021E0, 0x002262);               // 0021E0 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_lives));          // 0021E2 TST.W (w_p1_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0021E8, 0x0021FC);               // 0021E8 BEQ.S
    RC_JSR_L(0x0021F0, rc_player_icons_draw);                      // 0021EA JSR rc_player_icons_draw
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPlayer1Slot);                   // 0021F0 MOVEQ #2,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 0021F2 MOVEQ #0,D1
    RC_JSR_L(0x0021FA, rc_task_start);                             // 0021F4 JSR rc_task_start
    RC_BRA_FWD(0x0021FA, 0x002262);                                // 0021FA BRA.S
    RC_LABEL(0x0021FC);
    RC_JSR_L(0x002202, rc_hud_area_clear_p1);                      // 0021FC JSR rc_hud_area_clear_p1
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_keep_pointers);    // 002202 CLR.W (w_p1_keep_pointers).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p1_drop_override, 1);  // 002208 MOVE.W #1,(w_p1_drop_override).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_drop_count);       // 002210 CLR.W (w_p1_drop_count).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0100);       // 002216 MOVE.W #$0100,D0
    RC_JSR_L(0x002220, rc_player1_rank_insert);                    // 00221A JSR rc_player1_rank_insert
    RC_CYC(vxm_t_btst_mem((kMode + 1) ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + (kMode + 1)), 6);  // 002220 BTST #6,5(A5): 0x0040
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x002226, 0x0022E2);              // 002226 BNE.W: game over
    RC_CYC(vxm_t_btst_mem(kMode ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + kMode), 1);  // 00222A BTST #1,4(A5): 0x0200
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x002230, 0x0022E2);              // 002230 BNE.W
    RC_CYC(vxm_t_btst_mem((kMode + 1) ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + (kMode + 1)), 5);  // 002234 BTST #5,5(A5): 0x0020
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00223A, 0x0022E2);              // 00223A BNE.W
    ori_mode(0x0110);                                              // 00223E ORI.W #$0110,4(A5)
    RC_CYC(vxm_t_btst_mem(kMode ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + kMode), 3);  // 002244 BTST #3,4(A5): player 2 joining
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00224A, 0x002300);              // 00224A BNE.W: frozen
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 6);  // 00224E MOVE.W #6,2(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                      // 002254 MOVEQ #60,D0
    RC_JSR_L(0x00225C, rc_task_kill);                              // 002256 JSR rc_task_kill
    RC_JSR_L(0x002262, rc_task_start_noargs);                      // 00225C JSR rc_task_start_noargs

    // Player 2 likewise, in the same pass.
    RC_LABEL(0x002262);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 1, 6);  // 002262 BCLR #6,1(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002268, 0x002282);               // 002268 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_lives));          // 00226A TST.W (w_p2_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002270, 0x002284);               // 002270 BEQ.S
    RC_JSR_L(0x002278, rc_player_icons_draw);                      // 002272 JSR rc_player_icons_draw
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPlayer2Slot);                   // 002278 MOVEQ #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                              // 00227A MOVEQ #1,D1
    RC_JSR_L(0x002282, rc_task_start);                             // 00227C JSR rc_task_start
    RC_LABEL(0x002282);
    RC_RTS();                                                      // 002282 RTS
    RC_LABEL(0x002284);
    RC_JSR_L(0x00228A, rc_hud_area_clear_p2);                      // 002284 JSR rc_hud_area_clear_p2
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_keep_pointers);    // 00228A CLR.W (w_p2_keep_pointers).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_p2_drop_override, 1);  // 002290 MOVE.W #1,(w_p2_drop_override).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_drop_count);       // 002298 CLR.W (w_p2_drop_count).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0200);       // 00229E MOVE.W #$0200,D0
    RC_JSR_L(0x0022A8, rc_player2_rank_insert);                    // 0022A2 JSR rc_player2_rank_insert
    RC_CYC(vxm_t_btst_mem((kMode + 1) ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + (kMode + 1)), 6);  // 0022A8 BTST #6,5(A5): 0x0040
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0022AE, 0x0022E2);               // 0022AE BNE.S: game over
    RC_CYC(vxm_t_btst_mem(kMode ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + kMode), 0);  // 0022B0 BTST #0,4(A5): 0x0100
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0022B6, 0x0022E2);               // 0022B6 BNE.S
    RC_CYC(vxm_t_btst_mem((kMode + 1) ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + (kMode + 1)), 4);  // 0022B8 BTST #4,5(A5): 0x0010
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0022BE, 0x0022E2);               // 0022BE BNE.S
    ori_mode(0x0220);                                              // 0022C0 ORI.W #$0220,4(A5)
    RC_CYC(vxm_t_btst_mem(kMode ? EA_D16 : EA_IND, true)); btst_b(RB(CPU.a[5] + kMode), 2);  // 0022C6 BTST #2,4(A5): player 1 joining
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0022CC, 0x002300);               // 0022CC BNE.S: frozen
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 7);  // 0022CE MOVE.W #7,2(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                      // 0022D4 MOVEQ #60,D0
    RC_JSR_L(0x0022DC, rc_task_kill);                              // 0022D6 JSR rc_task_kill
    RC_JMP_TAIL(rc_task_start_noargs);                             // 0022DC JMP rc_task_start_noargs

    // Game over: D0.w = 0x0100 or 0x0200, the player who went out last. The whole flags
    // word is written.
    RC_LABEL(0x0022E2);
    RC_CYC(vxm_t_addi(EA_DN, 2));                                  // 0022E2 ORI.W #$00B0,D0
    ori_w(0, 0x00B0);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                           // 0022E6 OR.W D0,4(A5)
    or_w_m(CPU.a[5] + kMode, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                              // 0022EA MOVEQ #0,D1
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                         // 0022EC BTST #7,(w_options_b_copy+1).L
    btst_b(RB(kNoContinueOption), kNoContinueBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0022F4, 0x0022F8);               // 0022F4 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(1, 2);                              // 0022F6 MOVEQ #2,D1: no continue
    RC_LABEL(0x0022F8);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                          // 0022F8 MOVE.W D1,(A5)
    move_w_m(CPU.a[5], CPU.d[1]);
    RC_JSR_L(0x002300, rc_text_clear_c32_33_r0_29);                // 0022FA JSR rc_text_clear_c32_33_r0_29

    // Frozen into flow state 8; the new flow task keeps the old one's word +12.
    RC_LABEL(0x002300);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_motion_freeze, 1);  // 002300 MOVE.W #1,(w_motion_freeze).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kControllerGroup);               // 002308 MOVEQ #1,D0
    RC_JSR_L(0x002310, rc_task_group_suspend);                     // 00230A JSR rc_task_group_suspend
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 8);  // 002310 MOVE.W #8,2(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_PREDEC, 2));                     // 002316 MOVE.W (w_task_records+$F0E).L,-(A7)
    { const uint32_t v = RW(kFlowWord12); move_w_m(rc_predec(7, 2), v); }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFlowSlot);                      // 00231C MOVEQ #60,D0
    RC_JSR_L(0x002324, rc_task_kill);                              // 00231E JSR rc_task_kill
    RC_JSR_L(0x00232A, rc_task_start_noargs);                      // 002324 JSR rc_task_start_noargs
    RC_CYC(vxm_t_move(EA_POSTINC, EA_ABSL, 2));                    // 00232A MOVE.W (A7)+,(w_task_records+$F0E).L
    { const uint32_t v = RW(CPU.a[7]); CPU.a[7] += 2; move_w_m(kFlowWord12, v); }
    RC_RTS();                                                      // 002330 RTS
}

// Entered only through the dispatcher; the update reaches this code by its branch.
RC_ROUTINE(0x002050, rc_attract_credit_check) { RC_TAIL_CALL(game_state_body, 0x002050); }

RC_ROUTINE(0x00211E, rc_game_state_update) { RC_TAIL_CALL(game_state_body, 0x00211E); }
