// The program playing the fake adapter's game: paced and turbo runs, the bot schedule,
// render shots, the pause menu at a frame, the F5 / F7 hot keys and SIGINT.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

// A folder with the fake game "fake" bound through assets/adapters.
struct FakeGame {
    E2eFolders f;
    explicit FakeGame(const std::string& name) : f(name) { f.add_profile("fake", "libfake.so"); }
};

TEST(E2ePlay, PacedRunStopsAtItsFrameAndSavesTheSettings) {
    FakeGame g("paced");
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--fake-audio", "--frames", "300", "--size",
                                "640x400", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(e2e_exists(g.f.config() + "/frontend.json"));
    EXPECT_NE(e2e_read(g.f.config() + "/games/fake.json").find(g.f.rom), std::string::npos);

    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].result, 0);  // stopped by the host, not failed
    EXPECT_EQ(runs[0].frames, 300);
    EXPECT_EQ(runs[0].pushes, 300);
    // Frame 300's frame end stops the run before its poll and pace.
    EXPECT_EQ(runs[0].paces, 299);
    EXPECT_EQ(runs[0].ff_frames, 0);
    const std::vector<std::string> frame = {"ff", "push", "end", "poll", "ff", "pace"};
    std::vector<std::string> two = frame;
    two.insert(two.end(), frame.begin(), frame.end());
    EXPECT_EQ(runs[0].order, two);
    EXPECT_EQ(runs[0].nvram_dir, g.f.data() + "/saves/fake");
    EXPECT_TRUE(e2e_exists(g.f.data() + "/saves/fake"));
    EXPECT_FALSE(runs[0].replayed_start);
}

// 20000 frames take 347 s in real time. The adapter still calls pace every frame; the
// host returns from it at once, so the run ends well inside the time limit.
TEST(E2ePlay, TurboRunsFarFasterThanRealTime) {
    FakeGame g("turbo");
    E2eOptions o;
    o.timeout_s = 60;
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "20000", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].frames, 20000);
    EXPECT_EQ(runs[0].paces, 19999);
}

TEST(E2ePlay, BotScheduleGivesExactlyItsWords) {
    FakeGame g("bot");
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "300", "--bot",
                                "start@100,shot@200-260,left@5-5", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // start@100 holds start (0x1000) for frames 100-105, shot (0x10) 200-260, left (0x4)
    // frame 5 only; player 2 never gets anything.
    std::vector<std::array<uint32_t, 3>> expected;
    for (uint32_t k = 1; k < 300; ++k) {
        uint32_t w = 0;
        if (k >= 100 && k <= 105) w |= 0x1000;
        if (k >= 200 && k <= 260) w |= 0x10;
        if (k == 5) w |= 0x4;
        if (w) expected.push_back({k, w, 0});
    }
    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].inputs, expected);
}

// Rows of column x from the top (or bottom) that are black before the first that is not.
int black_run(const unsigned char* rgba, int w, int h, int x, bool from_top) {
    for (int i = 0; i < h; ++i) {
        const int y = from_top ? i : h - 1 - i;
        const unsigned char* p = rgba + (static_cast<size_t>(y) * w + x) * 4;
        if (p[0] || p[1] || p[2]) return i;
    }
    return h;
}

