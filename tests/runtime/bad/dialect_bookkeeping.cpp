// A routine file that passes turns of a loop by writing the machine's bookkeeping.
#include "vxm_rc.h"
namespace {
inline void pass_turns(uint32_t n) {
    CpuState& c = CPU;
    c.cycles += 18 * n;
}
}  // namespace
