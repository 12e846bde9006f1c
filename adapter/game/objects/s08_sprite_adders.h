// The sprite adder from registers (rc_sprite_add_regs) for the loops that call it once a
// sprite and pass their turns in one step: the cost of its call and the call's effects.
#pragma once
#include <cstdint>

#include "s08_sprite_guard.h"
#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_free_runs.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_timing.h"
#include "vxm_wram.h"

// The adder's instructions up to its RTS, as its path through plain pages charges them:
// MOVEM.L D3-D4/A0,-(A7), MOVEA.L, five word moves, two shifts, ADDQ, the pointer's
// MOVE.L and MOVEM.L (A7)+,D3-D4/A0.
constexpr uint64_t VXM_ADD_REGS_CYCLES = vxm_t_movem_to_mem(EA_PREDEC, 4, 3) + vxm_t_move(EA_ABSL, EA_AN, 4) +
                                         5 * vxm_t_move(EA_DN, EA_POSTINC, 2) + 2 * vxm_t_shift(2, 6) +
                                         vxm_t_addq(EA_AN, 4) + vxm_t_move(EA_AN, EA_ABSL, 4) +
                                         vxm_t_movem_to_reg(EA_POSTINC, 4, 3);
constexpr uint64_t VXM_ADD_REGS_INSNS = 12;
// A JSR (xxx).L to the adder and its RTS, the adder's own instructions between.
constexpr uint64_t VXM_ADD_REGS_CALL_CYCLES = vxm_t_jsr(EA_ABSL) + VXM_ADD_REGS_CYCLES + VXM_T_RTS;
constexpr uint64_t VXM_ADD_REGS_CALL_INSNS = 1 + VXM_ADD_REGS_INSNS + 1;

// A call of rc_sprite_add_obj or rc_sprite_add_regs returning to `ret`, the call's
// instruction costing `cost` (a JSR or BSR), with the adder and its RTS, in one step where
// the adder's plain path applies and the return address's slot lies in plain work RAM:
// everything as the call, the adder and its RTS leave it (the return address below A7,
// the adder's entry in PC), the cycles and instructions charged. False where nothing was
// done, and the caller makes the call as written: RC_CALL_SPRITE_ADD_OBJ below.
bool vxm_sprite_add_obj_call(uint64_t cost, uint32_t ret);
bool vxm_sprite_add_regs_call(uint64_t cost, uint32_t ret);

#define RC_CALL_SPRITE_ADD_OBJ(cost, ret)                                             \
    do {                                                                              \
        if (!vxm_sprite_add_obj_call((cost), (ret))) RC_CALL(cost, ret, rc_sprite_add_obj); \
    } while (0)
#define RC_CALL_SPRITE_ADD_REGS(cost, ret)                                            \
    do {                                                                              \
        if (!vxm_sprite_add_regs_call((cost), (ret))) RC_CALL(cost, ret, rc_sprite_add_regs); \
    } while (0)
// JSR (xxx).L to either adder.
#define RC_JSR_L_SPRITE_ADD_OBJ(ret) RC_CALL_SPRITE_ADD_OBJ(vxm_t_jsr(EA_ABSL), ret)
#define RC_JSR_L_SPRITE_ADD_REGS(ret) RC_CALL_SPRITE_ADD_REGS(vxm_t_jsr(EA_ABSL), ret)

// The entry the adder writes at `e`: D1, D2, the pixel x and y (D3 and D4 shifted right
// by 6, at most 0x3FF), D5: as two longs and a word.
inline void vxm_add_regs_entry_put(vxm_bus_detail::RamByte* e, uint32_t x, uint32_t y) {
    using namespace vxm_bus_detail;
    ram_put32(e, vxm_cpu.d[1] << 16 | (vxm_cpu.d[2] & 0xFFFF));
    ram_put32(e + 4, x << 16 | y);
    ram_put16(e + 8, vxm_cpu.d[5]);
}

