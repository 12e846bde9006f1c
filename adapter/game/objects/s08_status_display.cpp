// The tile side of the status display on layer 2: each player's column of six places
// (filled, open or closed) between a top cap and an end cap, single filled places, the
// empty column, the full picture that replaces the six places, the clearing of the
// counter areas, and the attract screen's picture with its pattern on layer 0.
//
// Player 1's column runs down from 0x704004 (rows 0-14), player 2's up from 0x705D04
// (rows 15-29), both in cells 0 and 1. Every block goes through the system library's
// counting block fill, which keeps every register.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t HUD_ATTR = 0xC7000000;   // tile long of the player columns, code 0
constexpr uint32_t FILLED_CODE = 0x2FEE, OPEN_CODE = 0x2FF2, CLOSED_CODE = 0x2FF6;
constexpr uint32_t P1_TOP_CAP = 0x704004, P1_PLACE0 = 0x704104, P1_END_CAP = 0x704D04;
constexpr uint32_t P2_END_CAP = 0x704F04, P2_PLACE5 = 0x705104, P2_PLACE0 = 0x705B04, P2_TOP_CAP = 0x705D04;
constexpr uint32_t P1_TOP_CODE = 0x2FEA, P1_END_CODE = 0x3170, P2_TOP_CODE = 0x2FEC, P2_END_CODE = 0x3174;
constexpr uint32_t PLACE_STEP = 512;         // two rows of the text layer
constexpr uint32_t P1_COUNTERS = 0x704094, P2_COUNTERS = 0x705394;
constexpr uint32_t PLACES = 6;

// The filled and open counts of a column as drawn: the open count (+37) at most six, the
// filled count (+36) at most the open count. Past those limits the game's loops would
// run for tens of thousands of places and rewrite the whole text layer.
inline uint32_t column_open(uint32_t record) {
    const uint32_t open = RB(record + 37);
    return open > PLACES ? PLACES : open;
}
inline uint32_t column_filled(uint32_t record) {
    const uint32_t filled = RB(record + 36), open = column_open(record);
    return filled > open ? open : filled;
}

// MOVE.B d(A6),Dn into a register whose upper 24 bits are zero, with the count as drawn.
inline void read_count(int dn, uint32_t count) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(dn, count);
}

// The player's constants of a column: A0 = top cap, D0 = its tile long, D1.w = end-cap
// code, D4.w = the step from the top cap to place 0, D5.w = the step between places.
//   LEA (top).L,A0 ; MOVE.L #tile,D0 ; MOVE.W #end,D1 ; MOVE.W #first,D4 ; MOVE.W #step,D5
inline void column_constants(bool p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p2 ? P2_TOP_CAP : P1_TOP_CAP);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, HUD_ATTR | (p2 ? P2_TOP_CODE : P1_TOP_CODE));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, p2 ? P2_END_CODE : P1_END_CODE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, p2 ? (uint32_t)-(int32_t)PLACE_STEP : 256);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, p2 ? (uint32_t)-(int32_t)PLACE_STEP : PLACE_STEP);
}

// MOVEM.L D0-D7/A0-A1,-(A7)
constexpr uint32_t COLUMN_SAVED = 0x03FF;

// The part of the counter-area clear both players share; the caller's A0 is the area.
//   BTST #0,(w_event_flags2).L ; BNE.S done ; MOVEQ #4,D2 ; MOVEQ #10,D3 ;
//   JMP rc_tile_block_clear_256 ; done: RTS
#define AREA_CLEAR_TAIL()                                                             \
    do {                                                                              \
        RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 0);  \
        if (RC_BCC_FOLDED(vxm_cond(CC_NE))) RC_RTS();                                 \
        RC_CYC(VXM_T_MOVEQ); moveq(2, 4);                                             \
        RC_CYC(VXM_T_MOVEQ); moveq(3, 10);                                            \
        RC_JMP_TAIL(rc_tile_block_clear_256);                                         \
    } while (0)

// The shared tail of the two cell routines: D6.w := 512 x D6 (negated by player 2's entry
// first), A0 at the place, a filled place drawn; A0 comes back from the stack.
//   MOVEQ #9,D1 ; LSL.W D1,D6 ; ADDA.W D6,A0 ; MOVE.L #$C7002FEE,D0 ; MOVEQ #1,D2 ;
//   MOVEQ #1,D3 ; BSR.W rc_tile_block_seq_256w ; MOVEA.L (A7)+,A0 ; RTS
inline void cell_place() {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 9);
    RC_CYC(vxm_t_shift(2, 9)); lsl_w(6, 9);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, HUD_ATTR | FILLED_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
}

