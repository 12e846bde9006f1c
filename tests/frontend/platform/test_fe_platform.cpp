// The platform layer's own promises, on real files: absolute paths as each system
// knows them, regular files only and without blocking, listings without "." and "..",
// positions and sizes past 4 GiB, creation that reuses nothing, and the environment.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "fe_platform.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

namespace fs = std::filesystem;

TEST(FePlatform, AbsolutePathsAsTheSystemKnowsThem) {
    struct Case {
        const char* path;
        int linux_absolute, windows_absolute;
    };
    // On Windows a leading slash or backslash is enough without a drive. A drive needs a letter
    // and a separator after its colon: "C:set.zip" is relative to the current folder of that
    // drive, and "1:" is no drive.
    const Case cases[] = {
        {"/home/p/set.zip", 1, 1},   {"relative/set.zip", 0, 0}, {"", 0, 0},
        {"C:\\Games\\set.zip", 0, 1}, {"c:/games/set.zip", 0, 1}, {"C:set.zip", 0, 0},
        {"\\\\server\\share\\a", 0, 1}, {"\\folder\\a", 0, 1},    {"./a", 0, 0},
        {"1:\\a", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
#ifdef _WIN32
        EXPECT_EQ(fe_plat_path_is_absolute(c.path), c.windows_absolute);
#else
        EXPECT_EQ(fe_plat_path_is_absolute(c.path), c.linux_absolute);
#endif
    }
    EXPECT_EQ(fe_plat_path_is_absolute(nullptr), 0);
}

TEST(FePlatform, OnlyRegularFilesOpenForReading) {
    const std::string dir = vxm_test_tmpdir("plat-regular");
    fe_test_write(dir + "/file.bin", "abc");
    fs::create_directory(dir + "/folder");
    FILE* f = fe_plat_open_regular((dir + "/file.bin").c_str());
    ASSERT_NE(f, nullptr);
    // Zeroed and one byte longer than the file, so the three bytes read end in a terminator for
    // the text comparison.
    char buf[4] = {};
    EXPECT_EQ(std::fread(buf, 1, 4, f), 3u);
    EXPECT_STREQ(buf, "abc");
    std::fclose(f);
    // Cleared first, so that the EINVAL below can only come from the refused folder. A plain fopen
    // for reading may well succeed on a folder under Linux, so the refusal needs a check of its
    // own.
    errno = 0;
    EXPECT_EQ(fe_plat_open_regular((dir + "/folder").c_str()), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(fe_plat_open_regular((dir + "/missing").c_str()), nullptr);
    EXPECT_EQ(errno, ENOENT);
#ifndef _WIN32
    // A FIFO would block an ordinary open until a writer comes; it is refused at once.
    const std::string fifo = dir + "/pipe";
    ASSERT_EQ(fe_plat_make_fifo(fifo.c_str()), 0);
    // Opened on a second thread, so that a blocking open shows up as a timeout here instead of
    // hanging the whole test run.
    std::future<FILE*> opened = std::async(std::launch::async, [&] { return fe_plat_open_regular(fifo.c_str()); });
    if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // The future from std::async waits for its thread when destroyed, so leaving the test with
        // the open still blocked would hang. A writer at the other end lets that thread finish.
        FILE* writer = std::fopen(fifo.c_str(), "wb");   // releases the blocked open
        if (writer) std::fclose(writer);
        FAIL() << "opening a FIFO blocked";
    }
    EXPECT_EQ(opened.get(), nullptr);
    // The null device opens without blocking, so this refusal depends on the kind of file alone.
    EXPECT_EQ(fe_plat_open_regular("/dev/null"), nullptr);
#else
    EXPECT_EQ(fe_plat_open_regular("NUL"), nullptr);   // a device, not a file
#endif
}

TEST(FePlatform, KindsAndListings) {
    const std::string dir = vxm_test_tmpdir("plat-list");
    fe_test_write(dir + "/a.json", "{}");
    fe_test_write(dir + "/.hidden", "x");
    fs::create_directory(dir + "/sub");
    FePlatInfo info;
    ASSERT_EQ(fe_plat_stat((dir + "/a.json").c_str(), &info), 0);
    EXPECT_EQ(info.kind, FE_PLAT_FILE);
    EXPECT_EQ(info.size, 2);
    ASSERT_EQ(fe_plat_stat((dir + "/sub").c_str(), &info), 0);
    EXPECT_EQ(info.kind, FE_PLAT_FOLDER);
    EXPECT_EQ(fe_plat_stat((dir + "/none").c_str(), &info), -1);
    // The info still held the folder from the call before, so this shows that a failed stat also
    // writes the kind.
    EXPECT_EQ(info.kind, FE_PLAT_MISSING);
    EXPECT_TRUE(fe_plat_is_folder(dir.c_str()));
    EXPECT_FALSE(fe_plat_is_folder((dir + "/a.json").c_str()));

    // Systems list a folder in no fixed order, so the names are compared as a set.
    std::set<std::string> names;
    FePlatDir* d = fe_plat_dir_open(dir.c_str());
    ASSERT_NE(d, nullptr);
    while (const char* name = fe_plat_dir_next(d)) names.insert(name);
    fe_plat_dir_close(d);
    EXPECT_EQ(names, (std::set<std::string>{".hidden", "a.json", "sub"}));
    EXPECT_EQ(fe_plat_dir_open((dir + "/none").c_str()), nullptr);

    EXPECT_EQ(fe_plat_make_folder((dir + "/new").c_str()), 0);
    // A folder that is already there counts as a failure, and a caller that accepts it has to look
    // for EEXIST.
    EXPECT_EQ(fe_plat_make_folder((dir + "/new").c_str()), -1);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(fe_plat_remove_folder((dir + "/new").c_str()), 0);
    EXPECT_FALSE(fs::exists(dir + "/new"));

    // Only a regular file goes; a folder of that name stays.
    EXPECT_EQ(fe_plat_remove_if_regular((dir + "/a.json").c_str()), 1);
    EXPECT_FALSE(fs::exists(dir + "/a.json"));
    // The result tells the two cases apart: 1 for a file removed, 0 for something of another kind
    // left in place.
    EXPECT_EQ(fe_plat_remove_if_regular((dir + "/sub").c_str()), 0);
    EXPECT_TRUE(fs::exists(dir + "/sub"));
}

TEST(FePlatform, PositionsAndSizesPastFourGibibytes) {
    const std::string path = vxm_test_tmpdir("plat-big") + "/sparse.bin";
    // The file has to exist before resize_file can extend it.
    fe_test_write(path, "");
    const uint64_t size = 5ull << 30;   // 5 GiB, sparse: no data is written
    std::error_code ec;
    fs::resize_file(path, size, ec);
    if (ec) GTEST_SKIP() << "the file system refuses a 5 GiB file: " << ec.message();
    FILE* f = fe_plat_open_regular(path.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fe_plat_file_size(f), static_cast<int64_t>(size));
    // This is 4294979641. Cut to 32 bits it would be 12345, so a narrow offset anywhere in seek or
    // tell gives a wrong position.
    const int64_t at = (4ll << 30) + 12345;
    ASSERT_EQ(fe_plat_seek(f, at, SEEK_SET), 0);
    EXPECT_EQ(fe_plat_tell(f), at);
    // A negative offset from the end lands on the last byte, at 5368709119.
    ASSERT_EQ(fe_plat_seek(f, -1, SEEK_END), 0);
    EXPECT_EQ(fe_plat_tell(f), static_cast<int64_t>(size) - 1);
    std::fclose(f);
    FePlatInfo info;
    ASSERT_EQ(fe_plat_stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.size, static_cast<int64_t>(size));
    fs::remove(path);
}

TEST(FePlatform, ANewFileReusesNothingOfThatName) {
    const std::string dir = vxm_test_tmpdir("plat-new");
    const std::string path = dir + "/x.tmp";
    // Longer than the new text, so a file opened without being emptied would read "fresh
    // contents".
    fe_test_write(path, "stale contents");
    FILE* f = fe_plat_create_new(path.c_str());
    ASSERT_NE(f, nullptr);
    std::fputs("fresh", f);
    std::fclose(f);
    EXPECT_EQ(fe_test_read(path), "fresh");

    fs::remove(path);
    // Now a folder that is not empty has the file's name. The creation must fail with EISDIR and
    // leave what is inside alone.
    fs::create_directories(path + "/inside");
    errno = 0;
    EXPECT_EQ(fe_plat_create_new(path.c_str()), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(fs::exists(path + "/inside"));
}

TEST(FePlatform, ReplaceOverAnExistingFile) {
    const std::string dir = vxm_test_tmpdir("plat-replace");
    fe_test_write(dir + "/new", "second");
    fe_test_write(dir + "/old", "first");
    // The target exists already, a case in which the plain C rename fails on Windows.
    ASSERT_EQ(fe_plat_replace((dir + "/new").c_str(), (dir + "/old").c_str()), 0);
    EXPECT_EQ(fe_test_read(dir + "/old"), "second");
    EXPECT_FALSE(fs::exists(dir + "/new"));
    // The first replace has used up the source, so this one fails with ENOENT and must leave the
    // target as it was.
    EXPECT_EQ(fe_plat_replace((dir + "/new").c_str(), (dir + "/old").c_str()), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(fe_test_read(dir + "/old"), "second");
}

TEST(FePlatform, EnvironmentTextsStayValid) {
    const char* name = "FE_PLATFORM_TEST_VARIABLE";
    ASSERT_EQ(fe_plat_setenv(name, "one"), 0);
    const char* first = fe_plat_getenv(name);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first, "one");
    ASSERT_EQ(fe_plat_setenv(name, "two"), 0);
    EXPECT_STREQ(fe_plat_getenv(name), "two");
    // Variables belong to the whole process, so the test takes its own away again. Reading it
    // afterwards gives null, not an empty text.
    ASSERT_EQ(fe_plat_unsetenv(name), 0);
    EXPECT_EQ(fe_plat_getenv(name), nullptr);
    EXPECT_EQ(fe_plat_getenv(""), nullptr);
}

// Names outside ASCII, as UTF-8 on both systems: a folder, a file in it, its listing,
// and a variable holding the path.
TEST(FePlatform, NonAsciiNamesRoundTrip) {
    const std::string dir = vxm_test_tmpdir("plat-names");
    // The literal is split after \xA9 because a hex escape takes every hex digit that follows, and
    // the "e" of "es" would become part of it.
    const std::string folder = dir + "/Donn\xC3\xA9" "es-\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88";
    ASSERT_EQ(fe_plat_make_folder(folder.c_str()), 0);
    EXPECT_TRUE(fe_plat_is_folder(folder.c_str()));
    const std::string file = folder + "/h\xC3\xB6m\xC3\xA9-\xD0\xB6.json";
    FILE* f = fe_plat_fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("{}", f);
    std::fclose(f);
    f = fe_plat_open_regular(file.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fe_plat_file_size(f), 2);
    std::fclose(f);
    FePlatDir* d = fe_plat_dir_open(folder.c_str());
    ASSERT_NE(d, nullptr);
    const char* name = fe_plat_dir_next(d);
    ASSERT_NE(name, nullptr);
    // Compared byte by byte, so a listing that came back in another encoding or another Unicode
    // form would fail.
    EXPECT_STREQ(name, "h\xC3\xB6m\xC3\xA9-\xD0\xB6.json");
    EXPECT_EQ(fe_plat_dir_next(d), nullptr);
    fe_plat_dir_close(d);
    ASSERT_EQ(fe_plat_setenv("FE_PLATFORM_TEST_PATH", folder.c_str()), 0);
    EXPECT_EQ(std::string(fe_plat_getenv("FE_PLATFORM_TEST_PATH")), folder);
    fe_plat_unsetenv("FE_PLATFORM_TEST_PATH");
    const std::string renamed = folder + "/\xC3\xA9t\xC3\xA9.json";
    // Here the target does not exist yet, so the replace acts as a plain rename.
    ASSERT_EQ(fe_plat_replace(file.c_str(), renamed.c_str()), 0);
    EXPECT_TRUE(fe_plat_exists(renamed.c_str()));
    // The file has to go first, since the folder can be removed only when it is empty.
    EXPECT_EQ(fe_plat_remove(renamed.c_str()), 0);
    EXPECT_EQ(fe_plat_remove_folder(folder.c_str()), 0);
}

TEST(FePlatform, TimeAndTemporaryFolders) {
    // 2001-09-09 01:46:40 UTC; whatever the zone, the local year is 2001 and the
    // minutes past the hour are 46 or 16 (zones are whole or half hours away; a few are
    // 45 minutes, giving 31 or 1).
    std::tm t{};
    ASSERT_EQ(fe_plat_local_time(1000000000, &t), 1);
    // tm_year counts from 1900, so 101 is 2001 and the 200 below is 2100.
    EXPECT_EQ(t.tm_year, 101);
    EXPECT_TRUE(t.tm_min == 46 || t.tm_min == 16 || t.tm_min == 31 || t.tm_min == 1) << t.tm_min;
    // A time past 2038 needs 64 bits.
    ASSERT_EQ(fe_plat_local_time(4102444800ll + 86400 * 180, &t), 1);   // mid-2100
    EXPECT_EQ(t.tm_year, 200);
    // A moment in November 2023, as a lower bound that a clock in seconds since 1970 has passed.
    EXPECT_GT(fe_plat_now(), 1700000000);

    char a[FE_PLAT_PATH_CAP], b[FE_PLAT_PATH_CAP];
    ASSERT_EQ(fe_plat_make_temp_folder("fe-plat-test-", a, sizeof a), 1);
    // The same prefix again must give a different folder, so that two users of one prefix never
    // share files.
    ASSERT_EQ(fe_plat_make_temp_folder("fe-plat-test-", b, sizeof b), 1);
    EXPECT_STRNE(a, b);
    EXPECT_TRUE(fe_plat_is_folder(a));
    EXPECT_TRUE(fs::is_empty(a));
    EXPECT_NE(fs::path(a).filename().string().find("fe-plat-test-"), std::string::npos);
    EXPECT_EQ(fe_plat_remove_folder(a), 0);
    EXPECT_EQ(fe_plat_remove_folder(b), 0);
    EXPECT_GT(fe_plat_process_id(), 0);

    char full[FE_PLAT_PATH_CAP];
    ASSERT_EQ(fe_plat_full_path(".", full, sizeof full), 1);
    EXPECT_TRUE(fe_plat_path_is_absolute(full));
    // A capacity of 2 leaves room for one character and the terminator. A path that does not fit
    // is reported with 0.
    EXPECT_EQ(fe_plat_full_path(".", full, 2), 0);   // does not fit
}

}  // namespace
