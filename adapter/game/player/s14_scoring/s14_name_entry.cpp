// The name entry at the end of a game: a ranked player types three characters on a grid
// of 7 x 4 cells on the text layer with a cursor sprite; both players may type at once on
// the one screen. Each call is one frame's work: a short per-player prologue (input, the
// set-up on the first call with the rank label and the first cursor place) and one body
// shared by both, which tells the players apart by the player index at +38 of the record.
// When the last name is done, a countdown of 128 calls (sound off at 96, fade-out at 64)
// ends the game: the ending sequence when the game stopped in stage 6 or bullet set 2,
// then the tasks stopped, the play area cleared and the game flow restarted in attract
// mode.
//
// PlayerRecord (A4) while the entry runs: +2 call count, +6/+8 cursor x/y (1/64 pixel),
// +16 the number of the player's bit in w_mode_bits' low byte, +20 characters entered,
// +22 the cell under the cursor, +28 end countdown, +32 (long) the name in w_rank_names,
// +36 cursor animation code, +38 player index (also his placeholder), +40 cursor
// attribute. A6 = w_flow_flags + 1 throughout, so 4(A6) is w_mode_bits' low byte.
#include "s04_task_slots.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCalls = 2, kX = 6, kY = 8, kBitNo = 16, kPos = 20, kCell = 22, kSpare24 = 24;
constexpr uint32_t kEnd = 28, kSpare30 = 30, kName = 32, kAnim = 36, kIndex = 38, kAttr = 40;
constexpr uint32_t kModeLow = 4;                  // from A6

constexpr uint32_t kStillCalls = 32;              // the screen stands without cursor before
constexpr uint32_t kTimeUp = 1232;
constexpr uint32_t kEndCell = 27;
constexpr uint32_t kBlank = 0x0100;
constexpr uint32_t kDefaultName[3] = {0x0190, 0x01BC, 0x01B8};
constexpr uint32_t kEndCount = 128, kSoundOffAt = 96, kFadeAt = 64;
constexpr uint32_t kAnimFirst = 0x7F88, kAnimPastLast = 0x7F90;
constexpr uint32_t kRowTop = 0x2A00, kRowBottom = 0x1200, kColumnLeft = 0x0600, kColumnRight = 0x3600;
constexpr uint32_t kStep = 0x0100;                // 4 pixels a frame
constexpr uint32_t kGridFirst = 0x70435C, kHeadingFirst = 0x704188, kPictureFirst = 0x50004C;
constexpr uint32_t kEntryMusic = 0x00E8;
constexpr uint32_t kGameEndMode = 0x0008;
constexpr uint32_t kEndingStage = 6, kEndingSet = 2;

struct NamePlayer {
    uint32_t entry;             // the prologue's labels and return addresses count from it
    VxmRoutineFn input_read;
    uint32_t record, controls;
    uint32_t bit_no, index, attr;
    VxmRoutineFn slot_find;
    uint32_t label_first;
    uint32_t cursor_xy;         // +6 and +8 as one long
};
const NamePlayer kPlayer1 = {0x042B96, rc_input_read_p1, w_player1, w_p1_controls, 1, 0, 0x0730,
                             rc_name_slot_find_p1, 0x704470, 0x2A000600};
const NamePlayer kPlayer2 = {0x042C3C, rc_input_read_p2, w_player2, w_p2_controls, 2, 1, 0x0830,
                             rc_name_slot_find_p2, 0x705270, 0x2A000E00};

// Chosen in the body by the player index.
constexpr uint32_t kNameFirst[2] = {0x704870, 0x705670};
constexpr uint32_t kMarkerY[2] = {0x0F00, 0x2B00};
constexpr uint32_t kStartButton[2] = {0x0100, 0x0800};

inline uint32_t rec(uint32_t off) { return CPU.a[4] + off; }
// MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; CMP.W 38(A4),D0: equal (Z) on the frames
// that do not show this player's sprites.
inline void frame_parity_test() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(rec(kIndex)));
}
inline bool player2() { return RW(rec(kIndex)) != 0; }

