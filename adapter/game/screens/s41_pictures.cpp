// The end-of-loop sequence's text-layer picture: a block of consecutive tiles, column by
// column from the right, and beside it a band of one 2 x 2 tile group repeated over rows
// 0 to 29. The band is drawn last, so where the two meet the band wins.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBandTile = 0x8600316C;   // attribute 0x8600, tiles 0x316C-0x316F
constexpr uint32_t kGroupRowStep = 0x200;    // two cell rows

struct Picture {
    uint32_t first_cell, tile;
    int columns;
    uint32_t band_cell;
    int groups;
};

// The two routines are one instruction sequence 64 bytes apart that differs only in its
// immediates: one translation, named by the first copy's addresses.
//   LEA cell,A0 ; MOVE.L #tile,D0 ; MOVEQ #columns-1,D2 ; MOVEQ #29,D3 ;
//   JSR rc_tile_block_seq_256w ; LEA band,A0 ; MOVE.L #$8600316C,D0 ; MOVEQ #1,D2 ;
//   MOVEQ #1,D3 ; MOVEQ #14,D7 ; row: MOVEQ #groups-1,D6 ;
//   group: JSR rc_tile_block_seq_256w ; SUBQ.L #8,A0 ; DBRA D6,group ;
//   LEA 8*groups+$200(A0),A0 ; DBRA D7,row ; RTS
void picture(RC_TAIL_SCOPE, const Picture& p, uint32_t shift) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p.first_cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, p.tile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, p.columns - 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 29);
    RC_JSR_L(0x0410DA + shift, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, p.band_cell);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBandTile);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 14);
    RC_LABEL(0x0410EC);
    RC_CYC(VXM_T_MOVEQ); moveq(6, p.groups - 1);
    RC_LABEL(0x0410EE);
    RC_JSR_L(0x0410F4 + shift, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_addq(EA_AN, 4)); subq_a(0, 8);
    RC_DBRA_TWIN(6, 0x0410F6, 0x0410EE, shift);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 8 * (uint32_t)p.groups + kGroupRowStep);
    RC_DBRA_TWIN(7, 0x0410FE, 0x0410EC, shift);
    RC_RTS();
}

// Kinds 0 and 1: 30 columns of tiles from 0x2008 (columns 39 down to 10), the band of 5
// groups over columns 10 down to 1.
const Picture kPictureShort = {0x70409C, 0x91002008, 30, 0x704028, 5};
// Kind 3: 22 columns of tiles from 0x2CEC (columns 36 down to 15), the band of 8 groups
// over columns 14 down to 0, its last group wrapping to column 63.
const Picture kPictureLong = {0x704090, 0x90002CEC, 22, 0x704038, 8};

}  // namespace

RC_ROUTINE(0x0410C4, rc_loop_end_picture_kinds01) { RC_TAIL_CALL(picture, kPictureShort, 0); }
RC_ROUTINE(0x041104, rc_loop_end_picture_kind3) { RC_TAIL_CALL(picture, kPictureLong, 0x041104 - 0x0410C4); }
