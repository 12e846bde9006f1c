// Plain instruction forms of the status display's frame and its icon routines: absolute
// work-RAM operands and data registers. Each adds its cost before its access and sets the
// flags the instruction sets; none of them branches, calls or returns.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

namespace rc_status_ops {

// MOVE.W #v,Dn and MOVEQ #v,Dn
inline void imm_w(int reg, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[reg], v); nz_w(v);
}
inline void moveq(int reg, uint32_t v) {
    RC_CYC(VXM_T_MOVEQ); CPU.d[reg] = v; nz_l(v);
}
// MOVE.L #v,Dn
inline void imm_l(int reg, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); CPU.d[reg] = v; nz_l(v);
}
// MOVE.W (a).L,Dn and MOVE.L (a).L,Dn
inline void load_w(int reg, uint32_t a) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); const uint32_t v = RW(a); rc_set_w(CPU.d[reg], v); nz_w(v);
}
inline void load_l(int reg, uint32_t a) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); CPU.d[reg] = RL(a); nz_l(CPU.d[reg]);
}
// MOVE.W Dn,(a).L
inline void store_w(uint32_t a, int reg) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(a, CPU.d[reg] & 0xFFFF); nz_w(CPU.d[reg]);
}
// MOVE.W #v,(a).L (CLR.W when v is 0)
inline void put_w(uint32_t a, uint32_t v) {
    RC_CYC(v == 0 ? vxm_t_clr(EA_ABSL, 2) : vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(a, v); nz_w(v);
}
// CLR.L (a).L
inline void clr_l(uint32_t a) {
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(a, 0); nz_l(0);
}
// TST.W (a).L and TST.L (a).L
inline void tst_w(uint32_t a) { RC_CYC(vxm_t_tst(EA_ABSL, 2)); nz_w(RW(a)); }
inline void tst_l(uint32_t a) { RC_CYC(vxm_t_tst(EA_ABSL, 4)); nz_l(RL(a)); }
// TST.W Dn and TST.L Dn
inline void tst_dw(int reg) { RC_CYC(vxm_t_tst(EA_DN, 2)); nz_w(CPU.d[reg]); }
inline void tst_dl(int reg) { RC_CYC(vxm_t_tst(EA_DN, 4)); nz_l(CPU.d[reg]); }
// SUBQ.W #n,(a).L and ADDQ.W #n,(a).L
inline void subq_w(uint32_t a, uint32_t n) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(a, vxm_flags_sub(n, RW(a), 2, 1));
}
inline void addq_w(uint32_t a, uint32_t n) {
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); WW(a, vxm_flags_add(n, RW(a), 2, 1));
}
// CMPI.W #v,(a).L and CMPI.W #v,Dn
inline void cmpi_w(uint32_t a, uint32_t v) { RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); vxm_flags_sub(v, RW(a), 2, 0); }
inline void cmpi_dw(int reg, uint32_t v) { RC_CYC(vxm_t_cmpi(EA_DN, 2)); vxm_flags_sub(v, CPU.d[reg], 2, 0); }
// BTST / BSET / BCLR #bit,(a).L on a byte
inline void btst(uint32_t a, uint32_t bit) { RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); vxm_flag_btst(RB(a), bit); }
inline void bset(uint32_t a, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); const uint32_t v = RB(a); vxm_flag_btst(v, bit); WB(a, v | 1u << bit);
}
inline void bclr(uint32_t a, uint32_t bit) {
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); const uint32_t v = RB(a); vxm_flag_btst(v, bit); WB(a, v & ~(1u << bit));
}
// ADDI.W / SUBI.W #v,Dn
inline void addi_w(int reg, uint32_t v) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[reg], vxm_flags_add(v, CPU.d[reg], 2, 1));
}
inline void subi_w(int reg, uint32_t v) {
    RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[reg], vxm_flags_sub(v, CPU.d[reg], 2, 1));
}
// ADD.W Ds,Dd and SUB.W Ds,Dd
inline void add_dw(int dst, int src) {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); rc_set_w(CPU.d[dst], vxm_flags_add(CPU.d[src], CPU.d[dst], 2, 1));
}
inline void sub_dw(int dst, int src) {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); rc_set_w(CPU.d[dst], vxm_flags_sub(CPU.d[src], CPU.d[dst], 2, 1));
}
// LSL.W #n,Dn
inline void lsl_w(int reg, int n) {
    RC_CYC(vxm_t_shift(2, n)); rc_set_w(CPU.d[reg], vxm_flags_shift(VXM_LSL, CPU.d[reg], (uint32_t)n, 2));
}
// MOVE.W Ds,Dd
inline void copy_w(int dst, int src) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); rc_set_w(CPU.d[dst], CPU.d[src]); nz_w(CPU.d[src]);
}
// NEG.W Dn
inline void neg_w(int reg) {
    RC_CYC(vxm_t_clr(EA_DN, 2)); rc_set_w(CPU.d[reg], vxm_flags_neg(CPU.d[reg], 2));
}
// LEA (a).L,A0
inline void lea_a0(uint32_t a) { RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = a; }

}  // namespace rc_status_ops
