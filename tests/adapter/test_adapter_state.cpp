// The descriptor, the state hash, the start data and the save-data folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/romset_builder.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_board.h"
#include "vxm_cpu.h"
#include "vxm_eeprom.h"
#include "vxm_romset.h"
#include "vxm_sound.h"

namespace {

TEST(AdapterDescriptor, HoldsTheBuiltInAdapter) {
    // The test compares the table's function pointers with the public functions, so a caller going
    // through the descriptor is known to reach the very functions the other adapter tests call by
    // name.
    const AdapterDescriptor* d = vxm_adapter_descriptor();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->api_version, 1);
    EXPECT_STREQ(d->id, "vexmoor");
    EXPECT_STREQ(d->description, "Vexmoor static recompilation (Orrin OR0xx)");
    EXPECT_EQ(d->capabilities(), 0x28Fu);
    EXPECT_EQ(d->reserved, nullptr);
    EXPECT_EQ(d->run, vxm_run);
    EXPECT_EQ(d->state_hash, vxm_state_hash);
    EXPECT_EQ(d->get_start_blob, vxm_get_start_blob);
    EXPECT_EQ(d->set_start_blob, vxm_set_start_blob);
    EXPECT_EQ(d->set_nvram_dir, vxm_set_nvram_dir);
    EXPECT_EQ(d->gadget_count(), 0);
    // The values here and below are markers. With a gadget count of 0 even index 0 is out of
    // range, and a refused call must leave its outputs alone; the area is checked by its two ends,
    // 1 + 8 = 9.
    uint8_t area[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const char* name = "untouched";
    int64_t value = 77;
    int32_t extra = 5;
    for (int32_t i : {-1, 0, 1, 100}) EXPECT_EQ(d->gadget_describe(i, area, &name, &value, &extra), -1);
    EXPECT_EQ(area[0] + area[7], 9);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(value, 77);
    EXPECT_EQ(extra, 5);
}

// The state hash written out again, independently of the adapter: FNV-1a steps from
// the system's own start value over the thirteen items in their order.
struct Fnv {
    // A stock FNV-1a with the standard offset basis gives other results, so this value has to stay
    // equal to the adapter's.
    uint64_t h = 0x14650fb0739d0383ull;
    // The xor comes before the multiplication, which wraps modulo 2^64. Both steps are reversible
    // for a given byte, so once two hashes differ, equal bytes fed afterwards can't bring them
    // together again.
    void byte(uint8_t b) { h = (h ^ b) * 0x100000001b3ull; }
    void mem(const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) byte(p[i]);
    }
    // Feeds the low byte first whatever the host's byte order: le(0x1234, 2) hashes 0x34, then
    // 0x12. More than 8 bytes would shift past the width of v.
    void le(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) byte((uint8_t)(v >> (8 * i)));
    }
};

uint64_t expected_hash() {
    Fnv f;
    // The sizes are written as plain numbers, not taken from the board's constants, so that a
    // changed constant shows up as a different hash.
    f.mem(vxm_work_ram, 65536);
    f.mem(vxm_sprite_ram, 65536);
    f.mem(vxm_vram, 98304);
    f.mem(vxm_palette_ram, 65536);
    for (int i = 0; i < 64; ++i) f.le(vxm_video_regs[i], 2);
    for (int i = 0; i < 9; ++i) f.le(vxm_layer_ctrl[i], 2);
    for (int i = 0; i < 8; ++i) f.le(vxm_cpu.d[i], 4);
    for (int i = 0; i < 8; ++i) f.le(vxm_cpu.a[i], 4);
    // Flags and interrupt lines take four bytes each, although they hold small values: an sr of
    // 0x21 is hashed as 21 00 00 00.
    const int32_t words[] = {vxm_cpu.flag_x, vxm_cpu.flag_n, vxm_cpu.flag_z, vxm_cpu.flag_v,
                             vxm_cpu.flag_c, vxm_cpu.sr,     vxm_vblank_irq, vxm_sound_irq};
    for (int32_t w : words) f.le((uint32_t)w, 4);
    f.le(vxm_cpu.cycles, 8);
    f.le(vxm_cpu.next_frame_cycle, 8);
    f.le(vxm_cpu.boundary_count, 8);
    const int32_t coins[] = {vxm_coin_pulse[0], vxm_coin_pulse[1], vxm_coin_prev[0],
                             vxm_coin_prev[1]};
    for (int32_t w : coins) f.le((uint32_t)w, 4);
    uint8_t eeprom[128];
    // The length is checked because a shorter export would leave uninitialised bytes of the array
    // in the hash.
    EXPECT_EQ(vxm_eeprom_export(eeprom), 128);
    f.mem(eeprom, 128);
    // Sound enters only as its own finished 8-byte hash, so this test does not check what that
    // hash covers.
    f.le(vxm_snd_state_hash(), 8);
    return f.h;
}

