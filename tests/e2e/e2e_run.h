// Running the built program as a child process in folders of its own, and reading
// back what the fake adapter reported about each run.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The fake adapter's file name in a run's "adapters" folder: a library name of the platform.
#ifdef _WIN32
inline constexpr const char* E2E_FAKE_ADAPTER = "fake.dll";
#else
inline constexpr const char* E2E_FAKE_ADAPTER = "libfake.so";
#endif

// Fresh folders for one program run: home (HOLVANE_FE_HOME), assets (HOLVANE_FE_ASSETS)
// with "profiles" and "adapters" (the fake adapter linked in as E2E_FAKE_ADAPTER), a ROM
// set "rom" holding the fake adapter's "fake.bin", and work, which is the working
// folder and HOME (so no search reaches outside).
struct E2eFolders {
    std::string root, home, assets, rom, work, trace;
    explicit E2eFolders(const std::string& name);
    // A profile "<game_id>.json" in assets/profiles naming adapter, whose ROM set is one
    // 16-byte "fake.bin" and which allows save states.
    void add_profile(const std::string& game_id, const std::string& adapter) const;
    std::string config() const { return home + "/config"; }
    std::string data() const { return home + "/data"; }
};

struct E2eOptions {
    std::vector<std::pair<std::string, std::string>> env;  // set in the child
    int timeout_s = 60;   // times FE_E2E_TIME_SCALE when that is set
    // Sends SIGINT once standard error contains this text (empty: never).
    std::string interrupt_after;
    // Bytes a file of the child may grow to (0: no limit): writes beyond fail as on a
    // full disk.
    long file_size_limit = 0;
    // A program that runs the frontend (its path and arguments, then the frontend's
    // command line follow), such as a tracer; empty: the frontend itself.
    std::vector<std::string> wrapper;
    // The program to run instead of the built one (a renamed copy, say); empty: the built one.
    std::string program;
};

struct E2eResult {
    int exit_code = -1;    // -1 when the child did not exit normally
    bool timed_out = false;
    bool interrupted = false;  // the SIGINT was sent
    std::string err;       // all of standard error
    long max_rss_kb = 0;   // the child's peak resident memory (0 when it was killed)
};

E2eResult e2e_run(const E2eFolders& folders, const std::vector<std::string>& args,
                  const E2eOptions& options = {});

// One run of the fake adapter as its trace line tells it.
struct FakeRun {
    int run = 0, result = 0, frames = 0, pushes = 0, paces = 0, ff_frames = 0;
    bool replayed_start = false;
    std::string nvram_dir;
    std::vector<std::string> order;                // callbacks of its first two frames
    std::vector<std::array<uint32_t, 3>> inputs;   // {frame, word 0, word 1}, nonzero only
};
std::vector<FakeRun> e2e_fake_runs(const E2eFolders& folders);

bool e2e_exists(const std::string& path);
std::string e2e_read(const std::string& path);
// Offset of needle in text at or after from, or npos.
size_t e2e_find(const std::string& text, const std::string& needle, size_t from = 0);
// How often needle occurs in text (overlaps counted).
size_t e2e_count(const std::string& text, const std::string& needle);
// Everything a shell command writes on standard output ("" when it cannot run).
std::string e2e_command_output(const std::string& command);
