#include "vxm_zip.h"

#include <strings.h>
#include <zlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_platform.h"

namespace {

constexpr size_t EOCD_SIZE = 22;
constexpr size_t ZIP64_LOCATOR_SIZE = 20;
constexpr size_t CENTRAL_HEADER_SIZE = 46;
constexpr size_t LOCAL_HEADER_SIZE = 30;
constexpr uint32_t METHOD_STORED = 0, METHOD_DEFLATED = 8;

char error_line[160];

void set_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(error_line, sizeof error_line, format, args);
    va_end(args);
}

// A member's name for a message: its first bytes, printable ones only.
const char* shown_name(const uint8_t* h) {
    static char name[VXM_ROMSET_NAME_MAX + 1];
    const uint8_t* p = h + CENTRAL_HEADER_SIZE;
    size_t n = h[28] | h[29] << 8;
    if (n > (size_t)VXM_ROMSET_NAME_MAX) n = VXM_ROMSET_NAME_MAX;
    for (size_t i = 0; i < n; ++i) name[i] = p[i] >= 0x20 && p[i] < 0x7F ? (char)p[i] : '?';
    name[n] = 0;
    return name;
}

uint32_t le16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// Raw deflate (no zlib or gzip header) in one call; a stream that ends before filling
// the buffer is taken as it is, the rest stays zero. One that would write past the
// buffer stops there and fails: the buffer is all it is ever given.
bool inflate_raw(const uint8_t* in, uint32_t in_size, uint8_t* out, uint32_t out_size) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, -15) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(in);
    zs.avail_in = in_size;
    zs.next_out = out;
    zs.avail_out = out_size;
    const int r = inflate(&zs, Z_FINISH);
    inflateEnd(&zs);
    return r == Z_STREAM_END;
}

// Unpacks one member whose central header is h. Every position is computed in 64 bits
// and compared with the archive's size before anything at it is read. `limit` is the
// most the caller wants (the member's expected size, or the cap): a member declared
// larger is kept unread, so no hostile size is ever allocated or inflated.
int read_member(const uint8_t* archive, size_t size, const uint8_t* h, uint32_t limit,
                RomMemberTable* table) {
    const uint32_t method = le16(h + 10);
    const uint32_t packed_size = le32(h + 20);
    const uint32_t unpacked_size = le32(h + 24);
    const uint32_t name_length = le16(h + 28);
    const uint64_t local = le32(h + 42);
    const char* name = (const char*)h + CENTRAL_HEADER_SIZE;

    if (unpacked_size > limit) {
        // Keep the declared size for the size check, read nothing.
        vxm_member_table_add(table, name, name_length, nullptr, unpacked_size);
        return 0;
    }
    if (local + LOCAL_HEADER_SIZE > size) {
        set_error("the local header of '%s' lies past the end of the archive (cut short?)", shown_name(h));
        return VXM_ZIP_UNREADABLE;
    }
    const uint8_t* lh = archive + local;
    const uint64_t start = local + LOCAL_HEADER_SIZE + le16(lh + 26) + le16(lh + 28);
    const uint64_t length = method == METHOD_STORED ? unpacked_size : packed_size;
    if (start > size || length > size - start) {
        set_error("the data of '%s' run past the end of the archive (cut short?)", shown_name(h));
        return VXM_ZIP_UNREADABLE;
    }
    if (method != METHOD_STORED && method != METHOD_DEFLATED) {
        set_error("'%s': compression method %u is not supported (only stored and deflated)",
                  shown_name(h), method);
        std::snprintf(vxm_zip_failure, sizeof vxm_zip_failure,
                      "%.63s is packed with method %u, which cannot be read", shown_name(h), method);
        return VXM_ZIP_BAD_DEFLATE;
    }
    uint8_t* data = (uint8_t*)std::calloc(unpacked_size, 1);
    if (!data) {
        set_error("no memory for the %u bytes of '%s'", unpacked_size, shown_name(h));
        return VXM_ZIP_UNREADABLE;
    }
    if (method == METHOD_STORED) {
        std::memcpy(data, archive + start, unpacked_size);
    } else if (!inflate_raw(archive + start, packed_size, data, unpacked_size)) {
        std::free(data);
        set_error("'%s' does not inflate to its %u bytes: the member is damaged", shown_name(h),
                  unpacked_size);
        std::snprintf(vxm_zip_failure, sizeof vxm_zip_failure, "%.63s does not inflate (damaged data)",
                      shown_name(h));
        return VXM_ZIP_BAD_DEFLATE;
    }
    vxm_member_table_add(table, name, name_length, data, unpacked_size);
    return 0;
}

// The central directory: where it starts and how many entries it claims.
struct Directory {
    uint64_t offset;
    uint32_t entries;
};

int find_directory(const uint8_t* archive, size_t size, Directory* dir) {
    if (size < EOCD_SIZE) {
        set_error("no end record: the file is not a zip archive or is cut short");
        return VXM_ZIP_UNREADABLE;
    }
    // The end record nearest the end of the archive; a comment may follow it.
    size_t end = size - EOCD_SIZE + 1;
    bool found = false;
    while (end-- > 0) {
        const uint8_t* p = archive + end;
        if (p[0] == 0x50 && p[1] == 0x4B && p[2] == 0x05 && p[3] == 0x06) {
            found = true;
            break;
        }
    }
    if (!found) {
        set_error("no end record: the file is not a zip archive or is cut short");
        return VXM_ZIP_UNREADABLE;
    }
    dir->entries = le16(archive + end + 10);
    dir->offset = le32(archive + end + 16);
    const uint8_t* locator = end >= ZIP64_LOCATOR_SIZE ? archive + end - ZIP64_LOCATOR_SIZE : nullptr;
    const bool zip64 = (locator && locator[0] == 0x50 && locator[1] == 0x4B && locator[2] == 0x06 &&
                        locator[3] == 0x07) ||
                       (dir->entries == 0xFFFF && dir->offset == 0xFFFFFFFFu);
    if (zip64) {
        set_error("a zip64 archive, which this reader does not read");
        return VXM_ZIP_UNREADABLE;
    }
    return 0;
}

