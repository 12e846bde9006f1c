// The one way translated 68000 routines are written.
//
// Rules that go with these macros:
// - Declare every local at the top of the routine, before the first RC_LABEL: a goto
//   may not jump over an initialisation, and locals must not live across a label.
// - No object with a destructor anywhere between vxm_run and a routine: stops and the
//   reset re-entry leave by long jumps, which skip destructors.
// - A call's unwind return (inside RC_CALL and friends), and the end of the routine
//   (RC_RTS, RC_RTE, RC_TAIL, RC_TAIL_BACK, RC_JMP_IND, RC_TAIL_CALL), leave the
//   function they are written in by a plain return. They are therefore written only in
//   a routine's own body (RC_ROUTINE) or in a tail body (a function taking
//   RC_TAIL_SCOPE), which is entered only through RC_TAIL_CALL: as its caller's last
//   act, so that leaving the tail body leaves the routine. Anywhere else (a plain
//   helper function, a lambda) they fail to compile: a helper would swallow the return
//   and its caller would run on past the 68000's end of the routine.
// - Every memory access is one bus call of the operand's size; every instruction's cost
//   is added before its first bus access (RC_CYC, then the access).
// - Every taken backward branch is a check point and names its own address and its
//   target; a "backward" branch whose target lies above it fails to compile. A fixed
//   JMP or BRA into another routine at a lower address is one too (RC_TAIL_BACK).
// - Computed jumps and calls go through vxm_dispatch with the address masked to 24 bits.
// - Status-register writes and RTE end with vxm_irq_check.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_dispatch.h"
#include "vxm_flags.h"
#include "vxm_runtime.h"
#include "vxm_timing.h"

#define CPU vxm_cpu

// ---- definition --------------------------------------------------------------------
// The functions that may leave the routine (see the rules above) receive this scope;
// the macros that leave name it, so they compile nowhere else. A lambda inside such a
// function could still name it by capture: the check on __func__ refuses lambdas.
struct RcCallScope {};
constexpr bool rc_in_lambda(const char* f) {
    const char* op = "operator()";
    for (int i = 0; op[i]; ++i)
        if (f[i] != op[i]) return false;
    return true;
}
#define RC_LEAVES_ROUTINE()                                                           \
    do {                                                                              \
        static_assert(!rc_in_lambda(__func__), "a routine's exit or call inside a lambda"); \
        (void)rc_call_scope_;                                                         \
    } while (0)

// The entry address is part of the definition: the build-time generator reads it from
// here, so the dispatcher and the routine can never disagree. It accepts the address
// only as the six-digit literal, RC_ROUTINE(0x0052EA, rc_reset), and only in a .cpp.
#define RC_ROUTINE(addr, name)                                                        \
    static_assert(((addr) & 1) == 0, #name ": odd entry address");                    \
    static inline void name##_body(RcCallScope);                                      \
    void name() {                                                                     \
        vxm_cpu.pc = (addr);                                                          \
        if (vxm_cpu.trace_enabled) [[unlikely]]                                       \
            vxm_trace_hook(addr);                                                     \
        name##_body(RcCallScope{});                                                   \
        if (vxm_cpu.trace_enabled) [[unlikely]]                                       \
            vxm_trace_return_hook(addr);                                              \
    }                                                                                 \
    static inline void name##_body(RC_TAIL_SCOPE)

// A tail body: code shared by several routines (a shared tail, a task handler's body
// entered from its table entry and its own address). It takes the scope as its first
// parameter, `void shared_tail(RC_TAIL_SCOPE, uint32_t entry)`, and is entered only
// by RC_TAIL_CALL, which returns as soon as it returns: so leaving the tail body early
// leaves the routine, and the tail body may call and end the routine as its body does.
#define RC_TAIL_SCOPE [[maybe_unused]] RcCallScope rc_call_scope_
#define RC_TAIL_CALL(fn, ...)                                                         \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        fn(rc_call_scope_ __VA_OPT__(, ) __VA_ARGS__);                                \
        return;                                                                       \
    } while (0)

// ---- cycles, labels, check points ---------------------------------------------------
#define RC_CYC(n) (VXM_COUNT_INSN(1), vxm_cpu.cycles += (uint64_t)(n))
#define RC_LABEL(a) L_##a:

inline void vxm_checkpoint(uint32_t branch_address) {
    vxm_cpu.loop_pc = branch_address;
    ++vxm_cpu.boundary_count;
    if (vxm_cpu.cycles >= vxm_cpu.cycle_limit) [[unlikely]]
        vxm_boundary();
}

