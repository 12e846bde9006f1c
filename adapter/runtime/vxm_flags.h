// 68000 condition codes: the five arithmetic operations whose flag rules take more
// than a line, and the short direct rules of every other instruction. All inline,
// so translated code pays no call and constant sizes fold away.
#pragma once
#include <cstdint>
#include "vxm_cpu.h"
#include "vxm_flag_mode.h"

// Forced inline: in the largest translated routines the compiler would otherwise call
// these out of line, and they run for a large share of all instructions.
#define VXM_FLAG_OP inline __attribute__((always_inline))

namespace vxm_detail {
inline uint32_t size_mask(int32_t size) {
    return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
}
inline uint32_t size_sign(int32_t size) {
    return size == 1 ? 0x80u : size == 2 ? 0x8000u : 0x80000000u;
}
inline int size_bits(int32_t size) { return size == 1 ? 8 : size == 2 ? 16 : 32; }
}  // namespace vxm_detail

// N and Z of a result masked to its size, `sign` its top bit: the result sign-extended
// from its size into the one word of both (see VxmFlagN).
VXM_FLAG_OP void vxm_set_nz(uint32_t r, uint32_t sign) {
    vxm_cpu.flag_nz = sign == 0x80u ? (int64_t)(int8_t)r : sign == 0x8000u ? (int64_t)(int16_t)r : (int64_t)(int32_t)r;
}

// ADD and SUB of one size, in the host's arithmetic of that size: C is the unsigned
// operation's overflow and V the signed one's, which the host computes with the result.
template <typename U, typename S>
VXM_FLAG_OP uint32_t vxm_flags_add_sized(uint32_t src, uint32_t dst, int32_t set_x) {
    U r;
    S signed_r;
    const int32_t c = __builtin_add_overflow((U)dst, (U)src, &r);
    vxm_cpu.flag_c = c;
    vxm_cpu.flag_v = __builtin_add_overflow((S)dst, (S)src, &signed_r);
    vxm_cpu.flag_nz = (S)r;
    if (set_x) vxm_cpu.flag_x = c;
    return r;
}
template <typename U, typename S>
VXM_FLAG_OP uint32_t vxm_flags_sub_sized(uint32_t src, uint32_t dst, int32_t set_x) {
    U r;
    S signed_r;
    const int32_t c = __builtin_sub_overflow((U)dst, (U)src, &r);
    vxm_cpu.flag_c = c;
    vxm_cpu.flag_v = __builtin_sub_overflow((S)dst, (S)src, &signed_r);
    vxm_cpu.flag_nz = (S)r;
    if (set_x) vxm_cpu.flag_x = c;
    return r;
}

// ADD, ADDI, ADDQ: (dst + src) & M.
VXM_FLAG_OP uint32_t vxm_flags_add(uint32_t src, uint32_t dst, int32_t size, int32_t set_x) {
    if (size == 1) return vxm_flags_add_sized<uint8_t, int8_t>(src, dst, set_x);
    if (size == 2) return vxm_flags_add_sized<uint16_t, int16_t>(src, dst, set_x);
    return vxm_flags_add_sized<uint32_t, int32_t>(src, dst, set_x);
}

// SUB, SUBI, SUBQ (set_x 1) and the compares (set_x 0): (dst - src) & M.
VXM_FLAG_OP uint32_t vxm_flags_sub(uint32_t src, uint32_t dst, int32_t size, int32_t set_x) {
    if (size == 1) return vxm_flags_sub_sized<uint8_t, int8_t>(src, dst, set_x);
    if (size == 2) return vxm_flags_sub_sized<uint16_t, int16_t>(src, dst, set_x);
    return vxm_flags_sub_sized<uint32_t, int32_t>(src, dst, set_x);
}

