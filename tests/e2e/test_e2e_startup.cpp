// Start-up of the real program: adapter binding, game choice, the refusal to run
// without a ROM set and the line that tells an unusable one, the version, and the JSON
// library exported to adapter libraries.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_run.h"
#include "support/romset_builder.h"

namespace {

TEST(E2eStartup, FailuresExitOneWithTheirLines) {
    struct Case {
        const char* name;
        const char* adapter;  // nullptr: no profile at all
        std::vector<std::string> args;
        std::vector<std::string> lines;  // {folder} stands for the test's folders
    };
    const std::string v2 = FE_E2E_ADAPTER_V2, noentry = FE_E2E_ADAPTER_NOENTRY;
    const std::vector<Case> cases = {
        {"no profiles", nullptr, {"--start"},
         {"no game profiles found (looked in {assets}/profiles and {config}/profiles)"}},
        {"unknown game", "libfake.so", {"--game", "nope", "--start"}, {"unknown game nope"}},
        {"library missing", "/nonexistent/libnothing.so", {"--start"},
         {"profile fake: cannot load adapter /nonexistent/libnothing.so (",
          "no usable game adapters"}},
        {"not in adapters", "libnothing.so", {"--start"},
         {"profile fake: cannot load adapter {assets}/adapters/libnothing.so ("}},
        {"api version 2", v2.c_str(), {"--start"},
         {"profile fake: " + v2 + ": incompatible adapter API version", "no usable game adapters"}},
        {"no entry", noentry.c_str(), {"--start"},
         {"profile fake: " + noentry + " has no fe_adapter_entry", "no usable game adapters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("startup-fails");
        if (c.adapter) f.add_profile("fake", c.adapter);
        std::vector<std::string> args = c.args;
        args.push_back(f.rom);
        E2eResult r = e2e_run(f, args);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        for (std::string line : c.lines) {
            for (auto [key, value] : {std::pair<std::string, std::string>{"{assets}", f.assets},
                                      {"{config}", f.config()}}) {
                size_t at = line.find(key);
                if (at != std::string::npos) line.replace(at, key.size(), value);
            }
            EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
        }
        // A start-up failure saves nothing.
        EXPECT_FALSE(e2e_exists(f.config() + "/frontend.json"));
        EXPECT_TRUE(e2e_fake_runs(f).empty());
    }
}

// Runs nobody can steer to a ROM set. "--start" alone shows the start menu instead
// (test_e2e_menu.cpp), as does a run with a test script.
TEST(E2eStartup, PlayWithoutAUsableRomSetExitsOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"--start", "--test"}, {"--test"}, {"--frames", "10"}, {"--selftest-state", "10", "10"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        E2eFolders f("no-rom");
        f.add_profile("fake", "libfake.so");
        std::vector<std::string> a = args;
        a.push_back(f.root + "/missing");
        E2eResult r = e2e_run(f, a);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find("no usable ROM set for fake: "), std::string::npos) << r.err;
        EXPECT_TRUE(e2e_fake_runs(f).empty());
    }
}

// Whatever the mode, a start-up whose ROM set cannot be used says why on standard error,
// once: the same status the Game / ROM page shows.
TEST(E2eStartup, UnusableRomSetIsToldOnceInEveryMode) {
    struct Set {
        const char* name;
        const char* path;  // under the test's root; nullptr: no ROM path given
        const char* status;
    };
    const std::string missing = "1 file(s) missing or wrong size (e.g. fake.bin)";
    const std::vector<Set> sets = {
        {"empty folder", "empty", missing.c_str()},
        {"zip of another set", "other.zip", missing.c_str()},
        {"member cut short", "short", missing.c_str()},
        {"not a zip", "notes.txt", "not a zip file"},
        {"no such path", "nowhere", "not found"},
        {"none given", nullptr, "no rom selected"},
    };
    struct Mode {
        const char* name;
        std::vector<std::string> args;
        const char* script;  // FE_UI_SCRIPT, nullptr: none
        int exit_code;
    };
    const std::vector<Mode> modes = {
        {"start menu", {}, "quit", 0},
        {"--start", {"--start"}, "quit", 0},
        {"--test", {"--test"}, nullptr, 1},
    };
    for (const Set& set : sets) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(set.name) + ", " + mode.name);
            E2eFolders f("rom-told");
            f.add_profile("fake", "libfake.so");
            const std::string root = f.root + "/";
            mkdir((root + "empty").c_str(), 0777);
            mkdir((root + "short").c_str(), 0777);
            std::ofstream(root + "short/fake.bin") << "0123456789";
            std::ofstream(root + "notes.txt") << "a text, not an archive\n";
            const uint8_t other[16] = {};
            const std::vector<uint8_t> zip = vxm_test_zip_bytes({{"other.bin", other, sizeof other, 0}});
            ASSERT_TRUE(vxm_test_write_file(root + "other.zip", zip.data(), zip.size()));
            std::vector<std::string> args = mode.args;
            if (set.path) args.push_back(root + set.path);
            E2eOptions o;
            if (mode.script) o.env = {{"FE_UI_SCRIPT", mode.script}};
            E2eResult r = e2e_run(f, args, o);
            ASSERT_FALSE(r.timed_out);
            EXPECT_EQ(r.exit_code, mode.exit_code) << r.err;
            EXPECT_EQ(e2e_count(r.err, std::string("no usable ROM set for fake: ") + set.status + "\n"), 1u) << r.err;
            EXPECT_EQ(e2e_count(r.err, "no usable ROM set"), 1u) << r.err;
            EXPECT_TRUE(e2e_fake_runs(f).empty());
        }
    }
}