// A machine in which every hashed item holds something of its own.
void distinctive_state() {
    // Each block has its own odd multiplier and offset, so that swapped or skipped blocks change
    // the hash: work RAM starts 1, 8, 15 and sprite RAM 2, 15, 28.
    for (uint32_t i = 0; i < VXM_WORK_RAM_SIZE; ++i) vxm_work_ram[i] = (uint8_t)(i * 7 + 1);
    for (uint32_t i = 0; i < VXM_SPRITE_RAM_SIZE; ++i) vxm_sprite_ram[i] = (uint8_t)(i * 13 + 2);
    for (uint32_t i = 0; i < VXM_VRAM_SIZE; ++i) vxm_vram[i] = (uint8_t)(i * 3 + 3);
    for (uint32_t i = 0; i < VXM_PALETTE_RAM_SIZE; ++i) vxm_palette_ram[i] = (uint8_t)(i * 5 + 4);
    for (int i = 0; i < 64; ++i) vxm_video_regs[i] = (uint16_t)(0x1234 + 0x101 * i);
    for (int i = 0; i < 9; ++i) vxm_layer_ctrl[i] = (uint16_t)(0xA55A ^ (i << 4));
    for (int i = 0; i < 8; ++i) {
        // The four bytes of every register differ, which exposes a wrong byte order; d[7], for
        // instance, is 0x08101820.
        vxm_cpu.d[i] = 0x01020304u * (uint32_t)(i + 1);
        vxm_cpu.a[i] = 0x10203040u + (uint32_t)i;
    }
    // Neighbouring flags alternate between 1 and 0, so exchanging two of them in the hash order is
    // noticed.
    vxm_cpu.flag_x = 1, vxm_cpu.flag_n = 0, vxm_cpu.flag_z = 1, vxm_cpu.flag_v = 0, vxm_cpu.flag_c = 1;
    vxm_cpu.sr = 0x21;
    vxm_vblank_irq = 1;
    // This has to be 0, because the case below that sets sound_irq to 1 would otherwise change
    // nothing.
    vxm_sound_irq = 0;
    vxm_cpu.cycles = 0x0102030405060708ull;
    vxm_cpu.next_frame_cycle = 0x1112131415161718ull;
    vxm_cpu.boundary_count = 0x2122232425262728ull;
    vxm_coin_pulse[0] = 4, vxm_coin_pulse[1] = 0, vxm_coin_prev[0] = 1, vxm_coin_prev[1] = 0;
    uint8_t image[128];
    for (int i = 0; i < 128; ++i) image[i] = (uint8_t)(0x30 + i);
    // The override is read by the load, so it must be set first. It is cleared afterwards so that
    // none is left for a later test's load.
    vxm_eeprom_set_override(image, 128);
    vxm_eeprom_load();
    vxm_eeprom_set_override(nullptr, 0);
    vxm_snd_reset();
}

TEST(AdapterStateHash, IsFnv1aOverTheThirteenItems) {
    distinctive_state();
    EXPECT_EQ(vxm_state_hash(), expected_hash());
}

