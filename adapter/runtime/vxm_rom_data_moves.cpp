#include "vxm_rom_data_moves.h"

#include "vxm_rc.h"

namespace {

constexpr int kMostMoves = 2;

// One operand of a move, resolved against the registers as they stand when it is
// reached (the source's own increment or decrement already applied for the destination).
struct Operand {
    VxmEa ea;
    int reg;
    uint32_t address;   // memory operands
    uint32_t value;     // immediate source
};

struct Move {
    uint32_t next_pc;
    int size;           // 1, 2 or 4
    bool quick;         // MOVEQ: value in src.value, destination Dn
    bool to_address;    // MOVEA
    Operand src, dst;
    uint32_t a[8];      // the address registers after both operands' steps
};

uint32_t index_value(uint32_t ext, const uint32_t* a) {
    const int r = (ext >> 12) & 7;
    const uint32_t x = (ext & 0x8000) ? a[r] : CPU.d[r];
    return (ext & 0x0800) ? x : rc_sx_w(x);
}

// Resolves mode/reg of an operand of `size`, reading its extension words at *pc. False
// for an encoding that is no operand here (a destination may not be PC-relative or
// immediate).
bool resolve(int mode, int reg, int size, bool dest, uint32_t* pc, uint32_t* a, Operand* op) {
    const uint32_t step = (size == 1 && reg == 7) ? 2 : (uint32_t)size;
    op->reg = reg;
    switch (mode) {
        case 0: op->ea = EA_DN; return true;
        case 1: op->ea = EA_AN; return size != 1;
        case 2: op->ea = EA_IND; op->address = a[reg]; return true;
        case 3: op->ea = EA_POSTINC; op->address = a[reg]; a[reg] += step; return true;
        case 4: op->ea = EA_PREDEC; a[reg] -= step; op->address = a[reg]; return true;
        case 5:
            op->ea = EA_D16;
            op->address = a[reg] + rc_sx_w(vxm_bus_read16(*pc));
            *pc += 2;
            return true;
        case 6: {
            const uint32_t ext = vxm_bus_read16(*pc);
            op->ea = EA_D8X;
            op->address = a[reg] + (uint32_t)(int32_t)(int8_t)(ext & 0xFF) + index_value(ext, a);
            *pc += 2;
            return true;
        }
        default: break;
    }
    switch (reg) {
        case 0:
            op->ea = EA_ABSW;
            op->address = rc_sx_w(vxm_bus_read16(*pc));
            *pc += 2;
            return true;
        case 1:
            op->ea = EA_ABSL;
            op->address = vxm_bus_read32(*pc);
            *pc += 4;
            return true;
        default: break;
    }
    if (dest) return false;
    switch (reg) {
        case 2:
            op->ea = EA_PCD16;
            op->address = *pc + rc_sx_w(vxm_bus_read16(*pc));
            *pc += 2;
            return true;
        case 3: {
            const uint32_t ext = vxm_bus_read16(*pc);
            op->ea = EA_PCD8X;
            op->address = *pc + (uint32_t)(int32_t)(int8_t)(ext & 0xFF) + index_value(ext, a);
            *pc += 2;
            return true;
        }
        case 4:
            op->ea = EA_IMM;
            op->value = size == 4 ? vxm_bus_read32(*pc) : vxm_bus_read16(*pc) & (size == 1 ? 0xFF : 0xFFFF);
            *pc += size == 4 ? 4 : 2;
            return true;
        default: return false;
    }
}

bool is_memory(const Operand& op) { return op.ea != EA_DN && op.ea != EA_AN && op.ea != EA_IMM; }

// The move at pc, decoded and resolved without changing anything; false when the word
// there is no move this entry can perform.
bool decode(uint32_t pc, Move* m) {
    const uint32_t op = vxm_bus_read16(pc);
    for (int i = 0; i < 8; ++i) m->a[i] = CPU.a[i];
    pc += 2;
    m->quick = m->to_address = false;
    if ((op & 0xF100) == 0x7000) {   // MOVEQ #d8,Dn
        m->quick = true;
        m->size = 4;
        m->src.value = (uint32_t)(int32_t)(int8_t)(op & 0xFF);
        m->dst.ea = EA_DN;
        m->dst.reg = (op >> 9) & 7;
        m->next_pc = pc;
        return true;
    }
    const uint32_t size_bits = op >> 12;
    if (size_bits != 1 && size_bits != 2 && size_bits != 3) return false;
    m->size = size_bits == 1 ? 1 : size_bits == 3 ? 2 : 4;
    const int dst_mode = (op >> 6) & 7, dst_reg = (op >> 9) & 7;
    m->to_address = dst_mode == 1;
    if (m->to_address && m->size == 1) return false;
    if (!resolve((op >> 3) & 7, op & 7, m->size, false, &pc, m->a, &m->src)) return false;
    if (!resolve(dst_mode, dst_reg, m->size, true, &pc, m->a, &m->dst)) return false;
    // A word or long at an odd address is the 68000's address error, not a move.
    if (m->size != 1 && ((is_memory(m->src) && (m->src.address & 1)) || (is_memory(m->dst) && (m->dst.address & 1))))
        return false;
    m->next_pc = pc;
    return true;
}

uint32_t read_operand(const Move& m) {
    const Operand& s = m.src;
    if (m.quick || s.ea == EA_IMM) return s.value;
    if (s.ea == EA_DN) return CPU.d[s.reg];
    if (s.ea == EA_AN) return CPU.a[s.reg];
    return m.size == 1 ? vxm_bus_read8(s.address) : m.size == 2 ? vxm_bus_read16(s.address)
                                                                : vxm_bus_read32(s.address);
}

void perform(const Move& m) {
    RC_CYC(m.quick ? VXM_T_MOVEQ : vxm_t_move(m.src.ea, m.dst.ea, m.size));
    const uint32_t mask = m.size == 1 ? 0xFFu : m.size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    const uint32_t v = read_operand(m) & mask;
    for (int i = 0; i < 8; ++i) CPU.a[i] = m.a[i];
    const Operand& d = m.dst;
    if (m.to_address) {   // MOVEA: the whole register, no flags
        CPU.a[d.reg] = m.size == 2 ? rc_sx_w(v) : v;
        return;
    }
    if (d.ea == EA_DN)
        CPU.d[d.reg] = (CPU.d[d.reg] & ~mask) | v;
    else if (m.size == 1)
        vxm_bus_write8(d.address, v);
    else if (m.size == 2)
        vxm_bus_write16(d.address, v);
    else
        vxm_bus_write32(d.address, v);
    CPU.flag_n = (v >> (8 * m.size - 1)) & 1;
    CPU.flag_z = v == 0;
    CPU.flag_v = CPU.flag_c = 0;
}

}  // namespace

void vxm_rom_data_moves(uint32_t entry) {
    uint32_t pc = entry;
    Move m;
    for (int n = 0; n < kMostMoves && decode(pc, &m); ++n) {
        perform(m);
        pc = m.next_pc;
    }
    vxm_throw_untraced(pc);
}
