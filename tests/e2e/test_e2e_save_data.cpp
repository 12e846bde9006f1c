// The game's save data and the program's own files through the real program on the
// synthetic game ROM set: a restore that is stopped or completed around the game's
// EEPROM writes, save states whose header does not match their log, a failed EEPROM
// save, the order of the durable writes and the temporary files a kill leaves behind.
//
// The states are written by hand: a log that holds the test switch through the boot,
// edits item 1 of the settings screen and holds the switch again, so that the game
// writes its settings block into the EEPROM in frames 761-790 (eight WRITE commands,
// each of which saves the whole image).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "support/image/game_romset.h"

namespace {

constexpr uint32_t SERVICE = 0x4000, DOWN = 0x2, BTN1 = 0x10;

// Player 1's inputs as the probe tests hold them for the settings edit.
struct Hold {
    uint32_t bits;
    uint32_t first, last;
};
const Hold kSettingsEdit[] = {
    {SERVICE, 150, 400}, {DOWN, 450, 455}, {BTN1, 500, 505},
    {DOWN, 600, 602},    {BTN1, 640, 645}, {SERVICE, 700, 900},
};

void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
}
void put64(std::string& s, uint64_t v) {
    put32(s, static_cast<uint32_t>(v));
    put32(s, static_cast<uint32_t>(v >> 32));
}

// A state whose log replays the settings edit for `frames` frames (run-length coded as
// the writer codes it), whose header claims `header_frames`, without a hash (nothing is
// compared) and without a thumbnail.
std::string settings_edit_state(uint32_t frames, uint32_t header_frames) {
    std::vector<uint32_t> log;
    for (uint32_t k = 1; k <= frames; ++k) {
        uint32_t w = 0;
        for (const Hold& h : kSettingsEdit)
            if (k >= h.first && k <= h.last) w |= h.bits;
        if (!log.empty() && log[log.size() - 2] == w && log.back() == 0)
            ++log[log.size() - 3];
        else
            log.insert(log.end(), {1, w, 0});
    }
    const std::vector<uint8_t> blob = vxm_test_game_eeprom();
    std::string s = "FRS1";
    put32(s, header_frames);
    put32(s, static_cast<uint32_t>(blob.size()));
    put32(s, static_cast<uint32_t>(log.size()));
    put64(s, 1700000000);
    put64(s, 0);   // play time 0.0
    put64(s, 0);   // no hash
    s.append(reinterpret_cast<const char*>(blob.data()), blob.size());
    for (uint32_t w : log) put32(s, w);
    put32(s, 0);
    return s;
}

void write_file(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    ASSERT_EQ(std::fclose(f), 0);
}

void make_dirs(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}

// The game's folders in a run's home, with the game's own profile.
struct GameHome {
    E2eFolders f;
    std::string saves, states, nvram;
    explicit GameHome(const std::string& name) : f(name) {
        EXPECT_TRUE(copy_game_profile(f));
        saves = f.data() + "/saves/vexmoor";
        states = f.data() + "/states/vexmoor";
        nvram = saves + "/nvram.bin";
        make_dirs(saves);
        make_dirs(states);
    }
    // Continues from the newest state (the second item of the start menu).
    E2eResult continue_game(uint32_t frames, E2eOptions o = {}) const {
        o.env.push_back({"FE_UI_SCRIPT", "down,ok"});
        o.env.push_back({"FE_TRACE", "1"});
        return e2e_run(f, {"--test", "--turbo", "--frames", std::to_string(frames), "--game", "vexmoor", "--rom",
                           romset()},
                       o);
    }
};

const std::string kBefore(128, '\x5A');   // nvram.bin as the player left it

