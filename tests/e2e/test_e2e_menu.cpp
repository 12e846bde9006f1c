// The real menus of the program driven by FE_UI_SCRIPT: leaving the start menu, a
// setting changed on the audio page, render shots of the menu screen, and a state
// saved from the pause menu opened at a frame.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

// The fake game with the texts the showcase shows.
struct MenuGame {
    E2eFolders f;
    explicit MenuGame(const std::string& name) : f(name) {
        std::ofstream(f.assets + "/profiles/fake.json")
            << "{\"game_id\": \"fake\", \"title\": \"Fake Quest\", \"subtitle\": \"A test game\","
               " \"platform\": \"Arcade\", \"year\": \"1999\", \"adapter\": \"libfake.so\","
               " \"features\": {\"save_states\": true},"
               " \"controls\": [{\"id\": \"up\", \"label\": \"Up\"}, {\"id\": \"btn1\", \"label\": \"Shot\"}],"
               " \"rom\": {\"files\": [{\"name\": \"fake.bin\", \"size\": 16}]}}\n";
    }
    E2eResult run(const std::vector<std::string>& args, const std::string& script) const {
        E2eOptions o;
        o.env = {{"FE_TRACE", "1"}};
        if (!script.empty()) o.env.push_back({"FE_UI_SCRIPT", script});
        return e2e_run(f, args, o);
    }
};

int audio_mute(const std::string& settings_json) {
    cJSON* root = cJSON_Parse(settings_json.c_str());
    const cJSON* mute = cJSON_GetObjectItem(cJSON_GetObjectItem(root, "audio"), "mute");
    const int v = cJSON_IsNumber(mute) ? static_cast<int>(mute->valuedouble) : -1;
    cJSON_Delete(root);
    return v;
}

struct Png {
    int w = 0, h = 0;
    std::vector<unsigned char> px;  // RGBA
    explicit Png(const std::string& path) {
        int n = 0;
        unsigned char* p = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (p) px.assign(p, p + static_cast<size_t>(w) * h * 4);
        stbi_image_free(p);
    }
    const unsigned char* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    // Pixels of the rectangle whose colour differs from the rectangle's first pixel.
    int lit(int x0, int y0, int rw, int rh) const {
        const unsigned char* ref = at(x0, y0);
        int n = 0;
        for (int y = y0; y < y0 + rh; ++y)
            for (int x = x0; x < x0 + rw; ++x) {
                const unsigned char* p = at(x, y);
                n += std::abs(p[0] - ref[0]) + std::abs(p[1] - ref[1]) + std::abs(p[2] - ref[2]) > 60;
            }
        return n;
    }
};

TEST(E2eMenu, QuitLeavesTheStartMenuWithOrWithoutARomSet) {
    for (bool with_rom : {true, false}) {
        SCOPED_TRACE(with_rom ? "ROM set" : "no ROM set");
        MenuGame g("menu-quit");
        const E2eResult r = g.run({"--test", with_rom ? g.f.rom : g.f.root + "/missing"}, "quit");
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(e2e_exists(g.f.config() + "/frontend.json"));
        EXPECT_TRUE(e2e_fake_runs(g.f).empty());
    }
}

TEST(E2eMenu, StartWithoutARomSetSaysSoInTheStartMenu) {
    MenuGame g("menu-start-norom");
    const E2eResult r = g.run({"--start", g.f.root + "/missing"}, "quit");
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[fe] toast: No valid ROM selected"), std::string::npos) << r.err;
    EXPECT_TRUE(e2e_fake_runs(g.f).empty());
}

// Main page with a ROM set and save states: Start, Continue, Load, Game / ROM, Game
// Settings, Display, Audio (row 6). The audio page: Master volume, Mute.
TEST(E2eMenu, AudioPageTogglesMuteInTheGamesSettingsAndShotsAreTheOutputSize) {
    MenuGame g("menu-audio");
    const std::string settings = g.f.config() + "/games/fake.json";
    for (int expected : {1, 0}) {
        SCOPED_TRACE(expected);
        const E2eResult r = g.run({"--test", "--size", "800x500", g.f.rom},
                                  "pgdn,down,ok,down,ok,shot:audio.png,quit");
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(audio_mute(e2e_read(settings)), expected) << e2e_read(settings);
        const Png shot(g.f.work + "/audio.png");
        EXPECT_EQ(shot.w, 800);
        EXPECT_EQ(shot.h, 500);
        EXPECT_FALSE(shot.px.empty());
    }
}

TEST(E2eMenu, StartMenuShotShowsBothFonts) {
    MenuGame g("menu-shot");
    // Ten waits let the first page's slide-in finish before the shot.
    const E2eResult r = g.run({"--test", "--size", "1280x720", g.f.rom},
                              "wait,wait,wait,wait,wait,wait,wait,wait,wait,wait,shot:menu.png,quit");
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const Png shot(g.f.work + "/menu.png");
    ASSERT_EQ(shot.w, 1280);
    ASSERT_EQ(shot.h, 720);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < shot.px.size(); i += 4)
        colours.insert(shot.px[i] | shot.px[i + 1] << 8 | shot.px[i + 2] << 16);
    EXPECT_GT(colours.size(), 100u);
    // The showcase title (pixel font, size 30, centred at 950 on y 334) and the first
    // row's label "Start Game" (UI font, size 34 from x 104 on the row at y 162).
    EXPECT_GT(shot.lit(800, 330, 300, 40), 200);
    EXPECT_GT(shot.lit(100, 166, 200, 40), 200);
    // The badge "MENU" at the header's right (pixel font, size 10, ending at 1210).
    EXPECT_GT(shot.lit(1150, 58, 70, 16), 20);
}

TEST(E2eMenu, PauseMenuAtAFrameSavesSlotTwo) {
    MenuGame g("menu-save");
    // Pause page: Resume, Restart, Save State; the save page starts at slot 1.
    const E2eResult r = g.run({"--test", "--start", "--turbo", "--frames", "320", "--open-menu-at",
                               "300", g.f.rom},
                              "down,down,ok,down,ok");
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[fe] opening pause menu (frame 300)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("[fe] toast: State saved"), std::string::npos) << r.err;
    const std::string state = e2e_read(g.f.data() + "/states/fake/slot2.state");
    ASSERT_GE(state.size(), 4u);
    EXPECT_EQ(state.substr(0, 4), "FRS1");
    const std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].frames, 320);
}

}  // namespace
