// JSON file access shared by every JSON-backed record: whole-file reading, atomic
// replacement on writing, and lenient readers of members with defaults.
#pragma once
#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>

// Colour: r | g << 8 | b << 16 | a << 24, so the bytes lie r, g, b, a in memory.
using Color = uint32_t;

constexpr Color fe_rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16 | (a & 0xFF) << 24;
}

// The parsed file, owned by the caller (cJSON_Delete), or none when the file is
// missing, short, of unknown size or does not parse.
cJSON* fe_json_read_file(const char* path);

// The same, telling a file that could not be read (missing, not a regular file, short)
// from one that was read whole but does not parse; error_offset is the byte at which
// parsing stopped.
enum JsonFileResult { FE_JSON_OK, FE_JSON_UNREADABLE, FE_JSON_BROKEN };
struct JsonFileStatus {
    JsonFileResult result;
    int64_t error_offset;
};
cJSON* fe_json_read_file_checked(const char* path, JsonFileStatus* status);

// Writes the tree formatted to "<path>.tmp" and renames it over path. 1 when path now
// holds the complete new text; 0 otherwise, with the old file left as it was and no
// ".tmp" left behind.
int fe_json_write_file(const char* path, const cJSON* tree);

// Member key (exact name) of object: a number its value, a boolean 1 or 0, anything
// else (or no object) the default.
double fe_json_number(const cJSON* object, const char* key, double def);

// fe_json_number converted to the width a field stores. Values beyond the type's range
// saturate, so no file can make the conversion undefined.
int32_t fe_json_int(const cJSON* object, const char* key, int32_t def);
float fe_json_float(const cJSON* object, const char* key, float def);
int32_t fe_double_to_int32(double v);

// A string "#rrggbb" or "#rrggbbaa" (alpha 255 when absent); anything else the default.
Color fe_json_color(const cJSON* object, const char* key, Color def);

// Copies the member when it is a string (cut to cap) and returns 1; otherwise leaves
// dst unchanged and returns 0.
int fe_json_string(const cJSON* object, const char* key, char* dst, size_t cap);
