// The 68000 instructions that translated routines use, one function per instruction
// form, each doing the form's work on the registers and the bus and setting the flags
// exactly as the 68000 does. None of them adds a cycle: the cost stays at the call, from
// vxm_timing.h, so a reader checks each against its instruction:
//
//     RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0120);   // MOVE.W #$120,D3
//     RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 4, 1);  // ADDQ.W #1,4(A6)
//
// One signature rule for all of them: the destination first, then the source.
// - A register destination is its number (0-7): `move_w(dn, v)`, `adda_w(an, v)`.
// - A memory destination is its address, and the form's name ends in `_m`:
//   `move_w_m(a, v)`. A read-modify-write form reads the operand, then writes it.
// - A source is a value. A memory source is read by the caller (RW(a)) before the
//   form's own accesses, as the 68000 reads the source first. Keep a memory source and a
//   post-increment in separate statements: C++ does not order a call's arguments.
// - The size is in the name (_b, _w, _l); Dn forms replace only the sized low bits.
// - Compares and tests take values (`cmp_w(dst, src)`, `tst_w(v)`); BTST forms return
//   whether the bit was set (the Z flag's inverse), BSET/BCLR/BCHG return the old bit.
// The quick and immediate forms (ADDQ, ADDI, SUBQ, SUBI, CMPI, ANDI, ORI, EORI) are
// their own names, so a translated line reads as the instruction it stands for.
#pragma once
#include <cstdint>

#include "vxm_bus.h"
#include "vxm_cpu.h"
#include "vxm_flags.h"

#define VXM_OP inline __attribute__((always_inline))

// ---- addressing -------------------------------------------------------------------
// (An)+ and -(An): the operand's address; A7 keeps even for a byte.
VXM_OP uint32_t rc_postinc(int an, int size) {
    const uint32_t at = vxm_cpu.a[an];
    vxm_cpu.a[an] += (an == 7 && size == 1) ? 2 : (uint32_t)size;
    return at;
}
VXM_OP uint32_t rc_predec(int an, int size) {
    vxm_cpu.a[an] -= (an == 7 && size == 1) ? 2 : (uint32_t)size;
    return vxm_cpu.a[an];
}

namespace vxm_ops_detail {
// The low part of a register replaced as rc_set_b and rc_set_w do (a little-endian
// host's low bytes come first).
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "low-part inserts assume a little-endian host");
VXM_OP void put_b(uint32_t& r, uint32_t v) { uint32_t t = r; const uint8_t lo = (uint8_t)v; __builtin_memcpy(&t, &lo, 1); r = t; }
VXM_OP void put_w(uint32_t& r, uint32_t v) { uint32_t t = r; const uint16_t lo = (uint16_t)v; __builtin_memcpy(&t, &lo, 2); r = t; }
VXM_OP uint32_t sx_b(uint32_t v) { return (uint32_t)(int32_t)(int8_t)(v & 0xFF); }
VXM_OP uint32_t sx_w(uint32_t v) { return (uint32_t)(int32_t)(int16_t)(v & 0xFFFF); }
}  // namespace vxm_ops_detail

// ---- moves ------------------------------------------------------------------------
// MOVEQ #v,Dn: v is the instruction's signed byte; the whole register takes it.
VXM_OP void moveq(int dn, int32_t v) {
    vxm_cpu.d[dn] = vxm_ops_detail::sx_b((uint32_t)v);
    nz_l(vxm_cpu.d[dn]);
}
VXM_OP void move_b(int dn, uint32_t v) { vxm_ops_detail::put_b(vxm_cpu.d[dn], v); nz_b(v); }
VXM_OP void move_w(int dn, uint32_t v) { vxm_ops_detail::put_w(vxm_cpu.d[dn], v); nz_w(v); }
VXM_OP void move_l(int dn, uint32_t v) { vxm_cpu.d[dn] = v; nz_l(v); }
VXM_OP void move_b_m(uint32_t a, uint32_t v) { vxm_bus_write8(a, v & 0xFF); nz_b(v); }
VXM_OP void move_w_m(uint32_t a, uint32_t v) { vxm_bus_write16(a, v & 0xFFFF); nz_w(v); }
VXM_OP void move_l_m(uint32_t a, uint32_t v) { vxm_bus_write32(a, v); nz_l(v); }
// MOVEA: a word is sign-extended into the whole register; no flags.
VXM_OP void movea_w(int an, uint32_t v) { vxm_cpu.a[an] = vxm_ops_detail::sx_w(v); }
VXM_OP void movea_l(int an, uint32_t v) { vxm_cpu.a[an] = v; }
VXM_OP void lea(int an, uint32_t a) { vxm_cpu.a[an] = a; }
VXM_OP void pea(uint32_t a) {
    vxm_cpu.a[7] -= 4;
    vxm_bus_write32(vxm_cpu.a[7], a);
}

