#include "fe_atomic_file.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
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
    int ok = af->ok;
    ok = std::fflush(af->file) == 0 && ok;
    ok = std::fclose(af->file) == 0 && ok;
    af->file = nullptr;
    if (!ok || replace_file(af->tmp, af->path) != 0) {
        std::remove(af->tmp);
        return 0;
    }
    return 1;
}

void fe_atomic_abort(AtomicFile* af) {
    if (!af->file) return;
    std::fclose(af->file);
    af->file = nullptr;
    std::remove(af->tmp);
}
