/*
 * Checks the log that stores each frame's pair of input words as runs of three words: a count and
 * the two values. Frames are recorded one by one and the raw words are then read back through the
 * log pointer. The log is a single shared object, so the fixture empties it before each test.
 * Beginning or restarting a log also sets its start data, taken from an adapter or from the
 * caller.
 */
#include <gtest/gtest.h>

#include "fe_input_log.h"
#include "fe_test_adapter.h"

namespace {

void record(uint32_t w0, uint32_t w1) {
    const uint32_t words[2] = {w0, w1};
    fe_input_log_record(words);
}

class FeInputLog : public ::testing::Test {
protected:
    void SetUp() override {
        fe_test_adapter_reset();
        // Without an adapter the log starts empty and has no start data.
        fe_input_log_begin(nullptr, nullptr);
    }
};

TEST_F(FeInputLog, EqualFramesMakeOneRun) {
    for (int i = 0; i < 1000; ++i) record(0x11, 0x2000);
    const InputLog* log = fe_input_log();
    EXPECT_EQ(fe_input_log_frames(), 1000u);
    ASSERT_EQ(log->used, 3u);
    EXPECT_EQ(log->words[0], 1000u);
    EXPECT_EQ(log->words[1], 0x11u);
    EXPECT_EQ(log->words[2], 0x2000u);
}

// Only the latest run can grow. The four frames give the runs {2, 1, 0}, {1, 1, 2} and {1, 1, 0},
// whose counts add up to the four frames.
TEST_F(FeInputLog, ChangesStartNewRunsAndReturningPairsDoNotMerge) {
    record(1, 0);
    record(1, 0);
    record(1, 2);  // only player 2 changed
    record(1, 0);  // back to the first pair: a new run, not the first one grown
    const InputLog* log = fe_input_log();
    const uint32_t expected[] = {2, 1, 0, 1, 1, 2, 1, 1, 0};
    ASSERT_EQ(log->used, 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(log->words[i], expected[i]) << i;
    EXPECT_EQ(fe_input_log_frames(), 4u);
}

TEST_F(FeInputLog, AlternatingFramesDoubleTheCapacity) {
    // One run of three words a frame: 1024 words hold 341 runs, 2048 hold 682.
    struct Case {
        uint32_t frames;
        uint32_t capacity;
    } cases[] = {{1, 1024}, {341, 1024}, {342, 2048}, {682, 2048}, {683, 4096}};
    // Carried from case to case, so one log keeps growing. 341 runs take 1023 words and still fit;
    // the 342nd needs 1026 and doubles the capacity.
    uint32_t done = 0;
    for (const Case& c : cases) {
        // The lowest bit changes with each frame, so no two neighbours can share a run.
        for (; done < c.frames; ++done) record(done & 1, 0);
        EXPECT_EQ(fe_input_log()->capacity, c.capacity) << c.frames;
        EXPECT_EQ(fe_input_log()->used, 3 * c.frames);
    }
    EXPECT_EQ(fe_input_log()->words[3 * 682], 1u);
    EXPECT_EQ(fe_input_log()->words[3 * 682 + 1], 0u);  // frame 682 is even
}

TEST_F(FeInputLog, BeginEmptiesTheLogAndTakesTheStartData) {
    record(1, 1);
    record(2, 2);
    // The test adapter delivers 128 bytes of 0xA5 and notes the room it was offered, 512 bytes.
    fe_input_log_begin(fe_test_adapter(), "rom");
    const InputLog* log = fe_input_log();
    EXPECT_EQ(fe_input_log_frames(), 0u);
    EXPECT_EQ(log->used, 0u);
    EXPECT_EQ(log->capacity, 0u);
    EXPECT_EQ(fe_test_adapter_state.blob_capacity_seen, 512u);
    ASSERT_EQ(log->start_len, 128u);
    EXPECT_EQ(log->start[0], 0xA5);
    EXPECT_EQ(log->start[127], 0xA5);
    // The first frame after a begin is a run of its own even if it equals the old pair.
    record(2, 2);
    EXPECT_EQ(log->used, 3u);
}

TEST_F(FeInputLog, StartDataLengthsFromTheAdapter) {
    // The adapter's result is not taken on trust: negative values count as no data, and lengths
    // above the 512 bytes of room are cut to 512.
    struct Case {
        int32_t result;
        uint32_t expected;
    } cases[] = {{0, 0}, {-1, 0}, {-100000, 0}, {7, 7}, {512, 512}, {513, 512}, {1 << 30, 512}};
    for (const Case& c : cases) {
        fe_test_adapter_state.blob_result = c.result;
        fe_input_log_begin(fe_test_adapter(), "rom");
        EXPECT_EQ(fe_input_log()->start_len, c.expected) << c.result;
    }
    // An adapter that lacks the operation is treated like one that delivers nothing.
    fe_input_log_begin(fe_test_adapter_no_blobs(), "rom");
    EXPECT_EQ(fe_input_log()->start_len, 0u);
}

TEST_F(FeInputLog, RestartKeepsTheGivenStartData) {
    record(5, 5);
    const uint8_t blob[3] = {9, 8, 7};
    // Here the bytes come from the caller and no adapter is asked, but the recorded frames are
    // dropped just as with a begin.
    fe_input_log_restart(blob, 3);
    EXPECT_EQ(fe_input_log_frames(), 0u);
    EXPECT_EQ(fe_input_log()->used, 0u);
    ASSERT_EQ(fe_input_log()->start_len, 3u);
    EXPECT_EQ(fe_input_log()->start[2], 7);
}

}  // namespace
