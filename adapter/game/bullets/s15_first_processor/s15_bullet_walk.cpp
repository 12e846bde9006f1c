// The bullet walk shared by both processors and the update routines (s15_bullet_walk.h).
//
// How control passes between the walk and a record's routine:
// - The jump step jumps: nothing is pushed. The routine ends in vxm_bullet_next, which
//   records "goes on" (its DBRA was taken) or "ended" (the DBRA expired and its RTS ran)
//   and returns natively here. Still unset means the routine ended in an RTS of its own.
// - The call step calls: its return address goes on A7 and the shadow stack, and is
//   noted here with its set. A routine reached by the call step that continues the walk
//   (a jump-step routine behind a descriptor with the call flag) leaves that return on
//   A7 while the walk runs on; the RTS that finally ends the walk then returns into the
//   call step, whose next-record step follows. So every RTS that ends a walk returns
//   into the latest noted call step while one is noted, else to the processor's caller.
// - On the 68000 that call step's DBRA then finds D7 run out and walks on through the
//   work RAM behind the pool. The walk stops instead where it would first read past the
//   pool, with the RTS it has come to: the loop top refuses an A6 outside w_bullets.
#include "s15_bullet_walk.h"

#include <utility>

#include "s08_sprite_guard.h"
#include "s16_bullet_anim.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

const BulletWalkSet VXM_BULLET_WALK_A = {&BULLET_WALK_AT_A, BULLET_RECORDS_A - 1, rc_obj_move,
                                         rc_bullet_velocity_a};
const BulletWalkSet VXM_BULLET_WALK_B = {&BULLET_WALK_AT_B, BULLET_RECORDS - 1, rc_obj_move_nofreeze,
                                         rc_bullet_velocity_b};

namespace {

namespace R = BulletRecord;

// What the routine reached by the last jump or call left.
enum : uint8_t { kUnset, kGoesOn, kEnded };
uint8_t outcome;
const BulletWalkSet* next_set;   // the set whose loop top the routine went on at

// Call-step returns still on A7 above the processor caller's, latest last. Each record
// of a pass is walked once at most, so a pass notes at most one per record.
constexpr int kMaxNotes = BULLET_RECORDS;
const BulletWalkSet* notes[kMaxNotes];
int notes_top;

// The pool guard warns once a run: again only once the cycle count has started over.
bool pool_warned;
uint64_t pool_warned_at;

constexpr uint32_t kCancelMask = 0x5180;   // bits 14, 12, 8, 7: anything but the jump step
constexpr uint32_t kVanishCode = 0xAE88, kVanishEnd = 0xAE8E;
constexpr uint32_t kVanishColour = 0x35, kVanishColourNew = 0x09;
constexpr uint32_t kFirstInvalidType = 40;  // the initialiser tables have 40 entries

// The end of a sprite entry that the jump and vanish steps write at A0 (`a0`, the copy
// of w_sprite_ptr; `room` from the sprite-list guard), from D1 = the positions plus the
// display offsets, x in the low word, and A1 = A6 + 6:
//   SWAP D1 ; MOVE.L -(A1),(A0)+ ; LSR.L #6,D1 ; ANDI.W #$3FF,D1 ; MOVE.L D1,(A0) ;
//   A0 += 12 ; MOVE.L A0,(w_sprite_ptr)
// The last two take 24 cycles in the pass's timing: an LEA d16 and a 16-cycle long store.
// Forced inline: as a call of its own, the walk's values in host registers would be
// stored and loaded again around it on every drawn bullet.
__attribute__((always_inline)) inline void sprite_entry_tail(uint32_t a0, bool room) {
    uint32_t v;
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_POSTINC, 4)); v = RL(rc_predec(1, 4)); if (room) { move_l_m(a0, v); a0 += 4; } else tst_l(v);
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(1, 6);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); if (room) move_l_m(a0, CPU.d[1]); else tst_l(CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16) + vxm_t_move(EA_AN, EA_ABSW, 4)); if (room) { a0 += 12; move_l_m(w_sprite_ptr, a0); } else tst_l(a0);
    CPU.a[0] = a0;
}

