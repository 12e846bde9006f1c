// Time, the environment, paths, temporary folders and memory hints.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fe_plat_text.h"
#include "fe_plat_wide.h"
#include "fe_platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// Every value handed out stays where it is: a changed variable gets a new text beside
// the old one, which callers may still hold.
struct EnvText {
    // The lookup compares this UTF-8 name byte for byte, so two spellings that differ only in case
    // get separate entries.
    std::string name;
    std::string value;
};
std::mutex env_lock;
// The texts are held through pointers because a growing vector moves its elements, and a short
// std::string keeps its characters inside itself. Stored directly, a pointer handed out earlier
// would dangle after a push_back.
std::vector<std::unique_ptr<EnvText>> env_texts;
#endif

}  // namespace

int64_t fe_plat_now() {
#ifdef _WIN32
    return static_cast<int64_t>(_time64(nullptr));
#else
    return static_cast<int64_t>(std::time(nullptr));
#endif
}

void fe_plat_sleep_us(uint32_t us) {
#ifdef _WIN32
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif
    // Creation returns null where the system does not know the high-resolution flag, and the
    // function then falls through to Sleep.
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (timer) {
        LARGE_INTEGER due;
        // The negative sign makes the due time count from now: 250 us becomes -2500. A positive
        // value would be taken as an absolute time.
        due.QuadPart = -static_cast<LONGLONG>(us) * 10;  // relative, in 100 ns
        const bool set = SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) != 0;
        if (set) WaitForSingleObject(timer, INFINITE);
        CloseHandle(timer);
        if (set) return;
    }
    // Sleep takes whole milliseconds, so rounding up keeps 1 us from becoming Sleep(0) and turns
    // 1500 us into 2 ms.
    Sleep((us + 999) / 1000);
#else
    // The nanosecond field must stay below one second, hence the split: 2500000 us becomes 2 s and
    // 500000000 ns.
    timespec left = {static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
    // nanosleep writes the unslept rest back into left, so a sleep cut short by a signal goes on
    // with that rest instead of starting over.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
#endif
}

int fe_plat_local_time(int64_t seconds, std::tm* out) {
#ifdef _WIN32
    const __time64_t t = static_cast<__time64_t>(seconds);
    // The result comes first here and second in localtime_r, and success is 0 here but a non-null
    // pointer there; both branches turn it into 1 or 0.
    return _localtime64_s(out, &t) == 0;
#else
    const time_t t = static_cast<time_t>(seconds);
    return localtime_r(&t, out) != nullptr;
#endif
}

const char* fe_plat_getenv(const char* name) {
    if (!name || !name[0]) return nullptr;
#ifdef _WIN32
    std::wstring wname;
    if (!fe_plat_widen(name, &wname)) return nullptr;
    const wchar_t* wvalue = _wgetenv(wname.c_str());
    if (!wvalue) return nullptr;
    std::string value;
    if (!fe_plat_narrow(wvalue, &value)) return nullptr;
    std::lock_guard<std::mutex> hold(env_lock);
    // The search runs from the newest text and stops at the first one of that name, so only the
    // latest value is reused. A variable read as 1, then 2, then 1 again therefore takes three
    // entries.
    for (auto it = env_texts.rbegin(); it != env_texts.rend(); ++it)
        if ((*it)->name == name) {
            if ((*it)->value == value) return (*it)->value.c_str();
            break;
        }
    env_texts.push_back(std::make_unique<EnvText>(EnvText{name, value}));
    return env_texts.back()->value.c_str();
#else
    return std::getenv(name);
#endif
}

int fe_plat_setenv(const char* name, const char* value) {
    if (!name || !name[0] || !value) {
        errno = EINVAL;
        return -1;
    }
#ifdef _WIN32
    std::wstring wname, wvalue;
    if (!fe_plat_widen(name, &wname) || !fe_plat_widen(value, &wvalue)) return -1;
    // An empty value would remove the variable; a set one is never empty there.
    if (wvalue.empty()) {
        errno = EINVAL;
        return -1;
    }
    return _wputenv_s(wname.c_str(), wvalue.c_str()) == 0 ? 0 : -1;
#else
    return setenv(name, value, 1) == 0 ? 0 : -1;
#endif
}

int fe_plat_unsetenv(const char* name) {
    if (!name || !name[0]) {
        errno = EINVAL;
        return -1;
    }
#ifdef _WIN32
    std::wstring wname;
    if (!fe_plat_widen(name, &wname)) return -1;
    return _wputenv_s(wname.c_str(), L"") == 0 ? 0 : -1;
#else
    return unsetenv(name) == 0 ? 0 : -1;
#endif
}

