// The program's exit codes, one case per code, through the real program: 0 a normal
// end, 1 a start-up failure (a usage error among them), 2 a restored state that failed
// verification, 3 a self-test mismatch. Each case also names the line that says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

constexpr int kF5 = 62, kF7 = 64;

TEST(E2eExitCodes, OneCasePerCode) {
    struct Case {
        const char* name;
        int code;
        std::vector<std::string> args;  // the fake game's ROM set follows
        std::vector<std::pair<std::string, std::string>> env;
        const char* line;  // a line of standard error, whole ("" for none)
    };
    const std::string f5 = std::to_string(kF5), f7 = std::to_string(kF7);
    const std::vector<Case> cases = {
        {"normal end", 0, {"--test", "--start", "--turbo", "--frames", "5"}, {}, ""},
        {"usage error", 1, {"--test", "--start", "--frames", "abc"}, {},
         "usage: --frames abc: expected a whole number of frames above 0\n"},
        // A quick save loaded at once into a game that never plays the same twice: the
        // game goes on after the failed verification, and the code stays at the end.
        {"verification failed", 2, {"--test", "--start", "--turbo", "--frames", "1000"},
         {{"FAKE_ADAPTER_NONDET", "1"}, {"FAKE_ADAPTER_KEYS", "1:400:" + f5 + ",1:401:" + f7}},
         "state verification FAILED: got "},
        {"self-test mismatch", 3, {"--selftest-state", "60", "30", "--turbo"},
         {{"FAKE_ADAPTER_NONDET", "1"}}, "selftest: after reload+continue hash "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("exit-codes");
        f.add_profile("fake", "libfake.so");
        E2eOptions o;
        o.env = c.env;
        std::vector<std::string> args = c.args;
        args.push_back(f.rom);
        const E2eResult r = e2e_run(f, args, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << c.line << "\n" << r.err;
    }
}

// A scripted run without a usable ROM set ends with 1 as well (E2eStartup,
// PlayWithoutAUsableRomSetExitsOne), and so does one whose game stops on an error
// (E2eSelftest, AdapterFailuresOfScriptedRunsExitOne).

TEST(E2eExitCodes, ATestRunWhoseShotCannotBeWrittenEndsWithOne) {
    E2eFolders f("shot-unwritable");
    f.add_profile("fake", "libfake.so");
    const E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "5", "--shot-at", "2",
                                    f.root + "/no-such-folder/shot.png", f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    const std::vector<FakeRun> runs = e2e_fake_runs(f);
    ASSERT_EQ(runs.size(), 1u) << r.err;
    EXPECT_EQ(runs[0].frames, 5) << "the run goes on to its end";
}

// A game that stops on an error toasts what the adapter said (E2eFirstUse,
// AdapterErrorEndsEveryScriptedRunWithOneAndToastsItsMessage); one that said nothing
// gets the general words.
TEST(E2eExitCodes, AFailureWithoutAMessageToastsTheGeneralWords) {
    E2eFolders f("silent-failure");
    f.add_profile("fake", "libfake.so");
    E2eOptions o;
    o.env = {{"FAKE_ADAPTER_FAIL", "silent"}, {"FE_TRACE", "1"}};
    const E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "5", f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(e2e_count(r.err, "[fe] toast: The game runtime reported an error\n"), 1u) << r.err;
}

TEST(E2eExitCodes, UnknownOptionsAreNamedAndTheRunGoesOn) {
    E2eFolders f("unknown-options");
    f.add_profile("fake", "libfake.so");
    const E2eResult r = e2e_run(f, {"--test", "--bogus", "--start", "--fulscreen", "--turbo", "--frames", "5", f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(e2e_count(r.err, "unknown option --bogus: passed over\n"), 1u) << r.err;
    EXPECT_EQ(e2e_count(r.err, "unknown option --fulscreen: passed over\n"), 1u) << r.err;
    const std::vector<FakeRun> runs = e2e_fake_runs(f);
    ASSERT_EQ(runs.size(), 1u) << r.err;
    EXPECT_EQ(runs[0].frames, 5);
}

}  // namespace