// The target of JSR 0(A0,D0.W) into the set's initialiser table, entry D0.w / 4. The
// tables have 40 entries; what follows them is the frame picker and the first
// initialiser's code, so every entry from 40 on stops the run as a jump outside the
// translation (before the JSR has pushed its return).
inline uint32_t initialiser(const BulletWalkAddrs* at) {
    const uint32_t target = (at->init_table + (CPU.d[0] & 0xFFFF)) & 0xFFFFFF;
    if ((CPU.d[0] & 0xFFFF) >= 4 * kFirstInvalidType) vxm_throw_untraced(target);
    return target;
}

// The walk's places are set B's; set A's copy of the code lies `shift` below.
inline int32_t twin_shift(const BulletWalkAddrs* at) { return (int32_t)(at->entry - BULLET_WALK_AT_B.entry); }

// D0.w := 4 x (mask AND status): MOVEQ #mask,D0 ; AND.W (A6),D0 ; ADD.W D0,D0 ; ADD.W D0,D0
inline void type_offset(uint32_t mask) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, mask);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); and_w(0, RW(CPU.a[6]));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
}

// One turn over a free record, its DBRA taken: MOVE.W (A6),D2 ; BPL (taken, a check
// point) ; LEA 64(A6),A6 ; DBRA D7 (a check point), the pool walks' plain turn but for
// its second check point.
constexpr uint64_t kFreeTurn = VXM_FREE_TURN;
static_assert(w_bullets >= VXM_WORK_RAM_FIRST && BULLET_POOL_END <= VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE,
              "the records lie in work RAM");

// The free records from A6 on that are passed in one step: the run of records with bit
// 15 of their status clear, as long as D7 keeps the DBRA taken and none of the turns'
// check points can reach the cycle limit (so nothing but the walk can run in between,
// and the records cannot change). Their effects together: D2 and N/Z from the last status
// read, A6 and D7 moved on, the cycles, the two check points a turn, the last of them at
// the DBRA. Returns false when no turn is passed; the turn that can reach the limit, the
// last record and the records of the other paths run as written.
inline bool free_records_in_one_step(const BulletWalkAddrs* at) {
    return vxm_free_records_in_one_step(
               VxmFreeRun{6, BulletRecord::size, 0, 2, BULLET_ALIVE, 2, kFreeTurn, at->free_dbra, 2}) != 0;
}


// What the jump step in host registers did with a record.
enum JumpInLocals : uint8_t { kNotTaken, kDrawn, kOutside };


