/*
 * Resolves a theme name to a full colour record and lists the names that can be chosen. Loading
 * works in layers: the first built-in as a base, then the built-in of that name, then the fields
 * of one JSON file, so a file needs to hold only what it changes. Both jobs look at the built-ins,
 * the configuration folder and the assets folder, and the configuration folder goes before the
 * assets folder in each. Trees read from files are freed here, and the results are copies in the
 * caller's memory.
 */
#include "fe_theme.h"

#include <cstdio>
#include <cstring>

#include "fe_dirs.h"
#include "fe_platform.h"
#include "fe_profile.h"
#include "fe_strings.h"

// Entry 0 is the base and fallback of fe_theme_load, so reordering the table changes the default
// theme as well as the menu. The panel colours have alpha 0xe6, 230 of 255 or about 90 percent.
const Theme FE_BUILTIN_THEMES[FE_BUILTIN_THEME_COUNT] = {
    {"arcade_gold", "Arcade Gold", fe_rgba(0x08, 0x08, 0x0e, 0xff), fe_rgba(0x1a, 0x12, 0x08, 0xff),
     fe_rgba(0x12, 0x10, 0x18, 0xe6), fe_rgba(0xff, 0xc4, 0x30, 0xff),
     fe_rgba(0xe8, 0x40, 0x30, 0xff), fe_rgba(0xf5, 0xf0, 0xe1, 0xff),
     fe_rgba(0x96, 0x8e, 0x7d, 0xff), fe_rgba(0x60, 0xdc, 0x78, 0xff),
     fe_rgba(0xff, 0x5a, 0x50, 0xff), 0.5f, 1.0f, 0},
    {"arcade_red", "Arcade Red", fe_rgba(0x0a, 0x06, 0x08, 0xff), fe_rgba(0x22, 0x08, 0x0c, 0xff),
     fe_rgba(0x16, 0x0e, 0x12, 0xe6), fe_rgba(0xff, 0x48, 0x40, 0xff),
     fe_rgba(0xff, 0xb0, 0x30, 0xff), fe_rgba(0xf8, 0xec, 0xe8, 0xff),
     fe_rgba(0x9c, 0x82, 0x80, 0xff), fe_rgba(0x60, 0xdc, 0x78, 0xff),
     fe_rgba(0xff, 0x78, 0x64, 0xff), 0.6f, 1.0f, 2},
    {"arcade_blue", "Arcade Blue", fe_rgba(0x04, 0x08, 0x12, 0xff), fe_rgba(0x08, 0x16, 0x2e, 0xff),
     fe_rgba(0x0c, 0x14, 0x24, 0xe6), fe_rgba(0x40, 0xaa, 0xff, 0xff),
     fe_rgba(0xff, 0xc8, 0x40, 0xff), fe_rgba(0xe4, 0xee, 0xfa, 0xff),
     fe_rgba(0x80, 0x94, 0xb0, 0xff), fe_rgba(0x60, 0xdc, 0x96, 0xff),
     fe_rgba(0xff, 0x64, 0x60, 0xff), 0.45f, 1.0f, 1},
};

namespace {

// The name goes into the path unchecked, so callers must have passed it through
// fe_game_id_is_safe. The caller owns the returned tree.
cJSON* read_theme_file(const char* folder, const char* name) {
    char path[900];
    std::snprintf(path, sizeof path, "%s/themes/%s.json", folder, name);
    return fe_json_read_file(path);
}

int list_has(char (*names)[FE_THEME_NAME_CAP], int count, const char* name) {
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return 1;
    return 0;
}

// Appends to the names already there, with *count as the next free slot. A folder that cannot be
// opened adds nothing.
void list_folder(const char* base, char (*names)[FE_THEME_NAME_CAP], int capacity, int* count) {
    char folder[700];
    std::snprintf(folder, sizeof folder, "%s/themes", base);
    FePlatDir* d = fe_plat_dir_open(folder);
    if (!d) return;
    while (*count < capacity) {
        const char* entry = fe_plat_dir_next(d);
        if (!entry) break;
        if (!fe_is_json_name(entry)) continue;
        char name[FE_THEME_NAME_CAP];
        // The name check has to come first: it vouches for the five characters of ".json", without
        // which the subtraction could wrap. "night.json" gives 10 - 5 = 5, "night".
        size_t stem = std::strlen(entry) - 5;
        if (stem > sizeof name - 1) stem = sizeof name - 1;
        std::memcpy(name, entry, stem);
        name[stem] = 0;
        // Compared after the cut, in the form that would be stored. A file that overrides a
        // built-in, or lies in both folders, thus shows up once.
        if (list_has(names, *count, name)) continue;
        std::memcpy(names[*count], name, sizeof name);
        (*count)++;
    }
    fe_plat_dir_close(d);
}

}  // namespace

int fe_theme_load(Theme* theme, const char* name) {
    int builtin = 0;
    *theme = FE_BUILTIN_THEMES[0];
    // The name comes from a settings file and becomes part of a path: one that could
    // leave the themes folder ("../../x", "/etc/x", ".hidden") is refused, as game ids are.
    if (!name || !fe_game_id_is_safe(name)) {
        // A null or empty name gets the default theme without a message.
        if (name && name[0]) std::fprintf(stderr, "theme: refusing the name \"%s\"; the default theme is used\n", name);
        return 0;
    }
    for (const Theme& t : FE_BUILTIN_THEMES)
        if (std::strcmp(t.name, name) == 0) {
            *theme = t;
            builtin = 1;
        }
    cJSON* file = read_theme_file(fe_config_dir(), name);
    // The assets file is read only if the configuration folder yields none; the two are not
    // merged.
    if (!file) file = read_theme_file(fe_assets_dir(), name);
    if (!file) return builtin;
    // Name and label fall back to the requested name, not to the base record, so a new theme
    // without a label does not appear as "Arcade Gold".
    if (!fe_json_string(file, "name", theme->name, sizeof theme->name))
        fe_copy_cut(theme->name, sizeof theme->name, name);
    if (!fe_json_string(file, "label", theme->label, sizeof theme->label))
        fe_copy_cut(theme->label, sizeof theme->label, name);
    // Each remaining field passes its present value as the fallback, which keeps the layer below.
    theme->bg0 = fe_json_color(file, "bg0", theme->bg0);
    theme->bg1 = fe_json_color(file, "bg1", theme->bg1);
    theme->panel = fe_json_color(file, "panel", theme->panel);
    theme->accent = fe_json_color(file, "accent", theme->accent);
    theme->accent2 = fe_json_color(file, "accent2", theme->accent2);
    theme->text = fe_json_color(file, "text", theme->text);
    theme->dim = fe_json_color(file, "dim", theme->dim);
    theme->good = fe_json_color(file, "good", theme->good);
    theme->bad = fe_json_color(file, "bad", theme->bad);
    theme->scan_speed = fe_json_float(file, "scan_speed", theme->scan_speed);
    theme->glow = fe_json_float(file, "glow", theme->glow);
    theme->pattern = fe_json_int(file, "pattern", theme->pattern);
    cJSON_Delete(file);
    return 1;
}

int fe_theme_list(char (*names)[FE_THEME_NAME_CAP], int capacity) {
    int count = 0;
    for (const Theme& t : FE_BUILTIN_THEMES) {
        if (count >= capacity) break;
        // The built-ins go in without a duplicate check, as their names differ; the folder scans
        // then compare against them.
        fe_copy_cut(names[count++], FE_THEME_NAME_CAP, t.name);
    }
    list_folder(fe_config_dir(), names, capacity, &count);
    list_folder(fe_assets_dir(), names, capacity, &count);
    return count;
}
