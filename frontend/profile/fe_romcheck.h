// Checks that a ROM set (zip archive or folder) holds every member its profile lists,
// by name and size, reading only the archive's central directory.
#pragma once
#include <cstddef>

#include "fe_profile.h"

// 1 when the set is usable, 0 otherwise; status (cut to cap) always says why.
int fe_rom_check(const GameProfile* profile, const char* path, char* status, size_t cap);
