// The main loop's turns over free task slots, passed in one step.
//
// A free slot (status bit 15 clear) costs the slot scan the same nine instructions each
// time, 110 cycles, and its BNE back to the scan's top is a check point:
//   LSL.W #6,D0 ; LEA (w_task_records).L,A5 ; ADDA.W D0,A5 ; TST.W (A5) ; BPL.S next ;
//   next: ADDQ.W #1,(w_task_index).L ; MOVE.W (w_task_index).L,D0 ; CMPI.W #61,D0 ; BNE.S top
// Where no check point of a run of such turns can reach the cycle limit, nothing but the
// scan runs until the last of them, so no slot can change in between, and the turns are
// passed together. The turn that can reach the limit, the last slot (whose BNE falls
// through) and every slot in use run as written.
#pragma once
#include <cstdint>

#include "vxm_board.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace vxm_s03 {

constexpr uint32_t TASK_SLOTS = 61;
constexpr uint64_t FREE_SLOT_TURN = vxm_t_shift(2, 6) + vxm_t_lea(EA_ABSL) + vxm_t_adda(EA_DN, 2) +
                                    vxm_t_tst(EA_IND, 2) + VXM_T_BCC_TAKEN + vxm_t_addq(EA_ABSL, 2) +
                                    vxm_t_move(EA_ABSL, EA_DN, 2) + vxm_t_cmpi(EA_DN, 2) + VXM_T_BCC_TAKEN;

// At the scan's top, D0.w the slot index just read from w_task_index. The index is
// written once for the run, so nothing is done while a write watch is installed (it must
// see every write). Afterwards D0, A5, w_task_index and the flags are those the last
// turn leaves; returns the number of turns passed.
inline uint32_t free_slots_in_one_step() {
    using namespace vxm_bus_detail;
    const CpuState& c = vxm_cpu;
    const uint32_t first = c.d[0] & 0xFFFF;
    const uint8_t* slots = vxm_work_ram + (w_task_records - VXM_WORK_RAM_FIRST);
    // A slot in use first: the most common case after a slot has run, told apart at once.
    if (first + 1 >= TASK_SLOTS || (slots[(uint64_t)first * 64] & 0x80)) return 0;
    if (!vxm_one_step_page(0x10)) return 0;
    uint64_t most = vxm_one_step_turns(FREE_SLOT_TURN);
    if (most == 0 || RW(w_task_index) != first) return 0;
    if (most > TASK_SLOTS - 1 - first) most = TASK_SLOTS - 1 - first;   // BNEs still taken
    // The first is free; the others are looked at eight a step, as the pool walks' free
    // records are (the status word's bit 15, the first byte's bit 7).
    const uint32_t n = 1 + (uint32_t)vxm_free_run_count(VxmFreeRun{5, 64, 0, 2, 0x8000, -1, FREE_SLOT_TURN, 0x000ADC},
                                                        slots + (uint64_t)(first + 1) * 64, most - 1);
    const uint32_t last = first + n - 1;
    CpuState& w = vxm_cpu;
    w.a[5] = w_task_records + 64 * last;
    // The last turn's ADDQ (its flags with X), its MOVE into D0 and its CMPI.
    add_flags_w(last, 1);
    WW(w_task_index, last + 1);
    move_w_nf(0, last + 1);
    cmpi_w(w.d[0], TASK_SLOTS);
    // Each turn's nine instructions, run one by one on the 68000.
    vxm_one_step_charge(FREE_SLOT_TURN * n, n, 0x000ADC, 9 * (uint64_t)n);
    return n;
}

// The free slots' turns one by one, as the shortcuts off run them, in a loop of their own
// from the scan's top with D0.w the slot index: D0 and A5 stay in host registers from turn
// to turn, the index word is written through its page looked up once (and again after a
// check point that runs the boundary, where a host may install a write watch), and the
// ADDQ's and the CMPI's flags are set only where something can read them: at a check point
// that runs the boundary and where the loop leaves (the full-flag build sets them at every
// turn). Stops at a slot in use (and any index outside the 61 records), which runs as
// written, as does every turn while a write watch is installed; true where the last
// slot's BNE has fallen through.
inline bool free_slots_stepped() {
    using namespace vxm_bus_detail;
    CpuState& c = vxm_cpu;
    const RamByte* const slots = ram(vxm_work_ram) + (w_task_records - VXM_WORK_RAM_FIRST);
    const RamByte* const index = ram(vxm_work_ram) + (w_task_index - VXM_WORK_RAM_FIRST);
    uint8_t* page = vxm_bus_write_page[wide_page(w_task_index)];
    if (!page) return false;
    RamByte* index_out = ram(page) + (w_task_index & 0xFFFF);
    uint32_t d0 = c.d[0], a5 = c.a[5], was = 0;
    bool turned = false, through = false;
    const auto write_back = [&c, &d0, &a5, &was] {
        c.d[0] = d0;
        c.a[5] = a5;
        add_flags_w(was, 1);             // X stands
        cmpi_w(d0, TASK_SLOTS);
    };
    for (;;) {
        const uint32_t slot = d0 & 0xFFFF;
        if (slot >= TASK_SLOTS || (slots[64 * slot].v & 0x80)) break;
        // LSL.W #6,D0 ; LEA (w_task_records).L,A5 ; ADDA.W D0,A5 ; TST.W (A5) ; BPL.S (taken)
        RC_CYC(vxm_t_shift(2, 6));
        RC_CYC(vxm_t_lea(EA_ABSL));
        RC_CYC(vxm_t_adda(EA_DN, 2)); a5 = w_task_records + 64 * slot;
        RC_CYC(vxm_t_tst(EA_IND, 2));
        RC_BCC_FOLDED(true);
        // ADDQ.W #1,(w_task_index).L ; MOVE.W (w_task_index).L,D0 ; CMPI.W #61,D0 ; BNE.S
        RC_CYC(vxm_t_addq(EA_ABSL, 2));
        was = ram_be16(index);
        ram_put16(index_out, was + 1);
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
        d0 = (d0 & 0xFFFF0000u) | ((was + 1) & 0xFFFF);   // the word just written: the page is the RAM itself
        RC_CYC(vxm_t_cmpi(EA_DN, 2));
        turned = true;
        if ((d0 & 0xFFFF) == TASK_SLOTS) {
            RC_BCC_IN_PLACE(false, 0x000ADC, 0x000AAE);
            through = true;
            break;
        }
        if (VXM_FULL_FLAGS || c.cycles + VXM_T_BCC_TAKEN >= c.cycle_limit) {
            write_back();
            RC_BCC_IN_PLACE(true, 0x000ADC, 0x000AAE);
            d0 = c.d[0];
            a5 = c.a[5];
            turned = false;
            if (!(page = vxm_bus_write_page[wide_page(w_task_index)])) return false;
            index_out = ram(page) + (w_task_index & 0xFFFF);
        } else {
            RC_BCC_IN_PLACE(true, 0x000ADC, 0x000AAE);   // a check point below the limit
        }
    }
    if (turned) write_back();
    return through;
}

// The high byte of the status word at A5, where the slot's turn tests its bits 15 (TST.W)
// and 14 (BTST #6): straight from work RAM for one of the 61 records, else through the
// bus with the instruction's own size (`word` for the TST).
inline uint32_t slot_status_high(uint32_t a5, bool word) {
    const uint32_t at = (a5 & 0xFFFFFF) - w_task_records;
    if (at < TASK_SLOTS * 64) return vxm_work_ram[(w_task_records - VXM_WORK_RAM_FIRST) + at];
    return word ? RW(a5) >> 8 : RB(a5);
}

}  // namespace vxm_s03
