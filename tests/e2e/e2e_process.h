// Starting a program as a child process and waiting for it, on Linux (fork and execv)
// and on Windows (CreateProcessW), for the end-to-end runs. Paths and arguments are UTF-8.
#pragma once
#include <string>
#include <utility>
#include <vector>

struct E2eLaunch {
    std::vector<std::string> argv;  // the program first
    std::vector<std::string> unset;  // variables removed from the child's environment
    std::vector<std::pair<std::string, std::string>> env;  // then set in it
    std::string cwd;                 // the child's working folder
    std::string stderr_path;         // standard error goes there; standard output nowhere
    long file_size_limit = 0;        // bytes a file may grow to (0: none; Linux only)
};

struct E2eProcess {
    void* handle = nullptr;  // the process (Windows)
    int pid = -1;            // the process (Linux)
    int exit_code = -1;      // once ended: its code, or -1 when it did not exit normally
    long max_rss_kb = 0;     // once ended: its peak resident memory in KiB (0 when killed)
};

// False when the child cannot be started.
bool e2e_process_start(const E2eLaunch& launch, E2eProcess* p);
// True once the child has ended (exit_code is then set).
bool e2e_process_done(E2eProcess* p);
// Ends the child at once and waits for it (exit_code stays -1).
void e2e_process_kill(E2eProcess* p);
// Asks the child to stop as an interrupt from the terminal would; false where the
// platform has no such request for a child (Windows).
bool e2e_process_interrupt(E2eProcess* p);
// Everything a shell command writes on standard output ("" when it cannot run).
std::string e2e_process_output(const std::string& command);
