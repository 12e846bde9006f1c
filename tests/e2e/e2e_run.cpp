#include "e2e_run.h"

#include <cjson/cJSON.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/test_tmpdir.h"

namespace {

void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Variables of the test's own environment that would steer the program elsewhere.
const char* const CLEARED[] = {"APPDATA", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USERPROFILE",
                               "OWD", "FE_UI_SCRIPT", "FE_TRACE", "SteamDeck", "SteamGameId",
                               "SteamOS", "FAKE_ADAPTER_NONDET", "FAKE_ADAPTER_FAIL",
                               "FAKE_ADAPTER_KEYS"};

[[noreturn]] void exec_child(const E2eFolders& f, const std::vector<std::string>& args,
                             const E2eOptions& o, const std::string& err_path) {
    for (const char* v : CLEARED) unsetenv(v);
    setenv("HOLVANE_FE_HOME", f.home.c_str(), 1);
    setenv("HOLVANE_FE_ASSETS", f.assets.c_str(), 1);
    setenv("HOME", f.work.c_str(), 1);
    setenv("FAKE_ADAPTER_TRACE", f.trace.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Under xvfb-run the program gets the virtual display; otherwise no display at all.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY"))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const auto& [k, v] : o.env) setenv(k.c_str(), v.c_str(), 1);
    if (chdir(f.work.c_str()) != 0) _exit(126);
    if (!freopen(err_path.c_str(), "w", stderr)) _exit(126);
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    if (o.file_size_limit > 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit r{static_cast<rlim_t>(o.file_size_limit), static_cast<rlim_t>(o.file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    std::vector<char*> argv;
    for (const std::string& w : o.wrapper) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(const_cast<char*>(FE_E2E_PROGRAM));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

bool e2e_exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string e2e_read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

size_t e2e_find(const std::string& text, const std::string& needle, size_t from) {
    return from == std::string::npos ? std::string::npos : text.find(needle, from);
}

size_t e2e_count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

std::string e2e_command_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

E2eFolders::E2eFolders(const std::string& name) {
    root = vxm_test_tmpdir(name);
    home = root + "/home";
    assets = root + "/assets";
    rom = root + "/rom";
    work = root + "/work";
    trace = root + "/trace.jsonl";
    for (const std::string& d :
         {home, assets, assets + "/profiles", assets + "/adapters", rom, work})
        mkdir(d.c_str(), 0777);
    write_file(rom + "/fake.bin", "0123456789abcdef");
    if (symlink(FE_E2E_ADAPTER, (assets + "/adapters/libfake.so").c_str()) != 0)
        throw std::runtime_error("cannot link the fake adapter");
}

void E2eFolders::add_profile(const std::string& game_id, const std::string& adapter) const {
    write_file(assets + "/profiles/" + game_id + ".json",
               "{\"game_id\": \"" + game_id + "\", \"adapter\": \"" + adapter +
                   "\", \"features\": {\"save_states\": true},"
                   " \"controls\": [{\"id\": \"up\"}, {\"id\": \"btn1\"}, {\"id\": \"start\"}],"
                   " \"rom\": {\"files\": [{\"name\": \"fake.bin\", \"size\": 16}]}}\n");
}

E2eResult e2e_run(const E2eFolders& f, const std::vector<std::string>& args, const E2eOptions& o) {
    static int serial = 0;
    const std::string err_path = f.root + "/stderr-" + std::to_string(serial++) + ".txt";
    E2eResult r;
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) exec_child(f, args, o, err_path);

    // A slower build (the sanitizers) stretches every limit by FE_E2E_TIME_SCALE.
    const char* scale_text = std::getenv("FE_E2E_TIME_SCALE");
    const int scale = scale_text && std::atoi(scale_text) > 0 ? std::atoi(scale_text) : 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout_s * scale);
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            r.timed_out = true;
            break;
        }
        if (!o.interrupt_after.empty() && !r.interrupted &&
            e2e_read(err_path).find(o.interrupt_after) != std::string::npos) {
            kill(pid, SIGINT);
            r.interrupted = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!r.timed_out && WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    r.max_rss_kb = usage.ru_maxrss;
    r.err = e2e_read(err_path);
    return r;
}

std::vector<FakeRun> e2e_fake_runs(const E2eFolders& f) {
    std::vector<FakeRun> runs;
    std::istringstream lines(e2e_read(f.trace));
    std::string line;
    while (std::getline(lines, line)) {
        cJSON* j = cJSON_Parse(line.c_str());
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
        if (const char* s = cJSON_GetStringValue(cJSON_GetObjectItem(j, "nvram_dir")))
            r.nvram_dir = s;
        const cJSON* e;
        cJSON_ArrayForEach(e, cJSON_GetObjectItem(j, "order")) r.order.push_back(e->valuestring);
        cJSON_ArrayForEach(e, cJSON_GetObjectItem(j, "inputs")) {
            r.inputs.push_back({static_cast<uint32_t>(cJSON_GetArrayItem(e, 0)->valuedouble),
                                static_cast<uint32_t>(cJSON_GetArrayItem(e, 1)->valuedouble),
                                static_cast<uint32_t>(cJSON_GetArrayItem(e, 2)->valuedouble)});
        }
        runs.push_back(r);
        cJSON_Delete(j);
    }
    return runs;
}