// The gauge's tile long: D0 := 0xC700 and the table word at (+36 - 3) of the player's
// record, the count read as a byte and the subtraction a 16-bit one, so any count reads
// some word of the program ROM around the table.
//   MOVEQ #0,D0 ; MOVE.B (count).L,D0 ; SUBQ.W #3,D0 ; ADD.W D0,D0 ;
//   MOVE.W HUD_GAUGE_CODES(PC,D0.W),D0 ; ORI.L #$C7000000,D0 ; LEA (place).L,A0 ;
//   MOVEQ #1,D2 ; MOVEQ #11,D3
inline void gauge_setup(uint32_t count, uint32_t place) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(0, RB(count));
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));
    move_w(0, RW(HUD_GAUGE_CODES + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addi(EA_DN, 4)); ori_l(0, HUD_ATTR);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, place);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 11);
}

// The column body from the player choice on, to its RTS: the top cap, (+36) filled,
// (+37 - +36) open and (6 - +37) closed places, the end cap. A6 = the PlayerRecord,
// the column constants loaded and D0-D7/A0-A1 on the stack.
//   MOVEQ #1,D2 ; MOVEQ #0,D3 ; BSR.W seq ; ADDA.W D4,A0 ; MOVEQ #1,D3 ;
//   MOVE.W #$2FEE,D0 ; MOVEQ #0,D6 ; MOVE.B 36(A6),D6 ; MOVE.W D6,D7 ; BRA.S t1 ;
//   l1: BSR.W seq ; ADDA.W D5,A0 ; t1: DBRA D7,l1 ;
//   MOVE.W #$2FF2,D0 ; MOVEQ #0,D7 ; MOVE.B 37(A6),D7 ; SUB.W D6,D7 ; BRA.S t2 ;
//   l2: BSR.W seq ; ADDA.W D5,A0 ; t2: DBRA D7,l2 ;
//   MOVE.W #$2FF6,D0 ; MOVE.B 37(A6),D6 ; MOVEQ #6,D7 ; SUB.W D6,D7 ; BRA.S t3 ;
//   l3: BSR.W seq ; ADDA.W D5,A0 ; t3: DBRA D7,l3 ;
//   MOVE.W D1,D0 ; BSR.W seq ; MOVEM.L (A7)+,D0-D7/A0-A1 ; RTS
void column_body(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_BSR(0x059308, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[4]);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, FILLED_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    read_count(6, column_filled(CPU.a[6]));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[6]);
    RC_BRA_FWD(0x059318, 0x059320);
    RC_LABEL(0x05931A);
    RC_BSR(0x05931E, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[5]);
    RC_LABEL(0x059320);
    RC_DBRA(7, 0x059320, 0x05931A);

    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, OPEN_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    read_count(7, column_open(CPU.a[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(7, CPU.d[6]);
    RC_BRA_FWD(0x059330, 0x059338);
    RC_LABEL(0x059332);
    RC_BSR(0x059336, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[5]);
    RC_LABEL(0x059338);
    RC_DBRA(7, 0x059338, 0x059332);

    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, CLOSED_CODE);
    read_count(6, column_open(CPU.a[6]));
    RC_CYC(VXM_T_MOVEQ); moveq(7, (int32_t)PLACES);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(7, CPU.d[6]);
    RC_BRA_FWD(0x059348, 0x059350);
    RC_LABEL(0x05934A);
    RC_BSR(0x05934E, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[5]);
    RC_LABEL(0x059350);
    RC_DBRA(7, 0x059350, 0x05934A);

    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_BSR(0x05935A, rc_tile_block_seq_256w);
    RC_MOVEM_POP_L(COLUMN_SAVED);
    vxm_rts_op();
}

}  // namespace

// Player 1's column for the record at A6, A5 not read; every register kept.
RC_ROUTINE(0x059294, rc_hud_icons_draw_p1) {
    RC_MOVEM_PUSH_L(COLUMN_SAVED);
    column_constants(false);
    RC_BRA_FOLDED();                                             // BRA.W 0x059300
    RC_TAIL_CALL(column_body);
}

// Player 2's column for the record at A6; every register kept.
RC_ROUTINE(0x0592AC, rc_hud_icons_draw_p2) {
    RC_MOVEM_PUSH_L(COLUMN_SAVED);
    column_constants(true);
    RC_BRA_FOLDED();                                             // BRA.W 0x059300
    RC_TAIL_CALL(column_body);
}

