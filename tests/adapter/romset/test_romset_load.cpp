// The ROM-set loader on synthetic sets: the three forms give the same board contents,
// each chip lands where the board expects it, and every failure says what is wrong.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fe_platform.h"
#include "support/romset_builder.h"
#include "support/test_tmpdir.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"
#include "vxm_romset.h"

namespace {

// An owned copy of the board buffers that the loader fills. The loader writes into globals, so a
// test that compares two loads must copy the first result before the second one runs.
struct Built {
    std::vector<uint8_t> program, sprites, tiles0, tiles1, tiles2, samples, eeprom;
    uint32_t tile_count[3];
    uint32_t sample_size;
};

// N is deduced from the array reference, so the copy covers the whole declared array and not only
// the part a set filled. A plain pointer does not compile here, which keeps a length from being
// guessed.
template <size_t N>
std::vector<uint8_t> copy(const uint8_t (&a)[N]) {
    return std::vector<uint8_t>(a, a + N);
}

Built snapshot() {
    Built b;
    b.program = copy(vxm_program_rom);
    b.sprites = copy(vxm_sprite_pixels);
    b.tiles0 = copy(vxm_layer_tiles0);
    b.tiles1 = copy(vxm_layer_tiles1);
    b.tiles2 = copy(vxm_layer_tiles2);
    b.samples = copy(vxm_sample_rom);
    b.eeprom = copy(vxm_default_eeprom);
    // The length is that of the destination, three counts of four bytes, so the source array must
    // hold at least three entries.
    std::memcpy(b.tile_count, vxm_layer_tile_count, sizeof b.tile_count);
    b.sample_size = vxm_sample_rom_size;
    return b;
}

// EXPECT_TRUE on whole vectors tells which buffer differs but not where. The expectations do not
// stop at the first mismatch, so one run names each buffer that changed.
void expect_same(const Built& a, const Built& b) {
    EXPECT_TRUE(a.program == b.program);
    EXPECT_TRUE(a.sprites == b.sprites);
    EXPECT_TRUE(a.tiles0 == b.tiles0);
    EXPECT_TRUE(a.tiles1 == b.tiles1);
    EXPECT_TRUE(a.tiles2 == b.tiles2);
    EXPECT_TRUE(a.samples == b.samples);
    EXPECT_TRUE(a.eeprom == b.eeprom);
    // The counts are plain arrays, which == would compare by address; memcmp compares their 12
    // bytes.
    EXPECT_EQ(0, std::memcmp(a.tile_count, b.tile_count, sizeof a.tile_count));
    EXPECT_EQ(a.sample_size, b.sample_size);
}

// Loads and returns the result with everything the loader wrote on standard error.
int load_capturing(const std::string& path, std::string* err) {
    // Google Test allows one capture of standard error at a time, and each start needs its
    // matching fetch. Nothing between the two may return early, and a caller must not already be
    // capturing.
    testing::internal::CaptureStderr();
    const int r = vxm_romset_load(path.c_str());
    *err = testing::internal::GetCapturedStderr();
    return r;
}

// Writes the set under a temporary folder and returns the path to load. The leaf must agree with
// opt.format, because the loader picks folder or archive by the name's ".zip" suffix. The check is
// EXPECT because ASSERT needs a void function; after a failed write the path is still returned and
// the load then shows the damage.
std::string write_set(const std::string& tmp_name, const std::string& leaf, const VxmTestRomset& set,
                      const VxmTestRomsetOptions& opt = {}) {
    const std::string path = vxm_test_tmpdir(tmp_name) + "/" + leaf;
    EXPECT_TRUE(vxm_test_romset_write(path, set, opt)) << path;
    return path;
}

VxmTestRomsetOptions stored_zip() {
    VxmTestRomsetOptions opt;
    opt.format = VXM_TEST_ZIP_STORED;
    return opt;
}

// Equal seeds give equal bytes, so two calls with the same seed can serve as a set and its
// one-byte variant. Different seeds are used where a stray write by a failed load has to show.
VxmTestRomset filled(uint32_t seed = 0) {
    VxmTestRomset set;
    vxm_test_romset_fill(&set, seed);
    return set;
}

// A set whose chips carry known bytes at the places the unpacking rules are checked.
VxmTestRomset marked_set() {
    VxmTestRomset s = filled(3);
    auto& b1 = vxm_test_romset_data(&s, "b1.u27");
    auto& b2 = vxm_test_romset_data(&s, "b2.u26");
    // First and last byte of each 512 KiB chip. Byte i of b1 goes to program address 2 * i and
    // byte i of b2 to 2 * i + 1, so 0x7FFFF lands at 0xFFFFE and 0xFFFFF, the two ends of the ROM.
    b1[0] = 0xA1; b1[0x7FFFF] = 0xA2;
    b2[0] = 0xB1; b2[0x7FFFF] = 0xB2;
    auto& u50 = vxm_test_romset_data(&s, "u50.bin");
    // The word 12 34 swaps to 34 12 and splits into the pixels 3, 4, 1, 2. Four different nibbles
    // make a missed byte swap and a missed nibble swap look different.
    u50[0] = 0x12; u50[1] = 0x34;
    auto& u51 = vxm_test_romset_data(&s, "u51.bin");
    u51[0] = 0x56; u51[1] = 0x78;
    auto& u53 = vxm_test_romset_data(&s, "u53.bin");
    // Last word of the last sprite chip: 0xC00000 + 2 * 0x1FFFFE = 0xFFFFFC, the final four pixels
    // of the sprite buffer.
    u53[0x1FFFFE] = 0xAB; u53[0x1FFFFF] = 0xCD;
    auto& u60 = vxm_test_romset_data(&s, "u60.bin");
    // A tile takes 32 bytes here, so byte 32 opens tile 1 at pixel 64. Byte 35 gives pixels 70 and
    // 71, the end of row 0, and byte 36 gives pixels 72 and 73, the start of row 1. Byte 34 keeps
    // its filler and is not checked.
    u60[32] = 0x12; u60[33] = 0x34; u60[35] = 0x9F; u60[36] = 0xE5;   // tile 1, rows 0 and 1
    auto& u61 = vxm_test_romset_data(&s, "u61.bin");
    u61[0x1FFFFF] = 0x7C;                                             // last tile, last row
    auto& u62 = vxm_test_romset_data(&s, "u62.bin");
    // This chip holds one byte per pixel, its two nibbles spread over a byte pair. F0 0F gives
    // pixel 0 = 0x0F and pixel 1 = 0xF0; at 64, where tile 1 starts, 12 34 gives 0x31 and 0x42.
    u62[0] = 0xF0; u62[1] = 0x0F; u62[64] = 0x12; u62[65] = 0x34;
    vxm_test_romset_data(&s, "u6.bin")[0] = 0x11;
    auto& u7 = vxm_test_romset_data(&s, "u7.bin");
    u7[0] = 0x22; u7[0x1FFFFF] = 0x33;
    auto& ee = vxm_test_romset_data(&s, "eeprom-vexmoor.bin");
    // The values run from 0x80 to 0xFF, each different, so a shifted, swapped or shortened copy
    // shows up at the index where it starts.
    for (int i = 0; i < 128; ++i) ee[i] = (uint8_t)(0x80 + i);
    return s;
}

// Checks the global buffers against the marks of marked_set(), so it holds only right after a load
// of such a set. The set is passed in for the full comparison of the two program chips.
void expect_marked_contents(const VxmTestRomset& s) {
    // Program ROM: "b1.u27" the even, "b2.u26" the odd addresses.
    EXPECT_EQ(0xA1, vxm_program_rom[0]);
    EXPECT_EQ(0xB1, vxm_program_rom[1]);
    EXPECT_EQ(0xA2, vxm_program_rom[0xFFFFE]);
    EXPECT_EQ(0xB2, vxm_program_rom[0xFFFFF]);
    // Relies on the order of the set's members: index 0 is the chip at the even addresses and
    // index 1 the one at the odd addresses.
    const auto& b1 = s.member[0];
    const auto& b2 = s.member[1];
    // Mismatches are counted and checked once; an expectation per byte could report hundreds of
    // thousands of failures for one wrong interleave.
    int wrong = 0;
    for (uint32_t i = 0; i < 0x80000; ++i)
        wrong += vxm_program_rom[2 * i] != b1[i] || vxm_program_rom[2 * i + 1] != b2[i];
    EXPECT_EQ(0, wrong);

    // Sprites: the bytes of each word swap, then high nibble first; chip k from k * 4 Mi.
    const uint8_t sprite0[] = {3, 4, 1, 2};
    const uint8_t sprite1[] = {7, 8, 5, 6};
    const uint8_t sprite3_end[] = {0xC, 0xD, 0xA, 0xB};
    EXPECT_EQ(0, std::memcmp(vxm_sprite_pixels, sprite0, 4));
    EXPECT_EQ(0, std::memcmp(vxm_sprite_pixels + 0x400000, sprite1, 4));
    EXPECT_EQ(0, std::memcmp(vxm_sprite_pixels + 0xFFFFFC, sprite3_end, 4));

    // Layer 0: tile 1 starts at pixel 64; four bytes a row, left pixel in the high nibble.
    const uint8_t tile1_row0[] = {1, 2, 3, 4};
    EXPECT_EQ(0, std::memcmp(vxm_layer_tiles0 + 64, tile1_row0, 4));
    EXPECT_EQ(9, vxm_layer_tiles0[64 + 6]);
    EXPECT_EQ(0xF, vxm_layer_tiles0[64 + 7]);
    EXPECT_EQ(0xE, vxm_layer_tiles0[64 + 8]);   // row 1, column 0
    EXPECT_EQ(5, vxm_layer_tiles0[64 + 9]);
    // Byte 0x1FFFFF of the chip becomes pixels 2 * 0x1FFFFF and the next, which are 65536 * 64 - 2
    // and - 1: the buffer is filled to its very end.
    EXPECT_EQ(7, vxm_layer_tiles1[65536 * 64 - 2]);
    EXPECT_EQ(0xC, vxm_layer_tiles1[65536 * 64 - 1]);

    // Layer 2: high nibbles from the odd byte, low nibbles from the even byte.
    EXPECT_EQ(0x0F, vxm_layer_tiles2[0]);
    EXPECT_EQ(0xF0, vxm_layer_tiles2[1]);
    EXPECT_EQ(0x31, vxm_layer_tiles2[64]);
    EXPECT_EQ(0x42, vxm_layer_tiles2[65]);

    EXPECT_EQ(0x11, vxm_sample_rom[0]);
    // The second sample chip follows the first directly, so its first byte is at 2 MiB and its
    // last at 0x3FFFFF.
    EXPECT_EQ(0x22, vxm_sample_rom[0x200000]);
    EXPECT_EQ(0x33, vxm_sample_rom[0x3FFFFF]);
    EXPECT_EQ(0x400000u, vxm_sample_rom_size);
    // Layers 0 and 1 get two pixels from each of 0x200000 bytes, and 0x400000 / 64 = 65536 tiles.
    // Layer 2 gets one pixel per byte, hence half as many.
    EXPECT_EQ(65536u, vxm_layer_tile_count[0]);
    EXPECT_EQ(65536u, vxm_layer_tile_count[1]);
    EXPECT_EQ(32768u, vxm_layer_tile_count[2]);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(0x80 + i, vxm_default_eeprom[i]) << i;
}

// Builds the expected report from indices into vxm_romset_required. The result is compared as one
// string, so the indices must be in the order in which the loader reports.
std::string missing_lines(const std::vector<int>& indices) {
    std::string s;
    for (int i : indices) s += std::string("rom: missing ") + vxm_romset_required[i].name + "\n";
    return s;
}

}  // namespace

