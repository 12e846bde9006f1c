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
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_flow_flags, kFirstFrameBit);  // 00003E BSET #2,(w_flow_flags).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x040046, 0x0401E0);                                                // 000046 BNE.W $0401E0

    // First frame: the record, the kind, its messages and its sound; the frame ends twice.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);                      // 00004A MOVE.W #1,(w_status_sprites_hold).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                                        // 000052 CLR.W (w_status_display).L
    RC_JSR_L(0x04005E, rc_screen_clear);                                                             // 000058 JSR rc_screen_clear
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[5] + 2);                                                 // 00005E LEA 2(A5),A6
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(fld(kCountdown), 60);                            // 000062 MOVE.W #60,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kChars), 0xFFFF);                            // 000066 MOVE.W #$FFFF,2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgOffset));                                          // 00006C CLR.W 4(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgDone));                                            // 000070 CLR.W 14(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kAllDone));                                            // 000074 CLR.W 16(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridCode), kGridFirst);                     // 000078 MOVE.W #1243,18(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridState), kGridOpening);                  // 00007E MOVE.W #2,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPictureWait), 2);                           // 000084 MOVE.W #2,22(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kStartWait), 16);                            // 00008A MOVE.W #16,24(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kPhase));                                              // 000090 CLR.W 34(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kPicRead), LOOP_END_PICTURE);                // 000094 MOVE.L #LOOP_END_PICTURE,36(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kColumn), 4);                                // 00009C MOVE.W #4,40(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kScrollAcc));                                          // 0000A2 CLR.W 42(A6)
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bullet_set), 2);                                     // 0000A6 CMPI.W #2,(w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0400AE, 0x0400B6);                                                 // 0000AE BNE.S $0400B6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                                // 0000B0 MOVEQ #3,D0
    RC_BRA_FWD(0x0400B2, 0x040168);                                                                  // 0000B2 BRA.W $040168
    RC_LABEL(0x0400B6);
    // The loop test, player 1 then player 2; each passing player makes the kind 1.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                // 0000B6 MOVEQ #0,D0
    LOOP_TEST(w_player1, w_p1_continue_code, w_p1_drop_count, w_best_chain1, w_score1, 0x0400B8, 0x04010E, 0x040110);
    LOOP_TEST(w_player2, w_p2_continue_code, w_p2_drop_count, w_best_chain2, w_score2, 0x040110, 0x040166, 0x040168);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(fld(kKind), CPU.d[0]);                            // 000168 MOVE.W D0,32(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04016C, 0x0401B4);                                                 // 00016C BEQ.S $0401B4
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);                                               // 00016E CMPI.W #1,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040172, 0x040196);                                                 // 000172 BEQ.S $040196
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1A00);                             // 000174 MOVE.W #$1A00,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_3 + 36);         // 00017A MOVE.L #LOOP_END_MESSAGES_3+36,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_3);               // 000182 MOVE.L #LOOP_END_MESSAGES_3,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 36);                            // 00018A MOVE.W #36,30(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF4);                                           // 000190 MOVE.W #$F4,D0
    RC_BRA_FWD(0x040194, 0x0401D4);                                                                  // 000194 BRA.S $0401D4
    RC_LABEL(0x040196);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1200);                             // 000196 MOVE.W #$1200,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_1 + 36);         // 00019C MOVE.L #LOOP_END_MESSAGES_1+36,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_1);               // 0001A4 MOVE.L #LOOP_END_MESSAGES_1,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 36);                            // 0001AC MOVE.W #36,30(A6)
    RC_BRA_FWD(0x0401B2, 0x0401D0);                                                                  // 0001B2 BRA.S $0401D0
    RC_LABEL(0x0401B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kRowX), 0x1200);                             // 0001B4 MOVE.W #$1200,6(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kMsgPtr), LOOP_END_MESSAGES_0 + 20);         // 0001BA MOVE.L #LOOP_END_MESSAGES_0+20,10(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(fld(kTable), LOOP_END_MESSAGES_0);               // 0001C2 MOVE.L #LOOP_END_MESSAGES_0,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kTableSize), 20);                            // 0001CA MOVE.W #20,30(A6)
    RC_LABEL(0x0401D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF8);                                           // 0001D0 MOVE.W #$F8,D0
    RC_LABEL(0x0401D4);
    RC_JSR_L(0x0401DA, rc_sound_script_start);                                                       // 0001D4 JSR rc_sound_script_start
    RC_JMP_TAIL(rc_frame_sync);                                                                      // 0001DA JMP rc_frame_sync

    RC_LABEL(0x0401E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[5] + 2);                                                 // 0001E0 LEA 2(A5),A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kPhase)));                                            // 0001E4 TST.W 34(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0401E8, 0x040412);                                                // 0001E8 BNE.W $040412
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kOverFlags)), 0);                            // 0001EC BTST #0,4(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0401F2, 0x040202);                                                 // 0001F2 BEQ.S $040202
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 1);                                        // 0001F4 CMPI.W #1,32(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0401FA, 0x0407FA);                                                // 0001FA BEQ.W $0407FA
    RC_BRA_FWD(0x0401FE, 0x04097C);                                                                  // 0001FE BRA.W $04097C

    // Text phase: the start countdown, then the picture once, the grid, the panel and the message.
    RC_LABEL(0x040202);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kStartWait)));                                        // 000202 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040206, 0x04020E);                                                 // 000206 BEQ.S $04020E
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kStartWait), 1);                                     // 000208 SUBQ.W #1,24(A6)
    RC_RTS();                                                                                        // 00020C RTS
    RC_LABEL(0x04020E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kPictureWait)));                                      // 00020E TST.W 22(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x040212, 0x04023A);                                                 // 000212 BMI.S $04023A
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040214, 0x04021C);                                                 // 000214 BEQ.S $04021C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kPictureWait), 1);                                   // 000216 SUBQ.W #1,22(A6)
    RC_BRA_FWD(0x04021A, 0x04023A);                                                                  // 00021A BRA.S $04023A
    RC_LABEL(0x04021C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 00021C CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040222, 0x04022A);                                                 // 000222 BNE.S $04022A
    RC_BSR(0x040228, rc_loop_end_picture_kind3);                                                                     // 000224 BSR.W rc_loop_end_picture_kind3
    RC_BRA_FWD(0x040228, 0x04022E);                                                                  // 000228 BRA.S $04022E
    RC_LABEL(0x04022A);
    RC_BSR(0x04022E, rc_loop_end_picture_kinds01);                                                                     // 00022A BSR.W rc_loop_end_picture_kinds01
    RC_LABEL(0x04022E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPictureWait), 0xFFFF);                      // 00022E MOVE.W #$FFFF,22(A6)
    RC_JSR_L(0x04023A, rc_palette_load_default);                                                     // 000234 JSR rc_palette_load_default

    // The screen grid, 16 rows of 16, stepping its code every fourth frame while it opens or closes.
    RC_LABEL(0x04023A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridState)), kGridOff);                            // 00023A CMPI.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040240, 0x0402A6);                                                 // 000240 BEQ.S $0402A6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3F30);                                         // 000242 MOVE.W #$3F30,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(fld(kGridCode)));                             // 000246 MOVE.W 18(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x4E00);                                         // 00024A MOVE.W #$4E00,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 00024E MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 15);                                                               // 000252 MOVEQ #15,D7
    RC_LABEL(0x040254);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 000254 MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);                                                               // 000256 MOVEQ #15,D6
    RC_LABEL(0x040258);
    RC_JSR_L(0x04025E, rc_sprite_add_regs);                                                          // 000258 JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                                  // 00025E ADDI.W #$400,D4
    RC_DBRA(6, 0x040262, 0x040258);                                                                  // 000262 DBRA D6,$040258
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 000266 SUBI.W #$400,D3
    RC_DBRA(7, 0x04026A, 0x040254);                                                                  // 00026A DBRA D7,$040254
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                             // 00026E MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                                      // 000274 ANDI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040278, 0x0402A6);                                                 // 000278 BNE.S $0402A6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kGridState)));                                        // 00027A TST.W 20(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04027E, 0x04029A);                                                 // 00027E BEQ.S $04029A
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kGridCode), 1);                                      // 000280 ADDQ.W #1,18(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridCode)), kGridLast + 1);                        // 000284 CMPI.W #1248,18(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04028A, 0x0402A6);                                                 // 00028A BNE.S $0402A6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridState), kGridOff);                      // 00028C MOVE.W #1,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kGridCode), kGridLast);                      // 000292 MOVE.W #1247,18(A6)
    RC_BRA_FWD(0x040298, 0x0402A6);                                                                  // 000298 BRA.S $0402A6
    RC_LABEL(0x04029A);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kGridCode)), kGridFirst);                           // 00029A CMPI.W #1243,18(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0402A0, 0x0402A6);                                                 // 0002A0 BEQ.S $0402A6
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kGridCode), 1);                                      // 0002A2 SUBQ.W #1,18(A6)

    // The text panel under the messages: 5 rows of 16 (kind 3: 8).
    RC_LABEL(0x0402A6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x30);                                                             // 0002A6 MOVEQ #$30,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 8);                                                                // 0002A8 MOVEQ #8,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1200);                                         // 0002AA MOVE.W #$1200,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 0002AE MOVE.W #$0101,D5
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                                // 0002B2 MOVEQ #4,D7
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 0002B4 CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402BA, 0x0402C2);                                                 // 0002BA BNE.S $0402C2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1A00);                                         // 0002BC MOVE.W #$1A00,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                                // 0002C0 MOVEQ #7,D7
    RC_LABEL(0x0402C2);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 0002C2 MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 15);                                                               // 0002C4 MOVEQ #15,D6
    RC_LABEL(0x0402C6);
    RC_JSR_L(0x0402CC, rc_sprite_add_regs);                                                          // 0002C6 JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x400);                                                  // 0002CC ADDI.W #$400,D4
    RC_DBRA(6, 0x0402D0, 0x0402C6);                                                                  // 0002D0 DBRA D6,$0402C6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 0002D4 SUBI.W #$400,D3
    RC_DBRA(7, 0x0402D8, 0x0402C2);                                                                  // 0002D8 DBRA D7,$0402C2

    // Message timing: a character every six frames, a pause after each message, then the close.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAllDone)));                                          // 0002DC TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402E0, 0x040348);                                                 // 0002E0 BNE.S $040348
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(fld(kCountdown)));                                        // 0002E2 TST.W (A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0402E4, 0x0402EA);                                                 // 0002E4 BEQ.S $0402EA
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(fld(kCountdown), 1);                                     // 0002E6 SUBQ.W #1,(A6)
    RC_BRA_FWD(0x0402E8, 0x040348);                                                                  // 0002E8 BRA.S $040348
    RC_LABEL(0x0402EA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kMsgOffset)));                            // 0002EA MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(fld(kTableSize)));                              // 0002EE CMP.W 30(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0402F2, 0x040314);                                                 // 0002F2 BNE.S $040314
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kAllDone), 1);                               // 0002F4 MOVE.W #1,16(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kGridState));                                          // 0002FA CLR.W 20(A6)
    RC_JSR_L(0x040304, rc_fade_start_1c);                                                            // 0002FE JSR rc_fade_start_1c
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 2);                                        // 000304 CMPI.W #2,32(A6)
    RC_BCC_FWD(vxm_cond(CC_GE), 0x04030A, 0x040348);                                                 // 00030A BGE.S $040348
    RC_JSR_L(0x040312, rc_music_fade_start);                                                         // 00030C JSR rc_music_fade_start
    RC_BRA_FWD(0x040312, 0x040348);                                                                  // 000312 BRA.S $040348
    RC_LABEL(0x040314);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kMsgDone)));                                          // 000314 TST.W 14(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040318, 0x040340);                                                 // 000318 BEQ.S $040340
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kMsgOffset), 4);                                     // 00031A ADDQ.W #4,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(fld(kMsgOffset)));                            // 00031E MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(fld(kTableSize)));                              // 000322 CMP.W 30(A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040326, 0x040348);                                                 // 000326 BEQ.S $040348
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(fld(kTable)));                               // 000328 MOVEA.L 26(A6),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(fld(kMsgPtr), RL(CPU.a[0] + rc_sx_w(CPU.d[0])));  // 00032C MOVE.L 0(A0,D0.W),10(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kTermFlags));                                          // 000332 CLR.W 8(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kChars));                                              // 000336 CLR.W 2(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kMsgDone));                                            // 00033A CLR.W 14(A6)
    RC_BRA_FWD(0x04033E, 0x040348);                                                                  // 00033E BRA.S $040348
    RC_LABEL(0x040340);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kChars), 1);                                         // 000340 ADDQ.W #1,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(fld(kCountdown), 5);                             // 000344 MOVE.W #5,(A6)

    // The message so far, 20 characters a row.
    RC_LABEL(0x040348);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kChars)));                                            // 000348 TST.W 2(A6)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04034C, 0x0403A8);                                                 // 00034C BMI.S $0403A8
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(fld(kMsgPtr)));                              // 00034E MOVEA.L 10(A6),A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, LOOP_END_GLYPHS);                                             // 000352 LEA (LOOP_END_GLYPHS).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);                                                             // 000358 MOVEQ #$20,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(fld(kRowX)));                                 // 00035A MOVE.W 6(A6),D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 00035E MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                         // 000360 MOVE.W #$0101,D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(fld(kChars)));                                // 000364 MOVE.W 2(A6),D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, 20);                                                               // 000368 MOVEQ #20,D6
    RC_LABEL(0x04036A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                                // 00036A MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(rc_postinc(0, 1)));                       // 00036C MOVE.B (A0)+,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04036E, 0x040396);                                                 // 00036E BEQ.S $040396
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(0, 0x20);                                                   // 000370 SUBI.B #$20,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                           // 000374 ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));               // 000376 MOVE.W 0(A1,D0.W),D2
    RC_JSR_L(0x040380, rc_sprite_add_regs);                                                          // 00037A JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x300);                                                  // 000380 ADDI.W #$300,D4
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 1);                                                      // 000384 SUBQ.W #1,D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040386, 0x040390);                                                 // 000386 BNE.S $040390
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x400);                                                  // 000388 SUBI.W #$400,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                                // 00038C MOVEQ #0,D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 20);                                                               // 00038E MOVEQ #20,D6
    RC_LABEL(0x040390);
    RC_DBRA(7, 0x040390, 0x04036A);                                                                  // 000390 DBRA D7,$04036A
    RC_BRA_FWD(0x040394, 0x0403A8);                                                                  // 000394 BRA.S $0403A8
    RC_LABEL(0x040396);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kTermFlags), 1);                              // 000396 BSET #1,8(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04039C, 0x0403A8);                                                 // 00039C BNE.S $0403A8
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 1)); move_b_m(fld(kPause), RB(CPU.a[0]));                      // 00039E MOVE.B (A0),1(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kMsgDone), 1);                               // 0003A2 MOVE.W #1,14(A6)

    // Once every message is done: the end step, or in kind 3 the pages once the fade is over.
    RC_LABEL(0x0403A8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(fld(kAllDone)));                                          // 0003A8 TST.W 16(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0403AC, 0x0403B0);                                                 // 0003AC BNE.S $0403B0
    RC_RTS();                                                                                        // 0003AE RTS
    RC_LABEL(0x0403B0);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 0003B0 CMPI.W #3,32(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0403B6, 0x0407CA);                                                // 0003B6 BNE.W $0407CA
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                                // 0003BA TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0403C0, 0x0403C4);                                                 // 0003C0 BEQ.S $0403C4
    RC_RTS();                                                                                        // 0003C2 RTS

    // Page-phase set-up: eleven picture columns, the first page 128 frames away, a fade in.
    RC_LABEL(0x0403C4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPhase), 1);                                 // 0003C4 MOVE.W #1,34(A6)
    RC_JSR_L(0x0403D0, rc_screen_clear);                                                             // 0003CA JSR rc_screen_clear
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(fld(kPicRead)));                             // 0003D0 MOVEA.L 36(A6),A1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 10);                                                               // 0003D4 MOVEQ #10,D7
    RC_LABEL(0x0403D6);
    PICTURE_COLUMN(0x0403D6, 0x0403E2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kColumn), 8);                                        // 0003F0 ADDQ.W #8,40(A6)
    RC_DBRA(7, 0x0403F4, 0x0403D6);                                                                  // 0003F4 DBRA D7,$0403D6
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(fld(kPicRead), CPU.a[1]);                         // 0003F8 MOVE.L A1,36(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPageWord), 1);                              // 0003FC MOVE.W #1,48(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPage), 128);                                // 000402 MOVE.W #128,50(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kHold));                                               // 000408 CLR.W 52(A6)
    RC_JMP_TAIL(rc_fade_start_18);                                                                   // 00040C JMP rc_fade_start_18

    // Page phase: the picture scrolls on, a new column every 64 frames.
    RC_LABEL(0x040412);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 32);                                                               // 000412 MOVEQ #32,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(fld(kScrollAcc), CPU.d[0]);                         // 000414 ADD.W D0,42(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 000418 MOVEQ #0,D1
    RC_JSR_L(0x040420, rc_scroll_offset_add);                                                        // 00041A JSR rc_scroll_offset_add
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kScrollAcc)), 2048);                                // 000420 CMPI.W #2048,42(A6)
    RC_BCC_FWD(vxm_cond(CC_LT), 0x040426, 0x040460);                                                 // 000426 BLT.S $040460
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(fld(kPicRead)));                             // 000428 MOVEA.L 36(A6),A1
    PICTURE_COLUMN(0x04042C, 0x040438);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(fld(kPicRead), CPU.a[1]);                         // 000446 MOVE.L A1,36(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(fld(kColumn), 8);                                        // 00044A ADDQ.W #8,40(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kScrollAcc));                                          // 00044E CLR.W 42(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kColumn)), 132);                                    // 000452 CMPI.W #132,40(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040458, 0x040460);                                                 // 000458 BNE.S $040460
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kColumn), 4);                                // 00045A MOVE.W #4,40(A6)
    RC_LABEL(0x040460);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(fld(kPageWait)));                                         // 000460 TST.B 51(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040464, 0x04046C);                                                 // 000464 BEQ.S $04046C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(fld(kPageWait), 1);                                      // 000466 SUBQ.B #1,51(A6)
    RC_RTS();                                                                                        // 00046A RTS

    // Build: the page's entry list, its characters 240 out.
    RC_LABEL(0x04046C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kBuild);                        // 00046C BTST #0,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040472, 0x0404E2);                                                 // 000472 BEQ.S $0404E2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kFlyIn), 240);                               // 000474 MOVE.W #240,44(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_type_sequence);                                             // 00047A LEA (w_type_sequence).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 000480 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040484, 0x04048C);                                                 // 000484 BNE.S $04048C
    RC_BSR(0x04048A, rc_loop_end_layout_page0);                                                                     // 000486 BSR.W rc_loop_end_layout_page0
    RC_BRA_FWD(0x04048A, 0x0404D6);                                                                  // 00048A BRA.S $0404D6
    RC_LABEL(0x04048C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 00048C CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040490, 0x04049C);                                                 // 000490 BNE.S $04049C
    RC_BSR(0x040496, rc_loop_end_layout_page1);                                                                     // 000492 BSR.W rc_loop_end_layout_page1
    RC_BSR(0x04049A, rc_loop_end_mark_list_page1);                                                                     // 000496 BSR.W rc_loop_end_mark_list_page1
    RC_BRA_FWD(0x04049A, 0x0404D6);                                                                  // 00049A BRA.S $0404D6
    RC_LABEL(0x04049C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 00049C CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404A0, 0x0404AC);                                                 // 0004A0 BNE.S $0404AC
    RC_BSR(0x0404A6, rc_loop_end_layout_page2);                                                                     // 0004A2 BSR.W rc_loop_end_layout_page2
    RC_BSR(0x0404AA, rc_loop_end_mark_list_page2);                                                                     // 0004A6 BSR.W rc_loop_end_mark_list_page2
    RC_BRA_FWD(0x0404AA, 0x0404D6);                                                                  // 0004AA BRA.S $0404D6
    RC_LABEL(0x0404AC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 0004AC CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404B0, 0x0404BC);                                                 // 0004B0 BNE.S $0404BC
    RC_BSR(0x0404B6, rc_loop_end_layout_page3);                                                                     // 0004B2 BSR.W rc_loop_end_layout_page3
    RC_BSR(0x0404BA, rc_loop_end_mark_list_page3);                                                                     // 0004B6 BSR.W rc_loop_end_mark_list_page3
    RC_BRA_FWD(0x0404BA, 0x0404D6);                                                                  // 0004BA BRA.S $0404D6
    RC_LABEL(0x0404BC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 0004BC CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404C0, 0x0404CC);                                                 // 0004C0 BNE.S $0404CC
    RC_BSR(0x0404C6, rc_loop_end_layout_page4);                                                                     // 0004C2 BSR.W rc_loop_end_layout_page4
    RC_BSR(0x0404CA, rc_loop_end_mark_list_page4);                                                                     // 0004C6 BSR.W rc_loop_end_mark_list_page4
    RC_BRA_FWD(0x0404CA, 0x0404D6);                                                                  // 0004CA BRA.S $0404D6
    RC_LABEL(0x0404CC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 5);                                               // 0004CC CMPI.B #5,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0404D0, 0x0404D6);                                                 // 0004D0 BNE.S $0404D6
    RC_BSR(0x0404D6, rc_loop_end_layout_page5);                                                                     // 0004D2 BSR.W rc_loop_end_layout_page5
    RC_LABEL(0x0404D6);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xFE);                                   // 0004D6 ANDI.B #$FE,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x06);                                    // 0004DC ORI.B #$06,49(A6)

    // Fly-in: two steps closer a frame; at 0 the hold and the item marks begin.
    RC_LABEL(0x0404E2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kFlying);                       // 0004E2 BTST #2,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0404E8, 0x040512);                                                 // 0004E8 BEQ.S $040512
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kFlyIn), 2);                                         // 0004EA SUBQ.W #2,44(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0404EE, 0x040512);                                                 // 0004EE BPL.S $040512
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kFlyIn));                                              // 0004F0 CLR.W 44(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xFB);                                   // 0004F4 ANDI.B #$FB,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x28);                                    // 0004FA ORI.B #$28,49(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kHold), 128);                                // 000500 MOVE.W #128,52(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LOOP_END_HOLD_FADE);                                          // 000506 LEA (LOOP_END_HOLD_FADE).L,A0
    RC_JSR_L(0x040512, rc_fade_start_20_src);                                                        // 00050C JSR rc_fade_start_20_src

    // Hold: at its end page 5 closes the pages; the others send their lines out.
    RC_LABEL(0x040512);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kHolding);                      // 000512 BTST #3,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040518, 0x040588);                                                 // 000518 BEQ.S $040588
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(fld(kHold), 1);                                          // 00051A SUBQ.W #1,52(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04051E, 0x040588);                                                 // 00051E BNE.S $040588
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xEF);                                   // 000520 ANDI.B #$EF,49(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(fld(kPage)), 5);                                        // 000526 CMPI.B #5,50(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04052C, 0x040542);                                                 // 00052C BNE.S $040542
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(fld(kPhase), 2);                                 // 00052E MOVE.W #2,34(A6)
    RC_JSR_L(0x04053A, rc_fade_start_1c);                                                            // 000534 JSR rc_fade_start_1c
    RC_JSR_L(0x040540, rc_music_fade_start);                                                         // 00053A JSR rc_music_fade_start
    RC_BRA_FWD(0x040540, 0x040588);                                                                  // 000540 BRA.S $040588
    RC_LABEL(0x040542);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x10);                                    // 000542 ORI.B #$10,49(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_line_slides);                                               // 000548 LEA (w_line_slides).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 00054E MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040552, 0x04055A);                                                 // 000552 BNE.S $04055A
    RC_BSR(0x040558, rc_loop_end_slides_page0);                                                                     // 000554 BSR.W rc_loop_end_slides_page0
    RC_BRA_FWD(0x040558, 0x040588);                                                                  // 000558 BRA.S $040588
    RC_LABEL(0x04055A);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 00055A CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04055E, 0x040566);                                                 // 00055E BNE.S $040566
    RC_BSR(0x040564, rc_loop_end_slides_page1);                                                                     // 000560 BSR.W rc_loop_end_slides_page1
    RC_BRA_FWD(0x040564, 0x040588);                                                                  // 000564 BRA.S $040588
    RC_LABEL(0x040566);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 000566 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04056A, 0x040572);                                                 // 00056A BNE.S $040572
    RC_BSR(0x040570, rc_loop_end_slides_page2);                                                                     // 00056C BSR.W rc_loop_end_slides_page2
    RC_BRA_FWD(0x040570, 0x040588);                                                                  // 000570 BRA.S $040588
    RC_LABEL(0x040572);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 000572 CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040576, 0x04057E);                                                 // 000576 BNE.S $04057E
    RC_BSR(0x04057C, rc_loop_end_slides_page3);                                                                     // 000578 BSR.W rc_loop_end_slides_page3
    RC_BRA_FWD(0x04057C, 0x040588);                                                                  // 00057C BRA.S $040588
    RC_LABEL(0x04057E);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 00057E CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040582, 0x040588);                                                 // 000582 BNE.S $040588
    RC_BSR(0x040588, rc_loop_end_slides_page4);                                                                     // 000584 BSR.W rc_loop_end_slides_page4

    // Slide-out: the page is over when each of its lines has left.
    RC_LABEL(0x040588);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kSliding);                      // 000588 BTST #4,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04058E, 0x0405E2);                                                 // 00058E BEQ.S $0405E2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 000590 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040594, 0x04059A);                                                 // 000594 BNE.S $04059A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                                // 000596 MOVEQ #0,D7
    RC_BRA_FWD(0x040598, 0x0405C0);                                                                  // 000598 BRA.S $0405C0
    RC_LABEL(0x04059A);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 00059A CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04059E, 0x0405A4);                                                 // 00059E BNE.S $0405A4
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                                // 0005A0 MOVEQ #5,D7
    RC_BRA_FWD(0x0405A2, 0x0405C0);                                                                  // 0005A2 BRA.S $0405C0
    RC_LABEL(0x0405A4);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 0005A4 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405A8, 0x0405AE);                                                 // 0005A8 BNE.S $0405AE
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                                // 0005AA MOVEQ #4,D7
    RC_BRA_FWD(0x0405AC, 0x0405C0);                                                                  // 0005AC BRA.S $0405C0
    RC_LABEL(0x0405AE);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 0005AE CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405B2, 0x0405B8);                                                 // 0005B2 BNE.S $0405B8
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                                // 0005B4 MOVEQ #3,D7
    RC_BRA_FWD(0x0405B6, 0x0405C0);                                                                  // 0005B6 BRA.S $0405C0
    RC_LABEL(0x0405B8);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 0005B8 CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405BC, 0x0405D2);                                                 // 0005BC BNE.S $0405D2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);                                                                // 0005BE MOVEQ #1,D7
    RC_LABEL(0x0405C0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_line_slides);                                               // 0005C0 LEA (w_line_slides).L,A0
    RC_LABEL(0x0405C6);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[0]), 0xFFFF);                                     // 0005C6 CMPI.W #$FFFF,(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405CA, 0x0405E2);                                                 // 0005CA BNE.S $0405E2
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 4);                                                      // 0005CC ADDQ.L #4,A0
    RC_DBRA(7, 0x0405CE, 0x0405C6);                                                                  // 0005CE DBRA D7,$0405C6
    RC_LABEL(0x0405D2);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(fld(kPageBits), 0xCD);                                   // 0005D2 ANDI.B #$CD,49(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(fld(kPageBits), 0x01);                                    // 0005D8 ORI.B #$01,49(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(fld(kPage), 1);                                          // 0005DE ADDQ.B #1,50(A6)

    // Shown: the page's label lines, then its item marks once they are on.
    RC_LABEL(0x0405E2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kShown);                        // 0005E2 BTST #1,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0405E8, 0x040666);                                                 // 0005E8 BEQ.S $040666
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_type_sequence);                                             // 0005EA LEA (w_type_sequence).L,A2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(fld(kPage)));                                 // 0005F0 MOVE.B 50(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0405F4, 0x0405FC);                                                 // 0005F4 BNE.S $0405FC
    RC_BSR(0x0405FA, rc_loop_end_lines_page0);                                                                     // 0005F6 BSR.W rc_loop_end_lines_page0
    RC_BRA_FWD(0x0405FA, 0x040666);                                                                  // 0005FA BRA.S $040666
    RC_LABEL(0x0405FC);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 1);                                               // 0005FC CMPI.B #1,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040600, 0x040614);                                                 // 000600 BNE.S $040614
    RC_BSR(0x040606, rc_loop_end_lines_page1);                                                                     // 000602 BSR.W rc_loop_end_lines_page1
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 000606 BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04060C, 0x040666);                                                 // 00060C BEQ.S $040666
    RC_BSR(0x040612, rc_loop_end_marks_page1);                                                                     // 00060E BSR.W rc_loop_end_marks_page1
    RC_BRA_FWD(0x040612, 0x040666);                                                                  // 000612 BRA.S $040666
    RC_LABEL(0x040614);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                               // 000614 CMPI.B #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040618, 0x04062C);                                                 // 000618 BNE.S $04062C
    RC_BSR(0x04061E, rc_loop_end_lines_page2);                                                                     // 00061A BSR.W rc_loop_end_lines_page2
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 00061E BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040624, 0x040666);                                                 // 000624 BEQ.S $040666
    RC_BSR(0x04062A, rc_loop_end_marks_page2);                                                                     // 000626 BSR.W rc_loop_end_marks_page2
    RC_BRA_FWD(0x04062A, 0x040666);                                                                  // 00062A BRA.S $040666
    RC_LABEL(0x04062C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 3);                                               // 00062C CMPI.B #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040630, 0x040644);                                                 // 000630 BNE.S $040644
    RC_BSR(0x040636, rc_loop_end_lines_page3);                                                                     // 000632 BSR.W rc_loop_end_lines_page3
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 000636 BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04063C, 0x040666);                                                 // 00063C BEQ.S $040666
    RC_BSR(0x040642, rc_loop_end_marks_page3);                                                                     // 00063E BSR.W rc_loop_end_marks_page3
    RC_BRA_FWD(0x040642, 0x040666);                                                                  // 000642 BRA.S $040666
    RC_LABEL(0x040644);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 4);                                               // 000644 CMPI.B #4,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040648, 0x04065C);                                                 // 000648 BNE.S $04065C
    RC_BSR(0x04064E, rc_loop_end_lines_page4);                                                                     // 00064A BSR.W rc_loop_end_lines_page4
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(fld(kPageBits)), kMarks);                        // 00064E BTST #5,49(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040654, 0x040666);                                                 // 000654 BEQ.S $040666
    RC_BSR(0x04065A, rc_loop_end_marks_page4);                                                                     // 000656 BSR.W rc_loop_end_marks_page4
    RC_BRA_FWD(0x04065A, 0x040666);                                                                  // 00065A BRA.S $040666
    RC_LABEL(0x04065C);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 5);                                               // 00065C CMPI.B #5,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040660, 0x040666);                                                 // 000660 BNE.S $040666
    RC_BSR(0x040666, rc_loop_end_lines_page5);                                                                     // 000662 BSR.W rc_loop_end_lines_page5
    RC_LABEL(0x040666);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kPhase)), 2);                                       // 000666 CMPI.W #2,34(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04066C, 0x0407CA);                                                // 00066C BEQ.W $0407CA
    RC_RTS();                                                                                        // 000670 RTS

    // End step, once the closing fade is over: the sequence is over, the next call ends it.
    // $040672-$0407C9: not used
    RC_LABEL(0x0407CA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));                                                // 0007CA TST.W (w_fade).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0407D0, 0x0407D4);                                                 // 0007D0 BEQ.S $0407D4
    RC_RTS();                                                                                        // 0007D2 RTS
    RC_LABEL(0x0407D4);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(fld(kOverFlags), 0);                              // 0007D4 BSET #0,4(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(fld(kPhase));                                              // 0007DA CLR.W 34(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_line_slides);                                               // 0007DE LEA (w_line_slides).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 319);                                            // 0007E4 MOVE.W #319,D0
    RC_LABEL(0x0407E8);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                     // 0007E8 CLR.W (A0)+
    RC_DBRA(0, 0x0407EA, 0x0407E8);                                                                  // 0007EA DBRA D0,$0407E8
    RC_JSR_L(0x0407F4, rc_screen_clear);                                                             // 0007EE JSR rc_screen_clear
    RC_JMP_TAIL(rc_frame_sync);                                                                      // 0007F4 JMP rc_frame_sync

    // Ending of kind 1: the play tasks again and the stage controller from stage 0.
    RC_LABEL(0x0407FA);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_curtain_hide);                                          // 0007FA CLR.W (w_curtain_hide).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_stage);                                                 // 000800 CLR.W (w_stage).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_players_held, 1);                             // 000806 MOVE.W #1,(w_players_held).L
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_p1_subrecs, 0x8000);                                  // 00080E ANDI.W #$8000,(w_p1_subrecs).L
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_p2_subrecs, 0x8000);                                  // 000816 ANDI.W #$8000,(w_p2_subrecs).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                                                               // 00081E MOVEQ #55,D0
    RC_JSR_L(0x040826, rc_task_start_noargs);                                                        // 000820 JSR rc_task_start_noargs
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bclr_b_m(w_flow_flags, kFirstFrameBit);                   // 000826 BCLR #2,(w_flow_flags).L
    RC_JSR_L(0x040834, rc_curtain_pass);                                                                   // 00082E JSR rc_curtain_pass
    RC_JSR_L(0x04083A, rc_screen_clear);                                                             // 000834 JSR rc_screen_clear
    RC_JSR_L(0x040840, rc_palette_load_default);                                                     // 00083A JSR rc_palette_load_default
    RC_JSR_L(0x040846, rc_curtain_pass);                                                                   // 000840 JSR rc_curtain_pass
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 000846 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 128);                      // 000848 MOVE.W #128,(w_bullet_hold_timer).L
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000108E0);                                     // 000850 MOVE.L #$000108E0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 000856 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x08E0);                                      // 000858 LEA (w_palette_buf+$08E0).L,A0
    RC_JSR_L(0x040864, rc_palette_fill_black);                                                       // 00085E JSR rc_palette_fill_black
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000101A0);                                     // 000864 MOVE.L #$000101A0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 00086A MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf + 0x01A0);                                      // 00086C LEA (w_palette_buf+$01A0).L,A0
    RC_JSR_L(0x040878, rc_palette_fill_black);                                                       // 000872 JSR rc_palette_fill_black
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LOOP_END_PLAY_FADE);                                          // 000878 LEA (LOOP_END_PLAY_FADE).L,A0
    RC_JSR_L(0x040884, rc_fade_start_18_src);                                                        // 00087E JSR rc_fade_start_18_src
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 000884 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold_timer, 256);                      // 000886 MOVE.W #256,(w_bullet_hold_timer).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);                                   // 00088E CLR.W (w_large_enemy_present).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);                                          // 000894 CLR.W (w_view_request).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);                       // 00089A MOVE.W #1,(w_scroll_follow_mode).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 55);                                                               // 0008A2 MOVEQ #55,D0
    RC_JSR_L(0x0408AA, rc_task_start_noargs);                                                        // 0008A4 JSR rc_task_start_noargs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 57);                                                               // 0008AA MOVEQ #57,D0
    RC_JSR_L(0x0408B2, rc_task_start_noargs);                                                        // 0008AC JSR rc_task_start_noargs
    RC_JSR_L(0x0408B8, rc_live_players_mask);                                                        // 0008B2 JSR rc_live_players_mask
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);                                               // 0008B8 CMPI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0408BC, 0x0408C6);                                                 // 0008BC BEQ.S $0408C6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 60);                                                               // 0008BE MOVEQ #60,D0
    RC_JSR_L(0x0408C6, rc_task_start_noargs);                                                        // 0008C0 JSR rc_task_start_noargs
    RC_LABEL(0x0408C6);
    PLAYER_STATUS(w_player1, rc_hud_icons_draw_p1, w_p1_points_rate, rc_hud_gauge_p1, kP1PanelCells, 0xC70030FE,
                  kP1LabelCells, 0xC700311F, 0x0408C6, 0x0408EE, 0x04091A);
    PLAYER_STATUS(w_player2, rc_hud_icons_draw_p2, w_p2_points_rate, rc_hud_gauge_p2, kP2PanelCells, 0xC7003123,
                  kP2LabelCells, 0xC7003144, 0x04091A, 0x040942, 0x04096E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                                // 00096E MOVEQ #1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                                // 000970 MOVEQ #0,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                                // 000972 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                                // 000974 MOVEQ #0,D3
    RC_JMP_TAIL(rc_task_start);                                                                      // 000976 JMP rc_task_start

    // Ending of kinds 0 and 3: each player who took part is filed in the ranking.
    RC_LABEL(0x04097C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(w_bullet_set));                              // 00097C MOVE.W (w_bullet_set).L,D7
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_name_screen_drawn);                                     // 000982 CLR.W (w_name_screen_drawn).L
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player1));                                             // 000988 TST.W (w_player1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04098E, 0x04099A);                                                 // 00098E BMI.S $04099A
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p1_ship_lost));                                        // 000990 TST.W (w_p1_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040996, 0x0409DE);                                                 // 000996 BEQ.S $0409DE
    RC_BRA_FWD(0x040998, 0x0409A4);                                                                  // 000998 BRA.S $0409A4
    RC_LABEL(0x04099A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);                                                   // 00099A LEA (w_player1).L,A0
    RC_BSR(0x0409A4, rc_clear_16_longs);                                                             // 0009A0 BSR.W rc_clear_16_longs
    RC_LABEL(0x0409A4);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kModeLow, 1);                                    // 0009A4 BSET #1,(w_mode_bits+1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bullet_set);                                            // 0009AC CLR.W (w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_stage, 5);                                    // 0009B2 MOVE.W #5,(w_stage).L
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 0009BA CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0409C0, 0x0409CA);                                                 // 0009C0 BNE.S $0409CA
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_set, 253);                             // 0009C2 MOVE.W #253,(w_bullet_set).L
    RC_LABEL(0x0409CA);
    RC_JSR_L(0x0409D0, rc_player1_rank_insert);                                                      // 0009CA JSR rc_player1_rank_insert
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_player1);                                               // 0009D0 CLR.W (w_player1).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                                // 0009D6 MOVEQ #2,D0
    RC_JSR_L(0x0409DE, rc_task_kill);                                                                // 0009D8 JSR rc_task_kill
    RC_LABEL(0x0409DE);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_player2));                                             // 0009DE TST.W (w_player2).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0409E4, 0x0409F0);                                                 // 0009E4 BMI.S $0409F0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_p2_ship_lost));                                        // 0009E6 TST.W (w_p2_ship_lost).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0409EC, 0x040A34);                                                 // 0009EC BEQ.S $040A34
    RC_BRA_FWD(0x0409EE, 0x0409FA);                                                                  // 0009EE BRA.S $0409FA
    RC_LABEL(0x0409F0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);                                                   // 0009F0 LEA (w_player2).L,A0
    RC_BSR(0x0409FA, rc_clear_16_longs);                                                             // 0009F6 BSR.W rc_clear_16_longs
    RC_LABEL(0x0409FA);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kModeLow, 2);                                    // 0009FA BSET #2,(w_mode_bits+1).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bullet_set);                                            // 000A02 CLR.W (w_bullet_set).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_stage, 5);                                    // 000A08 MOVE.W #5,(w_stage).L
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(fld(kKind)), 3);                                        // 000A10 CMPI.W #3,32(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040A16, 0x040A20);                                                 // 000A16 BNE.S $040A20
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_set, 253);                             // 000A18 MOVE.W #253,(w_bullet_set).L
    RC_LABEL(0x040A20);
    RC_JSR_L(0x040A26, rc_player2_rank_insert);                                                      // 000A20 JSR rc_player2_rank_insert
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_player2);                                               // 000A26 CLR.W (w_player2).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                                // 000A2C MOVEQ #3,D0
    RC_JSR_L(0x040A34, rc_task_kill);                                                                // 000A2E JSR rc_task_kill
    RC_LABEL(0x040A34);
    RC_JSR_L(0x040A3A, rc_screen_clear);                                                             // 000A34 JSR rc_screen_clear
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);                      // 000A3A MOVE.W #1,(w_status_sprites_hold).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                                        // 000A42 CLR.W (w_status_display).L
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                                                 // 000A48 CLR.W (A5)
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_bullet_set, CPU.d[7]);                         // 000A4A MOVE.W D7,(w_bullet_set).L
    RC_JMP_TAIL_BACK(0x040A50, 0x00263C, rc_tasks_stop_and_clear);                                   // 000A50 JMP rc_tasks_stop_and_clear
}

RC_ROUTINE(0x04003E, rc_loop_end_task) { RC_TAIL_CALL(vxm_task_body_loop_end, 0x04003E); }
