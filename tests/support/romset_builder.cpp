/*
 * Builds synthetic ROM sets in memory and writes them as a folder or a ZIP archive, with
 * omissions, renames, resizes and duplicates on request. A set is filled with a byte pattern, and
 * a program image can then be split into its two program members. The planning step applies the
 * options and yields a list of files, which goes either to the folder writer or to the archive
 * builder. Tests that need just the default set load the copy already on disk, whose path is
 * looked up once per process.
 */
#include "support/romset_builder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "support/program_rom.h"
#include "support/test_tmpdir.h"
#include "vxm_board.h"

namespace {

constexpr uint32_t DOS_TIME = 0;                                   // 00:00:00
// Year since 1980 from bit 9, month from bit 5, day from bit 0: 44 << 9 | 1 << 5 | 1 = 0x5821.
constexpr uint32_t DOS_DATE = (2024 - 1980) << 9 | 1 << 5 | 1;     // 2024-01-01

// ZIP fields are little-endian, unlike the program image: put32 of 0x04034B50 appends 50 4B 03 04.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void put_bytes(std::vector<uint8_t>& out, const void* p, size_t n) {
    const uint8_t* b = (const uint8_t*)p;
    out.insert(out.end(), b, b + n);
}

// The negative window bits select a bare deflate stream without zlib header and trailer, the form
// a ZIP entry holds.
std::vector<uint8_t> deflate_raw(const uint8_t* data, size_t size) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    std::vector<uint8_t> out;
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        ADD_FAILURE() << "deflateInit2 failed";
        return out;
    }
    // deflateBound gives the worst-case size, so the single Z_FINISH call has room to end the
    // stream; the buffer is cut to the real length afterwards.
    out.resize(deflateBound(&zs, (uLong)size));
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = (uInt)size;
    zs.next_out = out.data();
    zs.avail_out = (uInt)out.size();
    if (deflate(&zs, Z_FINISH) != Z_STREAM_END) ADD_FAILURE() << "deflate did not finish";
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// What the first pass over the entries learns and the central directory must repeat: checksum,
// packed size and position of the local header.
struct Written {
    uint32_t crc, packed, offset;
};

int member_index(const std::string& name) {
    for (int i = 0; i < VXM_ROMSET_REQUIRED; ++i)
        if (name == vxm_romset_required[i].name) return i;
    return -1;
}

template <class List>
bool listed(const List& list, const std::string& name) {
    for (const auto& x : list)
        if (x == name) return true;
    return false;
}

// The member as the options want it written: its name and contents.
struct Planned {
    std::string name;
    std::vector<uint8_t> resized;   // used when the size is changed
    // Points into the caller's set or options, or into resized above, so the set and the options
    // must outlive the plan.
    const uint8_t* data;
    size_t size;
};

