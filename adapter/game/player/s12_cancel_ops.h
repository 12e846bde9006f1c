// The 68000 instruction forms that the bullet-cancel state handlers repeat beyond those
// of s12_subrec_ops.h, each one instruction with its cost; flags as the instruction
// sets them.
#pragma once
#include <cstdint>

#include "s12_subrec_ops.h"
#include "vxm_rc.h"

namespace s12 {

// SUBQ / ADDQ #n,<mem>: the result's flags; true on a borrow / carry.
inline bool subq_w(uint32_t address, uint32_t n, VxmEa ea) {
    RC_CYC(vxm_t_addq(ea, 2));
    WW(address, vxm_flags_sub(n, RW(address), 2, 1));
    return CPU.flag_c;
}
inline bool subq_b(uint32_t address, uint32_t n, VxmEa ea) {
    RC_CYC(vxm_t_addq(ea, 1));
    WB(address, vxm_flags_sub(n, RB(address), 1, 1));
    return CPU.flag_c;
}
inline void addq_b(uint32_t address, uint32_t n, VxmEa ea) {
    RC_CYC(vxm_t_addq(ea, 1));
    WB(address, vxm_flags_add(n, RB(address), 1, 1));
}
// ADDI.W / SUBI.W #v,<mem>
inline void addi_w(uint32_t address, uint32_t v, VxmEa ea) {
    RC_CYC(vxm_t_addi(ea, 2));
    WW(address, vxm_flags_add(v, RW(address), 2, 1));
}
inline void subi_w(uint32_t address, uint32_t v, VxmEa ea) {
    RC_CYC(vxm_t_addi(ea, 2));
    WW(address, vxm_flags_sub(v, RW(address), 2, 1));
}
// ANDI.B #v,<mem>
inline void andi_b(uint32_t address, uint32_t v, VxmEa ea) {
    RC_CYC(vxm_t_andi(ea, 1));
    const uint32_t r = RB(address) & v;
    WB(address, r);
    nz_b(r);
}
// CMPI.W #v,<mem> / CMPI.W #v,Dn
inline void cmpi_w(uint32_t address, uint32_t v, VxmEa ea) {
    RC_CYC(vxm_t_cmpi(ea, 2));
    vxm_flags_sub(v, RW(address), 2, 0);
}
inline void cmpi_w_dn(int dn, uint32_t v) {
    RC_CYC(vxm_t_cmpi(EA_DN, 2));
    vxm_flags_sub(v, CPU.d[dn], 2, 0);
}
// CMP.W <mem>,Dn
inline void cmp_w(int dn, uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_cmp(ea, 2));
    vxm_flags_sub(RW(address), CPU.d[dn], 2, 0);
}
// ADDI.W #v,Dn / ADD.W <mem>,Dn / SUB.W <mem>,Dn
inline void addi_w_dn(int dn, uint32_t v) {
    RC_CYC(vxm_t_addi(EA_DN, 2));
    rc_set_w(CPU.d[dn], vxm_flags_add(v, CPU.d[dn], 2, 1));
}
inline void add_w_dn(int dn, uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_alu_to_dn(ea, 2));
    rc_set_w(CPU.d[dn], vxm_flags_add(RW(address), CPU.d[dn], 2, 1));
}
inline void sub_w_dn(int dn, uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_alu_to_dn(ea, 2));
    rc_set_w(CPU.d[dn], vxm_flags_sub(RW(address), CPU.d[dn], 2, 1));
}
// MOVE.W Dn,Dm
inline void move_w_dn(int from, int to) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    rc_set_w(CPU.d[to], CPU.d[from]);
    nz_w(CPU.d[to]);
}
// CLR.L <mem>
inline void clr_l(uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_clr(ea, 4));
    WL(address, 0);
    nz_l(0);
}
// MOVEA.L An,Am
inline void movea_l(int from, int to) {
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4));
    CPU.a[to] = CPU.a[from];
}
// MOVE.L An,<mem>
inline void store_a(int an, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_AN, dst, 4));
    WL(to, CPU.a[an]);
    nz_l(CPU.a[an]);
}
// TST.B Dn / TST.W Dn
inline void tst_b_dn(int dn) {
    RC_CYC(vxm_t_tst(EA_DN, 1));
    nz_b(CPU.d[dn]);
}
// BTST #bit,Dn: true when the bit is set.
inline bool btst_dn(int dn, int bit) {
    RC_CYC(vxm_t_btst_dn(true));
    vxm_flag_btst(CPU.d[dn], bit);
    return !CPU.flag_z;
}

}  // namespace s12
