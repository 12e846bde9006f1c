// The file browser: the start folder, listing one folder with the ROM or image filter,
// and the order of its entries.
#include "fe_file_browser.h"

#include <strings.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_context.h"
#include "fe_menu_model.h"
#include "fe_platform.h"
#include "fe_strings.h"

namespace {

constexpr int START_CAP = 600;

int is_folder(const char* path) { return fe_plat_is_folder(path); }

const char* home_dir() {
    // Null when neither variable is set, so the caller needs its own fallback.
    const char* home = fe_plat_getenv("HOME");
    if (!home) home = fe_plat_getenv("USERPROFILE");
    return home;
}

int ends_with_nocase(const char* name, size_t len, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The length test comes first, as a shorter name would put the pointer before its start.
    return len >= n && strcasecmp(name + len - n, suffix) == 0;
}

}  // namespace

int fe_browser_name_passes(const char* name, int32_t images) {
    const size_t len = std::strlen(name);
    // A bare ".zip" has no name before the suffix and is refused; "a.zip" is long enough.
    if (len <= 4) return 0;
    if (images)
        return ends_with_nocase(name, len, ".png") || ends_with_nocase(name, len, ".jpg") ||
               ends_with_nocase(name, len, ".jpeg");
    return ends_with_nocase(name, len, ".zip");
}

// The order for qsort: folders before files, then by name without regard to case. Names that
// differ only in case compare equal, and qsort leaves the order of those open.
int fe_browser_compare(const void* a, const void* b) {
    const BrowserEntry* x = static_cast<const BrowserEntry*>(a);
    const BrowserEntry* y = static_cast<const BrowserEntry*>(b);
    if (x->is_dir != y->is_dir) return x->is_dir ? -1 : 1;
    return strcasecmp(x->name, y->name);
}

// Tries the folder of the file already chosen, or else the last folder browsed. With neither it
// tries Downloads in the home folder. A candidate that is no folder gives way to the home folder,
// and to "." without one.
void fe_browser_start_dir(int32_t images, char* out, int cap) {
    const char* home = home_dir();
    char path[START_CAP] = ".";
    const FeContext* ctx = fe_ui.ctx;
    const char* choice = !ctx ? "" : images ? ctx->settings.wall_path : ctx->settings.rom_path;
    const char* browse = ctx ? ctx->frontend.browse_dir : "";
    if (choice[0] || browse[0]) {
        if (choice[0]) {
            fe_copy_cut(path, sizeof path, choice);
            // Cuts the file name off: "/roms/a.zip" becomes "/roms". A choice without a slash
            // means the current folder.
            char* slash = std::strrchr(path, '/');
            if (slash) *slash = 0;
            else fe_copy_cut(path, sizeof path, ".");
        } else {
            fe_copy_cut(path, sizeof path, browse);
        }
        if (!is_folder(path)) fe_copy_cut(path, sizeof path, home ? home : ".");
    } else {
        if (home) std::snprintf(path, sizeof path, "%s/Downloads", home);
        if (!home || !is_folder(path)) fe_copy_cut(path, sizeof path, home ? home : ".");
    }
    fe_copy_cut(out, static_cast<size_t>(cap), path);
}

void fe_browser_list(const char* path) {
    char full[4200];
    // When no full path can be made, the path is used as it was given.
    const char* shown = fe_plat_full_path(path, full, sizeof full) ? full : path;
    fe_copy_cut(fe_ui.browser_dir, sizeof fe_ui.browser_dir, shown);
    fe_ui.browser_count = 0;
    FePlatDir* dir = fe_plat_dir_open(fe_ui.browser_dir);
    if (!dir) return;
    // Stops at the array's size before sorting, so in a larger folder the order of the directory
    // decides which entries are listed.
    while (fe_ui.browser_count < FE_BROWSER_MAX_ENTRIES) {
        const char* name = fe_plat_dir_next(dir);
        if (!name) break;
        // Leaves out "." and ".." along with every other name that begins with a dot.
        if (name[0] == '.') continue;
        char entry_path[1000];
        std::snprintf(entry_path, sizeof entry_path, "%s/%s", fe_ui.browser_dir, name);
        FePlatInfo st;
        if (fe_plat_stat(entry_path, &st) != 0) continue;
        const int folder = st.kind == FE_PLAT_FOLDER ? 1 : 0;
        // Folders skip the name filter so that they stay open to browsing in both modes.
        if (!folder && !fe_browser_name_passes(name, fe_ui.browser_images)) continue;
        BrowserEntry* out = &fe_ui.browser_entries[fe_ui.browser_count++];
        fe_copy_cut(out->name, sizeof out->name, name);
        out->is_dir = folder;
    }
    fe_plat_dir_close(dir);
    std::qsort(fe_ui.browser_entries, static_cast<size_t>(fe_ui.browser_count), sizeof(BrowserEntry),
               fe_browser_compare);
    // Remembered as the start folder for next time. A folder that could not be opened returned
    // earlier, so the previous one is kept.
    if (fe_ui.ctx)
        fe_copy_cut(fe_ui.ctx->frontend.browse_dir, sizeof fe_ui.ctx->frontend.browse_dir, fe_ui.browser_dir);
}

void fe_browser_open(int32_t images) {
    // Set before the listing, which reads it to choose the filter. The page is pushed last, when
    // the entries are ready.
    fe_ui.browser_images = images ? 1 : 0;
    char path[START_CAP];
    fe_browser_start_dir(fe_ui.browser_images, path, sizeof path);
    fe_browser_list(path);
    fe_menu_push(PAGE_BROWSER, 0);
}