TEST(RomsetLoad, FolderStoredAndDeflatedZipBuildTheSameContents) {
    const VxmTestRomset set = marked_set();
    VxmTestRomsetOptions stored, deflated;
    stored.format = VXM_TEST_ZIP_STORED;
    deflated.format = VXM_TEST_ZIP_DEFLATED;
    // Three different paths, because asking again for the path loaded last would skip the read.
    const std::string folder = write_set("same-folder", "set", set);
    const std::string zip0 = write_set("same-stored", "set.zip", set, stored);
    const std::string zip8 = write_set("same-deflated", "set.zip", set, deflated);

    std::string err;
    ASSERT_EQ(0, load_capturing(folder, &err));
    EXPECT_EQ("", err);
    expect_marked_contents(set);
    const Built from_folder = snapshot();

    ASSERT_EQ(0, load_capturing(zip0, &err));
    EXPECT_EQ("", err);
    expect_same(from_folder, snapshot());

    // The earlier loads left the same pixels that this one should produce. Overwriting them first
    // means the comparison below can pass only if the archive was really unpacked.
    std::memset(vxm_sprite_pixels, 0xEE, sizeof vxm_sprite_pixels);   // must be rebuilt
    ASSERT_EQ(0, load_capturing(zip8, &err));
    EXPECT_EQ("", err);
    expect_same(from_folder, snapshot());
}