// The running task's player's column: byte +7 of A5's record 0 is player 1, else player
// 2; A6 = that player's PlayerRecord. Every register kept.
//   MOVEM.L D0-D7/A0-A1,-(A7) ; TST.B 7(A5) ; BNE.S p2 ; (player 1) ; BRA.S body ;
//   p2: (player 2) ; body: ...
RC_ROUTINE(0x0592C4, rc_hud_icons_draw) {
    RC_MOVEM_PUSH_L(COLUMN_SAVED);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 7));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0592CC, 0x0592E8);
    column_constants(false);
    RC_BRA_FWD(0x0592E6, 0x059300);
    RC_LABEL(0x0592E8);
    column_constants(true);
    RC_LABEL(0x059300);
    RC_TAIL_CALL(column_body);
}

// A filled place of player 1's column: D6.w = place 0-5, drawn at 0x704104 + 512 x D6.
// Leaves D0 = 0xC7002FEE, D1 = 9, D2 = D3 = 1, D6.w = 512 x place; A0 and A1 kept.
//   MOVE.L A0,-(A7) ; LEA ($704104).L,A0 ; BRA.S 0x0593A2
RC_ROUTINE(0x059386, rc_hud_cell_p1) {
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P1_PLACE0);
    RC_BRA_FOLDED();
    cell_place();
    RC_BSR(0x0593B6, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_RTS();
}

// The same for player 2, at 0x705B04 - 512 x D6; D6.w = -512 x place.
//   MOVE.L A0,-(A7) ; LEA ($705B04).L,A0 ; NEG.W D6 ; (the shared tail)
RC_ROUTINE(0x059398, rc_hud_cell_p2) {
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P2_PLACE0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(6);
    cell_place();
    RC_BSR(0x0593B6, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_RTS();
}

// Player 1's empty column: the top cap, six closed places, the end cap, from the top
// down. Every register kept.
//   MOVEM.L D0-D3/A0,-(A7) ; LEA ($704004).L,A0 ; MOVE.L #$C7002FEA,D0 ; MOVEQ #1,D2 ;
//   MOVEQ #0,D3 ; BSR.W seq ; LEA ($704104).L,A0 ; MOVE.W #$2FF6,D0 ; MOVEQ #1,D3 ;
//   MOVEQ #5,D1 ; loop: BSR.W seq ; ADDA.W #512,A0 ; DBRA D1,loop ; MOVE.W #$3170,D0 ;
//   BSR.W seq ; MOVEM.L (A7)+,D0-D3/A0 ; RTS
RC_ROUTINE(0x0593C0, rc_hud_frame_p1) {
    RC_MOVEM_PUSH_L(0x010F);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P1_TOP_CAP);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, HUD_ATTR | P1_TOP_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_BSR(0x0593D8, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P1_PLACE0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, CLOSED_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)PLACES - 1);
    RC_LABEL(0x0593E6);
    RC_BSR(0x0593EA, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_IMM, 2)); adda_w(0, PLACE_STEP);
    RC_DBRA(1, 0x0593EE, 0x0593E6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, P1_END_CODE);
    RC_BSR(0x0593FA, rc_tile_block_seq_256w);
    RC_MOVEM_POP_L(0x010F);
    RC_RTS();
}

// Player 2's empty column, drawn from low to high addresses: the end cap, six closed
// places, the top cap. Every register kept.
//   MOVEM.L D0-D3/A0,-(A7) ; LEA ($704F04).L,A0 ; MOVE.L #$C7003174,D0 ; MOVEQ #1,D2 ;
//   MOVEQ #1,D3 ; BSR.W seq ; ADDA.W #512,A0 ; MOVE.W #$2FF6,D0 ; MOVEQ #5,D1 ;
//   loop: BSR.W seq ; ADDA.W #512,A0 ; DBRA D1,loop ; MOVE.W #$2FEC,D0 ; MOVEQ #0,D3 ;
//   BSR.W seq ; MOVEM.L (A7)+,D0-D3/A0 ; RTS
RC_ROUTINE(0x059404, rc_hud_frame_p2) {
    RC_MOVEM_PUSH_L(0x010F);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P2_END_CAP);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, HUD_ATTR | P2_END_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_BSR(0x05941C, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_IMM, 2)); adda_w(0, PLACE_STEP);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, CLOSED_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(1, (int32_t)PLACES - 1);
    RC_LABEL(0x059426);
    RC_BSR(0x05942A, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_adda(EA_IMM, 2)); adda_w(0, PLACE_STEP);
    RC_DBRA(1, 0x05942E, 0x059426);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, P2_TOP_CODE);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_BSR(0x05943C, rc_tile_block_seq_256w);
    RC_MOVEM_POP_L(0x010F);
    RC_RTS();
}

