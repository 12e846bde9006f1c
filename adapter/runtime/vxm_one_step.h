// Work passed in one step: the one mechanism behind every fast path of the translated code.
//
// A run of loop turns that nothing else can interrupt (no frame service, no interrupt,
// no write that a later turn reads through the bus) until one of its check points
// reaches the cycle limit may be done at once: its effects applied together, then its
// cycles, check points, loop address and instruction count charged as the turns one by
// one would have charged them. A page path does the same for a few instructions with no
// check point between them, reading and writing a plain page directly. Every such path
// asks three things of this file: how many turns fit below the limit, where the bytes lie
// as host memory, and the bookkeeping of what was passed. With the shortcuts off, the
// first two answer "none", so every path takes its stepped code, instruction by
// instruction; the state hashes of the two must never differ.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"

// Set: every fast path runs its stepped code. Read from the environment variable
// VXM_NO_SHORTCUTS ("1") once at start-up by every program built from the tree; a test
// sets it with vxm_test_set_no_shortcuts (vxm_test_hooks.h).
extern bool vxm_no_shortcuts;
// The value the environment gave at start-up, which tests put back after setting it.
extern const bool vxm_no_shortcuts_at_start;
// The passes made in one step since the program started: a test tells from it whether
// the fast paths ran.
extern uint64_t vxm_one_step_passes;

inline bool vxm_shortcuts_on() { return !vxm_no_shortcuts; }

// ---- the limit ----------------------------------------------------------------------
// The cycles that may still be spent with every check point among them below the cycle
// limit: work of up to this many cycles, whose last check point comes at its end or
// before, can be passed in one step. 0 with the shortcuts off.
inline uint64_t vxm_one_step_room() {
    const CpuState& c = vxm_cpu;
    if (vxm_no_shortcuts || c.cycles >= c.cycle_limit) return 0;
    return c.cycle_limit - 1 - c.cycles;
}
// How many turns of `turn` cycles each (however many check points each holds, the last
// at or before the turn's end) fit below the cycle limit. 0 with the shortcuts off.
inline uint64_t vxm_one_step_turns(uint64_t turn) { return vxm_one_step_room() / turn; }
// Whether work of `cycles` cycles, its last check point at its end or before, fits.
inline bool vxm_one_step_fits(uint64_t cycles) {
    return !vxm_no_shortcuts && vxm_cpu.cycles + cycles < vxm_cpu.cycle_limit;
}

// ---- the bytes ----------------------------------------------------------------------
// The bus page `page` (address bits 16-23) as host memory where its bytes are plain (work
// RAM, sprite RAM; no page is while a write watch is installed, which must see every
// write) and the shortcuts on; else null.
inline uint8_t* vxm_one_step_page(uint32_t page) {
    return vxm_no_shortcuts ? nullptr : vxm_bus_write_page[page & 0xFF];
}
// The host bytes of [at, at + bytes) (at taken as 24 bits) where a pass in one step may
// read and write them directly: inside one plain page (vxm_one_step_page), with no
// routine entry traced (a trace sees the stepped path's entries); else null.
inline uint8_t* vxm_one_step_bytes(uint32_t at, uint32_t bytes) {
    if (vxm_no_shortcuts || vxm_cpu.trace_enabled) return nullptr;
    uint8_t* p = vxm_one_step_page(at >> 16);
    if (!p || (at & 0xFFFF) + (uint64_t)bytes > 0x10000) return nullptr;
    return p + (at & 0xFFFF);
}

// ---- the bookkeeping ----------------------------------------------------------------
// Charges work passed in one step as its instructions one by one charge it: `cycles`,
// `checks` check points (the last at the branch `at`, which becomes loop_pc; none leaves
// loop_pc alone) and `insns` instructions. The boundary is the caller's: the work passed
// ends below the limit, or at the check point that the caller then makes.
inline void vxm_one_step_charge(uint64_t cycles, uint64_t checks, uint32_t at, uint64_t insns) {
    CpuState& c = vxm_cpu;
    VXM_COUNT_INSN(insns);
    (void)insns;
    c.cycles += cycles;
    if (checks) {
        c.boundary_count += checks;
        c.loop_pc = at;
    }
    ++vxm_one_step_passes;
}
// The count of a DBRA Dn as the turns passed leave it: its low word counted down by
// `turns`, or -1 where the DBRA has fallen through. A DBRA sets no flag.
inline void vxm_one_step_dbra(int dn, uint64_t turns) {
    rc_set_w(vxm_cpu.d[dn], vxm_cpu.d[dn] - (uint32_t)turns);
}
inline void vxm_one_step_dbra_expired(int dn) { rc_set_w(vxm_cpu.d[dn], 0xFFFF); }
// Cycles spent inside a pass before its own bookkeeping, where a page's writer reads the
// count at each store (the instructions and check points are charged after).
inline void vxm_one_step_spend(uint64_t cycles) { vxm_cpu.cycles += cycles; }
// The last check point of a pass that runs up to it: the branch at `from` back to `to`
// (checked at compile time as the plain macros check them); the boundary runs there when
// it is one.
#define RC_ONE_STEP_CHECK(from, to) vxm_checkpoint(rc_back_from<(from), (to)>())
