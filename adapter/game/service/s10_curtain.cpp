// The block curtain between stages: 300 blocks of 16 x 16 pixels, 20 rows of 15, that
// close over the picture one by one at random moments (the gather) and, once the
// scatter is requested, fly off one by one, faster and faster (the scatter). One pass a
// call; the blocks are written straight into the sprite list. The first record carries
// the table's state: status 0 = off, byte +0 bit 0 = set up, bit 1 = scatter requested,
// bit 4 = the scatter's fade started.
//
// Every pass leaves through the clear-all code's exit; a scatter whose count has run out
// ends in the clear-all code itself, over all 300 records.
#include "s08_sprite_guard.h"
#include "s10_curtain.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kStatus = 0, kCode = 2, kX = 4, kY = 6, kGatherDelay = 8, kScatterDelay = 9;
constexpr uint32_t kAnimTimer = 10, kSpeedX = 12, kSpeedY = 14, kRecordBytes = 16;
constexpr uint32_t kSetUp = 0, kScatter = 1, kClosed = 2, kLeft = 3, kFadeStarted = 4;   // byte +0 bits

constexpr uint32_t kBlocks = 300, kRows = 20, kColumns = 15, kCellStep = 0x400;
constexpr uint32_t kDelayBase = 0x50, kDelayRowStep = 3;
constexpr uint32_t kAttr = 0x0D30, kSize = 0x0101;
constexpr uint32_t kCodeDue = 0x04CF, kCodeClosed = 0x04DB, kCodeScatterPast = 0x04EB;
constexpr uint32_t kFadeCount = 60;
constexpr uint32_t kGoneFrom = 0xD800, kGoneUntil = 0xFC00;
constexpr uint32_t kAttractByte = w_flow_flags + 1;   // bit 7: attract mode
constexpr uint32_t kFrameParity = w_frame_count + 1;  // bit 0: odd pass

inline uint32_t rec(uint32_t offset) { return CPU.a[6] + offset; }

// The block at A6 as one SpriteEntry at A0, x and y in whole pixels; +10..+15 untouched.
//   MOVE.W D1,(A0)+ ; MOVE.W 2(A6),(A0)+ ; MOVE.W 4(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ;
//   MOVE.W 6(A6),D0 ; LSR.W #6,D0 ; MOVE.W D0,(A0)+ ; MOVE.W D5,(A0)+ ; ADDQ.L #6,A0
// The sprite list has no end test: with no room the block writes nothing and A0 stays.
inline void draw_block() {
    CpuState& c = CPU;
    const bool room = vxm_sprite_list_room(c.a[0]);
    const uint32_t a0 = c.a[0];
    // Only the last MOVE's flags and the second LSR's X stand at the DBRA after the block.
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m_nf(a0, c.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2)); const uint32_t code = RW(rec(kCode)); if (room) move_w_m_nf(a0 + 2, code);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t x = RW(rec(kX)); move_w_nf(0, x); }
    RC_CYC(vxm_t_shift(2, 6)); lsr_w_nf(0, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m_nf(a0 + 4, c.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); { const uint32_t y = RW(rec(kY)); move_w_nf(0, y); }
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(0, 6);   // its X, the last bit out, stands
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m_nf(a0 + 6, c.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); if (room) move_w_m(a0 + 8, c.d[5]); else tst_w(c.d[5]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) c.a[0] = a0 + 16;
}

// LEA 16(A6),A6
inline void next_record() { RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kRecordBytes; }

// SUBQ.W #1,(w_curtain_count).L
inline void count_down() {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_curtain_count, 1);
}
// ADDQ.W #1,2(A6) ; CMPI.W #code,2(A6): Z = the code has reached `code`.
inline void step_code_to(uint32_t code) {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCode), 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCode)), code);
}

}  // namespace

