// The break-up objects: six or seven pieces of a destroyed object placed around the
// position in the task's block (+16), two fragments at each piece and its explosion
// started, the explosion countdowns and offsets from the tables behind the code; and
// the per-frame routine that runs the pieces' explosions until none shows a colour.
//
// The tables are indexed by k = n-1 down to 0 while the pieces go from the first part
// on, so the first piece takes the last entry. The alternative six-piece init only has
// its own status values and jumps back into the first one's piece loop.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"

namespace {

constexpr uint32_t kCountdown = 16, kScratch = 18, kDrift = 26;   // PartRecord words
constexpr uint32_t kTag = 15;                                     // TaskRecord byte: the starter's D3 low byte
constexpr uint32_t kPosition = 16;                                // TaskRecord long: the base position
constexpr uint32_t kStatusAdd = 20;                               // TaskRecord word: one piece's status addend
constexpr uint32_t kFragments = 0x00010000;                       // two fragments of the table's type

// Six pieces.
constexpr uint32_t kSixStatus = 0x016478, kSixAltStatus = 0x01657C;
constexpr uint32_t kSixCountdowns = 0x0164F2, kSixFragments = 0x0164FE, kSixOffsets = 0x016504;
// Seven pieces.
constexpr uint32_t kSevenAttr = 0x016582, kSevenStatus = 0x01658A, kSevenDrift = 0x01660E;
constexpr uint32_t kSevenCountdowns = 0x01661C, kSevenFragments = 0x01662A, kSevenOffsets = 0x016632;

// The six-piece status words: `first` in every piece's status and attribute, the byte
// addend of the piece's entry on the status word. Both six-piece inits have this loop,
// the DBRA at `Dbra` closing it to `Head`.
//   MOVEQ #0,D0 ; MOVEQ #5,D7 ; MOVEA.L A6,A0 ;
//   next: MOVE.L #first,(A0) ; MOVE.B table(PC,D7.W),D0 ; ADD.W D0,(A0) ; LEA 32(A0),A0 ;
//   DBRA D7,next
template <uint32_t Dbra, uint32_t Head>
void six_status_words(uint32_t first, uint32_t table) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);
    do {
        RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], first);
        RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1)); move_b(0, RB(table + (int16_t)CPU.d[7]));
        RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[0], CPU.d[0]);
        RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + PartRecord::size);
    } while (RC_DBRA_LOOPS(7, Dbra, Head));
}

// Step 2 of both six-piece inits: the first piece not flipped, the block's addend on
// the third piece's status word.
//   ANDI.W #$FFDF,(A6) ; MOVE.W 20(A5),D0 ; ADD.W D0,64(A6)
void six_first_and_third() {
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0xFFDF);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStatusAdd));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 2 * PartRecord::size, CPU.d[0]);
}

// The six pieces from the first part on, standing, each at its offset from the block's
// position (one long addition, so a carry out of y reaches x), with two fragments and
// its explosion. The code from 0x0164A6 to the RTS; it has no entry of its own.
//   MOVE.L 16(A5),D5 ; MOVE.B 15(A5),D6 ; MOVEQ #5,D7 ;
//   piece: CLR.W 18(A6) ; CLR.W 26(A6) ; MOVE.B D6,30(A6) ; MOVE.W D7,D1 ; ADD.W D1,D1 ;
//   MOVE.W $0164F2(PC,D1.W),16(A6) ; ADD.W D1,D1 ; MOVE.L $016504(PC,D1.W),D2 ;
//   ADD.L D5,D2 ; MOVE.L D2,6(A6) ; MOVE.L #$00010000,D0 ; MOVE.B $0164FE(PC,D7.W),D0 ;
//   JSR (rc_fragment_spawn).L ; JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ;
//   DBRA D7,piece ; RTS
void six_pieces(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[5] + kPosition));                     // 164A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[5] + kTag));                          // 164AA
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                              // 164AE
    RC_LABEL(0x0164B0);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScratch);                                    // 164B0
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDrift);                                      // 164B4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::tag, CPU.d[6]);          // 164B8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                                      // 164BC
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                         // 164BE
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                                       // 164C0
    move_w_m(CPU.a[6] + kCountdown, RW(kSixCountdowns + (int16_t)CPU.d[1]));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                         // 164C6
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(2, RL(kSixOffsets + (int16_t)CPU.d[1]));        // 164C8
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[5]);                                         // 164CC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[2]);            // 164CE
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                                   // 164D2
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1)); move_b(0, RB(kSixFragments + (int16_t)CPU.d[7]));      // 164D8
    RC_JSR_L(0x0164E2, rc_fragment_spawn);                                                         // 164DC
    RC_JSR_L(0x0164E8, rc_obj_explode_begin_keep);                                                 // 164E2
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                                // 164E8
    RC_DBRA(7, 0x0164EC, 0x0164B0);                                                                // 164EC
    RC_RTS();                                                                                      // 164F0
}

}  // namespace