// The central header at pos, checked to lie inside the archive with its name.
const uint8_t* central_header(const uint8_t* archive, size_t size, uint64_t pos) {
    if (pos + CENTRAL_HEADER_SIZE > size ||
        pos + CENTRAL_HEADER_SIZE + le16(archive + pos + 28) > size) {
        set_error("the central directory runs past the end of the archive (cut short?)");
        return nullptr;
    }
    return archive + pos;
}

uint64_t next_header(const uint8_t* h, uint64_t pos) {
    return pos + CENTRAL_HEADER_SIZE + le16(h + 28) + le16(h + 30) + le16(h + 32);
}

int read_all(const uint8_t* archive, size_t size, const Directory& dir, RomMemberTable* table) {
    uint64_t pos = dir.offset;
    for (uint32_t e = 0; e < dir.entries && !vxm_member_table_full(table); ++e) {
        const uint8_t* h = central_header(archive, size, pos);
        if (!h) return VXM_ZIP_UNREADABLE;
        if (le32(h + 24) != 0) {
            const int r = read_member(archive, size, h, VXM_ROMSET_MEMBER_CAP, table);
            if (r != 0) return r;
        }
        pos = next_header(h, pos);
    }
    return 0;
}

int read_wanted(const uint8_t* archive, size_t size, const Directory& dir,
                const RomsetRequirement* wanted, int wanted_count, RomMemberTable* table) {
    const uint8_t* exact[VXM_ROMSET_MAX_MEMBERS] = {};
    const uint8_t* caseless[VXM_ROMSET_MAX_MEMBERS] = {};
    if (wanted_count > VXM_ROMSET_MAX_MEMBERS) wanted_count = VXM_ROMSET_MAX_MEMBERS;
    uint64_t pos = dir.offset;
    for (uint32_t e = 0; e < dir.entries; ++e) {
        const uint8_t* h = central_header(archive, size, pos);
        if (!h) return VXM_ZIP_UNREADABLE;
        const char* name = (const char*)h + CENTRAL_HEADER_SIZE;
        const size_t name_length = le16(h + 28);
        // Empty members are not kept, so a later one of the same name may serve.
        for (int i = 0; i < wanted_count && le32(h + 24) != 0; ++i) {
            if (std::strlen(wanted[i].name) != name_length) continue;
            if (!exact[i] && std::memcmp(name, wanted[i].name, name_length) == 0) exact[i] = h;
            if (!caseless[i] && strncasecmp(name, wanted[i].name, name_length) == 0) caseless[i] = h;
        }
        pos = next_header(h, pos);
    }
    for (int i = 0; i < wanted_count; ++i) {
        const uint8_t* h = exact[i] ? exact[i] : caseless[i];
        if (!h) continue;
        const int r = read_member(archive, size, h, wanted[i].size, table);
        if (r != 0) return r;
    }
    return 0;
}

}  // namespace

char vxm_zip_failure[128];

const char* vxm_zip_error() { return error_line; }

int vxm_zip_read_buffer(const uint8_t* archive, size_t size, RomMemberTable* table,
                        const RomsetRequirement* wanted, int wanted_count) {
    error_line[0] = 0;
    vxm_zip_failure[0] = 0;
    Directory dir;
    const int r = find_directory(archive, size, &dir);
    if (r != 0) return r;
    return wanted ? read_wanted(archive, size, dir, wanted, wanted_count, table)
                  : read_all(archive, size, dir, table);
}

int vxm_zip_read_file(const char* path, RomMemberTable* table, const RomsetRequirement* wanted,
                      int wanted_count) {
    error_line[0] = 0;
    // Opening a FIFO or device would block or never end; only a regular file is read,
    // and the opening itself does not block.
    FePlatInfo st;
    if (fe_plat_stat(path, &st) != 0 || st.kind != FE_PLAT_FILE) {
        set_error("not a regular file that can be opened");
        return VXM_ZIP_UNREADABLE;
    }
    FILE* f = fe_plat_open_regular(path);
    if (!f) {
        set_error("the file cannot be opened");
        return VXM_ZIP_UNREADABLE;
    }
    const int64_t length = fe_plat_file_size(f);
    if (length < 0 || (uint64_t)length > SIZE_MAX) {
        std::fclose(f);
        set_error("the file's size cannot be found");
        return VXM_ZIP_UNREADABLE;
    }
    const size_t size = (size_t)length;
    uint8_t* archive = (uint8_t*)std::malloc(size ? size : 1);
    if (!archive) {
        std::fclose(f);
        set_error("no memory for the archive's %zu bytes", size);
        return VXM_ZIP_UNREADABLE;
    }
    const bool complete = std::fread(archive, 1, size, f) == size;
    std::fclose(f);
    int r = VXM_ZIP_UNREADABLE;
    if (complete) r = vxm_zip_read_buffer(archive, size, table, wanted, wanted_count);
    else set_error("the file cannot be read whole");
    std::free(archive);
    return r;
}
