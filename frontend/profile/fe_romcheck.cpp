/*
 * Decides whether a path holds a usable ROM set and words the reason. For a folder, fe_rom_check
 * asks the platform about each listed file; for anything else, read_zip_members turns the
 * archive's central directory into a small member table in which the listed files are looked up.
 * Nothing is unpacked: names, sizes and packing methods are compared, contents are not. The tail
 * buffer and the member table are static and reused by later archive checks, so two checks must
 * not run at once.
 */
#include "fe_romcheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fe_platform.h"
#include "fe_regular_file.h"

namespace {

constexpr int64_t ZIP_TAIL = 65600;  // the end record, its 22 bytes and a comment of up to 65535
constexpr size_t ZIP_END_SIZE = 22;
constexpr size_t ZIP_ENTRY_SIZE = 46;
constexpr int ZIP_MAX_ENTRIES = 64;

struct Member {
    char name[64];
    uint32_t size;
    uint32_t method;  // 0 stored, 8 deflate; the loader can read no other
};

constexpr uint32_t ZIP_STORED = 0, ZIP_DEFLATE = 8;

uint32_t le16(const unsigned char* p) { return p[0] | p[1] << 8; }
// The top byte is widened before its shift, since 0x80 << 24 does not fit an int. Bytes 50 4B 05
// 06 give 0x06054B50.
uint32_t le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Member names match without regard to ASCII letter case, whatever the locale.
int same_name_ascii(const char* a, const char* b) {
    // Both names must end together: one that is only the beginning of the other does not match.
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return 0;
        if (!x) return 1;
    }
}

int finish(char* status, size_t cap, const char* text, int result) {
    std::snprintf(status, cap, "%s", text);
    return result;
}

// Reads the members of the archive's central directory; returns the status text of a
// failure, or none with members and count filled.
const char* read_zip_members(const char* path, Member* members, int* count) {
    FILE* f = fe_open_regular(path);
    if (!f) return "cannot open";
    const int64_t size = fe_plat_file_size(f);
    const int64_t tail_len = size < ZIP_TAIL ? size : ZIP_TAIL;
    static unsigned char tail[ZIP_TAIL];
    if (size < 0 || fe_plat_seek(f, size - tail_len, SEEK_SET) != 0 ||
        std::fread(tail, 1, static_cast<size_t>(tail_len), f) != static_cast<size_t>(tail_len)) {
        std::fclose(f);
        return "read error";
    }
    int64_t at = -1;
    // Runs backwards to find the last signature, and starts 22 bytes before the end so that the
    // fields read from the record lie within the buffer. A file shorter than 22 bytes never enters
    // the loop and is reported as not a zip file.
    for (int64_t i = tail_len - static_cast<int64_t>(ZIP_END_SIZE); i >= 0; --i)
        if (tail[i] == 0x50 && tail[i + 1] == 0x4B && tail[i + 2] == 0x05 && tail[i + 3] == 0x06) {
            at = i;
            break;
        }
    if (at < 0) {
        std::fclose(f);
        return "not a zip file";
    }
    uint32_t entries = le16(tail + at + 10);
    uint32_t dir_size = le32(tail + at + 12);
    // The offset is widened to 64 bits for the sum below; in 32 bits 0xFFFFFFF0 + 0x20 would wrap
    // to 0x10 and pass.
    uint32_t dir_offset = le32(tail + at + 16);
    // Both numbers come from the file: a directory that does not lie inside the file
    // is corrupt, and nothing is allocated for it.
    if (static_cast<uint64_t>(dir_offset) + dir_size > static_cast<uint64_t>(size)) {
        std::fclose(f);
        return "corrupt zip";
    }
    // An empty directory still asks for one byte, since malloc(0) may return null and would look
    // like a failure.
    unsigned char* dir = static_cast<unsigned char*>(std::malloc(dir_size ? dir_size : 1));
    if (!dir || fe_plat_seek(f, static_cast<int64_t>(dir_offset), SEEK_SET) != 0 ||
        std::fread(dir, 1, dir_size, f) != dir_size) {
        std::free(dir);
        std::fclose(f);
        return "corrupt zip";
    }
    std::fclose(f);
    *count = 0;
    uint64_t pos = 0;
    if (entries != 0 && dir_size >= ZIP_ENTRY_SIZE) {
        for (uint32_t i = 0; i < entries && *count < ZIP_MAX_ENTRIES; ++i) {
            // A whole 46-byte header must remain before its fields are read; this also keeps the
            // subtraction for room from wrapping.
            if (pos + ZIP_ENTRY_SIZE > dir_size) break;
            const unsigned char* e = dir + pos;
            uint32_t name_len = le16(e + 28);
            uint64_t room = dir_size - (pos + ZIP_ENTRY_SIZE);
            // At most 63 bytes of the name are kept, leaving one for the terminator.
            uint32_t take = name_len < 63 ? name_len : 63;
            if (take > room) take = static_cast<uint32_t>(room);
            Member* m = &members[(*count)++];
            std::memcpy(m->name, e + ZIP_ENTRY_SIZE, take);
            m->name[take] = 0;
            m->size = le32(e + 24);
            m->method = le16(e + 10);
            // The step takes the full name length, not the cut one, plus the extra field and the
            // comment: a 10-byte name with neither moves pos by 56.
            pos += ZIP_ENTRY_SIZE + name_len + le16(e + 30) + le16(e + 32);
        }
    }
    std::free(dir);
    return nullptr;
}

}  // namespace

