// Files replaced in one step: everything goes to "<path>.tmp", and only a complete
// temporary file that has reached the disk (fsync) is renamed over the target, whose
// folder is then flushed as well, so that neither a crash nor a power loss leaves an
// empty or partial file under the target's name. Any failure leaves the old file as it
// was and removes the temporary one. The temporary file is created new (a stale one is
// removed first), so a link or file of that name is never written through. A linked
// target is written through: the file the link leads to is replaced in its own folder,
// and a link that cannot be followed is refused with a line on standard error.
#pragma once
#include <cstddef>
#include <cstdio>

#include "fe_platform.h"

struct AtomicFile {
    FILE* file;
    int ok;            // every write so far was complete
    FePlatReplace replace;
};

// 1 when the temporary file is open for writing.
int fe_atomic_open(AtomicFile* af, const char* path);
// Writes len bytes; a short write marks the file failed (later writes are skipped).
void fe_atomic_write(AtomicFile* af, const void* data, size_t len);
// Flushes to the disk, closes, renames into place and flushes the folder: 1 when the
// target now holds the complete new contents. Otherwise the temporary file is removed
// and the target is untouched.
int fe_atomic_commit(AtomicFile* af);
// Gives up: closes and removes the temporary file.
void fe_atomic_abort(AtomicFile* af);
