// Runtime operations that translated routines call: returns, check points and frame
// boundaries, the level-1 interrupt, exceptions and the stop for untraced code.
#pragma once
#include <csetjmp>
#include <cstdint>
#include "fe_adapter.h"
#include "vxm_cpu.h"

// Codes of the long jump to vxm_run_env.
constexpr int VXM_STOP_HOST = 1;      // the host's frame end asked to stop
constexpr int VXM_STOP_UNTRACED = 2;  // code outside the translation was reached
constexpr int VXM_STOP_REENTER = 3;   // the game jumps back to its reset routine

extern uint32_t vxm_untraced_target;
extern jmp_buf vxm_run_env;
extern const HostCallbacks* vxm_host;

void vxm_trace_hook(uint32_t entry);
// At the native return of a routine entered with tracing on (not reached when a run is
// left by a long jump).
void vxm_trace_return_hook(uint32_t entry);
// A jump into code whose translation is a tail body rather than the routine's own
// function (a task's table entry, a branch into a shared tail): the 68000 runs the code
// at `target`, so a trace sees it entered although no routine function is called.
void vxm_trace_jump_hook(uint32_t target);
// The cases of an RTS that the shadow stack's top does not match: beyond its depth,
// an unwinding return to a caller further up, or an address no call pushed.
void vxm_rts_unexpected(uint32_t address);
// An RTS to `address`: the return the shadow stack expects is taken here, inline (every
// routine ends with one); every other case goes to vxm_rts_unexpected.
inline void vxm_rts(uint32_t address) {
    CpuState& c = vxm_cpu;
    // The top entry's index, unsigned: an empty stack and one deeper than it stores both
    // lie above the depth, so one compare tests both, and the index needs no widening.
    const uint32_t i = (uint32_t)c.shadow_top - 1u;
    if (i < (uint32_t)VXM_SHADOW_DEPTH && c.shadow_stack[i] == address) [[likely]] {
        c.shadow_top = (int32_t)i;
        return;
    }
    vxm_rts_unexpected(address);
}
void vxm_boundary();
[[noreturn]] void vxm_throw_untraced(uint32_t address);
void vxm_exception(int32_t vector, uint32_t return_address);
void vxm_shadow_reset();
void vxm_nop();

// The game jumps back to its reset routine from several places (error wait, soft reset,
// service mode, crash screens). A native call would pile up frames on every such jump,
// so this long-jumps to the restart point inside the run operation instead; cycles,
// registers and the board are kept.
[[noreturn]] void vxm_reenter_reset();

// Sends an adapter message to the host's log callback (nothing when no host is set).
void vxm_log(int32_t level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The per-frame service of the adapter, run at every frame mark by vxm_boundary.
void vxm_frame_service();
// FE_TRACE was set when the run started: the frame service then prints its first
// boundaries. Read once a run, not at every frame.
extern bool vxm_frame_traced;

// Tests only: while trace_enabled is set, vxm_trace_hook passes every routine entry here.
extern void (*vxm_test_entry_observer)(uint32_t entry);
// Tests only: while trace_enabled is set, vxm_trace_return_hook passes every return here.
extern void (*vxm_test_return_observer)(uint32_t entry);
// Tests only: while trace_enabled is set, vxm_trace_jump_hook passes every such target here.
extern void (*vxm_test_jump_observer)(uint32_t target);

// Tests only: when set, vxm_boundary calls this in place of vxm_frame_service.
extern void (*vxm_test_frame_hook)();

// Clears the CPU state to the values a run starts from.
void vxm_cpu_reset();
