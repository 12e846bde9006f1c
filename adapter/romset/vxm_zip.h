// The ROM-set loader's own zip reader: walks the central directory of an archive held
// in memory and unpacks members, stored or deflated, into the member table.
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

// Reads the archive at path whole and unpacks its members into the table (see
// vxm_zip_read_buffer). Only a regular file is opened.
int vxm_zip_read_file(const char* path, RomMemberTable* table,
                      const RomsetRequirement* wanted = nullptr, int wanted_count = 0);

// The same walk over an archive already in memory; nothing outside archive[0, size)
// is ever read, whatever the archive's fields say. Returns 0 or one of the codes above;
// on failure the members appended so far stay in the table.
//
// Without a wanted list every non-empty member is appended, at most
// VXM_ROMSET_MAX_MEMBERS. With one, the directory is searched first and only one entry
// per wanted name is unpacked (the first of that exact name, else the first of that
// name in any letter case): a hostile archive of many or huge members costs no more
// than the wanted sizes. An entry declared larger than its wanted size (or, without a
// list, than VXM_ROMSET_MEMBER_CAP) is appended unread with its declared size, for the
// loader's size message; one that inflates past its declared size is damaged
// (VXM_ZIP_BAD_DEFLATE).
int vxm_zip_read_buffer(const uint8_t* archive, size_t size, RomMemberTable* table,
                        const RomsetRequirement* wanted = nullptr, int wanted_count = 0);

// Why the last read failed, as one line without its newline ("" after a success).
const char* vxm_zip_error();
