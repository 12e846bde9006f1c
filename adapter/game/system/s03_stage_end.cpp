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
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 0);  // 0CA2 BTST #0,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000CA8, 0x000D44);           // 0CA8 BNE.W
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 0);  // 0CAC BSET #0,2(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_flow_flags, 1);  // 0CB2 BSET #1,(w_flow_flags).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_view_y, 0);  // 0CBA MOVE.W #0,(w_view_y).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_view_y_delta, 0);  // 0CC2 MOVE.W #0,(w_view_y_delta).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xE4);      // 0CCA MOVE.W #$E4,D0
    RC_JSR_L(0x000CD4, rc_sound_script_start);                  // 0CCE JSR ($06D8BE).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain, 0x8000);  // 0CD4 MOVE.W #$8000,(w_curtain).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 0CDC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000CE2, 0x000D02);            // 0CE2 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 0CE4 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000CEC, 0x000D02);            // 0CEC BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_extend_threshold1, 0x0000FFFF);  // 0CEE MOVE.L #$0000FFFF,(w_extend_threshold1).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_extend_threshold2, 0x0000FFFF);  // 0CF8 MOVE.L #$0000FFFF,(w_extend_threshold2).L
    RC_LABEL(0x000D02);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_tally_lead);           // 0D02 LEA (w_tally_lead).L,A0
    RC_LABEL(0x000D08);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));  // 0D08 CLR.W (A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_hit_timer);      // 0D0A CMPA.L #w_hit_timer,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D10, 0x000D08);           // 0D10 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 0D12 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D18, 0x000D2A);            // 0D18 BMI.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_P1_AREA);           // 0D1A LEA (TEXT_P1_AREA).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                           // 0D20 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 9);                           // 0D22 MOVEQ #9,D3
    RC_JSR_L(0x000D2A, rc_tile_block_clear_256);                // 0D24 JSR ($05750A).L
    RC_LABEL(0x000D2A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0D2A TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x000D30, 0x000D42);            // 0D30 BMI.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TEXT_P2_AREA);           // 0D32 LEA (TEXT_P2_AREA).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                           // 0D38 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 9);                           // 0D3A MOVEQ #9,D3
    RC_JMP_TAIL(rc_tile_block_clear_256);                       // 0D3C JMP ($05750A).L
    RC_LABEL(0x000D42);
    RC_RTS();                                                   // 0D42 RTS

    // End countdown: the stage is finished on the pass that brings it to 0; the pass before
    // draws nothing.
    RC_LABEL(0x000D44);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kEndCount)));    // 0D44 TST.W 60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D48, 0x000D60);            // 0D48 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kEndCount), 1);  // 0D4A SUBQ.W #1,60(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x000D4E, 0x0013C2);           // 0D4E BEQ.W
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kEndCount)), 1);  // 0D52 CMPI.W #1,60(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000D58, 0x000D5E);            // 0D58 BEQ.S
    RC_BRA_FWD(0x000D5A, 0x001346);                             // 0D5A BRA.W
    RC_LABEL(0x000D5E);
    RC_RTS();                                                   // 0D5E RTS

    // Set-up, once the clear object's timer has run out: clear the layers, stop the play
    // tasks, load the screen's palettes and fade in.
    RC_LABEL(0x000D60);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 2);  // 0D60 BTST #2,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000D66, 0x000E2E);            // 0D66 BNE.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_curtain_count));  // 0D68 TST.W (w_curtain_count).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x000D6E, 0x000D5E);           // 0D6E BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 2);  // 0D70 BSET #2,2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kDelay), 0x20);  // 0D76 MOVE.W #$20,4(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 0D7C MOVEQ #0,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 0D7E TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D84, 0x000D92);            // 0D84 BPL.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_player1 + kPlayerWord48, CPU.d[0]);  // 0D86 MOVE.W D0,(w_player1 + kPlayerWord48).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player1 + PlayerRecord::overlay48, CPU.d[0]);  // 0D8C MOVE.B D0,(w_player1 + PlayerRecord::overlay48).L
    RC_LABEL(0x000D92);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0D92 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000D98, 0x000DA6);            // 0D98 BPL.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_player2 + kPlayerWord48, CPU.d[0]);  // 0D9A MOVE.W D0,(w_player2 + kPlayerWord48).L
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 1)); move_b_m(w_player2 + PlayerRecord::overlay48, CPU.d[0]);  // 0DA0 MOVE.B D0,(w_player2 + PlayerRecord::overlay48).L
    RC_LABEL(0x000DA6);
    RC_JSR_L(0x000DAC, rc_layer0_clear);                        // 0DA6 JSR ($05755E).L
    RC_JSR_L(0x000DB2, rc_layer1_clear);                        // 0DAC JSR ($057574).L
    RC_JSR_L(0x000DB8, rc_scroll_vars_clear);                   // 0DB2 JSR ($05759C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                           // 0DB8 MOVEQ #1,D0
    RC_JSR_L(0x000DC0, rc_task_kill);                           // 0DBA JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                           // 0DC0 MOVEQ #4,D0
    RC_JSR_L(0x000DC8, rc_task_kill);                           // 0DC2 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                           // 0DC8 MOVEQ #5,D0
    RC_JSR_L(0x000DD0, rc_task_kill);                           // 0DCA JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                           // 0DD0 MOVEQ #6,D0
    RC_JSR_L(0x000DD8, rc_task_kill);                           // 0DD2 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                           // 0DD8 MOVEQ #7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 47);                          // 0DDA MOVEQ #47,D2
    RC_LABEL(0x000DDC);
    RC_JSR_L(0x000DE2, rc_task_kill);                           // 0DDC JSR ($05821C).L
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                 // 0DE2 ADDQ.W #1,D0
    RC_DBRA(2, 0x000DE4, 0x000DDC);                             // 0DE4 DBF D2
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES);     // 0DE8 LEA (STAGE_END_PALETTES).W,A0
    RC_JSR_L(0x000DF2, rc_palette_load);                        // 0DEC JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 8);  // 0DF2 LEA (STAGE_END_PALETTES + 8).W,A0
    RC_JSR_L(0x000DFC, rc_palette_load);                        // 0DF6 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 16);  // 0DFC LEA (STAGE_END_PALETTES + 16).W,A0
    RC_JSR_L(0x000E06, rc_palette_load);                        // 0E00 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 24);  // 0E06 LEA (STAGE_END_PALETTES + 24).W,A0
    RC_JSR_L(0x000E10, rc_palette_load);                        // 0E0A JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 32);  // 0E10 LEA (STAGE_END_PALETTES + 32).W,A0
    RC_JSR_L(0x000E1A, rc_palette_load);                        // 0E14 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_PALETTES + 40);  // 0E1A LEA (STAGE_END_PALETTES + 40).W,A0
    RC_JSR_L(0x000E24, rc_palette_load);                        // 0E1E JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_IN);      // 0E24 LEA (STAGE_END_FADE_IN).W,A0
    RC_JMP_TAIL(rc_fade_start_08);                              // 0E28 JMP ($048F58).L

    // Set-up delay, ending in the panel start: the record from its template, the picture in
    // layer 0 and the second fade.
    RC_LABEL(0x000E2E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kDelay)));       // 0E2E TST.W 4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E32, 0x000E8E);            // 0E32 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kDelay), 1);    // 0E34 SUBQ.W #1,4(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000E38, 0x000E3C);            // 0E38 BEQ.S
    RC_RTS();                                                   // 0E3A RTS
    RC_LABEL(0x000E3C);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain_hide, 1);  // 0E3C MOVE.W #1,(w_curtain_hide).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_TEMPLATE);     // 0E44 LEA (STAGE_END_TEMPLATE).W,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] + kSlideStep);   // 0E48 LEA 6(A5),A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E4C MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E4E MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E50 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E52 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E54 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E56 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E58 MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E5A MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E5C MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), RL(rc_postinc(0, 4)));  // 0E5E MOVE.L (A0)+,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kPanelAnim), 0x000A0000);  // 0E60 MOVE.L #$000A0000,58(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyCode), 0xC729);  // 0E68 MOVE.W #$C729,62(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_END_PICTURE);      // 0E6E LEA (STAGE_END_PICTURE).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0C003040);  // 0E74 MOVE.L #$0C003040,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x13);                        // 0E7A MOVEQ #$13,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0x0E);                        // 0E7C MOVEQ #$0E,D3
    RC_JSR_L(0x000E84, rc_tile_block_seq_128w);                 // 0E7E JSR ($057418).L
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_PANELS);  // 0E84 LEA (STAGE_END_FADE_PANELS).W,A0
    RC_JMP_TAIL(rc_fade_start_10);                              // 0E88 JMP ($048FCE).L

    // Slide-in: both panels move by the table's steps, in mirrored directions; three entries
    // of the table carry palette events.
    RC_LABEL(0x000E8E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kSlideStep)));   // 0E8E TST.W 6(A5)
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x000E92, 0x000EFA);           // 0E92 BMI.W
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                           // 0E96 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kSlideStep)));  // 0E98 MOVE.W 6(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_SLIDE_IN);     // 0E9C LEA (STAGE_END_SLIDE_IN).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(idx(0, 1)));  // 0EA0 MOVE.L 0(A0,D1.W),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1Y), CPU.d[0]);  // 0EA4 ADD.W D0,10(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2Y), CPU.d[0]);  // 0EA8 SUB.W D0,14(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                // 0EAC SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1X), CPU.d[0]);  // 0EAE ADD.W D0,8(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2X), CPU.d[0]);  // 0EB2 SUB.W D0,12(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kSlideStep), 4);  // 0EB6 ADDQ.W #4,6(A5)
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[0] + rc_sx_w(CPU.d[1]));  // 0EBA LEA 0(A0,D1.W),A0
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x84);  // 0EBE CMPA.W #STAGE_END_SLIDE_IN + 0x84,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EC2, 0x000ED0);            // 0EC2 BNE.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FILL);         // 0EC4 LEA (STAGE_END_FILL).W,A0
    RC_JSR_L(0x000ECE, rc_palette_fill);                        // 0EC8 JSR ($04906A).L
    RC_BRA_FWD(0x000ECE, 0x000EF6);                             // 0ECE BRA.S
    RC_LABEL(0x000ED0);
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x8C);  // 0ED0 CMPA.W #STAGE_END_SLIDE_IN + 0x8C,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000ED4, 0x000EE2);            // 0ED4 BNE.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_LOAD);         // 0ED6 LEA (STAGE_END_LOAD).W,A0
    RC_JSR_L(0x000EE0, rc_palette_load);                        // 0EDA JSR ($049034).L
    RC_BRA_FWD(0x000EE0, 0x000EF6);                             // 0EE0 BRA.S
    RC_LABEL(0x000EE2);
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_SLIDE_IN + 0x98);  // 0EE2 CMPA.W #STAGE_END_SLIDE_IN + 0x98,A0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000EE6, 0x000EF6);            // 0EE6 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 3);  // 0EE8 BSET #3,(w_event_flags2).L
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kSlideStep), 0xFFFF);  // 0EF0 MOVE.W #$FFFF,6(A5)
    RC_LABEL(0x000EF6);
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_player_sprites);   // 0EF6 JMP ($1516).W

    // Item tally: on its first pass each present player's counts and their values; the tally
    // panel is shown, then the values are moved into the scores.
    RC_LABEL(0x000EFA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 5);  // 0EFA BTST #5,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F00, 0x00111C);           // 0F00 BNE.W
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 1);  // 0F04 BSET #1,2(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000F0A, 0x000FB8);           // 0F0A BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyTime), 0x30);  // 0F0E MOVE.W #$30,44(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                           // 0F14 MOVEQ #0,D7
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 0F16 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F1C, 0x000F62);            // 0F1C BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_p1_items_a));  // 0F1E MOVE.L (w_p1_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F24, 0x000F62);            // 0F24 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 0F26 MOVEQ #1,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 0F28 MOVE.W D0,D5
    RC_JSR_L(0x000F30, rc_bin_to_bcd);                          // 0F2A JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1CountB), CPU.d[2]);  // 0F30 MOVE.W D2,24(A5)
    // The conversion leaves D0.w at 0: count B is taken again from D5, so that the value is 5
    // x count B and every total a multiple of the transfer's five units.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);   // 0F34 MOVE.W D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 0F36 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 0F38 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);      // 0F3A ADD.W D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1ValueB), CPU.d[0]);  // 0F3C MOVE.W D0,26(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_p1_items_a));  // 0F40 MOVE.W (w_p1_items_a).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 0F46 MOVE.W D0,D5
    RC_JSR_L(0x000F4E, rc_bin_to_bcd);                          // 0F48 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1CountA), CPU.d[2]);  // 0F4E MOVE.W D2,28(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1ValueA), CPU.d[5]);  // 0F52 MOVE.W D5,30(A5)
    RC_CYC(vxm_t_mulu(10, EA_IMM)); mulu(5, 10);                // 0F56 MULU #10,D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(fld(kP1ValueB)));  // 0F5A ADD.W 26(A5),D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP1Total), CPU.d[5]);  // 0F5E MOVE.W D5,32(A5)
    RC_LABEL(0x000F62);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 0F62 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x000F68, 0x000FAE);            // 0F68 BPL.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_p2_items_a));  // 0F6A MOVE.L (w_p2_items_a).L,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000F70, 0x000FAE);            // 0F70 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 0F72 MOVEQ #1,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 0F74 MOVE.W D0,D5
    RC_JSR_L(0x000F7C, rc_bin_to_bcd);                          // 0F76 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2CountB), CPU.d[2]);  // 0F7C MOVE.W D2,34(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[5]);   // 0F80 MOVE.W D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 0F82 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(5, CPU.d[5]);      // 0F84 ADD.W D5,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[5]);      // 0F86 ADD.W D5,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2ValueB), CPU.d[0]);  // 0F88 MOVE.W D0,36(A5)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_p2_items_a));  // 0F8C MOVE.W (w_p2_items_a).L,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[0]);   // 0F92 MOVE.W D0,D5
    RC_JSR_L(0x000F9A, rc_bin_to_bcd);                          // 0F94 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2CountA), CPU.d[2]);  // 0F9A MOVE.W D2,38(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2ValueA), CPU.d[5]);  // 0F9E MOVE.W D5,40(A5)
    RC_CYC(vxm_t_mulu(10, EA_IMM)); mulu(5, 10);                // 0FA2 MULU #10,D5
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(5, RW(fld(kP2ValueB)));  // 0FA6 ADD.W 36(A5),D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kP2Total), CPU.d[5]);  // 0FAA MOVE.W D5,42(A5)
    RC_LABEL(0x000FAE);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);               // 0FAE TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FB0, 0x000FB8);            // 0FB0 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTallyTime), 4);  // 0FB2 MOVE.W #4,44(A5)
    RC_LABEL(0x000FB8);
    RC_JSR_W(0x000FBC, rc_stage_end_player_sprites);            // 0FB8 JSR ($1516).W
    RC_JSR_W(0x000FC0, rc_stage_end_panel_draw);                // 0FBC JSR ($16E6).W
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kTallyTime)));   // 0FC0 TST.W 44(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FC4, 0x000FD6);            // 0FC4 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kTallyTime), 1);  // 0FC6 SUBQ.W #1,44(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x000FCA, 0x000FD4);            // 0FCA BNE.S
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags2, 2);  // 0FCC BSET #2,(w_event_flags2).L
    RC_LABEL(0x000FD4);
    RC_RTS();                                                   // 0FD4 RTS
    RC_LABEL(0x000FD6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPhase)), 3);  // 0FD6 BTST #3,2(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FDC, 0x000FEC);            // 0FDC BEQ.S
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 1);  // 0FDE BTST #1,(w_event_flags2).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x000FE6, 0x00107A);           // 0FE6 BNE.W
    RC_RTS();                                                   // 0FEA RTS

    // Item transfer: five units a pass, or the whole rest at once while a button is held.
    RC_LABEL(0x000FEC);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                           // 0FEC MOVEQ #0,D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kP1Total)));     // 0FEE TST.W 32(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FF2, 0x00102E);            // 0FF2 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_raw_controls));  // 0FF4 MOVE.W (w_raw_controls).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7000);            // 0FFA ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x000FFE, 0x001014);            // 0FFE BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kP1Total)));  // 1000 MOVE.W 32(A5),D0
    RC_JSR_L(0x00100A, rc_bin_to_bcd);                          // 1004 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);   // 100A MOVE.L D2,D0
    RC_CYC(vxm_t_shift(4, (int)4)); lsl_l(0, 4);                // 100C LSL.L #4,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kP1Total));       // 100E CLR.W 32(A5)
    RC_BRA_FWD(0x001012, 0x001024);                             // 1012 BRA.S
    RC_LABEL(0x001014);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kP1Total), 5);  // 1014 SUBQ.W #5,32(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x58);      // 1018 MOVE.W #$58,D0
    RC_JSR_L(0x001022, rc_sound_play);                          // 101C JSR ($06D7C8).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x50);                        // 1022 MOVEQ #$50,D0
    RC_LABEL(0x001024);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 1024 MOVEQ #1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x10);                        // 1026 MOVEQ #$10,D1
    RC_ENTERS(0x001028);                                        // runs on into the entry
    RC_LABEL(0x001028);
    RC_JSR_L(0x00102E, rc_score_award);                         // 1028 JSR ($044094).L
    RC_LABEL(0x00102E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kP2Total)));     // 102E TST.W 42(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001032, 0x00106E);            // 1032 BEQ.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_raw_controls + 2));  // 1034 MOVE.W (w_raw_controls + 2).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7000);            // 103A ANDI.W #$7000,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00103E, 0x001054);            // 103E BEQ.S
    RC_ENTERS(0x001040);                                        // runs on into the entry
    RC_LABEL(0x001040);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kP2Total)));  // 1040 MOVE.W 42(A5),D0
    RC_JSR_L(0x00104A, rc_bin_to_bcd);                          // 1044 JSR ($057A6E).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);   // 104A MOVE.L D2,D0
    RC_CYC(vxm_t_shift(4, (int)4)); lsl_l(0, 4);                // 104C LSL.L #4,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kP2Total));       // 104E CLR.W 42(A5)
    RC_BRA_FWD(0x001052, 0x001064);                             // 1052 BRA.S
    RC_LABEL(0x001054);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kP2Total), 5);  // 1054 SUBQ.W #5,42(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x58);      // 1058 MOVE.W #$58,D0
    RC_JSR_L(0x001062, rc_sound_play);                          // 105C JSR ($06D7C8).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x50);                        // 1062 MOVEQ #$50,D0
    RC_LABEL(0x001064);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                           // 1064 MOVEQ #1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);                           // 1066 MOVEQ #8,D1
    RC_JSR_L(0x00106E, rc_score_award);                         // 1068 JSR ($044094).L
    RC_LABEL(0x00106E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);               // 106E TST.W D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001070, 0x001078);            // 1070 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 3);  // 1072 BSET #3,2(A5)
    RC_LABEL(0x001078);
    RC_RTS();                                                   // 1078 RTS

    // Entering the bonus phase: who gets the stage-clear bonus, and how many awards by the
    // loop index; without a bonus player the short end wait.
    RC_LABEL(0x00107A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kPhase), 5);  // 107A BSET #5,2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFFFF);    // 1080 MOVE.W #$FFFF,D0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kBonusPlayers));  // 1084 CLR.W 50(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 1088 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00108E, 0x0010A0);            // 108E BPL.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_bonus_block));  // 1090 TST.W (w_p1_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001096, 0x0010A0);            // 1096 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 1098 MOVEQ #0,D0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(fld(kBonusPlayers), 0x10);  // 109A ADDI.W #$10,50(A5)
    RC_LABEL(0x0010A0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 10A0 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0010A6, 0x0010B8);            // 10A6 BPL.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_bonus_block));  // 10A8 TST.W (w_p2_bonus_block).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010AE, 0x0010B8);            // 10AE BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 10B0 MOVEQ #0,D0
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(fld(kBonusPlayers), 0x8);  // 10B2 ADDI.W #$8,50(A5)
    RC_LABEL(0x0010B8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kBonusStep), CPU.d[0]);  // 10B8 MOVE.W D0,46(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0010BC, 0x0010F2);            // 10BC BNE.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusPlayers)));  // 10BE MOVE.W 50(A5),D1
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));  // 10C2 MOVE.W (w_stage).L,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 10C8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0010CE, 0x0010D8);            // 10CE BEQ.S
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_bullet_set));  // 10D0 ADD.W (w_bullet_set).L,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 5);                 // 10D6 ADDQ.W #5,D0
    RC_LABEL(0x0010D8);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);      // 10D8 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_COUNTS);  // 10DA LEA (STAGE_END_BONUS_COUNTS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(fld(kAwardsLeft), RW(idx(0, 0)));  // 10DE MOVE.W 0(A0,D0.W),54(A5)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);      // 10E4 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_ANIM_LONGS);   // 10E6 LEA (STAGE_END_ANIM_LONGS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(fld(kAnimLong), RL(idx(0, 0)));  // 10EA MOVE.L 0(A0,D0.W),56(A5)
    RC_BRA_FWD(0x0010F0, 0x00111C);                             // 10F0 BRA.S
    RC_LABEL(0x0010F2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAwardWait), 0);  // 10F2 MOVE.W #0,48(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 8);         // 10F8 MOVE.B #8,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 10FC TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001102, 0x001112);            // 1102 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 1104 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00110C, 0x001112);            // 110C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x58);      // 110E MOVE.B #$58,D0
    RC_LABEL(0x001112);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(fld(kEndWait), CPU.d[0]);  // 1112 MOVE.B D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x40);  // 1116 MOVE.B #$40,53(A5)

    // Bonus phase: the bonus slide, the awards, the ship conversion and the end wait, the
    // first that applies.
    RC_LABEL(0x00111C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kBonusStep)));   // 111C TST.W 46(A5)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x001120, 0x001168);            // 1120 BMI.S
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                           // 1122 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusStep)));  // 1124 MOVE.W 46(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_SLIDE);  // 1128 LEA (STAGE_END_BONUS_SLIDE).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(idx(0, 1)));  // 112C MOVE.L 0(A0,D1.W),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1Y), CPU.d[0]);  // 1130 ADD.W D0,10(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2Y), CPU.d[0]);  // 1134 SUB.W D0,14(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                // 1138 SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kP1X), CPU.d[0]);  // 113A ADD.W D0,8(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(fld(kP2X), CPU.d[0]);  // 113E SUB.W D0,12(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kBonusStep), 4);  // 1142 ADDQ.W #4,46(A5)
    RC_CYC(vxm_t_lea(EA_D8X)); lea(0, CPU.a[0] + rc_sx_w(CPU.d[1]));  // 1146 LEA 0(A0,D1.W),A0
    RC_CYC(vxm_t_cmpa(EA_IMM, 2)); cmpa_w(0, STAGE_END_BONUS_SLIDE + 0x18);  // 114A CMPA.W #STAGE_END_BONUS_SLIDE + 0x18,A0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00114E, 0x0011D8);           // 114E BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kBonusStep), 0xFFFF0040);  // 1152 MOVE.L #$FFFF0040,46(A5)
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_FADE_BONUS);   // 115A LEA (STAGE_END_FADE_BONUS).W,A0
    RC_JSR_L(0x001164, rc_fade_start_14);                       // 115E JSR ($049010).L
    RC_BRA_FWD(0x001164, 0x0011D8);                             // 1164 BRA.W
    RC_LABEL(0x001168);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAwardWait)));   // 1168 TST.W 48(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00116C, 0x001294);           // 116C BEQ.W
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kAwardWait), 1);  // 1170 SUBQ.W #1,48(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x001174, 0x0011D8);           // 1174 BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5C);      // 1178 MOVE.W #$5C,D0
    RC_JSR_L(0x001182, rc_sound_script_start);                  // 117C JSR ($06D8BE).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(6, RW(w_raw_controls));  // 1182 MOVE.W (w_raw_controls).L,D6
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(6, RW(w_raw_controls + 2));  // 1188 OR.W (w_raw_controls + 2).L,D6
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(6, 0x7000);            // 118E ANDI.W #$7000,D6
    RC_LABEL(0x001192);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(fld(kBonusPlayers)));  // 1192 MOVE.W 50(A5),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010000);  // 1196 MOVE.L #$00010000,D0
    RC_JSR_L(0x0011A2, rc_score_award);                         // 119C JSR ($044094).L
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kAwardsLeft), 1);  // 11A2 SUBQ.W #1,54(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011A6, 0x0011B4);            // 11A6 BEQ.S
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[6]);               // 11A8 TST.W D6
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0011AA, 0x001192);           // 11AA BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAwardWait), 0x10);  // 11AC MOVE.W #$10,48(A5)
    RC_BRA_FWD(0x0011B2, 0x0011D8);                             // 11B2 BRA.S
    RC_LABEL(0x0011B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x20);      // 11B4 MOVE.B #$20,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 11B8 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0011BE, 0x0011CE);            // 11BE BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 11C0 CMPI.W #6,(w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0011C8, 0x0011CE);            // 11C8 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 1)); move_b(0, 0x70);      // 11CA MOVE.B #$70,D0
    RC_LABEL(0x0011CE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(fld(kEndWait), CPU.d[0]);  // 11CE MOVE.B D0,52(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x40);  // 11D2 MOVE.B #$40,53(A5)

    // Tail B: the bonus display (the awards still to come), then both panels.
    RC_LABEL(0x0011D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1030);    // 11D8 MOVE.W #$1030,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0xCA63);    // 11DC MOVE.W #$CA63,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1C00);    // 11E0 MOVE.W #$1C00,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0E80);    // 11E4 MOVE.W #$0E80,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0404);    // 11E8 MOVE.W #$0404,D5
    RC_JSR_L(0x0011F2, rc_sprite_add_regs);                     // 11EC JSR ($05A7DC).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kBonusPlayers)));  // 11F2 MOVE.W 50(A5),D0
    RC_CYC(vxm_t_shift(2, (int)1)); lsr_w(0, 1);                // 11F6 LSR.W #1,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_BONUS_LABELS);  // 11F8 LEA (STAGE_END_BONUS_LABELS).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(idx(0, 0)));  // 11FC MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(idx(2, 0)));  // 1200 MOVE.W 2(A0,D0.W),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x2BC0);    // 1204 MOVE.W #$2BC0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x1C80);    // 1208 MOVE.W #$1C80,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0302);    // 120C MOVE.W #$0302,D5
    RC_JSR_L(0x001216, rc_sprite_add_regs);                     // 1210 JSR ($05A7DC).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1030);    // 1216 MOVE.W #$1030,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(fld(kAwardsLeft)));  // 121A MOVE.W 54(A5),D7
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x00121E, 0x00123A);           // 121E BNE.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F30);    // 1222 MOVE.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3D80);    // 1226 MOVE.W #$3D80,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2BC0);    // 122A MOVE.W #$2BC0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);    // 122E MOVE.W #$0101,D5
    RC_JSR_L(0x001238, rc_sprite_add_regs);                     // 1232 JSR ($05A7DC).L
    RC_BRA_FWD(0x001238, 0x00128C);                             // 1238 BRA.S
    RC_LABEL(0x00123A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7F59);    // 123A MOVE.W #$7F59,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3580);    // 123E MOVE.W #$3580,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2300);    // 1242 MOVE.W #$2300,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0303);    // 1246 MOVE.W #$0303,D5
    RC_JSR_L(0x001250, rc_sprite_add_regs);                     // 124A JSR ($05A7DC).L
    RC_JSR_W(0x001254, rc_bin_to_bcd_d7);                       // 1250 JSR ($1F98).W
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[2]);   // 1254 MOVE.W D2,D7
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x000F);            // 1256 ANDI.W #$000F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x7F30);            // 125A ADDI.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3600);    // 125E MOVE.W #$3600,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x2440);    // 1262 MOVE.W #$2440,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);    // 1266 MOVE.W #$0101,D5
    RC_JSR_L(0x001270, rc_sprite_add_regs);                     // 126A JSR ($05A7DC).L
    RC_CYC(vxm_t_shift(2, (int)4)); lsr_w(7, 4);                // 1270 LSR.W #4,D7
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001272, 0x00128C);            // 1272 BEQ.S
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[7]);   // 1274 MOVE.W D7,D2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x000F);            // 1276 ANDI.W #$000F,D2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x7F30);            // 127A ADDI.W #$7F30,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3480);    // 127E MOVE.W #$3480,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x22C0);    // 1282 MOVE.W #$22C0,D4
    RC_JSR_L(0x00128C, rc_sprite_add_regs);                     // 1286 JSR ($05A7DC).L
    RC_LABEL(0x00128C);
    RC_JSR_W(0x001290, rc_stage_end_player_sprites);            // 128C JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 1290 JMP ($16E6).W

    // Ship conversion on the last stage of the second loop: every ship but the one in play is
    // worth points, unless the player's word says otherwise.
    RC_LABEL(0x001294);
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_p1_lives));       // 1294 TST.L (w_p1_lives).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00129A, 0x00133A);           // 129A BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 129E TST.W (w_bullet_set).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0012A4, 0x00133A);           // 12A4 BEQ.W
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 6);     // 12A8 CMPI.W #6,(w_stage).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0012B0, 0x00133A);           // 12B0 BNE.W
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kShipWait), 1);  // 12B4 SUBQ.B #1,53(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0012B8, 0x0011D8);          // 12B8 BNE.W
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 12BC MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(fld(kShipWait), 0x20);  // 12BE MOVE.B #$20,53(A5)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 12C4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012CA, 0x0012F2);            // 12CA BPL.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p1_continue_code), 0x100);  // 12CC CMPI.W #$100,(w_p1_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012D4, 0x0012DE);            // 12D4 BEQ.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_lives);         // 12D6 CLR.W (w_p1_lives).L
    RC_BRA_FWD(0x0012DC, 0x0012F2);                             // 12DC BRA.S
    RC_LABEL(0x0012DE);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p1_lives, 1);    // 12DE SUBQ.W #1,(w_p1_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0012E4, 0x0012F2);            // 12E4 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x01000000);  // 12E6 MOVE.L #$01000000,D0
    RC_JSR_L(0x0012F2, rc_score_add_p1);                        // 12EC JSR ($0440B6).L
    RC_LABEL(0x0012F2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 12F2 TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0012F8, 0x001320);            // 12F8 BPL.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_p2_continue_code), 0x100);  // 12FA CMPI.W #$100,(w_p2_continue_code).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001302, 0x00130C);            // 1302 BEQ.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_lives);         // 1304 CLR.W (w_p2_lives).L
    RC_BRA_FWD(0x00130A, 0x001320);                             // 130A BRA.S
    RC_LABEL(0x00130C);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p2_lives, 1);    // 130C SUBQ.W #1,(w_p2_lives).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001312, 0x001320);            // 1312 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x01000000);  // 1314 MOVE.L #$01000000,D0
    RC_JSR_L(0x001320, rc_score_add_p2);                        // 131A JSR ($0440C0).L
    RC_LABEL(0x001320);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(CPU.d[0]);               // 1320 TST.L D0
    RC_BCCW_BACK(vxm_cond(CC_EQ), 0x001322, 0x0011D8);          // 1322 BEQ.W
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x5C);      // 1326 MOVE.W #$5C,D0
    RC_JSR_L(0x001330, rc_sound_script_start);                  // 132A JSR ($06D8BE).L
    RC_JSR_L(0x001336, rc_player_icons_draw);                   // 1330 JSR ($057770).L
    RC_BRA_BACK(0x001336, 0x0011D8);                            // 1336 BRA.W

    // End wait, then the fade-out; once it has ended the end countdown is armed.
    RC_LABEL(0x00133A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(fld(kEndWait)));     // 133A TST.B 52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00133E, 0x00138A);            // 133E BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kEndWait), 1);  // 1340 SUBQ.B #1,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001344, 0x001356);            // 1344 BEQ.S

    // Tail P: the panels, with the bonus display while a player has the bonus.
    RC_LABEL(0x001346);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kBonusPlayers)));  // 1346 TST.W 50(A5)
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x00134A, 0x0011D8);          // 134A BNE.W
    RC_JSR_W(0x001352, rc_stage_end_player_sprites);            // 134E JSR ($1516).W
    RC_TAIL(vxm_t_jmp(EA_ABSW), rc_stage_end_panel_draw);       // 1352 JMP ($16E6).W
    RC_LABEL(0x001356);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 5);                           // 1356 MOVEQ #5,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 1358 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00135E, 0x001362);            // 135E BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                           // 1360 MOVEQ #6,D0
    RC_LABEL(0x001362);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[0], RW(w_stage));  // 1362 CMP.W (w_stage).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x001368, 0x001372);            // 1368 BNE.S
    RC_JSR_L(0x001370, rc_fade_start_1c);                       // 136A JSR ($048E48).L
    RC_BRA_BACK(0x001370, 0x001346);                            // 1370 BRA.S
    RC_LABEL(0x001372);
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, STAGE_END_OUT);          // 1372 LEA (STAGE_END_OUT).W,A0
    RC_JSR_L(0x00137C, rc_palette_load);                        // 1376 JSR ($049034).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, STAGE_END_FADE_OUT);     // 137C LEA (STAGE_END_FADE_OUT).L,A0
    RC_JSR_L(0x001388, rc_fade_start_1c_b_src);                 // 1382 JSR ($048EEC).L
    RC_BRA_BACK(0x001388, 0x001346);                            // 1388 BRA.S
    RC_LABEL(0x00138A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));           // 138A TST.W (w_fade).L
    RC_BCC_BACK(vxm_cond(CC_NE), 0x001390, 0x001346);           // 1390 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kEndCount), 4);  // 1392 MOVE.W #4,60(A5)
    RC_CYC(vxm_t_clr(EA_ABSL, 1)); clr_b_m(w_event_flags2);     // 1398 CLR.B (w_event_flags2).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain_hide);     // 139E CLR.W (w_curtain_hide).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));        // 13A4 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0013AA, 0x0013B2);            // 13AA BPL.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p1_bonus_block);   // 13AC CLR.W (w_p1_bonus_block).L
    RC_LABEL(0x0013B2);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));        // 13B2 TST.W (w_player2).L
    RC_BCC_BACK(vxm_cond(CC_PL), 0x0013B8, 0x001346);           // 13B8 BPL.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_p2_bonus_block);   // 13BA CLR.W (w_p2_bonus_block).L
    RC_BRA_BACK(0x0013C0, 0x001346);                            // 13C0 BRA.S

    // Stage finished: the play areas cleared, the next stage or the end of a loop.
    RC_LABEL(0x0013C2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                           // 13C2 MOVEQ #0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls);          // 13C4 LEA (w_p1_controls).L,A0
    RC_LABEL(0x0013CA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 13CA MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_palette_buf);    // 13CC CMPA.L #w_palette_buf,A0
    RC_BCCW_BACK(vxm_cond(CC_NE), 0x0013D2, 0x0013CA);          // 13D2 BNE.W
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_hit_timer);            // 13D6 LEA (w_hit_timer).L,A0
    RC_LABEL(0x0013DC);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 13DC MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_best_chain1);    // 13DE CMPA.L #w_best_chain1,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013E4, 0x0013DC);           // 13E4 BNE.S
    // Up to player 2's count A only: the game leaves player 2's count B, which carries
    // into the next stage's tally.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_items_lead);           // 13E6 LEA (w_items_lead).L,A0
    RC_LABEL(0x0013EC);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);  // 13EC MOVE.W D0,(A0)+
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmpa_l(0, w_p2_items_b);     // 13EE CMPA.L #w_p2_items_b,A0
    RC_BCC_BACK(vxm_cond(CC_NE), 0x0013F4, 0x0013EC);           // 13F4 BNE.S
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_stage_section, CPU.d[0]);  // 13F6 MOVE.W D0,(w_stage_section).L
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_stage, 1);       // 13FC ADDQ.W #1,(w_stage).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));  // 1402 MOVE.W (w_stage).L,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));     // 1408 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00140E, 0x001416);            // 140E BNE.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 6);                 // 1410 SUBQ.W #6,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001412, 0x001460);            // 1412 BEQ.S
    RC_BRA_FWD(0x001414, 0x001426);                             // 1414 BRA.S
    RC_LABEL(0x001416);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 7);                 // 1416 SUBQ.W #7,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x001418, 0x001470);            // 1418 BEQ.S
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                 // 141A ADDQ.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00141C, 0x001426);            // 141C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_last_stage_begun, 1);  // 141E MOVE.W #1,(w_last_stage_begun).L
    RC_LABEL(0x001426);
    RC_CYC(vxm_t_andi(EA_ABSL, 1)); andi_b_m(w_flow_flags, 0xFC);  // 1426 ANDI.B #$FC,(w_flow_flags).L
    RC_JSR_L(0x001434, rc_layer0_clear);                        // 142E JSR ($05755E).L
    RC_JSR_L(0x00143A, rc_layer1_clear);                        // 1434 JSR ($057574).L
    RC_JSR_L(0x001440, rc_scroll_vars_clear);                   // 143A JSR ($05759C).L
    RC_ENTERS(0x001440);                                        // the return runs on into the entry
    RC_LABEL(0x001440);
    RC_JSR_L(0x001446, rc_palette_load_default);                // 1440 JSR ($0496E0).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);            // 1446 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 0x80);  // 1448 MOVE.W #$80,(w_bullet_hold_timer).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                          // 1450 MOVEQ #55,D0
    RC_JSR_L(0x001458, rc_task_start_noargs);                   // 1452 JSR ($058160).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                           // 1458 MOVEQ #1,D0
    // The next stage's start branches back into the common end, the task start's JMP,
    // written again here: the branch is the next-stage path's last check point.
    RC_BRA_IN_PLACE(0x001468, 0x00145A);                        // 1468 BRA
    RC_JMP_TAIL(rc_task_start_noargs);                          // 145A JMP ($058160).L

    // The end of a loop: the game-flow task stops and slot 59 runs.
    RC_LABEL(0x001460);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bullet_set, 1);  // 1460 ADDQ.W #1,(w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain_hide, 1);  // 1466 MOVE.W #1,(w_curtain_hide).L
    RC_BRA_FWD(0x00146E, 0x00147C);                             // 146E BRA.S
    RC_LABEL(0x001470);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_bullet_set, 1);  // 1470 ADDQ.W #1,(w_bullet_set).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain);          // 1476 CLR.W (w_curtain).L
    RC_LABEL(0x00147C);
    RC_CYC(vxm_t_andi(EA_ABSL, 1)); andi_b_m(w_flow_flags, 0xFC);  // 147C ANDI.B #$FC,(w_flow_flags).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);            // 1484 CLR.W (A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 60);                          // 1486 MOVEQ #60,D0
    RC_JSR_L(0x00148E, rc_task_kill);                           // 1488 JSR ($05821C).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 59);                          // 148E MOVEQ #59,D0
    RC_JMP_TAIL(rc_task_start_noargs);                          // 1490 JMP ($058160).L
}

RC_ROUTINE(0x000CA2, rc_stage_end_task) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x000CA2); }

// The player-1 award of the item transfer, with D0 and D1 as they stand.
RC_ROUTINE(0x001028, rc_001028) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001028); }

// Player 2's transfer of the whole value, from its load of the value on.
RC_ROUTINE(0x001040, rc_001040) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001040); }

// The next-stage start from the default palette load on.
RC_ROUTINE(0x001440, rc_001440) { RC_TAIL_CALL(vxm_task_body_stage_end, 0x001440); }
