// The operating system below the adapter and the frontend: every call that SDL does not
// cover goes through here, with one branch for Linux (POSIX) and one for 64-bit Windows.
// Every path is UTF-8 on both; the Windows branch converts it to UTF-16 and calls the
// wide-character functions, so names outside the ANSI code page work as on Linux.
// Failures return as stated per function and leave errno set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

// ---- opening files ------------------------------------------------------------------

// std::fopen with a UTF-8 path.
FILE* fe_plat_fopen(const char* path, const char* mode);

// The file opened for reading as bytes, or none (errno set) when it is missing,
// unreadable or not a regular file: a FIFO, a device or a socket where a file should be
// would block the program for ever in its open call, or feed it without end. Never
// blocks on the opening itself, and the type is checked on what was opened.
FILE* fe_plat_open_regular(const char* path);

// ---- what a path names --------------------------------------------------------------

enum FePlatKind { FE_PLAT_MISSING = 0, FE_PLAT_FILE, FE_PLAT_FOLDER, FE_PLAT_LINK, FE_PLAT_OTHER };

struct FePlatInfo {
    FePlatKind kind;
    int64_t size;   // bytes, for a regular file
};

// What path names, following links: 0, or -1 (kind FE_PLAT_MISSING) when it cannot be
// looked at.
int fe_plat_stat(const char* path, FePlatInfo* info);
// The same without following a link at the end of the path (kind FE_PLAT_LINK).
int fe_plat_lstat(const char* path, FePlatInfo* info);
// The open file's kind and size.
int fe_plat_fstat(FILE* f, FePlatInfo* info);
int fe_plat_is_folder(const char* path);
int fe_plat_exists(const char* path);

// ---- 64-bit positions ---------------------------------------------------------------

int fe_plat_seek(FILE* f, int64_t offset, int whence);   // 0 or -1
int64_t fe_plat_tell(FILE* f);                           // -1 on failure
// The open file's size in bytes, -1 when it has none (not a regular file).
int64_t fe_plat_file_size(FILE* f);

// ---- folders ------------------------------------------------------------------------

// 0 when the folder was created; -1 otherwise (errno EEXIST when something is there).
int fe_plat_make_folder(const char* path);
// Removes an empty folder: 0 or -1.
int fe_plat_remove_folder(const char* path);
// Makes a FIFO (a named pipe that blocks whoever opens it for reading until a writer
// comes), for tests of the readers: 0, or -1 (ENOSYS on Windows, which has none in
// its folders).
int fe_plat_make_fifo(const char* path);

// The names in a folder, "." and ".." left out, in the order the system gives them.
struct FePlatDir;
FePlatDir* fe_plat_dir_open(const char* path);
// The next name (valid until the next call), or none at the end.
const char* fe_plat_dir_next(FePlatDir* dir);
void fe_plat_dir_close(FePlatDir* dir);

// ---- removing and replacing ---------------------------------------------------------

// std::remove with a UTF-8 path: 0 or -1.
int fe_plat_remove(const char* path);
// Removes path only when it is a regular file (a link, a folder or anything else of
// that name is left alone): 1 when it was removed.
int fe_plat_remove_if_regular(const char* path);
// Renames from over to in one step, replacing an existing to: 0 or -1. Windows' own
// rename refuses an existing target, and removing the target first would lose the old
// file when the rename then fails.
int fe_plat_replace(const char* from, const char* to);
// Hands the file's bytes to the disk (fflush, then fsync or FlushFileBuffers): 1 or 0.
int fe_plat_flush_to_disk(FILE* f);
// A renamed file's new name reaches the disk with its folder's entry, not with the file:
// flushes the folder that holds path (nothing to do on Windows, where the replace is
// written through).
void fe_plat_sync_folder_of(const char* path);

// The file that a write to path must replace: path itself, or the file a link at path
// leads to (fully resolved), so that a linked file keeps being the one written. 1 with
// out filled; 0 when path is a link that cannot be followed (dangling, a loop) or the
// result does not fit, with errno set.
int fe_plat_write_target(const char* path, char* out, size_t cap);

// Creates path as a new, empty file for writing, after removing a stale file or link of
// that name: the creation follows no link and reuses nothing that is there (O_EXCL,
// O_NOFOLLOW; CREATE_NEW on Windows). None when something else is in the way.
FILE* fe_plat_create_new(const char* path);

// ---- replacing a file in one step ---------------------------------------------------
// Everything is written to "<target>.tmp" beside the file the write replaces (a linked
// file's target, in the target's own folder), and only a complete temporary file that
// has reached the disk is renamed over it, so that neither a crash nor a power loss
// leaves an empty or partial file under its name.

constexpr size_t FE_PLAT_PATH_CAP = 1024;

struct FePlatReplace {
    FILE* file;
    char target[FE_PLAT_PATH_CAP];
    char tmp[FE_PLAT_PATH_CAP + 8];
    int link_refused;   // the open failed because path is a link that cannot be followed
};

// 0 when the temporary file is open for writing; otherwise the errno value of the
// cause (ELOOP or ENOENT for a link that cannot be followed, ENAMETOOLONG, or the
// creation's), with nothing left behind.
int fe_plat_replace_open(FePlatReplace* r, const char* path);
// Flushes to the disk, closes and renames over the target: 0 when the target now holds
// the new contents, else the errno value of the cause, with the temporary file removed
// and the target untouched. complete = 0 gives up the same way (a write went short).
int fe_plat_replace_commit(FePlatReplace* r, int complete);
// Gives up: closes and removes the temporary file.
void fe_plat_replace_abort(FePlatReplace* r);

// ---- time ---------------------------------------------------------------------------

// Seconds since 1970 (UTC), 64 bits on both systems.
int64_t fe_plat_now();
// The local calendar time of seconds since 1970: 1, or 0 when it has none.
int fe_plat_local_time(int64_t seconds, std::tm* out);
// Sleeps for about `us` microseconds (a little longer, never shorter on purpose): a
// nanosleep, or on Windows a high-resolution waitable timer where the system has one,
// else Sleep of the milliseconds rounded up.
void fe_plat_sleep_us(uint32_t us);

// ---- environment --------------------------------------------------------------------

// The variable's value in UTF-8, or none when it is not set. The text stays valid for
// the life of the program, also after the variable changes.
const char* fe_plat_getenv(const char* name);
int fe_plat_setenv(const char* name, const char* value);   // 0 or -1; replaces
int fe_plat_unsetenv(const char* name);                    // 0 or -1

// ---- paths --------------------------------------------------------------------------

// 1 when path does not depend on the current folder: "/..." on Linux; "C:\", "C:/",
// "\\server\..." and "\..." as well on Windows.
int fe_plat_path_is_absolute(const char* path);
// The absolute form of path (links resolved on Linux): 1 with out filled, or 0.
int fe_plat_full_path(const char* path, char* out, size_t cap);

// ---- process and memory -------------------------------------------------------------

// A new, empty folder in the system's temporary folder whose name starts with prefix:
// 1 with its path in out, or 0.
int fe_plat_make_temp_folder(const char* prefix, char* out, size_t cap);
// The process's own number.
int64_t fe_plat_process_id();
// Asks for large pages behind a big, long-lived block (a hint; nothing on Windows).
void fe_plat_advise_huge_pages(void* start, size_t length);