// CLR: the memory forms write only (this board's reads have no side effects worth a read).
VXM_OP void clr_b(int dn) { vxm_ops_detail::put_b(vxm_cpu.d[dn], 0); nz_b(0); }
VXM_OP void clr_w(int dn) { vxm_ops_detail::put_w(vxm_cpu.d[dn], 0); nz_w(0); }
VXM_OP void clr_l(int dn) { vxm_cpu.d[dn] = 0; nz_l(0); }
VXM_OP void clr_b_m(uint32_t a) { vxm_bus_write8(a, 0); nz_b(0); }
VXM_OP void clr_w_m(uint32_t a) { vxm_bus_write16(a, 0); nz_w(0); }
VXM_OP void clr_l_m(uint32_t a) { vxm_bus_write32(a, 0); nz_l(0); }

VXM_OP void tst_b(uint32_t v) { nz_b(v); }
VXM_OP void tst_w(uint32_t v) { nz_w(v); }
VXM_OP void tst_l(uint32_t v) { nz_l(v); }

VXM_OP void swap(int dn) {
    const uint32_t v = vxm_cpu.d[dn];
    vxm_cpu.d[dn] = v << 16 | v >> 16;
    nz_l(vxm_cpu.d[dn]);
}
VXM_OP void ext_w(int dn) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_ops_detail::sx_b(vxm_cpu.d[dn])); nz_w(vxm_cpu.d[dn]); }
VXM_OP void ext_l(int dn) { vxm_cpu.d[dn] = vxm_ops_detail::sx_w(vxm_cpu.d[dn]); nz_l(vxm_cpu.d[dn]); }
// EXG takes the registers themselves: it pairs data and address registers alike.
VXM_OP void exg(uint32_t& rx, uint32_t& ry) {
    const uint32_t t = rx;
    rx = ry;
    ry = t;
}

// ---- addition and subtraction -----------------------------------------------------
VXM_OP void add_b(int dn, uint32_t v) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_flags_add(v, vxm_cpu.d[dn], 1, 1)); }
VXM_OP void add_w(int dn, uint32_t v) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_flags_add(v, vxm_cpu.d[dn], 2, 1)); }
VXM_OP void add_l(int dn, uint32_t v) { vxm_cpu.d[dn] = vxm_flags_add(v, vxm_cpu.d[dn], 4, 1); }
// The memory forms write the sum before they set the flags: a write that the decoder
// serves is a call, before which every flag stored so far must be in the CPU record, so
// flags set after it are stores that the next flag-setting instruction can make dead.
VXM_OP void add_b_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read8(a); vxm_bus_write8(a, (d + v) & 0xFF); (void)vxm_flags_add(v, d, 1, 1); }
VXM_OP void add_w_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read16(a); vxm_bus_write16(a, (d + v) & 0xFFFF); (void)vxm_flags_add(v, d, 2, 1); }
VXM_OP void add_l_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read32(a); vxm_bus_write32(a, d + v); (void)vxm_flags_add(v, d, 4, 1); }
VXM_OP void sub_b(int dn, uint32_t v) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_flags_sub(v, vxm_cpu.d[dn], 1, 1)); }
VXM_OP void sub_w(int dn, uint32_t v) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_flags_sub(v, vxm_cpu.d[dn], 2, 1)); }
VXM_OP void sub_l(int dn, uint32_t v) { vxm_cpu.d[dn] = vxm_flags_sub(v, vxm_cpu.d[dn], 4, 1); }
VXM_OP void sub_b_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read8(a); vxm_bus_write8(a, (d - v) & 0xFF); (void)vxm_flags_sub(v, d, 1, 1); }
VXM_OP void sub_w_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read16(a); vxm_bus_write16(a, (d - v) & 0xFFFF); (void)vxm_flags_sub(v, d, 2, 1); }
VXM_OP void sub_l_m(uint32_t a, uint32_t v) { const uint32_t d = vxm_bus_read32(a); vxm_bus_write32(a, d - v); (void)vxm_flags_sub(v, d, 4, 1); }

