// Shared by the platform files: a path or name copied into a caller's buffer.
#pragma once
#include <cstddef>

// Copies text into out when it fits in cap bytes with its terminator: 1, or 0 with errno
// ENAMETOOLONG (out untouched).
int fe_plat_copy_fits(char* out, size_t cap, const char* text);
