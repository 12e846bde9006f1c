/*
 * Checks the functions that the host hands to an adapter through its callback table, and the
 * helpers behind them. The tests call these functions directly with a context of their own,
 * without a window. Input comes from a running replay or else from the bot entries, and what a
 * poll returns is also written to the input log and the statistics. The log, the replay and the
 * statistics are reached without the context, so they are shared state that a test has to begin or
 * end itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fe_context.h"
#include "fe_host.h"
#include "fe_input_log.h"
#include "fe_replay.h"
#include "fe_state_file.h"
#include "fe_stats.h"
#include "fe_test_files.h"

namespace {

// The parentheses value-initialise the context; the tests set just the fields they need and count
// on the others starting at zero.
std::unique_ptr<FeContext> new_context() { return std::unique_ptr<FeContext>(new FeContext()); }

TEST(FeHostCallbacks, TableIsVersionOneWithTheHostsFunctions) {
    EXPECT_EQ(fe_host_callbacks.version, 1);
    EXPECT_EQ(fe_host_callbacks.frame_end, &fe_frame_end);
    EXPECT_EQ(fe_host_callbacks.input_poll, &fe_host_input_poll);
    EXPECT_EQ(fe_host_callbacks.audio_push, &fe_host_audio_push);
    EXPECT_EQ(fe_host_callbacks.fast_forward, &fe_host_fast_forward);
    EXPECT_EQ(fe_host_callbacks.pace, &fe_host_pace);
    EXPECT_EQ(fe_host_callbacks.log, &fe_host_log);
}

TEST(FeHostCallbacks, BotWordIsTheOrOfTheEntriesHoldingTheFrame) {
    auto ctx = new_context();
    // Both ends of a range count: at frame 12 the first two entries overlap and give 0x1000 | 0x10
    // = 0x1010, and at 15 the first is still held. The entry from -5 to 1 must cover frames 0 and
    // 1, which fails if its negative start is compared as an unsigned number.
    const BotEntry bots[] = {{10, 15, 0x1000}, {12, 20, 0x10}, {30, 29, 0x4}, {-5, 1, 0x2}};
    std::memcpy(ctx->bots, bots, sizeof bots);
    ctx->bot_count = 4;
    struct Case {
        uint32_t frame, bits;
    };
    // An entry whose last frame is below its first never presses anything.
    for (const Case& c : {Case{0, 0x2}, Case{1, 0x2}, Case{2, 0}, Case{10, 0x1000},
                          Case{12, 0x1010}, Case{15, 0x1010}, Case{16, 0x10}, Case{20, 0x10},
                          Case{21, 0}, Case{29, 0}, Case{30, 0}})
        EXPECT_EQ(fe_bot_word(ctx.get(), c.frame), c.bits) << c.frame;
}

TEST(FeHostCallbacks, PollTakesTheReplayBeforeTheBotsAndLogsWhatItGives) {
    FeFolders folders("host-poll");
    auto ctx = new_context();
    // This entry covers the frames of the whole test, so its bit showing up in a replayed poll
    // would mean that the bots were mixed in.
    ctx->bots[0] = {0, 100, 0x20};
    ctx->bot_count = 1;

    // A state whose log holds {7, 9} three times, then {1, 2}.
    fe_input_log_begin(nullptr, "");
    // Two different words a frame show that both are logged and replayed in their own places.
    const uint32_t a[2] = {7, 9}, b[2] = {1, 2};
    for (int i = 0; i < 3; ++i) fe_input_log_record(a);
    fe_input_log_record(b);
    ASSERT_EQ(fe_state_write("demo", 3, nullptr, nullptr), 1);
    uint32_t frames = 0;
    ASSERT_EQ(fe_state_restore("demo", 3, nullptr, &frames), 1);
    ASSERT_EQ(frames, 4u);

    // Past the end of its log the replay still answers, with nothing pressed.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {7, 9}, {7, 9}, {7, 9}, {1, 2}, {0, 0}};
    for (size_t i = 0; i < want.size(); ++i) {
        // The filler values show that a poll writes both words, even when nothing is pressed.
        uint32_t out[2] = {0xDEAD, 0xBEEF};
        fe_host_input_poll(ctx.get(), out);
        EXPECT_EQ(out[0], want[i].first) << i;
        EXPECT_EQ(out[1], want[i].second) << i;
        // After the restore the log counts from zero again and grows by one a poll, including the
        // poll past the end of the replay.
        EXPECT_EQ(fe_input_log_frames(), i + 1);
        EXPECT_EQ(fe_stats()->input[0], want[i].first);
    }
    // The replay has to be ended explicitly before the bots are asked, as it goes on answering
    // after its last frame.
    fe_replay_end();
    ctx->frame_count = 50;
    uint32_t out[2] = {0xDEAD, 0xBEEF};
    fe_host_input_poll(ctx.get(), out);
    EXPECT_EQ(out[0], 0x20u);
    EXPECT_EQ(out[1], 0u);
    EXPECT_EQ(fe_input_log()->last[0], 0x20u);
    // Five replayed polls and this one make six.
    EXPECT_EQ(fe_input_log_frames(), 6u);
}

TEST(FeHostCallbacks, FastForwardIsRestoring) {
    auto ctx = new_context();
    EXPECT_EQ(fe_host_fast_forward(ctx.get()), 0);
    ctx->restoring = 1;
    EXPECT_EQ(fe_host_fast_forward(ctx.get()), 1);
}

TEST(FeHostCallbacks, AFailedSaveOfTheGamesDataIsToastedOnceARun) {
    auto ctx = new_context();
    const std::string failed = std::string(FE_LOG_SAVE_DATA_FAILED) + ": /x/nvram.bin: No space left on device";
    struct Step {
        int32_t level;
        std::string text;
        bool new_run;
        bool toast;
    };
    // The order matters, as the steps share one context. The error in the second step carries the
    // full mark but must not use up the one toast of the run, which the fourth step still gets.
    const Step steps[] = {
        {FE_LOG_WARNING, "rts to unexpected address 001234", false, false},
        {FE_LOG_ERROR, failed, false, false},        // an error is the run's failure, not this
        {FE_LOG_WARNING, "save data", false, false},  // not the whole mark
        {FE_LOG_WARNING, failed, false, true},
        {FE_LOG_WARNING, failed, false, false},       // the same run goes on failing
        {FE_LOG_WARNING, failed, true, true},
    };
    testing::internal::CaptureStderr();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        // Clearing this flag is what makes a new run for the toast.
        if (s.new_run) ctx->save_data_warned = 0;
        // Emptied before the call, so that a toast left by an earlier step is not taken for a new
        // one.
        ctx->toast_text[0] = 0;
        fe_host_log(ctx.get(), s.level, s.text.c_str());
        EXPECT_STREQ(ctx->toast_text, s.toast ? "Game settings could not be saved" : "");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[adapter] " + failed + "\n"), std::string::npos) << err;
}

TEST(FeHostCallbacks, PacingPeriodFollowsTheFrameRate) {
    struct Case {
        double fps, ms;
    };
    // The first rate gives 1000 * 278016 / 16000000 = 17.376 ms. Zero and negative rates have no
    // usable period and fall back to 16.7 ms; the tolerance is tight enough to tell that from 1000
    // / 60 = 16.667.
    for (const Case& c : {Case{16000000.0 / 278016.0, 17.376}, Case{50, 20}, Case{0, 16.7},
                          Case{-60, 16.7}}) {
        FrameDesc f{};
        f.fps = c.fps;
        EXPECT_NEAR(fe_frame_period_ms(&f), c.ms, 0.0005) << c.fps;
    }
}

TEST(FeHostCallbacks, KeptFrameIsPackedAndItsBufferReused) {
    auto ctx = new_context();
    // 3 x 2 pixels in rows of 20 bytes (5 pixels, the last two padding).
    const uint32_t wide[10] = {1, 2, 3, 0xAA, 0xAA, 4, 5, 6, 0xBB, 0xBB};
    FrameDesc d{wide, 3, 2, 20, 270, 0.75, 57.5};
    fe_keep_frame(ctx.get(), &d);
    ASSERT_NE(ctx->frame.pixels, nullptr);
    EXPECT_EQ(ctx->frame.pixels, ctx->frame_buf);
    // The kept rows have no padding: 3 pixels of 4 bytes are 12, not the 20 of the source.
    EXPECT_EQ(ctx->frame.pitch, 12);
    EXPECT_EQ(ctx->frame.rotation, 270);
    // The capacity is counted in pixels, not bytes: 3 x 2 = 6.
    EXPECT_EQ(ctx->frame_buf_cap, 6);
    EXPECT_EQ(std::vector<uint32_t>(ctx->frame_buf, ctx->frame_buf + 6),
              (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));

    // A smaller frame keeps the buffer; a larger one replaces it.
    const uint32_t* first = ctx->frame_buf;
    const uint32_t small[2] = {8, 9};
    FrameDesc s{small, 2, 1, 8, 0, 1, 60};
    fe_keep_frame(ctx.get(), &s);
    EXPECT_EQ(ctx->frame_buf, first);
    EXPECT_EQ(ctx->frame_buf_cap, 6);
    EXPECT_EQ(ctx->frame_buf[1], 9u);
    // 4 x 4 = 16 pixels exceed the capacity of 6, so the buffer has to grow, and the pointer saved
    // above must not be used after that.
    std::vector<uint32_t> big(16, 7);
    FrameDesc l{big.data(), 4, 4, 16, 0, 1, 60};
    fe_keep_frame(ctx.get(), &l);
    EXPECT_EQ(ctx->frame_buf_cap, 16);
    EXPECT_EQ(ctx->frame_buf[15], 7u);

    // Frames that cannot be kept leave no picture behind.
    FrameDesc none{nullptr, 4, 4, 16, 0, 1, 60};
    FrameDesc empty{big.data(), 0, 4, 16, 0, 1, 60};
    FrameDesc negative{big.data(), -4, 4, 16, 0, 1, 60};
    for (const FrameDesc* bad : {&none, &empty, &negative}) {
        // A good frame is kept first each time, so the null picture below can come only from the
        // bad one.
        fe_keep_frame(ctx.get(), &l);
        fe_keep_frame(ctx.get(), bad);
        EXPECT_EQ(ctx->frame.pixels, nullptr);
    }
    // The test releases the buffer by hand, with std::free.
    std::free(ctx->frame_buf);
}

}  // namespace
