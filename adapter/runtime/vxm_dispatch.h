// Dispatch by 68000 address: computed jumps and calls, unexpected returns and the
// interrupt vector all find their translated routine here.
#pragma once
#include <cstdint>

typedef void (*VxmRoutineFn)();

struct VxmRoutineInfo {
    uint32_t address;
    const char* name;
    int subsystem;  // 0 when not known
    int real;       // 1 when translated, 0 for a generated stub that stops the run
    VxmRoutineFn fn;  // what vxm_routine_lookup finds at `address`
};

// Generated at build time from the manifest and the translated sources.
VxmRoutineFn vxm_routine_lookup(uint32_t address);
extern const VxmRoutineInfo vxm_routine_info[];
extern const int vxm_routine_info_count;
// The game's addresses that the runtime needs, marked in the manifest: the entry that a
// jump back to the reset routine re-enters, and the returns that no call pushed which
// the game makes on purpose (1 for those).
extern const uint32_t vxm_reset_entry;
int32_t vxm_is_known_odd_return(uint32_t address);

// Runs the routine whose entry address equals the whole 32-bit argument; any other
// value stops the run through vxm_throw_untraced.
void vxm_dispatch(uint32_t address);
// A listed routine that is not written yet, called directly: a test's stand-in at its
// address runs in its place; otherwise the run stops through vxm_throw_untraced.
void vxm_dispatch_unwritten(uint32_t address);

// Tests only: routines placed at an address here win over the generated table.
void vxm_test_override(uint32_t address, VxmRoutineFn fn);
void vxm_test_override_clear();
// How many routines tests have placed: a path that runs a table's routine without asking
// the dispatcher does so only while this is 0.
extern int vxm_dispatch_override_count;
