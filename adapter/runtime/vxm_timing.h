// MC68000 instruction times (16-bit bus), effective-address calculation included, as
// constexpr functions: translated routines write their costs with these so a reader
// can check each against the instruction it stands for.
#pragma once
#include <cstdint>

enum VxmEa : int {
    EA_DN,      // Dn
    EA_AN,      // An
    EA_IND,     // (An)
    EA_POSTINC, // (An)+
    EA_PREDEC,  // -(An)
    EA_D16,     // (d16,An)
    EA_D8X,     // (d8,An,Xn)
    EA_ABSW,    // (xxx).W
    EA_ABSL,    // (xxx).L
    EA_PCD16,   // (d16,PC)
    EA_PCD8X,   // (d8,PC,Xn)
    EA_IMM      // #imm
};

constexpr bool vxm_ea_is_reg(VxmEa ea) { return ea == EA_DN || ea == EA_AN; }

// Effective-address calculation time; size 1, 2 or 4.
constexpr int vxm_ea_time(VxmEa ea, int size) {
    const bool l = size == 4;
    switch (ea) {
        case EA_DN: case EA_AN: return 0;
        case EA_IND: case EA_POSTINC: return l ? 8 : 4;
        case EA_PREDEC: return l ? 10 : 6;
        case EA_D16: case EA_ABSW: case EA_PCD16: return l ? 12 : 8;
        case EA_D8X: case EA_PCD8X: return l ? 14 : 10;
        case EA_ABSL: return l ? 16 : 12;
        case EA_IMM: return l ? 8 : 4;
    }
    return 0;
}

// The destination side of MOVE: a predecrement destination costs no extra 2 cycles.
constexpr int vxm_move_dst_time(VxmEa ea, int size) {
    return ea == EA_PREDEC ? vxm_ea_time(EA_IND, size) : vxm_ea_time(ea, size);
}

// MOVE and MOVEA.
constexpr int vxm_t_move(VxmEa src, VxmEa dst, int size) {
    return 4 + vxm_ea_time(src, size) + vxm_move_dst_time(dst, size);
}

// ADD, SUB, AND, OR <ea>,Dn. The long forms take 2 more with a register or immediate source.
constexpr int vxm_t_alu_to_dn(VxmEa src, int size) {
    if (size != 4) return 4 + vxm_ea_time(src, size);
    return 6 + vxm_ea_time(src, 4) + ((vxm_ea_is_reg(src) || src == EA_IMM) ? 2 : 0);
}
// ADD, SUB, AND, OR, EOR Dn,<ea> with a memory destination.
constexpr int vxm_t_alu_to_mem(VxmEa dst, int size) {
    return (size == 4 ? 12 : 8) + vxm_ea_time(dst, size);
}
// CMP <ea>,Dn and CMPA.
constexpr int vxm_t_cmp(VxmEa src, int size) {
    return (size == 4 ? 6 : 4) + vxm_ea_time(src, size);
}
constexpr int vxm_t_cmpa(VxmEa src, int size) { return 6 + vxm_ea_time(src, size); }
// ADDA, SUBA.
constexpr int vxm_t_adda(VxmEa src, int size) {
    if (size != 4) return 8 + vxm_ea_time(src, size);
    return 6 + vxm_ea_time(src, 4) + ((vxm_ea_is_reg(src) || src == EA_IMM) ? 2 : 0);
}

// ADDI, SUBI, ORI, EORI to Dn or memory.
constexpr int vxm_t_addi(VxmEa dst, int size) {
    if (dst == EA_DN) return size == 4 ? 16 : 8;
    return (size == 4 ? 20 : 12) + vxm_ea_time(dst, size);
}
// ANDI: as ADDI but 14 for a long to Dn.
constexpr int vxm_t_andi(VxmEa dst, int size) {
    return (dst == EA_DN && size == 4) ? 14 : vxm_t_addi(dst, size);
}
// CMPI.
constexpr int vxm_t_cmpi(VxmEa dst, int size) {
    if (dst == EA_DN) return size == 4 ? 14 : 8;
    return (size == 4 ? 12 : 8) + vxm_ea_time(dst, size);
}
// ADDQ, SUBQ.
constexpr int vxm_t_addq(VxmEa dst, int size) {
    if (dst == EA_DN) return size == 4 ? 8 : 4;
    if (dst == EA_AN) return 8;
    return (size == 4 ? 12 : 8) + vxm_ea_time(dst, size);
}
constexpr int VXM_T_MOVEQ = 4;

// CLR, NEG, NOT (NEGX) on Dn or memory.
constexpr int vxm_t_clr(VxmEa dst, int size) {
    if (dst == EA_DN) return size == 4 ? 6 : 4;
    return (size == 4 ? 12 : 8) + vxm_ea_time(dst, size);
}
constexpr int vxm_t_tst(VxmEa ea, int size) { return 4 + vxm_ea_time(ea, size); }

// Scc: 4 (false) or 6 (true) on Dn; 8 + ea on memory.
constexpr int vxm_t_scc(VxmEa dst, bool cond_true) {
    return dst == EA_DN ? (cond_true ? 6 : 4) : 8 + vxm_ea_time(dst, 1);
}

