// The animation steps that the jump-step update routines of both bullet sets share:
// the two walks of a six-word table of code offsets and the timed code step. Each is
// one instruction sequence that the game's program holds several copies of, one per
// type or set; a copy differs from the others only in its addresses, the table it
// reads, the form of its table LEA and, for the timed step, the step it adds. Every
// routine is a tail body of one of these templates with its own parameters; every one
// ends in the walk's next-record step with its own DBRA.
//
// The routines only choose the code shown from the next frame on: the processor has
// moved and drawn the bullet before it jumped to them.
#pragma once
#include <cstdint>

#include "s15_bullet_walk.h"
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_rc.h"

// ---- half-rate table walk ---------------------------------------------------------
// Every second call of its own (status bit 11 toggled, work when it was clear) the step
// offset +16 goes down by 2, to 10 on a borrow, and code := base_code + table[offset].
struct BulletHalfRateWalk {
    uint32_t table;    // six words of code offsets
    VxmEa table_lea;   // LEA table,A0: EA_ABSL (12) or EA_PCD16 (8)
    uint32_t dbra;     // the copy's DBRA
    bool set_a;        // the walk it goes on with
};

template <BulletHalfRateWalk P>
void vxm_bullet_half_rate_walk(RC_TAIL_SCOPE) {
    namespace R = BulletRecord;
    uint32_t v;
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                               // BCHG #3,(A6)
    bchg_b_m(CPU.a[6], 3);  // the half-rate parity, BULLET_PARITY's bit of the status word
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE: its idle call
        goto next;
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + R::anim_phase);  // LEA 16(A6),A1
    RC_CYC(vxm_t_addq(EA_IND, 2));                                      // SUBQ.W #2,(A1)
    subq_w_m(CPU.a[1], 2);
    if (RC_BCC_FOLDED(!CPU.flag_c)) {                                                  // BCC
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 10);  // MOVE.W #10,(A1)
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                           // MOVE.W (A1)+,D1
    v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(1, v);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                               // MOVE.W (A1),D0
    v = RW(CPU.a[1]); move_w(0, v);
    RC_CYC(vxm_t_lea(P.table_lea)); lea(0, P.table);  // LEA table,A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2));                                 // ADD.W 0(A0,D1.W),D0
    v = RW(CPU.a[0] + rc_sx_w(CPU.d[1])); add_w(0, v);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                               // MOVE.W D0,4(A6)
    move_w_m(CPU.a[6] + R::code, CPU.d[0]);
next:
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                     // LEA 64(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, P.set_a ? VXM_BULLET_WALK_A : VXM_BULLET_WALK_B, P.dbra);
}

// ---- timed code step --------------------------------------------------------------
// While anim_timer runs it counts down; at 0 it is reloaded and code += the step,
// less code_span when that meets code_limit. Two codings of one algorithm: with A6
// moved onto `code` first (and back by LEA 60), or addressing the record from A6.
struct BulletCodeStep {
    uint32_t step;        // 9 (ADDI.W) or 1 (ADDQ.W)
    uint32_t dbra_step;   // the DBRA after a step
    uint32_t dbra_wait;   // the DBRA while the timer runs
    bool set_a;
};

// ADDQ.L #4,A6 first; leaves A0 = record + 24 after a step.
template <BulletCodeStep P>
void vxm_bullet_code_step_moved(RC_TAIL_SCOPE) {
    namespace R = BulletRecord;
    constexpr uint32_t kCode = R::code;                  // A6 after the ADDQ
    uint32_t v;
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(6, kCode);  // ADDQ.L #4,A6
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                               // MOVE.W (A6),D0
    v = RW(CPU.a[6]); move_w(0, v);
    RC_CYC(vxm_t_tst(EA_D16, 2)); v = RW(CPU.a[6] + R::anim_timer - kCode); tst_w(v);  // TST.W 18(A6)
    if (RC_BCC_FOLDED(v != 0)) {                                                       // BNE: the timer runs
        RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,18(A6)
        subq_w_m(CPU.a[6] + R::anim_timer - kCode, 1);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size - kCode);         // LEA 60(A6),A6
        RC_TAIL_CALL(vxm_bullet_next, P.set_a ? VXM_BULLET_WALK_A : VXM_BULLET_WALK_B, P.dbra_wait);
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + R::code_limit - kCode);  // LEA 12(A6),A0
    if constexpr (P.step <= 8) {
        RC_CYC(vxm_t_addq(EA_DN, 2));                                   // ADDQ.W #step,D0
    } else {
        RC_CYC(vxm_t_addi(EA_DN, 2));                                   // ADDI.W #step,D0
    }
    add_w(0, P.step);
    RC_CYC(vxm_t_cmp(EA_POSTINC, 2));                                   // CMP.W (A0)+,D0
    v = RW(CPU.a[0]); CPU.a[0] += 2; cmp_w(CPU.d[0], v);
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE
    } else {
        RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                             // SUB.W (A0),D0
        sub_w(0, RW(CPU.a[0]));
    }
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 2);  // ADDQ.L #2,A0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[0]);  // MOVE.W D0,(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                      // MOVE.W (A0)+,(A0)+
    v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(rc_postinc(0, 2), v);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size - kCode);             // LEA 60(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, P.set_a ? VXM_BULLET_WALK_A : VXM_BULLET_WALK_B, P.dbra_step);
}

// Addresses the record through A6 as it is; leaves A0 alone.
template <BulletCodeStep P>
void vxm_bullet_code_step_fixed(RC_TAIL_SCOPE) {
    namespace R = BulletRecord;
    static_assert(P.step > 8, "this coding adds its step with ADDI");
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                               // MOVE.W 4(A6),D0
    v = RW(CPU.a[6] + R::code); move_w(0, v);
    RC_CYC(vxm_t_tst(EA_D16, 2)); v = RW(CPU.a[6] + R::anim_timer); tst_w(v);  // TST.W 22(A6)
    if (RC_BCC_FOLDED(v != 0)) {                                                       // BNE: the timer runs
        RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #1,22(A6)
        subq_w_m(CPU.a[6] + R::anim_timer, 1);
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                 // LEA 64(A6),A6
        RC_TAIL_CALL(vxm_bullet_next, P.set_a ? VXM_BULLET_WALK_A : VXM_BULLET_WALK_B, P.dbra_wait);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));                              // MOVE.W 20(A6),22(A6)
    v = RW(CPU.a[6] + R::anim_reload); move_w_m(CPU.a[6] + R::anim_timer, v);
    RC_CYC(vxm_t_addi(EA_DN, 2));                                       // ADDI.W #9,D0
    add_w(0, P.step);
    RC_CYC(vxm_t_cmp(EA_D16, 2));                                       // CMP.W 16(A6),D0
    cmp_w(CPU.d[0], RW(CPU.a[6] + R::code_limit));
    if (RC_BCC_FOLDED(!CPU.flag_z)) {                                                  // BNE
    } else {
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                             // SUB.W 18(A6),D0
        sub_w(0, RW(CPU.a[6] + R::code_span));
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2));                               // MOVE.W D0,4(A6)
    move_w_m(CPU.a[6] + R::code, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + R::size);                     // LEA 64(A6),A6
    RC_TAIL_CALL(vxm_bullet_next, P.set_a ? VXM_BULLET_WALK_A : VXM_BULLET_WALK_B, P.dbra_step);
}