// Options name members by their original names, even when the same member is also renamed. An
// unknown name fails the test but does not stop the planning.
std::vector<Planned> plan(const VxmTestRomset& set, const VxmTestRomsetOptions& opt) {
    for (const auto& n : opt.omit)
        if (member_index(n) < 0) ADD_FAILURE() << "omit: not a member: " << n;
    for (const auto& r : opt.resize)
        if (member_index(r.first) < 0) ADD_FAILURE() << "resize: not a member: " << r.first;
    for (const auto& r : opt.rename)
        if (member_index(r.first) < 0) ADD_FAILURE() << "rename: not a member: " << r.first;
    std::vector<Planned> out;
    // Extras are not counted here, so the list may still grow. That is harmless to the data
    // pointers: moving a Planned hands over the heap buffer of resized without relocating its
    // bytes.
    out.reserve(VXM_ROMSET_REQUIRED + opt.duplicate.size());
    for (int i = 0; i < VXM_ROMSET_REQUIRED; ++i) {
        const std::string name = vxm_romset_required[i].name;
        if (listed(opt.omit, name)) continue;
        Planned p;
        p.name = name;
        for (const auto& r : opt.rename)
            if (r.first == name) p.name = r.second;
        if (!opt.subfolder.empty()) p.name = opt.subfolder + "/" + p.name;
        p.data = set.member[i].data();
        p.size = set.member[i].size();
        out.push_back(std::move(p));
        Planned& q = out.back();
        for (const auto& r : opt.resize) {
            if (r.first != name) continue;
            // A smaller size cuts the tail and a larger one pads with zeros: 4 bytes resized to 6
            // keep their 4 and gain two zeros.
            q.resized.assign(r.second, 0);
            const size_t kept = std::min<size_t>(q.size, r.second);
            if (kept) std::memcpy(q.resized.data(), q.data, kept);
            q.data = q.resized.data();
            q.size = q.resized.size();
        }
    }
    // A folder cannot hold two files of one name.
    const std::vector<std::string> none;
    for (const auto& n : opt.format == VXM_TEST_FOLDER ? none : opt.duplicate) {
        const int i = member_index(n);
        if (i < 0) {
            ADD_FAILURE() << "duplicate: not a member: " << n;
            continue;
        }
        Planned p;
        // The copy carries the original name and full size, whatever rename or resize did to the
        // first one.
        p.name = opt.subfolder.empty() ? n : opt.subfolder + "/" + n;
        p.resized = set.member[i];
        // Inverting each byte makes the two entries of one name tell apart by content: 0x41
        // becomes 0xBE.
        for (auto& b : p.resized) b = (uint8_t)~b;
        out.push_back(std::move(p));
        out.back().data = out.back().resized.data();
        out.back().size = out.back().resized.size();
    }
    // Extras are taken as given: the subfolder is not put before their names.
    for (const auto& x : opt.extra) {
        Planned p;
        p.name = x.name;
        p.data = x.data.data();
        p.size = x.data.size();
        out.push_back(std::move(p));
    }
    return out;
}

bool write_folder(const std::string& path, const std::vector<Planned>& files, const std::string& subfolder) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (!subfolder.empty()) std::filesystem::create_directories(path + "/" + subfolder, ec);
    for (const auto& f : files) {
        const std::string full = path + "/" + f.name;
        // An extra's name may contain folders of its own. Errors from creating them are not looked
        // at here; a missing folder shows when the file cannot be opened.
        std::filesystem::create_directories(std::filesystem::path(full).parent_path(), ec);
        if (!vxm_test_write_file(full, f.data, f.size)) return false;
    }
    return true;
}

}  // namespace

void vxm_test_romset_fill(VxmTestRomset* set, uint32_t seed) {
    for (int m = 0; m < VXM_ROMSET_REQUIRED; ++m) {
        std::vector<uint8_t>& v = set->member[m];
        v.resize(vxm_romset_required[m].size);
        // Neighbouring bytes always differ (odd step); blocks of 512 and 128 KiB and the
        // member and seed shift the pattern, which still deflates quickly.
        const uint32_t step = 2 * (uint32_t)m + 3, base = (uint32_t)m * 37 + seed * 101;
        uint8_t* p = v.data();
        // For member 0 and seed 0 the step is 3 and the base 0: bytes 0, 1, 2 are 0, 3, 6, byte
        // 512 is 1 and byte 0x20000 is 7.
        for (uint32_t i = 0, n = (uint32_t)v.size(); i < n; ++i)
            p[i] = (uint8_t)(i * step ^ i >> 9 ^ (i >> 17) * 7 ^ base);
    }
}

// An unknown name fails the test and yields member 0, so the reference is valid but writes through
// it land in that member.
std::vector<uint8_t>& vxm_test_romset_data(VxmTestRomset* set, const char* name) {
    const int i = member_index(name);
    if (i < 0) {
        ADD_FAILURE() << "not a ROM-set member: " << name;
        return set->member[0];
    }
    return set->member[i];
}