// The snap of one axis to its nearest grid line, as the align routines do it:
//   MOVE.W off(A4),Dm ; SUBI.W #base,Dm ; ANDI.W #$7C0,Dm ; MOVE.W #$400,D1 ; SUB.W Dm,D1 ;
//   ADD.W D1,off(A4)
// A place 0x400 from both lines goes to the larger one.
inline void snap_axis(uint32_t off, uint32_t base, int m) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(m, RW(rec(off)));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(m, base);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(m, 0x07C0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[m]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(rec(off), CPU.d[1]);
}
inline void snap_x() { snap_axis(kX, 0x0600, 2); }
inline void snap_y() { snap_axis(kY, 0x0200, 0); }

// A0 := the player's first name cell + 512 x the name position (the cell of the
// character being typed).
//   TST.W 38(A4) ; BNE.S p2 ; LEA (p1).L,A0 ; BRA.S + ; p2: LEA (p2).L,A0 ;
//   +: MOVE.W 20(A4),D1 ; MOVEQ #9,D2 ; LSL.W D2,D1 ; ADDA.W D1,A0
inline void name_cell_a0() {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kIndex)));
    if (RC_BCC_FOLDED(!CPU.flag_z)) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kNameFirst[1]);
    } else {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kNameFirst[0]);
        RC_BRA_FOLDED();
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kPos)));
    RC_CYC(VXM_T_MOVEQ); moveq(2, 9);
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[2] & 63))); lsl_w(1, CPU.d[2]);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[1]);
}

void body_exit(RC_TAIL_SCOPE);

