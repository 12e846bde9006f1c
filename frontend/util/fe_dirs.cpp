/*
 * Resolves the configuration, data and assets folders and keeps each in a static buffer, where an
 * empty first character means not resolved yet. The getters fill their buffer on first use, so a
 * later change of the environment goes unnoticed until fe_dirs_forget empties it. The
 * configuration and data folders are created as they are resolved, while the assets folder is
 * chosen among existing ones by looking for a profiles entry inside.
 */
#include "fe_dirs.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "fe_platform.h"
#include "fe_strings.h"

namespace {

char config_dir[FE_DIR_CAP];
char data_dir[FE_DIR_CAP];
char assets_dir[FE_DIR_CAP];

// "%s<suffix>" with the first variable of names that is set, else HOME (or ".") with
// the fallback suffix.
void resolve_dir(char* out, const char* home_suffix, const char* appdata_suffix,
                 const char* xdg_var, const char* xdg_suffix, const char* fallback_suffix) {
    const char* v;
    // The order is the priority: with HOLVANE_FE_HOME set to /tmp/t the data folder is
    // /tmp/t/data, whatever APPDATA or the XDG variable holds.
    if ((v = fe_plat_getenv("HOLVANE_FE_HOME")))
        std::snprintf(out, FE_DIR_CAP, "%s%s", v, home_suffix);
    else if ((v = fe_plat_getenv("APPDATA")))
        std::snprintf(out, FE_DIR_CAP, "%s%s", v, appdata_suffix);
    else if ((v = fe_plat_getenv(xdg_var)))
        std::snprintf(out, FE_DIR_CAP, "%s%s", v, xdg_suffix);
    else {
        v = fe_plat_getenv("HOME");
        std::snprintf(out, FE_DIR_CAP, "%s%s", v ? v : ".", fallback_suffix);
    }
}

int has_profiles(const char* folder) {
    char probe[700];
    std::snprintf(probe, sizeof probe, "%s/profiles", folder);
    return fe_plat_exists(probe);
}

}  // namespace

void fe_find_config_dir() {
    resolve_dir(config_dir, "/config", "/holvane-frontend", "XDG_CONFIG_HOME", "/holvane-frontend",
                "/.config/holvane-frontend");
    fe_make_dirs(config_dir);
}

const char* fe_config_dir() {
    if (!config_dir[0]) fe_find_config_dir();
    return config_dir;
}

const char* fe_data_dir() {
    if (!data_dir[0]) {
        resolve_dir(data_dir, "/data", "/holvane-frontend/data", "XDG_DATA_HOME",
                    "/holvane-frontend", "/.local/share/holvane-frontend");
        fe_make_dirs(data_dir);
    }
    return data_dir;
}

void fe_find_assets_dir() {
    const char* chosen = nullptr;
    char share[600] = "", beside[600] = "";
    const char* env = fe_plat_getenv("HOLVANE_FE_ASSETS");
    if (env && has_profiles(env)) chosen = env;
    char* base = chosen ? nullptr : SDL_GetBasePath();
    if (base) {
        size_t n = std::strlen(base);
        // The suffixes are appended without a separator of their own, so the base must end in one:
        // /opt/x/bin/ gives /opt/x/bin/../share/holvane-frontend and /opt/x/bin/assets.
        if (n > 0 && (base[n - 1] == '/' || base[n - 1] == '\\')) {
            std::snprintf(share, sizeof share, "%s../share/holvane-frontend", base);
            std::snprintf(beside, sizeof beside, "%sassets", base);
            if (has_profiles(share)) chosen = share;
            else if (has_profiles(beside)) chosen = beside;
        }
        SDL_free(base);
    }
    // The last resort is taken without looking for profiles, so the stored folder need not exist.
    fe_copy_cut(assets_dir, sizeof assets_dir, chosen ? chosen : "./assets");
}

const char* fe_assets_dir() {
    if (!assets_dir[0]) fe_find_assets_dir();
    return assets_dir;
}

int fe_make_dirs(const char* path) {
    char buf[FE_DIR_CAP];
    fe_copy_cut(buf, sizeof buf, path);
    if (!buf[0]) return -1;
    // Starting at the second character keeps a leading separator from being a cut.
    for (char* p = buf + 1; *p; ++p) {
        // Each separator briefly becomes the string's end, so /a/b/c creates /a and then /a/b
        // here, parents first, and the final call creates the whole path.
        if (*p != '/' && *p != '\\') continue;
        char sep = *p;
        *p = 0;
        fe_plat_make_folder(buf);  // may already exist
        *p = sep;
    }
    return fe_plat_make_folder(buf);
}

void fe_dirs_forget() {
    config_dir[0] = 0;
    data_dir[0] = 0;
    assets_dir[0] = 0;
}