// A taken backward branch at `from` to `to`, costing `cost`.
#define RC_BACK(cost, from, to)                                                       \
    do {                                                                              \
        static_assert((to) <= (from), "backward branch with a target above it");      \
        RC_CYC(cost);                                                                 \
        vxm_checkpoint(from);                                                         \
        goto L_##to;                                                                  \
    } while (0)

#define RC_BRA_BACK(from, to) RC_BACK(VXM_T_BRA, from, to)
#define RC_JMP_BACK(from, to) RC_BACK(vxm_t_jmp(EA_ABSL), from, to)

// Bcc back to `to`: 10 cycles when taken, 8 (.S) or 12 (.W) when not.
#define RC_BCC_BACK_(cond, from, to, not_taken)                                       \
    do {                                                                              \
        if (cond) RC_BACK(VXM_T_BCC_TAKEN, from, to);                                 \
        RC_CYC(not_taken);                                                            \
    } while (0)
#define RC_BCC_BACK(cond, from, to) RC_BCC_BACK_(cond, from, to, VXM_T_BCCS_NOT_TAKEN)
#define RC_BCCW_BACK(cond, from, to) RC_BCC_BACK_(cond, from, to, VXM_T_BCCW_NOT_TAKEN)

// Forward branches are no check points.
#define RC_BRA_FWD(from, to)                                                          \
    do {                                                                              \
        static_assert((to) > (from), "forward branch with a target below it");        \
        RC_CYC(VXM_T_BRA);                                                            \
        goto L_##to;                                                                  \
    } while (0)
#define RC_BCC_FWD(cond, from, to)                                                    \
    do {                                                                              \
        static_assert((to) > (from), "forward branch with a target below it");        \
        if (cond) {                                                                   \
            RC_CYC(VXM_T_BCC_TAKEN);                                                  \
            goto L_##to;                                                              \
        }                                                                             \
        RC_CYC(VXM_T_BCCS_NOT_TAKEN);                                                 \
    } while (0)
#define RC_BCCW_FWD(cond, from, to)                                                   \
    do {                                                                              \
        static_assert((to) > (from), "forward branch with a target below it");        \
        if (cond) {                                                                   \
            RC_CYC(VXM_T_BCC_TAKEN);                                                  \
            goto L_##to;                                                              \
        }                                                                             \
        RC_CYC(VXM_T_BCCW_NOT_TAKEN);                                                 \
    } while (0)

// DBRA Dn: decrements the low word; loops (10, a check point) until it passes -1 (14).
// A low word above 0 is decremented as the whole register (no borrow reaches the high
// word); one at 0 becomes 0xFFFF. One load, one store and the test of the low word that
// the loop branches on: every game loop's turn ends here.
inline bool vxm_dbra_step(int reg) {
    const uint32_t d = vxm_cpu.d[reg];
    const bool loops = (d & 0xFFFF) != 0;
    vxm_cpu.d[reg] = loops ? d - 1 : d | 0xFFFF;
    return loops;
}
#define RC_DBRA_(reg, from, to, expired)                                               \
    do {                                                                              \
        if (vxm_dbra_step(reg)) RC_BACK(VXM_T_DBCC_LOOP, from, to);                   \
        RC_CYC(expired);                                                              \
    } while (0)
#define RC_DBRA(reg, from, to) RC_DBRA_(reg, from, to, VXM_T_DBCC_EXPIRED)
// DBcc: a true condition ends the loop at once (12).
#define RC_DBCC(cond, reg, from, to)                                                  \
    do {                                                                              \
        if (cond) {                                                                   \
            RC_CYC(VXM_T_DBCC_TRUE);                                                  \
        } else {                                                                      \
            if (vxm_dbra_step(reg)) RC_BACK(VXM_T_DBCC_LOOP, from, to);               \
            RC_CYC(VXM_T_DBCC_EXPIRED);                                               \
        }                                                                             \
    } while (0)

// The end of a loop whose stated total charges every turn alike, its last one included:
// the DBRA or Bcc.S falls through at a taken turn's cost (10), with no check point.
#define RC_DBRA_LAST_AS_TAKEN(reg, from, to) RC_DBRA_(reg, from, to, VXM_T_DBCC_LOOP)
#define RC_BCC_BACK_LAST_AS_TAKEN(cond, from, to) RC_BCC_BACK_(cond, from, to, VXM_T_BCC_TAKEN)

// ---- calls and returns --------------------------------------------------------------
// Past the depth only the count goes on (the returns there are not checked); compared
// unsigned, so no count can index outside the stack. Inline wherever the push is.
inline __attribute__((always_inline)) void vxm_shadow_push(uint32_t ret) {
    const uint32_t t = (uint32_t)vxm_cpu.shadow_top;
    if (t < (uint32_t)VXM_SHADOW_DEPTH) vxm_cpu.shadow_stack[t] = ret;
    vxm_cpu.shadow_top = (int32_t)(t + 1);
}
// Forced inline: every call pushes its return, and the compiler left it out of line in
// the largest routines (the reset routine's main loop among them), where a native call
// and its register saves cost as much again.
inline __attribute__((always_inline)) void vxm_push_return(uint32_t ret) {
    vxm_cpu.a[7] -= 4;
    vxm_bus_write32(vxm_cpu.a[7], ret);
    vxm_shadow_push(ret);
}

