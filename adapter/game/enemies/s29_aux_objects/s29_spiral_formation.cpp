// The spiral piece formation: an object of 73 parts that fills all of part pool C.
// Seventy-one pieces circle in from far away on spirals tightening round their home
// points until they form a block of 5 x 13 with a row of three at each end; two picture
// parts then take their place while palette effects run and the gauge is loaded with
// the stage's values; then the pieces reappear and spiral out, one after another, until
// all have left the screen band and the task ends. The update only computes the parts:
// slot 57's pool task draws them (pools/s29_pool_c_head_draw.cpp).
//
// The library lies more than 32 KB away: its calls and jumps are JSR/JMP (xxx).L.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPieceCount = 71;
constexpr uint32_t kLastPart = 72;
// PartRecord fields of a piece.
constexpr uint32_t kGatherDelay = 16, kUnused18 = 18, kHome = 20, kHomeY = 22, kUnused24 = 24;
constexpr uint32_t kRadius = 26, kDirection = 27, kShift = 28, kScatterDelay = 30;
constexpr uint32_t kSize = 10, kOffsets = 12;
// Picture parts A and B, from part 0.
constexpr uint32_t kPictureA = 71 * 32, kPictureB = 72 * 32;
constexpr uint32_t kDelay = 16, kFillDelay = 18, kAnimFrame = 20, kPictureTime = 22;
// TaskRecord (A5).
constexpr uint32_t kRepeats = 22, kRepeatWait = 23, kPhase = 24;
constexpr uint32_t kPieceStep = 0x340;            // 13 pixels between neighbours
constexpr uint32_t kPieceCode = 0x5EA3;
constexpr uint32_t kSecondLook = 0x5E35, kLookEnd = 0x5E8D, kLookStep = 22;
constexpr uint32_t kFillSource = 0x020E98, kFadeSource = 0x020EA6, kStageGauges = 0x020CDE;
constexpr uint32_t kGatheringSound = 0x54, kStartSound = 0xB0, kScatterSound = 0xE0;
constexpr uint32_t kBandLift = 0x1400, kBandHeight = 0x5800;

// The fields every piece gets, A1 at the piece and left at the next part: status 0x80,
// attribute, code, (the home as position), size 16 x 16 centred, the gathering delay D3,
// the home D1/D2, radius 120 and direction 0xD0, the shift D4 and the scattering delay D5.
//   MOVE.B #$80,(A1) ; MOVE.W #$1930,2(A1) ; MOVE.W #$5EA3,4(A1) ;
//   [MOVE.W D1,6(A1) ; MOVE.W D2,8(A1)] ; MOVE.W #$0101,10(A1) ;
//   MOVE.L #$FE00FE00,12(A1) ; MOVE.W D3,16(A1) ; CLR.W 18(A1) ; MOVE.W D1,20(A1) ;
//   MOVE.W D2,22(A1) ; CLR.W 24(A1) ; MOVE.W #$78D0,26(A1) ; MOVE.W D4,28(A1) ;
//   MOVE.W D5,30(A1) ; LEA 32(A1),A1                           (68 bytes, 76 with the position)
void piece_fields(bool position) {
    const uint32_t a1 = CPU.a[1];
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(a1, 0x80);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a1 + PartRecord::attr, 0x1930);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a1 + PartRecord::code, kPieceCode);
    if (position) {
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + PartRecord::x, CPU.d[1]);
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + PartRecord::y, CPU.d[2]);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a1 + kSize, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(a1 + kOffsets, 0xFE00FE00);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + kGatherDelay, CPU.d[3]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a1 + kUnused18);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + kHome, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + kHomeY, CPU.d[2]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a1 + kUnused24);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a1 + kRadius, 0x78D0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + kShift, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + kScatterDelay, CPU.d[5]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, a1 + 32);
}

