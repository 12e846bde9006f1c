// "--selftest-state" through the real program, and the exit codes of runs that fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

struct FakeGame {
    E2eFolders f;
    explicit FakeGame(const std::string& name) : f(name) { f.add_profile("fake", "libfake.so"); }
};

// The hash text following prefix in text (16 hex digits), or "".
std::string hash_after(const std::string& text, const std::string& prefix) {
    size_t at = text.find(prefix);
    return at == std::string::npos ? "" : text.substr(at + prefix.size(), 16);
}

TEST(E2eSelftest, DeterministicGamePassesWithItsLinesInOrder) {
    FakeGame g("selftest");
    // Unpaced: the comparison does not depend on the clock, and a paced run of 1,500
    // frames takes some twenty seconds on a quiet machine and far longer on a loaded one.
    E2eResult r = e2e_run(g.f, {"--selftest-state", "600", "300", "--turbo", "--size", "640x400", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> lines = {
        "selftest: saved at input frame 600, hash ",
        "selftest: continued to 900, hash ",
        "loading fake: fast-forwarding 600 frames",
        "state restored and verified (hash ",
        "selftest: after reload+continue hash ",
        "-> IDENTICAL (deterministic)",
    };
    size_t at = 0;
    for (const std::string& l : lines) {
        at = e2e_find(r.err, l, at);
        EXPECT_NE(at, std::string::npos) << l << "\n" << r.err;
    }
    const std::string saved = hash_after(r.err, "saved at input frame 600, hash ");
    const std::string run = hash_after(r.err, "continued to 900, hash ");
    EXPECT_EQ(hash_after(r.err, "state restored and verified (hash "), saved);
    EXPECT_EQ(hash_after(r.err, "after reload+continue hash "), run);
    EXPECT_NE(saved, run);

    std::vector<FakeRun> runs = e2e_fake_runs(g.f);
    ASSERT_EQ(runs.size(), 2u);
    // The first pass stops at frame end 901 (900 logged), the reload replays 600 frames
    // without pictures and runs on to frame end 901 again.
    EXPECT_EQ(runs[0].frames, 901);
    EXPECT_FALSE(runs[0].replayed_start);
    EXPECT_TRUE(runs[1].replayed_start);
    EXPECT_EQ(runs[1].frames, 901);
    EXPECT_EQ(runs[1].ff_frames, 601);
    EXPECT_EQ(runs[1].pushes, 300);
}

TEST(E2eSelftest, NondeterministicGameIsAMismatch) {
    FakeGame g("selftest-nondet");
    E2eOptions o;
    o.env = {{"FAKE_ADAPTER_NONDET", "1"}};
    E2eResult r = e2e_run(g.f, {"--selftest-state", "600", "300", "--turbo", g.f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    // The replay's verification fails first (2); the mismatch then raises it to 3.
    EXPECT_NE(r.err.find("state verification FAILED"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("-> MISMATCH"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("IDENTICAL"), std::string::npos);
    EXPECT_EQ(r.exit_code, 3);
}

TEST(E2eSelftest, SelftestCutShortIsAMismatch) {
    FakeGame g("selftest-short");
    E2eResult r =
        e2e_run(g.f, {"--selftest-state", "600", "300", "--turbo", "--frames", "700", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 3) << r.err;
    EXPECT_NE(r.err.find("selftest: the run ended before the comparison -> MISMATCH"),
              std::string::npos);
}

TEST(E2eSelftest, AdapterFailuresOfScriptedRunsExitOne) {
    struct Case {
        const char* fail;
        std::vector<std::string> args;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"rom", {"--test", "--start", "--turbo", "--frames", "100"},
         "[adapter] cannot load the ROM set"},
        {"untraced@50", {"--test", "--start", "--turbo", "--frames", "100"},
         "[adapter] untraced code at 012345 (indirect target missing from the trace)"},
        // The self-test cannot finish either, but the failure's own code stands.
        {"untraced@70", {"--selftest-state", "60", "30", "--turbo"}, "[adapter] untraced code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail);
        FakeGame g("adapter-fails");
        E2eOptions o;
        o.env = {{"FAKE_ADAPTER_FAIL", c.fail}};
        std::vector<std::string> args = c.args;
        args.push_back(g.f.rom);
        E2eResult r = e2e_run(g.f, args, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << r.err;
    }
}

}  // namespace
