/*
 * Runs the program under test in its own folders and collects what it leaves behind. The
 * E2eFolders constructor lays out the tree, and add_profile writes profiles into it. e2e_run then
 * turns folders and options into a launch, polls the child until it ends or passes its deadline,
 * and returns its exit code, peak memory and standard error. The child is told the trace path
 * through FAKE_ADAPTER_TRACE, and e2e_fake_runs parses that file afterwards. The trace path
 * belongs to the folders, not to a single run.
 */
#include "e2e_run.h"

#include <cjson/cJSON.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "e2e_process.h"
#include "support/test_tmpdir.h"

namespace {

// A UTF-8 path as the file system library takes it on both platforms.
std::filesystem::path fs_path(const std::string& path) {
    // The char8_t string makes the path constructor read the bytes as UTF-8; from plain char,
    // Windows would take them in its own code page.
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(fs_path(path), std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Variables of the test's own environment that would steer the program elsewhere.
const char* const CLEARED[] = {"APPDATA", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USERPROFILE",
                               "OWD", "FE_UI_SCRIPT", "FE_TRACE", "SteamDeck", "SteamGameId",
                               "SteamOS", "FAKE_ADAPTER_NONDET", "FAKE_ADAPTER_FAIL",
                               "FAKE_ADAPTER_KEYS"};

E2eLaunch child_launch(const E2eFolders& f, const std::vector<std::string>& args,
                          const E2eOptions& o, const std::string& err_path) {
    E2eLaunch launch;
    launch.unset.assign(std::begin(CLEARED), std::end(CLEARED));
    launch.env = {{"HOLVANE_FE_HOME", f.home}, {"HOLVANE_FE_ASSETS", f.assets}, {"HOME", f.work},
                {"FAKE_ADAPTER_TRACE", f.trace}, {"SDL_AUDIODRIVER", "dummy"}};
    // Under xvfb-run the program gets the virtual display; otherwise no display at all.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY"))
        launch.env.push_back({"SDL_VIDEODRIVER", "dummy"});
    // The options' variables come last, so they override the settings above: the start applies the
    // list in order and a later value replaces an earlier one.
    launch.env.insert(launch.env.end(), o.env.begin(), o.env.end());
    launch.cwd = f.work;
    launch.stderr_path = err_path;
    launch.file_size_limit = o.file_size_limit;
    // A wrapper's path must come first, as argv[0] is the program that gets started. With wrapper
    // {"/bin/w", "-x"} the child runs /bin/w -x, then the program and its arguments.
    launch.argv = o.wrapper;
    launch.argv.push_back(o.program.empty() ? std::string(FE_E2E_PROGRAM) : o.program);
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    return launch;
}

}  // namespace

bool e2e_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(fs_path(path), ec);
}

// A file that cannot be opened reads as "". e2e_run relies on this when it polls standard error
// before the child has created the file.
std::string e2e_read(const std::string& path) {
    std::ifstream in(fs_path(path), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t e2e_find(const std::string& text, const std::string& needle, size_t from) {
    // Passing npos through lets searches be chained: when an earlier text is not found, the search
    // that starts from it fails too.
    return from == std::string::npos ? std::string::npos : text.find(needle, from);
}

size_t e2e_count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    // Advancing by one place, not by the needle's length, counts overlaps: "aa" occurs twice in
    // "aaa".
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

std::string e2e_command_output(const std::string& command) { return e2e_process_output(command); }

E2eFolders::E2eFolders(const std::string& name) {
    root = vxm_test_tmpdir(name);
    home = root + "/home";
    assets = root + "/assets";
    rom = root + "/rom";
    work = root + "/work";
    trace = root + "/trace.jsonl";
    // Parents stand before their children because create_directory makes one level at a time.
    for (const std::string& d :
         {home, assets, assets + "/profiles", assets + "/adapters", rom, work}) {
        std::error_code ec;
        std::filesystem::create_directory(fs_path(d), ec);
    }
    // These 16 bytes match the size that add_profile writes for fake.bin; change both together.
    write_file(rom + "/fake.bin", "0123456789abcdef");
    std::error_code ec;
#ifdef _WIN32
    // A copy: links need a privilege on Windows.
    std::filesystem::copy_file(fs_path(FE_E2E_ADAPTER), fs_path(assets + "/adapters/" + E2E_FAKE_ADAPTER), ec);
#else
    std::filesystem::create_symlink(FE_E2E_ADAPTER, assets + "/adapters/" + E2E_FAKE_ADAPTER, ec);
#endif
    if (ec) throw std::runtime_error("cannot link the fake adapter");
}

void E2eFolders::add_profile(const std::string& game_id, const std::string& adapter) const {
    // The id and the adapter name go into the JSON as they are, so they must hold no character
    // that JSON needs escaped.
    write_file(assets + "/profiles/" + game_id + ".json",
               "{\"game_id\": \"" + game_id + "\", \"adapter\": \"" + adapter +
                   "\", \"features\": {\"save_states\": true},"
                   " \"controls\": [{\"id\": \"up\"}, {\"id\": \"btn1\"}, {\"id\": \"start\"}],"
                   " \"rom\": {\"files\": [{\"name\": \"fake.bin\", \"size\": 16}]}}\n");
}

E2eResult e2e_run(const E2eFolders& f, const std::vector<std::string>& args, const E2eOptions& o) {
    // The counter gives each run in this process its own file, so one run's text cannot trigger
    // the interrupt of another.
    static int serial = 0;
    const std::string err_path = f.root + "/stderr-" + std::to_string(serial++) + ".txt";
    E2eResult r;
    E2eProcess child;
    if (!e2e_process_start(child_launch(f, args, o, err_path), &child))
        throw std::runtime_error("cannot start the program");

    // A slower build (the sanitizers) stretches every limit by FE_E2E_TIME_SCALE.
    const char* scale_text = std::getenv("FE_E2E_TIME_SCALE");
    // Unset, zero, negative or non-numeric text counts as 1. A scale of 3 turns a 60-second limit
    // into 180 seconds.
    const int scale = scale_text && std::atoi(scale_text) > 0 ? std::atoi(scale_text) : 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout_s * scale);
    for (;;) {
        // The child's end is checked before the deadline, so a child that finished during the last
        // sleep is not reported as timed out.
        if (e2e_process_done(&child)) break;
        if (std::chrono::steady_clock::now() > deadline) {
            e2e_process_kill(&child);
            r.timed_out = true;
            break;
        }
        // The whole file is read again on each pass until the text appears. The flag is set when
        // the signal was sent, which stops the reading; a failed attempt is repeated on the next
        // pass.
        if (!o.interrupt_after.empty() && !r.interrupted &&
            e2e_read(err_path).find(o.interrupt_after) != std::string::npos)
            r.interrupted = e2e_process_interrupt(&child);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!r.timed_out) r.exit_code = child.exit_code;
    r.max_rss_kb = child.max_rss_kb;
    r.err = e2e_read(err_path);
#ifdef _WIN32
    // The C runtime ends the program's lines with CR LF; the lines compared are Linux's.
    std::erase(r.err, '\r');
#endif
    return r;
}

std::vector<FakeRun> e2e_fake_runs(const E2eFolders& f) {
    std::vector<FakeRun> runs;
    std::istringstream lines(e2e_read(f.trace));
    std::string line;
    while (std::getline(lines, line)) {
        cJSON* j = cJSON_Parse(line.c_str());
        // Lines that are not valid JSON are skipped, and the remaining ones are still read.
        if (!j) continue;
        FakeRun r;
        auto num = [j](const char* k) {
            return static_cast<int>(cJSON_GetNumberValue(cJSON_GetObjectItem(j, k)));
        };
        r.run = num("run");
        r.result = num("result");
        r.frames = num("frames");
        r.pushes = num("pushes");
        r.paces = num("paces");
        r.ff_frames = num("ff_frames");
        r.replayed_start = cJSON_IsTrue(cJSON_GetObjectItem(j, "replayed_start"));
        // cJSON gives null for a missing or non-string item, and nvram_dir then stays empty.
        if (const char* s = cJSON_GetStringValue(cJSON_GetObjectItem(j, "nvram_dir")))
            r.nvram_dir = s;
        const cJSON* e;
        cJSON_ArrayForEach(e, cJSON_GetObjectItem(j, "order")) r.order.push_back(e->valuestring);
        cJSON_ArrayForEach(e, cJSON_GetObjectItem(j, "inputs")) {
            // The words are read from valuedouble because cJSON clamps valueint to the int range:
            // 0x80000000 would come back as 0x7FFFFFFF.
            r.inputs.push_back({static_cast<uint32_t>(cJSON_GetArrayItem(e, 0)->valuedouble),
                                static_cast<uint32_t>(cJSON_GetArrayItem(e, 1)->valuedouble),
                                static_cast<uint32_t>(cJSON_GetArrayItem(e, 2)->valuedouble)});
        }
        runs.push_back(r);
        // The strings and numbers have been copied into r, so the parsed tree can be freed.
        cJSON_Delete(j);
    }
    return runs;
}
