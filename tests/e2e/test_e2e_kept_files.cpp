// What the user has is never lost or dropped without a word, on the real program: a
// state this version cannot read is kept beside the slot by the save that replaces it,
// a state claiming a huge log is refused without the memory it claims, and every save
// that fails says so on standard error (and once in a toast).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_run.h"

namespace {

void make_dirs(const std::string& path) {
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
        mkdir(path.substr(0, at).c_str(), 0777);
    mkdir(path.c_str(), 0777);
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}
void put64(std::string& s, uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

// A state file's first bytes: magic, frames, start-data length, log words, saved time
// 2023-11-14, play time 0, hash 0.
std::string header(const std::string& magic, uint32_t frames, uint32_t blob_len, uint32_t log_words) {
    std::string s = magic;
    put32(s, frames);
    put32(s, blob_len);
    put32(s, log_words);
    put64(s, 1700000000);
    put64(s, 0);
    put64(s, 0);
    return s;
}

// A complete state this version reads: 16 bytes of start data, one run of 10 frames,
// no thumbnail.
std::string readable_state() {
    std::string s = header("FRS1", 10, 16, 3) + std::string(16, '\x11');
    put32(s, 10);
    put32(s, 0);
    put32(s, 0);
    put32(s, 0);
    return s;
}

struct FakeGame {
    E2eFolders f;
    std::string states;
    explicit FakeGame(const std::string& name) : f(name) {
        f.add_profile("fake", "libfake.so");
        states = f.data() + "/states/fake";
        make_dirs(states);
    }
    // Traced (toasts on standard error) unless a file size limit would cut the trace.
    E2eResult run(const std::vector<std::string>& args, const std::string& script, E2eOptions o = {}) const {
        if (o.file_size_limit == 0) o.env.push_back({"FE_TRACE", "1"});
        if (!script.empty()) o.env.push_back({"FE_UI_SCRIPT", script});
        o.timeout_s = 60;
        return e2e_run(f, args, o);
    }
};

struct Unreadable {
    const char* what;
    std::string bytes;
};

const std::vector<Unreadable>& unreadable_states() {
    static const std::vector<Unreadable> cases = {
        {"newer format", header("FRS2", 10, 16, 3) + std::string(16, '\x11') + std::string(16, '\0')},
        {"start data over 512 bytes", header("FRS1", 10, 600, 0) + std::string(600, '\x22') + std::string(4, '\0')},
        {"cut inside the header", readable_state().substr(0, 30)},
        {"cut inside the start data", readable_state().substr(0, 50)},
    };
    return cases;
}

// Pause menu: Resume, Restart, Save State; the save page starts at slot 1, so one
// step down is slot 2 ("Slot 1").
const char* const kSaveSlot2 = "down,down,ok,down,ok";
const std::vector<std::string> kPauseAt300 = {"--test", "--start", "--turbo", "--frames", "320", "--open-menu-at",
                                              "300"};

TEST(E2eKeptFiles, SaveOverAStateThisVersionCannotReadKeepsItBeside) {
    for (const Unreadable& c : unreadable_states()) {
        SCOPED_TRACE(c.what);
        FakeGame g("kept-save");
        const std::string slot = g.states + "/slot2.state";
        write_file(slot, c.bytes);
        std::vector<std::string> args = kPauseAt300;
        args.push_back(g.f.rom);
        const E2eResult r = g.run(args, kSaveSlot2);
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("[fe] toast: State saved; the unreadable old one was kept as slot2.state.bad"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("state " + slot + " cannot be read by this version; kept as " + slot + ".bad"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(e2e_read(slot + ".bad"), c.bytes);
        EXPECT_EQ(e2e_read(slot).substr(0, 4), "FRS1");
    }
}

TEST(E2eKeptFiles, SaveOverAReadableStateReplacesItAndAnOlderKeptFileStays) {
    FakeGame g("kept-readable");
    const std::string slot = g.states + "/slot2.state";
    write_file(slot, readable_state());
    write_file(slot + ".bad", "an older kept file");
    std::vector<std::string> args = kPauseAt300;
    args.push_back(g.f.rom);
    E2eResult r = g.run(args, kSaveSlot2);
    ASSERT_FALSE(r.timed_out) << r.err;
    EXPECT_NE(r.err.find("[fe] toast: State saved\n"), std::string::npos) << r.err;
    EXPECT_NE(e2e_read(slot), readable_state());
    EXPECT_EQ(e2e_read(slot + ".bad"), "an older kept file");
    EXPECT_FALSE(e2e_exists(slot + ".bad2"));

    // An unreadable state now goes to the next free name.
    write_file(slot, unreadable_states()[0].bytes);
    r = g.run(args, kSaveSlot2);
    EXPECT_NE(r.err.find("[fe] toast: State saved; the unreadable old one was kept as slot2.state.bad2"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(e2e_read(slot + ".bad"), "an older kept file");
    EXPECT_EQ(e2e_read(slot + ".bad2"), unreadable_states()[0].bytes);
}

TEST(E2eKeptFiles, AutosaveOverAnUnreadableStateKeepsItBeside) {
    for (const Unreadable& c : unreadable_states()) {
        SCOPED_TRACE(c.what);
        FakeGame g("kept-autosave");
        const std::string slot = g.states + "/slot0.state";
        write_file(slot, c.bytes);
        // Leaving after 400 frames writes the autosave.
        const E2eResult r = g.run({"--test", "--start", "--turbo", "--frames", "400", g.f.rom}, "");
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(e2e_read(slot + ".bad"), c.bytes);
        EXPECT_EQ(e2e_read(slot).substr(0, 4), "FRS1");
    }
}

// Continue Game is the start menu's second row; the newest slot is the only one.
TEST(E2eKeptFiles, HugeLogIsRefusedWithoutTheMemoryItClaims) {
    constexpr uint64_t kFileSize = 1ull << 30;  // sparse: zeros the disk never holds
    constexpr uint32_t kWords = static_cast<uint32_t>((kFileSize - 40 - 4) / 4);
    struct Case {
        const char* what;
        uint32_t frames;
    };
    const Case cases[] = {
        // More than three words a frame: refused before anything is read.
        {"ten frames", 10},
        // Frames enough for the words: the first run of 0 frames ends the reading.
        {"frames for every word", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGame g("kept-huge-log");
        const std::string slot = g.states + "/slot3.state";
        write_file(slot, header("FRS1", c.frames, 0, kWords));
        ASSERT_EQ(truncate(slot.c_str(), static_cast<off_t>(kFileSize)), 0);
        const E2eResult r = g.run({"--test", "--turbo", "--frames", "30", g.f.rom}, "down,ok");
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("[fe] toast: Could not read that state"), std::string::npos) << r.err;
        // The program's own size is far below the gigabyte the file claims.
        EXPECT_LT(r.max_rss_kb, 300 * 1024) << r.err;
    }
}

TEST(E2eKeptFiles, FailedAutosaveAtExitSaysWhichFileAndWhyAndKeepsTheOldOne) {
    struct Case {
        const char* what;
        bool blocked;     // a non-empty folder where the temporary file goes
        long size_limit;  // a full disk: writes beyond this many bytes fail
    };
    const Case cases[] = {{"data folder not writable", true, 0}, {"disk full", false, 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGame g("kept-autosave-fails");
        const std::string slot = g.states + "/slot0.state";
        write_file(slot, readable_state());
        if (c.blocked) make_dirs(slot + ".tmp/kept");
        E2eOptions o;
        o.file_size_limit = c.size_limit;
        const E2eResult r = g.run({"--test", "--start", "--turbo", "--frames", "400", g.f.rom}, "", o);
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(e2e_count(r.err, "could not write " + slot + ": "), 1u) << r.err;
        EXPECT_EQ(e2e_read(slot), readable_state());
    }
}

// Main page: Start, Continue, Load, Game / ROM, Game Settings, Display, Audio (row 6);
// the audio page: Master volume, Mute. Each toggle of Mute saves both settings files.
TEST(E2eKeptFiles, SettingsThatCannotBeSavedAreToldOnceAndTheFilesStay) {
    struct Case {
        const char* what;
        bool blocked;
        long size_limit;
    };
    // A full disk (a file size limit) would cut standard error as well.
    const Case cases[] = {{"config folder not writable", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGame g("kept-settings");
        const std::string game = g.f.config() + "/games/fake.json";
        const std::string frontend = g.f.config() + "/frontend.json";
        make_dirs(g.f.config() + "/games");
        const std::string old_game = "{\"audio\": {\"mute\": 0}}";
        const std::string old_frontend = "{\"last_game\": \"fake\"}";
        write_file(game, old_game);
        write_file(frontend, old_frontend);
        if (c.blocked) {
            make_dirs(game + ".tmp/kept");
            make_dirs(frontend + ".tmp/kept");
        }
        E2eOptions o;
        o.file_size_limit = c.size_limit;
        const E2eResult r = g.run({"--test", g.f.rom}, "pgdn,down,ok,down,ok,ok,ok,quit", o);
        ASSERT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_GE(e2e_count(r.err, "could not write " + game + ": "), 3u) << r.err;
        EXPECT_GE(e2e_count(r.err, "could not write " + frontend + ": "), 3u) << r.err;
        EXPECT_EQ(e2e_count(r.err, "[fe] toast: Settings could not be saved"), 1u) << r.err;
        EXPECT_EQ(e2e_read(game), old_game);
        EXPECT_EQ(e2e_read(frontend), old_frontend);
    }
}

}  // namespace
