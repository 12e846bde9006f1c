// Small text helpers for the fixed-size NUL-terminated buffers the frontend keeps.
#pragma once
#include <cstddef>

// Copies src into dst (capacity cap bytes), cut to fit and always NUL-terminated.
// A null src gives the empty text.
void fe_copy_cut(char* dst, size_t cap, const char* src);

// 1 when text ends in suffix (exact comparison).
int fe_ends_with(const char* text, const char* suffix);

// Folder entry names that can name a JSON record: at least six characters and ending
// in ".json" (lower case only).
int fe_is_json_name(const char* name);