// After every call: a return that went further up than this call leaves the routine.
#define RC_UNWIND_TEST()                                                              \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        if (vxm_cpu.unwind_depth != 0) [[unlikely]] {                                 \
            --vxm_cpu.unwind_depth;                                                   \
            return;                                                                   \
        }                                                                             \
    } while (0)

// Direct JSR or BSR to a translated routine; `ret` is the address after the call.
#define RC_CALL(cost, ret, fn)                                                        \
    do {                                                                              \
        RC_CYC(cost);                                                                 \
        vxm_push_return(ret);                                                         \
        fn();                                                                         \
        RC_UNWIND_TEST();                                                             \
    } while (0)
#define RC_BSR(ret, fn) RC_CALL(VXM_T_BSR, ret, fn)
#define RC_JSR_W(ret, fn) RC_CALL(vxm_t_jsr(EA_ABSW), ret, fn)
#define RC_JSR_L(ret, fn) RC_CALL(vxm_t_jsr(EA_ABSL), ret, fn)
// JSR d16(PC): the size and cost of a BSR.W, where the code calls by JSR.
#define RC_JSR_PC(ret, fn) RC_CALL(vxm_t_jsr(EA_PCD16), ret, fn)

// JSR through a register or a table: the instruction at `at` calls `target`. The cost
// goes first: forming the target may read the bus (a table).
#define RC_JSR_IND(cost, at, ret, target)                                             \
    do {                                                                              \
        RC_CYC(cost);                                                                 \
        const uint32_t rc_target_ = (target);                                         \
        vxm_push_return(ret);                                                         \
        vxm_cpu.jump_pc = (at);                                                       \
        vxm_dispatch(rc_target_ & 0xFFFFFF);                                          \
        RC_UNWIND_TEST();                                                             \
    } while (0)

// JMP through a register or a table: the routine ends here.
#define RC_JMP_IND(cost, at, target)                                                  \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        const uint32_t rc_target_ = (target);                                         \
        vxm_cpu.jump_pc = (at);                                                       \
        vxm_dispatch(rc_target_ & 0xFFFFFF);                                          \
        return;                                                                       \
    } while (0)

// A fixed JMP or BRA into a routine that has its own entry (a shared tail): the
// translation calls it as the tail of this one.
#define RC_TAIL(cost, fn)                                                             \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        fn();                                                                         \
        return;                                                                       \
    } while (0)

// The same into a routine at a lower address: the jump at `from` to the entry `to` is
// backward, so a check point before the tail. `fn` may be vxm_reenter_reset for the
// jump to the reset routine.
#define RC_TAIL_BACK(cost, from, to, fn)                                              \
    do {                                                                              \
        static_assert((to) <= (from), "backward jump with a target above it");        \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        vxm_checkpoint(from);                                                         \
        fn();                                                                         \
        return;                                                                       \
    } while (0)

inline void vxm_rts_op() {
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += VXM_T_RTS;
    const uint32_t address = vxm_bus_read32(vxm_cpu.a[7]);
    vxm_cpu.a[7] += 4;
    vxm_rts(address);
}
#define RC_RTS()                                                                      \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        vxm_rts_op();                                                                 \
        return;                                                                       \
    } while (0)

// RTE ends the interrupt handler, which vxm_boundary entered as a native call: it
// restores SR and returns, never dispatching to the popped address.
inline void vxm_rte_op() {
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += VXM_T_RTE;
    const uint32_t word = vxm_bus_read16(vxm_cpu.a[7]);
    vxm_cpu.a[7] += 2;
    (void)vxm_bus_read32(vxm_cpu.a[7]);
    vxm_cpu.a[7] += 4;
    vxm_sr_split(word);
    vxm_irq_check();
}
#define RC_RTE()                                                                      \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        vxm_rte_op();                                                                 \
        return;                                                                       \
    } while (0)

// A branch or fall-through into code the translation does not cover.
#define RC_UNTRACED(address) vxm_throw_untraced(address)

// ---- branches whose target is translated outside this function -------------------
// Every hand-written branch has one of these shapes. Each charges the branch by its size
// (BRA: 10; Bcc.S: 10 taken, 8 not; Bcc.W: 10 taken, 12 not), makes a check point when
// the target lies at or below the branch (both addresses are literals, so the
// direction is checked at compile time), and then leaves this function the one way the
// target's translation is entered.
#define RC_OUT_(cost, from, to)                                                       \
    static_assert(((to) & 1) == 0, "branch to an odd address");                        \
    RC_CYC(cost);                                                                     \
    if constexpr ((to) <= (from)) vxm_checkpoint(from)