VXM_FLAG_OP uint32_t vxm_flags_neg(uint32_t value, int32_t size) {
    const uint32_t m = vxm_detail::size_mask(size), sg = vxm_detail::size_sign(size);
    const uint32_t v = value & m, r = (0u - v) & m;
    vxm_cpu.flag_c = vxm_cpu.flag_x = v != 0;
    vxm_cpu.flag_v = (v & r & sg) != 0;
    vxm_set_nz(r, sg);
    return r;
}

// Packed decimal addition with extend. Z is only ever cleared, so a chain over a
// multi-byte number leaves Z set only when every byte came out zero.
VXM_FLAG_OP uint32_t vxm_flags_abcd(uint32_t src, uint32_t dst) {
    src &= 0xFF;
    dst &= 0xFF;
    uint32_t low = (dst & 0x0F) + (src & 0x0F) + (uint32_t)vxm_cpu.flag_x;
    if (low > 9) low += 6;
    uint32_t t = (src & 0xF0) + (dst & 0xF0) + low;
    const int carry = t > 0x99;
    if (carry) t -= 0xA0;
    vxm_cpu.flag_c = vxm_cpu.flag_x = carry;
    vxm_cpu.flag_v = 0;
    const uint32_t r = t & 0xFF;
    if (r != 0) vxm_cpu.flag_z = 0;
    vxm_cpu.flag_n = (r >> 7) & 1;
    return r;
}

// SBCD has no operation of its own in the game's use; this is its in-place mirror rule.
VXM_FLAG_OP uint32_t vxm_sbcd(uint32_t src, uint32_t dst) {
    src &= 0xFF;
    dst &= 0xFF;
    uint32_t low = (dst & 0x0F) - (src & 0x0F) - (uint32_t)vxm_cpu.flag_x;
    if (low > 9) low -= 6;
    uint32_t t = low + (dst & 0xF0) - (src & 0xF0);
    const int borrow = t > 0x99;
    if (borrow) t -= 0x60;
    vxm_cpu.flag_c = vxm_cpu.flag_x = borrow;
    const uint32_t r = t & 0xFF;
    if (r != 0) vxm_cpu.flag_z = 0;
    vxm_cpu.flag_n = (r >> 7) & 1;
    return r;
}

enum VxmShiftKind : int32_t {
    VXM_LSL = 0, VXM_LSR = 1, VXM_ASL = 2, VXM_ASR = 3, VXM_ROL = 4, VXM_ROR = 5
};

VXM_FLAG_OP uint32_t vxm_flags_shift(int32_t kind, uint32_t value, uint32_t count, int32_t size) {
    const uint32_t m = vxm_detail::size_mask(size), sg = vxm_detail::size_sign(size);
    const int bits = vxm_detail::size_bits(size);
    const uint32_t v = value & m;
    const uint32_t n = count & 63;
    CpuState& c = vxm_cpu;
    uint32_t r = v;
    auto bit = [v](uint32_t k) -> int { return (int)((v >> k) & 1); };
    if (kind <= VXM_ASR && n == 0) {
        c.flag_c = 0;
        c.flag_v = 0;
    } else if (kind == VXM_LSL) {
        int carry;
        if (n > (uint32_t)bits) { r = 0; carry = 0; }
        else if (n == (uint32_t)bits) { r = 0; carry = bit(0); }
        else { r = (uint32_t)((uint64_t)v << n) & m; carry = bit(bits - n); }
        c.flag_c = c.flag_x = carry;
        c.flag_v = 0;
    } else if (kind == VXM_LSR) {
        int carry;
        if (n > (uint32_t)bits) { r = 0; carry = 0; }
        else if (n == (uint32_t)bits) { r = 0; carry = bit(bits - 1); }
        else { r = v >> n; carry = bit(n - 1); }
        c.flag_c = c.flag_x = carry;
        c.flag_v = 0;
    } else if (kind == VXM_ASL) {
        int carry;
        if (n >= (uint32_t)bits) {
            r = 0;
            carry = n == (uint32_t)bits ? bit(0) : 0;
            c.flag_v = v != 0;
        } else {
            r = (uint32_t)((uint64_t)v << n) & m;
            carry = bit(bits - n);
            // The sign changed at some step when the top n + 1 bits are mixed.
            const uint32_t top_mask = (uint32_t)(((1ull << (n + 1)) - 1) << (bits - n - 1));
            const uint32_t top = v & top_mask;
            c.flag_v = top != 0 && top != top_mask;
        }
        c.flag_c = c.flag_x = carry;
    } else if (kind == VXM_ASR) {
        int carry;
        if (n >= (uint32_t)bits) {
            carry = bit(bits - 1);
            r = carry ? m : 0;
        } else {
            const int64_t sx = (v & sg) ? (int64_t)v - ((int64_t)m + 1) : (int64_t)v;
            r = (uint32_t)(sx >> n) & m;
            carry = bit(n - 1);
        }
        c.flag_c = c.flag_x = carry;
        c.flag_v = 0;
    } else {
        if (n == 0) {
            c.flag_c = 0;
        } else {
            const uint32_t k = n % (uint32_t)bits;
            if (kind == VXM_ROL) {
                r = k ? ((v << k) | (v >> (bits - k))) & m : v;
                c.flag_c = r & 1;
            } else {
                r = k ? ((v >> k) | (v << (bits - k))) & m : v;
                c.flag_c = (r >> (bits - 1)) & 1;
            }
        }
        c.flag_v = 0;
    }
    vxm_set_nz(r, sg);
    return r;
}