// Calls of the adder from one loop, each by JSR (xxx).L returning to `ret`, in one step:
// `turn()` makes a turn's work before its call (the registers the adder reads, D1-D5,
// and whatever else the turn changes), and returns false where the turn is not one to
// pass (the loop's end); `after()` makes the turn's work after the call. At most `most`
// turns. Each call's entry goes to plain sprite RAM as the adder writes it; what the
// calls leave in work RAM (the pointer, the return address and the adder's pushes below
// A7, which the last call's values overwrite) is written once after the last, so no turn
// may read work RAM's stack or list variables, nor write the list variables (a turn reads
// its own registers and ROM): the room test's limit is read once, before the first.
// D0-D7/A0-A7 stand as the calls leave them, the adder as the routine last entered;
// nothing is charged and no flag set: the caller charges its turns and sets the flags of
// its last instruction, which must set them all. The count of turns passed; 0 where the
// adder's plain path does not apply or routine entries are traced.
template <class Turn, class After>
uint64_t vxm_add_regs_calls_in_pages(uint32_t ret, uint64_t most, Turn turn, After after) {
    using namespace vxm_bus_detail;
    CpuState& c = vxm_cpu;
    uint8_t* bank = vxm_one_step_page(VXM_SPRITE_RAM_FIRST >> 16);
    uint8_t* work = vxm_one_step_page(VXM_WORK_RAM_FIRST >> 16);
    const uint32_t slot = c.a[7] - 4, low = slot - 12;
    if (c.trace_enabled || most == 0 || !bank || !work || (low & 1) ||
        low - VXM_WORK_RAM_FIRST > VXM_WORK_RAM_SIZE - 16)
        return 0;
    // The list variables (w_sprite_base, then w_sprite_ptr) against the stack's bytes.
    if (low < w_sprite_ptr + 4 && w_sprite_base < slot + 4) return 0;
    uint32_t ptr = ram_be32(ram(work) + (w_sprite_ptr & 0xFFFF));
    const uint32_t limit = vxm_sprite_list_limit();
    uint32_t pushed_d3 = 0, pushed_d4 = 0, pushed_a0 = 0;
    bool stored = false;
    uint64_t n = 0;
    for (; n < most; ++n) {
        if ((ptr & 1) || ptr - VXM_SPRITE_RAM_FIRST > VXM_SPRITE_RAM_SIZE - 10) break;
        if (!turn()) break;
        pushed_d3 = c.d[3];
        pushed_d4 = c.d[4];
        pushed_a0 = c.a[0];
        if (ptr < limit) {   // vxm_sprite_list_room(ptr)
            vxm_add_regs_entry_put(ram(bank) + (ptr & 0xFFFF), (c.d[3] & 0xFFFF) >> 6, (c.d[4] & 0xFFFF) >> 6);
            ptr += 16;
            stored = true;
        }
        after();
    }
    if (n == 0) return 0;
    RamByte* s = ram(work) + (low & 0xFFFF);
    ram_put32(s, pushed_d3);
    ram_put32(s + 4, pushed_d4);
    ram_put32(s + 8, pushed_a0);
    ram_put32(s + 12, ret);
    if (stored) ram_put32(ram(work) + (w_sprite_ptr & 0xFFFF), ptr);
    c.pc = 0x05A7DC;   // as the adder's entry leaves it
    return n;
}

// JSR (xxx).L to the adder at `Jsr` ; ADDI.W #step,D4 ; DBRA Dn at `Dbra` back to the JSR:
// a column of sprites `step` apart in y. Its turns whose DBRA is taken, in one step,
// where none of their check points can reach the cycle limit (nothing but the column
// runs until the last of them): their sprites as the calls write them, D4 and Dn as the
// turns leave them, the flags of the last ADDI.W (which sets them all), their cycles
// and check points charged together. The turn whose DBRA expires, one whose check point
// can reach the limit and a call the adder's plain path does not take run as written.
template <uint32_t Jsr, uint32_t Dbra>
inline void vxm_add_regs_column_in_one_step(int dn, uint32_t step) {
    constexpr uint64_t kTurn = VXM_ADD_REGS_CALL_CYCLES + vxm_t_addi(EA_DN, 2) + VXM_T_DBCC_LOOP;
    constexpr uint64_t kTurnInsns = VXM_ADD_REGS_CALL_INSNS + 2;
    CpuState& c = vxm_cpu;
    uint64_t most = vxm_one_step_turns(kTurn);
    const uint64_t taken = c.d[dn] & 0xFFFF;   // the DBRAs still taken
    if (most > taken) most = taken;
    const auto turn = [] { return true; };
    const auto after = [&c, step] { vxm_ops_detail::put_w(c.d[4], c.d[4] + step); };
    const uint64_t n = vxm_add_regs_calls_in_pages(Jsr + 6, most, turn, after);
    if (n == 0) return;
    vxm_ops_detail::put_w(c.d[4], c.d[4] - step);
    addi_w(4, step);   // the last turn's ADDI.W, with its flags
    vxm_one_step_dbra(dn, n);
    vxm_one_step_charge(kTurn * n, n, rc_back_from<Dbra, Jsr>(), kTurnInsns * n);
}