#define RC_IF_OUT_(cond, not_taken, from, to, ...)                                    \
    do {                                                                              \
        if (cond) {                                                                   \
            RC_OUT_(VXM_T_BCC_TAKEN, from, to);                                       \
            __VA_ARGS__;                                                              \
        }                                                                             \
        RC_CYC(not_taken);                                                            \
    } while (0)
#define RC_INTO_(fn)                                                                  \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        fn();                                                                         \
        return;                                                                       \
    } while (0)
#define RC_UNTRACED_AT_(to)                                                           \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        vxm_throw_untraced(to);                                                       \
    } while (0)

// Fixed BRA or JMP (xxx).L into a routine with its own entry above this one.
#define RC_BRA_TAIL(fn) RC_TAIL(VXM_T_BRA, fn)
#define RC_JMP_TAIL(fn) RC_TAIL(vxm_t_jmp(EA_ABSL), fn)
// The same at `from` to the entry `to` at or below it.
#define RC_BRA_TAIL_BACK(from, to, fn) RC_TAIL_BACK(VXM_T_BRA, from, to, fn)
#define RC_JMP_TAIL_BACK(from, to, fn) RC_TAIL_BACK(vxm_t_jmp(EA_ABSL), from, to, fn)

// Bcc at `from` to the routine entry `to` (fn), either direction.
#define RC_BCC_TAIL(cond, from, to, fn) RC_IF_OUT_(cond, VXM_T_BCCS_NOT_TAKEN, from, to, RC_INTO_(fn))
#define RC_BCCW_TAIL(cond, from, to, fn) RC_IF_OUT_(cond, VXM_T_BCCW_NOT_TAKEN, from, to, RC_INTO_(fn))

// BRA or Bcc at `from` to `to`, whose code is the tail body `fn` (arguments after it).
// The code that follows is the listed entry `to`'s, reached by a jump, a branch or a
// fall-through rather than by a call of its routine: a trace sees `to` entered.
#define RC_ENTERS(to)                                                                 \
    do {                                                                              \
        if (vxm_cpu.trace_enabled) [[unlikely]]                                       \
            vxm_trace_jump_hook(to);                                                  \
    } while (0)
#define RC_TRACE_JUMP_(to) RC_ENTERS(to)
#define RC_BRA_BODY(from, to, ...)                                                    \
    do {                                                                              \
        RC_OUT_(VXM_T_BRA, from, to);                                                 \
        RC_TRACE_JUMP_(to);                                                           \
        RC_TAIL_CALL(__VA_ARGS__);                                                    \
    } while (0)
#define RC_JMP_BODY(from, to, ...)                                                    \
    do {                                                                              \
        RC_OUT_(vxm_t_jmp(EA_ABSL), from, to);                                        \
        RC_TRACE_JUMP_(to);                                                           \
        RC_TAIL_CALL(__VA_ARGS__);                                                    \
    } while (0)
#define RC_BCC_BODY(cond, from, to, ...) \
    RC_IF_OUT_(cond, VXM_T_BCCS_NOT_TAKEN, from, to, RC_TRACE_JUMP_(to); RC_TAIL_CALL(__VA_ARGS__))
#define RC_BCCW_BODY(cond, from, to, ...) \
    RC_IF_OUT_(cond, VXM_T_BCCW_NOT_TAKEN, from, to, RC_TRACE_JUMP_(to); RC_TAIL_CALL(__VA_ARGS__))

// BRA or Bcc at `from` to an RTS at `to` (the routine ends there).
#define RC_BRA_RTS(from, to)                                                          \
    do {                                                                              \
        RC_OUT_(VXM_T_BRA, from, to);                                                 \
        RC_RTS();                                                                     \
    } while (0)
#define RC_BCC_RTS(cond, from, to) RC_IF_OUT_(cond, VXM_T_BCCS_NOT_TAKEN, from, to, RC_RTS())
#define RC_BCCW_RTS(cond, from, to) RC_IF_OUT_(cond, VXM_T_BCCW_NOT_TAKEN, from, to, RC_RTS())

// BRA or Bcc at `from` into code at `to` that the translation does not cover: the run
// stops there as at any untraced entry.
#define RC_BRA_UNTRACED(from, to)                                                     \
    do {                                                                              \
        RC_OUT_(VXM_T_BRA, from, to);                                                 \
        RC_UNTRACED_AT_(to);                                                          \
    } while (0)
