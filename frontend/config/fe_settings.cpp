/*
 * Moves settings between their structs and JSON files. Loading a game's file fills in defaults
 * first, then lays each section of the parsed tree over them, with a missing section or file
 * leaving the defaults; saving builds the tree anew from the struct. One table drives the display
 * section in both directions, while the other sections have matching read and write code that must
 * be changed together. Loading and saving a game both pass through settings_path, which turns away
 * a null profile, so the code after it uses the profile without a test.
 */
#include "fe_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_dirs.h"
#include "fe_json.h"
#include "fe_strings.h"
#include "fe_write_report.h"

namespace {

// A settings change that did not reach its file is lost at the next start.
void report_failed(const char* path) {
    // Callers set errno to 0 before the write, so a nonzero value here comes from that write and
    // not from an earlier call.
    fe_write_failed(FE_WRITE_SETTINGS, path, errno ? std::strerror(errno) : "write error");
}

// The "display" object, in file order, with the range each number is clamped to when
// read (lo > hi: no clamp); the int ranges are those of the choice lists.
enum FieldKind { FIELD_INT, FIELD_FLOAT, FIELD_TEXT };
// The kind says which member pointer is set: int_field for FIELD_INT, float_field for FIELD_FLOAT.
// A text row has neither, because reader and writer both go straight to wall_path; a second text
// row would share that buffer.
struct DisplayField {
    const char* key;
    FieldKind kind;
    int32_t GameSettings::*int_field;
    float GameSettings::*float_field;
    float lo, hi;
};

// Reading and writing both walk this table, so a new row is loaded and saved at once, and a
// renamed key loses the value in existing files. Only int rows may use 1, 0 for "no clamp": floats
// are clamped without a test, and such a range would turn every value into 0.
const DisplayField DISPLAY_FIELDS[] = {
    {"fullscreen", FIELD_INT, &GameSettings::fullscreen, nullptr, 1, 0},
    {"vsync", FIELD_INT, &GameSettings::vsync, nullptr, 1, 0},
    {"aspect", FIELD_INT, &GameSettings::aspect, nullptr, 0, 3},
    {"integer", FIELD_INT, &GameSettings::integer, nullptr, 1, 0},
    {"filter", FIELD_INT, &GameSettings::filter, nullptr, 0, 1},
    {"orient", FIELD_INT, &GameSettings::orient, nullptr, 0, 2},
    {"crt", FIELD_INT, &GameSettings::crt, nullptr, 1, 0},
    {"scan", FIELD_FLOAT, nullptr, &GameSettings::scan, 0, 1},
    {"curve", FIELD_FLOAT, nullptr, &GameSettings::curve, 0, 1},
    {"mask", FIELD_FLOAT, nullptr, &GameSettings::mask, 0, 1},
    {"vign", FIELD_FLOAT, nullptr, &GameSettings::vign, 0, 1},
    {"phos", FIELD_FLOAT, nullptr, &GameSettings::phos, 0, 0.9f},
    {"bright", FIELD_FLOAT, nullptr, &GameSettings::bright, 0.5f, 1.5f},
    {"gamma", FIELD_FLOAT, nullptr, &GameSettings::gamma, 0.5f, 2},
    {"wall", FIELD_INT, &GameSettings::wall, nullptr, 0, 1},
    {"wall_path", FIELD_TEXT, nullptr, nullptr, 1, 0},
    {"border", FIELD_INT, &GameSettings::border, nullptr, 1, 0},
};

constexpr float MASTER_LO = 0, MASTER_HI = 1;
constexpr float LATENCY_LO = 2, LATENCY_HI = 30;
constexpr float DEADZONE_LO = 0.05f, DEADZONE_HI = 0.9f;
constexpr float GADGET_POS_LO = 0, GADGET_POS_HI = 0.98f;
constexpr float GADGET_SCALE_LO = 0.6f, GADGET_SCALE_HI = 2;

float clampf(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Adds a float so that the file shows its shortest text ("0.35", not 0.3499999940...):
// the double written is the one nearest that text, which reads back as the same float.
void add_float(cJSON* obj, const char* key, float v) {
    char text[32];
    // Tries one digit more each time until the text reads back as v. For 0.35f, "0.3" fails and
    // "0.35" matches; nine significant digits are enough for any finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) break;
    }
    // Parsed as a double from the text, not widened from v, which would bring the long tail back.
    cJSON_AddNumberToObject(obj, key, std::strtod(text, nullptr));
}

// A key or button number from a file indexes tables later: anything outside the codes
// the bindings can hold becomes "none".
int32_t valid_key(int32_t key) { return key > 0 && key < SDL_NUM_SCANCODES ? key : 0; }
// Button 0 is a real button, so "none" is -1 here, while for keys it is 0.
int32_t valid_pad(int32_t pad) {
    return (pad >= 0 && pad < FE_PAD_BUTTON_COUNT) || pad == PAD_LT || pad == PAD_RT ? pad : -1;
}

// A missing, zero or negative size stays 0 for "none" and is not raised to the minimum; 100
// becomes 320 and 20000 becomes 16384.
int32_t window_size(const cJSON* root, const char* key) {
    int32_t v = fe_json_int(root, key, 0);
    if (v <= 0) return 0;
    return std::min(std::max(v, FE_WINDOW_MIN), FE_WINDOW_MAX);
}

// "<config>/games/<game_id>.json", with the games folder created; 0 when the profile
// has no id that can name a file.
int settings_path(const GameProfile* profile, char* path, size_t cap) {
    if (!profile || !fe_game_id_is_safe(profile->game_id)) return 0;
    char folder[700];
    std::snprintf(folder, sizeof folder, "%s/games", fe_config_dir());
    // Runs on loading too, so the folder exists after the first load even if nothing is saved.
    fe_make_dirs(folder);
    int n = std::snprintf(path, cap, "%s/%s.json", folder, profile->game_id);
    // snprintf returns the length it needed, so a path that was cut short is refused instead of
    // naming some other file.
    return n > 0 && static_cast<size_t>(n) < cap;
}

// Each number falls back to the value already in s, so the defaults must be in place before this
// runs.
void read_display(GameSettings* s, const cJSON* display) {
    if (!display) return;
    for (const DisplayField& f : DISPLAY_FIELDS) {
        if (f.kind == FIELD_INT) {
            // A choice index is kept inside its list: the menus step it and index their
            // texts by it.
            int32_t v = fe_json_int(display, f.key, s->*f.int_field);
            // An aspect of 7 becomes 3 and -2 becomes 0; a range of 1, 0 skips the clamp.
            if (f.lo <= f.hi) v = std::min(std::max(v, static_cast<int32_t>(f.lo)), static_cast<int32_t>(f.hi));
            s->*f.int_field = v;
        } else if (f.kind == FIELD_FLOAT) {
            s->*f.float_field = clampf(fe_json_float(display, f.key, s->*f.float_field), f.lo, f.hi);
        } else {
            // Emptied first, so that a file without the key leaves no earlier path behind.
            s->wall_path[0] = 0;
            fe_json_string(display, f.key, s->wall_path, sizeof s->wall_path);
        }
    }
}

// Master, latency and device are brought into shape here, so a latency of 50 becomes 30. The
// buffer size is taken as it stands, since the audio output applies its own limits.
void read_audio(AudioSettings* a, const cJSON* audio) {
    if (!audio) return;
    a->master = clampf(fe_json_float(audio, "master", a->master), MASTER_LO, MASTER_HI);
    a->mute = fe_json_int(audio, "mute", a->mute);
    a->device[0] = 0;
    fe_json_string(audio, "device", a->device, sizeof a->device);
    a->latency_ms = clampf(fe_json_float(audio, "latency_ms", a->latency_ms), LATENCY_LO, LATENCY_HI);
    a->buffer = fe_json_int(audio, "buffer", a->buffer);
}

// The preset number is only checked and stored, not applied: bindings come from the defaults, with
// the file's entries over them.
void read_input(InputBindings* in, const GameProfile* profile, const cJSON* input) {
    if (!input) return;
    in->deadzone = clampf(fe_json_float(input, "deadzone", in->deadzone), DEADZONE_LO, DEADZONE_HI);
    in->menu_pad = fe_json_int(input, "menu_pad", in->menu_pad);
    in->preset = fe_json_int(input, "preset", in->preset);
    if (in->preset < 0 || in->preset >= fe_input_preset_count()) in->preset = 0;
    const cJSON* bindings = cJSON_GetObjectItemCaseSensitive(input, "bindings");
    if (!cJSON_IsObject(bindings)) return;
    for (int j = 0; j < profile->control_count && j < FE_MAX_CONTROLS; ++j) {
        // Looked up by control id, not by position, so reordering a profile's controls keeps the
        // player's bindings. A control the file does not name keeps its present one.
        const cJSON* b = cJSON_GetObjectItemCaseSensitive(bindings, profile->controls[j].id);
        if (!cJSON_IsObject(b)) continue;
        in->keys[j].key1 = valid_key(fe_json_int(b, "key1", in->keys[j].key1));
        in->keys[j].key2 = valid_key(fe_json_int(b, "key2", in->keys[j].key2));
        in->pad[j] = valid_pad(fe_json_int(b, "pad", in->pad[j]));
    }
}

// Entries are matched by position, as they carry no id. A shorter array leaves the remaining
// gadgets as they were, and entries past FE_GADGET_COUNT are ignored.
void read_gadgets(GadgetPlacement* g, const cJSON* gadgets) {
    if (!cJSON_IsArray(gadgets)) return;
    GadgetPlacement defaults[FE_GADGET_COUNT];
    fe_gadgets_defaults(defaults);
    // The default places of the last gadgets lie below 0.98 of the screen (index 15 at
    // 1.08): y admits the lowest of them, so that defaults saved are defaults read back.
    float y_hi = GADGET_POS_HI;
    // With the present defaults this raises the limit from 0.98 to 1.08; it follows the table if
    // the default places change.
    for (const GadgetPlacement& d : defaults) y_hi = std::max(y_hi, d.y);
    int i = 0;
    const cJSON* el;
    cJSON_ArrayForEach(el, gadgets) {
        if (i >= FE_GADGET_COUNT) break;
        g[i].on = fe_json_int(el, "on", 0);
        g[i].x = clampf(fe_json_float(el, "x", defaults[i].x), GADGET_POS_LO, GADGET_POS_HI);
        g[i].y = clampf(fe_json_float(el, "y", defaults[i].y), GADGET_POS_LO, y_hi);
        g[i].scale = clampf(fe_json_float(el, "scale", 1), GADGET_SCALE_LO, GADGET_SCALE_HI);
        ++i;
    }
}

}  // namespace

