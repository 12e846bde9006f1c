#include "vxm_zip.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

char vxm_zip_failure[128];

namespace {

constexpr size_t EOCD_SIZE = 22;
constexpr size_t CENTRAL_HEADER_SIZE = 46;
constexpr size_t LOCAL_HEADER_SIZE = 30;

uint32_t le16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

// Raw deflate (no zlib or gzip header) in one call; a stream that ends before filling
// the buffer is taken as it is, the rest stays zero.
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
// and compared with the archive's size before anything at it is read.
int read_member(const uint8_t* archive, size_t size, const uint8_t* h, RomMemberTable* table) {
    const uint32_t method = le16(h + 10);
    const uint32_t packed_size = le32(h + 20);
    const uint32_t unpacked_size = le32(h + 24);
    const uint32_t name_length = le16(h + 28);
    const uint64_t local = le32(h + 42);
    const char* name = (const char*)h + CENTRAL_HEADER_SIZE;

    if (unpacked_size > VXM_ROMSET_MEMBER_CAP) {
        // Far larger than any ROM: keep the declared size for the size check, read nothing.
        vxm_member_table_add(table, name, name_length, nullptr, unpacked_size);
        return 0;
    }
    if (local + LOCAL_HEADER_SIZE > size) return VXM_ZIP_UNREADABLE;
    const uint8_t* lh = archive + local;
    const uint64_t start = local + LOCAL_HEADER_SIZE + le16(lh + 26) + le16(lh + 28);
    if (start > size) return VXM_ZIP_UNREADABLE;
    const uint64_t available = size - start;

    if (method == 0 && unpacked_size > available) return VXM_ZIP_UNREADABLE;
    if (method != 0 && packed_size > available) return VXM_ZIP_UNREADABLE;
    uint8_t* data = (uint8_t*)std::calloc(unpacked_size, 1);
    if (!data) return VXM_ZIP_UNREADABLE;
    if (method == 0) {
        std::memcpy(data, archive + start, unpacked_size);
    } else if (!inflate_raw(archive + start, packed_size, data, unpacked_size)) {
        // Every method other than stored is handed to inflate, so bzip2, LZMA and the
        // like end here.
        std::free(data);
        const uint32_t shown = name_length < 63 ? name_length : 63;
        if (method == 8)
            std::snprintf(vxm_zip_failure, sizeof vxm_zip_failure, "%.*s does not inflate (damaged data)",
                          (int)shown, name);
        else
            std::snprintf(vxm_zip_failure, sizeof vxm_zip_failure,
                          "%.*s is packed with method %u, which cannot be read", (int)shown, name, method);
        return VXM_ZIP_BAD_DEFLATE;
    }
    vxm_member_table_add(table, name, name_length, data, unpacked_size);
    return 0;
}

}  // namespace

int vxm_zip_read_buffer(const uint8_t* archive, size_t size, RomMemberTable* table) {
    vxm_zip_failure[0] = 0;
    if (size < EOCD_SIZE) return VXM_ZIP_UNREADABLE;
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
    if (!found) return VXM_ZIP_UNREADABLE;

    const uint32_t entries = le16(archive + end + 10);
    uint64_t pos = le32(archive + end + 16);
    for (uint32_t e = 0; e < entries && !vxm_member_table_full(table); ++e) {
        if (pos + CENTRAL_HEADER_SIZE > size) return VXM_ZIP_UNREADABLE;
        const uint8_t* h = archive + pos;
        const uint32_t name_length = le16(h + 28);
        if (pos + CENTRAL_HEADER_SIZE + name_length > size) return VXM_ZIP_UNREADABLE;
        if (le32(h + 24) != 0) {
            const int r = read_member(archive, size, h, table);
            if (r != 0) return r;
        }
        pos += CENTRAL_HEADER_SIZE + name_length + le16(h + 30) + le16(h + 32);
    }
    return 0;
}

int vxm_zip_read_file(const char* path, RomMemberTable* table) {
    // Opening a FIFO or device would block or never end; only a regular file is read.
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return VXM_ZIP_UNREADABLE;
    FILE* f = std::fopen(path, "rb");
    if (!f) return VXM_ZIP_UNREADABLE;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    if (length < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return VXM_ZIP_UNREADABLE;
    }
    const size_t size = (size_t)length;
    uint8_t* archive = (uint8_t*)std::malloc(size ? size : 1);
    if (!archive) {
        std::fclose(f);
        return VXM_ZIP_UNREADABLE;
    }
    const bool complete = std::fread(archive, 1, size, f) == size;
    std::fclose(f);
    const int r = complete ? vxm_zip_read_buffer(archive, size, table) : VXM_ZIP_UNREADABLE;
    std::free(archive);
    return r;
}