// Steps 4 on of every call: the still screen, the input phase, the completion, the finish
// and the end countdown.
void body_phase(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kEnd)));                                                          // 002D92 TST.W 28(A4)
    RC_BCCW_FWD(!CPU.flag_z, 0x042D96, 0x043058);                             // 002D96 BNE.W: counting down
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kCalls), 1);                                                    // 002D9A ADDQ.W #1,2(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCalls)), kStillCalls);                                          // 002D9E CMPI.W #32,2(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x042DA4, 0x042DA8);                          // 002DA4 BCC.S
    RC_RTS();                                                                 // 002DA6 RTS: the screen stands
    RC_LABEL(0x042DA8);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kCalls)), kTimeUp);                                              // 002DA8 CMPI.W #1232,2(A4)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x042DAE, 0x042FE4);                         // 002DAE BCC.W: time up

    // Movement from the held directions; up beats down and left beats right, no wrap.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);                                                             // 002DB2 MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1));                                       // 002DB4 AND.B (A3),D0
    and_b(0, RB(CPU.a[3]));
    RC_BCC_FWD(!CPU.flag_z, 0x042DB6, 0x042DBE);                              // 002DB6 BNE.S
    RC_BSR(0x042DBC, rc_name_cursor_align);                                   // 002DB8 BSR.W
    RC_BRA_FWD(0x042DBC, 0x042E36);                                           // 002DBC BRA.S
    RC_LABEL(0x042DBE);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);                  // 002DBE BTST #0,D0: up
    RC_BCC_FWD(CPU.flag_z, 0x042DC2, 0x042DDA);                               // 002DC2 BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(rec(kX), kStep);                                                    // 002DC4 ADDI.W #$100,6(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kX)), kRowTop);                                                  // 002DCA CMPI.W #$2A00,6(A4)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x042DD0, 0x042DFA);                          // 002DD0 BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kX), kRowTop);                                              // 002DD2 MOVE.W #$2A00,6(A4)
    RC_BRA_FWD(0x042DD8, 0x042DFA);                                           // 002DD8 BRA.S
    RC_LABEL(0x042DDA);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);                  // 002DDA BTST #1,D0: down
    RC_BCC_FWD(CPU.flag_z, 0x042DDE, 0x042DF6);                               // 002DDE BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(rec(kX), kStep);                                                    // 002DE0 SUBI.W #$100,6(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kX)), kRowBottom);                                               // 002DE6 CMPI.W #$1200,6(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x042DEC, 0x042DFA);                          // 002DEC BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kX), kRowBottom);                                           // 002DEE MOVE.W #$1200,6(A4)
    RC_BRA_FWD(0x042DF4, 0x042DFA);                                           // 002DF4 BRA.S
    RC_LABEL(0x042DF6);
    RC_BSR(0x042DFA, rc_name_cursor_align_x);                                 // 002DF6 BSR.W: D0 kept
    RC_LABEL(0x042DFA);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);                  // 002DFA BTST #2,D0: left
    RC_BCC_FWD(CPU.flag_z, 0x042DFE, 0x042E16);                               // 002DFE BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(rec(kY), kStep);                                                    // 002E00 SUBI.W #$100,8(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kY)), kColumnLeft);                                              // 002E06 CMPI.W #$600,8(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x042E0C, 0x042E36);                          // 002E0C BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kY), kColumnLeft);                                          // 002E0E MOVE.W #$600,8(A4)
    RC_BRA_FWD(0x042E14, 0x042E36);                                           // 002E14 BRA.S
    RC_LABEL(0x042E16);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 3);                  // 002E16 BTST #3,D0: right
    RC_BCC_FWD(CPU.flag_z, 0x042E1A, 0x042E32);                               // 002E1A BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(rec(kY), kStep);                                                    // 002E1C ADDI.W #$100,8(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kY)), kColumnRight);                                             // 002E22 CMPI.W #$3600,8(A4)
    RC_BCC_FWD(vxm_cond(CC_LS), 0x042E28, 0x042E36);                          // 002E28 BLS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kY), kColumnRight);                                         // 002E2A MOVE.W #$3600,8(A4)
    RC_BRA_FWD(0x042E30, 0x042E36);                                           // 002E30 BRA.S
    RC_LABEL(0x042E32);
    RC_BSR(0x042E36, rc_name_cursor_align_y);                                 // 002E32 BSR.W

    // The cursor's animation every fourth frame, then its sprite on this player's frames.
    RC_LABEL(0x042E36);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                              // 002E36 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                      // 002E38 AND.W (w_frame_count).L,D0
    and_w(0, RW(w_frame_count));
    RC_BCC_FWD(!CPU.flag_z, 0x042E3E, 0x042E52);                              // 002E3E BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kAnim), 2);                                                     // 002E40 ADDQ.W #2,36(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kAnim)), kAnimPastLast);                                         // 002E44 CMPI.W #$7F90,36(A4)
    RC_BCC_FWD(!CPU.flag_z, 0x042E4A, 0x042E52);                              // 002E4A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kAnim), kAnimFirst);                                        // 002E4C MOVE.W #$7F88,36(A4)
    RC_LABEL(0x042E52);
    frame_parity_test();                                                      // 2E52
    RC_BCC_FWD(CPU.flag_z, 0x042E5E, 0x042E84);                               // 002E5E BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kAttr)));                                                  // 002E60 MOVE.W 40(A4),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(rec(kIndex)));                                                 // 002E64 MOVE.W 38(A4),D2
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(2, 3);  // 002E68 LSL.W #3,D2
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(rec(kAnim)));  // 002E6A ADD.W 36(A4),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(rec(kX)));                                                     // 002E6E MOVE.W 6(A4),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(rec(kY)));                                                     // 002E72 MOVE.W 8(A4),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, kStep);                                           // 002E76 SUBI.W #$100,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0201);                                                 // 002E7A MOVE.W #$201,D5
    RC_JSR_L(0x042E84, rc_sprite_add_regs);                                   // 002E7E JSR

    // The cell under the cursor: row from x (row 0 at the top of x), column from y.
    RC_LABEL(0x042E84);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x2E00);                                                 // 002E84 MOVE.W #$2E00,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(rec(kX)));                             // 002E88 SUB.W 6(A4),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x7800);  // 002E8C ANDI.W #$7800,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 11);                                                             // 002E90 MOVEQ #11,D1
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[1] & 63))); lsr_w(0, CPU.d[1]);                                                              // 002E92 LSR.W D1,D0
    RC_CYC(vxm_t_mulu(7, EA_IMM)); mulu(0, 7);  // 002E94 MULU #7,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kY)));                                                     // 002E98 MOVE.W 8(A4),D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0200);                                           // 002E9C SUBI.W #$200,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x7800);  // 002EA0 ANDI.W #$7800,D1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 11);                                                             // 002EA4 MOVEQ #11,D2
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[2] & 63))); lsr_w(1, CPU.d[2]);                                                              // 002EA6 LSR.W D2,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);  // 002EA8 ADD.W D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(rec(kCell), CPU.d[0]);                                                  // 002EAA MOVE.W D0,22(A4)

    // The preview: the cell's tile at the place being typed.
    name_cell_a0();                                                           // 2EAE
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kCell)));                                                  // 002ECC MOVE.W 22(A4),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                                            // 002ED0 ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, NAME_GRID_TILES);                                              // 002ED2 LEA (NAME_GRID_TILES).L,A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xC3000000);                                             // 002ED8 MOVE.L #$C3000000,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                                     // 002EDE MOVE.W 0(A1,D1.W),D0
    move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                              // 002EE2 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                              // 002EE4 MOVEQ #0,D3
    RC_JSR_L(0x042EEC, rc_tile_block_seq_256w);                               // 002EE6 JSR

    // The position marker, on the cursor's frames; its attribute is the animation word.
    frame_parity_test();                                                      // 2EEC
    RC_BCC_FWD(CPU.flag_z, 0x042EF8, 0x042F28);                               // 002EF8 BEQ.S
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kAnim)));                                                  // 002EFA MOVE.W 36(A4),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x381F);                                                 // 002EFE MOVE.W #$381F,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x3600);                                                 // 002F02 MOVE.W #$3600,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kMarkerY[0]);                                            // 002F06 MOVE.W #$F00,D4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kIndex)));                                                        // 002F0A TST.W 38(A4)
    RC_BCC_FWD(CPU.flag_z, 0x042F0E, 0x042F14);                               // 002F0E BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kMarkerY[1]);                                            // 002F10 MOVE.W #$2B00,D4
    RC_LABEL(0x042F14);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kPos)));                                                   // 002F14 MOVE.W 20(A4),D0
    RC_CYC(VXM_T_MOVEQ); moveq(5, 10);                                                             // 002F18 MOVEQ #10,D5
    RC_CYC(vxm_t_shift(2, (int)(CPU.d[5] & 63))); lsl_w(0, CPU.d[5]);                                                              // 002F1A LSL.W D5,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[0]);  // 002F1C ADD.W D0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);                                                 // 002F1E MOVE.W #$101,D5
    RC_JSR_L(0x042F28, rc_sprite_add_regs);                                   // 002F22 JSR

    // The start button ends the name: the default one when nothing was typed.
    RC_LABEL(0x042F28);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStartButton[0]);                                        // 002F28 MOVE.W #$100,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kIndex)));                                                        // 002F2C TST.W 38(A4)
    RC_BCC_FWD(CPU.flag_z, 0x042F30, 0x042F36);                               // 002F30 BEQ.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStartButton[1]);                                        // 002F32 MOVE.W #$800,D0
    RC_LABEL(0x042F36);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                      // 002F36 AND.W (w_sys_switches).L,D0
    and_w(0, RW(w_sys_switches));
    RC_BCC_FWD(CPU.flag_z, 0x042F3C, 0x042F5A);                               // 002F3C BEQ.S
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kPos)));                                                          // 002F3E TST.W 20(A4)
    RC_BCCW_FWD(!CPU.flag_z, 0x042F42, 0x042FE4);                             // 002F42 BNE.W: complete it
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 002F46 MOVEA.L 32(A4),A0
    for (uint32_t w : kDefaultName) {                                         // 002F4A MOVE.W #w,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), w);
    }
    RC_BRA_FWD(0x042F56, 0x04302E);                                           // 002F56 BRA.W

    // Newly pressed buttons: 2 deletes, 1 or 3 selects.
    RC_LABEL(0x042F5A);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                                     // 002F5A MOVE.B 1(A3),D0
    move_b(0, RB(CPU.a[3] + 1));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 5);                  // 002F5E BTST #5,D0
    RC_BCC_FWD(!CPU.flag_z, 0x042F62, 0x042F6C);                              // 002F62 BNE.S
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x50);  // 002F64 ANDI.B #$50,D0
    RC_BCC_FWD(!CPU.flag_z, 0x042F68, 0x042FB0);                              // 002F68 BNE.S
    RC_RTS();                                                                 // 002F6A RTS

    // Delete: the preview's cells cleared, one place back, 0 written there.
    RC_LABEL(0x042F6C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kPos)));                                                          // 002F6C TST.W 20(A4)
    RC_BCC_FWD(!CPU.flag_z, 0x042F70, 0x042F74);                              // 002F70 BNE.S
    RC_RTS();                                                                 // 002F72 RTS: nothing to delete
    RC_LABEL(0x042F74);
    name_cell_a0();                                                           // 2F74
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                              // 002F92 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                              // 002F94 MOVEQ #0,D3
    RC_JSR_L(0x042F9C, rc_tile_block_clear_128);                              // 002F96 JSR
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec(kPos), 1);                                                      // 002F9C SUBQ.W #1,20(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 002FA0 MOVEA.L 32(A4),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kPos)));                                                   // 002FA4 MOVE.W 20(A4),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                                            // 002FA8 ADD.W D0,D0
    RC_CYC(vxm_t_clr(EA_D8X, 2)); clr_w_m(CPU.a[0] + rc_sx_w(CPU.d[0]));  // 002FAA CLR.W 0(A0,D0.W)
    RC_RTS();                                                                 // 002FAE RTS

    // Select: the cursor snaps, the cell found before the snap is taken.
    RC_LABEL(0x042FB0);
    RC_BSR(0x042FB4, rc_name_cursor_align);                                   // 002FB0 BSR.W
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kCell)));                                                  // 002FB4 MOVE.W 22(A4),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEndCell);                                                   // 002FB8 CMPI.W #27,D0
    RC_BCCW_FWD(CPU.flag_z, 0x042FBC, 0x043010);                              // 002FBC BEQ.W: blanks to the end
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                                            // 002FC0 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, NAME_CHARACTERS);  // 002FC2 LEA NAME_CHARACTERS(PC),A1
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 002FC6 MOVEA.L 32(A4),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kPos)));                                                   // 002FCA MOVE.W 20(A4),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                                            // 002FCE ADD.W D1,D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D8X, 2));                                    // 002FD0 MOVE.W 0(A1,D0.W),0(A0,D1.W)
    { const uint32_t v = RW(CPU.a[1] + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[0] + rc_sx_w(CPU.d[1]), v); }
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kPos), 1);                                                      // 002FD6 ADDQ.W #1,20(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kPos)), 3);                                                      // 002FDA CMPI.W #3,20(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x042FE0, 0x04302E);                          // 002FE0 BCC.S: the name is full
    RC_RTS();                                                                 // 002FE2 RTS

    // Completion (time up, or start after some characters): the character under the
    // cursor (a blank on the end cell), then blanks to the end.
    RC_LABEL(0x042FE4);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 002FE4 MOVEA.L 32(A4),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kPos)));                                                   // 002FE8 MOVE.W 20(A4),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                                            // 002FEC ADD.W D1,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kBlank);                                                 // 002FEE MOVE.W #$100,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kCell)));                                                  // 002FF2 MOVE.W 22(A4),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEndCell);                                                   // 002FF6 CMPI.W #27,D0
    RC_BCC_FWD(CPU.flag_z, 0x042FFA, 0x043008);                               // 002FFA BEQ.S
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                                            // 002FFC ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, NAME_CHARACTERS);                                              // 002FFE LEA (NAME_CHARACTERS).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                                     // 003004 MOVE.W 0(A1,D0.W),D2
    move_w(2, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_LABEL(0x043008);
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2)); move_w_m(CPU.a[0] + rc_sx_w(CPU.d[1]), CPU.d[2]);  // 003008 MOVE.W D2,0(A0,D1.W)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kPos), 1);                                                      // 00300C ADDQ.W #1,20(A4)
    RC_LABEL(0x043010);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kPos)), 3);                                                      // 003010 CMPI.W #3,20(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x043016, 0x04302E);                          // 003016 BCC.S
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 003018 MOVEA.L 32(A4),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(rec(kPos)));                                                   // 00301C MOVE.W 20(A4),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                                            // 003020 ADD.W D1,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_D8X, 2)); move_w_m(CPU.a[0] + rc_sx_w(CPU.d[1]), kBlank);  // 003022 MOVE.W #$100,0(A0,D1.W)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(rec(kPos), 1);                                                      // 003028 ADDQ.W #1,20(A4)
    RC_BRA_BACK(0x04302C, 0x043010);                                          // 00302C BRA.S

    // Finish: the name into every entry still pending for this player. With the other
    // player still typing this one only drops out; the last one starts the countdown.
    RC_LABEL(0x04302E);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec(kName)));                                                    // 00302E MOVEA.L 32(A4),A0
    RC_JSR_L(0x043038, rc_name_store);                                        // 003032 JSR
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kBitNo)));                                                 // 003038 MOVE.W 16(A4),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                              // 00303C MOVEQ #3,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);                                         // 00303E SUB.W D0,D1
    RC_CYC(vxm_t_btst_mem(EA_D16, false)); btst_b(RB(CPU.a[6] + kModeLow), CPU.d[1] & 7);   // 003040 BTST D1,4(A6)
    RC_BCC_FWD(CPU.flag_z, 0x043044, 0x04304C);                               // 003044 BEQ.S: the last
    RC_CYC(vxm_t_bset_mem(EA_D16, false));                                    // 003046 BCLR D0,4(A6)
    {
        const uint32_t v = RB(CPU.a[6] + kModeLow);
        btst_l(v, CPU.d[0] & 7);
        WB(CPU.a[6] + kModeLow, v & ~(1u << (CPU.d[0] & 7)));
    }
    RC_RTS();                                                                 // 00304A RTS
    RC_LABEL(0x04304C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kEnd), kEndCount);                                          // 00304C MOVE.W #128,28(A4)
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sound_stop_all);                           // 003052 JMP

    // The end countdown: the fade-out at 64, the sound off at 96, the exit at 0.
    RC_LABEL(0x043058);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kEnd)), kFadeAt);                                                // 003058 CMPI.W #64,28(A4)
    RC_BCC_FWD(!CPU.flag_z, 0x04305E, 0x043072);                              // 00305E BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kEnd), kFadeAt - 1);                                        // 003060 MOVE.W #63,28(A4)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NAME_FADE_SOURCE);                                             // 003066 LEA (NAME_FADE_SOURCE).L,A0
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_fade_start_24);                            // 00306C JMP
    RC_LABEL(0x043072);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(rec(kEnd), 1);                                                      // 003072 SUBQ.W #1,28(A4)
    if (RC_BCC_FOLDED(CPU.flag_z)) {                                                         // 003076 BEQ.S exit
        RC_TAIL_CALL(body_exit);
    }
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(rec(kEnd)), kSoundOffAt);                                            // 003078 CMPI.W #96,28(A4)
    RC_BCC_FWD(!CPU.flag_z, 0x04307E, 0x043086);                              // 00307E BNE.S
    RC_JSR_L(0x043086, rc_sound_stop_all);                                    // 003080 JSR
    RC_LABEL(0x043086);
    RC_RTS();                                                                 // 003086 RTS
}