#define RC_BCC_UNTRACED(cond, from, to) RC_IF_OUT_(cond, VXM_T_BCCS_NOT_TAKEN, from, to, RC_UNTRACED_AT_(to))
#define RC_BCCW_UNTRACED(cond, from, to) RC_IF_OUT_(cond, VXM_T_BCCW_NOT_TAKEN, from, to, RC_UNTRACED_AT_(to))

// ---- folded twins -----------------------------------------------------------------
// One translation serving several copies of the same code that lie `shift` bytes apart:
// the branch and target are named by the first copy's addresses (checked at compile
// time as the plain macros check them) and the check point is the running copy's own.
#define RC_TWIN_CHECKPOINT(from, to, shift)                                           \
    do {                                                                              \
        static_assert((to) <= (from), "backward branch with a target above it");      \
        vxm_checkpoint((uint32_t)((from) + (shift)));                                 \
    } while (0)
#define RC_BACK_TWIN_(cost, from, to, shift)                                          \
    do {                                                                              \
        RC_CYC(cost);                                                                 \
        RC_TWIN_CHECKPOINT(from, to, shift);                                          \
        goto L_##to;                                                                  \
    } while (0)
#define RC_BRA_BACK_TWIN(from, to, shift) RC_BACK_TWIN_(VXM_T_BRA, from, to, shift)
#define RC_BCC_BACK_TWIN(cond, from, to, shift)                                       \
    do {                                                                              \
        if (cond) RC_BACK_TWIN_(VXM_T_BCC_TAKEN, from, to, shift);                    \
        RC_CYC(VXM_T_BCCS_NOT_TAKEN);                                                 \
    } while (0)
#define RC_BCCW_BACK_TWIN(cond, from, to, shift)                                      \
    do {                                                                              \
        if (cond) RC_BACK_TWIN_(VXM_T_BCC_TAKEN, from, to, shift);                    \
        RC_CYC(VXM_T_BCCW_NOT_TAKEN);                                                 \
    } while (0)
#define RC_DBRA_TWIN(reg, from, to, shift)                                            \
    do {                                                                              \
        if (vxm_dbra_step(reg)) RC_BACK_TWIN_(VXM_T_DBCC_LOOP, from, to, shift);      \
        RC_CYC(VXM_T_DBCC_EXPIRED);                                                   \
    } while (0)

// A twin's BRA back into the tail body `fn` (arguments after it).
#define RC_BRA_BODY_TWIN(from, to, shift, ...)                                        \
    do {                                                                              \
        RC_CYC(VXM_T_BRA);                                                            \
        RC_TWIN_CHECKPOINT(from, to, shift);                                          \
        RC_TAIL_CALL(__VA_ARGS__);                                                    \
    } while (0)

// A twin's BRA or JMP (xxx).L back into a routine with its own entry `to` (fn).
#define RC_TAIL_BACK_TWIN(cost, from, to, shift, fn)                                  \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        RC_TWIN_CHECKPOINT(from, to, shift);                                          \
        fn();                                                                         \
        return;                                                                       \
    } while (0)
#define RC_BRA_TAIL_BACK_TWIN(from, to, shift, fn) RC_TAIL_BACK_TWIN(VXM_T_BRA, from, to, shift, fn)
#define RC_JMP_TAIL_BACK_TWIN(from, to, shift, fn) RC_TAIL_BACK_TWIN(vxm_t_jmp(EA_ABSL), from, to, shift, fn)

// ---- folded forward branches ------------------------------------------------------
// A forward Bcc whose two paths the translation folds into one (a select, or one helper
// serving both): the branch's cost by its size, and the condition for the code to
// choose by.
inline bool vxm_bcc_folded(bool taken, int not_taken) {
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += (uint64_t)(taken ? VXM_T_BCC_TAKEN : not_taken);
    return taken;
}
#define RC_BCC_FOLDED(cond) vxm_bcc_folded((cond), VXM_T_BCCS_NOT_TAKEN)
#define RC_BCCW_FOLDED(cond) vxm_bcc_folded((cond), VXM_T_BCCW_NOT_TAKEN)
// A forward BRA whose target the translation reaches by its own structure: the end of
// the helper it stands in, the join after an if, or the tail body called right after it.
#define RC_BRA_FOLDED() RC_CYC(VXM_T_BRA)
// The same where the target is another routine's entry whose code follows as a tail
// body: a trace sees that entry entered, as the 68000 enters it.
#define RC_BRA_FOLDED_INTO(to)                                                        \
    do {                                                                              \
        static_assert(((to) & 1) == 0, "branch to an odd address");                    \
        RC_CYC(VXM_T_BRA);                                                            \
        RC_TRACE_JUMP_(to);                                                           \
    } while (0)

