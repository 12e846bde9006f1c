// The program end to end with the fake adapter library, on each platform it is built
// for: on Windows the harness starts it with CreateProcessW (a UTF-16 command line and
// environment) and the adapter is a DLL. The start-up failures print the same lines and
// exit codes on both, the adapter calls the program's cJSON, folders and a ROM set whose
// names are not ASCII work, and a damaged settings file is kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

namespace fs = std::filesystem;

fs::path u8(const std::string& s) { return fs::path(std::u8string(s.begin(), s.end())); }

std::string utf8(const fs::path& p) {
    const std::u8string s = p.generic_u8string();
    return std::string(s.begin(), s.end());
}

void write(const std::string& path, const std::string& text) {
    fs::create_directories(u8(path).parent_path());
    std::ofstream(u8(path), std::ios::binary) << text;
}

struct FakeGame {
    E2eFolders f;
    explicit FakeGame(const std::string& name) : f(name) { f.add_profile("fake", E2E_FAKE_ADAPTER); }
};

std::string replaced(std::string line, const E2eFolders& f) {
    for (auto [key, value] :
         {std::pair<std::string, std::string>{"{assets}", f.assets}, {"{config}", f.config()}}) {
        size_t at = line.find(key);
        if (at != std::string::npos) line.replace(at, key.size(), value);
    }
    return line;
}

#ifdef _WIN32
const std::string kLibrary = ".dll";
#else
const std::string kLibrary = ".so";
#endif

TEST(PlatformE2e, StartUpFailuresPrintTheirLinesAndExitCodes) {
    struct Case {
        const char* name;
        std::string adapter;  // "": no profile at all
        std::vector<std::string> args;
        int exit_code;
        std::vector<std::string> lines;  // {assets} and {config} stand for the test's folders
        bool bad_library = false;        // the adapter named is a text file
    };
    const std::string v2 = FE_E2E_ADAPTER_V2, noentry = FE_E2E_ADAPTER_NOENTRY;
    const std::vector<std::string> play = {"--test", "--start"};
    const std::vector<Case> cases = {
        {"no profiles", "", play, 1,
         {"no game profiles found (looked in {assets}/profiles and {config}/profiles)\n"}},
        {"library missing", "nothing" + kLibrary, play, 1,
         {"profile fake: cannot load adapter {assets}/adapters/nothing" + kLibrary + " (",
          "no usable game adapters\n"}},
        {"not a library", "broken" + kLibrary, play, 1,
         {"profile fake: cannot load adapter {assets}/adapters/broken" + kLibrary + " (",
          "no usable game adapters\n"},
         true},
        {"api version 2", v2, play, 1,
         {"profile fake: " + v2 + ": incompatible adapter API version\n", "no usable game adapters\n"}},
        {"no entry", noentry, play, 1,
         {"profile fake: " + noentry + " has no fe_adapter_entry\n", "no usable game adapters\n"}},
        {"bad option", E2E_FAKE_ADAPTER, {"--test", "--start", "--frames", "abc"}, 1,
         {"usage: --frames abc: "}},
        {"missing ROM set", E2E_FAKE_ADAPTER, {"--test", "--start", "{root}/missing"}, 1,
         {"no usable ROM set for fake: not found\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("platform-startup");
        if (!c.adapter.empty()) f.add_profile("fake", c.adapter);
        if (c.bad_library) write(f.assets + "/adapters/" + c.adapter, "not a library\n");
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(a == "{root}/missing" ? f.root + "/missing" : a);
        if (args.back() != f.root + "/missing") args.push_back(f.rom);
        E2eResult r = e2e_run(f, args);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        for (const std::string& line : c.lines)
            EXPECT_EQ(e2e_count(r.err, replaced(line, f)), 1u) << replaced(line, f) << "\n" << r.err;
        // A start-up failure saves nothing and runs nothing.
        EXPECT_FALSE(e2e_exists(f.config() + "/frontend.json"));
        EXPECT_TRUE(e2e_fake_runs(f).empty());
    }
}

// An adapter named by a path of the platform's own absolute form binds from there.
TEST(PlatformE2e, AbsoluteAdapterPathBinds) {
    E2eFolders f("platform-absolute");
    const std::string absolute = utf8(fs::absolute(u8(FE_E2E_ADAPTER)));
#ifdef _WIN32
    ASSERT_EQ(absolute[1], ':') << absolute;  // "C:/...", as a user would write it
#endif
    f.add_profile("fake", absolute);
    E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "3", f.rom});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(e2e_fake_runs(f).size(), 1u);
    EXPECT_EQ(e2e_fake_runs(f)[0].frames, 3);
}

// The fake adapter writes its trace lines with cJSON, which it does not contain: the
// version it reports is the program's own cJSON's.
TEST(PlatformE2e, AdapterCallsTheProgramsJsonLibrary) {
    FakeGame g("platform-cjson");
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "2", g.f.rom});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(e2e_fake_runs(g.f).size(), 1u);
    EXPECT_NE(e2e_read(g.f.trace).find("\"cjson\":\"1.7.15\""), std::string::npos) << e2e_read(g.f.trace);
}

