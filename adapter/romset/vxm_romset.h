// ROM-set loading: reads the user's ROM set (a zip archive or a folder of ROM files),
// checks its twelve members and builds the program ROM, the sprite and tile pixels,
// the sample ROM and the default EEPROM image from them.
#pragma once
#include <cstdint>

#include "vxm_romset_members.h"

constexpr int VXM_ROMSET_REQUIRED = 12;
constexpr int VXM_ROMSET_PATH_MAX = 1099;

// Results of vxm_romset_load.
constexpr int VXM_ROMSET_OK = 0;
constexpr int VXM_ROMSET_UNREADABLE = 1;
constexpr int VXM_ROMSET_INCOMPLETE = 2;   // a member is missing or has the wrong size

struct RomsetRequirement {
    const char* name;
    uint32_t size;
};
// The required members in the order they are looked up.
extern const RomsetRequirement vxm_romset_required[VXM_ROMSET_REQUIRED];

// The members of the set being read; empty outside vxm_romset_load.
extern RomMemberTable vxm_romset_members;

// Loads the set at path, unless it is the set loaded last. A path ending in ".zip" (any
// letter case, at least one character before it) is an archive, anything else a folder.
// On failure nothing built before changes and the messages on standard error say why.
int vxm_romset_load(const char* path);
// Why the last load failed when only unpacking a member could tell ("u50.bin does not
// inflate (damaged data)"), else "".
const char* vxm_romset_failure();

// Appends the regular files of a folder to vxm_romset_members (names starting with '.'
// skipped). 0, or -1 when the folder cannot be opened.
int vxm_romset_read_dir(const char* folder);

// The member of that name (exact match first, else the first ignoring letter case) if
// its size is as expected; otherwise prints why on standard error and returns null.
const RomMember* vxm_romset_member(const char* name, uint32_t size);