// ADDI, ADDQ, SUBI, SUBQ to Dn or memory: the flags of ADD and SUB.
VXM_OP void addi_b(int dn, uint32_t v) { add_b(dn, v); }
VXM_OP void addi_w(int dn, uint32_t v) { add_w(dn, v); }
VXM_OP void addi_l(int dn, uint32_t v) { add_l(dn, v); }
VXM_OP void addi_b_m(uint32_t a, uint32_t v) { add_b_m(a, v); }
VXM_OP void addi_w_m(uint32_t a, uint32_t v) { add_w_m(a, v); }
VXM_OP void addi_l_m(uint32_t a, uint32_t v) { add_l_m(a, v); }
VXM_OP void addq_b(int dn, uint32_t v) { add_b(dn, v); }
VXM_OP void addq_w(int dn, uint32_t v) { add_w(dn, v); }
VXM_OP void addq_l(int dn, uint32_t v) { add_l(dn, v); }
VXM_OP void addq_b_m(uint32_t a, uint32_t v) { add_b_m(a, v); }
VXM_OP void addq_w_m(uint32_t a, uint32_t v) { add_w_m(a, v); }
VXM_OP void addq_l_m(uint32_t a, uint32_t v) { add_l_m(a, v); }
VXM_OP void subi_b(int dn, uint32_t v) { sub_b(dn, v); }
VXM_OP void subi_w(int dn, uint32_t v) { sub_w(dn, v); }
VXM_OP void subi_l(int dn, uint32_t v) { sub_l(dn, v); }
VXM_OP void subi_b_m(uint32_t a, uint32_t v) { sub_b_m(a, v); }
VXM_OP void subi_w_m(uint32_t a, uint32_t v) { sub_w_m(a, v); }
VXM_OP void subi_l_m(uint32_t a, uint32_t v) { sub_l_m(a, v); }
VXM_OP void subq_b(int dn, uint32_t v) { sub_b(dn, v); }
VXM_OP void subq_w(int dn, uint32_t v) { sub_w(dn, v); }
VXM_OP void subq_l(int dn, uint32_t v) { sub_l(dn, v); }
VXM_OP void subq_b_m(uint32_t a, uint32_t v) { sub_b_m(a, v); }
VXM_OP void subq_w_m(uint32_t a, uint32_t v) { sub_w_m(a, v); }
VXM_OP void subq_l_m(uint32_t a, uint32_t v) { sub_l_m(a, v); }

// The flags of an ADD, ADDI or ADDQ (add_flags) or a SUB, SUBI or SUBQ (sub_flags) of
// src to the value dst, X included, with the sum nowhere stored by the form: where a full
// sprite list skips the instruction's store, or where a page path writes the sum itself.
// The compares' order of operands (cmp_w(dst, src)).
VXM_OP void add_flags_b(uint32_t dst, uint32_t src) { (void)vxm_flags_add(src, dst, 1, 1); }
VXM_OP void add_flags_w(uint32_t dst, uint32_t src) { (void)vxm_flags_add(src, dst, 2, 1); }
VXM_OP void add_flags_l(uint32_t dst, uint32_t src) { (void)vxm_flags_add(src, dst, 4, 1); }
VXM_OP void sub_flags_b(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 1, 1); }
VXM_OP void sub_flags_w(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 2, 1); }
VXM_OP void sub_flags_l(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 4, 1); }

// ADDX Dy,Dx: Dx + Dy + X. C and X are the carry out, V the signed overflow, N the top
// bit; Z is only ever cleared (a non-zero result), so a chain over a multi-word number
// leaves Z set only when every part came out zero.
namespace vxm_ops_detail {
VXM_OP uint32_t addx(uint32_t src, uint32_t dst, uint32_t mask, uint32_t sign) {
    const uint64_t s = src & mask, d = dst & mask;
    const uint64_t t = s + d + (uint64_t)(vxm_cpu.flag_x != 0);
    const uint32_t r = (uint32_t)t & mask;
    vxm_cpu.flag_c = vxm_cpu.flag_x = t > mask;
    vxm_cpu.flag_v = ((s ^ r) & (d ^ r) & sign) != 0;
    vxm_cpu.flag_n = (r & sign) != 0;
    if (r != 0) vxm_cpu.flag_z = 0;
    return r;
}
}  // namespace vxm_ops_detail
VXM_OP void addx_b(int dx, int dy) { vxm_ops_detail::put_b(vxm_cpu.d[dx], vxm_ops_detail::addx(vxm_cpu.d[dy], vxm_cpu.d[dx], 0xFF, 0x80)); }
VXM_OP void addx_w(int dx, int dy) { vxm_ops_detail::put_w(vxm_cpu.d[dx], vxm_ops_detail::addx(vxm_cpu.d[dy], vxm_cpu.d[dx], 0xFFFF, 0x8000)); }
VXM_OP void addx_l(int dx, int dy) { vxm_cpu.d[dx] = vxm_ops_detail::addx(vxm_cpu.d[dy], vxm_cpu.d[dx], 0xFFFFFFFFu, 0x80000000u); }

