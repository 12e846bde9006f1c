// The 68000 instruction forms that the item pool's handlers repeat, each one instruction
// (free_cell three) with its cost; flags as the instructions set them.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

namespace s20 {

// MOVE #imm,<ea> of the given size (1, 2 or 4).
inline void move_imm(uint32_t address, uint32_t value, VxmEa dst, int size) {
    RC_CYC(vxm_t_move(EA_IMM, dst, size));
    if (size == 1) { WB(address, value); nz_b(value); }
    else if (size == 2) { WW(address, value); nz_w(value); }
    else { WL(address, value); nz_l(value); }
}
inline void moveq(int reg, uint32_t value) {
    RC_CYC(VXM_T_MOVEQ); CPU.d[reg] = rc_sx_b(value); nz_l(CPU.d[reg]);
}
// BTST #bit,D1, for the branch that follows.
inline void btst_d1(uint32_t bit) { RC_CYC(vxm_t_btst_dn(true)); vxm_flag_btst(CPU.d[1], bit); }
// MOVEQ #0,D0 ; MOVE.W D0,(A6) ; MOVE.W D0,6(A6): the cell is free for the pool and the hit pass.
inline void free_cell() {
    moveq(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); WW(CPU.a[6], 0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); WW(CPU.a[6] + 6, 0);
}

}  // namespace s20