// On Windows an adapter DLL names the program it takes cJSON from by its file name,
// "holvane-frontend.exe" (the import library's): a renamed copy cannot load it and says
// so as for any DLL that does not load, while a copy under the program's own name can.
// On Linux the program's cJSON is in the global scope whatever the program is called.
TEST(PlatformE2e, RenamedProgramAndAdapterLibraries) {
    const fs::path program = u8(FE_E2E_PROGRAM);
    for (const char* name : {"holvane-frontend", "holvane"}) {
        SCOPED_TRACE(name);
        FakeGame g(std::string("platform-renamed-") + name);
        const fs::path folder = u8(g.f.root) / "copy";
        fs::create_directories(folder);
        fs::copy_file(program, folder / (name + program.extension().string()));
#ifdef _WIN32
        fs::copy_file(program.parent_path() / "SDL2.dll", folder / "SDL2.dll");
#endif
        E2eOptions o;
        o.program = utf8(folder / (name + program.extension().string()));
        E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "2", g.f.rom}, o);
        ASSERT_FALSE(r.timed_out);
#ifdef _WIN32
        const bool loads = std::string(name) == "holvane-frontend";
#else
        const bool loads = true;
#endif
        if (loads) {
            EXPECT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(e2e_fake_runs(g.f).size(), 1u) << r.err;
        } else {
            EXPECT_EQ(r.exit_code, 1) << r.err;
            EXPECT_NE(r.err.find("profile fake: cannot load adapter " + g.f.assets + "/adapters/" + E2E_FAKE_ADAPTER +
                                 " ("),
                      std::string::npos)
                << r.err;
            EXPECT_NE(r.err.find("no usable game adapters\n"), std::string::npos) << r.err;
            EXPECT_TRUE(e2e_fake_runs(g.f).empty());
        }
    }
}

// Every folder the program reads or writes, and the ROM set, under names that are not
// ASCII: settings, states and a screenshot are written and read back.
TEST(PlatformE2e, FoldersAndRomSetWithNonAsciiNames) {
    E2eFolders f("platform-names");
    const std::string base = f.root + "/Données/テスト";
    f.home = base + "/home";
    f.assets = base + "/assets";
    f.rom = f.root + "/Données/rom テスト";
    f.work = base + "/work";
    for (const std::string& d : {f.home, f.assets + "/profiles", f.assets + "/adapters", f.rom, f.work})
        fs::create_directories(u8(d));
    fs::copy_file(u8(FE_E2E_ADAPTER), u8(f.assets + "/adapters/" + E2E_FAKE_ADAPTER));
    write(f.rom + "/fake.bin", "0123456789abcdef");
    f.add_profile("fake", E2E_FAKE_ADAPTER);

    // F5 (scancode 62) writes slot 1 at frame 150, F7 (64) loads it at frame 300; more
    // than 300 frames logged when the run ends write the autosave.
    E2eOptions o;
    o.env = {{"FAKE_ADAPTER_KEYS", "1:150:62,1:300:64"}};
    E2eResult r = e2e_run(
        f, {"--test", "--start", "--turbo", "--frames", "400", "--shot-at", "20", "écran テスト.png", f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("state restored and verified"), std::string::npos) << r.err;
    EXPECT_TRUE(e2e_exists(f.data() + "/states/fake/slot1.state"));
    EXPECT_TRUE(e2e_exists(f.data() + "/states/fake/slot0.state"));
    EXPECT_EQ(e2e_read(f.work + "/écran テスト.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::vector<FakeRun> runs = e2e_fake_runs(f);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].nvram_dir.rfind(f.data(), 0), 0u) << runs[0].nvram_dir;
    const std::string settings = e2e_read(f.config() + "/games/fake.json");
    EXPECT_NE(settings.find("rom テスト"), std::string::npos) << settings;

    // The next start finds the ROM set through the settings it wrote, and continues
    // from the autosave (the start menu's second item).
    E2eOptions next;
    next.env = {{"FE_UI_SCRIPT", "down,ok"}};
    r = e2e_run(f, {"--test", "--turbo", "--frames", "450"}, next);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("loading fake: fast-forwarding "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("state restored and verified"), std::string::npos) << r.err;
    EXPECT_EQ(e2e_fake_runs(f).size(), 3u);
}

// A settings file that does not parse is moved aside whole, never lost, and the file
// written at exit is whole again.
TEST(PlatformE2e, DamagedSettingsFileIsKeptAside) {
    FakeGame g("platform-damaged");
    const std::string path = g.f.config() + "/games/fake.json";
    const std::string text = "{\"theme\": \"arcade_red\",,\n \"autosave_min\": 2}\n";
    write(path, text);
    write(path + ".bad", "an older damaged copy");
    E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", g.f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(e2e_count(r.err, "settings: " + path + " does not parse (error at byte 24); kept as " + path +
                                   ".bad, defaults in use\n"),
              1u)
        << r.err;
    EXPECT_EQ(e2e_read(path + ".bad"), text);
    EXPECT_NE(e2e_read(path).find("\"theme\":"), std::string::npos);
}

}  // namespace
