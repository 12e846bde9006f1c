/*
 * Checks that restoring a saved state arms a replay which hands its recorded input back frame by
 * frame. Each test writes the bytes of a state file into a slot, restores it and then draws input
 * pairs from the replay. The replay and the input log are shared state that outlives a test, so
 * the fixture ends the replay before and after each one. A restore also installs the start data
 * and begins a new input log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fe_input_log.h"
#include "fe_replay.h"
#include "fe_state_bytes.h"
#include "fe_state_file.h"
#include "fe_test_adapter.h"
#include "fe_test_files.h"

namespace {

class FeReplay : public ::testing::Test {
protected:
    // Declared before dir, whose initial value reads folders.home; members are set up in the order
    // of their declaration.
    FeFolders folders{"replay"};
    std::string dir = folders.home + "/data/states/demo";

    void SetUp() override {
        fe_test_adapter_reset();
        fe_replay_end();
        ASSERT_EQ(fe_state_write("demo", 0, nullptr, nullptr), 1);  // makes the folder
    }
    void TearDown() override { fe_replay_end(); }

    // Writes raw bytes past the normal saving code, which lets a test store logs of odd lengths.
    void put(int slot, const StateBytes& s) {
        fe_test_write(dir + "/slot" + std::to_string(slot) + ".state", s.bytes());
    }
    // Draws n frames and expects the replay to be active for each of them. The words are preset to
    // 0xBAD, so a frame that was not filled in shows up in the comparison with the expected pairs.
    std::vector<std::pair<uint32_t, uint32_t>> next(int n) {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (int i = 0; i < n; ++i) {
            uint32_t w[2] = {0xBAD, 0xBAD};
            EXPECT_EQ(fe_replay_next(w), 1);
            out.push_back({w[0], w[1]});
        }
        return out;
    }
};

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

TEST_F(FeReplay, RestoreArmsTheReplayAndHandsBackTheStartData) {
    StateBytes s;
    s.blob.assign(128, 0);
    // Each byte equals its index, so shifted or partly copied data would be noticed.
    for (int i = 0; i < 128; ++i) s.blob[i] = static_cast<uint8_t>(i);
    s.log = {7, 1, 2};
    s.log_words = 3;
    s.input_frames = 7;
    put(1, s);
    // One frame is logged beforehand; the log can only be empty further down if the restore
    // cleared it.
    const uint32_t earlier[2] = {3, 3};
    fe_input_log_record(earlier);

    uint32_t frames = 0;
    ASSERT_EQ(fe_state_restore("demo", 1, fe_test_adapter(), &frames), 1);
    EXPECT_EQ(frames, 7u);
    EXPECT_EQ(fe_replay_active(), 1);
    EXPECT_EQ(fe_replay_expected_hash(), 0xDEADBEEFCAFEF00Dull);
    EXPECT_EQ(fe_test_adapter_state.set_calls, 1);
    EXPECT_EQ(fe_test_adapter_state.installed, s.blob);
    // The replayed run records its log anew from the same start data.
    EXPECT_EQ(fe_input_log_frames(), 0u);
    EXPECT_EQ(fe_input_log()->used, 0u);
    ASSERT_EQ(fe_input_log()->start_len, 128u);
    EXPECT_EQ(fe_input_log()->start[100], 100);

    // An adapter without start-data operations is not called.
    EXPECT_EQ(fe_state_restore("demo", 1, fe_test_adapter_no_blobs(), &frames), 1);
    EXPECT_EQ(fe_test_adapter_state.set_calls, 1);
}

TEST_F(FeReplay, RunsAreHandedOutFrameByFrameThenZeros) {
    put(1, StateBytes());  // {2, 0x10, 0x20}, {1, 0x30, 0x40}
    uint32_t frames;
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    // The two runs cover three frames. After them the replay stays active and supplies zeros
    // instead of reporting an end.
    EXPECT_EQ(next(6), (Pairs{{0x10, 0x20}, {0x10, 0x20}, {0x30, 0x40}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(FeReplay, TrailingWordsShortOfARunAreNotInput) {
    StateBytes s;
    // The first three words form one run; the two nines are too few for another and must be
    // ignored.
    s.log = {1, 5, 6, 9, 9};
    s.log_words = 5;
    s.input_frames = 1;
    put(1, s);
    uint32_t frames;
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    EXPECT_EQ(next(3), (Pairs{{5, 6}, {0, 0}, {0, 0}}));
}

TEST_F(FeReplay, EmptyLogGivesZeros) {
    StateBytes s;
    // No runs at all is a valid log: the replay is armed and gives zeros from the first frame.
    s.log.clear();
    s.log_words = 0;
    s.input_frames = 0;
    put(1, s);
    uint32_t frames;
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    EXPECT_EQ(next(2), (Pairs{{0, 0}, {0, 0}}));
}

TEST_F(FeReplay, WithoutReplayNothingIsHandedOut) {
    // Two different marks, so the test sees that neither word is written when the call returns 0.
    uint32_t w[2] = {0xBAD, 0xBEE};
    EXPECT_EQ(fe_replay_active(), 0);
    EXPECT_EQ(fe_replay_next(w), 0);
    EXPECT_EQ(w[0], 0xBADu);
    EXPECT_EQ(w[1], 0xBEEu);

    put(1, StateBytes());
    uint32_t frames;
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    fe_replay_end();
    EXPECT_EQ(fe_replay_active(), 0);
    EXPECT_EQ(fe_replay_next(w), 0);
    EXPECT_EQ(w[0], 0xBADu);
}

TEST_F(FeReplay, ASecondRestoreStartsFromTheBeginning) {
    put(1, StateBytes());
    uint32_t frames;
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    // Uses up the first run, so a kept position would next give {0x30, 0x40} instead of the first
    // pair.
    next(2);
    ASSERT_EQ(fe_state_restore("demo", 1, nullptr, &frames), 1);
    EXPECT_EQ(next(1), (Pairs{{0x10, 0x20}}));
}

}  // namespace