// Everything starts switched off in one column, 0.07 apart. Index 2 is the exception at 0.84, and
// index 3 takes the 0.17 that would have been its place. From index 4 the formula applies, giving
// 0.31 and so on up to 1.08 at index 15.
void fe_gadgets_defaults(GadgetPlacement g[FE_GADGET_COUNT]) {
    static const float FIRST_Y[4] = {0.03f, 0.10f, 0.84f, 0.17f};
    for (int i = 0; i < FE_GADGET_COUNT; ++i) {
        g[i].on = 0;
        g[i].x = 0.015f;
        g[i].y = i < 4 ? FIRST_Y[i] : 0.03f + 0.07f * static_cast<float>(i);
        g[i].scale = 1;
    }
}

// Whatever is not set below stays zero, which means off, empty or the first choice. The profile
// may be null as far as the fields read here go; each has its own substitute.
void fe_settings_defaults(GameSettings* s, const GameProfile* profile) {
    std::memset(s, 0, sizeof *s);
    s->integer = profile ? profile->integer_scaling : 0;
    s->filter = profile ? profile->filter_linear : 0;
    s->scan = 0.35f;
    s->bright = 1;
    s->gamma = 1;
    s->border = 1;
    s->audio.master = 1;
    s->audio.latency_ms = 6;
    s->audio.buffer = 256;
    // Must come before the preset: the zeros from memset would mean button 0, so controls the
    // preset leaves alone would be bound to it.
    for (int j = 0; j < FE_MAX_CONTROLS; ++j) s->input.pad[j] = -1;
    fe_input_apply_preset(profile, &s->input, 0);
    // Set after the preset, so these two values hold whatever the preset wrote.
    s->input.deadzone = 0.25f;
    s->input.menu_pad = -1;
    fe_gadgets_defaults(s->gadgets);
    s->gadgets_on = profile ? profile->gadgets : 0;
    s->autosave_min = 5;
    s->pause_on_focus_loss = 1;
    fe_copy_cut(s->theme, sizeof s->theme, profile ? profile->theme : "arcade_gold");
}

