// The EEPROM's file: where the cells come from at load, when and how they are written
// back, and the one-time take-over of the legacy file beside the ROM set.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "eeprom_lines.h"
#include "fe_platform.h"
#include "support/test_tmpdir.h"
#include "vxm_board.h"
#include "vxm_eeprom.h"

using namespace eeprom_lines;

namespace {

std::vector<uint8_t> image_of(uint8_t first) {
    std::vector<uint8_t> v(128);
    for (int i = 0; i < 128; ++i) v[i] = (uint8_t)(first + i);
    return v;
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

class EepromFile : public testing::Test {
protected:
    std::string dir, nvram;
    void SetUp() override {
        dir = vxm_test_tmpdir("eeprom");
        nvram = dir + "/nvram.bin";
        const std::vector<uint8_t> def = image_of(0x10);
        std::memcpy(vxm_default_eeprom, def.data(), 128);
        vxm_eeprom_set_override(nullptr, 0);
        vxm_eeprom_set_path(nvram.c_str());
        std::snprintf(vxm_nvram_dir, sizeof vxm_nvram_dir, "%s", dir.c_str());
    }
    void TearDown() override {
        vxm_eeprom_set_override(nullptr, 0);
        vxm_eeprom_hold_file(0);
        vxm_nvram_dir[0] = 0;
    }
};

}  // namespace

TEST_F(EepromFile, LoadTakesOverrideThenFileThenDefault) {
    struct Case {
        const char* what;
        int file_bytes;          // -1: no file
        bool override_image;
        uint8_t expected_first;
    };
    const Case cases[] = {
        {"nothing: the default image", -1, false, 0x10},
        {"short file: the default image", 127, false, 0x10},
        {"full file", 128, false, 0x40},
        {"longer file: its first 128 bytes", 300, false, 0x40},
        {"override beats the file", 128, true, 0x70},
        {"override without file", -1, true, 0x70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(nvram);
        if (c.file_bytes >= 0) {
            std::vector<uint8_t> bytes = image_of(0x40);
            bytes.resize((size_t)c.file_bytes, 0xEE);
            write_file(nvram, bytes);
        }
        const std::vector<uint8_t> ov = image_of(0x70);
        EXPECT_EQ(c.override_image ? 1 : 0,
                  vxm_eeprom_set_override(c.override_image ? ov.data() : nullptr, c.override_image ? 128 : 0));
        vxm_eeprom_load();
        EXPECT_EQ(image_of(c.expected_first), exported());
    }
}

TEST_F(EepromFile, ShortOverrideRemovesTheOverride) {
    const std::vector<uint8_t> ov = image_of(0x70);
    ASSERT_EQ(1, vxm_eeprom_set_override(ov.data(), 128));
    EXPECT_EQ(0, vxm_eeprom_set_override(ov.data(), 127));
    vxm_eeprom_load();
    EXPECT_EQ(image_of(0x10), exported());
    ASSERT_EQ(1, vxm_eeprom_set_override(ov.data(), 200));
    EXPECT_EQ(0, vxm_eeprom_set_override(nullptr, 128));
    vxm_eeprom_load();
    EXPECT_EQ(image_of(0x10), exported());
    EXPECT_EQ(128, vxm_eeprom_export(std::vector<uint8_t>(128).data()));
}

TEST_F(EepromFile, WriteWithoutEnableLeavesTheFileAlone) {
    write_file(nvram, image_of(0x40));
    vxm_eeprom_load();
    write_cell(0, 0x1234);
    write_all(0x1111);
    EXPECT_EQ(image_of(0x40), read_file(nvram));
    EXPECT_EQ(image_of(0x40), exported());
}

TEST_F(EepromFile, WriteAndWriteAllSaveTheWholeImageHighByteFirst) {
    write_file(nvram, image_of(0x40));
    vxm_eeprom_load();
    ewen();
    command(3, 3);   // ERASE: cells change, the file does not
    deselect();
    EXPECT_EQ(image_of(0x40), read_file(nvram));

    write_cell(0, 0x1234);
    std::vector<uint8_t> want = image_of(0x40);
    want[0] = 0x12;
    want[1] = 0x34;
    want[6] = want[7] = 0xFF;   // the erased cell 3 goes out with it
    EXPECT_EQ(want, read_file(nvram));
    EXPECT_FALSE(std::filesystem::exists(nvram + ".tmp"));

    command(0, 0x20);   // ERAL: not saved either
    deselect();
    EXPECT_EQ(want, read_file(nvram));
    write_all(0xBEEF);
    const std::vector<uint8_t> file = read_file(nvram);
    ASSERT_EQ(128u, file.size());
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(0xBE, file[2 * i]);
        EXPECT_EQ(0xEF, file[2 * i + 1]);
    }
}

TEST_F(EepromFile, ReplayedRunRewritesTheFileWhileTheOverrideIsInstalled) {
    write_file(nvram, image_of(0x40));
    const std::vector<uint8_t> ov = image_of(0x70);
    vxm_eeprom_set_override(ov.data(), 128);
    vxm_eeprom_load();
    ewen();
    write_cell(1, 0xABCD);
    std::vector<uint8_t> want = ov;
    want[2] = 0xAB;
    want[3] = 0xCD;
    EXPECT_EQ(want, read_file(nvram));
}

TEST_F(EepromFile, FailedSaveLeavesThePreviousFileWhole) {
    write_file(nvram, image_of(0x40));
    vxm_eeprom_load();
    std::filesystem::create_directory(nvram + ".tmp");   // the temporary file cannot be made
    ewen();
    write_cell(0, 0x1234);
    EXPECT_EQ(image_of(0x40), read_file(nvram));
    EXPECT_EQ(0x1234, read_cell(0));   // the game's write stays in the cells

    vxm_eeprom_set_path((dir + "/no/such/folder/nvram.bin").c_str());
    write_cell(1, 0x5678);   // silently not saved
    EXPECT_EQ(0x5678, read_cell(1));
}

TEST_F(EepromFile, EmptyPathWritesNothing) {
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    vxm_eeprom_set_path("");
    vxm_eeprom_load();
    ewen();
    write_cell(0, 0x1234);
    const bool empty = std::filesystem::is_empty(dir);
    std::filesystem::current_path(here);
    EXPECT_TRUE(empty);
}

TEST_F(EepromFile, PathIsCutTo1023Characters) {
    const std::string long_path(1500, 'p');
    vxm_eeprom_set_path(long_path.c_str());
    EXPECT_EQ(std::string(1023, 'p'), vxm_eeprom_path());
}

TEST_F(EepromFile, MigrationTakesOverALegacyFileOnce) {
    const std::string romdir = vxm_test_tmpdir("legacy");
    const std::string rom = romdir + "/vexmoor.zip";
    struct Case {
        const char* what;
        int legacy_bytes;        // -1: none
        int nvram_first;         // -1: no nvram.bin before
        int expected_first;      // -1: still no nvram.bin
    };
    const Case cases[] = {
        {"no legacy file", -1, -1, -1},
        {"short legacy file", 100, -1, -1},
        {"legacy file", 128, -1, 0x50},
        {"longer legacy file: its first 128 bytes", 140, -1, 0x50},
        {"nvram.bin present wins", 128, 0x40, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(nvram);
        std::filesystem::remove(rom + ".nv");
        if (c.legacy_bytes >= 0) {
            std::vector<uint8_t> legacy = image_of(0x50);
            legacy.resize((size_t)c.legacy_bytes, 0xEE);
            write_file(rom + ".nv", legacy);
        }
        if (c.nvram_first >= 0) write_file(nvram, image_of((uint8_t)c.nvram_first));
        vxm_nvram_migrate(rom.c_str());
        if (c.expected_first < 0) {
            EXPECT_FALSE(std::filesystem::exists(nvram));
        } else {
            EXPECT_EQ(image_of((uint8_t)c.expected_first), read_file(nvram));
        }
        if (c.legacy_bytes >= 0) {
            EXPECT_TRUE(std::filesystem::exists(rom + ".nv"));   // left in place
        }
    }

    // Once taken over, a changed legacy file is not taken again.
    write_file(rom + ".nv", image_of(0x60));
    vxm_nvram_migrate(rom.c_str());
    EXPECT_EQ(image_of(0x40), read_file(nvram));
}

TEST_F(EepromFile, MigrationWithoutSaveDataFolderUsesTheCurrentFolder) {
    const std::string romdir = vxm_test_tmpdir("legacy-cwd");
    write_file(romdir + "/set.zip.nv", image_of(0x50));
    vxm_nvram_dir[0] = 0;
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    vxm_nvram_migrate((romdir + "/set.zip").c_str());
    std::filesystem::current_path(here);
    EXPECT_EQ(image_of(0x50), read_file(nvram));
}

namespace {

std::vector<std::pair<std::string, int>> reported;
void record_failure(const char* path, int error) { reported.emplace_back(path, error); }

}  // namespace

TEST_F(EepromFile, HeldWritesChangeTheCellsOnlyAndTheNextWriteSavesThemAll) {
    write_file(nvram, image_of(0x40));
    vxm_eeprom_load();
    ewen();
    vxm_eeprom_hold_file(1);
    write_cell(0, 0x1234);
    write_cell(63, 0xBEEF);
    EXPECT_EQ(read_file(nvram), image_of(0x40));   // byte for byte as it was
    EXPECT_FALSE(std::filesystem::exists(nvram + ".tmp"));
    EXPECT_EQ(read_cell(63), 0xBEEF);
    vxm_eeprom_hold_file(0);
    EXPECT_EQ(read_file(nvram), image_of(0x40));   // releasing the hold writes nothing
    write_cell(1, 0x0102);
    std::vector<uint8_t> expected = image_of(0x40);
    expected[0] = 0x12, expected[1] = 0x34, expected[2] = 0x01, expected[3] = 0x02;
    expected[126] = 0xBE, expected[127] = 0xEF;
    EXPECT_EQ(read_file(nvram), expected);
}

TEST_F(EepromFile, AFailedSaveKeepsTheOldFileAndIsReportedOnceASpell) {
    reported.clear();
    vxm_eeprom_set_failure_report(record_failure);
    write_file(nvram, image_of(0x40));
    vxm_eeprom_load();
    ewen();
    // The temporary file cannot be created while a folder holds its name.
    std::filesystem::create_directories(nvram + ".tmp/kept");
    write_cell(0, 0x1111);
    write_cell(1, 0x2222);
    EXPECT_EQ(read_file(nvram), image_of(0x40));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, nvram);
    EXPECT_EQ(reported[0].second, EISDIR);
    EXPECT_EQ(vxm_eeprom_save(), 0);
    EXPECT_EQ(reported.size(), 1u);
    // Saved again, then failing again: a new spell, told again.
    std::filesystem::remove_all(nvram + ".tmp");
    EXPECT_EQ(vxm_eeprom_save(), 1);
    EXPECT_EQ(read_file(nvram)[1], 0x11);
    EXPECT_EQ(read_file(nvram)[3], 0x22);
    std::filesystem::create_directories(nvram + ".tmp/kept");
    write_cell(2, 0x3333);
    EXPECT_EQ(reported.size(), 2u);
    // Every run starts a spell of its own.
    vxm_eeprom_load();
    ewen();
    write_cell(2, 0x3333);
    EXPECT_EQ(reported.size(), 3u);
    std::filesystem::remove_all(nvram + ".tmp");
    vxm_eeprom_set_failure_report(nullptr);
}

// Every save replaces the file whole: the second write's image is the one read back,
// and nothing of the first or a temporary file is left (a replace that refuses an
// existing file would keep the first image for ever).
TEST_F(EepromFile, TheSecondSaveReplacesTheFirst) {
    vxm_eeprom_load();
    ewen();
    write_cell(0, 0x1234);
    std::vector<uint8_t> first = image_of(0x10);
    first[0] = 0x12, first[1] = 0x34;
    ASSERT_EQ(read_file(nvram), first);
    write_cell(5, 0xCAFE);
    std::vector<uint8_t> second = first;
    second[10] = 0xCA, second[11] = 0xFE;
    EXPECT_EQ(read_file(nvram), second);
    EXPECT_FALSE(std::filesystem::exists(nvram + ".tmp"));
    vxm_eeprom_load();   // and the next run starts from it
    EXPECT_EQ(exported(), second);
}

#ifndef _WIN32
namespace {

// Runs work, which must return without waiting on anything. A call that blocks in its
// open of the FIFO is released by opening the FIFO's other end, so that the test fails
// instead of hanging.
bool returns_without_blocking(const std::string& fifo, void (*work)()) {
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return true;
    if (FILE* writer = fe_plat_fopen(fifo.c_str(), "wb")) std::fclose(writer);
    done.wait();
    return false;
}

}  // namespace

// A FIFO where the save data or the legacy file should be: the start goes on with the
// default image instead of waiting for a writer that never comes.
TEST_F(EepromFile, AFifoOfTheFilesNameNeitherBlocksNorCounts) {
    ASSERT_EQ(0, fe_plat_make_fifo(nvram.c_str()));
    EXPECT_TRUE(returns_without_blocking(nvram, [] { vxm_eeprom_load(); }));
    EXPECT_EQ(exported(), image_of(0x10));

    std::filesystem::remove(nvram);
    static std::string rom;
    rom = vxm_test_tmpdir("legacy-fifo") + "/vexmoor.zip";
    ASSERT_EQ(0, fe_plat_make_fifo((rom + ".nv").c_str()));
    EXPECT_TRUE(returns_without_blocking(rom + ".nv", [] { vxm_nvram_migrate(rom.c_str()); }));
    EXPECT_FALSE(std::filesystem::exists(nvram));
}

// A link named "nvram.bin.tmp" leads to somebody else's file: the save creates its own
// temporary file, and the linked file keeps its contents.
TEST_F(EepromFile, ALinkNamedAsTheTemporaryFileIsNotWrittenThrough) {
    const std::string victim = vxm_test_tmpdir("eeprom-victim") + "/notes.txt";
    write_file(victim, {'m', 'i', 'n', 'e'});
    std::filesystem::create_symlink(victim, nvram + ".tmp");
    vxm_eeprom_load();
    ewen();
    write_cell(0, 0x1234);
    EXPECT_EQ(read_file(victim), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_FALSE(std::filesystem::is_symlink(nvram));
    std::vector<uint8_t> want = image_of(0x10);
    want[0] = 0x12, want[1] = 0x34;
    EXPECT_EQ(read_file(nvram), want);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nvram + ".tmp")));
}

