// Loops that only wait for time to pass (a delay count, a flag that only the interrupt
// handler sets) are charged in bulk: every turn of such a loop ends in the same check
// point, and nothing can change what a turn does until a check point reaches the cycle
// limit and vxm_boundary runs. So the turns up to that check point are counted at once,
// their effects applied together, and the boundary then runs with the cycles, check-point
// count and loop address that it would see turn by turn.
#pragma once
#include <cstdint>

#include "vxm_cpu.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_timing.h"

// With the shortcuts off (vxm_one_step.h) every such loop runs turn by turn: the two
// forms are compared by the tests, the replay benchmark and scripts/no_shortcuts_compare.sh.

// The number of check points, from now, up to and including the first that reaches the
// cycle limit (at least 1): the first comes `first` cycles from now, each further one
// `turn` cycles after the one before.
inline uint64_t vxm_spin_turns(uint64_t first, uint64_t turn) {
    const CpuState& c = vxm_cpu;
    const uint64_t at = c.cycles + first;
    if (at >= c.cycle_limit) return 1;
    const uint64_t gap = c.cycle_limit - at;
    return 1 + gap / turn + (gap % turn != 0);
}

// One turn of such a loop that ends in its taken backward Bcc: the body's cost and the
// branch's, which is the same for either size.
constexpr uint64_t vxm_spin_turn_bcc(uint64_t body) { return body + VXM_T_BCC_TAKEN; }
// The body's share of a loop turn whose total is stated, the turn closed by a BRA that
// its branch macro charges.
constexpr uint64_t vxm_spin_body_bra(uint64_t turn) { return turn - VXM_T_BRA; }

// Of a loop whose turns cost `turn` each (vxm_spin_turn_bcc), its closing Bcc taken now:
// the check points up to the one that reaches the cycle limit, this branch's the first.
inline uint64_t vxm_spin_bcc_turns(uint64_t turn) { return vxm_spin_turns(VXM_T_BCC_TAKEN, turn); }

// Passes `n` check points of the loop branch at `at` in one step, `cycles` in all (and
// `insns` instructions counted one by one, where the turns do more than wait).
inline void vxm_spin_charge(uint64_t n, uint64_t cycles, uint32_t at, uint64_t insns = 0) {
    VXM_COUNT_BULK(n);
    vxm_one_step_charge(cycles, n, at, insns);
}
// The same, the branch at `from` named with its target `to` (checked at compile time as
// the plain macros check them).
#define RC_SPIN_CHARGE(n, cycles, from, to) vxm_spin_charge((n), (cycles), rc_back_from<(from), (to)>())
#define RC_SPIN_CHARGE_COUNTED(n, cycles, insns, from, to)                            \
    vxm_spin_charge((n), (cycles), rc_back_from<(from), (to)>(), (insns))

// The taken Bcc at `from` back to `to` that closes a spin loop, charged for `n` turns
// (vxm_spin_bcc_turns) at once: this branch, then n - 1 whole turns of `turn` cycles,
// whose effects the code has applied; the boundary runs when the last check point
// reaches the limit, and the loop goes on at `to`.
#define RC_BCC_SPIN_BACK(n, turn, from, to)                                           \
    do {                                                                              \
        const uint64_t rc_turns_ = (n);                                               \
        RC_SPIN_CHARGE(rc_turns_, VXM_T_BCC_TAKEN + (turn) * (rc_turns_ - 1), from, to); \
        if (vxm_cpu.cycles >= vxm_cpu.cycle_limit) vxm_boundary();                    \
        goto L_##to;                                                                  \
    } while (0)

// DBRA Dn,* at `at`: a loop on itself that only spends time. Its taken turns (10
// cycles, each a check point) are counted in bulk up to the first check point that
// reaches the cycle limit, where vxm_boundary runs with the cycles, check-point count,
// loop address and Dn that it would see turn by turn; the expiry then costs 14. The
// loop touches nothing but Dn, so nothing else can tell the two forms apart.
inline void vxm_spin_dbra_self(int reg, uint32_t at) {
    CpuState& c = vxm_cpu;
    if (vxm_no_shortcuts) {
        while (vxm_dbra_loops(reg, at)) {
        }
        return;
    }
    for (;;) {
        const uint32_t left = c.d[reg] & 0xFFFF;  // taken turns still to come
        if (left == 0) break;
        // Turns up to and including the first one that ends at or past the limit.
        const uint64_t room = vxm_spin_turns(VXM_T_DBCC_LOOP, VXM_T_DBCC_LOOP);
        const uint32_t n = room < left ? (uint32_t)room : left;
        c.d[reg] -= n;  // n <= the low word, so the upper word is untouched
        vxm_spin_charge(n, (uint64_t)VXM_T_DBCC_LOOP * n, at);
        if (c.cycles >= c.cycle_limit) vxm_boundary();
    }
    rc_set_w(c.d[reg], 0xFFFF);
    VXM_COUNT_INSN(1);
    c.cycles += VXM_T_DBCC_EXPIRED;
}
#define RC_DBRA_SELF(reg, at) vxm_spin_dbra_self((reg), rc_back_from<(at), (at)>())
