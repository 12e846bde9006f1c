#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_input.h"
#include "fe_input_log.h"
#include "fe_input_rig.h"
#include "fe_replay.h"
#include "fe_restore_panel.h"
#include "fe_restore_step.h"
#include "fe_savestate_hooks.h"
#include "fe_state_bytes.h"
#include "fe_state_file.h"
#include "fe_test_adapter.h"
#include "fe_test_files.h"

namespace {

struct HookLog {
    std::vector<std::string> toasts;
    int pumps = 0;
    std::vector<std::pair<uint32_t, uint32_t>> draws;
    std::vector<SDL_Event> events_on_pump;  // handed to the input module by the pump
} hook_log;

void toast(FeContext*, const char* text) { hook_log.toasts.push_back(text); }
void pump(FeContext*) {
    hook_log.pumps += 1;
    for (const SDL_Event& e : hook_log.events_on_pump) fe_input_event(&e);
    hook_log.events_on_pump.clear();
}
// The replay-speed clock of the tests (performance-counter ticks) and what a progress
// screen costs on it.
uint64_t fake_now, draw_cost;
uint64_t fake_clock() { return fake_now; }
void draw(FeContext*, uint32_t recorded, uint32_t total) {
    hook_log.draws.push_back({recorded, total});
    fake_now += draw_cost;
}

class FeRestoreStep : public ::testing::Test {
protected:
    FeFolders folders{"restore-step"};
    std::unique_ptr<FeContext> ctx{new FeContext()};

    void SetUp() override {
        hook_log = HookLog{};
        fe_test_reset_input();
        fe_test_adapter_reset();
        SaveStateHooks hooks{toast, nullptr, pump, draw};
        fe_savestate_set_hooks(&hooks);
        fe_replay_end();
        ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);  // makes the folder
        ctx->adapter = fe_test_adapter();
        fe_restore_set_progress_tick(0);
        draw_cost = 0;
    }
    void TearDown() override {
        fe_restore_set_clock(nullptr);
        fe_savestate_set_hooks(nullptr);
        fe_replay_end();
        fe_test_reset_input();
    }

    // Restores a slot with the given log and frame count, as the play loop does.
    void restore(std::vector<uint32_t> log, uint32_t frames, uint64_t hash) {
        StateBytes s;
        s.log = log;
        s.log_words = static_cast<uint32_t>(log.size());
        s.input_frames = frames;
        s.state_hash = hash;
        fe_test_write(folders.home + "/data/states/demo/slot1.state", s.bytes());
        uint32_t got = 0;
        ASSERT_EQ(fe_state_restore("demo", 1, ctx->adapter, &got), 1);
        ctx->restoring = 1;
        ctx->restore_frames = got;
        ctx->restore_start = SDL_GetPerformanceCounter();
        ctx->restore_frame_ends = 0;
    }
    // One input poll of a replayed run: the replay's words go into the log.
    void poll() {
        uint32_t w[2] = {0, 0};
        fe_replay_next(w);
        fe_input_log_record(w);
    }
};

TEST_F(FeRestoreStep, CompletesAtTheLoggedFrameAndVerifies) {
    restore({3, 1, 2}, 3, 0x1234);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fe_restore_step_at(ctx.get(), 0), 0);
        EXPECT_EQ(ctx->restoring, 1) << i;
        poll();
    }
    EXPECT_EQ(fe_restore_step_at(ctx.get(), 0), 0);
    EXPECT_EQ(ctx->restoring, 0);
    EXPECT_EQ(fe_replay_active(), 0);
    EXPECT_EQ(ctx->exit_code, 0);
    EXPECT_EQ(ctx->pending_action, 0);
    EXPECT_NE(ctx->last_frame_tick, 0u);
    EXPECT_EQ(hook_log.toasts, std::vector<std::string>{"State restored"});
    // The rebuilt log is the saved one.
    EXPECT_EQ(fe_input_log()->words[0], 3u);
    EXPECT_EQ(fe_input_log()->words[1], 1u);
}