// Step 9: this player's bit cleared; the last one out ends the game.
void body_exit(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(rec(kBitNo)));                                                 // 003088 MOVE.W 16(A4),D0
    RC_CYC(vxm_t_bset_mem(EA_D16, false));                                    // 00308C BCLR D0,4(A6)
    {
        const uint32_t v = RB(CPU.a[6] + kModeLow);
        btst_l(v, CPU.d[0] & 7);
        WB(CPU.a[6] + kModeLow, v & ~(1u << (CPU.d[0] & 7)));
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                              // 003090 MOVEQ #6,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                      // 003092 AND.W (w_mode_bits).L,D0
    and_w(0, RW(w_mode_bits));
    RC_BCC_FWD(CPU.flag_z, 0x043098, 0x04309C);                               // 003098 BEQ.S
    RC_RTS();                                                                 // 00309A RTS: the other one still types
    RC_LABEL(0x04309C);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kEndingStage);                  // 00309C CMPI.W #6,(w_stage).L
    RC_BCC_FWD(CPU.flag_z, 0x0430A4, 0x0430B0);                               // 0030A4 BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bullet_set), kEndingSet);               // 0030A6 CMPI.W #2,(w_bullet_set).L
    RC_BCC_FWD(!CPU.flag_z, 0x0430AE, 0x0430D4);                              // 0030AE BNE.S
    // The ending, with its own frames.
    RC_LABEL(0x0430B0);
    RC_JSR_L(0x0430B6, rc_screen_clear);                                      // 0030B0 JSR
    RC_JSR_L(0x0430BC, rc_palette_load_default);                              // 0030B6 JSR
    RC_JSR_L(0x0430C2, rc_frame_sync);                                        // 0030BC JSR
    RC_JSR_L(0x0430C8, rc_sprite_script_sequence);                            // 0030C2 JSR
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_10175c);  // 0030C8 CLR.W (w_10175c).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);  // 0030CE CLR.W (w_credits_redraw).L
    // Back to the attract cycle: the slot-0 task keeps running, so the restart is
    // entered after its own start of it.
    RC_LABEL(0x0430D4);
    RC_JSR_L(0x0430DA, rc_sound_stop_all);                                    // 0030D4 JSR
    RC_JSR_L(0x0430E0, rc_screen_clear);                                      // 0030DA JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_mode_bits, kGameEndMode);  // 0030E0 MOVE.W #8,(w_mode_bits).L
    RC_JSR_L(0x0430F0, rc_tasks_stop_and_clear);                              // 0030EA JSR
    RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), 0x0430F0, 0x002036, rc_attract_flow_restart);   // 0030F0 JMP $2036
}