void vxm_test_romset_set_program(VxmTestRomset* set, const uint8_t* rom) {
    std::vector<uint8_t>& even = vxm_test_romset_data(set, "b1.u27");
    std::vector<uint8_t>& odd = vxm_test_romset_data(set, "b2.u26");
    even.resize(VXM_PROGRAM_ROM_SIZE / 2);
    odd.resize(VXM_PROGRAM_ROM_SIZE / 2);
    // The word 0x1234 at 0x3C44 puts 0x12 into even[0x1E22] and 0x34 into odd[0x1E22]. The image
    // must hold VXM_PROGRAM_ROM_SIZE bytes.
    for (uint32_t i = 0; i < VXM_PROGRAM_ROM_SIZE / 2; ++i) {
        even[i] = rom[2 * i];
        odd[i] = rom[2 * i + 1];
    }
}

// Local headers with their data come first, then the central directory, then the end record. Sizes
// and offsets must fit 32 bits, name lengths and the entry count 16.
std::vector<uint8_t> vxm_test_zip_bytes(const std::vector<VxmTestZipEntry>& entries,
                                        const std::string& comment) {
    // Only a reservation: 22 bytes for the end record, 30 and 46 for the two headers of an entry,
    // its name twice, and some slack for data that deflate cannot shrink.
    size_t total = 22 + comment.size();
    for (const auto& e : entries) total += 30 + 46 + 2 * e.name.size() + e.size + e.size / 64 + 64;
    std::vector<uint8_t> out;
    out.reserve(total);
    std::vector<Written> written;
    for (const auto& e : entries) {
        std::vector<uint8_t> packed;
        const uint8_t* body = e.data;
        size_t body_size = e.size;
        // Packing comes before the header because the header states the packed size. Any method
        // other than 8 has its data stored unchanged.
        if (e.method == 8) {
            packed = deflate_raw(e.data, e.size);
            body = packed.data();
            body_size = packed.size();
        }
        // The offset is taken before the header is appended, and the checksum covers the unpacked
        // data. A folder entry with null data gets checksum 0.
        const Written w = {(uint32_t)crc32(0, e.data, (uInt)e.size), (uint32_t)body_size, (uint32_t)out.size()};
        put32(out, 0x04034B50);
        put16(out, 20);                // version needed
        put16(out, 0);                 // flags
        put16(out, (uint32_t)e.method);
        put16(out, DOS_TIME);
        put16(out, DOS_DATE);
        put32(out, w.crc);
        put32(out, w.packed);
        put32(out, (uint32_t)e.size);
        put16(out, (uint32_t)e.name.size());
        put16(out, 0);                 // extra field length
        put_bytes(out, e.name.data(), e.name.size());
        put_bytes(out, body, body_size);
        written.push_back(w);
    }
    const uint32_t directory = (uint32_t)out.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const bool folder = !e.name.empty() && e.name.back() == '/';
        put32(out, 0x02014B50);
        put16(out, 20);                // made by: MS-DOS attributes, version 2.0
        put16(out, 20);
        put16(out, 0);
        put16(out, (uint32_t)e.method);
        put16(out, DOS_TIME);
        put16(out, DOS_DATE);
        put32(out, written[i].crc);
        put32(out, written[i].packed);
        put32(out, (uint32_t)e.size);
        put16(out, (uint32_t)e.name.size());
        put16(out, 0);                 // extra
        put16(out, 0);                 // comment
        put16(out, 0);                 // disk
        put16(out, 0);                 // internal attributes
        put32(out, folder ? 0x10 : 0); // external attributes: the DOS folder bit
        put32(out, written[i].offset);
        put_bytes(out, e.name.data(), e.name.size());
    }
    // Measured before the end record is appended, which must not count as part of the directory.
    const uint32_t directory_size = (uint32_t)out.size() - directory;
    put32(out, 0x06054B50);
    put16(out, 0);
    put16(out, 0);
    // The count appears twice, for this disk and for the whole archive, which are the same in a
    // single-part file.
    put16(out, (uint32_t)entries.size());
    put16(out, (uint32_t)entries.size());
    put32(out, directory_size);
    put32(out, directory);
    put16(out, (uint32_t)comment.size());
    put_bytes(out, comment.data(), comment.size());
    return out;
}

