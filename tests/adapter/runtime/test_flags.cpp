// Condition codes against a real 68000: every row of the conformance table, then the
// edge cases that matter most to the game's code.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "vxm_flags.h"

namespace {

uint32_t flags_word() {
    const CpuState& c = vxm_cpu;
    return (uint32_t)(c.flag_x << 4 | c.flag_n << 3 | c.flag_z << 2 | c.flag_v << 1 | c.flag_c);
}

void set_flags(int x, int z) {
    vxm_cpu.flag_c = vxm_cpu.flag_v = vxm_cpu.flag_n = 0;
    vxm_cpu.flag_x = x;
    vxm_cpu.flag_z = z;
}

int shift_kind(const std::string& op) {
    static const char* names[] = {"LSL", "LSR", "ASL", "ASR", "ROL", "ROR"};
    for (int k = 0; k < 6; ++k)
        if (op == names[k]) return k;
    return -1;
}

}  // namespace

TEST(Flags, ConformanceTableMatchesA68000) {
    std::ifstream in(VXM_TEST_DATA_DIR "/m68k_flags.tsv");
    ASSERT_TRUE(in) << "conformance table missing";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string op, src_s, dst_s, res_s, mask_s, flags_s;
        int size, x_in, z_in;
        ls >> op >> size >> src_s >> dst_s >> x_in >> z_in >> res_s >> mask_s >> flags_s;
        const uint32_t src = std::stoul(src_s, nullptr, 16), dst = std::stoul(dst_s, nullptr, 16);
        const uint32_t want = std::stoul(res_s, nullptr, 16);
        const uint32_t mask = std::stoul(mask_s, nullptr, 16), want_flags = std::stoul(flags_s, nullptr, 16);
        set_flags(x_in, z_in);
        uint32_t got;
        if (op == "ADD") got = vxm_flags_add(src, dst, size, 1);
        else if (op == "SUB") got = vxm_flags_sub(src, dst, size, 1);
        else if (op == "CMP") got = vxm_flags_sub(src, dst, size, 0);
        else if (op == "NEG") got = vxm_flags_neg(dst, size);
        else if (op == "ABCD") got = vxm_flags_abcd(src, dst);
        else if (op == "SBCD") got = vxm_sbcd(src, dst);
        else if (shift_kind(op) >= 0) got = vxm_flags_shift(shift_kind(op), dst, src, size);
        else { ADD_FAILURE() << "unknown op " << op; continue; }
        ++rows;
        const bool result_ok = op == "CMP" || got == want;
        if (!result_ok || (flags_word() & mask) != (want_flags & mask)) {
            if (++failures <= 20)
                ADD_FAILURE() << line << "  -> result " << std::hex << got << " flags " << flags_word();
        }
    }
    EXPECT_GE(rows, 30000);
    EXPECT_EQ(failures, 0);
}