// ADDA, SUBA, and ADDQ, SUBQ to An: the whole register, no flags; a word source is
// sign-extended.
VXM_OP void adda_w(int an, uint32_t v) { vxm_cpu.a[an] += vxm_ops_detail::sx_w(v); }
VXM_OP void adda_l(int an, uint32_t v) { vxm_cpu.a[an] += v; }
VXM_OP void suba_w(int an, uint32_t v) { vxm_cpu.a[an] -= vxm_ops_detail::sx_w(v); }
VXM_OP void suba_l(int an, uint32_t v) { vxm_cpu.a[an] -= v; }
VXM_OP void addq_a(int an, uint32_t v) { vxm_cpu.a[an] += v; }
VXM_OP void subq_a(int an, uint32_t v) { vxm_cpu.a[an] -= v; }

// NEG.
VXM_OP void neg_b(int dn) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_flags_neg(vxm_cpu.d[dn], 1)); }
VXM_OP void neg_w(int dn) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_flags_neg(vxm_cpu.d[dn], 2)); }
VXM_OP void neg_l(int dn) { vxm_cpu.d[dn] = vxm_flags_neg(vxm_cpu.d[dn], 4); }
VXM_OP void neg_b_m(uint32_t a) { const uint32_t d = vxm_bus_read8(a); vxm_bus_write8(a, (0u - d) & 0xFF); (void)vxm_flags_neg(d, 1); }
VXM_OP void neg_w_m(uint32_t a) { const uint32_t d = vxm_bus_read16(a); vxm_bus_write16(a, (0u - d) & 0xFFFF); (void)vxm_flags_neg(d, 2); }
VXM_OP void neg_l_m(uint32_t a) { const uint32_t d = vxm_bus_read32(a); vxm_bus_write32(a, 0u - d); (void)vxm_flags_neg(d, 4); }

// ABCD and SBCD, register and -(Ay),-(Ax) forms (the memory forms take the two
// addresses after the caller's predecrements, source first).
VXM_OP void abcd(int dx, int dy) { vxm_ops_detail::put_b(vxm_cpu.d[dx], vxm_flags_abcd(vxm_cpu.d[dy], vxm_cpu.d[dx])); }
VXM_OP void sbcd(int dx, int dy) { vxm_ops_detail::put_b(vxm_cpu.d[dx], vxm_sbcd(vxm_cpu.d[dy], vxm_cpu.d[dx])); }
VXM_OP void abcd_m(uint32_t ax, uint32_t ay) {
    const uint32_t s = vxm_bus_read8(ay);
    vxm_bus_write8(ax, vxm_flags_abcd(s, vxm_bus_read8(ax)));
}
VXM_OP void sbcd_m(uint32_t ax, uint32_t ay) {
    const uint32_t s = vxm_bus_read8(ay);
    vxm_bus_write8(ax, vxm_sbcd(s, vxm_bus_read8(ax)));
}

// ---- compares ---------------------------------------------------------------------
// CMP, CMPI (and CMPM with both values read): the flags of dst - src, X kept.
VXM_OP void cmp_b(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 1, 0); }
VXM_OP void cmp_w(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 2, 0); }
VXM_OP void cmp_l(uint32_t dst, uint32_t src) { (void)vxm_flags_sub(src, dst, 4, 0); }
VXM_OP void cmpi_b(uint32_t dst, uint32_t imm) { cmp_b(dst, imm); }
VXM_OP void cmpi_w(uint32_t dst, uint32_t imm) { cmp_w(dst, imm); }
VXM_OP void cmpi_l(uint32_t dst, uint32_t imm) { cmp_l(dst, imm); }
// CMPA: the whole address register against the source, a word sign-extended.
VXM_OP void cmpa_w(int an, uint32_t v) { cmp_l(vxm_cpu.a[an], vxm_ops_detail::sx_w(v)); }
VXM_OP void cmpa_l(int an, uint32_t v) { cmp_l(vxm_cpu.a[an], v); }