// The path that nearly every record in use takes: the loop top, the record test and the
// jump step up to its JMP (A0), for a record with bit 15 set, none of the bits 14, 12, 8
// and 7, and no cancel signal. No check point, call or branch out of the walk lies on
// it, so D0, D1, A0 and A1 live in host registers and are stored once, with the flags,
// before the JMP or the branch to the removal; the record's fields are reached in work
// RAM directly (the loop top has proven A6 inside the pool). Every instruction keeps its
// cost and every access its place among the others: the sprite entry goes through the
// bus, which may be anywhere. Taken only while work RAM is written as plain memory (no
// write watch) and no routine entry is traced; else, and for every other record, the
// walk runs as written (kNotTaken, nothing charged).
// Flags dropped for speed: of every instruction up to the JMP only the last store's N
// and Z (V and C clear) and the LSR's X are left for the JMP to carry; on the branch to
// the removal the ADDI sets all five again as written.
__attribute__((always_inline)) inline JumpInLocals jump_step_in_locals(uint32_t rec) {
    using namespace vxm_bus_detail;
    namespace R = BulletRecord;
    uint8_t* const wram = vxm_one_step_page(page(w_bullets));
    if (wram == nullptr || CPU.trace_enabled || (rec & 1)) return kNotTaken;
    RamByte* const r = ram(wram) + (rec & 0xFFFF);   // the pool lies in one bus page
    const uint32_t st = ram_be16(r);
    if (!(st & BULLET_ALIVE) || (st & kCancelMask)) return kNotTaken;
    const uint32_t signal = (RW(w_bullet_cancel_obj) | RW(w_event_flags)) & 0xFFFF;
    if (signal & 0x8000) return kNotTaken;
    // D0 and D1 by halves (high, low), each 16 bits: the word operations touch only the
    // low half and SWAP exchanges them.
    uint32_t d0h, d0l, d1h, d1l, a0, a1, v;
    bool room;
    RamByte* entry = nullptr;   // the sprite entry's 12 bytes, where they lie in one plain page
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                                        // MOVE.W (A6),D2
    (void)RC_BCC_FOLDED(false);                                                  // BPL: in use
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                       // MOVE.W (w_bullet_cancel_obj).L,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                         // OR.W (w_event_flags).L,D1
    (void)RC_BCC_FOLDED(false);                                                  // BMI: no cancel
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                                         // MOVE.W D2,D0
    RC_CYC(vxm_t_andi(EA_DN, 2));                                                // ANDI.W #$5180,D0
    (void)RC_BCC_FOLDED(false);                                                  // BNE: the jump step
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); d0h = ram_be16(r + R::vel_x); d0l = ram_be16(r + R::vel_y);  // MOVE.L 42(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); d0l = (d0l - CPU.d[6]) & 0xFFFF;          // SUB.W D6,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_sprite_ptr); room = vxm_sprite_list_room(a0);  // MOVEA.L (w_sprite_ptr).L,A0
    if (room) {
        uint8_t* const p = vxm_bus_write_page[page(a0)];
        if (p && !(a0 & 1) && (a0 & 0xFFFF) <= 0x10000 - 12) entry = ram(p) + (a0 & 0xFFFF);
    }
    RC_CYC(vxm_t_lea(EA_D16)); a1 = rec + R::off_x;                              // LEA 12(A6),A1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); d1h = ram_be16(r + R::off_x); d1l = ram_be16(r + R::off_y);  // MOVE.L (A1),D1
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 2)); a1 -= 2; v = ram_be16(r + R::sprite_size);  // MOVE.W -(A1),8(A0)
    if (entry) ram_put16(entry + 8, v); else if (room) WW(a0 + 8, v);
    RC_CYC(vxm_t_alu_to_dn(EA_PREDEC, 2)); a1 -= 2; d0l = (d0l + ram_be16(r + R::y)) & 0xFFFF;  // ADD.W -(A1),D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); ram_put16(r + R::y, d0l);              // MOVE.W D0,(A1)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); d1l = (d1l + d0l) & 0xFFFF;               // ADD.W D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 2));                                                // ADDI.W #$C400,D0
    if (RC_BCC_FOLDED(d0l >= 0x3C00)) {                                          // BCS: y outside
        CPU.d[0] = d0h << 16 | d0l, CPU.d[1] = d1h << 16 | d1l, CPU.a[0] = a0, CPU.a[1] = a1;
        move_w_nf(2, st);
        addi_w(0, 0xC400);
        return kOutside;
    }
    d0l = (d0l + 0xC400) & 0xFFFF;
    RC_CYC(VXM_T_SWAP); std::swap(d0h, d0l);                                     // SWAP D0
    RC_CYC(VXM_T_SWAP); std::swap(d1h, d1l);                                     // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_PREDEC, 2)); a1 -= 2; d0l = (d0l + ram_be16(r + R::x)) & 0xFFFF;  // ADD.W -(A1),D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); ram_put16(r + R::x, d0l);              // MOVE.W D0,(A1)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); d1l = (d1l + d0l) & 0xFFFF;               // ADD.W D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 2));                                                // ADDI.W #$B000,D0
    if (RC_BCC_FOLDED(d0l >= 0x5000)) {                                          // BCS: x outside
        CPU.d[0] = d0h << 16 | d0l, CPU.d[1] = d1h << 16 | d1l, CPU.a[0] = a0, CPU.a[1] = a1;
        move_w_nf(2, st);
        addi_w(0, 0xB000);
        return kOutside;
    }
    d0l = (d0l + 0xB000) & 0xFFFF;
    // The sprite entry's end, as sprite_entry_tail writes it.
    RC_CYC(VXM_T_SWAP); move_l_nf(1, d1l << 16 | d1h);                           // SWAP D1
    RC_CYC(vxm_t_move(EA_PREDEC, EA_POSTINC, 4)); a1 -= 4; v = ram_be32(r + R::attr);  // MOVE.L -(A1),(A0)+
    if (entry) ram_put32(entry, v); else if (room) WL(a0, v);
    if (room) a0 += 4;
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(1, 6);                                      // LSR.L #6,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x3FF);                              // ANDI.W #$3FF,D1
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4));                                        // MOVE.L D1,(A0)
    if (entry) ram_put32(entry + 4, CPU.d[1]); else if (room) WL(a0, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16) + vxm_t_move(EA_AN, EA_ABSW, 4));                   // LEA 12(A0),A0 ; MOVE.L A0,(w_sprite_ptr)
    if (room) {
        a0 += 12;
        ram_put32(ram(wram) + (w_sprite_ptr & 0xFFFF), a0);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); v = ram_be32(r + R::handler);          // MOVEA.L 60(A6),A0
    RC_CYC(vxm_t_jmp(EA_IND));                                                   // JMP (A0)
    CPU.d[0] = d0h << 16 | d0l, CPU.a[0] = v, CPU.a[1] = a1;
    move_w_nf(2, st);
    tst_l(a0);   // the flags of the MOVE.L A0 to the pointer; X stays the LSR's
    return kDrawn;
}
}  // namespace

