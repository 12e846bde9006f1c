#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "fe_dirs.h"
#include "fe_host_rig.h"
#include "fe_state_bytes.h"
#include "fe_state_file.h"
#include "fe_stats.h"

namespace {

TEST(FeFrameEnd, FramesLimitStopsTheRunAndAutosavesOnlyALongLog) {
    struct Case {
        uint32_t limit;
        bool autosave;  // more than 300 logged frames at the stopping frame end
    };
    for (const Case& c : {Case{302, true}, Case{301, false}}) {
        HostRig h("frame-end-limit");
        h.ctx->turbo = 1;
        h.ctx->feat_save_states = 1;
        h.ctx->frames_limit = c.limit;
        EXPECT_EQ(h.run(1000), static_cast<int>(c.limit));
        EXPECT_EQ(h.ctx->pending_action, FE_ACTION_QUIT);
        EXPECT_EQ(fe_test_exists(h.state(FE_STATE_SLOT_AUTOSAVE)), c.autosave) << c.limit;
    }
}

TEST(FeFrameEnd, PendingActionStaysUntilTheRunStops) {
    HostRig h("frame-end-sticky");
    h.ctx->turbo = 1;
    h.ctx->pending_action = FE_ACTION_LOAD_SLOT;
    EXPECT_EQ(h.end(), 1);
    EXPECT_EQ(h.end(), 1);
    EXPECT_EQ(h.ctx->frame_count, 2u);
    EXPECT_FALSE(fe_test_exists(h.state(FE_STATE_SLOT_AUTOSAVE)));
}

TEST(FeFrameEnd, KeepsTheFrameAndDrawsTheGame) {
    HostRig h("frame-end-draw");
    h.rig.clear(0xFF00FF00);
    EXPECT_EQ(h.end(), 0);
    EXPECT_EQ(h.ctx->frame_count, 1u);
    EXPECT_EQ(h.ctx->frame.pixels, h.ctx->frame_buf);
    // The middle of the output is the blue game picture.
    const uint32_t mid = h.rig.pixel(320, 200);
    EXPECT_GT(fe_test_blue(mid), 200);
    EXPECT_LT(fe_test_green(mid), 60);
}

TEST(FeFrameEnd, TurboDrawsOnlyTheFramesOfShots) {
    HostRig h("frame-end-turbo");
    h.ctx->turbo = 1;
    const std::string png = h.folders.root + "/at3.png";
    h.ctx->shots[0].frame = 3;
    std::snprintf(h.ctx->shots[0].name, sizeof h.ctx->shots[0].name, "%s", png.c_str());
    h.ctx->shot_count = 1;
    h.rig.clear(0xFF00FF00);
    for (uint32_t frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(h.end(), 0);
        h.poll();
        // Only frame 3 draws over the green surface.
        EXPECT_EQ(h.rig.count_not(0, 0, 640, 400, 0xFF00FF00) != 0, frame == 3) << frame;
        EXPECT_EQ(fe_test_exists(png), frame >= 3) << frame;
        if (frame == 3) h.rig.clear(0xFF00FF00);
    }
}

// Turbo draws only the frames of shots: the others are not copied, yet a quick save
// made at one of them carries its picture, and the next drawn frame shows its own.
TEST(FeFrameEnd, TurboCopiesNoUndrawnFrameAndStillShowsAndSavesTheCurrentOne) {
    HostRig h("frame-end-turbo-copy");
    h.ctx->turbo = 1;
    h.ctx->feat_save_states = 1;
    const std::string png = h.folders.root + "/at6.png";
    h.ctx->shots[0].frame = 6;
    std::snprintf(h.ctx->shots[0].name, sizeof h.ctx->shots[0].name, "%s", png.c_str());
    h.ctx->shot_count = 1;
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_EQ(h.end(), 0);
        h.poll();
        EXPECT_EQ(h.ctx->frame_buf, nullptr) << frame;
        // Nothing holds the adapter's picture past its frame end.
        EXPECT_EQ(h.ctx->frame.pixels, nullptr) << frame;
        EXPECT_EQ(h.ctx->frame.width, 64) << frame;
    }
    // Frame 4 turns red and is quick-saved: the thumbnail is red.
    std::fill(h.pixels.begin(), h.pixels.end(), 0x00FF0000u);
    HostRig::push(HostRig::key(SDL_SCANCODE_F5));
    EXPECT_EQ(h.end(), 0);
    h.poll();
    EXPECT_EQ(h.ctx->frame_buf, nullptr);
    std::unique_ptr<StateInfo> info(new StateInfo());
    ASSERT_EQ(fe_state_read("demo", FE_STATE_SLOT_QUICK, info.get(), 0), 1);
    ASSERT_EQ(info->has_thumbnail, 1);
    EXPECT_EQ(info->thumbnail[0], 0x00FF0000u);
    EXPECT_EQ(info->thumbnail[60 * 160 + 80], 0x00FF0000u);
    fe_state_info_release(info.get());
    // Frame 5 turns green, undrawn; frame 6, the shot's, turns white and is drawn white.
    std::fill(h.pixels.begin(), h.pixels.end(), 0x0000FF00u);
    EXPECT_EQ(h.end(), 0);
    h.poll();
    std::fill(h.pixels.begin(), h.pixels.end(), 0x00FFFFFFu);
    h.rig.clear(0xFF000000);
    EXPECT_EQ(h.end(), 0);
    ASSERT_NE(h.ctx->frame_buf, nullptr);
    EXPECT_EQ(h.ctx->frame.pixels, h.ctx->frame_buf);
    EXPECT_EQ(h.ctx->frame_buf[0], 0x00FFFFFFu);
    const uint32_t mid = h.rig.pixel(320, 200);
    EXPECT_GT(fe_test_red(mid), 200);
    EXPECT_GT(fe_test_green(mid), 200);
    EXPECT_GT(fe_test_blue(mid), 200);
    EXPECT_TRUE(fe_test_exists(png));
}

