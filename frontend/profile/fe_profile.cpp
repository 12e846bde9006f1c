/*
 * Turns JSON files into GameProfile records of fixed size. fe_profiles_scan walks two folders
 * through scan_folder, which loads each JSON file with fe_profile_load and merges the result into
 * the caller's array by game id. A file that fails is logged and skipped, so it does not stop the
 * scan. Loading copies every text out of the JSON tree, which is then freed, so a profile holds no
 * pointers and can be copied by plain assignment.
 */
#include "fe_profile.h"

#include <cstring>

#include "fe_adapter.h"
#include "fe_dirs.h"
#include "fe_json.h"
#include "fe_platform.h"
#include "fe_strings.h"

namespace {

struct InputName {
    const char* id;
    uint32_t bit;
};

// Names are compared exactly, including case, and a control whose id is not listed here is dropped
// by read_controls.
const InputName INPUT_NAMES[] = {
    {"up", INPUT_UP},       {"down", INPUT_DOWN},     {"left", INPUT_LEFT},
    {"right", INPUT_RIGHT}, {"btn1", INPUT_BTN1},     {"btn2", INPUT_BTN2},
    {"btn3", INPUT_BTN3},   {"btn4", INPUT_BTN4},     {"btn5", INPUT_BTN5},
    {"btn6", INPUT_BTN6},   {"btn7", INPUT_BTN7},     {"btn8", INPUT_BTN8},
    {"start", INPUT_START}, {"coin", INPUT_COIN},     {"service", INPUT_SERVICE},
};

// Takes a plain number or a "w:h" text: "4:3" gives 1.333. Anything else gives 0, the same value a
// profile without a display section has.
double read_aspect(const cJSON* display) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(display, "aspect_ratio");
    if (cJSON_IsNumber(item)) return item->valuedouble;
    if (cJSON_IsString(item) && item->valuestring) {
        int w = 0, h = 0;
        // Both numbers must be read and h must be positive, which also rules out a division by
        // zero.
        if (std::sscanf(item->valuestring, "%d:%d", &w, &h) == 2 && h > 0)
            return static_cast<double>(w) / h;
    }
    return 0;
}

// Each entry is built in the next free slot and counts only once control_count is raised. A
// rejected entry leaves the count alone, so the following one reuses its slot and the list has no
// gaps.
void read_controls(GameProfile* p, const cJSON* controls) {
    if (!cJSON_IsArray(controls)) return;
    const cJSON* el;
    cJSON_ArrayForEach(el, controls) {
        if (p->control_count >= FE_MAX_CONTROLS) break;
        ProfileControl* c = &p->controls[p->control_count];
        std::memset(c, 0, sizeof *c);
        if (!fe_json_string(el, "id", c->id, sizeof c->id)) continue;
        if (!fe_json_string(el, "label", c->label, sizeof c->label))
            fe_copy_cut(c->label, sizeof c->label, c->id);
        c->bits = fe_input_bit_for_name(c->id);
        c->hidden = fe_json_int(el, "hidden", 0);
        // An id without an input bit could not act on anything, so its slot is wiped.
        if (c->bits) p->control_count++;
        else std::memset(c, 0, sizeof *c);
    }
}

void read_rom(GameProfile* p, const cJSON* rom) {
    const cJSON* files = cJSON_GetObjectItemCaseSensitive(rom, "files");
    const cJSON* archives = cJSON_GetObjectItemCaseSensitive(rom, "archives");
    const cJSON* el;
    // cJSON_ArrayForEach runs zero times on null, so a wrong type is treated as an empty list.
    // Without this, the members of a JSON object would be walked as if they were array elements.
    if (!cJSON_IsArray(files)) files = nullptr;
    if (!cJSON_IsArray(archives)) archives = nullptr;
    cJSON_ArrayForEach(el, files) {
        if (p->file_count >= FE_MAX_ROM_FILES) break;
        ProfileFile* f = &p->files[p->file_count];
        std::memset(f, 0, sizeof *f);
        fe_json_string(el, "name", f->name, sizeof f->name);
        f->size = fe_json_int(el, "size", 0);
        // Only a named file is counted. A size that is absent stays 0, which means any size.
        if (f->name[0]) p->file_count++;
        else std::memset(f, 0, sizeof *f);
    }
    cJSON_ArrayForEach(el, archives) {
        if (p->archive_count >= FE_MAX_ARCHIVES) break;
        if (!cJSON_IsString(el) || !el->valuestring) continue;
        fe_copy_cut(p->archives[p->archive_count], sizeof p->archives[0], el->valuestring);
        p->archive_count++;
    }
}

// Adds to what profiles already holds, up to max entries in all. A folder that cannot be opened
// adds nothing and is no error.
void scan_folder(const char* folder, GameProfile* profiles, int max, int* count) {
    FePlatDir* d = fe_plat_dir_open(folder);
    if (!d) return;
    GameProfile loaded;
    while (*count < max) {
        const char* entry = fe_plat_dir_next(d);
        if (!entry) break;
        if (!fe_is_json_name(entry)) continue;
        char path[900];
        std::snprintf(path, sizeof path, "%s/%s", folder, entry);
        char err[200];
        if (!fe_profile_load(&loaded, path, err, sizeof err)) {
            fe_log_profile_error(stderr, err);
            continue;
        }
        // at starts as the append position and moves back on a matching id. With three profiles
        // and a match at 1, entry 1 is overwritten and the count stays 3; without a match, entry 3
        // is written and the count becomes 4.
        int at = *count;
        for (int i = 0; i < *count; ++i)
            if (std::strcmp(profiles[i].game_id, loaded.game_id) == 0) at = i;
        profiles[at] = loaded;
        if (at == *count) (*count)++;
    }
    fe_plat_dir_close(d);
}

}  // namespace

