// The handler of task slot 58, the stage-end sequence, one frame's worth per pass: it
// marks the stage end and waits for the clear object, clears the play screen and builds
// the stage-end picture, slides the two player panels in, tallies and transfers each
// player's bonus items, waits for the status display's own count, gives the stage-clear
// bonus (and, on the last stage of the second loop, points for the ships left), fades
// out and then clears the play areas and starts the next stage or ends the loop.
//
// The routine has three further entries that other code jumps to, instruction starts
// inside it (the player-1 award of the item transfer, the player-2 transfer of the whole
// value, and the next-stage start from the default palette on); all of them run the one
// body below from their instruction. The ROM tables inside it (from 0x14B8) and the
// drawing routines it ends in (0x1516, 0x16E6) follow it.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// The slot-58 record as this task uses it.
constexpr uint32_t kPhase = 2;          // byte: 0 first run done, 1 tally computed, 2 set-up done,
                                        // 3 transfer done, 5 bonus phase
constexpr uint32_t kDelay = 4;          // word: set-up delay
constexpr uint32_t kSlideStep = 6;      // word: byte offset into the slide-in table, 0xFFFF done
constexpr uint32_t kP1X = 8, kP1Y = 10, kP2X = 12, kP2Y = 14;   // panel origins, 1/64 pixel
constexpr uint32_t kP1CountB = 24;      // words, player 1: count B (BCD), 5 x count B,
constexpr uint32_t kP1ValueB = 26;      //   count A (BCD), count A, value still to transfer
constexpr uint32_t kP1CountA = 28;
constexpr uint32_t kP1ValueA = 30;
constexpr uint32_t kP1Total = 32;
constexpr uint32_t kP2CountB = 34;      // the same five for player 2
constexpr uint32_t kP2ValueB = 36;
constexpr uint32_t kP2CountA = 38;
constexpr uint32_t kP2ValueA = 40;
constexpr uint32_t kP2Total = 42;
constexpr uint32_t kTallyTime = 44;     // word: passes the tally panel is shown before the transfer
constexpr uint32_t kBonusStep = 46;     // word: byte offset into the bonus slide table, 0xFFFF none
constexpr uint32_t kAwardWait = 48;     // word: passes to the next award
constexpr uint32_t kBonusPlayers = 50;  // word: 0x10 player 1, 0x08 player 2
constexpr uint32_t kEndWait = 52;       // byte: passes before the fade-out
constexpr uint32_t kShipWait = 53;      // byte: passes to the next ship conversion
constexpr uint32_t kAwardsLeft = 54;    // word: stage-clear awards still to give
constexpr uint32_t kAnimLong = 56;      // long from the ROM table; its low word is kPanelAnim
constexpr uint32_t kPanelAnim = 58;     // word
constexpr uint32_t kEndCount = 60;      // word: end countdown
constexpr uint32_t kTallyCode = 62;     // word

// PlayerRecord word +48, cleared at the set-up.
constexpr uint32_t kPlayerWord48 = 48;

// Board addresses: the players' areas of the text layer (two columns of ten cells each)
// and the first cell of the picture in layer 0.
constexpr uint32_t TEXT_P1_AREA = 0x704084;
constexpr uint32_t TEXT_P2_AREA = 0x705284;
constexpr uint32_t STAGE_END_PICTURE = 0x50004C;

inline uint32_t fld(uint32_t off) { return CPU.a[5] + off; }

// The indexed operands all use A0 as the base: (d8,A0,Dn.W).
inline uint32_t idx(uint32_t disp, int r) { return CPU.a[0] + disp + rc_sx_w(CPU.d[r]); }

}  // namespace

