/*
 * Tests the JSON helpers: typed lookups that fall back to a default, and reading and writing whole
 * files. The lookup tests parse short texts into a Tree and compare each key with a default that
 * no valid entry would give. The file tests work in scratch folders and check that a failed write
 * returns 0 and leaves what was there before untouched.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <cfloat>
#include <cstdint>
#include <string>

#include "fe_dirs.h"
#include "fe_json.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

// Owns the parsed tree for one scope. Text that does not parse gives a null root, which
// cJSON_Delete accepts. Do not copy a Tree: both copies would delete the same root.
struct Tree {
    cJSON* root;
    explicit Tree(const char* text) : root(cJSON_Parse(text)) {}
    ~Tree() { cJSON_Delete(root); }
};

TEST(FeJson, NumbersAcceptNumbersAndBooleansOnly) {
    Tree t(R"({"n": 3.75, "yes": true, "no": false, "s": "7", "nul": null, "arr": [1], "Key": 5})");
    ASSERT_NE(t.root, nullptr);
    struct Case {
        const char* key;
        double expected;
    } cases[] = {
        {"n", 3.75}, {"yes", 1}, {"no", 0}, {"s", -2}, {"nul", -2}, {"arr", -2},
        {"missing", -2}, {"key", -2} /* keys are case-sensitive */,
    };
    // The default -2 differs from every stored value, so a string "7" that was converted, or a
    // null read as 0, would show up.
    for (const Case& c : cases) EXPECT_EQ(fe_json_number(t.root, c.key, -2), c.expected) << c.key;
    EXPECT_EQ(fe_json_number(nullptr, "n", 9), 9);
}

// Fractions are dropped toward zero, so -3.9 gives -3 and not -4. Values beyond the range stop at
// its ends: 1e12 gives INT32_MAX. The limit has to be applied before the conversion, since casting
// an out-of-range double to an integer is undefined in C++.
TEST(FeJson, IntegersTruncateAndSaturate) {
    Tree t(R"({"a": 3.9, "b": -3.9, "big": 1e12, "small": -1e12, "inf": 1e999,
               "edge": 2147483647, "medge": -2147483648, "t": true})");
    ASSERT_NE(t.root, nullptr);
    struct Case {
        const char* key;
        int32_t expected;
    } cases[] = {
        {"a", 3}, {"b", -3}, {"big", INT32_MAX}, {"small", INT32_MIN}, {"inf", INT32_MAX},
        {"edge", INT32_MAX}, {"medge", INT32_MIN}, {"t", 1}, {"missing", 42},
    };
    for (const Case& c : cases) EXPECT_EQ(fe_json_int(t.root, c.key, 42), c.expected) << c.key;
    EXPECT_EQ(fe_json_float(t.root, "big", 0), 1e12f);
    // 1e999 is too large for a double, yet the result must be the largest finite float and not
    // infinity.
    EXPECT_EQ(fe_json_float(t.root, "inf", 0), FLT_MAX);
    Tree huge(R"({"x": -1e300})");
    EXPECT_EQ(fe_json_float(huge.root, "x", 0), -FLT_MAX);
}

// Red sits in the lowest byte and alpha in the highest, so the text reads in reverse: "#a0b0c0d0"
// becomes 0xD0C0B0A0. Six digits imply alpha 0xFF. Short forms, a missing hash, bad digits and
// plain numbers give the default.
TEST(FeJson, ColoursNeedHashAndSixDigits) {
    const Color def = 0x11223344;
    struct Case {
        const char* value;
        Color expected;
    } cases[] = {
        {"\"#a0b0c0\"", 0xFFC0B0A0},   // r a0, g b0, b c0, alpha 255
        {"\"#a0b0c0d0\"", 0xD0C0B0A0},
        {"\"#A0B0C0\"", 0xFFC0B0A0},
        {"\"#fff\"", def},
        {"\"a0b0c0\"", def},
        {"\"#a0b0c\"", def},
        {"\"#zzzzzz\"", def},
        {"16777215", def},
    };
    for (const Case& c : cases) {
        std::string text = std::string("{\"c\": ") + c.value + "}";
        Tree t(text.c_str());
        ASSERT_NE(t.root, nullptr) << text;
        EXPECT_EQ(fe_json_color(t.root, "c", def), c.expected) << c.value;
    }
    EXPECT_EQ(fe_rgba(0xa0, 0xb0, 0xc0, 0xd0), 0xD0C0B0A0u);
}