// Six standing pieces, status 0x8070 plus the table's addend and attribute 0x0020 (its
// colour byte 0: only an explosion script shows a piece).
RC_ROUTINE(0x016480, rc_breakup6_init) {
    if (vxm_part_cells_short(5)) RC_TAIL(0, rc_obj_task_end);
    six_status_words<0x016496, 0x016486>(0x80700020, kSixStatus);                                 // 16480-16499
    six_first_and_third();                                                                         // 1649A-164A5
    RC_TAIL_CALL(six_pieces);                                                                      // 164A6
}

// As rc_breakup6_init with status 0x8030 plus the second table's addends and attribute
// 0x0030; then the first init's piece loop.
//   ... ; BRA.W $0164A6
RC_ROUTINE(0x016550, rc_breakup6_alt_init) {
    if (vxm_part_cells_short(5)) RC_TAIL(0, rc_obj_task_end);
    six_status_words<0x016566, 0x016556>(0x80300030, kSixAltStatus);                              // 16550-16569
    six_first_and_third();                                                                         // 1656A-16575
    RC_BRA_BODY(0x016576, 0x0164A6, six_pieces);                                                   // 016576 BRA.W
}

// Seven pieces, status 0x80F0 plus the second table's addend, attribute 0x0030 plus the
// first table's (a byte addition), drifting by the speed and direction of the third
// table while they explode; the block's addend goes to the fifth piece.
//   MOVEQ #6,D7 ; MOVEA.L A6,A0 ; MOVEQ #0,D1 ;
//   word: MOVE.L #$80F00030,D0 ; ADD.B $016582(PC,D7.W),D0 ; MOVE.L D0,(A0) ;
//   MOVE.B $01658A(PC,D7.W),D1 ; ADD.W D1,(A0) ; LEA 32(A0),A0 ; DBRA D7,word ;
//   ANDI.W #$FFDF,(A6) ; MOVE.W 20(A5),D0 ; ADD.W D0,128(A6) ;
//   MOVE.L 16(A5),D5 ; MOVE.B 15(A5),D6 ; MOVEQ #6,D7 ;
//   piece: CLR.W 18(A6) ; MOVE.B D6,30(A6) ; MOVE.W D7,D1 ; ADD.W D1,D1 ;
//   MOVE.W $01660E(PC,D1.W),26(A6) ; MOVE.W $01661C(PC,D1.W),16(A6) ; ADD.W D1,D1 ;
//   MOVE.L $016632(PC,D1.W),D2 ; ADD.L D5,D2 ; MOVE.L D2,6(A6) ; MOVE.L #$00010000,D0 ;
//   MOVE.B $01662A(PC,D7.W),D0 ; JSR (rc_fragment_spawn).L ;
//   JSR (rc_obj_explode_begin_keep).L ; LEA 32(A6),A6 ; DBRA D7,piece ; RTS
RC_ROUTINE(0x016594, rc_breakup7_init) {
    if (vxm_part_cells_short(6)) RC_TAIL(0, rc_obj_task_end);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                              // 16594
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                                     // 16596
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                              // 16598
    RC_LABEL(0x01659A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x80F00030);                                   // 1659A
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 1)); add_b(0, RB(kSevenAttr + (int16_t)CPU.d[7]));            // 165A0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[0]);                            // 165A4
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1)); move_b(1, RB(kSevenStatus + (int16_t)CPU.d[7]));       // 165A6
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[0], CPU.d[1]);                              // 165AA
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + PartRecord::size);                                // 165AC
    RC_DBRA(7, 0x0165B0, 0x01659A);                                                                // 165B0
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0xFFDF);                                     // 165B4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kStatusAdd));                    // 165B8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 4 * PartRecord::size, CPU.d[0]);       // 165BC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(5, RL(CPU.a[5] + kPosition));                     // 165C0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(6, RB(CPU.a[5] + kTag));                          // 165C4
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                              // 165C8
    RC_LABEL(0x0165CA);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScratch);                                    // 165CA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::tag, CPU.d[6]);          // 165CE
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                                      // 165D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                         // 165D4
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                                       // 165D6
    move_w_m(CPU.a[6] + kDrift, RW(kSevenDrift + (int16_t)CPU.d[1]));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                                       // 165DC
    move_w_m(CPU.a[6] + kCountdown, RW(kSevenCountdowns + (int16_t)CPU.d[1]));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);                                         // 165E2
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4)); move_l(2, RL(kSevenOffsets + (int16_t)CPU.d[1]));      // 165E4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(2, CPU.d[5]);                                         // 165E8
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[2]);            // 165EA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFragments);                                   // 165EE
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1)); move_b(0, RB(kSevenFragments + (int16_t)CPU.d[7]));    // 165F4
    RC_JSR_L(0x0165FE, rc_fragment_spawn);                                                         // 165F8
    RC_JSR_L(0x016604, rc_obj_explode_begin_keep);                                                 // 165FE
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                                // 16604
    RC_DBRA(7, 0x016608, 0x0165CA);                                                                // 16608
    RC_RTS();                                                                                      // 1660C
}

