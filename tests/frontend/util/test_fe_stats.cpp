/*
 * Tests the frame statistics: smoothed frame time and rate, a maximum that holds for a while, the
 * input words and the total playtime. Frame times go in as milliseconds and playtime comes back in
 * seconds. The state is shared by the whole process, so each test that feeds frames resets it
 * first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "fe_stats.h"

namespace {

TEST(FeStats, FirstFrameSetsTheAverages) {
    fe_stats_reset();
    EXPECT_NEAR(fe_frame_stats(16.7, nullptr, 0), 0.0167, 1e-12);
    const FrameStats* s = fe_stats();
    EXPECT_DOUBLE_EQ(s->frame_time, 16.7);
    EXPECT_NEAR(s->fps, 59.88, 0.005);
    EXPECT_DOUBLE_EQ(s->max, 16.7);
    EXPECT_EQ(s->frames, 1);
    char text[16];
    std::snprintf(text, sizeof text, "%5.1f", s->fps);
    EXPECT_STREQ(text, " 59.9");
    // Then moving averages: 5 % of the new frame time, 7 % of the new rate.
    fe_frame_stats(33.4, nullptr, 0);
    // 0.95 * 16.7 + 0.05 * 33.4 = 17.535. The rate is averaged on its own, 0.93 * 59.88 + 0.07 *
    // 29.94, and is not 1000 / 17.535. The pointer s shows the new values without another call.
    EXPECT_NEAR(s->frame_time, 17.535, 1e-9);
    EXPECT_NEAR(s->fps, 57.785, 0.001);
    EXPECT_NEAR(fe_playtime(), 0.0501, 1e-12);
}

TEST(FeStats, FramesOutsideTheRangeChangeNothing) {
    fe_stats_reset();
    fe_frame_stats(20, nullptr, 0);
    FrameStats before;
    // Copied as raw bytes so that padding matches too, which the memcmp below depends on.
    std::memcpy(&before, fe_stats(), sizeof before);
    for (double t : {300.0, 250.001, 0.0, -5.0}) {
        EXPECT_DOUBLE_EQ(fe_frame_stats(t, nullptr, 0), 0.02) << t;
        EXPECT_EQ(std::memcmp(&before, fe_stats(), sizeof before), 0) << t;
    }
    EXPECT_DOUBLE_EQ(fe_frame_stats(250, nullptr, 0), 0.27) << "250 ms still counts";
    EXPECT_EQ(fe_stats()->frames, 2);
}

TEST(FeStats, RecordOnlyStoresTheInputWords) {
    fe_stats_reset();
    const uint32_t words[2] = {0x1011, 0x2002};
    // With the last argument 1, the words are stored but the frame adds nothing to the count or
    // the playtime.
    fe_frame_stats(16, words, 1);
    EXPECT_EQ(fe_stats()->input[0], 0x1011u);
    EXPECT_EQ(fe_stats()->input[1], 0x2002u);
    EXPECT_EQ(fe_stats()->frames, 0);
    EXPECT_EQ(fe_playtime(), 0);
    fe_frame_stats(16, nullptr, 0);
    EXPECT_EQ(fe_stats()->input[0], 0x1011u) << "no words: the last ones stay";
    const uint32_t next[2] = {4, 8};
    fe_frame_stats(16, next, 0);
    EXPECT_EQ(fe_stats()->input[1], 8u);
    EXPECT_EQ(fe_stats()->frames, 2);
    fe_stats_reset();
    EXPECT_EQ(fe_stats()->input[0], 0u);
    EXPECT_EQ(fe_stats()->fps, 0);
}

TEST(FeStats, MaximumHoldsForTwoSecondsOfFrames) {
    fe_stats_reset();
    fe_frame_stats(10, nullptr, 0);
    fe_frame_stats(30, nullptr, 0);
    EXPECT_EQ(fe_stats()->max, 30);
    // The window adds up frame times since the maximum was set: 200 * 10 = 2000 still holds it,
    // and only going past 2000 drops it.
    for (int i = 0; i < 200; ++i) fe_frame_stats(10, nullptr, 0);  // the window reaches 2000
    EXPECT_EQ(fe_stats()->max, 30);
    fe_frame_stats(10, nullptr, 0);  // 2010: the window restarts from this frame
    EXPECT_EQ(fe_stats()->max, 10);
    EXPECT_EQ(fe_stats()->window, 0);
    fe_frame_stats(12, nullptr, 0);
    EXPECT_EQ(fe_stats()->max, 12) << "a new maximum restarts the window at once";
}

// Fractions of a second are cut, not rounded, so 59.99 stays at 59. Hours neither wrap at 24 nor
// stop at two digits: 360000 / 3600 = 100.
TEST(FeStats, PlaytimeText) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{3725.9, "01:02:05"}, {0, "00:00:00"}, {59.99, "00:00:59"},
                 {86399, "23:59:59"}, {360000, "100:00:00"}};
    for (const Case& c : cases) {
        char text[32];
        fe_format_playtime(c.seconds, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.seconds;
    }
}

}  // namespace