// ---- branches whose target the translation writes in place ------------------------
// A branch at `from` to `to` that the translation does not reach by a label: its target
// is a native loop's next turn, or a few instructions written out again right after the
// branch, or the handler the code calls next. The branch's cost by its size, and the
// check point when `to` lies at or below `from`; both are literals (or constant names),
// checked at compile time as the plain macros check them. The Bcc and DBRA forms return
// whether the branch is taken, for the code to go on by.
template <uint32_t From, uint32_t To>
constexpr uint32_t rc_branch_from() {
    static_assert((To & 1) == 0, "branch to an odd address");
    return From;
}
template <uint32_t From, uint32_t To>
constexpr uint32_t rc_back_from() {
    static_assert((To & 1) == 0, "branch to an odd address");
    static_assert(To <= From, "backward branch with a target above it");
    return From;
}
inline bool vxm_bcc_in_place(bool taken, int not_taken, bool back, uint32_t check_at) {
    VXM_COUNT_INSN(1);
    if (taken) {
        vxm_cpu.cycles += VXM_T_BCC_TAKEN;
        if (back) vxm_checkpoint(check_at);
    } else {
        vxm_cpu.cycles += (uint64_t)not_taken;
    }
    return taken;
}
inline void vxm_bra_in_place(bool back, uint32_t check_at) {
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += VXM_T_BRA;
    if (back) vxm_checkpoint(check_at);
}
// DBRA Dn at a native loop's end: true (10, a check point at `check_at`) while it loops.
inline bool vxm_dbra_loops(int reg, uint32_t check_at) {
    VXM_COUNT_INSN(1);
    if (vxm_dbra_step(reg)) {
        vxm_cpu.cycles += VXM_T_DBCC_LOOP;
        vxm_checkpoint(check_at);
        return true;
    }
    vxm_cpu.cycles += VXM_T_DBCC_EXPIRED;
    return false;
}
#define RC_BRA_IN_PLACE(from, to) vxm_bra_in_place((to) <= (from), rc_branch_from<(from), (to)>())
#define RC_BCC_IN_PLACE(cond, from, to)                                               \
    vxm_bcc_in_place((cond), VXM_T_BCCS_NOT_TAKEN, (to) <= (from), rc_branch_from<(from), (to)>())
#define RC_BCCW_IN_PLACE(cond, from, to)                                              \
    vxm_bcc_in_place((cond), VXM_T_BCCW_NOT_TAKEN, (to) <= (from), rc_branch_from<(from), (to)>())
#define RC_DBRA_LOOPS(reg, from, to) vxm_dbra_loops((reg), rc_back_from<(from), (to)>())
// A loop entered past its DBRA, whose head lies just after it: the DBRA's target is
// above it, and it closes the loop all the same, so it is a check point too.
template <uint32_t From, uint32_t To>
constexpr uint32_t rc_forward_from() {
    static_assert((To & 1) == 0, "branch to an odd address");
    static_assert(To > From, "forward branch with a target below it");
    return From;
}
#define RC_DBRA_LOOPS_FWD(reg, from, to) vxm_dbra_loops((reg), rc_forward_from<(from), (to)>())
// The same in folded twins: named by the first copy's addresses, the check point at the
// running copy's own (`shift` bytes on).
#define RC_BRA_IN_PLACE_TWIN(from, to, shift)                                         \
    vxm_bra_in_place((to) <= (from), rc_branch_from<(from), (to)>() + (uint32_t)(shift))
#define RC_BCC_IN_PLACE_TWIN(cond, from, to, shift)                                   \
    vxm_bcc_in_place((cond), VXM_T_BCCS_NOT_TAKEN, (to) <= (from),                    \
                     rc_branch_from<(from), (to)>() + (uint32_t)(shift))
#define RC_BCCW_IN_PLACE_TWIN(cond, from, to, shift)                                  \
    vxm_bcc_in_place((cond), VXM_T_BCCW_NOT_TAKEN, (to) <= (from),                    \
                     rc_branch_from<(from), (to)>() + (uint32_t)(shift))
#define RC_DBRA_LOOPS_TWIN(reg, from, to, shift)                                      \
    vxm_dbra_loops((reg), rc_back_from<(from), (to)>() + (uint32_t)(shift))
// One next-record step that the translation shares among several DBRAs of the game, all
// to the same loop head (a walk whose routines and exits each end in their own copy):
// the check point at the running DBRA's address `at`, which the code that chose the step
// names from its table of places, whichever way that DBRA points. True while it loops.
#define RC_DBRA_SHARED(reg, at) vxm_dbra_loops((reg), (at))

