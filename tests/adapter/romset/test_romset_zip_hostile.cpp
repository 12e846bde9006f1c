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

#include <zlib.h>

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
    patched("inflated size too small", s.central1 + 24, 10, 4, 1, "(-2)\n");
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
    for (int i = 0; i < 40; ++i) names.push_back(std::string("m").append(std::to_string(i)));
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

namespace {

// 64 MiB of zeros, deflated once (about 64 KiB).
const std::vector<uint8_t>& zeros_64mib_deflated() {
    static std::vector<uint8_t> out;
    if (out.empty()) {
        std::vector<uint8_t> zeros(64u << 20, 0);
        z_stream zs{};
        EXPECT_EQ(Z_OK, deflateInit2(&zs, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY));
        out.resize(deflateBound(&zs, zeros.size()));
        zs.next_in = zeros.data();
        zs.avail_in = (uInt)zeros.size();
        zs.next_out = out.data();
        zs.avail_out = (uInt)out.size();
        EXPECT_EQ(Z_STREAM_END, deflate(&zs, Z_FINISH));
        out.resize(zs.total_out);
        deflateEnd(&zs);
    }
    return out;
}

struct Declared {
    std::string name;
    uint32_t size;   // the uncompressed size the headers claim
};

// An archive of deflated members that all claim the given sizes and all hold `stream`:
// each its own copy, or (shared) every directory entry pointing at one local header.
std::vector<uint8_t> deflated_zip(const std::vector<Declared>& members,
                                  const std::vector<uint8_t>& stream, bool shared) {
    std::vector<uint8_t> z, dir;
    auto put16 = [](std::vector<uint8_t>& v, uint32_t x) { v.push_back((uint8_t)x); v.push_back((uint8_t)(x >> 8)); };
    auto put32 = [&](std::vector<uint8_t>& v, uint32_t x) { put16(v, x & 0xFFFF); put16(v, x >> 16); };
    uint32_t local = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const Declared& m = members[i];
        if (!shared || i == 0) {
            local = (uint32_t)z.size();
            put32(z, 0x04034B50); put16(z, 20); put16(z, 0); put16(z, 8); put32(z, 0); put32(z, 0);
            put32(z, (uint32_t)stream.size()); put32(z, m.size);
            put16(z, (uint32_t)m.name.size()); put16(z, 0);
            z.insert(z.end(), m.name.begin(), m.name.end());
            z.insert(z.end(), stream.begin(), stream.end());
        }
        put32(dir, 0x02014B50); put16(dir, 20); put16(dir, 20); put16(dir, 0); put16(dir, 8);
        put32(dir, 0); put32(dir, 0); put32(dir, (uint32_t)stream.size()); put32(dir, m.size);
        put16(dir, (uint32_t)m.name.size()); put16(dir, 0); put16(dir, 0); put16(dir, 0);
        put16(dir, 0); put32(dir, 0); put32(dir, local);
        dir.insert(dir.end(), m.name.begin(), m.name.end());
    }
    const uint32_t dir_at = (uint32_t)z.size();
    z.insert(z.end(), dir.begin(), dir.end());
    put32(z, 0x06054B50); put16(z, 0); put16(z, 0); put16(z, (uint32_t)members.size());
    put16(z, (uint32_t)members.size()); put32(z, (uint32_t)dir.size()); put32(z, dir_at); put16(z, 0);
    return z;
}

size_t data_bytes(const RomMemberTable& t) {
    size_t n = 0;
    for (int i = 0; i < t.count; ++i) n += t.members[i].data ? t.members[i].size : 0;
    return n;
}

size_t required_bytes() {
    size_t n = 0;
    for (const RomsetRequirement& r : vxm_romset_required) n += r.size;
    return n;
}

}  // namespace