uint32_t fe_input_bit_for_name(const char* id) {
    for (const InputName& n : INPUT_NAMES)
        if (std::strcmp(n.id, id) == 0) return n.bit;
    return 0;
}

int fe_game_id_is_safe(const char* id) {
    if (!id[0] || id[0] == '.') return 0;
    // Refuses two dots anywhere, so "a..b" fails as well.
    if (std::strstr(id, "..")) return 0;
    // Read as unsigned because UTF-8 bytes from 0x80 up would be negative in a signed char and
    // fail the test against 0x20.
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(id); *s; ++s)
        if (*s == '/' || *s == '\\' || *s == ':' || *s < 0x20 || *s == 0x7F) return 0;
    return 1;
}

// Starts from an all-zero record, so fields the file leaves out read as 0 or empty. The game id is
// checked before the other fields because it is required and also serves as the title when none is
// given. Once parsing has succeeded, each way out has to delete root.
int fe_profile_load(GameProfile* p, const char* path, char* err, size_t err_cap) {
    std::memset(p, 0, sizeof *p);
    fe_copy_cut(p->path, sizeof p->path, path);
    cJSON* root = fe_json_read_file(path);
    if (!root) {
        std::snprintf(err, err_cap, "cannot parse %s", path);
        return 0;
    }
    fe_json_string(root, "game_id", p->game_id, sizeof p->game_id);
    if (!p->game_id[0]) {
        std::snprintf(err, err_cap, "%s: missing game_id", path);
        cJSON_Delete(root);
        return 0;
    }
    // The id names the settings file, the save-data folder and the state files, all of
    // which are written and deleted: it must stay a plain name inside those folders.
    if (!fe_game_id_is_safe(p->game_id)) {
        std::snprintf(err, err_cap, "%s: invalid game_id", path);
        // The refused id is cleared so that it cannot be picked up from the record after the
        // failure.
        std::memset(p->game_id, 0, sizeof p->game_id);
        cJSON_Delete(root);
        return 0;
    }
    if (!fe_json_string(root, "title", p->title, sizeof p->title))
        fe_copy_cut(p->title, sizeof p->title, p->game_id);
    fe_json_string(root, "subtitle", p->subtitle, sizeof p->subtitle);
    if (!fe_json_string(root, "platform", p->platform, sizeof p->platform))
        fe_copy_cut(p->platform, sizeof p->platform, "Arcade");
    if (!fe_json_string(root, "theme", p->theme, sizeof p->theme))
        fe_copy_cut(p->theme, sizeof p->theme, "arcade_gold");
    fe_json_string(root, "adapter", p->adapter, sizeof p->adapter);
    fe_json_string(root, "year", p->year, sizeof p->year);
    fe_json_string(root, "publisher", p->publisher, sizeof p->publisher);
    fe_json_string(root, "about", p->about, sizeof p->about);

    const cJSON* art = cJSON_GetObjectItemCaseSensitive(root, "artwork");
    fe_json_string(art, "background", p->background, sizeof p->background);
    fe_json_string(art, "logo", p->logo, sizeof p->logo);

    const cJSON* display = cJSON_GetObjectItemCaseSensitive(root, "display");
    if (display) {
        p->aspect_ratio = read_aspect(display);
        p->integer_scaling = fe_json_int(display, "integer_scaling", 0);
        char text[16] = "";
        fe_json_string(display, "filter", text, sizeof text);
        p->filter_linear = std::strcmp(text, "linear") == 0;
        // The buffer still holds the filter text; emptying it keeps that from being taken for an
        // orientation.
        text[0] = 0;
        fe_json_string(display, "orientation", text, sizeof text);
        // "native" gives 2, "upright" gives 1 through the result of the comparison, and any other
        // text gives 0, the default.
        p->orientation = std::strcmp(text, "native") == 0 ? 2 : std::strcmp(text, "upright") == 0;
    }

    const cJSON* features = cJSON_GetObjectItemCaseSensitive(root, "features");
    p->save_states = fe_json_int(features, "save_states", 0);
    p->rewind = fe_json_int(features, "rewind", 0);
    p->gadgets = fe_json_int(features, "gadgets", 0);
    p->crt_shader = fe_json_int(features, "crt_shader", 0);
    p->two_players = fe_json_int(features, "two_players", 0);

    read_controls(p, cJSON_GetObjectItemCaseSensitive(root, "controls"));
    read_rom(p, cJSON_GetObjectItemCaseSensitive(root, "rom"));
    // Everything needed has been copied into p by now; art, display and features point into this
    // tree and are invalid afterwards.
    cJSON_Delete(root);
    return 1;
}

// Both scans share one array and one count. The configuration folder comes second so that its
// profiles can replace those from the assets folder with the same id.
int fe_profiles_scan(GameProfile* profiles, int max) {
    char assets[700], config[700];
    std::snprintf(assets, sizeof assets, "%s/profiles", fe_assets_dir());
    std::snprintf(config, sizeof config, "%s/profiles", fe_config_dir());
    int count = 0;
    scan_folder(assets, profiles, max, &count);
    scan_folder(config, profiles, max, &count);
    return count;
}

void fe_log_profile_error(FILE* stream, const char* text) {
    std::fprintf(stream, "profile: %s\n", text);
}
