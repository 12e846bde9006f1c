// Archives that lie: every offset, length and size is checked against the bytes that
// were read, so a broken or hostile archive fails the load instead of reading outside
// the archive or allocating what a field claims.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/romset_builder.h"
#include "support/test_tmpdir.h"
#include "vxm_romset.h"
#include "vxm_zip.h"

namespace {

uint32_t get32(const std::vector<uint8_t>& z, size_t at) {
    return z[at] | z[at + 1] << 8 | z[at + 2] << 16 | (uint32_t)z[at + 3] << 24;
}
void set16(std::vector<uint8_t>& z, size_t at, uint32_t v) {
    z[at] = (uint8_t)v;
    z[at + 1] = (uint8_t)(v >> 8);
}
void set32(std::vector<uint8_t>& z, size_t at, uint32_t v) {
    set16(z, at, v & 0xFFFF);
    set16(z, at + 2, v >> 16);
}

// Two small members, "u6.bin" stored and "u62.bin" deflated, and no comment: the end
// record is the last 22 bytes, the first central header at the offset it names.
struct Small {
    std::vector<uint8_t> u6, u62, zip;
    size_t eocd, central0, central1, local1;
};

Small small_archive() {
    Small s;
    s.u6.assign(100, 0x66);
    for (int i = 0; i < 300; ++i) s.u62.push_back((uint8_t)(i * 7));
    s.zip = vxm_test_zip_bytes({{"u6.bin", s.u6.data(), s.u6.size(), 0},
                                {"u62.bin", s.u62.data(), s.u62.size(), 8}});
    s.eocd = s.zip.size() - 22;
    s.central0 = get32(s.zip, s.eocd + 16);
    s.central1 = s.central0 + 46 + 6;
    s.local1 = get32(s.zip, s.central1 + 42);
    return s;
}

int load_bytes(const std::string& name, const std::vector<uint8_t>& zip, std::string* err) {
    const std::string path = vxm_test_tmpdir("hostile") + "/" + name + ".zip";
    EXPECT_TRUE(vxm_test_write_file(path, zip.data(), zip.size()));
    testing::internal::CaptureStderr();
    const int r = vxm_romset_load(path.c_str());
    *err = testing::internal::GetCapturedStderr();
    return r;
}

// The zip64 form: the end record's fields at their "see the zip64 record" values, with
// the zip64 end record and its locator before it.
std::vector<uint8_t> as_zip64(const Small& s) {
    std::vector<uint8_t> z(s.zip.begin(), s.zip.begin() + s.eocd);
    const uint32_t directory = s.central0, directory_size = (uint32_t)(s.eocd - s.central0);
    const size_t record = z.size();
    const uint8_t rec[56] = {0x50, 0x4B, 0x06, 0x06, 44};
    z.insert(z.end(), rec, rec + 56);
    set16(z, record + 12, 45);
    set16(z, record + 14, 45);
    set32(z, record + 24, 2);   // entries on this disk (64-bit fields, low halves)
    set32(z, record + 32, 2);
    set32(z, record + 40, directory_size);
    set32(z, record + 48, directory);
    const uint8_t loc[20] = {0x50, 0x4B, 0x06, 0x07};
    const size_t locator = z.size();
    z.insert(z.end(), loc, loc + 20);
    set32(z, locator + 8, (uint32_t)record);
    set32(z, locator + 16, 1);
    const uint8_t end[22] = {0x50, 0x4B, 0x05, 0x06};
    const size_t e = z.size();
    z.insert(z.end(), end, end + 22);
    set16(z, e + 8, 0xFFFF);
    set16(z, e + 10, 0xFFFF);
    set32(z, e + 12, 0xFFFFFFFF);
    set32(z, e + 16, 0xFFFFFFFF);
    return z;
}

// Central sizes 0xFFFFFFFF with the real ones in a zip64 extra field, as zip tools write
// them for large members; the end record itself is the ordinary one.
std::vector<uint8_t> with_zip64_sizes(const Small& s) {
    std::vector<uint8_t> z = s.zip;
    set32(z, s.central1 + 20, 0xFFFFFFFF);
    set32(z, s.central1 + 24, 0xFFFFFFFF);
    return z;
}

}  // namespace

TEST(RomsetZipHostile, TheUnbrokenSmallArchiveReads) {
    const Small s = small_archive();
    RomMemberTable t{};
    ASSERT_EQ(0, vxm_zip_read_buffer(s.zip.data(), s.zip.size(), &t));
    ASSERT_EQ(2, t.count);
    EXPECT_STREQ("u6.bin", t.members[0].name);
    EXPECT_STREQ("u62.bin", t.members[1].name);
    EXPECT_EQ(0, std::memcmp(t.members[1].data, s.u62.data(), s.u62.size()));
    vxm_member_table_clear(&t);
    std::string err;
    EXPECT_EQ(2, load_bytes("unbroken", s.zip, &err));
}

