// The handler of task slot 59, the end-of-loop sequence, one frame's worth per call. The
// stage-end task starts it after the last stage of a loop. Its first call picks the kind
// (0: nobody passes the loop test after the first loop, 1: somebody does, 3: after the
// second loop) and ends in a second frame end; then the messages are typed under an
// opening screen grid over the layer-2 picture, the grid closes and the screen fades; in
// kind 3 six pages of label lines and item marks follow over a scrolling layer-0
// picture. The last call either sends the players into the next loop (kind 1) or files
// them in the ranking and hands over to the name entry of slot 0 (kinds 0 and 3).
//
// The routine keeps its state from byte 2 of its task record on (A6 = A5 + 2). Its frames
// end in its own RTS or by continuing into the frame end, a fade start, a task start or
// the task stop-and-clear, whose returns go back to the main loop. Where its sections do
// not fill the routine's room (up to the end step's jump at 0x0407F4 and up to the
// sixteen-long clear at 0x040A98) the bytes are left unused.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// The record, from A6. +4's high byte carries the sequence-over flag in bit 0; +48 is
// written as one word with +49, +50 with +51.
constexpr uint32_t kCountdown = 0;     // word: frames to the next step of the text; its low byte
constexpr uint32_t kPause = 1;         //   takes a finished message's pause byte
constexpr uint32_t kChars = 2;         // word: characters of the message to draw - 1, 0xFFFF none
constexpr uint32_t kMsgOffset = 4;     // word: byte offset of the message in its table
constexpr uint32_t kOverFlags = 4;     // byte: bit 0 the sequence is over
constexpr uint32_t kRowX = 6;          // word: x of the first text row
constexpr uint32_t kTermFlags = 8;     // byte: bit 1 the message's terminator was met
constexpr uint32_t kMsgPtr = 10;       // long: the message
constexpr uint32_t kMsgDone = 14;      // word: 1 = the message is complete
constexpr uint32_t kAllDone = 16;      // word: 1 = every message is done
constexpr uint32_t kGridCode = 18;     // word: the grid's sprite code
constexpr uint32_t kGridState = 20;    // word: 2 opening, 1 off, 0 closing
constexpr uint32_t kPictureWait = 22;  // word: frames to the layer-2 picture, 0xFFFF drawn
constexpr uint32_t kStartWait = 24;    // word: frames before anything is drawn
constexpr uint32_t kTable = 26;        // long: the kind's message table
constexpr uint32_t kTableSize = 30;    // word: its size, 4 bytes a message
constexpr uint32_t kKind = 32;         // word: 0, 1 or 3
constexpr uint32_t kPhase = 34;        // word: 0 text, 1 pages, 2 pages ending
constexpr uint32_t kPicRead = 36;      // long: read position in the layer-0 picture data
constexpr uint32_t kColumn = 40;       // word: byte offset of the next picture column in a row
constexpr uint32_t kScrollAcc = 42;    // word: scroll since the last column
constexpr uint32_t kFlyIn = 44;        // word: the label characters' fly-in distance
constexpr uint32_t kPageWord = 48;     // word: 0, then the page state bits
constexpr uint32_t kPageBits = 49;     // byte: the page state bits below
constexpr uint32_t kPage = 50;         // byte: page 0-5 (with +51 one word at the set-up)
constexpr uint32_t kPageWait = 51;     // byte: frames before the first page
constexpr uint32_t kHold = 52;         // word: a page's hold countdown

// Page state bits.
constexpr uint32_t kBuild = 0, kShown = 1, kFlying = 2, kHolding = 3, kSliding = 4, kMarks = 5;

constexpr uint32_t kFirstFrameBit = 2;   // of w_flow_flags' high byte: the first call is done
constexpr uint32_t kGridFirst = 1243, kGridLast = 1247;
constexpr uint32_t kGridOpening = 2, kGridOff = 1;
constexpr uint32_t kModeLow = w_mode_bits + 1;     // bit 6 read by the loop test; bits 1, 2 the name entries
constexpr uint32_t kVariant = 28;                  // PlayerRecord: the ship variant
constexpr uint32_t kScorePass = 0x05000000;        // BCD: a score that passes the loop test

// Board addresses: the layer-0 map and the players' status areas of the text layer.
constexpr uint32_t kP1PanelCells = 0x704094, kP1LabelCells = 0x704088;
constexpr uint32_t kP2PanelCells = 0x705394, kP2LabelCells = 0x705C88;

inline uint32_t fld(uint32_t off) { return CPU.a[6] + off; }

// One player's loop test (0x58 bytes from `at`): present, bit 6 of the mode byte, the
// continue code 0x0100, and then any of few drops, the variant's threshold reached, a
// score of 5000000 or the series bonus; a pass sets D0 to 1.
//   TST.W (pl).L ; BPL.S next ; BTST #6,(w_mode_bits+1).L ; BEQ.S next ;
//   CMPI.W #$0100,(cont).L ; BNE.S next ; CMPI.W #2,(drops).L ; BLS.S pass ;
//   MOVE.W (pl+28).L,D1 ; ADD.W D1,D1 ; LEA (LOOP_END_THRESHOLDS).L,A0 ;
//   MOVE.W 0(A0,D1.W),D1 ; CMP.W (chain).L,D1 ; BLS.S pass ;
//   CMPI.L #$05000000,(score).L ; BCC.S pass ; CMPI.W #4,(w_series_bonus).L ; BCS.S next ;
//   pass: MOVEQ #1,D0 ; next:
#define LOOP_TEST(pl, cont, drops, chain, score, at, pass, next)                              \
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(pl));                                             \
    RC_BCC_FWD(vxm_cond(CC_PL), (at) + 0x06, next);                                           \
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kModeLow), 6);                           \
    RC_BCC_FWD(vxm_cond(CC_EQ), (at) + 0x10, next);                                           \
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(cont), 0x0100);                                 \
    RC_BCC_FWD(vxm_cond(CC_NE), (at) + 0x1A, next);                                           \
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(drops), 2);                                     \
    RC_BCC_FWD(vxm_cond(CC_LS), (at) + 0x24, pass);                                           \
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW((pl) + kVariant));                    \
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                    \
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LOOP_END_THRESHOLDS);                                  \
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[1])));       \
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[1], RW(chain));                                \
    RC_BCC_FWD(vxm_cond(CC_LS), (at) + 0x3E, pass);                                           \
    RC_CYC(vxm_t_cmpi(EA_ABSL, 4)); cmpi_l(RL(score), kScorePass);                            \
    RC_BCC_FWD(vxm_cond(CC_CC), (at) + 0x4A, pass);                                           \
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_series_bonus), 4);                            \
    RC_BCC_FWD(vxm_cond(CC_CS), (at) + 0x54, next);                                           \
    RC_LABEL(pass);                                                                           \
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                         \
    RC_LABEL(next)

