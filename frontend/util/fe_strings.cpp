/*
 * Measures lengths first, then copies or compares raw bytes within them.
 */
#include "fe_strings.h"

#include <cstring>

void fe_copy_cut(char* dst, size_t cap, const char* src) {
    if (cap == 0) return;
    if (!src) src = "";
    size_t n = std::strlen(src);
    // One byte stays free for the terminator: cap 4 cuts "abcdef" to "abc".
    if (n > cap - 1) n = cap - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

int fe_ends_with(const char* text, const char* suffix) {
    size_t n = std::strlen(text), m = std::strlen(suffix);
    // The length test must come first, or text + n - m would point before text.
    return n >= m && std::memcmp(text + n - m, suffix, m) == 0;
}

int fe_is_json_name(const char* name) {
    return std::strlen(name) >= 6 && fe_ends_with(name, ".json");
}