bool vxm_test_write_file(const std::string& path, const void* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    // Buffered bytes may fail to reach the disk only at closing, so that result counts too. fclose
    // stands first so that it runs even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool vxm_test_romset_write(const std::string& path, const VxmTestRomset& set,
                           const VxmTestRomsetOptions& options) {
    const std::vector<Planned> files = plan(set, options);
    if (options.format == VXM_TEST_FOLDER) return write_folder(path, files, options.subfolder);
    const int method = options.format == VXM_TEST_ZIP_DEFLATED ? 8 : 0;
    std::vector<VxmTestZipEntry> entries;
    // The folder's own entry has no data and is stored, not deflated. Its trailing slash is what
    // sets the DOS folder bit in the directory.
    if (!options.subfolder.empty()) entries.push_back({options.subfolder + "/", nullptr, 0, 0});
    for (const auto& f : files) entries.push_back({f.name, f.data, f.size, method});
    const std::vector<uint8_t> bytes = vxm_test_zip_bytes(entries, options.comment);
    return vxm_test_write_file(path, bytes.data(), bytes.size());
}

// The program members keep the fill pattern here, with no vectors or balanced checksum. The path
// is returned even if writing failed, with the test marked as failed.
std::string vxm_test_romset_make(VxmTestRomsetFormat format) {
    VxmTestRomset set;
    vxm_test_romset_fill(&set);
    const std::string path = vxm_test_tmpdir("romset") + (format == VXM_TEST_FOLDER ? "/set" : "/set.zip");
    VxmTestRomsetOptions opt;
    opt.format = format;
    if (!vxm_test_romset_write(path, set, opt)) ADD_FAILURE() << "cannot write " << path;
    return path;
}

void vxm_test_romset_default(VxmTestRomset* set) {
    vxm_test_romset_fill(set);
    std::vector<uint8_t> rom = vxm_test_program_image();
    // Balancing needs the joined image, so it comes before the split, which in turn replaces what
    // the fill put into the two program members.
    vxm_test_program_balance(rom.data());
    vxm_test_romset_set_program(set, rom.data());
}

std::string vxm_test_written_set(const char* name) {
    // Written by the build (the vxm_test_images step, rerun whenever the builder
    // changes), not by each test process: building the 20 MB sets cost every process
    // far more than its test.
    const std::filesystem::path folder = std::filesystem::path(VXM_TEST_IMAGE_DIR) / name;
    std::error_code ec;
    if (!std::filesystem::exists(folder / "complete", ec))
        ADD_FAILURE() << "the synthetic ROM set " << folder << " is missing: build the target vxm_test_images";
    return (folder / "set").string();
}

const std::string& vxm_test_romset_default_path() {
    // Initialised on the first call, so a missing set is reported in the first test that asks, not
    // again in later ones of the same process.
    static const std::string path = vxm_test_written_set("default");
    return path;
}

int vxm_test_romset_load_default() { return vxm_romset_load(vxm_test_romset_default_path().c_str()); }

// Names, sizes and checksum in the headers stay as built, so the damage shows only when the data
// is inflated.
std::vector<uint8_t> vxm_test_damaged_deflate_zip(const std::string& name) {
    const std::vector<uint8_t> data(4096, 0x41);
    std::vector<uint8_t> zip = vxm_test_zip_bytes({{name, data.data(), data.size(), 8}});
    // The first local header is at 0: its data follows the name and the extra field.
    const size_t start = 30 + (zip[26] | zip[27] << 8) + (zip[28] | zip[29] << 8);
    zip[start] = 0xFF;  // final block, type 3
    return zip;
}