TEST_F(FeRestoreStep, HashOutcomes) {
    struct Case {
        uint64_t saved, now;
        const char* toast;
        int exit_code;
        const char* line;  // how the log line begins
    } cases[] = {
        {0x1234, 0x1234, "State restored", 0, "state restored and verified (hash 0000000000001234, frame input 1) in "},
        {0x1234, 0x9999, "State restored, but verification FAILED (not deterministic)", 2,
         "state verification FAILED: got 0000000000009999 expected 0000000000001234\n"},
        // Saved by an adapter without a hash, restored by one without: nothing compared.
        {0, 0x9999, "State restored", 0, "state restored without verification (no hash to compare; frame input 1) in "},
        {0x1234, 0, "State restored", 0, "state restored without verification (no hash to compare; frame input 1) in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        hook_log.toasts.clear();
        ctx->exit_code = 0;
        fe_test_adapter_state.hash = c.now;
        restore({1, 0, 0}, 1, c.saved);
        poll();
        testing::internal::CaptureStderr();
        fe_restore_step_at(ctx.get(), 0);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(hook_log.toasts, std::vector<std::string>{c.toast});
        EXPECT_EQ(ctx->exit_code, c.exit_code);
        EXPECT_EQ(ctx->restoring, 0);
        EXPECT_EQ(ctx->pending_action, 0);  // the game goes on either way
        EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
    }
}

// The stated line counts the whole load: every frame over the time since the restore
// began, the ROM-set load and the progress screens included.
TEST_F(FeRestoreStep, TheLoadLineTellsTheWholeLoad) {
    const uint64_t ms = SDL_GetPerformanceFrequency() / 1000;
    fe_restore_set_clock(fake_clock);
    restore({10, 0, 0}, 10, 0x1234);
    ctx->restore_start = 0;
    fake_now = 500 * ms;       // the ROM set loaded and the first frame run
    draw_cost = 300 * ms;      // one progress screen, shown at the sixth frame end
    for (int i = 0; i < 10; ++i) {
        fe_restore_step_at(ctx.get(), i < 5 ? 0 : 1001);
        poll();
        fake_now += 2 * ms;
    }
    ASSERT_EQ(hook_log.draws.size(), 1u);
    testing::internal::CaptureStderr();
    fe_restore_step_at(ctx.get(), 1000);
    const std::string err = testing::internal::GetCapturedStderr();
    // 820 ms in all for 10 frames: 12.2 frames a second, 0.21 of 57.55.
    EXPECT_EQ(err,
              "state restored and verified (hash 0000000000001234, frame input 10) in 820 ms "
              "(12 frames/s, 0.2x real time)\n");
}

TEST_F(FeRestoreStep, ALoadOfNoMeasurableTimeCountsItsFramesTimesAThousand) {
    fe_restore_set_clock(fake_clock);
    fake_now = 0;
    restore({10, 0, 0}, 10, 0x1234);
    ctx->restore_start = 0;
    for (int i = 0; i < 10; ++i) {
        fe_restore_step_at(ctx.get(), 0);
        poll();
    }
    testing::internal::CaptureStderr();
    fe_restore_step_at(ctx.get(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    // 10 x 1000 frames a second stand for the rate; 10000 / 57.55 = 173.76.
    EXPECT_EQ(err,
              "state restored and verified (hash 0000000000001234, frame input 10) in 0 ms "
              "(10000 frames/s, 173.8x real time)\n");
}

TEST_F(FeRestoreStep, WithoutAHashFunctionTheReplayIsAccepted) {
    ctx->adapter = fe_test_adapter_no_hash();
    restore({1, 0, 0}, 1, 0x1234);
    poll();
    testing::internal::CaptureStderr();
    fe_restore_step_at(ctx.get(), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hook_log.toasts, std::vector<std::string>{"State restored"});
    EXPECT_EQ(err.rfind("state restored without verification (no hash to compare; frame input 1) in ", 0), 0u)
        << err;
}

TEST_F(FeRestoreStep, ProgressShowsEveryFifthOfASecond) {
    restore({100, 0, 0}, 100, 0x1234);
    poll();
    struct Step {
        uint32_t ticks;
        int draws;
    } steps[] = {{100, 0}, {200, 0}, {201, 1}, {300, 1}, {401, 1}, {402, 2}, {0xFFFFFFF0u, 3}};
    for (const Step& s : steps) {
        EXPECT_EQ(fe_restore_step_at(ctx.get(), s.ticks), 0);
        EXPECT_EQ(static_cast<int>(hook_log.draws.size()), s.draws) << s.ticks;
        EXPECT_EQ(hook_log.pumps, s.draws) << s.ticks;
    }
    // The tick counter wraps: the difference is taken unsigned (0xFFFFFFF0 + 200 is 0xB8).
    EXPECT_EQ(fe_restore_step_at(ctx.get(), 0x000000B8u), 0);
    EXPECT_EQ(hook_log.draws.size(), 3u);
    EXPECT_EQ(fe_restore_step_at(ctx.get(), 0x000000B9u), 0);
    EXPECT_EQ(hook_log.draws.size(), 4u);
    EXPECT_EQ(hook_log.draws.back(), (std::pair<uint32_t, uint32_t>{1, 100}));
    EXPECT_EQ(ctx->restoring, 1);
}

TEST_F(FeRestoreStep, BackOrMenuCancelsAndOtherCommandsDoNot) {
    struct Case {
        SDL_Scancode key;
        int cancels;
    } cases[] = {{SDL_SCANCODE_UP, 0}, {SDL_SCANCODE_RETURN, 0}, {SDL_SCANCODE_BACKSPACE, 1},
                 {SDL_SCANCODE_ESCAPE, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ctx->pending_action = 0;
        ctx->restore_cancel = 0;
        restore({100, 0, 0}, 100, 0x1234);
        fe_restore_set_progress_tick(0);
        hook_log.events_on_pump.push_back(fe_test_key(c.key));
        EXPECT_EQ(fe_restore_step_at(ctx.get(), 1001), c.cancels);
        EXPECT_EQ(ctx->restore_cancel, c.cancels);
        EXPECT_EQ(ctx->pending_action, c.cancels ? FE_ACTION_MENU : 0);
        EXPECT_EQ(ctx->restoring, c.cancels ? 0 : 1);
        EXPECT_EQ(fe_replay_active(), c.cancels ? 0 : 1);
        EXPECT_EQ(fe_ui_command_pop(), 0);  // the queue was drained
    }
}

TEST_F(FeRestoreStep, AnActionPendingFromThePumpStopsTheRun) {
    restore({100, 0, 0}, 100, 0x1234);
    ctx->pending_action = FE_ACTION_QUIT;  // as a window close during the pump would set
    EXPECT_EQ(fe_restore_step_at(ctx.get(), 1000), 1);
}

TEST(FeRestorePanel, ProgressFraction) {
    struct Case {
        uint32_t recorded, total;
        float f;
    } cases[] = {{0, 100, 0}, {50, 100, 0.5f}, {100, 100, 1}, {150, 100, 1}, {5, 0, 1}, {0, 0, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(fe_restore_progress(c.recorded, c.total), c.f);
}

TEST(FeRestorePanel, LayoutIsCentredOnTheLogicalScreen) {
    RestorePanel p;
    fe_restore_panel_layout(1280, 720, 25, 100, &p);
    EXPECT_FLOAT_EQ(p.x, 320);
    EXPECT_FLOAT_EQ(p.y, 275);
    EXPECT_FLOAT_EQ(p.accent_y, 441);
    EXPECT_FLOAT_EQ(p.title_x, 640);
    EXPECT_FLOAT_EQ(p.title_y, 301);
    EXPECT_FLOAT_EQ(p.bar_x, 360);
    EXPECT_FLOAT_EQ(p.bar_y, 367);
    EXPECT_FLOAT_EQ(p.bar_w, 140);
    EXPECT_FLOAT_EQ(p.label_y, 393);
    EXPECT_STREQ(p.title, "Restoring state...");
    EXPECT_STREQ(p.label, "25 / 100 frames   (B / Esc to cancel)");
    // Odd sizes: the panel keeps its half pixel, the texts centre on the halved width.
    fe_restore_panel_layout(1281, 801, 0, 0, &p);
    EXPECT_FLOAT_EQ(p.x, 320.5f);
    EXPECT_FLOAT_EQ(p.y, 315.5f);
    EXPECT_FLOAT_EQ(p.title_x, 640);
    EXPECT_FLOAT_EQ(p.bar_w, 560);
}

}  // namespace
