// The bookkeeping of a native loop that runs its turns one by one, kept in host registers.
//
// Where every instruction of a loop's turns is a move into plain memory or a register,
// nothing between two of its check points can read the cycle count, the check points'
// count or the loop address: only a check point that reaches the cycle limit runs the
// boundary, where the frame service, an interrupt or a host sees them. A loop that asks
// before each turn's branch whether its check point stays below the limit, and leaves
// the loop where it would not, may therefore keep the three in host registers while its
// turns run and write them back once at its end: every instruction is still charged, and
// every check point counted, one at a time, as the turns run. Left to the compiler, the
// count and the loop address are stored at every turn (the check point's boundary call
// keeps them in memory). With the shortcuts off too: this passes no turn in one step.
#pragma once
#include <cstdint>

#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_timing.h"

struct VxmSteppedTurns {
    uint64_t cycles;   // the machine's count as the turns run
    uint64_t limit;    // the cycle limit, which nothing inside the loop moves
    uint64_t checks;   // check points made since the loop began
};

inline VxmSteppedTurns vxm_stepped_begin() { return {vxm_cpu.cycles, vxm_cpu.cycle_limit, 0}; }
// An instruction of a turn, costing `cost` (RC_CYC's counterpart).
inline void vxm_stepped_cyc(VxmSteppedTurns& t, uint64_t cost) {
    VXM_COUNT_INSN(1);
    t.cycles += cost;
}
// Whether a taken Bcc's check point would stay below the cycle limit.
inline bool vxm_stepped_bcc_fits(const VxmSteppedTurns& t) { return t.cycles + VXM_T_BCC_TAKEN < t.limit; }
// A taken Bcc back, after vxm_stepped_bcc_fits said its check point stays below the limit.
inline void vxm_stepped_bcc_back(VxmSteppedTurns& t) {
    VXM_COUNT_INSN(1);
    t.cycles += VXM_T_BCC_TAKEN;
    ++t.checks;
}
// The loop's end: the count, the check points and, where there was one, the last check
// point's branch (`at`) back into the machine, before anything else runs.
inline void vxm_stepped_end(const VxmSteppedTurns& t, uint32_t at) {
    vxm_cpu.cycles = t.cycles;
    if (t.checks) {
        vxm_cpu.boundary_count += t.checks;
        vxm_cpu.loop_pc = at;
    }
}
// The taken branch at `from` back to `to` (checked as the plain macros check them), and
// the end naming the same branch.
#define RC_STEPPED_BCC_BACK(t, from, to) ((void)rc_back_from<(from), (to)>(), vxm_stepped_bcc_back(t))
#define RC_STEPPED_END(t, from, to) vxm_stepped_end((t), rc_back_from<(from), (to)>())