// Steps 3 on: the grid, the heading, the picture, the music and the fade-in, once for
// both players; then the phase of this call.
void body_screen(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_name_screen_drawn));                                           // 002CDE TST.W (w_name_screen_drawn).L
    if (RC_BCCW_FOLDED(!CPU.flag_z)) {                                                        // 002CE4 BNE.W
        RC_TAIL_CALL(body_phase);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_name_screen_drawn, 1);  // 002CE8 MOVE.W #1,(w_name_screen_drawn).L

    // The grid: 4 rows of 7 cells 0x400 apart, each row 0x10 before the one above.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kGridFirst);                                                   // 002CF0 LEA ($70435C).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, NAME_GRID_TILES);                                              // 002CF6 LEA (NAME_GRID_TILES).L,A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xC8000000);                                             // 002CFC MOVE.L #$C8000000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                              // 002D02 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                              // 002D04 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);                                                              // 002D06 MOVEQ #3,D7
    RC_LABEL(0x042D08);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(2, CPU.a[0]);  // 002D08 MOVEA.L A0,A2
    RC_CYC(VXM_T_MOVEQ); moveq(6, 6);                                                              // 002D0A MOVEQ #6,D6
    RC_LABEL(0x042D0C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                 // 002D0C MOVE.W (A1)+,D0
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_JSR_L(0x042D14, rc_tile_block_seq_256w);                               // 002D0E JSR
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x400);                             // 002D14 LEA $400(A0),A0
    RC_DBRA(6, 0x042D18, 0x042D0C);                                           // 002D18 DBRA D6
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[2] - 0x10);  // 002D1C LEA -16(A2),A0
    RC_DBRA(7, 0x042D20, 0x042D08);                                           // 002D20 DBRA D7

    // The heading: 13 blocks of 2 x 2, 512 apart, a gap word 256 more.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kHeadingFirst);                                                // 002D24 LEA ($704188).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, NAME_HEADING);                                                 // 002D2A LEA (NAME_HEADING).L,A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xC0000000);                                             // 002D30 MOVE.L #$C0000000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);                                                              // 002D36 MOVEQ #1,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);                                                              // 002D38 MOVEQ #1,D3
    RC_CYC(VXM_T_MOVEQ); moveq(7, 12);                                                             // 002D3A MOVEQ #12,D7
    RC_LABEL(0x042D3C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                 // 002D3C MOVE.W (A1)+,D0
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_BCC_FWD(!CPU.flag_n, 0x042D3E, 0x042D46);                              // 002D3E BPL.S: a block
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x100);                             // 002D40 LEA 256(A0),A0
    RC_BRA_BACK(0x042D44, 0x042D3C);                                          // 002D44 BRA.S
    RC_LABEL(0x042D46);
    RC_JSR_L(0x042D4C, rc_tile_block_seq_256w);                               // 002D46 JSR
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x200);                             // 002D4C LEA 512(A0),A0
    RC_DBRA(7, 0x042D50, 0x042D3C);                                           // 002D50 DBRA D7

    // The picture on layer 0, the music, the colours and the fade-in (w_fade cleared
    // first, so that the fade always starts).
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPictureFirst);                                                // 002D54 LEA ($50004C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x100032D4);                                             // 002D5A MOVE.L #$100032D4,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 19);                                                             // 002D60 MOVEQ #19,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 14);                                                             // 002D62 MOVEQ #14,D3
    RC_JSR_L(0x042D6A, rc_tile_block_seq_128w);                               // 002D64 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kEntryMusic);                                            // 002D6A MOVE.W #$E8,D0
    RC_JSR_L(0x042D74, rc_sound_script_start);                                // 002D6E JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NAME_PALETTE);                                                 // 002D74 LEA (NAME_PALETTE).L,A0
    RC_JSR_L(0x042D80, rc_palette_load);                                      // 002D7A JSR
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);  // 002D80 CLR.L (w_fade).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, NAME_FADE_SOURCE);                                             // 002D86 LEA (NAME_FADE_SOURCE).L,A0
    RC_JSR_L(0x042D92, rc_fade_start_10);                                     // 002D8C JSR
    RC_TAIL_CALL(body_phase);                                                 // on into 2D92
}

