// Opening, looking at, listing and removing files and folders by UTF-8 path.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fe_plat_wide.h"
#include "fe_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
// The Windows mode has no bit for links, so FE_PLAT_LINK never comes from here; fe_plat_lstat asks
// is_reparse_point first.
FePlatKind kind_of_mode(unsigned mode) {
    if (mode & _S_IFDIR) return FE_PLAT_FOLDER;
    if (mode & _S_IFREG) return FE_PLAT_FILE;
    return FE_PLAT_OTHER;
}

// A link or junction is a reparse point; its own attributes say so without following it.
bool is_reparse_point(const std::wstring& wide) {
    const DWORD attr = GetFileAttributesW(wide.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass for a link.
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_REPARSE_POINT);
}
#else
FePlatKind kind_of_mode(mode_t mode) {
    if (S_ISREG(mode)) return FE_PLAT_FILE;
    if (S_ISDIR(mode)) return FE_PLAT_FOLDER;
    // Reached only with a mode from lstat; stat and fstat describe what a link leads to.
    if (S_ISLNK(mode)) return FE_PLAT_LINK;
    return FE_PLAT_OTHER;
}
#endif

// Gives a failed query defined contents, so info can be read even after -1. errno is left as it
// was.
int fill_missing(FePlatInfo* info) {
    info->kind = FE_PLAT_MISSING;
    info->size = 0;
    return -1;
}

}  // namespace

// Takes whatever the path names, so opening a FIFO here can block; fe_plat_open_regular is the one
// that checks the kind.
FILE* fe_plat_fopen(const char* path, const char* mode) {
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
#ifdef _WIN32
    std::wstring wpath, wmode;
    if (!fe_plat_widen(path, &wpath) || !fe_plat_widen(mode, &wmode)) return nullptr;
    return _wfopen(wpath.c_str(), wmode.c_str());
#else
    return std::fopen(path, mode);
#endif
}

// The caller owns the returned stream. Until it exists, each failure path closes the outermost
// owner so far: first the system handle, then the descriptor wrapped around it.
FILE* fe_plat_open_regular(const char* path) {
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
#ifdef _WIN32
    // No FIFO can stand in a Windows folder, but a device name ("CON", "NUL", "COM1")
    // opens as a character device: the type is asked of the handle that was opened.
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS.
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return nullptr;
    // Sharing all three accesses lets other programs read, write, rename or delete the file while
    // it is open here, as POSIX systems do.
    HANDLE h = CreateFileW(wpath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fe_plat_fail_from_last_error();
        // A folder refuses the opening itself; it is no regular file, as on Linux.
        const DWORD attr = GetFileAttributesW(wpath.c_str());
        if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY)) errno = EINVAL;
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION fi;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &fi) ||
        (fi.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        errno = EINVAL;
        return nullptr;
    }
    // On success the descriptor owns h, so later failures call _close alone; a CloseHandle as well
    // would close it twice. _O_BINARY keeps line ends untranslated.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(h);
        return nullptr;
    }
    FILE* f = _fdopen(fd, "rb");
    if (!f) _close(fd);
    return f;
#else
    // O_NONBLOCK makes the opening of a FIFO return at once; the type is then checked on
    // what was opened, so nothing can be swapped in between.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        // Set after close, which may change errno itself.
        errno = EINVAL;
        return nullptr;
    }
    // Non-blocking mode was wanted for the opening alone. Clearing just that bit in the flags read
    // back keeps the others as they are.
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
#endif
}

int fe_plat_stat(const char* path, FePlatInfo* info) {
    if (!path) return fill_missing(info);
#ifdef _WIN32
    std::wstring wpath;
    struct _stat64 st;
    if (!fe_plat_widen(path, &wpath) || _wstat64(wpath.c_str(), &st) != 0) return fill_missing(info);
#else
    struct stat st;
    // stat follows links: one to a folder counts as a folder, and a dangling one as missing.
    if (stat(path, &st) != 0) return fill_missing(info);
#endif
    info->kind = kind_of_mode(st.st_mode);
    info->size = static_cast<int64_t>(st.st_size);
    return 0;
}

// Describes the name itself rather than what a link leads to, which lets callers such as
// fe_plat_remove_if_regular tell a link from a file.
int fe_plat_lstat(const char* path, FePlatInfo* info) {
    if (!path) return fill_missing(info);
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return fill_missing(info);
    // Must come before fe_plat_stat, which has no way to report a link. Past this test there is no
    // link left to follow, so both queries agree.
    if (is_reparse_point(wpath)) {
        info->kind = FE_PLAT_LINK;
        info->size = 0;
        return 0;
    }
    return fe_plat_stat(path, info);
#else
    struct stat st;
    if (lstat(path, &st) != 0) return fill_missing(info);
    info->kind = kind_of_mode(st.st_mode);
    // For a link this is the length of its target text, while the Windows branch reports 0.
    info->size = static_cast<int64_t>(st.st_size);
    return 0;
#endif
}

// Asks the open stream, so a rename of the path meanwhile does not matter. Bytes still in the
// stream's write buffer are not in the size.
int fe_plat_fstat(FILE* f, FePlatInfo* info) {
    if (!f) return fill_missing(info);
#ifdef _WIN32
    struct _stat64 st;
    if (_fstat64(_fileno(f), &st) != 0) return fill_missing(info);
#else
    struct stat st;
    if (fstat(fileno(f), &st) != 0) return fill_missing(info);
#endif
    info->kind = kind_of_mode(st.st_mode);
    info->size = static_cast<int64_t>(st.st_size);
    return 0;
}

