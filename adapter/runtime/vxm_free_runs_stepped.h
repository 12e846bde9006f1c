// The free records of a pool walk one by one, as the shortcuts off run them.
//
// With the shortcuts off every free record's turn runs as the 68000 runs it, in a loop of
// its own instead of through the walk's whole head at each record: the record pointer
// stays in a host register from turn to turn, the status is read straight from work RAM
// (whose read page nothing remaps), and the register the status is loaded into and the
// flags of its MOVE or TST are set only where something can read them: at a check point
// that runs the boundary and where the loop leaves (the full-flag build sets them at every
// turn). Each turn charges its four instructions one by one: the status's MOVE or TST
// (`read` cycles), its Bcc over the record (taken), the step to the next record (`next`
// cycles: its LEA or ADDQ) and the DBRA D7 at From back to To, a check point while it
// loops. Only for the walks whose branch over a free record is a forward one (one check
// point a turn, the DBRA's).
#pragma once
#include <cstdint>

#include "vxm_free_runs.h"
#include "vxm_ops.h"
#include "vxm_rc.h"

// From the record at An on, while its status is free and lies in work RAM (a word at an
// even address). Returns true where the last record's DBRA has fallen through (the walk
// goes on after its loop), false at the first record that runs as written.
template <uint32_t From, uint32_t To>
inline __attribute__((always_inline)) bool vxm_free_records_stepped(const VxmFreeRun& r, uint32_t read,
                                                                     uint32_t next) {
    using namespace vxm_bus_detail;
    CpuState& c = vxm_cpu;
    if (r.checks != 1 || (r.size == 2 && (r.stride & 1))) return false;
    uint32_t an = c.a[r.an], value = 0, in_ram = 0;
    const uint8_t* f = nullptr;
    bool turned = false;
    const auto write_back = [&c, &r, &an, &value] {
        c.a[r.an] = an;
        if (r.size == 2) {
            if (r.dn >= 0) move_w(r.dn, value);
            else tst_w(value);
        } else {
            if (r.dn >= 0) move_b(r.dn, value);
            else tst_b(value);
        }
    };
    // The status of the record at An in work RAM, and how many records from it on have
    // theirs there too (the stride keeps a word's alignment): none where it lies outside.
    const auto locate = [&r, &an, &in_ram, &f] {
        const uint32_t at = ((an + r.field) & 0xFFFFFF) - VXM_WORK_RAM_FIRST;
        if (at > VXM_WORK_RAM_SIZE - (uint32_t)r.size || (r.size == 2 && (at & 1))) return;
        in_ram = (VXM_WORK_RAM_SIZE - (uint32_t)r.size - at) / r.stride + 1;
        f = vxm_work_ram + at;
    };
    locate();
    while (in_ram != 0 && !vxm_free_run_busy(r, f)) {
        RC_CYC(read);
        value = r.size == 2 ? be16(f) : f[0];
        RC_BCC_FOLDED(true);
        RC_CYC(next);
        an += r.stride;
        f += r.stride;
        --in_ram;
        turned = true;
        if (VXM_FULL_FLAGS || c.cycles + VXM_T_DBCC_LOOP >= c.cycle_limit) {
            write_back();
            if (!RC_DBRA_LOOPS(7, From, To)) return true;
            an = c.a[r.an];
            in_ram = 0;
            locate();
            turned = false;
        } else if (!RC_DBRA_LOOPS(7, From, To)) {   // a check point below the limit
            write_back();
            return true;
        }
    }
    if (turned) write_back();
    return false;
}

// The walks over A6 with a status word at +0 and the plain turn (MOVE.W (A6),Dn or
// TST.W (A6) ; Bcc.S over the record ; LEA stride(A6),A6 ; DBRA D7 at From back to To),
// as the switch asks: with the shortcuts off the free records one by one, true where the
// last record's DBRA has fallen through (the walk has ended); else the free records
// before the next that can stop, in one step, and false.
template <uint32_t From, uint32_t To>
inline __attribute__((always_inline)) bool vxm_free_records_a6(uint32_t stride, uint32_t busy, int dn) {
    const VxmFreeRun r{6, stride, 0, 2, busy, dn, VXM_FREE_TURN, From};
    if (!vxm_shortcuts_on()) return vxm_free_records_stepped<From, To>(r, vxm_t_move(EA_IND, EA_DN, 2), vxm_t_lea(EA_D16));
    (void)vxm_free_records_in_one_step(r);
    return false;
}