TEST(E2eStartup, GameWithoutAdapterGivesWayToTheFirstUsable) {
    E2eFolders f("fallback");
    f.add_profile("broken", "/nonexistent/libnothing.so");
    f.add_profile("fake", "libfake.so");
    E2eResult r = e2e_run(f, {"--game", "broken", "--test", "--start", "--turbo", "--frames", "5",
                              f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("profile broken: cannot load adapter"), std::string::npos);
    ASSERT_EQ(e2e_fake_runs(f).size(), 1u);
    EXPECT_NE(e2e_read(f.config() + "/frontend.json").find("\"last_game\":\t\"fake\""),
              std::string::npos)
        << e2e_read(f.config() + "/frontend.json");
}

TEST(E2eStartup, AbsoluteAdapterPathBinds) {
    E2eFolders f("absolute");
    f.add_profile("fake", FE_E2E_ADAPTER);
    E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "3", f.rom});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(e2e_fake_runs(f).size(), 1u);
    EXPECT_EQ(e2e_fake_runs(f)[0].frames, 3);
}

// The fake adapter calls cJSON (its trace lines are written with it) without linking it,
// so every run above depends on the program providing cJSON to adapter libraries.
TEST(E2eStartup, ProgramProvidesTheJsonLibraryToAdapters) {
    const std::string needed = e2e_command_output(std::string("readelf -d ") + FE_E2E_ADAPTER);
    if (needed.empty()) GTEST_SKIP() << "readelf is not available";
    EXPECT_EQ(needed.find("cjson"), std::string::npos) << needed;
    const std::string undefined = e2e_command_output(std::string("nm -D -u ") + FE_E2E_ADAPTER);
    EXPECT_NE(undefined.find("cJSON_PrintUnformatted"), std::string::npos);

    const std::string symbols = e2e_command_output(std::string("nm -D ") + FE_E2E_PROGRAM);
    // Functions the frontend itself never calls are in the program's table too.
    for (const char* fn : {"cJSON_Parse", "cJSON_Version", "cJSON_Minify", "cJSON_CreateIntArray"})
        EXPECT_NE(symbols.find(std::string(" ") + fn + "\n"), std::string::npos) << fn;

    E2eFolders f("exports");
    f.add_profile("fake", "libfake.so");
    E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "2", f.rom});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(e2e_read(f.trace).find("\"cjson\":\"1."), std::string::npos);
}

// "--version" names the version that the About page shows ("Holvane Recompilation
// Frontend 1.0.0", test_fe_menu_pages_info.cpp).
TEST(E2eStartup, VersionOptionPrintsTheOneVersion) {
    EXPECT_EQ(e2e_command_output(std::string(FE_E2E_PROGRAM) + " --version"), "Holvane Frontend 1.0.0\n");
}

}  // namespace