TEST(E2ePlay, ShotsAreTheWholeOutputWithBlackBars) {
    FakeGame g("shots");
    // 700 x 400 has the 1280 x 720 logical size, letterboxed by about three rows above
    // and below.
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "210", "--size",
                                "700x400", "--shot-at", "100", "a.png", "--shot-at", "200",
                                "b.png", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const char* name : {"a.png", "b.png"}) {
        SCOPED_TRACE(name);
        int w = 0, h = 0, n = 0;
        unsigned char* px = stbi_load((g.f.work + "/" + name).c_str(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(w, 700);
        EXPECT_EQ(h, 400);
        // The middle column crosses the game picture, which fills the logical height:
        // the bars above and below it are black and equally high, so the read covered
        // the whole output and not only the letterboxed area.
        const int top = black_run(px, w, h, w / 2, true);
        const int bottom = black_run(px, w, h, w / 2, false);
        EXPECT_GE(top, 2);
        EXPECT_LE(top, 4);
        EXPECT_NEAR(top, bottom, 1);
        const unsigned char* mid = px + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
        EXPECT_GT(mid[2], 150);  // the fake picture is blue
        stbi_image_free(px);
    }
    EXPECT_FALSE(e2e_exists(g.f.work + "/c.png"));
}

TEST(E2ePlay, PauseMenuAtAFrameFollowsItsScriptOrEndsTheRun) {
    struct Case {
        const char* script;  // nullptr: no FE_UI_SCRIPT
        int frames;
    };
    // In test mode a pause menu without a script (or with its script used up) leaves the
    // game at once; "back" on its first page resumes it.
    for (const Case& c : {Case{nullptr, 100}, Case{"quit", 100}, Case{"back", 300}}) {
        SCOPED_TRACE(c.script ? c.script : "(none)");
        FakeGame g("menu-at");
        E2eOptions o;
        o.env.push_back({"FE_TRACE", "1"});
        if (c.script) o.env.push_back({"FE_UI_SCRIPT", c.script});
        E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "300",
                                    "--open-menu-at", "100", g.f.rom},
                              o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("[fe] opening pause menu (frame 100)"), std::string::npos);
        std::vector<FakeRun> runs = e2e_fake_runs(g.f);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].frames, c.frames);
    }
}

TEST(E2ePlay, F5SavesSlotOneAndF7ReplaysIt) {
    FakeGame g("hotkeys");
    E2eOptions o;
    // F5 (scancode 62) at frame 150 and F7 (64) at frame 300 of the first run.
    o.env = {{"FAKE_ADAPTER_KEYS", "1:150:62,1:300:64"}, {"FE_TRACE", "1"}};
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "400", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(e2e_exists(g.f.data() + "/states/fake/slot1.state"));
    const size_t toast = r.err.find("[fe] toast: Quick save written");
    // At frame 150's frame end 149 frames of input are logged.
    const size_t load = e2e_find(r.err, "loading fake: fast-forwarding 149 frames", toast);
    EXPECT_NE(toast, std::string::npos);
    EXPECT_NE(load, std::string::npos);
    EXPECT_NE(e2e_find(r.err, "state restored and verified", load), std::string::npos);

    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].frames, 300);
    EXPECT_TRUE(runs[1].replayed_start);
    EXPECT_EQ(runs[1].frames, 400);
    // Leaving with more than 300 logged frames writes the autosave slot.
    EXPECT_TRUE(e2e_exists(g.f.data() + "/states/fake/slot0.state"));
}

TEST(E2ePlay, UnreadableSlotStartsFreshInTheSamePlay) {
    FakeGame g("no-slot");
    E2eOptions o;
    // F7 at frame 50, with no slot 1 written.
    o.env = {{"FAKE_ADAPTER_KEYS", "1:50:64"}, {"FE_TRACE", "1"}};
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "80", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[fe] toast: Could not read that state"), std::string::npos);
    EXPECT_EQ(r.err.find("loading fake"), std::string::npos);
    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].frames, 50);
    EXPECT_FALSE(runs[1].replayed_start);
    EXPECT_EQ(runs[1].ff_frames, 0);
    EXPECT_EQ(runs[1].frames, 80);
}

TEST(E2ePlay, SigintDuringALongRunEndsItNormally) {
    FakeGame g("sigint");
    E2eOptions o;
    o.interrupt_after = "[adapter] run 1 frame 100";
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--fake-audio", "--size", "640x400", g.f.rom},
                          o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(e2e_exists(g.f.config() + "/frontend.json"));
    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].result, 0);
    EXPECT_GE(runs[0].frames, 100);
}

}  // namespace