int fe_rom_check(const GameProfile* profile, const char* path, char* status, size_t cap) {
    if (!path || !path[0]) return finish(status, cap, "no rom selected", 0);
    FePlatInfo st;
    if (fe_plat_stat(path, &st) != 0) return finish(status, cap, "not found", 0);
    if (profile->file_count <= 0) return finish(status, cap, "ok (no file list in profile)", 1);

    int bad = 0;
    const char* first_bad = nullptr;
    if (st.kind == FE_PLAT_FOLDER) {
        for (int i = 0; i < profile->file_count; ++i) {
            const ProfileFile* pf = &profile->files[i];
            char member[900];
            std::snprintf(member, sizeof member, "%s/%s", path, pf->name);
            FePlatInfo ms;
            // A listed size of 0 accepts a file of any size.
            bool present = fe_plat_stat(member, &ms) == 0 && (pf->size == 0 || ms.size == pf->size);
            // bad goes up only for a file that fails, and the name is kept only for the first of
            // them.
            if (!present && !bad++) first_bad = pf->name;
        }
    } else {
        static Member members[ZIP_MAX_ENTRIES];
        int count = 0;
        if (const char* failure = read_zip_members(path, members, &count))
            return finish(status, cap, failure, 0);
        const Member* unreadable = nullptr;
        for (int i = 0; i < profile->file_count; ++i) {
            const ProfileFile* pf = &profile->files[i];
            const Member* found = nullptr;
            // A member with the right name but the wrong size does not end the search, so a later
            // duplicate of the right size still counts.
            for (int k = 0; k < count && !found; ++k)
                if (same_name_ascii(members[k].name, pf->name) &&
                    (pf->size == 0 || static_cast<int64_t>(members[k].size) == pf->size))
                    found = &members[k];
            if (!found && !bad++) first_bad = pf->name;
            if (found && !unreadable && found->method != ZIP_STORED && found->method != ZIP_DEFLATE)
                unreadable = found;
        }
        // A directory in order says nothing of a member the loader cannot unpack: such a
        // set would pass here and fail only when the game starts.
        if (!bad && unreadable) {
            std::snprintf(status, cap, "%s is packed with method %u (only stored and deflate can be read)",
                          unreadable->name, unreadable->method);
            return 0;
        }
    }
    if (bad) {
        std::snprintf(status, cap, "%d file(s) missing or wrong size (e.g. %s)", bad, first_bad);
        return 0;
    }
    return finish(status, cap, "valid", 1);
}
