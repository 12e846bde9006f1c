// The test support that every later test builds on: synthetic ROM sets that real zip
// tools accept, and program images whose checksum words the reset routine accepts.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_rom.h"
#include "support/romset_builder.h"
#include "support/test_tmpdir.h"
#include "vxm_board.h"
#include "vxm_zip.h"

namespace {

// The shell gives a non-zero status when it cannot find the program, so the one test that needs it
// can be skipped.
bool have_unzip() { return std::system("unzip -v >/dev/null 2>&1") == 0; }

// The members of an archive as the loader's reader sees them: name and size.
std::vector<std::pair<std::string, uint32_t>> listing(const std::string& zip) {
    // The names are copied into strings before the table is cleared, so the returned list does not
    // depend on the reader's memory.
    RomMemberTable t{};
    EXPECT_EQ(0, vxm_zip_read_file(zip.c_str(), &t));
    std::vector<std::pair<std::string, uint32_t>> out;
    for (int i = 0; i < t.count; ++i) out.push_back({t.members[i].name, t.members[i].size});
    vxm_member_table_clear(&t);
    return out;
}

// The reset routine's loop, written out: 16-bit sums of the even and the odd bytes.
void sums(const std::vector<uint8_t>& rom, uint32_t* even, uint32_t* odd) {
    *even = *odd = 0;
    // Takes two bytes a step, so the size must be even. The mask drops carries beyond 16 bits, as
    // a 16-bit register would.
    for (size_t a = 0; a < rom.size(); a += 2) {
        *even = (*even + rom[a]) & 0xFFFF;
        *odd = (*odd + rom[a + 1]) & 0xFFFF;
    }
}

// The even sum is stored at 0x52E2 and the odd sum at 0x52E6, high byte first. Both words lie
// inside the summed range, so writing them changes the sums they must equal; that is what the
// balancing has to solve.
void expect_balanced(const std::vector<uint8_t>& rom) {
    uint32_t even, odd;
    sums(rom, &even, &odd);
    EXPECT_EQ((uint32_t)(rom[0x52E2] << 8 | rom[0x52E3]), even);
    EXPECT_EQ((uint32_t)(rom[0x52E6] << 8 | rom[0x52E7]), odd);
}

}  // namespace

