// Loops that only wait for time to pass (a delay count, a flag that only the interrupt
// handler sets) are charged in bulk: every turn of such a loop ends in the same check
// point, and nothing can change what a turn does until a check point reaches the cycle
// limit and vxm_boundary runs. So the turns up to that check point are counted at once,
// their effects applied together, and the boundary then runs with the cycles, check-point
// count and loop address that it would see turn by turn.
#pragma once
#include <cstdint>

#include "vxm_cpu.h"
#include "vxm_timing.h"

// When set, the frame end's wait runs turn by turn instead: the two forms are compared
// by the tests and the replay benchmark. Off in every run of the program.
extern bool vxm_spin_stepped;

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

// Passes `n` check points of the loop branch at `at` in one step, `cycles` in all.
inline void vxm_spin_charge(uint64_t n, uint64_t cycles, uint32_t at) {
    CpuState& c = vxm_cpu;
    c.cycles += cycles;
    c.boundary_count += n;
    c.loop_pc = at;
}