// A linked save data file stays linked: the file it leads to is replaced, in its own
// folder. A link that leads nowhere is refused and reported, and stays as it was.
TEST_F(EepromFile, ALinkedFileIsWrittenThroughAndADanglingOneRefused) {
    const std::string elsewhere = vxm_test_tmpdir("eeprom-dotfiles");
    const std::string target = elsewhere + "/vexmoor-nvram.bin";
    write_file(target, image_of(0x40));
    std::filesystem::create_symlink(target, nvram);
    vxm_eeprom_load();
    EXPECT_EQ(exported(), image_of(0x40));
    ewen();
    write_cell(0, 0x1234);
    std::vector<uint8_t> want = image_of(0x40);
    want[0] = 0x12, want[1] = 0x34;
    EXPECT_TRUE(std::filesystem::is_symlink(nvram));
    EXPECT_EQ(read_file(target), want);
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nvram + ".tmp")));

    reported.clear();
    vxm_eeprom_set_failure_report(record_failure);
    std::filesystem::remove(target);
    write_cell(1, 0x5678);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].first, nvram);
    EXPECT_EQ(reported[0].second, ENOENT);
    EXPECT_TRUE(std::filesystem::is_symlink(nvram));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nvram + ".tmp")));
    vxm_eeprom_set_failure_report(nullptr);
}
#endif
