// Files that are not what their names promise, on the real program: FIFOs where a save
// slot, a settings file, the ROM archive (given or found by the search) or the wallpaper
// should be, and a disk that fills up under a "--shot-at". Each run has a time limit: a
// program that waits for a FIFO's writer would never end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

struct FakeGame {
    E2eFolders f;
    explicit FakeGame(const std::string& name) : f(name) { f.add_profile("fake", "libfake.so"); }
};

void make_folders(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}

void fifo(const std::string& path) {
    make_folders(path.substr(0, path.rfind('/')));
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

TEST(E2eHostileFiles, FifosAreTreatedAsUnreadableFilesAndNeverWaitedOn) {
    struct Case {
        const char* name;
        std::string place;               // under the test's root
        std::vector<std::string> args;   // "{rom}" is the ROM set, "{fifo}" the FIFO
        int exit_code;
        std::string line;                // in standard error ("" none)
    };
    const std::vector<std::string> play = {"--test", "--start", "--turbo", "--frames", "5", "{rom}"};
    const std::vector<Case> cases = {
        // The start menu reads every slot's summary.
        {"save slot", "home/data/states/fake/slot3.state", {"--test", "{rom}"}, 0, ""},
        {"frontend.json", "home/config/frontend.json", play, 0, ""},
        {"game settings", "home/config/games/fake.json", play, 0, ""},
        {"ROM archive given", "work/set.zip", {"--test", "--start", "{fifo}"}, 1,
         "no usable ROM set for fake: cannot open"},
        // Without a ROM path the search looks in the home's Downloads for "fake".
        {"ROM archive found by the search", "work/Downloads/fake", {"--test"}, 1,
         "no usable ROM set for fake: no rom selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGame g("fifo");
        const std::string path = g.f.root + "/" + c.place;
        fifo(path);
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(a == "{rom}" ? g.f.rom : a == "{fifo}" ? path : a);
        E2eOptions o;
        o.timeout_s = 30;
        E2eResult r = e2e_run(g.f, args, o);
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        if (!c.line.empty()) {
            EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
        }
    }
}

TEST(E2eHostileFiles, FifoAsWallpaperIsAnImageThatCannotBeLoaded) {
    FakeGame g("fifo-wallpaper");
    const std::string wall = g.f.root + "/wall.png";
    fifo(wall);
    make_folders(g.f.config() + "/games");
    std::ofstream(g.f.config() + "/games/fake.json")
        << "{\"display\": {\"wall\": 1, \"wall_path\": \"" << wall << "\"}}";
    E2eOptions o;
    o.timeout_s = 30;
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "3", "--shot-at", "1",
                                "one.png", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("wallpaper: cannot load " + wall + "\n"), std::string::npos) << r.err;
    EXPECT_TRUE(e2e_exists(g.f.work + "/one.png"));
}

TEST(E2eHostileFiles, ShotOnAFullDiskFailsTheScriptedRun) {
    FakeGame g("full-disk");
    E2eOptions o;
    o.file_size_limit = 4096;  // far below a 1280 x 800 PNG, above every log line
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "3", "--shot-at", "1",
                                "one.png", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("shot: cannot write one.png\n"), std::string::npos) << r.err;
    EXPECT_FALSE(e2e_exists(g.f.work + "/one.png"));
    EXPECT_FALSE(e2e_exists(g.f.work + "/one.png.tmp"));
}

}  // namespace
