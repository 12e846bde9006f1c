// The ROM-set loader's own zip reader: walks the central directory of an archive held
// in memory and unpacks each member, stored or deflated, into the member table.
#pragma once
#include <cstddef>
#include <cstdint>

#include "vxm_romset_members.h"

// Reader results, also printed by the loader's "cannot read romset" message.
constexpr int VXM_ZIP_UNREADABLE = -1;    // cannot open or read, no end record, or a
                                          // field that points outside the archive
constexpr int VXM_ZIP_BAD_DEFLATE = -2;   // a deflated member did not inflate

// After VXM_ZIP_BAD_DEFLATE: which member failed and why, e.g. "u50.bin does not
// inflate (damaged data)"; "" after any other result.
extern char vxm_zip_failure[128];

// Reads the archive at path whole and appends its non-empty members to the table, at
// most VXM_ROMSET_MAX_MEMBERS in all. Only a regular file is opened. Returns 0 or one
// of the codes above; on failure the members appended so far stay in the table.
int vxm_zip_read_file(const char* path, RomMemberTable* table);

// The same walk over an archive already in memory; nothing outside archive[0, size)
// is ever read, whatever the archive's fields say.
int vxm_zip_read_buffer(const uint8_t* archive, size_t size, RomMemberTable* table);
