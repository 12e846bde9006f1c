#include "s39_end_effect_standins.h"

#include <cstdint>

#include "vxm_cpu.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_runtime.h"

namespace {

template <uint32_t Entry>
void standin() {
    if (CPU.trace_enabled) vxm_trace_hook(Entry);
    if (Entry == 0x03C4DA) {
        rc_obj_move();   // the jitter ends in the move of part 0 by its speed and direction
    } else {
        vxm_rts_op();
    }
    if (CPU.trace_enabled) vxm_trace_return_hook(Entry);
}

}  // namespace

void large_g_end_effect_standins() {
    vxm_test_override(0x03C4DA, standin<0x03C4DA>);
    vxm_test_override(0x03C540, standin<0x03C540>);
    vxm_test_override(0x03CD0A, standin<0x03CD0A>);
    vxm_test_override(0x03C610, standin<0x03C610>);
}