// ---- logic ------------------------------------------------------------------------
#define VXM_OPS_LOGIC(name, op)                                                                         \
    VXM_OP void name##_b(int dn, uint32_t v) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_cpu.d[dn] op v); nz_b(vxm_cpu.d[dn]); } \
    VXM_OP void name##_w(int dn, uint32_t v) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_cpu.d[dn] op v); nz_w(vxm_cpu.d[dn]); } \
    VXM_OP void name##_l(int dn, uint32_t v) { vxm_cpu.d[dn] = vxm_cpu.d[dn] op v; nz_l(vxm_cpu.d[dn]); }                     \
    VXM_OP void name##_b_m(uint32_t a, uint32_t v) { const uint32_t r = (vxm_bus_read8(a) op v) & 0xFF; vxm_bus_write8(a, r); nz_b(r); }      \
    VXM_OP void name##_w_m(uint32_t a, uint32_t v) { const uint32_t r = (vxm_bus_read16(a) op v) & 0xFFFF; vxm_bus_write16(a, r); nz_w(r); } \
    VXM_OP void name##_l_m(uint32_t a, uint32_t v) { const uint32_t r = vxm_bus_read32(a) op v; vxm_bus_write32(a, r); nz_l(r); }
VXM_OPS_LOGIC(and, &)
VXM_OPS_LOGIC(andi, &)
VXM_OPS_LOGIC(or, |)
VXM_OPS_LOGIC(ori, |)
VXM_OPS_LOGIC(eor, ^)
VXM_OPS_LOGIC(eori, ^)
#undef VXM_OPS_LOGIC

VXM_OP void not_b(int dn) { vxm_ops_detail::put_b(vxm_cpu.d[dn], ~vxm_cpu.d[dn]); nz_b(vxm_cpu.d[dn]); }
VXM_OP void not_w(int dn) { vxm_ops_detail::put_w(vxm_cpu.d[dn], ~vxm_cpu.d[dn]); nz_w(vxm_cpu.d[dn]); }
VXM_OP void not_l(int dn) { vxm_cpu.d[dn] = ~vxm_cpu.d[dn]; nz_l(vxm_cpu.d[dn]); }
VXM_OP void not_b_m(uint32_t a) { const uint32_t r = ~vxm_bus_read8(a) & 0xFF; vxm_bus_write8(a, r); nz_b(r); }
VXM_OP void not_w_m(uint32_t a) { const uint32_t r = ~vxm_bus_read16(a) & 0xFFFF; vxm_bus_write16(a, r); nz_w(r); }
VXM_OP void not_l_m(uint32_t a) { const uint32_t r = ~vxm_bus_read32(a); vxm_bus_write32(a, r); nz_l(r); }

// ---- shifts and rotates -----------------------------------------------------------
// Of Dn by a count (an immediate 1-8 or a register's value; the 68000 takes it modulo 64);
// the memory forms shift a word by one.
#define VXM_OPS_SHIFT(name, kind)                                                                         \
    VXM_OP void name##_b(int dn, uint32_t n) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_flags_shift(kind, vxm_cpu.d[dn], n, 1)); } \
    VXM_OP void name##_w(int dn, uint32_t n) { vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_flags_shift(kind, vxm_cpu.d[dn], n, 2)); } \
    VXM_OP void name##_l(int dn, uint32_t n) { vxm_cpu.d[dn] = vxm_flags_shift(kind, vxm_cpu.d[dn], n, 4); }                      \
    VXM_OP void name##_m(uint32_t a) { vxm_bus_write16(a, vxm_flags_shift(kind, vxm_bus_read16(a), 1, 2)); }
VXM_OPS_SHIFT(lsl, VXM_LSL)
VXM_OPS_SHIFT(lsr, VXM_LSR)
VXM_OPS_SHIFT(asl, VXM_ASL)
VXM_OPS_SHIFT(asr, VXM_ASR)
VXM_OPS_SHIFT(rol, VXM_ROL)
VXM_OPS_SHIFT(ror, VXM_ROR)
#undef VXM_OPS_SHIFT

