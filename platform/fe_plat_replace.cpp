// Replacing files in one step, through links, with temporary files that follow nothing.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fe_plat_text.h"
#include "fe_plat_wide.h"
#include "fe_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What stood in the way of a new file that could not be removed: a folder says so
// (EISDIR, as opening a folder for writing does), anything else EEXIST.
int cause_of_existing(const char* path) {
    FePlatInfo info;
    return fe_plat_lstat(path, &info) == 0 && info.kind == FE_PLAT_FOLDER ? EISDIR : EEXIST;
}

#ifdef _WIN32
// GetFinalPathNameByHandleW names the file as "\\?\C:\..." or "\\?\UNC\server\...".
std::wstring without_long_prefix(const std::wstring& p) {
    if (p.compare(0, 8, L"\\\\?\\UNC\\") == 0) return L"\\\\" + p.substr(8);
    if (p.compare(0, 4, L"\\\\?\\") == 0) return p.substr(4);
    return p;
}
#endif

}  // namespace

int fe_plat_replace(const char* from, const char* to) {
#ifdef _WIN32
    std::wstring wfrom, wto;
    if (!fe_plat_widen(from, &wfrom) || !fe_plat_widen(to, &wto)) return -1;
    return MoveFileExW(wfrom.c_str(), wto.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : fe_plat_fail_from_last_error();
#else
    return std::rename(from, to) == 0 ? 0 : -1;
#endif
}

int fe_plat_flush_to_disk(FILE* f) {
    // fflush only hands the bytes to the system; a power loss after the rename could
    // otherwise leave an empty or partial file under the target's name.
    if (std::fflush(f) != 0) return 0;
#ifdef _WIN32
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    if (h == INVALID_HANDLE_VALUE || !FlushFileBuffers(h)) {
        fe_plat_fail_from_last_error();
        return 0;
    }
    return 1;
#else
    return fsync(fileno(f)) == 0;
#endif
}

void fe_plat_sync_folder_of(const char* path) {
#ifdef _WIN32
    (void)path;   // MOVEFILE_WRITE_THROUGH has flushed the rename
#else
    std::string folder = path ? path : "";
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) folder = ".";
    else if (slash == 0) folder = "/";
    else folder.resize(slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#endif
}

int fe_plat_write_target(const char* path, char* out, size_t cap) {
    if (!path || !path[0]) {
        errno = ENOENT;
        return 0;
    }
    FePlatInfo info;
    // A missing file is created under its own name; anything but a link is replaced
    // (or refused by the replace itself) under its own name.
    if (fe_plat_lstat(path, &info) != 0 || info.kind != FE_PLAT_LINK) return fe_plat_copy_fits(out, cap, path);
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return 0;
    // Opening follows the link to its end; a dangling link or a loop does not open.
    HANDLE h = CreateFileW(wpath.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fe_plat_fail_from_last_error();
        if (errno == EIO) errno = ELOOP;
        return 0;
    }
    std::wstring final_path(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(h, final_path.data(), static_cast<DWORD>(final_path.size()),
                                              FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(h);
    if (n == 0 || n >= final_path.size()) {
        errno = ENAMETOOLONG;
        return 0;
    }
    final_path.resize(n);
    std::string narrow;
    if (!fe_plat_narrow(without_long_prefix(final_path).c_str(), &narrow)) return 0;
    return fe_plat_copy_fits(out, cap, narrow.c_str());
#else
    // realpath resolves every link on the way; a dangling link gives ENOENT, a loop ELOOP.
    char* full = realpath(path, nullptr);
    if (!full) return 0;
    const int ok = fe_plat_copy_fits(out, cap, full);
    std::free(full);
    return ok;
#endif
}

FILE* fe_plat_create_new(const char* path) {
    if (!path || !path[0]) {
        errno = ENOENT;
        return nullptr;
    }
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return nullptr;
    // Removes a file or a file link of that name (never what a link leads to); a folder
    // stays, and the creation below then fails.
    DeleteFileW(wpath.c_str());
    HANDLE h = CreateFileW(wpath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fe_plat_fail_from_last_error();
        if (errno == EEXIST) errno = cause_of_existing(path);
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* f = _fdopen(fd, "wb");
#else
    // unlink removes a link itself, never its target; a folder stays, and the exclusive
    // creation below then fails.
    unlink(path);
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) errno = cause_of_existing(path);
        return nullptr;
    }
    FILE* f = fdopen(fd, "wb");
#endif
    if (!f) {
        const int error = errno;
#ifdef _WIN32
        _close(fd);
#else
        close(fd);
#endif
        fe_plat_remove(path);
        errno = error;
    }
    return f;
}

int fe_plat_replace_open(FePlatReplace* r, const char* path) {
    r->file = nullptr;
    r->target[0] = 0;
    r->tmp[0] = 0;
    r->link_refused = 0;
    if (!fe_plat_write_target(path, r->target, sizeof r->target)) {
        const int error = errno ? errno : ENOENT;
        FePlatInfo info;
        r->link_refused = fe_plat_lstat(path, &info) == 0 && info.kind == FE_PLAT_LINK;
        return error;
    }
    const int n = std::snprintf(r->tmp, sizeof r->tmp, "%s.tmp", r->target);
    if (n < 0 || static_cast<size_t>(n) >= sizeof r->tmp) return ENAMETOOLONG;
    r->file = fe_plat_create_new(r->tmp);
    if (!r->file) return errno ? errno : EIO;
    return 0;
}

int fe_plat_replace_commit(FePlatReplace* r, int complete) {
    if (!r->file) return EBADF;
    int error = complete ? 0 : EIO;
    if (!error && !fe_plat_flush_to_disk(r->file)) error = errno ? errno : EIO;
    if (std::fclose(r->file) != 0 && !error) error = errno ? errno : EIO;
    r->file = nullptr;
    if (!error && fe_plat_replace(r->tmp, r->target) != 0) error = errno ? errno : EIO;
    if (error) {
        fe_plat_remove(r->tmp);
        return error;
    }
    fe_plat_sync_folder_of(r->target);
    return 0;
}

void fe_plat_replace_abort(FePlatReplace* r) {
    if (!r->file) return;
    std::fclose(r->file);
    r->file = nullptr;
    fe_plat_remove(r->tmp);
}