// ---- the record walk's calls ------------------------------------------------------
// A walk over records whose routines may continue the walk themselves makes the unwind
// test after its own bookkeeping: these are RC_CALL and RC_JSR_IND without it. The code
// after them tests vxm_cpu.unwind_depth before anything else.
#define RC_WALK_CALL(cost, ret, fn)                                                   \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        vxm_push_return(ret);                                                         \
        fn();                                                                         \
    } while (0)
#define RC_WALK_JSR_IND(cost, at, ret, target)                                        \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        const uint32_t rc_target_ = (target);                                         \
        vxm_push_return(ret);                                                         \
        vxm_cpu.jump_pc = (at);                                                       \
        vxm_dispatch(rc_target_ & 0xFFFFFF);                                          \
    } while (0)

// ---- a computed jump through a table of routines ----------------------------------
// JMP through a table whose entries are all translated routines, taken in a tail body
// (a helper entered by RC_TAIL_CALL): the routine ends in the entry `index` of `table`
// (an array of VxmRoutineFn). An index outside the table stops the run as untraced code.
#define RC_JMP_TABLE(cost, at, table, index)                                          \
    do {                                                                              \
        RC_LEAVES_ROUTINE();                                                          \
        RC_CYC(cost);                                                                 \
        const uint32_t rc_index_ = (uint32_t)(index);                                 \
        vxm_cpu.jump_pc = (at);                                                       \
        if (rc_index_ >= sizeof(table) / sizeof((table)[0])) vxm_throw_untraced(at);  \
        (table)[rc_index_]();                                                         \
        return;                                                                       \
    } while (0)

// The game's jumps back to its reset routine.
#define RC_REENTER_RESET(cost)                                                        \
    do {                                                                              \
        RC_CYC(cost);                                                                 \
        vxm_reenter_reset();                                                          \
    } while (0)

// ---- status register ----------------------------------------------------------------
inline void vxm_sr_write(uint32_t cost, uint32_t word) {
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += cost;
    vxm_sr_split(word & 0xFFFF);
    vxm_irq_check();
}
#define RC_MOVE_SR(cost, word) vxm_sr_write(cost, word)
#define RC_ANDI_SR(imm) vxm_sr_write(VXM_T_SR_IMM_OP, vxm_sr_word() & (imm))
#define RC_ORI_SR(imm) vxm_sr_write(VXM_T_SR_IMM_OP, vxm_sr_word() | (imm))
#define RC_EORI_SR(imm) vxm_sr_write(VXM_T_SR_IMM_OP, vxm_sr_word() ^ (imm))
#define RC_ANDI_CCR(imm) vxm_sr_write(VXM_T_SR_IMM_OP, (vxm_sr_word() & 0xFF00) | (vxm_sr_word() & (imm) & 0x1F))
#define RC_ORI_CCR(imm) vxm_sr_write(VXM_T_SR_IMM_OP, vxm_sr_word() | ((imm) & 0x1F))

// ---- bus shorthands -----------------------------------------------------------------
#define RB(a) vxm_bus_read8(a)
#define RW(a) vxm_bus_read16(a)
#define RL(a) vxm_bus_read32(a)
#define WB(a, v) vxm_bus_write8((a), (v))
#define WW(a, v) vxm_bus_write16((a), (v))
#define WL(a, v) vxm_bus_write32((a), (v))

// ---- register writes ----------------------------------------------------------------
// Byte and word operations on a data register replace only its low bits: the low bytes
// copied over the value's first bytes (a little-endian host's low end), which the
// compiler makes one partial move where a mask and an or took three instructions.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "low-part inserts assume a little-endian host");
inline void rc_set_b(uint32_t& r, uint32_t v) { uint32_t t = r; const uint8_t lo = (uint8_t)v; __builtin_memcpy(&t, &lo, 1); r = t; }
inline void rc_set_w(uint32_t& r, uint32_t v) { uint32_t t = r; const uint16_t lo = (uint16_t)v; __builtin_memcpy(&t, &lo, 2); r = t; }
inline uint32_t rc_sx_b(uint32_t v) { return (uint32_t)(int32_t)(int8_t)(v & 0xFF); }
inline uint32_t rc_sx_w(uint32_t v) { return (uint32_t)(int32_t)(int16_t)(v & 0xFFFF); }

// ---- MOVEM --------------------------------------------------------------------------
// Register masks in list order: bit 0 = D0 ... bit 7 = D7, bit 8 = A0 ... bit 15 = A7.
// The MOVEM forms are forced inline and their loops unrolled: every mask the game uses is
// a constant, so each MOVEM compiles to its own registers' accesses, with no mask counted
// or tested at run time.
#define VXM_MOVEM_OP inline __attribute__((always_inline))

