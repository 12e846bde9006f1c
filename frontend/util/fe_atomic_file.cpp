/*
 * Wraps the platform's file replacement in a success flag that stays down once lowered: opening
 * raises it, the first short write lowers it, and commit passes it on to decide whether the target
 * is replaced. A null file means nothing is in progress, so a commit or abort after a failed open,
 * or a second one, does nothing.
 */
#include "fe_atomic_file.h"

#include <cerrno>
#include <cstring>

namespace {

// The longest path the program asks to replace; a cut name would be some other file,
// which the rename would then replace.
constexpr size_t PATH_CAP = 820;

}  // namespace

int fe_atomic_open(AtomicFile* af, const char* path) {
    af->file = nullptr;
    af->ok = 0;
    af->replace.file = nullptr;
    if (!path || std::strlen(path) >= PATH_CAP) return 0;
    const int error = fe_plat_replace_open(&af->replace, path);
    if (error) {
        if (af->replace.link_refused)
            std::fprintf(stderr, "%s is a link that cannot be followed (%s); not replaced\n", path,
                         std::strerror(error));
        // Set after the message, because printing may itself change errno and hide the cause from
        // the caller.
        errno = error;
        return 0;
    }
    af->file = af->replace.file;
    af->ok = 1;
    return 1;
}

void fe_atomic_write(AtomicFile* af, const void* data, size_t len) {
    if (!af->file || !af->ok || len == 0) return;
    if (std::fwrite(data, 1, len, af->file) != len) af->ok = 0;
}

int fe_atomic_commit(AtomicFile* af) {
    if (!af->file) return 0;
    af->file = nullptr;
    const int error = fe_plat_replace_commit(&af->replace, af->ok);
    if (error) errno = error;
    return error == 0;
}

void fe_atomic_abort(AtomicFile* af) {
    if (!af->file) return;
    af->file = nullptr;
    fe_plat_replace_abort(&af->replace);
}
