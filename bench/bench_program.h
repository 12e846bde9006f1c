// Runs holvane-frontend itself for the program benchmarks: the synthetic game ROM set of
// the tests, SDL's dummy drivers, folders of its own in a scratch folder (removed after
// the run) or in a given one, its standard error read back, and the run's wall time from
// the spawn to the exit (the child inherits the benchmark's core pinning). Also runs
// vxm-probe, which writes states the program then loads.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/image/game_romset.h"

extern char** environ;

namespace bench {

struct ProgramRun {
    bool ok = false;   // started and ended with 0
    double wall_s = 0;
    std::string err;   // its standard error
};

// holvane-frontend --test --game vexmoor --rom SET, then args; in the folders under
// `home` when given (kept), else in fresh ones; `env` added to its environment.
inline ProgramRun run_program(const std::vector<std::string>& extra, const std::string& given_home = "",
                              const std::vector<std::string>& env = {}) {
    ProgramRun out;
    char fresh[] = "/tmp/vxm-bench-prog-XXXXXX";
    if (given_home.empty() && !mkdtemp(fresh)) return out;
    const std::string home = given_home.empty() ? std::string(fresh) : given_home;
    const std::string err = home + "/stderr.txt";
    // VXM_BENCH_PROGRAM in the environment runs another build's program (a pair with
    // the program before a change).
    const char* program = std::getenv("VXM_BENCH_PROGRAM");
    std::vector<std::string> args = {program && program[0] ? program : VXM_BENCH_PROGRAM, "--test", "--game", "vexmoor", "--rom",
                                     vxm_test_game_romset_path()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = {"HOLVANE_FE_HOME=" + home, "SDL_VIDEODRIVER=dummy",
                                         "SDL_AUDIODRIVER=dummy", "HOME=" + home};
    env_text.insert(env_text.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return out;
    int status = 0;
    waitpid(pid, &status, 0);
    out.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (FILE* f = std::fopen(err.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f)) out.err += line;
        std::fclose(f);
    }
    std::error_code ignored;
    if (given_home.empty()) std::filesystem::remove_all(home, ignored);
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

// Runs a command (vxm-probe and its arguments) with standard output and error to
// /dev/null: true when it ended with 0.
inline bool run_tool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The middle of the iterations' figures: one slow iteration on a shared machine does not
// move it.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
