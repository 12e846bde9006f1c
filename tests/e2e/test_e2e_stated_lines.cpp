// The lines the program states on standard error, found whole, with their values, in
// what the real program writes: each expected line is a pattern that one line of the
// output must match from its first character to its last.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "support/romset_builder.h"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The submatches of the first line that matches pattern whole; empty when none does.
std::smatch first_match(const std::vector<std::string>& lines, const std::string& pattern) {
    const std::regex re(pattern);
    for (const std::string& l : lines) {
        std::smatch m;
        if (std::regex_match(l, m, re)) return m;
    }
    return {};
}

// pattern with the regular-expression characters of text made literal.
std::string lit(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

void expect_lines(const E2eResult& r, const std::vector<std::string>& patterns) {
    const std::vector<std::string> lines = lines_of(r.err);
    for (const std::string& p : patterns) EXPECT_FALSE(first_match(lines, p).empty()) << p << "\n" << r.err;
}

void write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The synthetic game's set as a zip with "u50.bin" first (deflated when asked, the rest
// stored), so that u50.bin's local header is at 0 and its central entry the first.
std::vector<uint8_t> game_zip(bool deflate_u50) {
    std::vector<std::vector<uint8_t>> data;
    std::vector<std::string> names = {"u50.bin"};
    for (int i = 0; i < VXM_ROMSET_REQUIRED; ++i)
        if (std::string(vxm_romset_required[i].name) != "u50.bin") names.push_back(vxm_romset_required[i].name);
    for (const std::string& n : names) data.push_back(read_bytes(romset() + "/" + n));
    std::vector<VxmTestZipEntry> entries;
    for (size_t i = 0; i < names.size(); ++i)
        entries.push_back({names[i], data[i].data(), data[i].size(), i == 0 && deflate_u50 ? 8 : 0});
    return vxm_test_zip_bytes(entries);
}

struct BuiltInGame {
    E2eFolders f;
    explicit BuiltInGame(const std::string& name) : f(name) { EXPECT_TRUE(copy_game_profile(f)); }
};

TEST(E2eStatedLines, UnreadableRomSetsGiveTheReaderCode) {
    struct Case {
        const char* name;
        std::vector<uint8_t> zip;
        std::string code, cause;
        // The adapter's line; after damage that only unpacking finds it names the member.
        std::string adapter;
    };
    std::vector<Case> cases;
    // Its deflate stream begins with a block of type 3, which does not exist.
    std::vector<uint8_t> damaged = game_zip(true);
    damaged[30 + (damaged[26] | damaged[27] << 8) + (damaged[28] | damaged[29] << 8)] = 0xFF;
    cases.push_back({"a damaged member", damaged, "-2",
                     "'u50.bin' does not inflate to its 2097152 bytes: the member is damaged",
                     "[adapter] cannot load the ROM set: u50.bin does not inflate (damaged data)"});
    // The directory is in order (the start-up check reads only it), but u50.bin's local
    // header offset points past the end of the archive.
    std::vector<uint8_t> cut = game_zip(false);
    const size_t central = le32(cut, cut.size() - 22 + 16);
    for (int k = 0; k < 4; ++k) cut[central + 42 + k] = 0xF0;
    cases.push_back({"a local header past the end", cut, "-1",
                     "the local header of 'u50.bin' lies past the end of the archive (cut short?)",
                     "[adapter] cannot load the ROM set"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuiltInGame g("romset-code");
        const std::string path = g.f.root + "/set.zip";
        ASSERT_TRUE(vxm_test_write_file(path, c.zip.data(), c.zip.size()));
        const E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", "--game", "vexmoor", path});
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        // Told once, though the set is read for the start data and again for the run.
        EXPECT_EQ(e2e_count(r.err, "cannot read romset '" + path + "' (" + c.code + ")\nromset: " + c.cause + "\n"),
                  1u)
            << r.err;
        expect_lines(r, {lit(c.adapter)});
    }
}

TEST(E2eStatedLines, MissingAndWrongSizedMembers) {
    // A profile of the built-in game that lists only one member lets a set through the
    // start-up check that the loader then refuses, member by member.
    BuiltInGame g("romset-members");
    write(g.f.assets + "/profiles/vexmoor.json",
          R"({"game_id": "vexmoor", "title": "Vexmoor", "adapter": "vexmoor",
              "rom": {"files": [{"name": "b1.u27", "size": 524288}]}})");
    const std::string set = g.f.root + "/set";
    ASSERT_EQ(mkdir(set.c_str(), 0777), 0);
    for (int i = 0; i < VXM_ROMSET_REQUIRED; ++i) {
        const std::string name = vxm_romset_required[i].name;
        if (name == "u7.bin" || name == "u62.bin") continue;
        ASSERT_EQ(symlink((romset() + "/" + name).c_str(), (set + "/" + name).c_str()), 0);
    }
    const std::vector<uint8_t> half(1048576, 0);
    ASSERT_TRUE(vxm_test_write_file(set + "/u62.bin", half.data(), half.size()));
    const E2eResult r = e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "5", set});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    expect_lines(r, {lit("rom: u62.bin has size 1048576, expected 2097152"), lit("rom: missing u7.bin"),
                     lit("[adapter] cannot load the ROM set")});
}