void vxm_bullet_walk_reset() {
    notes_top = 0;
    outcome = kUnset;
    pool_warned = false;
}

void vxm_bullet_next(RC_TAIL_SCOPE, const BulletWalkSet& set, uint32_t dbra_at) {
    if (RC_DBRA_SHARED(7, dbra_at)) {                                  // DBRA D7 to the set's loop top
        next_set = &set;
        outcome = kGoesOn;
        return;
    }
    outcome = kEnded;
    RC_RTS();
}

void vxm_bullet_free_next(RC_TAIL_SCOPE, const BulletWalkSet& set) {
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);                       // CLR.W (A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::x, BULLET_FREE_X);  // MOVE.W #-1,6(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                                 // LEA 64(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, set, set.at->free_dbra);
}

void vxm_bullet_walk(RC_TAIL_SCOPE, const BulletWalkSet& first) {
    const BulletWalkSet* s = &first;
    const BulletWalkAddrs* at = s->at;
    const int base = notes_top;
    uint32_t rec, st, v, a0, dbra_at;
    bool room;
    const BulletCodeCycleRoutine* cycle;

top:
    // ---- loop top T ----
    rec = CPU.a[6];
    if (rec < w_bullets || rec >= BULLET_POOL_END) [[unlikely]] {
        if (!pool_warned || CPU.cycles < pool_warned_at) {
            pool_warned = true;
            pool_warned_at = CPU.cycles;
            vxm_log(FE_LOG_WARNING, "bullet walk stopped at A6 = %06x, past the bullet records", rec & 0xFFFFFF);
        }
        goto rts;
    }
    if (free_records_in_one_step(at)) goto top;
    switch (jump_step_in_locals(rec)) {
        case kDrawn: goto jump_in_locals;
        case kOutside: goto off_screen;
        case kNotTaken: break;
    }
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); st = RW(rec); move_w(2, st);  // MOVE.W (A6),D2
    if (RC_BCC_FOLDED(!(st & BULLET_ALIVE))) {                                          // BPL: a free record
        RC_TWIN_CHECKPOINT(0x05532E, 0x055322, twin_shift(at));     // BPL to the next-record step
        dbra_at = at->free_dbra;
        goto next;
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_bullet_cancel_obj); move_w(1, v);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(1, RW(w_event_flags));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) {                                                    // BMI to the cancel test
        RC_TWIN_CHECKPOINT(0x05533C, 0x0552FC, twin_shift(at));     // BMI to the cancel test
        goto cancel_test;
    }