RC_ROUTINE(0x04CE98, rc_curtain_pass) {
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[6]);   // 04CE98 MOVE.L A6,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = w_curtain;                          // 04CE9A LEA (w_curtain).L,A6
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));                          // 04CEA0 TST.W (A6)
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                     // 04CEA2 BEQ.W exit: off
        RC_TAIL_CALL(vxm_curtain_exit);
    }
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), kSetUp);        // 04CEA6 BTST #0,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04CEAA, 0x04CEC4);                           // 04CEAA BNE.S pass

    // Set-up: the grid from the top left, row by row. V (D3) is the row's delay base and
    // B (D4) the next record's; B takes V after each record and V drops after each row,
    // so a row's first record still has the row before's base.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_curtain_count, kBlocks);   // 04CEAC MOVE.W #300,(w_curtain_count).L
    RC_CYC(VXM_T_MOVEQ); moveq(3, kDelayBase);                                 // 04CEB4 MOVEQ #$50,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, kDelayBase);                                 // 04CEB6 MOVEQ #$50,D4
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = CURTAIN_Y_SPEEDS;                  // 04CEB8 LEA CURTAIN_Y_SPEEDS(PC),A1
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];                  // 04CEBC MOVEA.L A1,A2
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 04CEBE MOVEQ #0,D1: x
    RC_CYC(VXM_T_MOVEQ); moveq(7, kRows - 1);                                  // 04CEC0 MOVEQ #19,D7
    RC_BRA_FWD(0x04CEC2, 0x04CF3E);                                            // 04CEC2 BRA.S row

    RC_LABEL(0x04CEC4);                                                        // pass: A4 = the first record
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[4] = CPU.a[6];                  // 04CEC4 MOVEA.L A6,A4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, kBlocks - 1);   // 04CEC6 MOVE.W #299,D7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kAttr);   // 04CECA MOVE.W #$0D30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize);   // 04CECE MOVE.W #$0101,D5
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); CPU.a[0] = RL(w_sprite_ptr);        // 04CED2 MOVEA.L (w_sprite_ptr).L,A0
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[4]), kScatter);      // 04CED8 BTST #1,(A4)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04CEDC, 0x04CFFA);                          // 04CEDC BNE.W scatter
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_curtain_count));                 // 04CEE0 TST.W (w_curtain_count).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04CEE6, 0x04CFA4);                          // 04CEE6 BNE.W gather
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_curtain_hide));                  // 04CEEA TST.W (w_curtain_hide).L
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                     // 04CEF0 BNE.W exit: hidden
        RC_TAIL_CALL(vxm_curtain_exit);
    }

    // Closed: every block where it is.
    RC_LABEL(0x04CEF4);
    draw_block();                                                              // 4CEF4-4CF0C
    next_record();                                                             // 04CF0E LEA 16(A6),A6
    RC_DBRA(7, 0x04CF12, 0x04CEF4);                                            // 04CF12 DBRA D7,closed

    RC_LABEL(0x04CF16);                                                        // store
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_sprite_ptr, CPU.a[0]);   // 04CF16 MOVE.L A0,(w_sprite_ptr).L
    RC_BRA_FOLDED();                                                           // 04CF1C BRA.W exit
    RC_TAIL_CALL(vxm_curtain_exit);

    // (0x04CF20-0x04CF3D: CURTAIN_Y_SPEEDS)

    RC_LABEL(0x04CF3E);                                                        // row: D1 = x
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                          // 04CF3E MOVEQ #0,D2: y
    RC_CYC(VXM_T_MOVEQ); moveq(6, kColumns - 1);                               // 04CF40 MOVEQ #14,D6
    RC_LABEL(0x04CF42);                                                        // column
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[6], 0x81000000u);   // 04CF42 MOVE.L #$81000000,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(rec(kX), CPU.d[1]);   // 04CF48 MOVE.W D1,4(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(rec(kY), CPU.d[2]);   // 04CF4C MOVE.W D2,6(A6)
    RC_JSR_L(0x04CF56, rc_random_tab128);                                      // 04CF50 JSR rc_random_tab128
    RC_CYC(vxm_t_shift(1, 1)); lsr_b(0, 1);   // 04CF56 LSR.B #1,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); add_b(0, 1);        // 04CF58 ADDQ.B #1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(rec(kGatherDelay), CPU.d[0]);     // 04CF5A MOVE.B D0,8(A6)
    RC_JSR_L(0x04CF64, rc_random_byte);                                        // 04CF5E JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04CF64, 0x04CF68);                           // 04CF64 BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);   // 04CF66 NEG.B D0 (0x80 stays)
    RC_LABEL(0x04CF68);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(4, CPU.d[0]);   // 04CF68 SUB.B D0,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(rec(kScatterDelay), CPU.d[4]);   // 04CF6A MOVE.B D4,9(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(4, CPU.d[3]);         // 04CF6E MOVE.B D3,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(rec(kAnimTimer), 0x00010000u);  // 04CF70 MOVE.L #$00010000,10(A6)
    RC_JSR_L(0x04CF7E, rc_random_byte);                                        // 04CF78 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);  // 04CF7E EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);   // 04CF80 ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2));                                    // 04CF82 ADD.W (A2)+,D0
    add_w(0, RW(CPU.a[2])); CPU.a[2] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(rec(kSpeedY), CPU.d[0]);   // 04CF84 MOVE.W D0,14(A6)
    next_record();                                                             // 04CF88 LEA 16(A6),A6
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kCellStep);                        // 04CF8C ADDI.W #$400,D2
    RC_DBRA(6, 0x04CF90, 0x04CF42);                                            // 04CF90 DBRA D6,column
    RC_CYC(vxm_t_addq(EA_DN, 1)); sub_b(3, kDelayRowStep);   // 04CF94 SUBQ.B #3,D3
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];                  // 04CF96 MOVEA.L A1,A2
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kCellStep);                        // 04CF98 ADDI.W #$400,D1
    RC_DBRA(7, 0x04CF9C, 0x04CF3E);                                            // 04CF9C DBRA D7,row
    RC_BRA_FOLDED();                                                           // 04CFA0 BRA.W exit
    RC_TAIL_CALL(vxm_curtain_exit);

    // Gather: a block waits out its delay, then closes one code a pass and is counted
    // once when it has closed.
    RC_LABEL(0x04CFA4);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(rec(kGatherDelay)));                // 04CFA4 TST.B 8(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04CFA8, 0x04CFB8);                           // 04CFA8 BEQ.S active
    RC_CYC(vxm_t_addq(EA_D16, 1));                                             // 04CFAA SUBQ.B #1,8(A6)
    subq_b_m(rec(kGatherDelay), 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04CFAE, 0x04CFEE);                           // 04CFAE BNE.S next
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), kCodeDue);     // 04CFB0 MOVE.W #$04CF,2(A6)
    RC_BRA_FWD(0x04CFB6, 0x04CFEE);                                            // 04CFB6 BRA.S next: not yet drawn
    RC_LABEL(0x04CFB8);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), kClosed);       // 04CFB8 BTST #2,(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04CFBC, 0x04CFD4);                           // 04CFBC BNE.S draw
    step_code_to(kCodeClosed);                                                 // 04CFBE ADDQ.W #1 ; 04CFC2 CMPI.W #$04DB
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04CFC8, 0x04CFD4);                           // 04CFC8 BNE.S draw
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kClosed);         // 04CFCA BSET #2,(A6)
    count_down();                                                              // 04CFCE SUBQ.W #1,(w_curtain_count).L
    RC_LABEL(0x04CFD4);
    draw_block();                                                              // 4CFD4-4CFEC
    RC_LABEL(0x04CFEE);
    next_record();                                                             // 04CFEE LEA 16(A6),A6
    RC_DBRA(7, 0x04CFF2, 0x04CFA4);                                            // 04CFF2 DBRA D7,gather
    RC_BRA_BACK(0x04CFF6, 0x04CF16);                                           // 04CFF6 BRA.W store

    // Scatter: a block waits out its delay where it is, then animates, moves and, on
    // even passes while its x speed is below 0x200, speeds up, until it is off screen.
    RC_LABEL(0x04CFFA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_curtain_count));                 // 04CFFA TST.W (w_curtain_count).L
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                     // 04D000 BEQ.W clear-all: the curtain ends
        RC_TAIL_CALL(vxm_curtain_clear_all);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);                                          // 04D004 MOVEQ #0,D6: moving blocks
    RC_LABEL(0x04D006);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), kLeft);         // 04D006 BTST #3,(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04D00A, 0x04D0F6);                          // 04D00A BNE.W next
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(rec(kScatterDelay)));               // 04D00E TST.B 9(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D012, 0x04D01C);                           // 04D012 BEQ.S move
    RC_CYC(vxm_t_addq(EA_D16, 1));                                             // 04D014 SUBQ.B #1,9(A6)
    subq_b_m(rec(kScatterDelay), 1);
    RC_BRA_FWD(0x04D018, 0x04D0DC);                                            // 04D018 BRA.W draw

    // The fade, once per curtain, in the first pass with 60 moving blocks: only on the
    // first stage outside attract mode. With bullet set B its source is loaded and no
    // fade started.
    RC_LABEL(0x04D01C);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(kAttractByte));                    // 04D01C TST.B (w_flow_flags+1).L
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04D022, 0x04D05E);                           // 04D022 BMI.S anim
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));                         // 04D024 TST.W (w_stage).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D02A, 0x04D05E);                           // 04D02A BNE.S anim
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[4]), kFadeStarted);  // 04D02C BTST #4,(A4)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D030, 0x04D05E);                           // 04D030 BNE.S anim
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(6, 1);   // 04D032 ADDQ.W #1,D6
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], kFadeCount);  // 04D034 CMPI.W #60,D6
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D038, 0x04D05E);                           // 04D038 BNE.S anim
    RC_MOVEM_PUSH_L(0x0302);                                                   // 04D03A MOVEM.L D1/A0-A1,-(A7)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                    // 04D03E TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D044, 0x04D052);                           // 04D044 BNE.S set B
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = CURTAIN_FADE_SOURCE;               // 04D046 LEA CURTAIN_FADE_SOURCE(PC),A0
    RC_JSR_L(0x04D050, rc_fade_start_14);                                      // 04D04A JSR rc_fade_start_14
    RC_BRA_FWD(0x04D050, 0x04D056);                                            // 04D050 BRA.S
    RC_LABEL(0x04D052);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = CURTAIN_FADE_SOURCE_B;             // 04D052 LEA CURTAIN_FADE_SOURCE_B(PC),A0
    RC_LABEL(0x04D056);
    RC_MOVEM_POP_L(0x0302);                                                    // 04D056 MOVEM.L (A7)+,D1/A0-A1
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[4], kFadeStarted);    // 04D05A BSET #4,(A4)

    // One code step every other pass, 0x04DB-0x04EA round.
    RC_LABEL(0x04D05E);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 04D05E SUBQ.W #1,10(A6)
    subq_w_m(rec(kAnimTimer), 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04D062, 0x04D07C);                           // 04D062 BCC.S move
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kAnimTimer), 1);       // 04D064 MOVE.W #1,10(A6)
    step_code_to(kCodeScatterPast);                                            // 04D06A ADDQ.W #1 ; 04D06E CMPI.W #$04EB
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D074, 0x04D07C);                           // 04D074 BNE.S move
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kCode), kCodeClosed);  // 04D076 MOVE.W #$04DB,2(A6)

    RC_LABEL(0x04D07C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kSpeedX)));         // 04D07C MOVE.W 12(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(rec(kX), CPU.d[0]);   // 04D080 SUB.W D0,4(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kSpeedY)));         // 04D084 MOVE.W 14(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(rec(kY), CPU.d[0]);   // 04D088 ADD.W D0,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameParity), 0);   // 04D08C BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D094, 0x04D0B0);                           // 04D094 BNE.S xtest: odd pass
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kSpeedX)));         // 04D096 MOVE.W 12(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFE00);   // 04D09A ANDI.W #$FE00,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D09E, 0x04D0B0);                           // 04D09E BNE.S xtest
    RC_JSR_L(0x04D0A6, rc_random_byte);                                        // 04D0A0 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);  // 04D0A6 EXT.W D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x30);                             // 04D0A8 ADDI.W #$30,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(rec(kSpeedX), CPU.d[0]);   // 04D0AC ADD.W D0,12(A6)

    // Off screen once x lies in 0xD800..0xFBFF, from either side.
    RC_LABEL(0x04D0B0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kX)));              // 04D0B0 MOVE.W 4(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kGoneFrom);   // 04D0B4 CMPI.W #$D800,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D0B8, 0x04D0DC);                           // 04D0B8 BCS.S draw
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kGoneUntil);  // 04D0BA CMPI.W #$FC00,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04D0BE, 0x04D0DC);                           // 04D0BE BCC.S draw
    count_down();                                                              // 04D0C0 SUBQ.W #1,(w_curtain_count).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04D0C6, 0x04D0D6);                           // 04D0C6 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_display, 1);  // 04D0C8 MOVE.W #1,(w_status_display_on).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_sprites_hold);      // 04D0D0 CLR.W (w_transition_hold).L
    RC_LABEL(0x04D0D6);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], kLeft);           // 04D0D6 BSET #3,(A6)
    RC_BRA_FWD(0x04D0DA, 0x04D0F6);                                            // 04D0DA BRA.S next
    RC_LABEL(0x04D0DC);
    draw_block();                                                              // 4D0DC-4D0F4
    RC_LABEL(0x04D0F6);
    next_record();                                                             // 04D0F6 LEA 16(A6),A6
    RC_DBRA(7, 0x04D0FA, 0x04D006);                                            // 04D0FA DBRA D7,scatter
    RC_BRA_BACK(0x04D0FE, 0x04CF16);                                           // 04D0FE BRA.W store
}