TEST(RomsetBuilder, FolderHoldsTheTwelveMembersWithTheirSizes) {
    const std::string path = vxm_test_romset_make(VXM_TEST_FOLDER);
    int files = 0;
    // Counts the entries separately, because the size checks below look only for expected names
    // and would miss an extra file.
    for (const auto& e : std::filesystem::directory_iterator(path)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(12, files);
    const struct { const char* name; uintmax_t size; } expected[] = {
        {"b1.u27", 0x80000}, {"b2.u26", 0x80000}, {"u50.bin", 0x200000}, {"u51.bin", 0x200000},
        {"u52.bin", 0x200000}, {"u53.bin", 0x200000}, {"u60.bin", 0x200000}, {"u61.bin", 0x200000},
        {"u62.bin", 0x200000}, {"u6.bin", 0x200000}, {"u7.bin", 0x200000}, {"eeprom-vexmoor.bin", 128},
    };
    for (const auto& m : expected) EXPECT_EQ(m.size, std::filesystem::file_size(path + "/" + m.name)) << m.name;
}

TEST(RomsetBuilder, ZipToolsAcceptBothArchiveForms) {
    if (!have_unzip()) GTEST_SKIP() << "unzip is not installed";
    VxmTestRomset set;
    vxm_test_romset_fill(&set);
    // Folder, extra member and comment are combined in one archive for each format, so the offsets
    // have to be right with everything present.
    for (VxmTestRomsetFormat f : {VXM_TEST_ZIP_STORED, VXM_TEST_ZIP_DEFLATED}) {
        VxmTestRomsetOptions opt;
        opt.format = f;
        opt.subfolder = "inner";
        opt.extra = {{"readme.txt", {'o', 'k'}}};
        opt.comment = "a comment";
        const std::string path = vxm_test_tmpdir("unzip") + "/set.zip";
        ASSERT_TRUE(vxm_test_romset_write(path, set, opt));
        // -t unpacks each member in memory and compares its checksum without writing files. The
        // path is quoted for the shell.
        EXPECT_EQ(0, std::system(("unzip -tqq '" + path + "' >/dev/null 2>&1").c_str())) << f;
    }
}

TEST(RomsetBuilder, DeflatedArchiveIsSmallerAndIdenticalOnEveryBuild) {
    const std::string a = vxm_test_romset_make(VXM_TEST_ZIP_DEFLATED);
    const std::string b = vxm_test_romset_make(VXM_TEST_ZIP_DEFLATED);
    const std::string stored = vxm_test_romset_make(VXM_TEST_ZIP_STORED);
    // Less than half the stored size shows that the members were really compressed and not just
    // marked as deflated.
    EXPECT_LT(std::filesystem::file_size(a), std::filesystem::file_size(stored) / 2);
    std::string read_a, read_b;
    for (auto* p : {&a, &b}) {
        FILE* f = std::fopen(p->c_str(), "rb");
        ASSERT_NE(nullptr, f);
        std::string& out = p == &a ? read_a : read_b;
        out.resize(std::filesystem::file_size(*p));
        EXPECT_EQ(out.size(), std::fread(out.data(), 1, out.size(), f));
        std::fclose(f);
    }
    // Compared as a bool, so that a failure does not print two whole archives.
    EXPECT_TRUE(read_a == read_b);
}

TEST(RomsetBuilder, FillDiffersBetweenNeighboursMembersAndSeeds) {
    VxmTestRomset a, b;
    vxm_test_romset_fill(&a, 0);
    vxm_test_romset_fill(&b, 1);
    for (int m = 0; m < VXM_ROMSET_REQUIRED; ++m) {
        const auto& v = a.member[m];
        // The sizes must match before the loops below index the data, hence an ASSERT.
        ASSERT_EQ(vxm_romset_required[m].size, v.size());
        int same_neighbours = 0;
        // No byte may equal the one before it, so a copy that is off by one byte is wrong at every
        // position and cannot pass by chance.
        for (size_t i = 1; i < v.size(); ++i) same_neighbours += v[i] == v[i - 1];
        EXPECT_EQ(0, same_neighbours) << vxm_romset_required[m].name;
        EXPECT_NE(a.member[m], b.member[m]);
        if (m > 0) {
            // Compares 128 bytes because the smallest member, the eeprom image, is no longer than
            // that.
            EXPECT_NE(0, std::memcmp(a.member[m].data(), a.member[m - 1].data(), 128));
        }
    }
}

TEST(RomsetBuilder, OptionsShapeTheArchive) {
    VxmTestRomset set;
    vxm_test_romset_fill(&set);
    VxmTestRomsetOptions opt;
    opt.format = VXM_TEST_ZIP_STORED;
    opt.omit = {"u6.bin", "b2.u26"};
    // One member is cut to half its size and one is grown from 128 to 200 bytes, so both
    // directions are covered.
    opt.resize = {{"u62.bin", 0x100000}, {"eeprom-vexmoor.bin", 200}};
    opt.rename = {{"u7.bin", "U7.BIN"}};
    opt.duplicate = {"u50.bin"};
    opt.extra = {{"notes/readme.txt", {'a', 'b', 'c'}}};
    const std::string path = vxm_test_tmpdir("options") + "/set.zip";
    ASSERT_TRUE(vxm_test_romset_write(path, set, opt));
    // The order counts too. Two of the twelve members are left out, the rest keep their places,
    // and the duplicate and then the extra file follow, which makes twelve again.
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"b1.u27", 0x80000},  {"u50.bin", 0x200000}, {"u51.bin", 0x200000}, {"u52.bin", 0x200000},
        {"u53.bin", 0x200000}, {"u60.bin", 0x200000}, {"u61.bin", 0x200000}, {"u62.bin", 0x100000},
        {"U7.BIN", 0x200000}, {"eeprom-vexmoor.bin", 200}, {"u50.bin", 0x200000},
        {"notes/readme.txt", 3},
    };
    EXPECT_EQ(expected, listing(path));

    // The duplicate is the inverse of the first copy; the padding of a grown member is 0.
    RomMemberTable t{};
    ASSERT_EQ(0, vxm_zip_read_file(path.c_str(), &t));
    const auto& u50 = vxm_test_romset_data(&set, "u50.bin");
    // Index 10 is the duplicate and index 1 the first copy. The cast is needed because ~ works on
    // an int and would give a negative number.
    EXPECT_EQ((uint8_t)~u50[5], t.members[10].data[5]);
    EXPECT_EQ(u50[5], t.members[1].data[5]);
    // Byte 127 is the last of the real data and byte 128 the first of the padding, so the two
    // checks meet at the boundary.
    EXPECT_EQ(0, t.members[9].data[128]);
    EXPECT_EQ(vxm_test_romset_data(&set, "eeprom-vexmoor.bin")[127], t.members[9].data[127]);
    vxm_member_table_clear(&t);

    // A sub-folder: the folder's own empty entry (not kept by the reader), then the members.
    VxmTestRomsetOptions sub;
    sub.format = VXM_TEST_ZIP_DEFLATED;
    sub.subfolder = "vexmoor";
    const std::string nested = vxm_test_tmpdir("nested") + "/set.zip";
    ASSERT_TRUE(vxm_test_romset_write(nested, set, sub));
    const auto names = listing(nested);
    ASSERT_EQ(12u, names.size());
    EXPECT_EQ("vexmoor/b1.u27", names[0].first);
    EXPECT_EQ("vexmoor/eeprom-vexmoor.bin", names[11].first);
}

