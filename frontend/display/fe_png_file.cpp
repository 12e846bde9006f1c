// PNG files written so that a failure shows: stb encodes the image in memory and hands
// the bytes over, which then go through the checked atomic writer. A full disk or any
// other write error leaves no file (never a cut or empty PNG) and reports 0.
#include <stb_image_write.h>

#include "fe_atomic_file.h"
#include "fe_shots.h"

namespace {

void to_file(void* context, void* data, int size) {
    AtomicFile* af = static_cast<AtomicFile*>(context);
    if (size > 0) fe_atomic_write(af, data, static_cast<size_t>(size));
}

}  // namespace

int fe_png_write_file(const char* path, int w, int h, const void* rgba, int stride) {
    if (!path || !rgba || w <= 0 || h <= 0) return 0;
    AtomicFile af;
    if (!fe_atomic_open(&af, path)) return 0;
    if (!stbi_write_png_to_func(to_file, &af, w, h, 4, rgba, stride)) {
        fe_atomic_abort(&af);
        return 0;
    }
    return fe_atomic_commit(&af);
}
