/*
 * Starts one child program, polls it without blocking, and interrupts or kills it, with one
 * implementation per platform behind the same functions. The caller's E2eProcess carries the state
 * between calls: a start fills in the handle (Windows) or the pid (elsewhere), and the done and
 * kill calls collect the ended child, record its exit code and reset that field. With the field
 * reset, a later done call returns true and a later kill does nothing, so a child is collected
 * once. The output of a shell command takes a separate path, through a pipe, and uses no
 * E2eProcess.
 */
#include "e2e_process.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cwctype>
#include <map>

namespace {

// The first call measures and the second converts. The length is passed explicitly, so n counts no
// terminator. Empty input returns early because MultiByteToWideChar treats a length of 0 as an
// error.
std::wstring wide(const std::string& s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), nullptr, 0);
    std::wstring w(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), (int)s.size(), w.data(), n);
    return w;
}

// One argument quoted so that the child's CommandLineToArgvW (SDL's entry, the C
// runtime's) gives it back unchanged.
void append_quoted(std::wstring& line, const std::wstring& arg) {
    if (!line.empty()) line += L' ';
    // An empty argument takes the quoted form, since bare it would vanish from the line.
    // Backslashes alone need no quoting: C:\a\b goes in as it is.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    for (size_t i = 0;; ++i) {
        size_t slashes = 0;
        while (i < arg.size() && arg[i] == L'\\') ++i, ++slashes;
        if (i == arg.size()) {
            line.append(slashes * 2, L'\\');
            break;
        }
        // Before a quote, n backslashes become 2n + 1: each reads back as itself and the last one
        // escapes the quote. One backslash and a quote thus become three backslashes and a quote.
        if (arg[i] == L'"') {
            line.append(slashes * 2 + 1, L'\\');
        } else {
            line.append(slashes, L'\\');
        }
        line += arg[i];
    }
    line += L'"';
}

std::wstring upper(std::wstring s) {
    for (wchar_t& c : s) c = (wchar_t)std::towupper(c);
    return s;
}

// The parent's environment with the launch's variables removed and set, as the sorted
// block CreateProcessW takes. Names compare without case, as Windows compares them.
std::wstring environment_block(const E2eLaunch& launch) {
    std::map<std::wstring, std::wstring> vars;  // upper-case name -> "Name=value"
    if (wchar_t* all = GetEnvironmentStringsW()) {
        for (const wchar_t* e = all; *e; e += wcslen(e) + 1) {
            std::wstring entry = e;
            size_t eq = entry.find(L'=', 1);  // "=C:=C:\..." entries start with '='
            if (eq == std::wstring::npos) continue;
            vars[upper(entry.substr(0, eq))] = entry;
        }
        FreeEnvironmentStringsW(all);
    }
    // Removing comes before setting, so a name in both lists ends up set; of two settings of one
    // name, the later wins.
    for (const std::string& name : launch.unset) vars.erase(upper(wide(name)));
    for (const auto& [k, v] : launch.env) vars[upper(wide(k))] = wide(k) + L"=" + wide(v);
    std::wstring block;
    for (const auto& [k, entry] : vars) {
        block += entry;
        block += L'\0';
    }
    block += L'\0';
    return block;
}

// The TRUE makes the handle inheritable, without which the child could not use it as a standard
// handle. The sharing flags let the parent read the file while the child still has it open.
HANDLE open_inheritable(const std::wstring& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

bool e2e_process_start(const E2eLaunch& launch, E2eProcess* p) {
    std::wstring line;
    for (const std::string& a : launch.argv) append_quoted(line, wide(a));
    std::wstring env = environment_block(launch);
    HANDLE err = open_inheritable(wide(launch.stderr_path), GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE nul_out = open_inheritable(L"NUL", GENERIC_WRITE, OPEN_EXISTING);
    HANDLE nul_in = open_inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
    bool ok = err != INVALID_HANDLE_VALUE && nul_out != INVALID_HANDLE_VALUE && nul_in != INVALID_HANDLE_VALUE;
    PROCESS_INFORMATION pi{};
    if (ok) {
        STARTUPINFOW si{};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = nul_in;
        si.hStdOutput = nul_out;
        si.hStdError = err;
        std::wstring program = wide(launch.argv.at(0));
        std::wstring cwd = wide(launch.cwd);
        // The TRUE passes the inheritable handles on, and the flag tells Windows that the
        // environment block is UTF-16. The command line must be a writable buffer, because
        // CreateProcessW may change it.
        ok = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                            env.data(), cwd.empty() ? nullptr : cwd.c_str(), &si, &pi);
    }
    // The child has its own copies of these handles by now, so the parent closes its own whether
    // the start worked or not.
    for (HANDLE h : {err, nul_out, nul_in})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!ok) return false;
    CloseHandle(pi.hThread);
    // The open handle keeps the exit code and the memory counters readable after the child has
    // ended.
    p->handle = pi.hProcess;
    p->pid = (int)pi.dwProcessId;
    return true;
}