record_test:
    // ---- record test R ----
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);  // MOVE.W D2,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kCancelMask);  // ANDI.W #$5180,D0
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        goto special;
    }

    // ---- jump step J ----
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(rec + R::vel_x));  // MOVE.L 42(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[6]);                                          // SUB.W D6,D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_sprite_ptr); room = vxm_sprite_list_room(a0);  // MOVEA.L (w_sprite_ptr).L,A0
    CPU.a[0] = a0;   // what the off-screen branches leave in A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, rec + R::off_x);  // LEA 12(A6),A1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(1, RL(rec + R::off_x));  // MOVE.L (A1),D1
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 2)); CPU.a[1] -= 2; v = RW(CPU.a[1]); if (room) move_w_m(a0 + 8, v); else tst_w(v);  // MOVE.W -(A1),8(A0)
    RC_CYC(vxm_t_alu_to_dn(EA_PREDEC, 2)); CPU.a[1] -= 2; add_w(0, RW(CPU.a[1]));                  // ADD.W -(A1),D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], CPU.d[0]);  // MOVE.W D0,(A1)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                         // ADD.W D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC400);                                           // ADDI.W #$C400,D0
    if (RC_BCC_FOLDED(CPU.flag_c)) {                                                    // BCS: y outside
        goto off_screen;
    }
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_alu_to_dn(EA_PREDEC, 2)); CPU.a[1] -= 2; add_w(0, RW(CPU.a[1]));                  // ADD.W -(A1),D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], CPU.d[0]);  // MOVE.W D0,(A1)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);                                         // ADD.W D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xB000);                                           // ADDI.W #$B000,D0
    if (RC_BCC_FOLDED(CPU.flag_c)) {                                                    // BCS: x outside
        goto off_screen;
    }
    sprite_entry_tail(a0, room);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(rec + R::handler));  // MOVEA.L 60(A6),A0
    RC_CYC(vxm_t_jmp(EA_IND));                                                           // JMP (A0)
    CPU.jump_pc = at->jump;

dispatch:
    outcome = kUnset;
    vxm_dispatch(CPU.a[0] & 0xFFFFFF);
    if (CPU.unwind_depth != 0) [[unlikely]]
        goto leave;   // the jump pushed nothing: the levels to leave are the walk's callers'
    if (outcome == kGoesOn) {
        s = next_set;
        at = s->at;
        goto top;
    }
    goto after_rts;

jump_in_locals:
    // The JMP of the jump step in host registers. Most records it draws are animated by a
    // code-cycle routine, whose body runs here as its entry runs it untraced (the step
    // ran only with no trace and no write watch, and A6 is inside the pool), its DBRA
    // the walk's next-record step; every other target goes through the dispatcher.
    CPU.jump_pc = at->jump;
    cycle = vxm_bullet_code_cycle_routine(CPU.a[0] & 0xFFFFFF);
    if (cycle == nullptr) goto dispatch;
    CPU.pc = cycle->entry;
    vxm_bullet_code_cycle_in_pool(vxm_bus_detail::ram(vxm_bus_write_page[vxm_bus_detail::page(w_bullets)]) + (rec & 0xFFFF),
                                  cycle->cycle);
    s = cycle->walk;
    at = s->at;
    if (RC_DBRA_SHARED(7, cycle->cycle.dbra)) goto top;
    goto rts;

off_screen:
    // ---- off-screen removal O ----
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);                           // CLR.W (A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::x, BULLET_FREE_X);  // MOVE.W #-1,6(A6)
    dbra_at = at->off_dbra;
    goto next;

