/*
 * Checks the verdict and the status text that the ROM check gives for a path, measured against the
 * file list of a profile. The path may name a folder, a zip archive or something that is neither,
 * and each kind is built on disk before the check runs. Zip files come from a helper, from
 * hand-made bytes where the structure has to be wrong, and from the real zip tool. The exact
 * status text is compared, since it tells the reasons for a refusal apart.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fe_dirs.h"
#include "fe_platform.h"
#include "fe_romcheck.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

// Builds a profile in memory without the JSON loader. Clearing it first makes file_count start at
// 0 and leaves the other fields empty. The list is copied without a bounds check, so it must fit
// the files array.
GameProfile profile_with(std::vector<ProfileFile> files) {
    GameProfile p;
    std::memset(&p, 0, sizeof p);
    std::strcpy(p.game_id, "demo");
    for (const ProfileFile& f : files) p.files[p.file_count++] = f;
    return p;
}

// The size 0 of any.bin means that any size will do; the tests give it 1, 5, 999 and 3000 bytes.
// The other two must match exactly.
const GameProfile THREE = profile_with({{"prog.bin", 16}, {"gfx.bin", 32}, {"any.bin", 0}});

struct Result {
    int ok;
    std::string status;
};

// cap is what the checker is told and must not exceed the 200 bytes of the local buffer. The
// status is copied into a string before that buffer goes away.
Result check(const GameProfile& p, const std::string& path, size_t cap = 200) {
    char status[200];
    int ok = fe_rom_check(&p, path.c_str(), status, cap);
    return {ok, status};
}

TEST(FeRomCheck, PathStatuses) {
    std::string dir = vxm_test_tmpdir("rom-path");
    fe_test_write(dir + "/junk.bin", "not an archive at all");
    // Without a file list there is nothing to compare, so even a file that is no archive passes.
    GameProfile none = profile_with({});
    EXPECT_EQ(check(THREE, "").status, "no rom selected");
    EXPECT_EQ(check(THREE, dir + "/absent.zip").status, "not found");
    EXPECT_EQ(check(THREE, dir + "/absent.zip").ok, 0);
    Result r = check(none, dir + "/junk.bin");
    EXPECT_EQ(r.ok, 1) << "a profile without a file list accepts whatever exists";
    EXPECT_EQ(r.status, "ok (no file list in profile)");
    char status[200];
    // A null path counts as an empty one.
    EXPECT_EQ(fe_rom_check(&THREE, nullptr, status, sizeof status), 0);
    EXPECT_STREQ(status, "no rom selected");
}

TEST(FeRomCheck, StatusIsCutToItsCapacity) {
    // Room for five characters and the terminator.
    char status[6];
    EXPECT_EQ(fe_rom_check(&THREE, "", status, sizeof status), 0);
    EXPECT_STREQ(status, "no ro");
}

// The same folder is spoiled step by step, so the count in the message grows from one to two.
TEST(FeRomCheck, Folder) {
    std::string dir = vxm_test_tmpdir("rom-folder");
    fe_test_write(dir + "/prog.bin", std::string(16, 'p'));
    fe_test_write(dir + "/gfx.bin", std::string(32, 'g'));
    fe_test_write(dir + "/any.bin", std::string(5, 'a'));
    Result r = check(THREE, dir);
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(r.status, "valid");

    // One byte short is enough to fail, and a wrong size is counted like a missing file.
    fe_test_write(dir + "/gfx.bin", std::string(31, 'g'));
    r = check(THREE, dir);
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.status, "1 file(s) missing or wrong size (e.g. gfx.bin)");

    // gfx.bin is still wrong, which makes two. The example is the first failure in profile order,
    // so it changes to prog.bin.
    std::filesystem::remove(dir + "/prog.bin");
    EXPECT_EQ(check(THREE, dir).status, "2 file(s) missing or wrong size (e.g. prog.bin)");
}

TEST(FeRomCheck, ShippedProfileAcceptsAFolderOfRightSizes) {
    GameProfile p;
    char err[200];
    std::string path = std::string(VXM_TEST_DATA_DIR) + "/../../assets/profiles/vexmoor.json";
    ASSERT_EQ(fe_profile_load(&p, path.c_str(), err, sizeof err), 1) << err;
    std::string dir = vxm_test_tmpdir("rom-vexmoor");
    for (int i = 0; i < p.file_count; ++i) {
        std::string member = dir + "/" + p.files[i].name;
        // resize_file needs an existing file, so an empty one is written first.
        fe_test_write(member, "");
        std::filesystem::resize_file(member, p.files[i].size);  // sparse, no real data
    }
    EXPECT_EQ(check(p, dir).status, "valid");
    // Half of the 0x200000 bytes that the profile asks for.
    std::filesystem::resize_file(dir + "/u62.bin", 0x100000);
    EXPECT_EQ(check(p, dir).status, "1 file(s) missing or wrong size (e.g. u62.bin)");
}

TEST(FeRomCheck, ArchiveMembersByNameAndSize) {
    std::string dir = vxm_test_tmpdir("rom-zip");
    // The third number of an entry is its compression method. The method is judged only for
    // members that the profile asks for, so "readme" with method 99 does no harm. The message
    // about it names the first such member as the archive spells it, "GFX.bin". Missing files are
    // reported before methods: in the last case prog.bin has method 12, yet the status speaks of
    // the two absent ones.
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        int ok;
        const char* status;
    } cases[] = {
        {"all present", {{"prog.bin", 16}, {"gfx.bin", 32}, {"any.bin", 999}}, 1, "valid"},
        {"letter case is ignored", {{"PROG.BIN", 16}, {"Gfx.Bin", 32}, {"ANY.bin", 1}}, 1, "valid"},
        {"a wrong size", {{"prog.bin", 16}, {"gfx.bin", 33}, {"any.bin", 1}}, 0,
         "1 file(s) missing or wrong size (e.g. gfx.bin)"},
        {"missing ones", {{"gfx.bin", 32}}, 0, "2 file(s) missing or wrong size (e.g. prog.bin)"},
        {"a name in a sub-folder is another name", {{"sub/prog.bin", 16}, {"gfx.bin", 32},
         {"any.bin", 1}}, 0, "1 file(s) missing or wrong size (e.g. prog.bin)"},
        {"an empty archive", {}, 0, "3 file(s) missing or wrong size (e.g. prog.bin)"},
        // Only stored (0) and deflate (8) can be unpacked by the loader.
        {"deflated members", {{"prog.bin", 16, 8}, {"gfx.bin", 32, 8}, {"any.bin", 1}}, 1, "valid"},
        {"a member of another method", {{"prog.bin", 16}, {"GFX.bin", 32, 12}, {"any.bin", 1, 14}}, 0,
         "GFX.bin is packed with method 12 (only stored and deflate can be read)"},
        {"a member not asked for", {{"prog.bin", 16}, {"gfx.bin", 32}, {"any.bin", 1}, {"readme", 5, 99}},
         1, "valid"},
        {"missing comes first", {{"prog.bin", 16, 12}}, 0, "2 file(s) missing or wrong size (e.g. gfx.bin)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string zip = dir + "/set" + std::to_string(n++) + ".zip";
        fe_test_write_zip(zip, c.entries);
        Result r = check(THREE, zip);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
    }
}

// The end record sits in front of the archive comment, so the reader has to search backwards from
// the end of the file. The comment length is a 16-bit field, so 65535 is the longest possible and
// the record can start 65535 + 22 = 65557 bytes before the end.
TEST(FeRomCheck, LongCommentStillFindsTheDirectory) {
    std::string dir = vxm_test_tmpdir("rom-comment");
    std::vector<ZipEntry> entries = {{"prog.bin", 16}, {"gfx.bin", 32}, {"any.bin", 1}};
    fe_test_write_zip(dir + "/c.zip", entries, std::string(60000, 'c'));
    EXPECT_EQ(check(THREE, dir + "/c.zip").status, "valid");
    fe_test_write_zip(dir + "/max.zip", entries, std::string(65535, 'c'));
    EXPECT_EQ(check(THREE, dir + "/max.zip").status, "valid");
}

// Names run from m0 to m69, so m63 is the 64th entry and m64 the first one past the limit. That
// one is reported as missing although the archive holds it.
TEST(FeRomCheck, OnlyTheFirstSixtyFourEntriesCount) {
    std::string dir = vxm_test_tmpdir("rom-70");
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 70; ++i) entries.push_back({std::string("m").append(std::to_string(i)), 4});
    fe_test_write_zip(dir + "/big.zip", entries);
    GameProfile p64 = profile_with({{"m63", 4}});
    GameProfile p65 = profile_with({{"m64", 4}});
    EXPECT_EQ(check(p64, dir + "/big.zip").status, "valid") << "the 64th entry is read";
    EXPECT_EQ(check(p65, dir + "/big.zip").status, "1 file(s) missing or wrong size (e.g. m64)");
}

// Lowest byte first, as zip stores its numbers: 0x12345678 becomes 78 56 34 12.
std::string le32(uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

// An end record alone, with the given directory size and offset.
std::string end_record(uint16_t entries, uint32_t dir_size, uint32_t dir_offset) {
    // The parts add up to 22 bytes: 4 for the signature, 4 for the disk numbers, twice 2 for the
    // entry count, 4 for the size, 4 for the offset and 2 for a comment length of zero. The zero
    // bytes are built with a count because a literal would end at the first of them.
    std::string s = "PK\x05\x06";
    s += std::string(4, '\0');
    s += std::string{static_cast<char>(entries), static_cast<char>(entries >> 8)};
    s += std::string{static_cast<char>(entries), static_cast<char>(entries >> 8)};
    s += le32(dir_size) + le32(dir_offset);
    s += std::string(2, '\0');
    return s;
}

TEST(FeRomCheck, DamagedArchives) {
    std::string dir = vxm_test_tmpdir("rom-damaged");
    // One byte less than the smallest possible end record.
    fe_test_write(dir + "/tiny.zip", std::string(21, 'P'));
    EXPECT_EQ(check(THREE, dir + "/tiny.zip").status, "not a zip file");
    fe_test_write(dir + "/empty.zip", "");
    EXPECT_EQ(check(THREE, dir + "/empty.zip").status, "not a zip file");
    fe_test_write(dir + "/text.zip", std::string(5000, 'x'));
    EXPECT_EQ(check(THREE, dir + "/text.zip").status, "not a zip file");
    // The record's 22 bytes must lie inside the file: a signature in the last 21 bytes
    // is not a record.
    fe_test_write(dir + "/late.zip", std::string(100, 'x') + "PK\x05\x06" + std::string(10, '\0'));
    EXPECT_EQ(check(THREE, dir + "/late.zip").status, "not a zip file");

    // Each file is 64 + 22 = 86 bytes long and has a well-formed end record, so it is the
    // directory's position that must be refused. In the last case the sum of offset and size is 0
    // in 32-bit arithmetic, which would look like a fit unless the sum is made in a wider type.
    struct Case {
        const char* what;
        uint32_t dir_size, dir_offset;
    } corrupt[] = {
        {"directory larger than the file", 0xFFFFFFF0u, 0},
        {"directory beyond the end", 46, 0x7FFFFFFFu},
        {"offset and size overflow 32 bits", 0x80000000u, 0x80000000u},
    };
    for (const Case& c : corrupt) {
        std::string path = dir + "/corrupt.zip";
        fe_test_write(path, std::string(64, '\0') + end_record(3, c.dir_size, c.dir_offset));
        Result r = check(THREE, path);
        EXPECT_EQ(r.ok, 0) << c.what;
        EXPECT_EQ(r.status, "corrupt zip") << c.what;
    }
}

TEST(FeRomCheck, EntriesAreReadOnlyInsideTheDirectory) {
    std::string dir = vxm_test_tmpdir("rom-inside");
    // One 46-byte entry whose name, extra and comment lengths point far past the
    // directory, which holds only the first three bytes of the name.
    std::string entry = "PK\x01\x02" + std::string(20, '\0') + le32(16);
    entry += std::string{'\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};  // name, extra, comment
    // 34 bytes are there so far, so 12 zeros complete the fixed part before the name begins.
    entry += std::string(46 - entry.size(), '\0');
    entry += "pro";
    // The record claims five entries while its directory of 49 bytes holds one, so reading must
    // stop at the directory's end and not trust the count.
    std::string file = entry + end_record(5, static_cast<uint32_t>(entry.size()), 0);
    fe_test_write(dir + "/cut.zip", file);
    GameProfile p = profile_with({{"pro", 16}});
    EXPECT_EQ(check(p, dir + "/cut.zip").status, "valid") << "the name stops at the directory end";
    // The shortened name "pro" must not pass for "prog.bin": names are compared whole.
    GameProfile q = profile_with({{"prog.bin", 16}});
    EXPECT_EQ(check(q, dir + "/cut.zip").status, "1 file(s) missing or wrong size (e.g. prog.bin)");

    // A directory shorter than one entry holds no members at all.
    fe_test_write(dir + "/short.zip", std::string(40, '\0') + end_record(1, 40, 0));
    EXPECT_EQ(check(q, dir + "/short.zip").status, "1 file(s) missing or wrong size (e.g. prog.bin)");
}

#ifndef _WIN32
// Sockets and FIFOs have no place in a Windows folder.
TEST(FeRomCheck, UnopenableArchive) {
    // A socket exists but cannot be opened as a file, even by root.
    std::string dir = vxm_test_tmpdir("rom-socket");
    std::string path = dir + "/sock.zip";
    int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less, because the copy below also needs room for the terminator and sun_path is a
    // small fixed array.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, path.c_str());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(check(THREE, path).status, "cannot open");
    close(s);
}

TEST(FeRomCheck, FifoIsNotOpened) {
    // Opening a FIFO for reading waits for a writer that never comes: it must be refused
    // without being waited on, like any file that cannot be read.
    std::string dir = vxm_test_tmpdir("rom-fifo");
    std::string path = dir + "/set.zip";
    ASSERT_EQ(fe_plat_make_fifo(path.c_str()), 0);
    alarm(10);  // a blocked open ends the test process instead of hanging the suite
    EXPECT_EQ(check(THREE, path).status, "cannot open");
    // Cancels the pending signal, which would otherwise end the process in the middle of a later
    // test.
    alarm(0);
}
#endif

TEST(FeRomCheck, ArchivesMadeByTheZipTool) {
    // The tool is not installed everywhere, so its absence skips the test instead of failing it.
    if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no zip tool";
    std::string dir = vxm_test_tmpdir("rom-ziptool");
    // The capital letters check that case is ignored in a real archive too.
    fe_test_write(dir + "/PROG.BIN", std::string(16, 'p'));
    fe_test_write(dir + "/gfx.bin", std::string(32, 'g'));
    fe_test_write(dir + "/any.bin", std::string(3000, 'a'));  // deflated
    // The comment comes from standard input; one long line without a lone ".".
    fe_test_write(dir + "/comment.txt", std::string(60000, 'c') + "\n");
    // The folder is quoted for the shell, so it may contain spaces but no single quote. The second
    // zip call adds the comment, which pushes the end record about 60000 bytes away from the end
    // of the file.
    std::string cmd = "cd '" + dir + "' && zip -q set.zip PROG.BIN gfx.bin any.bin && " +
                      "zip -q -z set.zip < comment.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(check(THREE, dir + "/set.zip").status, "valid");
    // Deleting a member makes the tool rewrite the directory, and the check must then miss exactly
    // that file.
    ASSERT_EQ(std::system(("cd '" + dir + "' && zip -q -d set.zip gfx.bin").c_str()), 0);
    EXPECT_EQ(check(THREE, dir + "/set.zip").status,
              "1 file(s) missing or wrong size (e.g. gfx.bin)");
}

}  // namespace
