#include "fe_atomic_file.h"

#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "fe_strings.h"

namespace {

// rename(2) replaces the target atomically; Windows' rename refuses an existing target,
// and removing it first would lose the old file when the rename then fails.
int replace_file(const char* from, const char* to) {
#ifdef _WIN32
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : -1;
#else
    return std::rename(from, to);
#endif
}

// fflush only hands the bytes to the system; a power loss after the rename could
// otherwise leave an empty or partial file under the target's name.
int flush_to_disk(FILE* f) {
    if (std::fflush(f) != 0) return 0;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// The rename is an entry of the folder, which reaches the disk with the folder only.
void sync_folder_of(const char* path) {
#ifndef _WIN32
    char folder[820];
    fe_copy_cut(folder, sizeof folder, path);
    char* slash = std::strrchr(folder, '/');
    if (!slash) fe_copy_cut(folder, sizeof folder, ".");
    else if (slash == folder) slash[1] = 0;
    else *slash = 0;
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#else
    (void)path;   // MOVEFILE_WRITE_THROUGH has flushed the rename
#endif
}

}  // namespace

int fe_atomic_open(AtomicFile* af, const char* path) {
    af->file = nullptr;
    af->ok = 0;
    // A cut name would be some other file, which the rename would then replace.
    if (std::strlen(path) >= sizeof af->path) return 0;
    fe_copy_cut(af->path, sizeof af->path, path);
    int n = std::snprintf(af->tmp, sizeof af->tmp, "%s.tmp", path);
    if (n < 0 || static_cast<size_t>(n) >= sizeof af->tmp) return 0;
    af->file = std::fopen(af->tmp, "wb");
    if (!af->file) return 0;
    af->ok = 1;
    return 1;
}

void fe_atomic_write(AtomicFile* af, const void* data, size_t len) {
    if (!af->file || !af->ok || len == 0) return;
    if (std::fwrite(data, 1, len, af->file) != len) af->ok = 0;
}

int fe_atomic_commit(AtomicFile* af) {
    if (!af->file) return 0;
    int ok = af->ok && flush_to_disk(af->file);
    ok = std::fclose(af->file) == 0 && ok;
    af->file = nullptr;
    if (!ok || replace_file(af->tmp, af->path) != 0) {
        std::remove(af->tmp);
        return 0;
    }
    sync_folder_of(af->path);
    return 1;
}

void fe_atomic_abort(AtomicFile* af) {
    if (!af->file) return;
    std::fclose(af->file);
    af->file = nullptr;
    std::remove(af->tmp);
}