special:
    // ---- special record S ----
    RC_CYC(vxm_t_btst_dn(true)); btst_l(st, 12);                                   // BTST #12,D2
    if (RC_BCC_FOLDED(st & BULLET_REMOVE)) {                                            // hit removal
        RC_TWIN_CHECKPOINT(0x0553A8, 0x055392, twin_shift(at));     // BNE to the removal
        goto off_screen;
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(rec + R::y, CPU.d[6]);                    // SUB.W D6,8(A6)
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[2]);  // TST.B D2
    if (RC_BCC_FOLDED(st & BULLET_STEERED)) {
        goto call_step;
    }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(st, 8);                                    // BTST #8,D2
    if (RC_BCC_FOLDED(st & BULLET_NEW)) {
        goto first_run;
    }
    RC_BRA_FOLDED();
    goto vanish;

first_run:
    // ---- first run F: the velocity once, then the type's initialiser ----
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(rec + R::speed); move_b(0, v);  // MOVE.B 26(A6),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); v = RB(rec + R::dir); move_b(1, v);  // MOVE.B 27(A6),D1
    RC_WALK_CALL(VXM_T_BSR, at->vel_ret, s->velocity);
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    RC_CYC(vxm_t_movem_to_mem(EA_D16, 2, 2)); WW(CPU.a[6] + R::vel_x, CPU.d[2]); WW(CPU.a[6] + R::vel_y, CPU.d[3]);  // MOVEM.W D2-D3,42(A6)
    type_offset(BULLET_TYPE_MASK);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, at->init_table);  // LEA table,A0
    RC_WALK_JSR_IND(vxm_t_jsr(EA_D8X), at->init_jsr, at->init_ret, initialiser(at));
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    // The code offset turns 0, 36, 72 with every new jump-step bullet.
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_bullet_code_base, 36);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bullet_code_base), 108);                    // CMPI.W #108,(w_bullet_code_base).L
    if (!RC_BCC_FOLDED(!CPU.flag_z)) {
        RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_code_base, 0);
    }
    dbra_at = at->first_dbra;
    goto next;

call_step:
    // ---- call step L: the window on the position before the move ----
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(rec + R::x));  // MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xC400);
    if (RC_BCC_FOLDED(CPU.flag_c)) {
        RC_TWIN_CHECKPOINT(0x05540E, 0x055392, twin_shift(at));     // BCS to the removal
        goto off_screen;
    }
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xB000);
    if (RC_BCC_FOLDED(CPU.flag_c)) {
        RC_TWIN_CHECKPOINT(0x055416, 0x055392, twin_shift(at));     // BCS to the removal
        goto off_screen;
    }
    RC_CYC(VXM_T_NOP);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(st, 8);                                    // BTST #8,D2
    if (RC_BCC_FOLDED(st & BULLET_NEW)) {
        goto call_first_run;
    }
    RC_WALK_CALL(vxm_t_jsr(EA_ABSL), at->mover_ret, s->mover);
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    RC_WALK_CALL(vxm_t_jsr(EA_ABSL), at->sprite_ret, rc_sprite_add_obj);
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); v = RB(CPU.a[6]); btst_b(v, 6);                  // BTST #6,(A6)
    if (RC_BCC_FOLDED(v & (BULLET_VANISH >> 8))) {
        goto vanish_anim;
    }
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + R::handler));  // MOVEA.L 60(A6),A0
    if (notes_top < kMaxNotes) notes[notes_top++] = s;
    outcome = kUnset;
    RC_WALK_JSR_IND(vxm_t_jsr(EA_IND), at->call_jsr, at->call_ret, CPU.a[0]);         // JSR (A0)
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    if (outcome == kGoesOn) {
        // A routine that continues the walk: the call's return stays on A7 until an RTS
        // ends the walk.
        s = next_set;
        at = s->at;
        goto top;
    }
    goto after_rts;   // its RTS returned into this call step, the latest noted

call_first_run:
    type_offset(0x1F);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, at->init_table);
    RC_WALK_JSR_IND(vxm_t_jsr(EA_D8X), at->call_init_jsr, at->call_init_ret, initialiser(at));
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    dbra_at = at->call_first_dbra;
    goto next;