// Player 1's full picture over the six places, by the filled count of w_player1. Leaves
// D0 = the tile long, D2 = 1, D3 = 11, A0 = 0x704104 (the block fill keeps them).
RC_ROUTINE(0x059448, rc_hud_gauge_p1) {
    gauge_setup(w_player1 + 36, P1_PLACE0);
    RC_BRA_TAIL(rc_tile_block_seq_256w);                         // BRA.W
}

// Player 2's, at 0x705104.
RC_ROUTINE(0x05946C, rc_hud_gauge_p2) {
    gauge_setup(w_player2 + 36, P2_PLACE5);
    RC_BRA_TAIL(rc_tile_block_seq_256w);
}

// The attract screen's picture: nine blocks on layer 2 whose codes run on from 0x200 to
// 0x387, then a pattern of 2-by-2 blocks over the first 32 rows and cells of layer 0.
// Changes A0, D0 and D2-D5.
//   per block: LEA (at).L,A0 ; MOVE.W #code,D0 (the first MOVE.L #$CD000200,D0) ;
//   MOVEQ #columns-1,D2 ; MOVEQ #cells-1,D3 ; BSR.W rc_tile_block_seq_256w ;
//   MOVE.L #$0D000000,D0 ; LEA ($500004).L,A0 ; MOVEQ #1,D2 ; MOVEQ #1,D3 ; MOVEQ #15,D5 ;
//   group: MOVEQ #15,D4 ; block: BSR.W rc_tile_block_seq_128w ; LEA 256(A0),A0 ;
//   DBRA D4,block ; MOVE.L A0,D4 ; ANDI.W #$7F,D4 ; ADDQ.W #8,D4 ; LEA ($500000).L,A0 ;
//   ADDA.W D4,A0 ; DBRA D5,group ; RTS
RC_ROUTINE(0x059498, rc_hud_panels_draw) {
    struct Block {
        uint32_t at, columns, cells, code;
    };
    static constexpr Block blocks[9] = {
        {0x704688, 8, 8, 0x200},  {0x704E88, 8, 10, 0x240}, {0x704668, 8, 8, 0x290},
        {0x704E68, 8, 10, 0x2D0}, {0x704034, 2, 10, 0x320}, {0x704A34, 2, 10, 0x334},
        {0x705434, 2, 10, 0x348}, {0x70442C, 2, 12, 0x35C}, {0x70502C, 2, 10, 0x374},
    };
    uint32_t ret;
    ret = 0x0594AC;
    for (const Block& b : blocks) {
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, b.at);
        if (b.code == 0x200) {
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xCD000000 | b.code);
        } else {
            RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, b.code);
        }
        RC_CYC(VXM_T_MOVEQ); moveq(2, (int32_t)b.columns - 1);
        RC_CYC(VXM_T_MOVEQ); moveq(3, (int32_t)b.cells - 1);
        RC_BSR(ret, rc_tile_block_seq_256w);
        ret += 18;
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0D000000);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, 0x500004);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 15);
    RC_LABEL(0x05954E);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 15);
    RC_LABEL(0x059550);
    RC_BSR(0x059554, rc_tile_block_seq_128w);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 256;
    RC_DBRA(4, 0x059558, 0x059550);
    // The next group two cells along the first row.
    RC_CYC(vxm_t_move(EA_AN, EA_DN, 4)); move_l(4, CPU.a[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x7F);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(4, 8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LAYER0_MAP);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(0, CPU.d[4]);
    RC_DBRA(5, 0x05956C, 0x05954E);
    RC_RTS();
}

// Player 1's counter area (5 columns of 11 cells from 0x704094) cleared, unless bit 0 of
// w_event_flags2 is set. A0 changed; when cleared also D0 (0), D1, D2 (4), D3 (10), D5.
//   LEA ($704094).L,A0 ; BRA.S 0x0595A2
RC_ROUTINE(0x059594, rc_hud_area_clear_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P1_COUNTERS);
    RC_BRA_FOLDED();
    AREA_CLEAR_TAIL();
}

// Player 2's, from 0x705394; it runs straight into the shared code.
RC_ROUTINE(0x05959C, rc_hud_area_clear_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, P2_COUNTERS);
    AREA_CLEAR_TAIL();
}
