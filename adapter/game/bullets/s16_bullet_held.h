// The held shots of both sets (types 24-27): bullets that sit on their parent through a
// charge run of codes, then take back the velocity their initialiser put aside and fly.
// Entered by the processor's jump step (s15_bullet_walk.h) like every jump-step type;
// each ends in the walk's next-record step with a DBRA of its own.
#pragma once
#include <cstdint>

#include "s15_bullet_walk.h"
#include "vxm_rc.h"

// The follow step of every held stage: with a parent, the record's x/y long := the
// parent's x/y long + `parent_offset` as one 32-bit sum (a carry out of y passes into x,
// unlike the allocators' word-by-word placement); without one, nothing moves.
//   MOVE.L 32(A6),D0 ; BEQ.S done ; MOVEA.L D0,A0 ; MOVE.L 6(A0),D0 ; ADD.L 36(A6),D0 ;
//   MOVE.L D0,6(A6) ; done:
// 78 cycles with a parent, 26 without.
void vxm_bullet_follow();

// MOVEQ #3,D0 ; BCHG D0,(A6) ; BNE: true when the parity bit was 1 (a skipping update).
bool vxm_bullet_parity_skips();
// BTST D0,59(A6) ; BNE (D0 = 3): true while `hold_flags` bit 3 holds the bullet.
bool vxm_bullet_hold_bit3();
// `addressing` is how the routine reaches the word: EA_IND through A6 or A0 (moved onto
// it), EA_D16 as d(A6).
// ADDQ.W #n,<ea>.
void vxm_bullet_word_addq(uint32_t address, uint32_t n, VxmEa addressing);
// CMPI.W #value,<ea> ; BNE.S: true when equal (the branch not taken).
bool vxm_bullet_word_equal(uint32_t address, uint32_t value, VxmEa addressing);
// MOVE.W #value,<ea>.
void vxm_bullet_word_put(uint32_t address, uint32_t value, VxmEa addressing);
// MOVE.L 46(A6),42(A6) (or its form with A6 at `code`): the velocity put aside comes back.
void vxm_bullet_restore_velocity(uint32_t record);
// ADDQ.L #4,A6 or LEA d(A6),A6.
void vxm_bullet_a6_addq(uint32_t n);
void vxm_bullet_a6_lea(uint32_t d);

// Type 24 of both sets, and the two check points of its paths (free flight; skipping
// and held).
struct BulletHeldShot {
    uint32_t flight_dbra, held_dbra;
};
void vxm_bullet_held_shot(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletHeldShot& p);

// Type 26 of both sets: set B gates with BTST #0 of the count's low byte and reaches
// `code` through A0 := A6 + 4; set A gates with MOVEQ #1,D0 ; AND.W (w_frame_count).L,D0
// and addresses `code` as 4(A6).
struct BulletGrowingShot {
    uint32_t dbra;
    bool set_a_forms;
};
void vxm_bullet_growing_shot(RC_TAIL_SCOPE, const BulletWalkSet& set, const BulletGrowingShot& p);
