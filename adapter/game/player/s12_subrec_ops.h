// The few 68000 instruction forms that the sub-record driver and its attack-state
// routines repeat, each one instruction with its cost, and the PlayerSubRecord field
// offsets they share. Flags are set as the instruction sets them.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

namespace s12 {

// PlayerSubRecord, the first of a pair (the second lies kSecond bytes on).
constexpr uint32_t kSecond = 32;
constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kOffsets = 12, kKind = 16;
constexpr uint32_t kTag = 18, kSlowPair = 20, kScript = 22, kRadius = 26, kDir = 27, kPhase = 29;
constexpr uint32_t kShift = 30;
// Fields of the second record, from the first.
constexpr uint32_t kAttackScript = kSecond + 16, kStepDelay = kSecond + 20, kHold = kSecond + 21;
constexpr uint32_t kRest1 = kSecond + 22, kRest2 = kSecond + 23;

// PlayerRecord fields.
constexpr uint32_t kPlStatus1 = 1, kPlAttrHi = 2, kPlCode = 4, kPlPos = 6, kPlSpeed = 26;
constexpr uint32_t kPlVariant = 28, kPlSlowDelay = 29, kPlStyle = 30, kPlLevel = 34;
constexpr uint32_t kPlBurst = 42, kPlCounters = 52, kPlSlowSpeed = 56, kPlNormalSpeed = 57;
constexpr uint32_t kPlTrailOn = 63;

inline void lea(int an, uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_lea(ea));
    CPU.a[an] = address;
}

// BTST / BSET / BCLR / BCHG #bit on a memory byte: true when the bit was set.
inline bool btst(uint32_t address, int bit, VxmEa ea) {
    RC_CYC(vxm_t_btst_mem(ea, true));
    vxm_flag_btst(RB(address), bit);
    return !CPU.flag_z;
}
inline bool bset(uint32_t address, int bit, VxmEa ea) {
    RC_CYC(vxm_t_bset_mem(ea, true));
    const uint32_t v = RB(address);
    vxm_flag_btst(v, bit);
    WB(address, v | (1u << bit));
    return !CPU.flag_z;
}
inline bool bclr(uint32_t address, int bit, VxmEa ea) {
    RC_CYC(vxm_t_bset_mem(ea, true));
    const uint32_t v = RB(address);
    vxm_flag_btst(v, bit);
    WB(address, v & ~(1u << bit));
    return !CPU.flag_z;
}
inline void bchg(uint32_t address, int bit, VxmEa ea) {
    RC_CYC(vxm_t_bset_mem(ea, true));
    const uint32_t v = RB(address);
    vxm_flag_btst(v, bit);
    WB(address, v ^ (1u << bit));
}

// MOVE between memory operands.
inline void move_b(uint32_t from, VxmEa src, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(src, dst, 1));
    const uint32_t v = RB(from);
    WB(to, v);
    nz_b(v);
}
inline void move_w(uint32_t from, VxmEa src, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(src, dst, 2));
    const uint32_t v = RW(from);
    WW(to, v);
    nz_w(v);
}
inline void move_l(uint32_t from, VxmEa src, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(src, dst, 4));
    const uint32_t v = RL(from);
    WL(to, v);
    nz_l(v);
}
inline void move_b_imm(uint32_t to, VxmEa dst, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, dst, 1));
    WB(to, v);
    nz_b(v);
}
inline void move_w_imm(uint32_t to, VxmEa dst, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, dst, 2));
    WW(to, v);
    nz_w(v);
}
inline void move_l_imm(uint32_t to, VxmEa dst, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, dst, 4));
    WL(to, v);
    nz_l(v);
}
// MOVE.W <mem>,Dn / MOVE.B <mem>,Dn / MOVE.L <mem>,Dn
inline void load_w(int dn, uint32_t from, VxmEa src) {
    RC_CYC(vxm_t_move(src, EA_DN, 2));
    const uint32_t v = RW(from);
    rc_set_w(CPU.d[dn], v);
    nz_w(v);
}
inline void load_b(int dn, uint32_t from, VxmEa src) {
    RC_CYC(vxm_t_move(src, EA_DN, 1));
    const uint32_t v = RB(from);
    rc_set_b(CPU.d[dn], v);
    nz_b(v);
}
inline void load_l(int dn, uint32_t from, VxmEa src) {
    RC_CYC(vxm_t_move(src, EA_DN, 4));
    CPU.d[dn] = RL(from);
    nz_l(CPU.d[dn]);
}
// MOVEA.L <mem>,An
inline void load_a(int an, uint32_t from, VxmEa src) {
    RC_CYC(vxm_t_move(src, EA_AN, 4));
    CPU.a[an] = RL(from);
}
// MOVE.W Dn,<mem> / MOVE.B Dn,<mem> / MOVE.L Dn,<mem>
inline void store_w(int dn, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_DN, dst, 2));
    WW(to, CPU.d[dn]);
    nz_w(CPU.d[dn]);
}
inline void store_b(int dn, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_DN, dst, 1));
    WB(to, CPU.d[dn]);
    nz_b(CPU.d[dn]);
}
inline void store_l(int dn, uint32_t to, VxmEa dst) {
    RC_CYC(vxm_t_move(EA_DN, dst, 4));
    WL(to, CPU.d[dn]);
    nz_l(CPU.d[dn]);
}
inline void clr_b(uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_clr(ea, 1));
    WB(address, 0);
    nz_b(0);
}
inline void clr_w(uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_clr(ea, 2));
    WW(address, 0);
    nz_w(0);
}
// TST.B / TST.W <mem>
inline void tst_b(uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_tst(ea, 1));
    nz_b(RB(address));
}
inline void tst_w(uint32_t address, VxmEa ea) {
    RC_CYC(vxm_t_tst(ea, 2));
    nz_w(RW(address));
}
// MOVEQ #v,Dn
inline void moveq(int dn, int32_t v) {
    RC_CYC(VXM_T_MOVEQ);
    CPU.d[dn] = (uint32_t)v;
    nz_l(CPU.d[dn]);
}
// LSL.W #n,Dn
inline void lsl_w(int dn, uint32_t n) {
    RC_CYC(vxm_t_shift(2, (int)n));
    rc_set_w(CPU.d[dn], vxm_flags_shift(VXM_LSL, CPU.d[dn], n, 2));
}
// The index of a table of longs by a PlayerRecord or sub-record word: MOVE.W <word>,Dn ;
// LSL.W #2,Dn.
inline void word_x4(int dn, uint32_t word_address) {
    load_w(dn, word_address, EA_D16);
    lsl_w(dn, 2);
}
// MOVEA.L 0(An,Dn.W),An
inline void index_long(int an, int dn) {
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));
    CPU.a[an] = RL(CPU.a[an] + rc_sx_w(CPU.d[dn]));
}

}  // namespace s12