vanish:
    // ---- vanish step V: moved by the velocity without a window test, drawn ----
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(rec + R::vel_x));  // MOVE.L 42(A6),D0
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_sprite_ptr); room = vxm_sprite_list_room(a0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, rec + R::off_x);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(1, RL(rec + R::off_x));
    RC_CYC(vxm_t_move(EA_PREDEC, EA_D16, 2)); CPU.a[1] -= 2; v = RW(CPU.a[1]); if (room) move_w_m(a0 + 8, v); else tst_w(v);
    RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); add_w_m(rc_predec(1, 2), CPU.d[0]);  // ADD.W D0,-(A1)
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(1, RW(CPU.a[1]));  // ADD.W (A1),D1
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_alu_to_mem(EA_PREDEC, 2)); add_w_m(rc_predec(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2)); add_w(1, RW(CPU.a[1]));
    sprite_entry_tail(a0, room);

vanish_anim:
    // ---- vanish animation W, at half the frame rate ----
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 5);  // BSET #5,(A6)
    if (!RC_BCC_FOLDED(!CPU.flag_z)) {
        // The first frame: the vanish look, and half the velocity from now on.
        RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + R::attr), kVanishColour);               // CMPI.B #$35,2(A6)
        if (!RC_BCC_FOLDED(!CPU.flag_z)) {
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + R::attr, kVanishColourNew);
        }
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::code, kVanishCode);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::sprite_size, 0x0101);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + R::off_x, 0xFE00FE00u);
        RC_CYC(vxm_t_shift_mem(EA_D16)); asr_m(CPU.a[6] + R::vel_x);
        RC_CYC(vxm_t_shift_mem(EA_D16)); asr_m(CPU.a[6] + R::vel_y);
    }
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));  // AND.W (w_frame_count).L,D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + R::code, 1);
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + R::code), kVanishEnd);
        if (!RC_BCC_FOLDED(!CPU.flag_z)) {
            RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::x, BULLET_FREE_X);
        }
    }
    dbra_at = at->vanish_dbra;
    goto next;

cancel_test:
    // ---- cancel test K ----
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_bullet_cancel_obj); move_w(1, v);
    if (RC_BCC_FOLDED(v == 0)) {
        goto bonus;
    }
    RC_CYC(VXM_T_MOVEQ + vxm_t_btst_dn(false)); moveq(0, 0); btst_l(CPU.d[1], 0);  // MOVEQ #0,D0 ; BTST D0,D1
    if (RC_BCC_FOLDED(!(v & 1))) {
        goto bonus;
    }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); v = RW(w_event_flags); tst_w(v);  // TST.W (w_event_flags).L
    if (!RC_BCC_FOLDED(!(v & 0x8000))) {
        goto bonus;
    }
    goto record_test;

bonus:
    // ---- bonus conversion B: a bonus item of type 0, the bullet freed either way ----
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_WALK_CALL(vxm_t_jsr(EA_ABSL), at->free_ret, rc_bonus_spawn);
    if (CPU.unwind_depth != 0) [[unlikely]] goto call_unwind;
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[6]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + R::x, BULLET_FREE_X);
    dbra_at = at->free_dbra;
    goto next;

next:
    // ---- next-record step N(p) ----
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                                      // LEA 64(A6),A6
    // The DBRA after a free record branches forward to the loop top; it is a check
    // point all the same, as every other one here.
    if (RC_DBRA_SHARED(7, dbra_at)) goto top;

rts:
    vxm_rts_op();
    if (CPU.unwind_depth != 0) [[unlikely]] goto leave;

after_rts:
    // An RTS has ended a walk: into the latest noted call step, or out of the pass.
    if (notes_top > base) {
        s = notes[--notes_top];
        at = s->at;
        dbra_at = at->call_dbra;
        goto next;
    }
    goto leave;

call_unwind:
    // A return past one of the walk's own calls: the runtime's call rule.
    --CPU.unwind_depth;

leave:
    notes_top = base;
}
