// Walks over records whose routines, entered by the walk's computed jump, go on with the
// next record themselves (a pool pass whose draw bodies continue the pass, for one).
//
// On the 68000 the routine jumped to runs the rest of the walk: a native call there per
// record would pile one native level on another over the whole pool. So the walk stays
// one native loop. The routine jumped to ends with its next-record step here
// (RC_WALK_DBRA): the 68000's count and branch back at the routine's own check point,
// noted as "goes on", or, with the count run out, the walk's RTS, noted as "returned";
// then it returns natively. The walk's jump (RC_WALK_JMP) reads the note: it goes on
// with the next record, or the walk has ended (returned, or no note: the routine's own
// RTS ended it) and the walk's native function returns without a return of its own.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

enum VxmWalkStep : int32_t { VXM_WALK_NONE = 0, VXM_WALK_GOES_ON = 1, VXM_WALK_RETURNED = 2 };

// The last next-record step, with the shadow-stack depth it was taken at: a walk inside
// the routine jumped to leaves its own notes, which the outer walk must not read as its own.
struct VxmWalkNote {
    int32_t step;
    int32_t shadow_top;
};
inline VxmWalkNote vxm_walk_note = {VXM_WALK_NONE, 0};

// The next-record step as DBRA Dn at `from` back to the walk's loop: a check point
// (10) and "goes on", or expired (14), the RTS (16) and "returned".
inline void vxm_walk_dbra(int reg, uint32_t from) {
    const int32_t top = vxm_cpu.shadow_top;
    if (vxm_dbra_step(reg)) {
        RC_CYC(VXM_T_DBCC_LOOP);
        vxm_checkpoint(from);
        vxm_walk_note = {VXM_WALK_GOES_ON, top};
        return;
    }
    RC_CYC(VXM_T_DBCC_EXPIRED);
    vxm_rts_op();
    vxm_walk_note = {VXM_WALK_RETURNED, top};
}

// True when the routine just jumped to went on with the next record of the walk whose
// shadow-stack depth is `shadow_top`.
inline bool vxm_walk_goes_on(int32_t shadow_top) {
    return vxm_walk_note.step == VXM_WALK_GOES_ON && vxm_walk_note.shadow_top == shadow_top;
}

// The routine's last act: the next-record step, then the native return to the walk.
#define RC_WALK_DBRA(reg, from)                                                       \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        vxm_walk_dbra((reg), (from));                                                 \
        return;                                                                       \
    } while (0)

// The walk's computed jump at `at` to `target`, costing `cost`: on at the label `loop`
// when the routine went on with the next record; else (the walk returned, or an unwinding
// return is under way) the walk's function returns at once.
#define RC_WALK_JMP(cost, at, target, loop)                                           \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        const uint32_t rc_target_ = (target);                                         \
        const int32_t rc_top_ = vxm_cpu.shadow_top;                                   \
        vxm_walk_note.step = VXM_WALK_NONE;                                           \
        vxm_cpu.jump_pc = (at);                                                       \
        vxm_dispatch(rc_target_ & 0xFFFFFF);                                          \
        if (vxm_cpu.unwind_depth != 0 || !vxm_walk_goes_on(rc_top_)) return;          \
        goto L_##loop;                                                                \
    } while (0)