TEST(FeJson, StringsAreCutToTheirCapacity) {
    Tree t(R"({"s": "abcdefgh", "n": 5})");
    char buf[5] = "old";
    // Capacity 5 holds four characters and the terminator. A cut string still counts as found and
    // returns 1.
    EXPECT_EQ(fe_json_string(t.root, "s", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(fe_json_string(t.root, "n", buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "abcd") << "a non-string leaves the text alone";
}

TEST(FeJson, ReadGivesNoneForMissingOrBrokenFiles) {
    std::string dir = vxm_test_tmpdir("json-read");
    fe_test_write(dir + "/good.json", R"({"a": [1, 2]})");
    fe_test_write(dir + "/cut.json", R"({"a": [1, )");
    fe_test_write(dir + "/empty.json", "");
    // The caller owns the returned tree and must delete it.
    cJSON* good = fe_json_read_file((dir + "/good.json").c_str());
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(good, "a")), 2);
    cJSON_Delete(good);
    EXPECT_EQ(fe_json_read_file((dir + "/cut.json").c_str()), nullptr);
    EXPECT_EQ(fe_json_read_file((dir + "/empty.json").c_str()), nullptr);
    EXPECT_EQ(fe_json_read_file((dir + "/none.json").c_str()), nullptr);
    EXPECT_EQ(fe_json_read_file(dir.c_str()), nullptr) << "a folder is not a JSON file";
}

cJSON* sample_tree(int value) {
    cJSON* t = cJSON_CreateObject();
    cJSON_AddNumberToObject(t, "value", value);
    return t;
}

TEST(FeJson, WriteReplacesTheFileAndLeavesNoTemporary) {
    std::string dir = vxm_test_tmpdir("json-write");
    std::string path = dir + "/s.json";
    fe_test_write(path, "old contents");
    cJSON* t = sample_tree(7);
    // Writing does not take over the tree; the caller still deletes it afterwards.
    EXPECT_EQ(fe_json_write_file(path.c_str(), t), 1);
    cJSON_Delete(t);
    EXPECT_FALSE(fe_test_exists(path + ".tmp"));
    cJSON* back = fe_json_read_file(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(fe_json_number(back, "value", 0), 7);
    cJSON_Delete(back);
    EXPECT_EQ(fe_json_write_file(path.c_str(), nullptr), 0);
}

TEST(FeJson, FailedWriteLeavesTheOldFileIntact) {
    std::string dir = vxm_test_tmpdir("json-fail");
    const std::string old = "{\"value\": 1}\n";
    cJSON* t = sample_tree(2);

    // The temporary cannot be created.
    std::string blocked = dir + "/blocked.json";
    fe_test_write(blocked, old);
    // A folder with the temporary's name keeps a file of that name from being opened.
    ASSERT_EQ(fe_make_dirs((blocked + ".tmp").c_str()), 0);
    EXPECT_EQ(fe_json_write_file(blocked.c_str(), t), 0);
    EXPECT_EQ(fe_test_read(blocked), old);

    // The target folder is a regular file.
    std::string not_dir = dir + "/plain";
    fe_test_write(not_dir, old);
    EXPECT_EQ(fe_json_write_file((not_dir + "/x.json").c_str(), t), 0);
    EXPECT_EQ(fe_test_read(not_dir), old);

#ifndef _WIN32
    // The text cannot be written out (the disk is full, as a file-size limit makes it
    // for this process): the incomplete temporary must not replace the old file.
    {
        std::string full = dir + "/full.json";
        fe_test_write(full, old);
        // By default, a write past the limit ends the process with this signal. Ignored, it makes
        // the write fail with an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit low = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again.
        low.rlim_cur = 8;   // fewer bytes than the text
        setrlimit(RLIMIT_FSIZE, &low);
        const int written = fe_json_write_file(full.c_str(), t);
        // Restored before the checks, because the limit covers the whole process and would also
        // hit test output that goes to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(written, 0);
        EXPECT_EQ(fe_test_read(full), old);
        EXPECT_FALSE(fe_test_exists(full + ".tmp"));
    }
#endif

    // The target is a folder that holds something: the rename fails.
    std::string folder = dir + "/folder.json";
    // Here the temporary can be written in full and only the last step fails, so the writer has to
    // remove it itself.
    ASSERT_EQ(fe_make_dirs((folder + "/inside").c_str()), 0);
    EXPECT_EQ(fe_json_write_file(folder.c_str(), t), 0);
    EXPECT_TRUE(fe_test_exists(folder + "/inside"));
    EXPECT_FALSE(fe_test_exists(folder + ".tmp"));

    // A path so long that "<path>.tmp" would be cut to 599 characters: the cut name
    // is another file, which must not be overwritten.
    std::string deep = dir + "/" + std::string(200, 'a') + "/" + std::string(200, 'b');
    ASSERT_EQ(fe_make_dirs(deep.c_str()), 0);
    // Two folders of 200 characters lengthen the path while each name stays under the usual limit
    // of 255. The subtraction is unsigned, so deep must be shorter than 595 characters to leave
    // room for a file name.
    std::string longpath = deep + "/" + std::string(596 - deep.size() - 1, 'c');
    ASSERT_EQ(longpath.size(), 596u);
    // 596 characters plus ".tmp" make 600; cut to 599, the name ends in ".tm", which is exactly
    // this file.
    std::string other = longpath + ".tm";
    fe_test_write(other, "precious");
    EXPECT_EQ(fe_json_write_file(longpath.c_str(), t), 0);
    EXPECT_EQ(fe_test_read(other), "precious");
    cJSON_Delete(t);
}

}  // namespace