// s is completely filled in on every path, so a caller may use it after a result of 0 as well.
int fe_settings_load(GameSettings* s, const GameProfile* profile) {
    fe_settings_defaults(s, profile);
    char path[900];
    if (!settings_path(profile, path, sizeof path)) return 0;
    cJSON* root = fe_settings_read_file(path);
    if (!root) return 0;
    s->rom_path[0] = 0;
    fe_json_string(root, "rom_path", s->rom_path, sizeof s->rom_path);
    // Unlike rom_path, the theme is not emptied first, as the profile's default is already in it.
    fe_json_string(root, "theme", s->theme, sizeof s->theme);
    s->gadgets_on = fe_json_int(root, "gadgets_on", s->gadgets_on);
    s->autosave_min = fe_json_int(root, "autosave_min", s->autosave_min);
    s->pause_on_focus_loss = fe_json_int(root, "pause_on_focus_loss", s->pause_on_focus_loss);
    // A section missing from the file arrives as null, and each reader returns on that without
    // touching its part.
    read_display(s, cJSON_GetObjectItemCaseSensitive(root, "display"));
    read_audio(&s->audio, cJSON_GetObjectItemCaseSensitive(root, "audio"));
    read_input(&s->input, profile, cJSON_GetObjectItemCaseSensitive(root, "input"));
    read_gadgets(s->gadgets, cJSON_GetObjectItemCaseSensitive(root, "gadgets"));
    cJSON_Delete(root);
    return 1;
}