// MOVE, MOVEQ, CLR, TST, AND, OR, EOR, NOT, EXT, SWAP, MULU, MULS: N and Z from the
// sized result, V = C = 0.
VXM_FLAG_OP void nz_b(uint32_t r) { vxm_set_nz(r & 0xFF, 0x80); vxm_cpu.flag_v = vxm_cpu.flag_c = 0; }
VXM_FLAG_OP void nz_w(uint32_t r) { vxm_set_nz(r & 0xFFFF, 0x8000); vxm_cpu.flag_v = vxm_cpu.flag_c = 0; }
VXM_FLAG_OP void nz_l(uint32_t r) { vxm_set_nz(r, 0x80000000u); vxm_cpu.flag_v = vxm_cpu.flag_c = 0; }

// BTST, BSET, BCLR, BCHG: Z = the tested bit was 0; no other flag.
inline void vxm_flag_btst(uint32_t value, uint32_t bit) { vxm_cpu.flag_z = ((value >> bit) & 1) == 0; }

// The 68000 condition codes, numbered as in the instruction encoding.
enum VxmCond : int {
    CC_T = 0, CC_F = 1, CC_HI = 2, CC_LS = 3, CC_CC = 4, CC_CS = 5, CC_NE = 6, CC_EQ = 7,
    CC_VC = 8, CC_VS = 9, CC_PL = 10, CC_MI = 11, CC_GE = 12, CC_LT = 13, CC_GT = 14, CC_LE = 15
};

VXM_FLAG_OP bool vxm_cond(int cc) {
    const CpuState& c = vxm_cpu;
    switch (cc) {
        case CC_T: return true;
        case CC_F: return false;
        case CC_HI: return !c.flag_c && !c.flag_z;
        case CC_LS: return c.flag_c || c.flag_z;
        case CC_CC: return !c.flag_c;
        case CC_CS: return c.flag_c;
        case CC_NE: return !c.flag_z;
        case CC_EQ: return c.flag_z;
        case CC_VC: return !c.flag_v;
        case CC_VS: return c.flag_v;
        case CC_PL: return !c.flag_n;
        case CC_MI: return c.flag_n;
        case CC_GE: return c.flag_n == c.flag_v;
        case CC_LT: return c.flag_n != c.flag_v;
        case CC_GT: return !c.flag_z && c.flag_n == c.flag_v;
        default: return c.flag_z || c.flag_n != c.flag_v;  // CC_LE
    }
}
