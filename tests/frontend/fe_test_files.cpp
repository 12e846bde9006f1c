/*
 * Gives a test its own environment, folders and files. FeFolders makes a folder tree and then
 * points the environment at it through ScopedEnv, which puts the old values back when it is
 * destroyed. The file helpers work on plain paths, and the zip writer builds an archive in memory
 * before handing it to fe_test_write.
 */
#include "fe_test_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fe_dirs.h"
#include "fe_platform.h"
#include "support/test_tmpdir.h"

ScopedEnv::ScopedEnv(std::initializer_list<std::pair<std::string, const char*>> vars) {
    for (const auto& [name, value] : vars) {
        const char* old = fe_plat_getenv(name.c_str());
        // was_set keeps an unset variable apart from one set to an empty string. The value is
        // copied before the variable is changed below.
        saved_.push_back({name, old != nullptr, old ? old : ""});
        if (value) fe_plat_setenv(name.c_str(), value);
        else fe_plat_unsetenv(name.c_str());
    }
    fe_dirs_forget();
}

ScopedEnv::~ScopedEnv() {
    // Newest first, so a name listed twice ends at its first value: with \"a\" before, then \"b\"
    // and \"c\" set, the undo gives \"b\" and then \"a\".
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->was_set) fe_plat_setenv(it->name.c_str(), it->value.c_str());
        else fe_plat_unsetenv(it->name.c_str());
    }
    fe_dirs_forget();
}

static std::string make_root(const std::string& name) {
    std::string root = vxm_test_tmpdir(name);
    fe_plat_make_folder((root + "/home").c_str());
    fe_plat_make_folder((root + "/assets").c_str());
    fe_plat_make_folder((root + "/assets/profiles").c_str());
    return root;
}

// The members are initialised in declaration order: the folders exist and the path strings are
// complete before env takes pointers to them.
FeFolders::FeFolders(const std::string& name)
    : root(make_root(name)),
      home(root + "/home"),
      assets(root + "/assets"),
      env({{"HOLVANE_FE_HOME", home.c_str()},
           {"HOLVANE_FE_ASSETS", assets.c_str()},
           {"APPDATA", nullptr},
           {"XDG_CONFIG_HOME", nullptr},
           {"XDG_DATA_HOME", nullptr}}) {}

void fe_test_write(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    // A failed open also leaves the stream bad, so this one check covers opening and writing.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string fe_test_read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    // A file that cannot be opened gives an empty string; fe_test_exists tells it from an empty
    // file.
    return s.str();
}

bool fe_test_exists(const std::string& path) {
    return fe_plat_exists(path.c_str()) != 0;
}

namespace {
void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}
}  // namespace

void fe_test_write_zip(const std::string& path, const std::vector<ZipEntry>& entries,
                       const std::string& comment) {
    std::string local, dir;
    for (const ZipEntry& e : entries) {
        // Taken before this entry's header is added, so it points at the header's start. After a
        // first entry named \"a.bin\" the second has offset 36: 30 header bytes, 5 of name and 1
        // of data.
        uint32_t offset = static_cast<uint32_t>(local.size());
        put32(local, 0x04034B50);
        put16(local, 10);  // version needed
        put16(local, 0);   // flags
        put16(local, e.method);
        put32(local, 0);   // time, date
        put32(local, 0);   // crc (never checked)
        put32(local, 1);   // compressed size
        put32(local, e.size);
        put16(local, static_cast<uint32_t>(e.name.size()));
        put16(local, 0);
        local += e.name;
        local += '\0';

        put32(dir, 0x02014B50);
        put16(dir, 20);
        put16(dir, 10);
        put16(dir, 0);
        put16(dir, e.method);
        put32(dir, 0);
        put32(dir, 0);
        put32(dir, 1);
        put32(dir, e.size);
        put16(dir, static_cast<uint32_t>(e.name.size()));
        put16(dir, 0);  // extra
        put16(dir, 0);  // comment
        put16(dir, 0);  // disk
        put16(dir, 0);  // internal attributes
        put32(dir, 0);  // external attributes
        put32(dir, offset);
        dir += e.name;
    }
    std::string end;
    put32(end, 0x06054B50);
    put16(end, 0);
    put16(end, 0);
    put16(end, static_cast<uint32_t>(entries.size()));
    put16(end, static_cast<uint32_t>(entries.size()));
    put32(end, static_cast<uint32_t>(dir.size()));
    // The directory follows the local entries directly, so their total size is its offset in the
    // file.
    put32(end, static_cast<uint32_t>(local.size()));
    put16(end, static_cast<uint32_t>(comment.size()));
    fe_test_write(path, local + dir + end + comment);
}