// Returns 1 only when the file was written. The profile must be the one the settings were loaded
// with, because its id names the file and its control ids name the bindings.
int fe_settings_save(const GameSettings* s, const GameProfile* profile) {
    char path[900];
    if (!settings_path(profile, path, sizeof path)) return 0;
    cJSON* root = cJSON_CreateObject();
    // fe_settings_load does not look at this number.
    cJSON_AddNumberToObject(root, "version", 1);
    cJSON_AddStringToObject(root, "rom_path", s->rom_path);
    cJSON_AddStringToObject(root, "theme", s->theme);
    cJSON_AddNumberToObject(root, "gadgets_on", s->gadgets_on);
    cJSON_AddNumberToObject(root, "autosave_min", s->autosave_min);
    cJSON_AddNumberToObject(root, "pause_on_focus_loss", s->pause_on_focus_loss);

    cJSON* display = cJSON_AddObjectToObject(root, "display");
    for (const DisplayField& f : DISPLAY_FIELDS) {
        if (f.kind == FIELD_INT) cJSON_AddNumberToObject(display, f.key, s->*f.int_field);
        else if (f.kind == FIELD_FLOAT) add_float(display, f.key, s->*f.float_field);
        else cJSON_AddStringToObject(display, f.key, s->wall_path);
    }

    cJSON* audio = cJSON_AddObjectToObject(root, "audio");
    add_float(audio, "master", s->audio.master);
    cJSON_AddNumberToObject(audio, "mute", s->audio.mute);
    cJSON_AddStringToObject(audio, "device", s->audio.device);
    add_float(audio, "latency_ms", s->audio.latency_ms);
    cJSON_AddNumberToObject(audio, "buffer", s->audio.buffer);

    cJSON* input = cJSON_AddObjectToObject(root, "input");
    add_float(input, "deadzone", s->input.deadzone);
    cJSON_AddNumberToObject(input, "menu_pad", s->input.menu_pad);
    cJSON_AddNumberToObject(input, "preset", s->input.preset);
    cJSON* bindings = cJSON_AddObjectToObject(input, "bindings");
    // The same double bound as in read_input: a profile may list more controls than the binding
    // arrays hold.
    for (int j = 0; j < profile->control_count && j < FE_MAX_CONTROLS; ++j) {
        cJSON* b = cJSON_AddObjectToObject(bindings, profile->controls[j].id);
        cJSON_AddNumberToObject(b, "key1", s->input.keys[j].key1);
        cJSON_AddNumberToObject(b, "key2", s->input.keys[j].key2);
        cJSON_AddNumberToObject(b, "pad", s->input.pad[j]);
    }

    cJSON* gadgets = cJSON_AddArrayToObject(root, "gadgets");
    // All entries are written, switched off or not, because the position in the array is what
    // identifies a gadget on reading.
    for (const GadgetPlacement& g : s->gadgets) {
        cJSON* el = cJSON_CreateObject();
        cJSON_AddNumberToObject(el, "on", g.on);
        add_float(el, "x", g.x);
        add_float(el, "y", g.y);
        add_float(el, "scale", g.scale);
        // The array takes ownership of el, so deleting root at the end frees the whole tree.
        cJSON_AddItemToArray(gadgets, el);
    }
    errno = 0;
    int ok = fe_json_write_file(path, root);
    // Comes before cJSON_Delete, since report_failed reads errno and later library calls may
    // change it.
    if (!ok) report_failed(path);
    cJSON_Delete(root);
    return ok;
}

// A missing or damaged file leaves empty strings and a window size of 0, which means "none".
void fe_frontend_settings_load(FrontendSettings* f) {
    std::memset(f, 0, sizeof *f);
    char path[700];
    std::snprintf(path, sizeof path, "%s/frontend.json", fe_config_dir());
    cJSON* root = fe_settings_read_file(path);
    if (!root) return;
    fe_json_string(root, "browse_dir", f->browse_dir, sizeof f->browse_dir);
    fe_json_string(root, "last_game", f->last_game, sizeof f->last_game);
    f->window_w = window_size(root, "window_w");
    f->window_h = window_size(root, "window_h");
    cJSON_Delete(root);
}

// Has no result: a failed write is only reported. Sizes are stored unclamped, so a width of 100 is
// read back as 320 next time.
void fe_frontend_settings_save(const FrontendSettings* f) {
    char path[700];
    std::snprintf(path, sizeof path, "%s/frontend.json", fe_config_dir());
    cJSON* root = cJSON_CreateObject();
    cJSON_AddStringToObject(root, "browse_dir", f->browse_dir);
    cJSON_AddStringToObject(root, "last_game", f->last_game);
    cJSON_AddNumberToObject(root, "window_w", f->window_w);
    cJSON_AddNumberToObject(root, "window_h", f->window_h);
    errno = 0;
    if (!fe_json_write_file(path, root)) report_failed(path);
    cJSON_Delete(root);
}