bool e2e_process_done(E2eProcess* p) {
    if (!p->handle) return true;
    if (WaitForSingleObject(p->handle, 0) != WAIT_OBJECT_0) return false;
    DWORD code = 0;
    p->exit_code = GetExitCodeProcess(p->handle, &code) ? (int)code : -1;
    PROCESS_MEMORY_COUNTERS mem{};
    if (K32GetProcessMemoryInfo(p->handle, &mem, sizeof mem)) p->max_rss_kb = (long)(mem.PeakWorkingSetSize / 1024);
    CloseHandle(p->handle);
    p->handle = nullptr;
    return true;
}

void e2e_process_kill(E2eProcess* p) {
    if (!p->handle) return;
    TerminateProcess(p->handle, 1);
    // TerminateProcess returns before the process is gone; the wait makes sure that it has ended
    // when this function returns.
    WaitForSingleObject(p->handle, INFINITE);
    CloseHandle(p->handle);
    p->handle = nullptr;
    p->exit_code = -1;
}

bool e2e_process_interrupt(E2eProcess*) { return false; }

std::string e2e_process_output(const std::string& command) {
    std::string out;
    if (FILE* p = _wpopen(wide(command).c_str(), L"rb")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        _pclose(p);
    }
    return out;
}

#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the forked child: either execv replaces the process or _exit ends it. _exit, unlike
// exit, neither runs the parent's exit handlers nor flushes the stream buffers copied by the fork.
// The parent sees 126 for a failed set-up step and 127 for a failed execv.
[[noreturn]] void exec_child(const E2eLaunch& launch) {
    for (const std::string& v : launch.unset) unsetenv(v.c_str());
    for (const auto& [k, v] : launch.env) setenv(k.c_str(), v.c_str(), 1);
    // The folder changes first, so a relative stderr_path or program path is resolved against cwd.
    if (!launch.cwd.empty() && chdir(launch.cwd.c_str()) != 0) _exit(126);
    if (!freopen(launch.stderr_path.c_str(), "w", stderr)) _exit(126);
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    if (launch.file_size_limit > 0) {
        // Ignored signals stay ignored across execv, so a write past the limit fails with an error
        // instead of ending the program.
        signal(SIGXFSZ, SIG_IGN);
        rlimit r{static_cast<rlim_t>(launch.file_size_limit), static_cast<rlim_t>(launch.file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    std::vector<char*> argv;
    for (const std::string& a : launch.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

// True means that the fork worked. A failure in exec_child comes later, as exit code 126 or 127
// from e2e_process_done.
bool e2e_process_start(const E2eLaunch& launch, E2eProcess* p) {
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) exec_child(launch);
    p->pid = pid;
    return true;
}

bool e2e_process_done(E2eProcess* p) {
    if (p->pid < 0) return true;
    int status = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child is running, which makes this a poll.
    if (wait4(p->pid, &status, WNOHANG, &usage) != p->pid) return false;
    p->exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    p->max_rss_kb = usage.ru_maxrss;
    p->pid = -1;
    return true;
}

void e2e_process_kill(E2eProcess* p) {
    if (p->pid < 0) return;
    int status = 0;
    kill(p->pid, SIGKILL);
    waitpid(p->pid, &status, 0);
    p->pid = -1;
    p->exit_code = -1;
}

// The test for a positive pid matters: kill with -1 would signal every process that the caller may
// signal.
bool e2e_process_interrupt(E2eProcess* p) { return p->pid > 0 && kill(p->pid, SIGINT) == 0; }

std::string e2e_process_output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[65536];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}
#endif