TEST(RomsetLoad, SetsOfTheSameContentsDifferOnlyWhereTheirChipsDo) {
    // Two sets that differ in one byte of "u52.bin" differ in exactly two sprite pixels.
    VxmTestRomset a = filled(5), b = filled(5);
    // Flipping all eight bits changes both nibbles, and therefore both pixels made from the byte.
    vxm_test_romset_data(&b, "u52.bin")[0x1001] ^= 0xFF;
    ASSERT_EQ(0, vxm_romset_load(write_set("diff-a", "set", a).c_str()));
    const Built first = snapshot();
    ASSERT_EQ(0, vxm_romset_load(write_set("diff-b", "set", b).c_str()));
    const Built second = snapshot();
    std::vector<size_t> changed;
    for (size_t i = 0; i < first.sprites.size(); ++i)
        if (first.sprites[i] != second.sprites[i]) changed.push_back(i);
    // Byte 0x1001 pairs with 0x1000: pixels 2 * 0x1000 and the one after, of chip 2.
    ASSERT_EQ(2u, changed.size());
    // The word swap puts the odd byte first, so 0x1001 supplies pixels 0x2000 and 0x2001 of its
    // chip; without the swap they would be 0x2002 and 0x2003. Chip 2 starts at 2 * 0x400000 =
    // 0x800000.
    EXPECT_EQ(0x800000u + 0x2000, changed[0]);
    EXPECT_EQ(0x800000u + 0x2001, changed[1]);
    EXPECT_TRUE(first.program == second.program);
    EXPECT_TRUE(first.tiles2 == second.tiles2);
}