// One column of the layer-0 picture (0x1A bytes from `at`): ten 2 x 2 groups down from
// byte +40 of row 0, from the data at A1, each long's low word divided by 4.
//   LEA (LAYER0_MAP).L,A0 ; ADDA.W 40(A6),A0 ; MOVEQ #9,D6 ;
//   quad: MOVE.L (A1)+,D0 ; LSR.W #2,D0 ; JSR rc_tile_quad_put ; DBRA D6,quad
#define PICTURE_COLUMN(at, quad)                                                              \
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);                                           \
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(fld(kColumn)));                               \
    RC_CYC(VXM_T_MOVEQ); moveq(6, 9);                                                         \
    RC_LABEL(quad);                                                                           \
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(1, 4)));                \
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);                                                   \
    RC_JSR_L((at) + 0x16, rc_tile_quad_put);                                                  \
    RC_DBRA(6, (at) + 0x16, quad)

// A present player's status in the next loop (0x54 bytes from `at`): his icons with A6
// on his record, his gauge unless bit 6 of its first byte is set or his rate word is 0,
// and his two text-layer blocks.
//   TST.W (pl).L ; BPL.S next ; LEA (pl).L,A6 ; JSR icons ; BTST #6,(A6) ; BNE.S tiles ;
//   TST.W (rate).L ; BEQ.S tiles ; JSR gauge ; tiles: LEA (cells1).L,A0 ; MOVE.L #tile1,D0 ;
//   MOVEQ #2,D2 ; MOVEQ #10,D3 ; JSR rc_tile_block_seq_256w ; LEA (cells2).L,A0 ;
//   MOVE.L #tile2,D0 ; MOVEQ #1,D2 ; MOVEQ #1,D3 ; JSR rc_tile_block_seq_256w ; next:
#define PLAYER_STATUS(pl, icons, rate, gauge, cells1, tile1, cells2, tile2, at, tiles, next)   \
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(pl));                                             \
    RC_BCC_FWD(vxm_cond(CC_PL), (at) + 0x06, next);                                           \
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, pl);                                                   \
    RC_JSR_L((at) + 0x14, icons);                                                             \
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 6);                            \
    RC_BCC_FWD(vxm_cond(CC_NE), (at) + 0x18, tiles);                                          \
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(rate));                                           \
    RC_BCC_FWD(vxm_cond(CC_EQ), (at) + 0x20, tiles);                                          \
    RC_JSR_L((at) + 0x28, gauge);                                                             \
    RC_LABEL(tiles);                                                                          \
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, cells1);                                               \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile1);                                   \
    RC_CYC(VXM_T_MOVEQ); moveq(2, 2);                                                         \
    RC_CYC(VXM_T_MOVEQ); moveq(3, 10);                                                        \
    RC_JSR_L((at) + 0x3E, rc_tile_block_seq_256w);                                            \
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, cells2);                                               \
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile2);                                   \
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                         \
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);                                                         \
    RC_JSR_L((at) + 0x54, rc_tile_block_seq_256w);                                            \
    RC_LABEL(next)

}  // namespace