int fe_plat_path_is_absolute(const char* path) {
    if (!path || !path[0]) return 0;
#ifdef _WIN32
    if (path[0] == '/' || path[0] == '\\') return 1;   // "\\server\share", "\folder"
    const char c = path[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // "C:file" counts as relative because it depends on the current folder of drive C. The tests
    // run left to right, so path[2] is read only when path[1] is a colon and not the terminator.
    return letter && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
#else
    return path[0] == '/';
#endif
}

int fe_plat_full_path(const char* path, char* out, size_t cap) {
    if (!path || !path[0]) {
        errno = ENOENT;
        return 0;
    }
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return 0;
    // With no buffer the call returns the size needed including the terminator; with a large
    // enough one it returns the length without it. That is why n must be below need, and why the
    // string is then cut to n.
    const DWORD need = GetFullPathNameW(wpath.c_str(), 0, nullptr, nullptr);
    if (need == 0) return fe_plat_fail_from_last_error(), 0;
    std::wstring full(need, L'\0');
    const DWORD n = GetFullPathNameW(wpath.c_str(), need, full.data(), nullptr);
    if (n == 0 || n >= need) return fe_plat_fail_from_last_error(), 0;
    full.resize(n);
    std::string narrow;
    if (!fe_plat_narrow(full.c_str(), &narrow)) return 0;
    // The program's folder paths use "/", which Windows takes as well as "\\".
    for (char& c : narrow)
        if (c == '\\') c = '/';
    return fe_plat_copy_fits(out, cap, narrow.c_str());
#else
    // realpath allocates the result itself when given no buffer, so it must be freed after the
    // copy, whether or not it fitted. It fails for a path that does not exist, while
    // GetFullPathNameW does not look at the disk.
    char* full = realpath(path, nullptr);
    if (!full) return 0;
    const int ok = fe_plat_copy_fits(out, cap, full);
    std::free(full);
    return ok;
#endif
}

int fe_plat_make_temp_folder(const char* prefix, char* out, size_t cap) {
    if (!prefix) prefix = "";
#ifdef _WIN32
    wchar_t base[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, base);
    if (n == 0 || n > MAX_PATH) return fe_plat_fail_from_last_error(), 0;
    std::string folder;
    if (!fe_plat_narrow(base, &folder)) return 0;
    // Names are tried until one is free: CreateDirectoryW fails on an existing one, so
    // no two callers get the same folder.
    static unsigned serial;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        char name[96];
        std::snprintf(name, sizeof name, "%s%lu-%lu-%u", prefix, static_cast<unsigned long>(GetCurrentProcessId()),
                      static_cast<unsigned long>(GetTickCount()), serial++);
        // GetTempPathW returns a path that already ends in a backslash, so the name is appended
        // directly.
        const std::string path = folder + name;
        std::wstring wpath;
        if (!fe_plat_widen(path.c_str(), &wpath)) return 0;
        if (CreateDirectoryW(wpath.c_str(), nullptr)) return fe_plat_copy_fits(out, cap, path.c_str());
        // Only a name already taken is worth another try, with a new serial; a different error
        // would come back each time.
        if (GetLastError() != ERROR_ALREADY_EXISTS) return fe_plat_fail_from_last_error(), 0;
    }
    errno = EEXIST;
    return 0;
#else
    const char* base = std::getenv("TMPDIR");
    if (!base || !base[0]) base = "/tmp";
    // mkdtemp needs the six X at the very end and overwrites them in place, so path holds the real
    // name afterwards.
    std::string path = std::string(base) + "/" + prefix + "XXXXXX";
    if (!mkdtemp(path.data())) return 0;
    return fe_plat_copy_fits(out, cap, path.c_str());
#endif
}

int64_t fe_plat_process_id() {
#ifdef _WIN32
    return static_cast<int64_t>(GetCurrentProcessId());
#else
    return static_cast<int64_t>(getpid());
#endif
}

void fe_plat_advise_huge_pages(void* start, size_t length) {
#if !defined(_WIN32) && defined(MADV_HUGEPAGE)
    if (start && length) madvise(start, length, MADV_HUGEPAGE);
#else
    (void)start;
    (void)length;
#endif
}

int fe_plat_copy_fits(char* out, size_t cap, const char* text) {
    const size_t n = std::strlen(text);
    // The terminator needs a byte too: a text of 5 characters is refused at cap 5 and fits at cap
    // 6.
    if (n >= cap) {
        errno = ENAMETOOLONG;
        return 0;
    }
    std::memcpy(out, text, n + 1);
    return 1;
}