// The load must report each faulty member in one run instead of stopping at the first, and must
// leave the board as the last good set built it.
TEST(RomsetLoad, WrongSizeAndMissingMembersAreEachReported) {
    struct Case {
        const char* what;
        VxmTestRomsetFormat format;
        std::vector<std::string> omit;
        std::vector<std::pair<std::string, uint32_t>> resize;
        std::string subfolder;
        std::string expected;
    };
    const Case cases[] = {
        {"1 MiB u62.bin", VXM_TEST_FOLDER, {}, {{"u62.bin", 0x100000}}, "",
         "rom: u62.bin has size 1048576, expected 2097152\n"},
        {"1 MiB u62.bin, zipped", VXM_TEST_ZIP_DEFLATED, {}, {{"u62.bin", 0x100000}}, "",
         "rom: u62.bin has size 1048576, expected 2097152\n"},
        {"eeprom one byte long and u7 missing", VXM_TEST_ZIP_STORED, {"u7.bin"},
         {{"eeprom-vexmoor.bin", 129}}, "",
         "rom: missing u7.bin\nrom: eeprom-vexmoor.bin has size 129, expected 128\n"},
        {"empty b2.u26", VXM_TEST_FOLDER, {}, {{"b2.u26", 0}}, "",
         "rom: b2.u26 has size 0, expected 524288\n"},
        {"members in a sub-folder of a zip", VXM_TEST_ZIP_STORED, {}, {}, "vexmoor",
         missing_lines({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {"members in a sub-folder of a folder", VXM_TEST_FOLDER, {}, {}, "vexmoor",
         missing_lines({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
    };
    // The good set uses seed 1 and the faulty ones seed 9, so even a partial unpacking of a faulty
    // set would change the snapshot.
    const VxmTestRomset set = filled(1);
    ASSERT_EQ(0, vxm_romset_load(write_set("missing-good", "set", set).c_str()));
    const Built before = snapshot();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxmTestRomsetOptions opt;
        opt.format = c.format;
        opt.omit = c.omit;
        opt.resize = c.resize;
        opt.subfolder = c.subfolder;
        // The counter gives each case a folder of its own, so no case finds files written by
        // another.
        const std::string path = write_set("missing-" + std::to_string(n++),
                                           c.format == VXM_TEST_FOLDER ? "set" : "set.zip", filled(9), opt);
        std::string err;
        // Result 2 means that the container was read but members are missing or have the wrong
        // size. Result 1, used in the tests below, means that the reading itself failed.
        EXPECT_EQ(2, load_capturing(path, &err));
        EXPECT_EQ(c.expected, err);
    }
    // None of the failures touched what the good set built.
    expect_same(before, snapshot());
}

// Covers failures of the reader itself: nothing there, the wrong kind of file, no archive
// structure, or a member that cannot be unpacked. Each gives result 1, and the text on standard
// error is compared in full.
TEST(RomsetLoad, UnreadableSetsReportTheReaderCode) {
    const std::string dir = vxm_test_tmpdir("unreadable");
    // An archive whose "u62.bin" claims method 12 (bzip2): handed to inflate, which fails.
    std::vector<uint8_t> bz = {'B', 'Z', 'h', '9', '1', 'A', 'Y', '&', 'S', 'Y'};
    bz.resize(200, 0x5A);
    const std::vector<uint8_t> zip = vxm_test_zip_bytes({{"u62.bin", bz.data(), bz.size(), 12}});
    ASSERT_TRUE(vxm_test_write_file(dir + "/bzip2.zip", zip.data(), zip.size()));
    const std::vector<uint8_t> not_zip(300, 0x41);
    ASSERT_TRUE(vxm_test_write_file(dir + "/text.zip", not_zip.data(), not_zip.size()));
    // A zip end record takes at least 22 bytes, so 21 bytes cannot hold one. The 300-byte file has
    // the room but not the signature, and both must give the same cause.
    ASSERT_TRUE(vxm_test_write_file(dir + "/short.zip", not_zip.data(), 21));
    ASSERT_TRUE(vxm_test_write_file(dir + "/plain-file", not_zip.data(), 10));
#ifdef _WIN32
    // Windows has no FIFO in its folders: a folder of that name is what is not a
    // regular file there.
    std::filesystem::create_directory(dir + "/pipe.zip");
#else
    ASSERT_EQ(0, fe_plat_make_fifo((dir + "/pipe.zip").c_str()));
#endif
    // A deflated member whose data is no deflate stream (block type 3 does not exist):
    // only inflating it shows the damage.
    const std::vector<uint8_t> damaged = vxm_test_damaged_deflate_zip("u50.bin");
    // The member declares 4096 bytes, which is also not the size the set needs. The expected
    // message speaks of inflating, so the unpacking failure is reported ahead of any size check.
    ASSERT_TRUE(vxm_test_write_file(dir + "/damaged.zip", damaged.data(), damaged.size()));

    // The first line says in words what kind of failure it is; the line after it names
    // the cause.
    struct Case {
        std::string path;
        std::string kind;
        const char* cause;    // the line after the code
        const char* failure;  // what the load says beyond the reader code
    };
    const Case cases[] = {
        {dir + "/bzip2.zip", "a member cannot be unpacked", "'u62.bin': compression method 12 is not supported (only stored and deflated)",
         "u62.bin is packed with method 12, which cannot be read"},
        {dir + "/damaged.zip", "a member cannot be unpacked", "'u50.bin' does not inflate to its 4096 bytes: the member is damaged",
         "u50.bin does not inflate (damaged data)"},
        {dir + "/nothing-here", "unreadable", "the folder cannot be opened", ""},
        {dir + "/nothing-here.zip", "unreadable", "not a regular file that can be opened", ""},
        {dir + "/text.zip", "unreadable", "no end record: the file is not a zip archive or is cut short", ""},
        {dir + "/short.zip", "unreadable", "no end record: the file is not a zip archive or is cut short", ""},
        {dir + "/plain-file", "unreadable", "the folder cannot be opened", ""},   // a file is not a folder
        {dir + "/pipe.zip", "unreadable", "not a regular file that can be opened", ""},   // never opened
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string err;
        EXPECT_EQ(1, load_capturing(c.path, &err));
        EXPECT_EQ("cannot read romset '" + c.path + "' (" + c.kind + ")\nromset: " + c.cause + "\n", err);
        // The failure text is filled only for a member that cannot be unpacked. The cases after
        // the damaged archive expect it empty, so a text left from an earlier load would fail
        // them.
        EXPECT_STREQ(vxm_romset_failure(), c.failure);
    }
}

TEST(RomsetLoad, TheSameFailureIsToldOnceUntilTheCauseChanges) {
    // The frontend loads a set for its start data and again for the run: a damaged
    // member must not print its lines twice.
    const std::string dir = vxm_test_tmpdir("told-once");
    const std::vector<uint8_t> damaged = vxm_test_damaged_deflate_zip("u50.bin");
    ASSERT_TRUE(vxm_test_write_file(dir + "/damaged.zip", damaged.data(), damaged.size()));
    const std::string told = "cannot read romset '" + dir +
                             "/damaged.zip' (a member cannot be unpacked)\nromset: 'u50.bin' does not inflate "
                             "to its 4096 bytes: the member is damaged\n";
    const std::string missing = "cannot read romset '" + dir + "/missing' (unreadable)\nromset: the folder cannot be opened\n";
    struct Step {
        std::string path;
        std::string err;
    };
    // Only the latest failure is remembered: a repeat is silent, a different failure is told, and
    // going back to the first one is told again. The result stays 1 even when nothing is printed,
    // so callers must go by the result and not by the output.
    const Step steps[] = {
        {dir + "/damaged.zip", told}, {dir + "/damaged.zip", ""},   {dir + "/missing", missing},
        {dir + "/missing", ""},       {dir + "/damaged.zip", told},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.path);
        std::string err;
        EXPECT_EQ(1, load_capturing(s.path, &err));
        EXPECT_EQ(s.err, err);
    }
    // A set that loads clears the memory: the next failure is told again.
    ASSERT_EQ(0, vxm_romset_load(vxm_test_romset_default_path().c_str()));
    std::string err;
    EXPECT_EQ(1, load_capturing(dir + "/damaged.zip", &err));
    EXPECT_EQ(told, err);
}

TEST(RomsetLoad, ZipSuffixInAnyCaseIsAnArchiveButDotZipAloneIsAFolder) {
    VxmTestRomsetOptions zipped;
    zipped.format = VXM_TEST_ZIP_DEFLATED;
    const VxmTestRomset set = filled(11);
    // These names hold archives, so a suffix test that minded the case would try to open them as
    // folders and fail.
    EXPECT_EQ(0, vxm_romset_load(write_set("upper-zip", "SET.ZIP", set, zipped).c_str()));
    EXPECT_EQ(0, vxm_romset_load(write_set("mixed-zip", "Set.Zip", set, zipped).c_str()));

    // A folder named ".zip" in the current folder, given as exactly ".zip".
    const std::string dir = vxm_test_tmpdir("dot-zip");
    const std::filesystem::path here = std::filesystem::current_path();
    ASSERT_TRUE(vxm_test_romset_write(dir + "/.zip", set));
    // The current folder belongs to the whole process. It is changed only after the last ASSERT
    // that could leave the test early, and put back before the results are checked, so a failure
    // here cannot move later tests to another folder.
    std::filesystem::current_path(dir);
    std::string err;
    const int r = load_capturing(".zip", &err);
    std::filesystem::current_path(here);
    EXPECT_EQ(0, r);
    EXPECT_EQ("", err);
}

// The loader remembers the path it loaded last and returns success for it at once. Changes on disk
// or in the board buffers go unnoticed until another path is loaded.
TEST(RomsetLoad, SecondLoadOfTheSamePathReadsNothing) {
    const VxmTestRomset set = marked_set();
    const std::string path = write_set("again", "set", set);
    ASSERT_EQ(0, vxm_romset_load(path.c_str()));
    std::filesystem::remove_all(path);   // gone from disk: only a reread could notice
    // These 128 bytes include pixel 64, which marked_set() makes 0x31. If it is still zero after
    // the second load, the buffers were left alone.
    std::memset(vxm_layer_tiles2, 0, 128);
    std::string err;
    EXPECT_EQ(0, load_capturing(path, &err));
    EXPECT_EQ("", err);
    EXPECT_EQ(0, vxm_layer_tiles2[64]);   // not rebuilt either
}

TEST(RomsetLoad, FailedLoadKeepsTheLastSetAndItsRecord) {
    const VxmTestRomset good = marked_set();
    const std::string good_path = write_set("keep-good", "set.zip", good, stored_zip());
    ASSERT_EQ(0, vxm_romset_load(good_path.c_str()));
    const Built before = snapshot();

    VxmTestRomsetOptions broken;
    broken.omit = {"eeprom-vexmoor.bin"};
    std::string err;
    // Both kinds of failure are tried, a set with a member missing (2) and an archive that is not
    // there (1), before the snapshot is compared.
    EXPECT_EQ(2, load_capturing(write_set("keep-bad", "set", filled(7), broken), &err));
    EXPECT_EQ(1, load_capturing(vxm_test_tmpdir("keep-none") + "/absent.zip", &err));
    expect_same(before, snapshot());

    // The good set is still the one loaded last: asking for it again reads nothing.
    std::filesystem::remove(good_path);
    EXPECT_EQ(0, load_capturing(good_path, &err));
    EXPECT_EQ("", err);
}

// A name in another case is accepted only as a fallback; an exact match wins wherever it stands in
// the archive.
TEST(RomsetLoad, MemberNamesMatchExactlyFirstThenIgnoringCase) {
    // All names in upper case, as some tools write them: the set loads.
    VxmTestRomset set = marked_set();
    VxmTestRomsetOptions upper;
    upper.format = VXM_TEST_ZIP_STORED;
    for (const auto& r : vxm_romset_required) {
        std::string u = r.name;
        // toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char.
        for (char& ch : u) ch = (char)toupper((unsigned char)ch);
        upper.rename.push_back({r.name, u});
    }
    std::string err;
    EXPECT_EQ(0, load_capturing(write_set("upper", "set.zip", set, upper), &err));
    EXPECT_EQ("", err);
    expect_marked_contents(set);

    // "U62.BIN" comes first in the archive, an exact "u62.bin" later: the exact one wins.
    VxmTestRomsetOptions both;
    both.format = VXM_TEST_ZIP_STORED;
    both.rename = {{"u62.bin", "U62.BIN"}};
    // The extra member has the full expected size, since a shorter one would fail the load. The
    // renamed original starts with F0 0F and would give 0x0F and 0xF0, so the first two pixels
    // tell which member was used.
    std::vector<uint8_t> exact(0x200000, 0);
    exact[0] = 0x12;
    exact[1] = 0x34;
    both.extra = {{"u62.bin", exact}};
    ASSERT_EQ(0, vxm_romset_load(write_set("exact-wins", "set.zip", set, both).c_str()));
    EXPECT_EQ(0x31, vxm_layer_tiles2[0]);
    EXPECT_EQ(0x42, vxm_layer_tiles2[1]);
}

TEST(RomsetLoad, FirstOfTwoEntriesWithTheSameNameIsUsed) {
    VxmTestRomset set = marked_set();
    VxmTestRomsetOptions opt;
    opt.format = VXM_TEST_ZIP_DEFLATED;
    // Inverted, 12 34 becomes ED CB, so using the second copy would give 0xCE and 0xBD at pixels
    // 64 and 65.
    opt.duplicate = {"u62.bin"};   // the second copy has every byte inverted
    opt.extra = {{"readme.txt", {'h', 'i'}}, {"docs/notes.txt", {'x'}}};
    // With a comment the end record is no longer the last 22 bytes of the file, so the reader has
    // to search backwards for it.
    opt.comment = "synthetic set for the loader's tests";
    ASSERT_EQ(0, vxm_romset_load(write_set("duplicate", "set.zip", set, opt).c_str()));
    EXPECT_EQ(0x31, vxm_layer_tiles2[64]);
    EXPECT_EQ(0x42, vxm_layer_tiles2[65]);
}

// A load derives the path from the set, as in "set" to "set.nv", but must not replace one chosen
// before. The path is global state, so the test saves it and puts it back.
TEST(RomsetLoad, LoadSetsTheLegacyEepromPathOnlyWhileNoneIsSet) {
    const char* saved = vxm_eeprom_path();
    // A copy of the text, so that restoring it does not depend on what later calls do with the
    // memory behind the returned pointer.
    const std::string keep = saved;
    vxm_eeprom_set_path("");
    const std::string path = write_set("nv-path", "set", filled(2));
    ASSERT_EQ(0, vxm_romset_load(path.c_str()));
    EXPECT_EQ(path + ".nv", vxm_eeprom_path());

    vxm_eeprom_set_path("/save/nvram.bin");
    // A new folder, because loading the previous path again would return early and prove nothing
    // about the path setting.
    ASSERT_EQ(0, vxm_romset_load(write_set("nv-path-2", "set", filled(2)).c_str()));
    EXPECT_STREQ("/save/nvram.bin", vxm_eeprom_path());
    vxm_eeprom_set_path(keep.c_str());
}

TEST(RomsetFolder, OnlyRegularFilesAreRead) {
    const VxmTestRomset set = filled(4);
    const std::string path = write_set("irregular", "set", set);
    std::filesystem::remove(path + "/u61.bin");
    // The name is still in the listing but belongs to a folder, so it has to be reported as
    // missing and not as a member of some size.
    std::filesystem::create_directory(path + "/u61.bin");
    std::filesystem::remove(path + "/u62.bin");
#ifdef _WIN32
    std::filesystem::create_directory(path + "/u62.bin");   // no FIFO on Windows
#else
    ASSERT_EQ(0, fe_plat_make_fifo((path + "/u62.bin").c_str()));   // opening it would block
#endif
    std::string err;
    EXPECT_EQ(2, load_capturing(path, &err));
    EXPECT_EQ("rom: missing u61.bin\nrom: missing u62.bin\n", err);
}

TEST(RomsetFolder, HugeFileIsReportedWithItsSizeWithoutBeingRead) {
    const std::string path = write_set("huge", "set", filled(4));
    // 0x4000001 is 67108865, the number in the expected message: the report gives the file's true
    // size, not a capped one.
    std::filesystem::resize_file(path + "/u62.bin", 0x4000001);   // sparse, 64 MiB + 1
    std::string err;
    EXPECT_EQ(2, load_capturing(path, &err));
    EXPECT_EQ("rom: u62.bin has size 67108865, expected 2097152\n", err);
}

TEST(RomsetFolder, KeepsTheFirst32FilesInListingOrder) {
    const std::string dir = vxm_test_tmpdir("thirty-three");
    for (int i = 0; i < 33; ++i) {
        // 7919 and 1000 share no factor, so the 33 names all differ, and their numbers do not
        // follow i: 1 gives f919 and 2 gives f838.
        const std::string name = dir + "/f" + std::to_string(i * 7919 % 1000);
        // Each file holds i bytes of value i, so its size and its last byte both show which file a
        // table entry came from.
        const std::vector<uint8_t> data((size_t)i, (uint8_t)i);   // f0 is empty and kept
        ASSERT_TRUE(vxm_test_write_file(name, data.data(), data.size()));
    }
    ASSERT_TRUE(vxm_test_write_file(dir + "/.hidden", "x", 1));
    std::vector<std::string> listed;
    // The order of a folder listing is up to the system, so the expected order is read here and
    // not assumed. This relies on two listings of an unchanged folder agreeing.
    FePlatDir* d = fe_plat_dir_open(dir.c_str());
    ASSERT_NE(nullptr, d);
    while (const char* name = fe_plat_dir_next(d))
        if (name[0] != '.') listed.push_back(name);
    fe_plat_dir_close(d);
    ASSERT_EQ(33u, listed.size());

    // The member table is a global, so entries from an earlier read are dropped before the count
    // is checked.
    vxm_member_table_clear(&vxm_romset_members);
    ASSERT_EQ(0, vxm_romset_read_dir(dir.c_str()));
    ASSERT_EQ(32, vxm_romset_members.count);
    for (int i = 0; i < 32; ++i) {
        const RomMember& m = vxm_romset_members.members[i];
        EXPECT_EQ(listed[i], m.name);
        const int n = std::stoi(listed[i].substr(1));
        // Undoes the name formula by search: 919 is found at k = 1, so that file must have one
        // byte. If no k fits, -1 remains and the size check fails.
        int written = -1;
        for (int k = 0; k < 33; ++k)
            if (k * 7919 % 1000 == n) written = k;
        EXPECT_EQ((uint32_t)written, m.size) << m.name;
        ASSERT_NE(nullptr, m.data);
        // The empty file has no last byte, and size - 1 would wrap around. Its data pointer must
        // still not be null, as checked above.
        if (m.size) {
            EXPECT_EQ(written, m.data[m.size - 1]);
        }
    }
    vxm_member_table_clear(&vxm_romset_members);
    // Called directly, the folder reader gives -1 for a folder that does not exist; through the
    // load the same failure comes out as 1.
    EXPECT_EQ(-1, vxm_romset_read_dir((dir + "/none").c_str()));
}

TEST(RomsetFolder, LongNamesAreCutTo63Characters) {
    const std::string dir = vxm_test_tmpdir("long-name");
    const std::string name(80, 'n');
    ASSERT_TRUE(vxm_test_write_file(dir + "/" + name, "abc", 3));
    vxm_member_table_clear(&vxm_romset_members);
    ASSERT_EQ(0, vxm_romset_read_dir(dir.c_str()));
    ASSERT_EQ(1, vxm_romset_members.count);
    EXPECT_EQ(std::string(63, 'n'), vxm_romset_members.members[0].name);
    // All three bytes arrive, so the file was opened by its full 80-character name and only the
    // name kept in the table is cut.
    EXPECT_EQ(3u, vxm_romset_members.members[0].size);
    vxm_member_table_clear(&vxm_romset_members);
}