// One player's prologue; both are laid out alike, so the labels and return addresses are
// offsets from the entry.
//   +00 JSR input ; LEA (record).L,A4 ; LEA (controls).L,A3 ; TST.W 2(A4) ; BNE.W phase ;
//   +1A MOVE.W #bit,16(A4) ; MOVE.W #attr,40(A4) ; MOVE.W #$7F88,36(A4) ; MOVE.W #index,38(A4) ;
//   +30 JSR slot_find ; BCS.W exit ; MOVE.L A0,32(A4) ; TST.W (w_name_screen_drawn).L ;
//       BEQ.S +4 ; JSR rc_screen_clear ;
//   +4C LEA (NAME_RANK_LABELS).L,A1 ; ASL.W #3,D4 ; ADDA.W D4,A1 ; LEA (label).L,A0 ;
//       MOVEQ #1,D2 ; MOVEQ #0,D3 ; MOVE.L #$C0000000,D0 ; MOVE.W (A1)+,D0 ; JSR tile ;
//       LEA 256(A0),A0 ; MOVE.W (A1)+,D0 ; JSR tile ; LEA 256(A0),A0 ; MOVE.W (A1)+,D0 ; JSR tile ;
//   +86 MOVE.L #cursor,6(A4) ; CLR.W 20(A4) ; CLR.W 22(A4) ; CLR.W 24(A4) ; CLR.W 28(A4) ;
//       CLR.W 30(A4) ; (player 1: BRA.W 0x042CDE; player 2 runs on into it)
void name_entry_prologue(RC_TAIL_SCOPE, const NamePlayer& p) {
    RC_JSR_L(p.entry + 0x06, p.input_read);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, p.record);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, p.controls);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(rec(kCalls)));
    if (RC_BCCW_FOLDED(!CPU.flag_z)) {                                                        // +16 BNE.W
        RC_TAIL_CALL(body_phase);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kBitNo), p.bit_no);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kAttr), p.attr);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kAnim), kAnimFirst);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(rec(kIndex), p.index);
    RC_JSR_L(p.entry + 0x36, p.slot_find);
    if (RC_BCCW_FOLDED(vxm_cond(CC_CS))) {                                                    // +36 BCS.W: not ranked
        RC_TAIL_CALL(body_exit);
    }
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(rec(kName), CPU.a[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_name_screen_drawn));
    RC_BCC_FWD(!CPU.flag_z, 0x044, 0x04C);
    RC_JSR_L(p.entry + 0x04C, rc_screen_clear);
    RC_LABEL(0x04C);
    // The rank label: entry 4 - i of the table for the name i, three blocks 256 apart.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, NAME_RANK_LABELS);
    RC_CYC(vxm_t_shift(2, 3)); asl_w(4, 3);  // ASL.W #3,D4
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[4]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p.label_first);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xC0000000);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_JSR_L(p.entry + 0x06E, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x100);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_JSR_L(p.entry + 0x07A, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 0x100);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_JSR_L(p.entry + 0x086, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(rec(kX), p.cursor_xy);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kPos));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kCell));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kSpare24));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kEnd));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(rec(kSpare30));
    if (p.entry == kPlayer1.entry) RC_BRA_FOLDED();                         // +A2 BRA.W 0x042CDE
    RC_TAIL_CALL(body_screen);
}

}  // namespace

RC_ROUTINE(0x042B96, rc_name_entry_p1) { RC_TAIL_CALL(name_entry_prologue, kPlayer1); }

RC_ROUTINE(0x042C3C, rc_name_entry_p2) { RC_TAIL_CALL(name_entry_prologue, kPlayer2); }

// Both axes snapped, x first; D0 and D1 are left as the y snap leaves them.
RC_ROUTINE(0x04320E, rc_name_cursor_align) {
    snap_x();
    snap_y();
    RC_RTS();
}

// x to the nearest grid row: D2.w = (x - 0x600) AND 0x7C0, D1.w = 0x400 - D2.w; D0 is
// not touched (the movement step keeps its held bits there).
RC_ROUTINE(0x04323C, rc_name_cursor_align_x) {
    snap_x();
    RC_RTS();
}

// y to the nearest grid column: D0.w = (y - 0x200) AND 0x7C0, D1.w = 0x400 - D0.w.
RC_ROUTINE(0x043254, rc_name_cursor_align_y) {
    snap_y();
    RC_RTS();
}
