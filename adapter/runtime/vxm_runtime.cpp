/*
 * Keeps translated 68000 code in step with emulated time and the emulated stack, working on the
 * shared vxm_cpu. Check points enter vxm_boundary, which serves due frames and then runs the
 * interrupt handler as a nested native call, while returns that miss the shadow stack's top are
 * sorted out in vxm_rts_unexpected. Untraced code leaves by a long jump to vxm_run_env, which
 * needs a setjmp whose function is still active.
 */
#include "vxm_runtime.h"

#include <cstdarg>
#include <cstdio>

#include "vxm_bus.h"
#include "vxm_dispatch.h"
#include "fe_platform.h"
#include "vxm_one_step.h"

uint32_t vxm_untraced_target;
jmp_buf vxm_run_env;
const HostCallbacks* vxm_host;
void (*vxm_test_frame_hook)();
void (*vxm_test_entry_observer)(uint32_t entry);
void (*vxm_test_return_observer)(uint32_t entry);
void (*vxm_test_jump_observer)(uint32_t target);

namespace {
// Only the exact value 1 counts: 10 or an unset variable leaves the shortcuts on.
bool no_shortcuts_asked() {
    const char* v = fe_plat_getenv("VXM_NO_SHORTCUTS");
    return v && v[0] == '1' && v[1] == 0;
}
}  // namespace
// Defined here, beside vxm_boundary, so that every program linking the runtime reads the
// environment before its main runs.
const bool vxm_no_shortcuts_at_start = no_shortcuts_asked();
bool vxm_no_shortcuts = vxm_no_shortcuts_at_start;
uint64_t vxm_one_step_passes;

namespace {
int overflow_warned;
}  // namespace

void vxm_trace_hook(uint32_t entry) {
    if (vxm_test_entry_observer) vxm_test_entry_observer(entry);
}
void vxm_trace_return_hook(uint32_t entry) {
    if (vxm_test_return_observer) vxm_test_return_observer(entry);
}
void vxm_trace_jump_hook(uint32_t target) {
    if (vxm_test_jump_observer) vxm_test_jump_observer(target);
}
void vxm_nop() {}
void vxm_shadow_reset() { vxm_cpu.shadow_top = 0; }

void vxm_log(int32_t level, const char* fmt, ...) {
    if (!vxm_host || !vxm_host->log) return;
    char text[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    vxm_host->log(vxm_host->user_data, level, text);
}

void vxm_rts_unexpected(uint32_t address) {
    CpuState& c = vxm_cpu;
    const int32_t t = c.shadow_top;
    if (t > VXM_SHADOW_DEPTH) {
        // Deeper than the shadow stack holds: nothing was stored to compare with, so the
        // return is taken as the ordinary one and native and 68000 calls stay paired.
        if (!overflow_warned) {
            overflow_warned = 1;
            vxm_log(FE_LOG_WARNING, "shadow stack overflow: returns past %d calls are not checked",
                    VXM_SHADOW_DEPTH);
        }
        c.shadow_top = t - 1;
        return;
    }
    if (t >= 2) {
        // The expected return sits in slot t - 1, so the search starts below it, and i < t keeps
        // the index from going negative. With t = 5 and a match at i = 2, slot 2 is popped too:
        // shadow_top and unwind_depth both become 2.
        for (int32_t i = 1; i <= VXM_UNWIND_SEARCH && i < t; ++i) {
            if (c.shadow_stack[t - 1 - i] == address) {
                c.unwind_depth = i;
                c.shadow_top = t - 1 - i;
                return;
            }
        }
    }
    if (!vxm_is_known_odd_return(address))
        vxm_log(FE_LOG_WARNING, "rts to unexpected address %06x", address);
    vxm_dispatch(address & 0xFFFFFF);
}

void vxm_boundary() {
    CpuState& c = vxm_cpu;
    while (c.cycles >= c.next_frame_cycle) {
        // Advanced before the service runs, so a nested boundary does not serve the same mark
        // twice.
        c.next_frame_cycle += VXM_FRAME_CYCLES;
        if (vxm_test_frame_hook) [[unlikely]]
            vxm_test_frame_hook();
        else
            vxm_frame_service();
    }
    // A local count: the handler's own check points may come back in here.
    int n = VXM_IRQ_LIMIT;
    while (vxm_irq_pending() && (c.sr & 7) == 0) {
        const uint32_t word = vxm_sr_word();
        c.a[7] -= 4;
        vxm_bus_write32(c.a[7], 0);
        c.a[7] -= 2;
        vxm_bus_write16(c.a[7], word);
        c.cycles += 44;
        // Supervisor state with mask 1: while the handler keeps it, a nested boundary fails the
        // mask test above and delivers nothing.
        c.sr = 0x21;
        vxm_dispatch(vxm_bus_read32(0x000064) & 0xFFFFFF);
        // The handler used up the frame: the limit set below is already reached, so the next check
        // point serves that frame before another interrupt.
        if (c.cycles >= c.next_frame_cycle) break;
        if (--n == 0) break;
    }
    c.cycle_limit = c.next_frame_cycle;
}

void vxm_throw_untraced(uint32_t address) {
    vxm_untraced_target = address;
    longjmp(vxm_run_env, VXM_STOP_UNTRACED);
}

void vxm_exception(int32_t vector, uint32_t return_address) {
    CpuState& c = vxm_cpu;
    // Taken before sr changes, so the stacked word holds the state at the exception.
    const uint32_t word = vxm_sr_word();
    c.a[7] -= 4;
    vxm_bus_write32(c.a[7], return_address);
    c.a[7] -= 2;
    vxm_bus_write16(c.a[7], word);
    c.cycles += 34;
    c.sr = (c.sr & 7) | 0x20;
    vxm_dispatch(vxm_bus_read32((uint32_t)vector * 4));
}

void vxm_cpu_reset() {
    CpuState& c = vxm_cpu;
    c.unwind_depth = 0;
    c.shadow_top = 0;
    c.next_frame_cycle = VXM_FRAME_CYCLES;
    c.cycle_limit = VXM_FRAME_CYCLES;
    c.cycles = 0;
    c.boundary_count = 0;
    // Mask 7 holds back the interrupt in vxm_boundary until the running code lowers it to 0.
    c.sr = 0x27;
    c.flag_c = c.flag_v = c.flag_z = c.flag_n = c.flag_x = 0;
    for (int i = 0; i < 8; ++i) c.a[i] = c.d[i] = 0;
}