std::string image_text(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST(E2eSaveData, RestoreWritesTheEepromFileOnlyAfterItsReplay) {
    // The settings block as the game saves it: item 1 sets option bit 1.
    const std::string edited = image_text(vxm_test_game_eeprom(0x02));
    struct Case {
        const char* what;
        uint32_t log_frames, frames_limit;
        bool restored;
        std::string file;   // nvram.bin after the run
    };
    const Case cases[] = {
        // The frames limit stops the replay after all eight replayed writes.
        {"stopped after the replayed save", 1100, 950, false, kBefore},
        // The replay ends after the save; the game does not save again.
        {"completed after the replayed save", 800, 1000, true, kBefore},
        // The replay ends halfway through the save: the game's next write puts the
        // whole image in the file, the replayed words with it.
        {"completed inside the save", 775, 1000, true, edited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHome g(std::string("save-data-") + std::to_string(c.log_frames));
        write_file(g.states + "/slot1.state", settings_edit_state(c.log_frames, c.log_frames));
        write_file(g.nvram, kBefore);
        const E2eResult r = g.continue_game(c.frames_limit);
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("loading vexmoor: fast-forwarding " + std::to_string(c.log_frames) + " frames"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("state restored") != std::string::npos, c.restored) << r.err;
        EXPECT_EQ(e2e_read(g.nvram), c.file);
        EXPECT_FALSE(e2e_exists(g.nvram + ".tmp"));
    }
}

TEST(E2eSaveData, HeaderClaimingMoreFramesThanItsLogIsRefusedAndTheRunEndsAtItsLimit) {
    GameHome g("save-data-header");
    write_file(g.states + "/slot1.state", settings_edit_state(400, 0xFFFFFFFF));
    E2eOptions o;
    o.timeout_s = 30;
    const E2eResult r = g.continue_game(300, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("state vexmoor slot 1: the header says 4294967295 frames, its input log covers 400; "
                         "not loaded\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("[fe] toast: Could not read that state"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("loading vexmoor"), std::string::npos) << r.err;
}

TEST(E2eSaveData, FailedEepromSaveIsAWarningAndOneToast) {
    GameHome g("save-data-failed");
    write_file(g.states + "/slot1.state", settings_edit_state(775, 775));
    write_file(g.nvram, kBefore);
    // The temporary file cannot be created: a folder of its name, not empty.
    make_dirs(g.nvram + ".tmp/kept");
    const E2eResult r = g.continue_game(1000);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string warning = "[adapter] save data not written: " + g.nvram + ": Is a directory\n";
    const size_t first = r.err.find(warning);
    EXPECT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(warning, first + 1), std::string::npos) << r.err;   // one for the spell
    const std::string toast = "[fe] toast: Game settings could not be saved\n";
    const size_t shown = r.err.find(toast);
    EXPECT_NE(shown, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(toast, shown + 1), std::string::npos) << r.err;
    EXPECT_EQ(e2e_read(g.nvram), kBefore);
    EXPECT_TRUE(e2e_exists(g.nvram + ".tmp/kept"));
}

// The calls of the traced run on the file named `target` (its last replacement): every
// write of its temporary file comes before the fsync of that file, which comes before
// its close and the rename, after which the folder is flushed.
void expect_durable(const std::vector<std::string>& lines, const std::string& target) {
    SCOPED_TRACE(target);
    const std::string tmp = "<" + target + ".tmp>";
    const std::string folder = "<" + target.substr(0, target.rfind('/')) + ">";
    auto last_before = [&](size_t end, const char* call, const std::string& file) {
        for (size_t i = end; i-- > 0;)
            if (lines[i].rfind(call, 0) == 0 && lines[i].find(file) != std::string::npos) return i;
        return std::string::npos;
    };
    const std::string renamed = "rename(\"" + target + ".tmp\", \"" + target + "\") = 0";
    size_t rename = std::string::npos;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == renamed) rename = i;
    ASSERT_NE(rename, std::string::npos);
    const size_t sync = last_before(rename, "fsync(", tmp);
    const size_t write = last_before(rename, "write(", tmp);
    const size_t close = last_before(rename, "close(", tmp);
    ASSERT_NE(sync, std::string::npos);
    ASSERT_NE(write, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    EXPECT_LT(write, sync);
    EXPECT_LT(sync, close);
    size_t folder_sync = std::string::npos;
    for (size_t i = rename + 1; i < lines.size() && folder_sync == std::string::npos; ++i)
        if (lines[i].rfind("fsync(", 0) == 0 && lines[i].find(folder) != std::string::npos) folder_sync = i;
    EXPECT_NE(folder_sync, std::string::npos);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

TEST(E2eSaveData, EveryReplacedFileReachesTheDiskBeforeItsRename) {
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not available";
    GameHome g("save-data-durable");
    write_file(g.states + "/slot1.state", settings_edit_state(775, 775));
    const std::string trace = g.f.root + "/strace.txt";
    E2eOptions o;
    // -y names the file behind every descriptor; only the main thread writes files.
    o.wrapper = {"/usr/bin/env", "strace", "-y", "-o", trace, "-e",
                 "trace=openat,write,fsync,fdatasync,close,rename,renameat,renameat2"};
    // A sanitizer build's leak check cannot run under a tracer.
    const char* asan = std::getenv("ASAN_OPTIONS");
    o.env.push_back({"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"});
    const E2eResult r = g.continue_game(1000, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> calls = lines_of(e2e_read(trace));
    // The game's save data, the autosave on leaving, the settings at the end.
    expect_durable(calls, g.nvram);
    expect_durable(calls, g.states + "/slot0.state");
    expect_durable(calls, g.f.config() + "/games/vexmoor.json");
    expect_durable(calls, g.f.config() + "/frontend.json");
}

TEST(E2eSaveData, TemporaryFilesOfAKilledSaveAreRemovedAtStartUp) {
    E2eFolders f("save-data-stale");
    f.add_profile("fake", "libfake.so");
    const std::string states = f.data() + "/states/fake", saves = f.data() + "/saves/fake";
    make_dirs(states);
    make_dirs(saves);
    make_dirs(f.config() + "/games");
    const std::vector<std::string> stale = {states + "/slot0.state.tmp", states + "/slot3.state.tmp",
                                            states + "/slot9.state.tmp", saves + "/nvram.bin.tmp",
                                            f.config() + "/games/fake.json.tmp", f.config() + "/frontend.json.tmp"};
    // Names the program never writes, and a folder of a program's name, stay.
    const std::vector<std::string> kept = {states + "/slot3.state.tmp.keep", states + "/notes.tmp",
                                           saves + "/other.bin.tmp", states + "/slot4.state.tmp/inside"};
    make_dirs(states + "/slot4.state.tmp");
    for (const std::string& p : stale) write_file(p, "partial");
    for (const std::string& p : kept) write_file(p, "mine");
    E2eOptions o;
    o.env.push_back({"FE_UI_SCRIPT", "quit"});
    const E2eResult r = e2e_run(f, {"--test", f.rom}, o);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    for (const std::string& p : stale) EXPECT_FALSE(e2e_exists(p)) << p;
    for (const std::string& p : kept) EXPECT_EQ(e2e_read(p), "mine") << p;
}

}  // namespace