TEST(ProgramRom, ImageHoldsTheVectors) {
    const std::vector<uint8_t> rom = vxm_test_program_image(0x0010FF00);
    ASSERT_EQ(0x100000u, rom.size());
    // The stack pointer passed in, then the reset address 0x52EA, both big-endian.
    const uint8_t head[] = {0x00, 0x10, 0xFF, 0x00, 0x00, 0x00, 0x52, 0xEA};
    EXPECT_EQ(0, std::memcmp(rom.data(), head, 8));
    const uint8_t level1[] = {0x00, 0x00, 0x06, 0x22};
    EXPECT_EQ(0, std::memcmp(rom.data() + 0x64, level1, 4));
    EXPECT_EQ(0x00000622u, vxm_test_peek32(rom.data(), 0x64));
}

TEST(ProgramRom, PokesAreBigEndianAndStayInsideTheRom) {
    std::vector<uint8_t> rom(0x100000, 0);
    vxm_test_poke16(rom.data(), 0x001234, 0xBEEF);
    vxm_test_poke32(rom.data(), 0x0FFFFC, 0x01020304);
    // Only the low byte of 0x1FF is stored, as 0xFF.
    vxm_test_poke8(rom.data(), 0x000101, 0x1FF);
    vxm_test_poke_bytes(rom.data(), 0x000200, {9, 8, 7});
    EXPECT_EQ(0xBE, rom[0x1234]);
    EXPECT_EQ(0xEF, rom[0x1235]);
    EXPECT_EQ(0x01, rom[0xFFFFC]);
    EXPECT_EQ(0x04, rom[0xFFFFF]);
    EXPECT_EQ(0xFF, rom[0x101]);
    EXPECT_EQ(7, rom[0x202]);
    EXPECT_EQ(0xBEEFu, vxm_test_peek16(rom.data(), 0x1234));
    // Two of the four bytes would lie past the end. The macro passes only if the call reports the
    // failure, and the check of 0xFFFFE below shows that the two bytes that would fit were not
    // written either: 0x03 is left from 0x01020304.
    EXPECT_NONFATAL_FAILURE(vxm_test_poke32(rom.data(), 0x0FFFFE, 0xFFFFFFFF), "outside the ROM");
    EXPECT_NONFATAL_FAILURE(vxm_test_poke16(rom.data(), 0x100000, 0xFFFF), "outside the ROM");
    EXPECT_EQ(0x03, rom[0xFFFFE]);

    // These two forms take no pointer and write to the loaded program in vxm_program_rom.
    vxm_test_rom_poke32(0x000400, 0xCAFEF00D);
    vxm_test_rom_poke16(0x000404, 0x1234);
    EXPECT_EQ(0xCA, vxm_program_rom[0x400]);
    EXPECT_EQ(0x0D, vxm_program_rom[0x403]);
    EXPECT_EQ(0x12, vxm_program_rom[0x404]);
    EXPECT_EQ(0x34, vxm_program_rom[0x405]);
}

