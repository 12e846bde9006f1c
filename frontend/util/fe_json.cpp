/*
 * Reads and writes whole JSON files through cJSON and turns single members into typed values. A
 * read loads the file into one buffer, parses it and frees the text, leaving the caller only the
 * tree; a write prints the tree and sends the text through the atomic file functions. The integer
 * and float readers build on fe_json_number and add only the narrowing.
 */
#include "fe_json.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_atomic_file.h"
#include "fe_platform.h"
#include "fe_regular_file.h"
#include "fe_strings.h"

cJSON* fe_json_read_file_checked(const char* path, JsonFileStatus* status) {
    // Stays unreadable until the whole file is in memory, so a failed open, size query, allocation
    // or read needs no branch of its own.
    JsonFileStatus st_out{FE_JSON_UNREADABLE, 0};
    cJSON* tree = nullptr;
    FILE* f = fe_open_regular(path);
    // Only a regular file has a size to read; a folder opened by name reports a
    // nonsensical one.
    const int64_t size = f ? fe_plat_file_size(f) : -1;
    char* text = nullptr;
    if (size >= 0 && static_cast<uint64_t>(size) < SIZE_MAX)
        text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (text && std::fread(text, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size)) {
        text[size] = 0;
        const char* end = nullptr;
        // The length counts the terminator, and the final 0 lets other text follow the first JSON
        // value without failing the parse.
        tree = cJSON_ParseWithLengthOpts(text, static_cast<size_t>(size) + 1, &end, 0);
        if (tree) {
            st_out.result = FE_JSON_OK;
        } else {
            st_out.result = FE_JSON_BROKEN;
            st_out.error_offset = end && end >= text ? end - text : 0;
        }
    }
    std::free(text);
    if (f) std::fclose(f);
    if (status) *status = st_out;
    return tree;
}

cJSON* fe_json_read_file(const char* path) { return fe_json_read_file_checked(path, nullptr); }

int fe_json_write_file(const char* path, const cJSON* tree) {
    if (!tree) return 0;
    // Settings paths have room for "<path>.tmp" in 599 characters; a longer one is
    // refused rather than cut.
    if (std::strlen(path) + 4 > 599) return 0;
    char* text = cJSON_Print(tree);
    if (!text) return 0;
    // The old file is replaced only by a complete new one, and in one step.
    AtomicFile af;
    int ok = 0;
    if (fe_atomic_open(&af, path)) {
        fe_atomic_write(&af, text, std::strlen(text));
        ok = fe_atomic_commit(&af);
    }
    cJSON_free(text);
    return ok;
}

double fe_json_number(const cJSON* object, const char* key, double def) {
    if (!object) return def;
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    // The cJSON type tests accept a null item, so a missing key falls through to the default.
    if (cJSON_IsNumber(item)) return item->valuedouble;
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item) ? 1.0 : 0.0;
    return def;
}

int32_t fe_double_to_int32(double v) {
    // NaN is the one value unequal to itself. The range tests must precede the cast, which is
    // undefined for values that do not fit: 3e9 gives 2147483647, and -2.7 is cut to -2.
    if (v != v) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t fe_json_int(const cJSON* object, const char* key, int32_t def) {
    return fe_double_to_int32(fe_json_number(object, key, def));
}

float fe_json_float(const cJSON* object, const char* key, float def) {
    double v = fe_json_number(object, key, def);
    // Infinity ends at FLT_MAX too, while NaN fails both tests and is passed on.
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

Color fe_json_color(const cJSON* object, const char* key, Color def) {
    if (!object) return def;
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsString(item) || !item->valuestring) return def;
    const char* s = item->valuestring;
    if (s[0] != '#' || std::strlen(s) < 7) return def;
    unsigned r = 0, g = 0, b = 0, a = 255;
    // Three matches are enough and leave alpha at 255: #102030 gives r 16, g 32, b 48.
    if (std::sscanf(s + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) < 3) return def;
    return fe_rgba(r, g, b, a);
}

int fe_json_string(const cJSON* object, const char* key, char* dst, size_t cap) {
    if (!object) return 0;
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    if (!cJSON_IsString(item) || !item->valuestring) return 0;
    fe_copy_cut(dst, cap, item->valuestring);
    return 1;
}