// The whole routine, entered at `entry`: its own address, its task-table entry or one of
// the three instruction starts inside it. No registers are saved.
void vxm_task_body_stage_end(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x001028: goto L_0x001028;
        case 0x001040: goto L_0x001040;
        case 0x001440: goto L_0x001440;
        default: break;
    }
    RC_CYC(vxm_task_jump_cycles(entry));

    // First run: mark the stage end, start its sound and the clear object, clear the tallies
    // and the text areas of absent players.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 0);  // 000CA2 BTST #0,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000CA8, 0x000D44);           // 000CA8 BNE.W
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 0);  // 000CAC BSET #0,2(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_flow_flags, 1);  // 000CB2 BSET #1,(w_flow_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_view_y, 0);  // 000CBA MOVE.W #0,(w_view_y).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_view_y_delta, 0);  // 000CC2 MOVE.W #0,(w_view_y_delta).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xE4);      // 000CCA MOVE.W #$E4,D0
    RC_JSR_L(0x000CD4, rc_sound_script_start);                  // 000CCE JSR ($06D8BE).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain, 0x8000);  // 000CD4 MOVE.W #$8000,(w_curtain).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 000CDC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000CE2, 0x000D02);            // 000CE2 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 000CE4 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000CEC, 0x000D02);            // 000CEC BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_extend_threshold1, 0x0000FFFF);  // 000CEE MOVE.L #$0000FFFF,(w_extend_threshold1).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_extend_threshold2, 0x0000FFFF);  // 000CF8 MOVE.L #$0000FFFF,(w_extend_threshold2).L
    RC_LABEL(0x000D02);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_tally_lead);           // 000D02 LEA (w_tally_lead).L,A0
    RC_LABEL(0x000D08);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));  // 000D08 CLR.W (A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_hit_timer);      // 000D0A CMPA.L #w_hit_timer,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D10, 0x000D08);           // 000D10 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 000D12 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D18, 0x000D2A);            // 000D18 BMI.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_P1_AREA);           // 000D1A LEA (TEXT_P1_AREA).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                           // 000D20 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 9);                           // 000D22 MOVEQ #9,D3
    RC_JSR_L(0x000D2A, rc_tile_block_clear_256);                // 000D24 JSR ($05750A).L
    RC_LABEL(0x000D2A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 000D2A TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D30, 0x000D42);            // 000D30 BMI.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_P2_AREA);           // 000D32 LEA (TEXT_P2_AREA).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                           // 000D38 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 9);                           // 000D3A MOVEQ #9,D3
    RC_JMP_TAIL(rc_tile_block_clear_256);                       // 000D3C JMP ($05750A).L
    RC_LABEL(0x000D42);
    RC_RTS();                                                   // 000D42 RTS

    // End countdown: the stage is finished on the pass that brings it to 0; the pass before
    // draws nothing.
    RC_LABEL(0x000D44);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kEndCount)));    // 000D44 TST.W 60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D48, 0x000D60);            // 000D48 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kEndCount), 1);  // 000D4A SUBQ.W #1,60(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000D4E, 0x0013C2);           // 000D4E BEQ.W
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kEndCount)), 1);  // 000D52 CMPI.W #1,60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D58, 0x000D5E);            // 000D58 BEQ.S
    RC_BRA_FWD(0x000D5A, 0x001346);                             // 000D5A BRA.W
    RC_LABEL(0x000D5E);
    RC_RTS();                                                   // 000D5E RTS

    // Set-up, once the clear object's timer has run out: clear the layers, stop the play
    // tasks, load the screen's palettes and fade in.
    RC_LABEL(0x000D60);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 2);  // 000D60 BTST #2,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000D66, 0x000E2E);            // 000D66 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_curtain_count));  // 000D68 TST.W (w_curtain_count).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D6E, 0x000D5E);           // 000D6E BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 2);  // 000D70 BSET #2,2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kDelay), 0x20);  // 000D76 MOVE.W #$20,4(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 000D7C MOVEQ #0,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 000D7E TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D84, 0x000D92);            // 000D84 BPL.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_player1 + kPlayerWord48, CPU.d[0]);  // 000D86 MOVE.W D0,(w_player1 + kPlayerWord48).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player1 + PlayerRecord::overlay48, CPU.d[0]);  // 000D8C MOVE.B D0,(w_player1 + PlayerRecord::overlay48).L
    RC_LABEL(0x000D92);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 000D92 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D98, 0x000DA6);            // 000D98 BPL.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_player2 + kPlayerWord48, CPU.d[0]);  // 000D9A MOVE.W D0,(w_player2 + kPlayerWord48).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player2 + PlayerRecord::overlay48, CPU.d[0]);  // 000DA0 MOVE.B D0,(w_player2 + PlayerRecord::overlay48).L
    RC_LABEL(0x000DA6);
    RC_JSR_L(0x000DAC, rc_layer0_clear);                        // 000DA6 JSR ($05755E).L
    RC_JSR_L(0x000DB2, rc_layer1_clear);                        // 000DAC JSR ($057574).L
    RC_JSR_L(0x000DB8, rc_scroll_vars_clear);                   // 000DB2 JSR ($05759C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                           // 000DB8 MOVEQ #1,D0
    RC_JSR_L(0x000DC0, rc_task_kill);                           // 000DBA JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                           // 000DC0 MOVEQ #4,D0
    RC_JSR_L(0x000DC8, rc_task_kill);                           // 000DC2 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                           // 000DC8 MOVEQ #5,D0
    RC_JSR_L(0x000DD0, rc_task_kill);                           // 000DCA JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                           // 000DD0 MOVEQ #6,D0
    RC_JSR_L(0x000DD8, rc_task_kill);                           // 000DD2 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                           // 000DD8 MOVEQ #7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 47);                          // 000DDA MOVEQ #47,D2
    RC_LABEL(0x000DDC);
    RC_JSR_L(0x000DE2, rc_task_kill);                           // 000DDC JSR ($05821C).L
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                 // 000DE2 ADDQ.W #1,D0
    RC_DBRA(2, 0x000DE4, 0x000DDC);                             // 000DE4 DBF D2
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES);     // 000DE8 LEA (STAGE_END_PALETTES).W,A0
    RC_JSR_L(0x000DF2, rc_palette_load);                        // 000DEC JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 8);  // 000DF2 LEA (STAGE_END_PALETTES + 8).W,A0
    RC_JSR_L(0x000DFC, rc_palette_load);                        // 000DF6 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 16);  // 000DFC LEA (STAGE_END_PALETTES + 16).W,A0
    RC_JSR_L(0x000E06, rc_palette_load);                        // 000E00 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 24);  // 000E06 LEA (STAGE_END_PALETTES + 24).W,A0
    RC_JSR_L(0x000E10, rc_palette_load);                        // 000E0A JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 32);  // 000E10 LEA (STAGE_END_PALETTES + 32).W,A0
    RC_JSR_L(0x000E1A, rc_palette_load);                        // 000E14 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 40);  // 000E1A LEA (STAGE_END_PALETTES + 40).W,A0
    RC_JSR_L(0x000E24, rc_palette_load);                        // 000E1E JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_IN);      // 000E24 LEA (STAGE_END_FADE_IN).W,A0
    RC_JMP_TAIL(rc_fade_start_08);                              // 000E28 JMP ($048F58).L

    // Set-up delay, ending in the panel start: the record from its template, the picture in
    // layer 0 and the second fade.
    RC_LABEL(0x000E2E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kDelay)));       // 000E2E TST.W 4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E32, 0x000E8E);            // 000E32 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kDelay), 1);    // 000E34 SUBQ.W #1,4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E38, 0x000E3C);            // 000E38 BEQ.S
    RC_RTS();                                                   // 000E3A RTS
    RC_LABEL(0x000E3C);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain_hide, 1);  // 000E3C MOVE.W #1,(w_curtain_hide).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_TEMPLATE);     // 000E44 LEA (STAGE_END_TEMPLATE).W,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kSlideStep);   // 000E48 LEA 6(A5),A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E4C MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E4E MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E50 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E52 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E54 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E56 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E58 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E5A MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E5C MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 000E5E MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kPanelAnim), 0x000A0000);  // 000E60 MOVE.L #$000A0000,58(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyCode), 0xC729);  // 000E68 MOVE.W #$C729,62(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_END_PICTURE);      // 000E6E LEA (STAGE_END_PICTURE).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0C003040);  // 000E74 MOVE.L #$0C003040,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x13);                        // 000E7A MOVEQ #$13,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0x0E);                        // 000E7C MOVEQ #$0E,D3
    RC_JSR_L(0x000E84, rc_tile_block_seq_128w);                 // 000E7E JSR ($057418).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_PANELS);  // 000E84 LEA (STAGE_END_FADE_PANELS).W,A0
    RC_JMP_TAIL(rc_fade_start_10);                              // 000E88 JMP ($048FCE).L

    // Slide-in: both panels move by the table's steps, in mirrored directions; three entries
    // of the table carry palette events.
    RC_LABEL(0x000E8E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kSlideStep)));   // 000E8E TST.W 6(A5)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x000E92, 0x000EFA);           // 000E92 BMI.W
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                           // 000E96 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kSlideStep)));  // 000E98 MOVE.W 6(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_SLIDE_IN);     // 000E9C LEA (STAGE_END_SLIDE_IN).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(idx(0, 1)));  // 000EA0 MOVE.L 0(A0,D1.W),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1Y), CPU.d[0]);  // 000EA4 ADD.W D0,10(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2Y), CPU.d[0]);  // 000EA8 SUB.W D0,14(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                // 000EAC SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1X), CPU.d[0]);  // 000EAE ADD.W D0,8(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2X), CPU.d[0]);  // 000EB2 SUB.W D0,12(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kSlideStep), 4);  // 000EB6 ADDQ.W #4,6(A5)
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[0] + rc_sx_w(CPU.d[1]));  // 000EBA LEA 0(A0,D1.W),A0
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x84);  // 000EBE CMPA.W #STAGE_END_SLIDE_IN + 0x84,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EC2, 0x000ED0);            // 000EC2 BNE.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FILL);         // 000EC4 LEA (STAGE_END_FILL).W,A0
    RC_JSR_L(0x000ECE, rc_palette_fill);                        // 000EC8 JSR ($04906A).L
    RC_BRA_FWD(0x000ECE, 0x000EF6);                             // 000ECE BRA.S
    RC_LABEL(0x000ED0);
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x8C);  // 000ED0 CMPA.W #STAGE_END_SLIDE_IN + 0x8C,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000ED4, 0x000EE2);            // 000ED4 BNE.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_LOAD);         // 000ED6 LEA (STAGE_END_LOAD).W,A0
    RC_JSR_L(0x000EE0, rc_palette_load);                        // 000EDA JSR ($049034).L
    RC_BRA_FWD(0x000EE0, 0x000EF6);                             // 000EE0 BRA.S
    RC_LABEL(0x000EE2);
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x98);  // 000EE2 CMPA.W #STAGE_END_SLIDE_IN + 0x98,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EE6, 0x000EF6);            // 000EE6 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 3);  // 000EE8 BSET #3,(w_event_flags2).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kSlideStep), 0xFFFF);  // 000EF0 MOVE.W #$FFFF,6(A5)
    RC_LABEL(0x000EF6);
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_player_sprites);   // 000EF6 JMP ($1516).W

    // Item tally: on its first pass each present player's counts and their values; the tally
    // panel is shown, then the values are moved into the scores.
    RC_LABEL(0x000EFA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 5);  // 000EFA BTST #5,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F00, 0x00111C);           // 000F00 BNE.W
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 1);  // 000F04 BSET #1,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F0A, 0x000FB8);           // 000F0A BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyTime), 0x30);  // 000F0E MOVE.W #$30,44(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                           // 000F14 MOVEQ #0,D7
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 000F16 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F1C, 0x000F62);            // 000F1C BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_p1_items_a));  // 000F1E MOVE.L (w_p1_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F24, 0x000F62);            // 000F24 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 000F26 MOVEQ #1,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 000F28 MOVE.W D0,D5
    RC_JSR_L(0x000F30, rc_bin_to_bcd);                          // 000F2A JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1CountB), CPU.d[2]);  // 000F30 MOVE.W D2,24(A5)
    // The conversion leaves D0.w at 0: count B is taken again from D5, so that the value is 5
    // x count B and every total a multiple of the transfer's five units.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);   // 000F34 MOVE.W D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 000F36 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 000F38 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);      // 000F3A ADD.W D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1ValueB), CPU.d[0]);  // 000F3C MOVE.W D0,26(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_p1_items_a));  // 000F40 MOVE.W (w_p1_items_a).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 000F46 MOVE.W D0,D5
    RC_JSR_L(0x000F4E, rc_bin_to_bcd);                          // 000F48 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1CountA), CPU.d[2]);  // 000F4E MOVE.W D2,28(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1ValueA), CPU.d[5]);  // 000F52 MOVE.W D5,30(A5)
    RC_CYC(vxm_t_mulu(10, EA_IMM)); mulu(5, 10);                // 000F56 MULU #10,D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(fld(kP1ValueB)));  // 000F5A ADD.W 26(A5),D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1Total), CPU.d[5]);  // 000F5E MOVE.W D5,32(A5)
    RC_LABEL(0x000F62);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 000F62 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F68, 0x000FAE);            // 000F68 BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_p2_items_a));  // 000F6A MOVE.L (w_p2_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F70, 0x000FAE);            // 000F70 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 000F72 MOVEQ #1,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 000F74 MOVE.W D0,D5
    RC_JSR_L(0x000F7C, rc_bin_to_bcd);                          // 000F76 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2CountB), CPU.d[2]);  // 000F7C MOVE.W D2,34(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);   // 000F80 MOVE.W D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 000F82 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 000F84 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);      // 000F86 ADD.W D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2ValueB), CPU.d[0]);  // 000F88 MOVE.W D0,36(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_p2_items_a));  // 000F8C MOVE.W (w_p2_items_a).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 000F92 MOVE.W D0,D5
    RC_JSR_L(0x000F9A, rc_bin_to_bcd);                          // 000F94 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2CountA), CPU.d[2]);  // 000F9A MOVE.W D2,38(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2ValueA), CPU.d[5]);  // 000F9E MOVE.W D5,40(A5)
    RC_CYC(vxm_t_mulu(10, EA_IMM)); mulu(5, 10);                // 000FA2 MULU #10,D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(fld(kP2ValueB)));  // 000FA6 ADD.W 36(A5),D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2Total), CPU.d[5]);  // 000FAA MOVE.W D5,42(A5)
    RC_LABEL(0x000FAE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);               // 000FAE TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FB0, 0x000FB8);            // 000FB0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyTime), 4);  // 000FB2 MOVE.W #4,44(A5)
    RC_LABEL(0x000FB8);
    RC_JSR_W(0x000FBC, rc_stage_end_player_sprites);            // 000FB8 JSR ($1516).W
    RC_JSR_W(0x000FC0, rc_stage_end_panel_draw);                // 000FBC JSR ($16E6).W
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kTallyTime)));   // 000FC0 TST.W 44(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FC4, 0x000FD6);            // 000FC4 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kTallyTime), 1);  // 000FC6 SUBQ.W #1,44(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FCA, 0x000FD4);            // 000FCA BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 2);  // 000FCC BSET #2,(w_event_flags2).L
    RC_LABEL(0x000FD4);
    RC_RTS();                                                   // 000FD4 RTS
    RC_LABEL(0x000FD6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 3);  // 000FD6 BTST #3,2(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FDC, 0x000FEC);            // 000FDC BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 1);  // 000FDE BTST #1,(w_event_flags2).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000FE6, 0x00107A);           // 000FE6 BNE.W
    RC_RTS();                                                   // 000FEA RTS

    // Item transfer: five units a pass, or the whole rest at once while a button is held.
    RC_LABEL(0x000FEC);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                           // 000FEC MOVEQ #0,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kP1Total)));     // 000FEE TST.W 32(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FF2, 0x00102E);            // 000FF2 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_raw_controls));  // 000FF4 MOVE.W (w_raw_controls).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7000);            // 000FFA ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FFE, 0x001014);            // 000FFE BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kP1Total)));  // 001000 MOVE.W 32(A5),D0
    RC_JSR_L(0x00100A, rc_bin_to_bcd);                          // 001004 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);   // 00100A MOVE.L D2,D0
    RC_CYC(vxm_t_shift(4, (int)4)); lsl_l(0, 4);                // 00100C LSL.L #4,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kP1Total));       // 00100E CLR.W 32(A5)
    RC_BRA_FWD(0x001012, 0x001024);                             // 001012 BRA.S
    RC_LABEL(0x001014);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kP1Total), 5);  // 001014 SUBQ.W #5,32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x58);      // 001018 MOVE.W #$58,D0
    RC_JSR_L(0x001022, rc_sound_play);                          // 00101C JSR ($06D7C8).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x50);                        // 001022 MOVEQ #$50,D0
    RC_LABEL(0x001024);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 001024 MOVEQ #1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x10);                        // 001026 MOVEQ #$10,D1
    RC_ENTERS(0x001028);                                        // runs on into the entry
    RC_LABEL(0x001028);
    RC_JSR_L(0x00102E, rc_score_award);                         // 001028 JSR ($044094).L
    RC_LABEL(0x00102E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kP2Total)));     // 00102E TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001032, 0x00106E);            // 001032 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_raw_controls + 2));  // 001034 MOVE.W (w_raw_controls + 2).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7000);            // 00103A ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00103E, 0x001054);            // 00103E BEQ.S
    RC_ENTERS(0x001040);                                        // runs on into the entry
    RC_LABEL(0x001040);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kP2Total)));  // 001040 MOVE.W 42(A5),D0
    RC_JSR_L(0x00104A, rc_bin_to_bcd);                          // 001044 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);   // 00104A MOVE.L D2,D0
    RC_CYC(vxm_t_shift(4, (int)4)); lsl_l(0, 4);                // 00104C LSL.L #4,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kP2Total));       // 00104E CLR.W 42(A5)
    RC_BRA_FWD(0x001052, 0x001064);                             // 001052 BRA.S
    RC_LABEL(0x001054);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kP2Total), 5);  // 001054 SUBQ.W #5,42(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x58);      // 001058 MOVE.W #$58,D0
    RC_JSR_L(0x001062, rc_sound_play);                          // 00105C JSR ($06D7C8).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x50);                        // 001062 MOVEQ #$50,D0
    RC_LABEL(0x001064);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 001064 MOVEQ #1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);                           // 001066 MOVEQ #8,D1
    RC_JSR_L(0x00106E, rc_score_award);                         // 001068 JSR ($044094).L
    RC_LABEL(0x00106E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);               // 00106E TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001070, 0x001078);            // 001070 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 3);  // 001072 BSET #3,2(A5)
    RC_LABEL(0x001078);
    RC_RTS();                                                   // 001078 RTS

    // Entering the bonus phase: who gets the stage-clear bonus, and how many awards by the
    // loop index; without a bonus player the short end wait.
    RC_LABEL(0x00107A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 5);  // 00107A BSET #5,2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFFFF);    // 001080 MOVE.W #$FFFF,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kBonusPlayers));  // 001084 CLR.W 50(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 001088 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00108E, 0x0010A0);            // 00108E BPL.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_bonus_block));  // 001090 TST.W (w_p1_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001096, 0x0010A0);            // 001096 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 001098 MOVEQ #0,D0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(fld(kBonusPlayers), 0x10);  // 00109A ADDI.W #$10,50(A5)
    RC_LABEL(0x0010A0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0010A0 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0010A6, 0x0010B8);            // 0010A6 BPL.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_bonus_block));  // 0010A8 TST.W (w_p2_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010AE, 0x0010B8);            // 0010AE BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 0010B0 MOVEQ #0,D0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(fld(kBonusPlayers), 0x8);  // 0010B2 ADDI.W #$8,50(A5)
    RC_LABEL(0x0010B8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kBonusStep), CPU.d[0]);  // 0010B8 MOVE.W D0,46(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010BC, 0x0010F2);            // 0010BC BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusPlayers)));  // 0010BE MOVE.W 50(A5),D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));  // 0010C2 MOVE.W (w_stage).L,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 0010C8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0010CE, 0x0010D8);            // 0010CE BEQ.S
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_bullet_set));  // 0010D0 ADD.W (w_bullet_set).L,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 5);                 // 0010D6 ADDQ.W #5,D0
    RC_LABEL(0x0010D8);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);      // 0010D8 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_COUNTS);  // 0010DA LEA (STAGE_END_BONUS_COUNTS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(fld(kAwardsLeft), RW(idx(0, 0)));  // 0010DE MOVE.W 0(A0,D0.W),54(A5)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);      // 0010E4 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_ANIM_LONGS);   // 0010E6 LEA (STAGE_END_ANIM_LONGS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(fld(kAnimLong), RL(idx(0, 0)));  // 0010EA MOVE.L 0(A0,D0.W),56(A5)
    RC_BRA_FWD(0x0010F0, 0x00111C);                             // 0010F0 BRA.S
    RC_LABEL(0x0010F2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAwardWait), 0);  // 0010F2 MOVE.W #0,48(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 8);         // 0010F8 MOVE.B #8,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 0010FC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001102, 0x001112);            // 001102 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 001104 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00110C, 0x001112);            // 00110C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x58);      // 00110E MOVE.B #$58,D0
    RC_LABEL(0x001112);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(fld(kEndWait), CPU.d[0]);  // 001112 MOVE.B D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x40);  // 001116 MOVE.B #$40,53(A5)

    // Bonus phase: the bonus slide, the awards, the ship conversion and the end wait, the
    // first that applies.
    RC_LABEL(0x00111C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kBonusStep)));   // 00111C TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x001120, 0x001168);            // 001120 BMI.S
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                           // 001122 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusStep)));  // 001124 MOVE.W 46(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_SLIDE);  // 001128 LEA (STAGE_END_BONUS_SLIDE).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(idx(0, 1)));  // 00112C MOVE.L 0(A0,D1.W),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1Y), CPU.d[0]);  // 001130 ADD.W D0,10(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2Y), CPU.d[0]);  // 001134 SUB.W D0,14(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                // 001138 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1X), CPU.d[0]);  // 00113A ADD.W D0,8(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2X), CPU.d[0]);  // 00113E SUB.W D0,12(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kBonusStep), 4);  // 001142 ADDQ.W #4,46(A5)
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[0] + rc_sx_w(CPU.d[1]));  // 001146 LEA 0(A0,D1.W),A0
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_BONUS_SLIDE + 0x18);  // 00114A CMPA.W #STAGE_END_BONUS_SLIDE + 0x18,A0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00114E, 0x0011D8);           // 00114E BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kBonusStep), 0xFFFF0040);  // 001152 MOVE.L #$FFFF0040,46(A5)
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_BONUS);   // 00115A LEA (STAGE_END_FADE_BONUS).W,A0
    RC_JSR_L(0x001164, rc_fade_start_14);                       // 00115E JSR ($049010).L
    RC_BRA_FWD(0x001164, 0x0011D8);                             // 001164 BRA.W
    RC_LABEL(0x001168);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAwardWait)));   // 001168 TST.W 48(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00116C, 0x001294);           // 00116C BEQ.W
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kAwardWait), 1);  // 001170 SUBQ.W #1,48(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x001174, 0x0011D8);           // 001174 BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5C);      // 001178 MOVE.W #$5C,D0
    RC_JSR_L(0x001182, rc_sound_script_start);                  // 00117C JSR ($06D8BE).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_raw_controls));  // 001182 MOVE.W (w_raw_controls).L,D6
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(6, RW(w_raw_controls + 2));  // 001188 OR.W (w_raw_controls + 2).L,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x7000);            // 00118E ANDI.W #$7000,D6
    RC_LABEL(0x001192);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusPlayers)));  // 001192 MOVE.W 50(A5),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);  // 001196 MOVE.L #$00010000,D0
    RC_JSR_L(0x0011A2, rc_score_award);                         // 00119C JSR ($044094).L
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kAwardsLeft), 1);  // 0011A2 SUBQ.W #1,54(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011A6, 0x0011B4);            // 0011A6 BEQ.S
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);               // 0011A8 TST.W D6
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0011AA, 0x001192);           // 0011AA BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAwardWait), 0x10);  // 0011AC MOVE.W #$10,48(A5)
    RC_BRA_FWD(0x0011B2, 0x0011D8);                             // 0011B2 BRA.S
    RC_LABEL(0x0011B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x20);      // 0011B4 MOVE.B #$20,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 0011B8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011BE, 0x0011CE);            // 0011BE BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 0011C0 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0011C8, 0x0011CE);            // 0011C8 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x70);      // 0011CA MOVE.B #$70,D0
    RC_LABEL(0x0011CE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(fld(kEndWait), CPU.d[0]);  // 0011CE MOVE.B D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x40);  // 0011D2 MOVE.B #$40,53(A5)

    // Tail B: the bonus display (the awards still to come), then both panels.
    RC_LABEL(0x0011D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1030);    // 0011D8 MOVE.W #$1030,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xCA63);    // 0011DC MOVE.W #$CA63,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1C00);    // 0011E0 MOVE.W #$1C00,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0E80);    // 0011E4 MOVE.W #$0E80,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0404);    // 0011E8 MOVE.W #$0404,D5
    RC_JSR_L(0x0011F2, rc_sprite_add_regs);                     // 0011EC JSR ($05A7DC).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kBonusPlayers)));  // 0011F2 MOVE.W 50(A5),D0
    RC_CYC(vxm_t_shift(2, (int)1)); lsr_w(0, 1);                // 0011F6 LSR.W #1,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_LABELS);  // 0011F8 LEA (STAGE_END_BONUS_LABELS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(idx(0, 0)));  // 0011FC MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(idx(2, 0)));  // 001200 MOVE.W 2(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2BC0);    // 001204 MOVE.W #$2BC0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1C80);    // 001208 MOVE.W #$1C80,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0302);    // 00120C MOVE.W #$0302,D5
    RC_JSR_L(0x001216, rc_sprite_add_regs);                     // 001210 JSR ($05A7DC).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1030);    // 001216 MOVE.W #$1030,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(fld(kAwardsLeft)));  // 00121A MOVE.W 54(A5),D7
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00121E, 0x00123A);           // 00121E BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F30);    // 001222 MOVE.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3D80);    // 001226 MOVE.W #$3D80,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2BC0);    // 00122A MOVE.W #$2BC0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);    // 00122E MOVE.W #$0101,D5
    RC_JSR_L(0x001238, rc_sprite_add_regs);                     // 001232 JSR ($05A7DC).L
    RC_BRA_FWD(0x001238, 0x00128C);                             // 001238 BRA.S
    RC_LABEL(0x00123A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F59);    // 00123A MOVE.W #$7F59,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3580);    // 00123E MOVE.W #$3580,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2300);    // 001242 MOVE.W #$2300,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);    // 001246 MOVE.W #$0303,D5
    RC_JSR_L(0x001250, rc_sprite_add_regs);                     // 00124A JSR ($05A7DC).L
    RC_JSR_W(0x001254, rc_bin_to_bcd_d7);                       // 001250 JSR ($1F98).W
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[2]);   // 001254 MOVE.W D2,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x000F);            // 001256 ANDI.W #$000F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x7F30);            // 00125A ADDI.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3600);    // 00125E MOVE.W #$3600,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2440);    // 001262 MOVE.W #$2440,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);    // 001266 MOVE.W #$0101,D5
    RC_JSR_L(0x001270, rc_sprite_add_regs);                     // 00126A JSR ($05A7DC).L
    RC_CYC(vxm_t_shift(2, (int)4)); lsr_w(7, 4);                // 001270 LSR.W #4,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001272, 0x00128C);            // 001272 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[7]);   // 001274 MOVE.W D7,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x000F);            // 001276 ANDI.W #$000F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x7F30);            // 00127A ADDI.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3480);    // 00127E MOVE.W #$3480,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x22C0);    // 001282 MOVE.W #$22C0,D4
    RC_JSR_L(0x00128C, rc_sprite_add_regs);                     // 001286 JSR ($05A7DC).L
    RC_LABEL(0x00128C);
    RC_JSR_W(0x001290, rc_stage_end_player_sprites);            // 00128C JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 001290 JMP ($16E6).W

    // Ship conversion on the last stage of the second loop: every ship but the one in play is
    // worth points, unless the player's word says otherwise.
    RC_LABEL(0x001294);
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_p1_lives));       // 001294 TST.L (w_p1_lives).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00129A, 0x00133A);           // 00129A BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 00129E TST.W (w_bullet_set).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0012A4, 0x00133A);           // 0012A4 BEQ.W
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 0012A8 CMPI.W #6,(w_stage).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0012B0, 0x00133A);           // 0012B0 BNE.W
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kShipWait), 1);  // 0012B4 SUBQ.B #1,53(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0012B8, 0x0011D8);          // 0012B8 BNE.W
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 0012BC MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x20);  // 0012BE MOVE.B #$20,53(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 0012C4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012CA, 0x0012F2);            // 0012CA BPL.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p1_continue_code), 0x100);  // 0012CC CMPI.W #$100,(w_p1_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012D4, 0x0012DE);            // 0012D4 BEQ.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_lives);         // 0012D6 CLR.W (w_p1_lives).L
    RC_BRA_FWD(0x0012DC, 0x0012F2);                             // 0012DC BRA.S
    RC_LABEL(0x0012DE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p1_lives, 1);    // 0012DE SUBQ.W #1,(w_p1_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012E4, 0x0012F2);            // 0012E4 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x01000000);  // 0012E6 MOVE.L #$01000000,D0
    RC_JSR_L(0x0012F2, rc_score_add_p1);                        // 0012EC JSR ($0440B6).L
    RC_LABEL(0x0012F2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0012F2 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012F8, 0x001320);            // 0012F8 BPL.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p2_continue_code), 0x100);  // 0012FA CMPI.W #$100,(w_p2_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001302, 0x00130C);            // 001302 BEQ.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_lives);         // 001304 CLR.W (w_p2_lives).L
    RC_BRA_FWD(0x00130A, 0x001320);                             // 00130A BRA.S
    RC_LABEL(0x00130C);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p2_lives, 1);    // 00130C SUBQ.W #1,(w_p2_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001312, 0x001320);            // 001312 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x01000000);  // 001314 MOVE.L #$01000000,D0
    RC_JSR_L(0x001320, rc_score_add_p2);                        // 00131A JSR ($0440C0).L
    RC_LABEL(0x001320);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[0]);               // 001320 TST.L D0
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x001322, 0x0011D8);          // 001322 BEQ.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5C);      // 001326 MOVE.W #$5C,D0
    RC_JSR_L(0x001330, rc_sound_script_start);                  // 00132A JSR ($06D8BE).L
    RC_JSR_L(0x001336, rc_player_icons_draw);                   // 001330 JSR ($057770).L
    RC_BRA_BACK(0x001336, 0x0011D8);                            // 001336 BRA.W

    // End wait, then the fade-out; once it has ended the end countdown is armed.
    RC_LABEL(0x00133A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(fld(kEndWait)));     // 00133A TST.B 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00133E, 0x00138A);            // 00133E BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kEndWait), 1);  // 001340 SUBQ.B #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001344, 0x001356);            // 001344 BEQ.S

    // Tail P: the panels, with the bonus display while a player has the bonus.
    RC_LABEL(0x001346);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kBonusPlayers)));  // 001346 TST.W 50(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x00134A, 0x0011D8);          // 00134A BNE.W
    RC_JSR_W(0x001352, rc_stage_end_player_sprites);            // 00134E JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 001352 JMP ($16E6).W
    RC_LABEL(0x001356);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                           // 001356 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 001358 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00135E, 0x001362);            // 00135E BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                           // 001360 MOVEQ #6,D0
    RC_LABEL(0x001362);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_stage));  // 001362 CMP.W (w_stage).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001368, 0x001372);            // 001368 BNE.S
    RC_JSR_L(0x001370, rc_fade_start_1c);                       // 00136A JSR ($048E48).L
    RC_BRA_BACK(0x001370, 0x001346);                            // 001370 BRA.S
    RC_LABEL(0x001372);
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_OUT);          // 001372 LEA (STAGE_END_OUT).W,A0
    RC_JSR_L(0x00137C, rc_palette_load);                        // 001376 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_END_FADE_OUT);     // 00137C LEA (STAGE_END_FADE_OUT).L,A0
    RC_JSR_L(0x001388, rc_fade_start_1c_b_src);                 // 001382 JSR ($048EEC).L
    RC_BRA_BACK(0x001388, 0x001346);                            // 001388 BRA.S
    RC_LABEL(0x00138A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));           // 00138A TST.W (w_fade).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x001390, 0x001346);           // 001390 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kEndCount), 4);  // 001392 MOVE.W #4,60(A5)
    RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(w_event_flags2);     // 001398 CLR.B (w_event_flags2).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain_hide);     // 00139E CLR.W (w_curtain_hide).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 0013A4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0013AA, 0x0013B2);            // 0013AA BPL.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_bonus_block);   // 0013AC CLR.W (w_p1_bonus_block).L
    RC_LABEL(0x0013B2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0013B2 TST.W (w_player2).L
    RC_BCC_BACK(vxm_cond(CC_PL), 0x0013B8, 0x001346);           // 0013B8 BPL.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_bonus_block);   // 0013BA CLR.W (w_p2_bonus_block).L
    RC_BRA_BACK(0x0013C0, 0x001346);                            // 0013C0 BRA.S

    // Stage finished: the play areas cleared, the next stage or the end of a loop.
    RC_LABEL(0x0013C2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 0013C2 MOVEQ #0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls);          // 0013C4 LEA (w_p1_controls).L,A0
    RC_LABEL(0x0013CA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 0013CA MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_palette_buf);    // 0013CC CMPA.L #w_palette_buf,A0
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0013D2, 0x0013CA);          // 0013D2 BNE.W
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_hit_timer);            // 0013D6 LEA (w_hit_timer).L,A0
    RC_LABEL(0x0013DC);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 0013DC MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_best_chain1);    // 0013DE CMPA.L #w_best_chain1,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013E4, 0x0013DC);           // 0013E4 BNE.S
    // Up to player 2's count A only: the game leaves player 2's count B, which carries
    // into the next stage's tally.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_items_lead);           // 0013E6 LEA (w_items_lead).L,A0
    RC_LABEL(0x0013EC);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 0013EC MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_p2_items_b);     // 0013EE CMPA.L #w_p2_items_b,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013F4, 0x0013EC);           // 0013F4 BNE.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_stage_section, CPU.d[0]);  // 0013F6 MOVE.W D0,(w_stage_section).L
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_stage, 1);       // 0013FC ADDQ.W #1,(w_stage).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));  // 001402 MOVE.W (w_stage).L,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 001408 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00140E, 0x001416);            // 00140E BNE.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 6);                 // 001410 SUBQ.W #6,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001412, 0x001460);            // 001412 BEQ.S
    RC_BRA_FWD(0x001414, 0x001426);                             // 001414 BRA.S
    RC_LABEL(0x001416);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 7);                 // 001416 SUBQ.W #7,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001418, 0x001470);            // 001418 BEQ.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                 // 00141A ADDQ.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00141C, 0x001426);            // 00141C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_last_stage_begun, 1);  // 00141E MOVE.W #1,(w_last_stage_begun).L
    RC_LABEL(0x001426);
    RC_CYC(vxm_t_andi(EA_ABSL, 1)); andi_b_m(w_flow_flags, 0xFC);  // 001426 ANDI.B #$FC,(w_flow_flags).L
    RC_JSR_L(0x001434, rc_layer0_clear);                        // 00142E JSR ($05755E).L
    RC_JSR_L(0x00143A, rc_layer1_clear);                        // 001434 JSR ($057574).L
    RC_JSR_L(0x001440, rc_scroll_vars_clear);                   // 00143A JSR ($05759C).L
    RC_ENTERS(0x001440);                                        // the return runs on into the entry
    RC_LABEL(0x001440);
    RC_JSR_L(0x001446, rc_palette_load_default);                // 001440 JSR ($0496E0).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);            // 001446 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 0x80);  // 001448 MOVE.W #$80,(w_bullet_hold_timer).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                          // 001450 MOVEQ #55,D0
    RC_JSR_L(0x001458, rc_task_start_noargs);                   // 001452 JSR ($058160).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                           // 001458 MOVEQ #1,D0
    // The next stage's start branches back into the common end, the task start's JMP,
    // written again here: the branch is the next-stage path's last check point.
    RC_BRA_IN_PLACE(0x001468, 0x00145A);                        // 001468 BRA
    RC_JMP_TAIL(rc_task_start_noargs);                          // 00145A JMP ($058160).L

    // The end of a loop: the game-flow task stops and slot 59 runs.
    RC_LABEL(0x001460);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bullet_set, 1);  // 001460 ADDQ.W #1,(w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain_hide, 1);  // 001466 MOVE.W #1,(w_curtain_hide).L
    RC_BRA_FWD(0x00146E, 0x00147C);                             // 00146E BRA.S
    RC_LABEL(0x001470);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bullet_set, 1);  // 001470 ADDQ.W #1,(w_bullet_set).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain);          // 001476 CLR.W (w_curtain).L
    RC_LABEL(0x00147C);
    RC_CYC(vxm_t_andi(EA_ABSL, 1)); andi_b_m(w_flow_flags, 0xFC);  // 00147C ANDI.B #$FC,(w_flow_flags).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);            // 001484 CLR.W (A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 60);                          // 001486 MOVEQ #60,D0
    RC_JSR_L(0x00148E, rc_task_kill);                           // 001488 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 59);                          // 00148E MOVEQ #59,D0
    RC_JMP_TAIL(rc_task_start_noargs);                          // 001490 JMP ($058160).L
}

RC_ROUTINE(0x000CA2, rc_stage_end_task) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x000CA2); }

// The player-1 award of the item transfer, with D0 and D1 as they stand.
RC_ROUTINE(0x001028, rc_stage_end_p1_transfer_award) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001028); }

// Player 2's transfer of the whole value, from its load of the value on.
RC_ROUTINE(0x001040, rc_stage_end_p2_transfer) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001040); }

// The next-stage start from the default palette load on.
RC_ROUTINE(0x001440, rc_stage_end_next_stage_start) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001440); }