TEST(RomsetZipHostile, BrokenFieldsFailTheLoad) {
    const Small s = small_archive();
    struct Case {
        const char* what;
        std::vector<uint8_t> zip;
        int result;
        const char* message;   // expected standard error, or null for "the reader's -1"
    };
    std::vector<Case> cases;
    auto patched = [&](const char* what, size_t at, uint32_t value, int bytes, int result = 1,
                       const char* message = nullptr) {
        std::vector<uint8_t> z = s.zip;
        if (bytes == 2) set16(z, at, value); else set32(z, at, value);
        cases.push_back({what, z, result, message});
    };
    for (size_t cut : {size_t(0), size_t(10), size_t(21), s.zip.size() / 2, s.zip.size() - 1})
        cases.push_back({"truncated", std::vector<uint8_t>(s.zip.begin(), s.zip.begin() + cut), 1, nullptr});
    {
        // The middle of the archive cut out, the end record kept: offsets point past the end.
        std::vector<uint8_t> z(40 + 22);
        std::memcpy(z.data(), s.zip.data(), 40);
        std::memcpy(z.data() + 40, s.zip.data() + s.eocd, 22);
        cases.push_back({"middle removed", z, 1, nullptr});
    }
    patched("directory offset at the end", s.eocd + 16, (uint32_t)s.zip.size(), 4);
    patched("directory offset 0xFFFFFFFF", s.eocd + 16, 0xFFFFFFFF, 4);
    patched("header runs past the end", s.eocd + 16, (uint32_t)s.zip.size() - 30, 4);
    patched("more entries than the directory holds", s.eocd + 10, 0xFFFF, 2);
    patched("name length past the end", s.central0 + 28, 0xFFFF, 2);
    patched("extra length past the end", s.central0 + 30, 0xFFFF, 2);
    patched("comment length past the end", s.central0 + 32, 0xFFFF, 2);
    patched("local header offset past the end", s.central1 + 42, 0xFFFFFFF0, 4);
    patched("local header offset near the end", s.central1 + 42, (uint32_t)s.zip.size() - 10, 4);
    patched("local name length past the end", s.local1 + 26, 0xFFFF, 2);
    patched("local extra length past the end", s.local1 + 28, 0xFFFF, 2);
    patched("deflated size 0xFFFFFFFF", s.central1 + 20, 0xFFFFFFFF, 4);
    patched("stored size beyond the archive", s.central0 + 24, 0x100000, 4);
    patched("stored size 0xFFFFFFFF", s.central0 + 24, 0xFFFFFFFF, 4, 2,
            "rom: u6.bin has size 4294967295, expected 2097152\n");
    patched("inflated size too small", s.central1 + 24, 10, 4, 1, "(-2)");
    patched("inflated size 0xFFFFFFFF", s.central1 + 24, 0xFFFFFFFF, 4, 2,
            "rom: u62.bin has size 4294967295, expected 2097152\n");
    cases.push_back({"zip64 end record", as_zip64(s), 1, nullptr});
    cases.push_back({"zip64 member sizes", with_zip64_sizes(s), 2, nullptr});

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(c.result, load_bytes("case" + std::to_string(n++), c.zip, &err));
        if (c.message) {
            EXPECT_NE(std::string::npos, err.find(c.message)) << err;
        } else if (c.result == 1) {
            EXPECT_NE(std::string::npos, err.find("(-1)\n")) << err;
        }
    }
}

TEST(RomsetZipHostile, EveryByteOfTheDirectoryMayLie) {
    // Each byte of the central directory and end record set to a few hostile values in
    // turn: the reader must return one of its codes and never touch outside the buffer
    // (the sanitizer build catches any stray read). The archive is copied to a buffer
    // of exactly its size so that a read past the end is a heap overflow.
    const Small s = small_archive();
    const uint8_t values[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    int ok = 0, runs = 0;
    for (size_t at = s.central0; at < s.zip.size(); ++at) {
        for (uint8_t v : values) {
            std::vector<uint8_t> z = s.zip;
            z[at] = v;
            RomMemberTable t{};
            const int r = vxm_zip_read_buffer(z.data(), z.size(), &t);
            EXPECT_TRUE(r == 0 || r == -1 || r == -2) << at << " " << (int)v;
            for (int i = 0; i < t.count; ++i) {
                // Either read into a buffer of its size, or too large and not allocated.
                const RomMember& m = t.members[i];
                EXPECT_EQ(m.data == nullptr, m.size > VXM_ROMSET_MEMBER_CAP) << at << " " << (int)v;
            }
            ok += r == 0;
            ++runs;
            vxm_member_table_clear(&t);
        }
    }
    EXPECT_GT(ok, 0);   // many bytes (times, CRCs) are never looked at
    EXPECT_GT(runs - ok, 0);
}

TEST(RomsetZipHostile, AtMost32MembersAreKept) {
    std::vector<std::string> names;
    std::vector<VxmTestZipEntry> entries;
    const uint8_t byte = 0x42;
    for (int i = 0; i < 40; ++i) names.push_back("m" + std::to_string(i));
    entries.push_back({"empty", &byte, 0, 0});   // size 0: not kept, takes no place
    for (const auto& n : names) entries.push_back({n, &byte, 1, 0});
    const std::vector<uint8_t> z = vxm_test_zip_bytes(entries);
    RomMemberTable t{};
    ASSERT_EQ(0, vxm_zip_read_buffer(z.data(), z.size(), &t));
    ASSERT_EQ(32, t.count);
    EXPECT_STREQ("m0", t.members[0].name);
    EXPECT_STREQ("m31", t.members[31].name);
    vxm_member_table_clear(&t);
}
