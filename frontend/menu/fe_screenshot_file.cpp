// Screenshots of the last game frame into the data folder's "screenshots".
#include <cstdio>
#include <ctime>

#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_platform.h"
#include "fe_screenshot_file.h"
#include "fe_toast.h"

// Turns the last game frame into a file and a message in three steps: the action calls the take
// step, which gets a free path and hands the frame copy and that path to the PNG writer. The path
// step creates the folder but not the file, so a name is free only as of the moment it is checked.
// The result code comes back up and picks the toast.
int fe_screenshot_path(const char* game_id, char* out, size_t cap) {
    char folder[800];
    int n = std::snprintf(folder, sizeof folder, "%s/screenshots", fe_data_dir());
    if (n < 0 || static_cast<size_t>(n) >= sizeof folder) return 0;
    fe_make_dirs(folder);
    std::tm local{};
    fe_plat_local_time(fe_plat_now(), &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    n = std::snprintf(out, cap, "%s/%s-%s.png", folder, game_id, stamp);
    if (n < 0 || static_cast<size_t>(n) >= cap) return 0;
    // The stamp counts seconds: a second shot within the same one gets "-2", "-3" ...
    // rather than replacing the first.
    for (int k = 2; fe_plat_exists(out); ++k) {
        // Suffixes run from 2 to 9999, so one second has room for 9999 names before the call gives
        // up.
        if (k > 9999) return 0;
        n = std::snprintf(out, cap, "%s/%s-%s-%d.png", folder, game_id, stamp, k);
        if (n < 0 || static_cast<size_t>(n) >= cap) return 0;
    }
    return 1;
}

int fe_screenshot_take(FeContext* ctx, char* path, size_t cap) {
    char file[900];
    const DisplayState* d = ctx->display;
    // Tested before the path is built, so a call without a frame does not create the folder.
    if (!d || !d->frame_copy || d->copy_w <= 0 || d->copy_h <= 0) return FE_SHOT_NO_FRAME;
    if (!fe_screenshot_path(ctx->profiles[ctx->current].game_id, file, sizeof file))
        return FE_SHOT_FAILED;
    // Filled before the write, so path can hold a name even when the result is FE_SHOT_FAILED.
    if (path && cap) std::snprintf(path, cap, "%s", file);
    return fe_screenshot_save(d, file) ? FE_SHOT_WRITTEN : FE_SHOT_FAILED;
}

void fe_screenshot_action(FeContext* ctx) {
    char path[900];
    switch (fe_screenshot_take(ctx, path, sizeof path)) {
        case FE_SHOT_WRITTEN: fe_toast(ctx, "Screenshot saved: %s", path); break;
        case FE_SHOT_NO_FRAME: fe_toast(ctx, "No frame to capture"); break;
        default: fe_toast(ctx, "Screenshot failed"); break;
    }
}