TEST(FeFrameEnd, PauseMenuOpensByKeyOrFrameAsTheModeAllows) {
    struct Case {
        const char* name;
        int test_mode;
        uint32_t open_at;
        bool esc;            // Esc pressed before frame 1
        bool focus_request;  // a focus loss asked for the menu
        const char* script;  // what the pause menu is told: "quit" leaves, "back" resumes
        int stops_at;        // frame end that returns 1; 0 = none within 5
    };
    const Case cases[] = {
        {"esc", 0, 0, true, false, "quit", 1},
        {"esc in test mode", 1, 0, true, false, "quit", 0},
        {"frame in test mode", 1, 3, false, false, "quit", 3},
        {"focus loss", 0, 0, false, true, "quit", 1},
        {"resumed", 0, 0, true, false, "back", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostRig h("frame-end-menu");
        h.ctx->turbo = 1;
        h.ctx->test_mode = c.test_mode;
        h.ctx->open_menu_at = c.open_at;
        h.ctx->ui_script = c.script;
        h.ctx->menu_request = c.focus_request;
        if (c.esc) HostRig::push(HostRig::key(SDL_SCANCODE_ESCAPE));
        EXPECT_EQ(h.run(5), c.stops_at);
        EXPECT_EQ(h.ctx->menu_request, 0);
        EXPECT_EQ(h.ctx->pending_action, c.stops_at ? FE_ACTION_QUIT : 0);
    }
}

TEST(FeFrameEnd, AutosaveByMeasuredTime) {
    struct Case {
        int32_t minutes;
        double seconds;   // frame time before the frame end
        uint32_t logged;  // input frames logged
        bool written;
        bool timer_restarts;
    };
    const Case cases[] = {
        {5, 301, 301, true, true},
        {5, 301, 300, false, true},  // too short a log: nothing, but the timer starts again
        {5, 200, 301, false, false},
        {0, 100000, 301, false, false},  // 0 minutes: never by time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minutes << " min, " << c.seconds << " s, "
                                        << c.logged);
        HostRig h("frame-end-autosave");
        h.ctx->turbo = 1;
        h.ctx->feat_save_states = 1;
        h.ctx->settings.autosave_min = c.minutes;
        const uint32_t none[2] = {0, 0};
        for (uint32_t i = 0; i < c.logged; ++i) fe_input_log_record(none);
        const uint64_t f = SDL_GetPerformanceFrequency();
        h.ctx->last_frame_tick = SDL_GetPerformanceCounter() - static_cast<uint64_t>(c.seconds * f);
        EXPECT_EQ(h.end(), 0);
        EXPECT_EQ(fe_test_exists(h.state(FE_STATE_SLOT_AUTOSAVE)), c.written);
        if (c.minutes > 0) {
            if (c.timer_restarts)
                EXPECT_EQ(h.ctx->autosave_elapsed, 0);
            else
                EXPECT_NEAR(h.ctx->autosave_elapsed, c.seconds, 1);
        }
    }
}