// The next piece of a row: x one step to the left, delay, shift and scattering delay on.
//   SUBI.W #$340,D1 ; ADDQ.W #1,D3 ; ADDQ.W #1,D4 ; SUBQ.W #2,D5
void next_in_row() {
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, kPieceStep);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(3, 1);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 1);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(5, 2);
}

// The piece's code from its direction sector, and D0/D1 = its radius and direction for
// the velocity routine.
//   MOVEQ #0,D1 ; MOVE.B 27(A1),D1 ; MOVE.W D1,D0 ; ADDI.W #$40,D0 ; LSR.W #3,D0 ;
//   ANDI.W #$1E,D0 ; ADDI.W #$5EA3,D0 ; MOVE.W D0,4(A1) ; MOVEQ #0,D0 ; MOVE.B 26(A1),D0
void piece_code() {
    const uint32_t a1 = CPU.a[1];
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(a1 + kDirection));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x40);
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(0, 3);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x1E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kPieceCode);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a1 + PartRecord::code, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(a1 + kRadius));
}

// The offset added to the home: ADD.W D2,6(A1) ; ADD.W D3,8(A1) (16-bit additions).
void piece_offset() {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + PartRecord::x, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + PartRecord::y, CPU.d[3]);
}

// A long or word immediate into a field of part 0 + `at` (A4 at part 0).
void part_w(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + at, v);
}
void part_l(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[4] + at, v);
}
// The same into the part at A1.
void a1_w(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + at, v);
}
void a1_l(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + at, v);
}

}  // namespace

// The 71 pieces in three groups (the first row without a position: the first update
// gives every piece one before anything is drawn), the two picture parts, the counters,
// the music faded and the start sound, which ends the init. It writes all 73 cells of
// pool C: a task given fewer writes nothing and ends.
//   MOVEA.L A6,A1 ; MOVE.W #$3540,D1 ; MOVE.W #$0740,D2 ; MOVEQ #0,D3 ; MOVEQ #1,D4 ;
//   MOVEQ #35,D5 ; MOVEQ #2,D7 ; top: (fields) ; (next in row) ; DBRA D7,top ;
//   MOVE.W #$0A80,D2 ; MOVEQ #3,D3 ; MOVEQ #35,D6 ; MOVEQ #12,D0 ;
//   row: MOVE.W #$3880,D1 ; MOVEQ #0,D4 ; MOVE.W D6,D5 ; MOVEQ #4,D7 ;
//   col: (fields and position) ; (next in row) ; DBRA D7,col ; SUBQ.W #1,D3 ;
//   ADDI.W #$340,D2 ; SUBQ.W #2,D6 ; DBRA D0,row ;
//   MOVE.W #$3540,D1 ; MOVE.W #$34C0,D2 ; MOVEQ #1,D4 ; MOVEQ #7,D5 ; MOVEQ #2,D7 ;
//   end: (fields and position) ; (next in row) ; DBRA D7,end ;
//   (picture A, LEA 32(A1),A1, picture B) ; MOVE.W #71,(w_formation_count).L ;
//   CLR.W 24(A5) ; CLR.W (w_large_enemy_present).L ; JSR (rc_music_fade_start).L ;
//   MOVE.W #$033B,22(A5) ; MOVE.W #$B0,D0 ; JMP (rc_sound_script_start).L    (up to 20A46)
RC_ROUTINE(0x02086C, rc_spiral_formation_init) {
    if (vxm_part_cells_short(kLastPart)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);             // 2086C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3540);               // 2086E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0740);               // 20872
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                      // 20876
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);                                      // 20878
    RC_CYC(VXM_T_MOVEQ); moveq(5, 35);                                     // 2087A
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                      // 2087C
    RC_LABEL(0x02087E);
    piece_fields(false);                                                   // 2087E
    next_in_row();                                                         // 208C2
    RC_DBRA(7, 0x0208CC, 0x02087E);                                        // 208CC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0A80);               // 208D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);                                      // 208D4
    RC_CYC(VXM_T_MOVEQ); moveq(6, 35);                                     // 208D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                     // 208D8
    RC_LABEL(0x0208DA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3880);               // 208DA
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                      // 208DE
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);              // 208E0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                      // 208E2
    RC_LABEL(0x0208E4);
    piece_fields(true);                                                    // 208E4
    next_in_row();                                                         // 20930
    RC_DBRA(7, 0x02093A, 0x0208E4);                                        // 2093A
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(3, 1);                            // 2093E
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kPieceStep);                   // 20940
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(6, 2);                            // 20944
    RC_DBRA(0, 0x020946, 0x0208DA);                                        // 20946
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x3540);               // 2094A
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x34C0);               // 2094E
    RC_CYC(VXM_T_MOVEQ); moveq(4, 1);                                      // 20952
    RC_CYC(VXM_T_MOVEQ); moveq(5, 7);                                      // 20954
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                      // 20956
    RC_LABEL(0x020958);
    piece_fields(true);                                                    // 20958
    next_in_row();                                                         // 209A4
    RC_DBRA(7, 0x0209AE, 0x020958);                                        // 209AE
    // Picture part A, then B in its first look.
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], 0x80001930); // 209B2
    a1_w(PartRecord::code, 0x5E05);                                        // 209B8
    a1_l(PartRecord::x, 0x32001E00);                                       // 209BE
    a1_w(kSize, 0x040C);                                                   // 209C6
    a1_l(kOffsets, 0xF800E800);                                            // 209CC
    a1_w(kDelay, 3);                                                       // 209D4
    a1_w(kFillDelay, 6);                                                   // 209DA
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 32);                      // 209E0
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[1], 0x80001900); // 209E4
    a1_w(PartRecord::code, 0x5E8D);                                        // 209EA
    a1_l(PartRecord::x, 0x33001E00);                                       // 209F0
    a1_w(kSize, 0x0208);                                                   // 209F8
    a1_l(kOffsets, 0xFC00F000);                                            // 209FE
    a1_w(kDelay, 3);                                                       // 20A06
    a1_w(kFillDelay, 4);                                                   // 20A0C
    a1_w(kAnimFrame, 1);                                                   // 20A12
    a1_w(kPictureTime, 120);                                               // 20A18
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_formation_count, kPieceCount);   // 20A1E
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPhase);              // 20A26
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_enemy_present);         // 20A2A
    RC_JSR_L(0x020A36, rc_music_fade_start);                               // 20A30
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kRepeats, 0x033B);   // 20A36
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kStartSound);          // 20A3C
    RC_JMP_TAIL(rc_sound_script_start);                                    // 20A40
}

