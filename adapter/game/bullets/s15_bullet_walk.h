// The walk over the bullet records that both bullet processors run once a frame, and
// the two steps with which the per-type update routines continue it.
//
// On the 68000 the processor and the update routines of the jump-step types are one
// walk: the processor jumps to a record's update routine, which does its type's work
// and then performs the processor's next-record step itself (A6 += 64, a DBRA of its
// own on D7) and goes on at the processor's loop top, or returns to the processor's
// caller once the count has run out. Here the walk is one native loop: the update
// routine ends in vxm_bullet_next (or vxm_bullet_free_next), which records whether the
// walk goes on, and returns natively to the loop, which carries on at the loop top.
// The 68000's registers, memory, cycles and check points are those of the one walk.
//
// The two sets differ in their record count, their ROM tables, the mover of their
// call step (set A's stands still while the motion freeze is on, set B's does not) and
// their velocity routine; set A's code lies 0x3F5A below set B's, instruction for
// instruction, so its addresses are set B's less that offset.
#pragma once
#include <cstdint>

#include "s15_bullets.h"
#include "vxm_rc.h"

// The places of one set's processor that the walk names: entries, check points (the
// address of the branch), computed jumps (`jump_pc`), return addresses of its calls.
struct BulletWalkAddrs {
    uint32_t entry;            // the processor's entry
    uint32_t free_ret;         // return of the bonus JSR, the free-and-next step (type 13 ends here)
    uint32_t free_dbra;        // DBRA after a free record or a conversion (a forward branch, a check point)
    uint32_t loop_top;         // the status read (entered only by fall-through and branches)
    uint32_t free_branch;      // branch of a free record to the next-record step
    uint32_t cancel_branch;    // branch to the cancel test
    uint32_t jump;             // the jump step's JMP (A0)
    uint32_t off_dbra;         // DBRA after the off-screen removal
    uint32_t hit_branch;       // branch of the hit removal
    uint32_t vel_ret;          // return of the velocity BSR
    uint32_t init_jsr;         // the first run's initialiser JSR
    uint32_t init_ret;
    uint32_t first_dbra;       // DBRA after a first run
    uint32_t call_y_out;       // call step: branch of a y outside the window
    uint32_t call_x_out;       // call step: branch of an x outside the window
    uint32_t mover_ret;        // return of the mover JSR
    uint32_t sprite_ret;       // return of the rc_sprite_add_obj JSR
    uint32_t call_jsr;         // the call step's JSR (A0)
    uint32_t call_ret;
    uint32_t call_dbra;        // DBRA after the call step
    uint32_t call_init_jsr;    // the call step's initialiser JSR
    uint32_t call_init_ret;
    uint32_t call_first_dbra;  // DBRA after a call-step first run
    uint32_t vanish_dbra;      // DBRA after the vanish animation
    uint32_t init_table;       // the initialiser table, entry 0
};

inline constexpr BulletWalkAddrs BULLET_WALK_AT_B = {
    0x0552EA, 0x05531A, 0x055326, 0x05532C, 0x05532E, 0x05533C, 0x055390, 0x05539E, 0x0553A8,
    0x0553CC, 0x0553DE, 0x0553E2, 0x055400, 0x05540E, 0x055416, 0x055426, 0x05542C, 0x055436,
    0x055438, 0x05543C, 0x05544E, 0x055452, 0x055456, 0x0554E2, 0x0554E8};

constexpr uint32_t BULLET_WALK_A_OFFSET = 0x3F5A;
constexpr BulletWalkAddrs bullet_walk_at_a() {
    BulletWalkAddrs a = BULLET_WALK_AT_B;
    uint32_t* f[] = {&a.entry, &a.free_ret, &a.free_dbra, &a.loop_top, &a.free_branch,
                     &a.cancel_branch, &a.jump, &a.off_dbra, &a.hit_branch, &a.vel_ret,
                     &a.init_jsr, &a.init_ret, &a.first_dbra, &a.call_y_out, &a.call_x_out,
                     &a.mover_ret, &a.sprite_ret, &a.call_jsr, &a.call_ret, &a.call_dbra,
                     &a.call_init_jsr, &a.call_init_ret, &a.call_first_dbra, &a.vanish_dbra,
                     &a.init_table};
    for (uint32_t* p : f) *p -= BULLET_WALK_A_OFFSET;
    return a;
}
inline constexpr BulletWalkAddrs BULLET_WALK_AT_A = bullet_walk_at_a();
static_assert(sizeof(BulletWalkAddrs) == 25 * sizeof(uint32_t), "every place is shifted for set A");
// The six places of set A that are known on their own agree with the offset.
static_assert(BULLET_WALK_AT_A.entry == 0x051390);
static_assert(BULLET_WALK_AT_A.free_ret == 0x0513C0);
static_assert(BULLET_WALK_AT_A.jump == 0x051436);
static_assert(BULLET_WALK_AT_A.call_ret == 0x0514DE);
static_assert(BULLET_WALK_AT_A.init_table == 0x05158E);
static_assert(BULLET_WALK_AT_A.init_table + 4 * 40 == 0x05162E, "set A's frame picker follows its table");
static_assert(BULLET_WALK_AT_B.init_table == BULLET_INIT_TABLE_B && BULLET_WALK_AT_A.init_table == BULLET_INIT_TABLE_A);

// One set's walk.
struct BulletWalkSet {
    const BulletWalkAddrs* at;
    uint32_t last_record;      // D7's start: the records after the first
    VxmRoutineFn mover;        // the call step's JSR abs.l
    VxmRoutineFn velocity;     // the first run's BSR
};
extern const BulletWalkSet VXM_BULLET_WALK_A;
extern const BulletWalkSet VXM_BULLET_WALK_B;

// The walk from the loop top with A6 the record, D6.w = w_view_y_delta and D7.w the
// records still to walk after it: the processors' body after their entry steps.
void vxm_bullet_walk(RC_TAIL_SCOPE, const BulletWalkSet& set);

// The next-record step that an update routine of `set` ends in, after its own
// LEA 64(A6),A6 (or LEA 60(A6),A6): DBRA D7 at `dbra_at`, the routine's own. Taken: a
// check point there and the walk goes on at the set's loop top; expired: the RTS to
// whatever A7 holds. Entered by RC_TAIL_CALL as the routine's last act; the routine
// must have been reached by the walk, which carries on when it returns.
void vxm_bullet_next(RC_TAIL_SCOPE, const BulletWalkSet& set, uint32_t dbra_at);
// The free-and-next step of the processor (its free_ret): status := 0, x := 0xFFFF,
// then the processor's next-record step. Entered by RC_TAIL_CALL, after the routine has
// charged its own jump there.
void vxm_bullet_free_next(RC_TAIL_SCOPE, const BulletWalkSet& set);

// Clears what the walk remembers across passes: the pending call-step returns of a pass
// that was stopped, and the once-a-run warning of the pool guard (which also comes back
// by itself when the cycle count starts over at a new run).
void vxm_bullet_walk_reset();