// ---- multiplication and division --------------------------------------------------
VXM_OP void mulu(int dn, uint32_t v) { vxm_cpu.d[dn] = (vxm_cpu.d[dn] & 0xFFFF) * (v & 0xFFFF); nz_l(vxm_cpu.d[dn]); }
VXM_OP void muls(int dn, uint32_t v) {
    vxm_cpu.d[dn] = (uint32_t)((int32_t)vxm_ops_detail::sx_w(vxm_cpu.d[dn]) * (int32_t)vxm_ops_detail::sx_w(v));
    nz_l(vxm_cpu.d[dn]);
}
// DIVU, DIVS: remainder in the high word, quotient in the low. A quotient too wide for
// a word sets V and leaves the register alone. The game never divides by zero (the
// trap is not modelled): the divisors are constants or checked first.
VXM_OP void divu(int dn, uint32_t v) {
    const uint32_t d = v & 0xFFFF, n = vxm_cpu.d[dn];
    const uint32_t q = n / d, r = n % d;
    vxm_cpu.flag_c = 0;
    if (q > 0xFFFF) { vxm_cpu.flag_v = 1; return; }
    vxm_cpu.d[dn] = r << 16 | q;
    nz_w(q);
}
VXM_OP void divs(int dn, uint32_t v) {
    const int32_t d = (int32_t)vxm_ops_detail::sx_w(v), n = (int32_t)vxm_cpu.d[dn];
    const int64_t q = (int64_t)n / d, r = (int64_t)n % d;
    vxm_cpu.flag_c = 0;
    if (q > 32767 || q < -32768) { vxm_cpu.flag_v = 1; return; }
    vxm_cpu.d[dn] = ((uint32_t)r & 0xFFFF) << 16 | ((uint32_t)q & 0xFFFF);
    nz_w((uint32_t)q);
}

// ---- bits -------------------------------------------------------------------------
// BTST: of a register the bit number is taken modulo 32 (_l), of a memory byte modulo 8
// (_b, the byte read by the caller). True when the bit is set.
VXM_OP bool btst_l(uint32_t v, uint32_t bit) { vxm_flag_btst(v, bit & 31); return !vxm_cpu.flag_z; }
VXM_OP bool btst_b(uint32_t v, uint32_t bit) { vxm_flag_btst(v & 0xFF, bit & 7); return !vxm_cpu.flag_z; }
// BSET, BCLR, BCHG of Dn (_l) or a memory byte (_b_m): Z from the old bit, which they return.
#define VXM_OPS_BIT(name, op)                                                                  \
    VXM_OP bool name##_l(int dn, uint32_t bit) {                                               \
        const uint32_t m = 1u << (bit & 31), old = vxm_cpu.d[dn];                              \
        vxm_cpu.flag_z = (old & m) == 0;                                                       \
        vxm_cpu.d[dn] = op;                                                                    \
        return !vxm_cpu.flag_z;                                                                \
    }                                                                                          \
    VXM_OP bool name##_b_m(uint32_t a, uint32_t bit) {                                         \
        const uint32_t m = 1u << (bit & 7), old = vxm_bus_read8(a);                            \
        vxm_bus_write8(a, (op) & 0xFF);                 /* the write first, as ADD's forms */  \
        vxm_cpu.flag_z = (old & m) == 0;                                                       \
        return (old & m) != 0;                                                                 \
    }
VXM_OPS_BIT(bset, old | m)
VXM_OPS_BIT(bclr, old & ~m)
VXM_OPS_BIT(bchg, old ^ m)
#undef VXM_OPS_BIT

// ---- Scc --------------------------------------------------------------------------
// All ones in the byte when the condition holds, else zero; no flags. The cost depends
// on the outcome: RC_CYC(vxm_t_scc(EA_DN, vxm_cond(cc))).
VXM_OP void scc(int dn, int cc) { vxm_ops_detail::put_b(vxm_cpu.d[dn], vxm_cond(cc) ? 0xFF : 0); }
VXM_OP void scc_m(uint32_t a, int cc) { vxm_bus_write8(a, vxm_cond(cc) ? 0xFF : 0); }

// ---- flags dropped for speed ------------------------------------------------------
// The `_nf` forms do the work of the form of the same name and leave N, Z, V, C and X
// as they were. A translation uses one only where no later instruction, check point or
// state hash reads the flags before an instruction sets them again; that is its whole
// justification, said once here instead of at every call. In the full-flag build
// (CMake option VXM_FULL_FLAGS) each is its flag-setting form, so comparing the two
// builds' state hashes frame by frame shows any flag dropped where something reads it.
#if VXM_FULL_FLAGS
#define VXM_NF_FORM(name, params, args, work) \
    VXM_OP void name##_nf params { name args; }
#else
#define VXM_NF_FORM(name, params, args, work) \
    VXM_OP void name##_nf params { work; }
#endif
namespace vxm_ops_detail {
VXM_OP uint32_t& dr(int dn) { return vxm_cpu.d[dn]; }
}  // namespace vxm_ops_detail
#define VXM_NF_D(name, size_op, expr) \
    VXM_NF_FORM(name, (int dn, uint32_t v), (dn, v), size_op(vxm_ops_detail::dr(dn), (expr)))
