// Synthetic ROM sets for tests: the twelve members the loader needs, with their exact
// sizes and deterministic contents, written as a folder, a stored zip or a deflated
// zip (real CRC32s: `unzip -t` accepts them). No real ROM is ever needed.
//
// Most tests only need a loaded set and then poke the program ROM:
//
//   ASSERT_EQ(0, vxm_test_romset_load_default());       // built once per process
//   vxm_test_rom_poke16(0x003C44, 0x1234);               // see program_rom.h
//
// Tests of the loader build their own:
//
//   VxmTestRomset set;
//   vxm_test_romset_fill(&set);                          // 22 MiB, a few milliseconds
//   vxm_test_romset_data(&set, "u50.bin")[0] = 0x12;     // any byte of any member
//   VxmTestRomsetOptions opt;
//   opt.format = VXM_TEST_ZIP_DEFLATED;
//   opt.omit = {"u7.bin"};
//   std::string path = vxm_test_tmpdir("mine") + "/set.zip";
//   ASSERT_TRUE(vxm_test_romset_write(path, set, opt));
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "vxm_romset.h"

// The contents of the twelve members, in the order of vxm_romset_required.
struct VxmTestRomset {
    std::vector<uint8_t> member[VXM_ROMSET_REQUIRED];
};

// Gives every member its exact size and a deterministic pattern that differs between
// neighbouring bytes, between members and between seeds.
void vxm_test_romset_fill(VxmTestRomset* set, uint32_t seed = 0);

// The contents of one of the twelve members by name ("u62.bin"); any other name fails
// the running test and returns the first member.
std::vector<uint8_t>& vxm_test_romset_data(VxmTestRomset* set, const char* name);

// Splits a 1 MiB program image (program_rom.h) into "b1.u27" (even addresses) and
// "b2.u26" (odd addresses).
void vxm_test_romset_set_program(VxmTestRomset* set, const uint8_t* rom);

enum VxmTestRomsetFormat { VXM_TEST_FOLDER, VXM_TEST_ZIP_STORED, VXM_TEST_ZIP_DEFLATED };

struct VxmTestExtraFile {
    std::string name;              // may contain '/' in a zip
    std::vector<uint8_t> data;
};

// Ways to write a set other than the plain one. Names refer to the twelve members.
struct VxmTestRomsetOptions {
    VxmTestRomsetFormat format = VXM_TEST_FOLDER;
    std::vector<std::string> omit;                            // left out
    std::vector<std::pair<std::string, uint32_t>> resize;     // written cut, or padded with 0
    std::vector<std::pair<std::string, std::string>> rename;  // written under another name
    // Members placed under "<subfolder>/": a real sub-folder of the folder, or a name
    // prefix in a zip (which then also gets the folder's own empty entry first).
    std::string subfolder;
    // Zip only (ignored for a folder): written a second time after all members, every
    // byte inverted, so a test can tell which copy was used.
    std::vector<std::string> duplicate;
    std::vector<VxmTestExtraFile> extra;                      // written after the members
    std::string comment;                                      // zip only (ignored for a folder)
};

// Writes the set to path: the folder is created (with its parents; files already in it
// stay), the zip file is created or replaced. True on success.
bool vxm_test_romset_write(const std::string& path, const VxmTestRomset& set,
                           const VxmTestRomsetOptions& options = {});

// A filled set (seed 0) written in a fresh scratch folder as "<tmp>/set" or
// "<tmp>/set.zip"; returns the path.
std::string vxm_test_romset_make(VxmTestRomsetFormat format = VXM_TEST_FOLDER);

// The default set: the members of vxm_test_romset_fill with the program ROM replaced
// by vxm_test_program_image(), balanced.
void vxm_test_romset_default(VxmTestRomset* set);
// Loads, through vxm_romset_load, the default set as the build wrote it. Returns the
// loader's result; a repeated call reads nothing.
int vxm_test_romset_load_default();
// The path of that set.
const std::string& vxm_test_romset_default_path();
// The folder set `name` ("default", "game") that the build writes once into
// VXM_TEST_IMAGE_DIR/<name>/set (tests/support/image/writer); a set not written there
// fails the running test.
std::string vxm_test_written_set(const char* name);

// --- the zip writer underneath, for hand-made and deliberately broken archives ---

struct VxmTestZipEntry {
    std::string name;
    const uint8_t* data;   // uncompressed contents; must stay valid during the call
    size_t size;
    // 0 stored, 8 deflated here; any other method writes the data as they are, with
    // that method number.
    int method;
};

// A complete archive: local headers and data, central directory, end record with the
// comment. Fixed time stamps, so equal input gives equal bytes.
std::vector<uint8_t> vxm_test_zip_bytes(const std::vector<VxmTestZipEntry>& entries,
                                        const std::string& comment = "");

// Writes bytes to a file in one go, replacing it. True on success.
bool vxm_test_write_file(const std::string& path, const void* data, size_t size);

// An archive of one deflated member whose directory is in order but whose data begins
// with a block of type 3, which deflate does not have: only inflating it finds the damage.
std::vector<uint8_t> vxm_test_damaged_deflate_zip(const std::string& name);