// The whole routine, entered at its own address or through its task-table entry.
void vxm_task_body_loop_end(RC_TAIL_SCOPE, uint32_t entry) {
    // Frame dispatch: the first call of a run (bit 2 of the byte w_flow_flags clear) sets the record up.
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_flow_flags, kFirstFrameBit);  // 003E BSET #2,(w_flow_flags).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x040046, 0x0401E0);                                                // 0046 BNE.W $0401E0

    // First frame: the record, the kind, its messages and its sound; the frame ends twice.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);                      // 004A MOVE.W #1,(w_status_sprites_hold).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                                        // 0052 CLR.W (w_status_display).L
    RC_JSR_L(0x04005E, rc_screen_clear);                                                             // 0058 JSR rc_screen_clear
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[5] + 2);                                                 // 005E LEA 2(A5),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(fld(kCountdown), 60);                            // 0062 MOVE.W #60,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kChars), 0xFFFF);                            // 0066 MOVE.W #$FFFF,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgOffset));                                          // 006C CLR.W 4(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgDone));                                            // 0070 CLR.W 14(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kAllDone));                                            // 0074 CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridCode), kGridFirst);                     // 0078 MOVE.W #1243,18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridState), kGridOpening);                  // 007E MOVE.W #2,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPictureWait), 2);                           // 0084 MOVE.W #2,22(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kStartWait), 16);                            // 008A MOVE.W #16,24(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kPhase));                                              // 0090 CLR.W 34(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kPicRead), LOOP_END_PICTURE);                // 0094 MOVE.L #LOOP_END_PICTURE,36(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kColumn), 4);                                // 009C MOVE.W #4,40(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kScrollAcc));                                          // 00A2 CLR.W 42(A6)
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bullet_set), 2);                                     // 00A6 CMPI.W #2,(w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0400AE, 0x0400B6);                                                 // 00AE BNE.S $0400B6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                                // 00B0 MOVEQ #3,D0
    RC_BRA_FWD(0x0400B2, 0x040168);                                                                  // 00B2 BRA.W $040168
    RC_LABEL(0x0400B6);
    // The loop test, player 1 then player 2; each passing player makes the kind 1.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                // 00B6 MOVEQ #0,D0
    LOOP_TEST(w_player1, w_p1_continue_code, w_p1_drop_count, w_best_chain1, w_score1, 0x0400B8, 0x04010E, 0x040110);
    LOOP_TEST(w_player2, w_p2_continue_code, w_p2_drop_count, w_best_chain2, w_score2, 0x040110, 0x040166, 0x040168);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kKind), CPU.d[0]);                            // 0168 MOVE.W D0,32(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04016C, 0x0401B4);                                                 // 016C BEQ.S $0401B4
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);                                               // 016E CMPI.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040172, 0x040196);                                                 // 0172 BEQ.S $040196
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1A00);                             // 0174 MOVE.W #$1A00,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_3 + 36);         // 017A MOVE.L #LOOP_END_MESSAGES_3+36,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_3);               // 0182 MOVE.L #LOOP_END_MESSAGES_3,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 36);                            // 018A MOVE.W #36,30(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF4);                                           // 0190 MOVE.W #$F4,D0
    RC_BRA_FWD(0x040194, 0x0401D4);                                                                  // 0194 BRA.S $0401D4
    RC_LABEL(0x040196);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1200);                             // 0196 MOVE.W #$1200,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_1 + 36);         // 019C MOVE.L #LOOP_END_MESSAGES_1+36,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_1);               // 01A4 MOVE.L #LOOP_END_MESSAGES_1,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 36);                            // 01AC MOVE.W #36,30(A6)
    RC_BRA_FWD(0x0401B2, 0x0401D0);                                                                  // 01B2 BRA.S $0401D0
    RC_LABEL(0x0401B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1200);                             // 01B4 MOVE.W #$1200,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_0 + 20);         // 01BA MOVE.L #LOOP_END_MESSAGES_0+20,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_0);               // 01C2 MOVE.L #LOOP_END_MESSAGES_0,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 20);                            // 01CA MOVE.W #20,30(A6)
    RC_LABEL(0x0401D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF8);                                           // 01D0 MOVE.W #$F8,D0
    RC_LABEL(0x0401D4);
    RC_JSR_L(0x0401DA, rc_sound_script_start);                                                       // 01D4 JSR rc_sound_script_start
    RC_JMP_TAIL(rc_frame_sync);                                                                      // 01DA JMP rc_frame_sync

    RC_LABEL(0x0401E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[5] + 2);                                                 // 01E0 LEA 2(A5),A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kPhase)));                                            // 01E4 TST.W 34(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0401E8, 0x040412);                                                // 01E8 BNE.W $040412
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kOverFlags)), 0);                            // 01EC BTST #0,4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0401F2, 0x040202);                                                 // 01F2 BEQ.S $040202
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 1);                                        // 01F4 CMPI.W #1,32(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0401FA, 0x0407FA);                                                // 01FA BEQ.W $0407FA
    RC_BRA_FWD(0x0401FE, 0x04097C);                                                                  // 01FE BRA.W $04097C

    // Text phase: the start countdown, then the picture once, the grid, the panel and the message.
    RC_LABEL(0x040202);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kStartWait)));                                        // 0202 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040206, 0x04020E);                                                 // 0206 BEQ.S $04020E
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kStartWait), 1);                                     // 0208 SUBQ.W #1,24(A6)
    RC_RTS();                                                                                        // 020C RTS
    RC_LABEL(0x04020E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kPictureWait)));                                      // 020E TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x040212, 0x04023A);                                                 // 0212 BMI.S $04023A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040214, 0x04021C);                                                 // 0214 BEQ.S $04021C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kPictureWait), 1);                                   // 0216 SUBQ.W #1,22(A6)
    RC_BRA_FWD(0x04021A, 0x04023A);                                                                  // 021A BRA.S $04023A
    RC_LABEL(0x04021C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 021C CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040222, 0x04022A);                                                 // 0222 BNE.S $04022A
    RC_BSR(0x040228, rc_041104);                                                                     // 0224 BSR.W rc_041104
    RC_BRA_FWD(0x040228, 0x04022E);                                                                  // 0228 BRA.S $04022E
    RC_LABEL(0x04022A);
    RC_BSR(0x04022E, rc_0410c4);                                                                     // 022A BSR.W rc_0410c4
    RC_LABEL(0x04022E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPictureWait), 0xFFFF);                      // 022E MOVE.W #$FFFF,22(A6)
    RC_JSR_L(0x04023A, rc_palette_load_default);                                                     // 0234 JSR rc_palette_load_default

    // The screen grid, 16 rows of 16, stepping its code every fourth frame while it opens or closes.
    RC_LABEL(0x04023A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridState)), kGridOff);                            // 023A CMPI.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040240, 0x0402A6);                                                 // 0240 BEQ.S $0402A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3F30);                                         // 0242 MOVE.W #$3F30,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(fld(kGridCode)));                             // 0246 MOVE.W 18(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4E00);                                         // 024A MOVE.W #$4E00,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 024E MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 15);                                                               // 0252 MOVEQ #15,D7
    RC_LABEL(0x040254);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 0254 MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);                                                               // 0256 MOVEQ #15,D6
    RC_LABEL(0x040258);
    RC_JSR_L(0x04025E, rc_sprite_add_regs);                                                          // 0258 JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                                  // 025E ADDI.W #$400,D4
    RC_DBRA(6, 0x040262, 0x040258);                                                                  // 0262 DBRA D6,$040258
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 0266 SUBI.W #$400,D3
    RC_DBRA(7, 0x04026A, 0x040254);                                                                  // 026A DBRA D7,$040254
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                             // 026E MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                                      // 0274 ANDI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040278, 0x0402A6);                                                 // 0278 BNE.S $0402A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kGridState)));                                        // 027A TST.W 20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04027E, 0x04029A);                                                 // 027E BEQ.S $04029A
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kGridCode), 1);                                      // 0280 ADDQ.W #1,18(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridCode)), kGridLast + 1);                        // 0284 CMPI.W #1248,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04028A, 0x0402A6);                                                 // 028A BNE.S $0402A6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridState), kGridOff);                      // 028C MOVE.W #1,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridCode), kGridLast);                      // 0292 MOVE.W #1247,18(A6)
    RC_BRA_FWD(0x040298, 0x0402A6);                                                                  // 0298 BRA.S $0402A6
    RC_LABEL(0x04029A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridCode)), kGridFirst);                           // 029A CMPI.W #1243,18(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0402A0, 0x0402A6);                                                 // 02A0 BEQ.S $0402A6
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kGridCode), 1);                                      // 02A2 SUBQ.W #1,18(A6)

    // The text panel under the messages: 5 rows of 16 (kind 3: 8).
    RC_LABEL(0x0402A6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x30);                                                             // 02A6 MOVEQ #$30,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 8);                                                                // 02A8 MOVEQ #8,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1200);                                         // 02AA MOVE.W #$1200,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 02AE MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                                // 02B2 MOVEQ #4,D7
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 02B4 CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402BA, 0x0402C2);                                                 // 02BA BNE.S $0402C2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1A00);                                         // 02BC MOVE.W #$1A00,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                                // 02C0 MOVEQ #7,D7
    RC_LABEL(0x0402C2);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 02C2 MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);                                                               // 02C4 MOVEQ #15,D6
    RC_LABEL(0x0402C6);
    RC_JSR_L(0x0402CC, rc_sprite_add_regs);                                                          // 02C6 JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                                  // 02CC ADDI.W #$400,D4
    RC_DBRA(6, 0x0402D0, 0x0402C6);                                                                  // 02D0 DBRA D6,$0402C6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 02D4 SUBI.W #$400,D3
    RC_DBRA(7, 0x0402D8, 0x0402C2);                                                                  // 02D8 DBRA D7,$0402C2

    // Message timing: a character every six frames, a pause after each message, then the close.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAllDone)));                                          // 02DC TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402E0, 0x040348);                                                 // 02E0 BNE.S $040348
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(fld(kCountdown)));                                        // 02E2 TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0402E4, 0x0402EA);                                                 // 02E4 BEQ.S $0402EA
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(fld(kCountdown), 1);                                     // 02E6 SUBQ.W #1,(A6)
    RC_BRA_FWD(0x0402E8, 0x040348);                                                                  // 02E8 BRA.S $040348
    RC_LABEL(0x0402EA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kMsgOffset)));                            // 02EA MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(fld(kTableSize)));                              // 02EE CMP.W 30(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402F2, 0x040314);                                                 // 02F2 BNE.S $040314
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAllDone), 1);                               // 02F4 MOVE.W #1,16(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kGridState));                                          // 02FA CLR.W 20(A6)
    RC_JSR_L(0x040304, rc_fade_start_1c);                                                            // 02FE JSR rc_fade_start_1c
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 2);                                        // 0304 CMPI.W #2,32(A6)
    RC_BCC_FWD(vxm_cond(CC_GE), 0x04030A, 0x040348);                                                 // 030A BGE.S $040348
    RC_JSR_L(0x040312, rc_music_fade_start);                                                         // 030C JSR rc_music_fade_start
    RC_BRA_FWD(0x040312, 0x040348);                                                                  // 0312 BRA.S $040348
    RC_LABEL(0x040314);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kMsgDone)));                                          // 0314 TST.W 14(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040318, 0x040340);                                                 // 0318 BEQ.S $040340
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kMsgOffset), 4);                                     // 031A ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kMsgOffset)));                            // 031E MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(fld(kTableSize)));                              // 0322 CMP.W 30(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040326, 0x040348);                                                 // 0326 BEQ.S $040348
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(fld(kTable)));                               // 0328 MOVEA.L 26(A6),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(fld(kMsgPtr), RL(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 032C MOVE.L 0(A0,D0.W),10(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kTermFlags));                                          // 0332 CLR.W 8(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kChars));                                              // 0336 CLR.W 2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgDone));                                            // 033A CLR.W 14(A6)
    RC_BRA_FWD(0x04033E, 0x040348);                                                                  // 033E BRA.S $040348
    RC_LABEL(0x040340);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kChars), 1);                                         // 0340 ADDQ.W #1,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(fld(kCountdown), 5);                             // 0344 MOVE.W #5,(A6)

    // The message so far, 20 characters a row.
    RC_LABEL(0x040348);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kChars)));                                            // 0348 TST.W 2(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04034C, 0x0403A8);                                                 // 034C BMI.S $0403A8
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(fld(kMsgPtr)));                              // 034E MOVEA.L 10(A6),A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, LOOP_END_GLYPHS);                                             // 0352 LEA (LOOP_END_GLYPHS).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);                                                             // 0358 MOVEQ #$20,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(fld(kRowX)));                                 // 035A MOVE.W 6(A6),D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 035E MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 0360 MOVE.W #$0101,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(fld(kChars)));                                // 0364 MOVE.W 2(A6),D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, 20);                                                               // 0368 MOVEQ #20,D6
    RC_LABEL(0x04036A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                // 036A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(rc_postinc(0, 1)));                       // 036C MOVE.B (A0)+,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04036E, 0x040396);                                                 // 036E BEQ.S $040396
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(0, 0x20);                                                   // 0370 SUBI.B #$20,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                           // 0374 ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));               // 0376 MOVE.W 0(A1,D0.W),D2
    RC_JSR_L(0x040380, rc_sprite_add_regs);                                                          // 037A JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x300);                                                  // 0380 ADDI.W #$300,D4
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                                      // 0384 SUBQ.W #1,D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040386, 0x040390);                                                 // 0386 BNE.S $040390
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 0388 SUBI.W #$400,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 038C MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 20);                                                               // 038E MOVEQ #20,D6
    RC_LABEL(0x040390);
    RC_DBRA(7, 0x040390, 0x04036A);                                                                  // 0390 DBRA D7,$04036A
    RC_BRA_FWD(0x040394, 0x0403A8);                                                                  // 0394 BRA.S $0403A8
    RC_LABEL(0x040396);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kTermFlags), 1);                              // 0396 BSET #1,8(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04039C, 0x0403A8);                                                 // 039C BNE.S $0403A8
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 1)); move_b_m(fld(kPause), RB(CPU.a[0]));                      // 039E MOVE.B (A0),1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kMsgDone), 1);                               // 03A2 MOVE.W #1,14(A6)

    // Once every message is done: the end step, or in kind 3 the pages once the fade is over.
    RC_LABEL(0x0403A8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAllDone)));                                          // 03A8 TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0403AC, 0x0403B0);                                                 // 03AC BNE.S $0403B0
    RC_RTS();                                                                                        // 03AE RTS
    RC_LABEL(0x0403B0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 03B0 CMPI.W #3,32(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0403B6, 0x0407CA);                                                // 03B6 BNE.W $0407CA
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                                // 03BA TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0403C0, 0x0403C4);                                                 // 03C0 BEQ.S $0403C4
    RC_RTS();                                                                                        // 03C2 RTS

    // Page-phase set-up: eleven picture columns, the first page 128 frames away, a fade in.
    RC_LABEL(0x0403C4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPhase), 1);                                 // 03C4 MOVE.W #1,34(A6)
    RC_JSR_L(0x0403D0, rc_screen_clear);                                                             // 03CA JSR rc_screen_clear
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(fld(kPicRead)));                             // 03D0 MOVEA.L 36(A6),A1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 10);                                                               // 03D4 MOVEQ #10,D7
    RC_LABEL(0x0403D6);
    PICTURE_COLUMN(0x0403D6, 0x0403E2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kColumn), 8);                                        // 03F0 ADDQ.W #8,40(A6)
    RC_DBRA(7, 0x0403F4, 0x0403D6);                                                                  // 03F4 DBRA D7,$0403D6
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(fld(kPicRead), CPU.a[1]);                         // 03F8 MOVE.L A1,36(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPageWord), 1);                              // 03FC MOVE.W #1,48(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPage), 128);                                // 0402 MOVE.W #128,50(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kHold));                                               // 0408 CLR.W 52(A6)
    RC_JMP_TAIL(rc_fade_start_18);                                                                   // 040C JMP rc_fade_start_18

    // Page phase: the picture scrolls on, a new column every 64 frames.
    RC_LABEL(0x040412);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 32);                                                               // 0412 MOVEQ #32,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kScrollAcc), CPU.d[0]);                         // 0414 ADD.W D0,42(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 0418 MOVEQ #0,D1
    RC_JSR_L(0x040420, rc_scroll_offset_add);                                                        // 041A JSR rc_scroll_offset_add
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kScrollAcc)), 2048);                                // 0420 CMPI.W #2048,42(A6)
    RC_BCC_FWD(vxm_cond(CC_LT), 0x040426, 0x040460);                                                 // 0426 BLT.S $040460
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(fld(kPicRead)));                             // 0428 MOVEA.L 36(A6),A1
    PICTURE_COLUMN(0x04042C, 0x040438);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(fld(kPicRead), CPU.a[1]);                         // 0446 MOVE.L A1,36(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kColumn), 8);                                        // 044A ADDQ.W #8,40(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kScrollAcc));                                          // 044E CLR.W 42(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kColumn)), 132);                                    // 0452 CMPI.W #132,40(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040458, 0x040460);                                                 // 0458 BNE.S $040460
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kColumn), 4);                                // 045A MOVE.W #4,40(A6)
    RC_LABEL(0x040460);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(fld(kPageWait)));                                         // 0460 TST.B 51(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040464, 0x04046C);                                                 // 0464 BEQ.S $04046C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kPageWait), 1);                                      // 0466 SUBQ.B #1,51(A6)
    RC_RTS();                                                                                        // 046A RTS

    // Build: the page's entry list, its characters 240 out.
    RC_LABEL(0x04046C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kBuild);                        // 046C BTST #0,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040472, 0x0404E2);                                                 // 0472 BEQ.S $0404E2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kFlyIn), 240);                               // 0474 MOVE.W #240,44(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_type_sequence);                                             // 047A LEA (w_type_sequence).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 0480 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040484, 0x04048C);                                                 // 0484 BNE.S $04048C
    RC_BSR(0x04048A, rc_040fb6);                                                                     // 0486 BSR.W rc_040fb6
    RC_BRA_FWD(0x04048A, 0x0404D6);                                                                  // 048A BRA.S $0404D6
    RC_LABEL(0x04048C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 048C CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040490, 0x04049C);                                                 // 0490 BNE.S $04049C
    RC_BSR(0x040496, rc_040aa4);                                                                     // 0492 BSR.W rc_040aa4
    RC_BSR(0x04049A, rc_040b24);                                                                     // 0496 BSR.W rc_040b24
    RC_BRA_FWD(0x04049A, 0x0404D6);                                                                  // 049A BRA.S $0404D6
    RC_LABEL(0x04049C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 049C CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404A0, 0x0404AC);                                                 // 04A0 BNE.S $0404AC
    RC_BSR(0x0404A6, rc_040c82);                                                                     // 04A2 BSR.W rc_040c82
    RC_BSR(0x0404AA, rc_040cdc);                                                                     // 04A6 BSR.W rc_040cdc
    RC_BRA_FWD(0x0404AA, 0x0404D6);                                                                  // 04AA BRA.S $0404D6
    RC_LABEL(0x0404AC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 04AC CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404B0, 0x0404BC);                                                 // 04B0 BNE.S $0404BC
    RC_BSR(0x0404B6, rc_040de8);                                                                     // 04B2 BSR.W rc_040de8
    RC_BSR(0x0404BA, rc_040e30);                                                                     // 04B6 BSR.W rc_040e30
    RC_BRA_FWD(0x0404BA, 0x0404D6);                                                                  // 04BA BRA.S $0404D6
    RC_LABEL(0x0404BC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 04BC CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404C0, 0x0404CC);                                                 // 04C0 BNE.S $0404CC
    RC_BSR(0x0404C6, rc_040f04);                                                                     // 04C2 BSR.W rc_040f04
    RC_BSR(0x0404CA, rc_040f28);                                                                     // 04C6 BSR.W rc_040f28
    RC_BRA_FWD(0x0404CA, 0x0404D6);                                                                  // 04CA BRA.S $0404D6
    RC_LABEL(0x0404CC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 5);                                               // 04CC CMPI.B #5,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404D0, 0x0404D6);                                                 // 04D0 BNE.S $0404D6
    RC_BSR(0x0404D6, rc_040f8c);                                                                     // 04D2 BSR.W rc_040f8c
    RC_LABEL(0x0404D6);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xFE);                                   // 04D6 ANDI.B #$FE,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x06);                                    // 04DC ORI.B #$06,49(A6)

    // Fly-in: two steps closer a frame; at 0 the hold and the item marks begin.
    RC_LABEL(0x0404E2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kFlying);                       // 04E2 BTST #2,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0404E8, 0x040512);                                                 // 04E8 BEQ.S $040512
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kFlyIn), 2);                                         // 04EA SUBQ.W #2,44(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0404EE, 0x040512);                                                 // 04EE BPL.S $040512
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kFlyIn));                                              // 04F0 CLR.W 44(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xFB);                                   // 04F4 ANDI.B #$FB,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x28);                                    // 04FA ORI.B #$28,49(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kHold), 128);                                // 0500 MOVE.W #128,52(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LOOP_END_HOLD_FADE);                                          // 0506 LEA (LOOP_END_HOLD_FADE).L,A0
    RC_JSR_L(0x040512, rc_fade_start_20_src);                                                        // 050C JSR rc_fade_start_20_src

    // Hold: at its end page 5 closes the pages; the others send their lines out.
    RC_LABEL(0x040512);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kHolding);                      // 0512 BTST #3,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040518, 0x040588);                                                 // 0518 BEQ.S $040588
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kHold), 1);                                          // 051A SUBQ.W #1,52(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04051E, 0x040588);                                                 // 051E BNE.S $040588
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xEF);                                   // 0520 ANDI.B #$EF,49(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(fld(kPage)), 5);                                        // 0526 CMPI.B #5,50(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04052C, 0x040542);                                                 // 052C BNE.S $040542
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPhase), 2);                                 // 052E MOVE.W #2,34(A6)
    RC_JSR_L(0x04053A, rc_fade_start_1c);                                                            // 0534 JSR rc_fade_start_1c
    RC_JSR_L(0x040540, rc_music_fade_start);                                                         // 053A JSR rc_music_fade_start
    RC_BRA_FWD(0x040540, 0x040588);                                                                  // 0540 BRA.S $040588
    RC_LABEL(0x040542);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x10);                                    // 0542 ORI.B #$10,49(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_line_slides);                                               // 0548 LEA (w_line_slides).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 054E MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040552, 0x04055A);                                                 // 0552 BNE.S $04055A
    RC_BSR(0x040558, rc_040fe0);                                                                     // 0554 BSR.W rc_040fe0
    RC_BRA_FWD(0x040558, 0x040588);                                                                  // 0558 BRA.S $040588
    RC_LABEL(0x04055A);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 055A CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04055E, 0x040566);                                                 // 055E BNE.S $040566
    RC_BSR(0x040564, rc_040c50);                                                                     // 0560 BSR.W rc_040c50
    RC_BRA_FWD(0x040564, 0x040588);                                                                  // 0564 BRA.S $040588
    RC_LABEL(0x040566);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 0566 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04056A, 0x040572);                                                 // 056A BNE.S $040572
    RC_BSR(0x040570, rc_040dbe);                                                                     // 056C BSR.W rc_040dbe
    RC_BRA_FWD(0x040570, 0x040588);                                                                  // 0570 BRA.S $040588
    RC_LABEL(0x040572);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 0572 CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040576, 0x04057E);                                                 // 0576 BNE.S $04057E
    RC_BSR(0x04057C, rc_040ee2);                                                                     // 0578 BSR.W rc_040ee2
    RC_BRA_FWD(0x04057C, 0x040588);                                                                  // 057C BRA.S $040588
    RC_LABEL(0x04057E);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 057E CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040582, 0x040588);                                                 // 0582 BNE.S $040588
    RC_BSR(0x040588, rc_040f7a);                                                                     // 0584 BSR.W rc_040f7a

    // Slide-out: the page is over when each of its lines has left.
    RC_LABEL(0x040588);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kSliding);                      // 0588 BTST #4,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04058E, 0x0405E2);                                                 // 058E BEQ.S $0405E2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 0590 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040594, 0x04059A);                                                 // 0594 BNE.S $04059A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                                // 0596 MOVEQ #0,D7
    RC_BRA_FWD(0x040598, 0x0405C0);                                                                  // 0598 BRA.S $0405C0
    RC_LABEL(0x04059A);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 059A CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04059E, 0x0405A4);                                                 // 059E BNE.S $0405A4
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                                // 05A0 MOVEQ #5,D7
    RC_BRA_FWD(0x0405A2, 0x0405C0);                                                                  // 05A2 BRA.S $0405C0
    RC_LABEL(0x0405A4);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 05A4 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405A8, 0x0405AE);                                                 // 05A8 BNE.S $0405AE
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                                // 05AA MOVEQ #4,D7
    RC_BRA_FWD(0x0405AC, 0x0405C0);                                                                  // 05AC BRA.S $0405C0
    RC_LABEL(0x0405AE);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 05AE CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405B2, 0x0405B8);                                                 // 05B2 BNE.S $0405B8
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                                // 05B4 MOVEQ #3,D7
    RC_BRA_FWD(0x0405B6, 0x0405C0);                                                                  // 05B6 BRA.S $0405C0
    RC_LABEL(0x0405B8);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 05B8 CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405BC, 0x0405D2);                                                 // 05BC BNE.S $0405D2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                                // 05BE MOVEQ #1,D7
    RC_LABEL(0x0405C0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_line_slides);                                               // 05C0 LEA (w_line_slides).L,A0
    RC_LABEL(0x0405C6);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 0xFFFF);                                     // 05C6 CMPI.W #$FFFF,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405CA, 0x0405E2);                                                 // 05CA BNE.S $0405E2
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 4);                                                      // 05CC ADDQ.L #4,A0
    RC_DBRA(7, 0x0405CE, 0x0405C6);                                                                  // 05CE DBRA D7,$0405C6
    RC_LABEL(0x0405D2);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xCD);                                   // 05D2 ANDI.B #$CD,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x01);                                    // 05D8 ORI.B #$01,49(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(fld(kPage), 1);                                          // 05DE ADDQ.B #1,50(A6)

    // Shown: the page's label lines, then its item marks once they are on.
    RC_LABEL(0x0405E2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kShown);                        // 05E2 BTST #1,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0405E8, 0x040666);                                                 // 05E8 BEQ.S $040666
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_type_sequence);                                             // 05EA LEA (w_type_sequence).L,A2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 05F0 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405F4, 0x0405FC);                                                 // 05F4 BNE.S $0405FC
    RC_BSR(0x0405FA, rc_040fc8);                                                                     // 05F6 BSR.W rc_040fc8
    RC_BRA_FWD(0x0405FA, 0x040666);                                                                  // 05FA BRA.S $040666
    RC_LABEL(0x0405FC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 05FC CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040600, 0x040614);                                                 // 0600 BNE.S $040614
    RC_BSR(0x040606, rc_040b8a);                                                                     // 0602 BSR.W rc_040b8a
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 0606 BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04060C, 0x040666);                                                 // 060C BEQ.S $040666
    RC_BSR(0x040612, rc_040c10);                                                                     // 060E BSR.W rc_040c10
    RC_BRA_FWD(0x040612, 0x040666);                                                                  // 0612 BRA.S $040666
    RC_LABEL(0x040614);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 0614 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040618, 0x04062C);                                                 // 0618 BNE.S $04062C
    RC_BSR(0x04061E, rc_040d1a);                                                                     // 061A BSR.W rc_040d1a
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 061E BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040624, 0x040666);                                                 // 0624 BEQ.S $040666
    RC_BSR(0x04062A, rc_040d8a);                                                                     // 0626 BSR.W rc_040d8a
    RC_BRA_FWD(0x04062A, 0x040666);                                                                  // 062A BRA.S $040666
    RC_LABEL(0x04062C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 062C CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040630, 0x040644);                                                 // 0630 BNE.S $040644
    RC_BSR(0x040636, rc_040e60);                                                                     // 0632 BSR.W rc_040e60
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 0636 BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04063C, 0x040666);                                                 // 063C BEQ.S $040666
    RC_BSR(0x040642, rc_040eba);                                                                     // 063E BSR.W rc_040eba
    RC_BRA_FWD(0x040642, 0x040666);                                                                  // 0642 BRA.S $040666
    RC_LABEL(0x040644);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 0644 CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040648, 0x04065C);                                                 // 0648 BNE.S $04065C
    RC_BSR(0x04064E, rc_040f3c);                                                                     // 064A BSR.W rc_040f3c
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 064E BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040654, 0x040666);                                                 // 0654 BEQ.S $040666
    RC_BSR(0x04065A, rc_040f6a);                                                                     // 0656 BSR.W rc_040f6a
    RC_BRA_FWD(0x04065A, 0x040666);                                                                  // 065A BRA.S $040666
    RC_LABEL(0x04065C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 5);                                               // 065C CMPI.B #5,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040660, 0x040666);                                                 // 0660 BNE.S $040666
    RC_BSR(0x040666, rc_040f9e);                                                                     // 0662 BSR.W rc_040f9e
    RC_LABEL(0x040666);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kPhase)), 2);                                       // 0666 CMPI.W #2,34(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04066C, 0x0407CA);                                                // 066C BEQ.W $0407CA
    RC_RTS();                                                                                        // 0670 RTS

    // End step, once the closing fade is over: the sequence is over, the next call ends it.
    // $040672-$0407C9: not used
    RC_LABEL(0x0407CA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                                // 07CA TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0407D0, 0x0407D4);                                                 // 07D0 BEQ.S $0407D4
    RC_RTS();                                                                                        // 07D2 RTS
    RC_LABEL(0x0407D4);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kOverFlags), 0);                              // 07D4 BSET #0,4(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kPhase));                                              // 07DA CLR.W 34(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_line_slides);                                               // 07DE LEA (w_line_slides).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 319);                                            // 07E4 MOVE.W #319,D0
    RC_LABEL(0x0407E8);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                     // 07E8 CLR.W (A0)+
    RC_DBRA(0, 0x0407EA, 0x0407E8);                                                                  // 07EA DBRA D0,$0407E8
    RC_JSR_L(0x0407F4, rc_screen_clear);                                                             // 07EE JSR rc_screen_clear
    RC_JMP_TAIL(rc_frame_sync);                                                                      // 07F4 JMP rc_frame_sync

    // Ending of kind 1: the play tasks again and the stage controller from stage 0.
    RC_LABEL(0x0407FA);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain_hide);                                          // 07FA CLR.W (w_curtain_hide).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_stage);                                                 // 0800 CLR.W (w_stage).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_players_held, 1);                             // 0806 MOVE.W #1,(w_players_held).L
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_p1_subrecs, 0x8000);                                  // 080E ANDI.W #$8000,(w_p1_subrecs).L
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_p2_subrecs, 0x8000);                                  // 0816 ANDI.W #$8000,(w_p2_subrecs).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                                                               // 081E MOVEQ #55,D0
    RC_JSR_L(0x040826, rc_task_start_noargs);                                                        // 0820 JSR rc_task_start_noargs
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_flow_flags, kFirstFrameBit);                   // 0826 BCLR #2,(w_flow_flags).L
    RC_JSR_L(0x040834, rc_curtain_pass);                                                                   // 082E JSR rc_curtain_pass
    RC_JSR_L(0x04083A, rc_screen_clear);                                                             // 0834 JSR rc_screen_clear
    RC_JSR_L(0x040840, rc_palette_load_default);                                                     // 083A JSR rc_palette_load_default
    RC_JSR_L(0x040846, rc_curtain_pass);                                                                   // 0840 JSR rc_curtain_pass
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 0846 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 128);                      // 0848 MOVE.W #128,(w_bullet_hold_timer).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000108E0);                                     // 0850 MOVE.L #$000108E0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 0856 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x08E0);                                      // 0858 LEA (w_palette_buf+$08E0).L,A0
    RC_JSR_L(0x040864, rc_palette_fill_black);                                                       // 085E JSR rc_palette_fill_black
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000101A0);                                     // 0864 MOVE.L #$000101A0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 086A MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x01A0);                                      // 086C LEA (w_palette_buf+$01A0).L,A0
    RC_JSR_L(0x040878, rc_palette_fill_black);                                                       // 0872 JSR rc_palette_fill_black
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LOOP_END_PLAY_FADE);                                          // 0878 LEA (LOOP_END_PLAY_FADE).L,A0
    RC_JSR_L(0x040884, rc_fade_start_18_src);                                                        // 087E JSR rc_fade_start_18_src
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 0884 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 256);                      // 0886 MOVE.W #256,(w_bullet_hold_timer).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                                   // 088E CLR.W (w_large_enemy_present).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);                                          // 0894 CLR.W (w_view_request).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);                       // 089A MOVE.W #1,(w_scroll_follow_mode).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                                                               // 08A2 MOVEQ #55,D0
    RC_JSR_L(0x0408AA, rc_task_start_noargs);                                                        // 08A4 JSR rc_task_start_noargs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 57);                                                               // 08AA MOVEQ #57,D0
    RC_JSR_L(0x0408B2, rc_task_start_noargs);                                                        // 08AC JSR rc_task_start_noargs
    RC_JSR_L(0x0408B8, rc_live_players_mask);                                                        // 08B2 JSR rc_live_players_mask
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);                                               // 08B8 CMPI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0408BC, 0x0408C6);                                                 // 08BC BEQ.S $0408C6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 60);                                                               // 08BE MOVEQ #60,D0
    RC_JSR_L(0x0408C6, rc_task_start_noargs);                                                        // 08C0 JSR rc_task_start_noargs
    RC_LABEL(0x0408C6);
    PLAYER_STATUS(w_player1, rc_hud_icons_draw_p1, w_p1_points_rate, rc_hud_gauge_p1, kP1PanelCells, 0xC70030FE,
                  kP1LabelCells, 0xC700311F, 0x0408C6, 0x0408EE, 0x04091A);
    PLAYER_STATUS(w_player2, rc_hud_icons_draw_p2, w_p2_points_rate, rc_hud_gauge_p2, kP2PanelCells, 0xC7003123,
                  kP2LabelCells, 0xC7003144, 0x04091A, 0x040942, 0x04096E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                                // 096E MOVEQ #1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 0970 MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                                // 0972 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                                // 0974 MOVEQ #0,D3
    RC_JMP_TAIL(rc_task_start);                                                                      // 0976 JMP rc_task_start

    // Ending of kinds 0 and 3: each player who took part is filed in the ranking.
    RC_LABEL(0x04097C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_bullet_set));                              // 097C MOVE.W (w_bullet_set).L,D7
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_name_screen_drawn);                                     // 0982 CLR.W (w_name_screen_drawn).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));                                             // 0988 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04098E, 0x04099A);                                                 // 098E BMI.S $04099A
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_ship_lost));                                        // 0990 TST.W (w_p1_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040996, 0x0409DE);                                                 // 0996 BEQ.S $0409DE
    RC_BRA_FWD(0x040998, 0x0409A4);                                                                  // 0998 BRA.S $0409A4
    RC_LABEL(0x04099A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                                                   // 099A LEA (w_player1).L,A0
    RC_BSR(0x0409A4, rc_clear_16_longs);                                                             // 09A0 BSR.W rc_clear_16_longs
    RC_LABEL(0x0409A4);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kModeLow, 1);                                    // 09A4 BSET #1,(w_mode_bits+1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bullet_set);                                            // 09AC CLR.W (w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_stage, 5);                                    // 09B2 MOVE.W #5,(w_stage).L
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 09BA CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0409C0, 0x0409CA);                                                 // 09C0 BNE.S $0409CA
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_set, 253);                             // 09C2 MOVE.W #253,(w_bullet_set).L
    RC_LABEL(0x0409CA);
    RC_JSR_L(0x0409D0, rc_player1_rank_insert);                                                      // 09CA JSR rc_player1_rank_insert
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_player1);                                               // 09D0 CLR.W (w_player1).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                                // 09D6 MOVEQ #2,D0
    RC_JSR_L(0x0409DE, rc_task_kill);                                                                // 09D8 JSR rc_task_kill
    RC_LABEL(0x0409DE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));                                             // 09DE TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0409E4, 0x0409F0);                                                 // 09E4 BMI.S $0409F0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_ship_lost));                                        // 09E6 TST.W (w_p2_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0409EC, 0x040A34);                                                 // 09EC BEQ.S $040A34
    RC_BRA_FWD(0x0409EE, 0x0409FA);                                                                  // 09EE BRA.S $0409FA
    RC_LABEL(0x0409F0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);                                                   // 09F0 LEA (w_player2).L,A0
    RC_BSR(0x0409FA, rc_clear_16_longs);                                                             // 09F6 BSR.W rc_clear_16_longs
    RC_LABEL(0x0409FA);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kModeLow, 2);                                    // 09FA BSET #2,(w_mode_bits+1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bullet_set);                                            // 0A02 CLR.W (w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_stage, 5);                                    // 0A08 MOVE.W #5,(w_stage).L
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 0A10 CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040A16, 0x040A20);                                                 // 0A16 BNE.S $040A20
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_set, 253);                             // 0A18 MOVE.W #253,(w_bullet_set).L
    RC_LABEL(0x040A20);
    RC_JSR_L(0x040A26, rc_player2_rank_insert);                                                      // 0A20 JSR rc_player2_rank_insert
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_player2);                                               // 0A26 CLR.W (w_player2).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                                // 0A2C MOVEQ #3,D0
    RC_JSR_L(0x040A34, rc_task_kill);                                                                // 0A2E JSR rc_task_kill
    RC_LABEL(0x040A34);
    RC_JSR_L(0x040A3A, rc_screen_clear);                                                             // 0A34 JSR rc_screen_clear
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);                      // 0A3A MOVE.W #1,(w_status_sprites_hold).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                                        // 0A42 CLR.W (w_status_display).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 0A48 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_bullet_set, CPU.d[7]);                         // 0A4A MOVE.W D7,(w_bullet_set).L
    RC_JMP_TAIL_BACK(0x040A50, 0x00263C, rc_tasks_stop_and_clear);                                   // 0A50 JMP rc_tasks_stop_and_clear
}

RC_ROUTINE(0x04003E, rc_loop_end_task) { RC_TAIL_CALL(vxm_task_body_loop_end, 0x04003E); }