TEST(FeFrameEnd, WhileRestoringOnlyTheReplayStepRuns) {
    HostRig h("frame-end-restoring");
    h.ctx->restoring = 1;
    h.ctx->restore_frames = 1000;
    HostRig::push(HostRig::key(SDL_SCANCODE_F7));
    // No events are handled: the key stays queued.
    EXPECT_EQ(h.end(), 0);
    EXPECT_EQ(h.ctx->pending_action, 0);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
}

TEST(FeFrameEnd, AReplayKeepsNoFrameUntilItIsOver) {
    HostRig h("frame-end-replay-frame");
    h.ctx->restoring = 1;
    h.ctx->restore_frames = 1000;
    EXPECT_EQ(h.end(), 0);
    EXPECT_EQ(h.ctx->frame.pixels, nullptr);
    EXPECT_EQ(h.ctx->frame_buf, nullptr);
    // Once the replay is over, every frame is kept again.
    h.ctx->restoring = 0;
    h.pixels[5] = 0x00ABCDEF;
    EXPECT_EQ(h.end(), 0);
    ASSERT_NE(h.ctx->frame.pixels, nullptr);
    EXPECT_EQ(static_cast<const uint32_t*>(h.ctx->frame.pixels)[5], 0x00ABCDEFu);
}

TEST(FeFrameEnd, FramesLimitCountsTheReplayedFramesAndEndsTheReplay) {
    HostRig h("frame-end-restoring-limit");
    h.ctx->turbo = 1;
    h.ctx->feat_save_states = 1;
    h.ctx->frames_limit = 302;
    StateBytes s;
    s.log = {1000, 0x10, 0};
    s.log_words = 3;
    s.input_frames = 1000;
    fe_make_dirs((h.folders.home + "/data/states/demo").c_str());
    fe_test_write(h.state(3), s.bytes());
    uint32_t frames = 0;
    ASSERT_EQ(fe_state_restore("demo", 3, nullptr, &frames), 1);
    h.ctx->restoring = 1;
    h.ctx->restore_frames = frames;
    // The replay stops at the limit, not at its 1000th frame, and a replay cut short is
    // no game of the player's to autosave, however long its log.
    EXPECT_EQ(h.run(1000), 302);
    EXPECT_EQ(h.ctx->pending_action, FE_ACTION_QUIT);
    EXPECT_EQ(h.ctx->restoring, 0);
    EXPECT_EQ(fe_replay_active(), 0);
    EXPECT_EQ(fe_input_log_frames(), 301u);
    EXPECT_FALSE(fe_test_exists(h.state(FE_STATE_SLOT_AUTOSAVE)));
}

}  // namespace