TEST(RomsetZipHostile, InflationBombsUnpackNothingTheSetDoesNotNeed) {
    const std::vector<uint8_t>& bomb = zeros_64mib_deflated();
    struct Case {
        const char* what;
        std::vector<Declared> members;
        bool shared;
        int kept;             // members in the table after the wanted read
        const char* message;  // in the loader's standard error
    };
    std::vector<Declared> junk, named;
    for (int i = 0; i < 32; ++i) junk.push_back({std::string("bomb").append(std::to_string(i)).append(".bin"), 64u << 20});
    // Twenty entries named as the set's members, the first twelve one of each.
    for (int i = 0; i < 20; ++i) named.push_back({vxm_romset_required[i % 12].name, 64u << 20});
    const Case cases[] = {
        {"32 members of other names, 64 MiB each", junk, false, 0, "rom: missing b1.u27\n"},
        {"20 entries named as members, one shared stream", named, true, 12,
         "rom: u50.bin has size 67108864, expected 2097152\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> z = deflated_zip(c.members, bomb, c.shared);
        RomMemberTable t{};
        ASSERT_EQ(0, vxm_zip_read_buffer(z.data(), z.size(), &t, vxm_romset_required, VXM_ROMSET_REQUIRED));
        EXPECT_EQ(c.kept, t.count);
        EXPECT_EQ(0u, data_bytes(t));   // every one declared larger than it may be: none read
        vxm_member_table_clear(&t);
        std::string err;
        EXPECT_EQ(2, load_bytes("bomb", z, &err));
        EXPECT_NE(std::string::npos, err.find(c.message)) << err;
    }
}

TEST(RomsetZipHostile, AMemberInflatingPastItsSizeIsDamaged) {
    // Declared at its expected size, the stream holds 64 MiB: inflating stops at the
    // member's 2 MiB and the load fails with the code for a member that cannot be
    // unpacked and the cause.
    const std::vector<uint8_t> z = deflated_zip({{"u50.bin", 0x200000}}, zeros_64mib_deflated(), false);
    std::string err;
    EXPECT_EQ(1, load_bytes("past", z, &err));
    EXPECT_NE(std::string::npos,
              err.find("(-2)\nromset: 'u50.bin' does not inflate to its 2097152 bytes: the member is damaged\n"))
        << err;
}

TEST(RomsetZipHostile, OnlyTheFirstEntryOfEachWantedNameIsUnpacked) {
    // A full set with a second, inverted "u50.bin" and an upper-case "U7.BIN" after the
    // real one, and unrelated members: twelve members kept, the exact first copies.
    VxmTestRomset set;
    vxm_test_romset_fill(&set);
    VxmTestRomsetOptions opt;
    opt.format = VXM_TEST_ZIP_DEFLATED;
    opt.duplicate = {"u50.bin"};
    opt.extra = {{"U7.BIN", {1, 2, 3}}, {"notes/readme.txt", {'a', 'b', 'c'}}};
    const std::string path = vxm_test_tmpdir("wanted") + "/set.zip";
    ASSERT_TRUE(vxm_test_romset_write(path, set, opt));
    RomMemberTable t{};
    ASSERT_EQ(0, vxm_zip_read_file(path.c_str(), &t, vxm_romset_required, VXM_ROMSET_REQUIRED));
    ASSERT_EQ(VXM_ROMSET_REQUIRED, t.count);
    for (int i = 0; i < t.count; ++i) {
        SCOPED_TRACE(vxm_romset_required[i].name);
        EXPECT_STREQ(vxm_romset_required[i].name, t.members[i].name);
        ASSERT_NE(nullptr, t.members[i].data);
        EXPECT_EQ(0, std::memcmp(t.members[i].data, vxm_test_romset_data(&set, vxm_romset_required[i].name).data(),
                                 vxm_romset_required[i].size));
    }
    EXPECT_EQ(required_bytes(), data_bytes(t));
    vxm_member_table_clear(&t);
}

TEST(RomsetZipHostile, UnreadableArchivesNameTheirCause) {
    const Small s = small_archive();
    std::vector<uint8_t> directory_cut(s.zip.begin(), s.zip.begin() + s.eocd);
    directory_cut.resize(s.central0 + 20);   // the directory cut, the end record kept
    directory_cut.insert(directory_cut.end(), s.zip.begin() + s.eocd, s.zip.end());
    std::vector<uint8_t> data_cut = s.zip;
    set32(data_cut, s.central0 + 24, 0x1000);   // stored "u6.bin" claims more than is there
    const struct {
        const char* what;
        std::vector<uint8_t> zip;
        const char* cause;
    } cases[] = {
        {"zip64", as_zip64(s), "(-1)\nromset: a zip64 archive, which this reader does not read\n"},
        {"directory cut", directory_cut,
         "(-1)\nromset: the central directory runs past the end of the archive (cut short?)\n"},
        {"data past the end", data_cut,
         "(-1)\nromset: the data of 'u6.bin' run past the end of the archive (cut short?)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_EQ(1, load_bytes(c.what, c.zip, &err));
        EXPECT_NE(std::string::npos, err.find(c.cause)) << err;
    }
}
