// Links among the files the program writes, through the real program in a temporary
// home: a link where a temporary file goes is never written through, a linked state or
// settings file stays linked and its target gets the new contents, a link that leads
// nowhere is refused with a line; and a FIFO where the game's save data should be does
// not hold up the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "fe_platform.h"

namespace {

namespace fs = std::filesystem;

struct FakeGame {
    E2eFolders f;
    std::string states, games;
    explicit FakeGame(const std::string& name) : f(name) {
        f.add_profile("fake", "libfake.so");
        states = f.data() + "/states/fake";
        games = f.config() + "/games";
        fs::create_directories(states);
        fs::create_directories(games);
    }
    // Plays 200 frames with a quick save (F5, scancode 62) at frame `save_at`; the
    // settings are written on leaving.
    E2eResult play_with_quick_save(int save_at) const {
        E2eOptions o;
        o.env = {{"FAKE_ADAPTER_KEYS", "1:" + std::to_string(save_at) + ":62"}, {"FE_TRACE", "1"}};
        return e2e_run(f, {"--test", "--start", "--turbo", "--frames", "200", f.rom}, o);
    }
};

bool is_there(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

// Windows grants links only to some accounts; where none can be made the tests say so.
bool links_work(const std::string& folder) {
    std::error_code ec;
    fs::create_symlink(folder + "/nowhere", folder + "/link-probe", ec);
    if (ec) return false;
    fs::remove(folder + "/link-probe");
    return true;
}

void write_text(const std::string& path, const std::string& text) {
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), out);
    ASSERT_EQ(std::fclose(out), 0);
}

TEST(E2eLinks, ALinkNamedAsATemporaryFileIsNeverWrittenThrough) {
    FakeGame g("links-tmp");
    if (!links_work(g.f.root)) GTEST_SKIP() << "no symbolic links can be made here";
    const std::string mine = g.f.root + "/mine";
    fs::create_directories(mine);
    struct Planted {
        std::string file;     // what the program writes
        std::string victim;   // the user's file its ".tmp" link leads to
    };
    const std::vector<Planted> planted = {
        {g.states + "/slot1.state", mine + "/letter.txt"},
        {g.games + "/fake.json", mine + "/notes.txt"},
        {g.f.config() + "/frontend.json", mine + "/diary.txt"},
    };
    for (const Planted& p : planted) {
        write_text(p.victim, "the user's own words");
        fs::create_symlink(p.victim, p.file + ".tmp");
    }
    const E2eResult r = g.play_with_quick_save(150);
    ASSERT_FALSE(r.timed_out) << r.err;
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[fe] toast: Quick save written"), std::string::npos) << r.err;
    for (const Planted& p : planted) {
        SCOPED_TRACE(p.file);
        EXPECT_EQ(e2e_read(p.victim), "the user's own words");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p.file)));
        EXPECT_NE(e2e_read(p.file), "the user's own words");
        EXPECT_FALSE(is_there(p.file + ".tmp"));
    }
}

TEST(E2eLinks, LinkedStateAndSettingsStayLinkedAndTheirTargetsAreReplaced) {
    FakeGame g("links-through");
    if (!links_work(g.f.root)) GTEST_SKIP() << "no symbolic links can be made here";
    // A first play writes the three files as regular files ...
    E2eResult r = g.play_with_quick_save(150);
    ASSERT_FALSE(r.timed_out) << r.err;
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // ... which then move into a dotfiles folder and are linked back, one by a relative
    // link; the settings are cut to "{}" so that a rewrite shows.
    const std::string dots = g.f.root + "/dotfiles";
    fs::create_directories(dots + "/games");
    struct Linked {
        std::string file, target, link_text;
    };
    const std::vector<Linked> linked = {
        {g.states + "/slot1.state", dots + "/slot1.state", dots + "/slot1.state"},
        {g.games + "/fake.json", dots + "/games/fake.json", fs::relative(dots + "/games/fake.json", g.games).string()},
        {g.f.config() + "/frontend.json", dots + "/frontend.json", dots + "/frontend.json"},
    };
    const std::string first_state = e2e_read(linked[0].file);
    ASSERT_FALSE(first_state.empty());
    for (const Linked& l : linked) {
        fs::rename(l.file, l.target);
        fs::create_symlink(l.link_text, l.file);
    }
    ASSERT_EQ(linked[1].link_text.rfind("../", 0), 0u) << linked[1].link_text;
    write_text(linked[1].target, "{}");
    write_text(linked[2].target, "{}");

    // The second play saves at another frame: another state.
    r = g.play_with_quick_save(120);
    ASSERT_FALSE(r.timed_out) << r.err;
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const Linked& l : linked) {
        SCOPED_TRACE(l.file);
        EXPECT_TRUE(fs::is_symlink(l.file));
        EXPECT_EQ(fs::read_symlink(l.file).string(), l.link_text);
        EXPECT_FALSE(is_there(l.file + ".tmp"));
        EXPECT_FALSE(is_there(l.target + ".tmp"));
    }
    const std::string second_state = e2e_read(linked[0].target);
    EXPECT_FALSE(second_state.empty());
    EXPECT_NE(second_state, first_state);
    EXPECT_NE(e2e_read(linked[1].target).find("\"audio\""), std::string::npos);
    EXPECT_NE(e2e_read(linked[2].target), "{}");
}