// The repeated sound, part 0's drawing mark, the pieces (gathering or scattering), then
// the two picture parts' countdowns, looks and palette effects.
RC_ROUTINE(0x020A52, rc_spiral_formation_update) {
    // Sound 0x54 every 59 frames while repeats remain.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kRepeats));                       // 20A52
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020A56, 0x020A72);                                    // 20A56
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kRepeatWait, 1);                 // 20A58
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020A5C, 0x020A72);                                    // 20A5C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kRepeatWait, 59);        // 20A5E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kGatheringSound);                   // 20A64
    RC_JSR_L(0x020A6E, rc_sound_script_start);                                          // 20A68
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kRepeats, 1);                    // 20A6E
    RC_LABEL(0x020A72);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                          // 20A72
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[4], 0x02);                             // 20A74
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_formation_count));                        // 20A78
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x020A7E, 0x020B98);                                   // 20A7E
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[4]);                          // 20A82
    RC_CYC(VXM_T_MOVEQ); moveq(7, 70);                                                  // 20A84
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPhase));                         // 20A86
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020A8A, 0x020B02);                                    // 20A8A
    // Gathering: wait the delay, then spiral in; an arrived piece (radius 0) stays.
    RC_LABEL(0x020A8C);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[1] + kRadius));                        // 20A8C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020A90, 0x020AF6);                                    // 20A90
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + PartRecord::x, RL(CPU.a[1] + kHome));   // 20A92
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kGatherDelay));                   // 20A98
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020A9C, 0x020AA4);                                    // 20A9C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[1] + kGatherDelay, 1);                // 20A9E
    RC_BRA_FWD(0x020AA2, 0x020AC0);                                                     // 20AA2
    RC_LABEL(0x020AA4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[1] + kRadius, 2);                     // 20AA4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020AA8, 0x020ABC);                                    // 20AA8
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[4] + kPictureB, 0x02);                 // 20AAA
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[1] + kDirection, 0x80);               // 20AB0
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_formation_count, 1);                     // 20AB6
    RC_LABEL(0x020ABC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + kDirection, 2);                  // 20ABC
    RC_LABEL(0x020AC0);
    piece_code();                                                                       // 20AC0
    RC_JSR_L(0x020AE6, rc_velocity_256);                                                // 20AE0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[1] + kShift));             // 20AE6
    // The 68000 takes a register's shift count modulo 64: 16 or more clears the word.
    RC_CYC(vxm_t_shift(2, CPU.d[4] & 63)); lsl_w(2, CPU.d[4] & 63);                     // 20AEA
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(3, 4);                                             // 20AEC
    piece_offset();                                                                     // 20AEE
    RC_LABEL(0x020AF6);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 32);                                   // 20AF6
    RC_DBRA(7, 0x020AFA, 0x020A8C);                                                     // 20AFA
    RC_BRA_FWD(0x020AFE, 0x020B98);                                                     // 020AFE BRA.W
    // Scattering: wait the delay, then spiral out until the piece leaves the band.
    RC_LABEL(0x020B02);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[1]), 0);                      // 20B02
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x020B06, 0x020B90);                                   // 20B06
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[1] + PartRecord::x, RL(CPU.a[1] + kHome));   // 20B0A
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + kScatterDelay));                  // 20B10
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020B14, 0x020B1C);                                    // 20B14
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[1] + kScatterDelay, 1);               // 20B16
    RC_BRA_FWD(0x020B1A, 0x020B24);                                                     // 20B1A
    RC_LABEL(0x020B1C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + kRadius, 3);                     // 20B1C
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[1] + kDirection, 3);                  // 20B20
    RC_LABEL(0x020B24);
    piece_code();                                                                       // 20B24
    RC_JSR_L(0x020B4A, rc_velocity_256);                                                // 20B44
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(3, 4);                                             // 20B4A
    piece_offset();                                                                     // 20B4C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[1] + PartRecord::y));      // 20B54
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kBandLift);                                 // 20B58
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBandHeight);                        // 20B5C
    RC_BCC_FWD(vxm_cond(CC_CS), 0x020B60, 0x020B90);                                    // 20B60
    RC_CYC(vxm_t_addi(EA_IND, 1)); ori_b_m(CPU.a[1], 0x01);                             // 20B62
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_formation_count, 1);                     // 20B66
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020B6C, 0x020B90);                                    // 20B6C
    // The last piece is out: the flags for the stage's flow, and the task ends.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_formation_done, 1);              // 20B6E
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally1_w10);                               // 20B76
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_tally2_w10);                               // 20B7C
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_pulse_off, 1);                   // 20B82
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                             // 20B8A
    RC_LABEL(0x020B90);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[1] + 32);                                   // 20B90
    RC_DBRA(7, 0x020B94, 0x020B02);                                                     // 20B94
    // Picture A's delay, once all pieces are home: B's second look.
    RC_LABEL(0x020B98);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPictureA), 1);          // 20B98
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020B9E, 0x020BD4);                                    // 20B9E
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_formation_count));                        // 20BA0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020BA6, 0x020BD4);                                    // 20BA6
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPictureA + kDelay));             // 20BA8
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020BAC, 0x020BD4);                                    // 20BAC
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPictureA + kDelay, 1);          // 20BAE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020BB2, 0x020BD4);                                    // 20BB2
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[4] + kPictureB, 0x04);                 // 20BB4
    part_w(kPictureB + PartRecord::attr, 0x1930);                                       // 20BBA
    part_w(kPictureB + PartRecord::code, kSecondLook);                                  // 20BC0
    part_w(kPictureB + kSize, 0x020B);                                                  // 20BC6
    part_l(kPictureB + kOffsets, 0xFC00EA00);                                           // 20BCC
    // Picture B: before its second look, the palette fill and A's start; then its time.
    RC_LABEL(0x020BD4);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPictureB), 1);          // 20BD4
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x020BDA, 0x020C04);                                    // 20BDA
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + kPictureB), 2);          // 20BDC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020BE2, 0x020C26);                                    // 20BE2
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_formation_count));                        // 20BE4
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020BEA, 0x020C04);                                    // 20BEA
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPictureB + kFillDelay));         // 20BEC
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020BF0, 0x020C06);                                    // 20BF0
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPictureB + kFillDelay, 1);      // 20BF2
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020BF6, 0x020C04);                                    // 20BF6
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFillSource);                                    // 20BF8
    RC_JSR_L(0x020C04, rc_palette_fill);                                                // 20BFE
    RC_RTS();                                                                           // 20C04
    RC_LABEL(0x020C06);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPictureB + kDelay));             // 20C06
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x020C0A, 0x020C24);                                    // 20C0A
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPictureB + kDelay, 1);          // 20C0C
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020C10, 0x020C24);                                    // 20C10
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[4] + kPictureA, 0x02);                 // 20C12
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFadeSource);                                    // 20C18
    RC_JSR_L(0x020C24, rc_fade_start_04);                                               // 20C1E
    RC_RTS();                                                                           // 20C24
    RC_LABEL(0x020C26);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_formation_count));                        // 20C26
    RC_BCC_FWD(vxm_cond(CC_MI), 0x020C2C, 0x020C98);                                    // 20C2C
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPictureB + kPictureTime, 1);    // 20C2E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020C32, 0x020C66);                                    // 20C32
    RC_BCC_FWD(vxm_cond(CC_CC), 0x020C34, 0x020C98);                                    // 20C34
    // The picture time is over: both pictures go, the pieces scatter.
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[4] + kPictureB, 0xFD);                // 20C36
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[4] + kPictureA, 0xFD);                // 20C3C
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_formation_count, kPieceCount);   // 20C42
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFadeSource);                                    // 20C4A
    RC_JSR_L(0x020C56, rc_fade_start_14);                                               // 20C50
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1);              // 20C56
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kScatterSound);                     // 20C5C
    RC_JMP_TAIL(rc_sound_script_start);                                                 // 20C60
    // The last picture frame: the second fill and the stage's gauge.
    RC_LABEL(0x020C66);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFillSource);                                    // 20C66
    RC_JSR_L(0x020C72, rc_palette_fill);                                                // 20C6C
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags2, 0x01);                      // 20C72
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_stage));                      // 20C7A
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);                                             // 20C80
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kStageGauges);                                   // 20C82
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 4));                                             // 20C88
    move_l_m(w_gauge_value, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 4));                                             // 20C90
    move_l_m(w_gauge_unit, RL(CPU.a[0] + 4 + rc_sx_w(CPU.d[0])));
    // B's animation: four codes, two frames each.
    RC_LABEL(0x020C98);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kPictureB + kAnimFrame, 1);      // 20C98
    RC_BCC_RTS(vxm_cond(CC_CC), 0x020C9C, 0x020CB8);                                    // 20C9C
    part_w(kPictureB + kAnimFrame, 1);                                                  // 20C9E
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[4] + kPictureB + PartRecord::code, kLookStep);   // 20CA4
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kPictureB + PartRecord::code), kLookEnd); // 20CAA
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020CB0, 0x020CB8);                                    // 20CB0
    part_w(kPictureB + PartRecord::code, kSecondLook);                                  // 20CB2
    RC_RTS();                                                                           // 20CB8
}