TEST(AdapterStateHash, SeesTheMachineButNotTheDiagnostics) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and change only
        // globals.
        void (*change)();
        bool changes;
    };
    // The true rows include the last VRAM byte and the last video register, to catch a hash that
    // stops short. The false rows touch only fields that expected_hash leaves out.
    const Case cases[] = {
        {"one work-RAM byte", [] { vxm_work_ram[0x1234] ^= 1; }, true},
        {"boundary_count", [] { vxm_cpu.boundary_count += 1; }, true},
        {"a coin pulse counter", [] { vxm_coin_pulse[1] += 1; }, true},
        {"the VRAM block's unreachable end", [] { vxm_vram[VXM_VRAM_SIZE - 1] ^= 1; }, true},
        {"the last VIDEO_REGS word", [] { vxm_video_regs[63] ^= 0x100; }, true},
        {"sound_irq", [] { vxm_sound_irq = 1; }, true},
        {"pc, loop_pc and jump_pc", [] { vxm_cpu.pc += 2, vxm_cpu.loop_pc += 2, vxm_cpu.jump_pc += 2; },
         false},
        {"the shadow stack", [] { vxm_cpu.shadow_stack[0] ^= 1, vxm_cpu.shadow_top += 1; }, false},
        {"cycle_limit", [] { vxm_cpu.cycle_limit += 1; }, false},
        {"input latches and words", [] { vxm_input_latch[0] ^= 1, vxm_input_words[1] ^= 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is rebuilt for every case, so an earlier change can't carry over into this
        // comparison.
        distinctive_state();
        const uint64_t before = vxm_state_hash();
        c.change();
        EXPECT_EQ(vxm_state_hash() != before, c.changes);
    }
}

class AdapterStartBlob : public ::testing::Test {
protected:
    void SetUp() override {
        // A set of this test's own: other tests change the loaded default EEPROM image
        // in place, and a set loaded last is not read again.
        romset = vxm_test_romset_make(VXM_TEST_FOLDER);
        ASSERT_EQ(vxm_romset_load(romset.c_str()), 0);
        dir = vxm_test_tmpdir("blob");
        vxm_set_nvram_dir(dir.c_str());
        // The expected image comes from a set filled in memory, not from the loader under test.
        VxmTestRomset set;
        vxm_test_romset_fill(&set);
        default_image = vxm_test_romset_data(&set, "eeprom-vexmoor.bin");
        for (int i = 0; i < 128; ++i) other[i] = (uint8_t)(0xC0 ^ i);
    }
    // The override outlives the fixture, so it is dropped here before another test loads the
    // EEPROM.
    void TearDown() override { vxm_set_start_blob(nullptr, 0); }
    // Reloads the EEPROM, replacing its contents in the machine, and returns what the current
    // override, save-data folder and ROM set lead to.
    std::vector<uint8_t> loaded_image() {
        vxm_eeprom_load();
        std::vector<uint8_t> out(128);
        vxm_eeprom_export(out.data());
        return out;
    }
    std::string romset, dir;
    std::vector<uint8_t> default_image;
    uint8_t other[128];
};

TEST_F(AdapterStartBlob, GivesTheImageAFreshRunStartsFrom) {
    std::vector<uint8_t> buf(512, 0xEE);
    // One byte too little room gives 0, not a shortened image.
    EXPECT_EQ(vxm_get_start_blob(romset.c_str(), buf.data(), 127), 0);
    EXPECT_EQ(buf[0], 0xEE);  // nothing written
    EXPECT_EQ(vxm_get_start_blob(romset.c_str(), buf.data(), 512), 128);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 128), default_image);
    EXPECT_EQ(buf[128], 0xEE);

    // An EEPROM file in the save-data folder wins over the default image, and a
    // start-data override is dropped: a fresh start reads the file.
    FILE* f = std::fopen((dir + "/nvram.bin").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    uint8_t file_image[128];
    for (int i = 0; i < 128; ++i) file_image[i] = (uint8_t)(i * 3);
    ASSERT_EQ(std::fwrite(file_image, 1, 128, f), 128u);
    // Closing flushes the buffered bytes to disk, which must happen before the adapter reads the
    // file.
    std::fclose(f);
    vxm_set_start_blob(other, 128);
    EXPECT_EQ(vxm_get_start_blob(romset.c_str(), buf.data(), 128), 128);
    EXPECT_EQ(std::memcmp(buf.data(), file_image, 128), 0);
    // Loading after the query shows that the query really removed the override, and did not merely
    // ignore it for its own answer.
    EXPECT_EQ(loaded_image(), std::vector<uint8_t>(file_image, file_image + 128));
}

TEST_F(AdapterStartBlob, NothingWithoutAROMSet) {
    uint8_t buf[128];
    const std::string missing = dir + "/no-such-set";
    // SetUp has already loaded a good set, so the 0 also shows that it does not stand in for the
    // missing path.
    EXPECT_EQ(vxm_get_start_blob(missing.c_str(), buf, sizeof buf), 0);
}

TEST_F(AdapterStartBlob, SetInstallsAnOverrideOnlyOfAtLeast128Bytes) {
    vxm_set_start_blob(other, 128);
    EXPECT_EQ(loaded_image(), std::vector<uint8_t>(other, other + 128));
    // Coming right after a valid override, this shows that a short one removes its predecessor
    // instead of being ignored.
    vxm_set_start_blob(other, 127);  // too short: clears it
    EXPECT_EQ(loaded_image(), default_image);
    std::vector<uint8_t> longer(other, other + 128);
    longer.resize(512, 0x99);
    vxm_set_start_blob(longer.data(), longer.size());  // its first 128 bytes
    EXPECT_EQ(loaded_image(), std::vector<uint8_t>(other, other + 128));
    vxm_set_start_blob(nullptr, 0);
    EXPECT_EQ(loaded_image(), default_image);
}

TEST(AdapterNvramDir, NamesTheEepromFile) {
    vxm_set_nvram_dir("");
    EXPECT_STREQ(vxm_eeprom_path(), "./nvram.bin");
    vxm_set_nvram_dir("/some/saves/vexmoor");
    EXPECT_STREQ(vxm_nvram_dir, "/some/saves/vexmoor");
    EXPECT_STREQ(vxm_eeprom_path(), "/some/saves/vexmoor/nvram.bin");
    const std::string long_dir(1000, 'd');
    vxm_set_nvram_dir(long_dir.c_str());
    EXPECT_EQ(std::strlen(vxm_nvram_dir), 899u);
    // The folder is cut to 899 characters but the file name is kept whole, giving a path of 899 +
    // 10 = 909 characters.
    EXPECT_EQ(std::string(vxm_eeprom_path()), std::string(899, 'd') + "/nvram.bin");
    vxm_set_nvram_dir("");
}

}  // namespace
