/*
 * Drives the self-test through a save, a continued run, a reload and the same stretch again, with
 * a loop in place of the game. The fixture's run() ends each frame with either the restore step or
 * the self-test step, then logs one input poll, until an action is pending; reload() answers the
 * load request that ends the first pass. A full check is therefore run(), reload(), run(), in that
 * order. The passes share one context, the global input log and replay, and the slot files of the
 * fixture's folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "fe_context.h"
#include "fe_input_log.h"
#include "fe_platform.h"
#include "fe_replay.h"
#include "fe_restore_step.h"
#include "fe_selftest.h"
#include "fe_state_file.h"
#include "fe_test_adapter.h"
#include "fe_test_files.h"

namespace {

// Frame ends and input polls of one run, in the adapter's order, with the self-test at
// each frame end and the replay's words while restoring. The state hash the adapter
// reports is hash_at(frames in the log).
class FeSelfTest : public ::testing::Test {
protected:
    FeFolders folders{"selftest"};
    std::unique_ptr<FeContext> ctx{new FeContext()};
    // A plain function pointer, so a test can swap the hash between the two passes. This one
    // depends on the frame count alone: 4 frames give 0x1004 and 7 give 0x1007 in either pass.
    uint64_t (*hash_at)(uint32_t) = [](uint32_t n) { return uint64_t{0x1000} + n; };

    void SetUp() override {
        fe_test_adapter_reset();
        fe_replay_end();
        std::strcpy(ctx->profiles[0].game_id, "demo");
        ctx->current = 0;
        ctx->adapter = fe_test_adapter();
        ctx->selftest = 1;
        // Save when the log holds 4 frames, compare when it holds 4 + 3 = 7.
        ctx->selftest_at = 4;
        ctx->selftest_len = 3;
        fe_input_log_begin(ctx->adapter, "rom");
    }
    void TearDown() override { fe_replay_end(); }

    // Runs until a frame end leaves an action pending; the input words are the frame
    // number, so the two passes must replay the same inputs to agree.
    void run() {
        for (int guard = 0; guard < 1000; ++guard) {
            // Set before the step, which reads the adapter's hash for the frames logged so far.
            fe_test_adapter_state.hash = hash_at(fe_input_log_frames());
            if (ctx->restoring) fe_restore_step_at(ctx.get(), 0);
            else fe_selftest_step(ctx.get());
            if (ctx->pending_action) return;
            // While a replay is active its words replace these; once it has ended the frame number
            // is logged again.
            uint32_t w[2] = {fe_input_log_frames(), 0};
            fe_replay_next(w);
            fe_input_log_record(w);
        }
        FAIL() << "the run never stopped";
    }
    // What the play loop does for FE_ACTION_LOAD_SLOT.
    void reload() {
        ASSERT_EQ(ctx->pending_action, FE_ACTION_LOAD_SLOT);
        // Left set, it would end the next run() at its first frame end.
        ctx->pending_action = 0;
        uint32_t frames = 0;
        ASSERT_EQ(fe_state_restore("demo", ctx->pending_slot, ctx->adapter, &frames), 1);
        ctx->restoring = 1;
        ctx->restore_frames = frames;
    }
};

TEST_F(FeSelfTest, DeterministicRunPasses) {
    testing::internal::CaptureStderr();
    run();
    EXPECT_EQ(ctx->selftest_phase, 2);
    EXPECT_EQ(ctx->pending_slot, 1);
    EXPECT_EQ(ctx->selftest_hash_saved, 0x1004u);
    EXPECT_EQ(ctx->selftest_hash_run, 0x1007u);
    EXPECT_EQ(fe_input_log_frames(), 7u);
    reload();
    run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctx->pending_action, FE_ACTION_QUIT);
    EXPECT_EQ(ctx->exit_code, 0);
    EXPECT_EQ(ctx->selftest_phase, FE_SELFTEST_DONE);
    // 7 again, not 14: the reload starts a new log, the replay refills its 4 frames and 3 live
    // ones follow.
    EXPECT_EQ(fe_input_log_frames(), 7u);
    EXPECT_NE(err.find("selftest: saved at input frame 4, hash 0000000000001004\n"), std::string::npos);
    EXPECT_NE(err.find("selftest: continued to 7, hash 0000000000001007; reloading state\n"),
              std::string::npos);
    EXPECT_NE(err.find("selftest: after reload+continue hash 0000000000001007 -> IDENTICAL (deterministic)\n"),
              std::string::npos)
        << err;
}

TEST_F(FeSelfTest, DifferentHashAfterTheReloadFails) {
    testing::internal::CaptureStderr();
    run();
    reload();
    // Frame 4 keeps its saved hash, so the restore verifies and leaves the exit code at 0; the
    // hash at 7 differs, which gives code 3.
    hash_at = [](uint32_t n) { return n == 4 ? uint64_t{0x1004} : uint64_t{0x2000} + n; };
    run();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctx->pending_action, FE_ACTION_QUIT);
    EXPECT_EQ(ctx->exit_code, 3);
    EXPECT_NE(err.find("hash 0000000000002007 -> MISMATCH\n"), std::string::npos) << err;
}

TEST_F(FeSelfTest, MatchKeepsAFailedVerificationsCode) {
    testing::internal::CaptureStderr();
    run();
    reload();
    ctx->exit_code = 2;  // the replay's verification failed on the way
    run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctx->selftest_phase, FE_SELFTEST_DONE);
    EXPECT_EQ(ctx->exit_code, 2);
}

TEST_F(FeSelfTest, AdapterWithoutStateHashCannotPass) {
    ctx->adapter = fe_test_adapter_no_hash();
    testing::internal::CaptureStderr();
    run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctx->pending_action, FE_ACTION_QUIT);
    EXPECT_EQ(ctx->exit_code, 3);
    // Refused at the first frame end, before a single input was logged.
    EXPECT_EQ(fe_input_log_frames(), 0u);
}

TEST_F(FeSelfTest, UnwritableSlotFailsInsteadOfReloadingAnOldOne) {
    ASSERT_EQ(fe_state_write("demo", 1, nullptr, nullptr), 1);  // an old slot 1
    std::string tmp = folders.home + "/data/states/demo/slot1.state.tmp";
    ASSERT_EQ(fe_plat_make_folder(tmp.c_str()), 0);
    testing::internal::CaptureStderr();
    run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctx->pending_action, FE_ACTION_QUIT);
    EXPECT_EQ(ctx->exit_code, 3);
    // Stopped at the save point: no reload was asked for, although slot 1 still holds the old
    // state.
    EXPECT_EQ(fe_input_log_frames(), 4u);
}

TEST_F(FeSelfTest, NothingWithoutSelfTestOrWithAnActionPending) {
    ctx->selftest = 0;
    for (int i = 0; i < 10; ++i) {
        fe_selftest_step(ctx.get());
        uint32_t w[2] = {0, 0};
        fe_input_log_record(w);
    }
    EXPECT_EQ(ctx->selftest_phase, 0);
    EXPECT_EQ(ctx->pending_action, 0);
    ctx->selftest = 1;
    // A new log counts from 0 again, so the 4 polls below land on the save point and only the
    // pending action holds the step back.
    fe_input_log_begin(ctx->adapter, "rom");
    for (int i = 0; i < 4; ++i) {
        uint32_t w[2] = {0, 0};
        fe_input_log_record(w);
    }
    ctx->pending_action = FE_ACTION_MENU;
    fe_selftest_step(ctx.get());
    EXPECT_EQ(ctx->selftest_phase, 0);
}

}  // namespace
