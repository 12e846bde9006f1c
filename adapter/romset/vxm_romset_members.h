// The member table that the ROM-set readers fill: named files of a zip archive or of a
// folder, each in its own heap buffer. It lives only while a ROM set is being read.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int VXM_ROMSET_MAX_MEMBERS = 32;
constexpr int VXM_ROMSET_NAME_MAX = 63;
// No member of a real set is larger than 2 MiB. Anything declared above this is kept
// with its size (so the size check can say what it found) but never read or allocated.
constexpr uint32_t VXM_ROMSET_MEMBER_CAP = 64u << 20;

// A member a reader looks for: its name and the size it must have.
struct RomsetRequirement {
    const char* name;
    uint32_t size;
};

struct RomMember {
    char name[VXM_ROMSET_NAME_MAX + 1];
    uint8_t* data;    // owned; null only for a member too large to read (see vxm_zip.h)
    uint32_t size;    // the size the archive declares or the file has
};

struct RomMemberTable {
    RomMember members[VXM_ROMSET_MAX_MEMBERS];
    int count;
};

// Releases every member's buffer and empties the table.
void vxm_member_table_clear(RomMemberTable* table);

// Appends a member named by the first min(name_length, 63) bytes of name, taking over
// data (which must come from malloc or calloc, or be null). Returns 0, or -1 when the
// table is full, in which case data is released.
int vxm_member_table_add(RomMemberTable* table, const char* name, size_t name_length,
                         uint8_t* data, uint32_t size);

inline bool vxm_member_table_full(const RomMemberTable* table) {
    return table->count >= VXM_ROMSET_MAX_MEMBERS;
}