constexpr int vxm_t_lea(VxmEa ea) {
    switch (ea) {
        case EA_IND: return 4;
        case EA_D16: case EA_ABSW: case EA_PCD16: return 8;
        case EA_D8X: case EA_PCD8X: case EA_ABSL: return 12;
        default: return 0;
    }
}
constexpr int vxm_t_pea(VxmEa ea) { return vxm_t_lea(ea) + 8; }
constexpr int vxm_t_jmp(VxmEa ea) {
    switch (ea) {
        case EA_IND: return 8;
        case EA_D16: case EA_ABSW: case EA_PCD16: return 10;
        case EA_ABSL: return 12;
        case EA_D8X: case EA_PCD8X: return 14;
        default: return 0;
    }
}
constexpr int vxm_t_jsr(VxmEa ea) { return vxm_t_jmp(ea) + 8; }

// Shifts and rotates of a register by n: 6 + 2n for bytes and words, 8 + 2n for longs.
constexpr int vxm_t_shift(int size, int n) { return (size == 4 ? 8 : 6) + 2 * n; }
// A memory shift is one bit of a word.
constexpr int vxm_t_shift_mem(VxmEa ea) { return 8 + vxm_ea_time(ea, 2); }

// Bit operations.
constexpr int vxm_t_btst_dn(bool immediate) { return immediate ? 10 : 6; }
constexpr int vxm_t_btst_mem(VxmEa ea, bool immediate) { return (immediate ? 8 : 4) + vxm_ea_time(ea, 1); }
constexpr int vxm_t_bset_dn(bool immediate) { return immediate ? 12 : 8; }      // also BCHG
constexpr int vxm_t_bclr_dn(bool immediate) { return immediate ? 14 : 10; }
constexpr int vxm_t_bset_mem(VxmEa ea, bool immediate) { return (immediate ? 12 : 8) + vxm_ea_time(ea, 1); }

// MOVEM of n registers.
constexpr int vxm_t_movem_to_mem(VxmEa ea, int size, int n) {
    const int per = size == 4 ? 8 : 4;
    const int base = (ea == EA_IND || ea == EA_PREDEC) ? 8 : (ea == EA_ABSL) ? 16 : (ea == EA_D8X) ? 14 : 12;
    return base + per * n;
}
constexpr int vxm_t_movem_to_reg(VxmEa ea, int size, int n) {
    const int per = size == 4 ? 8 : 4;
    const int base = (ea == EA_IND || ea == EA_POSTINC) ? 12
                     : (ea == EA_ABSL) ? 20 : (ea == EA_D8X || ea == EA_PCD8X) ? 18 : 16;
    return base + per * n;
}

// Multiplication and division.
constexpr int vxm_popcount16(uint32_t v) {
    int n = 0;
    for (int i = 0; i < 16; ++i) n += (v >> i) & 1;
    return n;
}
constexpr int vxm_t_mulu(uint32_t src, VxmEa ea) { return 38 + 2 * vxm_popcount16(src & 0xFFFF) + vxm_ea_time(ea, 2); }
// MULS counts the 01 and 10 pairs of the source with a 0 appended below bit 0.
constexpr int vxm_t_muls(uint32_t src, VxmEa ea) {
    const uint32_t v = (src & 0xFFFF) << 1;
    return 38 + 2 * vxm_popcount16((v ^ (v >> 1)) & 0xFFFF) + vxm_ea_time(ea, 2);
}
constexpr int vxm_t_divu(VxmEa ea) { return 140 + vxm_ea_time(ea, 2); }
constexpr int vxm_t_divs(VxmEa ea) { return 158 + vxm_ea_time(ea, 2); }

// Fixed times.
constexpr int VXM_T_BCC_TAKEN = 10, VXM_T_BCCS_NOT_TAKEN = 8, VXM_T_BCCW_NOT_TAKEN = 12;
constexpr int VXM_T_BRA = 10, VXM_T_BSR = 18;
constexpr int VXM_T_DBCC_LOOP = 10, VXM_T_DBCC_EXPIRED = 14, VXM_T_DBCC_TRUE = 12;
constexpr int VXM_T_RTS = 16, VXM_T_RTE = 20, VXM_T_RTR = 20;
constexpr int VXM_T_SR_IMM_OP = 20;              // ANDI, ORI, EORI to SR or CCR
constexpr int vxm_t_move_to_sr(VxmEa src) { return 12 + vxm_ea_time(src, 2); }
constexpr int vxm_t_move_from_sr(VxmEa dst) { return dst == EA_DN ? 6 : 8 + vxm_ea_time(dst, 2); }
constexpr int VXM_T_EXT = 4, VXM_T_SWAP = 4, VXM_T_EXG = 6, VXM_T_NOP = 4;
constexpr int VXM_T_LINK = 16, VXM_T_UNLK = 12;
constexpr int VXM_T_ABCD_REG = 6, VXM_T_ABCD_MEM = 18;   // also SBCD
constexpr int vxm_t_cmpm(int size) { return size == 4 ? 20 : 12; }
constexpr int VXM_T_IRQ_ENTRY = 44, VXM_T_EXCEPTION = 34;