TEST(E2eLinks, ALinkThatLeadsNowhereIsRefusedWithALineAndKept) {
    FakeGame g("links-dangling");
    if (!links_work(g.f.root)) GTEST_SKIP() << "no symbolic links can be made here";
    const std::string gone = g.f.root + "/unmounted/frontend.json";
    const std::string file = g.f.config() + "/frontend.json";
    fs::create_symlink(gone, file);
    const std::string loop = g.states + "/slot1.state";
    fs::create_symlink(loop + ".b", loop);
    fs::create_symlink(loop, loop + ".b");
    const E2eResult r = g.play_with_quick_save(150);
    ASSERT_FALSE(r.timed_out) << r.err;
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find(file + " is a link that cannot be followed (No such file or directory); not replaced\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(loop + " is a link that cannot be followed (Too many levels of symbolic links); not replaced\n"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file).string(), gone);
    EXPECT_FALSE(is_there(gone));
    EXPECT_FALSE(is_there(g.f.root + "/unmounted"));
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_EQ(fs::read_symlink(loop).string(), loop + ".b");
    EXPECT_FALSE(is_there(file + ".tmp"));
    EXPECT_FALSE(is_there(loop + ".tmp"));
}

// A killed save of a linked file leaves its temporary file beside the target, where the
// start-up sweep looks for it; what a link that only carries a temporary file's name
// leads to is somebody else's and is never touched.
TEST(E2eLinks, TheStartUpSweepFindsTheTemporaryFileOfALinkedFile) {
    FakeGame g("links-sweep");
    if (!links_work(g.f.root)) GTEST_SKIP() << "no symbolic links can be made here";
    const std::string dots = g.f.root + "/dotfiles";
    fs::create_directories(dots);
    // Slot 3 is not saved in this run: only the sweep can remove its temporary file.
    write_text(dots + "/slot3.state", "a state");
    fs::create_symlink(dots + "/slot3.state", g.states + "/slot3.state");
    write_text(dots + "/slot3.state.tmp", "partial");
    const std::string mine = g.f.root + "/mine.txt";
    write_text(mine, "mine");
    fs::create_symlink(mine, g.games + "/fake.json.tmp");
    E2eOptions o;
    o.env.push_back({"FE_UI_SCRIPT", "quit"});
    const E2eResult r = e2e_run(g.f, {"--test", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_FALSE(is_there(dots + "/slot3.state.tmp"));
    EXPECT_TRUE(fs::is_symlink(g.states + "/slot3.state"));
    EXPECT_EQ(e2e_read(dots + "/slot3.state"), "a state");
    EXPECT_EQ(e2e_read(mine), "mine");
}

TEST(E2eLinks, AFifoWhereTheSaveDataShouldBeDoesNotHoldUpTheStart) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFO in its folders";
#endif
    E2eFolders f("fifo-nvram");
    ASSERT_TRUE(copy_game_profile(f));
    const std::string saves = f.data() + "/saves/vexmoor";
    fs::create_directories(saves);
    ASSERT_EQ(fe_plat_make_fifo((saves + "/nvram.bin").c_str()), 0);
    E2eOptions o;
    o.timeout_s = 60;
    const E2eResult r =
        e2e_run(f, {"--test", "--start", "--turbo", "--frames", "120", "--game", "vexmoor", "--rom", romset()}, o);
    ASSERT_FALSE(r.timed_out) << "the start waited on the FIFO\n" << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    FePlatInfo info;
    ASSERT_EQ(fe_plat_lstat((saves + "/nvram.bin").c_str(), &info), 0);
    EXPECT_EQ(info.kind, FE_PLAT_OTHER);   // left as it was
}

}  // namespace