int fe_plat_is_folder(const char* path) {
    FePlatInfo info;
    return fe_plat_stat(path, &info) == 0 && info.kind == FE_PLAT_FOLDER;
}

// Tells whether fe_plat_stat succeeds, so on POSIX a dangling link does not exist here although
// its name is taken.
int fe_plat_exists(const char* path) {
    FePlatInfo info;
    return fe_plat_stat(path, &info) == 0;
}

int fe_plat_seek(FILE* f, int64_t offset, int whence) {
#ifdef _WIN32
    // long has 32 bits on Windows, so plain fseek could not reach past 2 GB.
    return _fseeki64(f, offset, whence) == 0 ? 0 : -1;
#else
    return fseeko(f, static_cast<off_t>(offset), whence) == 0 ? 0 : -1;
#endif
}

int64_t fe_plat_tell(FILE* f) {
#ifdef _WIN32
    return static_cast<int64_t>(_ftelli64(f));
#else
    return static_cast<int64_t>(ftello(f));
#endif
}

// Does not move the file position, unlike seeking to the end. Anything but a regular file gives
// -1, since its size says nothing about how much can be read.
int64_t fe_plat_file_size(FILE* f) {
    FePlatInfo info;
    if (fe_plat_fstat(f, &info) != 0 || info.kind != FE_PLAT_FILE || info.size < 0) return -1;
    return info.size;
}

// Makes the last part of the path only: the parents must exist, and a folder already there is a
// failure too.
int fe_plat_make_folder(const char* path) {
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return -1;
    return CreateDirectoryW(wpath.c_str(), nullptr) ? 0 : fe_plat_fail_from_last_error();
#else
    return mkdir(path, 0777) == 0 ? 0 : -1;
#endif
}

// Removes an empty folder only; one with entries stays and gives -1.
int fe_plat_remove_folder(const char* path) {
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return -1;
    return RemoveDirectoryW(wpath.c_str()) ? 0 : fe_plat_fail_from_last_error();
#else
    return rmdir(path) == 0 ? 0 : -1;
#endif
}

int fe_plat_make_fifo(const char* path) {
#ifdef _WIN32
    (void)path;
    errno = ENOSYS;
    return -1;
#else
    return mkfifo(path, 0600) == 0 ? 0 : -1;
#endif
}

struct FePlatDir {
#ifdef _WIN32
    HANDLE find;
    WIN32_FIND_DATAW data;
    bool pending;   // data holds an entry not yet returned
    // Keeps the converted text alive for the pointer that fe_plat_dir_next returns.
    std::string name;
#else
    DIR* dir;
#endif
};

// The caller owns the result and must hand it to fe_plat_dir_close.
FePlatDir* fe_plat_dir_open(const char* path) {
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
#ifdef _WIN32
    std::wstring pattern;
    if (!fe_plat_widen(path, &pattern)) return nullptr;
    // Windows lists by pattern: "saves" becomes "saves\*", and a path that already ends in a
    // separator gains only the star.
    if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    FePlatDir* d = new FePlatDir;
    d->find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &d->data, FindExSearchNameMatch, nullptr, 0);
    if (d->find == INVALID_HANDLE_VALUE) {
        // An empty folder still lists "." and ".."; a failure here is a missing folder.
        fe_plat_fail_from_last_error();
        delete d;
        return nullptr;
    }
    // The search has already put its first entry into data; the flag makes fe_plat_dir_next return
    // that one before asking for another.
    d->pending = true;
    return d;
#else
    DIR* dir = opendir(path);
    if (!dir) return nullptr;
    FePlatDir* d = new FePlatDir;
    d->dir = dir;
    return d;
#endif
}

// The returned name lasts until the next call or the close, so copy it to keep it. Null means the
// end, or a read that failed.
const char* fe_plat_dir_next(FePlatDir* d) {
    if (!d) return nullptr;
    for (;;) {
#ifdef _WIN32
        if (!d->pending && !FindNextFileW(d->find, &d->data)) return nullptr;
        d->pending = false;
        const wchar_t* w = d->data.cFileName;
        if (std::wcscmp(w, L".") == 0 || std::wcscmp(w, L"..") == 0) continue;
        // A name that cannot be converted is passed over, and the listing goes on.
        if (!fe_plat_narrow(w, &d->name)) continue;
        return d->name.c_str();
#else
        const dirent* e = readdir(d->dir);
        if (!e) return nullptr;
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        return e->d_name;
#endif
    }
}

void fe_plat_dir_close(FePlatDir* d) {
    if (!d) return;
#ifdef _WIN32
    FindClose(d->find);
#else
    closedir(d->dir);
#endif
    delete d;
}

int fe_plat_remove(const char* path) {
#ifdef _WIN32
    std::wstring wpath;
    if (!fe_plat_widen(path, &wpath)) return -1;
    return _wremove(wpath.c_str()) == 0 ? 0 : -1;
#else
    // On POSIX this also removes an empty folder.
    return std::remove(path) == 0 ? 0 : -1;
#endif
}

// Returns 1 when the file was removed, the reverse of fe_plat_remove's 0. Because lstat does the
// looking, a link is left alone even if it leads to a regular file.
int fe_plat_remove_if_regular(const char* path) {
    FePlatInfo info;
    if (fe_plat_lstat(path, &info) != 0 || info.kind != FE_PLAT_FILE) return 0;
    return fe_plat_remove(path) == 0;
}
