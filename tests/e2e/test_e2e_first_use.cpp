// What a new user meets first, on the real program: damaged settings files kept aside,
// command lines with numbers that cannot be meant, adapter failures that say why and
// end scripted runs with 1, and a machine without an audio device.
#include <gtest/gtest.h>
#include <cjson/cJSON.h>
#include <stb_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"

namespace {

struct FakeGame {
    E2eFolders f;
    explicit FakeGame(const std::string& name) : f(name) { f.add_profile("fake", "libfake.so"); }
};

void write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Pixels of the toast's band in a 1280 x 800 shot (panel top at 800 - 142, 46 high) in
// the text colour of the default theme, Arcade Gold's F5F0E1: the ink of its text.
int toast_ink(const std::string& png) {
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
    if (!px) return -1;
    int ink = 0;
    if (w == 1280 && h == 800)
        for (int y = 658; y < 704; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = px + 3 * (y * w + x);
                ink += std::abs(p[0] - 0xF5) <= 6 && std::abs(p[1] - 0xF0) <= 6 && std::abs(p[2] - 0xE1) <= 6;
            }
    stbi_image_free(px);
    return ink;
}

TEST(E2eFirstUse, SettingsFileThatDoesNotParseIsKeptAsBadAndTold) {
    struct Case {
        const char* name;
        const char* file;  // under the config folder
        std::string text;
    };
    const std::vector<Case> cases = {
        {"stray comma", "games/fake.json",
         "{\"theme\": \"arcade_red\",,\n \"autosave_min\": 2}\n"},
        {"cut frontend.json", "frontend.json", "{\"browse_dir\": \"/home/me/ro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGame g("damaged-settings");
        mkdir(g.f.config().c_str(), 0777);
        mkdir((g.f.config() + "/games").c_str(), 0777);
        const std::string path = g.f.config() + "/" + c.file;
        write(path, c.text);
        write(path + ".bad", "an older damaged copy");
        E2eOptions o;
        o.env = {{"FE_TRACE", "1"}};
        E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", "--shot-at", "1",
                                    "toast.png", g.f.rom}, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_GT(toast_ink(g.f.work + "/toast.png"), 100) << "the toast's text is drawn";
        EXPECT_EQ(e2e_read(path + ".bad"), c.text);
        cJSON* now = cJSON_Parse(e2e_read(path).c_str());
        EXPECT_NE(now, nullptr) << "the file saved at exit is whole";
        cJSON_Delete(now);
        EXPECT_EQ(e2e_count(r.err, "settings: " + path + " does not parse (error at byte "), 1u) << r.err;
        EXPECT_EQ(e2e_count(r.err, "[fe] toast: Settings file could not be read; defaults in use"), 1u)
            << r.err;
    }
}

TEST(E2eFirstUse, NumbersThatCannotBeMeantAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"}, {"--frames", "-1"},          {"--selftest-state", "60", "0"},
        {"--selftest-state", "-5", "30"},                  {"--size", "800"},
        {"--size", "-5x-5"}, {"--shot-at", "abc", "x.png"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        FakeGame g("usage");
        std::vector<std::string> a = {"--test", "--start"};
        a.insert(a.end(), args.begin(), args.end());
        a.push_back(g.f.rom);
        E2eResult r = e2e_run(g.f, a);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;  // a start-up failure
        std::string shown = "usage:";
        for (const std::string& w : args) shown += " " + w;
        EXPECT_EQ(r.err.rfind(shown + ": ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(e2e_fake_runs(g.f).empty());
        EXPECT_FALSE(e2e_exists(g.f.config() + "/frontend.json"));
    }
    // A ROM path after "--fake-audio" stays the ROM path.
    FakeGame g("fake-audio-rom");
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "10", "--fake-audio", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u) << r.err;
    EXPECT_EQ(runs[0].frames, 10);
}

TEST(E2eFirstUse, AdapterErrorEndsEveryScriptedRunWithOneAndToastsItsMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--test", "--start"},
        {"--test", "--start", "--turbo"},
        {"--start", "--frames", "100"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        FakeGame g("adapter-error-toast");
        E2eOptions o;
        o.env = {{"FAKE_ADAPTER_FAIL", "untraced@20"}, {"FE_TRACE", "1"}};
        std::vector<std::string> a = args;
        a.push_back(g.f.rom);
        E2eResult r = e2e_run(g.f, a, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find("[fe] toast: untraced code at 012345 (indirect target missing from the trace)"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("The game runtime reported an error"), std::string::npos);
    }
}

// Each attempt to open a device that is not there makes the system's audio library talk
// as well: with nothing changed (no device added, no new audio settings, no new run of
// the game) nothing tries again, however long the game runs.
TEST(E2eFirstUse, WithoutAnAudioDeviceItSaysSoOnceAndPlaysOn) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> env;
        bool game;                 // the built-in game on the synthetic image, else the fake
        std::vector<std::string> args;
        size_t runs;               // of the game
        int frames;                // of the fake adapter's one run (0: not looked at)
        const char* library_line;  // the audio library's own line at each attempt, or nullptr
    };
    const std::string pcm = "no_such_pcm_of_the_tests";
    const std::vector<std::pair<std::string, std::string>> alsa = {{"SDL_AUDIODRIVER", "alsa"},
                                                                   {"AUDIODEV", pcm}};
    const char* unknown = "Unknown PCM no_such_pcm_of_the_tests";
    const std::vector<Case> cases = {
        // SDL's disk driver starts, but cannot open its file: a device that never opens.
        // 250 paced frames take over four seconds.
        {"disk driver, paced",
         {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/no/such/folder/out.raw"}}, false,
         {"--start", "--frames", "250"}, 1, 250, nullptr},
        // ALSA with a device name it does not know.
        {"alsa, paced", alsa, false, {"--start", "--frames", "250"}, 1, 250, unknown},
        // Two minutes of the game's frames (57.55 a second).
        {"alsa, two minutes in turbo", alsa, true, {"--start", "--turbo", "--frames", "6906"}, 1, 0, unknown},
        // The replay of the state is a second run of the game: one more attempt.
        {"alsa, self-test", alsa, false, {"--selftest-state", "200", "100", "--turbo"}, 2, 0, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGame g("no-audio");
        std::vector<std::string> args = {"--test"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.game) {
            ASSERT_TRUE(copy_game_profile(g.f));
            args.insert(args.end(), {"--game", "vexmoor", "--rom", romset()});
        } else {
            args.push_back(g.f.rom);
        }
        E2eOptions o;
        o.env = c.env;
        o.timeout_s = 100;
        E2eResult r = e2e_run(g.f, args, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(e2e_count(r.err, "audio: no device ("), 1u) << r.err;
        if (c.library_line) {
            EXPECT_EQ(e2e_count(r.err, c.library_line), c.runs) << r.err;
        }
        EXPECT_LT(std::count(r.err.begin(), r.err.end(), '\n'), 20) << r.err;
        if (c.game) continue;
        std::vector<FakeRun> fake = e2e_fake_runs(g.f);
        ASSERT_EQ(fake.size(), c.runs);
        if (c.frames) {
            EXPECT_EQ(fake[0].frames, c.frames);
            EXPECT_EQ(fake[0].pushes, c.frames);
        }
    }
}

// A device that fails, then comes (its folder made) and is announced: the game opens
// it at the announcement and plays into it. Without the announcement nothing tries
// again, and the device stays unused though it could now open.
TEST(E2eFirstUse, ADeviceAnnouncedAfterAFailureIsOpened) {
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "not announced");
        FakeGame g("device-later");
        const std::string file = g.f.root + "/later/out.raw";
        E2eOptions o;
        o.env = {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file}};
        o.env.push_back({"FAKE_ADAPTER_KEYS", announced ? "1:30:-2" : "1:30:-3"});
        // 120 paced frames: about two seconds of sound after the announcement.
        E2eResult r = e2e_run(g.f, {"--test", "--start", "--frames", "150", g.f.rom}, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(e2e_count(r.err, "audio: no device (Couldn't open " + file + ")\n"), 1u) << r.err;
        struct stat st{};
        const bool written = stat(file.c_str(), &st) == 0 && st.st_size > 0;
        EXPECT_EQ(written, announced) << st.st_size;
    }
}

TEST(E2eFirstUse, WithoutADisplayItSaysNothingWillBeVisible) {
    FakeGame g("no-display");
    E2eOptions o;
    // No display to reach and no driver asked for: SDL picks one that shows nothing.
    o.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(e2e_count(r.err, "no display found (DISPLAY and WAYLAND_DISPLAY reach none): running on SDL's \""),
              1u)
        << r.err;
    EXPECT_NE(r.err.find("video driver, so no window will be visible\n"), std::string::npos);
    // With a driver named, nothing is said.
    o.env = {{"SDL_VIDEODRIVER", "dummy"}};
    r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", g.f.rom}, o);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("no display found"), std::string::npos) << r.err;
}

}  // namespace
