/*
 * Fills and empties a fixed array of named heap buffers, in which count alone marks the slots in
 * use.
 */
#include "vxm_romset_members.h"

#include <cstdlib>
#include <cstring>

void vxm_member_table_clear(RomMemberTable* table) {
    for (int i = 0; i < table->count; ++i) {
        std::free(table->members[i].data);
        table->members[i].data = nullptr;
        table->members[i].size = 0;
        table->members[i].name[0] = 0;
    }
    // With the count at zero, a second clear frees nothing.
    table->count = 0;
}

int vxm_member_table_add(RomMemberTable* table, const char* name, size_t name_length,
                         uint8_t* data, uint32_t size) {
    if (vxm_member_table_full(table)) {
        std::free(data);
        return -1;
    }
    RomMember& m = table->members[table->count++];
    // A zip header's name has no terminator, so the length rules: 70 bytes are cut to 63, leaving
    // room for the zero.
    const size_t n = name_length < (size_t)VXM_ROMSET_NAME_MAX ? name_length : VXM_ROMSET_NAME_MAX;
    std::memcpy(m.name, name, n);
    m.name[n] = 0;
    m.data = data;
    m.size = size;
    return 0;
}
