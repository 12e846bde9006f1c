// The free records of a pool walk passed in one step.
//
// Most once-a-frame walks over a pool of records in work RAM spend their time on free
// records, whose turn is always the same four instructions:
//   MOVE.W (A6),Dn or TST.W (A6) ; Bcc.S next (taken) ; next: LEA size(A6),A6 ; DBRA D7,loop
// (36 cycles, the DBRA a check point). Where no check point of those turns can reach the
// cycle limit, nothing but the walk runs until the last of them (no frame service, no
// interrupt), so no record can change in between, and the turns are passed together:
// the cycles and check points of each, A6 and D7 moved on, the loaded register and the
// flags from the last status word read. The turn whose check point can reach the limit,
// the record whose DBRA would expire and every record in use run as written, so the
// boundary runs where and when it would turn by turn.
#pragma once
#include <cstdint>

#include "vxm_board.h"
#include "vxm_rc.h"

constexpr uint32_t VXM_WORK_RAM_FIRST = 0x100000;
constexpr uint64_t VXM_FREE_TURN = vxm_t_move(EA_IND, EA_DN, 2) + VXM_T_BCC_TAKEN + vxm_t_lea(EA_D16) + VXM_T_DBCC_LOOP;
static_assert(vxm_t_tst(EA_IND, 2) == vxm_t_move(EA_IND, EA_DN, 2), "TST.W and MOVE.W to Dn cost the same");

// The records from A6 on, `stride` bytes apart, are free while their status word has no
// bit of `busy` set; `dn` is the data register the MOVE.W loads (-1 for a TST.W), and
// `dbra_at` the address of the walk's DBRA. Returns the number of turns passed.
inline uint32_t vxm_free_records_in_one_step(uint32_t stride, uint32_t busy, int dn, uint32_t dbra_at) {
    using namespace vxm_bus_detail;
    const CpuState& c = vxm_cpu;
    if (c.cycles + VXM_FREE_TURN >= c.cycle_limit) return 0;
    const uint32_t at = c.a[6] & 0xFFFFFF;
    constexpr uint32_t end = VXM_WORK_RAM_FIRST + VXM_WORK_RAM_SIZE;
    if (at < VXM_WORK_RAM_FIRST || at > end - 2) return 0;
    uint64_t most = (c.cycle_limit - 1 - c.cycles) / VXM_FREE_TURN;
    if (most > (c.d[7] & 0xFFFF)) most = c.d[7] & 0xFFFF;  // DBRAs still taken
    const uint64_t in_ram = (end - 2 - at) / stride + 1;    // status words inside work RAM
    if (most > in_ram) most = in_ram;
    const uint8_t* p = vxm_work_ram + (at - VXM_WORK_RAM_FIRST);
    uint32_t n = 0, status = 0;
    while (n < most) {
        const uint32_t s = be16(p + (uint64_t)n * stride);
        if (s & busy) break;
        status = s;
        ++n;
    }
    if (n == 0) return 0;
    CpuState& w = vxm_cpu;
    if (dn >= 0) rc_set_w(w.d[dn], status);
    nz_w(status);
    w.a[6] += n * stride;
    rc_set_w(w.d[7], w.d[7] - n);
    VXM_COUNT_INSN(4 * (uint64_t)n);  // each turn's four instructions, run one by one on the 68000
    w.cycles += VXM_FREE_TURN * n;
    w.boundary_count += n;
    w.loop_pc = dbra_at;
    return n;
}
