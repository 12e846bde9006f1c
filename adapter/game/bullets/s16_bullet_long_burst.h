// The long bullet (type 9) of both sets: a 5 x 1 body cycling four codes, and for its
// first eleven updates a lead-in sprite from a table of 8-byte picture records drawn
// over it. One body serves both sets; they differ only in the places below.
#pragma once
#include <cstdint>

#include "s15_bullet_walk.h"
#include "vxm_rc.h"

struct BulletLongPlaces {
    uint32_t table;        // the lead-in picture records (code, size, off_x, off_y)
    uint32_t sprite_ret;   // return of the rc_sprite_add_obj JSR
    uint32_t dbra;         // the next-record DBRA, the routine's check point
};
inline constexpr BulletLongPlaces BULLET_LONG_AT_B = {0x055782, 0x055736, 0x05577C};
// Set A's table is its own; the return and the DBRA lie where set B's lie from the entry.
inline constexpr BulletLongPlaces BULLET_LONG_AT_A = {0x051832, 0x0517E4, 0x05182A};
static_assert(BULLET_LONG_AT_B.sprite_ret - 0x055710 == BULLET_LONG_AT_A.sprite_ret - 0x0517BE);
static_assert(BULLET_LONG_AT_B.dbra - 0x055710 == BULLET_LONG_AT_A.dbra - 0x0517BE);

void vxm_bullet_long(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletLongPlaces& p);

// A picture record copied into the record: code := +0, size := +2, off_x:off_y := the
// long at +4, from A0 (or A1) with two postincrement word reads and one long read.
void vxm_bullet_picture_step(uint32_t& areg, uint32_t rec);

// CHOSEN, set A's bursting bullet (type 13, rc_bullet_update_t13_a): no figures of its
// own are given, so its instructions are the plainest for its steps, laid out from its
// entry so that it ends, as set B's does, with the final DBRA at 0x051A90 and the
// freeing BRA.W at 0x051A9A just before its picture records:
//   MOVEM.L D0-D7/A0-A6,-(A7) ; state 0: BTST #0,17(A6) ; BEQ.S state 1 ; ride ;
//   MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S state 1 ; load ; CMPI.W #112,18(A6) ;
//   BNE.S state 1 ; MOVE.B #2,17(A6) ; MOVE.W #9,20(A6) ; MOVE.B #8,26(A6) ;
//   state 1: BTST #1,17(A6) ; BEQ.S state 3 ; CMPI.W #9,20(A6) ; BLT.S free ; ride ;
//   BRA.S even ; free: CMPI.B #4,26(A6) ; BEQ.S move ; SUBQ.B #1,26(A6) ;
//   move: JSR rc_obj_move ; even: MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S state 3 ;
//   load ; CMPI.W #144,18(A6) ; BNE.S state 3 ; TST.W 20(A6) ; BEQ.S burst stage ;
//   MOVE.W #112,18(A6) ; SUBQ.W #1,20(A6) ; BRA.S state 3 ; MOVE.B #8,17(A6) ;
//   state 3: BTST #3,17(A6) ; BEQ.W exit ; CMPI.W #208,18(A6) ; BEQ.W free end ;
//   BTST #2,17(A6) ; BNE.S last load ; BSET #4,17(A6) ; BEQ.S burst ; BSET #5,17(A6) ;
//   BEQ.S last load ; BSET #2,17(A6) ; burst: MOVE.L #$FFEB000B,D5 ; MOVE.L 6(A6),D2 ;
//   SUBI.L #$01000000,D2 ; MOVEQ #0,D3 ; MOVEQ #31,D7 ; CMPI.W #5,(w_stage).L ; BNE.S loop ;
//   MOVEQ #10,D7 ; ADDI.L #$00060000,D5 ; loop: JSR rc_random_tab128 ; MOVE.B D0,D1 ;
//   MOVE.L D5,D0 ; JSR rc_bullet_fire ; SWAP D5 ; ADDQ.W #1,D5 ; SWAP D5 ; MOVE.W D7,D5 ;
//   ANDI.W #1,D5 ; ADDI.W #11,D5 ; DBF D7,loop ; last load: load ;
//   exit: MOVEM.L (A7)+,D0-D7/A0-A6 ; LEA 64(A6),A6 ; DBRA D7,loop top ; RTS ;
//   free end: MOVEM.L (A7)+,D0-D7/A0-A6 ; BRA.W free step
// where ride is MOVEA.L 32(A6),A1 ; MOVE.L 6(A1),D0 ; ADD.L 36(A6),D0 ; MOVE.L D0,6(A6)
// (66 cycles) and load is LEA frames(PC),A0 ; ADDA.W 18(A6),A0 ; MOVE.W (A0)+,4(A6) ;
// MOVE.W (A0)+,10(A6) ; MOVE.L (A0),12(A6) ; ADDQ.W #8,18(A6) (96 cycles).
struct BulletBurstPlacesA {
    uint32_t move_ret, random_ret, fire_ret, volley_dbf, final_dbra, free_branch;
};
inline constexpr BulletBurstPlacesA BULLET_BURST_AT_A = {0x0519B2, 0x051A52, 0x051A5C,
                                                          0x051A6C, 0x051A90, 0x051A9A};