namespace {

// The paced loop on a clock of the test's own (microseconds): the adapter's order of a
// frame (the game's work, the frame end, the input poll, the pace), with the game's work
// and a present costing what the case says. The pace is the clock pacing of the audio
// module, worked on this clock.
struct PacedClock {
    static inline uint64_t now = 0;
    static inline uint64_t next_deadline = 0;
    static constexpr uint64_t FREQUENCY = 1000000;
    static int due(double period_ms) { return fe_audio_clock_due(next_deadline, now, period_ms, FREQUENCY); }
    PacedClock() {
        fe_stats_reset();
        now = 1000000;
        next_deadline = 0;
        fe_next_frame_due = due;
    }
    // One frame; true when it was presented (drawn over the green surface).
    static bool frame(HostRig& h, uint64_t game_us, uint64_t present_us) {
        now += game_us;
        h.rig.clear(0xFF00FF00);
        EXPECT_EQ(h.end(), 0);
        const bool presented = h.rig.count_not(0, 0, 640, 400, 0xFF00FF00) != 0;
        if (presented) now += present_us;
        h.poll();
        const uint64_t deadline = fe_audio_clock_deadline(&next_deadline, now, 1000.0 / 60, FREQUENCY);
        if (now < deadline) now = deadline;
        return presented;
    }
};

TEST(FeFrameEnd, BehindTheClockTheDueFramesRunAtOnceAndOnlyTheLatestIsPresented) {
    HostRig h("frame-end-drop");
    PacedClock clock;
    const uint64_t period = 1000000 / 60;
    // On time: every frame presented. Then frame 10's present takes 3.5 periods: frames
    // 11 and 12 are due by then and run without a picture, 13 is the latest due and is
    // presented, and from 14 on the game is on time again.
    for (int frame = 1; frame <= 20; ++frame) {
        const bool presented = PacedClock::frame(h, 0, frame == 10 ? period * 7 / 2 : 0);
        EXPECT_EQ(presented, frame != 11 && frame != 12) << frame;
    }
    EXPECT_EQ(fe_frames_presented(), 18u);
    EXPECT_EQ(fe_frames_dropped(), 2u);
    // The statistics count the presented frames only (the first has no time before it).
    EXPECT_EQ(fe_stats()->frames, 17);
    EXPECT_EQ(h.ctx->frame_count, 20u);
}

TEST(FeFrameEnd, PresentsSlowerThanTheGameLeaveItsSpeedAsItIs) {
    // Every present takes 40 ms and a game frame 1 ms: over 10 s of the clock the game
    // still runs its 60 frames a second, and about one frame in three is presented.
    HostRig h("frame-end-slow-present");
    PacedClock clock;
    // The schedule starts at the first frame's pace.
    int presented = PacedClock::frame(h, 1000, 40000), frames = 0;
    const uint64_t start = PacedClock::now, end = start + 10 * PacedClock::FREQUENCY;
    while (PacedClock::now < end) {
        presented += PacedClock::frame(h, 1000, 40000);
        ++frames;
    }
    EXPECT_NEAR(frames, 600, 1);
    EXPECT_GE(presented, 600 / 4);
    EXPECT_LE(presented, 600 / 2);
    EXPECT_EQ(h.ctx->frame_count, static_cast<uint32_t>(frames + 1));
}

TEST(FeFrameEnd, AGameAlwaysBehindStillShowsEveryNinthFrame) {
    HostRig h("frame-end-always-due");
    fe_next_frame_due = [](double) { return 1; };
    for (int frame = 1; frame <= 30; ++frame) {
        h.rig.clear(0xFF00FF00);
        EXPECT_EQ(h.end(), 0);
        h.poll();
        EXPECT_EQ(h.rig.count_not(0, 0, 640, 400, 0xFF00FF00) != 0, frame % (FE_MAX_DROPPED + 1) == 0) << frame;
    }
    // A shot's frame is presented whatever the clock says.
    const std::string png = h.folders.root + "/at31.png";
    h.ctx->shots[0].frame = 31;
    std::snprintf(h.ctx->shots[0].name, sizeof h.ctx->shots[0].name, "%s", png.c_str());
    h.ctx->shot_count = 1;
    h.rig.clear(0xFF00FF00);
    EXPECT_EQ(h.end(), 0);
    EXPECT_NE(h.rig.count_not(0, 0, 640, 400, 0xFF00FF00), 0);
    EXPECT_TRUE(fe_test_exists(png));
}

}  // namespace
