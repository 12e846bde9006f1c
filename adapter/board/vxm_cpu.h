// The 68000 state that every translated routine reads and writes.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int VXM_SHADOW_DEPTH = 4096;
constexpr uint64_t VXM_FRAME_CYCLES = 278016;   // 68000 cycles of one frame (0x43E00)
constexpr int VXM_UNWIND_SEARCH = 32;           // how far down vxm_rts looks for a return address
constexpr int VXM_IRQ_LIMIT = 16;               // interrupt entries per boundary at the most

// N and Z live in one 64-bit word, CpuState::flag_nz: Z is set where its low half is
// zero, N is its sign. The instructions that set both (nearly all of them) store their
// sized result sign-extended to 64 bits, one store for the two flags, and a test reads
// one half as cheaply as a flag of its own. `flag_z` and `flag_n` hold no bytes: they
// read and write their half of that word as 0 or 1, as the other flags are read and
// written (one flag assigned from another's copies its value); the other half keeps its
// flag.
#define VXM_FLAG_WORD_OP inline __attribute__((always_inline))
struct VxmFlagN {
    VxmFlagN() = default;
    VxmFlagN(const VxmFlagN&) = default;
    VXM_FLAG_WORD_OP operator int32_t() const;
    VXM_FLAG_WORD_OP VxmFlagN& operator=(int32_t n);
    VXM_FLAG_WORD_OP VxmFlagN& operator=(const VxmFlagN& o) { return *this = (int32_t)o; }
};
struct VxmFlagZ {
    VxmFlagZ() = default;
    VxmFlagZ(const VxmFlagZ&) = default;
    VXM_FLAG_WORD_OP operator int32_t() const;
    VXM_FLAG_WORD_OP VxmFlagZ& operator=(int32_t z);
    VXM_FLAG_WORD_OP VxmFlagZ& operator=(const VxmFlagZ& o) { return *this = (int32_t)o; }
};

// Field order is fixed: the state hash reads parts of this record in this order.
struct CpuState {
    int32_t unwind_depth;       // native call levels still to leave after an unwinding return
    int32_t trace_enabled;      // nonzero: every routine calls vxm_trace_hook at entry
    uint32_t pc;                // entry address of the routine entered last (diagnostic)
    uint32_t loop_pc;           // backward branch whose check point ran last (diagnostic)
    uint32_t jump_pc;           // computed JMP or JSR performed last (diagnostic)
    int32_t shadow_top;         // entries pushed on the shadow stack; counts past the depth
    uint32_t shadow_stack[VXM_SHADOW_DEPTH];
    uint64_t next_frame_cycle;
    uint64_t cycle_limit;       // check points call vxm_boundary when cycles >= this
    uint64_t cycles;
    uint64_t boundary_count;    // check points passed
    int32_t sr;                 // system byte of the status register: bit 5 S, bits 0-2 mask
    int32_t flag_c, flag_v;
    int64_t flag_nz = 1;        // N and Z (see VxmFlagN); both clear at power-on, as the other flags
    VxmFlagZ flag_z;
    VxmFlagN flag_n;
    int32_t flag_x;
    uint32_t a[8];
    uint32_t d[8];
};

extern CpuState vxm_cpu;

// The word of the record that a flag member belongs to.
VXM_FLAG_WORD_OP int64_t& vxm_flag_nz_of(VxmFlagZ* f) {
    return reinterpret_cast<CpuState*>(reinterpret_cast<char*>(f) - offsetof(CpuState, flag_z))->flag_nz;
}
VXM_FLAG_WORD_OP int64_t& vxm_flag_nz_of(VxmFlagN* f) {
    return reinterpret_cast<CpuState*>(reinterpret_cast<char*>(f) - offsetof(CpuState, flag_n))->flag_nz;
}
VXM_FLAG_WORD_OP int64_t vxm_flag_nz_of(const VxmFlagZ* f) { return vxm_flag_nz_of(const_cast<VxmFlagZ*>(f)); }
VXM_FLAG_WORD_OP int64_t vxm_flag_nz_of(const VxmFlagN* f) { return vxm_flag_nz_of(const_cast<VxmFlagN*>(f)); }

VXM_FLAG_WORD_OP VxmFlagZ::operator int32_t() const { return (uint32_t)vxm_flag_nz_of(this) == 0; }
VXM_FLAG_WORD_OP VxmFlagZ& VxmFlagZ::operator=(int32_t z) {
    int64_t& w = vxm_flag_nz_of(this);
    w = (w & ~(int64_t)0xFFFFFFFF) | (int64_t)(z == 0);
    return *this;
}
VXM_FLAG_WORD_OP VxmFlagN::operator int32_t() const { return vxm_flag_nz_of(this) < 0; }
VXM_FLAG_WORD_OP VxmFlagN& VxmFlagN::operator=(int32_t n) {
    int64_t& w = vxm_flag_nz_of(this);
    w = n != 0 ? (w | ~(int64_t)0xFFFFFFFF) : (w & (int64_t)0xFFFFFFFF);
    return *this;
}

// A build configured with VXM_COUNT_INSTRUCTIONS counts the 68000 instructions that the
// translated code charges one by one (each cost it adds), and apart from them the turns
// of loops charged in bulk: the denominator of the translated code's host instructions
// per 68000 instruction. Off in every other build, where the counts cost nothing.
#ifdef VXM_COUNT_INSTRUCTIONS
extern uint64_t vxm_insn_count, vxm_insn_bulk_count;
#define VXM_COUNT_INSN(n) (vxm_insn_count += (uint64_t)(n))
#define VXM_COUNT_BULK(n) (vxm_insn_bulk_count += (uint64_t)(n))
#else
#define VXM_COUNT_INSN(n) ((void)0)
#define VXM_COUNT_BULK(n) ((void)0)
#endif

// The status register as the 68000 shows it.
inline uint32_t vxm_sr_word() {
    const CpuState& c = vxm_cpu;
    return (uint32_t)(c.sr & 0xFF) << 8 | (uint32_t)c.flag_x << 4 | (uint32_t)c.flag_n << 3 |
           (uint32_t)c.flag_z << 2 | (uint32_t)c.flag_v << 1 | (uint32_t)c.flag_c;
}

// Splits a status-register word into the flags and the system byte (no interrupt check).
inline void vxm_sr_split(uint32_t word) {
    CpuState& c = vxm_cpu;
    c.flag_c = word & 1;
    c.flag_v = (word >> 1) & 1;
    c.flag_z = (word >> 2) & 1;
    c.flag_n = (word >> 3) & 1;
    c.flag_x = (word >> 4) & 1;
    c.sr = (word >> 8) & 0xFF;
}