VXM_MOVEM_OP uint32_t& rc_reg(int i) { return i < 8 ? vxm_cpu.d[i] : vxm_cpu.a[i - 8]; }
constexpr int rc_mask_count(uint32_t mask) {
    int n = 0;
    for (int i = 0; i < 16; ++i) n += (mask >> i) & 1;
    return n;
}

// Where a MOVEM's whole block of `bytes` bytes from `low` up lies inside one plain page
// (the stack's always does), it is moved in one piece: the page looked up once, A7 stored
// once, the bytes as the register-by-register moves leave them. A block that leaves its
// page, one in a page the decoder serves (and so every one while a write watch is
// installed), and a list that holds A7 itself go register by register.
VXM_MOVEM_OP bool rc_movem_in_page(uint32_t low, int bytes) { return (low & 0xFFFF) + (uint32_t)bytes <= 0x10000; }

// MOVEM.size list,-(A7): the memory holds D0 lowest, as the 68000 leaves it.
VXM_MOVEM_OP void vxm_movem_push(uint32_t mask, int size) {
    using namespace vxm_bus_detail;
    const int n = rc_mask_count(mask);
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += vxm_t_movem_to_mem(EA_PREDEC, size, n);
    if (!(mask & 0x8000)) {
        const uint32_t low = vxm_cpu.a[7] - (uint32_t)(size * n);
        uint8_t* p = vxm_bus_write_page[wide_page(low)];
        if (p && rc_movem_in_page(low, size * n)) {
            RamByte* at = ram(p) + (low & 0xFFFE);
#pragma GCC unroll 16
            for (int i = 0; i < 16; ++i) {
                if (!((mask >> i) & 1)) continue;
                if (size == 4) ram_put32(at, rc_reg(i));
                else ram_put16(at, rc_reg(i) & 0xFFFF);
                at += size;
            }
            vxm_cpu.a[7] = low;
            return;
        }
    }
#pragma GCC unroll 16
    for (int i = 15; i >= 0; --i) {
        if (!((mask >> i) & 1)) continue;
        vxm_cpu.a[7] -= size;
        if (size == 4) vxm_bus_write32(vxm_cpu.a[7], rc_reg(i));
        else vxm_bus_write16(vxm_cpu.a[7], rc_reg(i) & 0xFFFF);
    }
}
// MOVEM.size (A7)+,list; words are sign-extended into the whole register.
VXM_MOVEM_OP void vxm_movem_pop(uint32_t mask, int size) {
    using namespace vxm_bus_detail;
    const int n = rc_mask_count(mask);
    VXM_COUNT_INSN(1);
    vxm_cpu.cycles += vxm_t_movem_to_reg(EA_POSTINC, size, n);
    if (!(mask & 0x8000)) {
        const uint32_t low = vxm_cpu.a[7];
        const uint8_t* p = vxm_bus_read_page[wide_page(low)];
        if (p && rc_movem_in_page(low, size * n)) {
            const RamByte* at = ram(p) + (low & 0xFFFE);
#pragma GCC unroll 16
            for (int i = 0; i < 16; ++i) {
                if (!((mask >> i) & 1)) continue;
                rc_reg(i) = size == 4 ? ram_be32(at) : rc_sx_w(ram_be16(at));
                at += size;
            }
            vxm_cpu.a[7] = low + (uint32_t)(size * n);
            return;
        }
    }
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) {
        if (!((mask >> i) & 1)) continue;
        const uint32_t v = size == 4 ? vxm_bus_read32(vxm_cpu.a[7]) : rc_sx_w(vxm_bus_read16(vxm_cpu.a[7]));
        vxm_cpu.a[7] += size;
        rc_reg(i) = v;
    }
}
// MOVEM to or from memory in ascending order from `address` (control modes); the caller
// adds the cost, which depends on the addressing mode.
VXM_MOVEM_OP void vxm_movem_store(uint32_t mask, uint32_t address, int size) {
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) {
        if (!((mask >> i) & 1)) continue;
        if (size == 4) vxm_bus_write32(address, rc_reg(i));
        else vxm_bus_write16(address, rc_reg(i) & 0xFFFF);
        address += size;
    }
}
VXM_MOVEM_OP void vxm_movem_load(uint32_t mask, uint32_t address, int size) {
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) {
        if (!((mask >> i) & 1)) continue;
        rc_reg(i) = size == 4 ? vxm_bus_read32(address) : rc_sx_w(vxm_bus_read16(address));
        address += size;
    }
}
#define RC_MOVEM_PUSH_L(mask) vxm_movem_push((mask), 4)
#define RC_MOVEM_POP_L(mask) vxm_movem_pop((mask), 4)
#define RC_MOVEM_PUSH_W(mask) vxm_movem_push((mask), 2)
#define RC_MOVEM_POP_W(mask) vxm_movem_pop((mask), 2)
