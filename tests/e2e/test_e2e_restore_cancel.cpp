// Cancelling a long restore on the real program: Esc during the replay brings the start
// menu back within a quarter of a second of the key. The time is counted in frames of
// the replay, each of which the fake adapter makes last at least a millisecond: the
// frames between the key and the stop bound the time from above, however slow the
// machine is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

constexpr int kEsc = 41, kF5 = 62, kF7 = 64;

TEST(E2eRestoreCancel, EscDuringALongReplayStopsItWithinAQuarterSecond) {
    // The quick save at frame 3000 of the first run, loaded at once: the second run
    // replays 3000 frames of at least 1 ms each. Esc comes at four points of it, apart
    // by more than a progress period, so that they meet its cycle at different phases.
    for (const int at : {600, 1200, 1800, 2400}) {
        SCOPED_TRACE(at);
        E2eFolders f("restore-cancel");
        f.add_profile("fake", "libfake.so");
        E2eOptions o;
        o.env = {{"FAKE_ADAPTER_KEYS", "1:3000:" + std::to_string(kF5) + ",1:3001:" + std::to_string(kF7) +
                                           ",2:" + std::to_string(at) + ":" + std::to_string(kEsc)},
                 {"FAKE_ADAPTER_FF_MS", "1"},
                 // The start menu that comes back ends the program.
                 {"FE_UI_SCRIPT", "quit"}};
        // A replay that the key did not stop would go on into the game for ever.
        o.interrupt_after = "state restored";
        E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", f.rom}, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("loading fake: fast-forwarding "), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("state restored"), std::string::npos) << r.err;
        const std::vector<FakeRun> runs = e2e_fake_runs(f);
        ASSERT_EQ(runs.size(), 2u) << r.err;
        EXPECT_TRUE(runs[1].replayed_start);
        // The run stopped at the frame end that saw the cancel; every frame up to it was
        // replayed.
        EXPECT_EQ(runs[1].ff_frames, runs[1].frames);
        const int frames_after_key = runs[1].frames - at;
        EXPECT_GE(frames_after_key, 0);
        EXPECT_LE(frames_after_key, 250) << "frames of at least 1 ms between Esc and the stop";
    }
}

}  // namespace