#define VXM_NF_PUT_L(r, v) ((r) = (v))
VXM_NF_FORM(moveq, (int dn, int32_t v), (dn, v), vxm_cpu.d[dn] = vxm_ops_detail::sx_b((uint32_t)v))
VXM_NF_D(move_b, vxm_ops_detail::put_b, v)
VXM_NF_D(move_w, vxm_ops_detail::put_w, v)
VXM_NF_D(move_l, VXM_NF_PUT_L, v)
VXM_NF_FORM(move_b_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write8(a, v & 0xFF))
VXM_NF_FORM(move_w_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write16(a, v & 0xFFFF))
VXM_NF_FORM(move_l_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write32(a, v))
VXM_NF_FORM(clr_b, (int dn), (dn), vxm_ops_detail::put_b(vxm_cpu.d[dn], 0))
VXM_NF_FORM(clr_w, (int dn), (dn), vxm_ops_detail::put_w(vxm_cpu.d[dn], 0))
VXM_NF_FORM(clr_l, (int dn), (dn), vxm_cpu.d[dn] = 0)
VXM_NF_FORM(clr_b_m, (uint32_t a), (a), vxm_bus_write8(a, 0))
VXM_NF_FORM(clr_w_m, (uint32_t a), (a), vxm_bus_write16(a, 0))
VXM_NF_FORM(clr_l_m, (uint32_t a), (a), vxm_bus_write32(a, 0))
VXM_NF_FORM(swap, (int dn), (dn), vxm_cpu.d[dn] = vxm_cpu.d[dn] << 16 | vxm_cpu.d[dn] >> 16)
VXM_NF_FORM(ext_w, (int dn), (dn), vxm_ops_detail::put_w(vxm_cpu.d[dn], vxm_ops_detail::sx_b(vxm_cpu.d[dn])))
VXM_NF_FORM(ext_l, (int dn), (dn), vxm_cpu.d[dn] = vxm_ops_detail::sx_w(vxm_cpu.d[dn]))
#define VXM_NF_ARITH(name, op)                                                                   \
    VXM_NF_D(name##_b, vxm_ops_detail::put_b, vxm_cpu.d[dn] op v)                                \
    VXM_NF_D(name##_w, vxm_ops_detail::put_w, vxm_cpu.d[dn] op v)                                \
    VXM_NF_D(name##_l, VXM_NF_PUT_L, vxm_cpu.d[dn] op v)                                         \
    VXM_NF_FORM(name##_b_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write8(a, (vxm_bus_read8(a) op v) & 0xFF))        \
    VXM_NF_FORM(name##_w_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write16(a, (vxm_bus_read16(a) op v) & 0xFFFF))    \
    VXM_NF_FORM(name##_l_m, (uint32_t a, uint32_t v), (a, v), vxm_bus_write32(a, vxm_bus_read32(a) op v))
VXM_NF_ARITH(add, +)
VXM_NF_ARITH(addi, +)
VXM_NF_ARITH(addq, +)
VXM_NF_ARITH(sub, -)
VXM_NF_ARITH(subi, -)
VXM_NF_ARITH(subq, -)
VXM_NF_ARITH(and, &)
VXM_NF_ARITH(andi, &)
VXM_NF_ARITH(or, |)
VXM_NF_ARITH(ori, |)
VXM_NF_ARITH(eor, ^)
VXM_NF_ARITH(eori, ^)
#undef VXM_NF_ARITH
VXM_NF_FORM(neg_b, (int dn), (dn), vxm_ops_detail::put_b(vxm_cpu.d[dn], 0u - vxm_cpu.d[dn]))
VXM_NF_FORM(neg_w, (int dn), (dn), vxm_ops_detail::put_w(vxm_cpu.d[dn], 0u - vxm_cpu.d[dn]))
VXM_NF_FORM(neg_l, (int dn), (dn), vxm_cpu.d[dn] = 0u - vxm_cpu.d[dn])
VXM_NF_FORM(not_b, (int dn), (dn), vxm_ops_detail::put_b(vxm_cpu.d[dn], ~vxm_cpu.d[dn]))
VXM_NF_FORM(not_w, (int dn), (dn), vxm_ops_detail::put_w(vxm_cpu.d[dn], ~vxm_cpu.d[dn]))
VXM_NF_FORM(not_l, (int dn), (dn), vxm_cpu.d[dn] = ~vxm_cpu.d[dn])
// A TST or BTST whose flags nothing reads: nothing to do outside the full-flag build.
// The TSTs also stand for the flags a MOVE or CLR sets from its value where the store
// itself is skipped (a full sprite or staging list takes no more entries).
VXM_NF_FORM(tst_b, (uint32_t v), (v), (void)v)
VXM_NF_FORM(tst_w, (uint32_t v), (v), (void)v)
VXM_NF_FORM(tst_l, (uint32_t v), (v), (void)v)
VXM_NF_FORM(btst_b, (uint32_t v, uint32_t bit), (v, bit), ((void)v, (void)bit))
// Shifts by an immediate count of 1-8 (a register count goes through the full form).
VXM_NF_FORM(lsl_w, (int dn, uint32_t n), (dn, n), vxm_ops_detail::put_w(vxm_cpu.d[dn], (vxm_cpu.d[dn] & 0xFFFF) << n))
VXM_NF_FORM(lsl_l, (int dn, uint32_t n), (dn, n), vxm_cpu.d[dn] = vxm_cpu.d[dn] << n)
VXM_NF_FORM(lsr_w, (int dn, uint32_t n), (dn, n), vxm_ops_detail::put_w(vxm_cpu.d[dn], (vxm_cpu.d[dn] & 0xFFFF) >> n))
VXM_NF_FORM(lsr_l, (int dn, uint32_t n), (dn, n), vxm_cpu.d[dn] = vxm_cpu.d[dn] >> n)
VXM_NF_FORM(asr_w, (int dn, uint32_t n), (dn, n), vxm_ops_detail::put_w(vxm_cpu.d[dn], (uint32_t)((int32_t)(int16_t)vxm_cpu.d[dn] >> n)))
VXM_NF_FORM(asr_l, (int dn, uint32_t n), (dn, n), vxm_cpu.d[dn] = (uint32_t)((int32_t)vxm_cpu.d[dn] >> n))
VXM_NF_FORM(mulu, (int dn, uint32_t v), (dn, v), vxm_cpu.d[dn] = (vxm_cpu.d[dn] & 0xFFFF) * (v & 0xFFFF))
VXM_NF_FORM(lsl_b, (int dn, uint32_t n), (dn, n), vxm_ops_detail::put_b(vxm_cpu.d[dn], (vxm_cpu.d[dn] & 0xFF) << n))
VXM_NF_FORM(lsr_b, (int dn, uint32_t n), (dn, n), vxm_ops_detail::put_b(vxm_cpu.d[dn], (vxm_cpu.d[dn] & 0xFF) >> n))
// BSET, BCLR and BCHG of a memory byte whose Z nothing reads.
VXM_NF_FORM(bclr_b_m, (uint32_t a, uint32_t bit), (a, bit), vxm_bus_write8(a, vxm_bus_read8(a) & ~(1u << (bit & 7)) & 0xFF))
VXM_NF_FORM(bset_b_m, (uint32_t a, uint32_t bit), (a, bit), vxm_bus_write8(a, vxm_bus_read8(a) | 1u << (bit & 7)))
VXM_NF_FORM(bchg_b_m, (uint32_t a, uint32_t bit), (a, bit), vxm_bus_write8(a, vxm_bus_read8(a) ^ 1u << (bit & 7)))
// ADD.W and SUB.W that set X alone (`_xf`) and leave N, Z, V and C as they were: where
// the next instruction of a fixed sequence sets those four again before anything reads
// them, and X, which the compares in between leave alone, must stand. In the full-flag
// build each is its flag-setting form.
namespace vxm_ops_detail {
VXM_OP void add_w_x_only(int dn, uint32_t v) {
    const uint32_t sum = (vxm_cpu.d[dn] & 0xFFFF) + (v & 0xFFFF);
    vxm_cpu.flag_x = sum > 0xFFFF;
    put_w(vxm_cpu.d[dn], sum);
}
VXM_OP void sub_w_x_only(int dn, uint32_t v) {
    vxm_cpu.flag_x = (vxm_cpu.d[dn] & 0xFFFF) < (v & 0xFFFF);
    put_w(vxm_cpu.d[dn], vxm_cpu.d[dn] - v);
}
}  // namespace vxm_ops_detail
#if VXM_FULL_FLAGS
VXM_OP void add_w_xf(int dn, uint32_t v) { add_w(dn, v); }
VXM_OP void sub_w_xf(int dn, uint32_t v) { sub_w(dn, v); }
#else
VXM_OP void add_w_xf(int dn, uint32_t v) { vxm_ops_detail::add_w_x_only(dn, v); }
VXM_OP void sub_w_xf(int dn, uint32_t v) { vxm_ops_detail::sub_w_x_only(dn, v); }
#endif
#undef VXM_NF_D
#undef VXM_NF_PUT_L
#undef VXM_NF_FORM
