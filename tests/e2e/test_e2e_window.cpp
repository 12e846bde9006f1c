// The window the program opens: its size from "--size", the saved size or the default,
// and the fullscreen choice of "--fullscreen" and Steam sessions, kept in the settings.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>

#include <fstream>
#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

// These tests run the program against the fake adapter and judge it by what a run leaves behind.
// Each run gets its own folders and profile, then any saved settings, and only then starts.
// Afterwards the tests check the exit code first, then the size of a screenshot or the text of the
// settings files.
TEST(E2eWindow, SizeFromTheOptionElseTheSavedSizeElseTheDefault) {
    struct Case {
        const char* name;
        const char* saved;  // frontend.json written before the run, or nullptr
        std::vector<std::string> size;
        int w, h;
    };
    // Both numbers differ from the default and from the option's size, so the picture's size shows
    // which source won.
    const char* saved = "{\"window_w\": 900, \"window_h\": 500}";
    const std::vector<Case> cases = {
        {"fresh", nullptr, {}, 1280, 800},
        {"saved", saved, {}, 900, 500},
        {"option", saved, {"--size", "1024x600"}, 1024, 600},
        {"unreadable width", saved, {"--size", "x600"}, 900, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("window-size");
        f.add_profile("fake", "libfake.so");
        if (c.saved) {
            // An ofstream creates a file but not its folder; without this the write would fail
            // silently and the run would start with no saved size.
            mkdir((f.home + "/config").c_str(), 0777);
            std::ofstream(f.home + "/config/frontend.json") << c.saved;
        }
        std::vector<std::string> args = {"--test", "--start", "--turbo", "--frames", "2",
                                         "--shot-at", "1", "one.png"};
        args.insert(args.end(), c.size.begin(), c.size.end());
        args.push_back(f.rom);
        E2eResult r = e2e_run(f, args);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        int w = 0, h = 0, n = 0;
        // stbi_info reads the size from the image header without decoding pixels, and returns 1 on
        // success.
        ASSERT_EQ(stbi_info((f.work + "/one.png").c_str(), &w, &h, &n), 1);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // The size at shut-down is saved for the next start.
        const std::string front = e2e_read(f.config() + "/frontend.json");
        // For "option" the file held 900 before the run, so finding 1024 shows that it was
        // rewritten.
        EXPECT_NE(front.find("\"window_w\":\t" + std::to_string(c.w)), std::string::npos) << front;
    }
}

TEST(E2eWindow, FullscreenByOptionOrSteamIsStoredInTheGameSettings) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> env;
        bool fullscreen;
    };
    const std::vector<Case> cases = {
        {"windowed", {}, {}, false},
        {"option", {"--fullscreen"}, {}, true},
        {"steam", {}, {{"SteamOS", ""}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("window-fullscreen");
        f.add_profile("fake", "libfake.so");
        std::vector<std::string> args = {"--test", "--start", "--turbo", "--frames", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(f.rom);
        E2eOptions o;
        o.env = c.env;
        E2eResult r = e2e_run(f, args, o);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string game = e2e_read(f.config() + "/games/fake.json");
        // The match is textual, including the tab after the colon, and the flag is stored as a
        // number, not true or false.
        EXPECT_NE(game.find(std::string("\"fullscreen\":\t") + (c.fullscreen ? "1" : "0")),
                  std::string::npos)
            << game;
    }
}

// The usable area of the first display as the program will see it: the same video
// driver the harness gives the child.
SDL_Rect usable_area() {
    // This must come before SDL starts video, which is when it picks the driver.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The zeros remain if video cannot start, which the caller's height check catches.
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GetDisplayUsableBounds(0, &r);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return r;
}

TEST(E2eWindow, SavedSizeIsKeptInsideTheDisplay) {
    const SDL_Rect area = usable_area();
    ASSERT_GT(area.h, 0);
    E2eFolders f("window-huge");
    f.add_profile("fake", "libfake.so");
    mkdir((f.home + "/config").c_str(), 0777);
    // 1e12 is far beyond a 32-bit int (about 2.1e9), so the height tests the number's conversion
    // as well as the limit.
    std::ofstream(f.home + "/config/frontend.json") << "{\"window_w\": 1280, \"window_h\": 1e12}";
    E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "2", "--shot-at", "1",
                              "one.png", f.rom});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    int w = 0, h = 0, n = 0;
    ASSERT_EQ(stbi_info((f.work + "/one.png").c_str(), &w, &h, &n), 1);
    EXPECT_LE(w, area.w);
    EXPECT_LE(h, area.h);
    // A height that collapsed to almost nothing would still pass the upper limit, hence this lower
    // one.
    EXPECT_GE(h, 320);
}

}  // namespace
