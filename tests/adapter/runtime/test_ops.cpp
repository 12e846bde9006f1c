// The instruction forms of vxm_ops.h: the arithmetic ones against every row of the
// real-CPU conformance table (register and memory forms alike, sized bits only), the
// others against cases worked out by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vxm_ops.h"

namespace {

// Cases write up to eight bytes from here: PEA starts with A7 at kAt + 8 and pushes its long at
// kAt + 4.
constexpr uint32_t kAt = 0x100200;     // a long of work RAM for the memory forms
// Sixteen bytes above kAt, so storing the source byte leaves the destination operand at kAt alone.
constexpr uint32_t kSrcAt = 0x100210;  // the source byte of ABCD and SBCD -(Ay),-(Ax)

// Packs the five flags in status register order, X in bit 4 down to C in bit 0, so X and Z alone
// give 0x14. Each field has to read as 0 or 1: a larger value would spill into its neighbour's
// bit.
uint32_t flags_word() {
    const CpuState& c = vxm_cpu;
    return (uint32_t)(c.flag_x << 4 | c.flag_n << 3 | c.flag_z << 2 | c.flag_v << 1 | c.flag_c);
}

// The inverse of flags_word: it spreads a packed XNZVC value over the five fields, writes all of
// them and ignores bits above 4. With 0x15 it sets X, Z and C and clears N and V. The helper of
// the same name in test_flags.cpp takes X and Z separately; the unnamed namespaces keep the two
// apart.
void set_flags(uint32_t xnzvc) {
    vxm_cpu.flag_x = (xnzvc >> 4) & 1;
    vxm_cpu.flag_n = (xnzvc >> 3) & 1;
    vxm_cpu.flag_z = (xnzvc >> 2) & 1;
    vxm_cpu.flag_v = (xnzvc >> 1) & 1;
    vxm_cpu.flag_c = xnzvc & 1;
}

// The size is in bytes, and a size other than 1 or 2 counts as a long.
uint32_t mask_of(int size) { return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu; }

// Stores the operand at the address itself with the bus access of its own width, so a byte lands
// in the byte that a later word read at the same address returns as its high half.
void mem_put(uint32_t a, uint32_t v, int size) {
    if (size == 1) vxm_bus_write8(a, v);
    else if (size == 2) vxm_bus_write16(a, v);
    else vxm_bus_write32(a, v);
}
// The result is compared with the table's value without a mask, so byte and word reads have to
// come back with the upper bits zero.
uint32_t mem_get(uint32_t a, int size) {
    return size == 1 ? vxm_bus_read8(a) : size == 2 ? vxm_bus_read16(a) : vxm_bus_read32(a);
}

using RegForm = void (*)(int, uint32_t);
using MemForm = void (*)(uint32_t, uint32_t);

// The forms that compute what a table row's operation computes, for each size.
struct Family {
    // Compared by content with the first column of a table row; a row belongs to the family only
    // if the size matches too.
    const char* op;
    // Operand size in bytes: 1, 2 or 4, as in the table's second column.
    int size;
    // Each form is called with a data register number and the source operand. The name beside it
    // is used in failure messages.
    std::vector<std::pair<const char*, RegForm>> reg;
    // Each form is called with the address of the destination and the source operand. The list is
    // empty where no memory form is tested, as for CMP and for byte and long shifts.
    std::vector<std::pair<const char*, MemForm>> mem;
    bool mem_only_single_word_shift;  // the memory shifts move one word by one bit
};

// Pairs the form's spelling with a lambda that captures nothing, which converts to a plain
// function pointer. The call inside the lambda converts the arguments to the types the form takes,
// so its own signature need not equal RegForm.
#define REG(f) {#f, [](int dn, uint32_t s) { f(dn, s); }}
// The same pairing for a form whose first argument is an address rather than a register number.
#define MEM(f) {#f, [](uint32_t a, uint32_t s) { f(a, s); }}

// Built on the first call and shared by later ones, so an index into it stays valid through the
// test and can also index the row counters.
const std::vector<Family>& families() {
    // Entries not made by REG or MEM adapt forms of another shape. CMP takes the register's value,
    // not its number. NEG has no source and drops that argument. ABCD and SBCD take two registers
    // or two addresses, so the source goes into D5 or to kSrcAt first; D5 must differ from the
    // destination register the test passes, which is D3. The memory shifts take an address alone,
    // their count being fixed at one.
    static const std::vector<Family> all = {
        {"ADD", 1, {REG(add_b), REG(addi_b), REG(addq_b)}, {MEM(add_b_m), MEM(addi_b_m), MEM(addq_b_m)}, false},
        {"ADD", 2, {REG(add_w), REG(addi_w), REG(addq_w)}, {MEM(add_w_m), MEM(addi_w_m), MEM(addq_w_m)}, false},
        {"ADD", 4, {REG(add_l), REG(addi_l), REG(addq_l)}, {MEM(add_l_m), MEM(addi_l_m), MEM(addq_l_m)}, false},
        {"SUB", 1, {REG(sub_b), REG(subi_b), REG(subq_b)}, {MEM(sub_b_m), MEM(subi_b_m), MEM(subq_b_m)}, false},
        {"SUB", 2, {REG(sub_w), REG(subi_w), REG(subq_w)}, {MEM(sub_w_m), MEM(subi_w_m), MEM(subq_w_m)}, false},
        {"SUB", 4, {REG(sub_l), REG(subi_l), REG(subq_l)}, {MEM(sub_l_m), MEM(subi_l_m), MEM(subq_l_m)}, false},
        {"CMP", 1, {{"cmp_b", [](int dn, uint32_t s) { cmp_b(vxm_cpu.d[dn], s); }},
                    {"cmpi_b", [](int dn, uint32_t s) { cmpi_b(vxm_cpu.d[dn], s); }}}, {}, false},
        {"CMP", 2, {{"cmp_w", [](int dn, uint32_t s) { cmp_w(vxm_cpu.d[dn], s); }},
                    {"cmpi_w", [](int dn, uint32_t s) { cmpi_w(vxm_cpu.d[dn], s); }}}, {}, false},
        {"CMP", 4, {{"cmp_l", [](int dn, uint32_t s) { cmp_l(vxm_cpu.d[dn], s); }},
                    {"cmpi_l", [](int dn, uint32_t s) { cmpi_l(vxm_cpu.d[dn], s); }}}, {}, false},
        {"NEG", 1, {{"neg_b", [](int dn, uint32_t) { neg_b(dn); }}}, {{"neg_b_m", [](uint32_t a, uint32_t) { neg_b_m(a); }}}, false},
        {"NEG", 2, {{"neg_w", [](int dn, uint32_t) { neg_w(dn); }}}, {{"neg_w_m", [](uint32_t a, uint32_t) { neg_w_m(a); }}}, false},
        {"NEG", 4, {{"neg_l", [](int dn, uint32_t) { neg_l(dn); }}}, {{"neg_l_m", [](uint32_t a, uint32_t) { neg_l_m(a); }}}, false},
        {"ABCD", 1, {{"abcd", [](int dn, uint32_t s) { vxm_cpu.d[5] = s; abcd(dn, 5); }}},
                    {{"abcd_m", [](uint32_t a, uint32_t s) { vxm_bus_write8(kSrcAt, s); abcd_m(a, kSrcAt); }}}, false},
        {"SBCD", 1, {{"sbcd", [](int dn, uint32_t s) { vxm_cpu.d[5] = s; sbcd(dn, 5); }}},
                    {{"sbcd_m", [](uint32_t a, uint32_t s) { vxm_bus_write8(kSrcAt, s); sbcd_m(a, kSrcAt); }}}, false},
#define SHIFTS(OP, op)                                                                              \
        {OP, 1, {REG(op##_b)}, {}, false},                                                          \
        {OP, 2, {REG(op##_w)}, {{#op "_m", [](uint32_t a, uint32_t) { op##_m(a); }}}, true},         \
        {OP, 4, {REG(op##_l)}, {}, false},
        SHIFTS("LSL", lsl) SHIFTS("LSR", lsr) SHIFTS("ASL", asl) SHIFTS("ASR", asr)
        SHIFTS("ROL", rol) SHIFTS("ROR", ror)
#undef SHIFTS
    };
    return all;
}

#undef REG
#undef MEM

}  // namespace

// Each row is replayed through all the forms of the family that matches its operation and size.
// The operand and the starting flags are loaded again before each form, so one form's result
// cannot feed the next.
TEST(Ops, ArithmeticFormsMatchTheConformanceTable) {
    std::ifstream in(VXM_TEST_DATA_DIR "/m68k_flags.tsv");
    // ASSERT leaves the test at once, so a missing table is reported as such and not as families
    // without rows.
    ASSERT_TRUE(in) << "conformance table missing";
    std::string line;
    int checked = 0, failures = 0;
    // Rows seen per family, under the same index as families().
    std::vector<int> used(families().size(), 0);
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string op, src_s, dst_s, res_s, mask_s, flags_s;
        int size, x_in, z_in;
        // The columns are separated by white space: operation, size, source, destination, X in, Z
        // in, result, flag mask, flags. The operands, result, mask and flags are hexadecimal and
        // so are read as text for std::stoul, which throws on an empty field; a row cut short
        // therefore cannot pass unnoticed.
        ls >> op >> size >> src_s >> dst_s >> x_in >> z_in >> res_s >> mask_s >> flags_s;
        const uint32_t src = std::stoul(src_s, nullptr, 16), dst = std::stoul(dst_s, nullptr, 16);
        const uint32_t want = std::stoul(res_s, nullptr, 16);
        // The mask picks the flags that count in this row: a mask of 0x1D, for example, would
        // leave V out of the comparison.
        const uint32_t fmask = std::stoul(mask_s, nullptr, 16), want_flags = std::stoul(flags_s, nullptr, 16);
        const uint32_t m = mask_of(size);
        // Only X and Z come from the row, while N, V and C start clear. Both matter to the
        // outcome: ABCD and SBCD add or subtract X and can only clear Z, and the rotates keep X.
        // With both set the word is 0x14.
        const uint32_t start_flags = (uint32_t)(x_in << 4 | z_in << 2);
        for (size_t f = 0; f < families().size(); ++f) {
            const Family& fam = families()[f];
            // Each pair of operation and size is listed once in families(), so a row matches one
            // family at most.
            if (op != fam.op || size != fam.size) continue;
            ++used[f];
            // Judges one run of one form against the current row. The flags are read here, after
            // the caller has fetched the result, so the read of D3 or of the bus must not change
            // them.
            auto check = [&](const char* name, uint32_t got, bool result_counts) {
                ++checked;
                // Every mismatch is counted but only the first 20 are printed, which keeps the
                // output readable when a form is wrong in thousands of rows.
                if ((result_counts && got != want) || (flags_word() & fmask) != (want_flags & fmask))
                    if (++failures <= 20)
                        ADD_FAILURE() << name << ": " << line << "  -> result " << std::hex << got
                                      << " flags " << flags_word();
            };
            for (const auto& [name, form] : fam.reg) {
                // The bits above the size keep what they held.
                const uint32_t high = 0xA5C3E187u & ~m;
                // A byte operand of 0x7F gives 0xA5C3E17F: the pattern above, the operand below.
                // For a long the mask covers the whole register, so high is 0 and the test of the
                // upper bits holds trivially.
                vxm_cpu.d[3] = high | (dst & m);
                set_flags(start_flags);
                // The source goes in at its full width, as the form itself has to take the bits of
                // its size.
                form(3, src);
                // The count goes up only when the upper bits differ, because && stops before the
                // increment otherwise. This is counted apart from the check below, so one run can
                // add two failures.
                if ((vxm_cpu.d[3] & ~m) != high && ++failures <= 20)
                    ADD_FAILURE() << name << " changed the bits above its size: " << line;
                // CMP stores nothing, so D3 still holds the destination operand and cannot be held
                // against the row's result; its flags are still checked.
                check(name, vxm_cpu.d[3] & m, op != "CMP");
            }
            // The memory shifts move by one bit, so only rows with a count of 1 describe them. The
            // test stands after the register loop because the register forms take any count and
            // must run for these rows too.
            if (fam.mem_only_single_word_shift && src != 1) continue;
            for (const auto& [name, form] : fam.mem) {
                // Written again for each form, since the form before it has stored its result over
                // the operand.
                mem_put(kAt, dst, size);
                set_flags(start_flags);
                form(kAt, src);
                // The result always counts here, as CMP, the one operation that stores nothing,
                // has no memory forms in the list.
                check(name, mem_get(kAt, size), true);
            }
        }
    }
    // A family whose operation or size never appears in the table would run no check and so could
    // not fail; this turns that into a failure.
    for (size_t f = 0; f < families().size(); ++f)
        EXPECT_GT(used[f], 0) << families()[f].op << "." << families()[f].size << " has no rows";
    // Guards against a table cut short, where no failures would mean little. It counts runs of
    // forms, not rows: an ADD row adds six, three register and three memory forms, while a byte
    // shift row adds one.
    EXPECT_GE(checked, 30000);
    // Includes the failures that were not printed.
    EXPECT_EQ(failures, 0);
}

// Each case starts with every flag set (XNZVC = 11111), so a flag a form clears and a
// flag it leaves alone both show.
TEST(Ops, OtherFormsSetRegistersMemoryAndFlagsAsThe68000) {
    // One hand-worked case, with the expected flags in the packing of flags_word.
    struct Case {
        const char* what;
        // Sets up its own operands, runs the form and returns the register or memory it changed.
        // The lambdas capture nothing, so they fit a function pointer; kAt can be used inside them
        // because it is a constant expression.
        uint32_t (*run)();
        uint32_t result;
        uint32_t flags;                // XNZVC
        // All five flags count unless a case narrows this. The two overflowing divisions use 0x13,
        // which keeps X, V and C and drops N and Z.
        uint32_t flag_mask = 0x1F;
    };
    // Expected flags are read against the start of 0x1F. MOVEQ #-1 gives 0x18: X kept, N set, Z, V
    // and C cleared. A value of 0x1F on the address register forms means that no flag was touched.
    // Operands often carry set bits above their size, such as 0x180 for TST.B, to show that only
    // the low byte 0x80 is looked at. Memory cases often read more than the form writes, so a
    // change to the neighbouring bytes shows.
    static const Case cases[] = {
        {"moveq #-1", [] { moveq(3, -1); return vxm_cpu.d[3]; }, 0xFFFFFFFF, 0x18},
        {"moveq #-128", [] { moveq(3, -128); return vxm_cpu.d[3]; }, 0xFFFFFF80, 0x18},
        {"moveq #0", [] { vxm_cpu.d[3] = 7; moveq(3, 0); return vxm_cpu.d[3]; }, 0, 0x14},
        {"move.b", [] { vxm_cpu.d[1] = 0x12345678; move_b(1, 0x80); return vxm_cpu.d[1]; }, 0x12345680, 0x18},
        {"move.w", [] { vxm_cpu.d[1] = 0x12345678; move_w(1, 0x10000); return vxm_cpu.d[1]; }, 0x12340000, 0x14},
        {"move.l", [] { move_l(1, 0x7FFFFFFF); return vxm_cpu.d[1]; }, 0x7FFFFFFF, 0x10},
        {"move.b mem", [] { vxm_bus_write16(kAt, 0xAAAA); move_b_m(kAt, 0x1FF); return vxm_bus_read16(kAt); }, 0xFFAA, 0x18},
        {"move.w mem", [] { move_w_m(kAt, 0x18000); return vxm_bus_read32(kAt) >> 16; }, 0x8000, 0x18},
        {"move.l mem", [] { vxm_bus_write32(kAt, 5); move_l_m(kAt, 0); return vxm_bus_read32(kAt); }, 0, 0x14},
        {"movea.w", [] { movea_w(2, 0x8000); return vxm_cpu.a[2]; }, 0xFFFF8000, 0x1F},
        {"movea.l", [] { movea_l(2, 0x00123456); return vxm_cpu.a[2]; }, 0x00123456, 0x1F},
        {"lea", [] { lea(2, 0x1000); return vxm_cpu.a[2]; }, 0x1000, 0x1F},
        {"pea", [] { vxm_cpu.a[7] = kAt + 8; pea(0xABCDEF);
                     // Checks two effects through one result: A7 has to drop by four to kAt + 4,
                     // and the address has to be stored there. If A7 is wrong the case returns
                     // 0xBAD, which cannot equal the expected 0xABCDEF.
                     return vxm_cpu.a[7] == kAt + 4 ? vxm_bus_read32(kAt + 4) : 0xBADu; }, 0xABCDEF, 0x1F},
        {"clr.b", [] { vxm_cpu.d[1] = 0x12345678; clr_b(1); return vxm_cpu.d[1]; }, 0x12345600, 0x14},
        {"clr.w", [] { vxm_cpu.d[1] = 0x12345678; clr_w(1); return vxm_cpu.d[1]; }, 0x12340000, 0x14},
        {"clr.l", [] { vxm_cpu.d[1] = 0x12345678; clr_l(1); return vxm_cpu.d[1]; }, 0, 0x14},
        {"clr.b mem", [] { vxm_bus_write32(kAt, 0xAAAAAAAA); clr_b_m(kAt); return vxm_bus_read32(kAt); }, 0x00AAAAAA, 0x14},
        {"clr.w mem", [] { vxm_bus_write32(kAt, 0xAAAAAAAA); clr_w_m(kAt); return vxm_bus_read32(kAt); }, 0x0000AAAA, 0x14},
        {"clr.l mem", [] { vxm_bus_write32(kAt, 0xAAAAAAAA); clr_l_m(kAt); return vxm_bus_read32(kAt); }, 0, 0x14},
        {"tst.b", [] { tst_b(0x180); return 0u; }, 0, 0x18},
        {"tst.w", [] { tst_w(0x10000); return 0u; }, 0, 0x14},
        {"tst.l", [] { tst_l(0x80000000); return 0u; }, 0, 0x18},
        {"swap", [] { vxm_cpu.d[1] = 0x12348000; swap(1); return vxm_cpu.d[1]; }, 0x80001234, 0x18},
        {"ext.w", [] { vxm_cpu.d[1] = 0x12345680; ext_w(1); return vxm_cpu.d[1]; }, 0x1234FF80, 0x18},
        {"ext.l", [] { vxm_cpu.d[1] = 0x12347FFF; ext_l(1); return vxm_cpu.d[1]; }, 0x00007FFF, 0x10},
        {"exg d1,a1", [] { vxm_cpu.d[1] = 1; vxm_cpu.a[1] = 2; exg(vxm_cpu.d[1], vxm_cpu.a[1]);
                           // Packs both registers into one value. Exchanged, D1 is 2 and A1 is 1,
                           // giving 0x21; left alone they would give 0x12.
                           return vxm_cpu.d[1] << 4 | vxm_cpu.a[1]; }, 0x21, 0x1F},
        {"adda.w", [] { vxm_cpu.a[1] = 0x1000; adda_w(1, 0xFFFF); return vxm_cpu.a[1]; }, 0x0FFF, 0x1F},
        {"adda.l", [] { vxm_cpu.a[1] = 0x1000; adda_l(1, 0x10000); return vxm_cpu.a[1]; }, 0x11000, 0x1F},
        {"suba.w", [] { vxm_cpu.a[1] = 0; suba_w(1, 0x8000); return vxm_cpu.a[1]; }, 0x8000, 0x1F},
        {"suba.l", [] { vxm_cpu.a[1] = 0; suba_l(1, 1); return vxm_cpu.a[1]; }, 0xFFFFFFFF, 0x1F},
        {"addq an", [] { vxm_cpu.a[1] = 0xFFFFFFFC; addq_a(1, 8); return vxm_cpu.a[1]; }, 4, 0x1F},
        {"subq an", [] { vxm_cpu.a[1] = 1; subq_a(1, 2); return vxm_cpu.a[1]; }, 0xFFFFFFFF, 0x1F},
        {"cmpa.w equal", [] { vxm_cpu.a[1] = 0xFFFF8000; cmpa_w(1, 0x8000); return vxm_cpu.a[1]; }, 0xFFFF8000, 0x14},
        {"cmpa.l borrow", [] { vxm_cpu.a[1] = 0; cmpa_l(1, 1); return vxm_cpu.a[1]; }, 0, 0x19},
        // ADDX: X comes in (set at the start of each case); Z is only cleared.
        {"addx.b carry, zero result keeps Z", [] { vxm_cpu.d[1] = 0x123456FF; vxm_cpu.d[2] = 0; addx_b(1, 2); return vxm_cpu.d[1]; },
         0x12345600, 0x15},
        {"addx.b zero result leaves a clear Z clear", [] { set_flags(0x10); vxm_cpu.d[1] = 0xFF; vxm_cpu.d[2] = 0;
                                                          // This case replaces the common start with X set and
                                                          // Z clear. 0xFF + 0 + X is 0x100, so the byte is 0
                                                          // and X and C are set, but ADDX never sets Z, hence
                                                          // 0x11 and not 0x15.
                                                          addx_b(1, 2); return vxm_cpu.d[1]; }, 0, 0x11},
        {"addx.b overflow", [] { vxm_cpu.d[1] = 0xAAAAAA7F; vxm_cpu.d[2] = 0xFFFFFF00; addx_b(1, 2); return vxm_cpu.d[1]; },
         0xAAAAAA80, 0x0A},
        // MOVEQ #0,D0 ; ADDX.B D0,D0: D0 takes X, and with X clear Z stays as it came.
        {"addx.b d0,d0 of X set", [] { vxm_cpu.d[0] = 0; addx_b(0, 0); return vxm_cpu.d[0]; }, 1, 0x00},
        {"addx.b d0,d0 of X clear", [] { set_flags(0x04); vxm_cpu.d[0] = 0; addx_b(0, 0); return vxm_cpu.d[0]; }, 0, 0x04},
        {"addx.w carry", [] { vxm_cpu.d[1] = 0x1234FFFF; vxm_cpu.d[2] = 0xFFFF0001; addx_w(1, 2); return vxm_cpu.d[1]; },
         0x12340001, 0x11},
        {"addx.l carry and overflow", [] { vxm_cpu.d[1] = 0x80000000; vxm_cpu.d[2] = 0x80000000; addx_l(1, 2); return vxm_cpu.d[1]; },
         1, 0x13},
        // The flags of an ADD or SUB whose result is not stored; the value is the form's only input.
        {"add_flags.b", [] { add_flags_b(0x180, 0x80); return 0u; }, 0, 0x17},
        {"add_flags.w", [] { add_flags_w(0x12347FFF, 1); return 0u; }, 0, 0x0A},
        {"add_flags.l", [] { add_flags_l(0xFFFFFFF0, 16); return 0u; }, 0, 0x15},
        {"sub_flags.b", [] { sub_flags_b(0x05, 0x05); return 0u; }, 0, 0x04},
        {"sub_flags.w", [] { sub_flags_w(0xFFFF0000, 1); return 0u; }, 0, 0x19},
        {"sub_flags.l", [] { sub_flags_l(0x80000000, 1); return 0u; }, 0, 0x02},
        // AND: 8C8C8C8C & F0F0F0F0 = 80808080; OR: 0C0C0C0C | 80808080; EOR of a value with itself.
#define LOGIC(f, dst, src, reg_result, mem_result, fl)                                                    \
        {#f, [] { vxm_cpu.d[1] = dst; f(1, src); return vxm_cpu.d[1]; }, reg_result, fl},                  \
        {#f "_m", [] { vxm_bus_write32(kAt, dst); f##_m(kAt, src); return vxm_bus_read32(kAt); }, mem_result, fl},
        LOGIC(and_b, 0x8C8C8C8C, 0xF0F0F0F0, 0x8C8C8C80, 0x808C8C8C, 0x18)
        LOGIC(and_w, 0x8C8C8C8C, 0xF0F0F0F0, 0x8C8C8080, 0x80808C8C, 0x18)
        LOGIC(and_l, 0x8C8C8C8C, 0xF0F0F0F0, 0x80808080, 0x80808080, 0x18)
        LOGIC(andi_b, 0x8C8C8C8C, 0xF0F0F0F0, 0x8C8C8C80, 0x808C8C8C, 0x18)
        LOGIC(andi_w, 0x8C8C8C8C, 0xF0F0F0F0, 0x8C8C8080, 0x80808C8C, 0x18)
        LOGIC(andi_l, 0x8C8C8C8C, 0xF0F0F0F0, 0x80808080, 0x80808080, 0x18)
        LOGIC(or_b, 0x0C0C0C0C, 0x80808080, 0x0C0C0C8C, 0x8C0C0C0C, 0x18)
        LOGIC(or_w, 0x0C0C0C0C, 0x80808080, 0x0C0C8C8C, 0x8C8C0C0C, 0x18)
        LOGIC(or_l, 0x0C0C0C0C, 0x80808080, 0x8C8C8C8C, 0x8C8C8C8C, 0x18)
        LOGIC(ori_b, 0x0C0C0C0C, 0x80808080, 0x0C0C0C8C, 0x8C0C0C0C, 0x18)
        LOGIC(ori_w, 0x0C0C0C0C, 0x80808080, 0x0C0C8C8C, 0x8C8C0C0C, 0x18)
        LOGIC(ori_l, 0x0C0C0C0C, 0x80808080, 0x8C8C8C8C, 0x8C8C8C8C, 0x18)
        LOGIC(eor_b, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A00, 0x005A5A5A, 0x14)
        LOGIC(eor_w, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A0000, 0x00005A5A, 0x14)
        LOGIC(eor_l, 0x5A5A5A5A, 0x5A5A5A5A, 0x00000000, 0x00000000, 0x14)
        LOGIC(eori_b, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A00, 0x005A5A5A, 0x14)
        LOGIC(eori_w, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A0000, 0x00005A5A, 0x14)
        LOGIC(eori_l, 0x5A5A5A5A, 0x5A5A5A5A, 0x00000000, 0x00000000, 0x14)
#undef LOGIC
        {"not.b", [] { vxm_cpu.d[1] = 0x12345678; not_b(1); return vxm_cpu.d[1]; }, 0x12345687, 0x18},
        {"not.w", [] { vxm_cpu.d[1] = 0x12345678; not_w(1); return vxm_cpu.d[1]; }, 0x1234A987, 0x18},
        {"not.l", [] { vxm_cpu.d[1] = 0x12345678; not_l(1); return vxm_cpu.d[1]; }, 0xEDCBA987, 0x18},
        {"not.b mem", [] { vxm_bus_write32(kAt, 0xFFFFFFFF); not_b_m(kAt); return vxm_bus_read32(kAt); }, 0x00FFFFFF, 0x14},
        {"not.w mem", [] { vxm_bus_write32(kAt, 0xFFFFFFFF); not_w_m(kAt); return vxm_bus_read32(kAt); }, 0x0000FFFF, 0x14},
        {"not.l mem", [] { vxm_bus_write32(kAt, 0xFFFFFFFF); not_l_m(kAt); return vxm_bus_read32(kAt); }, 0, 0x14},
        {"mulu", [] { vxm_cpu.d[1] = 0xABCD0002; mulu(1, 0x1FFFF); return vxm_cpu.d[1]; }, 0x0001FFFE, 0x10},
        {"muls", [] { vxm_cpu.d[1] = 0xABCD0002; muls(1, 0xFFFF); return vxm_cpu.d[1]; }, 0xFFFFFFFE, 0x18},
        {"divu 100/3", [] { vxm_cpu.d[1] = 100; divu(1, 3); return vxm_cpu.d[1]; }, 0x00010021, 0x10},
        // Too wide a quotient: V set, C clear, the register kept (N and Z are undefined).
        {"divu overflow", [] { vxm_cpu.d[1] = 0x00030000; divu(1, 2); return vxm_cpu.d[1]; }, 0x00030000, 0x12, 0x13},
        {"divs -100/-3", [] { vxm_cpu.d[1] = 0xFFFFFF9C; divs(1, 0xFFFD); return vxm_cpu.d[1]; }, 0xFFFF0021, 0x10},
        // A remainder takes the dividend's sign: -7680 = 169 * -45 - 75.
        {"divs -7680/169", [] { vxm_cpu.d[1] = 0xFFFFE200; divs(1, 169); return vxm_cpu.d[1]; }, 0xFFB5FFD3, 0x18},
        {"divs 57855/169", [] { vxm_cpu.d[1] = 0x0000E1FF; divs(1, 169); return vxm_cpu.d[1]; }, 0x00390156, 0x10},
        {"divs overflow", [] { vxm_cpu.d[1] = 0x00010000; divs(1, 1); return vxm_cpu.d[1]; }, 0x00010000, 0x12, 0x13},
        {"btst.l #31", [] { return (uint32_t)btst_l(0x80000000, 31); }, 1, 0x1B},
        {"btst.l #63 is bit 31", [] { return (uint32_t)btst_l(0x80000000, 63); }, 1, 0x1B},
        {"btst.b #8 is bit 0", [] { return (uint32_t)btst_b(0x01, 8); }, 1, 0x1B},
        {"btst.b clear bit", [] { return (uint32_t)btst_b(0x101, 1); }, 0, 0x1F},
        {"bset.l #33", [] { vxm_cpu.d[1] = 0; const bool was = bset_l(1, 33); return vxm_cpu.d[1] | (uint32_t)was << 31; }, 2, 0x1F},
        {"bclr.l #0", [] { vxm_cpu.d[1] = 1; const bool was = bclr_l(1, 0); return vxm_cpu.d[1] | (uint32_t)was << 31; }, 0x80000000, 0x1B},
        {"bchg.l #4", [] { vxm_cpu.d[1] = 0x10; const bool was = bchg_l(1, 4); return vxm_cpu.d[1] | (uint32_t)was << 31; }, 0x80000000, 0x1B},
        {"bset.b mem #15", [] { vxm_bus_write16(kAt, 0x00AA); const bool was = bset_b_m(kAt, 15);
                                // In memory the bit number is taken modulo 8, so 15 means bit 7 of
                                // the byte at kAt: 0x00 becomes 0x80 and the next byte, 0xAA,
                                // stays. The old state of the bit is returned in bit 16, above the
                                // word; it was clear, so that bit is 0 and Z stays set.
                                return vxm_bus_read16(kAt) | (uint32_t)was << 16; }, 0x80AA, 0x1F},
        {"bclr.b mem #0", [] { vxm_bus_write16(kAt, 0x01AA); const bool was = bclr_b_m(kAt, 0);
                               // Bit 0 of 0x01 was set, so 0x10000 is added to the word 0x00AA and
                               // Z is cleared, which turns 0x1F into 0x1B.
                               return vxm_bus_read16(kAt) | (uint32_t)was << 16; }, 0x100AA, 0x1B},
        {"bchg.b mem #1", [] { vxm_bus_write16(kAt, 0x00AA); const bool was = bchg_b_m(kAt, 1);
                               // The old bit 1 was clear, so Z is set and bit 16 is 0, while the
                               // byte turns from 0x00 into 0x02.
                               return vxm_bus_read16(kAt) | (uint32_t)was << 16; }, 0x02AA, 0x1F},
        {"seq taken", [] { vxm_cpu.d[1] = 0x12345678; scc(1, CC_EQ); return vxm_cpu.d[1]; }, 0x123456FF, 0x1F},
        {"sne not taken", [] { vxm_cpu.d[1] = 0x12345678; scc(1, CC_NE); return vxm_cpu.d[1]; }, 0x12345600, 0x1F},
        {"scs mem", [] { vxm_bus_write16(kAt, 0x00AA); scc_m(kAt, CC_CS); return vxm_bus_read16(kAt); }, 0xFFAA, 0x1F},
        {"(a7)+ byte steps 2", [] { vxm_cpu.a[7] = kAt; return rc_postinc(7, 1) == kAt ? vxm_cpu.a[7] : 0xBADu; }, kAt + 2, 0x1F},
        {"(a0)+ byte steps 1", [] { vxm_cpu.a[0] = kAt; return rc_postinc(0, 1) == kAt ? vxm_cpu.a[0] : 0xBADu; }, kAt + 1, 0x1F},
        {"-(a7) byte steps 2", [] { vxm_cpu.a[7] = kAt; return rc_predec(7, 1) == kAt - 2 ? vxm_cpu.a[7] : 0xBADu; }, kAt - 2, 0x1F},
        {"-(a1) long", [] { vxm_cpu.a[1] = kAt; return rc_predec(1, 4) == kAt - 4 ? vxm_cpu.a[1] : 0xBADu; }, kAt - 4, 0x1F},
    };
    for (const Case& k : cases) {
        // Comes before the run, so a case that needs another start can call set_flags itself and
        // override this one.
        set_flags(0x1F);
        // Has to come before the flag comparison: the call to run is what executes the form and
        // leaves its flags behind.
        EXPECT_EQ(k.run(), k.result) << k.what;
        EXPECT_EQ(flags_word() & k.flag_mask, k.flags & k.flag_mask) << k.what;
    }
}

// The flagless forms: the same register or memory result as the form of the same name,
// worked out by hand, and the flags as they were (XNZVC = 10101 before each case); the
// full-flag build gives the flag-setting form's flags, listed beside.
TEST(Ops, FlaglessFormsDoTheWorkAndKeepTheFlagsOutsideTheFullFlagBuild) {
    // Unlike the cases above, these have no flag mask: all five flags are compared in either
    // build.
    struct Case {
        const char* what;
        uint32_t (*run)();
        uint32_t result;
        // Used only when VXM_FULL_FLAGS is nonzero; otherwise the flags must still equal the start
        // value.
        uint32_t full_flags;  // XNZVC of the flag-setting form
    };
    // The full flags follow from a start of 0x15. MOVEQ of -2 keeps X, sets N and clears Z, V and
    // C: 0x18. For LSL.W by 2, 0xC001 becomes 0x0004 and the last bit out is the old bit 14, a 1,
    // so X and C are set: 0x11. For ASR.W by 4, 0x8000 becomes 0xF800 and the last bit out is 0,
    // which clears X as well: 0x08.
    static const Case cases[] = {
        {"moveq_nf", [] { moveq_nf(3, -2); return vxm_cpu.d[3]; }, 0xFFFFFFFE, 0x18},
        {"move_b_nf", [] { vxm_cpu.d[1] = 0x12345678; move_b_nf(1, 0x100); return vxm_cpu.d[1]; }, 0x12345600, 0x14},
        {"move_w_nf", [] { vxm_cpu.d[1] = 0x12345678; move_w_nf(1, 0x8001); return vxm_cpu.d[1]; }, 0x12348001, 0x18},
        {"move_l_nf", [] { move_l_nf(1, 7); return vxm_cpu.d[1]; }, 7, 0x10},
        {"move_b_m_nf", [] { vxm_bus_write16(kAt, 0xAAAA); move_b_m_nf(kAt, 0x1FF); return vxm_bus_read16(kAt); }, 0xFFAA, 0x18},
        {"move_w_m_nf", [] { vxm_bus_write32(kAt, 0); move_w_m_nf(kAt, 0x12345); return vxm_bus_read32(kAt); }, 0x23450000, 0x10},
        {"move_l_m_nf", [] { move_l_m_nf(kAt, 0x80000000); return vxm_bus_read32(kAt); }, 0x80000000, 0x18},
        {"clr_b_nf", [] { vxm_cpu.d[1] = 0x12345678; clr_b_nf(1); return vxm_cpu.d[1]; }, 0x12345600, 0x14},
        {"clr_w_nf", [] { vxm_cpu.d[1] = 0x12345678; clr_w_nf(1); return vxm_cpu.d[1]; }, 0x12340000, 0x14},
        {"clr_l_nf", [] { vxm_cpu.d[1] = 0x12345678; clr_l_nf(1); return vxm_cpu.d[1]; }, 0, 0x14},
        {"clr_w_m_nf", [] { vxm_bus_write32(kAt, 0xAAAAAAAA); clr_w_m_nf(kAt); return vxm_bus_read32(kAt); }, 0x0000AAAA, 0x14},
        {"clr_l_m_nf", [] { vxm_bus_write32(kAt, 0xAAAAAAAA); clr_l_m_nf(kAt); return vxm_bus_read32(kAt); }, 0, 0x14},
        {"swap_nf", [] { vxm_cpu.d[1] = 0x12348000; swap_nf(1); return vxm_cpu.d[1]; }, 0x80001234, 0x18},
        {"ext_w_nf", [] { vxm_cpu.d[1] = 0x12345680; ext_w_nf(1); return vxm_cpu.d[1]; }, 0x1234FF80, 0x18},
        {"ext_l_nf", [] { vxm_cpu.d[1] = 0x1234FFFF; ext_l_nf(1); return vxm_cpu.d[1]; }, 0xFFFFFFFF, 0x18},
        // 0x1234FFFF + 1 carries out of the word only: the high word stays.
        {"addq_w_nf", [] { vxm_cpu.d[1] = 0x1234FFFF; addq_w_nf(1, 1); return vxm_cpu.d[1]; }, 0x12340000, 0x15},
        {"add_b_nf", [] { vxm_cpu.d[1] = 0x1234567F; add_b_nf(1, 1); return vxm_cpu.d[1]; }, 0x12345680, 0x0A},
        {"add_l_nf", [] { vxm_cpu.d[1] = 0xFFFFFFFF; add_l_nf(1, 2); return vxm_cpu.d[1]; }, 1, 0x11},
        {"subq_w_nf", [] { vxm_cpu.d[1] = 0x12340000; subq_w_nf(1, 1); return vxm_cpu.d[1]; }, 0x1234FFFF, 0x19},
        {"subi_l_nf", [] { vxm_cpu.d[1] = 0x100; subi_l_nf(1, 0x100); return vxm_cpu.d[1]; }, 0, 0x04},
        {"addq_w_m_nf", [] { vxm_bus_write32(kAt, 0xFFFF1234); addq_w_m_nf(kAt, 1); return vxm_bus_read32(kAt); }, 0x00001234, 0x15},
        {"subq_b_m_nf", [] { vxm_bus_write16(kAt, 0x0055); subq_b_m_nf(kAt, 1); return vxm_bus_read16(kAt); }, 0xFF55, 0x19},
        {"andi_w_nf", [] { vxm_cpu.d[1] = 0x8C8C8C8C; andi_w_nf(1, 0xF0F0); return vxm_cpu.d[1]; }, 0x8C8C8080, 0x18},
        {"or_l_nf", [] { vxm_cpu.d[1] = 0x0C0C0C0C; or_l_nf(1, 0x80808080); return vxm_cpu.d[1]; }, 0x8C8C8C8C, 0x18},
        {"eor_b_m_nf", [] { vxm_bus_write16(kAt, 0x0F55); eor_b_m_nf(kAt, 0x0F); return vxm_bus_read16(kAt); }, 0x0055, 0x14},
        {"neg_w_nf", [] { vxm_cpu.d[1] = 0x12340001; neg_w_nf(1); return vxm_cpu.d[1]; }, 0x1234FFFF, 0x19},
        {"not_b_nf", [] { vxm_cpu.d[1] = 0x123456F0; not_b_nf(1); return vxm_cpu.d[1]; }, 0x1234560F, 0x10},
        {"lsl_w_nf", [] { vxm_cpu.d[1] = 0x1234C001; lsl_w_nf(1, 2); return vxm_cpu.d[1]; }, 0x12340004, 0x11},
        {"lsr_l_nf", [] { vxm_cpu.d[1] = 0x80000003; lsr_l_nf(1, 1); return vxm_cpu.d[1]; }, 0x40000001, 0x11},
        {"asr_w_nf", [] { vxm_cpu.d[1] = 0x12348000; asr_w_nf(1, 4); return vxm_cpu.d[1]; }, 0x1234F800, 0x08},
        {"asr_l_nf", [] { vxm_cpu.d[1] = 0x80000010; asr_l_nf(1, 4); return vxm_cpu.d[1]; }, 0xF8000001, 0x08},
        {"mulu_nf", [] { vxm_cpu.d[1] = 0xFFFF0003; mulu_nf(1, 0x10004); return vxm_cpu.d[1]; }, 12, 0x10},
        // TST.W of 0x18000 looks at 0x8000 alone: N, V and C cleared. BTST #6 of 0x40:
        // the bit is set, so Z clear, the rest kept (X, C of the start).
        {"tst_w_nf", [] { tst_w_nf(0x18000); return 0u; }, 0, 0x18},
        {"btst_b_nf", [] { btst_b_nf(0x40, 6); return 0u; }, 0, 0x11},
        // 0x1234_56C1 << 1 in the byte: 0x82, the C out of bit 7 is 1; X follows C.
        {"lsl_b_nf", [] { vxm_cpu.d[1] = 0x123456C1; lsl_b_nf(1, 1); return vxm_cpu.d[1]; }, 0x12345682, 0x19},
        // Only the byte shifts: 0x81 >> 2 = 0x20, the last bit out (bit 1) is 0.
        {"lsr_b_nf", [] { vxm_cpu.d[1] = 0xFFFFFF81; lsr_b_nf(1, 2); return vxm_cpu.d[1]; }, 0xFFFFFF20, 0x00},
        // Bit 1 of 0x55 is clear: Z = 1, and X, N, V, C stay as they were (0x15).
        {"bset_b_m_nf", [] { vxm_bus_write16(kAt, 0x5500); bset_b_m_nf(kAt, 9); return vxm_bus_read16(kAt); }, 0x5700, 0x15},
        // Bit 0 of 0x55 is set: Z = 0.
        {"bchg_b_m_nf", [] { vxm_bus_write16(kAt, 0x5500); bchg_b_m_nf(kAt, 8); return vxm_bus_read16(kAt); }, 0x5400, 0x11},
        {"bclr_b_m_nf", [] { vxm_bus_write16(kAt, 0x8055); bclr_b_m_nf(kAt, 7); return vxm_bus_read16(kAt); }, 0x0055, 0x11},
        {"tst_b_nf", [] { tst_b_nf(0x180); return 0u; }, 0, 0x18},
        {"tst_l_nf", [] { tst_l_nf(1); return 0u; }, 0, 0x10},
    };
    for (const Case& k : cases) {
        // X, Z and C set, N and V clear. The mix shows both a flag wrongly cleared and one wrongly
        // set, which a start of all ones or all zeros could not.
        set_flags(0x15);
        EXPECT_EQ(k.run(), k.result) << k.what;
        // VXM_FULL_FLAGS is used as a value here, so it has to be defined as a number in both
        // builds; defining it without a value would not compile.
        EXPECT_EQ(flags_word(), VXM_FULL_FLAGS ? k.full_flags : 0x15u) << k.what;
    }
}

// These forms do the word arithmetic and store the carry or borrow in X, leaving N, Z, V and C as
// they were. In the full-flag build the same calls have to set all five flags.
TEST(Ops, XOnlyFormsSetXAloneOutsideTheFullFlagBuild) {
    struct Case {
        const char* what;
        uint32_t (*run)();
        // Chosen per case so that X starts as the opposite of what the form must leave. A form
        // that never wrote X would therefore fail.
        uint32_t start;       // XNZVC before
        uint32_t result;
        // Differs from start in bit 4 alone, as 0x05 to 0x15 on a carry or 0x15 to 0x05 without
        // one.
        uint32_t x_only;      // XNZVC of the _xf form
        uint32_t full_flags;  // XNZVC of the flag-setting form
    };
    // Upper halves are filled in some cases to show that they take no part: adding 0xABCD0020 to
    // 0x1234FFF0 leaves 0x1234 in place, with the carry going to X and not into bit 16.
    static const Case cases[] = {
        // 0xFFF0 + 0x20 carries out of the word: X = 1; -16 + 32 = 16 does not overflow.
        {"add_w_xf carry", [] { vxm_cpu.d[1] = 0x1234FFF0; add_w_xf(1, 0xABCD0020); return vxm_cpu.d[1]; }, 0x05,
         0x12340010, 0x15, 0x11},
        // 0x7FFF + 1 = 0x8000: no carry (X = 0), negative and overflowed.
        {"add_w_xf overflow", [] { vxm_cpu.d[1] = 0x00007FFF; add_w_xf(1, 1); return vxm_cpu.d[1]; }, 0x15,
         0x00008000, 0x05, 0x0A},
        // 1 - 2 borrows: X = 1, the word 0xFFFF is negative, no overflow.
        {"sub_w_xf borrow", [] { vxm_cpu.d[1] = 0xABCD0001; sub_w_xf(1, 2); return vxm_cpu.d[1]; }, 0x05,
         0xABCDFFFF, 0x15, 0x19},
        // 0x8000 - 1 = 0x7FFF: no borrow (X = 0), positive and overflowed.
        {"sub_w_xf overflow", [] { vxm_cpu.d[1] = 0x00008000; sub_w_xf(1, 0xFFFF0001); return vxm_cpu.d[1]; }, 0x15,
         0x00007FFF, 0x05, 0x02},
    };
    for (const Case& k : cases) {
        set_flags(k.start);
        EXPECT_EQ(k.run(), k.result) << k.what;
        // In each case the two expected values differ, so the comparison also tells the two builds
        // apart.
        EXPECT_EQ(flags_word(), VXM_FULL_FLAGS ? k.full_flags : k.x_only) << k.what;
    }
}