TEST(E2eStatedLines, StartUpLines) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> env;
        int code;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"no video driver", {{"SDL_VIDEODRIVER", "nosuch"}}, 1, {lit("SDL: nosuch not available")}},
        {"no audio driver", {{"SDL_AUDIODRIVER", "nosuch"}}, 1, {lit("SDL: Audio target 'nosuch' not available")}},
        {"no audio device",
         {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/no/such/folder/out.raw"}},
         0,
         {lit("audio: no device (Couldn't open /no/such/folder/out.raw)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E2eFolders f("startup-lines");
        f.add_profile("fake", "libfake.so");
        E2eOptions o;
        o.env = c.env;
        const E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "5", f.rom}, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, c.code) << r.err;
        expect_lines(r, c.lines);
    }
}

TEST(E2eStatedLines, ProfilesThatCannotBeRead) {
    E2eFolders f("profile-lines");
    f.add_profile("fake", "libfake.so");
    write(f.assets + "/profiles/broken.json", "{\"game_id\": ");
    write(f.assets + "/profiles/noid.json", "{\"title\": \"No id\"}");
    const E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "5", f.rom});
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    expect_lines(r, {lit("profile: cannot parse " + f.assets + "/profiles/broken.json"),
                     lit("profile: " + f.assets + "/profiles/noid.json: missing game_id")});
}

TEST(E2eStatedLines, TraceLinesOfTheFrontendAndTheBuiltInAdapter) {
    BuiltInGame g("trace-lines");
    E2eOptions o;
    o.env = {{"FE_TRACE", "1"}};
    const E2eResult r =
        e2e_run(g.f, {"--test", "--start", "--turbo", "--frames", "45", "--game", "vexmoor", "--rom", romset()}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    expect_lines(r, {lit("[vxm] start: rom loaded"), lit("[vxm] boundary 1 cyc=278016"),
                     lit("[vxm] boundary 3 cyc=834056"), R"(\[vxm\] boundary 40 cyc=\d+)",
                     lit("[fe] frame_end enter"), lit("[fe] draw")});
    // The first 40 frames of the program's life, no more.
    EXPECT_EQ(e2e_count(r.err, "[vxm] boundary "), 40u) << r.err;
}

TEST(E2eStatedLines, FrameEndLinesOfTheFakeGame) {
    E2eFolders f("frame-end-lines");
    f.add_profile("fake", "libfake.so");
    E2eOptions o;
    o.env = {{"FE_TRACE", "1"}, {"FAKE_ADAPTER_KEYS", "1:50:-1,1:60:62"}};
    const E2eResult r = e2e_run(f, {"--test", "--start", "--turbo", "--frames", "120", f.rom}, o);
    ASSERT_FALSE(r.timed_out);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    expect_lines(r, {R"(\[fe\] focus lost event \(had_focus=[01], frame 50\))", lit("[adapter] run 1 frame 100"),
                     lit("[fe] toast: Quick save written")});
}

// The load and self-test lines, and the figures of the load line checked against one
// another: frames a second are the frames over the milliseconds, and the factor is that
// over 57.55.
TEST(E2eStatedLines, SelfTestAndRestoreLines) {
    struct Case {
        const char* name;
        bool nondet;
    };
    for (const Case c : {Case{"deterministic", false}, Case{"nondeterministic", true}}) {
        SCOPED_TRACE(c.name);
        E2eFolders f("restore-lines");
        f.add_profile("fake", "libfake.so");
        E2eOptions o;
        o.env = {{"FE_TRACE", "1"}};
        if (c.nondet) o.env.push_back({"FAKE_ADAPTER_NONDET", "1"});
        const E2eResult r = e2e_run(f, {"--selftest-state", "600", "300", "--turbo", f.rom}, o);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(r.exit_code, c.nondet ? 3 : 0) << r.err;
        const std::vector<std::string> lines = lines_of(r.err);
        const std::smatch saved = first_match(lines, R"(selftest: saved at input frame 600, hash ([0-9a-f]{16}))");
        const std::smatch run = first_match(lines, R"(selftest: continued to 900, hash ([0-9a-f]{16}); reloading state)");
        ASSERT_FALSE(saved.empty()) << r.err;
        ASSERT_FALSE(run.empty()) << r.err;
        const std::string h = saved[1];
        expect_lines(r, {lit("loading fake: fast-forwarding 600 frames")});
        if (c.nondet) {
            expect_lines(r, {"state verification FAILED: got [0-9a-f]{16} expected " + h,
                             lit("[fe] toast: State restored, but verification FAILED (not deterministic)"),
                             "selftest: after reload\\+continue hash [0-9a-f]{16} -> MISMATCH"});
            continue;
        }
        expect_lines(r, {lit("[fe] toast: State restored"),
                         R"(\[fe\] replay \d+ ms \(\d+ frames/s, \d+\.\dx real time\))",
                         "selftest: after reload\\+continue hash " + std::string(run[1]) +
                             lit(" -> IDENTICAL (deterministic)")});
        const std::smatch load = first_match(
            lines, "state restored and verified \\(hash " + h +
                       R"(, frame input 600\) in (\d+) ms \((\d+) frames/s, (\d+\.\d)x real time\))");
        ASSERT_FALSE(load.empty()) << r.err;
        const double ms = std::atof(std::string(load[1]).c_str());
        const double rate = std::atof(std::string(load[2]).c_str());
        const double factor = std::atof(std::string(load[3]).c_str());
        // The milliseconds are rounded: the rate lies between 600000 over their bounds.
        EXPECT_GE(rate, std::floor(600000.0 / (ms + 0.5))) << r.err;
        EXPECT_LE(rate, std::ceil(ms > 0.5 ? 600000.0 / (ms - 0.5) : 600000.0)) << r.err;
        EXPECT_NEAR(factor, rate / 57.55, 0.05 + 0.5 / 57.55) << r.err;
    }
}

}  // namespace