TEST(Flags, EdgeCases) {
    struct Case {
        const char* what;
        uint32_t (*op)();
        int x_in, z_in;
        uint32_t result;
        uint32_t flags;  // XNZVC
    };
    static const Case cases[] = {
        {"add.b 1+ff", [] { return vxm_flags_add(1, 0xFF, 1, 1); }, 0, 0, 0x00, 0x15},
        {"add.b 1+7f", [] { return vxm_flags_add(1, 0x7F, 1, 1); }, 0, 0, 0x80, 0x0A},
        {"sub.w 0-1 keeps x", [] { return vxm_flags_sub(1, 0, 2, 0); }, 1, 0, 0xFFFF, 0x19},
        {"sub.w 8000-1", [] { return vxm_flags_sub(1, 0x8000, 2, 1); }, 1, 0, 0x7FFF, 0x02},
        {"neg.b 80", [] { return vxm_flags_neg(0x80, 1); }, 0, 0, 0x80, 0x1B},
        {"neg.w 0", [] { return vxm_flags_neg(0, 2); }, 1, 0, 0x0000, 0x04},
        {"abcd 01+99 keeps z", [] { return vxm_flags_abcd(0x01, 0x99); }, 0, 1, 0x00, 0x15},
        {"abcd 05+05", [] { return vxm_flags_abcd(0x05, 0x05); }, 0, 0, 0x10, 0x00},
        {"abcd 09+09 clears z", [] { return vxm_flags_abcd(0x09, 0x09); }, 0, 1, 0x18, 0x00},
        {"lsr.w 8001,1", [] { return vxm_flags_shift(VXM_LSR, 0x8001, 1, 2); }, 0, 0, 0x4000, 0x11},
        {"asl.w 4000,1", [] { return vxm_flags_shift(VXM_ASL, 0x4000, 1, 2); }, 0, 0, 0x8000, 0x0A},
        {"asr.w 8000,15", [] { return vxm_flags_shift(VXM_ASR, 0x8000, 15, 2); }, 1, 0, 0xFFFF, 0x08},
        {"lsl.w by 0 keeps x", [] { return vxm_flags_shift(VXM_LSL, 0x1234, 0, 2); }, 1, 0, 0x1234, 0x10},
        {"ror.b 01,1 keeps x", [] { return vxm_flags_shift(VXM_ROR, 0x01, 1, 1); }, 0, 0, 0x80, 0x09},
        {"lsl.l 1,32", [] { return vxm_flags_shift(VXM_LSL, 1, 32, 4); }, 0, 0, 0, 0x15},
        {"lsl.l 1,33", [] { return vxm_flags_shift(VXM_LSL, 1, 33, 4); }, 1, 0, 0, 0x04},
        {"sbcd 00-01", [] { return vxm_sbcd(0x01, 0x00); }, 0, 1, 0x99, 0x19},
    };
    for (const Case& c : cases) {
        set_flags(c.x_in, c.z_in);
        EXPECT_EQ(c.op(), c.result) << c.what;
        EXPECT_EQ(flags_word(), c.flags) << c.what;
    }
}

TEST(Flags, BranchConditions) {
    struct Case { int n, z, v, c; int cc; bool taken; };
    static const Case cases[] = {
        {0, 0, 0, 0, CC_HI, true},  {0, 1, 0, 0, CC_HI, false}, {0, 0, 0, 1, CC_LS, true},
        {1, 0, 1, 0, CC_GE, true},  {1, 0, 0, 0, CC_GE, false}, {1, 0, 0, 0, CC_LT, true},
        {0, 0, 0, 0, CC_GT, true},  {0, 1, 0, 0, CC_GT, false}, {0, 1, 0, 0, CC_LE, true},
        {1, 0, 0, 0, CC_LE, true},  {0, 0, 0, 0, CC_F, false},  {0, 0, 1, 0, CC_VS, true},
    };
    for (const Case& k : cases) {
        vxm_cpu.flag_n = k.n; vxm_cpu.flag_z = k.z; vxm_cpu.flag_v = k.v; vxm_cpu.flag_c = k.c;
        EXPECT_EQ(vxm_cond(k.cc), k.taken) << "cc " << k.cc << " nzvc " << k.n << k.z << k.v << k.c;
    }
}

// N and Z share one word: a write of either keeps the other, so every one of the four
// pairs can be reached from every other, N and Z both set among them (a status word
// restored or a bit test after a negative result).
TEST(Flags, NAndZWrittenOneAtATimeKeepTheOther) {
    struct Case {
        uint32_t result;  // a word result setting both first
        int write_n;      // -1: N not written
        int write_z;      // -1: Z not written
        int n, z;
    };
    static const Case cases[] = {
        {0x8000, -1, 1, 1, 1}, {0x8000, 0, -1, 0, 0}, {0x0000, 1, -1, 1, 1},
        {0x0000, -1, 0, 0, 0}, {0x0001, 1, 1, 1, 1},  {0x8001, 0, 1, 0, 1},
        {0xFFFF, -1, 0, 1, 0}, {0x0000, 0, 1, 0, 1},
    };
    for (const Case& k : cases) {
        nz_w(k.result);
        if (k.write_n >= 0) vxm_cpu.flag_n = k.write_n;
        if (k.write_z >= 0) vxm_cpu.flag_z = k.write_z;
        EXPECT_EQ(vxm_cpu.flag_n, k.n) << std::hex << k.result << " n<-" << k.write_n << " z<-" << k.write_z;
        EXPECT_EQ(vxm_cpu.flag_z, k.z) << std::hex << k.result << " n<-" << k.write_n << " z<-" << k.write_z;
    }
    // A bit test sets Z alone: after a negative word, N stays set.
    nz_w(0x8000);
    vxm_flag_btst(0x10, 3);
    EXPECT_EQ(flags_word() & 0x0C, 0x0Cu);
}