// Each frame: while any piece shows a colour, one explosion step of every piece (which
// draws it); then the task ends. A piece whose script ends without keeping the task
// ends it inside its step; the walk stops there, since A6 then lies past the last part
// and the pieces behind it are gone with the task.
//   MOVEQ #0,D7 ; MOVE.B 4(A5),D7 ; MOVE.W D7,D1 ; MOVEA.L A6,A0 ; MOVEQ #0,D0 ;
//   colour: OR.B 2(A0),D0 ; LEA 32(A0),A0 ; DBRA D1,colour ; BEQ.S end ;
//   step: MOVE.W (A6),D4 ; JSR (rc_obj_explode_step).L ; LEA 32(A6),A6 ; DBRA D7,step ;
//   RTS ; end: JMP (rc_obj_task_end).L
RC_ROUTINE(0x01651C, rc_breakup_update) {
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                                              // 1651C
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[5] + TaskRecord.part_count_m1));      // 1651E
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[7]);                                      // 16522
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                                     // 16524
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                              // 16526
    RC_LABEL(0x016528);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(0, RB(CPU.a[0] + PartRecord::attr));                  // 16528
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + PartRecord::size);                                // 1652C
    RC_DBRA(1, 0x016530, 0x016528);                                                                // 16530
    // LEA and DBRA leave the flags: Z is the last OR's, that of every colour byte.
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016534, 0x016548);                                               // 16534
    RC_LABEL(0x016536);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[6]));                                 // 16536
    RC_JSR_L(0x01653E, rc_obj_explode_step);                                                       // 16538
    if (RW(CPU.a[5] + TaskRecord.status) == 0) RC_RTS();   // ended inside the step; no cycles
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);                                // 1653E
    RC_DBRA(7, 0x016542, 0x016536);                                                                // 16542
    RC_RTS();                                                                                      // 16546
    RC_LABEL(0x016548);
    RC_JMP_TAIL(rc_obj_task_end);                                                                  // 16548
}
