// The atomic writer among links: a link where its temporary file goes is never written
// through, a linked file stays linked and gets the new contents, and a link that leads
// nowhere is refused with a line and left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fe_atomic_file.h"
#include "fe_test_files.h"
#include "support/test_tmpdir.h"

namespace {

namespace fs = std::filesystem;

int write_whole(const std::string& path, const std::string& text) {
    AtomicFile af;
    if (!fe_atomic_open(&af, path.c_str())) return 0;
    fe_atomic_write(&af, text.data(), text.size());
    return fe_atomic_commit(&af);
}

bool is_there(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

// Links need a privilege on Windows that a test run may not have.
bool make_link(const std::string& target, const std::string& link) {
    std::error_code ec;
    fs::create_symlink(target, link, ec);
    return !ec;
}

TEST(FeAtomicFile, ALinkWhereTheTemporaryFileGoesIsNotFollowed) {
    const std::string dir = vxm_test_tmpdir("atomic-tmp-link");
    const std::string victim = vxm_test_tmpdir("atomic-victim") + "/notes.txt";
    fe_test_write(victim, "the user's own text");
    const std::string path = dir + "/slot1.state";
    fe_test_write(path, "old");
    if (!make_link(victim, path + ".tmp")) GTEST_SKIP() << "no symbolic links here";
    ASSERT_EQ(write_whole(path, "new contents"), 1);
    EXPECT_EQ(fe_test_read(victim), "the user's own text");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(fe_test_read(path), "new contents");
    EXPECT_FALSE(is_there(path + ".tmp"));

    // The same with a link that leads nowhere yet: nothing is created at its end.
    const std::string nowhere = dir + "/created-through-the-link";
    ASSERT_TRUE(make_link(nowhere, path + ".tmp"));
    ASSERT_EQ(write_whole(path, "newer"), 1);
    EXPECT_FALSE(is_there(nowhere));
    EXPECT_EQ(fe_test_read(path), "newer");
}

TEST(FeAtomicFile, ALinkedFileStaysLinkedAndItsTargetIsReplacedInItsOwnFolder) {
    const std::string dir = vxm_test_tmpdir("atomic-linked");
    const std::string dotfiles = vxm_test_tmpdir("atomic-dotfiles");
    fs::create_directory(dotfiles + "/sub");
    struct Case {
        const char* what;
        std::string link_text;   // what the link says
        std::string target;      // the file it leads to
    };
    const Case cases[] = {
        {"absolute link", dotfiles + "/frontend.json", dotfiles + "/frontend.json"},
        {"relative link", "../" + fs::path(dotfiles).filename().string() + "/sub/relative.json",
         dotfiles + "/sub/relative.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/frontend.json";
        fs::remove(path);
        fe_test_write(c.target, "{\"old\": 1}");
        if (!make_link(c.link_text, path)) GTEST_SKIP() << "no symbolic links here";
        ASSERT_EQ(write_whole(path, "{\"new\": 2}"), 1);
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path).string(), c.link_text);
        EXPECT_EQ(fe_test_read(c.target), "{\"new\": 2}");
        EXPECT_FALSE(is_there(c.target + ".tmp"));
        EXPECT_FALSE(is_there(path + ".tmp"));
    }

    // A link to a link: the file at the end of the chain is the one written.
    const std::string chain = dir + "/chain.json", middle = dir + "/middle.json";
    const std::string end = dotfiles + "/end.json";
    fe_test_write(end, "old");
    ASSERT_TRUE(make_link(end, middle));
    ASSERT_TRUE(make_link(middle, chain));
    ASSERT_EQ(write_whole(chain, "new"), 1);
    EXPECT_TRUE(fs::is_symlink(chain));
    EXPECT_TRUE(fs::is_symlink(middle));
    EXPECT_EQ(fe_test_read(end), "new");
}

TEST(FeAtomicFile, ALinkThatCannotBeFollowedIsRefusedWithALine) {
    const std::string dir = vxm_test_tmpdir("atomic-dangling");
    const std::string dangling = dir + "/slot2.state", loop_a = dir + "/a.json", loop_b = dir + "/b.json";
    if (!make_link(dir + "/gone/slot2.state", dangling)) GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(make_link(loop_b, loop_a));
    ASSERT_TRUE(make_link(loop_a, loop_b));
    for (const std::string& path : {dangling, loop_a}) {
        SCOPED_TRACE(path);
        const std::string link_text = fs::read_symlink(path).string();
        testing::internal::CaptureStderr();
        const int written = write_whole(path, "new");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, 0);
        EXPECT_NE(err.find(path + " is a link that cannot be followed"), std::string::npos) << err;
        EXPECT_NE(err.find("not replaced"), std::string::npos) << err;
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path).string(), link_text);
        EXPECT_FALSE(is_there(path + ".tmp"));
    }
    EXPECT_FALSE(is_there(dir + "/gone"));
}

}  // namespace