// The sign and the zero test of each size, where the result's bits above its size are
// not zero and where only the sign bit is set.
TEST(Flags, NAndZOfEachSizeFromItsOwnBits) {
    struct Case { int size; uint32_t r; int n, z; };
    static const Case cases[] = {
        {1, 0x00000080, 1, 0}, {1, 0x00000100, 0, 1}, {1, 0xFFFFFF7F, 0, 0}, {1, 0x12345600, 0, 1},
        {2, 0x00008000, 1, 0}, {2, 0x00010000, 0, 1}, {2, 0xFFFF7FFF, 0, 0}, {2, 0x80000000, 0, 1},
        {4, 0x80000000, 1, 0}, {4, 0x00000000, 0, 1}, {4, 0x00000001, 0, 0}, {4, 0xFFFFFFFF, 1, 0},
    };
    for (const Case& k : cases) {
        vxm_cpu.flag_n = 1 - k.n;
        vxm_cpu.flag_z = 1 - k.z;
        vxm_cpu.flag_v = vxm_cpu.flag_c = 1;
        if (k.size == 1) nz_b(k.r);
        else if (k.size == 2) nz_w(k.r);
        else nz_l(k.r);
        EXPECT_EQ(flags_word() & 0x0F, (uint32_t)(k.n << 3 | k.z << 2)) << k.size << " " << std::hex << k.r;
    }
}

// The status word round trip, and a copy of the record keeping its own flags.
TEST(Flags, StatusWordAndRecordCopiesCarryNAndZ) {
    const int32_t sr = vxm_cpu.sr;
    for (uint32_t ccr = 0; ccr < 0x20; ++ccr) {
        vxm_sr_split(0x2700 | ccr);
        EXPECT_EQ(vxm_sr_word(), 0x2700 | ccr) << std::hex << ccr;
    }
    vxm_sr_split(0x0008);  // N alone
    const CpuState saved = vxm_cpu;
    vxm_cpu.flag_n = 0;
    vxm_cpu.flag_z = 1;
    EXPECT_EQ(saved.flag_n, 1);
    EXPECT_EQ(saved.flag_z, 0);
    CpuState copy = saved;
    copy.flag_z = 1;
    EXPECT_EQ(copy.flag_n, 1);
    EXPECT_EQ(copy.flag_z, 1);
    EXPECT_EQ(saved.flag_z, 0);
    EXPECT_EQ(vxm_cpu.flag_n, 0);
    EXPECT_EQ(vxm_cpu.flag_z, 1);
    vxm_cpu.sr = sr;
}

// One flag assigned from another record's flag takes its value, and only that flag.
TEST(Flags, AFlagAssignedFromAnotherRecordsCopiesItsValue) {
    CpuState other = vxm_cpu;
    other.flag_n = 1;
    other.flag_z = 1;
    nz_w(0x0001);  // N and Z clear here
    vxm_cpu.flag_z = other.flag_z;
    EXPECT_EQ(vxm_cpu.flag_z, 1);
    EXPECT_EQ(vxm_cpu.flag_n, 0);
    vxm_cpu.flag_n = other.flag_n;
    EXPECT_EQ(vxm_cpu.flag_n, 1);
    EXPECT_EQ(vxm_cpu.flag_z, 1);
}