TEST(ProgramRom, BalanceOfTheBareImageByHand) {
    // Odd bytes: 0x11 (stack pointer), 0xEA (reset PC), 0x22 (vector) = 0x11D, so the low
    // byte of the even-sum word is 0xE3 and the odd sum 0x11D + 0xE3 = 0x200. Even bytes:
    // 0x52 + 0x06 = 0x58, plus h2 = 0x02; the even sum must be 0x00E3, which the first
    // pad byte makes up with 0xE3 - 0x5A = 0x89.
    std::vector<uint8_t> rom = vxm_test_program_image(0x00110000);
    vxm_test_program_balance(rom.data());
    EXPECT_EQ(0x00E3u, vxm_test_peek16(rom.data(), 0x52E2));
    EXPECT_EQ(0x0200u, vxm_test_peek16(rom.data(), 0x52E6));
    // 0x89 fits in one byte, so nothing is left over for the byte at 0x52E4.
    EXPECT_EQ(0x89, rom[0x52E0]);
    EXPECT_EQ(0x00, rom[0x52E4]);
    expect_balanced(rom);
}

TEST(ProgramRom, BalanceHoldsForAnyImage) {
    struct Case {
        const char* what;
        uint8_t fill;
        uint32_t step;   // 0: every byte the fill value
    };
    const Case cases[] = {
        {"all zero", 0x00, 0}, {"all 0xFF", 0xFF, 0}, {"ramp", 0x00, 1}, {"coarse ramp", 0x31, 97},
        {"all 0x80", 0x80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> rom(0x100000);
        uint32_t x = 12345;
        for (size_t i = 0; i < rom.size(); ++i) {
            // Unsigned arithmetic wraps, and each case starts from the same x, so the images are
            // the same on every run. The top three bits add 0 to 7 to the ramps.
            x = x * 1103515245 + 12345;
            rom[i] = c.step ? (uint8_t)(c.fill + i * c.step + (x >> 29)) : c.fill;
        }
        // As this byte is kept, the odd sum has to end in 0x5A.
        rom[0x52E7] = 0x5A;   // the balance leaves this byte alone
        vxm_test_program_balance(rom.data());
        expect_balanced(rom);
        EXPECT_EQ(0x5A, rom[0x52E7]);
        uint16_t e, o;
        // The helper's own sums must agree with the stored words, which expect_balanced has just
        // compared with the loop written out above.
        vxm_test_program_sums(rom.data(), &e, &o);
        EXPECT_EQ(vxm_test_peek16(rom.data(), 0x52E2), e);
        EXPECT_EQ(vxm_test_peek16(rom.data(), 0x52E6), o);
        // One byte changed anywhere breaks it.
        rom[0x40001] ^= 1;
        uint32_t even, odd;
        sums(rom, &even, &odd);
        EXPECT_NE((uint32_t)(rom[0x52E6] << 8 | rom[0x52E7]), odd);
    }
}

TEST(ProgramRom, DefaultSetLoadsABalancedImage) {
    // An ASSERT, since the rest reads the program this call loads.
    ASSERT_EQ(0, vxm_test_romset_load_default());
    std::vector<uint8_t> rom(vxm_program_rom, vxm_program_rom + 0x100000);
    EXPECT_EQ(VXM_TEST_RESET_SP, vxm_test_peek32(rom.data(), 0));
    EXPECT_EQ(VXM_TEST_LEVEL1_HANDLER, vxm_test_peek32(rom.data(), 0x64));
    expect_balanced(rom);

    // Poked in place and balanced again: no files rebuilt.
    vxm_test_rom_poke_bytes(0x003C44, {1, 2, 3, 4, 5});
    vxm_test_rom_balance();
    // Takes a fresh copy, because rom still holds the bytes from before the poke. The last check
    // shows that balancing left the poked bytes alone.
    expect_balanced(std::vector<uint8_t>(vxm_program_rom, vxm_program_rom + 0x100000));
    EXPECT_EQ(5, vxm_program_rom[0x3C48]);
}
